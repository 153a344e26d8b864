/*
 * Drives the property dialogs for the selection, or for the input defaults when nothing is
 * selected. Zokusei_Settei determines the kind, collects the values the selected objects share and
 * hands both to an Exchange, whose run picks the dialog. Most dialogs follow one path: fill from
 * the collected values, show, ask about hidden levels, update the input defaults, then build a
 * PropertyLevelArgs and pass it to Set_PropertyLevel. The whole-polyline and polyline-point
 * dialogs write the record directly and save their own undo step. A mixed value travels through as
 * a keep marker, so differing objects stay different unless the user enters something.
 */
#include "properties/property_command.h"

#include <cmath>
#include <string>

#include "document/levels.h"
#include "plan/input/input_levels.h"
#include "plan/selection.h"
#include "plan/undo_steps.h"

namespace plenova::properties {

namespace {

using document::ZukeiData;
using plan::input::InpSetteiData;

// One exchange: the command's state while a dialog is open.
struct Exchange {
    PropertyEnv& env;
    // The collected values and the summary are references to locals of Zokusei_Settei, so an
    // Exchange must not outlive that call. They keep describing the selection as it was before the
    // dialog, which several steps compare against after confirmation.
    const CommonValues& v;
    const plan::SelectSummary& s;
    int16_t SetTab;
    std::string LevelSyu;

    plan::Workspace& ws() { return env.ws; }
    document::Document& doc() { return env.ws.document(); }
    InpSetteiData& defaults() { return env.ws.input.InpSettei; }
    bool selected() const { return !env.ws.SelectObjects.empty(); }
    bool elevation() const { return env.ws.RitsumenMode == -1; }
    DialogContext context() { return {&doc(), elevation()}; }
    float levelKai(int16_t kai, float lvl) { return document::Level_Kai(doc(), kai, lvl); }

    // The question about a hidden level; -1 when it was made shown.
    int16_t askShow(int16_t kai, int16_t flag) {
        if (!doc().hasPage(doc().CurPageNo)) return 0;
        return plan::input::KaiViewSetMsgbox(doc().curPage(), env.ui, kai, flag);
    }
    // The question for the first level and, when that showed a level, the second shown too.
    void askShowTwo(const LevelValue& l1, const LevelValue& l2) {
        // A mixed first level ends the questions for both. The second is asked about only when the
        // first answer was -1, and it is passed flag 1 in place of 0.
        if (l1.Kai.mixed()) return;
        if (askShow(l1.Kai.Value, 0) == -1 && !l2.Kai.mixed()) askShow(l2.Kai.Value, 1);
    }
    void askShowLevel(const LevelValue& l) {
        if (!l.Kai.mixed()) askShow(l.Kai.Value, 0);
    }

    // A level common to the selection becomes the input default of its kind.
    static void levelDefault(const LevelValue& l, int16_t& kai, float& lvl) {
        // Values that are not common to the selection leave the default untouched, so editing a
        // varied selection does not replace it with one object's level.
        if (!l.common()) return;
        kai = l.Kai.Value;
        lvl = l.Lvl.Value;
    }
    // The default of one end of figures or lines: the offset alone in the elevation mode.
    void endLevelDefault(const LevelValue& l, int i, int16_t (&kai)[2], float (&lvl)[2],
                         float (&rtLvl)[2]) {
        if (!l.common()) return;
        // In the elevation mode the offset goes to a separate default and the plan's index and
        // offset stay, so working in one mode does not disturb the defaults of the other.
        if (elevation()) {
            rtLvl[i] = l.Lvl.Value;
        } else {
            levelDefault(l, kai[i], lvl[i]);
        }
    }
    void endLevelDefaults(const LevelValue& l1, const LevelValue& l2, int16_t (&kai)[2],
                          float (&lvl)[2], float (&rtLvl)[2]) {
        endLevelDefault(l1, 0, kai, lvl, rtLvl);
        endLevelDefault(l2, 1, kai, lvl, rtLvl);
    }
    // The heights of both default ends, on the plan (the elevation mode keeps them).
    void endHeightDefaults(const int16_t (&kai)[2], const float (&lvl)[2], float (&takasa)[2]) {
        if (elevation()) return;
        // Must run after the level defaults are stored, because the heights are computed from
        // those two arrays.
        for (int i = 0; i < 2; ++i) takasa[i] = levelKai(kai[i], lvl[i]);
    }

    LevelValue level(const DialogValue<int16_t>& k, const DialogValue<float>& l) const {
        return {k, l};
    }
    IdentityValues identity() const {
        IdentityValues id;
        id.ComboSetSw = selected() ? -1 : 0;
        id.Name = v.Name;
        id.Bui = v.Bui;
        return id;
    }
    ColourValues colours() const { return {v.LineCr, v.PaintCr, v.PaintStyle}; }
    // The section of lines and polylines, and the font of lines and texts, as collected.
    template <class Dialog>
    void sectionToDialog(Dialog& d) const {
        d.Thick = v.Thick;
        d.Keijyo = v.Shape;
        d.Width = v.LineWidth;
        d.SizeTf = v.Tf;
        d.SizeTw = v.Tw;
    }
    template <class Dialog>
    void fontToDialog(Dialog& d) const {
        d.FontName = v.FontName;
        d.FontSize = v.FontSize;
        d.FontBold = v.FontBold;
        d.FontItalic = v.FontItalic;
    }

    // Confirmed colours become the input defaults and the current drawing colours.
    void coloursToDefaults(const ColourValues& c) {
        plan::input::CurrentDrawing& cur = env.ws.input.Cur;
        if (!c.PaintCr.mixed()) {
            // The colour goes to the input default, to the current drawing colour and to the tool
            // icon together, so that what is drawn next agrees with what the tool shows.
            defaults().PaintCr = cur.CurPCr = c.PaintCr.Value;
            if (env.view) env.view->colourToolIcon(c.PaintCr.Value, "FillColor");
        }
        if (!c.PaintStyle.mixed()) {
            defaults().PaintStyle = static_cast<uint8_t>(c.PaintStyle.Value);
            cur.CurPStyle = defaults().PaintStyle;
            if (env.view) env.view->patternTools();
        }
        if (!c.LineCr.mixed()) lineColourDefault(c.LineCr);
    }
    // A line colour alone (enclosures and gates have no fill).
    void lineColourDefault(const DialogValue<int32_t>& c) {
        if (c.mixed()) return;
        defaults().LineCr = env.ws.input.Cur.CurLCr = c.Value;
        if (env.view) env.view->colourToolIcon(c.Value, "ForeColor");
    }

