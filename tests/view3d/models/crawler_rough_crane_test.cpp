#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "construction_model_support.h"
#include "view3d/models/crawler_crane_model.h"
#include "view3d/models/rough_terrain_crane_model.h"

using namespace plenova::view3d::models;
using plenova::document::Catalogues;
using plenova::document::KCraneSpec;
using plenova::document::MacControlData;
using plenova::document::MachineData;
using plenova::document::RCraneSpec;
using plenova::geometry::Vec3;
using plenova::platform::BoundedArray;
using plenova::testing::BarsOfRadius;
using plenova::testing::Near;
using plenova::testing::QuadsOf;
using plenova::testing::RecordingMeshSink;
using plenova::view3d::models::MeshPrimitive;

namespace {

KCraneSpec Crawler(const std::string& name) {
    KCraneSpec k;
    k.KisyuName = name;
    k.CrawlerWidth = 900;
    k.CrawlerLength = 7100;
    k.CrawlerHeight = 600;
    k.CrawlerOffset = 2450;
    k.FrameX = 1100;
    k.BoomFootX = 1300;
    k.BoomFootZ = 2100;
    k.KcSize1 = -1800;
    k.KcSize2 = -1500;
    k.KcSize3 = 800;
    k.KcSize4 = 600;
    k.KcSize5 = 5600;
    k.KcSize6 = 6000;
    return k;
}

RCraneSpec Rough() {
    RCraneSpec r;
    r.KisyuName = "25t級";
    r.CarWidth = 2620;
    r.AxleNum = 2;
    r.Axle = BoundedArray<plenova::document::RcAxleData>::withBounds(1, 2);
    r.Axle(1) = {1825, 1020, 385, 690};
    r.Axle(2) = {-1825, 1020, 385, 690};
    r.BoomWidth = 800;
    r.RcSize2 = 900;
    r.BoomBaseLength = 7500;
    r.BoomMaxLength = 30600;
    r.BoomFootX = -1500;
    r.BoomFootZ = 2600;
    r.OutWidth = 300;
    r.OutDepth = 300;
    r.OutPosX = {2750, 3100, -2750, -3100};
    r.OutPosY = {1160, -1160, 1160, -1160};
    return r;
}

Catalogues With(const KCraneSpec& k, const RCraneSpec& r = Rough()) {
    Catalogues c;
    c.KCraneNum = 1;
    c.KCraneList = BoundedArray<KCraneSpec>::withBounds(1, 1);
    c.KCraneList(1) = k;
    c.RCraneNum = 1;
    c.RCraneList = BoundedArray<RCraneSpec>::withBounds(1, 1);
    c.RCraneList(1) = r;
    return c;
}

MachineData Machine(int16_t kind, int16_t angle, int32_t boom, int32_t jib = 0) {
    MachineData m;
    m.Syubetsu = kind;
    m.Kisyu = 1;
    m.X1 = 5000;
    m.Y1 = 7000;
    m.X2 = m.X3 = 6000;  // both directions along +x
    m.Y2 = m.Y3 = 7000;
    m.BoomAngle = angle;
    m.BoomLength = boom;
    m.JibuLength = jib;
    m.Takasa = 300;
    m.Out = 6600;
    m.PaintCr = 0x0080FF;
    return m;
}

MacControlData Scene(void (*set)(plenova::document::MacSceneData&)) {
    MacControlData c;
    c.MacNum = 1;
    c.Mac = BoundedArray<plenova::document::MacSceneList>::withBounds(1, 1);
    c.Mac(1).SceneNo = 1;
    c.Mac(1).SceneCount = 1;
    c.Mac(1).State = BoundedArray<plenova::document::MacSceneData>::withBounds(0, 1);
    set(c.Mac(1).State(1));
    return c;
}

// Mean of the corners of the hook block's end faces (six-cornered and wider than any pipe cap
// of the crane), and the block's width.
Vec3 HookBlock(const RecordingMeshSink& s, float* width = nullptr) {
    Vec3 sum{0, 0, 0};
    float lo = 1e9, hi = -1e9;
    int n = 0;
    for (const auto& p : s.primitives()) {
        if (p.kind != MeshPrimitive::Polygon || p.vertices.size() != 6) continue;
        float pl = 1e9, ph = -1e9;
        for (const auto& v : p.vertices) {
            pl = std::min(pl, v.position.y);
            ph = std::max(ph, v.position.y);
        }
        if (ph - pl > 400)
            for (const auto& v : p.vertices) {
                sum += v.position;
                lo = std::min(lo, v.position.y);
                hi = std::max(hi, v.position.y);
                ++n;
            }
    }
    if (width) *width = hi - lo;
    return n ? sum / float(n) : Vec3{0, 0, 0};
}

}  // namespace

