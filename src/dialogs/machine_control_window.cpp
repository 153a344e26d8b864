/*
 * Runs the modeless window in which the user drives a machine of one page with hold buttons and
 * registers, orders and plays back scenes. Commands go to the SceneControl that the window makes
 * and closes. If a command leaves the control busy, startMove disables the window and moveTimer_
 * ticks the control until it is idle; moveDone then enables the window again or goes on with the
 * playback. Held buttons step the control from a second timer, outside that path. filling_ marks
 * changes made by the code itself, so that the grid's signals are not taken for user commands.
 */
#include "dialogs/machine_control_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>
#include <string>

#include "dialogs/dialog_helpers.h"
#include "dialogs/placement.h"
#include "dialogs/playback_bar.h"
#include "dialogs/scene_save_dialog.h"

namespace plenova::dialogs {

namespace {

// The pictures of the hold buttons: a glyph per motion.
QString Glyph(const std::string& tip) {
    static const std::map<std::string, const char*> glyphs = {
        {"クライミングUP", "⇑"}, {"クライミングDown", "⇓"}, {"ワイヤーDown", "↧"},
        {"ワイヤーUp", "↥"},     {"ブームUp", "↗"},         {"ブームDown", "↘"},
        {"ブーム回転1", "↺"},    {"ブーム回転2", "↻"},      {"前進", "▲"},
        {"後退", "▼"},           {"車体の回転1", "⟲"},      {"車体の回転2", "⟳"},
        {"ジブUp", "⤴"},         {"ジブDown", "⤵"},         {"ブーム伸びる", "⇥"},
        {"ブーム縮む", "⇤"},
    };
    // The tip text is the key: a tip that is not in the map letter for letter gives a button with
    // a blank face and just its tooltip.
    auto it = glyphs.find(tip);
    return it != glyphs.end() ? QString::fromUtf8(it->second) : QString();
}

// The modifier mask of a mouse event (Shift 1, Ctrl 2, Alt 4).
int Modifiers(Qt::KeyboardModifiers m) {
    // The bits add up, so Shift with Alt gives 1 + 4 = 5; other modifiers, such as the keypad
    // flag, are dropped.
    int s = 0;
    if (m & Qt::ShiftModifier) s |= machines::ModShift;
    if (m & Qt::ControlModifier) s |= machines::ModCtrl;
    if (m & Qt::AltModifier) s |= machines::ModAlt;
    return s;
}

QToolButton* PictureButton(QWidget* parent, const char* name, const QString& glyph,
                           const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(glyph);
    b->setToolTip(tip);
    b->setFixedSize(29, 29);
    return b;
}

}  // namespace

// Blocks until the dialog is closed. setNo goes in as the starting choice and is written back
// whatever the answer was, so the caller has to look at ok before using it.
void MachineWindowPorts::askRegistration(QWidget* owner, const std::vector<std::string>& names,
                                         bool canAppend, int16_t& setNo, int16_t& ok) {
    SceneSaveDialog dlg(owner, setNo, names, canAppend);
    PlaceWindow(dlg, Placement::stored(owner->pos()));
    dlg.exec();
    setNo = dlg.SetNo;
    ok = dlg.Ok;
}

MachineControlWindow::MachineControlWindow(QWidget* owner, document::Document& doc, int16_t pageNo,
                                           machines::MachineControlState& state, platform::Ui& ui,
                                           std::unique_ptr<MachineWindowPorts> ports)
    : QDialog(owner),
      doc_(doc),
      pageNo_(pageNo),
      ui_(ui),
      ports_(std::move(ports)) {
    setWindowTitle(QStringLiteral("重機コントロール"));
    setObjectName("frmMaccontrol");
    NoControlBox(*this, Qt::Tool);  // no minimise, maximise or close box
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose, false);
    holdTimer_.setInterval(40);
    moveTimer_.setInterval(10);
    connect(&holdTimer_, &QTimer::timeout, this, [this] { holdStep(); });
    connect(&moveTimer_, &QTimer::timeout, this, [this] { moveTick(); });

