/*
 * Runs the property grid and the category editor as two modal tools behind one dispatcher command.
 * For the grid, an environment is put together from the shell's live state, the window opens over
 * the main window, and the view is refreshed when changes are applied and again on closing. The
 * grid's cell buttons come back through an editors object, which runs a dialog for the cell and
 * returns true only when it was confirmed. A state shared by the command and the editors carries
 * the search conditions, the window size and the palette from one opening to the next.
 */
#include "app/property_grid_binding.h"

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "app/main_window.h"
#include "app/plan_surface.h"
#include "app/property_binding.h"
#include "app/scaffold_editor_binding.h"
#include "dialogs/billboards/dlg_bill_bord.h"
#include "dialogs/crane_part_dialog.h"
#include "dialogs/levels/dlg_level_list.h"
#include "dialogs/placement.h"
#include "dialogs/properties/colour_picker.h"
#include "dialogs/properties/font_set_dialog.h"
#include "dialogs/properties/property_dialogs.h"
#include "dialogs/propgrid/category_editor_dialog.h"
#include "dialogs/propgrid/property_grid_dialog.h"
#include "document/categories.h"
#include "plan/painter_helpers.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_image_codec.h"
#include "platform/qt/qt_printer.h"
#include "shell/shell.h"
#include "shell/view3d_commands.h"

namespace plenova::app {

namespace {

// Held through a shared pointer by the command's closure, so it outlives each grid window and
// lasts as long as the command stays registered.
struct GridState {
    explicit GridState(QWidget* owner) : dialogs(owner) {}
    dialogs::QtPropertyDialogs dialogs;
    platform::QtImageCodec codec;
    platform::QtClipboard clipboard;
    properties::grid::SearchConditions search;  // kept from one opening to the next
    // Both are 0 at the first opening; after that they hold what the dialog left in them on
    // closing.
    std::int32_t meWidth = 0, meHeight = 0;      // the grid window's size (twips)
};

// After the grid changed the document: the 3D view is built again, or the plan repainted.
void Refresh(shell::Shell& shell) {
    if (shell.ws.ViewMode == plan::ViewMode3D) {
        shell::PropIchiran_3DTekiyou(shell);
    } else {
        shell.requestRepaint();
    }
}

// The grid window is the owner of the dialogs its buttons open.
QWidget* Owner(QWidget* fallback) {
    // While the grid runs, Qt reports it as the active modal widget, so a dialog opened from its
    // buttons gets the grid as parent and stacks above it.
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : fallback;
}

// The editors of the grid's cell buttons and its "ﾚﾍﾞﾙﾘｽﾄ" button.
namespace g = properties::grid;

// Made on the stack for one opening of the grid. The shell and window are held by reference and
// have to outlive it.
class GridWindowEditors final : public g::GridEditors {
  public:
    GridWindowEditors(shell::Shell& shell, MainWindow& window, std::shared_ptr<GridState> state)
        : shell_(shell), window_(window), state_(std::move(state)) {}

    bool editMachine(g::MachineDialogValues& v) override;
    bool editBillboard(billboards::BillBordValues& v) override;
    bool editScaffold(document::AshibaData& a) override;
    bool chooseFont(g::FontSetChoice& f) override;
    bool chooseLineColour(g::LineColourChoice& c) override;
    bool editLevelList() override;

