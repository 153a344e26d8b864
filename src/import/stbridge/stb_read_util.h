#pragma once
// Helpers shared by the ST-Bridge readers: attribute walks and value stores.

#include <cstdint>
#include <initializer_list>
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
inline bool SetCode(std::string_view v, uint8_t& code, std::initializer_list<const char*> words,
                    uint8_t first = 0) {
    uint8_t k = first;
    for (const char* w : words) {
        if (v == w) {
            code = k;
            return true;
        }
        ++k;
    }
    return false;
}

// The attributes of `e` with a non-empty value, in document order: f(name, value).
template <class F>
void Attrs(StbXmlNode e, F&& f) {
    e.forEachAttribute([&](std::string_view n, std::string_view v) {
        if (!StbValue::Trim(v).empty()) f(n, v);
    });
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
    for (StbXmlNode c : e.childNodes())
        if (c.nodeName() == name) f(c);
}

// Stores field `f` of record `r` when the attribute is named like it.
#define STB_FIELD(f)                                      \
    if (n == #f) {                                        \
        ::plenova::import::stbridge::detail::Set(v, r.f); \
        return;                                           \
    }

}  // namespace plenova::import::stbridge::detail
