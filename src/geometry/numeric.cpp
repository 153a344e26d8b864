#include "geometry/numeric.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/text_helpers.h"

namespace plenova::geometry {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of a whole number in the usual syntax: an optional sign, an integer part of digits
// and "," separators starting with a digit, an optional "." and fraction digits (at least one
// digit in all), an optional exponent ("e" or "d"). Nothing else may follow. False when the text
// is not a number; a number too large for a double reads as infinity.
bool ParseNumber(std::string_view s, double& value) {
    std::string digits;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') digits += '-';
        ++i;
    }
    int mantissaDigits = 0;
    if (i < s.size() && IsDigit(s[i])) {
        while (i < s.size() && (IsDigit(s[i]) || s[i] == ',')) {
            if (s[i] != ',') {
                digits += s[i];
                ++mantissaDigits;
            }
            ++i;
        }
    }
    if (i < s.size() && s[i] == '.') {
        digits += '.';
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            digits += s[i];
            ++mantissaDigits;
            ++i;
        }
    }
    if (mantissaDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::string exponent = "e";
        std::size_t k = i + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) {
            if (s[k] == '-') exponent += '-';
            ++k;
        }
        if (k >= s.size() || !IsDigit(s[k])) return false;
        while (k < s.size() && IsDigit(s[k])) exponent += s[k++];
        digits += exponent;
        i = k;
    }
    if (i != s.size()) return false;
    // from_chars reads independently of the process locale.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec == std::errc::result_out_of_range) {
        value = std::numeric_limits<double>::infinity();
        return true;
    }
    return ec == std::errc() && end == digits.data() + digits.size();
}

std::string_view TrimBlanks(std::string_view s) {
    return platform::TrimWhitespace(s);
}

float ToSingle(double value) {
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return 0.0f;
    return static_cast<float>(value);
}

}  // namespace

float Val_NumText(std::string_view text) {
    const std::string_view s = TrimBlanks(text);
    if (s.empty()) return 0.0f;

    double value = 0.0;
    if (ParseNumber(s, value)) return ToSingle(value);

    std::string kept;
    for (char c : s) {
        if (IsDigit(c) || c == '.' || c == ',' || (c == '-' && kept.empty())) kept += c;
    }
    if (ParseNumber(kept, value)) return ToSingle(value);
    return ToSingle(platform::LeadingValue(kept));
}

float Val_NumText(double value) {
    return ToSingle(value);
}

ControlRect Move_ControlBy(const ControlRect& control, double dx, double dy, double dw, double dh) {
    ControlRect r = control;
    r.left += dx;
    r.top += dy;
    r.width = std::max(0.0, r.width + dw);
    r.height = std::max(0.0, r.height + dh);
    return r;
}

}  // namespace plenova::geometry
