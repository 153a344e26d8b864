#include "shell/pages.h"

#include <gtest/gtest.h>

#include "plan/undo_steps.h"
#include "shell/shell.h"
#include "shell/shell_fixture.h"

namespace plenova::shell {
namespace {

namespace fs = std::filesystem;
using document::RefPagePrefix;

class PagesTest : public ::testing::Test, public testing::ShellFixture {
  protected:
    // Pages "A", "B", "C", … with a background on the pages listed in `own`.
    void MakePages(int count) {
        Form_Load(*shell);
        document::Document& doc = shell->doc;
        doc.resizePages(static_cast<int16_t>(count));
        for (int16_t p = 1; p <= count; ++p)
            doc.DocPages(p) = document::MakeNewPage(std::string(1, char('A' + p - 1)), 100, 100);
        doc.CurPageNo = 1;
        doc.DocModified = 0;
    }
    std::string Names() const {
        std::string s;
        for (int16_t p = 1; p <= shell->doc.DocPageCount; ++p) s += shell->doc.page(p).PageName;
        return s;
    }
    void SetBackground(int16_t p, const std::string& name, uint8_t byte = 7) {
        auto& pic = shell->doc.page(p).Pic(1);
        pic.ExistFlg = -1;
        pic.GazouName = name;
        pic.GazouData.redim(0, 0);
        pic.GazouData(0) = byte;
    }
    std::string Bg(int16_t p) const { return shell->doc.page(p).Pic(1).GazouName; }
    // A drag of the current tab released over tab position `to`.
    void Drag(int16_t from, int16_t to, bool ctrl) {
        shell->doc.CurPageNo = from;
        TabStripMouse mouse;
        ASSERT_EQ(TabStrip_MouseDown(*shell, mouse, 1, from, 100.0), TabPress::StartDrag);
        mouse.dragState = 2;  // moved with the button held
        TabStrip_MouseUp(*shell, mouse, ctrl, to);
    }
};

TEST_F(PagesTest, DraggingATabMovesThePageBeforeTheTabUnderTheCursor) {
    struct Case {
        int16_t from, to;
        const char* order;
        int16_t current;
    };
    const Case cases[] = {
        {2, 3, "ABCD", 2},  // lands where it is
        {2, 4, "ACBD", 3},  // between the old tabs 3 and 4
        {2, 5, "ACDB", 4},  // past the last tab: last
        {3, 1, "CABD", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to));
        MakePages(4);
        Drag(c.from, c.to, false);
        EXPECT_EQ(Names(), c.order);
        EXPECT_EQ(shell->doc.CurPageNo, c.current);
        EXPECT_EQ(shell->doc.DocModified, std::string(c.order) == "ABCD" ? 0 : -1);
    }
}

TEST_F(PagesTest, CtrlDraggingATabCopiesThePage) {
    struct Case {
        int16_t from, to;
        const char* order;
    };
    const Case cases[] = {
        {2, 1, "B(1)ABC"},  // the copy first
        {2, 4, "ABCB(1)"},  // past the last tab: the copy last
        {2, 3, "AB(1)BC"},  // the copy at 2, the source at 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        MakePages(3);
        shell->doc.page(2).PageName = "B";
        Drag(c.from, c.to, true);
        EXPECT_EQ(Names(), c.order);
        EXPECT_EQ(shell->doc.DocPageCount, 4);
        EXPECT_EQ(shell->doc.DocPageViews.ubound(), 4);
        EXPECT_EQ(shell->doc.DocPageGroupeOff.ubound(), 4);
    }
}

TEST_F(PagesTest, CopyRefersToTheSourceBackgroundAndReferencesFollowMoves) {
    MakePages(3);
    SetBackground(2, "photo.jpg");
    int16_t from = 2, to = 4;
    Page_IdoCopy(*shell, true, from, to);  // copy of B last
    EXPECT_EQ(Bg(4), std::string(RefPagePrefix) + "2");
    EXPECT_TRUE(shell->doc.page(4).Pic(1).GazouData.empty());
    // Moving the source renumbers the reference.
    from = 2, to = 1;
    Page_IdoCopy(*shell, false, from, to);
    EXPECT_EQ(Names(), "BACB(1)");
    EXPECT_EQ(Bg(4), std::string(RefPagePrefix) + "1");
    // A copy of a page whose background is a reference keeps that reference.
    from = 4, to = 5;
    Page_IdoCopy(*shell, true, from, to);
    EXPECT_EQ(Bg(5), std::string(RefPagePrefix) + "1");
    // A reference naming no page is left alone when pages move.
    SetBackground(3, std::string(RefPagePrefix) + "77");
    PageIdo(shell->doc, 3, 1);
    EXPECT_EQ(Bg(1), std::string(RefPagePrefix) + "77");
}

TEST_F(PagesTest, PageMoveIsUndone) {
    MakePages(3);
    int16_t from = 1, to = 3;
    Page_IdoCopy(*shell, false, from, to);
    EXPECT_EQ(Names(), "BCA");
    ASSERT_TRUE(shell->undo.canUndo(false));
    int16_t page = 0;
    ASSERT_TRUE(plan::Undo_Do(shell->ws, shell->undo, page));
    EXPECT_EQ(Names(), "ABC");
}

TEST_F(PagesTest, DeletedBackgroundPassesToTheFirstReferringPage) {
    MakePages(4);
    SetBackground(2, "photo.jpg", 42);
    SetBackground(3, std::string(RefPagePrefix) + "2");
    SetBackground(4, std::string(RefPagePrefix) + "2");
    DelHaikeiSyori(shell->doc, 2);
    EXPECT_EQ(shell->doc.page(2).Pic(1).ExistFlg, 0);
    EXPECT_EQ(Bg(2), "");
    EXPECT_TRUE(shell->doc.page(2).Pic(1).GazouData.empty());
    EXPECT_EQ(Bg(3), "photo.jpg");
    ASSERT_EQ(shell->doc.page(3).Pic(1).GazouData.size(), 1u);
    EXPECT_EQ(shell->doc.page(3).Pic(1).GazouData(0), 42);
    EXPECT_EQ(Bg(4), std::string(RefPagePrefix) + "3");
    DelHaikeiSyori(shell->doc, 99);  // no such page: nothing
}

TEST_F(PagesTest, ScrollButtonsAndTabSwitching) {
    MakePages(4);
    const struct {
        int index;
        int16_t b, target;
    } cases[] = {{0, 3, 1}, {1, 3, 2}, {2, 3, 4}, {3, 3, 4}, {0, 1, 0},
                 {1, 1, 0}, {2, 4, 0}, {3, 4, 0}, {7, 2, 0}};
    for (const auto& c : cases) EXPECT_EQ(TabScrollTarget(c.index, c.b, 4), c.target);

    shell->ws.SelectObjects.add({plenova::document::ObjectKind::Zukei, 1, ""});
    TabScrooll_Click(*shell, 3);
    EXPECT_EQ(shell->doc.CurPageNo, 4);
    EXPECT_TRUE(shell->ws.SelectObjects.empty());
    TabScrooll_Click(*shell, 1);
    EXPECT_EQ(shell->doc.CurPageNo, 3);
    Page_Henkou(*shell, 0);
    Page_Henkou(*shell, 9);
    EXPECT_EQ(shell->doc.CurPageNo, 3);

    const TabStripState tabs = Tabset(*shell);
    EXPECT_EQ(tabs.captions, (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(tabs.current, 3);
    EXPECT_EQ(tabs.scroll, (std::array<bool, 4>{true, true, true, true}));
    shell->doc.CurPageNo = 4;
    EXPECT_EQ(Tabset(*shell).scroll, (std::array<bool, 4>{true, true, false, false}));

    // With one page every scroll button is off and a click does nothing.
    MakePages(1);
    EXPECT_EQ(Tabset(*shell).scroll, (std::array<bool, 4>{false, false, false, false}));
    TabScrooll_Click(*shell, 2);
    EXPECT_EQ(shell->doc.CurPageNo, 1);
}

// The page menu shows the tools' states of the program as the right click leaves it, before the
// repaint: the elevation mode was left since the tools were last refreshed, and the page name
// entry offers the page's name again.
TEST_F(PagesTest, ThePageMenuShowsTheStatesOfTheModeItOpensIn) {
    MakePages(2);
    TabStripMouse mouse;
    shell->ws.RitsumenMode = -1;
    shell->refreshShellTools();
    ASSERT_EQ(shell->tools.band("PopupPage").tool("PageName").caption(),
              "立面図名称・レベルの変更(&N)...");
    shell->ws.RitsumenMode = 0;
    EXPECT_EQ(TabStrip_MouseDown(*shell, mouse, 2, 1, 10.0), TabPress::PopupPage);
    EXPECT_EQ(shell->tools.band("PopupPage").tool("PageName").caption(), "ページ名の変更(&N)...");
}

TEST_F(PagesTest, SecondClickOnTheCurrentTabWithinTheTimeOpensThePageName) {
    MakePages(3);
    TabStripMouse mouse;
    EXPECT_EQ(TabStrip_MouseDown(*shell, mouse, 1, 1, 10.0), TabPress::StartDrag);
    EXPECT_EQ(TabStrip_MouseDown(*shell, mouse, 1, 1, 10.5), TabPress::PageName);
    EXPECT_EQ(host.count("command:PageName"), 1);
    // Too late, or on another tab: no page name.
    EXPECT_EQ(TabStrip_MouseDown(*shell, mouse, 1, 1, 20.0), TabPress::StartDrag);
    EXPECT_EQ(TabStrip_MouseDown(*shell, mouse, 1, 1, 20.9), TabPress::StartDrag);
    EXPECT_EQ(TabStrip_MouseDown(*shell, mouse, 1, 2, 21.0), TabPress::StartDrag);
    EXPECT_EQ(shell->doc.CurPageNo, 2);
    EXPECT_EQ(host.count("command:PageName"), 1);
    // The right button pops the page menu; its page tools are hidden in the elevation mode.
    EXPECT_EQ(TabStrip_MouseDown(*shell, mouse, 2, 2, 30.0), TabPress::PopupPage);
    EXPECT_TRUE(shell->tools.band("PopupPage").tool("PageAdd").visible());
    shell->ws.RitsumenMode = -1;
    EXPECT_EQ(TabStrip_MouseDown(*shell, mouse, 2, 2, 40.0), TabPress::PopupPage);
    EXPECT_FALSE(shell->tools.band("PopupPage").tool("PageAdd").visible());
    EXPECT_EQ(DragMarkerCaption(true, -1), "▼");
    EXPECT_EQ(DragMarkerCaption(true, 0), "▼(コピー)");
    EXPECT_EQ(DragMarkerCaption(false, 0), "▼");
    shell->ws.RitsumenMode = 0;
    // A release without a move changes nothing.
    mouse.dragState = 1;
    TabStrip_MouseUp(*shell, mouse, false, 4);
    EXPECT_EQ(Names(), "ABC");
}

TEST_F(PagesTest, TabUnderTheCursor) {
    const std::vector<std::pair<float, float>> tabs = {{10, 50}, {60, 40}, {100, 30}};
    const struct {
        float x;
        int16_t pos;
        float left, right;
    } cases[] = {{0, 1, 10, 60},   {10, 1, 10, 60},    {59, 1, 10, 60},
                 {61, 2, 60, 100}, {129, 3, 100, 130}, {200, 4, 130, 130}};
    for (const auto& c : cases) {
        const TabHit hit = GetTabIchi(c.x, tabs);
        EXPECT_EQ(hit.position, c.pos) << c.x;
        EXPECT_FLOAT_EQ(hit.left, c.left) << c.x;
        EXPECT_FLOAT_EQ(hit.right, c.right) << c.x;
    }
}

TEST_F(PagesTest, ElevationSheetsAreRenumberedAndReorderedByTheirTabs) {
    MakePages(4);
    // Sheet positions 2, 0, 1, 1: equal positions put the higher page first.
    const int16_t positions[] = {2, 0, 1, 1};
    for (int16_t p = 1; p <= 4; ++p) {
        auto& page = shell->doc.page(p);
        page.RtCount = 1;
        page.Rt.redim(1, 1);
        page.Rt(1).PageNo = positions[p - 1];
    }
    shell->ws.RitsumenMode = -1;
    const TabStripState tabs = Tabset(*shell);
    auto pos = [&](int16_t p) { return shell->doc.page(p).Rt(1).PageNo; };
    EXPECT_EQ(pos(4), 1);
    EXPECT_EQ(pos(3), 2);
    EXPECT_EQ(pos(1), 3);
    EXPECT_EQ(pos(2), 4);
    EXPECT_EQ(tabs.captions, (std::vector<std::string>{"D", "C", "A", "B"}));
    EXPECT_EQ(tabs.current, 3);  // page 1 sits at tab 3

    // Dragging in the elevation mode reorders only the tab positions, also with Ctrl.
    TabStripMouse mouse;
    TabStrip_MouseDown(*shell, mouse, 1, 3, 5.0);
    mouse.dragState = 2;
    TabStrip_MouseUp(*shell, mouse, true, 1);
    EXPECT_EQ(shell->doc.DocPageCount, 4);
    EXPECT_EQ(Names(), "ABCD");
    EXPECT_EQ(pos(1), 1);
    EXPECT_EQ(pos(4), 2);
    EXPECT_EQ(pos(3), 3);
    EXPECT_EQ(pos(2), 4);
    EXPECT_EQ(shell->doc.DocModified, -1);
}

}  // namespace
}  // namespace plenova::shell
