/*
 * Checks the dialog that asks for a level shift as an unsigned whole number plus a choice of sign.
 * properties::LevelShiftDialog holds the values, and the widget class of the same name reads them
 * when built and writes the signed result to Su in accept().
 */
#include "dialogs/properties/level_shift_dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>

namespace plenova::dialogs {
namespace {

TEST(LevelShiftDialog, TheFieldKeepsTheWholeMillimetresWithoutSign) {
    struct Case {
        const char* typed;
        const char* kept;
    } cases[] = {{"300", "300"}, {"-300", "300"}, {"12.7", "12"}, {"abc", "0"}, {"", "0"}};
    for (const Case& c : cases)
        EXPECT_EQ(LevelShiftDialog::NormalisedText(c.typed).toStdString(), c.kept) << c.typed;
}

TEST(LevelShiftDialog, TheSignComesFromTheOptionButtons) {
    properties::LevelShiftDialog values;
    values.Su = -250;  // the last shift proposed: "－" chosen, 250 shown
    LevelShiftDialog dialog(values, nullptr);
    QLineEdit* field = dialog.findChild<QLineEdit*>("Text1");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text().toStdString(), "250");
    EXPECT_EQ(dialog.windowTitle().toStdString(), "3Dレベルの増減設定");
    // The typed minus is dropped, leaving 400, and the sign chosen from Su = -250 is applied,
    // giving -400.
    field->setText("-400");
    dialog.accept();
    EXPECT_EQ(values.Su, -400);

    properties::LevelShiftDialog depth;
    depth.elevationMode = true;
    LevelShiftDialog second(depth, nullptr);
    EXPECT_EQ(second.windowTitle().toStdString(), "3D奥行きの増減設定");
    second.findChild<QLineEdit*>("Text1")->setText("-300");
    second.accept();  // "＋" chosen
    EXPECT_EQ(depth.Su, 300);
}

}  // namespace
}  // namespace plenova::dialogs
