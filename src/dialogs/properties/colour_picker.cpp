/*
 * Lets the user pick a colour and, for fills, a hatch pattern from swatches, with a sample of the
 * result. Colours are passed around as integers with red in the lowest byte and become QColor for
 * painting and for Qt's colour dialog. PickLineColour and PickFill put the caller's values into a
 * PaintColorValues, run the picker and copy the result back after OK. Inside the picker,
 * chooseSwatch and chooseStyle record each choice at once as a swatch number and a style, and
 * accept turns the number into a colour.
 */
#include "dialogs/properties/colour_picker.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"
#include "dialogs/form_keys.h"
#include "dialogs/placement.h"
#include "dialogs/properties/property_dialogs.h"
#include "shell/tool_bar.h"

namespace plenova::dialogs {

namespace {

// The patterns in the order their swatches stand: style, tooltip, transparency label.
struct PatternEntry {
    // Index into the brush table of FillBrush, where 0 is solid and 1 paints nothing.
    int16_t style;
    const char* tip;
    const char* label;
};
// Listed by rising transparency, not by style number; the picker lays them out in this order, four
// to a row.
constexpr PatternEntry kPatterns[] = {
    {0, "塗りつぶし", "0%"},      {7, "斜め格子", "25%"},
    {6, "格子", "37.5%"},         {5, "左下がり斜め", "50%"},
    {4, "右下がり斜め", "62.5%"}, {3, "縦縞", "75%"},
    {2, "横縞", "87.5%"},         {1, "", "100%"},
};

// Each part must lie within 0 to 255 or it spills into the next. (255, 128, 0) gives 255 + 256 *
// 128 = 33023.
int32_t Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

// A swatch of the palette or of the patterns: a checkable button that paints its colour (or
// pattern) and a frame when chosen.
class Swatch : public QToolButton {
  public:
    Swatch(int frame, QWidget* parent) : QToolButton(parent), frame_(frame) {
        setCheckable(true);
        setFixedSize(28, 22);
    }
    // A double click chooses the swatch and confirms the picker (the palette's swatches).
    bool confirmsOnDoubleClick = false;
    // Either colour or style is painted, not both: style when pattern is set, colour otherwise.
    int32_t colour = 0;
    int16_t style = 0;
    bool pattern = false;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect().adjusted(3, 3, -3, -3);
        p.fillRect(rect(), palette().window());
        // Style 1 has no brush that could be seen, so a dotted cross stands for it.
        if (pattern && style == 1) {
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawLine(r.topLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomLeft());
        } else {
            p.setPen(Qt::black);
            // Patterns are drawn in one fixed grey, whatever colour is chosen; the sample shows
            // the two combined.
            p.setBrush(pattern ? FillBrush(Rgb(192, 192, 192), style) : QBrush(ToQColor(colour)));
            p.drawRect(r);
        }
        if (isChecked()) {
            p.setBrush(Qt::NoBrush);
            // Half of frame_: colour swatches are made with 4 and get a 2 pixel frame, patterns
            // with 10 and get 5.
            p.setPen(QPen(Qt::black, frame_ / 2));
            p.drawRect(rect().adjusted(1, 1, -1, -1));
        }
    }
    void mouseDoubleClickEvent(QMouseEvent*) override {
        // The base handler is not called, so for a swatch without the flag the second press of a
        // double click is dropped.
        if (!confirmsOnDoubleClick) return;
        // The click must come before accept, because its handler stores the swatch number that
        // accept reads.
        emit clicked();  // chosen as by a click, without toggling it
        if (auto* picker = qobject_cast<QDialog*>(window())) picker->accept();
    }

  private:
    int frame_;
};

}  // namespace

