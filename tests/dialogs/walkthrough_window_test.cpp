// The walk-through window and the viewpoint list editor on their own (offscreen): the enabled
// state of the tools around a move, the questions they ask and the list they write back.

#include "dialogs/walkthrough_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include "dialogs/placement.h"
#include "dialogs/viewpoint_list_dialog.h"
#include "support/fake_clock.h"
#include "support/fake_ui.h"
#include "support/qt/modal_answer.h"

namespace plenova::dialogs {
namespace {

using std::chrono::milliseconds;

document::PageViewData ThreeViewpoints() {
    document::PageViewData v;
    v.VpCount = 3;
    v.Vp.redim(0, 3);
    for (int i = 1; i <= 3; ++i) {
        v.Vp(i).VpName = "v" + std::to_string(i);
        v.Vp(i).EyeX = 1000.0f * i;
        v.Vp(i).EyeY = -5000;
        v.Vp(i).TgtX = 1000.0f * i;
    }
    v.VpNo = 1;
    return v;
}

struct Rig {
    testing::FakeUi ui;
    testing::FakeClock clock;
    document::PageViewData views = ThreeViewpoints();
    view3d::core::CameraState cam;
    bool viewChanged = false;
    int frames = 0, changes = 0;
    bool mainLocked = false;
    std::unique_ptr<WalkthroughWindow> window;

    // The program's side as the window asks for it.
    struct Ports final : WalkthroughPorts {
        Rig& r;
        explicit Ports(Rig& rig) : r(rig) {}
        document::PageViewData* views() override { return &r.views; }
        view3d::core::CameraState* camera() override { return &r.cam; }
        bool* viewChanged() override { return &r.viewChanged; }
        void render() override { ++r.frames; }
        void markChanged() override { ++r.changes; }
        void lockMain(bool on) override { r.mainLocked = on; }
        void renderAA() override {}
        void walkMoveOn(bool) override {}
        void modelView() override {}
        void keyDown(int, int) override {}
        void focusPlan() override {}
        void actBarMain() override {}
    } ports{*this};

