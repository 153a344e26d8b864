#pragma once
// Figure outlines and figure shape setters. A figure keeps its defining points and, where its
// plan shape is more than those points, an outline polygon (OutX, OutY, 1..OutNum) that the
// painters fill, the hit tests test and the 3D and DXF builders read. These operations rebuild
// that outline and change sizes: the outline of a wide line with arrow heads, channel and
// H sections inside a box, new sizes of boxes, cylinders and lines (also a box turned into a
// cylinder and back), and the footprint and properties of a billboard.
//
// Plan millimetres, Y up. Line outlines run clockwise (left side of P1->P2 first, back along
// the right side); cylinder rings and billboard footprints counter-clockwise from point 1.
//
// A cylinder ring of N points has point 1 on its first axis, point m = N/2 + 1 opposite it and
// points q1 = N/4 + 1 and q3 = 3*(N/4) + 1 on the second axis (integer division); a ring made
// from a box has 72 points, so m = 37, q1 = 19, q3 = 55.

#include <cstdint>
#include <string>
#include <string_view>

#include "document/document.h"

namespace plenova::document {

// Outline of a line of the given width from P1 to P2, with arrow heads by style (0 none,
// 1 at P1, 2 at P2, 3 both) of length headLength and full width headWidth. A head narrower
// than the line is widened to the line and shortened in proportion. A line of no length sets
// outNum to 0 and leaves the arrays as they are.
void Make_ZukeiOutline(int16_t style, float width, float headLength, float headWidth, double x1,
                       double y1, double x2, double y2, BoundedArray<float>& outX,
                       BoundedArray<float>& outY, int16_t& outNum);

// The outline of a line figure from its own points and settings: style YaSyu, width
// LineWidth, head length 1.5 * YaSize, head width YaSize. False when it has fewer than 2 points.
bool Make_LineFigureOutline(ZukeiData& figure);

// A channel section of thickness t inside the box P1..P4 (mode "SET", t > 0), web along P4-P3
// for axis "Y", else along P4-P1. Any other mode or t removes the section (the box's sizes are
// reset from its sides and the outline erased). False when a section was asked of a figure
// without four points (nothing changes).
bool Make_BoxOutline8(ZukeiData& figure, std::string_view mode, float t, std::string_view axis);

// An H section with flange thickness tf and web thickness tw inside the box P1..P4 (mode "SET",
// tf > 0, tw > 0), flanges along P1-P2 and P4-P3 for axis "Y", else along P1-P4 and P2-P3.
// Anything else removes the section as Make_BoxOutline8 does.
bool Make_BoxOutline12(ZukeiData& figure, std::string_view mode, float tf, float tw,
                       std::string_view axis);

// New sizes for a box, cylinder or line. circleBoxFlg: 0 keep the kind, 1 box to cylinder, 2 to
// a plain box, 3 to an H-section box (tf, tw of 0 or less are replaced by the stored thickness
// or 33 and receive the values used). Sizes are full side lengths or diameters; a size of 0 or
// less (or -9999) keeps the figure's own. False when nothing changed (another kind, or a
// figure without the points its shape needs).
bool Set_ZukeiSize(ZukeiData& figure, float sizeX, float sizeY, uint8_t circleBoxFlg, float& tf,
                   float& tw);

// New plan sizes for stairs: width along the edge from point 1 to 2, run along the edge from
// point 2 to 3, keeping the first corner and both directions; a size of 0 or less keeps the
// stairs' own. False for another kind or stairs without their corners.
bool Set_StairsSize(ZukeiData& figure, float width, float run);

// The plan footprint of a billboard of the given size around (cx, cy), or around the figure's
// own centre when both are 0; the centre used is written back.
void Make_CircleOutline(ZukeiData& figure, float size, float& cx, float& cy);

// Billboard properties; every member has a value that leaves its property unchanged.
struct ZukeiTextureArgs {
    int16_t NewFlg = 0;    // -1: a new figure, placed around (CenterX, CenterY)
    int16_t GazouNo = -1;  // picture number, 1..TextureNum
    float CenterX = 0;
    float CenterY = 0;
    int16_t Kai = -1;         // level index of the bottom and the top
    float Lvl = -999;         // offset of the bottom
    float Size = 0;           // > 0: footprint size
    float Height = 0;         // > 0: height above the bottom
    int32_t ToukaColor = -1;  // transparent colour; < 0 takes the picture's own
    int16_t Style = -1;       // TextureStyle
    std::string Name;         // empty: unchanged
    int32_t LineCr = -1;
    int32_t PaintCr = -1;
    int16_t PaintStyle = -1;
};
void Set_ZukeiTexture(const Document& doc, ZukeiData& figure, const ZukeiTextureArgs& args);

// Both end points moved by t to the right of P1->P2 (to the left for negative t). A segment of
// no length leaves the outputs untouched.
void Get_OffsetLine(double t, double x1, double y1, double x2, double y2, double& ox1, double& oy1,
                    double& ox2, double& oy2);

// Direction P1->P2 in tenths of a degree, 0..3600, counter-clockwise from +X; 0 for P1 = P2.
int16_t Get_VectorAngle(float x1, float y1, float x2, float y2);

// P turned clockwise about C by angle radians.
void Rotate_PointAbout(double angle, double cx, double cy, double px, double py, double& rx,
                       double& ry);

// Side length of a box or diameter of a cylinder along axis "X"/"DX" (any other text: the
// second axis); 0 for other kinds or missing points. The points are held in single precision,
// so far from the origin a measured length carries their rounding (a float step is 1/16 mm at
// 500 m): when the size the figure keeps (`Size3D(1)` or `Size3D(2)`) agrees with the measured
// length within that rounding, the kept size is the length.
float Get_ZukeiSideLength(std::string_view axis, const ZukeiData& figure);

// How far a length measured between points whose coordinates reach `magnitude` (mm) can lie
// from the true length because the points are single precision and were placed at 0.01 mm.
double MeasuredLengthTolerance(double magnitude, double length);

// The length of a figure's line (points 1 and 2) in whole millimetres: the whole part of the
// distance + 0.005, or the nearest whole number when the distance lies within the points'
// rounding of it.
float LineLengthWhole(const ZukeiData& figure);

// Centre of a cylinder ring: -1 and (cx, cy) for a cylinder, else 0 with the outputs untouched.
int16_t Get_CylinderCenter(const ZukeiData& figure, float& cx, float& cy);

// Moves the second point of the sheet's base line to the given length from the first. A length
// of 0 or less (or -9999), or a base line of no length, changes nothing.
void Set_LineLength(RitsumenData& sheet, float length);

}  // namespace plenova::document
