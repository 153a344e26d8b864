// The structural import in the real program, started as a separate process under the test's
// display (the X server of xvfb-run, else offscreen) with every folder inside a temporary home:
// the input folder named on the command line is imported at start-up, the document is saved
// through File > Save As, a damaged input is imported through the tool and its dialog (into a
// new empty document), and the saved files are read back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "import/members/import_settings.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;

const fs::path kStructuralData = PLENOVA_SOURCE_DIR "/tests/import/structural/data";

class StructuralProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(home / ".config" / "plenova");
        // The input folder and the catalogues, copied where the program may write beside them.
        fs::copy(kStructuralData / "site", root / "site");
        fs::copy(kStructuralData / "lists", root / "lists");
        fs::create_directories(root / "damaged");
        std::ofstream(root / "damaged" / "ferroxa.inp", std::ios::binary)
            << "TIT1 /DAMAGED/\nSHA1 3";  // cut off in the middle of the grid record
        import::members::ImportSettings settings;
        settings.ImpListDir = (root / "lists").string();
        ASSERT_TRUE(import::members::Imp_SettingsSave(settings, home / ".config" / "plenova"));
    }
    testing::ProgramHome h{"plenova-structural"};
    const fs::path& root = h.root;
    const fs::path& home = h.home;
};

// How many figures of the page carry each kind word of the member names ("_Col", "_Slb" …).
std::map<std::string, int> KindsOnPage(const document::PageData& page) {
    std::map<std::string, int> kinds;
    for (int i = 1; i <= page.ZuCount; ++i) {
        const std::string& name = page.Zu(i).Name;
        for (const char* k : {"_Col", "_Gir", "_Wal", "_Brc", "_Slb", "_Bem", "_Ple"})
            if (name.find(k) != std::string::npos) ++kinds[k];
    }
    return kinds;
}

TEST_F(StructuralProgramTest, ImportsTheInputFolderAndRefusesADamagedOne) {
    const fs::path first = root / "imported.ZVQ", second = root / "after damaged.ZVQ";
    const testing::ProgramResult run =
        h.run({QString::fromStdString((root / "site" / "ferroxa.inp").string())},
              "objects\nmodal file " + first.string() +
                  "\ntool SaveAs\nwait 300\n"
                  "modal click ...\nmodal file " +
                  (root / "damaged").string() +
                  "\nmodal click OK\ntool Import_RQJ\nwait 300\nobjects\n"
                  "modal file " +
                  second.string() + "\ntool SaveAs\nwait 300\n",
              30000);
    const std::string& err = run.err;
    ASSERT_TRUE(run.finished) << err;
    EXPECT_EQ(run.exitCode, 0) << err;
    // The damaged input is refused with the grid's condition, read into the new document that
    // the import started first: the page is empty.
    EXPECT_NE(err.find("plenova: message Error : TxListNum ≦0"), std::string::npos) << err;
    const std::size_t a = err.find("plenova: page objects=");
    ASSERT_NE(a, std::string::npos) << err;
    const std::size_t b = err.find("plenova: page objects=", a + 1);
    ASSERT_NE(b, std::string::npos) << err;
    EXPECT_NE(err.substr(a, err.find('\n', a) - a), "plenova: page objects=0") << err;
    EXPECT_EQ(err.compare(b, 24, "plenova: page objects=0 "), 0) << err.substr(b, 60);

    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", first.string(), saved, {}).ok()) << err;
    const document::PageData& page = saved.curPage();
    // The floors as levels, the grid lines with their names, and every kind of member.
    ASSERT_EQ(page.KaiCount, 3);
    EXPECT_EQ(page.Kai(3).KaiName, "RF");
    int gridLines = 0;
    for (int i = 1; i <= page.ZuCount; ++i) {
        const std::string& name = page.Zu(i).Name;
        gridLines += name.size() == 2 && (name[0] == 'X' || name[0] == 'Y');
    }
    EXPECT_GE(gridLines, 6);
    const std::map<std::string, int> kinds = KindsOnPage(page);
    for (const char* k : {"_Col", "_Gir", "_Wal", "_Brc", "_Slb", "_Bem", "_Ple"})
        EXPECT_GT(kinds.count(k) ? kinds.at(k) : 0, 0) << k;
    // 12 traced slabs, 4 cantilever slabs and the corner slab.
    EXPECT_EQ(kinds.at("_Slb"), 17);

    document::Document after;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", second.string(), after, {}).ok()) << err;
    EXPECT_EQ(after.curPage().ZuCount, 0);
    EXPECT_EQ(after.curPage().KaiCount, 0);
}

}  // namespace
}  // namespace plenova::app