TEST(CrawlerCrane, BoomSectionsAndJibMiddle) {
    struct Case {
        const char* name;
        CrawlerFamily family;
        int32_t boom;
        bool jib;
        float rootEnd, middleEnd;
        int32_t root, middle, tip;
    };
    const Case cases[] = {
        {"30000 without jib", CrawlerFamily::Plain, 30000, false, 8000, 20000, 10, 15, 12},
        {"30000 with jib", CrawlerFamily::Plain, 30000, true, 8000, 29000, 10, 26, 1},
        {"リープヘル root", CrawlerFamily::Liebherr, 30000, true, 1000, 29000, 1, 35, 1},
        {"U100 root", CrawlerFamily::U100, 30000, false, 3000, 20000, 4, 21, 12},
        {"short boom: root half the boom, no middle", CrawlerFamily::Plain, 1000, false, 500, 500,
         1, 0, 1},
        {"boom below 800: no panels", CrawlerFamily::Plain, 600, false, 300, 300, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CrawlerBoom b = CrawlerCrane_Boom(c.family, c.boom, c.jib);
        EXPECT_FLOAT_EQ(b.RootEnd, c.rootEnd);
        EXPECT_FLOAT_EQ(b.MiddleEnd, c.middleEnd);
        EXPECT_EQ(b.RootPanels, c.root);
        EXPECT_EQ(b.MiddlePanels, c.middle);
        EXPECT_EQ(b.TipPanels, c.tip);
    }
    EXPECT_FLOAT_EQ(CrawlerCrane_JibMiddleEnd(9140), 4570);
    EXPECT_FLOAT_EQ(CrawlerCrane_JibMiddleEnd(11000), 5500);
    EXPECT_FLOAT_EQ(CrawlerCrane_JibMiddleEnd(20000), 10000);
}

TEST(CrawlerCrane, ModelFamiliesByName) {
    EXPECT_EQ(CrawlerCrane_Family("リープヘル HS"), CrawlerFamily::Liebherr);
    EXPECT_EQ(CrawlerCrane_Family("Xリープヘル"), CrawlerFamily::Plain);
    EXPECT_EQ(CrawlerCrane_Family("KU100S"), CrawlerFamily::U100);
    EXPECT_EQ(CrawlerCrane_Family("u100"), CrawlerFamily::Plain);
    EXPECT_EQ(CrawlerCrane_Family("XOJ13"), CrawlerFamily::OJ13);
    EXPECT_EQ(CrawlerCrane_Family("100t級"), CrawlerFamily::Plain);
}

TEST(CrawlerCrane, BoomLatticePanelsStrutsAndGantryRopes) {
    struct Case {
        const char* name;
        int32_t jib;
        std::size_t lacing;     // radius 15; the two posts at a tapered tip have no length
        float strut;            // length of the radius-50 strut pipes (0: none)
        std::size_t ropePipes;  // radius 25
    };
    const Case cases[] = {
        {"100t級", 0, (10 + 15 + 12) * 8 - 2, 0, 2},
        {"OJ13 class", 0, (10 + 15 + 12) * 8 - 2, 0, 0},
        // "OJ13" anywhere in the name keeps the ropes lines, also in the "リープヘル" family.
        {"リープヘルOJ13", 0, (1 + 24 + 12) * 8 - 2, 0, 0},
        {"100t級", 9140, (10 + 26 + 1) * 8 + (2 + 4 + 6) * 8 - 4, 5000, 2},
        {"U100", 9140, (4 + 32 + 1) * 8 + (2 + 4 + 6) * 8 - 4, 3000, 2},
        // A 1000 boom root; a jib hinged at its middle: a middle section of 3 panels on each side
        // of the hinge (its 1500 root has heavier lacing); struts as long as their cross pipes.
        {"リープヘル HS", 9140, (1 + 35 + 1) * 8 - 2 + (3 + 3) * 8, 1000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " jib " + std::to_string(c.jib));
        RecordingMeshSink s;
        GL_DrawCrawlerCrane(s, Machine(2, 60, 30000, c.jib), With(Crawler(c.name)), {}, 1);
        EXPECT_EQ(BarsOfRadius(s, 15).size(), c.lacing);
        EXPECT_EQ(BarsOfRadius(s, 25).size(), c.ropePipes);
        std::size_t struts = 0;
        for (const auto& b : BarsOfRadius(s, 50))
            if (Near(b.length(), c.strut, 1)) ++struts;
        const bool liebherr = std::string(c.name).starts_with("リープヘル");
        EXPECT_EQ(struts, c.strut > 0 ? (liebherr ? 6u : 4u) : 0u);
        EXPECT_EQ(s.misuse(), 0);
    }
}

TEST(CrawlerCrane, HookLabelAndSceneTurns) {
    const Catalogues cat = With(Crawler("100t級"));
    const MachineData m = Machine(2, 0, 20000);
    RecordingMeshSink placed;
    GL_DrawCrawlerCrane(placed, m, cat, {}, 1);
    // Level boom along +x: the hook hangs at the boom tip, 500 below it.
    const Vec3 block = HookBlock(placed);
    EXPECT_NEAR(block.x, m.X1 + 1300 + 20000, 1);
    EXPECT_NEAR(block.z + 350, 300 + 10 + 2100 - 500, 1);
    ASSERT_EQ(placed.labels().size(), 1u);
    EXPECT_TRUE(Near(placed.labels()[0].at, {m.X1, m.Y1, 310}));

    const MacControlData scene = Scene([](plenova::document::MacSceneData& d) {
        d.setBodyAngle(90);
        d.setWireLength(2000);
        d.setClimbHeight(1000);
    });
    RecordingMeshSink posed;
    GL_DrawCrawlerCrane(posed, m, cat, {&scene, 1}, 1);
    // The tracks turn to +y; the boom keeps its slewing direction; the hook hangs 2000 lower.
    Vec3 lo{1e9, 1e9, 0}, hi{-1e9, -1e9, 0};
    for (const auto& q : QuadsOf(posed))
        if (Near(q.normal, {0, 0, -1}, 1e-3f) && Near(q.centre().z, 1310))
            for (const auto& p : q.p) {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), 0};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), 0};
            }
    EXPECT_NEAR(hi.y - lo.y, 7100 - 2 * 600, 1);  // the flat run of the tracks
    EXPECT_NEAR(hi.x - lo.x, 2 * 2450 + 900, 1);
    const Vec3 hooked = HookBlock(posed);
    EXPECT_NEAR(hooked.x, block.x, 1);
    EXPECT_NEAR(hooked.z, block.z + 1000 - 2000, 1);
    EXPECT_TRUE(Near(posed.labels()[0].at, {m.X1, m.Y1, 1310}));
}

