/*
 * Builds and resizes the geometry a ZukeiData figure holds: its points in X and Y, its section or
 * arrow outline in OutX and OutY, and its sizes in Size3D. Set_ZukeiSize chooses by Syu and a flag
 * whether the points become a box, a ring or a longer or shorter line, while Set_ZukeiTexture
 * rebuilds a billboard's footprint and levels. The arrays are 1-based and their counts (PointNum,
 * OutNum, SizeNum) are separate fields that must change together with them. Old points and sizes
 * are the source of the new ones, so they are measured before they are overwritten. A size stored
 * in Size3D wins over a measured length that differs from it by no more than rounding.
 */
#include "document/figure_shape.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <span>
#include <vector>

#include "document/levels.h"
#include "geometry/plane_geometry.h"
#include "geometry/polygon.h"
#include "geometry/vector.h"
#include "platform/text_helpers.h"

namespace plenova::document {

namespace {

constexpr double kPi = 3.1415926;
constexpr double kTwoPi = 6.2831852;

using Pt = geometry::Vec2d;

Pt Mid(Pt a, Pt b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}
// Lengths are taken in single precision, as the stored coordinates are.
float Length(Pt a) {
    return static_cast<float>(std::sqrt(a.x * a.x + a.y * a.y));
}

// PointOf and SetPoint index without a check of their own, so a caller establishes with this,
// HasPoints or RingOf that the point exists in both arrays.
bool HasPoint(const ZukeiData& f, int i) {
    return f.X.contains(i) && f.Y.contains(i);
}
Pt PointOf(const ZukeiData& f, int i) {
    return {f.X(i), f.Y(i)};
}
void SetPoint(ZukeiData& f, int i, Pt p) {
    f.X(i) = static_cast<float>(p.x);
    f.Y(i) = static_cast<float>(p.y);
}
// PointNum and the arrays are separate data, so both are tested: a count of 4 says nothing about
// whether X and Y really reach entry 4.
bool HasPoints(const ZukeiData& f, int count) {
    if (f.PointNum < count) return false;
    for (int i = 1; i <= count; ++i)
        if (!HasPoint(f, i)) return false;
    return true;
}

// Rounds a coordinate made from sizes to 0.01 mm.
float Round001(double v) {
    // Halves go up, also below zero: -0.125 gives -12.5 + 0.5 = -12 and so -0.12.
    return static_cast<float>(std::floor(100.0 * v + 0.5) / 100.0);
}

// Indexes of a cylinder ring: point 1 and m opposite on the first axis, q1 and q3 on the second.
struct Ring {
    int m = 0;
    int q1 = 0;
    int q3 = 0;
};
// For 72 points this gives m = 37, q1 = 19 and q3 = 55. With 2 or 3 points n / 4 is 0, so q1 and
// q3 are both 1 and the second axis has no length; ToBox handles that case separately.
bool RingOf(const ZukeiData& f, Ring& r) {
    const int32_t n = f.PointNum;
    if (n < 2) return false;
    r.m = n / 2 + 1;
    r.q1 = n / 4 + 1;
    r.q3 = 3 * (n / 4) + 1;
    return HasPoint(f, 1) && HasPoint(f, r.m) && HasPoint(f, r.q1) && HasPoint(f, r.q3);
}

// Replaces the outline and its count together. The points arrive 0-based and are stored 1-based.
void SetOutline(ZukeiData& f, const std::vector<Pt>& pts) {
    const int n = static_cast<int>(pts.size());
    f.OutX.redim(1, n);
    f.OutY.redim(1, n);
    for (int i = 1; i <= n; ++i) {
        f.OutX(i) = static_cast<float>(pts[i - 1].x);
        f.OutY(i) = static_cast<float>(pts[i - 1].y);
    }
    f.OutNum = static_cast<int16_t>(n);
}

void EraseOutline(ZukeiData& f) {
    f.OutNum = 0;
    f.OutX.erase();
    f.OutY.erase();
}

struct Segment {
    Pt a;
    Pt b;
};

Segment Offset(Segment s, double t) {
    // Starts as a copy because Get_OffsetLine leaves its outputs alone for a segment without
    // length; such a segment comes back unmoved.
    Segment o = s;
    Get_OffsetLine(t, s.a.x, s.a.y, s.b.x, s.b.y, o.a.x, o.a.y, o.b.x, o.b.y);
    return o;
}

// The edge a->b moved by t towards the inside of the box: first by `first` * t, and to the
// other side when the midpoint of that line does not lie inside the box.
Segment InnerLine(const std::array<Pt, 4>& box, Segment edge, double t, double first) {
    // `first` decides just which side is tried first. For the box (0,0), (100,0), (100,50), (0,50)
    // and t = 10 the edge from (0,0) to (0,50) moves to x = 10 and stays; drawn from (0,50) to
    // (0,0) it lands at x = -10, fails the test and is moved to x = 10. The second position is
    // taken without a test.
    Segment o = Offset(edge, first * t);
    Pt m = Mid(o.a, o.b);
    std::array<double, 4> xs{}, ys{};
    for (int i = 0; i < 4; ++i) {
        xs[i] = box[i].x;
        ys[i] = box[i].y;
    }
    if (geometry::Check_PointInPolygon(std::span<const double>(xs), std::span<const double>(ys), 4,
                                       m.x, m.y, 0) == 0)
        o = Offset(edge, -first * t);
    return o;
}

// Crossing of the infinite lines through two segments.
Pt Cross(Segment p, Segment q) {
    double cx = 0, cy = 0;
    geometry::Get_CrossPoint(p.a.x, p.a.y, p.b.x, p.b.y, q.a.x, q.a.y, q.b.x, q.b.y, cx, cy, -99);
    return {cx, cy};
}

using platform::AsciiUpper;

// Removes a box section: sizes from the box's sides, outline erased.
void RemoveSection(ZukeiData& f) {
    f.SizeNum = 4;
    f.Size3D.redimPreserve(4, 1);
    // Both sides are measured before Size3D is written, since Get_ZukeiSideLength itself reads
    // entries 1 and 2. It returns 0 for a Syu other than 5 and 6, and then these sizes become 0.
    float dx = Get_ZukeiSideLength("Dx", f);
    float dy = Get_ZukeiSideLength("Dy", f);
    if (f.Size3D.contains(1)) f.Size3D(1) = dx;
    if (f.Size3D.contains(2)) f.Size3D(2) = dy;
    if (f.Size3D.contains(3)) f.Size3D(3) = dx;
    if (f.Size3D.contains(4)) f.Size3D(4) = dy;
    EraseOutline(f);
}

// Needs HasPoints(f, 4) beforehand.
std::array<Pt, 4> BoxCorners(const ZukeiData& f) {
    return {PointOf(f, 1), PointOf(f, 2), PointOf(f, 3), PointOf(f, 4)};
}

// Writes a ring of n points around c with radii rx, ry, turned counter-clockwise by theta
// tenths of a degree, each coordinate rounded to 0.01.
void MakeRing(ZukeiData& f, int32_t n, Pt c, double rx, double ry, int theta) {
    // The old points are gone from here on, so callers must have taken centre, radii and angle
    // from them already. n must be above 0; the callers pass 72 or a PointNum that RingOf
    // accepted.
    f.X.redim(1, n);
    f.Y.redim(1, n);
    // Rotate_PointAbout turns clockwise for a positive angle (y upwards), hence the minus sign for
    // a counter-clockwise theta. 900 tenths make a quarter turn.
    const double turn = -kPi * theta / 1800.0;
    const float step = static_cast<float>(kTwoPi / n);
    float a = 0;
    for (int32_t i = 1; i <= n; ++i) {
        double px = c.x + rx * std::cos(double(a));
        double py = c.y + ry * std::sin(double(a));
        double qx = 0, qy = 0;
        Rotate_PointAbout(turn, c.x, c.y, px, py, qx, qy);
        f.X(i) = Round001(qx);
        f.Y(i) = Round001(qy);
        a += step;
    }
    f.PointNum = n;
}

// Four corners from the first corner p1, sides of lengths sx along u and sy along v (either
// direction of length 0 leaves only the first corner set).
void SetRectangle(ZukeiData& f, Pt p1, Pt u, Pt v, float sx, float sy) {
    f.PointNum = 4;
    // Keeps the first four entries and drops the rest of a longer list, such as the 72 points of a
    // former ring.
    f.X.redimPreserve(4, 1);
    f.Y.redimPreserve(4, 1);
    SetPoint(f, 1, p1);
    float lu = Length(u), lv = Length(v);
    if (lu > 0 && lv > 0) {
        // Only the directions of u and v are used, and they need not be at right angles, so a
        // slanted figure stays slanted. With p1 (0,0), u (200,0) and sx = 50, point 2 becomes
        // (50,0).
        Pt uh = (1.0 / lu) * u, vh = (1.0 / lv) * v;
        Pt p2 = p1 + double(sx) * uh;
        SetPoint(f, 2, p2);
        SetPoint(f, 3, p2 + double(sy) * vh);
        SetPoint(f, 4, p1 + double(sy) * vh);
    }
}

// Turns a ring or a figure of at least three points into a box (Syu 5), or resizes a box. A size
// of 0 or less means keep the present one. The first corner and both side directions come from the
// old points and the new lengths are laid off from that corner, so a resize moves the other
// corners and not the first. Returns false, with the figure unchanged, when the needed points are
// missing.
bool ToBox(ZukeiData& f, float sizeX, float sizeY, uint8_t flag, float& tf, float& tw) {
    float sx = 0, sy = 0;
    Pt u, v, p1;
    if (f.Syu == 6) {
        Ring r;
        if (!RingOf(f, r)) return false;
        Pt a = PointOf(f, 1), m = PointOf(f, r.m), q1 = PointOf(f, r.q1), q3 = PointOf(f, r.q3);
        float d1 = Length(a - m), d2 = Length(q3 - q1);
        sx = sizeX > 0 ? sizeX : Get_ZukeiSideLength("Dx", f);
        sy = sizeY > 0 ? sizeY : Get_ZukeiSideLength("Dy", f);
        // Side directions along the ring's own axes; the first corner is the corner of the
        // ring's bounding box before the first axis and across the second (the top left
        // corner of an unturned ring), so the box keeps the ring's place and direction.
        u = a - m;
        v = q3 - q1;
        if (d1 > 0 && d2 > 0) {
            const Pt c{(a.x + m.x) / 2, (q1.y + q3.y) / 2};  // as Get_CylinderCenter
            p1 = c - (0.5 * d1 / Length(u)) * u - (0.5 * d2 / Length(v)) * v;
        } else {
            // An axis without length gives no direction. SetRectangle then writes this first
            // corner and leaves points 2 to 4 as they were.
            p1 = {m.x, q1.y};
        }
    } else {
        if (!HasPoints(f, 3)) return false;
        Pt a = PointOf(f, 1), b = PointOf(f, 2), c = PointOf(f, 3);
        const bool box = f.Syu == 5;
        // Get_ZukeiSideLength answers 0 for kinds other than 5 and 6, so the sides of such a
        // figure are measured directly.
        sx = sizeX > 0 ? sizeX : box ? Get_ZukeiSideLength("Dx", f) : Length(b - a);
        sy = sizeY > 0 ? sizeY : box ? Get_ZukeiSideLength("Dy", f) : Length(c - b);
        u = b - a;
        v = c - b;
        p1 = a;
    }

    f.Keijo3D = ZukeiData::ShapeBar;
    // Must come before the section is made: Make_BoxOutline12 builds its outline from these four
    // new corners.
    SetRectangle(f, p1, u, v, sx, sy);

    if (flag == 3 && f.Koubai == 0) {
        f.Keijo3D = ZukeiData::ShapeHBeam;
        f.SizeNum = 6;
        f.Size3D.redimPreserve(6, 1);
        // A thickness not given is taken from the figure's own entry 5 or 6, else 33. tf and tw
        // are references, so the caller gets back the values that were used.
        if (tf <= 0) tf = f.Size3D.contains(5) && f.Size3D(5) > 0 ? f.Size3D(5) : 33.0f;
        if (tw <= 0) tw = f.Size3D.contains(6) && f.Size3D(6) > 0 ? f.Size3D(6) : 33.0f;
        f.Size3D(5) = tf;
        f.Size3D(6) = tw;
        Make_BoxOutline12(f, "SET", tf, tw, "Y");
    } else {
        f.SizeNum = 4;
        f.Size3D = {};
        f.Size3D.redim(1, 4);
        // A plain box has no section outline.
        EraseOutline(f);
    }
    // The larger bound keeps entries 5 and 6, the H section's thicknesses, while entries 1 to 4
    // are rewritten.
    f.Size3D.redimPreserve(std::max(4, f.Size3D.ubound()), 1);
    f.Size3D(1) = sx;
    f.Size3D(2) = sy;
    f.Size3D(3) = sx;
    f.Size3D(4) = sy;
    // Set at the end because the choice of ring or corners and the measuring above go by the
    // former Syu.
    f.Syu = 5;
    return true;
}

// Makes a ring out of a box, or remakes a ring with new diameters. sizeX and sizeY are full
// diameters, and 0 or less keeps the present one. Centre, angle and sizes are all taken before
// MakeRing replaces the points. Returns false without a change when the points are missing.
bool ToCylinder(ZukeiData& f, float sizeX, float sizeY) {
    double dx = 0, dy = 0;
    int theta = 0;
    Pt c;
    int32_t n = 0;
    const bool fromBox = f.Syu == 5;
    if (fromBox) {
        if (!HasPoints(f, 3)) return false;
        Pt a = PointOf(f, 1), b = PointOf(f, 2), d = PointOf(f, 3);
        dx = sizeX > 0 ? sizeX : Get_ZukeiSideLength("Dx", f);
        dy = sizeY > 0 ? sizeY : Get_ZukeiSideLength("Dy", f);
        theta = Get_VectorAngle(f.X(1), f.Y(1), f.X(2), f.Y(2));
        // The middle of the diagonal from corner 1 to corner 3 is the box's centre, so the ring
        // stays in the box's place.
        c = Mid(a, d);
        n = 72;
    } else {
        Ring r;
        if (!RingOf(f, r)) return false;
        Pt a = PointOf(f, 1), m = PointOf(f, r.m);
        const bool cylinder = f.Syu == 6;
        // A figure of Syu 10 also comes through here, and Get_ZukeiSideLength would give 0 for it;
        // its diameter is measured between opposite points instead.
        dx = sizeX > 0 ? sizeX : cylinder ? Get_ZukeiSideLength("Dx", f) : Length(m - a);
        dy = sizeY > 0  ? sizeY
             : cylinder ? Get_ZukeiSideLength("Dy", f)
                        : Length(PointOf(f, r.q3) - PointOf(f, r.q1));
        theta = Get_VectorAngle(f.X(1), f.Y(1), f.X(r.m), f.Y(r.m));
        c = Mid(a, m);
        n = f.PointNum;
    }

    f.Keijo3D = ZukeiData::ShapeRound;
    const double rx = dx / 2, ry = dy / 2;
    MakeRing(f, n, c, rx, ry, theta);
    // A box's section outline does not belong to the ring.
    if (fromBox) EraseOutline(f);
    // Syu 10 keeps its kind and a single radius; the other figures become Syu 6 with both radii
    // stored twice. A diameter of 100 is stored as 50, which KeptOrMeasured allows for when it
    // reads the entry back.
    if (f.Syu == 10) {
        f.SizeNum = 1;
        f.Size3D = {};
        f.Size3D.redim(1, 1);
        f.Size3D(1) = static_cast<float>(rx);
    } else {
        f.Syu = 6;
        f.SizeNum = 4;
        f.Size3D = {};
        f.Size3D.redim(1, 4);
        f.Size3D(1) = static_cast<float>(rx);
        f.Size3D(2) = static_cast<float>(ry);
        f.Size3D(3) = static_cast<float>(rx);
        f.Size3D(4) = static_cast<float>(ry);
    }
    return true;
}

bool ResizeLine(ZukeiData& f, float sizeX) {
    // P2 goes sizeX along the line from P1: a negative length turns the line round. A length of
    // 0 keeps the line: it would shrink to a point that no later length could undo (a line
    // without length has no direction to keep).
    if (sizeX == 0 || !std::isfinite(sizeX) || !HasPoints(f, 2)) return false;
    Pt a = PointOf(f, 1), b = PointOf(f, 2);
    float len = Length(b - a);
    if (len == 0) return false;  // no direction to keep
    // With P1 (0,0), P2 (100,0) and sizeX = -50 the factor is -0.5 and P2 becomes (-50,0).
    SetPoint(f, 2, a + (double(sizeX) / len) * (b - a));
    // The outline is derived from P1 and P2, so without this it would still show the old length.
    Make_LineFigureOutline(f);
    return true;
}

}  // namespace

// Outlines a line of the given width from point 1 to point 2. Style 1 puts an arrow head at point
// 1, 2 at point 2, 3 at both; other values give a plain four-point band. The tips lie exactly on
// the end points.
void Make_ZukeiOutline(int16_t style, float width, float headLength, float headWidth, double x1,
                       double y1, double x2, double y2, BoundedArray<float>& outX,
                       BoundedArray<float>& outY, int16_t& outNum) {
    const double dx = x2 - x1, dy = y2 - y1;
    const float len = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    if (len == 0) {
        // The arrays keep their old contents here, so readers must go by outNum and not by the
        // arrays' bounds.
        outNum = 0;
        return;
    }
    const double w = width / 2.0;
    double h = 0;
    double l = headLength;
    if (style > 0) {
        h = headWidth / 2.0;
        if (h < w) {
            // A head narrower than the line: as wide as the line, shortened in proportion.
            l = l != 0 ? w * h / l : 0;
            h = w;
        }
    }
    const Pt p1{x1, y1}, p2{x2, y2};
    const Pt d{dx / len, dy / len};
    // d runs along the line and n to its left (y upwards), both of length 1, so l, h and w are
    // plain distances in the lists below.
    const Pt n{-dy / len, dx / len};
    std::vector<Pt> pts;
    switch (style) {
        // For the line (0,0) to (100,0) with width 10, head length 30 and head width 20, w is 5
        // and h is 10: the points are (0,0), (30,10), (30,5), (100,5), (100,-5), (30,-5),
        // (30,-10).
        case 1:
            pts = {p1,         p1 + l * d + h * n, p1 + l * d + w * n, p2 + w * n,
                   p2 - w * n, p1 + l * d - w * n, p1 + l * d - h * n};
            break;
        case 2:
            pts = {p1 + w * n,         p2 - l * d + w * n, p2 - l * d + h * n, p2,
                   p2 - l * d - h * n, p2 - l * d - w * n, p1 - w * n};
            break;
        case 3:
            pts = {
                p1, p1 + l * d + h * n, p1 + l * d + w * n, p2 - l * d + w * n, p2 - l * d + h * n,
                p2, p2 - l * d - h * n, p2 - l * d - w * n, p1 + l * d - w * n, p1 + l * d - h * n};
            break;
        default:
            pts = {p1 - w * n, p1 + w * n, p2 + w * n, p2 - w * n};
            break;
    }
    const int count = static_cast<int>(pts.size());
    outX.redim(1, count);
    outY.redim(1, count);
    for (int i = 1; i <= count; ++i) {
        outX(i) = static_cast<float>(pts[i - 1].x);
        outY(i) = static_cast<float>(pts[i - 1].y);
    }
    outNum = static_cast<int16_t>(count);
}

bool Make_LineFigureOutline(ZukeiData& f) {
    if (!HasPoints(f, 2)) return false;
    // The head is one and a half times as long as it is wide: YaSize 20 gives a length of 30.
    Make_ZukeiOutline(f.YaSyu, f.LineWidth, 1.5f * f.YaSize, f.YaSize, f.X(1), f.Y(1), f.X(2),
                      f.Y(2), f.OutX, f.OutY, f.OutNum);
    return true;
}

// Gives a box an eight-point section with three walls of thickness t, open on one side, or removes
// the section for a mode other than "SET" or a t of 0 or less. Mode and axis are compared exactly,
// in upper case. False means that a corner was missing and nothing was changed.
bool Make_BoxOutline8(ZukeiData& f, std::string_view mode, float t, std::string_view axis) {
    if (!(mode == "SET" && t > 0)) {
        RemoveSection(f);
        return true;
    }
    if (!HasPoints(f, 4)) return false;
    const auto box = BoxCorners(f);
    const Pt p1 = box[0], p2 = box[1], p3 = box[2], p4 = box[3];
    f.SizeNum = 5;
    // Grows Size3D to hold the thickness in entry 5 without cutting off entries beyond it; the
    // bound is asked for only when the array has one.
    f.Size3D.redimPreserve(std::max(5, f.Size3D.isSized() ? f.Size3D.ubound() : 0), 1);
    f.Size3D(5) = t;
    std::vector<Pt> pts;
    if (axis == "Y") {
        Segment e14 = InnerLine(box, {p1, p4}, t, 1);
        Segment e43 = InnerLine(box, {p4, p3}, t, 1);
        Segment e23 = InnerLine(box, {p2, p3}, t, 1);
        // Open on the side p1-p2. The box (0,0), (100,0), (100,50), (0,50) with t = 10 gives
        // (0,0), (10,0), (10,40), (90,40), (90,0), (100,0), (100,50), (0,50).
        pts = {p1, e14.a, Cross(e14, e43), Cross(e43, e23), e23.a, p2, p3, p4};
    } else {
        Segment e12 = InnerLine(box, {p1, p2}, t, 1);
        Segment e41 = InnerLine(box, {p4, p1}, t, 1);
        Segment e43 = InnerLine(box, {p4, p3}, t, 1);
        // Open on the side p2-p3, with the inner corners beside p1 and p4.
        pts = {p1, p2, e12.b, Cross(e12, e41), Cross(e41, e43), e43.b, p3, p4};
    }
    SetOutline(f, pts);
    return true;
}

// Gives a box a twelve-point H section: two flanges of thickness tf joined by a web of thickness
// tw midway between the sides. Unlike Make_BoxOutline8 it stores no thickness in Size3D; ToBox
// does that itself before the call.
bool Make_BoxOutline12(ZukeiData& f, std::string_view mode, float tf, float tw,
                       std::string_view axis) {
    if (!(mode == "SET" && tf > 0 && tw > 0)) {
        RemoveSection(f);
        return true;
    }
    if (!HasPoints(f, 4)) return false;
    const auto box = BoxCorners(f);
    const Pt p1 = box[0], p2 = box[1], p3 = box[2], p4 = box[3];
    std::vector<Pt> pts;
    if (axis == "Y") {
        Segment f1 = InnerLine(box, {p1, p2}, tf, -1);
        Segment f2 = InnerLine(box, {p4, p3}, tf, 1);
        Segment web{Mid(p1, p2), Mid(p3, p4)};
        // The web's faces are placed by sign alone, without InnerLine's test, so the direction in
        // which the corners run decides which face is wa. With p1 (0,50), p2 (100,50), p3 (100,0),
        // p4 (0,0) and tw = 8, wa lies at x = 54 on the side of p2 and wb at x = 46, as the point
        // order below needs.
        Segment wa = Offset(web, -tw / 2.0), wb = Offset(web, tw / 2.0);
        pts = {p1, p2, f1.b, Cross(f1, wa), Cross(f2, wa), f2.b,
               p3, p4, f2.a, Cross(f2, wb), Cross(f1, wb), f1.a};
    } else {
        // The same section turned: the flanges lie along p1-p4 and p2-p3 and the web runs between
        // their middles.
        Segment f1 = InnerLine(box, {p1, p4}, tf, -1);
        Segment f2 = InnerLine(box, {p2, p3}, tf, 1);
        Segment web{Mid(p1, p4), Mid(p2, p3)};
        Segment wa = Offset(web, -tw / 2.0), wb = Offset(web, tw / 2.0);
        pts = {p1, f1.a, Cross(f1, wa), Cross(f2, wa), f2.a, p2,
               p3, f2.b, Cross(f2, wb), Cross(f1, wb), f1.b, p4};
    }
    SetOutline(f, pts);
    return true;
}

// Chooses the conversion; the order of the tests matters. A flag above 1 makes a box of whatever
// kind comes in, and flag 3 asks for an H section. Flag 0 resizes a box or cylinder as it is, and
// flag 1 turns a box into a cylinder. A plain box resize with flag 0 drops a section the box had.
// False means nothing was done.
bool Set_ZukeiSize(ZukeiData& f, float sizeX, float sizeY, uint8_t flag, float& tf, float& tw) {
    if (flag > 1 || (f.Syu == 5 && flag == 0)) return ToBox(f, sizeX, sizeY, flag, tf, tw);
    if ((f.Syu == 6 && flag == 0) || (f.Syu == 5 && flag == 1) || f.Syu == 10)
        return ToCylinder(f, sizeX, sizeY);
    // Negative lengths are valid for a line, so -9999 stands for no length given, where boxes and
    // rings use 0 or less.
    if ((f.Syu == 2 || f.Syu == 3) && sizeX != -9999) return ResizeLine(f, sizeX);
    return false;
}

bool Set_StairsSize(ZukeiData& f, float width, float run) {
    if (f.Syu != ZukeiData::SyuStairs || !HasPoints(f, 3)) return false;
    const Pt a = PointOf(f, 1), b = PointOf(f, 2), c = PointOf(f, 3);
    const float sx = width > 0 ? width : Length(b - a);
    const float sy = run > 0 ? run : Length(c - b);
    // The first corner and both directions stay; the steps, levels and flight settings are
    // kept, and the flight's run and tread follow from the new corners.
    SetRectangle(f, a, b - a, c - b, sx, sy);
    return true;
}

// Sets a billboard's footprint to the given full size: four points around the centre for
// TextureStyle 1, a two-point line for style 2. Other styles keep their points. A centre of (0,0)
// means not given; the figure's own centre is then found and handed back through cx and cy.
void Make_CircleOutline(ZukeiData& f, float size, float& cx, float& cy) {
    const double a = size / 2.0;
    if (f.TextureStyle == 1) {
        if (cx == 0 && cy == 0 && f.PointNum >= 1) {
            // Points 1 and m are opposite each other in both footprints, so a change of style
            // finds the centre too. A pair (0,0), (100,0) has m = 2 and centre (50,0); with size
            // 100 it becomes (100,0), (50,50), (0,0), (50,-50).
            int m = f.PointNum / 2 + 1;
            if (HasPoint(f, 1) && HasPoint(f, m)) {
                Pt c = Mid(PointOf(f, 1), PointOf(f, m));
                cx = static_cast<float>(c.x);
                cy = static_cast<float>(c.y);
            }
        }
        f.PointNum = 4;
        f.X.redim(1, 4);
        f.Y.redim(1, 4);
        const double px[4] = {cx + a, cx + 0.0, cx - a, cx + 0.0};
        const double py[4] = {cy + 0.0, cy + a, cy + 0.0, cy - a};
        for (int i = 1; i <= 4; ++i) {
            f.X(i) = Round001(px[i - 1]);
            f.Y(i) = Round001(py[i - 1]);
        }
    } else if (f.TextureStyle == 2) {
        // Reads cx and cy when it is called and replaces the points, so the centre must be worked
        // out beforehand.
        auto horizontalPair = [&] {
            f.PointNum = 2;
            f.X.redim(1, 2);
            f.Y.redim(1, 2);
            f.X(1) = static_cast<float>(cx - a);
            f.Y(1) = cy;
            f.X(2) = static_cast<float>(cx + a);
            f.Y(2) = cy;
        };
        if (cx != 0 || cy != 0) {
            horizontalPair();
        } else if (f.PointNum == 2 && HasPoints(f, 2)) {
            // An existing pair is resized about its middle along its own direction, so a turned
            // billboard stays turned.
            Pt p = PointOf(f, 1), q = PointOf(f, 2);
            Pt c = Mid(p, q);
            float len = Length(q - p);
            if (a > 0 && len > 0) {
                Pt u = (1.0 / len) * (q - p);
                SetPoint(f, 1, c - a * u);
                SetPoint(f, 2, c + a * u);
            }
            cx = static_cast<float>(c.x);
            cy = static_cast<float>(c.y);
        } else {
            // For another number of points the centre is that of their bounding box. The loop ends
            // at the first missing point, and without points the centre stays (0,0).
            bool any = false;
            double minX = 0, maxX = 0, minY = 0, maxY = 0;
            for (int32_t i = 1; i <= f.PointNum && HasPoint(f, i); ++i) {
                Pt p = PointOf(f, i);
                if (!any) {
                    minX = maxX = p.x;
                    minY = maxY = p.y;
                    any = true;
                } else {
                    minX = std::min(minX, p.x);
                    maxX = std::max(maxX, p.x);
                    minY = std::min(minY, p.y);
                    maxY = std::max(maxY, p.y);
                }
            }
            cx = static_cast<float>((minX + maxX) / 2);
            cy = static_cast<float>((minY + maxY) / 2);
            horizontalPair();
        }
    }
    f.TopNum = 2;
    f.OutNum = 0;
    // The heights are made anew here, so a caller has to fill them again; Set_ZukeiTexture does so
    // from the levels in its fourth step.
    f.Takasa = {};
    f.Takasa.redim(1, 2);
    f.SizeNum = 1;
    f.Size3D = {};
    f.Size3D.redim(1, 1);
    // Holds half the size, which is why Set_ZukeiTexture doubles it to rebuild at the same size.
    f.Size3D(1) = static_cast<float>(a);
}

// Applies the given settings to one billboard and leaves alone what is marked as not given:
// negative style, storey, colours and paint style, size or height of 0 or less, level -999, empty
// name. The steps depend on their order: the style must be set before the footprint is built, and
// the heights are computed after it.
void Set_ZukeiTexture(const Document& doc, ZukeiData& f, const ZukeiTextureArgs& args) {
    // 1. Picture and transparent colour: the colour goes only with a picture of the list (the
    //    billboard dialog passes no picture for a selection of several pictures, and one colour
    //    must not reach billboards of other pictures).
    const int16_t p = args.GazouNo;
    if (p > 0 && p <= doc.TextureNum && doc.TextureList.contains(p)) {
        f.GazouNo = p;
        f.ToukaColor = args.ToukaColor < 0 ? doc.TextureList(p).ToukaColor : args.ToukaColor;
    }
    // 2. Style; a changed style rebuilds the footprint around the figure's own centre.
    if (args.Style >= 0 && args.Style != f.TextureStyle) {
        f.TextureStyle = static_cast<uint8_t>(args.Style);
        // With a size given, step 3 does the rebuilding, so doing it here as well would be wasted.
        if (args.Size <= 0 && args.NewFlg != -1) {
            float size = f.Size3D.contains(1) ? 2 * f.Size3D(1) : 0.0f;
            float cx = 0, cy = 0;
            Make_CircleOutline(f, size, cx, cy);
        }
    }
    // 3. Size.
    if (args.Size > 0) {
        // Unless NewFlg is -1 the centre is passed as (0,0), which makes Make_CircleOutline keep
        // the figure where it is.
        float cx = args.NewFlg == -1 ? args.CenterX : 0.0f;
        float cy = args.NewFlg == -1 ? args.CenterY : 0.0f;
        Make_CircleOutline(f, args.Size, cx, cy);
    }
    // 4. Levels: bottom (1) and top (2), entries 3 and 4 copying the top.
    if (!f.Kai.isSized() || f.Kai.ubound() < 4) f.Kai.redimPreserve(4, 1);
    if (!f.Lvl.isSized() || f.Lvl.ubound() < 4) f.Lvl.redimPreserve(4, 1);
    if (args.Kai >= 0 && f.Kai.contains(1) && f.Kai.contains(2)) {
        f.Kai(1) = args.Kai;
        f.Kai(2) = args.Kai;
    }
    if (args.Lvl != -999 && f.Lvl.contains(1)) f.Lvl(1) = args.Lvl;
    // The height counts from the bottom level, so it follows the assignment of Lvl(1): level 100
    // and height 900 put the top at 1000. A new bottom level without a height leaves the top where
    // it was.
    if (args.Height > 0 && f.Lvl.contains(1) && f.Lvl.contains(2))
        f.Lvl(2) = f.Lvl(1) + args.Height;
    for (int i = 3; i <= 4; ++i) {
        if (f.Kai.contains(i) && f.Kai.contains(2)) f.Kai(i) = f.Kai(2);
        if (f.Lvl.contains(i) && f.Lvl.contains(2)) f.Lvl(i) = f.Lvl(2);
    }
    if (!f.Takasa.isSized() || f.Takasa.ubound() < 2) f.Takasa.redimPreserve(2, 1);
    // Done even when no level was given, because a rebuilt footprint has emptied the heights.
    for (int i = 1; i <= 2; ++i) {
        if (f.Takasa.contains(i) && f.Kai.contains(i) && f.Lvl.contains(i))
            f.Takasa(i) = Level_Kai(doc, f.Kai(i), f.Lvl(i));
    }
    // 5. Name and colours.
    if (!args.Name.empty()) f.Name = args.Name;
    if (args.LineCr >= 0) f.LineCr = args.LineCr;
    if (args.PaintCr >= 0) f.PaintCr = args.PaintCr;
    if (args.PaintStyle >= 0) f.PaintStyle = args.PaintStyle;
}

// Moves a line sideways by t, to the right of its direction for a positive t (y upwards): (0,0) to
// (100,0) with t = 10 goes to y = -10. A line without length leaves the outputs unwritten, so
// callers must set them first.
void Get_OffsetLine(double t, double x1, double y1, double x2, double y2, double& ox1, double& oy1,
                    double& ox2, double& oy2) {
    const double dx = x2 - x1, dy = y2 - y1;
    const float len = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    if (len == 0) return;
    const double nx = dy / len, ny = -dx / len;
    ox1 = x1 + t * nx;
    oy1 = y1 + t * ny;
    ox2 = x2 + t * nx;
    oy2 = y2 + t * ny;
}

// Direction from point 1 to point 2 in tenths of a degree, counter-clockwise from the x axis:
// (1,1) gives 450. Equal points give 0. A direction just below the x axis can round to 3600
// instead of 0.
int16_t Get_VectorAngle(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1, dy = y2 - y1;
    double a = 0;
    if (dx == 0 && dy == 0) return 0;
    if (dx == 0) {
        a = dy > 0 ? 1.5707963 : 4.712389;
    } else if (dy == 0) {
        a = dx > 0 ? 0.0 : 3.1415925;
    } else {
        // atan covers just the right half plane. Adding half a turn for dx < 0 and a full turn for
        // the lower right quarter brings the angle into the range from 0 to one turn.
        a = std::atan(double(dy) / double(dx));
        if (dx < 0)
            a += kPi;
        else if (dy < 0)
            a += kTwoPi;
    }
    return static_cast<int16_t>(std::nearbyint(1800.0 * a / kPi));
}

// A positive angle turns clockwise (y upwards): a quarter turn about the origin takes (1,0) to
// (0,-1).
void Rotate_PointAbout(double angle, double cx, double cy, double px, double py, double& rx,
                       double& ry) {
    const double s = static_cast<float>(std::sin(angle));
    const double c = static_cast<float>(std::cos(angle));
    const double dx = px - cx, dy = py - cy;
    rx = cx + dx * c + dy * s;
    ry = cy - dx * s + dy * c;
}

double MeasuredLengthTolerance(double magnitude, double length) {
    // The cap keeps the conversion to float and the next float above it finite.
    const float m = static_cast<float>(std::min(std::fabs(magnitude), 3.0e38));
    const double ulp = double(std::nextafter(m, std::numeric_limits<float>::infinity())) - m;
    // Each end may be off by half a float step in each coordinate, more after turns; points
    // of rings and turned figures are rounded to 0.01 mm.
    return 8 * ulp + 0.02 + 1e-6 * std::fabs(length);
}

namespace {

// The largest absolute coordinate decides how coarse the stored floats are, so it sets the
// tolerance, not the length alone.
double Magnitude(std::initializer_list<Pt> points) {
    double m = 0;
    for (const Pt& p : points) m = std::max({m, std::fabs(p.x), std::fabs(p.y)});
    return m;
}

// The kept size when the measured length agrees with it within the points' rounding. A
// cylinder keeps its radii when made from sizes and its diameters after a turn or a move.
float KeptOrMeasured(const ZukeiData& f, int sizeIndex, Pt a, Pt b) {
    const float measured = Length(b - a);
    const float kept = f.Size3D.contains(sizeIndex) ? f.Size3D(sizeIndex) : 0.0f;
    // Written as !(kept > 0) so that a NaN is refused along with zero and negative sizes.
    if (!(kept > 0) || !std::isfinite(kept)) return measured;
    const double tolerance = MeasuredLengthTolerance(Magnitude({a, b}), 2.0 * kept);
    // A ring tries the entry as a diameter and then as a radius. With 50 kept and 100.004
    // measured, 50 is far off but 100 fits, so exactly 100 is returned and repeated resizing
    // gathers no rounding.
    for (const float size : {kept, f.Syu == 6 ? 2 * kept : kept})
        if (std::fabs(double(size) - measured) <= tolerance) return size;
    return measured;
}

}  // namespace

// Side length of a box or diameter of a cylinder. "Dx" or "X" in either case means the first axis,
// and other text the second. The result is 0 for other kinds and for missing points.
float Get_ZukeiSideLength(std::string_view axis, const ZukeiData& f) {
    const std::string a = AsciiUpper(axis);
    const bool first = a == "DX" || a == "X";
    if (f.Syu == 5) {
        if (!HasPoints(f, 3)) return 0;
        return first ? KeptOrMeasured(f, 1, PointOf(f, 1), PointOf(f, 2))
                     : KeptOrMeasured(f, 2, PointOf(f, 2), PointOf(f, 3));
    }
    if (f.Syu == 6) {
        Ring r;
        if (!RingOf(f, r)) return 0;
        return first ? KeptOrMeasured(f, 1, PointOf(f, 1), PointOf(f, r.m))
                     : KeptOrMeasured(f, 2, PointOf(f, r.q1), PointOf(f, r.q3));
    }
    return 0;
}

float LineLengthWhole(const ZukeiData& f) {
    if (!HasPoints(f, 2)) return 0;
    const Pt a = PointOf(f, 1), b = PointOf(f, 2);
    const double d = std::hypot(b.x - a.x, b.y - a.y);
    const double whole = std::round(d);
    // Near a whole number the difference counts as rounding; otherwise the fraction is cut off. A
    // line from (0,0) to (1234.6,0) is 0.4 from 1235, outside the tolerance, and gives 1234.
    if (std::fabs(d - whole) <= MeasuredLengthTolerance(Magnitude({a, b}), d))
        return static_cast<float>(whole);
    return static_cast<float>(std::floor(d + 0.005));
}

// Returns -1 when the centre was found and 0 otherwise, with cx and cy then unchanged. x comes
// from the first axis and y from the second.
int16_t Get_CylinderCenter(const ZukeiData& f, float& cx, float& cy) {
    if (f.Syu != 6) return 0;
    Ring r;
    if (!RingOf(f, r)) return 0;
    cx = (f.X(1) + f.X(r.m)) / 2;
    cy = (f.Y(r.q1) + f.Y(r.q3)) / 2;
    return -1;
}

void Set_LineLength(RitsumenData& sheet, float length) {
    // Negating length > 0 also turns away NaN, which would otherwise reach the sheet's
    // coordinates.
    if (length == -9999 || !(length > 0)) return;
    const double dx = double(sheet.X2) - sheet.X1, dy = double(sheet.Y2) - sheet.Y1;
    const float len = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    if (len == 0) return;
    // The first end stays and the second moves along the line: (0,0) to (30,40) with length 100
    // ends at (60,80).
    sheet.X2 = static_cast<float>(sheet.X1 + length * dx / len);
    sheet.Y2 = static_cast<float>(sheet.Y1 + length * dy / len);
}

}  // namespace plenova::document
