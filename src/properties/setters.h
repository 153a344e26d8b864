#pragma once
// The single-value setters behind the tool bar's colour, pattern, pen-width, font, arrow,
// machine, scaffold and size tools: each changes one property of every selected object at
// once, without a dialog, after the caller stored the new value in the matching input default
// or current drawing value. Each records one undo step before its first change.

#include <cstdint>
#include <string>

#include "properties/property_command.h"

namespace plenova::properties {

// Colours, fill style and width. A value of -1 stands for the current one (the colour of the
// switch that is on; CurPStyle; CurPenWidth).
void Set_PropertyColor(PropertyEnv& env, int16_t FontColorSw, int16_t LineColorSw,
                       int16_t PaintColorSw, int16_t PaintStyleSw, int16_t Widthsw,
                       int32_t SetColor, int16_t SetPaintStyle, int16_t SetWidth);

// Font values of the selected texts from the input defaults. FontSizeSw: -1 one point
// smaller, 1 one larger, 2 the default size.
void Set_PropertyFont(PropertyEnv& env, int16_t FontNameSw, int16_t FontSizeSw, int16_t FontBoldSw,
                      int16_t FontItalicSw, int16_t FontTateSw, int16_t FontWakuSw);

// Arrows and the dimension flag of the selected lines: YaStyle -1, YaSize -1 and LineSunpou 9
// keep theirs.
void Set_PropertyYa(PropertyEnv& env, int16_t YaStyle, float YaSize, uint8_t LineSunpou);

// Machine values from the input defaults, by switch.
void Set_PropertyMac(PropertyEnv& env, int16_t SyuSw, int16_t KisyuSw, int16_t OutSw,
                     int16_t BoomSw, int16_t BoomAngleSw, int16_t JibuSw, int16_t JibuAngleSw,
                     int16_t TC_DaiSw);

// Scaffold frame width and pitch (SetDansu -1), or the lift count.
void Set_PropertyAshiba(PropertyEnv& env, int16_t SetWidth, int16_t SetPitch, int16_t SetDansu);

// New width and depth (-9999 keeps) of the selected figures; a length for elevation sheets.
// No undo step (the callers record it) and no repaint. With a surface, the value texts of
// dimension lines given a new length are measured again.
void Tool_SizeSet(plan::Workspace& ws, float Dx, float Dy, platform::Canvas* surface = nullptr);

// The display name of a catalogue machine: "TC(", "CC(", "RC(" or the entry's own kind name
// for catalogue machines, then the model name and ")"; "" outside the catalogue.
std::string Get_InpMac_Name(const document::Catalogues& c, int16_t syubetsu, int16_t kisyu);

}  // namespace plenova::properties
