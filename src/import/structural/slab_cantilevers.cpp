// Cantilever slabs of pass 2: slabs projecting from an edge girder ("PLS2"), cut at the
// cantilever girders on their side, with tip beams and, for rows of slab types, joint beams;
// and the corner slabs between two cantilever slabs ("PLS3").

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/plane_geometry.h"
#include "import/structural/handoff.h"
#include "import/structural/input_text.h"
#include "import/structural/placement_detail.h"
#include "import/structural/plane.h"
#include "import/structural/slab_detail.h"
#include "import/structural/slabs.h"

namespace plenova::import::structural {

using namespace placement_detail;
using namespace slab_detail;

namespace {

// The input writes "*" for a field that is left open, so it counts the same as no text. In slab
// rows this test covers the placement, the tip beam section and the list of part lengths.
bool Blank(const std::string& s) {
    const std::string v = Trimmed(s);
    return v.empty() || v == "*";
}

// Fields count from 1, as in the list rows. A field number past the end, or 0, gives an empty
// text, so a short row behaves like one whose last fields were left out.
std::string RowField(const std::vector<std::string>& row, std::size_t field) {
    return field >= 1 && field <= row.size() ? row[field - 1] : std::string();
}

// Working point in double precision. Values are narrowed to float only when they are handed to the
// slab area or to a beam.
struct P3 {
    double x = 0, y = 0, z = 0;
};

P3 Along(const P3& a, const P3& b, double f) {
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
}

double Length3(const P3& a, const P3& b) {
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) +
                     (b.z - a.z) * (b.z - a.z));
}

// The column standing under a node for the slab records: on the floor below (floor 1 itself),
// else the column of the merged node.
const Mem_Buzai* ColumnUnder(const ImportTables& t, int32_t floor, int32_t tx, int32_t ty,
                             bool mergeAlongY) {
    // Floor 3 looks for its column on floor 2. Floor 1 has none below it, so it uses its own.
    const int32_t f = floor == 1 ? 1 : floor - 1;
    int32_t c = t.NodeHashira.at(ty, tx, f);
    if (c == 0)
        c = mergeAlongY ? t.NodeHashira.at(t.NodeMergeY.at(ty, tx), tx, f)
                        : t.NodeHashira.at(ty, t.NodeMergeX.at(ty, tx), f);
    // Only a column with both line points is returned, so callers may read point 2 after nothing
    // more than a null test.
    const Mem_Buzai* m = MemberAt(t, c);
    return m && m->Zahyo1.holds(2) ? m : nullptr;
}

// One "PLS2" group on one floor.
struct EdgeSlab {
    ImportTables& t;
    int32_t floor;
    bool txEdge;   // the edge lies on Tx axis `axis`, running along Ty
    int32_t axis;  // m for a Tx edge, l for a Ty edge
    std::string side;
    int16_t slabCat, tipCat, jointCat;

    // Index i runs along the edge and `axis` stays fixed. For an edge on Tx 3, i = 5 means the
    // node at Tx 3, Ty 5; for an edge on Ty 3 it means Tx 5, Ty 3.
    int32_t nodeTx(int32_t i) const { return txEdge ? axis : i; }
    int32_t nodeTy(int32_t i) const { return txEdge ? i : axis; }
    const Inp_Node& node(int32_t i) const { return NodeAt(t, floor, nodeTy(i), nodeTx(i)); }
    // The text of the span from node i to node i + 1, stored under the lower node. These tables
    // take the floor first, while the NodeHari tables in girder() take it last.
    const std::string& span(int32_t i) const {
        return txEdge ? t.SpanHariY.at(floor, i, axis) : t.SpanHariX.at(floor, axis, i);
    }
    // Gives the number of the cantilever girder leaving node i on the slab's side, or 0 if the
    // stored number leads to no member, so callers can test for > 0. Note the pairing: side "U"
    // reads the YR table and "D" the YL table.
    int32_t cantilever(int32_t i) const {
        const Table3<Inp_SpanRange>& table = side == "L"   ? t.CantiHariXL
                                             : side == "R" ? t.CantiHariXR
                                             : side == "U" ? t.CantiHariYR
                                                           : t.CantiHariYL;
        const int32_t no = table.at(floor, nodeTy(i), nodeTx(i)).BuzaiNo;
        return MemberAt(t, no) ? no : 0;
    }
    // The edge girder starting at node i.
    const Mem_Buzai* girder(int32_t i) const {
        const Mem_Buzai* g = MemberAt(t, txEdge ? t.NodeHariY.at(nodeTy(i), nodeTx(i), floor)
                                                : t.NodeHariX.at(nodeTy(i), nodeTx(i), floor));
        return g && g->Zahyo1.holds(2) ? g : nullptr;
    }

