// The slab and small-beam makers: an area and its slab code become one slab member, or small
// beams dividing the area into sub-areas, each again a slab or a further composition.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "geometry/polygon.h"
#include "import/structural/handoff.h"
#include "import/structural/input_text.h"
#include "import/structural/placement_detail.h"
#include "import/structural/plane.h"
#include "import/structural/regions.h"
#include "import/structural/slabs.h"

namespace plenova::import::structural {

using namespace placement_detail;

namespace {

// Compositions are divided at most this many levels deep.
constexpr int kMaxNesting = 5;
// One area divides into at most this many members, however deep its compositions nest.
constexpr std::size_t kMaxMembersPerArea = 100000;

// The beam count of a pattern entry over a span of `span` cm; -1 for more beams than whole
// centimetres across the span, which no input means (such a division is refused).
int32_t BeamCount(const std::string& entry, double span) {
    // A negative entry counts as 0, which leaves the area in one piece. Over a span of 350.7 the
    // largest count taken is 350, and 351 gives -1. Callers must test for -1 before they use the
    // count as a size.
    const int32_t n = std::max(0, RoundWhole(NumberValue(entry)));
    return n > std::max(0.0, std::floor(std::abs(span))) ? -1 : n;
}

// Rows count from 1. A row outside the table gives six empty fields, so callers can read fields
// without checking the row first. The result is a reference into t.SlabKosei, so it holds only
// while that table is not changed.
const std::vector<std::string>& CompositionRow(const ImportTables& t, int32_t row) {
    static const std::vector<std::string> none(6);
    return row >= 1 && row <= static_cast<int32_t>(t.SlabKosei.size()) ? t.SlabKosei[row - 1]
                                                                       : none;
}

// Fields count from 1, and a field past the end of a short row reads as empty.
std::string Field(const std::vector<std::string>& row, std::size_t field) {
    return field >= 1 && field <= row.size() ? row[field - 1] : std::string();
}

// An empty field and "*" both mean that no distances are given, and the callers then divide
// evenly.
bool NoList(const std::string& s) {
    const std::string v = Trimmed(s);
    return v.empty() || v == "*";
}

// Field 2 holds the kind and up to two beam counts, so "XY-2-3" gives "XY", "2" and "3". Padding
// to three entries lets callers index [0] to [2] even when the field is empty.
std::vector<std::string> Pattern(const std::vector<std::string>& row) {
    std::vector<std::string> p = SplitAt(Trimmed(Field(row, 2)), "-");
    p.resize(std::max<std::size_t>(p.size(), 3));
    return p;
}

// Z goes along with X and Y so that each height can stay with its corner. The axis lists TxNo and
// TyNo are not passed, so tx(i) and ty(i) keep the order in which the area was filled.
void OrderCorners(SlabArea& a) {
    Polygon_Menseki(a.X, a.Y, a.count(), &a.Z);
}

// The axis numbers come from the caller and not from `a`, because a slab made from a sub-area is
// recorded under the axes of the whole panel.
void AddSlab(ImportTables& t, int16_t category, int32_t kai, const std::string& section,
             const SlabArea& a, int32_t corners, int32_t tx1, int32_t ty1, int32_t tx2, int32_t ty2,
             int32_t nameTx, int32_t nameTy) {
    Mem_Buzai m = FloorMember(members::KindSlab, category, kai);
    m.DanmenNo = SlabDanmen_GetNo(t, section);
    m.Name = MemberName(t, "Slb", kai, nameTx, nameTy, section, m.DanmenNo);
    m.Zahyo1.resize(static_cast<int16_t>(corners));
    m.Zahyo1.ZNum = static_cast<int16_t>(corners);
    // The second bound keeps the reads inside the area when `corners` is larger than its corner
    // count.
    for (int32_t i = 1; i <= corners && i <= a.count(); ++i)
        SetPoint(m.Zahyo1, i, a.X[i - 1], a.Y[i - 1], a.Z[i - 1]);
    m.TxNo = {static_cast<int16_t>(tx1), static_cast<int16_t>(tx2)};
    m.TyNo = {static_cast<int16_t>(ty1), static_cast<int16_t>(ty2)};
    t.ImpBuzai.push_back(std::move(m));
}

// Measured in three dimensions, so distances listed for a sloping side run along the slope and not
// along its plan projection.
float Length3(float x1, float y1, float z1, float x2, float y2, float z2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
}

struct P3 {
    float x = 0, y = 0, z = 0;
};

P3 Corner(const SlabArea& a, int32_t i) {
    return {a.X[i - 1], a.Y[i - 1], a.Z[i - 1]};
}

// Points along a side: the start, then steps of the fractions rounded down, then the end.
std::vector<P3> SidePoints(P3 s, P3 e, const std::vector<float>& fractions) {
    // The result has two points more than there are fractions. A side from 0 to 1000 with
    // fractions 1/3 and 1/3 gives 0, 333, 666 and 1000, so the last part takes up what the
    // rounding left. On a side that runs backwards floor makes the steps longer: -334, -668, then
    // -1000.
    std::vector<P3> p{s};
    const float dx = e.x - s.x, dy = e.y - s.y, dz = e.z - s.z;
    for (float f : fractions) {
        P3 q = p.back();
        q.x += std::floor(dx * f);
        q.y += std::floor(dy * f);
        q.z += std::floor(dz * f);
        p.push_back(q);
    }
    p.push_back(e);
    return p;
}

// The fractions of a spacing list over a side of length `length`; `reduce` is taken off the
// first distance. Empty when the list does not give n distances.
std::vector<float> SpacingFractions(const std::string& list, int32_t n, float length,
                                    float reduce) {
    // The list holds steps from one beam to the next, not positions. "200-300" over a length of
    // 1000 with `reduce` 20 gives 0.18 and 0.3. Entries beyond the n-th are ignored.
    std::vector<std::string> s = SplitAt(Trimmed(list), "-");
    if (static_cast<int32_t>(s.size()) < n) return {};
    std::vector<float> f;
    for (int32_t i = 1; i <= n; ++i) {
        float v = static_cast<float>(NumberValue(s[i - 1]));
        if (i == 1) v -= reduce;
        // A side of no length gets fractions of 0 in place of a division by zero.
        f.push_back(length == 0 ? 0.0f : v / length);
    }
    return f;
}

}  // namespace

// Appends exactly one beam and returns its position in t.ImpBuzai counted from 1. A section whose
// number is 0 still gives a beam; it only skips the SRC step below.
int32_t Kobari_Add(ImportTables& t, int16_t category, int32_t kai, std::string_view section,
                   float x1, float y1, float z1, float x2, float y2, float z2, int32_t tx1,
                   int32_t ty1, int32_t tx2, int32_t ty2, int32_t nameTx, int32_t nameTy) {
    const std::string name = Trimmed(section);
    Mem_Buzai m = FloorMember(members::KindBeam, category, kai);
    m.DanmenNo = KobariDanmen_GetNo(t, name);
    m.Name = MemberName(t, "Bem", kai, nameTx, nameTy, name, m.DanmenNo);
    TwoPointLine(m.Zahyo1);
    SetPoint(m.Zahyo1, 1, x1, y1, z1);
    SetPoint(m.Zahyo1, 2, x2, y2, z2);
    m.TxNo = {static_cast<int16_t>(tx1), static_cast<int16_t>(tx2)};
    m.TyNo = {static_cast<int16_t>(ty1), static_cast<int16_t>(ty2)};
    const members::Mem_HariDanmen* s = m.DanmenNo ? t.KobariDanmen.get(m.DanmenNo) : nullptr;
    // An SRC section gets a second line, equal to the first unless the section is deeper than its
    // steel. It then drops by half the difference: with D[1] 60 and Size2 400 the steel is 40, and
    // the line lies 10 lower.
    if (s && s->Kozo == members::KozoSRC) {
        m.Zahyo2 = m.Zahyo1;
        const float steel = s->Kozai[1].Size2 / 10;
        if (s->D[1] > steel) {
            m.Zahyo2.Z(1) = m.Zahyo1.Z(1) - (s->D[1] - steel) / 2;
            m.Zahyo2.Z(2) = m.Zahyo2.Z(1);
        }
    }
    t.ImpBuzai.push_back(std::move(m));
    return static_cast<int32_t>(t.ImpBuzai.size());
}

// Works on four corners in the order OrderCorners leaves them. The beams go straight into
// t.ImpBuzai, while the sub-areas are returned for DivideFour to fill. Fewer than four corners or
// a refused beam count returns no sub-areas and adds no beams.
SubAreas Kobari_Make(ImportTables& t, int16_t beamCat, int32_t row, int32_t kai, SlabArea& area,
                     int32_t tx, int32_t ty, bool measure) {
    SubAreas out;
    if (area.count() < 4) return out;
    OrderCorners(area);
    const std::vector<std::string>& r = CompositionRow(t, row);
    const std::vector<std::string> pattern = Pattern(r);
    const std::string kind = Trimmed(pattern[0]);
    const P3 c1 = Corner(area, 1), c2 = Corner(area, 2), c3 = Corner(area, 3), c4 = Corner(area, 4);
    auto beam = [&](const P3& a, const P3& b, const std::string& section, bool alongY) {
        Kobari_Add(t, beamCat, kai, section, a.x, a.y, a.z, b.x, b.y, b.z, area.tx(1), area.ty(1),
                   alongY ? area.tx(1) : area.tx(2), alongY ? area.ty(4) : area.ty(1), tx, ty);
    };
    // Each sub-area inherits the axis lists of its parent, so at every depth the axis numbers are
    // those of the outer panel and not of the sub-area's own corners.
    auto sub = [&](const P3& a, const P3& b, const P3& c, const P3& d) {
        SlabArea s;
        for (const P3& p : {a, b, c, d}) s.add(p.x, p.y, p.z);
        s.TxNo = area.TxNo;
        s.TyNo = area.TyNo;
        out.areas.push_back(std::move(s));
    };

    // The first count divides side 1-4 and the second side 1-2. A missing second count repeats the
    // first, so "XY-2" means two beams each way and nine sub-areas.
    if (kind == "XY") {
        const int32_t na = BeamCount(pattern[1], std::hypot(c4.x - c1.x, c4.y - c1.y));
        const int32_t nb = BeamCount(Trimmed(pattern[2]).empty() ? pattern[1] : pattern[2],
                                     std::hypot(c2.x - c1.x, c2.y - c1.y));
        if (na < 0 || nb < 0) return out;
        // Each step is rounded down and the exact end point closes the row, so the last strip
        // takes the remainder.
        auto steps = [&](P3 s, P3 e) {
            std::vector<P3> p{s};
            const float dx = std::floor((e.x - s.x) / (na + 1)),
                        dy = std::floor((e.y - s.y) / (na + 1)),
                        dz = std::floor((e.z - s.z) / (na + 1));
            for (int32_t i = 1; i <= na; ++i) {
                P3 q = p.back();
                q.x += dx, q.y += dy, q.z += dz;
                p.push_back(q);
            }
            p.push_back(e);
            return p;
        };
        const std::vector<P3> A = steps(c1, c4), B = steps(c2, c3);
        // Point j of nb + 1 equal parts on the line from A[i] to B[i]. Unlike the steps along the
        // sides, these points are not rounded.
        auto P = [&](int32_t i, int32_t j) {
            const float jj = static_cast<float>(j), parts = static_cast<float>(nb + 1);
            return P3{A[i].x + (B[i].x - A[i].x) * jj / parts,
                      A[i].y + (B[i].y - A[i].y) * jj / parts,
                      A[i].z + (B[i].z - A[i].z) * jj / parts};
        };
        for (int32_t i = 0; i <= na; ++i)
            for (int32_t j = 0; j <= nb; ++j)
                sub(P(i, j), P(i, j + 1), P(i + 1, j + 1), P(i + 1, j));
        const std::string section = Trimmed(Field(r, 4));
        for (int32_t i = 1; i <= na; ++i) beam(A[i], B[i], section, false);
        // A crossing beam is one straight member from the first side to the last; it is not split
        // where it meets the other beams.
        for (int32_t j = 1; j <= nb; ++j) beam(P(0, j), P(na + 1, j), section, true);
        return out;
    }

    // Any kind other than "XY" and "Y" is divided like "X". For "Y" the beams start on side 1-2
    // and end on side 4-3; otherwise they start on side 1-4 and end on side 2-3.
    const bool alongY = kind == "Y";
    const P3 s1a = c1, s1b = alongY ? c2 : c4;
    const P3 s2a = alongY ? c4 : c2, s2b = c3;
    const int32_t n = BeamCount(pattern[1], std::hypot(s1b.x - s1a.x, s1b.y - s1a.y));
    if (n < 0) return out;
    // Moves the origin of the first listed distance by the node's offset between GX and X, or GY
    // and Y. With an offset of 20, a listed 200 becomes a step of 180.
    auto reduceAt = [&](int32_t corner) {
        if (!measure) return 0.0f;
        const Inp_Node& node = NodeAt(t, kai, area.ty(corner), area.tx(corner));
        return alongY ? node.GX - node.X : node.GY - node.Y;
    };
    std::vector<float> f;
    if (!NoList(Field(r, 5)))
        f = SpacingFractions(Field(r, 5), n, Length3(s1a.x, s1a.y, s1a.z, s1b.x, s1b.y, s1b.z),
                             reduceAt(1));
    // Reached with no list, with a list shorter than n, and with n = 0. In the last case f stays
    // empty and the whole area comes back as one sub-area.
    if (f.empty()) f.assign(n, 1.0f / (n + 1));
    std::vector<float> g;
    if (!NoList(Field(r, 6)))
        g = SpacingFractions(Field(r, 6), n, Length3(s2a.x, s2a.y, s2a.z, s2b.x, s2b.y, s2b.z),
                             reduceAt(alongY ? 4 : 2));
    // The second side takes over the fractions, not the distances, so sides of unequal length are
    // divided in the same proportion.
    if (g.empty()) g = f;
    const std::vector<P3> P = SidePoints(s1a, s1b, f), Q = SidePoints(s2a, s2b, g);
    // Strips are added from the start of the side onwards; DivideFour pairs them with the slab
    // names in this order.
    for (int32_t j = 1; j <= n + 1; ++j) sub(P[j - 1], P[j], Q[j], Q[j - 1]);
    // One section per beam. A beam without an entry is still added, with an empty section name.
    const std::vector<std::string> sections = SplitAt(Field(r, 4), "-");
    for (int32_t i = 1; i <= n; ++i)
        beam(P[i], Q[i], i - 1 < static_cast<int32_t>(sections.size()) ? sections[i - 1] : "",
             alongY);
    return out;
}

namespace {

// Divides one area and gives each sub-area the name at its position: a slab section makes a slab,
// a composition divides again. `caller` is handed down unchanged, so all slabs carry the axes of
// the outermost area.
void DivideFour(ImportTables& t, const SlabMakeArgs& a, SlabArea& area, int32_t row,
                const SlabArea& caller, int level, bool measure, std::size_t limit) {
    // The limit is a total size of t.ImpBuzai and is tested only on entry, so a division already
    // under way finishes its own beams and slabs.
    if (t.ImpBuzai.size() >= limit) return;
    const std::string kind = Trimmed(Pattern(CompositionRow(t, row))[0]);
    SubAreas subs = Kobari_Make(t, a.BeamCat, row, a.Kai, area, a.Tx, a.Ty, measure);
    std::vector<std::string> names = SplitAt(Field(CompositionRow(t, row), 3), "-");
    // An "XY" grid has one name for all its cells. The other kinds need one name per strip, and a
    // strip without a name stays empty.
    if (kind == "XY") names.assign(subs.areas.size(), names.empty() ? "" : names[0]);
    for (std::size_t i = 0; i < subs.areas.size() && i < names.size(); ++i) {
        const std::string& name = names[i];
        // A name that is both a section and a composition counts as a section.
        if (SlabDanmen_GetNo(t, name) > 0) {
            AddSlab(t, a.SlabCat, a.Kai, name, subs.areas[i], 4, caller.tx(1), caller.ty(1),
                    caller.tx(3), caller.ty(3), a.Tx, a.Ty);
        } else if (const int32_t sub = SlabKosei_GetNo(t, name); sub > 0 && level < kMaxNesting) {
            // `measure` is off for inner levels, since the inherited axis numbers name the panel's
            // nodes and not this sub-area's corners. The level test above also ends a composition
            // that names itself.
            DivideFour(t, a, subs.areas[i], sub, caller, level + 1, false, limit);
        }
    }
}

// The same walk as DivideFour for areas of any corner count. Slabs keep all corners of their
// sub-area, and the names follow the sorted order in which Kobari_Make_T returns the areas.
void DivideAny(ImportTables& t, const SlabMakeArgs& a, SlabArea& area, int32_t row,
               const SlabArea& caller, int level, bool measure, std::size_t limit) {
    if (t.ImpBuzai.size() >= limit) return;
    SubAreas subs = Kobari_Make_T(t, a.BeamCat, row, a.Kai, area, a.Tx, a.Ty, measure);
    const std::vector<std::string> names = SplitAt(Field(CompositionRow(t, row), 3), "-");
    for (std::size_t i = 0; i < subs.areas.size() && i < names.size(); ++i) {
        const std::string& name = names[i];
        SlabArea& s = subs.areas[i];
        if (SlabDanmen_GetNo(t, name) > 0) {
            AddSlab(t, a.SlabCat, a.Kai, name, s, s.count(), caller.tx(1), caller.ty(1),
                    caller.tx(3), caller.ty(3), a.Tx, a.Ty);
        } else if (const int32_t sub = SlabKosei_GetNo(t, name); sub > 0 && level < kMaxNesting) {
            DivideAny(t, a, s, sub, caller, level + 1, false, limit);
        }
    }
}

}  // namespace

void Slab_Make(ImportTables& t, SlabArea& area, const SlabMakeArgs& a) {
    if (area.count() < 4) return;
    // Corners after the fourth are dropped before the ordering, so they have no influence on it.
    area.X.resize(4), area.Y.resize(4), area.Z.resize(4);
    OrderCorners(area);
    if (SlabDanmen_GetNo(t, a.Code) > 0) {
        AddSlab(t, a.SlabCat, a.Kai, a.Code, area, 4, area.tx(1), area.ty(1), area.tx(3),
                area.ty(3), a.Tx, a.Ty);
        return;
    }
    const int32_t row = SlabKosei_GetNo(t, a.Code);
    if (row < 1) return;
    const std::string kind = Trimmed(Pattern(CompositionRow(t, row))[0]);
    // Only the outermost composition is checked here. Inner ones go to Kobari_Make whatever their
    // kind.
    if (kind != "X" && kind != "Y" && kind != "XY") return;
    // A separate copy, because the division reorders the corners of `area` in place.
    const SlabArea caller = area;
    // The limit starts from the members already present, so each area has its own allowance.
    DivideFour(t, a, area, row, caller, 1, a.Measure, t.ImpBuzai.size() + kMaxMembersPerArea);
}

void Slab_Make_T(ImportTables& t, SlabArea& area, const SlabMakeArgs& a) {
    const int32_t k = area.count();
    if (k < 3) return;
    OrderCorners(area);
    if (SlabDanmen_GetNo(t, a.Code) > 0) {
        // The minimums start high and the maximums at 0, so corners on Tx axes 3, 5 and 4 give the
        // range 3 to 5. Opposite corners, as Slab_Make uses them, would not do for an area of any
        // shape.
        int32_t tx1 = 32000, tx2 = 0, ty1 = 32000, ty2 = 0;
        for (int32_t i = 1; i <= k; ++i) {
            tx1 = std::min<int32_t>(tx1, area.tx(i)), tx2 = std::max<int32_t>(tx2, area.tx(i));
            ty1 = std::min<int32_t>(ty1, area.ty(i)), ty2 = std::max<int32_t>(ty2, area.ty(i));
        }
        AddSlab(t, a.SlabCat, a.Kai, a.Code, area, k, tx1, ty1, tx2, ty2, a.Tx, a.Ty);
        return;
    }
    const int32_t row = SlabKosei_GetNo(t, a.Code);
    if (row < 1) return;
    const std::string kind = Trimmed(Pattern(CompositionRow(t, row))[0]);
    if (kind != "XT" && kind != "YT") return;
    const SlabArea caller = area;
    // The outermost division always measures from the nodes here; a.Measure is not read on this
    // path.
    DivideAny(t, a, area, row, caller, 1, true, t.ImpBuzai.size() + kMaxMembersPerArea);
}

// Lays n lines across the area's box, cuts each to the outline to get a beam, then lets
// Find_ClosedRegions build the sub-areas from the outline and the beams together. This way the
// area may have any number of corners from three up.
SubAreas Kobari_Make_T(ImportTables& t, int16_t beamCat, int32_t row, int32_t kai, SlabArea& area,
                       int32_t tx, int32_t ty, bool measure) {
    SubAreas out;
    const int32_t k = area.count();
    if (k < 3) return out;
    OrderCorners(area);
    const std::vector<std::string>& r = CompositionRow(t, row);
    const std::vector<std::string> pattern = Pattern(r);
    const std::string kind = Trimmed(pattern[0]);
    if (kind != "XT" && kind != "YT" && kind != "X" && kind != "Y") return out;
    const bool xType = kind == "X" || kind == "XT";
    // The area's box, from its first corner on.
    float minX = area.X[0], maxX = area.X[0], minY = area.Y[0], maxY = area.Y[0];
    for (int32_t i = 1; i < k; ++i) {
        minX = std::min(minX, area.X[i]), maxX = std::max(maxX, area.X[i]);
        minY = std::min(minY, area.Y[i]), maxY = std::max(maxY, area.Y[i]);
    }
    const int32_t n = BeamCount(pattern[1], xType ? maxY - minY : maxX - minX);
    if (n < 0) return out;
    // Offsets of the two ends of each line from the low edge of the box. Index 0 is the edge
    // itself, which lets the sums below start from it.
    std::vector<float> u(n + 1, 0.0f), v(n + 1, 0.0f);
    auto reduceAt = [&](int32_t corner) {
        if (!measure) return 0.0f;
        const Inp_Node& node = NodeAt(t, kai, area.ty(corner), area.tx(corner));
        return xType ? node.GY - node.Y : node.GX - node.X;
    };
    const std::vector<std::string> s1 = SplitAt(Trimmed(Field(r, 5)), "-");
    const std::vector<std::string> s2 = SplitAt(Trimmed(Field(r, 6)), "-");
    // Listed steps are summed to positions, so "200-300" gives 200 and 500. Without a usable
    // second list both ends get the same offset and the beam runs parallel to its axis.
    if (!NoList(Field(r, 5)) && static_cast<int32_t>(s1.size()) >= n) {
        const bool second = !NoList(Field(r, 6)) && static_cast<int32_t>(s2.size()) >= n;
        for (int32_t i = 1; i <= n; ++i) {
            u[i] =
                u[i - 1] + static_cast<float>(NumberValue(s1[i - 1])) - (i == 1 ? reduceAt(1) : 0);
            v[i] = second ? v[i - 1] + static_cast<float>(NumberValue(s2[i - 1])) -
                                (i == 1 ? reduceAt(4) : 0)
                          : u[i];
        }
    } else {
        const float span = xType ? maxY - minY : maxX - minX;
        // Even division: a span of 900 with two beams gives 300 and 600.
        for (int32_t i = 1; i <= n; ++i) u[i] = v[i] = i * span / (n + 1);
    }

    struct Hit {
        double x, y;
        float z;
    };
    struct Beam {
        Hit a, b;
    };
    std::vector<Beam> beams;
    for (int32_t i = 1; i <= n; ++i) {
        const double lx1 = xType ? minX : minX + u[i], ly1 = xType ? minY + u[i] : minY;
        const double lx2 = xType ? maxX : minX + v[i], ly2 = xType ? minY + v[i] : maxY;
        std::vector<Hit> hits;
        for (int32_t e = 0; e < k; ++e) {
            const int32_t f = (e + 1) % k;
            const double ex1 = area.X[e], ey1 = area.Y[e], ex2 = area.X[f], ey2 = area.Y[f];
            // Edges parallel to the beam direction are left out; the fraction `s` below would
            // divide by zero on them.
            if (xType ? ey1 == ey2 : ex1 == ex2) continue;
            double x = 0, y = 0;
            const int16_t res = Inp_CrossPoint(ex1, ey1, ex2, ey2, lx1, ly1, lx2, ly2, x, y, 0);
            if (res != kInpCrossEnd && res != kInpCrossFound) continue;
            // The share of the edge up to the crossing, used to interpolate its height. A quarter
            // of the way along an edge rising from 0 to 40 gives 10.
            const double s = xType ? (y - ey1) / (ey2 - ey1) : (x - ex1) / (ex2 - ex1);
            hits.push_back({x, y, static_cast<float>(area.Z[e] + (area.Z[f] - area.Z[e]) * s)});
        }
        if (hits.size() < 2) continue;
        // Sorting indices leaves `hits` in place, so `kept` can use the same positions.
        std::vector<std::size_t> order(hits.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return xType ? hits[a].x < hits[b].x : hits[a].y < hits[b].y;
        });
        std::vector<bool> kept(hits.size(), false);
        // Crossings are kept in neighbouring pairs whose midpoint lies inside the area, which
        // drops stretches that run outside a re-entrant outline.
        for (std::size_t j = 0; j + 1 < order.size(); ++j) {
            const Hit& a = hits[order[j]];
            const Hit& b = hits[order[j + 1]];
            if (geometry::Check_PointInPolygon(std::span<const float>(area.X),
                                               std::span<const float>(area.Y), k, (a.x + b.x) / 2,
                                               (a.y + b.y) / 2, 1) == geometry::kPolyInside)
                kept[order[j]] = kept[order[j + 1]] = true;
        }
        // Each line gives at most one beam, from its lowest kept crossing to its highest.
        int lo = -1, hi = -1;
        for (std::size_t j = 0; j < hits.size(); ++j) {
            if (!kept[j]) continue;
            const double key = xType ? hits[j].x : hits[j].y;
            if (lo < 0 || key < (xType ? hits[lo].x : hits[lo].y)) lo = static_cast<int>(j);
            if (hi < 0 || key > (xType ? hits[hi].x : hits[hi].y)) hi = static_cast<int>(j);
        }
        if (lo < 0 || lo == hi) continue;
        beams.push_back({hits[lo], hits[hi]});
    }

