// The machine control window with its registration dialog and playback bar, driven by QTest:
// hold buttons repeating on the timer, the machine list, scene registration, clearing,
// playback with its cancel, and the write-back on closing.

#include "dialogs/machine_control_window.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "dialogs/playback_bar.h"
#include "dialogs/scene_save_dialog.h"
#include "document/page_records.h"
#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

// A document with one page and two machines, and the window opened on it by Open(). Tests act on
// the widgets and read the result back from the document, where the window keeps the scenes, or
// from the shared control state. Flags in both use -1 for on and 0 for off.
class MachineWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        doc.resizePages(1);
        doc.CurPageNo = 1;
        document::PageData& p = doc.page(1);
        p.McCount = 2;
        // The array is indexed from 1 and must match McCount. Machine 1 is the crawler and machine
        // 2 the tower crane, while the window lists them the other way round.
        p.Mc = platform::BoundedArray<document::MachineData>::withBounds(1, 2);
        p.Mc(1).Syubetsu = 2;  // crawler crane without jib
        // Gives the crawler a heading along +x, so driving forward changes MoveX and leaves MoveY
        // at 0.
        p.Mc(1).X2 = 1000;
        p.Mc(2).Syubetsu = 1;  // tower crane
    }
    void Open() {
        // Counts the renders and renames; registration appends a scene, as after "追加登録".
        struct Ports : MachineWindowPorts {
            // A reference to the fixture: the window owns the ports, and the counts have to remain
            // readable from the test.
            MachineWindow& t;
            explicit Ports(MachineWindow& f) : t(f) {}
            void render() override { ++t.renders; }
            void renamed() override { ++t.renamed; }
            void closed(const QRect& r) override { t.closedAt = r; }
            void askRegistration(QWidget*, const std::vector<std::string>&, bool, int16_t& setNo,
                                 int16_t& ok) override {
                // The same answer the registration dialog gives for its new-scene button, 0 with
                // -1, so no modal dialog has to be operated in these tests.
                setNo = 0;
                ok = -1;
            }
        };
        win = std::make_unique<MachineControlWindow>(nullptr, doc, 1, state, ui,
                                                     std::make_unique<Ports>(*this));
        // A tick this short lets many repeats happen within the waits of 10 to 30 ms used below.
        win->setTickInterval(1);
        win->show();
        // Reset last, so that whatever opening the window marks as modified is not mistaken for an
        // effect of the test's own actions.
        doc.DocModified = 0;
    }
    template <class T>
    T* Child(const char* name) {
        T* w = win->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QTableWidget* Grid() { return Child<QTableWidget>("Flex"); }
    // The scene a machine is in now, found through SceneNo. Registering or choosing a row moves
    // SceneNo, so call this afresh each time rather than keeping the reference.
    const document::MacSceneData& Shown(int machine) {
        const document::MacSceneList& m = doc.DocPageMacCtl(1).Mac(machine);
        return m.State(m.SceneNo);
    }
    void Choose(const QString& name) {
        QComboBox* combo = Child<QComboBox>("Combo1");
        const int i = combo->findText(name);
        ASSERT_GE(i, 0);
        combo->setCurrentIndex(i);
        // setCurrentIndex alone does not emit activated, which Qt reserves for a choice by the
        // user, so it is sent by hand.
        emit combo->activated(i);
    }
    // Registration and row changes can still be running when the click returns. This lets the
    // event loop run until the control is idle, for at most 10 seconds, and must come before the
    // results are read.
    void WaitIdle() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !win->control().busy(); }, 10000));
    }

    document::Document doc;
    machines::MachineControlState state;
    plenova::testing::FakeUi ui;
    // Declared after the document, state and UI it was given, so it is destroyed before them.
    std::unique_ptr<MachineControlWindow> win;
    int renders = 0;
    int renamed = 0;
    QRect closedAt;
};

