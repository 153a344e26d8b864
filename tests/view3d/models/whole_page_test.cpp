// Every figure of the fixture document (one object of every kind, see tests/plan/fixture_page.h)
// reaches the sink in each pass that takes it, plain figures and those of an elevation sheet
// alike; figures that the 3D view draws with builders of its own (texts, billboards) and pens
// build nothing here. Scaffolds, enclosures, gates and machines have builders of their own.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "plan/fixture_page.h"
#include "support/recording_mesh_sink.h"
#include "view3d/models/figure_builder.h"

using namespace plenova::view3d::models;
using plenova::document::KindRitsumen;
using plenova::document::KindZukei;
using plenova::document::ZukeiData;
using plenova::testing::RecordingMeshSink;

namespace {

bool Builds(uint8_t syu) {
    switch (syu) {
        case ZukeiData::SyuPen:
        case ZukeiData::SyuText:
        case ZukeiData::SyuText2:
        case ZukeiData::SyuBillboard:
            return false;
        default:
            return true;
    }
}

}  // namespace

TEST(WholePage, EveryFigureReachesTheSinkInItsPasses) {
    auto doc = plenova::plan::fixture::MakeFixtureDocument();
    auto& page = doc.page(1);
    // Make the fixture's figures a mix of opaque and translucent ones with 3D shapes of every
    // family, so that every pass sees figures.
    std::vector<const ZukeiData*> figures;
    for (int i = 1; i <= page.ZuCount; ++i) figures.push_back(&page.Zu(i));
    for (int i = 1; i <= page.RtCount; ++i) {
        for (int j = 1; j <= page.Rt(i).ZuCount; ++j) figures.push_back(&page.Rt(i).Zu(j));
    }
    for (int i = 1; i <= page.ZuCount; ++i) {
        ZukeiData& z = page.Zu(i);
        if (z.Syu == ZukeiData::SyuLine) z.Keijo3D = 20;
        if (z.Syu == ZukeiData::SyuDimension) z.Keijo3D = 30;
        if (z.Syu == ZukeiData::SyuPolygon) z.PaintStyle = 0;
        if (z.Syu == ZukeiData::SyuCylinder) z.PaintStyle = 5;
    }
    TextListRec texts;
    texts.MaxLen = 8;
    texts.LineNum = 1;
    texts.ListNo = {1};

    std::set<uint8_t> kindsSeen;
    std::map<FigurePass, int> built;
    for (const ZukeiData* z : figures) {
        SCOPED_TRACE(::testing::Message() << "figure kind " << int(z->Syu));
        kindsSeen.insert(z->Syu);
        int passes = 0;
        for (auto pass : {FigurePass::Edges, FigurePass::Opaque, FigurePass::Translucent}) {
            if (!FigureInPass(*z, pass, doc.TextureNum)) continue;
            ++passes;
            RecordingMeshSink sink;
            DrawFigureInPass(sink, *z, texts, pass);
            EXPECT_EQ(sink.misuse(), 0);
            EXPECT_EQ(sink.primitives().empty(), !Builds(z->Syu)) << "pass " << int(pass);
            if (!sink.primitives().empty()) ++built[pass];
        }
        EXPECT_GE(passes, 1) << "a shown figure is in some pass";
    }
    // One figure of every kind, and every pass built something.
    EXPECT_EQ(kindsSeen.size(), 11u);
    EXPECT_GT(built[FigurePass::Edges], 0);
    EXPECT_GT(built[FigurePass::Opaque], 0);
    EXPECT_GT(built[FigurePass::Translucent], 0);
}