    // The values of a dialog as arguments: a mixed value leaves its property unchanged.
    static int16_t kai(const DialogValue<int16_t>& d) { return d.mixed() ? int16_t{-1} : d.Value; }
    static float lvl(const DialogValue<float>& d) { return d.mixed() ? kKeepLvl : d.Value; }
    template <class T>
    static T orKeep(const DialogValue<T>& d, T keep) {
        // The keep marker differs by property: sections use -1, most formats kKeep99 and level
        // offsets kKeepLvl. A new argument has to use the marker that Set_PropertyLevel expects
        // for that field.
        return d.mixed() ? keep : d.Value;
    }
    template <class T>
    static T or99(const DialogValue<T>& d) {
        return orKeep(d, T(kKeep99));
    }
    PropertyLevelArgs args() const {
        PropertyLevelArgs a;
        a.LevelSyu = LevelSyu;
        return a;
    }
    static void identityArgs(PropertyLevelArgs& a, const IdentityValues& id) {
        a.Bui = id.Bui.mixed() ? kKeep99 : id.Bui.Value;
        a.sName = id.Name.Value;
        a.sNamesw = id.Name.Sw;
    }
    static void levelArgs(PropertyLevelArgs& a, const LevelValue& l1) {
        a.Kai1 = kai(l1.Kai);
        a.Lvl1 = lvl(l1.Lvl);
    }
    static void levelArgs(PropertyLevelArgs& a, const LevelValue& l1, const LevelValue& l2) {
        levelArgs(a, l1);
        a.Kai2 = kai(l2.Kai);
        a.Lvl2 = lvl(l2.Lvl);
    }
    // The section of lines and polylines: -1 keeps each object's own.
    static void sectionArgs(PropertyLevelArgs& a, const DialogValue<float>& thick,
                            const DialogValue<float>& width, const DialogValue<int16_t>& keijyo,
                            const DialogValue<float>& tf, const DialogValue<float>& tw) {
        a.Thick = orKeep(thick, -1.f);
        a.PWidth = orKeep(width, -1.f);
        a.Keijo = orKeep(keijyo, int16_t{-1});
        a.Tf = orKeep(tf, -1.f);
        a.Tw = orKeep(tw, -1.f);
    }
    template <class Dialog>
    static void fontArgs(PropertyLevelArgs& a, const Dialog& d) {
        a.sFont_Name = orKeep(d.FontName, std::string());
        a.sFont_size = orKeep(d.FontSize, float(kKeep99));
        a.sFont_Bold = or99(d.FontBold);
        a.sFont_Italic = or99(d.FontItalic);
    }
    static void colourArgs(PropertyLevelArgs& a, const ColourValues& c) {
        a.sLineCr = or99(c.LineCr);
        a.sPaintCr = or99(c.PaintCr);
        a.sPaintStyle = or99(c.PaintStyle);
    }
    void apply(const PropertyLevelArgs& a) {
        // With an empty selection the dialog has changed just the input defaults, and there is no
        // object to write to.
        if (selected()) Set_PropertyLevel(env.ws, env.applyContext(), a);
    }

    // The level layer of a figure, chosen in the elevation mode, may name a hidden level.
    void askShowLayer(const DialogValue<int16_t>& layer) {
        if (layer.mixed() || !elevation() || !doc().hasPage(doc().CurPageNo)) return;
        document::PageData& page = doc().curPage();
        const int16_t k = layer.Value;
        // Layer 0 and indexes outside the page's levels have no level record to show, so no
        // question is asked for them.
        if (page.KaiCount < 1 || k <= 0 || k > page.KaiCount || !page.Kai.contains(k)) return;
        document::LevelData& l = page.Kai(k);
        if (l.ShowFlg != 0) return;
        const std::string text =
            "選択されたレベル(" + l.KaiName + ")は、[非表示]になっています。[表示]しますか?";
        if (env.ui.message(text, "", platform::MsgButtons::OkCancel) == platform::MsgAnswer::Ok)
            l.ShowFlg = -1;
    }

    // ---- Figures

    bool onlySloped() const { return v.SlopedBox && !v.PlainBox; }

    void figureLevel() {
        FigureLevelDialog d;
        d.Levellayer = v.Levellayer;
        d.Level1 = level(v.Kai1, v.Lvl1);
        d.Level2 = level(v.Kai2, v.Lvl2);
        d.SizeX = v.SizeX;
        d.SizeY = v.SizeY;
        // One kind alone gives flag 1 for cylinders or 2 for boxes, and a mixture or polygons give
        // 0. Boxes whose Tf and Tw are both shared and above zero are raised to 3 further down.
        const bool onlyCylinders = s.CircleSw && !s.PoliSw && !s.BoxSw;
        const bool onlyBoxes = s.BoxSw && !s.CircleSw && !s.PoliSw;
        d.CircleBoxFlg = onlyCylinders ? 1 : onlyBoxes ? 2 : 0;
        d.Identity = identity();
        d.Colours = colours();
        // The dialog holds whole pen widths, so a collected 2.6 is shown as 3. The mixed switch is
        // carried over unchanged.
        d.LineWidth = {static_cast<int16_t>(std::lround(v.LineWidth.Value)), v.LineWidth.Sw};
        if (onlyBoxes) {
            d.SizeTf = v.Tf;
            d.SizeTw = v.Tw;
            if (!d.SizeTf.mixed() && !d.SizeTw.mixed() && d.SizeTf.Value > 0 && d.SizeTw.Value > 0)
                d.CircleBoxFlg = 3;
        } else if (onlyCylinders) {
            d.SizeTf = {0, v.Tf.Sw};
            d.SizeTw = {0, v.Tw.Sw};
        } else {
            d.SizeTf.Sw = d.SizeTw.Sw = -1;
        }
        ProposeHSection(d, defaults().Tf, defaults().Tw);
        d.ElevationLayout = elevation();
        d.PolygonNotice = v.Kind == "Polygon";
        // The caller's tab numbers and the dialog's pages differ in their first two positions: 0
        // opens page 1, 1 opens page 0 and anything else page 2.
        d.Tab = SetTab == 0 ? 1 : SetTab == 1 ? 0 : 2;
        d.SlopeNotice = SetTab == 2 && onlySloped();
        // Taken after the proposal and just before the dialog opens, so the comparisons below see
        // what the user saw and not the raw collected values.
        const int16_t flagIn = d.CircleBoxFlg;
        const DialogValue<float> sizeXIn = d.SizeX, sizeYIn = d.SizeY;
        if (!env.dialogs.show(d, context())) return;

        InpSetteiData& in = defaults();
        // When all the selected boxes are sloped, neither the level questions nor the level
        // defaults are touched, since this dialog does not set their levels.
        if (!onlySloped()) {
            askShowTwo(d.Level1, d.Level2);
            endLevelDefaults(d.Level1, d.Level2, in.ZuKai, in.ZuLvl, in.ZuRtLvl);
            endHeightDefaults(in.ZuKai, in.ZuLvl, in.BoxTakasa);
        }
        coloursToDefaults(d.Colours);
        if (!d.LineWidth.mixed()) {
            in.PenWidth = d.LineWidth.Value;
            env.ws.input.Cur.CurPenWidth = in.PenWidth;
            if (env.view) env.view->penWidthTools();
        }
        if (onlySloped()) {
            // Only sloped boxes: the slope dialog sets their levels; these stay.
            d.Level1.Kai.Sw = d.Level1.Lvl.Sw = d.Level2.Kai.Sw = d.Level2.Lvl.Sw = -1;
        }
        askShowLayer(d.Levellayer);
        PropertyLevelArgs a = args();
        levelArgs(a, d.Level1, d.Level2);
        a.PWidth = d.LineWidth.mixed() ? 0.f : d.LineWidth.Value;
        // Tf and Tw are passed on for boxes or when the dialog ended with a flag above 1;
        // otherwise both carry kKeepTf. A cylinder converted to flag 2 in the dialog therefore
        // counts as offered.
        const bool sectionOffered = d.CircleBoxFlg > 1 || onlyBoxes;
        a.Tf = sectionOffered && !d.SizeTf.mixed() ? d.SizeTf.Value : kKeepTf;
        a.Tw = sectionOffered && !d.SizeTw.mixed() ? d.SizeTw.Value : kKeepTf;
        // A size handed back as it was shown keeps the corners: rebuilding them from the same
        // size moves them by float noise (the size is measured in single precision).
        a.BoxSizeX = d.SizeX.mixed() || d.SizeX == sizeXIn ? 0.f : d.SizeX.Value;
        a.BoxSizeY = d.SizeY.mixed() || d.SizeY == sizeYIn ? 0.f : d.SizeY.Value;
        identityArgs(a, d.Identity);
        colourArgs(a, d.Colours);
        a.Levellayer = or99(d.Levellayer);
        // The shape option only converts what it names; an unchanged choice keeps each shape.
        a.CircleBoxFlg = d.CircleBoxFlg == flagIn && flagIn != 3
                             ? uint8_t{0}
                             : static_cast<uint8_t>(d.CircleBoxFlg);
        apply(a);
    }

