/*
 * Edits the auto-backup interval and the grip size on two tabs. shell::OptionDialogState stands
 * between the caller's fields and the controls: load() splits them into a check box and two
 * numbers, and confirm() builds a state from the controls and converts it back. ShowOptionDialog()
 * wraps one whole run, from copying the values in to taking them back after OK.
 */
#include "dialogs/dlg_option.h"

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

#include "dialogs/dialog_helpers.h"
#include "dialogs/placement.h"
#include "document/page_mapping.h"
#include "geometry/numeric.h"
#include "shell/input_dialogs_model.h"

namespace plenova::dialogs {

DlgOption::DlgOption(QWidget* parent) : QDialog(parent) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setWindowTitle(QStringLiteral("オプション"));
    auto* v = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    WholeTabCaptions(tabs);

    auto* save = new QWidget(tabs);
    auto* sRow = new QHBoxLayout(save);
    backupOn_ = new QCheckBox(QStringLiteral("自動バックアップ:"), save);
    // The limits come from the same state type that load() and confirm() use, so the range of the
    // box and the conversion are kept in one place.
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
    AddButton(bb, "OK", QDialogButtonBox::AcceptRole);
    AddButton(bb, "ｷｬﾝｾﾙ", QDialogButtonBox::RejectRole);
    v->addWidget(bb);
    connect(reset, &QPushButton::clicked, this, &DlgOption::resetPointSize);
    connect(bb, &QDialogButtonBox::accepted, this, &DlgOption::confirm);
    connect(bb, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DlgOption::load() {
    Ok = 0;
    // One interval value carries both the on/off choice and the minutes; Load() separates them,
    // and timerIntervalCT() in confirm() is the way back. A change to one needs the matching
    // change to the other.
    shell::OptionDialogState s = shell::OptionDialogState::Load(TimerInterVal_CT, SelPointSize);
    backupOn_->setChecked(s.backupOn);
    interval_->setValue(s.interval);
    point_->setValue(s.pointSize);
}

// Changes the box alone. SelPointSize follows in confirm(), so a cancel after this button still
// leaves the old size.
void DlgOption::resetPointSize() {
    point_->setValue(shell::OptionDialogState::kPointDefault);
}

void DlgOption::confirm() {
    // A box still holding typed text is taken as when it loses the focus.
    interval_->commitText();
    point_->commitText();
    // The three fields are filled before timerIntervalCT() is called, since the interval it
    // returns is worked out from this state and not from the controls.
    shell::OptionDialogState s;
    s.backupOn = backupOn_->isChecked();
    s.interval = interval_->value();
    s.pointSize = point_->value();
    Ok = -1;
    SelPointSize = static_cast<float>(s.pointSize);
    TimerInterVal_CT = s.timerIntervalCT();
    accept();
}

int DlgOption::exec() {
    load();
    return QDialog::exec();
}

// Both references are read at the start and written only after OK, so on false the caller's values
// are as they were and need no restoring.
bool ShowOptionDialog(QWidget* parent, int16_t& timerIntervalCT, float& selPointSize) {
    DlgOption dlg(parent);
    dlg.TimerInterVal_CT = timerIntervalCT;
    dlg.SelPointSize = selPointSize;
    // Beside the cursor, as the other small input dialogs.
    PlaceWindow(dlg, Placement::besideCursor());
    dlg.exec();
    // Ok decides, not the result of exec(): load() sets it to 0 and confirm() alone sets it to -1,
    // so the cancel button and the close box both end here.
    if (dlg.Ok != -1) return false;
    timerIntervalCT = dlg.TimerInterVal_CT;
    selPointSize = dlg.SelPointSize;
    return true;
}

}  // namespace plenova::dialogs
