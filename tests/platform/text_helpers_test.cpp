#include "platform/text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace plenova::platform {
namespace {

TEST(TextHelpersTest, CaseChangesTouchAsciiLettersOnly) {
    // "足場" in UTF-8 keeps its bytes; only a-z / A-Z change.
    EXPECT_EQ(AsciiUpper("abc\xE8\xB6\xB3Z9"), "ABC\xE8\xB6\xB3Z9");
    EXPECT_EQ(AsciiLower("ABC\xE8\xB6\xB3z9"), "abc\xE8\xB6\xB3z9");
}

TEST(TextHelpersTest, TrimWhitespaceTakesBlanksTabsAndLineEnds) {
    struct Case {
        const char* text;
        const char* trimmed;
    };
    const Case cases[] = {
        {"", ""},
        {" \t\r\n", ""},
        {"  a b  ", "a b"},
        {"\tName\r\n", "Name"},
        {"\x81\x40x\x81\x40", "\x81\x40x\x81\x40"},  // a CP932 full-width blank is text
        {"\vx\f", "\vx\f"},                          // vertical tab and form feed are kept
    };
    for (const Case& c : cases) EXPECT_EQ(TrimWhitespace(c.text), c.trimmed) << c.text;
}

// Each text format trims its own set of characters; a character outside the set stays.
TEST(TextHelpersTest, TrimTakesOnlyTheCharactersOfItsSet) {
    struct Case {
        std::string_view blanks;
        const char* text;
        const char* trimmed;
    };
    const Case cases[] = {
        {kSpaces, "  name  ", "name"},
        {kSpaces, "\tname\t", "\tname\t"},
        {kSpaces, "    ", ""},
        {kSpacesAndTabs, " \tname\t ", "name"},
        {kSpacesAndTabs, "name\r\n", "name\r\n"},
        {kWhitespace, " name\r\n", "name"},
        {kWhitespace, "\fname", "\fname"},
        {kIniBlanks, "\f key = 1 \r\n", "key = 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(TrimWhitespace(c.text, c.blanks), c.trimmed) << c.text;
}

TEST(TextHelpersTest, EqualsIgnoreCaseFoldsAsciiLettersOnly) {
    EXPECT_TRUE(EqualsIgnoreCase("Dxf.Ini", "dXF.inI"));
    EXPECT_TRUE(EqualsIgnoreCase("", ""));
    EXPECT_FALSE(EqualsIgnoreCase("abc", "abcd"));
    EXPECT_FALSE(EqualsIgnoreCase("a[", "A{"));  // '[' and '{' are no letters
    // Bytes of a multi-byte character are compared as they are.
    EXPECT_TRUE(EqualsIgnoreCase("\xE8\xB6\xB3" "A", "\xE8\xB6\xB3" "a"));
    EXPECT_FALSE(EqualsIgnoreCase("\xC3\xA9", "\xC3\x89"));
}

TEST(TextHelpersTest, LeadingValueReadsTheNumberAtTheStart) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"90", 90},  {"90度", 90}, {"  -2.5m", -2.5}, {"+7", 7},
        {".5", 0.5}, {"12.", 12},  {"1,500", 1},      {"", 0},
        {"-", 0},    {".", 0},     {"abc12", 0},      {"\t12", 0},  // spaces only
        {"1e3", 1},  {"007", 7},   {"+-3", 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingValue(c.text), c.value) << c.text;
    // Level lists allow tabs before the number too.
    EXPECT_DOUBLE_EQ(LeadingValue("\t 12.5m", kSpacesAndTabs), 12.5);
    EXPECT_DOUBLE_EQ(LeadingValue("\t 12.5m"), 0);
    // Too many digits for a double is no number, not an infinity.
    EXPECT_DOUBLE_EQ(LeadingValue(std::string(400, '9')), 0);
}

}  // namespace
}  // namespace plenova::platform
