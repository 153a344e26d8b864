/*
 * Checks how a picture's transparent colour, height, display name and style are read from its file
 * and folder names. The parsers work independently on the same text, so a part that cannot be read
 * leaves its own default and does not disturb the others.
 */
#include "billboards/picture_names.h"

#include <gtest/gtest.h>

namespace plenova::billboards {
namespace {

TEST(PictureNames, ColourHeightAndNameFromTheFileName) {
    struct Case {
        const char* file;
        int32_t colour;
        float height;
        const char* name;
    };
    const Case cases[] = {
        {"桜_白(5000).jpg", 0x00FFFFFF, 5000, "桜_白(5000)"},
        {"杉_黒(12.5).BMP", 0, 12.5f, "杉_黒(12.5)"},
        {"看板_青.gif", 0x00FF0000, 0, "看板_青"},
        {"木_黄(300)x.jpeg", 0x0000FFFF, 300, "木_黄(300)x"},
        {"人_赤_白.jpg", 0x000000FF, 0, "人_赤_白"},   // the first "_" decides
        {"sign().jpg", kNoToukaColor, 0, "sign()"},    // nothing between the brackets
        {"sign_緑.jpg", kNoToukaColor, 0, "sign_緑"},  // not one of the five colours
        {"sign_.jpg", kNoToukaColor, 0, "sign_"},
        {"a)b(100).jpg", kNoToukaColor, 0, "a)b(100)"},  // ")" before "("
        {"tree(abc).jpg", kNoToukaColor, 0, "tree(abc)"},
        {"tree(2000.jpg", kNoToukaColor, 0, "tree(2000"},
        {"plain", kNoToukaColor, 0, "plain"},
    };
    // Colours hold blue in the high byte and red in the low one, so 青 is 0x00FF0000 and 赤 is
    // 0x000000FF. The display name loses only the folder and the extension.
    for (const Case& c : cases) {
        EXPECT_EQ(ToukaColorFromName(c.file), c.colour) << c.file;
        EXPECT_FLOAT_EQ(HeightFromName(c.file), c.height) << c.file;
        EXPECT_EQ(GazouNameOf(std::string("/lib/樹木/") + c.file), c.name) << c.file;
    }
}

TEST(PictureNames, StyleFromTheFolderName) {
    const std::pair<const char*, uint8_t> cases[] = {
        {"樹木", kStyleFacing}, {"鉢植え", kStyleFacing}, {"備品", kStyleFacing},
        {"標識", kStyleFixed},  {"壁紙", kStyleFixed},    {"人物", kStyleUnset},
        {"", kStyleUnset},      {"樹木2", kStyleUnset},
    };
    // The whole folder name must match: 樹木2 stays unset although it begins with 樹木.
    for (const auto& [folder, style] : cases) EXPECT_EQ(StyleFromFolder(folder), style) << folder;
    EXPECT_EQ(LastComponent("/a/b/樹木"), "樹木");
    EXPECT_EQ(ParentOf("/a/b/樹木"), "/a/b");
}

}  // namespace
}  // namespace plenova::billboards
