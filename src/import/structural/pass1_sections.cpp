// The definition records of pass 1: sections of girders, columns, small beams, slabs, walls
// and braces, brace shapes, wall openings, shape aliases, slab compositions and regional size
// increases; the removal of duplicate sections and the enlarged sections of the increases.

#include <set>
#include <tuple>

#include "import/structural/input_text.h"
#include "import/structural/pass1.h"
#include "import/structural/plane.h"
#include "import/structural/record_reader.h"
#include "import/structural/shapes.h"

namespace plenova::import::structural {

namespace {

using members::Kozai_Shape;
using members::Mem_BraceDanmen;
using members::Mem_BraceZai;
using members::Mem_HariDanmen;
using members::Mem_HashiraDanmen;

using Fields = std::vector<std::string>;

// A narrowed field that is neither "*" nor empty.
bool Given(const std::string& narrowed) {
    return !narrowed.empty() && narrowed != "*";
}

float Value(std::string_view text) {
    return static_cast<float>(NumberValue(text));
}

// "A|B" gives "A"; a text without a bar is returned whole, trimmed.
std::string BeforeBar(const std::string& text) {
    return Trimmed(SplitAt(text, "|")[0]);
}

// "*" or an empty text give "1".
std::string PanelText(const std::string& field) {
    return field.empty() || field == "*" ? std::string("1") : field;
}

// The text is written for code 4 alone: "2-3" returns 4 and leaves "23" in levelText. A text that
// fits no case returns 0, which differs from the 1 of an unspecified field.
int16_t LevelCode(const std::string& narrowed, std::string& levelText) {
    if (narrowed.empty() || narrowed == "*") return 1;
    if (narrowed == "E") return 2;
    if (narrowed == "O") return 3;
    if (Contains(narrowed, "-")) {
        levelText = ReplaceAll(narrowed, "-", "");
        return 4;
    }
    return 0;
}

// Length(1..2) of a girder from a field "a-b".
void Lengths(const std::string& field, Mem_HariDanmen& s) {
    // "1500-2000" gives 1500 and 2000; "1500" gives 1500 and 0, so a missing second length does
    // not repeat the first.
    std::vector<std::string> parts = SplitAt(field, "-");
    s.Val3[0] = Value(parts[0]);
    s.Val3[1] = parts.size() >= 2 ? Value(parts[1]) : 0.0f;
}

// Concrete sizes of an RC or SRC girder from fields 4, 6 and 8.
void GirderSizes(const Fields& f, Mem_HariDanmen& s) {
    // The size in field 4 is first copied to the other two positions, then fields 6 and 8 replace
    // it where they are given. Copying last would wipe out those sizes.
    Danmen_BDGirder(Narrowed(f[4]), s.B[0], s.D[0]);
    s.B[1] = s.B[2] = s.B[0];
    s.D[1] = s.D[2] = s.D[0];
    if (Given(Narrowed(f[6]))) Danmen_BDGirder(Narrowed(f[6]), s.B[1], s.D[1]);
    if (Given(Narrowed(f[8]))) Danmen_BDGirder(Narrowed(f[8]), s.B[2], s.D[2]);
}

// Returns a reference into the section table, which holds its rows in a vector; it must not be
// used after another girder is appended.
Mem_HariDanmen& NewGirder(ImportTables& t, const Fields& f, uint8_t state) {
    Mem_HariDanmen& s = t.HariDanmen.append();
    FloorRange(t, f[1], s.KaiNo, s.Yobi);
    s.Name = Trimmed(f[2]);
    s.Kozo = state;
    s.Yobi2 = LevelCode(Narrowed(f[3]), s.Name2);
    return s;
}

void SteelGirder(ImportTables& t, const Fields& f) {
    Mem_HariDanmen& s = NewGirder(t, f, members::KozoS);
    std::string shapeText = Narrowed(f[4]);
    // Resolves an alias early when its text contains "#", since the channel test below needs the
    // real shape text. Other aliases stay as names for Danmen_ShapeOrName. The first match counts,
    // and the GME1 record must have been read before this girder.
    for (const ImportTables::Gme1& alias : t.Gme1List) {
        if (alias.Name == shapeText && Contains(alias.ShapeText, "#")) {
            shapeText = alias.ShapeText;
            break;
        }
    }
    // A channel shape is parsed from its text and fills the first position alone; the copies to
    // the other positions and fields 5 and 6 are passed over.
    if (Contains(shapeText, "2C#") || Contains(shapeText, "C#")) {
        Danmen_ShapeSpec(shapeText, s.Kozai[0]);
        return;
    }
    Danmen_ShapeOrName(t, shapeText, s.Kozai[0]);
    // The first shape is the default of the other two positions, so it has to be copied before
    // fields 5 and 6 are applied.
    s.Kozai[1] = s.Kozai[2] = s.Kozai[0];
    if (Given(Narrowed(f[5]))) Danmen_ShapeOrName(t, Narrowed(f[5]), s.Kozai[1]);
    if (Given(Narrowed(f[6]))) Danmen_ShapeOrName(t, Narrowed(f[6]), s.Kozai[2]);
}

void ConcreteGirder(ImportTables& t, const Fields& f) {
    Mem_HariDanmen& s = NewGirder(t, f, members::KozoRC);
    GirderSizes(f, s);
    Lengths(f[10], s);
}

void CompositeGirder(ImportTables& t, const Fields& f) {
    Mem_HariDanmen& s = NewGirder(t, f, members::KozoSRC);
    // Concrete sizes stand in fields 4, 6 and 8 and the steel shapes between them in 5, 7 and 9;
    // in the shape fields just the part before the bar is used.
    GirderSizes(f, s);
    if (!Narrowed(f[5]).empty()) {
        Danmen_ShapeOrName(t, BeforeBar(Narrowed(f[5])), s.Kozai[0]);
        s.Kozai[1] = s.Kozai[2] = s.Kozai[0];
    }
    if (std::string n7 = Narrowed(f[7]); !n7.empty() && Given(BeforeBar(n7)))
        Danmen_ShapeOrName(t, BeforeBar(n7), s.Kozai[1]);
    // The steel of the third position is read just when field 8, its concrete size, is filled,
    // where "*" counts as filled. Otherwise the shape copied from the first position remains.
    if (!Narrowed(f[8]).empty()) {
        if (std::string n9 = Narrowed(f[9]); !n9.empty() && Given(BeforeBar(n9)))
            Danmen_ShapeOrName(t, BeforeBar(n9), s.Kozai[2]);
    }
    if (Given(Narrowed(f[11]))) Lengths(Narrowed(f[11]), s);
}

void CantileverGirder(ImportTables& t, const Fields& f) {
    // A cantilever section has no floor field, so its name is field 1 with a prefix that sets it
    // apart from the girder sections in the same table.
    Mem_HariDanmen& s = t.HariDanmen.append();
    s.Name = "片持_" + Trimmed(f[1]);
    s.Kozo = members::KozoRC;
    s.Val3[0] = Value(f[2]);  // the cantilever length
    if (Given(Narrowed(f[3]))) {
        Danmen_BDGirder(Narrowed(f[3]), s.B[0], s.D[0]);
        s.B[1] = s.B[2] = s.B[0];
        s.D[1] = s.D[2] = s.D[0];
    } else {
        // A missing concrete size makes the section steel for the moment; the test of field 7
        // further down can still take this back.
        s.Kozo = members::KozoS;
    }
    if (Given(Narrowed(f[5]))) Danmen_BDGirder(Narrowed(f[5]), s.B[1], s.D[1]);
    if (Given(Narrowed(f[7]))) {
        Danmen_ShapeOrName(t, BeforeBar(Narrowed(f[7])), s.Kozai[0]);
        s.Kozai[1] = s.Kozai[0];
    } else {
        // Without a steel shape the structure returns to RC, so KozoS remains just for a section
        // that has a shape and no concrete size. The two tests must keep this order.
        s.Kozo = members::KozoRC;
    }
    if (Given(Narrowed(f[8]))) Danmen_ShapeOrName(t, BeforeBar(Narrowed(f[8])), s.Kozai[1]);
    if (std::string n9 = Narrowed(f[9]); !n9.empty()) {
        std::vector<std::string> parts = SplitAt(n9, "-");
        // Both values are needed: "300-500" sets Val1 to 300 and Val2 to 500, while "300" leaves
        // both at their initial values.
        if (parts.size() >= 2) {
            s.Val1 = Value(parts[0]);
            s.Val2 = Value(parts[1]);
        }
    }
}

// As with NewGirder, the reference points into the table's rows and must not outlive the next
// column appended.
Mem_HashiraDanmen& NewColumn(ImportTables& t, const Fields& f, uint8_t state) {
    Mem_HashiraDanmen& s = t.HashiraDanmen.append();
    FloorRange(t, f[1], s.KaiNo, s.Yobi);
    s.Name = Trimmed(f[2]);
    s.Kozo = state;
    return s;
}

void ShapePairAt(const ImportTables& t, const std::string& shapeText, Mem_HashiraDanmen& s,
                 int end) {
    // Danmen_ShapePair reports through a 16-bit variable, while Hoko holds bytes; the local
    // variable bridges the two types and starts at 0.
    int16_t flag = 0;
    Danmen_ShapePair(t, shapeText, s.Kozai[end], s.Kozai2[end], flag);
    s.Hoko[end] = static_cast<uint8_t>(flag);
}

void SteelColumn(ImportTables& t, const Fields& f) {
    Mem_HashiraDanmen& s = NewColumn(t, f, members::KozoS);
    ShapePairAt(t, Narrowed(f[3]), s, 0);
    if (Given(Narrowed(f[4]))) {
        ShapePairAt(t, Narrowed(f[4]), s, 1);
    } else {
        // Without a shape in field 4 the second end takes both shapes of the first, so the column
        // has the same steel over its height.
        s.Kozai[1] = s.Kozai[0];
        s.Kozai2[1] = s.Kozai2[0];
    }
    s.Name2 = Trimmed(f[5]);
}

void ConcreteSizes(const Fields& f, Mem_HashiraDanmen& s) {
    Danmen_BDColumn(Narrowed(f[3]), s.Dx[0], s.Dy[0], s.Keijo);
    s.Dx[1] = s.Dx[0];
    s.Dy[1] = s.Dy[0];
    if (Given(Narrowed(f[5]))) {
        // The form read with the second size goes into a local variable and is dropped, so Keijo
        // describes the form of field 3 for the whole column.
        int16_t form = 0;
        Danmen_BDColumn(Narrowed(f[5]), s.Dx[1], s.Dy[1], form);
    }
}

void ConcreteColumn(ImportTables& t, const Fields& f) {
    Mem_HashiraDanmen& s = NewColumn(t, f, members::KozoRC);
    ConcreteSizes(f, s);
}

// The steel part of an SRC column shape text: up to its first ")", else before its first "-".
std::string SteelPart(const std::string& narrowed) {
    // The bracket is looked for first because the text inside it may contain hyphens: "(A-B)-C"
    // gives "(A-B)", where a cut at the first hyphen would give "(A". Without a bracket "A-B"
    // gives "A".
    if (auto p = narrowed.find(')'); p != std::string::npos) return narrowed.substr(0, p + 1);
    if (auto p = narrowed.find('-'); p != std::string::npos) return narrowed.substr(0, p);
    return narrowed;
}

void CompositeColumn(ImportTables& t, const Fields& f) {
    Mem_HashiraDanmen& s = NewColumn(t, f, members::KozoSRC);
    ConcreteSizes(f, s);
    ShapePairAt(t, SteelPart(Narrowed(f[4])), s, 0);
    ShapePairAt(t, SteelPart(Narrowed(f[6])), s, 1);
}

void SmallBeam(ImportTables& t, const Fields& f) {
    Mem_HariDanmen& s = t.KobariDanmen.append();
    s.Name = Trimmed(f[1]);
    // Concrete is handled before steel because the second test reads the structure set by the
    // first: a size alone gives RC, a shape alone gives S and both give SRC. Size and shape go to
    // position 1, not to position 0.
    if (Given(Narrowed(f[2]))) {
        s.Kozo = members::KozoRC;
        Danmen_BD(Narrowed(f[2]), s.B[1], s.D[1]);
    }
    if (Given(Narrowed(f[3]))) {
        Danmen_ShapeParse(Narrowed(f[3]), s.Kozai[1]);
        s.Kozo = s.Kozo == members::KozoRC ? members::KozoSRC : members::KozoS;
    }
}

// Copies fields 1 to n and leaves out the code in field 0. The record must hold at least n + 1
// fields, or the end of the copied range lies outside it.
void Rows(std::vector<std::vector<std::string>>& list, const Fields& f, std::size_t n) {
    list.emplace_back(f.begin() + 1, f.begin() + 1 + static_cast<std::ptrdiff_t>(n));
}

void Openings(ImportTables& t, const Fields& f) {
    // The limit keeps the number of an opening entry, which Wall stores as an int16_t counted from
    // 1, at 32767 or less.
    if (f.size() < 4 || t.KabeKaikou.size() >= 32767) return;
    Inp_Kaikou& k = t.KabeKaikou.emplace_back();
    k.Name = f[1];
    for (std::size_t i = 3; i < f.size(); ++i) {
        std::vector<std::string> parts = SplitAt(f[i], "-");
        // Resizing fills missing parts with empty texts, which read as 0, and cuts off parts after
        // the fifth. "1-900-2000" gives kind 1 and sizes 900, 2000, 0 and 0.
        parts.resize(5);
        Inp_Kaikou::Opening& o = k.Openings.emplace_back();
        o.Kind = RoundByte(NumberValue(parts[0]));
        o.Size1 = Value(parts[1]);
        o.Size2 = Value(parts[2]);
        o.Size3 = Value(parts[3]);
        o.Size4 = Value(parts[4]);
    }
}

void Wall(ImportTables& t, const Fields& f, int16_t kind) {
    members::Mem_KabeDanmen& s = t.KabeDanmen.append();
    s.Name = f[1];
    s.Atsu = Value(f[2]);
    s.KabeSyu = kind;
    // Openings are numbered from 1 so that 0 can stand for a wall without one. The name is
    // searched among the entries read so far, so a WME3 record has to precede the walls that refer
    // to it.
    int16_t opening = 0;
    const std::string name = Trimmed(f[3]);
    for (std::size_t i = 0; i < t.KabeKaikou.size(); ++i) {
        if (t.KabeKaikou[i].Name == name) {
            opening = static_cast<int16_t>(i + 1);
            break;
        }
    }
    // Pushed for a wall without openings too, because Danmen_DelDouble matches this list to the
    // wall rows by position.
    t.KabeKaikouNo.push_back(opening);
}

void BraceFrame1(ImportTables& t, const Fields& f) {
    Mem_BraceZai& s = t.BraceZai.append();
    s.Name = f[1];
    Danmen_ShapeSpec(Trimmed(f[2]), s.Kozai);
    s.Text1 = PanelText(f[7]);
    s.Text2 = s.Text3 = f[8] == "F" ? "F" : "W";
}

void BraceFrame2(ImportTables& t, const Fields& f) {
    t.BraceOutlineSw = -1;
    Mem_BraceZai& s = t.BraceZai.append();
    s.Name = f[1];
    // "*" means 1; other texts are rounded and clamped to 0..255, and a text that is no number
    // gives 0.
    s.ZaiFlg = f[2] == "*" ? 1 : RoundByte(NumberValue(f[2]));
    Danmen_ShapeSpec(Trimmed(f[3]), s.Kozai);
    s.Text1 = PanelText(f[8]);
    s.Value1 = Value(f[9]);
    // Both texts start as "W" and field 17 changes them: "F" and "F/W" give F and W, "F/F" gives F
    // and F, "W/F" gives W and F. Other values leave W and W.
    s.Text2 = s.Text3 = "W";
    if (f[17] == "F" || f[17] == "F/W") s.Text2 = "F";
    if (f[17] == "F/F") s.Text2 = s.Text3 = "F";
    if (f[17] == "W/F") s.Text3 = "F";
}

void BraceFrame3(ImportTables& t, const Fields& f) {
    Mem_BraceZai& s = t.BraceZai.append();
    s.Name = f[1];
    s.ZaiFlg = 255;  // no frame members
    s.Text1 = PanelText(f[6]);
}

void BraceFrame4(ImportTables& t, const Fields& f) {
    Mem_BraceZai& s = t.BraceZai.append();
    s.Name = f[1];
    Danmen_ShapeSpec(Trimmed(f[2]), s.Kozai);
    s.Text2 = s.Text3 = f[9] == "F" ? "F" : "W";
}

int16_t Whole16(const std::string& text) {
    return text == "*" ? int16_t{0} : RoundWhole16(NumberValue(text));
}

void BraceSection(ImportTables& t, const std::string& code, const Fields& f) {
    Mem_BraceDanmen& s = t.BraceDanmen.append();
    s.Name = f[1];
    s.Val2 = 2;  // brace kind
    const std::string shapeText = code == "BMDP" ? Trimmed(f[2]) : f[2];
    const std::string kind = SplitAt(shapeText, "-")[0];
    bool shaped = true;
    // The prefix and its hyphen take five characters, so the catalogue name starts at character 5.
    // The length test keeps a bare prefix from being looked up as an empty name.
    if (kind == "#JFE" || kind == "#NSE" || kind == "#OKB") {
        if (CharCount(shapeText) > 5) Danmen_ShapeCatalog(t, CharsFrom(shapeText, 5), s.Kozai);
    } else if (kind == "#JFE2") {
        // Field 12 lies beyond the fields BMD1, BMD2 and BMD4 are padded to.
        std::vector<std::string> parts = SplitAt(FieldAt(f, 12), "-");
        std::vector<std::string> sizes = SplitAt(parts.size() >= 2 ? parts[1] : "", "*");
        s.Kozai.Katachi = members::ShapePipe;
        s.Kozai.Size6 = Value(sizes[0]);
        s.Kozai.Size5 = sizes.size() >= 2 ? Value(sizes[1]) : 0.0f;
    } else if (code != "BMDP") {
        Danmen_ShapeSpec(Trimmed(f[2]), s.Kozai);
    } else {
        // A BMDP record with some other shape text keeps its name, but its pattern and number in
        // field 3 are not read.
        shaped = false;
    }
    if (shaped) {
        // Field 3 joins the pattern and a number: "K-2" gives "K" and "2". In BMD1 and BMDP the
        // number goes to BraceNum, in BMD2 and BMD4 it is passed to setDansu.
        std::vector<std::string> p3 = SplitAt(f[3], "-");
        const std::string pattern = p3[0];
        const std::string n = p3.size() >= 2 ? p3[1] : std::string();
        if (code == "BMD1") {
            s.Pattern = pattern == "*" ? "X" : pattern;
            s.BraceNum = RoundWhole16(NumberValue(n));
            s.setDansu(1);
        } else if (code == "BMD2" || code == "BMD4") {
            // "*" becomes "X" for BMD2; in a BMD4 record it stays "*" and takes the last branch
            // below.
            s.Pattern = code == "BMD2" && pattern == "*" ? "X" : pattern;
            s.setDansu(n.empty() ? 1 : RoundByte(NumberValue(n)));
            std::vector<std::string> p4 = SplitAt(f[4], "-");
            const std::string p = p4[0];
            const std::string q = p4.size() >= 2 ? p4[1] : std::string();
            // For X, Z and N field 4 is ignored. For K a field 4 of "3-1" sets BraceNum to 3 and
            // Val1 to 1, and other patterns take the first number alone.
            if (s.Pattern == "X" || s.Pattern == "Z" || s.Pattern == "N") {
                s.BraceNum = 0;
            } else if (s.Pattern == "K") {
                s.BraceNum = Whole16(p);
                s.Val1 = Whole16(q);
            } else {
                s.BraceNum = Whole16(p);
            }
            s.Name2 = Trimmed(f[8]);
        } else {  // BMDP
            s.Pattern = pattern;
            s.BraceNum = RoundWhole16(NumberValue(n));
        }
    }
    // Without a number the side letter is dropped, so "ZL" becomes "Z" and "NR" becomes "N", while
    // "ZL-2" keeps its L. This has to follow the reading of BraceNum above.
    if ((code == "BMD1" || code == "BMDP") && s.BraceNum == 0 &&
        (s.Pattern == "ZL" || s.Pattern == "ZR" || s.Pattern == "NL" || s.Pattern == "NR"))
        s.Pattern = s.Pattern.substr(0, 1);
}

void BraceSection3(ImportTables& t, const Fields& f) {
    Mem_BraceDanmen& s = t.BraceDanmen.append();
    s.Name = f[1];
    s.Val2 = 2;
    Danmen_ShapeSpec(Trimmed(f[2]), s.Kozai);
    // Just Z and N are taken over; another text, "*" included, gives X.
    s.Pattern = f[3] == "Z" || f[3] == "N" ? f[3] : "X";
}

// An axis range a:b or one name in a list; false when an end is not there.
bool AxisRange(const std::vector<members::Mem_Kai>& list, int16_t count, const std::string& text,
               int16_t& first, int16_t& last) {
    // Both ends are written even when the result is false, so a caller that ignores the result
    // works with 0 for a name not found.
    std::vector<std::string> ends = SplitAt(text, ":");
    first = FindListName(list, count, ends[0]);
    last = ends.size() >= 2 ? FindListName(list, count, ends[1]) : first;
    return first > 0 && last > 0;
}

void SizeIncrease(ImportTables& t, const Fields& f) {
    if (f.size() < 6) return;
    Inp_Plms p;
    // The direction follows from the list in which field 1 is found, Tx first. After a failed
    // search Tx1 and Tx2 may hold half a result, which the handling of field 3 overwrites in the
    // other direction.
    const bool alongTx = AxisRange(t.TxList, t.TxListNum, f[1], p.Tx1, p.Tx2);
    if (alongTx) {
        p.Dir = "X";
    } else {
        p.Dir = "Y";
        AxisRange(t.TyList, t.TyListNum, f[1], p.Ty1, p.Ty2);
    }
    // "*" stands for the full extent, floors 1 to the last one; in field 3 it does the same for
    // the axes across.
    if (f[2] == "*") {
        p.Kai1 = 1;
        p.Kai2 = t.KaiListNum;
    } else {
        FloorRange(t, f[2], p.Kai1, p.Kai2);
    }
    if (f[3] == "*") {
        if (alongTx) {
            p.Ty1 = 1;
            p.Ty2 = t.TyListNum;
        } else {
            p.Tx1 = 1;
            p.Tx2 = t.TxListNum;
        }
    } else if (alongTx) {
        AxisRange(t.TyList, t.TyListNum, f[3], p.Ty1, p.Ty2);
    } else {
        AxisRange(t.TxList, t.TxListNum, f[3], p.Tx1, p.Tx2);
    }
    p.Kind = Trimmed(f[4]);
    // The size check above guarantees the first of the four additions; those missing at the end of
    // the record keep their initial value.
    for (std::size_t i = 0; i < 4 && 5 + i < f.size(); ++i) p.Add[i] = Value(f[5 + i]);
    t.ImpPlms.push_back(std::move(p));
}

// Splits a record padded to `minimum`; false when the record cannot be split.
bool Split(const std::string& record, Fields& f, int minimum) {
    return Rec_Split(record, f, minimum) && !f.empty();
}

}  // namespace

void Inp_DefinitionRecord(ImportTables& t, const std::string& code, const std::string& record) {
    Fields f;
    // Padding lets the handlers index their fields directly. The codes split with 0 get no padding
    // and test the number of fields themselves before reading them.
    auto min = [&](int n) { return Split(record, f, n); };
    if (code == "GMD1") {
        if (min(6)) SteelGirder(t, f);
    } else if (code == "GMD2" || code == "GMD5") {
        if (min(10)) ConcreteGirder(t, f);
    } else if (code == "GMD3") {
        if (min(11)) CompositeGirder(t, f);
    } else if (code == "GMD4") {
        if (min(9)) CantileverGirder(t, f);
    } else if (code == "CMD1") {
        if (min(11)) SteelColumn(t, f);
    } else if (code == "CMD2") {
        if (min(5)) ConcreteColumn(t, f);
    } else if (code == "CMD3") {
        if (min(6)) CompositeColumn(t, f);
    } else if (code == "GME1") {
        if (min(0) && f.size() >= 3) t.Gme1List.push_back({f[1], f[2]});
    } else if (code == "CME1") {
        if (min(3)) t.Cme1List.push_back({f[1], f[2], f[3]});
    } else if (code == "CME3") {
        if (min(17)) t.Cme3List.push_back({f[1], f[2], f[7]});
    } else if (code == "SMD1") {
        if (min(6)) SmallBeam(t, f);
    } else if (code == "SMD2") {
        if (min(6)) Rows(t.SlabKosei, f, 6);
    } else if (code == "SMD3") {
        if (min(6)) Rows(t.Smd3List, f, 6);
    } else if (code == "SMD4") {
        if (min(5)) Rows(t.Smd4List, f, 5);
    } else if (code == "SMD5") {
        if (min(5)) Rows(t.Smd5List, f, 5);
    } else if (code == "SMD6") {
        if (min(3)) Rows(t.Smd6List, f, 3);
    } else if (code == "ALD3") {
        if (min(0) && f.size() >= 2) {
            members::Mem_SlabDanmen& s = t.SlabDanmen.append();
            s.Name = f[1];
            s.Kozo = 1;  // slab flag
            // A slab record without a second value gets 1 and not 0.
            s.Atsu = f.size() >= 3 ? Value(f[2]) : 1.0f;
        }
    } else if (code == "WME3") {
        if (min(0)) Openings(t, f);
    } else if (code == "WMD1") {
        if (min(9)) Wall(t, f, 0);
    } else if (code == "WMD2") {
        if (min(7)) Wall(t, f, 1);
    } else if (code == "BME1") {
        if (min(8)) BraceFrame1(t, f);
    } else if (code == "BME2") {
        if (min(21)) BraceFrame2(t, f);
    } else if (code == "BME3") {
        if (min(6)) BraceFrame3(t, f);
    } else if (code == "BME4") {
        if (min(10)) BraceFrame4(t, f);
    } else if (code == "BMD1" || code == "BMD2" || code == "BMD4") {
        if (min(9)) BraceSection(t, code, f);
    } else if (code == "BMDP") {
        if (min(12)) BraceSection(t, code, f);
    } else if (code == "BMD3") {
        if (min(5)) BraceSection3(t, f);
    } else if (code == "PLMS") {
        if (min(0)) SizeIncrease(t, f);
    }
}

void Inp_Pass1_Record(ImportTables& t, std::string_view raw) {
    std::string record = CollapseBlanks(TrimBlanks(raw));
    // The second trim is needed because TrimBlanks removes ordinary blanks alone: a full-width
    // blank at an end becomes an ordinary one in CollapseBlanks and would otherwise stay in front
    // of the code.
    record = Trimmed(record);
    if (record.empty()) return;
    // The code is the first four characters, whatever follows them. Codes outside the grid set go
    // to the definition handler, which does nothing for those it does not know.
    const std::string code(FirstChars(record, 4));
    static const std::set<std::string, std::less<>> grid{"TIT1", "TIT2", "SHA1", "SHA2", "SHA3",
                                                         "SHA4", "SHA5", "SHA6", "SHA7", "SHA8",
                                                         "SHA9", "BAS2", "BASB"};
    if (grid.count(code))
        Inp_GridRecord(t, code, record);
    else
        Inp_DefinitionRecord(t, code, record);
}

namespace {

// Marks the rows to keep; the first row with a key wins. Row 0 is kept without entering its key,
// so a section that shares a key with row 0 does not count as a repeat.
template <class T, class Key>
std::vector<bool> MarkRepeats(const SectionTable<T>& table, Key key) {
    std::vector<bool> keep(table.rows.size(), true);
    std::set<decltype(key(table.rows[0]))> seen;
    for (std::size_t e = 1; e < table.rows.size(); ++e)
        if (!seen.insert(key(table.rows[e])).second) keep[e] = false;
    return keep;
}

// The order of the kept rows stays, but rows behind a removed one move up: without row 3, row 4
// becomes row 3. Section numbers stored before this call would then point to other rows. The list
// of marks must have one entry per row.
template <class T>
void RemoveRepeats(SectionTable<T>& table, const std::vector<bool>& keep) {
    std::vector<T> rows;
    rows.reserve(table.rows.size());
    for (std::size_t e = 0; e < table.rows.size(); ++e)
        if (keep[e]) rows.push_back(std::move(table.rows[e]));
    table.rows = std::move(rows);
}

template <class T>
void ByName(SectionTable<T>& table) {
    RemoveRepeats(table, MarkRepeats(table, [](const T& s) { return s.Name; }));
}

template <class T>
void ByNameAndFloors(SectionTable<T>& table) {
    // One name may stand for different sections on different floors: "C1" for floors 1 to 2 and
    // "C1" for floors 3 to 4 are both kept.
    RemoveRepeats(table, MarkRepeats(table, [](const T& s) {
                      return std::make_tuple(s.Name, s.KaiNo, s.Yobi);
                  }));
}

}  // namespace

void Danmen_DelDouble(ImportTables& t) {
    ByNameAndFloors(t.HashiraDanmen);
    ByNameAndFloors(t.HariDanmen);
    ByName(t.KobariDanmen);
    ByName(t.BraceDanmen);
    ByName(t.BraceZai);
    ByName(t.KisoDanmen);
    ByName(t.KuiDanmen);
    ByName(t.SlabDanmen);
    // Walls are handled apart because their opening numbers stand in a second list. The same marks
    // thin out both lists, so wall e and opening number e still belong together.
    auto keep = MarkRepeats(t.KabeDanmen, [](const members::Mem_KabeDanmen& s) { return s.Name; });
    RemoveRepeats(t.KabeDanmen, keep);
    std::vector<int16_t> openings;
    for (std::size_t e = 0; e < keep.size() && e < t.KabeKaikouNo.size(); ++e)
        if (keep[e]) openings.push_back(t.KabeKaikouNo[e]);
    t.KabeKaikouNo = std::move(openings);
}

namespace {

bool Within(int32_t v, int32_t first, int32_t last) {
    return v >= first && v <= last;
}

void MoveEnlargedColumn(members::Mem_Buzai& m, const Inp_Plms& p) {
    // The centre moves by half the difference of the two sides. Additions of 100 and 300 widen the
    // column by 400 and move it by 100, so one face goes out by 100 and the opposite one by 300.
    const float mx = (p.Add[1] - p.Add[0]) / 2;
    const float my = (p.Add[3] - p.Add[2]) / 2;
    for (int32_t i = 1; i <= 2 && m.Zahyo1.X.contains(i) && m.Zahyo1.Y.contains(i); ++i) {
        float x = m.Zahyo1.X(i);
        float y = m.Zahyo1.Y(i);
        float nx = x + mx;
        float ny = y + my;
        // The additions are given in the column's own directions, so for a turned column the moved
        // point is rotated about the old one by the column's angle.
        if (m.Kakudo > 0) Inp_Point_Kaiten(m.Kakudo, x, y, nx, ny, nx, ny);
        m.Zahyo1.X(i) = nx;
        m.Zahyo1.Y(i) = ny;
    }
}

void MoveEnlargedGirder(members::Mem_Buzai& m, const Inp_Plms& p) {
    members::Mem_Zahyo& z = m.Zahyo1;
    if (!z.X.contains(2) || !z.Y.contains(2) || !z.X.contains(1) || !z.Y.contains(1)) return;
    const float a = Vector_Kakudo(z.X(1), z.Y(1), z.X(2), z.Y(2));
    // The offset runs across the girder. Additions of 200 and 100 give 50; at angle 0 that is a
    // move of 50 in Y, which with a width grown by 300 puts one face 200 and the other 100 further
    // out.
    const float o = (p.Add[0] - p.Add[1]) / 2;
    float dx = 0, dy = 0;
    Inp_Point_Kaiten(a, 0, 0, 0, o, dx, dy);
    for (int32_t i = 1; i <= 2; ++i) {
        // Both ends get the same offset, so length and direction of the girder stay. The angle was
        // taken before the loop, since moving one end first would change it.
        z.X(i) += dx;
        z.Y(i) += dy;
        // The line is raised by the fourth addition, while the depth grows by the third and fourth
        // together.
        if (z.Z.contains(i)) z.Z(i) += p.Add[3];
    }
}

}  // namespace

void Danmen_PlmsDerive(ImportTables& t) {
    const std::size_t count = t.ImpBuzai.size();
    for (std::size_t i = 0; i < count; ++i) {
        members::Mem_Buzai& m = t.ImpBuzai[i];
        // A column or girder without section ("#", index 0) stands on the "DUMMY" entry only
        // until the driver removes it; enlarging that entry would give it a section of its own
        // and keep a member the input says is not there.
        if (m.DanmenNo == 0) continue;
        if (m.Syu == members::KindColumn) {
            const Mem_HashiraDanmen* s = t.HashiraDanmen.get(m.DanmenNo);
            // Steel sections are left as they are; the additions apply to concrete sizes, which RC
            // and SRC sections have.
            if (!s || (s->Kozo != members::KozoRC && s->Kozo != members::KozoSRC)) continue;
            const Inp_Plms* hit = nullptr;
            for (const Inp_Plms& p : t.ImpPlms) {
                // A column is judged by the floor below its upper end: one with Kai2 = 3 counts
                // for floor 2. The first record that fits is used, so the order of the PLMS
                // records decides where regions overlap.
                if (p.Kind == "C" && Within(m.Kai2 - 1, p.Kai1, p.Kai2) &&
                    Within(m.TxNo[0], p.Tx1, p.Tx2) && Within(m.TyNo[0], p.Ty1, p.Ty2)) {
                    hit = &p;
                    break;
                }
            }
            if (!hit) continue;
            // The enlarged column takes the form, the structure and the steel of its source;
            // its material text stays empty.
            Mem_HashiraDanmen d = *s;
            // This has to be the index of the row pushed below, because the member refers to it by
            // number. Members do not share enlarged sections: two columns with the same source get
            // two rows.
            const int32_t n = t.HashiraDanmen.count() + 1;
            d.KaiNo = d.Yobi = m.Kai1;
            d.Name = "FKC" + std::to_string(n);
            d.Name2.clear();
            for (int k = 0; k < 2; ++k) {
                // Form 1 grows on both sides in both directions: 600 with additions of 50 and 50
                // gives 700. Other forms have one size, which takes the first addition alone,
                // giving 650.
                if (s->Keijo == 1) {
                    d.Dx[k] = s->Dx[k] + hit->Add[0] + hit->Add[1];
                    d.Dy[k] = s->Dy[k] + hit->Add[2] + hit->Add[3];
                } else {
                    d.Dx[k] = s->Dx[k] + hit->Add[0];
                    d.Dy[k] = 0;
                }
            }
            // Read before the push, which may move the rows to new storage and leave s pointing at
            // memory that is no longer valid.
            const int16_t keijo = s->Keijo;
            t.HashiraDanmen.rows.push_back(std::move(d));
            m.DanmenNo = n;
            // Columns of another form keep their position.
            if (keijo == 1) MoveEnlargedColumn(m, *hit);
        } else if (m.Syu == members::KindGirder &&
                   (m.TxNo[0] != m.TxNo[1] || m.TyNo[0] != m.TyNo[1])) {
            const Mem_HariDanmen* s = t.HariDanmen.get(m.DanmenNo);
            if (!s || (s->Kozo != members::KozoRC && s->Kozo != members::KozoSRC)) continue;
            const Inp_Plms* hit = nullptr;
            for (const Inp_Plms& p : t.ImpPlms) {
                if (p.Kind != "G" || !Within(m.Kai1, p.Kai1, p.Kai2)) continue;
                // A girder fits when it lies on an axis of the region and starts before the
                // region's last cross axis. For cross axes 1 to 3 the girders starting at 1 and 2
                // fit; one starting at 3 already lies outside.
                const bool x = p.Dir == "X" && m.TxNo[0] == m.TxNo[1] &&
                               Within(m.TxNo[0], p.Tx1, p.Tx2) && p.Ty1 <= m.TyNo[0] &&
                               m.TyNo[0] < p.Ty2;
                const bool y = p.Dir == "Y" && m.TyNo[0] == m.TyNo[1] &&
                               Within(m.TyNo[0], p.Ty1, p.Ty2) && p.Tx1 <= m.TxNo[0] &&
                               m.TxNo[0] < p.Tx2;
                if (x || y) {
                    hit = &p;
                    break;
                }
            }
            if (!hit) continue;
            Mem_HariDanmen d = *s;
            const int32_t n = t.HariDanmen.count() + 1;
            // The new section is limited to the floor of this one girder; values not set below
            // come from the source section.
            d.KaiNo = d.Yobi = m.Kai1;
            d.Name = "FKG" + std::to_string(n);
            for (int k = 0; k < 3; ++k) {
                // The sizes at the three positions grow by the same amounts, so a girder with
                // different end and middle sizes keeps those differences.
                d.B[k] = s->B[k] + hit->Add[0] + hit->Add[1];
                d.D[k] = s->D[k] + hit->Add[2] + hit->Add[3];
            }
            t.HariDanmen.rows.push_back(std::move(d));
            m.DanmenNo = n;
            MoveEnlargedGirder(m, *hit);
        }
    }
}

}  // namespace plenova::import::structural
