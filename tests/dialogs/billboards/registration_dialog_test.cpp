/*
 * Runs the registration list dialog without a user: FakeUi supplies scripted answers to the name
 * and file prompts and logs what was asked. The tests open Dlg_ZuFile in SAVE or READ mode on an
 * ObjectRegistration backed by a one-object clip buffer, then drive it through widgets found by
 * object name or by direct calls. Results are read on both sides, from the dialog's rows and Ok
 * and from the registration's list and FileOptionFlg. A scripted answer has to be queued before
 * the call that asks for it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <cmath>

#include "dialogs/billboards/dlg_zu_file.h"
#include "dialogs/placement.h"
#include "document/temp_folder.h"
#include "support/fake_clock.h"
#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

using plenova::testing::FakeUi;

struct RegistrationDialogTest : ::testing::Test {
    plenova::testing::TempFolder folder;
    FakeUi ui;
    plenova::testing::FakeClock clock;
    document::Catalogues catalogue;
    document::ClipBuffer clip;
    std::string importPath;
    // Stays last: members are constructed in declaration order, and this initialiser uses the ones
    // above.
    billboards::ObjectRegistration reg{
        clip, {&ui, folder.file(document::ClipFileName), &catalogue}, ui, clock, importPath};

    void SetUp() override {
        clip.resize(1);
        clip.ClipObjList(1).Kind = plenova::document::ObjectKind::Zukei;
        clip.ClipObjList(1).No = 1;
        clip.ClipZukei(1).Syu = 2;
    }
    // The name is queued first because registerNew asks for it. A failed ASSERT leaves only this
    // helper, so the calling test runs on.
    void Register(const std::string& name) {
        ui.textAnswers.push_back(name);
        ASSERT_GT(reg.registerNew(), 0) << name;
    }
};

TEST_F(RegistrationDialogTest, SavingOnAnEmptyListStartsANewRegistration) {
    Dlg_ZuFile d(reg, "SAVE");
    // isVisibleTo works before show(), when isVisible would be false for every child.
    EXPECT_FALSE(d.findChild<QPushButton*>("Push_0")->isVisibleTo(&d));
    EXPECT_TRUE(d.findChild<QPushButton*>("Push_4")->isVisibleTo(&d));
    EXPECT_TRUE(d.findChild<QLabel*>("Label1")->isVisibleTo(&d));
    d.show();
    QApplication::processEvents();
    // The input box proposed "登録1" and it was taken.
    ASSERT_FALSE(ui.log.empty());
    EXPECT_EQ(ui.log.front().kind, "input");
    EXPECT_EQ(ui.log.front().title, billboards::kNewNameTitle);
    ASSERT_EQ(d.rows().size(), 1u);
    EXPECT_EQ(d.rows()[0][1], "登録1");
    EXPECT_EQ(d.selectedEntry(), 1);
    EXPECT_TRUE(d.findChild<QPushButton*>("Push_1")->isEnabled());
    d.reject();
    EXPECT_EQ(d.Ok, 0);
    EXPECT_EQ(reg.FileOptionFlg, 0);
}

// The list's columns: "No" 800 twips, "登録日時" 2150 twips, the name the rest of the list's
// inside (its frame left out: the three stand within the list, no horizontal scroll bar).
TEST_F(RegistrationDialogTest, ColumnsHaveTheirWidths) {
    reg.useDefaultList();
    Register("entry");
    Dlg_ZuFile d(reg, "READ");
    d.show();
    QApplication::processEvents();
    auto* list = d.findChild<QTreeWidget*>("ListView1");
    ASSERT_NE(list, nullptr);
    const double tpp = TwipsPerPixel(d);
    // At 15 twips per pixel, for example, 800 / 15 = 53.3 gives 53 pixels.
    EXPECT_EQ(list->columnWidth(0), std::lround(800 / tpp));
    EXPECT_EQ(list->columnWidth(2), std::lround(2150 / tpp));
    EXPECT_EQ(list->columnWidth(1), list->viewport()->width() - list->columnWidth(0) -
                                        list->columnWidth(2));
    d.reject();
}

TEST_F(RegistrationDialogTest, RowsSortAsNumbersAndLoadingReturnsOk) {
    reg.useDefaultList();
    for (int i = 1; i <= 10; ++i) Register("entry" + std::to_string(i));
    Dlg_ZuFile d(reg, "READ");
    ASSERT_EQ(d.rows().size(), 10u);
    // Padded to six characters, "10" ranks above "9" even as text; unpadded it would rank below.
    EXPECT_EQ(d.rows()[0][0], "     1");
    // "No" descending: 10 above 9.
    d.sortByColumn(0);
    EXPECT_EQ(d.rows()[0][0], "    10");
    EXPECT_EQ(d.rows()[1][0], "     9");
    auto* list = d.findChild<QTreeWidget*>("ListView1");
    EXPECT_TRUE(list->headerItem()->text(0).endsWith(QString::fromUtf8(" ▼")));
    // Deleting entry 2 renumbers the later ones.
    d.selectEntry(2);
    d.deleteSelected();
    EXPECT_EQ(d.rows().size(), 9u);
    EXPECT_EQ(d.selectedEntry(), 0);
    EXPECT_FALSE(d.findChild<QPushButton*>("Push_0")->isEnabled());
    d.selectEntry(2);
    EXPECT_TRUE(d.findChild<QPushButton*>("Push_0")->isEnabled());
    d.loadSelected();
    EXPECT_EQ(d.Ok, 1);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // selectEntry takes an entry number, not a row: the rows were descending at the deletion, yet
    // entry2 went and entry3 moved from 3 to 2.
    EXPECT_EQ(reg.list.ZuFileName(2), "entry3");
}

TEST_F(RegistrationDialogTest, ARegistrationFileAndBackToTheDefaultList) {
    reg.useDefaultList();
    Register("既定");
    // A registration file with two entries.
    const std::string zvo = folder.file("lib.ZVO");
    ui.fileAnswers.push_back(zvo);
    ASSERT_TRUE(reg.saveAs());
    // saveAs made the new file the current list, so this entry goes there: the file holds two, the
    // default list still one.
    Register("追加");
    reg.FileOptionFlg = 0;
    importPath.clear();

    Dlg_ZuFile d(reg, "READ");
    EXPECT_EQ(d.rows().size(), 1u);
    ui.fileAnswers.push_back(zvo);
    d.chooseFile();
    EXPECT_EQ(d.rows().size(), 2u);
    EXPECT_TRUE(d.findChild<QRadioButton*>("Option1_1")->isChecked());
    EXPECT_EQ(d.findChild<QLabel*>("LabelZVO")->text().toStdString(), zvo);
    d.findChild<QRadioButton*>("Option1_0")->click();
    EXPECT_EQ(d.rows().size(), 1u);
    // No second file answer is queued; the two rows come back from the file already chosen.
    d.findChild<QRadioButton*>("Option1_1")->click();
    EXPECT_EQ(d.rows().size(), 2u);
    d.reject();
    EXPECT_EQ(reg.FileOptionFlg, 1);
}

}  // namespace
}  // namespace plenova::dialogs
