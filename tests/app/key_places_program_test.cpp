// Where the keys land: each row puts the cursor somewhere as the program does for the user (a
// refusal that names a cell or a box, a tool that makes a box ready for typing, a dialog or list
// opened for keys, a refused value left by Tab, a button given the focus), then types through
// the X server as the user does, and checks that the keys reached the place the program put the
// cursor on: the typed text is there, and the keys did nothing else (no second refusal, no other
// dialog; Enter in a form that sees it first confirms as OK). The rows share one run of the
// program.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStandardPaths>
#include <QStringList>
#include <cstdlib>
#include <regex>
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

// Page 1 with the levels 1F (0) and 2F (3500) and a billboard on 1F in the middle of the page.
std::string WriteSite(const testing::ProgramHome& home) {
    const std::string path = (home.root / "keys.ZVQ").string();
    EXPECT_TRUE(
        testing::WriteOnePageDocument(path, [](document::Document& doc, document::PageData& page) {
            doc.PlanBackColor = 0xFFFFFF;
            page.Kai.redim(0, 2);
            page.Kai(1).KaiName = "1F";
            page.Kai(2).KaiName = "2F";
            page.Kai(2).Takasa = 3500;
            page.KaiCount = 2;
            document::ZukeiData bill;
            bill.Syu = document::ZukeiData::SyuBillboard;
            bill.PointNum = 2;
            for (float x : {19000.f, 21000.f}) {
                bill.X.append(x);
                bill.Y.append(15000.f);
            }
            bill.OutNum = 2;
            bill.OutX = bill.X;
            bill.OutY = bill.Y;
            bill.Kai.redim(1, 4);
            bill.Lvl.redim(1, 4);
            for (int i = 1; i <= 4; ++i) bill.Kai(i) = 1;
            bill.Takasa.redim(1, 2);
            bill.Lvl(2) = bill.Takasa(2) = 1600;
            bill.LineCr = 0x0000FF;
            bill.LineWidth = 1;
            bill.TextureStyle = 2;
            bill.SizeNum = 1;
            bill.Size3D.redim(1, 1);
            bill.Size3D(1) = 1000;
            testing::AddFigure(page, bill);
        }));
    return path;
}

// What the test does through the X server once the program has reported `after`: a click where
// a control shows ("click", `after` the control's name as "where" reports it), or keys to the
// window that has the keyboard ("key" or "type" with xdotool's words).
struct Act {
    std::string after;
    const char* how;
    QStringList what;
};

struct Place {
    const char* name;
    std::string script;     // the program's side, from opening the place to closing it
    std::vector<Act> acts;  // the user's side
    std::string resultRe;   // the report of what the keys left there (one group)
    std::string want;       // and what it must be
    std::string refusal;    // how the one message of the row's refusal begins ("" none)
};

// A click at the middle of the plan as the pointer tool selects (a rubber band over the page).
const std::string kSelectAll =
    "tool SetMode_Mark\nwait 100\npress 1 0.02 0.02\nwait 50\nmove 0.5 0.5\n"
    "wait 20\nmove 0.98 0.98\nrelease 1 0.98 0.98\nwait 400\n";

// The report that a window has the keyboard (the keys typed next go to it).
const std::string kFocus = "plenova: focus [^\\n]*\\n";