ColourPalette ColourPalette::Default() {
    // Eight rows of five: greys, then the primaries and their tints and shades.
    static constexpr int kRgb[40][3] = {
        {0, 0, 0},     {128, 128, 128}, {192, 192, 192}, {224, 224, 224}, {255, 255, 255},
        {128, 0, 0},   {255, 0, 0},     {255, 128, 128}, {255, 192, 192}, {192, 0, 0},
        {128, 64, 0},  {255, 128, 0},   {255, 192, 128}, {255, 224, 192}, {192, 96, 0},
        {128, 128, 0}, {255, 255, 0},   {255, 255, 128}, {255, 255, 192}, {192, 192, 0},
        {0, 128, 0},   {0, 255, 0},     {128, 255, 128}, {192, 255, 192}, {0, 192, 0},
        {0, 128, 128}, {0, 255, 255},   {128, 255, 255}, {192, 255, 255}, {0, 192, 192},
        {0, 0, 128},   {0, 0, 255},     {128, 128, 255}, {192, 192, 255}, {0, 0, 192},
        {128, 0, 128}, {255, 0, 255},   {255, 128, 255}, {255, 192, 255}, {192, 0, 192},
    };
    ColourPalette p;
    // Sets the forty grid colours and leaves Other at its initial value.
    for (int i = 0; i < 40; ++i) p.Colors[i] = Rgb(kRgb[i][0], kRgb[i][1], kRgb[i][2]);
    return p;
}

// The loop does not stop at a hit, so the last of several equal colours wins, and the other
// colour, number 40, wins over them all. 0 is also the answer when nothing matches; a caller that
// must know the difference has to compare the colours.
int16_t MatchSwatch(const ColourPalette& palette, int32_t colour) {
    int16_t no = 0;
    for (int16_t i = 0; i < 40; ++i)
        if (palette.Colors[i] == colour) no = i;
    if (palette.Other == colour) no = 40;
    return no;
}

