/*
 * Checks how Draw_TextZukei sizes, places, frames and measures a text figure, by reading back what
 * a recording canvas logged. A figure is built from two points: the text starts at P1, and P1 to
 * P2 gives its direction and, for the usual text kind, the width to fit. Results come back in
 * three places: the font size left set on the canvas, the figure's TextW and TextH, and the
 * corners passed by reference. The canvas log accumulates until clearLog, so a test that draws
 * twice or changes attributes clears it before counting or comparing operations.
 */
#include "draw/text_figure.h"

#include <gtest/gtest.h>

#include "platform/recording_canvas.h"

namespace plenova::draw {
namespace {

using document::ZukeiData;
using platform::RecordingCanvas;
using Log = std::vector<std::string>;

// A plan window 0..1000 × 0..1000 with one unit per pixel, Y up. At 72 dpi a character cell is
// the font size in units: a full-width character is `size` wide, a half-width one half that.
struct TextFigure : ::testing::Test {
    RecordingCanvas c{1000, 1000, 72};
    void SetUp() override {
        c.setScale(0, 1000, 1000, 0);
        // 77 differs from the figure's own colours, 255 and 65280, so a test can tell whether a
        // drawing took its colour from the canvas or from the figure.
        c.setForeColor(77);
        c.clearLog();
    }
    // The order of the points matters: (100, 100) to (90, 100) turns the text by 180 degrees.
    // Frame style and vertical flag keep their defaults, so tests that need them set them
    // afterwards.
    static ZukeiData Text(std::string text, float x1, float y1, float x2, float y2,
                          float size = 10) {
        ZukeiData z;
        z.Syu = ZukeiData::SyuText;
        z.ShowFlg = -1;
        z.Name = std::move(text);
        z.X.append(x1);
        z.X.append(x2);
        z.Y.append(y1);
        z.Y.append(y2);
        z.FontName = "ＭＳ ゴシック";
        z.FontSize = size;
        z.FontCr = 255;
        z.TextWakuCr = 65280;
        return z;
    }
    // Returns copies that outlive a clearLog. Each operation carries the canvas state at its
    // recording, so the font and colour of a text can be checked after later changes.
    std::vector<platform::RecordedOp> texts() const {
        std::vector<platform::RecordedOp> out;
        for (const auto& op : c.ops())
            if (op.kind == "text") out.push_back(op);
        return out;
    }
};

TEST_F(TextFigure, FitShrinksInHalfPointStepsUntilTheTextFits) {
    // Eight steps of 0.5 lead from size 10 to 6, where five full-width characters take 30. Size 8
    // would be 40 wide, within 10 units of the target, but that tolerance only decides whether a
    // search starts, not where it ends.
    auto z = Text("あいうえお", 100, 500, 130, 500);  // 50 wide at size 10, P1P2 30
    TextCorners f;
    Draw_TextZukei(c, z, 100, TextFigureMode::Draw, -1, f);
    EXPECT_DOUBLE_EQ(c.fontSize(), 6);
    EXPECT_EQ(z.FontSize, 10);  // the figure keeps its size
    EXPECT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].str(), "text 100 500 a=0 'あいうえお'");
    EXPECT_DOUBLE_EQ(texts()[0].state.fontSize, 6);
    EXPECT_EQ(texts()[0].state.foreColor, 255);
}

TEST_F(TextFigure, FitLimits) {
    struct Case {
        const char* name;
        std::string text;
        float length;  // |P1P2|
        float zoom;
        double expectedSize;
    };
    // At size 10 the five characters are 50 wide, so lengths 40 and 60 are near enough to leave
    // the size alone. Length 80 needs size 16. "A" is far too narrow for 1000 and stops at 10 + 50
    // × 0.5 = 35. Length 1 cannot be reached, and shrinking ends at 1.5.
    const Case cases[] = {
        {"within 10 units", "あいうえお", 40, 100, 10},
        {"within 10 units above", "あいうえお", 60, 100, 10},
        {"grows", "あいうえお", 80, 100, 16},
        {"zoom halves the start", "あいうえお", 25, 50, 5},
        {"at most 50 steps", "A", 1000, 100, 35},
        {"never 1 point or less", "あいうえお", 1, 100, 1.5},
        {"an empty text keeps its size", "", 500, 100, 10},
    };
    for (const auto& k : cases) {
        // No case expects 9, so a draw that failed to set the size could not pass on a value left
        // by the case before.
        c.setFontSize(9);
        auto z = Text(k.text, 100, 500, 100 + k.length, 500);
        TextCorners f;
        Draw_TextZukei(c, z, k.zoom, TextFigureMode::Measure, -1, f);
        EXPECT_DOUBLE_EQ(c.fontSize(), k.expectedSize) << k.name;
    }
}

