/*
 * Raises the edit, help and shortcut tools on a Commands fixture and checks the page, the undo
 * count, the messages and the calls its window recorded. Cut, copy and paste reach a FigureClip,
 * which writes the selected figures to a clip file in the test's temporary folder and appends them
 * to the current page on paste. It works on the same workspace, document and undo history as the
 * commands under test, so the tests can check the order of copy, snapshot and page change as well
 * as the outcome.
 */
#include "shell/edit_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <utility>

#include "document/clip_file.h"
#include "plan/undo_steps.h"
#include "shell/commands_fixture.h"

namespace plenova::shell {
namespace {

using testfix::Commands;
namespace fs = std::filesystem;

// The plan input's copy and paste, reduced to figures: through the clip file.
class FigureClip : public ClipEdits {
  public:
    FigureClip(Commands& c, std::string clipPath) : c(c), clipPath(std::move(clipPath)) {}

    // Nothing of the copy stays in memory, so a later paste depends on the file alone. A selected
    // entry's ObjNo is its place in the draw order, and the item found there gives the index into
    // page.Zu. The kind is not checked: an object of another kind would be looked up in the wrong
    // list, so the tests select figures.
    void Edit_Copy() override {
        ++copies;
        document::ClipBuffer clip;
        document::RegistrationList list;
        const document::PageData& page = c.doc.curPage();
        for (const auto& e : c.ws.SelectObjects) {
            const document::DrawOrderItem& item = page.ObjList(e.ObjNo);
            // The clip counts from 1: raise the counter, grow the buffer to it, then fill the new
            // last slot. Two selected objects land in slots 1 and 2.
            clip.ClipObjNum++;
            clip.resize(clip.ClipObjNum);
            clip.ClipObjList(clip.ClipObjNum).Kind = plenova::document::ObjectKind::Zukei;
            clip.ClipObjList(clip.ClipObjNum).No = clip.ClipObjNum;
            clip.ClipZukei(clip.ClipObjNum) = page.Zu(item.No);
        }
        // Read in the middle of the copy, because afterwards the test could no longer tell whether
        // the command saved its snapshot before or after calling here.
        undoCountAtCopy = std::as_const(c.undo).counters(false).UndoNo;
        // The clip file routine reports success as -1. A failing ASSERT_EQ returns from this
        // method alone, so the method has to stay void and the test that raised the tool runs on.
        ASSERT_EQ(document::ClipFile_ReadWrite(clip, list, ctx(), "O", "CLIP", 0, 0, "", ""), -1);
    }
    // Appends the clip's figures in clip order as new objects. An unreadable file ends the method
    // before the snapshot, which leaves page, selection and history as they were.
    void Edit_Paste(int16_t flag) override {
        ASSERT_EQ(flag, 1);
        EXPECT_EQ(c.ws.input.NowX, 0);
        document::ClipBuffer clip;
        document::RegistrationList list;
        if (document::ClipFile_ReadWrite(clip, list, ctx(), "I", "CLIP", 0, 0, "", "") != -1)
            return;
        // One snapshot covers the whole paste, however many figures it brings. Taken after the
        // loop it would already hold them, and an undo would not take them off.
        plan::UndoData_Save(c.ws, c.undo, {"ALLOBJECT_1"});
        plan::SelectClear(c.ws);
        document::PageData& page = c.doc.curPage();
        for (int16_t i = 1; i <= clip.ClipObjNum; ++i) {
            // Sizing the array to the counted figures first makes append use the next index, from
            // which ZuCount is then set. With ZuCount 1 the pasted figure becomes number 2, and
            // Object_Add enters that number in the draw order.
            page.Zu.redimPreserve(page.ZuCount);
            page.Zu.append(clip.ClipZukei(i));
            page.ZuCount = static_cast<int16_t>(page.Zu.ubound());
            plan::Object_Add(c.ws, plenova::document::ObjectKind::Zukei, page.ZuCount, 0, 0);
        }
        c.doc.markChanged();
    }
    // Copy and paste both get clipPath from here, which is how a paste finds the last copy. The
    // catalogue is pointed to, not copied, so a context must not outlive the fixture.
    document::ClipFileContext ctx() {
        document::ClipFileContext x;
        x.ClipObjPath = clipPath;
        x.catalogue = &c.doc.Catalogue;
        return x;
    }

