/*
 * Turns pile and foundation records into numbered tables of pile types, jointed piles, footing
 * layouts and footings, then places footings and piles as parts at the axis nodes. Reading comes
 * first: Kui_ReadHW5 or Kui_ReadHW5Text fills a PileInput and appends section rows to the
 * ImportTables, and Kui_PlacePiles then works from both. The axis lists must be loaded before
 * reading, because the node grids are sized from them, and the node, column and girder tables
 * before placing, because the levels come from them. Tables refer to each other by position, with
 * 0 meaning no entry.
 */
#include "import/structural/piles.h"

#include <cmath>

#include "document/file_helpers.h"
#include "import/structural/footings.h"
#include "import/structural/handoff.h"
#include "import/structural/input_text.h"
#include "import/structural/placement.h"
#include "import/structural/plane.h"
#include "import/structural/record_reader.h"

namespace plenova::import::structural {

namespace {

// The codes handed to the record reader. A new pile type code has to be added both here and in
// IsPileTypeCode, or its records end up making nothing.
const CodeList& PileCodes() {
    static const CodeList codes("RCPL TBPL PHPL PRPL STPL SCPL PCPL PILE PFD2 PFDL PLG3 PLMP");
    return codes;
}

// Tells the records that define a pile type from the others, which ReadRecords handles one code at
// a time.
bool IsPileTypeCode(std::string_view code) {
    for (std::string_view c : {"RCPL", "TBPL", "PHPL", "PRPL", "STPL", "SCPL", "PCPL"})
        if (code == c) return true;
    return false;
}

// An asterisk counts as a field left out, the same as an empty one, so callers can keep a default
// for either.
bool Blank(std::string_view s) {
    return s.empty() || s == "*";
}

// A whole 16-bit value from a number; false beyond 16 bits (the record is then skipped).
bool To16(double v, int16_t& out) {
    // Ties follow the current rounding mode, by default to the even number: 2.5 gives 2 and 3.5
    // gives 4.
    const double r = std::nearbyint(v);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused as
    // well.
    if (!(r >= -32768 && r <= 32767)) return false;
    out = static_cast<int16_t>(r);
    return true;
}

bool Value16(std::string_view text, int16_t& out) {
    return To16(NumberValue(text), out);
}

// A part past the end reads as empty, so Blank covers both a missing and an empty part.
std::string Part(const std::vector<std::string>& parts, std::size_t i) {
    return i < parts.size() ? parts[i] : std::string();
}

// Gives the position counted from 1, or 0 when the name is absent. With duplicate names the first
// entry wins.
template <class List, class Name>
int16_t Find(const List& list, std::string_view name, Name get) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (get(list[i]) == name) return static_cast<int16_t>(i + 1);
    return 0;
}

struct Range {
    // The defaults form an empty range: a loop from 0 to -1 runs no step, so callers need no
    // separate test.
    int32_t first = 0, last = -1;
};

// An axis or a range "a:b" of one list; an end not found, or one before its start, gives an
// empty range. `startFound` tells whether the first name is in the list.
Range AxisRangeOf(const ImportTables& t, bool tx, std::string_view field, bool& startFound) {
    std::vector<std::string> ends = SplitAt(TrimBlanks(field), ":");
    auto find = [&](const std::string& n) { return tx ? Tori_GetNoX(t, n) : Tori_GetNoY(t, n); };
    Range r;
    const int32_t a = find(Trimmed(ends[0]));
    const int32_t b = ends.size() >= 2 ? find(Trimmed(ends[1])) : a;
    // Only the start decides this. With a known start and an unknown end it is true while the
    // range stays empty, so the caller knows which axis list was meant and still sets no node.
    startFound = a > 0;
    if (a > 0 && b >= a) r = {a, b};
    return r;
}

// Reads one pile type with its section row. Every value is converted before anything is appended,
// so a refused record leaves neither a type nor a row. The two must grow together, because the
// type's number is later stored as the part's DanmenNo.
bool PileType(ImportTables& t, const std::string& code, const std::vector<std::string>& f,
              PileInput& p) {
    Kui_Type k;
    k.KuiName = SplitAt(f[1], "-")[0];
    const std::string f3 = f.size() > 3 ? SplitAt(f[3], "/")[0] : std::string();
    double kei = Blank(f3) ? 0.0 : NumberValue(f3);
    // A blank and a written 0 both take the default. For STPL that is 300, which the division
    // below turns into 30, the same as the remaining codes; RCPL and TBPL get 1.
    if (kei == 0) kei = code == "RCPL" || code == "TBPL" ? 1 : code == "STPL" ? 300 : 30;
    if (code == "STPL") kei /= 10;
    if (!Value16(f.size() > 2 ? f[2] : "", k.Value2) || !To16(kei, k.Kei)) return false;
    // Up to four parts, "length/top level/offset X/offset Y". Each blank one keeps the default of
    // Kui_Type, so "12000//50" sets the length and the X offset only.
    if (f.size() > 4 && !Blank(f[4])) {
        std::vector<std::string> s = SplitAt(f[4], "/");
        if (!Blank(Part(s, 0)) && !Value16(s[0], k.Nagasa)) return false;
        if (!Blank(Part(s, 1)) && !Value16(s[1], k.TopLevel)) return false;
        if (!Blank(Part(s, 2))) k.TopOffsetX = static_cast<float>(NumberValue(s[2]));
        if (!Blank(Part(s, 3))) k.TopOffsetY = static_cast<float>(NumberValue(s[3]));
    }
    k.Code = code;
    members::Mem_KuiDanmen& s = t.KuiDanmen.append();
    s.Name = k.KuiName;
    s.Keijo = 1;
    s.Size[1] = s.Size[2] = s.Size[3] = k.Kei;
    p.Types.push_back(std::move(k));
    return true;
}

bool JointedPile(const std::vector<std::string>& f, PileInput& p) {
    Kui_Haichi h;
    h.HaichiName = Trimmed(f[1]);
    for (std::size_t n = 2; n < f.size(); ++n) {
        std::vector<std::string> s = SplitAt(f[n], "/");
        Kui_Segment seg;
        // The name is resolved now, against the types read so far. A type that comes later in the
        // record order is not found and leaves 0, and placing then skips the segment.
        seg.TypeNo = Kui_GetTypeNo(p, s[0]);
        if (!Value16(Part(s, 1), seg.Nagasa) || !Value16(Part(s, 2), seg.Value3)) return false;
        h.Segments.push_back(seg);
    }
    p.Haichi.push_back(std::move(h));
    return true;
}

// A pair "a/b": a blank field gives kNotGiven to both; a blank a gives kNotGiven, a blank or
// missing b the value of a.
template <class T>
bool Pair(const std::string& field, T& a, T& b) {
    auto set = [](double v, T& out) {
        if constexpr (std::is_same_v<T, int16_t>)
            return To16(v, out);
        else
            return (out = static_cast<T>(v)), true;
    };
    if (Blank(field)) return set(kNotGiven, a) && set(kNotGiven, b);
    std::vector<std::string> s = SplitAt(field, "/");
    if (!set(Blank(s[0]) ? kNotGiven : NumberValue(s[0]), a)) return false;
    if (Blank(Part(s, 1))) return (b = a), true;
    return set(NumberValue(s[1]), b);
}

// Reads a footing layout: three pairs from fields 2 to 4, then four groups of pile shifts from
// fields 7 to 10. A value beyond 16 bits drops the whole layout, since it is only stored at the
// end.
bool Layout(const std::vector<std::string>& f, PileInput& p) {
    Kui_KisoKeijo k;
    k.KeijoName = Trimmed(f[1]);
    auto at = [&](std::size_t n) { return n < f.size() ? f[n] : std::string(); };
    if (!Pair(at(2), k.RefX, k.RefY) || !Pair(at(3), k.HeriX, k.HeriY) ||
        !Pair(at(4), k.PitchX, k.PitchY))
        return false;
    for (int g = 1; g <= 4; ++g) {
        const std::string field = at(6 + g);
        if (Blank(field)) continue;
        std::vector<std::string> entries = SplitAt(field, "=");
        for (int e = 1; e <= 4 && e <= static_cast<int>(entries.size()); ++e) {
            // A blank entry still uses up its place: "*=900/0" leaves entry 1 as it was and sets
            // entry 2 to X 900, Y 0.
            if (Blank(entries[e - 1])) continue;
            std::vector<std::string> d = SplitAt(entries[e - 1], "/");
            if (!Value16(d[0], k.ShiftX[g][e]) || !Value16(Part(d, 1), k.ShiftY[g][e]))
                return false;
        }
    }
    p.Keijo.push_back(std::move(k));
    return true;
}

// Reads a footing with its section row. Types, jointed piles and layouts must have been read
// before it, since their names are turned into numbers here.
bool Foundation(ImportTables& t, const std::vector<std::string>& f, PileInput& p) {
    Kui_Kiso k;
    std::vector<std::string> name = SplitAt(f[1], "-");
    k.KisoName = name[0];
    // The part after the dash may name a pile type or a jointed pile, so both lists are searched.
    // If both match, PlaceFooting uses the type.
    k.TypeNo = Kui_GetTypeNo(p, Part(name, 1));
    k.HaichiNo = Kui_GetHaichiNo(p, Part(name, 1));
    std::vector<std::string> pattern = SplitAt(f[2], "-");
    const double code = NumberValue(pattern[0]);
    const std::string digits = Trimmed(pattern[0]);
    // The text itself is checked too, so "1.0" is refused although its value is whole. A bad
    // pattern does not drop the footing; it becomes kUnknownPattern.
    const bool whole = !digits.empty() && code == std::trunc(code) &&
                       digits.find_first_not_of("+-0123456789") == std::string::npos;
    if (!whole || !To16(code, k.Pattern)) k.Pattern = kUnknownPattern;
    if (!Blank(Part(pattern, 1))) k.KeijoNo = Kui_GetKeijoNo(p, pattern[1]);
    // Field 4 is "a/b": size X = a, size Y = b, or a when b is blank. Unlike the pairs of a
    // footing layout a blank value here is the number it reads as (0), not "not given".
    const std::vector<std::string> size = SplitAt(f[4], "/");
    if (!Value16(size[0], k.SizeX)) return false;
    if (Blank(Part(size, 1)))
        k.SizeY = k.SizeX;
    else if (!Value16(size[1], k.SizeY))
        return false;
    if (!Value16(f[5], k.Atsu)) return false;
    // Appended only after the last check that can fail. PlaceFooting fetches this row by the
    // footing's number, so rows and footings must stay in step.
    members::Mem_KisoDanmen& s = t.KisoDanmen.append();
    s.Name = k.KisoName;
    s.Keijo = 1;
    s.Dx = k.SizeX;
    s.Dy = k.SizeY;
    s.Size[1] = s.Size[2] = k.Atsu;
    p.Kiso.push_back(std::move(k));
    return true;
}

}  // namespace

