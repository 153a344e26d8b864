#pragma once
// What the creation tools share: appending a new object to the current page with its
// draw-order entry and selecting it, the levels of new figures, and the feedback helpers.

#include <cstdint>
#include <string>
#include <string_view>

#include "document/document.h"
#include "plan/create/creation_tools.h"
#include "plan/input/plan_input.h"

namespace plenova::plan::create {

using input::InputState;
using input::PlanInput;
using platform::Canvas;
using platform::MouseEvent;

// A tool bound to the state and ports of the creation tools.
class CreationTool : public input::InputTool {
  public:
    CreationTool(CreationState& st, CreationPorts& p) : state(st), ports(p) {}

  protected:
    CreationState& state;
    CreationPorts& ports;
};

// The current page, or null when the document has none.
document::PageData* CurrentPage(input::PlanInput& in);

// Appends the record to its kind's list, enters it at the end of the draw order with the
// input category value and, when `select`, selects it. Returns its index in the list.
int16_t AppendFigure(input::PlanInput& in, document::ZukeiData z, bool select);
int16_t AppendMachine(input::PlanInput& in, const document::MachineData& m);
int16_t AppendScaffold(input::PlanInput& in, const document::AshibaData& a);
int16_t AppendEnclosure(input::PlanInput& in, const document::KarikakoiData& k);
int16_t AppendGate(input::PlanInput& in, const document::GateData& g);

// The bottom and top levels of a new box, cylinder or polygon: Kai and Lvl 1..4 (3 and 4
// repeat the top) and Takasa 1..2; in the elevation mode level 0 with the elevation offsets.
void SetBoxLevels(input::PlanInput& in, document::ZukeiData& z);
// One entry 0 in each of the two member-offset lists.
void SetTopOffsets(document::ZukeiData& z);

// The unit vector from (x1, y1) to (x2, y2); `none` when they coincide.
struct Vec {
    double x = 0, y = 0;
};
Vec UnitVector(double x1, double y1, double x2, double y2, Vec none);

// A navy badge at (x, y).
void Badge(platform::Canvas& c, double x, double y, std::string_view text);
// A dark grey badge (measured distances).
void GreyBadge(platform::Canvas& c, double x, double y, std::string_view text);
// A tool's hint beside the cursor at (x, y): the navy badge, moved left as far as it must be to
// show whole on the surface when the cursor is near its right edge.
void CursorBadge(platform::Canvas& c, double x, double y, std::string_view text);

// A number as VB's general format shows it: no trailing zeros, no exponent for plan values.
std::string GeneralNumber(double v);

}  // namespace plenova::plan::create
