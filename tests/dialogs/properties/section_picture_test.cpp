/*
 * Checks the section pictures of the property dialogs at three levels: the drawing functions
 * themselves, the picture widgets inside the dialogs, and the pixels of the shape button icons.
 * Drawings go to a RecordingCanvas whose list of operations is read back, so names and positions
 * are tested without comparing images. The dialog tests click shape buttons, then read the
 * picture's shape or paint it again. Widgets are looked up by object name, so renaming one in a
 * dialog breaks these tests.
 */
#include "dialogs/properties/section_picture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <algorithm>
#include <map>
#include <string>

#include "dialogs/properties/dialog_pictures.h"
#include "dialogs/properties/figure_level_dialog.h"
#include "dialogs/properties/line_dialog.h"
#include "dialogs/properties/polyline_dialog.h"
#include "platform/recording_canvas.h"
#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

// Starts inside out, so that the first point passed through min and max sets all four sides.
// Without an outline it stays that way, which matters only if there is text to place.
struct Bounds {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};

// Where each dimension name stands, seen from the section's outline.
std::map<std::string, std::string> NameSides(SectionShape shape, bool elevation) {
    platform::RecordingCanvas c(130, 130, 96);
    DrawSectionPicture(c, shape, elevation);
    Bounds b;
    for (const auto& op : c.ops()) {
        if (op.kind == "polygon") {
            // Polygon args are x and y in turn, hence the step of two. Several polygons add up to
            // one common box.
            for (std::size_t i = 0; i + 1 < op.args.size(); i += 2) {
                b.left = std::min(b.left, op.args[i]);
                b.right = std::max(b.right, op.args[i]);
                b.top = std::min(b.top, op.args[i + 1]);
                b.bottom = std::max(b.bottom, op.args[i + 1]);
            }
        } else if (op.kind == "ellipse") {
            // An ellipse carries its centre and its two radii: 65, 65, 40, 40 gives a box from 25
            // to 105 both ways. It replaces the box instead of widening it, so outlines drawn
            // before it no longer count.
            b = {op.args[0] - op.args[2], op.args[1] - op.args[3], op.args[0] + op.args[2],
                 op.args[1] + op.args[3]};
        }
    }
    std::map<std::string, std::string> sides;
    // A second pass, because a name can only be placed once the bounds are final, whatever the
    // drawing order.
    for (const auto& op : c.ops()) {
        if (op.kind != "text") continue;
        EXPECT_EQ(op.state.foreColor, 255) << op.text;  // names in red
        const double x = op.args[0], y = op.args[1];
        const double w = c.textWidth(op.text), h = c.textHeight(op.text);
        std::string side = "inside";
        // The text position is its upper left corner, so the far edges need the measured size: y 4
        // with height 12 ends at 16, above an outline that starts at 20. Touching counts as
        // outside. Above and below are tested first, so a name off a corner is never reported as
        // left or right.
        if (y + h <= b.top)
            side = "above";
        else if (y >= b.bottom)
            side = "below";
        else if (x + w <= b.left)
            side = "left";
        else if (x >= b.right)
            side = "right";
        sides[op.text] = side;
    }
    return sides;
}

