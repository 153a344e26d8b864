#pragma once
// Reading a count's worth of records that follow one another in a file, into a list 1..count.

#include <algorithm>
#include <cstdint>

#include "document/binary_io.h"

namespace plenova::document {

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
