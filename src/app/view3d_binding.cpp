#include "app/view3d_binding.h"

#include <QFrame>
#include <QToolButton>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/main_window.h"
#include "app/plan_surface.h"
#include "app/tab_strip.h"
#include "app/tool_bar_binding.h"
#include "dialogs/placement.h"
#include "dialogs/scroll_pad.h"
#include "dialogs/walkthrough_window.h"
#include "plan/hidden_objects.h"
#include "plan/input/zoom.h"
#include "platform/qt/qt_canvas.h"
#include "shell/pages.h"
#include "shell/shell.h"
#include "view3d/core/textures.h"
#include "view3d/core/walkthrough.h"
#include "view3d/view3d_widget.h"

namespace plenova::app {

// The 3D view is made on the first entry with its OpenGL context, which it keeps; without a
// usable context the view is dropped and the 3D command refused.
struct ViewSlot {
    view3d::View3DWidget* view = nullptr;
    bool refused = false;  // no usable OpenGL: told at every start, the plan stays
    std::unique_ptr<view3d::core::TextureCache> textures;
    dialogs::WalkthroughWindow* walk = nullptr;
    std::unique_ptr<dialogs::WalkthroughPorts> walkPorts;  // outlives the window it serves
    dialogs::ScrollPad* pad = nullptr;
    std::unique_ptr<dialogs::ScrollPadPorts> padPorts;  // outlives the pad it serves
    bool redrawDue = false;  // a repaint of the 3D view waits for the next turn of the loop
    // "3D Drawing..." over the plan surface while the ground pictures are made.
    QFrame* drawing = nullptr;
    QProgressBar* drawingBar = nullptr;
};

namespace {

// While an elevation sheet is edited, how its working page stands in 3D.
std::optional<view3d::core::SheetPlacement> ElevationSheetOf(const shell::Shell& shell) {
    const plan::Workspace& ws = shell.ws;
    if (ws.RitsumenMode != -1 || !shell.doc.hasPage(shell.doc.CurPageNo)) return std::nullopt;
    const document::PageData* plan =
        ws.PlanPages.contains(ws.PlanCurPageNo) ? &ws.PlanPages(ws.PlanCurPageNo) : nullptr;
    return view3d::core::ElevationSheetPlacement(shell.doc.curPage(), plan);
}

view3d::models::SheetDefaults SheetDefaultsOf(const shell::Shell& shell) {
    return {shell.settings.SheetColor, shell.settings.SheetStyle};
}

// Window frames in twips, as the placement rules of the walk-through window and the scroll pad
// are given, and back.
using dialogs::TwipsPerPixel;

view3d::core::PadRect TwipRect(const QRect& r, double tpp) {
    const auto t = [tpp](int v) { return static_cast<int>(std::lround(v * tpp)); };
    return {t(r.x()), t(r.y()), t(r.width()), t(r.height())};
}

QPoint PixelPoint(int leftTwips, int topTwips, double tpp) {
    return {static_cast<int>(std::lround(leftTwips / tpp)),
            static_cast<int>(std::lround(topTwips / tpp))};
}

// The walk-through window when the walk view shows it; null otherwise.
const dialogs::WalkthroughWindow* ShownWalkWindow(const shell::Shell& s, const ViewSlot& slot) {
    if (s.ws.ViewMode != plan::ViewMode3D || slot.view == nullptr ||
        slot.view->camera().GL_WalkMode != 1 || slot.walk == nullptr || !slot.walk->isVisible())
        return nullptr;
    return slot.walk;
}

// The pad's outer size when its client area is `client`.
QSize PadFrameSize(const QWidget& pad, QSize client) {
    const QSize margins = pad.frameGeometry().size() - pad.geometry().size();
    return client + margins;
}

// The scroll pad at its opening place: 300 twips inside the main window's lower right corner,
// or, in the walk view, directly above the walk-through window.
void PlacePadAtOpening(const shell::Shell& s, const ViewSlot& slot, MainWindow& window) {
    dialogs::ScrollPad& pad = *slot.pad;
    const double tpp = TwipsPerPixel(window);
    const QSize frame = PadFrameSize(pad, pad.size());
    const view3d::core::PadRect main = TwipRect(window.frameGeometry(), tpp);
    const dialogs::WalkthroughWindow* walk = ShownWalkWindow(s, slot);
    const view3d::core::PadRect walkRect =
        walk != nullptr ? TwipRect(walk->frameGeometry(), tpp) : view3d::core::PadRect{};
    const view3d::core::PadRect at = view3d::core::PadOpenPlace(
        main, static_cast<int>(std::lround(frame.width() * tpp)),
        static_cast<int>(std::lround(frame.height() * tpp)), walk != nullptr ? &walkRect : nullptr);
    dialogs::PlaceWindow(pad, dialogs::Placement::stored(PixelPoint(at.left, at.top, tpp)));
}

// The walk-through window at the main window's lower right: 160 twips in from its right edge,
// 400 up from its bottom.
void PlaceWalkAtOpening(ViewSlot& slot, MainWindow& window) {
    const double tpp = TwipsPerPixel(window);
    const view3d::core::PadRect main = TwipRect(window.frameGeometry(), tpp);
    const view3d::core::PadRect walk = TwipRect(slot.walk->frameGeometry(), tpp);
    dialogs::PlaceWindow(
        *slot.walk, dialogs::Placement::stored(PixelPoint(main.right() - walk.width - 160,
                                                          main.bottom() - walk.height - 400, tpp)));
}

// ButtonSet's moves once the pad has its size for the view.
void MovePadAfterLayout(const shell::Shell& s, const ViewSlot& slot, MainWindow& window,
                        QSize client) {
    dialogs::ScrollPad& pad = *slot.pad;
    const double tpp = TwipsPerPixel(window);
    const QRect frame(pad.frameGeometry().topLeft(), PadFrameSize(pad, client));
    const view3d::core::PadRect main = TwipRect(window.frameGeometry(), tpp);
    const dialogs::WalkthroughWindow* walk = ShownWalkWindow(s, slot);
    const view3d::core::PadRect walkRect =
        walk != nullptr ? TwipRect(walk->frameGeometry(), tpp) : view3d::core::PadRect{};
    const QScreen* screen = pad.screen() != nullptr ? pad.screen() : window.screen();
    const view3d::core::PadRect screenRect =
        screen != nullptr ? TwipRect(screen->geometry(), tpp) : view3d::core::PadRect{};
    const view3d::core::PadRect before = TwipRect(frame, tpp);
    const view3d::core::PadRect after = view3d::core::PadAfterButtonSet(
        before, main, walk != nullptr ? &walkRect : nullptr, screenRect);
    if (after.left != before.left || after.top != before.top)
        dialogs::PlaceWindow(pad,
                             dialogs::Placement::stored(PixelPoint(after.left, after.top, tpp)));
}

// Page `no`'s ground picture cut into its tiles: the page painted as the plan shows its
// background and pen strokes. Pages whose ground is up to date are left as they are.
void BuildGroundTiles(shell::Shell& s, MainWindow& window, int32_t no) {
    if (!s.doc.hasPage(no)) return;
    document::PageData& page = s.doc.page(no);
    if (page.GroundTexFlg == -1) return;
    s.ws.GazouLoadSw = 0;
    const plan::PageTextureLayout layout = plan::Get_PageTextureLayout(s.ws, no);
    if (!layout.valid) return;
    const int w = std::clamp(static_cast<int>(layout.WidthTwips / 15), 2, 2048);
    const int h = std::clamp(static_cast<int>(layout.HeightTwips / 15), 2, 2048);
    platform::QtCanvas canvas(w, h);
    const plan::PageTextureLayout used = plan::Draw_PageTexture(s.ws, window.planHost(), canvas, no);
    const QImage* img = canvas.image();
    if (img == nullptr) return;
    const QImage rgb = img->convertToFormat(QImage::Format_RGB32);
    platform::Image surface(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) surface.at(x, y) = line[x];
    }
    if (view3d::core::GL_MakeGroundTiles(surface, page.GroundTex) != 0) return;
    page.GroundTex.TexX = used.TexX;
    page.GroundTex.TexY = used.TexY;
    page.GroundTex.TexW = used.TexW;
    page.GroundTex.TexH = used.TexH;
    page.GroundTexFlg = -1;
}

// The ground pictures of every page that needs one, under the frame "3D Drawing..." with its
// progress bar laid over the whole plan surface (a step for each page).
void BuildAllGroundTiles(shell::Shell& s, ViewSlot& slot, MainWindow& window) {
    QWidget* plan = window.plan();
    if (slot.drawing == nullptr) {
        slot.drawing = new QFrame(plan);
        slot.drawing->setObjectName("Frame3DDrawing");
        slot.drawing->setFrameShape(QFrame::Box);
        slot.drawing->setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(slot.drawing);
        layout->addStretch(1);
        auto* label = new QLabel(QStringLiteral("3D Drawing..."), slot.drawing);
        label->setObjectName("Label3DDrawing");
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
        slot.drawingBar = new QProgressBar(slot.drawing);
        slot.drawingBar->setObjectName("ProgressBar3DDrawing");
        slot.drawingBar->setTextVisible(false);
        layout->addWidget(slot.drawingBar, 0, Qt::AlignHCenter);
        layout->addStretch(1);
    }
    window.tabStrip()->setEnabled(false);
    const int count = std::max<int>(0, s.doc.DocPageCount);
    slot.drawingBar->setRange(0, std::max(1, count));
    slot.drawingBar->setValue(0);
    slot.drawingBar->setFixedWidth(std::max(100, plan->width() / 3));
    slot.drawing->setGeometry(plan->rect());
    slot.drawing->raise();
    slot.drawing->show();
    slot.drawing->repaint();
    for (int32_t i = 1; i <= count; ++i) {
        slot.drawingBar->setValue(i);
        slot.drawingBar->repaint();
        BuildGroundTiles(s, window, i);
    }
}

void HideDrawing(ViewSlot& slot, MainWindow& window) {
    if (slot.drawing != nullptr) slot.drawing->hide();
    window.tabStrip()->setEnabled(true);
}

// The anti-aliased frame with the settings' choice of anti-aliasing (nothing without a view).
void RenderAA(const shell::Shell& s, ViewSlot& slot) {
    if (!slot.view) return;
    slot.view->setAntiAlias(s.settings.GL_AntiAlias);
    slot.view->renderAA();
}

// What the walk-through window asks of the program: the page's viewpoints, the 3D view's
// camera and frames, the changed mark and the main window's part of a move's lock.
class WalkPorts final : public dialogs::WalkthroughPorts {
  public:
    WalkPorts(shell::Shell& s, ViewSlot& slot, MainWindow& window)
        : s_(s), slot_(slot), window_(window) {}
    document::PageViewData* views() override {
        if (!s_.doc.hasPage(s_.doc.CurPageNo)) return nullptr;
        return &s_.doc.DocPageViews(s_.doc.CurPageNo);
    }
    view3d::core::CameraState* camera() override {
        return slot_.view ? &slot_.view->camera() : nullptr;
    }
    bool* viewChanged() override {
        return slot_.view ? &slot_.view->dragState().GL_ViewChanged : nullptr;
    }
    void render() override {
        if (slot_.view) slot_.view->renderFrame();
    }
    void renderAA() override { RenderAA(s_, slot_); }
    void markChanged() override {
        s_.doc.DocModified = -1;
        s_.doc.BackupDone = 0;
    }
    void walkMoveOn(bool on) override { s_.GL_WalkMoveOn = on ? -1 : 0; }
    // The main window's visible tools, page tabs and 3D view, and the shown scroll pad's
    // buttons; each gets back the state it had before the move.
    void lockMain(bool locked) override {
        if (locked) {
            saved_.clear();
            for (int b = 0; b < s_.tools.bandCount(); ++b) {
                platform::BandRef band = s_.tools.bandAt(b);
                for (int i = 0; i < band.toolCount(); ++i) {
                    platform::ToolRef t = band.toolAt(i);
                    if (!t.visible()) continue;
                    saved_.emplace_back(t, t.enabled());
                    t.setEnabled(false);
                }
            }
        } else {
            for (auto& [t, enabled] : saved_) t.setEnabled(enabled);
            saved_.clear();
        }
        window_.tabStrip()->setEnabled(!locked);
        window_.plan()->setEnabled(!locked);
        if (slot_.view) slot_.view->setEnabled(!locked);
        // The shown scroll pad's eleven buttons as well.
        if (locked) {
            padSaved_.clear();
            if (slot_.pad != nullptr && slot_.pad->isVisible()) {
                for (int i = 0; i <= 10; ++i) {
                    padSaved_.emplace_back(i, slot_.pad->button(i)->isEnabled());
                    slot_.pad->button(i)->setEnabled(false);
                }
            }
        } else {
            if (slot_.pad != nullptr)
                for (const auto& [i, enabled] : padSaved_) slot_.pad->button(i)->setEnabled(enabled);
            padSaved_.clear();
        }
    }
    void modelView() override { s_.runCommand("ModelView"); }
    void keyDown(int key, int shift) override {
        if (slot_.view) slot_.view->keyDown(key, shift);
    }
    // The keys back to the 3D view after a walk-through window action. That window is a window
    // of its own and stays the active one: the main window is made the active window again, or
    // the keys would still reach the window's controls (Page Down would move the viewpoint
    // combo on to the next viewpoint, letters would land in its text).
    void focusPlan() override {
        if (!slot_.view) return;
        slot_.view->setFocus();
        window_.activateWindow();
    }
    void actBarMain() override { s_.tools.tool("Save3D").setEnabled(s_.doc.DocModified != 0); }