TEST_F(MachineWindow, OpensWithNamedMachinesTheStartSceneAndTheFirstMachinesButtons) {
    Open();
    QComboBox* combo = Child<QComboBox>("Combo1");
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "TC1");  // tower cranes first
    EXPECT_EQ(combo->itemText(1), "KC1");
    // The machine's number in the document, not its row: the tower crane is row 0 but machine 2.
    EXPECT_EQ(win->Item_Data(), 2);
    EXPECT_EQ(state.MacControlNo, 2);
    EXPECT_EQ(state.MacControlOpenSw, -1);
    // No minimise, maximise or close box: no frame from the window manager, a caption of its own.
    EXPECT_TRUE(win->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_NE(win->findChild<QWidget*>("CaptionStrip"), nullptr);
    // Frame1_0 holds the tower crane's buttons and Frame1_1 the crawler's; exactly one of the two
    // is shown, according to the machine chosen.
    EXPECT_TRUE(Child<QGroupBox>("Frame1_0")->isVisible());
    EXPECT_FALSE(Child<QGroupBox>("Frame1_1")->isVisible());
    Choose("KC1");
    EXPECT_TRUE(Child<QGroupBox>("Frame1_1")->isVisible());
    EXPECT_FALSE(Child<QGroupBox>("Frame1_0")->isVisible());
    // Opening creates the start scene by itself, already marked as registered.
    ASSERT_EQ(Grid()->rowCount(), 1);
    EXPECT_EQ(Grid()->item(0, 1)->text(), "スタート位置");
    EXPECT_EQ(Grid()->item(0, 2)->text(), "○");
    EXPECT_EQ(Child<QSlider>("Slider1")->value(), 2);
    EXPECT_EQ(Child<QToolButton>("Command3_4")->toolTip(), "ジブUp");
}

TEST_F(MachineWindow, TheSceneToolsCarryTheirTooltipsAndUpDownFollowTheSelection) {
    Open();
    const std::pair<const char*, const char*> tips[] = {
        {"Push_moto0", "全ての重機をスタート位置に戻す"},
        {"Push_moto1", "スタート位置に戻す"},
        {"Push_Run", "場面を連続表示する"},
        {"Push_RowUp", "1つ上に行移動"},
        {"Push_RowDown", "1つ上に行移動"},  // the product's text for both buttons
        {"Push_RowDel", "1行削除"},
        {"Push_Clear", "場面のクリア"},
        {"Push_Toroku", "現在の場面を保存登録します。"},
    };
    for (const auto& [name, tip] : tips) EXPECT_EQ(Child<QToolButton>(name)->toolTip(), tip);
    EXPECT_EQ(Child<QToolButton>("Push_Clear")->text(), "Clr");
    EXPECT_EQ(Child<QGroupBox>("Frame2")->title(), "重機の場面登録");
    EXPECT_EQ(Grid()->horizontalHeaderItem(2)->text(), "登録\n(有)");
    // The heights are compared with the font's line height instead of fixed pixels, so the test
    // holds for whatever font the system supplies.
    const int line = win->fontMetrics().height();
    EXPECT_EQ(Grid()->rowHeight(0), 2 * line);
    EXPECT_EQ(Grid()->horizontalHeader()->height(), 3 * line);

    // One scene: neither move is possible; two: the selected last one moves only up.
    EXPECT_FALSE(Child<QToolButton>("Push_RowUp")->isEnabled());
    EXPECT_FALSE(Child<QToolButton>("Push_RowDown")->isEnabled());
    // Registration adds a second scene and selects it. As the last row it can move up but not
    // down; choosing row 0 below reverses that.
    QTest::mouseClick(Child<QToolButton>("Push_Toroku"), Qt::LeftButton);
    WaitIdle();
    EXPECT_TRUE(Child<QToolButton>("Push_RowUp")->isEnabled());
    EXPECT_FALSE(Child<QToolButton>("Push_RowDown")->isEnabled());
    Grid()->setCurrentCell(0, 1);
    WaitIdle();
    EXPECT_FALSE(Child<QToolButton>("Push_RowUp")->isEnabled());
    EXPECT_TRUE(Child<QToolButton>("Push_RowDown")->isEnabled());
}

