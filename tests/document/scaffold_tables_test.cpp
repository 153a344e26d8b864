/*
 * Checks the functions that divide a scaffold's run into spans, stack its lifts, place its outer
 * line and size its bay tables to match. The tests start from a small record, usually a straight
 * one-span run, change the fields the function reads, call it and compare points, heights and
 * codes with values worked out by hand. PointNum and Dansu are the shared state: points and
 * heights are indexed from 0 up to them, spans from 1, so a list and its count have to change
 * together. Refusals are checked by the false result and, in many cases, by comparing the whole
 * record with a copy taken before the call.
 */
#include "document/scaffold_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "document/binary_io.h"

using namespace plenova::document;

namespace {

// A scaffold of one span from (x0, y0) to (x1, y1), its outer line 600 to the left.
AshibaData StraightRun(float x0, float y0, float x1, float y1) {
    AshibaData s;
    s.PointNum = 1;
    s.X = BoundedArray<float>::withBounds(0, 1);
    s.Y = BoundedArray<float>::withBounds(0, 1);
    s.X(0) = x0;
    s.Y(0) = y0;
    s.X(1) = x1;
    s.Y(1) = y1;
    // The ends must differ, since the offset below divides by len. Tests that need a run without
    // length build a normal one first and then move X(1) onto X(0).
    float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    s.OutX = BoundedArray<float>::withBounds(0, 1);
    s.OutY = BoundedArray<float>::withBounds(0, 1);
    for (int i = 0; i <= 1; ++i) {
        // Turning the direction (dx, dy) a quarter left gives (-dy, dx). A run along +x therefore
        // keeps its x values and gets an outer y of 600.
        s.OutX(i) = s.X(i) - 600 * dy / len;
        s.OutY(i) = s.Y(i) + 600 * dx / len;
    }
    return s;
}

// danH lists the height of every level including level 0, so {0, 1900, 3600} means two lifts. It
// must not be empty, because Dansu is its size less one. The bay tables are sized last, from the
// PointNum and Dansu set before.
AshibaData WithLifts(std::vector<float> danH, uint8_t jackFlg = 0) {
    AshibaData s = StraightRun(0, 0, 3600, 0);
    s.Dansu = static_cast<int16_t>(danH.size() - 1);
    s.DanH = BoundedArray<float>::withBounds(0, s.Dansu);
    for (int i = 0; i <= s.Dansu; ++i) s.DanH(i) = danH[i];
    s.JackFlg = jackFlg;
    Resize_AshibaDanTable(s, 0);
    return s;
}

// Only the values are returned, not the bounds, so a list with a wrong first index would still
// compare equal. Tests that care about the bounds check lbound and ubound themselves.
std::vector<float> Heights(const AshibaData& s) {
    return {s.DanH.elements().begin(), s.DanH.elements().end()};
}

std::vector<float> PointsX(const AshibaData& s) {
    return {s.X.elements().begin(), s.X.elements().end()};
}

// Bay codes of one span from lift 0 up.
std::vector<int16_t> SpanColumn(const AshibaData& s, int span, bool danSyu = false) {
    std::vector<int16_t> out;
    // The accessors take the span first and the lift second, while the tables themselves are
    // indexed (lift, span): ubound(1) is the top lift and ubound(2) the last span.
    for (int k = 0; k <= s.Dansu; ++k) out.push_back(danSyu ? s.danSyu(span, k) : s.waku(span, k));
    return out;
}

}  // namespace

