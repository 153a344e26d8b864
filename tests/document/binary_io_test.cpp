/*
 * Pins the binary record layout from both sides: EncodeValue must give the exact bytes that
 * ByteBuilder assembles by hand, and BinaryReader must turn such bytes back into an equal value.
 * Inner and Outer name their members once, in Fields, and that single list serves writing and
 * reading alike. Further tests feed cut, oversized or contradictory data and expect a refusal,
 * with the destination left as it was where that is checked. Array shapes then make the round trip
 * one at a time through ExpectReadsBack.
 */
#include "document/binary_io.h"

#include <gtest/gtest.h>

#include "support/byte_builder.h"

using namespace plenova::document;
using plenova::testing::ByteBuilder;

namespace {

struct Inner {
    int16_t A = 0;
    std::string S;
    float F = 0;
    // The order of these calls is the order of the bytes, and the name given with a member is what
    // errorField returns when that member cannot be written.
    template <class V>
    void Fields(V& v) {
        v("A", A);
        v("S", S);
        v("F", F);
    }
    bool operator==(const Inner&) const = default;
};

// Puts a fixed array, written without any header, beside two bounded arrays that carry their own.
// Because D follows them, an array read to the wrong length also spoils the double.
struct Outer {
    uint8_t B = 0;
    std::array<int32_t, 2> X{};
    BoundedArray<Inner> List;
    BoundedArray<int16_t, 2> Table;
    double D = 0;
    template <class V>
    void Fields(V& v) {
        v("B", B);
        v("X", X);
        v("List", List);
        v("Table", Table);
        v("D", D);
    }
    bool operator==(const Outer&) const = default;
};

}  // namespace

TEST(BinaryIo, ScalarsStringsAndEmptyArrays) {
    Inner in{-2, "", 1.5f};
    ByteBuilder b;
    b.i16(-2).str("").f32(1.5f);
    EXPECT_EQ(EncodeValue(in), b.data());
    // An empty string still costs its two-byte count, so the minimum is 2 + 2 + 4 = 8.
    EXPECT_EQ(MinEncodedSize<Inner>(), 8u);

    Inner jp{1, "建築", 0};
    ByteBuilder bj;
    // The count is in CP932 bytes, not characters: two kanji give 4, low byte first, then two
    // bytes for each.
    bj.i16(1).bytes({4, 0, 0x8C, 0x9A, 0x92, 0x7A}).f32(0);
    EXPECT_EQ(EncodeValue(jp), bj.data());
}

TEST(BinaryIo, ArraysWriteDimensionsLastFirstAndElementsFirstIndexFastest) {
    Outer o;
    o.B = 9;
    o.X = {1, 2};
    o.List.append(Inner{5, "a", 2.0f});
    o.Table.redim(0, 1, 1, 3);  // 2 lifts x 3 spans
    o.Table(1, 1) = 11;
    o.Table(0, 3) = 3;
    o.D = 0.25;

    ByteBuilder b;
    b.u8(9).i32(1).i32(2);
    b.arrayHeader({{1, 1}}).i16(5).str("a").f32(2.0f);
    b.arrayHeader({{3, 1}, {2, 0}});  // last dimension's pair first
    // The order is (0,1), (1,1), (0,2), (1,2), (0,3), (1,3), so the 11 comes second and the 3
    // fifth.
    b.i16(0).i16(11).i16(0).i16(0).i16(3).i16(0);
    b.f64(0.25);
    EXPECT_EQ(EncodeValue(o), b.data());

    Outer back;
    BinaryReader r(b.data());
    ASSERT_TRUE(r.read(back));
    EXPECT_EQ(back, o);
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_EQ(back.Table(1, 1), 11);
    EXPECT_EQ(back.Table.lbound(2), 1);
}

TEST(BinaryIo, NeverSizedArrayIsTwoZeroBytes) {
    Outer o;
    auto bytes = EncodeValue(o);
    ByteBuilder b;
    b.u8(0).i32(0).i32(0).emptyArray().emptyArray().f64(0);
    EXPECT_EQ(bytes, b.data());
    Outer back;
    // The list starts with one record, so the read has to discard old contents and return the list
    // to its never-sized state.
    back.List.append(Inner{});
    BinaryReader r(bytes);
    ASSERT_TRUE(r.read(back));
    EXPECT_FALSE(back.List.isSized());
}

TEST(BinaryIo, HostileInputsAreRefusedWithoutTouchingTheDestination) {
    // Supplies B and X, nine valid bytes, so a case built on it fails in an array and not before.
    auto header = [] {
        ByteBuilder b;
        b.u8(1).i32(0).i32(0);
        return b;
    };
    struct Case {
        const char* name;
        ByteBuilder bytes;
        ReadError expected;
    };
    std::vector<Case> cases;
    // The fixed fields after the list are present, so each case shows its own fault only.
    cases.push_back(
        {"huge count", header().arrayHeader({{0x7FFFFFFF, 1}}).zeros(64), ReadError::BadCount});
    cases.push_back(
        {"negative count", header().arrayHeader({{-1, 1}}).zeros(64), ReadError::BadCount});
    cases.push_back(
        {"wrong rank", header().arrayHeader({{1, 1}, {1, 1}}), ReadError::BadDimensionCount});
    // Two elements starting at 0x7FFFFFFF would end at 0x80000000, one past the largest int32_t.
    cases.push_back(
        {"bound overflow", header().arrayHeader({{2, 0x7FFFFFFF}}).zeros(64), ReadError::BadBound});
    cases.push_back({"count beyond bytes", header().arrayHeader({{3, 1}}).zeros(10),
                     ReadError::BadCount});  // three records need at least 24 bytes
    // One record needs at least 8 bytes and 34 follow the header, so the count passes; the string
    // then claims 500 bytes with 30 left.
    cases.push_back({"string past end", header().arrayHeader({{1, 1}}).i16(0).i16(500).zeros(30),
                     ReadError::Truncated});
    cases.push_back({"cut scalar", ByteBuilder().u8(1).i16(0), ReadError::Truncated});
    // 65536 x 65536 is 2^32, which a 32-bit product would wrap to 0 and take for an empty array.
    cases.push_back({"2-D product too large",
                     header().emptyArray().arrayHeader({{0x10000, 0}, {0x10000, 0}}).zeros(16),
                     ReadError::BadCount});

    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outer dest;
        // The inputs carry 1 for B, so a reader that stored fields as it went would replace the 42
        // before reaching the fault.
        dest.B = 42;
        BinaryReader r(c.bytes.data());
        EXPECT_FALSE(r.read(dest));
        EXPECT_EQ(r.error(), c.expected);
        EXPECT_EQ(dest.B, 42);
    }
}

