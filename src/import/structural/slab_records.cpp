// The slab records of pass 2: panel slab codes ("PLS1"), triangular cantilever slabs at a
// corner ("PLS4") and horizontal braces ("PLS5"); cantilever slabs along an edge ("PLS2") and
// corner slabs ("PLS3") have their own file.

#include "import/structural/handoff.h"
#include "import/structural/input_text.h"
#include "import/structural/placement_detail.h"
#include "import/structural/plane.h"
#include "import/structural/record_reader.h"
#include "import/structural/slab_detail.h"
#include "import/structural/slabs.h"

namespace plenova::import::structural {

using namespace placement_detail;

namespace slab_detail {

// The order of the two floors is not checked, so a pair written from high to low comes back with
// last below first; callers must expect that. Parts after the second are ignored.
IndexRange SlabFloors(const ImportTables& t, const std::string& field, bool base) {
    const std::string v = Trimmed(field);
    // Only the bare word counts. "BASE" as one half of a pair is looked up like any other floor
    // name.
    if (base && v == "BASE") return IndexRange{0, 0};
    std::vector<std::string> parts = SplitAt(v, ":");
    IndexRange r;
    r.first = Kai_GetNo(t, Trimmed(parts[0]));
    r.last = parts.size() >= 2 ? Kai_GetNo(t, Trimmed(parts[1])) : r.first;
    if (r.first < 1 || r.last < 1) return IndexRange{};
    return r;
}

// Both names must be found in the same direction. With `want` 0, a pair whose names exist in both
// lists therefore counts as Tx. The numbers stay in the order written and are not sorted.
AxisPair LookUpPair(const ImportTables& t, const std::string& field, int want) {
    AxisPair p;
    std::vector<std::string> parts = SplitAt(Trimmed(field), ":");
    if (parts.size() < 2) return p;
    const std::string a = Trimmed(parts[0]), b = Trimmed(parts[1]);
    if (want != 1) {
        p.a = Tori_GetNoX(t, a), p.b = Tori_GetNoX(t, b);
        if (p.a > 0 && p.b > 0) {
            p.direction = 2;
            return p;
        }
    }
    if (want != 2) {
        p.a = Tori_GetNoY(t, a), p.b = Tori_GetNoY(t, b);
        if (p.a > 0 && p.b > 0) {
            p.direction = 1;
            return p;
        }
    }
    // A fresh pair, so that numbers from a half-found lookup do not reach the caller.
    return AxisPair{};
}

bool TwoPairs(const ImportTables& t, const std::string& first, const std::string& second,
              int16_t& x1, int16_t& x2, int16_t& y1, int16_t& y2) {
    const AxisPair p = LookUpPair(t, first, 0);
    if (p.direction == 0) return false;
    // The second pair must be of the other direction, so two Tx pairs fail. The four outputs are
    // written only on success.
    const AxisPair q = LookUpPair(t, second, p.direction == 2 ? 1 : 2);
    if (q.direction == 0) return false;
    const AxisPair& xs = p.direction == 2 ? p : q;
    const AxisPair& ys = p.direction == 2 ? q : p;
    x1 = xs.a, x2 = xs.b, y1 = ys.a, y2 = ys.b;
    return true;
}

}  // namespace slab_detail

using namespace slab_detail;

namespace {

// "PLS1": the slab codes of the panels, row by row.
void PanelCodes(ImportTables& t, const std::vector<std::string>& f) {
    if (f.size() < 4) return;
    const IndexRange floors = SlabFloors(t, f[1], true);
    const AxisPair pair = LookUpPair(t, f[2], 0);
    if (floors.last < floors.first || pair.direction == 0) return;
    const bool txRows = pair.direction == 2;
    // There is one panel fewer than there are axes in the direction the codes run.
    const int32_t panels = txRows ? t.TyListNum - 1 : t.TxListNum - 1;
    for (int32_t floor = floors.first; floor <= floors.last; ++floor) {
        // The pair names the axes that bound the strips, so 2:4 covers strips 2 and 3, and each of
        // them gets the same codes. A pair written in descending order sets nothing.
        for (int32_t r = pair.a; r <= pair.b - 1; ++r) {
            for (std::size_t n = 3; n < f.size(); ++n) {
                // Codes start at field 3, which is panel 1.
                const int32_t p = static_cast<int32_t>(n) - 2;
                if (p > panels) break;  // more codes than panels: the rest addresses nothing
                // The key order is floor, Ty panel, Tx panel, so the strip and the position along
                // it change places with the direction.
                if (txRows)
                    t.SlabCode.set(floor, p, r, f[n]);
                else
                    t.SlabCode.set(floor, r, p, f[n]);
            }
        }
    }
}

// "PLS4": a three-corner cantilever slab at a corner with a tip beam along its third side.
void CornerTriangles(ImportTables& t, const std::vector<std::string>& f) {
    if (f.size() < 6) return;
    const IndexRange floors = SlabFloors(t, f[1], true);
    int16_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // "BASE" (floor 0) is a floor of the record: its categories are registered, but members
    // are made only above floor 0.
    if (floors.last < floors.first || !TwoPairs(t, f[2], f[3], x1, x2, y1, y2)) return;
    const int16_t slabCat = Category_GetNo(t, "片持ちスラブ");
    const int16_t beamCat = Category_GetNo(t, "先端小梁");
    // Field 5 names a row of Smd6List, whose second entry is the slab section and third the tip
    // beam section. A name that is not found makes no members.
    const int32_t row = StrTable_GetNo(t.Smd6List, Trimmed(f[5]));
    if (row < 1) return;
    const std::vector<std::string>& r = t.Smd6List[row - 1];
    const std::string slab = Trimmed(r.size() > 1 ? r[1] : "");
    const std::string tip = Trimmed(r.size() > 2 ? r[2] : "");
    const std::string code = Trimmed(f[4]);
    struct Corners {
        const char* code;
        int16_t c[5][2];  // corners 1..3, tip beam from, to: (Tx, Ty) as 1 = first, 2 = second
    };
    // The first two columns of a code spell out a right-angled triangle on the two axis pairs. For
    // "RD" the corners are (x1, y1), (x2, y1) and (x2, y2), with the right angle at (x2, y1). The
    // tip beam runs along the diagonal from (x1, y1) to (x2, y2). A new entry must keep its beam
    // ends among its own corners.
    static constexpr Corners kTable[] = {
        {"LU", {{1, 2}, {1, 1}, {2, 2}, {1, 1}, {2, 2}}},
        {"LD", {{1, 2}, {1, 1}, {2, 1}, {1, 2}, {2, 1}}},
        {"RU", {{1, 2}, {2, 1}, {2, 2}, {1, 2}, {2, 1}}},
        {"RD", {{1, 1}, {2, 1}, {2, 2}, {1, 1}, {2, 2}}},
    };
    const Corners* c = nullptr;
    for (const Corners& e : kTable)
        if (code == e.code) c = &e;
    if (!c) return;
    for (int32_t floor = std::max<int32_t>(floors.first, 1); floor <= floors.last; ++floor) {
        // Rows 0 to 2 of the entry are the slab corners, rows 3 and 4 the two ends of the tip
        // beam.
        auto node = [&](int k, int16_t& tx, int16_t& ty) {
            tx = c->c[k][0] == 1 ? x1 : x2;
            ty = c->c[k][1] == 1 ? y1 : y2;
        };
        Mem_Buzai m = FloorMember(members::KindSlab, slabCat, floor);
        m.DanmenNo = SlabDanmen_GetNo(t, slab);
        m.Name = Buzai_MakeName(t, "Slb", AxisName(t.KaiList, floor), "", "", slab, 0, 0);
        m.Zahyo1.resize(3);
        m.Zahyo1.ZNum = 3;
        for (int k = 0; k < 3; ++k) {
            int16_t tx = 0, ty = 0;
            node(k, tx, ty);
            SetPoint(m.Zahyo1, k + 1, Node_GetX(t, tx, ty, floor), Node_GetY(t, tx, ty, floor),
                     NodeAt(t, floor, ty, tx).Z);
        }
        m.TxNo = {x1, x2};
        m.TyNo = {y1, y2};
        t.ImpBuzai.push_back(std::move(m));
        // The slab is made in any case; the tip beam only when its section is known.
        if (KobariDanmen_GetNo(t, tip) > 0) {
            int16_t ax = 0, ay = 0, bx = 0, by = 0;
            node(3, ax, ay);
            node(4, bx, by);
            Kobari_Add(t, beamCat, floor, tip, Node_GetX(t, ax, ay, floor),
                       Node_GetY(t, ax, ay, floor), NodeAt(t, floor, ay, ax).Z,
                       Node_GetX(t, bx, by, floor), Node_GetY(t, bx, by, floor),
                       NodeAt(t, floor, by, bx).Z, ax, ay, bx, by, 0, 0);
        }
    }
}

// "PLS5": horizontal braces, one per group of two axis pairs and a section on every floor.
void HorizontalBraces(ImportTables& t, const std::vector<std::string>& f) {
    if (f.size() < 5) return;
    const IndexRange floors = SlabFloors(t, f[1], false);
    if (floors.empty()) return;
    const int32_t highest = static_cast<int32_t>(f.size()) - 1;
    // Groups of three fields start at field 2. A record of 8 fields has highest 7 and so two
    // groups, fields 2 to 4 and 5 to 7. Left-over fields that make no full group are ignored.
    for (int32_t n = 1; n <= (highest - 1) / 3; ++n) {
        int16_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        // A group with an unknown axis ends the record, while the braces of the groups before it
        // remain.
        if (!TwoPairs(t, f[3 * n - 1], f[3 * n], x1, x2, y1, y2)) return;
        const std::string section = Trimmed(f[3 * n + 1]);
        const int16_t category = Category_GetNo(t, "水平ブレース");
        for (int32_t floor = floors.first; floor <= floors.last; ++floor) {
            Mem_Buzai m = FloorMember(members::KindBrace, category, floor);
            m.DanmenNo = BraceDanmen_GetNo(t, section);
            m.Name = Buzai_MakeName(t, "Brc", AxisName(t.KaiList, floor), "", "", section, 0, -1);
            m.Zahyo1.resize(4);
            m.Zahyo1.ZNum = 4;
            // The points go along the first Ty axis and then along the second, not round the
            // outline, so points 1 and 4 are diagonally opposite.
            const int16_t nodes[4][2] = {{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}};
            for (int k = 0; k < 4; ++k) {
                const int16_t tx = nodes[k][0], ty = nodes[k][1];
                // Brace points lie 10 below their nodes.
                SetPoint(m.Zahyo1, k + 1, Node_GetX(t, tx, ty, floor), Node_GetY(t, tx, ty, floor),
                         NodeAt(t, floor, ty, tx).Z - 10);
            }
            Mem_Zahyo& z = m.Zahyo1;
            Vec3 out;
            // Puts the fourth point into the plane of the first three by crossing that plane with
            // a vertical line through it. On a rectangle with heights 300, 300 and 320 the fourth
            // becomes 320. If the call returns anything but 0, the point keeps its own height.
            if (Inp3D_CrossPoint({z.X(1), z.Y(1), z.Z(1)}, {z.X(2), z.Y(2), z.Z(2)},
                                 {z.X(3), z.Y(3), z.Z(3)}, {z.X(4), z.Y(4), 0},
                                 {z.X(4), z.Y(4), 100000}, out) == 0)
                z.Z(4) = static_cast<float>(out.z);
            t.ImpBuzai.push_back(std::move(m));
        }
    }
}

}  // namespace

// Blanks are tidied before the code is read, so leading blanks do not hide it. Records with other
// codes are left before the splitting, and a record that cannot be split makes nothing.
void Haichi_Slab(ImportTables& t, std::string_view record) {
    const std::string text = Trimmed(CollapseBlanks(TrimBlanks(record)));
    const std::string code(FirstChars(text, 4));
    if (code != "PLS1" && code != "PLS2" && code != "PLS3" && code != "PLS4" && code != "PLS5")
        return;
    std::vector<std::string> f;
    if (!Rec_Split(text, f)) return;
    if (code == "PLS1") return PanelCodes(t, f);
    if (code == "PLS2") return Haichi_CantiSlab(t, f);
    if (code == "PLS3") return Haichi_CornerSlab(t, f);
    if (code == "PLS4") return CornerTriangles(t, f);
    HorizontalBraces(t, f);
}

}  // namespace plenova::import::structural
