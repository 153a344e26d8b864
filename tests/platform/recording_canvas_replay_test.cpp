/*
 * Draws on one recording canvas, replays its operations onto a second of the same size and scale,
 * and expects equal logs.
 */
#include <gtest/gtest.h>

#include "platform/recording_canvas.h"

namespace plenova::platform {
namespace {

TEST(ReplayOps, DrawsTheSameOperationsWithTheSameAttributes) {
    RecordingCanvas source(200, 100, 96);
    source.setScale(0, 1000, 2000, 0);
    source.setForeColor(0xFF);
    source.setDrawWidth(3);
    source.drawRect(10, 20, 300, 400, 0xFF, false);
    source.setFillStyle(FillStyle::Solid);
    source.drawPolygon({{0, 0}, {100, 0}, {50, 80}});
    source.setFontBold(true);
    source.drawText(5, 6, "拡大", 0);
    source.drawLine(1, 2, 3, 4, 0x808080);

    RecordingCanvas target(200, 100, 96);
    target.setScale(0, 1000, 2000, 0);
    ReplayOps(source.ops(), target);
    EXPECT_EQ(target.log(), source.log());
    // The replay also has to leave the attributes set on the target, as drawing that follows would
    // use them.
    EXPECT_EQ(target.state().drawWidth, 3);
    EXPECT_TRUE(target.state().fontBold);
}

}  // namespace
}  // namespace plenova::platform
