#include "view3d/models/figure_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "model_checks.h"
#include "shapes/triangulation.h"

using namespace plenova::view3d::models;
using namespace plenova::view3d::models::testing;
using plenova::document::ZukeiData;
using plenova::view3d::models::MeshPrimitive;
using Array = plenova::platform::BoundedArray<float>;

namespace {

constexpr int32_t kFill = 0x00FF00;
constexpr int32_t kLine = 0x0000FF;

Array Values(const std::vector<float>& v) {
    Array a = Array::withBounds(1, static_cast<int32_t>(v.size()));
    for (std::size_t i = 0; i < v.size(); ++i) a(static_cast<int32_t>(i) + 1) = v[i];
    return a;
}

ZukeiData Figure(uint8_t syu, const std::vector<std::pair<float, float>>& points,
                 const std::vector<float>& takasa) {
    ZukeiData z;
    z.Syu = syu;
    z.PaintCr = kFill;
    z.LineCr = kLine;
    z.PointNum = static_cast<int32_t>(points.size());
    std::vector<float> x, y;
    for (auto [px, py] : points) {
        x.push_back(px);
        y.push_back(py);
    }
    z.X = Values(x);
    z.Y = Values(y);
    z.Takasa = Values(takasa);
    return z;
}

void SetSizes(ZukeiData& z, const std::vector<float>& sizes) {
    z.Size3D = Values(sizes);
    z.SizeNum = static_cast<int16_t>(sizes.size());
}

ZukeiData Box() {
    return Figure(ZukeiData::SyuBox, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, {0, 3000});
}

ZukeiData Ring(uint8_t syu, float cx, float cy, float r, int n) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * 3.14159265358979 * i / n;
        pts.push_back({float(cx + r * std::cos(a)), float(cy + r * std::sin(a))});
    }
    return Figure(syu, pts, {0, 2000});
}

RecordingMeshSink Build(const ZukeiData& z, FigurePass pass, const TextListRec& texts = {}) {
    RecordingMeshSink sink;
    DrawFigureInPass(sink, z, texts, pass);
    EXPECT_EQ(sink.misuse(), 0);
    return sink;
}

// Primitives built after the first material change to the line colour: the edges.
std::size_t EdgePrimitives(const RecordingMeshSink& sink) {
    std::size_t n = 0;
    for (const auto& p : sink.primitives()) n += p.colour == kLine;
    return n;
}

}  // namespace

TEST(GLDrawFigure, HiddenFigureBuildsNothingInAnyPass) {
    ZukeiData z = Box();
    z.ShowFlg = 0;
    for (auto pass : {FigurePass::Edges, FigurePass::Opaque, FigurePass::Translucent}) {
        EXPECT_FALSE(FigureInPass(z, pass, 0));
        EXPECT_TRUE(Build(z, pass).emptyOutput());
        EXPECT_TRUE(Build(z, pass).materials().empty());
    }
}

