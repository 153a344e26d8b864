/*
 * Edits one set of text properties: the constructor copies values_ into the widgets, and accept()
 * reads the widgets back into it. A mixed value leaves its control blank or grey. Some choices,
 * such as the colours and the frame, go into values_ as soon as they are made, the rest on OK.
 * loaded_ stays false while the form fills itself, so that filling does not pass for the user's
 * input. Typing runs through textChanged(), which offers history entries, and chooseEntry() puts
 * one back into the text. The event filter and keyPressEvent() share out Enter, Escape and the
 * arrow keys between text, list, offset and form.
 */
#include "dialogs/properties/text_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "dialogs/dialog_helpers.h"
#include "dialogs/form_keys.h"
#include "dialogs/properties/dialog_fields.h"
#include "dialogs/properties/dialog_pictures.h"
#include "dialogs/properties/dialog_rows.h"
#include "dialogs/properties/font_pickers.h"
#include "dialogs/select_on_focus.h"
#include "document/levels.h"
#include "draw/font_lists.h"
#include "platform/qt/qt_list_box.h"

namespace plenova::dialogs {

namespace {

// Both ends belong to the range: 99999 passes and 100000 is refused. The message in checkLevel()
// spells the same limits out as text, so the two must change together.
constexpr double kLevelLimit = 99999;

void PaintButton(QPushButton* b, int32_t colour) {
    ShowSwatchColour(b, ToQColor(colour));
}

}  // namespace

QString TextDialog::CurrentLine(const QString& text) {
    QString t = text;
    // Takes off one line break, no more: "a\nb\n" gives "b", while "a\n\n" gives an empty line,
    // for which textChanged() looks nothing up in the multi-line mode.
    if (t.endsWith('\n')) t.chop(1);
    const int at = t.lastIndexOf('\n');
    return at < 0 ? t : t.mid(at + 1);
}

QString TextDialog::InsertEntry(const QString& text, const QString& prefix, bool hasPrefix,
                                const QString& entry) {
    if (!hasPrefix) return text + entry;
    // An empty prefix is kept away from lastIndexOf, which would find it at the end of the text
    // and so append the entry; with -1 the entry replaces the whole text instead.
    const int at = prefix.isEmpty() ? -1 : text.lastIndexOf(prefix);
    if (at <= 0) return entry;
    // With the text "ab\ncd", the prefix "cd" and the entry "cdef", the prefix is found at 3 and
    // the result is "ab\ncdef". Anything after the prefix goes too, a final line break included.
    return text.left(at) + entry;
}

TextDialog::TextDialog(properties::TextDialog& values, const properties::DialogContext& c,
                       ColourPalette& palette, shell::TextHistory* history, QWidget* owner,
                       platform::Ui* ui)
    : QDialog(owner),
      values_(values),
      context_(c),
      palette_(palette),
      history_(history),
      ui_(ui),
      elevation_(c.elevationMode) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setObjectName("dlgLevel_Text");
    setWindowTitle(QString::fromUtf8("3D テキストレベル設定"));