int16_t Kui_GetTypeNo(const PileInput& p, std::string_view name) {
    return Find(p.Types, name, [](const Kui_Type& k) -> const std::string& { return k.KuiName; });
}
int16_t Kui_GetHaichiNo(const PileInput& p, std::string_view name) {
    return Find(p.Haichi, name,
                [](const Kui_Haichi& k) -> const std::string& { return k.HaichiName; });
}
int16_t Kui_GetKeijoNo(const PileInput& p, std::string_view name) {
    // Entry 0 (the layout of zeros) is no named layout.
    for (std::size_t i = 1; i < p.Keijo.size(); ++i)
        if (p.Keijo[i].KeijoName == name) return static_cast<int16_t>(i);
    return 0;
}
int16_t Kui_GetKisoNo(const PileInput& p, std::string_view name) {
    return Find(p.Kiso, name, [](const Kui_Kiso& k) -> const std::string& { return k.KisoName; });
}

// Section rows are numbered from 1, and the first row with the name wins.
int16_t Kui_GetDanmenNo(const ImportTables& t, std::string_view name) {
    for (int32_t n = 1; n <= t.KuiDanmen.count(); ++n)
        if (t.KuiDanmen.rows[n].Name == name) return static_cast<int16_t>(n);
    return 0;
}

