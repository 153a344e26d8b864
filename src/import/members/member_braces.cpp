// Brace members: the bay corners widened by the frame members, single bars, frame members and
// the brace patterns (which bars a bay gets for each pattern code).

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "document/figure_shape.h"
#include "geometry/plane_geometry.h"
#include "import/members/member_build_context.h"
#include "platform/text_helpers.h"

namespace plenova::import::members {

using document::ZukeiData;

namespace {

// i runs from 1 to 4 while the arrays start at 0. The patterns below rely on this numbering: 1 and
// 2 are the lower and upper corner on the start side, 3 and 4 the lower and upper corner on the
// far side.
PointXYZf Corner(const BayCorners& c, int i) {
    return {c.X[i - 1], c.Y[i - 1], c.Z[i - 1]};
}

PointXYZf Mid(const PointXYZf& a, const PointXYZf& b) {
    return {a.x + (b.x - a.x) / 2, a.y + (b.y - a.y) / 2, a.z + (b.z - a.z) / 2};
}

// t = 0 gives a and t = 1 gives b; the "M" pattern uses 0.25 and 0.75 for quarter points.
PointXYZf Lerp(const PointXYZf& a, const PointXYZf& b, float t) {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
}

// Mem_Zahyo counts its points from 1 and BayCorners from 0, hence the i + 1.
BayCorners FromZahyo(const Mem_Zahyo& z) {
    BayCorners c;
    for (int i = 0; i < 4; ++i) {
        c.X[i] = z.X(i + 1);
        c.Y[i] = z.Y(i + 1);
        c.Z[i] = z.Z(i + 1);
    }
    return c;
}

// The panel text as a whole number; nullopt when it is not one.
std::optional<int> WholeNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    while (end && *end == ' ') ++end;
    // Rejects text without a leading number and text with anything but blanks behind it. strtod
    // also accepts "inf" and "nan", which the finite test removes before rounding. A fraction is
    // rounded, not refused: "2.4" gives 2, "2a" gives nothing.
    if (end == text.c_str() || (end && *end != '\0') || !std::isfinite(v)) return std::nullopt;
    return static_cast<int>(std::lround(v));
}

// The leading number of a text, 0 when it has none.
double LeadingNumber(const std::string& text) {
    return platform::LeadingValue(text, platform::kWhitespace);
}

// Zero maps to zero, so a brace without a side gets no sideways shift.
float Sign(int v) {
    return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f;
}

// Both ends moved by d across the bar, upwards within its vertical plane.
void LiftAcross(PointXYZf& p1, PointXYZf& p2, float d) {
    // theta is the bar's direction in plan and phi its slope, and the offset is the bar's
    // direction turned by a right angle within the vertical plane. A level bar rises straight up
    // by d; a bar along x at 45 degrees with d = 10 moves by -7.07 in x and +7.07 in z.
    const double theta = Mem_VectorAngle(p1.x, p1.y, p2.x, p2.y) * kMemPi / 180;
    // A plan length is never negative, so cos(phi) is not either and a positive d never moves the
    // bar down.
    const float plan = static_cast<float>(std::hypot(double(p2.x) - p1.x, double(p2.y) - p1.y));
    const double phi = Mem_VectorAngle(0, 0, plan, p2.z - p1.z) * kMemPi / 180;
    const float mx = static_cast<float>(-d * std::sin(phi) * std::cos(theta));
    const float my = static_cast<float>(-d * std::sin(phi) * std::sin(theta));
    const float mz = static_cast<float>(d * std::cos(phi));
    // Both ends get the same offset, which keeps length and slope.
    for (PointXYZf* p : {&p1, &p2}) {
        p->x += mx;
        p->y += my;
        p->z += mz;
    }
}

}  // namespace