    // Both build functions add to layout() and cast it to QVBoxLayout, so a layout of this type
    // has to be installed before they run.
    auto* layout = new QVBoxLayout(this);
    buildMachinePart();
    buildScenePart();
    Q_UNUSED(layout);

    // The scene list is made consistent and its first scene shown without animation.
    filling_ = true;
    // Made after the widgets, since this window is handed to it as its view. The slots connected
    // while building use control_ too, so none of them may fire before this line.
    control_ = std::make_unique<machines::SceneControl>(doc_, pageNo_, state);
    control_->registerView(this);
    fillGrid();
    highlight(control_->selected());
    filling_ = false;
    fillMachines();
    updateUpDown();
}

// A window destroyed without being closed still closes its control here. The ports get no closed
// call on this way; that comes from closeEvent alone.
MachineControlWindow::~MachineControlWindow() {
    if (!closed_ && control_) control_->close();
}

// Replaces both starting intervals, 40 ms for hold steps and 10 ms for timed moves, by the same
// value.
void MachineControlWindow::setTickInterval(int ms) {
    holdTimer_.setInterval(ms);
    moveTimer_.setInterval(ms);
}

// ---------------------------------------------------------------------------------------------
// The upper half: machine list and hold buttons

void MachineControlWindow::buildMachinePart() {
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("操縦重機:"), this));
    combo_ = new QComboBox(this);
    combo_->setObjectName("Combo1");
    combo_->setMinimumWidth(140);
    top->addWidget(combo_, 1);
    auto* name = new QPushButton(QStringLiteral("名称"), this);
    name->setObjectName("Push_Name");
    name->setToolTip(QStringLiteral("名称を変更する"));
    // Push buttons in a QDialog are auto-default otherwise, and Enter pressed elsewhere in the
    // window could click one of them.
    name->setAutoDefault(false);
    top->addWidget(name);
    auto* closeButton = new QPushButton(QStringLiteral("閉"), this);
    closeButton->setObjectName("Command1");
    closeButton->setAutoDefault(false);
    top->addWidget(closeButton);
    static_cast<QVBoxLayout*>(layout())->addLayout(top);
    // activated comes from a choice by the user and not from setCurrentIndex, which is why
    // fillMachines calls chooseMachine itself.
    connect(combo_, &QComboBox::activated, this, [this] { chooseMachine(); });
    connect(name, &QPushButton::clicked, this, [this] { renameMachine(); });
    connect(closeButton, &QPushButton::clicked, this, [this] { close(); });

    auto* row = new QHBoxLayout;
    auto* reset = PictureButton(this, "Push_moto1", QStringLiteral("⌂"),
                                QStringLiteral("スタート位置に戻す"));
    connect(reset, &QToolButton::clicked, this, [this] {
        // Without a controlled machine there is nothing to send back, and no move is started.
        if (control_->controlled() <= 0) return;
        control_->resetControlled();
        startMove();
    });
    row->addWidget(reset, 0, Qt::AlignTop);
    // The four button frames share one place; only the controlled machine's is shown.
    const char* captions[] = {"重機(&M)", "ﾀﾜｰｸﾚｰﾝ(&T)", "ｸﾛｰﾗｰｸﾚｰﾝ(&C)", "ﾗﾌﾀｰｸﾚｰﾝ(&R)"};
    const char* prefixes[] = {"Command5", "Command2", "Command3", "Command4"};
    for (int set = 0; set < 4; ++set) {
        auto* frame = new QGroupBox(QString::fromUtf8(captions[set]), this);
        // The frame numbers are shifted against the set numbers: set 0 is Frame1_3, and sets 1, 2
        // and 3 are Frame1_0, Frame1_1 and Frame1_2.
        frame->setObjectName(QStringLiteral("Frame1_%1").arg(set == 0 ? 3 : set - 1));
        auto* grid = new QGridLayout(frame);
        int k = 0;
        for (const machines::MachineButton& b : machines::MachineButtons(set)) {
            const QString objectName = QStringLiteral("%1_%2").arg(prefixes[set]).arg(b.Index);
            auto* button = PictureButton(frame, "", Glyph(b.Tip), QString::fromUtf8(b.Tip));
            button->setObjectName(objectName);
            const int index = b.Index;
            // This property is how eventFilter tells a hold button from other watched objects, and
            // it carries the button number that goes to the control's step.
            button->setProperty("holdIndex", index);
            button->installEventFilter(this);
            // Four buttons to a row: the sixth has k = 5 and goes to row 1, column 1.
            grid->addWidget(button, k / 4, k % 4);
            ++k;
        }
        frame->hide();
        frames_[set] = frame;
        row->addWidget(frame);
    }
    row->addStretch(1);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