    // The text, its history list and the multi-line switch.
    single_ = new QLineEdit;
    single_->setObjectName("TextMoji");
    single_->installEventFilter(this);
    multiBox_ = new QPlainTextEdit;
    multiBox_->setObjectName("TextMojiMulti");
    multiBox_->hide();
    multiBox_->installEventFilter(this);
    multiCheck_ = new QCheckBox(QString::fromUtf8("複数行入力ボックスに変更"));
    multiCheck_->setObjectName("CheckMulti");
    // The switch works one way: switchToMultiLine() hides this check box, so the user cannot go
    // back to the single line while the dialog is open.
    connect(multiCheck_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) switchToMultiLine();
    });
    auto* historyButton = new QPushButton(QString::fromUtf8("▼"));
    historyButton->setObjectName("CommandHistory");
    historyButton->setToolTip(QString::fromUtf8("入力文字履歴リスト表示"));
    connect(historyButton, &QPushButton::clicked, this, [this] { listAll(); });
    auto* closeButton = new QPushButton(QString::fromUtf8("閉"));
    closeButton->setToolTip(QString::fromUtf8("入力文字履歴リスト閉じる"));
    connect(closeButton, &QPushButton::clicked, this, [this] { hideList(); });
    list_ = new QListWidget;
    list_->setObjectName("ListHistory");
    list_->hide();
    list_->installEventFilter(this);
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { chooseEntry(list_->row(item)); });
    // textEdited reports the user's typing and not setText(), so neither filling the form nor
    // inserting an entry brings up the list in the single-line mode.
    connect(single_, &QLineEdit::textEdited, this, [this] { textChanged(); });
    // Unlike textEdited, this signal also comes from setPlainText(). The test keeps it quiet while
    // the constructor fills the box; later, inserting an entry does reach textChanged(), which
    // chooseEntry() allows for.
    connect(multiBox_, &QPlainTextEdit::textChanged, this, [this] {
        if (multi_ && loaded_) textChanged();
    });
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(single_, 1);
    textRow->addWidget(multiBox_, 1);
    textRow->addWidget(historyButton);
    textRow->addWidget(closeButton);

    // Font tab.
    auto* fontPage = new QWidget;
    font_ = new QComboBox;
    font_->setObjectName("ComboFont");
    FillFontCombo(font_, InstalledFonts());
    style_ = new QComboBox;
    style_->setObjectName("ComboStyle");
    FillFontStyleList(style_);
    sizeList_ = new QComboBox;
    sizeList_->setObjectName("ComboSize");
    {
        platform::QtComboListBox sizes(sizeList_);
        draw::Set_FontSizeList(sizes);
    }
    size_ = new QLineEdit;
    size_->setObjectName("TextSize");
    // The pattern limits the characters, not the form of the number: an empty field or a second
    // point gets through. sizeLeft() and accept() therefore both handle text that converts to 0.
    size_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.]*"), this));
    // activated comes from the user's choice alone. When sizeLeft() moves the list to match the
    // typed size, nothing is written back over the field.
    connect(sizeList_, &QComboBox::activated, this,
            [this] { size_->setText(sizeList_->currentText().trimmed()); });
    OnLeave(size_, this, [this] { sizeLeft(); });
    fontColour_ = new QPushButton;
    fontColour_->setObjectName("CommandFontColor");
    connect(fontColour_, &QPushButton::clicked, this, [this] {
        // The picker works on a copy, so a cancelled choice leaves fontCr_ and the button as they
        // were.
        int32_t cr = fontCr_;
        if (PickLineColour(this, palette_, QString::fromUtf8("文字色設定"), cr,
                           values_.FontCr.mixed()))
            setTextColour(cr);
    });
    frames_ = new QButtonGroup(this);
    auto* frameRow = new QHBoxLayout;
    const char* frameNames[3] = {"なし", "四角枠", "丸枠"};
    for (int k = 0; k < 3; ++k) {
        auto* r = new QRadioButton(QString::fromUtf8(frameNames[k]));
        r->setObjectName(QString("OptionWaku_%1").arg(k));
        // The button ids 0 to 2 are the FontWaku values themselves: filling looks a button up by
        // the value, and chooseFrame() stores the id it is handed.
        frames_->addButton(r, k);
        frameRow->addWidget(r);
    }
    // idClicked comes from clicks and not from setChecked(), so showing the stored frame below
    // does not count as choosing one.
    connect(frames_, &QButtonGroup::idClicked, this, [this](int k) { chooseFrame(k); });
    frameColourLabel_ = new QLabel(QString::fromUtf8("線色:"));
    frameColour_ = new QPushButton;
    frameColour_->setObjectName("CommandWakuColor");
    connect(frameColour_, &QPushButton::clicked, this, [this] {
        int32_t cr = wakuCr_;
        if (PickLineColour(this, palette_, QString::fromUtf8("文字枠色設定"), cr,
                           values_.WakuColor.mixed()))
            setFrameColour(cr);
    });
    frameRow->addWidget(frameColourLabel_);
    frameRow->addWidget(frameColour_);
    auto* fontGrid = new QGridLayout(fontPage);
    fontGrid->addWidget(new QLabel(QString::fromUtf8("フォント:")), 0, 0);
    fontGrid->addWidget(font_, 0, 1, 1, 3);
    fontGrid->addWidget(new QLabel(QString::fromUtf8("スタイル:")), 1, 0);
    fontGrid->addWidget(style_, 1, 1);
    fontGrid->addWidget(new QLabel(QString::fromUtf8("サイズ:")), 1, 2);
    auto* sizeBox = new QHBoxLayout;
    sizeBox->addWidget(size_);
    sizeBox->addWidget(sizeList_);
    fontGrid->addLayout(sizeBox, 1, 3);
    fontGrid->addWidget(new QLabel(QString::fromUtf8("文字色:")), 2, 0);
    fontGrid->addWidget(fontColour_, 2, 1);
    auto* frameFrame = new QGroupBox(QString::fromUtf8("文字枠"));
    frameFrame->setLayout(frameRow);
    fontGrid->addWidget(frameFrame, 3, 0, 1, 4);

    // Level tab.
    auto* levelPage = new QWidget;
    auto* levelFrame = new QGroupBox(
        QString::fromUtf8(elevation_ ? "立面ラインからの水平位置1" : "テキストレベル_Lv1"));
    level_ = new QComboBox;
    level_->setObjectName("ComboKai");
    offset_ = new QLineEdit;
    offset_->setObjectName("TextLvl");
    offset_->setValidator(new QRegularExpressionValidator(QRegularExpression("[-0-9.]*"), this));
    offset_->installEventFilter(this);
    // A field left blank is passed over, so walking through a mixed offset does not turn it into a
    // number.
    OnLeave(offset_, this, [this] {
        if (loaded_ && !offset_->text().trimmed().isEmpty()) checkLevel();
    });
    // The list's row is read in accept(); here the level is only marked as chosen by the user.
    connect(level_, &QComboBox::activated, this, [this] {
        if (loaded_) values_.Level.Kai.Sw = 0;
    });
    AddLevelRow(new QHBoxLayout(levelFrame), level_, offset_, elevation_);
    auto* frame3D = new QGroupBox(QString::fromUtf8("3D表示"));
    upright_ = new QCheckBox(QString::fromUtf8("垂直に立てて表示。"));
    upright_->setObjectName("Check3D_0");
    facing_ = new QCheckBox(QString::fromUtf8("常に正面を向く。(垂直表示時)"));
    facing_->setObjectName("Check3D_1");
    for (QCheckBox* b : {upright_, facing_})
        connect(b, &QCheckBox::clicked, this, [this, b] { check3D(b); });
    auto* box3D = new QVBoxLayout(frame3D);
    box3D->addWidget(upright_);
    box3D->addWidget(facing_);
    // The elevation mode has no 3D display choice, and accept() stores 0 for it there.
    frame3D->setVisible(!elevation_);
    QGroupBox* layerFrame = MakeLayerFrame(layer_, elevation_);
    picture3D_ = new CanvasPicture("Picture3D");
    auto* levelLayout = new QVBoxLayout(levelPage);
    levelLayout->addWidget(picture3D_);
    levelLayout->addWidget(levelFrame);
    // The level list button: plan mode only.
    levelListButton_ = MakeLevelListButton();
    levelListButton_->setVisible(!elevation_);
    levelLayout->addWidget(levelListButton_, 0, Qt::AlignLeft);
    levelLayout->addWidget(frame3D);
    levelLayout->addStretch();

    // The order of the tabs is a rule: index 1 must stay the level tab, because the event filter,
    // keyPressEvent() and enterPressed() test for it to decide what Enter does.
    tabs_ = new QTabWidget;
    WholeTabCaptions(tabs_);
    tabs_->setObjectName("SSTab1");
    tabs_->addTab(fontPage, QString::fromUtf8("フォント"));
    tabs_->addTab(levelPage, QString::fromUtf8("3D レベル"));

    // No default button: Enter confirms only from the one-line text and on the level tab.
    // The form sees Enter first: on the level tab it confirms, a focused button included.
    FormSeesEnterFirst(this);
    QHBoxLayout* okRow = MakeOkCancelRow(this, false, false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(textRow);
    layout->addWidget(list_);
    layout->addWidget(multiCheck_);
    layout->addWidget(layerFrame);
    layout->addWidget(tabs_);
    layout->addLayout(okRow);

    // Filling: no switch changes.
    if (values.TextYousiki != 0) switchToMultiLine();
    if (!values.Text.mixed()) {
        // Inside the dialog lines are parted by "\n" alone, which is what CurrentLine() searches
        // for; accept() restores the CR LF pairs.
        setText(Q(values.Text.Value).replace("\r\n", "\n"));
        single_->selectAll();
        multiBox_->selectAll();
    }
    if (!values.FontName.mixed())
        font_->setCurrentIndex(font_->findText(Q(values.FontName.Value)));
    else
        font_->setCurrentIndex(-1);
    if (values.FontBold.mixed() || values.FontItalic.mixed())
        style_->setCurrentIndex(-1);
    else
        style_->setCurrentIndex((values.FontBold.Value != 0 ? 2 : 0) +
                                (values.FontItalic.Value != 0 ? 1 : 0));
    if (!values.FontSize.mixed()) {
        size_->setText(FormatNum1(values.FontSize.Value));
        int at = 0;
        // The list moves to the first entry that is not smaller than the stored size, or to row 0
        // if there is none. With entries 9 and 10, a size of 9.5 selects 10, while the field
        // beside it keeps the exact 9.5.
        for (int i = 0; i < sizeList_->count(); ++i)
            if (sizeList_->itemData(i).toInt() >= values.FontSize.Value) {
                at = i;
                break;
            }
        sizeList_->setCurrentIndex(at);
    } else {
        sizeList_->setCurrentIndex(-1);
    }
    if (!values.FontCr.mixed()) {
        fontCr_ = values.FontCr.Value;
        PaintButton(fontColour_, fontCr_);
    }
    wakuCr_ = values.WakuColor.Value;
    // Only 0 to 2 have a button. For a mixed value or any other number no frame is checked, and
    // the colour button is neither painted nor switched.
    if (!values.FontWaku.mixed() && values.FontWaku.Value >= 0 && values.FontWaku.Value <= 2) {
        frames_->button(values.FontWaku.Value)->setChecked(true);
        const bool on = values.FontWaku.Value != 0;
        frameColour_->setEnabled(on);
        frameColourLabel_->setEnabled(on);
        PaintButton(frameColour_, on ? wakuCr_ : 0xC0C0C0);
    }
    if (context_.doc) {
        const document::ListItems levels = document::Set_LevelCombo(context_.page());
        FillCombo(level_, levels);
        FillCombo(layer_, levels);
    }
    // A mixed offset stays blank, so text found in this field later was typed by the user;
    // checkLevel() relies on that.
    if (!values.Level.Lvl.mixed())
        offset_->setText(Q(document::Format_Num1(values.Level.Lvl.Value)));
    if (!elevation_ && !values.Level.Kai.mixed())
        level_->setCurrentIndex(level_->findData(values.Level.Kai.Value));
    // Text3D is 0 for lying, 1 for upright and facing the viewer, 2 for upright only. A mixed
    // value shows both boxes grey until check3D() settles them.
    if (values.Text3D.mixed()) {
        for (QCheckBox* b : {upright_, facing_}) {
            b->setTristate(true);
            b->setCheckState(Qt::PartiallyChecked);
        }
    } else {
        upright_->setChecked(values.Text3D.Value != 0);
        facing_->setChecked(values.Text3D.Value == 1);
    }
    if (elevation_ && !values.Levellayer.mixed())
        layer_->setCurrentIndex(layer_->findData(values.Levellayer.Value));
    // This is the text a refused entry falls back to. The event filter renews it each time the
    // field gains focus.
    offset_->setProperty("remembered", offset_->text());
    tabs_->setCurrentIndex(std::clamp<int>(values.Tab, 0, 1));
    // From here on the handlers take changes as the user's and mark the values, so everything that
    // fills the form must stand above this line.
    loaded_ = true;
    showPicture();
}