  private:
    shell::Shell& shell_;
    MainWindow& window_;
    std::shared_ptr<GridState> state_;
};

// The lists are made for the kind and model the machine has when the dialog opens. The dialog
// holds its own eight values, so v stays untouched unless Ok comes back as -1.
bool GridWindowEditors::editMachine(g::MachineDialogValues& v) {
    const dialogs::CranePartLists lists = CranePartListsFor(shell_, v.Syubetsu, v.Kisyu);
    dialogs::CranePartDialog d(Owner(&window_), machines::CranePartForm::MacProp,
                               shell_.ws.document().Catalogue, lists, shell_.ui);
    d.Syubetsu = v.Syubetsu;
    d.Kisyu = v.Kisyu;
    d.Length = v.Length;
    d.BoomLength = v.BoomLength;
    d.BoomAngle = v.BoomAngle;
    d.JibuLength = v.JibuLength;
    d.JibuAngle = v.JibuAngle;
    d.TowerKadai = v.TowerKadai;
    dialogs::PlaceWindow(d, dialogs::Placement::besideCursor());
    d.exec();
    if (d.Ok != -1) return false;
    // The braces assign by position, so this order must follow MachineDialogValues; two swapped
    // fields of the same type would still compile.
    v = {d.Syubetsu,  d.Kisyu,      d.Length,    d.BoomLength,
         d.BoomAngle, d.JibuLength, d.JibuAngle, d.TowerKadai};
    return true;
}

// Unlike the machine editor, this one copies no fields: the dialog is given v itself, and the
// answer is read from v.Ok.
bool GridWindowEditors::editBillboard(billboards::BillBordValues& v) {
    // The picture list; no level list button: the grid works on its own copy of the page.
    struct Ports final : dialogs::Dlg_BillBord::Ports {
        explicit Ports(shell::BillboardArea* b) : billboards(b) {}
        int16_t pictureList(int16_t n) override {
            // The billboard area may be null; the answer is then 0.
            return billboards ? billboards->BillboardPictureList(n) : int16_t{0};
        }
        bool offersLevelList() const override { return false; }
        bool levelList() override { return false; }
        shell::BillboardArea* billboards;
    } ports{shell_.areas.billboards()};
    dialogs::Dlg_BillBord d(v, shell_.doc, state_->dialogs.palette(), state_->codec, &shell_.ui,
                            ports, Owner(&window_));
    d.exec();
    return v.Ok == -1;
}

// Uses the palette of the grid's dialogs and leaves besideCursor at false. The call marks the
// document changed even when it returns false.
bool GridWindowEditors::editScaffold(document::AshibaData& a) {
    return ShowScaffoldEditor(shell_, Owner(&window_), a, &state_->dialogs.palette());
}

// The dialog edits a local set of values, so a cancelled choice leaves f as it was.
bool GridWindowEditors::chooseFont(g::FontSetChoice& f) {
    dialogs::FontSetValues v;
    v.Font_Name = f.Font_Name;
    v.Font_Size = f.Font_Size;
    v.Font_Bold = f.Font_Bold;
    v.Font_Italic = f.Font_Italic;
    v.Font_Cr = f.Font_Cr;
    v.WakuSetteiSw = f.WakuSetteiSw;
    v.Font_Waku = f.Font_Waku;
    v.WakuColor = f.WakuColor;
    platform::QtFontList fonts;
    dialogs::FontSetDialog d(v, fonts.families(), state_->dialogs.palette(), Owner(&window_));
    if (d.exec() != QDialog::Accepted) return false;
    f = {v.Font_Name, v.Font_Size,    v.Font_Bold, v.Font_Italic,
         v.Font_Cr,   v.WakuSetteiSw, v.Font_Waku, v.WakuColor};
    return true;
}

// With StyleNashi set only the colour can change. For example, a SetPStyle of 2 is shown to the
// dialog as -99 and is still 2 in c afterwards; with StyleNashi clear, 2 goes in and the chosen
// style comes back.
bool GridWindowEditors::chooseLineColour(g::LineColourChoice& c) {
    dialogs::PaintColorValues v;
    v.StyleNashi = c.StyleNashi;
    v.ToumeiAri = c.ToumeiAri;
    v.SetPColor = c.SetPColor;
    v.SetPStyle = c.StyleNashi ? int16_t{-99} : c.SetPStyle;
    dialogs::PaintColorSelect d(v, state_->dialogs.palette(), Owner(&window_),
                                QString::fromStdString(c.Caption));
    if (d.exec() != QDialog::Accepted) return false;
    c.SetPColor = v.SetPColor;
    // Without this test the -99 passed in above could end up in c as its style.
    if (!c.StyleNashi) c.SetPStyle = v.SetPStyle;
    return true;
}

// No value is copied in or out here: the dialog gets the workspace and the undo store themselves,
// and the caller learns only whether it was confirmed.
bool GridWindowEditors::editLevelList() {
    dialogs::DlgLevelList d(shell_.ws, shell_.undo, shell_.ui, state_->clipboard, Owner(&window_));
    dialogs::PlaceWindow(d, dialogs::Placement::besideCursor());
    d.exec();
    return d.Ok == -1;
}

}  // namespace

// The closures keep references to the shell and the window, so both must live as long as the
// registered command.
void InstallPropertyGridCommands(shell::Shell& shell, MainWindow& window) {
    auto state = std::make_shared<GridState>(&window);
    state->dialogs.setTextHistory(&shell.textHistory);
    auto objPropertySet = [&shell, &window, state] {
        // The environment carries plain pointers to shell members and to the locals editors and
        // frames. The dialog is declared after them and so is destroyed first; keep that order.
        properties::grid::PropertyGrid::Env env{shell.ws};
        env.undo = &shell.undo;
        env.lineWidths = &shell.toolBar.lists.LineWidthList;
        // strtod reads the leading number of the tool's description: "12 mm" gives 12, and text
        // without a number gives 0.
        env.customWidth = static_cast<float>(
            std::strtod(shell.tools.tool("PenWidth99").description().c_str(), nullptr));
        env.defaultFontName = shell.ws.input.InpSettei.FontName;
        env.ui = &shell.ui;
        GridWindowEditors editors(shell, window, state);
        env.editors = &editors;
        // Texts are measured on a surface mapped as the plan surface is.
        const PlanSurface* plan = window.plan();
        // One measuring surface is made per opening and used again for each text measured while
        // the grid is open.
        struct PlanTextFrames final : properties::grid::TextFrames {
            plan::Workspace& ws;
            std::unique_ptr<platform::Canvas> surface;
            PlanTextFrames(plan::Workspace& w, const PlanSurface& plan)
                : ws(w), surface(plan.measuringSurface()) {}
            void measure(document::ZukeiData& f) override {
                plan::Refresh_FigureText(ws, *surface, f);
            }
        } frames(shell.ws, *plan);
        env.textFrames = &frames;
        dialogs::PropertyGridDialog dlg(env, state->dialogs, state->search,
                                        shell.ws.ViewMode == plan::ViewMode3D, &window);
        // Refreshes while the grid is still open. With the dialog as context object, the
        // connection ends with it.
        QObject::connect(&dlg, &dialogs::PropertyGridDialog::applied, &dlg,
                         [&shell] { Refresh(shell); });
        dlg.meWidth = state->meWidth;
        dlg.meHeight = state->meHeight;
        dlg.exec();
        state->meWidth = dlg.meWidth;
        state->meHeight = dlg.meHeight;
        // Runs however the grid was closed, also when it never emitted applied.
        Refresh(shell);
    };

    auto listObjProp = [&shell, &window] {
        platform::QtClipboard clipboard;
        // A copy, taken first because the dialog is given the document itself and the old lists
        // are needed for the comparison below.
        const auto before = shell.doc.BunruiList;
        dialogs::CategoryEditorDialog dlg(shell.doc, shell.ui, clipboard, &window);
        dialogs::PlaceWindow(dlg, dialogs::Placement::besideCursor());
        if (dlg.exec() != QDialog::Accepted) return;
        // The renamed categories and renumbered values belong to the document; the lists are
        // kept in the category file as well.
        if (dlg.core().changed() || shell.doc.BunruiList != before) shell.doc.markChanged();
        // Written after each accepted closing, even when the lists are unchanged and the document
        // was not marked.
        document::ObjPrp_FileReadWrite(&shell.ui, shell.paths.categoryFile().string(), "O",
                                       shell.doc.BunruiNum, shell.doc.BunruiList);
    };
    shell.dispatcher.commands.add({"ObjProp",
                                   {shell::Exact({"ObjPropertySet", "ListObjProp"})},
                                   [objPropertySet, listObjProp](const std::string& n) {
                                       // Whatever is not "ObjPropertySet" opens the category
                                       // editor, so a further name in the list above needs a
                                       // branch of its own.
                                       if (n == "ObjPropertySet")
                                           objPropertySet();
                                       else
                                           listObjProp();
                                   },
                                   true});
}

}  // namespace plenova::app
