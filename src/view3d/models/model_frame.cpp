/*
 * Computes the cosines and sines of evenly spaced ring angles and hands them out as spans. Up to
 * 64 sides the spans point into tables filled on the first call and kept until the program ends;
 * above that the values go into the caller's scratch vector. The tables are function-local
 * statics, so globals of other source files can ask for rings during start-up, whatever the order
 * of initialisation.
 */
#include "view3d/models/model_frame.h"

#include <array>
#include <cmath>

namespace plenova::view3d::models {

namespace {

constexpr int kTabledMax = 64;

enum class Step { Single, Double };

void Fill(Step step, int n, float* c, float* s) {
    for (int i = 1; i <= n; ++i) {
        if (step == Step::Single) {
            // The step is rounded to float before it is multiplied by i; doing the product in
            // double would change the last bits of the points.
            const float theta = static_cast<float>(6.283186 / n) * static_cast<float>(i);
            c[i - 1] = std::cos(theta);
            s[i - 1] = std::sin(theta);
        } else {
            const double theta = 6.2831852 / n * i;
            c[i - 1] = static_cast<float>(std::cos(theta));
            s[i - 1] = static_cast<float>(std::sin(theta));
        }
    }
}

// Every side count up to kTabledMax, laid out one after another: n starts at n(n − 1)/2.
struct Tables {
    static constexpr int kTotal = kTabledMax * (kTabledMax + 1) / 2;
    std::array<float, kTotal> cos{};
    std::array<float, kTotal> sin{};
    explicit Tables(Step step) {
        for (int n = 1; n <= kTabledMax; ++n) Fill(step, n, &cos[Start(n)], &sin[Start(n)]);
    }
    // n = 3 takes elements 3 to 5; n = 64 starts at 2016 and ends just below kTotal = 2080.
    static int Start(int n) { return n * (n - 1) / 2; }
};

RingAngles Ring(const Tables& tables, Step step, int n, std::vector<float>& scratch) {
    if (n <= kTabledMax) {
        const int start = Tables::Start(n);
        return {std::span<const float>(&tables.cos[start], n),
                std::span<const float>(&tables.sin[start], n)};
    }
    // Cosines fill the first n floats and sines the next n, so n = 100 takes 200. The spans point
    // into scratch and hold only until it is next resized or refilled.
    scratch.resize(2 * std::size_t(n));
    Fill(step, n, scratch.data(), scratch.data() + n);
    return {std::span<const float>(scratch.data(), n),
            std::span<const float>(scratch.data() + n, n)};
}

}  // namespace

RingAngles SingleStepRing(int n, std::vector<float>& scratch) {
    static const Tables tables(Step::Single);
    return Ring(tables, Step::Single, n, scratch);
}

RingAngles DoubleStepRing(int n, std::vector<float>& scratch) {
    static const Tables tables(Step::Double);
    return Ring(tables, Step::Double, n, scratch);
}

RingAngles TenDegreeRing() {
    struct Table {
        std::array<float, 36> cos{}, sin{};
        Table() {
            for (int i = 1; i <= 36; ++i) {
                const float theta = 0.1745329f * static_cast<float>(i);
                cos[i - 1] = std::cos(theta);
                sin[i - 1] = std::sin(theta);
            }
        }
    };
    static const Table table;
    return {table.cos, table.sin};
}

}  // namespace plenova::view3d::models
