// The structural-data import dialog in the real program, driven through the X server as the user
// drives it: the data folder chosen through "..." with its path typed into the folder browser, a
// form whose folder path is long, and the colour picker opened on a member kind's colour. Each
// row clicks where the program reports its controls and waits for the state it checks.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStandardPaths>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "import/members/import_settings.h"
#include "live_run.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;
namespace members = import::members;

using testing::ClickReported;
using testing::Literal;
using testing::LiveRun;
using testing::XClick;
using testing::XKeys;

const fs::path kStructuralData = PLENOVA_SOURCE_DIR "/tests/import/structural/data";

// A two-by-two grid on two floors: the import builds its grid lines and levels.
constexpr const char* kGrid = "SHA1 2 2 2\nSHA2 X A B Y 1 2 Z 1F 2F\nSHA3 X 600 Y 800 Z 350\n";

class ImportDialogProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "clicks through the X server (run under xvfb-run)";
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "needs xdotool";
        fs::create_directories(config);
        fs::copy(kStructuralData / "lists", h.root / "lists");
        settings.ImpListDir = (h.root / "lists").string();
        document::Document empty = document::NewDocument(42000, 29700);
        ASSERT_TRUE(document::DataFile_ReadWrite("O", doc.string(), empty, {}).ok());
    }
    // A data folder under the test's root holding the main input as `name`.
    fs::path dataFolder(const fs::path& relative, const char* name) const {
        const fs::path folder = h.root / "data" / relative;
        fs::create_directories(folder);
        std::ofstream(folder / name, std::ios::binary) << kGrid;
        return folder;
    }
    void saveSettings() { ASSERT_TRUE(members::Imp_SettingsSave(settings, config)); }
    members::ImportSettings saved() const {
        members::ImportSettings s;
        members::Imp_SettingsLoad(s, config);
        return s;
    }
    // Where the program reported the control, waiting for the report.
    static std::smatch Where(LiveRun& run, const std::string& name) {
        return run.waitFor("plenova: where " + Literal(name) + " (-?\\d+) (-?\\d+)\\n");
    }

    testing::ProgramHome h{"plenova-import-dialog"};
    const fs::path config = h.home / ".config" / "plenova";
    const fs::path doc = h.root / "empty.ZVQ";
    members::ImportSettings settings;
};

// The end of every run: the page the import built, then the new document closed unsaved.
const std::string kEnd = "counts\nmark end\nmodal box no\n";

// A data folder made on Windows spells its main input "FERROXA.INP": typed into the folder
// browser of "...", it is chosen (no refusal), shown, listed as the recent folder with the file
// as it is spelt, and OK imports it.
TEST_F(ImportDialogProgram, AFolderWhoseMainInputIsInCapitalsIsChosen) {
    saveSettings();
    const fs::path folder = dataFolder("upper", "FERROXA.INP");
    LiveRun run(h, doc.string(),
                "modal where Command2\nmodal where fileNameEdit\nmodal await text Label1 = " +
                    folder.string() + "\nmodal where Command1_0\ntool Import_RQJ\n" + kEnd);
    ASSERT_TRUE(run.started());
    ClickReported(run, "Command2");
    const std::smatch field = Where(run, "fileNameEdit");
    ASSERT_FALSE(field.empty()) << run.err();
    ASSERT_TRUE(XClick(std::stoi(field[1]), std::stoi(field[2])));
    ASSERT_TRUE(XKeys("key", {"ctrl+a"}));
    ASSERT_TRUE(XKeys("type", {QString::fromStdString(folder.string())}));
    ASSERT_TRUE(XKeys("key", {"Return"}));
    const std::smatch label = run.waitFor("plenova: text Label1 = ([^\\n]*)\\n");
    ASSERT_FALSE(label.empty()) << run.err();
    ASSERT_EQ(std::string(label[1]), folder.string()) << run.err();
    ClickReported(run, "Command1_0");
    const std::smatch built = run.waitFor("plenova: objects ZU=(\\d+) ");
    ASSERT_FALSE(built.empty()) << run.err();
    EXPECT_GT(std::stoi(built[1]), 0) << run.err();
    ASSERT_FALSE(run.waitFor("plenova: mark end\\n").empty()) << run.err();
    const std::string& err = run.finish();
    EXPECT_EQ(err.find("plenova: message 指定フォルダー内"), std::string::npos) << err;
    EXPECT_EQ(saved().ImpRecentFiles, std::vector<std::string>{(folder / "FERROXA.INP").string()});
}

