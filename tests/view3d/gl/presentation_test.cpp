// Anti-aliased frames, 3D texts and billboards drawn headless and read back.

#include "view3d/presentation.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <array>
#include <cmath>
#include <filesystem>

#include "view3d/core/jitter.h"
#include "view3d/offscreen_gl.h"
#include "view3d/scene_renderer.h"
#include "view3d/text3d.h"

namespace plenova::view3d {
namespace {

using core::Family;
using geometry::Vec2;
using models::MeshSink;

constexpr int kSize = 64;

// Glyph outlines need the font database of a GUI application.
void EnsureApp() {
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char arg0[] = "tests_view3d_gl";
        static char* argv[] = {arg0, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

class FamilyScene final : public core::SceneSource {
  public:
    std::function<void(MeshSink&)> objects;
    bool empty() const override { return false; }
    void build(Family f, MeshSink& sink) const override {
        if (f == Family::Objects && objects) objects(sink);
    }
};

core::CameraState TopCamera() {
    core::CameraState cam;
    cam.GL_Distance = 10000;
    cam.GL_Far = 1000000;
    cam.GL_Aspect = 1;
    return cam;
}

class GlPresentation : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        gl = OffscreenGl::create(kSize, kSize, error);
        if (!gl) GTEST_SKIP() << "no OpenGL context: " << error;
        renderer.init();
    }
    void TearDown() override {
        if (!gl) return;
        presentation.release();
        renderer.release();
    }
    // Red channel of every pixel.
    std::vector<int> reds() {
        const auto px = gl->readPixels();
        std::vector<int> out;
        for (std::size_t i = 0; i < px.size(); i += 4) out.push_back(px[i]);
        return out;
    }
    int countColour(int r, int g, int b, int tol) {
        const auto px = gl->readPixels();
        int n = 0;
        for (std::size_t i = 0; i < px.size(); i += 4)
            if (std::abs(px[i] - r) <= tol && std::abs(px[i + 1] - g) <= tol &&
                std::abs(px[i + 2] - b) <= tol)
                ++n;
        return n;
    }

    std::unique_ptr<OffscreenGl> gl;
    SceneRenderer renderer;
    ScenePresentation presentation{nullptr};
    core::CameraState cam = TopCamera();
    core::SectionState section;
};

// A white square turned 30° so that its edges cross the pixel grid at every phase.
void TurnedSquare(MeshSink& s) {
    s.pushMatrix();
    s.rotate(30, {0, 0, 1});
    s.material(0xFFFFFF, 1);
    s.begin(models::MeshPrimitive::Quads);
    s.normal({0, 0, 1});
    s.vertex({-1200, -1200, 0});
    s.vertex({1200, -1200, 0});
    s.vertex({1200, 1200, 0});
    s.vertex({-1200, 1200, 0});
    s.end();
    s.popMatrix();
}

int Intermediate(const std::vector<int>& reds, int full) {
    int n = 0;
    for (int r : reds)
        if (r > full / 10 && r < full * 9 / 10) ++n;
    return n;
}

TEST_F(GlPresentation, AntiAliasedEdgesHaveIntermediateValues) {
    FamilyScene scene;
    scene.objects = TurnedSquare;
    ASSERT_TRUE(renderer.render(scene, cam, section, kSize, kSize, 0));
    const auto plain = reds();
    const int full = *std::max_element(plain.begin(), plain.end());
    ASSERT_GT(full, 200);
    EXPECT_EQ(Intermediate(plain, full), 0);

    for (int n : {4, 8, 66}) {
        core::JitterTable t;
        core::GL_SetJitterTable(n, t);
        ASSERT_TRUE(renderer.renderJitter(
            scene, cam, section, core::JitterOffsets(cam, t, kSize, kSize), kSize, kSize, 0));
        const auto aa = reds();
        EXPECT_GT(Intermediate(aa, full), 20) << n;
        // The inside stays full, the far corner stays background.
        EXPECT_NEAR(aa[32 * kSize + 32], full, 2) << n;
        EXPECT_EQ(aa[0], 0) << n;
    }
}

TEST_F(GlPresentation, AntiAliasedFrameIsTheMeanOfItsPasses) {
    // The turned square with a translucent red square over it: the sum of the passes is taken
    // several passes at a time, and must come out as the mean of the passes drawn one by one.
    FamilyScene scene;
    scene.objects = [](MeshSink& s) {
        TurnedSquare(s);
        s.material(0x0000FF, 0.5f);
        s.begin(models::MeshPrimitive::Quads);
        s.normal({0, 0, 1});
        s.vertex({-300, -1700, 10});
        s.vertex({1700, -1700, 10});
        s.vertex({1700, 300, 10});
        s.vertex({-300, 300, 10});
        s.end();
    };
    for (int n : {3, 8, 15, 66}) {
        core::JitterTable t;
        core::GL_SetJitterTable(n, t);
        const auto offsets = core::JitterOffsets(cam, t, kSize, kSize);
        std::vector<double> mean(kSize * kSize * 4, 0.0);
        for (const core::JitterOffset& off : offsets) {
            ASSERT_TRUE(renderer.renderJitter(scene, cam, section, {off}, kSize, kSize, 0x204060));
            const auto px = gl->readPixels();
            for (std::size_t i = 0; i < mean.size(); ++i) mean[i] += px[i] / double(n);
        }
        ASSERT_TRUE(renderer.renderJitter(scene, cam, section, offsets, kSize, kSize, 0x204060));
        const auto px = gl->readPixels();
        int worst = 0;
        for (std::size_t i = 0; i < mean.size(); ++i) {
            if (i % 4 == 3) continue;  // alpha
            worst = std::max(worst, static_cast<int>(std::lround(std::abs(px[i] - mean[i]))));
        }
        EXPECT_LE(worst, 1) << n;
        // Mesa's contexts have shaders: the passes are added several at a time.
        EXPECT_EQ(renderer.lastPassGroup(), std::min(n, 8)) << n;
    }
}

TEST_F(GlPresentation, AntiAliasedEmptySceneIsTheBackground) {
    class Empty final : public core::SceneSource {
        bool empty() const override { return true; }
        void build(Family, MeshSink&) const override {}
    } scene;
    core::JitterTable t;
    core::GL_SetJitterTable(5, t);
    ASSERT_TRUE(renderer.renderJitter(
        scene, cam, section, core::JitterOffsets(cam, t, kSize, kSize), kSize, kSize, 0x00FF00));
    EXPECT_EQ(countColour(0, 255, 0, 1), kSize * kSize);
}

TEST(Text3D, GlyphWithAHoleKeepsItsHole) {
    // A 10 × 10 square with a 4 × 4 hole turning the other way: 100 − 16 = 84.
    const std::vector<std::vector<Vec2>> ring{{{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                                              {{3, 3}, {3, 7}, {7, 7}, {7, 3}}};
    EXPECT_NEAR(TessellateContours(ring).area() / 2, 84, 1e-6);
    EXPECT_TRUE(TessellateContours({}).points.empty());

    EnsureApp();
    Text3DMaker maker;
    const GlyphShape& o = maker.glyph("ＭＳ ゴシック", U'O');
    ASSERT_GE(o.contours.size(), 2u);  // the outline and the counter
    double outer = 0;
    for (const auto& c : o.contours) {
        double a = 0;
        for (std::size_t i = 0; i < c.size(); ++i) {
            const Vec2 p = c[i], q = c[(i + 1) % c.size()];
            a += double(p.x) * q.y - double(q.x) * p.y;
        }
        outer = std::max(outer, std::fabs(a));
    }
    const double faces = o.faces.area();
    EXPECT_GT(faces, 0.05);
    EXPECT_LT(faces, outer * 0.8);  // the counter is not filled
    EXPECT_GT(o.advance, 0.3f);
    // A Japanese character comes from the IPA fonts and has an em-sized advance.
    const GlyphShape& ta = maker.glyph("ＭＳ ゴシック", U'高');
    EXPECT_FALSE(ta.faces.points.empty());
    EXPECT_NEAR(ta.advance, 1.0f, 0.05f);
    // A space has an advance and no faces.
    EXPECT_TRUE(maker.glyph("ＭＳ ゴシック", U' ').faces.points.empty());
}

document::ZukeiData LyingText(const std::string& text, int32_t colour) {
    document::ZukeiData z;
    z.Syu = 4;
    z.ShowFlg = -1;
    z.Name = text;
    z.FontName = "ＭＳ ゴシック";
    z.FontCr = colour;
    z.PointNum = 2;
    z.X.redim(1, 2);
    z.Y.redim(1, 2);
    z.Takasa.redim(1, 2);
    z.X(1) = -2000;
    z.Y(1) = 1000;
    z.X(2) = 2000;
    z.Y(2) = 1000;
    z.TextW = 4000;
    z.TextH = 2000;
    return z;
}

document::PageData PageWith(const document::ZukeiData& z) {
    document::PageData page;
    page.ZuCount = 1;
    page.Zu.redim(1, 1);
    page.Zu(1) = z;
    page.ObjCount = 1;
    page.ObjList.redim(1, 1);
    page.ObjList(1).Kind = plenova::document::ObjectKind::Zukei;
    page.ObjList(1).No = 1;
    return page;
}

TEST_F(GlPresentation, JapaneseTextStandsWhereItIsPlaced) {
    EnsureApp();
    document::Document doc;
    const document::PageData page = PageWith(LyingText("高さ 2,400", 0x0000FF));  // red
    presentation.setPage(&doc, &page);
    ASSERT_EQ(presentation.textLists().figure(1).LineNum, 1);
    EXPECT_GT(presentation.textMaker().listsMade(), 0);
    renderer.setExtras(&presentation);
    FamilyScene scene;
    ASSERT_TRUE(renderer.render(scene, cam, section, kSize, kSize, 0));
    // The line lies from x = -2000 to 2000 with its base one line height (TextH = 2000) below
    // the first point: y = -1000. One pixel is about 84 mm, the view centred on the origin.
    const auto px = gl->readPixels();
    int minX = kSize, maxX = -1, minY = kSize, maxY = -1, count = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (px[(std::size_t(y) * kSize + x) * 4] <= 100) continue;
            ++count;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    EXPECT_GT(count, 60);
    const auto pixelOf = [](float mm) {
        return 32 + mm / (2 * 10000 * std::tan(15 * 3.1415926 / 180) / 64);
    };
    EXPECT_NEAR(minX, pixelOf(-2000), 3);
    // One character unit is TextW / MaxLen = 500 mm: two full-width characters of 1 em and six
    // half-width ones of 0.5 em end at x = 500.
    EXPECT_NEAR(maxX, pixelOf(500), 3);
    EXPECT_NEAR(minY, pixelOf(-1000 - 0.15f * 2000), 4);  // descender of the comma
    EXPECT_NEAR(maxY, pixelOf(-1000 + 0.85f * 2000), 4);  // top of 高
    renderer.setExtras(nullptr);
}

TEST_F(GlPresentation, BillboardShowsItsPictureAndDropsTheTransparentColour) {
    // A 4 × 4 picture: left half blue, right half white (transparent).
    class Codec : public platform::ImageCodec {
        std::optional<platform::Image> decode(std::span<const uint8_t>) override {
            platform::Image img(4, 4, 0xFFFFFFFFu);
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 2; ++x) img.at(x, y) = 0xFF0000FFu;
            return img;
        }
        std::vector<uint8_t> encode(const platform::Image&, platform::ImageFormat, int) override {
            return {};
        }
    } codec;
    const auto dir = std::filesystem::temp_directory_path() / "plenova_gl_billboard";
    std::filesystem::create_directories(dir);
    core::TextureCache cache(dir.string(), codec, nullptr);
    ScenePresentation withPictures(&cache);

    document::Document doc;
    doc.TextureNum = 1;
    doc.TextureList.redim(1, 1);
    doc.TextureList(1).GazouData.redim(0, 0);
    document::ZukeiData z;
    z.Syu = 10;
    z.ShowFlg = -1;
    z.GazouNo = 1;
    z.ToukaColor = 0xFFFFFF;
    z.PointNum = 2;
    z.X.redim(1, 2);
    z.Y.redim(1, 2);
    z.Takasa.redim(1, 2);
    z.X(1) = -2000;
    z.X(2) = 2000;  // base along x: the picture stands facing -y
    z.Takasa(2) = 2000;
    const document::PageData page = PageWith(z);
    withPictures.setPage(&doc, &page);
    renderer.setExtras(&withPictures);
    cam.GL_RotX = -90;  // level view from the south
    cam.GL_CenterZ = 1000;
    FamilyScene scene;
    ASSERT_TRUE(renderer.render(scene, cam, section, kSize, kSize, 0));
    const int blue = countColour(0, 0, 255, 90);
    EXPECT_GT(blue, 100);
    EXPECT_EQ(countColour(255, 255, 255, 60), 0);  // the white half blended away
    // Blue covers one half: which half shows the mirrored texture maps back correctly.
    const auto px = gl->readPixels();
    int left = 0, right = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (px[(std::size_t(y) * kSize + x) * 4 + 2] > 150) (x < kSize / 2 ? left : right)++;
    EXPECT_GT(left, right * 4);
    renderer.setExtras(nullptr);
    withPictures.release();
    std::filesystem::remove_all(dir);
}

TEST_F(GlPresentation, GroundTilesSpanTheirRectangle) {
    // A picture red on the left half, blue on the right, over x -2000..2000, y -1000..1000.
    platform::Image picture(128, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) picture.at(x, y) = x < 64 ? 0xFFFF0000u : 0xFF0000FFu;
    document::Document doc;
    doc.ShowBackImage = -1;
    document::PageData page = PageWith(LyingText("", 0));
    ASSERT_EQ(core::GL_MakeGroundTiles(picture, page.GroundTex), 0);
    page.GroundTex.TexX = -2000;
    page.GroundTex.TexY = -1000;
    page.GroundTex.TexW = 4000;
    page.GroundTex.TexH = 2000;
    presentation.setPage(&doc, &page);
    renderer.setExtras(&presentation);
    FamilyScene scene;
    ASSERT_TRUE(renderer.render(scene, cam, section, kSize, kSize, 0));
    const auto px = gl->readPixels();
    auto at = [&](int x, int y) {
        const std::size_t i = (std::size_t(y) * kSize + x) * 4;
        return std::array<int, 3>{px[i], px[i + 1], px[i + 2]};
    };
    // About 84 mm a pixel: the rectangle spans pixels 8..56 across and 20..44 up.
    EXPECT_GT(at(16, 32)[0], 150);
    EXPECT_LT(at(16, 32)[2], 60);
    EXPECT_GT(at(48, 32)[2], 150);
    EXPECT_LT(at(48, 32)[0], 60);
    EXPECT_EQ(at(32, 60), (std::array<int, 3>{0, 0, 0}));  // outside: background
    EXPECT_EQ(at(2, 32), (std::array<int, 3>{0, 0, 0}));
    // Without background pictures shown there is no ground.
    doc.ShowBackImage = 0;
    ASSERT_TRUE(renderer.render(scene, cam, section, kSize, kSize, 0));
    EXPECT_EQ(gl->readPixels()[(32 * kSize + 16) * 4], 0);
    renderer.setExtras(nullptr);
}

}  // namespace
}  // namespace plenova::view3d
