// The 3D presentation in the real main window under an X server: the anti-aliased frame when
// interaction pauses, 3D texts and the ground picture, the walk-through window with its
// viewpoints, the viewpoint list editor and the scroll pad, with the document saved and read
// back.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QBuffer>
#include <QComboBox>
#include <QKeyEvent>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <functional>

#include "../../plan/fixture_page.h"
#include "app/main_window.h"
#include "app/plan_surface.h"
#include "app/tool_bar_binding.h"
#include "dialogs/scroll_pad.h"
#include "dialogs/viewpoint_list_dialog.h"
#include "dialogs/walkthrough_window.h"
#include "document/document_file.h"
#include "shell/shell_fixture.h"
#include "support/qt/modal_answer.h"
#include "support/quiet_start.h"
#include "view3d/view3d_widget.h"

namespace plenova::app {
namespace {

namespace fx = plan::fixture;
using std::chrono::milliseconds;

int Colours(const QImage& img) {
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) seen.insert(img.pixel(x, y) & 0xFFFFFF);
    return seen.size();
}

// Pixels close to pure green.
int Greens(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            n += qGreen(p) > 200 && qRed(p) < 60 && qBlue(p) < 60;
        }
    return n;
}

// Pixels close to pure red.
int Reds(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            n += qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
        }
    return n;
}

class Presentation3D : public ::testing::Test, public shell::testing::ShellFixture {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() == "offscreen")
            GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        window = std::make_unique<MainWindow>(*shell);
        window->registerPorts(&quietStart);
        shell::Form_Load(*shell);
        shell->ws.LoadSw = 0;
        window->resize(900, 700);
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        if (window) shell->doc.DocModified = 0;
        window.reset();
    }
    // Opens the fixture document with a big red Japanese text lying in the middle of the site.
    std::string OpenSite() {
        document::Document doc = fx::MakeFixtureDocument();
        document::PageData& page = doc.DocPages(1);
        document::ZukeiData& text = page.Zu(page.ObjList(fx::PosText).No);
        text.Name = "高さ 2,400";
        text.FontName = "ＭＳ ゴシック";
        text.FontCr = 0x0000FF;
        text.X(1) = 5000;
        text.Y(1) = 26000;
        text.X(2) = 45000;
        text.Y(2) = 26000;
        // Its frame is not stored: reading measures it as the plan lays the text out.
        text.Text3D = 0;
        // A green picture on the billboard, its white border transparent.
        QImage picture(40, 160, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int y = 10; y < 150; ++y)
            for (int x = 5; x < 35; ++x) picture.setPixel(x, y, qRgb(0, 255, 0));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        doc.TextureNum = 1;
        doc.TextureList.redim(1, 1);
        doc.TextureList(1).GazouName = "green";
        doc.TextureList(1).FilePath = "green.png";
        doc.TextureList(1).GazouData.redim(0, static_cast<int32_t>(png.size()) - 1);
        for (int i = 0; i < png.size(); ++i)
            doc.TextureList(1).GazouData(i) = static_cast<uint8_t>(png[i]);
        document::ZukeiData& board = page.Zu(page.ObjList(fx::PosBillboard).No);
        board.GazouNo = 1;
        board.TextureStyle = 1;
        board.ToukaColor = 0xFFFFFF;
        board.Takasa(1) = 0;
        board.Takasa(2) = 8000;
        doc.PlanBackColor = 0xFFFFFF;
        doc.ShowBackImage = -1;
        const std::string path = (paths->folders().documents / "site.ZVQ").string();
        EXPECT_EQ(document::DataFile_ReadWrite("O", path, doc, {}).status,
                  document::DocFileStatus::Ok);
        EXPECT_TRUE(shell->files.OpenDocument(path, false, false));
        QApplication::processEvents();
        return path;
    }
    // The 3D view, once it has its drawing context (the window system shows it a moment after
    // the command, later on a busy machine: a minute at most); null without one.
    view3d::View3DWidget* Enter3D() {
        window->runCommand("3D");
        QApplication::processEvents();
        QTest::qWaitFor(
            [this] { return window->view3d() != nullptr && window->view3d()->hasContext(); },
            60000);
        view3d::View3DWidget* view = window->view3d();
        if (view == nullptr || !view->hasContext()) return nullptr;
        return view;
    }
    plenova::testing::QuietStart quietStart;
    std::unique_ptr<MainWindow> window;
};