void TextDialog::showPicture() {
    TextPose pose = TextPose::Lying;
    if (elevation_)
        pose = TextPose::Elevation;
    else if (upright_->checkState() == Qt::Checked)
        pose = facing_->checkState() == Qt::Unchecked ? TextPose::Standing : TextPose::Facing;
    // The names are picked by the number of the pose, so their order has to follow the values of
    // TextPose.
    const char* names[4] = {"lying", "standing", "facing", "elevation"};
    picture_ = names[static_cast<int>(pose)];
    // The pose is captured by value because the drawing is kept and may run after this function
    // has returned.
    picture3D_->setDrawing([pose](platform::Canvas& c) { DrawTextPicture(c, pose); });
}

QString TextDialog::text() const {
    return multi_ ? multiBox_->toPlainText() : single_->text();
}

void TextDialog::setText(const QString& t) {
    if (multi_) {
        multiBox_->setPlainText(t);
        // setPlainText() puts the cursor at the start; it goes to the end so that the user can
        // type on after an inserted entry.
        multiBox_->moveCursor(QTextCursor::End);
    } else {
        single_->setText(t);
    }
}

void TextDialog::switchToMultiLine() {
    if (multi_) return;
    const QString t = single_->text();
    // multi_ changes before the box is filled: the box's change signal is only followed when it is
    // set, and text() must already read from the new box by then.
    multi_ = true;
    values_.TextYousiki = 1;
    multiCheck_->hide();
    single_->hide();
    multiBox_->show();
    multiBox_->setPlainText(t);
    multiBox_->setFocus();
}