    // Used with nothing selected, so it ends after updating the defaults and builds no arguments.
    void boxDefaults() {
        TwoLevelDialog d;
        d.layout = TwoLevelDialog::Layout::BoxDefaults;
        d.Tab = -1;
        d.Level1 = level(v.Kai1, v.Lvl1);
        d.Level2 = level(v.Kai2, v.Lvl2);
        d.Identity = identity();
        d.Colours = colours();
        if (!env.dialogs.show(d, context())) return;
        askShowTwo(d.Level1, d.Level2);
        InpSetteiData& in = defaults();
        endLevelDefaults(d.Level1, d.Level2, in.ZuKai, in.ZuLvl, in.ZuRtLvl);
        endHeightDefaults(in.ZuKai, in.ZuLvl, in.BoxTakasa);
        coloursToDefaults(d.Colours);
    }

    void slope() {
        SlopeDialog d;
        d.Bottom = level(v.Kai1, v.Lvl1);
        d.SlopeStart = level(v.Kai3, v.Lvl3);
        d.SlopeEnd = level(v.Kai4, v.Lvl4);
        // Check state 2 stands for mixed thicknesses. Otherwise it is 1 for a thickness above zero
        // and 0 for none, and the number itself is shown as it is.
        if (v.Thick.mixed()) {
            d.ThickCheck = 2;
            d.Thick = {0, -1};
        } else {
            d.ThickCheck = v.Thick.Value > 0 ? 1 : 0;
            d.Thick = {v.Thick.Value, 0};
        }
        if (v.RK.mixed()) {
            d.Ratio = {0, -1};
        } else {
            // Prefers the stored ratio and falls back to the slope's computed one. With RK 0 and
            // SlopeRatio 0.05 the field shows 0.05, while the tab below still opens on the levels
            // because RK is 0.
            d.Ratio = {v.RK.Value > 0 || v.SlopeRatio == 0 ? v.RK.Value : v.SlopeRatio, 0};
        }
        d.Tab = v.RK.Value != 0 ? 1 : 0;
        const SlopeDialog shown = d;
        if (!env.dialogs.show(d, context())) return;
        // Confirmed as it was shown: nothing to write (the slope laid again would differ in the
        // last digits from one laid by the plan editor, and the document would count as
        // changed).
        if (d == shown) return;

        PropertyLevelArgs a = args();
        a.KoubaiNasiFlg = d.RemoveSlope ? -1 : 0;
        const bool stays = !d.RemoveSlope;
        // Thickness and bottom level exclude each other. State 1 with -200 passes a thickness of
        // 200 and no bottom level; state 0 passes thickness 0 with the bottom level. State 2 on a
        // slope that stays passes neither, so each object keeps its own. Removing the slope leads
        // to thickness 0 and the bottom level whatever the state.
        if (!(d.ThickCheck == 2 && stays)) {
            if (d.ThickCheck == 1 && !d.Thick.mixed()) a.Thick = std::fabs(d.Thick.Value);
            if (!(stays && a.Thick != kKeepLvl && a.Thick != 0 && d.ThickCheck != 0)) {
                a.Thick = 0;
                levelArgs(a, d.Bottom);
            }
        }
        if (!stays) {
            // Without a slope the three upper levels all take the start level, which makes the top
            // flat.
            a.Kai2 = a.Kai3 = a.Kai4 = kai(d.SlopeStart.Kai);
            a.Lvl2 = a.Lvl3 = a.Lvl4 = lvl(d.SlopeStart.Lvl);
        } else {
            a.Kai3 = kai(d.SlopeStart.Kai);
            a.Lvl3 = lvl(d.SlopeStart.Lvl);
            // The page in front at confirmation decides how the slope is defined: page 1 passes
            // the ratio and leaves the end level unset, page 0 passes the end level and leaves the
            // ratio unset.
            if (d.Tab == 1) {
                if (!d.Ratio.mixed()) a.RK = d.Ratio.Value;
            } else {
                a.Kai4 = kai(d.SlopeEnd.Kai);
                a.Lvl4 = lvl(d.SlopeEnd.Lvl);
            }
        }
        // The slope dialog names no kind: its values reach every sloped figure selected.
        apply(a);
        // Asked after the values are applied, because the level in question is the one the object
        // now stands on.
        if (doc().hasPage(doc().CurPageNo) && v.LastObjNo > 0)
            askShow(document::Get_ObjLevelNoAt(doc().curPage(), v.LastObjNo, env.ws.RitsumenMode),
                    0);
    }

