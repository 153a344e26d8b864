#pragma once
// What the name of a billboard picture file tells: the colour shown transparent (the character
// after the first "_": 白, 黒, 青, 黄, 赤), the billboard height in mm (the number between the
// first "(" and the first ")") and, from the folder holding the file, the 3D style (trees,
// potted plants and fittings always face the viewer; signs and wall papers stand fixed).
//
// No Qt here.

#include <cstdint>
#include <string>
#include <string_view>

namespace plenova::billboards {

// A picture without a transparent colour.
inline constexpr int32_t kNoToukaColor = -99;

// 3D styles of a picture (TextureData::Style).
inline constexpr uint8_t kStyleUnset = 0;
inline constexpr uint8_t kStyleFacing = 1;
inline constexpr uint8_t kStyleFixed = 2;

// The transparent colour (R + 256·G + 65536·B) named after the first "_" of the file name;
// kNoToukaColor for any other character or no "_".
int32_t ToukaColorFromName(std::string_view fileName);

// The height in mm between the first "(" and the first ")" (when "(" comes first with at least
// one character between them); 0 when the name sets none.
float HeightFromName(std::string_view fileName);

// The 3D style set by the name of the folder holding the picture file.
uint8_t StyleFromFolder(std::string_view folderName);

// The picture's display name: the file name without folder and extension.
std::string GazouNameOf(std::string_view path);

// The last component of a path ("/" or "\" separated).
std::string_view LastComponent(std::string_view path);
// The path without its last component (no trailing separator); "" when there is none.
std::string_view ParentOf(std::string_view path);

}  // namespace plenova::billboards
