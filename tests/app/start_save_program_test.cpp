// Start-up, saving, the auto-backup and closing, in the real program: an empty command line shows
// the start dialog, whose new page is saved under a chosen name; a changed document is backed
// up by the timer, and a backup left by a run that was killed is offered at the next start,
// recovered and saved under a name; closing a changed document asks to save it, and Cancel
// keeps the window open and the file as it was.

#include <gtest/gtest.h>

#include <regex>

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;
using testing::BackupFiles;
using testing::ClickAt;
using testing::DrawABox;
using testing::LeaveABackup;

std::string WriteEmptyDocument(const testing::ProgramHome& home, const std::string& name) {
    const std::string path = (home.root / name).string();
    document::Document doc = document::NewDocument(40000, 30000);
    EXPECT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    return path;
}

TEST(StartSaveProgram, TheStartDialogsNewPageIsSavedUnderTheChosenName) {
    const testing::ProgramHome home("plenova-start");
    const std::string saved = (home.root / "new site.ZVQ").string();
    const std::string script =
        "modal set SSTab1 0\n"
        "modal press 白(&W)\n"
        "modal press 最初に実寸を計測する\n"
        "modal click PushOK\n"
        "started\n"
        "wait 200\n"
        "modal file " +
        saved +
        "\n"
        "tool Save\nwait 300\ncaption\n";
    const testing::ProgramResult r = home.run({}, script);
    ASSERT_TRUE(r.finished) << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("plenova: caption"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(" Plenova(" + saved + ")\n"), std::string::npos) << r.err;
    // Nothing was asked after the dialog's choice (the real size is not measured first).
    EXPECT_EQ(r.err.find("plenova: message"), std::string::npos) << r.err;

    ASSERT_TRUE(fs::exists(saved)) << r.err;
    const document::Document doc = testing::ReadDocument(saved);
    EXPECT_EQ(doc.PlanBackColor, 0xFFFFFF);
    EXPECT_EQ(doc.DocPageCount, 1);
    EXPECT_EQ(doc.DocPages(1).ZuCount, 0);
    // The next start offers nothing to recover: the dialog's Cancel leaves the empty page.
    EXPECT_TRUE(BackupFiles(home.home).empty());
}

