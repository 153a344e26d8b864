#pragma once
// Object names and name lists, the "(n)" rule that makes a copied name unique, and the keyword
// search of the object lists.
//
// An object without a name is shown under a word for its kind ("足場", "円柱", "ｸﾛｰﾗ(M1)" ...).
// The name list of a page (ObjNameList) counts the objects and elevation-sheet items per name
// and keeps a flag per name across rebuilds; names compare without regard to letter case there.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/catalogue.h"
#include "document/document.h"
#include "document/list_items.h"

namespace plenova::document {

// Display name of the object at draw-order position pos of the page; shown receives the
// object's ShowFlg. An unknown kind, or a position or index outside its list, gives an empty
// name and leaves shown untouched. A crane whose model index names no model of its catalogue
// is shown by its kind word alone, a catalogue machine without a model by an empty name.
// The word for a figure's kind (`Syu`) in object names and lists: "ペン", "線分", "文字" …; empty
// for kinds without one.
const char* FigureKindWord(int syu);

std::string Get_ObjName(const Catalogues& catalogues, const PageData& page, int pos,
                        int16_t& shown);

// The same with the document's catalogues.
std::string Get_ObjName(const Document& doc, const PageData& page, int pos, int16_t& shown);

// Display name of item pos of an elevation sheet's own draw order (figures only).
std::string Get_RitsumenItemName(const RitsumenData& sheet, int pos);

struct ObjNameEntry {
    std::string Name;
    int16_t Flag = 0;   // kept per name by the show-by-name dialog
    int32_t Count = 0;  // objects and elevation items with this name
    bool operator==(const ObjNameEntry&) const = default;
};

// The name list of a page, in order, keyed by name without regard to letter case.
struct ObjNameList {
    std::vector<ObjNameEntry> Items;

    ObjNameEntry* find(std::string_view name);
    const ObjNameEntry* find(std::string_view name) const;
};

// The word under which an object without a name is listed.
inline constexpr const char* kNoNameText = "(設定なし)";

// Rebuilds the list for a page (callers pass the current page), keeping each name's flag.
void Collect_ObjNames(const Catalogues& catalogues, const PageData& page, ObjNameList& list);

// Rebuilds the list for the document's current page (empty without one).
void Collect_ObjNames(const Document& doc, ObjNameList& list);

// Rebuilds the list and returns the name combo's content: every name in list order, the entry
// equal to sName chosen unless sNameSw is -1; an editable combo's text is sName, or empty when
// sNameSw is not 0.
ListItems Set_ObjNameCombo(const Catalogues& catalogues, const PageData& page, ObjNameList& list,
                           const std::string& sName, int16_t sNameSw, bool editable);

ListItems Set_ObjNameCombo(const Document& doc, ObjNameList& list, const std::string& sName,
                           int16_t sNameSw, bool editable);

// text with its "(n)" suffix set so that it differs from every name of the list: the stem alone
// when no name equals text or shares its stem, else stem + "(m)" with m one more than the
// largest suffix among the names with that stem. Never one of the names.
std::string Make_UniqueName(const std::string& text, const std::vector<std::string>& names);

// Words of a search text, split at half- and full-width spaces, each upper-cased and in
// full-width form.
std::vector<std::string> Split_Keywords(const std::string& text);

// -1 when text holds every word (mode "AND") or any word (other modes), compared after
// upper-casing and full-width conversion; -1 for no words.
int16_t Check_KeywordMatch(const std::string& text, const std::vector<std::string>& words,
                           std::string_view mode);

}  // namespace plenova::document
