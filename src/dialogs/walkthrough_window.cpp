/*
 * Runs the walk-through tool window: its tools and combo choose, edit and fly between the current
 * page's viewpoints. Commands enter through runTool(), chooseViewpoint() or renameFinished(), act
 * on the page data and camera obtained from the ports, and in most cases end in afterCommand(),
 * which sets the tools' states again. A flight is driven by mover_, which calls back to lock the
 * interface, render, report viewpoints and finish; meanwhile other commands are turned away. The
 * page's VpNo counts from 1 and the combo's index from 0, so conversions between them recur.
 */
#include "dialogs/walkthrough_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>

#include <cmath>

#include "dialogs/placement.h"
#include "dialogs/viewpoint_list_dialog.h"
#include "platform/qt/qt_input.h"
#include "dialogs/dialog_helpers.h"

namespace plenova::dialogs {

using view3d::core::SpeedFactor;

namespace {

// The tools switched off during a move. "Stop" and "Speed" are left out because they must work
// while the camera flies. Each name must also stand in the constructor's tool table: SetMoveOn()
// uses the result of tool() without a null check.
constexpr const char* kLockedTools[] = {"ModelView", "EdltList", "After",     "Before",
                                        "Up",        "Down",     "Update",    "Delete",
                                        "Fward",     "Backward", "Fward_All", "Backward_All"};

// A tool's caption, shown whole on its button as on its menu entry: a tool button shows the
// action's icon text, which Qt makes from the caption without its "..." unless given one.
void SetCaption(QAction* a, const QString& caption) {
    a->setText(caption);
    a->setIconText(caption);
}

}  // namespace

// The mover receives this window as its callback interface. The tools must all be made before
// refill() and ActBarSet() run at the end, and the height can be taken only once the bars are
// filled.
WalkthroughWindow::WalkthroughWindow(platform::Ui& ui, platform::Clock& clock,
                                     WalkthroughPorts& ports, QWidget* parent)
    : QWidget(parent, Qt::Tool), ui_(ui), ports_(ports), mover_(clock, *this) {
    setObjectName("dlgWalktrough");
    setWindowTitle(QString::fromUtf8("ウォークスルー"));
    // Three bands: the viewpoints on the first row, the simulation and the mode on the second.
    // The window keeps its width of 10365 twips and takes the height of the two rows, so that
    // every tool shows (one row of 450 twips would hide the simulation tools behind the bar's
    // overflow button).
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar_ = new QToolBar(QString::fromUtf8("ウォークスルー視点"), this);
    bar_->setObjectName("band");
    layout->addWidget(bar_);
    auto* simulation = new QToolBar(QString::fromUtf8("シミュレーション"), this);
    simulation->setObjectName("band1");
    auto* mode = new QToolBar(QString::fromUtf8("モード"), this);
    mode->setObjectName("Band2");
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(simulation);
    row->addWidget(mode);
    row->addStretch(1);
    layout->addLayout(row);

    // The combo's caption stands before it; its mnemonic (Alt+V) puts the focus in the combo.
    auto* caption = new QLabel(QString::fromUtf8("視点(&V)"), bar_);
    caption->setObjectName("VpListCaption");
    bar_->addWidget(caption);
    combo_ = new QComboBox(bar_);
    caption->setBuddy(combo_);
    combo_->setObjectName("VpList");
    combo_->setEditable(true);
    // Pressing Enter in the edit field must not add an entry; typed text is a new name for the
    // current viewpoint and is handled by renameFinished().
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setMinimumWidth(140);
    combo_->setToolTip(QString::fromUtf8("視点リストを選択してください。"));
    bar_->addWidget(combo_);
    // activated comes only from a choice by the user, not from setCurrentIndex(). Code that moves
    // the combo itself therefore calls chooseViewpoint() as well.
    connect(combo_, &QComboBox::activated, this, [this](int i) { chooseViewpoint(i); });
    OnLeave(combo_->lineEdit(), this,
            [this] { renameFinished(combo_->lineEdit()->text()); });

    struct Tool {
        const char* name;
        const char* caption;
        const char* tip;
    };
    // The order here is the order on the bars. A row with a null name adds no tool but moves on to
    // the next bar: the first leads to the simulation bar, the second to the mode bar.
    const Tool tools[] = {
        {"Update", "更新(&U)", "視点を更新"},
        {"After", "次に追加(A)...", "次に追加"},
        {"Before", "前に追加(&B)...", "前に追加"},
        {"Delete", "削除(&D)...", "今の視点を削除。"},
        {"EdltList", "視点リスト編集(&E)", "視点リストの入れ換え編集などを行う。"},
        {nullptr, nullptr, nullptr},
        {"Backward_All", "後退(連続)", "最初の視点まで後退します。"},
        {"Backward", "後退", "前の視点まで後退"},
        {"Up", "前に移動", "前の視点を表示。"},
        {"Stop", "停止", "停止します。"},
        {"Down", "次に移動", "次の視点を表示。"},
        {"Fward", "前進", "次の視点まで移動"},
        {"Fward_All", "前進(連続)", "最後の視点まで前進します。"},
        {"Speed", "低速", "速度を変更します。"},
        {nullptr, nullptr, nullptr},
        {"ModelView", "モデルビューモード", "モデルビューモードにする。"},
    };
    QToolBar* band = bar_;
    for (const Tool& t : tools) {
        if (t.name == nullptr) {
            band = band == bar_ ? simulation : mode;
            continue;
        }
        QAction* a = band->addAction(QString());
        SetCaption(a, QString::fromUtf8(t.caption));
        a->setObjectName(t.name);
        a->setToolTip(QString::fromUtf8(t.tip));
        const QString name = t.name;
        connect(a, &QAction::triggered, this, [this, name] { runTool(name); });
        tools_[name] = a;
    }
    // The pop-up band offers adding and the list editor wherever the window is right-clicked.
    popup_ = new QMenu(this);
    popup_->setObjectName("PopupBand1");
    // The menu shares the bar's own actions, so their enabled states and handlers apply to both.
    for (const char* name : {"After", "Before", "EdltList"}) popup_->addAction(tool(name));
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(bar_),
                       static_cast<QWidget*>(simulation), static_cast<QWidget*>(mode)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        // The position arrives in the coordinates of the widget that was clicked, so that same
        // widget must map it to the screen.
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& p) { popup_->popup(w->mapToGlobal(p)); });
    }
    // 10365 / 15 gives a width of 691 pixels.
    setFixedSize(10365 / 15, layout->sizeHint().height());
    refill();
    ActBarSet();
    // Every control of the window (pop-up menus stand in windows of their own).
    installEventFilter(this);
    // findChildren() sees just the widgets that exist now; one created later would need the filter
    // installed separately.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->window() == this) w->installEventFilter(this);
}

