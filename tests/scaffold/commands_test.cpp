// The tool bar's scaffold commands: the width and pitch of the selected scaffolds, and the lift
// command on several scaffolds (mixed lift tables), on one, and on the input template. The lift
// dialog is played by its own table model.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "scaffold/lift_table.h"
#include "scaffold/scaffold_commands.h"
#include "scaffold_fixture.h"

namespace plenova::scaffold {
namespace {

using document::AshibaData;
using testing::MakeScaffold;

// The dialogs and the program around the commands, played by the test's functions (a missing
// one: the dialog is cancelled, the action does nothing).
class ScriptedArea : public ScaffoldCommandArea {
  public:
    std::function<bool(int16_t&, int16_t&)> frameSize;
    std::function<bool(AshibaData&, int16_t&, int16_t&, std::vector<float>&)> lift;
    std::function<void(int16_t, int16_t)> widthPitch;
    std::function<void()> undo;

    bool frameSizeDialog(int16_t& w, int16_t& p) override { return frameSize && frameSize(w, p); }
    bool liftDialog(AshibaData& a, int16_t& waku, int16_t& base, std::vector<float>& h) override {
        return lift && lift(a, waku, base, h);
    }
    void setWidthPitch(int16_t w, int16_t p) override {
        if (widthPitch) widthPitch(w, p);
    }
    void saveUndo() override {
        if (undo) undo();
    }
    void comboIndexHenkou(const AshibaData&) override {}
    void repaint() override {}
};

class ScaffoldCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        ports.undo = [this] { ++undoSteps; };
        ports.lift = [this](AshibaData& work, int16_t& wakuSw, int16_t& baseSw,
                            std::vector<float>& heights) {
            seenWakuSw = wakuSw;
            seenBaseSw = baseSw;
            seenDansu = work.Dansu;
            seenHeights = heights;
            LiftTable t;
            t.load(work, wakuSw, baseSw, heights);
            seenColumn.clear();
            for (int r = 0; r < t.liftRows(); ++r) seenColumn.push_back(t.rows()[r].height);
            seenLevel = t.rows().front().level;
            t.countFocused();
            if (typedCount) t.countEntered(*typedCount);
            for (const auto& [row, text] : typedHeights) t.heightEdited(row, {row}, text);
            t.apply(work, heights);
            baseSw = t.BaseSetteiSw;
            return true;
        };
    }
    int16_t Add(const AshibaData& a) {
        document::PageData& page = doc.curPage();
        page.As.append(a);
        const int16_t no = ++page.AsCount;
        document::DrawOrderItem item;
        item.Kind = plenova::document::ObjectKind::Ashiba;
        item.No = no;
        page.ObjList.append(item);
        ++page.ObjCount;
        return no;
    }
    void Select(std::initializer_list<int16_t> positions) {
        for (int16_t p : positions)
            ws.SelectObjects.add({plenova::document::ObjectKind::Ashiba, p, ""});
    }
    AshibaData& At(int no) { return doc.curPage().As(no); }

    document::Document doc = document::NewDocument(40000, 30000);
    plan::Workspace ws{doc};
    AshibaData inp;
    ScriptedArea ports;
    std::optional<std::string> typedCount;
    std::vector<std::pair<int, std::string>> typedHeights;  // (grid row, text)
    std::vector<float> seenHeights;
    std::vector<std::string> seenColumn;  // the height column as opened, top lift first
    std::string seenLevel;                // the level of the top lift as opened
    int undoSteps = 0;
    int16_t seenWakuSw = 0, seenBaseSw = 0, seenDansu = 0;
};

TEST_F(ScaffoldCommands, MixedLiftTablesKeepEachScaffoldsOwnLifts) {
    AshibaData tall = MakeScaffold(2, 1800, 12, 1700, 200);
    tall.DanH(12) = tall.DanH(11) + 900;  // its own top lift
    Add(MakeScaffold(3, 1800, 10, 1500, 200));
    Add(tall);
    Select({1, 2});

    // Confirmed untouched: the lift table opens mixed and each keeps its lifts.
    AshibaDansu_Set(ws, inp, ports);
    EXPECT_EQ(seenWakuSw, -1);
    EXPECT_EQ(seenDansu, 0);
    EXPECT_EQ(At(1).Dansu, 10);
    EXPECT_FLOAT_EQ(At(1).DanH(10), 200 + 10 * 1500);
    EXPECT_EQ(At(2).Dansu, 12);
    EXPECT_FLOAT_EQ(At(2).DanH(12), 200 + 11 * 1700 + 900);
    EXPECT_EQ(undoSteps, 1);

    // 8 lifts: both get 8, each with its own heights.
    typedCount = "8";
    AshibaDansu_Set(ws, inp, ports);
    EXPECT_EQ(At(1).Dansu, 8);
    EXPECT_FLOAT_EQ(At(1).DanH(8), 200 + 8 * 1500);
    EXPECT_EQ(At(2).Dansu, 8);
    EXPECT_FLOAT_EQ(At(2).DanH(8), 200 + 8 * 1700);
    EXPECT_EQ(At(2).Waku.ubound(1), 8);
    EXPECT_EQ(undoSteps, 2);
}

