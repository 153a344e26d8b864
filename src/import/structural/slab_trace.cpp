// Slab areas over the node grid: a slab covers the whole area its girders enclose. Coded panels
// without a girder towards an uncoded neighbour get a boundary mark "D"; marks that end in the
// open are removed; each area is walked counter-clockwise along girders and marks, reduced to
// its corners and handed to a slab maker with the code of its first panel.

#include <algorithm>
#include <cmath>

#include "geometry/view_angles.h"
#include "import/structural/input_text.h"
#include "import/structural/placement_detail.h"
#include "import/structural/plane.h"
#include "import/structural/slabs.h"

namespace plenova::import::structural {

using namespace placement_detail;

namespace {

enum Dir { PlusTx, PlusTy, MinusTx, MinusTy };

bool Coded(const std::string& code) {
    return !code.empty() && code != "*";
}

struct Walker {
    ImportTables& t;
    int32_t floor;
    Table2<uint8_t>& visited;  // (Ty, Tx)

    const std::string& X(int32_t ty, int32_t tx) const { return t.SpanHariX.at(floor, ty, tx); }
    const std::string& Y(int32_t ty, int32_t tx) const { return t.SpanHariY.at(floor, ty, tx); }
    bool coded(int32_t ty, int32_t tx) const { return Coded(t.SlabCode.at(floor, ty, tx)); }

    void markBoundaries() {
        for (int32_t ty = 1; ty <= t.TyListNum; ++ty) {
            for (int32_t tx = 1; tx <= t.TxListNum; ++tx) {
                if (!coded(ty, tx)) continue;
                // Left, top, right, bottom, each against the panel beyond it.
                auto mark = [&](Table3<std::string>& spans, int32_t sy, int32_t sx, int32_t ny,
                                int32_t nx) {
                    std::string* s = spans.get(floor, sy, sx);
                    if (s && s->empty() && !coded(ny, nx)) *s = "D";
                };
                mark(t.SpanHariY, ty, tx, ty, tx - 1);
                mark(t.SpanHariX, ty + 1, tx, ty + 1, tx);
                mark(t.SpanHariY, ty, tx + 1, ty, tx + 1);
                mark(t.SpanHariX, ty, tx, ty - 1, tx);
            }
        }
    }

    void removeOpenMarks() {
        auto none = [](const std::string& a, const std::string& b, const std::string& c) {
            return a.empty() && b.empty() && c.empty();
        };
        for (bool removed = true; removed;) {
            removed = false;
            for (int32_t ty = 1; ty <= t.TyListNum; ++ty) {
                for (int32_t tx = 1; tx <= t.TxListNum; ++tx) {
                    std::string* x = t.SpanHariX.get(floor, ty, tx);
                    if (x && *x == "D" &&
                        (none(X(ty, tx - 1), Y(ty, tx), Y(ty - 1, tx)) ||
                         none(X(ty, tx + 1), Y(ty, tx + 1), Y(ty - 1, tx + 1)))) {
                        x->clear();
                        removed = true;
                    }
                    std::string* y = t.SpanHariY.get(floor, ty, tx);
                    if (y && *y == "D" &&
                        (none(Y(ty - 1, tx), X(ty, tx - 1), X(ty, tx)) ||
                         none(Y(ty + 1, tx), X(ty + 1, tx), X(ty + 1, tx - 1)))) {
                        y->clear();
                        removed = true;
                    }
                }
            }
        }
    }

