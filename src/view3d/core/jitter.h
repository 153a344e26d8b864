#pragma once
// Anti-aliasing of the 3D view: the sub-pixel jitter tables and the offsets of each pass. The
// anti-aliased frame draws the scene once per sample, each time moved by a fraction of a pixel
// along the page's X and Y axes, and averages the passes.

#include <array>
#include <cstdint>
#include <vector>

#include "view3d/core/camera.h"

namespace plenova::view3d::core {

// Sample counts that have a table; any other GL_AntiAlias value (0 = off) draws no anti-aliased
// frame.
inline constexpr std::array<int, 9> kJitterSampleCounts{2, 3, 4, 5, 6, 8, 15, 24, 66};
bool HasJitterTable(int samples);

// One table: X (axis 1) and Y (axis 2) of samples 1..N.
struct JitterTable {
    int N = 0;
    std::vector<float> X, Y;  // index i - 1 for sample i
};

// GL_SetJitterTable: fills `table` for `samples`; -1 when done, 0 (and an empty table) for a
// count without a table.
int GL_SetJitterTable(int samples, JitterTable& table);

// The tables of one run, each filled on first use and kept.
class JitterTables {
  public:
    // nullptr for a count without a table.
    const JitterTable* get(int samples);
    bool loaded(int samples) const;

  private:
    std::array<JitterTable, kJitterSampleCounts.size()> tables_{};
    std::array<bool, kJitterSampleCounts.size()> loaded_{};
};

// The translation of one pass, in page millimetres.
struct JitterOffset {
    float dx = 0, dy = 0;
};

// The offsets of the passes of an anti-aliased frame on a width × height pixel surface: step X
// = 0.6·S / W, step Y = 0.6·S·(W / H) / H with S = 2·GL_Distance·tan(GL_Fovy), times the table
// values. The orbit distance is used with the walk camera too.
std::vector<JitterOffset> JitterOffsets(const CameraState& cam, const JitterTable& table, int width,
                                        int height);

}  // namespace plenova::view3d::core
