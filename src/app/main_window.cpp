#include "app/main_window.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDragEnterEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <algorithm>
#include <cmath>

#include "app/billboard_binding.h"
#include "app/desktop_open.h"
#include "app/dispatcher_qt.h"
#include "app/levels_binding.h"
#include "app/machine_control_binding.h"
#include "app/page_view_binding.h"
#include "app/plan_input_binding.h"
#include "app/plan_surface.h"
#include "app/print_binding.h"
#include "app/property_binding.h"
#include "app/property_grid_binding.h"
#include "app/scaffold_editor_binding.h"
#include "app/stbridge_import.h"
#include "app/structural_import.h"
#include "app/tab_strip.h"
#include "app/tool_bar_binding.h"
#include "app/view3d_binding.h"
#include "dialogs/about_dialog.h"
#include "dialogs/backup_choice_dialog.h"
#include "dialogs/dlg_input.h"
#include "dialogs/dlg_option.h"
#include "dialogs/placement.h"
#include "dialogs/start_dialog.h"
#include "import/members/import_settings.h"
#include "plan/repaint.h"
#include "platform/qt/font_map.h"
#include "shell/command_dispatch.h"
#include "shell/pages.h"
#include "view3d/view3d_widget.h"

namespace plenova::app {

MainWindow::MainWindow(shell::Shell& shell) : shell_(shell) {
    setObjectName("frmMain");
    setWindowTitle(QString::fromUtf8(shell.windowCaption()));
    setAcceptDrops(true);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The bands that come and go with the input mode stand in rows of their own above the
    // views, where they move neither the bands above nor the input-mode band beside them.
    auto* modeRows = new QWidget(central);
    modeRows->setObjectName("modeBands");
    layout->addWidget(modeRows);
    auto* views = new QStackedWidget(central);
    plan_ = new PlanSurface(shell, views);
    views->addWidget(plan_);
    tabs_ = new TabStrip(shell, central);
    layout->addWidget(views, 1);
    layout->addWidget(tabs_);
    setCentralWidget(central);
    marker_ = new QLabel(plan_);
    marker_->setObjectName("LabelYa");
    marker_->hide();
    savingLabel_ = new QLabel(plan_);
    savingLabel_->setObjectName("LabelSave");
    savingLabel_->hide();
    savingBar_ = new QProgressBar(plan_);
    savingBar_->setObjectName("ProgressBarBackUp");
    savingBar_->setTextVisible(false);
    savingBar_->hide();
    tabs_->tabBar()->marker = marker_;
    tabs_->tabBar()->forwardKey = [this](QKeyEvent* e) { QApplication::sendEvent(plan_, e); };
    connect(plan_, &PlanSurface::repainted, this, [this] { afterRepaint(); });
    // The page repaint draws into the plan surface's retained picture.
    plan_->setPlanHost(&planHost_);

    binding_ = new ToolBarBinding(shell.tools, this, modeRows);
    binding_->setInputModeSource([&ws = shell.ws] {
        return ws.input.SetMode + "/" + std::to_string(ws.ViewMode) + "/" +
               std::to_string(ws.RitsumenMode);
    });
    // The program's font list (the text band's, and the plan's for vertical texts) and the
    // window's own font, for the load handler.
    shell.ws.FontNameList = platform::ProgramFontNames();
    shell.windowFont = platform::JapaneseFamilyOf(font()).toStdString();
    BindToolShortcuts(this,
                      [this](const std::string& name) { shell::DispatchCommand(shell_, name); });
    // One copy of the import settings for the run, shared by both imports.
    auto importSettings = std::make_shared<import::members::ImportSettings>();
    InstallStructuralImport(shell, importSettings);
    InstallStbridgeImport(shell, importSettings);
    view3dBinding_ = InstallView3D(shell, *this, *views);
    InstallPageView(shell, *this);
    InstallPrintCommands(shell, *this);
    InstallPropertyGridCommands(shell, *this);
    InstallMachineControl(shell, *this);
    levels_ = InstallLevelCommands(shell, *this);
    statusBar();

    input_ = std::make_unique<PlanInputBinding>(shell, *this);
    InstallBillboards(shell, *this, *input_);
    // After the plan input: the property dialogs also serve its tools.
    properties_ = InstallPropertyCommands(shell, *this);
    InstallScaffoldEditor(shell, *this);

    resize(1024, 768);
    shell.host = this;
}

MainWindow::~MainWindow() {
    // The areas whose bindings reach this window go with it (the imports stay with the shell).
    shell::ShellAreas& areas = shell_.areas;
    areas.registerView3D(nullptr);
    areas.registerMachineControl(nullptr);
    areas.registerBillboards(nullptr);
    areas.registerProperties(nullptr);
    properties_.reset();
    input_.reset();
    if (shell_.host == this) shell_.host = nullptr;
}

void MainWindow::repaint() {
    // The plan surface is hidden while the 3D view shows: there the repaint draws the 3D view.
    if (shell_.ws.ViewMode == plan::ViewMode3D && view3dBinding_)
        view3dBinding_->repaint3D();
    else
        plan_->update();
}

void MainWindow::runCommand(const std::string& name) {
    shell::DispatchCommand(shell_, name, shell_.tools.tool(name));
}

std::optional<std::string> MainWindow::showStartFileDialog(
    const shell::StartDialogRequest& request) {
    dialogs::StartDialog dialog(shell_.ui, request, false, this);
    dialog.exec();
    if (!dialog.result().Ok || dialog.result().Fname.empty()) return std::nullopt;
    return dialog.result().Fname;
}

void MainWindow::setCaption(const std::string& caption) {
    setWindowTitle(QString::fromUtf8(caption));
}

shell::StartDialogResult MainWindowPorts::showStartDialog(
    QWidget* owner, platform::Ui& ui, const shell::StartDialogRequest& request) {
    dialogs::StartDialog dialog(ui, request, true, owner);
    dialog.exec();
    return dialog.result();
}

bool MainWindowPorts::showBackupChoice(QWidget* owner) {
    dialogs::BackupChoiceDialog dialog(owner);
    dialog.exec();
    return dialog.SaveFlg;
}

void MainWindow::registerPorts(MainWindowPorts* ports) {
    ports_ = ports ? ports : &defaultPorts_;
}

shell::StartDialogResult MainWindow::showStartDialog(const shell::StartDialogRequest& request) {
    return ports_->showStartDialog(this, shell_.ui, request);
}

bool MainWindow::showBackupChoice() {
    return ports_->showBackupChoice(this);
}

shell::PlanSize MainWindow::planSize() const {
    // The plan as the user sees it: the bands laid out and the views placed under them.
    binding_->settleRows();
    if (QLayout* l = layout()) l->activate();
    if (QLayout* l = centralWidget() ? centralWidget()->layout() : nullptr) l->activate();
    return {static_cast<double>(plan_->width()), static_cast<double>(plan_->height())};
}

void MainWindow::setPlanEnabled(bool enabled) {
    if (enabled) {
        plan_->setEnabled(true);
        if (planHadFocus_ && (focusWidget() == this || focusWidget() == nullptr))
            plan_->setFocus(Qt::OtherFocusReason);
        planHadFocus_ = false;
        return;
    }
    // A disabled widget hands the keys on to the next control: the plan would give them to an
    // edit box of the bands while a document is read, which then takes what the user types and,
    // when it loses the keys again, applies its value to the new document (a size to the
    // selection, the rounding angle) as an undoable step of its own. Meanwhile the window itself
    // holds the keys (also when a message of the reader gives them back to it); then the plan
    // takes them back.
    if (plan_->isEnabled()) planHadFocus_ = focusWidget() == plan_;
    if (planHadFocus_) setFocus(Qt::OtherFocusReason);
    plan_->setEnabled(false);
}

void MainWindow::setBusyCursor(bool busy) {
    if (busy == busyCursor_) return;
    busyCursor_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// The eyedropper pointer: a pipette drawn from its tip at the lower left (the hot spot) up to
// its bulb at the upper right.
void MainWindow::setEyedropperCursor() {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 29), QPointF(20, 11));
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 29), QPointF(20, 11));
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(24, 7), 6, 6);
    p.end();
    plan_->setCursor(QCursor(picture, 1, 30));
}

