#pragma once
// Textures of the 3D view: billboard pictures turned into power-of-two RGBA texels (mirrored
// rows from the bottom, alpha 0 on the transparent colour), their ".GLT" cache files in the run
// folder, and the ground picture cut into power-of-two tiles of at most 64 pixels.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "document/document.h"
#include "platform/image.h"
#include "platform/image_codec.h"
#include "platform/ui.h"

namespace plenova::view3d::core {

// Texels of one billboard: W × H texels R, G, B, A, rows from the bottom of the picture, each row
// mirrored left to right.
struct BillboardTexels {
    int W = 0, H = 0;
    std::vector<uint8_t> rgba;  // W·H·4 bytes
    bool empty() const { return W <= 0 || H <= 0; }
    bool operator==(const BillboardTexels&) const = default;
};

// The texture side of a picture side: the largest power of two not above it, at most 1024; 0
// when the side is below 2 pixels.
int TextureSide(int pixels);

using platform::StretchImage;

// GL_PictToRGBA: the texels of a W × H surface; alpha 0 where R, G, B equal the transparent
// colour (packed R + 256·G + 65536·B) exactly, 254 elsewhere.
BillboardTexels GL_PictToRGBA(const platform::Image& surface, int32_t toukaColor);
// The alpha of texels set again for another transparent colour.
void SetTexelAlpha(BillboardTexels& t, int32_t toukaColor);

// The ".GLT" file: three signed 16-bit little-endian bounds (3, W - 1, H - 1), then the texels.
std::vector<uint8_t> EncodeGlt(const BillboardTexels& t);
// nullopt for bytes that are not a whole cache file of a power-of-two size 2..1024.
std::optional<BillboardTexels> DecodeGlt(const std::vector<uint8_t>& bytes);

// GL_TexCachePath: "GLT" the cache path of picture n in `folder` (00000003.GLT), "PIC" the
// picture copy's path (PIC00000003 + the last four characters of `sourcePath`), "DEL" deletes the
// cache file (errors ignored) and gives "".
std::string GL_TexCachePath(const std::string& folder, const std::string& kind, int n,
                            const std::string& sourcePath = {});

// The billboard textures of one run: the cache files in the run folder and the texels in
// memory. Texels are kept per picture; the alpha follows each billboard's own transparent
// colour. A failure to read or write a cache file is reported once per picture.
class TextureCache {
  public:
    TextureCache(std::string folder, platform::ImageCodec& codec, platform::Ui* ui)
        : folder_(std::move(folder)), codec_(codec), ui_(ui) {}

    // GL_GetTexture("Get"): the texels of picture `gazouNo` with alpha for `toukaColor`; empty
    // when the picture has none (not decodable, or below 2 pixels on a side).
    BillboardTexels get(const document::Document& doc, int gazouNo, int32_t toukaColor);
    // Drops picture n from the cache (file and memory): before a document is opened and when the
    // billboard picture list changed.
    void drop(int n);
    void dropAll(int count);
    const std::string& folder() const { return folder_; }

  private:
    std::optional<BillboardTexels> build(const document::Document& doc, int gazouNo,
                                         int32_t toukaColor);
    void reportOnce(int n, const std::string& path, int err);

    std::string folder_;
    platform::ImageCodec& codec_;
    platform::Ui* ui_;
    std::map<int, BillboardTexels> texels_;
    std::set<int> reported_;
};

// GL_MakeGroundTiles: cuts a picture of the page (rows top to bottom, as decoded) into tiles;
// -1 when it gives no tile in one of the directions (the earlier tiles stay), else 0.
int GL_MakeGroundTiles(const platform::Image& surface, document::GroundTexData& g);

// The column and row edges of the ground quads (xs(1..TileNumX + 1), ys likewise, index 0
// unused): the covered pixels spread over the whole extent.
struct GroundEdges {
    std::vector<float> xs, ys;
};
GroundEdges GroundQuadEdges(const document::GroundTexData& g);

}  // namespace plenova::view3d::core
