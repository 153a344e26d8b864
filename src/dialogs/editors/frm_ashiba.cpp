/*
 * Joins the elevation picture, the tool and option controls and the sub-dialogs to one
 * AshibaEditor, which makes the edits and keeps the undo steps. Mouse events arrive from the
 * picture in drawing units and go to the editor; after an edit, refresh() copies the record back
 * into the controls and marks the picture. Sub-dialogs and pickers work on local copies, so a
 * cancelled one leaves the record alone. However the window closes, done() stores the name and
 * closes the editor once.
 */
#include "dialogs/editors/frm_ashiba.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "dialogs/dialog_helpers.h"
#include "dialogs/editors/dlg_ashiba_dansu.h"
#include "dialogs/editors/dlg_ashiba_wl.h"
#include "dialogs/editors/elevation_picture.h"
#include "dialogs/placement.h"

namespace plenova::dialogs {

namespace {

constexpr const char* kSheetTip = "シートの色とﾍﾟｲﾝﾄｽﾀｲﾙ(透過度)を変更します。";

}  // namespace

int FrmAshibaPorts::execDialog(QDialog& dialog) {
    return dialog.exec();
}

bool FrmAshibaPorts::pickLineColour(QWidget* owner, ColourPalette& palette, int32_t& colour) {
    return PickLineColour(owner, palette, QString(), colour, false);
}

bool FrmAshibaPorts::pickSheet(QWidget* owner, ColourPalette& palette, int32_t& colour,
                               int16_t& style) {
    return PickFill(owner, palette, false, colour, style, false);
}

// stairMenu() compares the returned pointer with the actions it added, so a replacement must
// return one of the menu's own actions or null.
QAction* FrmAshibaPorts::popupMenu(QMenu& menu, QPoint at) {
    return menu.exec(at);
}

// The ports object is not owned and must stay alive while it is registered. Null goes back to the
// built-in one, so ports_ can be used without a check.
void FrmAshiba::registerPorts(FrmAshibaPorts* ports) {
    ports_ = ports ? ports : &screenPorts_;
}

// With a palette in the context, the pickers work on the caller's object; otherwise they share one
// that lives as long as this window.
ColourPalette& FrmAshiba::pickerPalette() {
    return context_.palette ? *context_.palette : ownPalette_;
}

// The record is held by reference, here and in the editor, so it must outlive the window. The undo
// folder is read from context_, not from the parameter, which has been moved from by then; this
// relies on context_ being declared before editor_.
FrmAshiba::FrmAshiba(QWidget* parent, document::AshibaData& edit, platform::Ui& ui,
                     FrmAshibaContext context)
    : QDialog(parent),
      edit_(edit),
      ui_(ui),
      context_(std::move(context)),
      editor_(edit, context_.undoFolder) {
    setObjectName(QStringLiteral("frmAshiba"));
    setWindowTitle(QStringLiteral("足場立面"));
    // Set until the controls are filled, so that chooseTool() and chooseFoot() ignore calls made
    // during construction.
    painting_ = true;

    auto* layout = new QHBoxLayout(this);
    picture_ = new ElevationPicture(this);
    picture_->setEditor(&editor_);
    layout->addWidget(picture_, 1);
    auto* side = new QVBoxLayout;
    layout->addLayout(side);

    auto* undoRow = new QHBoxLayout;
    undoButton_ = new QPushButton(QStringLiteral("元に戻す"), this);
    undoButton_->setObjectName(QStringLiteral("cmdUndo_0"));
    undoButton_->setToolTip(QStringLiteral("元に戻す"));
    redoButton_ = new QPushButton(QStringLiteral("やり直し"), this);
    redoButton_->setObjectName(QStringLiteral("cmdUndo_1"));
    redoButton_->setToolTip(QStringLiteral("やり直し"));
    undoRow->addWidget(undoButton_);
    undoRow->addWidget(redoButton_);
    side->addLayout(undoRow);
    auto* wl = new QPushButton(QStringLiteral("枠幅・枠間隔変更..."), this);
    wl->setObjectName(QStringLiteral("PushWakuWL"));
    auto* lifts = new QPushButton(QStringLiteral("段数･高さ変更..."), this);
    lifts->setObjectName(QStringLiteral("Command3"));
    side->addWidget(wl);
    side->addWidget(lifts);

    auto* nameFrame = new QGroupBox(this);
    nameFrame->setObjectName(QStringLiteral("FrameName"));
    auto* nameRow = new QHBoxLayout(nameFrame);
    nameRow->addWidget(new QLabel(QStringLiteral("名前:"), nameFrame));
    name_ = new QComboBox(nameFrame);
    name_->setObjectName(QStringLiteral("ComboName_0"));
    name_->setEditable(true);
    for (const std::string& n : context_.names) name_->addItem(Q(n));
    nameRow->addWidget(name_, 1);
    side->addWidget(nameFrame);

    auto* frame1 = new QGroupBox(QStringLiteral("足場枠入力"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QVBoxLayout(frame1);
    struct Opt {
        int index;
        const char* caption;
        const char* tag;
    };
    // The index serves both as the object name's suffix and as the slot in toolOptions_. Slots 1
    // and 2 stay null, so a loop over that array has to test for null.
    for (const Opt o : {Opt{3, "ｼｰﾄ有", scaffold::kToolSheetOn}, Opt{4, "ｼｰﾄ無", scaffold::kToolOn},
                        Opt{0, "開口", scaffold::kToolOff}}) {
        auto* b = new QRadioButton(QString::fromUtf8(o.caption), frame1);
        b->setObjectName(QStringLiteral("Option1_%1").arg(o.index));
        toolOptions_[o.index] = b;
        f1->addWidget(b);
        const char* tag = o.tag;
        connect(b, &QRadioButton::clicked, this, [this, tag] { chooseTool(tag); });
    }
    auto* note = new QLabel(
        QStringLiteral("※枠形状を選択し、画面をクリックまたはドラッグ(範囲指定)します。"), frame1);
    note->setWordWrap(true);
    f1->addWidget(note);
    side->addWidget(frame1);

    auto* frame2 = new QGroupBox(QStringLiteral("3D表示ｵﾌﾟｼｮﾝ"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QGridLayout(frame2);
    f2->addWidget(new QLabel(QStringLiteral("最下段脚部の形状:"), frame2), 0, 0, 1, 3);
    foot_[0] = new QRadioButton(QStringLiteral("JB付"), frame2);
    foot_[0]->setObjectName(QStringLiteral("OptionJB_0"));
    foot_[0]->setToolTip(QStringLiteral("ｼﾞｬｯｸﾍﾞｰｽ有り"));
    foot_[1] = new QRadioButton(QStringLiteral("布板付"), frame2);
    foot_[1]->setObjectName(QStringLiteral("OptionJB_1"));
    foot_[1]->setToolTip(QStringLiteral("ｼﾞｯﾔｷﾍﾞｰｽ無し(布板付き)"));
    f2->addWidget(foot_[0], 1, 0);
    f2->addWidget(foot_[1], 1, 1);
    // The button's position is the value passed on as the jack flag: 0 for the first button, 1 for
    // the second.
    for (uint8_t j : {uint8_t{0}, uint8_t{1}})
        connect(foot_[j], &QRadioButton::clicked, this, [this, j] { chooseFoot(j); });
    f2->addWidget(new QLabel(QStringLiteral("足場色:"), frame2), 2, 0);
    lineSwatch_ = new ColourSample(frame2);
    lineSwatch_->setObjectName(QStringLiteral("ShapeColor"));
    lineSwatch_->setMinimumSize(40, 20);
    f2->addWidget(lineSwatch_, 2, 1);
    auto* pushColor = new QPushButton(QStringLiteral("..."), frame2);
    pushColor->setObjectName(QStringLiteral("PushColor"));
    pushColor->setToolTip(QString::fromUtf8(kSheetTip));
    f2->addWidget(pushColor, 2, 2);
    f2->addWidget(new QLabel(QStringLiteral("ｼｰﾄ色・ｽﾀｲﾙ:"), frame2), 3, 0);
    sheetSwatch_ = new ColourSample(frame2);
    sheetSwatch_->setObjectName(QStringLiteral("ShapeSheet"));
    sheetSwatch_->setMinimumSize(40, 20);
    f2->addWidget(sheetSwatch_, 3, 1);
    auto* pushSheetButton = new QPushButton(QStringLiteral("..."), frame2);
    pushSheetButton->setObjectName(QStringLiteral("PushSheet"));
    pushSheetButton->setToolTip(QString::fromUtf8(kSheetTip));
    f2->addWidget(pushSheetButton, 3, 2);
    side->addWidget(frame2);
    side->addStretch();

    auto* buttons = new QHBoxLayout;
    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("Command2_1"));
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("Command2_0"));
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);
    side->addLayout(buttons);
    // Buttons in a QDialog are auto-default, so Enter in the name box would press one of them.
    // This must come after the last button is created, since it covers just those that exist now.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

    connect(undoButton_, &QPushButton::clicked, this, [this] { undo(); });
    connect(redoButton_, &QPushButton::clicked, this, [this] { redo(); });
    connect(wl, &QPushButton::clicked, this, [this] { pushWidthPitch(); });
    connect(lifts, &QPushButton::clicked, this, [this] { pushLifts(); });
    connect(pushColor, &QPushButton::clicked, this, [this] { pushColour(); });
    connect(pushSheetButton, &QPushButton::clicked, this, [this] { pushSheet(); });
    connect(okButton, &QPushButton::clicked, this, [this] { accept(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    // done() reads the box again, so a name still being typed when the window closes is kept too.
    OnLeave(name_->lineEdit(), this,
            [this] { editor_.setName(S(name_->currentText())); });

    connect(picture_, &ElevationPicture::pressed, this,
            [this](Qt::MouseButton b, double x, double y, Qt::KeyboardModifiers m) {
                press(b, x, y, m);
            });
    connect(picture_, &ElevationPicture::moved, this,
            [this](Qt::MouseButtons b, double x, double y) { drag(b, x, y); });
    connect(picture_, &ElevationPicture::released, this,
            [this](Qt::MouseButton b, double x, double y) { release(b, x, y); });

    // The window sees Ctrl+Z and Ctrl+Y before the control with the focus.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

    // The editor was given to the picture above, so the window computed here can follow its mirror
    // state.
    picture_->setBox(scaffold::Ashiba_ContentBox(edit_));
    toolOptions_[0]->setChecked(true);
    // Comes before the name box is filled, so that a default name is already there to show.
    editor_.fillDefaultName();
    name_->setEditText(Q(edit_.Name));
    resize(960, 600);
    painting_ = false;
    refresh();
}

FrmAshiba::~FrmAshiba() = default;

// A sheet style of 1 is shown as 0, the same replacement that pushSheet() makes before it opens
// the picker.
void FrmAshiba::showSwatches() {
    lineSwatch_->showLine(edit_.LineCr, false);
    sheetSwatch_->showFill(edit_.SheetCr, edit_.SheetStyle == 1 ? 0 : edit_.SheetStyle, false);
}

void FrmAshiba::refresh() {
    // The former value is restored at the end, so a call made while painting_ is already set does
    // not lift the guard early.
    const bool was = painting_;
    painting_ = true;
    editor_.fillDefaultName();
    // Any jack flag other than 0 selects the second button.
    foot_[edit_.JackFlg == 0 ? 0 : 1]->setChecked(true);
    showSwatches();
    // While the box has the focus its text is left alone; otherwise a refresh would wipe out what
    // the user is typing.
    if (!name_->hasFocus()) name_->setEditText(Q(edit_.Name));
    undoButton_->setEnabled(editor_.undoDepth() > 0);
    redoButton_->setEnabled(editor_.redoDepth() > 0);
    picture_->invalidate();
    painting_ = was;
}

// Changing the tool also drops the outline of a picked flight.
void FrmAshiba::chooseTool(const char* tag) {
    if (painting_) return;
    editor_.setTool(tag);
    picture_->setPickedStair(0);
}

void FrmAshiba::chooseFoot(uint8_t jackFlg) {
    if (painting_) return;
    painting_ = true;
    editor_.setFoot(jackFlg);
    painting_ = false;
    refresh();
}

// When there is nothing to undo the editor returns false and the controls are left as they are.
void FrmAshiba::undo() {
    if (editor_.undo()) refresh();
}

void FrmAshiba::redo() {
    if (editor_.redo()) refresh();
}

void FrmAshiba::pushWidthPitch() {
    DlgAshibaWL d(this, context_.widths, context_.pitches);
    // The record's sizes are rounded to whole numbers for the lists, so 914.4 is handed over as
    // 914.
    d.sWidth = static_cast<int16_t>(std::lround(edit_.TateHaba));
    d.sPitch = static_cast<int16_t>(std::lround(edit_.TatePitch));
    PlaceWindow(d, Placement::besideCursor());
    ports_->execDialog(d);
    // The dialog's own Ok field decides, not the result of execDialog(), so a scripted port has to
    // make the dialog set it.
    if (d.Ok == -1) editor_.applyWidthPitch(d.sWidth, d.sPitch);
    refresh();
}

void FrmAshiba::pushLifts() {
    // The lift dialog writes into the record it is given, so it gets a copy, and Cancel simply
    // drops that copy. The copy is declared before the dialog because the dialog keeps a reference
    // to it.
    document::AshibaData work = edit_;
    DlgAshibaDansu d(this, work, ui_);
    PlaceWindow(d, Placement::besideCursor());
    ports_->execDialog(d);
    if (d.DlgOkSw != -1) return;
    editor_.applyLifts(work);
    // New lift heights can change the extent of the scaffold, so the box is fitted again before
    // the refresh.
    picture_->setBox(scaffold::Ashiba_ContentBox(edit_));
    refresh();
}

void FrmAshiba::pushColour() {
    // The picker changes a local value, and the record gets it through the editor only after the
    // picker reports success.
    int32_t colour = edit_.LineCr;
    if (!ports_->pickLineColour(this, pickerPalette(), colour)) return;
    editor_.setLineColor(colour);
    refresh();
}

void FrmAshiba::pushSheet() {
    int32_t colour = edit_.SheetCr;
    int16_t style = edit_.SheetStyle == 1 ? 0 : edit_.SheetStyle;
    if (!ports_->pickSheet(this, pickerPalette(), colour, style)) return;
    editor_.setSheet(colour, style);
    refresh();
}

// The tolerance is in drawing units and follows the current scale, so the reach of a click stays
// the same on the screen. A left press either starts something that release() completes or ends a
// stair end move; a right press looks for a flight.
void FrmAshiba::press(Qt::MouseButton b, double x, double y, Qt::KeyboardModifiers m) {
    const double t = picture_->tolerance();
    if (b == Qt::LeftButton) {
        // Ctrl must be the sole modifier: Ctrl+Shift counts as a press without it.
        const bool ctrlOnly = (m & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) ==
                              Qt::ControlModifier;
        const bool wasMoving = editor_.movingStairEnd();
        editor_.leftPress(x, y, ctrlOnly, t);
        // The editor was moving a stair end before the press and is not any more, so this click
        // ended the move. No release step will refresh the controls for it, so that is done here.
        if (wasMoving && !editor_.movingStairEnd()) {
            picture_->setPickedStair(0);
            refresh();
        }
    } else if (b == Qt::RightButton) {
        if (editor_.rightPress(x, y, t)) {
            picture_->setPickedStair(editor_.pickedStair());
            stairMenu();
        } else {
            picture_->setPickedStair(0);
        }
    }
}

void FrmAshiba::drag(Qt::MouseButtons b, double x, double y) {
    // The picture reports moves with no button held as well, and those are dropped here unless a
    // press is being tracked.
    if (!editor_.tracking()) return;
    // The left button is up although the press is still tracked, as when its release went
    // elsewhere. The editor is told and the band removed.
    if (!(b & Qt::LeftButton)) {
        editor_.move(false);
        picture_->setBand(std::nullopt, -1);
        return;
    }
    const auto [px, py] = editor_.pressPoint();
    picture_->setBand(std::make_pair(QPointF(px, py), QPointF(x, y)), editor_.bandColor());
}

void FrmAshiba::release(Qt::MouseButton b, double x, double y) {
    if (b != Qt::LeftButton || !editor_.tracking()) return;
    // The band goes first, so it is not left on the screen whatever the editor makes of the
    // release.
    picture_->setBand(std::nullopt, -1);
    scaffold::AshibaEditor::Highlight h;
    editor_.release(x, y, picture_->tolerance(), &h);
    refresh();
    if (!h.cells.empty()) {
        picture_->setHighlight(h);
        // A drag keeps its outlines for 10 ms per cell, so 12 cells stay for 120 ms; a single
        // click keeps them for 100 ms. With the picture as context object, the timer does not fire
        // after the picture is destroyed.
        QTimer::singleShot(h.drag ? 10 * static_cast<int>(h.cells.size()) : 100, picture_,
                           [p = picture_] { p->clearHighlight(); });
    }
}

void FrmAshiba::stairMenu() {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuKaidan"));
    QAction* moveEnd = menu.addAction(QStringLiteral("単点移動(&p)"));
    // Moving needs a definite end of the flight; with pickedEnd() at 0 the right click hit none,
    // and just deletion is offered.
    moveEnd->setEnabled(editor_.pickedEnd() != 0);
    menu.addSeparator();
    QAction* del = menu.addAction(QStringLiteral("削除(&D)"));
    QAction* chosen = ports_->popupMenu(menu, QCursor::pos());
    // The flight stays outlined while its end is being moved; press() removes the outline when the
    // move ends.
    if (chosen == moveEnd) {
        editor_.startStairEndMove();
        return;
    }
    if (chosen == del) {
        if (ui_.message("階段を削除します。", "階段削除", platform::MsgButtons::YesNo,
                        platform::MsgIcon::Question) == platform::MsgAnswer::Yes)
            editor_.deleteStair();
        // Answering No keeps the flight but still drops the pick.
        picture_->setPickedStair(0);
        refresh();
        return;
    }
    // Reached when the menu is dismissed without a choice, which returns null.
    picture_->setPickedStair(0);
}

// Returns true when the key was Ctrl+Z or Ctrl+Y, even if there was no step to undo or redo. Other
// modifiers must be up, so Ctrl+Shift+Z is not taken.
bool FrmAshiba::undoKey(QKeyEvent* e) {
    const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (mods != Qt::ControlModifier) return false;
    if (e->key() == Qt::Key_Z) {
        undo();
        return true;
    }
    if (e->key() == Qt::Key_Y) {
        redo();
        return true;
    }
    return false;
}

void FrmAshiba::keyPressEvent(QKeyEvent* e) {
    if (!undoKey(e)) QDialog::keyPressEvent(e);
}

// Qt sends ShortcutOverride before the key press. Accepting it makes the key arrive as an ordinary
// press, which is then handled here and withheld from the control, so the name box does not undo
// its own text instead.
bool FrmAshiba::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const auto mods =
            k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        const bool ours =
            mods == Qt::ControlModifier && (k->key() == Qt::Key_Z || k->key() == Qt::Key_Y);
        if (ours && e->type() == QEvent::ShortcutOverride) {
            e->accept();  // the key press comes here, not to the control's own undo
            return true;
        }
        if (ours) return undoKey(k);
    }
    return QDialog::eventFilter(o, e);
}

void FrmAshiba::closeEvent(QCloseEvent* e) {
    // The close box counts as Cancel.
    QDialog::closeEvent(e);
}

// OK, Cancel, Esc and the close box all end here, since QDialog routes accept() and reject()
// through done(). closed_ makes the closing work run once, so the window is meant for a single
// use.
void FrmAshiba::done(int r) {
    if (!closed_) {
        closed_ = true;
        DlgOkSw = r == QDialog::Accepted ? -1 : 0;
        // The order matters: the typed name is stored first, a default is then filled in where
        // needed, and the editor closes last with the final name in the record. This happens after
        // Cancel too.
        editor_.setName(S(name_->currentText()));
        editor_.fillDefaultName();
        editor_.close();
    }
    QDialog::done(r);
}

}  // namespace plenova::dialogs
