#include "properties/beam_sections.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace plenova::properties {
namespace {

HaikinHariDanmenList ListOf(std::initializer_list<const char*> names) {
    HaikinHariDanmenList list;
    for (const char* n : names) {
        Haikin_HariDanmen e = HaikinHariDefault();
        e.HariName = n;
        list.Entries.push_back(e);
    }
    return list;
}

TEST(BeamRows, OkIsRefusedForIncompleteRowsAndNamesThatDifferOnlyInCase) {
    const BeamRow full{"G1", "800", "1200", "主筋:D22,あばら筋:D16"};
    const BeamRow twin{"g1", "600", "900", "主筋:D22,あばら筋:D16"};
    const BeamRow noDetail{"G2", "800", "1200", ""};
    const BeamRow blank{};
    const struct {
        std::vector<BeamRow> rows;
        const char* first_line;
    } cases[] = {
        {{}, ""},
        {{full, blank, RowOf(HaikinHariDefault())},
         "「梁名称、幅、成、配筋配置が未入力」のデータがあります。"},
        {{full, twin}, "「同じ名称」のデータがあります。"},
        {{full, noDetail, twin},
         "「梁名称、幅、成、配筋配置が未入力」及び「同じ名称」のデータがあります。"},
        {{blank, full}, ""},
    };
    for (const auto& c : cases) {
        const std::string m = CheckBeamRows(c.rows);
        EXPECT_EQ(m.substr(0, m.find('\n')), c.first_line) << c.rows.size();
    }
}

TEST(BeamRows, StoringKeepsTheOtherCrossSectionsAndNeverShortensTheList) {
    HaikinHariDanmenList list = ListOf({"G1", "G2", "G3"});
    const std::vector<BeamRow> rows = {
        {"B1", "-800", "", ""},  // incomplete: skipped
        {"G1", BeamNumberCell("-650"), "1000", "x"},
    };
    EXPECT_EQ(rows[1].B, "650");
    StoreBeamRows(list, rows);
    ASSERT_EQ(list.Entries.size(), 3u);
    EXPECT_FLOAT_EQ(list.Entries[0].Danmen[0].B, 650);
    EXPECT_FLOAT_EQ(list.Entries[0].Danmen[1].B, 800);  // centre and end keep theirs
    EXPECT_EQ(list.Entries[1].HariName, "G2");
    EXPECT_EQ(RowOf(list.Entries[1]), (BeamRow{"G2", "800", "1200", "主筋:D22,あばら筋:D16"}));
    // A click below the used rows starts the next new entry.
    const std::vector<BeamRow> used = {{"G1", "1", "1", "x"}, {}, {"", "5", "", ""}, {}, {}};
    EXPECT_EQ(BeamEntryForRow(used, 2), 2);
    EXPECT_EQ(BeamEntryForRow(used, 5), 4);
}

TEST(BeamSectionEditor, ModesFollowTheCrossSectionsAndOkCopiesTheEnds) {
    HaikinHariDanmenList list = ListOf({"G1"});
    list.Entries[0].Danmen[2].StpPitch = 150;  // the end differs
    {
        BeamSectionEditor e(list, 1);
        EXPECT_EQ(e.mode(), 2);
        e.showSection(1);
        std::string message;
        e.setNumber(BeamField::Top1, 5, &message);
        EXPECT_TRUE(message.empty());
        e.ok();
    }
    EXPECT_EQ(list.Entries[0].Danmen[2].StpPitch, 150);  // kept
    EXPECT_EQ(list.Entries[0].Danmen[1].UwaHon[0], 5);
    {
        BeamSectionEditor e(list, 1);
        e.setMode(1);
        e.setName("G1a");
        e.ok();
    }
    EXPECT_EQ(list.Entries[0].Danmen[2], list.Entries[0].Danmen[0]);
    EXPECT_EQ(HariSizeCheck(list.Entries[0]), 1);
}

TEST(BeamSectionEditor, NumbersAreClampedAndRoundedAsTheFieldsTake) {
    HaikinHariDanmenList list;
    BeamSectionEditor e(list, 1);
    const struct {
        BeamField field;
        double typed;
        double used;
        const char* message;
    } cases[] = {
        {BeamField::CoverTop, 5, 10, "10～100の範囲で入力して下さい。"},
        {BeamField::B, 1234.56, 1234.5, ""},
        {BeamField::Top2, 2.7, 2, ""},
        {BeamField::Pitch, 0, 1, "1～999の範囲で入力して下さい。"},
        {BeamField::Web, 120, 99, "0～99の範囲で入力して下さい。"},
        {BeamField::D, 2e6, 999999, "10～999999の範囲で入力して下さい。"},
    };
    for (const auto& c : cases) {
        std::string message;
        EXPECT_DOUBLE_EQ(e.setNumber(c.field, c.typed, &message), c.used) << c.typed;
        EXPECT_EQ(message, c.message) << c.typed;
        EXPECT_DOUBLE_EQ(e.number(c.field), c.used);
    }
    EXPECT_FLOAT_EQ(e.work().Danmen[2].B, 1234.5f);  // the width of every cross-section
    EXPECT_FLOAT_EQ(e.work().Kaburi[3], 50);
    e.setNumber(BeamField::CoverSide, 40, nullptr);
    EXPECT_FLOAT_EQ(e.work().Kaburi[3], 40);  // the right cover follows the side cover
}

TEST(BeamSectionEditor, SteppingCreatesEntriesFromTheLastShownAndCancelRestoresAll) {
    HaikinHariDanmenList list = ListOf({"G1", "G2", "G3"});
    list.Entries[2].Danmen[0].UwaHon = {4, 2, 0, 0, 0};
    list.Entries[2].Danmen[1] = list.Entries[2].Danmen[2] = list.Entries[2].Danmen[0];
    const std::vector<Haikin_HariDanmen> before = list.Entries;
    BeamSectionEditor e(list, 2);
    e.setSize(0, 7);
    e.next();  // stores G2, shows G3
    EXPECT_EQ(e.SetNo(), 3);
    EXPECT_EQ(e.work().HariName, "G3");
    EXPECT_EQ(e.work().ShukinKei, 5);  // G3's own size
    e.setNumber(BeamField::Pitch, 125, nullptr);
    e.next();  // stores G3, a new entry 4 seeded by it
    EXPECT_EQ(e.SetNo(), 4);
    EXPECT_EQ(e.work().HariName, "");
    EXPECT_EQ(e.work().Danmen[0].UwaHon[0], 4);
    EXPECT_FALSE(e.canNext());
    e.next();  // a new unchanged entry goes nowhere
    EXPECT_EQ(e.SetNo(), 4);
    EXPECT_EQ(list.Entries[1].ShukinKei, 7);
    e.setName("G4");
    e.ok();
    EXPECT_EQ(list.Entries.size(), 4u);
    e.cancel();
    EXPECT_EQ(list.Entries, before);
}

TEST(BeamSectionEditor, CopiedSectionPastesIntoAnotherTab) {
    HaikinHariDanmenList list;
    BeamSectionEditor e(list, 1);
    EXPECT_FALSE(e.canPaste());
    e.setMode(2);
    e.setNumber(BeamField::Bottom3, 2, nullptr);
    e.copySection();
    e.showSection(2);
    e.pasteSection();
    EXPECT_EQ(e.work().Danmen[2].ShitaHon[2], 2);
    EXPECT_EQ(e.work().Danmen[1].ShitaHon[2], 0);
}

}  // namespace
}  // namespace plenova::properties

