#include "app/property_binding.h"

#include <algorithm>
#include <memory>

#include "app/guided_property_dialogs.h"
#include "app/main_window.h"
#include "app/plan_input_binding.h"
#include "app/plan_surface.h"
#include "dialogs/crane_part_dialog.h"
#include "dialogs/placement.h"
#include "dialogs/levels/dlg_level_list.h"
#include "dialogs/properties/dialog_rows.h"
#include "dialogs/properties/beam_section_list_dialog.h"
#include "dialogs/properties/font_dialog.h"
#include "dialogs/properties/property_dialogs.h"
#include "dialogs/properties/slope_dialog.h"
#include "plan/input/presets.h"
#include "platform/qt/qt_clipboard.h"
#include "properties/draw_order_commands.h"
#include "properties/level_shift.h"
#include "properties/new_text.h"
#include "properties/object_commands.h"
#include "properties/property_command.h"
#include "properties/setters.h"
#include "properties/slope_exchange.h"
#include "properties/stairs.h"
#include "shell/property_commands.h"
#include "shell/shell.h"

namespace plenova::app {

namespace {

// The level list buttons of the dialogs: the page's level list editor beside the cursor.
class PageLevelList final : public dialogs::LevelListEditor {
  public:
    explicit PageLevelList(shell::Shell& shell) : shell_(shell) {}
    bool openLevelList(QWidget* owner) override {
        platform::QtClipboard clipboard;
        dialogs::DlgLevelList editor(shell_.ws, shell_.undo, shell_.ui, clipboard, owner);
        dialogs::PlaceWindow(editor, dialogs::Placement::besideCursor());
        editor.exec();
        if (editor.Ok != -1) return false;
        shell_.window().clearDisplayLists(
            {"GL_ListObj", "GL_ListAlpha", "GL_ListEdge", "GL_ListMac"});
        shell_.requestRepaint();
        return true;
    }

  private:
    shell::Shell& shell_;
};

struct PropertyState {
    PropertyState(MainWindow& window, const plan::Workspace& ws)
        : dialogs(&window),
          guided(dialogs, ws, window.plan()) {
        dialogs.setBeamSections(&beams);
    }
    dialogs::QtPropertyDialogs dialogs;
    GuidedPropertyDialogs guided;  // the dialogs with the plan guides of the selection
    properties::LevelShiftState shift;
    // The beam reinforcement sections, kept for the run only.
    properties::HaikinHariDanmenList beams;
    std::unique_ptr<PageLevelList> levelList;
};

}  // namespace

dialogs::ColourPalette ToolBarPalette(shell::Shell& shell) {
    // The pickers offer the tool bar's palette; the other colour starts as the tool bar's and
    // then lives on in the pickers.
    dialogs::ColourPalette palette = dialogs::ColourPalette::Default();
    shell.toolBar.Get_Palette(palette.Colors, palette.Other);
    palette.toolBar = &shell.toolBar;
    return palette;
}

namespace {

std::vector<machines::PartLength> Lengths(const shell::PresetList& list) {
    std::vector<machines::PartLength> out;
    for (const shell::NameValueData& e : list) out.push_back({e.Name, e.Value});
    return out;
}

}  // namespace

dialogs::CranePartLists CranePartListsFor(shell::Shell& shell, int kind, int model) {
    const shell::PresetLists& presets = shell.toolBar.lists;
    // The boom lengths of the machine's own model, as the machine band lists them when that
    // model is chosen there. The band's list is that of the last model chosen in it: a tower
    // crane's boom dialog offered the rough-terrain booms, and its OK made the nearest of them
    // the crane's jib length.
    dialogs::CranePartLists lists;
    lists.BoomOf = [&shell](int k, int m) {
        shell::PresetList boom = shell.toolBar.lists.BoomList;
        shell::BoomListSet(boom, shell.ws.document().Catalogue, k, m);
        return Lengths(boom);
    };
    lists.Boom = lists.BoomOf(kind, model);
    lists.Jib = Lengths(presets.JibuList);
    lists.Outrigger = Lengths(presets.OutligerList);
    return lists;
}

namespace {

// Runs f with the property environment of the moment: texts are measured on a surface mapped
// as the plan surface is (when `measures`).
template <class F>
void WithEnv(shell::Shell& shell, MainWindow& window, PropertyState& state, F f,
             bool measures = true) {
    // The dialogs show the tool bar's swatches; their other colour stays the pickers' own.
    int32_t pickersOther = 0;
    shell.toolBar.Get_Palette(state.dialogs.palette().Colors, pickersOther);
    properties::PropertyEnv env{shell.ws, shell.ui, state.guided, shell.undo};
    env.tools = &shell.tools;
    struct ShellRepaint final : properties::PropertyView {
        explicit ShellRepaint(shell::Shell& s) : shell(s) {}
        void repaint() override { shell.requestRepaint(); }
        void colourToolIcon(int32_t color, const std::string& tool) override {
            shell.toolBar.Set_ColorToolIcon(color, tool);
        }
        void patternTools() override { shell.toolBar.Set_PatternTools(); }
        void penWidthTools() override { shell.toolBar.Set_PenWidthTools(); }
        void lineWidthTools() override { shell.toolBar.Set_LineWidthTools(); }
        void textTools() override { shell.toolBar.Show_TextDefaults(); }
        shell::Shell& shell;
    } view{shell};
    env.view = &view;
    if (!measures) {
        f(env);
        return;
    }
    const std::unique_ptr<platform::Canvas> measure = window.plan()->measuringSurface();
    env.surface = measure.get();
    f(env);
}

// The property dialogs behind the property commands.
class PropertyCommands final : public shell::PropertyDialogs {
  public:
    PropertyCommands(shell::Shell& shell, MainWindow& window, std::shared_ptr<PropertyState> state)
        : shell(shell), window(window), state(std::move(state)) {}

