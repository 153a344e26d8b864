// Records with values no editor makes (counts that disagree with the arrays, non-finite and huge
// numbers, unknown styles, levels beyond the list): the export finishes and writes a sound file.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "dxf_test_support.h"

namespace plenova::exports::dxf {
namespace {

using namespace testing;
using document::ZukeiData;

class RandomRecords {
  public:
    explicit RandomRecords(uint32_t seed) : rng_(seed) {}

    float value() {
        switch (pick(12)) {
            case 0:
                return std::numeric_limits<float>::quiet_NaN();
            case 1:
                return pick(2) ? std::numeric_limits<float>::infinity()
                               : -std::numeric_limits<float>::infinity();
            case 2:
                return pick(2) ? 3e38f : -3e38f;
            case 3:
                return 0;
            case 4:
                return float(pick(5));
            default:
                return std::uniform_real_distribution<float>(-20000, 20000)(rng_);
        }
    }
    platform::BoundedArray<float> array() {
        std::vector<float> v(pick(9));
        for (float& f : v) f = value();
        auto a = Floats(v);
        if (pick(6) == 0) a.erase();  // never sized
        return a;
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    ZukeiData figure() {
        static const uint8_t kinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 0, 99};
        static const uint8_t styles[] = {0, 1, 2, 10, 20, 30, 31, 40, 50, 77};
        ZukeiData z;
        z.Syu = kinds[pick(std::size(kinds))];
        z.Keijo3D = styles[pick(std::size(styles))];
        z.ShowFlg = pick(8) ? -1 : 0;
        z.PaintStyle = static_cast<int16_t>(pick(12) - 1);
        z.PointNum = pick(12) - 2;
        z.X = array();
        z.Y = array();
        z.Takasa = array();
        z.OutNum = static_cast<int16_t>(pick(6) - 1);
        z.OutX = array();
        z.OutY = array();
        z.TopNum = static_cast<int16_t>(pick(6));
        z.TopTakasa = array();
        z.Size3D = array();
        z.TopOffX = pick(4) ? Floats({0}) : array();
        z.TopOffY = pick(4) ? Floats({0}) : array();
        z.LineWidth = value();
        z.Size2 = value();
        z.YaSyu = static_cast<int16_t>(pick(7) - 1);
        z.YaSize = value();
        z.Koubai = static_cast<uint8_t>(pick(4));
        z.GazouNo = static_cast<int16_t>(pick(4) - 1);
        z.Levellayer = static_cast<int16_t>(pick(6) - 1);
        if (pick(3) == 0) {
            z.Kai = platform::BoundedArray<int16_t>::withBounds(1, 0);
            z.Kai.append(static_cast<int16_t>(pick(5) - 1));
        }
        z.Name = pick(3) ? "" : std::string("n\n") + char('A' + pick(3));
        return z;
    }

    document::PageData page() {
        document::PageData p = Page(value());
        for (int i = 0; i < 40; ++i) Add(p, figure());
        for (int s = 0; s < 3; ++s) {
            document::RitsumenData e;
            e.X1 = value(), e.Y1 = value(), e.X2 = value(), e.Y2 = value();
            e.Kai = static_cast<int16_t>(pick(4) - 1);
            e.Lvl = value();
            e.setMirrored(pick(2));
            for (int i = 0; i < 8; ++i) AddToSheet(e, figure());
            if (pick(3) == 0) e.ObjCount = static_cast<int16_t>(e.ObjCount + 5);  // beyond the list
            Add(p, e);
        }
        if (pick(3) == 0) p.ObjCount = static_cast<int16_t>(p.ObjCount + 3);
        return p;
    }

  private:
    std::mt19937 rng_;
};

TEST(DxfRobustness, StrangeRecordsGiveASoundFile) {
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        RandomRecords r(seed);
        const document::PageData page = r.page();
        for (int16_t mode : {0, -1}) {
            DxfLayerTable layers;
            std::string text;
            ASSERT_NO_THROW(text = ExportText(page, layers, mode, &page, 1)) << seed;
            EXPECT_EQ(CheckTags(text), std::vector<std::string>{}) << "seed " << seed;
        }
    }
}

}  // namespace
}  // namespace plenova::exports::dxf
