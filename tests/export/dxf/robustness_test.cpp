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

// Builds pages, cranes and catalogue models from one seeded generator, and the two tests below
// export them and check the text tag by tag. All the draws come from a single stream through
// pick() and value(), so a seed printed with a failure rebuilds the same records on the same
// standard library. Adding, removing or reordering one draw changes every record made after it.
// The builders return plain records, with no attempt to make their fields agree with each other.
class RandomRecords {
  public:
    explicit RandomRecords(uint32_t seed) : rng_(seed) {}

    // Special cases 0 to 4 each have a chance of 1 in 12, and the other 7 in 12 are ordinary
    // lengths, so enough geometry stays finite for the export to have something to write.
    float value() {
        switch (pick(12)) {
            case 0:
                return std::numeric_limits<float>::quiet_NaN();
            case 1:
                return pick(2) ? std::numeric_limits<float>::infinity()
                               : -std::numeric_limits<float>::infinity();
            case 2:
                // Finite by itself, but near the limit of a float (about 3.4e38): adding two of
                // them gives infinity, so a finiteness check on the input alone would not catch
                // it.
                return pick(2) ? 3e38f : -3e38f;
            case 3:
                return 0;
            case 4:
                // Whole numbers from 0 to 4 come up often enough to give equal points and zero
                // differences, which the wide range below hardly ever does.
                return float(pick(5));
            default:
                return std::uniform_real_distribution<float>(-20000, 20000)(rng_);
        }
    }
    // Draws its own length, 0 to 8, at each call. Two arrays of one record, such as X and Y,
    // therefore usually differ in length.
    platform::BoundedArray<float> array() {
        std::vector<float> v(pick(9));
        for (float& f : v) f = value();
        auto a = Floats(v);
        if (pick(6) == 0) a.erase();  // never sized
        return a;
    }
    // Both ends of the distribution are included, so the result is 0 to n - 1. n must be at least
    // 1, or the range would be empty, which the distribution does not allow.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    ZukeiData figure() {
        static const uint8_t kinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 0, 99};
        static const uint8_t styles[] = {0, 1, 2, 10, 20, 30, 31, 40, 50, 77};
        ZukeiData z;
        z.Syu = kinds[pick(std::size(kinds))];
        z.Keijo3D = styles[pick(std::size(styles))];
        // pick() is zero in one case out of eight, so most figures carry -1 here.
        z.ShowFlg = pick(8) ? -1 : 0;
        z.PaintStyle = static_cast<int16_t>(pick(12) - 1);
        // Gives -2 to 9 while the arrays hold 0 to 8 values, so the count can be negative, too
        // small or too large.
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
            // Bounds 1 to 0 make an empty array whose first appended element gets index 1. The
            // single value is -1 to 3.
            z.Kai = platform::BoundedArray<int16_t>::withBounds(1, 0);
            z.Kai.append(static_cast<int16_t>(pick(5) - 1));
        }
        // The line feed matters because DXF puts each value on a line of its own: written
        // unchanged, it would split the value and shift every tag after it.
        z.Name = pick(3) ? "" : std::string("n\n") + char('A' + pick(3));
        return z;
    }

    // A crane part with a count that may disagree with its arrays.
    document::CranePartData part() {
        document::CranePartData c;
        c.Syu = static_cast<int16_t>(pick(5));
        c.Num = static_cast<int16_t>(pick(10) - 1);
        c.X = array(), c.Y = array(), c.Z = array();
        return c;
    }
    // Fills a with 0 to 3 records from the given member function and sets count to the real size
    // less one, equal or plus one. Three records give a count of 2, 3 or 4, and an empty list
    // gives -1, 0 or 1.
    template <class T>
    void list(int16_t& count, platform::BoundedArray<T>& a, T (RandomRecords::*make)()) {
        std::vector<T> v(pick(4));
        for (T& t : v) t = (this->*make)();
        a = platform::BoundedArray<T>::withBounds(1, 0);
        for (const T& t : v) a.append(t);
        count = static_cast<int16_t>(static_cast<int>(v.size()) + pick(3) - 1);
    }
    document::TcPipeData tcPipe() {
        // A braced list evaluates its elements from left to right, so the draws keep a fixed
        // order. Function arguments would give no such guarantee, and one seed could then mean
        // different records.
        return {value(), value(), value(), value(), value(), value(), value()};
    }
    document::TcWireData tcWire() { return {value(), value(), value(), value(), value(), value()}; }
    document::KcExtraData kcExtra() {
        return {static_cast<int16_t>(pick(200) - 100),
                {value(), value()},
                {value(), value()},
                {value(), value()}};
    }
    document::RcAxleData axle() { return {value(), value(), value(), value()}; }

    // One model of each crane kind with strange sizes and counts.
    document::Catalogues cranes() {
        document::Catalogues c;
        document::TCraneSpec t;
        t.KisyuName = pick(2) ? "OTH" : "";
        t.JibuX = value(), t.JibuWidth = value(), t.TcSize1 = value(), t.TcSize2 = value();
        t.TcSize3 = value(), t.TcSize4 = value();
        // -1 to 2, drawn without regard to the lengths of the two arrays on the next line.
        t.Base.QuadNum = static_cast<int16_t>(pick(4) - 1);
        t.Base.X = array(), t.Base.Y = array();
        t.BodyX = value(), t.BodyY = value(), t.BodyLength = value(), t.BodyTop = value();
        t.BodyWidth = value(), t.BodyHeight = value();
        t.TcSize5 = value(), t.TcSize6 = value(), t.TcSize7 = value(), t.TcSize8 = value();
        t.TcSize9 = value(), t.TcSize10 = value(), t.TcSize11 = value(), t.TcSize12 = value();
        t.TcSize13 = value();
        t.TcFlg = static_cast<int16_t>(pick(2));
        list(t.PipeNum, t.Pipe, &RandomRecords::tcPipe);
        list(t.WireNum, t.Wire, &RandomRecords::tcWire);
        c.TCraneNum = 1;
        // The lists are indexed from 1, and the single model sits at index 1 to match the count of
        // 1.
        c.TCraneList.redim(1, 1);
        c.TCraneList(1) = t;

        document::KCraneSpec k;
        static const char* const names[] = {"", "リープヘル", "U100"};
        k.KisyuName = names[pick(3)];
        k.Body = part();
        k.CrawlerWidth = value(), k.CrawlerLength = value(), k.CrawlerHeight = value();
        k.CrawlerOffset = value(), k.FrameX = value();
        list(k.LowerNum, k.Lower, &RandomRecords::part);
        list(k.UpperNum, k.Upper, &RandomRecords::part);
        k.BoomFootX = value(), k.BoomFootZ = value();
        list(k.KcExtraNum, k.KcExtra, &RandomRecords::kcExtra);
        k.KcSize1 = value(), k.KcSize3 = value(), k.KcSize5 = value();
        c.KCraneNum = 1;
        c.KCraneList.redim(1, 1);
        c.KCraneList(1) = k;

        document::RCraneSpec r;
        r.CarWidth = value();
        list(r.AxleNum, r.Axle, &RandomRecords::axle);
        r.Body = part();
        list(r.LowerNum, r.Lower, &RandomRecords::part);
        list(r.UpperNum, r.Upper, &RandomRecords::part);
        r.BoomWidth = value(), r.RcSize2 = value(), r.BoomBaseLength = value();
        r.BoomMaxLength = value(), r.BoomFootX = value(), r.BoomFootZ = value();
        r.OutWidth = value(), r.OutDepth = value();
        // These two arrays keep the size the record gives them, so here just the values are
        // strange, not the lengths.
        for (float& v : r.OutPosX) v = value();
        for (float& v : r.OutPosY) v = value();
        c.RCraneNum = 1;
        c.RCraneList.redim(1, 1);
        c.RCraneList(1) = r;
        return c;
    }

    document::MachineData crane(int16_t kind) {
        // 2000000000 still fits an int32_t (limit 2147483647), but two such lengths added as
        // int32_t would overflow.
        static const int32_t lengths[] = {0, -5000, 3900, 20000, 2000000000};
        document::MachineData m;
        m.Syubetsu = kind;
        // 0 to 2, while cranes() fills just index 1 of each list.
        m.Kisyu = static_cast<int16_t>(pick(3));
        m.X1 = value(), m.Y1 = value(), m.X2 = value(), m.Y2 = value();
        m.X3 = value(), m.Y3 = value();
        // -50 to 149, so negative angles and angles past the vertical both occur.
        m.BoomAngle = static_cast<int16_t>(pick(200) - 50);
        m.BoomLength = lengths[pick(5)];
        m.JibuAngle = static_cast<int16_t>(pick(200) - 50);
        m.JibuLength = lengths[pick(5)];
        m.TcDai = static_cast<int16_t>(pick(3) - 1);
        m.Out = value(), m.Takasa = value();
        m.LevelNum = static_cast<uint8_t>(pick(3));
        m.TakasaList1 = array(), m.TakasaList2 = array();
        return m;
    }

    document::PageData page() {
        // Even the value the page is made with may be zero, negative or not finite.
        document::PageData p = Page(value());
        for (int i = 0; i < 40; ++i) Add(p, figure());
        for (int s = 0; s < 3; ++s) {
            document::RitsumenData e;
            e.X1 = value(), e.Y1 = value(), e.X2 = value(), e.Y2 = value();
            e.Kai = static_cast<int16_t>(pick(4) - 1);
            e.Lvl = value();
            e.setMirrored(pick(2));
            for (int i = 0; i < 8; ++i) AddToSheet(e, figure());
            // Raised only after the eight figures are added, so the adding itself works with a
            // true count.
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
        // Both modes export the same page, each with a new layer table, so the second run cannot
        // lean on names entered by the first.
        for (int16_t mode : {0, -1}) {
            DxfLayerTable layers;
            std::string text;
            ASSERT_NO_THROW(text = ExportText(page, layers, mode, &page, 1)) << seed;
            // Comparing with an empty list, rather than testing for emptiness, makes a failure
            // print the problems found.
            EXPECT_EQ(CheckTags(text), std::vector<std::string>{}) << "seed " << seed;
        }
    }
}

// Cranes with strange records and strange catalogue models (counts beyond their arrays,
// non-finite and huge sizes, booms of two thousand kilometres): the export finishes and writes a
// sound file.
TEST(DxfRobustness, StrangeCranesGiveASoundFile) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        RandomRecords r(seed);
        const document::Catalogues cat = r.cranes();
        document::PageData page = Page(3000);
        for (const int16_t kind :
             {document::MachineData::SyubetsuTower, document::MachineData::SyubetsuCrawler,
              document::MachineData::SyubetsuRough})
            for (int i = 0; i < 2; ++i) Add(page, r.crane(kind));
        // Declared outside the block because the sink refers to it. The writer ends with the
        // block, so text it still holds has arrived before the check.
        std::string text;
        {
            DxfTextWriter w([&text](std::string_view s) { text.append(s); });
            DxfLayerTable layers;
            DxfExportSource src;
            // The source keeps pointers, so page and cat must outlive the export.
            src.page = &page;
            src.catalogues = &cat;
            ASSERT_NO_THROW(Dxf_WriteDocument(w, layers, src)) << seed;
        }
        EXPECT_EQ(CheckTags(text), std::vector<std::string>{}) << "seed " << seed;
    }
}

}  // namespace
}  // namespace plenova::exports::dxf
