// The member builder's driver: grid lines and their names, levels, limits and skipped members.

#include <gtest/gtest.h>

#include "import/members/member_builder_support.h"

namespace plenova::import::members {
namespace {

using test::AddMember;
using test::Build;

Mem_Tori& AddGrid(MemTables& t, const char* xy, const char* name, uint8_t labelPos, float x1,
                  float y1, float x2, float y2) {
    Mem_Tori& g = TableAppend(t.MemGridLines);
    g.XY = xy;
    g.ToriName = name;
    g.LabelPos = labelPos;
    g.X = {x1, x2};
    g.Y = {y1, y2};
    return g;
}

TEST(MemberBuilder, GridLineObjectsByLabelPosition) {
    struct Case {
        uint8_t labelPos;
        int objects;
        std::vector<uint8_t> labelShapes;  // Keijo3D of the names, in order
    } cases[] = {
        {0, 1, {}}, {1, 2, {2}}, {2, 2, {1}}, {3, 3, {2, 1}}, {7, 1, {}},
    };
    for (const auto& c : cases) {
        Build b;
        AddGrid(b.t, "X", "1", c.labelPos, 100, 0, 100, 1000);
        b.run();
        const auto& page = b.page();
        ASSERT_EQ(page.ObjCount, c.objects) << int(c.labelPos);
        ASSERT_EQ(page.ZuCount, c.objects);
        const auto& line = page.Zu(1);
        EXPECT_EQ(line.Name, "X1");
        EXPECT_EQ(line.Syu, document::ZukeiData::SyuLine);
        EXPECT_EQ(line.X(1), 1000);
        EXPECT_EQ(line.Y(2), 10000);
        EXPECT_EQ(line.LineCr, 0x808080);
        EXPECT_EQ(line.LineWidth, 10);
        EXPECT_GT(line.OutNum, 0);  // the line's outline
        for (std::size_t i = 0; i < c.labelShapes.size(); ++i) {
            const auto& label = page.Zu(2 + int(i));
            EXPECT_EQ(label.Syu, document::ZukeiData::SyuText);
            EXPECT_EQ(label.Name, "1");
            EXPECT_EQ(label.Keijo3D, c.labelShapes[i]);
            EXPECT_EQ(page.ObjList(2 + int(i)).Kind, plenova::document::ObjectKind::Zukei);
            EXPECT_EQ(page.ObjList(2 + int(i)).No, 2 + int(i));
        }
    }
}

TEST(MemberBuilder, GridNamePositions) {
    // A vertical axis ("X") of zero length: names centred on the point, the start name below
    // it and the end name 1.5 text heights above it.
    {
        Build b;
        AddGrid(b.t, "X", "A", 3, 50, 70, 50, 70);
        b.run();
        const auto& start = b.page().Zu(2);
        const auto& end = b.page().Zu(3);
        const float w = start.TextW, h = start.TextH;
        ASSERT_GT(w, 0);
        ASSERT_GT(h, 0);
        EXPECT_FLOAT_EQ(start.X(1), 500 - w / 2);
        EXPECT_FLOAT_EQ(start.Y(1), 700 - h / 2);
        EXPECT_FLOAT_EQ(start.X(2), start.X(1) + w);
        EXPECT_FLOAT_EQ(start.Y(2), start.Y(1));
        EXPECT_FLOAT_EQ(end.X(1), 500 - w / 2);
        EXPECT_FLOAT_EQ(end.Y(1), 700 + 1.5f * h);
        EXPECT_EQ(start.FontName, "MS Gothic");
        EXPECT_EQ(start.Text3D, 1);
    }
    // A horizontal axis ("Y") from (0, 100) to (1000, 100) cm: names left and right of it.
    {
        Build b;
        AddGrid(b.t, "Y", "B", 3, 0, 100, 1000, 100);
        b.run();
        const auto& start = b.page().Zu(2);
        const auto& end = b.page().Zu(3);
        const float w = start.TextW, h = start.TextH;
        EXPECT_FLOAT_EQ(start.X(1), -1.5f * w);
        EXPECT_FLOAT_EQ(start.Y(1), 1000 + h / 2);
        EXPECT_EQ(start.Keijo3D, 3);
        EXPECT_FLOAT_EQ(end.X(1), 10000 + w / 2);
        EXPECT_FLOAT_EQ(end.Y(1), 1000 + h / 2);
        EXPECT_EQ(end.Keijo3D, 4);
    }
}

TEST(MemberBuilder, LevelsFromStoriesAndEmptyTables) {
    Build b;
    b.page().Kai(0).KaiName = "G.L.";
    b.page().Kai(0).ShowFlg = 0;
    b.run();
    const auto& page = b.page();
    EXPECT_EQ(page.ObjCount, 0);
    EXPECT_EQ(page.ZuCount, 0);
    ASSERT_EQ(page.KaiCount, 2);
    EXPECT_EQ(page.Kai(1).KaiName, "1F");
    EXPECT_EQ(page.Kai(2).KaiName, "2F");
    EXPECT_EQ(page.Kai(2).Takasa, 3000);
    EXPECT_EQ(page.Kai(0).Takasa, 0);
    // entry 0 is replaced too: shown, with an empty name
    EXPECT_EQ(page.Kai(0).KaiName, "");
    EXPECT_EQ(page.Kai(0).ShowFlg, -1);
    EXPECT_EQ(page.Kai(1).ShowFlg, -1);

    // without stories the level list stays as it was
    Build none;
    none.t.MemStories.erase();
    none.page().Kai(0).KaiName = "G.L.";
    none.run();
    EXPECT_EQ(none.page().KaiCount, 0);
    EXPECT_EQ(none.page().Kai(0).KaiName, "G.L.");
}

TEST(MemberBuilder, MembersWithBadReferencesAreSkipped) {
    Build b;
    TableAppend(b.t.MemColumnSecs).Kozo = KozoRC;
    b.t.MemColumnSecs(1).Dx[0] = 60;
    TableAppend(b.t.MemBraceSecs).Pattern = "Z";
    struct Case {
        int16_t kind;
        int32_t section;
        int16_t kai1, kai2;
        int16_t braceBar;
    } cases[] = {
        {KindColumn, 0, 1, 2, 0},   // section 0
        {KindColumn, 2, 1, 2, 0},   // section past the table
        {KindColumn, 1, 0, 2, 0},   // story 0
        {KindColumn, 1, 1, 3, 0},   // story past the table
        {KindBrace, 1, 1, 2, 1},    // brace bar record past the table
        {KindParapet, 1, 1, 2, 0},  // parapets build nothing
        {KindColumn, 1, 1, 2, 0},   // the one good member
        {KindBrace, 1, 1, 2, -1},   // a negative brace bar number means none
    };
    for (const auto& c : cases) {
        Mem_Buzai& m = AddMember(b.t, c.kind, "M", c.section, c.kai1, c.kai2,
                                 {{0, 0, 0}, {0, 0, 300}, {600, 0, 0}, {600, 0, 300}});
        m.BraceZaiNo = c.braceBar;
    }
    b.run();
    ASSERT_EQ(b.page().ZuCount, 2);
    EXPECT_EQ(b.page().Zu(1).Name, "M_RC");
    EXPECT_EQ(b.page().Zu(2).Syu, document::ZukeiData::SyuLine);  // the brace's bar
}

// An SRC column or beam whose steel points are missing is still built from what the record
// has: its concrete figure (the steel copies have nowhere to stand).
TEST(MemberBuilder, SrcMembersWithoutSteelPointsKeepTheirConcrete) {
    Build b;
    Mem_HashiraDanmen& col = TableAppend(b.t.MemColumnSecs);
    col.Kozo = KozoSRC;
    col.Dx[0] = 80;
    col.Hoko[0] = HokoCrossed;  // three figures with steel points
    Mem_HariDanmen& gir = TableAppend(b.t.MemGirderSecs);
    gir.Kozo = KozoSRC;
    gir.B = {40, 40, 40};
    gir.D = {80, 80, 80};
    AddMember(b.t, KindColumn, "SC", 1, 1, 2, {{0, 0, 0}, {0, 0, 300}});
    AddMember(b.t, KindGirder, "SG", 1, 2, 2, {{0, 0, 300}, {600, 0, 300}});
    Mem_Buzai& whole = AddMember(b.t, KindColumn, "SW", 1, 1, 2, {{0, 0, 0}, {0, 0, 300}});
    whole.Zahyo2 = whole.Zahyo1;
    b.run();
    ASSERT_EQ(b.page().ZuCount, 5);
    EXPECT_EQ(b.page().Zu(1).Name, "SC_RC");
    EXPECT_EQ(b.page().Zu(2).Name, "SG_RC");
    EXPECT_EQ(b.page().Zu(2).Syu, document::ZukeiData::SyuLine);
    EXPECT_EQ(b.page().Zu(3).Name, "SW_RC");  // with its steel points: all three copies
    EXPECT_EQ(b.page().Zu(4).Name, "SW_S");
    EXPECT_EQ(b.page().Zu(5).Name, "SW_S");
}

TEST(MemberBuilder, MemberLimitCutsWithOneWarning) {
    Build b;
    for (int i = 0; i < 31999; ++i) AddGrid(b.t, "X", "1", 0, float(i), 0, float(i), 10);
    TableAppend(b.t.MemColumnSecs).Kozo = KozoRC;
    b.t.MemColumnSecs(1).Dx[0] = 60;
    for (int i = 0; i < 5; ++i) {
        AddMember(b.t, KindColumn, "C" + std::to_string(i), 1, 1, 2, {{0, 0, 0}, {0, 0, 300}});
    }
    b.run();
    EXPECT_EQ(b.page().ObjCount, 32000);
    EXPECT_EQ(b.page().Zu(32000).Name, "C0_RC");
    ASSERT_EQ(b.ui.log.size(), 1u);
    EXPECT_EQ(b.ui.log[0].text,
              "データ数が許容値を超えてしまいます。\r一部表示されない部材があります。");
    EXPECT_EQ(b.ui.log[0].title, "データ許容値オーバー");
    EXPECT_EQ(b.page().KaiCount, 2);  // levels are still made
}

// Members of several figures each: the member count stays under the cut of step 4, the figures
// do not. Every figure is tested on its own, so the lists stop at the limit exactly (a 16-bit
// count past 32767 would wrap to a negative number) with one warning.
TEST(MemberBuilder, FiguresOfManyFigureMembersStopAtTheLimit) {
    struct Case {
        int16_t kind;
        int members;
    } cases[] = {{KindColumn, 11000}, {KindBrace, 17000}};
    for (const Case& c : cases) {
        Build b;
        AddGrid(b.t, "X", "1", 0, 0, 0, 0, 1000);  // one figure first: no whole number of members fits
        Mem_HashiraDanmen& col = TableAppend(b.t.MemColumnSecs);
        col.Kozo = KozoSRC;
        col.Dx[0] = 80;
        col.Hoko[0] = HokoCrossed;  // three figures per column
        Mem_BraceDanmen& brace = TableAppend(b.t.MemBraceSecs);
        brace.Pattern = "X";  // two bars per brace
        for (int i = 0; i < c.members; ++i) {
            Mem_Buzai& m = AddMember(b.t, c.kind, "M", 1, 1, 2,
                                     {{0, 0, 0}, {0, 0, 300}, {600, 0, 0}, {600, 0, 300}});
            m.Zahyo2 = m.Zahyo1;
            m.BraceZaiNo = -1;
        }
        b.run();
        const document::PageData& page = b.page();
        EXPECT_EQ(page.ZuCount, 32000) << c.kind;
        EXPECT_EQ(page.Zu.size(), 32000u) << c.kind;
        EXPECT_EQ(page.ObjCount, 32000) << c.kind;
        EXPECT_EQ(page.ObjList(32000).No, 32000) << c.kind;
        ASSERT_EQ(b.ui.log.size(), 1u) << c.kind;
        EXPECT_EQ(b.ui.log[0].text,
                  "オブジェクトのデータ数が許容値を超えてしまいます。\r一部表示されない部材があ"
                  "ります。");
        EXPECT_EQ(b.page().KaiCount, 2);
    }
}

TEST(MemberBuilder, LimitMessageText) {
    testing::FakeUi ui;
    EXPECT_EQ(Mem_LimitMessage(&ui, 32000, "部材", 0), 0);
    EXPECT_EQ(Mem_LimitMessage(&ui, 32001, "部材", -1), -1);
    EXPECT_TRUE(ui.log.empty());
    EXPECT_EQ(Mem_LimitMessage(&ui, 32001, "部材", 0), -1);
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(ui.log[0].text,
              "部材のデータ数が許容値を超えてしまいます。\r一部表示されない部材があります。");
}

}  // namespace
}  // namespace plenova::import::members
