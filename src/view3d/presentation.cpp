/*
 * Makes the display lists and textures that a frame shows besides the scene's objects. setPage
 * picks the page and builds the text line lists; prepare, called for each frame, remakes the text
 * and billboard lists for the camera; groundList compiles the ground on demand and keeps it until
 * invalidateGround. A list name of 0 stands for nothing to draw or not made yet. Creating and
 * deleting lists and textures needs the GL context current, and the document, page and texture
 * cache are borrowed, so they must outlive their use here.
 */
#include "view3d/presentation.h"

#include <GL/gl.h>

#include <cmath>

#include "view3d/core/billboards.h"
#include "view3d/gl_mesh_sink.h"

namespace plenova::view3d {

void ScenePresentation::setPage(const document::Document* doc, const document::PageData* page) {
    doc_ = doc;
    page_ = page;
    invalidateGround();
    makeTextLists();
}

void ScenePresentation::makeTextLists() {
    maker_.releaseLists();
    lists_ = {};
    if (page_ == nullptr) return;
    core::GL_MakeTextLists(
        *page_, labels_.macControlNo,
        [this](const std::string& line, const std::string& font) {
            return maker_.makeLine(line, font);
        },
        lists_);
}

void ScenePresentation::setMachineControl(int32_t macControlNo, bool moving, bool remake) {
    // The moving flag takes effect even when the machine is unchanged. Without remake the new
    // number is only stored, and the line lists keep the old marker until makeTextLists next runs.
    labels_.macMoving = moving;
    if (macControlNo == labels_.macControlNo) return;
    labels_.macControlNo = macControlNo;
    if (remake) makeTextLists();
}

void ScenePresentation::invalidateGround() {
    if (groundList_ != 0) glDeleteLists(groundList_, 1);
    groundList_ = 0;
    if (!groundTextures_.empty())
        glDeleteTextures(static_cast<GLsizei>(groundTextures_.size()), groundTextures_.data());
    groundTextures_.clear();
}

void ScenePresentation::invalidateTextures() {
    // A name of 0, kept for a picture without texels, is ignored by glDeleteTextures. Clearing the
    // map lets such pictures be asked for again.
    for (const auto& [key, tex] : billboardTextures_) glDeleteTextures(1, &tex);
    billboardTextures_.clear();
}

// doc_ and page_ stay, so the ground and the billboards can come back with the next frame, but the
// text lines return only when makeTextLists runs again.
void ScenePresentation::release() {
    maker_.releaseLists();
    invalidateGround();
    invalidateTextures();
    for (uint32_t* l : {&textList_, &billboardList_}) {
        if (*l != 0) glDeleteLists(*l, 1);
        *l = 0;
    }
    lists_ = {};
}

// A picture without texels is stored as 0 too, so the cache is not asked for it again each frame.
// Needs doc_ and textures_ set, which prepare checks before calling.
uint32_t ScenePresentation::textureFor(int16_t gazouNo, int32_t touka) {
    const auto key = std::make_pair(gazouNo, touka);
    auto it = billboardTextures_.find(key);
    if (it != billboardTextures_.end()) return it->second;
    GLuint tex = 0;
    const core::BillboardTexels t = textures_->get(*doc_, gazouNo, touka);
    if (!t.empty()) {
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t.W, t.H, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t.rgba.data());
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    billboardTextures_.emplace(key, tex);
    return tex;
}

MachineLabeler ScenePresentation::machineLabeler() {
    if (page_ == nullptr) return {};
    // The lambda holds this object and reads lists_ and labels_ when it is called, so it must not
    // outlive the object and shows the state of that moment.
    return [this](models::MeshSink& sink, const geometry::Vec3& at, int32_t m, float marker,
                  float name) { core::GL_DrawMacName(sink, at, m, marker, name, lists_, labels_); };
}

void ScenePresentation::prepare(const core::CameraState& cam) {
    rotX_ = cam.GL_RotX;
    labels_.rotZ = static_cast<float>(cam.GL_RotZ);
    // Texts and billboards are placed for the camera, so the last frame's lists are dropped first.
    // An early return below then leaves 0, which draws nothing.
    for (uint32_t* l : {&textList_, &billboardList_}) {
        if (*l != 0) glDeleteLists(*l, 1);
        *l = 0;
    }
    if (doc_ == nullptr || page_ == nullptr || page_->ObjCount < 1) return;

    // Texts, facing the orbit viewer (0 with the walk camera).
    textList_ = glGenLists(1);
    if (textList_ != 0) {
        glNewList(textList_, GL_COMPILE);
        GlMeshSink sink;
        if (elevation_)
            core::DrawElevationModeTexts(sink, *page_, lists_, *elevation_);
        else
            core::DrawSceneTexts(sink, *page_, lists_,
                                 {cam.GL_WalkMode == 1 ? 0.0f : static_cast<float>(-cam.GL_RotZ)});
        glEndList();
    }

    // An edited elevation sheet shows no billboards.
    if (textures_ == nullptr || elevation_) return;
    const auto boards = core::GL_Billboards(*doc_, *page_, cam);
    if (boards.empty()) return;
    // Textures are made outside the list; the list binds them.
    std::vector<uint32_t> tex;
    for (const auto& b : boards) tex.push_back(textureFor(b.GazouNo, b.ToukaColor));
    billboardList_ = glGenLists(1);
    if (billboardList_ == 0) return;
    glNewList(billboardList_, GL_COMPILE);
    GL_SetMaterial(0xFFFFFF, 1.0f);
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const auto& b = boards[i];
        if (tex[i] == 0) continue;  // a picture without texels draws nothing
        // The quad stands upright in the plane x = 0, centred on the base point: a width of 1000
        // spans y from -500 to 500. Rotating after the translation turns it about its own foot,
        // not about the page origin.
        glPushMatrix();
        glTranslatef(b.base.x, b.base.y, b.base.z);
        glRotatef(b.angle, 0, 0, 1);
        glEnable(GL_TEXTURE_2D);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glBindTexture(GL_TEXTURE_2D, tex[i]);
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_LESS, 1.0f);
        glDepthMask(GL_FALSE);
        glBegin(GL_QUADS);
        glNormal3f(-1, 0, 0);
        glTexCoord2f(0, 0);
        glVertex3f(0, -b.width / 2, 0);
        glTexCoord2f(0, 1);
        glVertex3f(0, -b.width / 2, b.height);
        glTexCoord2f(1, 1);
        glVertex3f(0, b.width / 2, b.height);
        glTexCoord2f(1, 0);
        glVertex3f(0, b.width / 2, 0);
        glEnd();
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_ALPHA_TEST);
        glDepthMask(GL_TRUE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glPopMatrix();
    }
    glEndList();
}

