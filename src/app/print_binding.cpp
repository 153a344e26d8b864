#include "app/print_binding.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "app/main_window.h"
#include "dialogs/dlg_print.h"
#include "dialogs/frm_capture.h"
#include "dialogs/frm_preview.h"
#include "dialogs/placement.h"
#include "document/page_mapping.h"
#include "platform/printer.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_image_codec.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_ui.h"
#include "shell/capture.h"
#include "shell/page_export.h"
#include "shell/page_printing.h"
#include "shell/print_commands.h"
#include "shell/shell.h"
#include "view3d/view3d_widget.h"

namespace plenova::app {

namespace {

constexpr const char* kPdfDialogTitle = "PDFファイルへ印刷";

// The printer and the choices kept between print commands of this window.
struct PrintState {
    platform::QtPrinter printer;
    shell::PrintSession session;
    shell::ExportState exports;
    platform::QtImageCodec codec;
    // The print preview's own page choice, copies and collation.
    shell::PrintSession previewSession{.keepPageChoice = true};
    QPointer<dialogs::FrmPreview> preview;
};

platform::Image ToImage(const QImage& q);

void RunExport(PrintState& state, shell::Shell& shell, MainWindow& window) {
    shell::ExportContext ctx{shell.doc,
                             shell.ui,
                             shell.clock,
                             window.planHost(),
                             state.codec,
                             shell.settings.DataDir,
                             shell.ws.PlanSurfaceWidth,
                             shell.ws.PlanSurfaceHeight};
    struct QtPictures final : shell::PictureMaker {
        std::unique_ptr<platform::Canvas> makePicture(int w, int h) override {
            return std::make_unique<platform::QtCanvas>(w, h, 96);
        }
    } pictures;
    ctx.pictures = &pictures;
    window.setCursor(Qt::WaitCursor);
    shell::Menu_Export(state.exports, ctx);
    window.unsetCursor();
    shell.requestRepaint();
}

// The print dialog over the owner window, the PDF file when no printer is installed and the
// busy pointer of the main window.
class PrintJobWindow final : public shell::PrintWindow {
  public:
    PrintJobWindow(platform::QtPrinter& printer, shell::Shell& shell, platform::Ui& ui,
                   MainWindow& window, QWidget* owner)
        : printer_(printer), shell_(shell), ui_(ui), window_(window), owner_(owner) {}
    void Dlg_Print(shell::PrintDialogValues& v) override {
        dialogs::DlgPrint dlg(printer_, &ui_, owner_);
        dlg.values = v;
        dlg.load();
        dlg.exec();
        v = dlg.values;
    }
    bool prepareJob() override {
        if (!printer_.printers().empty()) return true;
        // No printer: the pages go into a PDF file.
        platform::FileDialogRequest r;
        r.title = kPdfDialogTitle;
        r.initialDir = shell_.settings.DataDir;
        r.filters = {{"PDFファイル(*.PDF)", {"*.PDF", "*.pdf"}}};
        r.defaultSuffix = "PDF";
        const std::optional<std::string> path = ui_.saveFile(r);
        if (!path || path->empty()) return false;
        printer_.setOutputFileName(*path);
        return true;
    }
    void busyCursor(bool busy) override {
        if (busy) {
            window_.setCursor(Qt::WaitCursor);
        } else {
            window_.unsetCursor();
        }
    }