// The caption of the "Speed" tool is itself the stored speed setting, so changing the caption
// changes the factor returned here.
int WalkthroughWindow::speedFactor() {
    QAction* s = tool("Speed");
    return view3d::core::SpeedFactor(s ? s->text().toStdString() : "");
}

void WalkthroughWindow::viewpointReached() {
    refill();
    vpListText_ = combo_->currentText();
}

WalkthroughWindow::~WalkthroughWindow() = default;

// Returns null for an unknown name. find() is used because operator[] would insert an empty entry,
// which setSlideShow() would then dereference.
QAction* WalkthroughWindow::tool(const QString& name) const {
    auto it = tools_.find(name);
    return it == tools_.end() ? nullptr : it->second;
}

// Works out the tool states from the page and from whether the view has changed. Without a page
// the default WalkToolState applies. During a move or a slide show nothing is touched, so the
// locked tools are not switched back on too early.
void WalkthroughWindow::ActBarSet() {
    const document::PageViewData* v = views();
    const bool* viewChanged = ports_.viewChanged();
    const bool changed = viewChanged && *viewChanged;
    const view3d::core::WalkToolState s =
        v ? view3d::core::ActBarSet(*v, changed) : view3d::core::WalkToolState{};
    // Each page of a slide show reloads the list: the tools stay off until the show ends.
    if (mover_.running() || slideShow_) return;
    tool("Delete")->setEnabled(s.Delete);
    for (const char* n : {"Up", "Backward", "Backward_All"}) tool(n)->setEnabled(s.Up);
    for (const char* n : {"Down", "Fward", "Fward_All"}) tool(n)->setEnabled(s.Down);
    tool("Update")->setEnabled(s.Update);
    // This point is reached only when no move runs, so there is nothing to stop.
    tool("Stop")->setEnabled(false);
    ports_.actBarMain();
}

