#pragma once
// The pitch copy settings ("ピッチコピー"): what the dialog shows from the remembered settings,
// which of its controls are enabled, the clamping of its count and angle boxes, and the checks
// of its OK. The copying itself is the plan editor's.

#include <cstdint>
#include <string>
#include <string_view>

#include "plan/edit/pitch_copy.h"
#include "plan/workspace.h"

namespace plenova::levels {

inline constexpr const char* kMsgNoDirection = "コピーする方向をチェックしてください。";
inline constexpr const char* kMsgNoHorizontalInterval = "水平方向の間隔を入力してください。";
inline constexpr const char* kMsgNoVerticalInterval = "垂直方向の間隔を入力してください。";

// The dialog's controls as texts and switches.
struct PitchCopyForm {
    bool horizontal = false;  // Check1(0)
    bool rotation = false;    // Option2(1)
    std::string hInterval = "1000";
    std::string angle = "45";
    std::string rotationCount = "10";
    bool vertical = false;  // Check1(1)
    std::string vInterval = "1000";
    std::string verticalCount = "1";
    int topOnly = 0;  // Option1: 0 whole, 1 top only
};

// What the dialog shows for the remembered settings.
PitchCopyForm LoadPitchCopyForm(const plan::edit::PitchCopyParams& p);

// The example picture the dialog shows: nothing while neither part is checked, the pitch or
// the rotation copy while the horizontal part is, else the vertical (depth) copy.
enum class PitchCopyExample { None, Pitch, Rotation, Vertical };

struct PitchCopyEnabling {
    bool choice, interval, rotation, vInterval, vCount, bothNote, levelOption, topOnlyChoice;
    std::string verticalCaption;
    PitchCopyExample example;
};
// Which controls are enabled; `boxLike` when the selection holds a box, cylinder, polygon or
// billboard. With the level option enabled and the horizontal part off, the whole-object choice
// is forced (`form.topOnly` reset).
PitchCopyEnabling EnablePitchCopy(PitchCopyForm& form, bool boxLike, bool elevation);
// The integer part of a box's value kept within min..max.
int32_t ClampCountText(std::string_view text, int32_t min, int32_t max);
// Whether the selection holds a box, cylinder, polygon or billboard.
bool SelectionHasBoxLike(const plan::Workspace& ws);

// OK: nullptr when the settings were written into `out`, else the refusal's message (the
// dialog stays open).
const char* PitchCopyOk(const PitchCopyForm& form, plan::edit::PitchCopyParams& out);

}  // namespace plenova::levels
