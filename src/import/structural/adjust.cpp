// The member adjustment pass for slabs, small beams, girders and columns.

#include "import/structural/adjust.h"

#include <algorithm>
#include <cmath>

#include "geometry/plane_geometry.h"
#include "import/structural/placement_detail.h"
#include "import/structural/plane.h"

namespace plenova::import::structural {

using namespace placement_detail;

namespace adjust_detail {

// Bunrui counts from one, so value 1 names ImpBunrui[0]. Zero or a number past the table answers
// false before the table is indexed.
bool InCategory(const ImportTables& t, const Mem_Buzai& m, const char* name) {
    return m.Bunrui >= 1 && m.Bunrui <= static_cast<int32_t>(t.ImpBunrui.size()) &&
           t.ImpBunrui[m.Bunrui - 1] == name;
}

// The column standing at a node on floor f; a node without one takes its merge partner along
// the member's direction.
int32_t ColumnAt(const ImportTables& t, int32_t ty, int32_t tx, int32_t f, bool runsInY) {
    // Index 0 means no column stands at the node. The merge partner keeps the other grid number:
    // for a member running in Y only the Ty number is replaced, otherwise only the Tx number.
    int32_t c = t.NodeHashira.at(ty, tx, f);
    if (c == 0)
        c = runsInY ? t.NodeHashira.at(t.NodeMergeY.at(ty, tx), tx, f)
                    : t.NodeHashira.at(ty, t.NodeMergeX.at(ty, tx), f);
    // The index is checked once more before it is returned: it must lead to a column that holds
    // two points. Callers can therefore read points 1 and 2 of the column behind a nonzero result
    // without testing again.
    const Mem_Buzai* m = MemberAt(t, c);
    return m && m->Syu == members::KindColumn && m->Zahyo1.holds(2) ? c : 0;
}

// A column whose section number finds no record gives 0 instead of failing.
int32_t ColumnState(const ImportTables& t, const Mem_Buzai& c) {
    const members::Mem_HashiraDanmen* s = t.HashiraDanmen.get(c.DanmenNo);
    return s ? s->Kozo : 0;
}

// The point of a column's face: from its point p, half the size along θ0 + its angle.
void FacePoint(const Mem_Buzai& c, int32_t p, double size, double theta0, double& x, double& y) {
    // Both angles are in degrees and are added before the conversion to radians. With size 60,
    // theta0 180 and Kakudo 0 the point lies 30 to the negative X side of the column's point p.
    const double a = (theta0 + c.Kakudo) * 3.1415926 / 180;
    x = c.Zahyo1.X(p) + size / 2 * std::cos(a);
    y = c.Zahyo1.Y(p) + size / 2 * std::sin(a);
}

}  // namespace adjust_detail

using namespace adjust_detail;

namespace {

// Works on copies of the four corners. They are written back, heights included, only when
// Polygon_Menseki returns -1; with any other result the slab keeps its points as they were.
void OrderSlabCorners(ImportTables& t) {
    for (Mem_Buzai& m : t.ImpBuzai) {
        if (m.Syu != members::KindSlab || m.Zahyo1.Num != 4 || !m.Zahyo1.holds(4)) continue;
        std::vector<float> X(4), Y(4), Z(4);
        for (int i = 0; i < 4; ++i)
            X[i] = m.Zahyo1.X(i + 1), Y[i] = m.Zahyo1.Y(i + 1), Z[i] = m.Zahyo1.Z(i + 1);
        if (Polygon_Menseki(X, Y, 4, &Z) != -1) continue;
        for (int i = 0; i < 4; ++i) SetPoint(m.Zahyo1, i + 1, X[i], Y[i], Z[i]);
    }
}

// Slab edges and small-beam ends onto girders that stand off their grid lines.
void OntoGirders(ImportTables& t) {
    for (Mem_Buzai& m : t.ImpBuzai) {
        Mem_Zahyo& z = m.Zahyo1;
        const int32_t f = m.Kai1;
        const int32_t tx1 = m.TxNo[0], tx2 = m.TxNo[1], ty1 = m.TyNo[0], ty2 = m.TyNo[1];
        if (m.Syu == members::KindSlab && InCategory(t, m, "スラブ") && z.Num == 4 && z.holds(4) &&
            tx1 != tx2 && ty1 != ty2) {
            // Gives null unless the node's table entry leads to a member with at least one point,
            // so a missing girder leaves that slab edge alone.
            auto girder = [&](const Table3<int32_t>& table, int32_t ty, int32_t tx) {
                const Mem_Buzai* g = MemberAt(t, table.at(ty, tx, f));
                return g && g->Zahyo1.holds(1) ? g : nullptr;
            };
            const Inp_Node& n11 = NodeAt(t, f, ty1, tx1);
            const Inp_Node& n12 = NodeAt(t, f, ty1, tx2);
            const Inp_Node& n21 = NodeAt(t, f, ty2, tx1);
            // Corners 1-2 and 3-4 are the edges along X, 2-3 and 4-1 those along Y. An edge moves
            // only while its tested corner lies exactly on the grid coordinate, so one already set
            // off the line stays. With the node at 500 and the girder at 515, both corners of the
            // edge move by 15. Each test reads a coordinate that only its own edge changes, so the
            // four steps do not disturb one another.
            if (const Mem_Buzai* g = girder(t.NodeHariX, ty1, tx1); g && z.Y(1) == n11.GY) {
                const float d = g->Zahyo1.Y(1) - n11.GY;
                z.Y(1) += d, z.Y(2) += d;
            }
            if (const Mem_Buzai* g = girder(t.NodeHariY, ty1, tx2); g && z.X(2) == n12.GX) {
                const float d = g->Zahyo1.X(1) - n12.GX;
                z.X(2) += d, z.X(3) += d;
            }
            if (const Mem_Buzai* g = girder(t.NodeHariX, ty2, tx1); g && z.Y(4) == n21.GY) {
                const float d = g->Zahyo1.Y(1) - n21.GY;
                z.Y(3) += d, z.Y(4) += d;
            }
            if (const Mem_Buzai* g = girder(t.NodeHariY, ty1, tx1); g && z.X(1) == n11.GX) {
                const float d = g->Zahyo1.X(1) - n11.GX;
                z.X(1) += d, z.X(4) += d;
            }
        } else if (m.Syu == members::KindBeam && InCategory(t, m, "小梁") && z.holds(2)) {
            // A small beam with one Tx number at both ends runs in Y and so rests on X girders;
            // otherwise it rests on Y girders. Each end is shifted by its own girder's distance
            // from the grid line, added to where the end already is, so two girders with different
            // offsets leave the beam slightly skewed.
            const bool inY = tx1 == tx2;
            for (int end = 1; end <= 2; ++end) {
                const int32_t ty = end == 1 ? ty1 : ty2, tx = end == 1 ? tx1 : tx2;
                const Mem_Buzai* g = MemberAt(t, (inY ? t.NodeHariX : t.NodeHariY).at(ty, tx, f));
                if (!g || !g->Zahyo1.holds(1)) continue;
                const Inp_Node& n = NodeAt(t, f, ty, tx);
                if (inY)
                    z.Y(end) += g->Zahyo1.Y(1) - n.GY;
                else
                    z.X(end) += g->Zahyo1.X(1) - n.GX;
            }
        }
    }
}

// Girder ends at the column faces, and the steel line of SRC girders.
void GirderAtColumns(ImportTables& t, Mem_Buzai& m) {
    Mem_Zahyo& z = m.Zahyo1;
    if (!z.holds(2)) return;
    const members::Mem_HariDanmen* sec = t.HariDanmen.get(m.DanmenNo);
    const bool src = sec && m.DanmenNo != 0 && sec->Kozo == members::KozoSRC;
    const bool steelLine = src && m.Zahyo2.holds(2);
    // A girder with both ends at the same node has no columns to be trimmed against; it still gets
    // its steel line height below.
    if (m.TxNo[0] != m.TxNo[1] || m.TyNo[0] != m.TyNo[1]) {
        const bool floor1 = m.Kai1 == 1;
        // On floor 1 the girder meets the foot (point 1) of that floor's own columns. On higher
        // floors it meets the head (point 2) of the columns one floor down, so a girder of floor 3
        // looks at floor 2.
        const int32_t fc = floor1 ? 1 : m.Kai1 - 1;
        const int32_t pt = floor1 ? 1 : 2;
        const bool runsInY = m.TxNo[0] == m.TxNo[1];
        const int32_t n1 = ColumnAt(t, m.TyNo[0], m.TxNo[0], fc, runsInY);
        const int32_t n2 = ColumnAt(t, m.TyNo[1], m.TxNo[1], fc, runsInY);
        const Mem_Buzai* c1 = MemberAt(t, n1);
        const Mem_Buzai* c2 = MemberAt(t, n2);
        const bool level = z.Z(1) == z.Z(2);
        // Sloping girders get size 0, which puts their ends at the column's axis instead of its
        // face. The steel line asks for the size of the column's steel part, the main line for the
        // size under the column's own state.
        auto size = [&](int32_t no, const Mem_Buzai* c, const char* dir, bool steel) {
            if (!level || !c) return 0.0f;
            return Hashira_GetSize(t, no, dir, steel ? members::KozoS : ColumnState(t, *c), pt);
        };
        const double dx = z.X(2) - z.X(1), dy = z.Y(2) - z.Y(1);
        // A girder skewed in plan cannot be cut by changing one coordinate. The column's face
        // point is dropped perpendicularly onto the girder's line, so the end moves but the line
        // keeps its direction, and trimming the first end does not spoil the second.
        if (dx != 0 && dy != 0) {
            const char* dir = runsInY ? "Y" : "X";
            auto trim = [&](const Mem_Buzai* c, int32_t no, int end, double theta0) {
                if (!c) return;
                const Mem_Zahyo& cz = c->Zahyo1;
                const bool leans = runsInY ? cz.Y(1) != cz.Y(2) : cz.X(1) != cz.X(2);
                if (leans) return;
                for (Mem_Zahyo* line : {&z, steelLine ? &m.Zahyo2 : nullptr}) {
                    if (!line) continue;
                    double fx = 0, fy = 0, px = 0, py = 0;
                    FacePoint(*c, pt, size(no, c, dir, line != &z), theta0, fx, fy);
                    geometry::Get_PerpFoot(fx, fy, line->X(1), line->Y(1), line->X(2), line->Y(2),
                                           px, py);
                    line->X(end) = static_cast<float>(px);
                    line->Y(end) = static_cast<float>(py);
                }
            };
            // The start looks from its column towards the end, the end back towards the start,
            // hence angles half a turn apart.
            trim(c1, n1, 1, runsInY ? 90 : 0);
            trim(c2, n2, 2, runsInY ? -90 : 180);
        } else {
            const bool alongX = dy == 0 && dx != 0;
            const char* dir = alongX ? "X" : "Y";
            auto coord = [&](Mem_Zahyo& l, int32_t p) -> float& {
                return alongX ? l.X(p) : l.Y(p);
            };
            auto ccoord = [&](const Mem_Buzai* c, int32_t p) {
                return alongX ? c->Zahyo1.X(p) : c->Zahyo1.Y(p);
            };
            if (c1) {
                // A column that leans in the girder's direction has no upright face to stop at:
                // the end goes to the column's axis at the foot or head, and the steel line keeps
                // its end.
                if (ccoord(c1, 1) != ccoord(c1, 2)) {
                    coord(z, 1) = ccoord(c1, floor1 ? 1 : 2);
                } else {
                    // The start takes the column's positive face and the end the negative one,
                    // which presumes a girder running towards higher coordinates. Columns at 0 and
                    // 600 of size 60 give a girder from 30 to 570.
                    coord(z, 1) = ccoord(c1, 2) + size(n1, c1, dir, false) / 2;
                    if (steelLine) coord(m.Zahyo2, 1) = ccoord(c1, 2) + size(n1, c1, dir, true) / 2;
                }
            }
            if (c2) {
                if (ccoord(c2, 1) != ccoord(c2, 2)) {
                    coord(z, 2) = ccoord(c2, floor1 ? 1 : 2);
                } else {
                    coord(z, 2) = ccoord(c2, 2) - size(n2, c2, dir, false) / 2;
                    if (steelLine) coord(m.Zahyo2, 2) = ccoord(c2, 2) - size(n2, c2, dir, true) / 2;
                }
            }
        }
    }
    if (steelLine) {
        const float steel = sec->Kozai[0].Size2;
        // Centres the steel in the concrete depth: D 90 with Size2 600 gives (90 - 60) / 2 = 15
        // below the girder's line. When either size is not positive, 10 is used.
        const float o = sec->D[0] > 0 && steel > 0 ? (sec->D[0] - steel / 10) / 2 : 10.0f;
        m.Zahyo2.Z(1) = z.Z(1) - o;
        m.Zahyo2.Z(2) = z.Z(2) - o;
    }
}

// Column feet onto the column below or down to the girders of their node.
void ColumnFeet(ImportTables& t) {
    for (Mem_Buzai& m : t.ImpBuzai) {
        if (m.Syu != members::KindColumn || !m.Zahyo1.holds(2)) continue;
        Mem_Zahyo& z = m.Zahyo1;
        // Only the foot's height follows the column below; its plan position stays. Heads are read
        // and never written here, so the order of the columns in the table does not matter.
        const int32_t below = Node_HashiraBelow(t, m.Kai1, m.TxNo[0], m.TyNo[0]);
        if (const Mem_Buzai* c = MemberAt(t, below); c && c->Zahyo1.holds(2)) {
            z.Z(1) = c->Zahyo1.Z(2);
        } else {
            // Selects the stored girder level: entry 1 for an upright column, entry 0 for one that
            // leans. It applies only where a flag is 1; a flag of 2 reads one fixed entry, X
            // before Y.
            const int v = z.X(1) == z.X(2) && z.Y(1) == z.Y(2) ? 1 : 0;
            const Inp_NodeHari& h = t.NodeHari.at(m.TyNo[0], m.TxNo[0], m.Kai1);
            float e = kNoGirderLevel, f = kNoGirderLevel;
            if (h.FlgX == 2) {
                e = h.SizeX[0][0];
            } else if (h.FlgY == 2) {
                e = h.SizeY[0][0];
            } else {
                if (h.FlgX == 1) e = std::min(h.SizeX[0][v], h.SizeX[1][v]);
                if (h.FlgY == 1) f = std::min(h.SizeY[0][v], h.SizeY[1][v]);
            }
            const float low = std::min(e, f);
            // The foot is only ever lowered, and kNoGirderLevel keeps it in place where no girder
            // gives a level.
            if (low < kNoGirderLevel && z.Z(1) > low) {
                if (z.Z(2) != z.Z(1)) {
                    // Lengthens a leaning column along its own axis. A foot at 300, a head at 700
                    // and a level of 260 give k = 0.1, so a lean of 50 in X moves the foot back by
                    // 5. Equal heights are excluded because they would divide by zero.
                    const float k = (z.Z(1) - low) / (z.Z(2) - z.Z(1));
                    if (z.X(1) != z.X(2)) z.X(1) -= (z.X(2) - z.X(1)) * k;
                    if (z.Y(1) != z.Y(2)) z.Y(1) -= (z.Y(2) - z.Y(1)) * k;
                }
                z.Z(1) = low;
            }
        }
        const members::Mem_HashiraDanmen* s = t.HashiraDanmen.get(m.DanmenNo);
        if (m.DanmenNo != 0 && s && s->Kozo == members::KozoSRC && m.Zahyo2.holds(2)) {
            m.Zahyo2.Z(1) -= 10;
            m.Zahyo2.Z(2) -= 10;
        }
    }
}

// Slabs down onto the lowest girder top around them, with the small beams inside them.
void SlabsOntoGirderTops(ImportTables& t) {
    // Remembers the small beams already moved, so that a beam matching several slabs is lowered
    // once, by the first of them.
    std::vector<bool> lowered(t.ImpBuzai.size(), false);
    for (Mem_Buzai& m : t.ImpBuzai) {
        if (!InCategory(t, m, "スラブ")) continue;
        const int32_t tx1 = m.TxNo[0], tx2 = m.TxNo[1], ty1 = m.TyNo[0], ty2 = m.TyNo[1];
        Mem_Zahyo& z = m.Zahyo1;
        if (tx1 <= 0 || tx2 <= 0 || ty1 <= 0 || ty2 <= 0 || z.Num < 1 || !z.holds(z.Num)) continue;
        const float level = z.Z(1);
        bool flat = true;
        for (int32_t i = 2; i <= z.Num; ++i) flat = flat && z.Z(i) == level;
        if (!flat) continue;
        const int32_t f = m.Kai1;
        const Inp_NodeHari& a = t.NodeHari.at(ty1, tx1, f);
        const Inp_NodeHari& b = t.NodeHari.at(ty1, tx2, f);
        const Inp_NodeHari& c = t.NodeHari.at(ty2, tx1, f);
        const Inp_NodeHari& d = t.NodeHari.at(ty2, tx2, f);
        // Takes the girder entries that point from each corner node into the slab's own bay: index
        // 0 towards higher grid numbers, index 1 towards lower ones. A slab at 400 with tops at
        // 395 and 390 drops by 10; one at or below the lowest top is not raised.
        const float top =
            std::min({99999.0f, a.SizeX[0][0], a.SizeY[0][0], b.SizeX[1][0], b.SizeY[0][0],
                      c.SizeX[0][0], c.SizeY[1][0], d.SizeX[1][0], d.SizeY[1][0]});
        if (level <= top) continue;
        const float drop = level - top;
        for (int32_t i = 1; i <= z.Num; ++i) z.Z(i) -= drop;
        for (std::size_t k = 0; k < t.ImpBuzai.size(); ++k) {
            Mem_Buzai& b2 = t.ImpBuzai[k];
            if (b2.Syu != members::KindBeam || b2.Kai1 != f || lowered[k] || !b2.Zahyo1.holds(2))
                continue;
            const int32_t bx1 = b2.TxNo[0], bx2 = b2.TxNo[1], by1 = b2.TyNo[0], by2 = b2.TyNo[1];
            auto within = [](int32_t v, int32_t lo, int32_t hi) { return lo <= v && v <= hi; };
            // The range across the beam is half open. For a slab between rows 2 and 3 a beam on
            // row 2 belongs to it, while one on row 3 is left to the slab that starts there. Along
            // the beam both borders count as inside.
            const bool inX = by1 == by2 && bx1 != bx2 && ty1 <= by1 && by1 < ty2 &&
                             within(bx1, tx1, tx2) && within(bx2, tx1, tx2);
            const bool inY = bx1 == bx2 && by1 != by2 && tx1 <= bx1 && bx1 < tx2 &&
                             within(by1, ty1, ty2) && within(by2, ty1, ty2);
            if (!inX && !inY) continue;
            lowered[k] = true;
            // The second line, where present, drops by the same amount, which keeps its distance
            // from the first.
            for (Mem_Zahyo* l : {&b2.Zahyo1, &b2.Zahyo2}) {
                if (!l->holds(2)) continue;
                l->Z(1) -= drop;
                l->Z(2) -= drop;
            }
        }
    }
}

// Four-corner slabs with one repeated corner become triangles.
void Triangles(ImportTables& t) {
    for (Mem_Buzai& m : t.ImpBuzai) {
        Mem_Zahyo& z = m.Zahyo1;
        if (m.Syu != members::KindSlab || z.Num != 4 || !z.holds(4)) continue;
        std::vector<int32_t> kept;
        // A corner equal to its successor in all three coordinates is left out, with corner 4
        // compared to corner 1. Corners A, B, B, C keep 1, 3 and 4, giving A, B, C. Slabs with no
        // repeat or more than one stay as they are.
        for (int32_t i = 1; i <= 4; ++i) {
            const int32_t j = i % 4 + 1;
            if (z.X(i) != z.X(j) || z.Y(i) != z.Y(j) || z.Z(i) != z.Z(j)) kept.push_back(i);
        }
        if (kept.size() != 3) continue;
        float x[3], y[3], zz[3];
        for (int k = 0; k < 3; ++k) x[k] = z.X(kept[k]), y[k] = z.Y(kept[k]), zz[k] = z.Z(kept[k]);
        for (int k = 0; k < 3; ++k) SetPoint(z, k + 1, x[k], y[k], zz[k]);
        z.Num = 3;
    }
}

// Girders of upper floors without a column below reach into the girders that cross them.
void GirdersIntoCrossingGirders(ImportTables& t) {
    const int32_t K = t.KaiListNum, J = t.TyListNum, L = t.TxListNum;
    if (K < 1 || J < 1 || L < 1) return;
    // For each node, the concrete girder (RC or SRC) that starts or ends there. The index order
    // differs from the NodeHari tables, which take the floor last. A later girder at the same node
    // replaces an earlier one.
    Table3<int32_t> xStart, xEnd, yStart, yEnd;  // (floor, Ty, Tx)
    for (Table3<int32_t>* e : {&xStart, &xEnd, &yStart, &yEnd}) e->create(K, J, L);
    auto concrete = [&](const Mem_Buzai* g) {
        const members::Mem_HariDanmen* s = g ? t.HariDanmen.get(g->DanmenNo) : nullptr;
        return s && (s->Kozo == members::KozoRC || s->Kozo == members::KozoSRC);
    };
    for (int32_t f = 1; f <= K; ++f) {
        for (int32_t tx = 1; tx <= L; ++tx) {
            for (int32_t ty = 1; ty <= J; ++ty) {
                const int32_t gx = t.NodeHariX.at(ty, tx, f);
                if (const Mem_Buzai* g = MemberAt(t, gx); g && concrete(g)) {
                    xStart.set(f, ty, g->TxNo[0], gx);
                    xEnd.set(f, ty, g->TxNo[1], gx);
                }
                const int32_t gy = t.NodeHariY.at(ty, tx, f);
                if (const Mem_Buzai* g = MemberAt(t, gy); g && concrete(g)) {
                    yStart.set(f, g->TyNo[0], tx, gy);
                    yEnd.set(f, g->TyNo[1], tx, gy);
                }
            }
        }
    }
    for (Mem_Buzai& m : t.ImpBuzai) {
        if (m.Syu != members::KindGirder || m.Kai1 == 1 || !m.Zahyo1.holds(2)) continue;
        // Only girders running along X are extended, whatever their own material; the concrete
        // condition applies to the girders they meet.
        if (m.TxNo[0] == m.TxNo[1] || m.TyNo[0] != m.TyNo[1]) continue;
        const int32_t f = m.Kai1, ty = m.TyNo[0];
        for (int end = 1; end <= 2; ++end) {
            const int32_t tx = m.TxNo[end - 1];
            if (Node_HashiraBelow(t, f, tx, ty) != 0) continue;
            // A neighbour on the same line comes first: for a start that is a girder ending at the
            // node, for an end one starting there. The end is then set to the grid coordinate, so
            // the two meet at the node.
            const int32_t sameLine = (end == 1 ? xEnd : xStart).at(f, ty, tx);
            if (sameLine != 0) {
                m.Zahyo1.X(end) = NodeAt(t, f, ty, tx).GX;
                continue;
            }
            const int32_t gs = yStart.at(f, ty, tx), ge = yEnd.at(f, ty, tx);
            const Mem_Buzai* g = MemberAt(t, gs != 0 ? gs : ge);
            if (!g || !g->Zahyo1.holds(2)) continue;
            const members::Mem_HariDanmen* s = t.HariDanmen.get(g->DanmenNo);
            // The end passes the crossing girder's axis to its far face. With the axis at 600 and
            // a width of 40, a girder ending there reaches 620 and one starting there begins at
            // 580. Without a section record it stops at the axis.
            const float half = s ? s->middleWidth() / 2 : 0.0f;
            const float x = g->Zahyo1.X(gs != 0 ? 1 : 2);
            m.Zahyo1.X(end) = end == 1 ? x - half : x + half;
        }
    }
}

}  // namespace

// The order matters. Slabs and small beams read girder positions before the girder ends are
// trimmed, and girders read the columns before their feet move. Corners are ordered again because
// edges have shifted since. Triangles come after the steps that accept only four-corner slabs.
// Crossing girders come last, so the ends they set are not overwritten.
void Slab_Kobari_Adjust(ImportTables& t) {
    OrderSlabCorners(t);
    OntoGirders(t);
    // Girders, walls and braces share one sweep in table order, so at a wall's turn only the
    // girders stored before it have been trimmed.
    for (Mem_Buzai& m : t.ImpBuzai) {
        if (m.Syu == members::KindGirder)
            GirderAtColumns(t, m);
        else if (m.Syu == members::KindWall5 || m.Syu == members::KindWall ||
                 m.Syu == members::KindBrace)
            KabeBrace_Adjust(t, m);
    }
    ColumnFeet(t);
    OrderSlabCorners(t);
    SlabsOntoGirderTops(t);
    Triangles(t);
    GirdersIntoCrossingGirders(t);
}

}  // namespace plenova::import::structural
