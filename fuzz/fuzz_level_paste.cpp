// Feeds arbitrary bytes as clipboard text pasted into the level list, then runs the list's OK
// checks and builds the new list against a page with used levels: no crash, no used row
// changed, the new list ascending by height.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "document/document.h"
#include "levels/level_list.h"
#include "platform/clipboard.h"
#include "support/fake_ui.h"

using namespace plenova;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    document::PageData page;
    page.Kai.redim(0, 2);
    page.Kai(1).KaiName = "1F";
    page.Kai(2).KaiName = "2F";
    page.Kai(2).Takasa = 3500;
    page.KaiCount = 2;
    document::ZukeiData box;
    box.Syu = document::ZukeiData::SyuBox;
    box.Kai.append(2);
    box.Kai.append(2);
    page.Zu.append(box);
    page.ZuCount = 1;
    document::DrawOrderItem item;
    item.Kind = plenova::document::ObjectKind::Zukei;
    item.No = 1;
    page.ObjList.append(item);
    page.ObjCount = 1;

    platform::GridModel grid;
    levels::LoadLevelGrid(grid, page);
    // The first two bytes choose the paste target: row and block height.
    const int row = 1 + data[0] % 8, rows = data[1] % 4;
    grid.select(row, levels::kColName, row + rows, levels::kColName + (data[1] >> 7));
    platform::MemoryClipboard clipboard;
    clipboard.setText(std::string(reinterpret_cast<const char*>(data + 2), size - 2));
    testing::FakeUi ui;
    levels::LevelPasteCells(grid, clipboard, ui);
    if (grid.textMatrix(1, levels::kColName) != "2F") std::abort();  // the used level's row
    if (!levels::CheckLevelRows(grid, ui)) return 0;
    const levels::NewLevelList list = levels::BuildLevelList(grid, page);
    for (int k = 2; k <= list.count; ++k)
        if (list.kai(k).Takasa < list.kai(k - 1).Takasa) std::abort();
    if (list.renumbering.map[2] == 0) std::abort();  // the used level always comes back
    return 0;
}
