// The writer's buffering and the text fast paths: what a caller sees of the output vector,
// positions and patches are exactly as if every byte went straight to the vector; a writer
// streaming into a sink hands over the same bytes at the same positions.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "document/docfile_support.h"
#include "document/page_records.h"
#include "support/byte_builder.h"

using namespace plenova::document;
using plenova::testing::ByteBuilder;
using plenova::testing::FirstDifference;

TEST(RecordsCodec, OutputIsCompleteAfterEveryOutermostCall) {
    std::vector<uint8_t> out = {0xEE};  // a writer appends to what is there
    // The test makes no flush call: once an outermost call returns, its bytes are in the vector.
    // The count takes 2 bytes, so the starting size 1 becomes 3, and position() includes the byte
    // that was there before the writer.
    BinaryWriter w(out);
    int16_t count = 3;
    w("count", count);
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(w.position(), 3u);

    // The level takes 14 bytes: 2 for the int16, 2 + 2 for the text's length and letters, 4 for
    // the int32 and 4 for the float. It ends at 17, which is therefore the slot taken below.
    LevelData level{-1, "1F", 0, 3500};
    w.write(level);
    ByteBuilder expected;
    expected.u8(0xEE).i16(3).i16(-1).str("1F").i32(0).f32(3500);
    EXPECT_EQ(out, expected.data());

    // A directory slot patched after more records were written.
    const std::size_t slot = w.position();
    w.write(int32_t{0});
    w.write(level);
    // The patch rewrites the 4 bytes at 17 to 20 and leaves the end alone: the level after them
    // keeps its place and the raw bytes written next still land behind it.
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
    // VpCount is set by hand to the last index, not the number of entries: 700 view points stand
    // at 0 to 699.
    v.VpCount = 699;
    TextureData t;
    t.GazouName = "big";
    t.GazouData.redim(1, 20000);
    // The cast keeps the low 8 bits, so element 37 holds 259 - 256 = 3. The values repeat only
    // after 256 elements, so a piece moved by fewer bytes than that shows.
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
    // The second copy of v is taken from out itself. This still proves something, since the same
    // comparison holds that first part against EncodeValue(v).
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
        // The array counts from 1 and the texts from 0: element 13 gives 12 % 8 = 4, the text with
        // the emoji.
        const std::string& s = texts[(i - 1) % texts.size()];
        EXPECT_EQ(back(i), s == "クレーン😀" ? "クレーン?" : s);
    }
}

namespace {

// Keeps what a streaming writer hands it, piece by piece.
class RecordingSink : public ByteSink {
  public:
    explicit RecordingSink(std::vector<uint8_t> held = {}) : bytes(std::move(held)) {}
    void append(const uint8_t* p, std::size_t n) override {
        // The address is kept only to be compared, not to be read through later: the memory
        // belongs to the writer or its caller, so the bytes themselves are copied below.
        pieces.push_back({p, n});
        bytes.insert(bytes.end(), p, p + n);
    }
    std::size_t size() const override { return bytes.size(); }

    struct Piece {
        const uint8_t* at;
        std::size_t n;
    };
    std::vector<uint8_t> bytes;
    std::vector<Piece> pieces;
};

// Notes the writer's position between its fields, while the writer's buffer holds bytes.
struct PositionProbe {
    int32_t A = 1;
    std::string S = "途中";
    BoundedArray<uint8_t> Big;
    // Must point at a vector before a BinaryWriter visits the record, as note() uses it without a
    // check.
    std::vector<std::size_t>* seen = nullptr;

    template <class V>
    void Fields(V& v) {
        v("A", A);
        note(v);
        v("S", S);
        note(v);
        v("Big", Big);
        note(v);
    }
    template <class V>
    void note(V& v) {
        // For any other visitor the statement is discarded at compile time, so the record can also
        // be visited by types without a position().
        if constexpr (std::same_as<V, BinaryWriter>) seen->push_back(v.position());
    }
};

BoundedArray<uint8_t> Pixels(std::size_t n, int seed) {
    BoundedArray<uint8_t> a;
    if (n == 0) return a;
    a.redim(1, static_cast<int32_t>(n));
    for (std::size_t i = 0; i < n; ++i) a.elements()[i] = static_cast<uint8_t>(i * 13 + seed);
    return a;
}

}  // namespace

