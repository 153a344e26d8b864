// Footings of pile foundations: the edge distances and pitches of a foundation's pattern, its
// rectangular outline, its reference point and the pile positions inside it.

#include "import/structural/footings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace plenova::import::structural {

namespace {

// Keeps the outer piles at the edge distance. If the pile numbered test lies closer than that to
// the low side, the piles in min are set to the edge distance from the low side and those in max
// to the same distance from the high side.
struct EdgeRule {
    int test = 0;  // 0: none
    std::vector<int> min, max;
};

// One pile arrangement inside a rectangular footing. Pile numbers count from 1 in the order of the
// list at, and the rules and groups use them as indexes without a check, so they must not exceed
// its size.
struct RectPattern {
    int16_t code;
    // The number of pitches between the outermost piles in each direction; it has to equal the
    // spread of the multiples in at, because a missing pitch or edge is derived from it.
    int nx, ny;
    std::vector<std::array<double, 2>> at;  // multiples of the pitches
    // The position of a pile in its group selects its shift: the second pile of group 1 uses entry
    // (1, 2). Shifts exist for up to four groups of four.
    std::vector<std::vector<int>> groups;   // shift groups 1.. of pile numbers
    EdgeRule x, y;
};

const std::vector<RectPattern>& RectPatterns() {
    // Built once, on the first call. Pattern 20, for example, has two piles half a pitch either
    // side of the centre and an x rule that tests pile 1.
    static const std::vector<RectPattern> patterns = {
        {20, 1, 0, {{-.5, 0}, {.5, 0}}, {{1, 2}}, {1, {1}, {2}}, {}},
        {21, 0, 1, {{0, -.5}, {0, .5}}, {{1}, {2}}, {}, {1, {1}, {2}}},
        {30, 2, 0, {{-1, 0}, {0, 0}, {1, 0}}, {{1, 2, 3}}, {1, {1}, {3}}, {}},
        {31, 2, 1, {{-1, -.5}, {1, -.5}, {0, .5}}, {{1, 2}, {3}}, {1, {1}, {2}}, {1, {1, 2}, {3}}},
        {33, 0, 2, {{0, -1}, {0, 0}, {0, 1}}, {{1}, {2}, {3}}, {}, {1, {1}, {3}}},
        {34, 1, 2, {{-.5, 0}, {.5, -1}, {.5, 1}}, {{1, 2}, {3}}, {1, {1}, {2, 3}}, {2, {2}, {3}}},
        {36, 2, 1, {{-1, .5}, {0, -.5}, {1, .5}}, {{1}, {2, 3}}, {1, {1}, {3}}, {2, {2}, {1, 3}}},
        {38, 1, 2, {{-.5, -1}, {.5, 0}, {-.5, 1}}, {{1, 2}, {3}}, {1, {1, 3}, {2}}, {1, {1}, {3}}},
        {40,
         1,
         1,
         {{-.5, -.5}, {.5, -.5}, {-.5, .5}, {.5, .5}},
         {{1, 2}, {3, 4}},
         {1, {1, 3}, {2, 4}},
         {1, {1, 2}, {3, 4}}},
        {41, 3, 0, {{-1.5, 0}, {-.5, 0}, {.5, 0}, {1.5, 0}}, {{1, 2, 3, 4}}, {1, {1}, {4}}, {}},
        {42,
         0,
         3,
         {{0, -1.5}, {0, -.5}, {0, .5}, {0, 1.5}},
         {{1}, {2}, {3}, {4}},
         {},
         {1, {1}, {4}}},
        {50,
         2,
         2,
         {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
         {{1, 2}, {3}, {4, 5}},
         {1, {1, 4}, {2, 5}},
         {1, {1, 2}, {4, 5}}},
        {60,
         2,
         1,
         {{-1, -.5}, {0, -.5}, {1, -.5}, {-1, .5}, {0, .5}, {1, .5}},
         {{1, 2, 3}, {4, 5, 6}},
         {1, {1, 4}, {3, 6}},
         {1, {1, 2, 3}, {4, 5, 6}}},
        {61,
         1,
         2,
         {{-.5, -1}, {.5, -1}, {-.5, 0}, {.5, 0}, {-.5, 1}, {.5, 1}},
         {{1, 2}, {3, 4}, {5, 6}},
         {1, {1, 3, 5}, {2, 4, 6}},
         {1, {1, 2}, {5, 6}}},
        {70,
         4,
         2,
         {{-1, -1}, {1, -1}, {-2, 0}, {0, 0}, {2, 0}, {-1, 1}, {1, 1}},
         {{1, 2}, {3, 4, 5}, {6, 7}},
         {3, {1, 3, 6}, {2, 5, 7}},
         {1, {1, 2}, {6, 7}}},
        {71,
         2,
         4,
         {{-1, -1}, {0, -2}, {1, -1}, {-1, 1}, {0, 0}, {1, 1}, {0, 2}},
         {{1, 2, 3}, {4, 5, 6}, {7}},
         {1, {1, 4}, {3, 6}},
         {2, {2}, {7}}},
        {80,
         3,
         1,
         {{-1.5, -.5},
          {-.5, -.5},
          {.5, -.5},
          {1.5, -.5},
          {-1.5, .5},
          {-.5, .5},
          {.5, .5},
          {1.5, .5}},
         {{1, 2, 3, 4}, {5, 6, 7, 8}},
         {1, {1, 5}, {4, 8}},
         {1, {1, 2, 3, 4}, {5, 6, 7, 8}}},
        {81,
         4,
         2,
         {{-2, -1}, {0, -1}, {2, -1}, {-1, 0}, {1, 0}, {-2, 1}, {0, 1}, {2, 1}},
         {{1, 2, 3}, {4, 5}, {6, 7, 8}},
         {1, {1, 6}, {3, 8}},
         {1, {1, 2, 3}, {6, 7, 8}}},
        {82,
         1,
         3,
         {{-.5, -1.5},
          {.5, -1.5},
          {-.5, -.5},
          {.5, -.5},
          {-.5, .5},
          {.5, .5},
          {-.5, 1.5},
          {.5, 1.5}},
         {{1, 2}, {3, 4}, {5, 6}, {7, 8}},
         {1, {1, 3, 5, 7}, {2, 4, 6, 8}},
         {1, {1, 2}, {7, 8}}},
        {83,
         2,
         4,
         {{-1, -2}, {0, -1}, {1, -2}, {-1, 0}, {0, 1}, {1, 0}, {-1, 2}, {1, 2}},
         {{1, 2, 3}, {4, 5, 6}, {7, 8}},
         {1, {1, 4, 7}, {3, 6, 8}},
         {1, {1, 3}, {7, 8}}},
        {90,
         2,
         2,
         {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}},
         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
         {1, {1, 4, 7}, {3, 6, 9}},
         {1, {1, 2, 3}, {7, 8, 9}}},
        {100,
         6,
         2,
         {{-2, -1}, {0, -1}, {2, -1}, {-3, 0}, {-1, 0}, {1, 0}, {3, 0}, {-2, 1}, {0, 1}, {2, 1}},
         {{1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10}},
         {4, {4}, {7}},
         {1, {1, 2, 3}, {8, 9, 10}}},
        {101,
         2,
         6,
         {{-1, -2}, {0, -3}, {1, -2}, {-1, 0}, {0, -1}, {1, 0}, {-1, 2}, {0, 1}, {1, 2}, {0, 3}},
         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10}},
         {1, {1, 4, 7}, {3, 6, 9}},
         {2, {2}, {10}}},
        {110,
         6,
         2,
         {{-3, -1},
          {-1, -1},
          {1, -1},
          {3, -1},
          {-2, 0},
          {0, 0},
          {2, 0},
          {-3, 1},
          {-1, 1},
          {1, 1},
          {3, 1}},
         {{1, 2, 3, 4}, {5, 6, 7}, {8, 9, 10, 11}},
         {1, {1, 8}, {4, 11}},
         {1, {1, 2, 3, 4}, {8, 9, 10, 11}}},
        {111,
         2,
         6,
         {{-1, -3},
          {0, -2},
          {1, -3},
          {-1, -1},
          {0, 0},
          {1, -1},
          {-1, 1},
          {0, 2},
          {1, 1},
          {-1, 3},
          {1, 3}},
         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11}},
         {1, {1, 4, 7, 10}, {3, 6, 9, 11}},
         {1, {1, 3}, {10, 11}}},
        {120,
         3,
         2,
         {{-1.5, -1},
          {-.5, -1},
          {.5, -1},
          {1.5, -1},
          {-1.5, 0},
          {-.5, 0},
          {.5, 0},
          {1.5, 0},
          {-1.5, 1},
          {-.5, 1},
          {.5, 1},
          {1.5, 1}},
         {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}},
         {1, {1, 5, 9}, {4, 8, 12}},
         {1, {1, 2, 3, 4}, {9, 10, 11, 12}}},
        {121,
         2,
         3,
         {{-1, -1.5},
          {0, -1.5},
          {1, -1.5},
          {-1, -.5},
          {0, -.5},
          {1, -.5},
          {-1, .5},
          {0, .5},
          {1, .5},
          {-1, 1.5},
          {0, 1.5},
          {1, 1.5}},
         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}},
         {1, {1, 4, 7, 10}, {3, 6, 9, 12}},
         {1, {1, 2, 3}, {10, 11, 12}}},
    };
    return patterns;
}