// From three lifts the top one, 5300 - 3600 = 1700, is repeated: 7000, 8700. A single first lift
// of 1900 is repeated only when JackFlg is 1, giving 3800 and 5700; with JackFlg 0 the new lifts
// add 1700 instead, giving 3600, 5300 and 7000.
TEST(ScaffoldTablesTest, LiftCountChangesRepeatTheTopLift) {
    struct Case {
        const char* what;
        std::vector<float> danH;
        uint8_t jackFlg;
        int16_t n;
        std::vector<float> expected;
    } cases[] = {
        {"3 to 5", {0, 1900, 3600, 5300}, 0, 5, {0, 1900, 3600, 5300, 7000, 8700}},
        {"3 to 2 drops the rest", {0, 1900, 3600, 5300}, 0, 2, {0, 1900, 3600}},
        {"from 1, jack in the first lift", {0, 1900}, 0, 4, {0, 1900, 3600, 5300, 7000}},
        {"from 1, jack apart", {0, 1900}, 1, 3, {0, 1900, 3800, 5700}},
        {"same count", {0, 1900, 3600}, 0, 2, {0, 1900, 3600}},
    };
    for (const auto& c : cases) {
        AshibaData s = WithLifts(c.danH, c.jackFlg);
        EXPECT_TRUE(Set_AshibaDansu(s, c.n)) << c.what;
        EXPECT_EQ(s.Dansu, c.n) << c.what;
        EXPECT_EQ(Heights(s), c.expected) << c.what;
        EXPECT_EQ(s.Waku.ubound(1), c.n) << c.what;
        EXPECT_EQ(s.DanSyu.ubound(1), c.n) << c.what;
    }
}

TEST(ScaffoldTablesTest, LiftCountEdgeCases) {
    AshibaData s = WithLifts({0, 1900, 3600});
    const AshibaData before = s;
    // A scaffold cannot be brought down to zero lifts or fewer; the call must return before it
    // touches the heights or the tables.
    EXPECT_FALSE(Set_AshibaDansu(s, 0));
    EXPECT_FALSE(Set_AshibaDansu(s, -3));
    EXPECT_EQ(s, before);

    // No lift yet: new lifts take the lift height.
    AshibaData none = WithLifts({0});
    none.DanTakasa = 1700;
    EXPECT_TRUE(Set_AshibaDansu(none, 3));
    EXPECT_EQ(Heights(none), (std::vector<float>{0, 1700, 3400, 5100}));

    // Heights missing for the old lifts: no crash, the lift height again.
    AshibaData missing = StraightRun(0, 0, 1800, 0);
    // Dansu claims four lifts but DanH was never sized. The missing levels add no height, so level
    // 5 ends at a single lift height, 1700, and not at 5 x 1700 = 8500.
    missing.Dansu = 4;
    EXPECT_TRUE(Set_AshibaDansu(missing, 5));
    EXPECT_EQ(missing.DanH.lbound(), 0);
    EXPECT_EQ(missing.DanH.ubound(), 5);
    EXPECT_FLOAT_EQ(missing.DanH(5), 1700);

    // Bay tables beyond the limit are refused whole.
    AshibaData wide = WithLifts({0, 1900});
    // Lift 0 counts as a row, so 30000 lifts over 30000 spans would need 30001 x 30000 bays, about
    // 900 million. The heights must stay as they were too, or they would disagree with the tables.
    wide.PointNum = 30000;
    const AshibaData wideBefore = wide;
    EXPECT_FALSE(Set_AshibaDansu(wide, 30000));
    EXPECT_EQ(wide, wideBefore);
}

