#include "geometry/numeric.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace g = plenova::geometry;

TEST(SwapVar, ExchangesValuesOfAnyType) {
    int a = 1, b = 2;
    g::Swap_Var(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    std::string s = "左", t = "right";
    g::Swap_Var(s, t);
    EXPECT_EQ(s, "right");
    EXPECT_EQ(t, "左");
}

TEST(ValNumText, NumbersOutOfFreeText) {
    struct Case {
        std::string text;
        float value;
    };
    const std::vector<Case> cases = {
        {"", 0.0f},
        {"   ", 0.0f},
        {" 42 ", 42.0f},
        {"-7.25", -7.25f},
        {"+3", 3.0f},
        {".5", 0.5f},
        {"1,234", 1234.0f},  // thousands separator
        {"1,234.5", 1234.5f},
        {"1e3", 1000.0f},
        {"1.5E-2", 0.015f},
        {"3.4e38", 3.4e38f},
        // Not a number as it stands: digits, ".", "," and a leading "-" are kept.
        {"12.5mm", 12.5f},
        {"約-3,000", -3000.0f},
        {"5-3", 53.0f},
        {"--5", -5.0f},
        {"W=1,500mm", 1500.0f},
        {"幅 2.5 m", 2.5f},
        // Kept text that is still not a number: its leading numeric part.
        {"1.2.3", 1.2f},
        {"v1.5,2.5", 1.5f},
        {"abc", 0.0f},
        {"-", 0.0f},
        {"１２", 0.0f},  // full-width digits are not kept
        // Beyond the range of a 32-bit float: no number.
        {"1e400", 0.0f},
        {"5e38", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_FLOAT_EQ(g::Val_NumText(c.text), c.value);
    }
    EXPECT_EQ(g::Val_NumText(2.5), 2.5f);
    EXPECT_EQ(g::Val_NumText(-0.1), -0.1f);
    EXPECT_EQ(g::Val_NumText(1e300), 0.0f);
}

TEST(MoveControlBy, MovesResizesOrBoth) {
    const g::ControlRect start{100, 200, 300, 400};
    struct Case {
        double dx, dy, dw, dh;
        g::ControlRect result;
    };
    const std::vector<Case> cases = {
        {0, 0, 120, 0, {100, 200, 420, 400}},    // widened only
        {0, 0, 0, -50, {100, 200, 300, 350}},    // lowered only
        {10, -5, 0, 0, {110, 195, 300, 400}},    // moved only
        {10, -5, 20, 30, {110, 195, 320, 430}},  // both in one step
        {0, 0, -500, 0, {100, 200, 0, 400}},     // a size never goes below 0
        {0, 0, 0, 0, {100, 200, 300, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + " " + std::to_string(c.dy) + " " +
                     std::to_string(c.dw) + " " + std::to_string(c.dh));
        EXPECT_EQ(g::Move_ControlBy(start, c.dx, c.dy, c.dw, c.dh), c.result);
    }
}