TEST(KeyPlacesProgram, TheKeysLandWhereTheCursorIsPut) {
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "types through the X server (run under xvfb-run)";
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "needs xdotool";
    const testing::ProgramHome home("plenova-key-places");
    const std::string path = WriteSite(home);
    // The level list refused on OK (a real click): "modal box ok" answers the refusal, and the
    // keys typed then must reach the cell the refusal put the cursor on. Rows of the list (from
    // the top): 2F, 1F, then empty rows; columns: name, height.
    auto levelListRefusal = [](const std::string& cells, const std::string& cell,
                               const std::string& want) {
        return cells + "modal where Command1_0\nmodal box ok\nmodal focus\nmodal await text Flex " +
               cell + " = " + want + "\nmodal key Escape\ntool ListLevel\nwait 300\n";
    };
    // The copy to other levels refused on OK: the label "1F" (next to 2F at first, row 1 of the
    // grid below its unregistered row 0) moved by a button first; Shift+↑/↓ right after the
    // refusal move it back beside 2F.
    auto levelCopyRefusal = [](const std::string& move) {
        return kSelectAll + "modal press " + move +
               "\nmodal where Command1_0\nmodal box ok\nmodal focus\n"
               "modal await text Flex 1 0 = 1F\nmodal key Escape\ntool PitchCopy_V_Level\n"
               "wait 300\n";
    };
    std::vector<Place> places = {
        // A name without its height: the cursor on the row's empty height cell.
        {"level list: name without height",
         levelListRefusal("modal cell 2 0 RF\n", "2 1", "9000"),
         {{"Command1_0", "click", {}}, {kFocus, "type", {"9000"}}, {"", "key", {"Return"}}},
         "plenova: text Flex 2 1 = ([^\\n]*)\\n",
         "9000",
         "「レベル名称」及び「レベル(㎜)」の両方を入力してください。"},
        // A name used twice: the cursor on the later row's name cell.
        {"level list: a name twice",
         levelListRefusal("modal cell 2 0 1F\nmodal cell 2 1 -3000\n", "2 0", "B1"),
         {{"Command1_0", "click", {}}, {kFocus, "type", {"B1"}}, {"", "key", {"Return"}}},
         "plenova: text Flex 2 0 = ([^\\n]*)\\n",
         "B1",
         "同じレベル名称は、登録できません。(No.2とNo.3)"},
        // The label on the unregistered row.
        {"copy to levels: unregistered target",
         levelCopyRefusal("Command2_0"),
         {{"Command1_0", "click", {}}, {kFocus, "key", {"shift+Down"}}},
         "plenova: text Flex 1 0 = ([^\\n]*)\\n",
         "1F",
         "コピー後のレベルが※未登録のレベルに設定されているレベルがあります。"},
        // The label beside its own level.
        {"copy to levels: target equal to its source",
         levelCopyRefusal("Command2_1"),
         {{"Command1_0", "click", {}}, {kFocus, "key", {"shift+Up"}}},
         "plenova: text Flex 1 0 = ([^\\n]*)\\n",
         "1F",
         "コピー元とコピー後のレベルが同じレベルがあります。"},
        // 指定角度: the tool makes the angle box ready; a repaint of the plan leaves the keys
        // there.
        {"set angle",
         "tool SetMode_Mark\nwait 100\nwhere tool:Angle\nawait state tool:Angle = checked\nfocus\n"
         "repaint\nfocus\nawait state tool:RoundAngle = 37.5\ntool Rect\nwait 100\n",
         {{"tool:Angle", "click", {}},
          {"plenova: repainted\\n", "", {}},
          {kFocus, "type", {"37.5"}}},
         "plenova: state tool:RoundAngle ([^\\n]*)\\n",
         "37.5",
         ""},
        // A refused offset left by Tab (the focus then on "レベルリスト登録..."): Enter checks
        // the boxes and confirms as OK, with the level chosen before (2F); the dialog opened
        // again shows it.
        {"placement: Enter after a refusal",
         kSelectAll + "modal set ComboLevel_0 2F(3500)\nmodal where TextLevel_0\nmodal box ok\n"
                      "modal focus\ntool Level\nmark placement closed\nmodal text ComboLevel_0\n"
                      "modal key Escape\ntool Level\nwait 300\n",
         {{"TextLevel_0", "click", {}},
          {"", "type", {"100000"}},
          {"", "key", {"Tab"}},
          {kFocus, "key", {"Return"}},
          {"plenova: mark placement closed\\n", "", {}}},
         "plenova: text ComboLevel_0 = ([^\\n]*)\\n",
         "2F(3500)",
         "設置ﾚﾍﾞﾙ(㎜)は、-99999～99999の間の値を入力してください。"},
        // まるめ角度: the dialog's box has the keys, Enter anywhere is its OK.
        {"rounding angle: its dialog",
         "modal focus\ntool Angle1\nawait state tool:RoundAngle = 22.5\n",
         {{kFocus, "type", {"22.5"}}, {"", "key", {"Return"}}},
         "plenova: state tool:RoundAngle ([^\\n]*)\\n",
         "22.5",
         ""},
        // And the angle box after it, made ready by the same tool.
        {"rounding angle: the box after its dialog",
         "focus\nawait state tool:RoundAngle = 30\ntool Rect\nwait 100\n",
         {{kFocus, "key", {"ctrl+a"}}, {"", "type", {"30"}}},
         "plenova: state tool:RoundAngle ([^\\n]*)\\n",
         "30",
         ""},
        // Enter anywhere in it is its OK, also with the focus on ｷｬﾝｾﾙ.
        {"rounding angle: Enter on a button",
         "modal focus\nmodal where CancelButton\ntool Angle1\n"
         "await state tool:RoundAngle = 15.0\ntool Rect\nwait 100\n",
         {{kFocus, "type", {"15"}}, {"CancelButton", "hold", {}}, {"", "key", {"Return"}}},
         "plenova: state tool:RoundAngle ([^\\n]*)\\n",
         "15.0",
         ""},
        // The name of the page: the box has the keys, Enter in it is OK.
        {"page name",
         "modal focus\ntool PageName\nawait state main/TabStrip1 = 0\npagetabs\n",
         {{kFocus, "key", {"ctrl+a"}}, {"", "type", {"B2"}}, {"", "key", {"Return"}}},
         "plenova: pagetabs [^\\n]*tabs=([^\\n]*)\\n",
         "B2",
         ""},
        // A new page named after another: the refusal leaves the keys in the box.
        {"new page: a name used already",
         "modal focus\nmodal box ok\nmodal focus\ntool PageAdd\nawait state main/TabStrip1 = 1\n"
         "pagetabs\n",
         {{kFocus, "key", {"ctrl+a"}},
          {"", "type", {"B2"}},
          {"", "key", {"Return"}},
          {kFocus, "key", {"ctrl+a"}},
          {"", "type", {"C3"}},
          {"", "key", {"Return"}}},
         "plenova: pagetabs [^\\n]*tabs=([^\\n]*)\\n",
         "B2|C3",
         "他に同じ名称のページがあります。"},
        // The page list opened for keys; a repaint of the plan meanwhile leaves them there.
        {"page list after a repaint",
         "tool PageSelect\nwait 300\nrepaint\nfocus\nawait state main/TabStrip1 = 0\n",
         {{"plenova: repainted\\n", "", {}}, {kFocus, "key", {"Up", "Return"}}},
         "plenova: state main/TabStrip1 ([^\\n]*)\\n",
         "0",
         ""},
        // The text of a new text (its dialog opens on the click that places it): the text box
        // has the keys.
        {"text dialog",
         "tool SetMode_Text\nwait 300\nmodal focus\nmodal await text TextMoji = abc\n"
         "modal key Escape\n" +
             ClickAt(0.3, 0.7) + "wait 300\ntool SetMode_Mark\nwait 100\n",
         {{kFocus, "type", {"abc"}}},
         "plenova: text TextMoji = ([^\\n]*)\\n",
         "abc",
         ""},
        // The pitch copy refused without a direction: the horizontal check box has the keys
        // (Space ticks it).
        {"pitch copy: no direction",
         kSelectAll + "modal set Check1_0 x\nmodal where Command1_0\nmodal box ok\nmodal focus\n"
                      "modal await text Check1_0 = checked\nmodal key Escape\ntool PitchCopy\n"
                      "wait 300\ntool SetMode_Mark\nwait 100\n",
         {{"Command1_0", "click", {}}, {kFocus, "key", {"space"}}},
         "plenova: text Check1_0 = ([^\\n]*)\\n",
         "checked",
         "コピーする方向をチェックしてください。"},
        // Refused for a horizontal interval of 0: the keys go to that interval.
        {"pitch copy: no horizontal interval",
         kSelectAll + "modal set Text2_0 0\nmodal where Command1_0\nmodal box ok\nmodal focus\n"
                      "modal await text Text2_0 = 750\nmodal key Escape\ntool PitchCopy\n"
                      "wait 300\ntool SetMode_Mark\nwait 100\n",
         {{"Command1_0", "click", {}}, {kFocus, "key", {"ctrl+a"}}, {"", "type", {"750"}}},
         "plenova: text Text2_0 = ([^\\n]*)\\n",
         "750",
         "水平方向の間隔を入力してください。"},
        // A polyline drawn by clicks, its whole-polyline dialog: a width typed, the focus on
        // ｷｬﾝｾﾙ; Enter checks the boxes and confirms as OK (the dialog opened again shows the
        // width).
        {"whole polyline: Enter on a button",
         "tool SetMode_Lines\n" + ClickAt(0.42, 0.30) + ClickAt(0.48, 0.30) +
             ClickAt(0.48, 0.38) + ClickAt(0.48, 0.38) +
             "tool SetMode_Mark\nwait 100\npress 1 0.40 0.27\nwait 50\nmove 0.45 0.33\nwait 20\n"
             "move 0.52 0.42\nrelease 1 0.52 0.42\nwait 400\n"
             "modal set TextWidth 250\nmodal where Command1_0\ntool Level\n"
             "mark whole polyline closed\nmodal text TextWidth\nmodal key Escape\ntool Level\n"
             "wait 300\n",
         {{"Command1_0", "hold", {}},
          {"", "key", {"Return"}},
          {"plenova: mark whole polyline closed\\n", "", {}}},
         "plenova: text TextWidth = ([^\\n]*)\\n",
         "250",
         ""},
    };
    // Under openbox the polyline drawn late in the run does not come out (the clicks that
    // draw it at the start of a run do): that row runs without a window manager only, until
    // that is understood.
    if (std::getenv("PLENOVA_WM"))
        std::erase_if(places, [](const Place& p) {
            return std::string(p.name).starts_with("whole polyline");
        });
    std::string script = "wait 300\n";
    for (const Place& p : places) script += std::string("mark ") + p.name + "\n" + p.script;
    LiveRun run(home, path, script + "mark end\nwait 300\nmodal box no\n");
    ASSERT_TRUE(run.started());
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        ASSERT_FALSE(run.waitFor("plenova: mark " + Literal(p.name) + "\\n").empty()) << run.err();
        bool reached = true;
        for (const Act& a : p.acts) {
            if (std::string(a.how) == "click") {
                ClickReported(run, a.after);
                continue;
            }
            if (std::string(a.how) == "hold") {
                // The button pressed and the pointer let go beside it: the button has the focus
                // and was not pressed.
                const std::smatch m =
                    run.waitFor("plenova: where " + Literal(a.after) + " (-?\\d+) (-?\\d+)\\n");
                ASSERT_FALSE(m.empty()) << a.after << "\n" << run.err();
                const QString x = QString::fromStdString(m[1]), y = QString::fromStdString(m[2]);
                ASSERT_TRUE(testing::XDoTool({"mousemove", x, y, "mousedown", "1", "sleep", "0.1",
                                              "mousemove", x, QString::number(y.toInt() + 150),
                                              "sleep", "0.1", "mouseup", "1"}))
                    << "xdotool failed";
                continue;
            }
            if (!a.after.empty() && run.waitFor(a.after, 20000).empty()) {
                ADD_FAILURE() << "no " << a.after << "\n" << run.err();
                reached = false;
                break;
            }
            if (*a.how) ASSERT_TRUE(XKeys(a.how, a.what)) << "xdotool failed";
        }
        if (!reached) continue;
        const std::smatch result = run.waitFor(p.resultRe, 20000);
        ASSERT_FALSE(result.empty()) << run.err();
        EXPECT_EQ(std::string(result[1]), p.want) << run.err();
    }
    ASSERT_FALSE(run.waitFor("plenova: mark end\\n").empty()) << run.err();
    const std::string& err = run.finish();
    // Each refusal once: the keys typed after it did not press OK again.
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::size_t from = err.find(std::string("plenova: mark ") + places[i].name + "\n");
        const std::size_t to =
            err.find(std::string("plenova: mark ") +
                     (i + 1 < places.size() ? places[i + 1].name : "end") + "\n");
        ASSERT_NE(from, std::string::npos);
        const std::string part = err.substr(from, to == std::string::npos ? to : to - from);
        const std::regex message("plenova: message ([^\\n]*)\\n");
        std::vector<std::string> messages;
        for (std::sregex_iterator m(part.begin(), part.end(), message), e; m != e; ++m)
            messages.push_back((*m)[1]);
        ASSERT_EQ(messages.size(), places[i].refusal.empty() ? 0u : 1u) << places[i].name << "\n"
                                                                        << part;
        if (!messages.empty())
            EXPECT_EQ(messages[0].rfind(places[i].refusal, 0), 0u) << messages[0];
    }
}

}  // namespace
}  // namespace plenova::app
