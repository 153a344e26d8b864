#pragma once
// The font name and style lists of the text and font dialogs, filled from the same preset lists
// as the tool bar's font box: the installed fonts in descending order of their names (the
// window's own font the default) and the four font styles.

#include <QComboBox>
#include <string>
#include <vector>

namespace plenova::dialogs {

// The font box: the fonts of one writing direction (vertical forms begin with "@"), the
// typeface selected before kept in the other direction.
void FillFontCombo(QComboBox* combo, const std::vector<std::string>& installedFonts,
                   bool vertical = false);
// The program's font list (platform::ProgramFontNames): the installed fonts, the Windows faces
// drawn with their stand-ins, and their vertical forms.
std::vector<std::string> InstalledFonts();
// The style list " 標準", " 斜体", " 太字", " 太字斜体" (item data 0 to 3).
void FillFontStyleList(QComboBox* list);

}  // namespace plenova::dialogs
