// The DXF export of the real main window: a saved document holding one object of every kind (the
// three kinds of crane and a catalogue machine among them) is opened, "Export_DXF" is chosen from
// the export menu, and the file written must pass the tag checker and, where python3 with ezdxf
// is installed, ezdxf's reading and audit.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "app/main_window.h"
#include "app/main_window_fixture.h"
#include "app/tool_bar_binding.h"
#include "document/document_file.h"
#include "document/file_helpers.h"
#include "export/dxf/dxf_fixtures.h"
#include "export/dxf/dxf_test_support.h"
#include "platform/text_codec.h"
#include "shell/shell_fixture.h"

namespace plenova::app {
namespace {

using namespace plenova::shell;

namespace fs = std::filesystem;

class ExportDxfProgram : public testing::MainWindowFixture<> {
  protected:
    // A document whose first page (`page`) holds every kind of object of the export fixtures.
    std::string WriteEveryKindDocument() {
        for (auto& f : exports::dxf::testing::DxfFixturePages())
            if (f.name == "construction") page = f.page;
        // The figures of the figure fixture page join the construction objects.
        for (auto& f : exports::dxf::testing::DxfFixturePages())
            if (f.name == "figures")
                for (int32_t i = 1; i <= f.page.ZuCount; ++i)
                    exports::dxf::testing::Add(page, f.page.Zu(i));
        // A document read gives every tower crane one level: the crane without levels stands
        // on the heights it is exported with.
        for (auto& m : page.Mc)
            if (m.Syubetsu == document::MachineData::SyubetsuTower && m.LevelNum == 0) {
                m.LevelNum = 1;
                m.TakasaList1 = exports::dxf::testing::Floats({0});
                m.TakasaList2 = exports::dxf::testing::Floats({10000});
            }
        document::Document doc = document::NewDocument(40000, 30000);
        doc.resizePages(1);
        doc.DocPages(1) = page;
        // The document carries the models of its cranes and machine, as a saved one does.
        doc.Catalogue = exports::dxf::testing::ProgramCatalogues();
        const std::string path = (paths->folders().documents / "every-kind.ZVQ").string();
        document::DataFile_ReadWrite("O", path, doc, {});
        return path;
    }

    document::PageData page;
};

// Entities per layer (UTF-8) of a file: {3DFACE, LINE}.
std::map<std::string, std::pair<int, int>> CountsByLayer(const std::string& text) {
    std::map<std::string, std::pair<int, int>> counts;
    for (const auto& e : exports::dxf::testing::Entities(text)) {
        auto& c = counts[platform::Cp932ToUtf8(e.layer)];
        (e.type == "3DFACE" ? c.first : c.second) += 1;
    }
    return counts;
}

TEST_F(ExportDxfProgram, EveryKindOfObjectExportsFromTheMenu) {
    const std::string path = WriteEveryKindDocument();
    ASSERT_TRUE(OpenDocumentFile(*shell, path));
    window->show();
    QApplication::processEvents();

    const fs::path outDir = paths->folders().documents / "dxf";
    fs::create_directories(outDir);
    const fs::path target = outDir / "every-kind.dxf";
    ui.fileAnswers.push_back(target.string());
    const platform::ToolRef tool = shell->tools.band("PopupExport").tool("Export_DXF");
    QAction* action = window->toolBars()->actionOf(tool.address());
    ASSERT_NE(action, nullptr);
    action->trigger();
    QApplication::processEvents();

    auto bytes = document::ReadWholeFile(target.string());
    ASSERT_TRUE(bytes);
    const std::string text(bytes->begin(), bytes->end());
    const auto problems = exports::dxf::testing::CheckTags(text);
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
    // The program writes what the export of the page before saving gives, layer by layer.
    const auto counts = CountsByLayer(text);
    EXPECT_EQ(counts, CountsByLayer(exports::dxf::testing::ExportText(page)));
    for (const char* layer : {"足場 北", "仮囲い", "ゲート", "タワークレーン", "クローラクレーン",
                              "ラフタークレーン", "重機"})
        EXPECT_GT(counts.count(layer) ? counts.at(layer).first : 0, 0) << layer;
    EXPECT_GT(exports::dxf::testing::Entities(text).size(), 1000u);
    {
        std::ofstream json(outDir / "every-kind.json", std::ios::binary);
        json << "{";
        const char* sep = "";
        for (const auto& [layer, c] : counts) {
            json << sep << "\n  \"" << layer << "\": {\"3DFACE\": " << c.first
                 << ", \"LINE\": " << c.second << "}";
            sep = ",";
        }
        json << "\n}\n";
    }

    // ezdxf reads and audits the file when the build found it (no per-layer expectations).
    const QString python = QStringLiteral(PLENOVA_EZDXF_PYTHON);
    if (python.isEmpty()) GTEST_SKIP() << "no python3 with ezdxf";
    QProcess check;
    check.start(python, {QStringLiteral(PLENOVA_SOURCE_DIR "/scripts/check-dxf"),
                         QString::fromStdString(outDir.string())});
    ASSERT_TRUE(check.waitForFinished(120000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString()
                                   << check.readAllStandardError().toStdString();
}

}  // namespace
}  // namespace plenova::app