    void Zokusei_Settei(int16_t captionOnly, int16_t linesAll, int16_t tab,
                        const std::string& kind) override {
        // The caption refresh after every repaint measures nothing.
        WithEnv(
            shell, window, *state,
            [&](properties::PropertyEnv& env) {
                properties::Zokusei_Settei(env, captionOnly, linesAll, tab, kind);
            },
            captionOnly != -1);
    }
    void Level_SoutaiSettei() override {
        WithEnv(shell, window, *state, [&](properties::PropertyEnv& env) {
            properties::Level_SoutaiSettei(env, state->shift);
        });
    }
    void formatEditedFigure(const std::string&) override {
        WithEnv(shell, window, *state,
                [&](properties::PropertyEnv& env) { properties::FormatEditedFigure(env); });
    }
    void Set_StepSyoshiki() override {
        PlanInputBinding* input = window.planInput();
        plan::create::StairsValues* remembered = input ? &input->creation().stairs : nullptr;
        WithEnv(shell, window, *state, [&](properties::PropertyEnv& env) {
            properties::Set_StepSyoshiki(env, remembered);
        });
    }
    void machineDialog(const std::string& tool) override {
        WithEnv(
            shell, window, *state,
            [&](properties::PropertyEnv& env) {
                properties::MachinePartCommand(
                    env, tool, [&](machines::CranePartForm form, properties::MachinePartValues& v) {
                        const dialogs::CranePartLists lists =
                            CranePartListsFor(shell, v.Syubetsu, v.Kisyu);
                        dialogs::CranePartDialog d(&window, form, shell.ws.document().Catalogue,
                                                   lists, shell.ui);
                        d.Syubetsu = v.Syubetsu;
                        d.Kisyu = v.Kisyu;
                        d.Length = v.Length;
                        d.Angle = v.Angle;
                        d.BoomLength = v.BoomLength;
                        d.BoomAngle = v.BoomAngle;
                        d.JibuLength = v.JibuLength;
                        d.JibuAngle = v.JibuAngle;
                        dialogs::PlaceWindow(d, dialogs::Placement::besideCursor());
                        d.exec();
                        if (d.Ok != -1) return false;
                        v = {d.Syubetsu,   d.Kisyu,     d.Length,     d.Angle,
                             d.BoomLength, d.BoomAngle, d.JibuLength, d.JibuAngle};
                        return true;
                    });
            },
            false);
    }
    void List_HariDanmenSet() override {
        dialogs::BeamSectionListDialog d(state->beams, &window, &shell.ui);
        d.exec();
    }
    void Set_FontDlg() override {
        WithEnv(shell, window, *state, [&](properties::PropertyEnv& env) {
            properties::Set_FontDlg(env, [&](properties::FontChoice& f) {
                dialogs::FontValues v{f.Font_Name, f.Font_Size, f.Font_Bold, f.Font_Italic};
                dialogs::FontDialog d(v, &window);
                dialogs::PlaceWindow(d, dialogs::Placement::besideCursor());
                if (d.exec() != QDialog::Accepted) return false;
                f = {v.Font_Name, v.Font_Size, v.Font_Bold, v.Font_Italic};
                return true;
            });
        });
    }
    void Obj_JunbanHenkou(const std::string& word) override {
        properties::Obj_JunbanHenkou(shell.ws, shell.undo, word);
    }
    // New stairs ask through the same dialogs as the slope input.
    bool stairsDialog(plan::create::StairsValues& v) override {
        properties::StairsDialog d = properties::StairsFromProposal(v);
        const properties::DialogContext c{&shell.ws.document(), shell.ws.RitsumenMode != 0};
        if (!state->dialogs.show(d, c)) return false;
        properties::ProposalFromStairs(d, v);
        return true;
    }

