/*
 * Turns the placement records of the structural input into members in ImpBuzai and keeps per-node
 * tables of the member numbers and girder levels found there. Pass2_Begin comes first, then
 * Inp_Pass2_Haichi once per record, then Pass2_Finish; the axis, floor and section lists must be
 * filled by then. Girders are placed at once, while columns, walls and cantilevers wait in pending
 * lists until a record of another kind, or the end, flushes them. Columns take their end levels
 * from NodeHari, so that table is rebuilt after a run of girder records and before the columns are
 * placed.
 */
#include "import/structural/placement.h"

#include <algorithm>
#include <vector>

#include "document/file_helpers.h"
#include "import/structural/handoff.h"
#include "import/structural/input_text.h"
#include "import/structural/placement_detail.h"
#include "import/structural/record_reader.h"
#include "import/structural/slabs.h"
#include "platform/text_codec.h"
#include "platform/utf8_chars.h"

namespace plenova::import::structural {

using members::Mem_Buzai;
using members::Mem_Zahyo;
using namespace placement_detail;

namespace {

// "PLM1": one girder per span field along the axis lines of field 1 on the floors of field 2.
void PlaceGirders(ImportTables& t, const std::vector<std::string>& f) {
    if (f.size() < 4) return;
    // Marks NodeHari as out of date. Inp_Pass2_Haichi or Pass2_Finish rebuilds it once the run of
    // girder records is over, not after each girder.
    t.HariPendingSw = -1;
    const AxisField axes = AxisFieldTxFirst(t, f[1]);
    const IndexRange floors = FloorField(t, f[2]);
    if (axes.range.empty() || floors.empty()) return;
    const bool alongX = axes.direction == 1;  // a Ty axis: the girders run in X
    const int32_t spans = alongX ? t.TxListNum - 1 : t.TyListNum - 1;
    const int16_t category = Category_GetNo(t, "大梁");
    for (int32_t i = floors.first; i <= floors.last; ++i) {
        for (int32_t a = axes.range.first; a <= axes.range.last; ++a) {
            for (std::size_t n = 3; n < f.size(); ++n) {
                // Field 3 is span 1, so the span number is the field index less 2. Span s runs
                // from axis s to axis s + 1, which is why a line of 5 axes has 4 spans.
                const int32_t s = static_cast<int32_t>(n) - 2;
                if (s > spans) break;  // beyond the last span of the line
                const std::string& field = f[n];
                if (field == "*") continue;
                const int32_t tx1 = alongX ? s : a, ty1 = alongX ? a : s;
                const int32_t tx2 = alongX ? s + 1 : a, ty2 = alongX ? a : s + 1;
                (alongX ? t.SpanHariX : t.SpanHariY).set(i, ty1, tx1, field);
                // The far end is needed by both branches below: "=" moves an existing end there,
                // and a new girder ends there.
                const Inp_Node& end = NodeAt(t, i, ty2, tx2);
                if (field == "=") {
                    if (t.ImpBuzai.empty()) continue;
                    // "=" stretches the member placed last instead of adding one. With a section
                    // name in span 1 and "=" in spans 2 and 3, one girder runs from axis 1 to axis
                    // 4. The node table is left alone, so the girder stays registered at its start
                    // node only.
                    Mem_Buzai& last = t.ImpBuzai.back();
                    SetPoint(last.Zahyo1, 2, end.GX, end.GY, end.Z);
                    if (alongX)
                        last.TxNo[1] = static_cast<int16_t>(s + 1);
                    else
                        last.TyNo[1] = static_cast<int16_t>(s + 1);
                } else {
                    const std::string section = field == "#" ? field : Trimmed(field);
                    Mem_Buzai m = FloorMember(members::KindGirder, category, i);
                    m.TxNo = {static_cast<int16_t>(tx1), static_cast<int16_t>(tx2)};
                    m.TyNo = {static_cast<int16_t>(ty1), static_cast<int16_t>(ty2)};
                    // "#" gives a girder without a section: number 0, with the mark itself passed
                    // on for the name.
                    m.DanmenNo = field == "#" ? 0 : HariDanmen_GetNo(t, i, section);
                    m.Name = MemberName(t, "Gir", i, tx1, ty1, section, m.DanmenNo);
                    TwoPointLine(m.Zahyo1);
                    const Inp_Node& start = NodeAt(t, i, ty1, tx1);
                    SetPoint(m.Zahyo1, 1, start.GX, start.GY, start.Z);
                    SetPoint(m.Zahyo1, 2, end.GX, end.GY, end.Z);
                    // The member must be in the list before it is registered: the size after the
                    // push is its 1-based number, and the node tables hold that number.
                    t.ImpBuzai.push_back(std::move(m));
                    (alongX ? t.NodeHariX : t.NodeHariY)
                        .set(ty1, tx1, i, static_cast<int32_t>(t.ImpBuzai.size()));
                }
                // Looked up again because either branch may have led here. The kind is tested
                // since "=" stretches whatever member came last, which need not be a girder.
                Mem_Buzai& last = t.ImpBuzai.back();
                if (last.Syu == members::KindGirder) GirderSteelLine(t, last, false);
            }
        }
    }
}

// "PLM7": lowers the girders on the spans a:b of the axis lines of field 2 by the value that
// follows each range.
void GirderLevelOffsets(ImportTables& t, const std::vector<std::string>& f) {
    if (f.size() < 4) return;
    // The floors come before the axis lines here, the reverse of the order in "PLM1".
    const IndexRange floors = FloorField(t, f[1]);
    const AxisField axes = AxisFieldTxFirst(t, f[2]);
    if (axes.range.empty() || floors.empty()) return;
    const bool alongX = axes.direction == 1;
    for (int32_t i = floors.first; i <= floors.last; ++i) {
        for (int32_t a = axes.range.first; a <= axes.range.last; ++a) {
            for (std::size_t n = 3; n < f.size(); ++n) {
                if (!Contains(f[n], ":")) continue;
                // A range followed directly by another range, or by the end of the record, gets 0
                // and so stays at its level. A negative value raises the girder.
                const float v = n + 1 < f.size() && !Contains(f[n + 1], ":")
                                    ? static_cast<float>(NumberValue(f[n + 1]))
                                    : 0.0f;
                const IndexRange spans = alongX ? ListRange(t.TxList, t.TxListNum, f[n])
                                                : ListRange(t.TyList, t.TyListNum, f[n]);
                if (spans.empty()) continue;
                // The range names axes, not spans, so the last axis starts no span: axes 1 to 3
                // give spans 1 and 2, and a range of a single axis gives none.
                for (int32_t s = spans.first; s <= spans.last - 1; ++s) {
                    // The girder is found by the node it starts from. One that was stretched over
                    // several spans with "=" is registered at one node only, so a range covering
                    // all its spans lowers it once.
                    const int32_t no = alongX ? t.NodeHariX.at(a, s, i) : t.NodeHariY.at(s, a, i);
                    Mem_Buzai* g = MemberAt(t, no);
                    if (!g || !g->Zahyo1.holds(2)) continue;
                    g->Zahyo1.Z(1) -= v;
                    g->Zahyo1.Z(2) -= v;
                    // The steel line was worked out from the old levels when the girder was
                    // placed, so it is updated after both ends have moved.
                    GirderSteelLine(t, *g, true);
                }
            }
        }
    }
}

// "PLM2" and "PLM3": one pending entry per floor and axis.
void CollectColumnsOrWalls(ImportTables& t, const std::string& code, const std::string& record,
                           const std::vector<std::string>& f) {
    if (f.size() < 4) return;
    const AxisField axes = AxisFieldTxFirst(t, f[1]);
    const IndexRange floors = FloorField(t, f[2]);
    if (axes.range.empty() || floors.empty()) return;
    const bool columns = code == "PLM2";
    auto& list = columns ? t.PendHashira : t.PendKabe;
    for (int32_t i = floors.first; i <= floors.last; ++i) {
        for (int32_t a = axes.range.first; a <= axes.range.last; ++a) {
            ImportTables::Pending e;
            e.text = record;
            e.key.direction = static_cast<int16_t>(axes.direction);
            e.key.axis = static_cast<int16_t>(a);
            // Column floors are counted from the top so that an ascending sort brings the upper
            // storeys first: with 5 floors, floor 4 gets key 2 and floor 2 gets key 4.
            // Haichi_Hashira turns the key back with the same formula. Wall floors keep their own
            // number.
            e.key.floor = static_cast<int16_t>(columns ? t.KaiListNum - i + 1 : i);
            e.index = static_cast<int32_t>(list.size()) + 1;
            list.push_back(std::move(e));
        }
    }
}

// Level of a column end at a node: the girder top there, else the node's level.
float ColumnLevel(const ImportTables& t, int32_t floor, int32_t ty, int32_t tx) {
    // A Top below zero is taken to mean that no girder meets the node. NodeHari must be up to date
    // when this is called.
    const float top = t.NodeHari.at(ty, tx, floor).Top;
    return top >= 0 ? top : NodeAt(t, floor, ty, tx).Z;
}

}  // namespace

int16_t Tori_GetNoX(const ImportTables& t, std::string_view name) {
    return FindListName(t.TxList, t.TxListNum, std::string(name));
}
int16_t Tori_GetNoY(const ImportTables& t, std::string_view name) {
    return FindListName(t.TyList, t.TyListNum, std::string(name));
}
int16_t Kai_GetNo(const ImportTables& t, std::string_view name) {
    return FindListName(t.KaiList, t.KaiListNum, std::string(name));
}
int16_t HariDanmen_GetNo(const ImportTables& t, int32_t floor, std::string_view name) {
    return FirstSectionFor(t.HariDanmen, floor, name);
}
// Haichi_Hashira passes the floor of the column's foot, so the section is looked up for the storey
// the column stands on.
int16_t HashiraDanmen_GetNo(const ImportTables& t, int32_t floor, std::string_view name) {
    return FirstSectionFor(t.HashiraDanmen, floor, name);
}

// Tells by its content which list a field belongs to. Direction 2 means a Tx axis, 1 a Ty axis,
// and 0 with an empty range means neither list knows it. A name found in both lists counts as Tx.
AxisField AxisFieldTxFirst(const ImportTables& t, std::string_view field) {
    AxisField a;
    a.range = ListRange(t.TxList, t.TxListNum, field);
    if (!a.range.empty()) {
        a.direction = 2;
        return a;
    }
    a.range = ListRange(t.TyList, t.TyListNum, field);
    a.direction = a.range.empty() ? 0 : 1;
    return a;
}

IndexRange FloorField(const ImportTables& t, std::string_view field) {
    return ListRange(t.KaiList, t.KaiListNum, field);
}

// Builds the girder levels per node anew from the girders registered in NodeHariX and NodeHariY.
// Each girder is followed along its whole line, so nodes it merely passes get its levels too.
// Without floors or axes in either direction the table is left empty.
void Set_NodeHariSize(ImportTables& t) {
    const int32_t K = t.KaiListNum, J = t.TyListNum, L = t.TxListNum;
    if (K < 1 || J < 1 || L < 1) {
        t.NodeHari.clear();
        return;
    }
    t.NodeHari.create(J, L, K);
    // Top and bottom of girder g at node l of its line (positions c along the line).
    auto levels = [&](const Mem_Buzai& g, int32_t first, int32_t last, int32_t l,
                      const std::vector<members::Mem_Kai>& list, float& top, float& bottom) {
        auto c = [&](int32_t n) {
            return n >= 0 && n < static_cast<int32_t>(list.size()) ? list[n].Yobi : 0.0f;
        };
        const float z1 = g.Zahyo1.Z(1), z2 = g.Zahyo1.Z(2);
        // The top is interpolated between the girder's ends by axis position. With ends at 300 and
        // 360 and axes at 0, 400 and 1000, the middle node gets 300 + 60 * 400 / 1000 = 324. Ends
        // at the same position would divide by zero, so the first level is used.
        top = c(last) == c(first) ? z1 : z1 + (z2 - z1) * (c(l) - c(first)) / (c(last) - c(first));
        bottom = kNoGirderLevel;
        const members::Mem_HariDanmen* s = t.HariDanmen.get(g.DanmenNo);
        // Without a section the bottom stays kNoGirderLevel, and the returned 0 makes the middle
        // and bottom gathered below equal to the top.
        if (!s) return 0.0f;
        if (s->Kozo == members::KozoRC || s->Kozo == members::KozoSRC) bottom = top - s->D[1];
        // A steel girder's bottom comes from the size of its steel shape, divided by ten to bring
        // it to the unit of the levels.
        if (s->Kozo == members::KozoS) bottom = top - s->Kozai[1].Size2 / 10;
        return s->D[1];
    };
    for (int32_t i = 1; i <= K; ++i) {
        for (int32_t tx = 1; tx <= L; ++tx) {
            for (int32_t ty = 1; ty <= J; ++ty) {
                for (int dir = 0; dir < 2; ++dir) {
                    const bool x = dir == 0;
                    const Mem_Buzai* g =
                        MemberAt(t, x ? t.NodeHariX.at(ty, tx, i) : t.NodeHariY.at(ty, tx, i));
                    if (!g || !g->Zahyo1.holds(2)) continue;
                    const int32_t first = x ? g->TxNo[0] : g->TyNo[0];
                    const int32_t last = x ? g->TxNo[1] : g->TyNo[1];
                    // Clamped to the grid, because the axis numbers stored in the member serve as
                    // table indices here.
                    for (int32_t l = std::max(first, 1); l <= std::min(last, x ? L : J); ++l) {
                        Inp_NodeHari* h = x ? t.NodeHari.get(ty, l, i) : t.NodeHari.get(l, tx, i);
                        if (!h) continue;
                        float top = 0, bottom = 0;
                        const float d =
                            levels(*g, first, last, l, x ? t.TxList : t.TyList, top, bottom);
                        // Girders of both directions share one Top, and the highest wins; the
                        // middle and bottom levels below keep the lowest value instead.
                        h->Top = std::max(h->Top, top);
                        // MidX and BotX are gathered on every floor, MidY and BotY on floor 1
                        // alone.
                        if (x || i == 1) {
                            float& mid = x ? h->MidX : h->MidY;
                            float& bot = x ? h->BotX : h->BotY;
                            mid = std::min(mid, top - d / 2);
                            bot = std::min(bot, top - d);
                        }
                        uint8_t& flag = x ? h->FlgX : h->FlgY;
                        float(&size)[2][2] = x ? h->SizeX : h->SizeY;
                        // 1 marks a node where the girder ends, 2 a node it passes. For a girder
                        // from axis 1 to 3, node 1 gets flag 1 and the + side, node 2 flag 2 and
                        // both sides, node 3 flag 1 and the - side.
                        flag = l == first || l == last ? 1 : 2;
                        if (l != last) {  // the girder lies on the + side
                            size[0][0] = top;
                            size[0][1] = bottom;
                        }
                        if (l != first) {  // and on the - side
                            size[1][0] = top;
                            size[1][1] = bottom;
                        }
                    }
                }
            }
        }
    }
}

namespace {

// The column that reaches floor r at the node, found through the merged node along `alongX`.
const Mem_Buzai* ColumnReaching(const ImportTables& t, int32_t x, int32_t y, int32_t r,
                                bool alongX) {
    // Columns are registered at the floor of their foot, so the one that reaches floor r from
    // below is entered at r - 1. Floor 1 has nothing below it and uses the column standing on it.
    const int32_t a = r == 1 ? 1 : r - 1;
    int32_t c = t.NodeHashira.at(y, x, a);
    if (c == 0)
        c = alongX ? t.NodeHashira.at(y, t.NodeMergeX.at(y, x), a)
                   : t.NodeHashira.at(t.NodeMergeY.at(y, x), x, a);
    const Mem_Buzai* m = MemberAt(t, c);
    // The callers read point 1 or 2 without a test of their own, so a member that does not hold
    // two points counts as no column.
    return m && m->Zahyo1.holds(2) ? m : nullptr;
}

}  // namespace

// On floor 1 the column's foot (point 1) gives the position, on the floors above its head (point
// 2). Without a column the node's own position is used.
float Node_GetX(const ImportTables& t, int32_t x, int32_t y, int32_t r) {
    if (const Mem_Buzai* c = ColumnReaching(t, x, y, r, true)) return c->Zahyo1.X(r == 1 ? 1 : 2);
    return NodeAt(t, r, y, x).GX;
}

float Node_GetY(const ImportTables& t, int32_t x, int32_t y, int32_t r) {
    if (const Mem_Buzai* c = ColumnReaching(t, x, y, r, false)) return c->Zahyo1.Y(r == 1 ? 1 : 2);
    return NodeAt(t, r, y, x).GY;
}

// The same fallback order as for the position, with one more step: column end, then highest girder
// top, then the node's level.
float Node_GetZ(const ImportTables& t, int32_t x, int32_t y, int32_t r) {
    if (const Mem_Buzai* c = ColumnReaching(t, x, y, r, true)) return c->Zahyo1.Z(r == 1 ? 1 : 2);
    const float top = t.NodeHari.at(y, x, r).Top;
    return top >= 0 ? top : NodeAt(t, r, y, x).Z;
}

// Gives the column's size in one direction at position 1 or 2, and 0 when the position is out of
// range or the member or its section is not found. Any direction other than "X" or "x" is taken as
// Y.
float Hashira_GetSize(const ImportTables& t, int32_t member, std::string_view direction,
                      int32_t kind, int32_t position) {
    const Mem_Buzai* m = MemberAt(t, member);
    const members::Mem_HashiraDanmen* s = m ? t.HashiraDanmen.get(m->DanmenNo) : nullptr;
    if (!s || position < 1 || position > 2) return 0;
    const int p = position - 1;
    const bool inX = direction == "X" || direction == "x";
    // This section shape has one size for both directions, so Dx answers for Y too, whatever the
    // kind passed in.
    if (s->Keijo == 2) return s->Dx[p];
    if (kind != members::KozoS) return inX ? s->Dx[p] : s->Dy[p];
    // With Hoko 2 or 3 the second steel shape counts and its two sizes change places: Size1 400
    // and Size2 200 give 20 in X and 40 in Y after the division by ten.
    const bool second = s->Hoko[p] == 2 || s->Hoko[p] == 3;
    const members::Kozai_Shape& k = second ? s->Kozai2[p] : s->Kozai[p];
    float mm = 0;
    if (k.Katachi == members::ShapePipe)
        mm = k.Size6;  // a pipe's diameter, the same in both directions
    else if (second)
        mm = inX ? k.Size2 : k.Size1;
    else
        mm = inX ? k.Size1 : k.Size2;
    return mm / 10;
}

// Drops whatever an earlier pass left pending and builds NodeHari once, so that columns find a
// table of the right size even when no girder record comes before them.
void Pass2_Begin(ImportTables& t) {
    t.HariPendingSw = 0;
    t.PendHashira.clear();
    t.PendKabe.clear();
    t.PendCanti.clear();
    Set_NodeHariSize(t);
}

// Handles one record, but first finishes the kinds of work that this record's code brings to an
// end. A blank record returns before that and so does not interrupt a run.
void Inp_Pass2_Haichi(ImportTables& t, const PlacementInput& in, std::string_view record) {
    const std::string text = Trimmed(CollapseBlanks(TrimBlanks(record)));
    if (text.empty()) return;
    const std::string code(FirstChars(text, 4));
    // This has to come before the column flush, since ColumnLevel reads the rebuilt tops. "PLM7"
    // does not end the run, because it still moves girder levels.
    if (t.HariPendingSw == -1 && code != "PLM1" && code != "PLM7") {
        Set_NodeHariSize(t);
        t.HariPendingSw = 0;
    }
    // Columns wait for their whole run because "=" refers to the storey above, which may stand in
    // a later record. Only after sorting is the upper column sure to come first.
    if (!t.PendHashira.empty() && code != "PLM2") Haichi_Hashira(t, in);
    if (!t.PendKabe.empty() && code != "PLM3") Haichi_KabeBrace(t);
    // Cantilevers wait longer than the others: only a "PLS" record or Pass2_Finish places them,
    // and other records in between leave them pending.
    if (!t.PendCanti.empty() && code.starts_with("PLS")) Haichi_CantileverHari(t);
    if (code == "PLM4") {
        t.PendCanti.push_back(text);
        return;
    }
    static constexpr std::string_view kOwn[] = {"PLM1", "PLM7", "PLM2", "PLM3",
                                                "PLM5", "PLM6", "PRPT"};
    // Every code not listed is handed on as a slab record, in unsplit form; a new kind of record
    // therefore needs an entry here as well as a branch below.
    if (std::find(std::begin(kOwn), std::end(kOwn), code) == std::end(kOwn))
        return Haichi_Slab(t, text);
    std::vector<std::string> f;
    if (!Rec_Split(text, f)) return;
    if (code == "PLM1") return PlaceGirders(t, f);
    if (code == "PLM7") return GirderLevelOffsets(t, f);
    if (code == "PLM2" || code == "PLM3") return CollectColumnsOrWalls(t, code, text, f);
    if (code == "PLM5") return Haichi_Kaikou(t, f);
    if (code == "PLM6") return Haichi_Offset(t, f);
    if (code == "PRPT") return Haichi_Parapet(t, f);
}

// Flushes what is still waiting, in the same order as between records. Without it, a run of
// columns that closes the input would never be placed, as no later record would trigger it.
void Pass2_Finish(ImportTables& t, const PlacementInput& in) {
    if (t.HariPendingSw == -1) {
        Set_NodeHariSize(t);
        t.HariPendingSw = 0;
    }
    if (!t.PendHashira.empty()) Haichi_Hashira(t, in);
    if (!t.PendKabe.empty()) Haichi_KabeBrace(t);
    if (!t.PendCanti.empty()) Haichi_CantileverHari(t);
}

void Haichi_Hashira(ImportTables& t, const PlacementInput& in) {
    std::vector<ImportTables::Pending> entries = std::move(t.PendHashira);
    // A moved-from vector has no guaranteed content. Clearing it makes sure that the next record's
    // test for pending columns does not place them again.
    t.PendHashira.clear();
    // Stable, so that entries with equal keys stay in input order and the later record has the
    // last word at a node.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.key < b.key; });
    const int16_t category = Category_GetNo(t, "柱");
    // The angles must be in NodeKakudo before the loop, which reads them as it builds each column.
    if (!in.colAngleFile.empty()) Sta3_ReadInp(t, in.ui, in.colAngleFile);
    std::vector<std::string> f;
    for (const ImportTables::Pending& e : entries) {
        if (!Rec_Split(e.text, f)) continue;
        const bool tyAxis = e.key.direction == 1;
        const int32_t axis = e.key.axis;
        const int32_t floor = t.KaiListNum - e.key.floor + 1;
        // A column needs the floor above for its head: the top floor has none.
        if (floor < 1 || floor >= t.KaiListNum) continue;
        const int32_t nodes = tyAxis ? t.TxListNum : t.TyListNum;
        for (std::size_t n = 3; n < f.size(); ++n) {
            const int32_t along = static_cast<int32_t>(n) - 2;
            if (along > nodes) break;  // beyond the last node of the line
            const std::string& field = f[n];
            if (field == "*") continue;
            const int32_t x = tyAxis ? along : axis, y = tyAxis ? axis : along;
            const Inp_Node& foot = NodeAt(t, floor, y, x);
            // Where two nodes are merged, the column is entered under both, so a lookup from
            // either one finds the same member number.
            const Inp_NodeRef partner = t.NodeMergePair.at(y, x);
            auto enter = [&](int32_t no) {
                t.NodeHashira.set(y, x, floor, no);
                if (partner.Tx > 0 && partner.Ty > 0)
                    t.NodeHashira.set(partner.Ty, partner.Tx, floor, no);
            };
            if (field == "=") {
                // "=" carries the column of the storey above down by one floor. The search goes
                // backwards for a column at this node whose foot is on floor + 1. One standing
                // from floor 3 to 4 then runs from 2 to 4 and keeps its head, name and section. If
                // none is found, nothing is placed.
                for (int32_t no = static_cast<int32_t>(t.ImpBuzai.size()); no >= 1; --no) {
                    Mem_Buzai& c = t.ImpBuzai[no - 1];
                    if (c.Syu != members::KindColumn || c.TxNo[0] != x || c.TyNo[0] != y ||
                        c.Kai1 != floor + 1)
                        continue;
                    c.Kai1 = static_cast<int16_t>(floor);
                    SetPoint(c.Zahyo1, 1, foot.GX, foot.GY, ColumnLevel(t, floor, y, x));
                    const members::Mem_HashiraDanmen* s = t.HashiraDanmen.get(c.DanmenNo);
                    // Zahyo2 is a copy, not a link, so it has to be taken again after the foot has
                    // moved.
                    if (c.DanmenNo != 0 && s && s->Kozo == members::KozoSRC) c.Zahyo2 = c.Zahyo1;
                    enter(no);
                    break;
                }
                continue;
            }
            int32_t no = t.NodeHashira.at(y, x, floor);
            // A column already entered here, by an earlier record or through the merged node, is
            // overwritten in place. Its number stays valid for the tables that hold it, and no
            // second column arises.
            if (!MemberAt(t, no)) {
                t.ImpBuzai.emplace_back();
                no = static_cast<int32_t>(t.ImpBuzai.size());
            }
            // The reference is taken only now, because emplace_back may move the whole list.
            Mem_Buzai& c = t.ImpBuzai[no - 1];
            c = Mem_Buzai{};
            const std::string section = Trimmed(field);
            c.Syu = members::KindColumn;
            c.Bunrui = category;
            c.Kai1 = static_cast<int16_t>(floor);
            c.Kai2 = static_cast<int16_t>(floor + 1);
            c.TxNo = {static_cast<int16_t>(x), static_cast<int16_t>(x)};
            c.TyNo = {static_cast<int16_t>(y), static_cast<int16_t>(y)};
            c.DanmenNo = field == "#" ? 0 : HashiraDanmen_GetNo(t, floor, section);
            c.Name = MemberName(t, "Col", floor, x, y, section, c.DanmenNo);
            TwoPointLine(c.Zahyo1);
            const Inp_Node& head = NodeAt(t, floor + 1, y, x);
            SetPoint(c.Zahyo1, 1, foot.GX, foot.GY, ColumnLevel(t, floor, y, x));
            SetPoint(c.Zahyo1, 2, head.GX, head.GY, ColumnLevel(t, floor + 1, y, x));
            const members::Mem_HashiraDanmen* s = t.HashiraDanmen.get(c.DanmenNo);
            if (c.DanmenNo != 0 && s && s->Kozo == members::KozoSRC) c.Zahyo2 = c.Zahyo1;
            const int16_t a = t.NodeKakudo.at(y, x);
            // The sign of the turn is reversed and the result kept from going negative: 30 becomes
            // 330, -30 becomes 30, and 0 stays 0.
            c.Kakudo = a >= 1 ? 360.0f - a : a < 0 ? static_cast<float>(-a) : 0.0f;
            enter(no);
        }
    }
}

void Sta3_ReadText(ImportTables& t, std::string_view text) {
    // The column-angle file has its own line rules: lines are trimmed before anything is
    // tested (an indented code line starts a record, an indented "*" line is a remark), "END"
    // only ends the current record, and every other line under a code is a record of that code.
    const CodeList& codes = MainInputCodes();
    std::string code, record;
    for (std::string_view raw : platform::SplitTextLines(text)) {
        std::string line = UpperInputText(raw);
        if (auto cut = line.find('\\'); cut != std::string::npos) line.resize(cut);
        line = Trimmed(line);
        if (line.empty() || line[0] == '*') continue;
        if (line[0] == '&') {
            // A continuation joins the record still being collected. That is why a record is
            // handed over only when the next one begins or the text ends.
            record += CharsFrom(line, 1);
            continue;
        }
        const std::string head = Trimmed(FirstChars(line, 4));
        if (CharCount(head) == 4 && codes.contains(head)) {
            // Records of every code come through here; Sta3_SetKakudo passes over those that are
            // not "STA3".
            Sta3_SetKakudo(t, record);
            record = line;
            code = head;
        } else if (!code.empty()) {
            Sta3_SetKakudo(t, record);
            // The code is put in front so that the line reads like a full record: under "STA3",
            // the line "X2 Y1 45" becomes "STA3 X2 Y1 45". After "END" the code is kept, so
            // further lines still belong to it.
            record = line == "END" ? std::string() : code + " " + line;
        }
    }
    // The last record has no successor to hand it over.
    Sta3_SetKakudo(t, record);
}

void Sta3_ReadInp(ImportTables& t, platform::Ui* ui, const std::string& path) {
    const auto bytes = document::ReadWholeFileOrShow(ui, path);
    if (!bytes) return;  // after the open-error box: the columns get no angles
    const std::string_view raw(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // The converted text is a temporary that lasts until the call returns; Sta3_ReadText must not
    // keep views into it.
    Sta3_ReadText(t, platform::Cp932ToUtf8(raw));
}

// Sets one angle on every node where the two axis ranges cross. A record with too few fields or an
// unknown axis changes nothing, and a later record overwrites an earlier one.
void Sta3_SetKakudo(ImportTables& t, std::string_view record) {
    const std::string text = Trimmed(CollapseBlanks(TrimBlanks(record)));
    if (FirstChars(text, 4) != "STA3") return;
    std::vector<std::string> f;
    if (!Rec_Split(text, f) || f.size() < 4) return;
    // The two axis fields may come in either order. The second decides which list it belongs to,
    // and the first is then looked up in the other list, so two ranges of the same direction are
    // rejected.
    const AxisField second = AxisFieldTxFirst(t, f[2]);
    if (second.range.empty()) return;
    const bool secondTx = second.direction == 2;
    const IndexRange first =
        secondTx ? ListRange(t.TyList, t.TyListNum, f[1]) : ListRange(t.TxList, t.TxListNum, f[1]);
    if (first.empty()) return;
    const IndexRange tx = secondTx ? second.range : first;
    const IndexRange ty = secondTx ? first : second.range;
    const int16_t angle = RoundWhole16(NumberValue(f[3]));
    for (int32_t x = tx.first; x <= tx.last; ++x)
        for (int32_t y = ty.first; y <= ty.last; ++y) t.NodeKakudo.set(y, x, angle);
}

}  // namespace plenova::import::structural
