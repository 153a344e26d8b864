// The grid dialogs in the real program on a real X display. Their columns and headers hold what
// they show: each row opens a dialog, acts in it through the X server as the user does (clicks
// at the controls' pixels, keys typed), waits for the state the action leaves and reads the
// dialog's columns ("modal columns"): the level list's height column still reaching the grid's
// right edge after a row was inserted, a name typed into the property grid shown whole, the
// heading "ｵﾌﾞｼﾞｪｸﾄの数" shown whole, the category names' column twenty "C" wide and fitted
// to a long name, the polyline's point grid keeping its heading row above the points scrolled
// to the end, and the beam list headed by two fixed rows with a refusal that carries no icon.
// And the registration list opened for the first time on an empty list: its three columns
// stand inside the list. And the object property grid has the keys after every fill.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "document/document.h"
#include "live_run.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

using testing::ClickAt;
using testing::ClickReported;
using testing::Literal;
using testing::LiveRun;
using testing::XKeys;

// A "plenova: columns NAME ..." line: the inside's width and the shown columns' widths.
struct ShownColumns {
    int inside = -1;
    std::vector<int> sections;
};

ShownColumns ReadShownColumns(const std::string& out, const std::string& name) {
    std::smatch m;
    ShownColumns c;
    if (!std::regex_search(out, m,
                           std::regex("plenova: columns " + Literal(name) +
                                      " inside=(\\d+) sections=([\\d|]*) rows=\\d+\\n")))
        return c;
    c.inside = std::stoi(m[1]);
    std::stringstream widths(m[2].str());
    for (std::string w; std::getline(widths, w, '|');) c.sections.push_back(std::stoi(w));
    return c;
}

int SumOf(const std::vector<int>& v) {
    int s = 0;
    for (int x : v) s += x;
    return s;
}

using ColumnsAct = testing::XAct;

struct ColumnsCase {
    const char* name;
    std::string script;  // the program's side, from opening the dialog to closing it
    std::vector<ColumnsAct> acts;
    std::function<void(const std::string& out)> check;  // on the case's part of the output
};

// Runs the cases in one run of the program on the document at `path`, after `start`: each
// case's script between two marks, the user's side through the X server as the program reports
// what it waits for, then each case's check on its part of the output.
void RunCases(const testing::ProgramHome& home, const std::string& path, const std::string& start,
              const std::vector<ColumnsCase>& cases) {
    std::string script = start;
    for (const ColumnsCase& c : cases)
        script += std::string("mark ") + c.name + "\n" + c.script + "mark done " + c.name + "\n";
    LiveRun run(home, path, script + "mark end\nwait 300\nmodal box no\n");
    ASSERT_TRUE(run.started());
    for (const ColumnsCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(run.waitFor("plenova: mark " + Literal(c.name) + "\\n").empty()) << run.err();
        for (const ColumnsAct& a : c.acts) ASSERT_TRUE(testing::PlayAct(run, a));
        ASSERT_FALSE(run.waitFor("plenova: mark done " + Literal(c.name) + "\\n").empty())
            << run.err();
    }
    ASSERT_FALSE(run.waitFor("plenova: mark end\\n").empty()) << run.err();
    const std::string& err = run.finish();
    for (const ColumnsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t from = err.find(std::string("plenova: mark ") + c.name + "\n");
        const std::size_t to = err.find(std::string("plenova: mark done ") + c.name + "\n");
        ASSERT_NE(from, std::string::npos);
        ASSERT_NE(to, std::string::npos);
        c.check(err.substr(from, to - from));
    }
}

// A polyline of ten points drawn by clicks in the upper right of the plan (the last click twice
// ends it), then selected alone by a band round it.
std::string DrawTenPointPolyline() {
    std::string s = "tool SetMode_Lines\n";
    for (int k = 0; k < 10; ++k) s += ClickAt(0.56 + 0.035 * k, k % 2 ? 0.20 : 0.24);
    s += ClickAt(0.56 + 0.035 * 9, 0.20);
    s += "tool SetMode_Mark\nwait 100\npress 1 0.53 0.15\nwait 50\nmove 0.7 0.2\nwait 20\n"
         "move 0.93 0.29\nrelease 1 0.93 0.29\nwait 400\n";
    return s;
}

