#pragma once
// The page commands of the page menu, the tab pop-up and the tool bar: previous and next page,
// the page list, adding, copying or moving, deleting and renaming a page (in the elevation
// mode renaming edits the sheet's properties). Each change of the pages is one undo step. No
// Qt here.

#include <cstdint>
#include <string>

namespace plenova::shell {

class Shell;

inline constexpr const char* kNewPageNameCaption = "新規 : ページ名の設定";
inline constexpr const char* kPageNameCaptionTail = " : ページ名の設定";

// `Menu_Page`: "PageBefore", "PageNext", "PageSelect", "PageAdd", "PageCopy", "PageDelete",
// "PageName"; any other name does nothing.
void Menu_Page(Shell& shell, const std::string& MenuSw, int16_t MesFlg = -1);

// The question of "PageDelete" for a page name.
std::string PageDeleteQuestion(const std::string& pageName);

}  // namespace plenova::shell
