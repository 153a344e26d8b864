// The program's own catalogue file, as the build makes it from data/catalogue: it loads, holds
// the models it should, and every model has a plan shape and 3D parts the builders can use.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "document/catalogue.h"
#include "support/fake_ui.h"

using namespace plenova::document;
using plenova::testing::FakeUi;

namespace {

const char* const kBuiltCatalogue = PLENOVA_BUILD_DIR "/data/PN_Buhin.Dat";

class BuiltCatalogue : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        FakeUi ui;
        status_ = Buhin_FileRead(cat_, kBuiltCatalogue, true, ui);
        messages_ = ui.log.size();
    }
    static Catalogues cat_;
    static BuhinFileStatus status_;
    static std::size_t messages_;
};
Catalogues BuiltCatalogue::cat_;
BuhinFileStatus BuiltCatalogue::status_ = BuhinFileStatus::Missing;
std::size_t BuiltCatalogue::messages_ = 0;

struct Box {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    void add(float x, float y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    float width() const { return maxX - minX; }
    float height() const { return maxY - minY; }
    bool contains(float x, float y) const {
        return x >= minX && x <= maxX && y >= minY && y <= maxY;
    }
};

// Twice the signed area of points first..first+n−1 (Y up: negative when clockwise).
double SignedArea2(const BoundedArray<float>& x, const BoundedArray<float>& y, int first, int n) {
    double a = 0;
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        a += double(x(first + i)) * y(first + j) - double(x(first + j)) * y(first + i);
    }
    return a;
}

// A crane part drawn in plan and extruded in 3D: a clockwise polygon (outward side normals) of
// at least three points with a positive height.
void ExpectPrism(const CranePartData& p, const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(p.Syu, 3);
    ASSERT_GE(p.Num, 3);
    EXPECT_LT(SignedArea2(p.X, p.Y, 1, p.Num), 0) << "not clockwise";
    ASSERT_TRUE(p.Z.contains(1) && p.Z.contains(2));
    EXPECT_LT(p.Z(1), p.Z(2));
    EXPECT_GE(p.Z(1), 0);
}

}  // namespace

