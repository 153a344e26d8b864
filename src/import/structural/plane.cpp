/*
 * Supplies the plan and space geometry of the structural import, beside lookups that turn names
 * into 1-based row numbers and queries on the node grid. The functions keep no state: tables come
 * in by const reference and results go out through reference arguments. Return conventions differ,
 * so check them at each call: the Inp3D functions give 0 for success except Inp3D_SegmentFoot,
 * while the polygon, slope and node queries use -1 for yes. The space functions build on each
 * other, from unit vector to normal to plane crossing, and Slab_SlopePoint combines the polygon
 * ordering with that normal.
 */
#include "import/structural/plane.h"

#include <algorithm>
#include <cmath>

#include "geometry/plane_geometry.h"
#include "geometry/view_angles.h"

namespace plenova::import::structural {

void Inp_Point_Kaiten(float angle, float cx, float cy, float px, float py, float& x, float& y) {
    double r = angle * 3.1415926 / 180.0;
    // Cosine and sine are rounded to single precision; the rest is worked in double.
    const double c = static_cast<float>(std::cos(r));
    const double s = static_cast<float>(std::sin(r));
    x = static_cast<float>(cx + (double(px) - cx) * c - (double(py) - cy) * s);
    y = static_cast<float>(cy + (double(py) - cy) * c + (double(px) - cx) * s);
}

float Vector_Kakudo(float x1, float y1, float x2, float y2) {
    const float pi = 3.141593f;
    // DirectionRadians is handed the same pi that converts its result to degrees, so the two uses
    // must stay equal.
    return geometry::DirectionRadians(x2 - x1, y2 - y1, pi) * 180 / pi;
}

}  // namespace plenova::import::structural