// A right drag of 30 by 10 pixels from the middle of the view, held past the press's hold
// test (a right press never zooms, so the drag pans).
void RightDrag(view3d::View3DWidget* view) {
    const QPoint c(view->width() / 2, view->height() / 2);
    QTest::mousePress(view, Qt::RightButton, {}, c);
    QMouseEvent move(QEvent::MouseMove, QPointF(c + QPoint(30, 10)),
                     view->mapToGlobal(QPointF(c + QPoint(30, 10))), Qt::NoButton, Qt::RightButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QTest::qWait(1100);
    QApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::RightButton, {}, c + QPoint(30, 10));
}

TEST_F(Presentation3D, AntiAliasedFramesTextsAndGround) {
    OpenSite();
    shell->settings.GL_AntiAlias = 8;
    view3d::View3DWidget* view = Enter3D();
    ASSERT_NE(view, nullptr) << "no OpenGL context on the display";
    // Entering draws the anti-aliased frame; it has many more shades than a plain frame.
    EXPECT_EQ(view->antiAliasedFrames(), 1);
    const QImage aa = view->lastFrame();
    view->renderFrame();
    const QImage plain = view->lastFrame();
    EXPECT_GT(Colours(aa), Colours(plain) + 50);

    // The ground picture of the page was cut into tiles when the view was entered.
    const document::PageData& page = shell->doc.curPage();
    EXPECT_EQ(page.GroundTexFlg, -1);
    EXPECT_GT(page.GroundTex.TileNumX, 0);
    EXPECT_GT(page.GroundTex.TileNumY, 0);

    // The billboard stands facing the viewer in its picture's green; its cache file is in the
    // run folder.
    EXPECT_GT(Greens(plain), 100);
    EXPECT_TRUE(std::filesystem::exists(shell->run->path() / "00000001.GLT"));

    // The red text lies on the ground; hiding it takes its pixels away.
    view->camera().GL_RotX = 0;  // looking down
    view->renderFrame();
    const int withText = Reds(view->lastFrame());
    shell->doc.curPage().Zu(shell->doc.curPage().ObjList(fx::PosText).No).ShowFlg = 0;
    view->invalidateLists();
    view->renderFrame();
    EXPECT_GT(withText, Reds(view->lastFrame()) + 200);

    // A drag pans; its release draws the anti-aliased frame again.
    RightDrag(view);
    EXPECT_EQ(view->antiAliasedFrames(), 2);

    // No anti-aliasing (a count without a table): the refresh tool draws nothing more.
    shell->settings.GL_AntiAlias = 7;
    window->runCommand("View_3D_AntiA_Refresh");
    EXPECT_EQ(view->antiAliasedFrames(), 2);
    shell->settings.GL_AntiAlias = 4;
    window->runCommand("View_3D_AntiA_Refresh");
    EXPECT_EQ(view->antiAliasedFrames(), 3);
    window->runCommand("2D");
}

