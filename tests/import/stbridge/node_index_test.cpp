// The node index answers every id as a plain map from id to the last position holding it,
// whether the ids are numbered densely enough to be looked up by id or go through the hash
// table.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "import/stbridge/stb_id_table.h"

using plenova::import::stbridge::StbNodeIndex;

namespace {

struct IdOnly {
    int32_t id = 0;
};

std::vector<IdOnly> IdNodes(const std::vector<int32_t>& ids) {
    std::vector<IdOnly> out;
    for (int32_t id : ids) out.push_back({id});
    return out;
}

std::vector<int32_t> IdRun(int32_t from, int32_t count, int32_t step) {
    std::vector<int32_t> ids;
    for (int32_t k = 0; k < count; ++k) ids.push_back(from + k * step);
    return ids;
}

TEST(StbNodeIndex, AnswersAsAMapFromIdToTheLastPosition) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* name;
        std::vector<int32_t> ids;
        bool direct;  // the path the index is expected to take
    };
    std::vector<int32_t> shuffled = IdRun(1, 200, 1);
    for (std::size_t k = 0; k + 7 < shuffled.size(); k += 7)
        std::swap(shuffled[k], shuffled[k + 5]);
    std::vector<int32_t> repeated = IdRun(10, 50, 1);
    repeated.insert(repeated.end(), {10, 30, 59, 30});  // later records win
    const Case cases[] = {
        {"1 .. n", IdRun(1, 300, 1), true},
        {"out of order", shuffled, true},
        {"from a negative start", IdRun(-150, 300, 1), true},
        {"every other id", IdRun(5, 300, 2), true},
        {"repeated ids", repeated, true},
        {"one node", {42}, true},
        {"one node at the lowest id", {kMin}, true},
        {"the ends of the id range", {kMax, kMin, kMax - 1, kMin + 1}, false},
        {"spread", IdRun(-1000000, 300, 7919), false},
        {"gaps past twice the count", IdRun(0, 100, 3), false},
    };
    for (const Case& c : cases) {
        std::unordered_map<int32_t, int32_t> plain;
        for (std::size_t k = 0; k < c.ids.size(); ++k) plain[c.ids[k]] = int32_t(k + 1);
        StbNodeIndex index;
        index.assign(IdNodes(c.ids));
        EXPECT_EQ(index.direct(), c.direct) << c.name;
        // Every id, its neighbours (gaps and the ends of the span) and the extremes.
        std::vector<int32_t> probes = {0, 1, -1, kMin, kMax, kMin + 1, kMax - 1};
        for (int32_t id : c.ids)
            for (int64_t d = -2; d <= 2; ++d)
                if (int64_t{id} + d >= kMin && int64_t{id} + d <= kMax)
                    probes.push_back(static_cast<int32_t>(id + d));
        for (int32_t id : probes) {
            const auto it = plain.find(id);
            EXPECT_EQ(index.find(id), it == plain.end() ? 0 : it->second)
                << c.name << ", id " << id;
        }
    }
}

TEST(StbNodeIndex, AssignReplacesWhatWasThereAndClearEmpties) {
    StbNodeIndex index;
    index.assign(IdNodes(IdRun(1, 10, 1)));
    index.assign(IdNodes(IdRun(1000, 3, 50000)));  // dense, then hashed
    EXPECT_FALSE(index.direct());
    EXPECT_EQ(index.find(1), 0);
    EXPECT_EQ(index.find(101000), 3);
    index.assign(IdNodes({7, 8}));  // hashed, then dense
    EXPECT_TRUE(index.direct());
    EXPECT_EQ(index.find(101000), 0);
    EXPECT_EQ(index.find(8), 2);
    index.assign(IdNodes({}));
    EXPECT_FALSE(index.contains(7));
    index.assign(IdNodes({5}));
    index.clear();
    EXPECT_FALSE(index.contains(5));
}

}  // namespace
