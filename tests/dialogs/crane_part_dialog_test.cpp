// The crane part dialogs with their real widgets: starting choices, the jib's "なし", the
// frames of the combined dialog, the refusals of OK and the values handed back.

#include "dialogs/crane_part_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

using machines::CranePartForm;

class CranePart : public ::testing::Test {
  protected:
    void SetUp() override {
        cat.TCraneNum = 1;
        cat.TCraneList = platform::BoundedArray<document::TCraneSpec>::withBounds(1, 1);
        cat.TCraneList(1).KisyuName = "JCC-V720";
        cat.RCraneNum = 2;
        cat.RCraneList = platform::BoundedArray<document::RCraneSpec>::withBounds(1, 2);
        cat.RCraneList(1).KisyuName = "25t";
        cat.RCraneList(2).KisyuName = "50t";
        cat.BuhinNum = 2;
        cat.BuhinList = platform::BoundedArray<document::BuhinData>::withBounds(1, 2);
        cat.BuhinList(1).SyuName = "ダンプ";
        cat.BuhinList(1).KisyuName = "10t";
        cat.BuhinList(2).SyuName = "バックホウ";
        cat.BuhinList(2).KisyuName = "BH-07";
        lists.Boom = {{"  12.19m", 12190}, {"  15.24m", 15240}, {"  18.29m", 18290}};
        lists.Jib = {{"   9.14m", 9140}, {"  15.24m", 15240}};
        lists.Outrigger = {{"   2.2m", 2200}, {"   3.8m", 3800}};
    }
    std::unique_ptr<CranePartDialog> Make(CranePartForm form) {
        return std::make_unique<CranePartDialog>(nullptr, form, cat, lists, ui);
    }
    void Ok(CranePartDialog& d) {
        QTest::mouseClick(d.findChild<QPushButton*>("OK"), Qt::LeftButton);
    }

    document::Catalogues cat;
    CranePartLists lists;
    plenova::testing::FakeUi ui;
};

TEST_F(CranePart, TheBoomDialogStartsOnTheNearestLengthAndRefusesAMissingAngle) {
    auto d = Make(CranePartForm::Boom);
    d->Length = 13715;  // halfway between the first two: the earlier
    d->Angle = 42;      // not in the list
    d->show();
    EXPECT_EQ(d->windowTitle(), "ブーム変更");
    EXPECT_EQ(d->lengthCombo(0)->currentIndex(), 0);
    EXPECT_EQ(d->angleCombo(0)->currentIndex(), -1);
    EXPECT_FALSE(d->frame(0)->isVisible());
    Ok(*d);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"ブーム角度を選択してください。"});
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->Ok, 0);
    d->angleCombo(0)->setCurrentIndex(9);  // 45
    d->lengthCombo(0)->setCurrentIndex(2);
    // Shown again (as after being covered): the user's choices stay.
    d->hide();
    d->show();
    EXPECT_EQ(d->lengthCombo(0)->currentIndex(), 2);
    EXPECT_EQ(d->angleCombo(0)->currentIndex(), 9);
    QTest::keyClick(d.get(), Qt::Key_Return);  // Enter is OK here
    EXPECT_EQ(d->Ok, -1);
    EXPECT_FLOAT_EQ(d->Length, 18290);
    EXPECT_EQ(d->Angle, 45);
}

TEST_F(CranePart, NoJibDisablesItsAngleAndComesBackAsMixed) {
    auto d = Make(CranePartForm::BoomJibu);
    d->BoomLength = 15000;  // the boom and jib dialog wants an equal length
    d->BoomAngle = 60;
    d->JibuLength = 15240;
    d->JibuAngle = 33;  // not in the list: the first angle
    d->show();
    EXPECT_EQ(d->lengthCombo(0)->currentIndex(), -1);
    EXPECT_EQ(d->lengthCombo(1)->currentIndex(), 2);
    EXPECT_EQ(d->angleCombo(1)->currentIndex(), 0);
    EXPECT_TRUE(d->angleCombo(1)->isEnabled());
    d->lengthCombo(1)->setCurrentIndex(0);  // "なし"
    EXPECT_EQ(d->lengthCombo(1)->currentText(), "なし");
    EXPECT_FALSE(d->angleCombo(1)->isEnabled());
    Ok(*d);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"ブーム長を選択してください。"});
    d->lengthCombo(0)->setCurrentIndex(1);
    QTest::keyClick(d.get(), Qt::Key_Return);  // no Enter in this dialog
    EXPECT_EQ(d->Ok, 0);
    Ok(*d);
    EXPECT_EQ(d->Ok, -1);
    EXPECT_FLOAT_EQ(d->JibuLength, -99);
    EXPECT_FLOAT_EQ(d->BoomLength, 15240);
    EXPECT_EQ(d->BoomAngle, 60);
}