TEST_F(Presentation3D, WalkThroughViewpointsTheListEditorAndTheSavedFile) {
    const std::string path = OpenSite();
    view3d::View3DWidget* view = Enter3D();
    ASSERT_NE(view, nullptr) << "no OpenGL context on the display";
    window->runCommand("WalkthroughView");
    QApplication::processEvents();
    auto* walk = window->findChild<dialogs::WalkthroughWindow*>();
    ASSERT_NE(walk, nullptr);
    EXPECT_TRUE(walk->isVisible());
    // The caption names the page.
    EXPECT_EQ(walk->windowTitle(),
              QString::fromStdString("ウォークスルー【" + shell->doc.DocPages(1).PageName + "】"));
    EXPECT_FALSE(walk->tool("Fward")->isEnabled());

    // Two viewpoints: one here, one after walking 2 m forward with Page Up.
    ui.textAnswers.push_back("入口");
    walk->tool("After")->trigger();
    EXPECT_EQ(ui.log.back().text, "追加する視点の名称を入力してください。");
    EXPECT_EQ(ui.log.back().title, "視点の追加");
    const float eyeX1 = view->camera().GL_EyeX, eyeY1 = view->camera().GL_EyeY;
    for (int i = 0; i < 4; ++i) {
        QKeyEvent pageUp(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
        QApplication::sendEvent(walk, &pageUp);
    }
    const float eyeX2 = view->camera().GL_EyeX, eyeY2 = view->camera().GL_EyeY;
    EXPECT_NEAR(std::hypot(eyeX2 - eyeX1, eyeY2 - eyeY1), 2000, 1);
    ui.textAnswers.push_back("奥");
    walk->tool("After")->trigger();
    const document::PageViewData& views = shell->doc.DocPageViews(1);
    ASSERT_EQ(views.VpCount, 2);
    EXPECT_EQ(views.VpNo, 2);
    EXPECT_EQ(walk->viewpointCombo()->count(), 2);

    // Back to the first viewpoint from the combo, then fly forward on the clock: 20 steps.
    walk->viewpointCombo()->setCurrentIndex(0);
    walk->chooseViewpoint(0);
    EXPECT_FLOAT_EQ(view->camera().GL_EyeX, eyeX1);
    EXPECT_TRUE(walk->tool("Fward")->isEnabled());
    walk->tool("Fward")->trigger();
    EXPECT_TRUE(walk->moving());
    EXPECT_TRUE(walk->tool("Stop")->isEnabled());
    EXPECT_FALSE(window->plan()->isEnabled() && view->isEnabled());
    clock.advance(milliseconds(10));
    EXPECT_TRUE(walk->moving());
    clock.advance(milliseconds(100));
    EXPECT_FALSE(walk->moving());
    EXPECT_EQ(views.VpNo, 2);
    EXPECT_NEAR(view->camera().GL_EyeX, eyeX2, 1);
    EXPECT_NEAR(view->camera().GL_EyeY, eyeY2, 1);
    EXPECT_TRUE(view->isEnabled());
    EXPECT_EQ(shell->GL_WalkMoveOn, 0);

    // The list editor: the second viewpoint moves up; OK writes the list back.
    // Answered from a timer once the editor's own loop runs.
    bool answered = false;
    {
        plenova::testing::ModalAnswer<dialogs::ViewpointListDialog> answer{
            [&answered](dialogs::ViewpointListDialog& editor) {
                answered = true;
                EXPECT_EQ(editor.windowTitle(), QString::fromUtf8("視点リスト編集"));
                editor.grid()->setCurrentCell(1, 1);
                editor.runTool("Up");
                editor.runTool("OK");
            }};
        walk->tool("EdltList")->trigger();
    }
    EXPECT_TRUE(answered);
    ASSERT_EQ(views.VpCount, 2);
    EXPECT_EQ(views.Vp(1).VpName, "奥");
    EXPECT_EQ(views.Vp(2).VpName, "入口");
    EXPECT_NEAR(views.Vp(2).EyeX, eyeX1, 1);

    // Delete asks first; the answer OK removes the current viewpoint.
    walk->chooseViewpoint(0);
    ui.messageAnswers.push_back(platform::MsgAnswer::Ok);
    walk->tool("Delete")->trigger();
    EXPECT_EQ(ui.log.back().text, "「奥」を削除します。よろしいですか?");
    EXPECT_EQ(views.VpCount, 1);

    // Saved and read back.
    int16_t saved = 0;
    shell->files.SaveDataFile(saved);
    ASSERT_EQ(saved, -1);
    document::Document back;
    ASSERT_EQ(document::DataFile_ReadWrite("I", path, back, {}).status,
              document::DocFileStatus::Ok);
    ASSERT_EQ(back.DocPageViews(1).VpCount, 1);
    EXPECT_EQ(back.DocPageViews(1).Vp(1).VpName, "入口");
    EXPECT_NEAR(back.DocPageViews(1).Vp(1).EyeX, eyeX1, 1);

    // A drag pans the eye off the viewpoint; the walk tools follow at its end: the moved view
    // may now be stored over the viewpoint ("Update").
    walk->chooseViewpoint(0);
    EXPECT_FALSE(walk->tool("Update")->isEnabled());
    RightDrag(view);
    EXPECT_NE(view->camera().GL_EyeX, eyeX1);
    EXPECT_TRUE(walk->tool("Update")->isEnabled());
    // "Update" stores the moved camera into the viewpoint and is disabled again.
    walk->tool("Update")->trigger();
    EXPECT_FLOAT_EQ(views.Vp(1).EyeX, view->camera().GL_EyeX);
    EXPECT_FLOAT_EQ(views.Vp(1).TgtY, view->camera().GL_TargetY);
    EXPECT_FALSE(walk->tool("Update")->isEnabled());

    // The model view closes the walk-through window.
    walk->tool("ModelView")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(walk->isVisible());
    EXPECT_EQ(view->camera().GL_WalkMode, 0);
    window->runCommand("2D");
}

// Choosing a viewpoint gives the keys back to the 3D view: the main window is the active window
// again. The walk-through window sees each key before its controls: with the focus put into the
// viewpoint combo by the user, a key still walks the camera, and the combo gets the key as well.
TEST_F(Presentation3D, TheWalkThroughWindowSeesKeysBeforeTheViewpointCombo) {
    OpenSite();
    view3d::View3DWidget* view = Enter3D();
    ASSERT_NE(view, nullptr) << "no OpenGL context on the display";
    window->runCommand("WalkthroughView");
    QApplication::processEvents();
    auto* walk = window->findChild<dialogs::WalkthroughWindow*>();
    ASSERT_NE(walk, nullptr);
    // Two viewpoints 2 m apart; the first is current.
    ui.textAnswers.push_back("入口");
    walk->tool("After")->trigger();
    for (int i = 0; i < 4; ++i) view->keyDown(33, 0);
    ui.textAnswers.push_back("奥");
    walk->tool("After")->trigger();
    const document::PageViewData& views = shell->doc.DocPageViews(1);
    ASSERT_EQ(views.VpCount, 2);

    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        // The camera and the combo before and after the key.
        std::function<void(const view3d::core::CameraState&, const view3d::core::CameraState&,
                           int cursorBefore, int cursorAfter)>
            check;
    };
    const double degree = 0.017453292222222222;
    const Case cases[] = {
        {"Left turns the target about the eye by 1°; the combo's caret moves left",
         Qt::Key_Left, Qt::NoModifier,
         [&](const auto& a, const auto& b, int c0, int c1) {
             EXPECT_FLOAT_EQ(b.GL_EyeX, a.GL_EyeX);
             const double t0 = std::atan2(a.GL_TargetY - a.GL_EyeY, a.GL_TargetX - a.GL_EyeX);
             const double t1 = std::atan2(b.GL_TargetY - b.GL_EyeY, b.GL_TargetX - b.GL_EyeX);
             EXPECT_NEAR(t1 - t0, degree, 1e-4);
             EXPECT_EQ(c1, c0 - 1);
             EXPECT_EQ(views.VpNo, 1);
         }},
        {"Up lowers the line of sight", Qt::Key_Up, Qt::NoModifier,
         [&](const auto& a, const auto& b, int, int) {
             EXPECT_FLOAT_EQ(b.GL_EyeZ, a.GL_EyeZ);
             EXPECT_LT(b.GL_TargetZ, a.GL_TargetZ - 1);
             EXPECT_EQ(views.VpNo, 1);  // the combo stands on its first entry
         }},
        {"Shift+Page Up walks 500 mm forward", Qt::Key_PageUp, Qt::ShiftModifier,
         [&](const auto& a, const auto& b, int, int) {
             EXPECT_NEAR(std::hypot(b.GL_EyeX - a.GL_EyeX, b.GL_EyeY - a.GL_EyeY), 500, 1);
         }},
        {"Down reaches the combo too, which chooses the next viewpoint", Qt::Key_Down,
         Qt::NoModifier,
         [&](const auto&, const auto& b, int, int) {
             EXPECT_EQ(views.VpNo, 2);
             EXPECT_FLOAT_EQ(b.GL_EyeX, views.Vp(2).EyeX);
             EXPECT_FLOAT_EQ(b.GL_EyeY, views.Vp(2).EyeY);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        walk->viewpointCombo()->setCurrentIndex(0);
        walk->chooseViewpoint(0);
        // The window that has the keys (a tool window counts as active while its owner is).
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window.get(); }));
        EXPECT_EQ(QApplication::focusWidget(), view);
        // The user puts the focus into the combo.
        walk->activateWindow();
        walk->viewpointCombo()->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == walk; }));
        ASSERT_EQ(QApplication::focusWidget(), walk->viewpointCombo());
        QLineEdit* edit = walk->viewpointCombo()->lineEdit();
        const view3d::core::CameraState before = view->camera();
        const int cursor = edit->cursorPosition();
        // Delivered as the system delivers a key: to the focus widget of the active window.
        QTest::keyClick(walk->windowHandle(), c.key, c.mods);
        QApplication::processEvents();
        c.check(before, view->camera(), cursor, edit->cursorPosition());
    }
    window->runCommand("2D");
}

