/*
 * Builds in memory the pages that the DXF export tests run over and hands them out as one list.
 * Small builders take a bare figure from the test support, set sizes, styles or a name on it and
 * return it; the page builders put the results on a fresh page with Add. DxfFixturePages pairs
 * each page with the mode, plan page and texture setting it is exported with.
 */
#include "dxf_fixtures.h"

#include <cmath>

#include "dxf_test_support.h"

namespace plenova::exports::dxf::testing {

using namespace document;

namespace {

ZukeiData Named(ZukeiData z, const std::string& name) {
    z.Name = name;
    return z;
}

// One fixed set of sizes serves whatever style is passed. Floats counts from 1, so 200 is
// Size3D(1) and 12 is Size3D(6).
ZukeiData Bar(uint8_t style, float x1, float y1, float z1, float x2, float y2, float z2) {
    ZukeiData f = LineFigure(style, x1, y1, z1, x2, y2, z2);
    f.LineWidth = 100;
    f.Size2 = 150;
    f.Size3D = Floats({200, 300, 0, 0, 20, 12});
    return f;
}

ZukeiData Pipe(float x1, float y1, float z1, float x2, float y2, float z2, int16_t arrows) {
    ZukeiData f = LineFigure(20, x1, y1, z1, x2, y2, z2);
    f.Size3D = Floats({80});
    f.YaSyu = arrows;
    f.YaSize = 120;
    return f;
}

// An L-shaped outline with one height per corner. The heights lie in one plane that rises 400 over
// 4000 in X: corners at X 20000, 22000 and 24000 get 0, 200 and 400. A corner moved in X needs a
// new height to stay in that plane.
ZukeiData Sloped(uint8_t syu, uint8_t koubai) {
    ZukeiData f = Figure(
        syu, {{20000, 0}, {24000, 0}, {24000, 2000}, {22000, 2000}, {22000, 4000}, {20000, 4000}},
        {0, 400, 400, 200, 200, 0});
    f.Koubai = koubai;
    f.Size2 = 150;
    f.OutNum = 2;
    f.OutX = Floats({20000, 24000});
    f.OutY = Floats({0, 0});
    f.TopNum = 4;
    f.TopTakasa = Floats({-300, 0, 400, 0});
    return f;
}

// The plan is 1200 wide and 3000 deep, with two heights instead of one per corner. Their order
// carries the direction: 0, 3000 climbs and 3000, 0 descends.
ZukeiData StairsFigure(float x0, int16_t steps, uint8_t structure, float sasara, float t,
                       bool treadsOnly, float z1, float z2) {
    ZukeiData f =
        Figure(ZukeiData::SyuStairs,
               {{x0, 10000}, {x0 + 1200, 10000}, {x0 + 1200, 13000}, {x0, 13000}}, {z1, z2});
    f.Keijo3D = structure;
    // Only the position tells these values apart: step count, sasara, t, then the flag as -1 or 0.
    // The cast is needed because a braced float list rejects an int16_t variable as narrowing.
    f.Size3D = Floats({float(steps), sasara, t, treadsOnly ? -1.f : 0.f});
    return f;
}

// Every figure kind and style on one page.
PageData FiguresPage() {
    PageData p = Page(3000);
    Add(p, Named(Bar(10, 0, 0, 3000, 5000, 0, 3000), "梁 B1"));
    Add(p, Named(Bar(40, 0, 1000, 3000, 5000, 1500, 3500), "梁 B1"));  // same layer
    Add(p, Bar(50, 0, 2000, 0, 0, 2000, 3000));                        // upright: a line
    Add(p, Named(Bar(30, 0, 3000, 3000, 5000, 3000, 4000), "H-300"));
    Add(p, Named(Bar(31, 0, 4000, 3000, 4000, 7000, 3000), "H-300 turned"));
    Add(p, Named(Pipe(6000, 0, 0, 6000, 4000, 0, 0), "pipe"));
    Add(p, Named(Pipe(7000, 0, 0, 9000, 3000, 500, 3), "arrow"));
    Add(p, Named(Pipe(10000, 0, 0, 10000, 3000, 0, 1), "arrow"));
    Add(p, Figure(ZukeiData::SyuPen, {{0, 0}, {100, 100}}));
    Add(p, Figure(ZukeiData::SyuText, {{0, 0}, {100, 0}}));
    Add(p, Figure(ZukeiData::SyuPolyline, {{0, 0}, {100, 0}, {100, 100}}));
    Add(p, Named(Figure(ZukeiData::SyuBox, {{12000, 0}, {14000, 0}, {14000, 1000}, {12000, 1000}},
                        {0, 2500}),
                 "box"));
    // A base line of two points carries a profile of OutNum corners. The 12 corners draw an H of
    // 300 by 300, with flanges 20 thick at Y 0 and 280 and a web from X 15140 to 15160.
    ZukeiData section = Figure(ZukeiData::SyuBox, {{15000, 0}, {16000, 0}}, {0, 3000});
    section.Keijo3D = 30;
    section.OutNum = 12;
    section.OutX = Floats(
        {15000, 15300, 15300, 15160, 15160, 15300, 15300, 15000, 15000, 15140, 15140, 15000});
    section.OutY = Floats({0, 0, 20, 20, 280, 280, 300, 300, 280, 280, 20, 20});
    Add(p, Named(section, "column H"));
    // Corners every 15 degrees on a circle of radius 500 round (17000, 0): i = 6 gives (17000,
    // 500). The last stands at 345 degrees, so the first corner is not repeated.
    std::vector<std::pair<float, float>> ring;
    for (int i = 0; i < 24; ++i)
        ring.push_back(
            {17000 + 500 * float(std::cos(i * M_PI / 12)), 500 * float(std::sin(i * M_PI / 12))});
    Add(p, Named(Figure(ZukeiData::SyuCylinder, ring, {0, 4000}), "column R"));
    Add(p, Named(Figure(ZukeiData::SyuPolygon,
                        {{20000, 6000},
                         {24000, 6000},
                         {24000, 8000},
                         {22000, 8000},
                         {22000, 10000},
                         {20000, 10000}},
                        {-200, 0}),
                 "slab L"));
    Add(p, Named(Sloped(ZukeiData::SyuPolygon, 1), "ramp"));
    Add(p, Named(Sloped(ZukeiData::SyuPolygon, 2), "sloped slab"));
    Add(p, Named(StairsFigure(0, 6, 1, 0, 0, false, 0, 3000), "stairs RC"));
    Add(p, Named(StairsFigure(2000, 6, 2, 250, 0, false, 0, 3000), "stairs S"));
    Add(p, Named(StairsFigure(4000, 6, 2, 0, 40, true, 3000, 0), "stairs down"));
    Add(p, Named(StairsFigure(6000, 0, 1, 0, 150, false, 0, 1000), "slope"));
    Add(p, StairsFigure(8000, 0, 1, 0, 5, false, 0, 1000));
    return p;
}

// Elevation sheets: a plain one, a mirrored one, a translucent figure on one.
PageData SheetsPage() {
    PageData p = Page(3000);
    RitsumenData plain;
    plain.X1 = 1000, plain.Y1 = 2000, plain.X2 = 1000, plain.Y2 = 5000;
    plain.Kai = 1;
    AddToSheet(plain, Named(Figure(ZukeiData::SyuBox, {{0, 0}, {1000, 0}, {1000, 500}, {0, 500}},
                                   {0, 100}),
                            "A"));
    AddToSheet(plain, Named(Bar(10, 0, 1000, 0, 3000, 1000, 0), "B"));
    Add(p, plain);
    // Taken after both figures are in, so A, B and the level come along. The new line goes 4000 in
    // X and 3000 in Y, which makes it 5000 long and slanted to both axes.
    RitsumenData mirrored = plain;
    mirrored.X1 = 5000, mirrored.Y1 = 0, mirrored.X2 = 9000, mirrored.Y2 = 3000;
    mirrored.setMirrored(true);
    mirrored.Zu(1).PaintStyle = 4;  // translucent
    Add(p, mirrored);
    Add(p, Named(Figure(ZukeiData::SyuBox, {{0, 0}, {500, 0}, {500, 500}, {0, 500}}, {0, 500}),
                 "plan box"));
    return p;
}

// Translucent figures, scaffolds, enclosures, gates and machines, hidden objects and levels.
PageData MixedPage() {
    PageData p = Page(3000);
    auto box = [](float x, int16_t paint, const std::string& name) {
        ZukeiData f =
            Figure(ZukeiData::SyuBox, {{x, 0}, {x + 800, 0}, {x + 800, 800}, {x, 800}}, {0, 800});
        f.PaintStyle = paint;
        f.Name = name;
        return f;
    };
    Add(p, box(0, 5, "glass"));
    Add(p, box(1000, 0, ""));
    Add(p, box(2000, 9, "invisible"));
    Add(p, box(3000, 2, "glass"));
    ZukeiData hidden = box(4000, 0, "hidden");
    hidden.ShowFlg = 0;
    Add(p, hidden);
    // ShowFlg keeps its shown value, so only the level can hide this box. Both Kai entries name
    // level 1, which is switched off below.
    ZukeiData upstairs = box(5000, 0, "upstairs");
    upstairs.Kai = platform::BoundedArray<int16_t>::withBounds(1, 0);
    upstairs.Kai.append(1);
    upstairs.Kai.append(1);
    Add(p, upstairs);
    p.Kai(1).ShowFlg = 0;  // level 1 hidden
    ZukeiData board = Figure(ZukeiData::SyuBillboard, {{0, 5000}, {1000, 5000}});
    board.GazouNo = 1;
    Add(p, board);
    AshibaData scaffold;
    scaffold.Name = "足場 北";
    scaffold.SheetStyle = 0;  // the default style applies
    Add(p, scaffold);
    KarikakoiData fence;
    fence.PaintStyle = 5;
    Add(p, fence);
    Add(p, GateData{});
    MachineData crane;
    crane.Syubetsu = MachineData::SyubetsuTower;
    Add(p, crane);
    MachineData digger;
    digger.Syubetsu = MachineData::SyubetsuBuhin;
    // The line break is part of the name. Written out raw, it would split a layer value in two and
    // shift the code and value pairs after it.
    digger.Name = "重機\r\n2";
    Add(p, digger);
    return p;
}

// The elevation mode: the page is the sheet, Rt(1) its record, the plan page parked.
FixturePage ElevationMode() {
    FixturePage f;
    f.name = "elevation-mode";
    f.page = Page(3000);
    RitsumenData sheet;
    sheet.X1 = 0, sheet.Y1 = 0, sheet.X2 = 6000, sheet.Y2 = 6000;
    sheet.Kai = 1;
    // Cuts the list back to upper bound 0 so that the appended sheet becomes Rt(1). The array
    // knows nothing of RtCount, which therefore has to be set by hand.
    f.page.Rt.redimPreserve(0);
    f.page.Rt.append(sheet);
    f.page.RtCount = 1;
    Add(f.page, Named(Figure(ZukeiData::SyuBox, {{0, 6000}, {2000, 6000}, {2000, 7000}, {0, 7000}},
                             {0, 200}),
                      "wall"));
    ZukeiData glass = Figure(ZukeiData::SyuBox,
                             {{3000, 6000}, {4000, 6000}, {4000, 8000}, {3000, 8000}}, {0, 50});
    glass.PaintStyle = 6;  // exported here all the same
    Add(f.page, glass);
    f.ritsumenMode = -1;
    f.planPage = Page(4500);
    return f;
}

}  // namespace

// One construction object of every kind with real sizes: a scaffold with sheets, landings and a
// stair opening, an opaque and a translucent enclosure, a gate, and a crane or machine of each
// kind.
PageData ConstructionPage() {
    PageData p = Page(3000);
    AshibaData scaffold = StraightScaffold(3, 3, 2, 0);
    // StraightScaffold has already sized the tables and given each bay code 2, so these calls
    // change single cells: span 2, lift 3 gets code 1.
    scaffold.setWaku(2, 3, 1);
    scaffold.setDanSyu(2, 1, 1);
    scaffold.setDanSyu(3, 2, -1);
    scaffold.Name = "足場 北";
    Add(p, scaffold);
    KarikakoiData fence;
    fence.X = {0, 5000};
    fence.Y = {-3000, -3000};
    fence.H = {0, 3000};
    Add(p, fence);
    // The refilled record keeps H at 0 to 3000. Its run starts at (5000, -3000), where the first
    // enclosure ended, and goes 5000 along +Y.
    fence.PaintStyle = 5;
    fence.X = {5000, 5000};
    fence.Y = {-3000, 2000};
    Add(p, fence);
    GateData gate;
    gate.X = {0, 0};
    gate.Y = {-3000, 3000};
    gate.H = {0, 4000};
    Add(p, gate);
    // Cranes and a machine of the program's catalogue: a luffing tower crane without levels
    // (it stands from 0 to 10000), a horizontal one on levels without its footing, a crawler
    // crane with a jib, a rough-terrain crane with its outriggers out and a machine.
    auto machine = [](int16_t kind, int16_t kisyu, float x, float y) {
        MachineData mc;
        mc.Syubetsu = kind;
        mc.Kisyu = kisyu;
        // The three points form a right angle, 1000 in +X and then 1000 in +Y, so x and y alone
        // place a machine.
        mc.X1 = x, mc.Y1 = y;
        mc.X2 = x + 1000, mc.Y2 = y;
        mc.X3 = x + 1000, mc.Y3 = y + 1000;
        return mc;
    };
    MachineData tower = machine(MachineData::SyubetsuTower, 1, 20000, 10000);
    tower.BoomAngle = 60, tower.BoomLength = 25000;
    Add(p, tower);
    MachineData flat = machine(MachineData::SyubetsuTower, 4, 40000, 10000);
    flat.BoomLength = 30000, flat.TcDai = 1;
    // LevelNum is the number of entries in both lists, so another level needs a value in each.
    flat.LevelNum = 1;
    flat.TakasaList1 = Floats({3000});
    flat.TakasaList2 = Floats({45000});
    Add(p, flat);
    MachineData crawler = machine(MachineData::SyubetsuCrawler, 2, -15000, 10000);
    crawler.BoomAngle = 70, crawler.BoomLength = 30000;
    crawler.JibuAngle = 30, crawler.JibuLength = 12000;
    Add(p, crawler);
    MachineData rough = machine(MachineData::SyubetsuRough, 1, 20000, -15000);
    rough.BoomAngle = 55, rough.BoomLength = 20000, rough.Out = 6600, rough.Takasa = 300;
    Add(p, rough);
    Add(p, machine(MachineData::SyubetsuBuhin, 1, -15000, -15000));
    return p;
}

// The braces fill FixturePage in member order, so the first number is ritsumenMode and the last
// textureNum; both are int16_t, and the compiler would not notice a swap. The names serve as file
// names and must stay distinct.
std::vector<FixturePage> DxfFixturePages() {
    std::vector<FixturePage> pages;
    pages.push_back({"empty", MakeNewPage("1"), 0, {}, 0});
    pages.push_back({"figures", FiguresPage(), 0, {}, 0});
    pages.push_back({"sheets", SheetsPage(), 0, {}, 0});
    pages.push_back({"mixed", MixedPage(), 0, {}, 1});
    pages.push_back({"construction", ConstructionPage(), 0, {}, 0});
    pages.push_back(ElevationMode());
    return pages;
}

}  // namespace plenova::exports::dxf::testing
