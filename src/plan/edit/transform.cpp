/*
 * Applies one drag operation, named by EditMode2, to a record that VisitObject finds by kind and
 * number. MoveObjectGet copies the record into the work set and transforms the copy, while
 * TransformInPlace changes the page's own record; both go through TransformRecord, which picks the
 * routine for the record's type at compile time. The base point and the cursor travel as
 * references, because some edits project them onto a line and hand the projected point back to the
 * caller. Figures, scaffolds and machines also hold values derived from their points, and edits
 * that reshape them must refresh those values after the points are written.
 */
#include "plan/edit/transform.h"

#include <cmath>
#include <type_traits>

#include "document/figure_shape.h"
#include "document/scaffold_tables.h"
#include "geometry/plane_geometry.h"
#include "plan/page_objects.h"
#include "plan/painter_geometry.h"
#include "shapes/machine_geometry.h"

namespace plenova::plan::edit {

using platform::BoundedArray;

namespace {

bool Is(std::string_view v, std::initializer_list<std::string_view> list) {
    for (std::string_view s : list)
        if (v == s) return true;
    return false;
}

// These four operations shift the points by the same cursor offset, so every kind of record
// handles them in one branch.
bool IsTranslate(std::string_view op) {
    return Is(op, {"Move", "Copy", "Duplicate", "PitchCopy"});
}

bool IsParallel(std::string_view op) {
    return op == "V-Move" || op == "V-Copy";
}

// The axis move: along X when |dx| > |dy|, else along Y.
void AxisStep(float dx, float dy, float& ax, float& ay) {
    // Equal offsets fall to the Y branch: (5, 5) gives the step (0, 5).
    if (std::fabs(dx) > std::fabs(dy)) {
        ax = dx;
        ay = 0;
    } else {
        ax = 0;
        ay = dy;
    }
}

// Projects the point onto the line through the two given ends. The geometry routine works in
// double, so its result is narrowed here to the float that the records store.
void Foot(float px, float py, float x1, float y1, float x2, float y2, float& fx, float& fy) {
    double x = 0, y = 0;
    geometry::Get_PerpFoot(px, py, x1, y1, x2, y2, x, y);
    fx = static_cast<float>(x);
    fy = static_cast<float>(y);
}

// Does the work of Foot and also returns the distance, which the parallel moves test against 0 to
// skip a cursor that already lies on the line.
float Dist(float px, float py, float x1, float y1, float x2, float y2, float& fx, float& fy) {
    double x = 0, y = 0;
    const double d = geometry::Get_PointLineDistance(px, py, x1, y1, x2, y2, x, y);
    fx = static_cast<float>(x);
    fy = static_cast<float>(y);
    return static_cast<float>(d);
}

// Rotates (x, y) about (cx, cy) by `degrees` counter-clockwise.
void Rotate(float degrees, float cx, float cy, float& x, float& y) {
    Kaiten_Point(Machine_Radians(degrees), cx, cy, x, y, x, y);
}

// Both limits are inclusive, and an empty range does nothing. X and Y are checked separately at
// each index, so a point count larger than an array shifts only the entries that exist.
void TranslateArrays(BoundedArray<float>& xs, BoundedArray<float>& ys, int from, int to, float dx,
                     float dy) {
    for (int i = from; i <= to; ++i) {
        if (xs.contains(i)) xs(i) += dx;
        if (ys.contains(i)) ys(i) += dy;
    }
}

// Unlike the translation, this needs both coordinates at an index, because each rotated coordinate
// depends on the old value of the other; an index with only one of them is skipped.
void RotateArrays(BoundedArray<float>& xs, BoundedArray<float>& ys, int from, int to, float a,
                  float cx, float cy) {
    for (int i = from; i <= to; ++i)
        if (xs.contains(i) && ys.contains(i)) Rotate(a, cx, cy, xs(i), ys(i));
}

// A missing size reads as 0, which the callers treat as "not set" or as zero width.
float SizeAt(const ZukeiData& z, int i) {
    return z.Size3D.contains(i) ? z.Size3D(i) : 0.0f;
}

// ---- Gates and enclosures ----

template <class R>
void TransformTwoEnds(R& r, const EditContext& ctx, float& DownX, float& DownY, float X, float Y,
                      float fixed) {
    const std::string_view op = ctx.EditMode2;
    const float dx = X - DownX, dy = Y - DownY;
    if (IsTranslate(op)) {
        for (int i = 0; i < 2; ++i) {
            r.X[i] += dx;
            r.Y[i] += dy;
        }
    } else if (IsParallel(op)) {
        // The base point is moved onto the foot of the cursor, so the shift below is at right
        // angles to the line. For a line (0,0)-(10,0) and the cursor at (4,3) the foot is (4,0)
        // and both ends move by (0,3).
        Foot(X, Y, r.X[0], r.Y[0], r.X[1], r.Y[1], DownX, DownY);
        for (int i = 0; i < 2; ++i) {
            r.X[i] += X - DownX;
            r.Y[i] += Y - DownY;
        }
    } else if (op == "Kaiten") {
        const float a = KaitenAngle(DownX, DownY, X, Y, fixed);
        for (int i = 0; i < 2; ++i) Rotate(a, DownX, DownY, r.X[i], r.Y[i]);
    } else if (op == "Vertex" || op == "Elastic") {
        // Handle code 11 means the first end; any other code edits the second.
        const int end = ctx.DrugPointNo == 11 ? 0 : 1;
        float fx = X, fy = Y;
        // Stretching projects the cursor onto the present line, so the length changes and the
        // direction stays. A vertex move takes the cursor as it is.
        if (op == "Elastic") Foot(X, Y, r.X[0], r.Y[0], r.X[1], r.Y[1], fx, fy);
        r.X[end] = fx;
        r.Y[end] = fy;
    }
}

// ---- Scaffolds ----

bool ScaffoldEnds(const AshibaData& a) {
    // Scaffold points run from 0 to PointNum inclusive, so n is the index of the last point and
    // not the number of points. The branches that index both ends directly depend on this check.
    const int n = a.PointNum;
    return n >= 0 && a.X.contains(0) && a.X.contains(n) && a.Y.contains(0) && a.Y.contains(n) &&
           a.OutX.contains(0) && a.OutX.contains(n) && a.OutY.contains(0) && a.OutY.contains(n);
}

void TransformScaffold(AshibaData& a, const EditContext& ctx, float& DownX, float& DownY, float X,
                       float Y, float fixed) {
    const std::string_view op = ctx.EditMode2;
    const int n = a.PointNum;
    // Applies the same change to the inner and the outer line, so a move or a turn keeps the
    // distance between them.
    auto both = [&](auto fn) {
        fn(a.X, a.Y);
        fn(a.OutX, a.OutY);
    };
    // Moves and turns return early: they do not change the scaffold's length, so the two tables
    // refreshed at the end are left alone.
    if (IsTranslate(op)) {
        both([&](auto& xs, auto& ys) { TranslateArrays(xs, ys, 0, n, X - DownX, Y - DownY); });
        return;
    }
    if (op == "Kaiten") {
        const float ang = KaitenAngle(DownX, DownY, X, Y, fixed);
        both([&](auto& xs, auto& ys) { RotateArrays(xs, ys, 0, n, ang, DownX, DownY); });
        return;
    }
    if (!ScaffoldEnds(a)) return;
    if (IsParallel(op)) {
        // The foot is taken on the line that was grabbed, inner for code 21 and outer otherwise,
        // so that this line ends up passing through the cursor.
        if (ctx.DrugPointNo == 21)
            Foot(X, Y, a.X(0), a.Y(0), a.X(n), a.Y(n), DownX, DownY);
        else
            Foot(X, Y, a.OutX(0), a.OutY(0), a.OutX(n), a.OutY(n), DownX, DownY);
        both([&](auto& xs, auto& ys) { TranslateArrays(xs, ys, 0, n, X - DownX, Y - DownY); });
        return;
    }
    const int end = ctx.DrugPointNo == 11 ? 0 : n;
    if (op == "Vertex") {
        // Only the inner end is written here; the matching outer end is left to
        // Set_AshibaOuterEnds, which therefore has to run after both coordinates are set.
        a.X(end) = X;
        a.Y(end) = Y;
        document::Set_AshibaOuterEnds(a);
    } else if (op == "Elastic") {
        float ix = 0, iy = 0, ox = 0, oy = 0;
        // The cursor is projected onto each line separately, so both lines keep their own
        // direction while the scaffold grows or shrinks.
        Foot(X, Y, a.X(0), a.Y(0), a.X(n), a.Y(n), ix, iy);
        Foot(X, Y, a.OutX(0), a.OutY(0), a.OutX(n), a.OutY(n), ox, oy);
        a.X(end) = ix;
        a.Y(end) = iy;
        a.OutX(end) = ox;
        a.OutY(end) = oy;
    } else {
        return;
    }
    // Reached only by Vertex and Elastic, which move one end. Both tables must be brought into
    // line with the new ends here, since no later step in this file does it.
    document::Set_AshibaPitchTable(a, 0);
    document::Resize_AshibaDanTable(a, 0);
}

// ---- Elevation sheets ----

void TransformSheet(RitsumenData& r, const EditContext& ctx, float DownX, float DownY, float X,
                    float Y, float fixed) {
    const std::string_view op = ctx.EditMode2;
    const float dx = X - DownX, dy = Y - DownY;
    if (IsTranslate(op)) {
        TranslateRecord(r, dx, dy);
    } else if (IsParallel(op)) {
        // A single sheet moves at right angles to its own line. Several sheets take one common
        // axis step instead, because separate perpendicular moves would change their positions
        // relative to each other.
        if (ctx.SelectedCount == 1) {
            float fx = 0, fy = 0;
            if (Dist(X, Y, r.X1, r.Y1, r.X2, r.Y2, fx, fy) > 0) TranslateRecord(r, X - fx, Y - fy);
        } else {
            float ax = 0, ay = 0;
            AxisStep(dx, dy, ax, ay);
            TranslateRecord(r, ax, ay);
        }
    } else if (op == "Kaiten") {
        const float a = KaitenAngle(DownX, DownY, X, Y, fixed);
        Rotate(a, DownX, DownY, r.X1, r.Y1);
        Rotate(a, DownX, DownY, r.X2, r.Y2);
    } else if (op == "Vertex" || op == "Elastic") {
        float fx = X, fy = Y;
        if (op == "Elastic") Foot(X, Y, r.X1, r.Y1, r.X2, r.Y2, fx, fy);
        // Sheets choose their end by EditPoint, not by the handle code that gates and scaffolds
        // use. Any value other than 1 or 2 leaves the sheet unchanged.
        if (ctx.EditPoint == 1) {
            r.X1 = fx;
            r.Y1 = fy;
        } else if (ctx.EditPoint == 2) {
            r.X2 = fx;
            r.Y2 = fy;
        }
    }
}

// ---- Cranes and machines ----

void MachineAngles(MachineData& m) {
    // Both angles are directions seen from point 1. Get_Kakudo counts in tenths of a degree, so a
    // result of 905 is stored as 90.5.
    m.Angle2 = Get_Kakudo(m.X1, m.Y1, m.X2, m.Y2) / 10.0f;
    m.Angle3 = Get_Kakudo(m.X1, m.Y1, m.X3, m.Y3) / 10.0f;
}

void TransformMachine(MachineData& m, const EditContext& ctx, float DownX, float DownY, float X,
                      float Y, float fixed) {
    const std::string_view op = ctx.EditMode2;
    const float dx = X - DownX, dy = Y - DownY;
    if (IsTranslate(op)) {
        TranslateRecord(m, dx, dy);
    } else if (IsParallel(op)) {
        // A machine has no line to measure from, so its parallel move is an axis step even when it
        // is the only selected object.
        float ax = 0, ay = 0;
        AxisStep(dx, dy, ax, ay);
        TranslateRecord(m, ax, ay);
    } else if (op == "Kaiten") {
        const float a = KaitenAngle(DownX, DownY, X, Y, fixed);
        Rotate(a, DownX, DownY, m.X1, m.Y1);
        Rotate(a, DownX, DownY, m.X2, m.Y2);
        Rotate(a, DownX, DownY, m.X3, m.Y3);
        // Turning the points changes both directions, so the stored angles must follow; a
        // translation leaves them valid.
        MachineAngles(m);
    } else if (op == "Body") {
        // Only point 2 and its angle change here. The boom keeps its own point and Angle3, just as
        // the Boom branch leaves point 2 and Angle2 alone.
        m.X2 = X;
        m.Y2 = Y;
        m.Angle2 = Get_Kakudo(m.X1, m.Y1, m.X2, m.Y2) / 10.0f;
    } else if (op == "Boom") {
        m.X3 = X;
        m.Y3 = Y;
        m.Angle3 = Get_Kakudo(m.X1, m.Y1, m.X3, m.Y3) / 10.0f;
    }
}

// ---- Figures ----

struct FigurePoints {
    // A view on the figure's 1-based points that writes straight through to the record. The
    // accessors x and y do not check the index, so has must be asked first; n reads the current
    // PointNum on each call.
    ZukeiData& z;
    int n() const { return z.PointNum; }
    bool has(int i) const { return z.X.contains(i) && z.Y.contains(i); }
    float& x(int i) { return z.X(i); }
    float& y(int i) { return z.Y(i); }
};

// Brings a vertex number into 1..n for a closed outline: with n = 4, 0 becomes 4, 5 becomes 1 and
// -1 becomes 3. A count of 0 or less returns i unchanged, since the loops would otherwise not end.
int Wrap(int i, int n) {
    if (n <= 0) return i;
    while (i < 1) i += n;
    while (i > n) i -= n;
    return i;
}

// Moves P(a) onto the crossing of the line P(a)–P(b) with the line through C along d; a
// parallel pair keeps P(a).
void CarryAlong(FigurePoints& p, int a, int b, float cx, float cy, float ddx, float ddy) {
    // LineCxy2 sets x and y to 0 when the lines are parallel, so the point is written only on
    // success; otherwise it would jump to the origin.
    float x = 0, y = 0;
    if (LineCxy2(p.x(a), p.y(a), p.x(b), p.y(b), cx, cy, cx + ddx, cy + ddy, x, y) != 0) {
        p.x(a) = x;
        p.y(a) = y;
    }
}

// Moves vertex e to C keeping the directions of the two edges that meet there (wrap by n).
void MoveVertexKeepingEdges(FigurePoints& p, int e, float cx, float cy, int n) {
    // Each neighbour slides along its far edge until the edge to the moved vertex has its old
    // direction again. In the square (0,0), (10,0), (10,10), (0,10), moving vertex 1 to (2,3) puts
    // vertex 4 at (2,10) and vertex 2 at (10,3), while vertex 3 stays.
    const int pa = Wrap(e - 1, n), pb = Wrap(e - 2, n);
    const int na = Wrap(e + 1, n), nb = Wrap(e + 2, n);
    // All five points are checked before the first write, so a missing one leaves the whole figure
    // as it was.
    if (!p.has(e) || !p.has(pa) || !p.has(pb) || !p.has(na) || !p.has(nb)) return;
    const float ex = p.x(e), ey = p.y(e);
    CarryAlong(p, pa, pb, cx, cy, p.x(pa) - ex, p.y(pa) - ey);
    CarryAlong(p, na, nb, cx, cy, p.x(na) - ex, p.y(na) - ey);
    p.x(e) = cx;
    p.y(e) = cy;
}

// Reads centre, tilt and half axes from four outline points, changes the half axes, then generates
// the whole outline again. Points 1, 19, 37 and 55 serve as the axis ends: with 72 points the step
// is 5 degrees, which puts them a quarter turn apart.
void CircleEdit(ZukeiData& z, const ZukeiData& source, const EditContext& ctx, float X, float Y) {
    FigurePoints p{z};
    if (!p.has(1) || !p.has(19) || !p.has(37) || !p.has(55) || z.PointNum < 55) return;
    const int t = Get_Kakudo(p.x(1), p.y(1), p.x(37), p.y(37));
    const float mx = (p.x(1) + p.x(37)) / 2, my = (p.y(1) + p.y(37)) / 2;
    auto len = [&](float x, float y) {
        return std::sqrt((x - mx) * (x - mx) + (y - my) * (y - my));
    };
    float a = len(p.x(1), p.y(1));
    float b = len(p.x(19), p.y(19));
    if (ctx.EditMode2 == "CirclePointMove") {
        const int e = ctx.EditPoint;
        // Translates axis handles 1 to 4 into outline points; any other handle gives 0 and leaves
        // both half axes as measured.
        const int i = e == 1 ? 1 : e == 2 ? 19 : e == 3 ? 37 : e == 4 ? 55 : 0;
        if (i != 0) {
            const bool first = e == 1 || e == 3;
            // Handles 1 and 3 set half axis a, handles 2 and 4 set b. The centre computed above
            // stays fixed, so pulling one end moves the opposite end by the same amount.
            const int l1 = first ? 1 : 19, l2 = first ? 37 : 55;
            float fx = 0, fy = 0;
            Foot(X, Y, p.x(l1), p.y(l1), p.x(l2), p.y(l2), fx, fy);
            p.x(i) = fx;
            p.y(i) = fy;
            (first ? a : b) = len(fx, fy);
        }
    } else {
        PlanPoint box[4];
        const int e = ctx.EditPoint;
        if (e < 1 || e > 4 || !GetEnBoxPoint(source, box)) return;
        const float kx = static_cast<float>(box[e - 1].x), ky = static_cast<float>(box[e - 1].y);
        const float corner = len(kx, ky);
        // The corner distance is the divisor of the scale factor, so a circle collapsed onto its
        // centre is left unchanged.
        if (corner <= 0) return;
        float fx = 0, fy = 0;
        // The cursor is projected onto the line from corner to centre and both half axes grow by
        // the same ratio. With half axes 6 and 8 and a corner 10 from the centre, a foot at 15
        // gives k = 1.5 and half axes 9 and 12.
        Foot(X, Y, kx, ky, mx, my, fx, fy);
        const float k = len(fx, fy) / corner;
        a *= k;
        b *= k;
    }
    // One full turn in radians, divided evenly over the outline points.
    const float step = 6.2831852f / static_cast<float>(z.PointNum);
    float phi = 0;
    for (int i = 1; i <= z.PointNum; ++i) {
        if (!p.has(i)) break;
        float x = mx + a * std::cos(phi), y = my + b * std::sin(phi);
        Rotate(t / 10.0f, mx, my, x, y);
        // Rounds to hundredths: 12.346 becomes floor(1235.1) / 100 = 12.35.
        p.x(i) = std::floor(100 * x + 0.5f) / 100;
        p.y(i) = std::floor(100 * y + 0.5f) / 100;
        phi += step;
    }
}

// Turns a text about the centre of its measured block so that it points at the cursor. Without a
// measuring function, a usable measurement or both points, the text stays as it is.
void TextTurn(ZukeiData& z, const EditContext& ctx, float X, float Y) {
    FigurePoints p{z};
    if (!ctx.measureText || !p.has(1) || !p.has(2)) return;
    const TextMeasure m = ctx.measureText(z);
    if (!m.measured) return;
    float ux = p.x(2) - p.x(1), uy = p.y(2) - p.y(1);
    const float ul = std::sqrt(ux * ux + uy * uy);
    if (ul > 0) {
        ux /= ul;
        uy /= ul;
    } else {
        // Coinciding points have no direction, so the text is taken to run along X.
        ux = 1;
        uy = 0;
    }
    // Point 2 is first set to the measured width from point 1, because the block centre computed
    // next depends on that distance.
    p.x(2) = p.x(1) + m.W * ux;
    p.y(2) = p.y(1) + m.W * uy;
    // The block lies on the right of the direction: the far corner on point 2's side.
    const float tx = p.x(2) + m.H * uy, ty = p.y(2) - m.H * ux;
    const float qx = (p.x(1) + tx) / 2, qy = (p.y(1) + ty) / 2;
    const float vx = X - qx, vy = Y - qy;
    const float vl = std::sqrt(vx * vx + vy * vy);
    // A cursor exactly on the centre gives no direction to turn to. Point 2 has already been set
    // to the measured width by then.
    if (!(vl > 0)) return;
    const float nx = vx / vl, ny = vy / vl;
    const float w = m.W / 2;
    if (!(w > 0)) return;
    // Shifts both points to the left of the new direction by L, from the centre line of the block
    // to the line the text hangs from. For direction (1,0) the offset is (0, L).
    const float ox = -ny * m.L, oy = nx * m.L;
    p.x(1) = qx - w * nx + ox;
    p.y(1) = qy - w * ny + oy;
    p.x(2) = qx + w * nx + ox;
    p.y(2) = qy + w * ny + oy;
    z.TextW = m.TextW;
    z.TextH = m.TextH;
}

// Refreshes what depends on the points and therefore runs after they are final. The circle edits
// pass hSection as false, since the box outline does not concern them.
void FigureRebuilds(ZukeiData& z, const EditContext& ctx, bool hSection) {
    using Z = ZukeiData;
    if (hSection && ctx.EditMode == "Box" && z.Syu == Z::SyuBox && z.Keijo3D == 30 &&
        SizeAt(z, 5) > 0 && SizeAt(z, 6) > 0)
        document::Make_BoxOutline12(z, "SET", SizeAt(z, 5), SizeAt(z, 6), "Y");
    if ((z.Syu == Z::SyuLine || z.Syu == Z::SyuDimension) && z.X.contains(1) && z.X.contains(2) &&
        z.Y.contains(1) && z.Y.contains(2)) {
        // The outline width is the second size when Keijo3D is 31 and the first otherwise.
        const float width = z.Keijo3D == 31 ? SizeAt(z, 2) : SizeAt(z, 1);
        document::Make_ZukeiOutline(z.YaSyu, width, 1.5f * z.YaSize, z.YaSize, z.X(1), z.Y(1),
                                    z.X(2), z.Y(2), z.OutX, z.OutY, z.OutNum);
    }
    if ((z.Syu == Z::SyuBox || z.Syu == Z::SyuCylinder) && z.Size3D.contains(4)) {
        const float dx = document::Get_ZukeiSideLength("Dx", z);
        const float dy = document::Get_ZukeiSideLength("Dy", z);
        // Sizes 3 and 4 follow sizes 1 and 2 only where they were equal before, so the comparison
        // must come before the assignment. With sizes 1 and 3 both 500 and a new length of 600,
        // both become 600; a size 3 of 300 would stay 300.
        if (z.Size3D(1) == z.Size3D(3)) z.Size3D(3) = dx;
        z.Size3D(1) = dx;
        if (z.Size3D(2) == z.Size3D(4)) z.Size3D(4) = dy;
        z.Size3D(2) = dy;
    }
    // The value a dimension line shows follows its ends: its text is measured again.
    if (z.Syu == Z::SyuDimension && ctx.measureText) {
        const TextMeasure m = ctx.measureText(z);
        if (m.measured) {
            z.TextW = m.W;
            z.TextH = m.H;
        }
    }
}

void TransformFigure(ZukeiData& z, const ZukeiData& source, const EditContext& ctx, float DownX,
                     float DownY, float& X, float& Y, float fixed) {
    using Z = ZukeiData;
    const std::string_view op = ctx.EditMode2;
    const float dx = X - DownX, dy = Y - DownY;
    FigurePoints p{z};
    // Taken before any edit. PointElastic may lower PointNum, which is why that branch goes on
    // with z.PointNum instead of n.
    const int n = z.PointNum;
    if (z.Syu == Z::SyuText) {
        if (IsTranslate(op)) {
            TranslateArrays(z.X, z.Y, 1, 2, dx, dy);
        } else if (IsParallel(op)) {
            float ax = 0, ay = 0;
            AxisStep(dx, dy, ax, ay);
            TranslateArrays(z.X, z.Y, 1, 2, ax, ay);
        } else if (op == "Kaiten") {
            // Only a single text without a fixed angle turns about its own centre; otherwise the
            // text rotates about the base point like the other objects.
            if (ctx.SelectedCount == 1 && fixed == 0)
                TextTurn(z, ctx, X, Y);
            else
                RotateArrays(z.X, z.Y, 1, n, KaitenAngle(DownX, DownY, X, Y, fixed), DownX, DownY);
        }
        return;
    }
    if (ctx.EditMode == "Circle" && (op == "CirclePointMove" || op == "CircleElastic") &&
        z.Syu == Z::SyuCylinder) {
        CircleEdit(z, source, ctx, X, Y);
        FigureRebuilds(z, ctx, false);
        return;
    }
    const int e = ctx.EditPoint;
    if (IsTranslate(op)) {
        TranslateRecord(z, dx, dy);
    } else if (IsParallel(op)) {
        if (ctx.SelectedCount == 1 && (z.Syu == Z::SyuLine || z.Syu == Z::SyuDimension)) {
            if (p.has(1) && p.has(2)) {
                float fx = 0, fy = 0;
                if (Dist(X, Y, p.x(1), p.y(1), p.x(2), p.y(2), fx, fy) > 0)
                    TranslateRecord(z, X - fx, Y - fy);
            }
        } else {
            float ax = 0, ay = 0;
            AxisStep(dx, dy, ax, ay);
            TranslateRecord(z, ax, ay);
        }
    } else if (op == "Kaiten") {
        // A billboard is left unturned unless its TextureStyle is 2.
        if (!(z.Syu == Z::SyuBillboard && z.TextureStyle != 2)) {
            const float a = KaitenAngle(DownX, DownY, X, Y, fixed);
            RotateArrays(z.X, z.Y, 1, n, a, DownX, DownY);
            // The outline is turned with the points because FigureRebuilds makes it anew only for
            // some figures.
            RotateArrays(z.OutX, z.OutY, 1, z.OutNum, a, DownX, DownY);
        }
    } else if (op == "Vertex" || op == "PointMove") {
        if (e >= 1 && e <= n && p.has(e)) {
            p.x(e) = X;
            p.y(e) = Y;
        }
    } else if (op == "Elastic") {
        if (e >= 1 && e <= n && p.has(e) && p.has(1) && p.has(2)) {
            float fx = 0, fy = 0;
            Foot(X, Y, p.x(1), p.y(1), p.x(2), p.y(2), fx, fy);
            p.x(e) = fx;
            p.y(e) = fy;
        }
    } else if (op == "PointElastic") {
        // A repeated closing point is dropped from the edited copy.
        if (n > 1 && p.has(1) && p.has(n) && p.x(1) == p.x(n) && p.y(1) == p.y(n)) {
            // With the repeated point kept, first and last vertex would be neighbours at zero
            // distance, and that edge would have no direction to preserve.
            z.PointNum = n - 1;
            if (z.X.ubound() > z.PointNum) z.X.redimPreserve(z.PointNum);
            if (z.Y.ubound() > z.PointNum) z.Y.redimPreserve(z.PointNum);
        }
        if (e >= 1 && e <= z.PointNum) MoveVertexKeepingEdges(p, e, X, Y, z.PointNum);
    } else if (op == "BoxPointMove") {
        if (e >= 1 && e <= n) MoveVertexKeepingEdges(p, e, X, Y, n);
    } else if (op == "BoxElastic") {
        const int o = Wrap(e + 2, 4);
        if (e >= 1 && e <= 4 && p.has(e) && p.has(o) && p.has(Wrap(e + 1, 4)) &&
            p.has(Wrap(e - 1, 4))) {
            // Puts the cursor on the diagonal, so the box scales about the opposite corner. For
            // the box (0,0), (10,0), (10,10), (0,10) with corner 3 pulled to (20,16), the foot is
            // (18,18); corner 4 goes to (0,18) and corner 2 to (18,0).
            Foot(X, Y, p.x(e), p.y(e), p.x(o), p.y(o), X, Y);
            const float ex = p.x(e), ey = p.y(e);
            const int a1 = Wrap(e + 1, 4), a2 = Wrap(e - 1, 4);
            CarryAlong(p, a1, o, X, Y, p.x(a1) - ex, p.y(a1) - ey);
            CarryAlong(p, a2, Wrap(e - 2, 4), X, Y, p.x(a2) - ex, p.y(a2) - ey);
            p.x(e) = X;
            p.y(e) = Y;
        }
    } else if (op == "BoxElasticVH") {
        const int a1 = Wrap(e + 1, 4), b1 = Wrap(e + 2, 4), pr = Wrap(e - 1, 4);
        if (e >= 1 && e <= n && e <= 4 && p.has(e) && p.has(a1) && p.has(b1) && p.has(pr)) {
            // The direction of the dragged edge is read before its first end moves. Both ends then
            // slide along the adjoining sides until the edge passes through the cursor: dragging
            // edge (10,0)-(10,10) of that box to (14,3) gives (14,0)-(14,10).
            const float ddx = p.x(a1) - p.x(e), ddy = p.y(a1) - p.y(e);
            CarryAlong(p, a1, b1, X, Y, ddx, ddy);
            CarryAlong(p, e, pr, X, Y, ddx, ddy);
        }
    }
    FigureRebuilds(z, ctx, true);
}

}  // namespace

int16_t LineCxy2(float Ax1, float Ay1, float Ax2, float Ay2, float Bx1, float By1, float Bx2,
                 float By2, float& X, float& Y) {
    X = 0;
    Y = 0;
    const float dAx = Ax2 - Ax1, dAy = Ay2 - Ay1, dBx = Bx2 - Bx1, dBy = By2 - By1;
    // Slopes are compared only when neither line is vertical, which keeps the divisions valid; two
    // vertical lines are caught by the next test.
    if (dAx * dBx != 0 && dBy / dBx == dAy / dAx) return 0;
    if (dAx == 0 && dBx == 0) return 0;
    // A non-zero product means that neither line is horizontal or vertical, so both slopes exist
    // and are not 0. Lines (0,0)-(2,2) and (0,4)-(4,0) have slopes 1 and -1 and give X = -4 / -2 =
    // 2, Y = 2.
    if (dAx * dAy * dBx * dBy != 0) {
        const float mA = dAy / dAx, mB = dBy / dBx;
        X = (Ay1 - By1 + Bx1 * mB - Ax1 * mA) / (mB - mA);
        Y = Ay1 + (X - Ax1) * mA;
    } else if (dAx == 0) {
        X = Ax1;
        Y = By1 + (X - Bx1) * dBy / dBx;
    } else if (dBx != 0) {
        if (dAy != 0) {
            // Neither line is vertical here and A is not horizontal, so B must be the horizontal
            // one and supplies Y.
            Y = By1;
            X = Ax1 + (Y - Ay1) * dAx / dAy;
        } else {
            if (dBy == 0) return 0;  // both horizontal
            Y = Ay1;
            X = Bx1 + (Y - By1) * dBx / dBy;
        }
    } else {
        // Only B is vertical here: it supplies X, and Y is read off line A.
        X = Bx1;
        Y = Ay1 + (X - Ax1) * (dAy / dAx);
    }
    return -1;
}

float KaitenAngle(float DownX, float DownY, float X, float Y, float SetKaitenKaku_do) {
    // Zero stands for "no fixed angle", so a fixed rotation of exactly 0 cannot be requested.
    if (SetKaitenKaku_do != 0) return SetKaitenKaku_do;
    return Get_Kakudo(X, Y, DownX, DownY) / 10.0f;
}

void TranslateRecord(ZukeiData& z, float dx, float dy) {
    // Points and outline have separate counts and must shift together, or the drawn outline would
    // stay behind.
    TranslateArrays(z.X, z.Y, 1, z.PointNum, dx, dy);
    TranslateArrays(z.OutX, z.OutY, 1, z.OutNum, dx, dy);
}

void TranslateRecord(MachineData& m, float dx, float dy) {
    m.X1 += dx;
    m.Y1 += dy;
    m.X2 += dx;
    m.Y2 += dy;
    m.X3 += dx;
    m.Y3 += dy;
}

void TranslateRecord(AshibaData& a, float dx, float dy) {
    TranslateArrays(a.X, a.Y, 0, a.PointNum, dx, dy);
    TranslateArrays(a.OutX, a.OutY, 0, a.PointNum, dx, dy);
}

void TranslateRecord(KarikakoiData& k, float dx, float dy) {
    for (int i = 0; i < 2; ++i) {
        k.X[i] += dx;
        k.Y[i] += dy;
    }
}

void TranslateRecord(GateData& g, float dx, float dy) {
    for (int i = 0; i < 2; ++i) {
        g.X[i] += dx;
        g.Y[i] += dy;
    }
}

void TranslateRecord(RitsumenData& r, float dx, float dy) {
    r.X1 += dx;
    r.Y1 += dy;
    r.X2 += dx;
    r.Y2 += dy;
}

namespace {

// Transforms a record of kind Obj in place (the record is the work copy, or the page's own
// record for a commit that replaces it); `source` is the page's record.
template <class R>
void TransformRecord(document::EntryKind Obj, R& r, const R& source, const EditContext& ctx,
                     float& DownX, float& DownY, float& X, float& Y, float fixed) {
    // Sheets and machines get the base point and cursor by value. Only scaffolds and the two-ended
    // records can move the caller's base point, and only figures can move its cursor.
    if constexpr (std::is_same_v<R, RitsumenData>) {
        TransformSheet(r, ctx, DownX, DownY, X, Y, fixed);
    } else if constexpr (std::is_same_v<R, ZukeiData>) {
        TransformFigure(r, source, ctx, DownX, DownY, X, Y, fixed);
    } else if constexpr (std::is_same_v<R, MachineData>) {
        TransformMachine(r, ctx, DownX, DownY, X, Y, fixed);
    } else if constexpr (std::is_same_v<R, AshibaData>) {
        TransformScaffold(r, ctx, DownX, DownY, X, Y, fixed);
    } else {
        (void)Obj;
        (void)source;
        TransformTwoEnds(r, ctx, DownX, DownY, X, Y, fixed);
    }
}

}  // namespace

bool MoveObjectGet(const document::PageData& page, const EditContext& ctx, WorkRecords& work,
                   document::EntryKind Obj, int32_t No, float& DownX, float& DownY, float& X,
                   float& Y, float SetKaitenKaku_do) {
    // The comparison is exact. A fixed angle counts as a change even when the cursor has not left
    // the base point.
    const bool still = DownX == X && DownY == Y && SetKaitenKaku_do == 0;
    return VisitObject(page, Obj, No, [&](const auto& r) {
        using R = std::decay_t<decltype(r)>;
        R& w = work.of<R>();
        w = r;
        if (!still && r.ShowFlg != 0)
            TransformRecord(Obj, w, r, ctx, DownX, DownY, X, Y, SetKaitenKaku_do);
    });
}

bool TransformInPlace(document::PageData& page, const EditContext& ctx, document::EntryKind Obj,
                      int32_t No, float& DownX, float& DownY, float& X, float& Y,
                      float SetKaitenKaku_do) {
    const bool still = DownX == X && DownY == Y && SetKaitenKaku_do == 0;
    return VisitObject(page, Obj, No, [&](auto& r) {
        if (still || r.ShowFlg == 0) return;
        if constexpr (std::is_same_v<std::decay_t<decltype(r)>, ZukeiData>) {
            // The circle's bounding corners are read from the record before it changes.
            if (ctx.EditMode2 == "CircleElastic") {
                const ZukeiData source = r;
                TransformRecord(Obj, r, source, ctx, DownX, DownY, X, Y, SetKaitenKaku_do);
                return;
            }
        }
        // The source may be the record being changed here, because only the corner scaling of
        // CircleEdit reads it, and that case was handled above with a copy.
        TransformRecord(Obj, r, r, ctx, DownX, DownY, X, Y, SetKaitenKaku_do);
    });
}

}  // namespace plenova::plan::edit
