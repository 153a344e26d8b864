// Feeds arbitrary text, as the clipboard holds it, to every reader of pasted text: the grid
// paste of the grid dialogs (at a single cell and over a selected range), the names of the
// category editor, the lift heights of the scaffold lift table, the names of the viewpoint
// list, and the cells of the whole-polyline points grid. The last bytes of the input choose the
// cursor rows and the selection. Pasting must keep every table's shape: the grid keeps its rows
// and columns, the lift table its rows, the viewpoint list its count, and every pasted row of
// the points grid has at least one cell (the dialog reads each row's first cell).

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "document/document.h"
#include "draw/grid_helpers.h"
#include "platform/clipboard.h"
#include "platform/grid_model.h"
#include "properties/grid/category_editor.h"
#include "properties/point_level_grid.h"
#include "scaffold/lift_table.h"
#include "scaffold/scaffold_fixture.h"
#include "support/fake_ui.h"
#include "view3d/core/walkthrough.h"

using namespace plenova;

namespace {

void GridPaste(FuzzedDataProvider& in, const std::string& text) {
    const int rows = in.ConsumeIntegralInRange<int>(2, 12);
    const int cols = in.ConsumeIntegralInRange<int>(2, 6);
    platform::GridModel g(rows, cols, 1, 1);
    for (int r = 1; r < rows; ++r)
        for (int c = 1; c < cols; ++c) g.setTextMatrix(r, c, std::to_string(r * 10 + c));
    const int r1 = in.ConsumeIntegralInRange<int>(0, rows), c1 = in.ConsumeIntegralInRange<int>(0, cols);
    if (in.ConsumeBool())
        g.select(r1, c1, in.ConsumeIntegralInRange<int>(0, rows), in.ConsumeIntegralInRange<int>(0, cols));
    else
        g.select(r1, c1, r1, c1);
    platform::MemoryClipboard clipboard;
    clipboard.setText(text);
    draw::Flex_PasteText(g, clipboard);
    if (g.rows() != rows || g.cols() != cols) std::abort();
    draw::Flex_CopySel(g, clipboard);
    draw::Flex_PasteText(g, clipboard);
    if (g.rows() != rows || g.cols() != cols) std::abort();
}

void CategoryPaste(FuzzedDataProvider& in, const std::string& text) {
    document::Document doc = document::NewDocument(10000, 10000);
    doc.BunruiList.erase();
    document::BunruiData b;
    b.BunruiName = "工程";
    for (const char* v : {"A", "B", "C"}) b.appendName(v);
    doc.BunruiList.append(b);
    doc.BunruiNum = 1;
    doc.resizePages(1);
    document::DrawOrderItem it;
    it.Kind = document::ObjectKind::Zukei;
    it.No = 1;
    it.Bui.append(2);  // "B" is in use
    doc.DocPages(1).ObjList.append(it);
    doc.DocPages(1).ObjCount = static_cast<int16_t>(doc.DocPages(1).ObjList.ubound());

    testing::FakeUi ui;
    platform::MemoryClipboard clipboard;
    properties::grid::CategoryEditor editor(doc, ui, clipboard);
    editor.load();
    const int rows = editor.grid().rows();
    const int row = in.ConsumeIntegralInRange<int>(0, rows);
    editor.grid().select(row, 1, in.ConsumeIntegralInRange<int>(0, rows), 1);
    clipboard.setText(text);
    editor.paste();
    if (editor.grid().rows() != rows) std::abort();
    if (in.ConsumeBool()) editor.ok(); else editor.cancel();
}

void LiftPaste(FuzzedDataProvider& in, const std::string& text) {
    const int lifts = in.ConsumeIntegralInRange<int>(1, 12);
    const document::AshibaData a = scaffold::testing::MakeScaffold(2, 1800, lifts, 1700, 200);
    scaffold::LiftTable table;
    table.load(a, 0, 0);
    const std::size_t rows = table.rows().size();
    table.paste(in.ConsumeIntegralInRange<int>(-1, static_cast<int>(rows)), text);
    if (table.rows().size() != rows) std::abort();
    table.computeLevels();
    document::AshibaData work = a;
    std::vector<float> heights;
    table.apply(work, heights);
}

void ViewpointPaste(FuzzedDataProvider& in, const std::string& text) {
    const int n = in.ConsumeIntegralInRange<int>(0, 5);
    document::PageViewData v;
    v.VpCount = static_cast<int16_t>(n);
    v.Vp.redim(0, n);
    for (int i = 1; i <= n; ++i) v.Vp(i).VpName = "v" + std::to_string(i);
    view3d::core::ViewpointListEditor editor(v);
    // The grid's selection: the current cell and the other corner, in the number or name column,
    // from one row before the list to one after it.
    view3d::core::ViewpointListEditor::CellSelection sel;
    sel.row = in.ConsumeIntegralInRange<int>(-1, n);
    sel.col = in.ConsumeIntegralInRange<int>(0, 1);
    sel.rowSel = in.ConsumeIntegralInRange<int>(-1, n);
    sel.colSel = in.ConsumeIntegralInRange<int>(0, 1);
    platform::MemoryClipboard clipboard;
    clipboard.setText(text);
    editor.pasteCells(sel, clipboard);
    if (static_cast<int>(editor.rows().size()) != n) std::abort();
    editor.close(true, v);
    if (v.VpCount != n) std::abort();
}

void PointCells(const std::string& text) {
    const auto cells = platform::ClipCells(text);
    for (const auto& row : cells) {
        if (row.empty()) std::abort();
        for (const std::string& cell : row) (void)properties::CellNumber(cell);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The choices come from the last bytes of the input (up to 16, a quarter at most), the text
    // is what is left at its front.
    const std::size_t k = std::min<std::size_t>(size / 4, 16);
    const std::string text(reinterpret_cast<const char*>(data), size - k);
    FuzzedDataProvider pick(data + size - k, k);
    GridPaste(pick, text);
    CategoryPaste(pick, text);
    LiftPaste(pick, text);
    ViewpointPaste(pick, text);
    PointCells(text);
    return 0;
}
