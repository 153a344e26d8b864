/*
 * Prepares the texts of a page as one display list per line and later places those lines in the 3D
 * scene. Building comes first: figure texts, dimension values and machine names are split into
 * lines, and the list ids are stored under the figure, sheet or machine number. The drawing
 * functions then look records up by the same numbers, derive letter size and direction from the
 * figure, and emit transforms and list calls into the sink. Unknown numbers give an empty record,
 * which draws no lines, so callers need no check of their own.
 */
#include "view3d/core/text_lists.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "document/levels.h"
#include "view3d/core/angles.h"
#include "view3d/models/bars.h"
#include "view3d/models/tubes.h"

namespace plenova::view3d::core {

using document::PageData;
using document::ZukeiData;
using geometry::Vec3;
using models::MeshSink;

namespace {

// Lookups return references, so the empty answer has to be an object that outlives the call.
const TextListRec kEmpty{};

float PointHeight(const ZukeiData& z, int i) {
    return z.Takasa.contains(i) ? z.Takasa(i) : 0.0f;
}
float PX(const ZukeiData& z, int i) {
    return z.X.contains(i) ? z.X(i) : 0.0f;
}
float PY(const ZukeiData& z, int i) {
    return z.Y.contains(i) ? z.Y(i) : 0.0f;
}

// Expects a value of zero or more, since a minus sign would be counted as a digit. A comma goes in
// wherever the number of digits left is a multiple of three: 1234567 becomes 1,234,567.
std::string GroupThousands(long long whole) {
    std::string digits = std::to_string(whole);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// The common quantities of one text figure.
struct TextFrame {
    float A = 0;           // direction of the text, whole degrees
    float dx = 1, dy = 0;  // unit vector from point 1 to point 2
    float SX = 0, SY = 0;  // one character's width, one line's height
    int lines = 0;         // lines to place (0 when the record has no lines or characters)
};

// Splits the text block into equal cells: a block 4000 wide and 900 high with 8 characters in its
// longest line and 3 lines gives SX 500 and SY 300. The angle is rounded to whole degrees, while
// dx and dy keep the exact direction. Coinciding points leave the default direction along x.
TextFrame FrameOf(const ZukeiData& z, const TextListRec& r) {
    TextFrame f;
    const float x1 = PX(z, 1), y1 = PY(z, 1), x2 = PX(z, 2), y2 = PY(z, 2);
    f.A = std::nearbyint(GL_AngleDeg(x1, y1, x2, y2));
    const float ex = x2 - x1, ey = y2 - y1;
    const float L = std::sqrt(ex * ex + ey * ey);
    if (L > 0) {
        f.dx = ex / L;
        f.dy = ey / L;
    }
    // A text without lines or without characters places no lines (its plate stays).
    if (r.MaxLen > 0 && r.LineNum > 0) {
        f.SX = z.TextW / r.MaxLen;
        f.SY = z.TextH / r.LineNum;
        // Limiting the count to the stored ids keeps the index in CallLine inside ListNo.
        f.lines = std::min(static_cast<int>(std::nearbyint(r.LineNum)),
                           static_cast<int>(r.ListNo.size()));
    }
    return f;
}

// Lines count from 1 and ids are stored from 0. An id of 0 marks a line with nothing to draw,
// which still takes up its row because the caller has already stepped past it.
void CallLine(MeshSink& sink, const TextListRec& r, int l) {
    const int32_t list = r.ListNo[static_cast<std::size_t>(l - 1)];
    if (list != 0) sink.callTextList(list);
}

// Works from the figure's own points, not from the position the line loop has reached. A lying
// plate is centred by moving half the width along the text and half the height across it, then
// sinks below the letters. A standing plate gets its offset through FX and FY instead, because its
// matrix starts at point 1.
void DrawPlate(MeshSink& sink, const ZukeiData& z, const TextFrame& f, TextFacing facing) {
    if (z.TextWaku == 0) return;
    float X = PX(z, 1), Y = PY(z, 1), Z = PointHeight(z, 1);
    sink.normal({0, 0, 1});
    sink.pushMatrix();
    float FX = 0, FY = 0;
    if (z.Text3D != 0) {
        sink.translate({X, Y, Z});
        FX = 0.5f * z.TextW;
        FY = 0.4f * z.TextH;
        // The plate of a facing text turns with its lines.
        if (z.Text3D == 1) sink.rotate(facing.facingAngle, {0, 0, 1});
        sink.rotate(90, {1, 0, 0});
    } else {
        sink.translate({X + f.dx * z.TextW / 2 + f.dy * z.TextH / 2,
                        Y + f.dy * z.TextW / 2 - f.dx * z.TextH / 2, Z - 100});
    }
    // Applied after the plate has been stood up, so for standing texts this turns the plate within
    // its own upright plane.
    sink.rotate(f.A, {0, 0, 1});
    sink.material(z.TextWakuCr, 0.2f);
    // The round plate's "diameter 0.6 · TextW" is the tube's radius argument: a disc of radius
    // 0.6 · TextW (wider than the block's half width, so it stands out behind the text).
    if (z.TextWaku == 2)
        models::GL_TubeSeg(sink, true, 0.6f * z.TextW, {FX, FY, -100}, {FX, FY, -50}, 50);
    else
        models::GL_BoxSolid(sink, true, z.TextH, z.TextW, {FX, FY, -100}, {FX, FY, -50});
    sink.popMatrix();
}

}  // namespace

// Numbers start at 1 and slot 0 is only a filler, so 0 and negative numbers get the empty record
// just like numbers past the end.
const TextListRec& PageTextLists::figure(int32_t no) const {
    return no >= 1 && no < static_cast<int32_t>(GL_TextLists.size()) ? GL_TextLists[no] : kEmpty;
}
const TextListRec& PageTextLists::sheetFigure(int32_t sheet, int32_t no) const {
    if (sheet < 1 || sheet >= static_cast<int32_t>(GL_ElevTextLists.size())) return kEmpty;
    const auto& row = GL_ElevTextLists[sheet];
    return no >= 1 && no < static_cast<int32_t>(row.size()) ? row[no] : kEmpty;
}
const TextListRec& PageTextLists::machine(int32_t no) const {
    return no >= 1 && no < static_cast<int32_t>(GL_MacTextLists.size()) ? GL_MacTextLists[no]
                                                                        : kEmpty;
}

// Counts UTF-8 characters by skipping continuation bytes (binary 10xxxxxx): a text of two
// three-byte characters counts as 2, not 6.
int32_t CharCount(const std::string& text) {
    int32_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Only the pair CR LF separates; a lone CR or LF stays inside its piece. There is one piece more
// than there are separators, so a trailing separator yields a final empty piece and an empty text
// yields one empty piece.
std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find("\r\n", start);
        if (at == std::string::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 2;
    }
}

// Whole lengths show no decimals, others show two: 5000 gives 5,000 and 1234.5 gives 1,234.50.
// Zero, negative, non-finite and very large lengths give an empty text, and so no line at all. The
// upper limit also keeps the product with 100 within long long.
std::string FormatDimensionLength(double length) {
    if (!std::isfinite(length) || length < 0 || length > 1e15) return {};
    const double whole = std::floor(length);
    if (length == whole) return whole == 0 ? std::string() : GroupThousands((long long)whole);
    // Rounding to hundredths before splitting lets a carry reach the whole part: 12.999 becomes
    // 1300 hundredths and prints as 13.00.
    const long long cents = std::llround(length * 100.0);
    char frac[4];
    std::snprintf(frac, sizeof frac, "%02lld", cents % 100);
    return GroupThousands(cents / 100) + "." + frac;
}

std::string FigureText3D(const ZukeiData& z) {
    if (z.Syu == 3) {
        const double ex = double(PX(z, 2)) - PX(z, 1), ey = double(PY(z, 2)) - PY(z, 1);
        const double ez = double(PointHeight(z, 2)) - PointHeight(z, 1);
        // Narrowing to float drops tiny remainders of the square root, so a length of 5000.0001
        // counts as whole and prints without decimals.
        const float d = static_cast<float>(std::sqrt(ex * ex + ey * ey + ez * ez));
        return FormatDimensionLength(d);
    }
    if (z.Syu == 4) return z.Name;
    return {};
}

// Empty pieces keep their row with id 0 but do not count towards MaxLen. A text of AB, an empty
// line and ABCD gives LineNum 3, MaxLen 4 and ids only in rows 1 and 3. Without a maker the ids
// are 0, yet the measurements are still taken.
TextListRec MakeTextRecord(const std::string& text, const std::string& font,
                           const LineListMaker& make) {
    TextListRec r;
    if (text.empty()) return r;
    const std::vector<std::string> pieces = SplitCrLf(text);
    r.LineNum = static_cast<float>(pieces.size());
    r.ListNo.assign(pieces.size(), 0);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (pieces[k].empty()) continue;
        r.ListNo[k] = make ? make(pieces[k], font) : 0;
        r.MaxLen = std::max(r.MaxLen, static_cast<float>(std::max(CharCount(pieces[k]), 1)));
    }
    return r;
}

void GL_MakeTextLists(const PageData& page, int32_t macControlNo, const LineListMaker& make,
                      PageTextLists& lists) {
    auto figureRecord = [&](const ZukeiData& z) {
        return MakeTextRecord(FigureText3D(z), z.FontName, make);
    };
    const int32_t zn = std::max<int32_t>(page.ZuCount, 0);
    // One slot more than the count lets the figure number serve directly as the index. Numbers
    // missing from the page keep a blank record.
    lists.GL_TextLists.assign(static_cast<std::size_t>(zn) + 1, TextListRec{});
    for (int32_t j = 1; j <= zn; ++j)
        if (page.Zu.contains(j)) lists.GL_TextLists[j] = figureRecord(page.Zu(j));

    if (page.RtCount > 0) {
        lists.GL_ElevTextLists.assign(static_cast<std::size_t>(page.RtCount) + 1, {});
        for (int32_t i = 1; i <= page.RtCount; ++i) {
            if (!page.Rt.contains(i)) continue;
            const auto& rt = page.Rt(i);
            auto& row = lists.GL_ElevTextLists[i];
            const int32_t n = std::max<int32_t>(rt.ZuCount, 0);
            row.assign(static_cast<std::size_t>(n) + 1, TextListRec{});
            for (int32_t j = 1; j <= n; ++j)
                if (rt.Zu.contains(j)) row[j] = figureRecord(rt.Zu(j));
        }
    }

    if (page.McCount > 0) {
        lists.GL_MacTextLists.assign(static_cast<std::size_t>(page.McCount) + 1, TextListRec{});
        for (int32_t k = 1; k <= page.McCount; ++k) {
            // A machine without a name is passed over before the marker test, so the marker record
            // is made only for a controlled machine that has a name.
            if (!page.Mc.contains(k) || page.Mc(k).Name.empty()) continue;
            lists.GL_MacTextLists[k] = MakeTextRecord(page.Mc(k).Name, kLabelFont, make);
            if (k == macControlNo)
                lists.GL_MacMarker = MakeTextRecord(kMarkerText, kLabelFont, make);
        }
    }
}

namespace {

// The label transform: facing the orbit viewer, upright, a letter 1686 mm high.
void DrawLabelLines(MeshSink& sink, const TextListRec& r, const Vec3& anchor, float rotZ) {
    for (int32_t list : r.ListNo) {
        if (list == 0) continue;
        sink.pushMatrix();
        sink.translate(anchor);
        // Transforms reach the letters in reverse order: scaled first, moved back by half of the
        // 874 cell width, stood upright, and finally turned against the view's rotation. Scaling
        // before the shift would multiply the 437 by 874.
        sink.rotate(-rotZ, {0, 0, 1});
        sink.rotate(90, {1, 0, 0});
        sink.translate({-437, 0, 0});
        sink.scale({874, 1686, 337.2f});
        sink.callTextList(list);
        sink.popMatrix();
    }
}

// Line l of a text at `at`: standing and turned to the viewer (Text3D 1; `centred` moves the
// line back by half its width), standing in the text's direction (2) or lying in it (others).
void PlaceTextLine(MeshSink& sink, const ZukeiData& z, const TextListRec& r, const TextFrame& f,
                   TextFacing facing, int l, const Vec3& at, bool centred) {
    sink.pushMatrix();
    sink.translate(at);
    if (z.Text3D == 1) {
        sink.rotate(facing.facingAngle, {0, 0, 1});
        sink.rotate(90, {1, 0, 0});
        // The shift is half of one character cell, not of the whole line: with SX 500 it is 250,
        // however many characters the line has.
        if (centred) sink.translate({-0.5f * f.SX, 0, 0});
    } else if (z.Text3D == 2) {
        sink.rotate(f.A, {0, 0, 1});
        sink.rotate(90, {1, 0, 0});
    } else {
        sink.rotate(f.A, {0, 0, 1});
    }
    // Has to come last before the list call, so that it sizes the letters without stretching the
    // offsets above. Letter depth is a fifth of the line height.
    sink.scale({f.SX, f.SY, f.SY / 5});
    CallLine(sink, r, l);
    sink.popMatrix();
}

}  // namespace

// The marker does not depend on namesOn; only the name does. With a marker shown, the name moves
// another 843 along -y, 1686 in all, and takes the marker's colour. Each label is raised by its
// line count times 1686 times its lift. Nothing is drawn while a machine is being moved.
void GL_DrawMacName(MeshSink& sink, const Vec3& at, int32_t m, float markerLift, float nameLift,
                    const PageTextLists& lists, const MachineLabelState& st) {
    if (st.macMoving) return;
    float y = at.y;
    bool marker = false;
    // The lower bound stops a control number of 0, meaning no machine, from matching a machine
    // number of 0.
    if (m == st.macControlNo && m >= 1) {
        sink.material(255, 1.0f);
        sink.normal({0, 0, 1});
        y -= 843;
        const TextListRec& r = lists.GL_MacMarker;
        DrawLabelLines(sink, r, {at.x, y, at.z + 1686 * r.LineNum * markerLift}, st.rotZ);
        marker = true;
    }
    if (!st.namesOn) return;
    sink.material(marker ? 255 : 16711680, 1.0f);
    sink.normal({0, 0, 1});
    const TextListRec& r = lists.machine(m);
    DrawLabelLines(sink, r, {at.x, y - 843, at.z + 1686 * r.LineNum * nameLift}, st.rotZ);
}

void PlacePlanText(MeshSink& sink, const ZukeiData& z, const TextListRec& r, TextFacing facing) {
    const TextFrame f = FrameOf(z, r);
    sink.normal({0, 0, 1});
    sink.material(z.FontCr, 1.0f);
    float X = PX(z, 1), Y = PY(z, 1), Z = PointHeight(z, 1);
    if (z.Text3D == 1) {
        X = (PX(z, 1) + PX(z, 2)) / 2;
        Y = PY(z, 1) - f.SY / 2;
    }
    // Standing lines start one row above the block, because the loop steps down before it draws.
    // With height 0, SY 300 and 3 lines they land at 600, 300 and 0, so the last line rests at
    // point 1's height.
    if (z.Text3D != 0) Z = PointHeight(z, 1) + f.SY * r.LineNum;
    for (int l = 1; l <= f.lines; ++l) {
        if (z.Text3D != 0) {
            Z -= f.SY;
        } else {
            // (dy, -dx) is the direction across the text, downwards as it is read. A text along +x
            // has its lines at 300, 600 and 900 below point 1 when SY is 300.
            X += f.SY * f.dy;
            Y -= f.SY * f.dx;
        }
        PlaceTextLine(sink, z, r, f, facing, l, {X, Y, Z}, true);
    }
    DrawPlate(sink, z, f, facing);
}

void PlaceSheetText(MeshSink& sink, const ZukeiData& z, const TextListRec& r, TextFacing facing) {
    const TextFrame f = FrameOf(z, r);
    sink.normal({0, 0, 1});
    sink.material(z.FontCr, 1.0f);
    float X = PX(z, 1), Y = PY(z, 1), Z = PointHeight(z, 1);
    if (z.Text3D != 0) {
        // Starts the full block height away from point 1, measured across the text within the XZ
        // plane, so that the last line ends exactly at point 1. A text along x changes only Z; one
        // along y changes only X, for two lines of 300 from -600 to -300 and then 0.
        X = PX(z, 1) - f.dy * f.SY * r.LineNum;
        Z = PointHeight(z, 1) + f.dx * f.SY * r.LineNum;
    }
    for (int l = 1; l <= f.lines; ++l) {
        X += f.SY * f.dy;
        if (z.Text3D != 0)
            Z -= f.SY * f.dx;
        else
            Y -= f.SY * f.dx;
        PlaceTextLine(sink, z, r, f, facing, l, {X, Y, Z}, false);
    }
    DrawPlate(sink, z, f, facing);
}

// Plan texts come first, in draw order, and then the texts of each shown elevation inside that
// sheet's own matrix. Only figures of Syu 4 are placed here. Gaps in the numbering are skipped, as
// the containers need not hold every number up to the count.
void DrawSceneTexts(MeshSink& sink, const PageData& page, const PageTextLists& lists,
                    TextFacing facing) {
    for (int32_t pos = 1; pos <= page.ObjCount; ++pos) {
        if (!page.ObjList.contains(pos) || page.ObjList(pos).Kind != document::ObjectKind::Zukei)
            continue;
        const int32_t no = page.ObjList(pos).No;
        if (!page.Zu.contains(no)) continue;
        const ZukeiData& z = page.Zu(no);
        if (z.Syu != 4 || z.ShowFlg == 0 || document::Check_ObjVisibleAt(page, pos) == 0) continue;
        PlacePlanText(sink, z, lists.figure(no), facing);
    }
    for (int32_t i = 1; i <= page.RtCount; ++i) {
        if (!page.Rt.contains(i)) continue;
        const document::RitsumenData& rt = page.Rt(i);
        if (rt.ShowFlg == 0) continue;
        float base = 0;
        if (rt.Kai >= 1 && rt.Kai <= page.KaiCount && page.Kai.contains(rt.Kai))
            base = page.Kai(rt.Kai).Takasa;
        sink.pushMatrix();
        sink.translate({rt.X1, rt.Y1, base + rt.Lvl});
        sink.rotate(GL_AngleDeg(rt.X1, rt.Y1, rt.X2, rt.Y2), {0, 0, 1});
        // Stands the sheet up: its y axis becomes height above the base and its own heights point
        // out of the sheet. The matrix is shared by all figures of the sheet, so the push and pop
        // stay outside the inner loop.
        sink.rotate(90, {1, 0, 0});
        for (int32_t e = 1; e <= rt.ObjCount; ++e) {
            if (!rt.ObjList.contains(e) || rt.ObjList(e).Kind != document::ObjectKind::Zukei)
                continue;
            const int32_t zn = rt.ObjList(e).No;
            if (!rt.Zu.contains(zn)) continue;
            // A level beyond the page's levels counts as level 0 (the record is left as it is).
            ZukeiData copy = rt.Zu(zn);
            if (copy.Levellayer > page.KaiCount) copy.Levellayer = 0;
            if (copy.Syu != 4 || copy.ShowFlg == 0 || document::Check_ZukeiVisible(page, copy) == 0)
                continue;
            // A mirrored sheet puts its heights on the other side. The height array is enlarged
            // first because the loop writes an entry for each point, which a record without stored
            // heights would not have.
            if (rt.isMirrored()) {
                if (!copy.Takasa.isSized() || copy.Takasa.ubound() < copy.PointNum)
                    copy.Takasa.redimPreserve(std::max(copy.PointNum, 1));
                for (int32_t k = 1; k <= copy.PointNum; ++k) copy.Takasa(k) = -copy.Takasa(k);
            }
            PlaceSheetText(sink, copy, lists.sheetFigure(i, zn), facing);
        }
        sink.popMatrix();
    }
}

// The level number refers to the plan page's levels, which is why its height is read from plan and
// not from working. A level at 3000 with Lvl 200 gives base 3200; without a plan, or with a number
// outside its levels, the base is Lvl alone.
std::optional<SheetPlacement> ElevationSheetPlacement(const PageData& working,
                                                      const PageData* plan) {
    if (working.RtCount < 1 || !working.Rt.contains(1)) return std::nullopt;
    const document::RitsumenData& rt = working.Rt(1);
    SheetPlacement p;
    if (plan && rt.Kai >= 1 && rt.Kai <= plan->KaiCount && plan->Kai.contains(rt.Kai))
        p.base = plan->Kai(rt.Kai).Takasa;
    p.base += rt.Lvl;
    p.angle = GL_AngleDeg(rt.X1, rt.Y1, rt.X2, rt.Y2);
    p.originY = rt.Y2;
    return p;
}

void DrawElevationModeTexts(MeshSink& sink, const PageData& page, const PageTextLists& lists,
                            const SheetPlacement& sheet) {
    for (int32_t pos = 1; pos <= page.ObjCount; ++pos) {
        if (!page.ObjList.contains(pos) || page.ObjList(pos).Kind != document::ObjectKind::Zukei)
            continue;
        const int32_t no = page.ObjList(pos).No;
        if (!page.Zu.contains(no)) continue;
        // A level beyond the page's levels counts as level 0 (the record is left as it is).
        ZukeiData copy = page.Zu(no);
        if (copy.Levellayer > page.KaiCount) copy.Levellayer = 0;
        if (copy.Syu != 4 || copy.ShowFlg == 0 || document::Check_ZukeiVisible(page, copy) == 0)
            continue;
        // Moves the figure so that the sheet's base line becomes y = 0, which the upright matrix
        // then sets at height base. With originY 500, a point at y 800 stands 300 above it. The
        // shift is made on the copy and stops at the first missing point.
        for (int32_t k = 1; k <= copy.PointNum && copy.Y.contains(k); ++k)
            copy.Y(k) -= sheet.originY;
        sink.pushMatrix();
        sink.translate({0, 0, sheet.base});
        sink.rotate(sheet.angle, {0, 0, 1});
        sink.rotate(90, {1, 0, 0});
        // The figures here belong to the working page itself, so their records come from the
        // page's own list and not from a sheet row. A facing angle of 0 keeps viewer-facing texts
        // aligned with the sheet.
        PlaceSheetText(sink, copy, lists.figure(no), TextFacing{0});
        sink.popMatrix();
    }
}

}  // namespace plenova::view3d::core
