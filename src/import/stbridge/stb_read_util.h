#pragma once
// Helpers shared by the ST-Bridge readers: walks over elements and attributes, value stores and
// the field maps that store an element's attributes into a record.
//
// Every element of a file passes through these walks, so they read the parser's records of a
// parsed document (built with the program, header-only) directly: an attribute is its name, its
// value and the next one, a child element its name and the next one, without the checks the
// accessors make at every call for handles and records that a parsed document never holds.

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "import/stbridge/stb_xml.h"

namespace plenova::import::stbridge::detail {

inline void Set(std::string_view v, float& f) {
    StbValue::Real(v, f);
}
inline void Set(std::string_view v, int32_t& f) {
    StbValue::Int32(v, f);
}
inline void Set(std::string_view v, std::string& f) {
    f.assign(v);
}
inline void SetCount(std::string_view v, int16_t& f) {
    StbValue::Int16(v, f);
}

// The code of the first listed word equal to `v` (exact); `code` unchanged when none is.
inline bool SetCode(std::string_view v, uint8_t& code, std::span<const std::string_view> words,
                    uint8_t first = 0) {
    uint8_t k = first;
    for (const std::string_view w : words) {
        // The size and the first letter first: most words differ there. Words are short, so
        // the rest is compared here rather than by the library.
        if (v.size() == w.size() && (v.empty() || v[0] == w[0])) {
            std::size_t i = 1;
            while (i < v.size() && v[i] == w[i]) ++i;
            if (i >= v.size()) {
                code = k;
                return true;
            }
        }
        ++k;
    }
    return false;
}
inline bool SetCode(std::string_view v, uint8_t& code,
                    std::initializer_list<std::string_view> words, uint8_t first = 0) {
    return SetCode(v, code, std::span<const std::string_view>(words.begin(), words.size()), first);
}

// The text of a parser string (a name or a value). Every string of a document lies in its
// text, which StbXmlDoc follows with kStbTextPadding zero bytes: the end is looked for eight
// bytes at a time.
inline std::string_view ShortText(const char* s) {
    static_assert(std::endian::native == std::endian::little);
    for (std::size_t n = 0;; n += 8) {
        uint64_t w;
        std::memcpy(&w, s + n, 8);
        const uint64_t zero = (w - 0x0101010101010101ull) & ~w & 0x8080808080808080ull;
        if (zero) return std::string_view(s, n + (std::countr_zero(zero) >> 3));
    }
}

inline uint64_t Load8(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

// The attributes of a parsed element, read from the parser's own records. A parsed attribute
// always has a name and a value, so the checks the accessors make for attributes made without
// them (and for a null handle at every call) are left out: every attribute of a file passes
// through these walks.
using AttrRec = pugi::xml_attribute_struct;
inline const AttrRec* FirstAttrRec(StbXmlNode e) {
    const pugi::xml_node_struct* n = e.node_.internal_object();
    return n ? n->first_attribute : nullptr;
}

// A name held as the words of its text up to and including its terminating zero, to be
// compared with the zero-terminated names of a document's text eight bytes at a time, inline
// (reading past a name's end is safe: see ShortText). Names of up to kMaxSize bytes.
class NameWords {
  public:
    static constexpr std::size_t kMaxSize = 31;

    // Matches no name until assigned.
    constexpr NameWords() = default;
    // `n` (of at most kMaxSize bytes, or the result matches nothing).
    constexpr explicit NameWords(std::string_view n) {
        if (n.empty() || n.size() > kMaxSize) return;
        count_ = static_cast<uint32_t>(n.size() / 8 + 1);
        for (std::size_t i = 0; i < n.size(); ++i)
            words_[i / 8] |= uint64_t{static_cast<uint8_t>(n[i])} << (8 * (i % 8));
        const std::size_t tail = n.size() + 1 - 8 * (count_ - 1);
        mask_ = tail == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * tail)) - 1;
        setShortMasks();
    }
    // The zero-terminated name `s` of a document's text, of `size` bytes; false (and matching
    // nothing) when longer than kMaxSize.
    bool assignAt(const char* s, std::size_t size) {
        if (size == 0 || size > kMaxSize) {
            *this = NameWords();
            return false;
        }
        count_ = static_cast<uint32_t>(size / 8 + 1);
        for (uint32_t k = 0; k < count_; ++k) words_[k] = Load8(s + 8 * k);
        const std::size_t tail = size + 1 - 8 * (count_ - 1);  // bytes of the last word, 1..8
        mask_ = tail == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * tail)) - 1;
        words_[count_ - 1] &= mask_;
        setShortMasks();
        return true;
    }
    // Whether the zero-terminated, non-empty name `s` of a document's text is this name.
    //
    // Names of up to fifteen bytes (nearly all) are compared as two words without a branch:
    // the second word of `s` is read even when its name ends in the first, which the text's
    // padding allows (kStbTextPadding is sixteen bytes). Longer names are compared word by
    // word: a word before the last holds no zero, so a shorter `s` differs at its own last word
    // and nothing is read past it.
    [[gnu::always_inline]] bool matches(const char* s) const {
        if (count_ <= 2)
            return (((Load8(s) ^ words_[0]) & first_) | ((Load8(s + 8) ^ words_[1]) & second_)) ==
                   0;
        for (uint32_t k = 0; k + 1 < count_; ++k)
            if (Load8(s + 8 * k) != words_[k]) return false;
        return (Load8(s + 8 * (count_ - 1)) & mask_) == words_[count_ - 1];
    }

  private:
    static constexpr std::size_t kWords = (kMaxSize + 1) / 8;

    // The masks of the two-word comparison: a one-word name is its first word under mask_.
    constexpr void setShortMasks() {
        first_ = count_ == 1 ? mask_ : ~uint64_t{0};
        second_ = count_ == 1 ? 0 : mask_;
    }

    // Unassigned: one word of zeros under a full mask, which no non-empty name gives.
    uint64_t words_[kWords] = {};
    uint64_t mask_ = ~uint64_t{0};
    uint64_t first_ = ~uint64_t{0};
    uint64_t second_ = 0;
    uint32_t count_ = 1;
};