// Sets filling_ to false at its end instead of restoring the earlier value, so it must not be
// called from within another filling section. The first machine is then chosen by hand; with an
// empty list no machine is chosen and the button frames stay as they are.
void MachineControlWindow::fillMachines() {
    filling_ = true;
    combo_->setEnabled(false);
    combo_->clear();
    bool named = false;
    for (const machines::MachineListEntry& e :
         machines::Mac_FillList(doc_.page(pageNo_), doc_.Catalogue, &named))
        combo_->addItem(QString::fromStdString(e.Name), e.Index);
    if (named) doc_.markChanged();
    combo_->setEnabled(true);
    filling_ = false;
    if (combo_->count() > 0) {
        combo_->setCurrentIndex(0);
        chooseMachine();
    }
}

// Gives the machine's index on the page, stored as the item's data, which need not equal its row
// in the list; -1 means that no item is current.
int MachineControlWindow::Item_Data() const {
    return combo_->currentIndex() >= 0 ? combo_->currentData().toInt() : -1;
}

// The frames are hidden before the checks, so an early return leaves no buttons showing. The frame
// to show follows from the machine's record, which is read only after the page is known to contain
// the index.
void MachineControlWindow::chooseMachine() {
    for (QGroupBox* f : frames_) f->hide();
    if (filling_ || !combo_->isEnabled() || combo_->currentIndex() < 0) return;
    const int index = Item_Data();
    control_->chooseMachine(index);
    const document::PageData& page = doc_.page(pageNo_);
    if (page.Mc.contains(index)) frames_[machines::ButtonSetOf(page.Mc(index).Syubetsu)]->show();
}

bool MachineControlWindow::eventFilter(QObject* watched, QEvent* event) {
    // A hold button acts on the mouse press of any button (not on a click or a key): one step
    // at once, then more for as long as the left or the right mouse button stays down.
    auto* button = qobject_cast<QToolButton*>(watched);
    if (event->type() == QEvent::MouseButtonPress && button != nullptr &&
        button->property("holdIndex").isValid()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Stored before holdStart, which reads it for the first step.
        pressModifiers_ = Modifiers(mouse->modifiers());
        holdStart(button->property("holdIndex").toInt());
        // The left button also shows the button pressed.
        return mouse->button() != Qt::LeftButton;
    }
    // The hold button keeps the mouse until its release: the last of the left and right
    // buttons let go ends the hold at once.
    if (event->type() == QEvent::MouseButtonRelease && button != nullptr &&
        button->property("holdIndex").isValid()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // On a release, buttons() no longer includes the button just let go. With left and right
        // both down, releasing the left still leaves the right one, and the hold goes on.
        if ((mouse->buttons() & (Qt::LeftButton | Qt::RightButton)) == 0) holdStop();
        return mouse->button() != Qt::LeftButton;
    }
    return QDialog::eventFilter(watched, event);
}

// Makes the first step at once and starts the timer only if that step moved the machine. A press
// is ignored without a controlled machine, during a timed move, or while another button is held.
// In the refused cases holdButton_ stays -1, so nothing steps behind the message box.
void MachineControlWindow::holdStart(int button) {
    if (control_->controlled() <= 0 || control_->busy() || holdButton_ >= 0) return;
    // The first step takes the modifiers of the press, Alt included.
    const machines::StepResult r = control_->step(button, pressModifiers_);
    if (r == machines::StepResult::NoJib) {
        ui_.message(machines::kNoJibMessage, "", platform::MsgButtons::Ok);
        takeKeysBack();
        return;
    }
    if (r != machines::StepResult::Moved) return;
    holdButton_ = button;
    holdTimer_.start();
}

