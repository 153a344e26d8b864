#pragma once
// Text at the file boundary. Text is UTF-8 in memory; files written for the Japanese ANSI code
// page hold CP932 (Windows Shift-JIS), converted through iconv "CP932".
//
// Writing: a character CP932 cannot hold (and any byte of malformed UTF-8) is written as "?",
// as the ANSI conversion of the Windows platform does; the number of such replacements is
// reported so that a caller can tell the user once.
// Reading: a byte sequence that is not valid CP932 is read as U+FFFD (the replacement
// character), one per offending byte, and reading goes on.

#include <cstddef>
#include <string>
#include <string_view>

namespace plenova::platform {

class TextCodec {
public:
    TextCodec();
    ~TextCodec();
    TextCodec(const TextCodec&) = delete;
    TextCodec& operator=(const TextCodec&) = delete;

    // UTF-8 to CP932. Adds the number of characters written as "?" to *unencodable.
    std::string toCp932(std::string_view utf8, int* unencodable = nullptr);
    // CP932 to UTF-8; invalid bytes become U+FFFD.
    std::string fromCp932(std::string_view cp932);
    // Byte count of the CP932 form of a UTF-8 text.
    std::size_t cp932Length(std::string_view utf8);

private:
    void* toHandle_ = nullptr;    // iconv_t UTF-8 -> CP932, opened on first use
    void* fromHandle_ = nullptr;  // iconv_t CP932 -> UTF-8
};

// Conveniences for occasional conversions (each opens its own converter).
std::string Utf8ToCp932(std::string_view utf8, int* unencodable = nullptr);
std::string Cp932ToUtf8(std::string_view cp932);
std::size_t Cp932Length(std::string_view utf8);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

}  // namespace plenova::platform
