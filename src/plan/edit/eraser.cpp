/*
 * Rubs out the parts of freehand pen figures that lie under an eraser stroke. Each touched pen is
 * copied, split into short pieces and cut in the copy, so the page stays as it was until the undo
 * snapshot is recorded. A pen with nothing left goes together with its draw-order entry. When an
 * entry goes or figure numbers no longer follow the draw order, the figure list, the draw order
 * and the group members are rebuilt through old-to-new number tables, which must agree with one
 * another.
 */
#include "plan/edit/eraser.h"

#include <algorithm>
#include <cmath>

#include "document/levels.h"
#include "geometry/plane_geometry.h"
#include "plan/page_objects.h"
#include "plan/selection.h"

namespace plenova::plan::edit {

namespace {

// The three vectors run in parallel from index 0, and piece s joins point s to s + 1. Flag -1
// marks a drawn piece that starts at one of the pen's own vertices, 0 one that starts at an
// inserted point or at the pen's end. Cut relies on the difference when it thins the points.
struct Resampled {
    std::vector<float> x, y;
    std::vector<int> f;  // flag of the piece starting at each point: -1, 0 drawn, 1 gap
};

bool Touches(const ZukeiData& z, const std::vector<float>& sx, const std::vector<float>& sy,
             double tol) {
    // Pairs each stroke piece with each piece of the pen and stops at the first hit. A stroke of
    // fewer than two points gives no piece to test, which is why Erase_PenStroke doubles a single
    // point.
    for (std::size_t i = 1; i < sx.size(); ++i) {
        for (int j = 2; j <= z.PointNum; ++j) {
            const double ax1 = sx[i - 1], ay1 = sy[i - 1], ax2 = sx[i], ay2 = sy[i];
            const double bx1 = z.X(j - 1), by1 = z.Y(j - 1), bx2 = z.X(j), by2 = z.Y(j);
            double cx = 0, cy = 0;
            if (geometry::Get_CrossPoint(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, cx, cy, tol) != 0)
                return true;
            // A crossing of the two lines within the tolerance of both segments (a thick pen
            // is reached within half its width).
            if (geometry::Get_CrossPoint(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, cx, cy,
                                         geometry::kLineMode) == geometry::kCrossFound &&
                geometry::Check_PointOnSegment(ax1, ay1, ax2, ay2, cx, cy, tol) &&
                geometry::Check_PointOnSegment(bx1, by1, bx2, by2, cx, cy, tol))
                return true;
        }
    }
    return false;
}

Resampled Resample(const ZukeiData& z, float E) {
    Resampled r;
    auto add = [&](float x, float y, int f) {
        r.x.push_back(x);
        r.y.push_back(y);
        r.f.push_back(f);
    };
    for (int k = 1; k <= z.PointNum - 1; ++k) {
        // A point without a Takasa entry counts as the start of a drawn piece. Gaps are carried
        // over whole, since there is nothing in them to cut.
        const float t = z.Takasa.contains(k) ? z.Takasa(k) : 0.0f;
        if (t > 0) {
            add(z.X(k), z.Y(k), 1);
            continue;
        }
        add(z.X(k), z.Y(k), -1);
        const double dx = z.X(k + 1) - z.X(k), dy = z.Y(k + 1) - z.Y(k);
        const double len = std::hypot(dx, dy);
        // Inserted points lie E apart and the rest goes to the last piece: a length of 25 with E
        // 10 gives points at 0, 10 and 20 before the next vertex. With E 0 or less the piece stays
        // whole.
        if (E > 0 && len > E) {
            for (double d = E; d < len; d += E)
                add(static_cast<float>(z.X(k) + dx * d / len),
                    static_cast<float>(z.Y(k) + dy * d / len), 0);
        }
    }
    add(z.X(z.PointNum), z.Y(z.PointNum), 0);
    add(z.X(z.PointNum), z.Y(z.PointNum), 0);  // the sentinel
    return r;
}

// Cuts one touched figure; PointNum 0 when nothing is left.
void Cut(ZukeiData& z, const std::vector<float>& sx, const std::vector<float>& sy, float E) {
    // The cutting radius is at least half the pen's width, so a small eraser still cuts a thick
    // pen.
    const float r = std::max(E, z.LineWidth / 2);
    Resampled p = Resample(z, E);
    const int n = static_cast<int>(p.x.size()) - 1;  // P(1..n+1) as 0..n
    // Mark the drawn pieces under the stroke.
    for (int s = 0; s < n; ++s) {
        if (p.f[s] >= 1) continue;
        // A piece is erased or kept whole, decided by its midpoint. The foot of the perpendicular
        // must also fall within the box of the stroke piece, because the distance is measured to
        // the endless line through it.
        const double mx = (p.x[s] + p.x[s + 1]) / 2, my = (p.y[s] + p.y[s + 1]) / 2;
        for (std::size_t i = 1; i < sx.size(); ++i) {
            double fx = 0, fy = 0;
            const double d =
                geometry::Get_PointLineDistance(mx, my, sx[i - 1], sy[i - 1], sx[i], sy[i], fx, fy);
            if (d <= r && geometry::Check_InRect(sx[i - 1], sy[i - 1], sx[i], sy[i], fx, fy)) {
                p.f[s] = 1;
                break;
            }
        }
    }
    // Trim to the drawn pieces (indexes 0-based: s here is s − 1 of the 1-based rule).
    int first = -1;
    for (int s = 0; s < n; ++s)
        if (p.f[s] < 1) {
            first = s;
            break;
        }
    if (first < 0) {
        z.PointNum = 0;
        return;
    }
    // Searches back for the point that ends the last drawn piece, leaving out the zero-length
    // piece between the pen's end and the sentinel. If only that piece is still drawn, first
    // equals last and the pen counts as empty.
    int last = n - 1;
    for (int s = n - 1; s >= 1; --s)
        if (p.f[s - 1] < 1) {
            last = s;
            break;
        }
    if (first >= last) {
        z.PointNum = 0;
        return;
    }
    std::vector<float> kx, ky, kt;
    // Keeps the ends, the borders between drawn and gap, and the pen's own vertices; drops points
    // inside a gap and inserted points within 0.1 of the line through their neighbours. Example: a
    // pen from x 0 to 50, E 10, crossed at x 22 loses the pieces 10-20 and 20-30. Points 0, 10, 30
    // and 50 remain with Takasa 0, 1, 0, 0.
    for (int s = first; s <= last; ++s) {
        bool keep = s == first || s == last;
        if (!keep) {
            const int a = p.f[s - 1], b = p.f[s];
            if ((a != 0 || b != 0) && !(a == 1 && b == 1)) {
                keep = true;
            } else if (a == 0 && b == 0) {
                const double d = geometry::Get_PointLineDistance(
                    p.x[s], p.y[s], p.x[s - 1], p.y[s - 1], p.x[s + 1], p.y[s + 1]);
                keep = d > 0.1;
            }
        }
        if (!keep) continue;
        kx.push_back(p.x[s]);
        ky.push_back(p.y[s]);
        kt.push_back(p.f[s] == -1 ? 0.0f : static_cast<float>(p.f[s]));
    }
    const int m = static_cast<int>(kx.size());
    z.PointNum = m;
    z.X.redim(1, m);
    z.Y.redim(1, m);
    z.Takasa.redim(1, m);
    for (int i = 0; i < m; ++i) {
        z.X(i + 1) = kx[i];
        z.Y(i + 1) = ky[i];
        z.Takasa(i + 1) = kt[i];
    }
}

// Touches and Resample read X and Y up to PointNum without checking, so a figure with an absent
// coordinate is passed over here.
bool HasPoints(const ZukeiData& z) {
    if (z.PointNum < 1) return false;
    for (int i = 1; i <= z.PointNum; ++i)
        if (!z.X.contains(i) || !z.Y.contains(i)) return false;
    return true;
}

}  // namespace

bool Erase_PenStroke(Workspace& ws, const std::vector<float>& strokeX,
                     const std::vector<float>& strokeY, float E, const EditServices& services) {
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo) || strokeX.empty() || strokeX.size() != strokeY.size())
        return false;
    std::vector<float> sx = strokeX, sy = strokeY;
    if (sx.size() == 1) {
        sx.push_back(sx[0]);
        sy.push_back(sy[0]);
    }
    document::PageData& page = doc.curPage();
    std::vector<ZukeiData> scratch;  // the touched pens, by figure number
    std::vector<int> touched;
    for (int no = 1; no <= page.ZuCount; ++no) {
        if (!page.Zu.contains(no)) continue;
        const ZukeiData& z = page.Zu(no);
        if (z.Syu != ZukeiData::SyuPen || !HasPoints(z)) continue;
        if (document::Check_ObjShownByKind(page, document::ObjectKind::Zukei, no,
                                           ws.RitsumenMode) != -1)
            continue;
        // The tolerance for touching comes from SnapDist, whereas Cut works with E; both are
        // raised to half the pen's width.
        if (!Touches(z, sx, sy, std::max<double>(ws.SnapDist, z.LineWidth / 2))) continue;
        ZukeiData copy = z;
        Cut(copy, sx, sy, E);
        scratch.push_back(std::move(copy));
        touched.push_back(no);
    }
    if (touched.empty()) return false;

    // The figures in draw order; emptied pens are dropped with their entries.
    std::vector<int16_t> newPos(page.ObjCount + 1, 0), newFigure(page.ZuCount + 1, 0);
    std::vector<bool> dropped(page.ZuCount + 1, false);
    for (std::size_t t = 0; t < touched.size(); ++t) dropped[touched[t]] = scratch[t].PointNum < 1;
    bool removes = false, reorders = false;
    int16_t pos = 0, fig = 0;
    // Numbers the surviving figures by their place in the draw order. If figures 1, 2, 3 are drawn
    // in that order and 2 is dropped, 3 becomes 2. A list that did not follow the draw order is
    // renumbered even when no figure goes.
    for (int32_t old = 1; old <= page.ObjCount; ++old) {
        const auto* item = DrawOrderEntry(page, old);
        if (!item) continue;
        if (item->Kind == document::ObjectKind::Zukei && item->No >= 1 &&
            item->No <= page.ZuCount) {
            if (dropped[item->No]) {
                removes = true;
                continue;
            }
            newFigure[item->No] = ++fig;
            if (fig != item->No) reorders = true;
        }
        newPos[old] = ++pos;
    }
    // Figures alone when only their points change; the whole page when entries go or
    // figures are renumbered (the draw order and the groups change with them).
    if (removes || reorders)
        services.saveUndo({"ALLOBJECT_1"}, 0);
    else
        services.saveUndo({"Zukei_1"}, 0);
    doc.markChanged();
    page.GroundTexFlg = 0;
    // The cut pens must be back in the page before the rebuild below, which moves the figures out
    // of page.Zu.
    for (std::size_t t = 0; t < touched.size(); ++t)
        if (!dropped[touched[t]]) page.Zu(touched[t]) = std::move(scratch[t]);
    if (!removes && !reorders) return true;
    SelectClear(ws);  // draw-order positions change

    // Rebuild the figure list and the draw order; dissolve the groups of removed figures.
    document::PageViewData* views =
        doc.DocPageViews.contains(doc.CurPageNo) ? &doc.DocPageViews(doc.CurPageNo) : nullptr;
    const int groups = views ? views->GroupCount : 0;
    std::vector<bool> dissolve(groups + 1, false);
    platform::BoundedArray<ZukeiData> figures;
    platform::BoundedArray<document::DrawOrderItem> order;
    if (fig > 0) figures.redim(1, fig);
    if (pos > 0) order.redim(1, pos);
    for (int32_t old = 1; old <= page.ObjCount; ++old) {
        auto* item = DrawOrderEntry(page, old);
        if (!item) continue;
        // The same test as in the numbering pass, so a figure that gets here has a new number. It
        // needs the old ZuCount, which is therefore replaced only after the loop.
        const bool figure =
            item->Kind == document::ObjectKind::Zukei && item->No >= 1 && item->No <= page.ZuCount;
        if (figure && dropped[item->No]) {
            // One removed figure dissolves each group it belongs to, not just its own membership.
            for (int l = 1; l <= item->GroupNum && item->GroupNo.contains(l); ++l) {
                const int g = item->GroupNo(l);
                if (g >= 1 && g <= groups) dissolve[g] = true;
            }
            continue;
        }
        document::DrawOrderItem moved = std::move(*item);
        if (figure) {
            // Both lookups use the old number, so moved.No may change only afterwards.
            figures(newFigure[moved.No]) = std::move(page.Zu(moved.No));
            moved.No = newFigure[moved.No];
        }
        order(newPos[old]) = std::move(moved);
    }
    page.Zu = std::move(figures);
    page.ZuCount = fig;
    page.ObjList = std::move(order);
    page.ObjCount = pos;
    if (views && removes) {
        std::vector<int16_t> newGroup(groups + 1, 0);
        platform::BoundedArray<document::GroupData> kept;
        int16_t count = 0;
        // Closes up the group numbers: with groups 1 to 3 and 2 dissolved, group 3 becomes 2 and
        // newGroup[2] stays 0, which marks it as gone for the pass over the entries below.
        for (int g = 1; g <= groups; ++g) {
            if (dissolve[g] || !views->Group.contains(g)) continue;
            document::GroupData grp = views->Group(g);
            for (int l = 1; l <= grp.MemberNum && grp.Member.contains(l); ++l) {
                const int16_t m = grp.Member(l);
                // Members hold draw-order positions, so they go through newPos; a position outside
                // the old list becomes 0.
                grp.Member(l) = m >= 1 && m < static_cast<int16_t>(newPos.size()) ? newPos[m] : 0;
            }
            newGroup[g] = ++count;
            kept.redimPreserve(count);
            kept(count) = std::move(grp);
        }
        views->Group = std::move(kept);
        views->GroupCount = count;
        for (int p = 1; p <= page.ObjCount; ++p) {
            document::DrawOrderItem& item = page.ObjList(p);
            // Rebuilds the entry's group list with the new numbers; an entry whose groups are all
            // gone ends with an empty list and GroupNum 0.
            platform::BoundedArray<int16_t> numbers;
            int16_t n = 0;
            for (int l = 1; l <= item.GroupNum && item.GroupNo.contains(l); ++l) {
                const int16_t g = item.GroupNo(l);
                if (g < 1 || g > groups || newGroup[g] == 0) continue;
                numbers.redimPreserve(++n);
                numbers(n) = newGroup[g];
            }
            item.GroupNo = std::move(numbers);
            item.GroupNum = n;
        }
    } else if (views) {
        // Without a removal the groups keep their numbers, and positions shift only where the old
        // draw order had holes.
        for (int g = 1; g <= groups; ++g) {
            if (!views->Group.contains(g)) continue;
            document::GroupData& grp = views->Group(g);
            for (int l = 1; l <= grp.MemberNum && grp.Member.contains(l); ++l) {
                const int16_t m = grp.Member(l);
                grp.Member(l) = m >= 1 && m < static_cast<int16_t>(newPos.size()) ? newPos[m] : 0;
            }
        }
    }
    return true;
}

}  // namespace plenova::plan::edit
