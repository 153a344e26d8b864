#pragma once
// Helpers shared by the ST-Bridge readers: attribute walks and value stores.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <pugixml.hpp>
#include <string>
#include <string_view>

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
inline void SetFlag(std::string_view v, int16_t& f) {
    StbValue::Flag(v, f);
}

// The code of the first listed word equal to `v` (exact); `code` unchanged when none is.
inline bool SetCode(std::string_view v, uint8_t& code,
                    std::initializer_list<std::string_view> words, uint8_t first = 0) {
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

// The text of a parser string (names and values: a few letters each). Counted here, four
// letters a step, rather than by the library's strlen, whose set-up costs more than such short
// texts take to count.
inline std::string_view ShortText(const char* s) {
    std::size_t n = 0;
    for (;;) {
        if (s[n] == 0) break;
        if (s[n + 1] == 0) {
            n += 1;
            break;
        }
        if (s[n + 2] == 0) {
            n += 2;
            break;
        }
        if (s[n + 3] == 0) {
            n += 3;
            break;
        }
        n += 4;
    }
    return std::string_view(s, n);
}

inline pugi::xml_node PugiNode(StbXmlNode e) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(e.node_));
}

// The attributes of `e` with a non-empty value, in document order: f(name, value). Walked on
// the parser's own attribute list: every element of a file passes here.
template <class F>
void Attrs(StbXmlNode e, F&& f) {
    for (pugi::xml_attribute a = PugiNode(e).first_attribute(); a; a = a.next_attribute()) {
        const char* value = a.value();
        const char* p = value;
        while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
        if (*p == 0) continue;  // empty or only white space
        f(ShortText(a.name()), ShortText(value));
    }
}

// The value of the first attribute named `name` with a non-empty value, "" when none.
inline std::string_view FirstAttr(StbXmlNode e, std::string_view name) {
    for (void* a = e.firstAttribute(); a; a = StbXmlNode::nextAttribute(a)) {
        const StbXmlAttr at = StbXmlNode::attributeOf(a);
        if (at.nodeName == name && !StbValue::Trim(at.nodeValue).empty()) return at.nodeValue;
    }
    return {};
}

// The child elements of `e` named `name`: f(child).
template <class F>
void Children(StbXmlNode e, std::string_view name, F&& f) {
    for (pugi::xml_node c = PugiNode(e).first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element || name != ShortText(c.name())) continue;
        StbXmlNode child;
        child.node_ = c.internal_object();
        f(child);
    }
}

// How many child elements of `e` are named `name` (to size a list before it is read).
inline std::size_t CountChildren(StbXmlNode e, std::string_view name) {
    std::size_t n = 0;
    for (pugi::xml_node c = PugiNode(e).first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && name == ShortText(c.name())) ++n;
    return n;
}

// Whether an attribute's name is `lit`. Most names of a record share their length (offset_X,
// offset_Y, ...) and most attributes pass many names before theirs (or none matches): the
// first and last letters are compared before the whole name.
template <std::size_t N>
inline bool NameIs(std::string_view n, const char (&lit)[N]) {
    static_assert(N >= 2);
    return n.size() == N - 1 && n[0] == lit[0] && n[N - 2] == lit[N - 2] &&
           std::memcmp(n.data(), lit, N - 1) == 0;
}

// Stores field `f` of record `r` when the attribute is named like it.
#define STB_FIELD(f)                                          \
    if (::plenova::import::stbridge::detail::NameIs(n, #f)) { \
        ::plenova::import::stbridge::detail::Set(v, r.f);     \
        return;                                               \
    }

}  // namespace plenova::import::stbridge::detail
