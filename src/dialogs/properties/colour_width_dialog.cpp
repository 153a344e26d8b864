/*
 * Builds a two-tab dialog over a values struct owned by the caller and held by reference, as is
 * the palette, so both must outlive the dialog. The constructor lays out the widgets, ties the
 * colour widgets to colours_ and only then fills everything from the struct. Colour edits go
 * through colours_, while the width is read back from the buttons and the text box in accept.
 */
#include "dialogs/properties/colour_width_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"
#include "dialogs/properties/dialog_rows.h"
#include "plan/input/popup_menus.h"

namespace plenova::dialogs {

namespace {

constexpr const char* kWidthOptions[6] = {"極細", "細", "標準", "太い", "極太", "指定"};

// A bar as thick as the preset it stands beside (drawn at a small scale).
QLabel* Bar(int k) {
    // Heights run 1, 3, 5, 7 and 9 pixels for k = 0 to 4. The label has no parent until the caller
    // adds it to a layout.
    auto* bar = new QLabel;
    bar->setFixedSize(60, 1 + k * 2);
    bar->setStyleSheet("background-color: black");
    return bar;
}

}  // namespace

float ColourWidthDialog::LeadingNumber(const QString& text) {
    // Takes an optional sign and digits with or without a leading part, so "12.5mm" gives 12.5 and
    // ".5" gives 0.5. The match may include leading blanks, hence the trim before conversion.
    static const QRegularExpression lead("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)");
    const QRegularExpressionMatch m = lead.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toFloat() : 0.0f;
}

ColourWidthDialog::ColourWidthDialog(properties::ColourWidthDialog& values, ColourPalette& palette,
                                     QWidget* owner)
    : QDialog(owner), values_(values), colours_(values.Colours), palette_(palette) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setObjectName("Dlg_ZuPropSet");
    setWindowTitle(QString::fromUtf8("描画図の書式設定"));

    const ColourPage colours = MakeColourPage();
    QWidget* colourPage = colours.page;
    const ColourFrame &fill = colours.fill, &line = colours.line;
    fill.frame->setVisible(values.ShowFill);
    colours_.attach(this, palette_, fill, line, {}, [this] { return values_.SetToumeiAri != 0; });

    auto* widthPage = new QWidget;
    auto* widthFrame = new QWidget;
    auto* widthGrid = new QGridLayout(widthFrame);
    widths_ = new QButtonGroup(this);
    for (int k = 0; k < 6; ++k) {
        auto* r = new QRadioButton(QString::fromUtf8(kWidthOptions[k]));
        r->setObjectName(QString("OptionWidth_%1").arg(k));
        // The button id equals the index in kLineWidthList; id 5 is the free entry, which takes
        // its number from the text box in the same row.
        widths_->addButton(r, k);
        widthGrid->addWidget(r, k, 0);
        if (k < 5) widthGrid->addWidget(Bar(k), k, 1);
    }
    width_ = new QLineEdit;
    width_->setObjectName("TextWidth");
    auto* other = new QHBoxLayout;
    other->addWidget(width_);
    other->addWidget(new QLabel(QString::fromUtf8("㎜")));
    widthGrid->addLayout(other, 5, 1);
    auto* notice = new QLabel(QString::fromUtf8("※設定できません。"));
    notice->setObjectName("LabelNotice");
    QFont bold = notice->font();
    bold.setBold(true);
    notice->setFont(bold);
    auto* widthLayout = new QVBoxLayout(widthPage);
    widthLayout->addWidget(widthFrame);
    widthLayout->addWidget(notice);
    widthLayout->addStretch();
    widthFrame->setVisible(values.ShowWidth);
    notice->setVisible(values.ShowNotice || !values.ShowWidth);

    auto* tabs = new QTabWidget;
    WholeTabCaptions(tabs);
    tabs->setObjectName("SSTab1");
    tabs->addTab(colourPage, QString::fromUtf8("色"));
    tabs->addTab(widthPage, QString::fromUtf8("線太さ"));
    // The index relies on the width page being added second.
    tabs->setTabVisible(1, values.ShowWidthTab);
    // Enter confirms as OK: none of the form's boxes has a range to check first.
    QHBoxLayout* okRow = MakeOkCancelRow(this, true, false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(okRow);

    // Filling: no switch changes.
    colours_.show();
    const float lw = values.LineWidth.Value;
    // A mixed or non-positive width leaves all six buttons unchecked. Otherwise an exact match
    // picks the preset, and any other width falls to button 5 with its number in the box.
    if (lw > 0 && !values.LineWidth.mixed()) {
        int k = 5;
        for (int i = 0; i < 5; ++i)
            if (plan::input::kLineWidthList[i] == lw) {
                k = i;
                break;
            }
        widths_->button(k)->setChecked(true);
        if (k == 5) width_->setText(QString::number(lw));
    }
    // idClicked reports clicks and not setChecked, so filling the dialog above leaves Sw as the
    // caller set it.
    connect(widths_, &QButtonGroup::idClicked, this, [this] { values_.LineWidth.Sw = 0; });
}

void ColourWidthDialog::setLineColour(int32_t colour) {
    colours_.setLine(colour);
}

void ColourWidthDialog::setFill(int32_t colour, int16_t style) {
    colours_.setFill(colour, style);
}

void ColourWidthDialog::accept() {
    float lw = 0;
    // checkedId is -1 when no button is checked; the width then stays 0, as it does for a free
    // entry without a leading number.
    const int k = widths_->checkedId();
    if (k >= 0 && k < 5) lw = plan::input::kLineWidthList[k];
    if (k == 5) lw = LeadingNumber(width_->text());
    values_.LineWidth.Value = lw;
    QDialog::accept();
}

}  // namespace plenova::dialogs