namespace plenova::properties {
namespace {

// The stirrup of the default section (D22 main bars, R = 11, covers 50; D16 stirrup, ds = 16):
// its four sides between x_l − R/2 … x_r + R/2 and y_t − R/2 … y_b + R/2, the chamfers at the
// corners, and the hook of a U stirrup from (x_r − ds/2, top − ds/2) down to the left by
// K/√2 (K = 6 × 22) with its parallel line 2R + ds/2 away, end points whole.
TEST(BeamSectionPicture, StirrupSidesChamfersAndHookFollowTheBars) {
    Haikin_HariDanmen e = HaikinHariDefault();
    e.StpType = 1;
    const BeamSectionDrawing d = Draw_Danmen(e, 0);
    EXPECT_DOUBLE_EQ(d.StirrupWidth, 16);
    const double k = 132 / std::sqrt(2.0);
    const std::vector<std::array<double, 4>> want = {
        {-344.5, -558, 344.5, -558},  {-344.5, 558, 344.5, 558},
        {-358, -544.5, -358, 544.5},  {358, -544.5, 358, 544.5},
        {-344.5, -558, -358, -544.5}, {344.5, -558, 358, -544.5},
        {-344.5, 558, -358, 544.5},   {344.5, 558, 358, 544.5},
        {331, -566, 331 - k, -566 + k}, {310, -587, 216, -494},
    };
    ASSERT_EQ(d.Stirrup.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(d.Stirrup[i].x1, want[i][0], 1e-9) << i;
        EXPECT_NEAR(d.Stirrup[i].y1, want[i][1], 1e-9) << i;
        EXPECT_NEAR(d.Stirrup[i].x2, want[i][2], 1e-9) << i;
        EXPECT_NEAR(d.Stirrup[i].y2, want[i][3], 1e-9) << i;
    }
    // The closed stirrup has no hooks.
    e.StpType = 0;
    EXPECT_EQ(Draw_Danmen(e, 0).Stirrup.size(), 8u);
}

TEST(BeamSectionPicture, BarsStandInsideTheCoversLayerByLayer) {
    Haikin_HariDanmen e = HaikinHariDefault();  // 800 × 1200, covers 50, D22 at 70 a layer
    BeamSectionDrawing d = Draw_Danmen(e, 0);
    ASSERT_EQ(d.Bars.size(), 16u);  // 3 + 3 top, 3 + 3 bottom, 2 + 2 web
    EXPECT_DOUBLE_EQ(d.Bars[0].x, -339);
    EXPECT_DOUBLE_EQ(d.Bars[0].y, -539);
    EXPECT_DOUBLE_EQ(d.Bars[1].x, 0);
    EXPECT_DOUBLE_EQ(d.Bars[3].y, -469);  // the second top layer
    EXPECT_DOUBLE_EQ(d.Bars[6].y, 539);
    EXPECT_DOUBLE_EQ(d.Bars[12].x, -339);
    EXPECT_NEAR(d.Bars[12].y, -469 + 938.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(d.Bars[12].r, 8);  // D16 web bars
    EXPECT_EQ(d.Stirrup.size(), 8u);
    // Without top bars the web bars stand between the centre line and the last bottom layer.
    e.Danmen[1].UwaHon = {0, 0, 0, 0, 0};
    e.Danmen[1].ShitaHon = {1, 0, 0, 0, 0};
    e.StpType = 2;
    d = Draw_Danmen(e, 1);
    ASSERT_EQ(d.Bars.size(), 5u);
    EXPECT_DOUBLE_EQ(d.Bars[0].x, 0);  // a single bar in the middle
    EXPECT_NEAR(d.Bars[1].y, 539.0 / 3, 1e-9);
    EXPECT_EQ(d.Stirrup.size(), 12u);  // two hooks, each with its parallel line
}

}  // namespace
}  // namespace plenova::properties
