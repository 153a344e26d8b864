/*
 * Turns point records and sizes into coordinates, label colours and number texts. The fence, gate
 * and stair layouts share one scheme: measure the base line, stop with their flag still false when
 * it has no usable length, then step along its direction to collect points. Stair and handle-point
 * code reads figure points through one bounds-checked accessor, and the cylinder box also builds
 * on the ring quadrants and the segment offset. No state is kept between calls, so order matters
 * only inside a function. Half-even rounding is shared by the leaf and step counts, the brightened
 * colours and the dimension texts.
 */
#include "plan/painter_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "document/object_names.h"
#include "geometry/plane_geometry.h"

namespace plenova::plan {

namespace {

double Dist(PlanPoint a, PlanPoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}
PlanPoint Mid(PlanPoint a, PlanPoint b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}
PlanPoint Add(PlanPoint a, PlanPoint d, double f) {
    return {a.x + d.x * f, a.y + d.y * f};
}

// Indexes are 1-based and must lie within PointNum as well as inside both arrays, since a record's
// count may exceed what its arrays hold. On false p keeps its old value.
bool PointOf(const document::ZukeiData& z, int i, PlanPoint& p) {
    if (i < 1 || i > z.PointNum || !z.X.contains(i) || !z.Y.contains(i)) return false;
    p = {z.X(i), z.Y(i)};
    return true;
}

// Groups the digits of a non-negative integer text in threes.
std::string GroupThousands(const std::string& digits) {
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes before a digit when the number of digits still to come is a multiple of
        // three: in "1234" that is at i = 1, giving "1,234". The i > 0 test prevents a leading
        // comma in "123".
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[static_cast<std::size_t>(i)];
    }
    return out;
}

}  // namespace

double RoundHalfEven(double v) {
    // NaN and infinity become 0, so counts derived from a bad division stay finite; large finite
    // values pass through, and callers must limit them before casting to int.
    if (!std::isfinite(v)) return 0;
    return std::nearbyint(v);  // the default rounding mode rounds halves to even
}

void ArrowPxy(double L, double W, double x1, double y1, double x2, double y2, double& ax1,
              double& ay1, double& ax2, double& ay2, double& ax3, double& ay3, double& ax4,
              double& ay4) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double len = std::hypot(dx, dy);
    // Written as a negation so that a NaN length also returns here, before the division.
    if (!(len > 0)) return;
    const double ux = dx / len, uy = dy / len;
    // The normal points left of P1 → P2, opposite to the one in OffsetSegmentRight. With L = 10, W
    // = 3 and a line from (0, 0) to (100, 0), the corners are (10, 3), (10, -3), (90, 3) and (90,
    // -3).
    const double nx = -uy, ny = ux;
    ax1 = x1 + L * ux + W * nx;
    ay1 = y1 + L * uy + W * ny;
    ax2 = x1 + L * ux - W * nx;
    ay2 = y1 + L * uy - W * ny;
    ax3 = x2 - L * ux + W * nx;
    ay3 = y2 - L * uy + W * ny;
    ax4 = x2 - L * ux - W * nx;
    ay4 = y2 - L * uy - W * ny;
}

// Works in three passes on copies in double precision and writes back only when something was
// dropped.
int16_t Pen_PointMabiki(platform::BoundedArray<float>& X, platform::BoundedArray<float>& Y,
                        int32_t& n, double t) {
    if (n <= 3 || !X.contains(1) || !Y.contains(1) || !X.contains(n) || !Y.contains(n)) return 0;
    std::vector<PlanPoint> pts;
    pts.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) pts.push_back({X(i), Y(i)});

    // 1. Near-duplicates of the point before them (the original one).
    std::vector<PlanPoint> kept{pts[0]};
    std::size_t remaining = pts.size();
    for (std::size_t j = 1; j < pts.size(); ++j) {
        // The distance is taken to the original predecessor even if that one was dropped, so a
        // chain of close points collapses as a whole. Five points 1 apart with t = 2 lose the
        // second and third, then the floor of three keeps the rest. The last point is not compared
        // with the first here.
        if (Dist(pts[j], pts[j - 1]) > t || remaining <= 3) {
            kept.push_back(pts[j]);
        } else {
            --remaining;
        }
    }
    // 2. Points on the line through their two neighbours (all marked before any is dropped).
    const std::size_t m = kept.size();
    std::vector<bool> marked(m, false);
    for (std::size_t j = 0; j < m && m > 3; ++j) {
        // Adding m before the modulo keeps the unsigned index from wrapping below zero; the first
        // and last points are neighbours because the ring is closed.
        const PlanPoint& prev = kept[(j + m - 1) % m];
        const PlanPoint& next = kept[(j + 1) % m];
        marked[j] = geometry::Get_PointLineDistance(kept[j].x, kept[j].y, prev.x, prev.y, next.x,
                                                    next.y) <= t;
    }
    // 3. Pack the unmarked points, never below three.
    std::vector<PlanPoint> out;
    std::size_t left = m;
    for (std::size_t j = 0; j < m; ++j) {
        // Several neighbours in a row may be marked, so the count is checked again at each drop;
        // once three are left, later marked points stay.
        if (marked[j] && left > 3) {
            --left;
            continue;
        }
        out.push_back(kept[j]);
    }
    // An equal count means no pass dropped a point, so the arrays are left untouched.
    if (static_cast<int32_t>(out.size()) == n) return 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        X(static_cast<int32_t>(i) + 1) = static_cast<float>(out[i].x);
        Y(static_cast<int32_t>(i) + 1) = static_cast<float>(out[i].y);
    }
    // Array entries beyond the new count keep their old values; callers must go by n.
    n = static_cast<int32_t>(out.size());
    return -1;
}

