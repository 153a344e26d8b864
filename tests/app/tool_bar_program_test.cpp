// The tool bar in the real program: a combo box of the text band sets the input default, and a
// palette colour chosen through the line-colour drop-down redraws that tool's icon and colours
// the selected box, which the saved document then holds.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "document/catalogue.h"
#include "document/document.h"
#include "document/document_file.h"
#include "export/dxf/dxf_test_support.h"
#include "plan/input/presets.h"
#include "live_run.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

using testing::ProgramHome;

// One page 40 × 30 m holding a blue box over its middle third.
std::string WriteDocument(const ProgramHome& home) {
    document::Document doc = document::NewDocument(40000, 30000);
    testing::AddFigure(doc.DocPages(1), testing::BoxFigure(15000, 10000, 25000, 20000, 0xFF0000));
    const std::string path = (home.root / "site.ZVQ").string();
    EXPECT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    return path;
}

TEST(ToolBarProgramTest, ComboAndPaletteColourInTheRealWindow) {
    const ProgramHome home("plenova-toolbar");
    const std::string path = WriteDocument(home);
    const testing::ProgramResult run =
        home.runOn(path,
                   "tool SetMode_Text\nwait 200\nchoose textSize  30\ndefaults\n"
                   "tool SetMode_Mark\nwait 100\n"
                   "press 1 0.2 0.2\nwait 50\nmove 0.4 0.4\nwait 20\nmove 0.8 0.8\n"
                   "release 1 0.8 0.8\nwait 300\n"
                   "dropdown ForeColor\nclick Color03\nwait 300\n"
                   "pixel ForeColor 3 14\ndefaults\nreport\ntool Save\nwait 300\n");
    ASSERT_TRUE(run.finished);
    const std::string& err = run.err;
    EXPECT_EQ(run.exitCode, 0) << err;

    const int32_t red = *shell::PaletteColor("Color03");
    ASSERT_EQ(red, 255);
    // The text-size combo set the default size; the palette colour became the line colour.
    EXPECT_NE(err.find("plenova: defaults line=33792 fill=10236209 style=0 size=30"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("plenova: defaults line=255 fill=10236209 style=0 size=30"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("plenova: input selected=1"), std::string::npos) << err;
    // The colour bar of the line-colour tool's icon shows red.
    EXPECT_NE(err.find("plenova: pixel ForeColor 3 14 = 255 0 0"), std::string::npos) << err;

    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    ASSERT_EQ(saved.DocPages(1).ZuCount, 1);
    EXPECT_EQ(saved.DocPages(1).Zu(1).LineCr, red);
    EXPECT_EQ(saved.DocPages(1).Zu(1).PaintCr, 0xFF0000);
}

// The other colour "その他の色" before any is chosen: its tool shows its own swatch, (26, 30,
// 31) in 15 bits, and a click on it through the X server (the line-colour drop-down opened at
// its arrow) gives the selected box and the input default that colour, not black.
TEST(ToolBarProgramTest, TheOtherColourGivesItsSwatchBeforeOneIsChosen) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const ProgramHome home("plenova-other-colour");
    const std::string path = WriteDocument(home);
    const int32_t swatch = shell::FirstOtherColor();
    ASSERT_EQ(swatch, 214 + 256 * 247 + 65536 * 255);
    const std::string line = "line=" + std::to_string(swatch) + " ";
    testing::LiveRun run(home, path,
                         "wait 300\ntool SetMode_Mark\n" + testing::BandAt(0.2, 0.2, 0.8, 0.8) +
                             "report\npixel Color99 5 5\nwhere tool:ForeColor arrow\n"
                             "where menu:Color99\nawait defaults " + line +
                             "\nreport\ntool Save\nmark end\n");
    ASSERT_TRUE(run.started());
    ASSERT_FALSE(run.waitFor("plenova: input selected=1 ").empty()) << run.err();
    const std::smatch shown = run.waitFor("plenova: pixel Color99 5 5 = ([^\n]*)\n");
    ASSERT_FALSE(shown.empty()) << run.err();
    EXPECT_EQ(shown[1], "214 247 255");
    testing::ClickReported(run, "tool:ForeColor arrow");
    testing::ClickReported(run, "menu:Color99");
    const std::smatch given = run.waitFor("plenova: defaults (line=-?\\d+ )");
    ASSERT_FALSE(given.empty()) << run.err();
    EXPECT_EQ(given[1], line) << run.err();
    ASSERT_FALSE(run.waitFor("plenova: mark end\n").empty()) << run.err();
    run.finish();
    EXPECT_EQ(run.exitCode(), 0) << run.err();

    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    ASSERT_EQ(saved.DocPages(1).ZuCount, 1);
    EXPECT_EQ(saved.DocPages(1).Zu(1).LineCr, swatch) << run.err();
}

// The crane band of the machine input: each kind chosen in "種別" fills "機種" with the models
// of that kind's catalogue, "ブーム長さ" with the boom lengths of the model shown (a tower
// crane's jib lengths) and shows the rows of that kind (jib for crawler cranes, outriggers for
// rough-terrain cranes, the base frame for tower cranes). A tower crane placed right after its
// kind is chosen gets a jib length of its own model.
TEST(ToolBarProgramTest, EachCraneKindShowsItsModelsAndItsRows) {
    const ProgramHome home("plenova-crane-kinds");
    const std::string path = WriteDocument(home);
    const char* kRows[] = {"MacSyubetsu", "MacKisyu", "BoomLength",
                           "JibuLength",  "OutLiger", "View_CraneBase"};
    auto report = [&](const std::string& mark) {
        std::string s = "mark " + mark + "\n";
        for (const char* combo : kRows) s += std::string("combo ") + combo + "\n";
        return s;
    };
    const std::string script =
        "wait 200\ntool SetMode_Machine\nwait 300\n" + report("start") +
        "choose MacSyubetsu タワークレーン\nwait 300\n" + report("tower") +
        "choose MacSyubetsu クローラークレーン\nwait 300\n" + report("crawler") +
        "choose MacSyubetsu ラフタークレーン\nwait 300\n" + report("rough") +
        "choose MacSyubetsu タワークレーン\nwait 300\n" + testing::ClickAt(0.15, 0.20) +
        "move 0.15 0.15\nwait 20\n" + testing::ClickAt(0.15, 0.10) +
        "await counts MC=1\ntool Save\nwait 300\n";
    const testing::ProgramResult run = home.runOn(path, script);
    ASSERT_TRUE(run.finished);
    const std::string& err = run.err;
    EXPECT_EQ(run.exitCode, 0) << err;
    EXPECT_EQ(err.find("plenova: no "), std::string::npos) << err;

    const document::Catalogues& c = exports::dxf::testing::ProgramCatalogues();
    auto names = [&](document::CatalogueKind kind) {
        std::string out;
        for (int i = 1; i <= document::Catalogue_Count(c, kind); ++i)
            out += (i > 1 ? "|" : "") + document::Catalogue_ModelName(c, kind, i);
        return out;
    };
    // The line of one combo in the report after a mark.
    auto line = [&](const std::string& mark, const std::string& combo) {
        const std::size_t from = err.find("plenova: mark " + mark + "\n");
        if (from == std::string::npos) return std::string("(no mark)");
        const std::size_t at = err.find("plenova: combo " + combo + " ", from);
        if (at == std::string::npos) return std::string("(no combo)");
        return err.substr(at, err.find('\n', at) - at);
    };
    // The items of "ブーム長さ" for the model of `kind` that "機種" shows after a mark: the
    // lengths of that model, in metres with two decimals.
    auto booms = [&](const std::string& mark, int kind, document::CatalogueKind models) {
        const std::string kisyu = line(mark, "MacKisyu");
        const std::size_t at = kisyu.find(" current="), end = kisyu.find(" items=");
        if (at == std::string::npos || end == std::string::npos) return std::string("(none)");
        const std::string current = kisyu.substr(at + 9, end - at - 9);
        int model = 0;
        for (int i = 1; i <= document::Catalogue_Count(c, models) && !model; ++i)
            if (document::Catalogue_ModelName(c, models, i) == current) model = i;
        shell::PresetList list;
        shell::BoomListSet(list, c, kind, model);
        std::string out;
        for (const auto& e : list) {
            char v[32];
            std::snprintf(v, sizeof v, "%.2f", static_cast<double>(e.Value) / 1000);
            out += (out.empty() ? "" : "|") + std::string(v);
        }
        return out;
    };
    auto shown = [&](const std::string& mark, const std::string& combo) {
        return line(mark, combo).find(" shown=1 ") != std::string::npos;
    };
    struct Case {
        const char* mark;
        const char* kind;
        int syubetsu;
        document::CatalogueKind models;
        bool jib, outrigger, base;
    } cases[] = {
        {"start", "ラフタークレーン", 3, document::CatalogueKindOf(3), false, true, false},
        {"tower", "タワークレーン", 1, document::CatalogueKindOf(1), false, false, true},
        {"crawler", "クローラークレーン", 2, document::CatalogueKindOf(2), true, false, false},
        {"rough", "ラフタークレーン", 3, document::CatalogueKindOf(3), false, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mark);
        EXPECT_NE(line(k.mark, "MacSyubetsu").find(std::string(" current=") + k.kind + " "),
                  std::string::npos)
            << line(k.mark, "MacSyubetsu");
        const std::string models = names(k.models);
        ASSERT_FALSE(models.empty());
        const std::string kisyu = line(k.mark, "MacKisyu");
        const std::size_t items = kisyu.find(" items=");
        ASSERT_NE(items, std::string::npos) << kisyu;
        EXPECT_EQ(kisyu.substr(items + 7), models);
        EXPECT_TRUE(shown(k.mark, "MacKisyu"));
        EXPECT_EQ(shown(k.mark, "JibuLength"), k.jib);
        EXPECT_EQ(shown(k.mark, "OutLiger"), k.outrigger);
        EXPECT_EQ(shown(k.mark, "View_CraneBase"), k.base);
        const std::string boom = line(k.mark, "BoomLength");
        const std::size_t boomItems = boom.find(" items=");
        ASSERT_NE(boomItems, std::string::npos) << boom;
        EXPECT_EQ(boom.substr(boomItems + 7), booms(k.mark, k.syubetsu, k.models));
    }

    // The tower crane placed last has a jib length of its own model's lifting table.
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    const document::PageData& page = saved.DocPages(1);
    ASSERT_EQ(page.McCount, 1);
    const document::MachineData& tower = page.Mc(1);
    EXPECT_EQ(tower.Syubetsu, 1);
    shell::PresetList own;
    shell::BoomListSet(own, c, 1, tower.Kisyu);
    ASSERT_FALSE(own.empty());
    bool ofItsModel = false;
    for (const auto& e : own) ofItsModel = ofItsModel || std::lround(e.Value) == tower.BoomLength;
    EXPECT_TRUE(ofItsModel) << "jib " << tower.BoomLength << " of model " << tower.Kisyu;
}

}  // namespace
}  // namespace plenova::app
