/*
 * Maps a size to its zero-based list position by linear search.
 */
#include "scaffold/frame_size.h"

namespace plenova::scaffold {

int FrameSizeIndex(const std::vector<int32_t>& values, int32_t value) {
    if (value <= 0 || values.empty()) return -1;
    int found = 0;
    // No early exit, so 600 in {600, 900, 600} gives 2.
    for (int i = 0; i < static_cast<int>(values.size()); ++i)
        if (values[i] == value) found = i;
    return found;
}

}  // namespace plenova::scaffold
