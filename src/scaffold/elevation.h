#pragma once
// The elevation of a scaffold as its editor shows it: positions along the run, the view box,
// the mirror flag, the dimension texts and the painter. The elevation is the scaffold seen
// from its outer side: x is the distance along the run from point 0 (growing to the left on
// screen when the view is mirrored), y the absolute height in mm.
//
// Stairs are kept in KaidanX1/X2 (distance along the run) and KaidanY1/Y2 (height above the
// foot DanH(0)); the end handrails as codes lift·1000 + point index in AsList; the openings
// the editor rebuilds on closing in DanoX1/X2/DanoY.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/object_records.h"
#include "platform/canvas.h"

namespace plenova::scaffold {

using document::AshibaData;
using platform::Canvas;
using platform::Color;

constexpr Color Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

inline constexpr Color kGroundColor = Rgb(230, 230, 230);
inline constexpr Color kGuideColor = Rgb(192, 192, 192);
inline constexpr Color kDimColor = Rgb(128, 128, 128);
inline constexpr Color kStairColor = Rgb(128, 0, 128);
inline constexpr Color kHandrailColor = Rgb(255, 0, 255);
inline constexpr Color kPickedStairColor = Rgb(0, 128, 0);

// The name an unnamed scaffold takes in the editor.
inline constexpr const char* kDefaultScaffoldName = "足場";

// Lift boundary k (0 outside the table).
double DanHAt(const AshibaData& a, int k);
// dist(k): the straight distance of point k from point 0 (0 outside the points).
double Ashiba_Dist(const AshibaData& a, int k);
// The run length dist(PointNum).
double Ashiba_RunLength(const AshibaData& a);
// True when the outer line lies to the left of the run from point 0 to point PointNum: the
// elevation is then drawn with the distance growing to the left.
bool Ashiba_Mirrored(const AshibaData& a);

// A window of the elevation in mm.
struct ViewBox {
    double left = 0, bottom = 0, right = 0, top = 0;
};
// The box the editor shows: the run with 2000 on each side, the lifts with 2000 above and
// below.
ViewBox Ashiba_ContentBox(const AshibaData& a);
// The window that shows the box on a picture of sw × sh (any unit) at one scale, centred on
// the box; left and right exchanged when mirrored.
ViewBox Ashiba_ScaleSet(double x1, double y1, double x2, double y2, double sw, double sh,
                        bool mirror);

// Terms of a dimension text: equal values merged into the first of their size with a count,
// in the order they first appear, joined with "+" ("10x1700+850").
std::string Ashiba_DimTerms(const std::vector<double>& values);
// Frame heights of lifts 1..Dansu (lift 1 without the jack base when there is one).
std::vector<double> Ashiba_LiftHeights(const AshibaData& a);
// "17200=200+10x1700": the height from the foot, then the jack base (with a jack base) and the
// frame heights.
std::string Ashiba_LiftDimText(const AshibaData& a);
// "9000=5x1800": the run length, then the span lengths to 0.1 mm, in reverse order when
// mirrored (so that they read left to right on screen).
std::string Ashiba_SpanDimText(const AshibaData& a, bool mirror);

// Paints the whole elevation on a surface whose window is already set: ground, guide lines,
// frames with sheets, jacks and bracing, the two dimensions, stairs and end handrails.
void Ashiba_DrawElevation(Canvas& c, const AshibaData& a, bool mirror);
// One stair flight (1-based) in the colour and pen width given.
void Ashiba_DrawStair(Canvas& c, const AshibaData& a, int i, Color color, int width);

// ---- Hit tests (drawing units, tolerance t) ----

// The cell under a click: the first span whose end lies at or beyond x and the first lift
// whose top lies at or above y; false right of the run or above the top lift.
bool Ashiba_CellAt(const AshibaData& a, double x, double y, int& span, int& lift);
// The cells lying entirely inside the box, as (span, lift).
std::vector<std::pair<int, int>> Ashiba_CellsInBox(const AshibaData& a, double x1, double y1,
                                                   double x2, double y2);
// The first end handrail (1-based) whose post region holds the point, 0 if none.
int Ashiba_HandrailAt(const AshibaData& a, double x, double y, double t);
// The first stair flight (1-based) whose stringer, its parallel 200 lower or 1300 higher
// passes within t of the point, 0 if none.
int Ashiba_StairAt(const AshibaData& a, double x, double y, double t);

// ---- List edits ----

// Removes stair flight i (1-based); later flights move down; the lists are emptied at 0.
bool Ashiba_RemoveStair(AshibaData& a, int i);
// Removes end handrail i (1-based) the same way.
bool Ashiba_RemoveHandrail(AshibaData& a, int i);
// Removes at once every stair flight i (1-based) for which doomed(i) holds, asked of each
// flight before any goes; the others keep their order. The same as removing them one by one
// from the last down. Returns how many went.
int Ashiba_RemoveStairsIf(AshibaData& a, const std::function<bool(int)>& doomed);
// The same for the end handrails.
int Ashiba_RemoveHandrailsIf(AshibaData& a, const std::function<bool(int)>& doomed);

// ---- Closing ----

// What the editor writes when it closes: the openings (empty cells under a frame, neighbours
// on one lift merged), SpanSyu (the highest lift with a frame per span) and DanSyu from the
// stairs (-1 rising to the left, 1 rising to the right).
void Ashiba_CloseUpdate(AshibaData& a);

}  // namespace plenova::scaffold