// The value of the first attribute named `name` with a non-empty value, "" when none.
inline std::string_view FirstAttr(StbXmlNode e, std::string_view name) {
    std::string_view found;
    for (const AttrRec* a = FirstAttrRec(e); a; a = a->next_attribute) {
        if (name == ShortText(a->name) && !StbValue::Trim(a->value).empty()) {
            found = ShortText(a->value);
            break;
        }
    }
    return found;
}

// The child elements of `e` with their names as the document's text holds them (to be
// compared by NameWords): f(name, child). Read from the parser's records as the attributes
// are; text and CDATA between elements have no name.
template <class F>
void ElementsAt(StbXmlNode e, F&& f) {
    const pugi::xml_node_struct* parent = e.node_.internal_object();
    for (pugi::xml_node_struct* c = parent ? parent->first_child : nullptr; c;
         c = c->next_sibling) {
        const char* n = c->name;
        if (n && *n) f(n, StbXmlNode(pugi::xml_node(c)));
    }
}

// The child elements of `e`: f(name, child).
template <class F>
void Elements(StbXmlNode e, F&& f) {
    ElementsAt(e, [&](const char* n, StbXmlNode c) { f(ShortText(n), c); });
}

// About how many children `e` has, told without visiting them: the bytes of the document's text
// from the first child's name to the last one's, over the bytes the first child takes (its
// name to the second one's). 0 when that cannot be told (fewer than three children, or one of
// them not an element). A guess: children of one list are of about one length, not always.
inline std::size_t ChildCountGuess(StbXmlNode e) {
    const pugi::xml_node first = e.node_.first_child();
    const pugi::xml_node second = first.next_sibling();
    const pugi::xml_node last = e.node_.last_child();
    if (!second || last == second) return 0;
    // In document order, in one text (parsed in place); text and CDATA have no name.
    const auto a = reinterpret_cast<std::uintptr_t>(first.name());
    const auto b = reinterpret_cast<std::uintptr_t>(second.name());
    const auto z = reinterpret_cast<std::uintptr_t>(last.name());
    if (!*first.name() || !*second.name() || !*last.name() || !(a < b && b < z)) return 0;
    return (z - a) / (b - a) + 1;
}