TEST(GLDrawFigure, MaterialsSolidAndEdgeTestsByPass) {
    struct Case {
        const char* name;
        int16_t style;
        int32_t lineColour;
        FigurePass pass;
        float alpha;
        bool solid, edges;
    };
    const Case cases[] = {
        {"opaque pass", 0, kLine, FigurePass::Opaque, 1.0f, true, true},
        {"edge list: edges only", 0, kLine, FigurePass::Edges, 1.0f, false, true},
        {"same colours: no edges in the opaque list", 0, kFill, FigurePass::Opaque, 1.0f, true,
         false},
        {"same colours: edges in the edge list", 0, kFill, FigurePass::Edges, 1.0f, false, true},
        {"style 1: fully transparent solid", 1, kLine, FigurePass::Translucent, 0.0f, true, true},
        {"style 7: alpha 0.75", 7, kLine, FigurePass::Translucent, 0.75f, true, true},
        {"same colours translucent: no edges", 4, kFill, FigurePass::Translucent, 0.375f, true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZukeiData z = Box();
        z.PaintStyle = c.style;
        z.LineCr = c.lineColour;
        EXPECT_TRUE(FigureInPass(z, c.pass, 0));
        const RecordingMeshSink sink = Build(z, c.pass);
        ASSERT_FALSE(sink.materials().empty());
        EXPECT_EQ(sink.materials()[0].colour, kFill);
        EXPECT_EQ(sink.materials()[0].alpha, c.alpha);
        const bool solid = sink.count(MeshPrimitive::Quads) > 0;
        EXPECT_EQ(solid, c.solid);
        EXPECT_EQ(sink.lines().size(), c.edges ? 12u : 0u);
        if (c.edges) {
            // Edges come after the solid, opaque, in the line colour.
            const auto& last = sink.materials().back();
            EXPECT_EQ(last.colour, c.lineColour);
            EXPECT_EQ(last.alpha, 1.0f);
            for (const auto& p : sink.primitives()) {
                if (p.kind == MeshPrimitive::Lines) EXPECT_GT(p.sequence, last.sequence);
            }
        }
    }
}

TEST(GLDrawFigure, PassMembership) {
    struct Case {
        int16_t style;
        uint8_t syu;
        int16_t picture;
        bool edges, opaque, translucent;
    };
    const Case cases[] = {
        {0, ZukeiData::SyuBox, 0, true, true, false},
        {3, ZukeiData::SyuBox, 0, false, false, true},
        {8, ZukeiData::SyuBox, 0, false, false, false},
        {0, ZukeiData::SyuBillboard, 1, false, false, false},  // picture 1 of 2: own builder
        {0, ZukeiData::SyuBillboard, 5, true, true, false},    // no such picture
    };
    for (const auto& c : cases) {
        ZukeiData z = Box();
        z.Syu = c.syu;
        z.PaintStyle = c.style;
        z.GazouNo = c.picture;
        EXPECT_EQ(FigureInPass(z, FigurePass::Edges, 2), c.edges);
        EXPECT_EQ(FigureInPass(z, FigurePass::Opaque, 2), c.opaque);
        EXPECT_EQ(FigureInPass(z, FigurePass::Translucent, 2), c.translucent);
    }
}

TEST(GLDrawFigure, PipeLineWithArrowHeads) {
    ZukeiData z = Figure(ZukeiData::SyuLine, {{0, 0}, {1000, 0}}, {500, 500});
    z.Keijo3D = 20;
    z.YaSyu = 3;
    z.YaSize = 100;
    SetSizes(z, {40});
    const RecordingMeshSink sink = Build(z, FigurePass::Opaque);
    // Shaft, two cones (strips of 6 sides each), then the shaft's end rings as edges.
    std::vector<const plenova::testing::RecordedPrimitive*> strips;
    for (const auto& p : sink.primitives()) {
        if (p.kind == MeshPrimitive::QuadStrip) strips.push_back(&p);
    }
    ASSERT_EQ(strips.size(), 3u);
    const auto& shaft = strips[0]->vertices;
    EXPECT_NEAR(shaft[0].position.x, 150.0f, 1e-3f);
    EXPECT_NEAR(shaft[1].position.x, 850.0f, 1e-3f);
    for (int k = 1; k <= 2; ++k) {
        const auto& cone = strips[k]->vertices;
        EXPECT_NEAR(std::hypot(cone[0].position.y, cone[0].position.z - 500), 50.0f, 1e-2f);
        EXPECT_NEAR(std::hypot(cone[1].position.y, cone[1].position.z - 500), 0.1f, 1e-3f);
        EXPECT_NEAR(cone[1].position.x, k == 1 ? 0.0f : 1000.0f, 1e-3f);
    }
    EXPECT_EQ(sink.lines().size(), 72u);
    for (const auto& l : sink.lines()) {
        EXPECT_TRUE(std::fabs(l.a.x - 150) < 1e-2f || std::fabs(l.a.x - 850) < 1e-2f);
    }
    // Zero length builds nothing for the shape.
    ZukeiData zero = z;
    zero.X(2) = 0;
    EXPECT_TRUE(Build(zero, FigurePass::Opaque).primitives().empty());
}

TEST(GLDrawFigure, LineSectionsByShapeCode) {
    struct Case {
        uint8_t shape;
        std::size_t solidVertices;
        std::size_t edgeLines;
    };
    const Case cases[] = {{10, 24, 12}, {30, 72, 36}, {31, 72, 36}, {40, 56, 24},
                          {50, 40, 18}, {41, 0, 0},   {0, 0, 0}};
    for (const auto& c : cases) {
        ZukeiData z = Figure(ZukeiData::SyuLine, {{0, 0}, {3000, 0}}, {1000, 1500});
        z.Keijo3D = c.shape;
        z.LineWidth = 100;
        z.Size2 = 200;
        z.Koguchi1 = 2;
        z.Koguchi2 = 1;
        SetSizes(z, {200, 400, 0, 0, 20, 10});
        const RecordingMeshSink sink = Build(z, FigurePass::Opaque);
        EXPECT_EQ(sink.count(MeshPrimitive::Quads) ? sink.primitives()[0].vertices.size() : 0u,
                  c.solidVertices)
            << int(c.shape);
        EXPECT_EQ(sink.lines().size(), c.edgeLines) << int(c.shape);
    }
    // A channel given only five sizes reads its web thickness as 0 and builds, never reading
    // past the sizes it has.
    ZukeiData five = Figure(ZukeiData::SyuLine, {{0, 0}, {3000, 0}}, {1000, 1000});
    five.Keijo3D = 40;
    SetSizes(five, {200, 400, 0, 0, 20, 99});
    five.SizeNum = 5;
    const RecordingMeshSink sink = Build(five, FigurePass::Opaque);
    EXPECT_NEAR(sink.bounds().max.y, 100.0f, 1e-3f);
    const auto& v = sink.primitives()[0].vertices;
    // Web vertices 6 and 7 stand at B/2 − Tw = B/2: the web has no thickness.
    EXPECT_NEAR(v[4 * 5].position.y, v[4 * 1].position.y, 1e-3f);
}

TEST(GLDrawFigure, WallJointPostsAndSteps) {
    ZukeiData z =
        Figure(ZukeiData::SyuPolyline, {{0, 0}, {4000, 0}, {4000, 3000}}, {3000, 3000, 3000});
    z.Keijo3D = 10;
    z.LineWidth = 200;
    z.Size2 = 2000;
    z.TopTakasa = Values({3050, 3050, 3050});  // within the threshold: no steps
    const RecordingMeshSink sink = Build(z, FigurePass::Opaque);
    // Two segments (strip + bottom + top each) and one joint post at the inner vertex only.
    const auto posts = sink.count(MeshPrimitive::QuadStrip) - 2;
    EXPECT_EQ(posts, 1u);
    for (const auto& p : sink.primitives()) {
        if (p.kind == MeshPrimitive::QuadStrip && p.vertices.size() == 14) {
            ExpectNear(p.vertices[0].position,
                       {4000 + 100 * std::cos(6.283186f / 6), 100 * std::sin(6.283186f / 6), 1000},
                       0.1f);
        }
    }
    // Edges: the first segment shows its start, the last its far end.
    EXPECT_EQ(sink.lines().size(), (2 + 3 + 3) * 2u);

    // A step at the middle vertex (more than half the wall height): a riser pipe and a step
    // post there, and the next segment starts at the second height.
    ZukeiData step = z;
    step.TopTakasa = Values({3000, 4500, 3000});
    const RecordingMeshSink stepped = Build(step, FigurePass::Opaque);
    EXPECT_EQ(stepped.count(MeshPrimitive::QuadStrip) - 2, 2u);
    EXPECT_FLOAT_EQ(stepped.bounds().max.z, 4500.0f);
}

TEST(GLDrawFigure, PolylineTubeRingsAndSteps) {
    struct Case {
        std::vector<std::pair<float, float>> points;
        std::size_t rings;
    };
    const Case cases[] = {{{{0, 0}, {2000, 0}}, 36}, {{{0, 0}, {2000, 0}, {2000, 2000}}, 72}};
    for (const auto& c : cases) {
        ZukeiData z =
            Figure(ZukeiData::SyuPolyline, c.points, std::vector<float>(c.points.size(), 1000));
        z.Keijo3D = 20;
        z.LineWidth = 100;
        const RecordingMeshSink sink = Build(z, FigurePass::Opaque);
        EXPECT_EQ(sink.lines().size(), c.rings);
    }
    // A polyline whose height arrays are shorter than its points reads the missing heights as 0,
    // and a step adds a vertical run up to the second height.
    ZukeiData z = Figure(ZukeiData::SyuPolyline, {{0, 0}, {2000, 0}, {2000, 2000}}, {1000});
    z.Keijo3D = 20;
    z.LineWidth = 100;
    z.TopTakasa = Values({1000, 2500});
    const RecordingMeshSink sink = Build(z, FigurePass::Opaque);
    EXPECT_GT(sink.bounds().max.z, 2000.0f);  // the run up to the step height
    EXPECT_LT(sink.bounds().min.z, 0.0f);     // points 2 and 3 at height 0
    EXPECT_EQ(z.Takasa.count(), 1);           // the record is not resized
}

TEST(GLDrawFigure, SlopedAndLeaningSolids) {
    {  // A sloped slab: thickness Size2·√(1 + g²) under the point heights.
        ZukeiData z = Box();
        z.Koubai = 2;
        z.Size2 = 100;
        z.Takasa = Values({1000, 1000, 1750, 1750});
        z.TopTakasa = Values({0, 1000, 1750, 0});
        z.OutX = Values({0, 0});
        z.OutY = Values({0, 1000});
        const RecordingMeshSink sink = Build(z, FigurePass::Opaque);
        const float t = 100 * std::sqrt(1 + 0.75f * 0.75f);
        EXPECT_NEAR(sink.bounds().min.z, 1000 - t, 1e-2f);
        EXPECT_NEAR(sink.bounds().max.z, 1750.0f, 1e-3f);
    }
    {  // A sloped polygon is built clockwise; the record keeps its order.
        ZukeiData z = Figure(ZukeiData::SyuPolygon, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}},
                             {1000, 1100, 1200, 1300});
        z.Koubai = 1;
        z.TopTakasa = Values({0, 0, 0, 0});
        const RecordingMeshSink sink = Build(z, FigurePass::Opaque);
        std::vector<float> x, y;
        for (const auto& p : sink.primitives()) {
            if (p.kind != MeshPrimitive::Polygon || p.vertices[0].normal.z <= 0) continue;
            for (const auto& v : p.vertices) {
                x.push_back(v.position.x);
                y.push_back(v.position.y);
            }
            EXPECT_EQ(p.vertices[1].position.z, 1300.0f);  // heights carried along
        }
        EXPECT_GT(ShoelaceSum(x, y, 4), 0.0);
        EXPECT_EQ(z.X(2), 1000.0f);
    }
    {  // A leaning cylinder has 6 sides; an upright one all of its 72 outline points.
        ZukeiData up = Ring(ZukeiData::SyuCylinder, 0, 0, 500, 72);
        const RecordingMeshSink upright = Build(up, FigurePass::Opaque);
        EXPECT_EQ(upright.primitives()[0].vertices.size(), 2u * 73);
        ZukeiData lean = up;
        lean.TopOffX = Values({300});
        lean.TopOffY = Values({0});
        // Sizes written as side lengths (or a taper) are not read: the radii are the ring's.
        SetSizes(lean, {1000, 1000, 600, 600});
        const RecordingMeshSink leaning = Build(lean, FigurePass::Opaque);
        EXPECT_EQ(leaning.primitives()[0].vertices.size(), 2u * 7);
        // The top ring (radius 500, square to the axis) around (300, 0, 2000).
        const float h = 2000 / std::hypot(2000.0f, 300.0f);
        EXPECT_NEAR(leaning.bounds().max.x, 300 + 500 * std::sqrt(0.75f) * h, 0.5f);
        // A ring of 400 × 200 gives radii 200 (along the axis frame's c2, +Y for an upright
        // axis) and 100 (along c3, −X) at both ends: six sides at 60° steps from c2.
        ZukeiData oval = Figure(ZukeiData::SyuCylinder, {{200, 0}, {0, 100}, {-200, 0}, {0, -100}},
                                {0, 2000});
        oval.TopOffX = Values({0.001f});
        oval.TopOffY = Values({0});
        SetSizes(oval, {100, 100, 100, 100});
        const RecordingMeshSink ovalSink = Build(oval, FigurePass::Opaque);
        EXPECT_NEAR(ovalSink.bounds().max.y - ovalSink.bounds().min.y, 400.0f, 1.0f);
        EXPECT_NEAR(ovalSink.bounds().max.x - ovalSink.bounds().min.x, 200 * std::sqrt(0.75f),
                    1.0f);
        EXPECT_EQ(leaning.shade(), plenova::view3d::models::ShadeModel::Flat);  // restored
    }
    {  // A leaning box: width and depth from the sizes around the centre of points 1 and 3.
        ZukeiData z = Box();
        z.TopOffX = Values({0});
        z.TopOffY = Values({500});
        SetSizes(z, {400, 200});
        const RecordingMeshSink sink = Build(z, FigurePass::Opaque);
        EXPECT_EQ(sink.count(MeshPrimitive::Quads), 1u);
        EXPECT_NEAR(sink.bounds().min.z, 0.0f, 30.0f);
        EXPECT_NEAR(sink.bounds().max.y, 500 + 500 + 100.0f, 40.0f);
        EXPECT_EQ(sink.lines().size(), 12u);
    }
}

