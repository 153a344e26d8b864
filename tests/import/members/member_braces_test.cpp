// Brace bars, bay corners and brace patterns.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "import/members/member_builder_support.h"

namespace plenova::import::members {
namespace {

using document::ZukeiData;
using test::AddMember;
using test::Build;

// A bar's end points in cm, in the plane of the test bay (x along the base, z up).
struct Bar {
    float x1, z1, x2, z2;
};

std::vector<Bar> LineBars(const document::PageData& page) {
    std::vector<Bar> bars;
    for (int i = 1; i <= page.ZuCount; ++i) {
        const ZukeiData& f = page.Zu(i);
        if (f.Syu != ZukeiData::SyuLine) continue;
        bars.push_back({f.X(1) / 10, f.Takasa(1) / 10, f.X(2) / 10, f.Takasa(2) / 10});
    }
    return bars;
}

void ExpectBars(const std::vector<Bar>& got, const std::vector<Bar>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x1, want[i].x1, 0.05) << what << " bar " << i;
        EXPECT_NEAR(got[i].z1, want[i].z1, 0.05) << what << " bar " << i;
        EXPECT_NEAR(got[i].x2, want[i].x2, 0.05) << what << " bar " << i;
        EXPECT_NEAR(got[i].z2, want[i].z2, 0.05) << what << " bar " << i;
    }
}

struct BraceSpec {
    const char* pattern;
    int16_t braceNum = 0;
    uint8_t braceFlg = 0;
    int16_t val1 = 0;
    const char* panel = nullptr;  // brace bar record's Text1; nullptr: no record
    uint8_t zaiFlg = 255;
};

// A 600 x 300 cm bay in the XZ plane, story 1 at 0 and story 2 at 300; a pipe brace section,
// whose bars keep their end points.
Build& BraceBay(Build& b, const BraceSpec& layout) {
    Mem_BraceDanmen& sec = TableAppend(b.t.MemBraceSecs);
    sec.Pattern = layout.pattern;
    sec.BraceNum = layout.braceNum;
    sec.BraceFlg = layout.braceFlg;
    sec.Val1 = layout.val1;
    sec.Val2 = 2;
    sec.Kozai.Katachi = ShapePipe;
    sec.Kozai.Size6 = 100;
    Mem_Buzai& m = AddMember(b.t, KindBrace, "BR", 1, 1, 2,
                             {{0, 0, 0}, {0, 0, 300}, {600, 0, 0}, {600, 0, 300}});
    if (layout.panel) {
        Mem_BraceZai& rec = TableAppend(b.t.MemBraceBars);
        rec.Text1 = layout.panel;
        rec.ZaiFlg = layout.zaiFlg;
        m.BraceZaiNo = 1;
    }
    return b;
}

