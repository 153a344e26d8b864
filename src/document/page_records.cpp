/*
 * Leaves the rebuilt ground tiles out of a stored page, either by clearing a copy or by
 * substituting fields during the visit. Writing and sizing share one visitor, so the size counted
 * matches the bytes written.
 */
#include "document/page_records.h"

namespace plenova::document {

void PageData::clearGroundTiles() {
    GroundTexFlg = 0;
    GroundTex.TileNumX = 0;
    GroundTex.TileNumY = 0;
    GroundTex.TileX.erase();
    GroundTex.TileY.erase();
    GroundTex.Tile.erase();
}

PageData PageData::forStorage() const {
    PageData copy = *this;
    copy.clearGroundTiles();
    return copy;
}

}  // namespace plenova::document

namespace plenova::document {

namespace {
template <class W>
struct StoredPageVisitor {
    W& w;
    template <class T>
    void operator()(const char* name, T& field) {
        if constexpr (std::same_as<T, GroundTexData>) {
            // A field added to GroundTexData must be copied here too, or it is stored with its
            // default value.
            GroundTexData g;  // everything but the tiles
            g.TexFlg = field.TexFlg;
            g.TexShow = field.TexShow;
            g.TexName1 = field.TexName1;
            g.TexName2 = field.TexName2;
            g.TexX = field.TexX;
            g.TexY = field.TexY;
            g.TexW = field.TexW;
            g.TexH = field.TexH;
            g.TexZ = field.TexZ;
            w(name, g);
        } else if constexpr (std::same_as<T, int16_t>) {
            // Told apart by name, since the page's int16_t counts also arrive here; the local
            // value leaves the page's flag untouched.
            int16_t value = std::strcmp(name, "GroundTexFlg") == 0 ? int16_t{0} : field;
            w(name, value);
        } else {
            w(name, field);
        }
    }
};
}  // namespace

void WriteStoredPage(BinaryWriter& w, const PageData& page) {
    StoredPageVisitor<BinaryWriter> visitor{w};
    // Fields is non-const, hence the cast; the visitor itself assigns to no page field.
    const_cast<PageData&>(page).Fields(visitor);
}

void AddStoredPageSize(EncodedSizer& sizer, const PageData& page) {
    StoredPageVisitor<EncodedSizer> visitor{sizer};
    const_cast<PageData&>(page).Fields(visitor);
}

}  // namespace plenova::document