// While a move between viewpoints runs, the shown scroll pad's eleven buttons are off with the
// other controls of the main window; the end of the move gives each its state back.
TEST_F(Presentation3D, AWalkMoveSwitchesOffTheScrollPad) {
    OpenSite();
    // Start-up leaves "ScrollTool" checked: closed and opened again.
    window->runCommand("ScrollTool");
    window->runCommand("ScrollTool");
    view3d::View3DWidget* view = Enter3D();
    ASSERT_NE(view, nullptr) << "no OpenGL context on the display";
    window->runCommand("WalkthroughView");
    QApplication::processEvents();
    auto* walk = window->findChild<dialogs::WalkthroughWindow*>();
    auto* pad = window->findChild<dialogs::ScrollPad*>();
    ASSERT_NE(walk, nullptr);
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->isVisible());
    ui.textAnswers.push_back("入口");
    walk->tool("After")->trigger();
    for (int i = 0; i < 4; ++i) view->keyDown(33, 0);
    ui.textAnswers.push_back("奥");
    walk->tool("After")->trigger();
    walk->viewpointCombo()->setCurrentIndex(0);
    walk->chooseViewpoint(0);
    std::vector<bool> before;
    for (int i = 0; i <= 10; ++i) before.push_back(pad->button(i)->isEnabled());

    walk->tool("Fward")->trigger();
    ASSERT_TRUE(walk->moving());
    for (int i = 0; i <= 10; ++i) EXPECT_FALSE(pad->button(i)->isEnabled()) << "button " << i;
    clock.advance(milliseconds(100));
    ASSERT_FALSE(walk->moving());
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(pad->button(i)->isEnabled(), before[i]) << i;
    EXPECT_TRUE(pad->button(0)->isEnabled());
    window->runCommand("2D");
}

