#include "view3d/core/scene.h"

#include <gtest/gtest.h>

#include "../../plan/fixture_page.h"
#include "document/binary_io.h"
#include "document/catalogue.h"
#include "document/file_helpers.h"
#include "support/recording_mesh_sink.h"

namespace plenova::view3d::core {
namespace {

namespace fx = plan::fixture;
using document::Document;
using testing::RecordingMeshSink;

Document FixtureWithCatalogue() {
    Document doc = fx::MakeFixtureDocument();
    const auto bytes = document::ReadWholeFile(PLENOVA_BUILD_DIR "/data/PN_Buhin.Dat");
    if (bytes) {
        document::BinaryReader r(*bytes);
        document::ReadCatalogues(r, doc.Catalogue);
    }
    return doc;
}

std::size_t Built(Family family, const SceneInputs& in) {
    RecordingMeshSink sink;
    PageSceneSource(in).build(family, sink);
    EXPECT_EQ(sink.misuse(), 0) << static_cast<int>(family);
    return sink.vertexCount();
}

TEST(Scene, FixturePageFillsEveryFamily) {
    const Document doc = FixtureWithCatalogue();
    const SceneInputs in{doc, doc.curPage()};
    EXPECT_GT(Built(Family::Edges, in), 0u);
    EXPECT_GT(Built(Family::Objects, in), 0u);
    EXPECT_GT(Built(Family::Machines, in), 0u);
    EXPECT_EQ(Built(Family::ControlledMachine, in), 0u);  // no machine under control
    EXPECT_EQ(Built(Family::Frame, in), 8u);              // four lines round the page extent
    EXPECT_FALSE(PageSceneSource(in).empty());
}

TEST(Scene, MachineUnderControlLeavesTheMachineList) {
    const Document doc = FixtureWithCatalogue();
    SceneInputs all{doc, doc.curPage()};
    SceneInputs controlled = all;
    controlled.machines.MacControlNo = 1;
    const std::size_t both = Built(Family::Machines, all);
    const std::size_t rest = Built(Family::Machines, controlled);
    const std::size_t one = Built(Family::ControlledMachine, controlled);
    EXPECT_GT(one, 0u);
    EXPECT_LT(rest, both);
}

TEST(Scene, FrameIsTheInverseOfTheBackground) {
    Document doc = fx::MakeFixtureDocument();
    doc.PlanBackColor = 0x102030;
    RecordingMeshSink sink;
    BuildFrameFamily(sink, {doc, doc.curPage()});
    ASSERT_EQ(sink.primitives().size(), 1u);
    EXPECT_EQ(sink.primitives()[0].colour, 0x102030 ^ 0xFFFFFF);
    const auto& p = doc.curPage().Pic(0);
    EXPECT_EQ(sink.primitives()[0].vertices[2].position.x, p.X + p.W);
}

TEST(Scene, TranslucentOrderRisesInKey) {
    Document doc = fx::MakeFixtureDocument();
    document::PageData& page = doc.curPage();
    // Figures: fill style 1 (key 0), 5 (key 0.5), 9 (none), 0 (opaque, none).
    page.Zu(page.ObjList(fx::PosBox).No).PaintStyle = 5;
    page.Zu(page.ObjList(fx::PosCylinder).No).PaintStyle = 1;
    page.Zu(page.ObjList(fx::PosPolygon).No).PaintStyle = 9;
    page.Zu(page.ObjList(fx::PosPolyline).No).PaintStyle = 0;
    // Enclosure alpha 2/8: key 0.75. Scaffold sheets style 7: alpha 6/8, key 0.25.
    page.Kk(page.ObjList(fx::PosEnclosure).No).PaintStyle = 3;
    document::AshibaData& a = page.As(page.ObjList(fx::PosScaffold).No);
    a.SheetStyle = 7;
    a.SheetCr = 255;
    const auto order = TranslucentOrder({doc, page});
    std::vector<int32_t> positions;
    for (const TranslucentItem& i : order) positions.push_back(i.code / 10000);
    for (std::size_t i = 1; i < order.size(); ++i) EXPECT_LE(order[i - 1].key, order[i].key);
    auto at = [&](int32_t pos) {
        return std::find(positions.begin(), positions.end(), pos) - positions.begin();
    };
    EXPECT_LT(at(fx::PosCylinder), at(fx::PosScaffold));
    EXPECT_LT(at(fx::PosScaffold), at(fx::PosBox));
    EXPECT_LT(at(fx::PosBox), at(fx::PosEnclosure));
    // Fill style 9 is drawn nowhere; an opaque figure is gathered but draws nothing here.
    EXPECT_EQ(std::count(positions.begin(), positions.end(), fx::PosPolygon), 0);

    RecordingMeshSink sink;
    BuildTranslucentFamily(sink, {doc, page});
    EXPECT_EQ(sink.misuse(), 0);
    // The enclosure panel comes last, in its line colour at alpha 2/8.
    ASSERT_FALSE(sink.materials().empty());
    EXPECT_FLOAT_EQ(sink.materials().back().alpha, 0.25f);
}

TEST(Scene, OnlyBlendingFacesOfTheTranslucentFamilyLeaveDepthAlone) {
    // The alphas the translucent family draws with, and whether those faces write depth.
    struct Case {
        const char* what;
        float alpha;
        bool writesDepth;
    };
    const Case cases[] = {
        {"figure fill style 1: fully transparent, hides what lies behind", 0.0f, true},
        {"figure fill style 2", 1.0f / 8, false},
        {"figure fill style 5", 0.5f, false},
        {"figure fill style 8", 7.0f / 8, false},
        {"enclosure panel style 0 (-1/8, taken as 0)", -1.0f / 8, true},
        {"scaffold sheet style 1: opaque", 1.0f, true},
        {"scaffold sheet style 1 in the order's key", 0.999f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TranslucentFaceWritesDepth(c.alpha), c.writesDepth) << c.what;

    // On a page: a style-1 figure's faces write depth, a style-5 figure's do not.
    Document doc = fx::MakeFixtureDocument();
    document::PageData& page = doc.curPage();
    page.Zu(page.ObjList(fx::PosBox).No).PaintStyle = 5;
    page.Zu(page.ObjList(fx::PosCylinder).No).PaintStyle = 1;
    RecordingMeshSink sink;
    BuildTranslucentFamily(sink, {doc, page});
    int writing = 0, blending = 0;
    for (const auto& m : sink.materials()) {
        if (m.alpha == 0.0f) writing += TranslucentFaceWritesDepth(m.alpha) ? 1 : 0;
        if (m.alpha == 0.5f) blending += TranslucentFaceWritesDepth(m.alpha) ? 0 : 1;
    }
    EXPECT_GT(writing, 0);
    EXPECT_GT(blending, 0);
}

// The fixture page with every object hidden but the one at draw-order position `pos`.
Document OnlyShown(int16_t pos) {
    Document doc = fx::MakeFixtureDocument();
    document::PageData& page = doc.curPage();
    for (int32_t i = 1; i <= page.ZuCount; ++i) page.Zu(i).ShowFlg = 0;
    for (int32_t i = 1; i <= page.AsCount; ++i) page.As(i).ShowFlg = 0;
    for (int32_t i = 1; i <= page.KkCount; ++i) page.Kk(i).ShowFlg = 0;
    for (int32_t i = 1; i <= page.GtCount; ++i) page.Gt(i).ShowFlg = 0;
    for (int32_t i = 1; i <= page.RtCount; ++i) {
        page.Rt(i).ShowFlg = 0;
        for (int32_t j = 1; j <= page.Rt(i).ZuCount; ++j) page.Rt(i).Zu(j).ShowFlg = 0;
    }
    const document::DrawOrderItem& item = page.ObjList(pos);
    if (item.Kind == document::ObjectKind::Zukei) page.Zu(item.No).ShowFlg = -1;
    if (item.Kind == document::ObjectKind::Ashiba) page.As(item.No).ShowFlg = -1;
    if (item.Kind == document::ObjectKind::Karikakoi) page.Kk(item.No).ShowFlg = -1;
    return doc;
}

// The alphas of the translucent list's faces (a figure whose line colour differs from its fill
// colour adds its edges in the line colour at alpha 1; those are left out).
std::vector<float> TranslucentAlphas(const Document& doc) {
    RecordingMeshSink sink;
    BuildTranslucentFamily(sink, {doc, doc.curPage()});
    std::vector<float> alphas;
    for (const auto& m : sink.materials())
        if (alphas.empty() || m.alpha != 1.0f) alphas.push_back(m.alpha);
    return alphas;
}

// A figure by its fill style: 0 is solid (the object list) with its edges (the edge list); 1 to 8
// go to the translucent list only, with alpha (style − 1)/8 (style 1: fully transparent); 9 and
// more are drawn in none of them.
TEST(Scene, AFiguresFillStyleChoosesItsLists) {
    struct Case {
        uint8_t style;
        bool solid;
        std::vector<float> alphas;
    };
    const Case cases[] = {{0, true, {}}, {1, false, {0.0f}}, {5, false, {0.5f}},
                          {8, false, {0.875f}}, {9, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        Document doc = OnlyShown(fx::PosBox);
        doc.curPage().Zu(doc.curPage().ObjList(fx::PosBox).No).PaintStyle = c.style;
        const SceneInputs in{doc, doc.curPage()};
        EXPECT_EQ(Built(Family::Objects, in) > 0, c.solid);
        EXPECT_EQ(Built(Family::Edges, in) > 0, c.solid);
        EXPECT_EQ(TranslucentAlphas(doc), c.alphas);
    }
}

// An enclosure of fill style 1 has opaque panels; with 2..8 its panels are translucent (alpha
// (style − 1)/8) and only its supports opaque; with 0 (no fill) it has no panel. A scaffold
// whose sheets have style 1 draws them in the translucent list with alpha 1.
TEST(Scene, EnclosurePanelsAndScaffoldSheets) {
    Document opaque = OnlyShown(fx::PosEnclosure);
    opaque.curPage().Kk(opaque.curPage().ObjList(fx::PosEnclosure).No).PaintStyle = 1;
    Document glass = OnlyShown(fx::PosEnclosure);
    glass.curPage().Kk(glass.curPage().ObjList(fx::PosEnclosure).No).PaintStyle = 3;
    const std::size_t withPanels = Built(Family::Objects, {opaque, opaque.curPage()});
    const std::size_t supports = Built(Family::Objects, {glass, glass.curPage()});
    EXPECT_GT(supports, 0u);
    EXPECT_GT(withPanels, supports);
    EXPECT_TRUE(TranslucentAlphas(opaque).empty());
    EXPECT_EQ(TranslucentAlphas(glass), std::vector<float>{0.25f});
    // No fill (0): the supports stand alone, no panel in the translucent list either.
    Document none = OnlyShown(fx::PosEnclosure);
    none.curPage().Kk(none.curPage().ObjList(fx::PosEnclosure).No).PaintStyle = 0;
    EXPECT_EQ(Built(Family::Objects, {none, none.curPage()}), supports);
    EXPECT_TRUE(TranslucentOrder({none, none.curPage()}).empty());
    RecordingMeshSink noPanel;
    BuildTranslucentFamily(noPanel, {none, none.curPage()});
    EXPECT_TRUE(noPanel.materials().empty());

    Document sheets = OnlyShown(fx::PosScaffold);
    document::AshibaData& a = sheets.curPage().As(sheets.curPage().ObjList(fx::PosScaffold).No);
    a.SheetStyle = 1;
    a.SheetCr = 0x123456;
    for (int32_t span = 1; span <= a.PointNum; ++span)
        for (int32_t lift = 1; lift <= a.Dansu; ++lift) a.setWaku(span, lift, 2);
    RecordingMeshSink sink;
    BuildTranslucentFamily(sink, {sheets, sheets.curPage()});
    ASSERT_EQ(sink.materials().size(), 1u);
    EXPECT_EQ(sink.materials()[0].colour, 0x123456);
    EXPECT_EQ(sink.materials()[0].alpha, 1.0f);
    EXPECT_GT(sink.vertexCount(), 0u);
}

TEST(Scene, EmptyPageIsAnEmptyScene) {
    Document doc = fx::MakeFixtureDocument();
    document::PageData empty;
    EXPECT_TRUE(PageSceneSource({doc, empty}).empty());
}

}  // namespace
}  // namespace plenova::view3d::core