TEST(RecordsCodec, StreamingGivesTheBytesAndPositionsOfWritingIntoAVector) {
    constexpr std::size_t Buf = BinaryWriter::BufSize;
    PageViewData views;  // records across the buffer's size
    for (int i = 0; i < 700; ++i) {
        ViewPointRec vp;
        vp.VpName = "視点" + std::to_string(i);
        views.Vp.append(vp, 0);
    }
    BoundedArray<float, 2> table;
    table.redim(0, 99, 1, 30);
    for (std::size_t i = 0; i < table.elements().size(); ++i) table.elements()[i] = 0.5f * i;
    std::vector<TextureData> textures;
    // Sizes just below, at and just above the buffer's, then well beyond it. The name, path and
    // array header come before the pixels, so a picture a little smaller than the buffer can still
    // cross its end.
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, Buf - 20, Buf - 1, Buf, Buf + 1,
                          3 * Buf + 5, std::size_t{1} << 20}) {
        TextureData t;
        t.GazouName = "絵" + std::to_string(n);
        t.GazouData = Pixels(n, static_cast<int>(n % 7));
        textures.push_back(std::move(t));
    }
    std::vector<uint8_t> raw(3 * Buf);
    for (std::size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<uint8_t>(i * 5);

    struct Case {
        std::string name;
        std::function<void(BinaryWriter&)> write;
    };
    std::vector<Case> cases = {
        {"a count", [](BinaryWriter& w) { w.write(int16_t{3}); }},
        {"a level",
         [](BinaryWriter& w) {
             w.write(LevelData{-1, "1F", 0, 3500});
         }},
        {"a text CP932 cannot hold all of", [](BinaryWriter& w) { w.write(std::string("足場😀")); }},
        {"many view points", [&](BinaryWriter& w) { w.write(views); }},
        {"a 2-D table", [&](BinaryWriter& w) { w.write(table); }},
        {"small raw bytes", [&](BinaryWriter& w) { w.writeBytes(raw.data(), 100); }},
        {"raw bytes beyond the buffer",
         [&](BinaryWriter& w) { w.writeBytes(raw.data(), raw.size()); }},
    };
    // Each case keeps a reference to its element of textures, so that vector must not grow or
    // shrink once this loop has run.
    for (const auto& t : textures)
        cases.push_back({"a picture of " + std::to_string(t.GazouData.size()) + " bytes",
                         [&t](BinaryWriter& w) { w.write(t); }});
    cases.push_back({"all pictures in one array", [&](BinaryWriter& w) {
                         BoundedArray<TextureData> all;
                         for (const auto& t : textures) all.append(t);
                         w.write(all);
                     }});

    // Both outputs hold a byte already: positions count it.
    std::vector<uint8_t> out = {0xEE};
    RecordingSink sink({0xEE});
    BinaryWriter vw(out);
    BinaryWriter sw(sink);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.write(vw);
        c.write(sw);
        EXPECT_EQ(sw.position(), vw.position());
        EXPECT_EQ(sw.position(), sink.size());  // everything handed over after each call
        ASSERT_EQ(sink.bytes.size(), out.size());
        EXPECT_EQ(FirstDifference(sink.bytes, out), -1);
        EXPECT_EQ(sw.unencodable(), vw.unencodable());
    }
    EXPECT_EQ(sw.unencodable(), 1);
    for (const auto& p : sink.pieces) EXPECT_GT(p.n, 0u);

    // Inside a record too, where part of it still waits in the buffer.
    std::vector<std::size_t> inVector, inSink;
    PositionProbe probe;
    probe.Big = Pixels(2 * Buf, 5);
    probe.seen = &inVector;
    vw.write(probe);
    probe.seen = &inSink;
    sw.write(probe);
    EXPECT_EQ(inSink, inVector);
    // Encoding the probe may add positions to the list it points at. That is inSink, which has
    // been compared already, so inVector is untouched.
    const std::size_t start = out.size() - EncodeValue(probe).size();
    // With start at 0 the three positions would be 4 after the int32, 10 after the text's 2-byte
    // length and 4 bytes, and 20 + 2 * Buf after the array's 10-byte header and its pixels.
    EXPECT_EQ(inVector, (std::vector<std::size_t>{start + 4, start + 4 + 2 + 4,
                                                  start + 4 + 2 + 4 + 2 + 8 + 2 * Buf}));
}

TEST(RecordsCodec, StreamingHandsLargeArraysOverWithoutCopyingThem) {
    constexpr std::size_t Buf = BinaryWriter::BufSize;
    TextureData t;
    t.GazouName = "看板";
    t.GazouData = Pixels(3 * Buf + 5, 1);
    BoundedArray<float> floats;
    floats.redim(0, static_cast<int32_t>(Buf));  // Buf + 1 values: 4 Buf + 4 bytes
    RecordingSink sink;
    BinaryWriter w(sink);
    w.write(t);
    w.write(floats);
    // Neither array is changed after the writes, so these are the addresses the writer saw. A
    // piece starting there came straight from the array, while copied bytes would start elsewhere.
    const auto* pixels = t.GazouData.elements().data();
    const auto* values = reinterpret_cast<const uint8_t*>(floats.elements().data());
    int direct = 0;
    for (const auto& p : sink.pieces) {
        if (p.at == pixels) {
            // The length check rules out an array split into several pieces, whose first part
            // would start at the same address.
            EXPECT_EQ(p.n, t.GazouData.size());
            ++direct;
        } else if (p.at == values) {
            EXPECT_EQ(p.n, 4 * floats.size());
            ++direct;
        } else {
            EXPECT_LE(p.n, Buf);  // everything else comes through the buffer
        }
    }
    EXPECT_EQ(direct, 2);
}

TEST(RecordsCodec, AStreamedOutputCannotBePatched) {
    RecordingSink sink;
    BinaryWriter w(sink);
    w.write(int32_t{0});
    w.write(LevelData{-1, "1F", 0, 3500});
    // 4 bytes for the int32 and 14 for the level are already with the sink. The refused patch must
    // change neither these 18 bytes nor the position.
    const auto before = sink.bytes;
    EXPECT_THROW(w.patchInt32(0, 0x01020304), std::logic_error);
    EXPECT_EQ(sink.bytes, before);
    EXPECT_EQ(w.position(), before.size());
}
