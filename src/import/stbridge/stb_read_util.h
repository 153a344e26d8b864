#pragma once
// Helpers shared by the ST-Bridge readers: walks over elements and attributes, value stores and
// the field maps that store an element's attributes into a record.
//
// Everything here goes through pugixml's public accessors (xml_node, xml_attribute) and
// compares names as strings: the reading of a file is a small part of the import a user waits
// for (building the members into the page takes most of it), so no reading trick pays its way.

#include <array>
#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>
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

// Whether a value is blank: empty or XML white space only.
inline bool Blank(std::string_view v) {
    return StbValue::Trim(v).empty();
}

// The attributes of `e` whose value is not blank, in document order: f(name, value).
template <class F>
void Attrs(StbXmlNode e, F&& f) {
    for (pugi::xml_attribute a = e.node_.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view value = a.value();
        if (!Blank(value)) f(std::string_view(a.name()), value);
    }
}

// The value of the first attribute named `name` with a non-blank value, "" when none.
inline std::string_view FirstAttr(StbXmlNode e, std::string_view name) {
    for (pugi::xml_attribute a = e.node_.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view value = a.value();
        if (name == a.name() && !Blank(value)) return value;
    }
    return {};
}

// The child elements of `e` in document order: f(name, child). Text and CDATA between
// elements have no name and are not met.
template <class F>
void Elements(StbXmlNode e, F&& f) {
    for (pugi::xml_node c = e.node_.first_child(); c; c = c.next_sibling()) {
        const std::string_view name = c.name();
        if (!name.empty()) f(name, StbXmlNode(c));
    }
}

// The child elements of `e` named `name`: f(child).
template <class F>
void Children(StbXmlNode e, std::string_view name, F&& f) {
    Elements(e, [&](std::string_view n, StbXmlNode c) {
        if (n == name) f(c);
    });
}

// Makes room in `list` for the children of `container` named `name` before they are read one
// by one, so that the records are not moved as the list grows.
template <class R>
void ReserveForChildren(StbXmlNode container, std::string_view name, std::vector<R>& list) {
    std::size_t n = 0;
    Children(container, name, [&](StbXmlNode) { ++n; });
    list.reserve(list.size() + n);
}

// Whether an attribute's name is `lit`.
inline bool NameIs(std::string_view n, std::string_view lit) {
    return n == lit;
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
// as a constant list that the kind's FieldMap is made from.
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

// The fields of one record kind, found by name. A name listed twice keeps its first field.
template <class R>
class FieldMap {
  public:
    explicit FieldMap(std::vector<Field<R>> fields) : fields_(std::move(fields)) {
        for ([[maybe_unused]] const Field<R>& f : fields_) assert(!f.name.empty());
    }
    FieldMap(std::initializer_list<Field<R>> fields) : FieldMap(std::vector<Field<R>>(fields)) {}
    template <std::size_t N>
    explicit FieldMap(const FieldList<R, N>& fields)
        : FieldMap(std::vector<Field<R>>(fields.begin(), fields.end())) {}

    // The first listed field named `n`, nullptr when none is.
    const Field<R>* find(std::string_view n) const {
        for (const Field<R>& f : fields_)
            if (f.name == n) return &f;
        return nullptr;
    }
    std::size_t size() const { return fields_.size(); }

    // Stores `v` into the field named `n`; false when the record has no such field.
    bool store(R& r, std::string_view n, std::string_view v) const {
        const Field<R>* f = find(n);
        if (!f) return false;
        Store(r, *f, v);
        return true;
    }

    // Stores `v` into `f` as the field's type reads it.
    static void Store(R& r, const Field<R>& f, std::string_view v) {
        switch (f.type) {
            case FieldType::Real:
                StbValue::Real(v, r.*(f.real));
                break;
            case FieldType::Whole:
                StbValue::Int32(v, r.*(f.whole));
                break;
            case FieldType::Text:
                (r.*(f.text)).assign(v);
                break;
            case FieldType::Count:
                StbValue::Int16(v, r.*(f.small));
                break;
            case FieldType::Flag:
                StbValue::Flag(v, r.*(f.small));
                break;
            case FieldType::Code:
                SetCode(v, r.*(f.code), f.words, f.first);
                break;
        }
    }

  private:
    std::vector<Field<R>> fields_;  // as listed
};

// Stores the attributes of `e` with a non-blank value into `r` by `map`; attributes the map
// does not name go to `other(name, value)`.
template <class R, class F>
void ReadFields(StbXmlNode e, R& r, const FieldMap<R>& map, F&& other) {
    Attrs(e, [&](std::string_view name, std::string_view value) {
        if (const Field<R>* f = map.find(name))
            FieldMap<R>::Store(r, *f, value);
        else
            other(name, value);
    });
}
template <class R>
void ReadFields(StbXmlNode e, R& r, const FieldMap<R>& map) {
    ReadFields(e, r, map, [](std::string_view, std::string_view) {});
}

}  // namespace plenova::import::stbridge::detail
