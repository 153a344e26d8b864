/*
 * Implements the small entry windows for angles, numbers, page names, options and the choice of a
 * page. Most are modal and follow one pattern: the caller fills the public fields, exec() runs
 * load() to reset Ok and show them, and confirming stores the result and sets Ok to -1. Results
 * count only when Ok is -1, since a refused or cancelled entry leaves it at 0. Two windows differ:
 * the number entry takes its values when it is shown and answers in DlgOkSw, and the page list is
 * a plain window that reports through its callback.
 */
#include "dialogs/input_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "document/page_mapping.h"
#include "geometry/numeric.h"

namespace plenova::dialogs {

namespace {

// Texts are UTF-8 in std::string outside the widgets; this and S() convert at the border.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string S(const QString& s) {
    return s.toStdString();
}

// Goes through the Ui when there is one and otherwise straight to a Qt message box, so a dialog
// made without a Ui can still warn.
void Warn(platform::Ui* ui, QWidget* parent, const char* text, const QString& title) {
    if (ui)
        ui->message(text, S(title), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    else
        QMessageBox::warning(parent, title, QString::fromUtf8(text));
}

// The role decides what a click does: accept and reject buttons raise the box's accepted() and
// rejected(), while an action button raises neither and needs its own connection. The button box
// owns the button.
QPushButton* AddButton(QDialogButtonBox* box, const char* text, QDialogButtonBox::ButtonRole r) {
    return box->addButton(QString::fromUtf8(text), r);
}

}  // namespace

// Limits the characters, not the form: an empty box or "1,-2" passes, so whoever reads the text
// must cope with that. Any text that gets in by typing is acceptable to the validator, so it
// doesn't hold back editingFinished(). The box owns the validator.
void MakeNumberBox(QLineEdit* box) {
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,\\-]*")), box));
}

// ---------------------------------------------------------------------------------------------
// SpinField

SpinField::SpinField(int lo, int hi, QWidget* parent)
    : QWidget(parent), lo_(lo), hi_(hi), value_(lo) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    box_ = new QLineEdit(this);
    box_->setAlignment(Qt::AlignRight);
    MakeNumberBox(box_);
    // Lets eventFilter() see the box lose the focus.
    box_->installEventFilter(this);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    up_->setAutoRepeat(true);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    down_->setAutoRepeat(true);
    buttons->addWidget(up_);
    buttons->addWidget(down_);
    row->addWidget(box_);
    row->addLayout(buttons);
    connect(up_, &QToolButton::clicked, this, [this] { setValue(value_ + 1); });
    connect(down_, &QToolButton::clicked, this, [this] { setValue(value_ - 1); });
    connect(box_, &QLineEdit::editingFinished, this, &SpinField::commitText);
    // value_ already equals lo, so this only fills in the text and emits nothing.
    setValue(lo);
}

// Every change of the value comes through here and is held within lo_ and hi_, which must be in
// order for the clamp. With a range of 1 to 60, 61 becomes 60, and valueChanged is emitted only if
// the value wasn't 60 before.
void SpinField::setValue(int v) {
    int c = std::clamp(v, lo_, hi_);
    bool changed = c != value_;
    value_ = c;
    // Written even when the value is unchanged, so that typed text out of range gives way to the
    // value in force. It comes before the signal, so a slot finds box and value in agreement.
    box_->setText(QString::number(c));
    if (changed) emit valueChanged(c);
}

// Takes over what was typed. A second call is harmless: it reads back the number that the first
// one wrote, so nothing changes and no signal follows.
void SpinField::commitText() {
    setValue(shell::ClampSpinText(S(box_->text()), lo_, hi_));
}

