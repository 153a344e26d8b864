// Random drags, handle edits, rotations and flips on the fixture page with the real edit
// operations: nothing may crash, the selection must keep naming existing objects, and every
// undo step recorded on the way must bring back exactly the page it saved.

#include <gtest/gtest.h>

#include <random>

#include "document/binary_io.h"
#include "document/temp_folder.h"
#include "plan/handles.h"
#include "plan/input/edit_ops.h"
#include "plan/input/input_fixture.h"
#include "plan/input/recorded_undo.h"
#include "plan/undo_steps.h"

namespace plenova::plan::input::testing {
namespace {

TEST_F(InputTest, RandomEditsKeepTheDocumentConsistentAndUndoable) {
    RecordedUndo undo(*this);
    // The whole fixture page in view.
    ws.ScaleX1 = 0;
    ws.ScaleY1 = 0;
    ws.ScaleX2 = 50000;
    ws.ScaleY2 = 40000;
    in.updateViewMetrics();

    std::mt19937 rng(19);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto anywhere = [&](double& x, double& y) {
        x = pick(50000);
        y = pick(30000);
    };
    const char* rotations[] = {"Kaiten90", "Kaiten180", "Kaiten270"};
    for (int i = 0; i < 3000; ++i) {
        ws.input.SetMode = "Mark";
        const document::PageData& page = doc.curPage();
        // Select one to three random objects.
        SelectClear(ws);
        for (int k = pick(3); k >= 0; --k) {
            int16_t pos = static_cast<int16_t>(1 + pick(page.ObjCount)), data = 0;
            ObjSelectSet(ws, page.ObjList(pos).Kind, pos, "", data);
        }
        double x = 0, y = 0;
        anywhere(x, y);
        switch (pick(6)) {
            case 0: {  // a rotation tool clicked on a random point
                ws.input.SetMode = rotations[pick(3)];
                click(x, y);
                break;
            }
            case 1:
                if (in.edits()) in.edits()->Hanten(in);
                break;
            default: {  // a drag from a random point, often a handle or a body
                move(x, y);
                press(x, y, P::kButtonLeft, pick(3) == 0 ? P::kModCtrl : 0);
                wait(750);
                for (int m = pick(4); m >= 0; --m) {
                    double tx = 0, ty = 0;
                    anywhere(tx, ty);
                    move(tx, ty, pick(4));
                }
                double tx = 0, ty = 0;
                anywhere(tx, ty);
                release(tx, ty, P::kButtonLeft, pick(4));
                break;
            }
        }
        in.resetInput();
        for (const SelectEntry& e : ws.SelectObjects) {
            const auto* item = DrawOrderEntry(doc.curPage(), e.ObjNo);
            ASSERT_NE(item, nullptr) << "event " << i;
            ASSERT_TRUE(VisitObject(doc.curPage(), item->Kind, item->No, [](const auto&) {}));
        }
    }
    ASSERT_GT(undo.saved.size(), 100u);
    int undone = 0;
    ASSERT_NO_FATAL_FAILURE(undo.undoInReverse(300, undone));
    EXPECT_GT(undone, 100);
}

}  // namespace
}  // namespace plenova::plan::input::testing
