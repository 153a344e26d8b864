// Imported members drawn headless as the 3D view draws a page: a slab lying on the ground
// picture, and a translucent wall. Read back pixel by pixel.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "import/members/member_builder.h"
#include "import/members/member_records.h"
#include "platform/recording_canvas.h"
#include "view3d/core/scene.h"
#include "view3d/core/textures.h"
#include "view3d/offscreen_gl.h"
#include "view3d/presentation.h"
#include "view3d/scene_renderer.h"

namespace plenova::view3d {
namespace {

namespace mem = import::members;

constexpr int kW = 640, kH = 480;

struct Rgb {
    int r, g, b;
};

mem::Mem_Zahyo Points(std::initializer_list<std::array<float, 3>> pts) {
    mem::Mem_Zahyo z;
    z.resize(static_cast<int16_t>(pts.size()));
    int i = 1;
    for (const auto& p : pts) {
        z.X(i) = p[0];
        z.Y(i) = p[1];
        z.Z(i) = p[2];
        ++i;
    }
    return z;
}

// A one-storey building (centimetres, as the hand-off file counts): a 20 m slab at the ground
// storey, or a 10 m wall along the X axis with a 3 m × 2 m opening in its middle; imported with
// the given looks (the opening with the default one: a faint cyan box 10 mm thicker than the
// wall).
document::Document Imported(bool slab, const mem::ImportKindStyle& look) {
    mem::MemTables t;
    for (int s = 1; s <= 2; ++s) {
        mem::Mem_Kai& k = mem::TableAppend(t.MemStories);
        k.KaiName = std::to_string(s) + "F";
        k.Takasa = 400.0f * (s - 1);
    }
    mem::TableAppend(t.MemSlabSecs).Atsu = 15;
    mem::TableAppend(t.MemWallSecs).Atsu = 20;
    mem::Mem_Buzai& m = mem::TableAppend(t.MemMembers);
    m.Name = slab ? "S1" : "W1";
    m.DanmenNo = 1;
    m.Kai1 = 1;
    m.Kai2 = slab ? 1 : 2;
    if (slab) {
        m.Syu = mem::KindSlab;
        m.Zahyo1 = Points({{-1000, -1000, 0}, {1000, -1000, 0}, {1000, 1000, 0}, {-1000, 1000, 0}});
    } else {
        m.Syu = mem::KindWall;
        m.Zahyo1 = Points({{-500, 0, 0}, {-500, 0, 400}, {500, 0, 0}, {500, 0, 400}});
        m.KaikoNum = 1;
        m.Kaiko.redim(1, 1);
        mem::Mem_Kaiko& o = m.Kaiko(1);
        o.Haba = 300;
        o.Takasa = 200;
        o.Dx = 350;
        o.TopTakasa = 300;
    }
    mem::MemBuildSettings settings;
    settings.Style.Opening = {16776960, 0, 2};
    settings.Style.Slab = look;
    settings.Style.WallShear = look;
    settings.Style.WallOther = look;
    document::Document doc = document::NewDocument(60000, 40000);
    platform::RecordingCanvas canvas;
    mem::Mem_BuildObjects(doc, t, settings, canvas, nullptr);
    return doc;
}

// The middle of the plan points of the page's first figure (the builder places the building on
// the page).
void CentreOn(const document::Document& doc, core::CameraState& cam) {
    const document::PageData& page = doc.page(1);
    const document::ZukeiData& z = page.Zu(1);
    float x = 0, y = 0;
    for (int i = 1; i <= z.PointNum; ++i) {
        x += z.X(i) / z.PointNum;
        y += z.Y(i) / z.PointNum;
    }
    cam.GL_CenterX = x;
    cam.GL_CenterY = y;
}

class GlImported : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        gl = OffscreenGl::create(kW, kH, error);
        if (!gl) GTEST_SKIP() << "no OpenGL context: " << error;
        renderer.init();
        renderer.setExtras(&presentation);
    }
    void TearDown() override {
        if (!gl) return;
        presentation.release();
        renderer.release();
    }
    void draw(document::Document& doc, const core::CameraState& cam, int32_t back) {
        document::PageData& page = doc.curPage();
        presentation.setPage(&doc, &page);
        renderer.invalidate();
        const core::PageSceneSource scene(core::SceneInputs{doc, page});
        ASSERT_TRUE(renderer.render(scene, cam, section, kW, kH, back));
        const auto px = gl->readPixels();
        image = QImage(kW, kH, QImage::Format_RGB32);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const std::size_t i = (static_cast<std::size_t>(kH - 1 - y) * kW + x) * 4;
                image.setPixel(x, y, qRgb(px[i], px[i + 1], px[i + 2]));
            }
        if (const char* dir = std::getenv("PLENOVA_GL_TEST_DUMP"))
            image.save(QString::fromUtf8(dir) + "/" +
                       QString::fromUtf8(::testing::UnitTest::GetInstance()
                                             ->current_test_info()
                                             ->name()) +
                       ".png");
    }
    Rgb at(int x, int y) const {
        const QRgb c = image.pixel(x, y);
        return {qRed(c), qGreen(c), qBlue(c)};
    }

    std::unique_ptr<OffscreenGl> gl;
    SceneRenderer renderer;
    ScenePresentation presentation{nullptr};
    core::SectionState section;
    QImage image;
};

