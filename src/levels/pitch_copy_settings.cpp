/*
 * Carries pitch copy parameters into the texts and switches of a dialog form and back again.
 * Numbers stay text while the form is open; the OK parses, clamps and checks them before anything
 * is written. Which controls are enabled follows from the form's own switches, the kind of view
 * and whether the selection holds a box-like figure.
 */
#include "levels/pitch_copy_settings.h"

#include <algorithm>
#include <cmath>

#include "levels/level_list.h"

namespace plenova::levels {

PitchCopyForm LoadPitchCopyForm(const plan::edit::PitchCopyParams& p) {
    PitchCopyForm f;
    // A stored value that cannot be shown leaves the form's default standing: an interval of 0
    // reads "1000", an angle of exactly 0 reads "45". A negative vertical interval is shown, a
    // negative horizontal one is not.
    if (p.CopyH_Kankaku > 0) f.hInterval = PlainDecimal(p.CopyH_Kankaku);
    if (p.CopyV_Kankaku != 0) f.vInterval = PlainDecimal(p.CopyV_Kankaku);
    if (p.CopyKaisu >= 1 && p.CopyKaisu <= 999) {
        f.rotationCount = std::to_string(p.CopyKaisu);
        f.verticalCount = std::to_string(p.CopyKaisu);
    }
    f.horizontal = p.CopyH_Sw != 0;
    f.vertical = p.CopyV_Sw != 0;
    f.topOnly = p.CopyV_Option == 0 ? 0 : 1;
    if (p.CopyK_kakudo != 0) {
        const long angle = std::lround(p.CopyK_kakudo);
        if (angle >= -180 && angle <= 180) f.angle = std::to_string(angle);
    }
    f.rotation = p.CopyK_Sw != 0;
    return f;
}

PitchCopyEnabling EnablePitchCopy(PitchCopyForm& form, bool boxLike, bool elevation) {
    PitchCopyEnabling e{};
    e.choice = form.horizontal;
    e.interval = form.horizontal && !form.rotation;
    e.rotation = form.horizontal && form.rotation;
    e.vInterval = form.vertical;
    // With both directions on, the vertical count is disabled because PitchCopyOk then takes the
    // count from rotationCount.
    e.vCount = form.vertical && !form.horizontal;
    e.bothNote = form.vertical && form.horizontal;
    e.levelOption = form.vertical && boxLike;
    e.topOnlyChoice = e.levelOption && form.horizontal;
    if (e.levelOption && !form.horizontal) form.topOnly = 0;
    e.example = form.horizontal ? (form.rotation ? PitchCopyExample::Rotation
                                                 : PitchCopyExample::Pitch)
                : form.vertical ? PitchCopyExample::Vertical
                                : PitchCopyExample::None;
    if (elevation)
        e.verticalCaption = "奥行き方向へのピッチコピーをする";
    else
        e.verticalCaption =
            form.horizontal ? "垂直方向への間隔を設定する。" : "垂直方向へのピッチコピーをする。";
    return e;
}

int32_t ClampCountText(std::string_view text, int32_t min, int32_t max) {
    // Clamped as a double before the cast, so a huge number cannot overflow int32_t. For 1..999,
    // "12.9" gives 12, "5000" gives 999 and an empty text gives 1.
    const double v = std::trunc(LeadingNumber(text));
    return static_cast<int32_t>(std::clamp(v, double(min), double(max)));
}

bool SelectionHasBoxLike(const plan::Workspace& ws) {
    const document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return false;
    const document::PageData& page = doc.curPage();
    for (const plan::SelectEntry& e : ws.SelectObjects) {
        if (e.Kind != document::ObjectKind::Zukei || !page.ObjList.contains(e.ObjNo)) continue;
        // No counts within the array of the object's kind, so the Kind test above must come before
        // the lookup in Zu.
        const int no = page.ObjList(e.ObjNo).No;
        if (!page.Zu.contains(no)) continue;
        switch (page.Zu(no).Syu) {
            case document::ZukeiData::SyuBox:
            case document::ZukeiData::SyuCylinder:
            case document::ZukeiData::SyuPolygon:
            case document::ZukeiData::SyuBillboard:
                return true;
            default:
                break;
        }
    }
    return false;
}

const char* PitchCopyOk(const PitchCopyForm& form, plan::edit::PitchCopyParams& out) {
    if (!form.horizontal && !form.vertical) return kMsgNoDirection;
    // Work on a copy: a refusal leaves `out` untouched, and parameters the form does not hold keep
    // their values.
    plan::edit::PitchCopyParams p = out;
    p.CopyH_Kankaku = static_cast<float>(LeadingNumber(form.hInterval));
    p.CopyV_Kankaku = static_cast<float>(LeadingNumber(form.vInterval));
    p.CopyH_Sw = form.horizontal ? -1 : 0;
    p.CopyV_Sw = form.vertical ? -1 : 0;
    p.CopyV_Option = static_cast<uint8_t>(form.topOnly == 0 ? 0 : 1);
    p.CopyK_kakudo = static_cast<float>(ClampCountText(form.angle, -180, 180));
    p.CopyK_Sw = form.rotation ? 1 : 0;
    // A rotation copy needs no horizontal interval, so 0 passes there.
    if (form.horizontal && !form.rotation && p.CopyH_Kankaku == 0) return kMsgNoHorizontalInterval;
    if (form.vertical && p.CopyV_Kankaku == 0) return kMsgNoVerticalInterval;
    p.CopyKaisu =
        static_cast<int16_t>(form.horizontal ? ClampCountText(form.rotationCount, 1, 999)
                                             : ClampCountText(form.verticalCount, 1, 999));
    out = p;
    return nullptr;
}

}  // namespace plenova::levels
