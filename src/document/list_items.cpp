/*
 * Linear search, so among entries with equal item data the lowest position wins.
 */
#include "document/list_items.h"

namespace plenova::document {

int Get_ListIndexByItemData(const ListItems& list, int32_t value) {
    for (std::size_t i = 0; i < list.Items.size(); ++i)
        if (list.Items[i].ItemData == value) return static_cast<int>(i);
    return -1;
}

}  // namespace plenova::document
