#pragma once
// Solid 3D letters: each character's outline taken from the installed font that stands in for
// the stored face name, flattened, tessellated (non-zero winding, holes kept) and extruded by
// half an em; one display list per glyph ending with the pen's advance, and one list per line
// calling them in order. Glyph geometry is kept per font and glyph in a list of its own that the
// glyph lists call, so a repeated character is outlined and tessellated once.

#include <QRawFont>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "geometry/vector.h"

namespace plenova::view3d {

// Triangles of a flat outline, three points each.
struct FlatTriangles {
    std::vector<geometry::Vec2> points;
    // Twice the area, each triangle counted positive.
    double area() const;
};

// Tessellates closed contours with the non-zero winding rule (GLU tessellator): a contour of the
// opposite orientation inside another is a hole.
FlatTriangles TessellateContours(const std::vector<std::vector<geometry::Vec2>>& contours);

// One glyph in font units (1 per em, y up): its faces and its outline for the sides.
struct GlyphShape {
    FlatTriangles faces;
    std::vector<std::vector<geometry::Vec2>> contours;
    float advance = 0;
};

class Text3DMaker {
  public:
    Text3DMaker();
    ~Text3DMaker();

    // The glyph of a character in the family standing in for `faceName` (a missing character
    // from the default Japanese family, else nothing with the missing glyph's advance).
    const GlyphShape& glyph(const std::string& faceName, char32_t ch);
    // GL_MakeText3D: the list of one line (glGenLists(n + 1): list b calls b + 1 … b + n); 0 for
    // an empty line or when no lists can be had. A GL context must be current.
    int32_t makeLine(const std::string& line, const std::string& faceName);
    // Deletes every list made (the context must be current).
    void releaseLists();
    int listsMade() const { return static_cast<int>(blocks_.size()); }

  private:
    const QRawFont& fontFor(const QString& family);
    // The geometry of one glyph, compiled once and called by every line's glyph list.
    uint32_t shapeList(const std::string& faceName, char32_t ch, const GlyphShape& g);
    std::map<std::pair<std::string, char32_t>, uint32_t> shapeLists_;
    std::map<QString, QRawFont> fonts_;
    std::map<std::pair<std::string, char32_t>, GlyphShape> glyphs_;
    std::vector<std::pair<uint32_t, int>> blocks_;  // (base, count)
};

}  // namespace plenova::view3d