// The 3D view left in the walk view comes back in it: the walk-through window shows again, at
// the walk position the view was left at, with the scroll pad standing on it; leaving hides the
// window again. Left in the model view, it comes back without the window.
TEST_F(Presentation3D, TheWalkViewComesBackWithItsWindowAfterThePlan) {
    OpenSite();
    window->move(0, 0);
    QApplication::processEvents();
    // The scroll pad open (start-up leaves "ScrollTool" checked: closed and opened again).
    window->runCommand("ScrollTool");
    window->runCommand("ScrollTool");
    QApplication::processEvents();
    ASSERT_TRUE(shell->tools.tool("ScrollTool").checked());
    auto* pad = window->findChild<dialogs::ScrollPad*>();
    ASSERT_NE(pad, nullptr);
    view3d::View3DWidget* view = Enter3D();
    ASSERT_NE(view, nullptr) << "no OpenGL context on the display";
    window->runCommand("WalkthroughView");
    QApplication::processEvents();
    auto* walk = window->findChild<dialogs::WalkthroughWindow*>();
    ASSERT_NE(walk, nullptr);
    ASSERT_TRUE(walk->isVisible());
    // A walk forward with the pad's "前進": the walk position moves away from viewpoint 0.
    EXPECT_TRUE(pad->isVisible());
    ASSERT_EQ(pad->button(6)->toolTip(), QString::fromUtf8("前進"));
    const float eyeX0 = view->camera().GL_EyeX, eyeY0 = view->camera().GL_EyeY;
    QTest::mousePress(pad->button(6), Qt::LeftButton);
    QTest::qWait(60);
    QTest::mouseRelease(pad->button(6), Qt::LeftButton);
    QApplication::processEvents();
    const float eyeX = view->camera().GL_EyeX, eyeY = view->camera().GL_EyeY;
    const float eyeZ = view->camera().GL_EyeZ;
    ASSERT_GT(std::hypot(eyeX - eyeX0, eyeY - eyeY0), 1);

    window->runCommand("2D");
    QApplication::processEvents();
    EXPECT_FALSE(walk->isVisible());
    const document::ViewPointRec& vp0 = shell->doc.DocPageViews(1).Vp(0);
    EXPECT_FLOAT_EQ(vp0.EyeX, eyeX);
    EXPECT_FLOAT_EQ(vp0.EyeY, eyeY);

    // Back in 3D: the window, the walk position, the walk tools of the pad, the pad on the
    // window.
    ASSERT_EQ(Enter3D(), view);
    EXPECT_TRUE(walk->isVisible());
    EXPECT_EQ(view->camera().GL_WalkMode, 1);
    EXPECT_FLOAT_EQ(view->camera().GL_EyeX, eyeX);
    EXPECT_FLOAT_EQ(view->camera().GL_EyeY, eyeY);
    EXPECT_FLOAT_EQ(view->camera().GL_EyeZ, eyeZ);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_EQ(pad->button(7)->toolTip(), QString::fromUtf8("右を見る"));
    const QRect padFrame = pad->frameGeometry();
    EXPECT_NEAR(padFrame.y() + padFrame.height(), walk->frameGeometry().y(), 1);
    const platform::BandRef band3D = shell->tools.band("Band3D");
    QAction* walkTool = window->toolBars()->actionOf(band3D.tool("WalkthroughView").address());
    ASSERT_NE(walkTool, nullptr);
    EXPECT_TRUE(walkTool->isChecked());

    // Left and entered again in the model view: no walk-through window.
    window->runCommand("ModelView");
    window->runCommand("2D");
    QApplication::processEvents();
    ASSERT_EQ(Enter3D(), view);
    EXPECT_FALSE(walk->isVisible());
    EXPECT_EQ(pad->button(7)->toolTip(), QString::fromUtf8("右回転"));
    window->runCommand("2D");
}