  private:
    shell::Shell& s_;
    ViewSlot& slot_;
    MainWindow& window_;
    std::vector<std::pair<platform::ToolRef, bool>> saved_;
    std::vector<std::pair<int, bool>> padSaved_;  // the scroll pad's buttons before a move
};

// Set_WalkTrough (the walk view only): the current page's walk position becomes the walk
// camera (fitted first on a page that has neither viewpoints nor a walk position), no
// viewpoint is current, the window lists the page's viewpoints under its caption
// "ウォークスルー【page name】" and sets its tools.
void SetWalkTrough(shell::Shell& s, ViewSlot& slot) {
    view3d::View3DWidget* view = slot.view;
    if (view == nullptr || view->camera().GL_WalkMode != 1 || !s.doc.hasPage(s.doc.CurPageNo))
        return;
    view3d::core::CameraState& cam = view->camera();
    document::PageData& page = s.doc.curPage();
    const bool elevation = ElevationSheetOf(s).has_value();
    view3d::core::SetWalkTrough(s.doc.DocPageViews(s.doc.CurPageNo), cam, [&] {
        view3d::core::GL_Fit(cam, page, view->width(), view->height(), true, elevation);
    });
    if (slot.walk == nullptr) return;
    slot.walk->refill();
    slot.walk->setWindowTitle(
        QString::fromStdString(view3d::core::WalkthroughCaption(page.PageName)));
    slot.walk->ActBarSet();
}

// The walk view entered: the walk-through window at the lower right of the main window, then
// its set-up for the page.
void ShowWalkthrough(shell::Shell& s, ViewSlot& slot, MainWindow& window) {
    slot.view->dragState().GL_ViewChanged = false;
    if (slot.walk == nullptr) {
        slot.walkPorts = std::make_unique<WalkPorts>(s, slot, window);
        slot.walk = new dialogs::WalkthroughWindow(s.ui, s.clock, *slot.walkPorts, &window);
    }
    PlaceWalkAtOpening(slot, window);
    slot.walk->show();
    // Placed before the window manager framed it, its first opening is put right once framed,
    // and a scroll pad standing above it follows.
    dialogs::PlaceAgainWhenFramed(*slot.walk, [&s, &slot, &window] {
        if (slot.walk == nullptr || !slot.walk->isVisible()) return;
        PlaceWalkAtOpening(slot, window);
        if (slot.pad != nullptr && slot.pad->isVisible()) PlacePadAtOpening(s, slot, window);
    });
    SetWalkTrough(s, slot);
}

// Leaving a page in the walk view: a walk camera moved since the viewpoint was chosen is kept
// as the page's walk position.
void KeepWalkPosition(shell::Shell& s, ViewSlot& slot) {
    view3d::View3DWidget* view = slot.view;
    if (view == nullptr || view->camera().GL_WalkMode != 1 || !view->dragState().GL_ViewChanged ||
        !s.doc.hasPage(s.doc.CurPageNo))
        return;
    document::PageViewData& views = s.doc.DocPageViews(s.doc.CurPageNo);
    if (!views.Vp.contains(0)) return;
    view3d::core::ViewpointFromCamera(views.Vp(0), view->camera());
    view->dragState().GL_ViewChanged = false;
}

// What the 3D view keeps of the open document: the texture caches of its billboard pictures go
// before another document is read, and a read document starts without a section.
class View3DDocumentArea final : public shell::DocumentArea {
  public:
    View3DDocumentArea(shell::Shell& shell, std::shared_ptr<ViewSlot> slot)
        : shell_(shell), slot_(std::move(slot)) {}
    void beforeDocumentRead() override {
        if (slot_->textures) slot_->textures->dropAll(shell_.doc.TextureNum);
        if (slot_->view) slot_->view->texturesChanged();
    }
    void documentRead() override {
        if (slot_->view) slot_->view->section().GL_ClipSet.ClipMode = 0;
    }

