/*
 * Lets the user edit one beam section entry: changes made in the widgets go to a
 * BeamSectionEditor, and the display is read back from it. show_ loads a whole entry, showSection
 * refills the number fields for the cross-section in view, and loading_ keeps the handlers from
 * writing back while the widgets are being filled. A number field is committed when it is left, so
 * step and accept first commit what is still only on screen. The picture paints from its own copy
 * of the working entry, renewed by redraw.
 */
#include "dialogs/properties/beam_section_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"
#include "dialogs/properties/dialog_rows.h"
#include "platform/qt/qt_canvas.h"
#include "properties/beam_section_picture.h"

namespace plenova::dialogs {

namespace {

using properties::BeamField;

QString U(const char* s) {
    return QString::fromUtf8(s);
}

// Up to 15 significant digits without trailing zeros: 300.0 shows as 300 and 12.5 as 12.5.
QString General(double v) {
    return QString::number(v, 'g', 15);
}

}  // namespace

// The picture of the cross-section shown: outline, bars, stirrup and the dimensions of width,
// depth and covers, drawn through the section picture's canvas painter.
class BeamSectionPicture : public QWidget {
  public:
    explicit BeamSectionPicture(QWidget* parent) : QWidget(parent) {
        setObjectName("PictureSection");
        setMinimumSize(240, 240);
    }
    // Hides QWidget::show() within this class. The entry is copied, so a later repaint does not
    // depend on what the editor holds by then; the painting itself waits for the event that
    // update() posts.
    void show(const properties::Haikin_HariDanmen& entry, int section) {
        entry_ = entry;
        section_ = section;
        update();
    }
    // Draws the picture on a canvas of the widget's size (what paintEvent shows).
    void paintOn(platform::Canvas& c) const { properties::Draw_Danmen(c, entry_, section_); }

  protected:
    void paintEvent(QPaintEvent*) override {
        platform::QtCanvas canvas(this);
        paintOn(canvas);
    }

  private:
    properties::Haikin_HariDanmen entry_;
    int section_ = 0;
};

// The widgets are built empty and filled by show_ at the end, so all of them must exist by then.
// ui may be null, in which case fieldLeft shows its messages in a Qt message box.
BeamSectionDialog::BeamSectionDialog(properties::HaikinHariDanmenList& list, int16_t setNo,
                                     QWidget* owner, platform::Ui* ui)
    : QDialog(owner),
      editor_(std::make_unique<properties::BeamSectionEditor>(list, setNo)),
      ui_(ui) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setObjectName("Dlg_HaikinHariSu_Pitch");
    setWindowTitle(U("梁　配筋断面設定設定"));
    auto* guard = new FieldFocusGuard(this);
    // Ties a new number field to the editor value it stands for and commits it through fieldLeft.
    // The order in which this is called fills fields_, so moving a call also moves the field in
    // the Enter order.
    auto field = [&](const char* name, BeamField f) {
        QLineEdit* e = MakeNumberField(name, guard);
        fields_.push_back({e, f});
        OnLeave(e, this, [this, e] { fieldLeft(e); });
        return e;
    };

