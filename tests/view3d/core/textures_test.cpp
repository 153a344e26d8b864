#include "view3d/core/textures.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "document/file_helpers.h"
#include "support/fake_ui.h"

namespace plenova::view3d::core {
namespace {

using platform::Image;

// Pictures as bytes: "IMG", width and height as one byte each, then 0xRRGGBB per pixel.
class TinyCodec : public platform::ImageCodec {
  public:
    int decodes = 0;
    std::optional<Image> decode(std::span<const uint8_t> b) override {
        ++decodes;
        if (b.size() < 5 || b[0] != 'I' || b[1] != 'M' || b[2] != 'G') return std::nullopt;
        Image img(b[3], b[4], 0);
        if (b.size() < 5 + std::size_t(img.width) * img.height * 3) return std::nullopt;
        for (int i = 0; i < img.width * img.height; ++i)
            img.pixels[i] = 0xFF000000u | (b[5 + 3 * i] << 16) | (b[6 + 3 * i] << 8) | b[7 + 3 * i];
        return img;
    }
    std::vector<uint8_t> encode(const Image&, platform::ImageFormat, int) override { return {}; }
};

std::vector<uint8_t> Picture(int w, int h, const std::vector<uint32_t>& rgb) {
    std::vector<uint8_t> b{'I', 'M', 'G', uint8_t(w), uint8_t(h)};
    for (uint32_t p : rgb) {
        b.push_back(uint8_t(p >> 16));
        b.push_back(uint8_t(p >> 8));
        b.push_back(uint8_t(p));
    }
    return b;
}

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        path = std::filesystem::temp_directory_path() /
               ("plenova_tex_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};

TEST(Textures, SidesArePowersOfTwoUpTo1024) {
    const std::pair<int, int> cases[] = {{300, 256}, {200, 128}, {2000, 1024}, {5, 4},
                                         {2, 2},     {1, 0},     {0, 0},       {1024, 1024}};
    for (auto [in, out] : cases) EXPECT_EQ(TextureSide(in), out) << in;
}

TEST(Textures, TexelsAreMirroredFromTheBottomWithAlpha) {
    // 2 × 2: top row red, green; bottom row blue, white.
    Image img(2, 2);
    img.at(0, 0) = 0xFFFF0000u;
    img.at(1, 0) = 0xFF00FF00u;
    img.at(0, 1) = 0xFF0000FFu;
    img.at(1, 1) = 0xFFFFFFFFu;
    const BillboardTexels t = GL_PictToRGBA(img, 0x0000FF);  // red is transparent
    ASSERT_EQ(t.rgba.size(), 16u);
    const std::vector<uint8_t> want{
        255, 255, 255, 254, 0,   0, 255, 254,  // bottom row mirrored: white, blue
        0,   255, 0,   254, 255, 0, 0,   0,    // top row mirrored: green, red (clear)
    };
    EXPECT_EQ(t.rgba, want);
    // Only an exact match is clear.
    BillboardTexels u = t;
    SetTexelAlpha(u, 0xFEFFFF);
    EXPECT_EQ(u.rgba[3], 254);
    SetTexelAlpha(u, 0xFFFFFF);
    EXPECT_EQ(u.rgba[3], 0);
    EXPECT_EQ(u.rgba[15], 254);
}

TEST(Textures, GltRoundTripAndDamagedFiles) {
    BillboardTexels t;
    t.W = 4;
    t.H = 2;
    for (int i = 0; i < 32; ++i) t.rgba.push_back(uint8_t(i * 7));
    const auto bytes = EncodeGlt(t);
    ASSERT_EQ(bytes.size(), 6u + 32u);
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(bytes[2], 3);  // W - 1
    EXPECT_EQ(bytes[4], 1);  // H - 1
    EXPECT_EQ(DecodeGlt(bytes), t);

    auto shorter = bytes;
    shorter.pop_back();
    auto notPow2 = bytes;
    notPow2[2] = 2;
    auto huge = bytes;
    huge[2] = 0xFF;
    huge[3] = 0x7F;
    auto badBound = bytes;
    badBound[0] = 4;
    for (const auto& b : {shorter, notPow2, huge, badBound, std::vector<uint8_t>{3, 0}})
        EXPECT_FALSE(DecodeGlt(b).has_value());
}

TEST(Textures, CachePaths) {
    EXPECT_EQ(GL_TexCachePath("/run", "GLT", 3), "/run/00000003.GLT");
    EXPECT_EQ(GL_TexCachePath("/run/", "PIC", 3, "C:\\pics\\a.jpg"), "/run/PIC00000003.jpg");
    EXPECT_EQ(GL_TexCachePath("/run", "PIC", 3, "CLIP"), "/run/PIC00000003CLIP");
    EXPECT_EQ(GL_TexCachePath("/run", "XYZ", 3), "");
}

document::Document DocWithPicture(std::vector<uint8_t> bytes) {
    document::Document doc;
    doc.TextureNum = 1;
    doc.TextureList.redim(1, 1);
    doc.TextureList(1).FilePath = "CLIP";
    doc.TextureList(1).GazouData.redim(0, int32_t(bytes.size()) - 1);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        doc.TextureList(1).GazouData(int32_t(i)) = bytes[i];
    return doc;
}

TEST(Textures, CacheBuildsOnceAndFollowsEachTransparentColour) {
    TempDir dir;
    TinyCodec codec;
    testing::FakeUi ui;
    // 3 × 2 picture: red pixels and one white; the texture is 2 × 2.
    const document::Document doc =
        DocWithPicture(Picture(3, 2, {0xFF0000, 0xFF0000, 0xFF0000, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
    TextureCache cache(dir.path.string(), codec, &ui);
    const BillboardTexels a = cache.get(doc, 1, 0x0000FF);  // red clear
    ASSERT_EQ(a.W, 2);
    ASSERT_EQ(a.H, 2);
    EXPECT_EQ(a.rgba[3], 254);  // bottom row white
    EXPECT_EQ(a.rgba[11], 0);   // top row red
    EXPECT_TRUE(std::filesystem::exists(dir.path / "00000001.GLT"));
    // Another billboard of the same picture with white clear uses its own alpha.
    const BillboardTexels b = cache.get(doc, 1, 0xFFFFFF);
    EXPECT_EQ(b.rgba[3], 0);
    EXPECT_EQ(b.rgba[11], 254);
    EXPECT_EQ(codec.decodes, 1);

    // A new cache (another frame after a drop) reads the file without decoding.
    TextureCache again(dir.path.string(), codec, &ui);
    EXPECT_EQ(again.get(doc, 1, 0x0000FF), a);
    EXPECT_EQ(codec.decodes, 1);
    // Dropping deletes the file; the next use builds it again.
    again.drop(1);
    EXPECT_FALSE(std::filesystem::exists(dir.path / "00000001.GLT"));
    again.get(doc, 1, 0x0000FF);
    EXPECT_EQ(codec.decodes, 2);
    EXPECT_TRUE(ui.log.empty());
}

TEST(Textures, PicturesWithoutTexelsAndUnwritableFolders) {
    TinyCodec codec;
    testing::FakeUi ui;
    // 1 pixel wide: no power-of-two side, nothing drawn and no cache file.
    {
        TempDir dir;
        const document::Document doc = DocWithPicture(Picture(1, 4, {1, 2, 3, 4}));
        TextureCache cache(dir.path.string(), codec, &ui);
        EXPECT_TRUE(cache.get(doc, 1, 0).empty());
        EXPECT_FALSE(std::filesystem::exists(dir.path / "00000001.GLT"));
        EXPECT_TRUE(cache.get(doc, 2, 0).empty());  // beyond the picture list
    }
    // Not a picture at all.
    {
        TempDir dir;
        const document::Document doc = DocWithPicture({'x', 'y'});
        TextureCache cache(dir.path.string(), codec, &ui);
        EXPECT_TRUE(cache.get(doc, 1, 0).empty());
    }
    EXPECT_TRUE(ui.log.empty());
    // A folder that is not there: the texels are still used, the message comes once.
    const document::Document doc = DocWithPicture(Picture(2, 2, {1, 2, 3, 4}));
    TextureCache cache("/nonexistent/plenova/run", codec, &ui);
    EXPECT_EQ(cache.get(doc, 1, 0).W, 2);
    EXPECT_EQ(cache.get(doc, 1, 0).W, 2);
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(ui.log[0].title, "File Open Error (/nonexistent/plenova/run/00000001.GLT)");
}

TEST(Textures, GroundTilesOf853By600) {
    Image surface(853, 600, 0xFFFFFFFFu);
    surface.at(0, 599) = 0xFF102030u;  // bottom left pixel
    document::GroundTexData g;
    ASSERT_EQ(GL_MakeGroundTiles(surface, g), 0);
    ASSERT_EQ(g.TileNumX, 15);
    ASSERT_EQ(g.TileNumY, 11);
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(g.TileX(i), 64);
    EXPECT_EQ(g.TileX(14), 16);
    EXPECT_EQ(g.TileX(15), 4);
    EXPECT_EQ(g.TileX(0), 852);
    for (int j = 1; j <= 9; ++j) EXPECT_EQ(g.TileY(j), 64);
    EXPECT_EQ(g.TileY(10), 16);
    EXPECT_EQ(g.TileY(11), 8);
    EXPECT_EQ(g.TileY(0), 600);
    // White becomes 247; rows count from the bottom of the picture; 0x10 · 0.97 = 15.52 → 16.
    EXPECT_EQ(g.Tile(2, 2).Pix(0, 5, 5), 247);
    EXPECT_EQ(g.Tile(1, 1).Pix(0, 0, 0), 16);
    EXPECT_EQ(g.Tile(1, 1).Pix(1, 0, 0), 31);
    EXPECT_EQ(g.Tile(1, 1).Pix(2, 0, 0), 47);
    EXPECT_EQ(g.Tile(15, 11).Pix.dims()[1].count, 4);
    EXPECT_EQ(g.Tile(15, 11).Pix.dims()[2].count, 8);
}

TEST(Textures, GroundRefusalsAndQuadEdges) {
    document::GroundTexData g;
    g.TileNumX = 7;  // earlier tiles stay on a refusal
    EXPECT_EQ(GL_MakeGroundTiles(Image(1, 100), g), -1);
    EXPECT_EQ(GL_MakeGroundTiles(Image(100, 1), g), -1);
    EXPECT_EQ(g.TileNumX, 7);

    document::GroundTexData h;
    ASSERT_EQ(GL_MakeGroundTiles(Image(80, 64), h), 0);  // columns 64 and 16
    h.TexX = -5000;
    h.TexW = 20000;
    h.TexY = 100;
    h.TexH = 640;
    const GroundEdges e = GroundQuadEdges(h);
    ASSERT_EQ(e.xs.size(), 4u);
    EXPECT_FLOAT_EQ(e.xs[1], -5000);
    EXPECT_FLOAT_EQ(e.xs[2], 11000);
    EXPECT_FLOAT_EQ(e.xs[3], 15000);
    EXPECT_FLOAT_EQ(e.ys[2], 740);
    EXPECT_TRUE(GroundQuadEdges(document::GroundTexData{}).xs.empty());
}

}  // namespace
}  // namespace plenova::view3d::core
