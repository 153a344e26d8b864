/*
 * Checks copying selected objects into a ClipBuffer and pasting them into the same or another
 * document. PasteTest holds two documents built from the same fixture, each with its own
 * workspace: copy selects in the source and fills a buffer with ClipDataSet, and Obj_Paste merges
 * that buffer into a page, fitting levels, sheet names, machine models and group numbers to what
 * is already there. ClipCommandTest goes one layer up and runs Edit_Copy and Edit_Paste for two
 * command sets that share a clip file and an in-memory clipboard. Undo steps go through
 * services.saveUndoFn, which by default just records the step names.
 */
#include "plan/edit/clip_paste.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "document/binary_io.h"
#include "document/temp_folder.h"
#include "plan/edit/commit.h"
#include "plan/fixture_page.h"
#include "plan/painter_helpers.h"
#include "plan/selection.h"
#include "plan/undo_steps.h"
#include "platform/recording_canvas.h"
#include "support/fake_ui.h"
#include "support/scripted_edit_ops.h"

namespace plenova::plan::edit {
namespace {

using namespace fixture;
using document::ClipBuffer;

document::LevelData Level(const std::string& name, float height) {
    document::LevelData l;
    l.KaiName = name;
    l.Takasa = height;
    l.ShowFlg = -1;
    return l;
}

// Replaces the page's levels and their count together. Levels are numbered from 1, and objects
// refer to them by that number in Kai, so a test sets Kai on its objects after calling this.
void SetLevels(document::PageData& page, std::initializer_list<document::LevelData> levels) {
    page.KaiCount = static_cast<int16_t>(levels.size());
    page.Kai.redimPreserve(page.KaiCount, 0);
    int k = 1;
    for (const auto& l : levels) page.Kai(k++) = l;
}

// Serialises a page so that two states can be compared byte for byte, covering whatever the writer
// stores, including fields a test does not name.
std::vector<uint8_t> PageBytes(const document::PageData& page) {
    std::vector<uint8_t> out;
    document::BinaryWriter w(out);
    w.write(page);
    return out;
}

// Source and target start out alike, so a test changes one side to create the conflict it wants to
// see. The documents are declared before the workspaces built on them.
struct PasteTest : ::testing::Test {
    document::Document source = MakeFixtureDocument();
    document::Document target = MakeFixtureDocument();
    Workspace from{source};
    Workspace to{target};
    plenova::testing::ScriptedEditServices services;
    std::vector<std::string> keywords;
    PasteCounters counters;

