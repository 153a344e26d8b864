// Where the keys land: each row puts the cursor somewhere as the program does for the user (a
// refusal that names a cell or a box, a tool that makes a box ready for typing, a dialog or list
// opened for keys, a refused value that keeps the keys in its box, a button given the focus),
// then types through the X server as the user does, and checks that the keys reached the place
// the program put the cursor on: the typed text is there, and the keys did nothing else (no
// second refusal, no other dialog, no other box changed; Enter in a form that sees it first
// confirms as OK). The rows share one run of the program.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStandardPaths>
#include <QStringList>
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

using Act = testing::XAct;

struct Place {
    const char* name;
    std::string script;     // the program's side, from opening the place to closing it
    std::vector<Act> acts;  // the user's side
    std::string resultRe;   // the report of what the keys left there (one group)
    std::string want;       // and what it must be
    std::string refusal;    // how the one message of the row's refusal begins ("" none)
    // A box the keys must not have reached: every "text NAME" report of it in the row (one
    // before the keys, one after) is the same.
    std::string unchanged = "";
};

// A click at the middle of the plan as the pointer tool selects (a rubber band over the page).
const std::string kSelectAll =
    "tool SetMode_Mark\nwait 100\npress 1 0.02 0.02\nwait 50\nmove 0.5 0.5\n"
    "wait 20\nmove 0.98 0.98\nrelease 1 0.98 0.98\nwait 400\n";

// The report that a window has the keyboard (the keys typed next go to it).
const std::string kFocus = "plenova: focus [^\\n]*\\n";

// The answers to a dialog that `open` (script lines) opens, then the lines that open it: the box
// `other` reported, the answers `first` (the places of a tab or a button clicked before), a value
// refused in the box `refused` (its place and that of `more` reported for the clicks), the
// refusal answered, the keys then typed must replace the text of `refused` (awaited as `want`);
// `other` reported again; the dialog cancelled.
std::string RefusedThenKeys(const std::string& refused, const std::string& other,
                            const std::string& want, const std::string& open,
                            const std::string& more = "", const std::string& first = "") {
    return "modal text " + other + "\n" + first + "modal where " + refused + "\n" +
           (more.empty() ? "" : "modal where " + more + "\n") +
           "modal box ok\nmodal focus\nmodal await text " + refused + " = " + want +
           "\nmodal text " + other + "\nmodal key Escape\n" + open;
}