// The frame of the modal dialog as reported, and the free area of its screen.
struct Frame {
    int x = 0, y = 0, w = 0, h = 0, sx = 0, sy = 0, sw = 0, sh = 0;
    bool inside() const { return x >= sx && y >= sy && x + w <= sx + sw && y + h <= sy + sh; }
    bool holds(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};
Frame ReadFrame(const std::smatch& m) {
    Frame f;
    int* v[] = {&f.x, &f.y, &f.w, &f.h, &f.sx, &f.sy, &f.sw, &f.sh};
    for (int i = 0; i < 8; ++i) *v[i] = std::stoi(m[i + 1]);
    return f;
}
const std::string kFrameRe =
    "plenova: modal \\S+ frame (-?\\d+) (-?\\d+) (\\d+) (\\d+) screen (-?\\d+) (-?\\d+) (\\d+) "
    "(\\d+)\\n";

// A data folder whose path is longer than the form is wide: the form keeps its size on the
// screen, and "...", OK and ｷｬﾝｾﾙ stay where the user clicks them: "..." browses (the folder
// browser confirmed with Enter), OK imports, and at the next opening ｷｬﾝｾﾙ closes the form.
TEST_F(ImportDialogProgram, ALongFolderPathLeavesTheFormOnTheScreen) {
    fs::path relative = "a_data_folder_with_a_long_name_as_structural_projects_are_often_named";
    for (int i = 0; i < 3; ++i)
        relative /= "sub_folder_" + std::to_string(i) + "_of_the_structural_input_of_the_site";
    const fs::path folder = dataFolder(relative, "ferroxa.inp");
    ASSERT_GT(folder.string().size(), 250u);
    settings.ImpRecentFiles = {(folder / "ferroxa.inp").string()};
    saveSettings();
    LiveRun run(h, doc.string(),
                "modal report\nmodal where Command2\nmodal where fileNameEdit\n"
                "modal await text Label1 = " +
                    folder.string() +
                    "\nmodal where Command1_0\ntool Import_RQJ\ncounts\n"
                    "modal report\nmodal where Command1_1\ntool Import_RQJ\nmark closed\n" +
                    kEnd);
    ASSERT_TRUE(run.started());
    for (const char* opening : {"first", "second"}) {
        SCOPED_TRACE(opening);
        const std::smatch m = run.waitFor(kFrameRe);
        ASSERT_FALSE(m.empty()) << run.err();
        const Frame frame = ReadFrame(m);
        EXPECT_TRUE(frame.inside()) << m[0];
        if (std::string(opening) == "second") break;
        const std::smatch browse = Where(run, "Command2");
        ASSERT_FALSE(browse.empty()) << run.err();
        ASSERT_TRUE(frame.holds(std::stoi(browse[1]), std::stoi(browse[2]))) << browse[0];
        ASSERT_TRUE(XClick(std::stoi(browse[1]), std::stoi(browse[2])));
        // The browser opens at the folder shown; Enter chooses it.
        const std::smatch field = Where(run, "fileNameEdit");
        ASSERT_FALSE(field.empty()) << run.err();
        ASSERT_TRUE(XClick(std::stoi(field[1]), std::stoi(field[2])));
        ASSERT_TRUE(XKeys("key", {"Return"}));
        const std::smatch label = run.waitFor("plenova: text Label1 = ([^\\n]*)\\n");
        ASSERT_FALSE(label.empty()) << run.err();
        EXPECT_EQ(std::string(label[1]), folder.string());
        const std::smatch ok = Where(run, "Command1_0");
        ASSERT_FALSE(ok.empty()) << run.err();
        ASSERT_TRUE(frame.holds(std::stoi(ok[1]), std::stoi(ok[2]))) << ok[0];
        ASSERT_TRUE(XClick(std::stoi(ok[1]), std::stoi(ok[2])));
        const std::smatch built = run.waitFor("plenova: objects ZU=(\\d+) ");
        ASSERT_FALSE(built.empty()) << run.err();
        EXPECT_GT(std::stoi(built[1]), 0) << run.err();
    }
    ClickReported(run, "Command1_1");
    ASSERT_FALSE(run.waitFor("plenova: mark closed\\n").empty()) << run.err();
    ASSERT_FALSE(run.waitFor("plenova: mark end\\n").empty()) << run.err();
    run.finish();
}

// A kind's colour that no swatch of the palette holds (the purple of "ブレース"): the picker
// opened from its fill cell shows that colour, and choosing only the 25 % pattern (then Enter)
// keeps it; OK writes the colour with the new pattern.
TEST_F(ImportDialogProgram, ThePickerKeepsAKindColourNoSwatchHolds) {
    members::Imp_SetDefault(settings);
    const int32_t purple = settings.Style.Brace.PaintCr;
    ASSERT_EQ(purple, 8388736);
    const fs::path folder = dataFolder("site", "ferroxa.inp");
    settings.ImpRecentFiles = {(folder / "ferroxa.inp").string()};
    saveSettings();
    LiveRun run(h, doc.string(),
                "modal where Flex 10 2\nmodal where Pattern7\n"
                "modal await text PicSample = #800080/7\nmodal where Command1_0\n"
                "tool Import_RQJ\n" +
                    kEnd);
    ASSERT_TRUE(run.started());
    ClickReported(run, "Flex 10 2");
    ClickReported(run, "Pattern7");
    const std::smatch sample = run.waitFor("plenova: text PicSample = ([^\\n]*)\\n");
    ASSERT_FALSE(sample.empty()) << run.err();
    EXPECT_EQ(std::string(sample[1]), "#800080/7");
    ASSERT_TRUE(XKeys("key", {"Return"}));
    ClickReported(run, "Command1_0");
    ASSERT_FALSE(run.waitFor("plenova: mark end\\n").empty()) << run.err();
    run.finish();
    const members::ImportSettings s = saved();
    EXPECT_EQ(s.Style.Brace.PaintCr, purple);
    EXPECT_EQ(s.Style.Brace.PaintStyle, 7);
}

}  // namespace
}  // namespace plenova::app