TEST(GridDialogsProgram, ColumnsAndHeadersHoldWhatTheyShow) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const testing::ProgramHome home("plenova-grid-columns");
    const std::string path = (home.root / "site.ZVQ").string();
    // A category of two values (the category editor shows one tab per category).
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [](document::Document& doc, document::PageData&) {
            doc.PlanBackColor = 0xFFFFFF;
            document::BunruiData b;
            b.BunruiName = "工程";
            b.appendName("基礎");
            b.appendName("躯体");
            doc.BunruiList.erase();
            doc.BunruiList.append(b);
            doc.BunruiNum = 1;
        }));
    const std::string longName = "TemporaryScaffoldErectionWork";
    std::vector<ColumnsCase> cases = {
        // Two levels typed, the cursor put on 1F by a click, a row inserted there by its
        // button: 1F moves down, and the height column still reaches the grid's right edge.
        {"level list: a row inserted",
         "modal cell 0 0 RF\nmodal cell 0 1 9000\nmodal cell 1 0 1F\nmodal cell 1 1 0\n"
         "modal where Flex 1 0\nmodal until Flex 1,0\nmodal where PushEdit_5\n"
         "modal await text Flex 2 0 = 1F\nmodal columns Flex\nmodal click Command1_1\n"
         "tool ListLevel\n",
         {{"Flex 1 0", "click", {}}, {"PushEdit_5", "click", {}}},
         [](const std::string& out) {
             EXPECT_NE(out.find("plenova: text Flex 2 0 = 1F\n"), std::string::npos) << out;
             const ShownColumns c = ReadShownColumns(out, "Flex");
             ASSERT_GE(c.inside, 0) << out;
             EXPECT_GE(SumOf(c.sections), c.inside - 1) << "the last column no longer stretches\n"
                                                      << out;
         }},
        // Every object listed (指定 off, 検索); a name typed into the first row's name cell
        // shows whole at once.
        {"property grid: a typed name",
         "modal set Check1_0\nmodal set Push_Kensaku\nmodal where Flex 0 2\n"
         "modal await text Flex 0 2 = NameOfTheOffice\nmodal columns Flex\nmodal click Command1_2\n"
         "tool ObjPropertySet\n",
         {{"Flex 0 2", "click", {}}, {"", "type", {"NameOfTheOffice"}}, {"", "key", {"Return"}}},
         [](const std::string& out) {
             EXPECT_NE(out.find("plenova: text Flex 0 2 = NameOfTheOffice\n"), std::string::npos)
                 << out;
             EXPECT_EQ(out.find("plenova: column-cut Flex 0 2 "), std::string::npos) << out;
         }},
        // The show/hide by name: every heading whole.
        {"show and hide by name",
         "modal columns Flex\nmodal key Escape\ntool ListLevelView\n",
         {},
         [](const std::string& out) {
             EXPECT_GE(ReadShownColumns(out, "Flex").inside, 0) << out;
             EXPECT_EQ(out.find("plenova: header-cut Flex "), std::string::npos) << out;
         }},
        // The category editor: the names' column twenty "C" wide at least, and fitted to a long
        // name typed into an empty row.
        {"category editor",
         "modal where Flex 2 0\nmodal await text Flex 2 0 = " + longName +
             "\nmodal columns Flex\nmodal click ｷｬﾝｾﾙ\ntool ListObjProp\n",
         {{"Flex 2 0", "click", {}}, {"", "type", {QString::fromStdString(longName)}},
          {"", "key", {"Return"}}},
         [&longName](const std::string& out) {
             EXPECT_NE(out.find("plenova: text Flex 2 0 = " + longName + "\n"), std::string::npos)
                 << out;
             const ShownColumns c = ReadShownColumns(out, "Flex");
             std::smatch font;
             ASSERT_TRUE(
                 std::regex_search(out, font, std::regex("plenova: column-font Flex C=(\\d+)\\n")))
                 << out;
             ASSERT_FALSE(c.sections.empty()) << out;
             EXPECT_GE(c.sections[0], 20 * std::stoi(font[1])) << out;
             EXPECT_EQ(out.find("plenova: column-cut Flex "), std::string::npos) << out;
         }},
        // The polyline's point grid: a click on a point's offset, Ctrl+End to the last point;
        // the heading row still shows above the points.
        {"polyline points scrolled to the end",
         DrawTenPointPolyline() +
             "modal set TabStrip1 1\nmodal where Grid1 3 3\nmodal until Grid1 3,3\n"
             "modal until Grid1 20,3\nmodal columns Grid1\nmodal key Escape\ntool Level\n",
         {{"Grid1 3 3", "click", {}}, {"plenova: state Grid1 3,3\\n", "key", {"ctrl+End"}}},
         [](const std::string& out) {
             EXPECT_NE(out.find("plenova: state Grid1 20,3\n"), std::string::npos) << out;
             std::smatch heads;
             ASSERT_TRUE(std::regex_search(
                 out, heads, std::regex("plenova: column-heads Grid1 shown=(\\d) lines=(\\d+) "
                                        "([^\\n]*)\\n")))
                 << out;
             EXPECT_EQ(heads[1], "1") << "the heading row scrolled away\n" << out;
             EXPECT_EQ(heads[2], "1") << out;
             EXPECT_EQ(heads[3], "ポイント|ポイント|ﾚﾍﾞﾙﾘｽﾄ|±(㎜)") << out;
         }},
        // The beam section list: two fixed rows head it; a row typed without its section (a
        // name and a width) refuses OK (clicked) with a message without an icon.
        {"beam section list",
         "modal columns Flex\nmodal where Flex 0 1\nmodal await text Flex 0 2 = 800\n"
         "modal where Command1_1\nmodal box ok\nmodal click Command1_0\ntool ListHariDanmen\n",
         {{"Flex 0 1", "click", {}},
          {"", "type", {"G1"}},
          {"", "key", {"Tab"}},
          {"", "type", {"800"}},
          {"", "key", {"Return"}},
          {"Command1_1", "click", {}}},
         [](const std::string& out) {
             std::smatch heads;
             ASSERT_TRUE(std::regex_search(
                 out, heads,
                 std::regex("plenova: column-heads Flex shown=(\\d) lines=(\\d+) ([^\\n]*)\\n")))
                 << out;
             EXPECT_EQ(heads[1], "1") << out;
             EXPECT_EQ(heads[2], "2") << out;
             EXPECT_EQ(heads[3], "No/|名称/|幅B(㎜)/|成D(㎜)/|配筋詳細/") << out;
             std::smatch box;
             ASSERT_TRUE(std::regex_search(
                 out, box,
                 std::regex("plenova: modal \\S+ icon (\\w+)\\n(?:plenova: modal [^\\n]*\\n)*"
                            "plenova: message 「梁名称、幅、成、配筋配置が未入力」")))
                 << out;
             EXPECT_EQ(box[1], "none") << out;
         }},
    };
    RunCases(home, path, "wait 300\n" + testing::DrawABox(), cases);
}