// The ground picture of a page: one colour over 60 m × 40 m around the origin.
void GroundOf(document::Document& doc, uint32_t argb) {
    platform::Image picture(256, 192);
    for (uint32_t& p : picture.pixels) p = argb;
    document::PageData& page = doc.curPage();
    ASSERT_EQ(core::GL_MakeGroundTiles(picture, page.GroundTex), 0);
    page.GroundTex.TexX = -30000;
    page.GroundTex.TexY = -20000;
    page.GroundTex.TexW = 60000;
    page.GroundTex.TexH = 40000;
    doc.ShowBackImage = -1;
}

TEST_F(GlImported, SlabOnTheGroundHidesTheGroundEverywhere) {
    // A light slab on a black ground: wherever the ground fights through, dark pixels show.
    document::Document doc = Imported(true, {0xE0E0E0, 0xE0E0E0, 0});
    GroundOf(doc, 0xFF000000u);
    // Seen from afar and low, where the depth buffer resolves least.
    for (const double tilt : {-60.0, -75.0, -82.0}) {
        SCOPED_TRACE(tilt);
        core::CameraState cam;
        cam.GL_RotX = tilt;
        cam.GL_RotZ = 30;
        cam.GL_Distance = 60000;
        cam.GL_Far = 60000 + 10000000;
        cam.GL_Aspect = double(kW) / kH;
        CentreOn(doc, cam);
        draw(doc, cam, 0x808080);
        // The slab covers the middle of the picture: its pixels are its own light colour
        // (lit from above), never the ground's black.
        int slab = 0, dark = 0;
        for (int y = kH / 2 - 6; y <= kH / 2 + 6; ++y)
            for (int x = kW / 2 - 60; x <= kW / 2 + 60; ++x) {
                const Rgb c = at(x, y);
                ++slab;
                if (c.r + c.g + c.b < 3 * 128) ++dark;
            }
        EXPECT_EQ(dark, 0) << "of " << slab << " slab pixels";
    }
}

TEST_F(GlImported, TranslucentWallIsEvenWithoutStripes) {
    // A half-transparent red wall (lines in its own colour) with its opening, seen from the
    // front on white, near and from afar: the middle of the opening is one even colour, and so
    // is the wall beside it.
    document::Document doc = Imported(false, {0x0000FF, 0x0000FF, 5});
    // Far off, where the depth buffer does not tell the opening's faces (5 mm proud of the
    // wall's) from the wall's.
    for (const double distance : {40000.0, 120000.0}) {
        SCOPED_TRACE(distance);
        core::CameraState cam;
        cam.GL_RotX = -85;
        cam.GL_RotZ = 5;
        cam.GL_CenterZ = 2000;
        cam.GL_Distance = distance;
        cam.GL_Far = distance + 10000000;
        cam.GL_Aspect = double(kW) / kH;
        CentreOn(doc, cam);
        draw(doc, cam, 0xFFFFFF);
        // Pixels a millimetre at the wall: the opening is 3 m × 2 m around the middle, the
        // wall 10 m × 4 m.
        const double perMm = kH / (2 * distance * std::tan(15 * 3.14159265 / 180));
        const int openW = int(1500 * perMm), openH = int(1000 * perMm);
        const int wallW = int(5000 * perMm);
        struct Area {
            int cx, hw, hh;
        };
        // Inside the opening, and on the wall between the opening and the wall's end.
        for (const Area a : {Area{kW / 2, openW / 2, openH / 2},
                             Area{kW / 2 - (openW + wallW) / 2, (wallW - openW) / 6, openH / 2}}) {
            SCOPED_TRACE(a.cx);
            int lo = 255 * 3, hi = 0;
            for (int y = kH / 2 - a.hh; y <= kH / 2 + a.hh; ++y)
                for (int x = a.cx - a.hw; x <= a.cx + a.hw; ++x) {
                    const Rgb c = at(x, y);
                    lo = std::min(lo, c.r + c.g + c.b);
                    hi = std::max(hi, c.r + c.g + c.b);
                }
            EXPECT_LT(hi, 255 * 3 - 30) << "the wall is not there";
            EXPECT_LE(hi - lo, 6) << "stripes: the face is not even";
        }
    }
}

}  // namespace
}  // namespace plenova::view3d
