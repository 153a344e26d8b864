#pragma once
// The lists of the font pickers: the sizes 9 to 72, the font styles and the font names as the
// text and font dialogs offer them. The style and name lists are filled from preset lists whose
// entries carry `Name`, `Value` and `DefaultFlg` (the shell's NameValueData).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/list_box.h"

namespace plenova::draw {

// Fills the list with the sizes 9 to 72, each right-aligned in two characters (" 9", "10", …)
// with the size as item data, and selects the third (11). The list is cleared first.
void Set_FontSizeList(platform::ListBox& list);

// Fills the list afresh with every preset's name, its value as item data, and selects the last
// preset marked as default (the first when none is). Disabled while it is filled.
template <class Preset>
void Set_FontStyleList(platform::ListBox& list, const std::vector<Preset>& presets) {
    list.setEnabled(false);
    list.clear();
    int chosen = 0;
    for (std::size_t i = 0; i < presets.size(); ++i) {
        list.addItem(presets[i].Name, static_cast<int32_t>(presets[i].Value));
        if (presets[i].DefaultFlg != 0) chosen = static_cast<int>(i);
    }
    list.setListIndex(chosen);
    list.setEnabled(true);
}

// A font name without the leading "@" of its vertical-writing form.
inline std::string_view FontBaseName(std::string_view name) {
    return name.starts_with('@') ? name.substr(1) : name;
}

// Fills the combo afresh with the font presets of one writing direction: the vertical forms
// (names beginning "@") when `vertical`, the others when not; each with its value as item data.
// The typeface selected before stays selected in the other form (the last entry of that name);
// failing that the first preset marked as default is selected, else the first entry.
template <class Preset>
void Set_FontCombo(platform::ListBox& combo, const std::vector<Preset>& presets, bool vertical) {
    const std::string remembered(FontBaseName(combo.selectedText()));
    const bool hadSelection = combo.listIndex() >= 0;
    combo.setEnabled(false);
    combo.clear();
    int same = -1, preset = -1, added = 0;
    for (const Preset& p : presets) {
        if (std::string_view(p.Name).starts_with('@') != vertical) continue;
        combo.addItem(p.Name, static_cast<int32_t>(p.Value));
        if (hadSelection && FontBaseName(p.Name) == remembered) same = added;
        if (preset < 0 && p.DefaultFlg != 0) preset = added;
        ++added;
    }
    combo.setListIndex(same >= 0 ? same : preset >= 0 ? preset : 0);
    combo.setEnabled(true);
}

}  // namespace plenova::draw
