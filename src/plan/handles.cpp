/*
 * Finds the handle of a selected object under the cursor, stores it in the workspace and picks the
 * mouse pointer that goes with it. CheckDrugPoint clears the last answer, walks the selection from
 * its last entry to its first and hands visible records to the Visit method for their type. Visit
 * carries the cursor, the single-selection switch and the end mark from object to object and
 * writes the answer into ws.input. DrugPointPointer then reads the stored code together with the
 * kind name, so the names recorded by Visit must match the strings compared there.
 */
#include "plan/handles.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <type_traits>
#include <vector>

#include "document/figure_shape.h"
#include "geometry/plane_geometry.h"
#include "geometry/polygon.h"
#include "plan/machine_hit.h"
#include "plan/page_objects.h"
#include "plan/painter_geometry.h"

namespace plenova::plan {

using geometry::Check_PointInPolygon;
using geometry::Check_PointOnSegment;

namespace {

// sin 80°: the apex of a gate's first leaf pair lies this far (times the leaf width) from the
// opening line.
const double kSin80 = std::sin(1.396263599395752);
// A fence's braces end 960 mm to the left of its line (60 mm offset plus 900 mm).
constexpr double kBraceReach = 960;

double Dist(double x1, double y1, double x2, double y2) {
    return geometry::Get_Length3D(x2 - x1, y2 - y1, 0.0);
}

// Number of points that can be read from both arrays, 0 when index 1 is absent. A record with
// PointNum 6 whose X ends at 4 gives 4, so loops up to this count stay inside the arrays.
int FigurePoints(const ZukeiData& z) {
    if (z.PointNum < 1 || !z.X.contains(1) || !z.Y.contains(1)) return 0;
    return std::min({z.PointNum, z.X.ubound(), z.Y.ubound()});
}

// Whether (x, y) lies in the square of half side `half` centred at (cx, cy), by the
// point-in-polygon test with tolerance tol.
bool InSquare(double cx, double cy, double half, double x, double y, double tol) {
    // The corners run once round the square. In another order the outline would cross itself and
    // the inside test would work on a different shape.
    const double qx[4] = {cx - half, cx + half, cx + half, cx - half};
    const double qy[4] = {cy - half, cy - half, cy + half, cy + half};
    return Check_PointInPolygon(std::span<const double>(qx, 4), std::span<const double>(qy, 4), 4,
                                x, y, tol) != 0;
}

// The names are compared as text in DrugPointPointer, so a change here needs the same change
// there. A dimension shares the name of a line and so gets the same end and body pointers.
const char* FigureKindName(int syu) {
    switch (syu) {
        case ZukeiData::SyuPen:
            return "Pen";
        case ZukeiData::SyuLine:
        case ZukeiData::SyuDimension:
            return "Line";
        case ZukeiData::SyuText:
            return "Text";
        case ZukeiData::SyuBox:
            return "Box";
        case ZukeiData::SyuCylinder:
            return "Circle";
        case ZukeiData::SyuPolyline:
            return "Lines";
        case ZukeiData::SyuPolygon:
            return "Polygon";
        case ZukeiData::SyuBillboard:
            return "Billboard";
        case ZukeiData::SyuStairs:
            return "Step";
        default:
            return "";
    }
}

// State of one walk over the selection. found() says that a handle is stored, while done stops the
// walk: after a hit that leaves done unset, the walk goes on and a later record() replaces the
// stored handle. X and Y refer to the caller's variables, so a snap reaches the caller, and
// objects visited afterwards are tested against the moved point.
struct Visit {
    Workspace& ws;
    const HitView& view;
    float& X;
    float& Y;
    bool single;
    bool done = false;  // the visit ends

    bool found() const { return ws.input.DrugPointNo != 0; }
    // The number counts within the list of the object's own type, so it identifies an object only
    // together with the kind name stored beside it.
    void record(int16_t code, int16_t no, const char* syu) {
        ws.input.DrugPointNo = code;
        ws.input.DrugObjNo = no;
        ws.input.DrugObjSyu = syu;
    }
    void snap(double x, double y) {
        X = static_cast<float>(x);
        Y = static_cast<float>(y);
    }
    void snapFoot(double x1, double y1, double x2, double y2) {
        // The foot is worked out in double and narrowed to float by snap(). fx and fy start at the
        // cursor, so a call that writes nothing leaves the point where it is.
        double fx = X, fy = Y;
        geometry::Get_PointLineDistance(X, Y, x1, y1, x2, y2, fx, fy);
        snap(fx, fy);
    }