TEST(GLDrawFigure, DimensionLabel) {
    TextListRec texts;
    texts.MaxLen = 4;
    texts.LineNum = 1;
    texts.ListNo = {77};
    {  // A dimension line of 3D length 0 lays its label along X.
        ZukeiData z = Figure(ZukeiData::SyuDimension, {{100, 100}, {100, 100}}, {0, 0});
        z.TextW = 400;
        z.TextH = 100;
        const RecordingMeshSink sink = Build(z, FigurePass::Opaque, texts);
        ASSERT_EQ(sink.textLists().size(), 1u);
        const auto& m = sink.textLists()[0].transform;
        ExpectNear(m.transformDirection({1, 0, 0}), {100, 0, 0});  // character width 400/4
        ExpectNear(m.transformDirection({0, 1, 0}), {0, 100, 0});
        EXPECT_EQ(sink.textLists()[0].listId, 77);
        EXPECT_EQ(sink.textLists()[0].colour, kLine);
    }
    {  // Along +Y rising: turned by the plan angle and tilted by the angle of (3D length, rise).
        ZukeiData z = Figure(ZukeiData::SyuDimension, {{0, 0}, {0, 3000}}, {0, 3000});
        z.TextW = 400;
        z.TextH = 100;
        const RecordingMeshSink sink = Build(z, FigurePass::Opaque, texts);
        ASSERT_EQ(sink.textLists().size(), 1u);
        const Vec3 along = sink.textLists()[0].transform.transformDirection({1, 0, 0});
        const float e = std::atan2(3000.0f, 3000 * std::sqrt(2.0f));
        ExpectNear(along / 100.0f, {0, std::cos(e), std::sin(e)}, 1e-4f);
    }
    {  // No label in the edge list, and none for a text without characters or lines.
        ZukeiData z = Figure(ZukeiData::SyuDimension, {{0, 0}, {1000, 0}}, {0, 0});
        EXPECT_TRUE(Build(z, FigurePass::Edges, texts).textLists().empty());
        TextListRec empty = texts;
        empty.MaxLen = 0;
        EXPECT_TRUE(Build(z, FigurePass::Opaque, empty).textLists().empty());
        empty = texts;
        empty.LineNum = 0;
        EXPECT_TRUE(Build(z, FigurePass::Opaque, empty).textLists().empty());
        empty = texts;
        empty.LineNum = 3;  // more lines than lists: only the lists there are
        EXPECT_EQ(Build(z, FigurePass::Opaque, empty).textLists().size(), 1u);
    }
}

