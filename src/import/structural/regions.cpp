#include "import/structural/regions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "geometry/plane_geometry.h"
#include "geometry/view_angles.h"

namespace plenova::import::structural {

namespace {

constexpr double kTol = 10;           // end points, crossings and merges: 1 cm
constexpr int16_t kUpHeading = 2700;  // the walk starts as if it came from below
constexpr int32_t kFaceCornerLimit = 498;
constexpr int32_t kFaceSearchLimit = 10000;

struct Point {
    double x = 0, y = 0;
};

Point Start(const ImpSegment& s) {
    return {s.X[0], s.Y[0]};
}
Point End(const ImpSegment& s) {
    return {s.X[1], s.Y[1]};
}

bool OnSegment(Point p, Point a, Point b, double tol = kTol) {
    return geometry::Check_PointOnSegment(a.x, a.y, b.x, b.y, p.x, p.y, tol) != 0;
}

Point Mid(Point a, Point b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

ImpSegment Segment(Point a, Point b) {
    ImpSegment s;
    s.X[0] = static_cast<float>(a.x);
    s.Y[0] = static_cast<float>(a.y);
    s.X[1] = static_cast<float>(b.x);
    s.Y[1] = static_cast<float>(b.y);
    return s;
}

// Two segments that touch: an end of the first (kept) and an end of the second, each lying on
// the other segment, and the far ends of both.
struct Touch {
    Point near1, far1, near2, far2;
};

// The four ways two segments P-Q and R-S can touch, in the order they are tried.
std::array<Touch, 4> Touches(const ImpSegment& first, const ImpSegment& second) {
    const Point P = Start(first), Q = End(first), R = Start(second), S = End(second);
    return {{{P, Q, R, S}, {P, Q, S, R}, {Q, P, R, S}, {Q, P, S, R}}};
}

bool Holds(const Touch& c, const ImpSegment& first, const ImpSegment& second, double tol) {
    return OnSegment(c.near1, Start(second), End(second), tol) &&
           OnSegment(c.near2, Start(first), End(first), tol);
}

// Joins the two touching segments into the first when the midpoint of their touching ends lies
// within `tol` of the line through their far ends; the first then runs between the far ends.
bool Join(ImpSegment& first, const Touch& c, double tol) {
    const Point m = Mid(c.near1, c.near2);
    if (!(geometry::Get_PointLineDistance(m.x, m.y, c.far1.x, c.far1.y, c.far2.x, c.far2.y) <= tol))
        return false;
    first = Segment(c.far1, c.far2);
    return true;
}

// Merges l into k: tried with k's start on l (against l's start, else its end), then, when
// that merged nothing, with k's end on l.
bool MergeInto(ImpSegment& k, const ImpSegment& l) {
    const std::array<Touch, 4> c = Touches(k, l);
    for (int end = 0; end < 2; ++end) {
        const Touch& withStart = c[2 * end];
        const Touch& withEnd = c[2 * end + 1];
        if (!OnSegment(withStart.near1, Start(l), End(l))) continue;
        if (OnSegment(withStart.near2, Start(k), End(k))) {
            if (Join(k, withStart, kTol)) return true;
        } else if (OnSegment(withEnd.near2, Start(k), End(k))) {
            if (Join(k, withEnd, kTol)) return true;
        }
    }
    return false;
}

// Moves the kept segments among the first n to the front, in their order; returns their number.
std::size_t KeptToFront(std::vector<ImpSegment>& segs, const std::vector<char>& keep) {
    std::vector<ImpSegment> front, back;
    for (std::size_t i = 0; i < keep.size(); ++i) (keep[i] ? front : back).push_back(segs[i]);
    const std::size_t kept = front.size();
    std::copy(front.begin(), front.end(), segs.begin());
    std::copy(back.begin(), back.end(), segs.begin() + static_cast<std::ptrdiff_t>(kept));
    return kept;
}

// Drops covered segments, merges collinear overlapping ones and moves the kept segments to the
// front. Returns their number.
std::size_t CleanSegments(std::vector<ImpSegment>& segs) {
    const std::size_t n = segs.size();
    std::vector<char> keep(n, 1);
    for (std::size_t k = 0; k < n; ++k) {
        for (std::size_t l = 0; l < n; ++l) {
            if (l == k || !keep[l]) continue;
            if (OnSegment(Start(segs[k]), Start(segs[l]), End(segs[l])) &&
                OnSegment(End(segs[k]), Start(segs[l]), End(segs[l]))) {
                keep[k] = 0;
                break;
            }
        }
    }
    // Every merge drops a segment, so this ends after at most n passes.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t k = 0; k < n && !merged; ++k) {
            if (!keep[k]) continue;
            for (std::size_t l = 0; l < n; ++l) {
                if (l == k || !keep[l]) continue;
                if (MergeInto(segs[k], segs[l])) {
                    keep[l] = 0;
                    merged = true;
                    break;
                }
            }
        }
    }
    return KeptToFront(segs, keep);
}

// The pieces between consecutive crossings of every segment with the others.
std::vector<ImpSegment> CutAtCrossings(const std::vector<ImpSegment>& segs, std::size_t n) {
    std::vector<ImpSegment> pieces;
    struct Cross {
        double distance;
        Point p;
    };
    std::vector<Cross> crossings;
    for (std::size_t m = 0; m < n; ++m) {
        const Point A = Start(segs[m]), B = End(segs[m]);
        crossings.clear();
        for (std::size_t o = 0; o < n; ++o) {
            if (o == m) continue;
            double cx = 0, cy = 0;
            if (geometry::Get_CrossPoint(A.x, A.y, B.x, B.y, segs[o].X[0], segs[o].Y[0],
                                         segs[o].X[1], segs[o].Y[1], cx, cy, kTol) > 0)
                crossings.push_back({std::hypot(cx - A.x, cy - A.y), {cx, cy}});
        }
        std::stable_sort(crossings.begin(), crossings.end(),
                         [](const Cross& a, const Cross& b) { return a.distance < b.distance; });
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            const Point a = crossings[i].p, b = crossings[i + 1].p;
            if (std::abs(a.x - b.x) > kTol || std::abs(a.y - b.y) > kTol)
                pieces.push_back(Segment(a, b));
        }
    }
    return pieces;
}

