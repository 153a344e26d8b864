/*
 * Exercises the import dialog in its two modes, 0 for a data folder and 1 for an ST-Bridge file,
 * by building it, calling its handlers directly and reading its widgets back. The dialog reads its
 * saved settings from the config folder while it is constructed and fills the caller's settings
 * object, so a test writes settings, input files and queued file-dialog answers before
 * construction. The colour and font editors are replaced afterwards, through ports registered on
 * the finished dialog. Results are checked in the widgets, in the live settings, in Ok and in what
 * was written to disk.
 */
#include "dialogs/import_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>
#include <fstream>
#include <functional>

#include "document/temp_folder.h"
#include "import/members/import_settings.h"
#include "platform/ini_file.h"
#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

namespace fs = std::filesystem;
namespace members = import::members;

// The colour and font editors scripted by the test (an unset one answers "cancelled").
struct ScriptedImportPorts : ImportDialogPorts {
    // Returning true means the user accepted, with the chosen colour and style written back
    // through the two references.
    std::function<bool(const std::string&, bool, int32_t&, int16_t&)> colour;
    std::function<bool(members::ImportFont&)> font;
    bool editColour(QWidget*, ColourPalette&, const std::string& caption, bool withStyle,
                    int32_t& c, int16_t& st) override {
        // Calling an empty std::function throws, so it is tested first; the short circuit turns an
        // unset editor into false.
        return colour && colour(caption, withStyle, c, st);
    }
    bool editFont(QWidget*, members::ImportFont& f) override { return font && font(f); }
};

// GoogleTest builds a new fixture for each test, so saved settings and queued answers do not carry
// over between tests. Loop passes inside one test do share them.
class ImportDialogTest : public ::testing::Test {
  protected:
    // The members are initialised before this body runs, so config already has its path. Only the
    // folder is made: until saveSettings or an OK writes the settings, the dialog starts with none
    // saved.
    ImportDialogTest() { fs::create_directories(config); }
    ImportDialog::Setup setup(uint8_t fileFlg) {
        ImportDialog::Setup s;
        s.FileFlg = fileFlg;
        s.configDir = config;
        // The default list folder is only named here, not created.
        s.ImpDefListDir = (root / "lists").string();
        s.programDir = root.string();
        return s;
    }
    // Makes every missing level of the path, so name may itself be nested. With withInput false
    // the folder lacks ferroxa.inp, which is the case browse refuses. The temporary stream closes
    // at the end of its statement, so the file is complete on return.
    fs::path dataFolder(const char* name, bool withInput = true) {
        fs::create_directories(root / name);
        if (withInput) std::ofstream(root / name / "ferroxa.inp") << "x";
        return root / name;
    }
    void saveSettings(members::ImportSettings s) {
        // A fatal assertion returns only from this helper: after a failed save the calling test
        // still runs on.
        ASSERT_TRUE(members::Imp_SettingsSave(s, config));
    }

    // The declaration order matters: root takes its path from folder and config takes its path
    // from root, and members are initialised in the order they are declared.
    plenova::testing::TempFolder folder;
    fs::path root{folder.path()}, config{root / "config"};
    testing::FakeUi ui;
};