void ScenePresentation::compileGround() {
    const document::GroundTexData& g = page_->GroundTex;
    // The edges are used from index 1: tile column l lies between xs[l] and xs[l + 1]. Without
    // edges there is no ground and groundList_ stays 0.
    const core::GroundEdges e = core::GroundQuadEdges(g);
    if (e.xs.empty()) return;
    const int nx = g.TileNumX, ny = g.TileNumY;
    groundTextures_.assign(static_cast<std::size_t>(nx) * ny, 0);
    glGenTextures(static_cast<GLsizei>(groundTextures_.size()), groundTextures_.data());
    std::vector<uint8_t> rgb;
    // Rows are w × 3 bytes without padding; a tile 5 wide has 15-byte rows, which the default
    // alignment of 4 would misread.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int k = 1; k <= ny; ++k) {
        for (int l = 1; l <= nx; ++l) {
            const int w = g.TileX(l), h = g.TileY(k);
            const auto& pix = g.Tile(l, k).Pix;
            // Starts black and stays so if the tile's data has another size. Otherwise channel ch
            // of column c, row r goes to (r × w + c) × 3 + ch: with w 4, row 1, column 2 starts at
            // byte 18.
            rgb.assign(static_cast<std::size_t>(w) * h * 3, 0);
            if (pix.size() == rgb.size())
                for (int r = 0; r < h; ++r)
                    for (int c = 0; c < w; ++c)
                        for (int ch = 0; ch < 3; ++ch)
                            rgb[(static_cast<std::size_t>(r) * w + c) * 3 + ch] = pix(ch, c, r);
            // Tiles are numbered row by row from 0: with nx 3, l 2 and k 2 use texture 4. The
            // drawing loop below must use the same formula.
            glBindTexture(GL_TEXTURE_2D, groundTextures_[(k - 1) * nx + (l - 1)]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        }
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    groundList_ = glGenLists(1);
    if (groundList_ == 0) return;
    glNewList(groundList_, GL_COMPILE);
    glPushMatrix();
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTranslatef(0, 0, g.TexZ - 10);
    // The ground gives way in depth to whatever lies on it: a slab's face 1 mm above it (or
    // level with it) is not resolved from it by the depth buffer at a distance, and the ground
    // picture showed through the face in bands.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    glNormal3f(0, 0, 1);
    for (int k = 1; k <= ny; ++k) {
        for (int l = 1; l <= nx; ++l) {
            glBindTexture(GL_TEXTURE_2D, groundTextures_[(k - 1) * nx + (l - 1)]);
            glBegin(GL_QUADS);
            glTexCoord2f(0, 0);
            glVertex3f(e.xs[l], e.ys[k], 0);
            glTexCoord2f(1, 0);
            glVertex3f(e.xs[l + 1], e.ys[k], 0);
            glTexCoord2f(1, 1);
            glVertex3f(e.xs[l + 1], e.ys[k + 1], 0);
            glTexCoord2f(0, 1);
            glVertex3f(e.xs[l], e.ys[k + 1], 0);
            glEnd();
        }
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glPopMatrix();
    glEndList();
}

uint32_t ScenePresentation::groundList() {
    if (doc_ == nullptr || page_ == nullptr || doc_->ShowBackImage == 0 || elevation_) return 0;
    if (groundList_ == 0) compileGround();
    if (groundList_ == 0) return 0;
    // Seen from below, the ground turns see-through.
    double r = rotX_;
    if (r > 360) r -= 360;
    if (r < -360) r += 360;
    // The view counts as from above up to 95 degrees either side of 0, which the last two ranges
    // repeat one turn away. An angle of 370 has become 10 and passes; 180 does not.
    const bool above = (r >= -95 && r <= 95) || (r >= -360 && r <= -265) || (r >= 265 && r <= 360);
    // Set outside the list so that the opacity follows the camera without compiling the ground
    // again. The list must be called before another material is set.
    GL_SetMaterial(0xFFFFFF, above ? 1.0f : 0.2f);
    return groundList_;
}

}  // namespace plenova::view3d
