// The writer's buffering and the text fast paths: what a caller sees of the output vector,
// positions and patches are exactly as if every byte went straight to the vector.

#include <gtest/gtest.h>

#include "document/page_records.h"
#include "support/byte_builder.h"

using namespace plenova::document;
using plenova::testing::ByteBuilder;

TEST(RecordsCodec, OutputIsCompleteAfterEveryOutermostCall) {
    std::vector<uint8_t> out = {0xEE};  // a writer appends to what is there
    BinaryWriter w(out);
    int16_t count = 3;
    w("count", count);
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(w.position(), 3u);

    LevelData level{-1, "1F", 0, 3500};
    w.write(level);
    ByteBuilder expected;
    expected.u8(0xEE).i16(3).i16(-1).str("1F").i32(0).f32(3500);
    EXPECT_EQ(out, expected.data());

    // A directory slot patched after more records were written.
    const std::size_t slot = w.position();
    w.write(int32_t{0});
    w.write(level);
    w.patchInt32(slot, 0x01020304);
    expected.i32(0x01020304).i16(-1).str("1F").i32(0).f32(3500);
    EXPECT_EQ(out, expected.data());

    const uint8_t raw[3] = {7, 8, 9};
    w.writeBytes(raw, 3);
    expected.bytes({7, 8, 9});
    EXPECT_EQ(out, expected.data());
}

TEST(RecordsCodec, LargeAndSmallPiecesKeepTheirOrder) {
    // Records around and across the writer's buffer size, with a picture larger than it.
    PageViewData v;
    for (int i = 0; i < 700; ++i) {
        ViewPointRec vp;
        vp.VpName = "視点" + std::to_string(i);
        vp.EyeX = static_cast<float>(i);
        v.Vp.append(vp, 0);
    }
    v.VpCount = 699;
    TextureData t;
    t.GazouName = "big";
    t.GazouData.redim(1, 20000);
    for (int i = 1; i <= 20000; ++i) t.GazouData(i) = static_cast<uint8_t>(i * 7);

    std::vector<uint8_t> out;
    BinaryWriter w(out);
    w.write(v);
    const std::size_t afterView = out.size();
    w.write(t);
    w.write(v);
    ASSERT_EQ(w.position(), out.size());

    std::vector<uint8_t> expected = EncodeValue(v);
    EXPECT_EQ(afterView, expected.size());
    const auto tb = EncodeValue(t);
    expected.insert(expected.end(), tb.begin(), tb.end());
    expected.insert(expected.end(), out.begin(), out.begin() + afterView);
    EXPECT_EQ(out, expected);

    BinaryReader r(out);
    PageViewData v2, v3;
    TextureData t2;
    ASSERT_TRUE(r.read(v2) && r.read(t2) && r.read(v3));
    EXPECT_EQ(v2, v);
    EXPECT_EQ(t2, t);
    EXPECT_EQ(v3, v);
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(RecordsCodec, RepeatedTextsConvertTheSameEveryTime) {
    // More distinct texts than the converters remember, cycled, with unencodable characters.
    const std::vector<std::string> texts = {"ＭＳ ゴシック", "ＭＳ 明朝", "足場", "ゲート",
                                            "クレーン😀",     "ascii",     "",     "鉄骨"};
    BoundedArray<std::string> list;
    for (int round = 0; round < 3; ++round) {
        for (const auto& s : texts) list.append(s);
    }
    std::vector<uint8_t> out;
    BinaryWriter w(out);
    w.write(list);
    EXPECT_EQ(w.unencodable(), 3);  // the emoji, once per time it is written

    ByteBuilder expected;
    expected.arrayHeader({{24, 1}});
    for (int round = 0; round < 3; ++round) {
        for (const auto& s : texts) {
            if (s == "クレーン😀") {
                expected.rawString(plenova::platform::Utf8ToCp932("クレーン") + "?");
            } else {
                expected.str(s);
            }
        }
    }
    EXPECT_EQ(out, expected.data());

    BoundedArray<std::string> back;
    BinaryReader r(out);
    ASSERT_TRUE(r.read(back));
    for (int i = 1; i <= 24; ++i) {
        const std::string& s = texts[(i - 1) % texts.size()];
        EXPECT_EQ(back(i), s == "クレーン😀" ? "クレーン?" : s);
    }
}