    // A figure's handle; the visit ends when it hits.
    void figure(const ZukeiData& z, int16_t no) {
        const int syu = z.Syu;
        if (found()) {
            // Once a handle is found, area and path figures end the visit untested and
            // cylinders are passed over.
            if (syu == ZukeiData::SyuBox || syu == ZukeiData::SyuStairs ||
                syu == ZukeiData::SyuPolyline || syu == ZukeiData::SyuPolygon) {
                done = true;
                return;
            }
            if (syu == ZukeiData::SyuCylinder) return;
        }
        const int n = FigurePoints(z);
        const double snapDist = view.SnapDist;
        // The larger of the snap distance and half the line width, so a thick stroke can be
        // grabbed anywhere on its width: snap distance 3 and width 10 give 5, width 4 gives 3.
        const double T = snapDist > z.LineWidth / 2.0 ? snapDist : z.LineWidth / 2.0;
        const char* name = FigureKindName(syu);
        // Unlike a bare record(), this also ends the walk, so no object visited later can replace
        // a figure's handle.
        auto hit = [&](int16_t code) {
            record(code, no, name);
            done = true;
        };
        // Tests the n - 1 segments between neighbouring points. The last point is not joined to
        // the first, and fewer than two points give false.
        auto onAnySegment = [&](double tol) {
            for (int i = 1; i < n; ++i) {
                if (Check_PointOnSegment(z.X(i), z.Y(i), z.X(i + 1), z.Y(i + 1), X, Y, tol)) {
                    return true;
                }
            }
            return false;
        };
        // Returns the lowest vertex number within tol, not the nearest one. Numbers start at 1,
        // which leaves 0 free to mean none and lets callers test the result directly.
        auto firstVertex = [&](double tol) -> int {
            for (int i = 1; i <= n; ++i) {
                if (Dist(X, Y, z.X(i), z.Y(i)) <= tol) return i;
            }
            return 0;
        };
        auto inside = [&](double tol) {
            return Check_PointInPolygon(z.X, z.Y, z.PointNum, X, Y, tol) != 0;
        };
        switch (syu) {
            case ZukeiData::SyuPen:
                // A pen stroke of one point has no segment to test, so its distance from the
                // cursor decides.
                if (n == 1 ? Dist(X, Y, z.X(1), z.Y(1)) <= T : onAnySegment(T)) hit(kHandleBody);
                return;
            case ZukeiData::SyuLine:
            case ZukeiData::SyuDimension: {
                if (n < 2) return;
                const double x1 = z.X(1), y1 = z.Y(1), x2 = z.X(2), y2 = z.Y(2);
                // Lines use the plain snap distance, not T. This test comes first because both the
                // ends and the body need the cursor near the segment; a miss leaves the walk
                // running.
                if (!Check_PointOnSegment(x1, y1, x2, y2, X, Y, snapDist)) return;
                if (!single) {
                    hit(kHandleBody);
                } else if (Dist(X, Y, x1, y1) <= snapDist) {
                    snap(x1, y1);
                    hit(kHandleFirstEnd);
                } else if (Dist(X, Y, x2, y2) <= snapDist) {
                    snap(x2, y2);
                    hit(kHandleSecondEnd);
                } else {
                    // Between the ends the cursor is moved to the foot of its perpendicular, so a
                    // body drag starts exactly on the line.
                    snapFoot(x1, y1, x2, y2);
                    hit(kHandleBody);
                }
                return;
            }
            case ZukeiData::SyuText: {
                TextFrame f;
                // The text's area comes from the view as a frame of four corners, not from the
                // record's points. Without a frame there is no handle.
                if (!Get_TextFrame(view, z, f)) return;
                if (Check_PointInPolygon(std::span<const double>(f.X, 4),
                                         std::span<const double>(f.Y, 4), 4, X, Y, 0.0)) {
                    hit(kHandleBody);
                }
                return;
            }
            case ZukeiData::SyuBox:
            case ZukeiData::SyuStairs: {
                if (single) {
                    // Vertices come first, then edge midpoints, then the inside. The inside test
                    // also accepts points at the corners and edges, so trying it earlier would
                    // hide the finer handles. Vertex 3 gives code 53.
                    if (const int i = firstVertex(T)) {
                        snap(z.X(i), z.Y(i));
                        hit(static_cast<int16_t>(kHandleVertex + i));
                        return;
                    }
                    double bx[4], by[4];
                    if (GetBoxLineCenterPoint(z, bx, by)) {
                        for (int j = 0; j < 4; ++j) {
                            if (Dist(X, Y, bx[j], by[j]) <= T) {
                                // The cursor stays where it is for an edge midpoint, whereas a
                                // vertex hit moves it onto the vertex.
                                hit(static_cast<int16_t>(kHandleEdgeMid + j));
                                return;
                            }
                        }
                    }
                }
                if (inside(T)) hit(kHandleBody);
                return;
            }
            case ZukeiData::SyuCylinder: {
                // Quadrant points are looked up only on a ring of at least four points, and
                // numbers beyond n are passed over. They are tried before the corners of the
                // surrounding square, so they win where both are in reach.
                if (single && n >= 4) {
                    const RingQuadrants q = Get_RingQuadrants(n);
                    const int quadrant[4] = {q.a, q.g, q.d, q.h};
                    for (int j = 0; j < 4; ++j) {
                        const int i = quadrant[j];
                        if (i <= n && Dist(X, Y, z.X(i), z.Y(i)) <= T) {
                            hit(static_cast<int16_t>(51 + j));
                            return;
                        }
                    }
                    double bx[4], by[4];
                    if (GetEnBoxPoint(z, bx, by)) {
                        for (int j = 0; j < 4; ++j) {
                            if (Dist(X, Y, bx[j], by[j]) <= T) {
                                hit(static_cast<int16_t>(kHandleEdgeMid + j));
                                return;
                            }
                        }
                    }
                }
                // The tolerance is 0 here, while boxes and polygons use T for the same test.
                if (inside(0.0)) hit(kHandleBody);
                return;
            }
            case ZukeiData::SyuPolyline:
            case ZukeiData::SyuPolygon: {
                if (single) {
                    // Vertices are tried before the body because a vertex also lies on the path or
                    // outline and would otherwise be taken as code 1.
                    if (const int i = firstVertex(T)) {
                        snap(z.X(i), z.Y(i));
                        hit(static_cast<int16_t>(kHandleVertex + i));
                        return;
                    }
                }
                // A polyline is hit only along its segments; a polygon is hit anywhere inside as
                // well.
                if (syu == ZukeiData::SyuPolyline ? onAnySegment(T) : inside(T)) hit(kHandleBody);
                return;
            }
            case ZukeiData::SyuBillboard: {
                // With four points the billboard is tested as an area; with any other count only
                // the segment from point 1 to point 2 counts.
                const bool on =
                    z.PointNum == 4
                        ? inside(0.0)
                        : (n >= 2 && Check_PointOnSegment(z.X(1), z.Y(1), z.X(2), z.Y(2), X, Y, T));
                if (on) hit(kHandleBody);
                return;
            }
            default:
                return;
        }
    }

