#pragma once
// The closed-region finder of the slab pass: from plan line segments (the edges of a slab area
// and the small beams inside it) to the outer outline of the drawing and every closed face it
// divides the plane into. Coordinates are millimetres: the fixed tolerance of 10 is 1 cm.

#include <cstdint>
#include <vector>

namespace plenova::import::structural {

struct ImpSegment {
    float X[2] = {0, 0};  // start (X[0], Y[0]), end (X[1], Y[1])
    float Y[2] = {0, 0};
};

struct ImpRegion {
    std::vector<float> X, Y;  // the corners in the order traced; PointNum = X.size()
    int32_t PointNum() const { return static_cast<int32_t>(X.size()); }
};

// Results of Find_ClosedRegions besides the face count.
inline constexpr int16_t kRegionNoStart = -1;         // the outline has no start node
inline constexpr int16_t kRegionOutlineTooLong = -2;  // the outline walk did not close

// The outline walk gives up after this many steps; a face walk after kFaceStepLimit.
inline constexpr int32_t kOutlineStepLimit = 2000;
inline constexpr int32_t kFaceStepLimit = 200;

// Finds the outline (regions[0]) and the faces (regions[1..w]) of the segments and returns w:
// 0 when fewer than 3 pieces remain after the segments are cleaned and cut at their crossings,
// kRegionNoStart or kRegionOutlineTooLong (regions then hold nothing). The segments are
// rearranged: the kept and merged ones first, in their order.
int16_t Find_ClosedRegions(std::vector<ImpSegment>& segments, std::vector<ImpRegion>& regions);

// Merges the second segment into the first when they overlap on one line: the first of the
// four ways they can touch (the start of the first on the second and the start of the second on
// the first; start and end; end and start; end and end) that holds decides, and they merge when
// the midpoint of the two touching ends lies within `tolerance` of the line through the two far
// ends; the first segment then runs between the far ends. -1 when merged, else 0.
int16_t Merge_SegmentPair(ImpSegment& first, const ImpSegment& second, double tolerance);

// Merges the first `count` segments among themselves with Merge_SegmentPair (each kept segment
// against every other kept one, again from the first after each merge), moves the kept ones to
// the front in their order and sets `count` to their number. Find_ClosedRegions cleans its
// segments its own way and does not call it.
void Merge_CollinearSegments(std::vector<ImpSegment>& segments, int32_t& count, double tolerance);

// Direction of the vector from (x1, y1) to (x2, y2) in tenths of a degree counter-clockwise from
// +X, 0..3600; 0 for a zero vector.
int16_t Region_EdgeAngle(double x1, double y1, double x2, double y2);

}  // namespace plenova::import::structural