void TextDialog::textChanged() {
    if (!history_) return;
    const QString line = CurrentLine(text());
    // On an empty line of the multi-line box nothing is looked up and the list stays as it is. In
    // the single-line mode an empty text does go to the lookup.
    if (multi_ && line.isEmpty()) return;
    const std::vector<std::string> matches = shell::Dic_Matches(*history_, S(line));
    // A single match equal to the line has nothing to add, so the list closes as it does when
    // there is no match.
    if (matches.empty() || (matches.size() == 1 && Q(matches[0]) == line)) {
        hideList();
        return;
    }
    list_->clear();
    for (const std::string& m : matches) list_->addItem(Q(m));
    list_->show();
    // The line is kept as it was at the lookup, because InsertEntry() needs it to find the part
    // that the entry replaces. The focus stays in the text, so typing goes on.
    prefix_ = line;
    hasPrefix_ = true;
}

void TextDialog::listAll() {
    if (!history_ || history_->empty()) return;
    list_->clear();
    for (const std::string& t : history_->texts()) list_->addItem(Q(t));
    // The whole history was not looked up from a typed line, so an entry chosen from it is
    // appended: "ab" and the entry "xy" give "abxy".
    hasPrefix_ = false;
    prefix_.clear();
    list_->show();
    // Clearing the list left it without a current row; taking the first one gives Enter an entry
    // to choose at once.
    if (list_->currentRow() < 0) list_->setCurrentRow(0);
    list_->setFocus();
}