// Derives the one missing value from length = 2 * edge + n * pitch. For a length of 300 with two
// pitches, a pitch of 90 gives an edge of 60, and an edge of 60 gives a pitch of 90. Two given
// values stay even if they do not add up to the length. With n = 0 a missing edge becomes half the
// length and a missing pitch stays open, which avoids a division by zero.
void FillIn(int n, double length, double& edge, double& pitch) {
    if (edge == kNotGiven)
        edge = (length - pitch * n) / 2;
    else if (pitch == kNotGiven && n != 0)
        pitch = (length - 2 * edge) / n;
}

using Pt = std::array<double, 2>;

// The segment a-b moved sideways by d, to its left or to its right.
std::array<Pt, 2> Line_Offset(Pt a, Pt b, bool left, double d) {
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double l = std::hypot(dx, dy);
    // A segment without length has no side to move to and comes back unchanged.
    if (l == 0) return {a, b};
    // The left normal is (-dy, dx), scaled to length d. For a segment from (0, 0) to (3, 4) and d
    // = 10 the scale is 2, so it moves left by (-8, 6).
    const double s = left ? d / l : -d / l;
    return {Pt{a[0] - dy * s, a[1] + dx * s}, Pt{b[0] - dy * s, b[1] + dx * s}};
}

// The Y of line L at X = c (or, for `atY`, the X at Y = c); `fallback` when L runs along that
// edge.
double LineAt(const std::array<Pt, 2>& L, bool atY, double c, double fallback) {
    // Swaps the roles of the coordinates, so one formula serves both questions.
    const int along = atY ? 1 : 0, other = atY ? 0 : 1;
    const double div = L[1][along] - L[0][along];
    if (div == 0) return fallback;
    // Also extends the line past its end points: through (0, 0) and (100, 50), X = 150 gives 75.
    return L[0][other] + (L[1][other] - L[0][other]) / div * (c - L[0][along]);
}