TEST(GLDrawFigure, BadRecordsBuildLessButNeverReadPastTheirArrays) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<ZukeiData> figures;
    for (uint8_t syu : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 99}) {
        ZukeiData z = Figure(syu, {{0, 0}, {1000, 0}}, {});
        z.PointNum = 2000000000;  // far more than the arrays hold
        z.Keijo3D = syu == 7 ? 10 : 30;
        z.SizeNum = 30000;
        z.TopOffX = Values({100});
        figures.push_back(z);
        ZukeiData empty;
        empty.Syu = syu;
        empty.PointNum = 4;
        figures.push_back(empty);
        ZukeiData wild = Box();
        wild.Syu = syu;
        wild.Keijo3D = 20;
        SetSizes(wild, {nan, 1e30f, -5, nan});
        wild.LineWidth = nan;
        wild.Size2 = -1e30f;
        wild.YaSyu = 2;
        wild.YaSize = nan;
        figures.push_back(wild);
    }
    ZukeiData steps =
        Figure(ZukeiData::SyuStairs, {{0, 0}, {1000, 0}, {1000, 3000}, {0, 3000}}, {0, 3000});
    SetSizes(steps, {1e9f, 100, 0, 0});
    figures.push_back(steps);
    for (const auto& z : figures) {
        for (auto pass : {FigurePass::Edges, FigurePass::Opaque, FigurePass::Translucent}) {
            Build(z, pass);  // checks for misuse of the sink
        }
    }
}