// Runs the rows in one run of the program on the document at `path`: each row's script after a
// mark with its name, the user's side through the X server once the program reports what the
// row waits for; then what the keys left there, and each row's refusal once (the keys typed after
// it did not press OK again).
void RunPlaces(const testing::ProgramHome& home, const std::string& path,
               const std::vector<Place>& places) {
    std::string script = "wait 300\n";
    for (const Place& p : places) script += std::string("mark ") + p.name + "\n" + p.script;
    LiveRun run(home, path, script + "mark end\nwait 300\nmodal box no\n");
    ASSERT_TRUE(run.started());
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        ASSERT_FALSE(run.waitFor("plenova: mark " + Literal(p.name) + "\\n").empty()) << run.err();
        bool reached = true;
        for (const Act& a : p.acts)
            if (!(reached = testing::PlayAct(run, a))) break;
        if (!reached) continue;
        const std::smatch result = run.waitFor(p.resultRe);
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
        if (places[i].unchanged.empty()) continue;
        const std::regex other("plenova: text " + Literal(places[i].unchanged) +
                               " = ([^\\n]*)\\n");
        std::vector<std::string> texts;
        for (std::sregex_iterator m(part.begin(), part.end(), other), e; m != e; ++m)
            texts.push_back((*m)[1]);
        ASSERT_GE(texts.size(), 2u) << places[i].name << "\n" << part;
        for (const std::string& t : texts)
            EXPECT_EQ(t, texts.front()) << places[i].name << ": " << places[i].unchanged;
    }
}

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
    const std::vector<Place> places = {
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
        // A refused offset left by Tab (the keys then back in the offset, its text selected):
        // Enter checks the boxes and confirms as OK, with the level chosen before (2F); the
        // dialog opened again shows it.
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
        // The angle box typed into and left by Enter, orthogonal rounding chosen after it: a
        // dialog opened over the window (which takes the keys from the box meanwhile) and closed
        // leaves the rounding orthogonal.
        {"rounding angle: orthogonal chosen after the box",
         "where tool:RoundAngle\nawait focus = frmMain RoundAngle\n"
         "await state tool:RoundAngle = 45\ntool Rect\nmodal key Escape\ntool PageName\n"
         "checked Rect\n",
         {{"tool:RoundAngle", "click", {}},
          {"plenova: focus frmMain RoundAngle\\n", "key", {"ctrl+a"}},
          {"", "type", {"045"}},
          {"", "key", {"Return"}}},
         "plenova: checked Rect action=([^ ]*) ",
         "1",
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
        // Refused for a vertical interval of 0: the keys go to that interval, its text selected
        // as on every focus, so that what is typed replaces it.
        {"pitch copy: no vertical interval",
         kSelectAll + "modal set Check1_1 x\nmodal set Text2_1 0\nmodal where Command1_0\n"
                      "modal box ok\nmodal focus\nmodal await text Text2_1 = 750\n"
                      "modal key Escape\ntool PitchCopy\nwait 300\ntool SetMode_Mark\nwait 100\n",
         {{"Command1_0", "click", {}}, {kFocus, "type", {"750"}}},
         "plenova: text Text2_1 = ([^\\n]*)\\n",
         "750",
         "垂直方向の間隔を入力してください。"},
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
        // Opened again after a vertical copy, it puts the keys in the vertical interval. The
        // horizontal part, ticked from the start (the dialogs above were cancelled), is unticked
        // first: with it the copy is the horizontal one, armed for a drag on the plan whose
        // release asks for the count, and the band of the mark tool below would be that drag.
        {"pitch copy: opened after a vertical copy",
         kSelectAll + "modal set Check1_0 x\nmodal set Check1_1 x\nmodal click Command1_0\n"
                      "tool PitchCopy\nawait counts ZU=4\n" +
             kSelectAll + "modal focus\nmodal await text Text2_1 = 750\nmodal key Escape\n"
                          "tool PitchCopy\nwait 300\ntool SetMode_Mark\nwait 100\n",
         {{kFocus, "type", {"750"}}},
         "plenova: text Text2_1 = ([^\\n]*)\\n",
         "750",
         ""},
    };
    RunPlaces(home, path, places);
}