void MainWindow::showSaving(const std::string& caption) {
    if (caption.empty()) {
        savingLabel_->hide();
        savingBar_->hide();
        return;
    }
    // The label at the plan's lower left, the bar at the same height 60 pixels to its right.
    savingLabel_->setText(QString::fromUtf8(caption));
    savingLabel_->adjustSize();
    const int y = plan_->height() - savingLabel_->height() - 4;
    savingLabel_->move(4, y);
    savingBar_->setRange(0, 1);
    savingBar_->setValue(0);
    savingBar_->setGeometry(savingLabel_->geometry().right() + 60, y, 200, savingLabel_->height());
    savingLabel_->show();
    savingBar_->show();
    // Saving holds the event loop: paint now.
    savingLabel_->repaint();
    savingBar_->repaint();
}

void MainWindow::showSaveProgress(int page, int count) {
    if (!savingBar_->isVisible() || count < 1) return;
    savingBar_->setRange(0, count);
    savingBar_->setValue(std::clamp(page, 0, count));
    savingBar_->repaint();
}

void MainWindow::closeSplash() {
    ports_->closeSplash();
}

void MainWindow::showWindow() {
    if (isVisible()) return;
    // The place and size stored at the last exit (read by the load handler just before this)
    // become the window's normal geometry, and the window takes them again when it is first
    // restored from maximised (changeEvent): a window manager may restore a window to a place
    // of its own instead of the geometry given before the window was shown.
    firstRestore_ = storedPlacement();
    if (!firstRestore_.isEmpty()) setGeometry(firstRestore_);
    // The start page is sized for the plan right after this: the window is on the screen at its
    // size when this returns.
    dialogs::ShowMaximized(*this);
}

