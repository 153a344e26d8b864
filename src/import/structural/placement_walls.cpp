// Walls and vertical braces of pass 2 ("PLM3"): one member per bay between two nodes of an axis
// line and two floors, carried on over further spans with "=", or marked with "||" where the
// member of the floor above continues down.

#include <algorithm>

#include "import/structural/handoff.h"
#include "import/structural/placement.h"
#include "import/structural/placement_detail.h"
#include "import/structural/record_reader.h"

namespace plenova::import::structural {

using namespace placement_detail;

namespace {

// Marks the nodes of every floor's outer girder boundary with the directions the walk took
// there: "R" +x, "U" +y, "L" -x, "D" -y (up to two letters per node).
Table3<std::string> BoundaryMarks(const ImportTables& t) {
    Table3<std::string> marks;
    marks.create(t.KaiListNum, t.TyListNum, t.TxListNum);
    auto girder = [](const std::string& field) { return !field.empty() && field != "="; };
    for (int32_t f = 1; f <= t.KaiListNum; ++f) {
        int32_t sx = 0, sy = 0;
        for (int32_t x = 1; x <= t.TxListNum - 1 && sx == 0; ++x)
            for (int32_t y = 1; y <= t.TyListNum - 1; ++y)
                if (girder(t.SpanHariX.at(f, y, x)) && girder(t.SpanHariY.at(f, y, x))) {
                    sx = x;
                    sy = y;
                    break;
                }
        if (sx == 0) continue;
        marks.set(f, sy, sx, "D");
        char previous = 'D';
        int32_t x = sx, y = sy;
        // Every step adds a letter to a node holding fewer than two: the walk is bounded.
        for (;;) {
            struct Move {
                char letter;
                int32_t dx, dy;
                const std::string& field;
            };
            const Move right{'R', 1, 0, t.SpanHariX.at(f, y, x)};
            const Move up{'U', 0, 1, t.SpanHariY.at(f, y, x)};
            const Move left{'L', -1, 0, t.SpanHariX.at(f, y, x - 1)};
            const Move down{'D', 0, -1, t.SpanHariY.at(f, y - 1, x)};
            const Move* order[3];
            switch (previous) {
                case 'R':
                    order[0] = &down, order[1] = &right, order[2] = &up;
                    break;
                case 'U':
                    order[0] = &right, order[1] = &up, order[2] = &left;
                    break;
                case 'L':
                    order[0] = &up, order[1] = &left, order[2] = &down;
                    break;
                default:
                    order[0] = &left, order[1] = &down, order[2] = &right;
                    break;
            }
            const Move* move = nullptr;
            for (const Move* m : order)
                if (!m->field.empty()) {
                    move = m;
                    break;
                }
            std::string* here = marks.get(f, y, x);
            if (!move || !here || here->size() >= 2) break;
            here->push_back(move->letter);
            x += move->dx;
            y += move->dy;
            if (x < 1 || x > t.TxListNum || y < 1 || y > t.TyListNum) break;
            std::string* there = marks.get(f, y, x);
            if (there->size() <= 1) there->push_back(move->letter);
            if (there->size() >= 2 || (x == sx && y == sy)) break;
            previous = move->letter;
        }
    }
    return marks;
}

// Sets the points of a wall or brace over one span at the pair `pair` (1 the start node, 2 the
// end node …) from node (ty, tx) on floors f and f + 1.
void SetPair(const ImportTables& t, Mem_Buzai& m, int32_t pair, int32_t f, int32_t ty, int32_t tx,
             bool memberLevel) {
    const Inp_Node& foot = NodeAt(t, f, ty, tx);
    const Inp_Node& head = NodeAt(t, f + 1, ty, tx);
    SetPoint(m.Zahyo1, 2 * pair - 1, foot.GX, foot.GY, memberLevel ? foot.Lvl : foot.Z);
    SetPoint(m.Zahyo1, 2 * pair, head.GX, head.GY, memberLevel ? head.Lvl : head.Z);
}

// A wall carried over a span of no length (merged nodes) and on further has a foot point as far
// from its start as its end: it is reduced to its first and last pairs.
void ReduceFoldedWalls(ImportTables& t, int16_t category) {
    for (Mem_Buzai& m : t.ImpBuzai) {
        Mem_Zahyo& z = m.Zahyo1;
        if (m.Bunrui != category || z.Num <= 5 || !z.holds(z.Num)) continue;
        const int32_t n = z.Num;
        auto dist2 = [&](int32_t p) {
            const double dx = z.X(p) - z.X(1), dy = z.Y(p) - z.Y(1);
            return dx * dx + dy * dy;
        };
        const double end = dist2(n - 1);
        bool folded = false;
        for (int32_t p = 3; p <= n - 3; p += 2) folded = folded || dist2(p) >= end;
        if (!folded) continue;
        for (int32_t p = 3; p <= 4; ++p) {
            z.X(p) = z.X(n - 4 + p);
            z.Y(p) = z.Y(n - 4 + p);
            z.Z(p) = z.Z(n - 4 + p);
        }
        z.Num = 4;
    }
}

}  // namespace

int16_t KabeDanmen_GetNo(const ImportTables& t, std::string_view name) {
    return FirstNamed(t.KabeDanmen, name);
}
int16_t BraceDanmen_GetNo(const ImportTables& t, std::string_view name) {
    return FirstNamed(t.BraceDanmen, name);
}
int16_t BraceZai_GetNo(const ImportTables& t, std::string_view name) {
    return FirstNamed(t.BraceZai, name);
}
int16_t KabeKaikou_GetNo(const ImportTables& t, std::string_view name) {
    for (std::size_t k = 0; k < t.KabeKaikou.size(); ++k)
        if (t.KabeKaikou[k].Name == name) return static_cast<int16_t>(k + 1);
    return 0;
}

void Haichi_KabeBrace(ImportTables& t) {
    std::vector<ImportTables::Pending> entries = std::move(t.PendKabe);
    t.PendKabe.clear();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.key < b.key; });
    Table3<std::string> marks;
    if (t.BraceOutlineSw == -1) marks = BoundaryMarks(t);
    const int16_t wallCategory = Category_GetNo(t, "壁");
    const int16_t braceCategory = Category_GetNo(t, "ブレース");
    int16_t shape = 0;
    bool dropped = false;      // a field made no member: carry-overs wait for the next one
    bool markBlock = false;    // a "||" block is open: carry-overs are ignored
    std::size_t lastMade = 0;  // the wall or brace made last (members before it are not ours)
    std::vector<std::string> f;
    for (const ImportTables::Pending& e : entries) {
        if (!Rec_Split(e.text, f)) continue;
        const bool tyAxis = e.key.direction == 1;
        const int32_t axis = e.key.axis;
        const int32_t floor = e.key.floor;
        // The bay reaches the floor above: the top floor has none.
        if (floor < 1 || floor >= t.KaiListNum) continue;
        const int32_t spans = tyAxis ? t.TxListNum - 1 : t.TyListNum - 1;
        for (std::size_t n = 3; n < f.size(); ++n) {
            const int32_t s = static_cast<int32_t>(n) - 2;
            if (s > spans) break;
            const std::string field = Trimmed(f[n]);
            const int32_t x1 = tyAxis ? s : axis, y1 = tyAxis ? axis : s;
            const int32_t x2 = tyAxis ? s + 1 : axis, y2 = tyAxis ? axis : s + 1;
            const int16_t wall = KabeDanmen_GetNo(t, field);
            const int16_t brace = BraceDanmen_GetNo(t, field);
            if (brace > 0) shape = BraceZai_GetNo(t, t.BraceDanmen.rows[brace].Name2);
            if (field == "*") {
                markBlock = false;
                continue;
            }
            if (field == "=") {
                // Only a wall or brace of these records is carried on. Before the first one the
                // member made last is a girder or column, which a carry-over would turn into a
                // wall outline (two more points) and spoil; the field then carries nothing.
                if (lastMade == 0 || dropped || markBlock) continue;
                Mem_Buzai& m = t.ImpBuzai[lastMade - 1];
                if (m.Syu == members::KindBrace) {
                    SetPair(t, m, 2, floor, y2, x2, true);
                } else {
                    const int16_t pairs = static_cast<int16_t>(m.Zahyo1.Num / 2 + 1);
                    m.Zahyo1.Num = static_cast<int16_t>(2 * pairs);
                    m.Zahyo1.ZNum = m.Zahyo1.Num;
                    m.Zahyo1.X.redimPreserve(m.Zahyo1.Num);
                    m.Zahyo1.Y.redimPreserve(m.Zahyo1.Num);
                    m.Zahyo1.Z.redimPreserve(m.Zahyo1.Num);
                    SetPair(t, m, pairs, floor, y2, x2, false);
                }
                (tyAxis ? m.TxNo[1] : m.TyNo[1]) = static_cast<int16_t>(s + 1);
                continue;
            }
            if (field == "||") {
                if (dropped) continue;
                (tyAxis ? t.BraceMarkX : t.BraceMarkY).set(floor, y1, x1, "*");
                markBlock = true;
                continue;
            }
            markBlock = false;
            if (wall < 1 && brace < 1) {
                dropped = true;
                continue;
            }
            dropped = false;
            Mem_Buzai m;
            m.Kai1 = static_cast<int16_t>(floor);
            m.Kai2 = static_cast<int16_t>(floor + 1);
            m.TxNo = {static_cast<int16_t>(x1), static_cast<int16_t>(x2)};
            m.TyNo = {static_cast<int16_t>(y1), static_cast<int16_t>(y2)};
            const std::string& floorName = AxisName(t.KaiList, floor);
            const std::string& txName = AxisName(t.TxList, x1);
            const std::string& tyName = AxisName(t.TyList, y1);
            m.Zahyo1.resize(4);
            m.Zahyo1.ZNum = 4;
            if (wall >= 1) {
                m.Syu = members::KindWall;
                m.Bunrui = wallCategory;
                m.DanmenNo = wall;
                m.Work1 =
                    wall < static_cast<int32_t>(t.KabeKaikouNo.size()) ? t.KabeKaikouNo[wall] : 0;
                m.Name = Buzai_MakeName(t, "Wal", floorName, txName, tyName, field, wall, 0);
                SetPair(t, m, 1, floor, y1, x1, false);
                SetPair(t, m, 2, floor, y2, x2, false);
            } else {
                m.Syu = members::KindBrace;
                m.Bunrui = braceCategory;
                m.DanmenNo = brace;
                m.BraceZaiNo = shape;
                m.Name = Buzai_MakeName(t, "Brc", floorName, txName, tyName, field, 0, 0);
                m.Zahyo1.Z.redimPreserve(6);
                m.Zahyo1.ZNum = 6;
                SetPair(t, m, 1, floor, y1, x1, true);
                SetPair(t, m, 2, floor, y2, x2, true);
                const std::string& mark = marks.at(floor, y1, x1);
                if (!mark.empty()) {
                    const char a = mark.front(), b = mark.back();
                    const char minus = tyAxis ? 'R' : 'U', plus = tyAxis ? 'L' : 'D';
                    if (a == minus || b == minus)
                        m.setBraceSide(-1);
                    else if (a == plus || b == plus)
                        m.setBraceSide(1);
                }
            }
            t.ImpBuzai.push_back(std::move(m));
            lastMade = t.ImpBuzai.size();
        }
    }
    ReduceFoldedWalls(t, wallCategory);
}

}  // namespace plenova::import::structural
