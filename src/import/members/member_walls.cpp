// Walls, wall openings and wall elevation sheets.
//
// A wall arrives as a point ladder: odd points on the bottom edge, even points on the top
// edge. It becomes a plan box when it stands upright as a rectangle (level or sloped top), or
// else an elevation sheet holding one figure that shows the wall in its own plane. Openings
// become members of their own before any member is built and are drawn 10 mm thicker than
// their wall so that they show through it.

#include <cmath>
#include <vector>

#include "document/figure_shape.h"
#include "draw/draw_primitives.h"
#include "geometry/plane_geometry.h"
#include "geometry/vector3d.h"
#include "import/members/member_build_context.h"
#include "shapes/triangulation.h"

namespace plenova::import::members {

using document::ZukeiData;

namespace {

// Ties round to even in the default mode, so 62.5 gives 62. NaN and infinities become 0, and
// larger values stop at the ends of the int32_t range, because casting a double from outside it is
// undefined.
int32_t WholeMm(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int32_t>(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0));
}

struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The segment moved sideways by d (whole millimetres), towards increasing Y.
Segment Shifted(double x1, double y1, double x2, double y2, double d) {
    Segment s;
    draw::Offset_Segment(WholeMm(x1), WholeMm(y1), WholeMm(x2), WholeMm(y2), WholeMm(d), s.x1, s.y1,
                         s.x2, s.y2);
    return s;
}

// Height where the vertical through (x, y) meets the plane through three points.
float HeightOnPlane(const PointXYZf& a, const PointXYZf& b, const PointXYZf& c, float x, float y) {
    // The vertical is handed over as two points, (x, y, 0) and (x, y, 100000). A nonzero return is
    // read as no crossing, and the height is then 0.
    float cx = 0, cy = 0, cz = 0;
    if (geometry::Get3D_CrossPoint(a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z, x, y, 0, x, y,
                                   100000, cx, cy, cz) != 0)
        return 0;
    return cz;
}

}  // namespace

// Needs an even count of at least four points, held by the arrays, and a bottom edge with some
// length in plan. With six points the ends compared are 1 and 5. addWallOpenings divides by that
// length and relies on this test.
bool MemBuild::wallShapeUsable(const Mem_Buzai& m) {
    const int32_t n = m.Zahyo1.Num;
    if (n < 4 || n % 2 != 0 || !m.Zahyo1.holds(n)) return false;
    // the first and the last bottom point give the wall its direction
    return m.Zahyo1.X(1) != m.Zahyo1.X(n - 1) || m.Zahyo1.Y(1) != m.Zahyo1.Y(n - 1);
}

