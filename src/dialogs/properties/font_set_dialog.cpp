/*
 * Holds two font dialogs and the size box behaviour they share. The first edits name, style, size,
 * text colour and text frame, with -99 standing for a value that is not set; its colour and frame
 * choices go into the caller's values at the click, while name, style and size wait for accept().
 * The second edits name and size from a given font list and keeps a stored name whose font is not
 * in that list. Both wire the size box with WireFontSizeBox() and read it through FontSizeOf().
 */
#include "dialogs/properties/font_set_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "dialogs/dialog_helpers.h"
#include "dialogs/properties/dialog_fields.h"
#include "dialogs/properties/dialog_rows.h"
#include "dialogs/properties/font_pickers.h"
#include "draw/font_lists.h"
#include "platform/qt/font_map.h"
#include "platform/qt/qt_list_box.h"

namespace plenova::dialogs {

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

// The general number format, with a leading blank for positive values.
QString SizeText(double v) {
    // The blank gives the text the form of the import dialog's size entries: 10.5 becomes " 10.5".
    const QString t = QString::number(v, 'g', 15);
    return v > 0 ? " " + t : t;
}

void Paint(QPushButton* b, int32_t colour) {
    ShowSwatchColour(b, ToQColor(colour));
}

// Deletes empty the size text.
class DeleteEmpties : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
            if (auto* edit = qobject_cast<QLineEdit*>(o)) edit->clear();
            // Consuming the key keeps the line edit from also handling it as its usual
            // one-character delete.
            return true;
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

// A size of 0 or below comes back as -99, the mark for which FontSetDialog leaves the size box
// empty.
float FontSizeOf(const QString& text) {
    const double v = LeadingNumber(text.trimmed());
    return v > 0 ? static_cast<float>(v) : -99.f;
}

// Makes the box editable and keeps its selected entry in line with typed text. The filter and the
// handlers belong to the box and go with it.
void WireFontSizeBox(QComboBox* size) {
    // Comes first because lineEdit() is null until the box is editable.
    size->setEditable(true);
    size->lineEdit()->installEventFilter(new DeleteEmpties(size));
    QObject::connect(size, &QComboBox::activated, size, [size](int i) {
        size->setEditText(i >= 0 ? size->itemText(i) : QString("1"));
    });
    OnLeave(size->lineEdit(), size, [size] {
        // The floor of 1 serves the search for an entry alone; the typed text itself is left as it
        // is.
        const double v = std::max(1.0, LeadingNumber(size->currentText().trimmed()));
        const QString text = size->currentText();
        int match = -1;
        for (int i = 0; i < size->count(); ++i)
            if (LeadingNumber(size->itemText(i)) == v) match = i;
        // The selection is brought in line without telling listeners of the box, for whom nothing
        // was chosen.
        const QSignalBlocker block(size);
        size->setCurrentIndex(match);
        // Selecting an entry replaces the text, so the typed one is put back: "12" may select "
        // 12" and still read "12".
        size->setEditText(text);
    });
}

FontSetDialog::FontSetDialog(FontSetValues& values, const std::vector<std::string>& fonts,
                             ColourPalette& palette, QWidget* owner)
    : QDialog(owner), values_(values), palette_(palette) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setObjectName("dlgFontSet");
    setWindowTitle(U("フォント設定"));
    font_ = new QComboBox;
    font_->setObjectName("ComboFont");
    FillFontCombo(font_, fonts);
    style_ = new QComboBox;
    style_->setObjectName("ListStyle");
    FillFontStyleList(style_);
    size_ = new QComboBox;
    size_->setObjectName("ComboSize");
    {
        platform::QtComboListBox sizes(size_);
        draw::Set_FontSizeList(sizes);
    }
    WireFontSizeBox(size_);
    size_->lineEdit()->setObjectName("TextSize");
    textColour_ = new QPushButton;
    textColour_->setObjectName("CommandFontCr");
    auto* fontFrame = new QGroupBox(U("フォント"));
    auto* fontRow = new QHBoxLayout(fontFrame);
    fontRow->addWidget(font_, 2);
    fontRow->addWidget(style_, 1);
    fontRow->addWidget(size_);
    fontRow->addWidget(new QLabel(U("文字色:")));
    fontRow->addWidget(textColour_);