// A figure's points are the leading run 1, 2, … that PointNum asks for and both coordinate
// arrays hold; the top face of an upright polygon shows which points were taken.
TEST(GLDrawFigure, PointsAreTheLeadingRunBothArraysHold) {
    const std::vector<float> hx{0, 1000, 1500, 1000, 0, -500}, hy{0, 0, 800, 1600, 1600, 800};
    auto bounded = [](const std::vector<float>& v, int32_t lower, int32_t count) {
        Array a = Array::withBounds(lower, lower + count - 1);
        for (int32_t i = 0; i < count; ++i) a(lower + i) = v[std::size_t(i)];
        return a;
    };
    struct Case {
        int32_t xLower, xCount, yLower, yCount, pointNum;
        int expected;  // points taken
    };
    const Case cases[] = {
        {1, 6, 1, 6, 6, 6}, {1, 6, 1, 5, 6, 5},  {1, 6, 1, 6, 4, 4},
        {0, 6, 1, 6, 6, 5},  // X starts at 0: X(1) .. X(5) are held
        {2, 6, 1, 6, 6, 0},  // X does not hold point 1
        {1, 6, 1, 6, 0, 0}, {1, 6, 1, 6, -3, 0}, {1, 6, 1, 6, 2000000000, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.xLower << "/" << c.xCount << " " << c.yLower << "/"
                                          << c.yCount << " n=" << c.pointNum);
        ZukeiData z = Figure(ZukeiData::SyuPolygon, {}, {0, 3000});
        z.X = bounded(hx, c.xLower, c.xCount);
        z.Y = bounded(hy, c.yLower, c.yCount);
        z.PointNum = c.pointNum;
        const RecordingMeshSink sink = Build(z, FigurePass::Opaque);
        const plenova::testing::RecordedPrimitive* top = nullptr;
        for (const auto& p : sink.primitives()) {
            if (p.kind == MeshPrimitive::Polygon && p.vertices[0].normal.z > 0) top = &p;
        }
        if (c.expected < 3) {
            EXPECT_EQ(top, nullptr);
            continue;
        }
        ASSERT_NE(top, nullptr);
        ASSERT_EQ(top->vertices.size(), std::size_t(c.expected));
        for (int k = 0; k < c.expected; ++k) {
            EXPECT_EQ(top->vertices[k].position.x, z.X(k + 1));
            EXPECT_EQ(top->vertices[k].position.y, z.Y(k + 1));
            EXPECT_EQ(top->vertices[k].position.z, 3000.0f);
        }
    }
}