// Makes room in `list` for the children of `container` before they are read one by one, so
// that the records are not moved as the list grows: room for a quarter more than guessed, and
// what a wrong guess left unused is given back afterwards (see ReleaseSurplus). A short first
// child among long ones guesses far too many: never more room than twice the bytes the
// children span, so that a file cannot make the reader hold much more than the file itself.
template <class R>
void ReserveForChildren(StbXmlNode container, std::vector<R>& list) {
    const std::size_t guess = ChildCountGuess(container);
    if (guess == 0) return;
    // The bytes of the text the children span, first name to last (in order: the guess says so).
    const auto span = static_cast<std::size_t>(container.node_.last_child().name() -
                                               container.node_.first_child().name());
    const std::size_t bound = 2 * span / sizeof(R) + 1;
    list.reserve(list.size() + std::min(guess + guess / 4 + 1, bound));
}
template <class R>
void ReleaseSurplus(std::vector<R>& list) {
    if (list.capacity() > 2 * list.size() + 16) list.shrink_to_fit();
}

// The child elements of `e` named `want`: f(child).
template <class F>
void Children(StbXmlNode e, const NameWords& want, F&& f) {
    ElementsAt(e, [&](const char* n, StbXmlNode c) {
        if (want.matches(n)) f(c);
    });
}

// The child elements of `e` named `name`: f(child).
template <class F>
void Children(StbXmlNode e, std::string_view name, F&& f) {
    if (name.size() > NameWords::kMaxSize) {
        Elements(e, [&](std::string_view n, StbXmlNode c) {
            if (n == name) f(c);
        });
        return;
    }
    Children(e, NameWords(name), std::forward<F>(f));
}

// Whether an attribute's name is `lit`.
template <std::size_t N>
inline bool NameIs(std::string_view n, const char (&lit)[N]) {
    return n.size() == N - 1 && std::memcmp(n.data(), lit, N - 1) == 0;
}

// Field maps ---------------------------------------------------------------------------------

// How an attribute's value is stored in its field.
enum class FieldType : uint8_t { Real, Whole, Text, Count, Flag, Code };

// One attribute of a record: its name and where (and how) its value goes.
template <class R>
struct Field {
    using Record = R;
    std::string_view name;
    FieldType type = FieldType::Real;
    union {
        float R::*real;
        int32_t R::*whole;
        std::string R::*text;
        int16_t R::*small;  // counts and flags
        uint8_t R::*code;
    };
    std::span<const std::string_view> words;  // codes: the words of codes first, first + 1, ...
    uint8_t first = 0;

    constexpr Field(std::string_view n, float R::*m) : name(n), type(FieldType::Real), real(m) {}
    constexpr Field(std::string_view n, int32_t R::*m)
        : name(n), type(FieldType::Whole), whole(m) {}
    constexpr Field(std::string_view n, std::string R::*m)
        : name(n), type(FieldType::Text), text(m) {}
    // A count (FieldType::Count) or a flag (FieldType::Flag).
    constexpr Field(std::string_view n, FieldType t, int16_t R::*m) : name(n), type(t), small(m) {}
    constexpr Field(std::string_view n, uint8_t R::*m, std::span<const std::string_view> w,
                    uint8_t f = 0)
        : name(n), type(FieldType::Code), code(m), words(w), first(f) {}
};

// The fields of a record kind read from many elements (members, nodes, stories), declared once
// as a constant list: the kind's FieldMap is made from it, and ReadListedFields compiles from
// it the reading of each field.
template <class R, std::size_t N>
using FieldList = std::array<Field<R>, N>;

// The fields of `a` followed by those of `b`, as a constant list.
template <class R, std::size_t N, std::size_t M>
constexpr FieldList<R, N + M> Cat(const FieldList<R, N>& a, const FieldList<R, M>& b) {
    return [&]<std::size_t... I, std::size_t... J>(std::index_sequence<I...>,
                                                   std::index_sequence<J...>) {
        return FieldList<R, N + M>{a[I]..., b[J]...};
    }
    (std::make_index_sequence<N>{}, std::make_index_sequence<M>{});
}