    auto* frameFrame = new QGroupBox(U("文字枠"));
    auto* frameRow = new QHBoxLayout(frameFrame);
    // The button ids 0 to 2 are the Font_Waku values themselves, so a click stores the id
    // directly.
    frames_ = new QButtonGroup(this);
    const char* frameNames[3] = {"なし", "四角枠", "丸枠"};
    for (int k = 0; k < 3; ++k) {
        auto* r = new QRadioButton(U(frameNames[k]));
        r->setObjectName(QString("OptionWaku_%1").arg(k));
        frames_->addButton(r, k);
        frameRow->addWidget(r);
    }
    frameColourLabel_ = new QLabel(U("線色:"));
    frameColour_ = new QPushButton;
    frameColour_->setObjectName("CommandWakuCr");
    frameRow->addWidget(frameColourLabel_);
    frameRow->addWidget(frameColour_);
    // The frame choice appears for the switch value -1 alone.
    frameFrame->setVisible(values.WakuSetteiSw == -1);
    // This signal comes from clicks and not from setChecked(), so showing the stored frame writes
    // nothing and a Font_Waku of -99 stays until the user picks one. Without a frame its colour
    // cannot be chosen.
    connect(frames_, &QButtonGroup::idClicked, this, [this](int k) {
        frameColourLabel_->setEnabled(k != 0);
        frameColour_->setEnabled(k != 0);
        values_.Font_Waku = static_cast<int16_t>(k);
    });
    connect(textColour_, &QPushButton::clicked, this, [this] {
        // With no set colour (-99) the picker starts from 0 and is told so by its last argument.
        // The value changes when a pick is confirmed.
        int32_t cr = values_.Font_Cr == -99 ? 0 : values_.Font_Cr;
        if (PickLineColour(this, palette_, U("文字色設定"), cr, values_.Font_Cr == -99))
            setTextColour(cr);
    });
    connect(frameColour_, &QPushButton::clicked, this, [this] {
        int32_t cr = values_.WakuColor;
        if (PickLineColour(this, palette_, U("文字枠色設定"), cr, false)) setFrameColour(cr);
    });

    // Enter confirms as OK (after the size box took its value).
    QHBoxLayout* buttons = MakeOkCancelRow(this, true, true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fontFrame);
    layout->addWidget(frameFrame);
    layout->addLayout(buttons);

    // Filling.
    font_->setCurrentIndex(values.Font_Name.empty() ? -1 : font_->findText(Q(values.Font_Name)));
    // The style index is 2 for bold plus 1 for italic, so bold italic is 3. If either one is -99
    // no style is selected, and accept() then returns -99 for both.
    if (values.Font_Bold == -99 || values.Font_Italic == -99)
        style_->setCurrentIndex(-1);
    else
        style_->setCurrentIndex((values.Font_Bold != 0 ? 2 : 0) +
                                (values.Font_Italic != 0 ? 1 : 0));
    // Emptied first, so that a size of -99 leaves the box blank.
    size_->setCurrentIndex(-1);
    size_->setEditText({});
    if (values.Font_Size != -99) {
        // Running backwards, the loop ends on the first entry in list order whose data is at least
        // the size; with entries 10, 11 and 12, a size of 10.5 would select 11. If none is large
        // enough, index 0 remains. The exact size is then written over the entry's text.
        int at = 0;
        for (int i = size_->count() - 1; i >= 0; --i)
            if (size_->itemData(i).toInt() >= values.Font_Size) at = i;
        size_->setCurrentIndex(at);
        size_->setEditText(SizeText(values.Font_Size));
    }
    if (values.Font_Cr != -99) Paint(textColour_, values.Font_Cr);
    // With -99 no frame button is checked and the frame colour button is left unpainted.
    if (values.Font_Waku != -99) {
        Paint(frameColour_, values.WakuColor);
        // The clamp makes sure a button with that id exists.
        if (QAbstractButton* b = frames_->button(std::clamp<int>(values.Font_Waku, 0, 2)))
            b->setChecked(true);
        frameColourLabel_->setEnabled(values.Font_Waku != 0);
        frameColour_->setEnabled(values.Font_Waku != 0);
    }
}

void FontSetDialog::setTextColour(int32_t colour) {
    values_.Font_Cr = colour;
    Paint(textColour_, colour);
}

void FontSetDialog::setFrameColour(int32_t colour) {
    values_.WakuColor = colour;
    Paint(frameColour_, colour);
}

// Refuses nothing: a missing font goes back as an empty name, and a missing style or size as -99.
// The style index is taken apart again, 2 and above being bold and odd ones italic.
void FontSetDialog::accept() {
    values_.Font_Name = font_->currentIndex() < 0 ? std::string() : S(font_->currentText());
    const int style = style_->currentIndex();
    values_.Font_Bold = style < 0 ? int16_t{-99} : style >= 2 ? int16_t{-1} : int16_t{0};
    values_.Font_Italic = style < 0 ? int16_t{-99} : style % 2 == 1 ? int16_t{-1} : int16_t{0};
    values_.Font_Size = FontSizeOf(size_->currentText());
    QDialog::accept();
}

