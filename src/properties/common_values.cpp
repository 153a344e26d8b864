/*
 * Reduces a selection to one value per property by walking its objects in order: the first object
 * that passes the family filter supplies the values, and later ones are compared with them and
 * switch a field to mixed where they differ. A take flag runs through the walk helpers, so one
 * list of fields serves both taking and comparing. SettingKind names the family; that name is
 * stored in the result, chooses the input defaults when there is no selection and later chooses
 * the wording in LevelCaption, while the walk itself filters by LevelSyu. Fill and line width also
 * know a marker value, with which an object that lacks them leaves the choice to a later one.
 */
#include "properties/common_values.h"

#include <cmath>

#include "document/figure_shape.h"
#include "document/levels.h"
#include "document/object_names.h"
#include "plan/level_caption.h"
#include "properties/apply.h"

namespace plenova::properties {

using document::PageData;
using document::ZukeiData;

namespace {

// Record arrays may be shorter than a caller expects, so an index outside the bounds yields the
// fallback (zero for numbers) instead of an out-of-range access. Callers cannot tell a missing
// entry from a stored zero.
template <class T>
T At(const document::BoundedArray<T>& a, int32_t i, T otherwise = T{}) {
    return a.contains(i) ? a(i) : otherwise;
}

// Taking and comparing one value.
template <class T, class U>
void Take(DialogValue<T>& d, const U& v) {
    // Sw is left alone, so the field reads as common only because a fresh CommonValues starts with
    // Sw 0.
    d.Value = static_cast<T>(v);
}
template <class T, class U>
void Compare(DialogValue<T>& d, const U& v) {
    // The incoming value is converted to the field's type first, so both sides are compared at the
    // same precision. A difference is sticky: Value keeps what was taken and a later match does
    // not clear the switch, so 5, 7, 5 ends as Value 5 with Sw -1.
    if (!(d.Value == static_cast<T>(v))) d.Sw = -1;
}
// The caller decides once per object whether it takes or compares and passes the same flag for
// each field, so a new property needs a single line in a walk.
template <class T, class U>
void Visit(bool take, DialogValue<T>& d, const U& v) {
    if (take) {
        Take(d, v);
    } else {
        Compare(d, v);
    }
}
// Values with the "not yet seen" marker: a later box, cylinder, polygon, stairs, billboard or
// machine that carries the fill takes it over (with the fill style); lines and polylines
// (takeOver false) compare theirs with the marker, so the fill then reads as mixed.
void VisitPaint(bool take, CommonValues& c, int32_t cr, int16_t style, bool takeOver = true) {
    // With a text first, PaintCr holds -99; a box that follows replaces it and the fill stays
    // common, and from then on the objects are compared with the box. A line in the box's place
    // goes to Compare, and -99 against its colour gives mixed.
    if (take || (takeOver && c.PaintCr.Value == kNotSeen)) {
        c.PaintCr.Value = cr;
        c.PaintStyle.Value = style;
    } else {
        Compare(c.PaintCr, cr);
        Compare(c.PaintStyle, style);
    }
}
void VisitWidth(bool take, CommonValues& c, float w) {
    // There is no takeOver flag here: whichever object brings a width first replaces the marker,
    // lines and polylines included.
    if (take || c.LineWidth.Value == kNotSeen) {
        c.LineWidth.Value = w;
    } else {
        Compare(c.LineWidth, w);
    }
}

float Dist(float x1, float y1, float x2, float y2) {
    // The subtraction is done in double, because the difference of two large float coordinates
    // would otherwise be rounded before hypot sees it.
    return static_cast<float>(std::hypot(double(x2) - x1, double(y2) - y1));
}

// Level entry i of a box: entries 3 and 4 of a record with two read as entry 2.
int16_t BoxKai(const ZukeiData& f, int i) {
    // The fallback depends on the array's bounds, not on the stored value: an existing entry 3
    // that holds 0 is returned as 0.
    if (!f.Kai.contains(i) && i > 2) return At(f.Kai, 2);
    return At(f.Kai, i);
}
float ZuLvl(const ZukeiData& f, int i) {
    if (!f.Lvl.contains(i) && i > 2) return At(f.Lvl, 2);
    return At(f.Lvl, i);
}

// The shape of a line member; an unknown code reads as mixed (each object keeps its own).
void VisitShape(bool take, DialogValue<int16_t>& d, uint8_t code) {
    const int16_t s = ShapeOfKeijoCode(code);
    if (take) {
        d.Value = s;
        // The negative code stays in Value and the switch goes to mixed at once, even when this is
        // the only object. WalkLine and WalkPolyline test that switch, so each later line then
        // lands in their "all mixed" branch.
        if (s < 0) d.Sw = -1;
    } else {
        Compare(d, s);
    }
}

void WalkLine(bool take, CommonValues& c, const ZukeiData& f, const std::string& planFontName,
              float planFontSize) {
    Visit(take, c.Kai1, At(f.Kai, 1));
    Visit(take, c.Lvl1, At(f.Lvl, 1));
    Visit(take, c.Kai2, At(f.Kai, 2));
    Visit(take, c.Lvl2, At(f.Lvl, 2));
    Visit(take, c.Thick, f.Size2);
    VisitWidth(take, c, f.LineWidth);
    const int16_t shape = ShapeOfKeijoCode(f.Keijo3D);
    float tf = 0, tw = 0;
    // Entries 5 and 6 of Size3D are flange and web for the H shapes 2 and 3. The channels 4 and 5
    // use entry 5 alone, so their web stays 0, and the other shapes leave both at 0.
    if (shape == 2 || shape == 3) {
        tf = At(f.Size3D, 5);
        tw = At(f.Size3D, 6);
    } else if (shape == 4 || shape == 5) {
        tf = At(f.Size3D, 5);
    }
    if (take) {
        VisitShape(true, c.Shape, f.Keijo3D);
        c.Tf.Value = tf;
        // The shape has to be settled before the sizes are compared, since flange and web of
        // different shapes have no common meaning: an H-section followed by a channel makes all
        // three mixed even if their flanges are equal.
        c.Tw.Value = tw;
    } else if (c.Shape.Value != shape || c.Shape.mixed()) {
        c.Shape.Sw = c.Tf.Sw = c.Tw.Sw = -1;
    } else if (shape == 2 || shape == 3) {
        Compare(c.Tf, tf);
        Compare(c.Tw, tw);
    } else if (shape == 4 || shape == 5) {
        Compare(c.Tf, tf);
    } else {
        // Equal shapes without a flange or web end here from the second line on, so two bars give
        // a common Shape with Tf and Tw mixed, while a single bar keeps both at a common 0.
        c.Tf.Sw = c.Tw.Sw = -1;
    }
    Visit(take, c.Sunpou, f.Syu == 3 ? 1 : 0);
    Visit(take, c.YaSyu, f.YaSyu);
    Visit(take, c.YaSize, static_cast<int16_t>(std::lround(f.YaSize)));
    Visit(take, c.LineCr, f.LineCr);
    // Passing false keeps a line from taking over the fill after an object that has none, such as
    // a pen stroke.
    VisitPaint(take, c, f.PaintCr, f.PaintStyle, false);
    // An empty font name means the line has no font of its own, and then the size comes from the
    // plan as well, whatever the record holds in FontSize. Bold and italic are still read from the
    // record.
    const bool noFont = f.FontName.empty();
    Visit(take, c.FontName, noFont ? planFontName : f.FontName);
    Visit(take, c.FontSize, noFont ? planFontSize : f.FontSize);
    Visit(take, c.FontBold, f.FontBold);
    Visit(take, c.FontItalic, f.FontItalic);
    const float len = Dist(At(f.X, 1), At(f.Y, 1), At(f.X, 2), At(f.Y, 2));
    // Rounding to hundredths keeps float noise from making equal lengths look different: 1000.001
    // and 1000.004 both become 1000.00 and compare as equal.
    Visit(take, c.Nagasa, std::round(len * 100.0f) / 100.0f);
    Visit(take, c.Koguchi1, f.Koguchi1);
    Visit(take, c.Koguchi2, f.Koguchi2);
}

void WalkPolyline(bool take, CommonValues& c, const ZukeiData& f) {
    Visit(take, c.Thick, f.Size2);
    VisitWidth(take, c, f.LineWidth);
    const int16_t shape = ShapeOfKeijoCode(f.Keijo3D);
    if (take) {
        VisitShape(true, c.Shape, f.Keijo3D);
        // For polylines shape 2 is the one whose flange and web are read; any other shape takes 0
        // for both.
        c.Tf.Value = shape == 2 ? At(f.Size3D, 5) : 0.f;
        c.Tw.Value = shape == 2 ? At(f.Size3D, 6) : 0.f;
    } else if (c.Shape.Value != shape || c.Shape.mixed()) {
        c.Shape.Sw = c.Tf.Sw = c.Tw.Sw = -1;
    } else if (shape == 2) {
        Compare(c.Tf, At(f.Size3D, 5));
        Compare(c.Tw, At(f.Size3D, 6));
    } else {
        c.Tf.Sw = c.Tw.Sw = -1;
    }
    Visit(take, c.LineCr, f.LineCr);
    VisitPaint(take, c, f.PaintCr, f.PaintStyle, false);
    // The first vertex gives the reference level, and the loop below also runs for the polyline
    // that is being taken. A single polyline can therefore already read as mixed.
    if (take) {
        c.Kai1.Value = At(f.Kai, 1);
        c.Lvl1.Value = At(f.Lvl, 1);
    }
    for (int32_t v = 1; v <= f.PointNum; ++v) {
        if (!f.Kai.contains(v) || !f.Lvl.contains(v) || !f.TopKai.contains(v) ||
            !f.TopLvl.contains(v)) {
            c.Kai1.Sw = c.Lvl1.Sw = -1;  // an entry that does not exist counts as different
            break;
        }
        // Both level pairs of a vertex are held against the same reference, so the level is common
        // only when the whole polyline is flat and its two pairs coincide. With Lvl 0 and TopLvl
        // 500 at vertex 1, Lvl1 turns mixed immediately.
        Compare(c.Kai1, f.Kai(v));
        Compare(c.Lvl1, f.Lvl(v));
        Compare(c.Kai1, f.TopKai(v));
        Compare(c.Lvl1, f.TopLvl(v));
    }
}

void WalkBox(bool take, CommonValues& c, const ZukeiData& f) {
    Visit(take, c.Kai1, BoxKai(f, 1));
    Visit(take, c.Lvl1, ZuLvl(f, 1));
    Visit(take, c.Kai2, BoxKai(f, 2));
    Visit(take, c.Lvl2, ZuLvl(f, 2));
    if (f.Koubai != 0) {
        const float rk = At(f.TopTakasa, 4);
        // The slope fields have their own first object, tracked by SlopedBox rather than by take,
        // because plain boxes may come earlier in the selection.
        if (take || !c.SlopedBox) {
            // The first sloped box gives the slope values.
            if (!take && !c.SlopedBox) {
                // A plain box came first: the slope values it did not carry differ.
                c.RK.Sw = c.Thick.Sw = c.Kai3.Sw = c.Lvl3.Sw = c.Kai4.Sw = c.Lvl4.Sw = -1;
            }
            // After a plain box these assignments fill in the values but leave the switches at -1,
            // so the fields hold the first sloped box's numbers and still read as mixed.
            c.RK.Value = rk;
            c.Thick.Value = f.Size2;
            c.Kai3.Value = BoxKai(f, 3);
            c.Lvl3.Value = ZuLvl(f, 3);
            c.Kai4.Value = BoxKai(f, 4);
            c.Lvl4.Value = ZuLvl(f, 4);
            c.ArrowX1 = At(f.OutX, 1);
            c.ArrowY1 = At(f.OutY, 1);
            c.ArrowX2 = At(f.OutX, 2);
            c.ArrowY2 = At(f.OutY, 2);
            const float len = Dist(c.ArrowX1, c.ArrowY1, c.ArrowX2, c.ArrowY2);
            // The ratio is derived from the levels when the record stores none. With heights 0 and
            // 500 and a slope line of 5000 the result is 0.1. A slope line of zero length is
            // excluded to avoid dividing by zero, and the ratio then stays 0.
            if (rk <= 0 && len > 0) c.SlopeRatio = (At(f.TopTakasa, 3) - At(f.TopTakasa, 2)) / len;
        } else {
            Compare(c.Kai3, BoxKai(f, 3));
            Compare(c.Kai4, BoxKai(f, 4));
            Compare(c.Lvl3, ZuLvl(f, 3));
            Compare(c.Lvl4, ZuLvl(f, 4));
            Compare(c.RK, rk);
            Compare(c.Thick, f.Size2);
        }
        // This must follow the block above, which relies on the old flag to recognise the first
        // sloped box.
        c.SlopedBox = true;
    } else {
        if (take) c.RK.Value = 0;
        // A plain box after a sloped one does not touch the slope switches. The two flags together
        // record such a mix, and LevelCaption reads it from them.
        c.PlainBox = true;
    }
    // Figures of Syu 8 also come through this walk but skip the block, so they neither supply nor
    // compare a size.
    if (f.Syu == 5 || f.Syu == 6) {
        const bool box = f.Syu == 5;
        // Box edges 1–2 and 2–3, cylinder diameters 1–37 and 19–55: the kept size when the
        // float points agree with it (a box typed as 10000 far from the origin measures 9999.94).
        const float sx = box || f.PointNum == 72
                             ? document::Get_ZukeiSideLength("Dx", f)
                             : Dist(At(f.X, 1), At(f.Y, 1), At(f.X, 37), At(f.Y, 37));
        const float sy = box || f.PointNum == 72
                             ? document::Get_ZukeiSideLength("Dy", f)
                             : Dist(At(f.X, 19), At(f.Y, 19), At(f.X, 55), At(f.Y, 55));
        Visit(take, c.SizeX, sx);
        Visit(take, c.SizeY, sy);
    }
    // Only a Syu 5 figure with the H shape carries flange and web. Unlike in the line walks,
    // several boxes without them stay common at 0, and mixing begins when one side has a positive
    // value.
    const bool hBox = f.Syu == 5 && f.Keijo3D == ZukeiData::ShapeHBeam;
    if (take) {
        c.Tf.Value = hBox ? At(f.Size3D, 5) : 0.f;
        c.Tw.Value = hBox ? At(f.Size3D, 6) : 0.f;
    } else if (hBox) {
        Compare(c.Tf, At(f.Size3D, 5));
        Compare(c.Tw, At(f.Size3D, 6));
    } else if (c.Tf.Value > 0 || c.Tw.Value > 0) {
        c.Tf.Sw = c.Tw.Sw = -1;
    }
    Visit(take, c.LineCr, f.LineCr);
    VisitPaint(take, c, f.PaintCr, f.PaintStyle);
    VisitWidth(take, c, f.LineWidth);
}

// No switch is written here, so each default reads as common. A kind that matches no branch, such
// as "Pen" or "Object", still gets the colours, the fill style and a width of 200, with its levels
// left at zero.
void InputDefaults(const plan::Workspace& ws, CommonValues& c) {
    const plan::input::InpSetteiData& d = ws.input.InpSettei;
    const bool elevation = ws.RitsumenMode == -1;
    const std::string& k = c.Kind;
    c.Name.Value.clear();
    c.Bui.Value = 0;
    // Two shapes can result: 1 for the round one and 0 for any other default code.
    auto lineShape = [&] { c.Shape.Value = d.Keijo3D == ZukeiData::ShapeRound ? 1 : 0; };
    auto level1 = [&](int16_t kai, float lvl) {
        c.Kai1.Value = kai;
        c.Lvl1.Value = lvl;
    };
    auto level2 = [&](int16_t kai, float lvl) {
        c.Kai2.Value = kai;
        c.Lvl2.Value = lvl;
    };
    // Both ends of figures and lines; in the elevation mode, offsets above the ground (G.L.).
    auto ends = [&](const int16_t(&kai)[2], const float(&lvl)[2], const float(&rtLvl)[2]) {
        // In this mode both level indexes become 0 and the separate Rt offsets are used. With
        // offsets 100 and 900 the pairs are (0, 100) and (0, 900).
        if (elevation) {
            level1(0, rtLvl[0]);
            level2(0, rtLvl[1]);
        } else {
            level1(kai[0], lvl[0]);
            level2(kai[1], lvl[1]);
        }
    };
    bool widthSet = false;
    if (k == "Box" || k == "Circle" || k == "Polygon" || k == "Step") {
        ends(d.ZuKai, d.ZuLvl, d.ZuRtLvl);
    } else if (k == "BillBord") {
        level1(d.BillKai, d.BillLvl);
    } else if (k == "Line") {
        ends(d.LineKai, d.LineLvl, d.LineRtLvl);
        lineShape();
        // The sign is dropped for single lines but kept for "Lines" below, because LevelCaption
        // uses the sign of a polyline's thickness to tell which edge the level refers to.
        c.Thick.Value = std::fabs(d.Size2);
        // A default width of 0 or less means none was set, and the pen width stands in.
        c.LineWidth.Value = d.LineWidth > 0 ? d.LineWidth : d.PenWidth;
        widthSet = true;
        c.Tf.Value = d.Tf;
        c.Tw.Value = d.Tw;
        c.YaSyu.Value = d.YaSyu;
        c.YaSize.Value = static_cast<int16_t>(std::lround(d.YaSize));
        c.Sunpou.Value = d.Sunpou;
    } else if (k == "Lines") {
        level1(elevation ? int16_t{0} : d.LineKai[0], elevation ? d.LineRtLvl[0] : d.LineLvl[0]);
        c.Thick.Value = d.Size2;
        lineShape();
        c.LineWidth.Value = d.LineWidth;
        widthSet = true;
    } else if (k == "T_Crane") {
        level1(d.McKai1, d.McLvl1);
        level2(d.McKai2, d.McLvl2);
    } else if (k == "R_Crane" || k == "K_Crane" || k == "Machine") {
        level1(d.McKai1, d.McLvl1);
    } else if (k == "Ashiba") {
        level1(d.AsKai, d.AsLvl);
    } else if (k == "Gate") {
        level1(d.GtKai, d.GtLvl);
        c.HH.Value = d.GateTakasa;
        c.WW.Value = d.LeafWidth;
    } else if (k == "Karikakoi") {
        level1(d.KkKai, d.KkLvl);
        c.HH.Value = d.KarikakoiHH;
    } else if (k == "Text") {
        level1(d.TextKai, d.TextLvl);
        c.Text3D.Value = d.Text3D;
    } else if (k == "Ritsumen") {
        level1(d.RitsumenKai, d.RitsumenLvl);
    }
    c.LineCr.Value = d.LineCr;
    c.PaintCr.Value = d.PaintCr;
    c.PaintStyle.Value = d.PaintStyle;
    // "Line" and "Lines" have set their own width above; this final step must not overwrite it.
    if (!widthSet) c.LineWidth.Value = 200;
}

}  // namespace

// The rules run from most to least specific: an explicit request wins, then the active tool, then
// the selection summary. The order of the tests matters, since several flags can be set at once
// and the first match decides.
std::string SettingKind(const plan::Workspace& ws, const plan::SelectSummary& s,
                        const std::string& LevelSyu) {
    if (!LevelSyu.empty()) {
        // A request for "Box" is narrowed when the solids in the selection are polygons alone, so
        // that the caller can treat them separately.
        if (LevelSyu == "Box" && s.PoliSw && !s.BoxSw && !s.CircleSw) return "Polygon";
        return LevelSyu;
    }
    const std::string& mode = ws.input.SetMode;
    // One selected object outranks the tool, so its own family is used even while a drawing tool
    // is active. With "Mark" the summary is consulted whatever the number of objects.
    if (mode != "Mark" && ws.SelectObjects.size() != 1) return mode;
    if (s.OnlySw) {
        if (s.PenSw) return "Pen";
        if (s.LineSw) return "Line";
        if (s.BoxCircleSw) return s.PoliSw && !s.BoxSw && !s.CircleSw ? "Polygon" : "Box";
        if (s.StepSw) return "Step";
        if (s.MulchLineSw) return "Lines";
        if (s.TextSw) return "Text";
        if (s.AshibaSw) return "Ashiba";
        if (s.BillSw) return "BillBord";
        if (s.GateSw) return "Gate";
        if (s.KarikakoiSw) return "Karikakoi";
        // A tower crane has a second level, so it gets its own kind only when no other machine is
        // selected with it; a mix falls through to "Mac". Without a tower crane, the two other
        // crane flags win over a plain machine.
        const bool others = s.McRCSw || s.McKCSw || s.McSw;
        if (s.McTCSw && !others) return "T_Crane";
        if (!s.McTCSw && (s.McRCSw || s.McKCSw)) return "R_Crane";
        if (!s.McTCSw && s.McSw) return "Machine";
        if (s.McTCSw) return "Mac";
        if (s.RitsumenSw) return "Ritsumen";
        return "Mac";
    }
    // From here on the selection spans several families, and the result names what they can still
    // have in common. Lines together with gates or texts give "OnlyLineAndW", gates together with
    // scaffolds give "OnlyLine", and a box with a line gives "Object".
    const bool solids = s.BoxCircleSw || s.BoxSw || s.CircleSw || s.PoliSw;
    const bool machines = s.McTCSw || s.McRCSw || s.McKCSw || s.McSw;
    const bool lines = s.LineSw || s.MulchLineSw;
    if (!solids && !machines && !s.BillSw && lines) return "OnlyLineAndW";
    if (!solids && !machines && !s.BillSw && !lines && (s.GateSw || s.KarikakoiSw || s.AshibaSw))
        return "OnlyLine";
    if (!solids && !lines) return "Mac";
    return "Object";
}

// The kind is stored and used for the defaults but does not filter the walk; LevelSyu does that,
// and an empty LevelSyu accepts all families. If no object passes the filter, the result keeps its
// initial values with the switches of the unvisited fields at 0.
CommonValues CollectCommonValues(const plan::Workspace& ws, const std::string& kind,
                                 const std::string& LevelSyu, int16_t LinesAllSw,
                                 const std::string& planFontName, float planFontSize) {
    CommonValues c;
    c.Kind = kind;
    const document::Document& doc = ws.document();
    if (ws.SelectObjects.empty() || !doc.hasPage(doc.CurPageNo)) {
        InputDefaults(ws, c);
        return c;
    }
    const PageData& page = doc.curPage();
    const bool single = ws.SelectObjects.size() == 1;
    bool taken = false;       // the first values were taken
    // The layer needs its own flag because it is visited before the family filter: a figure that
    // the filter rejects still takes part in Levellayer.
    bool layerTaken = false;  // the level layer was taken
    auto names = [&](bool take, int16_t pos) {
        int16_t shown = 0;
        const std::string name = document::Get_ObjName(doc, page, pos, shown);
        const int16_t bui = page.ObjList(pos).bui(1);
        if (take) {
            // Assigning the pair also resets the switch. Until an object has passed the filter
            // each one overwrites the name and category, so those of rejected objects at the start
            // are discarded; rejected objects further on are compared.
            c.Name = {name, 0};
            c.Bui = {bui, 0};
        } else {
            Compare(c.Name, name);
            Compare(c.Bui, bui);
        }
    };
    auto branch = [&](const char* word) { return LevelSyu.empty() || LevelSyu == word; };

    for (const plan::SelectEntry& e : ws.SelectObjects) {
        // The selection holds positions in the draw order, which may no longer exist or may now
        // hold an object of another kind. Such entries are passed over before they influence any
        // value.
        if (!page.ObjList.contains(e.ObjNo)) continue;
        const document::DrawOrderItem& item = page.ObjList(e.ObjNo);
        if (item.Kind != e.Kind) continue;
        c.LastObjNo = e.ObjNo;
        names(!taken, e.ObjNo);
        const int16_t no = item.No;
        bool entered = false;
        // The flag is fixed before the switch, so all fields of one object are handled the same
        // way; taken changes only at the end of the iteration.
        const bool take = !taken;
        if (e.Kind == document::KindZukei && page.Zu.contains(no)) {
            const ZukeiData& f = page.Zu(no);
            Visit(!layerTaken, c.Levellayer, f.Levellayer);
            layerTaken = true;
            switch (f.Syu) {
                case 1:
                    if (!branch("Pen")) break;
                    entered = true;
                    VisitWidth(take, c, f.LineWidth);
                    Visit(take, c.LineCr, f.LineCr);
                    if (take) c.PaintCr.Value = kNotSeen;
                    break;
                case 2:
                case 3:
                    if (!branch("Line")) break;
                    entered = true;
                    WalkLine(take, c, f, planFontName, planFontSize);
                    break;
                case 7:
                    if (!branch("Lines")) break;
                    // While a vertex of the only selected polyline is being edited, the
                    // whole-figure values are skipped unless the caller asks for them through
                    // LinesAllSw.
                    if (single && ws.input.EditObjPointNo != 0 && LinesAllSw == 0) break;
                    entered = true;
                    WalkPolyline(take, c, f);
                    break;
                case 20:
                    if (!branch("Step")) break;
                    entered = true;
                    Visit(take, c.Kai1, At(f.Kai, 1));
                    Visit(take, c.Lvl1, At(f.Lvl, 1));
                    Visit(take, c.Kai2, At(f.Kai, 2));
                    Visit(take, c.Lvl2, At(f.Lvl, 2));
                    Visit(take, c.LineCr, f.LineCr);
                    VisitPaint(take, c, f.PaintCr, f.PaintStyle);
                    VisitWidth(take, c, f.LineWidth);
                    break;
                case 5:
                case 6:
                case 8:
                    if (!branch("Box")) break;
                    entered = true;
                    WalkBox(take, c, f);
                    break;
                case 10:
                    if (!branch("BillBord")) break;
                    entered = true;
                    Visit(take, c.Kai1, At(f.Kai, 1));
                    Visit(take, c.Lvl1, At(f.Lvl, 1));
                    VisitPaint(take, c, f.PaintCr, f.PaintStyle);
                    Visit(take, c.LineCr, f.LineCr);
                    if (take) c.LineWidth.Value = kNotSeen;
                    break;
                case 4:
                    if (!branch("Text")) break;
                    entered = true;
                    Visit(take, c.Kai1, At(f.Kai, 1));
                    Visit(take, c.Lvl1, At(f.Lvl, 1));
                    Visit(take, c.Text3D, f.Text3D);
                    Visit(take, c.Text, f.Name);
                    Visit(take, c.FontName, f.FontName);
                    Visit(take, c.FontSize, f.FontSize);
                    Visit(take, c.FontBold, f.FontBold);
                    Visit(take, c.FontItalic, f.FontItalic);
                    Visit(take, c.FontCr, f.FontCr);
                    Visit(take, c.TextWaku, f.TextWaku);
                    Visit(take, c.TextWakuCr, f.TextWakuCr);
                    // For texts the frame colour also serves as the line colour, so a text can be
                    // compared with the outlines of other figures.
                    Visit(take, c.LineCr, f.TextWakuCr);
                    // The chained assignment passes -99 through the float width and back to the
                    // integer colour, which is exact for so small a whole number.
                    if (take) c.PaintCr.Value = c.LineWidth.Value = kNotSeen;
                    break;
                default:
                    break;  // text variants and unknown kinds belong to no branch
            }
        } else if (e.Kind == document::KindRitsumen && page.Rt.contains(no)) {
            // Elevation sheets are walked whatever LevelSyu says, as there is no branch test for
            // them.
            const document::RitsumenData& r = page.Rt(no);
            entered = true;
            Visit(take, c.Kai1, r.Kai);
            Visit(take, c.Lvl1, r.Lvl);
            // On the first object this replaces the name that was taken above with the one in the
            // record.
            Visit(take, c.Name, r.Name);
            if (take) c.PaintCr.Value = c.LineWidth.Value = kNotSeen;
        } else if (e.Kind == document::KindMachine && page.Mc.contains(no)) {
            const document::MachineData& m = page.Mc(no);
            const bool tower = m.Syubetsu == document::MachineData::SyubetsuTower;
            // A request for "Machine" treats tower cranes like any other machine and reads one
            // level. Otherwise they need "T_Crane" or an empty request, and their upper level is
            // collected too.
            if (tower && LevelSyu != "Machine") {
                if (branch("T_Crane")) {
                    entered = true;
                    Visit(take, c.Kai1, m.Kai1);
                    Visit(take, c.Lvl1, m.Lvl1);
                    Visit(take, c.Kai2, m.Kai2);
                    Visit(take, c.Lvl2, m.Lvl2);
                }
            } else if (branch("Machine")) {
                entered = true;
                Visit(take, c.Kai1, m.Kai1);
                Visit(take, c.Lvl1, m.Lvl1);
            }
            if (entered) {
                Visit(take, c.LineCr, m.LineCr);
                VisitPaint(take, c, m.PaintCr, m.PaintStyle);
                if (take) c.LineWidth.Value = kNotSeen;
            }
        } else if (e.Kind == document::KindAshiba && page.As.contains(no) && branch("Ashiba")) {
            const document::AshibaData& s = page.As(no);
            entered = true;
            Visit(take, c.Kai1, s.Kai);
            Visit(take, c.Lvl1, s.Lvl);
            Visit(take, c.LineCr, s.LineCr);
            if (take) c.PaintCr.Value = c.LineWidth.Value = kNotSeen;
        } else if (e.Kind == document::KindKarikakoi && page.Kk.contains(no) &&
                   branch("Karikakoi")) {
            const document::KarikakoiData& k = page.Kk(no);
            entered = true;
            Visit(take, c.Kai1, k.Kai);
            Visit(take, c.Lvl1, k.Lvl);
            // The height is the distance between the two stored values: 200 and 3200 give 3000.
            Visit(take, c.HH, k.H[1] - k.H[0]);
            // The style is collected although the colour is set to the marker below. A later
            // figure that takes over the fill replaces both values but leaves the switches as they
            // are.
            Visit(take, c.PaintStyle, k.PaintStyle);  // any difference marks it mixed
            Visit(take, c.LineCr, k.LineCr);
            if (take) c.PaintCr.Value = c.LineWidth.Value = kNotSeen;
        } else if (e.Kind == document::KindGate && page.Gt.contains(no) && branch("Gate")) {
            const document::GateData& g = page.Gt(no);
            entered = true;
            Visit(take, c.Kai1, g.Kai);
            Visit(take, c.Lvl1, g.Lvl);
            Visit(take, c.HH, g.GateTakasa);
            Visit(take, c.WW, g.LeafWidth);
            Visit(take, c.LineCr, g.LineCr);
            if (take) c.PaintCr.Value = c.LineWidth.Value = kNotSeen;
        }
        // An object that was rejected leaves the flag down, so the next one gets its chance to
        // supply the values.
        if (entered) taken = true;
    }
    return c;
}

std::string LevelCaption(const plan::Workspace& ws, const CommonValues& v) {
    const bool elevation = ws.RitsumenMode == -1;
    // If either half of a level is mixed, its text is empty while the label around it remains,
    // because an index without its offset says nothing useful.
    auto level = [&](const DialogValue<int16_t>& k, const DialogValue<float>& l) -> std::string {
        if (k.mixed() || l.mixed()) return "";
        return Get_LevelMoji(ws, k.Value, l.Value);
    };
    auto size = [](const DialogValue<float>& s) -> std::string {
        return s.mixed() ? "" : document::Format_Num1(s.Value);
    };
    const std::string& k = v.Kind;
    if (k == "Text") {
        // The text band names no level: the label is followed only by how the text is shown.
        std::string t = elevation ? "テキスト水平位置:" : "テキストレベル:";
        if (!elevation && !v.Text3D.mixed()) {
            if (v.Text3D.Value == 0) t += " , 平面に表示。";
            if (v.Text3D.Value == 1) t += " , 垂直に立てて表示。常に正面を向く。";
            if (v.Text3D.Value == 2) t += " , 垂直に立てて表示。";
        }
        return t;
    }
    if (k == "Line") {
        std::string t = "P1:" + level(v.Kai1, v.Lvl1) + " , P2:" + level(v.Kai2, v.Lvl2);
        // The shape decides which sizes are meaningful, so a mixed shape ends the caption after
        // the two levels. Shapes 4 and 5 add nothing either.
        if (!v.Shape.mixed()) {
            const int16_t s = v.Shape.Value;
            if (s == 1) t += " , ○:" + size(v.LineWidth) + "(mm)";
            if (s == 2 || s == 3) {
                t += std::string(s == 2 ? " , Ｉ:" : " , Ｈ:") + size(v.LineWidth) + "×" +
                     size(v.Thick) + "×" + size(v.Tf) + "×" + size(v.Tw) + "(mm)";
            }
            if (s == 0) t += " , □:" + size(v.LineWidth) + "×" + size(v.Thick) + "(mm)";
        }
        return t;
    }
    if (k == "Lines") {
        if (v.Shape.mixed()) return "";
        // A positive thickness means that the level is the upper edge; zero or a negative one
        // means the centre line. With 300 the caption starts with the upper edge label, with -300
        // with the centre one.
        std::string t = v.Thick.Value > 0 ? (elevation ? "+側合わせ:" : "上端:") : "芯レベル:";
        t += level(v.Kai1, v.Lvl1);
        // Any shape other than 0 is shown with the round symbol and without a thickness.
        t += v.Shape.Value != 0 ? " , ○" : " , □厚:" + size(v.Thick) + "(mm)";
        return t;
    }
    if (k == "Box" || k == "Circle" || k == "Polygon") {
        // Sloped boxes have no single bottom and top to print, so a selection of them alone gets a
        // fixed note, and a mix with plain boxes gets just the label.
        if (v.SlopedBox && !v.PlainBox) return elevation ? "奥行き:傾きあり" : "レベル:勾配あり";
        if (v.SlopedBox && v.PlainBox) return "レベル:";
        if (elevation) return "面1:" + level(v.Kai1, v.Lvl1) + " , 面2:" + level(v.Kai2, v.Lvl2);
        return "下端:" + level(v.Kai1, v.Lvl1) + " , 上端:" + level(v.Kai2, v.Lvl2);
    }
    if (k == "Gate") {
        return "設置レベル:" + level(v.Kai1, v.Lvl1) + " , 高さ:" + size(v.HH) + "(mm)" +
               " , パネル幅:" + size(v.WW) + "(mm)";
    }
    if (k == "Karikakoi") {
        return "設置レベル:" + level(v.Kai1, v.Lvl1) + " , 高さ:" + size(v.HH) + "(mm)";
    }
    if (k == "Ashiba" || k == "R_Crane" || k == "K_Crane" || k == "Machine" || k == "BillBord")
        return "設置レベル:" + level(v.Kai1, v.Lvl1);
    if (k == "T_Crane")
        return "設置レベル:" + level(v.Kai1, v.Lvl1) + " , 最上部:" + level(v.Kai2, v.Lvl2);
    // Kinds that cover several families, such as "Mac" and "Object", end here, as do "Step" and
    // "Pen".
    return "";
}

}  // namespace plenova::properties
