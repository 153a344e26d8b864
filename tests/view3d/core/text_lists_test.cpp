#include "view3d/core/text_lists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "support/recording_mesh_sink.h"

namespace plenova::view3d::core {
namespace {

using document::PageData;
using document::ZukeiData;
using testing::RecordedTextList;
using testing::RecordingMeshSink;

// Hands out list numbers and remembers which line went into which list.
struct FakeMaker {
    int32_t next = 100;
    std::map<int32_t, std::pair<std::string, std::string>> made;
    LineListMaker fn() {
        return [this](const std::string& line, const std::string& font) {
            made[next] = {line, font};
            return next++;
        };
    }
};

ZukeiData TextFigure(const std::string& text, float x1, float y1, float x2, float y2, float h) {
    ZukeiData z;
    z.Syu = 4;
    z.ShowFlg = -1;
    z.Name = text;
    z.FontName = "ＭＳ 明朝";
    z.PointNum = 2;
    z.X.redim(1, 2);
    z.Y.redim(1, 2);
    z.Takasa.redim(1, 2);
    z.X(1) = x1;
    z.Y(1) = y1;
    z.X(2) = x2;
    z.Y(2) = y2;
    z.Takasa(1) = h;
    z.TextW = 3000;
    z.TextH = 1000;
    return z;
}

TEST(TextLists, RecordMetrics) {
    FakeMaker maker;
    const TextListRec r = MakeTextRecord("A\r\n\r\nBC", "f", maker.fn());
    EXPECT_EQ(r.LineNum, 3);
    EXPECT_EQ(r.MaxLen, 2);
    ASSERT_EQ(r.ListNo.size(), 3u);
    EXPECT_NE(r.ListNo[0], 0);
    EXPECT_EQ(r.ListNo[1], 0);
    EXPECT_EQ(maker.made[r.ListNo[2]].first, "BC");

    // Characters, not bytes: a Japanese line of eight characters.
    const TextListRec jp = MakeTextRecord("高さ 2,400", "ＭＳ ゴシック", maker.fn());
    EXPECT_EQ(jp.MaxLen, 8);
    EXPECT_EQ(jp.LineNum, 1);

    const TextListRec empty = MakeTextRecord("", "f", maker.fn());
    EXPECT_EQ(empty.LineNum, 0);
    EXPECT_TRUE(empty.ListNo.empty());
    const TextListRec blank = MakeTextRecord("\r\n", "f", maker.fn());
    EXPECT_EQ(blank.LineNum, 2);
    EXPECT_EQ(blank.MaxLen, 0);
}

TEST(TextLists, DimensionLengths) {
    const struct {
        double len;
        const char* text;
    } cases[] = {{1234.5, "1,234.50"}, {1234, "1,234"},        {0, ""},          {0.25, "0.25"},
                 {999, "999"},         {1000000, "1,000,000"}, {12.345, "12.35"}};
    for (const auto& c : cases) EXPECT_EQ(FormatDimensionLength(c.len), c.text) << c.len;

    ZukeiData dim;
    dim.Syu = 3;
    dim.PointNum = 2;
    dim.X.redim(1, 2);
    dim.Y.redim(1, 2);
    dim.Takasa.redim(1, 2);
    dim.X(2) = 3000;
    dim.Y(2) = 4000;
    EXPECT_EQ(FigureText3D(dim), "5,000");
    dim.Takasa(2) = 12000;  // 3-4-12-13
    EXPECT_EQ(FigureText3D(dim), "13,000");
}

TEST(TextLists, PageListsCoverTextsDimensionsSheetsAndMachines) {
    PageData page;
    page.ZuCount = 3;
    page.Zu.redim(1, 3);
    page.Zu(1) = TextFigure("上\r\n下", 0, 0, 1, 0, 0);
    page.Zu(2).Syu = 1;  // a line: no text
    page.Zu(3).Syu = 3;  // a dimension line of length 0: no text
    page.RtCount = 1;
    page.Rt.redim(1, 1);
    page.Rt(1).ZuCount = 2;
    page.Rt(1).Zu.redim(1, 2);
    page.Rt(1).Zu(2) = TextFigure("立面", 0, 0, 1, 0, 0);
    page.McCount = 2;
    page.Mc.redim(1, 2);
    page.Mc(2).Name = "クレーン";
    FakeMaker maker;
    PageTextLists lists;
    GL_MakeTextLists(page, 2, maker.fn(), lists);
    EXPECT_EQ(lists.figure(1).LineNum, 2);
    EXPECT_EQ(lists.figure(2).LineNum, 0);
    EXPECT_EQ(lists.figure(3).LineNum, 0);
    EXPECT_EQ(lists.figure(9).LineNum, 0);  // beyond the list: empty
    EXPECT_EQ(lists.sheetFigure(1, 2).MaxLen, 2);
    EXPECT_EQ(maker.made[lists.machine(2).ListNo[0]].second, kLabelFont);
    EXPECT_EQ(lists.machine(1).LineNum, 0);
    ASSERT_EQ(lists.GL_MacMarker.LineNum, 1);
    EXPECT_EQ(maker.made[lists.GL_MacMarker.ListNo[0]].first, kMarkerText);
}

// The world position of the origin of each text line placed.
std::vector<geometry::Vec3> LineOrigins(const RecordingMeshSink& sink) {
    std::vector<geometry::Vec3> out;
    for (const auto& t : sink.textLists()) out.push_back(t.transform.transformPoint({0, 0, 0}));
    return out;
}

TEST(TextLists, LyingTextStepsAcrossItsDirection) {
    ZukeiData z = TextFigure("A\r\nB", 1000, 2000, 1000, 5000, 300);  // running along +y
    FakeMaker maker;
    const TextListRec r = MakeTextRecord(z.Name, z.FontName, maker.fn());
    RecordingMeshSink sink;
    PlacePlanText(sink, z, r, {});
    const auto o = LineOrigins(sink);
    ASSERT_EQ(o.size(), 2u);
    // Each line advances by one line height (TextH / 2 = 500) to the right of the direction.
    EXPECT_NEAR(o[0].x, 1500, 1e-2);
    EXPECT_NEAR(o[0].y, 2000, 1e-2);
    EXPECT_NEAR(o[1].x, 2000, 1e-2);
    EXPECT_NEAR(o[0].z, 300, 1e-2);
    // One character is TextW / MaxLen wide, a line TextH / LineNum high.
    const auto& m = sink.textLists()[0].transform;
    EXPECT_NEAR(geometry::Length(m.transformDirection({1, 0, 0})), 3000, 1e-2);
    EXPECT_NEAR(geometry::Length(m.transformDirection({0, 1, 0})), 500, 1e-2);
    EXPECT_EQ(sink.misuse(), 0);
}

TEST(TextLists, CoincidentPointsRunAlongX) {
    ZukeiData z = TextFigure("AB", 0, 0, 0, 0, 0);
    z.Text3D = 2;
    FakeMaker maker;
    const TextListRec r = MakeTextRecord(z.Name, z.FontName, maker.fn());
    RecordingMeshSink sink;
    PlacePlanText(sink, z, r, {});
    ASSERT_EQ(sink.textLists().size(), 1u);
    const auto d = sink.textLists()[0].transform.transformDirection({1, 0, 0});
    EXPECT_GT(d.x, 0);
    EXPECT_NEAR(d.y, 0, 1e-3);
    // Standing: the glyph's y runs up.
    const auto up = sink.textLists()[0].transform.transformDirection({0, 1, 0});
    EXPECT_GT(up.z, 0);
}

TEST(TextLists, EmptyTextDrawsOnlyItsPlate) {
    ZukeiData z = TextFigure("", 0, 0, 1000, 0, 0);
    z.TextWaku = 1;
    RecordingMeshSink sink;
    PlacePlanText(sink, z, TextListRec{}, {});
    EXPECT_TRUE(sink.textLists().empty());
    EXPECT_GT(sink.vertexCount(), 0u);
    EXPECT_EQ(sink.misuse(), 0);
}

// The round plate of a lying text: a disc of radius 0.6 · TextW centred on the text block,
// 150 to 200 mm below the text's height.
TEST(TextLists, RoundPlateOfALyingTextIsCentredOnItsBlock) {
    ZukeiData z = TextFigure("A", 0, 0, 1000, 0, 400);
    z.TextWaku = 2;
    FakeMaker maker;
    const TextListRec r = MakeTextRecord(z.Name, z.FontName, maker.fn());
    RecordingMeshSink sink;
    PlacePlanText(sink, z, r, {});
    testing::Bounds b;
    for (const auto& p : sink.primitives())
        for (const auto& v : p.vertices) b.add(v.position);
    // Block centre (TextW / 2, -TextH / 2) = (1500, -500); radius 0.6 · 3000 = 1800 (a 50-gon:
    // its width across lies within cos 3.6° of the diameter).
    EXPECT_NEAR((b.min.x + b.max.x) / 2, 1500, 1);
    EXPECT_NEAR((b.min.y + b.max.y) / 2, -500, 1);
    EXPECT_NEAR(b.max.x - b.min.x, 2 * 1800, 10);
    EXPECT_NEAR(b.max.y - b.min.y, 2 * 1800, 10);
    EXPECT_NEAR(b.min.z, 400 - 200, 1e-3);
    EXPECT_NEAR(b.max.z, 400 - 150, 1e-3);
}

TEST(TextLists, FacingPlateTurnsWithItsLines) {
    ZukeiData z = TextFigure("A", 0, 0, 1000, 0, 0);
    z.Text3D = 1;
    z.TextWaku = 1;
    FakeMaker maker;
    const TextListRec r = MakeTextRecord(z.Name, z.FontName, maker.fn());
    // A walk camera faces 0 while GL_RotZ may be anything: lines and plate stay unturned.
    RecordingMeshSink walk;
    PlacePlanText(walk, z, r, {0});
    RecordingMeshSink orbit;
    PlacePlanText(orbit, z, r, {-90});
    const auto plate = [](const RecordingMeshSink& s) {
        testing::Bounds b;
        for (const auto& p : s.primitives())
            for (const auto& v : p.vertices) b.add(v.position);
        return b;
    };
    const auto bw = plate(walk), bo = plate(orbit);
    // Turned by -90° about z the plate's long side moves from x to y.
    EXPECT_GT(bw.max.x - bw.min.x, bw.max.y - bw.min.y);
    EXPECT_GT(bo.max.y - bo.min.y, bo.max.x - bo.min.x);
}

TEST(TextLists, ElevationModeTextsStandOnTheSheetAndSkipHiddenOnes) {
    // A working page: its sheet record stands on level 1 (3000) + 200, base line along +y.
    PageData page;
    page.KaiCount = 1;
    page.Kai.redim(0, 1);
    page.Kai(1).ShowFlg = -1;
    page.RtCount = 1;
    page.Rt.redim(1, 1);
    page.Rt(1).X1 = 0;
    page.Rt(1).Y1 = 0;
    page.Rt(1).X2 = 0;
    page.Rt(1).Y2 = 1000;
    page.Rt(1).Kai = 1;
    page.Rt(1).Lvl = 200;
    page.ZuCount = 3;
    page.Zu.redim(1, 3);
    page.Zu(1) = TextFigure("立つ", 500, 1500, 1500, 1500, 0);  // 500 above the sheet's ground
    page.Zu(2) = TextFigure("隠れる", 0, 0, 1, 0, 0);
    page.Zu(2).ShowFlg = 0;
    page.Zu(3) = TextFigure("範囲外", 0, 0, 1, 0, 0);
    page.Zu(3).Levellayer = 9;  // beyond the levels: counts as level 0, shown
    page.ObjCount = 3;
    page.ObjList.redim(1, 3);
    for (int i = 1; i <= 3; ++i) {
        page.ObjList(i).Kind = plenova::document::ObjectKind::Zukei;
        page.ObjList(i).No = static_cast<int16_t>(i);
    }
    PageData plan;
    plan.KaiCount = 1;
    plan.Kai.redim(0, 1);
    plan.Kai(1).Takasa = 3000;

    const auto sheet = ElevationSheetPlacement(page, &plan);
    ASSERT_TRUE(sheet.has_value());
    EXPECT_FLOAT_EQ(sheet->base, 3200);
    EXPECT_FLOAT_EQ(sheet->angle, 90);
    EXPECT_FLOAT_EQ(sheet->originY, 1000);
    EXPECT_FLOAT_EQ(ElevationSheetPlacement(page, nullptr)->base, 200);
    PageData plain;
    EXPECT_FALSE(ElevationSheetPlacement(plain, &plan).has_value());

    FakeMaker maker;
    PageTextLists lists;
    GL_MakeTextLists(page, 0, maker.fn(), lists);
    RecordingMeshSink sink;
    DrawElevationModeTexts(sink, page, lists, *sheet);
    ASSERT_EQ(sink.textLists().size(), 2u);
    EXPECT_EQ(maker.made[sink.textLists()[0].listId].first, "立つ");
    EXPECT_EQ(maker.made[sink.textLists()[1].listId].first, "範囲外");
    // The first text's line: x 500 along the base line (+y), its height 500 above the sheet's
    // ground, less one line (TextH 1000), stands at 3200 + 500 - 1000.
    const geometry::Vec3 o = LineOrigins(sink)[0];
    EXPECT_NEAR(o.x, 0, 1e-2);
    EXPECT_NEAR(o.y, 500, 1e-2);
    EXPECT_NEAR(o.z, 3200 + 500 - 1000, 1e-2);
    EXPECT_EQ(sink.misuse(), 0);
    EXPECT_EQ(page.Zu(3).Levellayer, 9);  // the record is left as it is
}

TEST(TextLists, SceneSkipsHiddenTexts) {
    PageData page;
    page.KaiCount = 0;
    page.ZuCount = 2;
    page.Zu.redim(1, 2);
    page.Zu(1) = TextFigure("見える", 0, 0, 1, 0, 0);
    page.Zu(2) = TextFigure("隠れる", 0, 0, 1, 0, 0);
    page.Zu(2).ShowFlg = 0;
    page.ObjCount = 2;
    page.ObjList.redim(1, 2);
    page.ObjList(1).Kind = plenova::document::ObjectKind::Zukei;
    page.ObjList(1).No = 1;
    page.ObjList(2).Kind = plenova::document::ObjectKind::Zukei;
    page.ObjList(2).No = 2;
    FakeMaker maker;
    PageTextLists lists;
    GL_MakeTextLists(page, 0, maker.fn(), lists);
    RecordingMeshSink sink;
    DrawSceneTexts(sink, page, lists, {});
    ASSERT_EQ(sink.textLists().size(), 1u);
    EXPECT_EQ(maker.made[sink.textLists()[0].listId].first, "見える");
}

}  // namespace
}  // namespace plenova::view3d::core