// The registration list opened for the first time, on the empty default list: the new entry's
// name asked at once; then the list shows "No", the name and "登録日時" inside its width, the
// name taking what the other two (800 and 2150 twips) leave; closed by a click on "閉じる".
TEST(GridDialogsProgram, TheRegistrationListShowsItsThreeColumnsOnItsFirstOpening) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const testing::ProgramHome home("plenova-registration-columns");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(testing::WriteOnePageDocument(
        path, [](document::Document& doc, document::PageData&) { doc.PlanBackColor = 0xFFFFFF; }));
    LiveRun run(home, path,
                "wait 300\n" + testing::DrawABox() +
                    "answer 足場セット\nmodal until ListView1 0\nmodal columns ListView1\n"
                    "modal where PushCancel\ntool Obj_Save\nmark closed\nwait 300\nmodal box no\n");
    ASSERT_TRUE(run.started());
    ClickReported(run, "PushCancel");
    ASSERT_FALSE(run.waitFor("plenova: mark closed\\n").empty()) << run.err();
    const std::string& err = run.finish();
    const ShownColumns c = ReadShownColumns(err, "ListView1");
    ASSERT_EQ(c.sections.size(), 3u) << err;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double twipsPerPixel = 1440.0 / (screen ? screen->logicalDotsPerInchX() : 96);
    EXPECT_NEAR(c.sections[0], 800 / twipsPerPixel, 1) << err;
    EXPECT_NEAR(c.sections[2], 2150 / twipsPerPixel, 1) << err;
    EXPECT_EQ(c.sections[1], c.inside - c.sections[0] - c.sections[2]) << err;
    EXPECT_LE(SumOf(c.sections), c.inside) << "登録日時 lies beyond the list's right edge\n" << err;
    EXPECT_EQ(err.find("plenova: column-cut ListView1 0 "), std::string::npos) << err;
}

