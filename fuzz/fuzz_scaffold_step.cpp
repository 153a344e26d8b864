// Feeds arbitrary bytes to the scaffold elevation editor as one of its undo step files
// ("A_Undo000000001.@@@" of its undo folder): undo reads the record back, and the editor then
// works on whatever record it took: it paints the elevation (both ways round), hit-tests clicks
// with every tool, changes the foot, the lifts (through the lift dialog's table) and the width
// and pitch, edits stairs and handrails, writes a redo step and reads it back, and closes. None
// of it may crash or read past a table; the record the editor closes on must encode and decode
// again.
//
// The paint is bounded as the structural targets bound their grids: a scaffold of many bays,
// handrails or stair treads paints the same code as a small one, only longer (a valid run of
// 32767 spans paints a million operations), so the elevation of a record asking for more than
// kFuzzPaintWork operations is not painted; everything else still runs on it. The surface
// painted on counts the lines, boxes and texts instead of keeping them (a recorded operation
// costs some microseconds under the sanitizers, and a stair flight alone draws a tread per mm).

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "document/binary_io.h"
#include "fuzz_files.h"
#include "platform/recording_canvas.h"
#include "scaffold/elevation.h"
#include "scaffold/lift_table.h"
#include "scaffold/scaffold_editor.h"
#include "scaffold/scaffold_fixture.h"

using namespace plenova;
using namespace plenova::scaffold;

namespace {

// The most drawing operations one paint of the elevation may take here.
constexpr int64_t kFuzzPaintWork = 20000;

// A count field as the painter reads it: at most the last index of its list.
int64_t Listed(int16_t count, const platform::BoundedArray<float>& list) {
    return std::clamp<int64_t>(count, 0, list.isSized() ? std::max(0, list.ubound()) : 0);
}

// The drawing operations the painter takes for `a`, counted from above: the frames of the bays
// of the stored table within the lifts and spans, the guide lines, the treads of every stair and
// the end handrails.
int64_t PaintWork(const document::AshibaData& a) {
    int64_t work = 16 + std::max<int64_t>(a.Dansu, 0) + std::max<int64_t>(a.PointNum, 0);
    if (a.Waku.isSized() && !a.Waku.empty()) {
        const int64_t lifts = std::min<int64_t>(a.Dansu, a.Waku.ubound(1)) -
                              std::max(1, a.Waku.lbound(1)) + 1;
        const int64_t spans = std::min<int64_t>(a.PointNum, a.Waku.ubound(2)) -
                              std::max(1, a.Waku.lbound(2)) + 1;
        if (lifts > 0 && spans > 0) work += 12 * lifts * spans;
    }
    for (int64_t i = 1; i <= Listed(a.KaidanNum, a.KaidanX1); ++i) {
        auto at = [&](const platform::BoundedArray<float>& v) {
            return v.contains(static_cast<int32_t>(i)) ? double(v(static_cast<int32_t>(i))) : 0.0;
        };
        const double run = std::abs(at(a.KaidanX2) - at(a.KaidanX1));
        work += 8 + (run < 4096 ? static_cast<int64_t>(run) + 1 : 4096);  // NaN: 4096
        if (work > kFuzzPaintWork) break;
    }
    return work + 2 * Listed(a.AsListNum, a.AsList);
}

// The recording canvas's surface and text metrics, with the frequent operations only counted.
class CountingCanvas : public platform::RecordingCanvas {
  public:
    using RecordingCanvas::RecordingCanvas;
    int64_t drawn = 0;

    void setForeColor(platform::Color c) override { Canvas::setForeColor(c); }
    void setDrawStyle(int style) override { Canvas::setDrawStyle(style); }
    void setDrawWidth(int width) override { Canvas::setDrawWidth(width); }
    void setFillStyle(int style) override { Canvas::setFillStyle(style); }
    void setFillColor(platform::Color c) override { Canvas::setFillColor(c); }
    void drawLine(double, double, double, double, platform::Color) override { ++drawn; }
    void drawRect(double, double, double, double, platform::Color, bool) override { ++drawn; }
    void drawEllipse(double, double, double, double, platform::Color) override { ++drawn; }
};

void Paint(const document::AshibaData& a, bool mirror) {
    if (PaintWork(a) > kFuzzPaintWork) return;
    const ViewBox box = Ashiba_ContentBox(a);
    const ViewBox w =
        Ashiba_ScaleSet(box.left, box.bottom, box.right, box.top, 800, 600, mirror);
    CountingCanvas canvas(800, 600);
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
    // The lift dialog: OK with one lift more than the record has.
    {
        document::AshibaData work = editor.EditAshiba;
        LiftTable table;
        table.load(work, 0, 0);
        table.countFocused();
        (void)table.countEntered(std::to_string(std::clamp(work.Dansu + 1, 1, 50)));
        std::vector<float> heights;
        table.apply(work, heights);
        editor.applyLifts(work);
    }
    Paint(editor.EditAshiba, editor.mirror());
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
