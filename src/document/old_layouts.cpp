/*
 * Lifts page records read from older documents into the current records. A page below version 3
 * takes two steps, Conv_PageData_V1 into the version 3 layout and then Conv_PageData_V3; version
 * 11 reaches the current layout in one. The page converters share one template for the fields
 * whose types agree and pass lists of older records to ConvertList, which converts element by
 * element. The figure converter has the most to derive: 3D shape, slope and size list.
 */
#include "document/old_layouts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/figure_shape.h"

namespace plenova::document {

namespace {

// Converts every element of a list, keeping its bounds (a never-sized list stays so).
template <class From, class To, class F>
void ConvertList(const BoundedArray<From>& from, BoundedArray<To>& to, F convert) {
    // Clearing first leaves the target unsized when the source is, whatever it held before. The
    // two lists must be different objects, or the source would be lost here.
    to.erase();
    if (!from.isSized()) return;
    to.reshape({platform::ArrayDim{from.lbound(), from.count()}});
    for (std::size_t i = 0; i < from.elements().size(); ++i)
        convert(from.elements()[i], to.elements()[i]);
}

BoundedArray<PictureData> ConvPictures(const BoundedArray<PictureData>& from) {
    BoundedArray<PictureData> to;
    ConvertList(from, to, [](const PictureData& a, PictureData& b) { b = Conv_PictureData(a); });
    return to;
}

// The page fields that every layout shares, copied unchanged.
template <class Src, class Dst>
void CopyCommonPageFields(const Src& s, Dst& d) {
    // ObjList, Zu, Rt, Mc and CamColorSave can differ in type between layouts, so they are left
    // out and each page converter must set them itself.
    d.PageName = s.PageName;
    d.PageYobi1 = s.PageYobi1;
    d.PageYobi2 = s.PageYobi2;
    d.PicCount = s.PicCount;
    d.Pic = ConvPictures(s.Pic);
    d.ObjCount = s.ObjCount;
    d.ZuCount = s.ZuCount;
    d.RtCount = s.RtCount;
    d.McCount = s.McCount;
    d.AsCount = s.AsCount;
    d.As = s.As;
    d.KkCount = s.KkCount;
    d.Kk = s.Kk;
    d.GtCount = s.GtCount;
    d.Gt = s.Gt;
    d.KaiCount = s.KaiCount;
    d.Kai = s.Kai;
    d.GroundTexFlg = s.GroundTexFlg;
    d.GroundTex = s.GroundTex;
    d.CamFlg = s.CamFlg;
    d.CamPanX = s.CamPanX;
    d.CamPanY = s.CamPanY;
    d.CamDistance = s.CamDistance;
    d.CamRotX = s.CamRotX;
    d.CamRotZ = s.CamRotZ;
    d.CamYobi1 = s.CamYobi1;
    d.CamYobi2 = s.CamYobi2;
    d.CamYobi3 = s.CamYobi3;
    d.CamCenterX = s.CamCenterX;
    d.CamCenterY = s.CamCenterY;
    d.CamCenterZ = s.CamCenterZ;
    d.PageExtraNum = s.PageExtraNum;
    d.PageExtra = s.PageExtra;
}

// An old float colour number as colour bits: rounded to the nearest integer (halves to
// even); a value that is no 32-bit integer gives 0.
int32_t ColourFromFloat(float f) {
    // NaN has to be caught here: both range comparisons below are false for it, so it would reach
    // the integer cast, which is undefined for such a value.
    if (!std::isfinite(f)) return 0;
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. A double holds both 32-bit
    // limits exactly, so the range test is exact too.
    double r = std::nearbyint(static_cast<double>(f));
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(r);
}

float At(const BoundedArray<float>& a, int32_t i) {
    return a.contains(i) ? a(i) : 0.0f;
}

// A 1-based list 1..n with entries copied from `from` where it has them, 0 elsewhere.
template <class T>
BoundedArray<T> Resized1(const BoundedArray<T>& from, int32_t n) {
    // A source of 0..3 with n = 5 gives 1..5: entries 1 to 3 are copied, entry 0 is dropped, and 4
    // and 5 stay 0.
    auto to = BoundedArray<T>::withBounds(1, n);
    for (int32_t i = 1; i <= n; ++i)
        if (from.contains(i)) to(i) = from(i);
    return to;
}

}  // namespace

PictureData Conv_PictureData(const PictureData& old) {
    PictureData p;
    p.ExistFlg = old.ExistFlg;
    p.PicYobi = old.PicYobi;
    if (old.ExistFlg != 0) p.GazouData = old.GazouData;
    p.GazouName = old.GazouName;
    p.X = old.X;
    p.Y = old.Y;
    p.W = old.W;
    p.H = old.H;
    return p;
}

void Conv_DrawOrderItem_Old(const DrawOrderItemOld& old, DrawOrderItem& out) {
    out = DrawOrderItem{};
    out.Kind = old.D.Kind;
    out.No = old.D.No;
    out.GroupNum = old.D.GroupNum;
    if (old.D.GroupNum > 0 && old.D.GroupNo.isSized() && old.D.GroupNo.count() > 0) {
        // From the list's lower bound to GroupNum, as far as the list reaches.
        int32_t lower = old.D.GroupNo.lbound();
        // With GroupNum 3 a list 0..5 is cut to 0..3; with GroupNum 5 a list 1..3 is kept whole. A
        // list 4..6 with GroupNum 2 has nothing to copy, and GroupNo stays unsized.
        int32_t upper = std::min<int32_t>(old.D.GroupNum, old.D.GroupNo.ubound());
        if (lower <= upper) {
            out.GroupNo = BoundedArray<int16_t>::withBounds(lower, upper);
            for (int32_t i = lower; i <= upper; ++i) out.GroupNo(i) = old.D.GroupNo(i);
        }
    }
    out.Bui = BoundedArray<int16_t>::withBounds(1, 1);
}

void Conv_MachineData_Old(const MachineDataOld& old, MachineData& out) {
    out = old.M;
    // The four level lists are brought to exactly 1..LevelNum, so a loop over the levels finds an
    // entry in each. Without levels the copied lists stay as they were.
    if (old.M.LevelNum > 0) {
        int32_t n = old.M.LevelNum;
        out.KaiList1 = Resized1(old.M.KaiList1, n);
        out.TakasaList1 = Resized1(old.M.TakasaList1, n);
        out.KaiList2 = Resized1(old.M.KaiList2, n);
        out.TakasaList2 = Resized1(old.M.TakasaList2, n);
    }
    // 0 links the machine to no control entry, as entries count from 1. Conv_PageData_V11 puts a
    // real number here afterwards; Conv_PageData_V3 leaves the 0.
    out.MacCtlNo = 0;
}

// Old figures keep their shape in the sign of Size2 and in SizeNum. out first receives both as
// plain copies and has them replaced in step 6, so whatever depends on the sign or the old code
// must read old, not out.
void Conv_ZukeiData_Old(const ZukeiDataOld& oldRec, ZukeiData& out) {
    const ZukeiData& old = oldRec.Z;
    out = ZukeiData{};
    // 1. Head, kind, fill and the point lists with their own bounds.
    static_cast<ObjectHead&>(out) = old;
    out.Syu = old.Syu;
    out.SyuYobi = old.SyuYobi;
    out.PaintStyle = old.PaintStyle;
    out.PaintCr = old.PaintCr;
    out.PointNum = old.PointNum;
    out.X = old.X;
    out.Y = old.Y;
    out.Takasa = old.Takasa;
    out.Kai = old.Kai;
    out.Lvl = old.Lvl;
    out.OutNum = old.OutNum;
    if (old.OutNum > 0) {
        out.OutX = old.OutX;
        out.OutY = old.OutY;
    }
    out.TopNum = old.TopNum;
    if (!old.TopTakasa.empty()) out.TopTakasa = old.TopTakasa;
    out.TopKai = old.TopKai;
    out.TopLvl = old.TopLvl;
    // 2. Text, font, arrow and colour fields.
    out.Name = old.Name;
    out.FontCr = old.FontCr;
    out.FontTate = old.FontTate;
    out.FontName = old.FontName;
    out.FontSize = old.FontSize;
    out.FontItalic = old.FontItalic;
    out.FontBold = old.FontBold;
    out.FontYobi = old.FontYobi;
    out.GazouNo = old.GazouNo;
    out.TextWaku = old.TextWaku;
    out.YaSyu = old.YaSyu;
    out.YaSize = old.YaSize;
    out.LineCr = old.LineCr;
    out.LineWidth = old.LineWidth;
    out.Size2 = old.Size2;
    out.SizeNum = old.SizeNum;
    out.TextWakuCr = old.TextWakuCr;
    out.ZuYobi1 = old.ZuYobi1;
    out.TextBaseW = old.TextBaseW;
    out.Text3D = old.Text3D;
    out.TextW = old.TextW;
    out.TextH = old.TextH;
    out.TextureStyle = old.TextureStyle;
    out.ToukaColor = old.ToukaColor;

    // 3. The 3D shape variant from the old Size2 and SizeNum.
    out.Koguchi1 = 0;
    out.Koguchi2 = 0;
    out.ZuYobi3 = 0;
    out.ZuYobi4 = 0;
    out.ZuYobi5 = {};
    // For lines and polylines a negative Size2 is tested first, so Size2 -50 with SizeNum 2 gives
    // the round shape, not the H-beam.
    switch (old.Syu) {
        case ZukeiData::SyuLine:
        case ZukeiData::SyuDimension:
            out.Keijo3D = old.Size2 < 0      ? ZukeiData::ShapeRound
                          : old.SizeNum == 2 ? ZukeiData::ShapeHBeam
                          : old.SizeNum == 3 ? ZukeiData::ShapeHBeamTurned
                                             : ZukeiData::ShapeBar;
            break;
        case ZukeiData::SyuPolyline:
            out.Keijo3D = old.Size2 < 0     ? ZukeiData::ShapeRound
                          : old.SizeNum < 1 ? ZukeiData::ShapeBar
                                            : ZukeiData::ShapeHBeam;
            break;
        // Boxes are told apart by their number of outline points, and only when SizeNum is
        // positive. The sign of Size2 plays no part here; step 5 uses it for the slope.
        case ZukeiData::SyuBox:
            out.Keijo3D = old.SizeNum > 0 && old.OutNum == 12  ? ZukeiData::ShapeHBeam
                          : old.SizeNum > 0 && old.OutNum == 8 ? ZukeiData::ShapeChannel
                                                               : ZukeiData::ShapeBar;
            break;
        case ZukeiData::SyuCylinder:
            out.Keijo3D = ZukeiData::ShapeRound;
            break;
        default:
            out.Keijo3D = 0;
            break;
    }

    // 4. One top offset of zero.
    out.TopOffNum = 1;
    out.TopOffX = BoundedArray<float>::withBounds(1, 1);
    out.TopOffY = BoundedArray<float>::withBounds(1, 1);

    // 5. The slope variant of boxes, cylinders and polygons with four top heights.
    out.Koubai = 0;
    bool solid = old.Syu == ZukeiData::SyuBox || old.Syu == ZukeiData::SyuCylinder ||
                 old.Syu == ZukeiData::SyuPolygon;
    // A plain box with OutNum 4 and TopNum 4 gets Koubai 1 for Size2 -30 and 2 for Size2 30; a
    // Size2 of 0 gives 1. Beam shapes keep 0.
    if (solid && out.Keijo3D != ZukeiData::ShapeHBeam &&
        out.Keijo3D != ZukeiData::ShapeHBeamTurned && old.OutNum > 0 && old.TopNum == 4)
        out.Koubai = old.Size2 > 0 ? 2 : 1;

    // 6. Sizes by kind.
    out.Size2 = std::fabs(old.Size2);
    std::vector<float> sizes;
    switch (old.Syu) {
        case ZukeiData::SyuLine:
        case ZukeiData::SyuDimension:
        case ZukeiData::SyuPolyline:
            // A line of width 100 with Size2 -50 is round and gets the sizes 100, 50, 100, 50.
            // Beams add two entries of the old Size3D, 0 where that list lacks them, which makes
            // six.
            sizes = {out.LineWidth, out.Size2, out.LineWidth, out.Size2};
            if (out.Keijo3D == ZukeiData::ShapeHBeam ||
                out.Keijo3D == ZukeiData::ShapeHBeamTurned) {
                sizes.push_back(At(old.Size3D, 1));
                sizes.push_back(At(old.Size3D, 2));
            }
            break;
        case ZukeiData::SyuBox:
        case ZukeiData::SyuCylinder: {
            // The sides are measured on out, so its points and outline must be filled before this
            // step. out.Size3D is still unset at this moment.
            float sx = Get_ZukeiSideLength("DX", out);
            float sy = Get_ZukeiSideLength("DY", out);
            sizes = {sx, sy, sx, sy};
            if (old.Syu == ZukeiData::SyuBox && out.Keijo3D == ZukeiData::ShapeHBeam) {
                sizes.push_back(At(old.Size3D, 1));
                sizes.push_back(At(old.Size3D, 2));
            } else if (old.Syu == ZukeiData::SyuBox && out.Keijo3D == ZukeiData::ShapeChannel) {
                sizes.push_back(At(old.Size3D, 1));
            }
            break;
        }
        case ZukeiData::SyuBillboard:
            sizes = {At(old.Size3D, 1)};
            break;
        default:
            break;
    }
    // From here SizeNum is the length of Size3D and no longer a shape code: 4 to 6 for lines,
    // boxes and cylinders, 1 for billboards, and 0 for the other kinds, whose Size3D stays
    // unsized.
    out.SizeNum = static_cast<int16_t>(sizes.size());
    out.Size3D.erase();
    if (!sizes.empty()) {
        out.Size3D = BoundedArray<float>::withBounds(1, out.SizeNum);
        for (int32_t i = 1; i <= out.SizeNum; ++i) out.Size3D(i) = sizes[i - 1];
    }
}

void Conv_RitsumenData_Old(const RitsumenDataOld& old, RitsumenData& out) {
    out = RitsumenData{};
    static_cast<ObjectHead&>(out) = old;
    out.Name = old.Name;
    out.X1 = old.X1;
    out.Y1 = old.Y1;
    out.X2 = old.X2;
    out.Y2 = old.Y2;
    out.PicCount = old.PicCount;
    out.Pic = ConvPictures(old.Pic);
    out.RtX1 = old.RtX1;
    out.RtY1 = old.RtY1;
    out.RtX2 = old.RtX2;
    out.RtY2 = old.RtY2;
    out.Kai = old.Kai;
    out.Lvl = old.Lvl;
    out.RtYobi = old.RtYobi;
    out.BuiBunrui = old.BuiBunrui;
    out.PageNo = old.PageNo;
    out.ObjCount = old.ObjCount;
    out.ObjList = old.ObjList;
    out.ZuCount = old.ZuCount;
    ConvertList(old.Zu, out.Zu, Conv_ZukeiData_Old);
    out.RtCamPanX = old.RtCamPanX;
    out.RtCamPanY = old.RtCamPanY;
    out.RtCamDistance = old.RtCamDistance;
    out.RtCamRotX = old.RtCamRotX;
    out.RtCamRotZ = old.RtCamRotZ;
    out.GroupCount = old.GroupCount;
    out.Group = old.Group;
}

void Conv_PageData_V11(const PageDataV11& old, PageData& out) {
    out = PageData{};
    CopyCommonPageFields(old, out);
    out.ObjList = old.ObjList;
    out.Zu = old.Zu;
    out.Rt = old.Rt;
    // Figures and sheets already have the current type and were copied whole; the sheet pictures
    // are redone to drop image bytes where ExistFlg is 0.
    for (auto& r : out.Rt) r.Pic = ConvPictures(r.Pic);
    ConvertList(old.Mc, out.Mc, Conv_MachineData_Old);
    if (out.Mc.isSized()) {
        // Each machine is linked to the control entry of its own index, so machines 1..3 get 1, 2,
        // 3. This must follow ConvertList, which has just set the numbers to 0.
        for (int32_t i = out.Mc.lbound(); i <= out.Mc.ubound(); ++i)
            out.Mc(i).MacCtlNo = static_cast<int16_t>(i);
    }
    out.CamColorSave = old.CamColorSave;
}

void Conv_PageData_V3(const PageDataV3& old, PageData& out) {
    out = PageData{};
    CopyCommonPageFields(old, out);
    out.ObjList = old.ObjList;
    ConvertList(old.Zu, out.Zu, Conv_ZukeiData_Old);
    ConvertList(old.Rt, out.Rt, Conv_RitsumenData_Old);
    ConvertList(old.Mc, out.Mc, Conv_MachineData_Old);
    out.CamColorSave = ColourFromFloat(old.CamColorSave);
}

void Conv_PageData_V1(const PageDataV1& old, PageDataV3& out) {
    out = PageDataV3{};
    CopyCommonPageFields(old, out);
    ConvertList(old.ObjList, out.ObjList, Conv_DrawOrderItem_Old);
    out.Zu = old.Zu;
    // CopyCommonPageFields has copied the old count, so this reset must come after it, or RtCount
    // would promise sheets that Rt lacks.
    out.RtCount = 0;  // the old elevation sheets are dropped
    out.Rt.erase();
    out.Mc = old.Mc;
    out.CamColorSave = old.CamColorSave;
}

}  // namespace plenova::document
