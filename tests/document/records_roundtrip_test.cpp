// Every record kind with every field set to a value other than its default survives a write
// and a read unchanged, and copies share nothing with their source.

#include <gtest/gtest.h>

#include <string>

#include "document/document.h"
#include "document/encoded_size.h"
#include "document/object_records.h"
#include "document/page_records.h"

using namespace plenova::document;

namespace {

// Sets every field of a record, recursively, to a value that differs from the field's
// default: scalars to non-zero values that change with each field, strings to Japanese text,
// dynamic arrays to two elements (2 x 2 and 3 x 2 x 1 for tables) with varying lower bounds.
struct Filler {
    int seed = 0;

    template <class T>
    void operator()(const char*, T& f) {
        ++seed;
        if constexpr (std::same_as<T, uint8_t>) {
            f = static_cast<uint8_t>(200 + seed % 50);
        } else if constexpr (std::same_as<T, int16_t>) {
            f = static_cast<int16_t>(-1000 - seed);
        } else if constexpr (std::same_as<T, int32_t>) {
            f = 0x01020304 + seed * 977;
        } else if constexpr (std::same_as<T, float>) {
            f = 12345.5f + static_cast<float>(seed);
        } else if constexpr (std::same_as<T, double>) {
            f = 0.25 + seed;
        } else if constexpr (std::same_as<T, std::string>) {
            f = "名前" + std::to_string(seed);
        } else if constexpr (detail::IsStdArray<T>::value) {
            for (auto& e : f) (*this)("", e);
        } else if constexpr (detail::IsBoundedArray<T>::value) {
            const int32_t lower = seed % 3 == 0 ? 0 : seed % 3 == 1 ? 1 : -2;
            if constexpr (T::rank == 1) {
                f.redim(lower, lower + 1);
            } else if constexpr (T::rank == 2) {
                f.redim(0, 1, 1, 2);
            } else {
                f.redim(0, 2, 1, 2, lower, lower);
            }
            for (auto& e : f.elements()) (*this)("", e);
        } else if constexpr (TextField<T>) {
            f.setText(KindCode(static_cast<ObjectKind>(seed % 6)));  // a kind's code
        } else {
            f.Fields(*this);
        }
    }
};

template <class T>
T Filled(int seed = 0) {
    T value{};
    Filler filler{seed};
    filler("", value);
    return value;
}

template <class T>
class RecordRoundTrip : public ::testing::Test {};

using RecordKinds =
    ::testing::Types<ZukeiData, MachineData, AshibaData, KarikakoiData, GateData, RitsumenData,
                     PictureData, DrawOrderItem, GroupData, LevelData, DataFileHeader, PageExtraRec,
                     GroundTileRec, GroundTexData, PageData, ViewPointRec, ViewExtraRec,
                     PageViewData, MacSceneData, MacSceneList, SceneData, MacControlData,
                     HeadFootItem, PrintHeadFootRec, PrintSettings, TextureData, DocExtraRec,
                     IntListData>;
TYPED_TEST_SUITE(RecordRoundTrip, RecordKinds);

TYPED_TEST(RecordRoundTrip, EveryFieldSurvivesWriteAndRead) {
    const TypeParam original = Filled<TypeParam>();
    ASSERT_NE(original, TypeParam{});

    std::vector<uint8_t> bytes;
    BinaryWriter w(bytes);
    w.write(original);
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(w.unencodable(), 0);

    TypeParam back;
    BinaryReader r(bytes);
    ASSERT_TRUE(r.read(back)) << ReadErrorName(r.error()) << " at " << r.errorOffset() << " in "
                              << r.errorField();
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_EQ(back, original);
    // Writing what was read gives the same bytes.
    EXPECT_EQ(EncodeValue(back), bytes);
    // Its size is known without writing it, and so is a fresh record's (arrays never sized).
    EXPECT_EQ(EncodedSize(original), bytes.size());
    EXPECT_EQ(EncodedSize(TypeParam{}), EncodeValue(TypeParam{}).size());
    // Skipping the value walks exactly the bytes reading takes, and so does every cut copy.
    BinaryReader s(bytes);
    ASSERT_TRUE(s.skip<TypeParam>());
    EXPECT_EQ(s.position(), bytes.size());
    for (std::size_t cut : {std::size_t{0}, bytes.size() / 3, bytes.size() - 1}) {
        std::span<const uint8_t> part(bytes.data(), cut);
        BinaryReader rs(part), ss(part);
        TypeParam dummy;
        EXPECT_FALSE(rs.read(dummy));
        EXPECT_FALSE(ss.skip<TypeParam>());
        EXPECT_EQ(ss.error(), rs.error()) << "cut at " << cut;
        EXPECT_EQ(ss.errorOffset(), rs.errorOffset()) << "cut at " << cut;
    }
}

// Texts are measured as they are written: in CP932, with "?" for what CP932 cannot hold; one too
// long for its count has no size. A stored page leaves its ground tiles out.
TEST(EncodedSizeTest, TextsAndStoredPagesMeasureAsTheyAreWritten) {
    for (const std::string& text : {std::string("plain"), std::string("仮設足場 2F"),
                                    std::string("雪☃だるま"), std::string(40000, 'a') + "あ"}) {
        ZukeiData z;
        z.Name = text;
        z.FontName = text;
        EXPECT_EQ(EncodedSize(z), EncodeValue(z).size()) << text.size();
    }
    ZukeiData tooLong;
    tooLong.Name = std::string(0x10000, 'x');
    EXPECT_FALSE(EncodedSize(tooLong).has_value());
    tooLong.Name.clear();
    for (int i = 0; i < 0x8000; ++i) tooLong.Name += "あ";  // 64 KB in CP932
    EXPECT_FALSE(EncodedSize(tooLong).has_value());

    PageData page = Filled<PageData>();
    ASSERT_TRUE(page.GroundTex.Tile.isSized());
    std::vector<uint8_t> stored;
    BinaryWriter w(stored);
    WriteStoredPage(w, page);
    EncodedSizer sizer;
    AddStoredPageSize(sizer, page);
    EXPECT_EQ(sizer.total(), stored.size());
    EXPECT_LT(stored.size(), EncodeValue(page).size());
}

TYPED_TEST(RecordRoundTrip, CopiesAreDeep) {
    const TypeParam original = Filled<TypeParam>();
    TypeParam copy = original;
    Filler other{5000};
    other("", copy);  // changes every field, strings and array elements in place
    EXPECT_NE(copy, original);
    EXPECT_EQ(original, Filled<TypeParam>());
}

}  // namespace
