/*
 * Turns lines of UTF-8 text into display lists of solid letters. makeLine decodes the characters,
 * gets each outline with its tessellated faces from glyph, has shapeList compile that geometry,
 * and records one short list per character plus a line list that calls them in order. Fonts, glyph
 * shapes and shape lists are cached in the maker. The first two need no GL context and outlast
 * releaseLists; the lists belong to the context that was current when they were made.
 */
#include "view3d/text3d.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QFont>
#include <QPainterPath>
#include <QTransform>
#include <cmath>

#include "platform/qt/font_map.h"

namespace plenova::view3d {

using geometry::Vec2;

namespace {

// The outline is taken at this many pixels per em and scaled to 1 per em; Qt flattens curves
// within half a unit, so the chords stay within 0.001 em of the curve.
constexpr int kOutlinePixels = 512;

// Reaches the callbacks as GLU's polygon data. The tessellator keeps bare pointers to its
// vertices, so crossing points must live until gluTessEndPolygon returns; each has its own
// allocation, so growth of the vector does not move it.
struct TessState {
    FlatTriangles* out = nullptr;
    std::vector<std::unique_ptr<GLdouble[]>> extra;  // points made at crossings
};

// The pointer is one given to gluTessVertex or one made by TessCombine. The z is dropped because
// the whole outline lies at z = 0.
void TessVertex(void* vertex, void* data) {
    auto* st = static_cast<TessState*>(data);
    const auto* v = static_cast<const GLdouble*>(vertex);
    st->out->points.push_back({static_cast<float>(v[0]), static_cast<float>(v[1])});
}
// GLU needs this callback wherever contours cross or touch, and gives up on the polygon without
// it. The neighbours and weights go unused, since a vertex carries nothing but its position.
void TessCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data) {
    auto* st = static_cast<TessState*>(data);
    auto p = std::make_unique<GLdouble[]>(3);
    p[0] = coords[0];
    p[1] = coords[1];
    p[2] = coords[2];
    *out = p.get();
    st->extra.push_back(std::move(p));
}
// Registering an edge-flag callback makes the tessellator give separate triangles only.
void TessEdgeFlag(GLboolean, void*) {}
void TessBegin(GLenum, void*) {}
void TessEnd(void*) {}
void TessError(GLenum, void*) {}

using TessCallback = void (*)();

// Decodes one character and moves i past it; i must be below s.size(). E3 81 82 gives extra = 2
// and cp = 3, then 0xC1, then 0x3042. At least one byte is consumed, so makeLine's loop ends.
uint32_t Utf8Next(const std::string& s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i++]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    uint32_t cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
    // A sequence cut short stops before the first byte that is not a continuation, and that byte
    // starts the next character.
    while (extra-- > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

void EmitShape(const GlyphShape& g) {
    const auto& f = g.faces.points;
    glBegin(GL_TRIANGLES);
    // Front face at z = 0 (facing -z), back face at z = 0.5 (facing +z).
    glNormal3f(0, 0, -1);
    // The second and third corners are swapped, so this face winds opposite to the back one, in
    // keeping with its opposite normal.
    for (std::size_t i = 0; i + 2 < f.size(); i += 3) {
        glVertex3f(f[i].x, f[i].y, 0);
        glVertex3f(f[i + 2].x, f[i + 2].y, 0);
        glVertex3f(f[i + 1].x, f[i + 1].y, 0);
    }
    glNormal3f(0, 0, 1);
    for (std::size_t i = 0; i + 2 < f.size(); i += 3) {
        glVertex3f(f[i].x, f[i].y, 0.5f);
        glVertex3f(f[i + 1].x, f[i + 1].y, 0.5f);
        glVertex3f(f[i + 2].x, f[i + 2].y, 0.5f);
    }
    glEnd();
    glBegin(GL_QUADS);
    for (const auto& c : g.contours) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            // The modulo joins the last point to the first, so contours must not repeat their
            // starting point.
            const Vec2 a = c[i], b = c[(i + 1) % c.size()];
            const float dx = b.x - a.x, dy = b.y - a.y;
            const float L = std::sqrt(dx * dx + dy * dy);
            if (L <= 0) continue;
            // The edge direction turned a quarter to the right: an edge along +x gets (0, -1, 0).
            // Zero-length edges were skipped above because L divides here.
            glNormal3f(dy / L, -dx / L, 0);
            glVertex3f(a.x, a.y, 0);
            glVertex3f(b.x, b.y, 0);
            glVertex3f(b.x, b.y, 0.5f);
            glVertex3f(a.x, a.y, 0.5f);
        }
    }
    glEnd();
}

}  // namespace

