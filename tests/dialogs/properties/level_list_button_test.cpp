// The level list button ("レベルリスト登録...") of every property dialog that sets levels: it
// opens the page's level list editor, and when the editor applied a changed list the dialog's
// level lists are filled again from the page, each keeping the level it showed.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/properties/enclosure_dialog.h"
#include "dialogs/properties/figure_level_dialog.h"
#include "dialogs/properties/gate_dialog.h"
#include "dialogs/properties/line_dialog.h"
#include "dialogs/properties/placement_level_dialog.h"
#include "dialogs/properties/polyline_dialog.h"
#include "dialogs/properties/polyline_point_dialog.h"
#include "dialogs/properties/text_dialog.h"
#include "dialogs/properties/two_level_dialog.h"
#include "support/dialog_level_page.h"
#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

// The level list editor scripted by a test: `open` answers whether a changed list was applied.
struct ScriptedLevelList : LevelListEditor {
    explicit ScriptedLevelList(std::function<bool()> f) : open(std::move(f)) {}
    bool openLevelList(QWidget*) override { return open(); }
    std::function<bool()> open;
};

// Every dialog under test, made on one context: its first level list shows level 1 ("1FL"),
// its second (where it has one) starts mixed, with nothing chosen.
struct LevelListDialogs {
    properties::LineDialog line;
    properties::FigureLevelDialog figure;
    properties::TextDialog text;
    properties::PlacementDialog placement;
    properties::TwoLevelDialog twoLevel;
    properties::EnclosureDialog enclosure;
    properties::GateDialog gate;
    properties::PolylineDialog polyline;
    properties::PolylinePointDialog point;
    ColourPalette palette = ColourPalette::Default();
    testing::FakeUi ui;  // a refused field shows its message here, not in a window

    LevelListDialogs() {
        figure.SizeX.Value = figure.SizeY.Value = 1000;
        for (properties::LevelValue* l :
             {&line.Level1, &figure.Level1, &text.Level, &placement.Level, &twoLevel.Level1,
              &enclosure.Level, &gate.Level, &polyline.Level, &point.Level1})
            l->Kai.Value = 1;
        for (properties::LevelValue* l :
             {&line.Level2, &figure.Level2, &twoLevel.Level2, &point.Level2})
            l->Kai.Sw = -1;
        point.Level2.Kai.Value = 9;  // no such level: nothing chosen
        point.Thick = 200;
        enclosure.HH.Value = 2000;
        gate.HH.Value = 5000;
        gate.WW.Value = 450;
    }

    struct Case {
        const char* name;
        std::vector<const char*> lists;  // the level lists, first and second
        std::function<std::unique_ptr<QDialog>(const properties::DialogContext&)> make;
        std::function<void(QDialog&, LevelListEditor*)> offer;
        properties::LevelValue* first;
        properties::LevelValue* second;  // null: one level only
        bool planOnly;                   // the button is hidden in the elevation mode
    };

    template <class D>
    static std::function<void(QDialog&, LevelListEditor*)> Offer() {
        return [](QDialog& d, LevelListEditor* editor) { static_cast<D&>(d).setLevelList(editor); };
    }

    std::vector<Case> cases() {
        return {
            {"dlgLevel_Line",
             {"ComboKai_1", "ComboKai_2"},
             [this](const auto& c) {
                 return std::make_unique<LineDialog>(line, c, palette, nullptr, &ui);
             },
             Offer<LineDialog>(),
             &line.Level1,
             &line.Level2,
             true},
            {"dlgLevel",
             {"Combo2_0", "Combo2_1"},
             [this](const auto& c) {
                 return std::make_unique<FigureLevelDialog>(figure, c, palette, nullptr, &ui);
             },
             Offer<FigureLevelDialog>(),
             &figure.Level1,
             &figure.Level2,
             true},
            {"dlgLevel_Text",
             {"ComboKai"},
             [this](const auto& c) {
                 return std::make_unique<TextDialog>(text, c, palette, nullptr, nullptr, &ui);
             },
             Offer<TextDialog>(),
             &text.Level,
             nullptr,
             true},
            {"dlgLevel_Shita",
             {"ComboLevel_0"},
             [this](const auto& c) {
                 return std::make_unique<PlacementLevelDialog>(placement, c, palette, nullptr, &ui);
             },
             Offer<PlacementLevelDialog>(),
             &placement.Level,
             nullptr,
             false},
            {"dlgLevel_TCrane",
             {"ComboLevel_0", "ComboLevel_1"},
             [this](const auto& c) {
                 return std::make_unique<TwoLevelDialog>(twoLevel, c, palette, nullptr, &ui);
             },
             Offer<TwoLevelDialog>(),
             &twoLevel.Level1,
             &twoLevel.Level2,
             false},
            {"dlgLevel_Karikakoi",
             {"ComboLevel_0"},
             [this](const auto& c) {
                 return std::make_unique<EnclosureDialog>(enclosure, c, palette, nullptr, &ui);
             },
             Offer<EnclosureDialog>(),
             &enclosure.Level,
             nullptr,
             false},
            {"dlgLevel_Gate",
             {"ComboLevel_0"},
             [this](const auto& c) {
                 return std::make_unique<GateDialog>(gate, c, palette, nullptr, &ui);
             },
             Offer<GateDialog>(),
             &gate.Level,
             nullptr,
             false},
            {"dlgLevel_Lines",
             {"ComboKai"},
             [this](const auto& c) {
                 return std::make_unique<PolylineDialog>(polyline, c, palette, nullptr, &ui);
             },
             Offer<PolylineDialog>(),
             &polyline.Level,
             nullptr,
             true},
            {"dlgLevel_Lines_P",
             {"ComboKai_1", "ComboKai_2"},
             [this](const auto& c) {
                 return std::make_unique<PolylinePointDialog>(point, c, nullptr, &ui);
             },
             Offer<PolylinePointDialog>(),
             &point.Level1,
             &point.Level2,
             true},
        };
    }
};