    // Translates the result of the machine hit test into a handle code. Tip and centre count as
    // such only for a single selected object; otherwise any positive result becomes the body. The
    // method neither asks found() nor sets done, so its hit replaces an earlier one and can itself
    // be replaced.
    void machine(const MachineData& m, int16_t no, const document::Catalogues& catalogue) {
        const int16_t h = ClickCheck_MachineAny(m, catalogue, view.machine(), X, Y);
        int16_t code = 0;
        if (single && h == kMachineHitTip) {
            code = kHandleBoomTip;
        } else if (single && h == kMachineHitCentre) {
            code = kHandleBodyCentre;
        } else if (h > 0) {
            code = kHandleBody;
        }
        if (code != 0) record(code, no, MachineKindName(m.Syubetsu));
    }

    void sheet(const RitsumenData& r, int16_t no) {
        const double x1 = r.X1, y1 = r.Y1, x2 = r.X2, y2 = r.Y2;
        const double snapDist = view.SnapDist;
        // A marker of length 0 has no direction to offset along, so it gets no flip square.
        if (Dist(x1, y1, x2, y2) > 0) {
            double ox1 = x1, oy1 = y1, ox2 = x2, oy2 = y2;
            document::Get_OffsetLine(5.0 * view.ScreenMm, x1, y1, x2, y2, ox1, oy1, ox2, oy2);
            // The square sits on the middle of the line shifted by 5 * ScreenMm. It is tested
            // before the line, also with several objects selected, and its hit does not end the
            // walk.
            if (InSquare((ox1 + ox2) / 2, (oy1 + oy2) / 2, view.SelPointUnit, X, Y, snapDist)) {
                record(kHandleFlip, no, "Ritsumen");
                return;
            }
        }
        if (!Check_PointOnSegment(x1, y1, x2, y2, X, Y, snapDist)) return;
        // From here on one of the branches below records a handle, so the walk can end already.
        done = true;
        if (!single) {
            record(kHandleBody, no, "Ritsumen");
        } else if (Dist(X, Y, x1, y1) <= snapDist) {
            snap(x1, y1);
            record(kHandleFirstEnd, no, "Ritsumen");
        } else if (Dist(X, Y, x2, y2) <= snapDist) {
            snap(x2, y2);
            record(kHandleSecondEnd, no, "Ritsumen");
        } else {
            snapFoot(x1, y1, x2, y2);
            record(kHandleBody, no, "Ritsumen");
        }
    }

