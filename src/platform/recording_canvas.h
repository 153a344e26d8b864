#pragma once
// A drawing surface for tests: it draws nothing and records every operation with its
// arguments, the attribute writes included, so that a test can assert exactly what a painter
// did. Text metrics are fixed: a character cell is the font size in points converted to device
// pixels at the surface's resolution, a full-width character is one cell wide and a half-width
// one half a cell.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"

namespace plenova::platform {

struct RecordedOp {
    std::string kind;  // "line", "rect", "filledRect", "ellipse", "polyline", "polygon", "text",
                       // "image", "pixel", "clear", or the name of an attribute ("foreColor" …)
    std::vector<double> args;
    std::string text;   // text drawn, or the value of a string attribute
    Color color = -1;   // colour argument of lines, rectangles, ellipses and pixels
    CanvasState state;  // the attributes in force when the operation ran

    // A compact description, e.g. "line 0 0 100 0 c=255", "text 10 20 a=0 'AB'",
    // "foreColor 255". Numbers are rounded to four decimals.
    std::string str() const;
    bool isAttribute() const;
};

class RecordingCanvas : public Canvas {
  public:
    // A surface of the given size in pixels and resolution in dots per inch.
    explicit RecordingCanvas(int widthPx = 1000, int heightPx = 1000, double dpi = 72,
                             bool printer = false)
        : width_(widthPx), height_(heightPx), dpi_(dpi), printer_(printer) {}

    const std::vector<RecordedOp>& ops() const { return ops_; }
    // Every operation as its description.
    std::vector<std::string> log() const;
    // Only the drawing operations (attribute writes left out), as descriptions.
    std::vector<std::string> drawLog() const;
    // Only the attribute writes, as descriptions.
    std::vector<std::string> attributeLog() const;
    void clearLog() { ops_.clear(); }

    // The cell height of the current font in device pixels.
    double cellPixels() const { return state_.fontSize * dpi_ / 72.0; }

    int deviceWidth() const override { return width_; }
    int deviceHeight() const override { return height_; }
    double dpiX() const override { return dpi_; }
    double dpiY() const override { return dpi_; }
    bool isPrinter() const override { return printer_; }

    void setForeColor(Color c) override;
    void setDrawStyle(int style) override;
    void setDrawWidth(int width) override;
    void setDrawMode(int mode) override;
    void setFillStyle(int style) override;
    void setFillColor(Color c) override;
    void setBackColor(Color c) override;
    void setFontName(const std::string& name) override;
    void setFontSize(double points) override;
    void setFontBold(bool on) override;
    void setFontItalic(bool on) override;
    void setFontUnderline(bool on) override;
    void setFontStrikethru(bool on) override;
    void setFontTransparent(bool on) override;

    void clear() override;
    void drawLine(double x1, double y1, double x2, double y2, Color color) override;
    void drawRect(double x1, double y1, double x2, double y2, Color color, bool solidFill) override;
    void drawEllipse(double cx, double cy, double rx, double ry, Color color) override;
    void drawPolyline(const std::vector<PointD>& points) override;
    void drawPolygon(const std::vector<PointD>& points) override;
    void drawText(double x, double y, std::string_view text, double angleDegrees = 0) override;
    void drawImage(const Image& image, double x, double y, double w, double h) override;
    void setPixel(double x, double y, Color color) override;
    Color pixel(double x, double y) const override;
    double textWidth(std::string_view text) const override;
    double textHeight(std::string_view text) const override;

  private:
    void record(std::string kind, std::vector<double> args, std::string text = {},
                Color color = -1);

    int width_;
    int height_;
    double dpi_;
    bool printer_;
    std::vector<RecordedOp> ops_;
    std::map<std::pair<long, long>, Color> pixels_;
};

// Draws recorded operations again on another surface (with the same coordinate window): the
// attribute writes and the drawing operations in order; pictures and "clear" are left out.
void ReplayOps(const std::vector<RecordedOp>& ops, Canvas& target);

}  // namespace plenova::platform
