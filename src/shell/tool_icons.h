#pragma once
// The icons of the tool bar's setting tools, drawn here as pixels: the colour bar under the
// colour tools' symbol, the pen dot whose size grows with the width, the fill-pattern squares,
// the text frames, the palette swatches and the billboard's transparent-colour strip.
//
// Icons are laid out in twips, as the tools are sized: a square tool is 247 twips, drawn at
// 15 twips to the pixel (16 × 16 pixels).

#include <cstdint>

#include "platform/image.h"
#include "platform/tool_model.h"

namespace plenova::shell {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kIconPixels = 16;               // 247 twips
inline constexpr int32_t kButtonFace = 15790320;     // the tool bar's face colour (240, 240, 240)
inline constexpr int32_t kFrameIconMask = 12632256;  // light grey, transparent in frame icons

// The symbols drawn above the colour bar.
enum class ColorToolSymbol { Line, Fill, Text };

// The symbol with a bar from (0, 180) to (315, 315) twips in the colour.
platform::ToolPicture ColorToolIcon(ColorToolSymbol symbol, int32_t color);
// A dot of the radius (twips) in the colour centred at (110, 110) twips, clipped to the icon.
platform::ToolPicture PenDotIcon(int32_t color, int radiusTwips);
// The radius in twips of the dot of "PenWidth"/"PenWidth99" for a width in mm, and of the table
// entry "PenWidth" + i.
int PenDotRadius(float widthMm);
int PenTableDotRadius(int i);
// A 220 × 220 twips square filled with the fill style (0 solid … 7 diagonal cross, 1 none),
// outlined in black.
platform::ToolPicture PatternIcon(int style);
// The text frame style (0 none, 1 square frame, 2 rounded frame) around a letter.
platform::ToolPicture TextFrameIcon(int style);
// A solid square of the colour (palette swatches).
platform::ToolPicture SwatchIcon(int32_t color);
// A 700 × 247 twips strip of the colour (the billboard's transparent colour).
platform::ToolPicture StripIcon(int32_t color);

// The side of the billboard picture's square, 700 twips.
inline constexpr int kPictureIconPixels = 700 / kTwipsPerPixel;
// A 700 × 700 twips square of the button face (transparent) with the picture centred in it,
// keeping its aspect and shrunk only when it is larger than the square.
platform::ToolPicture PictureIcon(const platform::Image& picture);

// The pixel at (x, y) of an icon; -1 outside it.
int32_t IconPixel(const platform::ToolPicture& p, int x, int y);

}  // namespace plenova::shell