// A scaffold of a damaged file whose heights start at lift 1 among mixed lift tables: the
// heights are laid again only where both a lift and the one below are listed (reading the one
// below lift 1 ended the program); the other scaffold keeps its own lifts.
TEST_F(ScaffoldCommands, MixedLiftTablesWithHeightsStartingAtLiftOne) {
    Add(MakeScaffold(3, 1800, 10, 1500, 200));
    AshibaData damaged = MakeScaffold(2, 1800, 12, 1700, 200);
    damaged.DanH = platform::BoundedArray<float>::withBounds(1, 12);
    for (int k = 1; k <= 12; ++k) damaged.DanH(k) = 1900.0f + 1700.0f * (k - 1);
    Add(damaged);
    Select({1, 2});
    ASSERT_NO_THROW(AshibaDansu_Set(ws, inp, ports));
    EXPECT_EQ(seenWakuSw, -1);
    EXPECT_EQ(At(2).DanH, damaged.DanH);
    EXPECT_FLOAT_EQ(At(1).DanH(10), 200 + 10 * 1500);
}

// Scaffolds of one lift count whose heights differ in some lifts: the dialog shows the heights
// they share and leaves the others empty; an empty lift keeps each scaffold's own height, a
// filled one is given to all of them.
TEST_F(ScaffoldCommands, SharedLiftHeightsShowAndEmptyOnesKeepEachScaffoldsOwn) {
    AshibaData low = MakeScaffold(3, 1800, 4, 1700, 200);
    low.DanH(2) = low.DanH(1) + 1500;  // lift 2: 1500
    for (int k = 3; k <= 4; ++k) low.DanH(k) = low.DanH(k - 1) + 1700;
    AshibaData onFloor = MakeScaffold(3, 1800, 4, 1700, 200);  // on a floor 3500.3 up
    for (int k = 0; k <= 4; ++k) onFloor.DanH(k) += 3500.3f;
    AshibaData third = MakeScaffold(3, 1800, 4, 1700, 200);
    third.DanH(4) = third.DanH(3) + 1950;  // lift 4: 1950
    Add(low);
    Add(onFloor);
    Add(third);
    Select({1, 2, 3});

    // Untouched: lifts 2 and 4 open empty, 1 and 3 show 1700; no levels while mixed; each
    // scaffold keeps all its own heights.
    AshibaDansu_Set(ws, inp, ports);
    EXPECT_EQ(seenWakuSw, -1);
    EXPECT_EQ(seenDansu, 4);
    EXPECT_EQ(seenHeights, (std::vector<float>{1700, 0, 1700, 0}));
    EXPECT_EQ(seenColumn, (std::vector<std::string>{"", "1700", "", "1700"}));
    EXPECT_EQ(seenLevel, "");
    EXPECT_FLOAT_EQ(At(1).DanH(4) - At(1).DanH(0), 200 + 1700 + 1500 + 1700 + 1700);
    EXPECT_FLOAT_EQ(At(2).DanH(4) - At(2).DanH(0), 200 + 4 * 1700);
    EXPECT_FLOAT_EQ(At(3).DanH(4) - At(3).DanH(0), 200 + 3 * 1700 + 1950);
    EXPECT_EQ(undoSteps, 1);

    // Lift 2 (grid row 2) set to 1800: all three take it; lift 4 stays each one's own.
    typedHeights = {{2, "1800"}};
    AshibaDansu_Set(ws, inp, ports);
    for (int no : {1, 2, 3}) {
        EXPECT_FLOAT_EQ(At(no).DanH(2) - At(no).DanH(1), 1800) << no;
        EXPECT_FLOAT_EQ(At(no).DanH(3) - At(no).DanH(2), 1700) << no;
    }
    EXPECT_FLOAT_EQ(At(1).DanH(4) - At(1).DanH(3), 1700);
    EXPECT_FLOAT_EQ(At(3).DanH(4) - At(3).DanH(3), 1950);
    EXPECT_FLOAT_EQ(At(2).DanH(0), 3500.3f);

    // Now only lift 4 differs.
    typedHeights.clear();
    AshibaDansu_Set(ws, inp, ports);
    EXPECT_EQ(seenColumn, (std::vector<std::string>{"", "1700", "1800", "1700"}));
}

