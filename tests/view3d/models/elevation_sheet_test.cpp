// The figures of an elevation sheet while it is edited: stood upright on the sheet's base line
// at its level's height, in the opaque or the translucent family by their fill, never in the
// edge family, and drawn from copies measured from the sheet's base line.

#include <gtest/gtest.h>

#include <vector>

#include "document/document.h"
#include "model_checks.h"
#include "view3d/core/scene.h"
#include "view3d/core/text_lists.h"

namespace plenova::view3d::core {
namespace {

using document::Document;
using document::PageData;
using document::ZukeiData;
using plenova::testing::RecordingMeshSink;
using Array = platform::BoundedArray<float>;

Array Values(const std::vector<float>& v) {
    Array a = Array::withBounds(1, static_cast<int32_t>(v.size()));
    for (std::size_t i = 0; i < v.size(); ++i) a(static_cast<int32_t>(i) + 1) = v[i];
    return a;
}

// A box on the sheet: X from x0 to x1 along the base line, Y from y0 to y1 on the drawing,
// standing `depth` out of the sheet.
ZukeiData SheetBox(float x0, float x1, float y0, float y1, float depth, int16_t paintStyle = 0) {
    ZukeiData z;
    z.Syu = ZukeiData::SyuBox;
    z.PaintCr = 0x00FF00;
    z.LineCr = 0x00FF00;  // no separate edges
    z.PaintStyle = paintStyle;
    z.PointNum = 4;
    z.X = Values({x0, x1, x1, x0});
    z.Y = Values({y0, y0, y1, y1});
    z.Takasa = Values({0, depth});
    return z;
}

// A working page of the elevation mode: one shown level and a hidden one, its sheet record,
// and the given figures in draw order.
PageData WorkingPage(const std::vector<ZukeiData>& figures) {
    PageData page;
    page.KaiCount = 2;
    page.Kai.redim(0, 2);
    page.Kai(0).ShowFlg = -1;
    page.Kai(1).ShowFlg = -1;
    page.Kai(2).ShowFlg = 0;
    page.RtCount = 1;
    page.Rt.redim(1, 1);
    page.Rt(1).X1 = 0;
    page.Rt(1).Y1 = 1000;
    page.Rt(1).X2 = 10000;
    page.Rt(1).Y2 = 1000;
    const int32_t n = static_cast<int32_t>(figures.size());
    page.ZuCount = n;
    page.ObjCount = n;
    if (n > 0) {
        page.Zu.redim(1, n);
        page.ObjList.redim(1, n);
    }
    for (int32_t i = 1; i <= n; ++i) {
        page.Zu(i) = figures[i - 1];
        page.ObjList(i).Kind = plenova::document::ObjectKind::Zukei;
        page.ObjList(i).No = static_cast<int16_t>(i);
    }
    return page;
}

RecordingMeshSink Built(Family family, const Document& doc, const PageData& page,
                        const SheetPlacement* sheet) {
    SceneInputs in{doc, page};
    in.elevation = sheet;
    RecordingMeshSink sink;
    PageSceneSource(in).build(family, sink);
    EXPECT_EQ(sink.misuse(), 0);
    return sink;
}

TEST(ElevationSheet, SolidFigureStandsUprightAlongTheBaseLine) {
    // 2000 along the sheet, 500 high from 1000 above the base line, 400 deep.
    const PageData page = WorkingPage({SheetBox(1000, 3000, 2000, 2500, 400)});
    Document doc;
    struct Case {
        float angle;
        geometry::Vec3 min, max;
    };
    // Turned by the base line's direction about the vertical; the depth stands out of the
    // sheet on its far side (-y before the turn).
    const Case cases[] = {
        {0, {1000, -400, 3200 + 1000}, {3000, 0, 3200 + 1500}},
        {90, {0, 1000, 3200 + 1000}, {400, 3000, 3200 + 1500}},
        {180, {-3000, 0, 3200 + 1000}, {-1000, 400, 3200 + 1500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const SheetPlacement sheet{3200, c.angle, 1000};
        const RecordingMeshSink sink = Built(Family::Objects, doc, page, &sheet);
        ASSERT_GT(sink.count(models::MeshPrimitive::Quads) +
                      sink.count(models::MeshPrimitive::Polygon) +
                      sink.count(models::MeshPrimitive::Triangles) +
                      sink.count(models::MeshPrimitive::QuadStrip),
                  0u);
        const auto b = sink.bounds();
        models::testing::ExpectNear(b.min, c.min, 0.05f);
        models::testing::ExpectNear(b.max, c.max, 0.05f);
    }
    // The same page drawn as a plan page lies flat: the box rises 400 from the ground.
    const RecordingMeshSink flat = Built(Family::Objects, doc, page, nullptr);
    EXPECT_NEAR(flat.bounds().min.z, 0, 0.05f);
    EXPECT_NEAR(flat.bounds().max.z, 400, 0.05f);
    EXPECT_NEAR(flat.bounds().max.y, 2500, 0.05f);
}

TEST(ElevationSheet, FamiliesTakeTheShownFiguresByTheirFill) {
    ZukeiData hidden = SheetBox(0, 100, 1000, 1100, 10);
    hidden.ShowFlg = 0;
    ZukeiData hiddenLevel = SheetBox(0, 100, 1000, 1100, 10);
    hiddenLevel.Levellayer = 2;
    ZukeiData beyond = SheetBox(5000, 6000, 1000, 2000, 10);  // level 9 counts as level 0
    beyond.Levellayer = 9;
    const PageData page =
        WorkingPage({SheetBox(1000, 2000, 1000, 2000, 10), SheetBox(3000, 4000, 1000, 2000, 10, 3),
                     hidden, hiddenLevel, beyond});
    Document doc;
    doc.ShowBackImage = 0;
    const SheetPlacement sheet{0, 0, 1000};

    const RecordingMeshSink solid = Built(Family::Objects, doc, page, &sheet);
    EXPECT_NEAR(solid.bounds().min.x, 1000, 0.05f);
    EXPECT_NEAR(solid.bounds().max.x, 6000, 0.05f);
    for (const auto& p : solid.primitives())
        for (const auto& v : p.vertices) EXPECT_FALSE(v.position.x > 2001 && v.position.x < 4999);

    // The translucent family: only the style-3 box, at opacity (3 - 1) / 8.
    const RecordingMeshSink see = Built(Family::Translucent, doc, page, &sheet);
    ASSERT_FALSE(see.primitives().empty());
    EXPECT_NEAR(see.bounds().min.x, 3000, 0.05f);
    EXPECT_NEAR(see.bounds().max.x, 4000, 0.05f);
    bool translucent = false;
    for (const auto& m : see.materials()) translucent |= std::abs(m.alpha - 0.25f) < 1e-6f;
    EXPECT_TRUE(translucent);

    // No edge list on an edited sheet; the page outline is shown even without the background.
    EXPECT_TRUE(Built(Family::Edges, doc, page, &sheet).emptyOutput());
    EXPECT_FALSE(Built(Family::Edges, doc, page, nullptr).emptyOutput());
    SceneInputs in{doc, page};
    EXPECT_FALSE(PageSceneSource(in).frameShown());
    in.elevation = &sheet;
    EXPECT_TRUE(PageSceneSource(in).frameShown());
    EXPECT_EQ(page.Zu(5).Levellayer, 9);  // the record is left as it is
}

TEST(ElevationSheet, CopiesAreMeasuredFromTheBaseLine) {
    const SheetPlacement sheet{0, 0, 1000};
    PageData page = WorkingPage({});
    page.KaiCount = 2;
    struct Case {
        uint8_t syu, keijo;
        bool outlineMoves;
    };
    const Case cases[] = {
        {ZukeiData::SyuLine, ZukeiData::ShapeBar, true},
        {ZukeiData::SyuLine, ZukeiData::ShapeRound, false},
        {ZukeiData::SyuBox, ZukeiData::ShapeHBeam, true},
        {ZukeiData::SyuBox, ZukeiData::ShapeHBeamTurned, true},
        {ZukeiData::SyuBox, ZukeiData::ShapeBar, false},
        {ZukeiData::SyuPolygon, ZukeiData::ShapeHBeam, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.syu) * 100 + c.keijo);
        ZukeiData z = SheetBox(0, 100, 1500, 2500, 10);
        z.Syu = c.syu;
        z.Keijo3D = c.keijo;
        z.OutNum = 2;
        z.OutX = Values({0, 100});
        z.OutY = Values({1200, 1300});
        z.Levellayer = 7;
        const ZukeiData copy = SheetFigureCopy(page, z, sheet);
        EXPECT_FLOAT_EQ(copy.Y(1), 500);
        EXPECT_FLOAT_EQ(copy.Y(3), 1500);
        EXPECT_FLOAT_EQ(copy.X(2), 100);
        EXPECT_FLOAT_EQ(copy.OutY(1), c.outlineMoves ? 200 : 1200);
        EXPECT_FLOAT_EQ(copy.OutY(2), c.outlineMoves ? 300 : 1300);
        EXPECT_EQ(copy.Levellayer, 0);
        EXPECT_FLOAT_EQ(z.Y(1), 1500);
    }
    // A figure whose Y holds fewer entries than its point count keeps what it has.
    ZukeiData shortY = SheetBox(0, 100, 1500, 2500, 10);
    shortY.PointNum = 9;
    const ZukeiData copy = SheetFigureCopy(page, shortY, sheet);
    EXPECT_EQ(copy.Y.size(), 4u);
    EXPECT_FLOAT_EQ(copy.Y(4), 1500);
}

}  // namespace
}  // namespace plenova::view3d::core