// A name by its length and its first and last eight bytes (for a name shorter than eight
// bytes both are the name, zero past its end); names of more than sixteen bytes also differ in
// the bytes between, which a lookup compares on its own.
struct NameKey {
    uint64_t first = 0;
    uint64_t last = 0;
    std::size_t size = 0;
    bool operator==(const NameKey&) const = default;
};

// The key of a name anywhere in memory.
inline NameKey KeyOf(std::string_view n) {
    NameKey k;
    k.size = n.size();
    if (n.size() < 8) {
        char bytes[8] = {};
        std::memcpy(bytes, n.data(), n.size());
        k.first = k.last = Load8(bytes);
    } else {
        k.first = Load8(n.data());
        k.last = Load8(n.data() + n.size() - 8);
    }
    return k;
}

// The key of a zero-terminated name of a document's text (read past its end: see ShortText).
inline NameKey KeyAt(const char* s) {
    const uint64_t w = Load8(s);
    const uint64_t zero = (w - 0x0101010101010101ull) & ~w & 0x8080808080808080ull;
    NameKey k;
    if (zero) {
        k.size = static_cast<std::size_t>(std::countr_zero(zero) >> 3);
        k.first = k.last = w & ((uint64_t{1} << (8 * k.size)) - 1);  // size < 8
        return k;
    }
    k.size = 8 + ShortText(s + 8).size();
    k.first = w;
    k.last = Load8(s + k.size - 8);
    return k;
}

// A value of at most nine digits with an optional sign that ends at the terminating zero (most
// values of a file), read as StbValue::SmallWhole reads it; false for anything else, which
// takes the general reading. Up to eight digits are told and read as one word, without a
// branch per digit (the digits of a file's values vary in number, which a loop mispredicts).
template <class T>
[[gnu::always_inline]] inline bool WholeAt(const char* p, T& out) {
    // One digit alone (a file's many zeros) needs none of the word arithmetic below.
    const uint64_t head = Load8(p);
    if ((head & 0xFF00) == 0) {
        const auto digit = static_cast<uint32_t>(head & 0xFF) - '0';
        if (digit <= 9) {
            out = static_cast<T>(digit);
            return true;
        }
    }
    const bool negative = *p == '-';
    p += (*p == '-' || *p == '+');
    const uint64_t w = Load8(p);
    constexpr uint64_t kHigh = 0xF0F0F0F0F0F0F0F0ull, kZeros = 0x3030303030303030ull;
    // A byte is a digit when its high half is 3 and adding 6 leaves it so (a carry out of a
    // byte of 0xFA or more only reaches the bytes after it, which follow a non-digit).
    const uint64_t other =
        ((w & kHigh) ^ kZeros) | (((w + 0x0606060606060606ull) & kHigh) ^ kZeros);
    if (other != 0) {
        const unsigned digits = static_cast<unsigned>(std::countr_zero(other)) >> 3;
        if (digits == 0 || p[digits] != 0) return false;
        // The digits moved to the top of the word: the bytes before them read as zeros.
        uint64_t v = (w - kZeros) << (64 - 8 * digits);
        v = ((v & 0x0F0F0F0F0F0F0F0Full) * 2561) >> 8;
        v = ((v & 0x00FF00FF00FF00FFull) * 6553601) >> 16;
        v = ((v & 0x0000FFFF0000FFFFull) * 42949672960001ull) >> 32;
        const auto n = static_cast<int32_t>(v);
        out = negative ? -static_cast<T>(n) : static_cast<T>(n);
        return true;
    }
    // Eight digits, then the end or a ninth digit and the end.
    uint64_t v = w - kZeros;
    v = ((v & 0x0F0F0F0F0F0F0F0Full) * 2561) >> 8;
    v = ((v & 0x00FF00FF00FF00FFull) * 6553601) >> 16;
    v = ((v & 0x0000FFFF0000FFFFull) * 42949672960001ull) >> 32;
    if (p[8] != 0) {
        const unsigned d = static_cast<unsigned char>(p[8]) - '0';
        if (d > 9 || p[9] != 0) return false;
        v = v * 10 + d;
    }
    const auto n = static_cast<int32_t>(v);
    out = negative ? -static_cast<T>(n) : static_cast<T>(n);
    return true;
}

