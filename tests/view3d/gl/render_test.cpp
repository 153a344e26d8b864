// Frames of the GL engine drawn headless (EGL without a window, into a framebuffer object) and
// read back pixel by pixel.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "view3d/offscreen_gl.h"
#include "view3d/scene_renderer.h"

namespace plenova::view3d {
namespace {

using core::Family;
using geometry::Vec3;
using models::MeshSink;

constexpr int kSize = 64;

// A scene of hand-made families.
class TestScene final : public core::SceneSource {
  public:
    std::map<Family, std::function<void(MeshSink&)>> families;
    bool isEmpty = false;
    mutable int builds = 0;

    bool empty() const override { return isEmpty; }
    void build(Family f, MeshSink& sink) const override {
        auto it = families.find(f);
        if (it == families.end()) return;
        ++builds;
        it->second(sink);
    }
};

// A horizontal square of half-size h at height z, facing up, over [x0, x1] × [-h, h].
void Square(MeshSink& s, int32_t colour, float alpha, float z, float x0 = -5000, float x1 = 5000,
            float h = 5000) {
    s.material(colour, alpha);
    s.begin(models::MeshPrimitive::Quads);
    s.normal({0, 0, 1});
    s.vertex({x0, -h, z});
    s.vertex({x1, -h, z});
    s.vertex({x1, h, z});
    s.vertex({x0, h, z});
    s.end();
}

// Looking straight down on the origin from 10 m: the view spans about ±2680 mm.
core::CameraState TopCamera() {
    core::CameraState cam;
    cam.GL_Distance = 10000;
    cam.GL_Far = 1000000;
    cam.GL_Aspect = 1;
    return cam;
}

struct Rgb {
    int r, g, b;
};

class GlRender : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        gl = OffscreenGl::create(kSize, kSize, error);
        if (!gl) GTEST_SKIP() << "no OpenGL context: " << error;
        renderer.init();
    }
    void TearDown() override {
        if (gl) renderer.release();
    }
    Rgb pixel(int x, int y) {
        const auto px = gl->readPixels();
        const std::size_t i = (static_cast<std::size_t>(y) * kSize + x) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    bool draw(const TestScene& scene, int32_t back = 0) {
        return renderer.render(scene, cam, section, kSize, kSize, back);
    }

    std::unique_ptr<OffscreenGl> gl;
    SceneRenderer renderer;
    core::CameraState cam = TopCamera();
    core::SectionState section;
};

TEST_F(GlRender, ClearsToTheBackgroundColour) {
    TestScene scene;
    scene.families[Family::Objects] = [](MeshSink& s) { Square(s, 0xFFFFFF, 1, 0, -10, 10, 10); };
    ASSERT_TRUE(draw(scene, 255));  // pure red: 255 / 256
    const Rgb corner = pixel(1, 1);
    EXPECT_GE(corner.r, 254);
    EXPECT_EQ(corner.g, 0);
    EXPECT_EQ(corner.b, 0);
    draw(scene, 0x00FF00);
    EXPECT_GE(pixel(62, 62).g, 254);
    EXPECT_EQ(pixel(62, 62).r, 0);
}

TEST_F(GlRender, ObjectColourIsTheEmissionPlusGreyLight) {
    TestScene scene;
    scene.families[Family::Objects] = [](MeshSink& s) { Square(s, 128, 1, 0); };
    ASSERT_TRUE(draw(scene));
    const Rgb c = pixel(32, 32);
    // The colour's own share is its emission (128 / 256); the grey light adds the same to all
    // three channels: surrounding 0.2·0.2 twice and diffuse 0.8·0.8 times the cosine to the
    // light from the upper right on the viewer's side (1/√3 for a face seen head-on).
    EXPECT_NEAR(c.r - c.g, 128, 2);
    EXPECT_EQ(c.g, c.b);
    EXPECT_NEAR(c.g, (0.04 + 0.04 + 0.64 / std::sqrt(3.0)) * 255, 2);
}

TEST_F(GlRender, SectionPlaneCutsTheSquareInHalf) {
    TestScene scene;
    scene.families[Family::Objects] = [](MeshSink& s) { Square(s, 0xFFFFFF, 1, 0); };
    core::InitClipListFlags(section.GL_ClipSet);
    section.GL_ClipSet.ClipMode = 2;
    core::GLClipPlaneRec& p = section.GL_ClipSet.ClipPlane[1];
    p.PlaneFlg = -1;
    p.PlaneSide = -1;
    p.PlaneX = {0, 0, 0, 0};
    p.PlaneY = {-1000, 1000, 0, 0};  // running north: the east half is cut
    core::GL_ClipPlaneUpdate(section.GL_ClipSet, 1);
    ASSERT_TRUE(draw(scene));
    EXPECT_GT(pixel(16, 32).r, 200);  // west: kept
    EXPECT_EQ(pixel(48, 32).r, 0);    // east: cut, background
    EXPECT_GT(pixel(16, 5).r, 200);
    EXPECT_EQ(pixel(48, 60).r, 0);

    // Lists the section does not cut stay whole.
    section.GL_ClipSet.ClipListFlg[core::ListObjects] = 0;
    draw(scene);
    EXPECT_GT(pixel(48, 32).r, 200);
    // Section off: whole again.
    section.GL_ClipSet.ClipListFlg[core::ListObjects] = -1;
    section.GL_ClipSet.ClipMode = 0;
    draw(scene);
    EXPECT_GT(pixel(48, 32).r, 200);
}

TEST_F(GlRender, LevelPlaneKeepsWhatIsBelowIt) {
    TestScene scene;
    scene.families[Family::Objects] = [](MeshSink& s) {
        Square(s, 0x0000FF, 1, 2000, -5000, 0);  // west half high up, red
        Square(s, 0xFF0000, 1, 0, 0, 5000);      // east half on the ground, blue
    };
    core::InitClipListFlags(section.GL_ClipSet);
    section.GL_ClipSet.ClipMode = 2;
    section.GL_ClipSet.ClipLevelFlg = {0, -1};
    section.GL_ClipSet.ClipLevelH = {0, 1000};
    ASSERT_TRUE(draw(scene));
    EXPECT_EQ(pixel(16, 32).r, 0);  // above the cut: gone
    EXPECT_GT(pixel(48, 32).b, 200);
}

TEST_F(GlRender, TranslucentFacesFollowTheOpaqueOnesInTheirOrder) {
    // Opaque green on the ground, a half-transparent blue sheet above it: the sheet is blended
    // over the green because translucent faces come after the opaque ones.
    TestScene scene;
    scene.families[Family::Objects] = [](MeshSink& s) { Square(s, 0x00FF00, 1, 0); };
    scene.families[Family::Translucent] = [](MeshSink& s) { Square(s, 0xFF0000, 0.5f, 100); };
    ASSERT_TRUE(draw(scene));
    const Rgb both = pixel(32, 32);
    EXPECT_GT(both.g, 180);
    EXPECT_GT(both.b, both.r + 60);

    // Within the translucent pass nothing writes depth: a sheet shows through a nearer one
    // whichever of the two is drawn first.
    SceneRenderer fresh;
    TestScene nearFirst;
    nearFirst.families[Family::Translucent] = [](MeshSink& s) {
        Square(s, 0xFF0000, 0.5f, 100);  // blue, near
        Square(s, 0x0000FF, 0.5f, 0);    // red, far
    };
    fresh.init();
    fresh.render(nearFirst, cam, section, kSize, kSize, 0);
    const Rgb hidden = pixel(32, 32);
    TestScene farFirst;
    farFirst.families[Family::Translucent] = [](MeshSink& s) {
        Square(s, 0x0000FF, 0.5f, 0);
        Square(s, 0xFF0000, 0.5f, 100);
    };
    fresh.init();
    fresh.render(farFirst, cam, section, kSize, kSize, 0);
    const Rgb through = pixel(32, 32);
    fresh.release();
    EXPECT_GT(hidden.r, 100) << "the far sheet is hidden behind the near one";
    EXPECT_GT(through.r, 100);
    EXPECT_GT(hidden.b, 100);
    EXPECT_GT(through.b, 60);
    // A fully transparent face (fill style 1, alpha 0) writes depth: it leaves the picture as
    // it is and hides a translucent face drawn behind it later, as an opaque one does.
    TestScene clearFirst;
    clearFirst.families[Family::Translucent] = [](MeshSink& s) {
        Square(s, 0x00FF00, 0, 100, -5000, 0);  // green at alpha 0, near, over the left half
        Square(s, 0xFF0000, 0.5f, 0);           // blue at alpha 1/2, far, everywhere
    };
    fresh.init();
    fresh.render(clearFirst, cam, section, kSize, kSize, 0);
    const Rgb underClear = pixel(16, 32), open = pixel(48, 32);
    fresh.release();
    EXPECT_LT(underClear.b, 20) << "hidden by the transparent face";
    EXPECT_LT(underClear.g, 20) << "the transparent face itself shows nothing";
    EXPECT_GT(open.b, 100);
    // But an opaque face still hides a translucent one behind it.
    TestScene behind;
    behind.families[Family::Objects] = [](MeshSink& s) { Square(s, 0x00FF00, 1, 100); };
    behind.families[Family::Translucent] = [](MeshSink& s) { Square(s, 0xFF0000, 0.5f, 0); };
    renderer.invalidate();
    ASSERT_TRUE(draw(behind));
    EXPECT_LT(pixel(32, 32).b, 150);  // the grey light alone, no blue blended in
}

TEST_F(GlRender, ListsAreCompiledOnceUntilThePageChanges) {
    TestScene scene;
    scene.families[Family::Objects] = [](MeshSink& s) { Square(s, 0xFFFFFF, 1, 0); };
    scene.families[Family::Translucent] = [](MeshSink& s) { Square(s, 0xFF, 0.5f, 10); };
    draw(scene);
    const int first = renderer.compiledLists();
    const int built = scene.builds;
    cam.GL_RotZ = 30;
    draw(scene);
    draw(scene);
    EXPECT_EQ(renderer.compiledLists(), first);
    EXPECT_EQ(scene.builds, built);
    renderer.invalidate();
    draw(scene);
    EXPECT_EQ(renderer.compiledLists(), 2 * first);
}

TEST_F(GlRender, EmptySceneLeavesThePicture) {
    TestScene scene;
    scene.families[Family::Objects] = [](MeshSink& s) { Square(s, 0xFFFFFF, 1, 0); };
    draw(scene, 0);
    const Rgb before = pixel(32, 32);
    TestScene empty;
    empty.isEmpty = true;
    EXPECT_FALSE(draw(empty, 255));
    const Rgb after = pixel(32, 32);
    EXPECT_EQ(after.r, before.r);
    EXPECT_EQ(after.g, before.g);
}

TEST_F(GlRender, SectionPlanesShowWhileDragged) {
    TestScene scene;
    scene.families[Family::Objects] = [](MeshSink& s) { Square(s, 0, 1, -5000, -10, 10, 10); };
    cam.GL_LimitMin = {-5000, -5000, -1000};
    cam.GL_LimitMax = {5000, 5000, 1000};
    core::InitClipListFlags(section.GL_ClipSet);
    section.GL_ClipSet.ClipMode = 2;
    section.GL_ClipSet.ClipLevelFlg = {0, -1};
    section.GL_ClipSet.ClipLevelH = {0, 500};
    draw(scene);
    EXPECT_EQ(pixel(5, 5).r, 0);
    section.GL_ClipDragMode = "UD";
    draw(scene);
    EXPECT_GT(pixel(5, 5).r, 20);  // red sheet at 20 %
    EXPECT_EQ(pixel(5, 5).g, pixel(5, 5).b);
}

// Faces whose vertices carry different normals, under flat shading, with matrix calls: the
// compiled lists must light each face as OpenGL lights the original primitive.
void Faces(MeshSink& s) {
    s.material(0x406080, 1);
    s.pushMatrix();
    s.translate({-2000, 0, 0});
    s.rotate(20, {0, 0, 1});
    s.begin(models::MeshPrimitive::Quads);  // lit by its fourth vertex
    const Vec3 quad[4] = {{-1500, -2500, 0}, {0, -2500, 0}, {0, 2500, 0}, {-1500, 2500, 0}};
    const Vec3 normals[4] = {{1, 0, 0.2f}, {0, 1, 0.3f}, {-1, 0, 0.4f}, {0, 0, 1}};
    for (int i = 0; i < 4; ++i) {
        s.normal(normals[i]);
        s.vertex(quad[i]);
    }
    s.end();
    s.popMatrix();
    s.begin(models::MeshPrimitive::Polygon);  // lit by its first vertex
    const Vec3 poly[5] = {
        {500, -2500, 0}, {2500, -2500, 0}, {2600, 0, 0}, {2500, 2500, 0}, {500, 2500, 0}};
    for (int i = 0; i < 5; ++i) {
        s.normal(normals[i % 4]);
        s.vertex(poly[i]);
    }
    s.end();
    s.scale({1, 1, 1});
    s.begin(models::MeshPrimitive::QuadStrip);
    for (int i = 0; i < 6; ++i) {
        s.normal(normals[i % 4]);
        s.vertex({-2600.0f + 1000.0f * (i / 2), i % 2 == 0 ? -2600.0f : -2400.0f, 10});
    }
    s.end();
}

TEST_F(GlRender, CompiledListsLightFacesAsTheCallsOneByOne) {
    TestScene direct;
    direct.families[Family::ControlledMachine] = Faces;  // drawn call by call every frame
    TestScene listed;
    listed.families[Family::Objects] = Faces;
    cam.GL_RotX = -30;
    ASSERT_TRUE(draw(direct));
    const auto a = gl->readPixels();
    renderer.invalidate();  // another scene
    ASSERT_TRUE(draw(listed));
    const auto b = gl->readPixels();
    int differing = 0, drawn = 0;
    for (std::size_t i = 0; i < a.size(); i += 4) {
        drawn += a[i] != 0 || a[i + 1] != 0 || a[i + 2] != 0;
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(a[i + c]) - int(b[i + c])) > 2) {
                ++differing;
                break;
            }
    }
    EXPECT_GT(drawn, kSize * kSize / 4);
    // Only pixels on the seams between the triangles of a face may differ.
    EXPECT_LT(differing, kSize);
}

}  // namespace
}  // namespace plenova::view3d
