/*
 * These tests click at chosen points on placed machines and check the code returned for the part
 * that was hit. Most points lie either where two parts overlap, which fixes the order of testing,
 * or just inside and outside a tolerance, which fixes its size. Each kind of machine is first
 * tested through its own check function, then through the common entry that picks one by Syubetsu.
 * The tolerances come in a MachineHitView, built by hand here and, in the last test, from a
 * workspace. The positions follow from the fixture sizes, so changing a fixture moves the expected
 * hits.
 */
#include "plan/machine_hit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine_fixtures.h"
#include "plan/workspace.h"

namespace plenova::plan {
namespace {

using namespace testing;

// One click and the code it should return, with 0 for a miss. On cranes 1 is the carrier or base,
// 2 an upper part, 3 the boom or jib, 4 the tip handle and 5 the handle at P1. On catalogue
// machines 4 and 5 are the arm and direction handles, and 1 to 3 match the RotNo of the outline
// hit.
struct Click {
    double x, y;
    int16_t expected;
    const char* what;
};

// Takes the check as a callable so that one loop serves all kinds of machine. A wrong code does
// not stop the loop, so one run reports every point that fails.
template <class Fn>
void ExpectClicks(Fn check, const std::vector<Click>& clicks) {
    for (const Click& k : clicks) {
        EXPECT_EQ(check(k.x, k.y), k.expected) << k.what << " at (" << k.x << ", " << k.y << ")";
    }
}

// The three distances differ so that a result shows which one was used: a click 150 from a handle
// is inside the snap distance and the grip size but outside a screen millimetre.
const MachineHitView kView{/*SelPointUnit*/ 300, /*SnapDist*/ 200, /*ScreenMm*/ 50};

// ---------------------------------------------------------------------------------------------
// Tower crane: P1 (10000, 5000), jib towards +Y with a reach of 10000 (tip at (10000, 16000)),
// machinery house at x 8000..10000, y −500..2500.

TEST(MachineHitTower, PartsOfAnUnselectedCrane) {
    const Catalogues c = TestCatalogues();
    const MachineData m = Tower();
    // The house lies on one side of the jib axis only, at x 8000..10000, so x 9000 hits it and its
    // mirror image at 11000 misses. The two points near the tip lie 100 to either side of it and
    // fall back to the plain jib test, since the crane is not selected.
    ExpectClicks([&](double x, double y) { return ClickCheck_TCrane(m, c, kView, x, y); },
                 {
                     {11500, 4000, 1, "base"},
                     {9000, 1000, 1, "machinery house, beside the jib axis"},
                     {11000, 1000, 0, "the mirror of the house across the axis"},
                     {10000, 12000, 3, "jib"},
                     {10000, 15900, 3, "near the tip, inside the jib: no handle unselected"},
                     {10000, 16100, 0, "near the tip, beyond the jib"},
                     {0, 0, 0, "far away"},
                 });
}

TEST(MachineHitTower, SelectedCraneOffersTheTipHandle) {
    const Catalogues c = TestCatalogues();
    MachineData m = Tower();
    // A SelFlg of −1 marks the crane as selected. The tip handle is then tested before the jib, so
    // the point 100 inside the jib changes from 3 to 4.
    m.SelFlg = -1;
    ExpectClicks([&](double x, double y) { return ClickCheck_TCrane(m, c, kView, x, y); },
                 {
                     {10000, 15900, 4, "inside the jib near the tip"},
                     {10000, 16100, 4, "beyond the jib near the tip"},
                     {10250, 16150, 4, "within the grip size"},
                     {10000, 16400, 0, "beyond the grip size"},
                     {10000, 12000, 3, "jib"},
                 });
}

// ---------------------------------------------------------------------------------------------
// Crawler crane: P1 at the origin, lower direction +X, upper direction +Y; boom reach 15000
// from 1000, jib reach 10000 (tip at (0, 26000)).

TEST(MachineHitCrawler, PartsOfAnUnselectedCrane) {
    const Catalogues c = TestCatalogues();
    const MachineData m = Crawler();
    // The order of testing shows where parts overlap. At (0, −2000) the upper part covers track A
    // and at (0, 2000) the boom covers track B, yet both return the carrier's 1; at (0, −2800),
    // beyond the track edge at −2400, the upper part's 2 comes through. Near P1 an unselected
    // crane gives 5 only within ScreenMm, as (30, −40) is exactly 50 away, and 3 from there out to
    // the snap distance. The cab point avoids track B, which starts at y 1600.
    ExpectClicks([&](double x, double y) { return ClickCheck_KCrane(m, c, kView, x, y); },
                 {
                     {30, -40, 5, "within one screen millimetre of P1"},
                     {150, 0, 3, "within the snap distance of P1"},
                     {0, -2000, 1, "track A, also under the upper part: the carrier first"},
                     {0, 2000, 1, "track B"},
                     {-1000, 500, 1, "cross member A"},
                     {1000, -500, 1, "cross member B"},
                     {-3200, 0, 1, "lower part"},
                     {0, -2800, 2, "upper part"},
                     {-1800, 1500, 0, "the cab is not tested"},
                     {0, 10000, 3, "boom"},
                     {0, 20000, 3, "jib"},
                     {0, 25900, 4, "tip of the jib within the grip size"},
                     {0, 26250, 4, "beyond the jib within the grip size"},
                     {0, 26400, 0, "beyond the grip size"},
                     {5000, 5000, 0, "beside the boom"},
                 });
}

TEST(MachineHitCrawler, SelectedCraneHandles) {
    const Catalogues c = TestCatalogues();
    MachineData m = Crawler();
    // Selection widens the P1 handle from the screen millimetre to the snap distance, so (150, 0),
    // which gave 3 before, now gives 5.
    m.SelFlg = -1;
    ExpectClicks([&](double x, double y) { return ClickCheck_KCrane(m, c, kView, x, y); },
                 {
                     {150, 0, 5, "within the snap distance of P1"},
                     {0, 25850, 4, "within the snap distance of the tip"},
                     {0, 10000, 3, "boom"},
                 });

    // Without a jib the tip is the boom's end; only a selected crane offers it there.
    m.JibuLength = 0;
    // The boom ends at 1000 + 15000 = 16000, so this point is 100 beyond it and can only be hit
    // through the handle.
    EXPECT_EQ(ClickCheck_KCrane(m, c, kView, 0, 16100), 4);
    m.SelFlg = 0;
    EXPECT_EQ(ClickCheck_KCrane(m, c, kView, 0, 16100), 0);
}

TEST(MachineHitCrawler, NoTipWhereNoBoomIsDrawn) {
    const Catalogues c = TestCatalogues();
    MachineData m = Crawler();
    m.SelFlg = -1;
    m.BoomLength = 0;  // a jib alone is not drawn
    // With a boom reach of 0 the tip would work out at 1000 + 10000 = 11000. The handle must
    // follow what is drawn, or an invisible tip could be picked up here.
    EXPECT_EQ(ClickCheck_KCrane(m, c, kView, 0, 11000), 0);
    EXPECT_EQ(ClickCheck_KCrane(m, c, kView, 0, 5000), 0);
    EXPECT_EQ(ClickCheck_KCrane(m, c, kView, 0, -2000), 1);
}

TEST(MachineHitCrawler, UsesTheStoredDirections) {
    const Catalogues c = TestCatalogues();
    MachineData m = Crawler();
    // P2 and P3 keep their old positions while the stored angles change, so the hits show that the
    // angles decide.
    m.Angle3 = 0;   // the boom lies along +X whatever P3 says
    m.Angle2 = 90;  // the tracks along +Y
    EXPECT_EQ(ClickCheck_KCrane(m, c, kView, 10000, 0), 3);
    EXPECT_EQ(ClickCheck_KCrane(m, c, kView, 0, 10000), 0);
    // Track A lies at local y −2000, which a turn of 90° carries to x 2000. The point is outside
    // both tracks in their old position, where they end at y ±2400.
    EXPECT_EQ(ClickCheck_KCrane(m, c, kView, 2000, 2500), 1);  // track A turned to +Y
}

TEST(MachineHitCrawler, ShortTracksAndNoTracks) {
    Catalogues c = TestCatalogues();
    MachineData m = Crawler();
    // At the usual 90° the upper part covers (100, −2000) and would return 2 wherever the track is
    // missing, hiding the results this test is after.
    m.Angle3 = 180;                       // the upper body and boom away from track A
    c.KCraneList(1).CrawlerLength = 250;  // no shoe lines, but a track all the same
    // A track of 250 reaches 125 to either side of P1, so x 100 is inside it and x 200 outside.
    EXPECT_EQ(ClickCheck_KCrane(m, c, kView, 100, -2000), 1);
    EXPECT_EQ(ClickCheck_KCrane(m, c, kView, 200, -2000), 0);
    EXPECT_EQ(ClickCheck_KCrane(m, c, kView, -1000, 1400), 1);  // cross member A
    c.KCraneList(1).CrawlerLength = 0;                          // no tracks and no cross members
    EXPECT_EQ(ClickCheck_KCrane(m, c, kView, 100, -2000), 0);
    EXPECT_EQ(ClickCheck_KCrane(m, c, kView, -1000, 1400), 0);
    // The boom now runs along −X and covers this point too, but the lower part belongs to the
    // carrier and is tested first.
    EXPECT_EQ(ClickCheck_KCrane(m, c, kView, -3200, 0), 1);  // the lower part stays
}

// ---------------------------------------------------------------------------------------------
// Rough-terrain crane: P1 at the origin, both directions +X, outriggers 6600, boom 20000 at 60°
// (tip at (9000, 0)).

TEST(MachineHitRough, PartsOfAnUnselectedCrane) {
    const Catalogues c = TestCatalogues();
    const MachineData m = Rough();
    // The grip size is 100, below the snap distance of 200, so the two zones round P1 can be told
    // apart: (60, 60) is about 85 away and gives 5, while (150, 0) gives 3. Unlike the crawler
    // crane, this one offers its P1 grip and its boom tip without being selected.
    const MachineHitView fine{100, 200, 50};
    ExpectClicks([&](double x, double y) { return ClickCheck_RCrane(m, c, fine, x, y); },
                 {
                     {60, 60, 5, "within the grip size of P1, unselected"},
                     {150, 0, 3, "within the snap distance of P1"},
                     {9050, 0, 4, "boom tip, unselected"},
                     {2000, -3000, 1, "outrigger beam"},
                     {-2000, 3000, 1, "outrigger beam on the other side"},
                     {-3500, 1200, 1, "carrier part"},
                     {5000, 0, 3, "base section"},
                     {7000, 300, 3, "top section"},
                     {7000, 420, 0, "beside the top section, which is narrower"},
                     {9300, 0, 0, "beyond the tip"},
                 });
}

TEST(MachineHitRough, UpperPartsAndAbsentBoomOrOutriggers) {
    const Catalogues c = TestCatalogues();
    MachineData m = Rough();
    m.Angle3 = 90;
    // Turned by 90°, the upper part covers y −3000..−1500. The carrier part ends at y −1300 and
    // would otherwise be hit first.
    EXPECT_EQ(ClickCheck_RCrane(m, c, kView, 0, -2000), 2);  // upper part, beyond the carrier
    EXPECT_EQ(ClickCheck_RCrane(m, c, kView, 0, 5000), 3);   // the boom turned with it

    // The crane is built afresh before each change, so every miss below comes from the one value
    // altered.
    m = Rough();
    m.Out = 0;
    EXPECT_EQ(ClickCheck_RCrane(m, c, kView, 2000, -3000), 0);
    m = Rough();
    m.TcDai = 0;
    EXPECT_EQ(ClickCheck_RCrane(m, c, kView, 2000, -3000), 0);
    m = Rough();
    m.BoomAngle = 0;
    EXPECT_EQ(ClickCheck_RCrane(m, c, kView, 5000, 0), 0);
    EXPECT_EQ(ClickCheck_RCrane(m, c, kView, 9050, 0), 0);
}

// ---------------------------------------------------------------------------------------------
// Catalogue machine: P1 (1000, 2000), lower direction +Y, upper direction −X. Body x −500..2500,
// y 0..4000; fixed triangle near P1; arm x −5000..1000, y 1500..2500 with its handle at
// (−5000, 2000).

TEST(MachineHitCatalogue, HandlesAndOutlines) {
    const Catalogues c = TestCatalogues();
    const MachineData m = ArmMachine();
    // The grip size of 30 applies at P1, where the click is 20 away. The arm handle reaches
    // further: clicks 50 and 80 from it still count, within the snap distance of 100.
    const MachineHitView view{30, 100, 10};
    // Handles come before outlines, and among overlapping outlines the one listed later wins. At
    // (−300, 1800) the arm covers the body and returns 2; at (1080, 1920), too far from P1 for the
    // handle, the fixed triangle covers the body and returns 3.
    ExpectClicks([&](double x, double y) { return ClickCheck_Machine(m, c, view, x, y); },
                 {
                     {1020, 2000, 5, "direction handle at P1"},
                     {-4950, 2000, 4, "arm handle, inside the arm"},
                     {-5080, 2000, 4, "arm handle, beyond the arm"},
                     {-300, 1800, 2, "body and arm: the later outline"},
                     {2000, 500, 1, "body only"},
                     {1080, 1920, 3, "the fixed outline, over the body"},
                     {-3000, 2000, 2, "arm only"},
                     {-3000, 3000, 0, "nothing"},
                 });
}

TEST(MachineHitCatalogue, DirNumDecidesTheHandles) {
    Catalogues c = TestCatalogues();
    const MachineData m = ArmMachine();
    const MachineHitView view{30, 100, 10};
    // The arm handle needs a DirNum of 2 and the direction handle at least 1. A handle that is not
    // offered lets the click through to the outline below: with 1 the arm itself answers at the
    // tip.
    c.BuhinList(1).DirNum = 1;
    EXPECT_EQ(ClickCheck_Machine(m, c, view, -4950, 2000), 2);
    EXPECT_EQ(ClickCheck_Machine(m, c, view, 1020, 2000), 5);
    c.BuhinList(1).DirNum = 0;
    // The point lies inside the fixed triangle, which answers once the direction handle is gone;
    // the point beyond the arm has nothing below it.
    EXPECT_EQ(ClickCheck_Machine(m, c, view, 1020, 2000), 3);
    EXPECT_EQ(ClickCheck_Machine(m, c, view, -5080, 2000), 0);
}

TEST(MachineHitCatalogue, SmallMachineHandleIsMovedTowardsP2) {
    Catalogues c = TestCatalogues();
    const MachineData m = Machine(4, 2, 100, 100, 100, 200, 100, 100);
    const MachineHitView view{50, 100, 10};
    EXPECT_EQ(ClickCheck_Machine(m, c, view, 100, 340), 5);  // handle at (100, 350)
    // This point is only about 14 from P1, well within the grip size, yet it returns the part. The
    // moved handle therefore leaves nothing behind at P1, and the small part can still be clicked.
    EXPECT_EQ(ClickCheck_Machine(m, c, view, 110, 110), 1);  // the part itself
    c.BuhinList(2).DirNum = 0;
    EXPECT_EQ(ClickCheck_Machine(m, c, view, 100, 340), 0);
}

// ---------------------------------------------------------------------------------------------
// Models that do not exist

TEST(MachineHitNoModel, OutOfRangeKisyuIsNeverHit) {
    const Catalogues c = TestCatalogues();
    for (int16_t syubetsu : {int16_t(1), int16_t(2), int16_t(3), int16_t(4)}) {
        // The value 3 lies one past the two catalogue machines as well as past the single model of
        // each crane list. The boom, mount and outrigger values are all filled in, and the clicks
        // lie at P1 and along +X, so only the missing model can cause the misses.
        for (int16_t kisyu : {int16_t(0), int16_t(-3), int16_t(3), int16_t(32767)}) {
            MachineData m = Machine(syubetsu, kisyu, 0, 0, 1000, 0, 1000, 0);
            m.SelFlg = -1;
            m.BoomLength = 20000;
            m.BoomAngle = 30;
            m.Out = 6600;
            m.TcDai = 1;
            for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {5000.0, 0.0}}) {
                EXPECT_EQ(ClickCheck_MachineAny(m, c, kView, x, y), 0)
                    << "Syubetsu " << syubetsu << " Kisyu " << kisyu << " at " << x;
            }
        }
    }
    // With no catalogue at all.
    const Catalogues none;
    EXPECT_EQ(ClickCheck_MachineAny(Crawler(), none, kView, 0, 0), 0);
}