// The property dialogs of objects made with their tools by clicks: a value refused as its box is
// left (by Tab, by a click on another box or on OK, by Enter) leaves the keys in that box with
// the text put back selected, so that what is typed next replaces it, and the box the leaving
// was for keeps its text; Enter on the level tab of the text dialog in its multi-line mode
// confirms as OK and keeps the text; the font picker's refusals, the text history list and the
// slope's thickness leave the keys where they put them.
TEST(KeyPlacesProgram, TheKeysLandWhereThePropertyDialogsPutTheCursor) {
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "types through the X server (run under xvfb-run)";
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "needs xdotool";
    testing::ProgramHome home("plenova-key-places-props");
    // The billboard tool's picture library of one picture.
    home.setProgram(testing::InstallWithOnePicture(home));
    const std::string path = (home.root / "props.ZVQ").string();
    ASSERT_TRUE(testing::WriteOnePageDocument(
        path, [](document::Document& doc, document::PageData&) { doc.PlanBackColor = 0xFFFFFF; }));
    // The dialog the tool `tool` opens on the object `select` chooses, made by `make` (as
    // RefusedThenKeys); a click away from every object after it.
    auto refusedThenKeys = [](const std::string& make, const std::string& select,
                              const std::string& refused, const std::string& other,
                              const std::string& want, const std::string& tool,
                              const std::string& more = "") {
        return make + select +
               RefusedThenKeys(refused, other, want, "tool " + tool + "\nwait 300\n", more) +
               ClickAt(0.95, 0.95);
    };
    const std::string kBox = "tool SetMode_Box\n" + ClickAt(0.20, 0.20) + ClickAt(0.35, 0.35);
    const std::string kBoxBand = testing::BandAt(0.17, 0.17, 0.38, 0.38);
    // The line drawn by the second row, chosen by a band; its dialog's "ﾌｫﾝﾄ..." pressed (the
    // font picker's answers follow).
    const std::string kLineFont =
        testing::BandAt(0.52, 0.20, 0.78, 0.30) + "modal press CommandFont\n";
    const std::vector<Place> places = {
        {"size dialog: a refused size left by Tab",
         refusedThenKeys(kBox, kBoxBand, "Text1_2", "Text1_3", "4000", "Set_Syoshiki4"),
         {{"Text1_2", "click", {}},
          {"", "type", {"0"}},
          {"", "key", {"Tab"}},
          {kFocus, "type", {"4000"}}},
         "plenova: text Text1_2 = ([^\\n]*)\\n",
         "4000",
         "サイズは、1～999999の間の値を入力してください。",
         "Text1_3"},
        {"line dialog: a refused width left by Tab",
         refusedThenKeys("tool SetMode_Line\n" + ClickAt(0.55, 0.25) + ClickAt(0.75, 0.25),
                         testing::BandAt(0.52, 0.20, 0.78, 0.30) + "modal set OptionKeijyo_2 x\n",
                         "TextWidth", "TextThick", "300", "Set_Syoshiki4"),
         {{"TextWidth", "click", {}},
          {"", "type", {"10000"}},
          {"", "key", {"Tab"}},
          {kFocus, "type", {"300"}}},
         "plenova: text TextWidth = ([^\\n]*)\\n",
         "300",
         "Ｂ(mm)は、1～9999の間の値を入力してください。",
         "TextThick"},
        // A text made with its tool, its dialog opened by the level tool (on "3D レベル") and
        // turned to the multi-line box, which has the keys: Enter there confirms as OK; the
        // dialog opened again shows the text.
        {"text dialog: Enter on the level tab in the multi-line box",
         "tool SetMode_Text\nwait 300\nmodal set TextMoji AB\nmodal click OK\n" +
             ClickAt(0.30, 0.70) + "wait 300\n" + testing::BandAt(0.25, 0.62, 0.50, 0.78) +
             "modal set CheckMulti x\nmodal focus\ntool Level\nmark text closed\n"
             "modal text TextMoji\nmodal key Escape\ntool Level\nwait 300\n" +
             ClickAt(0.95, 0.95),
         {{kFocus, "key", {"Return"}}, {"plenova: mark text closed\\n", "", {}}},
         "plenova: text TextMoji = ([^\\n]*)\\n",
         "AB",
         ""},
        // The font picker of that line's dimension font, its name emptied and Enter (its OK):
        // the refusal puts the keys in the font box.
        {"font: no font name",
         kLineFont + "modal where ComboFont\nmodal box ok\nmodal focus\n"
                     "modal await text ComboFont = Zq\nmodal key Escape\nmodal key Escape\n"
                     "tool Set_Syoshiki4\nwait 300\n" +
             ClickAt(0.95, 0.95),
         {{"ComboFont", "click", {}},
          {"", "key", {"ctrl+a", "BackSpace", "Return"}},
          {kFocus, "type", {"Zq"}}},
         "plenova: text ComboFont = ([^\\n]*)\\n",
         "Zq",
         "フォントを選択してください。"},
        // A size of 0 and Enter: the keys in the size box.
        {"font: size 0",
         kLineFont + "modal where ComboSize\nmodal box ok\nmodal focus\n"
                     "modal await text ComboSize = 14\nmodal key Escape\nmodal key Escape\n"
                     "tool Set_Syoshiki4\nwait 300\n" +
             ClickAt(0.95, 0.95),
         {{"ComboSize", "click", {}},
          {"", "key", {"ctrl+a"}},
          {"", "type", {"0"}},
          {"", "key", {"Return"}},
          {kFocus, "key", {"ctrl+a"}},
          {"", "type", {"14"}}},
         "plenova: text ComboSize = ([^\\n]*)\\n",
         "14",
         "フォントサイズを入力してください。"},
        // A new text: "A" lists the earlier "AB" under the box and leaves the keys there; Down
        // goes into the list, Enter there takes the entry (and is not the dialog's OK), and the
        // keys are back in the box.
        {"text dialog: the history list",
         "tool SetMode_Text\nwait 300\nmodal focus\nmodal await text TextMoji = ABC\n"
         "modal key Escape\n" +
             ClickAt(0.30, 0.40) + "wait 300\ntool SetMode_Mark\nwait 100\n",
         {{kFocus, "type", {"A"}},
          {"", "key", {"Down"}},
          {"", "key", {"Return"}},
          {"", "type", {"C"}}},
         "plenova: text TextMoji = ([^\\n]*)\\n",
         "ABC",
         ""},
        // Up on the list's first entry and Escape in the list put the keys back in the box
        // (Escape there is not the dialog's ｷｬﾝｾﾙ).
        {"text dialog: Up from the history list",
         "tool SetMode_Text\nwait 300\nmodal focus\nmodal await text TextMoji = AX\n"
         "modal key Escape\n" +
             ClickAt(0.30, 0.40) + "wait 300\ntool SetMode_Mark\nwait 100\n",
         {{kFocus, "type", {"A"}}, {"", "key", {"Down", "Up"}}, {"", "type", {"X"}}},
         "plenova: text TextMoji = ([^\\n]*)\\n",
         "AX",
         ""},
        {"text dialog: Escape in the history list",
         "tool SetMode_Text\nwait 300\nmodal focus\nmodal await text TextMoji = AY\n"
         "modal key Escape\n" +
             ClickAt(0.30, 0.40) + "wait 300\ntool SetMode_Mark\nwait 100\n",
         {{kFocus, "type", {"A"}}, {"", "key", {"Down", "Escape"}}, {"", "type", {"Y"}}},
         "plenova: text TextMoji = ([^\\n]*)\\n",
         "AY",
         ""},
        // The slope of a box drawn with its tool (its pop-up's slope tool, then the slope's
        // point): "厚さを設定する" puts the keys in the thickness, where Enter is dropped.
        {"slope: the thickness",
         "tool SetMode_Box\n" + ClickAt(0.60, 0.15) + "move 0.65 0.2\nwait 20\n" +
             ClickAt(0.75, 0.30) +
             "tool SetMode_Mark\nwait 100\nmodal menu 勾配設定(K)\npress 2 0.675 0.225\n"
             "wait 50\nrelease 2 0.675 0.225\nwait 300\nmodal where Check1\nmodal focus\n"
             "modal await text Text2 = 150\nmodal key Escape\n" +
             ClickAt(0.70, 0.225) + "wait 300\n" + ClickAt(0.95, 0.95),
         {{"Check1", "click", {}},
          {kFocus, "type", {"15"}},
          {"", "key", {"Return"}},
          {"", "type", {"0"}}},
         "plenova: text Text2 = ([^\\n]*)\\n",
         "150",
         ""},
        // The lift count of a scaffold drawn with its tool ("足場高さ詳細"): 99999 and Enter are
        // refused (a count is kept in 16 bits: at most 32767), the keys stay in the count.
        {"scaffold lifts: a count refused",
         "tool SetMode_Ashiba\n" + ClickAt(0.55, 0.55) + "move 0.58 0.55\nwait 20\n"
             "move 0.70 0.55\nwait 20\nmodal click Command2_1\n" + ClickAt(0.70, 0.55) +
             "tool SetMode_Mark\nwait 100\n" + testing::BandAt(0.52, 0.50, 0.73, 0.60) +
             "modal where Text1_0\nmodal box ok\nmodal focus\nmodal await text Text1_0 = 12\n"
             "modal key Escape\ntool SetAshibaDansu\nwait 300\n" + ClickAt(0.95, 0.95),
         {{"Text1_0", "click", {}},
          {"", "key", {"End", "shift+Home"}},
          {"", "type", {"99999"}},
          {"", "key", {"Return"}},
          {kFocus, "key", {"End", "shift+Home"}},
          {"", "type", {"12"}},
          {"", "key", {"Return"}}},
         "plenova: text Text1_0 = ([^\\n]*)\\n",
         "12",
         "1～32767の間の値を入力してください。"},
        // The same count left by Tab: the keys stay in the count.
        {"scaffold lifts: a count refused, left by Tab",
         testing::BandAt(0.52, 0.50, 0.73, 0.60) +
             "modal where Text1_0\nmodal box ok\nmodal focus\nmodal await text Text1_0 = 14\n"
             "modal key Escape\ntool SetAshibaDansu\nwait 300\n" + ClickAt(0.95, 0.95),
         {{"Text1_0", "click", {}},
          {"", "key", {"End", "shift+Home"}},
          {"", "type", {"99999"}},
          {"", "key", {"Tab"}},
          {kFocus, "type", {"14"}}},
         "plenova: text Text1_0 = ([^\\n]*)\\n",
         "14",
         "1～32767の間の値を入力してください。"},
        // The billboard tool's settings (its dialogs open on the click that stands the
        // billboard): a height of 0 left by Tab is refused; the keys stay in the height, its
        // text selected, and the width keeps its own.
        {"billboard: a refused height left by Tab",
         "tool SetMode_BillBord\nmodal click Command1_0\nmodal text Text1_0\nmodal where Text1_1\n"
         "modal box ok\nmodal focus\nmodal await text Text1_1 = 2000\nmodal text Text1_0\n"
         "modal key Escape\n" +
             ClickAt(0.20, 0.45) + "tool SetMode_Mark\nwait 100\n",
         {{"Text1_1", "click", {}},
          {"", "type", {"0"}},
          {"", "key", {"Tab"}},
          {kFocus, "type", {"2000"}}},
         "plenova: text Text1_1 = ([^\\n]*)\\n",
         "2000",
         "幅・高さは、1～999999の間の値を入力してください。",
         "Text1_0"},
        // And left by a click on the width.
        {"billboard: a refused height left by a click on the width",
         "tool SetMode_BillBord\nmodal click Command1_0\nmodal text Text1_0\nmodal where Text1_1\n"
         "modal where Text1_0\nmodal box ok\nmodal focus\nmodal await text Text1_1 = 1800\n"
         "modal text Text1_0\nmodal key Escape\n" +
             ClickAt(0.20, 0.45) + "tool SetMode_Mark\nwait 100\n",
         {{"Text1_1", "click", {}},
          {"", "type", {"0"}},
          {"Text1_0", "click", {}},
          {kFocus, "type", {"1800"}}},
         "plenova: text Text1_1 = ([^\\n]*)\\n",
         "1800",
         "幅・高さは、1～999999の間の値を入力してください。",
         "Text1_0"},
        // And left by a click on OK: the dialog stays, OK did nothing.
        {"billboard: a refused height left by a click on OK",
         "tool SetMode_BillBord\nmodal click Command1_0\nmodal text Text1_0\nmodal where Text1_1\n"
         "modal where Command1_0\nmodal box ok\nmodal focus\nmodal await text Text1_1 = 1700\n"
         "modal text Text1_0\nmodal key Escape\n" +
             ClickAt(0.20, 0.45) + "tool SetMode_Mark\nwait 100\n",
         {{"Text1_1", "click", {}},
          {"", "type", {"0"}},
          {"Command1_0", "click", {}},
          {kFocus, "type", {"1700"}}},
         "plenova: text Text1_1 = ([^\\n]*)\\n",
         "1700",
         "幅・高さは、1～999999の間の値を入力してください。",
         "Text1_0"},
        // A level offset out of range left by Tab: the remembered offset comes back selected
        // and the keys stay in the offset (not on "レベルリスト登録...", where the Tab was going).
        {"billboard: a refused level left by Tab",
         "tool SetMode_BillBord\nmodal click Command1_0\nmodal set SSTab1 1\n"
         "modal where Text1_2\nmodal box ok\nmodal focus\nmodal await text Text1_2 = 250\n"
         "modal key Escape\n" +
             ClickAt(0.20, 0.45) + "tool SetMode_Mark\nwait 100\n" + ClickAt(0.95, 0.95),
         {{"Text1_2", "click", {}},
          {"", "type", {"1000000"}},
          {"", "key", {"Tab"}},
          {kFocus, "type", {"250"}}},
         "plenova: text Text1_2 = ([^\\n]*)\\n",
         "250",
         "レベル(㎜)は、-999999～999999の間の値を入力してください。"},
        // A text written with its tool, its dialog opened by the level tool (on "3D レベル"):
        // an offset out of range left by Tab; the keys stay in the offset.
        {"text dialog: a refused level left by Tab",
         refusedThenKeys("tool SetMode_Text\nwait 300\nmodal set TextMoji CD\nmodal click OK\n" +
                             ClickAt(0.12, 0.88) + "wait 300\n",
                         testing::BandAt(0.07, 0.82, 0.36, 0.96), "TextLvl", "ComboKai", "650",
                         "Level"),
         {{"TextLvl", "click", {}},
          {"", "type", {"1000000"}},
          {"", "key", {"Tab"}},
          {kFocus, "type", {"650"}}},
         "plenova: text TextLvl = ([^\\n]*)\\n",
         "650",
         "テキストﾚﾍﾞﾙ(㎜)は、-99999～99999の間の値を入力してください。",
         "ComboKai"},
        // A tower crane placed with the machine tool (centre, then the jib's direction), its
        // level dialog opened by the level tool: its placement offset out of range left by Tab;
        // the keys stay there and its top keeps its offset.
        {"crane levels: a refused offset left by Tab",
         refusedThenKeys("tool SetMode_Machine\nchoose MacSyubetsu タワークレーン\n" +
                             ClickAt(0.80, 0.76) + "move 0.80 0.73\nwait 20\n" +
                             ClickAt(0.80, 0.71) + "tool SetMode_Mark\nwait 100\n",
                         testing::BandAt(0.65, 0.60, 0.97, 0.92), "TextLevel_0", "TextLevel_1",
                         "600", "Level"),
         {{"TextLevel_0", "click", {}},
          {"", "type", {"1000000"}},
          {"", "key", {"Tab"}},
          {kFocus, "type", {"600"}}},
         "plenova: text TextLevel_0 = ([^\\n]*)\\n",
         "600",
         "設置ﾚﾍﾞﾙ(㎜)は、-999999～999999の間の値を入力してください。",
         "TextLevel_1"},
    };
    RunPlaces(home, path, places);
}

