#include "dialogs/properties/colour_width_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace plenova::dialogs {
namespace {

using properties::DialogValue;

TEST(ColourWidthDialog, TheWidthOpensOnItsOptionAndComesBack) {
    struct Case {
        float width;
        int16_t sw;
        int option;        // checked on opening, -1 none
        const char* text;  // the "指定" text
        int click;         // option clicked before OK, -1 none
        const char* typed;
        DialogValue<float> out;
    } cases[] = {
        {400, 0, 2, "", -1, nullptr, {400, 0}},     // "標準"
        {250, 0, 5, "250", -1, nullptr, {250, 0}},  // off the presets: "指定"
        {250, -1, -1, "", -1, nullptr, {0, -1}},    // mixed: nothing unless clicked
        {250, -1, -1, "", 4, nullptr, {1200, 0}},   // "極太" clicked
        {100, 0, 1, "", 5, "12.5mm", {12.5f, 0}},   // the number the text begins with
        {100, 0, 1, "", 5, "abc", {0, 0}},
    };
    ColourPalette palette = ColourPalette::Default();
    for (const Case& c : cases) {
        properties::ColourWidthDialog v;
        v.LineWidth = {c.width, c.sw};
        ColourWidthDialog d(v, palette, nullptr);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(d.findChild<QAbstractButton*>(QString("OptionWidth_%1").arg(k))->isChecked(),
                      k == c.option)
                << c.width << " " << k;
        auto* text = d.findChild<QLineEdit*>("TextWidth");
        EXPECT_EQ(text->text().toStdString(), c.text);
        if (c.click >= 0)
            d.findChild<QAbstractButton*>(QString("OptionWidth_%1").arg(c.click))->click();
        if (c.typed) text->setText(c.typed);
        d.accept();
        EXPECT_EQ(v.LineWidth, c.out) << c.width << " " << c.click;
    }
}

TEST(ColourWidthDialog, ColoursAndTheNotice) {
    ColourPalette palette = ColourPalette::Default();
    properties::ColourWidthDialog v;
    v.Colours.LineCr.Sw = -1;  // mixed line colours
    v.ShowWidth = false;
    ColourWidthDialog d(v, palette, nullptr);
    EXPECT_EQ(d.windowTitle().toStdString(), "描画図の書式設定");
    EXPECT_FALSE(d.findChild<QLabel*>("LabelNotice")->isHidden());
    EXPECT_EQ(d.findChild<ColourSample*>("PicLine")->shown(), "");
    d.setLineColour(0x0000FF);
    EXPECT_EQ(d.findChild<ColourSample*>("PicLine")->shown(), "#ff0000/0");
    d.accept();
    EXPECT_EQ(v.Colours.LineCr, (DialogValue<int32_t>{0x0000FF, 0}));
    EXPECT_EQ(v.Colours.PaintCr.Sw, 0);
}

// The two "..." buttons open the colour picker: the fill one on the fill colour and pattern,
// with the transparent pattern only when the dialog offers it, under the picker's own caption;
// the line one for a colour only, titled "ライン色設定". What the picker hands back is taken, its
// switches cleared and its sample drawn; a cancelled picker changes nothing.
TEST(ColourWidthDialog, TheColourButtonsOpenThePicker) {
    ColourPalette palette = ColourPalette::Default();
    for (const int16_t toumeiAri : {0, 1}) {
        SCOPED_TRACE(toumeiAri);
        properties::ColourWidthDialog v;
        v.SetToumeiAri = toumeiAri;
        v.Colours.PaintCr = {palette.Colors[5], 0};
        v.Colours.PaintStyle = {3, 0};
        v.Colours.LineCr = {palette.Colors[7], -1};  // mixed
        ColourWidthDialog d(v, palette, nullptr);
        struct Seen {
            std::string caption;
            bool transparent = false, patterns = false, pattern3 = false;
            int16_t swatch = -1;
        };
        // Answers the next picker: notes what it shows, then clicks `swatch` and `pattern`
        // (none: -1) and confirms, or cancels.
        auto answer = [](Seen& seen, int swatch, int pattern, bool ok) {
            QTimer::singleShot(0, [&seen, swatch, pattern, ok] {
                auto* picker = dynamic_cast<PaintColorSelect*>(QApplication::activeModalWidget());
                ASSERT_NE(picker, nullptr);
                seen.caption = picker->windowTitle().toStdString();
                seen.transparent = picker->findChild<QAbstractButton*>("Pattern1") != nullptr;
                auto* p3 = picker->findChild<QAbstractButton*>("Pattern3");
                seen.patterns = p3 && p3->isVisibleTo(picker);
                seen.pattern3 = p3 && p3->isChecked();
                for (int i = 0; i <= 40; ++i) {
                    auto* s = picker->findChild<QAbstractButton*>(
                        QString("Swatch%1").arg(i, 2, 10, QChar('0')));
                    if (s && s->isChecked()) seen.swatch = static_cast<int16_t>(i);
                }
                if (swatch >= 0)
                    picker
                        ->findChild<QAbstractButton*>(
                            QString("Swatch%1").arg(swatch, 2, 10, QChar('0')))
                        ->click();
                if (pattern >= 0)
                    picker->findChild<QAbstractButton*>(QString("Pattern%1").arg(pattern))->click();
                if (ok) {
                    picker->accept();
                } else {
                    picker->reject();
                }
            });
        };
        auto click = [&](const char* name) { d.findChild<QPushButton*>(name)->click(); };

        Seen fill;
        answer(fill, 12, 7, true);
        click("CommandPaint");
        EXPECT_EQ(fill.caption, "塗りつぶし設定");
        EXPECT_EQ(fill.transparent, toumeiAri == 1);
        EXPECT_TRUE(fill.patterns);
        EXPECT_TRUE(fill.pattern3) << "opens on the figure's pattern";
        EXPECT_EQ(fill.swatch, 5) << "and on its colour";
        EXPECT_EQ(v.Colours.PaintCr, (DialogValue<int32_t>{palette.Colors[12], 0}));
        EXPECT_EQ(v.Colours.PaintStyle, (DialogValue<int16_t>{7, 0}));
        EXPECT_EQ(d.findChild<ColourSample*>("PicPaint")->shown(),
                  ToQColor(palette.Colors[12]).name() + "/7");

        Seen cancelled;
        answer(cancelled, 20, 0, false);
        click("CommandPaint");
        EXPECT_EQ(v.Colours.PaintCr, (DialogValue<int32_t>{palette.Colors[12], 0}));
        EXPECT_EQ(v.Colours.PaintStyle, (DialogValue<int16_t>{7, 0}));

        Seen line;
        answer(line, 2, -1, true);
        EXPECT_EQ(d.findChild<ColourSample*>("PicLine")->shown(), "") << "mixed: no sample";
        click("CommandLine");
        EXPECT_EQ(line.caption, "ライン色設定");
        EXPECT_FALSE(line.patterns) << "a colour only";
        EXPECT_EQ(v.Colours.LineCr, (DialogValue<int32_t>{palette.Colors[2], 0}));
        EXPECT_EQ(d.findChild<ColourSample*>("PicLine")->shown(),
                  ToQColor(palette.Colors[2]).name() + "/0");
    }
}

// Without its width tab the dialog offers the colours alone; by default it has both tabs.
TEST(ColourWidthDialog, TheWidthTabCanBeLeftOut) {
    ColourPalette palette = ColourPalette::Default();
    for (const bool widthTab : {true, false}) {
        properties::ColourWidthDialog v;
        v.ShowWidth = false;
        v.ShowWidthTab = widthTab;
        ColourWidthDialog d(v, palette, nullptr);
        auto* tabs = d.findChild<QTabWidget*>("SSTab1");
        ASSERT_NE(tabs, nullptr);
        ASSERT_EQ(tabs->count(), 2);
        EXPECT_EQ(tabs->tabText(1).toStdString(), "線太さ");
        EXPECT_TRUE(tabs->isTabVisible(0));
        EXPECT_EQ(tabs->isTabVisible(1), widthTab);
    }
}

}  // namespace
}  // namespace plenova::dialogs
