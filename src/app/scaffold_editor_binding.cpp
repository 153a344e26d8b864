/*
 * Opens the scaffold elevation editor and binds the three tools of the scaffold band. One function
 * opens the editor for the property grid and the creation tools alike: it gathers the size lists,
 * names and undo folder, runs the editor and reports whether it ended with OK. The width and lift
 * commands call back through a ports object, which shows their dialogs, saves undo and asks for
 * repaints. Installation fills the ports before it registers the editor and the tools, since the
 * methods rely on them.
 */
#include "app/scaffold_editor_binding.h"

#include <memory>

#include "app/main_window.h"
#include "app/plan_input_binding.h"
#include "app/property_binding.h"
#include "dialogs/editors/dlg_ashiba_dansu.h"
#include "dialogs/editors/dlg_ashiba_wl.h"
#include "dialogs/editors/frm_ashiba.h"
#include "dialogs/placement.h"
#include "document/object_names.h"
#include "plan/undo_steps.h"
#include "scaffold/frame_size.h"
#include "scaffold/scaffold_commands.h"
#include "shell/shell.h"

namespace plenova::app {

namespace {

// The values of one of the scaffold band's combos, or the default list.
std::vector<int32_t> BandValues(shell::Shell& shell, const char* tool,
                                const std::vector<int32_t>& fallback) {
    const platform::BandRef band = shell.tools.band("bandAshiba");
    // An existing band is the only place asked; the lookup over the shell's tools is used just
    // when there is no band.
    platform::ToolRef t = band ? band.tool(tool) : shell.tools.tool(tool);
    std::vector<int32_t> v;
    if (t)
        for (int i = 0; i < t.listCount(); ++i) v.push_back(t.itemData(i));
    // A tool that was not found and a combo without entries both leave v empty and give the
    // defaults. A combo whose items carry 600 and 900 gives {600, 900}.
    return v.empty() ? fallback : v;
}

// The dialogs of the scaffold band's commands over the main window, and what the commands
// change besides the scaffolds.
class ScaffoldCommandDialogs final : public scaffold::ScaffoldCommandArea {
  public:
    // These three start null and are set by InstallScaffoldEditor; ScaffoldState also reaches the
    // shell and window through them.
    shell::Shell* shell = nullptr;
    MainWindow* window = nullptr;
    PlanInputBinding* input = nullptr;

    // Width and pitch go in and come back whichever way the dialog closes, so the caller must go
    // by the returned flag before using them.
    bool frameSizeDialog(int16_t& width, int16_t& pitch) override {
        dialogs::DlgAshibaWL d(window,
                               BandValues(*shell, "TatewakuWidth", scaffold::kDefaultFrameWidths),
                               BandValues(*shell, "TatewakuPitch", scaffold::kDefaultFramePitches));
        d.sWidth = width;
        d.sPitch = pitch;
        dialogs::PlaceWindow(d, dialogs::Placement::besideCursor());
        d.exec();
        width = d.sWidth;
        pitch = d.sPitch;
        return d.Ok == -1;
    }
    bool liftDialog(document::AshibaData& work, int16_t& wakuSw, int16_t& baseSw,
                    std::vector<float>& heights) override {
        dialogs::DlgAshibaDansu d(window, work, shell->ui);
        d.WakuSetteiSw = wakuSw;
        d.BaseSetteiSw = baseSw;
        d.AshibaDanHeight = heights;
        dialogs::PlaceWindow(d, dialogs::Placement::besideCursor());
        d.exec();
        wakuSw = d.WakuSetteiSw;
        // The base switch is set on the dialog but read back from its table, unlike the other two
        // values.
        baseSw = d.table().BaseSetteiSw;
        heights = d.AshibaDanHeight;
        return d.DlgOkSw == -1;
    }
    void setWidthPitch(int16_t width, int16_t pitch) override {
        // The property area is optional; without one the call does nothing.
        if (shell->areas.properties()) shell->areas.properties()->Set_PropertyAshiba(width, pitch, -1);
    }
    void saveUndo() override {
        shell->doc.markChanged();
        plan::UndoData_Save(shell->ws, shell->undo, {"ASHIBA_1"});
    }
    void comboIndexHenkou(const document::AshibaData& a) override {
        plan::create::AshibaComboIndexHenkou(input->input(), a);
    }
    void repaint() override { shell->requestRepaint(); }
};

// The scaffold editor the creation tools open, and the scaffold band's commands.
struct ScaffoldState final : public ScaffoldEditorArea {
    // The palette of the editor's colour pickers: the tool bar's.
    dialogs::ColourPalette palette;
    ScaffoldCommandDialogs ports;