    void scaffold(const AshibaData& a, int16_t no) {
        const int n = a.PointNum;
        auto has = [&](int i) {
            return a.X.contains(i) && a.Y.contains(i) && a.OutX.contains(i) && a.OutY.contains(i);
        };
        // PointNum is the last index here, not a count: the chords run from 0 to n. Both end
        // indexes must exist in all four arrays before the corners are read.
        if (n < 0 || !has(0) || !has(n)) return;
        // Corners in order round the outline: inner start, inner end, outer end, outer start. The
        // body test below uses them as one quadrilateral.
        const double c1x = a.X(0), c1y = a.Y(0), c2x = a.X(n), c2y = a.Y(n);
        const double c3x = a.OutX(n), c3y = a.OutY(n), c4x = a.OutX(0), c4y = a.OutY(0);
        const double half = view.SelPointUnit;
        const double snapDist = view.SnapDist;
        // The flip square lies on the middle of the inner chord and needs a start edge longer than
        // 0. For corners (0,0), (100,0), (100,10), (0,10) it is centred at (50,0), and the two end
        // squares at (0,5) and (100,5).
        if (Dist(c1x, c1y, c4x, c4y) > 0 &&
            InSquare((c1x + c2x) / 2, (c1y + c2y) / 2, half, X, Y, snapDist)) {
            record(kHandleFlip, no, "Ashiba");
        }
        if (single && !found()) {
            if (InSquare((c1x + c4x) / 2, (c1y + c4y) / 2, half, X, Y, snapDist)) {
                record(kHandleFirstEnd, no, "Ashiba");
            } else if (InSquare((c2x + c3x) / 2, (c2y + c3y) / 2, half, X, Y, snapDist)) {
                record(kHandleSecondEnd, no, "Ashiba");
            }
        }
        // Stops after one of the squares above, and also when an object visited earlier already
        // has a handle. A scaffold's body therefore never replaces a stored handle, though its
        // flip square can.
        if (found()) return;
        const double qx[4] = {c1x, c2x, c3x, c4x};
        const double qy[4] = {c1y, c2y, c3y, c4y};
        if (!Check_PointInPolygon(std::span<const double>(qx, 4), std::span<const double>(qy, 4), 4,
                                  X, Y, snapDist)) {
            return;
        }
        // The body is stored first and refined below. Near a corner the code stays 1 and only the
        // cursor moves; near a chord the code is replaced.
        record(kHandleBody, no, "Ashiba");
        // Corners must be tried before the chords, since each corner is also the end of a chord
        // and would be reported as a chord handle.
        for (int i = 0; i < 4; ++i) {
            if (geometry::Check_SamePoint(X, Y, qx[i], qy[i], snapDist)) {
                snap(qx[i], qy[i]);
                return;
            }
        }
        if (Check_PointOnSegment(c1x, c1y, c2x, c2y, X, Y, snapDist)) {
            snapFoot(c1x, c1y, c2x, c2y);
            record(kHandleInnerChord, no, "Ashiba");
        } else if (Check_PointOnSegment(c4x, c4y, c3x, c3y, X, Y, snapDist)) {
            snapFoot(c4x, c4y, c3x, c3y);
            record(kHandleOuterChord, no, "Ashiba");
        }
    }

