#pragma once
// The XML layer of the ST-Bridge readers: the file's bytes are decoded to UTF-8 (XmlText), then
// parsed into a DOM that offers exactly what the readers use: the parse error text, counting
// elements by name, the root element, its child elements in document order, names, and the
// attributes of an element by index with their values. No external entity or DTD is fetched
// and nothing is validated.
//
// Attribute values become fields by StbValue: values are trimmed of XML white space first and
// an empty value is skipped; numbers are read locale-free (optional sign, digits, point,
// exponent), whole numbers rounded half to even and range-checked, flags are "true"/"1" and
// "false"/"0" in any letter case. A value that does not convert is skipped like an empty one.

#include <cstdint>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "platform/text_helpers.h"

namespace plenova::import::stbridge {

// Decoding of an XML file's bytes. A byte-order mark decides the encoding; otherwise the
// declaration's encoding (Shift_JIS and its aliases through CP932, absent or UTF-8 as UTF-8,
// other names through iconv). Decoding is strict; bytes that do not decode under their label
// are tried once with the other of UTF-8 and CP932.
struct XmlText {
    // The UTF-8 text, or nullopt with `reason` (the encoding and the byte offset) set.
    static std::optional<std::string> decode(std::string_view bytes, std::string& reason);
};

// One attribute: its name as written and its value after the parser's normalisation.
struct StbXmlAttr {
    std::string_view nodeName;
    std::string_view nodeValue;
};

// An element of the document (a null element has no name, children or attributes).
class StbXmlNode {
  public:
    StbXmlNode() = default;
    explicit StbXmlNode(pugi::xml_node n) : node_(n) {}
    std::string_view nodeName() const;
    bool hasChildNodes() const;
    // attributes.item(i): nullopt past the last attribute.
    std::optional<StbXmlAttr> attributeItem(int32_t i) const;

    // The child elements in document order (comments, text and instructions are not met).
    class Children {
      public:
        class Iterator;
        Iterator begin() const;
        Iterator end() const;
        pugi::xml_node first_;
    };
    Children childNodes() const;

    pugi::xml_node node_;
};

class StbXmlNode::Children::Iterator {
  public:
    explicit Iterator(pugi::xml_node n) : n_(n) {}
    StbXmlNode operator*() const { return StbXmlNode(n_); }
    Iterator& operator++();
    bool operator!=(const Iterator& o) const { return n_ != o.n_; }

  private:
    pugi::xml_node n_;
};

class StbXmlDoc {
  public:
    StbXmlDoc();
    ~StbXmlDoc();
    StbXmlDoc(const StbXmlDoc&) = delete;
    StbXmlDoc& operator=(const StbXmlDoc&) = delete;

    // load(path): reads and parses the file; the outcome is judged by parseErrorReason().
    void load(const std::string& path);
    // The same for bytes already in memory.
    void loadBytes(std::string_view bytes);
    // Empty after a successful load, else the reason (also for a missing or unreadable file).
    const std::string& parseErrorReason() const { return reason_; }
    // getElementsByTagName(name).length.
    int32_t countElementsByTagName(std::string_view name) const;
    StbXmlNode documentElement() const;

  private:
    std::unique_ptr<pugi::xml_document> doc_;
    std::string text_;  // the decoded text the document was parsed in place from
    std::string reason_;
};

// Attribute conversions (true when the value was stored).
namespace StbValue {
// Without the XML white space at either end (inline: it runs for every attribute value).
inline std::string_view Trim(std::string_view v) {
    return platform::TrimWhitespace(v);
}
// A whole number of at most nine digits with an optional sign (most values of a file): exact
// in float and double alike, so it gives what the general reading gives. Read here, inline,
// ahead of the general reading.
template <class T>
inline bool SmallWhole(std::string_view v, T& out) {
    std::size_t i = 0;
    const bool negative = !v.empty() && v[0] == '-';
    if (!v.empty() && (v[0] == '-' || v[0] == '+')) i = 1;
    const std::size_t digits = v.size() - i;
    if (digits == 0 || digits > 9) return false;
    int32_t n = 0;
    for (; i < v.size(); ++i) {
        const unsigned d = static_cast<unsigned char>(v[i]) - '0';
        if (d > 9) return false;
        n = n * 10 + static_cast<int32_t>(d);
    }
    out = negative ? -static_cast<T>(n) : static_cast<T>(n);
    return true;
}
bool RealGeneral(std::string_view v, float& out);
bool Int32General(std::string_view v, int32_t& out);
bool Int16General(std::string_view v, int16_t& out);
inline bool Real(std::string_view v, float& out) {
    return SmallWhole(Trim(v), out) || RealGeneral(v, out);
}
inline bool Int32(std::string_view v, int32_t& out) {
    return SmallWhole(Trim(v), out) || Int32General(v, out);
}
inline bool Int16(std::string_view v, int16_t& out) {
    int32_t n = 0;
    if (SmallWhole(Trim(v), n) && n >= -32768 && n <= 32767) {
        out = static_cast<int16_t>(n);
        return true;
    }
    return Int16General(v, out);
}
bool Flag(std::string_view v, int16_t& out);
}  // namespace StbValue

}  // namespace plenova::import::stbridge