namespace {

// Fills p from the records in input.order. A record that is empty or has too few fields ends the
// reading before p.complete is set, and Kui_PlacePiles then places nothing; section rows already
// appended to t stay. A record with a value beyond 16 bits is only skipped, which is why the
// results of the helpers below are not checked.
void ReadRecords(ImportTables& t, const InputRecords& input, PileInput& p) {
    p = PileInput{};
    p.NodeKuiTop.create(t.TxListNum, t.TyListNum);
    p.NodeKuiName.create(t.TxListNum, t.TyListNum);
    // Marks each node as having no offsets of its own, so that Kui_GetTopLevel falls back to those
    // of the pile type.
    for (int32_t i = 1; i <= t.TxListNum; ++i)
        for (int32_t j = 1; j <= t.TyListNum; ++j)
            p.NodeKuiTop.set(i, j, {kNoHeadOffset, kNoHeadOffset});
    std::vector<std::string> f;
    for (int32_t i : input.order) {
        const std::string record = Trimmed(CollapseBlanks(TrimBlanks(input.records[i])));
        if (record.empty()) return;
        const std::string code(FirstChars(record, 4));
        if (code == "PLMP") {
            if (!Rec_Split(record, f) || f.size() < 3) return;
        } else {
            f = SplitAt(record, " ");
        }
        auto need = [&](std::size_t n) { return f.size() > n; };
        if (code == "PILE") {
            if (!need(2)) return;
            JointedPile(f, p);
        } else if (code == "PFD2") {
            if (!need(1)) return;
            Layout(f, p);
        } else if (code == "PFDL") {
            if (!need(5)) return;
            Foundation(t, f, p);
        } else if (code == "PLG3") {
            // Sets head offsets for the nodes where two axis ranges cross. The ranges may come in
            // either order: the first field is tried as Tx, then as Ty, and the second is looked
            // up in the other list.
            if (!need(3)) return;
            bool txStart = false, other = false;
            Range a = AxisRangeOf(t, true, f[1], txStart);
            // Kept apart because the second search overwrites txStart, which from then on only
            // tells whether the first field was found in either list.
            const bool firstTx = txStart;
            if (!firstTx) a = AxisRangeOf(t, false, f[1], txStart);
            const Range b = AxisRangeOf(t, !firstTx, f[2], other);
            if (!txStart || !other) continue;
            std::vector<std::string> s = SplitAt(f[3], "/");
            const float va = static_cast<float>(std::nearbyint(NumberValue(s[0])));
            // A missing second value is 0, not "no offset": in Kui_GetTopLevel it puts the head
            // level with the girder bottom in that direction.
            const float vb =
                s.size() >= 2 ? static_cast<float>(std::nearbyint(NumberValue(s[1]))) : 0.0f;
            const Range& tx = firstTx ? a : b;
            const Range& ty = firstTx ? b : a;
            for (int32_t x = tx.first; x <= tx.last; ++x)
                for (int32_t y = ty.first; y <= ty.last; ++y) p.NodeKuiTop.set(x, y, {va, vb});
        } else if (code == "PLMP") {
            bool found = false;
            bool tx = true;
            Range r = AxisRangeOf(t, true, f[1], found);
            if (!found) {
                tx = false;
                r = AxisRangeOf(t, false, f[1], found);
            }
            if (!found) return;
            const int32_t along = tx ? t.TyListNum : t.TxListNum;
            for (int32_t a = r.first; a <= r.last; ++a)
                for (int32_t n = 1; n <= along; ++n) {
                    // Names start at field 2, so node n has field n + 1. A missing or empty field
                    // becomes "*", which also clears a name set by an earlier record.
                    const std::size_t field = static_cast<std::size_t>(n) + 1;
                    const std::string name =
                        field < f.size() && !f[field].empty() ? f[field] : std::string("*");
                    if (tx)
                        p.NodeKuiName.set(a, n, name);
                    else
                        p.NodeKuiName.set(n, a, name);
                }
        } else if (IsPileTypeCode(code)) {
            if (!need(1)) return;
            PileType(t, code, f, p);
        }
        // Any other record (an "Err1" record of the reader's error state, or a code the list
        // holds only inside its text) makes nothing.
    }
    p.complete = true;
}

}  // namespace

