/*
 * Turns one scaffold record into pipes and flat quads in a mesh sink. Two walks go through the bay
 * table lift by lift and span by span. The frame walk works out an end type, foot height and plan
 * segment for each framed bay and passes them to the module, deck and rail builders; the sheet
 * walk hangs a quad on each bay coded 2. Module, deck and rail builders share the local frame that
 * OpenBay pushes, and each pops it itself. The walks set the material first, because the builders
 * choose no colour.
 */
#include "view3d/models/scaffold_model.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "view3d/models/construction_common.h"
#include "view3d/models/model_frame.h"

namespace plenova::view3d::models {

using document::AshibaData;

namespace {

constexpr float kMainR = 25;   // standards, transoms, ledgers
constexpr float kFrameR = 20;  // frame members, jacks, rails
constexpr float kBraceR = 5;   // cross braces

// Opens the frame of the bay S→E (pushes the matrix); false and nothing pushed when the bay has
// no plan length.
bool OpenBay(MeshSink& sink, float sx, float sy, float z0, float ex, float ey, float& length) {
    length = std::hypot(ex - sx, ey - sy);
    // The negated comparison also rejects a NaN length. A caller that gets false must return
    // without popping, because nothing was pushed.
    if (!(length > 0)) return false;
    sink.pushMatrix();
    sink.translate({sx, sy, z0});
    // GL_AngleDeg gets y and x swapped, so the angle is taken from the +y axis. The negative turn
    // lays local +y along S→E and local +x to its right: for a bay running along world +x, local
    // +x ends up pointing to world −y.
    sink.rotate(-GL_AngleDeg(sy, sx, ey, ex), {0, 0, 1});
    return true;
}

// The members of one standing frame at v = e, chosen by the lift height.
void FrameMembers(MeshSink& s, float t, float e, float h, float width) {
    // Low lifts get one bar across at h − drop: h = 400 puts it at 95, h = 600 at 175. Frames
    // wider than 600 add a centre post from that bar up to the transom.
    if (h <= 775) {
        float drop = h <= 425 ? 305 : 425;
        Bar(s, kFrameR, -t, e, h - drop, t, e, h - drop);
        if (width > 600) Bar(s, kFrameR, 0, e, h - drop, 0, e, h);
        return;
    }
    // d is how far the inner legs reach down from the transom. With width 900 and h = 1700, t is
    // 450 and d is 1500: the legs run from u = ±275 at the top to ±350 at z = 200, where short
    // bars tie them to the standards at ±450.
    float d = h <= 1200 ? 700 : h <= 1450 ? 1225 : 1500;
    Bar(s, kFrameR, -(t - 175), e, h, -(t - 100), e, h - d);
    Bar(s, kFrameR, t - 175, e, h, t - 100, e, h - d);
    Bar(s, kFrameR, -t, e, h - d, -(t - 100), e, h - d);
    Bar(s, kFrameR, t, e, h - d, t - 100, e, h - d);
}

// Braces or guard rails on both faces.
void Faces(MeshSink& s, float t, float length, float h, float j) {
    for (float u : {-t, t}) {
        // Bays shorter than 890 get two level rails per face instead of cross braces, and only in
        // lifts over 1200.
        if (length < 890) {
            if (h > 1200) {
                Bar(s, kFrameR, u, 0, j + 500, u, length, j + 500);
                Bar(s, kFrameR, u, 0, j + 1100, u, length, j + 1100);
            }
        } else {
            // The braces stay k clear of the jack top and of the transom: h = 1700 on jacks of 200
            // crosses between 500 and 1400.
            float k = h < 800 ? 0.0f : 300.0f;
            Bar(s, kBraceR, u, 0, j + k, u, length, h - k);
            Bar(s, kBraceR, u, 0, h - k, u, length, j + k);
        }
    }
}

}  // namespace

// The end type is first resolved into lists of v positions, and the drawing below reads only those
// lists, the counts and two flags. Only the first `count` entries of a list are used; the rest are
// filler. h is measured from the lift's foot, so it includes the jacks.
void GL_DrawAshiba(MeshSink& sink, int32_t endType, bool jack, float jackHeight, float frameWidth,
                   float h, float sx, float sy, float z0, float ex, float ey) {
    float length = 0;
    if (!OpenBay(sink, sx, sy, z0, ex, ey, length)) return;
    const float t = frameWidth / 2;
    const float j = jackHeight;
    // With a jack height of 0 the standards start at the foot and no jack pipes are drawn. The
    // base plates depend on the flag and the end type, not on this height.
    const bool onJacks = jack && j > 0;

    // What this end type draws: the end carrying the transom, the ends carrying standards and
    // frames, the faces and the base plates.
    bool startType = endType == 1 || endType == 2;
    bool topsOnly = endType == 4;
    std::array<float, 2> transoms{};
    int transomCount = 0;
    std::array<float, 2> standEnds{};
    int standCount = 0;
    std::array<float, 2> frameEnds{};
    int frameCount = 0;
    bool plates = jack;
    if (endType == 0) {
        transoms = {0, length};
        transomCount = 2;
        standEnds = {0, length};
        standCount = 2;
        frameEnds = {0, length};
        frameCount = 2;
    } else if (startType || topsOnly) {
        transoms = {0, 0};
        transomCount = 1;
        if (startType) {
            standEnds = {0, 0};
            standCount = 1;
            frameEnds = {0, 0};
            frameCount = 1;
        }
        if (topsOnly) plates = false;
    } else {  // 3 and any other value
        transoms = {length, 0};
        transomCount = 1;
        standEnds = {0, length};
        standCount = 2;
        frameEnds = {length, 0};
        frameCount = 1;
        // A value outside 0 to 4 draws like 3 but without base plates.
        if (endType != 3) plates = false;
    }

    for (int i = 0; i < transomCount; ++i) Bar(sink, kMainR, -t, transoms[i], h, t, transoms[i], h);
    Bar(sink, kMainR, -t, 0, h, -t, length, h);
    Bar(sink, kMainR, t, 0, h, t, length, h);
    // Standards run 100 past the transom. With jacks of 200 and h = 1700 the main pipe covers 200
    // to 1800 and the thinner jack 0 to 200.
    for (int i = 0; i < standCount; ++i) {
        float e = standEnds[i];
        for (float u : {-t, t}) {
            Bar(sink, kMainR, u, e, onJacks ? j : 0.0f, u, e, h + 100);
            if (onJacks) Bar(sink, kFrameR, u, e, 0, u, e, j);
        }
    }
    for (int i = 0; i < frameCount; ++i) FrameMembers(sink, t, frameEnds[i], h, frameWidth);
    if (!topsOnly) Faces(sink, t, length, h, j);
    if (plates && standCount > 0) {
        sink.begin(MeshPrimitive::Quads);
        for (int i = 0; i < standCount; ++i) {
            float e = standEnds[i];
            for (float c : {-t, t}) {
                sink.normal({0, 0, 1});
                sink.vertex({c - 100, e - 100, 10});
                sink.vertex({c + 100, e - 100, 10});
                sink.vertex({c + 100, e + 100, 10});
                sink.vertex({c - 100, e + 100, 10});
            }
        }
        sink.end();
    }
    sink.popMatrix();
}

void GL_AshibaLanding(MeshSink& sink, int32_t code, float frameWidth, float deckHeight, float sx,
                      float sy, float z0, float ex, float ey) {
    float length = 0;
    if (!OpenBay(sink, sx, sy, z0, ex, ey, length)) return;
    const float t = frameWidth / 2;
    // The deck starts at the outer line −t, and the code moves only its inner edge: a width of 900
    // spans −450 to 450 for code 0 and −450 to 0 otherwise, which leaves the inner half to the
    // stair opening.
    const float inner = code == 0 ? t : 0.0f;
    sink.begin(MeshPrimitive::Quads);
    sink.normal({0, 0, 1});
    sink.vertex({-t, 0, deckHeight});
    sink.vertex({inner, 0, deckHeight});
    sink.vertex({inner, length, deckHeight});
    sink.vertex({-t, length, deckHeight});
    sink.end();
    sink.popMatrix();
}

void GL_AshibaStair(MeshSink& sink, int32_t code, float frameWidth, float deckHeight, float sx,
                    float sy, float z0, float ex, float ey) {
    if (code == 0) return;
    float length = 0;
    if (!OpenBay(sink, sx, sy, z0, ex, ey, length)) return;
    const float t = frameWidth / 2;
    const float d = deckHeight;
    // The rail runs along the opening's edge from a to b and is closed across at `closed`.
    const bool up = code > 0;
    // The long rail leaves 450 free at the end opposite the closed one: a length of 1800 gives 0
    // to 1350 for a positive code and 450 to 1800 for a negative one.
    const float a = up ? 0.0f : 450.0f;
    const float b = up ? length - 450 : length;
    const float closed = up ? 0.0f : length;
    for (float z : {d + 450, d + 950}) {
        Bar(sink, kFrameR, 0, a, z, 0, b, z);
        Bar(sink, kFrameR, 0, closed, z, t, closed, z);
    }
    Bar(sink, kFrameR, 0, a, d, 0, a, d + 950);
    Bar(sink, kFrameR, 0, b, d, 0, b, d + 950);
    Bar(sink, kFrameR, t, closed, d, t, closed, d + 950);
    sink.popMatrix();
}

void GL_AshibaSheet(MeshSink& sink, float h, float px, float py, float z0, float qx, float qy) {
    float dx = qx - px, dy = qy - py;
    float length = std::hypot(dx, dy);
    if (!(length > 0)) return;
    sink.begin(MeshPrimitive::Quads);
    // (−dy, dx) is P→Q turned a quarter to the left, and dividing by the length makes it a unit
    // normal.
    sink.normal({-dy / length, dx / length, 0});
    sink.vertex({px, py, z0});
    sink.vertex({qx, qy, z0});
    sink.vertex({qx, qy, z0 + h});
    sink.vertex({px, py, z0 + h});
    sink.end();
}

namespace {

// The lifts and spans the walks visit: the stored counts, cut to the bay table (a bay outside
// the table has no frame).
int32_t LiftCount(const AshibaData& a) {
    // The table's first index is the lift and its second the span, while waku() takes the span
    // first. A negative stored count becomes 0.
    if (a.Waku.empty()) return 0;
    return std::max<int32_t>(0, std::min<int32_t>(a.Dansu, a.Waku.ubound(1)));
}
int32_t SpanCount(const AshibaData& a) {
    if (a.Waku.empty()) return 0;
    return std::max<int32_t>(0, std::min<int32_t>(a.PointNum, a.Waku.ubound(2)));
}

}  // namespace

int32_t Ashiba_SpanSyu(const AshibaData& a, int32_t span) {
    int16_t stored = (a.SpanSyu.contains(span) ? a.SpanSyu(span) : int16_t{0});
    if (stored != 0) return stored;
    // Searching from the top makes the first hit the highest lift, whatever gaps lie below: frames
    // in lifts 1, 2 and 4 give 4.
    for (int32_t k = LiftCount(a); k >= 1; --k)
        if (a.waku(span, k) != 0) return k;
    return 0;
}

int32_t Ashiba_EndType(const AshibaData& a, int32_t span, int32_t lift) {
    if (a.PointNum == 1) return AshibaBothEnds;
    // The first span gives up its far frame only when the next bay in the same lift is coded −1.
    if (span == 1) return a.waku(2, lift) == -1 ? AshibaStartEnd : AshibaBothEnds;
    if (span == a.PointNum) return AshibaFarEnd;
    return AshibaBothEnds;
}

void GL_DrawAshibaFrames(MeshSink& sink, const AshibaData& a) {
    if (a.ShowFlg == 0) return;
    sink.material(a.LineCr, 1.0f);
    const int32_t lifts = LiftCount(a), spans = SpanCount(a);
    for (int32_t k = 1; k <= lifts; ++k) {
        // DanH holds running heights, so a lift's height is a difference: 0, 1700, 3400 gives lift
        // 2 a foot at 1700 and h = 1700.
        const float z0 = At(a.DanH, k - 1);
        const float h = At(a.DanH, k) - z0;
        for (int32_t i = 1; i <= spans; ++i) {
            if (a.waku(i, k) == 0) continue;
            // Span i lies between points i − 1 and i. Averaging the inner and outer lines gives
            // the centre line on which the bay frame has u = 0.
            const float sx = (At(a.X, i - 1) + At(a.OutX, i - 1)) / 2;
            const float sy = (At(a.Y, i - 1) + At(a.OutY, i - 1)) / 2;
            const float ex = (At(a.X, i) + At(a.OutX, i)) / 2;
            const float ey = (At(a.Y, i) + At(a.OutY, i)) / 2;
            const bool jacks = k == 1 && a.JackFlg == 0;
            GL_DrawAshiba(sink, Ashiba_EndType(a, i, k), jacks, jacks ? a.JackTakasa : 0.0f,
                          a.TateHaba, h, sx, sy, z0, ex, ey);
            // The deck at the foot of lift k belongs to lift k − 1, so its code is read there. A
            // stored highest lift of 3 gives decks for k = 2 and 3 but not 4. JackFlg 1 puts a
            // deck under every framed bay, the first lift included.
            if ((k > 1 && k - 1 < Ashiba_SpanSyu(a, i)) || a.JackFlg == 1) {
                const int32_t code = a.danSyu(i, k - 1);
                GL_AshibaLanding(sink, code, a.TateHaba, 0, sx, sy, z0, ex, ey);
                GL_AshibaStair(sink, code, a.TateHaba, 0, sx, sy, z0, ex, ey);
            }
        }
    }
    sink.shadeModel(ShadeModel::Flat);
}

std::optional<SheetLook> Ashiba_SheetLook(const AshibaData& a, const SheetDefaults& defaults) {
    SheetLook look{a.SheetCr, a.SheetStyle, 1};
    if (look.Style == 0) {
        look.Colour = defaults.Colour;
        look.Style = defaults.Style;
    }
    // The range is tested after the defaults are applied, so an unusable default style also gives
    // no sheets.
    if (look.Style < 1 || look.Style >= 9) return std::nullopt;
    // Style 2 gives 0.125, style 5 gives 0.5 and style 8 gives 0.875.
    look.Alpha = look.Style == 1 ? 1.0f : (look.Style - 1) / 8.0f;
    return look;
}

void GL_DrawAshibaSheets(MeshSink& sink, const AshibaData& a, const SheetDefaults& defaults) {
    if (a.ShowFlg == 0) return;
    const std::optional<SheetLook> look = Ashiba_SheetLook(a, defaults);
    if (!look) return;
    sink.material(look->Colour, look->Alpha);
    const int32_t lifts = LiftCount(a), spans = SpanCount(a);
    for (int32_t k = 1; k <= lifts; ++k) {
        const float z0 = At(a.DanH, k - 1);
        const float h = At(a.DanH, k) - z0;
        for (int32_t i = 1; i <= spans; ++i) {
            // Other non-zero codes still get a frame from GL_DrawAshibaFrames, but no sheet.
            if (a.waku(i, k) != 2) continue;
            GL_AshibaSheet(sink, h, At(a.OutX, i - 1), At(a.OutY, i - 1), z0, At(a.OutX, i),
                           At(a.OutY, i));
        }
    }
}

}  // namespace plenova::view3d::models
