#pragma once
// A fixture page holding one object of every kind, for painter, hit-test and selection tests.
//
// MakeFixtureDocument() gives a document of one page (extent 50000 × 30000 mm, levels "G.L."
// and "1F" at 4000 mm, white background) whose draw order holds, in this order, the objects
// listed by FixtureObject. Each object sits in its own area of the page so that tests can tell
// them apart; the coordinates are given beside the builders below. Nothing is selected and
// every object is shown.
//
// The builders can also be used one by one: AddFixtureObject appends a record to its kind's
// list and a draw-order entry naming it.

#include <cstdint>
#include <string>
#include <vector>

#include "document/document.h"
#include "support/page_objects.h"

namespace plenova::plan::fixture {

// Draw-order positions of the fixture page.
enum FixtureObject : int16_t {
    PosPen = 1,          // ZU 1: (1000,1000) (2000,1500) (3000,1000) (4000,1500), gap 2→3
    PosLine = 2,         // ZU 2: (1000,3000)–(6000,3000), hairline, red
    PosDimension = 3,    // ZU 3: (1000,5000)–(2234.5,5000): value 1,234.50
    PosText = 4,         // ZU 4: "ABC" from (1000,8000) towards (4000,8000)
    PosBox = 5,          // ZU 5: (8000,1000)–(10000,3000), solid green fill
    PosCylinder = 6,     // ZU 6: 72-point ring around (12000,2000), radius 1000
    PosPolyline = 7,     // ZU 7: (8000,5000) (10000,5000) (10000,7000), width 200
    PosPolygon = 8,      // ZU 8: triangle (12000,5000) (14000,5000) (13000,7000)
    PosText2 = 9,        // ZU 9: "XY" from (8000,9000) towards (9000,9000), base width 1000
    PosBillboard = 10,   // ZU 10: edge-on (style 2) from (12000,9000) to (14000,9000)
    PosStairs = 11,      // ZU 20: (16000,1000) (18000,1000) (18000,4000) (16000,4000), 5 steps
    PosScaffold = 12,    // AS: inner y=1000 from x=20000 to 23600 (2 spans), outer y=400
    PosEnclosure = 13,   // KK: (20000,5000)–(25000,5000), thickness 50
    PosGate = 14,        // GT: (20000,8000)–(25000,8000), leaf width 450
    PosElevation = 15,   // RT: base line (30000,1000)–(40000,1000), one line figure
    PosTowerCrane = 16,  // MC 1: tower crane at (35000,15000), catalogue index 1
    PosMachine = 17,     // MC 4: machine at (42000,15000), catalogue index 1
    FixtureObjectCount = 17,
};

inline constexpr int32_t FixtureLineColor = 0x0000FF;  // red
inline constexpr int32_t FixtureFillColor = 0x00FF00;  // green
inline constexpr int32_t FixtureTextColor = 0x800000;  // navy

// Appends a record to its kind's list and an entry naming it to the draw order; returns the
// draw-order position.
template <class Rec>
int16_t AddFixtureObject(document::PageData& page, const Rec& r) {
    return plenova::testing::AddObject(page, r);
}

// A figure of the given kind with the points given (1-based arrays sized to the points), line
// colour FixtureLineColor, fill FixtureFillColor with fill style 1 (none), font "ＭＳ ゴシック"
// 10 pt in FixtureTextColor, heights 0 for every point and level entries (all the ground level)
// as the kind keeps them.
document::ZukeiData MakeFigure(uint8_t syu, const std::vector<std::pair<float, float>>& points);

document::ZukeiData FixturePen();
document::ZukeiData FixtureLine();
document::ZukeiData FixtureDimension();
document::ZukeiData FixtureText();
document::ZukeiData FixtureBox();
document::ZukeiData FixtureCylinder();
document::ZukeiData FixturePolyline();
document::ZukeiData FixturePolygon();
document::ZukeiData FixtureText2();
document::ZukeiData FixtureBillboard();
document::ZukeiData FixtureStairs();
document::AshibaData FixtureScaffold();
document::KarikakoiData FixtureEnclosure();
document::GateData FixtureGate();
document::RitsumenData FixtureElevation();
document::MachineData FixtureMachine(int16_t syubetsu, float x, float y);

// The whole fixture document.
document::Document MakeFixtureDocument();

}  // namespace plenova::plan::fixture