    // The segment from node s to node e of the run from node `first` to node `last`.
    void piece(int32_t first, int32_t last, int32_t s, int32_t e,
               const std::vector<const std::vector<std::string>*>& parts,
               const std::vector<std::string>& joints, const std::vector<std::string>& lengths) {
        // One segment is handled in three stages: fix its line p1 to p2 along the edge, give each
        // slab part its stretch S to E of that line, then push the stretch out to the tip and add
        // slab and beams. A segment taken from a single slab type has one part; a row type may
        // have several.
        const Inp_Node ns = node(s);
        const Inp_Node ne = node(e);
        // The pieces below add slabs and beams to t.ImpBuzai, which may move its members: the
        // girder's line is kept as a copy, never as a pointer into the list.
        const Mem_Buzai* girderNow = girder(s);
        const bool g = girderNow != nullptr;
        // True only if the girder that starts at s ends exactly at e. For a segment from node 2 to
        // 4 with a girder from 2 to 3, the girder's end point lies short of the segment end and
        // must not be used for p2.
        const bool girderToE =
            g && (txEdge ? girderNow->TyNo[1] : girderNow->TxNo[1]) == e;
        const std::optional<Mem_Zahyo> girderLine =
            g ? std::optional<Mem_Zahyo>(girderNow->Zahyo1) : std::nullopt;
        // The segment line along the edge.
        P3 p1, p2;
        // Along the edge, the column's second point comes first, then the girder, then the node.
        // Across the edge and in height, the girder counts only if it covers the whole segment;
        // otherwise both ends come from the nodes, so the two ends are not mixed from different
        // sources.
        const Mem_Buzai* cs = ColumnUnder(t, floor, nodeTx(s), nodeTy(s), txEdge);
        const Mem_Buzai* ce = ColumnUnder(t, floor, nodeTx(e), nodeTy(e), txEdge);
        const Mem_Zahyo* gz = girderLine ? &*girderLine : nullptr;
        if (txEdge) {
            p1.y = cs ? cs->Zahyo1.Y(2) : gz ? gz->Y(1) : ns.GY;
            p2.y = ce ? ce->Zahyo1.Y(2) : girderToE ? gz->Y(2) : ne.GY;
            p1.x = girderToE ? gz->X(1) : ns.GX;
            p2.x = girderToE ? gz->X(2) : ne.GX;
        } else {
            p1.x = cs ? cs->Zahyo1.X(2) : gz ? gz->X(1) : ns.GX;
            p2.x = ce ? ce->Zahyo1.X(2) : girderToE ? gz->X(2) : ne.GX;
            p1.y = girderToE ? gz->Y(1) : ns.GY;
            p2.y = girderToE ? gz->Y(2) : ne.GY;
        }
        p1.z = girderToE ? gz->Z(1) : ns.Z;
        p2.z = girderToE ? gz->Z(2) : ne.Z;
        // A point 100 above p2 makes the plane through S, E and p3 vertical. Its normal is
        // therefore horizontal and square to the edge, which is the direction the slab projects
        // in.
        const P3 p3{p2.x, p2.y, p2.z + 100};
        const double lseg = std::hypot(p2.x - p1.x, p2.y - p1.y);
        const int32_t n = static_cast<int32_t>(parts.size());

        // Holds the end side line (edge point, tip point) of an earlier part, so that the joint
        // beam of a later part can be compared with it.
        P3 remembered[2];
        bool haveRemembered = false;
        for (int32_t p = 1; p <= n; ++p) {
            const std::vector<std::string>* row = parts[p - 1];
            // A part whose type was not found adds no slab, but it keeps its number p, so the
            // stretches and joints of the other parts do not shift.
            if (!row) continue;
            const double length = NumberValue(RowField(*row, 3));
            double d = 0;
            // The projection is measured from the node's X or Y, while the slab starts at the
            // girder, so the difference is added in. Side "L", length 150, node X 1000 and girder
            // X 990 give d = -140: 140 from the girder, which is 150 from 1000. The sign selects
            // the side of the edge along the normal.
            if (side == "L" || side == "R") {
                const double x0 = g ? gz->X(1) : ns.GX;
                d = side == "L" ? -(length + (x0 - ns.X)) : length + (ns.X - x0);
            } else {
                const double y0 = g ? gz->Y(1) : ns.GY;
                d = side == "U" ? -(length + (ns.Y - y0)) : length + (y0 - ns.Y);
            }
            int32_t gs = cantilever(s), ge = cantilever(e);
            P3 S = p1, E = p2;
            // Only a row of several parts is divided along the segment. Otherwise S and E stay at
            // the segment ends.
            if (n > 1 && lseg > 0 && !span(s).empty()) {
                const double d0 = lengths.empty() ? 0 : NumberValue(lengths[0]);
                if (d0 > 0) {
                    // The first length counts from the node, not from p1, so it is converted to a
                    // distance from p1. With the node at 0, p1 at 20, p2 at 620 and a first length
                    // of 200, part 1 covers 180 from p1. A second length of 300 then puts part 2
                    // at 180 to 480.
                    const double bx = ns.X + d0 / lseg * (p2.x - p1.x);
                    const double by = ns.Y + d0 / lseg * (p2.y - p1.y);
                    const double first = std::hypot(bx - p1.x, by - p1.y);
                    double from = 0, to = first;
                    if (p >= 2) {
                        from = first;
                        for (int32_t k = 1; k <= p - 2; ++k)
                            from += k < static_cast<int32_t>(lengths.size())
                                        ? NumberValue(lengths[k])
                                        : 0;
                        to = from + (p - 1 < static_cast<int32_t>(lengths.size())
                                         ? NumberValue(lengths[p - 1])
                                         : 0);
                    }
                    S = Along(p1, p2, from / lseg);
                    // The last part ends at p2 whatever its own length says, so rounding or a
                    // short list leaves no gap at the segment end.
                    E = p == n ? p2 : Along(p1, p2, to / lseg);
                } else {
                    // Without a first length the segment is shared equally: part 2 of 3 runs from
                    // 1/3 to 2/3.
                    S = Along(p1, p2, static_cast<double>(p - 1) / n);
                    E = Along(p1, p2, static_cast<double>(p) / n);
                }
            }
            // A placement "a-b" replaces the stretch found above: a is the distance from node s
            // along the axis, b the length along the segment. "50-200" with the node at Y 0 starts
            // at Y 50 and runs 200 further; without b the slab runs on to p2. The other two
            // coordinates are interpolated on the segment, and the test for unequal ends keeps
            // that division from being by zero.
            const std::string place = RowField(*row, 6);
            if (!Blank(place)) {
                std::vector<std::string> ab = SplitAt(Trimmed(place), "-");
                const double a = NumberValue(ab[0]);
                const double b = ab.size() > 1 ? NumberValue(ab[1]) : 0;
                if (txEdge && p1.y != p2.y) {
                    const double y = ns.Y + a;
                    const double f = (y - p1.y) / (p2.y - p1.y);
                    S = {p1.x == p2.x ? p1.x : p1.x + (p2.x - p1.x) * f, y,
                         p1.z + (p2.z - p1.z) * f};
                } else if (!txEdge && p1.x != p2.x) {
                    const double x = ns.X + a;
                    const double f = (x - p1.x) / (p2.x - p1.x);
                    S = {x, p1.y == p2.y ? p1.y : p1.y + (p2.y - p1.y) * f,
                         p1.z + (p2.z - p1.z) * f};
                }
                // A slab placed by distance no longer starts at node s, so its start side is not
                // cut at the cantilever girder there. The end side is released too when b fixes
                // the end, but keeps its girder when the slab runs to p2.
                gs = 0;
                if (b > 0 && lseg > 0) {
                    E = {S.x + b * (p2.x - p1.x) / lseg, S.y + b * (p2.y - p1.y) / lseg,
                         S.z + b * (p2.z - p1.z) / lseg};
                    ge = 0;
                } else {
                    E = p2;
                }
            }
            Vec3 nv;
            if (Inp3D_Normal({S.x, S.y, S.z}, {E.x, E.y, E.z}, {p3.x, p3.y, p3.z}, nv) != 0)
                continue;
            const P3 o1{S.x + d * nv.x, S.y + d * nv.y, S.z};
            const P3 o2{E.x + d * nv.x, E.y + d * nv.y, E.z};
            P3 q1 = S, q2 = E, q3 = o2, q4 = o1;
            // Chooses the line that bounds the slab at one end: the cantilever girder if there is
            // one, else the line square to the edge. Only part 1 can meet the girder at s and only
            // part n the one at e; sides between parts stay square. Z is 0 because the lines are
            // crossed in plan only.
            auto sideLine = [&](int32_t c, bool use, const P3& a, const P3& b, P3& u, P3& v) {
                const Mem_Buzai* cg = use ? MemberAt(t, c) : nullptr;
                if (cg && cg->Zahyo1.holds(2)) {
                    u = {cg->Zahyo1.X(1), cg->Zahyo1.Y(1), 0};
                    v = {cg->Zahyo1.X(2), cg->Zahyo1.Y(2), 0};
                } else {
                    u = a, v = b;
                }
            };
            P3 sa, sb, ea, eb;
            sideLine(gs, gs > 0 && p == 1, S, o1, sa, sb);
            sideLine(ge, ge > 0 && p == n, E, o2, ea, eb);
            double x4 = 0, y4 = 0, x3 = 0, y3 = 0;
            // A skew cantilever girder moves the tip corner along the tip line to where the two
            // meet. Both crossings must be found, otherwise both corners stay at the square points
            // o1 and o2.
            if (Inp_CrossPoint(sa.x, sa.y, sb.x, sb.y, o1.x, o1.y, o2.x, o2.y, x4, y4, -1) > 0 &&
                Inp_CrossPoint(ea.x, ea.y, eb.x, eb.y, o1.x, o1.y, o2.x, o2.y, x3, y3, -1) > 0) {
                q4 = {x4, y4, S.z};
                q3 = {x3, y3, E.z};
            }
            q1.z = q4.z = S.z;
            q2.z = q3.z = E.z;

            // The corners q1 to q4 run edge start, edge end, tip end, tip start. With X to the
            // right, Y up and the edge running towards higher coordinates, the order chosen for
            // each side starts at the lower left corner and goes anticlockwise; side "U" already
            // has that order.
            const P3* order[4] = {&q1, &q2, &q3, &q4};
            if (side == "L") order[0] = &q4, order[1] = &q1, order[2] = &q2, order[3] = &q3;
            if (side == "R") order[0] = &q1, order[1] = &q4, order[2] = &q3, order[3] = &q2;
            if (side == "D") order[0] = &q4, order[1] = &q3, order[2] = &q2, order[3] = &q1;
            SlabArea area;
            for (const P3* q : order)
                area.add(static_cast<float>(q->x), static_cast<float>(q->y),
                         static_cast<float>(q->z));
            // The slab spans the whole run in its node indexes, each piece of it as well.
            area.TxNo = {static_cast<int16_t>(nodeTx(first)), 0,
                         static_cast<int16_t>(nodeTx(last)), 0};
            area.TyNo = {static_cast<int16_t>(nodeTy(first)), 0,
                         static_cast<int16_t>(nodeTy(last)), 0};
            // The slab is filed under the segment's start node s, while its area carries the nodes
            // of the whole run.
            SlabMakeArgs args;
            args.SlabCat = slabCat;
            args.BeamCat = tipCat;
            args.Code = RowField(*row, 2);
            args.Tx = nodeTx(s);
            args.Ty = nodeTy(s);
            args.Kai = floor;
            args.Measure = false;
            Slab_Make(t, area, args);

            const int32_t nameTx = txEdge ? axis : 0, nameTy = txEdge ? 0 : axis;
            auto beam = [&](int16_t cat, const std::string& section, const P3& a, const P3& b) {
                Kobari_Add(t, cat, floor, section, static_cast<float>(a.x), static_cast<float>(a.y),
                           static_cast<float>(a.z), static_cast<float>(b.x),
                           static_cast<float>(b.y), static_cast<float>(b.z), nodeTx(s), nodeTy(s),
                           nodeTx(e), nodeTy(e), nameTx, nameTy);
            };
            const std::string tip = Trimmed(RowField(*row, 4));
            // A tip beam needs a section known to the beam list. On "L" and "U" it runs in the
            // direction of the edge, on "R" and "D" against it, so with X to the right and Y up
            // the slab lies to the right of the beam in all four cases.
            if (!Blank(tip) && KobariDanmen_GetNo(t, tip) > 0) {
                if (side == "R" || side == "D")
                    beam(tipCat, tip, q3, q4);
                else
                    beam(tipCat, tip, q4, q3);
            }
            // Joint j, counted from 0, stands between parts j + 1 and j + 2. A list that is too
            // short gives an empty text.
            auto joint = [&](int32_t j) {
                return j >= 0 && j < static_cast<int32_t>(joints.size()) ? Trimmed(joints[j])
                                                                         : std::string();
            };
            bool made = false;
            if (p >= 2 && KobariDanmen_GetNo(t, joint(p - 2)) > 0) {
                // Neighbouring parts may project by different lengths, and the joint beam follows
                // the longer side. If part 1 projects 150 and part 2 only 120, the beam takes the
                // remembered side of part 1; equal lengths also take the remembered one.
                if (haveRemembered && Length3(remembered[0], remembered[1]) >= Length3(q1, q4))
                    beam(jointCat, joint(p - 2), remembered[0], remembered[1]);
                else
                    beam(jointCat, joint(p - 2), q1, q4);
                made = true;
            }
            if (p == 1 || made) {
                remembered[0] = q2, remembered[1] = q3;
                haveRemembered = true;
            }
            // The next part has no type and will be skipped, so it cannot place the joint on its
            // start side. This part places it on its own end side instead.
            if (p < n && !parts[p] && KobariDanmen_GetNo(t, joint(p - 1)) > 0)
                beam(jointCat, joint(p - 1), q2, q3);
        }
    }
};

}  // namespace

