#include "app/import_host.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "import/members/member_builder.h"
#include "plan/scale_window.h"
#include "platform/qt/qt_canvas.h"

namespace plenova::app {

namespace members = import::members;

void ShellImportTarget::busyPointer(bool on) {
    if (shell_.host) shell_.host->setBusyCursor(on);
}

bool ShellImportTarget::newDocument() {
    int16_t cancel = 0;
    shell_.files.Menu_File("New", cancel);
    return cancel != -1;
}

void ShellImportTarget::buildObjects(const members::MemTables& tables) {
    // The wall elevation sheets are sized like the page's extent: a page that has none yet gets
    // the one its first repaint would give it, showing it at 100 %.
    const document::PageData& page = shell_.doc.curPage();
    if (!page.Pic.contains(0) || !(page.Pic(0).W > 0) || !(page.Pic(0).H > 0))
        plan::View_100(shell_.ws);
    members::MemTables built = tables;
    members::MemBuildSettings build;
    build.Style = settings_.Style;
    build.Font = settings_.Font;
    // The input defaults: the arrow size of every member figure and the frame colour of the
    // grid-line names.
    const auto& defaults = shell_.ws.input.InpSettei;
    build.ArrowSize = defaults.YaSize;
    build.FillColor = defaults.PaintCr;
    const std::unique_ptr<platform::QtCanvas> measure = PlanSurfaceAtZoom100(shell_.ws);
    members::Mem_BuildObjects(shell_.doc, built, build, *measure, &shell_.ui);
}

std::unique_ptr<platform::QtCanvas> PlanSurfaceAtZoom100(const plan::Workspace& ws) {
    constexpr double kDpi = 96;
    // A plan surface that has not been shown yet is taken as 800 × 600 pixels.
    double tw = ws.PlanSurfaceWidth, th = ws.PlanSurfaceHeight;  // twips
    if (!(tw > 0) || !(th > 0) || !std::isfinite(tw) || !std::isfinite(th)) {
        tw = 800 * 1440 / kDpi;
        th = 600 * 1440 / kDpi;
    }
    const auto pixels = [](double twips) {
        return static_cast<int>(std::clamp(std::lround(twips * kDpi / 1440), 1L, 100000L));
    };
    // The whole page extent at 100 % (a page without one gets the default extent, as View_100
    // gives it), in millimetres.
    float W = 0, H = 0;
    const document::Document& doc = ws.document();
    if (doc.hasPage(doc.CurPageNo) && doc.curPage().Pic.contains(0)) {
        W = doc.curPage().Pic(0).W;
        H = doc.curPage().Pic(0).H;
    }
    if (!(W > 0) || !(H > 0)) plan::DefaultPageExtent(tw, th, W, H);
    const plan::FitWindow f = plan::Get_FitScale(tw, th, 0, 0, W, H);
    auto surface = std::make_unique<platform::QtCanvas>(pixels(tw), pixels(th), kDpi);
    surface->setScale(f.Left, f.Top, f.Right, f.Bottom);
    return surface;
}

std::string ImportRunFolder(const shell::Shell& shell) {
    return shell.run ? shell.run->path().string() : shell.paths.folders().cache.string();
}

dialogs::ImportDialog::Setup ImportDialogSetup(shell::Shell& shell, uint8_t fileFlg) {
    dialogs::ImportDialog::Setup setup;
    setup.FileFlg = fileFlg;
    setup.configDir = shell.paths.folders().config;
    setup.ImpDefListDir = shell.paths.structuralListsDir().string();
    setup.programDir = shell.DataDir();
    return setup;
}

}  // namespace plenova::app
