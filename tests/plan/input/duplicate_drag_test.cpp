// Duplicating by drag with the real edit operations: every copy is entered in the draw order
// under its source's kind, however often the draw-order list grows (and moves) on the way.

#include <gtest/gtest.h>

#include "plan/input/input_fixture.h"
#include "plan/input/recorded_undo.h"
#include "plan/page_objects.h"

namespace plenova::plan::input::testing {
namespace {

TEST_F(InputTest, DuplicateDragEntersEveryCopyUnderItsSourcesKind) {
    RecordedUndo undo(*this);
    const document::PageData& page = doc.curPage();
    const int16_t sources = page.ObjCount;
    ASSERT_EQ(sources, fixture::FixtureObjectCount);
    std::vector<document::EntryKind> kinds;
    for (int16_t pos = 1; pos <= sources; ++pos) {
        select({pos});
        kinds.push_back(page.ObjList(pos).Kind);
    }
    // Three drags of every object: the list grows past its room more than once, each time
    // while a copy's kind is being entered.
    for (int round = 1; round <= 3; ++round) {
        ws.input.SetMode = "Duplicate";
        ws.input.EditMode = "Box";
        ws.input.EditMode2 = "Duplicate";
        ws.input.DragSw = -1;
        ws.input.ClickNum = 1;  // the base point was clicked: this release places the copies
        ws.input.NowX = 9000;
        ws.input.NowY = 2000;
        release(9000 + 2000 * round, 2000);
        ASSERT_EQ(page.ObjCount, sources * (round + 1)) << round;
        for (int16_t k = 0; k < sources; ++k) {
            const int16_t pos = static_cast<int16_t>(sources * round + k + 1);
            const document::DrawOrderItem& item = page.ObjList(pos);
            EXPECT_EQ(item.Kind, kinds[static_cast<std::size_t>(k)]) << round << " " << pos;
            EXPECT_TRUE(VisitObject(page, item.Kind, item.No, [](const auto&) {}))
                << round << " " << pos;
        }
    }
}

}  // namespace
}  // namespace plenova::plan::input::testing