// A flag written "True" or "False" (as files write them) that ends at the terminating zero,
// read as StbValue::Flag reads it; false for anything else, which takes the general reading.
inline bool FlagAt(const char* v, int16_t& out) {
    const uint64_t w = Load8(v);
    if ((w & 0xFFFFFFFFFFull) == 0x0065757254ull) {  // "True" and its end
        out = -1;
        return true;
    }
    if ((w & 0xFFFFFFFFFFFFull) == 0x0065736C6146ull) {  // "False" and its end
        out = 0;
        return true;
    }
    return false;
}

// Whether a value that starts with XML white space is blank.
inline bool BlankFrom(const char* p) {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    return *p == 0;
}

// How each field type stores a zero-terminated value that is not blank: whole numbers read
// straight from the text, everything else as StbValue reads it. The one reading of a value,
// whether its field was found by a map (FieldMap::storeAt) or is known when compiling
// (StoreListed).
[[gnu::always_inline]] inline void StoreReal(const char* v, float& out) {
    if (!WholeAt(v, out)) StbValue::RealGeneral(ShortText(v), out);
}
[[gnu::always_inline]] inline void StoreWhole(const char* v, int32_t& out) {
    if (!WholeAt(v, out)) StbValue::Int32General(ShortText(v), out);
}
[[gnu::always_inline]] inline void StoreCount(const char* v, int16_t& out) {
    int32_t n = 0;
    if (WholeAt(v, n) && n >= -32768 && n <= 32767)
        out = static_cast<int16_t>(n);
    else
        StbValue::Int16General(ShortText(v), out);
}
[[gnu::always_inline]] inline void StoreFlag(const char* v, int16_t& out) {
    if (!FlagAt(v, out)) StbValue::Flag(ShortText(v), out);
}

// The fields of one record kind, found by name through a perfect hash of the names' keys,
// built once per record kind. A name listed twice keeps its first field.
template <class R>
class FieldMap {
  public:
    // `fields` in any order (a run that several records share is a list of its own: see Join).
    explicit FieldMap(std::vector<Field<R>> fields) : fields_(std::move(fields)) {
        for (const Field<R>& f : fields_) {
            assert(!f.name.empty());
            keys_.push_back(KeyOf(f.name));
        }
        Build();
    }
    FieldMap(std::initializer_list<Field<R>> fields) : FieldMap(std::vector<Field<R>>(fields)) {}
    template <std::size_t N>
    explicit FieldMap(const FieldList<R, N>& fields)
        : FieldMap(std::vector<Field<R>>(fields.begin(), fields.end())) {}
    // The table points into the field list.
    FieldMap(const FieldMap&) = delete;
    FieldMap& operator=(const FieldMap&) = delete;

    // The field named `n` (any string).
    const Field<R>* find(std::string_view n) const {
        char padded[kPaddedName] = {};
        if (n.size() >= kPaddedName) return findListed(n);
        std::memcpy(padded, n.data(), n.size());
        return find(KeyOf(n), padded);
    }

    // The field of the zero-terminated name `s` of key `k`.
    const Field<R>* find(const NameKey& k, const char* s) const {
        if (slots_.empty()) return findListed(std::string_view(s, k.size));
        const Slot& slot = slots_[SlotOf(k, seed_, shift_)];
        if (!(slot.key == k)) return nullptr;  // an empty slot's key has size 0
        if (k.size > 16 && std::memcmp(s + 8, slot.field->name.data() + 8, k.size - 16) != 0)
            return nullptr;
        return slot.field;
    }

    // The place of `f` (a field this map found) in the list the map was made from.
    std::size_t indexOf(const Field<R>* f) const {
        return static_cast<std::size_t>(f - fields_.data());
    }
    std::size_t size() const { return fields_.size(); }

    // The first listed field named `n`, found by comparing every name.
    const Field<R>* findListed(std::string_view n) const {
        for (const Field<R>& f : fields_)
            if (f.name == n) return &f;
        return nullptr;
    }