  private:
    shell::Shell& shell_;
    std::shared_ptr<ViewSlot> slot_;
};

}  // namespace

std::unique_ptr<View3DBinding> InstallView3D(shell::Shell& shell, MainWindow& window,
                                             QStackedWidget& stack) {
    auto slot = std::make_shared<ViewSlot>();
    auto binding = std::make_unique<View3DBinding>(shell, window, stack, slot);
    shell.files.addDocumentArea(std::make_shared<View3DDocumentArea>(shell, slot));
    shell::RegisterView3DCommands(shell.dispatcher.commands, shell.ws, shell.tools, shell.window(),
                                  *binding);
    shell.areas.registerView3D(binding.get());
    return binding;
}

const view3d::core::CameraState* View3DBinding::camera() const {
    return slot_->view ? &slot_->view->camera() : nullptr;
}

// ---- The steps of the view switch -----------------------------------------------------------

bool View3DBinding::makeView() {
    // The busy pointer the shell has just set reaches the screen now, not after the build
    // that it stands for.
    QGuiApplication::sync();
    if (slot_->view != nullptr) return true;
    if (slot_->refused) return false;
    auto* view = new view3d::View3DWidget(&stack_);
    if (!view->createContext()) {
        delete view;
        slot_->refused = true;
        return false;
    }
    stack_.addWidget(view);
    view->setDocument(&shell_.doc);
    QObject::connect(view, &view3d::View3DWidget::errorRaised, [s = &shell_](const std::string& text) {
        s->ui.message(text, "", platform::MsgButtons::Ok, platform::MsgIcon::Critical);
    });
    const std::string folder = shell_.run ? shell_.run->path().string() : std::string();
    slot_->textures = std::make_unique<view3d::core::TextureCache>(
        folder, *window_.planHost().ImageDecoder(), &shell_.ui);
    view->setTextureCache(slot_->textures.get());
    QObject::connect(view, &view3d::View3DWidget::dragDrawn, [slot = slot_] {
        if (slot->walk != nullptr && slot->walk->isVisible()) slot->walk->ActBarSet();
    });
    slot_->view = view;
    window_.setView3D(view);
    return true;
}