// Full pitches are laid first and the rest closes the run. For 10000 that is five spans of 1800 up
// to 9000 and a rest of 1000, split into 900 and 100. A rest of 900 stays one span, and so does
// the 1500 left of 3300, while the 1100 left of 2900 becomes 900 and 200. Reversing lays the same
// spans in the opposite order, so the short ones come first.
TEST(ScaffoldTablesTest, PitchTableDividesTheRunIntoSpans) {
    struct Case {
        const char* what;
        float length;
        int16_t reverse;
        std::vector<float> ends;
    } cases[] = {
        {"10000", 10000, 0, {0, 1800, 3600, 5400, 7200, 9000, 9900, 10000}},
        {"10000 reversed", 10000, -1, {0, 100, 1000, 2800, 4600, 6400, 8200, 10000}},
        {"9900", 9900, 0, {0, 1800, 3600, 5400, 7200, 9000, 9900}},
        {"9000", 9000, 0, {0, 1800, 3600, 5400, 7200, 9000}},
        {"1000: a rest above 900 is split", 1000, 0, {0, 900, 1000}},
        {"2900", 2900, 0, {0, 1800, 2700, 2900}},
        {"4500", 4500, 0, {0, 1800, 3600, 4500}},
        {"3300", 3300, 0, {0, 1800, 3300}},
    };
    for (const auto& c : cases) {
        AshibaData s = StraightRun(0, 0, c.length, 0);
        s.TatePitch = 1800;
        ASSERT_TRUE(Set_AshibaPitchTable(s, c.reverse)) << c.what;
        EXPECT_EQ(s.PointNum, static_cast<int16_t>(c.ends.size() - 1)) << c.what;
        std::vector<float> xs = PointsX(s);
        ASSERT_EQ(xs.size(), c.ends.size()) << c.what;
        for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.ends[i], 0.01) << c.what;
        // The outer line has to gain the same points as the inner one, each still 600 away, or a
        // span's inner and outer ends would no longer pair up.
        for (int j = 0; j <= s.PointNum; ++j) {
            EXPECT_FLOAT_EQ(s.OutX(j), s.X(j)) << c.what;
            EXPECT_FLOAT_EQ(s.OutY(j), 600) << c.what;
            EXPECT_FLOAT_EQ(s.Y(j), 0) << c.what;
        }
        // Span codes belong to the spans between points: a run with points 0 to 7 has codes 1 to
        // 7.
        EXPECT_EQ(s.SpanSyu.lbound(), 1);
        EXPECT_EQ(s.SpanSyu.ubound(), s.PointNum);
    }
}

TEST(ScaffoldTablesTest, PitchTableFollowsTheRunDirectionAndKeepsItsOffset) {
    AshibaData s = StraightRun(100, 200, 100 + 6000, 200 + 8000);  // 10000 mm, direction (0.6, 0.8)
    s.TatePitch = 1800;
    // The lift count has to be set before the call, because it is the code that new spans receive.
    s.Dansu = 4;
    ASSERT_TRUE(Set_AshibaPitchTable(s, 0));
    ASSERT_EQ(s.PointNum, 7);
    EXPECT_NEAR(s.X(1), 100 + 0.6 * 1800, 0.01);
    EXPECT_NEAR(s.Y(1), 200 + 0.8 * 1800, 0.01);
    EXPECT_NEAR(s.X(7), 6100, 0.02);
    EXPECT_NEAR(s.Y(7), 8200, 0.02);
    for (int j = 0; j <= 7; ++j) {
        // The direction (0.6, 0.8) turned left is (-0.8, 0.6), and 600 times that is (-480, 360).
        EXPECT_NEAR(s.OutX(j) - s.X(j), -480, 0.01);  // 600 to the left of the run
        EXPECT_NEAR(s.OutY(j) - s.Y(j), 360, 0.01);
    }
    for (int j = 1; j <= 7; ++j) EXPECT_EQ(s.SpanSyu(j), 4);  // new spans reach the top lift
}

// A record read from a damaged editor step file may carry outer lines that start above point 0
// (or were never sized): the table lays them anew from point 0 instead of writing outside them.
TEST(ScaffoldTablesTest, PitchTableLaysOuterLinesThatStartAbovePointZeroAnew) {
    // The values 2 and 1 are first indexes of the outer lists; -1 stands for lists that were never
    // sized. In none of these cases is there an outer point 0 to read the old offset from, yet the
    // new line must still lie 600 to the left.
    for (const int lower : {2, 1, -1}) {
        AshibaData s = StraightRun(100, 200, 100 + 6000, 200 + 8000);
        s.TatePitch = 1800;
        if (lower >= 0) {
            s.OutX.redim(lower, 4);
            s.OutY.redim(lower, 4);
        } else {
            s.OutX = {};
            s.OutY = {};
        }
        ASSERT_TRUE(Set_AshibaPitchTable(s, 0)) << lower;
        ASSERT_EQ(s.PointNum, 7);
        for (int j = 0; j <= 7; ++j) {
            // This has to be an ASSERT that comes before the reads: going on after a failure would
            // index outside the lists.
            ASSERT_TRUE(s.OutX.contains(j) && s.OutY.contains(j)) << lower << " " << j;
            EXPECT_NEAR(s.OutX(j) - s.X(j), -480, 0.01) << lower;
            EXPECT_NEAR(s.OutY(j) - s.Y(j), 360, 0.01) << lower;
        }
    }
}

