/*
 * Clicks cells of the import dialog's grid and checks what the font and colour dialogs opened from
 * them write back into the live settings. Each test builds an ImportDialog, which loads the
 * settings the fixture saved in a temporary folder into `live`. A nested dialog holds cellClicked
 * until it is closed, so a zero-delay timer is queued first; its callback finds the active modal
 * widget, works its controls and confirms or cancels. The results are compared after cellClicked
 * returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>

#include "dialogs/import_dialog.h"
#include "dialogs/properties/colour_picker.h"
#include "dialogs/properties/font_set_dialog.h"
#include "document/temp_folder.h"
#include "import/members/import_settings.h"
#include "platform/qt/font_map.h"
#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

namespace fs = std::filesystem;
namespace members = import::members;

class ImportFontTest : public ::testing::Test {
  protected:
    // Starting from the defaults leaves only these font fields to differ. The save is checked with
    // EXPECT because the ASSERT macros return from the function, which a constructor does not
    // allow.
    ImportFontTest() {
        members::ImportSettings s;
        members::Imp_SetDefault(s);
        s.Font.ImpFontName = "Nowhere Gothic";  // not installed
        s.Font.ImpFontSize = 12;
        s.Font.ImpFontBold = -1;
        EXPECT_TRUE(members::Imp_SettingsSave(s, root));
    }
    // All three directories are the folder the constructor saved to, so a dialog built from this
    // setup loads those settings.
    ImportDialog::Setup setup() const {
        ImportDialog::Setup s;
        s.configDir = root;
        s.ImpDefListDir = root.string();
        s.programDir = root.string();
        return s;
    }
    // Clicks the grid-line label font's size cell and runs `act` on the font dialog it opens.
    template <class Act>
    void clickFontCell(ImportDialog& d, Act act) {
        bool seen = false;
        // Must be queued before the click: the callback runs in the font dialog's own event loop.
        // A failed ASSERT leaves only the callback, so `seen` tells the outer function whether the
        // dialog was reached.
        QTimer::singleShot(0, [&] {
            auto* f = dynamic_cast<ImportFontDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            seen = true;
            act(*f);
        });
        d.cellClicked(2, 3);
        EXPECT_TRUE(seen);
    }

    // Declared before `root`, which is initialised from its path; members are initialised in
    // declaration order.
    plenova::testing::TempFolder folder;
    fs::path root{folder.path()};
    testing::FakeUi ui;
};

TEST_F(ImportFontTest, TheLabelFontCellOpensTheFontSettingsAndTakesBackNameAndSize) {
    members::ImportSettings live;
    ImportDialog d(live, ui, setup());
    ASSERT_EQ(live.Font.ImpFontSize, 12);
    std::string chosen;
    clickFontCell(d, [&](ImportFontDialog& f) {
        EXPECT_EQ(f.windowTitle().toStdString(), "フォント設定");
        auto* font = f.findChild<QComboBox*>("ComboFont");
        auto* size = f.findChild<QComboBox*>("ComboSize");
        ASSERT_GT(font->count(), 0);
        // A name not installed shows the family it is drawn with.
        EXPECT_TRUE(
            font->currentText().startsWith(platform::SubstituteFontFamily("Nowhere Gothic")))
            << font->currentText().toStdString();
        // Descending order: no entry may be smaller than the one after it; equal neighbours pass.
        for (int i = 1; i < font->count(); ++i) EXPECT_GE(font->itemText(i - 1), font->itemText(i));
        EXPECT_EQ(size->currentText().toStdString(), " 12");
        // The installed families differ between machines, so the name picked is remembered for the
        // comparison after OK.
        font->setCurrentIndex(font->count() - 1);
        chosen = font->currentText().toStdString();
        size->setEditText("15");
        f.findChild<QPushButton*>("Command1_1")->click();
    });
    EXPECT_EQ(live.Font.ImpFontName, chosen);
    EXPECT_FLOAT_EQ(live.Font.ImpFontSize, 15);
    EXPECT_EQ(live.Font.ImpFontBold, -1);  // passed through
    EXPECT_EQ(live.Font.ImpFontItalic, 0);
    EXPECT_EQ(d.grid()->item(2, 3)->text(), "15");
    EXPECT_TRUE(d.grid()->item(2, 2)->font().bold());

    // An empty size leaves the size as it was.
    clickFontCell(d, [](ImportFontDialog& f) {
        f.findChild<QComboBox*>("ComboSize")->setEditText("");
        f.findChild<QPushButton*>("Command1_1")->click();
    });
    EXPECT_FLOAT_EQ(live.Font.ImpFontSize, 15);

    // Cancelled: nothing changes.
    clickFontCell(d, [](ImportFontDialog& f) {
        f.findChild<QComboBox*>("ComboFont")->setCurrentIndex(0);
        f.findChild<QComboBox*>("ComboSize")->setEditText("30");
        f.findChild<QPushButton*>("Command1_0")->click();
    });
    EXPECT_EQ(live.Font.ImpFontName, chosen);
    EXPECT_FLOAT_EQ(live.Font.ImpFontSize, 15);
    EXPECT_EQ(d.grid()->item(2, 3)->text(), "15");
}

// The stored "ＭＳ ゴシック", not installed here, shows the family that draws it; OK without
// another choice keeps the stored name.
TEST_F(ImportFontTest, AStoredFontNotInstalledSurvivesAnUntouchedOk) {
    // Overwrites the fixture's file, so it has to happen before the dialog is built and loads it.
    members::ImportSettings s;
    members::Imp_SetDefault(s);
    s.Font.ImpFontName = "ＭＳ ゴシック";
    s.Font.ImpFontSize = 12;
    ASSERT_TRUE(members::Imp_SettingsSave(s, root));
    members::ImportSettings live;
    ImportDialog d(live, ui, setup());
    ASSERT_EQ(live.Font.ImpFontName, "ＭＳ ゴシック");
    clickFontCell(d, [&](ImportFontDialog& f) {
        const QString shown = f.findChild<QComboBox*>("ComboFont")->currentText();
        EXPECT_TRUE(shown.startsWith(platform::SubstituteFontFamily("ＭＳ ゴシック")))
            << shown.toStdString();
        f.findChild<QPushButton*>("Command1_1")->click();
    });
    EXPECT_EQ(live.Font.ImpFontName, "ＭＳ ゴシック");
    EXPECT_FLOAT_EQ(live.Font.ImpFontSize, 12);
}

TEST_F(ImportFontTest, SampleCellsOpenTheColourPickerAndCancelChangesNothing) {
    members::ImportSettings live;
    ImportDialog d(live, ui, setup());
    // Read after the dialog is built, because building it loads the stored colour into `live`.
    const int32_t before = live.Style.GridLineCr;
    ASSERT_NE(d.colours.Colors[3], before);  // the swatch chosen below is another colour
    // The grid line's sample: colour only; a swatch chosen and confirmed.
    auto pick = [&](int row, int column, bool ok, auto check) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* p = dynamic_cast<PaintColorSelect*>(QApplication::activeModalWidget());
            ASSERT_NE(p, nullptr);
            seen = true;
            check(*p);
            // Chosen on the cancel path too, so that reject() has a real choice to drop.
            p->chooseSwatch(3);
            if (ok)
                p->accept();
            else
                p->reject();
        });
        d.cellClicked(row, column);
        EXPECT_TRUE(seen);
    };
    // The cancelled pick comes first, while the colour still differs from swatch 3; after a
    // confirmed one, an unwanted write would leave the same colour and go unnoticed.
    pick(1, 2, false,
         [](PaintColorSelect& p) { EXPECT_EQ(p.windowTitle().toStdString(), "ペイント設定"); });
    EXPECT_EQ(live.Style.GridLineCr, before);
    pick(1, 2, true, [](PaintColorSelect&) {});
    EXPECT_EQ(live.Style.GridLineCr, d.colours.Colors[3]);
    // A line sample of a kind: "線色設定".
    pick(3, 3, true,
         [](PaintColorSelect& p) { EXPECT_EQ(p.windowTitle().toStdString(), "線色設定"); });
}

}  // namespace
}  // namespace plenova::dialogs