TEST(BracePatterns, BarsOfEachPattern) {
    struct Case {
        BraceSpec layout;
        std::vector<Bar> bars;  // diagonals only (frame members counted apart)
        int frameMembers;
    };
    const Case cases[] = {
        {{"Z"}, {{0, 0, 600, 300}}, 0},
        {{"Z", 0, 0, 0, "2", 1}, {{0, 0, 300, 300}, {300, 0, 600, 300}}, 4},
        {{"Z", 0, 0, 0, "A", 1}, {}, 4},  // a panel text that is no number: no bar
        {{"N"}, {{0, 300, 600, 0}}, 0},
        {{"N", 0, 0, 0, "2"}, {{0, 300, 300, 0}, {300, 300, 600, 0}}, 0},
        {{"X"}, {{0, 0, 600, 300}, {600, 0, 0, 300}}, 0},
        {{"X", 0, 0, 0, "2"},
         {{0, 0, 300, 300}, {300, 0, 0, 300}, {300, 300, 600, 0}, {600, 300, 300, 0}},
         0},
        {{"X", 0, 0, 0, "3", 1}, {}, 4},
        {{"K", 0, 0, 0, "R"}, {{0, 0, 600, 300}}, 0},
        {{"K", 0, 2, 0, "R"}, {{0, 300, 600, 0}}, 0},
        {{"K"}, {{0, 0, 300, 300}, {300, 300, 600, 0}}, 0},
        {{"K", 0, 2}, {{0, 300, 300, 0}, {300, 0, 600, 300}}, 0},
        {{"K", 0, 0, 0, "2", 1},
         {{0, 0, 150, 300}, {150, 300, 300, 0}, {300, 0, 450, 300}, {450, 300, 600, 0}},
         4},
        {{"ZL", 45}, {{0, 0, 300, 300}}, 0},
        {{"ZL", 30}, {{0, 0, 519.6f, 300}}, 0},
        {{"ZL", 20}, {{0, 0, 824.2f, 300}}, 0},
        {{"NL", 45}, {{0, 300, 300, 0}}, 0},
        {{"ZR", 45}, {{600, 300, 300, 0}}, 0},
        {{"NR", 0}, {{600, 0, 550, 0}}, 0},
        {{"V"}, {{0, 300, 300, 0}, {300, 0, 600, 300}}, 0},
        {{"V", 45}, {{0, 300, 300, 0}, {600, 300, 300, 0}}, 0},
        {{"D", 45, 0, 100},
         {{0, 100, 100, 0}, {0, 200, 100, 300}, {600, 100, 500, 0}, {600, 200, 500, 300}},
         0},
        {{"D", 45, 0, 0},
         {{0, 150, 150, 0}, {0, 150, 150, 300}, {600, 150, 450, 0}, {600, 150, 450, 300}},
         0},
        {{"D", 45, 0, 100, "R"}, {{600, 100, 500, 0}, {600, 200, 500, 300}}, 0},
        {{"D", 0, 0, 100}, {}, 0},  // no angle: no knee brace
        {{"M", 45, 2, 50, "1"},
         {{0, 300, 50, 250},
          {0, 0, 50, 250},
          {300, 0, 50, 250},
          {600, 300, 550, 250},
          {600, 0, 550, 250},
          {300, 0, 550, 250}},
         0},
        {{"M", 45, 0, 50, "L"}, {{0, 0, 50, 50}, {0, 300, 50, 50}, {600, 300, 50, 50}}, 0},
        {{"STB"}, {{0, 0, 600, 300}}, 0},
        {{"Q"}, {}, 0},
        {{"Q", 0, 0, 0, "1", 1}, {}, 0},
    };
    for (const auto& c : cases) {
        Build b;
        BraceBay(b, c.layout);
        b.run();
        std::vector<Bar> bars = LineBars(b.page());
        // frame members: two upright boxes then two horizontal lines, after the diagonals
        int boxes = 0;
        for (int i = 1; i <= b.page().ZuCount; ++i)
            boxes += b.page().Zu(i).Syu == ZukeiData::SyuBox ? 1 : 0;
        const int horizontal = c.frameMembers / 2;
        ASSERT_EQ(boxes, c.frameMembers - horizontal) << c.layout.pattern;
        ASSERT_GE(bars.size(), std::size_t(horizontal));
        bars.resize(bars.size() - horizontal);
        const std::string what = std::string(c.layout.pattern) + " " +
                                 std::to_string(c.layout.braceNum) + " " +
                                 (c.layout.panel ? c.layout.panel : "-");
        ExpectBars(bars, c.bars, what.c_str());
        EXPECT_EQ(b.page().ObjCount, b.page().ZuCount);
    }
}

TEST(BraceBars, BayWideningAndShift) {
    struct Case {
        uint8_t zaiFlg;
        const char* letters;
        float value1;
        int16_t work2;
        float grow;   // outwards on every side, cm
        float shift;  // out of the bay plane (world Y), cm
    } cases[] = {
        {1, "F", 0, 0, 15, 0}, {1, "W", 0, 0, 7.5f, 0}, {3, "F", 0, 0, -7.5f, 0},
        {1, "F", 5, 1, 15, 5}, {1, "F", 5, -1, 15, -5}, {1, "F", 5, 0, 15, 0},
    };
    for (const auto& c : cases) {
        Build b;
        BraceBay(b, {"Z", 0, 0, 0, "1", c.zaiFlg});
        Mem_BraceZai& rec = b.t.MemBraceBars(1);
        rec.Kozai.Size1 = 200;
        rec.Kozai.Size2 = 100;
        rec.Text2 = rec.Text3 = c.letters;
        rec.Value1 = c.value1;
        b.t.MemMembers(1).Work2 = c.work2;
        b.run();
        const ZukeiData& diagonal = b.page().Zu(1);
        EXPECT_NEAR(diagonal.X(1), -10 * c.grow, 0.05) << int(c.zaiFlg) << c.letters;
        EXPECT_NEAR(diagonal.Takasa(1), -10 * c.grow, 0.05);
        EXPECT_NEAR(diagonal.X(2), 6000 + 10 * c.grow, 0.05);
        EXPECT_NEAR(diagonal.Takasa(2), 3000 + 10 * c.grow, 0.05);
        EXPECT_NEAR(diagonal.Y(1), 10 * c.shift, 0.05);
        EXPECT_NEAR(diagonal.Y(2), 10 * c.shift, 0.05);
    }
}

