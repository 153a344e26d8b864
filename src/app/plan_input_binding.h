#pragma once
// Connects the plan input to the main window: the window side of its ports (pop-up bands at
// the cursor, the hint label, the mouse pointer, repaints, undo steps, the tool commands) and
// the commands of the tool bar that reach the input (entering a tool, the cancel menu, the
// rounding tools, arming the transform tools, the "Zoom" and "Fit" view commands).

#include <QLabel>
#include <QPointer>
#include <memory>

#include "plan/create/creation_tools.h"
#include "plan/edit/clip_paste.h"
#include "plan/input/edit_ops.h"
#include "plan/input/plan_input.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_clipboard.h"
#include "shell/edit_commands.h"
#include "shell/shell_areas.h"

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

class MainWindow;

// The scaffold elevation editor as the creation tools open it (on a new scaffold when the
// editor is to show first, on a double-clicked scaffold); the scaffold area registers it.
class ScaffoldEditorArea {
  public:
    virtual ~ScaffoldEditorArea() = default;
    // True when the user confirmed the editor (the scaffold then holds the answer). It opens
    // beside the cursor when asked, else centred on the main window.
    virtual bool editScaffold(document::AshibaData& scaffold, bool besideCursor) = 0;
};

// The text dialog as the text tool opens it on a new text; the property dialogs register it.
class TextDialogArea {
  public:
    virtual ~TextDialogArea() = default;
    // The dialog on the proposal, beside the cursor on its first tab; the confirmed values,
    // nullopt when cancelled.
    virtual std::optional<plan::create::TextEntry> newTextDialog(
        const plan::create::TextEntry& proposal) = 0;
};

// The window's side of the plan input and of its creation tools. The creation tools' dialogs
// that other areas own are reached through them: the scaffold editor and the text dialog
// registered here, the stairs dialog and the text's settings through the window's property
// dialogs.
class PlanInputBinding : public plan::input::InputPorts,
                         public plan::create::CreationPorts,
                         public shell::PlanInputArea,
                         public shell::ClipEdits,
                         public plan::edit::PitchDialogs,
                         public plan::edit::ClipTextPaste {
  public:
    PlanInputBinding(shell::Shell& shell, MainWindow& window);
    ~PlanInputBinding() override;

    plan::input::PlanInput& input() { return *input_; }
    // The clip buffer with its file and the edit services (registered objects are pasted
    // through them).
    plan::edit::ClipCommands& clip() { return clip_; }
    const plan::edit::EditServices& editServices() const { return edits_.services(); }
    // The creation tools' templates, and the edits' dialogs, for the areas that own the
    // dialogs.
    plan::create::CreationState& creation() { return creation_; }
    plan::input::EditBinding& edits() { return edits_; }
    // The scaffold editor the creation tools open (none: new scaffolds are made as proposed,
    // a double click on one opens nothing). Not owned; it outlives the binding.
    void registerScaffoldEditor(ScaffoldEditorArea* editor) { scaffoldEditor_ = editor; }
    // The text dialog the text tool opens (none: no text can be entered). Not owned; it
    // outlives the binding.
    void registerTextDialog(TextDialogArea* dialog) { textDialog_ = dialog; }
    // PlanInputArea (registered in the shell's areas while the binding lives)
    void enterInputTool(const std::string& tool) override;
    void cancelInput(int16_t how) override;
    void armEdit(const std::string& editMode2) override;
    void sizeGuides() override;
    void scaffoldTemplate(float width, float pitch, int16_t lifts) override;
    void scaffoldEditorOnNew(bool on) override;

    // ClipEdits: the edit commands' copy and paste through the clip buffer.
    void Edit_Copy() override;
    void Edit_Paste(int16_t flag) override;

    // ---- plan::edit::ClipTextPaste
    void pasteText(const std::string& text) override;

    // ---- plan::edit::PitchDialogs
    bool askPitchCopy(plan::edit::PitchCopyParams& params) override;
    std::optional<double> askNumber(const std::string& prompt, double value,
                                    const std::string& fmt) override;

    // InputPorts
    platform::Ui& ui() override;
    platform::ToolModel* tools() override;
    void runCommand(const std::string& tool) override;
    void showPopup(const std::string& band) override;
    void refreshTools() override;
    void repaint() override;
    void updateOverlay() override;
    void drawRetained(const std::function<void(platform::Canvas&)>& draw) override;
    // A surface of the plan's size mapped as the plan is, for measuring texts.
    platform::Canvas* textSurface() override;
    void setPointer(int16_t pointer) override;
    void showHint(const std::string& text, double px, double py) override;
    void hideHint() override;
    void saveUndo(std::initializer_list<std::string_view> keywords, int32_t undoObjNo = 0) override;
    void Set_PenWidth99Caption(float width) override;
    void Draw_PenWidthIcon(float width) override;
    void deleteSelection() override;
    // The page list window (`frmPage`) beside the plan: shown, and closed by Esc.
    bool pageListShown() const override;
    void unloadPageList() override;
    void focusPlan() override;
    bool windowEnabled() const override;
    int modalDialogsShown() const override;
    bool walkMoveOn() const override;

    // CreationPorts
    std::optional<plan::create::TextEntry> textDialog(
        const plan::create::TextEntry& proposal) override;
    std::optional<bool> scaffoldEditor(document::AshibaData& scaffold,
                                       EditorPlace place) override;
    bool stairsDialog(plan::create::StairsValues& values) override;
    void rescalePage(double ratio) override;
    std::optional<double> realLength(double measured) override;
    void applyColor(const std::string& target, int32_t color) override;
    void colorToolsChanged() override;
    void setColorToolIcon(int32_t color, const std::string& tool) override;
    void openElevationSheet() override;
    void newElevationSheet(float x1, float y1, float x2, float y2,
                           const std::string& name) override;
    void textSettings() override;
    void textEntered(const std::string& text) override;

  private:
    void bindCommands();
    void bindEdits();

    shell::Shell& shell_;
    MainWindow& window_;
    std::unique_ptr<plan::input::PlanInput> input_;
    // The edits plugged into the input, and the surface their text turns are measured on.
    plan::input::EditBinding edits_;
    std::unique_ptr<platform::QtCanvas> measure_;
    class EditServices;
    std::unique_ptr<EditServices> editServices_;
    // Copy and paste: the clip buffer with its file, and the system clipboard.
    platform::QtClipboard clipboard_;
    plan::edit::ClipCommands clip_;
    // The creation tools' templates, and the scaffold editor they open.
    plan::create::CreationState creation_;
    ScaffoldEditorArea* scaffoldEditor_ = nullptr;
    TextDialogArea* textDialog_ = nullptr;
    QPointer<QLabel> hint_;
    // Counts the modal windows coming up (and hides the hint then).
    class ModalWatch;
    std::unique_ptr<ModalWatch> modalWatch_;
};

}  // namespace plenova::app
