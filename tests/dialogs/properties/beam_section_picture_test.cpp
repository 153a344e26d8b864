#include "properties/beam_section_picture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "dialogs/properties/beam_section_dialog.h"
#include "platform/recording_canvas.h"
#include "support/fake_ui.h"

namespace plenova::properties {
namespace {

using Line = std::array<double, 4>;

// An 800 × 1200 section with four different covers (top, bottom, side, right = side).
Haikin_HariDanmen CoveredSection() {
    Haikin_HariDanmen e = HaikinHariDefault();
    e.Kaburi = {40, 60, 30, 30};
    return e;
}

std::vector<Line> DimensionLines(const platform::RecordingCanvas& c) {
    std::vector<Line> out;
    for (const auto& op : c.ops())
        if (op.kind == "line" && op.color == kBeamDimensionColour)
            out.push_back({op.args[0], op.args[1], op.args[2], op.args[3]});
    return out;
}

bool Has(const std::vector<Line>& lines, const Line& want) {
    for (const Line& l : lines) {
        bool same = true;
        for (int i = 0; i < 4; ++i) same = same && std::fabs(l[i] - want[i]) < 1e-6;
        if (same) return true;
    }
    return false;
}

TEST(BeamSectionPicture, CoversAndSizesAreDimensionedAroundTheSection) {
    // 400 × 400 pixels at 96 dpi: the 1200 deep section fills half the height, so the window
    // runs from -1200 to 1200 both ways; 6 units a pixel, 15 twips a pixel: 0.4 units a twip.
    platform::RecordingCanvas c(400, 400, 96);
    Draw_Danmen(c, CoveredSection(), 0);
    const double g = 396.9 * 0.4, gap = 56.7 * 0.4, side = 39.69 * 0.4;
    const std::vector<Line> lines = DimensionLines(c);
    const std::vector<Line> covers = {
        // Side and right covers below the bottom edge, no arrows.
        {-400, 600 + gap, -400, 600 + g},
        {-370, 600 + gap, -370, 600 + g},
        {-400, 600 + g, -370, 600 + g},
        {370, 600 + gap, 370, 600 + g},
        {400, 600 + gap, 400, 600 + g},
        {370, 600 + g, 400, 600 + g},
        // Top and bottom covers right of the section.
        {400 + gap, -600, 400 + g, -600},
        {400 + gap, -560, 400 + g, -560},
        {400 + g, -600, 400 + g, -560},
        {400 + gap, 540, 400 + g, 540},
        {400 + gap, 600, 400 + g, 600},
        {400 + g, 540, 400 + g, 600},
    };
    const double wy = -600 - g + gap, dx = -400 - g + gap;  // the arrowed dimension lines
    const std::vector<Line> sizes = {
        {-400, -600 - gap, -400, -600 - g},
        {400, -600 - gap, 400, -600 - g},
        {-400, wy, 400, wy},
        {-400, wy, -400 + gap, wy - side},
        {-400, wy, -400 + gap, wy + side},
        {400, wy, 400 - gap, wy - side},
        {400, wy, 400 - gap, wy + side},
        {-400 - gap, -600, -400 - g, -600},
        {-400 - gap, 600, -400 - g, 600},
        {dx, -600, dx, 600},
        {dx, -600, dx - side, -600 + gap},
        {dx, -600, dx + side, -600 + gap},
        {dx, 600, dx - side, 600 - gap},
        {dx, 600, dx + side, 600 - gap},
    };
    EXPECT_EQ(lines.size(), covers.size() + sizes.size());
    for (const Line& l : covers)
        EXPECT_TRUE(Has(lines, l)) << l[0] << " " << l[1] << " " << l[2] << " " << l[3];
    for (const Line& l : sizes)
        EXPECT_TRUE(Has(lines, l)) << l[0] << " " << l[1] << " " << l[2] << " " << l[3];

    // The texts: 9 points (12 pixels, 72 units high; a digit 36 units wide) on an opaque box.
    struct Text {
        std::string text;
        double x, y;
    };
    std::vector<Text> texts;
    for (const auto& op : c.ops()) {
        if (op.kind != "text") continue;
        EXPECT_EQ(op.state.foreColor, kBeamDimensionColour);
        EXPECT_FALSE(op.state.fontTransparent);
        EXPECT_DOUBLE_EQ(op.state.fontSize, 9);
        texts.push_back({op.text, op.args[0], op.args[1]});
    }
    const std::vector<Text> want = {
        {"800", -54, -600 - g - 36},      // centred on the width's end line
        {"1200", -400 - g - 72, -36},     // centred on the depth's end line
        {"30", -385 - 36, 600 + g + 20},  // side cover: below its line
        {"30", 385 - 36, 600 + g + 20},   // right cover
        {"40", 400 + g + 20, -580 - 36},  // top cover: right of its line
        {"60", 400 + g + 20, 570 - 36},   // bottom cover
    };
    ASSERT_EQ(texts.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(texts[i].text, want[i].text);
        EXPECT_NEAR(texts[i].x, want[i].x, 1e-6) << want[i].text;
        EXPECT_NEAR(texts[i].y, want[i].y, 1e-6) << want[i].text;
    }
}

TEST(BeamSectionPicture, ASectionWithoutSizeDrawsNothing) {
    Haikin_HariDanmen e = CoveredSection();
    e.Danmen[0].B = 0;
    platform::RecordingCanvas c(400, 400, 96);
    Draw_Danmen(c, e, 0);
    EXPECT_EQ(c.drawLog(), std::vector<std::string>{"clear"});
}

// The dialog's picture shows the cover dimensions: its pixels in the dimension colour stand on
// the top cover's dimension line right of the section and span only the cover.
TEST(BeamSectionPicture, TheDialogPictureShowsTheCoverDimensions) {
    HaikinHariDanmenList list;
    list.Entries.push_back(CoveredSection());
    list.Entries[0].HariName = "G1";
    list.Entries[0].Kaburi = {100, 100, 100, 100};  // wide enough to find in pixels
    testing::FakeUi ui;
    dialogs::BeamSectionDialog d(list, 1, nullptr, &ui);
    d.show();
    auto* picture = d.findChild<QWidget*>("PictureSection");
    ASSERT_NE(picture, nullptr);
    const QImage image = picture->grab().toImage();
    const double w = image.width(), h = image.height();
    double e = 2 * 1200.0, f = w * e / h;
    if (f < 1600) {
        f = 1600;
        e = h * f / w;
    }
    const double unitsPerPixel = f / w;
    const double g = 396.9 / 1440 * picture->logicalDpiX() * unitsPerPixel;
    auto px = [&](double x) { return static_cast<int>(std::lround(w / 2 + x / unitsPerPixel)); };
    auto py = [&](double y) { return static_cast<int>(std::lround(h / 2 + y / unitsPerPixel)); };
    auto olive = [&](int x, int y) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = image.pixelColor(x + dx, y);
            if (c.red() == 128 && c.green() == 128 && c.blue() == 0) return true;
        }
        return false;
    };
    const int column = px(400 + g);
    EXPECT_TRUE(olive(column, py(-550)));  // the top cover: -600 … -500
    EXPECT_TRUE(olive(column, py(550)));   // the bottom cover: 500 … 600
    EXPECT_FALSE(olive(column, py(-300)));
    EXPECT_FALSE(olive(column, py(0)));
    const int row = py(600 + g);
    EXPECT_TRUE(olive(px(-350), row));  // the side cover: -400 … -300
    EXPECT_TRUE(olive(px(350), row));   // the right cover
    EXPECT_FALSE(olive(px(0), row));
}

}  // namespace
}  // namespace plenova::properties
