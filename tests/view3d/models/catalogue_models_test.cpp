// Every crane and machine of the program's own catalogue (built from data/catalogue), placed in
// its default pose, builds geometry that fits the box its catalogue dimensions give.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "construction_model_support.h"
#include "document/catalogue.h"
#include "support/fake_ui.h"
#include "view3d/models/crawler_crane_model.h"
#include "view3d/models/machine_model.h"
#include "view3d/models/rough_terrain_crane_model.h"
#include "view3d/models/tower_crane_model.h"

using namespace plenova::view3d::models;
using namespace plenova::document;
using plenova::geometry::Vec3;
using plenova::platform::BoundedArray;
using plenova::testing::Bounds;
using plenova::testing::RecordingMeshSink;

namespace {

// The path is joined by literal concatenation, so PLENOVA_BUILD_DIR must be defined as a string
// literal.
const char* const kBuiltCatalogue = PLENOVA_BUILD_DIR "/data/PN_Buhin.Dat";

// The catalogue is read once for the whole suite and shared through static members, so tests must
// leave it unchanged. Each test first asserts the load status; when that fails, its body does not
// run.
class OwnCatalogue : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        plenova::testing::FakeUi ui;
        status_ = Buhin_FileRead(cat_, kBuiltCatalogue, false, ui);
    }
    void SetUp() override { ASSERT_EQ(status_, BuhinFileStatus::Loaded) << kBuiltCatalogue; }
    static Catalogues cat_;
    static BuhinFileStatus status_;
};
Catalogues OwnCatalogue::cat_;
// Starting as Missing means that the status check passes only after a read has reported Loaded.
BuhinFileStatus OwnCatalogue::status_ = BuhinFileStatus::Missing;

// A machine at the origin with both directions along +x.
MachineData At(int16_t kind, int16_t kisyu) {
    // Kisyu is the 1-based catalogue index, and callers pass the same number to the draw function.
    // Keeping the machine at the origin lets catalogue dimensions serve directly as box
    // coordinates.
    MachineData m;
    m.Syubetsu = kind;
    m.Kisyu = kisyu;
    m.X2 = m.X3 = 1000;
    m.PaintCr = 0x3366CC;
    return m;
}

// The expected extent, built up point by point. It starts inverted, so the first point added sets
// both corners. Since the limits are kept per axis, two diagonally opposite corners are enough to
// cover a whole block.
struct Box {
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    void add(float x, float y, float z) {
        lo = {std::min(lo.x, x), std::min(lo.y, y), std::min(lo.z, z)};
        hi = {std::max(hi.x, x), std::max(hi.y, y), std::max(hi.z, z)};
    }
    // Widens y symmetrically and reuses lo.x and lo.z to leave the other axes alone. It needs an
    // earlier add: on a fresh box the starting 1e30 would become the upper limit in x and z.
    void addY(float y) { add(lo.x, y, lo.z), add(lo.x, -y, lo.z); }
    void grow(float m) {
        lo = lo - Vec3{m, m, m};
        hi = hi + Vec3{m, m, m};
    }
};

// Adds the part's points, raised by base. The loop stops at Num or where the X array ends, and a
// missing Y or Z entry counts as 0.
void AddPart(Box& b, const CranePartData& p, float base) {
    for (int32_t i = 1; i <= p.Num && p.X.contains(i); ++i) {
        const float y = p.Y.contains(i) ? p.Y(i) : 0.0f, z = p.Z.contains(i) ? p.Z(i) : 0.0f;
        b.add(p.X(i), y, base + z);
    }
    // For Syu 3 the first two Z entries are both heights at the first point, so the second must be
    // added even when Num is 1 and the loop above never reaches it.
    if (p.Syu == 3)
        for (int32_t i = 1; i <= 2; ++i)
            if (p.Z.contains(i)) b.add(p.X(1), p.Y(1), base + p.Z(i));
}

