// The plan input's ports in the real main window: the custom pen width of the object pop-up is
// the one the tool applies, a scaffold's line colour shows on the line colour tool, and the
// keys while the page list is shown.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "app/main_window.h"
#include "app/main_window_fixture.h"
#include "app/plan_input_binding.h"
#include "app/plan_surface.h"
#include "dialogs/frm_page.h"
#include "document/document.h"
#include "plan/selection.h"
#include "program_harness.h"
#include "shell/command_dispatch.h"
#include "shell/shell.h"
#include "shell/tool_icons.h"

namespace plenova::app {
namespace {

using namespace plenova::shell;
using document::ZukeiData;

class PlanInputBindingTest : public testing::MainWindowFixture<> {
  protected:
    void SetUp() override {
        openWindow();
        window->plan()->resize(640, 480);
        DispatchCommand(*shell, "SetMode_Mark");
        refit();
    }
    void refit() {
        shell->ws.ZoomRefresh = -1;
        shell->ws.RefreshFlg = -1;
        window->plan()->grab();
    }
    plan::input::PlanInput& input() { return window->planInput()->input(); }
    QPointF at(double x, double y) {
        const auto p = input().toDevice(x, y);
        return {p.x, p.y};
    }
    void mouse(QEvent::Type type, QPointF p, Qt::MouseButton b, Qt::MouseButtons held) {
        QWidget* plan = window->plan();
        QMouseEvent e(type, p, plan->mapToGlobal(p), b, held, Qt::NoModifier);
        QApplication::sendEvent(plan, &e);
    }
    void click(double x, double y, Qt::MouseButton b = Qt::LeftButton) {
        // A pop-up menu opened by the press is closed as soon as it shows.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, &closer, [&closer] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                menu->close();
                closer.stop();
            }
        });
        closer.start(20);
        mouse(QEvent::MouseButtonPress, at(x, y), b, b);
        mouse(QEvent::MouseButtonRelease, at(x, y), b, Qt::NoButton);
    }
    void moveTo(double x, double y) {
        mouse(QEvent::MouseMove, at(x, y), Qt::NoButton, Qt::NoButton);
    }
    void key(int qtKey) {
        QKeyEvent e(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QApplication::sendEvent(window->plan(), &e);
    }
    document::PageData& page() { return shell->doc.curPage(); }
};

TEST_F(PlanInputBindingTest, EveryInputToolOfTheProgramIsPluggedIn) {
    EXPECT_EQ(plan::input::MissingInputParts(input()), std::vector<std::string>{});
}

TEST_F(PlanInputBindingTest, EnteringADrawingToolShowsItsPenWidthOnTheWidthTool) {
    plan::input::InpSetteiData& d = shell->ws.input.InpSettei;
    d.PenWidth = 100;
    d.LineWidth = 1200;
    platform::ToolRef icon = shell->tools.band("bandColor").tool("PenWidth");
    struct Case {
        const char* tool;
        float width;
    };
    for (const Case c : {Case{"SetMode_Line", 1200}, Case{"SetMode_Pen", 100},
                         Case{"SetMode_Lines", 1200}, Case{"SetMode_Box", 100}}) {
        DispatchCommand(*shell, c.tool);
        EXPECT_FLOAT_EQ(shell->ws.input.Cur.CurPenWidth, c.width) << c.tool;
        EXPECT_TRUE(icon.picture() == PenDotIcon(d.LineCr, PenDotRadius(c.width))) << c.tool;
    }
}

// A text is hit inside the frame it is laid out in on the plan, also when the file stored no
// size for it.
TEST_F(PlanInputBindingTest, AClickInsideATextWithoutStoredSizeSelectsIt) {
    ZukeiData text;
    text.Syu = ZukeiData::SyuText;
    text.PointNum = 2;
    for (auto [x, y] : {std::pair{10000.0f, 20000.0f}, {30000.0f, 20000.0f}}) {
        text.X.append(x);
        text.Y.append(y);
    }
    text.Kai.redim(1, 1);
    text.Lvl.redim(1, 1);
    text.Name = "ABC";
    text.FontName = "ＭＳ ゴシック";
    text.FontSize = 10;
    text.ShowFlg = -1;
    const int16_t pos = testing::AddFigure(page(), text);
    refit();
    // Below the top edge, inside the first line's height of about a third of its width.
    click(20000, 18000);
    ASSERT_EQ(shell->ws.SelectObjects.size(), 1u);
    EXPECT_EQ(shell->ws.SelectObjects[0].ObjNo, pos);
    EXPECT_EQ(page().Zu(page().ObjList(pos).No).TextH, 0) << "the hit test writes nothing";
}

