#pragma once
// Hit tests of cranes and construction machines: which part of a machine lies under a plan
// point. Each rebuilds the outlines of machine_geometry.h and tests handle points first, then
// outlines, in a fixed order, and returns a small part code. They change nothing.
//
// Part codes:
//   0 nothing of the machine;
//   1 tower-crane base or machinery house; the carrier of a crawler or rough-terrain crane
//     (tracks, cross members, outriggers, lower parts); a catalogue machine's outline turned with
//     the lower direction (RotNo 1);
//   2 an upper-body part of a crawler or rough-terrain crane; a catalogue machine's outline
//     turned with the upper direction (RotNo 2);
//   3 boom, jib or boom section; for crawler and rough-terrain cranes also a point near P1;
//     a catalogue machine's fixed outline (RotNo 3);
//   4 the tip handle (jib tip, boom or jib tip, arm handle): dragging it turns the boom (P3);
//   5 the centre handle P1 of a crawler or rough-terrain crane, or a catalogue machine's
//     direction handle: dragging it turns the body (P2).
// A machine whose `Kisyu` names no model of its catalogue is never hit.

#include <cstdint>

#include "document/catalogue.h"
#include "document/object_records.h"

namespace plenova::plan {

struct Workspace;

inline constexpr int16_t kMachineHitNone = 0;
inline constexpr int16_t kMachineHitLower = 1;
inline constexpr int16_t kMachineHitUpper = 2;
inline constexpr int16_t kMachineHitBoom = 3;
inline constexpr int16_t kMachineHitTip = 4;
inline constexpr int16_t kMachineHitCentre = 5;

// The tolerances of the plan view, in plan units, as the last repaint set them.
struct MachineHitView {
    float SelPointUnit = 0;  // grip size: the radius within which a handle is grabbed
    float SnapDist = 0;      // the snap and hit distance
    float ScreenMm = 0;      // one millimetre of the plan surface

    // The tolerances the workspace holds; one screen millimetre is 72 / 25.4 of its PointUnit.
    static MachineHitView From(const Workspace& ws);
};

// Tower crane: 0, 1, 3 or 4. The jib-tip handle only on a selected crane (`SelFlg`).
int16_t ClickCheck_TCrane(const document::MachineData& m, const document::Catalogues& c,
                          const MachineHitView& view, double x, double y);

// Crawler crane: 0 to 5, with the directions stored in `Angle2` and `Angle3`.
int16_t ClickCheck_KCrane(const document::MachineData& m, const document::Catalogues& c,
                          const MachineHitView& view, double x, double y);

// Rough-terrain crane: 0 to 5, with the directions stored in `Angle2` and `Angle3`.
int16_t ClickCheck_RCrane(const document::MachineData& m, const document::Catalogues& c,
                          const MachineHitView& view, double x, double y);

// Catalogue machine: 0, 4, 5 or the RotNo of the outline hit (the later of overlapping ones).
int16_t ClickCheck_Machine(const document::MachineData& m, const document::Catalogues& c,
                           const MachineHitView& view, double x, double y);

// The test of the machine's kind: 1 tower, 2 crawler, 3 rough-terrain, any other a catalogue
// machine.
int16_t ClickCheck_MachineAny(const document::MachineData& m, const document::Catalogues& c,
                              const MachineHitView& view, double x, double y);

}  // namespace plenova::plan