// Reads from text already in memory. There is no return value; whether the reading reached its end
// shows only in p.complete.
void Kui_ReadHW5Text(ImportTables& t, std::string_view text, PileInput& p) {
    ReadRecords(t, Inp_ReadRecordsText(text, PileCodes()), p);
}

bool Kui_ReadHW5(ImportTables& t, platform::Ui* ui, const std::string& path, PileInput& p) {
    // Needed here because the early return below never gets to the reset in ReadRecords, and old
    // piles would otherwise remain in p.
    p = PileInput{};
    // A file that is missing or cannot be opened leaves the import without piles, silently;
    // only a failure of the reading itself shows the open-error box.
    if (path.empty() || !document::File_Exists(path) ||
        !document::File_OpenNo(ui, path, "I", 0, false))
        return true;
    InputRecords input;
    if (!Inp_ReadRecords(ui, path, PileCodes(), input)) return false;
    // The function returns true even if a record stops this halfway; the caller has to look at
    // p.complete for that.
    ReadRecords(t, input, p);
    return true;
}

// Tries the node's own column, then the column at the Tx axis it is merged into, and takes the Z
// of that part's first point. Without such a part it uses the girder top, or the node level when
// that top is negative. These tables are indexed with Ty before Tx, unlike the grids of PileInput.
float Node_GetBaseLevel(const ImportTables& t, int32_t i, int32_t j, int32_t f) {
    int32_t c = t.NodeHashira.at(j, i, f);
    if (c == 0) c = t.NodeHashira.at(j, t.NodeMergeX.at(j, i), f);
    if (c >= 1 && c <= static_cast<int32_t>(t.ImpBuzai.size()) &&
        t.ImpBuzai[c - 1].Zahyo1.Z.contains(1))
        return t.ImpBuzai[c - 1].Zahyo1.Z(1);
    const float g = t.NodeHari.at(j, i, f).Top;
    return g < 0 ? t.ImpNode.at(f, j, i).Lvl : g;
}

