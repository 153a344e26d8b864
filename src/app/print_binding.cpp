#include "app/print_binding.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <memory>

#include "app/main_window.h"
#include "dialogs/dlg_print.h"
#include "dialogs/frm_capture.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_image_codec.h"
#include "platform/qt/qt_printer.h"
#include "shell/capture.h"
#include "shell/page_export.h"
#include "shell/print_commands.h"
#include "shell/shell.h"

namespace plenova::app {

namespace {

constexpr const char* kPdfDialogTitle = "PDFファイルへ印刷";

// The printer and the choices kept between print commands of this window.
struct PrintState {
    platform::QtPrinter printer;
    shell::PrintSession session;
    shell::ExportState exports;
    platform::QtImageCodec codec;
};

void RunExport(PrintState& state, shell::Shell& shell, MainWindow& window) {
    shell::ExportContext ctx{shell.doc,
                             shell.ui,
                             shell.clock,
                             window.planHost(),
                             state.codec,
                             shell.settings.DataDir,
                             shell.ws.PlanSurfaceWidth,
                             shell.ws.PlanSurfaceHeight};
    ctx.makePicture = [](int w, int h) -> std::unique_ptr<platform::Canvas> {
        return std::make_unique<platform::QtCanvas>(w, h, 96);
    };
    window.setCursor(Qt::WaitCursor);
    shell::Menu_Export(state.exports, ctx);
    window.unsetCursor();
    shell.requestRepaint();
}

void RunPrint(PrintState& state, shell::Shell& shell, MainWindow& window, const std::string& name,
              const platform::Image* picture = nullptr) {
    platform::QtPrinter& printer = state.printer;
    printer.setOutputFileName("");
    shell::PrintCommandContext ctx{shell.doc,
                                   printer,
                                   shell.ui,
                                   shell.clock,
                                   window.planHost(),
                                   shell.ws.PlanSurfaceWidth,
                                   shell.ws.PlanSurfaceHeight,
                                   shell.ws.input.InpSettei.FontName};
    ctx.Dlg_Print = [&](shell::PrintDialogValues& v) {
        dialogs::DlgPrint dlg(printer, &shell.ui, &window);
        dlg.values = v;
        dlg.load();
        dlg.exec();
        v = dlg.values;
    };
    ctx.picture = picture;
    ctx.prepareJob = [&]() -> bool {
        if (!printer.printers().empty()) return true;
        // No printer: the pages go into a PDF file.
        platform::FileDialogRequest r;
        r.title = kPdfDialogTitle;
        r.initialDir = shell.settings.DataDir;
        r.filters = {{"PDFファイル(*.PDF)", {"*.PDF", "*.pdf"}}};
        r.defaultSuffix = "PDF";
        const std::optional<std::string> path = shell.ui.saveFile(r);
        if (!path || path->empty()) return false;
        printer.setOutputFileName(*path);
        return true;
    };
    ctx.busyCursor = [&window](bool busy) {
        if (busy) {
            window.setCursor(Qt::WaitCursor);
        } else {
            window.unsetCursor();
        }
    };
    shell::Menu_Print(state.session, ctx, name);
    shell.refreshShellTools();
}

platform::Image ToImage(const QImage& q) {
    const QImage rgb = q.convertToFormat(QImage::Format_ARGB32);
    platform::Image out(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
        std::copy(row, row + rgb.width(), out.pixels.begin() + std::ptrdiff_t(y) * rgb.width());
    }
    return out;
}

// The frozen screen, the drag, the choice and what it does.
void RunCapture(std::shared_ptr<PrintState> state, shell::Shell& shell, MainWindow& window) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    auto* frm = new dialogs::FrmCapture(screen->grabWindow(0).toImage());
    frm->setAttribute(Qt::WA_DeleteOnClose);
    frm->onChosen = [state, &shell, &window](const QImage& part) {
        dialogs::DlgCaptureSave choice(&window);
        choice.exec();
        const platform::Image picture = ToImage(part);
        platform::QtClipboard clipboard;
        shell::CaptureServices services{
            shell.ui, state->codec,
            [&clipboard](const platform::Image& i) {
                clipboard.clear();
                clipboard.setImage(i);
            },
            [&](const platform::Image& i) { RunPrint(*state, shell, window, "PrintCopy", &i); }};
        shell::Capture_Finish(picture, choice.Ok, services);
    };
    frm->showFullScreen();
}

}  // namespace

void InstallPrintCommands(shell::Shell& shell, MainWindow& window) {
    auto state = std::make_shared<PrintState>();
    shell::Shell* s = &shell;
    MainWindow* w = &window;
    auto before = shell.files.hooks.laterCommand;
    shell.files.hooks.laterCommand = [state, s, w, before](const std::string& name) {
        if (name == "Print" || name == "PrintCopy" || name == "Print3D") {
            RunPrint(*state, *s, *w, name);
        } else if (name == "Capture0" || name == "Capture5") {
            const int wait = name == "Capture5" ? 5000 : 0;
            QTimer::singleShot(wait, w, [state, s, w] { RunCapture(state, *s, *w); });
        } else if (name == "Export") {
            RunExport(*state, *s, *w);
        } else if (before) {
            before(name);
        }
    };
}

}  // namespace plenova::app
