#include "platform/text_codec.h"

#include <gtest/gtest.h>

using plenova::platform::TextCodec;

TEST(TextCodec, RoundTripsJapaneseAndCountsBytes) {
    struct Case {
        const char* utf8;
        std::string cp932;
    };
    const Case cases[] = {
        {"", ""},
        {"G.L.", "G.L."},
        {"建築", "\x8C\x9A\x92\x7A"},
        {"～", "\x81\x60"},           // FULLWIDTH TILDE is 0x8160 in CP932 (not WAVE DASH)
        {"①", "\x87\x40"},           // NEC special row
        {"ｱﾌﾟﾘ", "\xB1\xCC\xDF\xD8"},  // half-width katakana are one byte each
        {"髙", "\xFB\xFC"},           // IBM extension
    };
    TextCodec codec;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        int bad = 0;
        EXPECT_EQ(codec.toCp932(c.utf8, &bad), c.cp932);
        EXPECT_EQ(bad, 0);
        EXPECT_EQ(codec.fromCp932(c.cp932), c.utf8);
        EXPECT_EQ(codec.cp932Length(c.utf8), c.cp932.size());
    }
}

TEST(TextCodec, UnencodableCharactersBecomeQuestionMarksAndAreCounted) {
    TextCodec codec;
    int bad = 0;
    // An emoji and a Hangul syllable have no CP932 form; the text around them survives.
    EXPECT_EQ(codec.toCp932("a\xF0\x9F\x98\x80" "b\xEA\xB0\x80" "建", &bad), "a?b?\x8C\x9A");
    EXPECT_EQ(bad, 2);
    // Malformed UTF-8: each stray byte is one "?".
    bad = 0;
    EXPECT_EQ(codec.toCp932("x\xFFy\xE5", &bad), "x?y?");
    EXPECT_EQ(bad, 2);
}

TEST(TextCodec, InvalidBytesReadAsReplacementCharacter) {
    TextCodec codec;
    // 0x85 0x40 is an unassigned lead/trail pair; a lone lead byte at the end is cut.
    EXPECT_EQ(codec.fromCp932("A\x85\x40" "B"), "A\xEF\xBF\xBD@B");
    EXPECT_EQ(codec.fromCp932("C\x88"), "C\xEF\xBF\xBD");
}

TEST(TextCodec, ValidUtf8Check) {
    EXPECT_TRUE(plenova::platform::IsValidUtf8("建築 abc"));
    EXPECT_FALSE(plenova::platform::IsValidUtf8("\x8C\x9A"));
    EXPECT_FALSE(plenova::platform::IsValidUtf8("\xE5\xBB"));
}