void TextDialog::hideList() {
    list_->hide();
    list_->clear();
    prefix_.clear();
    hasPrefix_ = false;
}

QStringList TextDialog::offered() const {
    QStringList out;
    // isHidden() asks whether the list itself was hidden, so the answer also holds while the
    // dialog is not on the screen.
    if (list_->isHidden()) return out;
    for (int i = 0; i < list_->count(); ++i) out << list_->item(i)->text();
    return out;
}

void TextDialog::chooseEntry(int i) {
    if (i < 0 || i >= list_->count()) return;
    const QString entry = list_->item(i)->text();
    // The order matters: the entry's text and the prefix are read before hideList(), which deletes
    // the items and resets the prefix.
    const QString t = InsertEntry(text(), prefix_, hasPrefix_, entry);
    hideList();
    setText(t);
    hideList();  // the change itself may have listed matches again
    (multi_ ? static_cast<QWidget*>(multiBox_) : single_)->setFocus();
}

// Keeps the two boxes consistent, since a text can only face the viewer when it stands upright:
// checking facing checks upright, and clearing upright clears facing. After a click neither box is
// grey any more, so accept() can read them as plain yes or no.
void TextDialog::check3D(QCheckBox* clicked) {
    if (guard_ || !loaded_) return;
    guard_ = true;
    clicked->setTristate(false);
    auto set = [](QCheckBox* b, bool on) {
        b->setTristate(false);
        b->setChecked(on);
    };
    // The other box's grey state is read before set() below wipes it out.
    const bool otherGrey =
        (clicked == facing_ ? upright_ : facing_)->checkState() == Qt::PartiallyChecked;
    if (clicked == facing_) {
        if (facing_->isChecked())
            set(upright_, true);
        else if (otherGrey)
            set(upright_, false);
    } else if (!upright_->isChecked() || otherGrey) {
        set(facing_, false);
    }
    values_.Text3D.Sw = 0;
    guard_ = false;
    showPicture();
}

