#pragma once
// The billboard commands: applying billboard values to figures (SetTextureToObject), the
// settings of the selected billboards or of new ones (Set_Billboard), the picture and size
// tools of the tool bar's billboard band, the style tool on the selection, and the click of the
// billboard input tool. The dialogs are reached through the ports of BillboardCommands, so
// that tests script them.
//
// No Qt here.

#include <cstdint>
#include <functional>
#include <string>

#include "billboards/billboard_settings.h"
#include "billboards/picture_library.h"
#include "document/undo.h"
#include "plan/input/plan_input.h"
#include "plan/workspace.h"

namespace plenova::billboards {

// The values SetTextureToObject gives billboards; every member has a value that keeps.
struct TextureValues {
    int16_t GazouNo = -1;  // outside 1..TextureNum: kept
    float X = 0, Y = 0;    // where a new billboard stands
    int16_t Kai = -1;      // < 0: kept
    float Lvl = -999;      // -999: kept
    float SetR = 0;        // width; <= 0 kept
    float SetH = 0;        // height; <= 0 kept
    int32_t ToukaColor = -1;
    int16_t TextureStyle = -1;
    std::string sName;  // empty: kept
    int32_t LineCr = -1;
    int32_t PaintCr = -1;
    int16_t PaintStyle = -1;
};

// What the billboard commands ask of the program (its billboard binding implements it).
class BillboardPorts {
  public:
    virtual ~BillboardPorts() = default;
    // The picture list dialog opened on `selectNo`: the chosen picture, 0 when none (it keeps
    // library.GazouFileNo when a picture was chosen).
    virtual int16_t pictureList(int16_t selectNo) = 0;
    // The settings dialog on the values; they are read back when it returns with Ok -1.
    virtual void settingsDialog(BillBordValues& values) = 0;
    virtual void repaint() = 0;
    // The band's picture, size and colour tools are drawn again (Draw_BillGazou and the
    // colour tool icons).
    virtual void bandChanged() = 0;
};

class BillboardCommands {
  public:
    BillboardCommands(plan::Workspace& ws, document::UndoHistory& undo) : ws_(ws), undo_(undo) {}

    PictureLibraryState library;

    // The dialogs and redraws the commands ask for (none: no dialog opens, nothing redraws);
    // they must outlive the commands' use of them.
    void registerPorts(BillboardPorts* ports) { ports_ = ports; }

    // With newFlg: a new billboard at (X, Y) becomes the only selected object ("Zukei_2");
    // then the values go to every selected billboard ("Zukei_9" before the first of an edit).
    // The number of billboards changed.
    int SetTextureToObject(bool newFlg, const TextureValues& v);

    // The settings dialog for the selected billboards (newFlg false) or a new one at (X, Y).
    void Set_Billboard(bool newFlg, float X, float Y);
    // The settings dialog's values for the selected billboards (switches -1 where they differ).
    BillBordValues SelectedValues() const;

    // "Select_BillGazou", "Set_BillGazou", "Set_BillW", "Set_BillH", "Set_BillCr".
    void billboardPictureTool(const std::string& name);
    // After "Set_TextureStyle" changed the input default: the style on the selected billboards.
    void applyTextureStyle();
    // A click of the billboard input tool at the snapped point (X, Y).
    void inputClick(float X, float Y);

    // The billboard input tool, plugged into the plan input as "BillBord".
    std::unique_ptr<plan::input::InputTool> makeInputTool();

  private:
    BillboardPorts* ports_ = nullptr;
    bool validPicture(int16_t n) const;

    plan::Workspace& ws_;
    document::UndoHistory& undo_;
};

}  // namespace plenova::billboards