// The selected scene's row shows light cyan across its cells, the others white, whether or not
// the grid has the focus.
TEST_F(MachineWindow, TheSelectedSceneRowIsPaintedLightCyan) {
    Open();
    QTest::mouseClick(Child<QToolButton>("Push_Toroku"), Qt::LeftButton);
    WaitIdle();
    ASSERT_EQ(Grid()->currentRow(), 1);
    auto colourAt = [&](int row, int col) {
        // Reads the pixels as painted, since a colour set on the item would not show whether the
        // selection is drawn over it.
        const QImage shot = Grid()->viewport()->grab().toImage();
        const QRect r = Grid()->visualItemRect(Grid()->item(row, col));
        // Three pixels in from the top right corner, to stay clear of both the cell's edge and its
        // text.
        return QColor(shot.pixel(r.right() - 3, r.top() + 3));
    };
    // Many styles draw a selection differently once the widget loses the focus, so both states are
    // checked.
    for (bool focused : {false, true}) {
        SCOPED_TRACE(focused ? "focused" : "not focused");
        if (focused) {
            win->activateWindow();
            Grid()->setFocus();
        }
        for (int col = 0; col < 3; ++col) {
            EXPECT_EQ(colourAt(1, col), QColor(0, 255, 255)) << col;
            EXPECT_EQ(colourAt(0, col), QColor(Qt::white)) << col;
        }
    }
}

TEST_F(MachineWindow, HoldingAButtonRepeatsOnTheTimerAndShiftOnlyDoublesThePress) {
    Open();
    QToolButton* slew = Child<QToolButton>("Command2_4");  // tower crane "ブーム回転1"
    // The fake's answer to which mouse buttons are down, 1 for left and 2 for right. Set it before
    // the press: the repeat depends on this value and not on the events QTest sends.
    ui.buttons = 1;                                        // the left mouse button held
    QTest::mousePress(slew, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FLOAT_EQ(Shown(2).BodyAngle(), 4);  // the press step with Shift
    // The press gave 4; the timer then adds 2 at a time, 4, 6, 8, 10, because Shift is no longer
    // held when it fires.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shown(2).BodyAngle() >= 10; }, 5000));
    ui.buttons = 0;
    QTest::mouseRelease(slew, Qt::LeftButton);
    const float released = Shown(2).BodyAngle();
    // An even angle fits steps of 2 after the first 4, however many ticks came before the release.
    EXPECT_EQ(static_cast<int>(released) % 2, 0);  // later steps of 2 without Shift
    QTest::qWait(30);
    EXPECT_FLOAT_EQ(Shown(2).BodyAngle(), released);  // stops with the button
    EXPECT_EQ(doc.DocModified, 0);                    // hold moves alone change nothing stored

    // The right button holds as well.
    QToolButton* wireDown = Child<QToolButton>("Command2_1");  // "ワイヤーDown"
    ui.buttons = 2;
    QTest::mousePress(wireDown, Qt::RightButton);
    // The first step is taken at the press itself, before the timer has fired.
    EXPECT_FLOAT_EQ(Shown(2).WireLength(), 300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shown(2).WireLength() >= 1200; }, 5000));
    ui.buttons = 0;
    QTest::mouseRelease(wireDown, Qt::RightButton);
    const float wire = Shown(2).WireLength();
    QTest::qWait(30);
    EXPECT_FLOAT_EQ(Shown(2).WireLength(), wire);
}