    PasteTest() {
        // Stores the step names without taking a snapshot. The views are copied into strings
        // because the caller's text need not outlive the call. A test that wants a real undo
        // replaces this function.
        services.saveUndoFn = [this](std::initializer_list<std::string_view> k, int32_t) {
            for (auto w : k) keywords.emplace_back(w);
        };
    }
    static void Select(Workspace& ws, std::initializer_list<int16_t> positions) {
        // Clearing first makes the given positions the whole selection, whatever an earlier copy
        // left selected.
        SelectClear(ws);
        for (int16_t pos : positions) {
            int16_t p = pos, data = 0;
            ASSERT_TRUE(ObjSelectSet(ws, ws.document().curPage().ObjList(pos).Kind, p, "", data));
        }
    }
    // Copies from the source document; the target's own selection plays no part. The buffer is
    // returned by value, so a later copy does not alter one taken before.
    ClipBuffer copy(std::initializer_list<int16_t> positions) {
        Select(from, positions);
        ClipBuffer clip;
        ClipDataSet(from, clip);
        return clip;
    }
    document::PageData& src() { return source.curPage(); }
    document::PageData& dst() { return target.curPage(); }
};

TEST_F(PasteTest, CopyingKeepsDrawOrderKindWordsAndPartialGroups) {
    auto& views = source.DocPageViews(1);
    views.GroupCount = 2;
    views.Group.redim(1, 2);
    views.Group(1).GroupFlg = 1;
    views.Group(1).MemberNum = 2;
    views.Group(1).Member.redim(1, 2);
    views.Group(1).Member(1) = PosText;
    views.Group(1).Member(2) = PosGate;
    views.Group(2).GroupFlg = 0;  // released: not copied
    for (int16_t pos : {PosText, PosGate}) {
        src().ObjList(pos).GroupNum = 2;
        src().ObjList(pos).GroupNo.redim(1, 2);
        // Both objects list the released group 2 first and the live group 1 second. Just group 1
        // is copied, so the buffer's item must end up with one group number, and that number
        // refers to the buffer's own group list.
        src().ObjList(pos).GroupNo(1) = 2;
        src().ObjList(pos).GroupNo(2) = 1;
    }
    // Selected out of order: the buffer follows the draw order.
    const ClipBuffer clip = copy({PosTowerCrane, PosText, PosBox});
    ASSERT_EQ(clip.ClipObjNum, 3);
    EXPECT_EQ(clip.ClipObjList(1).Kind, plenova::document::ObjectKind::Zukei);
    EXPECT_EQ(clip.ClipTextWord(1), 1);  // the file names it "TEXT"
    EXPECT_EQ(clip.ClipObjList(2).Kind, plenova::document::ObjectKind::Zukei);
    EXPECT_EQ(clip.ClipTextWord(2), 0);
    EXPECT_EQ(clip.ClipObjList(3).Kind, plenova::document::ObjectKind::Machine);
    EXPECT_EQ(clip.ClipZukei(1).Name, "ABC");
    ASSERT_EQ(clip.ClipGroupe.GroupCount, 1);
    EXPECT_EQ(clip.ClipGroupe.Group(1).Member(1), 1);  // the text is item 1
    // A member left out of the copy keeps its slot with the value 0, so the group still has two
    // member entries.
    EXPECT_EQ(clip.ClipGroupe.Group(1).Member(2), 0);  // the gate was not copied
    ASSERT_EQ(clip.ClipObjList(1).GroupNum, 1);
    EXPECT_EQ(clip.ClipObjList(1).GroupNo(1), 1);
    EXPECT_EQ(clip.ClipLevelNum, 1);
}

TEST_F(PasteTest, PastingInPlaceOnTheSamePageLaysExactCopies) {
    ClipBuffer clip = copy({PosBox, PosGate, PosScaffold, PosElevation});
    const int16_t levels = src().KaiCount;
    const int16_t n = src().ObjCount;
    // The true argument keeps the objects at their own coordinates, so the point (0, 0) is not
    // used as a target. Pasting into the page they came from finds its levels already there and
    // adds none.
    Obj_Paste(from, clip, counters, 0, true, 0, 0, services);
    EXPECT_EQ(keywords, std::vector<std::string>{"ALLOBJECT_1"});
    EXPECT_EQ(src().KaiCount, levels);
    ASSERT_EQ(src().ObjCount, n + 4);
    EXPECT_EQ(src().Zu(src().ZuCount).X, src().Zu(5).X);
    EXPECT_EQ(src().Gt(2).X, src().Gt(1).X);
    EXPECT_EQ(src().As(2).OutY, src().As(1).OutY);
    EXPECT_EQ(from.SelectObjects.size(), 4u);
    // The paste moves the selection from the originals to the four copies, and the flag in each
    // record has to follow: 0 on the old gate, -1 on the new one.
    EXPECT_EQ(src().Gt(1).SelFlg, 0);
    EXPECT_EQ(src().Gt(2).SelFlg, -1);
}

TEST_F(PasteTest, LevelsMergeByHeightAndNameAndExistingReferencesFollowTheSort) {
    // Source: 1F 4000, 2F 7000; the copied gate stands on 2F.
    SetLevels(src(), {Level("1F", 4000), Level("2F", 7000)});
    src().Gt(1).Kai = 2;
    // Target: 1F 4000, 2F 8000, its own gate on 2F, its elevation sheet on 1F.
    SetLevels(dst(), {Level("1F", 4000), Level("2F", 8000)});
    dst().Gt(1).Kai = 2;
    dst().Rt(1).Kai = 1;
    ClipBuffer clip = copy({PosGate});
    // The level 1F 4000 exists in both documents and is shared. 2F 7000 differs in height from the
    // target's 2F 8000, so it is added, and as its name is taken it becomes 2F1. Sorting by height
    // gives 4000, 7000, 8000, which turns the target's level 2 into level 3.
    Obj_Paste(to, clip, counters, 0, true, 0, 0, services);
    ASSERT_EQ(dst().KaiCount, 3);
    EXPECT_EQ(dst().Kai(1).KaiName, "1F");
    EXPECT_EQ(dst().Kai(2).KaiName, "2F1");
    EXPECT_FLOAT_EQ(dst().Kai(2).Takasa, 7000);
    EXPECT_EQ(dst().Kai(3).KaiName, "2F");
    EXPECT_EQ(dst().Gt(1).Kai, 3);  // renumbered by the sort
    EXPECT_EQ(dst().Rt(1).Kai, 1);
    EXPECT_EQ(dst().Gt(2).Kai, 2);  // the pasted gate on the added level
}

TEST_F(PasteTest, LevelNamesMatchWithoutRegardToCaseAndWidth) {
    SetLevels(src(), {Level("rf", 9000)});
    // The target's name is in full-width capitals and the source's in half-width small letters.
    // With equal heights they count as one level, so none is added and the pasted enclosure refers
    // to level 1.
    SetLevels(dst(), {Level("ＲＦ", 9000)});
    src().Kk(1).Kai = 1;
    ClipBuffer clip = copy({PosEnclosure});
    Obj_Paste(to, clip, counters, 0, false, 0, 0, services);
    EXPECT_EQ(dst().KaiCount, 1);
    EXPECT_EQ(dst().Kk(2).Kai, 1);
}

TEST_F(PasteTest, SheetsGetUniqueNamesAndPensCanBeLeftOut) {
    src().Rt(1).Name = "A";
    dst().Rt(1).Name = "A";
    ClipBuffer clip = copy({PosElevation, PosPen});
    const int16_t pens = dst().ZuCount;
    // The fourth argument set to -1 leaves pen strokes out of the paste, while the sheet copied
    // with them still arrives.
    Obj_Paste(to, clip, counters, -1, false, 0, 0, services);
    EXPECT_EQ(dst().Rt(2).Name, "A(1)");
    EXPECT_EQ(dst().ZuCount, pens);  // the pen stayed out
    clip = copy({PosElevation});
    Obj_Paste(to, clip, counters, 0, false, 0, 0, services);
    // The source sheet is still called A, but A and A(1) are now taken in the target, so the next
    // free number is 2.
    EXPECT_EQ(dst().Rt(3).Name, "A(2)");
}

TEST_F(PasteTest, MachinesFindTheirModelByNameOrBringIt) {
    document::BuhinData model;
    model.KisyuName = "ab　c";  // a full-width space
    model.DirNum = 1;
    source.Catalogue.BuhinNum = 1;
    source.Catalogue.BuhinList.redim(1, 1);
    source.Catalogue.BuhinList(1) = model;
    src().Mc(2).Syubetsu = 4;
    src().Mc(2).Kisyu = 1;
    document::BuhinData other;
    other.KisyuName = "OTHER";
    document::BuhinData same;
    same.KisyuName = "ＡＢＣ";
    target.Catalogue.BuhinNum = 2;
    target.Catalogue.BuhinList.redim(1, 2);
    target.Catalogue.BuhinList(1) = other;
    target.Catalogue.BuhinList(2) = same;
    ClipBuffer clip = copy({PosMachine});
    // The names are compared without regard to case, width and spaces, so the source's model 1 is
    // found as the target's model 2. The pasted machine takes the number 2 and the catalogue does
    // not grow.
    Obj_Paste(to, clip, counters, 0, false, 0, 0, services);
    EXPECT_EQ(dst().Mc(dst().McCount).Kisyu, 2);
    EXPECT_EQ(target.Catalogue.BuhinNum, 2);
    // With the matching name gone, the same paste has to bring the model along: it is appended as
    // number 3 and the machine refers to it.
    target.Catalogue.BuhinList(2).KisyuName = "XYZ";
    clip = copy({PosMachine});
    Obj_Paste(to, clip, counters, 0, false, 0, 0, services);
    EXPECT_EQ(target.Catalogue.BuhinNum, 3);
    EXPECT_EQ(dst().Mc(dst().McCount).Kisyu, 3);
}

TEST_F(PasteTest, PastedAtAPointTheLowerLeftCornerLandsThere) {
    ClipBuffer clip = copy({PosGate, PosEnclosure});  // (20000,5000)…(25000,8000)
    Obj_Paste(to, clip, counters, 0, false, 1000, 2000, services);
    // The lower left corner of both objects together is (20000, 5000), so everything shifts by
    // (-19000, -3000). The gate's y of 8000 becomes 5000, which shows that the objects keep their
    // places relative to each other.
    EXPECT_FLOAT_EQ(dst().Kk(2).X[0], 1000);
    EXPECT_FLOAT_EQ(dst().Kk(2).Y[0], 2000);
    EXPECT_FLOAT_EQ(dst().Gt(2).Y[0], 5000);
    // The counters keep the left edge of the copied objects as it was before the shift, and the
    // number of pastes made.
    EXPECT_FLOAT_EQ(counters.MaeMinX, 20000);
    EXPECT_EQ(counters.ct, 1);
}

// A pasted text is laid out again on the plan surface: its second point as wide as the text
// and its frame (what the 3D view reads) as the plan draws it there.
TEST_F(PasteTest, APastedTextIsMeasuredOnThePlanSurface) {
    platform::RecordingCanvas surface{1000, 1000, 96};
    surface.setScale(0, 30000, 30000, 0);
    // The measurer is bound to the target workspace, since that is where the pasted text is laid
    // out.
    services.measureTextFn = TextMeasureOn(to, surface);
    src().Zu(src().ObjList(PosText).No).FontSize = 10;
    ClipBuffer clip = copy({PosText});
    Obj_Paste(to, clip, counters, 0, false, 1000, 2000, services);
    document::ZukeiData& pasted = dst().Zu(dst().ZuCount);
    ASSERT_EQ(pasted.Syu, document::ZukeiData::SyuText);
    EXPECT_GT(pasted.TextH, 0);
    EXPECT_NEAR(pasted.TextW, std::hypot(pasted.X(2) - pasted.X(1), pasted.Y(2) - pasted.Y(1)), 1);
    // Measuring a copy of the pasted figure directly must give the same frame, so the paste has to
    // use the same layout as the plan.
    document::ZukeiData expected = pasted;
    ASSERT_TRUE(Set_TextFrameWH(to, surface, expected));
    EXPECT_FLOAT_EQ(pasted.TextW, expected.TextW);
    EXPECT_FLOAT_EQ(pasted.TextH, expected.TextH);
}

TEST_F(PasteTest, UndoRestoresThePageBytesAfterAMergingPaste) {
    plenova::testing::TempFolder folder;
    document::UndoHistory undo{folder.path()};
    // Replaces the recording function with one that saves real snapshots of the target, so that
    // Undo_Do below has something to restore.
    services.saveUndoFn = [&](std::initializer_list<std::string_view> k, int32_t obj) {
        UndoData_Save(to, undo, k, obj);
    };
    SetLevels(src(), {Level("1F", 4000), Level("2F", 7000)});
    src().Gt(1).Kai = 2;
    SetLevels(dst(), {Level("1F", 4000), Level("2F", 8000)});
    dst().Gt(1).Kai = 2;
    const auto before = PageBytes(dst());
    ClipBuffer clip = copy({PosGate, PosBox, PosElevation});
    Obj_Paste(to, clip, counters, 0, true, 0, 0, services);
    // Guards the test against passing on a paste that did nothing. The page must differ here and
    // match again after the undo, including the level numbers that the merge changed on existing
    // objects.
    EXPECT_NE(PageBytes(dst()), before);
    int16_t pageNo = 0;
    ASSERT_TRUE(Undo_Do(to, undo, pageNo));
    EXPECT_EQ(PageBytes(dst()), before);
}

// ---- The commands with the clip file and the clipboard ----

struct ClipCommandTest : PasteTest, ClipTextPaste {
    plenova::testing::TempFolder folder;
    platform::MemoryClipboard clipboard;
    plenova::testing::FakeUi ui;
    ClipCommands a, b;  // two programs sharing the clip file
    std::vector<std::string> pastedTexts;
    // Stands in for the creation of a text object: it records the text and leaves the page alone,
    // which is why the figure count does not rise for foreign text.
    void pasteText(const std::string& t) override { pastedTexts.push_back(t); }
    ClipCommandTest() {
        // Both command sets get the same file path, clipboard and text receiver. What a copies can
        // therefore reach b only through the file and the clipboard.
        for (ClipCommands* c : {&a, &b}) {
            c->clipPath = folder.path() + "/ZVQClipObj.DAT";
            c->clipboard = &clipboard;
            c->textPaste = this;
        }
    }
};

TEST_F(ClipCommandTest, CopyInOneProgramPastesInAnother) {
    SetLevels(src(), {Level("1F", 4000), Level("2F", 7000)});
    src().Gt(1).Kai = 2;
    Select(from, {PosGate, PosBox});
    Edit_Copy(from, a, ui);
    // A gate and a box offer no text of their own, so the clipboard stays empty.
    EXPECT_EQ(clipboard.text(), "");
    Edit_Paste(to, b, ui, services, 1);
    EXPECT_EQ(dst().GtCount, 2);
    // The level is looked up through the pasted gate's Kai and not by a fixed number, because the
    // merge may place 2F anywhere in the target's sorted list.
    EXPECT_EQ(dst().Kai(dst().Gt(2).Kai).KaiName, "2F");
    EXPECT_FLOAT_EQ(dst().Kai(dst().Gt(2).Kai).Takasa, 7000);
    EXPECT_EQ(target.DocModified, -1);
    // The clip file was reloaded: a second paste gives a second copy.
    Edit_Paste(to, b, ui, services, 1);
    EXPECT_EQ(dst().GtCount, 3);
    Edit_Paste(to, b, ui, services, 2);  // any other value does nothing
    EXPECT_EQ(dst().GtCount, 3);
}

TEST_F(ClipCommandTest, TheClipboardDecidesBetweenTheBufferAndForeignData) {
    // One text copied: its text goes on the clipboard, and the paste takes the buffer.
    Select(from, {PosText});
    Edit_Copy(from, a, ui);
    EXPECT_EQ(clipboard.text(), "ABC");
    const int16_t n = dst().ZuCount;
    Edit_Paste(to, b, ui, services, 1);
    // The clipboard still holds the text that the copy put there, so the paste takes the buffered
    // object and hands nothing to pasteText.
    EXPECT_EQ(dst().ZuCount, n + 1);
    EXPECT_TRUE(pastedTexts.empty());
    // Foreign text: a new text object instead, with its undo step.
    clipboard.setText("foreign");
    keywords.clear();
    Edit_Paste(to, b, ui, services, 1);
    EXPECT_EQ(pastedTexts, std::vector<std::string>{"foreign"});
    EXPECT_EQ(keywords, std::vector<std::string>{"Zukei_2"});
    // A picture is refused, objects buffered or not.
    clipboard.setImage(platform::Image(2, 2));
    Edit_Paste(to, b, ui, services, 1);
    EXPECT_EQ(ui.messages().back(), kMsgNoPicturePaste);
    EXPECT_EQ(dst().ZuCount, n + 1);
}

// A page whose draw order holds the largest number takes nothing more: neither the buffer
// nor foreign text, and its objects stay as they were.
TEST_F(ClipCommandTest, APageWithAFullDrawOrderTakesNoPaste) {
    Select(from, {PosGate, PosBox});
    Edit_Copy(from, a, ui);
    dst().ObjList.redimPreserve(32767);
    // 32767 is the largest int16_t, so a further entry would have no valid number. The bytes are
    // taken after this set-up, so the comparison shows just what the paste does.
    dst().ObjCount = 32767;
    const auto before = PageBytes(dst());
    Edit_Paste(to, b, ui, services, 1);
    EXPECT_EQ(PageBytes(dst()), before);
    clipboard.setText("foreign");
    keywords.clear();
    Edit_Paste(to, b, ui, services, 1);
    EXPECT_TRUE(pastedTexts.empty());
    EXPECT_TRUE(keywords.empty());
    EXPECT_EQ(PageBytes(dst()), before);
}

TEST_F(ClipCommandTest, NothingCopiedIsSaidAndAnEmptyCopyKeepsTheFile) {
    // No copy has been made in this folder yet, so there is no clip file to read and the user gets
    // a message instead of a paste.
    Edit_Paste(to, b, ui, services, 1);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{kMsgNothingCopied});
    Select(from, {PosGate});
    Edit_Copy(from, a, ui);
    SelectClear(from);
    Edit_Copy(from, a, ui);  // empty selection: the file keeps the gate
    Edit_Paste(to, b, ui, services, 1);
    EXPECT_EQ(dst().GtCount, 2);
}

}  // namespace
}  // namespace plenova::plan::edit
