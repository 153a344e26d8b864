/*
 * Edits one set of elevation sheet values, passed in by reference, through a small form. The
 * constructor fills the controls while filling_ is true; after that, leaving a field or choosing a
 * level runs a step that stores the value and, when liveSheet finds a record, also writes it to
 * the page and asks for a repaint. OK runs the offset step again, runs the name step if the text
 * has changed since, and then reads the remaining controls. The values and the document must
 * outlive the dialog.
 */
#include "dialogs/properties/elevation_sheet_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/dialog_helpers.h"
#include "dialogs/properties/dialog_rows.h"
#include "document/levels.h"

namespace plenova::dialogs {

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

constexpr const char* kDuplicateName =
    "他に同じ名称の立面図があります。\n別の名称を入力してください。";

}  // namespace

ElevationSheetDialog::ElevationSheetDialog(properties::ElevationSheetDialog& values,
                                           const properties::DialogContext& c, QWidget* owner,
                                           platform::Ui* ui)
    : QDialog(owner), values_(values), context_(c), ui_(ui) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setObjectName("Dlg_Ritsumen");
    setWindowTitle(U("立面図プロパティ"));
    setStyleSheet("QDialog#Dlg_Ritsumen { background: #FFFFC0; }");
    auto* guard = new FieldFocusGuard(this);
    level_ = new QComboBox;
    level_->setObjectName("ComboKai");
    offset_ = MakeNumberField("TextLvl", guard);
    name_ = new QLineEdit;
    name_->setObjectName("TextName");
    name_->installEventFilter(guard);
    category_ = new QComboBox;
    category_->setObjectName("ComboBunrui");
    auto* categoryLabel = new QLabel;
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(U("名称:")), 0, 0);
    grid->addWidget(name_, 0, 1, 1, 3);
    grid->addWidget(new QLabel(U("設置ﾚﾍﾞﾙ:")), 1, 0);
    grid->addWidget(level_, 1, 1);
    grid->addWidget(new QLabel("+"), 1, 2);
    grid->addWidget(offset_, 1, 3);
    grid->addWidget(new QLabel("(mm)"), 1, 4);
    grid->addWidget(categoryLabel, 2, 0);
    grid->addWidget(category_, 2, 1, 1, 3);
    categoryLabel->hide();
    category_->hide();
    QHBoxLayout* buttons = MakeOkCancelRow(this, false, true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // The first property category, its value passed through (0 when it lies outside).
    int values_count = 0;
    if (c.doc && c.doc->BunruiNum >= 1 && c.doc->BunruiList.contains(1)) {
        const auto& category = c.doc->BunruiList(1);
        categoryLabel->setText(Q(category.BunruiName) + U("："));
        category_->addItem(" ");
        values_count = category.NameNum;
        // Entry 0 is the blank one, so an entry's index equals the stored value. With three names
        // the valid values are 0 to 3, and a 4 is reset to 0 below. A number without a name still
        // gets an empty entry, which keeps the later ones in place.
        for (int i = 1; i <= category.NameNum; ++i)
            category_->addItem(category.Names.contains(i) ? Q(category.Names(i)) : QString());
    }
    if (values.BuiBunrui.Value < 0 || values.BuiBunrui.Value > values_count)
        values.BuiBunrui.Value = 0;
    // A level page given with the values goes before the document's page; with neither, the level
    // list stays empty.
    const document::PageData* page =
        values.LevelPage ? values.LevelPage : (c.doc ? &c.page() : nullptr);
    if (page) FillCombo(level_, document::Set_LevelCombo(*page));
    if (!values.Level.Kai.mixed()) SelectData(level_, values.Level.Kai.Value);
    // A mixed offset leaves the box empty, which offsetLeft takes as nothing to store.
    if (!values.Level.Lvl.mixed()) offset_->setText(FormatNum1(values.Level.Lvl.Value));
    category_->setCurrentIndex(values.BuiBunrui.mixed() ? -1 : values.BuiBunrui.Value);
    if (!values.Name.mixed()) name_->setText(Q(values.Name.Value));
    // The name just filled in counts as already checked, so OK on an untouched name skips the name
    // step.
    named_ = name_->text();
    RememberText(offset_);

    // Qt emits activated only for a choice by the user, not for changes made in code. Choosing a
    // level also runs the name step, so a typed name is checked and applied then.
    connect(level_, &QComboBox::activated, this, [this] {
        if (filling_) return;
        values_.Level.Kai.set(static_cast<int16_t>(level_->currentData().toInt()));
        if (document::RitsumenData* sheet = liveSheet()) {
            sheet->Kai = values_.Level.Kai.Value;
            repaintPlan();
        }
        nameLeft();
    });
    OnLeave(offset_, this, [this] { offsetLeft(); });
    OnLeave(name_, this, [this] { nameLeft(); });
    connect(category_, &QComboBox::activated, this, [this] { values_.BuiBunrui.Sw = 0; });
    // From here on liveSheet may return a record; during the filling it gives null, so the
    // constructor cannot change the page.
    filling_ = false;
}

