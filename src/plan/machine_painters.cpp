/*
 * Paints cranes and catalogue machines on the plan. Draw_MachineByKind picks the painter by kind;
 * each painter gets its outlines from the machine geometry or the catalogue parts, fills them in
 * the pen and fill its caller has set, then adds handles and last the name label. Later shapes
 * cover earlier ones, so the order of the calls is the stacking order. The extent is passed
 * through and grows with the outlines filled, while handles, labels and track lines leave it
 * alone. A record without a catalogue model can still get its mark and its own name.
 */
#include "plan/machine_painters.h"

#include <cmath>
#include <vector>

#include "draw/gdi_text.h"
#include "draw/text_figure.h"
#include "plan/painter_geometry.h"
#include "plan/workspace.h"
#include "shapes/machine_geometry.h"

namespace plenova::plan {

using document::Catalogues;
using document::MachineData;
using platform::Canvas;
using platform::Color;

namespace {

constexpr const char* kLabelFont = "MSゴシック";
constexpr float kLabelFontSize = 10;

// One closed outline as a filled polygon in the surface's pen and fill.
void FillOutline(Canvas& surface, const MachineOutline& o) {
    std::vector<platform::PointD> pts;
    pts.reserve(o.size());
    for (std::size_t i = 0; i < o.size(); ++i) pts.push_back({o.X[i], o.Y[i]});
    draw::Gdi_Polygon(surface, pts);
}

// Use this for a shape that should count towards the page extent, and FillOutline alone for one
// that should not.
void FillAndWiden(Canvas& surface, const MachineOutline& o, PlanExtent& extent) {
    FillOutline(surface, o);
    Extent_Add(extent, o);
}

void DrawSegments(Canvas& surface, const std::vector<MachineSegment>& lines) {
    for (const MachineSegment& s : lines) surface.line(s.a.x, s.a.y, s.b.x, s.b.y);
}

// The grip of a handle: a black disc of radius SelPointUnit outlined in the colour, with a
// centre of radius SelPointHalf in the colour. Fore and fill colours stay as set.
void PointMark(Canvas& surface, double x, double y, Color color, const MachinePaintView& view) {
    // -1 asks for the default mark colour; the callers here all pass it.
    if (color == -1) color = kDefaultMarkColor;
    surface.setDrawWidth(1);
    surface.setForeColor(color);
    const int fillStyle = surface.fillStyle();
    surface.setFillStyle(platform::FillStyle::Solid);
    surface.setFillColor(0);
    surface.circle(x, y, view.SelPointUnit);
    surface.setFillColor(color);
    // Drawn second so that it lies on top of the black disc and leaves a ring of it showing.
    surface.circle(x, y, view.SelPointHalf);
    surface.setFillStyle(fillStyle);
}

// The centre mark: a square of 2 × 2 points around (x, y) outlined in black and filled in the
// colour. The fill and dash styles are restored.
void CentreMark(Canvas& surface, double x, double y, Color color) {
    surface.setDrawWidth(1);
    const int drawStyle = surface.drawStyle();
    const int fillStyle = surface.fillStyle();
    surface.setDrawStyle(platform::DrawStyle::Solid);
    surface.setFillStyle(platform::FillStyle::Solid);
    surface.setFillColor(color);
    // Two points are converted to plan units at the current scale, so the mark keeps its size on
    // the surface at any zoom. It is the distance from the centre to each side, and fabs keeps it
    // positive whatever sign the conversion gives.
    const double e =
        std::fabs(surface.scaleX(2, platform::ScaleUnit::Point, platform::ScaleUnit::User));
    surface.drawRect(x - e, y - e, x + e, y + e, 0, false);
    surface.setFillStyle(fillStyle);
    surface.setDrawStyle(drawStyle);
}

// The handle at P1 of a selected crane: the grip when the crane has its model, is shown and is
// alone in the selection, else the centre mark.
void CentreHandle(Canvas& surface, const MachineData& m, bool model, const MachinePaintView& view) {
    // The ShowFlg test matters for the label too: PointMark changes the fore colour, and the label
    // of a hidden machine takes the fore colour it finds, so a hidden machine must not get a grip.
    // CentreMark leaves the fore colour as it was.
    if (model && view.SelectedCount == 1 && m.ShowFlg != 0) {
        PointMark(surface, m.X1, m.Y1, -1, view);
    } else {
        CentreMark(surface, m.X1, m.Y1, kMachineCentreMarkColor);
    }
}

// The name label centred on P1, while names are shown.
void NameLabel(Canvas& surface, const MachineData& m, const Catalogues& c,
               const MachinePaintView& view) {
    if (view.ViewObjNameSw == 0) return;
    const std::string text = Machine_LabelText(m, c);
    if (text.empty()) return;
    // A hidden machine keeps the colour its caller set.
    const Color color = m.ShowFlg != 0
                            ? Machine_LabelColor(view.PlanBackColor, m.PaintStyle, m.PaintCr)
                            : surface.foreColor();
    draw::Set_PlanFont(surface, kLabelFont, kLabelFontSize, 0, 0, color, view.ZoomPer);
    // Measured after the font is set, because both sizes depend on it. A text 300 wide at X1 =
    // 1000 starts at 850.
    const double w = surface.textWidth(text);
    const double h = surface.textHeight(text);
    surface.drawText(m.X1 - w / 2, m.Y1 - h / 2, text);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

MachinePaintView MachinePaintView::From(const Workspace& ws) {
    MachinePaintView v;
    v.ViewObjNameSw = ws.ViewObjNameSw;
    v.PlanBackColor = ws.planBackColor();
    v.ZoomPer = ws.ZoomPer;
    v.SelPointUnit = ws.SelPointUnit;
    v.SelPointHalf = ws.SelPointHalf;
    // The count of the whole selection, not only of machines: a grip is offered only when it is 1,
    // so selecting a second object of another kind removes it as well.
    v.SelectedCount = ws.SelectObjects.size();
    return v;
}

std::string Machine_DefaultLabel(const MachineData& m, const Catalogues& c) {
    auto withModel = [](const char* word, const std::string& model) {
        return std::string(word) + "(" + model + ")";
    };
    // Gives a word for the kind with the model name in brackets; catalogue machines take the word
    // from the catalogue record. When the model is not found the result is empty, and NameLabel
    // then draws nothing.
    switch (m.Syubetsu) {
        case MachineData::SyubetsuTower:
            if (const auto* t = TCrane_Model(m, c)) return withModel("ﾀﾜｰ", t->KisyuName);
            return {};
        case MachineData::SyubetsuCrawler:
            if (const auto* k = KCrane_Model(m, c)) return withModel("ｸﾛｰﾗ", k->KisyuName);
            return {};
        case MachineData::SyubetsuRough:
            if (const auto* r = RCrane_Model(m, c)) return withModel("ﾗﾌﾀｰ", r->KisyuName);
            return {};
        default:
            if (const auto* b = Machine_Model(m, c)) {
                return withModel(b->SyuName.c_str(), b->KisyuName);
            }
            return {};
    }
}

std::string Machine_LabelText(const MachineData& m, const Catalogues& c) {
    // A name entered on the record wins and needs no model, so a machine whose model is missing
    // from the catalogue can still be labelled.
    return m.Name.empty() ? Machine_DefaultLabel(m, c) : m.Name;
}

Color Machine_LabelColor(Color planBackColor, uint8_t paintStyle, Color paintCr) {
    return LabelColorB(planBackColor, paintStyle, paintCr);
}

// Takes the angle in radians, unlike the painters below, which take degrees and convert. When the
// part yields no points, nothing is drawn and the extent stays as it was.
void Draw_KaitenPolygon(Canvas& surface, float x0, float y0, float angle,
                        const document::CranePartData& part, PlanExtent& extent) {
    MachineOutline o;
    if (!Get_PartKaitenPoints(x0, y0, angle, part, o)) return;
    FillAndWiden(surface, o, extent);
}

namespace {

// Parts 1..count of a catalogue list turned to `degrees` about (x0, y0), in list order.
void DrawParts(Canvas& surface, float x0, float y0, float degrees,
               const platform::BoundedArray<document::CranePartData>& parts, int count,
               PlanExtent& extent) {
    const float angle = Machine_Radians(degrees);
    // Indices start at 1, and the first missing one ends the loop: with a count of 5 and only
    // parts 1 to 3 present, three are drawn.
    for (int i = 1; i <= count && parts.contains(i); ++i)
        Draw_KaitenPolygon(surface, x0, y0, angle, parts(i), extent);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Tower crane

void Draw_TCrane(Canvas& surface, const MachineData& m, const Catalogues& c,
                 const MachinePaintView& view, int16_t HandleFlg, int16_t /*Inpmode*/,
                 PlanExtent& extent) {
    const auto plan = TCrane_Plan(m, c);
    if (plan) {
        // Base, then house, then jib, so that the jib lies over the other two.
        for (const MachineOutline& q : plan->Base) FillAndWiden(surface, q, extent);
        FillAndWiden(surface, plan->House, extent);
        FillAndWiden(surface, plan->Jib, extent);
    }
    if (HandleFlg != 0) {
        // The tower crane shows one mark only: the grip at the jib tip when it can be dragged,
        // else the centre mark at P1. Without a plan there is no tip, and P1 is the one position
        // left to mark.
        if (plan && view.SelectedCount == 1 && m.ShowFlg != 0) {
            PointMark(surface, plan->JibTip.x, plan->JibTip.y, -1, view);
        } else {
            CentreMark(surface, m.X1, m.Y1, kMachineCentreMarkColor);
        }
    }
    NameLabel(surface, m, c, view);
}

// ---------------------------------------------------------------------------------------------
// Crawler crane

void Draw_KCraneCrawler(Canvas& surface, const Catalogues& c, int16_t Kisyu, float X1, float Y1,
                        float lowerDegrees, PlanExtent& extent) {
    // Must come before KCraneList is indexed, since Kisyu comes from the record and may name no
    // model.
    if (!document::Catalogue_HasModel(c, document::CatalogueKind::Crawler, Kisyu)) return;
    const auto plan = KCrane_CarrierPlan(c.KCraneList(Kisyu), X1, Y1, lowerDegrees);
    if (plan.HasTracks) {
        // Each track is filled before its shoe lines, which would otherwise be covered, and the
        // cross members go over both tracks.
        FillAndWiden(surface, plan.TrackA, extent);
        DrawSegments(surface, plan.ShoesA);
        FillAndWiden(surface, plan.TrackB, extent);
        DrawSegments(surface, plan.ShoesB);
        FillAndWiden(surface, plan.CrossA, extent);
        FillAndWiden(surface, plan.CrossB, extent);
    }
    // The lower parts do not widen the extent.
    PlanExtent notWidened;
    DrawParts(surface, X1, Y1, lowerDegrees, c.KCraneList(Kisyu).Lower,
              c.KCraneList(Kisyu).LowerNum, notWidened);
}

void Draw_KCraneBody(Canvas& surface, const Catalogues& c, int16_t Kisyu, float X1, float Y1,
                     float upperDegrees, float boomReach, float jibReach, float boomWidth,
                     int16_t HandleFlg, int16_t ShowFlg, int16_t /*Inpmode*/,
                     const MachinePaintView& view, PlanExtent& extent) {
    if (!document::Catalogue_HasModel(c, document::CatalogueKind::Crawler, Kisyu)) return;
    const document::KCraneSpec& dims = c.KCraneList(Kisyu);
    // Only the boom, jib and tip are taken from this plan; the upper parts and the body are drawn
    // straight from the catalogue below.
    const auto plan = KCrane_UpperPlan(dims, X1, Y1, upperDegrees, boomReach, jibReach, boomWidth);
    DrawParts(surface, X1, Y1, upperDegrees, dims.Upper, dims.UpperNum, extent);
    // The body goes over the upper parts and under the boom. The conversion is needed because
    // Draw_KaitenPolygon expects radians, while DrawParts above converts for itself.
    Draw_KaitenPolygon(surface, X1, Y1, Machine_Radians(upperDegrees), dims.Body, extent);
    if (plan.HasBoom) {
        FillAndWiden(surface, plan.Boom, extent);
        // The jib is nested in the boom test, so a jib reach without a boom draws nothing.
        if (plan.HasJib) FillAndWiden(surface, plan.Jib, extent);
        // The grip comes after the outlines so that they cannot cover it. Tip stands at the end of
        // what was drawn, so without a boom there is no grip.
        if (HandleFlg != 0 && view.SelectedCount == 1 && ShowFlg != 0) {
            PointMark(surface, plan.Tip.x, plan.Tip.y, -1, view);
        }
    }
}

void Draw_KCrane(Canvas& surface, int16_t DrawPart, const MachineData& m, const Catalogues& c,
                 const MachinePaintView& view, int16_t HandleFlg, int16_t Inpmode,
                 PlanExtent& extent) {
    const bool model = KCrane_Model(m, c) != nullptr;
    // DrawPart 1 paints the carrier, 2 the upper body and 3 both. The carrier goes first so that
    // the upper body lies over it.
    if (model && (DrawPart == 1 || DrawPart == 3)) {
        Draw_KCraneCrawler(surface, c, m.Kisyu, m.X1, m.Y1, Machine_LowerDegrees(m), extent);
    }
    if (DrawPart == 2 || DrawPart == 3) {
        if (model) {
            Draw_KCraneBody(surface, c, m.Kisyu, m.X1, m.Y1, Machine_UpperDegrees(m),
                            KCrane_BoomReach(m), KCrane_JibReach(m), kCrawlerBoomWidth, HandleFlg,
                            m.ShowFlg, Inpmode, view, extent);
        }
        // Stands outside the model test so that a crane without a model still gets its centre
        // mark. It belongs to the upper body, so DrawPart 1 shows no centre handle.
        if (HandleFlg != 0) CentreHandle(surface, m, model, view);
    }
    // Drawn for every DrawPart, so painting the carrier and the upper body in two calls writes the
    // name twice.
    NameLabel(surface, m, c, view);
}

// ---------------------------------------------------------------------------------------------
// Rough-terrain crane

void Draw_RCraneCarrier(Canvas& surface, const Catalogues& c, int16_t Kisyu, float X1, float Y1,
                        float lowerDegrees, int16_t TcDai, float Out, PlanExtent& extent) {
    if (!document::Catalogue_HasModel(c, document::CatalogueKind::Rough, Kisyu)) return;
    const document::RCraneSpec& dims = c.RCraneList(Kisyu);
    const auto plan = RCrane_CarrierPlan(dims, X1, Y1, lowerDegrees, TcDai, Out);
    // Outriggers lie lowest, the lower parts over them and the tyres on top. All three widen the
    // extent, unlike the crawler, whose lower parts do not.
    for (const MachineOutline& o : plan.Outriggers) FillAndWiden(surface, o, extent);
    DrawParts(surface, X1, Y1, lowerDegrees, dims.Lower, dims.LowerNum, extent);
    for (const MachineOutline& o : plan.Tyres) FillAndWiden(surface, o, extent);
}

void Draw_RCraneBody(Canvas& surface, const Catalogues& c, int16_t Kisyu, float X1, float Y1,
                     float upperDegrees, int16_t BoomAngle, int32_t BoomLength, int16_t HandleFlg,
                     int16_t ShowFlg, int16_t /*Inpmode*/, const MachinePaintView& view,
                     PlanExtent& extent) {
    if (!document::Catalogue_HasModel(c, document::CatalogueKind::Rough, Kisyu)) return;
    const document::RCraneSpec& dims = c.RCraneList(Kisyu);
    const auto plan = RCrane_UpperPlan(dims, X1, Y1, upperDegrees, BoomAngle, BoomLength);
    DrawParts(surface, X1, Y1, upperDegrees, dims.Upper, dims.UpperNum, extent);
    Draw_KaitenPolygon(surface, X1, Y1, Machine_Radians(upperDegrees), dims.Body, extent);
    if (plan.HasBoom) {
        // Sections are filled in list order, so where neighbours overlap the later one covers the
        // earlier.
        for (const MachineOutline& s : plan.Sections) FillAndWiden(surface, s, extent);
        if (HandleFlg != 0 && view.SelectedCount == 1 && ShowFlg != 0) {
            PointMark(surface, plan.Tip.x, plan.Tip.y, -1, view);
        }
    }
}

void Draw_RCrane(Canvas& surface, int16_t DrawPart, const MachineData& m, const Catalogues& c,
                 const MachinePaintView& view, int16_t HandleFlg, int16_t Inpmode,
                 PlanExtent& extent) {
    const bool model = RCrane_Model(m, c) != nullptr;
    // DrawPart selects as for the crawler crane: 1 the carrier, 2 the upper body with the handles,
    // 3 both.
    if (model && (DrawPart == 1 || DrawPart == 3)) {
        Draw_RCraneCarrier(surface, c, m.Kisyu, m.X1, m.Y1, Machine_LowerDegrees(m), m.TcDai, m.Out,
                           extent);
    }
    if (DrawPart == 2 || DrawPart == 3) {
        if (model) {
            Draw_RCraneBody(surface, c, m.Kisyu, m.X1, m.Y1, Machine_UpperDegrees(m), m.BoomAngle,
                            m.BoomLength, HandleFlg, m.ShowFlg, Inpmode, view, extent);
        }
        // Called after the body, so the mark at P1 lies over the parts around it. For a crane
        // alone in the selection, the tip grip from Draw_RCraneBody and this one are both shown.
        if (HandleFlg != 0) CentreHandle(surface, m, model, view);
    }
    NameLabel(surface, m, c, view);
}

// ---------------------------------------------------------------------------------------------
// Catalogue machine

void Draw_Machine(Canvas& surface, int16_t DrawPart, const MachineData& m, const Catalogues& c,
                  const MachinePaintView& view, int16_t /*Inpmode*/, PlanExtent& extent) {
    const document::BuhinData* dims = Machine_Model(m, c);
    const auto plan = Machine_Plan(m, c, view.SelPointUnit);
    if (dims != nullptr && plan) {
        for (const auto& o : plan->Outlines) {
            // DrawPart is an upper limit here, not a choice: 2 draws the outlines with RotNo 1 and
            // 2, and 3 adds the fixed ones, whereas 2 on a crane leaves the carrier out.
            if (o.RotNo <= DrawPart) FillAndWiden(surface, o.Points, extent);
        }
    }
    // Handles follow the record's own SelFlg, since this painter takes no HandleFlg.
    if (m.SelFlg != 0) {
        // A model with DirNum 0 has no direction to drag, so it falls to the centre mark, as do a
        // hidden machine, a missing model and a selection of several objects.
        if (dims != nullptr && plan && dims->DirNum != 0 && m.ShowFlg != 0 &&
            view.SelectedCount == 1) {
            // For a plan flagged as small, a line ties the handle to P1. It is drawn before the
            // grip, which then covers its end.
            if (plan->Small) {
                surface.setDrawWidth(1);
                surface.line(m.X1, m.Y1, plan->DirHandle.x, plan->DirHandle.y);
            }
            PointMark(surface, plan->DirHandle.x, plan->DirHandle.y, -1, view);
            // The same condition as in ClickCheck_Machine, so the arm grip is painted when it can
            // be hit; change the two together.
            if (dims->DirNum > 1 && plan->ArmHandle) {
                PointMark(surface, plan->ArmHandle->x, plan->ArmHandle->y, -1, view);
            }
        } else {
            CentreMark(surface, m.X1, m.Y1, kMachineCentreMarkColor);
        }
    }
    NameLabel(surface, m, c, view);
}

// ---------------------------------------------------------------------------------------------

void Draw_MachineByKind(Canvas& surface, const MachineData& m, const Catalogues& c,
                        const MachinePaintView& view, int16_t HandleFlg, int16_t Inpmode,
                        PlanExtent& extent) {
    // The cranes get DrawPart 3, the whole machine. Any kind other than the three cranes is
    // treated as a catalogue machine, and HandleFlg has no effect on it.
    switch (m.Syubetsu) {
        case MachineData::SyubetsuTower:
            Draw_TCrane(surface, m, c, view, HandleFlg, Inpmode, extent);
            break;
        case MachineData::SyubetsuCrawler:
            Draw_KCrane(surface, 3, m, c, view, HandleFlg, Inpmode, extent);
            break;
        case MachineData::SyubetsuRough:
            Draw_RCrane(surface, 3, m, c, view, HandleFlg, Inpmode, extent);
            break;
        default:
            Draw_Machine(surface, 3, m, c, view, Inpmode, extent);
            break;
    }
}

}  // namespace plenova::plan