TEST_F(MachineWindow, AHoldLastsWhileTheMouseButtonIsDownWhereverThePointerGoes) {
    Open();
    Choose("KC1");  // heading +x
    QToolButton* forward = Child<QToolButton>("Command3_0");  // "前進"
    // Shift at the press: the first step is 200 mm; Shift released: the next steps are 100 mm.
    ui.buttons = 1;
    QTest::mousePress(forward, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FLOAT_EQ(Shown(1).MoveX(), 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shown(1).MoveX() >= 400; }, 5000));
    // The pointer leaves the button with the mouse button still down: the crane keeps going.
    QTest::mouseMove(forward, QPoint(-40, -40));
    // Confirms that Qt no longer regards the button as pressed, so the movement that follows
    // cannot come from the widget's own down state.
    ASSERT_FALSE(forward->isDown());
    const float left = Shown(1).MoveX();
    // Three more steps of 100 after the pointer has left.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shown(1).MoveX() >= left + 300; }, 5000));
    ui.buttons = 0;  // released
    // Lets a tick already under way finish before the position is read as the final one.
    QTest::qWait(20);
    const float stopped = Shown(1).MoveX();
    QTest::qWait(30);
    EXPECT_FLOAT_EQ(Shown(1).MoveX(), stopped);
    // One step of 200 and then steps of 100: what remains after taking off the first must be a
    // multiple of 100. A stop at 700 leaves 500, which passes.
    EXPECT_FLOAT_EQ(std::fmod(stopped - 200, 100.0f), 0);
    EXPECT_FLOAT_EQ(Shown(1).MoveY(), 0);

    // A middle-button press gives one step; a key on the button none.
    QTest::mousePress(forward, Qt::MiddleButton);
    QTest::mouseRelease(forward, Qt::MiddleButton);
    QTest::qWait(20);
    EXPECT_FLOAT_EQ(Shown(1).MoveX(), stopped + 100);
    forward->setFocus();
    // Space presses a focused button in Qt, so this key would move the crane if the window
    // listened to the button's ordinary signals alone.
    QTest::keyClick(forward, Qt::Key_Space);
    QTest::qWait(20);
    EXPECT_FLOAT_EQ(Shown(1).MoveX(), stopped + 100);
}

TEST_F(MachineWindow, ATowerCranesBoomStopsAtItsLimitsWhileHeld) {
    Open();  // the tower crane is chosen first
    ui.buttons = 1;
    QToolButton* up = Child<QToolButton>("Command2_2");  // "ブームUp"
    document::MacControlData& c = doc.DocPageMacCtl(1);
    // Put just below the upper limit in the current scene, so that the press alone reaches 80 and
    // the ticks that follow meet the limit.
    c.Mac(2).State(c.Mac(2).SceneNo).setBoomAngle(78);
    QTest::mousePress(up, Qt::LeftButton);
    EXPECT_FLOAT_EQ(Shown(2).BoomAngle(), 80);
    QTest::qWait(30);  // held on: stays at 80
    EXPECT_FLOAT_EQ(Shown(2).BoomAngle(), 80);
    ui.buttons = 0;
    QTest::mouseRelease(up, Qt::LeftButton);
    // Time for the first hold to end before the next press sets ui.buttons again.
    QTest::qWait(10);
    ui.buttons = 1;
    QToolButton* down = Child<QToolButton>("Command2_6");  // "ブームDown"
    QTest::mousePress(down, Qt::LeftButton);
    // Travels the whole range from 80 down to -10; the wait after it lets further ticks try to go
    // past the lower limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shown(2).BoomAngle() <= -10; }, 5000));
    QTest::qWait(30);
    EXPECT_FLOAT_EQ(Shown(2).BoomAngle(), -10);
    ui.buttons = 0;
    QTest::mouseRelease(down, Qt::LeftButton);
}

TEST_F(MachineWindow, ACrawlerWithoutJibRefusesTheJibButtons) {
    Open();
    Choose("KC1");
    QTest::mousePress(Child<QToolButton>("Command3_4"), Qt::LeftButton);
    QTest::mouseRelease(Child<QToolButton>("Command3_4"), Qt::LeftButton);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "指定のクローラークレーンには、ジブがありません。");
    // The refused press reports once and leaves the angle untouched.
    EXPECT_FLOAT_EQ(Shown(1).JibAngle(), 0);
}

