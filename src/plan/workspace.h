#pragma once
// The run-time state of one plan window that painting, hit-testing and selection work on: the
// open document, the view (scale window, zoom, snap distance, grip size, modes), the values a
// repaint leaves for hit-testing and input, and the selection of the current page.
//
// A Workspace refers to a Document it does not own; tests build one in a few lines:
//     document::Document doc = document::NewDocument(50000, 30000);
//     plan::Workspace ws(doc);
//
// Members keep the names the rest of the program uses for them (ZoomPer, SnapDist, ...).
// Booleans that the records and tools keep as 16-bit flags are -1 (true) and 0 (false).

#include <algorithm>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "document/document.h"
#include "draw/text_figure.h"
#include "plan/input/input_state.h"
#include "platform/image.h"
#include "shapes/extent.h"

namespace plenova::plan {

using document::Document;
using platform::BoundedArray;

// Snap distance in screen units: 4 pixels after every plan repaint, 4 points at the 100 % zoom
// and at the press that starts an input click sequence.
inline constexpr float SnapDistPoint = 4;

// View modes (Workspace::ViewMode).
inline constexpr uint8_t ViewModePlan = 2;
inline constexpr uint8_t ViewMode3D = 3;

// ---------------------------------------------------------------------------------------------
// The selection

// The key of a selection entry: the object's position in the current page's draw-order list
// and its kind. A key occurs at most once in a selection. Its text form (the position in
// decimal followed by the kind code, "12ZU") is what undo snapshots and messages show.
struct SelectKey {
    int16_t ObjNo = 0;
    document::ObjectKind Kind = document::ObjectKind::Zukei;

    std::string text() const {
        return std::to_string(ObjNo) + std::string(document::KindCode(Kind));
    }
    auto operator<=>(const SelectKey&) const = default;
    bool operator==(const SelectKey&) const = default;
};

struct SelectKeyHash {
    std::size_t operator()(const SelectKey& k) const {
        return static_cast<std::size_t>(k.Kind) * 65537u + static_cast<uint16_t>(k.ObjNo);
    }
};

// One selected object: kind, draw-order position and machine part (empty for the whole object).
struct SelectEntry {
    document::ObjectKind Kind = document::ObjectKind::Zukei;
    int16_t ObjNo = 0;
    std::string MacM;

    SelectKey key() const { return SelectKey{ObjNo, Kind}; }
    bool operator==(const SelectEntry&) const = default;
};

// The selection collection: entries in the order they were added, unique by key.
class SelectCollection {
  public:
    // Adds the entry at the end; false (and nothing changed) when its key is already there.
    bool add(SelectEntry e) {
        if (!keys_.insert(e.key()).second) return false;
        entries_.push_back(std::move(e));
        return true;
    }
    bool contains(const SelectKey& k) const { return keys_.count(k) != 0; }
    // Removes the entry at `index` (0-based, in order); nothing for an index outside.
    void removeAt(std::size_t index) {
        if (index >= entries_.size()) return;
        keys_.erase(entries_[index].key());
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void clear() {
        entries_.clear();
        keys_.clear();
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<SelectEntry>& entries() const { return entries_; }
    const SelectEntry& operator[](std::size_t i) const { return entries_.at(i); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const SelectCollection& o) const { return entries_ == o.entries_; }

  private:
    std::vector<SelectEntry> entries_;
    std::unordered_set<SelectKey, SelectKeyHash> keys_;
};

// The decoded background picture of the plan, kept between repaints. It holds the picture of
// one page decoded from certain bytes; a repaint of another page, or of bytes that changed,
// decodes again. Bytes that gave no picture are remembered too, so they are not decoded again.
struct BackgroundPictureCache {
    int16_t PageNo = 0;  // page whose background is held; 0 when none
    std::vector<uint8_t> Bytes;
    bool Failed = false;
    platform::Image Picture;

    bool holds(int16_t page, std::span<const uint8_t> bytes) const {
        return PageNo != 0 && PageNo == page && std::ranges::equal(Bytes, bytes);
    }
    void clear() { *this = BackgroundPictureCache{}; }
};

// ---------------------------------------------------------------------------------------------
// The pick-up line

// An edge of the object clicked by an edit tool; "GetAngle" takes its direction and the distance
// edit measures across it (pickup_line.h writes it; click and box selection drops it).
struct PickUpLine {
    int16_t Sw = 0;  // -1 while a pick-up line exists
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const PickUpLine&) const = default;
};

// ---------------------------------------------------------------------------------------------
// The workspace

struct Workspace {
    explicit Workspace(Document& d) : doc(&d) {}

    Document* doc;  // never null
    Document& document() { return *doc; }
    const Document& document() const { return *doc; }

    // ---- Modes ----
    uint8_t ViewMode = ViewModePlan;  // 2 plan, 3 3D
    int16_t RitsumenMode = 0;         // -1 while the elevation sheets are edited
    int16_t SlideShowSw = 0;          // -1 while the slide show runs

