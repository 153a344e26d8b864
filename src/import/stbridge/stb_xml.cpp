/*
 * Turns the raw bytes of an XML file into UTF-8 text, parses that text with pugixml and offers a
 * read-only view of the elements, with strict conversions from attribute text to numbers and
 * flags. A load runs from the file bytes through encoding detection to an in-place parse, and a
 * failure at any stage leaves an empty DOM and a reason text. The DOM points into the decoded text
 * held beside it, so the text must be in its final place before parsing and the DOM must be reset
 * before the text changes. Node wrappers handed out earlier become invalid on the next load.
 */
#include "import/stbridge/stb_xml.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <pugixml.hpp>

#include "platform/text_codec.h"

namespace plenova::import::stbridge {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool IsShiftJisName(const std::string& lower) {
    for (const char* n : {"shift_jis", "shift-jis", "sjis", "x-sjis", "ms_kanji", "csshiftjis",
                          "windows-31j", "cp932"})
        if (lower == n) return true;
    return false;
}

// The encoding named by the XML declaration at the start of `bytes`, "" when none.
std::string DeclaredEncoding(std::string_view bytes) {
    // The declaration is matched as single bytes at offset 0, so a leading space or a byte order
    // mark gives "".
    if (bytes.substr(0, 5) != "<?xml") return {};
    const std::size_t end = bytes.find("?>");
    if (end == std::string_view::npos) return {};
    std::string_view decl = bytes.substr(0, end);
    const std::size_t at = decl.find("encoding");
    if (at == std::string_view::npos) return {};
    // 8 is the length of "encoding"; the loop then skips blanks and the equals sign, so encoding =
    // 'cp932' yields cp932.
    std::size_t p = at + 8;
    while (p < decl.size() && (decl[p] == ' ' || decl[p] == '\t' || decl[p] == '\r' ||
                               decl[p] == '\n' || decl[p] == '='))
        ++p;
    if (p >= decl.size() || (decl[p] != '"' && decl[p] != '\'')) return {};
    const char quote = decl[p];
    const std::size_t close = decl.find(quote, p + 1);
    if (close == std::string_view::npos) return {};
    return std::string(decl.substr(p + 1, close - p - 1));
}

// Unknown means iconv has no such converter and nothing was read; Bad means the converter stopped
// on the input.
enum class Conv { Ok, Bad, Unknown };

// Strict conversion of `in` from `from` to UTF-8; on a bad sequence `offset` is its byte offset.
Conv IconvStrict(const std::string& from, std::string_view in, std::string& out,
                 std::size_t& offset) {
    iconv_t cd = iconv_open("UTF-8", from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return Conv::Unknown;
    out.clear();
    out.reserve(in.size() + in.size() / 2);
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    char buf[16384];
    Conv result = Conv::Ok;
    while (left > 0) {
        char* dst = buf;
        std::size_t room = sizeof buf;
        const std::size_t r = iconv(cd, &src, &left, &dst, &room);
        // Appended before the error test, because iconv may have converted part of the input
        // before it stopped.
        out.append(buf, static_cast<std::size_t>(dst - buf));
        // E2BIG only says that buf is full, so the loop goes on with the rest. Other errors cover
        // an invalid sequence as well as one cut off at the end of the input; iconv leaves src at
        // its start, so size minus left is its offset.
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            offset = in.size() - left;
            result = Conv::Bad;
            break;
        }
    }
    iconv_close(cd);
    return result;
}

// The end of the run of ASCII bytes of `s` that starts at `i`.
std::size_t AsciiRunEnd(std::string_view s, std::size_t i) {
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
    return i;
}

// The offset of the first byte that is not part of well-formed UTF-8.
std::size_t BadUtf8Offset(std::string_view s) {
    std::size_t i = AsciiRunEnd(s, 0);
    while (i < s.size()) {
        // Find the longest well-formed prefix of this sequence by asking the validator.
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the expected length. A stray continuation byte gets length 1 and is
        // then rejected by the validator. For "a" followed by E3 81, i is 1 and len is 3, which
        // passes the end at 3, so the result is 1.
        std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (i + len > s.size() || !platform::IsValidUtf8(s.substr(i, len))) return i;
        i = AsciiRunEnd(s, i + len);
    }
    return i;
}

// Checks the number grammar: sign, digits with an optional point and fraction, exponent.
bool IsNumber(std::string_view v) {
    std::size_t i = 0;
    if (i < v.size() && (v[i] == '+' || v[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i, ++digits;
    if (i < v.size() && v[i] == '.') {
        ++i;
        while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i, ++digits;
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "+"
    // fail.
    if (digits == 0) return false;
    if (i < v.size() && (v[i] == 'e' || v[i] == 'E')) {
        ++i;
        if (i < v.size() && (v[i] == '+' || v[i] == '-')) ++i;
        std::size_t exp = 0;
        while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i, ++exp;
        if (exp == 0) return false;
    }
    return i == v.size();
}

// Leaves out unchanged when the grammar or the conversion fails. The grammar check comes before
// from_chars, which would also take words such as "inf" and "nan".
template <class T>
bool ParseNumber(std::string_view v, T& out) {
    v = StbValue::Trim(v);
    if (StbValue::SmallWhole(v, out)) return true;
    if (!IsNumber(v)) return false;
    // from_chars accepts a minus sign but no plus sign. front() is valid here because IsNumber
    // rejects empty text.
    if (v.front() == '+') v.remove_prefix(1);
    T value{};
    const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (ec != std::errc() || p != v.data() + v.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// Goes through double, so fractions and exponents are accepted: "1e3" gives 1000, "2.5" gives 2
// and "3.5" gives 4.
template <class I>
bool ParseWhole(std::string_view v, I& out) {
    double d = 0;
    if (!ParseNumber(v, d)) return false;
    d = std::nearbyint(d);  // the default rounding mode: halves to even
    // Tested after rounding and before the cast, since casting an out-of-range double is
    // undefined. For int16_t, "32767.4" rounds to 32767 and passes, while "32767.5" rounds to
    // 32768 and fails.
    if (d < static_cast<double>(std::numeric_limits<I>::min()) ||
        d > static_cast<double>(std::numeric_limits<I>::max()))
        return false;
    out = static_cast<I>(d);
    return true;
}

// Appends to `out` the bytes of `s` up to its first byte that is not ASCII and returns their
// count.
std::size_t AppendAscii(std::string_view s, std::string& out) {
    const std::size_t end = AsciiRunEnd(s, 0);
    out.append(s.data(), end);
    return end;
}

// An empty text with room for `size` bytes.
std::string TextFor(std::size_t size) {
    std::string t;
    t.reserve(size);
    return t;
}

}  // namespace

// A byte order mark decides first, then the declared name, with UTF-8 as the default. Without a
// mark, a failed conversion gets a second try in another encoding, since declarations can be
// wrong. reason is written only on failure.
std::optional<std::string> XmlText::decode(std::string_view bytes, std::string& reason) {
    std::string out;
    std::size_t offset = 0;
    auto fail = [&](const std::string& enc, std::size_t at) {
        reason = "Invalid " + enc + " byte sequence at offset " + std::to_string(at);
        return std::nullopt;
    };
    auto utf8 = [&](std::string_view s) -> std::optional<std::string> {
        std::string t = TextFor(s.size());
        const std::size_t ascii = AppendAscii(s, t);
        if (ascii == s.size()) return t;
        // BadUtf8Offset sees only the part after the ASCII run, so the run's length is added back.
        const std::size_t bad = ascii + BadUtf8Offset(s.substr(ascii));
        if (bad < s.size()) {
            offset = bad;
            return std::nullopt;
        }
        t.append(s.substr(ascii));
        return t;
    };
    auto cp932 = [&](std::string_view s) -> std::optional<std::string> {
        std::string t = TextFor(s.size());
        if (AppendAscii(s, t) == s.size()) return t;  // ASCII reads the same in CP932
        // Converts all of s again into the shared out; the ASCII prefix in t is dropped.
        if (IconvStrict("CP932", s, out, offset) != Conv::Ok) return std::nullopt;
        return out;
    };

    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        if (auto t = utf8(bytes.substr(3))) return t;
        // The three mark bytes were cut off before decoding, so they are added to report a
        // position in the original input.
        return fail("UTF-8", offset + 3);
    }
    if (bytes.size() >= 2 &&
        (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")) {
        const std::string enc = bytes[0] == '\xFF' ? "UTF-16LE" : "UTF-16BE";
        if (IconvStrict(enc, bytes.substr(2), out, offset) == Conv::Ok) return out;
        return fail(enc, offset + 2);
    }
    const std::string declared = DeclaredEncoding(bytes);
    const std::string lower = Lower(declared);
    // A UTF-16 or UTF-32 label that could be read byte by byte cannot be true of this text, so it
    // is handled as UTF-8.
    if (lower.empty() || lower == "utf-8" || lower == "utf8" || lower.rfind("utf-16", 0) == 0 ||
        lower.rfind("utf-32", 0) == 0) {
        if (auto t = utf8(bytes)) return t;
        // Saved because the CP932 attempt may overwrite offset; the error should report where
        // UTF-8 failed.
        const std::size_t at = offset;
        if (auto t = cp932(bytes)) return t;
        return fail("UTF-8", at);
    }
    // CP932 is tried first here, so UTF-8 content under a Shift_JIS label is recognised only if it
    // is not valid CP932.
    if (IsShiftJisName(lower)) {
        if (auto t = cp932(bytes)) return t;
        const std::size_t at = offset;
        if (auto t = utf8(bytes)) return t;
        return fail(declared, at);
    }
    switch (IconvStrict(declared, bytes, out, offset)) {
        case Conv::Ok:
            return out;
        // An unknown name ends the decoding at once, whereas bad bytes under a known name still
        // get the UTF-8 attempt below.
        case Conv::Unknown:
            reason = "Unsupported encoding: " + declared;
            return std::nullopt;
        case Conv::Bad:
            break;
    }
    const std::size_t at = offset;
    if (auto t = utf8(bytes)) return t;
    return fail(declared, at);
}

std::string_view StbXmlNode::nodeName() const {
    return node_.name();
}

// Counts text nodes too, so an element holding only text returns true although childNodes() is
// empty for it.
bool StbXmlNode::hasChildNodes() const {
    return !node_.first_child().empty();
}

// Walks the attribute list from the start, so the cost grows with i. A negative index or one past
// the end gives nullopt.
std::optional<StbXmlAttr> StbXmlNode::attributeItem(int32_t i) const {
    if (i < 0) return std::nullopt;
    pugi::xml_attribute a = node_.first_attribute();
    for (; a && i > 0; --i) a = a.next_attribute();
    if (!a) return std::nullopt;
    return StbXmlAttr{a.name(), a.value()};
}

namespace {
// Returns n itself if it is an element, otherwise the next sibling that is one, or a null node
// when none is left.
pugi::xml_node NextElement(pugi::xml_node n) {
    while (n && n.type() != pugi::node_element) n = n.next_sibling();
    return n;
}
}  // namespace

StbXmlNode::Children StbXmlNode::childNodes() const {
    Children c;
    c.first_ = NextElement(node_.first_child());
    return c;
}

StbXmlNode::Children::Iterator StbXmlNode::Children::begin() const {
    return Iterator(first_);
}
StbXmlNode::Children::Iterator StbXmlNode::Children::end() const {
    // The null node equals what NextElement returns after the last element, which is what ends a
    // loop over the children.
    return Iterator(pugi::xml_node());
}

StbXmlNode::Children::Iterator& StbXmlNode::Children::Iterator::operator++() {
    n_ = NextElement(n_.next_sibling());
    return *this;
}

StbXmlDoc::StbXmlDoc() : doc_(std::make_unique<pugi::xml_document>()) {}
StbXmlDoc::~StbXmlDoc() = default;

void StbXmlDoc::load(const std::string& path) {
    // The DOM goes first because its names and values point into text_.
    doc_->reset();
    text_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // The result object is built only to borrow pugixml's wording for the error.
        pugi::xml_parse_result r;
        r.status = pugi::status_file_not_found;
        reason_ = r.description();
        return;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        pugi::xml_parse_result r;
        r.status = pugi::status_io_error;
        reason_ = r.description();
        return;
    }
    loadBytes(bytes);
}

void StbXmlDoc::loadBytes(std::string_view bytes) {
    doc_->reset();
    reason_.clear();
    auto text = XmlText::decode(bytes, reason_);
    if (!text) {
        text_.clear();
        return;
    }
    // Must precede the parse, since moving the string afterwards could leave the DOM with dangling
    // pointers.
    text_ = std::move(*text);
    // Parsed in place: the names and values point into text_, which lives as long as the DOM.
    const pugi::xml_parse_result r = doc_->load_buffer_inplace(
        text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) {
        // The offset counts bytes of the decoded UTF-8 text, so it can differ from the position in
        // the file.
        reason_ = std::string(r.description()) + " (offset " + std::to_string(r.offset) + ")";
        // pugixml can keep a partial tree after an error; the reset keeps callers from reading
        // half a document.
        doc_->reset();
    }
}

int32_t StbXmlDoc::countElementsByTagName(std::string_view name) const {
    // Iterative walk: the depth of a document must not reach the call stack.
    int32_t count = 0;
    pugi::xml_node n = doc_->first_child();
    while (n) {
        if (n.type() == pugi::node_element && name == n.name()) ++count;
        // Goes down before sideways, so elements are visited in document order, the root included.
        // After a leaf, the walk climbs until an ancestor has a next sibling; climbing past the
        // document node gives null and ends it.
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && !n.next_sibling()) n = n.parent();
        if (n) n = n.next_sibling();
    }
    return count;
}

StbXmlNode StbXmlDoc::documentElement() const {
    // With no document loaded this wraps a null node, which has an empty name and no children.
    return StbXmlNode(doc_->document_element());
}

namespace StbValue {

bool RealGeneral(std::string_view v, float& out) {
    // Parsed directly as float, so a value beyond its range, such as "1e39", fails instead of
    // becoming infinity.
    return ParseNumber(v, out);
}
bool Int32General(std::string_view v, int32_t& out) {
    return ParseWhole(v, out);
}
bool Int16General(std::string_view v, int16_t& out) {
    return ParseWhole(v, out);
}

// Accepts true, false, 1 and 0 with surrounding blanks trimmed, so " TRUE " gives -1. Anything
// else, "-1" and empty text included, returns false and leaves out unchanged.
bool Flag(std::string_view v, int16_t& out) {
    v = Trim(v);
    // Equal to a lower-case word in any letter case.
    auto is = [&](std::string_view word) {
        // Equal lengths keep word[i] in range in the loop below.
        if (v.size() != word.size()) return false;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const char c = v[i] >= 'A' && v[i] <= 'Z' ? static_cast<char>(v[i] - 'A' + 'a') : v[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (is("true") || is("1")) {
        // True is stored as -1, all bits set, so callers should compare with 0 rather than 1.
        out = -1;
        return true;
    }
    if (is("false") || is("0")) {
        out = 0;
        return true;
    }
    return false;
}

}  // namespace StbValue

}  // namespace plenova::import::stbridge