ImportFontDialog::ImportFontDialog(FontValues& values, const std::vector<std::string>& fonts,
                                   QWidget* owner)
    : QDialog(owner), values_(values) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setObjectName("Dlg_FontSet");
    setWindowTitle(U("フォント設定"));
    std::vector<QString> names;
    // Names are trimmed and sorted upwards, then added from the end, so the list runs in
    // descending order.
    for (const std::string& f : fonts) names.push_back(Q(f).trimmed());
    std::sort(names.begin(), names.end());
    font_ = new QComboBox;
    font_->setObjectName("ComboFont");
    for (auto it = names.rbegin(); it != names.rend(); ++it) font_->addItem(*it);
    int at = font_->findText(Q(values.Font_Name));
    if (at < 0) {
        // A stored face that is not installed here ("ＭＳ ゴシック") shows the family it is
        // drawn with; an untouched choice keeps the stored name (see accept).
        const QString family = platform::SubstituteFontFamily(values.Font_Name);
        // Takes the first entry that is the family itself or the family followed by a bracketed
        // suffix, the form Qt uses when several foundries supply the same family.
        for (int i = 0; i < font_->count() && at < 0; ++i) {
            const QString entry = font_->itemText(i);
            if (entry == family || entry.startsWith(family + " [")) at = i;
        }
        // Remembers which entry merely stands in for the stored name. If no family matches either,
        // entry 0 takes that part, so the stored name still survives an untouched OK.
        standIn_ = at >= 0 ? at : 0;
    }
    font_->setCurrentIndex(at >= 0 ? at : 0);
    style_ = new QComboBox;
    style_->setObjectName("ListStyle");
    // Here 1 is bold and 2 italic, the reverse of the list in FontSetDialog, so the index
    // arithmetic used there does not fit; the switch in accept() follows this order.
    for (const char* s : {"標準", "太字", "斜体", "太字 斜体"}) style_->addItem(U(s));
    // Hidden, yet still in use: it carries bold and italic from the values through to accept(),
    // where a state that was not 0 comes back as -1.
    style_->hide();
    const bool bold = values.Font_Bold != 0, italic = values.Font_Italic != 0;
    style_->setCurrentIndex(bold && italic ? 3 : bold ? 1 : italic ? 2 : 0);
    size_ = new QComboBox;
    size_->setObjectName("ComboSize");
    for (const char* s :
         {"  1", "  2", "  3", "  4", "  5", "  6", "  7", "  8", "  9", " 10", " 10.5", " 11",
          " 12", " 14", " 16", " 18", " 20", " 22", " 24", " 26", " 28", " 36", " 48",   " 72"})
        size_->addItem(s);
    WireFontSizeBox(size_);
    size_->lineEdit()->setObjectName("TextSize");
    int match = -1;
    // Selects an entry on an exact match alone: 10.5 finds " 10.5", whereas 13 finds none and is
    // shown as the text " 13" with no entry selected.
    for (int i = 0; i < size_->count(); ++i)
        if (size_->itemText(i).trimmed().toDouble() == values.Font_Size) match = i;
    size_->setCurrentIndex(match);
    size_->setEditText(match >= 0 ? size_->itemText(match) : SizeText(values.Font_Size));

    auto* row = new QHBoxLayout;
    row->addWidget(font_, 1);
    row->addWidget(style_);
    row->addWidget(size_);
    QHBoxLayout* buttons = MakeOkCancelRow(this, false, true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
}

void ImportFontDialog::accept() {
    if (standIn_ < 0 || font_->currentIndex() != standIn_)
        values_.Font_Name = S(font_->currentText());
    switch (style_->currentIndex()) {
        case 1:
            values_.Font_Bold = -1, values_.Font_Italic = 0;
            break;
        case 2:
            values_.Font_Bold = 0, values_.Font_Italic = -1;
            break;
        case 3:
            values_.Font_Bold = values_.Font_Italic = -1;
            break;
        case 0:
            values_.Font_Bold = values_.Font_Italic = 0;
            break;
        // No selected style returns -99 for both, the same mark FontSetDialog uses.
        default:
            values_.Font_Bold = values_.Font_Italic = -99;
    }
    values_.Font_Size = FontSizeOf(size_->currentText());
    QDialog::accept();
}

}  // namespace plenova::dialogs
