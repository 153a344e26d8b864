/*
 * Checks the small pictures in the property dialogs by what was drawn, not by pixels: a picture is
 * painted on a RecordingCanvas, and the recorded operations are searched for texts, outlines and
 * the dashed reference line. The first tests call the drawing functions directly. The dialog tests
 * find the CanvasPicture child by its object name and paint it themselves, so no dialog has to be
 * shown. Readings use a fresh canvas, because a canvas painted on twice would hold the operations
 * of both paintings. Coordinates run down the page, so a larger y lies lower.
 */
#include "dialogs/properties/dialog_pictures.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/properties/enclosure_dialog.h"
#include "dialogs/properties/gate_dialog.h"
#include "dialogs/properties/slope_dialog.h"
#include "dialogs/properties/text_dialog.h"
#include "dialogs/properties/two_level_dialog.h"
#include "platform/recording_canvas.h"

namespace plenova::dialogs {
namespace {

using platform::RecordedOp;
using platform::RecordingCanvas;

// Keeps the order of drawing, so a comparison with a list of names checks their sequence as well
// as their wording. Operations with an empty text are left out and need no entry in the expected
// lists.
std::vector<std::string> Texts(const RecordingCanvas& c) {
    std::vector<std::string> out;
    for (const RecordedOp& op : c.ops())
        if (op.kind == "text" && !op.text.empty()) out.push_back(op.text);
    return out;
}

// Gives back the address of the recorded operation itself, so the canvas has to outlive its use;
// null means nothing of that kind was drawn.
const RecordedOp* First(const RecordingCanvas& c, const std::string& kind) {
    for (const RecordedOp& op : c.ops())
        if (op.kind == kind) return &op;
    return nullptr;
}

// The reference line (dashed red) and the member's outline.
struct LevelParts {
    double lineX1, lineY1, lineX2, lineY2;
    // The bounds start inverted, so the first point read replaces both the minimum and the
    // maximum.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;  // of the body
};

// Draws the picture once and reduces it to the numbers the test compares. The body may be an
// ellipse or a polygon; both end up as the same four bounds, so round and flat members are checked
// alike.
LevelParts Level(bool circular, bool elevation) {
    RecordingCanvas c(130, 110, 96);
    DrawLevelPicture(c, circular, elevation);
    LevelParts p{};
    p.minX = p.minY = 1e9;
    p.maxX = p.maxY = -1e9;
    for (const RecordedOp& op : c.ops()) {
        // The dash style tells the reference line from the other lines of the picture, which are
        // passed over.
        if (op.kind == "line" && op.state.drawStyle == platform::DrawStyle::Dash) {
            p.lineX1 = op.args[0], p.lineY1 = op.args[1], p.lineX2 = op.args[2],
            p.lineY2 = op.args[3];
        } else if (op.kind == "ellipse") {
            // The arguments are read as centre x, centre y and the two half-widths: 60, 50, 20, 20
            // gives 40 to 80 across and 30 to 70 down.
            p.minX = op.args[0] - op.args[2], p.maxX = op.args[0] + op.args[2];
            p.minY = op.args[1] - op.args[3], p.maxY = op.args[1] + op.args[3];
        } else if (op.kind == "polygon") {
            // Points are stored as x, y pairs: a four-cornered body has eight numbers, read at i =
            // 0, 2, 4 and 6. The bound i + 1 keeps the read of y inside the list.
            for (std::size_t i = 0; i + 1 < op.args.size(); i += 2) {
                p.minX = std::min(p.minX, op.args[i]), p.maxX = std::max(p.maxX, op.args[i]);
                p.minY = std::min(p.minY, op.args[i + 1]);
                p.maxY = std::max(p.maxY, op.args[i + 1]);
            }
        }
    }
    return p;
}

TEST(DialogPictures, TheLevelPictureShowsWhichLineTheLevelIs) {
    // Plan mode: a round bar centred on the level line, a flat bar hanging from it.
    LevelParts round = Level(true, false);
    // Equal y at both ends makes the line horizontal, so its y alone can stand for the level
    // below.
    EXPECT_EQ(round.lineY1, round.lineY2);  // across
    EXPECT_DOUBLE_EQ((round.minY + round.maxY) / 2, round.lineY1);
    LevelParts flat = Level(false, false);
    // The smallest y is the upper edge, so the flat bar's top lies on the line and its body below
    // it.
    EXPECT_DOUBLE_EQ(flat.minY, flat.lineY1);
    EXPECT_GT(flat.maxY, flat.lineY1);
    // Elevation mode: the set position upright; the box's thickness goes to the − side (left).
    LevelParts upright = Level(false, true);
    EXPECT_EQ(upright.lineX1, upright.lineX2);
    // Here x is compared: the right edge lies on the upright line and the thickness extends to the
    // left of it.
    EXPECT_DOUBLE_EQ(upright.maxX, upright.lineX1);
    EXPECT_LT(upright.minX, upright.lineX1);
    LevelParts centred = Level(true, true);
    EXPECT_DOUBLE_EQ((centred.minX + centred.maxX) / 2, centred.lineX1);
}

TEST(DialogPictures, SlopeCasesAndPointsNameTheirValues) {
    struct Case {
        SlopeCase which;
        bool elevation;
        std::vector<std::string> names;
    } cases[] = {
        {SlopeCase::Slope, false, {"Z1", "Z2", "Lv2"}},
        {SlopeCase::Thick, false, {"Z1", "Z2", "T"}},
        {SlopeCase::Flat, false, {"Lv1", "Lv2"}},
        {SlopeCase::Slope, true, {"Z1", "Z2", "面2"}},
        {SlopeCase::Flat, true, {"面1", "面2"}},
    };
    // The row's case number and mode are added to the failure message, since the loop reports the
    // same line for all rows.
    for (const Case& k : cases) {
        RecordingCanvas c(130, 110, 96);
        DrawSlopePicture(c, k.which, k.elevation);
        EXPECT_EQ(Texts(c), k.names) << static_cast<int>(k.which) << k.elevation;
    }
    // In the slope the start Z1 stands left of and below the end Z2 (rising to the right).
    RecordingCanvas c(130, 110, 96);
    DrawSlopePicture(c, SlopeCase::Slope, false);
    const RecordedOp* body = First(c, "polygon");
    ASSERT_NE(body, nullptr);
    // Compares the y of the first two points, so the check relies on the outline starting with the
    // left top and going on to the right top.
    EXPECT_GT(body->args[1], body->args[3]);  // the left top lies lower (y down)

    RecordingCanvas end(130, 110, 96);
    // The names are handed in by the caller and must come out in the order given: five for an end
    // point, three for a point in the middle.
    DrawPointPicture(end, true, {"P1", "端", "P2", "Lv1", "Lv2"});
    EXPECT_EQ(Texts(end), (std::vector<std::string>{"P1", "端", "P2", "Lv1", "Lv2"}));
    RecordingCanvas middle(130, 110, 96);
    DrawPointPicture(middle, false, {"P3", "P2", "P4"});
    EXPECT_EQ(Texts(middle), (std::vector<std::string>{"P3", "P2", "P4"}));
}

TEST(DialogPictures, TheSlopeDialogShowsThePictureOfItsCase) {
    properties::SlopeDialog v;
    properties::DialogContext context;
    SlopeDialog d(v, context, nullptr);
    auto* picture = d.findChild<CanvasPicture*>("PictureSlope");
    ASSERT_NE(picture, nullptr);
    // Paints anew at each call, so the same lambda shows the picture before and after the click.
    auto names = [&] {
        RecordingCanvas c(130, 110, 96);
        picture->paintOn(c);
        return Texts(c);
    };
    EXPECT_EQ(d.picture(), "slope");
    EXPECT_EQ(names(), (std::vector<std::string>{"Z1", "Z2", "Lv2"}));
    d.findChild<QCheckBox*>("Check2")->click();
    EXPECT_EQ(d.picture(), "flat");
    EXPECT_EQ(names(), (std::vector<std::string>{"Lv1", "Lv2"}));
}

TEST(DialogPictures, TheTextDialogShowsHowTheTextStandsIn3D) {
    properties::TextDialog v;
    v.Text3D.Value = 0;
    properties::DialogContext context;
    ColourPalette palette = ColourPalette::Default();
    TextDialog d(v, context, palette, nullptr, nullptr);
    auto* picture = d.findChild<CanvasPicture*>("Picture3D");
    ASSERT_NE(picture, nullptr);
    // Copies the coordinates out before the canvas goes away. Without a polygon the list is empty,
    // and the size checks below stop the test before an index is used.
    auto body = [&] {
        RecordingCanvas c(110, 110, 96);
        picture->paintOn(c);
        const RecordedOp* p = First(c, "polygon");
        return p ? p->args : std::vector<double>{};
    };
    EXPECT_EQ(d.picture(), "lying");
    const std::vector<double> lying = body();
    ASSERT_EQ(lying.size(), 8u);
    // Entries 0 and 6 are the x of the first and fourth corners; they differ when that side leans
    // and agree when it is upright.
    EXPECT_NE(lying[0], lying[6]);  // a slanted plane, not an upright board
    d.findChild<QCheckBox*>("Check3D_0")->click();
    EXPECT_EQ(d.picture(), "standing");
    const std::vector<double> standing = body();
    ASSERT_EQ(standing.size(), 8u);
    EXPECT_EQ(standing[0], standing[6]);  // upright
    d.findChild<QCheckBox*>("Check3D_1")->click();
    EXPECT_EQ(d.picture(), "facing");
    d.findChild<QCheckBox*>("Check3D_0")->click();  // lying again: no longer facing
    EXPECT_EQ(d.picture(), "lying");

    // The mode is set before the second dialog is built, which then opens with the elevation
    // picture.
    context.elevationMode = true;
    TextDialog e(v, context, palette, nullptr, nullptr);
    EXPECT_EQ(e.picture(), "elevation");
}

TEST(DialogPictures, PlacementDialogsPictureTheirObjectWithTheNamesOfItsValues) {
    using Names = std::vector<std::string>;
    struct Case {
        PlacementSketch sketch;
        Names names;
    } cases[] = {
        {PlacementSketch::Object, {"Lv1"}},
        {PlacementSketch::Scaffold, {"Lv1"}},
        {PlacementSketch::MobileCrane, {"Lv1"}},
        {PlacementSketch::Box, {"Lv1", "Lv2"}},
        {PlacementSketch::TowerCrane, {"設置ﾚﾍﾞﾙ", "最上部"}},
        {PlacementSketch::Enclosure, {"Lv1", "Ｈ"}},
        {PlacementSketch::Gate, {"Ｗ/枚", "Lv1", "Ｈ"}},
    };
    for (const Case& k : cases) {
        RecordingCanvas c(110, 110, 96);
        DrawPlacementPicture(c, k.sketch);
        EXPECT_EQ(Texts(c), k.names) << static_cast<int>(k.sketch);
    }
    // The dialogs show the picture of their object.
    ColourPalette palette = ColourPalette::Default();
    properties::DialogContext context;
    auto shown = [](QWidget& d) {
        auto* picture = d.findChild<CanvasPicture*>("PicturePlacement");
        // ASSERT_NE cannot be used in a lambda that returns a value, so a missing picture is
        // recorded here, skipped below and yields an empty list.
        EXPECT_NE(picture, nullptr);
        RecordingCanvas c(110, 110, 96);
        if (picture) picture->paintOn(c);
        return Texts(c);
    };
    properties::GateDialog gate;
    GateDialog g(gate, context, palette, nullptr);
    EXPECT_EQ(shown(g), (Names{"Ｗ/枚", "Lv1", "Ｈ"}));
    properties::TwoLevelDialog crane;
    // The layout is chosen before the dialog is built, and the picture then carries the same names
    // as the TowerCrane row of the table.
    crane.layout = properties::TwoLevelDialog::Layout::TowerCrane;
    TwoLevelDialog t(crane, context, palette, nullptr);
    EXPECT_EQ(shown(t), (Names{"設置ﾚﾍﾞﾙ", "最上部"}));
    properties::EnclosureDialog enclosure;
    EnclosureDialog e(enclosure, context, palette, nullptr);
    EXPECT_EQ(shown(e), (Names{"Lv1", "Ｈ"}));
}

}  // namespace
}  // namespace plenova::dialogs