// The bay of a brace whose frame members are given, widened by them.
BayCorners MemBuild::braceBayCorners(const Mem_Buzai& m) const {
    // Indexes the table directly, so BraceZaiNo must name an existing record; buildBrace looks the
    // record up before it calls this.
    const Mem_BraceZai& r = t.MemBraceBars(m.BraceZaiNo);
    const BayCorners c = FromZahyo(m.Zahyo1);
    const BayFrame f = Mem_BayFrame(c);
    const Kozai_Shape& k = r.Kozai;
    float g, e;
    // g is the vertical change, three quarters of one section size. Dividing by 10 brings the size
    // to the unit of the bay coordinates: a size of 200 gives 15. A positive g makes the bay
    // taller, a negative one lower.
    if (r.ZaiFlg == 1 || r.ZaiFlg == 2)
        g = 0.75f * (r.Text2 == "W" ? k.Size2 : k.Size1) / 10;
    else
        g = -0.75f * (r.Text2 == "W" ? k.Size1 : k.Size2) / 10;
    // e is the change along the bay, positive only for ZaiFlg 1. So flag 1 grows the bay both
    // ways, flag 2 makes it taller but shorter, and the other values shrink it both ways.
    if (r.ZaiFlg == 1)
        e = 0.75f * (r.Text3 == "W" ? k.Size2 : k.Size1) / 10;
    else
        e = -0.75f * (r.Text3 == "W" ? k.Size1 : k.Size2) / 10;
    const float shift = Sign(m.Work2) * r.Value1;
    // Signs per corner: the start corners move by -e and the far ones by +e, the lower corners by
    // -g and the upper ones by +g. With g = 15 corner 1 drops by 15 and corner 2 rises by 15.
    const float de[4] = {-e, -e, e, e}, dg[4] = {-g, g, -g, g};
    BayCorners out;
    for (int i = 0; i < 4; ++i) {
        const PointXYZf p = Mem_BayToWorld(f.LX[i] + de[i], f.LY[i] + shift, f.LZ[i] + dg[i], f);
        out.X[i] = p.x;
        out.Y[i] = p.y;
        out.Z[i] = p.z;
    }
    return out;
}

// The end points are passed by value, so lifting the bar does not disturb the corners the caller
// goes on using.
void MemBuild::makeBraceBar(const Mem_BraceDanmen& sec, const Mem_Buzai& m, PointXYZf p1,
                            PointXYZf p2) {
    if (!roomFor(false)) return;
    const Kozai_Shape& k = sec.Kozai;
    // Size2 / 20 is half the depth in bay units: a depth of 200 lifts the axis by 10, which is 100
    // in the figure. Pipes and the "STB" pattern keep the axis they were given.
    if (sec.Val2 == 2 && k.Katachi != ShapePipe && sec.Pattern != "STB")
        LiftAcross(p1, p2, k.Size2 / 20);
    ZukeiData& f = appendFigure();
    f.ShowFlg = -1;
    f.YaSyu = 0;
    f.YaSize = s.ArrowSize;
    ApplyStyle(f, braceStyle);
    f.Name = m.Name;
    f.Syu = ZukeiData::SyuLine;
    f.PointNum = 2;
    Dim(f.X, 2);
    Dim(f.Y, 2);
    Dim(f.Takasa, 2);
    // Figures hold coordinates in the unit of the section sizes, ten times the bay values.
    f.X(1) = 10 * p1.x, f.Y(1) = 10 * p1.y, f.Takasa(1) = 10 * p1.z;
    f.X(2) = 10 * p2.x, f.Y(2) = 10 * p2.y, f.Takasa(2) = 10 * p2.z;
    f.Koguchi1 = f.Koguchi2 = 2;
    // Note the crossing: entry 5 of the figure's sizes comes from Size4 and entry 6 from Size3.
    float s5 = k.Size4, s6 = k.Size3;
    f.SizeNum = 6;
    f.LineWidth = k.Size1;
    f.Size2 = k.Size2;
    switch (k.Katachi) {
        case ShapeBox:
        case ShapeBuiltBox:
            f.Keijo3D = ZukeiData::ShapeBar;
            f.SizeNum = 4;
            break;
        case ShapePipe:
            f.Keijo3D = ZukeiData::ShapeRound;
            f.SizeNum = 4;
            // A pipe has one diameter, taken from Size6 in place of both width and depth.
            f.LineWidth = f.Size2 = k.Size6;
            break;
        case ShapeChannel:
            f.Keijo3D = ZukeiData::ShapeChannel;
            break;
        case ShapeAngle:
            f.Keijo3D = ZukeiData::ShapeAngle;
            break;
        // Two channels are drawn as one H section, so the width and Size3 are doubled: a channel
        // 75 wide gives a section 150 wide.
        case ShapePairedChannel:
            f.Keijo3D = ZukeiData::ShapeHBeam;
            f.LineWidth = 2 * k.Size1;
            s6 = 2 * k.Size3;
            break;
        default:
            f.Keijo3D = ZukeiData::ShapeHBeam;
            break;
    }
    // Must follow the switch, which settles SizeNum: boxes and pipes have four sizes, and writing
    // entries 5 and 6 for them would run past the array.
    Dim(f.Size3D, f.SizeNum);
    f.Size3D(1) = f.Size3D(3) = f.LineWidth;
    f.Size3D(2) = f.Size3D(4) = f.Size2;
    if (f.SizeNum == 6) {
        f.Size3D(5) = s5;
        f.Size3D(6) = s6;
    }
    setStoryLevels(f, m.Kai1, m.Kai2);
    f.TopNum = 2;
    f.TopOffNum = 0;
    f.OutNum = 0;
    enterLastFigure();
}