    // Stores `v` into the field named `n`; false when the record has no such field. The plain
    // reading of a value, against which ReadFields is checked.
    bool store(R& r, std::string_view n, std::string_view v) const {
        const Field<R>* f = findListed(n);
        if (!f) return false;
        switch (f->type) {
            case FieldType::Real:
                StbValue::Real(v, r.*(f->real));
                break;
            case FieldType::Whole:
                StbValue::Int32(v, r.*(f->whole));
                break;
            case FieldType::Text:
                (r.*(f->text)).assign(v);
                break;
            case FieldType::Count:
                StbValue::Int16(v, r.*(f->small));
                break;
            case FieldType::Flag:
                StbValue::Flag(v, r.*(f->small));
                break;
            case FieldType::Code:
                SetCode(v, r.*(f->code), f->words, f->first);
                break;
        }
        return true;
    }

    // Stores the zero-terminated value `v` (not blank) into `f`: whole numbers read straight
    // from the text, everything else as store() reads it.
    static void storeAt(R& r, const Field<R>& f, const char* v) {
        switch (f.type) {
            case FieldType::Real:
                StoreReal(v, r.*(f.real));
                break;
            case FieldType::Whole:
                StoreWhole(v, r.*(f.whole));
                break;
            case FieldType::Text:
                (r.*(f.text)).assign(ShortText(v));
                break;
            case FieldType::Count:
                StoreCount(v, r.*(f.small));
                break;
            case FieldType::Flag:
                StoreFlag(v, r.*(f.small));
                break;
            case FieldType::Code:
                SetCode(ShortText(v), r.*(f.code), f.words, f.first);
                break;
        }
    }

  private:
    static constexpr std::size_t kPaddedName = 64;

    // A slot of the table: the key of a field's name and the field (none: a key of size 0).
    struct Slot {
        NameKey key;
        const Field<R>* field = nullptr;
    };

    static std::size_t SlotOf(const NameKey& k, uint64_t seed, unsigned shift) {
        const uint64_t h = (k.first ^ (k.last * 0x9E3779B97F4A7C15ull) ^ k.size) * seed;
        return static_cast<std::size_t>(h >> shift);
    }

    // Looks for a multiplier under which the first field of every name has a slot of its own,
    // in a table of at least twice as many slots as fields; without one (two names of one key)
    // the map compares names one by one.
    void Build() {
        std::vector<std::size_t> unique;
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            bool seen = false;
            for (std::size_t j : unique) {
                if (keys_[j] == keys_[i]) {
                    if (fields_[j].name != fields_[i].name) return;  // one key, two names
                    seen = true;
                    break;
                }
            }
            if (!seen) unique.push_back(i);
        }
        unsigned bits = 1;
        while ((std::size_t{1} << bits) < 2 * unique.size()) ++bits;
        uint64_t seed = 0x2545F4914F6CDD1Dull;
        for (; bits <= 12; ++bits) {
            std::vector<Slot> slots(std::size_t{1} << bits);
            for (int attempt = 0; attempt < 200; ++attempt) {
                seed = seed * 6364136223846793005ull + 1442695040888963407ull;
                const uint64_t odd = seed | 1;
                std::fill(slots.begin(), slots.end(), Slot{});
                bool perfect = true;
                for (std::size_t i : unique) {
                    Slot& s = slots[SlotOf(keys_[i], odd, 64 - bits)];
                    if (s.field) {
                        perfect = false;
                        break;
                    }
                    s = {keys_[i], &fields_[i]};
                }
                if (perfect) {
                    slots_ = std::move(slots);
                    seed_ = odd;
                    shift_ = 64 - bits;
                    return;
                }
            }
        }
    }

    std::vector<Field<R>> fields_;  // as listed
    std::vector<NameKey> keys_;     // the key of each field's name
    std::vector<Slot> slots_;       // by hash; empty: names compared one by one
    uint64_t seed_ = 0;
    unsigned shift_ = 64;
};

// What a walk over elements of one kind has seen of their attributes: the name the attribute at
// each position had last and its field (or none). Elements of one kind nearly always list their
// attributes in one order, so a name is mostly recognised by comparing a few words with the one
// expected at its position, without hashing it. One per walk (a list of elements), never shared.
template <class R>
class FieldOrder {
  public:
    explicit FieldOrder(const FieldMap<R>& map) : map_(map) {}
    FieldOrder(const FieldOrder&) = delete;
    FieldOrder& operator=(const FieldOrder&) = delete;

