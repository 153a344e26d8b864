// 100,000 random events across every input tool: nothing may crash, every index the input
// leaves behind must name something that exists, and every undo step recorded on the way must
// bring back exactly the page it saved.

#include <gtest/gtest.h>

#include <random>

#include "document/binary_io.h"
#include "document/temp_folder.h"
#include "input_fixture.h"
#include "plan/create/creation_tools.h"
#include "plan/input/edit_ops.h"
#include "plan/input/recorded_undo.h"
#include "plan/input/zoom.h"
#include "plan/undo_steps.h"

namespace plenova::plan::input::testing {
namespace {

void ExpectConsistent(const Workspace& ws, const document::PageData& page) {
    for (const SelectEntry& e : ws.SelectObjects) {
        const auto* item = DrawOrderEntry(page, e.ObjNo);
        ASSERT_NE(item, nullptr) << e.ObjNo;
        ASSERT_EQ(item->Kind, e.Kind);
        bool exists = VisitObject(page, item->Kind, item->No, [](const auto&) {});
        ASSERT_TRUE(exists);
    }
    const InputState& s = ws.input;
    ASSERT_GE(s.ClickNum, 0);
    ASSERT_LE(s.ClickNum, kClickMax);
    if (s.DrugPointNo != 0) ASSERT_GT(s.DrugObjNo, 0);
    ASSERT_GE(ws.ZoomPer, kZoomMin);
    ASSERT_LE(ws.ZoomPer, kZoomMax);
    ASSERT_GT(ws.ScaleX2, ws.ScaleX1);
    ASSERT_GT(ws.ScaleY2, ws.ScaleY1);
}

// The creation tools' dialogs as a user who confirms every proposal: stairs as proposed, no text
// and no real size typed, no scaffold editor.
class ConfirmingPorts final : public create::CreationPorts {
  public:
    std::optional<create::TextEntry> textDialog(const create::TextEntry&) override {
        return std::nullopt;
    }
    bool stairsDialog(create::StairsValues&) override { return true; }
    std::optional<bool> scaffoldEditor(document::AshibaData&, EditorPlace) override {
        return std::nullopt;
    }
    std::optional<double> realLength(double) override { return std::nullopt; }
    void rescalePage(double) override {}
    void applyColor(const std::string&, int32_t) override {}
    void colorToolsChanged() override {}
    void setColorToolIcon(int32_t, const std::string&) override {}
    void textSettings() override {}
    void openElevationSheet() override {}
    void newElevationSheet(float, float, float, float, const std::string&) override {}
    void textEntered(const std::string&) override {}
};

TEST_F(InputTest, HundredThousandRandomEventsLeaveAConsistentDocument) {
    // The real edit operations: drags, copies, rotations and flips.
    RecordedUndo undo(*this);
    // The creation tools take part too.
    create::CreationState creation;
    ConfirmingPorts creationPorts;
    create::InstallCreationTools(in, creation, creationPorts);
    const std::vector<std::string> tools = {
        "SetMode_Mark",         "SetMode_Pen",       "SetMode_Eraser",    "SetMode_Line",
        "SetMode_Box",          "SetMode_Circle",    "SetMode_Polygon",   "SetMode_Lines",
        "SetMode_Text",         "SetMode_Step",      "SetMode_BillBord",  "SetMode_Ritsumen",
        "SetMode_Ashiba",       "SetMode_Karikakoi", "SetMode_Gate",      "SetMode_Machine",
        "SetMode_Buhin",        "SetMode_Scale",     "SetMode_HaikeiSet", "SetMode_Gage",
        "SetMode_Spoit",        "SetMode_Move",      "SetMode_Duplicate", "SetMode_Kaiten",
        "SetMode_Kaiten90",     "SetMode_Kaiten180", "SetMode_Kaiten270", "SetMode_KaitenKakudo",
        "SetMode_EditDistance", "SetMode_PitchCopy", "SetMode_Stump",     "SetMode_Kenchiku"};
    const int keys[] = {P::kKeyEscape, P::kKeySpace,  P::kKeyLeft, P::kKeyUp,     P::kKeyRight,
                        P::kKeyDown,   P::kKeyDelete, P::kKeyF,    P::kKeyPageUp, 65};
    std::mt19937 rng(20261214);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int i = 0; i < 100000; ++i) {
        // Mostly near the page's objects, sometimes anywhere in the window.
        const double x = ws.ScaleX1 + (ws.ScaleX2 - ws.ScaleX1) * (rng() % 10001) / 10000.0;
        const double y = ws.ScaleY1 + (ws.ScaleY2 - ws.ScaleY1) * (rng() % 10001) / 10000.0;
        const int mods = pick(4) == 0 ? pick(8) : 0;
        const int button = 1 << pick(3);
        switch (pick(20)) {
            case 0:
                in.Menu_Input(tools[pick(static_cast<int>(tools.size()))]);
                break;
            case 1:
            case 2:
            case 3:
                press(x, y, button, mods);
                break;
            case 4:
            case 5:
            case 6:
                if (held) {
                    int b = held & -held;
                    release(x, y, b, mods);
                } else {
                    release(x, y, button, mods);
                }
                break;
            case 7:
                in.mouse(event(MouseAction::DoubleClick, x, y, button, held, mods));
                break;
            case 8:
                keyDown(keys[pick(10)], mods);
                break;
            case 9:
                in.wheel({pick(3) - 1, mods, x, y});
                break;
            case 10:
                wait(pick(700));
                break;
            case 11:
                in.Menu_InputCancel(pick(4));
                break;
            default:
                move(x, y, mods);
                break;
        }
        // The window repaints between events now and then.
        if (ws.RefreshFlg != 0 && pick(3) == 0) {
            ws.RefreshFlg = 0;
            in.repainted();
        }
        // Keep the view within reach of the page so that the objects stay in play.
        if (ws.ZoomPer < 20 || ws.ZoomPer > 2000 || ws.ScaleX1 < -200000 || ws.ScaleX1 > 200000) {
            ws.ScaleX1 = 0;
            ws.ScaleY1 = 0;
            ws.ScaleX2 = 10000;
            ws.ScaleY2 = 8000;
            ws.ZoomPer = 100;
        }
        ExpectConsistent(ws, doc.curPage());
        if (HasFatalFailure()) FAIL() << "after event " << i;
    }
    ASSERT_FALSE(undo.saved.empty());
    // Undo in reverse: each step brings back the page as it was saved.
    int undone = 0;
    ASSERT_NO_FATAL_FAILURE(
        undo.undoInReverse(200, undone, [&] { ExpectConsistent(ws, doc.curPage()); }));
    EXPECT_GT(undone, 10);
}

}  // namespace
}  // namespace plenova::plan::input::testing