// Gives an opening a four-point ladder of its own, which buildWall then handles like a wall. The
// new members are gathered in a separate list, because appending to the table during the loop
// could move the records that w and z refer to.
void MemBuild::addWallOpenings() {
    std::vector<Mem_Buzai> added;
    for (const Mem_Buzai& w : t.MemMembers) {
        if ((w.Syu != KindWall && w.Syu != KindWall5) || w.KaikoNum <= 0) continue;
        if (!wallShapeUsable(w)) continue;  // skipped with its openings
        const Mem_Zahyo& z = w.Zahyo1;
        const int32_t last = z.Num - 1;
        const double ex = double(z.X(last)) - z.X(1), ey = double(z.Y(last)) - z.Y(1);
        const double len = std::hypot(ex, ey);
        const double ux = ex / len, uy = ey / len;
        float nx = 0, ny = 0, nz = 0;
        const bool normal =
            geometry::Get3D_Normal(z.X(1), z.Y(1), z.Z(1), z.X(2), z.Y(2), z.Z(2), z.X(last),
                                   z.Y(last), z.Z(last), nx, ny, nz) == 0;
        // In a leaning wall, ratio tells how far up the edge from point 1 to point 2 a height
        // lies, so that the opening follows the lean. With rise 300 and a height of 90 it is 0.3,
        // and a plan drift of 20 along that edge moves the point by 6. Otherwise it is 0 and the
        // opening stays plumb. The test on rise also prevents a division by zero.
        const double rise = double(z.Z(2)) - z.Z(1);
        const bool leaning = (nz < -0.01f || nz > 0.1f) && rise != 0;
        auto ratio = [&](double v) { return leaning ? v / rise : 0.0; };
        for (int32_t j = 1; j <= w.KaikoNum; ++j) {
            const Mem_Kaiko* o = w.opening(j);
            if (!o) break;
            Mem_Buzai op;
            op.Syu = KindOpening;
            op.DanmenNo = w.DanmenNo;
            op.Name = Name_AddOP(w.Name);
            op.TxNo = w.TxNo;
            op.TyNo = w.TyNo;
            op.Zahyo1.resize(4);
            if (normal) {
                const double dxw = double(z.X(2)) - z.X(1), dyw = double(z.Y(2)) - z.Y(1);
                // TopTakasa is the height of the opening's upper edge above point 1, so the lower
                // edge lies at TopTakasa - Takasa: 210 and 120 give a lower edge at 90. Dx and Dy
                // are plan offsets from point 1.
                const double r1 = ratio(o->TopTakasa - o->Takasa), r2 = ratio(o->TopTakasa);
                const double q1x = z.X(1) + o->Dx + dxw * r1, q1y = z.Y(1) + o->Dy + dyw * r1;
                const double q1z = double(z.Z(1)) + o->TopTakasa - o->Takasa;
                const double q2x = z.X(1) + o->Dx + dxw * r2, q2y = z.Y(1) + o->Dy + dyw * r2;
                const double q2z = q1z + o->Takasa;
                const double wx = o->Haba * ux, wy = o->Haba * uy;
                const double px[4] = {q1x, q2x, q1x + wx, q2x + wx};
                const double py[4] = {q1y, q2y, q1y + wy, q2y + wy};
                const double pz[4] = {q1z, q2z, q1z, q2z};
                for (int i = 0; i < 4; ++i) {
                    op.Zahyo1.X(i + 1) = static_cast<float>(px[i]);
                    op.Zahyo1.Y(i + 1) = static_cast<float>(py[i]);
                    op.Zahyo1.Z(i + 1) = static_cast<float>(pz[i]);
                }
                op.Kai1 = w.Kai1;
                op.Kai2 = w.Kai2;
            }
            added.push_back(std::move(op));
        }
    }
    for (auto& op : added) TableAppend(t.MemMembers, std::move(op));
}

