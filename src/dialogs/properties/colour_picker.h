#pragma once
// The colour picker every property dialog opens ("塗りつぶし設定" unless the caller names it):
// 40 palette swatches, the freely chosen other colour, and for fills the eight patterns that
// stand for the 3D transparency. Also the small pieces the dialogs share to show a colour:
// the brush of a fill style and the sample box.

#include <QDialog>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

namespace plenova::shell {
class ToolBar;
}

class QAbstractButton;
class QFrame;
class QLabel;

namespace plenova::dialogs {

// The toolbar's palette as the picker reads it: swatches 0..39 and the other colour
// (swatch 40), which outlives the picker and is shared by every dialog.
struct ColourPalette {
    std::array<int32_t, 40> Colors{};
    int32_t Other = 0xFFFFFF;
    // Where the palette lives beyond one picker: the tool bar whose palette tools fill the
    // swatches and the other colour each time a picker opens, and which keeps the other colour
    // the user picks (not owned). None: the palette's own values.
    shell::ToolBar* toolBar = nullptr;
    // The standard palette: eight rows of five.
    static ColourPalette Default();
};

// The swatch a colour selects: the last palette swatch equal to it, swatch 40 when the other
// colour equals it (that one wins), 0 when none does.
int16_t MatchSwatch(const ColourPalette& palette, int32_t colour);

// Colours are stored as R + 256·G + 65536·B.
QColor ToQColor(int32_t colour);
int32_t FromQColor(const QColor& c);
// The plan brush of a fill style (0 solid … 7 diagonal cross hatch; 1 transparent: none).
QBrush FillBrush(int32_t colour, int16_t style);

// Paints a sample box inset 0.5 mm: a line colour (solid), or a fill colour in its style
// ("塗りつぶしなし" for the transparent style); nothing when the value is mixed.
class ColourSample : public QWidget {
  public:
    explicit ColourSample(QWidget* parent = nullptr);
    void showLine(int32_t colour, bool mixed);
    void showFill(int32_t colour, int16_t style, bool mixed);
    // What the sample shows now, for tests: "" (nothing), "none" or "#rrggbb/style".
    QString shown() const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    bool empty_ = true;
    int32_t colour_ = 0;
    int16_t style_ = 0;
};

// The values the picker exchanges with its caller.
struct PaintColorValues {
    bool StyleNashi = false;  // colour only: the pattern frame is hidden
    bool ToumeiAri = false;   // the transparent pattern (style 1) is offered
    int32_t SetPColor = 0;
    int16_t SetPStyle = -99;  // -99: no pattern chosen yet
    int16_t SetPColorNo = 0;  // out: the swatch chosen, 40 the other colour
    // The colour only stands in for colours that differ between the objects shown (a mixed
    // value): one that no swatch holds opens on swatch 0, as a colour still to be chosen.
    // Otherwise a colour that no swatch holds is the objects' own (an other colour picked
    // earlier, one read from a file): it opens as the other colour of this showing (swatch 40
    // shows it; the shared other colour stays), so that OK without a choice keeps it.
    bool Mixed = false;
};

class PaintColorSelect : public QDialog {
  public:
    // palette.Other is changed when the user picks an other colour.
    PaintColorSelect(PaintColorValues& values, ColourPalette& palette, QWidget* owner,
                     const QString& caption = QString());

    // As a click on swatch i (0..40) or on the pattern of a style.
    void chooseSwatch(int i);
    void chooseStyle(int16_t style);
    void accept() override;

  private:
    void chooseOther();

    PaintColorValues& values_;
    ColourPalette& palette_;
    std::vector<QAbstractButton*> swatches_;
    std::vector<QAbstractButton*> patterns_;
    QFrame* patternFrame_ = nullptr;
    ColourSample* sample_ = nullptr;
};

// Opens the picker for a line colour (no patterns) titled caption; true with colour set on OK.
// `mixed`: the colour stands in for colours that differ (PaintColorValues::Mixed).
bool PickLineColour(QWidget* owner, ColourPalette& palette, const QString& caption, int32_t& colour,
                    bool mixed);
// Opens it for a fill colour and pattern; true with both set on OK.
bool PickFill(QWidget* owner, ColourPalette& palette, bool toumeiAri, int32_t& colour,
              int16_t& style, bool mixed);

}  // namespace plenova::dialogs
