#include "draw/font_lists.h"

#include <cstdio>

namespace plenova::draw {

void Set_FontSizeList(platform::ListBox& list) {
    list.setEnabled(false);
    // Cleared first: a list filled twice would otherwise hold every size twice.
    list.clear();
    for (int size = 9; size <= 72; ++size) {
        char text[8];
        std::snprintf(text, sizeof text, "%2d", size);
        list.addItem(text, size);
    }
    list.setListIndex(2);
    list.setEnabled(true);
}

}  // namespace plenova::draw