    Rig() { window = std::make_unique<WalkthroughWindow>(ui, clock, ports); }
    // The window goes before its ports: it still calls them while it closes.
    ~Rig() { window.reset(); }
    bool enabled(const char* tool) { return window->tool(tool)->isEnabled(); }
};

TEST(WalkthroughWindow, CaptionsAndToolStates) {
    Rig rig;
    EXPECT_EQ(rig.window->windowTitle(), QString::fromUtf8("ウォークスルー"));
    EXPECT_EQ(rig.window->tool("Speed")->text(), QString::fromUtf8("低速"));
    EXPECT_EQ(rig.window->tool("EdltList")->text(), QString::fromUtf8("視点リスト編集(&E)"));
    EXPECT_EQ(rig.window->viewpointCombo()->count(), 3);
    // The viewpoint combo carries its caption, whose mnemonic leads to the combo.
    const auto* caption = rig.window->findChild<QLabel*>("VpListCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QString::fromUtf8("視点(&V)"));
    EXPECT_EQ(caption->buddy(), rig.window->viewpointCombo());
    // The pop-up band holds the adding tools and the list editor, the toolbar's own actions.
    const auto* popup = rig.window->findChild<QMenu*>("PopupBand1");
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->actions().size(), 3);
    EXPECT_EQ(popup->actions()[0], rig.window->tool("After"));
    EXPECT_EQ(popup->actions()[1], rig.window->tool("Before"));
    EXPECT_EQ(popup->actions()[2], rig.window->tool("EdltList"));
    EXPECT_EQ(rig.window->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_FALSE(rig.enabled("Up"));
    EXPECT_TRUE(rig.enabled("Fward_All"));
    EXPECT_FALSE(rig.enabled("Update"));
    EXPECT_FALSE(rig.enabled("Stop"));
    rig.window->runTool("Speed");
    rig.window->runTool("Speed");
    EXPECT_EQ(rig.window->tool("Speed")->text(), QString::fromUtf8("高速"));
}

// Every tool of the three bands shows inside the window, none behind a band's overflow button;
// the window keeps its width of 10365 twips.
TEST(WalkthroughWindow, EveryToolShowsInTheWindow) {
    Rig rig;
    rig.window->show();
    QApplication::processEvents();
    EXPECT_EQ(rig.window->width(), 691);
    const QRect inside = rig.window->rect();
    for (const char* name : {"Update", "After", "Before", "Delete", "EdltList", "Backward_All",
                             "Backward", "Up", "Stop", "Down", "Fward", "Fward_All", "Speed",
                             "ModelView"}) {
        QWidget* button = nullptr;
        for (QToolBar* band : rig.window->findChildren<QToolBar*>())
            if (QWidget* w = band->widgetForAction(rig.window->tool(name))) button = w;
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->isVisible()) << name;
        const QRect at(button->mapTo(rig.window.get(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(inside.contains(at)) << name;
    }
    const char* bands[][2] = {
        {"band", "ウォークスルー視点"}, {"band1", "シミュレーション"}, {"Band2", "モード"}};
    for (const auto& [name, caption] : bands) {
        const auto* band = rig.window->findChild<QToolBar*>(name);
        ASSERT_NE(band, nullptr) << name;
        EXPECT_EQ(band->windowTitle(), QString::fromUtf8(caption)) << name;
    }
}

TEST(WalkthroughWindow, AMoveLocksAndGivesBackEachToolsState) {
    Rig rig;
    // "Update" is disabled before the move (the camera was not dragged) and stays so after it.
    ASSERT_FALSE(rig.enabled("Update"));
    rig.window->runTool("Fward");
    EXPECT_TRUE(rig.window->moving());
    EXPECT_TRUE(rig.mainLocked);
    EXPECT_TRUE(rig.enabled("Stop"));
    EXPECT_FALSE(rig.enabled("Delete"));
    EXPECT_FALSE(rig.window->viewpointCombo()->isEnabled());
    rig.clock.advance(milliseconds(100));
    EXPECT_FALSE(rig.window->moving());
    EXPECT_FALSE(rig.mainLocked);
    EXPECT_EQ(rig.views.VpNo, 2);
    EXPECT_EQ(rig.frames, 10);
    EXPECT_FALSE(rig.enabled("Update"));
    EXPECT_FALSE(rig.enabled("Stop"));
    EXPECT_TRUE(rig.enabled("Up"));
    EXPECT_EQ(rig.window->viewpointCombo()->currentText(), "v2");
}

// The name of a new viewpoint is asked for at the window's left edge, 2100 twips above its top.
TEST(WalkthroughWindow, TheNameOfANewViewpointIsAskedForAboveTheWindow) {
    Rig rig;
    rig.window->move(300, 600);
    rig.window->show();
    ASSERT_DOUBLE_EQ(TwipsPerPixel(*rig.window), 15.0);  // 96 dots per inch: 2100 twips = 140 px
    const QRect frame = rig.window->frameGeometry();
    for (const char* tool : {"After", "Before"}) {
        rig.ui.textAnswers.push_back(std::nullopt);
        rig.window->runTool(tool);
        ASSERT_FALSE(rig.ui.inputPlaces.empty());
        ASSERT_TRUE(rig.ui.inputPlaces.back().has_value()) << tool;
        EXPECT_EQ(rig.ui.inputPlaces.back()->x, frame.left()) << tool;
        EXPECT_EQ(rig.ui.inputPlaces.back()->y, frame.top() - 140) << tool;
        EXPECT_EQ(rig.ui.log.back().title, "視点の追加");
    }
}

TEST(WalkthroughWindow, AddDeleteAndRename) {
    Rig rig;
    // Cancelled and empty names add nothing.
    rig.ui.textAnswers.push_back(std::nullopt);
    rig.ui.textAnswers.push_back(std::string());
    rig.window->runTool("After");
    rig.window->runTool("Before");
    EXPECT_EQ(rig.views.VpCount, 3);
    EXPECT_EQ(rig.ui.log.back().text, "追加する視点の名称を入力してください。");
    rig.ui.textAnswers.push_back("新");
    rig.cam.GL_EyeX = 77;
    rig.window->runTool("Before");
    EXPECT_EQ(rig.views.VpCount, 4);
    EXPECT_EQ(rig.views.VpNo, 1);
    EXPECT_EQ(rig.views.Vp(1).EyeX, 77);
    EXPECT_EQ(rig.changes, 1);

    // Without a current viewpoint "Delete" asks nothing and removes nothing.
    rig.views.VpNo = 0;
    const std::size_t shown = rig.ui.log.size();
    rig.window->runTool("Delete");
    EXPECT_EQ(rig.ui.log.size(), shown);
    EXPECT_EQ(rig.views.VpCount, 4);
    // Cancel keeps it; OK removes it.
    rig.views.VpNo = 4;
    rig.ui.messageAnswers.push_back(platform::MsgAnswer::Cancel);
    rig.window->runTool("Delete");
    EXPECT_EQ(rig.views.VpCount, 4);
    // The question names the viewpoint and shows only its two buttons, no icon.
    EXPECT_EQ(rig.ui.log.back().text, "「v3」を削除します。よろしいですか?");
    ASSERT_FALSE(rig.ui.messageIcons.empty());
    EXPECT_EQ(rig.ui.messageIcons.back(), platform::MsgIcon::None);
    rig.ui.messageAnswers.push_back(platform::MsgAnswer::Ok);
    rig.window->runTool("Delete");
    EXPECT_EQ(rig.views.VpCount, 3);
    EXPECT_EQ(rig.views.VpNo, 3);

    // An empty name restores the old one; a new name renames the current viewpoint.
    rig.window->refill();
    rig.window->renameFinished("");
    EXPECT_EQ(rig.window->viewpointCombo()->currentText(), "v2");
    rig.window->renameFinished(QString::fromUtf8("奥"));
    EXPECT_EQ(rig.views.Vp(3).VpName, "奥");
}

// After a deletion the combo selects the viewpoint that is now current, and after the list
// editor its first entry: selecting an entry chooses it, so the number, the combo and the camera
// agree.
TEST(WalkthroughWindow, TheEntrySelectedAfterDeleteOrTheListEditorIsChosen) {
    {
        Rig rig;
        rig.window->chooseViewpoint(1);
        rig.cam.GL_EyeX = 12345;  // walked off viewpoint 2
        rig.ui.messageAnswers.push_back(platform::MsgAnswer::Ok);
        rig.window->runTool("Delete");
        ASSERT_EQ(rig.views.VpCount, 2);
        EXPECT_EQ(rig.views.VpNo, 2);
        EXPECT_EQ(rig.window->viewpointCombo()->currentText(), "v3");
        EXPECT_EQ(rig.cam.GL_EyeX, 3000);
    }
    {
        Rig rig;
        rig.window->chooseViewpoint(2);
        ASSERT_EQ(rig.views.VpNo, 3);
        bool answered = false;
        {
            plenova::testing::ModalAnswer<ViewpointListDialog> answer{
                [&answered](ViewpointListDialog& editor) {
                    answered = true;
                    editor.grid()->setCurrentCell(2, 1);
                    editor.runTool("Up");  // v1, v3, v2
                    editor.runTool("OK");
                }};
            rig.window->runTool("EdltList");
        }
        ASSERT_TRUE(answered);
        EXPECT_EQ(rig.views.Vp(3).VpName, "v2");
        EXPECT_EQ(rig.views.VpNo, 1);
        EXPECT_EQ(rig.window->viewpointCombo()->currentText(), "v1");
        EXPECT_EQ(rig.cam.GL_EyeX, 1000);
    }
}

// Every tool of the list editor, OK and Cancel included, shows inside the dialog at its fixed
// size (4005 × 5325 twips), none behind the band's overflow button.
TEST(ViewpointListDialog, EveryToolShowsInTheDialog) {
    document::PageViewData v = ThreeViewpoints();
    ViewpointListDialog dlg(v);
    dlg.show();
    QApplication::processEvents();
    EXPECT_EQ(dlg.size(), QSize(267, 355));
    for (const char* name : {"Add", "Delete", "Up", "Down", "OK", "Cancel"}) {
        QAction* tool = dlg.findChild<QAction*>(name);
        ASSERT_NE(tool, nullptr) << name;
        QWidget* button = nullptr;
        for (QToolBar* band : dlg.findChildren<QToolBar*>())
            if (QWidget* w = band->widgetForAction(tool)) button = w;
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->isVisible()) << name;
        const QRect at(button->mapTo(&dlg, QPoint(0, 0)), button->size());
        EXPECT_TRUE(dlg.rect().contains(at)) << name;
    }
}

// The grid opens with its cursor on the first row's name: "Add" at once inserts the new row
// below the first one.
TEST(ViewpointListDialog, OpensOnTheFirstRowsName) {
    document::PageViewData v = ThreeViewpoints();
    ViewpointListDialog dlg(v);
    EXPECT_EQ(dlg.grid()->currentRow(), 0);
    EXPECT_EQ(dlg.grid()->currentColumn(), 1);
    dlg.runTool("Add");
    EXPECT_EQ(dlg.grid()->item(1, 1)->text(), QString::fromUtf8("視点(4)"));
    EXPECT_EQ(dlg.grid()->item(0, 1)->text(), "v1");
}

// The tools of the bar take no keyboard, and the grid is disabled while it is filled again: after
// each tool the keys go on in the grid, at the row the tool left current (a row added below the
// current one, a row moved, the row after a deleted one).
TEST(ViewpointListDialog, ToolsLeaveTheKeysInTheGridAtTheirRow) {
    struct Case {
        const char* tool;
        int from, row;
    } cases[] = {{"Add", 1, 2}, {"Up", 2, 1}, {"Down", 0, 1}, {"Delete", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        document::PageViewData v = ThreeViewpoints();
        ViewpointListDialog dlg(v);
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        dlg.grid()->setCurrentCell(c.from, 1);
        dlg.grid()->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), dlg.grid());
        dlg.runTool(c.tool);
        EXPECT_EQ(QApplication::focusWidget(), dlg.grid());
        EXPECT_EQ(dlg.grid()->currentRow(), c.row);
    }
}

TEST(ViewpointListDialog, GridEditsAreWrittenBackOnOk) {
    document::PageViewData v = ThreeViewpoints();
    ViewpointListDialog dlg(v);
    QTableWidget* grid = dlg.grid();
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QString::fromUtf8("視点名称"));
    EXPECT_EQ(grid->item(2, 1)->text(), "v3");
    grid->item(0, 1)->setText(QString::fromUtf8("入口"));  // edited in place
    grid->setCurrentCell(2, 1);
    dlg.runTool("Delete");
    EXPECT_EQ(grid->rowCount(), 2);
    dlg.runTool("Add");
    EXPECT_EQ(grid->item(2, 1)->text(), QString::fromUtf8("視点(3)"));
    EXPECT_EQ(grid->item(2, 0)->text(), "3");
    dlg.runTool("OK");
    EXPECT_EQ(dlg.DlgOkSw, -1);
    ASSERT_EQ(v.VpCount, 3);
    EXPECT_EQ(v.Vp(1).VpName, "入口");
    EXPECT_EQ(v.Vp(2).VpName, "v2");
    EXPECT_EQ(v.Vp(3).VpName, "視点(3)");

    // Cancel after a change writes nothing.
    const document::PageViewData before = v;
    ViewpointListDialog again(v);
    again.runTool("Up");
    again.runTool("Cancel");
    EXPECT_EQ(again.DlgOkSw, 0);
    EXPECT_EQ(v, before);
}

// The edit menu's paste puts the clipboard's columns into the grid from the current cell: at
// the name column the first pasted column becomes the name and the rest is dropped; a single
// value fills a selected block of names.
TEST(ViewpointListDialog, PasteFromTheMenuFillsTheGridFromTheCurrentCell) {
    struct Case {
        const char* what;
        int top, bottom;  // the selected rows of the name column; the current cell is `top`
        const char* text;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"two columns at one cell", 1, 1, "北\t2\r\n南\t3\r\n", {"v1", "北", "南"}},
        {"one value over a block", 0, 2, "同", {"同", "同", "同"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        document::PageViewData v = ThreeViewpoints();
        ViewpointListDialog dlg(v);
        QTableWidget* grid = dlg.grid();
        grid->setCurrentCell(c.top, 1);
        grid->setRangeSelected(QTableWidgetSelectionRange(c.top, 1, c.bottom, 1), true);
        QApplication::clipboard()->setText(QString::fromUtf8(c.text));
        QAction* paste = nullptr;
        for (QAction* a : dlg.findChildren<QAction*>())
            if (a->text() == QString::fromUtf8("貼り付け(&P)")) paste = a;
        ASSERT_NE(paste, nullptr);
        paste->trigger();
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(grid->item(r, 1)->text().toStdString(), c.names[r]) << "row " << r;
        dlg.runTool("OK");
        EXPECT_EQ(dlg.DlgOkSw, -1);
        EXPECT_EQ(v.Vp(1).VpName, c.names[0]);
        EXPECT_EQ(v.Vp(3).VpName, c.names[2]);
    }
}

}  // namespace
}  // namespace plenova::dialogs