void Haichi_CantiSlab(ImportTables& t, const std::vector<std::string>& f) {
    // f[1] names the floors, and groups of four fields follow: edge axis, range, side and slab
    // type. Ten fields give highest = 9 and (9 - 1) / 4 = 2 groups, the second using f[6] to f[9];
    // an incomplete last group is not read.
    if (f.size() < 6) return;
    const IndexRange floors = SlabFloors(t, f[1], true);
    if (floors.last < floors.first) return;
    const int32_t highest = static_cast<int32_t>(f.size()) - 1;
    for (int32_t g = 1; g <= (highest - 1) / 4; ++g) {
        const std::string edge = Trimmed(f[4 * g - 2]);
        int32_t axis = Tori_GetNoX(t, edge);
        const bool txEdge = axis > 0;
        if (!txEdge) axis = Tori_GetNoY(t, edge);
        const AxisPair range = LookUpPair(t, f[4 * g - 1], txEdge ? 1 : 2);
        // An unknown axis or range ends the whole record, though groups placed before it remain.
        // An unsuitable side below drops only its own group.
        if (axis < 1 || range.direction == 0) return;
        const std::string side = Trimmed(f[4 * g]);
        const bool fits = txEdge ? side == "L" || side == "R" : side == "U" || side == "D";
        if (!fits) continue;  // a side that does not go with the edge axis
        // The edge is recorded on each floor before the slab type is looked up, so it is listed
        // even if the type turns out to be unknown and no slab is placed.
        for (int32_t floor = std::max<int32_t>(floors.first, 1); floor <= floors.last; ++floor) {
            Inp_CantiEdge e;
            e.Kai = static_cast<int16_t>(floor);
            e.TxFrom = txEdge ? static_cast<int16_t>(axis) : range.a;
            e.TxTo = txEdge ? static_cast<int16_t>(axis) : range.b;
            e.TyFrom = txEdge ? range.a : static_cast<int16_t>(axis);
            e.TyTo = txEdge ? range.b : static_cast<int16_t>(axis);
            t.CantiEdge.push_back(e);
            t.CantiEdgeNum = static_cast<int32_t>(t.CantiEdge.size());
        }
        const int16_t slabCat = Category_GetNo(t, "片持ちスラブ");
        const int16_t tipCat = Category_GetNo(t, "先端小梁");
        const int16_t jointCat = Category_GetNo(t, "片持ち小梁");
        const std::string type = Trimmed(f[4 * g + 1]);
        std::vector<const std::vector<std::string>*> parts;
        std::vector<std::string> joints, lengths;
        bool row = false;
        // A single slab type is tried first, so a name found in both lists means the single type.
        // The parts are pointers into Smd3List, which must therefore not change until the group is
        // placed.
        if (const int32_t r = StrTable_GetNo(t.Smd3List, type); r > 0) {
            parts.push_back(&t.Smd3List[r - 1]);
        } else if (const int32_t r4 = StrTable_GetNo(t.Smd4List, type); r4 > 0) {
            const std::vector<std::string>& r = t.Smd4List[r4 - 1];
            row = true;
            // The row states one less than its number of parts: "2" means 3 parts, and the result
            // is at least 1.
            const int32_t count = std::max(1, RoundWhole(NumberValue(RowField(r, 2)) + 1));
            std::vector<std::string> names = SplitAt(Trimmed(RowField(r, 3)), "-");
            // Every part names its type: a row claiming more parts than it names is refused.
            if (count > static_cast<int32_t>(names.size())) continue;
            for (int32_t p = 0; p < count; ++p) {
                const int32_t k = p < static_cast<int32_t>(names.size())
                                      ? StrTable_GetNo(t.Smd3List, Trimmed(names[p]))
                                      : 0;
                // An unknown type keeps its place as a null pointer, so that parts, joints and
                // lengths still match by position.
                parts.push_back(k > 0 ? &t.Smd3List[k - 1] : nullptr);
            }
            joints = SplitAt(Trimmed(RowField(r, 4)), "-");
            // An empty list is the signal for equal parts in EdgeSlab::piece.
            if (!Blank(RowField(r, 5))) lengths = SplitAt(Trimmed(RowField(r, 5)), "-");
        }
        for (int32_t floor = std::max<int32_t>(floors.first, 1); floor <= floors.last; ++floor) {
            EdgeSlab es{t, floor, txEdge, axis, side, slabCat, tipCat, jointCat};
            std::vector<std::pair<int32_t, int32_t>> runs;
            bool open = false;
            for (int32_t i = range.a; i <= range.b - 1; ++i) {
                const std::string& s = es.span(i);
                if (s.empty()) continue;
                // For a single type, "=" carries on the run before it and another text starts a
                // new one: "G1", "=", "G1" from node 1 give the runs 1 to 3 and 3 to 4. A row type
                // ignores these texts and goes on until a node with a cantilever girder, so the
                // same spans give one run 1 to 4 if no girder projects at nodes 2 and 3.
                if (!row && s == "=") {
                    if (open)
                        runs.back().second = i + 1;
                    else
                        runs.push_back({i, i + 1}), open = true;
                } else if (!row || !open || es.cantilever(i) > 0) {
                    runs.push_back({i, i + 1});
                    open = true;
                } else {
                    runs.back().second = i + 1;
                }
            }
            if (runs.empty()) return;  // a floor without a run ends the record
            for (const auto& [first, last] : runs) {
                // The run is cut at the cantilever girders inside it. A run from 1 to 4 with a
                // girder at node 3 gives the segments 1 to 3 and 3 to 4, and the slab parts are
                // laid out anew in each.
                std::vector<int32_t> cuts{first};
                for (int32_t i = first + 1; i < last; ++i)
                    if (es.cantilever(i) > 0) cuts.push_back(i);
                cuts.push_back(last);
                for (std::size_t k = 0; k + 1 < cuts.size(); ++k)
                    es.piece(first, last, cuts[k], cuts[k + 1], parts, joints, lengths);
            }
        }
    }
}

