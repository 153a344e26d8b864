#pragma once
// The size list of the font pickers: the sizes 9 to 72 as the text and font dialogs offer them.

#include "platform/list_box.h"

namespace plenova::draw {

// Fills the list with the sizes 9 to 72, each right-aligned in two characters (" 9", "10", …)
// with the size as item data, and selects the third (11). The list is cleared first.
void Set_FontSizeList(platform::ListBox& list);

}  // namespace plenova::draw
