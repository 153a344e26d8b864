/*
 * Turns one machine record and its catalogue entry into the solids, bars and lines of a tower
 * crane, emitted into a mesh sink. The record gives place, heights, slew and luff, the scene's
 * pose is added to them, and the catalogue entry gives the sizes. Parts that stand still are built
 * in a frame at the foot of the mast, parts that slew in a second frame at its top, with the jib
 * in a further frame nested in that one. Material and matrix are state of the sink, so a colour
 * holds until the next one is set and pushes must be matched by pops.
 */
#include "view3d/models/tower_crane_model.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "shapes/machine_geometry.h"
#include "shapes/triangulation.h"
#include "view3d/models/beam_cone.h"
#include "view3d/models/construction_common.h"
#include "view3d/models/model_frame.h"

namespace plenova::view3d::models {

using document::MachineData;
using document::TCraneSpec;
using geometry::Vec3;

namespace {

// Stations of a section lie inside it up to this slack, so that a last station computed as a
// multiple of the pitch is not lost to rounding.
constexpr float kStationSlack = 0.5f;

// A point in the mast's cross-section; the height is supplied by the caller.
struct Corner {
    float x, y;
};
// The four faces of a square lattice with chords at ±c: the point pairs of ties and diagonals.
std::array<std::array<Corner, 2>, 4> MastFaces(float c) {
    return {
        {{{{-c, -c}, {c, -c}}}, {{{-c, c}, {c, c}}}, {{{-c, -c}, {-c, c}}}, {{{c, -c}, {c, c}}}}};
}

// Two heights come in because the two mast forms end at different levels: the lattice stops under
// the slewing platform at `height`, while the round mast runs on to `totalHeight`, the full
// distance from bottom to top.
void Mast(MeshSink& s, const TCraneSpec& model, float height, float totalHeight) {
    const float W = model.TcSize11;
    if (model.TcFlg != 0) {
        Bar(s, W / 2, 0, 0, 0, 0, 0, totalHeight);
        return;
    }
    // The inset of 100 is half the 200 width of a chord, so chords centred on ±c keep within the
    // mast width W.
    const float c = W / 2 - 100;
    GL_Beam(s, false, W, W, 0, 0, 0, 0, 0, model.TcSize13);
    for (float x : {-c, c})
        for (float y : {-c, c}) GL_Beam(s, false, 200, 200, x, y, 0, x, y, height);
    const int32_t n = TowerCrane_MastSections(height);
    // Below 1000 there is no section; returning here also keeps the division by n away from zero.
    if (n < 1) return;
    // The sections are stretched to fill the height exactly, so the pitch is 1000 or a little
    // more: a height of 2500 gives n = 2 and p = 1250, with ties at 1250 and 2500.
    const float p = height / n;
    for (int32_t i = 1; i <= n; ++i) {
        const float z = i * p;
        if (z > height + kStationSlack) break;
        for (const auto& f : MastFaces(c)) {
            GL_Beam(s, false, 150, 300, f[0].x, f[0].y, z, f[1].x, f[1].y, z);
            // Odd sections climb from the first point of the face to the second, even ones from
            // the second back to the first, so the diagonals join into one zigzag. With p = 1250,
            // section 1 ends at the second point at 1250, where section 2 starts.
            const float z1 = i % 2 == 1 ? z - p : z;
            const float z2 = i % 2 == 1 ? z : z - p;
            GL_Beam(s, false, 100, 100, f[0].x, f[0].y, z1, f[1].x, f[1].y, z2);
        }
    }
}

// `depth` is measured down from the mast head to the underside of the block, not from the ground.
// The negated tests reject a zero or negative size, and a NaN too, so a block the catalogue leaves
// at zero is simply omitted.
void MastBlock(MeshSink& s, float mastHeight, float depth, float side, float height) {
    if (!(side > 0) || !(height > 0)) return;
    const float z0 = mastHeight - depth;
    GL_Beam(s, true, side, side, 0, 0, z0, 0, 0, z0 + height);
    // The handrail is one square of bars 900 above the block's top, set on the block's edges.
    const float zr = z0 + height + 900, h = side / 2;
    Bar(s, 50, -h, -h, zr, h, -h, zr);
    Bar(s, 50, -h, h, zr, h, h, zr);
    Bar(s, 50, -h, h, zr, -h, -h, zr);
    Bar(s, 50, h, h, zr, h, -h, zr);
}

// One arm of the base cross: a box along x of half-length a, half-width 200 and height h, as its
// top and four sides.
void CrossArm(MeshSink& s, float a, float h) {
    const float b = 200;
    s.begin(MeshPrimitive::Quads);
    s.normal({0, 0, 1});
    for (Vec3 v : {Vec3{-a, -b, h}, Vec3{a, -b, h}, Vec3{a, b, h}, Vec3{-a, b, h}}) s.vertex(v);
    s.normal({0, -1, 0});
    for (Vec3 v : {Vec3{-a, -b, 0}, Vec3{a, -b, 0}, Vec3{a, -b, h}, Vec3{-a, -b, h}}) s.vertex(v);
    s.normal({0, 1, 0});
    for (Vec3 v : {Vec3{-a, b, 0}, Vec3{-a, b, h}, Vec3{a, b, h}, Vec3{a, b, 0}}) s.vertex(v);
    s.normal({-1, 0, 0});
    for (Vec3 v : {Vec3{-a, -b, 0}, Vec3{-a, -b, h}, Vec3{-a, b, h}, Vec3{-a, b, 0}}) s.vertex(v);
    s.normal({1, 0, 0});
    for (Vec3 v : {Vec3{a, -b, 0}, Vec3{a, b, 0}, Vec3{a, b, h}, Vec3{a, -b, h}}) s.vertex(v);
    s.end();
}

// The platform hangs from z = 0 down to -TcSize4 in the slewing frame. The lattice mast is
// shortened by the same amount, so the platform's underside meets the mast head.
void Platform(MeshSink& s, const TCraneSpec& model) {
    const float depth = model.TcSize4;
    const int32_t quads = model.Base.QuadNum;
    for (int32_t k = 1; k <= quads; ++k) {
        std::array<float, 4> x{}, y{};
        for (int32_t j = 0; j < 4; ++j) {
            // The corner lists count from 1 with four entries to a quad: k = 1 reads elements 1 to
            // 4, k = 2 reads 5 to 8.
            x[j] = At(model.Base.X, 4 * k - 3 + j);
            y[j] = At(model.Base.Y, 4 * k - 3 + j);
        }
        GL_PolygonCCW(x, y, 4);
        s.begin(MeshPrimitive::Polygon);
        s.normal({0, 0, 1});
        for (int j = 0; j < 4; ++j) s.vertex({x[j], y[j], 0});
        s.end();
        s.begin(MeshPrimitive::Polygon);
        s.normal({0, 0, -1});
        for (int j = 0; j < 4; ++j) s.vertex({x[j], y[j], -depth});
        s.end();
        s.begin(MeshPrimitive::Quads);
        for (int j = 0; j < 4; ++j) {
            const int n = (j + 1) % 4;
            const float dx = x[n] - x[j], dy = y[n] - y[j], len = std::hypot(dx, dy);
            // Two equal neighbouring corners have no side face, and their zero length must not
            // reach the divisions below.
            if (!(len > 0)) continue;
            s.normal({-dy / len, dx / len, 0});
            s.vertex({x[j], y[j], 0});
            s.vertex({x[j], y[j], -depth});
            s.vertex({x[n], y[n], -depth});
            s.vertex({x[n], y[n], 0});
        }
        s.end();
    }
}

// A box whose front wall leans outward: floor and roof share the back edge xb, but the roof
// reaches d further forward. BodyLength 4000, BodyTop 5000 and BodyX 0 give a floor from -2000 to
// 2000 and a roof from -2000 to 3000.
void House(MeshSink& s, const TCraneSpec& model) {
    const float a = model.BodyLength / 2, b = model.BodyWidth / 2, h = model.BodyHeight;
    if (!(a > 0) || !(b > 0) || !(h > 0)) return;
    const float d = std::fabs(model.BodyLength - model.BodyTop);
    const float x0 = model.BodyX, y0 = model.BodyY;
    const float xb = x0 - a, xf = x0 + a, xt = x0 + a + d;
    const float yl = y0 - b, yr = y0 + b;
    s.begin(MeshPrimitive::Quads);
    s.normal({0, 0, 1});
    for (Vec3 v : {Vec3{xb, yl, h}, Vec3{xt, yl, h}, Vec3{xt, yr, h}, Vec3{xb, yr, h}}) s.vertex(v);
    s.normal({0, 0, -1});
    for (Vec3 v : {Vec3{xb, yl, 0}, Vec3{xb, yr, 0}, Vec3{xf, yr, 0}, Vec3{xf, yl, 0}}) s.vertex(v);
    s.normal({-1, 0, 0});
    for (Vec3 v : {Vec3{xb, yl, 0}, Vec3{xb, yl, h}, Vec3{xb, yr, h}, Vec3{xb, yr, 0}}) s.vertex(v);
    s.normal({1, 0, 0});
    for (Vec3 v : {Vec3{xf, yl, 0}, Vec3{xf, yr, 0}, Vec3{xt, yr, h}, Vec3{xt, yl, h}}) s.vertex(v);
    s.normal({0, -1, 0});
    for (Vec3 v : {Vec3{xb, yl, 0}, Vec3{xf, yl, 0}, Vec3{xt, yl, h}, Vec3{xb, yl, h}}) s.vertex(v);
    s.normal({0, 1, 0});
    for (Vec3 v : {Vec3{xb, yr, 0}, Vec3{xb, yr, h}, Vec3{xt, yr, h}, Vec3{xf, yr, 0}}) s.vertex(v);
    s.end();
}

// The lattice jib along +x: stations, panels with their diagonals and chords, in colour bands.
class JibBuilder {
  public:
    JibBuilder(MeshSink& s, float hw, float length) : s_(s), hw_(hw) {
        // Panels per colour band, growing with the length so that the six permitted changes spread
        // along the jib. A length of 50000 gives 50 / 7 + 1 = 8; the shortest jib, 5000, gives 5 /
        // 7 + 1 = 1. The added 1 also keeps the modulo in countPanel from dividing by zero.
        band_ = FloorCount((length - 10) / 1000 + 1) / 7 + 1;
        s_.material(kMachineRed, 1.0f);
    }

