/*
 * Turns one plan figure into mesh calls. GL_DrawFigure wraps the record in a Figure, which copies
 * the points and settles from the pass flags whether a solid and edges are wanted; it then sets
 * the fill material and switches on the figure's kind. The chosen Build function works out
 * heights, axis or section and hands them to the shape primitives. Solids go out before the line
 * material is set, and the fill material is not restored afterwards, so the order inside a builder
 * matters.
 */
#include "view3d/models/figure_builder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/figure_shape.h"
#include "geometry/view_angles.h"
#include "platform/small_vector.h"
#include "shapes/triangulation.h"
#include "view3d/models/bars.h"
#include "view3d/models/line_sections.h"
#include "view3d/models/pipes.h"
#include "view3d/models/prisms.h"
#include "view3d/models/stairs_model.h"
#include "view3d/models/tubes.h"
#include "view3d/models/walls.h"

namespace plenova::view3d::models {

using document::ZukeiData;

namespace {

// Everything the per-kind steps share: the figure's points as far as both arrays hold them,
// the pass flags and the two tests.
struct Figure {
    const ZukeiData& z;
    MeshSink& sink;
    // The points of most figures fit inline: no allocation per figure.
    ScratchBuffer<float, kInlinePoints> x, y;
    // Number of points actually copied, which can be below PointNum; the builders test this and
    // not the record's count.
    int n = 0;
    float alpha = 1.0f;
    bool edgePass = false;
    bool solidTest = false;
    bool edgeTest = false;

    // Points 1 .. PointNum as far as both arrays hold them.
    static std::size_t Held(const ZukeiData& f) {
        // Index 1 must exist in both arrays because the constructor copies from &X(1) and &Y(1).
        // With PointNum 5, X up to 4 and Y up to 6, the result is 4.
        if (f.PointNum < 1 || !f.X.contains(1) || !f.Y.contains(1)) return 0;
        return std::size_t(std::max(std::min({f.PointNum, f.X.ubound(), f.Y.ubound()}), 0));
    }

    // The opacity is 1 in an opaque call, otherwise (PaintStyle − 1)/8: style 4 gives 0.375 and
    // style 7 gives 0.75.
    Figure(MeshSink& s, const ZukeiData& f, bool opaque, bool edges)
        : z(f), sink(s), x(Held(f)), y(Held(f)) {
        // Copied as one block each.
        if (x.size() > 0) {
            std::copy_n(&f.X(1), x.size(), x.begin());
            std::copy_n(&f.Y(1), y.size(), y.begin());
        }
        n = static_cast<int>(x.size());
        // Styles outside 1..7 never reach the translucent pass; a direct call still gets an
        // opacity between 0 and 1.
        alpha = opaque ? 1.0f : std::clamp(static_cast<float>(f.PaintStyle - 1) / 8.0f, 0.0f, 1.0f);
        edgePass = edges;
        // An opaque call builds solids only for fill style 0, a translucent call for whatever
        // style it is given, and the edge pass builds none through this test.
        solidTest = !edgePass && (!opaque || f.PaintStyle == 0);
        // Outside the edge pass, edges are drawn only where the line colour differs from the fill
        // and they would show.
        edgeTest = f.PaintCr != f.LineCr || edgePass;
    }

