/*
 * Gives a figure a sloped top along the line between two clicked points, or makes it flat again.
 * Input_Koubai prepares a copy of the figure, asks the dialog for levels, gradient and thickness,
 * and works out the height of each vertex on the resulting plane. The page's figure is replaced
 * only at the end, after the undo step is recorded. Every way out passes through EndInput, which
 * puts back the saved input settings and clears the input state.
 */
#include "plan/edit/slope.h"

#include <cmath>

#include "document/levels.h"
#include "geometry/vector3d.h"
#include "plan/page_objects.h"
#include "plan/selection.h"

namespace plenova::plan::edit {

namespace {

// A flat figure needs just two heights, the bottom B and the top Z1. The slope's own heights, base
// line and thickness are cleared with it, so nothing of an earlier slope remains.
void NoSlope(ZukeiData& z, float B, float Z1) {
    z.Koubai = 0;
    z.Takasa.redim(1, 2);
    z.Takasa(1) = B;
    z.Takasa(2) = Z1;
    z.TopTakasa.erase();
    z.TopNum = 2;
    z.OutNum = 0;
    z.Size2 = 0;
}

void EndInput(Workspace& ws, input::InpSetteiData* saved) {
    input::InputState& in = ws.input;
    // The settings are copied back from saved, so levels meant for the next figure have to be
    // written into saved before this call.
    if (saved) in.InpSettei = *saved;
    in.EditObjSyu.reset();
    in.EditObjNo = 0;
    SelectClear(ws);
    in.endEdit();
    in.NowX = 0;
    in.NowY = 0;
    ws.RefreshFlg = -1;
}

}  // namespace

void Input_Koubai(Workspace& ws, const EditServices& services, const KoubaiDialogFn& dialog,
                  input::InpSetteiData* saved) {
    document::Document& doc = ws.document();
    input::InputState& in = ws.input;
    ZukeiData* figure = doc.hasPage(doc.CurPageNo)
                            ? ListItem(doc.curPage().Zu, doc.curPage().ZuCount, in.EditObjNo)
                            : nullptr;
    const float k1x = in.ClickX[1], k1y = in.ClickY[1], k2x = in.ClickX[2], k2y = in.ClickY[2];
    const float L = std::hypot(k2x - k1x, k2y - k1y);
    // Two clicks on the same spot give no slope direction, and L is a divisor below.
    if (!figure || L == 0 || !dialog) {
        EndInput(ws, saved);
        return;
    }
    const document::PageData& page = doc.curPage();
    // The figure is prepared on a copy: a cancelled dialog leaves it as it was.
    ZukeiData z = *figure;
    if (!z.TopTakasa.isSized() || z.TopTakasa.ubound() < 4) z.TopTakasa.redimPreserve(4);
    const auto takasa = [&](int i) { return z.Takasa.contains(i) ? z.Takasa(i) : 0.0f; };
    // A figure without a slope so far starts with both ends at its present top, so the dialog
    // opens on a level surface.
    if (z.TopNum != 4) {
        z.TopNum = 4;
        z.TopTakasa(1) = takasa(1);
        z.TopTakasa(2) = takasa(2);
        z.TopTakasa(3) = takasa(2);
    }
    float Z1 = z.TopTakasa(2), Z2 = z.TopTakasa(3), R = z.TopTakasa(4), B = z.TopTakasa(1);
    // A stored gradient of 0 stands for a slope given by two levels, so the dialog's value is
    // derived from them: 3000 to 3500 over 5000 gives 0.1.
    if (R == 0) R = (Z2 - Z1) / L;
    float thickness = z.Size2;
    if (!z.Kai.isSized()) z.Kai.redim(1, 2);
    if (!z.Lvl.isSized()) z.Lvl.redim(1, 2);
    // Entries 3 and 4 are the levels of the slope's two ends; both begin as the top level 2.
    if (z.Kai.ubound() == 2) {
        z.Kai.redimPreserve(4);
        z.Kai(3) = z.Kai(4) = z.Kai(2);
    }
    if (z.Lvl.ubound() == 2) {
        z.Lvl.redimPreserve(4);
        z.Lvl(3) = z.Lvl(4) = z.Lvl(2);
    }
    if (!z.Kai.contains(4) || !z.Lvl.contains(4)) {
        EndInput(ws, saved);
        return;
    }
    KoubaiRequest request;
    request.Kai1 = z.Kai(1);
    request.Kai3 = z.Kai(3);
    request.Kai4 = z.Kai(4);
    request.Lvl1 = z.Lvl(1);
    request.Lvl3 = z.Lvl(3);
    request.Lvl4 = z.Lvl(4);
    request.Thickness = thickness;
    request.R = R;
    const std::optional<KoubaiAnswer> answer = dialog(request);
    if (!answer) {
        EndInput(ws, saved);
        return;
    }
    const KoubaiAnswer& a = *answer;
    // Recorded only after the dialog is confirmed, so cancelling leaves no empty undo step.
    services.saveUndo({"Zukei_3"}, in.EditObjNo);
    doc.markChanged();

    int16_t lowerKai = z.Kai(1);
    float lowerLvl = z.Lvl(1);
    if (a.SetThickness) thickness = std::fabs(a.Thickness);
    // A positive thickness keeps the lower level as it is; otherwise the bottom is set from the
    // chosen level. A negative LowerKai keeps the present one.
    if (a.NoSlope || !a.SetThickness || !(thickness > 0)) {
        thickness = 0;
        if (a.LowerKai >= 0) lowerKai = a.LowerKai;
        lowerLvl = a.LowerLvl;
        B = document::Level_Kai(page, lowerKai, lowerLvl);
    }
    int16_t z1Kai = z.Kai(3), z2Kai = z.Kai(4);
    float z1Lvl = a.Z1Lvl, z2Lvl = z.Lvl(4);
    // The second tab gives the start level and a gradient, and the far end follows: 0.1 over 5000
    // from 3000 gives 3500. The other way takes both ends from levels and stores the gradient as
    // 0.
    if (a.SecondTab) {
        if (a.Z1Kai >= 0) z1Kai = a.Z1Kai;
        R = a.Gradient;
        Z1 = document::Level_Kai(page, z1Kai, z1Lvl);
        Z2 = R * L + Z1;
    } else {
        if (a.Z1Kai >= 0) z1Kai = a.Z1Kai;
        if (a.Z2Kai >= 0) z2Kai = a.Z2Kai;
        z2Lvl = a.Z2Lvl;
        Z1 = document::Level_Kai(page, z1Kai, z1Lvl);
        Z2 = document::Level_Kai(page, z2Kai, z2Lvl);
        R = 0;
    }
    z.Kai(1) = lowerKai;
    z.Lvl(1) = lowerLvl;
    if (thickness == 0) z.TopTakasa(1) = B;
    z.Kai(3) = z1Kai;
    z.Lvl(3) = z1Lvl;
    z.Kai(4) = z2Kai;
    z.Lvl(4) = z2Lvl;
    // Equal end heights are a flat top, even when they come from different levels.
    if (a.NoSlope || Z1 == Z2) {
        NoSlope(z, B, Z1);
    } else {
        z.OutNum = 2;
        z.OutX.redim(1, 2);
        z.OutY.redim(1, 2);
        z.OutX(1) = k1x;
        z.OutY(1) = k1y;
        z.OutX(2) = k2x;
        z.OutY(2) = k2y;
        z.TopTakasa(2) = Z1;
        z.TopTakasa(3) = Z2;
        z.TopTakasa(4) = R;
        z.Koubai = thickness > 0 ? 2 : 1;
        if (thickness == 0) z.TopTakasa(1) = B;
        const float dx = k2x - k1x, dy = k2y - k1y;
        z.Takasa.redim(1, std::max<int32_t>(z.PointNum, 1));
        // The plane goes through both clicks and is level across the slope. With 3000 at (0, 0)
        // and 3500 at (5000, 0), a vertex at x 2500 gets 3250 whatever its y.
        for (int i = 1; i <= z.PointNum && z.X.contains(i) && z.Y.contains(i); ++i) {
            float x = 0, y = 0, h = 0;
            if (geometry::Get3D_CrossPoint(k1x, k1y, Z1, k2x, k2y, Z2, k2x - dy, k2y + dx, Z2,
                                           z.X(i), z.Y(i), 0, z.X(i), z.Y(i), 100000, x, y, h) == 0)
                z.Takasa(i) = h;
        }
        z.Size2 = thickness;
        // The next box or polygon starts on the slope's lower face and its upper level, each
        // with its offset.
        if (saved) {
            saved->ZuKai[0] = lowerKai;
            saved->ZuKai[1] = z2Kai;
            saved->ZuLvl[0] = lowerLvl;
            saved->ZuLvl[1] = z2Lvl;
        }
    }
    *figure = std::move(z);
    EndInput(ws, saved);
}

}  // namespace plenova::plan::edit
