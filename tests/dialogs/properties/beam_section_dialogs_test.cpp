/*
 * Tests the two dialogs that edit reinforced beam sections: a grid listing the entries, and a
 * detail dialog for one entry at a time. Both work directly on the list passed to them, so edits
 * may reach it before OK, and cancelling has to put the earlier contents back. The tests therefore
 * copy the list first and compare it afterwards. The detail dialog opened from the grid is
 * replaced by a script.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>

#include "dialogs/properties/beam_section_dialog.h"
#include "dialogs/properties/beam_section_list_dialog.h"
#include "support/fake_ui.h"
#include "support/scripted_beam_detail.h"

namespace plenova::dialogs {
namespace {

using properties::HaikinHariDanmenList;

// A missing widget is reported by name, but the test goes on and null is returned, so the name in
// the log tells which lookup went wrong.
template <class W>
W* Get(QWidget& d, const char* name) {
    W* w = d.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

HaikinHariDanmenList TwoSections() {
    HaikinHariDanmenList list;
    for (const char* n : {"G1", "G2"}) {
        properties::Haikin_HariDanmen e = properties::HaikinHariDefault();
        e.HariName = n;
        list.Entries.push_back(e);
    }
    return list;
}

// Setting the text of an item emits the table's change signals, so the dialog reacts as it does to
// a finished edit. The cell must already have an item.
void Type(QTableWidget* grid, int row, int column, const char* text) {
    grid->item(row, column)->setText(QString::fromUtf8(text));
}

TEST(BeamSectionListDialog, RowsShowTheListAndDuplicateNamesRefuseOk) {
    HaikinHariDanmenList list = TwoSections();
    testing::FakeUi ui;
    BeamSectionListDialog d(list, nullptr, &ui);
    QTableWidget* grid = d.grid();
    // The grid keeps 30 empty rows after the entries: 2 + 30 here, and 35 + 30 = 65 in the test
    // where the list grows.
    EXPECT_EQ(grid->rowCount(), 32);
    EXPECT_EQ(grid->item(1, 1)->text(), "G2");
    EXPECT_EQ(grid->item(0, 4)->text().toStdString(), "主筋:D22,あばら筋:D16");
    Type(grid, 0, 2, "-650");
    EXPECT_EQ(grid->item(0, 2)->text(), "650");
    // Names are compared without regard to case, so "g1" clashes with "G1" and the dialog stays
    // open.
    Type(grid, 1, 1, "g1");
    d.accept();
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0],
              "「同じ名称」のデータがあります。\n「同じ名称」のデータは登録されません");
    Type(grid, 1, 1, "G2");
    // A new row without its section is incomplete.
    Type(grid, 2, 1, "G3");
    Type(grid, 2, 2, "500");
    Type(grid, 2, 3, "700");
    d.accept();
    EXPECT_NE(ui.messages().back().find("未入力"), std::string::npos);
    // A row with its cells emptied no longer counts as an unfinished entry, so the dialog can
    // close.
    for (int c : {1, 2, 3}) Type(grid, 2, c, "");
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(list.Entries[0].Danmen[0].B, 650);
    // The grid edits the first of the entry's sections; the next one keeps its default width of
    // 800.
    EXPECT_FLOAT_EQ(list.Entries[0].Danmen[1].B, 800);
}

TEST(BeamSectionListDialog, DetailBelowTheListStartsANewEntryAndCancelRemovesIt) {
    HaikinHariDanmenList list = TwoSections();
    const HaikinHariDanmenList before = list;
    testing::FakeUi ui;
    BeamSectionListDialog d(list, nullptr, &ui);
    int16_t opened = 0;
    testing::ScriptedBeamDetail detail;
    d.registerPorts(&detail);
    detail.open = [&](int16_t setNo) {
        opened = setNo;
        list.Entries.push_back(properties::HaikinHariDefault());
        list.Entries.back().HariName = "G3";
        return true;
    };
    d.detailClicked(10);
    // Row 10 lies far below the two entries, yet the new entry gets the next free number, 3,
    // leaving no gap in the list.
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(d.grid()->item(2, 1)->text(), "G3");
    d.reject();
    EXPECT_EQ(list.Entries, before.Entries);
}

TEST(BeamSectionListDialog, TheGridGrowsWithTheList) {
    HaikinHariDanmenList list;
    testing::FakeUi ui;
    BeamSectionListDialog d(list, nullptr, &ui);
    testing::ScriptedBeamDetail detail;
    d.registerPorts(&detail);
    detail.open = [&](int16_t) {
        for (int i = 0; i < 35; ++i) {
            list.Entries.push_back(properties::HaikinHariDefault());
            list.Entries.back().HariName = "S" + std::to_string(i + 1);
        }
        return true;
    };
    d.detailClicked(1);
    EXPECT_EQ(d.grid()->rowCount(), 65);
    EXPECT_EQ(d.grid()->item(34, 1)->text(), "S35");
}

TEST(BeamSectionDialog, FieldsClampWithTheirMessageAndOkStoresTheEntry) {
    HaikinHariDanmenList list = TwoSections();
    testing::FakeUi ui;
    // Entry numbers start at 1, so 2 means list.Entries[1].
    BeamSectionDialog d(list, 2, nullptr, &ui);
    EXPECT_EQ(d.windowTitle().toStdString(), "梁　配筋断面設定設定");
    EXPECT_EQ(Get<QLabel>(d, "LabelNo")->text(), "2");
    EXPECT_EQ(Get<QLineEdit>(d, "TextName")->text(), "G2");
    EXPECT_TRUE(Get<QRadioButton>(d, "OptionMode_0")->isChecked());
    EXPECT_FALSE(Get<QPushButton>(d, "CommandCopy")->isVisibleTo(&d));
    // Two kinds of correction: 5 and 1500 are out of range and bring a message each, while surplus
    // decimals are cut off silently, 1234.56 to 1234.5 and 2.7 to 2. That is why four fields give
    // two messages.
    const struct {
        const char* field;
        const char* typed;
        const char* shown;
    } cases[] = {{"TextCover_0", "5", "10"},
                 {"TextB", "1234.56", "1234.5"},
                 {"TextTop_2", "2.7", "2"},
                 {"TextPitch", "1500", "999"}};
    for (const auto& c : cases) {
        auto* f = Get<QLineEdit>(d, c.field);
        f->setText(c.typed);
        d.fieldLeft(f);
        EXPECT_EQ(f->text().toStdString(), c.shown) << c.field;
    }
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0], "10～100の範囲で入力して下さい。");
    auto* main = Get<QComboBox>(d, "ComboSize_0");
    main->setCurrentIndex(main->findText("D29"));
    // Changing the index from code does not emit activated(), which Qt keeps for choices by the
    // user, so the test emits it itself.
    emit main->activated(main->currentIndex());
    d.accept();
    const properties::Haikin_HariDanmen& e = list.Entries[1];
    EXPECT_FLOAT_EQ(e.Kaburi[0], 10);
    EXPECT_FLOAT_EQ(e.Danmen[2].B, 1234.5f);
    EXPECT_EQ(e.Danmen[2].UwaHon[1], 2);  // one section: copied to the centre and end
    // Bar sizes are stored as codes: D29 is 7, and the next test shows code 4 as D19.
    EXPECT_EQ(e.ShukinKei, 7);
}

TEST(BeamSectionDialog, SteppingShowsEachEntrysSizesAndCancelRestoresThemAll) {
    HaikinHariDanmenList list = TwoSections();
    list.Entries[1].StpKei = 4;
    const HaikinHariDanmenList before = list;
    testing::FakeUi ui;
    BeamSectionDialog d(list, 1, nullptr, &ui);
    auto* previous = Get<QPushButton>(d, "CommandPrevious");
    EXPECT_FALSE(previous->isEnabled());
    auto* pitch = Get<QLineEdit>(d, "TextPitch");
    pitch->setText("200");
    d.fieldLeft(pitch);
    Get<QPushButton>(d, "CommandNext")->click();
    EXPECT_EQ(d.SetNo(), 2);
    EXPECT_EQ(Get<QComboBox>(d, "ComboSize_2")->currentText(), "D19");
    // Stepping on has already written the first entry to the list. Cancelling must therefore
    // restore the entries visited earlier as well as the one on display.
    EXPECT_EQ(list.Entries[0].Danmen[0].StpPitch, 200);
    d.reject();
    EXPECT_EQ(list.Entries, before.Entries);
}

}  // namespace
}  // namespace plenova::dialogs