TEST_F(BuiltCatalogue, LoadsWithEveryKindOfModel) {
    ASSERT_EQ(status_, BuhinFileStatus::Loaded) << kBuiltCatalogue;
    EXPECT_EQ(messages_, 0u);
    EXPECT_GE(cat_.TCraneNum, 3);
    EXPECT_GE(cat_.KCraneNum, 3);
    EXPECT_GE(cat_.RCraneNum, 3);
    EXPECT_GE(cat_.BuhinNum, 10);

    // The writer gives back the file's exact bytes.
    std::ifstream in(kBuiltCatalogue, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(EncodeCatalogues(cat_), bytes);

    // Model names are unique by the merge key across each list, or a document's model would be
    // taken for another one.
    for (auto kind : {CatalogueKind::Tower, CatalogueKind::Crawler, CatalogueKind::Rough,
                      CatalogueKind::Buhin}) {
        for (int32_t i = 1; i <= Catalogue_Count(cat_, kind); ++i) {
            std::string name = Catalogue_ModelName(cat_, kind, i);
            EXPECT_FALSE(name.empty());
            EXPECT_EQ(Catalogue_FindModel(cat_, kind, name), i) << name;
        }
    }

    // Some of the expected classes, found by name.
    EXPECT_GT(Catalogue_FindModel(cat_, CatalogueKind::Crawler, "100t級"), 0);
    EXPECT_GT(Catalogue_FindModel(cat_, CatalogueKind::Rough, "25t級"), 0);
    EXPECT_GT(Catalogue_FindModel(cat_, CatalogueKind::Buhin, "0.8m3級"), 0);
}

TEST_F(BuiltCatalogue, TowerCranesHaveJibsPlatformsAndHouses) {
    ASSERT_EQ(status_, BuhinFileStatus::Loaded);
    for (const auto& t : cat_.TCraneList) {
        SCOPED_TRACE(t.KisyuName);
        ASSERT_GE(t.RowNum, 1);
        for (int i = 1; i <= t.RowNum; ++i) {
            EXPECT_GE(t.Row(i).JibLength, 15000);
            EXPECT_LE(t.Row(i).JibLength, 90000);
            if (i > 1) {
                EXPECT_GT(t.Row(i).JibLength, t.Row(i - 1).JibLength);
            }
        }
        // Platform quadrilaterals: real areas, the first one under the slewing centre.
        ASSERT_GE(t.Base.QuadNum, 1);
        for (int q = 1; q <= t.Base.QuadNum; ++q) {
            EXPECT_GT(std::abs(SignedArea2(t.Base.X, t.Base.Y, 4 * q - 3, 4)), 1e6);
        }
        Box first;
        for (int i = 1; i <= 4; ++i) first.add(t.Base.X(i), t.Base.Y(i));
        EXPECT_TRUE(first.contains(0, 0));
        // The house stands on the counter-jib, behind the mast.
        EXPECT_GT(t.BodyLength, 0);
        EXPECT_GT(t.BodyWidth, 0);
        EXPECT_GT(t.BodyHeight, 0);
        EXPECT_LT(t.BodyX, 0);
        EXPECT_GT(t.JibuWidth, 0);
        EXPECT_GT(t.JibuX, 0);
        EXPECT_GT(t.TcSize1, 0);   // jib depth
        EXPECT_GT(t.TcSize4, 0);   // platform depth
        EXPECT_GT(t.TcSize11, 0);  // mast width
        EXPECT_GT(t.TcSize12, t.TcSize11);
        // Horizontal jibs are marked "OTH"; luffers hang their jib from ropes to the tip.
        const bool flat = t.KisyuName.find("OTH") != std::string::npos;
        if (!flat) {
            int toTip = 0;
            for (const auto& w : t.Wire) toTip += (w.X1 == w.X2 && w.Y1 == w.Y2 && w.Z1 == w.Z2);
            EXPECT_EQ(toTip, 2);
        }
    }
}

TEST_F(BuiltCatalogue, CrawlerCranesHaveTracksAndClockwiseBodies) {
    ASSERT_EQ(status_, BuhinFileStatus::Loaded);
    for (const auto& k : cat_.KCraneList) {
        SCOPED_TRACE(k.KisyuName);
        EXPECT_GT(k.CrawlerWidth, 0);
        EXPECT_GT(k.CrawlerLength, 2 * k.CrawlerHeight);
        EXPECT_GT(k.CrawlerOffset, k.CrawlerWidth / 2);  // the tracks do not overlap
        EXPECT_GT(k.FrameX, 0);
        EXPECT_LT(k.FrameX + 250, k.CrawlerLength / 2);
        ExpectPrism(k.Body, "Body");
        ASSERT_GE(k.LowerNum, 1);
        for (const auto& p : k.Lower) ExpectPrism(p, "Lower");
        ASSERT_GE(k.UpperNum, 1);
        float tail = 0;
        for (const auto& p : k.Upper) {
            ExpectPrism(p, "Upper");
            for (int i = 1; i <= p.Num; ++i) tail = std::max(tail, std::hypot(p.X(i), p.Y(i)));
        }
        EXPECT_GT(tail, 3000);
        EXPECT_LT(tail, 8000);
        EXPECT_GT(k.BoomFootZ, 2 * k.CrawlerHeight);
        // Gantry anchors above the body; the first one is the higher-pitched rope to the boom foot.
        EXPECT_GT(k.KcSize5, 4000);
        EXPECT_GT(k.KcSize6, 4000);
        EXPECT_GE(k.KcExtraNum, 1);
    }
}

TEST_F(BuiltCatalogue, RoughTerrainCranesFitTheirCarriers) {
    ASSERT_EQ(status_, BuhinFileStatus::Loaded);
    for (const auto& r : cat_.RCraneList) {
        SCOPED_TRACE(r.KisyuName);
        ASSERT_GE(r.AxleNum, 2);
        const float half = r.CarWidth / 2;
        for (const auto& a : r.Axle) {
            EXPECT_LE(a.TreadY + a.TyreWidth / 2, half);  // tyres under the carrier
            EXPECT_GT(a.TreadY - a.TyreWidth / 2, 0);
            EXPECT_GT(a.TyreHalfLength, 300);
            // The outrigger beams clear every tyre.
            for (float x : r.OutPosX) {
                if ((x > 0) == (a.AxleX > 0)) {
                    EXPECT_GT(std::abs(x) - r.OutWidth / 2, std::abs(a.AxleX) + a.TyreHalfLength);
                }
            }
        }
        for (int i = 0; i < 4; ++i) {
            // Beams housed on alternate sides at the carrier's edge, half of them each way.
            EXPECT_FLOAT_EQ(std::abs(r.OutPosY[i]), half - r.OutWidth / 2);
        }
        EXPECT_EQ((r.OutPosY[0] > 0) + (r.OutPosY[1] > 0) + (r.OutPosY[2] > 0) + (r.OutPosY[3] > 0),
                  2);
        ExpectPrism(r.Body, "Body");
        for (const auto& p : r.Lower) ExpectPrism(p, "Lower");
        for (const auto& p : r.Upper) ExpectPrism(p, "Upper");
        EXPECT_GT(r.BoomMaxLength, r.BoomBaseLength + 1000);
        EXPECT_GT(r.BoomWidth, 0);
        EXPECT_GT(r.RcSize2, 0);
    }
}

TEST_F(BuiltCatalogue, MachinesHavePlanOutlinesAndParts) {
    ASSERT_EQ(status_, BuhinFileStatus::Loaded);
    for (const auto& b : cat_.BuhinList) {
        SCOPED_TRACE(b.SyuName + "(" + b.KisyuName + ")");
        EXPECT_FALSE(b.SyuName.empty());
        ASSERT_GE(b.OutlineNum, 1);
        Box all;
        for (const auto& o : b.Outline) {
            EXPECT_TRUE(o.RotNo == 1 || o.RotNo == 2);
            ASSERT_GE(o.Num, 3);
            EXPECT_GT(std::abs(SignedArea2(o.X, o.Y, 1, o.Num)), 1e5);  // a real area
            for (int i = 1; i <= o.Num; ++i) {
                ASSERT_TRUE(std::isfinite(o.X(i)) && std::isfinite(o.Y(i)));
                all.add(o.X(i), o.Y(i));
            }
        }
        // Plausible plan size, around the placement point.
        EXPECT_GT(all.width(), 2000);
        EXPECT_LT(all.width(), 40000);
        EXPECT_GT(all.height(), 1500);
        EXPECT_LT(all.height(), 10000);
        EXPECT_TRUE(all.contains(0, 0));
        if (b.DirNum > 1) {
            // The arm handle (midpoint of points 1 and 4 of the last outline) lies out at the tip.
            const auto& last = b.Outline(b.OutlineNum);
            ASSERT_GE(last.Num, 4);
            const float hx = (last.X(1) + last.X(4)) / 2, hy = (last.Y(1) + last.Y(4)) / 2;
            EXPECT_GT(std::hypot(hx, hy), 2000);
        }
        // 3D: something to stand on and something above it, every part turned by RotNo 1 or 2.
        EXPECT_GE(b.Part2Num + b.Part3Num, 1);
        EXPECT_GE(b.PolyNum, 1);
        for (const auto& p : b.Poly) {
            EXPECT_TRUE(p.RotNo == 1 || p.RotNo == 2);
            EXPECT_GE(p.Num, 3);
            EXPECT_GT(std::abs(p.DX) + std::abs(p.DY) + std::abs(p.DZ), 0);
            EXPECT_GT(p.Alpha, 0);
        }
        for (const auto& w : b.Part2) EXPECT_GT(w.WheelD, 0);
        for (const auto& c : b.Part3) EXPECT_GT(c.TrackL, 0);
        for (const auto& c : b.Cone) EXPECT_GT(c.R[0] + c.R[1], 0);
        for (const auto& p : b.Pipe) EXPECT_EQ(p.PipeSize, 1);  // read as the line's alpha
    }
}
