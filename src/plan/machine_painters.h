#pragma once
// Painters of cranes and construction machines ("MC", `MachineData`) on any drawing surface:
// the plan, a printed page, the print preview or the drag preview.
//
// One painter per kind (`Syubetsu`): Draw_TCrane (1), Draw_KCrane (2), Draw_RCrane (3) and
// Draw_Machine (any other); Draw_MachineByKind chooses. The outlines are those of
// machine_geometry.h; this file decides which are drawn in which order, when handles and centre
// marks appear, the name label, and which outlines widen the extent reported to the caller.
//
// Pen and fill: the caller sets the surface's fore colour, pen width, fill style and fill colour
// (normally from the record's LineCr, PaintStyle and PaintCr) before the call; every closed
// outline is drawn as one filled polygon with them, open lines (crawler shoe lines, the small
// machine's direction line) in the fore colour.
//
// The record is only read: the label shows the default text of an unnamed machine without
// storing it. A `Kisyu` that names no model draws no outline; a selected machine without a model
// still shows its centre mark, and a named one its label.
//
// Arguments common to the painters:
//   HandleFlg  −1 when the machine is drawn as selected (handles or the centre mark are added),
//              0 otherwise. Draw_Machine takes the record's SelFlg instead.
//   Inpmode    passed through by the selection overlay; not used.
//   DrawPart   1 carrier only, 2 upper body only, 3 both (every caller passes 3).
//   extent     widened by what the painter draws (see each painter); the caller starts it empty.

#include <cstdint>
#include <string>

#include "document/catalogue.h"
#include "document/object_records.h"
#include "platform/canvas.h"
#include "shapes/extent.h"

namespace plenova::plan {

struct Workspace;

// What the painters read of the plan view.
struct MachinePaintView {
    int16_t ViewObjNameSw = 0;  // −1: names are written on the plan
    platform::Color PlanBackColor = 0xFFFFFF;
    float ZoomPer = 100;            // scales the label font
    float SelPointUnit = 0;         // grip radius of a handle, plan units
    float SelPointHalf = 0;         // radius of its coloured centre
    std::size_t SelectedCount = 0;  // entries of the selection (SelectObjects)

    static MachinePaintView From(const Workspace& ws);
};

// Colours of the marks.
inline constexpr platform::Color kMachineCentreMarkColor = 14737646;  // RGB 238, 224, 224
inline constexpr platform::Color kDefaultMarkColor = 0xC0C0FF;        // light pink

// Default label texts: "ﾀﾜｰ(model)", "ｸﾛｰﾗ(model)", "ﾗﾌﾀｰ(model)", "kind(model)". Empty when
// `Kisyu` names no model.
std::string Machine_DefaultLabel(const document::MachineData& m, const document::Catalogues& c);
// The text of the machine's label: its Name, or the default label when it has none.
std::string Machine_LabelText(const document::MachineData& m, const document::Catalogues& c);
// The label colour: black when neither the colour behind the label (the plan background for a
// transparent machine, else its fill colour) nor the background is black; else the first of
// yellow, blue and green that differs from both.
platform::Color Machine_LabelColor(platform::Color planBackColor, uint8_t paintStyle,
                                   platform::Color paintCr);

// The part outline turned by `angle` radians about the origin and moved by (x0, y0), drawn as
// one filled polygon; its points widen `extent`. A part without a plan shape draws nothing.
void Draw_KaitenPolygon(platform::Canvas& surface, float x0, float y0, float angle,
                        const document::CranePartData& part, PlanExtent& extent);

// Tower crane: the base quadrilaterals, the machinery house, the jib; handles; the label. All
// three widen the extent.
void Draw_TCrane(platform::Canvas& surface, const document::MachineData& m,
                 const document::Catalogues& c, const MachinePaintView& view, int16_t HandleFlg,
                 int16_t Inpmode, PlanExtent& extent);

// Crawler crane: the crawler (DrawPart 1 or 3), the upper body with boom and jib and the handle
// or centre mark at P1 (DrawPart 2 or 3), the label.
void Draw_KCrane(platform::Canvas& surface, int16_t DrawPart, const document::MachineData& m,
                 const document::Catalogues& c, const MachinePaintView& view, int16_t HandleFlg,
                 int16_t Inpmode, PlanExtent& extent);

// Rough-terrain crane: the carrier, the upper body with the boom and the handle or centre mark
// at P1, the label.
void Draw_RCrane(platform::Canvas& surface, int16_t DrawPart, const document::MachineData& m,
                 const document::Catalogues& c, const MachinePaintView& view, int16_t HandleFlg,
                 int16_t Inpmode, PlanExtent& extent);

// Catalogue machine: its plan outlines whose RotNo is at most DrawPart, the handles of a selected
// machine, the label. Every outline widens the extent.
void Draw_Machine(platform::Canvas& surface, int16_t DrawPart, const document::MachineData& m,
                  const document::Catalogues& c, const MachinePaintView& view, int16_t Inpmode,
                  PlanExtent& extent);

// The crawler in the lower direction: track A, its shoe lines, track B, its shoe lines, the two
// cross members (tracks and cross members widen the extent), then the lower parts (which do not).
void Draw_KCraneCrawler(platform::Canvas& surface, const document::Catalogues& c, int16_t Kisyu,
                        float X1, float Y1, float lowerDegrees, PlanExtent& extent);

// The upper body in the upper direction: the upper parts, the cab, the boom and jib (when the
// boom width and reach are positive) and, for a selected machine alone in the selection and
// shown, the tip handle. All widen the extent.
void Draw_KCraneBody(platform::Canvas& surface, const document::Catalogues& c, int16_t Kisyu,
                     float X1, float Y1, float upperDegrees, float boomReach, float jibReach,
                     float boomWidth, int16_t HandleFlg, int16_t ShowFlg, int16_t Inpmode,
                     const MachinePaintView& view, PlanExtent& extent);

// The carrier in the lower direction: the outriggers (Out > 0 and TcDai > 0), the lower parts,
// the tyres. All widen the extent.
void Draw_RCraneCarrier(platform::Canvas& surface, const document::Catalogues& c, int16_t Kisyu,
                        float X1, float Y1, float lowerDegrees, int16_t TcDai, float Out,
                        PlanExtent& extent);

// The upper body in the upper direction: the upper parts, the cab and, when BoomAngle > 0, the
// three boom sections and (selected, alone, shown) the boom-tip handle. All widen the extent.
void Draw_RCraneBody(platform::Canvas& surface, const document::Catalogues& c, int16_t Kisyu,
                     float X1, float Y1, float upperDegrees, int16_t BoomAngle, int32_t BoomLength,
                     int16_t HandleFlg, int16_t ShowFlg, int16_t Inpmode,
                     const MachinePaintView& view, PlanExtent& extent);

// The painter of the machine's kind, with DrawPart 3.
void Draw_MachineByKind(platform::Canvas& surface, const document::MachineData& m,
                        const document::Catalogues& c, const MachinePaintView& view,
                        int16_t HandleFlg, int16_t Inpmode, PlanExtent& extent);

}  // namespace plenova::plan