namespace plenova::view3d::core {
namespace {

TEST(TextLists, MachineLabelsAndTheMarker) {
    PageData page;
    page.McCount = 2;
    page.Mc.redim(1, 2);
    page.Mc(1).Name = "A";
    page.Mc(2).Name = "B";
    FakeMaker maker;
    PageTextLists lists;
    GL_MakeTextLists(page, 2, maker.fn(), lists);
    const auto origin = [](const RecordedTextList& t) {
        return t.transform.transformPoint({0, 0, 0});
    };
    const auto draw = [&](int m, MachineLabelState st) {
        RecordingMeshSink sink;
        GL_DrawMacName(sink, {1000, 2000, 3000}, m, 3, 4, lists, st);
        EXPECT_EQ(sink.misuse(), 0);
        return sink.textLists();
    };
    MachineLabelState st;
    st.macControlNo = 2;
    st.namesOn = true;
    // Another machine: its name in blue, 843 lower in y, lifted by 1686 · lines · 4.
    const auto other = draw(1, st);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].colour, 16711680);
    EXPECT_NEAR(origin(other[0]).y, 2000 - 843, 1e-2);
    EXPECT_NEAR(origin(other[0]).z, 3000 + 1686 * 4, 1e-2);
    // The controlled machine: the marker, then its name in red, 1686 lower than another's.
    const auto controlled = draw(2, st);
    ASSERT_EQ(controlled.size(), 2u);
    EXPECT_EQ(maker.made[controlled[0].listId].first, kMarkerText);
    EXPECT_EQ(controlled[1].colour, 255);
    EXPECT_NEAR(origin(controlled[1]).y, 2000 - 1686, 1e-2);
    EXPECT_NEAR(origin(controlled[0]).z, 3000 + 1686 * 3, 1e-2);
    // A letter is 1686 high: the glyph's y runs up.
    EXPECT_NEAR(controlled[1].transform.transformDirection({0, 1, 0}).z, 1686, 1e-2);
    // Names off: the marker stays; a machine-control move: nothing at all.
    st.namesOn = false;
    EXPECT_EQ(draw(2, st).size(), 1u);
    EXPECT_TRUE(draw(1, st).empty());
    st.namesOn = true;
    st.macMoving = true;
    EXPECT_TRUE(draw(2, st).empty());
}

}  // namespace
}  // namespace plenova::view3d::core

#include "../../plan/fixture_page.h"
#include "view3d/core/scene.h"

namespace plenova::view3d::core {
namespace {

TEST(TextLists, DimensionValuesReachTheSceneLists) {
    const document::Document doc = plan::fixture::MakeFixtureDocument();
    const PageData& page = doc.curPage();
    FakeMaker maker;
    PageTextLists lists;
    GL_MakeTextLists(page, 0, maker.fn(), lists);
    const int32_t dim = page.ObjList(plan::fixture::PosDimension).No;
    ASSERT_EQ(lists.figure(dim).LineNum, 1);
    const int32_t list = lists.figure(dim).ListNo[0];
    EXPECT_EQ(maker.made[list].first, "1,234.50");
    // The translucent family (the fixture's dimension line has fill style 1) places the value;
    // without lists it places nothing.
    RecordingMeshSink with, without;
    BuildTranslucentFamily(with, SceneInputs{doc, page, {}, {}, &lists});
    BuildTranslucentFamily(without, SceneInputs{doc, page});
    int found = 0;
    for (const auto& t : with.textLists()) found += t.listId == list;

    EXPECT_EQ(found, 1);
    EXPECT_TRUE(without.textLists().empty());
}

}  // namespace
}  // namespace plenova::view3d::core