// The centroid of a closed polygon; (0, 0) when its area is 0.
Pt Polygon_Juushin(const std::vector<Pt>& p) {
    double area = 0, cx = 0, cy = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Pt& a = p[i];
        const Pt& b = p[(i + 1) % p.size()];
        // Sums the signed trapezoids between each edge and the X axis, so the parts outside the
        // polygon cancel. The sign depends on the direction of travel but drops out in the final
        // division. The rectangle (0, 0), (4, 0), (4, 2), (0, 2) gives area -8 and sums -16 and
        // -8, hence the centroid (2, 1).
        const double dx = b[0] - a[0];
        area += (a[1] + b[1]) * dx / 2;
        cx += dx * ((2 * a[0] + b[0]) * a[1] + (a[0] + 2 * b[0]) * b[1]) / 6;
        cy += dx * (a[1] * a[1] + a[1] * b[1] + b[1] * b[1]) / 6;
    }
    if (area == 0) return {0, 0};
    return {cx / area, cy / area};
}

// One three-pile arrangement: nx and ny serve to fill in a missing edge or pitch, and shifts names
// the shift entry that belongs to each pile.
struct ThreePile {
    int16_t code;
    int nx, ny;
    std::array<std::array<int, 2>, 3> shifts;  // (group, entry) of P1, P2, P3
};

// These codes have to agree with IsThreePileFooting and with the cases of ThreePileFooting, where
// a code without its own case is drawn as 39.
constexpr ThreePile kThreePile[] = {
    {32, 2, 1, {{{1, 1}, {1, 2}, {2, 1}}}},
    {35, 1, 2, {{{1, 1}, {1, 2}, {2, 1}}}},
    {37, 2, 1, {{{2, 1}, {1, 1}, {2, 2}}}},
    {39, 1, 2, {{{1, 1}, {1, 2}, {2, 1}}}},
};