    // ---- Plan input ----
    // Tool, collected points, handle under the cursor, edit in progress (plan/input).
    input::InputState input;

    // ---- View ----
    // The scale window in plan millimetres: left, bottom, right, top.
    float ScaleX1 = 0, ScaleY1 = 0, ScaleX2 = 0, ScaleY2 = 0;
    float ZoomPer = 100;  // 100: the page extent fits the plan surface
    // Size of the plan surface in twips (its own unit: the 100 % view's snap distance and the
    // ground texture's zoom are reckoned in it); the plan surface writes it whenever its size
    // changes, everything else only reads it.
    double PlanSurfaceWidth = 0;
    double PlanSurfaceHeight = 0;
    // Where the plan surface stands in the main window and its size, in pixels; written with
    // the two above (a size of 0 while unknown).
    int PlanPixelX = 0, PlanPixelY = 0, PlanPixelWidth = 0, PlanPixelHeight = 0;

    float SnapDist = 0;      // hit and snap distance in plan units
    float SelPointUnit = 0;  // grip size (SelPointSize pixels) in plan units
    float SelPointHalf = 0;  // half of it
    float PointUnit = 0;     // one typographic point in plan units

    // The program's font names with their vertical "@" forms (the front end fills it at start):
    // the tool bar's font list, and where a vertical text figure's "@" form is looked up.
    std::vector<std::string> FontNameList;

    int16_t ViewObjNameSw = 0;      // -1: object names are written on the plan ("ViewObjName")
    int16_t UnvisibleShowMode = 0;  // -1: hidden objects are drawn in grey ("SetMode_Show")

    // The plan background colour lives in the document (it is stored with it).
    int32_t planBackColor() const { return doc->PlanBackColor; }

    // ---- Repaint bookkeeping ----
    int16_t RefreshFlg = 0;   // -1 asks the next paint event for a full repaint
    int16_t ZoomRefresh = 0;  // -1 asks the repaint to fit the page extent (View_100)
    int16_t LoadSw = 0;       // -1 while tools are rebuilt; no full repaint starts
    int16_t PaintBusy = 0;    // -1 while a full repaint runs
    uint8_t LastViewMode = 0;
    int16_t LastRitsumenMode = 0;
    int16_t LastPaintPageNo = 0;            // 0 before the first repaint
    float PlanScaleSave[4] = {0, 0, 0, 0};  // left, bottom, right, top
    float RitsumenScaleSave[4] = {0, 0, 0, 0};
    // The plan surface's place and size in pixels (x, y, width, height) when each of the two
    // windows above was saved: a window put back on a plan that now stands elsewhere or has
    // another size (the bands of the other mode are still up) keeps its scale and the page's
    // place on the screen, so that it is the same window once the plan is back as it was.
    int PlanScaleSaveAt[4] = {0, 0, 0, 0};
    int RitsumenScaleSaveAt[4] = {0, 0, 0, 0};
    float PlanZoomSave = 100;
    uint8_t View3DShownSw = 0;
    int16_t GazouLoadSw = 0;  // -1 while the background picture cache holds the current page's
    BackgroundPictureCache BackPicture;

    // Left by the repaint for hit-testing and input.
    std::vector<int16_t> PenList;   // figure indexes of the shown pens, in draw order
    std::vector<int16_t> TextList;  // figure indexes of the shown texts, in draw order
    int16_t PenCount() const { return static_cast<int16_t>(PenList.size()); }
    int16_t TextCount() const { return static_cast<int16_t>(TextList.size()); }
    // Extent of the selected members of each active group, 1..GroupCount; filled while the
    // selection is painted.
    BoundedArray<float> GroupMinX, GroupMaxX, GroupMinY, GroupMaxY;
    // The same extents with their own "nothing added yet" state; the four arrays above are
    // copied from them when the repaint frames the groups.
    BoundedArray<PlanExtent> GroupExtent;
    // Snap guides of the elevation mode, 1..RtGuideNum.
    int16_t RtGuideNum = 0;
    BoundedArray<float> RtGuideX1, RtGuideY1, RtGuideX2, RtGuideY2;
    std::string ScaleCaption;  // caption of the tool "SetMode_Scale"
    // Font sizes the text figures were fitted to, kept between repaints (painting itself is
    // const on the workspace; the sizes are derived from the figures and the surface alone).
    mutable draw::TextFitCache TextFits;

    // ---- Elevation mode ----
    // The plan pages parked while the elevation sheets are edited, and the current one of them.
    BoundedArray<document::PageData> PlanPages;
    int16_t PlanCurPageNo = 0;

    // ---- Selection ----
    SelectCollection SelectObjects;

    // ---- Pick-up line ----
    PickUpLine PickUp_Line;
};

}  // namespace plenova::plan