// The record is looked up afresh on each call, so no pointer into the page is kept between events.
// It is the sheet with index 1 on the current page.
document::RitsumenData* ElevationSheetDialog::liveSheet() {
    document::Document* doc = context_.doc;
    if (filling_ || !context_.elevationMode || !doc || !doc->hasPage(doc->CurPageNo))
        return nullptr;
    document::PageData& page = doc->curPage();
    return page.RtCount >= 1 && page.Rt.contains(1) ? &page.Rt(1) : nullptr;
}

// Called after the record has been written, so a directly connected slot already sees the new
// values.
void ElevationSheetDialog::repaintPlan() {
    emit repaintRequested();
}

// The text is stored and remembered before the duplicate check. If "A" belongs to another sheet,
// typing "A" gives a warning and returns false with the live sheet unchanged, but Value is already
// "A" and OK does not warn again. An empty box leaves a mixed state as it is.
bool ElevationSheetDialog::nameLeft() {
    const QString text = name_->text();
    named_ = text;
    if (!text.isEmpty()) values_.Name.Sw = 0;
    values_.Name.Value = S(text);
    const auto& others = values_.OtherNames;
    if (!text.isEmpty() && std::find(others.begin(), others.end(), S(text)) != others.end()) {
        if (ui_)
            ui_->message(kDuplicateName, S(windowTitle()), platform::MsgButtons::Ok,
                         platform::MsgIcon::Exclamation);
        else
            QMessageBox::warning(this, windowTitle(), U(kDuplicateName));
        KeysBackAfterRefusal(name_);  // for another name
        return false;
    }
    // The sheet and its page tab take the name at once.
    if (document::RitsumenData* sheet = liveSheet(); sheet && sheet->Name != S(text)) {
        sheet->Name = S(text);
        context_.doc->curPage().PageName = S(text);
        repaintPlan();
    }
    return true;
}

// A value outside the range, such as 120000, returns false and keeps accept from closing the
// dialog. An entry of 1500 is stored as 1500 and copied to the live sheet if it differs there. An
// empty box stores nothing, so a mixed offset stays mixed.
bool ElevationSheetDialog::offsetLeft() {
    const bool filled = !offset_->text().trimmed().isEmpty();
    if (!CheckRange(offset_, -99999, 99999, U("設置ﾚﾍﾞﾙ(㎜)"), ui_, this)) return false;
    if (filled) {
        values_.Level.Lvl.set(static_cast<float>(LeadingNumber(offset_->text())));
        if (document::RitsumenData* sheet = liveSheet();
            sheet && sheet->Lvl != values_.Level.Lvl.Value) {
            sheet->Lvl = values_.Level.Lvl.Value;
            repaintPlan();
        }
    }
    return true;
}

void ElevationSheetDialog::keyPressEvent(QKeyEvent* e) {
    // Enter only runs the step of the field in focus and stops here; QDialog would press the
    // default button. Other keys, such as Escape, go on to QDialog.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (focusWidget() == offset_) offsetLeft();
        if (focusWidget() == name_) nameLeft();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The offset comes first because it alone can keep the dialog open. The values are complete before
// QDialog::accept ends the dialog.
void ElevationSheetDialog::accept() {
    if (!offsetLeft()) return;
    // A name not yet through the name step (OK reached without leaving the box) goes through
    // it now: another sheet's name is warned about there, and OK still takes it.
    if (name_->text() != named_) nameLeft();
    ReadLevelList(level_, values_.Level.Kai);
    if (!values_.BuiBunrui.mixed() && category_->currentIndex() >= 0)
        values_.BuiBunrui.Value = static_cast<int16_t>(category_->currentIndex());
    // The name step ends the mixed state for any text that is not empty. A name still mixed here
    // was never given one, and its Value is left alone.
    if (!values_.Name.mixed()) values_.Name.Value = S(name_->text());
    QDialog::accept();
}

}  // namespace plenova::dialogs