// The lower body along the crawler direction: two tracks 2·CrawlerR high over the whole
// CrawlerL, CrawlerY either side of the axis, and the cross beams between their inner faces;
// no tracks without a track width and no beams for a negative CrossX.
TEST(CrawlerCrane, TracksAndCrossBeams) {
    struct Case {
        const char* name;
        float width, crossX;
        std::size_t tracks, beams;
    };
    const Case cases[] = {
        {"tracks and beams", 900, 1100, 2, 2},
        {"beams at the centre", 900, 0, 2, 2},
        {"no beams", 900, -1, 2, 0},
        {"no tracks", 0, 1100, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KCraneSpec k = Crawler("100t級");
        k.CrawlerWidth = c.width;
        k.FrameX = c.crossX;
        const MachineData m = Machine(2, 60, 30000);
        RecordingMeshSink s;
        GL_DrawCrawlerCrane(s, m, With(k), {}, 1);
        const Vec3 o{m.X1, m.Y1, 310};
        std::size_t tracks = 0, beams = 0;
        for (const auto& q : QuadsOf(s)) {
            float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
            for (const auto& p : q.p) {
                x0 = std::min(x0, p.x - o.x);
                x1 = std::max(x1, p.x - o.x);
                y0 = std::min(y0, p.y - o.y);
                y1 = std::max(y1, p.y - o.y);
            }
            // A track's flat top: 2·600 high, from −3550 + 600 to 3550 − 600, 900 wide.
            if (Near(q.normal, {0, 0, 1}, 1e-4f) && Near(q.centre().z, o.z + 1200)) {
                EXPECT_TRUE(Near(x0, -2950) && Near(x1, 2950));
                EXPECT_TRUE((Near(y0, -2900) && Near(y1, -2000)) ||
                            (Near(y0, 2000) && Near(y1, 2900)));
                ++tracks;
            }
            // A beam's top: 500 long about ±CrossX at r + 250, between the tracks' inner faces.
            if (Near(q.normal, {0, 0, 1}, 1e-4f) && Near(q.centre().z, o.z + 850)) {
                EXPECT_TRUE(Near(x1 - x0, 500) && Near(std::fabs(x0 + 250), c.crossX));
                EXPECT_TRUE(Near(y0, c.width / 2 - 2450) && Near(y1, 2450 - c.width / 2));
                ++beams;
            }
        }
        EXPECT_EQ(tracks, c.tracks);
        EXPECT_EQ(beams, c.beams);
        if (c.tracks > 0) {  // the rounded ends reach the whole track length
            float lo = 1e9f, hi = -1e9f;
            for (const auto& p : s.primitives())
                if (p.kind == MeshPrimitive::Polygon && p.vertices.size() == 14)
                    for (const auto& v : p.vertices) {
                        lo = std::min(lo, v.position.x - o.x);
                        hi = std::max(hi, v.position.x - o.x);
                    }
            EXPECT_NEAR(lo, -3550, 0.5f);
            EXPECT_NEAR(hi, 3550, 0.5f);
        }
    }
}

// The two jib struts stand on the boom tip at (base angle ∓ 30°) less the jib angle, the base
// angle 90° above the boom (60° for "リープヘル" names): a boom at 60° with its jib at 10°.
TEST(CrawlerCrane, StrutsStandAboveTheBoomTipLessTheJibAngle) {
    struct Case {
        const char* name;
        float length;
        float first, second;  // strut directions in the boom's vertical plane, degrees
    };
    const Case cases[] = {
        {"100t級", 5000, 60 + 60 - 10, 60 + 120 - 10},
        {"U100", 3000, 60 + 60 - 10, 60 + 120 - 10},
        {"リープヘル HS", 1000, 60 + 30 - 10, 60 + 90 - 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MachineData m = Machine(2, 60, 30000, 12000);
        m.JibuAngle = 10;
        RecordingMeshSink s;
        GL_DrawCrawlerCrane(s, m, With(Crawler(c.name)), {}, 1);
        // The tip T of the boom, whose foot is at (1300, 2100) above the base height 310.
        const Vec3 tip{m.X1 + 1300 + 30000 * 0.5f, m.Y1, 310 + 2100 + 30000 * std::sqrt(3.0f) / 2};
        std::vector<float> angles;
        for (const auto& b : BarsOfRadius(s, 50)) {
            if (!Near(b.length(), c.length, 1) || Near(b.a.y, b.b.y, 1) == false) continue;
            const bool fromTip = Near(b.a.x, tip.x, 1) && Near(b.a.z, tip.z, 1);
            if (!fromTip) continue;
            angles.push_back(std::atan2(b.b.z - b.a.z, b.b.x - b.a.x) * 180 / 3.14159265f);
        }
        ASSERT_EQ(angles.size(), 4u);  // two struts, two pipes each
        for (float a : angles)
            EXPECT_TRUE(Near(a, c.first, 0.01f) || Near(a, c.second, 0.01f)) << a;
        EXPECT_NE(std::count_if(angles.begin(), angles.end(),
                                [&](float a) { return Near(a, c.first, 0.01f); }),
                  0);
    }
}

TEST(CrawlerCrane, LiebherrHookHangsFurtherOutAndLower) {
    const float J = 12000, T = 1300 + 20000;
    RecordingMeshSink s;
    GL_DrawCrawlerCrane(s, Machine(2, 0, 20000, int32_t(J)), With(Crawler("リープヘル HS")), {}, 1);
    const Vec3 block = HookBlock(s);
    EXPECT_NEAR(block.x, 5000 + T + (J - 1) + 1000, 1);
    EXPECT_NEAR(block.z + 350, 310 + 2100 + 400 - 800 - 500, 1);
    EXPECT_EQ(s.misuse(), 0);
}

// Crane parts are lit from outside whichever way round their profile was drawn: side faces,
// the two end faces of a side profile and the top of a plan polygon.
TEST(CranePart, FacesLookOutwardInEitherWinding) {
    struct Case {
        const char* name;
        int16_t syu;
        std::vector<float> a, b;  // the profile: (X, Z) for Syu 2, (X, Y) for Syu 3
    };
    const std::vector<float> across{0, 0, 2000, 2000}, up{0, 1000, 1000, 0};
    const Case cases[] = {
        {"side profile, clockwise", 2, across, up},
        {"side profile, counter-clockwise", 2, {2000, 2000, 0, 0}, up},
        {"plan polygon, clockwise", 3, across, up},
        {"plan polygon, counter-clockwise", 3, {2000, 2000, 0, 0}, up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plenova::document::CranePartData part;
        part.Syu = c.syu;
        part.Num = 4;
        auto list = [](const std::vector<float>& v) {
            BoundedArray<float> l = BoundedArray<float>::withBounds(1, int32_t(v.size()));
            for (std::size_t i = 0; i < v.size(); ++i) l(int32_t(i) + 1) = v[i];
            return l;
        };
        const std::vector<float> ends{300, 800};  // Y(1..2) or Z(1..2)
        part.X = list(c.a);
        part.Y = list(c.syu == 2 ? ends : c.b);
        part.Z = list(c.syu == 2 ? c.b : ends);
        RecordingMeshSink s;
        GL_CranePart(s, part);
        // The part's centre: the profile's middle, halfway between its end planes.
        const Vec3 centre = c.syu == 2 ? Vec3{1000, 550, 500} : Vec3{1000, 500, 550};
        std::size_t sides = 0, faces = 0;
        for (const auto& p : s.primitives()) {
            if (p.kind == MeshPrimitive::QuadStrip) {
                // The pair at point k carries the normal of the side arriving at k.
                for (std::size_t k = 2; k + 1 < p.vertices.size(); k += 2) {
                    const Vec3 mid = (p.vertices[k].position + p.vertices[k - 1].position) / 2.0f;
                    EXPECT_GT(plenova::geometry::Dot(p.vertices[k].normal, mid - centre), 0.0f)
                        << "side ending at pair " << k / 2;
                    ++sides;
                }
            } else if (p.kind == MeshPrimitive::Polygon) {
                Vec3 mid{0, 0, 0};
                for (const auto& v : p.vertices) mid += v.position;
                mid = mid / float(p.vertices.size());
                EXPECT_GT(plenova::geometry::Dot(p.vertices[0].normal, mid - centre), 0.0f);
                ++faces;
            }
        }
        EXPECT_EQ(sides, 4u);
        EXPECT_EQ(faces, c.syu == 2 ? 2u : 1u);  // no bottom under a plan polygon
    }
}

TEST(RoughCrane, OutriggersReachTheRecordsWidth) {
    const RCraneSpec r = Rough();
    for (int i = 0; i < 4; ++i) {
        const Outrigger o = RoughCrane_Outrigger(r, i, 6600);
        EXPECT_FLOAT_EQ(o.JackY, r.OutPosY[i] > 0 ? -3300.0f : 3300.0f) << i;
        EXPECT_FLOAT_EQ(o.Y0, r.OutPosY[i]);
    }
    RecordingMeshSink s;
    const MachineData m = Machine(3, 45, 20000);
    GL_DrawRoughCrane(s, m, With(Crawler("X")), {}, 1);
    std::size_t jacks = 0;
    for (const auto& b : BarsOfRadius(s, 150)) {
        ASSERT_TRUE(b.vertical());
        EXPECT_NEAR(std::fabs(b.a.y - m.Y1), 3300, 0.5f);
        ++jacks;
    }
    EXPECT_EQ(jacks, 8u);  // a jack below and above each beam
}

TEST(RoughCrane, BoomExtensionIsClampedForDrawingOnly) {
    const RCraneSpec r = Rough();
    struct Case {
        float extension, clamped;
    };
    for (const Case& c : {Case{-15000, -11500}, Case{2000, 0}, Case{-5000, -5000}}) {
        EXPECT_FLOAT_EQ(RoughCrane_ClampExtension(r, 20000, c.extension), c.clamped);
    }
    EXPECT_FLOAT_EQ(RoughCrane_BoomLength(r, 40000, 0), 30600);
    EXPECT_FLOAT_EQ(RoughCrane_BoomLength(r, 20000, -11500), 8500);

    const MacControlData scene =
        Scene([](plenova::document::MacSceneData& d) { d.setBoomExtend(-15000); });
    const MacControlData before = scene;
    const Catalogues cat = With(Crawler("X"));
    const MachineData m = Machine(3, 0, 20000);
    RecordingMeshSink s;
    GL_DrawRoughCrane(s, m, cat, {&scene, 1}, 1);
    EXPECT_EQ(scene, before);
    // The fully retracted boom: its tip (and the hook) at BoomBaseLength + 1000 from the foot.
    float width = 0;
    const Vec3 block = HookBlock(s, &width);
    EXPECT_NEAR(block.x, m.X1 - 1500 + 8500, 1);
    EXPECT_NEAR(width, 500, 0.5f);  // the smaller hook block
    ASSERT_EQ(s.labels().size(), 1u);
    EXPECT_TRUE(Near(s.labels()[0].at, {m.X1, m.Y1, 310}));
    // Tyres are black; everything but the inner sections and ropes has the crane's colour.
    bool black = false;
    for (const auto& p : s.primitives()) black = black || p.colour == kMachineBlack;
    EXPECT_TRUE(black);
    EXPECT_EQ(s.misuse(), 0);
}

// The telescopic boom of a level 20000 boom: the base section, the collar at the middle of the
// extended part, the two inner sections in dark grey, each hanging below the boom axis; and the
// derrick cylinder from the upper body to the base section's underside.
TEST(RoughCrane, BoomSectionsAndDerrick) {
    const MachineData m = Machine(3, 0, 20000);
    RecordingMeshSink s;
    GL_DrawRoughCrane(s, m, With(Crawler("X")), {}, 1);
    // The boom frame: the foot at (−1500, 0, 2600) above the base height 310, along +x.
    const Vec3 foot{m.X1 - 1500, m.Y1, 310 + 2600};
    const float F = (7500 + 20000) / 2.0f;
    struct Face {
        const char* name;
        int32_t colour;
        float x0, x1, z, halfWidth;
        float nz;  // +1 top, −1 bottom
    };
    const Face faces[] = {
        {"base top", m.PaintCr, 0, 7500, 0, 400, 1},
        {"base bottom", m.PaintCr, 0, 7700, -900, 400, -1},
        {"collar top", m.PaintCr, F - 300, F, 0, 400, 1},
        {"collar bottom", m.PaintCr, F - 100, F + 200, -900, 400, -1},
        {"second top", kMachineDarkGrey, 7500, F, -50, 350, 1},
        {"second bottom", kMachineDarkGrey, 7500, F + 200, -850, 350, -1},
        {"third top", kMachineDarkGrey, F, 20000, -100, 300, 1},
        {"third bottom", kMachineDarkGrey, F, 20000, -800, 300, -1},
    };
    const auto quads = QuadsOf(s);
    for (const Face& f : faces) {
        SCOPED_TRACE(f.name);
        const bool found = std::any_of(quads.begin(), quads.end(), [&](const auto& q) {
            if (q.colour != f.colour || !Near(q.normal, {0, 0, f.nz}, 1e-4f)) return false;
            float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
            for (const auto& p : q.p) {
                if (!Near(p.z, foot.z + f.z)) return false;
                x0 = std::min(x0, p.x - foot.x);
                x1 = std::max(x1, p.x - foot.x);
                y0 = std::min(y0, p.y - foot.y);
                y1 = std::max(y1, p.y - foot.y);
            }
            return Near(x0, f.x0) && Near(x1, f.x1) && Near(y0, -f.halfWidth) &&
                   Near(y1, f.halfWidth);
        });
        EXPECT_TRUE(found);
    }
    // The third section's front stands upright at the boom's end.
    EXPECT_TRUE(std::any_of(quads.begin(), quads.end(), [&](const auto& q) {
        return q.colour == kMachineDarkGrey && Near(q.normal, {1, 0, 0}, 1e-4f) &&
               Near(q.centre(), foot + Vec3{20000, 0, -450});
    }));
    const auto derrick = BarsOfRadius(s, 70);
    ASSERT_EQ(derrick.size(), 1u);
    EXPECT_TRUE(plenova::testing::HasBar(derrick, {m.X1, m.Y1 - 800, 310 + 1500},
                                         foot + Vec3{7500, 0, -900}));
    // Hoist ropes in dark grey from the tip, 0.7·(b − 100) either side, 500 down to the block.
    std::size_t ropes = 0;
    for (const auto& l : s.lines())
        for (float y : {-210.0f, 210.0f})
            ropes +=
                Near(l.a, foot + Vec3{20000, y, -300}) && Near(l.b, foot + Vec3{20000, y, -800});
    EXPECT_EQ(ropes, 2u);
}

TEST(Cranes, ModelsOutsideTheCatalogueBuildNothing) {
    const Catalogues cat = With(Crawler("X"));
    for (int16_t kisyu : {0, 2}) {
        MachineData k = Machine(2, 60, 30000);
        k.Kisyu = kisyu;
        MachineData r = Machine(3, 60, 20000);
        r.Kisyu = kisyu;
        RecordingMeshSink s;
        GL_DrawCrawlerCrane(s, k, cat, {}, 1);
        GL_DrawRoughCrane(s, r, cat, {}, 2);
        EXPECT_TRUE(s.emptyOutput()) << kisyu;
    }
}
