// Placement records that change or add members once girders, columns and walls stand: wall
// openings ("PLM5"), sideways member offsets ("PLM6") and parapets on girders ("PRPT").

#include <cmath>

#include "import/structural/handoff.h"
#include "import/structural/placement.h"
#include "import/structural/placement_detail.h"
#include "import/structural/record_reader.h"

namespace plenova::import::structural {

using namespace placement_detail;

namespace {

// Changes members already in the list, or adds new ones, from single split records. Haichi_Kaikou
// and Haichi_Offset search the list for members on the named floors and axes, while Haichi_Parapet
// goes from the node tables to the girders and appends a wall over each. Offsets and parapets
// share Side, which gives the direction across a line, and Shifted, which applies a position code.
// Offsets start from the nodes, not from the member's present place, so repeating a record moves
// nothing further. A record sees only the members made before it, and a parapet takes the girder's
// position at that moment.
bool IsWall(const Mem_Buzai& m) {
    return m.Syu == members::KindWall5 || m.Syu == members::KindWall;
}

bool In(const IndexRange& r, int32_t v) {
    return !r.empty() && r.first <= v && v <= r.last;
}

// Width (cm) of a girder at end 1 or 2.
float GirderWidth(const ImportTables& t, const Mem_Buzai& g, int end) {
    const members::Mem_HariDanmen* s = t.HariDanmen.get(g.DanmenNo);
    if (!s) return 0;
    // Index 1 is the centre of the girder, so end 2 reads index 2. Steel sizes are divided by ten
    // to reach cm: a Size1 of 300 gives 30.
    const int i = end == 1 ? 0 : 2;
    if (s->Kozo == members::KozoRC || s->Kozo == members::KozoSRC) return s->B[i];
    if (s->Kozo == members::KozoS) return s->Kozai[i].Size1 / 10;
    return 0;
}

struct Vec {
    double x = 0, y = 0;
};

// The side vector of a line from (dx, dy): +X for a line along Y, +Y for a line along X, else
// the left normal, reversed when `reverse`.
Vec Side(double dx, double dy, bool reverse) {
    // Two equal points also end here, so the length divided by below is above zero. For (3, 4) the
    // left normal is (-0.8, 0.6) and the reversed one (0.8, -0.6): reversing makes the vector
    // point towards +X when the line runs towards +Y.
    if (dx == 0) return {1, 0};
    if (dy == 0) return {0, 1};
    const double l = std::hypot(dx, dy);
    Vec n{-dy / l, dx / l};
    if (reverse) n = {-n.x, -n.y};
    return n;
}

// Where a point of a line moves for a position code: on the axis shifted by `off` ("C"), or with
// its side flush at the offset ("L"/"D" on the - side, "R"/"U" on the + side). False for any
// other code.
bool Shifted(const std::string& code, Vec p, Vec off, Vec half, Vec& out) {
    if (code == "C") {
        out = {p.x + off.x, p.y + off.y};
    } else if (code == "L" || code == "D") {
        // With an offset of 20 and a half width of 15 along the side vector, "R" moves the line by
        // 5 and "L" by -5, so the outer side ends up 20 from the axis.
        out = {p.x - off.x + half.x, p.y - off.y + half.y};
    } else if (code == "R" || code == "U") {
        out = {p.x + off.x - half.x, p.y + off.y - half.y};
    } else {
        return false;
    }
    return true;
}

// Moves a column sideways by a position code.
void OffsetColumn(ImportTables& t, Mem_Buzai& c, bool txFirst, const std::string& code, float v) {
    const members::Mem_HashiraDanmen* s = c.DanmenNo ? t.HashiraDanmen.get(c.DanmenNo) : nullptr;
    float dxSize = 0, dySize = 0;  // a column without section has no size
    if (s && s->Kozo == members::KozoS) {
        dxSize = s->Kozai[0].Size1 / 10;
        dySize = s->Kozai[0].Size2 / 10;
    } else if (s) {
        dxSize = s->Dx[0];
        dySize = s->Dy[0];
    }
    float dx = 0, dy = 0;
    // Only "C" depends on which axes the record named first; the other codes carry their own
    // direction. "R" with 40 on a column 60 wide gives dx = 40 - 30 = 10.
    if (code == "C") {
        (txFirst ? dx : dy) = v;
    } else if (code == "L") {
        dx = -(v - dxSize / 2);
    } else if (code == "R") {
        dx = v - dxSize / 2;
    } else if (code == "U") {
        dy = v - dySize / 2;
    } else if (code == "D") {
        dy = -(v - dySize / 2);
    }
    Mem_Zahyo& z = c.Zahyo1;
    if (!z.holds(2)) return;
    const Inp_Node& foot = NodeAt(t, c.Kai1, c.TyNo[0], c.TxNo[0]);
    const Inp_Node& head = NodeAt(t, c.Kai2, c.TyNo[0], c.TxNo[0]);
    // Each end starts from its own node, so a column whose nodes differ between floors keeps its
    // lean. A zero shift leaves the coordinate alone, so one record for X and another for Y can
    // both act on a column.
    if (dx != 0) {
        z.X(1) = foot.X + dx;
        z.X(2) = head.X + dx;
    }
    if (dy != 0) {
        z.Y(1) = foot.Y + dy;
        z.Y(2) = head.Y + dy;
    }
    if (s && s->Kozo == members::KozoSRC) c.Zahyo2 = c.Zahyo1;
}

// Moves a girder or wall sideways by a position code.
void OffsetLine(ImportTables& t, Mem_Buzai& m, const std::string& code, float v) {
    Mem_Zahyo& z = m.Zahyo1;
    if (z.Num < 2 || !z.holds(z.Num)) return;
    const Inp_Node& n1 = NodeAt(t, m.Kai1, m.TyNo[0], m.TxNo[0]);
    const Inp_Node& n2 = NodeAt(t, m.Kai1, m.TyNo[1], m.TxNo[1]);
    const double ddx = n2.X - n1.X, ddy = n2.Y - n1.Y;
    const Vec n = Side(ddx, ddy, code == "L" || code == "R");
    const Vec off{v * n.x, v * n.y};
    auto write = [&](int32_t p, Vec node, Vec half) {
        Vec q;
        if (!Shifted(code, node, off, half, q)) return false;
        // Only coordinates in which the offset has a part are written: a line along X has off.x =
        // 0 and keeps the x of its ends. An unknown code writes nothing, and the caller stops at
        // the first point.
        if (off.x != 0) z.X(p) = static_cast<float>(q.x);
        if (off.y != 0) z.Y(p) = static_cast<float>(q.y);
        return true;
    };
    if (m.Syu == members::KindGirder) {
        const float w1 = GirderWidth(t, m, 1), w2 = GirderWidth(t, m, 2);
        if (!write(1, {n1.X, n1.Y}, {w1 / 2 * n.x, w1 / 2 * n.y})) return;
        write(2, {n2.X, n2.Y}, {w2 / 2 * n.x, w2 / 2 * n.y});
        GirderSteelLine(t, m, true);
        return;
    }
    const members::Mem_KabeDanmen* s = t.KabeDanmen.get(m.DanmenNo);
    const double th = s ? s->Atsu / 2 : 0.0;
    const Vec a{th * n.x, th * n.y};
    const int32_t last = z.Num;
    // Wall points come in pairs of foot and head: 1 and 2 stand at the first node, last - 1 and
    // last at the second. The heads therefore take the nodes one floor up.
    const Inp_Node& n1Top = NodeAt(t, m.Kai1 + 1, m.TyNo[0], m.TxNo[0]);
    const Inp_Node& n2Top = NodeAt(t, m.Kai1 + 1, m.TyNo[1], m.TxNo[1]);
    if (!write(1, {n1.X, n1.Y}, a)) return;
    write(2, {n1Top.X, n1Top.Y}, a);
    write(last - 1, {n2.X, n2.Y}, a);
    write(last, {n2Top.X, n2Top.Y}, a);
    if (last <= 4) return;
    // The pairs in between follow the moved line.
    const bool byX = std::abs(ddx) > std::abs(ddy);
    // r runs along the longer plan direction, and q is interpolated between the moved ends. For r
    // of 0, 400 and 1000 and end values q of 0 and 50, the middle point gets 0.4 * 50 = 20. Pass k
    // = 0 handles the feet, k = 1 the heads.
    auto& r = byX ? z.X : z.Y;
    auto& q = byX ? z.Y : z.X;
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t first = 1 + k, end = last - 1 + k;
        const float span = r(end) - r(first);
        if (span == 0) continue;
        for (int32_t p = 3 + k; p <= last - 3 + k; p += 2)
            q(p) = q(first) + (r(p) - r(first)) / span * (q(end) - q(first));
    }
}

}  // namespace