TEST(BinaryIo, WriterRefusesStringsTooLongForTheirCount) {
    // 65535 is the largest value a two-byte count can hold, so this length is still accepted.
    Inner in{0, std::string(65535, 'x'), 0};
    std::vector<uint8_t> out;
    BinaryWriter w(out);
    w.write(in);
    EXPECT_TRUE(w.ok());

    in.S = std::string(40000, 'x') + std::string(13000, 'y') + "建築建築建築建築建築建築建築";
    in.S += std::string(12525, 'z');  // 65538 bytes in CP932
    out.clear();
    BinaryWriter w2(out);
    w2.write(in);
    EXPECT_FALSE(w2.ok());
    EXPECT_EQ(w2.error(), WriteError::StringTooLong);
    EXPECT_EQ(w2.errorField(), "S");
}

TEST(BinaryIo, TruncationAtEveryByteIsRefused) {
    Outer o;
    o.List.append(Inner{5, "建築", 2.0f});
    o.Table.redim(0, 1, 1, 1);
    auto bytes = EncodeValue(o);
    // The record ends in the eight fixed bytes of D, so no shorter prefix can be complete. The
    // first pass, n = 0, reads an empty span.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        Outer dest;
        BinaryReader r(std::span(bytes.data(), n));
        EXPECT_FALSE(r.read(dest)) << "cut at " << n;
    }
}

namespace {

// A failed ASSERT leaves only this helper, so the caller still goes on to its next shape; the
// trace text tells which one failed.
template <class T, int R>
void ExpectReadsBack(const BoundedArray<T, R>& a, const std::string& what) {
    SCOPED_TRACE(what);
    const std::vector<uint8_t> bytes = EncodeValue(a);
    BoundedArray<T, R> back;
    BinaryReader r(bytes);
    ASSERT_TRUE(r.read(back)) << ReadErrorName(r.error());
    EXPECT_EQ(back, a);
    EXPECT_EQ(back.dims(), a.dims());
    EXPECT_EQ(r.remaining(), 0u);
}

}  // namespace

// Whatever shape the writer writes reads back, each array written alone so that no bytes follow
// it: an empty dimension makes the array empty however large the other dimensions are (a bay
// table sized to lifts 0..-1 over five spans is one the scaffold tables produce).
TEST(BinaryIo, EveryArrayShapeTheWriterWritesReadsBack) {
    struct Shape2 {
        int32_t l1, u1, l2, u2;
    };
    for (const Shape2 s : {Shape2{0, -1, 1, 5}, Shape2{0, 3, 1, 0}, Shape2{0, -1, 1, 0},
                           Shape2{0, -1, 1, 32767}, Shape2{0, 32767, 1, 0}, Shape2{0, 0, 1, 1},
                           Shape2{0, 2, 1, 3}, Shape2{5, 4, -100, 100000}}) {
        BoundedArray<int16_t, 2> table;
        table.redim(s.l1, s.u1, s.l2, s.u2);
        // Marks the last element, so a lost or shifted tail shows. An empty table has no last
        // element to take.
        if (table.size() > 0) table.elements().back() = 7;
        ExpectReadsBack(table, "2-D " + std::to_string(s.l1) + ".." + std::to_string(s.u1) +
                                   ", " + std::to_string(s.l2) + ".." + std::to_string(s.u2));
        BoundedArray<Inner, 2> records;
        records.redim(s.l1, s.u1, s.l2, s.u2);
        if (records.size() <= 64) ExpectReadsBack(records, "2-D records");
    }
    // An empty dimension in each place of a 3-D array, the others large.
    for (int empty = 0; empty < 3; ++empty) {
        // The two large dimensions alone multiply to 10^10, beyond 32 bits, yet the array is
        // empty. Moving the empty dimension puts the zero before, between and after them.
        int32_t upper[3] = {99999, 99999, 99999};
        upper[empty] = -1;
        BoundedArray<uint8_t, 3> pixels;
        pixels.redim(0, upper[0], 0, upper[1], 0, upper[2]);
        ExpectReadsBack(pixels, "3-D, dimension " + std::to_string(empty + 1) + " empty");
    }
    BoundedArray<uint8_t, 3> one;
    one.redim(0, 0, 0, 0, 0, 0);
    ExpectReadsBack(one, "3-D single element");
    // Bounds must survive even without elements: 257 gives 257..256 and then 257..259.
    for (const int32_t lower : {0, 1, 257, -520093695}) {
        ExpectReadsBack(BoundedArray<float>::withBounds(lower, lower - 1), "1-D empty");
        ExpectReadsBack(BoundedArray<float>::withBounds(lower, lower + 2), "1-D three");
    }
    ExpectReadsBack(BoundedArray<float>{}, "never sized");
}
