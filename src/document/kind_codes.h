#pragma once
// The six kinds of object and how files spell them: draw-order entries of pages and sheets by
// a two-letter code ("ZU", "RT", ...), clip and registration sets by a long word ("ZU",
// "RITSUMEN", "MAC", ...). The one difference between the two: a text is a figure, so the long
// word "TEXT" also names the figure list. Everything else holds the ObjectKind enum.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/text_helpers.h"

namespace plenova::document {

enum class ObjectKind { Zukei, Ritsumen, Machine, Ashiba, Karikakoi, Gate };

// The kind of a draw-order entry: none for an unused entry.
using EntryKind = std::optional<ObjectKind>;

// The kinds under their old names.
inline constexpr ObjectKind KindZukei = ObjectKind::Zukei;
inline constexpr ObjectKind KindRitsumen = ObjectKind::Ritsumen;
inline constexpr ObjectKind KindMachine = ObjectKind::Machine;
inline constexpr ObjectKind KindAshiba = ObjectKind::Ashiba;
inline constexpr ObjectKind KindKarikakoi = ObjectKind::Karikakoi;
inline constexpr ObjectKind KindGate = ObjectKind::Gate;

struct ObjectKindWords {
    ObjectKind kind;
    std::string_view code;  // in draw-order entries of pages and sheets
    std::string_view word;  // in clip files and commands
};

inline constexpr std::array<ObjectKindWords, 6> kObjectKindWords{{
    {ObjectKind::Zukei, "ZU", "ZU"},
    {ObjectKind::Ritsumen, "RT", "RITSUMEN"},
    {ObjectKind::Machine, "MC", "MAC"},
    {ObjectKind::Ashiba, "AS", "ASHIBA"},
    {ObjectKind::Karikakoi, "KK", "KARIKAKOI"},
    {ObjectKind::Gate, "GT", "GATE"},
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

// The kind of a long word ("TEXT" included), whatever its case.
inline std::optional<ObjectKind> KindFromWord(std::string_view word) {
    if (platform::EqualsIgnoreCase(word, kTextWord)) return ObjectKind::Zukei;
    for (const auto& k : kObjectKindWords)
        if (platform::EqualsIgnoreCase(word, k.word)) return k.kind;
    return std::nullopt;
}

// How a file spells the kind of a draw-order entry: the two-letter code (pages and sheets), the
// long word (clip and registration sets), or there "TEXT" for a text figure.
enum class KindSpelling : uint8_t { Code, Word, TextWord };

// The field adaptor of a draw-order entry's kind: the entry holds the kind (none for an unused
// entry), the file its spelling. A text no kind has reads as none, and none writes as "".
struct KindTextField {
    std::optional<ObjectKind>& kind;
    KindSpelling* spelling = nullptr;  // null: the two-letter code

    std::string_view text() const {
        if (!kind) return {};
        if (!spelling) return KindCode(*kind);
        switch (*spelling) {
            case KindSpelling::Code:
                return KindCode(*kind);
            case KindSpelling::Word:
                return KindWord(*kind);
            case KindSpelling::TextWord:
                return *kind == ObjectKind::Zukei ? kTextWord : KindWord(*kind);
        }
        return KindCode(*kind);
    }
    void setText(std::string_view s) {
        if (!spelling || *spelling == KindSpelling::Code) {
            kind = KindFromCode(s);
            return;
        }
        kind = KindFromWord(s);
        *spelling =
            platform::EqualsIgnoreCase(s, kTextWord) ? KindSpelling::TextWord : KindSpelling::Word;
    }
};

}  // namespace plenova::document