void TextDialog::chooseFrame(int k) {
    // The frame is stored at once, not on OK.
    values_.FontWaku.set(static_cast<int16_t>(k));
    const bool on = k != 0;
    frameColour_->setEnabled(on);
    frameColourLabel_->setEnabled(on);
    // Only the button turns grey without a frame. wakuCr_ keeps the colour, so choosing a frame
    // again brings it back.
    PaintButton(frameColour_, on ? wakuCr_ : 0xC0C0C0);
}

void TextDialog::setTextColour(int32_t colour) {
    fontCr_ = colour;
    values_.FontCr.set(colour);
    PaintButton(fontColour_, colour);
}

void TextDialog::setFrameColour(int32_t colour) {
    wakuCr_ = colour;
    values_.WakuColor.set(colour);
    PaintButton(frameColour_, colour);
}

void TextDialog::sizeLeft() {
    // The floor of 1 serves only the search in the list; the typed text is not changed. A size of
    // 12 looks for the entry 12, while 12.5 looks for -1 in its place.
    const double v = std::max(1.0, size_->text().trimmed().toDouble());
    sizeList_->setCurrentIndex(
        sizeList_->findData(static_cast<int>(v) == v ? static_cast<int>(v) : -1));
}

bool TextDialog::checkLevel() {
    const QString t = offset_->text().trimmed();
    // Blank is allowed and means that the offset is left alone; accept() skips it too.
    if (t.isEmpty()) return true;
    bool ok = false;
    const double v = t.toDouble(&ok);
    // The validator lets through text such as "1-2", so the conversion can fail and has to be
    // tested along with the range.
    if (!ok || !std::isfinite(v) || v < -kLevelLimit || v > kLevelLimit) {
        RefuseEntry(offset_,
                    QString::fromUtf8(
                        "テキストﾚﾍﾞﾙ(㎜)は、-99999～99999の間の値を入力してください。"),
                    offset_->property("remembered").toString(), ui_, this);
        return false;
    }
    // The accepted number is rewritten in the dialog's own format, so a later check of the same
    // text passes again.
    offset_->setText(FormatNum1(v));
    if (loaded_) values_.Level.Lvl.Sw = 0;
    return true;
}

