/*
 * Turns one straight member into solid quads or edge lines. BuildMember settles the cut codes,
 * enlarges the vertical sizes for the slope, asks MakeSection for the outline and places each
 * outline vertex once at the start and once at the end. Its local frame has x across the member, y
 * along its plan direction, z up and P1 at the origin. Sides and caps are joined by vertex index
 * alone, so an end cut that moves a vertex moves everything attached to it. The GL_ functions only
 * pack arguments and choose the section and form.
 */
#include "view3d/models/line_sections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "geometry/plane_geometry.h"
#include "geometry/view_angles.h"
#include "view3d/models/pipes.h"

namespace plenova::view3d::models {

namespace {

// Vertices run clockwise, seen with x to the right and z up, and the last side returns to vertex
// 0. The normal belongs to a side, not to a corner, which keeps the corners sharp.
struct SectionVertex {
    float x, z;    // in the vertical section plane: x from the width's centre, z down from 0
    float nx, nz;  // outward normal of the side from this vertex to the next
};

// A short list of fixed room: the sections have at most 12 vertices and 3 caps, and two are
// made for every member line.
template <class T, std::size_t N>
class FixedList {
  public:
    // A list longer than N is cut to its first N items without any signal. A shorter one leaves
    // old items in the array, but size() and end() hide them.
    FixedList& operator=(std::initializer_list<T> list) {
        count_ = std::min(list.size(), N);
        std::copy_n(list.begin(), count_, items_.begin());
        return *this;
    }
    std::size_t size() const { return count_; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + count_; }

