#pragma once
// The choices of the frame width and pitch dialog ("枠幅・枠間隔の設定"): the values the tool
// bar's scaffold band offers, and which of them a handed-in value selects.

#include <cstdint>
#include <vector>

namespace plenova::scaffold {

// The band's lists when the tool bar has none.
inline const std::vector<int32_t> kDefaultFrameWidths{600, 750, 900, 1200};
inline const std::vector<int32_t> kDefaultFramePitches{1800, 1500, 1200, 900};

// The entry a value selects: the last one equal to it, the first when none is, and none (-1)
// for a value of 0 or less (mixed) or an empty list.
int FrameSizeIndex(const std::vector<int32_t>& values, int32_t value);

}  // namespace plenova::scaffold