// Works out the pile head level for type k in X and in Y and returns the lower one. A k outside
// the type list gives the node's base level.
float Kui_GetTopLevel(const ImportTables& t, const PileInput& p, int32_t i, int32_t j, int32_t f,
                      int32_t k) {
    const Kui_Type* type =
        k >= 1 && k <= static_cast<int32_t>(p.Types.size()) ? &p.Types[k - 1] : nullptr;
    if (!type) return Node_GetBaseLevel(t, i, j, f);
    const std::array<float, 2>& node = p.NodeKuiTop.at(i, j);
    // The first value decides for both: once a node has offsets, neither is taken from the type.
    const bool given = node[0] != kNoHeadOffset && p.NodeKuiTop.contains(i, j);
    const float ox = given ? node[0] : type->TopOffsetX;
    const float oy = given ? node[1] : type->TopOffsetY;
    const Inp_NodeHari& h = t.NodeHari.at(j, i, f);
    // A positive offset is measured down from the girder centre, any other down from its bottom,
    // except -1, which asks for the type's own top level. With centre 0 and bottom -600, offset 50
    // gives -50, offset -200 gives -800 and offset 0 gives -600.
    auto head = [&](float centre, float bottom, float offset) {
        if (centre == kNoGirderLevel) return Node_GetBaseLevel(t, i, j, f);
        if (offset > 0) return centre - offset;
        if (offset != -1) return bottom - std::abs(offset);
        return type->TopLevel > 0 ? static_cast<float>(type->TopLevel) : bottom;
    };
    return std::min(head(h.MidX, h.BotX, ox), head(h.MidY, h.BotY, oy));
}