// What each mode shows: the window's and the frame's captions, the menu only in folder mode,
// the grid's header, and a fixed tool window without minimise and maximise buttons.
TEST_F(ImportDialogTest, EachModeShowsItsCaptionsInAFixedToolWindow) {
    struct Case {
        uint8_t fileFlg;
        const char* title;
        const char* frame;
        bool menu;
    };
    for (const Case& c : {Case{0, "『FerroxaⅤ』インポート", "『FerroxaⅤ』データフォルダの指定", true},
                          Case{1, "『ST-Bridge』インポート",
                               "『ST-Bridge』データファイル(*.STB)の指定", false}}) {
        // Cast to int because a uint8_t would be printed as a character.
        SCOPED_TRACE(int(c.fileFlg));
        members::ImportSettings live;
        ImportDialog d(live, ui, setup(c.fileFlg));
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.title));
        const QGroupBox* frame = d.findChild<QGroupBox*>();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->title(), QString::fromUtf8(c.frame));
        const QMenuBar* bar = d.findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        // The dialog is not shown in this test, so isVisible would be false in both modes;
        // isVisibleTo tells whether the bar would appear along with the dialog. In mode 1 the bar
        // still exists with its one menu, merely hidden.
        EXPECT_EQ(bar->isVisibleTo(&d), c.menu);
        ASSERT_EQ(bar->actions().size(), 1);
        EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("ファイル(&F)"));
        ASSERT_EQ(bar->actions()[0]->menu()->actions().size(), 1);
        EXPECT_EQ(bar->actions()[0]->menu()->actions()[0]->text(),
                  QStringLiteral("『Ferroxa』共通ファイルの変更(&F)..."));
        const std::vector<QString> header = {"オブジェクト", "塗り色", "線色/ﾌｫﾝﾄ"};
        // The captions are ordinary items in row 0, so the object rows start at 1. Column 0 is
        // hidden, which shifts the index by one: column 1 shows header[0] and column 3 shows
        // header[2].
        for (int col = 1; col < 4; ++col)
            EXPECT_EQ(d.grid()->item(0, col)->text(), header[col - 1]);
        EXPECT_TRUE(d.grid()->isColumnHidden(0));
        EXPECT_EQ(d.okButton()->text(), QStringLiteral("OK"));
        // Qt::Tool shares bits with other window types such as Qt::Dialog, so the whole type field
        // is compared; a plain bit test would also accept a dialog.
        EXPECT_EQ(d.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "the user can resize the window";
        // A twip is 1/1440 inch, which makes 15 twips to a pixel here: 7080 / 15 = 472 and 7755 /
        // 15 = 517.
        EXPECT_GE(d.maximumWidth(), 472);  // 7080 × 7755 twips at 96 dots per inch
        EXPECT_GE(d.maximumHeight(), 517);
    }
}

// A data folder or ST-Bridge file whose path is longer than the form is wide: the form keeps
// the size it has with a short path; the label and the recent folders hold the whole path (as
// their tooltips too) and show it shortened.
TEST_F(ImportDialogTest, ALongPathKeepsTheFormsSize) {
    std::string deep = "a_data_folder_with_a_long_name";
    // Builds 30 + 6 × 31 = 216 characters below root. The length is spread over nested folders of
    // 30 characters each, because file systems commonly limit a single name to 255 bytes.
    for (int i = 0; i < 6; ++i) deep += "/sub_folder_" + std::to_string(i) + "_of_the_site_input";
    for (const uint8_t fileFlg : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(int(fileFlg));
        // Indexed by the bool of the inner loop: 0 holds the size with the short path, 1 the size
        // with the long one.
        QSize sizes[2];
        for (const bool longPath : {false, true}) {
            // Hides the fixture's member of the same name inside this loop.
            const fs::path folder = dataFolder(longPath ? deep.c_str() : "short");
            std::ofstream(folder / "a.stb") << "<ST_BRIDGE/>";
            members::ImportSettings s;
            members::Imp_SetDefault(s);
            // The recent list stores the path of the input file, while the dialog shows the folder
            // that holds it.
            s.ImpRecentFiles = {(folder / "ferroxa.inp").string()};
            s.StbLastFile = (folder / "a.stb").string();
            saveSettings(s);
            members::ImportSettings live;
            ImportDialog d(live, ui, setup(fileFlg));
            // The layout settles only once the dialog is shown and its events have run; the size
            // and the label's geometry read below depend on that.
            d.show();
            QApplication::processEvents();
            sizes[longPath] = d.size();
            const std::string shown = (fileFlg == 1 ? folder / "a.stb" : folder).string();
            EXPECT_EQ(d.pathLabel()->text().toStdString(), shown);
            EXPECT_EQ(d.pathLabel()->toolTip().toStdString(), shown);
            if (fileFlg == 0) {
                EXPECT_EQ(d.recentCombo()->currentText().toStdString(), shown);
                EXPECT_EQ(d.recentCombo()->toolTip().toStdString(), shown);
                EXPECT_EQ(d.recentCombo()->itemData(0, Qt::ToolTipRole).toString().toStdString(),
                          shown);
            }
            // text() gives the whole path however it is painted, so the label's right edge is what
            // shows that it stays inside the form.
            EXPECT_LE(d.pathLabel()->geometry().right(), d.width());
        }
        EXPECT_EQ(sizes[1], sizes[0]);
    }
}