void ExpectInside(const RecordingMeshSink& s, const Box& box, const std::string& name) {
    SCOPED_TRACE(name);
    // Bounds mean nothing without output, so this stops the helper. It returns from the helper
    // alone, and the caller's loop goes on to the next model.
    ASSERT_FALSE(s.emptyOutput());
    EXPECT_EQ(s.misuse(), 0);
    const Bounds b = s.bounds();
    EXPECT_GE(b.min.x, box.lo.x);
    EXPECT_GE(b.min.y, box.lo.y);
    EXPECT_GE(b.min.z, box.lo.z);
    EXPECT_LE(b.max.x, box.hi.x);
    EXPECT_LE(b.max.y, box.hi.y);
    EXPECT_LE(b.max.z, box.hi.z);
    // And it is no toy inside that box: it reaches at least half of it along x.
    EXPECT_GE(b.max.x - b.min.x, 0.5f * (box.hi.x - box.lo.x));
}

}  // namespace

TEST_F(OwnCatalogue, TowerCranesFitTheirDimensions) {
    // Without this an empty list would skip the loop and pass.
    ASSERT_GT(cat_.TCraneNum, 0);
    for (int16_t k = 1; k <= cat_.TCraneNum; ++k) {
        const TCraneSpec& t = cat_.TCraneList(k);
        MachineData m = At(MachineData::SyubetsuTower, k);
        m.BoomLength = static_cast<int32_t>(t.Row(1).JibLength);
        m.BoomAngle = 60;
        m.TcDai = 0;
        m.LevelNum = 1;
        // Both height lists need explicit bounds of 1 to 1 to match the single level; the 40000
        // stored in the second is the height that the box uses as the top of the mast.
        m.TakasaList1 = BoundedArray<float>::withBounds(1, 1);
        m.TakasaList2 = BoundedArray<float>::withBounds(1, 1);
        m.TakasaList2(1) = 40000;
        const float top = 40000, L = float(m.BoomLength), hh = t.TcSize1 / 2;
        // Models with OTH in their name are expected to keep the jib level, so they get no rise
        // below.
        const bool flat = t.KisyuName.find("OTH") != std::string::npos;
        Box box;
        box.add(-t.TcSize11 / 2, 0, 0);
        box.add(t.TcSize11 / 2, 0, 0);
        box.addY(std::max({t.TcSize11, t.TcSize6, t.TcSize9, t.JibuWidth}) / 2);
        // A foot lying on the diagonal, reaching half of TcSize12 plus 200. For 6000 that is 3200
        // along the diagonal, or about 2263 in both x and y.
        const float cross = (t.TcSize12 / 2 + 200) * std::sqrt(0.5f);
        box.add(-cross, -cross, 0);
        box.add(cross, cross, 0);
        for (int32_t i = 1; i <= t.Base.QuadNum * 4; ++i) box.add(t.Base.X(i), t.Base.Y(i), top);
        box.add(t.BodyX - t.BodyLength / 2, t.BodyY + t.BodyWidth / 2, top + t.BodyHeight);
        // The difference between body length and top length is allowed for at the front: with 5000
        // and 4000 centred on 0, x runs from -2500 to 3500.
        box.add(t.BodyX + t.BodyLength / 2 + std::fabs(t.BodyLength - t.BodyTop),
                t.BodyY - t.BodyWidth / 2, top);
        for (int32_t i = 1; i <= t.PipeNum; ++i) {
            const TcPipeData& p = t.Pipe(i);
            box.add(p.X1, p.Y1, top + p.Z1);
            box.add(p.X2, p.Y2, top + p.Z2);
        }
        const float rise = flat ? 0.0f : L * std::sin(60 * 3.1415926f / 180);
        // The reach in x takes the full length for level and raised jibs alike, although at 60°
        // the jib covers just half of it in plan. Height follows the angle: a length of 30000
        // rises about 25981.
        box.add(t.JibuX + L + hh, 0, top + rise + hh);
        box.grow(200);
        RecordingMeshSink s;
        GL_DrawTowerCrane(s, m, cat_, {}, k);
        ExpectInside(s, box, t.KisyuName);
    }
}

