#include "dialogs/properties/colour_width_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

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
