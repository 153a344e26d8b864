/*
 * Maps the user window onto device pixels and converts lengths between units, with units per inch
 * as the common measure. The window comes either from stored bounds (mode User) or, in a fixed
 * unit, is worked out from the device size and resolution on each call. Point mapping, length
 * conversion and the circle and print helpers all build on that, so a change of scale affects the
 * next call at once.
 */
#include "platform/canvas.h"

#include <cmath>

namespace plenova::platform {

namespace {

// Zero, negative and NaN values become 1, so a device without a size or resolution cannot cause a
// division by zero.
double Positive(double v) {
    return v > 0 ? v : 1.0;
}

}  // namespace

void Canvas::setScale(double x1, double y1, double x2, double y2) {
    double w = x2 - x1;
    double h = y2 - y1;
    // Non-finite extents are refused too. The test comes before any member changes, so a refused
    // call leaves the generation count alone.
    if (!(std::isfinite(w) && std::isfinite(h)) || w == 0 || h == 0) return;
    ++scaleGeneration_;
    mode_ = ScaleUnit::User;
    left_ = x1;
    top_ = y1;
    width_ = w;
    height_ = h;
}

void Canvas::setScaleMode(ScaleUnit unit) {
    ++scaleGeneration_;
    if (unit == ScaleUnit::User) {
        if (mode_ != ScaleUnit::User) {
            // Read before mode_ changes, because both getters depend on it. A surface 960 pixels
            // wide at 96 dpi in inches becomes a user window 10 wide; an earlier setScale window
            // does not come back.
            double w = scaleWidth();
            double h = scaleHeight();
            left_ = 0;
            top_ = 0;
            width_ = w != 0 ? w : 1;
            height_ = h != 0 ? h : 1;
            mode_ = ScaleUnit::User;
        }
        return;
    }
    mode_ = unit;
}

double Canvas::scaleLeft() const {
    return mode_ == ScaleUnit::User ? left_ : 0;
}
double Canvas::scaleTop() const {
    return mode_ == ScaleUnit::User ? top_ : 0;
}

double Canvas::scaleWidth() const {
    if (mode_ == ScaleUnit::User) return width_;
    return Positive(deviceWidth()) / Positive(dpiX()) * unitsPerInch(mode_, true);
}

double Canvas::scaleHeight() const {
    if (mode_ == ScaleUnit::User) return height_;
    return Positive(deviceHeight()) / Positive(dpiY()) * unitsPerInch(mode_, false);
}

double Canvas::unitsPerInch(ScaleUnit unit, bool horizontal) const {
    switch (unit) {
        case ScaleUnit::Twip:
            return 1440.0;
        case ScaleUnit::Point:
            return 72.0;
        case ScaleUnit::Pixel:
            return Positive(horizontal ? dpiX() : dpiY());
        case ScaleUnit::Inch:
            return 1.0;
        case ScaleUnit::Millimetre:
            return 25.4;
        case ScaleUnit::Centimetre:
            return 2.54;
        case ScaleUnit::User:
            // Recurses once at most, since mode_ is a fixed unit here.
            if (mode_ != ScaleUnit::User) return unitsPerInch(mode_, horizontal);
            // A window 200 wide on 400 pixels at 96 dpi gives 200 / 400 * 96 = 48 units per inch.
            // A negative extent gives a negative result, which is how converted lengths keep the
            // sign.
            if (horizontal) return width_ / Positive(deviceWidth()) * Positive(dpiX());
            return height_ / Positive(deviceHeight()) * Positive(dpiY());
    }
    return 1.0;
}

double Canvas::scaleX(double v, ScaleUnit from, ScaleUnit to) const {
    return v * unitsPerInch(to, true) / unitsPerInch(from, true);
}

double Canvas::scaleY(double v, ScaleUnit from, ScaleUnit to) const {
    return v * unitsPerInch(to, false) / unitsPerInch(from, false);
}

// With top 100, height -100 and 500 pixels, y = 75 maps to (75 - 100) * 500 / -100 = 125.
PointD Canvas::toDevice(double x, double y) const {
    return {(x - scaleLeft()) * Positive(deviceWidth()) / scaleWidth(),
            (y - scaleTop()) * Positive(deviceHeight()) / scaleHeight()};
}

PointD Canvas::fromDevice(double px, double py) const {
    return {scaleLeft() + px * scaleWidth() / Positive(deviceWidth()),
            scaleTop() + py * scaleHeight() / Positive(deviceHeight())};
}

void Canvas::circle(double cx, double cy, double r, Color color, double aspect) {
    // The radius is measured in horizontal units, as the surface's circle operation does; the
    // aspect ratio relates the vertical to the horizontal half-axis in device pixels.
    // The conversions of scaleX and scaleY, with the units looked up once.
    const double pixelX = unitsPerInch(ScaleUnit::Pixel, true);
    const double userX = unitsPerInch(ScaleUnit::User, true);
    const double pixelY = unitsPerInch(ScaleUnit::Pixel, false);
    const double userY = unitsPerInch(ScaleUnit::User, false);
    double rpx = std::abs(r * pixelX / userX);
    double rxPx = rpx;
    double ryPx = rpx;
    // An aspect of 0.5 halves the vertical half-axis, 2 halves the horizontal one. Zero, negative
    // and NaN leave the shape round in pixels.
    if (aspect > 0 && aspect < 1) {
        ryPx = rpx * aspect;
    } else if (aspect > 1) {
        rxPx = rpx / aspect;
    }
    drawEllipse(cx, cy, std::abs(rxPx * userX / pixelX), std::abs(ryPx * userY / pixelY), color);
}

void Canvas::print(std::string_view text) {
    drawText(state_.currentX, state_.currentY, text, 0);
    // The height is signed and covers every line, so the point moves down the surface on a Y-up
    // window too.
    state_.currentY += textHeight(text);
    state_.currentX = scaleLeft();
}

}  // namespace plenova::platform