// Draws one frame member in one of two forms: a lifted line with a section when it is not upright,
// a box with a four-point base when it is. `direction` matters only for the upright form.
void MemBuild::makeBraceBarShape(const Mem_Buzai& m, const Mem_BraceZai& rec, PointXYZf p1,
                                 PointXYZf p2, bool upright, std::string_view direction) {
    if (!roomFor(false)) return;
    const Kozai_Shape& k = rec.Kozai;
    const float d = k.Size2 / 20;
    const bool flg12 = rec.ZaiFlg == 1 || rec.ZaiFlg == 2;
    ZukeiData& f = appendFigure();
    f.ShowFlg = -1;
    f.YaSyu = 0;
    f.YaSize = s.ArrowSize;
    ApplyStyle(f, braceStyle);
    f.Name = m.Name;
    f.SizeNum = 6;
    Dim(f.Size3D, 6);
    Dim(f.Takasa, 2);
    if (!upright) {
        LiftAcross(p1, p2, d);
        f.Syu = ZukeiData::SyuLine;
        const bool w = rec.Text2 == "W";
        // The result is 30 when the flag test and the "W" test agree and 31 when they differ.
        f.Keijo3D = flg12 ? (w ? 30 : 31) : (w ? 31 : 30);
        f.LineWidth = k.Size1;
        f.Size2 = k.Size2;
        const float sizes[6] = {k.Size1, k.Size2, k.Size1, k.Size2, k.Size4, 2 * k.Size3};
        for (int i = 0; i < 6; ++i) f.Size3D(i + 1) = sizes[i];
        f.PointNum = 2;
        Dim(f.X, 2);
        Dim(f.Y, 2);
        f.X(1) = 10 * p1.x, f.Y(1) = 10 * p1.y, f.Takasa(1) = 10 * p1.z;
        f.X(2) = 10 * p2.x, f.Y(2) = 10 * p2.y, f.Takasa(2) = 10 * p2.z;
        f.Koguchi1 = f.Koguchi2 = 2;
    } else {
        // lengthened by d at each end along its own axis
        const double ax = double(p2.x) - p1.x, ay = double(p2.y) - p1.y, az = double(p2.z) - p1.z;
        const double len = std::sqrt(ax * ax + ay * ay + az * az);
        // Two equal ends have no direction, and dividing by their zero length would spoil the
        // points.
        if (len > 0) {
            const double ux = ax / len, uy = ay / len, uz = az / len;
            // The member grows by 2 * d in all: with d = 10, one of length 300 becomes 320.
            p1 = {float(p1.x - d * ux), float(p1.y - d * uy), float(p1.z - d * uz)};
            p2 = {float(p2.x + d * ux), float(p2.y + d * uy), float(p2.z + d * uz)};
        }
        f.Syu = ZukeiData::SyuBox;
        f.Name += "_S";
        f.LineWidth = 1;
        f.Takasa(1) = 10 * p1.z;
        f.Takasa(2) = 10 * p2.z;
        f.Size3D(5) = k.Size4;
        f.Size3D(6) = k.Size3;
        const bool w = rec.Text3 == "W";
        const bool alongX = direction == "X";
        // The code flips with each of three conditions: the frame flag, the "W" text and the
        // direction of the bay. For flag 1, "W" and direction "X" it is 31; changing just one of
        // them gives 30.
        if (rec.ZaiFlg == 1)
            f.Keijo3D = alongX ? (w ? 31 : 30) : (w ? 30 : 31);
        else
            f.Keijo3D = alongX ? (w ? 30 : 31) : (w ? 31 : 30);
        const float x = 10 * p1.x, y = 10 * p1.y;
        const float a = k.Size1 / 2, b = k.Size2 / 2;
        f.PointNum = 4;
        Dim(f.X, 4);
        Dim(f.Y, 4);
        // The turned section lies with its depth along x. With Size1 = 200 and Size2 = 300 its
        // base is 300 in x by 200 in y, otherwise 200 by 300. The two outlines also start at
        // different corners and run in opposite senses.
        if (f.Keijo3D == ZukeiData::ShapeHBeamTurned) {
            const float px[4] = {x - b, x + b, x + b, x - b}, py[4] = {y + a, y + a, y - a, y - a};
            for (int i = 0; i < 4; ++i) f.X(i + 1) = px[i], f.Y(i + 1) = py[i];
        } else {
            const float px[4] = {x - a, x + a, x + a, x - a}, py[4] = {y - b, y - b, y + b, y + b};
            for (int i = 0; i < 4; ++i) f.X(i + 1) = px[i], f.Y(i + 1) = py[i];
        }
        // The base is rotated before the side sizes and the outline are made, so those steps work
        // on the turned points.
        if (m.Kakudo != 0) RotateFigurePoints(f, m.Kakudo);
        SetSideSizes(f);
        document::Make_BoxOutline12(f, "SET", f.Size3D(5), f.Size3D(6),
                                    f.Keijo3D == ZukeiData::ShapeHBeamTurned ? "X" : "Y");
        Dim(f.TopOffX, 2);
        Dim(f.TopOffY, 2);
        const Mem_Zahyo& z = m.Zahyo1;
        // The top is offset when the brace's own corners 1 and 2 do not stand plumb, before any
        // widening: a lean of 5 in x becomes 50 in the figure. In a plumb bay the offsets stay as
        // Dim left them.
        if (z.X(1) != z.X(2) || z.Y(1) != z.Y(2)) {
            f.TopOffX(1) = 10 * (z.X(2) - z.X(1));
            f.TopOffY(1) = 10 * (z.Y(2) - z.Y(1));
        }
    }
    setStoryLevels(f, m.Kai1, m.Kai2);
    f.TopNum = 2;
    f.TopOffNum = 0;
    // Cleared for the sloped form alone; the upright keeps the value it has after
    // Make_BoxOutline12.
    if (!upright) f.OutNum = 0;
    enterLastFigure();
}