// "1FL" at 1000 and "2FL" at 3500.
class LevelListButtonTest : public ::testing::Test, public DialogLevelPage {
  protected:
    LevelListButtonTest() : DialogLevelPage({{"1FL", 1000.f}, {"2FL", 3500.f}}) {}

    // What the level list editor does when a basement level is inserted below the others:
    // "B1" becomes level 1, "1FL" level 2 and "2FL" level 3.
    void insertBasement() {
        document::PageData& page = doc.curPage();
        page.Kai(1).KaiName = "B1";
        page.Kai(1).Takasa = -3000;
        page.Kai(2).KaiName = "1FL";
        page.Kai(2).Takasa = 1000;
        document::LevelData top;
        top.KaiName = "2FL";
        top.Takasa = 3500;
        page.Kai.append(top, 0);
        page.KaiCount = 3;
    }

    // The page's own two levels again, for the next dialog.
    void resetLevels() {
        document::PageData& page = doc.curPage();
        page.Kai.redimPreserve(2);
        page.Kai(1).KaiName = "1FL";
        page.Kai(1).Takasa = 1000;
        page.Kai(2).KaiName = "2FL";
        page.Kai(2).Takasa = 3500;
        page.KaiCount = 2;
    }

    static std::vector<std::string> Texts(const QComboBox* box) {
        std::vector<std::string> out;
        for (int i = 0; i < box->count(); ++i) out.push_back(box->itemText(i).toStdString());
        return out;
    }
};

TEST_F(LevelListButtonTest, EveryLevelDialogOffersTheButtonOnlyWithTheEditor) {
    LevelListDialogs all;
    for (const auto& c : all.cases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> d = c.make(context);
        auto* button = d->findChild<QPushButton*>("PushLevelList");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text().toStdString(), "レベルリスト登録...");
        EXPECT_FALSE(button->isHidden());
        // Without the editor (the object property list) the button is there but disabled.
        EXPECT_FALSE(button->isEnabled());
        ScriptedLevelList editor{[] { return false; }};
        c.offer(*d, &editor);
        EXPECT_TRUE(button->isEnabled());
    }
}

TEST_F(LevelListButtonTest, AppliedListRefillsTheLevelListsKeepingTheLevelShown) {
    LevelListDialogs all;
    for (const auto& c : all.cases()) {
        SCOPED_TRACE(c.name);
        resetLevels();
        std::unique_ptr<QDialog> d = c.make(context);
        auto* first = d->findChild<QComboBox*>(c.lists[0]);
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(first->currentText().toStdString(), "1FL(1000)");
        int opened = 0;
        ScriptedLevelList editor{[&] {
            ++opened;
            insertBasement();
            return true;
        }};
        c.offer(*d, &editor);
        d->findChild<QPushButton*>("PushLevelList")->click();
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(Texts(first),
                  (std::vector<std::string>{"2FL(3500)", "1FL(1000)", "G.L.", "B1(-3000)"}));
        EXPECT_EQ(first->currentText().toStdString(), "1FL(1000)");
        if (c.second) {
            auto* second = d->findChild<QComboBox*>(c.lists[1]);
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(second->count(), 4);
            EXPECT_EQ(second->currentIndex(), -1);
        }
        // OK hands back the level's new number; the refill chose nothing of the user's: a
        // mixed level stays mixed.
        d->accept();
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(c.first->Kai.Value, 2);
        EXPECT_EQ(c.first->Kai.Sw, 0);
        if (c.second) EXPECT_TRUE(c.second->Kai.mixed());
        EXPECT_TRUE(all.ui.messages().empty());
    }
}

TEST_F(LevelListButtonTest, CancelledEditorLeavesTheListsAsTheyWere) {
    LevelListDialogs all;
    for (const auto& c : all.cases()) {
        SCOPED_TRACE(c.name);
        resetLevels();
        std::unique_ptr<QDialog> d = c.make(context);
        // The editor reports no applied list: the lists are not read again.
        ScriptedLevelList editor{[&] {
            insertBasement();
            return false;
        }};
        c.offer(*d, &editor);
        d->findChild<QPushButton*>("PushLevelList")->click();
        auto* first = d->findChild<QComboBox*>(c.lists[0]);
        EXPECT_EQ(Texts(first), (std::vector<std::string>{"2FL(3500)", "1FL(1000)", "G.L."}));
        EXPECT_EQ(first->currentData().toInt(), 1);
    }
}

TEST_F(LevelListButtonTest, ElevationModeHidesTheButtonOfTheFigureDialogs) {
    LevelListDialogs all;
    context.elevationMode = true;
    for (const auto& c : all.cases()) {
        if (!c.planOnly) continue;
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> d = c.make(context);
        EXPECT_TRUE(d->findChild<QPushButton*>("PushLevelList")->isHidden());
    }
}

}  // namespace
}  // namespace plenova::dialogs
