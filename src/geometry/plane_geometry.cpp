/*
 * Finds crossings, perpendicular feet and directions in the plane and tests points and rectangles
 * against each other. FootOnLine carries the distance and foot functions, and Check_PointOnSegment
 * builds on them by testing the foot against the segment's box. Get_CrossPoint solves for the
 * infinite lines first and then uses the same point-in-box test to limit the result to the
 * segments. Box corners may come in any order because the tests sort them before comparing.
 */
#include "geometry/plane_geometry.h"

#include <cmath>

namespace plenova::geometry {

namespace {

// Coincidence of two points tested per axis (a square of half-width tol, not a circle).
bool SameWithin(double ax, double ay, double bx, double by, double tol) {
    return std::fabs(ax - bx) <= tol && std::fabs(ay - by) <= tol;
}

// The foot of the perpendicular from P onto the line through (x1, y1)–(x2, y2).
void FootOnLine(double px, double py, double x1, double y1, double x2, double y2, double& fx,
                double& fy) {
    // Each axis-parallel branch replaces one coordinate only; the other stays that of P.
    fx = px;
    fy = py;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (std::trunc(dx) == 0.0) {
        // Less than one unit sideways: exactly vertical through the first point.
        fx = x1;
    } else if (std::trunc(dy) == 0.0) {
        // Less than one unit of rise: exactly horizontal through the first point.
        fy = y1;
    } else {
        // The line y = m*x + b meets its perpendicular through P. Both differences are at least
        // one unit here, so neither dx nor m is a zero divisor. For P (0, 10) and the line (0,
        // 0)–(10, 10), m is 1 and b is 0, which gives the foot (5, 5).
        const double m = dy / dx;
        const double b = y1 - m * x1;
        fx = (py + px / m - b) / (m + 1.0 / m);
        fy = py + px / m - fx / m;
    }
}

}  // namespace

int16_t Get_CrossPoint(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, double& cx, double& cy, double tol) {
    // Set before any return, so the outputs hold a defined point even when no crossing is
    // computed.
    cx = (x1 + x2) / 2.0;
    cy = (y1 + y2) / 2.0;

    const double dxA = x2 - x1;
    const double dyA = y2 - y1;
    const double dxB = x4 - x3;
    const double dyB = y4 - y3;

    // Both vertical or both horizontal.
    if (std::fabs(dxA) + std::fabs(dxB) == 0.0 || std::fabs(dyA) + std::fabs(dyB) == 0.0) {
        return kCrossNone;
    }
    // Equal slopes: parallel or collinear.
    if (dxA != 0.0 && dxB != 0.0 && dyB / dxB - dyA / dxA == 0.0) return kCrossNone;

    const bool lineMode = tol < 0.0;
    // A "line" through two equal points has no direction, so it crosses nothing.
    if (lineMode && ((dxA == 0.0 && dyA == 0.0) || (dxB == 0.0 && dyB == 0.0))) {
        return kCrossNone;
    }

    // A negative tol can never satisfy SameWithin, so line mode passes both end point tests and
    // does not return kCrossEndPoint.
    if (SameWithin(x1, y1, x3, y3, tol) || SameWithin(x1, y1, x4, y4, tol)) {
        cx = x1;
        cy = y1;
        return kCrossEndPoint;
    }
    if (SameWithin(x2, y2, x3, y3, tol) || SameWithin(x2, y2, x4, y4, tol)) {
        cx = x2;
        cy = y2;
        return kCrossEndPoint;
    }

    // The crossing of the two infinite lines; the tests above leave no zero divisor.
    if (dxA != 0.0 && dxB != 0.0 && dyA != 0.0 && dyB != 0.0) {
        // For A (0, 0)–(10, 10) and B (0, 10)–(10, 0) the slopes are 1 and -1, so cx = -10 / -2 =
        // 5 and cy = 5.
        const double mA = dyA / dxA;
        const double mB = dyB / dxB;
        cx = (y1 - y3 + x3 * mB - x1 * mA) / (mB - mA);
        cy = y1 + (cx - x1) * dyA / dxA;
    } else if (dxA == 0.0) {
        cx = x1;
        cy = y3 + (cx - x3) * dyB / dxB;
    } else if (dxB == 0.0) {
        cx = x3;
        cy = y1 + (cx - x1) * dyA / dxA;
    } else if (dyA == 0.0) {
        cy = y1;
        cx = x3 + (cy - y3) * dxB / dyB;
    } else {
        cy = y3;
        cx = x1 + (cy - y1) * dxA / dyA;
    }

    if (lineMode) return kCrossFound;
    // The point already lies on both lines, so a box test is enough to place it on the segments.
    // With A (0, 0)–(10, 0) and B upright at x = 10.05 across A's height, the crossing still
    // counts, because the slack reaches to 10.1.
    if (Check_InRect(x1, y1, x2, y2, cx, cy) && Check_InRect(x3, y3, x4, y4, cx, cy)) {
        return kCrossFound;
    }
    return kCrossNone;
}

double Get_PointLineDistance(double px, double py, double x1, double y1, double x2, double y2,
                             double& fx, double& fy) {
    FootOnLine(px, py, x1, y1, x2, y2, fx, fy);
    return std::sqrt((fx - px) * (fx - px) + (fy - py) * (fy - py));
}

double Get_PointLineDistance(double px, double py, double x1, double y1, double x2, double y2) {
    double fx = 0.0;
    double fy = 0.0;
    return Get_PointLineDistance(px, py, x1, y1, x2, y2, fx, fy);
}

void Get_PerpFoot(double px, double py, double x1, double y1, double x2, double y2, double& fx,
                  double& fy) {
    FootOnLine(px, py, x1, y1, x2, y2, fx, fy);
}

int16_t Check_PointOnSegment(double x1, double y1, double x2, double y2, double px, double py,
                             double tol) {
    double fx = 0.0;
    double fy = 0.0;
    const double d = Get_PointLineDistance(px, py, x1, y1, x2, y2, fx, fy);
    if (d > tol) return 0;
    double xmin = x1, xmax = x2, ymin = y1, ymax = y2;
    // Sorting must come before growing by tol: for x from 10 to 0 and tol 1, unsorted bounds would
    // become 9 and 1 instead of -1 and 11.
    Sort_ArrayMinMax(xmin, xmax);
    Sort_ArrayMinMax(ymin, ymax);
    return Check_InRect(xmin - tol, ymin - tol, xmax + tol, ymax + tol, fx, fy);
}

int16_t Check_SamePoint(double x1, double y1, double x2, double y2, double tol) {
    // The subtraction is done in double and only the difference is narrowed, so large coordinates
    // do not lose a small gap. The test is a circle, unlike SameWithin: an offset of (3, 4) has
    // length 5 and fails a tol of 4.
    const double dx = static_cast<float>(x2 - x1);
    const double dy = static_cast<float>(y2 - y1);
    return std::sqrt(dx * dx + dy * dy) <= tol ? -1 : 0;
}

int16_t Check_InRect(double x1, double y1, double x2, double y2, double px, double py) {
    double xmin = x1, xmax = x2, ymin = y1, ymax = y2;
    Sort_ArrayMinMax(xmin, xmax);
    Sort_ArrayMinMax(ymin, ymax);
    const bool inside = xmin - kRectSlack <= px && px <= xmax + kRectSlack &&
                        ymin - kRectSlack <= py && py <= ymax + kRectSlack;
    return inside ? -1 : 0;
}

int16_t Check_InRect(double x1, double y1, double x2, double y2, double px, double py, double qx,
                     double qy) {
    double xmin = x1, xmax = x2, ymin = y1, ymax = y2;
    Sort_ArrayMinMax(xmin, xmax);
    Sort_ArrayMinMax(ymin, ymax);
    double sxmin = px, sxmax = qx, symin = py, symax = qy;
    Sort_ArrayMinMax(sxmin, sxmax);
    Sort_ArrayMinMax(symin, symax);
    // Two boxes meet when their ranges meet on both axes, which also covers one box lying wholly
    // inside the other.
    const bool touching = sxmin <= xmax && sxmax >= xmin && symin <= ymax && symax >= ymin;
    return touching ? -1 : 0;
}

int16_t Check_RectInRect(double ax1, double ay1, double ax2, double ay2, double bx1, double by1,
                         double bx2, double by2) {
    // The parameters are copies, so sorting them leaves the caller's values alone.
    Sort_ArrayMinMax(ax1, ax2);
    Sort_ArrayMinMax(ay1, ay2);
    Sort_ArrayMinMax(bx1, bx2);
    Sort_ArrayMinMax(by1, by2);
    const bool inside = ax1 >= bx1 && ax2 <= bx2 && ay1 >= by1 && ay2 <= by2;
    return inside ? -1 : 0;
}

double Get_AngleRad(double dx, double dy) {
    if (dx == 0.0 && dy == 0.0) return 0.0;
    // The axis directions are settled first, which keeps dx = 0 out of the division below.
    if (dx == 0.0) return dy > 0.0 ? kPi / 2.0 : kPi * 3.0 / 2.0;
    if (dy == 0.0) return dx > 0.0 ? 0.0 : kPi;
    const double a = std::atan(dy / dx);
    // atan yields only angles between -π/2 and π/2, so the signs pick the quadrant: (-1, -1) gives
    // π + π/4, and (1, -1) gives 2π - π/4.
    if (dx < 0.0) return kPi + a;
    if (dy > 0.0) return a;
    return kTwoPi + a;
}

float Get_Length3D(double x, double y, double z) {
    return static_cast<float>(std::sqrt(z * z + y * y + x * x));
}

double Get_ArrayMin(std::span<const double> values) {
    if (values.empty()) return 0.0;
    // The loop visits every value, so the choice of start does not change the result for ordinary
    // numbers. A NaN fails each comparison: it is passed over elsewhere but stays as the result if
    // it is the start value.
    double m = values[values.size() > 1 ? 1 : 0];
    for (double v : values) {
        if (v < m) m = v;
    }
    return m;
}

double Get_ArrayMax(std::span<const double> values) {
    if (values.empty()) return 0.0;
    // Starts and treats NaN as Get_ArrayMin does; an empty span gives 0, which a caller cannot
    // tell from a real maximum of 0.
    double m = values[values.size() > 1 ? 1 : 0];
    for (double v : values) {
        if (v > m) m = v;
    }
    return m;
}

}  // namespace plenova::geometry
