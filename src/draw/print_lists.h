#pragma once
// The printer settings and the font pickers: choosing the printer by its device name, setting
// its paper and orientation, and filling the font-size, font-style and font-name lists of the
// text and font dialogs from the preset lists.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/list_box.h"
#include "platform/printer.h"

namespace plenova::draw {

using platform::ListBox;
using platform::Printer;

// Makes the first printer whose device name equals `name` current. Nothing changes when none
// does or it cannot be selected; no print job is started or ended.
void Set_PrinterByName(Printer& printer, const std::string& name);

// Sets the paper code and the orientation (1 portrait, 2 landscape). -1 when done (also for
// the code -999, which leaves paper and orientation as they are); 0 when the printer refused
// the paper (the orientation is then not touched) or the orientation.
int16_t Set_PrinterPaper(Printer& printer, int16_t paperCode, uint8_t orientation);

// Fills the list with the sizes 9 to 72 (" 9", "10", … with the size as item value) and
// selects 11. The list is cleared first.
void Set_FontSizeList(ListBox& list);

namespace detail {
template <class V>
int32_t ItemValue(V value) {
    double v = static_cast<double>(value);
    if (!std::isfinite(v)) return 0;
    return static_cast<int32_t>(std::nearbyint(std::clamp(v, -2147483648.0, 2147483647.0)));
}
}  // namespace detail

// Fills the list with the presets 1..count (records with `Name`, `Value` and `DefaultFlg`, held
// in a 1-based array such as BoundedArray) and selects the last default one, else the first.
template <class Presets>
void Set_FontStyleList(ListBox& list, const Presets& presets, int count) {
    list.setEnabled(false);
    list.clear();
    int selected = -1;
    for (int i = 1; i <= count && presets.contains(i); ++i) {
        const auto& p = presets(i);
        list.addItem(p.Name, detail::ItemValue(p.Value));
        if (p.DefaultFlg != 0) selected = list.count() - 1;
    }
    list.setListIndex(selected >= 0 ? selected : 0);
    list.setEnabled(true);
}

// Fills the combo with the font-name presets of one writing direction: the vertical forms
// (names beginning "@") when `vertical` is set, the others when not. The same typeface stays
// selected in its other form; failing that the first default preset, else the first item.
template <class Presets>
void Set_FontCombo(ListBox& combo, const Presets& presets, int count, bool vertical) {
    auto base = [](const std::string& name) {
        return name.starts_with("@") ? name.substr(1) : name;
    };
    const std::string remembered = base(combo.selectedText());
    combo.setEnabled(false);
    combo.clear();
    int byName = -1;
    int byDefault = -1;
    for (int i = 1; i <= count && presets.contains(i); ++i) {
        const auto& p = presets(i);
        const std::string name = p.Name;
        if (name.starts_with("@") != vertical) continue;
        combo.addItem(name, detail::ItemValue(p.Value));
        int index = combo.count() - 1;
        if (!remembered.empty() && base(name) == remembered) byName = index;
        if (byDefault < 0 && p.DefaultFlg != 0) byDefault = index;
    }
    combo.setListIndex(byName >= 0 ? byName : byDefault >= 0 ? byDefault : 0);
    combo.setEnabled(true);
}

}  // namespace plenova::draw