namespace {

// A footing with its piles at node (Tx i, Ty j), turned by the node's column angle.
template <class Add, class Jointed, class FirstType>
void PlaceFooting(ImportTables& t, const PileInput& p, int16_t kiso, int32_t i, int32_t j,
                  int32_t b, float x0, float y0, int16_t category, const std::string& name, Add add,
                  Jointed jointed, FirstType firstType) {
    const Kui_Kiso& F = p.Kiso[kiso - 1];
    // For a jointed pile the first segment's type stands in, so that Kui_Footing has a code and
    // size to lay out the piles with.
    const int16_t pileType = F.TypeNo >= 1 ? F.TypeNo : firstType(F.HaichiNo);
    const Kui_Type* type = pileType >= 1 ? &p.Types[pileType - 1] : nullptr;
    const Kui_KisoKeijo* layout = F.KeijoNo >= 1 && F.KeijoNo < static_cast<int32_t>(p.Keijo.size())
                                      ? &p.Keijo[F.KeijoNo]
                                      : nullptr;
    const FootingLayout f = Kui_Footing(F.Pattern, F.SizeX, F.SizeY, layout,
                                        type ? type->Code : std::string(), type ? type->Kei : 0);
    const Inp_NodeHari& h = t.NodeHari.at(j, i, b);
    // A direction at 999998 or more has no usable level. If only one is that high, min picks the
    // other; if both are, the base level steps in.
    const float z = h.MidX >= 999998 && h.MidY >= 999998 ? Node_GetBaseLevel(t, i, j, b)
                                                         : std::min(h.MidX, h.MidY);
    const members::Mem_KisoDanmen* section = t.KisoDanmen.get(kiso);
    // The head sits 10 above the level one footing thickness below z: z -500 with thickness 800
    // gives -1290.
    const float head = z - (section ? section->Size[1] : F.Atsu) + 10;
    const int16_t k = t.NodeKakudo.at(j, i);
    // Reverses the sense of the node's angle: 30 becomes 330 and -30 becomes 30.
    const float angle = k >= 1 ? 360.0f - k : k < 0 ? static_cast<float>(-k) : 0.0f;
    // Moves the layout's reference point onto the node first and turns about the node afterwards;
    // in the other order the shift would not turn with the footing.
    auto place = [&](const std::array<double, 2>& local, float& x, float& y) {
        x = static_cast<float>(x0 + local[0] - f.rx);
        y = static_cast<float>(y0 + local[1] - f.ry);
        if (angle != 0) Inp_Point_Kaiten(angle, x0, y0, x, y, x, y);
    };
    members::Mem_Buzai m;
    m.Syu = members::KindFooting;
    m.Bunrui = category;
    m.Name = name;
    m.Kai1 = m.Kai2 = static_cast<int16_t>(b);
    m.DanmenNo = kiso;
    m.Zahyo1.resize(static_cast<int16_t>(f.outline.size()));
    for (std::size_t c = 0; c < f.outline.size(); ++c) {
        const int32_t n = static_cast<int32_t>(c) + 1;
        place(f.outline[c], m.Zahyo1.X(n), m.Zahyo1.Y(n));
        m.Zahyo1.Z(n) = z;
    }
    t.ImpBuzai.push_back(std::move(m));
    for (const auto& local : f.piles) {
        float x = 0, y = 0;
        place(local, x, y);
        // A pile type goes before a jointed pile. With neither, the footing stands without piles.
        if (F.TypeNo >= 1)
            add(F.TypeNo, x, y, head, head - p.Types[F.TypeNo - 1].Nagasa);
        else if (firstType(F.HaichiNo) >= 1)
            jointed(F.HaichiNo, x, y, head);
    }
}

}  // namespace

