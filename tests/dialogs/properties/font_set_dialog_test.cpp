#include "dialogs/properties/font_set_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/font_map.h"

namespace plenova::dialogs {
namespace {

const std::vector<std::string> kFonts = {"Alpha", "@Alpha", "Gothic", "Mincho"};

template <class W>
W* Get(QWidget& d, const char* name) {
    W* w = d.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

TEST(FontSetDialog, SizeAboveTheListShowsItselfAndComesBack) {
    FontSetValues v;
    v.Font_Name = "Gothic";
    v.Font_Size = 100;
    v.Font_Bold = -1;
    ColourPalette palette = ColourPalette::Default();
    FontSetDialog d(v, kFonts, palette, nullptr);
    EXPECT_EQ(d.windowTitle().toStdString(), "フォント設定");
    auto* font = Get<QComboBox>(d, "ComboFont");
    // No vertical-writing variant; in descending order of the names as the font presets run,
    // each with its number among the installed fonts.
    ASSERT_EQ(font->count(), 3);
    EXPECT_EQ(font->itemText(0), "Mincho");
    EXPECT_EQ(font->itemText(2), "Alpha");
    EXPECT_EQ(font->itemData(0).toInt(), 4);
    EXPECT_EQ(font->currentText(), "Gothic");
    auto* style = Get<QComboBox>(d, "ListStyle");
    ASSERT_EQ(style->count(), 4);
    EXPECT_EQ(style->itemText(3).toStdString(), " 太字斜体");
    EXPECT_EQ(style->itemData(3).toInt(), 3);
    auto* size = Get<QComboBox>(d, "ComboSize");
    ASSERT_EQ(size->count(), 64);  // 9 to 72, right-aligned in two characters
    EXPECT_EQ(size->itemText(0), " 9");
    EXPECT_EQ(size->itemText(63), "72");
    EXPECT_EQ(size->currentIndex(), 0);  // entry 9
    EXPECT_EQ(size->currentText(), " 100");
    EXPECT_EQ(Get<QComboBox>(d, "ListStyle")->currentIndex(), 2);         // bold
    EXPECT_FALSE(Get<QPushButton>(d, "CommandWakuCr")->isVisibleTo(&d));  // no frame part
    d.accept();
    EXPECT_FLOAT_EQ(v.Font_Size, 100);
    EXPECT_EQ(v.Font_Bold, -1);
    EXPECT_EQ(v.Font_Italic, 0);
}

TEST(FontSetDialog, MixedStyleAndSizeComeBackMixedAndTheFrameIsOffered) {
    FontSetValues v;
    v.Font_Bold = -99;
    v.Font_Size = -99;
    v.WakuSetteiSw = -1;
    v.Font_Waku = 0;
    ColourPalette palette = ColourPalette::Default();
    FontSetDialog d(v, kFonts, palette, nullptr);
    EXPECT_EQ(Get<QComboBox>(d, "ListStyle")->currentIndex(), -1);
    EXPECT_TRUE(Get<QPushButton>(d, "CommandWakuCr")->isVisibleTo(&d));
    EXPECT_FALSE(Get<QPushButton>(d, "CommandWakuCr")->isEnabled());
    Get<QAbstractButton>(d, "OptionWaku_2")->click();
    EXPECT_TRUE(Get<QPushButton>(d, "CommandWakuCr")->isEnabled());
    d.setFrameColour(0x00FF00);
    d.accept();
    EXPECT_EQ(v.Font_Bold, -99);
    EXPECT_EQ(v.Font_Italic, -99);
    EXPECT_FLOAT_EQ(v.Font_Size, -99);
    EXPECT_EQ(v.Font_Name, "");
    EXPECT_EQ(v.Font_Waku, 2);
    EXPECT_EQ(v.WakuColor, 0x00FF00);
}

// A stored name that is not installed shows the family it is drawn with, and OK without
// another choice keeps the stored name; a name whose family is not listed shows the first
// entry, kept the same way. A typed size comes back.
TEST(ImportFontDialog, AFontNotInstalledShowsItsStandInAndKeepsItsName) {
    const std::string gothic = platform::SubstituteFontFamily("ＭＳ ゴシック").toStdString();
    const std::vector<std::string> fonts{"Alpha", " Mincho ", gothic};
    {
        FontValues v{"ＭＳ ゴシック", 12, -1, 0};
        ImportFontDialog d(v, fonts, nullptr);
        EXPECT_EQ(Get<QComboBox>(d, "ComboFont")->currentText().toStdString(), gothic);
        d.accept();
        EXPECT_EQ(v.Font_Name, "ＭＳ ゴシック");
    }
    {
        FontValues v{"ＭＳ ゴシック", 12, -1, 0};
        ImportFontDialog d(v, fonts, nullptr);
        Get<QComboBox>(d, "ComboFont")->setCurrentText("Alpha");
        d.accept();
        EXPECT_EQ(v.Font_Name, "Alpha");
    }
    FontValues v{"Nowhere", 12, -1, 0};
    ImportFontDialog d(v, {"Alpha", " Mincho ", "Gothic"}, nullptr);
    auto* font = Get<QComboBox>(d, "ComboFont");
    EXPECT_EQ(font->itemText(0), "Mincho");  // descending
    EXPECT_EQ(font->currentText(), "Mincho");
    auto* size = Get<QComboBox>(d, "ComboSize");
    EXPECT_EQ(size->currentText(), " 12");
    size->setEditText("15");
    emit size->lineEdit()->editingFinished();
    EXPECT_EQ(size->currentIndex(), -1);
    d.accept();
    EXPECT_FLOAT_EQ(v.Font_Size, 15);
    EXPECT_EQ(v.Font_Bold, -1);  // passed through
    EXPECT_EQ(v.Font_Italic, 0);
    EXPECT_EQ(v.Font_Name, "Nowhere");
}

}  // namespace
}  // namespace plenova::dialogs