TEST_F(OwnCatalogue, CrawlerCranesFitTheirDimensions) {
    ASSERT_GT(cat_.KCraneNum, 0);
    for (int16_t k = 1; k <= cat_.KCraneNum; ++k) {
        const KCraneSpec& c = cat_.KCraneList(k);
        MachineData m = At(MachineData::SyubetsuCrawler, k);
        m.BoomLength = 30000;
        m.BoomAngle = 70;
        // Every height in this box counts from 10 instead of 0, so base has to be added to each z.
        const float base = 10, a = 70 * 3.1415926f / 180;
        Box box;
        box.add(-c.CrawlerLength / 2, 0, base);
        box.add(c.CrawlerLength / 2, 0, base + 2 * c.CrawlerHeight);
        // The outer edge of the track, but at least 400: an offset of 1800 and a width of 700 give
        // 2150.
        box.addY(std::max(c.CrawlerOffset + c.CrawlerWidth / 2, 400.0f));
        AddPart(box, c.Body, base);
        for (int32_t i = 1; i <= c.LowerNum; ++i) AddPart(box, c.Lower(i), base);
        for (int32_t i = 1; i <= c.UpperNum; ++i) AddPart(box, c.Upper(i), base);
        for (int32_t i = 1; i <= c.KcExtraNum; ++i)
            for (int e = 0; e < 2; ++e)
                box.add(c.KcExtra(i).X[e], c.KcExtra(i).Y[e], base + c.KcExtra(i).Z[e]);
        // The boom tip at 70° lies about 10261 out and 28191 up from the boom foot; 400 is allowed
        // on both for what is drawn around it.
        box.add(c.BoomFootX + 30000 * std::cos(a) + 400, 0,
                base + c.BoomFootZ + 30000 * std::sin(a) + 400);
        box.grow(150);
        RecordingMeshSink s;
        GL_DrawCrawlerCrane(s, m, cat_, {}, k);
        ExpectInside(s, box, c.KisyuName);
    }
}

TEST_F(OwnCatalogue, RoughTerrainCranesFitTheirDimensions) {
    ASSERT_GT(cat_.RCraneNum, 0);
    for (int16_t k = 1; k <= cat_.RCraneNum; ++k) {
        const RCraneSpec& r = cat_.RCraneList(k);
        MachineData m = At(MachineData::SyubetsuRough, k);
        // The length comes from the model itself, 1000 beyond its base length, so it suits short
        // and long booms alike.
        m.BoomLength = static_cast<int32_t>(r.BoomBaseLength + 1000);
        m.BoomAngle = 60;
        m.Out = 6600;
        const float base = 10, a = 60 * 3.1415926f / 180, L = float(m.BoomLength);
        Box box;
        for (int32_t i = 1; i <= r.AxleNum; ++i) {
            const RcAxleData& x = r.Axle(i);
            // TyreHalfLength acts as the tyre's radius, so the tyre is twice that high. The
            // opposite signs of y cover both sides of the axle.
            box.add(x.AxleX - x.TyreHalfLength, x.TreadY + x.TyreWidth / 2, base);
            box.add(x.AxleX + x.TyreHalfLength, -x.TreadY - x.TyreWidth / 2,
                    base + 2 * x.TyreHalfLength);
        }
        for (int i = 0; i < 4; ++i) {
            box.add(r.OutPosX[i] - r.OutWidth / 2, 0, base);
            box.add(r.OutPosX[i] + r.OutWidth / 2, 0, base + 1400);
        }
        // With Out at 6600 the outriggers reach 3300 to each side, plus OutWidth.
        box.addY(std::max(m.Out / 2 + r.OutWidth, 800.0f));
        AddPart(box, r.Body, base);
        for (int32_t i = 1; i <= r.LowerNum; ++i) AddPart(box, r.Lower(i), base);
        for (int32_t i = 1; i <= r.UpperNum; ++i) AddPart(box, r.Upper(i), base);
        box.add(0, 0, base + 1500);
        // The x reach allows 200 more along the boom and RcSize2 on top, while the height has no
        // allowance except the margin of 150 added below.
        box.add(r.BoomFootX + (L + 200) * std::cos(a) + r.RcSize2, 0,
                base + r.BoomFootZ + L * std::sin(a));
        box.grow(150);
        RecordingMeshSink s;
        GL_DrawRoughCrane(s, m, cat_, {}, k);
        ExpectInside(s, box, r.KisyuName);
    }
}