    // The walk from the lower corner of panel (tx0, ty0); the nodes it lists.
    std::vector<Inp_NodeRef> walk(int32_t tx0, int32_t ty0) {
        std::vector<Inp_NodeRef> list;
        // A walk that closes lists every node at most twice, so this limit only stops a walk
        // that cannot close. A fixed limit of 101 nodes would hand a large area on as the
        // polygon of the part walked so far, cutting the slab across the area.
        const std::size_t limit =
            std::max<std::size_t>(101, 2 * static_cast<std::size_t>(t.TxListNum + 1) *
                                           static_cast<std::size_t>(t.TyListNum + 1));
        int32_t tx = tx0, ty = ty0;
        Dir arriving = MinusTy;
        static constexpr Dir kChoice[4][3] = {{PlusTy, PlusTx, MinusTy},    // arriving +Tx
                                              {MinusTx, PlusTy, PlusTx},    // arriving +Ty
                                              {MinusTy, MinusTx, PlusTy},   // arriving -Tx
                                              {PlusTx, MinusTy, MinusTx}};  // arriving -Ty
        for (;;) {
            const std::string& R = X(ty, tx);
            const std::string& U = Y(ty, tx);
            const std::string& L = X(ty, tx - 1);
            const std::string& D = Y(ty - 1, tx);
            auto present = [&](Dir d) {
                switch (d) {
                    case PlusTx:
                        return !R.empty();
                    case PlusTy:
                        return !U.empty();
                    case MinusTx:
                        return !L.empty();
                    case MinusTy:
                        return !D.empty();
                }
                return false;
            };
            bool deadEnd = true;
            Dir chosen = arriving;
            for (Dir d : kChoice[arriving]) {
                if (present(d)) {
                    chosen = d;
                    deadEnd = false;
                    break;
                }
            }
            const bool straight = !deadEnd && chosen == arriving;
            const bool continues =
                straight && ((chosen == PlusTx || chosen == MinusTx) ? R == "=" : U == "=");
            if (!continues) list.push_back({static_cast<int16_t>(tx), static_cast<int16_t>(ty)});
            if (!deadEnd) {
                int32_t px = tx, py = ty;
                if (chosen == PlusTy) px = tx - 1;
                if (chosen == MinusTx) px = tx - 1, py = ty - 1;
                if (chosen == MinusTy) py = ty - 1;
                visited.set(py, px, 1);
            }
            switch (chosen) {
                case PlusTx:
                    ++tx;
                    break;
                case PlusTy:
                    ++ty;
                    break;
                case MinusTx:
                    --tx;
                    break;
                case MinusTy:
                    --ty;
                    break;
            }
            if (deadEnd || tx < 1 || tx > t.TxListNum || ty < 1 || ty > t.TyListNum ||
                list.size() >= limit || (tx == tx0 && ty == ty0))
                break;
            arriving = chosen;
        }
        return list;
    }

