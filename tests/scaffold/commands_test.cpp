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
            LiftTable t;
            t.load(work, wakuSw, baseSw);
            t.countFocused();
            if (typedCount) t.countEntered(*typedCount);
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
