#pragma once
// The scans of a JPEG file, counted from its markers without decoding anything.
//
// A progressive JPEG is decoded scan by scan, and every scan passes over the coefficients of the
// whole picture, however few bytes it holds: a file of a few kilobytes that declares a large
// picture followed by thousands of empty refinement scans (ten bytes each) decodes for seconds
// to minutes. Encoders write few scans: a sequential JPEG one a component, the standard
// progressive scripts of the common encoders 6 for a grey picture, 10 for a colour one and no
// more than 6 a component for others (60 for the ten components a decoder takes), photo editors
// 3 to 5, encoders that search for the smallest file some tens. kJpegScansAllowed lies far above
// all of these and among what hardened decoders allow (256 in some, 500 in the scan limit
// libjpeg-turbo's tools offer).

#include <cstdint>
#include <optional>
#include <span>

namespace plenova::platform {

inline constexpr int kJpegScansAllowed = 256;

// The start-of-scan markers of the JPEG in `bytes`, walked segment by segment as a decoder reads
// them: marker segments skipped by their lengths, the entropy-coded data after each scan header
// by its markers (stuffed zero bytes and restart markers belong to it), bytes between segments
// and fill bytes passed over; the walk ends at the end of the picture, at a segment cut short or
// of a length below its own two bytes, or at the end of the bytes. Counting stops at `stopAfter`
// + 1 scans. nullopt when the bytes do not begin with a JPEG's start of image.
std::optional<int> JpegScanCount(std::span<const uint8_t> bytes, int stopAfter = kJpegScansAllowed);

// True for a JPEG with more scans than kJpegScansAllowed.
bool JpegHasTooManyScans(std::span<const uint8_t> bytes);

}  // namespace plenova::platform