// The polylines' dialogs, the elevation sheet's and the beam section's, each opened as the
// program opens it on objects made with their tools by clicks: a value refused as its box is
// left (by Tab, by a click on OK) leaves the keys in that box, its text put back selected, so
// that what is typed next replaces it, and the box the leaving was for keeps its text; a point
// level refused in the whole polyline's grid leaves the keys on its cell.
TEST(KeyPlacesProgram, TheKeysLandWhereThePolylineSheetAndBeamDialogsPutTheCursor) {
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "types through the X server (run under xvfb-run)";
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "needs xdotool";
    const testing::ProgramHome home("plenova-key-places-lines");
    const std::string path = (home.root / "lines.ZVQ").string();
    ASSERT_TRUE(testing::WriteOnePageDocument(
        path, [](document::Document& doc, document::PageData&) { doc.PlanBackColor = 0xFFFFFF; }));
    // Two polylines of three points drawn with their tool (a click twice on the last point ends
    // one): the upper one from (0.15, 0.15) right to (0.35, 0.15) and down to (0.35, 0.30).
    const std::string kTwoPolylines =
        "tool SetMode_Lines\n" + ClickAt(0.15, 0.15) + ClickAt(0.35, 0.15) + ClickAt(0.35, 0.30) +
        ClickAt(0.35, 0.30) + ClickAt(0.15, 0.45) + ClickAt(0.35, 0.45) + ClickAt(0.35, 0.60) +
        ClickAt(0.35, 0.60) + "tool SetMode_Mark\nwait 100\nawait counts ZU=2\n";
    // The mark tool's bands over both and over the upper one alone, with room around the points
    // (a band just past the upper one's points takes nothing); each reports the count chosen,
    // which the rows wait for.
    const std::string kBoth = testing::BandAt(0.08, 0.08, 0.44, 0.68) + "report\n";
    const std::string kUpper = testing::BandAt(0.08, 0.08, 0.44, 0.39) + "report\n";
    const std::string kBothChosen = "plenova: input selected=2 ";
    const std::string kUpperChosen = "plenova: input selected=1 ";
    const std::string kLevel = "tool Level\nwait 300\n" + ClickAt(0.95, 0.95);
    // The elevation sheet's tool dragged along the plan's bottom opens the elevation mode on a
    // new sheet.
    const std::string kElevation = "tool Free\ntool SetMode_Ritsumen\n" + ClickAt(0.20, 0.80) +
                                   "move 0.50 0.80\nwait 20\n" + ClickAt(0.80, 0.80) +
                                   "await enabled SetRitsumenViewClose = action=1 button=1\n";
    const std::vector<Place> places = {
        // Both polylines chosen: their dialog ("dlgLevel_Lines") opens on its shape tab; the
        // offset on its "3D レベル" tab refused and left by Tab.
        {"polyline: a refused level left by Tab",
         kTwoPolylines + kBoth +
             RefusedThenKeys("TextLvl", "TextWidth", "650", kLevel, "", "modal where @QTabBar 1\n"),
         {{kBothChosen, "", {}},
          {"@QTabBar 1", "click", {}},
          {"TextLvl", "click", {}},
          {"", "type", {"1000000"}},
          {"", "key", {"Tab"}},
          {kFocus, "type", {"650"}}},
         "plenova: text TextLvl = ([^\\n]*)\\n",
         "650",
         "P1ﾚﾍﾞﾙ(㎜)は、-999999～999999の間の値を入力してください。",
         "TextWidth"},
        // Its width refused and left by a click on OK: the dialog stays, OK did nothing.
        {"polyline: a refused width left by a click on OK",
         kBoth + RefusedThenKeys("TextWidth", "TextLvl", "400", kLevel, "Command1_1"),
         {{kBothChosen, "", {}},
          {"TextWidth", "click", {}},
          {"", "type", {"0"}},
          {"Command1_1", "click", {}},
          {kFocus, "type", {"400"}}},
         "plenova: text TextWidth = ([^\\n]*)\\n",
         "400",
         "Φ(mm)は、1～99999の間の値を入力してください。",
         "TextLvl"},
        // The upper polyline's first segment, from its right-click menu's point levels
        // ("dlgLevel_Lines_L"): the level of its second end refused and left by Tab.
        {"polyline segment: a refused level left by Tab",
         kUpper + "modal menu 3D 折れ線ポイントレベル設定(P)\n" +
             RefusedThenKeys("TextLvl_2", "TextLvl_1", "350",
                             "press 2 0.25 0.15\nrelease 2 0.25 0.15\nwait 300\n" +
                                 ClickAt(0.95, 0.95)),
         {{kUpperChosen, "", {}},
          {"TextLvl_2", "click", {}},
          {"", "type", {"100000"}},
          {"", "key", {"Tab"}},
          {kFocus, "type", {"350"}}},
         "plenova: text TextLvl_2 = ([^\\n]*)\\n",
         "350",
         "P2レベル(mm)_Lv2-(芯合わせ)は、-99999～99999の間の値を入力してください。",
         "TextLvl_1"},
        // The upper polyline alone: its whole-polyline dialog ("DlgLevel_Lines_All") opens on its
        // point levels; on its shape tab, the box chosen (the width's place reported once the
        // box shows its depth), the width refused and left by Tab (for the depth, which keeps
        // its text).
        {"whole polyline: a refused width left by Tab",
         kUpper + RefusedThenKeys("TextWidth", "TextThick", "350", kLevel, "",
                                  "modal where @QTabBar 0\nmodal where OptionKeijyo_0\n"
                                  "modal until OptionKeijyo_0 checked\n"),
         {{kUpperChosen, "", {}},
          {"@QTabBar 0", "click", {}},
          {"OptionKeijyo_0", "click", {}},
          {"TextWidth", "click", {}},
          {"", "type", {"0"}},
          {"", "key", {"Tab"}},
          {kFocus, "type", {"350"}}},
         "plenova: text TextWidth = ([^\\n]*)\\n",
         "350",
         "Ｂ(mm)は、1～99999の間の値を入力してください。",
         "TextThick"},
        // On its point levels (the tab it opens on) an offset out of range typed into P1's Lv1
        // and confirmed by Enter: the cell becomes 0 and, the grid keeping the keys with that
        // cell current, what is typed next edits it; P1's Lv2 keeps its own.
        {"whole polyline: a refused point level",
         kUpper + "modal text Grid1 2 3\nmodal where Grid1 1 3\nmodal box ok\nmodal focus\n"
                  "modal await text Grid1 1 3 = 250\nmodal text Grid1 2 3\nmodal key Escape\n" +
             kLevel,
         {{kUpperChosen, "", {}},
          {"Grid1 1 3", "click", {}},
          {"", "type", {"1000000"}},
          {"", "key", {"Return"}},
          {kFocus, "type", {"250"}},
          {"", "key", {"Return"}}},
         "plenova: text Grid1 1 3 = ([^\\n]*)\\n",
         "250",
         "-999999～999999の間の値を入力してください。",
         "Grid1 2 3"},
        // A new elevation sheet, its dialog from the page name's tool: the level refused and
        // left by Tab; the name keeps its text.
        {"elevation sheet: a refused level left by Tab",
         kElevation + RefusedThenKeys("TextLvl", "TextName", "250", "tool PageName\nwait 300\n") +
             "tool SetRitsumenViewClose\nwait 400\n",
         {{"TextLvl", "click", {}},
          {"", "type", {"100000"}},
          {"", "key", {"Tab"}},
          {kFocus, "type", {"250"}}},
         "plenova: text TextLvl = ([^\\n]*)\\n",
         "250",
         "設置ﾚﾍﾞﾙ(㎜)は、-99999～99999の間の値を入力してください。",
         "TextName"},
        // A new beam section from the "..." of the first row of the section list: a top cover
        // under its least refused and left by Tab; the least (10) comes back selected and the
        // keys replace it; the bottom cover keeps its own.
        {"beam section: a refused cover left by Tab",
         "modal press Detail_1\n" +
             RefusedThenKeys("TextCover_0", "TextCover_1", "20",
                             "modal key Escape\ntool ListHariDanmen\nwait 300\n"),
         {{"TextCover_0", "click", {}},
          {"", "type", {"5"}},
          {"", "key", {"Tab"}},
          {kFocus, "type", {"20"}}},
         "plenova: text TextCover_0 = ([^\\n]*)\\n",
         "20",
         "10～100の範囲で入力して下さい。",
         "TextCover_1"},
    };
    RunPlaces(home, path, places);
}

}  // namespace
}  // namespace plenova::app