TEST_F(PlanInputBindingTest, TheCustomPenWidthOfTheObjectPopUpIsTheWidthItApplies) {
    ZukeiData box = testing::BoxFigure(10000, 10000, 20000, 20000, 0xFF0000);
    box.LineWidth = 250;
    const int16_t pos = testing::AddFigure(page(), box);
    const int16_t no = page().ObjList(pos).No;
    refit();
    click(15000, 15000, Qt::RightButton);
    ASSERT_EQ(shell->ws.SelectObjects.size(), 1u);
    // The width table offers 250 mm, checked, in the band the pop-up opens.
    platform::ToolRef shown = shell->tools.band("bandPenWidthTable").tool("PenWidth99");
    EXPECT_TRUE(shown.checked());
    EXPECT_NE(shown.caption().find("250"), std::string::npos) << shown.caption();
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(shell->tools.band("bandPenWidthTable")
                         .tool("PenWidth" + std::to_string(i))
                         .checked())
            << i;
    // Choosing it gives the box the width shown.
    page().Zu(no).LineWidth = 800;
    DispatchCommand(*shell, "PenWidth99");
    EXPECT_FLOAT_EQ(page().Zu(no).LineWidth, 250);
    EXPECT_FLOAT_EQ(shell->ws.input.InpSettei.LineWidth, 250);
}

// The eyedropper takes the colour for the drop-down it was chosen from: the fill colour tool's
// drop-down opened, the box's fill becomes the fill colour, on every use.
TEST_F(PlanInputBindingTest, TheEyedropperSetsTheColourOfTheDropDownOpenedLast) {
    ZukeiData box = testing::BoxFigure(10000, 10000, 20000, 20000, 0x0000FF);
    box.PaintCr = 0x00C000;
    testing::AddFigure(page(), box);
    refit();
    plan::input::InpSetteiData& d = shell->ws.input.InpSettei;
    const int32_t line = d.LineCr;
    for (int use = 1; use <= 2; ++use) {
        d.PaintCr = 0x123456;
        shell->tools.userDropDownOpened(shell->tools.band("bandColor").tool("FillColor").address());
        DispatchCommand(*shell, "SetMode_Spoit");
        click(15000, 15000);
        EXPECT_EQ(d.PaintCr, 0x00C000) << use;
        EXPECT_EQ(shell->ws.input.Cur.CurPCr, 0x00C000) << use;
        EXPECT_EQ(d.LineCr, line) << use;
        EXPECT_TRUE(shell->tools.tool("FillColor").picture() ==
                    ColorToolIcon(ColorToolSymbol::Fill, 0x00C000))
            << use;
        // The input goes back to the tool chosen before.
        EXPECT_EQ(shell->ws.input.SetMode, "Mark") << use;
    }
}

// The eyedropper colours the selection kept over its click: with the fill colour's drop-down
// opened last, both selected boxes take the picked box's fill, in one undo step; with the line
// colour's, their lines; picked on empty ground, nothing changes.
TEST_F(PlanInputBindingTest, TheEyedropperColoursTheSelectionInOneUndoStep) {
    ZukeiData source = testing::BoxFigure(30000, 10000, 40000, 20000, 0x0000FF);
    source.PaintCr = 0x00C000;
    const int16_t a = testing::AddFigure(page(), testing::BoxFigure(0, 0, 5000, 5000, 0x111111));
    const int16_t b =
        testing::AddFigure(page(), testing::BoxFigure(6000, 0, 9000, 5000, 0x222222));
    testing::AddFigure(page(), source);
    refit();
    const int16_t na = page().ObjList(a).No, nb = page().ObjList(b).No;
    auto selectBoth = [&] {
        plan::SelectClear(shell->ws);
        for (int16_t pos : {a, b}) {
            int16_t p = pos, data = 0;
            plan::ObjSelectSet(shell->ws, document::ObjectKind::Zukei, p, "", data);
        }
    };
    struct Case {
        const char* dropDown;
        int32_t ZukeiData::*colour;
        int32_t expected;
    };
    for (const Case c : {Case{"FillColor", &ZukeiData::PaintCr, 0x00C000},
                         Case{"ForeColor", &ZukeiData::LineCr, 0x0000FF}}) {
        page().Zu(na).PaintCr = page().Zu(nb).PaintCr = 0x123456;
        page().Zu(na).LineCr = page().Zu(nb).LineCr = 0x123456;
        selectBoth();
        shell->tools.userDropDownOpened(shell->tools.band("bandColor").tool(c.dropDown).address());
        DispatchCommand(*shell, "SetMode_Spoit");
        // The fill of the picked box, away from its outline.
        click(c.colour == &ZukeiData::PaintCr ? 35000 : 30000, 15000);
        EXPECT_EQ(page().Zu(na).*c.colour, c.expected) << c.dropDown;
        EXPECT_EQ(page().Zu(nb).*c.colour, c.expected) << c.dropDown;
        // The selection is the one kept over the click.
        EXPECT_EQ(shell->ws.SelectObjects.size(), 2u) << c.dropDown;
        // One undo step gives both their colour back.
        DispatchCommand(*shell, "Undo");
        EXPECT_EQ(page().Zu(na).*c.colour, 0x123456) << c.dropDown;
        EXPECT_EQ(page().Zu(nb).*c.colour, 0x123456) << c.dropDown;
    }
    // On empty ground: no colour for the selection.
    selectBoth();
    shell->tools.userDropDownOpened(shell->tools.band("bandColor").tool("FillColor").address());
    DispatchCommand(*shell, "SetMode_Spoit");
    click(20000, 30000);
    EXPECT_EQ(page().Zu(na).PaintCr, 0x123456);
    EXPECT_EQ(shell->ws.input.SetMode, "Mark");
}