    const std::vector<std::string> sections = SplitAt(Field(r, 4), "-");
    for (std::size_t j = 0; j < beams.size(); ++j) {
        const Beam& b = beams[j];
        // Beams of length 30 or less become no member, but they still count in the section list
        // and still divide the area below. A line that gave no beam uses up no section.
        if (std::hypot(b.b.x - b.a.x, b.b.y - b.a.y) <= 30) continue;
        Kobari_Add(t, beamCat, kai, j < sections.size() ? sections[j] : "",
                   static_cast<float>(b.a.x), static_cast<float>(b.a.y), b.a.z,
                   static_cast<float>(b.b.x), static_cast<float>(b.b.y), b.b.z, area.tx(1),
                   area.ty(1), xType ? area.tx(2) : area.tx(1), xType ? area.ty(1) : area.ty(4), tx,
                   ty);
    }

    std::vector<ImpSegment> segments;
    auto segment = [&](double x1, double y1, double x2, double y2) {
        ImpSegment s;
        // Coordinates go to the region search multiplied by 10 and are divided by 10 again when
        // the regions are read.
        s.X[0] = static_cast<float>(x1 * 10), s.Y[0] = static_cast<float>(y1 * 10);
        s.X[1] = static_cast<float>(x2 * 10), s.Y[1] = static_cast<float>(y2 * 10);
        segments.push_back(s);
    };
    for (int32_t e = 0; e < k; ++e)
        segment(area.X[e], area.Y[e], area.X[(e + 1) % k], area.Y[(e + 1) % k]);
    for (const Beam& b : beams) segment(b.a.x, b.a.y, b.b.x, b.b.y);
    std::vector<ImpRegion> regions;
    const int16_t w = Find_ClosedRegions(segments, regions);
    // The beams added above stay in t.ImpBuzai even when no region is found.
    if (w < 1) return out;
    auto tens = [](double v) { return std::floor(v / 10); };
    // Regions carry no heights, so a corner takes the height of an outline corner, or else a beam
    // end, in the same cell of 10 units: 1234 and 1238 both fall in cell 123. Without a match the
    // height is 0.
    auto zAt = [&](double x, double y) {
        for (int32_t i = 0; i < k; ++i)
            if (tens(area.X[i]) == tens(x) && tens(area.Y[i]) == tens(y)) return area.Z[i];
        for (const Beam& b : beams) {
            if (tens(b.a.x) == tens(x) && tens(b.a.y) == tens(y)) return b.a.z;
            if (tens(b.b.x) == tens(x) && tens(b.b.y) == tens(y)) return b.b.z;
        }
        return 0.0f;
    };
    // Regions are read from index 1 up to and including w; entry 0 is not used.
    for (int32_t i = 1; i <= w && i < static_cast<int32_t>(regions.size()); ++i) {
        SlabArea s;
        const ImpRegion& g = regions[i];
        for (int32_t c = 0; c < g.PointNum(); ++c) {
            const double x = g.X[c] / 10.0, y = g.Y[c] / 10.0;
            s.add(static_cast<float>(x), static_cast<float>(y), zAt(x, y));
        }
        s.TxNo = area.TxNo;
        s.TyNo = area.TyNo;
        out.areas.push_back(std::move(s));
    }
    // Sorting by the lowest coordinate across the beams puts the areas in beam order, so that the
    // names in field 3 meet the right strips. The stable sort keeps ties in the order found.
    auto smallest = [&](const SlabArea& s) {
        const std::vector<float>& c = xType ? s.Y : s.X;
        return c.empty() ? 0.0f : *std::min_element(c.begin(), c.end());
    };
    std::stable_sort(out.areas.begin(), out.areas.end(), [&](const SlabArea& a, const SlabArea& b) {
        return smallest(a) < smallest(b);
    });
    return out;
}

}  // namespace plenova::import::structural