void View3DBinding::prepareIdle() {
    if (slot_->view != nullptr || slot_->refused) return;
    if (makeView()) slot_->view->warmUp();
}

void View3DBinding::prepareView() {
    view3d::View3DWidget* view = slot_->view;
    view->setSheetDefaults(SheetDefaultsOf(shell_));
    view->setAntiAlias(shell_.settings.GL_AntiAlias);
    view->presentation().setMachineLabels(shell_.dispatcher.state.ViewMcnNameSw != 0, 0, false);
    view->presentation().setElevationSheet(ElevationSheetOf(shell_));
    BuildAllGroundTiles(shell_, *slot_, window_);
}

void View3DBinding::showView3D() {
    stack_.setCurrentWidget(slot_->view);
}

void View3DBinding::showPlan() {
    stack_.setCurrentWidget(window_.plan());
}

void View3DBinding::showToolBands() {
    window_.planHost().Set_ActbarTools();
    // The bands' rows are laid out now, not on the next turn of the event loop: the view must
    // have its final size before it draws its first (anti-aliased) frame.
    if (ToolBarBinding* bars = window_.toolBars()) bars->settleRows();
}

bool View3DBinding::enterView() {
    const bool entered = slot_->view != nullptr && slot_->view->enter();
    // The first frame is drawn: the message over the plan goes, the tabs take clicks again.
    HideDrawing(*slot_, window_);
    return entered;
}

