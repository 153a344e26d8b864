// Texts and hints of the real program around its dialogs: the hint over a selected object goes
// while a file dialog is up, the real-size entry of the measuring tool is captioned by its
// prompt, and the default font of texts is the Japanese family the window draws with, not a
// generic name.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <regex>
#include <string>
#include <vector>

#include "document/document.h"
#include "live_run.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

using testing::ClickAt;

// A box 6 m wide in the middle of a 40 × 30 m page on white.
std::string WriteOneBox(const testing::ProgramHome& home) {
    const std::string path = (home.root / "site.ZVQ").string();
    EXPECT_TRUE(testing::WriteOnePageDocument(path, [](document::Document& doc,
                                                       document::PageData& page) {
        doc.PlanBackColor = 0xFFFFFF;
        testing::AddFigure(page, testing::BoxFigure(17000, 12000, 23000, 18000, 0x0000FF));
    }));
    return path;
}

TEST(DialogTextsProgram, TheHintOverTheSelectionGoesWhileAFileDialogIsUp) {
    const testing::ProgramHome home("plenova-hint");
    const std::string path = WriteOneBox(home);
    const std::string err = home.runChecked(
        path, "wait 200\ntool SetMode_Mark\nwait 100\n" + ClickAt(0.5, 0.5) +
                  "wait 200\nreport\nmove 0.5 0.5\nwait 100\nmove 0.51 0.5\nwait 200\n"
                  "visible LabelCom\n"
                  "modal visible LabelCom\nmodal key Escape\ntool SaveAs\nwait 200\n");
    // Shown over the selection, then hidden once the file dialog is up (the platform may print
    // its own lines between the two).
    const std::size_t shown = err.find("plenova: visible LabelCom shown\n");
    ASSERT_NE(shown, std::string::npos) << err;
    const std::size_t next = err.find("plenova: visible LabelCom ", shown + 1);
    ASSERT_NE(next, std::string::npos) << err;
    EXPECT_EQ(err.compare(next, 32, "plenova: visible LabelCom hidden"), 0) << err;
}

TEST(DialogTextsProgram, TheRealSizeEntryIsCaptionedByItsPrompt) {
    const testing::ProgramHome home("plenova-measure");
    const std::string path = WriteOneBox(home);
    const std::string err =
        home.runChecked(path, "wait 200\ntool SetMode_Scale\nwait 100\n" + ClickAt(0.2, 0.2) +
                                  "move 0.6 0.2\nwait 50\nmodal report\nmodal key Escape\n" +
                                  ClickAt(0.6, 0.2) + "wait 200\n");
    EXPECT_NE(err.find(" title 実寸(㎜)を入力してください。 box "), std::string::npos) << err;
}

TEST(DialogTextsProgram, TheDefaultFontIsTheJapaneseFamilyTheWindowDrawsWith) {
    const testing::ProgramHome home("plenova-font");
    const std::string path = WriteOneBox(home);
    const std::string err = home.runChecked(path, "wait 200\ndefaults\n");
    const std::string key = " font=";
    const std::size_t at = err.find("plenova: defaults ");
    ASSERT_NE(at, std::string::npos) << err;
    const std::size_t from = err.find(key, at);
    ASSERT_NE(from, std::string::npos) << err;
    const std::string font =
        err.substr(from + key.size(), err.find('\n', from) - from - key.size());
    EXPECT_NE(font, "Sans Serif");
    EXPECT_TRUE(QFontDatabase::families(QFontDatabase::Japanese).contains(QString::fromStdString(font)))
        << font;
}

// The reports "plenova: lines WINDOW LABEL = A|B|…" of a run for the labels whose text begins
// with `head`: each label's lines as shown.
std::vector<std::vector<std::string>> ShownLines(const std::string& err, const std::string& head) {
    std::vector<std::vector<std::string>> out;
    static const std::regex line("plenova: lines \\S+ \\S+ = ([^\n]*)\n");
    for (std::sregex_iterator it(err.begin(), err.end(), line), end; it != end; ++it) {
        const std::string text = (*it)[1];
        if (text.rfind(head, 0) != 0) continue;
        std::vector<std::string> lines;
        std::size_t from = 0;
        for (;;) {
            const std::size_t bar = text.find('|', from);
            lines.push_back(text.substr(from, bar == std::string::npos ? bar : bar - from));
            if (bar == std::string::npos) break;
            from = bar + 1;
        }
        out.push_back(lines);
    }
    return out;
}

// A line as read: an ideographic space inside it (not at its ends) is a gap within the words.
bool HasInnerGap(const std::string& line) {
    const std::string space = "\u3000";
    std::size_t from = 0, to = line.size();
    while (line.compare(from, space.size(), space) == 0) from += space.size();
    while (to >= from + space.size() && line.compare(to - space.size(), space.size(), space) == 0)
        to -= space.size();
    return line.substr(from, to - from).find(space) != std::string::npos;
}

