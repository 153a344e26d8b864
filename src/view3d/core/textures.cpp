/*
 * Turns decoded pictures into what the 3D view draws: RGBA texels for billboards and small tiles
 * for the ground. A billboard request looks in memory first, then for a cache file, and only then
 * decodes the picture, scales it to power-of-two sides and writes the cache file. The remembered
 * texels are shared by billboards with different transparent colours, so alpha is worked out again
 * on each request. The ground path is separate: it fills the tiles and their sizes, from which the
 * quad edges are later computed.
 */
#include "view3d/core/textures.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "document/file_helpers.h"

namespace plenova::view3d::core {

using platform::Image;

namespace {

// Counts the shifts until nothing is left, so 100 gives 6, 1 gives 0, and zero or a negative value
// gives -1.
int FloorLog2(int v) {
    int a = -1;
    while (v > 0) {
        v >>= 1;
        ++a;
    }
    return a;
}

// v & (v - 1) clears the lowest set bit, which leaves 0 only for a power of two: 64 & 63 is 0, 96
// & 95 is 64. A side of 1 is refused, as TextureSide never yields it.
bool PowerOfTwoSide(int v) {
    return v >= 2 && v <= 1024 && (v & (v - 1)) == 0;
}

void PutI16(std::vector<uint8_t>& out, int v) {
    const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
    out.push_back(static_cast<uint8_t>(u & 0xFF));
    out.push_back(static_cast<uint8_t>(u >> 8));
}
// Reads the low byte first and keeps the sign. The caller must make sure that at + 1 lies inside
// the buffer.
int GetI16(const std::vector<uint8_t>& b, std::size_t at) {
    return static_cast<int16_t>(static_cast<uint16_t>(b[at] | (b[at + 1] << 8)));
}

// Pads to at least eight digits; a longer number keeps all its digits.
std::string Eight(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08d", n);
    return buf;
}

// Darkens a channel by 3 percent and rounds: 255 becomes 247 and 128 becomes 124.
uint8_t Dim(uint8_t c) {
    return static_cast<uint8_t>(std::min(255.0, std::nearbyint(c * 0.97)));
}

// Greedy power-of-two pieces of at most 64 pixels covering a side; a last single pixel is left.
std::vector<int> TileSides(int pixels) {
    std::vector<int> out;
    int u = pixels;
    while (u >= 2) {
        // The exponent 6 caps a piece at 64. A side of 200 gives 64, 64, 64, 8; a side of 101
        // gives 64, 32, 4 and leaves one pixel uncovered.
        const int s = 1 << std::min(FloorLog2(u), 6);
        out.push_back(s);
        u -= s;
    }
    return out;
}

}  // namespace

// The exponent 10 caps the side at 1024: 700 gives 512, 3000 gives 1024.
int TextureSide(int pixels) {
    if (pixels < 2) return 0;
    return 1 << std::min(FloorLog2(pixels), 10);
}

BillboardTexels GL_PictToRGBA(const Image& surface, int32_t toukaColor) {
    BillboardTexels t;
    if (surface.empty()) return t;
    t.W = surface.width;
    t.H = surface.height;
    t.rgba.resize(static_cast<std::size_t>(t.W) * t.H * 4);
    for (int i = 0; i < t.H; ++i) {  // i = 0: bottom row of the picture
        const int row = t.H - 1 - i;
        for (int j = 0; j < t.W; ++j) {
            // Surface pixels hold red in bits 16 to 23 and blue in the lowest byte, the reverse of
            // toukaColor, so the two must not be compared directly.
            const uint32_t p = surface.at(t.W - 1 - j, row);
            uint8_t* texel = &t.rgba[(static_cast<std::size_t>(i) * t.W + j) * 4];
            texel[0] = static_cast<uint8_t>((p >> 16) & 0xFF);
            texel[1] = static_cast<uint8_t>((p >> 8) & 0xFF);
            texel[2] = static_cast<uint8_t>(p & 0xFF);
        }
    }
    // Alpha comes last because it is decided from the R, G and B bytes just written.
    SetTexelAlpha(t, toukaColor);
    return t;
}

// Overwrites every alpha and leaves the colours alone, so it can be repeated on the same texels
// with another colour.
void SetTexelAlpha(BillboardTexels& t, int32_t toukaColor) {
    const auto c = static_cast<uint32_t>(toukaColor);
    const uint8_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    for (std::size_t k = 0; k + 3 < t.rgba.size(); k += 4) {
        const bool clear = t.rgba[k] == r && t.rgba[k + 1] == g && t.rgba[k + 2] == b;
        t.rgba[k + 3] = clear ? 0 : 254;
    }
}

std::vector<uint8_t> EncodeGlt(const BillboardTexels& t) {
    std::vector<uint8_t> out;
    out.reserve(6 + t.rgba.size());
    PutI16(out, 3);
    // Bounds are stored one below the size: a side of 1024 is written as 1023, the bytes FF 03.
    PutI16(out, t.W - 1);
    PutI16(out, t.H - 1);
    out.insert(out.end(), t.rgba.begin(), t.rgba.end());
    return out;
}

std::optional<BillboardTexels> DecodeGlt(const std::vector<uint8_t>& bytes) {
    // The length test must come first, since GetI16 reads the six header bytes unchecked.
    if (bytes.size() < 6 || GetI16(bytes, 0) != 3) return std::nullopt;
    BillboardTexels t;
    t.W = GetI16(bytes, 2) + 1;
    t.H = GetI16(bytes, 4) + 1;
    // Checking the sides here also keeps zero and negative sizes out of the byte count below.
    if (!PowerOfTwoSide(t.W) || !PowerOfTwoSide(t.H)) return std::nullopt;
    const std::size_t n = static_cast<std::size_t>(t.W) * t.H * 4;
    // The length must match exactly, so a cut-off or overlong file is refused. A 64 × 64 texture
    // needs 6 + 16384 = 16390 bytes.
    if (bytes.size() != 6 + n) return std::nullopt;
    t.rgba.assign(bytes.begin() + 6, bytes.end());
    return t;
}

std::string GL_TexCachePath(const std::string& folder, const std::string& kind, int n,
                            const std::string& sourcePath) {
    // An empty folder stays empty, which makes the result a relative path instead of one at the
    // root.
    const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    if (kind == "GLT") return base + Eight(n) + ".GLT";
    if (kind == "PIC") {
        const std::string tail =
            sourcePath.size() > 4 ? sourcePath.substr(sourcePath.size() - 4) : sourcePath;
        return base + "PIC" + Eight(n) + tail;
    }
    if (kind == "DEL") {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing; a file that does not exist
        // is no problem either.
        std::filesystem::remove(base + Eight(n) + ".GLT", ec);
    }
    return {};
}

// insert reports true only for a number not yet in the set. Since drop removes the number, a later
// failure of that picture is shown again.
void TextureCache::reportOnce(int n, const std::string& path, int err) {
    if (reported_.insert(n).second) document::ShowFileOpenError(ui_, path, err);
}

// The two kinds of failure differ: nullopt means the cache file could not be read, and get stores
// nothing and tries again next time; empty texels mean the picture gives no texture, and get
// remembers that.
std::optional<BillboardTexels> TextureCache::build(const document::Document& doc, int n,
                                                   int32_t toukaColor) {
    const std::string path = GL_TexCachePath(folder_, "GLT", n);
    if (document::File_Exists(path)) {
        int err = 0;
        auto bytes = document::ReadWholeFile(path, &err);
        if (!bytes) {
            reportOnce(n, path, err);
            return std::nullopt;
        }
        if (auto t = DecodeGlt(*bytes)) return t;
        // A damaged cache file is made again from the picture.
    }
    const document::TextureData& pic = doc.TextureList(n);
    const auto& data = pic.GazouData;
    // Decoded at the texture's size (at most 1024 a side), never whole: the texels are stretched
    // from the picture's own size.
    std::optional<Image> img;
    platform::PictureSize own;
    // The address of the first element may only be taken when there is one.
    if (!data.empty())
        img = codec_.decodeShown(
            std::span<const uint8_t>(&data(data.lbound()), data.size()),
            [](platform::PictureSize whole) {
                // TextureSide gives 0 for a side below 2 pixels; the decoder is asked for at least
                // 1 instead.
                return platform::PictureSize{std::max(1, TextureSide(whole.width)),
                                             std::max(1, TextureSide(whole.height))};
            },
            &own);
    if (!img || img->empty()) return BillboardTexels{};
    // Taken from the picture's own size, so a side that was raised to 1 for the decoder is found
    // to be 0 here and gives no texture.
    const int W = TextureSide(own.width), H = TextureSide(own.height);
    if (W == 0 || H == 0) return BillboardTexels{};
    BillboardTexels t = GL_PictToRGBA(StretchImage(*img, W, H), toukaColor);
    int err = 0;
    // A failed write is only reported; the texels are still good for this run.
    if (!document::WriteFileAtomic(path, EncodeGlt(t), &err)) reportOnce(n, path, err);
    return t;
}

BillboardTexels TextureCache::get(const document::Document& doc, int gazouNo, int32_t toukaColor) {
    if (gazouNo < 1 || gazouNo > doc.TextureNum || !doc.TextureList.contains(gazouNo)) return {};
    auto it = texels_.find(gazouNo);
    if (it == texels_.end()) {
        auto built = build(doc, gazouNo, toukaColor);
        if (!built) return {};
        it = texels_.emplace(gazouNo, std::move(*built)).first;
    }
    // Works on a copy, so the remembered entry stays as built. Its alpha may belong to another
    // transparent colour, either from the first request or from the cache file, and is therefore
    // set anew.
    BillboardTexels t = it->second;
    SetTexelAlpha(t, toukaColor);
    return t;
}

void TextureCache::drop(int n) {
    GL_TexCachePath(folder_, "DEL", n);
    texels_.erase(n);
    reported_.erase(n);
}

void TextureCache::dropAll(int count) {
    for (int n = 1; n <= count; ++n) drop(n);
    // Also forgets texels of numbers above count, which the loop does not reach.
    texels_.clear();
}

int GL_MakeGroundTiles(const Image& surface, document::GroundTexData& g) {
    const std::vector<int> cols = TileSides(surface.width);
    const std::vector<int> rows = TileSides(surface.height);
    // Tested before g is touched, so that a refused picture leaves the earlier tiles whole.
    if (cols.empty() || rows.empty()) return -1;
    const int nx = static_cast<int>(cols.size()), ny = static_cast<int>(rows.size());
    g.TileNumX = static_cast<int16_t>(nx);
    g.TileNumY = static_cast<int16_t>(ny);
    g.TileX.redim(0, nx);
    g.TileY.redim(0, ny);
    for (int i = 1; i <= nx; ++i) {
        g.TileX(i) = cols[i - 1];
        // Element 0 sums the covered pixels, 64 + 32 + 4 = 100 for a width of 101. It is added to
        // without being set, so it relies on redim leaving it 0.
        g.TileX(0) += cols[i - 1];
    }
    for (int j = 1; j <= ny; ++j) {
        g.TileY(j) = rows[j - 1];
        g.TileY(0) += rows[j - 1];
    }
    g.Tile.redim(1, nx, 1, ny);
    int oy = 0;
    for (int k = 1; k <= ny; ++k) {
        int ox = 0;
        for (int l = 1; l <= nx; ++l) {
            const int w = cols[l - 1], h = rows[k - 1];
            auto& pix = g.Tile(l, k).Pix;
            pix.redim(0, 2, 0, w - 1, 0, h - 1);
            for (int r = 0; r < h; ++r) {
                // With a height of 100 and oy = 64, row 0 of the second tile row reads image row
                // 35.
                const int imageRow = surface.height - 1 - (oy + r);  // rows from the bottom
                for (int c = 0; c < w; ++c) {
                    const uint32_t p = surface.at(ox + c, imageRow);
                    pix(0, c, r) = Dim(static_cast<uint8_t>((p >> 16) & 0xFF));
                    pix(1, c, r) = Dim(static_cast<uint8_t>((p >> 8) & 0xFF));
                    pix(2, c, r) = Dim(static_cast<uint8_t>(p & 0xFF));
                }
            }
            ox += w;
        }
        oy += rows[k - 1];
    }
    return 0;
}

GroundEdges GroundQuadEdges(const document::GroundTexData& g) {
    GroundEdges e;
    // The totals are divisors below, so without tiles or with a zero total the edges stay empty.
    if (g.TileNumX < 1 || g.TileNumY < 1 || !g.TileX.contains(g.TileNumX) ||
        !g.TileY.contains(g.TileNumY) || g.TileX(0) <= 0 || g.TileY(0) <= 0)
        return e;
    // One edge more than there are tiles, plus the unused index 0.
    e.xs.assign(static_cast<std::size_t>(g.TileNumX) + 2, 0.0f);
    e.ys.assign(static_cast<std::size_t>(g.TileNumY) + 2, 0.0f);
    e.xs[1] = g.TexX;
    for (int i = 1; i <= g.TileNumX; ++i)
        e.xs[i + 1] = e.xs[i] + g.TexW * static_cast<float>(g.TileX(i)) / g.TileX(0);
    e.ys[1] = g.TexY;
    for (int j = 1; j <= g.TileNumY; ++j)
        e.ys[j + 1] = e.ys[j] + g.TexH * static_cast<float>(g.TileY(j)) / g.TileY(0);
    return e;
}

}  // namespace plenova::view3d::core