void WalkthroughWindow::setSlideShow(bool on) {
    // The flag must be cleared before ActBarSet() is called below, or that call would return early
    // and leave every visible tool enabled.
    slideShow_ = on;
    for (auto& [name, action] : tools_)
        if (action->isVisible()) action->setEnabled(!on);
    if (combo_->isVisible()) combo_->setEnabled(!on);
    if (!on) ActBarSet();
}

// Calls must come in pairs. A second lock before the unlock would remember the tools as already
// disabled, and the unlock would then leave them off.
void WalkthroughWindow::SetMoveOn(bool on) {
    ports_.walkMoveOn(on);
    // The lock remembers each tool's state and the unlock restores it.
    if (on) {
        lockedStates_.clear();
        lockedStates_["VpList"] = combo_->isEnabled();
        // All states are recorded before the first tool is disabled.
        for (const char* n : kLockedTools) lockedStates_[n] = tool(n)->isEnabled();
        combo_->setEnabled(false);
        for (const char* n : kLockedTools) tool(n)->setEnabled(false);
    } else {
        // An unlock with no remembered state enables the control.
        combo_->setEnabled(lockedStates_.count("VpList") ? lockedStates_["VpList"] : true);
        for (const char* n : kLockedTools)
            tool(n)->setEnabled(lockedStates_.count(n) ? lockedStates_[n] : true);
    }
    ports_.lockMain(on);
}

// Rebuilds the combo from the page. VpNo 3 selects index 2; a VpNo outside the list selects
// nothing. filling_ makes chooseViewpoint() and renameFinished() ignore whatever the rebuild sets
// off.
void WalkthroughWindow::refill() {
    filling_ = true;
    combo_->clear();
    if (const document::PageViewData* v = views()) {
        for (const std::string& n : view3d::core::ViewpointNames(*v))
            combo_->addItem(QString::fromStdString(n));
        if (v->VpNo >= 1 && v->VpNo <= combo_->count())
            combo_->setCurrentIndex(v->VpNo - 1);
        else
            combo_->setCurrentIndex(-1);
    }
    // This is the name as it stood before editing, which renameFinished() restores or passes on as
    // the old name.
    vpListText_ = combo_->currentText();
    filling_ = false;
}

void WalkthroughWindow::afterCommand() {
    update();
    ActBarSet();
}