// The object property grid over a box drawn by its tool: after each fill the keys go to the
// grid, whose cursor stands on the first row's first cell, and Right moves it to the next cell.
// The fills: 検索 clicked after 指定 was unticked (by clicks), and 適用 clicked after a name was
// typed into the row (the focus left neither on 検索 nor on the control the disabled 適用 handed
// it on to).
TEST(GridDialogsProgram, ThePropertyGridHasTheKeysAfterEveryFill) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const testing::ProgramHome home("plenova-grid-keys");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(testing::WriteOnePageDocument(
        path, [](document::Document& doc, document::PageData&) { doc.PlanBackColor = 0xFFFFFF; }));
    // The box is left unselected (a click beside it), so that the grid opens empty.
    const std::string keys = "modal focus\nmodal until Flex 0,1\nmodal click Command1_2\n"
                             "tool ObjPropertySet\n";
    const auto rightMoved = [](const std::string& out) {
        std::smatch focus;
        ASSERT_TRUE(std::regex_search(out, focus, std::regex("plenova: focus \\S+ (\\S+)\\n")))
            << out;
        EXPECT_EQ(focus[1], "Flex") << out;
        EXPECT_NE(out.find("plenova: state Flex 0,1\n"), std::string::npos)
            << "Right did not reach the grid\n"
            << out;
    };
    const std::vector<ColumnsCase> cases = {
        {"after 検索",
         "modal where Check1_0\nmodal await text Check1_0 = unchecked\n"
         "modal where Push_Kensaku\nmodal await text Flex 0 2 = 直方体\n" + keys,
         {{"Check1_0", "click", {}}, {"Push_Kensaku", "click", {}},
          {"plenova: focus [^\\n]*\\n", "key", {"Right"}}},
         rightMoved},
        {"after 適用",
         "modal set Check1_0\nmodal set Push_Kensaku\nmodal cell 0 2 B1\nmodal until Flex 0,2\n"
         "modal where Command1_1\nmodal until Flex 0,0\n" + keys,
         {{"Command1_1", "click", {}}, {"plenova: state Flex 0,0\\n", "", {}},
          {"plenova: focus [^\\n]*\\n", "key", {"Right"}}},
         rightMoved},
    };
    RunCases(home, path,
             "wait 300\n" + testing::DrawABox() + "tool SetMode_Mark\nwait 100\n" +
                 ClickAt(0.05, 0.95),
             cases);
}

}  // namespace
}  // namespace plenova::app
