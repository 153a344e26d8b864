/*
 * Turns category and value indexes into list entries and back; both queries first pass one check
 * that gives null for a category index outside the count or the list.
 */
#include "document/category_queries.h"

#include <cstdint>

namespace plenova::document {

namespace {

const BunruiData* Category(const Document& doc, int c) {
    if (c < 1 || c > doc.BunruiNum || !doc.BunruiList.contains(c)) return nullptr;
    return &doc.BunruiList(c);
}

}  // namespace

ListItems Set_BunruiList(const Document& doc, int c, int sBui, int16_t sBuiSw) {
    ListItems out;
    const BunruiData* cat = Category(doc, c);
    if (!cat) return out;
    for (int i = 1; i <= cat->NameNum && cat->Names.contains(i); ++i)
        out.Items.push_back({cat->Names(i), i});
    // The value index counts from 1 and ListIndex from 0, so value 1 is row 0.
    if (sBui > 0 && sBui <= static_cast<int>(out.Items.size()) && sBuiSw != -1)
        out.ListIndex = sBui - 1;
    return out;
}

int16_t Find_BunruiItem(Document& doc, int c, const std::string& text, int16_t sBuiSw) {
    if (text.empty() || sBuiSw == -1) return 0;
    if (!Category(doc, c)) return 0;
    BunruiData& cat = doc.BunruiList(c);
    for (int i = 1; i <= cat.NameNum && cat.Names.contains(i); ++i)
        if (cat.Names(i) == text) return static_cast<int16_t>(i);
    // appendName adds 1 in 16 bits, so a full category has to be refused before it.
    if (cat.NameNum >= INT16_MAX) return 0;
    if (cat.NameNum < 0) cat.NameNum = 0;  // a negative count holds no values
    cat.appendName(text);
    return cat.NameNum;
}

}  // namespace plenova::document
