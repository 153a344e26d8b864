#pragma once
// Counts and the lists they count: how far a list reaches, counts made safe to index with, and
// reading a count's worth of records that follow one another in a file into a list 1..count.

#include <algorithm>
#include <cstdint>

#include "document/binary_io.h"

namespace plenova::document {

// Highest n such that the list holds every index 1..n (0 when it holds none of them).
template <class T>
int32_t Reach1(const BoundedArray<T>& a) {
    if (!a.isSized() || a.count() == 0 || a.lbound() > 1 || a.ubound() < 1) return 0;
    return a.ubound();
}
// Highest n such that the list holds every index 0..n (-1 when it does not hold 0).
template <class T>
int32_t Reach0(const BoundedArray<T>& a) {
    if (!a.isSized() || a.count() == 0 || a.lbound() > 0 || a.ubound() < 0) return -1;
    return a.ubound();
}
// A count never negative and never beyond `available`.
template <class C>
C ClampCount(C count, int32_t available) {
    if (count < 0) return 0;
    if (count > available) return static_cast<C>(available);
    return count;
}
// A count of a 1-based list: never negative and never beyond what the list holds.
template <class C, class T>
void Fit1(C& count, const BoundedArray<T>& a) {
    count = ClampCount(count, Reach1(a));
}
// The upper bound of a 0-based list: never beyond what it holds, 0 at least.
template <class C, class T>
void Fit0(C& upper, const BoundedArray<T>& a) {
    if (upper > Reach0(a)) upper = static_cast<C>(std::max(Reach0(a), 0));
    if (upper < 0) upper = 0;
}

// Reads `n` records into a list 1..n, each as a field called `name`; a count below 1 gives an
// empty list. A count the remaining bytes cannot back fails with BadCount before anything is
// allocated. False when the reader has failed.
template <class T>
bool ReadCountedList(BinaryReader& r, int32_t n, BoundedArray<T>& list, const char* name) {
    list.erase();
    if (!r.ok()) return false;
    if (n < 1) return true;
    const uint64_t minSize = std::max<std::size_t>(1, MinEncodedSize<T>());
    if (static_cast<uint64_t>(n) * minSize > r.remaining()) {
        r.fail(ReadError::BadCount, name);
        return false;
    }
    list.redim(1, n);
    for (auto& e : list) {
        r(name, e);
        if (!r.ok()) return false;
    }
    return true;
}

}  // namespace plenova::document