TEST_F(PlanInputBindingTest, AScaffoldsLineColourShowsOnTheLineColourTool) {
    // The fill colour's drop-down was the last one opened.
    shell->toolBar.CurColorTool = "FillColor";
    shell->tools.tool("ShowAshibaRitsumen").setChecked(true);
    constexpr int32_t kGreen = 0x00A000;
    // The scaffold editor, confirmed with the colour chosen in it.
    struct GreenEditor : ScaffoldEditorArea {
        bool editScaffold(document::AshibaData& a, bool) override {
            a.LineCr = kGreen;
            return true;
        }
    } editor;
    window->planInput()->registerScaffoldEditor(&editor);
    DispatchCommand(*shell, "SetMode_Ashiba");
    click(5000, 10000);
    moveTo(12000, 10000);
    moveTo(20000, 10000);
    click(20000, 10000);
    ASSERT_EQ(page().AsCount, 1);
    EXPECT_EQ(shell->ws.input.InpSettei.LineCr, kGreen);
    EXPECT_TRUE(shell->tools.tool("ForeColor").picture() ==
                ColorToolIcon(ColorToolSymbol::Line, kGreen));
}

TEST_F(PlanInputBindingTest, WhileThePageListIsShownArrowsLeaveTheSelectionAndEscClosesIt) {
    shell->doc.resizePages(2);
    shell->doc.DocPages(2) = document::MakeNewPage("P2", 50000, 30000);
    shell->doc.DocPageCount = 2;
    const int16_t pos =
        testing::AddFigure(page(), testing::BoxFigure(10000, 10000, 20000, 20000, 0xFF0000));
    const int16_t no = page().ObjList(pos).No;
    refit();
    DispatchCommand(*shell, "PageSelect");
    QApplication::processEvents();
    const auto lists = window->findChildren<dialogs::FrmPage*>();
    ASSERT_EQ(lists.size(), 1);
    const QPointer<dialogs::FrmPage> list = lists[0];
    ASSERT_TRUE(list->isVisible());
    // The box selected on the plan, whose keys then go to the plan.
    click(15000, 15000);
    ASSERT_EQ(shell->ws.SelectObjects.size(), 1u);
    const float x = page().Zu(no).X(1);
    key(Qt::Key_Right);
    key(Qt::Key_Up);
    EXPECT_FLOAT_EQ(page().Zu(no).X(1), x);
    EXPECT_TRUE(list && list->isVisible());
    key(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(!list || !list->isVisible());
    EXPECT_TRUE(shell->ws.SelectObjects.empty());
    // With the list gone the arrows nudge the selection again.
    click(15000, 15000);
    key(Qt::Key_Right);
    EXPECT_GT(page().Zu(no).X(1), x);
}

// The page list names the pages ("  1", "  2 : P2") with the current one chosen; Enter on
// another entry makes that page current, and the list closes.
TEST_F(PlanInputBindingTest, ThePageListSwitchesToThePageChosenWithEnter) {
    shell->doc.resizePages(2);
    shell->doc.DocPages(2) = document::MakeNewPage("P2", 50000, 30000);
    shell->doc.DocPageCount = 2;
    shell->doc.page(1).PageName = "";
    DispatchCommand(*shell, "PageSelect");
    QApplication::processEvents();
    const auto lists = window->findChildren<dialogs::FrmPage*>();
    ASSERT_EQ(lists.size(), 1);
    const QPointer<dialogs::FrmPage> list = lists[0];
    auto* entries = list->findChild<QListWidget*>();
    ASSERT_NE(entries, nullptr);
    ASSERT_EQ(entries->count(), 2);
    EXPECT_EQ(entries->item(0)->text().toStdString(), "  1");
    EXPECT_EQ(entries->item(1)->text().toStdString(), "  2 : P2");
    EXPECT_EQ(entries->currentRow(), 0);
    entries->setCurrentRow(1);
    QTest::keyClick(entries, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(shell->doc.CurPageNo, 2);
    EXPECT_TRUE(!list || !list->isVisible());
}

// The page list shows the pages of the document it was opened on: a new document, one dropped
// on the window or one opened from the recent files closes it.
TEST_F(PlanInputBindingTest, ThePageListClosesWhenAnotherDocumentTakesOver) {
    const std::string saved = WriteDocument("other.ZVQ", 1);
    struct Case {
        const char* how;
        std::function<void()> replace;
    };
    const Case cases[] = {
        {"New", [&] { DispatchCommand(*shell, "New"); }},
        {"dropped on the plan", [&] { shell::DropFiles(*shell, {saved}, true); }},
        {"dropped on the window", [&] { shell::DropFiles(*shell, {saved}, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        shell->doc.resizePages(2);
        shell->doc.DocPages(2) = document::MakeNewPage("P2", 50000, 30000);
        shell->doc.DocPageCount = 2;
        shell->doc.DocModified = 0;
        DispatchCommand(*shell, "PageSelect");
        QApplication::processEvents();
        const auto lists = window->findChildren<dialogs::FrmPage*>();
        ASSERT_EQ(lists.size(), 1);
        const QPointer<dialogs::FrmPage> list = lists[0];
        ASSERT_TRUE(list->isVisible());
        c.replace();
        QApplication::processEvents();
        EXPECT_EQ(shell->doc.DocPageCount, 1);
        EXPECT_TRUE(!list || !list->isVisible());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// What the scaffold band shows is what the next scaffold is drawn with: its template does not
// keep the frame width, pitch and lift count of the scaffold drawn before.
TEST_F(PlanInputBindingTest, TheScaffoldBandsChoicesAreTheNextScaffoldsWidthPitchAndLifts) {
    struct KeepAsProposed : ScaffoldEditorArea {
        bool editScaffold(document::AshibaData&, bool) override { return true; }
    } editor;
    window->planInput()->registerScaffoldEditor(&editor);
    auto choose = [&](const std::string& tool, const std::string& text) {
        for (auto at : shell->tools.copiesOf(shell->tools.tool(tool).masterIndex())) {
            const int i = platform::ToolRef(&shell->tools, at).findListText(text);
            if (i >= 0) return shell->tools.userSelectListIndex(at, i);
        }
        ADD_FAILURE() << "no entry " << text << " in " << tool;
    };
    auto draw = [&](double y) {
        click(5000, y);
        moveTo(12000, y);
        moveTo(20000, y);
        click(20000, y);
    };
    DispatchCommand(*shell, "SetMode_Ashiba");
    draw(10000);
    refit();  // the repaint shows the scaffold band
    ASSERT_TRUE(shell->tools.band("bandAshiba").visible());
    ASSERT_EQ(page().AsCount, 1);
    EXPECT_FLOAT_EQ(page().As(1).TateHaba, 600);
    EXPECT_FLOAT_EQ(page().As(1).TatePitch, 1800);
    EXPECT_EQ(page().As(1).Dansu, 10);
    choose("TatewakuWidth", "  900");
    choose("TatewakuPitch", " 1200");
    choose("TatewakuDansu", " 20段");
    draw(20000);
    ASSERT_EQ(page().AsCount, 2);
    EXPECT_FLOAT_EQ(page().As(2).TateHaba, 900);
    EXPECT_FLOAT_EQ(page().As(2).TatePitch, 1200);
    EXPECT_EQ(page().As(2).Dansu, 20);
}

}  // namespace
}  // namespace plenova::app