  private:
    platform::QtPrinter& printer_;
    shell::Shell& shell_;
    platform::Ui& ui_;  // the boxes of the print run, owned by the window it was started from
    MainWindow& window_;
    QWidget* owner_;
};

void RunPrint(PrintState& state, shell::Shell& shell, MainWindow& window, const std::string& name,
              const platform::Image* picture = nullptr, shell::PrintSession* session = nullptr,
              int16_t thisPage = 0, QWidget* owner = nullptr) {
    platform::QtPrinter& printer = state.printer;
    printer.setOutputFileName("");
    // A print started from another window (the preview) asks its questions over that window:
    // owned by the main window, they would bring it up over the preview, which would stay
    // behind it once they closed.
    platform::QtUi ownerUi(owner);
    platform::Ui& ui = owner ? static_cast<platform::Ui&>(ownerUi) : shell.ui;
    shell::PrintCommandContext ctx{shell.doc,
                                   printer,
                                   ui,
                                   shell.clock,
                                   window.planHost(),
                                   shell.ws.PlanSurfaceWidth,
                                   shell.ws.PlanSurfaceHeight,
                                   shell.ws.input.InpSettei.FontName};
    PrintJobWindow jobWindow(printer, shell, ui, window, owner ? owner : &window);
    ctx.window = &jobWindow;
    ctx.picture = picture;
    ctx.thisPage = thisPage;
    shell::PrintSession& used = session ? *session : state.session;
    used.PrinterName.clear();
    shell::Menu_Print(used, ctx, name);
    // The printer the dialog was confirmed with is the one the settings keep.
    if (!used.PrinterName.empty()) shell.settings.PrinterName = used.PrinterName;
    shell.refreshShellTools();
}

// "Print3D": the 3D view's frame drawn anew and printed as the page's picture.
void RunPrint3D(PrintState& state, shell::Shell& shell, MainWindow& window) {
    view3d::View3DWidget* view = window.view3d();
    QImage frame;
    if (view && shell.ws.ViewMode == plan::ViewMode3D) {
        view->renderFrame();
        frame = view->lastFrame();
        if (frame.isNull()) frame = view->grabFramebuffer();
    }
    if (frame.isNull()) {
        RunPrint(state, shell, window, "Print3D");
        return;
    }
    const platform::Image picture = ToImage(frame);
    RunPrint(state, shell, window, "Print3D", &picture);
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

// Time for the window system to take a closed menu off the screen and for the windows under
// it to repaint.
constexpr int kCaptureSettleMs = 250;
// The longest a capture waits for the window under a closed menu to be shown again (a busy
// machine can take seconds).
constexpr int kCaptureExposeWaitMs = 5000;

// Runs `then` once the window under a menu that closed has been shown again by the window
// system and repainted by the program (its expose handled), and no sooner than the settle time;
// at the longest wait, whatever has come.
class AfterMenuGone final : public QObject {
  public:
    AfterMenuGone(QObject* parent, QWindow* under, std::function<void()> then)
        : QObject(parent), under_(under), then_(std::move(then)) {
        if (under_) under_->installEventFilter(this);
        exposed_ = !under_;
        QTimer::singleShot(kCaptureSettleMs, this, [this] {
            settled_ = true;
            if (exposed_) run();
        });
        QTimer::singleShot(kCaptureExposeWaitMs, this, [this] { run(); });
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == under_ && e->type() == QEvent::Expose && !exposed_) {
            // After the expose, which repaints the window.
            QTimer::singleShot(0, this, [this] {
                exposed_ = true;
                if (settled_) run();
            });
        }
        return false;
    }

  private:
    void run() {
        if (done_) return;
        done_ = true;
        if (under_) under_->removeEventFilter(this);
        deleteLater();
        then_();
    }
    QPointer<QWindow> under_;
    std::function<void()> then_;
    bool exposed_ = false;
    bool settled_ = false;
    bool done_ = false;
};

// The frozen screen, the drag, the choice and what it does. `from`: the window the capture was
// started from (the main window, or the print preview).
void TakeCapture(std::shared_ptr<PrintState> state, shell::Shell& shell, MainWindow& window,
                 QPointer<QWidget> from) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    auto* frm = new dialogs::FrmCapture(screen->grabWindow(0).toImage());
    frm->setAttribute(Qt::WA_DeleteOnClose);
    // Started from another window than the main window (the preview), the capture asks its
    // questions over that window and gives it back the top of the screen when it ends: owned by
    // the main window, they would bring the main window up over it, and a window manager would
    // leave it behind the main window once they closed.
    QObject::connect(frm, &QObject::destroyed, &window, [from, &window] {
        if (!from || from == &window || !from->isVisible()) return;
        from->raise();
        from->activateWindow();
    });
    QObject::connect(frm, &dialogs::FrmCapture::chosen, frm,
                     [state, &shell, &window, from](const QImage& part) {
                         QWidget* owner = from && from->isVisible() ? from.data() : &window;
                         dialogs::DlgCaptureSave choice(owner);
                         choice.exec();
                         const platform::Image picture = ToImage(part);
                         // The picture goes to the clipboard, and to the printer on "印刷...".
                         struct CaptureTarget final : shell::CaptureWindow {
                             PrintState& state;
                             shell::Shell& shell;
                             MainWindow& window;
                             platform::QtClipboard clipboard;
                             CaptureTarget(PrintState& p, shell::Shell& s, MainWindow& w)
                                 : state(p), shell(s), window(w) {}
                             void copyToClipboard(const platform::Image& i) override {
                                 clipboard.clear();
                                 clipboard.setImage(i);
                             }
                             QWidget* printOwner = nullptr;  // none: the main window
                             void printPicture(const platform::Image& i) override {
                                 RunPrint(state, shell, window, "PrintCopy", &i, nullptr, 0,
                                          printOwner);
                             }
                         } target(*state, shell, window);
                         // The save dialog and the print's boxes over the same window.
                         if (owner != &window) target.printOwner = owner;
                         platform::QtUi ownerUi(owner);
                         platform::Ui& ui = owner != &window ? static_cast<platform::Ui&>(ownerUi)
                                                             : shell.ui;
                         shell::CaptureServices services{ui, state->codec, &target};
                         shell::Capture_Finish(picture, choice.Ok, services);
                     });
    // Full screen needs a window manager; without one the window would open at its default
    // size in the top left corner, leaving the rest of the screen (and the plan under it) to
    // the drag. It is given the whole screen itself, and taken above every other window.
    frm->setGeometry(screen->geometry());
    frm->showFullScreen();
    frm->raise();
    frm->activateWindow();
}

// The menu or pop-up the capture was started from is not part of the picture: it is closed,
// and the screen is taken once the window under it has been shown again and repainted. (A fixed
// wait of a quarter of a second took the screen before that on a busy machine: the picture held
// pieces of the menu.)
void RunCapture(std::shared_ptr<PrintState> state, shell::Shell& shell, MainWindow& window,
                QPointer<QWidget> from) {
    QRect closed;
    for (int i = 0; i < 8; ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) break;
        closed |= popup->frameGeometry();
        popup->close();
    }
    // The window of the program under the menu's middle (the main window where it is one of
    // them).
    QWindow* under = nullptr;
    if (!closed.isEmpty())
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowType() != Qt::Popup &&
                top->frameGeometry().contains(closed.center()) && (!under || top == &window))
                under = top->windowHandle();
    new AfterMenuGone(&window, under, [state = std::move(state), &shell, &window, from] {
        QCoreApplication::processEvents();
        TakeCapture(state, shell, window, from);
    });
    QCoreApplication::processEvents();
}

