// The scans of a JPEG counted from its markers: the segment structure walked as a decoder reads
// it, whatever the segments and the entropy-coded data hold, and safely on cut or damaged bytes.

#include "platform/jpeg_scans.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/progressive_jpeg.h"

namespace plenova::platform {
namespace jpeg_scans_test {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

const Bytes kSoi = {0xFF, 0xD8};
const Bytes kEoi = {0xFF, 0xD9};
// A scan header of one component (ten bytes).
const Bytes kSos = {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00};
// An application segment whose contents hold the bytes of a scan header.
const Bytes kAppHoldingSos = {0xFF, 0xE1, 0x00, 0x0C, 0xFF, 0xDA, 0x00, 0x08,
                              0x01, 0x01, 0x00, 0x00, 0x3F, 0x00};

TEST(JpegScansTest, CountsTheScanMarkersOfTheSegmentStructure) {
    const struct Case {
        const char* what;
        Bytes bytes;
        std::optional<int> scans;
    } cases[] = {
        {"no bytes", {}, std::nullopt},
        {"a PNG", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}, std::nullopt},
        {"start of image alone", kSoi, 0},
        {"no scan", Join({kSoi, kEoi}), 0},
        {"one scan", Join({kSoi, kSos, {0x12, 0x34}, kEoi}), 1},
        {"the hand-made progressive JPEG", testing::ProgressiveGreyJpeg(64, 64, 40), 40},
        // Entropy-coded data: a stuffed 0xFF, restart markers and fill bytes belong to the scan;
        // the scan marker bytes after a stuffed 0xFF are data.
        {"stuffed bytes and restarts inside a scan",
         Join({kSoi, kSos, {0xFF, 0x00, 0xDA, 0xFF, 0xD0, 0x01, 0xFF, 0xFF, 0xD7, 0x02}, kSos,
               kEoi}),
         2},
        {"fill bytes before a marker", Join({kSoi, {0xFF, 0xFF, 0xFF}, kSos, {0xFF, 0xFF}, kSos}),
         2},
        {"stray bytes between segments", Join({kSoi, {0x00, 0x12, 0xFF, 0x00}, kSos, kEoi}), 1},
        // Segments are skipped by their lengths: what they hold is not looked at.
        {"a scan header inside an application segment", Join({kSoi, kAppHoldingSos, kSos, kEoi}),
         1},
        {"nothing after the end of the image", Join({kSoi, kSos, kEoi, kSos, kSos}), 1},
        {"standalone markers between segments",
         Join({kSoi, {0xFF, 0x01, 0xFF, 0xD3, 0xFF, 0xD8}, kSos, kEoi}), 1},
        // Cut or damaged segments end the walk.
        {"a segment cut inside its length", Join({kSoi, kSos, {0xFF, 0xE0, 0x00}}), 1},
        {"a segment longer than the bytes", Join({kSoi, kSos, {0xFF, 0xE0, 0x00, 0x40, 0x01}, kSos}),
         1},
        {"a length below its own two bytes", Join({kSoi, {0xFF, 0xE0, 0x00, 0x01}, kSos}), 0},
        {"a scan header cut short", Join({kSoi, kSos, {0xFF, 0xDA, 0x00, 0x08, 0x01}}), 1},
        {"a marker at the very end", Join({kSoi, kSos, {0xFF}}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(JpegScanCount(c.bytes), c.scans);
    }
}

TEST(JpegScansTest, RefusesMoreScansThanAnyEncoderWrites) {
    const struct Case {
        int scans;
        bool tooMany;
    } cases[] = {{1, false}, {10, false}, {kJpegScansAllowed, false},
                 {kJpegScansAllowed + 1, true}, {2339, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scans);
        const Bytes jpeg = testing::ProgressiveGreyJpeg(8000, 6000, c.scans);
        EXPECT_EQ(JpegHasTooManyScans(jpeg), c.tooMany);
        // Counting stops once past the limit asked.
        EXPECT_EQ(JpegScanCount(jpeg, 5), std::min(c.scans, 6));
    }
    EXPECT_FALSE(JpegHasTooManyScans(Bytes{}));
    EXPECT_FALSE(JpegHasTooManyScans(Bytes{'B', 'M', 0, 0}));
}

}  // namespace
}  // namespace jpeg_scans_test
}  // namespace plenova::platform
