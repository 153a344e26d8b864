#include "shapes/triangulation.h"

#include <algorithm>
#include <cmath>

#include "geometry/plane_geometry.h"
#include "geometry/polygon.h"

namespace plenova::view3d::models {

double ShoelaceSum(std::span<const float> X, std::span<const float> Y, int n) {
    if (n <= 0 || X.size() < std::size_t(n) || Y.size() < std::size_t(n)) return 0.0;
    double s = 0.0;
    for (int k = 0; k < n; ++k) {
        const int j = k + 1 == n ? 0 : k + 1;
        s += (double(X[j]) - X[k]) * (double(Y[j]) + Y[k]);
    }
    return s;
}

namespace {

// The shoelace sum of a triangle, in double precision.
inline double TurnSum(float x1, float y1, float x2, float y2, float x3, float y3) {
    return (double(x2) - x1) * (double(y2) + y1) + (double(x3) - x2) * (double(y3) + y2) +
           (double(x1) - x3) * (double(y1) + y3);
}

bool Fits(std::span<const float> X, std::span<const float> Y, int n) {
    return X.size() >= std::size_t(n) && Y.size() >= std::size_t(n);
}

// Reverses points 2..n (1-based) of a.
void ReverseTail(std::span<float> a, int n) {
    if (n > 1) std::reverse(a.begin() + 1, a.begin() + n);
}

// The chord tests of one polygon, 1-based.
class Chords {
  public:
    Chords(const std::vector<float>& X, const std::vector<float>& Y, int n) : X_(X), Y_(Y), n_(n) {}

    int next(int k) const { return k == n_ ? 1 : k + 1; }
    int prev(int k) const { return k == 1 ? n_ : k - 1; }
    int wrap(int k) const { return ((k - 1) % n_ + n_) % n_ + 1; }

    // No polygon edge properly crosses the chord p–q.
    bool clear(int p, int q) const {
        double cx = 0.0, cy = 0.0;
        for (int k = 1; k <= n_; ++k) {
            const int l = next(k);
            if (geometry::Get_CrossPoint(x(p), y(p), x(q), y(q), x(k), y(k), x(l), y(l), cx, cy,
                                         0.0) == geometry::kCrossFound) {
                return false;
            }
        }
        return true;
    }
    // Inside, on a vertex or on an edge all count. The point-in-polygon test with tolerance 0
    // reports points on sloping edges by their crossing count, which rounding can put either
    // way; so the outline is tested on its own, else the closing chord of a plain triangle (an
    // edge) could be refused and the triangle left undrawn.
    bool midpointNotOutside(int p, int q) const {
        const double mx = (x(p) + x(q)) / 2.0;
        const double my = (y(p) + y(q)) / 2.0;
        if (geometry::Check_PointInPolygon(std::span<const float>(X_.data(), n_),
                                           std::span<const float>(Y_.data(), n_), n_, mx, my,
                                           0.0) != geometry::kPolyOutside) {
            return true;
        }
        return onOutline(mx, my);
    }
    bool onOutline(double px, double py) const {
        constexpr double kSlack = 1e-3;  // mm
        for (int k = 1; k <= n_; ++k) {
            const int l = next(k);
            const double ex = x(l) - x(k), ey = y(l) - y(k);
            const double len2 = ex * ex + ey * ey;
            const double wx = px - x(k), wy = py - y(k);
            if (len2 == 0.0) {
                if (wx * wx + wy * wy <= kSlack * kSlack) return true;
                continue;
            }
            const double t = (wx * ex + wy * ey) / len2;
            if (t < 0.0 || t > 1.0) continue;
            const double cross = wx * ey - wy * ex;
            if (cross * cross <= kSlack * kSlack * len2) return true;
        }
        return false;
    }
    bool admissible(int p, int q) const { return clear(p, q) && midpointNotOutside(p, q); }

  private:
    double x(int k) const { return X_[k - 1]; }
    double y(int k) const { return Y_[k - 1]; }