TEST(MachineHitDispatch, ByKindAndOtherKindsAsCatalogueMachines) {
    const Catalogues c = TestCatalogues();
    EXPECT_EQ(ClickCheck_MachineAny(Tower(), c, kView, 10000, 12000), 3);
    EXPECT_EQ(ClickCheck_MachineAny(Crawler(), c, kView, 0, -2800), 2);
    EXPECT_EQ(ClickCheck_MachineAny(Rough(), c, kView, 2000, -3000), 1);
    // Any Syubetsu outside 1 to 3 takes the catalogue route, the same rule that Machine_Plan
    // follows.
    for (int16_t syubetsu : {int16_t(0), int16_t(4), int16_t(7)}) {
        MachineData m = ArmMachine();
        m.Syubetsu = syubetsu;
        EXPECT_EQ(ClickCheck_MachineAny(m, c, {30, 100, 10}, 2000, 500), 1) << syubetsu;
    }
}

TEST(MachineHitView, TakenFromTheWorkspace) {
    // The workspace is built on the document, so the document is declared first and outlives it.
    document::Document doc;
    Workspace ws(doc);
    ws.SelPointUnit = 36;
    ws.SnapDist = 48;
    ws.PointUnit = 12.7f;  // 1 mm = 72 / 25.4 points
    const MachineHitView v = MachineHitView::From(ws);
    EXPECT_EQ(v.SelPointUnit, 36);
    EXPECT_EQ(v.SnapDist, 48);
    // PointUnit is a length per typographic point, and a millimetre is 72 / 25.4 points: 12.7 × 72
    // / 25.4 = 36.
    EXPECT_NEAR(v.ScreenMm, 36, 1e-4);
}

}  // namespace
}  // namespace plenova::plan