// A negative t moves the segment to the left, which GetEnBoxPoint uses for the opposite side of
// its square.
bool OffsetSegmentRight(double t, PlanPoint p1, PlanPoint p2, PlanPoint& o1, PlanPoint& o2) {
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    const double len = std::hypot(dx, dy);
    if (!(len > 0)) return false;
    const double nx = dy / len, ny = -dx / len;
    o1 = {p1.x + t * nx, p1.y + t * ny};
    o2 = {p2.x + t * nx, p2.y + t * ny};
    return true;
}

// ---- Enclosures ----

std::vector<double> Karikakoi_BracePositions(double L) {
    std::vector<double> s;
    if (!(L > 0) || !std::isfinite(L)) return s;
    // k is the number of whole pitches and c the rest. L = 5000 gives k = 2 and c = 1400, so first
    // = 1600 and the braces stand at 1600 and 3400, leaving 1600 at each end. L = 1000 gives one
    // brace at 500, and L = 3600 gives 900 and 2700.
    const double k = std::floor(L / kBracePitch);
    const double c = L - kBracePitch * k;
    double first = 0;
    double count = 0;
    if (k == 0) {
        first = c / 2;
        count = 1;
    } else if (c > 0) {
        first = (c + kBracePitch) / 2;
        count = k;
    } else {
        first = kBracePitch / 2;  // an exact multiple: k braces with end gaps of 900
        count = k;
    }
    // The cap bounds memory for extreme lengths. The first position is not recomputed, so a capped
    // row ends before the far end of the fence.
    count = std::min<double>(count, kMaxLayoutRepeats);
    for (int j = 0; j < static_cast<int>(count); ++j) s.push_back(first + kBracePitch * j);
    return s;
}

EnclosureLayout Karikakoi_Layout(const document::KarikakoiData& k) {
    EnclosureLayout out;
    out.p0 = {k.X[0], k.Y[0]};
    out.p1 = {k.X[1], k.Y[1]};
    const double L = Dist(out.p0, out.p1);
    if (!(L > 0) || !std::isfinite(L)) return out;
    out.hasLength = true;
    const PlanPoint u{(out.p1.x - out.p0.x) / L, (out.p1.y - out.p0.y) / L};
    const PlanPoint n{-u.y, u.x};
    out.extent.add(out.p0.x, out.p0.y);
    out.extent.add(out.p1.x, out.p1.y);
    // Braces start from a line parallel to the fence on its left; swapping the two end points of
    // the record therefore puts them on the other side.
    PlanPoint q0 = Add(out.p0, n, kBraceOffset), q1 = Add(out.p1, n, kBraceOffset);
    out.extent.add(q0.x, q0.y);
    out.extent.add(q1.x, q1.y);
    for (double s : Karikakoi_BracePositions(L)) {
        PlanPoint b = Add(q0, u, s);
        PlanPoint e = Add(b, n, kBraceLength);
        out.braceStart.push_back(b);
        out.braceEnd.push_back(e);
        out.extent.add(b.x, b.y);
        out.extent.add(e.x, e.y);
    }
    if (!out.braceEnd.empty()) out.labelPoint = Mid(out.braceEnd.front(), out.braceEnd.back());
    return out;
}

// ---- Gates ----

