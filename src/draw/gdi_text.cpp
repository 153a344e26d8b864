#include "draw/gdi_text.h"

#include <cmath>

#include "draw/wide_polyline.h"

namespace plenova::draw {

int16_t Get_TextAngle(double x1, double y1, double x2, double y2) {
    float w = Get_DirAngle(x2 - x1, y2 - y1);
    return static_cast<int16_t>(std::nearbyint(180.0 * double(w) / 3.1415929794311523));
}

void TextOut_Rotate(Canvas& surface, std::string_view text, double x1, double y1, double x2,
                    double y2, int alignment, int vertical, double offset) {
    // On a window whose X runs right to left (a mirrored view) the text is placed in the
    // window's mirror image, where X runs left to right as on the screen, and mirrored back:
    // otherwise a text along a line drawn right to left on the screen would stand upside down.
    const double fx = surface.scaleWidth() < 0 ? -1 : 1;
    x1 *= fx;
    x2 *= fx;
    double angle = 0;
    double s = 0;
    double c = 0;
    if (!(x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0)) {
        double dx = x2 - x1;
        double dy = y2 - y1;
        double len = std::sqrt(dx * dx + dy * dy);
        if (len > 0) {
            // The angle as seen on the surface: on a Y-down window the Y values are mirrored.
            angle = surface.scaleHeight() < 0 ? Get_TextAngle(x1, y1, x2, y2)
                                              : Get_TextAngle(x1, y2, x2, y1);
            s = dy / len;
            c = dx / len;
        }
    }
    double o = 0;
    switch (vertical) {
        case TextPlace::Top:
            o = offset;
            break;
        case TextPlace::Bottom:
            o = offset + surface.textHeight("0");
            break;
        case TextPlace::Middle:
            o = offset + surface.textHeight("0") / 2;
            break;
        default:
            o = 0;
            break;
    }
    double w = fx * surface.textWidth(text);
    double px = x1;
    double py = y1;
    switch (alignment) {
        case TextAlign::Start:
            px = x1 + o * s;
            py = y1 - o * c;
            break;
        case TextAlign::End:
            px = x2 + o * s - w * c;
            py = y2 - o * c - w * s;
            break;
        case TextAlign::Centre:
            px = (x1 + x2) / 2 + o * s - w * c / 2;
            py = (y1 + y2) / 2 - o * c - w * s / 2;
            break;
        default:
            break;
    }
    surface.drawText(fx * px, py, text, angle);
}

void Gdi_Polygon(Canvas& surface, const std::vector<platform::PointD>& points,
                 std::optional<Color> fillColor, std::optional<Color> foreColor) {
    if (points.size() <= 2) return;
    if (fillColor) surface.setFillColor(*fillColor);
    if (foreColor) surface.setForeColor(*foreColor);
    surface.drawPolygon(points);
}

void Gdi_Polygon(Canvas& surface, const platform::BoundedArray<float>& X,
                 const platform::BoundedArray<float>& Y, int n, std::optional<Color> fillColor,
                 std::optional<Color> foreColor) {
    std::vector<platform::PointD> points;
    for (int i = 1; i <= n && X.contains(i) && Y.contains(i); ++i) points.push_back({X(i), Y(i)});
    Gdi_Polygon(surface, points, fillColor, foreColor);
}

}  // namespace plenova::draw
