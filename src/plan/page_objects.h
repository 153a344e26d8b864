#pragma once
// Reaching the object record that a draw-order entry or a selection entry names. Every lookup
// checks the index against the kind's count and the list's bounds, so data read from a file
// can never lead outside a list.

#include <string_view>
#include <type_traits>

#include "document/page_records.h"

namespace plenova::plan {

// True for the six kind codes of a draw-order list.
inline bool IsObjectKind(std::string_view kind) {
    return kind == "ZU" || kind == "MC" || kind == "RT" || kind == "AS" || kind == "KK" ||
           kind == "GT";
}

namespace detail {
template <class List, class Fn>
bool VisitListItem(List& list, int count, int no, Fn&& fn) {
    if (no < 1 || no > count || !list.contains(no)) return false;
    fn(list(no));
    return true;
}
}  // namespace detail

// Record number `no` of a list with its count, or null outside 1..count and the list bounds.
template <class List>
auto* ListItem(List& list, int count, int no) {
    using Item = std::remove_reference_t<decltype(list(1))>;
    if (no < 1 || no > count || !list.contains(no)) return static_cast<Item*>(nullptr);
    return &list(no);
}

// Calls fn(record) with record number `no` of the list of `kind` on the page (ZukeiData,
// MachineData, RitsumenData, AshibaData, KarikakoiData or GateData, const when the page is).
// False, and fn not called, for another kind or an index outside 1..count of that list.
template <class Page, class Fn>
bool VisitObject(Page& page, std::string_view kind, int no, Fn&& fn) {
    if (kind == "ZU") return detail::VisitListItem(page.Zu, page.ZuCount, no, fn);
    if (kind == "MC") return detail::VisitListItem(page.Mc, page.McCount, no, fn);
    if (kind == "RT") return detail::VisitListItem(page.Rt, page.RtCount, no, fn);
    if (kind == "AS") return detail::VisitListItem(page.As, page.AsCount, no, fn);
    if (kind == "KK") return detail::VisitListItem(page.Kk, page.KkCount, no, fn);
    if (kind == "GT") return detail::VisitListItem(page.Gt, page.GtCount, no, fn);
    return false;
}

// The draw-order entry at position pos, or null outside 1..ObjCount.
template <class Page>
auto* DrawOrderEntry(Page& page, int pos) {
    using Item = std::remove_reference_t<decltype(page.ObjList(1))>;
    if (pos < 1 || pos > page.ObjCount || !page.ObjList.contains(pos))
        return static_cast<Item*>(nullptr);
    return &page.ObjList(pos);
}

// Calls fn(record) with the record that draw-order entry pos names; false when the position or
// the record does not exist.
template <class Page, class Fn>
bool VisitObjectAt(Page& page, int pos, Fn&& fn) {
    auto* item = DrawOrderEntry(page, pos);
    if (!item) return false;
    return VisitObject(page, item->Kind, item->No, fn);
}

}  // namespace plenova::plan