void MainWindow::showAbout() {
    dialogs::AboutDialog about(this);
    about.exec();
}

void MainWindow::showSupport() {
    dialogs::SupportDialog support(this);
    support.exec();
}

bool MainWindow::openWithDesktop(const std::string& path) {
    return OpenWithDesktop(path);
}

void MainWindow::closeMainWindow() {
    close();
}

// The tools' refresh while a pop-up menu is up (the repaint asked for by the click that opened
// it runs while it shows) would show again the entries the menu's opener hid for the object
// clicked: it waits until the menu has closed and its opener has put its entries back. True
// when the refresh waits.
static bool RefreshAfterMenu(QObject* context, const std::function<void()>& refresh) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return false;
    static const char* const kWaiting = "plenovaToolsRefreshWaits";
    if (!menu->property(kWaiting).toBool()) {
        menu->setProperty(kWaiting, true);
        QPointer<QMenu> guard(menu);
        QObject::connect(
            menu, &QMenu::aboutToHide, context,
            [context, guard, refresh] {
                if (guard) guard->setProperty(kWaiting, false);
                QTimer::singleShot(0, context, refresh);
            },
            Qt::SingleShotConnection);
    }
    return true;
}

void MainWindow::afterRepaint() {
    tabs_->apply(shell::Tabset(shell_));
    const auto refresh = [this] {
        shell_.refreshShellTools();
        setWindowTitle(QString::fromUtf8(shell_.windowCaption()));
    };
    if (!RefreshAfterMenu(this, refresh)) refresh();
}

// ---------------------------------------------------------------------------------------------
// What the shell's commands ask of the window

bool MainWindow::showOptionDialog(shell::OptionValues& v, bool) {
    return dialogs::ShowOptionDialog(this, v.TimerInterVal_CT, v.SelPointSize);
}

void MainWindow::slideShowTools(bool on) {
    if (view3dBinding_) view3dBinding_->slideShowControls(on);
}

void MainWindow::showTabs() {
    tabs_->apply(shell::Tabset(shell_));
}

bool MainWindow::hasScrollPad() const {
    return view3dBinding_ != nullptr;
}

void MainWindow::showScrollPad(bool show) {
    if (hasScrollPad()) view3dBinding_->showScrollPad(show);
}

void MainWindow::prepare3DWhileIdle() {
    if (view3dBinding_) view3dBinding_->prepareIdle();
}

void MainWindow::clearDisplayLists(std::initializer_list<std::string_view> lists) {
    if (view3dBinding_) view3dBinding_->clearDisplayLists(lists);
}

void MainWindow::render3D() {
    if (view3dBinding_) view3dBinding_->render();
}

void MainWindow::render3DAntiAliased() {
    if (view3dBinding_) view3dBinding_->renderAA();
}

void MainWindow::focusPlan() {
    // The plan's keys go to the 3D view while it shows in the plan's place.
    QWidget* view = plan_->isVisible()                ? static_cast<QWidget*>(plan_)
                    : view3d_ && view3d_->isVisible() ? static_cast<QWidget*>(view3d_)
                                                      : nullptr;
    if (!view) return;
    view->setFocus();
    // A band floating over the plan is a tool window of its own: a click in one of its combo
    // boxes or edit boxes makes it the active window, and the keys would stay there (an arrow
    // key or Space would go on to the combo's next entry or open its list again). The main
    // window is made the active one again, so the keys reach the plan.
    if (!isActiveWindow()) activateWindow();
}