    // A size beyond SizeNum or the array reads 0.
    float size(int i) const { return i <= z.SizeNum && z.Size3D.contains(i) ? z.Size3D(i) : 0.0f; }
    float takasa(int i) const { return At(z.Takasa, i); }
    float topTakasa(int i) const { return At(z.TopTakasa, i); }
    // i counts from 1 as in the record while the copies count from 0. There is no range check, so
    // callers must have tested n first.
    Vec3 point(int i, float height) const { return {x[i - 1], y[i - 1], height}; }
    void lineMaterial() const { sink.material(z.LineCr, 1.0f); }
};

// Heights of an upright box, cylinder or polygon over n outline points.
struct PrismHeights {
    platform::SmallVector<float, kInlinePoints * sizeof(float)> H;
    float b = 0;
    float t = 0;
};

// The two cases read the height arrays differently. Sloped, Takasa holds one height per outline
// point and TopTakasa(1) is b; otherwise Takasa(1) is b and Takasa(2) is repeated for all n
// points.
PrismHeights HeightsOf(const Figure& f, int n, bool sloped) {
    PrismHeights h;
    const ZukeiData& z = f.z;
    if (sloped) {
        for (int i = 1; i <= n; ++i) h.H.push_back(f.takasa(i));
        h.b = f.topTakasa(1);
        // TopTakasa(4) is the gradient. When it is 0, the gradient is the height difference of
        // entries 3 and 2 over the distance between the first two outline points; if those
        // coincide it stays 0 and nothing is divided.
        float g = f.topTakasa(4);
        if (g == 0.0f) {
            const float dx = At(z.OutX, 2) - At(z.OutX, 1), dy = At(z.OutY, 2) - At(z.OutY, 1);
            const float D = std::sqrt(dx * dx + dy * dy);
            if (D > 0.0f) g = (f.topTakasa(3) - f.topTakasa(2)) / D;
        }
        // Converts a thickness measured square to the slope into a vertical one. With Size2 = 100
        // and g = 0.75 the factor is √1.5625 = 1.25, so t = 125.
        h.t = z.Koubai == 2 ? z.Size2 * std::sqrt(1.0f + g * g) : 0.0f;
    } else {
        h.H.assign(std::size_t(std::max(n, 0)), f.takasa(2));
        h.b = f.takasa(1);
    }
    return h;
}

bool Sloped(const ZukeiData& z) {
    return z.Koubai == 1 || z.Koubai == 2;
}

// An exact test against 0 on the first offset only; the smallest offset sends the body down the
// leaning path.
bool Upright(const ZukeiData& z) {
    return At(z.TopOffX, 1) == 0.0f && At(z.TopOffY, 1) == 0.0f;
}

// Base and top centre of a leaning body around the plan centre c.
void LeaningAxis(const Figure& f, Vec2 c, Vec3& base, Vec3& top) {
    base = {c.x, c.y, f.takasa(1)};
    top = {c.x + At(f.z.TopOffX, 1), c.y + At(f.z.TopOffY, 1), f.takasa(2)};
}

// Shared by box, cylinder and polygon. Flat shading is set here only for the faceted case; the
// smooth caller sets its own shading before the call and resets it after.
void BuildUprightPrism(Figure& f, std::span<const float> x, std::span<const float> y,
                       const PrismHeights& h, bool smooth) {
    if (f.solidTest) {
        if (!smooth) f.sink.shadeModel(ShadeModel::Flat);
        GL_PrismSolid(f.sink, 3, x, y, h.b, h.H, h.t, smooth);
    }
    if (f.edgeTest) {
        f.lineMaterial();
        GL_PrismEdge(f.sink, !smooth, x, y, h.b, h.H, h.t);
    }
}

void BuildBox(Figure& f) {
    const ZukeiData& z = f.z;
    if (Upright(z)) {
        // H-beams take the section outline from OutX/OutY instead of the figure's points. The copy
        // stops at the first index that either array lacks, so both vectors keep the same length.
        // Their heights are never sloped.
        if (z.Keijo3D == ZukeiData::ShapeHBeam || z.Keijo3D == ZukeiData::ShapeHBeamTurned) {
            std::vector<float> ox, oy;
            for (int i = 1; i <= z.OutNum && z.OutX.contains(i) && z.OutY.contains(i); ++i) {
                ox.push_back(z.OutX(i));
                oy.push_back(z.OutY(i));
            }
            BuildUprightPrism(f, ox, oy, HeightsOf(f, int(ox.size()), false), false);
        } else {
            BuildUprightPrism(f, f.x, f.y, HeightsOf(f, f.n, Sloped(z)), false);
        }
        return;
    }
    // The leaning path needs points 1 and 3: the centre is the midpoint of that diagonal, so (0,
    // 0) and (400, 200) give (200, 100). The sides come from Size3D, not from the points.
    if (f.n < 3) return;
    Vec3 base, top;
    LeaningAxis(f, {(f.x[0] + f.x[2]) / 2, (f.y[0] + f.y[2]) / 2}, base, top);
    if (f.solidTest) {
        f.sink.shadeModel(ShadeModel::Flat);
        GL_BoxSolid(f.sink, true, f.size(1), f.size(2), base, top);
    }
    if (f.edgeTest) {
        f.lineMaterial();
        GL_BoxEdge(f.sink, f.size(1), f.size(2), base, top);
    }
}

void BuildCylinder(Figure& f) {
    const ZukeiData& z = f.z;
    f.sink.shadeModel(ShadeModel::Smooth);
    if (Upright(z)) {
        BuildUprightPrism(f, f.x, f.y, HeightsOf(f, f.n, Sloped(z)), true);
    } else {
        float cx = 0.0f, cy = 0.0f;
        // A return of 0 means there is no centre to build around, so nothing is drawn, but the
        // shading is still set back to flat below.
        if (document::Get_CylinderCenter(z, cx, cy) != 0) {
            Vec3 base, top;
            LeaningAxis(f, {cx, cy}, base, top);
            // Stored files hold either the radii or the side lengths in Size3D, so the radii
            // come from the ring itself: half its first and second axis, the same at both ends.
            const float r1 = document::Get_ZukeiSideLength("X", z) / 2;
            const float r2 = document::Get_ZukeiSideLength("Y", z) / 2;
            const float r3 = r1, r4 = r2;
            if (f.solidTest) GL_CylSolid(f.sink, true, r1, r2, r3, r4, base, top, 6);
            if (f.edgeTest) {
                f.lineMaterial();
                GL_CylEdge(f.sink, r1, r2, r3, r4, base, top, 6);
            }
        }
    }
    // Resets the smooth shading set on entry, so that figures built next into the same sink do not
    // inherit it.
    f.sink.shadeModel(ShadeModel::Flat);
}

void BuildPolygon(Figure& f) {
    const ZukeiData& z = f.z;
    if (Upright(z)) {
        // A sloped polygon is put clockwise with its heights, on copies.
        ScratchBuffer<float, kInlinePoints> x(f.x.size()), y(f.y.size());
        std::copy(f.x.begin(), f.x.end(), x.begin());
        std::copy(f.y.begin(), f.y.end(), y.begin());
        // The heights are read before the points are reordered, since Takasa follows the stored
        // order; GL_PolygonCCW then receives h.H together with the points so each height stays
        // with its vertex. An unsloped polygon has equal heights and keeps its stored order.
        PrismHeights h = HeightsOf(f, f.n, Sloped(z));
        if (Sloped(z)) GL_PolygonCCW(x, y, static_cast<int16_t>(std::min(f.n, 32767)), h.H);
        BuildUprightPrism(f, x, y, h, false);
        return;
    }
    if (f.n < 3) return;
    // The outline is passed relative to c, and base and top are placed from the same c. Both must
    // use one reference point, or the body would shift in plan; it need not be the polygon's
    // centroid.
    const Vec2 c{(f.x[0] + f.x[2]) / 2, (f.y[0] + f.y[2]) / 2};
    std::vector<float> dx(f.n), dy(f.n);
    for (int i = 0; i < f.n; ++i) {
        dx[i] = f.x[i] - c.x;
        dy[i] = f.y[i] - c.y;
    }
    Vec3 base, top;
    LeaningAxis(f, c, base, top);
    // The primitives take a 16-bit count, so it is capped before the cast instead of wrapping to a
    // negative number.
    const auto count = static_cast<int16_t>(std::min(f.n, 32767));
    if (f.solidTest) {
        f.sink.shadeModel(ShadeModel::Flat);
        GL_PolySolid(f.sink, true, dx, dy, count, base, top);
    }
    if (f.edgeTest) {
        f.lineMaterial();
        GL_PolyEdge(f.sink, dx, dy, count, base, top);
    }
}

void BuildPipeLine(Figure& f, const Vec3& p1, const Vec3& p2) {
    const ZukeiData& z = f.z;
    const Vec3 d = p2 - p1;
    const float L = geometry::Length(d);
    // Written as a negated comparison so that a NaN length is turned away along with 0; v below
    // divides by L.
    if (!(L > 0.0f)) return;
    const float r = f.size(1) / 2;
    if (z.YaSyu < 1 || z.YaSyu > 3) {
        if (!f.edgePass) GL_Pipe(f.sink, true, r, p1, p2);
        if (f.edgeTest) {
            f.lineMaterial();
            GL_LineEnds(f.sink, 3, r, p1, p2);
        }
        return;
    }
    // Each arrowhead takes 1.5 · YaSize of the line. With YaSize 40 on a line of 600 that is 60,
    // so with heads at both ends the shaft runs from 60 to 540. The edges below use the shortened
    // ends S and E too.
    const Vec3 v = (1.5f * z.YaSize / L) * d;
    const bool atFirst = z.YaSyu == 1 || z.YaSyu == 3;
    const bool atSecond = z.YaSyu == 2 || z.YaSyu == 3;
    const Vec3 S = atFirst ? p1 + v : p1;
    const Vec3 E = atSecond ? p2 - v : p2;
    if (f.solidTest) {
        GL_Pipe(f.sink, true, r, S, E);
        if (atFirst) GL_Pipe(f.sink, true, z.YaSize / 2, S, p1, 0.1f);
        if (atSecond) GL_Pipe(f.sink, true, z.YaSize / 2, E, p2, 0.1f);
    }
    if (f.edgeTest) {
        f.lineMaterial();
        GL_LineEnds(f.sink, 3, r, S, E);
    }
}

void BuildMemberLine(Figure& f, const Vec3& p1, const Vec3& p2) {
    const ZukeiData& z = f.z;
    MemberSection section;
    // The initial sizes serve H-beam, channel and angle, and note that Size3D entry 6 comes before
    // entry 5. A bar replaces them all with LineWidth and Size2, and a shape code not listed
    // builds nothing.
    MemberSizes sizes{f.size(1), f.size(2), f.size(6), f.size(5), 0};
    switch (z.Keijo3D) {
        case ZukeiData::ShapeBar:
            section = MemberSection::RectBar;
            sizes = {z.LineWidth, z.Size2, 0, 0, 0};
            break;
        case ZukeiData::ShapeHBeam:
        case ZukeiData::ShapeHBeamTurned:
            section = MemberSection::HBeam;
            sizes.orientation = z.Keijo3D == ZukeiData::ShapeHBeamTurned ? 1 : 0;
            break;
        case ZukeiData::ShapeChannel:
            section = MemberSection::Channel;
            break;
        case ZukeiData::ShapeAngle:
            section = MemberSection::AngleBar;
            break;
        default:
            return;
    }
    // Solid and edges go through the same call with the same sizes and end codes, differing only
    // in the last flag, so the edges fit the solid.
    if (f.solidTest) BuildMember(f.sink, section, sizes, p1, p2, z.Koguchi1, z.Koguchi2, true);
    if (f.edgeTest) {
        f.lineMaterial();
        BuildMember(f.sink, section, sizes, p1, p2, z.Koguchi1, z.Koguchi2, false);
    }
}

void BuildDimensionLabel(Figure& f, const TextListRec& texts, const Vec3& p1, const Vec3& p2) {
    const ZukeiData& z = f.z;
    const float a = geometry::GL_AngleDeg(p1.x, p1.y, p2.x, p2.y);
    const Vec3 d = p2 - p1;
    const float L = geometry::Length(d);
    // A line of no length keeps this direction, so its label lies along x and no division by zero
    // occurs.
    Vec3 u{1.0f, 0.0f, 0.0f};
    float e = 0.0f;
    if (L > 0.0f) {
        u = d / L;
        e = geometry::GL_AngleDeg(0.0f, 0.0f, L, d.z);
    }
    // Lines without characters or a text without lines place nothing.
    if (!(texts.MaxLen > 0.0f) || !(texts.LineNum > 0.0f)) return;
    // The text box is divided into cells: TextW 600 over 6 characters gives w = 100, and TextH 300
    // over 2 lines gives s = 150. TextH may be negative; only its size counts.
    const float w = z.TextW / texts.MaxLen;
    const float s = std::fabs(z.TextH) / texts.LineNum;
    // Starts half the text width back from the midpoint and 1.2 line heights to the left of the
    // line. The loop steps one height to the right before placing each text line, so with s = 150
    // the first sits 30 to the left and the second 120 to the right.
    float x = (p1.x + p2.x) / 2 - u.x * w / 2 - 1.2f * u.y * s;
    float y = (p1.y + p2.y) / 2 - u.y * w / 2 + 1.2f * u.x * s;
    const float zz = (p1.z + p2.z) / 2 - u.z * w / 2;
    f.sink.normal({0.0f, 0.0f, 1.0f});
    f.lineMaterial();
    // LineNum is a float from the caller; capping it by the size of ListNo keeps the index k − 1
    // inside the vector.
    const double lines =
        std::min<double>(std::nearbyint(texts.LineNum), double(texts.ListNo.size()));
    for (int k = 1; k <= static_cast<int>(lines); ++k) {
        x += s * u.y;
        y -= s * u.x;
        // Each text line gets its own matrix, so its turn and scale do not carry over to the next.
        // Scaling comes last in the sequence and therefore acts along the text's own axes.
        f.sink.pushMatrix();
        f.sink.translate({x, y, zz});
        f.sink.rotate(a, {0.0f, 0.0f, 1.0f});
        f.sink.rotate(-e, {0.0f, 1.0f, 0.0f});
        f.sink.scale({w, s, s / 5});
        f.sink.callTextList(texts.ListNo[k - 1]);
        f.sink.popMatrix();
    }
}

void BuildLine(Figure& f, const TextListRec& texts) {
    if (f.n < 2) return;
    const Vec3 p1 = f.point(1, f.takasa(1)), p2 = f.point(2, f.takasa(2));
    if (f.z.Keijo3D == ZukeiData::ShapeRound) {
        BuildPipeLine(f, p1, p2);
    } else {
        BuildMemberLine(f, p1, p2);
    }
    // Runs even if the line builder returned early, so a dimension of no length still gets its
    // label.
    if (f.z.Syu == ZukeiData::SyuDimension && !f.edgePass) BuildDimensionLabel(f, texts, p1, p2);
}

// Each vertex has two heights: a segment arrives at low and, if the vertex is a step, the next one
// leaves at high. Despite the names, either may be the greater.
void BuildPolyline(Figure& f) {
    const ZukeiData& z = f.z;
    const int n = f.n;
    if (n < 1) return;
    // The heights as the point count gives them, missing entries 0.
    platform::SmallVector<float, kInlinePoints * sizeof(float)> low, high;
    low.resizeForOverwrite(std::size_t(n));
    high.resizeForOverwrite(std::size_t(n));
    for (int i = 1; i <= n; ++i) {
        low[i - 1] = f.takasa(i);
        high[i - 1] = f.topTakasa(i);
    }
    // A step needs a difference above half of Size2, and above 100 at least. With Size2 = 300 a
    // difference of 150 is no step and 151 is; with Size2 = 120 the limit is 100.
    const float threshold = std::max(std::fabs(z.Size2) / 2, 100.0f);
    auto step = [&](int i) { return std::fabs(low[i - 1] - high[i - 1]) > threshold; };
    auto P = [&](int i, float height) { return f.point(i, height); };

    if (z.Keijo3D == ZukeiData::ShapeBar) {
        const float W = z.LineWidth, Hh = z.Size2;
        // Closes a step from Hh below the lower height up to the higher one. With low 1000, high
        // 2000 and Hh 300 the post runs from 700 to 2000; with the heights swapped it covers the
        // same span.
        auto stepPost = [&](int k) {
            if (low[k - 1] < high[k - 1]) {
                GL_Pipe(f.sink, true, W / 2, P(k, low[k - 1] - Hh), P(k, high[k - 1]));
            } else {
                GL_Pipe(f.sink, true, W / 2, P(k, low[k - 1]), P(k, high[k - 1] - Hh));
            }
        };
        f.sink.shadeModel(ShadeModel::Flat);
        // h carries the start height of the next segment through the loop: the high value after a
        // step, otherwise the low one.
        float h = step(1) ? high[0] : low[0];
        if (step(1)) stepPost(1);
        WallFootprint fp;
        // A segment of no plan length rebuilds the footprint before it; with none before it
        // there is nothing to build.
        bool haveFootprint = false;
        for (int i = 1; i < n; ++i) {
            const Vec3 S = P(i, h), E = P(i + 1, low[i]);
            if (Length(geometry::Plan(E - S)) > 0.0f) haveFootprint = true;
            GL_WallFootprint(W, S, E, fp);
            if (haveFootprint) GL_WallSolid(f.sink, Hh, fp);
            if (step(i + 1)) {
                GL_Pipe(f.sink, true, W / 2, P(i + 1, low[i]), P(i + 1, high[i]));
                stepPost(i + 1);
                h = high[i];
            } else {
                // An inner vertex without a step gets a joint post of the wall's height; the last
                // vertex has no following segment to join.
                if (i + 1 != n)
                    GL_Pipe(f.sink, true, W / 2, P(i + 1, low[i] - Hh), P(i + 1, low[i]));
                h = low[i];
            }
        }
        if (f.edgeTest) {
            f.lineMaterial();
            h = step(1) ? high[0] : low[0];
            // Must restart with the second walk: fp still holds the last footprint of the solid
            // loop, and a leading segment of no plan length would otherwise draw edges from it.
            haveFootprint = false;
            for (int i = 1; i < n; ++i) {
                const Vec3 S = P(i, h), E = P(i + 1, low[i]);
                if (Length(geometry::Plan(E - S)) > 0.0f) haveFootprint = true;
                GL_WallFootprint(W, S, E, fp);
                // First and Last are given only to ends without a step. For a single segment with
                // two plain ends the first test wins, so it is drawn as First.
                WallPosition position = WallPosition::Middle;
                if (i == 1 && !step(1)) {
                    position = WallPosition::First;
                } else if (i + 1 == n && !step(n)) {
                    position = WallPosition::Last;
                }
                if (haveFootprint) GL_WallEdge(f.sink, Hh, fp, position);
                h = step(i + 1) ? high[i] : low[i];
            }
        }
        return;
    }

    // A round tube through the vertices and, at a step, the vertex's second height.
    const float r = z.LineWidth / 2;
    platform::SmallVector<float, kInlinePoints * sizeof(float)> tx, ty, tz, br;
    for (auto* v : {&tx, &ty, &tz, &br}) v->reserve(2 * std::size_t(n));
    // A vertex can add two entries, so the loop stops while there is still room for both within
    // the 16-bit count.
    for (int i = 1; i <= n && tx.size() + 2 <= 32767; ++i) {
        tx.push_back(f.x[i - 1]);
        ty.push_back(f.y[i - 1]);
        tz.push_back(low[i - 1]);
        br.push_back(1.2f * r);
        if (step(i)) {
            tx.push_back(f.x[i - 1]);
            ty.push_back(f.y[i - 1]);
            tz.push_back(high[i - 1]);
            br.push_back(1.5f * r);
        }
    }
    // At least one entry exists because n < 1 returned above, so br[0] and br.back() are valid
    // even for a single vertex.
    br[0] = 0.0f;
    br.back() = 0.0f;
    const auto count = static_cast<int16_t>(tx.size());
    GL_Tube(f.sink, true, r, count, tx, ty, tz, br);
    // A single vertex without a step gives one entry, and L(2) would then read past the end.
    if (f.edgeTest && count >= 2) {
        f.lineMaterial();
        auto L = [&](int k) { return Vec3{tx[k - 1], ty[k - 1], tz[k - 1]}; };
        GL_LineEnds(f.sink, 1, r, L(1), L(2));
        if (n > 2) GL_LineEnds(f.sink, 2, r, L(count - 1), L(count));
    }
}

void BuildStairs(Figure& f) {
    const double rounded = std::nearbyint(f.size(1));  // halves to even
    // The count is limited to the 16-bit range before the cast, and NaN becomes 0, since
    // converting an out-of-range float is undefined. A stored 12.5 gives 12 steps and 13.5 gives
    // 14.
    const auto steps =
        static_cast<int16_t>(std::isnan(rounded) ? 0.0 : std::clamp(rounded, -32768.0, 32767.0));
    GL_DrawKaidan(f.sink, f.size(4) != 0.0f, steps, f.z.Keijo3D, f.size(2), f.size(3), f.x, f.y,
                  f.takasa(1), f.takasa(2));
}

}  // namespace

bool FigureInPass(const ZukeiData& figure, FigurePass pass, int32_t textureCount) {
    if (figure.ShowFlg == 0) return false;
    // With 3 textures, a billboard with GazouNo 3 is in no pass, while GazouNo 4 or 0 falls
    // through to the fill style test like any other figure.
    if (figure.Syu == ZukeiData::SyuBillboard && figure.GazouNo >= 1 &&
        figure.GazouNo <= textureCount) {
        return false;
    }
    if (pass == FigurePass::Translucent) return figure.PaintStyle >= 1 && figure.PaintStyle <= 7;
    return figure.PaintStyle == 0;
}

void GL_DrawFigure(MeshSink& sink, const ZukeiData& figure, const TextListRec& texts, bool opaque,
                   bool edgePass) {
    // Tested again here because a direct call does not go through FigureInPass, and before the
    // points are copied so a hidden figure costs nothing.
    if (figure.ShowFlg == 0) return;
    Figure f(sink, figure, opaque, edgePass);
    // Set for every figure shown, since the previous one may have left its line colour in force.
    sink.material(figure.PaintCr, f.alpha);
    switch (figure.Syu) {
        case ZukeiData::SyuStairs:
            BuildStairs(f);
            break;
        case ZukeiData::SyuLine:
        case ZukeiData::SyuDimension:
            BuildLine(f, texts);
            break;
        case ZukeiData::SyuCylinder:
            BuildCylinder(f);
            break;
        case ZukeiData::SyuBox:
            BuildBox(f);
            break;
        case ZukeiData::SyuPolygon:
            BuildPolygon(f);
            break;
        case ZukeiData::SyuPolyline:
            BuildPolyline(f);
            break;
        default:  // pens build nothing; texts and billboards have builders of their own
            break;
    }
}

void DrawFigureInPass(MeshSink& sink, const ZukeiData& figure, const TextListRec& texts,
                      FigurePass pass) {
    // Edges becomes (true, true), Opaque (true, false) and Translucent (false, false).
    GL_DrawFigure(sink, figure, texts, pass != FigurePass::Translucent, pass == FigurePass::Edges);
}

}  // namespace plenova::view3d::models
