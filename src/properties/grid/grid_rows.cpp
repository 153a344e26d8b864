/*
 * Reads one entry of a page's draw order into a RowProp and turns that into what each grid column
 * shows: text, a check, a grey cell or a picture. ReadRowProp finds the object by kind and number,
 * fills the fields its kind has and raises the flags of the columns it needs. SetPropToFlexCell
 * and DrawCellPicture then work from the RowProp without going back to the page. kNotApplicable
 * runs through all of it as the mark for a value the object lacks, and ends as a grey "-" cell.
 * The two level lists are built from the page's levels alone.
 */
#include "properties/grid/grid_rows.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "document/catalogue.h"
#include "document/figure_shape.h"
#include "document/object_names.h"
#include "draw/pictures.h"

namespace plenova::properties::grid {

using document::AshibaData;
using document::DrawOrderItem;
using document::GateData;
using document::KarikakoiData;
using document::MachineData;
using document::PageData;
using document::ZukeiData;

namespace {

// Reads element i by the array's own lower bound, so with lower bound 1 index 3 is elements()[2].
// An index outside the bounds gives def, which lets the readers take short or empty arrays without
// checking first.
template <class T>
T At(const platform::BoundedArray<T>& a, int32_t i, T def = T{}) {
    return a.contains(i) ? a.elements()[static_cast<std::size_t>(i - a.lbound())] : def;
}

double Dist(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

double PointDist(const ZukeiData& f, int i, int j) {
    return Dist(At(f.X, i), At(f.Y, i), At(f.X, j), At(f.Y, j));
}

// Flags are only raised, never lowered, so one ColumnFlags passed for many rows collects the
// columns that any of them needs. A null pointer means the caller wants the row alone.
void Show(ColumnFlags* shown, int col) {
    if (shown) (*shown)[col] = true;
}

// Columns 12 and 14 (the level lists) stay hidden in the elevation mode.
void ShowLevelList(ColumnFlags* shown, int col, const GridContext& c) {
    if (c.RitsumenMode != -1) Show(shown, col);
}

// The section of a line or polyline from its 3D shape code.
void ReadSection(const ZukeiData& f, RowProp& p) {
    // These values stay wherever the switch does not replace them: a channel sets SizeTf and keeps
    // 30 for SizeTw, a bar keeps both.
    p.SizeTf = p.SizeTw = 30;
    switch (f.Keijo3D) {
        case ZukeiData::ShapeBar:
            p.Keijyo = 0;
            break;
        case ZukeiData::ShapeRound:
            p.Keijyo = 1;
            break;
        case ZukeiData::ShapeHBeam:
        case ZukeiData::ShapeHBeamTurned:
            p.Keijyo = f.Keijo3D == ZukeiData::ShapeHBeam ? 2 : 3;
            p.SizeTf = At(f.Size3D, 5);
            p.SizeTw = At(f.Size3D, 6);
            break;
        case ZukeiData::ShapeChannel:
        case ZukeiData::ShapeNone:
            p.Keijyo = f.Keijo3D == ZukeiData::ShapeChannel ? 4 : 5;
            p.SizeTf = At(f.Size3D, 5);
            break;
        default:
            p.Keijyo = kNotApplicable;
            break;
    }
    p.Thick = f.Size2;
}

void ReadFigure(const ZukeiData& f, RowProp& p, const GridContext& c, ColumnFlags* shown) {
    p.FigureSyu = f.Syu;
    p.TextureStyle = f.TextureStyle;
    p.Levellayer = f.Levellayer;
    p.LineCr = f.LineCr;
    p.PaintCr = f.PaintCr;
    p.PaintStyle = f.PaintStyle;
    // An empty font name takes the default of the context, and below, a font size under 1 reads as
    // 9, so a text row has a usable font for its sample picture.
    p.FontName = f.FontName.empty() ? c.defaultFontName : f.FontName;
    p.FontBold = f.FontBold;
    p.FontItalic = f.FontItalic;
    p.FontSize = f.FontSize < 1 ? 9.0f : f.FontSize;
    p.TextWaku = f.TextWaku;
    p.FontCr = f.FontCr;
    p.TextWakuCr = f.TextWakuCr;
    p.LineWidth = f.LineWidth;
    p.KoubaiR = 0;
    const uint8_t syu = f.Syu;
    // A sloped figure reads all four levels and raises ColOther instead of the level columns,
    // which SetPropToFlexCell greys for it. A billboard is never read as sloped. The switch
    // further down can still replace the text set here.
    if (f.Koubai != 0 && syu != ZukeiData::SyuBillboard) {
        p.OtherText = "勾配";
        Show(shown, ColOther);
        for (int i = 1; i <= 4; ++i) {
            p.Kai[i] = At(f.Kai, i);
            p.Lvl[i] = At(f.Lvl, i);
        }
        p.Thick = f.Size2;
        p.KoubaiR = At(f.TopTakasa, 4);
        const double run = Dist(At(f.OutX, 1), At(f.OutY, 1), At(f.OutX, 2), At(f.OutY, 2));
        // The ratio is the rise over the distance between outline points 1 and 2: heights 500 and
        // 1500 over a run of 10000 give 0.1. When the points coincide the division is skipped and
        // the ratio keeps its start value.
        if (run != 0)
            p.KoubaiRatio = static_cast<float>((At(f.TopTakasa, 3) - At(f.TopTakasa, 2)) / run);
        p.KoubaiFlg = -1;
    } else if (syu != ZukeiData::SyuPen && syu != ZukeiData::SyuPolyline) {
        p.Kai[1] = At(f.Kai, 1);
        p.Lvl[1] = At(f.Lvl, 1);
        ShowLevelList(shown, ColKai1, c);
        Show(shown, ColLvl1);
        if (syu != ZukeiData::SyuText) {
            p.Kai[2] = At(f.Kai, 2);
            p.Lvl[2] = At(f.Lvl, 2);
            ShowLevelList(shown, ColKai2, c);
            Show(shown, ColLvl2);
        }
    }
    switch (syu) {
        case ZukeiData::SyuPen:
            Show(shown, ColWidth);
            // Besides marking the missing fill, kNotApplicable in PaintStyle makes DrawCellPicture
            // draw a plain line instead of a filled rectangle.
            p.PaintCr = kNotApplicable;
            p.PaintStyle = kNotApplicable;
            break;
        case ZukeiData::SyuLine:
        case ZukeiData::SyuDimension:
            Show(shown, ColWidth);
            ReadSection(f, p);
            // Needs the Keijyo that ReadSection has just set. Sections other than 0 and 1 read as
            // having no arrowheads, even when the figure stores a value.
            p.YaSyu = (p.Keijyo == 0 || p.Keijyo == 1) ? f.YaSyu : int16_t{0};
            p.YaSize = f.YaSize;
            p.Sunpou = syu == ZukeiData::SyuDimension ? 1 : 0;
            // The whole part of the length (+0.005), the points' float rounding aside.
            p.Size[1] = document::LineLengthWhole(f);
            Show(shown, ColSize1);
            break;
        case ZukeiData::SyuText:
            p.OtherText = "3D表示";
            p.PaintStyle = kNotApplicable;
            p.Kai[1] = At(f.Kai, 1);
            p.Lvl[1] = At(f.Lvl, 1);
            p.Text3D = f.Text3D;
            Show(shown, ColOther);
            p.LineWidth = kNotApplicable;
            break;
        case ZukeiData::SyuBox:
            // The edges 1–2 and 2–3, as the box keeps them when its float points agree.
            p.Size[1] = document::Get_ZukeiSideLength("Dx", f);
            p.Size[2] = document::Get_ZukeiSideLength("Dy", f);
            Show(shown, ColSize1);
            Show(shown, ColSize2);
            Show(shown, ColWidth);
            if (f.Keijo3D == ZukeiData::ShapeHBeam) {
                p.CircleBoxFlg = 3;
                p.SizeTf = At(f.Size3D, 5);
                p.SizeTw = At(f.Size3D, 6);
            } else if (f.Keijo3D == ZukeiData::ShapeChannel) {
                p.CircleBoxFlg = 4;
                p.SizeTf = At(f.Size3D, 5);
            } else {
                p.CircleBoxFlg = 2;
                p.SizeTf = p.SizeTw = 0;
            }
            break;
        case ZukeiData::SyuCylinder:
            // The widths across the ring's two axes, as the size is written back (full widths);
            // the kept sizes are radii in some files and side lengths in others.
            p.Size[1] = document::Get_ZukeiSideLength("Dx", f);
            p.Size[2] = document::Get_ZukeiSideLength("Dy", f);
            Show(shown, ColSize1);
            Show(shown, ColSize2);
            Show(shown, ColWidth);
            p.CircleBoxFlg = 1;
            break;
        case ZukeiData::SyuPolyline:
            p.OtherText = "折れ線";
            Show(shown, ColOther);
            Show(shown, ColWidth);
            ReadSection(f, p);
            break;
        case ZukeiData::SyuPolygon:
            Show(shown, ColWidth);
            break;
        case ZukeiData::SyuBillboard:
            // Takes back the second level read above, which a billboard does not use, so its cells
            // turn grey.
            p.Kai[2] = kNotApplicable;
            p.Lvl[2] = kNotApplicable;
            // The stored size is half the width, so 750 reads as 1500. The height is the
            // difference of the two stored heights.
            p.WW = 2 * At(f.Size3D, 1);
            p.HH = At(f.Takasa, 2) - At(f.Takasa, 1);
            p.OtherText = "高さ";
            p.GazouNo = f.GazouNo;
            p.LineWidth = kNotApplicable;
            break;
        case ZukeiData::SyuStairs:
            p.Size[1] = static_cast<float>(PointDist(f, 1, 2));
            p.Size[2] = static_cast<float>(PointDist(f, 2, 3));
            Show(shown, ColSize1);
            Show(shown, ColSize2);
            Show(shown, ColWidth);
            p.LineWidth = kNotApplicable;
            break;
        default:
            break;
    }
    // Must be set before DispName, which falls back to it for a figure without a name.
    p.KindName = document::FigureKindWord(syu);
    if (syu == ZukeiData::SyuText) {
        // The Name of a text figure holds its content, so it goes to the text column and the name
        // column gets a fixed word.
        p.TextStr = f.Name;
        p.DispName = "文字";
    } else {
        p.DispName = f.Name.empty() ? p.KindName : f.Name;
    }
}

std::string MachineKindWord(const document::Document* doc, int16_t syubetsu, int16_t kisyu) {
    if (!doc) return "";
    const document::Catalogues& cat = doc->Catalogue;
    const char* word = syubetsu == 1   ? "ﾀﾜｰ"
                       : syubetsu == 2 ? "ｸﾛｰﾗ"
                       : syubetsu == 3 ? "ﾗﾌﾀｰ"
                                       : nullptr;
    const document::CatalogueKind kind = document::CatalogueKindOf(syubetsu);
    // Without a model in the catalogue only the kind word is left, or an empty text when Syubetsu
    // is not 1, 2 or 3.
    if (!document::Catalogue_HasModel(cat, kind, kisyu)) return word ? word : "";
    if (word)
        return std::string(word) + "(" + document::Catalogue_ModelName(cat, kind, kisyu) + ")";
    // The other kinds have no fixed word; both parts of their name come from the entry of
    // BuhinList, and a number not in the list gives an empty text.
    if (!cat.BuhinList.contains(kisyu)) return "";
    const document::BuhinData& b = cat.BuhinList(kisyu);
    return b.SyuName + "(" + b.KisyuName + ")";
}

std::string ThousandsText(double v) {
    // Rounds before testing for zero, so 0.4 gives an empty text just as 0 does.
    const long long n = std::llround(v);
    if (n == 0) return "";
    std::string digits = std::to_string(n < 0 ? -n : n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: 1234567 gets
        // them before the second and fifth digit, giving 1,234,567. The minus sign is added
        // afterwards so that it does not count as a digit.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}

// The cell for a value the object does not have: a centred "-" on grey.
CellView Grey() {
    CellView v;
    v.grey = true;
    v.text = "-";
    v.centred = true;
    return v;
}

}  // namespace

std::string NumText(double v) {
    char buf[32];
    // Narrowed to float first, so that the tests for a whole number and the digits written both
    // see single precision.
    const float f = static_cast<float>(v);
    // Whole millimetres, the usual case, are written as integers: the same digits as the
    // shortest form of the float, without its search.
    if (f == std::trunc(f) && std::fabs(f) < 1e7f) {
        // The limit of 1e7 above keeps the cast within a 32-bit long.
        const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long>(f));
        return std::string(buf, r.ptr);
    }
    // A fraction is shown to seven significant digits, as a single-precision number reads: the
    // corners of a turned object are floats, so the length of its edge carries noise in the
    // eighth digit (8000.0005 for the 8000 typed).
    if (f == std::trunc(f)) {
        // Whole values from 1e7 up, which take the shortest form; that can be an exponent, as
        // 1e+07 for 10000000.
        const auto r = std::to_chars(buf, buf + sizeof buf, f);
        return std::string(buf, r.ptr);
    }
    // %.7g also drops trailing zeros, so 2.5 stays "2.5" and 8000.0005 becomes "8000".
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(f));
    return buf;
}

std::string MachineKindName(const document::Document* doc, int16_t syubetsu, int16_t kisyu) {
    return MachineKindWord(doc, syubetsu, kisyu);
}

RowProp GetRowProp(PageData& page, int drawNo, const GridContext& c, bool initialRead,
                   ColumnFlags* shown) {
    RowProp p;
    ReadRowProp(p, page, drawNo, c, initialRead, shown);
    return p;
}

void ReadRowProp(RowProp& p, PageData& page, int drawNo, const GridContext& c, bool initialRead,
                 ColumnFlags* shown) {
    // Every field back to its start; copying the empty texts keeps their buffers for the new
    // values.
    static const RowProp kFresh{};
    p = kFresh;
    // Set after the reset above, which would overwrite them. Levels and sizes 1 and 2 start as not
    // applicable, so a kind that does not fill them gets grey cells; levels 3 and 4 are filled for
    // sloped figures only.
    p.Kai = {0, kNotApplicable, kNotApplicable, 0, 0};
    p.Lvl = {0, kNotApplicable, kNotApplicable, 0, 0};
    p.Size = {0, kNotApplicable, kNotApplicable};
    // An unknown draw number is no error: the row is left with its start values.
    if (!page.ObjList.contains(drawNo)) return;
    DrawOrderItem& item = page.ObjList(drawNo);
    p.ObjNo = item.No;
    p.Kind = item.Kind;
    // The one place where reading changes the page: on the first read an entry whose category list
    // is missing or too short is extended to the document's number of categories, keeping what it
    // holds. A longer list is left alone.
    if (initialRead && c.doc && c.doc->BunruiNum > 0 &&
        (!item.Bui.isSized() || item.Bui.ubound() < c.doc->BunruiNum))
        item.Bui.redimPreserve(c.doc->BunruiNum, 1);

    // Call this after KindName is set, since a nameless object shows that word. Any nonzero flag,
    // such as -1, becomes 1, because SetPropToFlexCell tests the checks against 1.
    auto common = [&](int16_t sel, int16_t show, const std::string& name) {
        p.SelChk = sel != 0 ? 1 : 0;
        p.ShowChk = show != 0 ? 1 : 0;
        p.DispName = name.empty() ? p.KindName : name;
    };
    const int n = item.No;
    document::EntryKind kind = item.Kind;
    // Each branch tests the number as well as the kind. An entry whose object is absent passes
    // through them all and keeps only ObjNo and Kind.
    if (kind == document::KindKarikakoi && page.Kk.contains(n)) {
        const KarikakoiData& k = page.Kk(n);
        p.KindName = "仮囲い";
        common(k.SelFlg, k.ShowFlg, k.Name);
        p.LineCr = k.LineCr;
        // Style 1 is read as 0 here, and DrawCellPicture makes the same change for this kind.
        p.PaintStyle = k.PaintStyle == 1 ? 0 : k.PaintStyle;
        p.Kai[1] = k.Kai;
        p.Lvl[1] = k.Lvl;
        // Stored heights of 200 and 3200 give 3000. The text "高さ" set below is also a switch: it
        // makes SetPropToFlexCell show HH as "3,000" instead of the word.
        p.HH = k.H[1] - k.H[0];
        p.OtherText = "高さ";
        ShowLevelList(shown, ColKai1, c);
        Show(shown, ColLvl1);
    } else if (kind == document::KindGate && page.Gt.contains(n)) {
        const GateData& g = page.Gt(n);
        p.KindName = "ゲート";
        common(g.SelFlg, g.ShowFlg, g.Name);
        p.LineCr = g.LineCr;
        p.Kai[1] = g.Kai;
        p.Lvl[1] = g.Lvl;
        p.HH = g.GateTakasa;
        p.WW = g.LeafWidth;
        p.OtherText = "高さ";
        ShowLevelList(shown, ColKai1, c);
        Show(shown, ColLvl1);
    } else if (kind == document::KindAshiba && page.As.contains(n)) {
        const AshibaData& a = page.As(n);
        p.KindName = "足場";
        common(a.SelFlg, a.ShowFlg, a.Name);
        p.OtherText = "足場立面";
        p.LineCr = a.LineCr;
        p.PaintCr = a.SheetCr;
        p.PaintStyle = a.SheetStyle;
        p.Kai[1] = a.Kai;
        p.Lvl[1] = a.Lvl;
        ShowLevelList(shown, ColKai1, c);
        Show(shown, ColLvl1);
    } else if (kind == document::KindMachine && page.Mc.contains(n)) {
        const MachineData& m = page.Mc(n);
        p.LineCr = m.LineCr;
        p.PaintCr = m.PaintCr;
        p.PaintStyle = m.PaintStyle;
        p.Kai[1] = m.Kai1;
        p.Lvl[1] = m.Lvl1;
        p.Syubetsu = m.Syubetsu;
        p.Kisyu = m.Kisyu;
        p.BoomLength = m.BoomLength;
        p.BoomAngle = m.BoomAngle;
        p.JibuLength = m.JibuLength;
        p.JibuAngle = m.JibuAngle;
        p.Out = static_cast<int32_t>(std::lround(m.Out));
        p.TowerKadai = m.Syubetsu == MachineData::SyubetsuTower ? m.TcDai : int16_t{0};
        // The kind word depends on both Syubetsu and Kisyu, and has to be ready before common()
        // runs at the end of the branch.
        p.KindName = MachineKindWord(c.doc, m.Syubetsu, m.Kisyu);
        ShowLevelList(shown, ColKai1, c);
        Show(shown, ColLvl1);
        Show(shown, ColKisyu);
        // Only towers have a second level; for other machines it stays kNotApplicable and its
        // cells are grey.
        if (m.Syubetsu == MachineData::SyubetsuTower) {
            p.Kai[2] = m.Kai2;
            p.Lvl[2] = m.Lvl2;
            ShowLevelList(shown, ColKai2, c);
            Show(shown, ColLvl2);
        }
        common(m.SelFlg, m.ShowFlg, m.Name);
    } else if (kind == document::KindRitsumen && page.Rt.contains(n)) {
        const document::RitsumenData& r = page.Rt(n);
        ShowLevelList(shown, ColKai1, c);
        Show(shown, ColLvl1);
        p.KindName = "立面図";
        common(r.SelFlg, r.ShowFlg, r.Name);
        p.Kai[1] = r.Kai;
        p.Lvl[1] = r.Lvl;
    } else if (kind == document::KindZukei && page.Zu.contains(n)) {
        const ZukeiData& f = page.Zu(n);
        // Figures set their checks here without common(), because ReadFigure chooses the names
        // itself and treats texts differently.
        p.SelChk = f.SelFlg != 0 ? 1 : 0;
        p.ShowChk = f.ShowFlg != 0 ? 1 : 0;
        ReadFigure(f, p, c, shown);
    }
}

// Writes the section as size and sign: width 100 and thickness 50 with Keijyo 0 read "100×50 □",
// while Keijyo 1 leaves out the thickness. Other codes, including 4 and 5, give blanks only.
std::string SectionText(const RowProp& p) {
    std::string s;
    const std::string w = NumText(p.LineWidth), t = NumText(p.Thick);
    switch (p.Keijyo) {
        case 0:
            s = w + "×" + t + " □ ";
            break;
        case 1:
            s = w + " ○ ";
            break;
        case 2:
            s = w + "×" + t + " Ｈ ";
            break;
        case 3:
            s = w + "×" + t + " Ｈ(逆) ";
            break;
        default:
            break;
    }
    return " " + s + " ";
}

CellView SetPropToFlexCell(const RowProp& p, int col, const GridContext& c) {
    CellView v;
    v.centred = col == ColNo || col == ColSel || col == ColKisyu || col == ColFont ||
                col == ColColor || col == ColWidth || (col >= ColSize1 && col <= ColOther);
    // Used for every plain number column, so that kNotApplicable turns into a grey cell and never
    // appears as a number.
    auto number = [&](double x) {
        if (x == kNotApplicable) return Grey();
        v.text = NumText(x);
        return v;
    };
    switch (col) {
        case ColSel:
            v.text = " 指 定 ";
            v.check = p.SelChk == 1 ? CellView::Check::Checked : CellView::Check::Unchecked;
            return v;
        case ColShow:
            v.text = " 表 示 ";
            v.check = p.ShowChk == 1 ? CellView::Check::Checked : CellView::Check::Unchecked;
            return v;
        case ColName:
            v.text = p.DispName;
            v.grey = p.isText();
            return v;
        case ColKisyu: {
            if (p.Syubetsu == kNotApplicable) return Grey();
            const document::CatalogueKind kind = document::CatalogueKindOf(p.Syubetsu);
            // Without a document the cell stays empty but is not grey, since the row does have a
            // model.
            if (c.doc) v.text = document::Catalogue_ModelName(c.doc->Catalogue, kind, p.Kisyu);
            return v;
        }
        case ColText:
            if (p.isText()) {
                v.text = p.TextStr;
                v.showsColumn = true;
                v.ownFont = true;
                return v;
            }
            if (p.isBillboard()) {
                v.picture = CellView::Picture::Billboard;
                v.showsColumn = true;
                return v;
            }
            return Grey();
        case ColFont:
            if (p.isText() && !p.FontName.empty()) {
                v.picture = CellView::Picture::FontSample;
                v.showsColumn = true;
                return v;
            }
            return Grey();
        case ColColor:
            // Texts have no swatch; their colour shows in the font sample instead.
            if (p.isText() || p.LineCr == kNotApplicable) return Grey();
            v.picture = CellView::Picture::Swatch;
            return v;
        case ColWidth:
            if (p.LineWidth == kNotApplicable) return Grey();
            if (p.isLine() || p.isPolyline()) {
                v.text = SectionText(p);
                return v;
            }
            // The number is the fallback; the first entry of the line width list with exactly this
            // value replaces it by its name.
            v.text = NumText(p.LineWidth);
            if (c.lineWidths) {
                for (const shell::NameValueData& e : *c.lineWidths) {
                    if (e.Value == p.LineWidth) {
                        v.text = e.Name;
                        break;
                    }
                }
            }
            return v;
        case ColSize1:
            return number(p.Size[1]);
        case ColSize2:
            return number(p.Size[2]);
        case ColShape:
            if (!p.isBoxOrCylinder() || p.isSloped()) return Grey();
            // Only codes 1 to 3 have a sign; a box with code 4 gets an empty cell, not a grey one.
            v.text = p.CircleBoxFlg == 1   ? "○"
                     : p.CircleBoxFlg == 2 ? "□"
                     : p.CircleBoxFlg == 3 ? "Ｈ"
                                           : "";
            return v;
        case ColKai1:
        case ColLvl1:
            // The level number decides for both columns, so the list and the height beside it turn
            // grey together. Sloped rows are grey although their levels were read.
            if (p.isSloped() || p.Kai[1] == kNotApplicable) return Grey();
            return number(col == ColKai1 ? double(p.Kai[1]) : double(p.Lvl[1]));
        case ColKai2:
        case ColLvl2:
            if (p.isSloped() || p.Kai[2] == kNotApplicable) return Grey();
            return number(col == ColKai2 ? double(p.Kai[2]) : double(p.Lvl[2]));
        case ColOther:
            if (p.OtherText.empty()) return Grey();
            // A height of zero gives an empty cell here, as ThousandsText writes nothing for it.
            v.text = p.OtherText == "高さ" ? ThousandsText(p.HH) : p.OtherText;
            v.showsColumn = true;
            return v;
        case ColLayer:
            return number(p.Levellayer);
        default:
            return v;
    }
}

// Builds the choices of a level cell from the highest level number down, as "#number;text" joined
// by "|". Ground has number 0 and goes in before the first level below zero: levels 1 B1 (-3000),
// 2 1F (0) and 3 2F (4000) give "#3;2F(4000)|#2;1F(0)|#0;G.L.|#1;B1(-3000)". Its place is right
// only when the heights rise with the level numbers.
std::string LevelItemList(const PageData& page) {
    std::string list;
    bool groundDone = false;
    auto add = [&](const std::string& item) {
        if (!list.empty()) list += '|';
        list += item;
    };
    for (int k = page.KaiCount; k >= 1; --k) {
        if (!page.Kai.contains(k)) continue;
        const document::LevelData& l = page.Kai(k);
        if (!groundDone && l.Takasa < 0) {
            add("#0;G.L.");
            groundDone = true;
        }
        add("#" + std::to_string(k) + ";" + l.KaiName + "(" + NumText(l.Takasa) + ")");
    }
    // With no level below zero the ground comes last, so the list has at least this one item.
    if (!groundDone) add("#0;G.L.");
    return list;
}

// Runs upwards, unlike LevelItemList, and puts the ground before the first level at or above zero:
// B1, G.L., 1F, 2F for the same levels. A page without levels gives an empty list, not the ground
// alone.
std::vector<LevelFilterItem> LevelFilterItems(const PageData& page) {
    std::vector<LevelFilterItem> items;
    if (page.KaiCount < 1) return items;
    bool groundDone = false;
    for (int k = 1; k <= page.KaiCount; ++k) {
        if (!page.Kai.contains(k)) continue;
        const document::LevelData& l = page.Kai(k);
        if (!groundDone && l.Takasa >= 0) {
            items.push_back({"G.L.", 0});
            groundDone = true;
        }
        items.push_back({l.KaiName + "(" + NumText(l.Takasa) + "㎜)", static_cast<int16_t>(k)});
    }
    if (!groundDone) items.push_back({"G.L.", 0});
    return items;
}

// Returns true when it drew something. On false the canvas has not been touched, which covers
// columns without a picture and billboards whose image is not in the list or does not load.
bool DrawCellPicture(platform::Canvas& cv, const RowProp& p, int col, double width, double height,
                     const document::Document* doc, platform::ImageCodec* codec) {
    const double w = width - 60, h = height - 60;
    if (col == ColColor) {
        cv.setFillStyle(1);
        // PaintStyle decides the form of the swatch: a rectangle for whatever can be filled,
        // otherwise a plain line, or for line figures a line with its arrowheads.
        if (p.PaintStyle != kNotApplicable) {
            int style = p.PaintStyle;
            if ((p.Kind == document::KindAshiba || p.Kind == document::KindKarikakoi) && style == 1)
                style = 0;
            // Objects without a paint colour are filled with their line colour.
            cv.setFillColor(p.PaintCr == kNotApplicable ? p.LineCr : p.PaintCr);
            cv.setDrawWidth(2);
            cv.setFillStyle(style);
            cv.drawRect(10, 10, w, h, p.LineCr, false);
        } else if (!p.isLine()) {
            cv.setDrawWidth(3);
            cv.drawLine(10, height / 2, width - 10, height / 2, p.LineCr);
        } else {
            const double y = 5 + h / 2 + 10;
            cv.setDrawWidth(3);
            cv.drawLine(10, y, w, y, p.LineCr);
            if (p.Sunpou == 1) {
                cv.setFontSize(8);
                cv.setForeColor(p.LineCr);
                const double tw = cv.textWidth("123"), th = cv.textHeight("123");
                // Centres the sample number between the line's ends at 10 and w: with w 610 and a
                // text width of 100 it starts at 260 and ends at 360.
                cv.drawText(10 + (w - 10 - tw) / 2, y - th - 10, "123");
            }
            cv.setForeColor(p.LineCr);
            cv.setFillColor(p.LineCr);
            cv.setFillStyle(0);
            // YaSyu 1 puts a head at the start, 2 at the end and 3 at both. Each tip lies on the
            // line's end and the head reaches 70 inwards.
            if (p.YaSyu == 1 || p.YaSyu == 3) cv.drawPolygon({{10, y}, {80, y + 50}, {80, y - 50}});
            if (p.YaSyu == 2 || p.YaSyu == 3)
                cv.drawPolygon({{w, y}, {w - 70, y + 50}, {w - 70, y - 50}});
        }
        return true;
    }
    if (col == ColFont) {
        const std::string text = NumText(p.FontSize);
        cv.setFontName(p.FontName);
        cv.setFontBold(p.FontBold != 0);
        cv.setFontItalic(p.FontItalic != 0);
        // The sample is drawn at size 12 whatever the text's own size, which the digits themselves
        // tell.
        cv.setFontSize(12);
        // White letters are drawn in light grey (200, 200, 200); any other colour is used as it
        // is.
        cv.setForeColor(p.FontCr == 0xFFFFFF ? 200 + 256 * 200 + 65536 * 200 : p.FontCr);
        const double tw = cv.textWidth(text), th = cv.textHeight(text);
        const double g = 5 + w / 2;
        cv.drawText(g - tw / 2, 5 + h / 2 - th / 2, text);
        cv.setDrawWidth(2);
        cv.setFillStyle(1);
        // The frame follows the text, not the cell: for a text width of 100 it is 130 wide,
        // centred on the digits. The ellipse below takes the same 0.65 of the text width in both
        // directions.
        if (p.TextWaku == 1) cv.drawRect(g - 0.65 * tw, 10, g + 0.65 * tw, h, p.TextWakuCr, false);
        if (p.TextWaku == 2) cv.drawEllipse(g, 5 + h / 2, 0.65 * tw, 0.65 * tw, p.TextWakuCr);
        return true;
    }
    if (col == ColText && p.isBillboard()) {
        if (!doc || !codec || !doc->TextureList.contains(p.GazouNo)) return false;
        platform::Image picture;
        const auto& bytes = doc->TextureList(p.GazouNo).GazouData.elements();
        // The loader reports success with -1, so any other result leaves the cell without a
        // picture.
        if (draw::Load_PictureBytes(*codec, picture, {bytes.data(), bytes.size()},
                                    draw::kSmallPictureSide) != -1)
            return false;
        cv.drawImage(picture, 0, 0, width, height);
        return true;
    }
    return false;
}

}  // namespace plenova::properties::grid
