// Columns, girders, small beams, slabs, footings and piles.

#include <cmath>
#include <utility>

#include "document/figure_shape.h"
#include "import/members/member_build_context.h"

namespace plenova::import::members {

using document::ZukeiData;

namespace {

// Exchanges points 1 and 2 in the three coordinate lists, so both must exist. The story numbers
// are not part of this record; a caller that turns a member has to keep Kai1 and Kai2 in step
// itself.
void SwapEnds(Mem_Zahyo& z) {
    std::swap(z.X(1), z.X(2));
    std::swap(z.Y(1), z.Y(2));
    std::swap(z.Z(1), z.Z(2));
}

// The sizes are spread evenly about the centre: x0 = 1000 and dx = 600 give 700 and 1300. Either
// order starts along a side of length dx, so side 1 is the X size and side 2 the Y size. They
// differ in start corner and direction: counter-clockwise from the bottom left, clockwise from the
// top left.
void SetBoxCorners(ZukeiData& f, float x0, float y0, float dx, float dy, bool fromBottomLeft) {
    f.PointNum = 4;
    Dim(f.X, 4);
    Dim(f.Y, 4);
    const float l = x0 - dx / 2, r = x0 + dx / 2, b = y0 - dy / 2, tp = y0 + dy / 2;
    if (fromBottomLeft) {  // (l, b), (r, b), (r, t), (l, t)
        f.X(1) = l, f.Y(1) = b, f.X(2) = r, f.Y(2) = b;
        f.X(3) = r, f.Y(3) = tp, f.X(4) = l, f.Y(4) = tp;
    } else {  // (l, t), (r, t), (r, b), (l, b)
        f.X(1) = l, f.Y(1) = tp, f.X(2) = r, f.Y(2) = tp;
        f.X(3) = r, f.Y(3) = b, f.X(4) = l, f.Y(4) = b;
    }
}

bool InH(int16_t katachi) {
    return katachi == ShapeH || katachi == ShapeBuiltH;
}

}  // namespace

// Builds one figure of a column, concrete or steel, chosen by Kozo and the pass k. An SRC column
// needs pass 1 before its steel passes: pass 1 leaves the concrete size in cDx and cDy and puts
// the ends and stories of the member in order, and the later passes rely on both. The end swap
// changes the member record itself.
void MemBuild::makeColumn(Mem_Buzai& m, const Mem_HashiraDanmen& sec, int k, ZukeiData& f) {
    const bool src = sec.Kozo == KozoSRC;
    // 1. the lower end first
    if (src && k > 1) {
        // Only the steel points are turned here. Kai1 and Kai2 were swapped together with Zahyo1
        // in pass 1 if that was needed, and a second swap would undo it.
        if (m.Zahyo2.Z(1) > m.Zahyo2.Z(2)) SwapEnds(m.Zahyo2);
    } else if (m.Zahyo1.Z(1) > m.Zahyo1.Z(2)) {
        SwapEnds(m.Zahyo1);
        std::swap(m.Kai1, m.Kai2);
    }
    // Forgets the concrete of the column built before. Otherwise a pure steel column without sizes
    // would take its fallback from another column's concrete.
    if (k == 1) cDx = cDy = 0;

    f.SizeNum = 4;
    Dim(f.Size3D, 4);
    if (sec.Kozo == KozoRC || (src && k == 1)) {
        // concrete: a box, or a 72-sided cylinder for a round section
        f.Name += "_RC";
        // Centimetres become millimetres: Dx[0] = 80 gives 800. A Dy[0] of 0 stands for a square
        // or a true circle, so dx is used again.
        const float dx = 10 * sec.Dx[0];
        const float dy = sec.Dy[0] == 0 ? dx : 10 * sec.Dy[0];
        const float x0 = 10 * m.Zahyo1.X(1), y0 = 10 * m.Zahyo1.Y(1);
        Dim(f.Takasa, 2);
        if (sec.Keijo == 2) {
            f.Syu = ZukeiData::SyuCylinder;
            f.Keijo3D = ZukeiData::ShapeRound;
            MakeRing(f, x0, y0, dx / 2, dy / 2);
            Dim(f.Kai, 4);
            Dim(f.Lvl, 4);
            f.Kai(1) = m.Kai1;
            f.Kai(2) = f.Kai(3) = f.Kai(4) = m.Kai2;
        } else {
            f.Syu = ZukeiData::SyuBox;
            f.Keijo3D = ZukeiData::ShapeBar;
            f.LineWidth = 1;
            SetBoxCorners(f, x0, y0, dx, dy, true);
            Dim(f.Kai, 2);
            Dim(f.Lvl, 2);
            f.Kai(1) = m.Kai1;
            f.Kai(2) = m.Kai2;
        }
        ApplyStyle(f, s.Style.ColumnRC);
        f.TopNum = 2;
        f.OutNum = 0;
        f.Takasa(1) = 10 * m.Zahyo1.Z(1);
        f.Takasa(2) = 10 * m.Zahyo1.Z(2);
        // Lvl is the height above the story, not the absolute height: an end at 3050 on a story at
        // 3000 gets 50. Kai has to be filled before this, as it selects the story.
        f.Lvl(1) = f.Takasa(1) - storyLevel(f.Kai(1));
        f.Lvl(2) = f.Takasa(2) - storyLevel(f.Kai(2));
        if (sec.Keijo == 2) f.Lvl(3) = f.Lvl(4) = f.Lvl(2);
        if (m.Kakudo != 0) RotateFigurePoints(f, m.Kakudo);
        SetSideSizes(f);
        // Kept for the steel passes of the same column, which derive their fallback sizes from
        // these two.
        cDx = f.Size3D(1);
        cDy = f.Size3D(2);
    } else {
        // steel
        f.Name += "_S";
        f.LineWidth = 1;
        f.TopNum = 2;
        f.OutNum = 0;
        const Mem_Zahyo& p = (src && k > 1) ? m.Zahyo2 : m.Zahyo1;
        Dim(f.Takasa, 2);
        f.Takasa(1) = 10 * p.Z(1);
        f.Takasa(2) = 10 * p.Z(2);
        setStoryLevels(f, m.Kai1, m.Kai1);
        const float cx = 10 * p.X(1), cy = 10 * p.Y(1);
        ApplyStyle(f, s.Style.ColumnS);
        const Kozai_Shape& s0 = sec.Kozai[0];
        const Kozai_Shape& s2 = sec.Kozai2[0];
        const uint8_t h = sec.Hoko[0];
        // Behind concrete of 800 by 600 the steel becomes 600 by 400, 100 mm inside the faces.
        // With no concrete pass before it the fallback is 100 by 100.
        const float fbB = cDx > 0 ? cDx - 200 : 100;  // fallback sizes
        const float fbW = cDx > 0 ? cDy - 200 : 100;

        if (s0.Katachi == ShapePipe) {
            f.Syu = ZukeiData::SyuCylinder;
            f.Keijo3D = ZukeiData::ShapeRound;
            float rx = s0.Size6 / 2, ry = s0.Size6 / 2;
            if (rx == 0) {
                // No diameter: the radii are the concrete size less 200 mm, which without a
                // concrete copy before it are −200, −200: a circle of radius 200 mm.
                rx = cDx - 200;
                ry = cDy - 200;
                // Fault fixed here: behind a concrete copy (an SRC column) that radius would
                // put the steel pipe outside its own concrete (an 800 mm column would get a
                // pipe 1200 mm across), so there the concrete size less 200 mm is the pipe's
                // diameter instead.
                if (cDx > 0) {
                    // With 800 mm of concrete fbB is 600, which makes the radius 300.
                    rx = fbB / 2;
                    ry = fbW / 2;
                }
            }
            MakeRing(f, cx, cy, rx, ry);
            SetSideSizes(f);
        } else {
            f.Syu = ZukeiData::SyuBox;
            float b = 0, w = 0, t5 = 0, t6 = 0;
            int extra = 0;  // 0 none, 1 channel (Size3D(5)), 2 H (Size3D(5), Size3D(6))
            std::string_view axis = "Y";
            // A single zero replaces the whole set, so a fallback width is not combined with a
            // real thickness. Both thicknesses then become 30.
            auto fallbackIfZero = [&](std::initializer_list<float> sizes) {
                for (float v : sizes) {
                    if (v == 0) {
                        b = fbB;
                        w = fbW;
                        t5 = t6 = 30;
                        return;
                    }
                }
            };
            if (s0.Katachi == ShapeBox || s0.Katachi == ShapeBuiltBox) {
                f.Keijo3D = ZukeiData::ShapeBar;
                b = s0.Size1, w = s0.Size2;
                if (b == 0 || w == 0) b = fbB, w = fbW;
            } else if (s0.Katachi == ShapeChannel) {
                extra = 1;
                // Along X the first shape is used with its two outer sizes exchanged, because it
                // lies turned in plan. Other direction codes take the shape from Kozai2
                // unexchanged. The axis text hands the same choice on to the outline.
                if (h == HokoX) {
                    f.Keijo3D = ZukeiData::ShapeChannel;
                    b = s0.Size2, w = s0.Size1, t5 = s0.Size5;
                    axis = "X";
                } else {
                    f.Keijo3D = ZukeiData::ShapeNone;
                    b = s2.Size1, w = s2.Size2, t5 = s2.Size5;
                }
                fallbackIfZero({b, w, t5});
            } else if (h == HokoCrossed && k == 2 &&
                       (s0.Katachi == ShapeT || s2.Katachi == ShapeT)) {
                // A crossed section with a T in it is reduced to a plain rectangle: Size2 of one
                // shape gives the X size, Size2 of the other the Y size, and no thickness is kept.
                f.Keijo3D = ZukeiData::ShapeBar;
                b = s0.Size2, w = s2.Size2;
            } else if (InH(s0.Katachi) && InH(s2.Katachi)) {
                extra = 2;
                // A crossed section is drawn over several passes: k = 2 takes the turned first
                // shape, another steel pass the upright shape from Kozai2. With Size1 = 200 and
                // Size2 = 400 the turned H fills 400 by 200 in plan, the upright one 200 by 400.
                if (h == HokoX || (h == HokoCrossed && k == 2)) {
                    f.Keijo3D = ZukeiData::ShapeHBeamTurned;
                    b = s0.Size2, w = s0.Size1, t5 = s0.Size4, t6 = s0.Size3;
                    axis = "X";
                } else {
                    f.Keijo3D = ZukeiData::ShapeHBeam;
                    b = s2.Size1, w = s2.Size2, t5 = s2.Size4, t6 = s2.Size3;
                }
                fallbackIfZero({b, w, t5, t6});
            } else {
                // other shapes (and codes the file does not define): a plain box
                f.Keijo3D = ZukeiData::ShapeBar;
                b = fbB, w = fbW;
            }
            SetBoxCorners(f, cx, cy, b, w, f.Keijo3D == ZukeiData::ShapeHBeam);
            // The thickness slots must exist before they are written below: a plain box has 4
            // sizes, a channel 5 and an H 6.
            f.SizeNum = static_cast<int16_t>(4 + (extra == 1 ? 1 : extra == 2 ? 2 : 0));
            Dim(f.Size3D, f.SizeNum);
            if (extra >= 1) f.Size3D(5) = t5;
            if (extra == 2) f.Size3D(6) = t6;
            SetSideSizes(f);
            // The crossed T case is the one branch above without a fallback of its own. Both sizes
            // are replaced together when either is zero.
            if (f.Size3D(1) == 0 || f.Size3D(2) == 0) {
                f.Size3D(1) = f.Size3D(3) = fbB;
                f.Size3D(2) = f.Size3D(4) = fbW;
            }
            if (m.Kakudo != 0) RotateFigurePoints(f, m.Kakudo);
            // The outline comes last, so that it is made from the corners already turned by Kakudo
            // and the thicknesses already in Size3D.
            if (extra == 1) {
                document::Make_BoxOutline8(f, "SET", f.Size3D(5), axis);
            } else if (extra == 2) {
                document::Make_BoxOutline12(f, "SET", f.Size3D(5), f.Size3D(6), axis);
            }
        }
    }
    // a slanted column records the plan offset of its top
    if (m.Zahyo1.X(1) != m.Zahyo1.X(2) || m.Zahyo1.Y(1) != m.Zahyo1.Y(2)) {
        // Top minus bottom holds only because the lower end was put first. Zahyo1 is used in the
        // steel passes too. A top 30 cm further along X gives 300.
        f.TopOffX(1) = 10 * (m.Zahyo1.X(2) - m.Zahyo1.X(1));
        f.TopOffY(1) = 10 * (m.Zahyo1.Y(2) - m.Zahyo1.Y(1));
    }
}

// Builds a girder or small beam as a two-point line whose width is LineWidth and whose depth is
// Size2. For SRC, pass 1 gives the concrete and pass 2 the steel on the points of Zahyo2. Unlike a
// column it needs nothing from an earlier pass and leaves the member unchanged.
void MemBuild::makeBeam(const Mem_Buzai& m, const Mem_HariDanmen& sec, int k, ZukeiData& f) {
    const bool girder = m.Syu == KindGirder;
    f.Syu = ZukeiData::SyuLine;
    f.SizeNum = 4;
    // The centre shape counts. Only a girder whose centre has no Size1 falls back to its start
    // shape; a small beam stays with the centre even then.
    const Kozai_Shape& shape = (!girder || sec.Kozai[1].Size1 != 0) ? sec.Kozai[1] : sec.Kozai[0];
    float t5 = 0, t6 = 0;
    bool thick = false;
    if (sec.Kozo == KozoRC || (sec.Kozo == KozoSRC && k == 1)) {
        f.Name += "_RC";
        f.Keijo3D = ZukeiData::ShapeBar;
        f.LineWidth = 10 * sec.B[1];
        f.Size2 = 10 * sec.D[1];
        ApplyStyle(f, girder ? s.Style.GirderRC : s.Style.BeamRC);
    } else {
        f.Name += "_S";
        ApplyStyle(f, girder ? s.Style.GirderS : s.Style.BeamS);
        const Kozai_Shape& k0 = sec.Kozai[0];
        const int16_t c = shape.Katachi;
        if (c == ShapeBox || c == ShapeBuiltBox) {
            f.Keijo3D = ZukeiData::ShapeBar;
            f.LineWidth = shape.Size1;
            f.Size2 = shape.Size2;
        } else if (c == ShapePipe) {
            f.Keijo3D = ZukeiData::ShapeRound;
            f.LineWidth = shape.Size6;
            f.Size2 = shape.Size6;
        } else if (girder && c == ShapeChannel) {
            f.Keijo3D = ZukeiData::ShapeChannel;
            f.LineWidth = k0.Size1;
            f.Size2 = k0.Size2;
            t5 = k0.Size4, t6 = k0.Size3, thick = true;
        } else if (girder && c == ShapePairedChannel) {
            f.Keijo3D = ZukeiData::ShapeHBeam;
            // The pair is drawn as one H twice as wide as a single channel: Size1 = 90 gives 180.
            f.LineWidth = 2 * k0.Size1;
            f.Size2 = k0.Size2;
            t5 = k0.Size4, t6 = k0.Size3, thick = true;
        } else {
            // Small beams with a channel or paired channel also end up here, since the two
            // branches above accept girders only.
            f.Keijo3D = (girder && (c == ShapeWideH || c == ShapeWideH2)) ? 31 : 30;
            f.LineWidth = shape.Size1;
            f.Size2 = shape.Size2;
            t5 = shape.Size4, t6 = shape.Size3, thick = true;
            if (shape.Size1 == 0 || shape.Size2 == 0) {
                // no steel sizes: the concrete size less 200 mm (at least 100 mm)
                f.LineWidth = 10 * sec.B[1] - 200;
                f.Size2 = 10 * sec.D[1] - 200;
                // A width of 40 cm gives 400 - 200 = 200, while a missing width gives -200 and
                // becomes 100. The negated test catches a NaN as well.
                if (!(f.LineWidth > 0)) f.LineWidth = 100;
                if (!(f.Size2 > 0)) f.Size2 = 100;
                t5 = t6 = 30;
            }
        }
    }
    if (thick) f.SizeNum = 6;
    Dim(f.Size3D, f.SizeNum);
    f.Size3D(1) = f.LineWidth;
    f.Size3D(2) = f.Size2;
    f.Size3D(3) = f.LineWidth;
    f.Size3D(4) = f.Size2;
    if (thick) {
        f.Size3D(5) = t5;
        f.Size3D(6) = t6;
    }
    const Mem_Zahyo& p = (sec.Kozo == KozoSRC && k == 2) ? m.Zahyo2 : m.Zahyo1;
    f.PointNum = 2;
    Dim(f.X, 2);
    Dim(f.Y, 2);
    Dim(f.Takasa, 2);
    f.TopNum = 2;
    f.OutNum = 0;
    const float below = girder ? 3.0f : 6.0f;  // drawn just below the stored top level
    for (int i = 1; i <= 2; ++i) {
        f.X(i) = 10 * p.X(i);
        f.Y(i) = 10 * p.Y(i);
        f.Takasa(i) = 10 * p.Z(i) - below;
        // Only a pure steel pipe girder is lowered by its radius as well. With Z = 300 cm and a
        // 300 mm pipe the height is 3000 - 3 - 150 = 2847.
        if (sec.Kozo == KozoS && girder && shape.Katachi == ShapePipe)
            f.Takasa(i) -= shape.Size6 / 2;
    }
    setStoryLevels(f, m.Kai1, m.Kai2);
}

// Builds a slab or footing from its outline, either level with a bottom and a top height or sloped
// with two points that define the plane. The member needs at least three points, as the level test
// reads Z(3) unchecked.
void MemBuild::makeSlabOrFooting(const Mem_Buzai& m, float thickness, bool slab, ZukeiData& f) {
    const int32_t n = m.Zahyo1.Num;
    f.Syu = ZukeiData::SyuPolygon;
    f.LineWidth = 1;
    ApplyStyle(f, s.Style.Pile);
    // A footing keeps the pile style set above; a slab gets its own style applied over it.
    if (slab) ApplyStyle(f, s.Style.Slab);
    f.PointNum = n;
    Dim(f.X, n);
    Dim(f.Y, n);
    Dim(f.Takasa, std::max<int32_t>(n, 2));
    for (int32_t i = 1; i <= n; ++i) {
        f.X(i) = 10 * m.Zahyo1.X(i);
        f.Y(i) = 10 * m.Zahyo1.Y(i);
        f.Takasa(i) = 10 * m.Zahyo1.Z(i);
    }
    if (!slab && m.Kakudo != 0) RotateFigurePoints(f, m.Kakudo);
    f.TopNum = 2;
    f.OutNum = 0;
    Dim(f.Kai, 4);
    Dim(f.Lvl, 4);
    f.Kai(1) = m.Kai1;
    f.Kai(2) = m.Kai2;
    f.Kai(3) = f.Kai(4) = m.Kai1;
    const float l1 = storyLevel(m.Kai1), l2 = storyLevel(m.Kai2);
    // First values only: the level case below replaces Lvl 1 and 2, the sloped case Lvl 3 and 4.
    f.Lvl(1) = f.Takasa(1) - l1 - 10 * thickness;
    f.Lvl(2) = f.Lvl(3) = f.Lvl(4) = f.Takasa(1) - l2;

    const auto& z = m.Zahyo1.Z;
    // The heights are compared exactly and only for the first four points; later points do not
    // influence the choice.
    bool flat = z(1) == z(2) && z(2) == z(3) && (n < 4 || z(4) == z(1));
    PointXYZf c, p;
    if (!flat) {
        const std::span<const float> xs(&m.Zahyo1.X(1), n), ys(&m.Zahyo1.Y(1), n),
            zs(&m.Zahyo1.Z(1), n);
        // corners in one line give no plane: the outline is then built level
        flat = Make_PlaneFromPoints(xs, ys, zs, c, p) == 0;
    }
    if (flat) {
        // The top must be copied before the bottom is lowered. Z = 300 cm and a thickness of 15 cm
        // give a bottom of 2850 and a top of 3000, or 2991 for a slab.
        f.Takasa(2) = f.Takasa(1);
        f.Takasa(1) -= 10 * thickness;
        if (slab) f.Takasa(2) -= 9;  // a slab's top lies 9 mm below its stored level
        f.Lvl(1) = f.Takasa(1) - l1;
        f.Lvl(2) = f.Takasa(2) - l2;
        return;
    }
    f.Koubai = 2;
    f.Size2 = 10 * thickness;
    f.TopNum = 4;
    Dim(f.TopTakasa, 4);
    f.OutNum = 2;
    Dim(f.OutX, 2);
    Dim(f.OutY, 2);
    // The slope is passed on as two points with heights: the middle of the lowest edge and a point
    // 200 cm, here 2000 mm, uphill from it.
    f.OutX(1) = 10 * c.x;
    f.OutY(1) = 10 * c.y;
    f.TopTakasa(2) = 10 * c.z;
    f.OutX(2) = 10 * p.x;
    f.OutY(2) = 10 * p.y;
    f.TopTakasa(3) = 10 * p.z;
    f.Kai(3) = f.Kai(4) = m.Kai1;
    f.Lvl(3) = f.TopTakasa(2) - l1;
    f.Lvl(4) = f.TopTakasa(3) - l1;
}

// Builds a pile as an upright cylinder. The lower end is put first, together with its story,
// because the plan position is taken from point 1 and the heights are stored bottom to top. The
// swap stays in the member record.
void MemBuild::makePile(Mem_Buzai& m, const Mem_KuiDanmen& sec, ZukeiData& f) {
    f.SizeNum = 4;
    if (m.Zahyo1.Z(1) > m.Zahyo1.Z(2)) {
        SwapEnds(m.Zahyo1);
        std::swap(m.Kai1, m.Kai2);
    }
    const float d = 10 * sec.Size[1];
    f.Syu = ZukeiData::SyuCylinder;
    f.Keijo3D = ZukeiData::ShapeRound;
    ApplyStyle(f, s.Style.Pile);
    // Size[1] = 60 cm gives d = 600 and both radii 300.
    MakeRing(f, 10 * m.Zahyo1.X(1), 10 * m.Zahyo1.Y(1), d / 2, d / 2);
    f.TopNum = 2;
    f.OutNum = 0;
    Dim(f.Takasa, 2);
    Dim(f.Kai, 4);
    Dim(f.Lvl, 4);
    f.Takasa(1) = 10 * m.Zahyo1.Z(1);
    f.Takasa(2) = 10 * m.Zahyo1.Z(2);
    f.Kai(1) = m.Kai1;
    f.Kai(2) = f.Kai(3) = f.Kai(4) = m.Kai2;
    f.Lvl(1) = f.Takasa(1) - storyLevel(m.Kai1);
    f.Lvl(2) = f.Lvl(3) = f.Lvl(4) = f.Takasa(2) - storyLevel(m.Kai2);
    Dim(f.Size3D, 4);
    SetSideSizes(f);
}

}  // namespace plenova::import::members
