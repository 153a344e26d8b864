/*
 * Moves a machine's pose by one button press and lists the machines of a page by name. The button
 * tables are the common source: MachineButtons and MachineButtonTip read the labels from them, and
 * Mac_Step finds the row of a button index and applies its step and bounds to the pose.
 * ButtonSetOf picks the table from the machine type, and Mac_FillList uses the same sets to group
 * and number machines.
 */
#include "machines/machine_steps.h"

#include <algorithm>
#include <cmath>

#include "geometry/view_angles.h"
#include "shapes/machine_geometry.h"

namespace plenova::machines {

using document::MachineData;
using document::MacSceneData;

namespace {

enum class Field { Climb, Wire, Boom, Jib, Body, Upper, BodyAndUpper, Travel, Extend };

// One row of the button tables: the field it changes, the base step and the bounds (NaN none).
struct StepRow {
    // Index identifies the button and is what FindRow looks for; it is independent of the row's
    // place in the table, which sets the order MachineButtons returns.
    int Index;
    const char* Tip;
    Field F;
    float Base;
    float Low;
    float High;
};

constexpr float kNone = NAN;

// The tables are static and stay unchanged once built, so the row pointers from FindRow remain
// valid. An unknown set number gets the table of the other machines.
const std::vector<StepRow>& Rows(int set) {
    static const std::vector<StepRow> tower = {
        {0, "クライミングUP", Field::Climb, 200, kNone, kNone},
        {5, "クライミングDown", Field::Climb, -200, kNone, kNone},
        {1, "ワイヤーDown", Field::Wire, 300, kNone, kNone},
        {7, "ワイヤーUp", Field::Wire, -300, 0, kNone},
        {2, "ブームUp", Field::Boom, 2, kNone, 80},
        {6, "ブームDown", Field::Boom, -2, -10, kNone},
        {4, "ブーム回転1", Field::Body, 2, kNone, kNone},
        {3, "ブーム回転2", Field::Body, -2, kNone, kNone},
    };
    static const std::vector<StepRow> crawler = {
        {0, "前進", Field::Travel, 100, kNone, kNone},
        {6, "後退", Field::Travel, -100, kNone, kNone},
        {2, "車体の回転1", Field::BodyAndUpper, 2, kNone, kNone},
        {10, "車体の回転2", Field::BodyAndUpper, -2, kNone, kNone},
        {9, "ブーム回転1", Field::Upper, 2, kNone, kNone},
        {1, "ブーム回転2", Field::Upper, -2, kNone, kNone},
        {3, "ブームUp", Field::Boom, 2, kNone, 90},
        {7, "ブームDown", Field::Boom, -2, -90, kNone},
        {4, "ジブUp", Field::Jib, 2, kNone, 90},
        {11, "ジブDown", Field::Jib, -2, -90, kNone},
        {5, "ワイヤーDown", Field::Wire, 300, kNone, kNone},
        {8, "ワイヤーUp", Field::Wire, -300, 0, kNone},
    };
    // As the crawler crane, with the jib buttons extending and retracting the boom.
    static const std::vector<StepRow> rough = [] {
        // Copied from crawler, so a change there also reaches this table, except for indexes 4 and
        // 11, which are replaced here.
        std::vector<StepRow> r = crawler;
        for (StepRow& row : r) {
            if (row.Index == 4) row = {4, "ブーム伸びる", Field::Extend, 300, kNone, kNone};
            if (row.Index == 11) row = {11, "ブーム縮む", Field::Extend, -300, kNone, kNone};
        }
        return r;
    }();
    static const std::vector<StepRow> other = {
        {0, "前進", Field::Travel, 200, kNone, kNone},
        {6, "後退", Field::Travel, -200, kNone, kNone},
        {2, "車体の回転1", Field::BodyAndUpper, 2, kNone, kNone},
        {10, "車体の回転2", Field::BodyAndUpper, -2, kNone, kNone},
    };
    switch (set) {
        case 1:
            return tower;
        case 2:
            return crawler;
        case 3:
            return rough;
        default:
            return other;
    }
}

const StepRow* FindRow(int set, int index) {
    for (const StepRow& r : Rows(set))
        if (r.Index == index) return &r;
    return nullptr;
}

// Adds or removes one turn, which is enough while the sum leaves 0..360 by no more than that: 359
// + 2 gives 1 and 1 - 2 gives 359. Exactly 360 stays 360.
float Wrap(float a) {
    if (a > 360) return a - 360;
    if (a < 0) return a + 360;
    return a;
}

// A row usually bounds only the direction it moves in. In the tower table a boom at 79 goes up to
// 81 and is cut to 80, while the Down row tests only its lower bound of -10.
float Clamp(float v, const StepRow& r) {
    if (!std::isnan(r.Low) && v < r.Low) return r.Low;
    if (!std::isnan(r.High) && v > r.High) return r.High;
    return v;
}

}  // namespace

// The type value itself becomes the set number, so the constants from SyubetsuTower to
// SyubetsuRough must agree with the cases in Rows.
int ButtonSetOf(int16_t syubetsu) {
    return syubetsu >= MachineData::SyubetsuTower && syubetsu <= MachineData::SyubetsuRough
               ? syubetsu
               : 0;
}

const std::vector<MachineButton>& MachineButtons(int buttonSet) {
    static const std::vector<MachineButton> sets[4] = {
        [] {
            std::vector<MachineButton> b;
            for (const StepRow& r : Rows(0)) b.push_back({r.Index, r.Tip});
            return b;
        }(),
        [] {
            std::vector<MachineButton> b;
            for (const StepRow& r : Rows(1)) b.push_back({r.Index, r.Tip});
            return b;
        }(),
        [] {
            std::vector<MachineButton> b;
            for (const StepRow& r : Rows(2)) b.push_back({r.Index, r.Tip});
            return b;
        }(),
        [] {
            std::vector<MachineButton> b;
            for (const StepRow& r : Rows(3)) b.push_back({r.Index, r.Tip});
            return b;
        }(),
    };
    // Element 0 holds the other machines and also serves set numbers outside 1..3, as the default
    // case in Rows does.
    return sets[buttonSet >= 1 && buttonSet <= 3 ? buttonSet : 0];
}

std::string MachineButtonTip(int buttonSet, int index) {
    const StepRow* r = FindRow(buttonSet, index);
    return r != nullptr ? r->Tip : "";
}

float Mac_GetAngle(float x1, float y1, float x2, float y2) {
    // Points closer than 0.0001 on both axes have no direction.
    const float dx = x2 - x1, dy = y2 - y1;
    // Without this a machine line of no length would have no defined heading; with 0, travel
    // follows the body angle alone.
    if (std::fabs(dx) <= 0.0001f && std::fabs(dy) <= 0.0001f) return 0;
    // The single-precision π of the original angle routine.
    return geometry::DirectionDegrees(dx, dy, 3.141593f);
}

// The pose changes only when the result is Moved; NoButton and NoJib return before a setter is
// called.
StepResult Mac_Step(const MachineData& machine, const document::Catalogues& catalogue, int index,
                    int s, MacSceneData& pose) {
    const int set = ButtonSetOf(machine.Syubetsu);
    const StepRow* r = FindRow(set, index);
    if (r == nullptr) return StepResult::NoButton;
    if (set == 2 && r->F == Field::Jib && machine.JibuLength <= 0) return StepResult::NoJib;
    // s counts extra steps and a negative one counts as 0: base 300 gives 300 for s = 0 and 1500
    // for s = 4.
    const float d = r->Base * static_cast<float>(1 + std::max(s, 0));
    switch (r->F) {
        case Field::Climb:
            pose.setClimbHeight(Clamp(pose.ClimbHeight() + d, *r));
            break;
        case Field::Wire:
            pose.setWireLength(Clamp(pose.WireLength() + d, *r));
            break;
        case Field::Boom:
            pose.setBoomAngle(Clamp(pose.BoomAngle() + d, *r));
            break;
        case Field::Jib:
            pose.setJibAngle(Clamp(pose.JibAngle() + d, *r));
            break;
        case Field::Body:
            pose.setBodyAngle(Wrap(pose.BodyAngle() + d));
            break;
        case Field::Upper:
            pose.setUpperAngle(Wrap(pose.UpperAngle() + d));
            break;
        // Both angles turn by the same amount, so the upper part keeps its position relative to
        // the body.
        case Field::BodyAndUpper:
            pose.setBodyAngle(Wrap(pose.BodyAngle() + d));
            pose.setUpperAngle(Wrap(pose.UpperAngle() + d));
            break;
        case Field::Travel: {
            // The heading is the direction of the machine's line plus the turn of the body,
            // converted to radians. At 30 degrees a step of 100 adds about 86.6 to MoveX and 50 to
            // MoveY; the negative base of the reverse button flips both.
            const double h =
                (Mac_GetAngle(machine.X1, machine.Y1, machine.X2, machine.Y2) + pose.BodyAngle()) *
                3.1415926 / 180.0;
            pose.setMoveX(static_cast<float>(pose.MoveX() + d * std::cos(h)));
            pose.setMoveY(static_cast<float>(pose.MoveY() + d * std::sin(h)));
            break;
        }
        case Field::Extend: {
            // Kept in the range the model draws: from the fully retracted boom to 0.
            float v = pose.BoomExtend() + d;
            // The lower limit depends on the model and boom length, so it applies only if the
            // catalogue has the model. Otherwise only the upper limit of 0 holds: -200 + 300 gives
            // 0.
            const auto kind = document::CatalogueKind::Rough;
            if (document::Catalogue_HasModel(catalogue, kind, machine.Kisyu))
                v = plan::RoughCrane_ClampExtension(catalogue.RCraneList(machine.Kisyu),
                                                    machine.BoomLength, v);
            else
                v = std::min(v, 0.0f);
            pose.setBoomExtend(v);
            break;
        }
    }
    return StepResult::Moved;
}

// Also writes to the page: machines without a name get one here, and named tells the caller
// whether that happened.
std::vector<MachineListEntry> Mac_FillList(document::PageData& page,
                                           const document::Catalogues& catalogue, bool* named) {
    std::vector<MachineListEntry> out;
    if (named != nullptr) *named = false;
    const int32_t n = page.Mc.isSized() ? std::min<int32_t>(page.McCount, page.Mc.ubound()) : 0;
    // One pass per set puts tower cranes first, then crawler, rough and other machines, each in
    // page order.
    for (int pass = 1; pass <= 4; ++pass) {
        int running = 0;
        for (int32_t i = 1; i <= n; ++i) {
            if (!page.Mc.contains(i)) continue;
            MachineData& m = page.Mc(i);
            const int set = ButtonSetOf(m.Syubetsu);
            if ((pass <= 3 && set != pass) || (pass == 4 && set != 0)) continue;
            // Counts named machines too, so the number is the place within the set: if the first
            // tower crane has its own name, an unnamed second one becomes TC2.
            ++running;
            if (m.Name.empty()) {
                static const char* const prefix[] = {"", "TC", "KC", "RC"};
                if (pass <= 3) {
                    m.Name = std::string(prefix[pass]) + std::to_string(running);
                } else {
                    m.Name = document::Catalogue_ModelName(catalogue,
                                                           document::CatalogueKind::Buhin, m.Kisyu);
                }
                // The catalogue may give an empty model name; the machine then stays unnamed and
                // doesn't count as a change.
                if (named != nullptr && !m.Name.empty()) *named = true;
            }
            // The entry keeps the index in page.Mc, which differs from the row because of the
            // grouping.
            out.push_back({i, m.Name});
        }
    }
    return out;
}

}  // namespace plenova::machines
