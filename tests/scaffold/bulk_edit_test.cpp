// The editor's operations over whole lists: the delete tool's box removes every handrail and
// stair flight inside it in one pass, and closing finds each stair end among the points and
// lifts without comparing it with every one. Both must give exactly what removing one at a time
// and walking every point and lift gave, on plain records and on damaged ones (lists starting
// at odd bounds, counts past their lists, points out of order, NaN and infinite values).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "document/binary_io.h"
#include "geometry/plane_geometry.h"
#include "scaffold/elevation.h"
#include "scaffold/scaffold_editor.h"
#include "scaffold_fixture.h"

namespace plenova::scaffold {
namespace {

using testing::MakeScaffold;

constexpr double kBulkTol = 50;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

float ValueOr0(const platform::BoundedArray<float>& v, int i) {
    return v.contains(i) ? v(i) : 0.0f;
}

// The delete box as it was: each handrail and flight inside removed on its own, from the last
// down, every removal building the shrunk lists anew.
void OneByOneBoxDelete(AshibaData& a, double x1, double y1, double x2, double y2) {
    geometry::Sort_ArrayMinMax(x1, x2);
    geometry::Sort_ArrayMinMax(y1, y2);
    for (int i = a.AsListNum; i >= 1; --i) {
        const int c = a.tesuriPos(i);
        const double px = Ashiba_Dist(a, c % 1000), y0 = DanHAt(a, c / 1000 - 1);
        if (geometry::Check_RectInRect(px, y0, px, y0 + 1500, x1, y1, x2, y2))
            Ashiba_RemoveHandrail(a, i);
    }
    const double base = DanHAt(a, 0);
    for (int i = a.KaidanNum; i >= 1; --i) {
        if (geometry::Check_RectInRect(ValueOr0(a.KaidanX1, i), ValueOr0(a.KaidanY1, i) + base,
                                       ValueOr0(a.KaidanX2, i), ValueOr0(a.KaidanY2, i) + base,
                                       x1, y1, x2, y2))
            Ashiba_RemoveStair(a, i);
    }
}

// The stair codes closing lays, each end looked up by walking every point and every lift.
void WalkedStairCodes(AshibaData& a) {
    const double base = DanHAt(a, 0);
    auto pointOf = [&](double x) {
        for (int k = 0; k <= a.PointNum; ++k)
            if (std::abs(Ashiba_Dist(a, k) - x) <= 10) return k;
        return 0;
    };
    auto liftOf = [&](double h) {
        for (int j = 0; j <= a.Dansu && a.DanH.contains(j); ++j)
            if (std::abs(DanHAt(a, j) - base - h) <= 10) return j;
        return 0;
    };
    const int n = std::clamp<int>(a.KaidanNum, 0,
                                  a.KaidanX1.isSized() ? std::max(0, a.KaidanX1.ubound()) : 0);
    for (int i = 1; i <= n; ++i) {
        int s1 = pointOf(ValueOr0(a.KaidanX1, i)), s2 = pointOf(ValueOr0(a.KaidanX2, i));
        int d1 = liftOf(ValueOr0(a.KaidanY1, i)), d2 = liftOf(ValueOr0(a.KaidanY2, i));
        if (d2 < d1) {
            std::swap(d1, d2);
            std::swap(s1, s2);
        }
        int lift = d1;
        if (s2 <= s1) {
            for (int k = s1; k >= s2 + 1; --k) a.setDanSyu(k, lift = std::min(lift + 1, d2), -1);
        } else {
            for (int k = s1 + 1; k <= s2; ++k) a.setDanSyu(k, lift = std::min(lift + 1, d2), 1);
        }
    }
}

// `count` values from `lower` on, each drawn from `pick`.
template <class Pick>
platform::BoundedArray<float> RandomList(int32_t lower, int count, Pick pick) {
    auto l = platform::BoundedArray<float>::withBounds(lower, lower + count - 1);
    for (float& v : l) v = pick();
    return l;
}

// A scaffold of a few spans and lifts whose points, heights, stairs and handrails are drawn
// from few values (so that ends often lie within 10 mm of several points and lifts), with now
// and then a list starting elsewhere than 1, a count past its list, or a value NaN or infinite.
AshibaData RandomScaffold(std::mt19937& rng) {
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto chance = [&](int percent) { return uniform(1, 100) <= percent; };
    auto odd = [&](float v) {
        const int r = uniform(1, 40);
        return r == 1 ? kNaN : r == 2 ? kInf : r == 3 ? -kInf : v;
    };
    auto lowerBound = [&](int usual) {
        return chance(80) ? usual : std::vector<int>{-3, 0, 1, 2, 5}[uniform(0, 4)];
    };
    const int spans = uniform(1, 8), lifts = uniform(1, 6);
    AshibaData a = MakeScaffold(spans, 1800, lifts, 1700, chance(50) ? 200 : -1, chance(30));
    auto place = [&] { return odd(static_cast<float>(uniform(-1, 6) * 900 + uniform(-12, 12))); };
    for (int k = 0; k <= spans; ++k)
        if (chance(30)) a.X(k) = place();
    if (chance(10)) a.X = RandomList(lowerBound(0), spans + 1, place);
    auto height = [&] { return odd(static_cast<float>(uniform(-1, 6) * 850 + uniform(-12, 12))); };
    for (int j = 0; j <= lifts; ++j)
        if (chance(20)) a.DanH(j) = height();
    if (chance(10)) a.DanH = RandomList(lowerBound(0), lifts + 1, height);
    if (chance(20)) a.Waku = {};  // no table: no stair codes

    const int flights = uniform(0, 12);
    for (auto* l : {&a.KaidanX1, &a.KaidanX2})
        *l = RandomList(lowerBound(1), std::max(0, flights + uniform(-2, 2)), place);
    for (auto* l : {&a.KaidanY1, &a.KaidanY2})
        *l = RandomList(lowerBound(1), std::max(0, flights + uniform(-2, 2)), height);
    a.KaidanNum = static_cast<int16_t>(flights + (chance(20) ? uniform(-3, 3) : 0));

    const int rails = uniform(0, 12);
    a.AsList = RandomList(lowerBound(1), rails, [&] {
        return static_cast<float>(uniform(0, lifts + 1) * 1000 + uniform(0, spans + 1));
    });
    a.AsListNum = static_cast<int16_t>(rails + (chance(20) ? uniform(-3, 3) : 0));
    return a;
}

// The box deletes exactly what removing one at a time deleted, in the same order, with the
// same bounds and counts, on a plain record and on a thousand drawn ones.
TEST(BulkEdit, TheDeleteBoxRemovesWhatRemovingOneAtATimeRemoved) {
    struct Box {
        double x1, y1, x2, y2;
    };
    AshibaData plain = MakeScaffold(6, 1800, 4, 1700, 200);
    plain.AsListNum = 5;
    plain.AsList.redim(1, 5);
    for (int i = 1; i <= 5; ++i) plain.setTesuriPos(i, ((i % 4) + 1) * 1000 + i);
    plain.KaidanNum = 4;
    for (auto* l : {&plain.KaidanX1, &plain.KaidanX2, &plain.KaidanY1, &plain.KaidanY2})
        l->redim(1, 4);
    for (int i = 1; i <= 4; ++i) {
        plain.KaidanX1(i) = 1800.0f * (i - 1), plain.KaidanY1(i) = 1700.0f * (i - 1);
        plain.KaidanX2(i) = 1800.0f * i, plain.KaidanY2(i) = 1700.0f * i;
    }

    std::mt19937 rng(76);
    std::vector<std::pair<AshibaData, Box>> cases;
    for (const Box b : {Box{-100, -100, 3700, 5000}, Box{3500, 1000, 12000, 9000},
                        Box{-5000, -5000, 20000, 20000}, Box{100, 100, 200, 200}})
        cases.emplace_back(plain, b);
    for (int n = 0; n < 1000; ++n) {
        auto coord = [&] { return std::uniform_int_distribution<int>(-3000, 12000)(rng); };
        const Box b{double(coord()), double(coord()), double(coord()), double(coord())};
        cases.emplace_back(RandomScaffold(rng), b);
    }
    int removedSome = 0, removedAll = 0;
    for (std::size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(n);
        const auto& [rec, box] = cases[n];
        AshibaData expected = rec;
        OneByOneBoxDelete(expected, box.x1, box.y1, box.x2, box.y2);
        AshibaData actual = rec;
        AshibaEditor ed(actual, {});  // no undo folder: no step files
        ed.setTool(kToolDel);
        ed.leftPress(box.x1, box.y1, false, kBulkTol);
        ed.move(true);
        ed.release(box.x2, box.y2, kBulkTol);
        // Byte for byte: the values may be NaN.
        ASSERT_EQ(document::EncodeValue(actual), document::EncodeValue(expected));
        if (actual.AsListNum != rec.AsListNum || actual.KaidanNum != rec.KaidanNum) ++removedSome;
        if (rec.AsListNum > 1 && actual.AsListNum == 0) ++removedAll;
    }
    // The cases reach both a partial and a whole removal.
    EXPECT_GT(removedSome, 100);
    EXPECT_GT(removedAll, 10);
}

// Closing lays the stair codes at the first point and the first lift within 10 mm of each end,
// as walking them all did: on a plain record, and on drawn ones whose points and lifts lie out
// of order, twice within 10 mm, or at NaN or infinity.
TEST(BulkEdit, ClosingFindsTheStairEndsWalkingEveryPointAndLiftFound) {
    AshibaData plain = MakeScaffold(6, 1800, 4, 1700, -1);
    plain.X(3) = plain.X(2) + 5;  // points 2 and 3 lie 5 mm apart: an end there takes point 2
    plain.KaidanNum = 3;
    for (auto* l : {&plain.KaidanX1, &plain.KaidanX2, &plain.KaidanY1, &plain.KaidanY2})
        l->redim(1, 3);
    const float ends[3][4] = {{3, 0, 3608, 3395}, {9000, 1700, 7200, 0}, {10800, 6800, 9008, 3400}};
    for (int i = 1; i <= 3; ++i) {
        plain.KaidanX1(i) = ends[i - 1][0], plain.KaidanY1(i) = ends[i - 1][1];
        plain.KaidanX2(i) = ends[i - 1][2], plain.KaidanY2(i) = ends[i - 1][3];
    }
    std::vector<AshibaData> cases{plain};
    std::mt19937 rng(7600);
    for (int n = 0; n < 1000; ++n) cases.push_back(RandomScaffold(rng));

    int laid = 0;
    for (std::size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(n);
        AshibaData actual = cases[n];
        Ashiba_CloseUpdate(actual);
        // Closed without stairs (the stairs change nothing else), then the stairs laid by the
        // walk.
        AshibaData expected = cases[n];
        expected.KaidanNum = 0;
        Ashiba_CloseUpdate(expected);
        expected.KaidanNum = cases[n].KaidanNum;
        WalkedStairCodes(expected);
        ASSERT_EQ(document::EncodeValue(actual), document::EncodeValue(expected));
        for (int16_t v : actual.DanSyu) laid += v != 0;
    }
    EXPECT_GT(laid, 500);  // the cases lay codes, not only empty tables

    // The plain record: a flight from point 0 on the foot to point 2 on lift 2 (point 3 lies
    // within 10 mm too); one from point 5 on lift 1 down to point 4 on the foot, given top end
    // first; one from point 6 on lift 4 down to point 5 on lift 2.
    AshibaData a = plain;
    Ashiba_CloseUpdate(a);
    EXPECT_EQ(a.danSyu(1, 1), 1);
    EXPECT_EQ(a.danSyu(2, 2), 1);
    EXPECT_EQ(a.danSyu(3, 2), 0);
    EXPECT_EQ(a.danSyu(5, 1), 1);
    EXPECT_EQ(a.danSyu(4, 1), 0);
    EXPECT_EQ(a.danSyu(6, 3), 1);
}

}  // namespace
}  // namespace plenova::scaffold