TEST(ScaffoldTablesTest, PitchTableRefusesWhatItCannotDivide) {
    AshibaData zeroPitch = StraightRun(0, 0, 10000, 0);
    zeroPitch.TatePitch = 0;
    AshibaData negativePitch = StraightRun(0, 0, 10000, 0);
    negativePitch.TatePitch = -1800;
    AshibaData noLength = StraightRun(0, 0, 10000, 0);
    noLength.X(1) = 0;
    // The last two records have a PointNum that their lists do not reach: noPoints has no
    // coordinates at all, and lastMissing claims point 5 while its lists end at 1. Without the far
    // end there is no length to divide.
    AshibaData noPoints;
    noPoints.PointNum = 3;
    AshibaData lastMissing = StraightRun(0, 0, 10000, 0);
    lastMissing.PointNum = 5;
    for (AshibaData* s : {&zeroPitch, &negativePitch, &noLength, &noPoints, &lastMissing}) {
        const AshibaData before = *s;
        EXPECT_FALSE(Set_AshibaPitchTable(*s, 0));
        EXPECT_EQ(*s, before);
    }
}

TEST(ScaffoldTablesTest, SpanCountIsCapped) {
    // A pitch of 1 over this length would ask for 100 million spans, far more than the 16-bit
    // PointNum can count. The spans keep their pitch and the run is cut short, so the last point
    // lies at kMaxAshibaSpans and not at the old end.
    AshibaData s = StraightRun(0, 0, 1e8f, 0);
    s.TatePitch = 1;
    s.Dansu = 10;
    ASSERT_TRUE(Set_AshibaPitchTable(s, 0));
    EXPECT_EQ(s.PointNum, kMaxAshibaSpans);
    EXPECT_FLOAT_EQ(s.X(s.PointNum), static_cast<float>(kMaxAshibaSpans));

    AshibaData tall = StraightRun(0, 0, 1e6f, 0);
    tall.TatePitch = 1;
    tall.Dansu = 1000;  // the bay tables limit the spans
    ASSERT_TRUE(Set_AshibaPitchTable(tall, 0));
    // With lift 0 included, 1000 lifts make 1001 rows, so the limit applies to the spans times
    // 1001. Sizing the tables afterwards must then succeed.
    EXPECT_LE(int64_t(tall.PointNum) * 1001, kMaxAshibaBays);
    EXPECT_TRUE(Resize_AshibaDanTable(tall, 0));
}