TEST_F(TextFigure, RememberedFitsGiveTheSizesOfAFreshFitAndFollowTheFigure) {
    // Each step fits through the same cache, then without it on the same surface state; the
    // sizes must agree. Steps that change the text, its points, the zoom or the window must
    // not reuse an earlier size.
    struct Step {
        const char* name;
        std::string text;
        float length;
        float zoom;
        // At 2 the same pixels span twice the units: the text is 100 wide at size 10 while P1P2
        // stays 30, so the fit differs.
        double unitsPerPixel;  // of the window
        bool remembered;       // the cache already holds this fit
    };
    const Step steps[] = {
        {"first fit", "あいうえお", 30, 100, 1, false},
        {"same again", "あいうえお", 30, 100, 1, true},
        {"text edited", "あいうえおか", 30, 100, 1, false},
        {"point moved", "あいうえお", 80, 100, 1, false},
        {"zoomed", "あいうえお", 30, 50, 1, false},  // 25 wide: near enough, no search
        {"window scaled", "あいうえお", 30, 100, 2, false},
        {"first again", "あいうえお", 30, 100, 1, true},
        {"nothing to fit", "あいうえお", 50, 100, 1, false},
    };
    TextFitCache fits;
    for (const Step& k : steps) {
        c.setScale(0, 1000 * k.unitsPerPixel, 1000 * k.unitsPerPixel, 0);
        auto z = Text(k.text, 100, 500, 100 + k.length, 500);
        TextCorners f;
        c.clearLog();
        Draw_TextZukei(c, z, k.zoom, TextFigureMode::Measure, -1, f, {}, &fits);
        const double cached = c.fontSize();
        // Counted before the uncached draw below, which adds its own size writes to the same log.
        int sizeWrites = 0;
        for (const auto& op : c.ops()) sizeWrites += op.kind == "fontSize";
        Draw_TextZukei(c, z, k.zoom, TextFigureMode::Measure, -1, f);
        EXPECT_DOUBLE_EQ(cached, c.fontSize()) << k.name;
        // Set_PlanFont writes the size once; a remembered fit writes it once more at most.
        if (k.remembered) EXPECT_LE(sizeWrites, 2) << k.name;
    }
    // The four are the first fit, the edited text, the moved point and the scaled window. Two
    // steps reuse the first entry, and the zoomed and last steps start within 10 units of their
    // target, so they store nothing.
    EXPECT_EQ(fits.size(), 4u);  // every fit that needed a search, once
}

TEST(TextFitCache, StaysBounded) {
    TextFitCache fits;
    TextFitCache::Key key;
    // The inclusive bound stores one entry more than the limit, each under a different target. The
    // newest must survive whatever is discarded to make room.
    for (std::size_t i = 0; i <= TextFitCache::kMaxEntries; ++i) {
        key.target = static_cast<double>(i);
        fits.store(key, 5);
    }
    EXPECT_LE(fits.size(), TextFitCache::kMaxEntries);
    EXPECT_EQ(fits.find(key), 5.0);
    key.target = -1;
    EXPECT_FALSE(fits.find(key));
}

TEST_F(TextFigure, LinesStackDownwardsAndTheFrameCoversThemAll) {
    auto z = Text("ab\r\ncd\r\nef", 0, 100, 10, 100);  // each line 10 wide, 10 high
    TextCorners f;
    Draw_TextZukei(c, z, 100, TextFigureMode::Draw, -1, f);
    auto t = texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].str(), "text 0 100 a=0 'ab'");
    EXPECT_EQ(t[1].str(), "text 0 90 a=0 'cd'");
    EXPECT_EQ(t[2].str(), "text 0 80 a=0 'ef'");
    // The corners run along the top of the first line, then down by the height of all lines, 3 ×
    // 10, and back: the lower edge is at 100 - 30 = 70.
    EXPECT_EQ(f.X1, 0);
    EXPECT_EQ(f.Y1, 100);
    EXPECT_EQ(f.X2, 10);
    EXPECT_EQ(f.Y2, 100);
    EXPECT_NEAR(f.X3, 10, 1e-9);
    EXPECT_NEAR(f.Y3, 70, 1e-9);
    EXPECT_NEAR(f.X4, 0, 1e-9);
    EXPECT_NEAR(f.Y4, 70, 1e-9);
    EXPECT_FLOAT_EQ(z.TextW, 10);
    EXPECT_FLOAT_EQ(z.TextH, 30);

    // A trailing line break adds an empty line: one line height more, no text drawn for it.
    c.clearLog();
    auto z2 = Text("ab\r\ncd\r\nef\r\n", 0, 100, 10, 100);
    Draw_TextZukei(c, z2, 100, TextFigureMode::Draw, -1, f);
    EXPECT_EQ(texts().size(), 3u);
    EXPECT_FLOAT_EQ(z2.TextH, 40);
    // The count is the number of line breaks plus one, so an empty text still counts as one line.
    EXPECT_EQ(Get_TextLineCount("ab\r\ncd\r\nef\r\n"), 4);
    EXPECT_EQ(Get_TextLineCount(""), 1);
}

