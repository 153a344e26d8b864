#pragma once
// The six kinds of object a page holds, their words, and the one way to reach a kind's list.
//
// A page keeps one list per kind (Zu, Rt, Mc, As, Kk, Gt) with its count; the draw-order list
// names an object by its two-letter code ("ZU", "RT", ...) and its number in that list. Clip
// files and a few commands use the long words ("ZU", "RITSUMEN", "MAC", ...). The one
// difference between the two: a text is a figure, so the long word "TEXT" also names the
// figure list.
//
// Every lookup checks the number against the kind's count and the list's bounds, so data read
// from a file can never lead outside a list.

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "document/page_records.h"

namespace plenova::document {

enum class ObjectKind { Zukei, Ritsumen, Machine, Ashiba, Karikakoi, Gate };

struct ObjectKindWords {
    ObjectKind kind;
    std::string_view code;  // in draw-order entries and selections
    std::string_view word;  // in clip files and commands
};

inline constexpr std::array<ObjectKindWords, 6> kObjectKindWords{{
    {ObjectKind::Zukei, KindZukei, "ZU"},
    {ObjectKind::Ritsumen, KindRitsumen, "RITSUMEN"},
    {ObjectKind::Machine, KindMachine, "MAC"},
    {ObjectKind::Ashiba, KindAshiba, "ASHIBA"},
    {ObjectKind::Karikakoi, KindKarikakoi, "KARIKAKOI"},
    {ObjectKind::Gate, KindGate, "GATE"},
}};
// The long word of a text object; it names the figure list.
inline constexpr std::string_view kTextWord = "TEXT";

constexpr std::string_view KindCode(ObjectKind kind) {
    return kObjectKindWords[static_cast<int>(kind)].code;
}
constexpr std::string_view KindWord(ObjectKind kind) {
    return kObjectKindWords[static_cast<int>(kind)].word;
}

// The kind of a two-letter code, exactly as draw-order entries hold it.
constexpr std::optional<ObjectKind> KindFromCode(std::string_view code) {
    for (const auto& k : kObjectKindWords)
        if (k.code == code) return k.kind;
    return std::nullopt;
}

namespace detail {
constexpr bool EqualsUpper(std::string_view text, std::string_view upper) {
    if (text.size() != upper.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != upper[i]) return false;
    }
    return true;
}
}  // namespace detail

// The kind of a long word ("TEXT" included), whatever its case.
constexpr std::optional<ObjectKind> KindFromWord(std::string_view word) {
    if (detail::EqualsUpper(word, kTextWord)) return ObjectKind::Zukei;
    for (const auto& k : kObjectKindWords)
        if (detail::EqualsUpper(word, k.word)) return k.kind;
    return std::nullopt;
}

// The kind of a code or a long word, whatever its case.
constexpr std::optional<ObjectKind> KindFromCodeOrWord(std::string_view text) {
    for (const auto& k : kObjectKindWords)
        if (detail::EqualsUpper(text, k.code)) return k.kind;
    return KindFromWord(text);
}

// True for the six codes of a draw-order list.
constexpr bool IsObjectKind(std::string_view code) {
    return KindFromCode(code).has_value();
}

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

// The same for a two-letter code; false for anything else.
template <class Page, class Fn>
bool VisitObject(Page& page, std::string_view code, int no, Fn&& fn) {
    const auto kind = KindFromCode(code);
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
