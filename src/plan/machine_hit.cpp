/*
 * Finds the part of a crane or catalogue machine under a plan point. ClickCheck_MachineAny picks
 * the test by the machine's kind; each test looks up the model, rebuilds its outlines from the
 * record and returns at the first match. The order of the checks is therefore the priority between
 * overlapping parts, and moving one changes what a click selects. The radii come from a
 * MachineHitView, so the tests need no access to the workspace itself.
 */
#include "plan/machine_hit.h"

#include <cmath>
#include <span>

#include "geometry/plane_geometry.h"
#include "geometry/polygon.h"
#include "plan/workspace.h"
#include "shapes/machine_geometry.h"

namespace plenova::plan {

using document::Catalogues;
using document::MachineData;

namespace {

// The empty check comes first so that an outline without points never reaches the polygon test;
// any non-zero answer of that test counts as a hit.
bool Inside(const MachineOutline& o, double x, double y) {
    if (o.empty()) return false;
    return geometry::Check_PointInPolygon(std::span<const float>(o.X), std::span<const float>(o.Y),
                                          static_cast<int>(o.size()), x, y, 0.0) != 0;
}

bool InsideAny(const std::vector<MachineOutline>& outlines, double x, double y) {
    for (const MachineOutline& o : outlines) {
        if (Inside(o, x, y)) return true;
    }
    return false;
}

// The edge of the circle belongs to it: a point exactly r away is a hit.
bool Within(double px, double py, double x, double y, double r) {
    return geometry::Get_Length3D(x - px, y - py, 0.0) <= r;
}

}  // namespace

MachineHitView MachineHitView::From(const Workspace& ws) {
    MachineHitView v;
    v.SelPointUnit = ws.SelPointUnit;
    v.SnapDist = ws.SnapDist;
    // With a PointUnit of 10, one millimetre is 10 * 72 / 25.4, about 28.3 plan units.
    v.ScreenMm = static_cast<float>(ws.PointUnit * 72.0 / 25.4);
    return v;
}

int16_t ClickCheck_TCrane(const MachineData& m, const Catalogues& c, const MachineHitView& view,
                          double x, double y) {
    const auto plan = TCrane_Plan(m, c);
    if (!plan) return kMachineHitNone;
    if (m.SelFlg != 0 && Within(plan->JibTip.x, plan->JibTip.y, x, y, view.SelPointUnit)) {
        return kMachineHitTip;
    }
    // Base and house come before the jib, the reverse of what is seen: Draw_TCrane paints the jib
    // last, yet where it crosses the base the click gives the lower part.
    if (InsideAny(plan->Base, x, y)) return kMachineHitLower;
    if (Inside(plan->House, x, y)) return kMachineHitLower;
    if (Inside(plan->Jib, x, y)) return kMachineHitBoom;
    return kMachineHitNone;
}

int16_t ClickCheck_KCrane(const MachineData& m, const Catalogues& c, const MachineHitView& view,
                          double x, double y) {
    const document::KCraneSpec* dims = KCrane_Model(m, c);
    if (dims == nullptr) return kMachineHitNone;
    const float rb = KCrane_BoomReach(m);
    const float rj = KCrane_JibReach(m);

    if (m.SelFlg != 0) {
        // The tip handle as drawn: only on a boom (the jib is drawn only with one).
        const auto tipPlan = KCrane_UpperPlan(*dims, m.X1, m.Y1, Machine_UpperDegrees(m), rb, rj);
        // Machine_UpperDegrees is also what Draw_KCrane turns the boom by, so the handle is tested
        // where its grip is painted.
        if (tipPlan.HasBoom && Within(tipPlan.Tip.x, tipPlan.Tip.y, x, y, view.SnapDist)) {
            return kMachineHitTip;
        }
        if (Within(m.X1, m.Y1, x, y, view.SnapDist)) return kMachineHitCentre;
    }
    // A square around P1, one screen millimetre to each side, that needs no selection; it keeps
    // the centre reachable when the crane is not selected.
    if (std::fabs(x - m.X1) <= view.ScreenMm && std::fabs(y - m.Y1) <= view.ScreenMm) {
        return kMachineHitCentre;
    }
    // Reached only by an unselected crane, because a selected one has already returned the centre
    // for the same radius. So the same click near P1 gives 5 when selected and 3 when not.
    if (Within(m.X1, m.Y1, x, y, view.SnapDist)) return kMachineHitBoom;

    const auto lower = KCrane_CarrierPlan(*dims, m.X1, m.Y1, m.Angle2);
    if (lower.HasTracks) {
        if (Inside(lower.TrackA, x, y) || Inside(lower.TrackB, x, y) ||
            Inside(lower.CrossA, x, y) || Inside(lower.CrossB, x, y)) {
            return kMachineHitLower;
        }
    }
    // The carrier is tested before the upper body, so where the two overlap the click gives 1.
    if (InsideAny(lower.Lower, x, y)) return kMachineHitLower;

    const auto upper = KCrane_UpperPlan(*dims, m.X1, m.Y1, m.Angle3, rb, rj);
    if (InsideAny(upper.Upper, x, y)) return kMachineHitUpper;
    if (upper.HasBoom) {
        if (Inside(upper.Boom, x, y)) return kMachineHitBoom;
        if (upper.HasJib) {
            // Unlike the handle test above, this needs a jib but no selection, and uses the grip
            // size instead of the snap distance.
            if (Within(upper.Tip.x, upper.Tip.y, x, y, view.SelPointUnit)) return kMachineHitTip;
            if (Inside(upper.Jib, x, y)) return kMachineHitBoom;
        }
    }
    return kMachineHitNone;
}

int16_t ClickCheck_RCrane(const MachineData& m, const Catalogues& c, const MachineHitView& view,
                          double x, double y) {
    const document::RCraneSpec* dims = RCrane_Model(m, c);
    if (dims == nullptr) return kMachineHitNone;
    // The handles of this crane are tested without looking at SelFlg. P1 goes before the tip, so
    // with a boom short enough for both circles to overlap the centre wins.
    if (Within(m.X1, m.Y1, x, y, view.SelPointUnit)) return kMachineHitCentre;

    const auto upper = RCrane_UpperPlan(*dims, m.X1, m.Y1, m.Angle3, m.BoomAngle, m.BoomLength);
    if (upper.HasBoom && Within(upper.Tip.x, upper.Tip.y, x, y, view.SelPointUnit)) {
        return kMachineHitTip;
    }
    // Counts only beyond the grip circle tested above: with a grip of 5 and a snap distance of 8,
    // a click 6 from P1 gives the boom and one 4 away the centre.
    if (Within(m.X1, m.Y1, x, y, view.SnapDist)) return kMachineHitBoom;

    const auto lower = RCrane_CarrierPlan(*dims, m.X1, m.Y1, m.Angle2, m.TcDai, m.Out);
    if (InsideAny(lower.Outriggers, x, y)) return kMachineHitLower;
    if (InsideAny(lower.Lower, x, y)) return kMachineHitLower;
    if (InsideAny(upper.Upper, x, y)) return kMachineHitUpper;
    if (upper.HasBoom) {
        for (const MachineOutline& s : upper.Sections) {
            if (Inside(s, x, y)) return kMachineHitBoom;
        }
    }
    return kMachineHitNone;
}

int16_t ClickCheck_Machine(const MachineData& m, const Catalogues& c, const MachineHitView& view,
                           double x, double y) {
    const document::BuhinData* dims = Machine_Model(m, c);
    if (dims == nullptr) return kMachineHitNone;
    // The grip size is passed just as Draw_Machine passes it, so the plan and its handles come out
    // as they were painted.
    const auto plan = Machine_Plan(m, c, view.SelPointUnit);
    if (!plan) return kMachineHitNone;
    if (dims->DirNum != 0 &&
        Within(plan->DirHandle.x, plan->DirHandle.y, x, y, view.SelPointUnit)) {
        return kMachineHitCentre;
    }
    const bool arm = dims->DirNum > 1 && plan->ArmHandle.has_value();
    if (arm && Within(plan->ArmHandle->x, plan->ArmHandle->y, x, y, view.SnapDist)) {
        return kMachineHitTip;
    }
    // Draw_Machine fills the outlines from first to last, so going backwards finds the one on top.
    // Its RotNo serves directly as the part code.
    for (auto it = plan->Outlines.rbegin(); it != plan->Outlines.rend(); ++it) {
        if (Inside(it->Points, x, y)) return it->RotNo;
    }
    return kMachineHitNone;
}

int16_t ClickCheck_MachineAny(const MachineData& m, const Catalogues& c, const MachineHitView& view,
                              double x, double y) {
    switch (m.Syubetsu) {
        case MachineData::SyubetsuTower:
            return ClickCheck_TCrane(m, c, view, x, y);
        case MachineData::SyubetsuCrawler:
            return ClickCheck_KCrane(m, c, view, x, y);
        case MachineData::SyubetsuRough:
            return ClickCheck_RCrane(m, c, view, x, y);
        default:
            return ClickCheck_Machine(m, c, view, x, y);
    }
}

}  // namespace plenova::plan