    // The section defaults of lines and polylines after a confirmed shape.
    void shapeDefaults(int16_t keijyo, const DialogValue<float>& thick) {
        InpSetteiData& in = defaults();
        if (v.Shape.mixed()) return;
        // A round section always gets a usable default size: 500 when the collected thickness was
        // mixed, otherwise the absolute value entered, so -300 is stored as 300.
        if (keijyo == 1) {
            in.Size2 = v.Thick.mixed() ? 500.f : std::fabs(thick.Value);
            in.Keijo3D = ZukeiData::ShapeRound;
        } else {
            // This sets the bar shape for every choice other than round, including H beams and
            // channels. sectionDefaults has to run afterwards to replace it with the proper code.
            in.Keijo3D = ZukeiData::ShapeBar;
            if (!v.Thick.mixed()) in.Size2 = thick.Value;
        }
    }
    void sectionDefaults(int16_t keijyo, const DialogValue<float>& tf,
                         const DialogValue<float>& tw) {
        InpSetteiData& in = defaults();
        // H beams take both plate thicknesses and channels just Tf. Choices 0 and 1 have no
        // plates, so both defaults go back to 0, but only if the collected values were shared.
        if (keijyo == 2 || keijyo == 3) {
            in.Keijo3D = keijyo == 2 ? ZukeiData::ShapeHBeam : ZukeiData::ShapeHBeamTurned;
            if (!v.Tf.mixed() && !v.Tw.mixed()) {
                in.Tf = tf.Value;
                in.Tw = tw.Value;
            }
        } else if (keijyo == 4 || keijyo == 5) {
            in.Keijo3D = keijyo == 4 ? ZukeiData::ShapeChannel : ZukeiData::ShapeNone;
            if (!v.Tf.mixed()) in.Tf = tf.Value;
        } else if (!v.Tf.mixed() && !v.Tw.mixed()) {
            in.Tf = in.Tw = 0;
        }
    }
    // The line width default; the line and polyline dialogs (`current`) also make it the
    // current pen width while a line or polyline tool is active, the whole-polyline dialog not.
    void lineWidthDefault(float width, bool current = true) {
        // The line width default is written in either case; the current pen width follows only
        // under the conditions below, so a width set while another tool is active does not change
        // that tool's pen.
        defaults().LineWidth = width;
        const std::string& mode = env.ws.input.SetMode;
        if (current && (mode == "Line" || mode == "Lines")) env.ws.input.Cur.CurPenWidth = width;
        if (env.view) env.view->lineWidthTools();
    }

    void line() {
        LineDialog d;
        d.Levellayer = v.Levellayer;
        d.DefaultThick = defaults().Size2;
        d.Level1 = level(v.Kai1, v.Lvl1);
        d.Level2 = level(v.Kai2, v.Lvl2);
        sectionToDialog(d);
        d.YaSyu = v.YaSyu;
        d.YaSize = v.YaSize;
        d.Sunpou = v.Sunpou;
        d.Colours = colours();
        fontToDialog(d);
        d.Nagasa = v.Nagasa;
        d.Identity = identity();
        d.Koguchi1 = v.Koguchi1;
        d.Koguchi2 = v.Koguchi2;
        d.Tab = SetTab == 0 ? 1 : SetTab == 1 ? 0 : 2;
        // Kept for the comparison after the dialog, where width and shape are tested against what
        // was displayed and not against the collected values.
        const LineDialog shown = d;
        if (!env.dialogs.show(d, context())) return;

        askShowTwo(d.Level1, d.Level2);
        InpSetteiData& in = defaults();
        endLevelDefaults(d.Level1, d.Level2, in.LineKai, in.LineLvl, in.LineRtLvl);
        shapeDefaults(d.Keijyo.Value, d.Thick);
        // shapeDefaults checks for a mixed shape itself but sectionDefaults does not, so the test
        // is needed here. The order of the two calls matters as well, since the second refines the
        // shape code the first one set.
        if (!v.Shape.mixed()) sectionDefaults(d.Keijyo.Value, d.SizeTf, d.SizeTw);
        endHeightDefaults(in.LineKai, in.LineLvl, in.LineAbsTakasa);
        coloursToDefaults(d.Colours);
        if (!d.Width.mixed()) lineWidthDefault(d.Width.Value);
        if (!d.YaSyu.mixed()) in.YaSyu = d.YaSyu.Value;
        if (!d.YaSize.mixed()) in.YaSize = d.YaSize.Value;
        if (!d.Sunpou.mixed()) in.Sunpou = static_cast<uint8_t>(d.Sunpou.Value);

        PropertyLevelArgs a = args();
        levelArgs(a, d.Level1, d.Level2);
        sectionArgs(a, d.Thick, d.Width, d.Keijyo, d.SizeTf, d.SizeTw);
        // The width field shows the plan width, which the pen width tools change on their own:
        // an H or channel section keeps its flange width in its first 3D size apart from it.
        // A width and shape confirmed as shown leave both as they are; only a width or shape
        // the user changed writes the shown width into the section.
        if (d.Width == shown.Width && d.Keijyo == shown.Keijyo) a.PWidth = -1;
        a.YaSyu = orKeep(d.YaSyu, int16_t{-1});
        a.YaSize = orKeep(d.YaSize, int16_t{-1});
        a.Sunpou = orKeep(d.Sunpou, int16_t{-1});
        identityArgs(a, d.Identity);
        colourArgs(a, d.Colours);
        fontArgs(a, d);
        a.sNagasa = d.Nagasa.mixed() ? 0.f : d.Nagasa.Value;
        a.Levellayer = or99(d.Levellayer);
        a.Koguchi1 = or99(d.Koguchi1);
        a.Koguchi2 = or99(d.Koguchi2);
        apply(a);
    }

    void text() {
        TextDialog d;
        d.Levellayer = v.Levellayer;
        d.Identity = identity();
        d.Level = level(v.Kai1, v.Lvl1);
        d.Text3D = v.Text3D;
        d.Text = v.Text;
        fontToDialog(d);
        d.FontCr = v.FontCr;
        d.FontWaku = v.TextWaku;
        d.WakuColor = v.TextWakuCr;
        // A text that already contains a line break opens in the multi-line form; otherwise the
        // dialog keeps its own starting form.
        if (v.Text.Value.find("\r\n") != std::string::npos) d.TextYousiki = 1;
        d.Tab = SetTab == 0 ? 1 : 0;
        if (!env.dialogs.show(d, context())) return;

        askShowLevel(d.Level);
        InpSetteiData& in = defaults();
        // Texts have a single level default that is shared by the plan and the elevation mode,
        // unlike figures and lines.
        levelDefault(d.Level, in.TextKai, in.TextLvl);
        if (!d.Text3D.mixed()) in.Text3D = static_cast<uint8_t>(d.Text3D.Value);
        if (!d.FontName.mixed()) in.FontName = d.FontName.Value;
        if (!d.FontSize.mixed()) in.FontSize = d.FontSize.Value;
        // Stored as -1 or 0 whatever non-zero value the dialog returned.
        if (!d.FontBold.mixed()) in.FontBold = d.FontBold.Value != 0 ? -1 : 0;
        if (!d.FontItalic.mixed()) in.FontItalic = d.FontItalic.Value != 0 ? -1 : 0;
        if (!d.FontCr.mixed()) in.FontCr = env.ws.input.Cur.CurFontCr = d.FontCr.Value;
        if (!d.FontWaku.mixed()) in.TextWaku = static_cast<uint8_t>(d.FontWaku.Value);
        // The text band shows the defaults, and the colour tool now sets the text colour.
        env.ws.input.ColorTarget = "SetFontColor";
        if (env.view) env.view->textTools();

        PropertyLevelArgs a = args();
        levelArgs(a, d.Level);
        a.Text3D = or99(d.Text3D);
        identityArgs(a, d.Identity);
        a.sNamesw = -1;  // a text's name is its text
        fontArgs(a, d);
        a.sText = d.Text.mixed() ? std::string() : d.Text.Value;
        a.sFont_Color = or99(d.FontCr);
        a.sTextWaku = or99(d.FontWaku);
        a.sTextWakuCr = or99(d.WakuColor);
        a.Levellayer = or99(d.Levellayer);
        apply(a);
    }

