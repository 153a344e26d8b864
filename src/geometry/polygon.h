#pragma once
// Point-in-polygon classification and the in-place quicksort that callers use to sort keys
// while carrying their record numbers along.
//
// Indexing: both routines number elements from 1, as the point lists and key lists of the
// records do. Given a std::span or std::vector, element k is stored at [k − 1]; given a
// BoundedArray, element k is its element (k) and the array must have its lower bound at 1 or
// below.

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/bounded_array.h"

namespace plenova::geometry {

// Results of Check_PointInPolygon. Callers read ≤ 0 as outside, > 0 as inside or on the outline.
inline constexpr int16_t kPolyOutside = 0;
inline constexpr int16_t kPolyInside = 1;
inline constexpr int16_t kPolyOnVertex = 2;
inline constexpr int16_t kPolyOnEdge = 3;

// Classifies P against the closed polygon of vertices 1..n (vertex n joins back to vertex 1;
// the first vertex is not repeated). tol is the half-width of the square around a vertex and
// the distance in y at which a point counts as on a sloping edge; with tol 0 only exact vertices
// and points exactly on vertical edges are reported as on the outline, and a point on any other
// edge is classified by the crossing count.
// n < 1, or arrays holding fewer than n vertices, give 0.
int16_t Check_PointInPolygon(std::span<const double> x, std::span<const double> y, int n, double px,
                             double py, double tol);
int16_t Check_PointInPolygon(std::span<const float> x, std::span<const float> y, int n, double px,
                             double py, double tol);
int16_t Check_PointInPolygon(const platform::BoundedArray<double>& x,
                             const platform::BoundedArray<double>& y, int n, double px, double py,
                             double tol);
int16_t Check_PointInPolygon(const platform::BoundedArray<float>& x,
                             const platform::BoundedArray<float>& y, int n, double px, double py,
                             double tol);

namespace detail {

// Sorts elements 1..n ascending, element k being first[k − 1], exchanging the elements of
// carried alongside when carried is not null. Iterative with a local stack of (low, high) pairs;
// the larger part is stacked, so the stack stays within log2(n) + 1 entries. Equal elements are
// exchanged like any others: the sort is not stable.
template <class T, class U>
void QuickSortOneBased(T* first, U* carried, int64_t n) {
    if (n < 2) return;
    auto a = [first](int64_t k) -> T& { return first[k - 1]; };
    struct Range {
        int64_t low;
        int64_t high;
    };
    std::vector<Range> stack;
    stack.reserve(64);
    stack.push_back({1, n});
    while (!stack.empty()) {
        int64_t L = stack.back().low;
        int64_t R = stack.back().high;
        stack.pop_back();
        while (L < R) {
            int64_t i = L;
            int64_t j = R;
            const T pivot = a((L + R) / 2);
            for (;;) {
                while (a(i) < pivot) ++i;
                while (pivot < a(j)) --j;
                if (i >= j) break;
                std::swap(a(i), a(j));
                if (carried != nullptr) std::swap(carried[i - 1], carried[j - 1]);
                ++i;
                --j;
            }
            if (i == j) {
                ++i;
                --j;
            }
            if (R - i < j - L) {
                if (L < j) stack.push_back({L, j});
                L = i;
            } else {
                if (i < R) stack.push_back({i, R});
                R = j;
            }
        }
    }
}

// Number of elements 1..n that exist in a BoundedArray (0 when element 1 does not).
template <class T>
int64_t ElementsFromOne(const platform::BoundedArray<T>& a, int64_t n) {
    if (!a.isSized() || a.lbound() > 1 || a.ubound() < 1) return 0;
    return std::min<int64_t>(n, a.ubound());
}

// Where element 1 of a BoundedArray is stored (only when ElementsFromOne is not 0).
template <class T>
T* ElementOne(platform::BoundedArray<T>& a) {
    return a.elements().data() + (int64_t(1) - a.lbound());
}

}  // namespace detail

// Sorts elements 1..n of a ascending in place, optionally exchanging the elements of b
// alongside (same indexes), so that b keeps following its keys. Elements beyond n are left
// untouched; n < 2 does nothing. Any element type with operator< will do: numbers compare
// numerically, strings byte by byte (UTF-8, so by character code, no case folding).
// Elements that do not exist are not sorted: n is cut to the elements that both arrays hold.
template <class T>
void Quick_Sort(std::span<T> a, int64_t n) {
    n = std::min<int64_t>(n, static_cast<int64_t>(a.size()));
    if (n < 2) return;
    detail::QuickSortOneBased<T, T>(a.data(), nullptr, n);
}
template <class T, class U>
void Quick_Sort(std::span<T> a, int64_t n, std::span<U> b) {
    n = std::min({n, static_cast<int64_t>(a.size()), static_cast<int64_t>(b.size())});
    if (n < 2) return;
    detail::QuickSortOneBased(a.data(), b.data(), n);
}
template <class T>
void Quick_Sort(std::vector<T>& a, int64_t n) {
    Quick_Sort(std::span<T>(a), n);
}
template <class T, class U>
void Quick_Sort(std::vector<T>& a, int64_t n, std::vector<U>& b) {
    Quick_Sort(std::span<T>(a), n, std::span<U>(b));
}
template <class T>
void Quick_Sort(platform::BoundedArray<T>& a, int64_t n) {
    n = detail::ElementsFromOne(a, n);
    if (n < 2) return;
    detail::QuickSortOneBased<T, T>(detail::ElementOne(a), nullptr, n);
}
template <class T, class U>
void Quick_Sort(platform::BoundedArray<T>& a, int64_t n, platform::BoundedArray<U>& b) {
    n = std::min(detail::ElementsFromOne(a, n), detail::ElementsFromOne(b, n));
    if (n < 2) return;
    detail::QuickSortOneBased(detail::ElementOne(a), detail::ElementOne(b), n);
}

}  // namespace plenova::geometry