// Runs on each tick of holdTimer_. Asking for the mouse state here also ends a hold whose release
// event did not reach the filter. The result of these later steps is not looked at, so a step that
// cannot move leaves the hold running until the mouse button is let go.
void MachineControlWindow::holdStep() {
    if (holdButton_ < 0) return;
    // The hold lasts while the left or the right mouse button is down, wherever the pointer is.
    if ((ui_.mouseButtons() & 3) == 0) {
        holdStop();
        return;
    }
    // Later steps take Shift and Ctrl as held now.
    control_->step(holdButton_, ui_.modifierKeys() & (machines::ModShift | machines::ModCtrl));
}

// May be called with no hold running, as closeEvent does. The idle value is -1 because holdStart
// and holdStep count 0 as a held button.
void MachineControlWindow::holdStop() {
    holdTimer_.stop();
    holdButton_ = -1;
}

void MachineControlWindow::renameMachine() {
    const int index = Item_Data();
    if (index <= 0 || control_->controlled() <= 0) return;
    // Kept as a copy, to compare with the answer and to prefill the input box.
    const std::string current = doc_.page(pageNo_).Mc(index).Name;
    const auto answer = ui_.inputBox("重機の名称を入力してください。", "重機名称の変更", current);
    // A cancelled box, an empty name and an unchanged name end here, without touching the record
    // or drawing again.
    if (!answer || answer->empty() || *answer == current) return;
    combo_->setItemText(combo_->currentIndex(), QString::fromStdString(*answer));
    // The name first: the 3D name labels are made from the record.
    control_->renameMachine(*answer);
    ports_->renamed();
    ports_->render();
}

// ---------------------------------------------------------------------------------------------
// The lower half: scenes

