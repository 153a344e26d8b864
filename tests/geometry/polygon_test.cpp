#include "geometry/polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace g = plenova::geometry;
using plenova::platform::BoundedArray;

namespace {

struct PointCase {
    double px, py, tol;
    int16_t code;
};

const std::vector<double> kSquareX = {0, 10, 10, 0};
const std::vector<double> kSquareY = {0, 0, 10, 10};

std::string Where(const PointCase& c) {
    return "(" + std::to_string(c.px) + ", " + std::to_string(c.py) + ") tol " +
           std::to_string(c.tol);
}

}  // namespace

TEST(CheckPointInPolygon, SquareInsideOutsideVertexEdge) {
    const std::vector<PointCase> cases = {
        {5, 5, 0, g::kPolyInside},
        {15, 5, 0, g::kPolyOutside},
        {-0.001, 5, 0, g::kPolyOutside},
        {10, 10, 0, g::kPolyOnVertex},
        {0, 0, 0, g::kPolyOnVertex},
        {10, 5, 0, g::kPolyOnEdge},  // on the vertical edge (10,0)–(10,10)
        {0, 5, 0, g::kPolyOnEdge},
        // With tol 0 a point on a horizontal edge is classified by the crossing rule.
        {5, 0, 0, g::kPolyInside},
        {5, 10, 0, g::kPolyOutside},
        // A tolerance: a square around each vertex, a band along each edge.
        {0.3, 0.2, 0.5, g::kPolyOnVertex},
        {5, 10.2, 0.5, g::kPolyOnEdge},
        {5, 9.6, 0.5, g::kPolyOnEdge},
        {5, 9.4, 0.5, g::kPolyInside},
        // The vertical edge ending at (10, 10) is tested before that vertex; its vertex answer
        // needs exact equality.
        {10.3, 9.8, 0.5, g::kPolyOnEdge},
        {10.6, 5, 0.5, g::kPolyOutside},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Where(c));
        EXPECT_EQ(g::Check_PointInPolygon(kSquareX, kSquareY, 4, c.px, c.py, c.tol), c.code);
    }
}

TEST(CheckPointInPolygon, SlopedEdgesAndVerticesOnTheVerticalThroughThePoint) {
    // Triangle with a sloping edge (10,0)–(0,10).
    const std::vector<double> tx = {0, 10, 0}, ty = {0, 0, 10};
    EXPECT_EQ(g::Check_PointInPolygon(tx, ty, 3, 2, 2, 0), g::kPolyInside);
    EXPECT_EQ(g::Check_PointInPolygon(tx, ty, 3, 6, 6, 0), g::kPolyOutside);
    // Exactly on the sloping edge: the crossing count decides with tol 0, the band with a tol.
    EXPECT_EQ(g::Check_PointInPolygon(tx, ty, 3, 5, 5, 0), g::kPolyOutside);
    EXPECT_EQ(g::Check_PointInPolygon(tx, ty, 3, 5, 5, 0.01), g::kPolyOnEdge);
    // Near the end of an edge: the edge reports its end vertex.
    EXPECT_EQ(g::Check_PointInPolygon(tx, ty, 3, 9.8, 0.25, 0.5), g::kPolyOnVertex);

    // A house: its roof vertex (5, 15) lies exactly on the vertical through x = 5 and is
    // counted once.
    const std::vector<double> hx = {0, 10, 10, 5, 0}, hy = {0, 0, 10, 15, 10};
    EXPECT_EQ(g::Check_PointInPolygon(hx, hy, 5, 5, 5, 0), g::kPolyInside);
    EXPECT_EQ(g::Check_PointInPolygon(hx, hy, 5, 5, 20, 0), g::kPolyOutside);
    EXPECT_EQ(g::Check_PointInPolygon(hx, hy, 5, 5, -3, 0), g::kPolyOutside);

    // A notch: the vertex (5, 5) points down into the square from below.
    const std::vector<double> nx = {0, 5, 10, 10, 0}, ny = {0, 5, 0, 10, 10};
    EXPECT_EQ(g::Check_PointInPolygon(nx, ny, 5, 5, 2, 0), g::kPolyOutside);
    EXPECT_EQ(g::Check_PointInPolygon(nx, ny, 5, 5, 7, 0), g::kPolyInside);
}

TEST(CheckPointInPolygon, ArrayFormsAndBadCounts) {
    const std::vector<float> fx = {0, 10, 10, 0}, fy = {0, 0, 10, 10};
    EXPECT_EQ(g::Check_PointInPolygon(fx, fy, 4, 5, 5, 0), g::kPolyInside);
    EXPECT_EQ(g::Check_PointInPolygon(fx, fy, 4, 10, 5, 0), g::kPolyOnEdge);

    // Vertex k is element (k) of a 1-based array.
    auto bx = BoundedArray<float>::withBounds(1, 4), by = BoundedArray<float>::withBounds(1, 4);
    for (int k = 1; k <= 4; ++k) {
        bx(k) = fx[k - 1];
        by(k) = fy[k - 1];
    }
    EXPECT_EQ(g::Check_PointInPolygon(bx, by, 4, 5, 5, 0), g::kPolyInside);
    EXPECT_EQ(g::Check_PointInPolygon(bx, by, 4, 10, 10, 0), g::kPolyOnVertex);
    // The first three vertices only: the triangle (0,0), (10,0), (10,10).
    EXPECT_EQ(g::Check_PointInPolygon(bx, by, 3, 2, 8, 0), g::kPolyOutside);
    EXPECT_EQ(g::Check_PointInPolygon(bx, by, 3, 8, 2, 0), g::kPolyInside);

    // Counts the arrays cannot hold, and empty polygons, are outside.
    EXPECT_EQ(g::Check_PointInPolygon(kSquareX, kSquareY, 0, 0, 0, 0), g::kPolyOutside);
    EXPECT_EQ(g::Check_PointInPolygon(kSquareX, kSquareY, -3, 0, 0, 0), g::kPolyOutside);
    EXPECT_EQ(g::Check_PointInPolygon(kSquareX, kSquareY, 5, 5, 5, 0), g::kPolyOutside);
    EXPECT_EQ(g::Check_PointInPolygon(bx, by, 5, 5, 5, 0), g::kPolyOutside);
    BoundedArray<float> never;
    EXPECT_EQ(g::Check_PointInPolygon(never, never, 1, 0, 0, 0), g::kPolyOutside);
    auto zeroBased = BoundedArray<double>::withBounds(0, 3);
    EXPECT_EQ(g::Check_PointInPolygon(zeroBased, zeroBased, 4, 0, 0, 0), g::kPolyOutside);
}

