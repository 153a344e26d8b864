/*
 * Runs the small dialogs that edit one machine or one text figure, the record being named by
 * EditObjNo on the current page. Both commands follow the same path: check the record, copy its
 * values into a plain struct, let the dialog callback edit that copy, and on confirmation save
 * undo data, mark the document changed and write the record. Finish then clears the editing state.
 * A cancelled dialog returns before Finish, so the edited object stays set.
 */
#include "properties/object_commands.h"

#include <cmath>

#include "plan/painter_helpers.h"
#include "plan/selection.h"
#include "plan/undo_steps.h"

namespace plenova::properties {

namespace {

// The edited object is forgotten; a single selection is cleared; the plan repaints.
void Finish(PropertyEnv& env) {
    env.ws.input.EditObjSyu.reset();
    env.ws.input.EditObjNo = 0;
    // A selection of several objects is kept, since the command edited just one of them.
    if (env.ws.SelectObjects.size() == 1) plan::SelectClear(env.ws);
    env.ws.RefreshFlg = -1;
    if (env.view) env.view->repaint();
}

// Clamping comes before the cast, because converting an out-of-range double to an integer is
// undefined. Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int32_t RoundToInt32(double v) {
    return static_cast<int32_t>(std::clamp(std::round(v), -2147483648.0, 2147483647.0));
}

int16_t RoundToInt16(double v) {
    return static_cast<int16_t>(std::clamp(std::round(v), -32768.0, 32767.0));
}

}  // namespace

// On an unknown name form is left unassigned, so callers must test the result before reading it.
bool MachinePartFormOf(const std::string& tool, machines::CranePartForm& form) {
    using F = machines::CranePartForm;
    if (tool == "SelectKisyu")
        form = F::Kisyu;
    else if (tool == "SelectBoom")
        form = F::Boom;
    else if (tool == "SelectBoomJibu")
        form = F::BoomJibu;
    else if (tool == "SelectOutLiger")
        form = F::Outliger;
    else
        return false;
    return true;
}

void MachinePartCommand(PropertyEnv& env, const std::string& tool,
                        const MachinePartDialogFn& dialog) {
    using F = machines::CranePartForm;
    machines::CranePartForm form;
    if (!dialog || !MachinePartFormOf(tool, form)) return;
    document::Document& doc = env.ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    document::PageData& page = doc.curPage();
    const int32_t no = env.ws.input.EditObjNo;
    if (no < 1 || no > page.McCount || !page.Mc.contains(no)) return;
    const document::MachineData& m = page.Mc(no);
    // Fields that do not belong to the chosen form stay kMixed; the switch below writes back just
    // the fields filled for that form.
    MachinePartValues v;
    v.Syubetsu = m.Syubetsu;
    v.Kisyu = m.Kisyu;
    if (form == F::Boom) {
        v.Length = static_cast<float>(m.BoomLength);
        v.Angle = m.BoomAngle;
    } else if (form == F::BoomJibu) {
        v.BoomLength = static_cast<float>(m.BoomLength);
        v.BoomAngle = m.BoomAngle;
        v.JibuLength = static_cast<float>(m.JibuLength);
        v.JibuAngle = m.JibuAngle;
    } else if (form == F::Outliger) {
        v.Length = m.Out;
    }
    if (!dialog(form, v)) return;
    plan::UndoData_Save(env.ws, env.undo, {"Machine_3"}, no);
    doc.markChanged();
    // The record is looked up again for writing after the undo step has been saved.
    document::MachineData& w = page.Mc(no);
    switch (form) {
        case F::Kisyu:
            w.Syubetsu = v.Syubetsu;
            w.Kisyu = v.Kisyu;
            break;
        case F::Boom:
            // The dialog works in float while the record holds whole lengths, so 12.6 is stored as
            // 13.
            w.BoomLength = RoundToInt32(v.Length);
            w.BoomAngle = v.Angle;
            break;
        case F::BoomJibu:
            w.BoomLength = RoundToInt32(v.BoomLength);
            w.BoomAngle = v.BoomAngle;
            w.JibuLength = RoundToInt32(v.JibuLength);
            w.JibuAngle = RoundToInt16(v.JibuAngle);
            break;
        case F::Outliger:
            w.Out = v.Length;
            break;
        case F::MacProp:
            break;
    }
    Finish(env);
}

void Set_FontDlg(PropertyEnv& env, const FontDialogFn& dialog) {
    document::Document& doc = env.ws.document();
    if (!dialog || !doc.hasPage(doc.CurPageNo)) return;
    document::PageData& page = doc.curPage();
    const int32_t no = env.ws.input.EditObjNo;
    if (no < 1 || no > page.ZuCount || !page.Zu.contains(no)) return;
    const document::ZukeiData& z = page.Zu(no);
    // The plan's font is the proposal for a text without one; the record keeps its own values
    // until the dialog is confirmed. Writing the proposal at once would let a cancelled dialog
    // change the document without an undo step and without marking it changed.
    FontChoice f;
    f.Font_Name =
        z.FontName.find_first_not_of(" 　") == std::string::npos ? env.planFontName : z.FontName;
    // A size below 1 counts as unset and is replaced by the plan's size in the proposal.
    f.Font_Size = z.FontSize < 1 ? env.planFontSize : z.FontSize;
    f.Font_Bold = z.FontBold;
    f.Font_Italic = z.FontItalic;
    if (!dialog(f)) return;
    plan::UndoData_Save(env.ws, env.undo, {"Zukei_3"}, no);
    doc.markChanged();
    page.GroundTexFlg = 0;
    document::ZukeiData& t = page.Zu(no);
    t.FontName = f.Font_Name;
    t.FontSize = f.Font_Size;
    t.FontBold = f.Font_Bold;
    t.FontItalic = f.Font_Italic;
    // The baseline is set after the new font is in the record, and this step is skipped when there
    // is no drawing surface.
    if (env.surface) plan::Set_TextBaseline(env.ws, *env.surface, t);
    Finish(env);
}

}  // namespace plenova::properties