void MachineControlWindow::buildScenePart() {
    auto* frame = new QGroupBox(QStringLiteral("重機の場面登録"), this);
    frame->setObjectName("Frame2");
    auto* v = new QVBoxLayout(frame);
    auto* tools = new QHBoxLayout;
    auto* resetAll = PictureButton(frame, "Push_moto0", QStringLiteral("⌂"),
                                   QStringLiteral("全ての重機をスタート位置に戻す"));
    auto* run =
        PictureButton(frame, "Push_Run", QStringLiteral("▶"), QStringLiteral("場面を連続表示する"));
    up_ = PictureButton(frame, "Push_RowUp", QStringLiteral("△"), QStringLiteral("1つ上に行移動"));
    // The down button carries the same tooltip as the up button, as the product has it.
    down_ =
        PictureButton(frame, "Push_RowDown", QStringLiteral("▽"), QStringLiteral("1つ上に行移動"));
    auto* del = PictureButton(frame, "Push_RowDel", QStringLiteral("✕"), QStringLiteral("1行削除"));
    auto* clear =
        PictureButton(frame, "Push_Clear", QStringLiteral("Clr"), QStringLiteral("場面のクリア"));
    QFont bold = clear->font();
    bold.setBold(true);
    clear->setFont(bold);
    add_ = PictureButton(frame, "Push_Toroku", QStringLiteral("＋"),
                         QStringLiteral("現在の場面を保存登録します。"));
    for (QToolButton* b : {resetAll, run, up_, down_, del, clear, add_}) tools->addWidget(b);
    tools->addStretch(1);
    v->addLayout(tools);

    auto* speed = new QHBoxLayout;
    speed->addWidget(new QLabel(QStringLiteral("移動ｽﾋﾟｰﾄﾞ:"), frame));
    speed->addWidget(new QLabel(QStringLiteral("遅"), frame));
    slider_ = new QSlider(Qt::Horizontal, frame);
    slider_->setObjectName("Slider1");
    slider_->setRange(0, 3);
    // Set before valueChanged is connected further down: control_ is still null while the window
    // is being built, and the slot would use it.
    slider_->setValue(machines::kStartSpeed);
    slider_->setPageStep(1);
    speed->addWidget(slider_, 1);
    speed->addWidget(new QLabel(QStringLiteral("早"), frame));
    v->addLayout(speed);

    grid_ = new QTableWidget(0, 3, frame);
    grid_->setObjectName("Flex");
    grid_->setHorizontalHeaderLabels({QStringLiteral("No."),
                                      QStringLiteral("　 　 名　　 称 　　 "),
                                      QStringLiteral("登録\n(有)")});
    grid_->verticalHeader()->hide();
    // Rows twice the height of a line of the window's font, the two-line header three times.
    const int line = fontMetrics().height();
    grid_->verticalHeader()->setMinimumSectionSize(1);
    grid_->verticalHeader()->setDefaultSectionSize(2 * line);
    grid_->horizontalHeader()->setFixedHeight(3 * line);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The selected row is the one painted light cyan: the selection shows that colour too.
    QPalette pal = grid_->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(g, QPalette::Highlight, QColor(0, 255, 255));
        pal.setColor(g, QPalette::HighlightedText, QColor(Qt::black));
    }
    grid_->setPalette(pal);
    // Typing on a cell starts an edit, but just the name column takes it, since showRow leaves the
    // editable flag off the other two.
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    v->addWidget(grid_, 1);
    static_cast<QVBoxLayout*>(layout())->addWidget(frame, 1);

    connect(slider_, &QSlider::valueChanged, this, [this](int p) { control_->setSpeed(p); });
    // Grid rows count from 0 and scenes from 1, so row 0 selects scene 1. Moving between columns
    // of one row keeps row equal to prev and selects nothing anew; row is -1 when the grid has no
    // current cell.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int prev, int) {
        if (filling_ || row < 0 || row == prev) return;
        selectRow(static_cast<int16_t>(row + 1));
    });
    // itemChanged also fires when the code sets a text, a flag or a background. Without the
    // filling_ test, showRow and highlight would come back here as renames.
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (filling_ || item->column() != 1) return;
        control_->renameScene(static_cast<int16_t>(item->row() + 1), item->text().toStdString());
    });
    connect(resetAll, &QToolButton::clicked, this, [this] {
        control_->resetAll();
        startMove();
    });
    connect(run, &QToolButton::clicked, this, [this] { startPlayback(); });
    // The grid is filled again before the move starts, so the rows and the highlight already show
    // the new order while the machines are moving.
    connect(up_, &QToolButton::clicked, this, [this] {
        control_->moveSelected(true);
        fillGrid();
        startMove();
    });
    connect(down_, &QToolButton::clicked, this, [this] {
        control_->moveSelected(false);
        fillGrid();
        startMove();
    });
    connect(del, &QToolButton::clicked, this, [this] {
        control_->deleteSelected();
        fillGrid();
        startMove();
    });
    connect(clear, &QToolButton::clicked, this, [this] { clearScene(); });
    connect(add_, &QToolButton::clicked, this, [this] { registerScene(); });
}

// Restores the earlier filling_ rather than clearing it, because it runs on its own as well as
// inside the constructor's filling section; showRow and highlight nest in it the same way.
void MachineControlWindow::fillGrid() {
    const bool was = filling_;
    filling_ = true;
    const int16_t n = control_->sceneCount();
    grid_->setRowCount(n);
    // j is wider than the 16-bit count, so the loop can end even with n at 32767, where a 16-bit j
    // could not get past n.
    for (int32_t j = 1; j <= n; ++j) showRow(j);
    grid_->resizeColumnsToContents();
    highlight(control_->selected());
    filling_ = was;
}

// Writes scene n into row n - 1. Rows added by setRowCount have no items yet, so a missing item is
// made on first use and reused afterwards.
void MachineControlWindow::showRow(int16_t n) {
    const bool was = filling_;
    filling_ = true;
    const int row = n - 1;
    auto cell = [&](int col, const QString& text, bool editable) {
        QTableWidgetItem* item = grid_->item(row, col);
        if (item == nullptr) {
            item = new QTableWidgetItem;
            grid_->setItem(row, col, item);
        }
        item->setText(text);
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (editable) f |= Qt::ItemIsEditable;
        item->setFlags(f);
        if (col != 1) item->setTextAlignment(Qt::AlignCenter);
    };
    cell(0, QString::number(n), false);
    cell(1, QString::fromStdString(control_->scene(n).SceneName), true);
    cell(2, QString::fromStdString(control_->mark(n)), false);
    filling_ = was;
}

