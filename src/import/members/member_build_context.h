#pragma once
// The state of one run of the member builder, shared by the builders of each member kind.
// Internal to the member import.

#include <cstdint>
#include <string_view>

#include "document/document.h"
#include "import/members/member_builder.h"
#include "import/members/member_geometry.h"

namespace plenova::import::members {

class MemBuild {
  public:
    MemBuild(document::Document& doc, MemTables& tables, const MemBuildSettings& settings,
             platform::Canvas& surface, platform::Ui* ui);

    void run();

    // --- shared by the kind builders ---

    // Tests the two limits before an append (draw-order count + 1, then figure or elevation
    // count + 1); false (after at most one warning per run) when the page is full, and the
    // members are stopped from then on.
    bool roomFor(bool elevation);
    // Appends an empty figure to the page and returns it (not yet in the draw order).
    document::ZukeiData& appendFigure();
    // Enters the last appended figure in the draw order.
    void enterLastFigure();
    // An appended figure with the defaults every member figure shares.
    document::ZukeiData& appendMemberFigure(const Mem_Buzai& m);

    // Level of story k in mm (10 × its Takasa); 0 for a story outside the table.
    float storyLevel(int32_t k) const;
    bool validStory(int32_t k) const { return k >= 1 && k <= TableCount(t.MemStories); }
    // The two level entries of a figure whose heights Takasa(1..2) are set: stories kai1 and
    // kai2, each height's offset above its story.
    void setStoryLevels(document::ZukeiData& f, int16_t kai1, int16_t kai2) const;

    // Kind builders: each fills the figure just appended for copy k of a member whose
    // section, stories and points the driver has checked.
    void makeColumn(Mem_Buzai& m, const Mem_HashiraDanmen& sec, int k, document::ZukeiData& fig);
    void makeBeam(const Mem_Buzai& m, const Mem_HariDanmen& sec, int k, document::ZukeiData& fig);
    void makeSlabOrFooting(const Mem_Buzai& m, float thickness, bool slab,
                           document::ZukeiData& fig);
    void makePile(Mem_Buzai& m, const Mem_KuiDanmen& sec, document::ZukeiData& fig);

    // Walls, openings and wall elevations.
    void addWallOpenings();
    static bool wallShapeUsable(const Mem_Buzai& m);
    void buildWall(const Mem_Buzai& m, const Mem_KabeDanmen& sec);

    // Braces.
    void buildBrace(const Mem_Buzai& m, const Mem_BraceDanmen& sec);
    BayCorners braceBayCorners(const Mem_Buzai& m) const;  // Mem_BayCorners
    void makeBraceBar(const Mem_BraceDanmen& sec, const Mem_Buzai& m, PointXYZf p1, PointXYZf p2);
    void makeBraceBarShape(const Mem_Buzai& m, const Mem_BraceZai& rec, PointXYZf p1, PointXYZf p2,
                           bool upright, std::string_view direction);
    void braceBarsXY(const Mem_Buzai& m, const Mem_BraceZai& rec, const BayCorners& c);
    void braceSingle(const Mem_Buzai& m, int code, const Mem_BraceDanmen& sec,
                     const BayCorners& corners, int halfMode);

    document::Document& doc;
    document::PageData& page;
    MemTables& t;
    const MemBuildSettings& s;
    platform::Canvas& surface;
    platform::Ui* ui;

    int16_t limitFlag = 0;   // -1 once the warning was shown
    bool stopped = false;    // a limit refused: no more members
    float cDx = 0, cDy = 0;  // concrete size of the last RC column box (mm)
    ImportKindStyle braceStyle;

  private:
    void gridLines();
    void gridLabel(const Mem_Tori& g, bool atStart);
    void buildMember(int32_t index);
    void levels();
};

// Helpers shared by the kind builders.

// Sizes a float array to 1 .. n, cleared.
inline void Dim(document::BoundedArray<float>& a, int32_t n) {
    a.redim(1, n);
}
inline void Dim(document::BoundedArray<int16_t>& a, int32_t n) {
    a.redim(1, n);
}
// Sets the style of a figure.
inline void ApplyStyle(document::ZukeiData& f, const ImportKindStyle& st) {
    f.LineCr = st.LineCr;
    f.PaintCr = st.PaintCr;
    f.PaintStyle = st.PaintStyle;
}
// Turns every point of the figure by `angle` degrees about the midpoint of points 1 and 3.
void RotateFigurePoints(document::ZukeiData& f, float angle);
// A 72-point ring around (x0, y0) with radii rx, ry, each coordinate rounded to 0.01 mm.
void MakeRing(document::ZukeiData& f, float x0, float y0, float rx, float ry);
// Appends (kind, index) to a draw-order list and updates its count.
void AddDrawOrder(document::BoundedArray<document::DrawOrderItem>& list, int16_t& count,
                  document::EntryKind kind, int16_t index);
// Size3D(1..4) = Dx, Dy, Dx, Dy of the figure.
void SetSideSizes(document::ZukeiData& f);

}  // namespace plenova::import::members
