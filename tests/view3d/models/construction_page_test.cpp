// Every scaffold, enclosure, gate, crane and machine of the fixture document (with a crawler and
// a rough-terrain crane added, and the program's own catalogue loaded) reaches the sink in the
// passes that take it, each machine with one label carrying its index, and building leaves the
// document as it was.

#include <gtest/gtest.h>

#include "construction_model_support.h"
#include "plan/fixture_page.h"
#include "support/fake_ui.h"
#include "view3d/models/crawler_crane_model.h"
#include "view3d/models/enclosure_model.h"
#include "view3d/models/machine_model.h"
#include "view3d/models/rough_terrain_crane_model.h"
#include "view3d/models/scaffold_model.h"
#include "view3d/models/tower_crane_model.h"

using namespace plenova::view3d::models;
using namespace plenova::document;
using plenova::testing::RecordingMeshSink;

namespace fx = plenova::plan::fixture;

TEST(ConstructionPage, EveryObjectReachesTheSinkInItsPasses) {
    Document doc = fx::MakeFixtureDocument();
    plenova::testing::FakeUi ui;
    ASSERT_EQ(Buhin_FileRead(doc.Catalogue, PLENOVA_BUILD_DIR "/data/PN_Buhin.Dat", false, ui),
              BuhinFileStatus::Loaded);
    PageData& page = doc.page(1);
    fx::AddFixtureObject(page, fx::FixtureMachine(MachineData::SyubetsuCrawler, 5000, 20000));
    MachineData rough = fx::FixtureMachine(MachineData::SyubetsuRough, 15000, 20000);
    rough.BoomLength = 20000;
    rough.BoomAngle = 60;
    rough.Out = 6000;
    fx::AddFixtureObject(page, rough);
    // The plan fixture's scaffold has its lifts but no heights and no framed bays: frame them all,
    // with sheets, on lifts of 1700.
    AshibaData& a = page.As(1);
    a.DanH.redim(0, a.Dansu);
    for (int k = 0; k <= a.Dansu; ++k) a.DanH(k) = 1700.0f * k;
    for (int i = 1; i <= a.PointNum; ++i)
        for (int k = 1; k <= a.Dansu; ++k) a.setWaku(i, k, 2);
    const PageData pageBefore = page;
    const Catalogues catalogueBefore = doc.Catalogue;

    const MachineScene scene{doc.DocPageMacCtl.contains(1) ? &doc.DocPageMacCtl(1) : nullptr, 0};
    const SheetDefaults sheets{};
    std::size_t built = 0;
    for (int16_t pos = 1; pos <= page.ObjCount; ++pos) {
        const DrawOrderItem& item = page.ObjList(pos);
        SCOPED_TRACE(std::to_string(item.Kind ? static_cast<int>(*item.Kind) : -1) + " " +
                     std::to_string(item.No));
        RecordingMeshSink opaque, translucent;
        if (item.Kind == plenova::document::ObjectKind::Ashiba) {
            GL_DrawAshibaFrames(opaque, page.As(item.No));
            GL_DrawAshibaSheets(translucent, page.As(item.No), sheets);
            EXPECT_FALSE(translucent.emptyOutput());
        } else if (item.Kind == plenova::document::ObjectKind::Karikakoi) {
            GL_DrawKarikakoiOpaque(opaque, page.Kk(item.No));
            GL_DrawKarikakoiTranslucent(translucent, page.Kk(item.No));
        } else if (item.Kind == plenova::document::ObjectKind::Gate) {
            GL_DrawGateOpaque(opaque, page.Gt(item.No));
        } else if (item.Kind == plenova::document::ObjectKind::Machine) {
            const MachineData& m = page.Mc(item.No);
            auto draw = [&](RecordingMeshSink& sink, const MachineScene& sc) {
                switch (m.Syubetsu) {
                    case MachineData::SyubetsuTower:
                        GL_DrawTowerCrane(sink, m, doc.Catalogue, sc, item.No);
                        break;
                    case MachineData::SyubetsuCrawler:
                        GL_DrawCrawlerCrane(sink, m, doc.Catalogue, sc, item.No);
                        break;
                    case MachineData::SyubetsuRough:
                        GL_DrawRoughCrane(sink, m, doc.Catalogue, sc, item.No);
                        break;
                    default:
                        GL_DrawMachine(sink, m, doc.Catalogue, sc, item.No);
                }
            };
            draw(opaque, scene);
            // While machines move to a scene they are drawn without their name labels.
            RecordingMeshSink moving;
            draw(moving, MachineScene{scene.Control, 0, true});
            EXPECT_TRUE(moving.labels().empty());
            EXPECT_FALSE(moving.emptyOutput());
            ASSERT_EQ(opaque.labels().size(), 1u);
            EXPECT_EQ(opaque.labels()[0].machineIndex, item.No);
            EXPECT_NEAR(opaque.labels()[0].at.x, m.X1, 0.01f);
            EXPECT_NEAR(opaque.labels()[0].at.y, m.Y1, 0.01f);
        } else {
            continue;
        }
        ++built;
        EXPECT_FALSE(opaque.emptyOutput());
        EXPECT_EQ(opaque.misuse(), 0);
        EXPECT_EQ(translucent.misuse(), 0);
        EXPECT_EQ(opaque.shade(), plenova::view3d::models::ShadeModel::Flat);
    }
    EXPECT_EQ(built, 7u);  // scaffold, enclosure, gate, tower crane, machine, crawler, rough
    EXPECT_EQ(page, pageBefore);
    EXPECT_EQ(doc.Catalogue, catalogueBefore);
}