// The wait before the screen is taken shows the busy pointer (the window stays usable
// meanwhile); the normal pointer is back before the screen is taken. A wait that never ends
// (the window closes first) gives the pointer back as it goes.
class CaptureWait final : public QObject {
  public:
    explicit CaptureWait(QObject* parent) : QObject(parent) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~CaptureWait() override { end(); }
    void end() {
        if (!waiting_) return;
        waiting_ = false;
        QApplication::restoreOverrideCursor();
    }

  private:
    bool waiting_ = true;
};

// "Capture0", "Capture5" and the preview's "コピー": the capture after `seconds`, started from
// the window `from`.
void CaptureAfter(std::shared_ptr<PrintState> state, shell::Shell& shell, MainWindow& window,
                  int seconds, QWidget* from) {
    QPointer<QWidget> origin(from ? from : &window);
    if (seconds <= 0) {
        QTimer::singleShot(0, &window,
                           [state = std::move(state), s = &shell, w = &window, origin] {
                               RunCapture(state, *s, *w, origin);
                           });
        return;
    }
    auto* wait = new CaptureWait(&window);
    QTimer::singleShot(seconds * 1000, wait,
                       [wait, state = std::move(state), s = &shell, w = &window, origin] {
                           wait->end();
                           wait->deleteLater();
                           RunCapture(state, *s, *w, origin);
                       });
}

