// Feeds arbitrary bytes to the scaffold elevation editor as one of its undo step files
// ("A_Undo000000001.@@@" of its undo folder): undo reads the record back, and the editor then
// works on whatever record it took: it paints the elevation (both ways round), hit-tests clicks
// with every tool, changes the foot, the width and pitch, edits stairs and handrails, writes a
// redo step and reads it back, and closes. None of it may crash or read past a table; the
// record the editor closes on must encode and decode again.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "document/binary_io.h"
#include "fuzz_files.h"
#include "platform/recording_canvas.h"
#include "scaffold/elevation.h"
#include "scaffold/scaffold_editor.h"
#include "scaffold/scaffold_fixture.h"

using namespace plenova;
using namespace plenova::scaffold;

namespace {

void Paint(const document::AshibaData& a, bool mirror) {
    const ViewBox box = Ashiba_ContentBox(a);
    const ViewBox w =
        Ashiba_ScaleSet(box.left, box.bottom, box.right, box.top, 800, 600, mirror);
    platform::RecordingCanvas canvas(800, 600);
    canvas.setScale(w.left, w.top, w.right, w.bottom);
    Ashiba_DrawElevation(canvas, a, mirror);
    const int stairs = a.KaidanNum;
    for (int i = 1; i <= stairs && i <= 4; ++i) Ashiba_DrawStair(canvas, a, i, kStairColor, 2);
    (void)Ashiba_LiftDimText(a);
    (void)Ashiba_SpanDimText(a, mirror);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const plenova::fuzzing::ScratchFolder scratch;
    document::AshibaData record = testing::MakeScaffold(3, 1800, 3, 1700, 200);
    AshibaEditor editor(record, scratch.path());
    if (!editor.undoSave(true)) std::abort();
    scratch.put(Ashiba_StepFile(scratch.path(), false, 1).filename().string(), {data, size});
    if (!editor.undo()) return 0;  // refused: the record stays as it was

    const document::AshibaData loaded = editor.EditAshiba;
    Paint(loaded, false);
    Paint(loaded, true);

    // Clicks at the corners, the middle and a few points inside the box, with every tool.
    const ViewBox box = Ashiba_ContentBox(loaded);
    const double t = 100;
    std::vector<std::pair<double, double>> points = {
        {box.left, box.bottom}, {box.right, box.top}, {(box.left + box.right) / 2, (box.bottom + box.top) / 2}};
    for (int k = 0; k <= 3; ++k) points.push_back({Ashiba_Dist(loaded, k) + 1, DanHAt(loaded, k) + 1});
    for (const char* tool : {kToolOff, kToolOn, kToolSheetOn, kToolDel}) {
        editor.setTool(tool);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            editor.leftPress(points[i].first, points[i].second, false, t);
            editor.move(true);
            AshibaEditor::Highlight h;
            editor.release(points[i + 1].first, points[i + 1].second, t, &h);
            int span = 0, lift = 0;
            Ashiba_CellAt(editor.EditAshiba, points[i].first, points[i].second, span, lift);
            Ashiba_CellsInBox(editor.EditAshiba, points[i].first, points[i].second,
                              points[i + 1].first, points[i + 1].second);
            Ashiba_HandrailAt(editor.EditAshiba, points[i].first, points[i].second, t);
        }
    }
    // The stair flight menu: pick, move one end, delete.
    for (const auto& [x, y] : points) {
        if (editor.rightPress(x, y, t)) {
            editor.startStairEndMove();
            editor.leftPress(x + 900, y + 1700, false, t);
            if (editor.rightPress(x, y, t)) editor.deleteStair();
        }
    }
    if (editor.EditAshiba.AsListNum > 0) Ashiba_RemoveHandrail(editor.EditAshiba, 1);
    editor.setFoot(1);
    editor.setFoot(0);
    editor.applyWidthPitch(600, 1800);
    editor.fillDefaultName();
    Paint(editor.EditAshiba, editor.mirror());

    // Redo and undo move the record through the step files both ways.
    editor.undoSave(true);
    editor.undo();
    editor.redo();
    editor.close();
    const std::vector<uint8_t> bytes = document::EncodeValue(editor.EditAshiba);
    document::BinaryReader r(bytes);
    document::AshibaData back;
    if (!r.read(back)) std::abort();
    return 0;
}
