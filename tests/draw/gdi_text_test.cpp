#include "draw/gdi_text.h"

#include <gtest/gtest.h>

#include "platform/recording_canvas.h"

namespace plenova::draw {
namespace {

using platform::BoundedArray;
using platform::RecordingCanvas;
using Log = std::vector<std::string>;

// One unit per pixel; the font cell is 10 units (size 10 at 72 dpi), "ABCD" is 20 units wide.
RecordingCanvas Surface(bool yUp) {
    RecordingCanvas c(2000, 2000, 72);
    if (yUp) {
        c.setScale(-1000, 1000, 1000, -1000);
    } else {
        c.setScale(-1000, -1000, 1000, 1000);
    }
    c.setFontSize(10);
    c.clearLog();
    return c;
}

TEST(TextOutRotateTest, PlacementAlongTheLine) {
    struct Case {
        const char* name;
        bool yUp;
        double x1, y1, x2, y2;
        int align, place;
        double offset;
        const char* expected;
    };
    const Case cases[] = {
        // Y up, along +X: placement 0 hangs below the line, 1 stands on it, 2 is centred.
        {"top", true, 0, 0, 1000, 0, 0, 0, 0, "text 0 0 a=0 'ABCD'"},
        {"stands on", true, 0, 0, 1000, 0, 0, 1, 0, "text 0 10 a=0 'ABCD'"},
        {"middle", true, 0, 0, 1000, 0, 0, 2, 0, "text 0 5 a=0 'ABCD'"},
        {"offset", true, 0, 0, 1000, 0, 0, 0, -3, "text 0 3 a=0 'ABCD'"},
        {"ends at P2", true, 0, 0, 1000, 0, 1, 0, 0, "text 980 0 a=0 'ABCD'"},
        {"centred", true, 0, 0, 1000, 0, 2, 1, 0, "text 490 10 a=0 'ABCD'"},
        // Backwards the text is upside down.
        {"upside down", true, 1000, 0, 0, 0, 0, 0, 0, "text 1000 0 a=180 'ABCD'"},
        {"upside down, end", true, 1000, 0, 0, 0, 1, 1, 0, "text 20 -10 a=180 'ABCD'"},
        // A vertical line going up reads bottom to top.
        {"up", true, 0, 0, 0, 1000, 0, 1, 0, "text -10 0 a=90 'ABCD'"},
        {"down", true, 0, 1000, 0, 0, 0, 0, 0, "text 0 1000 a=270 'ABCD'"},
        // On a Y-down surface the angle is the one seen: +Y runs down the screen.
        {"y down, down the screen", false, 0, 0, 0, 1000, 0, 0, 0, "text 0 0 a=270 'ABCD'"},
        {"y down, stands on", false, 0, 0, 1000, 0, 0, 1, 0, "text 0 -10 a=0 'ABCD'"},
        // No line at all: horizontal at the origin whatever the placement.
        {"no line", true, 0, 0, 0, 0, 2, 1, 50, "text 0 0 a=0 'ABCD'"},
        {"no line, end", true, 0, 0, 0, 0, 1, 2, 5, "text 0 0 a=0 'ABCD'"},
        // Unknown alignment and placement: at P1, no offset.
        {"unknown", true, 7, 8, 100, 8, 9, 9, 30, "text 7 8 a=0 'ABCD'"},
    };
    for (const auto& k : cases) {
        auto c = Surface(k.yUp);
        TextOut_Rotate(c, "ABCD", k.x1, k.y1, k.x2, k.y2, k.align, k.place, k.offset);
        EXPECT_EQ(c.drawLog(), (Log{k.expected})) << k.name;
    }
}

TEST(TextAngleTest, WholeDegreesRoundedToEven) {
    EXPECT_EQ(Get_TextAngle(0, 0, 1, 0), 0);
    EXPECT_EQ(Get_TextAngle(0, 0, 0, 1), 90);
    EXPECT_EQ(Get_TextAngle(0, 0, -1, 0), 180);
    EXPECT_EQ(Get_TextAngle(0, 0, 0, -1), 270);
    EXPECT_EQ(Get_TextAngle(0, 0, 1, 1), 45);
    EXPECT_EQ(Get_TextAngle(0, 0, 1, -0.0001), 360);
    EXPECT_EQ(Get_TextAngle(5, 5, 5, 5), 0);
}

TEST(GdiPolygonTest, ClosedPolygonWithOptionalColours) {
    RecordingCanvas c(100, 100, 72);
    BoundedArray<float> x, y;
    for (float v : {0.f, 10.f, 10.f}) x.append(v);
    for (float v : {0.f, 0.f, 10.f}) y.append(v);

    Gdi_Polygon(c, x, y, 2, 255, 65280);  // fewer than 3 points: nothing at all
    EXPECT_TRUE(c.log().empty());

    Gdi_Polygon(c, x, y, 3, 255, 65280);
    EXPECT_EQ(c.log(), (Log{"fillColor 255", "foreColor 65280", "polygon 0 0 10 0 10 10"}));
    c.clearLog();
    Gdi_Polygon(c, x, y, 3);
    EXPECT_EQ(c.log(), (Log{"polygon 0 0 10 0 10 10"}));
    c.clearLog();
    // A count beyond the arrays uses the points there are.
    Gdi_Polygon(c, x, y, 1000);
    EXPECT_EQ(c.log(), (Log{"polygon 0 0 10 0 10 10"}));
}

}  // namespace
}  // namespace plenova::draw
