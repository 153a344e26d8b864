/*
 * Exercises a model in which a master list holds the tools and bands hold copies of them. Handles
 * looked up by name or index read and change either a master tool or one copy. Program changes to
 * a master spread to its copies, and changes to a copy stay there, but a user's choice or typed
 * text in a copy reaches the whole tool. Observers are told of changes, while an event handler
 * receives the user's actions.
 */
#include "platform/tool_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plenova::platform {
namespace {

// Keeps the notices in the order they arrive, so a test can compare whole lists and catch extra or
// repeated ones as well as missing ones.
struct Recorder : ToolObserver {
    std::vector<std::pair<ToolAddress, ToolProperty>> tools;
    std::vector<std::pair<int, BandProperty>> bands;
    std::vector<std::tuple<int, int, int>> popups;
    int layouts = 0;
    void toolChanged(ToolAddress where, ToolProperty what) override {
        tools.push_back({where, what});
    }
    void bandChanged(int band, BandProperty what) override { bands.push_back({band, what}); }
    void popupRequested(int band, int x, int y) override { popups.push_back({band, x, y}); }
    void layoutRequested() override { ++layouts; }
};

ToolDefinition Def(std::string name, std::string caption, std::string description,
                   std::string category, ToolKind kind = ToolKind::Button, std::string opens = "") {
    return {std::move(name), std::move(caption), std::move(description), std::move(category), kind,
            std::move(opens)};
}

// Two bands sharing "Save"; "Export" exists twice in the master list.
class ToolModelTest : public ::testing::Test {
  protected:
    // The master list becomes 0 Save, 1 Export button, 2 Export drop-down, 3 textSize, 4 save.
    // Band 0 holds masters 0, 2, 1 and band 1 holds 0, 3; the tests rely on these numbers. The
    // observer is added last, so none of this setup is recorded.
    void SetUp() override {
        model.addTool(
            Def("Save", "上書き保存(&S)...", "編集中のデータを上書き保存します。", "ファイル"));
        model.addTool(Def("Export", "書き出し(&E)...", "", "ファイル"));
        model.addTool(
            Def("Export", "エクスポート(&E)", "", "ファイル", ToolKind::DropDown, "PopupExport"));
        model.addTool(Def("textSize", "文字サイズ", "", "テキスト", ToolKind::ComboBox));
        model.addTool(Def("save", "lower-case twin", "", ""));
        auto file = model.addBand("mnuFile", BandKind::Popup, "ファイル操作");
        file.addTool("Save");
        // Added by index because the name Export fits two master tools. The flag makes the copy
        // begin a group.
        file.addToolByIndex(2, true);
        file.addToolByIndex(1);
        auto bar = model.addBand("bandFile", BandKind::ToolBar, "標準");
        bar.addTool("Save");
        bar.addTool("textSize", true);
        model.addObserver(&rec);
    }
    ToolModel model;
    Recorder rec;
};

TEST_F(ToolModelTest, NamesAreCaseSensitiveAndFirstOfTwinsIsFound) {
    EXPECT_EQ(model.tool("Save").caption(), "上書き保存(&S)...");
    EXPECT_EQ(model.tool("save").caption(), "lower-case twin");
    EXPECT_FALSE(model.tool("SAVE").exists());
    EXPECT_EQ(model.tool("Export").kind(), ToolKind::Button);
    EXPECT_EQ(model.toolsNamed("Export"), (std::vector<int>{1, 2}));
    // Inside the band the first copy is the drop-down; the picture export follows.
    auto band = model.band("mnuFile");
    EXPECT_EQ(band.tool("Export").opens(), "PopupExport");
    EXPECT_TRUE(band.tool("Export").beginsGroup());
    EXPECT_EQ(band.toolAt(2).name(), "Export");
    EXPECT_EQ(band.toolAt(2).kind(), ToolKind::Button);
}

TEST_F(ToolModelTest, MasterChangesReachEveryCopyBandChangesOnlyOne) {
    // Written through the master handle, so the master and the copies in both bands change.
    model.tool("Save").setEnabled(false);
    EXPECT_FALSE(model.tool("Save").enabled());
    EXPECT_FALSE(model.band("mnuFile").tool("Save").enabled());
    EXPECT_FALSE(model.band("bandFile").tool("Save").enabled());

    // Written through one copy, so neither the other band's copy nor the master follows.
    model.band("mnuFile").tool("Save").setEnabled(true);
    EXPECT_TRUE(model.band("mnuFile").tool("Save").enabled());
    EXPECT_FALSE(model.band("bandFile").tool("Save").enabled());
    EXPECT_FALSE(model.tool("Save").enabled());

    // A copy of one of two same-named master tools follows its own master only.
    model.toolAt(1).setCaption("picture");
    EXPECT_EQ(model.band("mnuFile").toolAt(2).caption(), "picture");
    EXPECT_EQ(model.band("mnuFile").toolAt(1).caption(), "エクスポート(&E)");
}

TEST_F(ToolModelTest, CopiesTakeTheMasterStateWhenAdded) {
    auto save = model.tool("Save");
    save.setChecked(true);
    save.setTag("/data/a.ZVQ");
    // The state is set before the copy exists, so it can only come from the master at the moment
    // of adding.
    auto copy = model.addBand("popupX", BandKind::Popup, "").addTool("Save");
    EXPECT_TRUE(copy.checked());
    EXPECT_EQ(copy.tag(), "/data/a.ZVQ");
}

TEST_F(ToolModelTest, NotificationsNameEachChangedCopyOnceAndOnlyRealChanges) {
    model.tool("Save").setVisible(false);
    // Band -1 stands for the master list. The master is reported first, then its copies in band
    // order.
    std::vector<std::pair<ToolAddress, ToolProperty>> expected{{{-1, 0}, ToolProperty::Visible},
                                                               {{0, 0}, ToolProperty::Visible},
                                                               {{1, 0}, ToolProperty::Visible}};
    EXPECT_EQ(rec.tools, expected);

    rec.tools.clear();
    model.tool("Save").setVisible(false);  // no change, no notice
    // The copy already has this caption, so the write counts as no change.
    model.band("bandFile").tool("Save").setCaption("上書き保存(&S)...");
    EXPECT_TRUE(rec.tools.empty());

    model.band("bandFile").setVisible(false);
    // The repeat raises no notice, which leaves one Visible and one Position entry below.
    model.band("bandFile").setVisible(false);
    model.band("bandFile").setPosition(10, 20);
    model.band("mnuFile").popup(5, 6);
    model.requestLayout();
    EXPECT_EQ(rec.bands, (std::vector<std::pair<int, BandProperty>>{{1, BandProperty::Visible},
                                                                    {1, BandProperty::Position}}));
    EXPECT_EQ(rec.popups, (std::vector<std::tuple<int, int, int>>{{0, 5, 6}}));
    EXPECT_EQ(rec.layouts, 1);

    model.removeObserver(&rec);
    model.tool("Save").setVisible(true);
    EXPECT_EQ(rec.tools.size(), 0u);
}

TEST_F(ToolModelTest, UnknownNamesAreIgnored) {
    // A lookup that fails still returns a handle. Writes through it do nothing and reads give
    // false, an empty string, -1 or 0, so callers need no check first.
    ToolRef missing = model.tool("NoSuchTool");
    EXPECT_FALSE(missing);
    missing.setEnabled(true);
    missing.setCaption("x");
    missing.addListItem("a", 1);
    missing.setListIndex(0);
    EXPECT_FALSE(missing.enabled());
    EXPECT_FALSE(missing.visible());
    EXPECT_EQ(missing.caption(), "");
    EXPECT_EQ(missing.listIndex(), -1);
    EXPECT_EQ(missing.listCount(), 0);

    BandRef noBand = model.band("mnuHenkou");
    EXPECT_FALSE(noBand);
    noBand.setVisible(true);
    // A missing band hands out missing tools in turn, so chained calls are harmless too.
    EXPECT_FALSE(noBand.tool("Save"));
    EXPECT_FALSE(noBand.addTool("Save"));
    EXPECT_FALSE(model.band("mnuFile").tool("NoSuchTool"));
    EXPECT_FALSE(model.band("mnuFile").addTool("NoSuchTool"));
    EXPECT_FALSE(model.tool(""));  // unnamed labels are never found by name
    EXPECT_TRUE(rec.tools.empty());
    EXPECT_TRUE(rec.bands.empty());
}

TEST_F(ToolModelTest, ComboListIndexShowsTheEntryAndIgnoresBadIndexes) {
    auto combo = model.band("bandFile").tool("textSize");
    combo.addListItem("10", 10);
    combo.addListItem("20", 20);
    combo.setListIndex(1);
    EXPECT_EQ(combo.listIndex(), 1);
    EXPECT_EQ(combo.text(), "20");
    // Searches return the place in the list, not the data: 10 is at place 0, and -1 means not
    // found.
    EXPECT_EQ(combo.findItemData(10), 0);
    EXPECT_EQ(combo.findItemData(99), -1);
    EXPECT_EQ(combo.findListText("10"), 0);
    // The list has places 0 and 1, so 2 is too high, and -2 is not the -1 that clears the choice.
    // Both leave index 1.
    combo.setListIndex(2);
    combo.setListIndex(-2);
    EXPECT_EQ(combo.listIndex(), 1);
    // Clearing the choice keeps the text last shown.
    combo.setListIndex(-1);
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_EQ(combo.text(), "20");
    combo.setListIndex(0);
    combo.setList({{"5", 5}});  // the index stays while the list still holds it
    EXPECT_EQ(combo.listIndex(), 0);
    // An empty list cannot hold index 0, so the choice falls back to -1.
    combo.setList({});
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_EQ(combo.listText(3), "");
    EXPECT_EQ(combo.itemData(-1), 0);
}

TEST_F(ToolModelTest, BandToolListAddRemoveAndStaleHandles) {
    auto band = model.band("bandFile");
    ASSERT_EQ(band.toolCount(), 2);
    // Taken before the removal, so that it points at a place that is gone afterwards.
    ToolRef last = band.toolAt(1);
    band.removeTool(1);
    // There is no place 7; the call leaves the remaining tool alone.
    band.removeTool(7);
    EXPECT_EQ(band.toolCount(), 1);
    EXPECT_FALSE(last.exists());
    last.setChecked(true);  // a stale handle does nothing
    // Master 3 is textSize, whose one copy was just removed. Save keeps its copies in both bands.
    EXPECT_EQ(model.copiesOf(3).size(), 0u);
    EXPECT_EQ(model.copiesOf(0), (std::vector<ToolAddress>{{0, 0}, {1, 0}}));
    EXPECT_EQ(rec.bands.back(), (std::pair<int, BandProperty>{1, BandProperty::Tools}));
}

struct EventLog : ToolEventHandler {
    std::vector<std::string> log;
    void comboChanged(ToolRef t) override { log.push_back("combo " + t.name() + " " + t.text()); }
    void bandOpening(BandRef b) override { log.push_back("open " + b.name()); }
    void dropDownOpened(ToolRef t) override { log.push_back("drop " + t.name()); }
    void editBegin(ToolRef t) override { log.push_back("begin " + t.text()); }
    void editTextChanged(ToolRef t) override { log.push_back("text " + t.text()); }
    void editDone(ToolRef t) override { log.push_back("done " + t.text()); }
    void toolClicked(const std::string& name, ToolRef tool) override {
        // The band's name is read before the removal, because the handle points at the removed
        // place afterwards.
        clicks.push_back(name + "@" + tool.band().name());
        tool.band().removeTool(tool.address().index);  // a command may change the layout
    }
    std::vector<std::string> clicks;
};

TEST_F(ToolModelTest, UserActionsRaiseEventsAndDispatchByName) {
    EventLog events;
    std::vector<std::string>& clicks = events.clicks;
    model.setEventHandler(&events);
    auto combo = model.band("bandFile").tool("textSize");
    combo.setList({{"10", 10}, {"20", 20}});

    // The click is reported first, then the handler removes this drop-down copy from its band, so
    // the model has to cope with a layout that changes during the call.
    model.userClick(model.band("mnuFile").toolAt(1).address());
    model.userClick({5, 0});  // no such band: nothing
    // Choosing entry 0 also sets the text to "10", which the combo and begin entries of the log
    // both show.
    model.userSelectListIndex(combo.address(), 0);
    model.userEditBegin(combo.address());
    model.userEditText(combo.address(), "12");
    model.userEditDone(combo.address());
    model.userBandOpening(0);
    // The click removed the drop-down, so this lookup now finds the Export button that moved up to
    // place 1. The event is raised for it all the same.
    model.userDropDownOpened(model.band("mnuFile").tool("Export").address());

    EXPECT_EQ(clicks, (std::vector<std::string>{"Export@mnuFile"}));
    EXPECT_EQ(events.log, (std::vector<std::string>{"combo textSize 10", "begin 10", "text 12",
                                                    "done 12", "open mnuFile", "drop Export"}));
}

// A choice the user makes in one copy of a combo is the tool's: the tool read by its name and
// its other copies show it as well.
TEST_F(ToolModelTest, AChoiceInOneCopyIsTheToolsChoice) {
    // A second copy of the combo, in the other band, to see whether the choice spreads.
    auto other = model.band("mnuFile").addTool("textSize");
    auto combo = model.band("bandFile").tool("textSize");
    // Set through the master, so both copies get the three entries.
    model.tool("textSize").setList({{"10", 10}, {"20", 20}, {"30", 30}});
    model.tool("textSize").setListIndex(0);
    // Unlike a program's write to one copy, a user's choice goes on to the master and the other
    // copy: index 2 and "30" everywhere.
    model.userSelectListIndex(combo.address(), 2);
    EXPECT_EQ(model.tool("textSize").listIndex(), 2);
    EXPECT_EQ(model.tool("textSize").text(), "30");
    EXPECT_EQ(combo.listIndex(), 2);
    EXPECT_EQ(other.listIndex(), 2);
    EXPECT_EQ(other.text(), "30");
}

TEST_F(ToolModelTest, TextTypedInOneCopyIsTheToolsText) {
    auto other = model.band("mnuFile").addTool("textSize");
    auto box = model.band("bandFile").tool("textSize");
    model.tool("textSize").setText("10");
    // Typing follows the same rule as choosing: "25" replaces the "10" of the master and of both
    // copies.
    model.userEditText(box.address(), "25");
    EXPECT_EQ(model.tool("textSize").text(), "25");
    EXPECT_EQ(box.text(), "25");
    EXPECT_EQ(other.text(), "25");
}

}  // namespace
}  // namespace plenova::platform