// Places whatever each node's name stands for, looked up as a footing, then a pile type, then a
// jointed pile. A name found in none of them places nothing. New parts are appended to t.ImpBuzai,
// so a second call would add them again.
void Kui_PlacePiles(ImportTables& t, const PileInput& p) {
    if (!p.complete) return;
    const int16_t category = Category_GetNo(t, "杭");
    for (int32_t i = 1; i <= t.TxListNum; ++i) {
        for (int32_t j = 1; j <= t.TyListNum; ++j) {
            const std::string& s = p.NodeKuiName.at(i, j);
            if (s.empty() || s == "*") continue;
            const int16_t kiso = Kui_GetKisoNo(p, s);
            const int16_t type = Kui_GetTypeNo(p, s);
            const int16_t joint = Kui_GetHaichiNo(p, s);
            // This floor is used for reading levels and for the footing part; the pile parts
            // themselves always go on floor 1.
            const int32_t b = 1 + t.NodeKaiBase.at(j, i);
            const float x0 = Node_GetX(t, i, j, 1), y0 = Node_GetY(t, i, j, 1);
            // One name serves all parts at this node, footing and piles alike. An axis beyond its
            // list adds an empty text.
            const std::string name = Buzai_MakeName(
                t, "Ple", t.KaiListNum >= 1 ? t.KaiList[1].KaiName : "",
                i < static_cast<int32_t>(t.TxList.size()) ? t.TxList[i].KaiName : "",
                j < static_cast<int32_t>(t.TyList.size()) ? t.TyList[j].KaiName : "", "", 0, 0);
            // Appends one straight vertical pile from z1 down to z2; k is both the pile type
            // number and its section row.
            auto add = [&](int16_t k, float x, float y, float z1, float z2) {
                members::Mem_Buzai m;
                m.Syu = members::KindPile;
                m.Bunrui = category;
                m.Name = name;
                m.Kai1 = m.Kai2 = 1;
                m.DanmenNo = k;
                m.Zahyo1.resize(2);
                m.Zahyo1.Num = 0;  // the pile line holds its two points without a count
                m.Zahyo1.X(1) = m.Zahyo1.X(2) = x;
                m.Zahyo1.Y(1) = m.Zahyo1.Y(2) = y;
                m.Zahyo1.Z(1) = z1;
                m.Zahyo1.Z(2) = z2;
                t.ImpBuzai.push_back(std::move(m));
            };
            // A jointed pile's segments from the head down; segments of no known type take no
            // length.
            auto jointed = [&](int16_t h, float x, float y, float top) {
                for (const Kui_Segment& seg : p.Haichi[h - 1].Segments) {
                    if (seg.TypeNo < 1) continue;
                    add(seg.TypeNo, x, y, top, top - seg.Nagasa);
                    // The next segment starts where this one ends: from -1000, lengths 5000 and
                    // 3000 give -1000 to -6000 and -6000 to -9000.
                    top -= seg.Nagasa;
                }
            };
            // Gives 0 for no jointed pile, for one without segments and for one whose first
            // segment has an unknown type. In each case the jointed pile is not placed, even if
            // later segments have known types.
            auto firstType = [&](int16_t h) -> int16_t {
                return h >= 1 && !p.Haichi[h - 1].Segments.empty()
                           ? p.Haichi[h - 1].Segments[0].TypeNo
                           : int16_t{0};
            };
            if (kiso >= 1) {
                PlaceFooting(t, p, kiso, i, j, b, x0, y0, category, name, add, jointed, firstType);
            } else if (type >= 1) {
                const float head = Kui_GetTopLevel(t, p, i, j, b, type);
                add(type, x0, y0, head, head - p.Types[type - 1].Nagasa);
            } else if (firstType(joint) >= 1) {
                jointed(joint, x0, y0, Kui_GetTopLevel(t, p, i, j, b, firstType(joint)));
            }
        }
    }
}

}  // namespace plenova::import::structural