    void colourWidth() {
        ColourWidthDialog d;
        d.Colours = colours();
        d.LineWidth = v.LineWidth;
        const std::string& k = v.Kind;
        // The kind decides which boxes appear. Mac hides the width, OnlyLine hides fill and width,
        // and OnlyLineAndW and Pen hide just the fill.
        if (k == "Mac") {
            d.ShowNotice = true;
            d.ShowWidth = false;
        } else if (k == "OnlyLine") {
            d.ShowFill = false;
            d.ShowNotice = true;
            d.ShowWidth = false;
        } else if (k == "OnlyLineAndW" || k == "Pen") {
            d.ShowFill = false;
        }
        if (!env.dialogs.show(d, context())) return;
        PropertyLevelArgs a;  // no kind filter, no level, name or section
        colourArgs(a, d.Colours);
        // For kinds whose width box is hidden, the value in the dialog was never offered to the
        // user, so the keep marker goes out even though the value itself may not be mixed.
        a.PWidth = d.LineWidth.mixed() || k == "Mac" || k == "OnlyLine" ? float(kKeep99)
                                                                        : d.LineWidth.Value;
        apply(a);
    }

    // ---- Polylines

    void polylines(int16_t LinesAllSw) {
        // The sign selects the part being edited: 3 means point P3, -3 the segment from P3 to P4,
        // and 0 no particular part. Point editing is reached only from tab 0 and without the
        // whole-line switch; otherwise the number of selected objects picks the dialog.
        const int32_t point = env.ws.input.EditObjPointNo;
        const std::size_t count = env.ws.SelectObjects.size();
        if (LinesAllSw == -1 || SetTab != 0 || point == 0) {
            if (count == 1) {
                wholePolyline();
            } else {
                polylineDialog();
            }
        } else if (point > 0) {
            polylinePoint(point, false);
        } else {
            polylinePoint(-point, true);
        }
    }

    void wholePolyline() {
        // Needs exactly one selected object, which polylines has checked. The entry is followed
        // through the draw-order list to the figure number, and anything that is not a figure ends
        // the command.
        document::PageData& page = doc().curPage();
        const plan::SelectEntry& e = env.ws.SelectObjects[0];
        if (!page.ObjList.contains(e.ObjNo)) return;
        const int16_t no = page.ObjList(e.ObjNo).No;
        if (e.Kind != document::KindZukei || !page.Zu.contains(no)) return;
        const document::ZukeiData& f = page.Zu(no);
        WholePolylineDialog d;
        d.Identity = identity();
        d.DefaultThick = defaults().Size2;
        d.Levellayer = v.Levellayer;
        // The dialog edits a full copy of the figure, including its points, so the record is
        // unaffected until the copy is written back.
        d.Figure = f;
        d.Thick = {f.Size2, 0};
        d.Width = {f.LineWidth, 0};
        d.Colours.LineCr = {f.LineCr, 0};
        d.Colours.PaintCr = {f.PaintCr, 0};
        d.Colours.PaintStyle = {f.PaintStyle, 0};
        const int16_t shape = ShapeOfKeijoCode(f.Keijo3D);
        // A code without a matching choice is shown as choice 0. The original result stays in
        // shape for the comparison after the dialog.
        d.Keijyo = {shape < 0 ? int16_t{0} : shape, 0};
        // Only the H beam reads a plate thickness, from the fifth 3D size, and shows 0 when the
        // size list is shorter than that.
        d.SizeTf = {shape == 2 ? f.Size3D.contains(5) ? f.Size3D(5) : 0.f : 0.f, 0};
        d.SizeTw = {0, 0};
        d.Tab = SetTab == 1 ? 0 : SetTab == 2 ? 2 : 1;
        WholePolylineDialog shown = d;
        if (!env.dialogs.show(d, context())) return;
        // Confirmed as it was shown (whichever page was in front): the record stays as it is,
        // its size list not grown and no undo step recorded, and the document does not count
        // as changed; what it showed still becomes the input default.
        shown.Tab = d.Tab;
        if (d == shown) {
            defaults().Keijo3D = f.Keijo3D;
            coloursToDefaults(d.Colours);
            lineWidthDefault(d.Width.Value, false);
            return;
        }
        // Has to be evaluated before the record is overwritten, while the page still holds the old
        // name.
        const bool nameKept = ShownAs(doc(), page, e.ObjNo, d.Identity.Name.Value);

        // Saved before the first write, so the step holds the polyline as it was. The record is
        // then fetched again before use.
        plan::UndoData_Save(env.ws, env.undo, {"Zukei_3"}, no);
        doc().markChanged();
        if (!page.Zu.contains(no)) return;
        document::ZukeiData& g = page.Zu(no);
        // The edited copy goes in first as a whole. The assignments after it set the values the
        // dialog keeps outside the copy, so moving them above this line would lose them.
        g = d.Figure;
        const float thick = std::fabs(d.Thick.Value);
        // A kept shape keeps the record's own code.
        if (d.Keijyo.Value != shape) {
            if (d.Keijyo.Value == 0) g.Keijo3D = ZukeiData::ShapeBar;
            if (d.Keijyo.Value == 1) g.Keijo3D = ZukeiData::ShapeRound;
            if (d.Keijyo.Value == 2) g.Keijo3D = ZukeiData::ShapeHBeam;
        }
        defaults().Keijo3D = g.Keijo3D;
        g.Size2 = thick;
        g.LineWidth = d.Width.Value;
        g.LineCr = d.Colours.LineCr.Value;
        g.PaintCr = d.Colours.PaintCr.Value;
        g.PaintStyle = d.Colours.PaintStyle.Value;
        // The size list must have at least four entries before width and thickness are written to
        // the first two. A record with SizeNum 2 grows to 4, and one with 6 keeps 6.
        g.SizeNum = std::max<int16_t>(g.SizeNum, 4);
        if (!g.Size3D.isSized() || g.Size3D.ubound() < g.SizeNum) g.Size3D.redimPreserve(g.SizeNum);
        g.Size3D(1) = d.Width.Value;
        g.Size3D(2) = thick;
        if (!d.Levellayer.mixed()) g.Levellayer = d.Levellayer.Value;
        if (!d.Identity.Name.mixed() && !nameKept) g.Name = d.Identity.Name.Value;
        if (!d.Identity.Bui.mixed() && page.ObjList.contains(e.ObjNo)) {
            document::BoundedArray<int16_t>& bui = page.ObjList(e.ObjNo).Bui;
            // An object without a Bui list gets one entry before it is written.
            if (!bui.isSized() || bui.ubound() < 1) bui.redimPreserve(1);
            bui(1) = d.Identity.Bui.Value;
        }
        // Heights follow the levels the dialog set.
        for (int32_t i = 1; i <= g.PointNum; ++i) {
            // A height is recomputed only where index, offset and height entries all exist; a
            // point missing one of them is passed over instead of growing the arrays.
            if (g.Kai.contains(i) && g.Lvl.contains(i) && g.Takasa.contains(i))
                g.Takasa(i) = levelKai(g.Kai(i), g.Lvl(i));
            if (g.TopKai.contains(i) && g.TopLvl.contains(i) && g.TopTakasa.contains(i))
                g.TopTakasa(i) = levelKai(g.TopKai(i), g.TopLvl(i));
        }
        coloursToDefaults(d.Colours);
        lineWidthDefault(d.Width.Value, false);
        askShow(document::Get_ObjLevelNoAt(page, e.ObjNo, env.ws.RitsumenMode), 0);
    }