TEST(SectionPicture, EachShapeNamesItsSizesOnTheirSides) {
    using Sides = std::map<std::string, std::string>;
    // Whole maps are compared, so a missing name, an extra one or a wrong side each fail. Turning
    // the H-section exchanges above with left and right with below.
    struct Case {
        SectionShape shape;
        bool elevation;
        Sides want;
    } cases[] = {
        {SectionShape::Box, false, {{"B", "above"}, {"D", "left"}}},
        {SectionShape::Box, true, {{"D", "above"}, {"B", "left"}}},
        {SectionShape::Circle, false, {{"Φ", "above"}}},
        {SectionShape::HSection,
         false,
         {{"B", "above"}, {"H", "left"}, {"Tf", "right"}, {"Tw", "below"}}},
        {SectionShape::HSectionTurned,
         false,
         {{"H", "above"}, {"B", "left"}, {"Tf", "below"}, {"Tw", "right"}}},
        {SectionShape::None, false, {}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(NameSides(k.shape, k.elevation), k.want)
            << static_cast<int>(k.shape) << " " << k.elevation;
}

TEST(SectionPicture, TheLineAndPolylineDialogsShowThePictureOfTheChosenShape) {
    properties::LineDialog v;
    v.Identity.ComboSetSw = -1;
    v.Keijyo.Value = 0;
    ColourPalette palette = ColourPalette::Default();
    testing::FakeUi ui;
    properties::DialogContext context;
    LineDialog d(v, context, palette, nullptr, &ui);
    auto* picture = d.findChild<SectionPicture*>("PictureSize");
    // ASSERT rather than EXPECT, since the pointer is used right after and the test has to stop if
    // the widget is missing.
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->shape(), SectionShape::Box);
    d.findChild<QAbstractButton*>("OptionKeijyo_1")->click();
    EXPECT_EQ(picture->shape(), SectionShape::Circle);
    d.findChild<QAbstractButton*>("OptionKeijyo_3")->click();
    EXPECT_EQ(picture->shape(), SectionShape::HSectionTurned);

    // The elevation mode: the box lies on its side; the H buttons show the section as seen.
    context.elevationMode = true;
    // In elevation mode value 2 gives HSectionTurned, the shape that button 3 gives in the plan
    // dialog above. The same context goes on to the polyline dialog below, so its picture is
    // expected to report elevation too.
    v.Keijyo.Value = 2;
    LineDialog e(v, context, palette, nullptr, &ui);
    auto* seen = e.findChild<SectionPicture*>("PictureSize");
    EXPECT_EQ(seen->shape(), SectionShape::HSectionTurned);
    e.findChild<QAbstractButton*>("OptionKeijyo_0")->click();
    EXPECT_EQ(seen->shape(), SectionShape::Box);
    EXPECT_TRUE(seen->elevation());

    properties::PolylineDialog pv;
    pv.Keijyo.Value = 1;
    PolylineDialog p(pv, context, palette, nullptr, &ui);
    auto* polyPicture = p.findChild<SectionPicture*>("PictureSize");
    ASSERT_NE(polyPicture, nullptr);
    EXPECT_EQ(polyPicture->shape(), SectionShape::Circle);
    p.findChild<QAbstractButton*>("OptionKeijyo_0")->click();
    EXPECT_EQ(polyPicture->shape(), SectionShape::Box);
    EXPECT_TRUE(polyPicture->elevation());
}

TEST(SectionPicture, ShapeButtonsShowTheirSections) {
    // Black or white at the middle, at the middle of the top edge and at the left middle.
    struct Case {
        SectionShape shape;
        bool centre, topEdge, leftMiddle;
    } cases[] = {
        {SectionShape::Box, false, true, true},       // hollow
        {SectionShape::Circle, false, true, true},    // hollow
        {SectionShape::HSection, true, true, false},  // web upright, flanges across
        {SectionShape::HSectionTurned, true, false, true},
    };
    for (const Case& k : cases) {
        const QImage icon = SectionIcon(k.shape).pixmap(28, 28).toImage();
        // Greys run from 0 to 255, and the limit of 100 leaves room for softened edges. qGray
        // ignores alpha, so a hollow part has to carry a light colour to read as not black.
        auto black = [&](int x, int y) { return qGray(icon.pixel(x, y)) < 100; };
        EXPECT_EQ(black(14, 14), k.centre) << static_cast<int>(k.shape);
        EXPECT_EQ(black(14, 5), k.topEdge) << static_cast<int>(k.shape);
        EXPECT_EQ(black(5, 14), k.leftMiddle) << static_cast<int>(k.shape);
    }
}

TEST(SectionPicture, TheFigureDialogShowsThePlanSizeOfItsShape) {
    // Box and cylinder: X across, Y down; the H-section: its flanges B across, H down.
    auto names = [](SectionShape shape) {
        platform::RecordingCanvas c(110, 110, 96);
        DrawPlanSizePicture(c, shape);
        std::vector<std::string> out;
        for (const auto& op : c.ops())
            if (op.kind == "text") out.push_back(op.text);
        return out;
    };
    using Names = std::vector<std::string>;
    // Vectors keep the drawing order and repeats, so this is stricter than the maps used for the
    // section picture.
    EXPECT_EQ(names(SectionShape::Box), (Names{"X", "Y"}));
    EXPECT_EQ(names(SectionShape::Circle), (Names{"X", "Y"}));
    EXPECT_EQ(names(SectionShape::HSection), (Names{"B", "H", "Tf", "Tw"}));

    properties::FigureLevelDialog v;
    v.CircleBoxFlg = 2;  // a box
    ColourPalette palette = ColourPalette::Default();
    properties::DialogContext context;
    FigureLevelDialog d(v, context, palette, nullptr);
    auto* picture = d.findChild<CanvasPicture*>("PictureSize");
    ASSERT_NE(picture, nullptr);
    // Each call paints on a fresh canvas, so the names after the click are those of the new shape
    // alone and not added to the earlier ones.
    auto shown = [&] {
        platform::RecordingCanvas c(110, 110, 96);
        picture->paintOn(c);
        Names out;
        for (const auto& op : c.ops())
            if (op.kind == "text") out.push_back(op.text);
        return out;
    };
    EXPECT_EQ(shown(), (Names{"X", "Y"}));
    d.findChild<QAbstractButton*>("Option2_2")->click();
    EXPECT_EQ(shown(), (Names{"B", "H", "Tf", "Tw"}));
}

}  // namespace
}  // namespace plenova::dialogs
