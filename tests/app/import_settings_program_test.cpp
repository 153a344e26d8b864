// The import settings dialog in the real program, started as a separate process under the
// test's display (the X server of xvfb-run, else offscreen): the colour samples of the look grid
// fill their cells, checked on the pixels of the dialog as it is shown.

#include <gtest/gtest.h>

#include <QColor>
#include <QRegularExpression>
#include <QString>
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

struct CellPixels {
    int width = 0, height = 0;
    std::map<std::string, QColor> at;  // "FX FY" → colour
};

// The "plenova: cellpixels R C size W H | FX FY = r g b | …" line of a cell.
CellPixels ReadCell(const std::string& err, int row, int column) {
    CellPixels c;
    const QString head = QStringLiteral("plenova: cellpixels %1 %2 size ").arg(row).arg(column);
    const QString all = QString::fromStdString(err);
    const qsizetype from = all.indexOf(head);
    if (from < 0) return c;
    const QString line = all.mid(from, all.indexOf('\n', from) - from);
    const QStringList parts = line.split(QStringLiteral(" | "));
    const QStringList size = parts[0].mid(head.size()).split(' ');
    c.width = size.value(0).toInt();
    c.height = size.value(1).toInt();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QStringList p = parts[i].split(' ', Qt::SkipEmptyParts);  // FX FY = r g b
        if (p.size() < 6) continue;
        c.at[(p[0] + ' ' + p[1]).toStdString()] =
            QColor(p[3].toInt(), p[4].toInt(), p[5].toInt());
    }
    return c;
}

bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

// "ブレース" (row 10) filled solid red with a green outline: its fill sample is red in the middle
// and near its left and right ends and its top and bottom, and its line sample is green across
// the cell. A sample drawn as a speck in a corner of its cell fails every one of these points.
TEST(ImportSettingsProgram, ColourSamplesFillTheirCells) {
    testing::ProgramHome h{"plenova-import-look"};
    const fs::path config = h.home / ".config" / "plenova";
    fs::create_directories(config);
    const fs::path stb = h.root / "some.stb";
    std::ofstream(stb) << "<ST_BRIDGE/>";
    import::members::ImportSettings s;
    import::members::Imp_SetDefault(s);
    s.Style.Brace = {0x0000FF, 0x00FF00, 0};  // red fill, green line, solid
    s.StbLastFile = stb.string();             // the dialog opens without asking for a file
    ASSERT_TRUE(import::members::Imp_SettingsSave(s, config));

    const std::string fill = "0.5 0.5 0.3 0.5 0.7 0.5 0.5 0.35 0.5 0.65";
    // The line sample is 3 pixels thick: its row is looked for among rows across the middle.
    std::string line;
    for (int k = 0; k <= 15; ++k)
        for (const char* x : {"0.3", "0.5", "0.7"})
            line += std::string(" ") + x + " " + QString::number(0.35 + 0.02 * k, 'f', 2).toStdString();
    // An empty document to start on.
    const fs::path doc = h.root / "empty.ZVQ";
    document::Document empty = document::NewDocument(42000, 29700);
    ASSERT_TRUE(document::DataFile_ReadWrite("O", doc.string(), empty, {}).ok());
    const testing::ProgramResult run =
        h.runOn(doc.string(), "modal cellpixels 10 2 " + fill + "\nmodal cellpixels 10 3" + line +
                      "\nmodal click ｷｬﾝｾﾙ\ntool Import_STB\nwait 300\n",
              30000);
    ASSERT_TRUE(run.finished) << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;

    const CellPixels f = ReadCell(run.err, 10, 2);
    ASSERT_GT(f.width, 0) << run.err;
    EXPECT_GE(f.width, 67);  // the sample's own size fits the cell
    EXPECT_GE(f.height, 25);
    for (const auto& [at, colour] : f.at)
        EXPECT_TRUE(Near(colour, QColor(255, 0, 0))) << "fill sample at " << at << " is "
                                                     << colour.name().toStdString();
    EXPECT_EQ(f.at.size(), 5u);
    // Some row across the middle of the line cell is green near both ends and in the middle.
    const CellPixels l = ReadCell(run.err, 10, 3);
    ASSERT_EQ(l.at.size(), 48u) << run.err;
    int greenRows = 0;
    for (int k = 0; k <= 15; ++k) {
        const std::string y = QString::number(0.35 + 0.02 * k, 'f', 2).toStdString();
        bool green = true;
        for (const char* x : {"0.3", "0.5", "0.7"})
            green = green && Near(l.at.at(std::string(x) + " " + y), QColor(0, 255, 0));
        greenRows += green;
    }
    EXPECT_GT(greenRows, 0) << "no row of the line cell is green across it";
}

}  // namespace
}  // namespace plenova::app