// Draws the four sides of the frame: the uprights 1-2 and 3-4, then the lower side 1-3 and the
// upper side 2-4. A ZaiFlg of 255 means no frame. Equal TxNo values mark a bay running in "Y".
void MemBuild::braceBarsXY(const Mem_Buzai& m, const Mem_BraceZai& rec, const BayCorners& c) {
    if (rec.ZaiFlg == 255) return;
    const std::string_view dir = m.TxNo[0] == m.TxNo[1] ? "Y" : "X";
    makeBraceBarShape(m, rec, Corner(c, 1), Corner(c, 2), true, dir);
    makeBraceBarShape(m, rec, Corner(c, 3), Corner(c, 4), true, dir);
    makeBraceBarShape(m, rec, Corner(c, 1), Corner(c, 3), false, "");
    makeBraceBarShape(m, rec, Corner(c, 2), Corner(c, 4), false, "");
}

// Draws one bar from corner `code` (1 to 4) at BraceNum degrees to the opposite edge of the bay.
// halfMode is handed to Mem_BayCornerCopy; callers pass 1 for an undivided bay and 2 and 3 for the
// two passes of a divided one.
void MemBuild::braceSingle(const Mem_Buzai& m, int code, const Mem_BraceDanmen& sec,
                           const BayCorners& corners, int halfMode) {
    BayCorners w;
    Mem_BayCornerCopy(w, corners, halfMode);
    const BayFrame f = Mem_BayFrame(w);
    const double theta = sec.BraceNum * kMemPi / 180;
    const double c = std::cos(theta), s = std::sin(theta);
    const int i = code - 1;
    const double sx = f.LX[i], sz = f.LZ[i];
    // One direction per corner, each pointing into the bay: start corners go forward, far corners
    // back, lower ones up and upper ones down. Corner 2 at 45 degrees gives (0.71, -0.71).
    const double dirs[4][2] = {{c, s}, {c, -s}, {-c, s}, {-c, -s}};
    const double dx = sx + 100 * dirs[i][0], dz = sz + 100 * dirs[i][1];
    // Lower corners aim at the upper edge, through corners 2 and 4 (indices 1 and 3); upper
    // corners aim at the lower edge, indices 0 and 2.
    const bool top = code == 1 || code == 3;
    const int e1 = top ? 1 : 0, e2 = top ? 3 : 2;
    double ex = 0, ez = 0;
    // The point 100 further on only fixes the direction. From (0, 0) at 45 degrees, with the upper
    // edge level at 300, the crossing is (300, 300).
    geometry::Get_CrossPoint(sx, sz, dx, dz, f.LX[e1], f.LZ[e1], f.LX[e2], f.LZ[e2], ex, ez, 0);
    const PointXYZf end = Mem_BayToWorld(static_cast<float>(ex), 0, static_cast<float>(ez), f);
    makeBraceBar(sec, m, Corner(w, code), end);
}