    // Reached when the selection does not hold exactly one object. It therefore works on common
    // values through apply instead of writing a record.
    void polylineDialog() {
        PolylineDialog d;
        d.Identity = identity();
        d.DefaultThick = defaults().Size2;
        d.Levellayer = v.Levellayer;
        d.Level = level(v.Kai1, v.Lvl1);
        sectionToDialog(d);
        d.Colours = colours();
        d.Tab = 0;
        if (!env.dialogs.show(d, context())) return;

        askShowLevel(d.Level);
        InpSetteiData& in = defaults();
        // This dialog has a single level, so just the first end's default is updated and the
        // second end keeps its own.
        endLevelDefault(d.Level, 0, in.LineKai, in.LineLvl, in.LineRtLvl);
        shapeDefaults(d.Keijyo.Value, d.Thick);
        coloursToDefaults(d.Colours);
        sectionDefaults(d.Keijyo.Value, d.SizeTf, d.SizeTw);
        endHeightDefaults(in.LineKai, in.LineLvl, in.LineAbsTakasa);
        if (!v.LineWidth.mixed()) lineWidthDefault(d.Width.Value);

        PropertyLevelArgs a = args();
        levelArgs(a, d.Level);
        sectionArgs(a, d.Thick, d.Width, d.Keijyo, d.SizeTf, d.SizeTw);
        identityArgs(a, d.Identity);
        colourArgs(a, d.Colours);
        a.Levellayer = or99(d.Levellayer);
        apply(a);
    }

    void polylinePoint(int32_t n, bool segment) {
        document::PageData& page = doc().curPage();
        const int32_t no = env.ws.input.EditObjNo;
        if (!page.Zu.contains(no) || page.Zu(no).Syu != 7) return;
        const int32_t last = page.Zu(no).PointNum;
        // A segment also needs the point after it, so with five points the last valid segment is
        // 4.
        if (n < 1 || n > last || (segment && n + 1 > last)) return;
        // The height arrays take exactly one entry per point as the dialog opens, whether it
        // is then confirmed or cancelled; entries past the last point belong to no point.
        page.Zu(no).Takasa.redimPreserve(last);
        page.Zu(no).TopTakasa.redimPreserve(last);
        const document::ZukeiData& f = page.Zu(no);
        // A missing entry reads as 0. The switch is set to 0 as well, so the dialog shows the
        // value as known and not as mixed.
        auto pair = [&](bool top, int32_t i) -> LevelValue {
            const auto& k = top ? f.TopKai : f.Kai;
            const auto& l = top ? f.TopLvl : f.Lvl;
            return {{k.contains(i) ? k(i) : int16_t{0}, 0}, {l.contains(i) ? l(i) : 0.f, 0}};
        };
        PolylinePointDialog d;
        d.PointNo = n;
        d.Thick = std::fabs(f.Size2);
        d.Keijyo = f.Keijo3D == ZukeiData::ShapeBar ? 0 : 1;
        const bool lastVertex = !segment && n == last;
        if (segment) {
            // The stored number was negative for a segment and is made positive before the dialog
            // opens.
            env.ws.input.EditObjPointNo = n;
            d.mode = PolylinePointDialog::Mode::Segment;
            d.FrameCaption1 = "P" + std::to_string(n) + "レベル(mm)_Lv1";
            d.FrameCaption2 = "P" + std::to_string(n + 1) + "レベル(mm)_Lv2";
            d.Label1 = "P" + std::to_string(n);
            d.Label2 = "P" + std::to_string(n + 1);
            // A segment runs from the leaving level of its first point to the arriving level of
            // the next. For n = 3 that is the Top pair of P3 and the plain pair of P4.
            d.Level1 = pair(true, n);
            d.Level2 = pair(false, n + 1);
        } else {
            d.mode = PolylinePointDialog::Mode::Vertex;
            d.EndVertex = n == 1 || n == last;
            d.Label1 = "P" + std::to_string(n);
            if (d.EndVertex) {
                d.Label2 = "端側";
                // The neighbour lies inward from the end: P2 for the first point, P4 for the last
                // of five.
                d.Label3 = "P" + std::to_string(n == 1 ? n + 1 : n - 1);
            } else {
                d.Label2 = "P" + std::to_string(n - 1);
                d.Label3 = "P" + std::to_string(n + 1);
            }
            d.Caption = "P" + std::to_string(n) + " ポイントレベルの設定";
            d.Level1 = pair(false, n);
            d.Level2 = pair(true, n);
            // The last point has no run leaving it, so its arriving level is put in the first
            // position. The same swap after the dialog restores the order; the two must stay in
            // pairs or the levels would be stored the wrong way round.
            if (lastVertex) std::swap(d.Level1, d.Level2);
        }
        if (!env.dialogs.show(d, context())) return;

        plan::UndoData_Save(env.ws, env.undo, {"Zukei_3"}, no);
        doc().markChanged();
        const int16_t shown = askShow(d.Level1.Kai.Value, 0);
        // For a segment the second level is always asked about, with flag 1 if the first was just
        // made visible. For a point the second question follows only after such an answer.
        if (segment) {
            askShow(d.Level2.Kai.Value, shown == -1 ? 1 : 0);
        } else if (shown == -1) {
            askShow(d.Level2.Kai.Value, 0);
        }
        document::ZukeiData& g = page.Zu(no);
        // The height arrays were sized before the dialog, but the index and offset arrays may
        // still be shorter than the polyline, and the writes below do not check bounds.
        for (auto* k : {&g.Kai, &g.TopKai})
            if (!k->isSized() || k->ubound() < last) k->redimPreserve(last);
        for (auto* l : {&g.Lvl, &g.TopLvl, &g.Takasa, &g.TopTakasa})
            if (!l->isSized() || l->ubound() < last) l->redimPreserve(last);
        LevelValue l1 = d.Level1, l2 = d.Level2;
        if (lastVertex) std::swap(l1, l2);
        // For a point both indexes are n, so both pairs of that point are written. For segment 3
        // they are 3 and 4, and only the two sides facing each other change.
        const int32_t i1 = n, i2 = segment ? n + 1 : n;
        if (segment) {
            g.TopKai(i1) = l1.Kai.Value;
            g.TopLvl(i1) = l1.Lvl.Value;
            g.Kai(i2) = l2.Kai.Value;
            g.Lvl(i2) = l2.Lvl.Value;
        } else {
            g.Kai(i1) = l1.Kai.Value;
            g.Lvl(i1) = l1.Lvl.Value;
            g.TopKai(i2) = l2.Kai.Value;
            g.TopLvl(i2) = l2.Lvl.Value;
        }
        // Only heights whose levels were written are recomputed. The two lines with a condition
        // cover a point; for a segment the outer sides of both ends stay as they are.
        g.TopTakasa(i1) = levelKai(g.TopKai(i1), g.TopLvl(i1));
        g.Takasa(i2) = levelKai(g.Kai(i2), g.Lvl(i2));
        if (!segment) g.Takasa(i1) = levelKai(g.Kai(i1), g.Lvl(i1));
        if (!segment) g.TopTakasa(i2) = levelKai(g.TopKai(i2), g.TopLvl(i2));
    }