TEST_F(CranePart, KindAndModelOfACatalogueMachineAndOfMixedMachines) {
    auto d = Make(CranePartForm::Kisyu);
    d->Syubetsu = 4;
    d->Kisyu = 2;
    d->show();
    EXPECT_EQ(d->kindCombo()->currentText(), "バックホウ");
    ASSERT_EQ(d->modelList()->count(), 1);
    EXPECT_EQ(d->modelList()->currentRow(), 0);
    // Another kind chosen: its first model.
    d->kindCombo()->setCurrentIndex(0);
    emit d->kindCombo()->activated(0);
    EXPECT_EQ(d->modelList()->item(0)->text(), "25t");
    EXPECT_EQ(d->modelList()->currentRow(), 0);
    Ok(*d);
    EXPECT_EQ(d->Syubetsu, 3);
    EXPECT_EQ(d->Kisyu, 1);

    auto mixed = Make(CranePartForm::Kisyu);
    mixed->show();
    EXPECT_EQ(mixed->kindCombo()->currentIndex(), -1);
    EXPECT_FALSE(mixed->modelList()->isEnabled());
    Ok(*mixed);
    EXPECT_EQ(ui.messages().back(), "種別を選択してください。");
    QTest::keyClick(mixed.get(), Qt::Key_Escape);
    EXPECT_FALSE(mixed->isVisible());
    EXPECT_EQ(mixed->Ok, 0);

    // A catalogue index outside the catalogue: the first kind, no model.
    auto outside = Make(CranePartForm::Kisyu);
    outside->Syubetsu = 4;
    outside->Kisyu = 7;
    outside->show();
    EXPECT_EQ(outside->kindCombo()->currentIndex(), 0);
    EXPECT_EQ(outside->modelList()->currentRow(), -1);
}

TEST_F(CranePart, TheCombinedDialogShowsTheFramesOfTheChosenKind) {
    auto d = Make(CranePartForm::MacProp);
    d->Syubetsu = 1;
    d->Kisyu = 1;
    d->BoomLength = 12190;
    d->BoomAngle = 30;
    d->Length = 3500;
    d->TowerKadai = 1;
    d->show();
    EXPECT_EQ(d->windowTitle(), "種別/機種");
    EXPECT_TRUE(d->frame(1)->isVisible());
    EXPECT_TRUE(d->frame(4)->isVisible());
    EXPECT_FALSE(d->frame(3)->isVisible());
    EXPECT_FALSE(d->baseCheck()->isChecked());
    const int rough = d->kindCombo()->findText("ラフタークレーン");
    d->kindCombo()->setCurrentIndex(rough);
    emit d->kindCombo()->activated(rough);
    EXPECT_FALSE(d->frame(4)->isVisible());
    EXPECT_TRUE(d->frame(3)->isVisible());
    EXPECT_EQ(d->lengthCombo(2)->currentIndex(), 1);  // 3500 is nearer 3800
    EXPECT_EQ(d->modelList()->currentRow(), 0);       // model 1 of the new kind
    EXPECT_EQ(d->angleCombo(0)->currentIndex(), 6);
    Ok(*d);
    EXPECT_EQ(d->Ok, -1);
    EXPECT_EQ(d->Syubetsu, 3);
    EXPECT_FLOAT_EQ(d->Length, 3800);
    EXPECT_EQ(d->TowerKadai, 1);  // no tower base frame: kept
}

// The combined dialog's boom list follows the model chosen in it: a tower crane's model offers
// its own jib lengths, the length chosen before stays chosen where the new list has it (else the
// nearest one), and OK hands back a length of that list.
TEST_F(CranePart, TheCombinedDialogsBoomListFollowsTheModel) {
    cat.TCraneNum = 2;
    cat.TCraneList = platform::BoundedArray<document::TCraneSpec>::withBounds(1, 2);
    cat.TCraneList(1).KisyuName = "5t";
    cat.TCraneList(2).KisyuName = "16t";
    lists.BoomOf = [](int kind, int model) {
        if (kind != 1) return std::vector<machines::PartLength>{{"  12.19m", 12190}};
        if (model == 1)
            return std::vector<machines::PartLength>{{"20.00m", 20000}, {"25.00m", 25000}};
        return std::vector<machines::PartLength>{{"30.00m", 30000}, {"40.00m", 40000}};
    };
    lists.Boom = lists.BoomOf(1, 1);
    auto d = Make(CranePartForm::MacProp);
    d->Syubetsu = 1;
    d->Kisyu = 1;
    d->BoomLength = 25000;
    d->BoomAngle = 30;
    d->show();
    ASSERT_EQ(d->lengthCombo(0)->count(), 2);
    EXPECT_EQ(d->lengthCombo(0)->currentText(), "25.00m");
    d->modelList()->setCurrentRow(1);
    ASSERT_EQ(d->lengthCombo(0)->count(), 2);
    EXPECT_EQ(d->lengthCombo(0)->itemText(1), "40.00m");
    EXPECT_EQ(d->lengthCombo(0)->currentText(), "30.00m");  // nearest to 25000
    d->lengthCombo(0)->setCurrentIndex(1);
    Ok(*d);
    EXPECT_EQ(d->Ok, -1);
    EXPECT_EQ(d->Kisyu, 2);
    EXPECT_FLOAT_EQ(d->BoomLength, 40000);
}

}  // namespace
}  // namespace plenova::dialogs