// The "STB", single-bar and "V" patterns work on the brace's own corners and return early without
// a frame. The others use the bay widened by the frame record, if there is one, and draw the frame
// last. An unknown pattern draws nothing.
void MemBuild::buildBrace(const Mem_Buzai& m, const Mem_BraceDanmen& sec) {
    const std::string& pat = sec.Pattern;
    const BayCorners own = FromZahyo(m.Zahyo1);
    auto bar = [&](PointXYZf a, PointXYZf b) { makeBraceBar(sec, m, a, b); };

    if (pat == "STB") {
        bar(Corner(own, 1), Corner(own, 4));
        return;
    }
    if (pat == "ZL" || pat == "NL" || pat == "NR" || pat == "ZR") {
        // The code is the corner the bar starts from.
        const int code = pat == "ZL" ? 1 : pat == "NL" ? 2 : pat == "NR" ? 3 : 4;
        braceSingle(m, code, sec, own, 1);
        return;
    }
    if (pat == "V") {
        // Without an angle both bars run from the upper corners to the middle of the lower edge;
        // with one, each goes down from its upper corner at that angle.
        if (sec.BraceNum == 0) {
            const PointXYZf m13 = Mid(Corner(own, 1), Corner(own, 3));
            bar(Corner(own, 2), m13);
            bar(m13, Corner(own, 4));
        } else {
            braceSingle(m, 2, sec, own, 1);
            braceSingle(m, 4, sec, own, 1);
        }
        return;
    }
    if (pat != "Z" && pat != "N" && pat != "X" && pat != "K" && pat != "M" && pat != "D") return;

    // A number below 1 means no frame record. rec is then null and each pattern falls back to its
    // undivided form.
    const Mem_BraceZai* rec =
        m.BraceZaiNo >= 1 ? TableRecord(t.MemBraceBars, m.BraceZaiNo) : nullptr;
    const BayCorners bay = rec ? braceBayCorners(m) : own;
    const std::string text = rec ? rec->Text1 : std::string();
    const PointXYZf c1 = Corner(bay, 1), c2 = Corner(bay, 2), c3 = Corner(bay, 3),
                    c4 = Corner(bay, 4);
    const PointXYZf m13 = Mid(c1, c3), m24 = Mid(c2, c4);

    if (pat == "Z" || pat == "N") {
        const std::optional<int> n = rec ? WholeNumber(text) : std::optional<int>(1);
        if (n) {  // a panel text that is no number gives no bar
            if (pat == "Z") {
                if (*n == 1) {
                    bar(c1, c4);
                } else {
                    // Any number other than 1 gives two parallel bars, each spanning half the bay,
                    // so 3 draws the same as 2.
                    bar(c1, m24);
                    bar(m13, c4);
                }
            } else if (*n == 1) {
                bar(c2, c3);
            } else {
                bar(c2, m13);
                bar(m24, c3);
            }
        }
    } else if (pat == "X") {
        // Empty text counts as 0 and so gives a single cross.
        const double n = rec ? LeadingNumber(text) : 1;
        if (n <= 1) {
            bar(c1, c4);
            bar(c3, c2);
        } else if (n == 2) {
            // One cross in each half of the bay. Values above 1 other than 2 draw no bars.
            bar(c1, m24);
            bar(m13, c2);
            bar(m24, c3);
            bar(c4, m13);
        }
    } else if (pat == "K") {
        const std::string tk = (!rec || text.empty()) ? std::string("1") : text;
        const int passes = tk == "2" ? 2 : 1;
        for (int pass = 1; pass <= passes && !stopped; ++pass) {
            // One pass covers the undivided bay with mode 1; for "2" the passes use modes 2 and 3.
            const int mode = passes == 1 ? 1 : pass == 1 ? 2 : 3;
            BayCorners w;
            Mem_BayCornerCopy(w, bay, mode);
            const PointXYZf w1 = Corner(w, 1), w2 = Corner(w, 2), w3 = Corner(w, 3),
                            w4 = Corner(w, 4);
            const PointXYZf wm13 = Mid(w1, w3), wm24 = Mid(w2, w4);
            // Brace kind 2 runs the other way: the right and left diagonals and the two
            // halves of the bent bar swap corners.
            const bool turned = sec.BraceFlg == 2;
            // With an angle each bar ends where it meets the opposite edge, and "L" or "R" leaves
            // out one of the pair. Without one, "L" and "R" draw a full diagonal and the rest a
            // bent bar.
            if (sec.BraceNum != 0) {
                if (tk != "L") braceSingle(m, turned ? 2 : 1, sec, bay, mode);
                if (tk != "R") braceSingle(m, turned ? 4 : 3, sec, bay, mode);
            } else if (tk == "R") {
                turned ? bar(w2, w3) : bar(w1, w4);
            } else if (tk == "L") {
                turned ? bar(w1, w4) : bar(w2, w3);
            } else if (turned) {
                bar(w2, wm13);
                bar(wm13, w4);
            } else {
                // The bent bar runs from both lower corners to the middle of the upper edge; the
                // turned form above does the reverse.
                bar(w1, wm24);
                bar(wm24, w3);
            }
        }
    } else if (pat == "M") {
        const std::string tm = rec ? text : std::string();
        const int passes = tm == "2" ? 2 : 1;
        const BayFrame f = Mem_BayFrame(bay);
        const double theta = sec.BraceNum * kMemPi / 180;
        const double cs = std::cos(theta), sn = std::sin(theta);
        // Vertical distance from the starting level to the knee, where the three bars of one side
        // meet.
        const double p = sec.Val1;
        // local (LX, LZ) of a world point of the bay: corners from the frame, midpoints and
        // quarter points between them
        struct Local {
            double x, z;
        };
        const Local l1{f.LX[0], f.LZ[0]}, l2{f.LX[1], f.LZ[1]}, l3{f.LX[2], f.LZ[2]},
            l4{f.LX[3], f.LZ[3]};
        auto lmid = [](Local a, Local b, double t) {
            return Local{a.x + t * (b.x - a.x), a.z + t * (b.z - a.z)};
        };
        for (int pass = 1; pass <= passes && !stopped; ++pass) {
            const bool s2 = pass == 2;
            const bool flip = sec.BraceFlg == 2;
            // Far end of the third bar: for "1" the middle of the edge, for "2" the quarter point
            // of the current half (0.25, then 0.75), otherwise the corner on the opposite side of
            // the bay.
            auto third = [&](bool left, bool bottom) -> PointXYZf {
                if (tm == "1") return bottom ? m13 : m24;
                if (tm == "2") {
                    const float q = s2 ? 0.75f : 0.25f;
                    return bottom ? Lerp(c1, c3, q) : Lerp(c2, c4, q);
                }
                if (bottom) return left ? c3 : c1;
                return left ? c4 : c2;
            };
            for (int side = 0; side < 2 && !stopped; ++side) {
                const bool left = side == 0;
                if (left && tm == "R") continue;
                if (!left && tm == "L") continue;
                // False only in the first pass of "2", where the right side starts at the middle
                // of the edge. In the second pass the left side starts there and the right side at
                // the far corner.
                const bool far = s2 || tm != "2";
                PointXYZf a, second;
                Local la;
                double dx, dz;
                if (flip) {
                    if (left) {
                        a = s2 ? m24 : c2, la = s2 ? lmid(l2, l4, 0.5) : l2;
                        second = s2 ? m13 : c1;
                        dx = cs, dz = -sn;
                    } else {
                        a = far ? c4 : m24, la = far ? l4 : lmid(l2, l4, 0.5);
                        second = far ? c3 : m13;
                        // (cos, sin) lies on the same line as (-cos, -sin), which leads from the
                        // upper far corner down into the bay.
                        dx = cs, dz = sn;
                    }
                } else if (left) {
                    a = s2 ? m13 : c1, la = s2 ? lmid(l1, l3, 0.5) : l1;
                    second = s2 ? m24 : c2;
                    dx = cs, dz = sn;
                } else {
                    a = far ? c3 : m13, la = far ? l3 : lmid(l1, l3, 0.5);
                    second = far ? c4 : m24;
                    dx = -cs, dz = sn;
                }
                // The knee lies on the angled line at this level, above the lower start or below
                // the upper one. From (0, 0) at 45 degrees with p = 100 it is (100, 100).
                const double kh = flip ? la.z - p : la.z + p;
                const double reach = left ? 1000 : -1000;
                double kx = 0, kz = 0;
                geometry::Get_CrossPoint(la.x, la.z, la.x + 100 * dx, la.z + 100 * dz, la.x, kh,
                                         la.x + reach, kh, kx, kz, 0);
                const PointXYZf knee =
                    Mem_BayToWorld(static_cast<float>(kx), 0, static_cast<float>(kz), f);
                // The knee is tied to its starting point, to the point opposite on the other edge,
                // and to the third point.
                bar(a, knee);
                bar(second, knee);
                bar(third(left, flip), knee);
            }
        }
    } else {  // "D": knee braces at the corners
        const std::string td = rec ? (text.empty() ? std::string("1") : text) : std::string();
        const BayFrame f = Mem_BayFrame(bay);
        const double theta = sec.BraceNum * kMemPi / 180;
        const double tn = std::tan(theta);
        const double h = sec.Val1;
        // Joins a point d along the post from corner i to a point d / tan(theta) along the edge.
        // With d = 100 the edge point lies 100 away at 45 degrees and 57.7 away at 60 degrees. The
        // signs turn both distances into the bay.
        auto knee = [&](int i, double postSign, double edgeSign, double dFallback) {
            if (sec.BraceNum == 0 || tn == 0) return;  // no angle: no bar
            const double d = h > 0 ? h : dFallback;
            const PointXYZf post =
                Mem_BayToWorld(f.LX[i], 0, static_cast<float>(f.LZ[i] + postSign * d), f);
            const PointXYZf edge =
                Mem_BayToWorld(static_cast<float>(f.LX[i] + edgeSign * d / tn), 0, f.LZ[i], f);
            bar(post, edge);
        };
        // Stand in for d when Val1 is not positive; corners at 0 and 300 give 150.
        const double startMid = (double(f.LZ[0]) + f.LZ[1]) / 2;
        const double farMid = (double(f.LZ[2]) + f.LZ[3]) / 2;
        // "R" leaves out the start side and "L" the far side; other texts, or no record, draw all
        // four corners.
        if (td != "R") {
            knee(0, +1, +1, startMid);
            knee(1, -1, +1, startMid);
        }
        if (td != "L") {
            knee(2, +1, -1, farMid);
            knee(3, -1, -1, farMid);
        }
    }
    // The frame follows the bars, and is left out when building has been stopped meanwhile.
    if (rec && !stopped) braceBarsXY(m, *rec, bay);
}

}  // namespace plenova::import::members
