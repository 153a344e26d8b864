/*
 * Turns the section texts of the structural input into shapes, or into a plain width and depth,
 * and fills the catalogue that section names are looked up in. BuzaiList_Read loads the catalogue
 * files into the BuzaiList of the import tables; the functions that take those tables read it
 * later, so it has to run before them. Most texts end in Danmen_ShapeParse, which reads a kind and
 * up to four sizes; the functions around it first resolve numbered sections, aliases, catalogue
 * names or bracketed pairs. Results go into the caller's shape, and several paths leave it as it
 * came, so its earlier contents matter.
 */
#include "import/structural/shapes.h"

#include <array>
#include <optional>

#include "document/file_helpers.h"
#include "import/structural/input_text.h"
#include "platform/text_codec.h"
#include "platform/utf8_chars.h"

namespace plenova::import::structural {

namespace {

using members::Kozai_Shape;

// One numbered channel: n is the number written after "C#" or "2C#". Danmen_ShapeSpec puts h into
// Size2, b into Size1, tw into Size3 and tf into Size4, the same places an H text fills.
struct ChannelRow {
    int n;
    float h, b, tw, tf;
};
// Found by scanning for n, so the rows need no order, but each n must stay unique: the scan does
// not stop at a match and a later row would win. A new row needs the array size raised with it.
constexpr std::array<ChannelRow, 17> kChannels{{
    {11, 100, 50, 5, 7.5f},
    {12, 125, 65, 6, 8},
    {13, 150, 75, 6.5f, 10},
    {14, 150, 75, 9, 12.5f},
    {15, 180, 75, 7, 10.5f},
    {16, 200, 70, 7, 10},
    {17, 200, 80, 7.5f, 11},
    {18, 250, 90, 9, 13},
    {19, 250, 90, 11, 14.5f},
    {20, 300, 90, 9, 13},
    {21, 300, 90, 10, 15.5f},
    {22, 300, 90, 12, 16},
    {23, 75, 40, 5, 7},
    {24, 200, 90, 8, 13.5f},
    {25, 380, 100, 10.5f, 16},
    {26, 380, 100, 13, 16.5f},
    {27, 380, 100, 13, 20},
}};

// One numbered angle with equal legs: a fills both Size1 and Size2, t fills Size5.
struct AngleRow {
    int n;
    float a, t;
};
constexpr std::array<AngleRow, 18> kAngles{{
    {11, 50, 4},
    {12, 50, 6},
    {13, 60, 4},
    {14, 60, 5},
    {15, 65, 6},
    {16, 65, 8},
    {17, 70, 6},
    {18, 75, 6},
    {19, 75, 9},
    {20, 75, 12},
    {21, 80, 6},
    {22, 90, 6},
    {23, 90, 7},
    {24, 90, 10},
    {25, 90, 13},
    {26, 100, 7},
    {27, 100, 10},
    {28, 100, 13},
}};

// Keeps a shape that arrives as ShapeAngle with a written-out text such as "L-65*65*6" apart from
// an "L#" number: only the latter may go to the angle table. Danmen_ShapeSpec replaces it before
// returning.
constexpr int16_t kAngleWorking = 17;  // an "L#" code before it becomes an angle

float Value(std::string_view text) {
    return static_cast<float>(NumberValue(text));
}

std::string RemoveAll(std::string_view text, std::string_view part) {
    return ReplaceAll(text, part, "");
}

// The fallback for a girder name found nowhere; the same result as parsing "H-300*150*6.5*9".
void SetDefaultGirderShape(Kozai_Shape& shape) {
    shape.Katachi = members::ShapeH;
    shape.Size2 = 300;
    shape.Size1 = 150;
    shape.Size3 = 6.5f;
    shape.Size4 = 9;
}

// Exact comparison, first match wins. The result points into the list of t, so copy from it rather
// than keep it.
const Buzai_Catalog* FindCatalog(const ImportTables& t, std::string_view name) {
    for (const Buzai_Catalog& c : t.BuzaiList)
        if (c.Name == name) return &c;
    return nullptr;
}

// Pipes "A-" (50 × 10) and solid bars "R-d" (a pipe of diameter d and wall d / 2). False for
// any other text, which then leaves the shape as it was.
bool PipeOrBar(std::string_view shapeText, Kozai_Shape& shape) {
    if (Contains(shapeText, "A-")) {
        shape.Katachi = members::ShapePipe;
        shape.Size6 = 50;
        shape.Size5 = 10;
        return true;
    }
    if (Contains(shapeText, "R-")) {
        shape.Katachi = members::ShapePipe;
        float d = Value(RemoveAll(shapeText, "R-"));
        shape.Size6 = d;
        shape.Size5 = d / 2;
        return true;
    }
    return false;
}

}  // namespace

// Reads "kind-size*size*size*size". An empty text or "*" leaves the shape untouched; any other
// text overwrites the kind and the sizes that kind uses, with 0 for sizes not written.
// "H-300*150*6.5*9" gives Size2 300, Size1 150, Size3 6.5, Size4 9, while "BX-200*9" gives Size1
// and Size2 200 and Size5 9. Anything after a second "-" is ignored.
void Danmen_ShapeParse(std::string_view shapeText, Kozai_Shape& shape) {
    if (shapeText.empty() || shapeText == "*") return;
    std::vector<std::string> parts = SplitAt(shapeText, "-");
    const std::string& kind = parts[0];
    float v[4] = {0, 0, 0, 0};
    if (parts.size() >= 2) {
        std::vector<std::string> values = SplitAt(parts[1], "*");
        for (std::size_t i = 0; i < 4 && i < values.size(); ++i) v[i] = Value(values[i]);
    }
    const float a = v[0], b = v[1], c = v[2], d = v[3];
    if (kind == "BX") {
        shape.Katachi = members::ShapeBox;
        shape.Size2 = a;
        shape.Size1 = a;
        shape.Size5 = b;
    } else if (kind == "CH" || kind == "L") {
        // A "CH" section is kept as a box; both read their first three sizes alike.
        shape.Katachi = kind == "CH" ? members::ShapeBox : members::ShapeAngle;
        shape.Size2 = a;
        shape.Size1 = b;
        shape.Size5 = c;
    } else if (kind == "BBX") {
        // Here the first size goes to Size1 and the second to Size2, the reverse of the H layout.
        shape.Katachi = members::ShapeBuiltBox;
        shape.Size1 = a;
        shape.Size2 = b;
        shape.Size3 = c;
        shape.Size4 = d;
    } else if (kind == "PE") {
        shape.Katachi = members::ShapePipe;
        shape.Size6 = a;
        shape.Size5 = b;
    } else {
        // H and every shape sized like it.
        int16_t code = members::ShapeH;
        // A kind not named here stays ShapeH, so an unknown one is read as an H section and not
        // rejected.
        if (kind == "BH")
            code = members::ShapeBuiltH;
        else if (kind == "T" || kind == "BT")
            code = members::ShapeT;
        else if (kind == "C")
            code = members::ShapeChannel;
        else if (kind == "HW")
            code = members::ShapeWideH;
        else if (kind == "BHW")
            code = members::ShapeWideH2;
        shape.Katachi = code;
        shape.Size2 = a;
        shape.Size1 = b;
        shape.Size3 = c;
        shape.Size4 = d;
    }
}

void Danmen_ShapeSpec(std::string_view shapeText, Kozai_Shape& shape) {
    // "2C#" contains "C#" and "2L#" contains "L#", so the paired form has to be tested first.
    if (Contains(shapeText, "2C#"))
        shape.Katachi = members::ShapePairedChannel;
    else if (Contains(shapeText, "C#"))
        shape.Katachi = members::ShapeChannel;
    else if (Contains(shapeText, "2L#"))
        shape.Katachi = members::ShapePairedAngle;
    else if (Contains(shapeText, "L#"))
        shape.Katachi = kAngleWorking;

    // Runs after the marks so that a pipe or bar text overrides the kind they set.
    if (PipeOrBar(shapeText, shape)) return;
    if (shape.Katachi == members::ShapePairedChannel || shape.Katachi == members::ShapeChannel) {
        std::string s(shapeText);
        if (Contains(s, "(") && Contains(s, ")")) s = RemoveAll(RemoveAll(s, "("), ")");
        s = RemoveAll(s, shape.Katachi == members::ShapePairedChannel ? "2C#" : "C#");
        // "2C#(13)" loses its brackets and mark and becomes 13, which gives 150 × 75 × 6.5 × 10. A
        // number not in the table changes the kind but leaves the sizes as they were.
        int32_t n = RoundWhole(NumberValue(s));
        for (const ChannelRow& row : kChannels) {
            if (row.n != n) continue;
            shape.Size2 = row.h;
            shape.Size1 = row.b;
            shape.Size3 = row.tw;
            shape.Size4 = row.tf;
        }
    } else if (shape.Katachi == members::ShapePairedAngle || shape.Katachi == kAngleWorking) {
        bool pair = shape.Katachi == members::ShapePairedAngle;
        if (!pair) shape.Katachi = members::ShapeAngle;
        int32_t n = RoundWhole(NumberValue(RemoveAll(shapeText, pair ? "2L#" : "L#")));
        for (const AngleRow& row : kAngles) {
            if (row.n != n) continue;
            shape.Size1 = row.a;
            shape.Size2 = row.a;
            shape.Size5 = row.t;
        }
    } else {
        Danmen_ShapeParse(shapeText, shape);
    }
}

void Danmen_ShapeSpecAR(std::string_view shapeText, Kozai_Shape& shape) {
    if (!PipeOrBar(shapeText, shape)) Danmen_ShapeParse(shapeText, shape);
}

// Tries in turn a bracketed text "(shape|name)", an alias of Gme1List, the catalogue and the
// default girder. A catalogue hit replaces the whole shape, KozaiName included, while the parsed
// routes change only the kind and sizes.
void Danmen_ShapeOrName(const ImportTables& t, std::string_view shapeText, Kozai_Shape& shape) {
    if (Contains(shapeText, "(") && Contains(shapeText, ")")) {
        std::vector<std::string> parts = SplitAt(RemoveAll(RemoveAll(shapeText, "("), ")"), "|");
        if (parts.size() >= 2) shape.KozaiName = parts[1];
        Danmen_ShapeParse(TrimBlanks(parts[0]), shape);
        return;
    }
    std::string_view name = TrimBlanks(shapeText);
    for (const ImportTables::Gme1& alias : t.Gme1List) {
        if (alias.Name == name) {
            Danmen_ShapeParse(alias.ShapeText, shape);
            return;
        }
    }
    if (const Buzai_Catalog* c = FindCatalog(t, name)) {
        shape = c->Shape;
        return;
    }
    SetDefaultGirderShape(shape);
}

// Resolves a text into two shapes, one for each direction, from "(a|b)", an alias of Cme1List or
// the catalogue. A direction without text leaves its shape untouched.
void Danmen_ShapePair(const ImportTables& t, std::string_view shapeText, Kozai_Shape& shapeA,
                      Kozai_Shape& shapeB, int16_t& flag) {
    std::string_view s = TrimBlanks(shapeText);
    std::string a;
    std::string b;
    if (Contains(s, "(") || Contains(s, ")")) {
        std::vector<std::string> parts = SplitAt(RemoveAll(RemoveAll(s, "("), ")"), "|");
        a = Trimmed(parts[0]);
        if (parts.size() >= 2) b = Trimmed(parts[1]);
        // "*" marks a direction without a member; it is cleared because the flag below is chosen
        // by emptiness.
        if (a == "*") a.clear();
        if (b == "*") b.clear();
    } else {
        for (const ImportTables::Cme1& alias : t.Cme1List) {
            if (alias.Name == s) {
                a = alias.SpecA;
                b = alias.SpecB;
                break;
            }
        }
    }
    if (a.empty() && b.empty()) {
        // A catalogue product fills only the first direction, so the flag becomes HokoX.
        if (const Buzai_Catalog* c = FindCatalog(t, s)) a = c->ShapeText;
    }
    Danmen_ShapeParse(a, shapeA);
    Danmen_ShapeParse(b, shapeB);
    // Tests a first, so HokoY also results when both texts are empty.
    flag = a.empty() ? members::HokoY : b.empty() ? members::HokoX : members::HokoCrossed;
}

void Danmen_ShapeCatalog(const ImportTables& t, std::string_view name, Kozai_Shape& shape) {
    if (const Buzai_Catalog* c = FindCatalog(t, name)) {
        shape = c->Shape;
        return;
    }
    // An unknown name becomes a pipe of diameter 10 with wall 5, which is a solid bar, as "R-10"
    // would give.
    shape.Katachi = members::ShapePipe;
    shape.Size6 = 10;
    shape.Size5 = 5;
}

// Unlike the girder and column variants, a single value such as "BD-30" sets b and keeps the
// caller's d.
void Danmen_BD(std::string_view shapeText, float& b, float& d) {
    if (!Contains(shapeText, "BD-")) return;
    std::vector<std::string> parts = SplitAt(RemoveAll(shapeText, "BD-"), "*");
    b = Value(parts[0]);
    if (parts.size() >= 2) d = Value(parts[1]);
}

void Danmen_BDGirder(std::string_view shapeText, float& b, float& d) {
    if (!Contains(shapeText, "BD-")) {
        b = 30;
        d = 60;
        return;
    }
    std::vector<std::string> parts = SplitAt(RemoveAll(shapeText, "BD-"), "*");
    b = Value(parts[0]);
    d = parts.size() >= 2 ? Value(parts[1]) : 0.0f;
}

// Form is 1 for a "BD-" text and 2 for all others. "RD-50" gives form 2, b 50 and d 0; a text with
// neither mark still sets form 2 but leaves b and d alone.
void Danmen_BDColumn(std::string_view shapeText, float& b, float& d, int16_t& form) {
    form = Contains(shapeText, "BD-") ? 1 : 2;
    if (!Contains(shapeText, "BD-") && !Contains(shapeText, "RD-")) return;
    std::vector<std::string> parts = SplitAt(RemoveAll(RemoveAll(shapeText, "BD-"), "RD-"), "*");
    b = Value(parts[0]);
    d = parts.size() >= 2 ? Value(parts[1]) : 0.0f;
}

namespace {

// The lines of a catalogue file, decoded from CP932, upper-cased, trimmed; empty lines and
// comments left out. nullopt after the open-error box when the file cannot be read.
std::optional<std::vector<std::vector<std::string>>> ReadCatalogueLines(platform::Ui* ui,
                                                                        const std::string& path) {
    auto bytes = document::ReadWholeFileOrShow(ui, path);
    if (!bytes) return std::nullopt;
    // Decoding comes before upper-casing and splitting, since the second byte of a CP932 character
    // can equal an ASCII letter.
    std::string text = platform::Cp932ToUtf8(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    std::vector<std::vector<std::string>> lines;
    for (std::string_view raw : platform::SplitTextLines(text)) {
        std::string line = Trimmed(UpperInputText(raw));
        if (line.empty() || line[0] == '*') continue;
        // Runs of blanks yield empty parts; dropping them keeps the token indexes the readers use
        // independent of column alignment.
        std::vector<std::string> tokens;
        for (std::string& token : SplitAt(line, " "))
            if (!token.empty()) tokens.push_back(std::move(token));
        lines.push_back(std::move(tokens));
    }
    return lines;
}

bool Listed(const ImportTables& t, const std::string& name) {
    return FindCatalog(t, name) != nullptr;
}

// Brace products are pipes: diameter and thickness.
void AppendBrace(ImportTables& t, const std::string& name, const std::string& diameter,
                 const std::string& thickness) {
    // ShapeText and Shape must describe the same pipe: Danmen_ShapePair parses the text, while
    // Danmen_ShapeCatalog copies the shape.
    Buzai_Catalog& c = t.BuzaiList.emplace_back();
    c.Name = name;
    c.ShapeText = "PE-" + diameter + "*" + thickness;
    c.Shape.Katachi = members::ShapePipe;
    c.Shape.Size6 = Value(diameter);
    c.Shape.Size5 = Value(thickness);
}

}  // namespace

void BuzaiList_ReadLst(ImportTables& t, platform::Ui* ui, const std::string& path, bool nakajima) {
    auto lines = ReadCatalogueLines(ui, path);
    if (!lines) return;
    for (const std::vector<std::string>& tok : *lines) {
        // The "-" required here guarantees that parts[1] exists below. A name already listed is
        // skipped, so the earlier entry stays.
        if (tok.size() < 2 || Listed(t, tok[0]) || !Contains(tok[1], "-")) continue;
        Buzai_Catalog& c = t.BuzaiList.emplace_back();
        // Products read with this flag are found only under the prefixed name.
        c.Name = nakajima ? "#NJ-" + tok[0] : tok[0];
        c.ShapeText = tok[1];
        std::vector<std::string> parts = SplitAt(tok[1], "-");
        Danmen_ShapeParse(parts[0] + "-" + parts[1], c.Shape);
    }
}

void BraceList_ReadLst(ImportTables& t, platform::Ui* ui, const std::string& path) {
    auto lines = ReadCatalogueLines(ui, path);
    if (!lines) return;
    for (const std::vector<std::string>& tok : *lines) {
        // Only lines of exactly 12 tokens count as products; the last two are diameter and
        // thickness.
        if (tok.size() != 12 || Listed(t, tok[0])) continue;
        AppendBrace(t, tok[0], tok[10], tok[11]);
    }
}

void BraceList_ReadJFE(ImportTables& t, platform::Ui* ui, const std::string& path) {
    auto lines = ReadCatalogueLines(ui, path);
    if (!lines) return;
    for (const std::vector<std::string>& tok : *lines) {
        if (tok.size() < 6 || Listed(t, tok[0])) continue;
        AppendBrace(t, tok[0], tok[1], tok[2]);
    }
}

// Rebuilds the catalogue from nothing; with no folder it stays empty and lookups take their
// fallbacks. The order of the files matters, because a name listed by an earlier file is not
// replaced by a later one. A file that cannot be read adds nothing and does not stop the rest.
void BuzaiList_Read(ImportTables& t, platform::Ui* ui, const std::string& listDir) {
    t.BuzaiList.clear();
    if (listDir.empty()) return;
    // A file the folder does not hold is opened by its own name, for the open error to name it.
    auto file = [&listDir](const char* name) {
        std::string path = document::FindFileNoCase(listDir, name);
        return path.empty() ? listDir + "/" + name : path;
    };
    BuzaiList_ReadLst(t, ui, file(kCatalogueGirders), false);
    BuzaiList_ReadLst(t, ui, file(kCatalogueColumns), false);
    BuzaiList_ReadLst(t, ui, file(kCatalogueNakajima), true);
    BraceList_ReadLst(t, ui, file(kCatalogueBup));
    BraceList_ReadLst(t, ui, file(kCatalogueUnbond));
    BraceList_ReadJFE(t, ui, file(kCatalogueJfe));
}

}  // namespace plenova::import::structural