namespace plenova::import::structural {

int16_t Inp_CrossPoint(double p1x, double p1y, double p2x, double p2y, double q1x, double q1y,
                       double q2x, double q2y, double& x, double& y, double t) {
    // Parallel segments return with this midpoint, while a crossing refused by the last range test
    // stays in (x, y).
    x = (p1x + p2x) / 2;
    y = (p1y + p2y) / 2;
    const double ax = p2x - p1x, ay = p2y - p1y, bx = q2x - q1x, by = q2y - q1y;
    // Rejects two vertical or two horizontal segments. The branches below divide on the strength
    // of this: where ax is 0, bx cannot be, and likewise for ay and by.
    if (std::abs(ax) + std::abs(bx) == 0 || std::abs(ay) + std::abs(by) == 0) return kInpCrossNone;
    if (ax != 0 && bx != 0 && std::abs(by / bx - ay / ax) <= 1e-6) return kInpCrossNone;
    // Tests each axis separately, so the tolerance is a square box around the point. With a
    // negative t no end can match, which is how the line mode passes over both end tests.
    auto near = [&](double px, double py) {
        return (std::abs(q1x - px) <= t && std::abs(q1y - py) <= t) ||
               (std::abs(q2x - px) <= t && std::abs(q2y - py) <= t);
    };
    if (near(p1x, p1y)) {
        x = p1x, y = p1y;
        return kInpCrossEnd;
    }
    if (near(p2x, p2y)) {
        x = p2x, y = p2y;
        return kInpCrossEnd;
    }
    if (ax != 0 && ay != 0 && bx != 0 && by != 0) {
        const double ma = ay / ax, mb = by / bx;
        // Sets the two line equations equal. For (0,0)-(10,10) and (0,10)-(10,0) the slopes are 1
        // and -1, so x = -10 / -2 = 5 and y = 5.
        x = (mb * q1x - ma * p1x + p1y - q1y) / (mb - ma);
        y = p1y + ay * (x - p1x) / ax;
    } else if (ax == 0) {
        x = p1x;
        y = q1y + by * (x - q1x) / bx;
    } else if (bx == 0) {
        x = q1x;
        y = p1y + ay * (x - p1x) / ax;
    } else if (ay == 0) {
        y = p1y;
        x = q1x + bx * (y - q1y) / by;
    } else {
        y = q1y;
        x = p1x + ax * (y - p1y) / ay;
    }
    if (t < 0) return kInpCrossFound;
    return geometry::Check_InRectScaled(p1x, p1y, p2x, p2y, x, y) &&
                   geometry::Check_InRectScaled(q1x, q1y, q2x, q2y, x, y)
               ? kInpCrossFound
               : kInpCrossNone;
}

int16_t Polygon_Menseki(std::vector<float>& X, std::vector<float>& Y, int32_t k,
                        std::vector<float>* Z) {
    if (k <= 0 || static_cast<std::size_t>(k) > X.size() || static_cast<std::size_t>(k) > Y.size())
        return 0;
    float s = 0;
    for (int32_t i = 0; i < k; ++i) {
        const int32_t j = (i + 1) % k;
        // Clockwise corners sum to a positive area: (0,0), (0,1), (1,1), (1,0) gives 0 + 1 + 0 + 0
        // = 1 and is reversed.
        s += (Y[i] + Y[j]) * (X[j] - X[i]) / 2;
    }
    if (s <= 0) return 0;
    // Reversal starts at the second element, so the first corner stays first.
    std::reverse(X.begin() + 1, X.begin() + k);
    std::reverse(Y.begin() + 1, Y.begin() + k);
    // Levels must move with their corners; a Z shorter than k is left in its old order.
    if (Z && static_cast<std::size_t>(k) <= Z->size()) std::reverse(Z->begin() + 1, Z->begin() + k);
    return -1;
}

int16_t Polygon_Menseki2(std::vector<float>& X, std::vector<float>& Y, std::vector<float>& Z,
                         int32_t k) {
    return Polygon_Menseki(X, Y, k, &Z);
}

double Vector_Kakudo10(double x1, double y1, double x2, double y2) {
    const double pi = 3.1415926;
    const double dx = x2 - x1, dy = y2 - y1;
    if (dx == 0 && dy == 0) return 0;
    double w = 0;
    if (dx == 0)
        w = dy > 0 ? pi / 2 : 3 * pi / 2;
    else if (dy == 0)
        w = dx > 0 ? 0 : pi;
    // Here 0 means "not settled yet". A vector along +X also comes through and gets atan(0) = 0.
    // Otherwise atan only covers half a turn and the signs choose the rest: (-1,1) gives -45 + 180
    // degrees, returned as 1350, and (1,-1) gives 3150.
    if (w == 0) {
        w = std::atan(dy / dx);
        if (dx < 0) w += pi;
        if (dy < 0 && dx > 0) w += 2 * pi;
    }
    return 1800 * w / pi;
}

float Triangle_Menseki(float x1, float y1, float x2, float y2, float x3, float y3) {
    // Uses the sign convention of Polygon_Menseki: (0,0), (1,0), (0,1) gives -0.5.
    return ((y1 + y2) * (x2 - x1) + (y2 + y3) * (x3 - x2) + (y3 + y1) * (x1 - x3)) / 2;
}

int16_t Inp3D_UnitVector(const Vec3& a, const Vec3& b, Vec3& u) {
    const Vec3 d{b.x - a.x, b.y - a.y, b.z - a.z};
    const double l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Written as a negation so that a NaN length is refused too.
    if (!(l > 0)) {
        u = {};
        return 1;
    }
    u = {d.x / l, d.y / l, d.z / l};
    return 0;
}

int16_t Inp3D_Normal(const Vec3& p1, const Vec3& p2, const Vec3& p3, Vec3& n) {
    Vec3 u, v;
    if (int16_t r = Inp3D_UnitVector(p1, p2, u)) return r;
    if (int16_t r = Inp3D_UnitVector(p1, p3, v)) return r;
    // The corner order sets the side: points running counter-clockwise seen from above give a
    // normal with positive z.
    const Vec3 c{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const double l = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
    if (!(l > 0)) {
        n = {0, 0, 1};
        return 1;
    }
    n = {c.x / l, c.y / l, c.z / l};
    return 0;
}

int16_t Inp3D_PlaneCross(const Vec3& q, const Vec3& p, const Vec3& n, const Vec3& d, Vec3& out) {
    const double dn = d.x * n.x + d.y * n.y + d.z * n.z;
    if (!(std::trunc(dn) > 0.1)) return 1;
    // The offset of q from the plane, measured along n, divided by dn gives the step along d; it
    // is rounded to single precision before use.
    const float t =
        static_cast<float>(-((q.x - p.x) * n.x + (q.y - p.y) * n.y + (q.z - p.z) * n.z) / dn);
    out = {q.x + t * d.x, q.y + t * d.y, q.z + t * d.z};
    return 0;
}

int16_t Inp3D_CrossPoint(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& q1,
                         const Vec3& q2, Vec3& out) {
    Vec3 n, d;
    if (int16_t r = Inp3D_Normal(p1, p2, p3, n)) return r;
    if (int16_t r = Inp3D_UnitVector(q1, q2, d)) return r;
    // Any point of the line would serve as the start, but the order of q1 and q2 sets the sign of
    // d·n, so swapping them turns an accepted line into a refused one.
    return Inp3D_PlaneCross(q2, p1, n, d, out);
}

int16_t Inp3D_SegmentFoot(const Vec3& a, const Vec3& b, const Vec3& p, Vec3& foot,
                          double& distance) {
    const Vec3 d{b.x - a.x, b.y - a.y, b.z - a.z};
    const double dd = d.x * d.x + d.y * d.y + d.z * d.z;
    // A segment of no length has no direction: its foot is its point (no division by zero).
    const double t = dd > 0 ? ((p.x - a.x) * d.x + (p.y - a.y) * d.y + (p.z - a.z) * d.z) / dd : 0;
    // The foot is not clamped to the segment. For a = (0,0,0), b = (10,0,0) and p = (12,3,0), t is
    // 1.2, the foot is (12,0,0) and the result is 0.
    foot = {t * b.x + (1 - t) * a.x, t * b.y + (1 - t) * a.y, t * b.z + (1 - t) * a.z};
    distance = std::sqrt((p.x - foot.x) * (p.x - foot.x) + (p.y - foot.y) * (p.y - foot.y) +
                         (p.z - foot.z) * (p.z - foot.z));
    return dd > 0 && t >= 0 && t <= 1 ? -1 : 0;
}

int32_t StrTable_GetNo(const std::vector<std::vector<std::string>>& table, std::string_view name) {
    // The first cell of a row is its name. Empty rows are passed over but still count in the
    // numbering.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (!table[i].empty() && table[i][0] == name) return static_cast<int32_t>(i + 1);
    return 0;
}

int32_t SlabKosei_GetNo(const ImportTables& t, std::string_view name) {
    return StrTable_GetNo(t.SlabKosei, name);
}

template <class Row>
static int32_t NamedRow(const SectionTable<Row>& table, std::string_view name) {
    // Rows are numbered from 1 in the table itself, so element 0 is not searched.
    for (int32_t n = 1; n <= table.count(); ++n)
        if (table.rows[n].Name == name) return n;
    return 0;
}

int32_t SlabDanmen_GetNo(const ImportTables& t, std::string_view name) {
    return NamedRow(t.SlabDanmen, name);
}

int32_t KobariDanmen_GetNo(const ImportTables& t, std::string_view name) {
    return NamedRow(t.KobariDanmen, name);
}

namespace {

float NodeColumn(const ImportTables& t, int32_t tx, int32_t ty, int32_t floor, int16_t& found,
                 bool inX) {
    found = 0;
    // Off the grid, the nearest grid node answers with its own GX or GY and no column is looked
    // up, yet found is still -1.
    if (tx <= 0 || ty <= 0 || tx > t.TxListNum || ty > t.TyListNum) {
        tx = std::clamp<int32_t>(tx, 1, std::max<int32_t>(t.TxListNum, 1));
        ty = std::clamp<int32_t>(ty, 1, std::max<int32_t>(t.TyListNum, 1));
        found = -1;
        const Inp_Node& n = t.ImpNode.at(floor, ty, tx);
        return inX ? n.GX : n.GY;
    }
    // Floor 1 reads point 1 of the column at index 1; a higher floor reads point 2 of the column
    // one index down, so floor 3 uses column index 2.
    const int32_t below = floor == 1 ? 1 : floor - 1;
    int32_t c = t.NodeHashira.at(ty, tx, below);
    // Only the merge table of the wanted axis is followed, unlike Node_HashiraBelow, which tries
    // both. NodeHashira is indexed (ty, tx, floor), but ImpNode (floor, ty, tx).
    if (c == 0)
        c = inX ? t.NodeHashira.at(ty, t.NodeMergeX.at(ty, tx), below)
                : t.NodeHashira.at(t.NodeMergeY.at(ty, tx), tx, below);
    // Column numbers are 1-based into ImpBuzai. Callers must test found, because the 0 returned
    // here is also a possible coordinate.
    if (c < 1 || c > static_cast<int32_t>(t.ImpBuzai.size())) return 0;
    const members::Mem_Zahyo& z = t.ImpBuzai[c - 1].Zahyo1;
    const int32_t p = floor == 1 ? 1 : 2;
    if (!z.holds(2)) return 0;
    found = -1;
    return inX ? z.X(p) : z.Y(p);
}

}  // namespace

float Node_HashiraX(const ImportTables& t, int32_t tx, int32_t ty, int32_t floor, int16_t& found) {
    return NodeColumn(t, tx, ty, floor, found, true);
}

float Node_HashiraY(const ImportTables& t, int32_t tx, int32_t ty, int32_t floor, int16_t& found) {
    return NodeColumn(t, tx, ty, floor, found, false);
}

int32_t Node_HashiraBelow(const ImportTables& t, int32_t floor, int32_t tx, int32_t ty) {
    if (floor <= 1) return 0;
    int32_t c = t.NodeHashira.at(ty, tx, floor - 1);
    // The merged node along X is tried before the one along Y, so X wins when both have a column.
    if (c == 0) c = t.NodeHashira.at(ty, t.NodeMergeX.at(ty, tx), floor - 1);
    if (c == 0) c = t.NodeHashira.at(t.NodeMergeY.at(ty, tx), tx, floor - 1);
    return c;
}

std::string Slab_CornerMark(const ImportTables& t, std::string_view code, int32_t tx, int32_t ty,
                            int32_t floor) {
    auto present = [](const std::string& s) { return !s.empty() && s != "*"; };
    // A span is stored under its lower node: index tx - 1 ends at this node and index tx starts
    // here.
    const bool minusX = present(t.SpanHariX.at(floor, ty, tx - 1));
    const bool plusX = present(t.SpanHariX.at(floor, ty, tx));
    const bool minusY = present(t.SpanHariY.at(floor, ty - 1, tx));
    const bool plusY = present(t.SpanHariY.at(floor, ty, tx));
    bool both = plusX && minusY;
    if (code == "LU") both = minusX && plusY;
    else if (code == "LD") both = minusX && minusY;
    else if (code == "RU") both = plusX && plusY;
    return both ? "I" : "D";
}

int16_t Slab_SlopePoint(const std::vector<float>& X, const std::vector<float>& Y,
                        const std::vector<float>& Z, Vec3& midpoint, Vec3& slopePoint) {
    const int32_t k = static_cast<int32_t>(std::min({X.size(), Y.size(), Z.size()}));
    if (k < 3) return 0;
    std::vector<float> x(X.begin(), X.begin() + k), y(Y.begin(), Y.begin() + k),
        z(Z.begin(), Z.begin() + k);
    // Works on copies because the corners may be reordered. Counter-clockwise order makes the
    // normal of a convex corner point up, which the uphill step below relies on.
    Polygon_Menseki2(x, y, z, k);
    auto corner = [&](int32_t i) {  // 1-based, corner k + 1 being corner 1
        const int32_t j = (i - 1) % k;
        return Vec3{x[j], y[j], z[j]};
    };
    Vec3 n;
    // If corners 1 to 3 are collinear or coincide, corners 2 to 4 are tried, and the edges
    // examined start at corner 2 as well.
    int32_t first = 1;
    if (Inp3D_Normal(corner(1), corner(2), corner(3), n) != 0) {
        first = 2;
        if (k < 4 || Inp3D_Normal(corner(2), corner(3), corner(4), n) != 0) return 0;
    }
    Vec3 mid;
    double lowest = 999999;
    for (int32_t i = first; i < first + 3; ++i) {
        const Vec3 a = corner(i), b = corner(i + 1);
        const Vec3 m{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
        // The strict comparison keeps the earlier of two equally low edges.
        if (m.z < lowest) lowest = m.z, mid = m;
    }
    midpoint = mid;
    slopePoint = mid;
    // The horizontal length of the unit normal is the sine of the slope. It is cut down to two
    // decimals, so a sine below 0.01 counts as level.
    const double h = std::floor(std::hypot(n.x, n.y) * 100) / 100;
    if (h != 0) {
        // An upward normal leans downhill, so going against it climbs. With n = (0.6, 0, 0.8), h
        // is 0.6: x falls by 200 and z rises by 200 * 0.6 / 0.8 = 150.
        slopePoint.x = mid.x - 200 * n.x / h;
        slopePoint.y = mid.y - 200 * n.y / h;
        const double rise = std::sqrt(1 - h * h);
        // A vertical slab has h = 1 and no finite rise, so z stays at the midpoint's.
        if (rise != 0) slopePoint.z = mid.z + 200 * h / rise;
    }
    return -1;
}

void CantiEdge_Check(const ImportTables& t, int32_t tx, int32_t ty, int32_t floor, int16_t& onTx,
                     int16_t& onTy) {
    onTx = onTy = 0;
    const int32_t n = std::min<int32_t>(t.CantiEdgeNum, static_cast<int32_t>(t.CantiEdge.size()));
    for (int32_t i = 0; i < n; ++i) {
        const Inp_CantiEdge& e = t.CantiEdge[i];
        if (e.Kai != floor) continue;
        // An edge of a single node has equal Ty ends, so it counts only as lying along Tx. From
        // must not exceed To, or the edge matches no node. Flags add up over the edges, and a node
        // where two directions meet gets both.
        if (e.TyFrom != e.TyTo && e.TxFrom == tx && e.TxTo == tx && e.TyFrom <= ty && ty <= e.TyTo)
            onTy = -1;
        if (e.TyFrom == ty && e.TyTo == ty && e.TxFrom <= tx && tx <= e.TxTo) onTx = -1;
    }
}

}  // namespace plenova::import::structural