    // Top row.
    no_ = new QLabel;
    no_->setObjectName("LabelNo");
    no_->setStyleSheet("color: blue; font-weight: bold;");
    name_ = new QLineEdit;
    name_->setObjectName("TextName");
    name_->installEventFilter(guard);
    OnLeave(name_, this, [this] {
        if (!loading_) editor_->setName(S(name_->text()));
        // Leaving the name field need not have changed anything, so the editor is asked; the
        // handlers below enable the button outright because they have just stored a choice.
        next_->setEnabled(editor_->canNext() || editor_->changed());
    });
    previous_ = new QPushButton("<");
    previous_->setObjectName("CommandPrevious");
    next_ = new QPushButton(">");
    next_->setObjectName("CommandNext");
    connect(previous_, &QPushButton::clicked, this, [this] { step(false); });
    connect(next_, &QPushButton::clicked, this, [this] { step(true); });
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(U("No.:")));
    top->addWidget(no_);
    top->addWidget(name_, 1);
    top->addWidget(previous_);
    top->addWidget(next_);

    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(U("幅B(㎜):")));
    sizeRow->addWidget(field("TextB", BeamField::B));
    sizeRow->addWidget(new QLabel(U("成D(㎜):")));
    sizeRow->addWidget(field("TextD", BeamField::D));

    // Sizes and types.
    auto* kinds = new QGroupBox(U("径・タイプ"));
    auto* kindGrid = new QGridLayout(kinds);
    const char* rows[4] = {"主筋", "腹筋", "あばら筋", "巾止筋"};
    // First and last TekkinName number offered per kind of bar, both inclusive: {3, 11} gives nine
    // entries and {1, 4} four. The number is kept as item data because it differs from the
    // position in the list: position 0 of the first box stands for 3.
    const int ranges[4][2] = {{3, 11}, {1, 4}, {1, 4}, {1, 11}};
    for (int k = 0; k < 4; ++k) {
        sizes_[k] = new QComboBox;
        sizes_[k]->setObjectName(QString("ComboSize_%1").arg(k));
        for (int i = ranges[k][0]; i <= ranges[k][1]; ++i)
            sizes_[k]->addItem(Q(properties::TekkinName(static_cast<int16_t>(i))), i);
        // activated comes from a choice by the user, not from the index set by the program, so
        // filling the box in show_ does not store anything.
        connect(sizes_[k], &QComboBox::activated, this, [this, k] {
            if (loading_) return;
            editor_->setSize(k, static_cast<int16_t>(sizes_[k]->currentData().toInt()));
            next_->setEnabled(true);
            redraw();
        });
        kindGrid->addWidget(new QLabel(U(rows[k])), k, 0);
        kindGrid->addWidget(sizes_[k], k, 1);
    }
    stpType_ = new QComboBox;
    stpType_->setObjectName("ComboStpType");
    // The position in the box is the type number passed to the editor, here and for the hook types
    // below, so the captions must keep their order.
    for (const char* t : {"閉鎖型", " Ｏ型", " Ｕ型"}) stpType_->addItem(U(t));
    habaType_ = new QComboBox;
    habaType_->setObjectName("ComboHabaType");
    for (const char* t : {"45,135", "45,45", "45,90"}) habaType_->addItem(U(t));
    connect(stpType_, &QComboBox::activated, this, [this](int i) {
        if (loading_) return;
        editor_->setStirrupType(static_cast<int16_t>(i));
        next_->setEnabled(true);
        redraw();
    });
    connect(habaType_, &QComboBox::activated, this, [this](int i) {
        if (loading_) return;
        editor_->setHookType(static_cast<int16_t>(i));
        next_->setEnabled(true);
    });
    kindGrid->addWidget(stpType_, 2, 2);
    kindGrid->addWidget(habaType_, 3, 2);

    auto* covers = new QGroupBox(U("かぶり厚(㎜)"));
    auto* coverRow = new QHBoxLayout(covers);
    coverRow->addWidget(new QLabel(U("上:")));
    coverRow->addWidget(field("TextCover_0", BeamField::CoverTop));
    coverRow->addWidget(new QLabel(U("下:")));
    coverRow->addWidget(field("TextCover_1", BeamField::CoverBottom));
    coverRow->addWidget(new QLabel(U("側:")));
    coverRow->addWidget(field("TextCover_2", BeamField::CoverSide));

    // Cross-sections.
    auto* sections = new QGroupBox(U("始端・中央・終端別 断面設定"));
    auto* sectionBox = new QVBoxLayout(sections);
    auto* modeRow = new QHBoxLayout;
    const char* modeNames[3] = {"均一断面", "端部・中央別", "始端・中央・終端別"};
    for (int m = 0; m < 3; ++m) {
        modes_[m] = new QRadioButton(U(modeNames[m]));
        modes_[m]->setObjectName(QString("OptionMode_%1").arg(m));
        // clicked is not emitted by setChecked, which is why show_ calls chooseMode itself after
        // checking a button.
        connect(modes_[m], &QRadioButton::clicked, this, [this, m] { chooseMode(m); });
        modeRow->addWidget(modes_[m]);
    }
    tabs_ = new QTabBar;
    tabs_->setObjectName("TabSection");
    for (const char* t : {"始端", "中央", "終端"}) tabs_->addTab(U(t));
    // Connected after the tabs are added, because the first addTab already changes the current
    // index from -1 to 0 and the handler would then use widgets that do not exist yet.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int i) {
        if (loading_) return;
        editor_->showSection(i);
        showSection();
    });
    copy_ = new QPushButton(U("コピー"));
    copy_->setObjectName("CommandCopy");
    paste_ = new QPushButton(U("貼り付け"));
    paste_->setObjectName("CommandPaste");
    // Disabled until the first copy; from then on it stays enabled, also after stepping to another
    // entry.
    paste_->setEnabled(false);
    connect(copy_, &QPushButton::clicked, this, [this] {
        editor_->copySection();
        paste_->setEnabled(true);
    });
    connect(paste_, &QPushButton::clicked, this, [this] {
        editor_->pasteSection();
        // The fields still hold the numbers from before the paste; a later fieldLeft would write
        // them back over the pasted ones if they were not refilled.
        showSection();
        next_->setEnabled(true);
    });
    auto* counts = new QGridLayout;
    counts->addWidget(new QLabel(U("上端主筋本数")), 0, 0);
    counts->addWidget(new QLabel(U("下端主筋本数")), 0, 2);
    const char* layers[3] = {"1段め:", "2段め:", "3段め:"};
    for (int k = 0; k < 3; ++k) {
        counts->addWidget(new QLabel(U(layers[k])), k + 1, 0);
        // The cast relies on the three top layers being consecutive in BeamField, so that Top1 + 2
        // is the third one. The bottom layers below rely on the same.
        counts->addWidget(field(QString("TextTop_%1").arg(k + 1).toUtf8().constData(),
                                static_cast<BeamField>(static_cast<int>(BeamField::Top1) + k)),
                          k + 1, 1);
    }
    counts->addWidget(new QLabel(U("左右腹筋本数:")), 4, 0);
    // Created between the two loops so that Enter goes from the third top layer to this field and
    // then to the first bottom layer, whatever the grid positions are.
    counts->addWidget(field("TextWeb", BeamField::Web), 4, 1);
    for (int k = 0; k < 3; ++k) {
        counts->addWidget(new QLabel(U(layers[k])), k + 1, 2);
        counts->addWidget(field(QString("TextBottom_%1").arg(k + 1).toUtf8().constData(),
                                static_cast<BeamField>(static_cast<int>(BeamField::Bottom1) + k)),
                          k + 1, 3);
    }
    counts->addWidget(new QLabel(U("あばら筋ピッチ:")), 5, 0);
    counts->addWidget(field("TextPitch", BeamField::Pitch), 5, 1);
    counts->addWidget(new QLabel(U("㎜")), 5, 2);
    // Fields from Top1 onward in the enum, apart from the pitch, take two characters, so a typed
    // count cannot exceed 99. A value added to BeamField after Top1 gets this limit too.
    for (auto& [f, kind] : fields_)
        if (kind >= BeamField::Top1 && kind != BeamField::Pitch) f->setMaxLength(2);
    auto* copyRow = new QHBoxLayout;
    copyRow->addStretch();
    copyRow->addWidget(copy_);
    copyRow->addWidget(paste_);
    sectionBox->addLayout(modeRow);
    sectionBox->addWidget(tabs_);
    sectionBox->addLayout(copyRow);
    auto* sectionRow = new QHBoxLayout;
    picture_ = new BeamSectionPicture(this);
    sectionRow->addWidget(picture_, 1);
    sectionRow->addLayout(counts);
    sectionBox->addLayout(sectionRow);

    QHBoxLayout* buttons = MakeOkCancelRow(this, false, true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(sizeRow);
    layout->addWidget(kinds);
    layout->addWidget(covers);
    layout->addWidget(sections);
    layout->addLayout(buttons);
    show_();
}