void View3DBinding::leaveView() {
    if (slot_->view != nullptr) slot_->view->leave();
}

void View3DBinding::closeWalkthrough() {
    if (slot_->walk) slot_->walk->close();
}

bool View3DBinding::walkViewChanged() const {
    return slot_->view != nullptr && slot_->view->dragState().GL_ViewChanged;
}

void View3DBinding::padButtons() {
    dialogs::ScrollPad* pad = slot_->pad;
    if (pad == nullptr) return;
    // Entering the 3D view moves a shown pad to its opening place (above the walk-through window
    // in the walk view), and leaving it brings the pad back to its place at the main window's
    // lower right: laid out again for the plan where the 3D view's larger pad stood, it would
    // stand up and left of it (or in mid-screen after the walk view).
    if (shell_.tools.tool("ScrollTool").checked()) {
        pad->ButtonSet();
        PlacePadAtOpening(shell_, *slot_, window_);
        pad->show();
        shell::Shell* s = &shell_;
        std::shared_ptr<ViewSlot> slot = slot_;
        MainWindow* window = &window_;
        dialogs::PlaceAgainWhenFramed(*pad, [s, slot, window] {
            if (slot->pad != nullptr && slot->pad->isVisible())
                PlacePadAtOpening(*s, *slot, *window);
        });
    }
    pad->ButtonSet();
}