// The graph of one call and the walks over it. Nodes are 1-based; 0 means none.
class RegionGraph {
  public:
    explicit RegionGraph(const std::vector<ImpSegment>& pieces) {
        nodes_.emplace_back();
        for (const ImpSegment& p : pieces) {
            const int32_t a = nodeAt(Start(p));
            const int32_t b = nodeAt(End(p));
            nodes_[a].slots.push_back({b, 0});
            nodes_[b].slots.push_back({a, 0});
        }
    }

    int16_t run(std::vector<ImpRegion>& regions) {
        regions.clear();
        int32_t v = findStart();
        if (v == 0) return kRegionNoStart;
        // The outline: the sharpest right turn at every node.
        int16_t heading = kUpHeading;
        int32_t previous = 0;
        int16_t lastHeading = 0;
        std::vector<int32_t> corners;
        steps_.clear();
        for (;;) {
            const int32_t next = turn(heading, previous, v, true);
            if (next == 0 || (!corners.empty() && v == corners.front() && corners.size() > 2))
                break;
            if (static_cast<int32_t>(steps_.size()) >= kOutlineStepLimit)
                return kRegionOutlineTooLong;
            useEdge(v, next);
            heading = angle(next, v);
            if (std::abs(heading - lastHeading) > 10) corners.push_back(v);
            steps_.push_back(v);
            lastHeading = heading;
            v = next;
        }
        regions.push_back(polygon(corners));
        for (int32_t s : steps_) ++nodes_[s].use;

        // The faces: the sharpest left turn at every node.
        int16_t w = 0;
        for (int32_t search = 0; search < kFaceSearchLimit && w < kFaceSearchLimit; ++search) {
            const int32_t b = findStart();
            if (b == 0) break;
            steps_.assign(1, b);
            corners.assign(1, b);
            previous = 0;
            int32_t B = turn(kUpHeading, previous, b, true);
            if (B == 0) break;
            useEdge(b, B);
            int16_t c = angle(B, b);
            heading = c;
            previous = 0;
            for (;;) {
                const int32_t E = turn(heading, previous, B, false);
                if (E == 0) break;
                useEdge(B, E);
                heading = angle(E, B);
                if (std::abs(heading - c) > 10 &&
                    static_cast<int32_t>(corners.size()) < kFaceCornerLimit + 2)
                    corners.push_back(B);
                steps_.push_back(B);
                if (static_cast<int32_t>(steps_.size()) >= kFaceStepLimit || E == b) break;
                c = heading;
                B = E;
            }
            if (corners.size() > 2) {
                if (corners.size() > kFaceCornerLimit) corners.resize(kFaceCornerLimit);
                regions.push_back(polygon(corners));
                ++w;
            }
            for (int32_t s : steps_) ++nodes_[s].use;
        }
        return w;
    }

  private:
    struct Slot {
        int32_t node = 0;
        int32_t edgeUse = 0;
    };
    struct Node {
        Point p;
        int32_t use = 0;
        std::vector<Slot> slots;  // the degree is their number
        int32_t degree() const { return static_cast<int32_t>(slots.size()); }
    };

