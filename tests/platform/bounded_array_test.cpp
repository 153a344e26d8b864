/*
 * Pins down the array's index rules: bounds chosen by the caller, checked access, growth by
 * append, and a never-sized state that is distinct from an empty one.
 */
#include "platform/bounded_array.h"

#include <gtest/gtest.h>

using plenova::platform::BoundedArray;

TEST(BoundedArray, NeverSizedDiffersFromSizedEmpty) {
    BoundedArray<int> never;
    EXPECT_FALSE(never.isSized());
    EXPECT_TRUE(never.empty());

    BoundedArray<int> none;
    // An upper bound one below the lower gives a sized array without elements.
    none.redim(1, 0);
    EXPECT_TRUE(none.isSized());
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(never == none);
}

TEST(BoundedArray, KeepsLowerBoundsAndChecksIndexes) {
    BoundedArray<int> a;
    a.redim(0, 3);
    EXPECT_EQ(a.lbound(), 0);
    EXPECT_EQ(a.ubound(), 3);
    a(3) = 7;
    EXPECT_EQ(a(3), 7);
    EXPECT_THROW(a(4), std::out_of_range);
    EXPECT_THROW(a(-1), std::out_of_range);

    // The argument is the new upper bound, not a count: 0 to 5 makes six elements.
    a.redimPreserve(5);
    EXPECT_EQ(a(3), 7);
    EXPECT_EQ(a.count(), 6);
    a.erase();
    EXPECT_FALSE(a.isSized());
    EXPECT_THROW(a(0), std::out_of_range);
}

TEST(BoundedArray, AppendStartsAtOneForObjectLists) {
    BoundedArray<int> list;
    // No redim is needed first; append sizes the array itself.
    list.append(10);
    list.append(20);
    EXPECT_EQ(list.lbound(), 1);
    EXPECT_EQ(list.ubound(), 2);
    EXPECT_EQ(list(2), 20);
}

TEST(BoundedArray, TwoDimensionsFirstIndexFastest) {
    BoundedArray<int, 2> t;
    t.redim(0, 2, 1, 2);  // 3 x 2
    t(0, 1) = 1;
    t(1, 1) = 2;
    t(2, 1) = 3;
    t(0, 2) = 4;
    // The two elements never assigned, (1, 2) and (2, 2), read as 0.
    EXPECT_EQ(t.elements(), (std::vector<int>{1, 2, 3, 4, 0, 0}));
    EXPECT_THROW(t(3, 1), std::out_of_range);
    EXPECT_THROW(t(0, 0), std::out_of_range);

    BoundedArray<int, 2> copy = t;
    copy(0, 1) = 99;
    EXPECT_EQ(t(0, 1), 1);  // copies share nothing
}
