#pragma once
// The fixture page (fixture_page.h) with the test catalogues of machine_fixtures.h loaded, so
// that its tower crane (position 16, P1 (35000, 15000), jib towards +Y) and its catalogue
// machine (position 17, the arm machine at (42000, 15000)) have models, and a fixed view:
// SnapDist 50 mm, grips of 100 mm, one screen millimetre 20 mm.

#include <gtest/gtest.h>

#include <initializer_list>

#include "machine_fixtures.h"
#include "plan/fixture_page.h"
#include "plan/hit_view.h"
#include "plan/painter_helpers.h"
#include "plan/selection.h"
#include "plan/workspace.h"
#include "platform/recording_canvas.h"

namespace plenova::plan::testing {

inline HitView FixtureView() {
    HitView v;
    v.SnapDist = 50;
    v.SelPointUnit = 100;
    v.ScreenMm = 20;
    v.ZoomPer = 100;
    return v;
}

struct PickingTest : ::testing::Test {
    document::Document doc = [] {
        document::Document d = fixture::MakeFixtureDocument();
        d.Catalogue = TestCatalogues();
        return d;
    }();
    Workspace ws{doc};
    HitView view = FixtureView();

    // The text figures' stored frames (the view has no measurer), measured as the text tools
    // measure them, on a surface of 10 plan units a pixel.
    PickingTest() {
        platform::RecordingCanvas surface{1000, 1000, 96};
        surface.setScale(0, 10000, 10000, 0);
        for (int n : {4, 9}) Set_TextFrameWH(ws, surface, doc.page(1).Zu(n));
    }

    document::PageData& page() { return doc.curPage(); }
    const document::DrawOrderItem& item(int pos) { return page().ObjList(pos); }

    void select(std::initializer_list<int16_t> positions) {
        for (int16_t pos : positions) {
            int16_t p = pos, data = 0;
            ASSERT_TRUE(ObjSelectSet(ws, page().ObjList(pos).Kind, p, "", data)) << pos;
        }
    }
    std::vector<int16_t> selectedPositions() const {
        std::vector<int16_t> out;
        for (const SelectEntry& e : ws.SelectObjects) out.push_back(e.ObjNo);
        return out;
    }
};

}  // namespace plenova::plan::testing
