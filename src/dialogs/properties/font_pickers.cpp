/*
 * Fills Qt combo boxes with font names and styles by wrapping them as list boxes, so that the
 * shared draw functions can load the preset lists into them.
 */
#include "dialogs/properties/font_pickers.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include "draw/font_lists.h"
#include "plan/input/presets.h"
#include "platform/qt/font_map.h"
#include "platform/qt/qt_list_box.h"

namespace plenova::dialogs {

void FillFontCombo(QComboBox* combo, const std::vector<std::string>& installedFonts,
                   bool vertical) {
    // The presets need the window's own font family besides the installed names, so it is looked
    // up first.
    const std::string windowFont =
        platform::JapaneseFamilyOf(QGuiApplication::font()).toStdString();
    platform::QtComboListBox box(combo);
    draw::Set_FontCombo(box, shell::FontNamePresets(installedFonts, windowFont), vertical);
}

std::vector<std::string> InstalledFonts() {
    return platform::ProgramFontNames();
}

void FillFontStyleList(QComboBox* list) {
    platform::QtComboListBox box(list);
    draw::Set_FontStyleList(box, shell::FontStylePresets());
}

}  // namespace plenova::dialogs