    // The field of the zero-terminated, non-empty name `s` of the attribute at position `i`
    // (nullptr when the record has none): what the map finds for it.
    [[gnu::always_inline]] const Field<R>* find(std::size_t i, const char* s) {
        if (i < kPositions && seen_[i].name.matches(s)) return seen_[i].field;
        return learn(i, s);
    }

    // The place in the map's list of the field last found at position `i`, kNoField when none
    // was (or the position is past those kept).
    static constexpr uint8_t kNoField = 0xFF;
    [[gnu::always_inline]] uint8_t fieldAt(std::size_t i) const {
        return i < kPositions ? seen_[i].index : kNoField;
    }
    const FieldMap<R>& map() const { return map_; }

  private:
    static constexpr std::size_t kPositions = 32;
    struct Seen {
        NameWords name;  // matches nothing until a name is seen here
        const Field<R>* field = nullptr;
        uint8_t index = kNoField;  // the place of `field` in the map's list
    };

    [[gnu::noinline]] const Field<R>* learn(std::size_t i, const char* s) {
        const NameKey key = KeyAt(s);
        const Field<R>* f = map_.find(key, s);
        if (i < kPositions) {
            seen_[i].name.assignAt(s, key.size);  // a name too long to keep matches nothing
            seen_[i].field = f;
            const std::size_t at = f ? map_.indexOf(f) : kNoField;
            seen_[i].index = at < kNoField ? static_cast<uint8_t>(at) : kNoField;
        }
        return f;
    }

    const FieldMap<R>& map_;
    std::array<Seen, kPositions> seen_{};
};

// The attributes of `e` whose value is not blank, with their positions among all its attributes:
// f(position, name, value), the name and value zero-terminated in the document's text.
template <class F>
[[gnu::always_inline]] inline void ValuedAttrs(StbXmlNode e, F&& f) {
    std::size_t i = 0;
    for (const AttrRec* a = FirstAttrRec(e); a; a = a->next_attribute, ++i) {
        const char* value = a->value;
        const char c = *value;
        if (c == 0) continue;
        if ((c == ' ' || c == '\t' || c == '\r' || c == '\n') && BlankFrom(value)) continue;
        f(i, a->name, value);
    }
}

// The attributes of `e` with a non-empty value, in document order: f(name, value).
template <class F>
void Attrs(StbXmlNode e, F&& f) {
    ValuedAttrs(e, [&](std::size_t, const char* name, const char* value) {
        f(ShortText(name), ShortText(value));
    });
}

// Stores the attributes of `e` with a non-empty value into `r` by `map`; attributes the map
// does not name go to `other(name, value)`.
template <class R, class F>
void ReadFields(StbXmlNode e, R& r, const FieldMap<R>& map, F&& other) {
    ValuedAttrs(e, [&](std::size_t, const char* name, const char* value) {
        if (const Field<R>* f = map.find(KeyAt(name), name))
            FieldMap<R>::storeAt(r, *f, value);
        else
            other(ShortText(name), ShortText(value));
    });
}
template <class R>
void ReadFields(StbXmlNode e, R& r, const FieldMap<R>& map) {
    ReadFields(e, r, map, [](std::string_view, std::string_view) {});
}

// Stores the zero-terminated value `v` (not blank) of the attribute named `name` into field I
// of kFields when the name is that field's; false when it is not. The name is compared with
// words known when compiling, the value read by the field's own type into its own member:
// nothing is looked up.
template <const auto& kFields, std::size_t I, class R>
[[gnu::always_inline]] inline bool StoreListed(R& r, const char* name, const char* v) {
    if constexpr (I >= std::tuple_size_v<std::remove_cvref_t<decltype(kFields)>>) {
        return false;
    } else {
        constexpr Field<R> f = kFields[I];
        constexpr NameWords kName(f.name);
        if (!kName.matches(name)) return false;
        if constexpr (f.type == FieldType::Real)
            StoreReal(v, r.*(f.real));
        else if constexpr (f.type == FieldType::Whole)
            StoreWhole(v, r.*(f.whole));
        else if constexpr (f.type == FieldType::Text)
            (r.*(f.text)).assign(ShortText(v));
        else if constexpr (f.type == FieldType::Count)
            StoreCount(v, r.*(f.small));
        else if constexpr (f.type == FieldType::Flag)
            StoreFlag(v, r.*(f.small));
        else
            SetCode(ShortText(v), r.*(f.code), f.words, f.first);
        return true;
    }
}