TEST(ScaffoldTablesTest, WidthAndPitchRelayTheRun) {
    AshibaData s = StraightRun(0, 0, 10000, 0);
    s.TatePitch = 1800;
    s.Dansu = 3;
    Resize_AshibaDanTable(s, 0);

    // A value of zero leaves that dimension as it is. Changing only the width still divides the
    // run again by the stored pitch of 1800, which turns the single span into seven, and the bay
    // tables and span codes must follow.
    ASSERT_TRUE(Set_AshibaHabaPitch(s, 900, 0));
    EXPECT_FLOAT_EQ(s.TateHaba, 900);
    EXPECT_EQ(s.PointNum, 7);
    for (int j = 0; j <= s.PointNum; ++j) EXPECT_FLOAT_EQ(s.OutY(j), 900);
    EXPECT_EQ(s.Waku.ubound(2), 7);
    EXPECT_EQ(s.SpanSyu.ubound(), 7);

    // Six spans of 1500 reach 9000, and the rest of 1000 splits into 900 and 100, eight spans in
    // all.
    ASSERT_TRUE(Set_AshibaHabaPitch(s, 0, 1500));
    EXPECT_FLOAT_EQ(s.TatePitch, 1500);
    EXPECT_FLOAT_EQ(s.TateHaba, 900);
    std::vector<float> expected = {0, 1500, 3000, 4500, 6000, 7500, 9000, 9900, 10000};
    ASSERT_EQ(PointsX(s).size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(s.X(int(i)), expected[i], 0.01);
    EXPECT_EQ(s.Waku.ubound(2), 8);
    EXPECT_EQ(s.DanSyu.ubound(2), 8);

    const AshibaData before = s;
    // With neither a positive width nor a positive pitch there is nothing to set, so the call
    // reports false and changes nothing.
    EXPECT_FALSE(Set_AshibaHabaPitch(s, 0, 0));
    EXPECT_FALSE(Set_AshibaHabaPitch(s, -600, -1));
    EXPECT_EQ(s, before);
}

TEST(ScaffoldTablesTest, WidthOfARunWithoutLengthUsesTheLeftOfXAxis) {
    AshibaData s = StraightRun(0, 0, 10000, 0);
    s.X(1) = 0;  // the run has no length
    // The call succeeds although Set_AshibaPitchTable refuses a run without length: the width can
    // still be applied, and the span count simply stays.
    ASSERT_TRUE(Set_AshibaHabaPitch(s, 500, 0));
    EXPECT_FLOAT_EQ(s.OutX(0), -500);
    EXPECT_FLOAT_EQ(s.OutY(0), 0);
    EXPECT_EQ(s.PointNum, 1);  // nothing to divide
}

TEST(ScaffoldTablesTest, OuterEndsStandAtTheFrameWidthLeftOfTheRun) {
    struct Case {
        const char* what;
        float x1, y1;        // the run's far end from (0, 0)
        float out0x, out0y;  // expected outer end 0
        float outNx, outNy;  // expected outer end PointNum
    };
    // For the diagonal, (3000, 4000) / 5000 is (0.6, 0.8), whose left side is (-0.8, 0.6). At
    // width 500 that is (-400, 300), which added to the far end gives (2600, 4300).
    const Case cases[] = {
        {"along +x", 3000, 0, 0, 500, 3000, 500},
        {"along -y", 0, -4000, 500, 0, 500, -4000},
        {"diagonal 3-4-5", 3000, 4000, -400, 300, 2600, 4300},
        {"no length: to -x", 0, 0, -500, 0, -500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The outer line starts out 600 from a different run, so the expected values can only come
        // from TateHaba and the moved end point.
        AshibaData s = StraightRun(0, 0, 10000, 0);
        s.TateHaba = 500;
        s.X(1) = c.x1;
        s.Y(1) = c.y1;
        ASSERT_TRUE(Set_AshibaOuterEnds(s));
        EXPECT_NEAR(s.OutX(0), c.out0x, 1e-3);
        EXPECT_NEAR(s.OutY(0), c.out0y, 1e-3);
        EXPECT_NEAR(s.OutX(1), c.outNx, 1e-3);
        EXPECT_NEAR(s.OutY(1), c.outNy, 1e-3);
    }

    // A line missing an end point is refused and nothing changes.
    AshibaData s = StraightRun(0, 0, 10000, 0);
    s.OutY.redimPreserve(0);
    const AshibaData before = s;
    EXPECT_FALSE(Set_AshibaOuterEnds(s));
    EXPECT_EQ(s, before);
    s = StraightRun(0, 0, 10000, 0);
    // The lists end at point 1, so an end point 2 does not exist.
    s.PointNum = 2;
    EXPECT_FALSE(Set_AshibaOuterEnds(s));
}

TEST(ScaffoldTablesTest, BayTablesContinueTheOldTopLiftAndLastSpan) {
    AshibaData s = StraightRun(0, 0, 3600, 0);
    s.PointNum = 2;
    s.Dansu = 2;
    s.Waku.redim(0, 2, 1, 2);
    s.DanSyu.redim(0, 2, 1, 2);
    for (auto& v : s.Waku) v = 2;
    // After these edits the frame codes from lift 0 up are {2, 2, 0} for span 1 and {5, 2, 2} for
    // span 2. The two columns differ so that a copy from the wrong span or lift shows.
    s.setWaku(1, 2, 0);  // span 1 has no frame in its top lift
    s.setWaku(2, 0, 5);
    s.setDanSyu(1, 1, 1);
    s.setDanSyu(2, 2, -1);

    AshibaData grown = s;
    grown.PointNum = 4;
    grown.Dansu = 3;
    ASSERT_TRUE(Resize_AshibaDanTable(grown, 0));
    // The new lift 3 copies lift 2 of the same span, so span 1 stays without a frame there. Spans
    // 3 and 4 copy the whole of span 2, including its 5 in lift 0.
    EXPECT_EQ(SpanColumn(grown, 1), (std::vector<int16_t>{2, 2, 0, 0}));
    EXPECT_EQ(SpanColumn(grown, 2), (std::vector<int16_t>{5, 2, 2, 2}));
    EXPECT_EQ(SpanColumn(grown, 3), (std::vector<int16_t>{5, 2, 2, 2}));
    EXPECT_EQ(SpanColumn(grown, 4), (std::vector<int16_t>{5, 2, 2, 2}));
    // A span's code is its highest lift with a frame: span 1 stops at lift 1, the others reach
    // lift 3.
    EXPECT_EQ(grown.SpanSyu.elements(), (std::vector<int16_t>{1, 3, 3, 3}));
    // DanSyu codes stay with their own bays but are not continued: added lifts and spans start at
    // 0.
    EXPECT_EQ(SpanColumn(grown, 1, true), (std::vector<int16_t>{0, 1, 0, 0}));
    EXPECT_EQ(SpanColumn(grown, 2, true), (std::vector<int16_t>{0, 0, -1, 0}));
    EXPECT_EQ(SpanColumn(grown, 3, true), (std::vector<int16_t>{0, 0, 0, 0}));
    EXPECT_EQ(grown.Waku.lbound(1), 0);
    EXPECT_EQ(grown.Waku.lbound(2), 1);

    // Reversing swaps the spans in both tables and in the span codes, while the lifts within a
    // span keep their order.
    AshibaData reversed = s;
    ASSERT_TRUE(Resize_AshibaDanTable(reversed, -1));
    EXPECT_EQ(SpanColumn(reversed, 1), (std::vector<int16_t>{5, 2, 2}));
    EXPECT_EQ(SpanColumn(reversed, 2), (std::vector<int16_t>{2, 2, 0}));
    EXPECT_EQ(reversed.SpanSyu.elements(), (std::vector<int16_t>{2, 1}));
    EXPECT_EQ(SpanColumn(reversed, 1, true), (std::vector<int16_t>{0, 0, -1}));

    AshibaData shrunk = s;
    shrunk.PointNum = 1;
    shrunk.Dansu = 1;
    ASSERT_TRUE(Resize_AshibaDanTable(shrunk, 0));
    EXPECT_EQ(SpanColumn(shrunk, 1), (std::vector<int16_t>{2, 2}));
    EXPECT_EQ(shrunk.Waku.size(), 2u);
}

TEST(ScaffoldTablesTest, BayTablesOfAScaffoldWithoutTables) {
    AshibaData s = StraightRun(0, 0, 3600, 0);
    s.PointNum = 2;
    s.Dansu = 3;
    ASSERT_TRUE(Resize_AshibaDanTable(s, 0));
    // With no old table to continue, the bays get frame code 2 and DanSyu 0, so each span reaches
    // the top lift.
    EXPECT_EQ(SpanColumn(s, 2), (std::vector<int16_t>{2, 2, 2, 2}));
    EXPECT_EQ(s.SpanSyu.elements(), (std::vector<int16_t>{3, 3}));
    EXPECT_EQ(SpanColumn(s, 1, true), (std::vector<int16_t>{0, 0, 0, 0}));

    AshibaData empty;
    empty.PointNum = 0;
    empty.Dansu = 0;
    ASSERT_TRUE(Resize_AshibaDanTable(empty, 0));
    // A table over no spans counts as sized and simply has no elements, which differs from one
    // that was never sized.
    EXPECT_TRUE(empty.Waku.isSized());
    EXPECT_EQ(empty.Waku.size(), 0u);

    AshibaData huge;
    // 32767 spans by 32768 rows would be more than a billion bays.
    huge.PointNum = 32767;
    huge.Dansu = 32767;
    const AshibaData before = huge;
    EXPECT_FALSE(Resize_AshibaDanTable(huge, 0));
    EXPECT_EQ(huge, before);
}

// A record of a damaged file can hold lists starting far below their first index: the tables
// size them from their first index (0 for lines and heights, 1 for span codes) keeping the
// values there, instead of keeping the bound (100 million elements for a few) or writing
// outside the list. Lists starting at their first index keep it, as do span codes from 0.
TEST(ScaffoldTablesTest, ListsOfADamagedRecordAreNeverSizedByTheirBound) {
    constexpr int32_t kFarBelow = -100663552;
    auto farBelow = [](int n) { return BoundedArray<float>::withBounds(kFarBelow, kFarBelow + n - 1); };

    AshibaData lifts = WithLifts({0, 1900, 3600});
    lifts.DanH = farBelow(3);
    ASSERT_TRUE(Set_AshibaDansu(lifts, 4));
    EXPECT_EQ(lifts.DanH.lbound(), 0);
    EXPECT_EQ(lifts.DanH.ubound(), 4);

    AshibaData outer = StraightRun(0, 0, 3600, 0);
    // The outer values are lost with their indexes, so the line is laid from the new width:
    // OutY(0) is 900.
    outer.OutX = farBelow(2);
    outer.OutY = farBelow(2);
    ASSERT_TRUE(Set_AshibaHabaPitch(outer, 900, 0));
    EXPECT_EQ(outer.OutX.lbound(), 0);
    EXPECT_EQ(outer.OutY.lbound(), 0);
    EXPECT_EQ(outer.OutX.ubound(), outer.PointNum);
    EXPECT_FLOAT_EQ(outer.OutY(0), 900);

    AshibaData spans = StraightRun(0, 0, 3600, 0);
    spans.TatePitch = 1800;
    spans.SpanSyu = {};
    spans.SpanSyu.redim(kFarBelow, kFarBelow + 1);
    ASSERT_TRUE(Set_AshibaPitchTable(spans, 0));
    EXPECT_EQ(spans.SpanSyu.lbound(), 1);
    EXPECT_EQ(spans.SpanSyu.ubound(), 2);

    AshibaData kept = StraightRun(0, 0, 3600, 0);
    kept.TatePitch = 1800;
    kept.SpanSyu.redim(0, 1);
    kept.SpanSyu(0) = 7;
    kept.SpanSyu(1) = 3;
    ASSERT_TRUE(Set_AshibaPitchTable(kept, 0));
    // The list already reaches index 1, so 7 and 3 stay. Dividing 3600 by 1800 adds span 2, and
    // only that entry is filled, with the lift count.
    EXPECT_EQ(kept.SpanSyu.elements(), (std::vector<int16_t>{7, 3, kept.Dansu}));
    EXPECT_EQ(kept.X.lbound(), 0);
}

// Bay tables of a record with fewer than no lifts have no elements over their spans; such a
// record (many spans, so that the spans outnumber the bytes after the table) reads back.
TEST(ScaffoldTablesTest, TablesOfNoLiftsReadBack) {
    AshibaData s = StraightRun(0, 0, 3600, 0);
    s.PointNum = 5000;
    s.Dansu = -1;
    ASSERT_TRUE(Resize_AshibaDanTable(s, 0));
    // Lifts 0 to -1 make no rows, so the table has 0 x 5000 = 0 elements. The reader has to judge
    // the size by that product: 5000 spans alone would look like too many for the bytes left.
    EXPECT_EQ(s.Waku.count(1), 0);
    EXPECT_EQ(s.Waku.count(2), 5000);
    const std::vector<uint8_t> bytes = EncodeValue(s);
    BinaryReader r(bytes);
    AshibaData back;
    ASSERT_TRUE(r.read(back)) << ReadErrorName(r.error()) << " at " << r.errorOffset();
    EXPECT_EQ(back, s);
}