// The pad shows the symbol of the 3D mode (none in the plan view); a held turn button shows its
// direction on it, and the release gives the symbol back.
TEST_F(Presentation3D, ScrollPadShowsTheModeSymbolAndTheTurnDirection) {
    OpenSite();
    window->runCommand("ScrollTool");
    window->runCommand("ScrollTool");
    QApplication::processEvents();
    auto* pad = window->findChild<dialogs::ScrollPad*>();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->isVisible());
    QLabel* walkSymbol = pad->symbol(0);
    QLabel* orbitSymbol = pad->symbol(1);
    EXPECT_FALSE(walkSymbol->isVisible());
    EXPECT_FALSE(orbitSymbol->isVisible());

    view3d::View3DWidget* view = Enter3D();
    ASSERT_NE(view, nullptr) << "no OpenGL context on the display";
    EXPECT_FALSE(walkSymbol->isVisible());
    ASSERT_TRUE(orbitSymbol->isVisible());
    EXPECT_EQ(orbitSymbol->property("picture").toInt(), 5);
    QTest::mousePress(pad->button(8), Qt::LeftButton);
    EXPECT_EQ(orbitSymbol->property("picture").toInt(), 7);
    QTest::mouseRelease(pad->button(8), Qt::LeftButton);
    EXPECT_EQ(orbitSymbol->property("picture").toInt(), 5);

    window->runCommand("WalkthroughView");
    QApplication::processEvents();
    EXPECT_FALSE(orbitSymbol->isVisible());
    ASSERT_TRUE(walkSymbol->isVisible());
    EXPECT_EQ(walkSymbol->property("picture").toInt(), 0);
    QTest::mousePress(pad->button(9), Qt::LeftButton);
    EXPECT_EQ(walkSymbol->property("picture").toInt(), 3);
    QTest::mouseRelease(pad->button(9), Qt::LeftButton);
    EXPECT_EQ(walkSymbol->property("picture").toInt(), 0);
    // A move button leaves the symbol as it is.
    QTest::mousePress(pad->button(0), Qt::LeftButton);
    EXPECT_EQ(walkSymbol->property("picture").toInt(), 0);
    QTest::mouseRelease(pad->button(0), Qt::LeftButton);

    window->runCommand("ModelView");
    window->runCommand("2D");
    QApplication::processEvents();
    EXPECT_FALSE(walkSymbol->isVisible());
    EXPECT_FALSE(orbitSymbol->isVisible());
}