    // Not owned: the Commands object has to live longer than this one.
    Commands& c;
    std::string clipPath;
    // Counts calls, not figures, so 0 proves that a command stopped before it reached the clip.
    int copies = 0;
    // -1 until the first copy, so that a real count of 0 can be told from no copy at all.
    int32_t undoCountAtCopy = -1;
};

class EditCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = testfix::MakeTempRoot("plenova-edit");
        c = std::make_unique<Commands>(root);
        clip = std::make_unique<FigureClip>(*c, (root / "ZVQClipObj.DAT").string());
        c->edits.clip = clip.get();
    }
    // The clip goes first because it refers to *c, and the folder last, when the objects using it
    // are gone.
    void TearDown() override {
        clip.reset();
        c.reset();
        fs::remove_all(root);
    }
    // pos is a place in the draw order counted from 1, not a figure number.
    void selectObject(int16_t pos) {
        int16_t n = pos, dataNo = 0;
        plan::ObjSelectSet(c->ws, plenova::document::ObjectKind::Zukei, n, "", dataNo);
    }
    std::vector<float> xs() const { return testfix::FigureXs(c->doc); }
    int32_t undoCount() const { return std::as_const(c->undo).counters(false).UndoNo; }
    // What the window was asked since the last look.
    std::vector<std::string> windowCalls() {
        // The swap hands over the log and empties it in one step, so a call with its result
        // dropped serves as a reset before the action under test.
        std::vector<std::string> out;
        out.swap(c->window.calls);
        return out;
    }

    fs::path root;
    std::unique_ptr<Commands> c;
    std::unique_ptr<FigureClip> clip;
};

TEST_F(EditCommandsTest, CutPasteUndoRedoSequenceFromTheToolBar) {
    testfix::AddLine(c->ws, 10, 0, 20, 0);
    testfix::AddLine(c->ws, 30, 0, 40, 0);
    // Reset after the setup, so that the -1 checked after the cut is the cut's own doing.
    c->doc.DocModified = 0;
    selectObject(1);

    c->dispatcher.ActBar1_ToolClick("Cut");
    EXPECT_EQ(clip->copies, 1);
    EXPECT_EQ(clip->undoCountAtCopy, 0) << "the snapshot is taken after the copy";
    EXPECT_EQ(undoCount(), 1) << "one snapshot";
    EXPECT_EQ(xs(), (std::vector<float>{30}));
    EXPECT_TRUE(c->ws.SelectObjects.empty());
    EXPECT_EQ(c->doc.DocModified, -1);

    c->dispatcher.ActBar1_ToolClick("Paste");
    EXPECT_EQ(xs(), (std::vector<float>{30, 10}));
    EXPECT_EQ(undoCount(), 2);

    c->dispatcher.ActBar1_ToolClick("Undo");
    EXPECT_EQ(xs(), (std::vector<float>{30}));
    c->dispatcher.ActBar1_ToolClick("Undo");
    // The snapshot brings back the draw order too: 10 stands in front of 30 again, not behind it
    // as after the paste.
    EXPECT_EQ(xs(), (std::vector<float>{10, 30}));
    EXPECT_EQ(c->ws.SelectObjects.size(), 1u) << "the selection at the cut is back";
    c->dispatcher.ActBar1_ToolClick("Undo");  // nothing left
    EXPECT_EQ(xs(), (std::vector<float>{10, 30}));

    c->dispatcher.ActBar1_ToolClick("Redo");
    EXPECT_EQ(xs(), (std::vector<float>{30}));
    c->dispatcher.ActBar1_ToolClick("Redo");
    EXPECT_EQ(xs(), (std::vector<float>{30, 10}));

    // Copy leaves the page as it is; a second paste adds another copy.
    plan::SelectClear(c->ws);
    // Redo left {30, 10}, so place 1 is the figure at 30 and the paste below adds a second 30 at
    // the end.
    selectObject(1);
    c->dispatcher.ActBar1_ToolClick("Copy");
    EXPECT_EQ(xs(), (std::vector<float>{30, 10}));
    c->dispatcher.ActBar1_ToolClick("Paste");
    EXPECT_EQ(xs(), (std::vector<float>{30, 10, 30}));
}

TEST_F(EditCommandsTest, EmptySelectionCutCopyDeleteDoNothing) {
    testfix::AddLine(c->ws, 10, 0, 20, 0);
    c->doc.DocModified = 0;
    for (const char* name : {"Cut", "Copy", "Delete"}) c->dispatcher.ActBar1_ToolClick(name);
    EXPECT_EQ(clip->copies, 0);
    EXPECT_EQ(undoCount(), 0);
    EXPECT_EQ(c->doc.DocModified, 0);
    EXPECT_EQ(xs(), (std::vector<float>{10}));

    selectObject(1);
    c->dispatcher.ActBar1_ToolClick("Delete");
    EXPECT_EQ(undoCount(), 1);
    EXPECT_TRUE(xs().empty());
    EXPECT_EQ(clip->copies, 0);

    // Without the plan input's clip buffer, copy and paste do nothing.
    c->edits.clip = nullptr;
    testfix::AddLine(c->ws, 50, 0, 60, 0);
    // With an object selected, it is the missing clip and not an empty selection that stops the
    // copy.
    selectObject(1);
    for (const char* name : {"Copy", "Paste"}) c->dispatcher.ActBar1_ToolClick(name);
    EXPECT_EQ(xs(), (std::vector<float>{50}));
}