    // ---- Placements

    void placement(PlacementDialog::Layout layout) {
        PlacementDialog d;
        d.layout = layout;
        d.Level = level(v.Kai1, v.Lvl1);
        d.Colours = colours();
        d.Identity = identity();
        d.Levellayer = v.Levellayer;
        if (layout == PlacementDialog::Layout::Billboard) d.Identity.ComboSetSw = 0;
        if (layout == PlacementDialog::Layout::Scaffold) {
            // Marking the fill as mixed keeps it out of both the defaults and the arguments. It is
            // set again after the dialog, in case the dialog returned values for the hidden boxes.
            d.Colours.PaintCr.Sw = d.Colours.PaintStyle.Sw = -1;
            d.ShowFill = false;
        }
        d.Tab = SetTab == 0 ? 0 : 1;
        if (!env.dialogs.show(d, context())) return;

        askShowLevel(d.Level);
        askShowLayer(d.Levellayer);
        InpSetteiData& in = defaults();
        if (layout == PlacementDialog::Layout::Billboard) {
            levelDefault(d.Level, in.BillKai, in.BillLvl);
        } else if (layout == PlacementDialog::Layout::Scaffold) {
            levelDefault(d.Level, in.AsKai, in.AsLvl);
            // Computed from the defaults just above, which still hold the earlier level if the
            // selection had none in common.
            in.AshibaTakasa = levelKai(in.AsKai, in.AsLvl);
            d.Colours.PaintCr.Sw = d.Colours.PaintStyle.Sw = -1;  // no fill for scaffolds
        } else {
            // Cranes and other machines share this branch and the first machine level; the second
            // level belongs to the tower crane dialog.
            levelDefault(d.Level, in.McKai1, in.McLvl1);
            in.McTakasa1 = levelKai(in.McKai1, in.McLvl1);
        }
        coloursToDefaults(d.Colours);

        PropertyLevelArgs a = args();
        levelArgs(a, d.Level);
        identityArgs(a, d.Identity);
        colourArgs(a, d.Colours);
        // A layer the selection does not share (or none chosen) keeps each object's own.
        a.Levellayer = orKeep(d.Levellayer, int16_t(-1));
        apply(a);
    }

    void towerCrane() {
        TwoLevelDialog d;
        d.layout = TwoLevelDialog::Layout::TowerCrane;
        d.Level1 = level(v.Kai1, v.Lvl1);
        d.Level2 = level(v.Kai2, v.Lvl2);
        d.Identity = identity();
        d.Colours = colours();
        d.Tab = SetTab == 0 ? 0 : 1;
        if (!env.dialogs.show(d, context())) return;

        // Unlike askShowTwo, the second level is asked about even when the first is mixed or was
        // already visible. The first answer only changes the flag passed along.
        int16_t shown = 0;
        if (!d.Level1.Kai.mixed()) shown = askShow(d.Level1.Kai.Value, 0);
        if (!d.Level2.Kai.mixed()) askShow(d.Level2.Kai.Value, shown == -1 ? 1 : 0);
        InpSetteiData& in = defaults();
        levelDefault(d.Level1, in.McKai1, in.McLvl1);
        levelDefault(d.Level2, in.McKai2, in.McLvl2);
        // Both heights are refreshed after both level defaults, so each pair of index, offset and
        // height stays consistent.
        in.McTakasa1 = levelKai(in.McKai1, in.McLvl1);
        in.McTakasa2 = levelKai(in.McKai2, in.McLvl2);
        coloursToDefaults(d.Colours);

        PropertyLevelArgs a = args();
        levelArgs(a, d.Level1, d.Level2);
        identityArgs(a, d.Identity);
        colourArgs(a, d.Colours);
        apply(a);
    }

    void enclosure() {
        EnclosureDialog d;
        d.Level = level(v.Kai1, v.Lvl1);
        d.HH = v.HH;
        d.Color = v.LineCr;
        d.PaintStyle = v.PaintStyle;
        d.Identity = identity();
        d.Tab = SetTab == 0 ? 0 : 1;
        if (!env.dialogs.show(d, context())) return;

        askShowLevel(d.Level);
        InpSetteiData& in = defaults();
        levelDefault(d.Level, in.KkKai, in.KkLvl);
        if (!d.HH.mixed()) in.KarikakoiHH = d.HH.Value;
        in.KkH[1] = in.KkH[0] + in.KarikakoiHH;
        lineColourDefault(d.Color);

        PropertyLevelArgs a = args();
        levelArgs(a, d.Level);
        // A height typed for enclosures of mixed heights applies; an untouched one keeps each.
        a.Thick = d.HH.mixed() ? -1.f : d.HH.Value;
        identityArgs(a, d.Identity);
        // Colour and pattern are passed one by one, because an enclosure has no fill colour and
        // its argument keeps the default.
        a.sLineCr = or99(d.Color);
        a.sPaintStyle = or99(d.PaintStyle);
        a.KariPStyleGyakuFlg = 0;
        apply(a);
    }

