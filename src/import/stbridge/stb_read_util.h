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
        // The size and the first letter before the library compare: most words differ there.
        if (v.size() == w.size() && (v.empty() || (v[0] == w[0] && v == w))) {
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

// A name by its length and its first and last eight bytes (for a name shorter than eight
// bytes both are the name, zero past its end); names of more than sixteen bytes also differ in
// the bytes between, which a lookup compares on its own.
struct NameKey {
    uint64_t first = 0;
    uint64_t last = 0;
    std::size_t size = 0;
    bool operator==(const NameKey&) const = default;
};

inline uint64_t Load8(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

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
// takes the general reading.
template <class T>
[[gnu::always_inline]] inline bool WholeAt(const char* p, T& out) {
    const bool negative = *p == '-';
    p += (*p == '-' || *p == '+');
    const char* q = p;
    int32_t n = 0;
    for (;; ++q) {
        const unsigned d = static_cast<unsigned char>(*q) - '0';
        if (d > 9) break;
        if (q - p == 9) return false;
        n = n * 10 + static_cast<int32_t>(d);
    }
    if (q == p || *q != 0) return false;
    out = negative ? -static_cast<T>(n) : static_cast<T>(n);
    return true;
}

// Whether a value that starts with XML white space is blank.
inline bool BlankFrom(const char* p) {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    return *p == 0;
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
                if (!WholeAt(v, r.*(f.real))) StbValue::RealGeneral(ShortText(v), r.*(f.real));
                break;
            case FieldType::Whole:
                if (!WholeAt(v, r.*(f.whole))) StbValue::Int32General(ShortText(v), r.*(f.whole));
                break;
            case FieldType::Text:
                (r.*(f.text)).assign(ShortText(v));
                break;
            case FieldType::Count: {
                int32_t n = 0;
                if (WholeAt(v, n) && n >= -32768 && n <= 32767)
                    r.*(f.small) = static_cast<int16_t>(n);
                else
                    StbValue::Int16General(ShortText(v), r.*(f.small));
                break;
            }
            case FieldType::Flag:
                StbValue::Flag(ShortText(v), r.*(f.small));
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

// Stores the attributes of `e` with a non-empty value into `r` by `map`; attributes the map
// does not name go to `other(name, value)`.
template <class R, class F>
void ReadFields(StbXmlNode e, R& r, const FieldMap<R>& map, F&& other) {
    for (pugi::xml_attribute a = e.node_.first_attribute();; a = a.next_attribute()) {
        const char* name = a.name();
        if (*name == 0) break;  // past the last attribute
        const char* value = a.value();
        const char c = *value;
        if (c == 0) continue;
        if ((c == ' ' || c == '\t' || c == '\r' || c == '\n') && BlankFrom(value)) continue;
        const NameKey key = KeyAt(name);
        const Field<R>* f = map.find(key, name);
        if (!f) {
            other(std::string_view(name, key.size), ShortText(value));
            continue;
        }
        // Most values are short whole numbers: read here, inline.
        if (f->type == FieldType::Real    ? WholeAt(value, r.*(f->real))
            : f->type == FieldType::Whole ? WholeAt(value, r.*(f->whole))
                                          : false)
            continue;
        FieldMap<R>::storeAt(r, *f, value);
    }
}
template <class R>
void ReadFields(StbXmlNode e, R& r, const FieldMap<R>& map) {
    ReadFields(e, r, map, [](std::string_view, std::string_view) {});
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