void MemBuild::buildWall(const Mem_Buzai& m, const Mem_KabeDanmen& sec) {
    const Mem_Zahyo& z = m.Zahyo1;
    const bool opening = m.Syu == KindOpening;
    const ImportKindStyle& style = opening            ? s.Style.Opening
                                   : sec.KabeSyu == 0 ? s.Style.WallShear
                                   : sec.KabeSyu == 2 ? s.Style.Parapet
                                                      : s.Style.WallOther;
    // Atsu is in centimetres: 15 gives a wall of 150 mm and an opening of 160 mm. The plan box is
    // centred on the wall's line, so the opening stands out by 5 mm on both faces.
    float t = 10 * sec.Atsu + (opening ? 10.0f : 0.0f);

    auto common = [&](ZukeiData& f) {
        f.ShowFlg = -1;
        f.Name = m.Name;
        f.YaSyu = 0;
        f.YaSize = s.ArrowSize;
        f.TopOffNum = 1;
        Dim(f.TopOffX, 1);
        Dim(f.TopOffY, 1);
        f.SizeNum = 4;
        Dim(f.Size3D, 4);
        f.Koguchi1 = 2;
        f.Koguchi2 = 2;
        f.LineWidth = 1;
        ApplyStyle(f, style);
    };

    // The comparisons are exact. A top point that differs from its bottom point in plan by the
    // smallest amount sends the wall to the elevation branch, and so does a bottom edge that is
    // not level.
    const bool upright = z.Num == 4 && z.X(1) == z.X(2) && z.Y(1) == z.Y(2) && z.X(3) == z.X(4) &&
                         z.Y(3) == z.Y(4) && z.Z(1) == z.Z(3);
    const float x1 = 10 * z.X(1), y1 = 10 * z.Y(1), x3 = 10 * z.X(3), y3 = 10 * z.Y(3);

    if (upright) {
        // cases A and B: a plan box
        const bool levelTop = z.Z(2) == z.Z(4);
        if (levelTop ? t < 0 : t == 0) t = 10;
        if (!roomFor(false)) return;
        ZukeiData& f = appendFigure();
        common(f);
        f.Syu = ZukeiData::SyuBox;
        f.Keijo3D = ZukeiData::ShapeBar;
        f.PointNum = 4;
        Dim(f.X, 4);
        Dim(f.Y, 4);
        // The first shift goes half the thickness to one side, the second the full thickness back.
        // A wall from (0, 0) to (5000, 0) with t = 150 gets faces at y = 75 and y = -75. The
        // second face is listed backwards so that the corners run round the rectangle and do not
        // cross.
        const Segment a = Shifted(x1, y1, x3, y3, t / 2);
        const Segment c = Shifted(a.x1, a.y1, a.x2, a.y2, -t);
        const double px[4] = {a.x1, a.x2, c.x2, c.x1}, py[4] = {a.y1, a.y2, c.y2, c.y1};
        for (int i = 0; i < 4; ++i) {
            f.X(i + 1) = static_cast<float>(px[i]);
            f.Y(i + 1) = static_cast<float>(py[i]);
        }
        const float l1 = storyLevel(m.Kai1), l2 = storyLevel(m.Kai2);
        if (levelTop) {
            f.Koubai = 0;
            SetSideSizes(f);
            f.TopNum = 2;
            f.OutNum = 0;
            Dim(f.Takasa, 2);
            f.Takasa(1) = 10 * z.Z(1);
            f.Takasa(2) = 10 * z.Z(2);
            setStoryLevels(f, m.Kai1, m.Kai2);
        } else {
            f.Koubai = 1;
            // the 3D view's order for sloped boxes (clockwise seen from above); the heights
            // follow per point below
            view3d::models::GL_PolygonCCW(std::span<float>(&f.X(1), 4),
                                          std::span<float>(&f.Y(1), 4), 4);
            Dim(f.Kai, 4);
            Dim(f.Lvl, 4);
            f.Kai(1) = m.Kai1;
            f.Kai(2) = m.Kai2;
            f.Kai(3) = f.Kai(4) = m.Kai1;
            f.OutNum = 2;
            Dim(f.OutX, 2);
            Dim(f.OutY, 2);
            f.OutX(1) = x1, f.OutY(1) = y1, f.OutX(2) = x3, f.OutY(2) = y3;
            f.TopNum = 4;
            Dim(f.TopTakasa, 4);
            f.TopTakasa(1) = 10 * z.Z(1);
            f.TopTakasa(2) = 10 * z.Z(2);
            f.TopTakasa(3) = 10 * z.Z(4);
            f.Lvl(1) = 10 * z.Z(1) - l1;
            f.Lvl(2) = 10 * z.Z(2) - l2;
            f.Lvl(3) = 10 * z.Z(2) - l1;
            f.Lvl(4) = 10 * z.Z(4) - l1;
            // the sloped top: level across the wall
            const PointXYZf pa{x1, y1, 10 * z.Z(2)}, pb{x3, y3, 10 * z.Z(4)},
                pc{x3 - (y3 - y1), y3 + (x3 - x1), 10 * z.Z(4)};
            // The heights are read at the corners as they stand after GL_PolygonCCW, so this must
            // follow the reordering; done earlier, a corner could receive the height of the other
            // end. For tops of 2800 and 3200, the two corners at one end get 2800 and the two at
            // the other 3200.
            Dim(f.Takasa, 4);
            for (int j = 1; j <= 4; ++j) f.Takasa(j) = HeightOnPlane(pa, pb, pc, f.X(j), f.Y(j));
            SetSideSizes(f);
        }
        enterLastFigure();
        return;
    }

    // cases C and D: an elevation sheet
    if (t == 0) t = 10;
    if (!roomFor(true)) return;
    const int32_t n = z.Num;
    // Both top points must lie within 1 cm, in plan, of the line through the bottom points; the
    // coordinates are still in centimetres here. The side edges may be skew and the heights
    // uneven. More points or a larger lean lead to the polygon.
    const bool box =
        n == 4 &&
        geometry::Get_PointLineDistance(z.X(2), z.Y(2), z.X(1), z.Y(1), z.X(3), z.Y(3)) <= 1 &&
        geometry::Get_PointLineDistance(z.X(4), z.Y(4), z.X(1), z.Y(1), z.X(3), z.Y(3)) <= 1;
    const int32_t e = n - 1;  // the last bottom point
    const float xe = 10 * z.X(e), ye = 10 * z.Y(e);
    const float l1 = storyLevel(m.Kai1);
    auto along = [&](int32_t j) {
        return Mem_RotateBySegment(x1, y1, xe, ye, 10 * z.X(j), 10 * z.Y(j)).x;
    };
    auto h = [&](int32_t j) { return 10 * z.Z(j) - l1; };

    document::RitsumenData sheet;
    sheet.ShowFlg = -1;
    sheet.Name = kElevationName + std::to_string(page.RtCount + 1);
    sheet.Kai = m.Kai1;
    sheet.Lvl = 0;
    sheet.Pic.redim(0, 1);
    sheet.PicCount = 1;
    float extentW = 0, extentH = 0;
    if (doc.hasPage(1) && doc.page(1).Pic.contains(0)) {
        extentW = doc.page(1).Pic(0).W;
        extentH = doc.page(1).Pic(0).H;
    }
    sheet.Pic(0).W = extentW;
    sheet.Pic(0).H = extentH;

    ZukeiData f;
    common(f);
    if (box) {
        const Segment b = Shifted(x1, y1, x3, y3, t / 2);
        sheet.X1 = static_cast<float>(b.x1);
        sheet.Y1 = static_cast<float>(b.y1);
        sheet.X2 = static_cast<float>(b.x2);
        sheet.Y2 = static_cast<float>(b.y2);
        f.Syu = ZukeiData::SyuBox;
        f.Keijo3D = ZukeiData::ShapeBar;
        f.PointNum = 4;
        Dim(f.X, 4);
        Dim(f.Y, 4);
        const int32_t order[4] = {1, 2, 4, 3};
        for (int i = 0; i < 4; ++i) {
            f.X(i + 1) = i == 0 ? 0.0f : along(order[i]);
            f.Y(i + 1) = h(order[i]);
        }
        f.TopNum = 2;
        Dim(f.Takasa, 2);
        f.Takasa(1) = 0;
        f.Takasa(2) = t;
        Dim(f.Kai, 4);
        Dim(f.Lvl, 4);
        f.Lvl(2) = t;
        f.OutNum = 0;
        f.Levellayer = m.Kai1;
        SetSideSizes(f);
    } else {
        const float theta = Mem_VectorAngle(x1, y1, xe, ye);
        const float len = static_cast<float>(std::hypot(double(xe) - x1, double(ye) - y1));
        const PointXYf b1 = Mem_RotatePoint(theta, 0, 0, 0, -t / 2);
        const PointXYf b2 = Mem_RotatePoint(theta, 0, 0, len, -t / 2);
        sheet.X1 = x1 + b1.x;
        sheet.Y1 = y1 + b1.y;
        sheet.X2 = x1 + b2.x;
        sheet.Y2 = y1 + b2.y;
        f.Syu = ZukeiData::SyuPolygon;
        f.PointNum = n;
        Dim(f.X, n);
        Dim(f.Y, n);
        // up the start, along the top, back along the bottom: 1, 2, 4, .., n, n-1, n-3, .., 3
        std::vector<int32_t> visit{1};
        // For six points the order is 1, 2, 4, 6, 5, 3. With an even n this lists n points, which
        // the loop over visit[k - 1] depends on.
        for (int32_t j = 2; j <= n; j += 2) visit.push_back(j);
        for (int32_t j = n - 1; j >= 3; j -= 2) visit.push_back(j);
        for (int32_t k = 1; k <= n; ++k) {
            const int32_t j = visit[k - 1];
            f.X(k) = j == 1 ? 0.0f : along(j);
            f.Y(k) = h(j);
        }
        Dim(f.Kai, std::max<int32_t>(n, 4));
        Dim(f.Lvl, std::max<int32_t>(n, 4));
        f.Levellayer = m.Kai1;
        f.Koubai = 2;
        f.Size2 = t;
        f.OutNum = 2;
        Dim(f.OutX, 2);
        Dim(f.OutY, 2);
        // These are positions in the outline, not ladder numbers: m1 holds the last bottom point
        // and m2 the last top point. With n = 6 they are 5 and 4, where the order above has points
        // 5 and 6. The two Out points form an upright line midway between the ends, from their
        // mean bottom height to their mean top height.
        const int32_t m1 = n / 2 + 2, m2 = n / 2 + 1;
        f.OutX(1) = (f.X(1) + f.X(m1)) / 2;
        f.OutY(1) = (f.Y(1) + f.Y(m1)) / 2;
        f.OutX(2) = f.OutX(1);
        f.OutY(2) = (f.Y(2) + f.Y(m2)) / 2;
        // lean: the distance of P1 from the line through P2 and Pn, signed by the side
        double fx = 0, fy = 0;
        const double d =
            geometry::Get_PointLineDistance(z.X(1), z.Y(1), z.X(2), z.Y(2), z.X(n), z.Y(n), fx, fy);
        const float phi =
            Mem_VectorAngle(z.X(1), z.Y(1), static_cast<float>(fx), static_cast<float>(fy));
        // phi is the plan direction from point 1 to the foot of the perpendicular. With equal TxNo
        // the half turn from 90 up to 270 counts as negative, otherwise the one from 0 up to 180.
        // A distance of 30 cm is stored as -300 or 300.
        const bool negative =
            m.TxNo[0] == m.TxNo[1] ? (phi >= 90 && phi < 270) : (phi >= 0 && phi < 180);
        f.TopNum = 4;
        Dim(f.TopTakasa, 4);
        f.TopTakasa(3) = static_cast<float>((negative ? -10 : 10) * d);
        f.Lvl(3) = f.TopTakasa(2);
        f.Lvl(4) = f.TopTakasa(3);
        Dim(f.Takasa, n);
        // The lean is spread over the height: 0 at the mean bottom, the full value at the mean
        // top, and level along the wall. With a lean of 300 over a height of 3000, a point 1000 up
        // gets 100.
        if (f.TopTakasa(3) != 0) {
            const float dx = f.OutX(2) - f.OutX(1), dy = f.OutY(2) - f.OutY(1);
            const PointXYZf pa{f.OutX(1), f.OutY(1), 0}, pb{f.OutX(2), f.OutY(2), f.TopTakasa(3)},
                pc{f.OutX(2) - dy, f.OutY(2) + dx, f.TopTakasa(3)};
            for (int32_t j = 1; j <= n; ++j)
                f.Takasa(j) = HeightOnPlane(pa, pb, pc, f.X(j), f.Y(j));
        }
    }
    const float baseLen =
        static_cast<float>(std::hypot(double(sheet.X2) - sheet.X1, double(sheet.Y2) - sheet.Y1));
    // Centres the base line across the picture: a width of 42000 and a base of 6000 give 18000 to
    // 24000.
    sheet.RtX1 = extentW / 2 - baseLen / 2;
    sheet.RtY1 = 5000;
    sheet.RtX2 = sheet.RtX1 + baseLen;
    sheet.RtY2 = 5000;
    sheet.Zu.redim(1, 1);
    sheet.Zu(1) = std::move(f);
    sheet.ZuCount = 1;
    AddDrawOrder(sheet.ObjList, sheet.ObjCount, document::KindZukei, 1);
    page.Rt.append(std::move(sheet), 1);
    // The count has to be refreshed before the object index is added, because it serves there as
    // the new sheet's number.
    page.RtCount = static_cast<int16_t>(page.Rt.size());
    Mem_AddObjIndex(page, document::KindRitsumen, page.RtCount);
}

}  // namespace plenova::import::members