TEST_F(MachineWindow, RenamingTheMachineAsksForTheName) {
    Open();
    // One answer for each of the three clicks, in order: a name, a cancel and an empty text. The
    // last two must leave the name as it is.
    ui.textAnswers = {std::string("Crane A"), std::nullopt, std::string()};
    QTest::mouseClick(Child<QPushButton>("Push_Name"), Qt::LeftButton);
    EXPECT_EQ(doc.page(1).Mc(2).Name, "Crane A");
    EXPECT_EQ(Child<QComboBox>("Combo1")->currentText(), "Crane A");
    EXPECT_EQ(ui.log.back().title, "重機名称の変更");
    EXPECT_EQ(doc.DocModified, -1);
    QTest::mouseClick(Child<QPushButton>("Push_Name"), Qt::LeftButton);  // cancelled
    QTest::mouseClick(Child<QPushButton>("Push_Name"), Qt::LeftButton);  // empty
    EXPECT_EQ(doc.page(1).Mc(2).Name, "Crane A");
    EXPECT_EQ(Child<QComboBox>("Combo1")->currentText(), "Crane A");
    // The port is told only of the rename that took effect, not of the cancelled or the empty one.
    EXPECT_EQ(renamed, 1);
}

TEST_F(MachineWindow, TheRegistrationDialogsButtonsGiveTheTarget) {
    // setNo is the current scene passed in, comboIndex the row then chosen; the want fields are
    // what the dialog leaves in SetNo and Ok. Scenes count from 1, so row 2 gives 3. Overwriting
    // the selected scene when there is none, setNo 0, gives -1, and cancel keeps SetNo with Ok 0.
    struct Case {
        const char* button;
        int16_t setNo;
        int comboIndex;
        int16_t wantSetNo;
        int16_t wantOk;
    };
    const Case cases[] = {
        {"Command1_0", 2, 1, 2, -1},                                // over the selected
        {"Command1_0", 0, 0, -1, -1}, {"Command1_1", 2, 1, 0, -1},  // new scene
        {"Command1_2", 1, 2, 3, -1},                                // into the chosen one
        {"Command2", 2, 1, 2, 0},                                   // cancel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SceneSaveDialog dlg(nullptr, c.setNo, {"a", "b", "c"}, true);
        EXPECT_EQ(dlg.combo()->currentIndex(), c.setNo > 0 ? c.setNo - 1 : 0);
        dlg.combo()->setCurrentIndex(c.comboIndex);
        QTest::mouseClick(dlg.findChild<QPushButton*>(c.button), Qt::LeftButton);
        EXPECT_EQ(dlg.SetNo, c.wantSetNo);
        EXPECT_EQ(dlg.Ok, c.wantOk);
    }
    // With false as the last argument a new scene cannot be added, so that button is disabled.
    SceneSaveDialog full(nullptr, 1, {"a"}, false);
    EXPECT_FALSE(full.findChild<QPushButton*>("Command1_1")->isEnabled());
    EXPECT_EQ(full.findChild<QLabel*>("LabelScene")->text(), "現在の場面:No.1 a");
}

