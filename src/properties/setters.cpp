/*
 * Changes one property, or a small group of them, on every selected object the property applies
 * to, with no dialog of its own. A setter returns at once on an empty selection, then opens a
 * SelectionWalk that carries the environment, the undo keyword and the flag that keeps the undo
 * step single. Selection entries are resolved in two steps: ObjNo finds the entry in the page's
 * ObjList, and its No finds the record in the table of that kind. Entries that no longer resolve
 * are skipped. Tool_SizeSet resolves entries the same way but works without a walk, so undo and
 * repaint are left to its caller.
 */
#include "properties/setters.h"

#include <cmath>

#include "document/figure_shape.h"
#include "document/scaffold_tables.h"
#include "plan/painter_helpers.h"
#include "plan/undo_steps.h"

namespace plenova::properties {

namespace {

// Runs f on every selected record of a kind; the undo step is recorded before the first.
struct SelectionWalk {
    PropertyEnv& env;
    const char* keyword;
    // Set by the first before() and not cleared again, so one walk gives one undo step however
    // many objects change. The font and scaffold setters also read it to decide whether a repaint
    // is due.
    bool recorded = false;

    // Must run ahead of the first write to a record, so that the undo step is taken from the old
    // values. It may be called for each object, as later calls return at once.
    void before() {
        if (recorded) return;
        recorded = true;
        env.ws.document().markChanged();
        plan::UndoData_Save(env.ws, env.undo, {keyword});
    }
    // The flag is set before the view is called, as PropertyView::repaint expects, and it is set
    // even when there is no view.
    void repaint() {
        env.ws.RefreshFlg = -1;
        if (env.view) env.view->repaint();
    }
    // Hands f a reference to the record in the page, so what f writes lands in the document. It
    // does not call before() itself: f does so once it has accepted the figure, which keeps
    // unsuitable figures from causing an undo step.
    template <class F>
    void figures(F f) {
        document::Document& doc = env.ws.document();
        if (!doc.hasPage(doc.CurPageNo)) return;
        document::PageData& page = doc.curPage();
        for (const plan::SelectEntry& e : env.ws.SelectObjects) {
            if (e.Kind != document::KindZukei || !page.ObjList.contains(e.ObjNo)) continue;
            const int16_t no = page.ObjList(e.ObjNo).No;
            if (page.Zu.contains(no)) f(page.Zu(no));
        }
    }
};

// The outline is derived from arrow style, line width, arrow size and the two end points, so call
// this after writing any of them, or the stored outline goes stale. The arrow size is passed
// twice, once enlarged by half: a YaSize of 4 gives 6 and 4. A figure lacking either end point
// keeps its outline.
void RebuildLineOutline(document::ZukeiData& f) {
    if (!f.X.contains(2) || !f.Y.contains(2) || !f.X.contains(1) || !f.Y.contains(1)) return;
    document::Make_ZukeiOutline(f.YaSyu, f.LineWidth, 1.5f * f.YaSize, f.YaSize, f.X(1), f.Y(1),
                                f.X(2), f.Y(2), f.OutX, f.OutY, f.OutNum);
}

}  // namespace

void Set_PropertyColor(PropertyEnv& env, int16_t FontColorSw, int16_t LineColorSw,
                       int16_t PaintColorSw, int16_t PaintStyleSw, int16_t Widthsw,
                       int32_t SetColor, int16_t SetPaintStyle, int16_t SetWidth) {
    plan::Workspace& ws = env.ws;
    if (ws.SelectObjects.empty()) return;
    const plan::input::CurrentDrawing& cur = ws.input.Cur;
    // One colour serves all switches, and the font switch wins over the line switch, which wins
    // over fill. With font and line both on and SetColor -1, CurFontCr goes to the text and to its
    // frame as well.
    if (SetColor == -1) {
        SetColor = FontColorSw ? cur.CurFontCr : LineColorSw ? cur.CurLCr : cur.CurPCr;
    }
    const int16_t style = SetPaintStyle == -1 ? int16_t{cur.CurPStyle} : SetPaintStyle;
    const float width = SetWidth == -1 ? cur.CurPenWidth : float(SetWidth);
    SelectionWalk w{env, "ALLOBJECT_1"};
    w.before();
    document::PageData& page = ws.document().curPage();
    // This loop writes to five kinds of object, so it cannot use figures(), which passes on
    // KindZukei only.
    for (const plan::SelectEntry& e : ws.SelectObjects) {
        if (!page.ObjList.contains(e.ObjNo)) continue;
        const int16_t no = page.ObjList(e.ObjNo).No;
        if (e.Kind == document::KindZukei && page.Zu.contains(no)) {
            document::ZukeiData& f = page.Zu(no);
            // Syu 4 and 9 are the figures that carry text. For them the line colour means the
            // frame, so it goes to TextWakuCr and LineCr is left alone.
            const bool text = f.Syu == 4 || f.Syu == 9;
            if (FontColorSw && text) f.FontCr = SetColor;
            if (LineColorSw) {
                if (text) {
                    f.TextWakuCr = SetColor;
                } else {
                    f.LineCr = SetColor;
                }
                if (f.Syu == 1) page.GroundTexFlg = 0;  // pens are part of the ground texture
            }
            // Fill applies to Syu 2 to 10 and to 20; a figure with Syu 1 or 12, for instance,
            // keeps its own fill values.
            if (f.Syu >= 2 && (f.Syu <= 10 || f.Syu == 20)) {
                if (PaintColorSw) f.PaintCr = SetColor;
                if (PaintStyleSw) f.PaintStyle = style;
            }
            if (Widthsw) {
                // Written before the branches below because RebuildLineOutline reads LineWidth.
                f.LineWidth = width;
                if (f.Syu == 2 || f.Syu == 3) {
                    // The plan outline follows the pen width; the first 3D size is the line's
                    // own section size (a pipe's diameter, an H section's height), set in its
                    // dialog, and stays.
                    RebuildLineOutline(f);
                } else if (f.Syu == 1) {
                    page.GroundTexFlg = 0;
                } else if (f.Syu == 7) {
                    // A polyline's first size is its width; the first sizes of boxes, stairs
                    // and billboards hold their own dimensions.
                    if (f.SizeNum <= 0) {
                        // A polyline without sizes first gets room for two, so that the width has
                        // an element to go to: with width 3 it ends with SizeNum 2 and Size3D(1)
                        // at 3. When sizes exist, only the first is replaced.
                        f.SizeNum = 2;
                        f.Size3D.redimPreserve(2);
                    }
                    if (f.Size3D.contains(1)) f.Size3D(1) = width;
                }
            }
        } else if (e.Kind == document::KindMachine && page.Mc.contains(no)) {
            document::MachineData& m = page.Mc(no);
            if (LineColorSw) m.LineCr = SetColor;
            if (PaintColorSw) m.PaintCr = SetColor;
            if (PaintStyleSw) m.PaintStyle = static_cast<uint8_t>(style);
        } else if (e.Kind == document::KindAshiba && page.As.contains(no)) {
            // Scaffolds take the line colour only, as do gates below; the fill and width switches
            // pass them by.
            if (LineColorSw) page.As(no).LineCr = SetColor;
        } else if (e.Kind == document::KindKarikakoi && page.Kk.contains(no)) {
            document::KarikakoiData& k = page.Kk(no);
            if (LineColorSw) k.LineCr = SetColor;
            // Style 0 is stored as 1 for this kind, while other styles go in unchanged: 0 becomes
            // 1, 3 stays 3. There is no fill colour to set here.
            if (PaintStyleSw) k.PaintStyle = static_cast<uint8_t>(style == 0 ? 1 : style);
        } else if (e.Kind == document::KindGate && page.Gt.contains(no)) {
            if (LineColorSw) page.Gt(no).LineCr = SetColor;
        }
    }
    w.repaint();
}

void Set_PropertyFont(PropertyEnv& env, int16_t FontNameSw, int16_t FontSizeSw, int16_t FontBoldSw,
                      int16_t FontItalicSw, int16_t FontTateSw, int16_t FontWakuSw) {
    if (env.ws.SelectObjects.empty()) return;
    const plan::input::InpSetteiData& in = env.ws.input.InpSettei;
    SelectionWalk w{env, "Zukei_1"};
    // The kind test comes before w.before(), so a selection without texts records no undo step and
    // is not repainted.
    w.figures([&](document::ZukeiData& f) {
        if (f.Syu != 4 && f.Syu != 9) return;
        w.before();
        if (FontNameSw) f.FontName = in.FontName;
        // The steps -1 and 1 work from each figure's own size, so texts of 10 and 14 become 11 and
        // 15 and keep their difference. A switch of 2 gives them all the same default size.
        if (FontSizeSw == -1) f.FontSize -= 1;
        if (FontSizeSw == 1) f.FontSize += 1;
        if (FontSizeSw == 2) f.FontSize = in.FontSize;
        if (FontBoldSw) f.FontBold = in.FontBold;
        if (FontItalicSw) f.FontItalic = in.FontItalic;
        if (FontTateSw) f.FontTate = in.FontTate;
        if (FontWakuSw) f.TextWaku = in.TextWaku;
        // Measured last, because the result depends on the font values written above.
        if (env.surface) plan::Set_TextBaseline(env.ws, *env.surface, f);
    });
    if (w.recorded) w.repaint();
}

void Set_PropertyYa(PropertyEnv& env, int16_t YaStyle, float YaSize, uint8_t LineSunpou) {
    if (env.ws.SelectObjects.empty()) return;
    const plan::input::InpSetteiData& in = env.ws.input.InpSettei;
    SelectionWalk w{env, "Zukei_1"};
    w.figures([&](document::ZukeiData& f) {
        if (f.Syu != 2 && f.Syu != 3) return;
        w.before();
        if (YaStyle != -1) {
            // Tests the old style, so it has to come before YaSyu is overwritten. A line that had
            // no arrow takes the default size; one that already had an arrow keeps its own size
            // when only the style changes.
            if (f.YaSyu == 0) f.YaSize = in.YaSize;
            f.YaSyu = YaStyle;
            RebuildLineOutline(f);
        }
        // Looks at the style as just written. A plain line given style 1 and size 5 in one call
        // first takes the default size and then 5, while a line whose style is now 0 ignores the
        // size.
        if (YaSize != -1 && f.YaSyu > 0) {
            f.YaSize = YaSize;
            RebuildLineOutline(f);
        }
        if (LineSunpou != 9) {
            // 0 makes a plain line (Syu 2); other values except 9 make a dimension line (Syu 3).
            f.Syu = LineSunpou == 0 ? 2 : 3;
            // A line that becomes a dimension line may never have had a font. It gets the plan's
            // font before its text is measured below; a line with a font keeps it.
            if (f.Syu == 3 && f.FontName.empty()) {
                f.FontName = env.planFontName;
                f.FontSize = env.planFontSize;
            }
            if (env.surface) plan::Set_DimensionTextWH(env.ws, *env.surface, f);
        }
    });
    w.repaint();
}

// The number is looked up in the list of its kind before it is read, so an unknown model gives an
// empty name. Kinds 1 to 3 have fixed prefixes, kind 4 takes its prefix from the entry.
std::string Get_InpMac_Name(const document::Catalogues& c, int16_t syubetsu, int16_t kisyu) {
    switch (syubetsu) {
        case 1:
            return c.TCraneList.contains(kisyu) ? "TC(" + c.TCraneList(kisyu).KisyuName + ")" : "";
        case 2:
            return c.KCraneList.contains(kisyu) ? "CC(" + c.KCraneList(kisyu).KisyuName + ")" : "";
        case 3:
            return c.RCraneList.contains(kisyu) ? "RC(" + c.RCraneList(kisyu).KisyuName + ")" : "";
        case 4:
            return c.BuhinList.contains(kisyu)
                       ? c.BuhinList(kisyu).SyuName + "(" + c.BuhinList(kisyu).KisyuName + ")"
                       : "";
        default:
            return "";
    }
}

void Set_PropertyMac(PropertyEnv& env, int16_t SyuSw, int16_t KisyuSw, int16_t OutSw,
                     int16_t BoomSw, int16_t BoomAngleSw, int16_t JibuSw, int16_t JibuAngleSw,
                     int16_t TC_DaiSw) {
    plan::Workspace& ws = env.ws;
    // Nothing is written while LoadSw is -1.
    if (ws.SelectObjects.empty() || ws.LoadSw == -1) return;
    document::Document& doc = ws.document();
    const plan::input::InpSetteiData& in = ws.input.InpSettei;
    SelectionWalk w{env, "Machine_1"};
    document::PageData& page = doc.curPage();
    for (const plan::SelectEntry& e : ws.SelectObjects) {
        if (e.Kind != document::KindMachine || !page.ObjList.contains(e.ObjNo)) continue;
        const int16_t no = page.ObjList(e.ObjNo).No;
        if (!page.Mc.contains(no)) continue;
        w.before();
        document::MachineData& m = page.Mc(no);
        if (SyuSw || KisyuSw) {
            // The name is built from both defaults even if only one of the two switches is on, so
            // both must be up to date before the call.
            const std::string name = Get_InpMac_Name(doc.Catalogue, in.Syubetsu, in.Kisyu);
            // An unnamed machine takes the catalogue name without a question. For a named one the
            // user is asked, separately for each machine; No keeps just the name, and the new kind
            // and model are still written below.
            if (m.Name.empty()) {
                m.Name = name;
            } else {
                const std::string cr = "\r";
                const std::string text = "機種が変更されました。" + cr + cr + "元の名称:" + "『" +
                                         m.Name + "』" + cr + "　から" + cr + "新規名称:『" + name +
                                         "』" + cr + "　に、変更しますか?";
                if (env.ui.message(text, "機種変更　名称確認", platform::MsgButtons::YesNo) ==
                    platform::MsgAnswer::Yes)
                    m.Name = name;
            }
        }
        if (SyuSw) m.Syubetsu = in.Syubetsu;
        if (KisyuSw) m.Kisyu = in.Kisyu;
        if (OutSw) m.Out = in.Out;
        // Lengths and angles are stored as whole numbers. lrint rounds to the nearest, and in the
        // default rounding mode a half goes to the even neighbour: 12.5 gives 12, 13.5 gives 14.
        if (BoomSw) m.BoomLength = static_cast<int32_t>(std::lrint(in.BoomLength));
        if (BoomAngleSw) m.BoomAngle = static_cast<int16_t>(std::lrint(in.BoomAngle));
        if (JibuSw) m.JibuLength = static_cast<int32_t>(std::lrint(in.JibuLength));
        if (JibuAngleSw) m.JibuAngle = static_cast<int16_t>(std::lrint(in.JibuAngle));
        // Checked after Syubetsu is written, so a machine turned into a tower crane by this same
        // call also receives the value.
        if (TC_DaiSw && m.Syubetsu == document::MachineData::SyubetsuTower) m.TcDai = in.TcDai;
    }
    w.repaint();
}

void Set_PropertyAshiba(PropertyEnv& env, int16_t SetWidth, int16_t SetPitch, int16_t SetDansu) {
    plan::Workspace& ws = env.ws;
    if (ws.SelectObjects.empty()) return;
    SelectionWalk w{env, "ASHIBA_1"};
    document::PageData& page = ws.document().curPage();
    for (const plan::SelectEntry& e : ws.SelectObjects) {
        if (e.Kind != document::KindAshiba || !page.ObjList.contains(e.ObjNo)) continue;
        const int16_t no = page.ObjList(e.ObjNo).No;
        if (!page.As.contains(no)) continue;
        w.before();
        // SetDansu chooses the mode: at -1 width and pitch are applied, otherwise only the lift
        // count, and the other two arguments are ignored.
        if (SetDansu == -1) {
            document::Set_AshibaHabaPitch(page.As(no), SetWidth, SetPitch);
        } else {
            document::Set_AshibaDansu(page.As(no), SetDansu);
        }
    }
    if (w.recorded) w.repaint();
}

void Tool_SizeSet(plan::Workspace& ws, float Dx, float Dy, platform::Canvas* surface) {
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    document::PageData& page = doc.curPage();
    for (const plan::SelectEntry& e : ws.SelectObjects) {
        if (!page.ObjList.contains(e.ObjNo)) continue;
        const int16_t no = page.ObjList(e.ObjNo).No;
        if (e.Kind == document::KindZukei && page.Zu.contains(no)) {
            document::ZukeiData& f = page.Zu(no);
            // Hidden figures keep their size.
            if (f.ShowFlg == 0) continue;
            float tf = 0, tw = 0;
            document::Set_ZukeiSize(f, Dx, Dy, 0, tf, tw);
            const bool sized = f.Syu == 5 || f.Syu == 6 || f.Syu == 10 || f.Syu == 20;
            // The document counts as changed for Syu 5, 6, 10 and 20, and for lines only when Dx
            // is given, so a call with Dx -9999 and a new Dy does not mark it for a line.
            if (sized || ((f.Syu == 2 || f.Syu == 3) && Dx != -9999)) doc.markChanged();
            // Comes after the resize because the text shows the new length.
            if (surface && Dx != -9999) plan::Set_DimensionTextWH(ws, *surface, f);
        } else if (e.Kind == document::KindRitsumen && page.Rt.contains(no) && Dx > 0) {
            // Only a positive Dx gets here, which shuts out both -9999 and a zero length; Dy plays
            // no part for elevation sheets.
            document::Set_LineLength(page.Rt(no), Dx);
            doc.markChanged();
        }
    }
}

}  // namespace plenova::properties