// Paints row n - 1 and makes it current; a number outside the rows turns every row white and
// leaves the current cell alone. Both the painting and setCurrentCell emit signals, which filling_
// keeps from selecting or renaming a scene.
void MachineControlWindow::highlight(int16_t n) {
    const bool was = filling_;
    filling_ = true;
    for (int r = 0; r < grid_->rowCount(); ++r)
        for (int c = 0; c < 3; ++c)
            if (QTableWidgetItem* item = grid_->item(r, c))
                item->setBackground(r == n - 1 ? QColor(0, 255, 255) : QColor(Qt::white));
    if (n >= 1 && n <= grid_->rowCount()) {
        // Keeps the user's column, so that a highlight moving down the list does not jump
        // sideways.
        grid_->setCurrentCell(n - 1, grid_->currentColumn() < 0 ? 0 : grid_->currentColumn());
        grid_->scrollToItem(grid_->item(n - 1, 0));
    }
    filling_ = was;
}

// The highlight is set before the move starts, because startMove may disable the grid.
void MachineControlWindow::selectRow(int16_t n) {
    if (control_->busy()) return;
    control_->select(n);
    highlight(n);
    startMove();
}

void MachineControlWindow::updateUpDown() {
    up_->setEnabled(control_->canMoveUp());
    down_->setEnabled(control_->canMoveDown());
}

void MachineControlWindow::registerScene() {
    if (control_->busy()) return;
    int16_t setNo = control_->selected();
    int16_t ok = 0;
    // The names stand in scene order from 0: scene 1 is names[0].
    std::vector<std::string> names;
    for (int32_t j = 1; j <= control_->sceneCount(); ++j)
        names.push_back(control_->scene(j).SceneName);
    ports_->askRegistration(this, names, control_->canAppend(), setNo, ok);
    takeKeysBack();
    // -1 is the value for an accepted dialog; with any other value setNo is not used.
    if (ok != -1) return;
    control_->registerScene(setNo);
    fillGrid();
    startMove();
}

void MachineControlWindow::clearScene() {
    // The number is taken once, before the question, so the text shown and the row refreshed
    // afterwards belong to the same scene.
    const int16_t n = control_->selected();
    if (control_->busy() || n < 1) return;
    const std::string text =
        "No." + std::to_string(n) + "の場面データをクリアします。\rよろしいですか?";
    const bool clear =
        ui_.message(text, "", platform::MsgButtons::OkCancel) == platform::MsgAnswer::Ok;
    takeKeysBack();
    if (!clear) return;
    control_->clearSelected();
    // Just this row is written again, whereas moving and deleting fill the whole grid.
    showRow(n);
    startMove();
}

// ---------------------------------------------------------------------------------------------
// Timed moves and playback

void MachineControlWindow::Button_Enabled(bool on) {
    // Disabling the control that has the keys (the scene grid) takes them from it, and no other
    // control takes them while all are disabled: it gets them back once the move is over, so
    // that keys typed after a playback still reach the grid.
    if (QWidget* f = focusWidget(); !on && f != nullptr && f->isEnabled()) keys_ = f;
    // Disabling a direct child also disables what is inside it, so a group box needs one call for
    // its contents. The playback bar is left out so that it can still be used while the rest is
    // disabled.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != bar_) w->setEnabled(on);
    if (!on) return;
    // Runs after the loop so that the up and down buttons match the scene now selected.
    updateUpDown();
    if (keys_ != nullptr && focusWidget() != keys_) keys_->setFocus(Qt::OtherFocusReason);
    keys_ = nullptr;
}

// Called after each command that may set machines moving. If the control is already idle, moveDone
// runs directly, so a command without a move ends the same way as one with a move and the timer is
// not started.
void MachineControlWindow::startMove() {
    updateUpDown();
    if (!control_->busy()) {
        moveDone();
        return;
    }
    Button_Enabled(false);
    moveTimer_.start();
}