  private:
    shell::Shell& shell;
    MainWindow& window;
    std::shared_ptr<PropertyState> state;
};

// The property setters behind the tool bar's one-value tools.
class SelectionSetters final : public shell::PropertySetters {
  public:
    SelectionSetters(shell::Shell& shell, MainWindow& window, std::shared_ptr<PropertyState> state)
        : shell_(shell), window_(window), state_(std::move(state)) {}

    void Set_PropertyColor(int16_t font, int16_t line, int16_t paint, int16_t style, int16_t width,
                           int32_t color, int16_t paintStyle, float w) override {
        WithEnv(
            shell_, window_, *state_,
            [&](properties::PropertyEnv& env) {
                properties::Set_PropertyColor(env, font, line, paint, style, width, color,
                                              paintStyle, static_cast<int16_t>(w));
            },
            false);
    }
    void Set_PropertyFont(int16_t name, int16_t size, int16_t bold, int16_t italic, int16_t tate,
                          int16_t waku) override {
        WithEnv(shell_, window_, *state_, [&](properties::PropertyEnv& env) {
            properties::Set_PropertyFont(env, name, size, bold, italic, tate, waku);
        });
    }
    void Set_PropertyYa(int16_t syu, float size, int16_t sunpou) override {
        WithEnv(
            shell_, window_, *state_,
            [&](properties::PropertyEnv& env) {
                properties::Set_PropertyYa(env, syu, size, static_cast<uint8_t>(sunpou));
            });
    }
    void Set_PropertyMac(int16_t syu, int16_t kisyu, int16_t out, int16_t boom, int16_t boomAngle,
                         int16_t jib, int16_t jibAngle, int16_t dai) override {
        WithEnv(
            shell_, window_, *state_,
            [&](properties::PropertyEnv& env) {
                properties::Set_PropertyMac(env, syu, kisyu, out, boom, boomAngle, jib, jibAngle,
                                            dai);
            },
            false);
    }
    void Set_PropertyAshiba(float width, float pitch, int16_t lifts) override {
        WithEnv(
            shell_, window_, *state_,
            [&](properties::PropertyEnv& env) {
                properties::Set_PropertyAshiba(env, static_cast<int16_t>(width),
                                               static_cast<int16_t>(pitch), lifts);
            },
            false);
    }
    void Tool_SizeSet(float dx, float dy) override {
        WithEnv(shell_, window_, *state_, [&](properties::PropertyEnv& env) {
            properties::Tool_SizeSet(shell_.ws, dx, dy, env.surface);
        });
        shell_.requestRepaint();
    }

