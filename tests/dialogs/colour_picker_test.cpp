#include "dialogs/properties/colour_picker.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "shell/tool_bar_fixture.h"

namespace plenova::dialogs {
namespace {

TEST(ColourPicker, MatchingPicksTheLastEqualSwatchAndTheOtherColourWins) {
    ColourPalette palette = ColourPalette::Default();
    palette.Colors[3] = palette.Colors[12] = 0x123456;
    palette.Other = 0xABCDEF;
    struct Case {
        int32_t colour;
        int16_t swatch;
    } cases[] = {
        {0x123456, 12},          // two equal swatches: the later one
        {palette.Colors[7], 7},  // a plain palette colour
        {1, 0},                  // on no swatch (a mixed fill): swatch 0
        {0xABCDEF, 40},          // the other colour
    };
    for (const Case& c : cases) EXPECT_EQ(MatchSwatch(palette, c.colour), c.swatch) << c.colour;
    palette.Colors[39] = 0xABCDEF;  // also on the palette: the other colour still wins
    EXPECT_EQ(MatchSwatch(palette, 0xABCDEF), 40);
}

TEST(ColourPicker, OkHandsBackTheChosenSwatchAndPattern) {
    ColourPalette palette = ColourPalette::Default();
    PaintColorValues v;
    v.ToumeiAri = true;
    v.SetPColor = palette.Colors[5];
    v.SetPStyle = 3;
    PaintColorSelect picker(v, palette, nullptr);
    EXPECT_EQ(picker.windowTitle().toStdString(), "塗りつぶし設定");
    EXPECT_EQ(v.SetPColorNo, 5);
    auto* pattern = picker.findChild<QAbstractButton*>("Pattern3");
    ASSERT_NE(pattern, nullptr);
    EXPECT_TRUE(pattern->isChecked());
    QTest::mouseClick(picker.findChild<QAbstractButton*>("Swatch21"), Qt::LeftButton);
    QTest::mouseClick(picker.findChild<QAbstractButton*>("Pattern7"), Qt::LeftButton);
    picker.accept();
    EXPECT_EQ(v.SetPColor, palette.Colors[21]);
    EXPECT_EQ(v.SetPStyle, 7);
    EXPECT_EQ(v.SetPColorNo, 21);
}

// A palette that lives elsewhere (the tool bar's): each picker that opens takes its swatches
// and other colour afresh, and an other colour chosen in one picker is handed back, so the
// next picker, in any dialog, offers it as swatch 40.
TEST(ColourPicker, PickersOfferTheToolBarsPaletteAndGiveItTheOtherColour) {
    shell::testfix::ToolBarFixture f;
    f.bar.Set_SonotaColor(0x00FF00);
    ColourPalette palette;  // every swatch 0 until the picker reads the tool bar
    palette.toolBar = &f.bar;
    {
        PaintColorValues v;
        v.SetPColor = 0x00FF00;
        PaintColorSelect picker(v, palette, nullptr);
        EXPECT_EQ(palette.Colors[26], f.bar.Get_ColorTable("Color27"));
        EXPECT_EQ(v.SetPColorNo, 40) << "the tool bar's other colour is swatch 40";
        // The free colour button: the system colour dialog answers a blue.
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            d->setCurrentColor(QColor(0, 0, 255));
            d->accept();
        });
        QTest::mouseClick(picker.findChild<QAbstractButton*>("CommandSonota"), Qt::LeftButton);
        EXPECT_EQ(f.bar.SelSonotaColor, 0xFF0000)
            << "the tool bar takes the chosen colour (R + 256·G + 65536·B)";
        EXPECT_EQ(v.SetPColorNo, 40);
    }
    ColourPalette another = palette;  // another dialog's copy
    another.Other = 0;
    PaintColorValues v;
    v.SetPColor = 0xFF0000;
    PaintColorSelect next(v, another, nullptr);
    EXPECT_EQ(v.SetPColorNo, 40) << "the next picker offers the other colour chosen before";
}