TEST_F(MachineWindow, RegisteringClearingAndThePlaybackBar) {
    Open();
    Child<QSlider>("Slider1")->setValue(3);
    for (int k = 0; k < 2; ++k) {
        QToolButton* slew = Child<QToolButton>("Command2_4");
        // ui.buttons stays 0, so each press is a single step; two of them make the 12 degrees
        // checked further down.
        QTest::mousePress(slew, Qt::LeftButton, Qt::ControlModifier);  // 6°
        QTest::mouseRelease(slew, Qt::LeftButton);
        QTest::mouseClick(Child<QToolButton>("Push_Toroku"), Qt::LeftButton);
        WaitIdle();
    }
    // The start scene and the two registered ones.
    ASSERT_EQ(Grid()->rowCount(), 3);
    EXPECT_EQ(Grid()->item(2, 2)->text(), "○");
    EXPECT_EQ(Grid()->currentRow(), 2);
    EXPECT_EQ(doc.DocModified, -1);
    const float last = Shown(2).BodyAngle();
    EXPECT_GE(last, 12);

    // Clearing asks first; Cancel keeps the mark.
    ui.messageAnswers = {platform::MsgAnswer::Cancel, platform::MsgAnswer::Ok};
    QTest::mouseClick(Child<QToolButton>("Push_Clear"), Qt::LeftButton);
    EXPECT_EQ(Grid()->item(2, 2)->text(), "○");
    EXPECT_EQ(ui.messages().back(), "No.3の場面データをクリアします。\rよろしいですか?");
    QTest::mouseClick(Child<QToolButton>("Push_Clear"), Qt::LeftButton);
    // Clearing removes the mark but keeps the row, which is why the next registration brings the
    // count to 4 and not to 3.
    EXPECT_EQ(Grid()->item(2, 2)->text(), "");
    QTest::mouseClick(Child<QToolButton>("Push_Toroku"), Qt::LeftButton);  // a 4th scene
    WaitIdle();
    ASSERT_EQ(Grid()->rowCount(), 4);

    // Playback from scene 1: the bar asks, "開始" plays to the last scene, then closes.
    Grid()->setCurrentCell(0, 1);
    WaitIdle();
    // Choosing the row moves the crane back to its start position, so the angle reached after
    // playback must come from the playback.
    EXPECT_FLOAT_EQ(Shown(2).BodyAngle(), 0);
    QTest::mouseClick(Child<QToolButton>("Push_Run"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return win->playbackBar() != nullptr; }, 5000));
    PlaybackBar* bar = win->playbackBar();
    EXPECT_EQ(bar->findChild<QLabel*>("Label2_0")->text(), "No.1の場面から");
    EXPECT_FALSE(Child<QToolButton>("Push_Run")->isEnabled());
    QTest::mouseClick(bar->startButton(), Qt::LeftButton);
    EXPECT_EQ(state.MacMovingSw, -1);
    // The end is awaited through the window and not through bar, since the bar goes away when
    // playback finishes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return win->playbackBar() == nullptr; }, 10000));
    EXPECT_EQ(Grid()->currentRow(), 3);
    // The fourth scene was registered without moving the crane, so its angle equals the one noted
    // after the third.
    EXPECT_FLOAT_EQ(Shown(2).BodyAngle(), last);
    EXPECT_EQ(state.MacMovingSw, 0);
    EXPECT_TRUE(Child<QToolButton>("Push_Run")->isEnabled());

    // A cancel before the start closes the bar; nothing moves.
    Grid()->setCurrentCell(1, 1);
    WaitIdle();
    QTest::mouseClick(Child<QToolButton>("Push_Run"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return win->playbackBar() != nullptr; }, 5000));
    QTest::mouseClick(win->playbackBar()->cancelButton(), Qt::LeftButton);
    // Checked without waiting: a cancel before the start must close the bar within the click
    // itself.
    EXPECT_EQ(win->playbackBar(), nullptr);
    EXPECT_EQ(Grid()->currentRow(), 1);
}

TEST_F(MachineWindow, ClosingWritesTheScenesBackAndReleasesTheMachine) {
    Open();
    QTest::mousePress(Child<QToolButton>("Command2_4"), Qt::LeftButton);
    QTest::mouseRelease(Child<QToolButton>("Command2_4"), Qt::LeftButton);
    QTest::mouseClick(Child<QToolButton>("Push_Toroku"), Qt::LeftButton);
    WaitIdle();
    // The window has no close box, so Escape is used to close it.
    QTest::keyClick(win.get(), Qt::Key_Escape);
    EXPECT_FALSE(win->isVisible());
    EXPECT_TRUE(closedAt.isValid());
    EXPECT_EQ(state.MacControlNo, 0);
    EXPECT_EQ(state.MacControlOpenSw, 0);
    const document::MacControlData& c = doc.DocPageMacCtl(1);
    // The start scene and the one registered above are both written back, for both machines.
    EXPECT_EQ(c.SceneNum, 2);
    EXPECT_EQ(c.MacNum, 2);
    EXPECT_EQ(c.Mac(2).State(2).MacTourokuFlg(), -1);
    EXPECT_FLOAT_EQ(c.Mac(2).State(2).BodyAngle(), Shown(2).BodyAngle());
    // The crawler was not chosen in this test, yet closing gives it its control number too.
    EXPECT_EQ(doc.page(1).Mc(1).MacCtlNo, 1);
}

}  // namespace
}  // namespace plenova::dialogs