void View3DBinding::slideShowControls(bool on) {
    if (slot_->pad != nullptr && slot_->pad->isVisible())
        for (int i = 0; i <= 10; ++i) slot_->pad->button(i)->setEnabled(!on);
    if (slot_->walk != nullptr && slot_->walk->isVisible()) slot_->walk->setSlideShow(on);
}

void View3DBinding::focusView() {
    if (slot_->view) slot_->view->setFocus();
}

void View3DBinding::fitView() {
    if (!slot_->view) return;
    // The full fit drawn plainly, then anti-aliased as every view command ends.
    slot_->view->fit();
    RenderAA(shell_, *slot_);
}

// ---- The 3D view's commands -----------------------------------------------------------------

void View3DBinding::ClipView(const std::string& dir) {
    if (slot_->view) slot_->view->clipView(dir);
}

void View3DBinding::GL_ClipCommand(const std::string& tool) {
    if (slot_->view) slot_->view->clipCommand(tool);
}

void View3DBinding::setWalkMode(int16_t walkMode) {
    if (slot_->view) slot_->view->camera().GL_WalkMode = walkMode;
}

void View3DBinding::render() {
    if (slot_->view) slot_->view->renderFrame();
}

void View3DBinding::renderAA() {
    RenderAA(shell_, *slot_);
}

