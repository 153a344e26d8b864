#pragma once
// Scene assembly of the 3D view: which objects of the current page go into which display list
// and in which order. Each function builds one family of the page into a MeshSink; the GL engine
// compiles each into a display list and replays it every frame, in the order edges, objects,
// machines, site outline, translucent objects.

#include <cstdint>
#include <vector>

#include "document/document.h"
#include "view3d/models/machine_pose.h"
#include "view3d/models/mesh_sink.h"
#include "view3d/models/scaffold_model.h"

namespace plenova::view3d::core {

struct PageTextLists;
struct SheetPlacement;

struct SceneInputs {
    const document::Document& doc;
    const document::PageData& page;
    models::SheetDefaults sheets{};
    models::MachineScene machines{};  // the machine under control, if any
    // The 3D text lists of the page (dimension values of the figures); none when null.
    const PageTextLists* texts = nullptr;
    // While an elevation sheet is edited: how its working page stands in 3D. Its figures are
    // then stood upright on the sheet (no edges, no billboards); null on plan pages.
    const SheetPlacement* elevation = nullptr;
};

// Edges of the opaque figures of the page and of its visible elevations.
void BuildEdgeFamily(models::MeshSink& sink, const SceneInputs& in);
// Opaque figures, gates, enclosure supports and opaque panels, scaffold frames with decks and
// stair rails, opaque figures of visible elevations.
void BuildObjectFamily(models::MeshSink& sink, const SceneInputs& in);
// Every shown crane and machine except the one under control.
void BuildMachineFamily(models::MeshSink& sink, const SceneInputs& in);
// The machine under control, drawn directly each frame (nothing when none is).
void BuildControlledMachine(models::MeshSink& sink, const SceneInputs& in);
// The page extent at height 0 in the inverse of the background colour.
void BuildFrameFamily(models::MeshSink& sink, const SceneInputs& in);

// One entry of the translucent order: draw-order position × 10000 plus, for an elevation's
// figure, its place in the elevation's list; sorted by rising key.
struct TranslucentItem {
    float key = 0;
    int32_t code = 0;
};
std::vector<TranslucentItem> TranslucentOrder(const SceneInputs& in);
// Translucent figures, scaffold sheets and translucent enclosure panels in that order.
void BuildTranslucentFamily(models::MeshSink& sink, const SceneInputs& in);

// Whether a face of the translucent family, drawn with material alpha `alpha`, writes depth.
// Faces that blend (0 < alpha < 1) do not: one translucent face must not hide part of another
// close to it (a wall and its opening, faces meeting at a corner), which left dark stripes where
// their depths fought. The fully transparent faces of fill style 1 (alpha 0; an enclosure's
// -1/8 is taken as 0 by the pipeline) keep writing depth and so hide what is drawn behind them
// later, and so do the opaque sheets of style 1 (alpha 1).
constexpr bool TranslucentFaceWritesDepth(float alpha) {
    return !(alpha > 0 && alpha < 1);
}

// An elevation sheet's figure as the 3D view draws it while the sheet is edited: its Y (and the
// outline Y of a bar line or an H-section box) measured from the sheet's base line, a level
// beyond the page's levels taken as level 0. The page's record is left as it is.
document::ZukeiData SheetFigureCopy(const document::PageData& page, const document::ZukeiData& z,
                                    const SheetPlacement& sheet);

// The families of one scene, in the order a frame draws them.
enum class Family : uint8_t { Edges, Objects, Machines, ControlledMachine, Frame, Translucent };

// What the GL engine draws: a page, or in tests any set of families.
class SceneSource {
  public:
    virtual ~SceneSource() = default;
    // A scene with nothing in its draw order: a frame draws nothing and keeps the last picture.
    virtual bool empty() const = 0;
    // Whether the site outline is shown (background pictures shown); a scene without a site
    // (the tests' families) has none.
    virtual bool frameShown() const { return false; }
    virtual void build(Family family, models::MeshSink& sink) const = 0;
};

// The current page of a document.
class PageSceneSource final : public SceneSource {
  public:
    explicit PageSceneSource(SceneInputs in) : in_(in) {}
    bool empty() const override { return in_.page.ObjCount < 1; }
    // The site outline: with the background pictures shown, and always on an elevation sheet.
    bool frameShown() const override {
        return in_.doc.ShowBackImage != 0 || in_.elevation != nullptr;
    }
    void build(Family family, models::MeshSink& sink) const override;

  private:
    SceneInputs in_;
};

}  // namespace plenova::view3d::core
