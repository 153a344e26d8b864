/*
 * Writes the values chosen in a properties dialog into every selected object of the current page
 * that the kind word admits. Set_PropertyLevel first saves one undo snapshot, then walks the
 * selection and hands figures to the Apply functions by their Syu, while other kinds are written
 * in its own loop. An argument at its keep value (a negative number, an empty string or one of the
 * kKeep constants, depending on the field) leaves the stored value alone. Floors and levels are
 * written before Level_Kai turns them into heights. For a sloped box the order is levels, plan
 * shape, slope, section sizes, each step reading what the one before it stored.
 */
#include "properties/apply.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "document/figure_shape.h"
#include "document/levels.h"
#include "document/object_names.h"
#include "plan/painter_helpers.h"
#include "plan/undo_steps.h"

namespace plenova::properties {

using document::BoundedArray;
using document::Document;
using document::DrawOrderItem;
using document::PageData;
using document::ZukeiData;

namespace {

// Turns the tenths of a degree used in ReshapeBox into radians: 900 * kPi / 1800 is a quarter
// turn.
constexpr double kPi = 3.1415926;

// The array holds at least elements lower..n, keeping its values (a never-sized array starts
// at 1).
template <class T>
void AtLeast(BoundedArray<T>& a, int32_t n) {
    // A longer array is left alone: with entries 1..4, n = 2 changes nothing and n = 6 adds two.
    if (!a.isSized() || a.ubound() < n) a.redimPreserve(n, 1);
}
// Exactly elements lower..n, keeping values.
template <class T>
void Exactly(BoundedArray<T>& a, int32_t n) {
    // Unlike AtLeast this also shortens, so whatever lies above n is lost.
    a.redimPreserve(n, 1);
}
template <class T>
void Set(BoundedArray<T>& a, int32_t i, T v) {
    // Growing covers an index above the upper bound; one below the lower bound is still outside
    // afterwards, and the value is then dropped.
    AtLeast(a, i);
    if (a.contains(i)) a(i) = v;
}
template <class T>
T Get(const BoundedArray<T>& a, int32_t i) {
    // An index outside the array reads as zero, so callers that must tell a missing entry from a
    // stored zero check first, as ReshapeBox does through HasPoints.
    return a.contains(i) ? a(i) : T{};
}

// Clamping comes before the cast so that a large value stops at the limit: 40000 gives 32767
// instead of wrapping to a negative number. Under the default rounding mode halves go to the even
// neighbour, 2.5 to 2.
int16_t RoundInt16(float v) {
    return static_cast<int16_t>(std::clamp<long>(std::lrint(v), -32768, 32767));
}

// Does the figure's kind match the kind word?
bool FigureAdmitted(const std::string& word, uint8_t syu) {
    // An empty word admits every figure and an unknown one none. The groups are the same as the
    // cases of the switch in Set_PropertyLevel, so a new Syu has to be added in both places.
    if (word.empty()) return true;
    if (word == "Text") return syu == 4 || syu == 9;
    if (word == "Pen") return syu == 1;
    if (word == "Line") return syu == 2 || syu == 3;
    if (word == "Lines") return syu == 7;
    if (word == "BillBord") return syu == 10;
    if (word == "Step") return syu == 20;
    if (word == "Box") return syu == 5 || syu == 6 || syu == 8;
    return false;
}

// The coarse filter by object kind. A figure passes here even if FigureAdmitted refuses it later,
// so its kind still gets an undo snapshot; that is needed because the layer is written before the
// finer test.
bool Admitted(const std::string& word, document::ObjectKind kind) {
    if (kind == document::KindRitsumen || kind == document::KindZukei)
        return true;  // figures are filtered by their own kind
    if (word.empty()) return true;
    if (kind == document::KindAshiba) return word == "Ashiba";
    if (kind == document::KindKarikakoi) return word == "Karikakoi";
    if (kind == document::KindGate) return word == "Gate";
    // Both words let every machine through; Set_PropertyLevel then decides by Syubetsu which level
    // fields each word may change.
    if (kind == document::KindMachine) return word == "T_Crane" || word == "Machine";
    return false;
}

// The keyword names the group of records that the undo snapshot has to hold for this kind. There
// is no default case, so compilers that warn about unhandled enum values point here when a kind is
// added.
const char* UndoKeyword(document::ObjectKind kind) {
    switch (kind) {
        case document::ObjectKind::Ritsumen:
            return "Ritsumen_1";
        case document::ObjectKind::Zukei:
            return "Zukei_1";
        case document::ObjectKind::Ashiba:
            return "Ashiba_1";
        case document::ObjectKind::Karikakoi:
            return "Karikakoi_1";
        case document::ObjectKind::Gate:
            return "Gate_1";
        case document::ObjectKind::Machine:
            return "Machine_1";
    }
    // Reached only for a value outside the enum's listed kinds; Set_PropertyLevel skips such an
    // entry when it collects keywords.
    return nullptr;
}

// Levels 1 and 2 into the first two level entries of a figure.
void WriteTwoLevels(const Document& doc, ZukeiData& f, const PropertyLevelArgs& a) {
    // The arrays are grown before they are indexed; entries above 2 in a longer record stay as
    // they are.
    AtLeast(f.Kai, 2);
    AtLeast(f.Lvl, 2);
    AtLeast(f.Takasa, 2);
    if (a.Kai1 >= 0) f.Kai(1) = a.Kai1;
    // Levels have a keep value of their own, so a negative level is written like any other, while
    // a negative floor means keep.
    if (a.Lvl1 != kKeepLvl) f.Lvl(1) = a.Lvl1;
    if (a.Kai2 >= 0) f.Kai(2) = a.Kai2;
    if (a.Lvl2 != kKeepLvl) f.Lvl(2) = a.Lvl2;
    // Both heights are worked out again even if no floor or level was given, so they follow the
    // document's present floor data.
    f.Takasa(1) = document::Level_Kai(doc, f.Kai(1), f.Lvl(1));
    f.Takasa(2) = document::Level_Kai(doc, f.Kai(2), f.Lvl(2));
}

// Zero is a real value for all three fields; only a negative number keeps the old one.
void WriteColours(ZukeiData& f, const PropertyLevelArgs& a) {
    if (a.sLineCr >= 0) f.LineCr = a.sLineCr;
    if (a.sPaintCr >= 0) f.PaintCr = a.sPaintCr;
    if (a.sPaintStyle >= 0) f.PaintStyle = a.sPaintStyle;
}

// Font values of texts and dimension lines; true when the measured extent may have changed.
bool WriteFont(ZukeiData& f, const PropertyLevelArgs& a) {
    // Set only by a value that differs from the stored one, so confirming the dialog with the same
    // font does not make ApplyText measure again.
    bool changed = false;
    if (!a.sFont_Name.empty() && a.sFont_Name != f.FontName) {
        f.FontName = a.sFont_Name;
        changed = true;
    }
    if (a.sFont_size > 0 && a.sFont_size != f.FontSize) {
        f.FontSize = a.sFont_size;
        changed = true;
    }
    // The flag takes only 0 or -1; any other number means keep.
    if ((a.sFont_Bold == 0 || a.sFont_Bold == -1) && a.sFont_Bold != f.FontBold) {
        f.FontBold = a.sFont_Bold;
        changed = true;
    }
    if ((a.sFont_Italic == 0 || a.sFont_Italic == -1) && a.sFont_Italic != f.FontItalic) {
        f.FontItalic = a.sFont_Italic;
        changed = true;
    }
    return changed;
}

void ApplyText(const plan::Workspace& ws, const ApplyContext& c, ZukeiData& f,
               const PropertyLevelArgs& a) {
    const Document& doc = ws.document();
    // A text has a single level, so further entries are cut off here, before entry 1 is read and
    // written.
    Exactly(f.Kai, 1);
    Exactly(f.Lvl, 1);
    Exactly(f.Takasa, 1);
    if (a.Kai1 >= 0) f.Kai(1) = a.Kai1;
    if (a.Lvl1 != kKeepLvl) f.Lvl(1) = a.Lvl1;
    f.Takasa(1) = document::Level_Kai(doc, f.Kai(1), f.Lvl(1));
    if (a.Text3D >= 0) f.Text3D = static_cast<uint8_t>(a.Text3D);
    bool measure = WriteFont(f, a);
    if (a.sFont_Color >= 0) f.FontCr = a.sFont_Color;
    // An empty string means keep, so a text cannot be cleared this way. The text itself lives in
    // Name, which is why Set_PropertyLevel passes no name field for texts.
    if (!a.sText.empty() && a.sText != f.Name) {
        f.Name = a.sText;
        measure = true;
    }
    if (a.sTextWaku >= 0) f.TextWaku = static_cast<uint8_t>(a.sTextWaku);
    if (a.sTextWakuCr >= 0) f.TextWakuCr = a.sTextWakuCr;
    // Comes last because the measuring needs both the new text and the new font. Without a surface
    // the step is skipped.
    if (measure && c.surface) plan::Set_TextBaseline(ws, *c.surface, f);
}

void ApplyLine(const plan::Workspace& ws, const ApplyContext& c, ZukeiData& f,
               const PropertyLevelArgs& a) {
    // A negative Keijo keeps the record's code, and the shape number is looked up from it. It is
    // -1 for a code outside the table, which then counts as a section with 4 sizes.
    int16_t shape = a.Keijo;
    if (shape < 0) {
        shape = ShapeOfKeijoCode(f.Keijo3D);
    } else {
        f.Keijo3D = KeijoCodeOfShape(shape);
    }
    if (a.Thick > 0) {
        // The thickness is held twice, in Size2 and in Size3D(2), and the width likewise in
        // LineWidth and Size3D(1); each pair has to be written together.
        f.Size2 = a.Thick;
        Set(f.Size3D, 2, a.Thick);
    }
    // Applies to a kept thickness as well: a stored -200 becomes 200 even when only a colour was
    // changed.
    f.Size2 = std::fabs(f.Size2);
    if (a.PWidth > 0) {
        f.LineWidth = a.PWidth;
        Set(f.Size3D, 1, a.PWidth);
    }
    // The section needs 6 sizes (H), 5 (channel, no shape) or 4; the count never falls below
    // what the record holds: an imported angle (a code without a shape number) or channel keeps
    // its web and leg thickness in entries 5 and 6, and a count cut to 4 or 5 would hide them
    // from the 3D view and the export on any change made through the dialog (a colour alone).
    const int16_t needed = shape == 2 || shape == 3 ? 6 : shape == 4 || shape == 5 ? 5 : 4;
    // For example, a record of 4 sizes given shape 2 goes to 6, while one of 6 given shape 4 stays
    // at 6.
    f.SizeNum = std::max(f.SizeNum, needed);
    // Has to come before the writes to entries 5 and 6 below, which do not check the bounds.
    AtLeast(f.Size3D, f.SizeNum);
    if (shape == 2 || shape == 3) {
        if (a.Tf > 0) f.Size3D(5) = a.Tf;
        if (a.Tw > 0) f.Size3D(6) = a.Tw;
    } else if (shape == 4 || shape == 5) {
        if (a.Tf > 0) f.Size3D(5) = a.Tf;
    }
    WriteTwoLevels(ws.document(), f, a);
    if (a.YaSyu >= 0) f.YaSyu = a.YaSyu;
    if (a.YaSize > 0) f.YaSize = a.YaSize;
    // Font arguments reach a line only along with Sunpou: a negative value leaves both the kind
    // and the font untouched.
    if (a.Sunpou >= 0) {
        f.Syu = a.Sunpou != 0 ? 3 : 2;
        if (f.Syu == 3) WriteFont(f, a);
        // Tested after WriteFont so that a name from the dialog wins. When there is still no name,
        // the plan's size replaces the stored size too.
        if (f.FontName.empty()) {
            f.FontName = c.planFontName;
            f.FontSize = c.planFontSize;
        }
    }
    WriteColours(f, a);
    // The length is set before the outline is made, since the outline is built from points 1 and 2
    // as they then stand. The two floats only receive results that are not used here.
    if (a.sNagasa > 0) {
        float tf = 0, tw = 0;
        document::Set_ZukeiSize(f, a.sNagasa, -9999, 0, tf, tw);
    }
    // A line lacking either end point keeps its old outline.
    if (f.X.contains(2) && f.Y.contains(2) && f.X.contains(1) && f.Y.contains(1)) {
        const float width =
            f.Keijo3D == ZukeiData::ShapeHBeamTurned ? std::fabs(f.Size2) : f.LineWidth;
        document::Make_ZukeiOutline(f.YaSyu, width, 1.5f * f.YaSize, f.YaSize, f.X(1), f.Y(1),
                                    f.X(2), f.Y(2), f.OutX, f.OutY, f.OutNum);
    }
    if (a.Koguchi1 != kKeep99) f.Koguchi1 = static_cast<uint8_t>(a.Koguchi1);
    if (a.Koguchi2 != kKeep99) f.Koguchi2 = static_cast<uint8_t>(a.Koguchi2);
    // A dimension line's value text after its font, heights or length changed.
    if (c.surface) plan::Set_DimensionTextWH(ws, *c.surface, f);
}

void ApplyPolyline(const Document& doc, ZukeiData& f, const PropertyLevelArgs& a) {
    // A kept shape keeps the record's code; only the choices of a wall, a round tube and an
    // H section name a code of their own.
    if (a.Keijo == 0) f.Keijo3D = ZukeiData::ShapeBar;
    // Shapes 3 to 5 have no line here, so choosing one of them leaves the polyline's code
    // unchanged.
    if (a.Keijo == 1) f.Keijo3D = ZukeiData::ShapeRound;
    if (a.Keijo == 2) f.Keijo3D = ZukeiData::ShapeHBeam;
    if (a.Thick > 0) {
        f.Size2 = a.Thick;
        Set(f.Size3D, 2, a.Thick);
    }
    if (a.PWidth > 0) {
        f.LineWidth = a.PWidth;
        Set(f.Size3D, 1, a.PWidth);
    }
    f.SizeNum = std::max<int16_t>(f.SizeNum, 4);
    AtLeast(f.Size3D, f.SizeNum);
    // A negative or zero count gives no points: the arrays are not grown and the loop does not
    // run.
    const int32_t n = std::max<int32_t>(f.PointNum, 0);
    if (n > 0) {
        for (auto* k : {&f.Kai, &f.TopKai}) AtLeast(*k, n);
        for (auto* l : {&f.Lvl, &f.TopLvl, &f.Takasa, &f.TopTakasa}) AtLeast(*l, n);
    }
    for (int32_t i = 1; i <= n; ++i) {
        // A given floor or level is written to the bottom and the top of each point alike. When it
        // is kept, the two may differ, and each height below is worked out from its own pair.
        if (a.Kai1 >= 0) f.Kai(i) = f.TopKai(i) = a.Kai1;
        if (a.Lvl1 != kKeepLvl) f.Lvl(i) = f.TopLvl(i) = a.Lvl1;
        f.Takasa(i) = document::Level_Kai(doc, f.Kai(i), f.Lvl(i));
        f.TopTakasa(i) = document::Level_Kai(doc, f.TopKai(i), f.TopLvl(i));
    }
    WriteColours(f, a);
}

void ApplyBillboard(const Document& doc, ZukeiData& f, const PropertyLevelArgs& a) {
    AtLeast(f.Kai, 1);
    AtLeast(f.Lvl, 1);
    AtLeast(f.Takasa, 2);
    // Read before Takasa(1) is overwritten, so that the board moves without changing height: 1000
    // to 3500 with its base moved to 4000 becomes 4000 to 6500.
    const float oldHeight = std::fabs(f.Takasa(2) - f.Takasa(1));
    if (a.Kai1 >= 0) f.Kai(1) = a.Kai1;
    if (a.Lvl1 != kKeepLvl) f.Lvl(1) = a.Lvl1;
    f.Takasa(1) = document::Level_Kai(doc, f.Kai(1), f.Lvl(1));
    f.Takasa(2) = f.Takasa(1) + oldHeight;
    WriteColours(f, a);
}

// Geometry is done in double and narrowed to float only when stored in the figure.
struct Pt {
    double x = 0, y = 0;
};
double Dist(Pt p, Pt q) {
    return std::hypot(q.x - p.x, q.y - p.y);
}
Pt PointAt(const ZukeiData& f, int32_t i) {
    return {Get(f.X, i), Get(f.Y, i)};
}
// The bounds are contiguous, so finding entries 1 and n means that all the points between them
// exist.
bool HasPoints(const ZukeiData& f, int32_t n) {
    return f.X.contains(n) && f.Y.contains(n) && f.X.contains(1) && f.Y.contains(1);
}
// A vector of no length gives (0, 0) instead of dividing by zero; ReshapeBox tests for that
// result.
Pt Unit(double x, double y) {
    const double l = std::hypot(x, y);
    return l > 0 ? Pt{x / l, y / l} : Pt{};
}

// A box or cylinder turned into the other shape, or resized (W, D <= 0 keep the current size).
void ReshapeBox(ZukeiData& f, bool wasCylinder, float sizeX, float sizeY) {
    // Syu already holds the new shape, so the old one has to come in as wasCylinder. The old
    // points are reduced to size, centre, directions and first corner, from which either shape can
    // be built.
    const bool cylinderNow = f.Syu == 6;
    double w0 = 0, d0 = 0;
    Pt centre, e1, e2, p1;
    double angle = 0;  // tenths of a degree
    if (wasCylinder) {
        if (!HasPoints(f, 72)) return;
        // The 72 points lie 5 degrees apart, so 1 and 37 are the two ends of the width, and 19 and
        // 55 those of the depth.
        const Pt a1 = PointAt(f, 1), a37 = PointAt(f, 37), a19 = PointAt(f, 19),
                 a55 = PointAt(f, 55);
        w0 = Dist(a1, a37);
        d0 = Dist(a19, a55);
        centre = {(a1.x + a37.x) / 2, (a1.y + a37.y) / 2};
        e1 = Unit(a1.x - a37.x, a1.y - a37.y);
        e2 = Unit(a55.x - a19.x, a55.y - a19.y);
        // Corner 1 of the box around the cylinder. With centre (0, 0), width 200 along x, depth
        // 100, point 1 at (100, 0) and point 19 at (0, 50), e1 is (1, 0), e2 is (0, -1) and the
        // corner is (-100, 50).
        p1 = {centre.x - w0 / 2 * e1.x - d0 / 2 * e2.x, centre.y - w0 / 2 * e1.y - d0 / 2 * e2.y};
        angle = document::Get_VectorAngle(static_cast<float>(a1.x), static_cast<float>(a1.y),
                                          static_cast<float>(a37.x), static_cast<float>(a37.y));
    } else {
        if (!HasPoints(f, 3)) return;
        // Corner 4 is not read: the box is rebuilt from two sides, so its opposite sides come out
        // parallel.
        const Pt b1 = PointAt(f, 1), b2 = PointAt(f, 2), b3 = PointAt(f, 3);
        w0 = Dist(b1, b2);
        d0 = Dist(b2, b3);
        e1 = Unit(b2.x - b1.x, b2.y - b1.y);
        e2 = Unit(b3.x - b2.x, b3.y - b2.y);
        p1 = b1;
        centre = {(b1.x + b3.x) / 2, (b1.y + b3.y) / 2};
        angle = document::Get_VectorAngle(static_cast<float>(b1.x), static_cast<float>(b1.y),
                                          static_cast<float>(b2.x), static_cast<float>(b2.y));
    }
    // A box grows from corner 1, which was found with the old size, while a cylinder grows around
    // its centre.
    const double w = sizeX > 0 ? sizeX : w0, d = sizeY > 0 ? sizeY : d0;
    if (!cylinderNow) {
        // A side of no length keeps the old corners.
        if ((e1.x == 0 && e1.y == 0) || (e2.x == 0 && e2.y == 0)) return;
        f.PointNum = 4;
        Exactly(f.X, 4);
        Exactly(f.Y, 4);
        const Pt p2{p1.x + w * e1.x, p1.y + w * e1.y};
        const Pt p3{p2.x + d * e2.x, p2.y + d * e2.y};
        const Pt p4{p1.x + d * e2.x, p1.y + d * e2.y};
        const Pt ps[4] = {p1, p2, p3, p4};
        for (int i = 0; i < 4; ++i) {
            f.X(i + 1) = static_cast<float>(ps[i].x);
            f.Y(i + 1) = static_cast<float>(ps[i].y);
        }
        return;
    }
    const double a = std::floor(angle + 0.5);
    f.PointNum = 72;
    // The old points need not be kept, as the loop writes all 72. The lower bound comes first
    // here, whereas redimPreserve takes the upper bound first.
    f.X.redim(1, 72);
    f.Y.redim(1, 72);
    const double turn = -kPi * a / 1800.0;
    const float step = static_cast<float>(6.2831852 / 72);
    float t = 0;
    for (int i = 1; i <= 72; ++i) {
        // Starting at t = 0 puts point 1 on the end of the width axis. The reading code above
        // relies on this when the cylinder is next changed.
        const double px = centre.x + w / 2 * std::cos(double(t));
        const double py = centre.y + d / 2 * std::sin(double(t));
        double qx = 0, qy = 0;
        document::Rotate_PointAbout(turn, centre.x, centre.y, px, py, qx, qy);
        // Rounds to hundredths: 12.346 is stored as 12.35.
        f.X(i) = static_cast<float>(std::floor(100 * qx + 0.5) / 100);
        f.Y(i) = static_cast<float>(std::floor(100 * qy + 0.5) / 100);
        t += step;
    }
}

void ApplyBox(const Document& doc, ZukeiData& f, const PropertyLevelArgs& a) {
    // Both flags are taken before Syu changes, because the reshaping further down needs to know
    // the old shape.
    const bool wasCylinder = f.Syu == 6;
    const bool wasBox = f.Syu == 5;
    // Polygons keep their shape; boxes and cylinders take the one chosen.
    if (wasBox || wasCylinder) {
        // Values 2 and 3 both give a box and differ only in the section code; any other value,
        // such as 0, keeps the present shape.
        if (a.CircleBoxFlg == 1) {
            f.Syu = 6;
            f.Keijo3D = ZukeiData::ShapeRound;
        } else if (a.CircleBoxFlg == 2) {
            f.Syu = 5;
            f.Keijo3D = ZukeiData::ShapeBar;
        } else if (a.CircleBoxFlg == 3) {
            f.Syu = 5;
            f.Keijo3D = ZukeiData::ShapeHBeam;
        }
    }
    // Older records keep two level entries: entries 3 and 4 copy entry 2.
    if (f.Kai.isSized() && f.Kai.ubound() == 2) {
        // Done before the arguments are written, so that entries 3 and 4 take the old entry 2:
        // floors 1, 2 become 1, 2, 2, 2.
        Exactly(f.Kai, 4);
        Exactly(f.Lvl, 4);
        f.Kai(3) = f.Kai(4) = f.Kai(2);
        f.Lvl(3) = f.Lvl(4) = Get(f.Lvl, 2);
    }
    AtLeast(f.Kai, 4);
    AtLeast(f.Lvl, 4);
    const int16_t kai[4] = {a.Kai1, a.Kai2, a.Kai3, a.Kai4};
    const float lvl[4] = {a.Lvl1, a.Lvl2, a.Lvl3, a.Lvl4};
    for (int i = 0; i < 4; ++i) {
        if (kai[i] >= 0) f.Kai(i + 1) = kai[i];
        if (lvl[i] != kKeepLvl) f.Lvl(i + 1) = lvl[i];
    }
    if (a.PWidth > 0) f.LineWidth = a.PWidth;
    WriteColours(f, a);
    AtLeast(f.Takasa, 2);
    // Rebuild_Slope copies this base height into TopTakasa(1) and may then replace the whole array
    // with one height per vertex, so it has to be set first.
    f.Takasa(1) = document::Level_Kai(doc, f.Kai(1), f.Lvl(1));
    f.Takasa(2) = document::Level_Kai(doc, f.Kai(2), f.Lvl(2));

    // The slope.
    bool sloped = false;
    // TopNum 2 marks a figure without a slope. Once stored, it leads back into this branch on
    // later calls even when the flag is 0.
    if (a.KoubaiNasiFlg != 0 || f.TopNum == 2) {
        Exactly(f.Takasa, 2);
        f.TopTakasa.erase();
        f.TopNum = 2;
        f.OutNum = 0;
        f.Size2 = 0;
        f.Koubai = 0;
    } else if (f.Koubai != 0) {
        // Only kKeepLvl keeps the thickness here, so 0 can be stored; it gives Koubai 1, while a
        // thickness of 150 gives 2.
        if (a.Thick != kKeepLvl) f.Size2 = a.Thick;
        f.Koubai = f.Size2 > 0 ? 2 : 1;
        sloped = true;
    }

    // The plan shape.
    const bool converted = (wasCylinder && f.Syu == 5) || (wasBox && f.Syu == 6);
    // Points are rewritten only for a new size or a change of shape, so changing a colour does not
    // shift or round them.
    if ((wasBox || wasCylinder) && (a.BoxSizeX > 0 || a.BoxSizeY > 0 || converted)) {
        ReshapeBox(f, wasCylinder, a.BoxSizeX, a.BoxSizeY);
    }
    if (sloped) {
        // The slope plane is laid over the vertices after any resizing or change of shape, so
        // that the heights match the points the figure now has (a cylinder made of a sloped box
        // has 72 of them). With the slope end given by level 4 the ratio is dropped; else the
        // ratio holds.
        Rebuild_Slope(doc, f, a.RK);
    }

    // Section sizes and the H outline.
    if (f.Syu != 5 && f.Syu != 6) return;
    // With CircleBoxFlg 0 the stored code decides, so an H box stays one when only other values
    // change. A sloped box is never treated as an H section.
    const bool hSection =
        f.Syu == 5 &&
        (a.CircleBoxFlg == 3 || (a.CircleBoxFlg == 0 && f.Keijo3D == ZukeiData::ShapeHBeam)) &&
        f.Koubai == 0;
    // The count is set exactly, unlike in ApplyLine: a box that is no longer an H section loses
    // entries 5 and 6.
    f.SizeNum = hSection ? 6 : 4;
    Exactly(f.Size3D, f.SizeNum);
    // Measured on the figure after any reshaping, so the sizes agree with its present points.
    const float dx = document::Get_ZukeiSideLength("Dx", f);
    const float dy = document::Get_ZukeiSideLength("Dy", f);
    f.Size3D(1) = f.Size3D(3) = dx;
    f.Size3D(2) = f.Size3D(4) = dy;
    if (hSection) {
        f.Keijo3D = ZukeiData::ShapeHBeam;
        if (a.Tf != kKeepTf) f.Size3D(5) = a.Tf;
        if (a.Tw != kKeepTf) f.Size3D(6) = a.Tw;
        // Covers new entries as well as a 0 from the dialog, which is not the keep value and so
        // was stored just above: a Tf of 0 ends up as 33.
        if (f.Size3D(5) <= 0) f.Size3D(5) = 33;
        if (f.Size3D(6) <= 0) f.Size3D(6) = 33;
        document::Make_BoxOutline12(f, "SET", f.Size3D(5), f.Size3D(6), "Y");
    } else if (f.Syu == 5 && f.Koubai == 0 && (a.Tf == 0 || a.Tw == 0)) {
        document::Make_BoxOutline12(f, "ERASE", 33, 33, "Y");
    }
}

}  // namespace

namespace {
// The position in the table is the shape number used by Keijo. ApplyLine tests for 2 and 3 and for
// 4 and 5 directly, so the order must not change.
constexpr uint8_t kShapeCodes[6] = {ZukeiData::ShapeBar,     ZukeiData::ShapeRound,
                                    ZukeiData::ShapeHBeam,   ZukeiData::ShapeHBeamTurned,
                                    ZukeiData::ShapeChannel, ZukeiData::ShapeNone};
}  // namespace

uint8_t KeijoCodeOfShape(int16_t shape) {
    // A number outside 0 to 5 falls back to the bar, which also keeps the table index in range.
    return shape >= 0 && shape <= 5 ? kShapeCodes[shape] : uint8_t{ZukeiData::ShapeBar};
}

int16_t ShapeOfKeijoCode(uint8_t code) {
    for (int16_t i = 0; i < 6; ++i)
        if (kShapeCodes[i] == code) return i;
    // Tells the caller that the code has no shape number, so that the code can be kept.
    return -1;
}

// Fills TopTakasa with the base height, the heights at the start and end of the slope line, and
// the ratio, then lays the vertices on that slope. Takasa(1) must hold the base height on entry;
// afterwards it may hold the height at vertex 1, so it has to be set again before another call.
void Rebuild_Slope(const Document& doc, ZukeiData& f, float ratio) {
    AtLeast(f.Kai, 4);
    AtLeast(f.Lvl, 4);
    AtLeast(f.Takasa, 1);
    AtLeast(f.TopTakasa, 4);
    f.TopNum = std::max<int16_t>(f.TopNum, 4);
    f.TopTakasa(1) = f.Takasa(1);
    f.TopTakasa(2) = document::Level_Kai(doc, f.Kai(3), f.Lvl(3));
    // The first two outline points are the slope line. Missing ones read as 0 and give a length of
    // 0, which leaves the vertex heights alone.
    const Pt s1{Get(f.OutX, 1), Get(f.OutY, 1)}, s2{Get(f.OutX, 2), Get(f.OutY, 2)};
    const double len = Dist(s1, s2);
    if (ratio == kKeepLvl) {
        f.TopTakasa(3) = document::Level_Kai(doc, f.Kai(4), f.Lvl(4));
        f.TopTakasa(4) = 0;
    } else {
        // A ratio of 0.1 over a length of 5000 from a start at 3000 gives an end height of 3500.
        // With no length the old end height stays.
        if (len > 0) f.TopTakasa(3) = static_cast<float>(ratio * len + f.TopTakasa(2));
        f.TopTakasa(4) = ratio;
    }
    if (f.OutX.isSized() && f.OutY.isSized()) {
        Exactly(f.OutX, 2);
        Exactly(f.OutY, 2);
        f.OutNum = 2;
    }
    // The sloped surface: the plane through the slope line rising from TopTakasa(2) to
    // TopTakasa(3), level across it, over every vertex.
    if (len <= 0) return;
    const double dx = s2.x - s1.x, dy = s2.y - s1.y;
    const double z1 = f.TopTakasa(2), z2 = f.TopTakasa(3);
    const int32_t n = std::max<int32_t>(f.PointNum, 0);
    // With no points the bounds are 1..0, an empty array.
    BoundedArray<float> heights = BoundedArray<float>::withBounds(1, n);
    for (int32_t i = 1; i <= n; ++i) {
        const Pt p = PointAt(f, i);
        // The vertex's place along the slope line, 0 at its start and 1 at its end, not limited to
        // that range. For a line from (0, 0) to (1000, 0) rising from 3000 to 3500, the vertex
        // (1500, 700) has t = 1.5 and height 3750.
        const double t = ((p.x - s1.x) * dx + (p.y - s1.y) * dy) / (len * len);
        heights(i) = static_cast<float>(z1 + t * (z2 - z1));
    }
    f.Takasa = std::move(heights);
}

bool ShownAs(const document::Document& doc, const document::PageData& page, int pos,
             const std::string& name) {
    int16_t shown = 0;
    return document::Get_ObjName(doc, page, pos, shown) == name;
}

void Set_PropertyLevel(plan::Workspace& ws, const ApplyContext& c, const PropertyLevelArgs& a) {
    // This and the next two returns come before the snapshot and markChanged, so a call with
    // nothing to write leaves no undo step and does not mark the document.
    if (ws.SelectObjects.empty()) return;
    Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    PageData& page = doc.curPage();

    // One snapshot of every kind the selection holds (and the filter admits), in the order met.
    std::vector<std::string> keywords;
    for (const plan::SelectEntry& e : ws.SelectObjects) {
        const char* k = UndoKeyword(e.Kind);
        if (!k || !Admitted(a.LevelSyu, e.Kind)) continue;
        // Several objects of one kind share a keyword, which is listed once.
        if (std::find(keywords.begin(), keywords.end(), k) == keywords.end()) keywords.push_back(k);
    }
    if (keywords.empty()) return;
    if (c.undo) {
        // Has to run before the first write below, or undo would bring back the new values.
        c.undo->UndoData_Save(doc, ws.RitsumenMode == -1, plan::UndoSelectionOf(ws), keywords);
    }
    doc.markChanged();

    // The name is written only where it changes what the object is shown as: the word an
    // unnamed object is listed under ("直方体", a crane's model) is a label, and a dialog
    // confirmed with it untouched leaves the object unnamed.
    auto commonBuiName = [&](int pos, DrawOrderItem& item, std::string* name) {
        // Bui belongs to the draw order entry, not to the record that the entry points to.
        if (a.Bui >= 0) Set(item.Bui, 1, a.Bui);
        if (name && a.sNamesw != -1 && !ShownAs(doc, page, pos, a.sName)) *name = a.sName;
    };

    for (const plan::SelectEntry& e : ws.SelectObjects) {
        // An entry whose position is no longer in the list is skipped.
        if (!page.ObjList.contains(e.ObjNo)) continue;
        DrawOrderItem& item = page.ObjList(e.ObjNo);
        // ObjNo is the position in the draw order; No is the index in the array of the object's
        // own kind.
        const int16_t no = item.No;
        if (e.Kind == document::KindZukei && item.Kind == document::KindZukei &&
            page.Zu.contains(no)) {
            ZukeiData& f = page.Zu(no);
            // The layer is written before the filter, so it reaches selected figures that the kind
            // word otherwise leaves out.
            if (a.Levellayer >= 0) f.Levellayer = a.Levellayer;
            if (!FigureAdmitted(a.LevelSyu, f.Syu)) continue;
            const bool text = f.Syu == 4 || f.Syu == 9;
            if (f.Syu != 20) commonBuiName(e.ObjNo, item, text ? nullptr : &f.Name);
            switch (f.Syu) {
                case 4:
                case 9:
                    ApplyText(ws, c, f, a);
                    break;
                case 1:
                    if (a.PWidth > 0) f.LineWidth = a.PWidth;
                    if (a.sLineCr >= 0) f.LineCr = a.sLineCr;
                    break;
                case 2:
                case 3:
                    ApplyLine(ws, c, f, a);
                    break;
                case 7:
                    ApplyPolyline(doc, f, a);
                    break;
                case 10:
                    ApplyBillboard(doc, f, a);
                    break;
                case 20:
                    WriteColours(f, a);
                    break;
                case 5:
                case 6:
                case 8:
                    ApplyBox(doc, f, a);
                    break;
                default:
                    break;
            }
        } else if (e.Kind == document::KindRitsumen && page.Rt.contains(no)) {
            document::RitsumenData& r = page.Rt(no);
            if (a.Kai1 >= 0) r.Kai = a.Kai1;
            if (a.Lvl1 != kKeepLvl) r.Lvl = a.Lvl1;
            commonBuiName(e.ObjNo, item, &r.Name);
        } else if (e.Kind == document::KindAshiba && page.As.contains(no) &&
                   Admitted(a.LevelSyu, document::KindAshiba)) {
            document::AshibaData& s = page.As(no);
            commonBuiName(e.ObjNo, item, &s.Name);
            // The scaffold moves as a whole and keeps its lift heights.
            std::vector<float> spacing;
            // The gaps are collected before DanH(0) moves, since the old heights are overwritten
            // in the loop below. Heights 0, 1700, 3400 on a new base of 500 become 500, 2200,
            // 3900.
            for (int32_t i = s.DanH.isSized() ? s.DanH.lbound() + 1 : 1;
                 s.DanH.isSized() && i <= s.DanH.ubound(); ++i)
                spacing.push_back(s.DanH(i) - s.DanH(i - 1));
            if (a.Kai1 >= 0) s.Kai = a.Kai1;
            if (a.Lvl1 != kKeepLvl) s.Lvl = a.Lvl1;
            if (s.DanH.contains(0)) {
                s.DanH(0) = document::Level_Kai(doc, s.Kai, s.Lvl);
                for (std::size_t i = 0; i < spacing.size(); ++i) {
                    const int32_t k = static_cast<int32_t>(i) + 1;
                    s.DanH(k) = s.DanH(k - 1) + spacing[i];
                }
            }
            if (a.sLineCr >= 0) s.LineCr = a.sLineCr;
        } else if (e.Kind == document::KindKarikakoi && page.Kk.contains(no) &&
                   Admitted(a.LevelSyu, document::KindKarikakoi)) {
            document::KarikakoiData& k = page.Kk(no);
            commonBuiName(e.ObjNo, item, &k.Name);
            if (a.Kai1 >= 0) k.Kai = a.Kai1;
            if (a.Lvl1 != kKeepLvl) k.Lvl = a.Lvl1;
            // The old height is read before H[0] changes, so a fence from 0 to 3000 raised to 1000
            // ends at 4000.
            const float height = a.Thick > 0 ? a.Thick : k.H[1] - k.H[0];
            k.H[0] = document::Level_Kai(doc, k.Kai, k.Lvl);
            k.H[1] = k.H[0] + height;
            if (a.sLineCr >= 0) k.LineCr = a.sLineCr;
            if (a.sPaintStyle >= 0) {
                int16_t style = a.sPaintStyle;
                // Swaps styles 0 and 1 when the flag is set; other styles pass unchanged.
                if (a.KariPStyleGyakuFlg == 1 && (style == 0 || style == 1)) style = 1 - style;
                k.PaintStyle = static_cast<uint8_t>(style);
            }
        } else if (e.Kind == document::KindGate && page.Gt.contains(no) &&
                   Admitted(a.LevelSyu, document::KindGate)) {
            document::GateData& g = page.Gt(no);
            commonBuiName(e.ObjNo, item, &g.Name);
            if (a.Kai1 >= 0) g.Kai = a.Kai1;
            if (a.Lvl1 != kKeepLvl) g.Lvl = a.Lvl1;
            if (a.Thick > 0) g.GateTakasa = RoundInt16(a.Thick);
            if (a.PWidth > 0) g.LeafWidth = RoundInt16(a.PWidth);
            g.H[0] = document::Level_Kai(doc, g.Kai, g.Lvl);
            // Uses the stored whole number, so a height given as 2500.4 puts the top exactly 2500
            // above the base.
            g.H[1] = g.H[0] + g.GateTakasa;
            if (a.sLineCr >= 0) g.LineCr = a.sLineCr;
        } else if (e.Kind == document::KindMachine && page.Mc.contains(no) &&
                   Admitted(a.LevelSyu, document::KindMachine)) {
            document::MachineData& m = page.Mc(no);
            commonBuiName(e.ObjNo, item, &m.Name);
            const bool tower = m.Syubetsu == document::MachineData::SyubetsuTower;
            // With the word "Machine" even a tower takes the single level branch below. With
            // "T_Crane" a machine that is not a tower takes neither, and only its name, Bui and
            // colours can change.
            if (tower && a.LevelSyu != "Machine") {
                if (a.Kai1 >= 0) m.Kai1 = a.Kai1;
                if (a.Lvl1 != kKeepLvl) m.Lvl1 = a.Lvl1;
                if (a.Kai2 >= 0) m.Kai2 = a.Kai2;
                if (a.Lvl2 != kKeepLvl) m.Lvl2 = a.Lvl2;
                // Called once both pairs of floor and level are in place, as the heights are set
                // from the record.
                document::Set_MachineHeights(page, m);
            } else if (a.LevelSyu.empty() || a.LevelSyu == "Machine") {
                if (a.Kai1 >= 0) m.Kai1 = a.Kai1;
                if (a.Lvl1 != kKeepLvl) m.Lvl1 = a.Lvl1;
                m.Takasa = document::Level_Kai(doc, m.Kai1, m.Lvl1);
            }
            if (a.sLineCr >= 0) m.LineCr = a.sLineCr;
            if (a.sPaintCr >= 0) m.PaintCr = a.sPaintCr;
            if (a.sPaintStyle >= 0) m.PaintStyle = static_cast<uint8_t>(a.sPaintStyle);
        }
    }
}

}  // namespace plenova::properties
