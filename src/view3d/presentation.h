#pragma once
// What a 3D frame shows beside the cached object lists: the 3D texts of the page (text lists of
// glyph outlines, placed anew each frame for the frame's camera), the billboards (textures per
// picture and transparent colour) and the ground picture (tiles uploaded once per compilation).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "document/document.h"
#include "view3d/core/text_lists.h"
#include "view3d/core/textures.h"
#include "view3d/scene_renderer.h"
#include "view3d/text3d.h"

namespace plenova::view3d {

class ScenePresentation final : public FrameExtras {
  public:
    // `textures` may be null: billboards are then left out.
    explicit ScenePresentation(core::TextureCache* textures) : textures_(textures) {}
    void setTextures(core::TextureCache* textures) { textures_ = textures; }

    // The page shown (not owned); rebuilds the text lists (GL_MakeTextLists) with the marker of
    // the machine under control. The context must be current.
    void setPage(const document::Document* doc, const document::PageData* page);
    // The machine under control (0 none) and whether machines move to a scene: a change of the
    // machine makes the text lists again when `remake` (the context is current), so that the
    // marker "▼" stands over the new one.
    void setMachineControl(int32_t macControlNo, bool moving, bool remake);
    int32_t machineControl() const { return labels_.macControlNo; }
    // The ground list and the billboard textures are made again at the next frame.
    void invalidateGround();
    void invalidateTextures();
    // Deletes every list and texture (leaving the 3D view); the context must be current.
    void release();

    void prepare(const core::CameraState& cam) override;
    uint32_t groundList() override;
    uint32_t textList() override { return textList_; }
    bool textsUnclipped() override { return elevation_.has_value(); }
    // While an elevation sheet is edited: how the sheet stands (its texts and figures are drawn
    // upright on it; no ground, no billboards); nullopt on plan pages.
    void setElevationSheet(std::optional<core::SheetPlacement> sheet) { elevation_ = sheet; }
    const std::optional<core::SheetPlacement>& elevationSheet() const { return elevation_; }
    uint32_t billboardList() override { return billboardList_; }
    MachineLabeler machineLabeler() override;
    // The machine names shown (ViewMcnNameSw), the machine under control and whether it moves.
    void setMachineLabels(bool namesOn, int32_t macControlNo, bool moving) {
        labels_.namesOn = namesOn;
        labels_.macControlNo = macControlNo;
        labels_.macMoving = moving;
    }

    Text3DMaker& textMaker() { return maker_; }
    const core::PageTextLists& textLists() const { return lists_; }

  private:
    uint32_t textureFor(int16_t gazouNo, int32_t touka);
    void makeTextLists();
    void compileGround();

    const document::Document* doc_ = nullptr;
    const document::PageData* page_ = nullptr;
    core::TextureCache* textures_;
    Text3DMaker maker_;
    core::PageTextLists lists_;
    uint32_t textList_ = 0, billboardList_ = 0, groundList_ = 0;
    std::optional<core::SheetPlacement> elevation_;
    std::vector<uint32_t> groundTextures_;
    std::map<std::pair<int16_t, int32_t>, uint32_t> billboardTextures_;
    double rotX_ = 0;
    core::MachineLabelState labels_;
};

}  // namespace plenova::view3d