TEST(StartSaveProgram, ABackupLeftByAKilledRunIsRecoveredAndSavedUnderAName) {
    const testing::ProgramHome home("plenova-backup");
    const std::string path = WriteEmptyDocument(home, "site.ZVQ");
    const std::vector<fs::path> left = LeaveABackup(home, path);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].filename().string(), "site～バックアップ.$PN");
    EXPECT_EQ(testing::ReadDocument(left[0].string()).DocPages(1).ZuCount, 1);
    // The document itself was never saved.
    EXPECT_EQ(testing::ReadDocument(path).DocPages(1).ZuCount, 0);

    // The next start offers the backup; it opens unnamed and changed, and its save asks for a
    // name. The saved copy holds the box and the backup is gone.
    const std::string recovered = (home.root / "recovered.ZVQ").string();
    const testing::ProgramResult r =
        home.run({}, "modal box yes\nstarted\nwait 200\ncounts\ncaption\nmodal file " + recovered +
                         "\ntool Save\nwait 300\ncaption\n");
    ASSERT_TRUE(r.finished) << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("plenova: message 前回、システムが異常終了したか"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("plenova: objects ZU=1 "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(" Plenova\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(" Plenova(" + recovered + ")\n"), std::string::npos) << r.err;
    ASSERT_TRUE(fs::exists(recovered)) << r.err;
    EXPECT_EQ(testing::ReadDocument(recovered).DocPages(1).ZuCount, 1);
    EXPECT_TRUE(BackupFiles(home.home).empty());
}

TEST(StartSaveProgram, ABackupNotOpenedIsKeptUnderANameAndTheStartDialogFollows) {
    const testing::ProgramHome home("plenova-keep");
    const std::string path = WriteEmptyDocument(home, "site.ZVQ");
    ASSERT_EQ(LeaveABackup(home, path).size(), 1u);

    // "No" to the offer, then "名前をつけて保存..." keeps a copy under a chosen name; the backup
    // goes and the start dialog comes (cancelled here: the empty page).
    const std::string kept = (home.root / "kept.ZVQ").string();
    const testing::ProgramResult r =
        home.run({}, "modal box no\nmodal click SaveAs\nmodal file " + kept +
                         "\nmodal report\nmodal click PushCancel\nstarted\nwait 200\ncounts\n");
    ASSERT_TRUE(r.finished) << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("plenova: modal Dlg_Start "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("plenova: objects ZU=0 "), std::string::npos) << r.err;
    ASSERT_TRUE(fs::exists(kept)) << r.err;
    EXPECT_EQ(testing::ReadDocument(kept).DocPages(1).ZuCount, 1);
    EXPECT_TRUE(BackupFiles(home.home).empty());
}

// The backup choice has no control box and no cancel: Esc and the window manager's close leave
// it up (they used to discard the backup unasked), and only its buttons end it. The start
// dialog that follows has no control box either; Esc there is its "ｷｬﾝｾﾙ".
TEST(StartSaveProgram, TheBackupChoiceEndsOnlyByItsButtons) {
    const testing::ProgramHome home("plenova-choice");
    const std::string path = WriteEmptyDocument(home, "site.ZVQ");
    ASSERT_EQ(LeaveABackup(home, path).size(), 1u);

    const std::string kept = (home.root / "kept.ZVQ").string();
    const testing::ProgramResult r =
        home.run({},
                 "modal box no\nmodal report\nmodal key Escape\nmodal close\nmodal click SaveAs\n"
                 "modal file " +
                     kept + "\nmodal report\nmodal key Escape\nstarted\nwait 200\ncounts\n");
    ASSERT_TRUE(r.finished) << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("plenova: modal Dlg_BackupKakunin title 自動保存ファイルの保存確認 box none\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("plenova: modal Dlg_Start title 新しいデータ box none\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("plenova: objects ZU=0 "), std::string::npos) << r.err;
    ASSERT_TRUE(fs::exists(kept)) << r.err;
    EXPECT_EQ(testing::ReadDocument(kept).DocPages(1).ZuCount, 1);
    EXPECT_TRUE(BackupFiles(home.home).empty());
}

// Under a window manager (the openbox run sets PLENOVA_WM): the backup choice and the start dialog
// get no frame and no title-bar buttons from it, and show their title in their own caption
// strip; the question before them, an ordinary message box, keeps the manager's title bar.
TEST(StartSaveProgram, WindowsWithoutAControlBoxGetNoTitleBarFromTheWindowManager) {
    if (qEnvironmentVariableIsEmpty("PLENOVA_WM"))
        GTEST_SKIP() << "needs a window manager (scripts/with-openbox)";
    const testing::ProgramHome home("plenova-wm-box");
    const std::string path = WriteEmptyDocument(home, "site.ZVQ");
    ASSERT_EQ(LeaveABackup(home, path).size(), 1u);

    const testing::ProgramResult r =
        home.run({},
                 "modal box no\nmodal report\nmodal click Discard\nmodal report\nmodal key Escape\n"
                 "started\nwait 200\ncounts\n");
    ASSERT_TRUE(r.finished) << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.err;
    for (const char* window : {"Dlg_BackupKakunin", "Dlg_Start"})
        EXPECT_NE(r.err.find(std::string("plenova: modal ") + window +
                             " decoration 0 0 0 0 caption own\n"),
                  std::string::npos)
            << window << "\n" << r.err;
    // The message box: a frame whose top is the manager's title bar.
    const std::regex framed(R"(plenova: modal \S+ decoration \d+ (\d+) \d+ \d+ caption none\n)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.err, m, framed)) << r.err;
    EXPECT_GT(std::stoi(m[1]), 0) << r.err;
}

// With no recent files the start dialog's folder box starts at the root and its browse button
// offers the documents under the program's title.
TEST(StartSaveProgram, TheStartDialogsFolderBoxStartsAtTheRootWithoutRecentFiles) {
    const testing::ProgramHome home("plenova-folders");
    const testing::ProgramResult r =
        home.run({},
                 "modal set SSTab1 1\nmodal text ComboFolder\nmodal press Command5\n"
                 "modal text fileTypeCombo\nmodal key Escape\nmodal key Escape\nstarted\nwait 200\n"
                 "counts\n");
    ASSERT_TRUE(r.finished) << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("plenova: text ComboFolder = /\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("plenova: text fileTypeCombo = Plenovaのﾌｧｲﾙ (*.ZVQ)\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("plenova: objects ZU=0 "), std::string::npos) << r.err;
}

// The document lists of the file chooser show the names whole: two documents of one folder
// whose long names share their beginning are told apart. The columns after the name keep their
// widths in twips (ListView2: "更新日時" 2150; ListView1: "ﾌｫﾙﾀﾞ" 2000, "更新日時" 2150) and the
// name takes the rest of the list's width.
TEST(StartSaveProgram, TheDocumentListsShowLongNamesWhole) {
    const testing::ProgramHome home("plenova-long-names");
    fs::create_directories(home.root / "sites");
    const std::string first = WriteEmptyDocument(home, "sites/現場計画_2026年度_第1工区_仮設計画.ZVQ");
    WriteEmptyDocument(home, "sites/現場計画_2026年度_第2工区_仮設計画.ZVQ");
    // The first is opened (the recent list then holds it), then "開く" shows the chooser on the
    // folder of the recent document; its recent-files tab next.
    const std::string err = home.runChecked(first,
                                            "modal columns ListView2\nmodal set SSTab1 1\n"
                                            "modal columns ListView1\nmodal key Escape\n"
                                            "wait 300\ntool Load\nwait 500\n");
    // The program runs on the test's screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double twipsPerPixel = 1440.0 / (screen ? screen->logicalDotsPerInchX() : 96);
    struct List {
        const char* name;
        std::vector<int> twips;  // the columns after the name
        int rows;
    };
    for (const List& list : {List{"ListView2", {2150}, 2}, List{"ListView1", {2000, 2150}, 1}}) {
        SCOPED_TRACE(list.name);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(err, m,
                                      std::regex(std::string("plenova: columns ") + list.name +
                                                 " inside=(\\d+) sections=([\\d|]+) rows=(\\d+)\n")))
            << err;
        EXPECT_EQ(std::stoi(m[3]), list.rows) << err;
        std::vector<int> sections;
        std::stringstream widths(m[2].str());
        for (std::string w; std::getline(widths, w, '|');) sections.push_back(std::stoi(w));
        ASSERT_EQ(sections.size(), list.twips.size() + 1) << m[0];
        int rest = std::stoi(m[1]);
        for (std::size_t i = 0; i < list.twips.size(); ++i) {
            EXPECT_NEAR(sections[i + 1], list.twips[i] / twipsPerPixel, 1) << m[0];
            rest -= sections[i + 1];
        }
        EXPECT_EQ(sections[0], rest) << m[0];
        // No name is cut (the folder and the time are the fixed columns' to show as they can).
        EXPECT_EQ(err.find(std::string("plenova: column-cut ") + list.name + " 0 0 "),
                  std::string::npos)
            << err;
        EXPECT_EQ(err.find(std::string("plenova: column-cut ") + list.name + " 1 0 "),
                  std::string::npos)
            << err;
    }
}

TEST(StartSaveProgram, ClosingAChangedDocumentAsksToSaveIt) {
    const testing::ProgramHome home("plenova-close");
    const std::string path = WriteEmptyDocument(home, "site.ZVQ");

    // Cancel: the window stays open (the test hook then ends the program with code 3) and the
    // file is as it was.
    const testing::ProgramResult cancelled = home.runOn(path, DrawABox() + "modal box cancel\n");
    ASSERT_TRUE(cancelled.finished) << cancelled.err;
    EXPECT_EQ(cancelled.exitCode, 3) << cancelled.err;
    EXPECT_NE(cancelled.err.find("plenova: message データが変更されております。\n保存しますか。"),
              std::string::npos)
        << cancelled.err;
    EXPECT_EQ(testing::ReadDocument(path).DocPages(1).ZuCount, 0);

    // No: closed without saving.
    const testing::ProgramResult discarded = home.runOn(path, DrawABox() + "modal box no\n");
    ASSERT_TRUE(discarded.finished) << discarded.err;
    EXPECT_EQ(discarded.exitCode, 0) << discarded.err;
    EXPECT_EQ(testing::ReadDocument(path).DocPages(1).ZuCount, 0);

    // Yes: the named document is saved without a dialog, and the program ends.
    const testing::ProgramResult kept = home.runOn(path, DrawABox() + "modal box yes\n");
    ASSERT_TRUE(kept.finished) << kept.err;
    EXPECT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_EQ(testing::ReadDocument(path).DocPages(1).ZuCount, 1);
    EXPECT_TRUE(BackupFiles(home.home).empty());
}

TEST(StartSaveProgram, TheHelpMenuShowsTheVersionAndTheSupportBoxes) {
    const testing::ProgramHome home("plenova-help");
    const std::string path = WriteEmptyDocument(home, "site.ZVQ");
    const std::string err =
        home.runChecked(path,
                        "wait 200\nmodal report\nmodal click OK\ntool About\n"
                        "modal report\nmodal click OK\ntool HelpSuport\nmark done\n");
    // The title line is the About box's one text.
    EXPECT_NE(err.find("plenova: modal frmAbout labels Plenova Ver.5.11\n"), std::string::npos)
        << err;
    const std::size_t support = err.find("plenova: modal frmSupport labels ");
    ASSERT_NE(support, std::string::npos) << err;
    const std::string labels = err.substr(support, err.find('\n', support) - support);
    for (const char* text : {"■サポートのお問い合わせ方法", "E-Mail:", "①プログラム名",
                             "②バージョン", "③OS", "④ご質問内容"})
        EXPECT_NE(labels.find(text), std::string::npos) << text << "\n" << labels;
    EXPECT_NE(err.find("plenova: modal frmSupport buttons OK\n"), std::string::npos) << err;
    EXPECT_NE(err.find("plenova: mark done"), std::string::npos) << err;
}

}  // namespace
}  // namespace plenova::app