// The cross product of two sides is twice a triangle's area: (0,0), (1,0), (0,1) adds 1.
double FlatTriangles::area() const {
    double sum = 0;
    for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
        const Vec2 a = points[i], b = points[i + 1], c = points[i + 2];
        sum += std::fabs(double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y));
    }
    return sum;
}

FlatTriangles TessellateContours(const std::vector<std::vector<Vec2>>& contours) {
    FlatTriangles out;
    GLUtesselator* tess = gluNewTess();
    if (tess == nullptr) return out;
    TessState st{&out, {}};
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<TessCallback>(&TessBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<TessCallback>(&TessVertex));
    gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<TessCallback>(&TessEnd));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<TessCallback>(&TessCombine));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<TessCallback>(&TessEdgeFlag));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<TessCallback>(&TessError));
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tess, 0, 0, 1);
    // All coordinates are laid out before the first gluTessVertex, because GLU holds pointers into
    // these buffers until the polygon ends; adding to them in between could move them.
    std::vector<std::vector<GLdouble>> coords;
    for (const auto& c : contours) {
        std::vector<GLdouble> xyz;
        for (const Vec2& p : c) xyz.insert(xyz.end(), {double(p.x), double(p.y), 0.0});
        coords.push_back(std::move(xyz));
    }
    gluTessBeginPolygon(tess, &st);
    for (auto& xyz : coords) {
        if (xyz.size() < 9) continue;
        gluTessBeginContour(tess);
        for (std::size_t i = 0; i < xyz.size(); i += 3) gluTessVertex(tess, &xyz[i], &xyz[i]);
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    out.points.resize(out.points.size() / 3 * 3);
    return out;
}

Text3DMaker::Text3DMaker() = default;

Text3DMaker::~Text3DMaker() = default;

// Opens each family once. The map never moves its entries, so glyph can hold two of these
// references at the same time.
const QRawFont& Text3DMaker::fontFor(const QString& family) {
    auto it = fonts_.find(family);
    if (it == fonts_.end()) {
        QFont f(family);
        f.setPixelSize(kOutlinePixels);
        it = fonts_.emplace(family, QRawFont::fromFont(f)).first;
    }
    return it->second;
}