    void makeSlab(int32_t tx0, int32_t ty0, const std::vector<Inp_NodeRef>& listed, int16_t slabCat,
                  int16_t beamCat) {
        if (listed.size() <= 3) return;
        const Inp_Node& (*node)(const ImportTables&, int32_t, int32_t, int32_t) = NodeAt;
        int32_t txMax = 0, tyMax = 0;
        std::vector<Inp_NodeRef> nodes;
        for (const Inp_NodeRef& r : listed) {
            txMax = std::max<int32_t>(txMax, r.Tx);
            tyMax = std::max<int32_t>(tyMax, r.Ty);
            if (!nodes.empty()) {
                const Inp_Node& a = node(t, floor, nodes.back().Ty, nodes.back().Tx);
                const Inp_Node& b = node(t, floor, r.Ty, r.Tx);
                if (a.GX == b.GX && a.GY == b.GY) continue;
            }
            nodes.push_back(r);
        }
        if (nodes.size() <= 2) return;
        std::vector<Inp_NodeRef> corners{nodes[0]};
        for (std::size_t i = 1; i < nodes.size(); ++i) {
            const Inp_Node& p = node(t, floor, nodes[i - 1].Ty, nodes[i - 1].Tx);
            const Inp_Node& v = node(t, floor, nodes[i].Ty, nodes[i].Tx);
            const Inp_NodeRef& qr = nodes[(i + 1) % nodes.size()];
            const Inp_Node& q = node(t, floor, qr.Ty, qr.Tx);
            const double ax = p.GX - v.GX, ay = p.GY - v.GY, bx = q.GX - v.GX, by = q.GY - v.GY;
            const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
            if (la * lb <= 1) continue;
            if (geometry::ArcCos((ax * bx + ay * by) / (la * lb)) * 180 / 3.1415926 >= 177)
                continue;
            if (std::abs(Triangle_Menseki(p.GX, p.GY, v.GX, v.GY, q.GX, q.GY)) <= 10) continue;
            corners.push_back(nodes[i]);
        }
        if (corners.size() <= 2) return;

        SlabMakeArgs a;
        a.SlabCat = slabCat;
        a.BeamCat = beamCat;
        a.Code = t.SlabCode.at(floor, ty0, tx0);
        a.Tx = tx0;
        a.Ty = ty0;
        a.Kai = floor;
        a.Measure = true;
        std::string pattern;
        if (const int32_t row = SlabKosei_GetNo(t, a.Code); row > 0)
            pattern = Trimmed(SplitAt(Trimmed(t.SlabKosei[row - 1][1]), "-")[0]);
        const bool tPattern = pattern == "XT" || pattern == "YT";
        SlabArea area;
        auto add = [&](const Inp_NodeRef& r) {
            const Inp_Node& n = node(t, floor, r.Ty, r.Tx);
            area.add(n.GX, n.GY, n.Z, r.Tx, r.Ty);
        };
        auto ref = [](int32_t tx, int32_t ty) {
            return Inp_NodeRef{static_cast<int16_t>(tx), static_cast<int16_t>(ty)};
        };
        if (corners.size() == 3 && !tPattern) {
            for (const Inp_NodeRef& r :
                 {ref(tx0, ty0), ref(txMax, ty0), ref(txMax, tyMax), ref(tx0, tyMax)})
                add(r);
            Slab_Make(t, area, a);
        } else if (corners.size() == 3) {
            const Inp_NodeRef c1 = corners[0], c2 = corners[1], c3 = corners[2];
            if (c1.Ty == c2.Ty) {
                const bool again1 = c1.Tx != c2.Tx && c2.Ty == c3.Ty;
                for (const Inp_NodeRef& r : {c1, c2, c3, again1 ? c1 : c3}) add(r);
            } else {
                for (const Inp_NodeRef& r : {c1, c1, c2, c3}) add(r);
            }
            Slab_Make(t, area, a);
        } else if (corners.size() == 4 && !tPattern) {
            for (const Inp_NodeRef& r : corners) add(r);
            Slab_Make(t, area, a);
        } else {
            for (const Inp_NodeRef& r : corners) add(r);
            Slab_Make_T(t, area, a);
        }
    }
};

}  // namespace

void Slab_TraceAreas(ImportTables& t) {
    const int16_t slabCat = Category_GetNo(t, "スラブ");
    const int16_t beamCat = Category_GetNo(t, "小梁");
    if (t.TxListNum < 1 || t.TyListNum < 1) return;
    for (int32_t floor = 1; floor <= t.KaiListNum; ++floor) {
        Table2<uint8_t> visited;
        visited.create(t.TyListNum, t.TxListNum);
        Walker w{t, floor, visited};
        w.markBoundaries();
        w.removeOpenMarks();
        for (int32_t tx = 1; tx <= t.TxListNum - 1; ++tx) {
            for (int32_t ty = 1; ty <= t.TyListNum - 1; ++ty) {
                if (!w.coded(ty, tx) || visited.at(ty, tx)) continue;
                // A panel starts a walk when girders or marks lie along its bottom and its left:
                // its lower corner is then a corner of its area. A girder continued from the
                // span before ("=") bounds the panel as well as a new one: refusing it as a
                // start would leave the area beyond a continuous girder without a slab, as no
                // other panel of that area may start a walk.
                if (w.X(ty, tx).empty() || w.Y(ty, tx).empty()) continue;
                const std::vector<Inp_NodeRef> listed = w.walk(tx, ty);
                w.makeSlab(tx, ty, listed, slabCat, beamCat);
            }
        }
    }
}

}  // namespace plenova::import::structural
