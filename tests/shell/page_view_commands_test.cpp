// Page commands with their undo steps, the page fit, the slide show on a fake clock and the
// background picture commands.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <tuple>
#include <vector>

#include "document/document_file.h"
#include "plan/undo_steps.h"
#include "shell/background_commands.h"
#include "shell/page_commands.h"
#include "shell/pages.h"
#include "shell/shell.h"
#include "shell/shell_fixture.h"
#include "shell/view_commands.h"

namespace plenova::shell {
namespace {

using document::PageData;
using document::RefPagePrefix;
using document::ZukeiData;
using testing::FakePageView;

std::string Ref(int n) {
    return std::string(RefPagePrefix) + std::to_string(n);
}

ZukeiData Line(float x1, float y1, float x2, float y2) {
    ZukeiData z;
    z.Syu = ZukeiData::SyuLine;
    z.PointNum = 2;
    z.X.redim(1, 2);
    z.Y.redim(1, 2);
    z.X(1) = x1;
    z.Y(1) = y1;
    z.X(2) = x2;
    z.Y(2) = y2;
    z.Kai.redim(1, 2);
    z.Lvl.redim(1, 2);
    return z;
}

void AddFigure(PageData& page, ZukeiData z) {
    page.ZuCount = static_cast<int16_t>(page.ZuCount + 1);
    page.Zu.redimPreserve(page.ZuCount);
    page.Zu(page.ZuCount) = std::move(z);
    page.ObjCount = static_cast<int16_t>(page.ObjCount + 1);
    page.ObjList.redimPreserve(page.ObjCount);
    page.ObjList(page.ObjCount).Kind = plenova::document::ObjectKind::Zukei;
    page.ObjList(page.ObjCount).No = page.ZuCount;
}

class PageViewTest : public ::testing::Test, public testing::ShellFixture {
  public:
    // Pages "A", "B", … 50000 × 35000 mm.
    void MakePages(int count) {
        Form_Load(*shell);
        document::Document& doc = shell->doc;
        doc.resizePages(static_cast<int16_t>(count));
        for (int16_t p = 1; p <= count; ++p)
            doc.DocPages(p) =
                document::MakeNewPage(std::string(1, char('A' + p - 1)), 50000, 35000);
        doc.CurPageNo = 1;
        doc.DocModified = 0;
        shell->ws.PlanSurfaceWidth = 800;
        shell->ws.PlanSurfaceHeight = 600;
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
    // The document's bytes as written.
    std::string Bytes() {
        const std::string path = (root / "bytes.zvq").string();
        EXPECT_TRUE(document::DataFile_ReadWrite("O", path, shell->doc, {}).ok());
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Undo() {
        int16_t page = 0;
        ASSERT_TRUE(plan::Undo_Do(shell->ws, shell->undo, page));
    }
    // Answers of the page-name dialog, in order; nullopt cancels.
    void NameAnswers(std::vector<std::optional<std::string>> answers) {
        pageView.names = std::move(answers);
    }
    const std::vector<PageNameRequest>& nameRequests = pageView.nameRequests;
    // The first visible copy of a tool on a band.
    platform::ToolRef BandTool(const std::string& name) {
        platform::ToolModel& tools = shell->tools;
        for (int b = 0; b < tools.bandCount(); ++b) {
            platform::BandRef band = tools.bandAt(b);
            for (int i = 0; i < band.toolCount(); ++i)
                if (band.toolAt(i).name() == name && band.toolAt(i).visible())
                    return band.toolAt(i);
        }
        ADD_FAILURE() << name << " is on no band";
        return {};
    }
};

// ---------------------------------------------------------------------------------------------
// Page commands

TEST_F(PageViewTest, EveryPageChangeIsOneUndoStepBackToTheSameBytes) {
    struct Case {
        const char* what;
        std::function<void(PageViewTest&)> run;
        const char* names;  // after the command
        int16_t current;
    };
    const Case cases[] = {
        {"add after page 2",
         [](PageViewTest& t) {
             t.NameAnswers({"N"});
             Menu_Page(*t.shell, "PageAdd");
         },
         "ABNCD", 3},
        {"copy to the front",
         [](PageViewTest& t) {
             t.pageView.copyAnswer = PageCopyAnswer{1, true};
             Menu_Page(*t.shell, "PageCopy");
         },
         "B(1)ABCD", 1},
        {"copy past the last page",
         [](PageViewTest& t) {
             t.pageView.copyAnswer = PageCopyAnswer{5, true};
             Menu_Page(*t.shell, "PageCopy");
         },
         "ABCDB(1)", 5},
        {"move past the last page",
         [](PageViewTest& t) {
             t.pageView.copyAnswer = PageCopyAnswer{5, false};
             Menu_Page(*t.shell, "PageCopy");
         },
         "ACDB", 4},
        {"delete", [](PageViewTest& t) { Menu_Page(*t.shell, "PageDelete"); }, "ACD", 2},
        {"rename",
         [](PageViewTest& t) {
             t.NameAnswers({"Q"});
             Menu_Page(*t.shell, "PageName");
         },
         "AQCD", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakePages(4);
        SetBackground(1, "site.jpg", 9);
        SetBackground(4, Ref(1));
        shell->doc.CurPageNo = 2;
        const std::string before = Bytes();
        c.run(*this);
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(shell->doc.CurPageNo, c.current);
        EXPECT_EQ(shell->doc.DocModified, -1);
        Undo();
        EXPECT_EQ(Names(), "ABCD");
        EXPECT_EQ(Bytes(), before);
    }
}

TEST_F(PageViewTest, AnUndoOrRedoOfThePageSetClosesThePageList) {
    MakePages(3);
    shell->doc.CurPageNo = 2;
    Menu_Page(*shell, "PageSelect");
    ASSERT_EQ(pageView.pageLists, 1);
    NameAnswers({"N"});
    Menu_Page(*shell, "PageAdd");
    ASSERT_EQ(Names(), "ABNC");
    shell->dispatcher.ActBar1_ToolClick("Undo");
    EXPECT_EQ(Names(), "ABC");
    EXPECT_EQ(pageView.pageListsClosed, 1);
    shell->dispatcher.ActBar1_ToolClick("Redo");
    EXPECT_EQ(Names(), "ABNC");
    EXPECT_EQ(pageView.pageListsClosed, 2);

    // A step that restores objects of one page leaves the list as it is.
    shell->UndoData_Save("Zukei_2");
    AddFigure(shell->doc.curPage(), Line(0, 0, 1000, 0));
    shell->dispatcher.ActBar1_ToolClick("Undo");
    EXPECT_EQ(shell->doc.curPage().ZuCount, 0);
    EXPECT_EQ(pageView.pageListsClosed, 2);
}

TEST_F(PageViewTest, AddedPageComesAfterTheCurrentOneAndReferencesFollow) {
    MakePages(4);
    SetBackground(3, "three.jpg");
    SetBackground(4, "four.jpg");
    SetBackground(1, Ref(3));
    SetBackground(2, Ref(4));
    shell->doc.CurPageNo = 2;
    NameAnswers({"X"});
    Menu_Page(*shell, "PageAdd");
    ASSERT_EQ(nameRequests.size(), 1u);
    EXPECT_EQ(nameRequests[0].PageName, "3");
    EXPECT_EQ(nameRequests[0].Caption, "新規 : ページ名の設定");
    EXPECT_TRUE(nameRequests[0].ShinkiFlg);
    EXPECT_EQ(Names(), "ABXCD");
    EXPECT_EQ(Bg(1), Ref(4));
    EXPECT_EQ(Bg(2), Ref(5));
    // The new page has an extent and a background slot and stands on the ground level.
    const PageData& added = shell->doc.page(3);
    EXPECT_EQ(added.PicCount, 1);
    EXPECT_EQ(added.Pic(1).ExistFlg, 0);
    EXPECT_TRUE(added.Kai.contains(0));
}

TEST_F(PageViewTest, DeletingAPageRenumbersReferencesAndHandsItsPictureOver) {
    MakePages(5);
    SetBackground(3, "three.jpg", 33);
    SetBackground(4, "four.jpg");
    SetBackground(5, Ref(4));
    SetBackground(1, Ref(3));
    SetBackground(2, Ref(3));
    shell->doc.CurPageNo = 3;
    Menu_Page(*shell, "PageDelete");
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "現在表示されているページ\n「C」\nを削除します。よろしいですか?");
    EXPECT_EQ(Names(), "ABDE");
    EXPECT_EQ(shell->doc.CurPageNo, 3);
    EXPECT_EQ(Bg(4), Ref(3));  // page 5 became 4 and refers to the old page 4, now 3
    EXPECT_EQ(Bg(1), "three.jpg");
    EXPECT_EQ(shell->doc.page(1).Pic(1).GazouData(0), 33);
    EXPECT_EQ(Bg(2), Ref(1));

    // The last page: the one before becomes current; cancelled and single pages: nothing.
    shell->doc.CurPageNo = 4;
    Menu_Page(*shell, "PageDelete");
    EXPECT_EQ(Names(), "ABD");
    EXPECT_EQ(shell->doc.CurPageNo, 3);
    ui.messageAnswers.push_back(platform::MsgAnswer::Cancel);
    Menu_Page(*shell, "PageDelete");
    EXPECT_EQ(Names(), "ABD");
    MakePages(1);
    Menu_Page(*shell, "PageDelete");
    EXPECT_EQ(shell->doc.DocPageCount, 1);
}

// OK in the page-name and the copy/move dialogs records a step and marks the document changed
// even when nothing moves or the name stays; a copy records one more step of its own, so that
// one undo takes the copy back. Cancel records nothing.
TEST_F(PageViewTest, ConfirmedPageDialogsAreStepsEvenWhenNothingChanges) {
    struct Case {
        const char* what;
        std::function<void(PageViewTest&)> run;
        int32_t steps;
        const char* names;
        int16_t current;
    };
    const Case cases[] = {
        {"rename to its own name",
         [](PageViewTest& t) {
             t.NameAnswers({"B"});
             Menu_Page(*t.shell, "PageName");
         },
         1, "ABC", 2},
        {"move onto its own place",
         [](PageViewTest& t) {
             t.pageView.copyAnswer = PageCopyAnswer{2, false};
             Menu_Page(*t.shell, "PageCopy");
         },
         1, "ABC", 2},
        {"move after the next page",
         [](PageViewTest& t) {
             t.pageView.copyAnswer = PageCopyAnswer{3, false};
             Menu_Page(*t.shell, "PageCopy");
         },
         1, "ACB", 3},
        {"copy to the front",
         [](PageViewTest& t) {
             t.pageView.copyAnswer = PageCopyAnswer{1, true};
             Menu_Page(*t.shell, "PageCopy");
         },
         2, "B(1)ABC", 1},
        {"rename cancelled",
         [](PageViewTest& t) {
             t.NameAnswers({std::nullopt});
             Menu_Page(*t.shell, "PageName");
         },
         0, "ABC", 2},
        {"copy cancelled",
         [](PageViewTest& t) {
             t.pageView.copyAnswer = std::nullopt;
             Menu_Page(*t.shell, "PageCopy");
         },
         0, "ABC", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakePages(3);
        shell->undo.Clear(false);
        shell->doc.CurPageNo = 2;
        c.run(*this);
        EXPECT_EQ(shell->undo.counters(false).UndoNo, c.steps);
        EXPECT_EQ(shell->doc.DocModified, c.steps > 0 ? -1 : 0);
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(shell->doc.CurPageNo, c.current);
    }
}

TEST_F(PageViewTest, DuplicatePageNameIsRefusedAndAskedAgain) {
    MakePages(3);
    shell->doc.CurPageNo = 1;
    NameAnswers({" B ", "Z"});
    Menu_Page(*shell, "PageName");
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "他に同じ名称のページがあります。\n別の名称を入力してください。");
    ASSERT_EQ(nameRequests.size(), 2u);
    EXPECT_EQ(nameRequests[0].Caption, "No.1 : ページ名の設定");
    EXPECT_EQ(nameRequests[1].PageName, " B ");
    EXPECT_EQ(Names(), "ZBC");

    // Its own name is no duplicate; an empty name shows the page number in brackets on its
    // tab, on every rebuild of the tabs.
    NameAnswers({""});
    Menu_Page(*shell, "PageName");
    EXPECT_EQ(shell->doc.page(1).PageName, "");
    EXPECT_EQ(Tabset(*shell).captions, (std::vector<std::string>{"(1)", "B", "C"}));
    EXPECT_EQ(Tabset(*shell).captions[0], "(1)");
    // A new page may not take the current page's name either.
    NameAnswers({"B", std::nullopt});
    Menu_Page(*shell, "PageAdd");
    EXPECT_EQ(shell->doc.DocPageCount, 3);
}

TEST_F(PageViewTest, PreviousAndNextStopAtTheEndsAndDuringAnEdit) {
    MakePages(3);
    struct Case {
        int16_t from;
        const char* cmd;
        const char* edit;
        int16_t to;
    };
    const Case cases[] = {
        {1, "PageBefore", "", 1}, {1, "PageNext", "", 2},       {3, "PageNext", "", 3},
        {3, "PageBefore", "", 2}, {2, "PageNext", "Select", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cmd) + " from " + std::to_string(c.from));
        shell->doc.CurPageNo = c.from;
        shell->ws.input.EditMode = c.edit;
        Menu_Page(*shell, c.cmd);
        EXPECT_EQ(shell->doc.CurPageNo, c.to);
    }
    // The page list: not during an edit, nor with a single page.
    const int& lists = pageView.pageLists;
    Menu_Page(*shell, "PageSelect");
    shell->ws.input.EditMode.clear();
    Menu_Page(*shell, "PageSelect");
    EXPECT_EQ(lists, 1);
    MakePages(1);
    Menu_Page(*shell, "PageSelect");
    EXPECT_EQ(lists, 1);
}

// ---------------------------------------------------------------------------------------------
// The page fit

TEST(FitPage, ExtentAroundObjectsAndBackground) {
    struct Case {
        const char* what;
        float ratio;
        std::vector<std::array<float, 4>> lines;
        bool back;
        float ex, ey, ew, eh;  // extent afterwards
        float bx, by, bw, bh;  // background afterwards
        float lx, ly;          // first line's first point afterwards
    };
    const Case cases[] = {
        // Objects 10000 × 5000 in a 40000 × 30000 extent: centred, size kept.
        {"fits", 1, {{{0, 0, 10000, 5000}}}, false, 0, 0, 40000, 30000, 0, 0, 0, 0, 15000, 12500},
        // 60000 wide: 62000 × 46500 (aspect 3:4 kept), centred.
        {"wider", 1, {{{0, 0, 60000, 0}}}, false, 0, 0, 62000, 46500, 0, 0, 0, 0, 1000, 23250},
        // 10000 × 50000: the height grows to 52000, width 69333.3.
        {"higher",
         1,
         {{{0, 0, 0, 50000}}},
         false,
         0,
         0,
         69333.336f,
         52000,
         0,
         0,
         0,
         0,
         34666.668f,
         1000},
        // Ratio 2: extent 80000 × 60000; background 20000 × 10000 at (5000, 5000) becomes
        // 40000 × 20000 keeping its top edge at 15000; the box of line and picture
        // (0..45000 × -5000..15000) is centred.
        {"ratio 2",
         2,
         {{{0, 0, 1000, 0}}},
         true,
         0,
         0,
         80000,
         60000,
         22500,
         20000,
         40000,
         20000,
         17500,
         25000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageData page = document::MakeNewPage("P", 40000, 30000);
        for (const auto& l : c.lines) AddFigure(page, Line(l[0], l[1], l[2], l[3]));
        if (c.back) {
            page.Pic(1).ExistFlg = -1;
            page.Pic(1).X = 5000;
            page.Pic(1).Y = 5000;
            page.Pic(1).W = 20000;
            page.Pic(1).H = 10000;
        }
        FitPage(page, 0, c.ratio, {800, 600}, std::nullopt);
        EXPECT_FLOAT_EQ(page.Pic(0).X, c.ex);
        EXPECT_FLOAT_EQ(page.Pic(0).Y, c.ey);
        EXPECT_FLOAT_EQ(page.Pic(0).W, c.ew);
        EXPECT_FLOAT_EQ(page.Pic(0).H, c.eh);
        if (c.back) {
            EXPECT_FLOAT_EQ(page.Pic(1).X, c.bx);
            EXPECT_FLOAT_EQ(page.Pic(1).Y, c.by);
            EXPECT_FLOAT_EQ(page.Pic(1).W, c.bw);
            EXPECT_FLOAT_EQ(page.Pic(1).H, c.bh);
            EXPECT_EQ(page.GroundTex.TexShow, -1);
            EXPECT_FLOAT_EQ(page.GroundTex.TexX, c.bx);
        } else {
            EXPECT_EQ(page.GroundTex.TexShow, 0);
        }
        EXPECT_FLOAT_EQ(page.Zu(1).X(1), c.lx);
        EXPECT_FLOAT_EQ(page.Zu(1).Y(1), c.ly);
        // The objects keep their size.
        const auto& l = c.lines[0];
        EXPECT_FLOAT_EQ(page.Zu(1).X(2) - page.Zu(1).X(1), l[2] - l[0]);
    }
}

TEST(FitPage, PictureAloneGetsTheSurfaceAspectBoxEnlarged) {
    PageData page = document::MakeNewPage("P", 40000, 30000);
    page.Pic(1).ExistFlg = -1;
    page.Pic(1).W = 10000;
    page.Pic(1).H = 5000;
    // A 400 × 200 picture on an 800 × 600 surface: a = (10000·800/400) / (5000·600/200) = 4/3;
    // the box 10000 × 7500 holds it, times 1.2.
    FitPage(page, 0, 1, {800, 600}, std::pair<double, double>{400, 200});
    EXPECT_FLOAT_EQ(page.Pic(0).W, 12000);
    EXPECT_FLOAT_EQ(page.Pic(0).H, 9000);
    EXPECT_FLOAT_EQ(page.Pic(1).X, 1000);
    EXPECT_FLOAT_EQ(page.Pic(1).Y, 2000);
    // A tall picture: the height decides.
    page.Pic(1).W = 1000;
    page.Pic(1).H = 5000;
    FitPage(page, 0, 1, {800, 600}, std::pair<double, double>{100, 500});
    EXPECT_FLOAT_EQ(page.Pic(0).H, 6000);
    EXPECT_FLOAT_EQ(page.Pic(0).W, 8000);
}

// The page re-fit: the box of objects and background, symmetric about the background's centre,
// widened to the extent's aspect and enlarged by 1.2 at 0, 0; the background centred in it.
TEST(RefitPage, ExtentBackgroundAndObjects) {
    struct Case {
        const char* what;
        float ratio;
        float ew0, eh0;                // extent before
        bool back;                     // background 20000 × 10000 at (5000, 5000) before
        std::array<float, 4> line;     // x1, y1, x2, y2 (all 0: no objects)
        float ew, eh;                  // extent afterwards (at 0, 0)
        float bx, by, bw, bh;          // background afterwards
        float lx, ly;                  // the line's first point afterwards
    };
    const Case cases[] = {
        // Only a line 10000 × 5000: widened to 10000 × 7500 (3:4), times 1.2; its centre goes
        // to the extent's centre (6000, 4500).
        {"objects alone", 1, 40000, 30000, false, {0, 0, 10000, 5000},
         12000, 9000, 0, 0, 0, 0, 1000, 2000},
        // Ratio 2: extent 80000 × 60000, background 40000 × 20000 at (5000, 5000), centre
        // (25000, 15000). The line lies inside the extent: the box 5000..45000 × 5000..25000 is
        // symmetric already, widened to 40000 × 30000 and enlarged to 48000 × 36000; the
        // background goes to (4000, 8000), the line with it by (-1000, 3000).
        {"inside, ratio 2", 2, 40000, 30000, true, {10000, 10000, 12000, 10000},
         48000, 36000, 4000, 8000, 40000, 20000, 9000, 13000},
        // Ratio 2 and a line outside the extent (20000 × 15000 after scaling): the box
        // 5000..45000 × 0..25000 made symmetric about the background's centre (25000, 15000) is
        // 40000 × 30000 → 48000 × 36000. The background goes to (4000, 8000); the line's centre
        // (31000, 0) onto its centre (24000, 18000).
        {"outside, ratio 2", 2, 10000, 7500, true, {30000, 0, 32000, 0},
         48000, 36000, 4000, 8000, 40000, 20000, 23000, 18000},
        // A line outside the extent with ratio 1 keeps its place on the background: the box
        // 5000..52000 × 0..15000 made symmetric about (15000, 10000) is 74000 × 20000 → 74000 ×
        // 55500 → 88800 × 66600; the background goes to (34400, 28300), the line with it by
        // (29400, 23300).
        {"outside, ratio 1", 1, 40000, 30000, true, {50000, 0, 52000, 0},
         88800, 66600, 34400, 28300, 20000, 10000, 79400, 23300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageData page = document::MakeNewPage("P", c.ew0, c.eh0);
        AddFigure(page, Line(c.line[0], c.line[1], c.line[2], c.line[3]));
        if (c.back) {
            page.Pic(1).ExistFlg = -1;
            page.Pic(1).X = 5000;
            page.Pic(1).Y = 5000;
            page.Pic(1).W = 20000;
            page.Pic(1).H = 10000;
        }
        RefitPage(page, 0, c.ratio, std::nullopt);
        EXPECT_FLOAT_EQ(page.Pic(0).X, 0);
        EXPECT_FLOAT_EQ(page.Pic(0).Y, 0);
        EXPECT_NEAR(page.Pic(0).W, c.ew, 0.01);
        EXPECT_NEAR(page.Pic(0).H, c.eh, 0.01);
        EXPECT_NEAR(page.Zu(1).X(1), c.lx, 0.01);
        EXPECT_NEAR(page.Zu(1).Y(1), c.ly, 0.01);
        // The objects keep their size.
        EXPECT_FLOAT_EQ(page.Zu(1).X(2) - page.Zu(1).X(1), c.line[2] - c.line[0]);
        if (c.back) {
            EXPECT_NEAR(page.Pic(1).X, c.bx, 0.01);
            EXPECT_NEAR(page.Pic(1).Y, c.by, 0.01);
            EXPECT_FLOAT_EQ(page.Pic(1).W, c.bw);
            EXPECT_FLOAT_EQ(page.Pic(1).H, c.bh);
            EXPECT_EQ(page.GroundTex.TexShow, -1);
            EXPECT_FLOAT_EQ(page.GroundTex.TexX, page.Pic(1).X);
            EXPECT_FLOAT_EQ(page.GroundTex.TexY, page.Pic(1).Y);
            EXPECT_FLOAT_EQ(page.GroundTex.TexW, page.Pic(1).W);
            EXPECT_FLOAT_EQ(page.GroundTex.TexH, page.Pic(1).H);
        } else {
            EXPECT_EQ(page.GroundTex.TexShow, 0);
        }
    }
}

// Texts take the scale back when the ratio lies outside 0.9 … 1.1: the font size divided by the
// ratio, rounded half up; within it they keep their size.
TEST(RefitPage, TextSizesFollowALargeRatio) {
    for (const auto& [ratio, size, want] :
         std::vector<std::tuple<float, float, float>>{{2, 15, 8}, {0.5f, 7, 14}, {1.05f, 15, 15}}) {
        SCOPED_TRACE(ratio);
        PageData page = document::MakeNewPage("P", 40000, 30000);
        ZukeiData text = Line(1000, 1000, 1000, 1000);
        text.Syu = ZukeiData::SyuText;
        text.PointNum = 1;
        text.FontSize = size;
        AddFigure(page, text);
        ZukeiData line = Line(0, 0, 2000, 2000);
        line.FontSize = 10;
        AddFigure(page, line);
        RefitPage(page, 0, ratio, std::nullopt);
        EXPECT_FLOAT_EQ(page.Zu(1).FontSize, want);
        EXPECT_FLOAT_EQ(page.Zu(2).FontSize, 10) << "only texts change";
    }
}

// A background without objects: the box is the picture at its natural proportions (here
// square: 10000 × 10000), widened to 3:4 and enlarged, the picture centred. A page with neither
// keeps its extent, scaled.
TEST(RefitPage, BackgroundAloneAndAnEmptyPage) {
    PageData page = document::MakeNewPage("P", 40000, 30000);
    page.Pic(1).ExistFlg = -1;
    page.Pic(1).X = 300;
    page.Pic(1).Y = 700;
    page.Pic(1).W = 10000;
    page.Pic(1).H = 5000;
    RefitPage(page, 0, 1, std::pair<double, double>{400, 400});
    EXPECT_NEAR(page.Pic(0).W, 16000, 0.01);
    EXPECT_NEAR(page.Pic(0).H, 12000, 0.01);
    EXPECT_NEAR(page.Pic(1).X, 3000, 0.01);
    EXPECT_NEAR(page.Pic(1).Y, 3500, 0.01);
    EXPECT_EQ(page.GroundTex.TexShow, -1);

    PageData empty = document::MakeNewPage("P", 40000, 30000);
    empty.Pic(0).X = 100;
    RefitPage(empty, 0, 2, std::nullopt);
    EXPECT_FLOAT_EQ(empty.Pic(0).X, 100);
    EXPECT_FLOAT_EQ(empty.Pic(0).W, 80000);
    EXPECT_FLOAT_EQ(empty.Pic(0).H, 60000);
}

// GLFit100Moto on the current page: with the undo flag one undo step (which brings the page
// back), the ground marked for rebuilding, the document changed and the line tool chosen.
TEST_F(PageViewTest, RefitIsOneUndoStepAndChoosesTheLineTool) {
    MakePages(1);
    AddFigure(shell->doc.curPage(), Line(100, 100, 200, 200));
    shell->doc.curPage().GroundTexFlg = -1;
    const std::string before = Bytes();
    GLFit100Moto(*shell, 1, -1);
    EXPECT_EQ(shell->doc.curPage().GroundTexFlg, 0);
    EXPECT_NE(shell->doc.DocModified, 0);
    EXPECT_NEAR(shell->doc.curPage().Pic(0).W, 1.2 * 100 * 50000 / 35000, 0.01);
    EXPECT_EQ(host.log.back(), "command:SetMode_Line");
    Undo();
    EXPECT_EQ(Bytes(), before);
    // Without the flag no snapshot is taken and the ground keeps its mark.
    shell->doc.curPage().GroundTexFlg = -1;
    shell->doc.DocModified = 0;
    GLFit100Moto(*shell, 1, 0);
    EXPECT_EQ(shell->doc.curPage().GroundTexFlg, -1);
    EXPECT_NE(shell->doc.DocModified, 0);
}

TEST_F(PageViewTest, FitCommandIsOneUndoStepAndChoosesTheLineTool) {
    MakePages(1);
    AddFigure(shell->doc.curPage(), Line(100, 100, 200, 200));
    const std::string before = Bytes();
    shell->dispatcher.ActBar1_ToolClick("ResetScaleWaku");
    EXPECT_FLOAT_EQ(shell->doc.curPage().Zu(1).X(1), 100 + 24850);
    EXPECT_EQ(host.log.back(), "command:SetMode_Line");
    Undo();
    EXPECT_EQ(Bytes(), before);
}

TEST_F(PageViewTest, EnteringThe3DViewGivesEachMachineItsOwnMotions) {
    MakePages(1);
    // Two cranes with motions of their own; the first is then deleted, so the remaining
    // crane is first in the list but its motions are still the second entry.
    document::PageData& page = shell->doc.curPage();
    document::MachineData crane;
    crane.Syubetsu = 3;
    crane.MacCtlNo = 2;
    page.Mc.redim(1, 1);
    page.Mc(1) = crane;
    page.McCount = 1;
    document::MacControlData& c = shell->doc.DocPageMacCtl(1);
    c.MacNum = 2;
    c.Mac.redim(1, 2);
    c.Mac(1).SceneNo = 11;  // the deleted crane's
    c.Mac(2).SceneNo = 22;
    c.SceneNum = 1;
    c.Scene.redim(0, 1);
    c.Scene(1).TourokuFlg = -1;
    shell->dispatcher.ActBar1_ToolClick("3D");
    const document::MacControlData& after = shell->doc.DocPageMacCtl(1);
    ASSERT_EQ(after.MacNum, 1);
    EXPECT_EQ(after.Mac(1).SceneNo, 22);
    EXPECT_EQ(shell->doc.curPage().Mc(1).MacCtlNo, 1);
    EXPECT_EQ(after.SceneNum, 1);
}

TEST_F(PageViewTest, ZoomToolTogglesAndAbortsAnInputFirst) {
    MakePages(1);
    const std::vector<int16_t>& cancels = input.cancels;
    platform::ToolRef zoom = shell->tools.tool("Zoom");
    // Twice: on, then off, nothing else.
    EXPECT_TRUE(Menu_ViewPlan(*shell, "Zoom"));
    EXPECT_TRUE(zoom.checked());
    EXPECT_EQ(shell->ws.input.ZoomToolSw, -1);
    EXPECT_TRUE(Menu_ViewPlan(*shell, "Zoom"));
    EXPECT_FALSE(zoom.checked());
    EXPECT_EQ(shell->ws.input.ZoomToolSw, 0);
    EXPECT_TRUE(cancels.empty());
    // A polyline half drawn with the scale tool: aborted, and the line tool taken.
    shell->ws.input.ClickNum = 2;
    shell->ws.input.SetMode = "Scale";
    Menu_ViewPlan(*shell, "Zoom");
    EXPECT_EQ(cancels, std::vector<int16_t>{1});
    EXPECT_EQ(shell->ws.input.ClickNum, 0);
    EXPECT_EQ(host.log.back(), "command:SetMode_Line");
    EXPECT_EQ(shell->ws.input.ZoomToolSw, -1);
    // "Fit" in the plan drops the zoom box; in the 3D view it is the 3D view's.
    EXPECT_TRUE(Menu_ViewPlan(*shell, "Fit"));
    EXPECT_FALSE(zoom.checked());
    EXPECT_EQ(shell->ws.input.ZoomToolSw, 0);
    shell->ws.ViewMode = plan::ViewMode3D;
    EXPECT_FALSE(Menu_ViewPlan(*shell, "Fit"));
    EXPECT_FALSE(Menu_ViewPlan(*shell, "3D"));
}

// ---------------------------------------------------------------------------------------------
// The slide show

TEST_F(PageViewTest, SlideShowRunsFromTheCurrentPageToTheLastOnTheClock) {
    struct Case {
        int16_t start;
        std::vector<int16_t> shown;
    };
    const Case cases[] = {{3, {3, 4, 5}}, {5, {1, 2, 3, 4, 5}}, {1, {1, 2, 3, 4, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        MakePages(5);
        pageView.timer.clear();
        shell->doc.CurPageNo = c.start;
        std::vector<int16_t> shown;
        SlideShow_Do(*shell, 2.0f);
        ASSERT_EQ(pageView.timer.size(), 1u);
        EXPECT_GT(pageView.timer.back(), 0);
        EXPECT_EQ(shell->ws.SlideShowSw, -1);
        EXPECT_FALSE(BandTool("Save").enabled());
        EXPECT_TRUE(BandTool("SlideShow_Stop").enabled());
        shown.push_back(shell->doc.CurPageNo);
        // Ticks every half second; a page stays for two seconds.
        for (int i = 0; i < 40 && shell->pageView.slide.running; ++i) {
            clock.advance(std::chrono::milliseconds(500));
            const int16_t before = shell->doc.CurPageNo;
            SlideShow_Tick(*shell);
            if (shell->doc.CurPageNo != before) {
                shown.push_back(shell->doc.CurPageNo);
                EXPECT_EQ(clock.now().count() % 2000, 0);
            }
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_FALSE(shell->pageView.slide.running);
        EXPECT_EQ(pageView.timer.back(), 0);
        EXPECT_EQ(shell->ws.SlideShowSw, 0);
        EXPECT_TRUE(BandTool("Save").enabled());
        EXPECT_FALSE(BandTool("SlideShow_Stop").enabled());
    }
}

// The structural import is off for the whole run without its lists folder: the end of a slide
// show, which turns every other tool on again, leaves it off; with the folder it is on again.
TEST_F(PageViewTest, TheEndOfASlideShowKeepsTheStructuralImportOffWithoutItsLists) {
    for (const bool lists : {true, false}) {
        SCOPED_TRACE(lists);
        std::error_code ec;
        fs::remove_all(paths->structuralListsDir(), ec);
        if (lists) fs::create_directories(paths->structuralListsDir());
        MakePages(3);
        EXPECT_EQ(shell->tools.band("PopupImport").tool("Import_RQJ").enabled(), lists);
        SlideShow_Do(*shell, 0.0f);
        shell->dispatcher.state.SlideStopFlg = -1;
        SlideShow_Tick(*shell);
        ASSERT_EQ(shell->ws.SlideShowSw, 0);
        EXPECT_TRUE(BandTool("Save").enabled());
        EXPECT_EQ(shell->tools.band("PopupImport").tool("Import_RQJ").enabled(), lists);
    }
}

TEST_F(PageViewTest, SlideShowStopsAtTheStopToolAndNotWithOnePage) {
    MakePages(4);
    SlideShow_Do(*shell, 1.0f);
    ASSERT_TRUE(shell->pageView.slide.running);
    // While the show runs only the stop tool's command takes a click.
    shell->dispatcher.ActBar1_ToolClick("PageNext");
    EXPECT_EQ(shell->doc.CurPageNo, 1);
    shell->dispatcher.ActBar1_ToolClick("SlideShow_Stop");
    EXPECT_FALSE(SlideShow_Tick(*shell));
    EXPECT_EQ(shell->doc.CurPageNo, 1);
    EXPECT_EQ(shell->ws.SlideShowSw, 0);
    EXPECT_EQ(shell->dispatcher.state.SlideStopFlg, 0);

    MakePages(1);
    SlideShow_Do(*shell, 1.0f);
    EXPECT_FALSE(shell->pageView.slide.running);
    EXPECT_EQ(shell->ws.SlideShowSw, 0);
}

// ---------------------------------------------------------------------------------------------
// Background pictures

TEST(PlaceBackgroundPicture, TakesTheExtentHeightOrWidthAndIsCentred) {
    struct Case {
        double pw, ph;
        float x, y, w, h;
    };
    const Case cases[] = {
        {4000, 1000, 0, 11250, 50000, 12500},  // wider than the page: the page's width
        {1000, 1000, 7500, 0, 35000, 35000},   // the page's height
    };
    for (const Case& c : cases) {
        PageData page = document::MakeNewPage("P", 50000, 35000);
        PlaceBackgroundPicture(page, {"/tmp/a.png", {1, 2, 3}, c.pw, c.ph});
        const auto& b = page.Pic(1);
        EXPECT_EQ(b.ExistFlg, -1);
        EXPECT_EQ(b.GazouName, "/tmp/a.png");
        EXPECT_EQ(b.GazouData.size(), 3u);
        EXPECT_FLOAT_EQ(b.X, c.x);
        EXPECT_FLOAT_EQ(b.Y, c.y);
        EXPECT_FLOAT_EQ(b.W, c.w);
        EXPECT_FLOAT_EQ(b.H, c.h);
    }
}

TEST_F(PageViewTest, ImportedPictureIsFittedHandedOverAndUndone) {
    MakePages(5);
    SetBackground(2, "old.jpg", 21);
    SetBackground(3, Ref(2));
    SetBackground(5, Ref(2));
    shell->doc.CurPageNo = 2;
    AddFigure(shell->doc.curPage(), Line(0, 0, 1000, 0));
    const std::string before = Bytes();
    pageView.opened = PictureFile{"/data/site.png", {5, 6}, 4000, 1000};
    Menu_Haikei(*shell, "InportGazouFile");
    const PageData& page = shell->doc.page(2);
    EXPECT_EQ(page.Pic(1).GazouName, "/data/site.png");
    // Placed 50000 × 12500, then fitted with the line: the extent keeps its size and the
    // picture and line are centred together.
    EXPECT_FLOAT_EQ(page.Pic(1).W, 50000);
    EXPECT_FLOAT_EQ(page.Pic(1).H, 12500);
    EXPECT_FLOAT_EQ(page.Pic(1).X, 0);
    EXPECT_EQ(page.GroundTex.TexShow, -1);
    EXPECT_EQ(shell->doc.ShowBackImage, -1);
    EXPECT_TRUE(shell->tools.tool("ShowHaikeiSw").checked());
    EXPECT_EQ(host.log.back(), "command:SetMode_Scale");
    // Page 3 now holds the old picture, page 5 refers to page 3.
    EXPECT_EQ(Bg(3), "old.jpg");
    EXPECT_EQ(shell->doc.page(3).Pic(1).GazouData(0), 21);
    EXPECT_EQ(Bg(5), Ref(3));
    Undo();
    EXPECT_EQ(Bytes(), before);
}

// In the elevation mode nothing but the page's pictures changes on an import (no fit, no other
// page), and that is the undo step each import records; on the plan the fit moves the objects
// and the step holds every page.
TEST_F(PageViewTest, ImportsRecordThePicturesStepWhereNoObjectMoves) {
    struct Case {
        const char* cmd;
        std::function<void(FakePageView&)> setup;
    };
    const Case cases[] = {
        {"InportGazouFile",
         [](FakePageView& s) { s.opened = PictureFile{"/data/site.png", {5, 6}, 400, 100}; }},
        {"InportGazouClip",
         [](FakePageView& s) {
             s.clipboard = ClipboardPicture::Ok;
             s.clipboardContent = PictureFile{"", {9, 9, 9}, 100, 100};
         }},
        {"InportGazouPage",
         [](FakePageView& s) {
             s.picturePage = 2;
             s.size = std::pair{640.0, 480.0};
         }},
    };
    for (const bool elevation : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.cmd) + (elevation ? " elevation" : " plan"));
            MakePages(2);
            SetBackground(1, "one.jpg", 1);
            SetBackground(2, "two.jpg", 2);
            AddFigure(shell->doc.page(1), Line(0, 0, 1000, 0));
            shell->ws.RitsumenMode = elevation ? -1 : 0;
            if (elevation) {
                const std::filesystem::path folder = root / "elevation-undo";
                std::filesystem::create_directories(folder);
                shell->undo.setRitsumenFolder(folder);
            }
            pageView = FakePageView{};
            c.setup(pageView);
            const int32_t before = shell->undo.counters(elevation).UndoNo;
            Menu_Haikei(*shell, c.cmd);
            const document::UndoCounters& history = shell->undo.counters(elevation);
            ASSERT_EQ(history.UndoNo, before + 1);
            const document::UndoFlags& step = history.UndoParts.back();
            EXPECT_EQ(step.Part[document::UndoPictures], elevation ? 1 : 0);
            EXPECT_EQ(step.Part[document::UndoAllPages], elevation ? 0 : 1);
            EXPECT_NE(Bg(1), "one.jpg");
            Undo();
            EXPECT_EQ(Bg(1), "one.jpg");
            EXPECT_EQ(shell->doc.page(1).Pic(1).GazouData(0), 1);
            shell->ws.RitsumenMode = 0;
        }
    }
}

TEST_F(PageViewTest, FailedImportsSayWhyAndChangeNothing) {
    MakePages(3);
    SetBackground(1, "keep.jpg");
    SetBackground(2, Ref(1));
    const std::string before = Bytes();
    struct Case {
        const char* cmd;
        std::function<void(FakePageView&)> setup;
        const char* message;  // nullptr: none
    };
    const Case cases[] = {
        {"InportGazouFile",
         [](FakePageView& s) {
             s.openedReadable = false;
             s.opened = PictureFile{"/x.png", {}, 0, 0};
         },
         "画像データの読み込みはできませんでした。"},
        {"InportGazouFile", [](FakePageView& s) { s.opened = std::nullopt; }, nullptr},
        {"InportGazouClip", [](FakePageView& s) { s.clipboard = ClipboardPicture::None; },
         "クリップボードの画像データはありませんでした。"},
        {"InportGazouClip", [](FakePageView& s) { s.clipboard = ClipboardPicture::Unreadable; },
         "クリップボードの画像データの読み込みはできませんでした。"},
        {"InportGazouClip", [](FakePageView& s) { s.clipboard = ClipboardPicture::NotConverted; },
         "ファイル変換できませんでした。"},
        // Page 2 refers to page 1, the current one.
        {"InportGazouPage", [](FakePageView& s) { s.picturePage = 2; },
         "コピー元の画像は現在の画像と同じです。"},
        {"InportGazouPage", [](FakePageView& s) { s.picturePage = 3; },
         "コピーする画像がありませんでした。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd + std::string(" ") + (c.message ? c.message : "cancel"));
        ui.log.clear();
        pageView = FakePageView{};
        c.setup(pageView);
        shell->doc.CurPageNo = 1;
        Menu_Haikei(*shell, c.cmd);
        if (c.message) {
            ASSERT_EQ(ui.messages().size(), 1u);
            EXPECT_EQ(ui.messages()[0], c.message);
        } else {
            EXPECT_TRUE(ui.messages().empty());
        }
        EXPECT_EQ(Bytes(), before);
    }
}

TEST_F(PageViewTest, PictureOfAnotherPageIsShownByReference) {
    MakePages(6);
    SetBackground(4, "four.jpg");
    SetBackground(2, Ref(4));
    shell->doc.page(2).Pic(1).X = 123;
    shell->doc.page(2).Pic(0).W = 61000;
    shell->doc.CurPageNo = 6;
    pageView.picturePage = 2;
    pageView.size = std::pair{640.0, 480.0};  // the source page's bytes decode
    Menu_Haikei(*shell, "InportGazouPage");
    const PageData& page = shell->doc.page(6);
    EXPECT_EQ(Bg(6), Ref(4));
    EXPECT_EQ(page.Pic(1).ExistFlg, -1);
    EXPECT_EQ(host.log.back(), "command:SetMode_Scale");
    EXPECT_EQ(shell->doc.DocModified, -1);
}

TEST_F(PageViewTest, DeletingTheBackgroundAsksFirst) {
    MakePages(2);
    SetBackground(1, "one.jpg");
    ui.messageAnswers.push_back(platform::MsgAnswer::Cancel);
    Menu_Haikei(*shell, "GazouDelete");
    EXPECT_EQ(ui.messages().back(), "ページ1の背景を削除します。よろしいですか?");
    EXPECT_EQ(shell->doc.page(1).Pic(1).ExistFlg, -1);
    Menu_Haikei(*shell, "GazouDelete");
    EXPECT_EQ(shell->doc.page(1).Pic(1).ExistFlg, 0);
    Undo();
    EXPECT_EQ(shell->doc.page(1).Pic(1).ExistFlg, -1);
}

TEST_F(PageViewTest, ClipboardPictureIsPlacedWithoutAName) {
    MakePages(1);
    pageView.clipboard = ClipboardPicture::Ok;
    pageView.clipboardContent = PictureFile{"ignored", {9, 9, 9}, 1000, 1000};
    Menu_Haikei(*shell, "InportGazouClip");
    const auto& back = shell->doc.curPage().Pic(1);
    EXPECT_EQ(back.ExistFlg, -1);
    EXPECT_EQ(back.GazouName, "");
    EXPECT_EQ(back.GazouData.size(), 3u);
    EXPECT_FLOAT_EQ(back.W, back.H);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(host.log.back(), "command:SetMode_Scale");
}

TEST_F(PageViewTest, ScreenColourIsStoredWithTheDocument) {
    MakePages(1);
    shell->doc.PlanBackColor = 0x010203;
    ui.colorAnswers.push_back(std::nullopt);
    Menu_Haikei(*shell, "GamenColor");
    // The colour dialog "画面色" starts at the screen colour.
    ASSERT_FALSE(ui.log.empty());
    EXPECT_EQ(ui.log.back().kind, "color");
    EXPECT_EQ(ui.log.back().title, "画面色");
    EXPECT_EQ(ui.log.back().text, std::to_string(0x010203));
    EXPECT_EQ(shell->doc.PlanBackColor, 0x010203);
    EXPECT_EQ(shell->doc.DocModified, 0);
    ui.colorAnswers.push_back(0x405060);
    Menu_Haikei(*shell, "GamenColor");
    EXPECT_EQ(shell->doc.PlanBackColor, 0x405060);
    EXPECT_EQ(shell->doc.DocModified, -1);
    EXPECT_EQ(shell->doc.curPage().GroundTexFlg, 0);
}

}  // namespace
}  // namespace plenova::shell