void Haichi_CornerSlab(ImportTables& t, const std::vector<std::string>& f) {
    if (f.size() < 6) return;
    const IndexRange floors = SlabFloors(t, f[1], true);
    if (floors.last < floors.first) return;
    const int32_t highest = static_cast<int32_t>(f.size()) - 1;
    for (int32_t g = 1; g <= (highest - 1) / 4; ++g) {
        // The two axes of the corner may come in either order: if the first name is no Tx axis, it
        // is read as Ty and the second as Tx.
        int32_t m = Tori_GetNoX(t, Trimmed(f[4 * g - 2]));
        int32_t l = 0;
        if (m > 0) {
            l = Tori_GetNoY(t, Trimmed(f[4 * g - 1]));
        } else {
            l = Tori_GetNoY(t, Trimmed(f[4 * g - 2]));
            m = Tori_GetNoX(t, Trimmed(f[4 * g - 1]));
        }
        if (m < 1 || l < 1) return;
        const int16_t slabCat = Category_GetNo(t, "出隅(入隅)スラブ");
        const int16_t tipCat = Category_GetNo(t, "先端小梁");
        const int32_t r5 = StrTable_GetNo(t.Smd5List, Trimmed(f[4 * g + 1]));
        if (r5 < 1) continue;  // no such corner slab type
        const std::vector<std::string>& row = t.Smd5List[r5 - 1];
        std::vector<std::string> ab = SplitAt(Trimmed(RowField(row, 3)), "-");
        if (ab.size() < 2) continue;
        // a is the projection in X, beyond the edge along Ty; b is the projection in Y, beyond the
        // edge along Tx.
        const double a = NumberValue(ab[0]), b = NumberValue(ab[1]);
        const std::string code = Trimmed(f[4 * g]);
        if (code != "LU" && code != "LD" && code != "RU" && code != "RD") continue;
        const bool right = code[0] == 'R', down = code[1] == 'D';
        // The slab is built in steps: find the directions of the two edges at the node, move both
        // lines outwards, cross them for the outer corner, then find where the slab's sides meet
        // the moved lines. If a step fails, only this floor is skipped, and nothing has been added
        // for it yet.
        for (int32_t k = std::max<int32_t>(floors.first, 1); k <= floors.last; ++k) {
            const double xc = Node_GetX(t, m, l, k), yc = Node_GetY(t, m, l, k);
            const Inp_Node& corner = NodeAt(t, k, l, m);
            auto present = [](const std::string& s) { return !s.empty(); };
            // The reference point along Ty and along Tx; the direction from the lower index
            // to the higher.
            auto reference = [&](bool alongTy, double& refX, double& refY, double& ux, double& uy) {
                const int32_t own = alongTy ? l : m;
                const int32_t count = alongTy ? t.TyListNum : t.TxListNum;
                // Beyond count + own steps every candidate lies off the grid: the search
                // gives up there (nothing on this floor) instead of running on for ever.
                for (int32_t d = 1; d <= count + own; ++d) {
                    int32_t other = 0;
                    bool last = false;
                    int32_t fallback = 0;
                    if (alongTy) {
                        if (down) {
                            other = d < l && (present(t.SpanHariY.at(k, l - d, m)) ||
                                              l + d > t.TyListNum)
                                        ? l - d
                                        : l + d;
                            last = !(l + d <= t.TyListNum);
                            fallback = l - d;
                        } else {
                            other = l + d <= t.TyListNum &&
                                            (present(t.SpanHariY.at(k, l + d, m)) || d >= l)
                                        ? l + d
                                        : l - d;
                            last = code == "RU" ? !(d < l) : !(d <= l);
                            fallback = l + d;
                        }
                    } else {
                        if (right) {
                            other =
                                m + d <= t.TxListNum && (present(t.SpanHariX.at(k, l, m)) || d >= m)
                                    ? m + d
                                    : m - d;
                            last = !(d <= m);
                            fallback = m + d;
                        } else {
                            other = d < m && (present(t.SpanHariX.at(k, l, m - d)) ||
                                              m + d > t.TxListNum)
                                        ? m - d
                                        : m + d;
                            last = !(m + d <= t.TxListNum);
                            fallback = m - d;
                        }
                    }
                    const int32_t tx = alongTy ? m : other, ty = alongTy ? other : l;
                    int16_t fx = 0, fy = 0;
                    double rx = Node_HashiraX(t, tx, ty, k, fx);
                    double ry = Node_HashiraY(t, tx, ty, k, fy);
                    // Both coordinates must be found at the candidate. If not, the search moves
                    // one axis further, or, once `last` is set, takes the GX and GY of the
                    // fallback node.
                    if (!fx || !fy) {
                        if (!last) continue;
                        const int32_t ftx = alongTy ? m : fallback, fty = alongTy ? fallback : l;
                        const Inp_Node& n = NodeAt(t, k, fty, ftx);
                        rx = n.GX, ry = n.GY;
                        other = fallback;
                    }
                    // From the point with the lower index to the one with the higher.
                    const bool refHigher = other > own;
                    // The order of the subtraction keeps the direction the same on either side of
                    // the corner. With yc = 600, a reference at Y 0 on a lower axis gives 600 - 0,
                    // and one at Y 1200 on a higher axis gives 1200 - 600: both +600. The normals
                    // below depend on this.
                    ux = refHigher ? rx - xc : xc - rx;
                    uy = refHigher ? ry - yc : yc - ry;
                    refX = rx, refY = ry;
                    // A point less than 1 away gives no usable direction, so the search goes on.
                    // This also keeps the lengths l1 and l2 used as divisors at 1 or more.
                    if (std::hypot(ux, uy) >= 1) return true;
                }
                return false;
            };
            double u1x = 0, u1y = 0, u2x = 0, u2y = 0, r1x = 0, r1y = 0, r2x = 0, r2y = 0;
            if (!reference(true, r1x, r1y, u1x, u1y) || !reference(false, r2x, r2y, u2x, u2y))
                continue;
            const double l1 = std::hypot(u1x, u1y), l2 = std::hypot(u2x, u2y);
            u1x /= l1, u1y /= l1, u2x /= l2, u2y /= l2;
            // Turns each edge direction outwards. An edge direction (0, 1) gives (1, 0) for "R"
            // and (-1, 0) for "L"; (1, 0) gives (0, -1) for "D" and (0, 1) for "U".
            const double n1x = right ? u1y : -u1y, n1y = right ? -u1x : u1x;
            // The projection counts from the node's own X, while the line is moved from xc. With
            // "R", a = 100, corner.X = 1000 and xc = 990 the shift is 110, which puts the edge at
            // 1100.
            const double s1 = right ? a + (corner.X - xc) : a + (xc - corner.X);
            const double n2x = down ? u2y : -u2y, n2y = down ? -u2x : u2x;
            const double s2 = down ? b + (yc - corner.Y) : b + (corner.Y - yc);
            // The edge lines, each held by two points in whole centimetres.
            auto whole = [](double v) { return static_cast<double>(RoundWhole(v)); };
            // Rounding happens twice, before and after the shift, and the order matters: 990.4
            // moved by 10.3 becomes 990, then 1000.3, then 1000, whereas a single rounding at the
            // end would give 1001.
            const double L1ax = whole(whole(xc) + s1 * n1x), L1ay = whole(whole(yc) + s1 * n1y);
            const double L1bx = whole(whole(r1x) + s1 * n1x), L1by = whole(whole(r1y) + s1 * n1y);
            const double L2ax = whole(whole(xc) + s2 * n2x), L2ay = whole(whole(yc) + s2 * n2y);
            const double L2bx = whole(whole(r2x) + s2 * n2x), L2by = whole(whole(r2y) + s2 * n2y);
            double p3x = 0, p3y = 0;
            if (Inp_CrossPoint(L1ax, L1ay, L1bx, L1by, L2ax, L2ay, L2bx, L2by, p3x, p3y, -1) == 0)
                continue;
            auto onEdge = [&](bool second, const Table3<Inp_SpanRange>& canti, int32_t nx,
                              int32_t ny, int32_t nodeIndex, double& px, double& py) {
                const double ax = second ? L2ax : L1ax, ay = second ? L2ay : L1ay;
                const double bx = second ? L2bx : L1bx, by = second ? L2by : L1by;
                // Finds where a side of the slab meets a moved edge line. A cantilever girder at
                // the node comes first, so that the corner slab ends on its line.
                const Mem_Buzai* cg = MemberAt(t, canti.at(k, l, m).BuzaiNo);
                if (cg && cg->Zahyo1.holds(2))
                    return Inp_CrossPoint(ax, ay, bx, by, cg->Zahyo1.X(1), cg->Zahyo1.Y(1),
                                          cg->Zahyo1.X(2), cg->Zahyo1.Y(2), px, py, -1) > 0;
                const bool xSpan = present(t.SpanHariX.at(k, l, right ? m : m - 1));
                const bool ySpan = present(t.SpanHariY.at(k, down ? l - 1 : l, m));
                // With no girder span on the slab's sides of the node, or no lower neighbour
                // (index below 2), the side is drawn square to the edge line. Otherwise it follows
                // the line through this node and its lower neighbour, which the index test keeps
                // on the grid.
                if (nodeIndex < 2 || (!xSpan && !ySpan)) {
                    geometry::Get_PerpFoot(xc, yc, ax, ay, bx, by, px, py);
                    return true;
                }
                return Inp_CrossPoint(ax, ay, bx, by, xc, yc, Node_GetX(t, nx, ny, k),
                                      Node_GetY(t, nx, ny, k), px, py, -1) > 0;
            };
            double p2x = 0, p2y = 0, p4x = 0, p4y = 0;
            if (!onEdge(true, down ? t.CantiHariYL : t.CantiHariYR, m, l - 1, l, p2x, p2y))
                continue;
            if (!onEdge(false, right ? t.CantiHariXR : t.CantiHariXL, m - 1, l, m, p4x, p4y))
                continue;
            const Inp_NodeHari& h = t.NodeHari.at(l, m, k);
            // Takes the level in size[1][0], then the one in size[0][0], and the node's Z if both
            // are marked as having no girder.
            auto level = [&](const float(&size)[2][2]) {
                if (size[1][0] != kNoGirderLevel) return size[1][0];
                if (size[0][0] != kNoGirderLevel) return size[0][0];
                return corner.Z;
            };
            const float zx = level(h.SizeX), zy = level(h.SizeY);
            float z = zx;
            // The slab is flat and needs one level. If the girders along X and Y differ, the Y
            // level is used only when onTy is set and onTx is not; in the other cases the X level
            // stands.
            if (zx != zy) {
                int16_t onTx = 0, onTy = 0;
                CantiEdge_Check(t, m, l, k, onTx, onTy);
                z = onTy && !onTx ? zy : zx;
            }
            const std::string slab = Trimmed(RowField(row, 2));
            Mem_Buzai s = FloorMember(members::KindSlab, slabCat, k);
            s.DanmenNo = SlabDanmen_GetNo(t, slab);
            s.Name = MemberName(t, "Slb", k, m, l, slab, 0);
            // The four points must exist before SetPoint fills them. They run from the node to p2,
            // the outer corner p3 and p4, so the sense of rotation depends on the corner code.
            s.Zahyo1.resize(4);
            s.Zahyo1.ZNum = 4;
            SetPoint(s.Zahyo1, 1, static_cast<float>(xc), static_cast<float>(yc), z);
            SetPoint(s.Zahyo1, 2, static_cast<float>(p2x), static_cast<float>(p2y), z);
            SetPoint(s.Zahyo1, 3, static_cast<float>(p3x), static_cast<float>(p3y), z);
            SetPoint(s.Zahyo1, 4, static_cast<float>(p4x), static_cast<float>(p4y), z);
            s.TxNo = {static_cast<int16_t>(m), static_cast<int16_t>(m)};
            s.TyNo = {static_cast<int16_t>(l), static_cast<int16_t>(l)};
            t.ImpBuzai.push_back(std::move(s));
            const std::string tip = Trimmed(RowField(row, 4));
            // Two tip beams follow the outer edges and meet at p3, at the level of the slab. An
            // unknown section leaves the slab without them.
            if (KobariDanmen_GetNo(t, tip) > 0) {
                const float p2xf = static_cast<float>(p2x), p2yf = static_cast<float>(p2y);
                const float p3xf = static_cast<float>(p3x), p3yf = static_cast<float>(p3y);
                const float p4xf = static_cast<float>(p4x), p4yf = static_cast<float>(p4y);
                Kobari_Add(t, tipCat, k, tip, p2xf, p2yf, z, p3xf, p3yf, z, m, l, m, l, m, l);
                Kobari_Add(t, tipCat, k, tip, p3xf, p3yf, z, p4xf, p4yf, z, m, l, m, l, m, l);
            }
        }
    }
}

}  // namespace plenova::import::structural