void Haichi_Kaikou(ImportTables& t, const std::vector<std::string>& f) {
    if (f.size() < 4) return;
    const AxisField axes = AxisFieldTxFirst(t, f[1]);
    const IndexRange floors = FloorField(t, f[2]);
    if (axes.range.empty() || floors.empty()) return;
    const bool tyAxis = axes.direction == 1;
    for (int32_t i = floors.first; i <= floors.last; ++i)
        for (int32_t a = axes.range.first; a <= axes.range.last; ++a)
            for (std::size_t n = 3; n < f.size(); ++n) {
                if (f[n] == "=" || f[n] == "*") continue;
                const int32_t s = static_cast<int32_t>(n) - 2;
                for (Mem_Buzai& m : t.ImpBuzai) {
                    if (!IsWall(m) || m.Kai1 != i) continue;
                    // A wall is found only by the node where it starts, so one carried over
                    // several spans answers to the field of its first span. The unequal axis
                    // numbers pick the walls running along the named axis, not those crossing it.
                    const bool starts =
                        tyAxis ? m.TyNo[0] == a && m.TxNo[0] == s && m.TxNo[0] != m.TxNo[1]
                               : m.TxNo[0] == a && m.TyNo[0] == s && m.TyNo[0] != m.TyNo[1];
                    if (!starts) continue;
                    // An unknown name gives 0, which replaces the opening number the wall got from
                    // its section.
                    m.Work1 = KabeKaikou_GetNo(t, Trimmed(f[n]));
                    break;
                }
            }
}