  private:
    std::array<T, N> items_{};
    std::size_t count_ = 0;
};

// Also sizes the start and end point arrays in BuildMember. The H outline uses all 12 places.
constexpr std::size_t kMaxSectionVertices = 12;

struct Section {
    FixedList<SectionVertex, kMaxSectionVertices> v;
    // Each quadruple has to be convex to be drawn as one quad. The same indices serve both ends.
    FixedList<std::array<int, 4>, 3> caps;  // 0-based vertex quadruples
    // Has to match the z of the lowest vertices, because horizontal end cuts are placed from it.
    float depth = 0;                        // full vertical depth D_v
};

// Expects sizes already enlarged for the slope. The top lies at z = 0 and x is centred on the full
// width, which puts the reference line at the top centre. Inserting a vertex means renumbering the
// caps of that section. A kind outside the enum leaves the outline empty, and no geometry follows.
Section MakeSection(MemberSection kind, MemberSizes s) {
    Section out;
    const float B = s.B, H = s.H, Tw = s.Tw, Tf = s.Tf;
    switch (kind) {
        case MemberSection::RectBar:  // B = W, H = D
            out.v = {{-B / 2, 0, 0, 1}, {B / 2, 0, 1, 0}, {B / 2, -H, 0, -1}, {-B / 2, -H, -1, 0}};
            out.caps = {{0, 1, 2, 3}};
            out.depth = H;
            break;
        case MemberSection::HBeam:
            // Any orientation other than 0 takes the turned form, both here and in the slope
            // scaling.
            if (s.orientation == 0) {
                out.v = {
                    {-B / 2, 0, 0, 1},         {B / 2, 0, 1, 0},        {B / 2, -Tf, 0, -1},
                    {Tw / 2, -Tf, 1, 0},       {Tw / 2, -H + Tf, 0, 1}, {B / 2, -H + Tf, 1, 0},
                    {B / 2, -H, 0, -1},        {-B / 2, -H, -1, 0},     {-B / 2, -H + Tf, 0, 1},
                    {-Tw / 2, -H + Tf, -1, 0}, {-Tw / 2, -Tf, 0, -1},   {-B / 2, -Tf, -1, 0}};
                // Top flange, bottom flange, web: the H is not convex, so it is split into three
                // rectangles.
                out.caps = {{0, 1, 2, 11}, {5, 6, 7, 8}, {3, 4, 9, 10}};
                out.depth = H;
            } else {
                // Here B is the vertical size and H the width. With H = 300, B = 200, Tw = 10, Tf
                // = 15 the flanges span x −150 to −135 and 135 to 150 over the full depth of 200,
                // and the web lies between them from z −95 to −105.
                out.v = {{-H / 2, 0, 0, 1},
                         {-H / 2 + Tf, 0, 1, 0},
                         {-H / 2 + Tf, -B / 2 + Tw / 2, 0, 1},
                         {H / 2 - Tf, -B / 2 + Tw / 2, -1, 0},
                         {H / 2 - Tf, 0, 0, 1},
                         {H / 2, 0, 1, 0},
                         {H / 2, -B, 0, -1},
                         {H / 2 - Tf, -B, -1, 0},
                         {H / 2 - Tf, -B / 2 - Tw / 2, 0, -1},
                         {-H / 2 + Tf, -B / 2 - Tw / 2, 1, 0},
                         {-H / 2 + Tf, -B, 0, -1},
                         {-H / 2, -B, -1, 0}};
                out.caps = {{0, 1, 10, 11}, {2, 3, 8, 9}, {4, 5, 6, 7}};
                out.depth = B;
            }
            break;
        case MemberSection::Channel:
            // The web stands on the +x side and the channel opens towards −x.
            out.v = {{-B / 2, 0, 0, 1},        {B / 2, 0, 1, 0},
                     {B / 2, -H, 0, -1},       {-B / 2, -H, -1, 0},
                     {-B / 2, -H + Tf, 0, 1},  {B / 2 - Tw, -H + Tf, -1, 0},
                     {B / 2 - Tw, -Tf, 0, -1}, {-B / 2, -Tf, -1, 0}};
            // Top flange, web with the flange corners, bottom flange: three convex quads that
            // cover the outline exactly and use only its vertices (so they follow the end cuts).
            out.caps = {{0, 1, 6, 7}, {1, 2, 5, 6}, {2, 3, 4, 5}};
            out.depth = H;
            break;
        case MemberSection::AngleBar:
            out.v = {{-B / 2, 0, 0, 1},      {-B / 2 + Tw, 0, 1, 0}, {-B / 2 + Tw, -H + Tf, 0, 1},
                     {B / 2, -H + Tf, 1, 0}, {B / 2, -H, 0, -1},     {-B / 2, -H, -1, 0}};
            // The two quads share the diagonal from the inner corner 2 to the outer corner 5, so
            // the legs meet without overlap or gap.
            out.caps = {{0, 1, 2, 5}, {2, 3, 4, 5}};
            out.depth = H;
            break;
    }
    return out;
}

// Where the edge through (0, z0) and (L, z0 + dz) meets the cut line through a and b, in the
// member's (y, z) plane; the uncut point when the lines do not meet.
Vec2 CutPoint(float L, float dz, float z0, const Vec2& a, const Vec2& b, const Vec2& uncut) {
    // The Vec2 arguments and the result carry y in their x and z in their y.
    double y = 0.0, z = 0.0;
    if (geometry::Get_CrossPoint(0.0, z0, L, double(z0) + dz, a.x, a.y, b.x, b.y, y, z,
                                 geometry::kLineMode) != geometry::kCrossFound) {
        return uncut;
    }
    return {static_cast<float>(y), static_cast<float>(z)};
}

}  // namespace

void BuildMember(MeshSink& sink, MemberSection kind, const MemberSizes& given, const Vec3& p1,
                 const Vec3& p2, uint8_t cut1, uint8_t cut2, bool solid) {
    const float dx = p2.x - p1.x, dy = p2.y - p1.y, dz = p2.z - p1.z;
    const float L = std::sqrt(dx * dx + dy * dy);
    // The negated test also rejects a length that is not a number. A vertical member has L = 0 and
    // stops here, before L is used as a divisor.
    if (!(L > 0.0f)) return;
    if (cut1 != 1 && cut1 != 2) cut1 = 0;
    if (cut2 != 1 && cut2 != 2) cut2 = 0;
    MemberSizes s = given;
    // A horizontal cut line runs parallel to the edges of a level member and would never meet
    // them, so it becomes a vertical cut. Code 2 may stay: its line is then vertical and gives the
    // same ends as code 0.
    if (dz == 0.0f) {
        if (cut1 == 1) cut1 = 0;
        if (cut2 == 1) cut2 = 0;
    } else {
        // With L = 4000 and dz = 3000 the sloping length is 5000 and f = 1.25. A depth of 400
        // becomes 500 measured vertically, which is 400 again square to the axis.
        const float f = std::sqrt(L * L + dz * dz) / L;
        switch (kind) {
            case MemberSection::RectBar:
            case MemberSection::Channel:
                s.H *= f;
                if (kind == MemberSection::Channel) s.Tf *= f;
                break;
            case MemberSection::HBeam:
                if (s.orientation == 0) {
                    s.H *= f;
                    s.Tf *= f;
                } else {
                    // The turned H has its flange width and web thickness vertical, so these grow
                    // instead of H and Tf.
                    s.B *= f;
                    s.Tw *= f;
                }
                break;
            // The given H stays the vertical depth, so at the slope above 400 measures only 320
            // square to the axis.
            case MemberSection::AngleBar:
                break;
        }
    }
    const Section sec = MakeSection(kind, s);
    const float Dv = sec.depth;

    sink.pushMatrix();
    sink.edgeFlag(true);
    sink.translate(p1);
    // The member runs along local +y, hence the 90° taken off. The slope is left out of the
    // rotation and enters through dz in the end points, which keeps the section planes vertical.
    sink.rotate(geometry::GL_AngleDeg(p1.x, p1.y, p2.x, p2.y) - 90.0f, {0.0f, 0.0f, 1.0f});

    // The cut lines in the (y, z) plane, as two points each.
    auto cutLine = [&](uint8_t code, bool atStart, Vec2& a, Vec2& b) {
        const float y0 = atStart ? 0.0f : L, z0 = atStart ? 0.0f : dz;
        if (code == 1) {
            const bool rising = dz > 0.0f;
            // The corner is picked so that the cut lengthens edges and never shortens them. Rising
            // 3000 over 4000 with Dv = 500, the start is cut at z = −500: the bottom edge still
            // starts at y = 0, while the top edge is carried back to y = −667.
            const float z = atStart ? (rising ? -Dv : 0.0f) : (rising ? dz : dz - Dv);
            a = {0.0f, z};
            b = {L, z};
        } else {  // square to the member through the end's reference point
            // (−dz, L) is at right angles to the axis (L, dz). For the same member the bottom edge
            // starts at y = 240, z = −320, which is 400 from P1: the given depth.
            a = {y0, z0};
            b = {y0 - dz, z0 + L};
        }
    };
    const std::size_t n = sec.v.size();
    // Only the first n entries are filled and read.
    std::array<Vec3, kMaxSectionVertices> S, E;
    Vec2 a1, b1, a2, b2;
    if (cut1 != 0) cutLine(cut1, true, a1, b1);
    if (cut2 != 0) cutLine(cut2, false, a2, b2);
    for (std::size_t k = 0; k < n; ++k) {
        const float x = sec.v[k].x, z = sec.v[k].z;
        Vec2 start{0.0f, z}, end{L, z + dz};
        if (cut1 != 0) start = CutPoint(L, dz, z, a1, b1, start);
        if (cut2 != 0) end = CutPoint(L, dz, z, a2, b2, end);
        S[k] = {x, start.x, start.y};
        E[k] = {x, end.x, end.y};
    }

    if (solid) {
        sink.begin(MeshPrimitive::Quads);
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t j = (k + 1) % n;
            sink.normal({sec.v[k].nx, 0.0f, sec.v[k].nz});
            sink.vertex(S[k]);
            sink.vertex(E[k]);
            sink.vertex(E[j]);
            sink.vertex(S[j]);
        }
        sink.normal({0.0f, -1.0f, 0.0f});
        for (const auto& q : sec.caps) {
            for (int i : q) sink.vertex(S[i]);
        }
        sink.normal({0.0f, 1.0f, 0.0f});
        for (const auto& q : sec.caps) {
            for (int i : q) sink.vertex(E[i]);
        }
        sink.end();
    } else {
        // The end outlines follow the vertex ring and not the caps, so the splits between cap
        // quads do not show as lines.
        for (std::size_t k = 0; k < n; ++k) GL_Line(sink, S[k], E[k]);
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t j = (k + 1) % n;
            GL_Line(sink, S[k], S[j]);
            GL_Line(sink, E[k], E[j]);
        }
    }
    sink.popMatrix();
}

