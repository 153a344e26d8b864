/*
 * Checks the jitter sample tables and the camera shifts made from them. GL_SetJitterTable fills a
 * table for a listed sample count, JitterTables keeps filled tables for reuse, and JitterOffsets
 * scales the samples by the orbit distance and the surface size.
 */
#include "view3d/core/jitter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plenova::view3d::core {
namespace {

TEST(Jitter, OnlyTheListedCountsHaveTables) {
    // 65 and 67 sit on either side of the valid 66, and zero and negative counts must be refused
    // as well. A refusal returns 0 and leaves the table empty, while success returns -1.
    for (int n : {0, 1, 7, 10, 16, 65, 67, -2}) {
        JitterTable t;
        EXPECT_EQ(GL_SetJitterTable(n, t), 0) << n;
        EXPECT_EQ(t.N, 0);
        EXPECT_FALSE(HasJitterTable(n));
    }
    for (int n : kJitterSampleCounts) {
        JitterTable t;
        EXPECT_EQ(GL_SetJitterTable(n, t), -1) << n;
        EXPECT_EQ(t.N, n);
        EXPECT_EQ(t.X.size(), std::size_t(n));
        EXPECT_EQ(t.Y.size(), std::size_t(n));
    }
}

TEST(Jitter, FirstSamplesAndRanges) {
    struct Case {
        int n;
        float x1, y1, x2, y2;
    };
    const Case cases[] = {
        {2, 0.25f, 0.75f, 0.75f, 0.25f},
        {3, 0.5033922635f, 0.8317967229f, 0.7806016275f, 0.2504380877f},
        {5, 0.5f, 0.5f, 0.3f, 0.1f},
        {8, -0.334818f, 0.435331f, 0.286438f, -0.393495f},
        {15, 0.285561f, 0.188437f, 0.360176f, -0.065688f},
        {24, 0.030245f, 0.136384f, 0.018865f, -0.348867f},
        {66, 0.266377f, -0.218171f, -0.170919f, -0.429368f},
    };
    for (const Case& c : cases) {
        JitterTable t;
        GL_SetJitterTable(c.n, t);
        // Pinning the first pairs catches swapped axes: for count 2, exchanging X and Y would
        // still pass the range and mean checks below.
        EXPECT_FLOAT_EQ(t.X[0], c.x1) << c.n;
        EXPECT_FLOAT_EQ(t.Y[0], c.y1) << c.n;
        EXPECT_FLOAT_EQ(t.X[1], c.x2) << c.n;
        EXPECT_FLOAT_EQ(t.Y[1], c.y2) << c.n;
    }
    // The small tables lie in 0..1 and average about half a step; the large ones centre on 0.
    for (int n : kJitterSampleCounts) {
        JitterTable t;
        GL_SetJitterTable(n, t);
        double sx = 0, sy = 0;
        for (int i = 0; i < n; ++i) {
            const float lo = n <= 6 ? 0.0f : -0.5f, hi = n <= 6 ? 1.0f : 0.5f;
            EXPECT_GE(t.X[i], lo);
            EXPECT_LE(t.X[i], hi);
            EXPECT_GE(t.Y[i], lo);
            EXPECT_LE(t.Y[i], hi);
            sx += t.X[i];
            sy += t.Y[i];
        }
        const double centre = n <= 6 ? 0.5 : 0.0;
        // For count 2 the x samples 0.25 and 0.75 sum to 1, and 1 / 2 = 0.5.
        EXPECT_NEAR(sx / n, centre, 0.1) << n;
        EXPECT_NEAR(sy / n, centre, 0.1) << n;
    }
}

TEST(Jitter, TablesAreFilledOnFirstUseAndKept) {
    JitterTables tables;
    EXPECT_FALSE(tables.loaded(8));
    const JitterTable* a = tables.get(8);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(tables.loaded(8));
    EXPECT_FALSE(tables.loaded(4));
    // The same pointer comes back, so the table is neither rebuilt nor moved by a second request.
    // An unlisted count gives null, which callers must check.
    EXPECT_EQ(tables.get(8), a);
    EXPECT_EQ(tables.get(7), nullptr);
}

TEST(Jitter, OffsetsScaleWithDistanceAndSurface) {
    CameraState cam;
    cam.GL_Distance = 10000;
    cam.GL_Fovy = 30;
    JitterTable t;
    GL_SetJitterTable(4, t);
    const auto off = JitterOffsets(cam, t, 800, 400);
    ASSERT_EQ(off.size(), 4u);
    // S is about 11547, so stepX is about 8.66 and stepY about 34.64; the first sample (0.375,
    // 0.25) then shifts by about (3.248, 8.660).
    const double S = 2 * 10000 * std::tan(30 * 3.1415926 / 180);
    const double stepX = 0.6 * S / 800, stepY = 0.6 * S * 2.0 / 400;
    EXPECT_NEAR(off[0].dx, stepX * 0.375, 1e-3);
    EXPECT_NEAR(off[0].dy, stepY * 0.25, 1e-3);
    EXPECT_NEAR(off[3].dx, stepX * 0.625, 1e-3);
    EXPECT_NEAR(off[3].dy, stepY * 0.75, 1e-3);
    // Twice the distance doubles every shift; the walk camera uses the same orbit distance.
    cam.GL_Distance = 20000;
    cam.GL_WalkMode = 1;
    const auto far = JitterOffsets(cam, t, 800, 400);
    EXPECT_NEAR(far[2].dx, 2 * off[2].dx, 1e-3);
    // A surface without width yields no offsets, as the step would divide by zero.
    EXPECT_TRUE(JitterOffsets(cam, t, 0, 400).empty());
}

}  // namespace
}  // namespace plenova::view3d::core