TEST_F(ImportDialogTest, FolderModeDropsGoneRecentFolders) {
    members::ImportSettings s;
    members::Imp_SetDefault(s);
    const fs::path a = dataFolder("a"), b = dataFolder("b"), c = dataFolder("c");
    s.ImpRecentFiles = {(a / "ferroxa.inp").string(), (b / "ferroxa.inp").string(),
                        (c / "ferroxa.inp").string()};
    saveSettings(s);
    // Folder b itself remains; losing its input file is enough for the entry to be dropped. Of the
    // three saved entries two are left, and the first, a, becomes the current one.
    fs::remove(b / "ferroxa.inp");

    members::ImportSettings live;
    ImportDialog d(live, ui, setup(0));
    EXPECT_EQ(d.recentCombo()->count(), 2);
    EXPECT_EQ(d.pathLabel()->text().toStdString(), a.string());
    EXPECT_TRUE(d.okButton()->isEnabled());
    // Row 0 with the captions plus 15 object rows, so the last object is at index 15.
    EXPECT_EQ(d.grid()->rowCount(), 16);
    EXPECT_EQ(d.grid()->item(15, 1)->text(), QStringLiteral("開口"));
    EXPECT_EQ(live.ImpListDir, (root / "lists").string());  // no folder of its own: the default
}

TEST_F(ImportDialogTest, FolderModeWithoutRecentWaitsForAValidBrowse) {
    members::ImportSettings live;
    ImportDialog d(live, ui, setup(0));
    EXPECT_EQ(d.recentCombo()->count(), 0);
    EXPECT_TRUE(d.pathLabel()->text().isEmpty());
    EXPECT_FALSE(d.okButton()->isEnabled());

    const fs::path empty = dataFolder("empty", false);
    // The answer has to be queued before browse, which takes it while it runs.
    ui.fileAnswers.push_back(empty.string());
    d.browse();
    EXPECT_FALSE(d.okButton()->isEnabled());
    // The refusal gives exactly one message and leaves OK disabled, so the same dialog can browse
    // again below.
    EXPECT_EQ(ui.messages(), std::vector<std::string>{members::kImpNoInputMessage});

    const fs::path good = dataFolder("good");
    // This folder holds both files: ferroxa.inp makes it acceptable, and tv5.inp is the one
    // ColAngleInpFile must point to.
    std::ofstream(good / "tv5.inp") << "x";
    ui.fileAnswers.push_back(good.string());
    d.browse();
    EXPECT_TRUE(d.okButton()->isEnabled());
    EXPECT_EQ(d.ColAngleInpFile, (good / "tv5.inp").string());
    EXPECT_EQ(d.recentCombo()->count(), 1);
    d.okButton()->click();
    EXPECT_EQ(d.Ok, -1);
    members::ImportSettings saved;
    // Read back from disk into a separate object, which proves that OK wrote the settings and did
    // not just change the live ones.
    members::Imp_SettingsLoad(saved, config);
    EXPECT_EQ(saved.ImpRecentFiles, std::vector<std::string>{(good / "ferroxa.inp").string()});
}