void MachineControlWindow::moveTick() {
    // During a playback a tick can change the selected scene; comparing before and after repaints
    // the grid just at those changes, not on each 10 ms tick.
    const int16_t before = control_->selected();
    control_->tick();
    if (control_->selected() != before) highlight(control_->selected());
    if (!control_->busy()) {
        moveTimer_.stop();
        moveDone();
    }
}

// Ends a timed move in one of three ways. A bar whose Startsw is not 0 has had its playback and is
// closed. A pending playback opens the bar and returns with the window still disabled. Otherwise
// the move was a plain one, and the controls come back.
void MachineControlWindow::moveDone() {
    if (bar_ != nullptr && bar_->Startsw != 0) {
        closeBar();
    } else if (playbackPending_) {
        // The first scene is reached: the bar asks to start.
        playbackPending_ = false;
        bar_ = new PlaybackBar(this, control_->selected());
        // Starting runs the same timer again, so the end of the playback also arrives in moveDone,
        // this time with the bar present.
        connect(bar_, &PlaybackBar::started, this, [this] {
            control_->beginPlayback();
            Button_Enabled(false);
            moveTimer_.start();
        });
        // While the control is busy the bar stays up, and moveDone closes it once a tick finds the
        // control idle. If it is not busy, no tick will come, so the bar has to be closed here.
        connect(bar_, &PlaybackBar::cancelled, this, [this] {
            if (control_->busy())
                control_->cancel();
            else
                closeBar();
        });
        // Puts the bar over the scene frame: with the window's top at 100 and the frame at y =
        // 150, it goes to 250. The frame is found by its object name, so a change of that name has
        // to be made here too.
        bar_->move(geometry().left(), geometry().top() + findChild<QGroupBox*>("Frame2")->y());
        bar_->show();
        Button_Enabled(false);
        return;
    }
    Button_Enabled(true);
    highlight(control_->selected());
}

void MachineControlWindow::startPlayback() {
    if (control_->busy() || bar_ != nullptr) return;
    // Set before startMove, which calls moveDone at once if the machines already stand at the
    // selected scene; the bar would not open otherwise.
    playbackPending_ = true;
    control_->select(control_->selected());
    startMove();
}

void MachineControlWindow::closeBar() {
    if (bar_ != nullptr) {
        bar_->close();
        // Deleted later and not at once, because this can run inside the bar's own cancelled
        // signal.
        bar_->deleteLater();
        bar_ = nullptr;
        takeKeysBack();
    }
    Button_Enabled(true);
    highlight(control_->selected());
}

// A box this window opens (the registration dialog, a message, the playback bar) gives the
// keyboard back to this window when it closes, as it does without a window manager. A window
// manager hands it to a window of its own choice instead: openbox passes over tool windows such
// as this one and activates the main window, so the keys typed next (Ctrl+Home in the scene
// grid) reached the plan rather than the grid the user was working in.
void MachineControlWindow::takeKeysBack() {
    // A hidden or closed window must not call the keyboard back to itself.
    if (isVisible() && !closed_) activateWindow();
}

void MachineControlWindow::showEvent(QShowEvent* e) {
    // The window grows with its grid but never gets smaller than it first was.
    if (minimumSize().isNull()) setMinimumSize(sizeHint());
    QDialog::showEvent(e);
}

void MachineControlWindow::keyPressEvent(QKeyEvent* e) {
    // Escape goes the same way as the close button, so closeEvent does its tidying up here too.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The tidying up is done once, however often the window is closed. Both timers stop before the
// control is closed, so no step or tick reaches it afterwards. closed_ is set before the ports are
// told, so a close coming from them does not repeat this block.
void MachineControlWindow::closeEvent(QCloseEvent* e) {
    if (!closed_) {
        holdStop();
        moveTimer_.stop();
        if (bar_ != nullptr) {
            bar_->close();
            bar_->deleteLater();
            bar_ = nullptr;
        }
        control_->close();
        closed_ = true;
        ports_->closed(geometry());
    }
    QDialog::closeEvent(e);
}

}  // namespace plenova::dialogs