// A stairs figure reaches the stairs builder with its values from the record: the step count
// Size3D(1) rounded halves to even, the stringer width Size3D(2), the thickness Size3D(3), the
// treads-only flag Size3D(4), the structure Keijo3D and the heights Takasa(1) and Takasa(2).
TEST(GLDrawFigure, StairsTakeTheirValuesFromTheRecord) {
    struct Case {
        const char* name;
        std::vector<float> sizes;
        uint8_t structure;
        int treads;                 // heights of upward faces in the flight or tread slabs
        std::size_t strips;         // quad strips: the flight (or one per tread) and a soffit
        std::size_t stringerQuads;  // side quads of the stringers
        std::size_t slopeFaces;     // polygons of a slope
        float highest;              // the flight's last riser reaches the upper edge
    };
    const Case cases[] = {
        {"10.5 steps are 10, steel", {10.5f, 0, 0, 0}, 2, 10, 1, 0, 0, 2700},
        {"11.5 steps are 12", {11.5f, 0, 0, 0}, 2, 12, 1, 0, 0, 2700},
        {"concrete adds the soffit", {10, 0, 0, 0}, 1, 10, 2, 0, 0, 2700},
        {"stringers 100 wide", {10, 100, 0, 0}, 2, 10, 1, 8, 0, 2700},
        {"treads only, the last a rise below", {10, 0, 0, -1}, 1, 10, 10, 0, 0, 2500},
        {"no steps: a slope 150 thick", {0.4f, 0, 150, 0}, 1, 0, 1, 0, 2, 2700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZukeiData z =
            Figure(ZukeiData::SyuStairs, {{0, 0}, {1000, 0}, {1000, 3000}, {0, 3000}}, {500, 2700});
        SetSizes(z, c.sizes);
        z.Keijo3D = c.structure;
        const RecordingMeshSink sink = Build(z, FigurePass::Opaque);
        std::set<int> up;
        std::size_t strips = 0, slope = 0;
        for (const auto& p : sink.primitives()) {
            if (p.kind == MeshPrimitive::Polygon && p.colour == kFill) ++slope;
            if (p.kind != MeshPrimitive::QuadStrip) continue;
            ++strips;
            for (const auto& v : p.vertices)
                if (v.normal.z > 0.5f) up.insert(int(std::lround(v.position.z)));
        }
        EXPECT_EQ(int(up.size()), c.treads);
        if (c.treads > 0) {
            // Rise (2700 − 500)/(n + 1): the first tread one rise above the lower edge.
            EXPECT_EQ(*up.begin(), int(std::lround(500 + 2200.0 / (c.treads + 1))));
        }
        EXPECT_EQ(strips, c.strips);
        std::size_t stringerQuads = 0;
        for (const auto& p : sink.primitives())
            if (p.kind == MeshPrimitive::Quads) stringerQuads += p.vertices.size() / 4;
        EXPECT_EQ(stringerQuads, c.stringerQuads);
        if (c.slopeFaces > 0) EXPECT_EQ(slope, c.slopeFaces);
        EXPECT_FLOAT_EQ(sink.bounds().max.z, c.highest);
    }
}
