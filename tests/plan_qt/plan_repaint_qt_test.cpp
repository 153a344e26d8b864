// The fixture page repainted through QPainter: pixels at known places of the plan.

#include <gtest/gtest.h>

#include <QImage>

#include "plan/fixture_page.h"
#include "plan/paint_test_support.h"
#include "plan/repaint.h"
#include "plan/selection.h"
#include "platform/qt/font_map.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_image_codec.h"

namespace plenova::plan {
namespace {

using namespace fixture;
using platform::Color;
using platform::FromQRgb;

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kRed = 0x0000FF;
constexpr Color kGreen = 0x00FF00;
constexpr Color kBlue = 0xFF0000;
constexpr Color kMagenta = 0xFF00FF;

class QtHost : public testing::FakeHost {
  public:
    platform::QtImageCodec qtCodec;
    platform::ImageCodec* ImageDecoder() override { return &qtCodec; }
};

// 1000 × 600 pixels showing the 50000 × 30000 mm page: 50 mm per pixel, Y up.
struct PlanQtTest : ::testing::Test {
    document::Document doc = MakeFixtureDocument();
    Workspace ws{doc};
    platform::QtCanvas canvas{1000, 600, 96};
    QtHost host;

    void SetUp() override {
        // A magenta background picture over the top-right corner of the page.
        platform::Image magenta(4, 2, 0xFFFF00FFu);
        const auto png = host.qtCodec.encode(magenta, platform::ImageFormat::Png);
        ASSERT_FALSE(png.empty());
        auto& pic = doc.curPage().Pic(1);
        pic.ExistFlg = -1;
        for (uint8_t b : png) pic.GazouData.append(b);
        pic.X = 40000;
        pic.Y = 20000;
        pic.W = 10000;
        pic.H = 10000;
        ws.ZoomRefresh = -1;
        // The plan surface keeps its size in the workspace, in twips (15 to a pixel at 96 dpi).
        ws.PlanSurfaceWidth = 15000;
        ws.PlanSurfaceHeight = 9000;
    }
    void repaint() {
        RequestRepaint(ws);
        Form_Paint(ws, canvas, host);
    }
    // The colour at plan point (x, y).
    Color at(double x, double y) const {
        const int px = static_cast<int>(x / 50), py = static_cast<int>((30000 - y) / 50);
        return FromQRgb(canvas.image()->pixel(px, py));
    }
    // True when the colour appears at plan (x, y) or one pixel above or below it.
    bool near(double x, double y, Color c) const {
        return at(x, y) == c || at(x, y + 50) == c || at(x, y - 50) == c;
    }
};

TEST_F(PlanQtTest, TheFixturePageShowsItsObjectsAtTheirPlaces) {
    repaint();
    EXPECT_EQ(at(45000, 12000), kWhite);    // empty plan
    EXPECT_EQ(at(45000, 25000), kMagenta);  // the background picture
    EXPECT_EQ(at(9000, 2000), kGreen);      // inside the solid box
    EXPECT_TRUE(near(9000, 1000, kRed));    // its red outline
    EXPECT_TRUE(near(3500, 3000, kRed));    // the red hairline
    EXPECT_TRUE(near(22000, 5000, kRed));   // the enclosure's panel
    EXPECT_EQ(at(20100, 7960), kWhite);     // inside a gate post: filled with the background
    EXPECT_TRUE(near(35000, 1000, kBlue));  // the elevation marker's section line
    // Between the two pen strokes (the stroke breaks there) the plan stays white.
    EXPECT_EQ(at(2500, 1250), kWhite);
    EXPECT_TRUE(near(1500, 1250, kRed));
}

TEST_F(PlanQtTest, ASelectedLineShowsPinkCentredGripsAtItsEnds) {
    int16_t pos = PosLine, data = 0;
    ASSERT_TRUE(ObjSelectSet(ws, plenova::document::ObjectKind::Zukei, pos, "", data));
    repaint();
    // The grip: a pink centre on the end point.
    EXPECT_EQ(at(1000, 3000), 0xC0C0FF);
    EXPECT_EQ(at(6000, 3000), 0xC0C0FF);
    // The black disc under the pink centre shows within the grip's radius of 3 pixels.
    int black = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            if (FromQRgb(canvas.image()->pixel(20 + dx, 540 + dy)) == 0) ++black;
    EXPECT_GT(black, 0);
}

TEST_F(PlanQtTest, HiddenBackgroundsAndABlackPlanAreHonoured) {
    doc.ShowBackImage = 0;
    doc.PlanBackColor = 0;
    repaint();
    EXPECT_EQ(at(45000, 25000), 0);  // no picture, black plan
    EXPECT_EQ(at(9000, 2000), kGreen);
}

// A vertical text in a Windows face (not installed here) is drawn in the vertical form of that
// face from the program's font list: as its "@" name draws, not as horizontal text turned a
// quarter down the page.
TEST_F(PlanQtTest, AVerticalTextIsDrawnInTheVerticalFormOfItsFace) {
    ws.FontNameList = platform::ProgramFontNames();
    // A text running down the empty right part of the page, from (44000, 16000) to (44000, 8000).
    document::ZukeiData text = MakeFigure(document::ZukeiData::SyuText, {{44000, 16000}, {44000, 8000}});
    text.Name = "足場計画";
    const int16_t n = AddFixtureObject(doc.curPage(), text);
    const int16_t no = doc.curPage().ObjList(n).No;
    // The pixels of the band the text is drawn in.
    auto painted = [&](const std::string& font, int16_t tate) {
        document::ZukeiData& z = doc.curPage().Zu(no);
        z.FontName = font;
        z.FontTate = tate;
        repaint();
        return canvas.image()->copy(QRect(44000 / 50 - 60, 0, 120, 600));
    };
    const QImage vertical = painted("ＭＳ ゴシック", -1);
    const QImage atForm = painted("@ＭＳ ゴシック", 0);
    const QImage turned = painted("ＭＳ ゴシック", 0);
    EXPECT_NE(turned, vertical);  // something of the text is drawn there
    EXPECT_EQ(vertical, atForm);
    // Without the "@" forms in the list the same text comes out as the plain face turned.
    ws.FontNameList.clear();
    EXPECT_NE(painted("ＭＳ ゴシック", -1), atForm);
}

}  // namespace
}  // namespace plenova::plan
