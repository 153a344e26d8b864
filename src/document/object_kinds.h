#pragma once
// The one way to reach a kind's list.
//
// A page keeps one list per kind (Zu, Rt, Mc, As, Kk, Gt) with its count; the draw-order list
// names an object by its kind and its number in that list (kind_codes.h holds the kinds and
// their spellings in files).
//
// Every lookup checks the number against the kind's count and the list's bounds, so data read
// from a file can never lead outside a list.

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "document/kind_codes.h"
#include "document/page_records.h"

namespace plenova::document {

// Record number `no` of a list with its count, or null outside 1..count and the list bounds.
template <class List>
auto* ListItem(List& list, int count, int no) {
    using Item = std::remove_reference_t<decltype(list(1))>;
    if (no < 1 || no > count || !list.contains(no)) return static_cast<Item*>(nullptr);
    return &list(no);
}

// Appends `r` after record `count` of a list, growing the list when it ends there, and
// returns the new count.
template <class List, class Count>
Count AppendListItem(List& list, Count& count, typename List::value_type r) {
    ++count;
    if (!list.isSized() || list.ubound() < count) list.redimPreserve(count);
    list(count) = std::move(r);
    return count;
}

// Calls fn(list, count) with the list of `kind` on a page (const when the page is) and returns
// what fn returns.
template <class Holder, class Fn>
decltype(auto) VisitKindList(Holder& h, ObjectKind kind, Fn&& fn) {
    switch (kind) {
        case ObjectKind::Ritsumen:
            return fn(h.Rt, h.RtCount);
        case ObjectKind::Machine:
            return fn(h.Mc, h.McCount);
        case ObjectKind::Ashiba:
            return fn(h.As, h.AsCount);
        case ObjectKind::Karikakoi:
            return fn(h.Kk, h.KkCount);
        case ObjectKind::Gate:
            return fn(h.Gt, h.GtCount);
        case ObjectKind::Zukei:
            break;
    }
    return fn(h.Zu, h.ZuCount);
}

// Whether one more object of `kind` fits on a page: its list and the draw order are numbered
// by 16-bit counts, and a count past the largest would wrap.
inline bool RoomForOneMore(const PageData& page, ObjectKind kind) {
    constexpr int kMax = 32767;
    return page.ObjCount < kMax &&
           VisitKindList(page, kind, [](const auto&, int count) { return count < kMax; });
}

// Calls fn(record) with record number `no` of the list of `kind` (ZukeiData, RitsumenData,
// MachineData, AshibaData, KarikakoiData or GateData, const when the page is). False, and fn
// not called, for an index outside 1..count of that list.
template <class Page, class Fn>
bool VisitObject(Page& page, ObjectKind kind, int no, Fn&& fn) {
    return VisitKindList(page, kind, [&](auto& list, int count) {
        auto* item = ListItem(list, count, no);
        if (!item) return false;
        fn(*item);
        return true;
    });
}

// The same for the kind of a draw-order entry; false for an entry without one.
template <class Page, class Fn>
bool VisitObject(Page& page, std::optional<ObjectKind> kind, int no, Fn&& fn) {
    return kind && VisitObject(page, *kind, no, std::forward<Fn>(fn));
}

// The draw-order entry at position pos, or null outside 1..ObjCount.
template <class Page>
auto* DrawOrderEntry(Page& page, int pos) {
    return ListItem(page.ObjList, page.ObjCount, pos);
}

// Calls fn(record) with the record that draw-order entry pos names; false when the position or
// the record does not exist.
template <class Page, class Fn>
bool VisitObjectAt(Page& page, int pos, Fn&& fn) {
    auto* item = DrawOrderEntry(page, pos);
    if (!item) return false;
    return VisitObject(page, item->Kind, item->No, std::forward<Fn>(fn));
}

}  // namespace plenova::document
