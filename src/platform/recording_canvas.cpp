/*
 * Keeps drawing calls as a list of ops instead of painting them. A setter passes its value to the
 * Canvas base and then records it; a drawing call records its arguments in user units, and each op
 * takes along the drawing state of that moment. The logs turn the ops into short text lines, and
 * ReplayOps issues them again on another canvas. Single pixels are also kept by device position,
 * so that they can be read back, and text is measured by counting character cells, without a font.
 */
#include "platform/recording_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/utf8_chars.h"

namespace plenova::platform {

namespace {

// At most four decimals, so that tiny rounding differences do not show in the logs: 2.5 gives
// "2.5" and 1.00004 gives "1".
std::string Num(double v) {
    double r = std::round(v * 10000.0) / 10000.0;
    // -0.00004 rounds to negative zero, which equals 0 but would print with its sign.
    if (r == 0) r = 0;  // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", r);
    // The fixed format always has a decimal point, so stripping zeros stops there and leaves those
    // of the whole part: "100.0000" becomes "100." and then "100".
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Width of one line in cells: full-width characters one cell, others half a cell.
double LineCells(std::string_view line) {
    double cells = 0;
    for (auto ch : SplitUtf8Chars(line)) cells += IsFullWidthChar(FirstCodePoint(ch)) ? 1.0 : 0.5;
    return cells;
}

}  // namespace

// The drawing kinds are listed and every other kind counts as an attribute, so a new drawing kind
// must be added here or it lands in attributeLog.
bool RecordedOp::isAttribute() const {
    static const char* const kDrawing[] = {"line",    "rect", "filledRect", "ellipse", "polyline",
                                           "polygon", "text", "image",      "pixel",   "clear"};
    return std::none_of(std::begin(kDrawing), std::end(kDrawing),
                        [&](const char* k) { return kind == k; });
}

std::string RecordedOp::str() const {
    std::string s = kind;
    if (kind == "text") {
        s += " " + Num(args.at(0)) + " " + Num(args.at(1)) + " a=" + Num(args.at(2)) + " '" + text +
             "'";
        return s;
    }
    if (kind == "fontName") return s + " " + text;
    for (double a : args) s += " " + Num(a);
    if (color >= 0) s += " c=" + std::to_string(color);
    return s;
}

std::vector<std::string> RecordingCanvas::log() const {
    std::vector<std::string> out;
    for (const auto& op : ops_) out.push_back(op.str());
    return out;
}

// Together with attributeLog this splits log() in two: each op is in exactly one of them, but the
// order between a setting and a drawing shows only in log().
std::vector<std::string> RecordingCanvas::drawLog() const {
    std::vector<std::string> out;
    for (const auto& op : ops_)
        if (!op.isAttribute()) out.push_back(op.str());
    return out;
}

std::vector<std::string> RecordingCanvas::attributeLog() const {
    std::vector<std::string> out;
    for (const auto& op : ops_)
        if (op.isAttribute()) out.push_back(op.str());
    return out;
}

// The op takes state_ as it stands now, which is why the setters call the base first: their op
// then carries the state after the change.
void RecordingCanvas::record(std::string kind, std::vector<double> args, std::string text,
                             Color color) {
    ops_.push_back(RecordedOp{std::move(kind), std::move(args), std::move(text), color, state_});
}

void RecordingCanvas::setForeColor(Color c) {
    Canvas::setForeColor(c);
    record("foreColor", {double(c)});
}
void RecordingCanvas::setDrawStyle(int style) {
    Canvas::setDrawStyle(style);
    record("drawStyle", {double(style)});
}
void RecordingCanvas::setDrawWidth(int width) {
    Canvas::setDrawWidth(width);
    // The value the base holds after the call is recorded, not the argument; setFontSize does the
    // same.
    record("drawWidth", {double(state_.drawWidth)});
}
void RecordingCanvas::setDrawMode(int mode) {
    Canvas::setDrawMode(mode);
    record("drawMode", {double(mode)});
}
void RecordingCanvas::setFillStyle(int style) {
    Canvas::setFillStyle(style);
    record("fillStyle", {double(style)});
}
void RecordingCanvas::setFillColor(Color c) {
    Canvas::setFillColor(c);
    record("fillColor", {double(c)});
}
void RecordingCanvas::setBackColor(Color c) {
    Canvas::setBackColor(c);
    record("backColor", {double(c)});
}
void RecordingCanvas::setFontName(const std::string& name) {
    Canvas::setFontName(name);
    // The name goes into the op's text, since the arguments are numbers only.
    record("fontName", {}, name);
}
void RecordingCanvas::setFontSize(double points) {
    Canvas::setFontSize(points);
    record("fontSize", {state_.fontSize});
}
void RecordingCanvas::setFontBold(bool on) {
    Canvas::setFontBold(on);
    // Switches are recorded as 1 or 0, and ReplayOps reads any nonzero value as on.
    record("fontBold", {on ? 1.0 : 0.0});
}
void RecordingCanvas::setFontItalic(bool on) {
    Canvas::setFontItalic(on);
    record("fontItalic", {on ? 1.0 : 0.0});
}
void RecordingCanvas::setFontUnderline(bool on) {
    Canvas::setFontUnderline(on);
    record("fontUnderline", {on ? 1.0 : 0.0});
}
void RecordingCanvas::setFontStrikethru(bool on) {
    Canvas::setFontStrikethru(on);
    record("fontStrikethru", {on ? 1.0 : 0.0});
}
void RecordingCanvas::setFontTransparent(bool on) {
    Canvas::setFontTransparent(on);
    record("fontTransparent", {on ? 1.0 : 0.0});
}

// Forgets the pixels, so pixel() gives -1 everywhere again, but keeps the ops recorded so far.
void RecordingCanvas::clear() {
    pixels_.clear();
    record("clear", {});
}

void RecordingCanvas::drawLine(double x1, double y1, double x2, double y2, Color color) {
    record("line", {x1, y1, x2, y2}, {}, color);
}

void RecordingCanvas::drawRect(double x1, double y1, double x2, double y2, Color color,
                               bool solidFill) {
    // The fill is told by the kind alone, and ReplayOps gets the flag back from it.
    record(solidFill ? "filledRect" : "rect", {x1, y1, x2, y2}, {}, color);
}

void RecordingCanvas::drawEllipse(double cx, double cy, double rx, double ry, Color color) {
    record("ellipse", {cx, cy, rx, ry}, {}, color);
}

// The points are flattened into x, y pairs, (1,2) and (3,4) becoming 1 2 3 4; ReplayOps pairs them
// up again.
void RecordingCanvas::drawPolyline(const std::vector<PointD>& points) {
    std::vector<double> args;
    for (const auto& p : points) {
        args.push_back(p.x);
        args.push_back(p.y);
    }
    record("polyline", std::move(args));
}

void RecordingCanvas::drawPolygon(const std::vector<PointD>& points) {
    std::vector<double> args;
    for (const auto& p : points) {
        args.push_back(p.x);
        args.push_back(p.y);
    }
    record("polygon", std::move(args));
}

void RecordingCanvas::drawText(double x, double y, std::string_view text, double angleDegrees) {
    // str() and ReplayOps rely on this order, with the angle last. The text is copied because the
    // view may not outlive the call.
    record("text", {x, y, angleDegrees}, std::string(text));
}

void RecordingCanvas::drawImage(const Image& image, double x, double y, double w, double h) {
    // Only the place and the image's own size are kept, not its contents.
    record("image", {x, y, w, h, double(image.width), double(image.height)});
}

void RecordingCanvas::setPixel(double x, double y, Color color) {
    PointD d = toDevice(x, y);
    // Rounded down rather than toward zero, so that -0.2 falls in pixel -1 and not in pixel 0
    // beside 0.2. A later colour at the same place replaces the earlier one.
    pixels_[{std::lround(std::floor(d.x)), std::lround(std::floor(d.y))}] = color;
    record("pixel", {x, y}, {}, color);
}

// Must form its key just as setPixel does. Knows only what setPixel wrote: lines and shapes leave
// no pixels here, and an unset place gives -1.
Color RecordingCanvas::pixel(double x, double y) const {
    PointD d = toDevice(x, y);
    auto it = pixels_.find({std::lround(std::floor(d.x)), std::lround(std::floor(d.y))});
    return it == pixels_.end() ? -1 : it->second;
}

// The widest line counts: one of four half-width characters (2 cells) above one of three
// full-width ones (3 cells) gives 3 cells, then turned from pixels into user units.
double RecordingCanvas::textWidth(std::string_view text) const {
    double cells = 0;
    for (auto line : SplitTextLines(text)) cells = std::max(cells, LineCells(line));
    return scaleX(cells * cellPixels(), ScaleUnit::Pixel, ScaleUnit::User);
}

// Each line is one cell high with no gap between lines, so two lines give 2 cells.
double RecordingCanvas::textHeight(std::string_view text) const {
    double lines = static_cast<double>(SplitTextLines(text).size());
    return scaleY(lines * cellPixels(), ScaleUnit::Pixel, ScaleUnit::User);
}

// The state saved in each op is not used: the target's settings come from the attribute ops in the
// list, so these must stay in place before the drawings they affect.
void ReplayOps(const std::vector<RecordedOp>& ops, Canvas& target) {
    auto points = [](const std::vector<double>& a) {
        std::vector<PointD> pts;
        // A last value without a partner is dropped.
        for (std::size_t i = 0; i + 1 < a.size(); i += 2) pts.push_back({a[i], a[i + 1]});
        return pts;
    };
    for (const RecordedOp& op : ops) {
        const auto& a = op.args;
        const std::string& k = op.kind;
        // The first argument as a whole number, 0 when there is none. Font size reads a[0] itself,
        // or 10.5 would become 10.
        const int v = a.empty() ? 0 : static_cast<int>(a[0]);
        // An op that matches no branch, by its kind or its number of arguments, is passed over
        // silently.
        if (k == "foreColor")
            target.setForeColor(v);
        else if (k == "drawStyle")
            target.setDrawStyle(v);
        else if (k == "drawWidth")
            target.setDrawWidth(v);
        else if (k == "drawMode")
            target.setDrawMode(v);
        else if (k == "fillStyle")
            target.setFillStyle(v);
        else if (k == "fillColor")
            target.setFillColor(v);
        else if (k == "backColor")
            target.setBackColor(v);
        else if (k == "fontName")
            target.setFontName(op.text);
        else if (k == "fontSize" && !a.empty())
            target.setFontSize(a[0]);
        else if (k == "fontBold")
            target.setFontBold(v != 0);
        else if (k == "fontItalic")
            target.setFontItalic(v != 0);
        else if (k == "fontUnderline")
            target.setFontUnderline(v != 0);
        else if (k == "fontStrikethru")
            target.setFontStrikethru(v != 0);
        else if (k == "fontTransparent")
            target.setFontTransparent(v != 0);
        else if (k == "line" && a.size() == 4)
            target.drawLine(a[0], a[1], a[2], a[3], op.color);
        else if ((k == "rect" || k == "filledRect") && a.size() == 4)
            target.drawRect(a[0], a[1], a[2], a[3], op.color, k == "filledRect");
        else if (k == "ellipse" && a.size() == 4)
            target.drawEllipse(a[0], a[1], a[2], a[3], op.color);
        else if (k == "polyline")
            target.drawPolyline(points(a));
        else if (k == "polygon")
            target.drawPolygon(points(a));
        else if (k == "text" && a.size() == 3)
            target.drawText(a[0], a[1], op.text, a[2]);
        else if (k == "pixel" && a.size() == 2)
            target.setPixel(a[0], a[1], op.color);
    }
}

}  // namespace plenova::platform
