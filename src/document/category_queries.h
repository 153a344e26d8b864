#pragma once
// Lookups in the document's property categories (BunruiList): the value list of a category for
// a combo box, and the index of a value by its name, appended when the name is new. This is how
// the property dialogs create category values from typed text.

#include <cstdint>
#include <string>

#include "document/categories.h"
#include "document/document.h"
#include "document/list_items.h"

namespace plenova::document {

// The value names of category c (1-based), item data their index; entry sBui is chosen when
// 0 < sBui <= NameNum and sBuiSw is not -1. Empty for a category index outside the list.
ListItems Set_BunruiList(const Document& doc, int c, int sBui, int16_t sBuiSw);

// Index of the first value of category c named text (exact comparison); a new name is appended
// (NameNum + 1, the per-value arrays grown with it) and its index returned. 0 when text is
// empty, sBuiSw is -1 (mixed), c lies outside the list, or the category holds the most values
// its count can record.
int16_t Find_BunruiItem(Document& doc, int c, const std::string& text, int16_t sBuiSw);

}  // namespace plenova::document
