#pragma once
// A grey progressive JPEG made by hand: one DC scan, then empty DC refinement scans of ten bytes
// each. However large the picture it declares, the file stays small (a scan costs its header
// alone), while a decoder passes over the whole picture once per scan.

#include <cstdint>
#include <vector>

namespace plenova::testing {

inline std::vector<uint8_t> ProgressiveGreyJpeg(int width, int height, int scans) {
    std::vector<uint8_t> b = {0xFF, 0xD8};  // start of image
    // One quantisation table, all ones.
    b.insert(b.end(), {0xFF, 0xDB, 0x00, 0x43, 0x00});
    b.insert(b.end(), 64, 0x01);
    // Progressive frame: 8 bits, height, width, one component (id 1, 1×1, table 0).
    b.insert(b.end(), {0xFF, 0xC2, 0x00, 0x0B, 0x08, static_cast<uint8_t>(height >> 8),
                       static_cast<uint8_t>(height), static_cast<uint8_t>(width >> 8),
                       static_cast<uint8_t>(width), 0x01, 0x01, 0x11, 0x00});
    // A DC table of one code of one bit, for the difference category 0.
    b.insert(b.end(), {0xFF, 0xC4, 0x00, 0x14, 0x00, 0x01});
    b.insert(b.end(), 15, 0x00);
    b.push_back(0x00);
    for (int i = 0; i < scans; ++i) {
        // The first DC scan (point transform 1), then refinements of its last bit.
        const uint8_t approximation = i == 0 ? 0x01 : 0x10;
        b.insert(b.end(), {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x00, approximation});
    }
    b.insert(b.end(), {0xFF, 0xD9});  // end of image
    return b;
}

}  // namespace plenova::testing