// Scaffolds whose lifts all agree open with their heights and levels (not mixed).
TEST_F(ScaffoldCommands, EqualLiftTablesOpenUnmixedWithTheirLevels) {
    Add(MakeScaffold(3, 1800, 2, 1700, 200));
    AshibaData raised = MakeScaffold(3, 1800, 2, 1700, 200);
    for (int k = 0; k <= 2; ++k) raised.DanH(k) += 4000;
    Add(raised);
    Select({1, 2});
    AshibaDansu_Set(ws, inp, ports);
    EXPECT_EQ(seenWakuSw, 0);
    EXPECT_TRUE(seenHeights.empty());
    EXPECT_EQ(seenColumn, (std::vector<std::string>{"1700", "1700"}));
    EXPECT_EQ(seenLevel, "3600");
}

TEST_F(ScaffoldCommands, MixedFeetStayUnlessSet) {
    Add(MakeScaffold(2, 1800, 3, 1700, 200));
    Add(MakeScaffold(2, 1800, 3, 1700, -1));
    Select({1, 2});
    AshibaDansu_Set(ws, inp, ports);
    EXPECT_EQ(seenBaseSw, -1);
    EXPECT_EQ(At(1).JackFlg, 0);
    EXPECT_EQ(At(2).JackFlg, 1);
    EXPECT_FLOAT_EQ(At(1).DanH(3), 200 + 3 * 1700);
    EXPECT_FLOAT_EQ(At(2).DanH(3), 3 * 1700);
}

TEST_F(ScaffoldCommands, OneScaffoldTakesTheDialogsRecordAndBecomesTheTemplate) {
    Add(MakeScaffold(2, 1800, 4, 1700, 200));
    Select({1});
    typedCount = "6";
    AshibaDansu_Set(ws, inp, ports);
    EXPECT_EQ(seenWakuSw, 0);
    EXPECT_EQ(At(1).Dansu, 6);
    EXPECT_FLOAT_EQ(At(1).DanH(6), 200 + 6 * 1700);
    EXPECT_EQ(inp.Dansu, 6);
    EXPECT_EQ(undoSteps, 1);
}

TEST_F(ScaffoldCommands, TheTemplateOnlyWhileTheScaffoldToolIsCurrent) {
    bool shown = false;
    auto dialog = ports.lift;
    ports.lift = [&](AshibaData& w, int16_t& a, int16_t& b, std::vector<float>& h) {
        shown = true;
        return dialog(w, a, b, h);
    };
    inp.Dansu = 0;
    inp.DanTakasa = 0;
    AshibaDansu_Set(ws, inp, ports);
    EXPECT_FALSE(shown);

    ws.input.SetMode = "Ashiba";
    ws.input.InpSettei.Dansu = 4;
    typedCount = "5";
    AshibaDansu_Set(ws, inp, ports);
    EXPECT_TRUE(shown);
    EXPECT_EQ(seenDansu, 4);
    EXPECT_EQ(inp.Dansu, 5);
    EXPECT_FLOAT_EQ(inp.DanH(5), inp.DanH(0) + 200 + 5 * 1700);
    EXPECT_EQ(undoSteps, 0);
}

TEST_F(ScaffoldCommands, WidthAndPitchHandInCommonValuesAndApplyTheChoice) {
    AshibaData narrow = MakeScaffold(2, 1800, 3, 1700);
    narrow.TateHaba = 600;
    AshibaData wide = narrow;
    wide.TateHaba = 900;
    Add(narrow);
    Add(wide);
    int16_t seenWidth = 0, seenPitch = 0, appliedWidth = 0, appliedPitch = 0;
    ports.frameSize = [&](int16_t& w, int16_t& p) {
        seenWidth = w;
        seenPitch = p;
        w = 1200;
        return true;
    };
    ports.widthPitch = [&](int16_t w, int16_t p) {
        appliedWidth = w;
        appliedPitch = p;
    };
    SetAshibaHaba_Kankaku(ws, inp, ports);
    EXPECT_EQ(seenWidth, 0);  // nothing selected: no dialog
    Select({1, 2});
    SetAshibaHaba_Kankaku(ws, inp, ports);
    EXPECT_EQ(seenWidth, -1);
    EXPECT_EQ(seenPitch, 1800);
    EXPECT_EQ(appliedWidth, 1200);
    EXPECT_EQ(appliedPitch, 1800);
    EXPECT_FLOAT_EQ(inp.TateHaba, 1200);
    EXPECT_FLOAT_EQ(inp.TatePitch, 1800);
}

}  // namespace
}  // namespace plenova::scaffold