    const std::vector<float>& X_;
    const std::vector<float>& Y_;
    int n_;
};

}  // namespace

bool GL_Triangulate(std::vector<float>& X, std::vector<float>& Y, int16_t& n,
                    std::vector<float>& PX, std::vector<float>& PY, int16_t& m) {
    if (n < 3 || !Fits(X, Y, n)) return false;
    const int count = n;
    const Chords c(X, Y, count);

    int apex = 1, B = count, F = 2;
    for (int i = 1; i <= count; ++i) {
        apex = i;
        // Backward sweep.
        int j = 0;
        B = c.prev(i);
        bool whole = false;
        for (int t = 0; t < count - 3; ++t) {
            const int candidate = c.wrap(i - 2 - t);
            if (!c.admissible(i, candidate)) break;
            ++j;
            B = candidate;
        }
        if (j == count - 3) {
            B = 1;
            F = count;
            whole = true;
        }
        if (whole) break;
        // Forward sweep.
        int l = 0;
        F = c.next(i);
        for (int t = 0; t < count - 3; ++t) {
            const int candidate = c.wrap(i + 2 + t);
            if (!c.admissible(i, candidate)) break;
            ++l;
            F = candidate;
        }
        // An ear B, i, F.
        if (j == 0 && l == 0 && c.midpointNotOutside(B, F)) break;
        // A fan whose closing chord crosses the outline is rejected.
        if (!c.clear(B, F)) {
            j = 0;
            l = 0;
        }
        if (j > 0 || l > 0) break;
    }

    // Closing repair: the highest vertex at or below F that B sees.
    if (B != F) {
        for (int k = F; k >= 1; --k) {
            if (c.admissible(B, k)) {
                if (B != count) F = k;
                break;
            }
        }
    }
    if (B == F) return false;
    if (B == count && F >= 3) B = 1;

    int pieceSize = F - B + 1;
    if (pieceSize <= 0) pieceSize += count;
    std::vector<float> px, py;
    px.reserve(pieceSize);
    py.reserve(pieceSize);
    for (int k = apex, t = 0; t < pieceSize; ++t) {
        px.push_back(X[k - 1]);
        py.push_back(Y[k - 1]);
        k = k == F ? B : c.next(k);
    }

    std::vector<float> rx, ry;
    if (pieceSize < count) {
        for (int k = F;; k = c.next(k)) {
            rx.push_back(X[k - 1]);
            ry.push_back(Y[k - 1]);
            if (k == B) break;
        }
    }
    PX = std::move(px);
    PY = std::move(py);
    m = static_cast<int16_t>(pieceSize);
    X = std::move(rx);
    Y = std::move(ry);
    n = static_cast<int16_t>(X.size());
    return true;
}

int16_t GL_Orient3P(float x1, float y1, float x2, float y2, float x3, float y3) {
    const double s3 = TurnSum(x1, y1, x2, y2, x3, y3);
    // The sign of floor(s3), read off s3 itself: floor(s3) < 0 exactly when s3 < 0, and
    // floor(s3) > 0 exactly when s3 ≥ 1 (a value that is not a number is neither).
    if (s3 < 0) return -1;
    if (s3 >= 1) return 1;
    return 0;
}

bool GL_PolygonConcave(std::span<float> X, std::span<float> Y, int16_t n) {
    if (n <= 0 || !Fits(X, Y, n)) return false;
    if (ShoelaceSum(X, Y, n) < 0.0) {
        ReverseTail(X, n);
        ReverseTail(Y, n);
    }
    // GL_Orient3P(p, k, q) is −1 exactly when the shoelace sum of the three points is below 0.
    // The sums of all corners are worked out (the inner ones in a loop the compiler can run on
    // several corners at once) before any is looked at.
    auto counterClockwise = [](float x1, float y1, float x2, float y2, float x3, float y3) {
        return TurnSum(x1, y1, x2, y2, x3, y3) < 0;
    };
    if (n < 3) {
        for (int k = 0; k < n; ++k) {
            const int p = k == 0 ? n - 1 : k - 1;
            const int q = k + 1 == n ? 0 : k + 1;
            if (counterClockwise(X[p], Y[p], X[k], Y[k], X[q], Y[q])) return true;
        }
        return false;
    }
    const float* const x = X.data();
    const float* const y = Y.data();
    bool concave = counterClockwise(x[n - 1], y[n - 1], x[0], y[0], x[1], y[1]) ||
                   counterClockwise(x[n - 2], y[n - 2], x[n - 1], y[n - 1], x[0], y[0]);
    for (int k = 1; k + 1 < n; ++k) {
        concave |= counterClockwise(x[k - 1], y[k - 1], x[k], y[k], x[k + 1], y[k + 1]);
    }
    return concave;
}

bool GL_PolygonCCW(std::span<float> X, std::span<float> Y, int16_t n, std::span<float> Z) {
    if (n <= 0 || !Fits(X, Y, n)) return false;
    if (ShoelaceSum(X, Y, n) >= 0.0) return false;
    ReverseTail(X, n);
    ReverseTail(Y, n);
    if (Z.size() >= std::size_t(n)) ReverseTail(Z, n);
    return true;
}

}  // namespace plenova::view3d::models