const GlyphShape& Text3DMaker::glyph(const std::string& faceName, char32_t ch) {
    const std::string key(platform::BaseFaceName(faceName));
    auto found = glyphs_.find({key, ch});
    if (found != glyphs_.end()) return found->second;
    GlyphShape g;
    const QString text = QString::fromUcs4(&ch, 1);
    const QRawFont* raw = &fontFor(platform::SubstituteFontFamily(faceName));
    QList<quint32> idx = raw->isValid() ? raw->glyphIndexesForString(text) : QList<quint32>{};
    // Index 0 is the font's missing glyph. The fallback takes over only if it has the character;
    // otherwise the first font stays and supplies the advance, without an outline.
    if (idx.isEmpty() || idx.front() == 0) {
        const QRawFont& fallback = fontFor(platform::DefaultJapaneseFamily());
        QList<quint32> alt =
            fallback.isValid() ? fallback.glyphIndexesForString(text) : QList<quint32>{};
        if (!alt.isEmpty() && alt.front() != 0) {
            raw = &fallback;
            idx = alt;
        }
    }
    if (raw->isValid() && !idx.isEmpty()) {
        const quint32 gi = idx.front();
        const QList<QPointF> adv = raw->advancesForGlyphIndexes(QList<quint32>{gi});
        if (!adv.isEmpty()) g.advance = static_cast<float>(adv.front().x() / kOutlinePixels);
        if (gi != 0) {
            const QPainterPath path = raw->pathForGlyph(gi);
            // Qt's y runs down, so it is negated along with the scaling: (256, -512) becomes (0.5,
            // 1).
            const QTransform toEm =
                QTransform::fromScale(1.0 / kOutlinePixels, -1.0 / kOutlinePixels);
            for (const QPolygonF& poly : path.toSubpathPolygons(toEm)) {
                std::vector<Vec2> c;
                for (const QPointF& p : poly) {
                    const Vec2 v{static_cast<float>(p.x()), static_cast<float>(p.y())};
                    if (c.empty() || !(c.back() == v)) c.push_back(v);
                }
                // Qt may close a polygon by repeating its first point. EmitShape closes contours
                // itself, so the repeat is dropped, as are consecutive equal points above.
                if (c.size() > 1 && c.front() == c.back()) c.pop_back();
                if (c.size() >= 3) g.contours.push_back(std::move(c));
            }
            g.faces = TessellateContours(g.contours);
        }
    }
    return glyphs_.emplace(std::make_pair(key, ch), std::move(g)).first->second;
}

int32_t Text3DMaker::makeLine(const std::string& line, const std::string& faceName) {
    if (line.empty()) return 0;
    std::vector<char32_t> chars;
    for (std::size_t i = 0; i < line.size();) chars.push_back(Utf8Next(line, i));
    const auto n = static_cast<GLsizei>(chars.size());
    const GLuint b = glGenLists(n + 1);
    if (b == 0) return 0;
    blocks_.emplace_back(b, n + 1);
    glPushAttrib(GL_LIST_BIT);
    for (GLsizei i = 0; i < n; ++i) {
        const GlyphShape& g = glyph(faceName, chars[i]);
        // Must come before glNewList: shapeList may compile a list of its own, and GL does not
        // allow one list to be opened inside another.
        const GLuint shape = shapeList(faceName, chars[i], g);
        glNewList(b + 1 + i, GL_COMPILE);
        if (shape != 0) glCallList(shape);
        // The shift stays in the current matrix, so the next glyph starts at the pen. After the
        // whole line the matrix is still moved by its full width.
        glTranslatef(g.advance, 0, 0);
        glEndList();
    }
    glNewList(b, GL_COMPILE);
    for (GLsizei i = 0; i < n; ++i) glCallList(b + 1 + i);
    glEndList();
    glPopAttrib();
    return static_cast<int32_t>(b);
}

// Returns 0 for a glyph without geometry, such as a space, which leaves makeLine to record the
// advance alone.
uint32_t Text3DMaker::shapeList(const std::string& faceName, char32_t ch, const GlyphShape& g) {
    if (g.faces.points.empty() && g.contours.empty()) return 0;
    const auto key = std::make_pair(std::string(platform::BaseFaceName(faceName)), ch);
    auto it = shapeLists_.find(key);
    if (it != shapeLists_.end()) return it->second;
    const GLuint l = glGenLists(1);
    if (l != 0) {
        glNewList(l, GL_COMPILE);
        EmitShape(g);
        glEndList();
    }
    shapeLists_.emplace(key, l);
    return l;
}

// The glyph shapes and fonts are kept, so a later makeLine compiles new lists without tessellating
// known characters again.
void Text3DMaker::releaseLists() {
    for (const auto& [base, count] : blocks_) glDeleteLists(base, count);
    blocks_.clear();
    for (const auto& [key, l] : shapeLists_)
        if (l != 0) glDeleteLists(l, 1);
    shapeLists_.clear();
}

}  // namespace plenova::view3d