TEST(ColourPicker, WithoutTransparencyTheFullyTransparentPatternIsAbsent) {
    ColourPalette palette = ColourPalette::Default();
    PaintColorValues v;
    v.SetPColor = 1;  // mixed fill colour
    v.Mixed = true;
    v.SetPStyle = 1;
    PaintColorSelect picker(v, palette, nullptr);
    EXPECT_EQ(picker.findChild<QAbstractButton*>("Pattern1"), nullptr);
    for (auto* b : picker.findChildren<QAbstractButton*>())
        if (b->objectName().startsWith("Pattern")) EXPECT_FALSE(b->isChecked());
    bool hundred = false;
    for (auto* l : picker.findChildren<QLabel*>()) hundred = hundred || l->text() == "100%";
    EXPECT_FALSE(hundred);
    picker.accept();  // nothing chosen: swatch 0's colour, the style unchanged
    EXPECT_EQ(v.SetPColor, palette.Colors[0]);
    EXPECT_EQ(v.SetPStyle, 1);
}

// A colour that no swatch holds is the objects' own: it opens as swatch 40 of this showing, and
// OK after choosing only a pattern keeps it; the shared other colour stays. Only the stand-in of
// a mixed colour opens on swatch 0.
TEST(ColourPicker, AColourNoSwatchHoldsIsKeptUnlessItStandsForAMixedOne) {
    const int32_t unlisted = 0x563412;  // on no swatch
    const struct {
        bool mixed;
        int16_t swatch;
        int32_t shown, handedBack;
    } cases[] = {{false, 40, unlisted, unlisted}, {true, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mixed);
        ColourPalette palette = ColourPalette::Default();
        palette.Other = 0xABCDEF;
        PaintColorValues v;
        v.Mixed = c.mixed;
        v.SetPColor = unlisted;
        v.SetPStyle = 0;
        PaintColorSelect picker(v, palette, nullptr);
        EXPECT_EQ(v.SetPColorNo, c.swatch);
        EXPECT_EQ(picker.findChild<ColourSample*>("PicSample")->shown().toStdString(),
                  ToQColor(c.shown).name().toStdString() + "/0");
        QTest::mouseClick(picker.findChild<QAbstractButton*>("Pattern7"), Qt::LeftButton);
        picker.accept();
        EXPECT_EQ(v.SetPColor, c.handedBack);
        EXPECT_EQ(v.SetPStyle, 7);
        EXPECT_EQ(palette.Other, 0xABCDEF);
    }
    // A colour some swatch holds opens on that swatch as before.
    ColourPalette palette = ColourPalette::Default();
    PaintColorValues v;
    v.SetPColor = palette.Colors[12];
    PaintColorSelect picker(v, palette, nullptr);
    EXPECT_EQ(v.SetPColorNo, 12);
}

// A picker opened without a pattern chosen yet: selecting the colour's swatch on opening
// chooses the solid pattern, which shows selected and is handed back.
TEST(ColourPicker, WithoutAPatternYetTheSolidOneIsChosen) {
    ColourPalette palette = ColourPalette::Default();
    PaintColorValues v;
    v.ToumeiAri = true;
    v.SetPColor = palette.Colors[4];
    v.SetPStyle = -99;
    PaintColorSelect picker(v, palette, nullptr);
    for (auto* b : picker.findChildren<QAbstractButton*>())
        if (b->objectName().startsWith("Pattern"))
            EXPECT_EQ(b->isChecked(), b->objectName() == "Pattern0") << b->objectName().toStdString();
    EXPECT_EQ(v.SetPStyle, 0);
    picker.accept();
    EXPECT_EQ(v.SetPColor, palette.Colors[4]);
    EXPECT_EQ(v.SetPStyle, 0);
}

TEST(ColourPicker, ColourOnlyHidesThePatternsAndDoubleClickConfirms) {
    ColourPalette palette = ColourPalette::Default();
    PaintColorValues v;
    v.StyleNashi = true;
    PaintColorSelect picker(v, palette, nullptr, QString::fromUtf8("ライン色設定"));
    picker.show();
    EXPECT_EQ(picker.windowTitle().toStdString(), "ライン色設定");
    EXPECT_FALSE(picker.findChild<QAbstractButton*>("Pattern0")->isVisible());
    QTest::mouseDClick(picker.findChild<QAbstractButton*>("Swatch09"), Qt::LeftButton);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(v.SetPColor, palette.Colors[9]);
}

