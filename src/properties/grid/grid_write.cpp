/*
 * Carries one edited cell back into the object behind it. SetPropToData finds the object through
 * its draw-order entry, treats the selection and visibility columns alike for the kinds, and then
 * branches by kind; figures go on to WriteFigure, which hands slopes to WriteSlope and line
 * sections to WriteLineSection. Heights are derived values here: once a level or offset is stored,
 * Level_Kai computes the matching height from the page's levels. The record has to be read from
 * the same object beforehand, because writing one column may also use other fields, such as HH for
 * the top of an enclosure.
 */
#include "properties/grid/grid_write.h"

#include <algorithm>
#include <cmath>

#include "document/figure_shape.h"
#include "document/levels.h"

namespace plenova::properties::grid {

using document::PageData;
using document::ZukeiData;

namespace {

// Grows a 1-based array to the given upper bound and keeps its contents. An array that already
// reaches the bound is left alone, so later elements are not cut off.
template <class T>
void AtLeast(platform::BoundedArray<T>& a, int32_t upper) {
    if (!a.isSized() || a.ubound() < upper) a.redimPreserve(upper, 1);
}

// Reads an element, or a zero value when the index lies outside the array, so missing outline
// points read as 0 coordinates.
template <class T>
T At(const platform::BoundedArray<T>& a, int32_t i) {
    return a.contains(i) ? a(i) : T{};
}

// Rounds halves away from zero, 2.5 to 3 and -2.5 to -3. The value has to fit 16 bits, as the cast
// does no clamping.
int16_t Round16(double v) {
    return static_cast<int16_t>(std::lround(v));
}

// SelChk works as a command: 1 adds the object to the selection, 2 removes it, and other values do
// nothing. selFlg changes together with the selection, so it stays as it was when the object is
// already in the wanted state or when no selection was given.
void WriteSelection(PageData& page, int drawNo, const RowProp& p, const WriteContext& c,
                    int16_t& selFlg) {
    // Rows are of objects, so the kind is there; a row without one leaves the selection alone.
    plan::SelectCollection* sel = p.Kind ? c.selection : nullptr;
    const plan::SelectKey key{static_cast<int16_t>(drawNo),
                              p.Kind.value_or(document::ObjectKind{})};
    // Removing what the selection does not hold, or adding what it holds, changes nothing.
    const bool held = sel && sel->contains(key);
    if (p.SelChk == 2 && held) {
        // Removal goes by index, so the entry is searched by its key first. The loop ends right
        // after it, since the indexes behind the removed entry have shifted.
        for (std::size_t i = 0; i < sel->size(); ++i) {
            if ((*sel)[i].key() == key) {
                sel->removeAt(i);
                break;
            }
        }
        selFlg = 0;
    } else if (p.SelChk == 1 && sel && !held) {
        sel->add(plan::SelectEntry{key.Kind, static_cast<int16_t>(drawNo), ""});
        selFlg = -1;
    }
    (void)page;
}

// A name equal to the kind word is stored as empty. An object without a name of its own thus keeps
// no copy of the word and can follow a change of it, as a machine does when its model changes.
std::string StoredName(const RowProp& p) {
    return p.DispName == p.KindName ? "" : p.DispName;
}

// The slope of a sloped box, cylinder or polygon from its four levels, or its removal.
void WriteSlope(const PageData& page, ZukeiData& f, const RowProp& p) {
    // Level 1 is the bottom, 3 and 4 are the start and the end of the slope, and 2 serves as the
    // flat top when the slope is removed.
    AtLeast(f.Kai, 4);
    AtLeast(f.Lvl, 4);
    AtLeast(f.Takasa, 2);
    for (int i = 1; i <= 4; ++i) {
        f.Kai(i) = p.Kai[i];
        f.Lvl(i) = p.Lvl[i];
    }
    f.Takasa(1) = document::Level_Kai(page, f.Kai(1), f.Lvl(1));
    f.Takasa(2) = document::Level_Kai(page, f.Kai(2), f.Lvl(2));
    if (p.KoubaiFlg == -1) {
        AtLeast(f.TopTakasa, 4);
        f.TopNum = std::max<int16_t>(f.TopNum, 4);
        // The bottom height is kept in TopTakasa(1), because Takasa itself is replaced by the
        // vertex heights further down.
        f.TopTakasa(1) = f.Takasa(1);
        f.TopTakasa(2) = document::Level_Kai(page, f.Kai(3), f.Lvl(3));
        f.Size2 = p.Thick;
        // A slope with a thickness is marked 2, one without is marked 1. Zero means no slope,
        // which is what WriteFigure tests.
        f.Koubai = p.Thick > 0 ? 2 : 1;
        const double x1 = At(f.OutX, 1), y1 = At(f.OutY, 1), x2 = At(f.OutX, 2), y2 = At(f.OutY, 2);
        if (p.KoubaiR == 0) {
            f.TopTakasa(3) = document::Level_Kai(page, f.Kai(4), f.Lvl(4));
            f.TopTakasa(4) = 0;
        } else {
            const double run = std::hypot(x2 - x1, y2 - y1);
            if (run > 0) {
                // The ratio times the distance between the outline points gives the rise: 0.05
                // over 4000 from a start of 3000 ends at 3200. When the points coincide, the
                // stored end height and ratio stay.
                f.TopTakasa(3) = static_cast<float>(p.KoubaiR * run + f.TopTakasa(2));
                f.TopTakasa(4) = p.KoubaiR;
            }
        }
        if (f.OutX.isSized() && f.OutY.isSized() && f.OutX.ubound() >= 2 && f.OutY.ubound() >= 2) {
            f.OutX.redimPreserve(2, 1);
            f.OutY.redimPreserve(2, 1);
            f.OutNum = 2;
        }
        // The top plane rises from TopTakasa(2) over outline point 1 to TopTakasa(3) over
        // point 2 and is level across that direction: each vertex takes the height of the
        // plane above it.
        const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
        const int32_t n = std::max<int32_t>(f.PointNum, 0);
        platform::BoundedArray<float> heights = platform::BoundedArray<float>::withBounds(1, n);
        for (int32_t i = 1; i <= n; ++i) {
            double t = 0;
            // t is the vertex projected on the line from point 1 to point 2, 0 at the first and 1
            // at the second, and it may run outside that range. From (0, 0) to (4000, 0) with
            // heights 3000 and 3200, a vertex at x 1000 has t 0.25 and height 3050, one at x 5000
            // has 1.25 and 3250. With coinciding points t stays 0 and the top is level.
            if (len2 > 0) t = ((At(f.X, i) - x1) * dx + (At(f.Y, i) - y1) * dy) / len2;
            heights(i) = static_cast<float>(f.TopTakasa(2) + t * (f.TopTakasa(3) - f.TopTakasa(2)));
        }
        if (n > 0) f.Takasa = std::move(heights);
    } else {
        f.Koubai = 0;
        // Back to a flat figure: the bottom and top heights computed above stay, and vertex
        // heights beyond them are dropped.
        f.Takasa.redimPreserve(2, 1);
        f.TopTakasa = {};
        f.TopNum = 2;
        f.OutNum = 0;
        f.Size2 = 0;
    }
}

// Column 8 of a line: width, depth, section, arrows and dimension flag, then the outline.
void WriteLineSection(ZukeiData& f, const RowProp& p, const WriteContext& c) {
    f.LineWidth = p.LineWidth;
    f.Size2 = std::fabs(p.Thick);
    // The two H-beam forms have six sizes, the last two being tf and tw. A tf or tw of 0 or less
    // leaves the stored size as it is.
    if (p.Keijyo == 2 || p.Keijyo == 3) {
        f.Keijo3D = p.Keijyo == 2 ? ZukeiData::ShapeHBeam : ZukeiData::ShapeHBeamTurned;
        f.SizeNum = 6;
        AtLeast(f.Size3D, 6);
        if (p.SizeTf > 0) f.Size3D(5) = p.SizeTf;
        if (p.SizeTw > 0) f.Size3D(6) = p.SizeTw;
    } else if (p.Keijyo == 0 || p.Keijyo == 1) {
        f.SizeNum = 4;
        f.Keijo3D = p.Keijyo == 1 ? ZukeiData::ShapeRound : ZukeiData::ShapeBar;
    }
    // Channel sections and lines without a 3D shape keep their section as stored.
    if (p.Sunpou == 1) {
        f.Syu = ZukeiData::SyuDimension;
        // A dimension line needs a font for its value text, so one without a font name takes the
        // plan's name and size together.
        if (f.FontName.empty()) {
            f.FontName = c.planFontName;
            f.FontSize = c.planFontSize;
        }
    } else {
        f.Syu = ZukeiData::SyuLine;
    }
    f.YaSize = p.YaSize;
    f.YaSyu = p.YaSyu;
    // The outline is made last, from the figure as it stands once its width, section, kind and
    // arrows are set.
    document::Make_LineFigureOutline(f);
}

void WriteFigure(const PageData& page, ZukeiData& f, int col, const RowProp& p,
                 const WriteContext& c) {
    const uint8_t syu = f.Syu;
    // These tests describe the figure before the write. Above all, sloped comes from the stored
    // figure and not from the record, so that a record asking for the slope's removal still
    // reaches WriteSlope.
    const bool text = syu == ZukeiData::SyuText, bill = syu == ZukeiData::SyuBillboard,
               pen = syu == ZukeiData::SyuPen, line = syu == 2 || syu == 3,
               boxCyl = syu == 5 || syu == 6, sloped = f.Koubai != 0;
    float tf = p.SizeTf, tw = p.SizeTw;
    switch (col) {
        case ColName:
            // A text figure keeps its text in Name, so the name column must leave it alone.
            if (!text) f.Name = StoredName(p);
            break;
        case ColLayer:
            f.Levellayer = p.Levellayer;
            break;
        case ColText:
            if (text) {
                f.Name = p.TextStr;
                if (c.textFrames) c.textFrames->measure(f);
            } else if (bill && c.doc) {
                // Writing this column sets the whole billboard again, with its level, sizes, name
                // and colours, so p must hold valid values for these too and not just a new
                // picture number.
                document::ZukeiTextureArgs a;
                a.NewFlg = 0;
                a.GazouNo = p.GazouNo;
                a.Kai = p.Kai[1];
                a.Lvl = p.Lvl[1];
                a.Size = p.WW;
                a.Height = p.HH;
                if (c.doc->TextureList.contains(p.GazouNo))
                    a.ToukaColor = c.doc->TextureList(p.GazouNo).ToukaColor;
                a.Style = p.TextureStyle;
                a.Name = p.DispName;
                a.LineCr = p.LineCr;
                a.PaintCr = p.PaintCr;
                a.PaintStyle = p.PaintStyle;
                document::Set_ZukeiTexture(*c.doc, f, a);
            }
            break;
        case ColFont:
            f.TextWaku = p.TextWaku;
            f.TextWakuCr = p.TextWakuCr;
            f.FontCr = p.FontCr;
            f.FontBold = p.FontBold != 0 ? -1 : 0;
            f.FontItalic = p.FontItalic != 0 ? -1 : 0;
            f.FontSize = p.FontSize;
            f.FontName = p.FontName;
            if (text && c.textFrames) c.textFrames->measure(f);
            break;
        case ColColor:
            if (text) break;
            f.LineCr = p.LineCr;
            // The mark -999 must not end up in the figure as a colour or style.
            if (p.PaintCr != kNotApplicable) f.PaintCr = p.PaintCr;
            if (p.PaintStyle != kNotApplicable) f.PaintStyle = p.PaintStyle;
            break;
        case ColKai1:
        case ColLvl1:
            // Pens take no level here. A sloped figure has its four levels and vertex heights set
            // together in WriteSlope, and changing one level alone would put them out of step.
            if (pen || (sloped && !bill)) break;
            AtLeast(f.Kai, 2);
            AtLeast(f.Lvl, 2);
            AtLeast(f.Takasa, bill ? 2 : 1);
            if (col == ColKai1)
                f.Kai(1) = p.Kai[1];
            else
                f.Lvl(1) = p.Lvl[1];
            f.Takasa(1) = document::Level_Kai(page, f.Kai(1), f.Lvl(1));
            // A billboard's top hangs on its bottom: with an offset of 500 and a height of 2000
            // the second offset becomes 2500, and Takasa(2) lies 2000 above Takasa(1).
            if (bill) {
                if (col == ColKai1)
                    f.Kai(2) = f.Kai(1);
                else
                    f.Lvl(2) = f.Lvl(1) + p.HH;
                f.Takasa(2) = f.Takasa(1) + p.HH;
            }
            break;
        case ColKai2:
        case ColLvl2:
            if (pen || text || bill || sloped) break;
            AtLeast(f.Kai, 2);
            AtLeast(f.Lvl, 2);
            AtLeast(f.Takasa, 2);
            if (col == ColKai2)
                f.Kai(2) = p.Kai[2];
            else
                f.Lvl(2) = p.Lvl[2];
            f.Takasa(2) = document::Level_Kai(page, f.Kai(2), f.Lvl(2));
            break;
        case ColOther:
            if (bill) {
                AtLeast(f.Kai, 2);
                AtLeast(f.Lvl, 2);
                AtLeast(f.Takasa, 2);
                f.Kai(1) = p.Kai[1];
                f.Lvl(1) = p.Lvl[1];
                f.Kai(2) = f.Kai(1);
                f.Lvl(2) = f.Lvl(1) + p.HH;
                f.Takasa(1) = document::Level_Kai(page, f.Kai(1), f.Lvl(1));
                f.Takasa(2) = f.Takasa(1) + p.HH;
                // Billboard sizes are full widths.
                float t0 = 0, w0 = 0;
                document::Set_ZukeiSize(f, p.WW, p.WW, 0, t0, w0);
            } else if ((syu == 5 || syu == 6 || syu == 8) && sloped) {
                WriteSlope(page, f, p);
            } else if (text) {
                AtLeast(f.Kai, 1);
                AtLeast(f.Lvl, 1);
                AtLeast(f.Takasa, 1);
                f.Kai(1) = p.Kai[1];
                f.Lvl(1) = p.Lvl[1];
                f.Takasa(1) = document::Level_Kai(page, f.Kai(1), f.Lvl(1));
                f.Text3D = p.Text3D;
            }
            break;
        case ColSize1:
        case ColSize2:
            // For boxes and cylinders both sizes go along whichever of the two columns is written,
            // so one write is enough after a dialog that changed both. The shape argument is 0
            // here; ColShape passes the record's shape.
            if (boxCyl)
                document::Set_ZukeiSize(f, p.Size[1], p.Size[2], 0, tf, tw);
            else if (line && col == ColSize1)
                document::Set_ZukeiSize(f, p.Size[1], 0, 0, tf, tw);
            else if (syu == ZukeiData::SyuStairs)
                document::Set_StairsSize(f, p.Size[1], p.Size[2]);
            break;
        case ColShape:
            if (boxCyl) document::Set_ZukeiSize(f, p.Size[1], p.Size[2], p.CircleBoxFlg, tf, tw);
            break;
        case ColWidth:
            if (line) {
                WriteLineSection(f, p, c);
            } else if (syu == ZukeiData::SyuPolyline) {
                f.LineWidth = p.LineWidth;
                // The 3D section of a polyline repeats its width and thickness, and both copies
                // are set here to keep them equal.
                AtLeast(f.Size3D, 2);
                f.Size3D(1) = p.LineWidth;
                f.Size2 = std::fabs(p.Thick);
                f.Size3D(2) = f.Size2;
            } else {
                f.LineWidth = p.LineWidth;
            }
            break;
        default:
            break;
    }
}

}  // namespace

void SetPropToData(PageData& page, int drawNo, int col, const RowProp& p, const WriteContext& c) {
    if (!page.ObjList.contains(drawNo)) return;
    const document::DrawOrderItem& item = page.ObjList(drawNo);
    const int n = item.No;
    // The columns that the kinds share. Figures pass no name pointer, because WriteFigure has to
    // tell text figures apart.
    auto both = [&](int16_t& selFlg, int16_t& showFlg, std::string* name) {
        if (col == ColSel) WriteSelection(page, drawNo, p, c, selFlg);
        if (col == ColShow) showFlg = p.ShowChk == 1 ? -1 : 0;
        if (col == ColName && name) *name = StoredName(p);
    };
    // An entry without a kind, or whose number is missing from its list, matches no branch of this
    // chain and writes nothing.
    if (item.Kind == document::KindGate && page.Gt.contains(n)) {
        document::GateData& g = page.Gt(n);
        both(g.SelFlg, g.ShowFlg, &g.Name);
        if (col == ColColor) g.LineCr = p.LineCr;
        if (col == ColKai1) g.Kai = p.Kai[1];
        if (col == ColLvl1) g.Lvl = p.Lvl[1];
        if (col == ColOther) {
            g.Kai = p.Kai[1];
            g.Lvl = p.Lvl[1];
            g.GateTakasa = Round16(p.HH);
            g.LeafWidth = Round16(p.WW);
            g.LineCr = p.LineCr;
        }
        // H holds the bottom and the top: a base at 3000 with a GateTakasa of 1800 gives 3000 and
        // 4800.
        if (col == ColKai1 || col == ColLvl1 || col == ColOther) {
            g.H[0] = document::Level_Kai(page, g.Kai, g.Lvl);
            g.H[1] = g.H[0] + g.GateTakasa;
        }
    } else if (item.Kind == document::KindKarikakoi && page.Kk.contains(n)) {
        document::KarikakoiData& k = page.Kk(n);
        both(k.SelFlg, k.ShowFlg, &k.Name);
        if (col == ColColor) {
            k.LineCr = p.LineCr;
            if (p.PaintStyle != kNotApplicable)
                k.PaintStyle = static_cast<uint8_t>(p.PaintStyle == 0 ? 1 : p.PaintStyle);
        }
        if (col == ColKai1 || col == ColOther) k.Kai = p.Kai[1];
        if (col == ColLvl1 || col == ColOther) k.Lvl = p.Lvl[1];
        if (col == ColKai1 || col == ColLvl1 || col == ColOther) {
            k.H[0] = document::Level_Kai(page, k.Kai, k.Lvl);
            // The top is set from the record's height even when just the level changed, so HH must
            // be the height read from this enclosure.
            k.H[1] = k.H[0] + p.HH;
        }
    } else if (item.Kind == document::KindAshiba && page.As.contains(n)) {
        document::AshibaData& a = page.As(n);
        both(a.SelFlg, a.ShowFlg, &a.Name);
        if (col == ColColor) {
            a.LineCr = p.LineCr;
            a.SheetCr = p.PaintCr;
            if (p.PaintStyle != kNotApplicable)
                a.SheetStyle = static_cast<uint8_t>(p.PaintStyle == 1 ? 0 : p.PaintStyle);
        }
        if (col == ColKai1 || col == ColLvl1) {
            if (col == ColKai1)
                a.Kai = p.Kai[1];
            else
                a.Lvl = p.Lvl[1];
            // The lifts keep their heights above the base.
            const int dansu = std::max<int>(a.Dansu, 0);
            AtLeast(a.DanH, dansu);
            // Index 0 holds the base. An array without it is replaced by zeros, and its lifts then
            // come out at the height of the base.
            if (!a.DanH.contains(0)) a.DanH = platform::BoundedArray<float>::withBounds(0, dansu);
            std::vector<float> rise(static_cast<std::size_t>(dansu) + 1, 0.0f);
            // The rises are taken before the base moves. Heights 0, 1700 and 3400 give two rises
            // of 1700, and a new base of 3000 turns them into 3000, 4700 and 6400.
            for (int j = 1; j <= dansu; ++j) rise[j] = a.DanH(j) - a.DanH(j - 1);
            a.DanH(0) = document::Level_Kai(page, a.Kai, a.Lvl);
            for (int j = 1; j <= dansu; ++j) a.DanH(j) = a.DanH(j - 1) + rise[j];
        }
    } else if (item.Kind == document::KindMachine && page.Mc.contains(n)) {
        document::MachineData& m = page.Mc(n);
        both(m.SelFlg, m.ShowFlg, &m.Name);
        if (col == ColKisyu) {
            m.Syubetsu = p.Syubetsu;
            m.Kisyu = p.Kisyu;
            // What is written depends on the Syubetsu just stored: boom values for 1 to 3, Out for
            // 3, jib values for 2, TcDai for 1. Fields outside these keep their stored values.
            if (m.Syubetsu >= 1 && m.Syubetsu <= 3) {
                m.BoomLength = p.BoomLength;
                m.BoomAngle = p.BoomAngle;
            }
            if (m.Syubetsu == 3) m.Out = static_cast<float>(p.Out);
            if (m.Syubetsu == 2) {
                m.JibuLength = p.JibuLength;
                m.JibuAngle = p.JibuAngle;
            }
            if (m.Syubetsu == 1) m.TcDai = p.TowerKadai;
        }
        if (col == ColColor) {
            m.LineCr = p.LineCr;
            if (p.PaintCr != kNotApplicable) m.PaintCr = p.PaintCr;
            if (p.PaintStyle != kNotApplicable) m.PaintStyle = static_cast<uint8_t>(p.PaintStyle);
        }
        if (col == ColKai1) m.Kai1 = p.Kai[1];
        if (col == ColLvl1) m.Lvl1 = p.Lvl[1];
        const bool tower = m.Syubetsu == document::MachineData::SyubetsuTower;
        if (tower) {
            if (col == ColKai2) m.Kai2 = p.Kai[2];
            if (col == ColLvl2) m.Lvl2 = p.Lvl[2];
        }
        // A crane stands at the heights its levels give, as the level dialog leaves it: a level
        // or offset typed here without them would leave the crane where it stood in 3D.
        if (col == ColKai1 || col == ColLvl1 || (tower && (col == ColKai2 || col == ColLvl2)))
            document::Set_MachineHeights(page, m);
    } else if (item.Kind == document::KindRitsumen && page.Rt.contains(n)) {
        document::RitsumenData& r = page.Rt(n);
        both(r.SelFlg, r.ShowFlg, &r.Name);
        if (col == ColKai1) r.Kai = p.Kai[1];
        if (col == ColLvl1) r.Lvl = p.Lvl[1];
    } else if (item.Kind == document::KindZukei && page.Zu.contains(n)) {
        document::ZukeiData& f = page.Zu(n);
        both(f.SelFlg, f.ShowFlg, nullptr);
        WriteFigure(page, f, col, p, c);
        // A dimension line's value text follows its font, its levels and its length.
        if (f.Syu == ZukeiData::SyuDimension && c.textFrames) c.textFrames->measure(f);
    }
}

}  // namespace plenova::properties::grid
