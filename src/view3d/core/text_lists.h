#pragma once
// The 3D texts of a page: which lines of which figures, dimension lines and machine names get a
// text list (one display list per line, made by the GL engine from glyph outlines), and where
// the scene places the lines of text figures every frame.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/document.h"
#include "view3d/models/figure_builder.h"
#include "view3d/models/mesh_sink.h"

namespace plenova::view3d::core {

using models::TextListRec;

// Makes the list of one non-empty line in a font face (GL_MakeText3D); 0 when none could be had.
using LineListMaker = std::function<int32_t(const std::string& line, const std::string& font)>;

// The face of machine names and of the marker.
inline constexpr char kLabelFont[] = "ＭＳ ゴシック";
inline constexpr char kMarkerText[] = "▼";

// The lists of one page (GL_MakeTextLists).
struct PageTextLists {
    std::vector<TextListRec> GL_TextLists;  // index = figure number, 0 unused
    // [sheet][figure], both from 1 (index 0 unused).
    std::vector<std::vector<TextListRec>> GL_ElevTextLists;
    std::vector<TextListRec> GL_MacTextLists;  // index = machine number, 0 unused
    TextListRec GL_MacMarker;

    const TextListRec& figure(int32_t no) const;
    const TextListRec& sheetFigure(int32_t sheet, int32_t no) const;
    const TextListRec& machine(int32_t no) const;
};

// The number of characters of a UTF-8 line (code points).
int32_t CharCount(const std::string& text);
// A text split at CR LF.
std::vector<std::string> SplitCrLf(const std::string& text);
// A dimension line's shown length: "###,##0.00" with a fraction, "###,###" when whole (so 0
// gives an empty text).
std::string FormatDimensionLength(double length);
// The text a figure shows in 3D: dimension lines their length, texts their name, others none.
std::string FigureText3D(const document::ZukeiData& z);

// One text into its record: LineNum pieces, a list per non-empty piece, MaxLen the longest
// non-empty piece (at least 1), 0 when no piece has characters.
TextListRec MakeTextRecord(const std::string& text, const std::string& font,
                           const LineListMaker& make);

// GL_MakeTextLists for the current page. `macControlNo`: the machine under control (0 none); the
// marker is rebuilt only when that machine has a name.
void GL_MakeTextLists(const document::PageData& page, int32_t macControlNo,
                      const LineListMaker& make, PageTextLists& lists);

// What the machine labels depend on besides the lists.
struct MachineLabelState {
    float rotZ = 0;            // GL_RotZ: the labels face the orbit viewer
    int32_t macControlNo = 0;  // the machine under control (0 none): the marker above it
    bool macMoving = false;    // a machine-control move runs: no marker, no names
    bool namesOn = false;      // ViewMcnNameSw
};

// GL_DrawMacName: the marker "▼" above the controlled machine and the machine's name, at the
// label anchor `at`, lifted by the marker and name factors.
void GL_DrawMacName(models::MeshSink& sink, const geometry::Vec3& at, int32_t machine,
                    float markerLift, float nameLift, const PageTextLists& lists,
                    const MachineLabelState& state);

// Where the scene's texts face: minus GL_RotZ with the orbit camera, 0 with the walk camera.
struct TextFacing {
    float facingAngle = 0;
};

// Scene texts of a plan page (the text list of a frame): every shown text figure of the page on a
// shown level, then those of the shown elevations, each with its plate.
void DrawSceneTexts(models::MeshSink& sink, const document::PageData& page,
                    const PageTextLists& lists, TextFacing facing);

// The sheet edited in the elevation mode as the 3D view stands it up: lifted to the height of
// its level on the parked plan page plus its offset, turned to its base line, upright.
struct SheetPlacement {
    float base = 0;     // Takasa of level Rt(1).Kai of the plan page (0 outside it) + Rt(1).Lvl
    float angle = 0;    // the direction of Rt(1)'s base line, degrees
    float originY = 0;  // Rt(1).Y2: subtracted from every Y of the sheet's figures
};
// The placement of the working page's sheet (its first elevation record); nullopt without one.
// `plan` is the parked plan page whose levels the sheet stands on (null: level height 0).
std::optional<SheetPlacement> ElevationSheetPlacement(const document::PageData& working,
                                                      const document::PageData* plan);

// Scene texts in the elevation mode: every shown text figure of the working page on a shown
// level stands on the sheet (facing angle 0), with its plate, each in its own placement.
void DrawElevationModeTexts(models::MeshSink& sink, const document::PageData& page,
                            const PageTextLists& lists, const SheetPlacement& sheet);

// One text figure placed on the page (plan placement) or on a sheet (sheet placement), then its
// plate. A record without lines or characters places no lines; the plate is still drawn.
void PlacePlanText(models::MeshSink& sink, const document::ZukeiData& z, const TextListRec& r,
                   TextFacing facing);
void PlaceSheetText(models::MeshSink& sink, const document::ZukeiData& z, const TextListRec& r,
                    TextFacing facing);

}  // namespace plenova::view3d::core