BeamSectionDialog::~BeamSectionDialog() = default;

// Brings every widget in line with the editor's current entry, after construction and after each
// step. The number fields come last, through the one showSection call made once loading_ is off,
// so they are filled a single time for section 0.
void BeamSectionDialog::show_() {
    loading_ = true;
    const properties::Haikin_HariDanmen& w = editor_->work();
    no_->setText(QString::number(editor_->SetNo()));
    name_->setText(Q(w.HariName));
    const int16_t sizes[4] = {w.ShukinKei, w.FukkinKei, w.StpKei, w.HabaKei};
    for (int k = 0; k < 4; ++k) SelectData(sizes_[k], sizes[k]);
    stpType_->setCurrentIndex(w.StpType);
    habaType_->setCurrentIndex(w.HabaType);
    modes_[editor_->mode()]->setChecked(true);
    chooseMode(editor_->mode());
    tabs_->setCurrentIndex(0);
    // The tab handler returns early while loading_ is set, and setCurrentIndex emits nothing if
    // tab 0 is already current, so the editor must be told directly.
    editor_->showSection(0);
    loading_ = false;
    showSection();
    previous_->setEnabled(editor_->canPrevious());
    next_->setEnabled(editor_->canNext());
}

// Fits the tabs to the mode: 0 shows one, 1 shows two and 2 shows three. Tabs are hidden rather
// than removed, so a tab's index remains the section number given to the editor.
void BeamSectionDialog::chooseMode(int mode) {
    editor_->setMode(mode);
    tabs_->setTabText(0, U(mode == 0 ? "均一断面" : mode == 1 ? "端部" : "始端"));
    tabs_->setTabVisible(1, mode >= 1);
    tabs_->setTabVisible(2, mode == 2);
    // An index above the last one the mode allows, such as 2 in mode 1, falls back to tab 0.
    // Outside loading the tab handler then passes the new section to the editor.
    if (tabs_->currentIndex() > (mode == 0 ? 0 : mode == 1 ? 1 : 2)) tabs_->setCurrentIndex(0);
    copy_->setVisible(mode != 0);
    paste_->setVisible(mode != 0);
    if (!loading_) showSection();
}