// The order of the tests matters: "Stop" and "Speed" come before the check for a running move so
// that they work during one, and "ModelView" comes before the null check because it needs neither
// page nor camera.
void WalkthroughWindow::runTool(const QString& t) {
    QAction* speed = tool("Speed");
    // A stop request left pending is cleared by the next tool that is neither a move nor "Speed",
    // and the display is brought up to date first.
    if (moveStop_ && !t.startsWith("Fward") && !t.startsWith("Backward") && t != "Speed") {
        moveStop_ = false;
        vpListText_ = combo_->currentText();
        afterCommand();
    }
    if (t == "Stop") {
        moveStop_ = true;
        // This is only a request; the closing work is done in moveFinished() when the mover
        // reports the end.
        mover_.requestStop();
        return;
    }
    if (t == "Speed") {
        SetCaption(speed, QString::fromStdString(
                              view3d::core::NextSpeedCaption(speed->text().toStdString())));
        return;
    }
    if (mover_.running()) return;
    document::PageViewData* v = views();
    view3d::core::CameraState* cam = ports_.camera();
    if (t == "ModelView") {
        ports_.modelView();
        return;
    }
    if (v == nullptr || cam == nullptr) return;
    if (t == "EdltList") {
        editList();
    } else if (t == "After" || t == "Before") {
        addViewpoint(t == "After");
    } else if (t == "Up" || t == "Down") {
        // From index 2, "Up" gives 1. With five entries, "Down" from index 4 gives 5 and is
        // ignored. With nothing selected (-1), "Down" goes to the first entry and "Up" does
        // nothing.
        const int i = combo_->currentIndex() + (t == "Up" ? -1 : 1);
        if (i >= 0 && i < combo_->count()) {
            combo_->setCurrentIndex(i);
            chooseViewpoint(i);
        }
    } else if (t == "Update") {
        // Without a current viewpoint there is nothing to overwrite with the camera.
        if (v->VpNo >= 1 && v->VpNo <= v->VpCount) {
            ports_.markChanged();
            bool* changed = ports_.viewChanged();
            if (changed) view3d::core::GL_AskViewUpdate(*cam, *v, *changed);
        }
    } else if (t == "Delete") {
        // After a deletion deleteViewpoint() runs afterCommand() itself, directly or through
        // chooseViewpoint().
        deleteViewpoint();
        return;
    } else if (t.startsWith("Fward") || t.startsWith("Backward")) {
        moveStop_ = false;
        // When start() refuses, control falls through to the ordinary tail below and "Stop" stays
        // as it was.
        if (mover_.start(t.toStdString(), *v, *cam)) {
            tool("Stop")->setEnabled(true);
            return;  // the tail runs when the move ends
        }
    }
    afterCommand();
}

// A completed and a stopped flight end alike, so the argument is unused. The mover must no longer
// count as running when it calls this, or ActBarSet() would leave the tools unset.
void WalkthroughWindow::moveFinished(bool) {
    moveStop_ = false;
    tool("Stop")->setEnabled(false);
    ports_.renderAA();
    afterCommand();
}

// The caller has checked that a page exists. The camera is fetched again after the input box
// closes.
void WalkthroughWindow::addViewpoint(bool after) {
    document::PageViewData* v = views();
    // The box stands at the window's left edge, 2100 twips above its top.
    const QRect frame = frameGeometry();
    // At 15 twips per pixel, 2100 twips put the box 140 pixels higher.
    const platform::ScreenPoint at{
        frame.left(), frame.top() - static_cast<int>(std::lround(2100 / TwipsPerPixel(*this)))};
    const std::optional<std::string> name =
        ui_.inputBox("追加する視点の名称を入力してください。", "視点の追加",
                     view3d::core::ProposedViewpointName(*v), at);
    view3d::core::CameraState* cam = ports_.camera();
    // A cancelled box gives no value and an emptied one an empty string; both leave the page
    // unmarked and unchanged.
    if (!name || name->empty() || !cam) return;
    ports_.markChanged();
    if (bool* changed = ports_.viewChanged()) *changed = false;
    view3d::core::AddViewpoint(*v, after, *name, *cam);
    refill();
}

void WalkthroughWindow::deleteViewpoint() {
    document::PageViewData* v = views();
    if (v->VpCount <= 0) return;
    if (v->VpNo < 1 || v->VpNo > v->VpCount) return;  // no current viewpoint: nothing to delete
    const platform::MsgAnswer a =
        ui_.message(view3d::core::DeleteQuestion(*v), "", platform::MsgButtons::OkCancel);
    if (a != platform::MsgAnswer::Ok) return;
    ports_.markChanged();
    view3d::core::DeleteCurrentViewpoint(*v);
    vpListText_.clear();
    refill();
    // Selecting the entry that is now current chooses it: the camera goes to it.
    if (v->VpNo >= 1 && v->VpNo <= combo_->count()) {
        // Entry VpNo - 1 is already selected by refill(), but that does not move the camera.
        // chooseViewpoint() does, and it ends in afterCommand(), so the function returns here.
        chooseViewpoint(v->VpNo - 1);
        return;
    }
    afterCommand();
}