TEST_F(TextFigure, UpsideDownTextStacksUpwards) {
    // Lines advance at a right angle to the text direction. With the text turned by 180 degrees,
    // "down" for the reader is +Y, so the second line starts at 110.
    auto z = Text("ab\r\ncd", 100, 100, 90, 100);  // running towards −X
    TextCorners f;
    Draw_TextZukei(c, z, 100, TextFigureMode::Draw, -1, f);
    auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].str(), "text 100 100 a=180 'ab'");
    EXPECT_EQ(t[1].str(), "text 100 110 a=180 'cd'");
    EXPECT_FLOAT_EQ(z.TextH, 20);
}

TEST_F(TextFigure, VerticalFiguresUseTheInstalledVerticalForm) {
    const std::vector<std::string> fonts = {"ＭＳ ゴシック", "@ＭＳ ゴシック", "ＭＳ 明朝"};
    struct Case {
        const char* fontName;
        int16_t tate;
        const char* expected;
    };
    // The "@" form is used only when the flag is set and the list of installed fonts contains it.
    // A name that already starts with "@" gets no second one.
    const Case cases[] = {
        {"ＭＳ ゴシック", -1, "@ＭＳ ゴシック"},
        {"ＭＳ ゴシック", 0, "ＭＳ ゴシック"},
        {"ＭＳ 明朝", -1, "ＭＳ 明朝"},  // no vertical form installed
        {"@ＭＳ ゴシック", -1, "@ＭＳ ゴシック"},
    };
    for (const auto& k : cases) {
        c.clearLog();
        // P1P2 runs straight down for 20, the width of the text at size 10, so no fitting
        // interferes and the angle is 270 whatever the flag says.
        auto z = Text("あい", 100, 500, 100, 480);
        z.FontName = k.fontName;
        z.FontTate = k.tate;
        TextCorners f;
        Draw_TextZukei(c, z, 100, TextFigureMode::Draw, -1, f, fonts);
        ASSERT_EQ(texts().size(), 1u) << k.fontName;
        EXPECT_EQ(texts()[0].state.fontName, k.expected) << k.fontName;
        EXPECT_DOUBLE_EQ(texts()[0].args[2], 270) << k.fontName;
    }
}

TEST_F(TextFigure, OffScreenFiguresAreMeasuredButNotDrawn) {
    auto z = Text("ab", 5000, 5000, 5010, 5000);
    TextCorners f;
    Draw_TextZukei(c, z, 100, TextFigureMode::Draw, -1, f);
    EXPECT_TRUE(c.drawLog().empty());
    EXPECT_FLOAT_EQ(z.TextW, 10);
    EXPECT_FLOAT_EQ(z.TextH, 10);
    EXPECT_EQ(f.X1, 5000);
    EXPECT_EQ(f.Y4, 4990);
    // A frame that reaches into the window from outside is drawn.
    auto z2 = Text("ab\r\ncd", 0, 1005, 10, 1005);
    // The frame spans Y 1005 down to 985 and crosses the window top at 1000. Both lines are
    // printed, though the first starts outside.
    Draw_TextZukei(c, z2, 100, TextFigureMode::Draw, -1, f);
    EXPECT_EQ(texts().size(), 2u);
}

TEST_F(TextFigure, HiddenFiguresDrawTextAndFrameInTheForeColourInEveryMode) {
    auto z = Text("ab", 0, 100, 10, 100);
    z.ShowFlg = 0;
    TextCorners f;
    // Neither Measure mode nor the override colour 123 has an effect on a hidden figure, and the
    // frame appears although the figure asks for none.
    Draw_TextZukei(c, z, 100, TextFigureMode::Measure, 123, f);
    EXPECT_EQ(c.drawLog(),
              (Log{"text 0 100 a=0 'ab'", "line 0 100 10 100 c=77", "line 10 100 10 90 c=77",
                   "line 10 90 0 90 c=77", "line 0 90 0 100 c=77"}));
    EXPECT_EQ(texts()[0].state.foreColor, 77);
}