GateLayout Gate_Layout(const document::GateData& g) {
    GateLayout out;
    out.p0 = {g.X[0], g.Y[0]};
    out.p1 = {g.X[1], g.Y[1]};
    const double L = Dist(out.p0, out.p1);
    if (!(L > 0) || !std::isfinite(L)) return out;
    out.hasLength = true;
    const PlanPoint u{(out.p1.x - out.p0.x) / L, (out.p1.y - out.p0.y) / L};
    const PlanPoint n{-u.y, u.x};
    const double W = g.LeafWidth;
    out.post0End = Add(out.p0, u, kGatePost);
    // The second post runs back from P1 towards P0, hence the negative length.
    out.post1End = Add(out.p1, u, -kGatePost);
    out.extent.add(out.p0.x, out.p0.y);
    out.extent.add(out.p1.x, out.p1.y);
    out.extent.add(out.post0End.x, out.post0End.y);
    out.extent.add(out.post1End.x, out.post1End.y);
    const double rise = W > 0 ? W * std::sin(kGateLeafAngle) : 0;
    // Provisional label point for a gate without leaves: the middle of the opening, raised by the
    // apex height, or not raised when there is no leaf width.
    out.labelPoint = Add(Mid(out.p0, out.p1), n, rise);
    if (!(W > 0)) return out;  // no leaf width: posts and opening only
    const double leaves = RoundHalfEven((L - 2 * kGatePost) / W);
    // An opening shorter than the two posts gives a negative count. The clamp comes before the
    // cast so that a tiny leaf width cannot overflow the int, and its upper bound allows
    // kMaxLayoutRepeats pairs per side.
    out.leaves = static_cast<int>(std::clamp(leaves, -1.0, 2.0 * kMaxLayoutRepeats));
    // Each side gets half the leaves as V pairs, halves to even. L = 4400 and W = 500 give 8
    // leaves and 4 pairs per side; 5 leaves give 2 pairs and 7 give 4. A count of -1 rounds to no
    // pairs.
    const int m = static_cast<int>(RoundHalfEven(out.leaves / 2.0));
    // Both leaves of a pair lean at the leaf angle, so a pair covers twice the projected leaf
    // width: about 174 for W = 500.
    const double step = 2 * W * std::cos(kGateLeafAngle);
    out.side0.reserve(static_cast<std::size_t>(std::max(0, m)));
    out.side1.reserve(static_cast<std::size_t>(std::max(0, m)));
    for (int w = 0; w < m; ++w) {
        GateV v0;
        v0.s = Add(out.post0End, u, w * step);
        v0.e = Add(v0.s, u, step);
        v0.a = Add(Mid(v0.s, v0.e), n, rise);
        out.side0.push_back(v0);
        GateV v1;
        // The P1 side mirrors the P0 side along the opening, but its apexes rise to the same side
        // of the line.
        v1.s = Add(out.post1End, u, -w * step);
        v1.e = Add(v1.s, u, -step);
        v1.a = Add(Mid(v1.s, v1.e), n, rise);
        out.side1.push_back(v1);
        for (const GateV& v : {v0, v1}) {
            out.extent.add(v.s.x, v.s.y);
            out.extent.add(v.a.x, v.a.y);
            out.extent.add(v.e.x, v.e.y);
        }
    }
    if (!out.side0.empty()) out.labelPoint = Mid(out.side0.front().a, out.side1.front().a);
    return out;
}

// ---- Stairs ----