TEST_F(EditCommandsTest, UndoOfAStepOnAnotherPageShowsThatPage) {
    c->doc.resizePages(2);
    c->doc.DocPages(2) = document::MakeNewPage("2", 50000, 30000);
    c->doc.CurPageNo = 2;
    c->edit(5);
    c->doc.CurPageNo = 1;
    // Drops the calls made during the setup. The undo must then switch the tab first, report the
    // restore next and repaint last.
    windowCalls();
    c->dispatcher.ActBar1_ToolClick("Undo");
    EXPECT_EQ(c->doc.CurPageNo, 2);
    EXPECT_EQ(windowCalls(), (std::vector<std::string>{"tab 2", "afterRestore", "repaint"}));
    EXPECT_EQ(c->doc.curPage().ZuCount, 0);
    EXPECT_EQ(c->doc.DocModified, -1);
}

TEST_F(EditCommandsTest, MoveAndCopyArmADragOnTheSelectionOnly) {
    plan::input::InputState& in = c->ws.input;
    in.MouseX = 120;
    in.MouseY = 80;
    c->edits.SelObj_IdoCopyDel(1);
    EXPECT_EQ(in.DragSw, 0) << "nothing selected: nothing armed";
    EXPECT_EQ(in.EditMode2, "");
    testfix::AddLine(c->ws, 10, 0, 20, 0);
    selectObject(1);
    for (int16_t n : {1, 2}) {
        // Cleared in both rounds, so that the second cannot pass on what the first left behind.
        in.EditMode = "";
        in.DragSw = 0;
        c->edits.SelObj_IdoCopyDel(n);
        EXPECT_EQ(in.EditMode, "Select");
        EXPECT_EQ(in.EditMode2, n == 1 ? "Move" : "Copy");
        EXPECT_EQ(in.DragSw, -1);
        EXPECT_EQ(in.NowX, 120);
        EXPECT_EQ(in.NowY, 80);
    }
    EXPECT_EQ(xs(), (std::vector<float>{10})) << "arming changes no object";
}

TEST_F(EditCommandsTest, HelpOpensTheManualOrSaysTheShellFailed) {
    c->dispatcher.ActBar1_ToolClick("Help");  // no manual: nothing, no message
    EXPECT_TRUE(windowCalls().empty());
    EXPECT_TRUE(c->ui.messages().empty());

    // An output stream does not create folders, so the manual's folder has to exist before the
    // file is written.
    fs::create_directories(c->paths.folders().installData);
    std::ofstream(c->paths.manualFile()) << "%PDF-1.4";
    c->dispatcher.ActBar1_ToolClick("Help");
    const std::vector<std::string> opened = windowCalls();
    ASSERT_EQ(opened.size(), 1u);
    // The recorded call has five characters in front of the path. The size assertion above must
    // come first, or opened[0] could be read from an empty list.
    EXPECT_EQ(fs::path(opened[0].substr(5)).filename().string(), "チュートリアルマニュアル.pdf");
    EXPECT_TRUE(c->ui.messages().empty());

    c->window.desktopOpens = false;
    c->dispatcher.ActBar1_ToolClick("Help");
    EXPECT_EQ(c->ui.messages(), (std::vector<std::string>{kShellFailedMessage}));
    // A window that cannot open files at all fails the same way.
    struct NoDesktop : EditWindow {
        void repaint() override {}
        void selectPageTab(int16_t) override {}
        void afterRestore(const document::UndoRestore&, bool) override {}
        void showAbout() override {}
        void showSupport() override {}
        bool openWithDesktop(const std::string&) override { return false; }
    } none;
    EXPECT_FALSE(EditCommands::Shell_OpenFile(c->ui, none, c->paths.manualFile().string()));
    // The message of the failed Help is still in the log, so this failure adds the second.
    EXPECT_EQ(c->ui.messages().size(), 2u);

    windowCalls();
    c->dispatcher.ActBar1_ToolClick("About");
    c->dispatcher.ActBar1_ToolClick("HelpSuport");
    EXPECT_EQ(windowCalls(), (std::vector<std::string>{"about", "support"}));
}

TEST(ToolShortcutsTable, EditAndFileToolsHaveTheirKeys) {
    // A tool missing from the table yields an empty string here and fails its comparison; one
    // listed twice would keep its last keys.
    std::map<std::string, std::string> keys;
    for (const ToolShortcut& s : ToolShortcuts()) keys[std::string(s.tool)] = std::string(s.keys);
    EXPECT_EQ(keys["Cut"], "Ctrl+X");
    EXPECT_EQ(keys["Copy"], "Ctrl+C");
    EXPECT_EQ(keys["Paste"], "Ctrl+V");
    EXPECT_EQ(keys["Delete"], "Del");
    EXPECT_EQ(keys["Undo"], "Ctrl+Z");
    EXPECT_EQ(keys["Redo"], "Ctrl+Y");
    EXPECT_EQ(keys["Help"], "F1");
    // Every shortcut raises a tool of the catalogue.
    platform::ToolModel tools;
    FillMainToolModel(tools);
    for (const ToolShortcut& s : ToolShortcuts())
        EXPECT_TRUE(tools.tool(s.tool).exists()) << s.tool;
}

}  // namespace
}  // namespace plenova::shell
