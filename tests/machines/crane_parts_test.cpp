// The lists, starting entries and OK checks of the crane part dialogs.

#include "machines/crane_parts.h"

#include <gtest/gtest.h>

namespace plenova::machines {
namespace {

// Builds a small catalogue with two tower cranes and four machines. The arrays start at 1, and the
// kind バックホウ appears at 1 and 3, so the tests can tell a catalogue index from a position in a
// list.
document::Catalogues Catalogue() {
    document::Catalogues c;
    c.TCraneNum = 2;
    c.TCraneList = platform::BoundedArray<document::TCraneSpec>::withBounds(1, 2);
    c.TCraneList(1).KisyuName = "JCC-V720";
    c.TCraneList(2).KisyuName = "OTA-300";
    c.BuhinNum = 4;
    c.BuhinList = platform::BoundedArray<document::BuhinData>::withBounds(1, 4);
    const char* kinds[] = {"バックホウ", "ダンプ", "バックホウ", "ミキサー車"};
    const char* models[] = {"BH-07", "10t", "BH-45", "4m3"};
    for (int i = 1; i <= 4; ++i) {
        c.BuhinList(i).SyuName = kinds[i - 1];
        c.BuhinList(i).KisyuName = models[i - 1];
    }
    return c;
}

// Each entry pairs the shown text with its length in millimetres. The padding is part of the text.
const std::vector<PartLength> kBoom = {
    {"  12.19m", 12190}, {"  15.24m", 15240}, {"  18.29m", 18290}};

TEST(CraneParts, KindAndModelLists) {
    const document::Catalogues c = Catalogue();
    const std::vector<PartItem> kinds = KindItems(c);
    // Cranes have kinds 1 to 3 of their own, while all catalogue machines share kind 4 and differ
    // only by text. The repeated バックホウ is listed once.
    const std::vector<PartItem> want = {{"ラフタークレーン", 3}, {"クローラークレーン", 2},
                                        {"タワークレーン", 1},   {"バックホウ", 4},
                                        {"ダンプ", 4},           {"ミキサー車", 4}};
    EXPECT_EQ(kinds, want);
    // The number kept with a model is its catalogue index, not its row, so the second backhoe
    // carries 3. The kind's text is needed here because 4 alone doesn't say which machines are
    // meant.
    EXPECT_EQ(ModelItems(c, 4, "バックホウ"), (std::vector<PartItem>{{"BH-07", 1}, {"BH-45", 3}}));
    EXPECT_EQ(ModelItems(c, 1, "タワークレーン"),
              (std::vector<PartItem>{{"JCC-V720", 1}, {"OTA-300", 2}}));
    EXPECT_TRUE(ModelItems(c, 0, "").empty());
    const auto angles = AngleItems();
    // Steps of 5 from 0 to 90 give 19 entries, so an angle's row is the angle divided by 5.
    ASSERT_EQ(angles.size(), 19u);
    EXPECT_EQ(angles[1], (PartItem{"    5", 5}));
    EXPECT_EQ(angles.back(), (PartItem{"   90", 90}));
    const auto jib = JibLengthItems({{"   9.14m", 9140}});
    EXPECT_EQ(jib, (std::vector<PartItem>{{"なし", 0}, {"   9.14m", 9140}}));
}

TEST(CraneParts, StartingKindAndModel) {
    const document::Catalogues c = Catalogue();
    const auto kinds = KindItems(c);
    struct Case {
        const char* what;
        int16_t syubetsu, kisyu;
        int kind;   // index into kinds
        int model;  // index into the kind's models
    };
    // Kind 4 with catalogue index 3 leads to バックホウ, row 3 of the kinds, and there to BH-45, row 1
    // of its models. A mixed model still selects a crane's kind, but a mixed kind selects neither.
    const Case cases[] = {
        {"tower crane", 1, 2, 2, 1},
        {"catalogue machine by its kind name", 4, 3, 3, 1},
        {"catalogue index outside: first kind, no model", 4, 9, 0, -1},
        {"mixed kinds", kMixed, 1, -1, -1},
        {"mixed models", 1, kMixed, 2, -1},
        {"crane model outside its catalogue", 1, 5, 2, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const int kind = SelectKind(kinds, k.syubetsu, k.kisyu, c);
        EXPECT_EQ(kind, k.kind);
        // Without a kind there is no row to read the models from, and -1 must not be used as an
        // index.
        if (kind < 0) continue;
        const auto models = ModelItems(c, kinds[kind].Data, kinds[kind].Text);
        EXPECT_EQ(SelectModel(models, k.syubetsu, k.kisyu, c), k.model);
    }
}

TEST(CraneParts, NearestAndEqualEntries) {
    const auto boom = LengthItems(kBoom);
    // 14000 is 1810 away from 12190 but only 1240 from 15240, so the second entry is chosen.
    EXPECT_EQ(SelectNearest(boom, 14000), 1);
    EXPECT_EQ(SelectNearest(boom, 13715), 0);  // exactly halfway: the earlier
    EXPECT_EQ(SelectNearest(boom, 99999), 2);
    EXPECT_EQ(SelectNearest(boom, kMixed), -1);
    EXPECT_EQ(SelectEqual(boom, 15240), 1);
    EXPECT_EQ(SelectEqual(boom, 15000), -1);
    const auto angles = AngleItems();
    EXPECT_EQ(SelectEqual(angles, 42), -1);  // a boom angle of 42: none
    // A jib angle without an entry of its own falls back to row 0, while the boom angle above
    // stays unselected. Mixed angles still give -1.
    EXPECT_EQ(SelectJibAngle(angles, 42), 0);
    EXPECT_EQ(SelectJibAngle(angles, 30), 6);
    EXPECT_EQ(SelectJibAngle(angles, kMixed), -1);
    const auto jib = JibLengthItems({{"   9.14m", 9140}, {"  15.24m", 15240}});
    // Mixed or unlisted jib lengths fall back to なし in row 0, unlike the boom, which gives -1 when
    // mixed.
    EXPECT_EQ(SelectJibLength(jib, kMixed), 0);
    EXPECT_EQ(SelectJibLength(jib, 15240), 2);
    EXPECT_EQ(SelectJibLength(jib, 12000), 0);
    // Whether a jib is present is judged from the text, so a placeholder such as a dash counts as
    // none.
    EXPECT_FALSE(JibTextPositive("なし"));
    EXPECT_FALSE(JibTextPositive("     -  "));
    EXPECT_TRUE(JibTextPositive("   9.14m"));
}

TEST(CraneParts, FramesPerKindAndTheChecksInOrder) {
    const CranePartFrames tower = FramesOf(CranePartForm::MacProp, 1);
    EXPECT_TRUE(tower.Boom && tower.TowerBase && !tower.Outrigger && !tower.Jib);
    const CranePartFrames rough = FramesOf(CranePartForm::MacProp, 3);
    EXPECT_TRUE(rough.Boom && rough.Outrigger && !rough.TowerBase);
    const CranePartFrames machine = FramesOf(CranePartForm::MacProp, 4);
    EXPECT_TRUE(machine.Kind && !machine.Boom && !machine.Jib && !machine.Outrigger);

    struct Case {
        CranePartForm form;
        int32_t kind;
        // Fields that a case leaves out count as not selected. Given fields are list rows, so 0 is
        // a valid choice.
        CranePartChoice choice;
        const char* message;  // nullptr: accepted
    };
    const Case cases[] = {
        {CranePartForm::Kisyu, 0, {}, "種別を選択してください。"},
        {CranePartForm::Kisyu, 0, {.Kind = 0}, "機種を選択してください。"},
        {CranePartForm::Kisyu, 0, {.Kind = 0, .Model = 0}, nullptr},
        {CranePartForm::Boom, 0, {.BoomAngle = 1}, "ブーム長を選択してください。"},
        {CranePartForm::Boom, 0, {.BoomLength = 1}, "ブーム角度を選択してください。"},
        {CranePartForm::Outliger, 0, {}, "アウトリガー長を選択してください。"},
        {CranePartForm::BoomJibu,
         0,
         {.BoomLength = 0, .BoomAngle = 0},
         "ジブ長を選択してください。"},
        {CranePartForm::BoomJibu,
         0,
         {.BoomLength = 0, .BoomAngle = 0, .JibLength = 1, .JibText = "  15.24m"},
         "ジブ角度を選択してください。"},
        {CranePartForm::BoomJibu,
         0,
         {.BoomLength = 0, .BoomAngle = 0, .JibLength = 0, .JibText = "なし"},
         nullptr},
        // The combined dialog checks the outrigger before the boom.
        {CranePartForm::MacProp, 3, {.Kind = 0, .Model = 0}, "アウトリガー長を選択してください。"},
        {CranePartForm::MacProp,
         1,
         {.Kind = 2, .Model = 0, .BoomLength = 0},
         "ブーム角度を選択してください。"},
    };
    for (const Case& c : cases) {
        // The frames decide which choices are required, and the first one lacking supplies the
        // message. A tower crane with only a boom length is asked for the angle and not for an
        // outrigger, as it has no such frame. A jib angle is demanded only when the jib text names
        // a length, so なし is accepted without one.
        const auto r = CheckCranePart(FramesOf(c.form, c.kind), c.choice);
        SCOPED_TRACE(c.message ? c.message : "accepted");
        if (c.message == nullptr)
            EXPECT_FALSE(r.has_value());
        else
            EXPECT_EQ(r ? r->Message : "", c.message);
    }
}

}  // namespace
}  // namespace plenova::machines