StairLayout Stairs_Layout(const document::ZukeiData& z) {
    StairLayout out;
    PlanPoint p[5];
    for (int i = 1; i <= 4; ++i) {
        if (!PointOf(z, i, p[i])) return out;
    }
    const double steps = z.Size3D.contains(1) ? RoundHalfEven(z.Size3D(1)) : 0;
    const double w = z.Size3D.contains(2) ? z.Size3D(2) : 0;
    const double l12 = Dist(p[1], p[2]);
    PlanPoint u{0, 0};
    if (steps > 0 && l12 > 0) {
        // u is the P1 → P2 direction scaled to the stringer width, not a unit vector, so factors
        // of 1 and -1 move a point inwards by exactly w.
        u = {w * (p[2].x - p[1].x) / l12, w * (p[2].y - p[1].y) / l12};
        out.hasStringers = true;
        out.stringer1a = Add(p[2], u, -1);
        out.stringer1b = Add(p[3], u, -1);
        out.stringer2a = Add(p[1], u, 1);
        out.stringer2b = Add(p[4], u, 1);
    }
    const double l23 = Dist(p[2], p[3]);
    if (l23 > 0 && std::isfinite(l23)) {
        if (steps > 0) {
            const int n = static_cast<int>(std::min<double>(steps, kMaxLayoutRepeats));
            // Dividing by n - 1 puts the first tread on P1–P2 and the last on P3–P4: 5 steps over
            // 1200 are 300 apart. A single step has no gap to divide by. The capped n is used, so
            // the treads still span the full run.
            const double pitch = n > 1 ? l23 / (n - 1) : 0;
            const PlanPoint d{(p[3].x - p[2].x) / l23, (p[3].y - p[2].y) / l23};
            // Treads run between the stringers. Without stringers u is zero and they start at P1
            // and P2 themselves. Both ends advance along P2 → P3, which keeps the treads parallel.
            const PlanPoint a = Add(p[1], u, 1), b = Add(p[2], u, -1);
            for (int i = 0; i < n; ++i) {
                out.treads.emplace_back(Add(a, d, pitch * i), Add(b, d, pitch * i));
            }
        }
        out.hasWalkingLine = true;
        out.walkFrom = Mid(p[1], p[2]);
        out.walkTo = Mid(p[3], p[4]);
    }
    return out;
}

// ---- Handle points ----

bool GetBoxLineCenterPoint(const document::ZukeiData& z, PlanPoint (&b)[4]) {
    PlanPoint p[4];
    for (int i = 0; i < 4; ++i) {
        if (!PointOf(z, i + 1, p[i])) return false;
    }
    for (int i = 0; i < 4; ++i) b[i] = Mid(p[i], p[(i + 1) % 4]);
    return true;
}

RingQuadrants Get_RingQuadrants(int32_t n) {
    RingQuadrants q;
    q.a = 1;
    q.d = n / 2 + 1;
    q.g = n / 4 + 1;
    // Dividing before multiplying keeps the index a whole number of quarter steps within the ring:
    // n = 12 gives 1, 7, 4 and 10, while n = 10 gives 1, 6, 3 and 7.
    q.h = 3 * (n / 4) + 1;
    return q;
}

bool GetEnBoxPoint(const document::ZukeiData& z, PlanPoint (&b)[4]) {
    if (z.PointNum < 4) return false;
    const RingQuadrants q = Get_RingQuadrants(z.PointNum);
    PlanPoint pa, pd, pg, ph;
    if (!PointOf(z, q.a, pa) || !PointOf(z, q.d, pd) || !PointOf(z, q.g, pg) ||
        !PointOf(z, q.h, ph))
        return false;
    double cx = 0, cy = 0;
    // The chords a–d and g–h meet in the ring's centre, and the radius is measured from there to
    // point a. The square is then the chord g–h shifted by the radius to either side, so it turns
    // with the ring.
    if (geometry::Get_CrossPoint(pa.x, pa.y, pd.x, pd.y, pg.x, pg.y, ph.x, ph.y, cx, cy, 0) == 0)
        return false;
    const double r = Dist(pa, {cx, cy});
    PlanPoint o1, o2, i1, i2;
    if (!OffsetSegmentRight(r, pg, ph, o1, o2) || !OffsetSegmentRight(-r, pg, ph, i1, i2))
        return false;
    // This order walks around the square. For a counterclockwise ring of radius 100 about the
    // origin, starting at (100, 0), it gives (100, 100), (-100, 100), (-100, -100) and (100,
    // -100).
    b[0] = i1;
    b[1] = o1;
    b[2] = o2;
    b[3] = i2;
    return true;
}

namespace {
bool SplitPoints(bool ok, const PlanPoint (&b)[4], double (&Bx)[4], double (&By)[4]) {
    if (!ok) return false;
    for (int i = 0; i < 4; ++i) {
        Bx[i] = b[i].x;
        By[i] = b[i].y;
    }
    return true;
}
}  // namespace

bool GetBoxLineCenterPoint(const document::ZukeiData& z, double (&Bx)[4], double (&By)[4]) {
    PlanPoint b[4];
    // b goes in by reference, so SplitPoints sees the filled points whichever argument is
    // evaluated first. On failure Bx and By are not written.
    return SplitPoints(GetBoxLineCenterPoint(z, b), b, Bx, By);
}

bool GetEnBoxPoint(const document::ZukeiData& z, double (&Bx)[4], double (&By)[4]) {
    PlanPoint b[4];
    return SplitPoints(GetEnBoxPoint(z, b), b, Bx, By);
}

// ---- Labels and numbers ----

int32_t LabelColorA(int32_t planBackColor) {
    return planBackColor != 0 ? 0 : 0x00FFFF;
}

