#include "platform/jpeg_scans.h"

#include <cstddef>
#include <cstring>

namespace plenova::platform {

namespace {

constexpr uint8_t kMarker = 0xFF;
constexpr uint8_t kStartOfImage = 0xD8;
constexpr uint8_t kEndOfImage = 0xD9;
constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint8_t kTemporary = 0x01;

bool IsRestart(uint8_t m) {
    return m >= 0xD0 && m <= 0xD7;
}

// Markers that stand alone, without a length and a segment.
bool StandsAlone(uint8_t m) {
    return m == kStartOfImage || m == kTemporary || IsRestart(m);
}

// The position of the first marker at or after `at` that ends the entropy-coded data of a scan
// (a 0xFF not followed by a stuffed zero or a restart marker); the end of the bytes when none.
std::size_t EndOfEntropyData(std::span<const uint8_t> b, std::size_t at) {
    const std::size_t n = b.size();
    while (at < n) {
        const void* found = std::memchr(b.data() + at, kMarker, n - at);
        if (!found) return n;
        const std::size_t ff = static_cast<std::size_t>(static_cast<const uint8_t*>(found) - b.data());
        std::size_t next = ff + 1;
        while (next < n && b[next] == kMarker) ++next;  // fill bytes
        if (next >= n) return n;
        if (b[next] != 0x00 && !IsRestart(b[next])) return ff;
        at = next + 1;
    }
    return n;
}

}  // namespace

std::optional<int> JpegScanCount(std::span<const uint8_t> b, int stopAfter) {
    const std::size_t n = b.size();
    if (n < 2 || b[0] != kMarker || b[1] != kStartOfImage) return std::nullopt;
    int scans = 0;
    std::size_t at = 2;
    while (at < n) {
        if (b[at] != kMarker) {  // stray bytes between segments, passed over as decoders do
            ++at;
            continue;
        }
        while (at < n && b[at] == kMarker) ++at;  // fill bytes before the marker code
        if (at >= n) break;
        const uint8_t m = b[at++];
        if (m == 0x00) continue;  // a stuffed zero outside a scan marks nothing
        if (m == kEndOfImage) break;
        if (StandsAlone(m)) continue;
        if (n - at < 2) break;
        const std::size_t length = std::size_t{b[at]} << 8 | b[at + 1];
        if (length < 2 || length > n - at) break;
        at += length;
        if (m == kStartOfScan) {
            if (++scans > stopAfter) break;
            at = EndOfEntropyData(b, at);
        }
    }
    return scans;
}

bool JpegHasTooManyScans(std::span<const uint8_t> bytes) {
    const std::optional<int> scans = JpegScanCount(bytes, kJpegScansAllowed);
    return scans && *scans > kJpegScansAllowed;
}

}  // namespace plenova::platform