TEST_F(ImportDialogTest, ColourEditCancelledOrSaved) {
    // Cancel has to come first: both passes share the config folder, and the check that no
    // settings file exists would fail once the OK pass had written one.
    for (const bool pressOk : {false, true}) {
        members::ImportSettings live;
        ImportDialog d(live, ui,
                       setup(1 /* a last file is missing: the file dialog is cancelled */));
        ScriptedImportPorts ports;
        // The dialog is given a pointer, so the function assigned to ports after this call is the
        // one it uses. The object must stay alive for every later click.
        d.registerPorts(&ports);
        ports.colour = [](const std::string& caption, bool withStyle, int32_t& c, int16_t& st) {
            EXPECT_EQ(caption, "ペイント設定");
            EXPECT_TRUE(withStyle);
            c = 0x123456;
            st = 3;
            return true;
        };
        d.cellClicked(10, 2);  // "ブレース", fill
        // An accepted colour goes into the live settings at once, before OK. Cancel therefore has
        // to put the earlier value back, here 8388736 (0x800080).
        EXPECT_EQ(live.Style.Brace.PaintCr, 0x123456);
        (pressOk ? d.okButton() : d.findChildren<QPushButton*>().last())->click();
        EXPECT_EQ(d.Ok, pressOk ? -1 : 0);
        EXPECT_EQ(live.Style.Brace.PaintCr, pressOk ? 0x123456 : 8388736) << pressOk;
        platform::IniFile ini;
        if (pressOk) {
            ASSERT_EQ(ini.load(config / members::kImportIniName),
                      platform::IniFile::LoadStatus::Ok);
            // The file holds the colour as a decimal number: 0x123456 is stored as 1193046.
            EXPECT_EQ(ini.value("PaintColor", "ブレース"), std::to_string(0x123456));
            EXPECT_EQ(ini.value("PaintStyle", "ブレース"), "3");
        } else {
            EXPECT_FALSE(fs::exists(config / members::kImportIniName));
        }
    }
}

TEST_F(ImportDialogTest, CellClicksOpenTheRightEditor) {
    members::ImportSettings live;
    ImportDialog d(live, ui, setup(1));
    ScriptedImportPorts ports;
    d.registerPorts(&ports);
    EXPECT_EQ(d.grid()->rowCount(), 18);
    EXPECT_EQ(d.grid()->item(17, 1)->text(), QStringLiteral("基礎"));
    std::vector<std::string> calls;
    // Records the call and answers cancelled, so these clicks test only which editor opens and
    // whether it offers a style.
    ports.colour = [&](const std::string& caption, bool withStyle, int32_t&, int16_t&) {
        calls.push_back(caption + (withStyle ? "+style" : ""));
        return false;
    };
    ports.font = [&](members::ImportFont& f) {
        calls.push_back("font");
        f.ImpFontSize = 14;
        return true;
    };
    // Five clicks must give three calls: the "-" cell and the row name open nothing. Neither
    // colour call carries "+style", so neither of these cells offers a fill style.
    d.cellClicked(1, 3);  // "-"
    d.cellClicked(3, 1);  // row name
    d.cellClicked(2, 2);  // "X1,Y1": colour only
    d.cellClicked(2, 3);  // size: the font
    d.cellClicked(5, 3);  // a line colour
    EXPECT_EQ(calls, (std::vector<std::string>{"ペイント設定", "font", "線色設定"}));
    // The font editor answered true with size 14, so its cell must show the new size without the
    // dialog being reopened.
    EXPECT_EQ(d.grid()->item(2, 3)->text(), QStringLiteral("14"));
}