// "Preview": the pages as they print, in a window of their own beside the main window.
void RunPreview(std::shared_ptr<PrintState> state, shell::Shell& shell, MainWindow& window) {
    document::Document& doc = shell.doc;
    if (doc.DocPageCount < 1) return;
    if (state->session.PrintCopyNum == 0) {
        state->session.PrintCopyNum = 1;
        state->session.PrintCollateSw = 0;
    }
    if (doc.Print.PrintPaperSize == 0)
        shell::Set_PrintDefaults(doc.Print, shell.ws.input.InpSettei.FontName);
    platform::QtPrinter& printer = state->printer;
    const document::TwipSize area{int32_t(printer.printableWidthTwips()),
                                  int32_t(printer.printableHeightTwips())};
    int32_t paperW = area.w, paperH = area.h;
    document::Get_PaperPrintSize(doc.Print.PrintPaperSize, doc.Print.PrintPaperHoko, paperW, paperH,
                                 area);
    if (state->preview) state->preview->close();
    // The pages printed onto the preview's papers; its buttons run the print and the capture.
    struct Ports : dialogs::FrmPreviewPorts {
        std::shared_ptr<PrintState> state;
        shell::Shell* s;
        MainWindow* w;
        int32_t paperW, paperH;
        dialogs::FrmPreview* frm = nullptr;
        Ports(std::shared_ptr<PrintState> st, shell::Shell* sh, MainWindow* wi, int32_t pw,
              int32_t ph)
            : state(std::move(st)), s(sh), w(wi), paperW(pw), paperH(ph) {}
        void drawPage(platform::Canvas& paper, int16_t page, double scale) override {
            const document::Document& d = s->doc;
            shell::PrintSource source(d, s->ws.PlanSurfaceWidth, s->ws.PlanSurfaceHeight);
            shell::PagePrintArgs a;
            a.sPage = page;
            a.TPage = d.DocPageCount;
            a.YohakuTop = d.Print.PrintYohakuTop;
            a.YohakuLeft = d.Print.PrintYohakuLeft;
            a.YohakuBottom = d.Print.PrintYohakuBottom;
            a.YohakuRight = d.Print.PrintYohakuRight;
            a.PaperWidth = paperW;
            a.PaperHeight = paperH;
            a.Hiritsu = float(scale);
            a.now = s->clock.localTime();
            shell::Page_Print(source, w->planHost(), paper, a);
        }
        std::string pageName(int16_t page) override {
            return s->doc.hasPage(page) ? s->doc.page(page).PageName : std::string();
        }
        void print(int16_t current) override {
            // In the 3D view only the current page can be chosen.
            const char* name = s->ws.ViewMode == plan::ViewMode3D ? "Print3D" : "Print";
            RunPrint(*state, *s, *w, name, nullptr, &state->previewSession, current, frm);
        }
        void copy(int seconds) override { CaptureAfter(state, *s, *w, seconds, frm); }
    };
    auto ports = std::make_unique<Ports>(state, &shell, &window, paperW, paperH);
    Ports* own = ports.get();
    auto* frm = new dialogs::FrmPreview(paperW, paperH, doc.DocPageCount, doc.CurPageNo, &shell.ui,
                                        std::move(ports), &window);
    own->frm = frm;
    frm->setAttribute(Qt::WA_DeleteOnClose);
    state->preview = frm;
    dialogs::ShowMaximized(*frm);
}

// The print area over the window: the printer and the choices kept for the run.
class WindowPrintArea final : public shell::PrintArea {
  public:
    WindowPrintArea(shell::Shell& shell, MainWindow& window)
        : state_(std::make_shared<PrintState>()), shell_(shell), window_(window) {}
    void print() override { RunPrint(*state_, shell_, window_, "Print"); }
    void print3D() override { RunPrint3D(*state_, shell_, window_); }
    void preview() override { RunPreview(state_, shell_, window_); }
    void exportPicture() override { RunExport(*state_, shell_, window_); }
    std::string selectPrinter(const std::string& deviceName) override {
        platform::Set_PrinterByName(state_->printer, deviceName);
        return state_->printer.currentName();
    }
    void capture(int waitSeconds) override {
        CaptureAfter(state_, shell_, window_, waitSeconds, &window_);
    }

  private:
    std::shared_ptr<PrintState> state_;
    shell::Shell& shell_;
    MainWindow& window_;
};

}  // namespace

void InstallPrintCommands(shell::Shell& shell, MainWindow& window) {
    auto area = std::make_shared<WindowPrintArea>(shell, window);
    shell.areas.registerPrint(area.get());  // the registry keeps it for the run
    shell::RegisterPrintCommands(shell.dispatcher.commands, area);
}

}  // namespace plenova::app