bool SpinField::eventFilter(QObject* watched, QEvent* event) {
    // The event is only watched and still goes on to the box, which needs it for its own handling.
    // If editingFinished() has committed the text already, this repeats it without effect.
    if (watched == box_ && event->type() == QEvent::FocusOut) commitText();
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Dlg_Input

DlgInput::DlgInput(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("丸め角度"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("まるめ角度を設定してください。"), this));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("角度"), this));
    box_ = new QLineEdit(this);
    box_->setAlignment(Qt::AlignRight);
    MakeNumberBox(box_);
    row->addWidget(box_);
    row->addWidget(new QLabel(QStringLiteral("度"), this));
    v->addLayout(row);
    auto* bb = new QDialogButtonBox(this);
    QPushButton* ok = AddButton(bb, "OK", QDialogButtonBox::AcceptRole);
    AddButton(bb, "ｷｬﾝｾﾙ", QDialogButtonBox::RejectRole);
    ok->setDefault(true);  // Enter anywhere means "OK"
    v->addWidget(bb);
    connect(bb, &QDialogButtonBox::accepted, this, &DlgInput::confirm);
    connect(bb, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Runs before each showing, so a dialog used again starts from the current DataM and not from an
// old answer. The text is selected, so typing replaces it.
void DlgInput::load() {
    Ok = 0;
    box_->setText(Q(DataM));
    box_->selectAll();
    box_->setFocus();
}

void DlgInput::confirm() {
    Ok = -1;
    // The text goes back as typed, without conversion: "12.5" stays "12.5" and an empty box gives
    // an empty string. The caller has to turn it into a number.
    DataM = S(box_->text());
    accept();
}

// The fields are shown only by way of exec(); opening the dialog with show() would skip load().
int DlgInput::exec() {
    load();
    return QDialog::exec();
}

// ---------------------------------------------------------------------------------------------
// Dlg_InpPageName

DlgInpPageName::DlgInpPageName(platform::Ui* ui, QWidget* parent) : QDialog(parent), ui_(ui) {
    auto* v = new QVBoxLayout(this);
    box_ = new QLineEdit(this);
    v->addWidget(box_);
    auto* bb = new QDialogButtonBox(this);
    QPushButton* ok = AddButton(bb, "OK", QDialogButtonBox::AcceptRole);
    AddButton(bb, "ｷｬﾝｾﾙ", QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    v->addWidget(bb);
    connect(bb, &QDialogButtonBox::accepted, this, &DlgInpPageName::confirm);
    connect(bb, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DlgInpPageName::load() {
    Ok = 0;
    box_->setText(Q(PageName));
    box_->selectAll();
    box_->setFocus();
}

// CheckPageName() gives no value for a name it refuses. Ok then stays 0 and PageName keeps its old
// value, so cancelling after a refusal changes nothing.
void DlgInpPageName::confirm() {
    auto name = shell::CheckPageName(S(box_->text()), TabCaptions, SelectedTab, ShinkiFlg != 0);
    if (!name) {
        // The message carries the dialog's own title, which the constructor doesn't set; that is
        // up to the caller.
        Warn(ui_, this, shell::kDuplicatePageNameMessage, windowTitle());
        return;  // stays open
    }
    Ok = -1;
    // The name returned by the check is stored, not the text of the box.
    PageName = *name;
    accept();
}

int DlgInpPageName::exec() {
    load();
    return QDialog::exec();
}

// ---------------------------------------------------------------------------------------------
// Z_DataInput

ZDataInput::ZDataInput(QWidget* parent) : QDialog(parent) {
    // This title lasts only until the first showing, when activateFirst() puts the prompt there.
    setWindowTitle(QStringLiteral("数値入力"));
    auto* v = new QVBoxLayout(this);
    box_ = new QLineEdit(this);
    box_->setAlignment(Qt::AlignRight);
    box_->setMaxLength(16);
    MakeNumberBox(box_);
    v->addWidget(box_);
    auto* bb = new QDialogButtonBox(this);
    QPushButton* ok = AddButton(bb, "OK", QDialogButtonBox::AcceptRole);
    AddButton(bb, "ｷｬﾝｾﾙ", QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    v->addWidget(bb);
    connect(bb, &QDialogButtonBox::accepted, this, &ZDataInput::confirm);
    connect(bb, &QDialogButtonBox::rejected, this, &ZDataInput::cancel);
}

// Takes over the caller's prompt, number and format. DlgOkSw goes to 0 here and to -1 only in
// confirm(), so closing the window some other way counts as cancelled.
void ZDataInput::activateFirst() {
    DlgOkSw = 0;
    setWindowTitle(Q(Prompt));
    box_->setText(Q(shell::FormatNumber(InputData, Fmt)));
    box_->selectAll();
    box_->setFocus();
}

void ZDataInput::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A further show event without a hide in between must not run this again, as it would
    // overwrite what the user has typed.
    if (!shownOnce_) {
        shownOnce_ = true;
        activateFirst();
    }
}

void ZDataInput::hideEvent(QHideEvent* e) {
    shownOnce_ = false;  // the next showing takes the new prompt and number
    QDialog::hideEvent(e);
}

void ZDataInput::confirm() {
    std::string t = S(box_->text().trimmed());
    DlgOkSw = -1;
    // Stored before done(), because done() hides the dialog and lets exec() return, and the caller
    // reads the number right after that.
    InputData = geometry::Val_NumText(t);
    done(QDialog::Accepted);
}

// InputData is left alone, so the caller still has the number it passed in.
void ZDataInput::cancel() {
    DlgOkSw = 0;
    done(QDialog::Rejected);
}

// ---------------------------------------------------------------------------------------------
// Dlg_Option

DlgOption::DlgOption(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("オプション"));
    auto* v = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);

    auto* save = new QWidget(tabs);
    auto* sRow = new QHBoxLayout(save);
    backupOn_ = new QCheckBox(QStringLiteral("自動バックアップ:"), save);
    // Both spin fields take their limits from OptionDialogState, so the ranges are kept in one
    // place.
    interval_ = new SpinField(shell::OptionDialogState::kIntervalMin,
                              shell::OptionDialogState::kIntervalMax, save);
    sRow->addWidget(backupOn_);
    sRow->addWidget(interval_);
    sRow->addWidget(new QLabel(QStringLiteral("分毎に行う"), save));
    sRow->addStretch();
    tabs->addTab(save, QStringLiteral("保存"));

    auto* edit = new QWidget(tabs);
    auto* eRow = new QHBoxLayout(edit);
    eRow->addWidget(new QLabel(QStringLiteral("選択時のポイントサイズ:"), edit));
    point_ = new SpinField(shell::OptionDialogState::kPointMin, shell::OptionDialogState::kPointMax,
                           edit);
    eRow->addWidget(point_);
    eRow->addWidget(new QLabel(QStringLiteral("ピクセル"), edit));
    auto* reset = new QPushButton(QStringLiteral("初期値"), edit);
    eRow->addWidget(reset);
    eRow->addStretch();
    tabs->addTab(edit, QStringLiteral("編集"));
    v->addWidget(tabs);

    auto* bb = new QDialogButtonBox(this);
    AddButton(bb, "OK", QDialogButtonBox::AcceptRole)->setDefault(true);
    AddButton(bb, "ｷｬﾝｾﾙ", QDialogButtonBox::RejectRole);
    v->addWidget(bb);
    // This button only refills the field; SelPointSize changes when OK is pressed.
    connect(reset, &QPushButton::clicked, this, &DlgOption::resetPointSize);
    connect(bb, &QDialogButtonBox::accepted, this, &DlgOption::confirm);
    connect(bb, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DlgOption::load() {
    Ok = 0;
    // One number, TimerInterVal_CT, carries both the switch and the minutes. Load() takes it
    // apart, and timerIntervalCT() in confirm() puts it together again.
    shell::OptionDialogState s = shell::OptionDialogState::Load(TimerInterVal_CT, SelPointSize);
    backupOn_->setChecked(s.backupOn);
    // setValue() holds the loaded numbers within the limits of the fields, so a stored value out
    // of range appears as the nearest limit.
    interval_->setValue(s.interval);
    point_->setValue(s.pointSize);
}

void DlgOption::resetPointSize() {
    point_->setValue(shell::OptionDialogState::kPointDefault);
}

void DlgOption::confirm() {
    // A box still holding typed text is taken as when it loses the focus.
    interval_->commitText();
    point_->commitText();
    shell::OptionDialogState s;
    s.backupOn = backupOn_->isChecked();
    s.interval = interval_->value();
    s.pointSize = point_->value();
    Ok = -1;
    SelPointSize = static_cast<float>(s.pointSize);
    // Built from the tick and the minutes together, so both must be in the state before this call.
    TimerInterVal_CT = s.timerIntervalCT();
    accept();
}

int DlgOption::exec() {
    load();
    return QDialog::exec();
}

// Works on the dialog's own copies and writes to the caller's variables only after OK. The return
// value tells the caller whether there are new values to apply.
bool ShowOptionDialog(QWidget* parent, int16_t& timerIntervalCT, float& selPointSize) {
    DlgOption dlg(parent);
    dlg.TimerInterVal_CT = timerIntervalCT;
    dlg.SelPointSize = selPointSize;
    dlg.exec();
    if (dlg.Ok != -1) return false;
    timerIntervalCT = dlg.TimerInterVal_CT;
    selPointSize = dlg.SelPointSize;
    return true;
}

// ---------------------------------------------------------------------------------------------
// dlg_PageCopy

DlgPageCopy::DlgPageCopy(const document::Document& doc, QWidget* parent)
    : QDialog(parent), doc_(doc) {
    // The document is held by reference and read again at each load(), so it must outlive the
    // dialog.
    setWindowTitle(QStringLiteral("ページの移動・コピー"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("表示ページを移動またはコピーします。"), this));
    v->addWidget(new QLabel(QStringLiteral("挿入先を選択してください。"), this));
    auto* cur = new QHBoxLayout;
    cur->addWidget(new QLabel(QStringLiteral("表示ページ："), this));
    current_ = new QLabel(this);
    cur->addWidget(current_);
    cur->addStretch();
    v->addLayout(cur);
    v->addWidget(new QLabel(QStringLiteral("挿入先："), this));
    list_ = new QListWidget(this);
    v->addWidget(list_);
    auto* bb = new QDialogButtonBox(this);
    QPushButton* copy = AddButton(bb, "コピー", QDialogButtonBox::ActionRole);
    move_ = AddButton(bb, "移動", QDialogButtonBox::ActionRole);
    AddButton(bb, "ｷｬﾝｾﾙ", QDialogButtonBox::RejectRole);
    v->addWidget(bb);
    // Copy and move are action buttons, so the button box reports neither as accepted and each is
    // connected by itself. Both end in choose(), which differs only in the Copy flag.
    connect(copy, &QPushButton::clicked, this, [this] { choose(true); });
    connect(move_, &QPushButton::clicked, this, [this] { choose(false); });
    connect(bb, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DlgPageCopy::load() {
    Ok = 0;
    current_->setText(Q(CurrentPageText));
    list_->clear();
    int widest = 0;
    QFontMetrics fm(list_->font());
    for (const std::string& e : shell::PageCopyEntries(doc_)) {
        list_->addItem(Q(e));
        widest = std::max(widest, fm.horizontalAdvance(Q(e)));
    }
    // Pages count from 1 and rows from 0: page 3 selects row 2. With a page number of 0 the first
    // row is taken.
    list_->setCurrentRow(std::max(0, doc_.CurPageNo - 1));
    // A single page has nowhere to move to, though it can still be copied.
    move_->setEnabled(doc_.DocPageCount > 1);
    // Two wide letters are added as room beside the longest entry. The list is widened only when
    // that doesn't fit.
    int need = widest + fm.horizontalAdvance(QStringLiteral("CC"));
    if (need > list_->width()) list_->setMinimumWidth(need);
}

void DlgPageCopy::choose(bool copy) {
    int row = list_->currentRow();
    // Without a selected row there is no place to insert at, so the dialog stays open.
    if (row < 0) return;
    Ok = -1;
    Copy = copy ? -1 : 0;
    // Ichi is a byte that counts from 1, so row 0 gives 1. The limit prevents wrapping: row 299
    // gives 255, where a bare cast would give 44.
    Ichi = static_cast<uint8_t>(std::min(row + 1, 255));
    accept();
}

int DlgPageCopy::exec() {
    load();
    return QDialog::exec();
}

// ---------------------------------------------------------------------------------------------
// frmPage

FrmPage::FrmPage(const document::Document& doc, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), doc_(doc) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    list_ = new QListWidget(this);
    v->addWidget(list_);
    // Enter or a double click on an entry.
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { chooseRow(list_->row(item)); });
}

// Rebuilds the list and fits the window to it. PageSelectEntries() also sets the row to select,
// and if it leaves -1 no row is selected.
void FrmPage::refill() {
    int current = -1;
    list_->clear();
    int widest = 0;
    QFontMetrics fm(list_->font());
    for (const std::string& e : shell::PageSelectEntries(doc_, ritsumenMode, TabPageNo, current)) {
        list_->addItem(Q(e));
        widest = std::max(widest, fm.horizontalAdvance(Q(e)));
    }
    list_->setCurrentRow(current);
    // The height allows one line more than there are entries, up to 400 pixels. With lines of 16
    // pixels, 10 entries give 11 × 16 + 8 = 184, while 30 would need 504 and are cut to 400,
    // leaving the list to scroll.
    resize(widest + fm.horizontalAdvance(QStringLiteral("CC")) + 8,
           std::min(400, fm.height() * (list_->count() + 1) + 8));
}

void FrmPage::chooseRow(int row) {
    // Also catches the -1 that currentRow() gives when nothing is selected.
    if (row < 0 || row >= list_->count()) return;
    // The row is only a place in the list shown for this mode and tab. Get_PlanPageNo() turns the
    // place, counted from 1, into the page number for the callback.
    int16_t page = document::Get_PlanPageNo(ritsumenMode, TabPageNo, static_cast<int16_t>(row + 1));
    if (chosen) chosen(page);
    close();
}

void FrmPage::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Filled at every showing, so changed pages appear. The caller must set ritsumenMode and
    // TabPageNo before showing the window.
    refill();
}

void FrmPage::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        chooseRow(list_->currentRow());
    } else if (e->key() == Qt::Key_Escape) {
        // A plain QWidget doesn't close on Esc as a QDialog does. The callback isn't called.
        close();
    } else {
        QWidget::keyPressEvent(e);
    }
}

// ---------------------------------------------------------------------------------------------
// Dlg_CopyGazou

DlgCopyGazou::DlgCopyGazou(const document::Document& doc, platform::Ui* ui, QWidget* parent)
    : QDialog(parent), doc_(doc), ui_(ui) {
    setWindowTitle(QStringLiteral("ページの選択"));
    auto* v = new QVBoxLayout(this);
    combo_ = new QComboBox(this);
    v->addWidget(combo_);
    auto* bb = new QDialogButtonBox(this);
    AddButton(bb, "OK", QDialogButtonBox::AcceptRole)->setDefault(true);
    AddButton(bb, "ｷｬﾝｾﾙ", QDialogButtonBox::RejectRole);
    v->addWidget(bb);
    connect(bb, &QDialogButtonBox::accepted, this, &DlgCopyGazou::confirm);
    connect(bb, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DlgCopyGazou::load() {
    Ok = 0;
    combo_->clear();
    for (const std::string& e : shell::CopyPictureEntries(doc_)) combo_->addItem(Q(e));
    // An sPage of 0 means no page yet and opens on the first. A number past the end falls back to
    // the last entry: 5 with three entries selects index 2. An empty list gives index -1, which
    // confirm() turns away.
    int page = sPage == 0 ? 1 : sPage;
    combo_->setCurrentIndex(std::min(page, combo_->count()) - 1);
}

void DlgCopyGazou::confirm() {
    int row = combo_->currentIndex();
    if (row < 0) return;
    // sPage is overwritten before the page is checked, so it may hold a refused page after a
    // cancel. The caller must go by Ok.
    sPage = static_cast<uint8_t>(std::min(row + 1, 255));
    // The page on display can't be its own source: the user is warned and may pick another.
    if (sPage == doc_.CurPageNo) {
        Ok = 0;
        Warn(ui_, this, shell::kSamePageMessage, windowTitle());
        return;  // stays open
    }
    Ok = -1;
    accept();
}

int DlgCopyGazou::exec() {
    load();
    return QDialog::exec();
}

}  // namespace plenova::dialogs