    // Flip square, ends and body of an enclosure or gate.
    template <class Rec>
    void twoPoint(const Rec& r, int16_t no, const char* name) {
        constexpr bool isGate = std::is_same_v<Rec, GateData>;
        const double x0 = r.X[0], y0 = r.Y[0], x1 = r.X[1], y1 = r.Y[1];
        const double L = Dist(x0, y0, x1, y1);
        const double snapDist = view.SnapDist;
        // Without length there is no direction and no normal, and the division below would be by
        // 0.
        if (L > 0) {
            const double ux = (x1 - x0) / L, uy = (y1 - y0) / L;
            const double nx = -uy, ny = ux;  // left normal
            double cx, cy, tol;
            if constexpr (isGate) {
                // Places the square at the apex of the first leaf pair, on the left of the
                // opening's middle: a leaf width of 1000 gives about 985.
                const double w = r.LeafWidth * kSin80;
                cx = (x0 + x1) / 2 + w * nx;
                cy = (y0 + y1) / 2 + w * ny;
                tol = snapDist;
            } else {
                // Midway between the far ends of the first and the last brace.
                const std::vector<double> s = Karikakoi_BracePositions(L);
                // With braces from 500 to 9500 along the line this is 5000. Without braces the
                // middle of the line is used.
                const double along = s.empty() ? L / 2 : (s.front() + s.back()) / 2;
                cx = x0 + kBraceReach * nx + along * ux;
                cy = y0 + kBraceReach * ny + along * uy;
                tol = 0;
            }
            if (InSquare(cx, cy, view.SelPointUnit, X, Y, tol)) record(kHandleFlip, no, name);
        }
        // An enclosure stops here when any handle is stored, its own flip square included. A gate
        // goes on, so a hit on its line replaces the stored handle.
        if (!isGate && found()) return;
        if (!Check_PointOnSegment(x0, y0, x1, y1, X, Y, snapDist)) return;
        if (Dist(X, Y, x0, y0) <= snapDist) {
            snap(x0, y0);
            record(kHandleFirstEnd, no, name);
        } else if (Dist(X, Y, x1, y1) <= snapDist) {
            snap(x1, y1);
            record(kHandleSecondEnd, no, name);
        } else {
            snapFoot(x0, y0, x1, y1);
            record(kHandleBody, no, name);
        }
    }
};

}  // namespace

// A new kind name must also be added to the machine test in DrugPointPointer, or its turn handles
// show the default pointer.
const char* MachineKindName(int syubetsu) {
    switch (syubetsu) {
        case MachineData::SyubetsuTower:
            return "TC";
        case MachineData::SyubetsuCrawler:
            return "CC";
        case MachineData::SyubetsuRough:
            return "RC";
        default:
            return "MAC";
    }
}

// Codes whose meaning does not depend on the kind are settled first; the rest need the name. Code
// 57, for instance, is vertex 7 of a polygon but the third edge midpoint of a box. Combinations
// not listed end at the default pointer.
int16_t DrugPointPointer(int16_t code, const std::string& syu, float ashibaDx, float ashibaDy) {
    if (code == 0) return kPointerDefault;
    if (code == kHandleBody) return kPointerSizeAll;
    if (code == kHandleFlip) return kPointerCross;
    if ((syu == "Line" || syu == "Ritsumen" || syu == "Karikakoi" || syu == "Gate") &&
        IsEndHandle(code)) {
        return kPointerSizeNWSE;
    }
    if ((syu == "Polygon" || syu == "Lines") && code > kHandleVertex) return kPointerSizeNWSE;
    if ((syu == "TC" || syu == "CC" || syu == "RC" || syu == "MAC") && IsTurnHandle(code)) {
        return kPointerSizeNWSE;
    }
    if (syu == "Box" || syu == "Step" || syu == "Circle") {
        // The same codes lie at different places: 51 to 54 are corners of a box but side points of
        // a circle, and 55 to 58 the reverse. Diagonal and straight pointers therefore swap
        // between the two.
        const bool box = syu != "Circle";
        switch (code) {
            case kHandleVertex + 1:
            case kHandleVertex + 3:
                return box ? kPointerSizeNWSE : kPointerSizeWE;
            case kHandleVertex + 2:
            case kHandleVertex + 4:
                return box ? kPointerSizeNESW : kPointerSizeNS;
            case kHandleEdgeMid:
            case kHandleEdgeMid + 2:
                return box ? kPointerSizeNS : kPointerSizeNESW;
            case kHandleEdgeMid + 1:
            case kHandleEdgeMid + 3:
                return box ? kPointerSizeWE : kPointerSizeNWSE;
            default:
                return kPointerDefault;
        }
    }
    if (syu == "Ashiba") {
        if (IsEndHandle(code)) return kPointerSizeNWSE;
        if (IsChordHandle(code)) {
            // The pointer shows the direction across the chord. A chord with dx 100 and dy -50 has
            // a negative product and gets the NESW pointer. Testing for 0 first keeps straight
            // chords out of the sign test.
            if (ashibaDx == 0) return kPointerSizeWE;
            if (ashibaDy == 0) return kPointerSizeNS;
            if (ashibaDx * ashibaDy < 0) return kPointerSizeNESW;
            return kPointerSizeNWSE;
        }
    }
    return kPointerDefault;
}

std::optional<int16_t> CheckDrugPoint(Workspace& ws, const HitView& view, float& X, float& Y,
                                      int16_t /*Nagaoshi*/) {
    // This must stay before the resets below, because an empty selection has to leave the stored
    // handle unchanged.
    if (ws.SelectObjects.empty()) return std::nullopt;
    // Cleared before the page check, so a missing page also reads as no handle. DrugObjSyu keeps
    // its old text and means nothing while DrugPointNo is 0.
    ws.input.DrugPointNo = 0;
    ws.input.DrugObjNo = 0;
    Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return kPointerDefault;
    const PageData& page = doc.curPage();

    Visit v{ws, view, X, Y, ws.SelectObjects.size() == 1};
    const auto& entries = ws.SelectObjects.entries();
    // Walks backwards, so the last selection entry is asked first, and stops as soon as a visit
    // sets done.
    for (auto it = entries.rbegin(); it != entries.rend() && !v.done; ++it) {
        const DrawOrderItem* item = DrawOrderEntry(page, it->ObjNo);
        if (!item) continue;
        const int16_t no = item->No;
        VisitObject(page, item->Kind, no, [&](const auto& r) {
            using R = std::decay_t<decltype(r)>;
            if (r.ShowFlg == 0) return;  // hidden objects offer no handle
            if constexpr (std::is_same_v<R, ZukeiData>) {
                v.figure(r, no);
            } else if constexpr (std::is_same_v<R, MachineData>) {
                v.machine(r, no, doc.Catalogue);
            } else if constexpr (std::is_same_v<R, RitsumenData>) {
                v.sheet(r, no);
            } else if constexpr (std::is_same_v<R, AshibaData>) {
                v.scaffold(r, no);
            } else if constexpr (std::is_same_v<R, KarikakoiData>) {
                v.twoPoint(r, no, "Karikakoi");
            } else if constexpr (std::is_same_v<R, GateData>) {
                v.twoPoint(r, no, "Gate");
            }
        });
    }

    // Only a scaffold's chord pointers need a direction; it is taken from the first to the last
    // inner point and stays 0, 0 for other kinds.
    float dx = 0, dy = 0;
    if (ws.input.DrugObjSyu == "Ashiba" && ws.input.DrugPointNo != 0) {
        if (const auto* a = ListItem(page.As, page.AsCount, ws.input.DrugObjNo)) {
            const int n = a->PointNum;
            if (a->X.contains(0) && a->X.contains(n) && a->Y.contains(0) && a->Y.contains(n)) {
                dx = a->X(n) - a->X(0);
                dy = a->Y(n) - a->Y(0);
            }
        }
    }
    // The kind name is passed on only with a stored handle, since DrugObjSyu may still hold the
    // name from an earlier call.
    return DrugPointPointer(ws.input.DrugPointNo,
                            ws.input.DrugPointNo ? ws.input.DrugObjSyu : std::string(), dx, dy);
}

}  // namespace plenova::plan