    void gate() {
        GateDialog d;
        d.Level = level(v.Kai1, v.Lvl1);
        d.HH = v.HH;
        d.WW = v.WW;
        d.LineCr = v.LineCr;
        d.Identity = identity();
        d.Tab = SetTab == 0 ? 0 : 1;
        if (!env.dialogs.show(d, context())) return;

        askShowLevel(d.Level);
        InpSetteiData& in = defaults();
        levelDefault(d.Level, in.GtKai, in.GtLvl);
        // The defaults are whole numbers while the dialog gives floats, so 2400.6 becomes 2401.
        // The objects themselves receive the unrounded value through the arguments.
        if (!d.HH.mixed()) in.GateTakasa = static_cast<int16_t>(std::lround(d.HH.Value));
        if (!d.WW.mixed()) in.LeafWidth = static_cast<int16_t>(std::lround(d.WW.Value));
        // The base must be set first, since the top is the base plus the gate height. A base of
        // 200 with a height of 4500 gives 4700.
        in.GtH[0] = levelKai(in.GtKai, in.GtLvl);
        in.GtH[1] = in.GtH[0] + in.GateTakasa;
        lineColourDefault(d.LineCr);

        PropertyLevelArgs a = args();
        levelArgs(a, d.Level);
        // As for enclosures: a height or leaf width typed over mixed values applies (and becomes
        // the default); an untouched blank keeps each gate's own.
        a.Thick = d.HH.mixed() ? -1.f : d.HH.Value;
        // For gates the thickness argument carries the height and the width argument the leaf
        // width, so neither has its usual meaning for this kind.
        a.PWidth = d.WW.mixed() ? -1.f : d.WW.Value;
        identityArgs(a, d.Identity);
        a.sLineCr = or99(d.LineCr);
        apply(a);
    }

    void elevationSheet() {
        ElevationSheetDialog d;
        d.Level = level(v.Kai1, v.Lvl1);
        d.BuiBunrui = v.Bui;
        d.Name = v.Name;
        if (!env.dialogs.show(d, context())) return;

        askShowLevel(d.Level);
        InpSetteiData& in = defaults();
        levelDefault(d.Level, in.RitsumenKai, in.RitsumenLvl);
        if (!d.BuiBunrui.mixed()) in.Bui = d.BuiBunrui.Value;

        PropertyLevelArgs a;  // no kind filter: the level reaches every selected object
        levelArgs(a, d.Level);
        // The name and its switch are passed as the dialog left them, without going through
        // identityArgs, as this dialog has no identity block.
        a.Bui = or99(d.BuiBunrui);
        a.sName = d.Name.Value;
        a.sNamesw = d.Name.Sw;
        apply(a);
    }

    void run(int16_t LinesAllSw) {
        // The kind is matched by name and the first match wins. A kind without a branch of its own
        // gets a dialog only on tab 2, where colour and width are offered; on other tabs nothing
        // opens.
        const std::string& k = v.Kind;
        if (k == "Ritsumen") {
            elevationSheet();
        } else if (k == "Text") {
            text();
        } else if (k == "BillBord") {
            placement(PlacementDialog::Layout::Billboard);
        } else if (k == "Step") {
            // No dialog: stairs are edited through their own tool ("Set_StepSyoshiki"), not
            // through the level, format or size tools.
        } else if (k == "Box" || k == "Circle" || k == "Polygon") {
            // Sloped boxes get the slope dialog just for the level tab. On the other tabs they use
            // the normal figure dialog, which then leaves their levels alone.
            if (selected() && onlySloped() && SetTab == 0) {
                slope();
            } else if (!selected()) {
                boxDefaults();
            } else {
                figureLevel();
            }
        } else if (k == "Line") {
            line();
        } else if (k == "Lines") {
            polylines(LinesAllSw);
        } else if (k == "T_Crane") {
            towerCrane();
        } else if (k == "R_Crane" || k == "K_Crane") {
            placement(PlacementDialog::Layout::Crane);
        } else if (k == "Machine") {
            placement(PlacementDialog::Layout::Machine);
        } else if (k == "Ashiba") {
            placement(PlacementDialog::Layout::Scaffold);
        } else if (k == "Gate") {
            gate();
        } else if (k == "Karikakoi") {
            enclosure();
        } else if (SetTab == 2) {
            colourWidth();
        }
    }
};

void UpdateLevelBand(PropertyEnv& env, const std::string& caption, const plan::SelectSummary& s) {
    if (!env.tools) return;
    platform::BandRef band = env.tools->band("bandLevel");
    if (!band) return;
    if (platform::ToolRef level = band.tool("Level")) {
        if (!caption.empty()) level.setCaption(caption);
        level.setVisible(!caption.empty());
    }
    if (platform::ToolRef shift = band.tool("Level+-")) {
        // The same test guards Level_SoutaiSettei, so the tool is offered exactly when the command
        // would go on to its dialog.
        shift.setVisible(!env.ws.SelectObjects.empty() && !(s.OnlySw && s.PenSw));
    }
    // An empty caption hides the whole band, including the shift tool, whatever was set for that
    // tool above.
    band.setVisible(!caption.empty());
}

}  // namespace

// Kind and common values are collected afresh on each call, and the kind comes first because the
// collection depends on it. With LevelCaptionOnly at -1 the level band is refreshed and nothing
// else happens: no dialog, no repaint, and the edited point number stays.
void Zokusei_Settei(PropertyEnv& env, int16_t LevelCaptionOnly, int16_t LinesAllSw, int16_t SetTab,
                    const std::string& LevelSyu) {
    plan::Workspace& ws = env.ws;
    const document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    const plan::SelectSummary s = plan::SelectObjExists(ws);
    const std::string kind = SettingKind(ws, s, LevelSyu);
    const CommonValues values =
        CollectCommonValues(ws, kind, LevelSyu, LinesAllSw, env.planFontName, env.planFontSize);
    if (LevelCaptionOnly == -1) {
        UpdateLevelBand(env, LevelCaption(ws, values), s);
        return;
    }
    Exchange x{env, values, s, SetTab, LevelSyu};
    x.run(LinesAllSw);
    ws.RefreshFlg = -1;
    if (env.view) env.view->repaint();
    // Cleared last, because the polyline commands read it while running. If it stayed set, the
    // next level command could open the dialog for that point instead of the whole line. This
    // happens after a cancelled dialog too.
    ws.input.EditObjPointNo = 0;
}

// Opens the format tab for the figure being edited. Hidden figures and billboards are left out,
// and a polyline is requested as a whole so that a remembered point number does not lead to the
// point dialog.
void FormatEditedFigure(PropertyEnv& env) {
    plan::Workspace& ws = env.ws;
    const document::Document& doc = ws.document();
    if (ws.input.EditObjSyu != document::KindZukei || !doc.hasPage(doc.CurPageNo)) return;
    const document::PageData& page = doc.curPage();
    const int32_t no = ws.input.EditObjNo;
    if (!page.Zu.contains(no) || page.Zu(no).ShowFlg == 0) return;
    const uint8_t syu = page.Zu(no).Syu;
    if (syu == document::ZukeiData::SyuBillboard) return;
    Zokusei_Settei(env, 0, syu == document::ZukeiData::SyuPolyline ? -1 : 0, 2, "");
}

}  // namespace plenova::properties