int32_t LabelColorB(int32_t planBackColor, int16_t paintStyle, int32_t paintCr) {
    // Colours hold red in the low byte and blue in the high one, so yellow is 0x00FFFF.
    constexpr int32_t yellow = 0x00FFFF, blue = 0xFF0000, green = 0x00FF00;
    // Paint style 1 shows the background through the figure, so its fill colour does not count
    // there.
    const int32_t f = paintStyle == 1 ? planBackColor : paintCr;
    const int32_t g = planBackColor;
    if (f != 0 && g != 0) return 0;
    // Reached only when the fill or the background is black. A yellow fill on a black background
    // gets a blue label; a red one gets yellow.
    if (f == yellow || g == yellow) {
        if (f != blue && g != blue) return blue;
        if (f != green && g != green) return green;
        return 0;
    }
    return yellow;
}

int32_t BrightenColor15(int32_t c) {
    auto ch = [&](int shift) {
        int v = (c >> shift) & 0xFF;
        // Channels are scaled separately and capped, so none spills into the next: 100 becomes 150
        // and 200 becomes 255.
        return std::min(255, static_cast<int>(RoundHalfEven(v * 1.5)));
    };
    return ch(0) | (ch(8) << 8) | (ch(16) << 16);
}

std::string Format_DimensionValue(double v) {
    if (!std::isfinite(v)) return "";
    const bool negative = v < 0;
    const double a = std::fabs(v);
    const double cents = RoundHalfEven(a * 100);
    std::string sign = negative ? "-" : "";
    // The unrounded value chooses the form, so 5.001 is written "5.00" and not "5".
    if (a != std::floor(a)) {
        // Whole part and fraction both come from the rounded hundredths, so a carry reaches the
        // whole part: 1.999 gives 200 hundredths and "2.00".
        const double whole = std::floor(cents / 100);
        const int frac = static_cast<int>(cents - whole * 100);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f", whole);
        char fr[8];
        std::snprintf(fr, sizeof fr, "%02d", frac);
        return sign + GroupThousands(buf) + "." + fr;
    }
    if (a == 0) return "";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", a);
    return sign + GroupThousands(buf);
}

std::string Format_SectionLength(double v) {
    if (!std::isfinite(v)) return "0";
    const double cut = std::trunc((v + 0.005) * 100) / 100;
    char buf[64];
    // Tested after the cut, so 2.996, which becomes 3.001 and then 3, is written "3" without
    // decimals.
    if (cut == std::floor(cut)) {
        std::snprintf(buf, sizeof buf, "%.0f", cut);
    } else {
        std::snprintf(buf, sizeof buf, "%.2f", cut);
    }
    return buf;
}

std::string Format_OneDecimal(double v) {
    if (!std::isfinite(v)) v = 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s = buf;
    // Only a zero directly before the point is removed, so "0.5" becomes ".5" and "10.5" stays;
    // zero itself is written ".0".
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    return s;
}

const char* Zukei_KindWord(int syu) {
    // The default labels also name the second text kind.
    return syu == 9 ? "文字" : document::FigureKindWord(syu);
}

std::optional<std::array<PlanPoint, 4>> ScaffoldOutline(const document::AshibaData& a) {
    const int32_t n = a.PointNum;
    if (n < 0) return std::nullopt;
    // The first point a line holds: point 0, or point 1 for a line that starts there.
    auto first = [n](const platform::BoundedArray<float>& line) -> std::optional<int32_t> {
        // With n = 0 only index 0 is tried, so a start beyond the last point is not accepted.
        for (int32_t i = 0; i <= std::min(n, 1); ++i)
            if (line.contains(i)) return i;
        return std::nullopt;
    };
    const auto x0 = first(a.X), y0 = first(a.Y), ox0 = first(a.OutX), oy0 = first(a.OutY);
    if (!x0 || !y0 || !ox0 || !oy0 || !a.X.contains(n) || !a.Y.contains(n) ||
        !a.OutX.contains(n) || !a.OutY.contains(n))
        return std::nullopt;
    // The outer line is taken backwards so that the four corners go around the run instead of
    // crossing it.
    return std::array<PlanPoint, 4>{PlanPoint{a.X(*x0), a.Y(*y0)}, PlanPoint{a.X(n), a.Y(n)},
                                    PlanPoint{a.OutX(n), a.OutY(n)},
                                    PlanPoint{a.OutX(*ox0), a.OutY(*oy0)}};
}

}  // namespace plenova::plan
