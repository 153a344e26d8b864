/*
 * Turns a machine record and its catalogue entry into outlines in plan coordinates. The tower
 * crane and catalogue machine builders look the model up themselves and return nothing without
 * one; the crawler and rough-terrain builders take the entry, position, direction and boom values
 * from their caller, so the lookup and the reach or direction helpers run first. A builder sets up
 * a MachineFrame at P1, states its shapes as local points along and across that frame, and maps
 * them out. Crane parts take the same path through Part_LocalOutline. Nothing is kept between
 * calls.
 */
#include "shapes/machine_geometry.h"

#include <algorithm>
#include <cmath>

namespace plenova::plan {

using document::BuhinData;
using document::Catalogue_HasModel;
using document::CatalogueKind;
using document::Catalogues;
using document::CranePartData;
using document::KCraneSpec;
using document::MachineData;
using document::RCraneSpec;
using document::TCraneSpec;

// ---------------------------------------------------------------------------------------------
// Extent

void Extent_Add(PlanExtent& e, const MachineOutline& outline) {
    // size() counts X alone, so this indexing relies on Y being just as long; MachineOutline::add
    // keeps the two lists in step.
    for (std::size_t i = 0; i < outline.size(); ++i) e.add(outline.X[i], outline.Y[i]);
}

// ---------------------------------------------------------------------------------------------
// Directions and rotations

int16_t Get_Kakudo(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    // Without this exit, coincident points would fall through both axis cases below and come out
    // as 1800, since the dy == 0 case overwrites the first.
    if (dx == 0.0f && dy == 0.0f) return 0;
    float w = 0.0f;
    if (dx == 0.0f) w = dy > 0.0f ? kMachinePi / 2.0f : 3.0f * kMachinePi / 2.0f;
    if (dy == 0.0f) w = dx > 0.0f ? 0.0f : kMachinePi;
    // Zero here means either an oblique direction or exactly +X; for +X the arctangent is 0 again
    // and neither correction applies.
    if (w == 0.0f) {
        w = std::atan(dy / dx);
        // The arctangent only covers the right half plane, so the left half gets half a turn and
        // the lower right a full turn. A step of (-1, 1) gives -45° + 180°, returned as 1350; (1,
        // -1) gives -45° + 360°, returned as 3150.
        if (dx < 0.0f) {
            w = kMachinePi + w;
        } else if (dy < 0.0f) {
            w = kMachineTwoPi + w;
        }
    }
    // Halves go to the even neighbour (the default rounding mode).
    return static_cast<int16_t>(std::nearbyint(static_cast<double>(w) * 1800.0 / kMachinePi));
}

float Machine_Radians(float degrees) {
    return degrees * kMachinePi / 180.0f;
}

// Computes both offsets before writing the results, so xo and yo may be the same variables as x
// and y.
void Kaiten_Point(float angle, float cx, float cy, float x, float y, float& xo, float& yo) {
    const float s = static_cast<float>(std::sin(angle));
    const float c = static_cast<float>(std::cos(angle));
    const float dx = x - cx;
    const float dy = y - cy;
    xo = cx + dx * c - dy * s;
    yo = cy + dy * c + dx * s;
}

MachineFrame MachineFrame::FromDegrees(float x0, float y0, float degrees) {
    const float a = Machine_Radians(degrees);
    return {x0, y0, static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
}

// Divides the offset by its length instead of going through an angle, so the direction is not
// rounded to tenths of a degree as one from Get_Kakudo is.
MachineFrame MachineFrame::Toward(float x0, float y0, float x, float y) {
    const float dx = x - x0;
    const float dy = y - y0;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Written as a negated comparison so that a NaN length also ends up at +X, along with the zero
    // length that would divide by zero.
    if (!(len > 0.0f)) return {x0, y0, 1.0f, 0.0f};
    return {x0, y0, dx / len, dy / len};
}

// The same turn as Kaiten_Point with the sine and cosine already at hand, so mapping many points
// costs no further trigonometry. In a frame turned by 90° at (10, 0), local (5, 0) lands at (10,
// 5).
MachinePoint MachineFrame::map(float a, float b) const {
    return {X0 + (a * C - b * S), Y0 + (b * C + a * S)};
}

// Keeps the order of the points, which callers depend on: it decides which corners are joined and
// which ones count as the far end.
MachineOutline MachineFrame::outline(std::initializer_list<MachinePoint> local) const {
    MachineOutline o;
    o.X.reserve(local.size());
    o.Y.reserve(local.size());
    for (const MachinePoint& p : local) {
        const MachinePoint q = map(p.x, p.y);
        o.add(q.x, q.y);
    }
    return o;
}

// The direction is a whole number of tenths before the division, so the result moves in steps of
// 0.1° and can be 360.0 as well as 0.
float Machine_LowerDegrees(const MachineData& m) {
    return Get_Kakudo(m.X1, m.Y1, m.X2, m.Y2) / 10.0f;
}

float Machine_UpperDegrees(const MachineData& m) {
    return Get_Kakudo(m.X1, m.Y1, m.X3, m.Y3) / 10.0f;
}

// ---------------------------------------------------------------------------------------------
// Crane parts

namespace {

// True when both point lists hold the points 1..n.
bool HasPoints(const CranePartData& p, int n) {
    // Tests only the two ends, which stand for everything between them when the callers loop from
    // 1 to n. Requiring n >= 1 turns away empty parts and negative counts.
    return n >= 1 && p.X.contains(1) && p.X.contains(n) && p.Y.contains(1) && p.Y.contains(n);
}

// Outline of local points turned through a frame.
MachineOutline MapOutline(const MachineFrame& f, const MachineOutline& local) {
    MachineOutline o;
    o.X.reserve(local.size());
    o.Y.reserve(local.size());
    for (std::size_t i = 0; i < local.size(); ++i) {
        const MachinePoint q = f.map(local.X[i], local.Y[i]);
        o.add(q.x, q.y);
    }
    return o;
}

// Stops at the first index the list lacks, but merely passes over a part without an outline.
// Result positions therefore need not match part numbers: if part 2 of 3 has no outline, part 3
// becomes the second entry.
std::vector<MachineOutline> PartOutlines(const MachineFrame& f,
                                         const platform::BoundedArray<CranePartData>& parts,
                                         int count) {
    std::vector<MachineOutline> out;
    for (int i = 1; i <= count; ++i) {
        if (!parts.contains(i)) break;
        if (auto local = Part_LocalOutline(parts(i))) out.push_back(MapOutline(f, *local));
    }
    return out;
}

}  // namespace

std::optional<MachineOutline> Part_LocalOutline(const CranePartData& part) {
    const int n = part.Num;
    MachineOutline o;
    switch (part.Syu) {
        case 1: {
            // Two points are the minimum because X(1) and X(2) give the ends of the bar, while the
            // Y values of all n points give its sides.
            if (n < 2 || !HasPoints(part, n)) return std::nullopt;
            float ymin = part.Y(1), ymax = part.Y(1);
            for (int i = 2; i <= n; ++i) {
                ymin = std::min(ymin, part.Y(i));
                ymax = std::max(ymax, part.Y(i));
            }
            // For X = (0, 100) and Y = (5, -5) the corners are (0, -5), (0, 5), (100, 5), (100,
            // -5); taking the minimum and maximum makes the order of the Y values irrelevant.
            o.add(part.X(1), ymin);
            o.add(part.X(1), ymax);
            o.add(part.X(2), ymax);
            o.add(part.X(2), ymin);
            return o;
        }
        case 2: {
            // The mirror of case 1: Y(1) and Y(2) are the ends here, and the X values of all n
            // points set the width.
            if (n < 2 || !HasPoints(part, n)) return std::nullopt;
            float xmin = part.X(1), xmax = part.X(1);
            for (int i = 2; i <= n; ++i) {
                xmin = std::min(xmin, part.X(i));
                xmax = std::max(xmax, part.X(i));
            }
            o.add(xmin, part.Y(1));
            o.add(xmax, part.Y(1));
            o.add(xmax, part.Y(2));
            o.add(xmin, part.Y(2));
            return o;
        }
        case 3:
        case 10: {
            // The points are used as stored and in their order, so a single point is accepted
            // here, unlike in the bar cases.
            if (!HasPoints(part, n)) return std::nullopt;
            for (int i = 1; i <= n; ++i) o.add(part.X(i), part.Y(i));
            return o;
        }
        default:
            return std::nullopt;
    }
}

bool Get_PartKaitenPoints(float x0, float y0, float angle, const CranePartData& part,
                          MachineOutline& out) {
    auto local = Part_LocalOutline(part);
    if (!local) return false;
    MachineOutline o;
    for (std::size_t i = 0; i < local->size(); ++i) {
        float x = 0, y = 0;
        Kaiten_Point(angle, 0.0f, 0.0f, local->X[i], local->Y[i], x, y);
        o.add(x + x0, y + y0);
    }
    // Replaces whatever the caller had in out; nothing is appended to it.
    out = std::move(o);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Catalogue entries

const TCraneSpec* TCrane_Model(const MachineData& m, const Catalogues& c) {
    // The kind is tested before the model because Kisyu is a key into the catalogue of one kind;
    // the same value may name an unrelated entry in another. The returned pointer refers to the
    // catalogue's entry, so the caller must not delete it or use it once that entry is gone.
    if (m.Syubetsu != MachineData::SyubetsuTower) return nullptr;
    if (!Catalogue_HasModel(c, CatalogueKind::Tower, m.Kisyu)) return nullptr;
    return &c.TCraneList(m.Kisyu);
}

const KCraneSpec* KCrane_Model(const MachineData& m, const Catalogues& c) {
    if (m.Syubetsu != MachineData::SyubetsuCrawler) return nullptr;
    if (!Catalogue_HasModel(c, CatalogueKind::Crawler, m.Kisyu)) return nullptr;
    return &c.KCraneList(m.Kisyu);
}

const RCraneSpec* RCrane_Model(const MachineData& m, const Catalogues& c) {
    if (m.Syubetsu != MachineData::SyubetsuRough) return nullptr;
    if (!Catalogue_HasModel(c, CatalogueKind::Rough, m.Kisyu)) return nullptr;
    return &c.RCraneList(m.Kisyu);
}

const BuhinData* Machine_Model(const MachineData& m, const Catalogues& c) {
    // Compares the mapped kind, not a single Syubetsu value, since several values can lead to this
    // catalogue.
    if (document::CatalogueKindOf(m.Syubetsu) != CatalogueKind::Buhin) return nullptr;
    if (!Catalogue_HasModel(c, CatalogueKind::Buhin, m.Kisyu)) return nullptr;
    return &c.BuhinList(m.Kisyu);
}

// ---------------------------------------------------------------------------------------------
// Tower crane

std::optional<TCranePlan> TCrane_Plan(const MachineData& m, const Catalogues& c) {
    const TCraneSpec* dims = TCrane_Model(m, c);
    if (dims == nullptr) return std::nullopt;
    const MachineFrame f = MachineFrame::Toward(m.X1, m.Y1, m.X3, m.Y3);
    TCranePlan plan;

    const auto& base = dims->Base;
    for (int q = 1; q <= base.QuadNum; ++q) {
        // Quadrilaterals lie one after another in a flat list counted from 1, four points each:
        // number 2 takes points 5 to 8. One with missing ends stops the loop, and those already
        // built stay in the plan.
        const int first = 4 * q - 3;
        const int last = 4 * q;
        if (!base.X.contains(first) || !base.X.contains(last) || !base.Y.contains(first) ||
            !base.Y.contains(last)) {
            break;
        }
        MachineOutline quad;
        for (int i = first; i <= last; ++i) {
            const MachinePoint p = f.map(base.X(i), base.Y(i));
            quad.add(p.x, p.y);
        }
        plan.Base.push_back(std::move(quad));
    }

    // BodyX and BodyY are the centre of the house, so half of each dimension goes to either side.
    const float hx = dims->BodyLength / 2.0f;
    const float hy = dims->BodyWidth / 2.0f;
    const float xmin = dims->BodyX - hx, xmax = dims->BodyX + hx;
    const float ymin = dims->BodyY - hy, ymax = dims->BodyY + hy;
    plan.House = f.outline({{xmin, ymin}, {xmin, ymax}, {xmax, ymax}, {xmax, ymin}});

    // Horizontal projection of the inclined boom: a length of 40000 at 60° reaches about 20000
    // from JibuX.
    const float reach =
        static_cast<float>(m.BoomLength) * std::cos(Machine_Radians(float(m.BoomAngle)));
    const float w = dims->JibuWidth / 2.0f;
    const float x0 = dims->JibuX;
    const float x1 = dims->JibuX + reach;
    // Corners 3 and 4 are the far end at x1, so their midpoint is the tip on the frame's axis.
    plan.Jib = f.outline({{x0, w}, {x0, -w}, {x1, -w}, {x1, w}});
    plan.JibTip = f.map(x1, 0.0f);
    return plan;
}

// ---------------------------------------------------------------------------------------------
// Crawler crane

float KCrane_BoomReach(const MachineData& m) {
    // A reach of 0 is what tells KCrane_UpperPlan to leave the boom out.
    if (m.BoomLength <= 0) return 0.0f;
    return static_cast<float>(m.BoomLength) * std::cos(Machine_Radians(float(m.BoomAngle)));
}

float KCrane_JibReach(const MachineData& m) {
    if (m.JibuLength <= 0) return 0.0f;
    return static_cast<float>(m.JibuLength) * std::cos(Machine_Radians(float(m.JibuAngle)));
}

namespace {

// Lines across a track from y = ya to y = yb, one per shoe pitch between the two ends.
std::vector<MachineSegment> ShoeLines(const MachineFrame& f, float length, float ya, float yb) {
    std::vector<MachineSegment> lines;
    // Rounds to a whole number of pitches and then stretches the pitch to fit, so the spacing is
    // even up to both ends. A length of 5000 gives 25 steps of 200 and 24 lines, from x = -2300 to
    // 2300.
    const float n = std::nearbyint(length / kCrawlerShoePitch);
    // With one step or fewer there is no position between the ends, which the track outline
    // already draws.
    if (!(n > 1.0f)) return lines;
    const float step = length / n;
    float x = -length / 2.0f;
    const int count = static_cast<int>(n);
    for (int i = 1; i < count; ++i) {
        x += step;
        lines.push_back({f.map(x, ya), f.map(x, yb)});
    }
    return lines;
}

}  // namespace

KCraneCarrierPlan KCrane_CarrierPlan(const KCraneSpec& dims, float x1, float y1,
                                     float lowerDegrees) {
    const MachineFrame f = MachineFrame::FromDegrees(x1, y1, lowerDegrees);
    KCraneCarrierPlan plan;
    const float L = dims.CrawlerLength;
    const float W = dims.CrawlerWidth;
    if (L > 0.0f && W > 0.0f) {
        const float G = dims.CrawlerOffset;
        const float F = dims.FrameX;
        const float h = L / 2.0f;
        plan.HasTracks = true;
        // Track A is centred on y = -G and track B on y = +G, each W wide and L long about the
        // slewing centre.
        plan.TrackA =
            f.outline({{-h, -G - W / 2}, {h, -G - W / 2}, {h, W / 2 - G}, {-h, W / 2 - G}});
        plan.ShoesA = ShoeLines(f, L, W / 2 - G, -G - W / 2);
        plan.TrackB = f.outline({{-h, G - W / 2}, {h, G - W / 2}, {h, G + W / 2}, {-h, G + W / 2}});
        plan.ShoesB = ShoeLines(f, L, G + W / 2, G - W / 2);
        const float e = kCrawlerFrameHalfWidth;
        // The inner edges of the two tracks, between which the cross members span. With G = 1500
        // and W = 600 they are -1200 and 1200.
        const float ya = W / 2 - G;
        const float yb = G - W / 2;
        plan.CrossA = f.outline({{-F - e, ya}, {e - F, ya}, {e - F, yb}, {-F - e, yb}});
        plan.CrossB = f.outline({{F - e, ya}, {F + e, ya}, {F + e, yb}, {F - e, yb}});
    }
    // Outside the track condition, so an entry without track dimensions still yields its lower
    // parts.
    plan.Lower = PartOutlines(f, dims.Lower, dims.LowerNum);
    return plan;
}

KCraneUpperPlan KCrane_UpperPlan(const KCraneSpec& dims, float x1, float y1, float upperDegrees,
                                 float boomReach, float jibReach, float boomWidth) {
    const MachineFrame f = MachineFrame::FromDegrees(x1, y1, upperDegrees);
    KCraneUpperPlan plan;
    plan.Upper = PartOutlines(f, dims.Upper, dims.UpperNum);
    if (auto body = Part_LocalOutline(dims.Body)) plan.Body = MapOutline(f, *body);
    // The jib is handled inside this block because it starts where the boom ends. With the foot at
    // 1000, a boom reach of 20000 and a jib reach of 5000, the boom runs from 1000 to 21000 and
    // the jib on to 26000, which is the tip. Without a boom Tip stays at (0, 0), so check HasBoom
    // before using it.
    if (boomWidth > 0.0f && boomReach > 0.0f) {
        const float h = boomWidth / 2.0f;
        const float bf = dims.BoomFootX;
        const float be = bf + boomReach;
        plan.HasBoom = true;
        plan.Boom = f.outline({{bf, -h}, {be, -h}, {be, h}, {bf, h}});
        float tip = be;
        if (jibReach > 0.0f) {
            const float je = be + jibReach;
            plan.HasJib = true;
            plan.Jib = f.outline({{be, -h}, {je, -h}, {je, h}, {be, h}});
            tip = je;
        }
        plan.Tip = f.map(tip, 0.0f);
    }
    return plan;
}

// ---------------------------------------------------------------------------------------------
// Rough-terrain crane

RCraneCarrierPlan RCrane_CarrierPlan(const RCraneSpec& dims, float x1, float y1, float lowerDegrees,
                                     int16_t tcDai, float out) {
    const MachineFrame f = MachineFrame::FromDegrees(x1, y1, lowerDegrees);
    RCraneCarrierPlan plan;
    if (out > 0.0f && tcDai > 0) {
        // Equals the mean of car width and out: 2500 and 6500 give 4500.
        const float E = dims.CarWidth + (out - dims.CarWidth) / 2.0f;
        const float W = dims.OutWidth;
        for (std::size_t i = 0; i < 4; ++i) {
            const float x = dims.OutPosX[i];
            const float y = dims.OutPosY[i];
            // The sign mirrors the beam for positions on either side of the centre line. With y =
            // 1000, W = 400 and E = 4500 it runs from 1200 across to -3700; with y = -1000, from
            // -1200 to 3700. At y = 0 both ends are 0 and the outline has no extent across, but it
            // is still added, so the list keeps four entries.
            const float s = y > 0.0f ? 1.0f : (y < 0.0f ? -1.0f : 0.0f);
            const float yr = y + s * W / 2.0f;
            const float ye = y - s * (E + W / 2.0f);
            plan.Outriggers.push_back(
                f.outline({{x - W / 2, yr}, {x + W / 2, yr}, {x + W / 2, ye}, {x - W / 2, ye}}));
        }
    }
    plan.Lower = PartOutlines(f, dims.Lower, dims.LowerNum);
    for (int i = 1; i <= dims.AxleNum; ++i) {
        if (!dims.Axle.contains(i)) break;
        const auto& a = dims.Axle(i);
        // TyreHalfLength is already a half and is used as it is, while TyreWidth is a full width
        // and gets halved below.
        const float x = a.AxleX, t = a.TreadY, w = a.TyreWidth, h = a.TyreHalfLength;
        plan.Tyres.push_back(f.outline(
            {{x - h, -t - w / 2}, {x + h, -t - w / 2}, {x + h, w / 2 - t}, {x - h, w / 2 - t}}));
        plan.Tyres.push_back(f.outline(
            {{x - h, t - w / 2}, {x + h, t - w / 2}, {x + h, t + w / 2}, {x - h, t + w / 2}}));
    }
    return plan;
}

RCraneUpperPlan RCrane_UpperPlan(const RCraneSpec& dims, float x1, float y1, float upperDegrees,
                                 int16_t boomAngle, int32_t boomLength) {
    const MachineFrame f = MachineFrame::FromDegrees(x1, y1, upperDegrees);
    RCraneUpperPlan plan;
    plan.Upper = PartOutlines(f, dims.Upper, dims.UpperNum);
    if (auto body = Part_LocalOutline(dims.Body)) plan.Body = MapOutline(f, *body);
    if (boomAngle > 0) {
        const float c = std::cos(Machine_Radians(float(boomAngle)));
        float l1 = 0, l2 = 0;
        // A length of 0 selects the catalogue's full extension: a base of 10000 and a maximum of
        // 30000 give sections of 10000 each before the cosine. Any other length is split 40, 30
        // and 30 percent, so 30000 becomes 12000, 9000 and 9000. Either way the sections add up to
        // the whole boom.
        if (boomLength == 0) {
            l1 = dims.BoomBaseLength * c;
            l2 = (dims.BoomMaxLength - dims.BoomBaseLength) / 2.0f * c;
        } else {
            l1 = 0.4f * static_cast<float>(boomLength) * c;
            l2 = 0.3f * static_cast<float>(boomLength) * c;
        }
        const float F = dims.BoomFootX;
        const float h = dims.BoomWidth / 2.0f;
        auto section = [&](float xa, float xb, float hh) {
            return f.outline({{xa, -hh}, {xb, -hh}, {xb, hh}, {xa, hh}});
        };
        plan.HasBoom = true;
        plan.Sections[0] = section(F, F + l1, h);
        // Half widths drop by 50 per section, so a boom 600 wide has sections 600, 500 and 400
        // wide.
        plan.Sections[1] = section(F + l1, F + l1 + l2, h - 50.0f);
        plan.Sections[2] = section(F + l1 + l2, F + l1 + 2.0f * l2, h - 100.0f);
        plan.Tip = f.map(F + l1 + 2.0f * l2, 0.0f);
    }
    return plan;
}

// ---------------------------------------------------------------------------------------------
// Catalogue machine

std::optional<MachinePlan> Machine_Plan(const MachineData& m, const Catalogues& c,
                                        float selPointUnit) {
    const BuhinData* dims = Machine_Model(m, c);
    if (dims == nullptr) return std::nullopt;
    // Indexed by RotNo - 1, so the order must stay lower, upper, fixed; the last has no turn and
    // only shifts points to P1.
    const MachineFrame frames[3] = {
        MachineFrame::FromDegrees(m.X1, m.Y1, Machine_LowerDegrees(m)),
        MachineFrame::FromDegrees(m.X1, m.Y1, Machine_UpperDegrees(m)),
        MachineFrame{m.X1, m.Y1, 1.0f, 0.0f},
    };
    MachinePlan plan;
    for (int i = 1; i <= dims->OutlineNum; ++i) {
        if (!dims->Outline.contains(i)) break;
        const auto& o = dims->Outline(i);
        // Guards the index into frames. Such an outline is skipped without ending the loop, and it
        // adds nothing to Box either.
        if (o.RotNo < 1 || o.RotNo > 3) continue;
        // An outline with no points passes the next test and is still listed. It leaves Box alone,
        // but if it comes last there is no arm handle.
        const int n = std::max<int>(o.Num, 0);
        if (n > 0 && !(o.X.contains(1) && o.X.contains(n) && o.Y.contains(1) && o.Y.contains(n))) {
            continue;
        }
        MachineOutlinePlan out;
        out.RotNo = o.RotNo;
        const MachineFrame& f = frames[o.RotNo - 1];
        for (int k = 1; k <= n; ++k) {
            const MachinePoint p = f.map(o.X(k), o.Y(k));
            out.Points.add(p.x, p.y);
        }
        Extent_Add(plan.Box, out.Points);
        plan.Outlines.push_back(std::move(out));
    }

    // With a unit of 200 the limit is 300, so a box of 300 by 250 is small and its handle sits
    // 1000 from P1. If P2 coincides with P1, the handle goes out along +X.
    const float limit = selPointUnit + 100.0f;
    plan.Small = Extent_Width(plan.Box) <= limit && Extent_Height(plan.Box) <= limit;
    plan.DirHandle = {m.X1, m.Y1};
    if (plan.Small) {
        const float d = 5.0f * selPointUnit;
        const MachineFrame toP2 = MachineFrame::Toward(m.X1, m.Y1, m.X2, m.Y2);
        plan.DirHandle = toP2.map(d, 0.0f);
    }
    if (!plan.Outlines.empty()) {
        // The last outline that was kept, not the last in the catalogue entry. Its points are
        // already mapped, so the midpoint needs no further turn.
        const MachineOutline& last = plan.Outlines.back().Points;
        if (last.size() >= 4) {
            plan.ArmHandle =
                MachinePoint{(last.X[0] + last.X[3]) / 2.0f, (last.Y[0] + last.Y[3]) / 2.0f};
        }
    }
    return plan;
}

float RoughCrane_ClampExtension(const document::RCraneSpec& model, int32_t boomLength,
                                float extension) {
    // A base of 10000 and a boom of 30000 give a lower bound of -19000, so -25000 becomes -19000
    // and 500 becomes 0. The order of the two clamps matters when the bound is positive: a boom of
    // 10500 gives 500, and that is returned for any extension.
    const float lower = model.BoomBaseLength + 1000 - static_cast<float>(boomLength);
    float d = std::min(extension, 0.0f);
    return std::max(d, lower);
}

}  // namespace plenova::plan
