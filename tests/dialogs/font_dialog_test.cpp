/*
 * Checks the font dialog's size stepping, what its OK refuses, and how the line dialog takes over
 * a confirmed font. FontValues lists name, size, bold and italic, the last two being -1 for on and
 * 0 for off.
 */
#include "dialogs/properties/font_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>

#include "dialogs/properties/line_dialog.h"
#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

// The fraction is dropped before the step: 10.5 goes up to 11 and down to 9. Results stay at 1 or
// more, text that is no number included, and "0" going up gives 2, as if it started from 1. 72 is
// no upper limit.
TEST(FontDialog, SizeSteps) {
    struct Case {
        const char* text;
        bool up;
        int result;
    } cases[] = {{"10.5", true, 11}, {"10.5", false, 9}, {"1", false, 1},
                 {"0", true, 2},     {"abc", false, 1},  {"72", true, 73}};
    for (const Case& c : cases)
        EXPECT_EQ(FontDialog::StepSize(c.text, c.up), c.result) << c.text << " " << c.up;
}

TEST(FontDialog, OkRefusesAMissingFontOrSize) {
    // Taken from the system, because the installed fonts differ between machines.
    const std::string family = QFontDatabase::families().value(0).toStdString();
    struct Case {
        std::string name;
        const char* size;
        const char* message;  // "" when accepted
    } cases[] = {{"", "10", "フォントを選択してください。"},
                 {family, "0", "フォントサイズを入力してください。"},
                 {family, "12.5", ""}};
    for (const Case& c : cases) {
        FontValues v{c.name, 10, -1, 0};
        testing::FakeUi ui;
        FontDialog d(v, nullptr, &ui);
        EXPECT_TRUE(d.findChild<QAbstractButton*>("CommandBold")->isChecked());
        d.findChild<QComboBox*>("ComboSize")->setEditText(c.size);
        d.accept();
        if (*c.message) {
            ASSERT_EQ(ui.messages().size(), 1u);
            EXPECT_EQ(ui.messages()[0], c.message);
            EXPECT_NE(d.result(), QDialog::Accepted);
        } else {
            EXPECT_TRUE(ui.messages().empty());
            // The size starts at 10, so 12.5 proves that the typed text was read, fraction
            // included.
            EXPECT_FLOAT_EQ(v.Font_Size, 12.5f);
            EXPECT_EQ(v.Font_Name, family);
            EXPECT_EQ(v.Font_Bold, -1);
            EXPECT_EQ(v.Font_Italic, 0);
        }
    }
}

TEST(FontDialog, TheLineDialogTakesTheConfirmedFont) {
    properties::LineDialog values;
    // All four start as mixed, so the 0 expected in `Sw` at the end can come only from the font
    // set below.
    values.FontName.Sw = values.FontSize.Sw = values.FontBold.Sw = values.FontItalic.Sw = -1;
    ColourPalette palette = ColourPalette::Default();
    LineDialog d(values, {}, palette, nullptr);
    d.setDimensionFont({"Serif", 12, -1, 0});
    EXPECT_EQ(d.findChild<QLabel*>("LabelFont_0")->text().toStdString(), "ﾌｫﾝﾄ:Serif");
    EXPECT_EQ(d.findChild<QLabel*>("LabelFont_2")->text().toStdString(), "太字:○");
    d.accept();
    EXPECT_EQ(values.FontName, (properties::DialogValue<std::string>{"Serif", 0}));
    EXPECT_EQ(values.FontBold, (properties::DialogValue<int16_t>{-1, 0}));
}

}  // namespace
}  // namespace plenova::dialogs
