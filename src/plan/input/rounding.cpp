/*
 * Pulls an entered point onto one of two perpendicular lines through a base point, and manages the
 * mode that selects those lines. Menu_RoundMode writes the mode and angle into the settings,
 * Marume_InputPoint reads them for each point it is given, and ShowRoundMode mirrors them in the
 * tool bar and the pop-up. The settings are the only link between the three.
 */
#include "plan/input/rounding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "geometry/plane_geometry.h"

namespace plenova::plan::input {

using geometry::Get_PointLineDistance;

namespace {

// The foot on the line (b → b + d) when the point lies nearer to it than to the line
// (b → b + e); otherwise the foot on the second line.
void NearerFoot(float bx, float by, double dx, double dy, double ex, double ey, float& X,
                float& Y) {
    // X and Y are both input and result, so the feet are held apart until both distances have been
    // measured from the unmoved point.
    double f1x = 0, f1y = 0, f2x = 0, f2y = 0;
    const double toFirst = Get_PointLineDistance(X, Y, bx, by, bx + dx, by + dy, f1x, f1y);
    const double toSecond = Get_PointLineDistance(X, Y, bx, by, bx + ex, by + ey, f2x, f2y);
    // In kRoundRect with base (0, 0), the point (80, 30) is 30 from the horizontal and 80 from the
    // vertical, so it moves to (80, 0). A tie goes to the second line.
    if (toSecond > toFirst) {
        X = static_cast<float>(f1x);
        Y = static_cast<float>(f1y);
    } else {
        X = static_cast<float>(f2x);
        Y = static_cast<float>(f2y);
    }
}

// Whole numbers without decimals, others with one.
std::string Format_Num1(double v) {
    char buf[64];
    if (v == std::floor(v))
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

}  // namespace

void Marume_InputPoint(const InpSetteiData& settings, float BaseX, float BaseY, float& X,
                       float& Y) {
    switch (settings.MarumeMode) {
        case kRoundRect:
            NearerFoot(BaseX, BaseY, 100, 0, 0, 100, X, Y);
            return;
        case kRoundAngle: {
            // 180 degrees is the same line as 0, and using 0 avoids the small slant that the
            // shortened pi would leave in the sine.
            const float angle = settings.MarumeKakudo == 180 ? 0 : settings.MarumeKakudo;
            const double h = angle * 3.1415926 / 180;
            // The second direction is the first turned by a right angle: 30 degrees gives about
            // (8660, 5000) and (5000, -8660).
            NearerFoot(BaseX, BaseY, 10000 * std::cos(h), 10000 * std::sin(h), 10000 * std::sin(h),
                       -10000 * std::cos(h), X, Y);
            return;
        }
        default:
            return;
    }
}

void Menu_RoundMode(int Index, InpSetteiData& settings, platform::Ui& ui,
                    const std::function<void(const std::string&)>& runTool,
                    const std::function<void(const std::string&)>& showAngle) {
    std::string tool;
    if (Index == 1) {
        settings.MarumeMode = kRoundRect;
        tool = "Rect";
    } else if (Index == 2) {
        settings.MarumeMode = kRoundFree;
        tool = "Free";
    } else if (Index == 0) {
        // The box proposes the angle as it stands (not rounded to one decimal, which an OK
        // would then take as the new angle).
        char current[32];
        std::snprintf(current, sizeof current, "%.7g", static_cast<double>(settings.MarumeKakudo));
        const auto answer = ui.inputBox(kRoundAnglePrompt, kRoundAngleTitle, current);
        // Cancelling or clearing the box leaves mode and angle as they were, and runTool is not
        // called.
        if (!answer || answer->empty()) return;
        char* end = nullptr;
        const double v = std::strtod(answer->c_str(), &end);
        while (end && (*end == ' ' || *end == '\t')) ++end;
        // The number must fill the whole answer apart from trailing blanks: "30 " passes, while
        // "30x" and "inf" change nothing.
        if (end == answer->c_str() || (end && *end != '\0') || !std::isfinite(v)) return;
        // Only the displayed text is rounded: 22.26 is shown as "22.3" but stored in full. The
        // settings still hold the old angle during this call.
        if (showAngle) showAngle(Format_Num1(v));
        settings.MarumeKakudo = static_cast<float>(v);
        settings.MarumeMode = kRoundAngle;
        tool = "Angle";
    } else {
        return;
    }
    // Called last, so the tool already finds the new mode in the settings.
    if (runTool) runTool(tool);
}

void ShowRoundMode(const InpSetteiData& settings, platform::ToolModel& tools) {
    const uint8_t mode = settings.MarumeMode;
    platform::BandRef round = tools.band("bandRound");
    platform::BandRef popup = tools.band("PopupLineInp");
    round.tool("Rect").setChecked(mode == kRoundRect);
    round.tool("Free").setChecked(mode == kRoundFree);
    round.tool("Angle").setChecked(mode == kRoundAngle);
    popup.tool("Rect").setChecked(mode == kRoundRect);
    popup.tool("Free").setChecked(mode == kRoundFree);
    popup.tool("Angle1").setChecked(mode == kRoundAngle);
    std::string angle;
    // An angle of 0 leaves the text empty; others appear with one decimal whatever the mode, so 45
    // reads "45.0".
    if (settings.MarumeKakudo != 0) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(settings.MarumeKakudo));
        angle = buf;
    }
    round.tool("RoundAngle").setText(angle);
}

}  // namespace plenova::plan::input