// The notes of the pitch copy settings ("※…") read without gaps inside their words: their
// ideographic spaces stand where their lines break. A box drawn with its tool and selected; its
// pop-up menu opened by a right click on it through the X server, and the dialog by clicks on
// "距離設定・ピッチコピー・レベル対応コピー" and its "ピッチコピー(P)...".
TEST(DialogTextsProgram, ThePitchCopyNotesBreakTheirLinesWhereTheirSpacesStand) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const testing::ProgramHome home("plenova-pitch-notes");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(testing::WriteOnePageDocument(
        path, [](document::Document& doc, document::PageData&) { doc.PlanBackColor = 0xFFFFFF; }));
    testing::LiveRun run(home, path,
                         "wait 300\ntool Free\ntool SetMode_Box\n" + ClickAt(0.40, 0.40) +
                             ClickAt(0.60, 0.60) + "counts\ntool SetMode_Mark\nwait 100\n" +
                             testing::BandAt(0.35, 0.35, 0.65, 0.65) +
                             "report\nmodal lines\nmodal report\nmodal key Escape\n"
                             "where main/Plan\nwhere menu:KaitenIdoCopy2\nwhere menu:PitchCopy\n"
                             "await closed plenova::dialogs::DlgVPitchCopy[ピッチコピー] 60000\n"
                             "mark end\n");
    ASSERT_TRUE(run.started());
    ASSERT_FALSE(run.waitFor("plenova: input selected=1 ").empty()) << run.err();
    // The right click on the box at the middle of the plan.
    const std::smatch plan = run.waitFor("plenova: where main/Plan (-?\\d+) (-?\\d+)\n");
    ASSERT_FALSE(plan.empty()) << run.err();
    ASSERT_TRUE(testing::XDoTool({"mousemove", "--sync", QString::fromStdString(plan[1]),
                                  QString::fromStdString(plan[2]), "sleep", "0.05", "click",
                                  "3"}));
    testing::ClickReported(run, "menu:KaitenIdoCopy2");
    testing::ClickReported(run, "menu:PitchCopy");
    ASSERT_FALSE(run.waitFor("plenova: modal \\S+ title ピッチコピー ").empty()) << run.err();
    ASSERT_FALSE(run.waitFor("plenova: mark end\n").empty()) << run.err();
    const std::string& err = run.finish();
    const std::vector<std::vector<std::string>> notes = ShownLines(err, "※");
    // The notes of the horizontal part (direction and count, right turns) and of the vertical
    // part (downwards, both parts, pens).
    EXPECT_GE(notes.size(), 5u) << err;
    for (const std::vector<std::string>& note : notes) {
        std::string whole;
        for (const std::string& l : note) whole += l + "/";
        for (const std::string& l : note) EXPECT_FALSE(HasInnerGap(l)) << whole;
    }
}

// The line dialog of the elevation mode shows every tab caption whole ("形状・サイズ",
// "立面ラインからの水平位置", "色・矢印・寸法"), without scroll arrows, and its third tab
// answers a click at its caption through the X server. A line drawn with its tool on a new
// elevation sheet, its dialog opened by the level tool's button.
TEST(DialogTextsProgram, TheElevationLineDialogShowsEveryTabCaptionWhole) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const testing::ProgramHome home("plenova-line-tabs");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(testing::WriteOnePageDocument(
        path, [](document::Document& doc, document::PageData&) { doc.PlanBackColor = 0xFFFFFF; }));
    testing::LiveRun run(
        home, path,
        "wait 300\ntool Free\ntool SetMode_Ritsumen\n" + ClickAt(0.20, 0.80) +
            "move 0.50 0.80\nwait 20\n" + ClickAt(0.80, 0.80) + "wait 300\n" +
            "tool SetMode_Line\n" + ClickAt(0.35, 0.40) + ClickAt(0.60, 0.40) +
            "counts\ntool SetMode_Mark\nwait 100\n" + testing::BandAt(0.30, 0.35, 0.65, 0.45) +
            "report\nmodal report\nmodal tabbars\nmodal where @QTabBar 2\n"
            "modal until @QTabBar 2\nmodal tabbars\nmodal key Escape\n"
            "where tool:Level\nawait closed dlgLevel_Line 60000\nmark end\n");
    ASSERT_TRUE(run.started());
    ASSERT_FALSE(run.waitFor("plenova: objects ZU=1 ").empty()) << run.err();
    ASSERT_FALSE(run.waitFor("plenova: input selected=1 ").empty()) << run.err();
    testing::ClickReported(run, "tool:Level");
    ASSERT_FALSE(run.waitFor("plenova: modal dlgLevel_Line tabs "
                             "形状・サイズ\\|立面ラインからの水平位置\\|色・矢印・寸法\n")
                     .empty())
        << run.err();
    std::smatch bar = run.waitFor("plenova: tabbar dlgLevel_Line \\S+ (scroll=\\d cut=\\S+)\n");
    ASSERT_FALSE(bar.empty()) << run.err();
    EXPECT_EQ(bar[1], "scroll=0 cut=none") << run.err();
    testing::ClickReported(run, "@QTabBar 2");
    ASSERT_FALSE(run.waitFor("plenova: state @QTabBar 2\n").empty()) << run.err();
    bar = run.waitFor("plenova: tabbar dlgLevel_Line \\S+ (scroll=\\d cut=\\S+)\n");
    ASSERT_FALSE(bar.empty()) << run.err();
    EXPECT_EQ(bar[1], "scroll=0 cut=none") << run.err();
    ASSERT_FALSE(run.waitFor("plenova: closed dlgLevel_Line yes\n").empty()) << run.err();
    ASSERT_FALSE(run.waitFor("plenova: mark end\n").empty()) << run.err();
    run.finish();
}

}  // namespace
}  // namespace plenova::app