// The six-corner outline and the three piles of a three-pile footing; its cut edges lie d
// outside the lines through the piles.
void ThreePileFooting(const ThreePile& c, double lx, double ly, double ex, double ey, double e0,
                      FootingLayout& f) {
    Pt p1, p2, p3;
    std::array<Pt, 2> A, B;
    // Pattern 32 sets its cut edges off by the edge distance in use, the others by the distance of
    // the pile rule.
    const double d = c.code == 32 ? ex : e0;
    switch (c.code) {
        case 32:
            // Two piles at the bottom, one at the top. With lx 220, ly 180 and ex = ey = 50 the
            // piles are (50, 50), (170, 50) and (110, 130). The right-hand line moves out by (40,
            // 30), so it meets the top edge at X = 135 and the right edge at about Y = 66.7.
            p1 = {ex, ey}, p2 = {lx - ex, ey}, p3 = {lx / 2, ly - ey};
            A = Line_Offset(p3, p2, true, d);
            B = Line_Offset(p1, p3, true, d);
            f.outline = {{0, 0},
                         {lx, 0},
                         {lx, LineAt(A, false, lx, ly)},
                         {LineAt(A, true, ly, lx), ly},
                         {LineAt(B, true, ly, 0), ly},
                         {0, LineAt(B, false, 0, ly)}};
            break;
        case 35:
            // The single pile is on the left, so the two left corners are cut. The side passed to
            // Line_Offset follows from the direction of each segment and must point away from the
            // third pile.
            p1 = {ex, ly / 2}, p2 = {lx - ex, ey}, p3 = {lx - ex, ly - ey};
            A = Line_Offset(p1, p2, false, d);
            B = Line_Offset(p1, p3, true, d);
            f.outline = {
                {0, LineAt(A, false, 0, 0)},  {LineAt(A, true, 0, 0), 0},  {lx, 0}, {lx, ly},
                {LineAt(B, true, ly, 0), ly}, {0, LineAt(B, false, 0, ly)}};
            break;
        case 37:
            // The single pile is at the bottom, so the two bottom corners are cut.
            p1 = {ex, ly - ey}, p2 = {lx / 2, ey}, p3 = {lx - ex, ly - ey};
            A = Line_Offset(p1, p2, false, d);
            B = Line_Offset(p2, p3, false, d);
            f.outline = {{0, LineAt(A, false, 0, 0)},
                         {LineAt(A, true, 0, 0), 0},
                         {LineAt(B, true, 0, lx), 0},
                         {lx, LineAt(B, false, lx, 0)},
                         {lx, ly},
                         {0, ly}};
            break;
        default:  // 39
            // The single pile is on the right. B runs from p3 to p2, which makes its left side the
            // outer one.
            p1 = {ex, ey}, p2 = {lx - ex, ly / 2}, p3 = {ex, ly - ey};
            A = Line_Offset(p1, p2, false, d);
            B = Line_Offset(p3, p2, true, d);
            f.outline = {{0, 0},
                         {LineAt(A, true, 0, lx), 0},
                         {lx, LineAt(A, false, lx, 0)},
                         {lx, LineAt(B, false, lx, ly)},
                         {LineAt(B, true, ly, lx), ly},
                         {0, ly}};
            break;
    }
    // The order matters, as the caller matches the shifts to p1, p2 and p3 by position.
    f.piles = {p1, p2, p3};
}

}  // namespace

bool IsThreePileFooting(int16_t pattern) {
    return pattern == 32 || pattern == 35 || pattern == 37 || pattern == 39;
}

// Default edge distance e0 and pitch p0 for a pile of diameter d. For d = 40 the first two codes
// give 50 and 140, the others 50 and 100. The larger term of the pitch changes at d = 100 for the
// first two codes and at d = 30 for the others.
void PileRuleDistances(const std::string& code, double d, double& e0, double& p0) {
    if (code == "RCPL" || code == "TBPL") {
        e0 = 30 + d / 2;
        p0 = std::max(2 * d, d + 100);
    } else {
        e0 = 1.25 * d;
        p0 = std::max(2.5 * d, 75.0);
    }
}

