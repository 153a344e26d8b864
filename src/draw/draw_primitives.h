#pragma once
// Small drawing primitives on a drawing surface: pen and fill attributes, the outlines drawn
// while a box, circle or free shape is input, the direction arrow with a tail dot, the sideways
// offset of a segment, point rotation, the length of a 3D vector and colour components.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/bounded_array.h"
#include "platform/canvas.h"

namespace plenova::draw {

using platform::Canvas;
using platform::Color;

// Sets the given attributes in the order fore colour, draw style, draw width, fill style, fill
// colour, each only when it differs from the surface's value; a draw width of 0 or less leaves
// the width as it is. Draws nothing.
void Set_DrawAttr(Canvas& surface, std::optional<int> drawStyle = std::nullopt,
                  std::optional<Color> foreColor = std::nullopt,
                  std::optional<int> fillStyle = std::nullopt,
                  std::optional<Color> fillColor = std::nullopt,
                  std::optional<int> drawWidth = std::nullopt);

// The outline of a shape being input: "BOX" the rectangle of points 1 and 2, "EN" the ellipse
// inscribed in it, "FREE" the closed polygon through all points (the count is the upper bound
// of X). The shape word is compared without regard to case; any other word only sets the
// attributes.
void Draw_RubberShape(Canvas& surface, std::string_view shape,
                      const platform::BoundedArray<float>& X,
                      const platform::BoundedArray<float>& Y, uint8_t drawStyle, int drawWidth,
                      Color foreColor, int16_t fillStyle, Color fillColor);

// A direction arrow from (x1, y1) to (x2, y2): the shaft, an open head of length L and
// half-width W at the end and a filled dot of radius W / 2 at the start. A head longer than
// half the shaft becomes 0.4 of the shaft (W a third of that). The surface keeps the dot's fill
// colour and a transparent fill afterwards.
void Draw_DirArrow(Canvas& surface, double x1, double y1, double x2, double y2, double L, double W,
                   Color color);

// The segment shifted sideways by h along its normal towards increasing Y (a vertical segment
// along its left normal); lengths and direction kept.
void Offset_Segment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t h, double& x1o,
                    double& y1o, double& x2o, double& y2o);

// (x, y) turned about (cx, cy) by a radians, counter-clockwise on a Y-up surface.
void Rotate_PointD(int32_t x, int32_t y, int32_t cx, int32_t cy, float a, double& xo, double& yo);

double Get_VectorLength3(double x, double y, double z);

int16_t Get_ColorR(int32_t color);
int16_t Get_ColorG(int32_t color);
int16_t Get_ColorB(int32_t color);

}  // namespace plenova::draw