bool TextDialog::eventFilter(QObject* o, QEvent* e) {
    // This branch does not end the event: the field still receives its focus after the text has
    // been remembered.
    if (o == offset_ && GainsFocus(o, e)) {
        offset_->setProperty("remembered", offset_->text());
        SelectAllAfterFocus(offset_);
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (o == list_) {
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                chooseEntry(list_->currentRow());
                return true;
            }
            // Escape closes the list, while Up from the first row only goes back to the text and
            // leaves it open. Both keys end here, or Escape would go on to close the dialog.
            if (k->key() == Qt::Key_Escape ||
                (k->key() == Qt::Key_Up && list_->currentRow() <= 0)) {
                if (k->key() == Qt::Key_Escape) hideList();
                (multi_ ? static_cast<QWidget*>(multiBox_) : single_)->setFocus();
                return true;
            }
        } else if (o == offset_ && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            // Before the box's own end of edit, which would check it a second time.
            enterPressed();
            return true;
        } else if (o == single_ || o == multiBox_) {
            if (o == single_ && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
                accept();
                return true;
            }
            // On the level tab the form sees Enter first, the multi-line box too: Enter there
            // confirms as OK (a line break would replace the box's selected text, all of it as
            // the dialog opens). The box takes line breaks on the font tab.
            if (o == multiBox_ && tabs_->currentIndex() == 1 &&
                (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                !(k->modifiers() & ~Qt::KeypadModifier)) {
                enterPressed();
                return true;
            }
            // With the list open, Escape closes the list alone. With it hidden, the key goes on
            // and cancels the dialog as usual.
            if (k->key() == Qt::Key_Escape && !list_->isHidden()) {
                hideList();
                return true;
            }
            // Down opens the history or steps into the open list. This is for the single line
            // only, because the multi-line box needs the key to move its cursor.
            if (o == single_ && k->key() == Qt::Key_Down) {
                if (list_->isHidden())
                    listAll();
                else
                    list_->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void TextDialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Off the level tab the key is the focused control's (a focused button takes it).
        if (tabs_->currentIndex() != 1) {
            e->ignore();
            return;
        }
        enterPressed();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Enter on the level tab checks the one-line mode's offset first (a refusal ends the key), then
// confirms as OK; elsewhere (the size box, the font lists) it does no more than the box does.
void TextDialog::enterPressed() {
    if (tabs_->currentIndex() != 1) return;
    // accept() checks the offset again in either mode; a text that passed here has been normalised
    // and passes there as well.
    if (!multi_ && !checkLevel()) return;  // the offset has the keys
    accept();
}

void TextDialog::setLevelList(LevelListEditor* editor) {
    ConnectLevelListButton(levelListButton_, context_, {level_}, editor);
}

void TextDialog::accept() {
    // The check comes before the first write, so a refusal leaves the dialog open with none of the
    // values below changed.
    if (!checkLevel()) return;  // the offset has the keys, on its tab
    auto& v = values_;
    if (!v.Level.Lvl.mixed() && !offset_->text().trimmed().isEmpty())
        v.Level.Lvl.Value = static_cast<float>(offset_->text().toDouble());
    if (elevation_) {
        // Neither the level list nor the 3D boxes apply in the elevation mode, so fixed zeros are
        // stored whatever was there before.
        v.Level.Kai.Value = 0;
        v.Text3D.Value = 0;
    } else {
        ReadLevelList(level_, v.Level.Kai);
        if (!v.Text3D.mixed())
            v.Text3D.Value = !upright_->isChecked() ? 0 : facing_->isChecked() ? 1 : 2;
    }
    // The text, trimmed, without trailing line breaks, its lines separated by CR LF.
    QString t = text().trimmed();
    while (t.endsWith('\n')) t = t.chopped(1).trimmed();
    // replace() works in place, so it is given a copy; t itself is still needed for the test of
    // whether there is a text to record.
    v.Text.Value = S(QString(t).replace("\n", "\r\n"));
    if (history_ && !t.isEmpty()) shell::Dic_AddText(*history_, v.Text.Value, nullptr, false);
    if (font_->currentIndex() >= 0)
        v.FontName.set(S(font_->currentText()));
    else
        v.FontName = {std::string(), -1};
    const int st = style_->currentIndex();
    if (st < 0) {
        // Without a chosen style both values go back as -99 with -1, the same pair that a missing
        // size gets below.
        v.FontBold = {-99, -1};
        v.FontItalic = {-99, -1};
    } else {
        // A set style is stored as -1, not 1. Row 3 sets both, row 1 italic alone and row 2 bold
        // alone.
        v.FontBold.set(st >= 2 ? -1 : 0);
        v.FontItalic.set(st % 2 == 1 ? -1 : 0);
    }
    // Blank or unreadable text converts to 0 and so counts as no size given.
    const double size = size_->text().trimmed().toDouble();
    if (size > 0)
        v.FontSize.set(static_cast<float>(size));
    else
        v.FontSize = {-99, -1};
    if (elevation_) ReadLayerList(layer_, v.Levellayer);
    QDialog::accept();
}

}  // namespace plenova::dialogs