    // Call this before drawing the panel, since the new colour applies only to what follows. After
    // six changes the colour stays red to the end of the jib, however many panels remain.
    void countPanel() {
        ++panels_;
        if (panels_ % band_ == 0 && changes_ < 6) {
            red_ = !red_;
            ++changes_;
            s_.material(red_ ? kMachineRed : kMachineGrey, 1.0f);
        }
    }
    // The rectangular frame across the jib at x, reaching hw_ to either side and h above and below
    // the axis.
    void station(float x, float h) {
        Bar(s_, 20, x, -hw_, -h, x, hw_, -h);
        Bar(s_, 20, x, -hw_, h, x, hw_, h);
        Bar(s_, 20, x, -hw_, -h, x, -hw_, h);
        Bar(s_, 20, x, hw_, -h, x, hw_, h);
    }
    // Joins the frame at x0, of half-height hp, to the one at x, of half-height h. The two
    // orientations mirror each other, so where they alternate, each diagonal starts at the corner
    // where the previous one ended.
    void panel(float x0, float hp, float x, float h, bool orientationA) {
        const float w = hw_;
        if (orientationA) {
            Bar(s_, 20, x0, w, -hp, x, -w, -h);
            Bar(s_, 20, x0, w, hp, x, -w, h);
            Bar(s_, 20, x0, -w, hp, x, -w, -h);
            Bar(s_, 20, x0, w, -hp, x, w, h);
        } else {
            Bar(s_, 20, x0, -w, -hp, x, w, -h);
            Bar(s_, 20, x0, -w, hp, x, w, h);
            Bar(s_, 20, x0, -w, -hp, x, -w, h);
            Bar(s_, 20, x0, w, hp, x, w, -h);
        }
        // The four chords, heavier than the bracing; differing hp and h make them slope in the
        // tapered sections.
        for (float y : {-w, w}) {
            Bar(s_, 50, x0, y, -hp, x, y, -h);
            Bar(s_, 50, x0, y, hp, x, y, h);
        }
    }