TEST_F(Presentation3D, ScrollPadRepeatsWhileAButtonIsHeld) {
    OpenSite();
    // Start-up leaves "ScrollTool" checked; the tool closes the pad and opens it again.
    window->runCommand("ScrollTool");
    window->runCommand("ScrollTool");
    QApplication::processEvents();
    auto* pad = window->findChild<dialogs::ScrollPad*>();
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_EQ(pad->windowTitle(), QString::fromUtf8("画面スクロール"));
    EXPECT_FALSE(pad->button(7)->isVisible());
    // It opens 300 twips (20 pixels) inside the main window's lower right corner.
    const auto rightOf = [](const QRect& r) { return r.x() + r.width(); };
    const auto bottomOf = [](const QRect& r) { return r.y() + r.height(); };
    EXPECT_NEAR(rightOf(pad->frameGeometry()), rightOf(window->frameGeometry()) - 20, 1);
    EXPECT_NEAR(bottomOf(pad->frameGeometry()), bottomOf(window->frameGeometry()) - 20, 1);

    // Holding "右に画面スクロール" scrolls the plan until the button is released.
    EXPECT_EQ(pad->button(0)->toolTip(), QString::fromUtf8("右に画面スクロール"));
    window->repaint();
    QApplication::processEvents();
    const float x1 = shell->ws.ScaleX1, w1 = shell->ws.ScaleX2 - shell->ws.ScaleX1;
    QTest::mousePress(pad->button(0), Qt::LeftButton);
    QTest::qWait(60);
    QTest::mouseRelease(pad->button(0), Qt::LeftButton);
    const int steps = pad->steps();
    EXPECT_GT(steps, 0);
    // Each step moves the plan window by 30 pixels towards +x, keeping its size.
    EXPECT_NEAR(shell->ws.ScaleX1 - x1, steps * 30.0f * w1 / window->plan()->width(), w1 * 1e-3);
    EXPECT_NEAR(shell->ws.ScaleX2 - shell->ws.ScaleX1, w1, w1 * 1e-3);
    QTest::qWait(30);
    EXPECT_EQ(pad->steps(), steps);  // nothing after the release

    // In the 3D view the pad turns the camera and draws the anti-aliased frame after a release.
    shell->settings.GL_AntiAlias = 4;
    view3d::View3DWidget* view = Enter3D();
    ASSERT_NE(view, nullptr) << "no OpenGL context on the display";
    EXPECT_EQ(pad->windowTitle(), QString::fromUtf8("視点の変更"));
    EXPECT_TRUE(pad->button(7)->isVisible());
    EXPECT_EQ(pad->button(7)->toolTip(), QString::fromUtf8("右回転"));
    const double rotZ = view->camera().GL_RotZ;
    const int aa = view->antiAliasedFrames();
    QTest::mousePress(pad->button(7), Qt::LeftButton);
    QTest::qWait(60);
    QTest::mouseRelease(pad->button(7), Qt::LeftButton);
    EXPECT_GT(view->camera().GL_RotZ, rotZ);
    EXPECT_EQ(view->antiAliasedFrames(), aa + 1);

    // The walk view: the pad's buttons walk and look, and the 3D tool bar shows the walk view
    // checked.
    const platform::BandRef band3D = shell->tools.band("Band3D");
    QAction* walkTool = window->toolBars()->actionOf(band3D.tool("WalkthroughView").address());
    QAction* modelTool = window->toolBars()->actionOf(band3D.tool("ModelView").address());
    ASSERT_NE(walkTool, nullptr);
    ASSERT_NE(modelTool, nullptr);
    // The main window at the bottom of the screen and the pad opened again at its corner: the
    // walk-through window then sits within 1000 twips of the screen's bottom, and the pad, laid
    // out for the walk view, moves up to end 50 twips (about 3 pixels) above it.
    const QRect screen = window->screen()->geometry();
    window->move(window->x(), bottomOf(screen) - window->frameGeometry().height());
    QApplication::processEvents();
    window->runCommand("ScrollTool");
    window->runCommand("ScrollTool");
    QApplication::processEvents();
    EXPECT_NEAR(bottomOf(pad->frameGeometry()), bottomOf(window->frameGeometry()) - 20, 1);
    window->runCommand("WalkthroughView");
    QApplication::processEvents();
    auto* walkWindow = window->findChild<dialogs::WalkthroughWindow*>();
    ASSERT_NE(walkWindow, nullptr);
    // The walk-through window: 160 twips in from the main window's right edge, 400 up from
    // its bottom.
    EXPECT_NEAR(rightOf(walkWindow->frameGeometry()), rightOf(window->frameGeometry()) - 11, 1);
    EXPECT_NEAR(bottomOf(walkWindow->frameGeometry()), bottomOf(window->frameGeometry()) - 27, 1);
    EXPECT_NEAR(bottomOf(pad->frameGeometry()), walkWindow->frameGeometry().y() - 3, 1);
    // Opened in the walk view, the pad stands directly on the walk-through window.
    window->runCommand("ScrollTool");
    window->runCommand("ScrollTool");
    QApplication::processEvents();
    EXPECT_NEAR(bottomOf(pad->frameGeometry()), walkWindow->frameGeometry().y(), 1);
    EXPECT_EQ(pad->button(7)->toolTip(), QString::fromUtf8("右を見る"));
    EXPECT_EQ(pad->button(4)->toolTip(), QString::fromUtf8("初期位置"));
    EXPECT_TRUE(walkTool->isChecked());
    EXPECT_FALSE(modelTool->isChecked());
    window->runCommand("ModelView");
    QApplication::processEvents();
    EXPECT_TRUE(modelTool->isChecked());
    EXPECT_FALSE(walkTool->isChecked());
    window->runCommand("2D");
    QApplication::processEvents();
    EXPECT_FALSE(pad->button(7)->isVisible());
}

}  // namespace
}  // namespace plenova::app
