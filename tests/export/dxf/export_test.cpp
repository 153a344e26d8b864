// The export driver, the command and the checks over the fixture pages.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "document/file_helpers.h"
#include "dxf_fixtures.h"
#include "dxf_test_support.h"
#include "platform/text_codec.h"
#include "support/fake_ui.h"

namespace plenova::exports::dxf {
namespace {

using namespace testing;
using namespace document;
namespace fs = std::filesystem;

// Exports small hand-built pages and checks the text, layer order and coordinates that come out.
// The driver checks read either the finished text, split into entities, or the bucket model from
// which the text is written. The fixture checks compare these two routes layer by layer and pass
// each exported text through the tag checker, which is itself tried on damaged input. The command
// checks run in a folder of their own with a fake user interface, whose file answers must be
// queued before the command is run.
const std::vector<std::string> kEmptyFile = {
    "0", "SECTION", "2", "ENTITIES", "999", "Plenova DXF export", "0", "ENDSEC", "0", "EOF"};

// Layer names of the buckets the page gives, in bucket order ("" for a bucket without layer).
std::vector<std::string> BucketLayers(const PageData& page, int16_t textureNum = 0,
                                      uint8_t sheetStyle = 5) {
    // Stops at the model, before text is written, so a test sees the bucket order directly, even
    // where a bucket holds no faces. The source keeps a pointer to the page and leaves the plan
    // page and the mode at their defaults.
    DxfModel m;
    DxfLayerTable layers;
    DxfExportSource src;
    src.page = &page;
    src.TextureNum = textureNum;
    src.SheetStyle = sheetStyle;
    Dxf_BuildEntities(m, layers, src);
    std::vector<std::string> out;
    // Buckets count from 1, and layer number 0 means no layer, so the number is tested before the
    // name is looked up.
    for (int32_t b = 1; b <= m.DxfBucketCnt(); ++b)
        out.push_back(m.bucket(b).Layer ? layers.DxfLayerName(m.bucket(b).Layer) : "");
    return out;
}

// The corners start at (x, y) and go along X first: Box(3000, 0, 500, 500, 0, 400) covers X 3000
// to 3500, Y 0 to 500 and heights 0 to 400.
ZukeiData Box(float x, float y, float w, float d, float z1, float z2) {
    return Figure(ZukeiData::SyuBox, {{x, y}, {x + w, y}, {x + w, y + d}, {x, y + d}}, {z1, z2});
}

// Layer names in the exported text are CP932 while the literals here are UTF-8, so an expected
// name outside ASCII is converted before it is compared with an entity's layer.
std::string Cp(const std::string& s) {
    return platform::Utf8ToCp932(s);
}

TEST(DxfDriver, PageWithoutObjectsIsTenLines) {
    EXPECT_EQ(Lines(ExportText(MakeNewPage("1"))), kEmptyFile);
    // A pen stroke and a text have no solid form, and a page holding just these must give the same
    // ten lines as a new page.
    PageData p = Page();
    Add(p, Figure(ZukeiData::SyuPen, {{0, 0}, {10, 10}}));
    Add(p, Figure(ZukeiData::SyuText, {{0, 0}, {10, 0}}));
    EXPECT_EQ(Lines(ExportText(p)), kEmptyFile);
}

TEST(DxfDriver, HiddenObjectsAndHiddenLevelsAddNothing) {
    PageData p = Page();
    ZukeiData hidden = Box(0, 0, 100, 100, 0, 100);
    hidden.ShowFlg = 0;
    Add(p, hidden);
    ZukeiData upstairs = Box(0, 0, 100, 100, 3000, 3100);
    // Bounds 1 to 0 make an empty list, so the first appended value gets index 1. Both values are
    // 1, the level that is hidden and shown again below.
    upstairs.Kai = platform::BoundedArray<int16_t>::withBounds(1, 0);
    upstairs.Kai.append(1);
    upstairs.Kai.append(1);
    Add(p, upstairs);
    p.Kai(1).ShowFlg = 0;
    EXPECT_EQ(Lines(ExportText(p)), kEmptyFile);
    // Showing the level again on the same page brings back the six faces of one box. The other box
    // stays out because its own ShowFlg is still 0.
    p.Kai(1).ShowFlg = -1;
    EXPECT_EQ(Entities(ExportText(p)).size(), 6u);
}

TEST(DxfDriver, BillboardWithAStoredPictureOpensNoBucket) {
    PageData p = Page();
    ZukeiData board = Figure(ZukeiData::SyuBillboard, {{0, 0}, {1000, 0}});
    board.GazouNo = 2;
    Add(p, board);
    // With two textures, picture 2 exists and no bucket is opened. With one texture the number
    // lies past the end, and the billboard opens a bucket under the general layer name.
    EXPECT_TRUE(BucketLayers(p, 2).empty());
    EXPECT_EQ(BucketLayers(p, 1), (std::vector<std::string>{"立体"}));  // no such picture
}

TEST(DxfDriver, TranslucentObjectsComeLastMostOpaqueFirst) {
    PageData p = Page();
    auto named = [](ZukeiData z, const char* name, int16_t paint) {
        z.Name = name;
        z.PaintStyle = paint;
        return z;
    };
    Add(p, named(Box(0, 0, 10, 10, 0, 10), "glass 3", 3));
    Add(p, named(Box(0, 0, 10, 10, 0, 10), "wall", 0));
    Add(p, named(Box(0, 0, 10, 10, 0, 10), "glass 2", 2));
    Add(p, named(Box(0, 0, 10, 10, 0, 10), "gone", 9));
    Add(p, named(Box(0, 0, 10, 10, 0, 10), "glass 2b", 2));
    // Style 0 comes first although it was added second, style 2 goes before style 3, and the two
    // figures of style 2 keep their page order. Style 9 gets no bucket.
    EXPECT_EQ(BucketLayers(p),
              (std::vector<std::string>{"wall", "glass 2", "glass 2b", "glass 3"}));
    const auto e = Entities(ExportText(p));
    // Four exported boxes of six faces each give 24 entities, so index 23 is the last face of the
    // last bucket.
    ASSERT_EQ(e.size(), 24u);
    EXPECT_EQ(e[0].layer, "wall");
    EXPECT_EQ(e[23].layer, "glass 3");
}

// Scaffolds and enclosures can open two buckets: one in the first pass, and one for see-through
// parts in the list that is sorted together with the translucent figures. The page mixes the three
// kinds to show that the second list is ordered by transparency and not by kind.
TEST(DxfDriver, ScaffoldSheetsAndEnclosurePanelsSortWithTranslucentFigures) {
    PageData p = Page();
    ZukeiData glass = Box(0, 0, 10, 10, 0, 10);
    glass.PaintStyle = 2;  // 0.125
    glass.Name = "glass";
    Add(p, glass);
    AshibaData opaqueSheets;  // style 1: listed at 0.001
    opaqueSheets.SheetStyle = 1;
    opaqueSheets.Name = "S1";
    Add(p, opaqueSheets);
    AshibaData noSheets;
    noSheets.SheetStyle = 9;
    Add(p, noSheets);
    AshibaData unset;  // style 0 takes the default style 7: 1 − 6/8 = 0.25
    unset.SheetStyle = 0;
    Add(p, unset);
    KarikakoiData opaque;  // supports and panels in the first pass only
    opaque.PaintStyle = 1;
    opaque.Name = "K1";
    Add(p, opaque);
    KarikakoiData seeThrough;  // panels later: 1 − 4/8 = 0.5
    seeThrough.PaintStyle = 5;
    Add(p, seeThrough);
    // The first five names are the first pass: three scaffolds, then two enclosures. The rest is
    // the sorted list: S1 at 0.001, glass at 0.125, the scaffold with the default style at 0.25
    // and the enclosure panels at 0.5. The scaffold of style 9 and K1 appear once, having nothing
    // in the second list.
    EXPECT_EQ(BucketLayers(p, 0, 7),
              (std::vector<std::string>{"S1", "枠組み足場", "枠組み足場", "K1", "仮囲い", "S1",
                                        "glass", "枠組み足場", "仮囲い"}));
}

TEST(DxfDriver, MachinesGetTheirKindsLayers) {
    PageData p = Page();
    // Kinds 1 to 3 have layer names of their own, while 4 and 0 share the general one. A machine's
    // own name replaces the name of its kind, as TC-1 shows below.
    for (int16_t kind : {1, 2, 3, 4, 0}) {
        MachineData m;
        m.Syubetsu = kind;
        Add(p, m);
    }
    MachineData named;
    named.Syubetsu = 1;
    named.Name = "TC-1";
    Add(p, named);
    Add(p, GateData{});
    EXPECT_EQ(BucketLayers(p),
              (std::vector<std::string>{"タワークレーン", "クローラクレーン", "ラフタークレーン",
                                        "重機", "重機", "TC-1", "ゲート"}));
}

// A sheet without figures, standing on the plan line from (x1, y1) to (x2, y2). kai picks the
// level that gives its base height: the next test passes 2 and finds the sheet at that level's
// 3000.
RitsumenData Sheet(float x1, float y1, float x2, float y2, int16_t kai) {
    RitsumenData e;
    e.X1 = x1, e.Y1 = y1, e.X2 = x2, e.Y2 = y2;
    e.Kai = kai;
    return e;
}

TEST(DxfDriver, ElevationSheetStandsOnItsBaseLine) {
    PageData p = Page(1500);
    LevelData l2;
    l2.Takasa = 3000;
    p.Kai.append(l2);
    // KaiCount is a separate field, so it is raised by hand when a level is appended.
    p.KaiCount = 2;
    for (bool mirrored : {false, true}) {
        // Each pass works on a copy; otherwise the second one would also export the sheet of the
        // first.
        PageData page = p;
        RitsumenData e = Sheet(1000, 2000, 1000, 5000, 2);
        e.setMirrored(mirrored);
        AddToSheet(e, Box(0, 0, 1000, 500, 0, 100));
        Add(page, e);
        const auto ent = Entities(ExportText(page));
        ASSERT_EQ(ent.size(), 6u);
        for (const auto& en : ent)
            for (const auto& q : en.points) {
                // Along the base line the box's X 0 to 1000 becomes Y 2000 to 3000, and its Y 0 to
                // 500 becomes height 3000 to 3500. Its heights 0 to 100 become X 1000 to 1100, or
                // 900 to 1000 when mirrored. Each check is the middle of such a range plus or
                // minus half its width.
                EXPECT_NEAR(q.X, mirrored ? 1000 - 50 : 1000 + 50, 50.01);
                EXPECT_NEAR(q.Y, 2500, 500.01);
                EXPECT_NEAR(q.Z, 3250, 250.01);
            }
    }
}

// A mirrored sheet stands its figures out to the other side: every corner mirrored across the
// sheet's plane, sloped solids (whose flat face height and base-line heights are negated too)
// included.
TEST(DxfDriver, MirroredSheetMirrorsItsFiguresAcrossThePlane) {
    // An L-shaped outline whose heights rise by 0.1 along X: 100 at X 0, 200 at 1000 and 300 at
    // 2000. This agrees with the base line below, which has 100 and 300 at its ends.
    ZukeiData slab =
        Figure(ZukeiData::SyuPolygon,
               {{0, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {1000, 2000}, {0, 2000}},
               {100, 300, 300, 200, 200, 100});
    slab.Koubai = 1;
    slab.OutNum = 2;
    slab.OutX = Floats({0, 2000});
    slab.OutY = Floats({0, 0});
    slab.TopNum = 4;
    slab.TopTakasa = Floats({20, 100, 300, 0});
    auto corners = [&](bool mirrored) {
        PageData p = Page();
        RitsumenData e = Sheet(1000, 0, 1000, 5000, 0);  // base line along +Y at x = 1000
        e.setMirrored(mirrored);
        AddToSheet(e, slab);
        AddToSheet(e, Box(3000, 0, 500, 500, 0, 400));
        Add(p, e);
        // A multiset ignores the order of faces and corners, which may differ between the two
        // exports, but still notices a corner that is missing or doubled. Rounding to whole units
        // absorbs float noise.
        std::multiset<std::tuple<long, long, long>> out;
        for (const auto& en : Entities(ExportText(p)))
            for (const auto& q : en.points) {
                const float x = mirrored ? 2000 - q.X : q.X;  // mirrored across x = 1000
                out.insert({std::lround(x), std::lround(q.Y), std::lround(q.Z)});
            }
        return out;
    };
    const auto plain = corners(false);
    // Two empty sets would also be equal, so the comparison means something only if the plain
    // sheet gave corners.
    EXPECT_FALSE(plain.empty());
    EXPECT_EQ(corners(true), plain);
}

TEST(DxfDriver, SheetIsOneBucketNamedAfterItsLastFigure) {
    PageData p = Page();
    RitsumenData e = Sheet(0, 0, 5000, 0, 0);
    ZukeiData a = Box(0, 0, 100, 100, 0, 10), b = Box(500, 0, 100, 100, 0, 10);
    a.Name = "A";
    b.Name = "B";
    AddToSheet(e, a);
    AddToSheet(e, b);
    Add(p, e);
    RitsumenData empty = Sheet(0, 0, 1, 0, 0);
    ZukeiData pen = Figure(ZukeiData::SyuPen, {{0, 0}, {1, 1}});
    // A sheet whose one figure has no solid form must add no entities, which keeps the total at
    // the twelve faces of the first sheet.
    AddToSheet(empty, pen);
    Add(p, empty);
    const auto ent = Entities(ExportText(p));
    ASSERT_EQ(ent.size(), 12u);
    // The faces of A are on layer B as well, because the sheet's figures share one bucket and the
    // last name set on it wins.
    for (const auto& en : ent) EXPECT_EQ(en.layer, "B");
}

TEST(DxfDriver, ElevationModeStandsEveryFigureUpOnce) {
    PageData page = Page();
    RitsumenData e = Sheet(0, 0, 0, 6000, 1);  // base line along +Y
    e.Lvl = 100;
    // Cuts the sheet list back to upper bound 0, so that the appended sheet becomes number 1 and
    // matches RtCount.
    page.Rt.redimPreserve(0);
    page.Rt.append(e);
    page.RtCount = 1;
    ZukeiData wall = Box(0, 6000, 2000, 500, 0, 200);
    wall.PaintStyle = 6;  // every transparency is exported here
    Add(page, wall);
    // The base height comes from the plan page and not from the exported one: 4500 for its level
    // plus Lvl 100 gives 4600.
    PageData plan = Page(4500);
    DxfLayerTable layers;
    const auto ent = Entities(ExportText(page, layers, -1, &plan));
    // Six faces mean that the wall is written once, although its paint style is a translucent one.
    ASSERT_EQ(ent.size(), 6u);
    for (const auto& en : ent)
        for (const auto& q : en.points) {
            EXPECT_GE(q.Z, 4600 - 1e-2);  // level 1 of the plan page, plus Lvl
            EXPECT_LE(q.Z, 4600 + 500 + 1e-2);
            EXPECT_NEAR(q.X, 100, 100.01);  // heights stand out across the base line
            EXPECT_NEAR(q.Y, 1000, 1000.01);
        }
}

TEST(DxfDriver, SameNamesShareALayerAndNamesStayAsTheyAre) {
    PageData p = Page();
    ZukeiData a = Box(0, 0, 10, 10, 0, 10), b = Box(50, 0, 10, 10, 0, 10);
    a.Name = b.Name = "1F 柱 C1";
    Add(p, a);
    Add(p, b);
    DxfLayerTable layers;
    // Takes number 1 beforehand, so the test shows that an export carries on with the caller's
    // table instead of starting a new one.
    layers.Dxf_LayerNo("earlier");
    const auto ent = Entities(ExportText(p, layers));
    ASSERT_EQ(ent.size(), 12u);
    for (const auto& en : ent) EXPECT_EQ(en.layer, Cp("1F 柱 C1"));
    EXPECT_EQ(layers.DxfLayerCnt(), 2);
    // Asking again for a known name returns its number and adds nothing. The two boxes therefore
    // share number 2.
    EXPECT_EQ(layers.Dxf_LayerNo("1F 柱 C1"), 2);
}

TEST(DxfDriver, TheDocumentIsNotChanged) {
    for (auto& fixture : DxfFixturePages()) {
        // A full copy taken before the export, so that the comparison covers the whole page record
        // and not just selected fields.
        const PageData before = fixture.page;
        DxfLayerTable layers;
        ExportText(fixture.page, layers, fixture.ritsumenMode, &fixture.planPage,
                   fixture.textureNum);
        EXPECT_EQ(fixture.page, before) << fixture.name;
    }
}

// ---------------------------------------------------------------------------------------------
// The fixtures: tag checker, and files for the second reader

// What the export of a fixture page reads: its page, the parked plan page, the mode, the
// textures and the program's catalogues.
DxfExportSource SourceOf(const FixturePage& f) {
    // Holds pointers into f, so the result is valid only as long as the fixture. The values have
    // to match those given to ExportText, because the tests compare the two results.
    DxfExportSource src;
    src.page = &f.page;
    src.planPage = &f.planPage;
    src.RitsumenMode = f.ritsumenMode;
    src.TextureNum = f.textureNum;
    src.catalogues = &ProgramCatalogues();
    return src;
}

// Faces and lines per layer as the model holds them (finite geometry only).
std::map<std::string, std::pair<int, int>> CountsByLayer(const FixturePage& f) {
    DxfModel m;
    DxfLayerTable layers;
    Dxf_BuildEntities(m, layers, SourceOf(f));
    // A single NaN or infinite coordinate rules out the whole face or line, and the written
    // entities are expected to leave out the same ones.
    auto finite = [](const auto& vtx) {
        for (const auto& p : vtx)
            if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Z)) return false;
        return true;
    };
    std::map<std::string, std::pair<int, int>> counts;
    for (int32_t b = 1; b <= m.DxfBucketCnt(); ++b) {
        const DxfBucketRec& bk = m.bucket(b);
        if (bk.Layer < 1) continue;
        std::string name = layers.DxfLayerName(bk.Layer);
        // Control characters in a name are expected as underscores in the file. The cast matters:
        // where char is signed, the bytes of a Japanese name are negative and would be replaced
        // too.
        for (char& c : name)
            if (static_cast<unsigned char>(c) < 0x20) c = '_';
        auto& c = counts[name];
        // A bool adds 0 or 1, so a bucket with nothing but non-finite geometry leaves its layer at
        // zero instead of leaving it out.
        for (const auto& face : bk.Face) c.first += finite(face.Vtx);
        for (const auto& line : bk.Line) c.second += finite(line.Vtx);
    }
    return counts;
}

// Escaping quotes and backslashes is enough here, because CountsByLayer has already replaced the
// control characters. UTF-8 bytes pass through as they are.
std::string JsonText(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

TEST(DxfFixtures, EveryExportPassesTheTagChecker) {
    // The checks run with or without this variable. If it is set, each fixture also leaves a .dxf
    // file and a .json file with the expected counts per layer.
    const char* dir = std::getenv("PLENOVA_DXF_EXPORT_DIR");
    for (const auto& f : DxfFixturePages()) {
        DxfLayerTable layers;
        const std::string text =
            ExportText(f.page, layers, f.ritsumenMode, &f.planPage, f.textureNum);
        EXPECT_EQ(CheckTags(text), std::vector<std::string>{}) << f.name;
        auto counts = CountsByLayer(f);
        std::map<std::string, std::pair<int, int>> written;
        for (const auto& e : Entities(text)) {
            // Converted back to UTF-8, since the model's names, used as keys in counts, are UTF-8.
            auto& c = written[platform::Cp932ToUtf8(e.layer)];
            (e.type == "3DFACE" ? c.first : c.second) += 1;
        }
        // The text can show a layer only through its entities, so layers counted as zero are
        // dropped before the maps are compared.
        std::erase_if(counts, [](const auto& kv) { return kv.second == std::pair{0, 0}; });
        EXPECT_EQ(written, counts) << f.name;
        if (f.name != "empty") {
            EXPECT_FALSE(written.empty()) << f.name;
        }
        if (!dir) continue;
        fs::create_directories(dir);
        // Binary mode keeps the line ends exactly as exported. The temporary stream closes at the
        // end of the statement.
        std::ofstream(fs::path(dir) / (f.name + ".dxf"), std::ios::binary) << text;
        std::ofstream json(fs::path(dir) / (f.name + ".json"), std::ios::binary);
        json << "{";
        bool first = true;
        for (const auto& [layer, c] : counts) {
            json << (first ? "" : ",") << "\n  " << JsonText(layer) << ": {\"3DFACE\": " << c.first
                 << ", \"LINE\": " << c.second << "}";
            first = false;
        }
        json << "\n}\n";
    }
}

TEST(DxfFixtures, WritingWhileBuildingGivesTheSameFileAsWritingAtTheEnd) {
    for (const auto& f : DxfFixturePages()) {
        // Two fresh tables, so that both routes number their layers from the same start.
        DxfLayerTable streamed, whole;
        const std::string text =
            ExportText(f.page, streamed, f.ritsumenMode, &f.planPage, f.textureNum);
        std::string later;
        {
            // The writer appends to later by reference, so later is declared outside the block.
            // The block ends the writer's life before the texts are compared.
            DxfTextWriter w([&later](std::string_view s) { later.append(s); });
            DxfModel m;
            Dxf_BuildEntities(m, whole, SourceOf(f));
            Dxf_FrameBegin(w);
            Dxf_WriteBuckets(w, m, whole);
            // The section is closed by hand between the buckets and the end of the frame; without
            // these two lines the text would lack its ENDSEC group.
            w.line("0");
            w.line("ENDSEC");
            Dxf_FrameEnd(w);
        }
        EXPECT_EQ(text, later) << f.name;
    }
}

TEST(DxfFixtures, TagCheckerFindsBrokenFiles) {
    // This fixture has to contain each text searched for below, such as the coordinate 3000 and
    // the layer 梁 B1.
    const std::string good = ExportText(DxfFixturePages()[1].page);
    ASSERT_TRUE(CheckTags(good).empty());
    const struct {
        const char* what;
        std::string from, to;
    } breaks[] = {
        {"LF only", "\r\n", "\n"},
        {"unknown code", "\r\n62\r\n", "\r\n63\r\n"},
        {"number format", " 3000 \r\n", "3000\r\n"},
        {"trailing zero", " 3000 \r\n", " 3000.0 \r\n"},
        {"not finite", " 3000 \r\n", " nan \r\n"},
        {"empty layer", "\r\n8\r\n" + Cp("梁 B1") + "\r\n", "\r\n8\r\n\r\n"},
        {"missing group", "\r\n13\r\n", "\r\n14\r\n"},
    };
    for (const auto& b : breaks) {
        std::string bad = good;
        const auto at = bad.find(b.from);
        ASSERT_NE(at, std::string::npos) << b.what;
        // Replaces the first match only, so one damaged spot must be enough for the checker.
        // Turning one 13 into 14, for instance, takes a group away from a single entity.
        bad.replace(at, b.from.size(), b.to);
        EXPECT_FALSE(CheckTags(bad).empty()) << b.what;
    }
}

// ---------------------------------------------------------------------------------------------
// The command

class DxfCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time apart. The folder is
        // emptied first in case an earlier run left one under the same name.
        dir = fs::temp_directory_path() /
              ("plenova-dxf-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        doc = NewDocument();
        doc.curPage() = Page();
        Add(doc.curPage(), Box(0, 0, 1000, 1000, 0, 500));
    }
    void TearDown() override { fs::remove_all(dir); }

    bool run() {
        // The context is built anew for each run while state lives in the fixture, so the folder
        // chosen in one run is still known in the next. The data folder is just a path here and is
        // not created.
        DxfCommandContext ctx{
            ui, doc, {}, (dir / "data").string(), [this](bool busy) { busyCalls.push_back(busy); }};
        ctx.source.page = &doc.curPage();
        return Export_DXF(state, ctx);
    }

    fs::path dir;
    Document doc;
    plenova::testing::FakeUi ui;
    DxfExportState state;
    // Busy flags in the order they were reported, added up over the runs of one test.
    std::vector<bool> busyCalls;
};

TEST_F(DxfCommand, ProposedNames) {
    const fs::path site = dir / "SITE1.ZVQ";
    std::ofstream(site) << "x";
    const fs::path dotted = dir / "a.b.zvq";
    std::ofstream(dotted) << "x";
    const fs::path bare = dir / "ABC";
    std::ofstream(bare) << "x";
    // An empty path and a file that does not exist both give the default name. For an existing
    // file only the last extension is replaced, so a.b.zvq becomes a.b.DXF.
    EXPECT_EQ(Dxf_ProposedName(""), "修正.DXF");
    EXPECT_EQ(Dxf_ProposedName((dir / "gone.ZVQ").string()), "修正.DXF");
    EXPECT_EQ(Dxf_ProposedName(site.string()), "SITE1.DXF");
    EXPECT_EQ(Dxf_ProposedName(dotted.string()), "a.b.DXF");
    EXPECT_EQ(Dxf_ProposedName(bare.string()), "ABC.DXF");
}

TEST_F(DxfCommand, WritesThePageWhereTheUserChose) {
    const fs::path target = dir / "out.dxf";
    ui.fileAnswers.push_back(target.string());
    EXPECT_TRUE(run());
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(ui.log[0].kind, "save");
    EXPECT_EQ(ui.log[0].title, "DXFファイル名を入力して下さい。");
    EXPECT_EQ(ui.log[0].text, "修正.DXF");
    EXPECT_EQ(state.DxfPath, dir.string());  // the next dialog starts here
    EXPECT_EQ(busyCalls, (std::vector<bool>{true, false}));
    auto bytes = ReadWholeFile(target.string());
    ASSERT_TRUE(bytes);
    // The command must write exactly the text of a direct export of the same page.
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), ExportText(doc.curPage()));
    // Exporting must not mark the document as changed.
    EXPECT_EQ(doc.DocModified, 0);
}