TEST(BraceBars, FiguresOfBarsAndFrameMembers) {
    // An H brace lying flat, lifted by half its depth; the pipe of the other tests keeps its
    // ends and is drawn as a pipe.
    {
        Build b;
        Mem_BraceDanmen& sec = TableAppend(b.t.MemBraceSecs);
        sec.Pattern = "Z";
        sec.Val2 = 2;
        sec.Kozai.Katachi = ShapeH;
        sec.Kozai.Size1 = 100;
        sec.Kozai.Size2 = 200;
        sec.Kozai.Size3 = 8;
        sec.Kozai.Size4 = 12;
        AddMember(b.t, KindBrace, "H", 1, 2, 2,
                  {{0, 0, 0}, {0, 300, 0}, {600, 300, 0}, {600, 0, 0}});
        b.run();
        const ZukeiData& f = b.page().Zu(1);
        EXPECT_NEAR(f.X(1), 0, 0.01);
        EXPECT_NEAR(f.Y(1), 0, 0.01);
        EXPECT_NEAR(f.Takasa(1), 100, 0.01);
        EXPECT_NEAR(f.X(2), 6000, 0.01);
        EXPECT_NEAR(f.Takasa(2), 100, 0.01);
        EXPECT_EQ(f.Keijo3D, 30);
        EXPECT_EQ(f.SizeNum, 6);
        EXPECT_EQ(f.Size3D(5), 12);
        EXPECT_EQ(f.PaintCr, b.settings.Style.BraceH.PaintCr);  // both ends on one story
        EXPECT_EQ(f.Lvl(1), 100 - 3000);
    }
    {
        Build b;
        BraceBay(b, {"STB"});
        b.run();
        const ZukeiData& f = b.page().Zu(1);
        EXPECT_EQ(f.Keijo3D, 20);
        EXPECT_EQ(f.LineWidth, 100);
        EXPECT_EQ(f.PaintCr, b.settings.Style.Brace.PaintCr);
    }
    // An upright frame member from (0, 0, 0) to (0, 0, 300) cm with a frame depth of 200 mm
    // (and a width of 0, which leaves the bay as it is): a box from −100 to 3100 mm at (0, 0).
    {
        Build b;
        BraceBay(b, {"X", 0, 0, 0, "3", 1});
        Mem_BraceZai& rec = b.t.MemBraceBars(1);
        rec.Kozai.Size1 = 0;
        rec.Kozai.Size2 = 200;
        rec.Text2 = rec.Text3 = "F";
        b.run();
        ASSERT_EQ(b.page().ZuCount, 4);
        const ZukeiData& post = b.page().Zu(1);
        EXPECT_EQ(post.Syu, ZukeiData::SyuBox);
        EXPECT_NEAR(post.Takasa(1), -100, 0.05);
        EXPECT_NEAR(post.Takasa(2), 3100, 0.05);
        EXPECT_NEAR((post.X(1) + post.X(3)) / 2, 0, 0.05);
        EXPECT_NEAR((post.Y(1) + post.Y(3)) / 2, 0, 0.05);
    }
    // Frame members of a bay widened by 15 cm: upright boxes lengthened by half the frame
    // depth (10 cm) at each end.
    {
        Build b;
        BraceBay(b, {"X", 0, 0, 0, "3", 1});
        Mem_BraceZai& rec = b.t.MemBraceBars(1);
        rec.Kozai.Size1 = 200;
        rec.Kozai.Size2 = 200;
        rec.Kozai.Size3 = 8;
        rec.Kozai.Size4 = 12;
        rec.Text2 = rec.Text3 = "F";
        b.run();
        ASSERT_EQ(b.page().ZuCount, 4);
        const ZukeiData& post = b.page().Zu(1);
        EXPECT_EQ(post.Syu, ZukeiData::SyuBox);
        EXPECT_EQ(post.Name, "BR_S");
        EXPECT_NEAR(post.Takasa(1), -250, 0.05);
        EXPECT_NEAR(post.Takasa(2), 3250, 0.05);
        EXPECT_NEAR((post.X(1) + post.X(3)) / 2, -150, 0.05);
        EXPECT_NEAR((post.Y(1) + post.Y(3)) / 2, 0, 0.05);
        EXPECT_EQ(post.Keijo3D, 31);  // direction "Y" (one X axis), ZaiFlg 1, not "W"
        EXPECT_GT(post.OutNum, 0);
        const ZukeiData& beam = b.page().Zu(3);
        EXPECT_EQ(beam.Syu, ZukeiData::SyuLine);
        EXPECT_EQ(beam.Keijo3D, 31);
        EXPECT_EQ(beam.Size3D(6), 16);
        EXPECT_NEAR(beam.Takasa(1), -150 + 100, 0.05);  // lifted by half its depth
    }
}

}  // namespace
}  // namespace plenova::import::members