TEST(QuickSort, CarriesTheSecondArray) {
    std::vector<int> a = {3, 1, 2};
    std::vector<int> b = {1, 2, 3};
    g::Quick_Sort(a, 3, b);
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(b, (std::vector<int>{2, 3, 1}));
}

TEST(QuickSort, OnlyTheFirstNElements) {
    std::vector<double> a = {5, 4, 3, 2, 1};
    g::Quick_Sort(a, 3);
    EXPECT_EQ(a, (std::vector<double>{3, 4, 5, 2, 1}));
    g::Quick_Sort(a, 1);
    g::Quick_Sort(a, 0);
    g::Quick_Sort(a, -4);
    EXPECT_EQ(a, (std::vector<double>{3, 4, 5, 2, 1}));
    // A count beyond the array sorts what is there.
    g::Quick_Sort(a, 99);
    EXPECT_EQ(a, (std::vector<double>{1, 2, 3, 4, 5}));
    // ... and beyond the shorter of the two arrays, what both hold.
    std::vector<int> keys = {9, 8, 7, 6}, carried = {1, 2, 3};
    g::Quick_Sort(keys, 4, carried);
    EXPECT_EQ(keys, (std::vector<int>{7, 8, 9, 6}));
    EXPECT_EQ(carried, (std::vector<int>{3, 2, 1}));
}

TEST(QuickSort, StringsByCharacterCode) {
    std::vector<std::string> a = {"b", "B", "a", "A", "ab", ""};
    g::Quick_Sort(a, static_cast<int64_t>(a.size()));
    EXPECT_EQ(a, (std::vector<std::string>{"", "A", "B", "a", "ab", "b"}));
}

TEST(QuickSort, BoundedArraysUseTheirOwnIndexes) {
    auto a = BoundedArray<float>::withBounds(1, 4);
    auto b = BoundedArray<int>::withBounds(1, 4);
    const float keys[] = {4.5f, -1.0f, 3.0f, 0.5f};
    for (int k = 1; k <= 4; ++k) {
        a(k) = keys[k - 1];
        b(k) = k;
    }
    g::Quick_Sort(a, 4, b);
    EXPECT_EQ(a.elements(), (std::vector<float>{-1.0f, 0.5f, 3.0f, 4.5f}));
    EXPECT_EQ(b.elements(), (std::vector<int>{2, 4, 3, 1}));

    // Lower bound 0: element 0 is not part of elements 1..n.
    auto z = BoundedArray<int>::withBounds(0, 4);
    z.elements() = {100, 4, 3, 2, 1};
    g::Quick_Sort(z, 3);
    EXPECT_EQ(z.elements(), (std::vector<int>{100, 2, 3, 4, 1}));
    // No element 1: nothing to sort.
    auto high = BoundedArray<int>::withBounds(2, 4);
    high.elements() = {3, 2, 1};
    g::Quick_Sort(high, 4);
    EXPECT_EQ(high.elements(), (std::vector<int>{3, 2, 1}));
}

TEST(QuickSort, MatchesStdSortOnKeysAndKeepsThePairing) {
    std::mt19937 rng(12345);
    for (int n : {2, 3, 7, 100, 1000, 50000}) {
        for (int pattern = 0; pattern < 4; ++pattern) {
            SCOPED_TRACE("n " + std::to_string(n) + " pattern " + std::to_string(pattern));
            std::vector<int> keys(n);
            for (int k = 0; k < n; ++k) {
                switch (pattern) {
                    case 0:
                        keys[k] = static_cast<int>(rng() % 1000000);
                        break;
                    case 1:
                        keys[k] = static_cast<int>(rng() % 5);
                        break;  // many equal keys
                    case 2:
                        keys[k] = k;
                        break;  // already sorted
                    default:
                        keys[k] = n - k;
                        break;  // reversed
                }
            }
            std::vector<int> index(n);
            std::iota(index.begin(), index.end(), 1);
            std::vector<int> sorted = keys;
            g::Quick_Sort(sorted, n, index);

            std::vector<int> expected = keys;
            std::sort(expected.begin(), expected.end());
            ASSERT_EQ(sorted, expected);
            // The carried record numbers still point at their keys and are a permutation.
            std::vector<bool> seen(n + 1, false);
            for (int k = 0; k < n; ++k) {
                ASSERT_GE(index[k], 1);
                ASSERT_LE(index[k], n);
                ASSERT_FALSE(seen[index[k]]);
                seen[index[k]] = true;
                ASSERT_EQ(keys[index[k] - 1], sorted[k]);
            }
        }
    }
}