    int32_t nodeAt(Point p) {
        for (int32_t i = static_cast<int32_t>(nodes_.size()) - 1; i >= 1; --i)
            if (std::abs(nodes_[i].p.x - p.x) < kTol && std::abs(nodes_[i].p.y - p.y) < kTol)
                return i;
        nodes_.push_back(Node{p, 0, {}});
        return static_cast<int32_t>(nodes_.size()) - 1;
    }

    int16_t angle(int32_t from, int32_t to) const {
        return Region_EdgeAngle(nodes_[from].p.x, nodes_[from].p.y, nodes_[to].p.x, nodes_[to].p.y);
    }

    // The next node from c, coming in with heading h (the direction back to where the walk came
    // from): the sharpest right or left turn among the edges still open.
    int32_t turn(int16_t h, int32_t& previous, int32_t c, bool right) {
        int32_t chosen = 0;
        const Node& node = nodes_[c];
        if (node.degree() > 1) {
            int32_t best = 0;
            for (const Slot& s : node.slots) {
                const Node& other = nodes_[s.node];
                if (other.use >= other.degree() || s.node == previous || s.edgeUse >= 2) continue;
                int32_t off = angle(c, s.node) - h;
                if (off < 0) off += 3600;
                if (chosen == 0 || (right ? off < best : off > best)) {
                    chosen = s.node;
                    best = off;
                }
            }
        } else {
            chosen = previous != 0 ? previous : (steps_.empty() ? 0 : steps_.front());
        }
        previous = c;
        return chosen;
    }

    void useEdge(int32_t a, int32_t b) {
        if (a < 1 || b < 1) return;
        for (Slot& s : nodes_[a].slots)
            if (s.node == b) ++s.edgeUse;
        for (Slot& s : nodes_[b].slots)
            if (s.node == a) ++s.edgeUse;
    }

    // The leftmost (then lowest) node whose edges are not all walked.
    int32_t findStart() const {
        int32_t best = 0;
        for (int32_t i = 1; i < static_cast<int32_t>(nodes_.size()); ++i) {
            const Node& n = nodes_[i];
            if (n.use == n.degree() || n.degree() < 2) continue;
            if (best == 0 || n.p.x < nodes_[best].p.x ||
                (n.p.x == nodes_[best].p.x && n.p.y < nodes_[best].p.y))
                best = i;
        }
        return best;
    }

    ImpRegion polygon(const std::vector<int32_t>& corners) const {
        ImpRegion r;
        for (int32_t c : corners) {
            r.X.push_back(static_cast<float>(nodes_[c].p.x));
            r.Y.push_back(static_cast<float>(nodes_[c].p.y));
        }
        return r;
    }

    std::vector<Node> nodes_;
    std::vector<int32_t> steps_;
};

}  // namespace

int16_t Region_EdgeAngle(double x1, double y1, double x2, double y2) {
    const double pi = 3.141593;
    const double w = geometry::DirectionRadians(x2 - x1, y2 - y1, pi);
    // Points at infinity (spans too large for single precision) give an edge without a
    // direction: it turns like a step of no length rather than casting a NaN.
    if (!std::isfinite(w)) return 0;
    return static_cast<int16_t>(std::nearbyint(1800 * w / pi));
}

int16_t Merge_SegmentPair(ImpSegment& first, const ImpSegment& second, double tolerance) {
    for (const Touch& c : Touches(first, second))
        if (Holds(c, first, second, tolerance)) return Join(first, c, tolerance) ? -1 : 0;
    return 0;
}

void Merge_CollinearSegments(std::vector<ImpSegment>& segments, int32_t& count, double tolerance) {
    const std::size_t n =
        std::min(segments.size(), static_cast<std::size_t>(std::max<int32_t>(count, 0)));
    std::vector<char> keep(n, 1);
    for (std::size_t i = 0; i < n; ++i) {
        if (!keep[i]) continue;
        // After a merge the scan starts again from the first segment: the longer segment may
        // now reach one it did not touch before.
        for (std::size_t j = 0; j < n;) {
            if (j != i && keep[j] && Merge_SegmentPair(segments[i], segments[j], tolerance)) {
                keep[j] = 0;
                j = 0;
            } else {
                ++j;
            }
        }
    }
    count = static_cast<int32_t>(KeptToFront(segments, keep));
}

int16_t Find_ClosedRegions(std::vector<ImpSegment>& segments, std::vector<ImpRegion>& regions) {
    regions.clear();
    const std::size_t n = CleanSegments(segments);
    const std::vector<ImpSegment> pieces = CutAtCrossings(segments, n);
    if (pieces.size() < 3) return 0;
    RegionGraph graph(pieces);
    return graph.run(regions);
}

}  // namespace plenova::import::structural
