#pragma once
// The content of a list or combo box as the core fills it: entries with their display text and
// item data, the chosen entry and, for an editable combo box, its text. The front end copies it
// into the real control.

#include <cstdint>
#include <string>
#include <vector>

namespace plenova::document {

struct ListItem {
    std::string Text;
    int32_t ItemData = 0;
    bool operator==(const ListItem&) const = default;
};

struct ListItems {
    std::vector<ListItem> Items;
    int ListIndex = -1;  // 0-based; -1 when no entry is chosen
    std::string Text;    // edit text of an editable combo box

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        out.reserve(Items.size());
        for (const auto& item : Items) out.push_back(item.Text);
        return out;
    }
};

// List position (0-based) of the first entry whose item data equals value, -1 when none.
int Get_ListIndexByItemData(const ListItems& list, int32_t value);

}  // namespace plenova::document
