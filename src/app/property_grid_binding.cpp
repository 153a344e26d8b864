#include "app/property_grid_binding.h"

#include <cstdlib>
#include <memory>

#include "app/main_window.h"
#include "app/plan_surface.h"
#include "dialogs/properties/property_dialogs.h"
#include "dialogs/propgrid/category_editor_dialog.h"
#include "dialogs/propgrid/property_grid_dialog.h"
#include "document/categories.h"
#include "plan/painter_helpers.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_clipboard.h"
#include "shell/shell.h"

namespace plenova::app {

namespace {

struct GridState {
    explicit GridState(QWidget* owner) : dialogs(owner) {}
    dialogs::QtPropertyDialogs dialogs;
    properties::grid::SearchConditions search;  // kept from one opening to the next
    QSize size;                                 // the grid window's last size
};

// After the grid changed the document: the 3D view is built again, or the plan repainted.
void Refresh(shell::Shell& shell) {
    if (shell.ws.ViewMode == plan::ViewMode3D) {
        shell.window().clearDisplayLists({"GL_ListObj", "GL_ListAlpha"});
        shell.window().render3D();
    } else {
        shell.requestRepaint();
    }
}

}  // namespace

void InstallPropertyGridCommands(shell::Shell& shell, MainWindow& window) {
    auto state = std::make_shared<GridState>(&window);
    state->dialogs.setTextHistory(&shell.textHistory);
    auto objPropertySet = [&shell, &window, state] {
        properties::grid::PropertyGrid::Env env{shell.ws};
        env.undo = &shell.undo;
        env.lineWidths = &shell.toolBar.lists.LineWidthList;
        env.customWidth = static_cast<float>(
            std::strtod(shell.tools.tool("PenWidth99").description().c_str(), nullptr));
        env.defaultFontName = shell.ws.input.InpSettei.FontName;
        // Texts are measured on a surface mapped as the plan surface is.
        const PlanSurface* plan = window.plan();
        auto measure = std::make_shared<platform::QtCanvas>(
            std::max(1, plan->width()), std::max(1, plan->height()), plan->logicalDpiX());
        const plan::Workspace& ws = shell.ws;
        if (ws.ScaleX2 != ws.ScaleX1 && ws.ScaleY2 != ws.ScaleY1)
            measure->setScale(ws.ScaleX1, ws.ScaleY2, ws.ScaleX2, ws.ScaleY1);
        env.measureText = [&shell, measure](document::ZukeiData& f) {
            plan::Set_TextBaseline(shell.ws, *measure, f);
        };
        dialogs::PropertyGridDialog dlg(
            env, state->dialogs, state->search, shell.ws.ViewMode == plan::ViewMode3D,
            [&shell] { Refresh(shell); }, &window);
        if (state->size.isValid()) dlg.resize(state->size);
        dlg.exec();
        state->size = dlg.size();
        Refresh(shell);
    };

    auto listObjProp = [&shell, &window] {
        platform::QtClipboard clipboard;
        const auto before = shell.doc.BunruiList;
        dialogs::CategoryEditorDialog dlg(shell.doc, shell.ui, clipboard, &window);
        dialogs::PlaceAtCursor(dlg);
        if (dlg.exec() != QDialog::Accepted) return;
        // The renamed categories and renumbered values belong to the document; the lists are
        // kept in the category file as well.
        if (dlg.core().changed() || shell.doc.BunruiList != before) shell.doc.markChanged();
        document::ObjPrp_FileReadWrite(&shell.ui, shell.paths.categoryFile().string(), "O",
                                       shell.doc.BunruiNum, shell.doc.BunruiList);
    };
    shell.dispatcher.commands.add({"ObjProp",
                                   {shell::Exact({"ObjPropertySet", "ListObjProp"})},
                                   [objPropertySet, listObjProp](const std::string& n) {
                                       if (n == "ObjPropertySet")
                                           objPropertySet();
                                       else
                                           listObjProp();
                                   },
                                   true});
}

}  // namespace plenova::app
