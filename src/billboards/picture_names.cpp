/*
 * Reads picture settings out of file and folder names by plain string searches, without touching
 * the files themselves. The functions keep no state, and a name that sets nothing yields a neutral
 * value such as kNoToukaColor, 0 or kStyleUnset. LastComponent and ParentOf return views into the
 * caller's string, so the result is valid only as long as that string is.
 */
#include "billboards/picture_names.h"

#include <array>
#include <utility>

#include "platform/text_helpers.h"

namespace plenova::billboards {

namespace {

// The UTF-8 character starting at `pos` (empty past the end).
std::string_view CharAt(std::string_view s, std::size_t pos) {
    if (pos >= s.size()) return {};
    const auto lead = static_cast<unsigned char>(s[pos]);
    std::size_t len = 1;
    // The lead byte gives the length: 白 starts with 0xE7, so 3 bytes are taken and compared as one
    // character.
    if (lead >= 0xF0) {
        len = 4;
    } else if (lead >= 0xE0) {
        len = 3;
    } else if (lead >= 0xC0) {
        len = 2;
    }
    return s.substr(pos, len);
}

}  // namespace

int32_t ToukaColorFromName(std::string_view fileName) {
    // Red is the lowest byte: 黄 is 0x0000FFFF = 255 + 256·255, red and green.
    static constexpr std::array<std::pair<std::string_view, int32_t>, 5> kColors{{
        {"白", 0x00FFFFFF},
        {"黒", 0},
        {"青", 0x00FF0000},
        {"黄", 0x0000FFFF},
        {"赤", 0x000000FF},
    }};
    const std::size_t us = fileName.find('_');
    if (us == std::string_view::npos) return kNoToukaColor;
    const std::string_view c = CharAt(fileName, us + 1);
    for (const auto& [name, color] : kColors)
        if (c == name) return color;
    return kNoToukaColor;
}

float HeightFromName(std::string_view fileName) {
    const std::size_t open = fileName.find('(');
    const std::size_t close = fileName.find(')');
    // The npos tests come first because npos + 1 wraps to 0. For "a(2500).jpg" open is 1 and close
    // is 6, so 4 characters are read.
    if (open == std::string_view::npos || close == std::string_view::npos || close <= open + 1)
        return 0;
    const double v = platform::LeadingValue(fileName.substr(open + 1, close - open - 1));
    return v > 0 ? static_cast<float>(v) : 0.0f;
}

uint8_t StyleFromFolder(std::string_view folderName) {
    if (folderName == "樹木" || folderName == "鉢植え" || folderName == "備品") return kStyleFacing;
    if (folderName == "標識" || folderName == "壁紙") return kStyleFixed;
    return kStyleUnset;
}

std::string_view LastComponent(std::string_view path) {
    const std::size_t sep = path.find_last_of("/\\");
    return sep == std::string_view::npos ? path : path.substr(sep + 1);
}

std::string_view ParentOf(std::string_view path) {
    const std::size_t sep = path.find_last_of("/\\");
    return sep == std::string_view::npos ? std::string_view{} : path.substr(0, sep);
}

std::string GazouNameOf(std::string_view path) {
    std::string_view name = LastComponent(path);
    const std::size_t dot = name.rfind('.');
    // A name that merely starts with a dot stays whole; "a.b.jpg" gives "a.b".
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

}  // namespace plenova::billboards
