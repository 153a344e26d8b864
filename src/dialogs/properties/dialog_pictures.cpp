#include "dialogs/properties/dialog_pictures.h"

#include <cmath>
#include <utility>

#include "platform/qt/qt_canvas.h"

namespace plenova::dialogs {

namespace {

using platform::Canvas;
using platform::PointD;

constexpr platform::Color kOutline = 0;
constexpr platform::Color kMark = 255;  // red: the lines and names the values stand for
constexpr platform::Color kBody = 0xC0C0C0;

void Begin(Canvas& c) {
    c.setBackColor(0xFFFFFF);
    c.clear();
    c.setScale(0, 0, 100, 100);
    c.setDrawWidth(1);
    c.setDrawStyle(platform::DrawStyle::Solid);
    c.setFillStyle(platform::FillStyle::Solid);
    c.setFillColor(kBody);
    c.setFontSize(9);
    c.setFontTransparent(true);
}

void Body(Canvas& c, const std::vector<PointD>& points) {
    c.setForeColor(kOutline);
    c.drawPolygon(points);
}

// A name in red with its top-left corner at x, y.
void Name(Canvas& c, double x, double y, const std::string& text) {
    c.setForeColor(kMark);
    c.drawText(x, y, text);
}

void Mark(Canvas& c, double x1, double y1, double x2, double y2) {
    c.setDrawStyle(platform::DrawStyle::Dash);
    c.drawLine(x1, y1, x2, y2, kMark);
    c.setDrawStyle(platform::DrawStyle::Solid);
}

}  // namespace

void DrawLevelPicture(Canvas& c, bool circular, bool elevation) {
    Begin(c);
    if (!elevation) {
        // The level line across, the member's section on it.
        Mark(c, 5, 45, 95, 45);
        Name(c, 5, 33, "Lv");
        if (circular) {
            c.setForeColor(kOutline);
            c.drawEllipse(55, 45, 18, 18, kOutline);
        } else {
            Body(c, {{35, 45}, {75, 45}, {75, 75}, {35, 75}});
        }
        return;
    }
    // The set position upright; "+" on its right, "−" on its left.
    Mark(c, 55, 5, 55, 95);
    Name(c, 58, 5, "+");
    Name(c, 44, 5, "-");
    if (circular) {
        c.setForeColor(kOutline);
        c.drawEllipse(55, 55, 18, 18, kOutline);
    } else {
        Body(c, {{25, 35}, {55, 35}, {55, 75}, {25, 75}});
    }
}

void DrawSlopePicture(Canvas& c, SlopeCase which, bool elevation) {
    Begin(c);
    switch (which) {
        case SlopeCase::Slope:
            // The top rises from Z1 at the left to Z2 at the right over the bottom face.
            Body(c, {{15, 55}, {85, 25}, {85, 85}, {15, 85}});
            Mark(c, 2, 85, 98, 85);
            Name(c, 2, 57, "Z1");
            Name(c, 88, 14, "Z2");
            Name(c, 2, 88, elevation ? "面2" : "Lv2");
            return;
        case SlopeCase::Thick:
            // A slab of thickness T under the sloped line from Z1 to Z2.
            Body(c, {{15, 65}, {85, 30}, {85, 50}, {15, 85}});
            Name(c, 2, 53, "Z1");
            Name(c, 88, 19, "Z2");
            Name(c, 88, 38, "T");
            return;
        case SlopeCase::Flat:
            Body(c, {{15, 35}, {85, 35}, {85, 85}, {15, 85}});
            Mark(c, 2, 35, 98, 35);
            Mark(c, 2, 85, 98, 85);
            Name(c, 2, 23, elevation ? "面1" : "Lv1");
            Name(c, 2, 88, elevation ? "面2" : "Lv2");
            return;
    }
}

void DrawPointPicture(Canvas& c, bool end, const std::vector<std::string>& labels) {
    Begin(c);
    auto label = [&](std::size_t i) { return i < labels.size() ? labels[i] : std::string(); };
    c.setDrawWidth(3);
    if (end) {
        // The run from the point to its neighbour; the free end marked beyond the point.
        c.drawLine(25, 60, 85, 35, kOutline);
        c.setDrawWidth(1);
        c.setForeColor(kOutline);
        c.drawEllipse(25, 60, 4, 4, kOutline);
        c.drawEllipse(85, 35, 4, 4, kOutline);
        Name(c, 20, 68, label(0));
        Name(c, 3, 45, label(1));
        Name(c, 78, 42, label(2));
        Name(c, 3, 28, label(3));   // the level at the free end
        Name(c, 55, 55, label(4));  // the level where the run leaves
        return;
    }
    c.drawLine(12, 70, 50, 35, kOutline);
    c.drawLine(50, 35, 88, 70, kOutline);
    c.setDrawWidth(1);
    c.setForeColor(kOutline);
    for (const PointD& p : {PointD{12, 70}, PointD{50, 35}, PointD{88, 70}})
        c.drawEllipse(p.x, p.y, 4, 4, kOutline);
    Name(c, 44, 18, label(0));
    Name(c, 4, 76, label(1));
    Name(c, 76, 76, label(2));
}

void DrawTextPicture(Canvas& c, TextPose pose) {
    Begin(c);
    c.setFontSize(14);
    switch (pose) {
        case TextPose::Lying:
            // The text lies on its level plane (seen aslant).
            Body(c, {{10, 75}, {35, 45}, {90, 45}, {65, 75}});
            Name(c, 40, 50, "A");
            return;
        case TextPose::Standing:
            Mark(c, 5, 80, 95, 80);
            Body(c, {{30, 30}, {70, 30}, {70, 80}, {30, 80}});
            Name(c, 43, 45, "A");
            return;
        case TextPose::Facing:
            // Upright, and turned about its upright axis towards the viewer.
            Mark(c, 5, 80, 95, 80);
            Body(c, {{30, 30}, {70, 30}, {70, 80}, {30, 80}});
            Name(c, 43, 45, "A");
            c.setDrawStyle(platform::DrawStyle::Dash);
            c.drawLine(50, 15, 50, 95, kMark);
            c.setDrawStyle(platform::DrawStyle::Solid);
            c.drawEllipse(50, 15, 12, 5, kMark);
            c.drawLine(62, 15, 58, 10, kMark);
            c.drawLine(62, 15, 66, 11, kMark);
            return;
        case TextPose::Elevation:
            // The text stands on the elevation line at its horizontal position.
            Mark(c, 5, 65, 95, 65);
            Mark(c, 30, 20, 30, 95);
            Body(c, {{30, 35}, {75, 35}, {75, 65}, {30, 65}});
            Name(c, 45, 40, "A");
            return;
    }
}

namespace {

// A height dimension at x from y1 (bottom) up to y2, named at its middle.
void Height(Canvas& c, double x, double y1, double y2, const std::string& name) {
    c.drawLine(x, y1, x, y2, kMark);
    c.drawLine(x, y2, x - 2, y2 + 4, kMark);
    c.drawLine(x, y2, x + 2, y2 + 4, kMark);
    c.drawLine(x, y1, x - 2, y1 - 4, kMark);
    c.drawLine(x, y1, x + 2, y1 - 4, kMark);
    Name(c, x + 3, (y1 + y2) / 2 - 6, name);
}

}  // namespace

void DrawPlacementPicture(Canvas& c, PlacementSketch sketch) {
    Begin(c);
    const double ground = 82;
    switch (sketch) {
        case PlacementSketch::Object:
            Body(c, {{30, 35}, {70, 35}, {70, ground}, {30, ground}});
            Mark(c, 5, ground, 95, ground);
            Name(c, 5, ground + 2, "Lv1");
            return;
        case PlacementSketch::Scaffold:
            // Frames and decks, lift over lift.
            c.setForeColor(kOutline);
            for (double x : {30.0, 50.0, 70.0}) c.drawLine(x, 15, x, ground, kOutline);
            for (double y : {15.0, 37.0, 59.0}) c.drawLine(30, y, 70, y, kOutline);
            c.drawLine(30, ground, 50, 59, kOutline);
            c.drawLine(50, 59, 70, 37, kOutline);
            Mark(c, 5, ground, 95, ground);
            Name(c, 5, ground + 2, "Lv1");
            return;
        case PlacementSketch::MobileCrane:
            Body(c, {{20, 65}, {65, 65}, {65, ground - 5}, {20, ground - 5}});
            c.setForeColor(kOutline);
            c.drawEllipse(28, ground - 3, 3, 3, kOutline);
            c.drawEllipse(57, ground - 3, 3, 3, kOutline);
            c.setDrawWidth(2);
            c.drawLine(45, 65, 85, 15, kOutline);  // the boom
            c.setDrawWidth(1);
            c.drawLine(85, 15, 85, 45, kOutline);  // the rope
            Mark(c, 5, ground, 95, ground);
            Name(c, 5, ground + 2, "Lv1");
            return;
        case PlacementSketch::Box:
            Body(c, {{35, 30}, {65, 30}, {65, 75}, {35, 75}});
            Mark(c, 5, 30, 95, 30);
            Mark(c, 5, 75, 95, 75);
            Name(c, 5, 18, "Lv1");
            Name(c, 5, 77, "Lv2");
            return;
        case PlacementSketch::TowerCrane:
            Body(c, {{45, 20}, {53, 20}, {53, ground}, {45, ground}});
            c.setForeColor(kOutline);
            c.setDrawWidth(2);
            c.drawLine(15, 20, 90, 20, kOutline);  // the jib
            c.setDrawWidth(1);
            Mark(c, 5, ground, 95, ground);
            Mark(c, 5, 12, 95, 12);
            Name(c, 40, ground + 2, "設置ﾚﾍﾞﾙ");
            Name(c, 58, 0, "最上部");
            return;
        case PlacementSketch::Enclosure:
            Body(c, {{20, 35}, {70, 35}, {70, ground}, {20, ground}});
            Mark(c, 5, ground, 95, ground);
            Name(c, 5, ground + 2, "Lv1");
            Height(c, 80, ground, 35, "Ｈ");
            return;
        case PlacementSketch::Gate:
            // Two posts, the folding leaves between them; the width is that of one leaf.
            Body(c, {{12, 30}, {18, 30}, {18, ground}, {12, ground}});
            Body(c, {{72, 30}, {78, 30}, {78, ground}, {72, ground}});
            c.setForeColor(kOutline);
            for (double x : {18.0, 36.0, 54.0, 72.0}) c.drawLine(x, 40, x, ground, kOutline);
            c.drawLine(18, 40, 72, 40, kOutline);
            c.drawLine(36, 32, 54, 32, kMark);
            c.drawLine(36, 29, 36, 35, kMark);
            c.drawLine(54, 29, 54, 35, kMark);
            Name(c, 32, 18, "Ｗ/枚");
            Mark(c, 5, ground, 95, ground);
            Name(c, 5, ground + 2, "Lv1");
            Height(c, 86, ground, 30, "Ｈ");
            return;
    }
}

CanvasPicture::CanvasPicture(const char* name, int w, int h, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setFixedSize(w, h);
}

void CanvasPicture::setDrawing(std::function<void(platform::Canvas&)> draw) {
    draw_ = std::move(draw);
    update();
}

void CanvasPicture::paintOn(platform::Canvas& c) const {
    c.setBackColor(0xFFFFFF);
    c.clear();
    if (draw_) draw_(c);
}

void DrawLevelCopyExample(Canvas& c) {
    Begin(c);
    // Three floors, the original on the lowest, its copies above it at the same place.
    const char* floors[3] = {"1F", "2F", "3F"};
    for (int k = 0; k < 3; ++k) {
        const double y = 88 - 30 * k;
        Mark(c, 5, y, 95, y);
        Name(c, 5, y - 12, floors[k]);
        if (k == 0) {
            Body(c, {{40, y}, {65, y}, {65, y - 16}, {40, y - 16}});
        } else {
            c.setDrawStyle(platform::DrawStyle::Dash);
            c.setFillStyle(platform::FillStyle::Transparent);
            c.drawRect(40, y - 16, 65, y, kOutline, false);
            c.setFillStyle(platform::FillStyle::Solid);
            c.setDrawStyle(platform::DrawStyle::Solid);
        }
    }
    // The arrow from the original up to the copies.
    c.setForeColor(kOutline);
    c.drawLine(80, 80, 80, 22, kOutline);
    c.drawPolyline({{75, 30}, {80, 22}, {85, 30}});
}

namespace {

// A copy: the outline of the object, dashed and unfilled.
void Copy(Canvas& c, const std::vector<PointD>& points) {
    c.setDrawStyle(platform::DrawStyle::Dash);
    c.setFillStyle(platform::FillStyle::Transparent);
    c.setForeColor(kOutline);
    c.drawPolygon(points);
    c.setFillStyle(platform::FillStyle::Solid);
    c.setDrawStyle(platform::DrawStyle::Solid);
}

// A square of side 16 turned by `degrees` about (cx, cy), its nearer side `r` from the centre.
std::vector<PointD> TurnedSquare(double cx, double cy, double r, double degrees) {
    const double a = degrees * 3.14159265358979 / 180, ca = std::cos(a), sa = std::sin(a);
    std::vector<PointD> out;
    for (auto [u, v] : {std::pair{r, -8.0}, {r + 16, -8.0}, {r + 16, 8.0}, {r, 8.0}})
        out.push_back({cx + u * ca + v * sa, cy - u * sa + v * ca});  // y grows downwards
    return out;
}

}  // namespace

void DrawPitchCopyExample(Canvas& c, levels::PitchCopyExample which, bool elevation) {
    Begin(c);
    switch (which) {
        case levels::PitchCopyExample::None:
            return;
        case levels::PitchCopyExample::Pitch:
            // The object on the left, two copies to its right; the interval between left sides.
            Body(c, {{6, 45}, {24, 45}, {24, 63}, {6, 63}});
            Copy(c, {{40, 45}, {58, 45}, {58, 63}, {40, 63}});
            Copy(c, {{74, 45}, {92, 45}, {92, 63}, {74, 63}});
            c.drawLine(6, 35, 40, 35, kMark);
            c.drawLine(6, 31, 6, 43, kMark);
            c.drawLine(40, 31, 40, 43, kMark);
            Name(c, 10, 20, "間隔");
            return;
        case levels::PitchCopyExample::Rotation: {
            // The object right of the centre, its copies turned anticlockwise by the angle.
            const double cx = 30, cy = 72;
            c.setForeColor(kOutline);
            c.drawEllipse(cx, cy, 2, 2, kOutline);
            Body(c, TurnedSquare(cx, cy, 28, 0));
            Copy(c, TurnedSquare(cx, cy, 28, 45));
            Copy(c, TurnedSquare(cx, cy, 28, 90));
            std::vector<PointD> arc;
            for (int d = 0; d <= 45; d += 5) {
                const double a = d * 3.14159265358979 / 180;
                arc.push_back({cx + 22 * std::cos(a), cy - 22 * std::sin(a)});
            }
            c.setForeColor(kMark);
            c.drawPolyline(arc);
            Name(c, 62, 30, "角度");
            return;
        }
        case levels::PitchCopyExample::Vertical:
            if (elevation) {
                // The object in front, its copies set back into the depth.
                Body(c, {{12, 55}, {42, 55}, {42, 85}, {12, 85}});
                Copy(c, {{30, 37}, {60, 37}, {60, 67}, {30, 67}});
                Copy(c, {{48, 19}, {78, 19}, {78, 49}, {48, 49}});
                c.drawLine(42, 85, 60, 67, kMark);
                Name(c, 62, 74, "奥行");
                return;
            }
            // The object on its level line, two copies stacked above it.
            Mark(c, 5, 90, 95, 90);
            Body(c, {{35, 72}, {60, 72}, {60, 90}, {35, 90}});
            Copy(c, {{35, 46}, {60, 46}, {60, 64}, {35, 64}});
            Copy(c, {{35, 20}, {60, 20}, {60, 38}, {35, 38}});
            c.drawLine(72, 90, 72, 64, kMark);
            c.drawLine(67, 90, 77, 90, kMark);
            c.drawLine(67, 64, 77, 64, kMark);
            Name(c, 74, 70, "間隔");
            return;
    }
}

void CanvasPicture::paintEvent(QPaintEvent*) {
    platform::QtCanvas canvas(this);
    paintOn(canvas);
}

}  // namespace plenova::dialogs