// Reverses Rgb: 33023 is 0x80FF, which gives red 255, green 128 and blue 0. Bits above the lower
// 24 are ignored, so a negative value still yields some colour.
QColor ToQColor(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The alpha part is dropped.
int32_t FromQColor(const QColor& c) {
    return Rgb(c.red(), c.green(), c.blue());
}

QBrush FillBrush(int32_t colour, int16_t style) {
    static constexpr Qt::BrushStyle kStyles[8] = {
        Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
        Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    // Styles outside the table, such as the -99 of a picker without a pattern yet, give an empty
    // brush instead of an access beyond the array.
    if (style < 0 || style > 7) return QBrush(Qt::NoBrush);
    return QBrush(ToQColor(colour), kStyles[style]);
}

ColourSample::ColourSample(QWidget* parent) : QWidget(parent) {
    setMinimumSize(90, 24);
}

// A line has no pattern, so the sample is drawn solid; with mixed set it stays blank.
void ColourSample::showLine(int32_t colour, bool mixed) {
    empty_ = mixed;
    colour_ = colour;
    style_ = 0;
    update();
}

void ColourSample::showFill(int32_t colour, int16_t style, bool mixed) {
    // No fill needs no colour, so style 1 is shown even with a negative colour. With colour -1 and
    // style 0 the sample is blank, as it is for a negative style.
    empty_ = mixed || (style != 1 && (colour < 0 || style < 0));
    colour_ = colour;
    style_ = style;
    update();
}

// Describes what paintEvent draws as text: solid red gives #ff0000/0, no fill gives none, and a
// blank sample gives an empty string.
QString ColourSample::shown() const {
    if (empty_) return {};
    if (style_ == 1) return QStringLiteral("none");
    return ToQColor(colour_).name() + "/" + QString::number(style_);
}

void ColourSample::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (empty_) return;
    // Integer division: 96 dpi gives 480 / 254 = 1 pixel and 192 dpi gives 3. The lower limit of 1
    // counts at very low resolutions, where the result would be 0.
    const int inset = std::max(1, logicalDpiX() * 5 / 254);  // 0.5 mm
    const QRect r = rect().adjusted(inset, inset, -inset, -inset);
    if (style_ == 1) {
        p.drawText(r, Qt::AlignCenter, QString::fromUtf8("塗りつぶしなし"));
        return;
    }
    p.setPen(Qt::black);
    p.setBrush(FillBrush(colour_, style_));
    p.drawRect(r);
}

// values and palette are held by reference and must outlive the dialog. The choice is written to
// values while the dialog is open, so after Cancel its swatch number and style may have changed.
PaintColorSelect::PaintColorSelect(PaintColorValues& values, ColourPalette& palette, QWidget* owner,
                                   const QString& caption)
    : QDialog(owner), values_(values), palette_(palette) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setObjectName("Dlg_PaintColorSelect");
    setWindowTitle(caption.isEmpty() ? QString::fromUtf8("塗りつぶし設定") : caption);
    // The swatches take the tool bar's colours, and the other colour chosen last, afresh.
    if (palette_.toolBar) palette_.toolBar->Get_Palette(palette_.Colors, palette_.Other);

    auto* grid = new QGridLayout;
    // Number 40 is the other colour, kept in the same vector but placed in its own row below. The
    // rest fill rows of five: swatch 7 goes to row 1, column 2.
    for (int i = 0; i <= 40; ++i) {
        auto* s = new Swatch(4, this);
        s->setObjectName(QString("Swatch%1").arg(i, 2, 10, QChar('0')));
        s->colour = i < 40 ? palette_.Colors[i] : palette_.Other;
        connect(s, &QToolButton::clicked, this, [this, i] { chooseSwatch(i); });
        s->confirmsOnDoubleClick = true;
        swatches_.push_back(s);
        if (i < 40) grid->addWidget(s, i / 5, i % 5);
    }
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    auto* otherRow = new QHBoxLayout;
    otherRow->addWidget(swatches_[40]);
    otherRow->addWidget(new QLabel(QString::fromUtf8("その他の色")));
    auto* otherButton = new QPushButton("...");
    otherButton->setObjectName("CommandSonota");
    otherButton->setFixedWidth(30);
    connect(otherButton, &QPushButton::clicked, this, [this] { chooseOther(); });
    otherRow->addWidget(otherButton);
    otherRow->addStretch();

    patternFrame_ = new QFrame;
    auto* patternBox = new QVBoxLayout(patternFrame_);
    patternBox->addWidget(new QLabel(QString::fromUtf8("ﾊﾟﾀｰﾝ(透過度)")));
    auto* patternGrid = new QGridLayout;
    for (int k = 0; k < 8; ++k) {
        const PatternEntry& e = kPatterns[k];
        // Without this swatch chooseStyle(1) finds no match and stores nothing, so the transparent
        // style cannot be picked.
        if (e.style == 1 && !values_.ToumeiAri) continue;
        auto* s = new Swatch(10, this);
        s->pattern = true;
        s->style = e.style;
        s->setObjectName(QString("Pattern%1").arg(e.style));
        if (*e.tip) s->setToolTip(QString::fromUtf8(e.tip));
        connect(s, &QToolButton::clicked, this, [this, st = e.style] { chooseStyle(st); });
        patterns_.push_back(s);
        // Swatches and labels take alternate rows: k = 5 puts the swatch in row 2, column 1 and
        // its label in row 3.
        patternGrid->addWidget(s, (k / 4) * 2, k % 4, Qt::AlignCenter);
        patternGrid->addWidget(new QLabel(QString::fromUtf8(e.label)), (k / 4) * 2 + 1, k % 4,
                               Qt::AlignCenter);
    }
    patternBox->addLayout(patternGrid);
    // The patterns are hidden rather than left out, so chooseStyle still finds the solid one when
    // a colour without a pattern is picked.
    patternFrame_->setVisible(!values_.StyleNashi);

    sample_ = new ColourSample;
    sample_->setObjectName("PicSample");
    auto* ok = new QPushButton("OK");
    ok->setObjectName("CommandOK");
    MakeDefault(ok);  // Enter confirms as OK
    auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"));
    cancel->setObjectName("CommandCancel");
    connect(ok, &QPushButton::clicked, this, &PaintColorSelect::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sample_);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(line);
    layout->addLayout(otherRow);
    layout->addWidget(patternFrame_);
    layout->addLayout(buttons);

    // The swatch of the colour given, as by a click (which gives a picker without a pattern
    // yet the solid one); then that pattern, none for the transparent one. A colour of the
    // objects that no swatch holds is offered as the other colour of this showing: on swatch 0
    // an untouched OK would hand back that swatch's colour (black) instead of the objects' own.
    int16_t swatch = MatchSwatch(palette_, values_.SetPColor);
    // MatchSwatch returns 0 for no match too, so the colours are compared. With Mixed set the
    // swatch it returned is kept.
    if (!values_.Mixed && static_cast<Swatch*>(swatches_[swatch])->colour != values_.SetPColor) {
        // Just the swatch takes this colour; palette_.Other keeps the one the user chose last.
        static_cast<Swatch*>(swatches_[40])->colour = values_.SetPColor;
        swatch = 40;
    }
    chooseSwatch(swatch);
    // Read after chooseSwatch, which may have replaced -99 by 0.
    const int16_t style = values_.SetPStyle;
    for (QAbstractButton* b : patterns_) b->setChecked(false);
    if (style != -99 && style != 1) chooseStyle(style);
    sample_->showFill(static_cast<Swatch*>(swatches_[values_.SetPColorNo])->colour,
                      values_.StyleNashi ? 0 : style, false);
}