void MainWindow::activateEdit(const std::string& band, const std::string& tool) {
    const platform::BandRef b = shell_.tools.band(band);
    // The box in whichever row of its band it stands (a band wider than the window runs on
    // over further tool bars).
    auto* edit = b ? qobject_cast<QLineEdit*>(binding_->widgetOf(b.tool(tool).address())) : nullptr;
    if (!edit || !edit->isVisible()) return;
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

std::optional<std::string> MainWindow::showRoundAngleInput(const std::string& proposed) {
    dialogs::DlgInput dlg(this);
    dlg.DataM = proposed;
    // Beside the cursor, as the other small input dialogs.
    dialogs::PlaceWindow(dlg, dialogs::Placement::besideCursor());
    dlg.exec();
    if (!dlg.Ok) return std::nullopt;
    return dlg.DataM;
}

int16_t MainWindow::walkMode() const {
    return view3d_ ? view3d_->camera().GL_WalkMode : int16_t{0};
}

void MainWindow::placementOrigin(int& windowLeft, int& cursorY) {
    windowLeft = frameGeometry().left();
    cursorY = QCursor::pos().y();
}

void WindowPlanHost::Tabset() {
    window_.tabStrip()->apply(shell::Tabset(window_.shell()));
}

void WindowPlanHost::SetShowHaikeiChecked(bool checked) {
    window_.shell().tools.tool("ShowHaikeiSw").setChecked(checked);
}

void WindowPlanHost::Set_ActbarTools() {
    MainWindow& w = window_;
    const auto refresh = [&w] {
        w.shell().refreshShellTools();
        w.setWindowTitle(QString::fromUtf8(w.shell().windowCaption()));
    };
    if (!RefreshAfterMenu(&w, refresh)) refresh();
}

void MainWindow::levelCaption() {
    // The "Level" tool's caption follows the selection; its band belongs to the plan view (the
    // 3D view hides it).
    if (properties_ && shell_.ws.ViewMode != plan::ViewMode3D)
        properties_->Zokusei_Settei(-1, 0, 0, std::string());
}

void WindowPlanHost::SetScaleCaption(const std::string& caption) {
    window_.shell().tools.band("bandFile").tool("SetMode_Scale").setCaption(caption);
}

WindowPlanHost::~WindowPlanHost() = default;

void WindowPlanHost::SetMousePointer(int pointer) {
    if (pointer != plan::kPlanPointerHourglass)
        hourglass_.reset();
    else if (!hourglass_)
        hourglass_.emplace();
}

bool WindowPlanHost::PlanEnabled() const {
    return window_.plan()->isEnabled();
}

void WindowPlanHost::SetPlanEnabled(bool) {}

void WindowPlanHost::Render3D() {
    window_.render3D();
    window_.render3DAntiAliased();
}

void WindowPlanHost::Show3DFrame() {
    window_.render3D();
}

namespace {

// A box the user types into: a band's edit box, a typing combo, a spin box.
bool TakesTyping(const QWidget* w) {
    if (!w || !w->isVisible() || !w->isEnabled()) return false;
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) return !edit->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) return combo->isEditable();
    return qobject_cast<const QAbstractSpinBox*>(w) != nullptr;
}

}  // namespace

void WindowPlanHost::FocusPlan() {
    // Each repaint gives the plan the keys, but never takes them from a box that has them: a
    // box a tool made ready for typing (指定角度's angle) or one the user clicked into would
    // otherwise lose what is typed next at the first repaint after it.
    if (!window_.plan()->isVisible() || TakesTyping(window_.focusWidget())) return;
    window_.plan()->setFocus();
}

QRect MainWindow::storedPlacement() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const double t = dialogs::TwipsPerPixel(*this);
    const QRect s = screen->geometry();
    if (!shell::WindowPlacementFits(shell_.settings, static_cast<int32_t>(s.width() * t),
                                    static_cast<int32_t>(s.height() * t)))
        return {};
    const shell::Settings& st = shell_.settings;
    return QRect(static_cast<int>(st.WinLeft / t), static_cast<int>(st.WinTop / t),
                 static_cast<int>(st.WinWidth / t), static_cast<int>(st.WinHeight / t));
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || restored_ || !isVisible()) return;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    // The first restore: the stored place and size with one move, once the window system has
    // done its own restore (the move then raises the resize that stores them again).
    restored_ = true;
    if (firstRestore_.isEmpty()) return;
    QTimer::singleShot(0, this, [this] {
        if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
            setGeometry(firstRestore_);
    });
}

void MainWindow::keepPlacement() {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    if (!isVisible()) return;
    const double t = dialogs::TwipsPerPixel(*this);
    const QRect g = geometry();
    // Rounded to whole twips.
    shell_.settings.WinLeft = static_cast<int32_t>(std::lround(g.x() * t));
    shell_.settings.WinTop = static_cast<int32_t>(std::lround(g.y() * t));
    shell_.settings.WinWidth = static_cast<int32_t>(std::lround(g.width() * t));
    shell_.settings.WinHeight = static_cast<int32_t>(std::lround(g.height() * t));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (shell_.ws.SlideShowSw != 0) return;
    keepPlacement();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    keepPlacement();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!shell::RequestClose(shell_)) {
        event->ignore();
        return;
    }
    event->accept();
    ports_->closed();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData() && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const auto files = DroppedFiles(event);
    event->acceptProposedAction();
    shell::DropFiles(shell_, files, false);
}

}  // namespace plenova::app