TEST_F(TextFigure, FramesOfTheDrawMode) {
    auto z = Text("ab", 0, 100, 10, 100);
    z.TextWaku = 1;
    // A dotted, wide pen is set first so that the checks below prove the frame sets its own pen.
    // The old style is not restored afterwards.
    c.setDrawStyle(2);
    c.setDrawWidth(3);
    c.clearLog();
    TextCorners f;
    Draw_TextZukei(c, z, 100, TextFigureMode::Draw, -1, f);
    EXPECT_EQ(c.drawLog(),
              (Log{"line 0 100 10 100 c=65280", "line 10 100 10 90 c=65280",
                   "line 10 90 0 90 c=65280", "line 0 90 0 100 c=65280", "text 0 100 a=0 'ab'"}));
    EXPECT_EQ(c.ops()[c.ops().size() - 2].state.drawWidth, 1);  // a solid one-pixel pen
    EXPECT_EQ(c.drawStyle(), 0);

    // A circle through the four corners; an override colour replaces both colours.
    c.clearLog();
    z.TextWaku = 2;
    Draw_TextZukei(c, z, 100, TextFigureMode::Draw, 4242, f);
    auto log = c.drawLog();
    ASSERT_EQ(log.size(), 2u);
    // The centre is the middle of the 10 × 10 frame, and the radius is half its diagonal, √200 / 2
    // = 7.0711.
    EXPECT_EQ(log[0], "ellipse 5 95 7.0711 7.0711 c=4242");
    EXPECT_EQ(texts()[0].state.foreColor, 4242);
}

TEST_F(TextFigure, OutlineModeDrawsOnlyADottedFrame) {
    auto z = Text("ab", 0, 100, 10, 100);
    TextCorners f;
    Draw_TextZukei(c, z, 100, TextFigureMode::Outline, 12632319, f);
    auto ops = c.ops();
    std::vector<std::string> drawn;
    for (const auto& op : ops) {
        if (op.kind == "line") {
            // The style is read from the state recorded with the line, because the canvas is back
            // to a solid pen once the call returns.
            EXPECT_EQ(op.state.drawStyle, 2);
            EXPECT_EQ(op.color, 12632319);
        }
        EXPECT_NE(op.kind, "text");
    }
    EXPECT_EQ(c.drawLog().size(), 4u);
    EXPECT_EQ(c.drawStyle(), 0);
    EXPECT_EQ(c.drawWidth(), 1);
}

TEST_F(TextFigure, PlanFontAppliesTheZoomWithAOnePointFloor) {
    // 8 points at 5 percent would be 0.4, which the floor raises to 1.
    Set_PlanFont(c, "ＭＳ 明朝", 8, -1, 0, 255, 5);
    EXPECT_EQ(c.attributeLog(),
              (Log{"fontName ＭＳ 明朝", "fontSize 1", "fontBold 1", "fontItalic 0",
                   "fontUnderline 0", "fontTransparent 1", "foreColor 255"}));
    c.clearLog();
    Set_PlanFont(c, "", 10, 0, -1, 0, 150);
    EXPECT_EQ(c.fontName(), "ＭＳ 明朝");  // an empty name keeps the face
    EXPECT_DOUBLE_EQ(c.fontSize(), 15);
    EXPECT_TRUE(c.fontItalic());
}

TEST_F(TextFigure, OlderTextKindFitsTheSampleToItsBaseWidth) {
    auto z = Text("whatever is written", 0, 100, 10, 100);
    z.Syu = ZukeiData::SyuText2;
    // The written text and the 10 units of P1P2 play no part in this kind's fit. Growing from 10
    // to 20 takes 20 half-point steps, within the limit of 50.
    z.TextBaseW = 100;  // "CCCCCCCCCC" is 50 wide at size 10: grows to 20
    TextCorners f;
    Draw_TextZukei(c, z, 100, TextFigureMode::Measure, -1, f);
    EXPECT_DOUBLE_EQ(c.fontSize(), 20);
}

TEST_F(TextFigure, FigureWithoutItsPointsIsLeftAlone) {
    ZukeiData z;
    z.Syu = ZukeiData::SyuText;
    z.Name = "ab";
    // A marker value: it must survive, since a figure without points is left before anything is
    // measured or any canvas attribute is written.
    z.TextW = 3;
    TextCorners f;
    Draw_TextZukei(c, z, 100, TextFigureMode::Draw, -1, f);
    EXPECT_TRUE(c.log().empty());
    EXPECT_FLOAT_EQ(z.TextW, 3);
}

}  // namespace
}  // namespace plenova::draw