// Sets the check marks of all swatches, because a click on the chosen one has just toggled it off
// and it must be marked again.
void PaintColorSelect::chooseSwatch(int i) {
    if (i < 0 || i > 40) return;
    for (int k = 0; k <= 40; ++k) swatches_[k]->setChecked(k == i);
    if (values_.SetPStyle == -99) chooseStyle(0);
    values_.SetPColorNo = static_cast<int16_t>(i);
    sample_->showFill(static_cast<Swatch*>(swatches_[i])->colour,
                      values_.StyleNashi ? 0 : values_.SetPStyle, false);
}

// A style without a swatch clears the marks but leaves SetPStyle as it was.
void PaintColorSelect::chooseStyle(int16_t style) {
    bool found = false;
    for (QAbstractButton* b : patterns_) {
        const bool on = static_cast<Swatch*>(b)->style == style;
        b->setChecked(on);
        found = found || on;
    }
    if (!found) return;
    values_.SetPStyle = style;
    if (sample_)
        sample_->showFill(static_cast<Swatch*>(swatches_[values_.SetPColorNo])->colour, style,
                          false);
}

// The new colour goes to the palette, to the tool bar, from which the next picker loads it, and to
// swatch 40, which is then chosen. The first two happen at once, so cancelling the picker
// afterwards does not take them back.
void PaintColorSelect::chooseOther() {
    QColorDialog dialog(ToQColor(static_cast<Swatch*>(swatches_[40])->colour), this);
    PlaceWindow(dialog, Placement::besideCursor());
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid()) return;
    palette_.Other = FromQColor(dialog.selectedColor());
    if (palette_.toolBar) palette_.toolBar->Set_SonotaColor(palette_.Other);
    static_cast<Swatch*>(swatches_[40])->colour = palette_.Other;
    swatches_[40]->update();
    chooseSwatch(40);
}

// The colour is read from the swatch rather than from the palette, since swatch 40 may hold a
// colour that the palette does not have.
void PaintColorSelect::accept() {
    if (values_.SetPStyle == -99) values_.SetPStyle = 0;
    values_.SetPColor = static_cast<Swatch*>(swatches_[values_.SetPColorNo])->colour;
    QDialog::accept();
}

// colour is both the starting value and the result, and stays untouched when false is returned.
// StyleNashi hides the patterns, and the style the picker settles on is dropped.
bool PickLineColour(QWidget* owner, ColourPalette& palette, const QString& caption, int32_t& colour,
                    bool mixed) {
    PaintColorValues v;
    v.StyleNashi = true;
    v.SetPColor = colour;
    v.Mixed = mixed;
    PaintColorSelect picker(v, palette, owner, caption);
    PlaceWindow(picker, Placement::besideCursor());
    if (picker.exec() != QDialog::Accepted) return false;
    colour = v.SetPColor;
    return true;
}

// colour and style change together after OK or not at all. A style of -99 coming in means no
// pattern yet and comes back as 0 unless another pattern is chosen.
bool PickFill(QWidget* owner, ColourPalette& palette, bool toumeiAri, int32_t& colour,
              int16_t& style, bool mixed) {
    PaintColorValues v;
    v.ToumeiAri = toumeiAri;
    v.SetPColor = colour;
    v.Mixed = mixed;
    v.SetPStyle = style;
    PaintColorSelect picker(v, palette, owner);
    PlaceWindow(picker, Placement::besideCursor());
    if (picker.exec() != QDialog::Accepted) return false;
    colour = v.SetPColor;
    style = v.SetPStyle;
    return true;
}

}  // namespace plenova::dialogs