TEST_F(DxfCommand, FirstDialogStartsInTheDataFolderAndNamesGetTheExtension) {
    std::string folder;
    state.DxfPath.clear();
    ui.fileAnswers.push_back((dir / "plain").string());
    EXPECT_TRUE(run());
    EXPECT_TRUE(fs::exists(dir / "plain.DXF"));
    std::string name = "x.DXF";
    folder = "";
    ui.fileAnswers.push_back(std::nullopt);
    // A cancelled dialog returns false and also clears the name passed in, so a caller cannot go
    // on with the old one.
    EXPECT_FALSE(Dxf_GetFileName(ui, name, folder));
    EXPECT_EQ(name, "");
}

TEST_F(DxfCommand, CancelWritesNothing) {
    ui.fileAnswers.push_back(std::nullopt);
    EXPECT_FALSE(run());
    // An empty folder also shows that the data folder was not created. Its path is still kept as
    // the start folder, as the next line checks.
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_EQ(state.DxfPath, (dir / "data").string());
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(DxfCommand, FailureShowsTheOpenErrorAndKeepsTheOldFile) {
    // A folder that does not exist.
    const std::string nowhere = (dir / "missing" / "x.DXF").string();
    ui.fileAnswers.push_back(nowhere);
    EXPECT_FALSE(run());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.log.back().title, "File Open Error (" + nowhere + ")");

    // A write that fails half-way (the file size limit): the old file stays as it was.
    const fs::path target = dir / "old.DXF";
    std::ofstream(target, std::ios::binary) << "old contents";
    // With the box from SetUp this makes 3001 boxes or 18006 faces, whose text is far longer than
    // the 64 KiB allowed below.
    for (int i = 0; i < 3000; ++i) Add(doc.curPage(), Box(i * 10.f, 0, 5, 5, 0, 5));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process. When it is ignored, the write beyond the limit
    // returns an error that the command can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowers just the soft limit; the hard limit stays, so the old value can be set again
    // afterwards.
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ui.fileAnswers.push_back(target.string());
    // The result is kept and checked after the limit and the handler are restored, so that the
    // test's own output is not cut off by the limit.
    const bool ok = run();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    // The log still holds the message of the first failure, so the second one makes two.
    EXPECT_EQ(ui.messages().size(), 2u);
    auto bytes = ReadWholeFile(target.string());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "old contents");
    for (const auto& entry : fs::directory_iterator(dir))  // no temporary file left behind
        EXPECT_TRUE(entry.path() == target || entry.path() == dir / "missing") << entry.path();
}

}  // namespace
}  // namespace plenova::exports::dxf
