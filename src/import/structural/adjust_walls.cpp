// The member adjustment pass for walls, braces and wall openings.

#include <algorithm>
#include <cmath>

#include "geometry/plane_geometry.h"
#include "import/structural/adjust.h"
#include "import/structural/input_text.h"
#include "import/structural/placement_detail.h"
#include "import/structural/plane.h"

namespace plenova::import::structural {

using namespace placement_detail;
using namespace adjust_detail;

namespace {

// Gives the steps below one way to read the member and the tables along its plan direction, so
// that they need no separate code for X and Y. Points are numbered from 1 and come in pairs: an
// odd point is a foot, the even point after it is its head. The view holds references, so whatever
// a step changes lands in the member itself, and the next step starts from it.
struct WallView {
    ImportTables& t;
    Mem_Buzai& m;
    bool alongY;

    Mem_Zahyo& z() { return m.Zahyo1; }
    // The foot of the last pair; its head is q() + 1. With four points this is 3, with six it is
    // 5.
    int32_t q() const { return m.Zahyo1.Num - 1; }
    // The node of pair p (1, 3, …).
    int32_t nodeTy(int32_t p) const { return alongY ? m.TyNo[0] + (p - 1) / 2 : m.TyNo[0]; }
    // Pairs advance along the member's own axis and stay put on the other. Foot 5 is the third
    // pair, so its offset is (5 - 1) / 2 = 2, and a wall along X that starts at axis 3 reads axis
    // 5.
    int32_t nodeTx(int32_t p) const { return alongY ? m.TxNo[0] : m.TxNo[0] + (p - 1) / 2; }
    const Inp_NodeHari& hari(int32_t ty, int32_t tx, int32_t f) const {
        return t.NodeHari.at(ty, tx, f);
    }
    // Returns the level table by reference. The first index is the side of the node, the second is
    // 0 for the level that cuts a foot and 1 for the level that cuts a head.
    const float (&size(const Inp_NodeHari& h) const)[2][2] { return alongY ? h.SizeY : h.SizeX; }
    uint8_t flag(const Inp_NodeHari& h) const { return alongY ? h.FlgY : h.FlgX; }
    const Table3<int32_t>& girders() const { return alongY ? t.NodeHariY : t.NodeHariX; }
};

// Step 1: the foot carried down through the floors marked as continued.
void CarryDown(WallView& w, bool brace) {
    ImportTables& t = w.t;
    Mem_Buzai& m = w.m;
    const Table3<std::string>& marks = w.alongY ? t.BraceMarkY : t.BraceMarkX;
    // The marks are read at the first node only, one floor below the one reached so far. From
    // floor 4 with "*" on floors 3 and 2 but not on 1, f ends at 2. The test f > 1 keeps the
    // lookup from going below floor 1.
    int32_t f = m.Kai1;
    while (f > 1 && marks.at(f - 1, m.TyNo[0], m.TxNo[0]) == "*") --f;
    if (f >= m.Kai1) return;
    Mem_Zahyo& z = w.z();
    // A brace takes its two feet, points 1 and 3, straight from the nodes of the lower floor.
    // Whether it has a shape number decides which of the node's two levels applies.
    if (brace) {
        const Inp_Node& a = NodeAt(t, f, m.TyNo[0], m.TxNo[0]);
        const Inp_Node& b = NodeAt(t, f, m.TyNo[1], m.TxNo[1]);
        const bool shaped = m.BraceZaiNo >= 1;
        SetPoint(z, 1, a.GX, a.GY, shaped ? a.Z : a.Lvl);
        SetPoint(z, 3, b.GX, b.GY, shaped ? b.Z : b.Lvl);
    } else {
        // A wall foot keeps the offset it had from its own node. With a foot at X 130, its node at
        // 100 and the lower node at 110, the new foot is at 140. The foot level comes from the
        // lower node.
        for (int32_t p = 1; p + 1 <= z.Num; p += 2) {
            const Inp_Node& low = NodeAt(t, f, w.nodeTy(p), w.nodeTx(p));
            const Inp_Node& own = NodeAt(t, m.Kai1, w.nodeTy(p), w.nodeTx(p));
            SetPoint(z, p, low.GX + (z.X(p) - own.GX), low.GY + (z.Y(p) - own.GY), low.Z);
        }
    }
    // Written last, because the wall branch above still needs the old floor to find the offsets.
    // The later steps read Kai1 and so work with the girders and columns of the lower floor.
    m.Kai1 = static_cast<int16_t>(f);
}

// Step 2: feet and heads cut to the girder levels.
void CutToGirders(WallView& w) {
    Mem_Zahyo& z = w.z();
    for (int32_t p = 1; p + 1 <= z.Num; p += 2) {
        // The last pair reads the second side of its node, the pairs before it the first side.
        const int s = p + 1 == z.Num ? 1 : 0;
        const Inp_NodeHari& lower = w.hari(w.nodeTy(p), w.nodeTx(p), w.m.Kai1);
        const Inp_NodeHari& upper = w.hari(w.nodeTy(p), w.nodeTx(p), w.m.Kai2);
        const float bottom = w.size(lower)[s][0];
        float top = w.size(upper)[s][1];
        // Keeps the height positive when the head level would fall below the foot level.
        // kNoGirderLevel marks a side without a level, so the two are compared only when both are
        // real.
        if (bottom < kNoGirderLevel && top < kNoGirderLevel && top < bottom) top = bottom + 1;
        if (w.flag(lower) != 0 && bottom < kNoGirderLevel) {
            const float dz = z.Z(p + 1) - z.Z(p);
            // The share of the height that is cut off. With the foot at 0, the head at 300 and
            // bottom at 30, r is 0.1. When foot and head have the same level the plain difference
            // replaces the ratio, which avoids a division by zero.
            const float r = dz != 0 ? (bottom - z.Z(p)) / dz : bottom - z.Z(p);
            // The foot slides along the line to its head, so a leaning edge keeps its slope. If
            // the head stands 20 further in X, the foot moves by 2.
            z.X(p) += (z.X(p + 1) - z.X(p)) * r;
            z.Y(p) += (z.Y(p + 1) - z.Y(p)) * r;
            z.Z(p) = bottom;
        }
        if (w.flag(upper) != 0 && top < kNoGirderLevel) {
            // Taken again from the foot as it now stands. Going on with the same numbers and top
            // at 270, dz is 270 and r is 30 / 270, so the head moves back by 18 / 9 = 2, which
            // lies on the original line.
            const float dz = z.Z(p + 1) - z.Z(p);
            const float r = dz != 0 ? (z.Z(p + 1) - top) / dz : z.Z(p + 1) - top;
            z.X(p + 1) -= (z.X(p + 1) - z.X(p)) * r;
            z.Y(p + 1) -= (z.Y(p + 1) - z.Y(p)) * r;
            z.Z(p + 1) = top;
        }
    }
}

// Step 3: the ends at the column faces.
void EndsAtColumns(WallView& w) {
    ImportTables& t = w.t;
    Mem_Buzai& m = w.m;
    Mem_Zahyo& z = w.z();
    const int32_t q = w.q();
    // Two pairs are needed, since a last foot below 3 leaves no second end to move.
    if (q < 3) return;
    // Both columns are looked up on the lowest floor of the member, which the carry-down may have
    // changed.
    const int32_t n1 = ColumnAt(t, m.TyNo[0], m.TxNo[0], m.Kai1, w.alongY);
    const int32_t n2 = ColumnAt(t, m.TyNo[1], m.TxNo[1], m.Kai1, w.alongY);
    const Mem_Buzai* c1 = MemberAt(t, n1);
    const Mem_Buzai* c2 = MemberAt(t, n2);
    const char* dir = w.alongY ? "Y" : "X";
    auto size = [&](int32_t no, const Mem_Buzai& c, int32_t p) {
        return Hashira_GetSize(t, no, dir, ColumnState(t, c), p);
    };
    const double dx = z.X(q) - z.X(1), dy = z.Y(q) - z.Y(1);
    // A member that is skew in plan needs both coordinates moved. Feet and heads are projected
    // separately, so the bottom line and the top line each keep their own direction.
    if (dx != 0 && dy != 0) {
        // Moves point `moved` onto the line through points a and b, from the face point of the
        // column's point cp.
        auto onto = [&](const Mem_Buzai& c, int32_t no, int32_t cp, double theta0, int32_t moved,
                        int32_t a, int32_t b) {
            double fx = 0, fy = 0, px = 0, py = 0;
            FacePoint(c, cp, size(no, c, cp), theta0, fx, fy);
            geometry::Get_PerpFoot(fx, fy, z.X(a), z.Y(a), z.X(b), z.Y(b), px, py);
            z.X(moved) = static_cast<float>(px);
            z.Y(moved) = static_cast<float>(py);
        };
        if (c1) {
            if (w.alongY) {
                onto(*c1, n1, 1, 90, 1, 1, q);
                onto(*c1, n1, 2, 90, 2, 2, q + 1);
            } else {
                onto(*c1, n1, 1, 0, 1, 3, 1);
                onto(*c1, n1, 2, 0, 2, 4, 2);
            }
        }
        if (c2) {
            // The far end uses the angles opposite to those of the near end: -90 against 90 along
            // Y, 180 against 0 along X.
            const double theta0 = w.alongY ? -90 : 180;
            onto(*c2, n2, 1, theta0, q, 1, q);
            onto(*c2, n2, 2, theta0, q + 1, 2, q + 1);
        }
        return;
    }
    // Along X in plan (dy = 0) or along Y (dx = 0, also when both ends share one plan point).
    const bool planY = dx == 0;
    // Returns a reference to the one plan coordinate that varies, so the code below can both
    // compare and assign through it.
    auto coord = [&](int32_t p) -> float& { return planY ? z.Y(p) : z.X(p); };
    // Finds where the column face lies at the bottom (fb) and at the wall's head (fh). The sign is
    // 1 for the first column and -1 for the last, so that the half size points into the wall.
    auto faces = [&](const Mem_Buzai& c, int32_t no, double sign, double& fb, double& fh) {
        const Mem_Zahyo& cz = c.Zahyo1;
        double h = cz.Z(2) - cz.Z(1);
        if (h == 0) h = 1;
        const double c1v = planY ? cz.Y(1) : cz.X(1), c2v = planY ? cz.Y(2) : cz.X(2);
        const double lean = std::atan((c2v - c1v) / h);
        // The column axis at the level of wall point 2. For a column from level 0 to 300 whose
        // axis goes from 0 to 30, a wall head at 270 gives 30 - 30 * 30 / 300 = 27.
        const double xh = c2v - (c2v - c1v) * (cz.Z(2) - z.Z(2)) / h;
        // Dividing by the cosine turns half the size, measured square to a leaning column, into
        // the horizontal distance from axis to face.
        const double half = std::abs(
            Hashira_GetSize(t, no, planY ? "Y" : "X", ColumnState(t, c), 1) / 2 / std::cos(lean));
        fb = c1v + sign * half;
        fh = xh + sign * half;
    };
    if (c1) {
        double fb = 0, fh = 0;
        faces(*c1, n1, 1, fb, fh);
        // The end moves only if the next pair lies beyond the face at both foot and head. With the
        // face at 60 and the next foot at 50, the first pair would pass the second, so it stays
        // where it is.
        if (coord(3) > fb && coord(4) > fh) {
            coord(1) = static_cast<float>(fb);
            coord(2) = static_cast<float>(fh);
        }
    }
    if (c2) {
        double fb = 0, fh = 0;
        faces(*c2, n2, -1, fb, fh);
        // The same guard from the other side. With four points, q - 2 and q - 1 are points 1 and
        // 2, so the comparison uses the first end as the block above left it.
        if (fb > coord(q - 2) && fh > coord(q - 1)) {
            coord(q) = static_cast<float>(fb);
            coord(q + 1) = static_cast<float>(fh);
        }
    }
}

// Step 4: brace ends of a steel building take their levels from the girders and the column
// bases.
void SteelBraceEnds(WallView& w) {
    ImportTables& t = w.t;
    Mem_Buzai& m = w.m;
    Mem_Zahyo& z = w.z();
    if (!z.holds(3)) return;
    // From here on n1 and n2 say which ends get a new level: setting one to 0 drops that end.
    int32_t n1 = ColumnAt(t, m.TyNo[0], m.TxNo[0], m.Kai1, w.alongY);
    int32_t n2 = ColumnAt(t, m.TyNo[1], m.TxNo[1], m.Kai1, w.alongY);
    auto steel = [&](int32_t no) {
        const Mem_Buzai* c = MemberAt(t, no);
        return c && ColumnState(t, *c) == members::KozoS;
    };
    const members::Mem_BraceDanmen* sec = t.BraceDanmen.get(m.DanmenNo);
    const std::string pattern = m.DanmenNo != 0 && sec ? sec->Pattern : std::string();
    const bool xk = pattern == "X" || pattern == "K";
    const bool z_ = pattern == "Z" || pattern == "ZL";
    const bool n_ = pattern == "N" || pattern == "NR";
    // The pattern decides which ends may take part: both for X and K, the first for Z and ZL, the
    // second for N and NR. In addition the column there must be steel.
    if (xk) {
        if (!steel(n1)) n1 = 0;
        if (!steel(n2)) n2 = 0;
    } else if (z_) {
        if (!steel(n1)) n1 = 0;
        n2 = 0;
    } else if (n_) {
        n1 = 0;
        if (!steel(n2)) n2 = 0;
    }
    // The girder under the brace: back along its direction over girders passing through.
    int32_t g = 0;
    // Flag 2 means a girder passes through the node, so its number is found further back; flag 1
    // means it starts here. With 2 at axes 3 and 2 and 1 at axis 1, a brace at axis 3 gets the
    // girder stored at axis 1. Another flag ends the search without a girder.
    for (int32_t k = w.alongY ? m.TyNo[0] : m.TxNo[0]; k >= 1; --k) {
        const int32_t ty = w.alongY ? k : m.TyNo[0], tx = w.alongY ? m.TxNo[0] : k;
        const uint8_t f = w.flag(w.hari(ty, tx, m.Kai1));
        if (f == 2) continue;
        if (f == 1) g = w.girders().at(ty, tx, m.Kai1);
        break;
    }
    if (const Mem_Buzai* gm = MemberAt(t, g)) {
        const members::Mem_HariDanmen* gs = t.HariDanmen.get(gm->DanmenNo);
        const int state = gs ? gs->Kozo : 0;
        auto listed = [&](int32_t no) {
            const Mem_Buzai* c = MemberAt(t, no);
            const members::Mem_HashiraDanmen* cs = c ? t.HashiraDanmen.get(c->DanmenNo) : nullptr;
            return cs && Cme3_GetNo(t, cs->Name2) > 0;
        };
        // On a steel girder an end stays if the pattern allows it and its column section is found
        // in the Cme3 list. A brace with none of the listed patterns therefore loses both ends
        // here, while a concrete girder leaves n1 and n2 as they are.
        if (state == members::KozoS) {
            if (!(xk || z_) || !listed(n1)) n1 = 0;
            if (!(xk || n_) || !listed(n2)) n2 = 0;
        } else if (state != members::KozoRC) {
            n1 = n2 = 0;
        }
    }
    auto endLevel = [&](int32_t no, int32_t ty, int32_t tx, int32_t point) {
        const Mem_Buzai* c = MemberAt(t, no);
        if (!c) return;
        const int32_t f = m.Kai1;
        float level = -9999;
        bool found = false;
        // Collects the highest girder end at the node. The found flag decides whether a level
        // exists, so the starting value of level is never used as a result.
        auto raise = [&](const Mem_Buzai* gm, int32_t p) {
            if (!gm || !gm->Zahyo1.holds(2)) return;
            level = found ? std::max(level, gm->Zahyo1.Z(p)) : gm->Zahyo1.Z(p);
            found = true;
        };
        // A girder starting at the node touches it with point 1, one that reaches it from the
        // lower axis side with point 2. Up to four girders are compared, two in each direction.
        raise(MemberAt(t, t.NodeHariX.at(ty, tx, f)), 1);
        // The girder reaching the node from the − side: back over girders passing through.
        auto reaching = [&](bool inY) -> const Mem_Buzai* {
            for (int32_t k = (inY ? ty : tx) - 1; k >= 1; --k) {
                const int32_t y = inY ? k : ty, x = inY ? tx : k;
                const Inp_NodeHari& h = t.NodeHari.at(y, x, f);
                const uint8_t fl = inY ? h.FlgY : h.FlgX;
                if (fl == 2) continue;
                if (fl == 1) return MemberAt(t, (inY ? t.NodeHariY : t.NodeHariX).at(y, x, f));
                return nullptr;
            }
            return nullptr;
        };
        raise(reaching(false), 2);
        raise(MemberAt(t, t.NodeHariY.at(ty, tx, f)), 1);
        raise(reaching(true), 2);
        // Without a girder at the node the point keeps its level.
        if (!found) return;
        z.Z(point) = level;
        const members::Mem_HashiraDanmen* cs = t.HashiraDanmen.get(c->DanmenNo);
        // Entry numbers start at 1, and 0 means that the section is not listed. The point then
        // keeps the girder level without an addition.
        const int16_t l = cs ? Cme3_GetNo(t, cs->Name2) : 0;
        if (l < 1) return;
        const std::string& field2 = t.Cme3List[l - 1].Field2;
        if (CharCount(field2) <= 2 || !(field2.starts_with("BK") || field2.starts_with("IS")))
            return;
        const std::vector<std::string> parts = SplitAt(Trimmed(t.Cme3List[l - 1].Field7), "/");
        if (parts.size() < 3) return;
        const std::vector<std::string> entries = SplitAt(parts[2], "-");
        // The third part of Field7 holds one value per direction. From "a/b/120-150" a brace along
        // X adds 120 and one along Y adds 150. If the value for the direction is absent, nothing
        // is added.
        const std::size_t e = w.alongY ? 1 : 0;
        if (e < entries.size()) z.Z(point) += static_cast<float>(NumberValue(entries[e]));
    };
    // Points 1 and 3 are the two feet; the heads are not touched.
    endLevel(n1, m.TyNo[0], m.TxNo[0], 1);
    endLevel(n2, m.TyNo[1], m.TxNo[1], 3);
}

// Step 5: a wall's opening definition becomes its opening list.
void Openings(WallView& w) {
    ImportTables& t = w.t;
    Mem_Buzai& m = w.m;
    Mem_Zahyo& z = w.z();
    // Work1 is the opening definition's number counted from 1; a number outside the table leaves
    // the member's openings unchanged.
    const int32_t no = m.Work1;
    if (no < 1 || no > static_cast<int32_t>(t.KabeKaikou.size())) return;
    const Inp_Kaikou& K = t.KabeKaikou[no - 1];
    const int32_t q = w.q();
    if (q < 1 || !z.holds(q + 1)) return;
    const int32_t f = m.Kai1;
    const Inp_Node& s0 = NodeAt(t, f, m.TyNo[0], m.TxNo[0]);
    const Inp_Node& e0 = NodeAt(t, f, m.TyNo[1], m.TxNo[1]);
    const Inp_Node& s1 = NodeAt(t, f + 1, m.TyNo[0], m.TxNo[0]);
    const Inp_Node& e1 = NodeAt(t, f + 1, m.TyNo[1], m.TxNo[1]);
    // The strips between the end nodes and the wall ends, measured on the adjusted wall. This is
    // why the openings must come after the steps that move the ends.
    const double e1v = w.alongY ? z.Y(1) - s0.Y : z.X(1) - s0.X;
    const double e2v = w.alongY ? e0.Y - z.Y(q) : e0.X - z.X(q);
    const double L1x = (s1.X - s0.X) / 2, L1y = (s1.Y - s0.Y) / 2;
    const double L2x = (e1.X - e0.X) / 2, L2y = (e1.Y - e0.Y) / 2;
    const double Lz1 = (e0.Z - s0.Z) / 2, Lz2 = (e1.Z - s1.Z) / 2;
    const double Lb = std::hypot(z.X(q) - z.X(1), z.Y(q) - z.Y(1));
    // The length at mid-height, between the midpoints of the two end edges. It differs from Lb
    // when the ends lean.
    const double Lm = std::hypot((z.X(q) + z.X(q + 1)) / 2 - (z.X(1) + z.X(2)) / 2,
                                 (z.Y(q) + z.Y(q + 1)) / 2 - (z.Y(1) + z.Y(2)) / 2);
    // The height at the middle of the wall. If the first end is 300 high, the foot nodes rise by
    // 20 towards the far end and the head nodes are level, Lz1 is 10 and H is 290.
    const double H = z.Z(2) - z.Z(1) - Lz1 + Lz2;
    // Unit direction of the foot line; it is zero for a foot line without length, which avoids a
    // division by zero.
    const double ux = Lb != 0 ? (z.X(q) - z.X(1)) / Lb : 0;
    const double uy = Lb != 0 ? (z.Y(q) - z.Y(1)) / Lb : 0;
    std::vector<members::Mem_Kaiko> list;
    for (const Inp_Kaikou::Opening& o : K.Openings) {
        const int k = o.Kind;
        const double A = o.Size1, W = o.Size2, S = o.Size3, V = o.Size4;
        double a = RoundWhole(A), b = RoundWhole(W);
        // Kinds 1 to 6 have the strip between node and wall end taken off: a distance of 150 with
        // a strip of 40 leaves 110. The kinds from 11 up keep their values apart from the
        // rounding.
        if (k == 1 || k == 3) a = RoundWhole(A - e1v);
        if (k == 2 || k == 4) a = RoundWhole(A - e2v);
        if (k == 5 || k == 6) a = RoundWhole(A - e1v), b = RoundWhole(W - e2v);
        members::Mem_Kaiko r;
        double dxv = 0, dyv = 0, haba = 0, takasa = 0, top = 0;
        enum { Start, End, CentreMinus, CentrePlus, Origin } pos = Origin;
        const bool lower =
            k == 1 || k == 11 || k == 2 || k == 12 || k == 5 || k == 15 || k == 21 || k == 22;
        switch (k) {
            case 1:
            case 11:
                haba = W, takasa = V, pos = Start;
                break;
            case 2:
            case 12:
                haba = b, takasa = V, pos = End;
                break;
            case 3:
            case 13:
                haba = b, takasa = H - S - V, pos = Start;
                break;
            case 4:
            case 14:
                haba = b, takasa = H - S - V, pos = End;
                break;
            case 5:
            case 15:
                // The width is what remains between the two side distances: with Lm 600, a 100 and
                // b 150 it is 350.
                haba = Lm - a - b, takasa = V, pos = Start;
                break;
            case 6:
            case 16:
                haba = Lm - a - b, takasa = H - S - V, pos = Start;
                break;
            case 17:
                haba = A, takasa = H - S - V, pos = Origin;
                break;
            case 21:
                haba = W, takasa = V, pos = CentreMinus;
                break;
            case 22:
                haba = W, takasa = V, pos = CentrePlus;
                break;
            case 23:
                haba = W, takasa = H - S - V, pos = CentreMinus;
                break;
            case 24:
                haba = W, takasa = H - S - V, pos = CentrePlus;
                break;
            default:
                break;
        }
        const bool known = (k >= 1 && k <= 6) || (k >= 11 && k <= 17) || (k >= 21 && k <= 24);
        if (known) {
            switch (pos) {
                case Start:
                    dxv = (a + L1x) * ux, dyv = (a + L1y) * uy;
                    break;
                case End:
                    // Measured back from the far end: with Lb 600, a 100 and b 200 the opening
                    // starts at 300, before the lean correction.
                    dxv = (Lb - a - b + L2x) * ux, dyv = (Lb - a - b + L2y) * uy;
                    break;
                case CentreMinus:
                    // A is the distance from the middle of the wall to the middle of the opening.
                    // With Lb 600, A 50 and a width of 100 the opening runs from 200 to 300 here
                    // and from 300 to 400 in the case below.
                    dxv = (Lb / 2 - A - haba / 2) * ux + L1x;
                    dyv = (Lb / 2 - A - haba / 2) * uy + L1y;
                    break;
                case CentrePlus:
                    dxv = (Lb / 2 + A - haba / 2) * ux + L1x;
                    dyv = (Lb / 2 + A - haba / 2) * uy + L1y;
                    break;
                case Origin:
                    break;
            }
            // The top is measured from the first end's foot, so Lz1 is added. With Lz1 10, S 90, V
            // 50 and H 290, a kind that is not lower has a height of 150 and its top at 250.
            top = lower ? S + V + Lz1 : Lz1 + S + takasa;
        }
        r.Haba = static_cast<float>(haba);
        r.Takasa = static_cast<float>(takasa);
        r.Dx = static_cast<float>(dxv);
        r.Dy = static_cast<float>(dyv);
        r.TopTakasa = static_cast<float>(top);
        // An unknown kind is stored too, with all its values zero.
        list.push_back(r);
        // Kind 17 stands for two openings: the one above starts at the wall's first end with width
        // A, this one ends at the far end with width W.
        if (k == 17) {
            members::Mem_Kaiko second;
            second.Haba = static_cast<float>(W);
            second.Takasa = static_cast<float>(H - S - V);
            second.Dx = static_cast<float>((Lb - W) * ux);
            second.Dy = static_cast<float>((Lb - W) * uy);
            second.TopTakasa = static_cast<float>(Lz1 + S + (H - S - V));
            list.push_back(second);
        }
    }
    // The count is an int16_t, so it is capped at 32767, and the copy below stops at the same
    // number.
    m.KaikoNum = static_cast<int16_t>(std::min<std::size_t>(list.size(), 32767));
    if (list.empty()) {
        m.Kaiko = {};
        return;
    }
    m.Kaiko.redim(1, m.KaikoNum);
    for (int32_t i = 1; i <= m.KaikoNum; ++i) m.Kaiko(i) = list[i - 1];
}

}  // namespace

void KabeBrace_Adjust(ImportTables& t, Mem_Buzai& m) {
    if (m.TxNo[0] == m.TxNo[1] && m.TyNo[0] == m.TyNo[1]) return;
    if (m.Kai1 == m.Kai2) return;
    Mem_Zahyo& z = m.Zahyo1;
    if (z.Num < 4 || !z.holds(z.Num)) return;
    const bool brace = m.Syu == members::KindBrace;
    // A member whose two nodes share the X axis runs along Y; all others, skew ones included, are
    // read along X.
    WallView w{t, m, m.TxNo[0] == m.TxNo[1]};
    // Must run first, because the steps after it look up girders, columns and nodes by the floor
    // it sets.
    CarryDown(w, brace);
    const members::Mem_BraceZai* shape = m.BraceZaiNo > 0 ? t.BraceZai.get(m.BraceZaiNo) : nullptr;
    // Walls are always cut. A brace is cut if it has a shape whose ZaiFlg is not 1; one without a
    // shape can go to the steel step instead, which depends on the mode.
    const bool cut = !brace || (shape && shape->ZaiFlg != 1);
    if (cut) {
        CutToGirders(w);
        EndsAtColumns(w);
    } else if (brace && m.BraceZaiNo == 0 && t.ImpTitle.Mode == 2) {
        SteelBraceEnds(w);
    }
    if (!brace && m.Work1 > 0) Openings(w);
}

}  // namespace plenova::import::structural
