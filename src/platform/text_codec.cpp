/*
 * Converts text between UTF-8 and CP932 through iconv, putting a mark in place of input that
 * cannot be converted. Pure ASCII is returned as it is, without opening a converter. Otherwise
 * each direction opens its handle on first use and keeps it until the codec is destroyed. Both
 * directions run the same loop: iconv goes as far as it can, then the buffer grows or one bad
 * piece is replaced, and the loop resumes. The handles carry conversion state, so one codec must
 * not be used by two threads at once.
 */
#include "platform/text_codec.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace plenova::platform {

namespace {

const iconv_t kInvalid = reinterpret_cast<iconv_t>(-1);

bool IsAscii(std::string_view s) {
    for (unsigned char c : s) {
        if (c >= 0x80) return false;
    }
    return true;
}

iconv_t Open(const char* to, const char* from) {
    iconv_t h = iconv_open(to, from);
    // iconv_open reports failure as -1, not null, which leaves null free to mean "not opened yet"
    // in the codec's members.
    if (h == kInvalid) {
        throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
    return h;
}

// Length of the UTF-8 sequence that starts with lead byte c (1 for a stray byte).
std::size_t Utf8SequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = Utf8SequenceLength(c);
        // Length 1 with the high bit set means a stray continuation byte or a byte that cannot
        // start a sequence.
        if (n == 1 && c >= 0x80) return false;
        if (i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        if (n == 2 && c < 0xC2) return false;  // overlong
        i += n;
    }
    return true;
}

TextCodec::TextCodec() = default;

TextCodec::~TextCodec() {
    if (toHandle_) iconv_close(static_cast<iconv_t>(toHandle_));
    if (fromHandle_) iconv_close(static_cast<iconv_t>(fromHandle_));
}

std::string TextCodec::toCp932(std::string_view utf8, int* unencodable) {
    if (IsAscii(utf8)) return std::string(utf8);
    if (!toHandle_) toHandle_ = Open("CP932", "UTF-8");
    auto h = static_cast<iconv_t>(toHandle_);
    // Null arguments put the converter back in its initial state, since an earlier call may have
    // left it elsewhere.
    iconv(h, nullptr, nullptr, nullptr, nullptr);

    std::string out;
    out.resize(utf8.size() * 2 + 8);
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    std::size_t used = 0;
    int replaced = 0;
    while (inLeft > 0) {
        char* dst = out.data() + used;
        std::size_t outLeft = out.size() - used;
        std::size_t r = iconv(h, &in, &inLeft, &dst, &outLeft);
        // iconv updates outLeft even when it stops with an error, so the output written before the
        // stop is kept.
        used = out.size() - outLeft;
        if (r != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) {
            // The input pointer already stands after the converted part, so only the rest is
            // retried; dst is taken afresh because resizing can move the buffer.
            out.resize(out.size() * 2);
            continue;
        }
        // EILSEQ (not representable or malformed) or EINVAL (cut sequence): write "?" in place
        // of one character and go on after it.
        std::size_t skip = Utf8SequenceLength(static_cast<unsigned char>(*in));
        // A well-formed character is skipped whole, so a four-byte emoji gives one "?". A broken
        // one loses a single byte per round: a three-byte character cut after two bytes gives two.
        if (skip > inLeft || !IsValidUtf8(std::string_view(in, skip))) skip = 1;
        in += skip;
        inLeft -= skip;
        if (used == out.size()) out.resize(out.size() * 2);
        out[used++] = '?';
        ++replaced;
        iconv(h, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(used);
    if (unencodable) *unencodable += replaced;
    return out;
}

std::string TextCodec::fromCp932(std::string_view cp932) {
    if (IsAscii(cp932)) return std::string(cp932);
    if (!fromHandle_) fromHandle_ = Open("UTF-8", "CP932");
    auto h = static_cast<iconv_t>(fromHandle_);
    iconv(h, nullptr, nullptr, nullptr, nullptr);

    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    std::string out;
    // This is a first guess only. 100 half-width katakana need 300 bytes but start with 158, so
    // the E2BIG branch doubles the buffer once to 316.
    out.resize(cp932.size() * 3 / 2 + 8);
    char* in = const_cast<char*>(cp932.data());
    std::size_t inLeft = cp932.size();
    std::size_t used = 0;
    while (inLeft > 0) {
        char* dst = out.data() + used;
        std::size_t outLeft = out.size() - used;
        std::size_t r = iconv(h, &in, &inLeft, &dst, &outLeft);
        used = out.size() - outLeft;
        if (r != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // Only one byte is dropped, so the byte after it is tried again as the start of a
        // character.
        ++in;
        --inLeft;
        if (used + 3 > out.size()) out.resize(out.size() * 2 + 3);
        out.replace(used, 3, kReplacement, 3);
        used += 3;
        iconv(h, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(used);
    return out;
}

std::size_t TextCodec::cp932Length(std::string_view utf8) {
    if (IsAscii(utf8)) return utf8.size();
    return toCp932(utf8).size();
}

std::string Utf8ToCp932(std::string_view utf8, int* unencodable) {
    TextCodec codec;
    return codec.toCp932(utf8, unencodable);
}

std::string Cp932ToUtf8(std::string_view cp932) {
    TextCodec codec;
    return codec.fromCp932(cp932);
}

std::size_t Cp932Length(std::string_view utf8) {
    TextCodec codec;
    return codec.cp932Length(utf8);
}

}  // namespace plenova::platform