void View3DBinding::repaint3D() {
    if (slot_->redrawDue) return;
    slot_->redrawDue = true;
    QTimer::singleShot(0, &window_, [s = &shell_, slot = slot_, w = &window_] {
        slot->redrawDue = false;
        view3d::View3DWidget* view = slot->view;
        if (s->ws.ViewMode != plan::ViewMode3D || view == nullptr || !view->isEnabled()) return;
        document::Document& doc = s->doc;
        // The ground shown again, or the page drawn anew under it: its picture is made now.
        if (doc.ShowBackImage != 0 && doc.hasPage(doc.CurPageNo) &&
            doc.curPage().GroundTexFlg != -1) {
            BuildGroundTiles(*s, *w, doc.CurPageNo);
            view->groundChanged();
        }
        view->renderFrame();
        RenderAA(*s, *slot);
    });
}

void View3DBinding::clearDisplayLists(std::initializer_list<std::string_view>) {
    if (!slot_->view) return;
    slot_->view->presentation().setMachineLabels(shell_.dispatcher.state.ViewMcnNameSw != 0, 0,
                                                 false);
    slot_->view->invalidateLists();
}

void View3DBinding::View3D_ModeChange(int16_t sw) {
    shell::Shell* s = &shell_;
    ViewSlot* slot = slot_.get();
    window_.planHost().Set_ActbarTools();
    shell::Enable3DPageTools(*s);
    if (!slot->view) return;
    view3d::core::CameraState& cam = slot->view->camera();
    const bool page = s->doc.hasPage(s->doc.CurPageNo);
    const bool walk = cam.GL_WalkMode == 1 && page;
    const bool walkShown = slot->walk != nullptr && slot->walk->isVisible();
    // A mode change into the walk view starts the walk camera where the orbit camera looks from
    // (the orbit camera as it is now, before the page's stored view is loaded below).
    if (sw != -1 && walk && !walkShown)
        view3d::core::GL_SaveWalkView(cam, s->doc.DocPageViews(s->doc.CurPageNo));
    if (walk) {
        ShowWalkthrough(*s, *slot, window_);
    } else if (page && slot->view->dragState().GL_ViewChanged) {
        // A walk camera moved since its viewpoint was chosen is remembered as the page's Vp(0).
        document::PageViewData& views = s->doc.DocPageViews(s->doc.CurPageNo);
        if (views.Vp.contains(0)) view3d::core::ViewpointFromCamera(views.Vp(0), cam);
        slot->view->dragState().GL_ViewChanged = false;
    }
    if (page) view3d::core::LoadPageCamera(cam, s->doc.curPage());
    slot->view->renderFrame();
    if (slot->pad) slot->pad->ButtonSet();
    if (!walk && walkShown) slot->walk->close();
    RenderAA(*s, *slot);
}