  private:
    shell::Shell& shell_;
    MainWindow& window_;
    std::shared_ptr<PropertyState> state_;
};

// The plan's slope input asks through the property dialogs.
class PlanSlopeDialog final : public plan::edit::SlopeDialog {
  public:
    PlanSlopeDialog(shell::Shell& shell, std::shared_ptr<PropertyState> state)
        : shell_(shell), state_(std::move(state)) {}
    std::optional<plan::edit::KoubaiAnswer> askSlope(const plan::edit::KoubaiRequest& r) override {
        properties::SlopeDialog d = properties::SlopeFromRequest(r);
        const properties::DialogContext c{&shell_.ws.document(), shell_.ws.RitsumenMode != 0};
        if (!state_->dialogs.show(d, c)) return std::nullopt;
        return properties::AnswerFromSlope(d);
    }

  private:
    shell::Shell& shell_;
    std::shared_ptr<PropertyState> state_;
};

// The text tool's dialog on a new text: the text dialog of the property commands.
class NewTextDialog final : public TextDialogArea {
  public:
    NewTextDialog(shell::Shell& shell, std::shared_ptr<PropertyState> state)
        : shell_(shell), state_(std::move(state)) {}
    std::optional<plan::create::TextEntry> newTextDialog(
        const plan::create::TextEntry& proposal) override {
        // The dialogs show the tool bar's swatches; their other colour stays the pickers' own.
        int32_t pickersOther = 0;
        shell_.toolBar.Get_Palette(state_->dialogs.palette().Colors, pickersOther);
        properties::TextDialog d = properties::TextFromProposal(proposal);
        const properties::DialogContext c{&shell_.ws.document(), shell_.ws.RitsumenMode != 0};
        if (!state_->dialogs.show(d, c)) return std::nullopt;
        return properties::ProposalFromText(d, proposal);
    }

  private:
    shell::Shell& shell_;
    std::shared_ptr<PropertyState> state_;
};

}  // namespace

std::unique_ptr<shell::PropertyDialogs> InstallPropertyCommands(shell::Shell& shell,
                                                                MainWindow& window) {
    auto state = std::make_shared<PropertyState>(window, shell.ws);
    state->dialogs.palette() = ToolBarPalette(shell);
    state->dialogs.setTextHistory(&shell.textHistory);
    // The level list buttons of the dialogs: the page's level list editor beside the cursor.
    state->levelList = std::make_unique<PageLevelList>(shell);
    state->dialogs.setLevelList(state->levelList.get());
    auto commands = std::make_unique<PropertyCommands>(shell, window, state);
    shell::RegisterPropertyCommands(shell.dispatcher.commands, shell.ws, shell.window(), *commands);
    if (PlanInputBinding* input = window.planInput()) {
        // The slope input of the plan asks through the same dialogs as new stairs.
        input->edits().registerSlopeDialog(
            shell.areas.adopt(std::make_shared<PlanSlopeDialog>(shell, state)));
        // The text tool opens the text dialog of the property commands.
        input->registerTextDialog(
            shell.areas.adopt(std::make_shared<NewTextDialog>(shell, state)));
    }

    // The tool bar's one-value tools change the selection through the property setters.
    shell.areas.registerProperties(shell.areas.adopt(std::make_shared<SelectionSetters>(shell, window, state)));
    return commands;
}

}  // namespace plenova::app
