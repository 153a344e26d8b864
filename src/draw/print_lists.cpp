/*
 * Selects a printer by exact device name, applies paper before orientation, and fills the
 * font-size list while it is disabled.
 */
#include "draw/print_lists.h"

#include <cstdio>

namespace plenova::draw {

void Set_PrinterByName(Printer& printer, const std::string& name) {
    for (const auto& info : printer.printers()) {
        if (info.deviceName == name) {
            printer.select(name);
            return;
        }
    }
}

int16_t Set_PrinterPaper(Printer& printer, int16_t paperCode, uint8_t orientation) {
    if (paperCode == -999) return -1;
    // A refused paper code returns here, before the orientation is touched.
    if (!printer.setPaperSize(paperCode)) return 0;
    return printer.setOrientation(orientation) ? -1 : 0;
}

void Set_FontSizeList(ListBox& list) {
    list.setEnabled(false);
    list.clear();
    for (int size = 9; size <= 72; ++size) {
        char text[8];
        std::snprintf(text, sizeof text, "%2d", size);
        list.addItem(text, size);
    }
    // The index counts from zero: 9 + 2 = 11.
    list.setListIndex(2);
    list.setEnabled(true);
}

}  // namespace plenova::draw