namespace {

// What the scroll pad asks of the program: the view it serves, the plan's steps and the 3D
// view's mouse handlers, the view's tools.
class PadPorts final : public dialogs::ScrollPadPorts {
  public:
    PadPorts(shell::Shell& s, ViewSlot& slot, MainWindow& window)
        : s_(s), slot_(slot), window_(window) {}
    view3d::core::PadView view() override {
        if (s_.ws.ViewMode != plan::ViewMode3D || slot_.view == nullptr)
            return view3d::core::PadView::Plan;
        return slot_.view->camera().GL_WalkMode == 1 ? view3d::core::PadView::Walk
                                                     : view3d::core::PadView::Orbit;
    }
    bool moving() override { return s_.GL_WalkMoveOn != 0; }
    void fit() override { s_.runCommand("Fit"); }
    void planStep(int button) override {
        plan::Workspace& ws = s_.ws;
        const int px = std::max(1, window_.plan()->width());
        const float step = 30.0f * (ws.ScaleX2 - ws.ScaleX1) / static_cast<float>(px);
        const view3d::core::PlanPadStep p = view3d::core::PlanPadStepFor(
            button, step, ws.ScaleX1, ws.ScaleY1, ws.ScaleX2, ws.ScaleY2);
        if (p.zoom)
            plan::input::PlanScaleZoom(ws, s_.ui, p.x1, p.y1, p.x2, p.y2);
        else
            plan::input::PlanScaleMove(ws, p.dx, p.dy);
        ws.RefreshFlg = -1;
        window_.repaint();
    }
    void mouseDown3D(int b, int sh, float x, float y, int mode) override {
        if (slot_.view) slot_.view->padMouseDown(b, sh, x, y, mode);
    }
    void mouseMove3D(int b, int sh, float x, float y) override {
        if (slot_.view) slot_.view->padMouseMove(b, sh, x, y);
    }
    void mouseUp3D(int b, int sh, float x, float y) override {
        if (slot_.view) slot_.view->padMouseUp(b, sh, x, y);
    }
    QPointF centre3D() override {
        return slot_.view ? QPointF(slot_.view->width() / 2.0, slot_.view->height() / 2.0)
                          : QPointF();
    }
    std::pair<float, float> scrollRangeX() override {
        const plan::input::ScrollRange r = plan::input::SetScrollDxDy(s_.ws);
        return std::make_pair(r.ScrollMinX, r.ScrollMaxX);
    }
    void renderAA() override { RenderAA(s_, slot_); }
    void walkMoved() override {
        if (slot_.view) slot_.view->dragState().GL_ViewChanged = true;
        if (slot_.walk) slot_.walk->ActBarSet();
    }
    void switchMode(int walk) override {
        s_.runCommand(walk == 1 ? "WalkthroughView" : "ModelView");
    }
    void closed() override { s_.tools.tool("ScrollTool").setChecked(false); }
    void laidOut(QSize client) override {
        if (slot_.pad != nullptr) MovePadAfterLayout(s_, slot_, window_, client);
    }

  private:
    shell::Shell& s_;
    ViewSlot& slot_;
    MainWindow& window_;
};

}  // namespace

void View3DBinding::showScrollPad(bool show) {
    shell::Shell* s = &shell_;
    std::shared_ptr<ViewSlot> slot = slot_;
    MainWindow& window = window_;
    if (!show) {
        if (slot->pad) slot->pad->close();
        return;
    }
    if (slot->pad == nullptr) {
        slot->padPorts = std::make_unique<PadPorts>(*s, *slot, window);
        slot->pad = new dialogs::ScrollPad(*slot->padPorts, s->clock, &window);
    }
    // Laid out for the view, placed at the main window's lower right corner (above the
    // walk-through window in the walk view), shown and laid out again (which may move it).
    slot->pad->ButtonSet();
    PlacePadAtOpening(*s, *slot, window);
    slot->pad->show();
    slot->pad->ButtonSet();
    // Its first opening, placed before the window manager framed it, is put right once framed.
    dialogs::PlaceAgainWhenFramed(*slot->pad, [s, slot, w = &window] {
        if (slot->pad != nullptr && slot->pad->isVisible()) PlacePadAtOpening(*s, *slot, *w);
    });
}

void View3DBinding::PageChange3D(bool before) {
    if (before) KeepWalkPosition(shell_, *slot_);
    if (slot_->view && !before)
        slot_->view->presentation().setElevationSheet(ElevationSheetOf(shell_));
    // In the walk view the new page's walk position and viewpoints are loaded before its first
    // frames are drawn.
    if (!before) SetWalkTrough(shell_, *slot_);
    if (slot_->view) slot_->view->pageChanged(before);
}

void View3DBinding::DropTextureCache(int pictureNo) {
    if (slot_->textures) slot_->textures->drop(pictureNo);
    if (slot_->view) slot_->view->texturesChanged();
}

void View3DBinding::rebuildGround() {
    BuildGroundTiles(shell_, window_, shell_.doc.CurPageNo);
}

void View3DBinding::View_3D() {
    if (!slot_->view) return;
    // Pages added or moved in 3D: their ground pictures are made as on entering.
    BuildAllGroundTiles(shell_, *slot_, window_);
    HideDrawing(*slot_, window_);
    shell::Enable3DMachineTools(shell_);
    shell::Enable3DPageTools(shell_);
    slot_->view->invalidateLists();
    SetWalkTrough(shell_, *slot_);
    slot_->view->pageChanged(false);
}

}  // namespace plenova::app