// The patterns stand in two rows of four, each with its tooltip and, below it, the
// transparency it stands for in 3D; the transparent one has no tooltip.
TEST(ColourPicker, PatternsStandInTwoRowsWithTheirTipsAndLabels) {
    ColourPalette palette = ColourPalette::Default();
    PaintColorValues v;
    v.ToumeiAri = true;
    PaintColorSelect picker(v, palette, nullptr);
    struct Place {
        int style, row, col;
        const char* tip;
        const char* label;
    } places[] = {
        {0, 0, 0, "塗りつぶし", "0%"},      {7, 0, 1, "斜め格子", "25%"},
        {6, 0, 2, "格子", "37.5%"},         {5, 0, 3, "左下がり斜め", "50%"},
        {4, 1, 0, "右下がり斜め", "62.5%"}, {3, 1, 1, "縦縞", "75%"},
        {2, 1, 2, "横縞", "87.5%"},         {1, 1, 3, "", "100%"},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.style);
        auto* swatch = picker.findChild<QAbstractButton*>(QString("Pattern%1").arg(p.style));
        ASSERT_NE(swatch, nullptr);
        EXPECT_EQ(swatch->toolTip().toStdString(), p.tip);
        QGridLayout* grid = nullptr;
        for (auto* g : picker.findChildren<QGridLayout*>())
            if (g->indexOf(swatch) >= 0) grid = g;
        ASSERT_NE(grid, nullptr);
        int row = 0, col = 0, rows = 0, cols = 0;
        grid->getItemPosition(grid->indexOf(swatch), &row, &col, &rows, &cols);
        EXPECT_EQ(row, 2 * p.row);
        EXPECT_EQ(col, p.col);
        QLayoutItem* below = grid->itemAtPosition(row + 1, col);
        auto* label = below ? qobject_cast<QLabel*>(below->widget()) : nullptr;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), p.label);
    }
}

// Cancelling the system colour dialog behind "その他の色" leaves the picker, the other colour
// and the tool bar as they were.
TEST(ColourPicker, CancelledOtherColourChangesNothing) {
    shell::testfix::ToolBarFixture f;
    f.bar.Set_SonotaColor(0x00FF00);
    ColourPalette palette;
    palette.toolBar = &f.bar;
    PaintColorValues v;
    v.SetPColor = *f.bar.Get_ColorTable("Color07");
    PaintColorSelect picker(v, palette, nullptr);
    const int16_t chosen = v.SetPColorNo;
    ASSERT_LT(chosen, 40);
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->setCurrentColor(QColor(0, 0, 255));
        d->reject();
    });
    QTest::mouseClick(picker.findChild<QAbstractButton*>("CommandSonota"), Qt::LeftButton);
    EXPECT_EQ(v.SetPColorNo, chosen);
    EXPECT_EQ(palette.Other, 0x00FF00);
    EXPECT_EQ(f.bar.SelSonotaColor, 0x00FF00);
    EXPECT_TRUE(
        picker.findChild<QAbstractButton*>(QString("Swatch%1").arg(chosen, 2, 10, QChar('0')))
            ->isChecked());
    EXPECT_FALSE(picker.findChild<QAbstractButton*>("Swatch40")->isChecked());
    picker.accept();
    EXPECT_EQ(v.SetPColor, *f.bar.Get_ColorTable("Color07"));
}

TEST(ColourPicker, TheSampleShowsColourPatternOrNoFill) {
    ColourSample sample;
    sample.showFill(0x0000FF, 4, false);
    EXPECT_EQ(sample.shown().toStdString(), "#ff0000/4");  // R + 256·G + 65536·B
    sample.showFill(0x0000FF, 1, false);
    EXPECT_EQ(sample.shown().toStdString(), "none");
    sample.showFill(0x0000FF, 4, true);
    EXPECT_EQ(sample.shown().toStdString(), "");
    sample.showLine(0xFF0000, false);
    EXPECT_EQ(sample.shown().toStdString(), "#0000ff/0");
}

}  // namespace
}  // namespace plenova::dialogs