// Coordinates start at the low corner of the enclosing rectangle. The values of the pile rule hold
// unless the layout gives its own, then the piles are placed and the layout's shifts are added at
// the end.
FootingLayout Kui_Footing(int16_t pattern, double lx, double ly, const Kui_KisoKeijo* layout,
                          const std::string& pileCode, double d) {
    FootingLayout f;
    double e0 = 0, p0 = 0;
    PileRuleDistances(pileCode, d, e0, p0);
    double ex = e0, ey = e0, px = p0, py = p0;
    if (layout) {
        // One given value is enough to replace both, so the other may now be kNotGiven and is left
        // to FillIn. If neither is given, the pair from the pile rule stays, which is why FillIn
        // does not meet two missing values.
        if (!(layout->HeriX == kNotGiven && layout->PitchX == kNotGiven)) {
            ex = layout->HeriX;
            px = layout->PitchX;
        }
        if (!(layout->HeriY == kNotGiven && layout->PitchY == kNotGiven)) {
            ey = layout->HeriY;
            py = layout->PitchY;
        }
    }
    auto shift = [&](int g, int e) -> std::array<double, 2> {
        // Entries count from 1 to 4; without a layout, or outside that range, a pile is not
        // shifted.
        if (!layout || g < 1 || g > 4 || e < 1 || e > 4) return {0, 0};
        return {static_cast<double>(layout->ShiftX[g][e]),
                static_cast<double>(layout->ShiftY[g][e])};
    };
    const bool refX = layout && layout->RefX != kNotGiven;
    const bool refY = layout && layout->RefY != kNotGiven;
    for (const ThreePile& c : kThreePile) {
        if (c.code != pattern) continue;
        FillIn(c.nx, lx, ex, px);
        FillIn(c.ny, ly, ey, py);
        ThreePileFooting(c, lx, ly, ex, ey, e0, f);
        // The default reference point is the centroid of the cut outline, taken before the shifts,
        // so moving a pile changes neither the outline nor the reference point.
        const Pt centre = Polygon_Juushin(f.outline);
        f.rx = refX ? layout->RefX : centre[0];
        f.ry = refY ? layout->RefY : centre[1];
        for (int k = 0; k < 3; ++k) {
            const auto s = shift(c.shifts[k][0], c.shifts[k][1]);
            f.piles[k][0] += s[0];
            f.piles[k][1] += s[1];
        }
        return f;
    }
    f.rx = refX ? layout->RefX : lx / 2;
    f.ry = refY ? layout->RefY : ly / 2;
    f.outline = {{0, 0}, {lx, 0}, {lx, ly}, {0, ly}};
    const double cx = lx / 2, cy = ly / 2;  // the centre of the rectangle
    if (pattern == 10) {
        const auto s = shift(1, 1);
        f.piles.push_back({cx + s[0], cy + s[1]});
        return f;
    }
    const auto& all = RectPatterns();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const RectPattern& p) { return p.code == pattern; });
    if (it == all.end()) return f;  // an unknown pattern: the footing carries no pile
    const RectPattern& p = *it;
    FillIn(p.nx, lx, ex, px);
    FillIn(p.ny, ly, ey, py);
    // With lx 300 and a pitch of 150, the two piles of pattern 20 lie at 75 and 225.
    for (const auto& m : p.at) f.piles.push_back({cx + m[0] * px, cy + m[1] * py});
    // The edge rule tests these positions, so a move it has made does not influence a later test.
    const std::vector<std::array<double, 2>> before = f.piles;
    auto edge = [&](const EdgeRule& r, int axis, double e, double lo, double hi) {
        if (r.test < 1 || r.test > static_cast<int>(before.size())) return;
        // Acts only if the tested pile is closer than e; an exact match stays. In the example
        // above an edge distance of 100 is more than 75, so the piles go to 100 and 200.
        if (!(e > before[r.test - 1][axis] - lo)) return;
        for (int k : r.min) f.piles[k - 1][axis] = lo + e;
        for (int k : r.max) f.piles[k - 1][axis] = hi - e;
    };
    edge(p.x, 0, ex, 0, lx);
    edge(p.y, 1, ey, 0, ly);
    // The shifts come after the edge rule, which would otherwise overwrite them for the piles it
    // sets. A shift may therefore bring a pile closer to the edge than the rule allows.
    for (std::size_t g = 0; g < p.groups.size(); ++g)
        for (std::size_t e = 0; e < p.groups[g].size(); ++e) {
            const auto s = shift(static_cast<int>(g) + 1, static_cast<int>(e) + 1);
            f.piles[p.groups[g][e] - 1][0] += s[0];
            f.piles[p.groups[g][e] - 1][1] += s[1];
        }
    return f;
}

}  // namespace plenova::import::structural
