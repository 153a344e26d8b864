#pragma once
// The feature areas that the shell and the tool bar call into: the plan input, the 3D view,
// the machine control window, the ST-Bridge and structural imports, the billboard picture list
// and the property setters of the selection. Each area's binding implements its interface and
// registers it once in ShellAreas; an area that is not registered is simply not called (the
// caller's fallback is written beside the call).
//
// No Qt here.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plenova::shell {

class View3DCommands;
class PrintArea;

// The plan input as the shell and the tool bar reach it.
class PlanInputArea {
  public:
    virtual ~PlanInputArea() = default;
    // Prepares the input for the input tool named ("SetMode_…").
    virtual void enterInputTool(const std::string& tool) = 0;
    // Cancels the input: 0 one step back, 1 abort.
    virtual void cancelInput(int16_t how) = 0;
    // Snaps and marks the current point and arms an edit of the selection (EditMode "Select",
    // EditMode2 the argument, DragSw -1).
    virtual void armEdit(const std::string& editMode2) = 0;
    // Draws the "Dx"/"Dy" guides of the selected boxes, cylinders and stairs over the plan (the
    // size band shows their sizes).
    virtual void sizeGuides() = 0;
    // The scaffold band's combos chose a frame width, pitch or lift count: the scaffold template
    // of the next scaffold takes it (a value of 0 or less leaves that one as it is).
    virtual void scaffoldTemplate(float width, float pitch, int16_t lifts) = 0;
    // The switch "入力時に「足場立面」を表示": while it is on, the scaffold tool opens the
    // scaffold editor on each new scaffold.
    virtual void scaffoldEditorOnNew(bool on) = 0;
};

// The machine control window beside the 3D view.
class MachineControlArea {
  public:
    virtual ~MachineControlArea() = default;
    // Closes the window when it is open.
    virtual void closeMachineControl() = 0;
    // A page change in the 3D view: `before` true before the current page changes (the window
    // closes for the old page), then false (it opens again for the new one).
    virtual void PageChange3D(bool before) = 0;
};

// The ST-Bridge import.
class StbridgeImportArea {
  public:
    virtual ~StbridgeImportArea() = default;
    // Imports the file: true when a new document was built.
    virtual bool Stb_Import(const std::string& path) = 0;
    // The import settings, read once the main window is shown.
    virtual void Imp_SettingsLoad() = 0;
};

// The structural-calculation import.
class StructuralImportArea {
  public:
    virtual ~StructuralImportArea() = default;
    // Imports the structural data named by its input file: true when a new document was built.
    virtual bool Zenbo_Import(const std::string& ferroxaInput) = 0;
};

// The billboards' picture list.
class BillboardArea {
  public:
    virtual ~BillboardArea() = default;
    // The picture list on a picture number: the chosen picture, 0 none.
    virtual int16_t BillboardPictureList(int16_t selectNo) = 0;
};

// The property setters of the selection, each applying to the selection with one undo step.
// A switch -1 changes that property, 0 leaves it; a value -1 for a colour, style or width
// means the current default (CurLCr …).
class PropertySetters {
  public:
    virtual ~PropertySetters() = default;
    virtual void Set_PropertyColor(int16_t FontColorSw, int16_t LineColorSw, int16_t PaintColorSw,
                                   int16_t PaintStyleSw, int16_t Widthsw, int32_t SetColor,
                                   int16_t SetPaintStyle, float SetWidth) = 0;
    // FontSizeSw: -1 one point smaller, +1 one point larger, 2 the default size.
    virtual void Set_PropertyFont(int16_t FontNameSw, int16_t FontSizeSw, int16_t FontBoldSw,
                                  int16_t FontItalicSw, int16_t FontTateSw, int16_t FontWakuSw) = 0;
    // YaSyu and YaSize -1 unchanged; LineSunpou 9 unchanged, 0 plain line, else dimension line.
    virtual void Set_PropertyYa(int16_t YaSyu, float YaSize, int16_t LineSunpou) = 0;
    virtual void Set_PropertyMac(int16_t SyuSw, int16_t KisyuSw, int16_t OutSw, int16_t BoomSw,
                                 int16_t BoomAngleSw, int16_t JibuSw, int16_t JibuAngleSw,
                                 int16_t TC_DaiSw) = 0;
    // -1 unchanged.
    virtual void Set_PropertyAshiba(float SetWidth, float SetPitch, int16_t SetDansu) = 0;
    // -9999 unchanged.
    virtual void Tool_SizeSet(float Dx, float Dy) = 0;
};

// The registered areas (none at first). An area registered here lives as long as the shell:
// either its binding keeps it and takes it out again before it goes, or the shell keeps it
// (adopt).
class ShellAreas {
  public:
    // Each area's binding registers its implementation once (nullptr takes it out again);
    // the getters give the area registered, nullptr when none is.
    void registerPlanInput(PlanInputArea* area) { planInput_ = area; }
    void registerView3D(View3DCommands* area) { view3D_ = area; }
    void registerMachineControl(MachineControlArea* area) { machineControl_ = area; }
    void registerStbridgeImport(StbridgeImportArea* area) { stbridgeImport_ = area; }
    void registerStructuralImport(StructuralImportArea* area) { structuralImport_ = area; }
    void registerBillboards(BillboardArea* area) { billboards_ = area; }
    void registerProperties(PropertySetters* area) { properties_ = area; }
    void registerPrint(PrintArea* area) { print_ = area; }

    PlanInputArea* planInput() const { return planInput_; }
    View3DCommands* view3D() const { return view3D_; }
    MachineControlArea* machineControl() const { return machineControl_; }
    StbridgeImportArea* stbridgeImport() const { return stbridgeImport_; }
    StructuralImportArea* structuralImport() const { return structuralImport_; }
    BillboardArea* billboards() const { return billboards_; }
    PropertySetters* properties() const { return properties_; }
    PrintArea* print() const { return print_; }

    // Keeps an area for the shell's lifetime and gives it back for registering.
    template <class Area>
    Area* adopt(std::shared_ptr<Area> area) {
        Area* raw = area.get();
        kept_.push_back(std::move(area));
        return raw;
    }

  private:
    PlanInputArea* planInput_ = nullptr;
    View3DCommands* view3D_ = nullptr;
    MachineControlArea* machineControl_ = nullptr;
    StbridgeImportArea* stbridgeImport_ = nullptr;
    StructuralImportArea* structuralImport_ = nullptr;
    BillboardArea* billboards_ = nullptr;
    PropertySetters* properties_ = nullptr;
    PrintArea* print_ = nullptr;
    std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace plenova::shell