// StoreListed for the field at place `k` of kFields (any k).
template <const auto& kFields, class R>
[[gnu::always_inline]] inline bool StoreListedAt(uint8_t k, R& r, const char* name,
                                                 const char* value) {
    static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(kFields)>> <= 32,
                  "a listed record has at most 32 fields");
    switch (k) {
        case 0:
            return StoreListed<kFields, 0>(r, name, value);
        case 1:
            return StoreListed<kFields, 1>(r, name, value);
        case 2:
            return StoreListed<kFields, 2>(r, name, value);
        case 3:
            return StoreListed<kFields, 3>(r, name, value);
        case 4:
            return StoreListed<kFields, 4>(r, name, value);
        case 5:
            return StoreListed<kFields, 5>(r, name, value);
        case 6:
            return StoreListed<kFields, 6>(r, name, value);
        case 7:
            return StoreListed<kFields, 7>(r, name, value);
        case 8:
            return StoreListed<kFields, 8>(r, name, value);
        case 9:
            return StoreListed<kFields, 9>(r, name, value);
        case 10:
            return StoreListed<kFields, 10>(r, name, value);
        case 11:
            return StoreListed<kFields, 11>(r, name, value);
        case 12:
            return StoreListed<kFields, 12>(r, name, value);
        case 13:
            return StoreListed<kFields, 13>(r, name, value);
        case 14:
            return StoreListed<kFields, 14>(r, name, value);
        case 15:
            return StoreListed<kFields, 15>(r, name, value);
        case 16:
            return StoreListed<kFields, 16>(r, name, value);
        case 17:
            return StoreListed<kFields, 17>(r, name, value);
        case 18:
            return StoreListed<kFields, 18>(r, name, value);
        case 19:
            return StoreListed<kFields, 19>(r, name, value);
        case 20:
            return StoreListed<kFields, 20>(r, name, value);
        case 21:
            return StoreListed<kFields, 21>(r, name, value);
        case 22:
            return StoreListed<kFields, 22>(r, name, value);
        case 23:
            return StoreListed<kFields, 23>(r, name, value);
        case 24:
            return StoreListed<kFields, 24>(r, name, value);
        case 25:
            return StoreListed<kFields, 25>(r, name, value);
        case 26:
            return StoreListed<kFields, 26>(r, name, value);
        case 27:
            return StoreListed<kFields, 27>(r, name, value);
        case 28:
            return StoreListed<kFields, 28>(r, name, value);
        case 29:
            return StoreListed<kFields, 29>(r, name, value);
        case 30:
            return StoreListed<kFields, 30>(r, name, value);
        case 31:
            return StoreListed<kFields, 31>(r, name, value);
        default:
            return false;
    }
}

// The same as ReadFields(e, r, map) for the many elements of a kind whose fields are the
// constant list kFields (the list `order`'s map was made from). The field an attribute's
// position had in the element before is tried first, with its name and type known when
// compiling; anything else (a first element, a changed order, an attribute of no field) is found
// by `order` through the map, and gets what ReadFields gives.
template <const auto& kFields, class R>
void ReadListedFields(StbXmlNode e, R& r, FieldOrder<R>& order) {
    assert(order.map().size() == kFields.size());
    ValuedAttrs(
        e, [&](std::size_t i, const char* name, const char* value) __attribute__((always_inline)) {
            if (StoreListedAt<kFields>(order.fieldAt(i), r, name, value)) return;
            if (const Field<R>* f = order.find(i, name)) FieldMap<R>::storeAt(r, *f, value);
        });
}

}  // namespace plenova::import::stbridge::detail
