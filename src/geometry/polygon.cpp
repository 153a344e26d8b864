/*
 * Classifies a point against a closed polygon by drawing a vertical line through it and counting
 * the edges that pass above it. The four public overloads differ only in container and element
 * type: spans go through FromSpans, BoundedArrays through FromBounded, and both check that the
 * vertices exist before handing raw pointers to the one loop in PointInPolygon. That loop widens
 * coordinates to double, so float and double input share the same arithmetic.
 */
#include "geometry/polygon.h"

#include <cmath>

namespace plenova::geometry {

namespace {

// Vertex k (1..n) is x[k − 1], y[k − 1].
template <class T>
int16_t PointInPolygon(const T* x, const T* y, int n, double px, double py, double tol) {
    if (n < 1) return kPolyOutside;
    int above = 0;
    int below = 0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        const double xi = x[i], yi = y[i], xj = x[j], yj = y[j];

        // On a vertex: a square of half-width tol around it.
        if (std::fabs(xi - px) <= tol && std::fabs(yi - py) <= tol) return kPolyOnVertex;

        // On a vertical edge through the point.
        if (std::fabs(xi - px) <= tol && std::fabs(xj - px) <= tol && ((yi > py) != (yj > py))) {
            return (xj == px && yj == py) ? kPolyOnVertex : kPolyOnEdge;
        }

        // Edges that pass the vertical line through the point; a vertex exactly on that line
        // belongs to the side x <= px, so every crossing is counted once.
        if ((px < xi) != (px < xj)) {
            // The test above implies xi != xj, so the divisor is not zero. For the edge (0, 0) to
            // (4, 2) and px = 1, yE = 0 + 1 * 2 / 4 = 0.5.
            const double yE = yi + (px - xi) * (yj - yi) / (xj - xi);
            if (std::fabs(py - yE) < tol) {
                // The start vertex was ruled out at the top of the loop, but the end vertex has
                // not been tested for this edge yet.
                const bool atEnd = std::fabs(xj - px) <= tol && std::fabs(yj - py) <= tol;
                return atEnd ? kPolyOnVertex : kPolyOnEdge;
            }
            if (yE > py) {
                ++above;
            } else {
                ++below;
            }
        }
    }
    // For the square (0, 0), (4, 0), (4, 4), (0, 4) and the point (1, 1), only the edge at y = 4
    // lies above: one crossing, inside. For (1, 5) none does: outside.
    return (above % 2 == 1) ? kPolyInside : kPolyOutside;
}

template <class T>
int16_t FromSpans(std::span<const T> x, std::span<const T> y, int n, double px, double py,
                  double tol) {
    if (n < 1 || static_cast<std::size_t>(n) > x.size() || static_cast<std::size_t>(n) > y.size()) {
        return kPolyOutside;
    }
    return PointInPolygon(x.data(), y.data(), n, px, py, tol);
}

template <class T>
int16_t FromBounded(const platform::BoundedArray<T>& x, const platform::BoundedArray<T>& y, int n,
                    double px, double py, double tol) {
    if (n < 1 || !x.contains(1) || !x.contains(n) || !y.contains(1) || !y.contains(n)) {
        return kPolyOutside;
    }
    // Starting at element 1 skips any elements with lower indexes, so x[0] in the loop is vertex 1
    // whatever the lower bound is.
    return PointInPolygon(&x(1), &y(1), n, px, py, tol);
}

}  // namespace

int16_t Check_PointInPolygon(std::span<const double> x, std::span<const double> y, int n, double px,
                             double py, double tol) {
    return FromSpans(x, y, n, px, py, tol);
}

int16_t Check_PointInPolygon(std::span<const float> x, std::span<const float> y, int n, double px,
                             double py, double tol) {
    return FromSpans(x, y, n, px, py, tol);
}

int16_t Check_PointInPolygon(const platform::BoundedArray<double>& x,
                             const platform::BoundedArray<double>& y, int n, double px, double py,
                             double tol) {
    return FromBounded(x, y, n, px, py, tol);
}

int16_t Check_PointInPolygon(const platform::BoundedArray<float>& x,
                             const platform::BoundedArray<float>& y, int n, double px, double py,
                             double tol) {
    return FromBounded(x, y, n, px, py, tol);
}

}  // namespace plenova::geometry