void Haichi_Offset(ImportTables& t, const std::vector<std::string>& f) {
    if (f.size() < 6) return;
    const IndexRange floors = FloorField(t, f[1]);
    const AxisField first = AxisFieldTxFirst(t, f[2]);
    const AxisField second = AxisFieldTxFirst(t, f[3]);
    if (floors.empty() || first.range.empty() || second.range.empty()) return;
    const bool txFirst = first.direction == 2;
    const std::string kinds = f[4];
    const std::string code = Trimmed(f[5]);
    const float v = f.size() > 6 ? static_cast<float>(NumberValue(f[6])) : 0.0f;
    const IndexRange& r2 = first.range;
    const IndexRange& r3 = second.range;
    for (Mem_Buzai& m : t.ImpBuzai) {
        if (!In(floors, m.Kai1)) continue;
        const int16_t tx = m.TxNo[0], ty = m.TyNo[0];
        if (m.Syu == members::KindColumn && Contains(kinds, "C")) {
            if (txFirst ? In(r2, tx) && In(r3, ty) : In(r2, ty) && In(r3, tx))
                OffsetColumn(t, m, txFirst, code, v);
            continue;
        }
        const bool girder = m.Syu == members::KindGirder && Contains(kinds, "G");
        const bool wall = IsWall(m) && Contains(kinds, "W");
        if (!girder && !wall) continue;
        // The start axis and the next one must both lie in the range: for axes 2 to 4 the starts 2
        // and 3 qualify but 4 does not, and a single axis selects no girder or wall. Columns need
        // only their own node in both ranges.
        const bool onLine = txFirst ? tx == m.TxNo[1] && In(r2, tx) && In(r3, ty) && In(r3, ty + 1)
                                    : ty == m.TyNo[1] && In(r2, ty) && In(r3, tx) && In(r3, tx + 1);
        if (onLine) OffsetLine(t, m, code, v);
    }
}