void GL_RectBarSolid(MeshSink& sink, float W, float D, const Vec3& p1, const Vec3& p2, uint8_t cut1,
                     uint8_t cut2) {
    // The values go in by position: W takes the place of B and D that of H. The zero thicknesses
    // are not read for a bar.
    BuildMember(sink, MemberSection::RectBar, {W, D, 0, 0, 0}, p1, p2, cut1, cut2, true);
}
void GL_RectBarEdge(MeshSink& sink, float W, float D, const Vec3& p1, const Vec3& p2, uint8_t cut1,
                    uint8_t cut2) {
    BuildMember(sink, MemberSection::RectBar, {W, D, 0, 0, 0}, p1, p2, cut1, cut2, false);
}
void GL_HBeamSolid(MeshSink& sink, float B, float H, float Tw, float Tf, const Vec3& p1,
                   const Vec3& p2, uint8_t orientation, uint8_t cut1, uint8_t cut2) {
    BuildMember(sink, MemberSection::HBeam, {B, H, Tw, Tf, orientation}, p1, p2, cut1, cut2, true);
}
void GL_HBeamEdge(MeshSink& sink, float B, float H, float Tw, float Tf, const Vec3& p1,
                  const Vec3& p2, uint8_t orientation, uint8_t cut1, uint8_t cut2) {
    BuildMember(sink, MemberSection::HBeam, {B, H, Tw, Tf, orientation}, p1, p2, cut1, cut2, false);
}
// The channel and the angle have one orientation; the argument is kept for the common call.
void GL_ChannelSolid(MeshSink& sink, float B, float H, float Tw, float Tf, const Vec3& p1,
                     const Vec3& p2, uint8_t, uint8_t cut1, uint8_t cut2) {
    BuildMember(sink, MemberSection::Channel, {B, H, Tw, Tf, 0}, p1, p2, cut1, cut2, true);
}
void GL_ChannelEdge(MeshSink& sink, float B, float H, float Tw, float Tf, const Vec3& p1,
                    const Vec3& p2, uint8_t, uint8_t cut1, uint8_t cut2) {
    BuildMember(sink, MemberSection::Channel, {B, H, Tw, Tf, 0}, p1, p2, cut1, cut2, false);
}
void GL_AngleBarSolid(MeshSink& sink, float B, float H, float Tw, float Tf, const Vec3& p1,
                      const Vec3& p2, uint8_t, uint8_t cut1, uint8_t cut2) {
    BuildMember(sink, MemberSection::AngleBar, {B, H, Tw, Tf, 0}, p1, p2, cut1, cut2, true);
}
void GL_AngleBarEdge(MeshSink& sink, float B, float H, float Tw, float Tf, const Vec3& p1,
                     const Vec3& p2, uint8_t, uint8_t cut1, uint8_t cut2) {
    BuildMember(sink, MemberSection::AngleBar, {B, H, Tw, Tf, 0}, p1, p2, cut1, cut2, false);
}

}  // namespace plenova::view3d::models
