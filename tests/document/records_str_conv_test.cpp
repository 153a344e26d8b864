/*
 * Checks a text conversion that takes UTF-8 and a code of flags, some of which can be combined,
 * and hands the input back unchanged when it cannot convert. A table of inputs and codes covers
 * width and case; the other tests cover the round trip, CP932 output and failures.
 */
#include <gtest/gtest.h>

#include "document/str_conv.h"
#include "platform/text_codec.h"

using namespace plenova::document;

TEST(StrConvSafe, ConvertsByCode) {
    struct Case {
        const char* in;
        int code;
        const char* out;
    };
    const Case cases[] = {
        {"Tc-200 A", StrConvWide, "Ｔｃ－２００　Ａ"},
        {"ｶﾞﾝﾄﾘｰ ﾊﾟｲﾌﾟ", StrConvWide, "ガントリー　パイプ"},
        {"ｳﾞｨ", StrConvWide, "ヴィ"},
        {"ｱﾞ", StrConvWide, "ア゛"},  // a mark that cannot join stays a mark
        {"漢字ひらがな", StrConvWide, "漢字ひらがな"},
        {"Ｔｃ－２００　Ａ", StrConvNarrow, "Tc-200 A"},
        {"ガントリー　パイプ", StrConvNarrow, "ｶﾞﾝﾄﾘｰ ﾊﾟｲﾌﾟ"},
        {"ヴ。「」", StrConvNarrow, "ｳﾞ｡｢｣"},
        {"ひらがなヵ", StrConvNarrow, "ひらがなヵ"},  // no half-width form
        {"ABC Ｘｙ ΔЖ", StrConvLowerCase, "abc ｘｙ δж"},
        {"mc-1", StrConvUpperCase | StrConvWide, "ＭＣ－１"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrConv_Safe(c.in, c.code), c.out) << c.in << " code " << c.code;
    }
}

TEST(StrConvSafe, WideAndNarrowAreInverseOnHalfWidthText) {
    const std::string text = "Kestrova 3D ｸﾚｰﾝ ﾀﾞﾝﾎﾟ !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
    EXPECT_EQ(StrConv_Safe(StrConv_Safe(text, StrConvWide), StrConvNarrow), text);
}

TEST(StrConvSafe, AnsiConversionGivesCp932BytesForCounting) {
    // The expected literal is in two pieces because a hex escape swallows the hex digits after it:
    // the A would become part of the 7A escape.
    EXPECT_EQ(StrConv_Safe("建築A", StrConvFromUnicode),
              "\x8C\x9A\x92\x7A"
              "A");
    // A half-width kana takes three bytes in UTF-8 but one in CP932.
    EXPECT_EQ(StrConv_Safe("ｶ", StrConvFromUnicode).size(), 1u);
    EXPECT_EQ(StrConv_Safe("a😀b", StrConvFromUnicode), "a?b");  // CP932 has no emoji
}

TEST(StrConvSafe, FailedConversionsLeaveTheTextUnchanged) {
    // The bytes FF and FE never occur in valid UTF-8, so this text cannot be decoded.
    const std::string bad = "ab\xFF\xFE";
    EXPECT_EQ(StrConv_Safe(bad, StrConvWide), bad);
    EXPECT_EQ(StrConv_Safe(bad, StrConvFromUnicode), bad);
    EXPECT_EQ(StrConv_Safe("abc", StrConvWide | StrConvNarrow), "abc");
    EXPECT_EQ(StrConv_Safe("abc", StrConvUpperCase | StrConvLowerCase), "abc");
    EXPECT_EQ(StrConv_Safe("abc", 64), "abc");
    EXPECT_EQ(StrConv_Safe("abc", 0), "abc");
    EXPECT_EQ(StrConv_Safe("", StrConvWide), "");
}