void Haichi_Parapet(ImportTables& t, const std::vector<std::string>& f) {
    if (f.size() < 5) return;
    auto codeAt = [&](std::size_t n) {
        const std::string c = n < f.size() ? Trimmed(f[n]) : std::string();
        return c.empty() || c == "*" ? std::string("C") : c;
    };
    const std::string position = codeAt(7), startCut = codeAt(8), endCut = codeAt(9);
    const int16_t category = Category_GetNo(t, "パラペット");
    const int16_t floor = Kai_GetNo(t, Trimmed(f[1]));
    const AxisField a = AxisFieldTxFirst(t, f[2]);
    if (floor < 1 || a.range.empty()) return;
    const bool onTy = a.direction == 1;  // field 2 names Ty axes: girders along X
    const IndexRange b =
        onTy ? ListRange(t.TxList, t.TxListNum, f[3]) : ListRange(t.TyList, t.TyListNum, f[3]);
    if (b.empty()) return;
    const std::string thickness = Trimmed(f[4]);
    const float th = static_cast<float>(NumberValue(thickness));
    float h = static_cast<float>(NumberValue(FieldAt(f, 5)));  // may be missing
    if (h == 0) h = t.ImpTitle.Value3;
    // The result of Shifted is not looked at further down, so unknown codes have to end here,
    // before a section or member is added.
    if (position != "C" && position != "L" && position != "R" && position != "U" && position != "D")
        return;
    // The parapet's start or end moved to the column below, on the line x = G·y + H (or y = …).
    auto cut = [&](Vec& p, const Vec& p1, const Vec& p3, int32_t column, const std::string& side,
                   bool alongX) {
        const Mem_Buzai* c = MemberAt(t, column);
        if (!c || !c->Zahyo1.holds(2)) return;
        const members::Mem_HashiraDanmen* s = t.HashiraDanmen.get(c->DanmenNo);
        const float size = Hashira_GetSize(t, column, alongX ? "X" : "Y", s ? s->Kozo : 0, 1);
        const double base = alongX ? c->Zahyo1.X(2) : c->Zahyo1.Y(2);
        // A column head at 600 and a size of 60 give 570 for "L" and 630 for "R". The end then
        // slides along the line from p1 to p3: between (0, 0) and (1000, 100), v = 30 gives y = 3.
        const double v = std::nearbyint(side == "L"   ? base - size / 2
                                        : side == "R" ? base + size / 2
                                                      : base);
        if (alongX) {
            const double g = (p3.y - p1.y) / (p3.x - p1.x);
            p = {v, p1.y + g * (v - p1.x)};
        } else {
            const double g = (p3.x - p1.x) / (p3.y - p1.y);
            p = {p1.x + g * (v - p1.y), v};
        }
    };
    int16_t section = KabeDanmen_GetNo(t, "PR" + thickness);
    auto place = [&](int32_t girder, int32_t j, int32_t k, bool alongX) {
        const Mem_Buzai* g = MemberAt(t, girder);
        if (!g || !g->Zahyo1.holds(2)) return;
        const Vec p1{std::nearbyint(g->Zahyo1.X(1)), std::nearbyint(g->Zahyo1.Y(1))};
        const Vec p2{std::nearbyint(g->Zahyo1.X(2)), std::nearbyint(g->Zahyo1.Y(2))};
        const Vec n = Side(p2.x - p1.x, p2.y - p1.y, position == "L" || position == "R");
        const Vec off{th / 2 * n.x, th / 2 * n.y};
        const float w1 = GirderWidth(t, *g, 1), w2 = GirderWidth(t, *g, 2);
        // The parapet's half thickness goes the other way from a member offset: flush with the
        // girder's side in +n for "R" and "U", in -n for "L" and "D".
        const std::string flush = position == "R" || position == "U"   ? "L"
                                  : position == "L" || position == "D" ? "R"
                                                                       : position;
        Vec q1, q3;
        // For a girder 40 wide and a parapet 12 thick, "R" arrives here as "L" and moves the line
        // by -6 + 20 = 14. The parapet's outer side then lies at 14 + 6 = 20, level with the side
        // of the girder.
        Shifted(flush, p1, off, {w1 / 2 * n.x, w1 / 2 * n.y}, q1);
        Shifted(flush, p2, off, {w2 / 2 * n.x, w2 / 2 * n.y}, q3);
        if (floor > 1) {
            // Both cuts use the uncut line, so the second does not depend on the first. The
            // inequality tests below keep the divisor of the slope in cut from being zero.
            const Vec s1 = q1, s3 = q3;
            if (alongX && s3.x != s1.x) {
                cut(q1, s1, s3, t.NodeHashira.at(j, k, floor - 1), startCut, true);
                cut(q3, s1, s3, t.NodeHashira.at(j, g->TxNo[1], floor - 1), endCut, true);
            } else if (!alongX && s3.y != s1.y) {
                cut(q1, s1, s3, t.NodeHashira.at(j, k, floor - 1), startCut, false);
                cut(q3, s1, s3, t.NodeHashira.at(g->TyNo[1], k, floor - 1), endCut, false);
            }
        }
        // The section is added with the first girder found, so a record that meets none leaves the
        // table as it was, and later girders of the record reuse the number. The name holds the
        // thickness as written: "12" and "12.0" make two sections.
        if (section == 0) {
            members::Mem_KabeDanmen& s = t.KabeDanmen.append();
            s.Name = "PR" + thickness;
            s.Atsu = th;
            s.KabeSyu = 2;
            // Haichi_KabeBrace indexes KabeKaikouNo by wall section number, so it has to grow with
            // the section table.
            t.KabeKaikouNo.resize(t.KabeDanmen.rows.size());
            section = static_cast<int16_t>(t.KabeDanmen.count());
        }
        Mem_Buzai m;
        m.Syu = members::KindWall;
        m.Bunrui = category;
        m.Kai1 = m.Kai2 = floor;
        m.DanmenNo = section;
        if (alongX) {
            m.TxNo = g->TxNo;
            m.TyNo = {static_cast<int16_t>(j), static_cast<int16_t>(j)};
        } else {
            m.TxNo = {static_cast<int16_t>(k), static_cast<int16_t>(k)};
            m.TyNo = g->TyNo;
        }
        m.Name = MemberName(t, "PPT", floor, m.TxNo[0], m.TyNo[0], "", 0);
        m.Zahyo1.resize(4);
        m.Zahyo1.ZNum = 4;
        const float z1 = g->Zahyo1.Z(1), z3 = g->Zahyo1.Z(2);
        SetPoint(m.Zahyo1, 1, static_cast<float>(q1.x), static_cast<float>(q1.y), z1);
        SetPoint(m.Zahyo1, 2, static_cast<float>(q1.x), static_cast<float>(q1.y), z1 + h);
        SetPoint(m.Zahyo1, 3, static_cast<float>(q3.x), static_cast<float>(q3.y), z3);
        SetPoint(m.Zahyo1, 4, static_cast<float>(q3.x), static_cast<float>(q3.y), z3 + h);
        // The append may move the members in memory, so g must not be used after it.
        t.ImpBuzai.push_back(std::move(m));
    };
    if (onTy) {
        // The inner loop takes the start node of each bay, so the last axis only ends one: a range
        // of 1 to 4 gives bays at 1, 2 and 3.
        for (int32_t j = a.range.first; j <= a.range.last; ++j)
            for (int32_t k = b.first; k <= b.last - 1; ++k)
                place(t.NodeHariX.at(j, k, floor), j, k, true);
    } else {
        for (int32_t k = a.range.first; k <= a.range.last; ++k)
            for (int32_t j = b.first; j <= b.last - 1; ++j)
                place(t.NodeHariY.at(j, k, floor), j, k, false);
    }
}

}  // namespace plenova::import::structural