    bool editScaffold(document::AshibaData& a, bool besideCursor) override {
        return ShowScaffoldEditor(*ports.shell, ports.window, a, &palette, besideCursor);
    }
};

}  // namespace

// Blocks until the editor closes. The width and pitch lists are read from the tool bar at each
// call, so a change to the combos shows at the next opening.
bool ShowScaffoldEditor(shell::Shell& shell, QWidget* owner, document::AshibaData& a,
                        dialogs::ColourPalette* palette, bool besideCursor) {
    dialogs::FrmAshibaContext ctx;
    ctx.widths = BandValues(shell, "TatewakuWidth", scaffold::kDefaultFrameWidths);
    ctx.pitches = BandValues(shell, "TatewakuPitch", scaffold::kDefaultFramePitches);
    document::ObjNameList names;
    ctx.names = document::Set_ObjNameCombo(shell.doc, names, a.Name, 0, true).texts();
    ctx.undoFolder = shell.undo.planFolder();
    ctx.palette = palette;
    // The context is moved into the editor, so ctx must not be read after this line.
    dialogs::FrmAshiba editor(owner, a, shell.ui, std::move(ctx));
    if (besideCursor) dialogs::PlaceWindow(editor, dialogs::Placement::besideCursor());
    editor.exec();
    // Closing the editor counts as a change, whichever way it closed.
    shell.doc.markChanged();
    return editor.DlgOkSw == -1;
}

void InstallScaffoldEditor(shell::Shell& shell, MainWindow& window) {
    auto state = std::make_shared<ScaffoldState>();
    PlanInputBinding* input = window.planInput();
    // Without a plan input neither the editor nor the three tools are registered, and the state is
    // freed on return.
    if (!input) return;

    state->ports.shell = &shell;
    state->palette = ToolBarPalette(shell);
    state->ports.window = &window;
    state->ports.input = input;
    // The input gets a plain pointer while ownership stays with the shared pointer captured by the
    // command below. That capture keeps the editor alive after this function returns.
    input->registerScaffoldEditor(state.get());
    // The frame size and lift tools of the scaffold band; "SetAshibaEL" opens the editor on
    // the one selected scaffold, as a double click on it does.
    shell.dispatcher.commands.add({"Ashiba",
                                   {shell::Exact({"SetAshibaWL", "SetAshibaDansu", "SetAshibaEL"})},
                                   [&shell, input, state](const std::string& n) {
                                       if (n == "SetAshibaWL") {
                                           scaffold::SetAshibaHaba_Kankaku(
                                               shell.ws, input->creation().InpAshiba, state->ports);
                                       } else if (n == "SetAshibaDansu") {
                                           scaffold::AshibaDansu_Set(
                                               shell.ws, input->creation().InpAshiba, state->ports);
                                       } else if (shell.ws.SelectObjects.size() == 1 &&
                                                  shell.ws.SelectObjects[0].Kind ==
                                                      document::ObjectKind::Ashiba) {
                                           // Reached only when exactly one object is selected and
                                           // it is a scaffold; with none, several or another kind
                                           // the tool does nothing. The size is tested first, so
                                           // element 0 exists when its kind is read.
                                           plan::input::PlanInput& in = input->input();
                                           // The event is a default one, as no click took place.
                                           // When no double click editors are set, nothing opens.
                                           if (auto* editors = in.doubleClickEditors())
                                               editors->openEditor(in, platform::MouseEvent{});
                                       }
                                   }});
}

}  // namespace plenova::app