  private:
    MeshSink& s_;
    float hw_;
    int32_t band_ = 1;
    int32_t panels_ = 0;
    int32_t changes_ = 0;
    bool red_ = true;
};

// Works outward from the pivot in three runs: the root widens from nothing to half-height hh, the
// middle keeps hh, and the tip narrows to nothing. `hp` carries the half-height of the last frame
// into the next panel.
void Jib(MeshSink& s, const TCraneSpec& model, const TowerJib& jib) {
    const float L = jib.Length, r = jib.Root, t = jib.Tip;
    const float hw = model.JibuWidth / 2, hh = model.TcSize1 / 2;
    JibBuilder b(s, hw, L);
    int32_t diagonal = 0;
    float hp = 0;
    if (r > 0 && jib.RootPanels > 0) {
        const float p = r / jib.RootPanels;
        for (int32_t a = 1; a <= jib.RootPanels; ++a) {
            const float x = a * p;
            if (x > r + kStationSlack) break;
            // Grows in proportion to x, with a slight excess from the added 1: for r = 2000 and hh
            // = 500 the frames get 250.25 at 1000 and 500.25 at 2000.
            const float h = (x + 1) * hh / r;
            b.countPanel();
            b.station(x, h);
            ++diagonal;
            b.panel(x - p, hp, x, h, diagonal % 2 == 1);
            hp = h;
        }
    }
    const float e = L - t;
    if (jib.MiddlePanels > 0) {
        const float p = (e - r) / jib.MiddlePanels;
        // Starts at 0 to put up the frame where the middle begins; that pass draws no panel but
        // still advances the colour count.
        for (int32_t k = 0; k <= jib.MiddlePanels; ++k) {
            b.countPanel();
            const float x = r + k * p;
            if (x > e + kStationSlack) continue;
            b.station(x, hh);
            if (k > 0) b.panel(x - p, hh, x, hh, diagonal % 2 == 1);
        }
    }
    // The root run leaves hp slightly above hh, so it is reset before the tip's first panel.
    hp = hh;
    if (t > 0 && jib.TipPanels > 0) {
        const float p = t / jib.TipPanels;
        for (int32_t k = 1; k <= jib.TipPanels; ++k) {
            b.countPanel();
            const float x = L - t + k * p;
            if (x > L + kStationSlack) continue;
            // Falls linearly to zero at the end of the jib: with hh = 600 and t = 3000 the frames
            // get 400, 200 and 0.
            const float h = hh - (x - (L - t)) * hh / t;
            b.station(x, h);
            ++diagonal;
            b.panel(x - p, hp, x, h, diagonal % 2 == 1);
            hp = h;
        }
    }
}

}  // namespace

TowerHeights TowerCrane_Heights(const MachineData& m) {
    TowerHeights h;
    if (m.LevelNum == 0) return h;
    if (m.TakasaList1.contains(1)) h.Bottom = m.TakasaList1(1);
    if (m.TakasaList2.contains(1)) h.Top = m.TakasaList2(1);
    return h;
}

TowerJib TowerCrane_Jib(const TCraneSpec& model, int32_t boomLength) {
    TowerJib j;
    j.Length = std::max<float>(static_cast<float>(boomLength), 5000.0f);
    j.Horizontal = model.KisyuName.find("OTH") != std::string::npos;
    j.Root = std::max(model.TcSize3, 2000.0f);
    j.Tip = std::max(model.TcSize2, 2000.0f);
    // Both tapers give way together, leaving a third for the middle. Length 5000 with tapers of
    // 3000 each becomes about 1667 per section, hence 1 root, 2 middle and 1 tip panel.
    if (j.Root + j.Tip > j.Length) j.Root = j.Tip = j.Length / 3;
    j.RootPanels = FloorCount(j.Root / 1000);
    // Int((e − r − 1)/1000) + 1 panels: none when the middle is empty.
    const float middle = j.Length - j.Tip - j.Root;
    // Rounds up where the tapers round down, so middle panels come out at about 1000 or shorter:
    // 3500 gives 4 panels of 875.
    j.MiddlePanels = middle > 0 ? FloorCount((middle - 1) / 1000 + 1) : 0;
    j.TipPanels = FloorCount(j.Tip / 1000);
    return j;
}

int32_t TowerCrane_MastSections(float mastHeight) {
    return FloorCount(mastHeight / 1000);
}

void GL_DrawTowerCrane(MeshSink& sink, const MachineData& m, const document::Catalogues& catalogues,
                       const MachineScene& scene, int32_t machineIndex) {
    const TCraneSpec* model = plan::TCrane_Model(m, catalogues);
    if (model == nullptr) return;

    float slew = GL_SegAngleDeg(m.X1, m.Y1, m.X3, m.Y3);
    float luff = m.BoomAngle;
    float cx = m.X1, cy = m.Y1;
    const TowerHeights heights = TowerCrane_Heights(m);
    const float bottom = heights.Bottom;
    float top = heights.Top;
    const MachinePose pose = Machine_ScenePose(scene, machineIndex);
    cx += pose.MoveX;
    cy += pose.MoveY;
    // Climbing raises only the top. The mast height is derived afterwards, so the mast grows from
    // a fixed foot and gains sections as it does.
    top += pose.ClimbHeight;
    slew += pose.BodyAngle;
    luff += pose.BoomAngle;
    const float hook = pose.WireLength;

    // Mast, blocks and base cross in the mast frame.
    const float mastHeight = top - bottom - model->TcSize4;
    sink.pushMatrix();
    sink.translate({cx, cy, bottom});
    sink.material(kMachineGrey, 1.0f);
    Mast(sink, *model, mastHeight, top - bottom);
    sink.material(kMachineMaroon, 1.0f);
    MastBlock(sink, mastHeight, model->TcSize5, model->TcSize6, model->TcSize7);
    MastBlock(sink, mastHeight, model->TcSize8, model->TcSize9, model->TcSize10);
    if (m.TcDai < 1) {
        sink.material(kMachineGrey, 1.0f);
        for (float turn : {45.0f, -45.0f}) {
            sink.pushMatrix();
            sink.rotate(turn, {0, 0, 1});
            // The arm has the height of the lattice mast's foot block and also starts at z = 0, so
            // their tops are level.
            CrossArm(sink, model->TcSize12 / 2, model->TcSize13);
            sink.popMatrix();
        }
    }
    sink.popMatrix();

    // Everything that slews, in the slewing frame at the top.
    sink.pushMatrix();
    sink.translate({cx, cy, top});
    sink.rotate(slew, {0, 0, 1});
    sink.material(kMachineMaroon, 1.0f);
    Platform(sink, *model);
    sink.material(kMachineGrey, 1.0f);
    House(sink, *model);

    const TowerJib jib = TowerCrane_Jib(*model, m.BoomLength);
    const float jibAngle = jib.Horizontal ? 0.0f : luff;
    sink.pushMatrix();
    // The shift comes before the rotation, so it moves the pivot itself and is not tilted with the
    // jib.
    if (model->JibuX != 0) sink.translate({model->JibuX, 0, 0});
    // A positive turn about +y would dip the +x end, so the angle is negated to raise the tip.
    if (!jib.Horizontal) sink.rotate(-luff, {0, 1, 0});
    Jib(sink, *model, jib);
    sink.popMatrix();

    // The jib leaves the sink in its last band colour, so the colour has to be set again here.
    sink.material(kMachineRed, 1.0f);
    for (int32_t i = 1; i <= model->PipeNum; ++i) {
        // The stated count may exceed the entries held; the loop ends at the first one absent.
        if (!model->Pipe.contains(i)) break;
        const document::TcPipeData& p = model->Pipe(i);
        CappedBar(sink, p.Size, p.X1, p.Y1, p.Z1, p.X2, p.Y2, p.Z2);
    }

    const float hw = model->JibuWidth / 2, hh = model->TcSize1 / 2;
    // Pipes, ropes and hook are drawn outside the jib's frame, so the tip has to be worked out in
    // the slewing frame and must match the transforms above. Length 40000, luff 30° and JibuX 1000
    // give tipX of about 35641 and tipZ 20000.
    const float tipX =
        jib.Horizontal ? jib.Length + model->JibuX : jib.Length * CosDeg(jibAngle) + model->JibuX;
    const float tipZ = jib.Horizontal ? hh : jib.Length * SinDeg(jibAngle);
    sink.material(kMachineGrey, 1.0f);
    for (int32_t i = 1; i <= model->WireNum; ++i) {
        if (!model->Wire.contains(i)) break;
        const document::TcWireData& w = model->Wire(i);
        // A rope whose two ends lie within 10 of each other on all three axes has no end point of
        // its own and is led to the jib tip, which moves with the luff. The sign of Y1 picks the
        // side; zero goes to -hw.
        if (std::fabs(w.X2 - w.X1) <= 10 && std::fabs(w.Y2 - w.Y1) <= 10 &&
            std::fabs(w.Z2 - w.Z1) <= 10)
            Line(sink, w.X1, w.Y1, w.Z1, tipX, w.Y1 > 0 ? hw : -hw, tipZ);
        else
            Line(sink, w.X1, w.Y1, w.Z1, w.X2, w.Y2, w.Z2);
    }
    // The hook hangs 1500 below the tip plus the pose's wire length: tipZ 20000 and a wire of 2000
    // give 16500.
    const float zb = tipZ - (1000 + hook) - 500;
    Line(sink, tipX, -300, tipZ, tipX, -150, zb);
    Line(sink, tipX, 300, tipZ, tipX, 150, zb);
    sink.material(kMachineRed, 1.0f);
    GL_Cone(sink, 300, 600, 250, 550, tipX - 50, 0, zb, tipX + 50, 0, zb);
    sink.material(kMachineMaroon, 1.0f);
    GL_CraneHook(sink, tipX, zb);
    sink.popMatrix();

    // Placed after both frames are popped, so the position is in the caller's coordinates, with
    // the scene's movement and climb already included.
    if (!scene.Moving) sink.machineLabel({cx, cy, top + 5000}, machineIndex, 3, 4);
    sink.shadeModel(ShadeModel::Flat);
}

}  // namespace plenova::view3d::models
