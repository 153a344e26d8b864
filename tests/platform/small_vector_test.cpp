#include "platform/small_vector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

using plenova::platform::SmallVector;

namespace {

// Four floats fit inside; five go to the heap. Every case runs once for each side.
class SmallVectorSizes : public ::testing::TestWithParam<int> {
protected:
    static SmallVector<float> Make(int n) {
        SmallVector<float> v;
        for (int i = 0; i < n; ++i) v.push_back(static_cast<float>(i + 1));
        return v;
    }
    static std::vector<float> Expected(int n) {
        std::vector<float> e;
        for (int i = 0; i < n; ++i) e.push_back(static_cast<float>(i + 1));
        return e;
    }
};

TEST_P(SmallVectorSizes, CopiesAndMovesKeepTheElementsAndShareNothing) {
    const int n = GetParam();
    SmallVector<float> a = Make(n);
    EXPECT_EQ(a, Expected(n));

    SmallVector<float> copy = a;
    copy[0] = 99;
    EXPECT_EQ(a, Expected(n));  // the copy owns its elements
    EXPECT_EQ(copy[0], 99);

    SmallVector<float> moved = std::move(copy);
    EXPECT_EQ(moved[0], 99);
    EXPECT_EQ(moved.size(), static_cast<std::size_t>(n));
    EXPECT_TRUE(copy.empty());  // NOLINT: a moved-from vector is empty and usable
    copy.push_back(5);
    EXPECT_EQ(copy, (std::vector<float>{5}));

    SmallVector<float> assigned = Make(7);
    assigned = a;  // from the heap to either side
    EXPECT_EQ(assigned, Expected(n));
    assigned = std::move(moved);
    EXPECT_EQ(assigned[0], 99);
    assigned = assigned;  // self-assignment keeps everything
    EXPECT_EQ(assigned.size(), static_cast<std::size_t>(n));
}

TEST_P(SmallVectorSizes, ResizeKeepsElementsAndZeroesNewOnes) {
    const int n = GetParam();
    SmallVector<float> v = Make(n);
    v.resize(n + 6);
    std::vector<float> e = Expected(n);
    e.resize(n + 6, 0.0f);
    EXPECT_EQ(v, e);
    v.resize(2);
    EXPECT_EQ(v, (std::vector<float>{1, 2}));
    v.resize(3);  // an element cut off comes back as 0
    EXPECT_EQ(v, (std::vector<float>{1, 2, 0}));
}

INSTANTIATE_TEST_SUITE_P(InlineAndHeap, SmallVectorSizes, ::testing::Values(4, 5));

TEST(SmallVector, PushingAnOwnElementWhileGrowingCopiesTheValue) {
    SmallVector<int16_t> v;
    for (int16_t i = 1; i <= 8; ++i) v.push_back(i);  // exactly full inline
    v.push_back(v[0]);                                // grows to the heap
    v.push_back(v.back());
    ASSERT_EQ(v.size(), 10u);
    EXPECT_EQ(v[8], 1);
    EXPECT_EQ(v[9], 1);
}

TEST(SmallVector, ASizeBeyondItsCountIsRefusedNotCut) {
    SmallVector<uint8_t> v{1, 2};
    EXPECT_THROW(v.resize((std::size_t{1} << 32) + 5), std::length_error);
    EXPECT_THROW(v.reserve(std::size_t{1} << 33), std::length_error);
    EXPECT_EQ(v, (std::vector<uint8_t>{1, 2}));  // left as it was
}

TEST(SmallVector, AssignFillsAndReplaces) {
    SmallVector<uint8_t> bytes(40, 7);
    EXPECT_EQ(bytes.size(), 40u);
    EXPECT_EQ(bytes[39], 7);
    std::vector<uint8_t> source{1, 2, 3};
    bytes.assign(source.begin(), source.end());
    EXPECT_EQ(bytes, source);
    bytes.assign(3, bytes[1]);  // a value taken from the vector itself
    EXPECT_EQ(bytes, (std::vector<uint8_t>{2, 2, 2}));
    bytes = {9};
    EXPECT_EQ(bytes, (std::vector<uint8_t>{9}));
    bytes.clear();
    EXPECT_TRUE(bytes.empty());
}

}  // namespace