TEST_F(OwnCatalogue, MachinesFitTheirParts) {
    ASSERT_GT(cat_.BuhinNum, 0);
    for (int32_t k = 1; k <= cat_.BuhinNum; ++k) {
        const BuhinData& b = cat_.BuhinList(k);
        Box box;
        for (int32_t i = 1; i <= b.Part2Num; ++i) {
            const BuhinWheelData& w = b.Part2(i);
            const float half = w.Gauge / 2 + w.WheelW / 2;
            // Y is negated for wheels, arms and pipes but not for crawlers, polygons and cones.
            // The box must follow the sign that each kind of part is drawn with, or an off-centre
            // part falls outside it.
            box.add(w.X - w.WheelD / 2, -w.Y - half, w.Z);
            box.add(w.X + w.WheelD / 2, -w.Y + half, w.Z + w.WheelD);
        }
        for (int32_t i = 1; i <= b.Part3Num; ++i) {
            const BuhinCrawlerData& c = b.Part3(i);
            // Half of TrackH is added at each end of TrackL: 3000 and 800 give 1900 either way
            // from X.
            const float hx = (c.TrackL + c.TrackH) / 2, hy = c.Gauge / 2 + c.TrackW / 2;
            box.add(c.X - hx, c.Y - hy, c.Z);
            box.add(c.X + hx, c.Y + hy, c.Z + c.TrackH);
        }
        for (int32_t i = 1; i <= b.Part1Num; ++i) {
            const BuhinArmData& a = b.Part1(i);
            // Negative section lengths count as zero, so 1000, 2000 and -1 make 3000.
            const float len =
                std::max(a.RootL, 0.0f) + std::max(a.MidL, 0.0f) + std::max(a.TipL, 0.0f);
            // The two points give just a direction; the arm's own length sets where it ends. From
            // (0, 0) towards (300, 400), d is 500 and an arm of 3000 ends at (1800, 2400). The
            // points must differ in x or z, as d is a divisor.
            const float dx = a.X[1] - a.X[0], dz = a.Z[1] - a.Z[0], d = std::hypot(dx, dz);
            const float reach = std::max(a.ArmW, a.ArmH) / 2 + 30;
            box.add(a.X[0] - reach, -a.Y[0] - reach, a.Z[0] - reach);
            box.add(a.X[0] + len * dx / d + reach, -a.Y[0] + reach, a.Z[0] + len * dz / d + reach);
        }
        for (int32_t i = 1; i <= b.PolyNum; ++i) {
            const BuhinPolygonData& p = b.Poly(i);
            for (int32_t j = 1; j <= p.Num; ++j) {
                box.add(p.X(j), p.Y(j), p.Z(j));
                // Each outline point is added again, shifted by (DX, DY, DZ), to cover the far
                // face of the extruded polygon.
                box.add(p.X(j) + p.DX, p.Y(j) + p.DY, p.Z(j) + p.DZ);
            }
        }
        for (int32_t i = 1; i <= b.ConeNum; ++i) {
            const BuhinConeData& c = b.Cone(i);
            // R is halved, so it is used as a diameter. Taking the larger one in all directions at
            // both ends covers the cone however its axis lies.
            const float r = std::max(c.R[0], c.R[1]) / 2;
            for (int e = 0; e < 2; ++e) {
                box.add(c.X[e] - r, c.Y[e] - r, c.Z[e] - r);
                box.add(c.X[e] + r, c.Y[e] + r, c.Z[e] + r);
            }
        }
        for (int32_t i = 1; i <= b.PipeNum; ++i)
            for (int e = 0; e < 2; ++e) box.add(b.Pipe(i).X[e], -b.Pipe(i).Y[e], b.Pipe(i).Z[e]);
        // These boxes come straight from the part data, so a margin of 1 is enough, against 150 to
        // 200 for the cranes. A pipe therefore has to stay on the line between its end points.
        box.grow(1);
        RecordingMeshSink s;
        GL_DrawMachine(s, At(MachineData::SyubetsuBuhin, int16_t(k)), cat_, {}, k);
        ExpectInside(s, box, b.SyuName + " " + b.KisyuName);
    }
}
