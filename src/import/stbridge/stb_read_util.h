#pragma once
// Helpers shared by the ST-Bridge readers: walks over elements and attributes, value stores and
// the field maps that store an element's attributes into a record.
//
// Every element of a file passes through these walks, so they call the parser as little as they
// can: an attribute costs three calls (its name, its value, the next one) and a child element
// two (its name, the next one). A real attribute or element always has a name, so an empty name
// marks the end of a list (and, among children, a text or CDATA node).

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
        if (v == w) {
            code = k;
            return true;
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

// The attributes of `e` with a non-empty value, in document order: f(name, value).
template <class F>
void Attrs(StbXmlNode e, F&& f) {
    for (pugi::xml_attribute a = e.node_.first_attribute();; a = a.next_attribute()) {
        const char* name = a.name();
        if (*name == 0) break;  // past the last attribute
        const char* value = a.value();
        const char* p = value;
        while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
        if (*p == 0) continue;  // empty or only white space
        f(ShortText(name), ShortText(value));
    }
}

// The value of the first attribute named `name` with a non-empty value, "" when none.
inline std::string_view FirstAttr(StbXmlNode e, std::string_view name) {
    std::string_view found;
    for (pugi::xml_attribute a = e.node_.first_attribute();; a = a.next_attribute()) {
        const char* n = a.name();
        if (*n == 0) break;
        if (name == ShortText(n) && !StbValue::Trim(a.value()).empty()) {
            found = ShortText(a.value());
            break;
        }
    }
    return found;
}

// The child elements of `e`: f(name, child).
template <class F>
void Elements(StbXmlNode e, F&& f) {
    for (pugi::xml_node c = e.node_.first_child();; c = c.next_sibling()) {
        const char* n = c.name();
        if (*n == 0) {
            if (!c) break;
            continue;  // text or CDATA between elements
        }
        f(ShortText(n), StbXmlNode(c));
    }
}

// The child elements of `e` named `name`: f(child).
template <class F>
void Children(StbXmlNode e, std::string_view name, F&& f) {
    Elements(e, [&](std::string_view n, StbXmlNode c) {
        if (n == name) f(c);
    });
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

    Field(std::string_view n, float R::*m) : name(n), type(FieldType::Real), real(m) {}
    Field(std::string_view n, int32_t R::*m) : name(n), type(FieldType::Whole), whole(m) {}
    Field(std::string_view n, std::string R::*m) : name(n), type(FieldType::Text), text(m) {}
    // A count (FieldType::Count) or a flag (FieldType::Flag).
    Field(std::string_view n, FieldType t, int16_t R::*m) : name(n), type(t), small(m) {}
    Field(std::string_view n, uint8_t R::*m, std::span<const std::string_view> w, uint8_t f = 0)
        : name(n), type(FieldType::Code), code(m), words(w), first(f) {}
};

// A name of at most kLongestName letters as four words (zero past its end), compared a word at
// a time.
inline constexpr std::size_t kLongestName = 31;
using NameWords = std::array<uint64_t, 4>;

// The words of a name anywhere in memory.
inline NameWords WordsOf(std::string_view n) {
    char bytes[sizeof(NameWords)] = {};
    std::memcpy(bytes, n.data(), std::min(n.size(), kLongestName));
    NameWords w;
    std::memcpy(w.data(), bytes, sizeof w);
    return w;
}

// The first `count` words of a name of a document's text (read past its end: see ShortText),
// the last masked to the name.
inline void WordsAt(std::string_view n, NameWords& w, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) std::memcpy(&w[k], n.data() + 8 * k, 8);
    if (const std::size_t tail = n.size() % 8) w[count - 1] &= (uint64_t{1} << (8 * tail)) - 1;
}

// The fields of one record kind, found by name: the names are bucketed by length and compared
// a word at a time within their bucket. A name listed twice keeps its first field.
template <class R>
class FieldMap {
  public:
    // `fields` in any order (a run that several records share is a list of its own: see Join).
    explicit FieldMap(std::vector<Field<R>> fields) : fields_(std::move(fields)) {
        std::stable_sort(fields_.begin(), fields_.end(), [](const Field<R>& a, const Field<R>& b) {
            return Bucket(a.name.size()) < Bucket(b.name.size());
        });
        std::size_t k = 0;
        for (std::size_t b = 0; b < start_.size(); ++b) {
            while (k < fields_.size() && Bucket(fields_[k].name.size()) < b) ++k;
            start_[b] = static_cast<uint16_t>(k);
        }
        for (const Field<R>& f : fields_) {
            assert(!f.name.empty() && f.name.size() <= kLongestName);
            words_.push_back(WordsOf(f.name));
        }
    }
    FieldMap(std::initializer_list<Field<R>> fields) : FieldMap(std::vector<Field<R>>(fields)) {}

    // The field named `n`, a name of a document's text.
    const Field<R>* find(std::string_view n) const {
        if (n.empty() || n.size() > kLongestName) return nullptr;
        const std::size_t b = n.size();
        const std::size_t count = (n.size() + 7) / 8;
        NameWords w;
        WordsAt(n, w, count);
        for (uint16_t k = start_[b]; k < start_[b + 1]; ++k) {
            const NameWords& f = words_[k];
            bool same = f[0] == w[0];
            for (std::size_t j = 1; same && j < count; ++j) same = f[j] == w[j];
            if (same) return &fields_[k];
        }
        return nullptr;
    }

    // Stores `v` into the field named `n`; false when the record has no such field.
    bool store(R& r, std::string_view n, std::string_view v) const {
        const Field<R>* f = find(n);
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

  private:
    // Longer names share the last bucket (and match no field).
    static std::size_t Bucket(std::size_t size) { return std::min(size, kLongestName + 1); }

    std::vector<Field<R>> fields_;  // by name length
    std::vector<NameWords> words_;  // the name of each field
    std::array<uint16_t, kLongestName + 3> start_{};
};

// Stores the attributes of `e` into `r` by `map`; attributes the map does not name go to
// `other(name, value)`.
template <class R, class F>
void ReadFields(StbXmlNode e, R& r, const FieldMap<R>& map, F&& other) {
    Attrs(e, [&](std::string_view n, std::string_view v) {
        if (!map.store(r, n, v)) other(n, v);
    });
}
template <class R>
void ReadFields(StbXmlNode e, R& r, const FieldMap<R>& map) {
    Attrs(e, [&](std::string_view n, std::string_view v) { map.store(r, n, v); });
}

// The fields of `a` followed by those of `b`.
template <class R>
std::vector<Field<R>> Join(std::vector<Field<R>> a, std::initializer_list<Field<R>> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
template <class R>
std::vector<Field<R>> Join(std::vector<Field<R>> a, const std::vector<Field<R>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace plenova::import::stbridge::detail