void WalkthroughWindow::editList() {
    document::PageViewData* v = views();
    // exec() blocks until the dialog closes. Until then its edits live in its own editor, so a
    // DlgOkSw of 0 means the page needs no refresh.
    ViewpointListDialog dlg(*v, parentWidget() ? parentWidget()->window() : nullptr);
    PlaceWindow(dlg, Placement::besideCursor());
    dlg.exec();
    if (dlg.DlgOkSw == 0) return;
    ports_.markChanged();
    // Viewpoints are numbered from 1, and contains() skips numbers that have no entry.
    for (int32_t i = 1; i <= v->VpCount; ++i)
        if (v->Vp.contains(i)) view3d::core::ApplyHomeIfUnset(v->Vp(i));
    refill();
    // The first entry is selected, which chooses it (the list may have been reordered under the
    // current number).
    if (combo_->count() > 0) {
        combo_->setCurrentIndex(0);
        chooseViewpoint(0);
    }
}

// Moves the camera to the entry with this 0-based index. A plain frame and then the anti-aliased
// one are drawn only if ChooseViewpoint() returns true; the tools are refreshed and the focus goes
// to the plan in either case.
void WalkthroughWindow::chooseViewpoint(int index) {
    if (filling_ || mover_.running()) return;
    document::PageViewData* v = views();
    view3d::core::CameraState* cam = ports_.camera();
    if (v == nullptr || cam == nullptr) return;
    vpListText_ = combo_->currentText();
    if (view3d::core::ChooseViewpoint(*v, index, *cam)) {
        ports_.render();
        ports_.renderAA();
    }
    vpListText_ = combo_->currentText();
    afterCommand();
    ports_.focusPlan();
}

void WalkthroughWindow::renameFinished(const QString& text) {
    if (filling_ || mover_.running()) return;
    document::PageViewData* v = views();
    if (v == nullptr) return;
    if (text.isEmpty()) {
        combo_->setEditText(vpListText_);  // an empty name is refused
        return;
    }
    // The old name goes along with the new one. Only on success are the entry's text, the
    // remembered name and the document's changed mark updated, so leaving the field without a
    // rename does not mark the document.
    if (view3d::core::RenameCurrentViewpoint(*v, text.toStdString(), vpListText_.toStdString())) {
        combo_->setItemText(v->VpNo - 1, text);
        vpListText_ = text;
        ports_.markChanged();
    }
}

// Closing asks a running flight to stop but does not wait for its end.
void WalkthroughWindow::closeEvent(QCloseEvent* e) {
    moveStop_ = true;
    mover_.requestStop();
    QWidget::closeEvent(e);
}

const QObject* WalkthroughWindow::firstKeyReceiver() const {
    const QWidget* focus = QApplication::focusWidget();
    if (isActiveWindow() && focus != nullptr && focus->window() == this) return focus;
    return this;
}

bool WalkthroughWindow::eventFilter(QObject* watched, QEvent* e) {
    // A key the focus widget ignores travels on to its parents; only its first delivery counts.
    if (e->type() == QEvent::KeyPress && watched == firstKeyReceiver() && !mover_.running()) {
        const auto* k = static_cast<const QKeyEvent*>(e);
        const int code = platform::KeyCodeOf(k);
        // A code of 0 is not passed on to the navigation.
        if (code != 0) ports_.keyDown(code, platform::ModifierMask(k->modifiers()));
    }
    return QWidget::eventFilter(watched, e);  // not consumed: the control gets the key too
}

}  // namespace plenova::dialogs