// The samples of the look grid fill their cells: a fill sample is a box of the fill colour
// across most of its cell, a line sample a line of the line colour through its middle.
TEST_F(ImportDialogTest, ColourSamplesFillTheirCells) {
    for (const uint8_t fileFlg : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(int(fileFlg));
        members::ImportSettings live;
        ImportDialog d(live, ui, setup(fileFlg));
        ScriptedImportPorts ports;
        d.registerPorts(&ports);
        // The colour value keeps red in its lowest byte, so 0x0000FF is red, whereas qRgb below
        // takes red as its first argument. The lambda captures next by reference, so changing it
        // later gives the second click another colour.
        int32_t next = 0x0000FF;  // red fill, then green lines
        ports.colour = [&](const std::string&, bool, int32_t& c, int16_t& st) {
            c = next;
            st = 0;  // solid
            return true;
        };
        d.cellClicked(10, 2);  // "ブレース", fill
        next = 0x00FF00;
        d.cellClicked(10, 3);  // its line
        d.resize(900, 700);
        d.show();
        QApplication::processEvents();
        QTableWidget* g = d.grid();
        // Row 10 has to be inside the viewport before the grab, since only the visible part is
        // captured; the events are run again so that the scrolled grid is laid out.
        g->scrollToItem(g->item(10, 2));
        QApplication::processEvents();
        const QImage shot = g->viewport()->grab().toImage();
        // The image is in device pixels but the cell rectangles are in logical ones. At a ratio of
        // 2, the logical point (10, 5) is read at (20, 10).
        const qreal dpr = shot.devicePixelRatio();
        // Counts the logical pixels of the cell in row 10 that are close to a colour and reports
        // the cell's total through cellPixels. QRect's bottom and right are inclusive, hence the
        // <= in both loops. Each channel may differ by up to 39, so (230, 20, 20) still counts as
        // red.
        auto count = [&](int column, QRgb colour, int& cellPixels) {
            const QRect r = g->visualItemRect(g->item(10, column));
            int n = 0;
            cellPixels = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    ++cellPixels;
                    const QRgb p = shot.pixel(int(x * dpr), int(y * dpr));
                    if (qAbs(qRed(p) - qRed(colour)) < 40 && qAbs(qGreen(p) - qGreen(colour)) < 40 &&
                        qAbs(qBlue(p) - qBlue(colour)) < 40)
                        ++n;
                }
            return n;
        };
        int cell = 0;
        const int red = count(2, qRgb(255, 0, 0), cell);
        // The sample is 67 × 25 pixels with a 2-pixel outline in a cell at least that big.
        EXPECT_GT(red, 40 * 12) << "of " << cell << " pixels of the fill cell";
        const int green = count(3, qRgb(0, 255, 0), cell);
        EXPECT_GT(green, 40 * 2) << "of " << cell << " pixels of the line cell";
    }
}

TEST_F(ImportDialogTest, StBridgeModeAsksForAFileWhenTheLastIsGone) {
    members::ImportSettings s;
    members::Imp_SetDefault(s);
    // This file is never created, so the remembered path leads nowhere and the constructor has to
    // ask.
    s.StbLastFile = (root / "gone.stb").string();
    saveSettings(s);
    const fs::path chosen = root / "new.stb";
    std::ofstream(chosen) << "x";
    ui.fileAnswers.push_back(chosen.string());
    members::ImportSettings live;
    ImportDialog d(live, ui, setup(1));  // the file dialog ran before showing
    EXPECT_EQ(live.StbLastFile, chosen.string());
    // The remembered folder is taken from the chosen file's own path.
    EXPECT_EQ(live.StbLastFolder, root.string());
    EXPECT_EQ(d.pathLabel()->text().toStdString(), chosen.string());
    EXPECT_TRUE(d.recentCombo()->isHidden());

    // Browsing again and cancelling: the file to import becomes empty, the folder stays and the
    // label still shows the earlier path; OK stays enabled.
    ui.fileAnswers.push_back(std::nullopt);
    d.browse();
    EXPECT_EQ(live.StbLastFile, "");
    EXPECT_EQ(live.StbLastFolder, root.string());
    EXPECT_EQ(d.pathLabel()->text().toStdString(), chosen.string());
    EXPECT_TRUE(d.okButton()->isEnabled());
}

// Without a remembered folder the file dialog starts in the program's folder, and a cancelled
// dialog remembers no folder.
TEST_F(ImportDialogTest, StBridgeModeCancelledFirstDialogRemembersNoFolder) {
    members::ImportSettings s;
    members::Imp_SetDefault(s);
    saveSettings(s);
    ui.fileAnswers.push_back(std::nullopt);
    members::ImportSettings live;
    ImportDialog d(live, ui, setup(1));
    // A fatal check, because calling back() on an empty log would be undefined.
    ASSERT_FALSE(ui.log.empty());
    EXPECT_EQ(ui.log.back().kind, "open");
    EXPECT_EQ(live.StbLastFile, "");
    EXPECT_EQ(live.StbLastFolder, "");
    EXPECT_TRUE(d.okButton()->isEnabled());
}

}  // namespace
}  // namespace plenova::dialogs
