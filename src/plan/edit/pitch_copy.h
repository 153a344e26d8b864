#pragma once
// The pitch copy and the distance setting: several copies of the selection at a fixed interval
// along a dragged direction (shown while dragging, their number confirmed at the release),
// turned step by step about the base point, or raised level offset by level offset; and moving
// an object so that a point of it lies at a typed distance from a reference point.
//
// No Qt here.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "plan/edit/commit.h"
#include "plan/workspace.h"
#include "platform/canvas.h"

namespace plenova::plan::edit {

inline constexpr const char* kMsgDistanceNoObject =
    "距離を設定するオブジェクト上をクリックして下さい。";
inline constexpr const char* kTitleDistance = "距離設定";
inline constexpr const char* kMsgDistanceRefused = "指定した箇所は距離を設定できません。";
inline constexpr const char* kPromptPitchCount = "水平方向のコピー回数";
inline constexpr const char* kPromptDistance = "距離(㎜)を入力してください。";

// What the pitch-copy dialog shows and returns.
struct PitchCopyParams {
    float CopyH_Kankaku = 5000;  // the horizontal interval (kept as CopyH_KankakuSave)
    int16_t CopyH_Sw = -1;
    uint8_t CopyK_Sw = 0;
    float CopyK_kakudo = 30;
    int16_t CopyV_Sw = 0;
    float CopyV_Kankaku = 1000;
    uint8_t CopyV_Option = 0;  // 0 raise boxes and the like whole, else only their top
    int16_t CopyKaisu = 1;
    bool operator==(const PitchCopyParams&) const = default;
};

// The dialogs the two operations ask through (the program's are registered with the plan's
// edits; without them both operations end at once).
class PitchDialogs {
  public:
    virtual ~PitchDialogs() = default;
    // The pitch-copy dialog: false when cancelled (the values are then not read back).
    virtual bool askPitchCopy(PitchCopyParams& params) = 0;
    // The number box: nullopt when cancelled.
    virtual std::optional<double> askNumber(const std::string& prompt, double value,
                                            const std::string& fmt) = 0;
};

// Raises copy No of kind Syu on the current page by DD mm (level offsets grow, heights are
// recomputed); pens, catalogue machines and elevation sheets are left as they are.
void V_PitchCopy(Workspace& ws, const PitchState& pitch, document::EntryKind Syu, int32_t No,
                 float DD);

// Puts the selection into draw order.
void CopyJunSort(Workspace& ws);

// The pitch-copy command: asks for the parameters, then arms the dragged copy or makes the
// turned and raised copies at once. Base point NowX, NowY; the clicked object EditObjSyu,
// EditObjNo.
void Pitch_Copy(Workspace& ws, EditSession& s, const EditServices& sv, PitchDialogs* dialogs,
                const HitViewFn& view);

// The feedback of a pitch-copy or distance drag at the cursor (X, Y): the copies at whole
// pitches (PitchDx, PitchDy, PitchCount are left for the release) or the distance arrow.
void PitchDragFeedback(Workspace& ws, EditSession& s, const EditServices& sv, platform::Canvas& c,
                       float X, float Y);

// The release of a pitch-copy drag: the number of copies confirmed and the copies made (the
// caller has recorded "AllObject_1"). False when the input ends here without copies.
bool CompletePitchCopy(Workspace& ws, EditSession& s, const EditServices& sv,
                       PitchDialogs* dialogs);

// The release of a distance drag at (X, Y): false when the drag stays armed (nothing or the
// reference figure under the point). `markBase` is given the snapped aimed point before the
// distance is asked for, to mark it on the plan while the box is open.
bool CompleteEditDistance(Workspace& ws, EditSession& s, PitchDialogs* dialogs, platform::Ui& ui,
                          const HitViewFn& view, float X, float Y,
                          const std::function<void(float, float)>& markBase = {});

}  // namespace plenova::plan::edit
