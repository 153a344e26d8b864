#pragma once
// Footing outlines and pile patterns of pile foundations, in the footing's own coordinates: the
// lower-left corner at (0, 0), X to the footing's size in X, Y to its size in Y.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "import/structural/piles.h"

namespace plenova::import::structural {

struct FootingLayout {
    std::vector<std::array<double, 2>> outline;  // corners in order
    double rx = 0, ry = 0;                       // the point put on the node
    std::vector<std::array<double, 2>> piles;    // pile centres in pattern order
};

// The rule edge distance e0 and pitch p0 of a pile type's code and diameter d.
void PileRuleDistances(const std::string& code, double d, double& e0, double& p0);

// The three-pile footings with a six-corner outline.
bool IsThreePileFooting(int16_t pattern);

// The footing of pattern `pattern` and size lx × ly with its piles; `layout` null when the
// foundation names none. An unknown pattern gives the rectangle without piles.
FootingLayout Kui_Footing(int16_t pattern, double lx, double ly, const Kui_KisoKeijo* layout,
                          const std::string& pileCode, double d);

}  // namespace plenova::import::structural