// Refills all number fields, including width, depth and covers, which belong to the whole entry.
// The remembered texts are what accept compares with to find edits not committed yet.
void BeamSectionDialog::showSection() {
    for (auto& [f, kind] : fields_) {
        f->setText(General(editor_->number(kind)));
        RememberText(f);
    }
    redraw();
    // The caption depends on both the tab and the mode, so the tooltips are rebuilt with every
    // refill.
    const QString caption = tabs_->tabText(tabs_->currentIndex());
    copy_->setToolTip(caption + U("タブのデータをコピーする。"));
    paste_->setToolTip(U("コピーしたタブのデータを") + caption + U("タブのデータに貼り付ける。"));
}

void BeamSectionDialog::redraw() {
    picture_->show(editor_->work(), editor_->shown());
}

// Commits one field to the editor. setNumber returns the value it really used, which may differ
// from the typed one, and fills message when it objects; the field is rewritten with the used
// value in both cases. A field that is not in fields_ is ignored.
void BeamSectionDialog::fieldLeft(QLineEdit* field) {
    if (loading_) return;
    for (auto& [f, kind] : fields_) {
        if (f != field) continue;
        std::string message;
        const double before = editor_->number(kind);
        const double used = editor_->setNumber(kind, LeadingNumber(f->text()), &message);
        if (!message.empty()) {
            if (ui_)
                ui_->message(message, S(windowTitle()), platform::MsgButtons::Ok,
                             platform::MsgIcon::None);
            else
                QMessageBox::information(this, windowTitle(), Q(message));
        }
        f->setText(General(used));
        RememberText(f);
        // Refused as typed: the field keeps the keys, the value used selected.
        if (!message.empty()) KeysBackAfterRefusal(f);
        // Compared with the value before, not with the typed text: if 300 was stored and a refused
        // entry ends up as 300 again, nothing has changed and the button keeps its state.
        if (used != before) next_->setEnabled(true);
        redraw();
        return;
    }
}

// Writes every field and the name to the editor before it moves, because show_ then overwrites the
// widgets and an edit still only on screen would be lost. A message from fieldLeft does not stop
// the step; it goes on with the value used.
void BeamSectionDialog::step(bool forward) {
    for (auto& [f, kind] : fields_) fieldLeft(f);
    editor_->setName(S(name_->text()));
    if (forward)
        editor_->next();
    else
        editor_->previous();
    show_();
}

void BeamSectionDialog::keyPressEvent(QKeyEvent* e) {
    // Enter and Down go to the next field, Up to the previous one.
    const int key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down || key == Qt::Key_Up) {
        std::vector<QLineEdit*> order{name_};
        for (auto& [f, kind] : fields_) order.push_back(f);
        const auto at = std::find(order.begin(), order.end(), focusWidget());
        // With the focus outside these fields the key is swallowed. Passed on to QDialog, Enter
        // would press the default button.
        if (at == order.end()) return;
        const std::ptrdiff_t i = at - order.begin();
        // Clamped rather than wrapped round. The name and 13 number fields make 14 places, so Up
        // at 0 gives -1 and stays at 0, and Down at 13 gives 14 and stays at 13.
        const std::ptrdiff_t j = std::clamp<std::ptrdiff_t>(
            i + (key == Qt::Key_Up ? -1 : 1), 0, static_cast<std::ptrdiff_t>(order.size()) - 1);
        order[static_cast<std::size_t>(j)]->setFocus();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Fields whose text equals the remembered one are skipped, so OK does not check again what nobody
// touched. Everything must reach the editor before ok(), and the dialog closes even if a field was
// corrected with a message.
void BeamSectionDialog::accept() {
    for (auto& [f, kind] : fields_)
        if (f->text() != RememberedText(f)) fieldLeft(f);
    editor_->setName(S(name_->text()));
    editor_->ok();
    QDialog::accept();
}

// Esc and the window's close button also end up here, so they undo the edits just as Cancel does.
void BeamSectionDialog::reject() {
    editor_->cancel();
    QDialog::reject();
}

}  // namespace plenova::dialogs
