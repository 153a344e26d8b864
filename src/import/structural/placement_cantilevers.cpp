// Cantilever girders of pass 2 ("PLM4"): from a node outwards, as long as their section says,
// measured from the grid axis, optionally turned by an angle.

#include <cmath>

#include "import/structural/handoff.h"
#include "import/structural/placement.h"
#include "import/structural/placement_detail.h"
#include "import/structural/record_reader.h"

namespace plenova::import::structural {

using namespace placement_detail;

namespace {

// Turns the collected cantilever records into girder members and enters their numbers in the node
// tables, by direction and side. Haichi_CantileverHari takes over the pending list and reads each
// record as a floor field followed by groups of five fields; a group gives one member per floor
// and axis of its ranges. The start point comes from the Node_Get functions and the level partly
// from the girder tops in NodeHari, through LowerTop, so columns and girder tables must stand
// before this runs.
constexpr const char* kCantileverPrefix = "片持_";

// The lower of two girder tops at a node, or kNoGirderLevel when neither exists.
float LowerTop(const float (&size)[2][2]) {
    const float a = size[0][0], b = size[1][0];
    // The marker for a missing girder has to be sorted out before std::min, which would weigh it
    // as a real level. With both missing, b is returned and is the marker itself.
    if (a == kNoGirderLevel) return b;
    if (b == kNoGirderLevel) return a;
    return std::min(a, b);
}

}  // namespace

void Haichi_CantileverHari(ImportTables& t) {
    std::vector<std::string> records = std::move(t.PendCanti);
    t.PendCanti.clear();
    const int16_t category = Category_GetNo(t, "片持梁");
    std::vector<std::string> f;
    for (const std::string& record : records) {
        if (!Rec_Split(record, f)) continue;
        std::size_t count = f.size() - 1;  // fields after the code
        if (count < 5) continue;           // too short: skipped, the others go on
        // With 5 fields after the code, (5 - 1) % 5 is 4, so an empty angle is added and one full
        // group is read. Other leftovers are dropped by the division in the group loop.
        if ((count - 1) % 5 == 4) {        // the last group lacks its angle
            f.emplace_back();
            ++count;
        }
        const IndexRange floors = FloorField(t, f[1]);
        if (floors.empty()) continue;
        for (std::size_t g = 0; g < (count - 1) / 5; ++g) {
            const std::size_t b = 2 + 5 * g;
            const AxisField a = AxisFieldTxFirst(t, f[b]);
            if (a.range.empty()) continue;
            const bool alongY = a.direction == 2;  // on Tx axis lines, pointing along Y
            const int16_t other =
                alongY ? Tori_GetNoY(t, Trimmed(f[b + 1])) : Tori_GetNoX(t, Trimmed(f[b + 1]));
            if (other < 1) continue;
            const std::string code = UpperInputText(Trimmed(f[b + 2]));
            const std::string sectionField = Trimmed(f[b + 3]);
            const std::string section = kCantileverPrefix + sectionField;
            const double angle = NumberValue(f[b + 4]) * 3.1415926 / 180.0;
            const bool right = code == "R";
            // Positive angles turn clockwise in plan: an "R" cantilever along X at 30 degrees
            // points to (0.87, -0.5), one along Y to (0.5, 0.87).
            const double ux = alongY ? (right ? std::sin(angle) : -std::sin(angle))
                                     : (right ? std::cos(angle) : -std::cos(angle));
            const double uy = alongY ? (right ? std::cos(angle) : -std::cos(angle))
                                     : (right ? -std::sin(angle) : std::sin(angle));
            for (int32_t i = floors.first; i <= floors.last; ++i) {
                const int16_t danmen = HariDanmen_GetNo(t, i, section);
                const members::Mem_HariDanmen* s = danmen ? t.HariDanmen.get(danmen) : nullptr;
                const float length = s ? s->cantileverLength() : 0.0f;
                for (int32_t axis = a.range.first; axis <= a.range.last; ++axis) {
                    const int32_t k = alongY ? axis : other, j = alongY ? other : axis;
                    const float x1 = Node_GetX(t, k, j, i), y1 = Node_GetY(t, k, j, i);
                    const Inp_Node& node = NodeAt(t, i, j, k);
                    const float moved = alongY ? node.Y - y1 : node.X - x1;
                    // Keeps the length measured from the grid node although the start sits on the
                    // moved column. With the node at x = 0, the column at 10 and a length of 150,
                    // "R" reaches 140 and "L" 160, so without an angle the tips lie at 150 and
                    // -150.
                    const float offset = code == "L" ? -moved : moved;
                    const Inp_NodeHari& h = t.NodeHari.at(j, k, i);
                    const float along = LowerTop(alongY ? h.SizeY : h.SizeX);
                    const float across = LowerTop(alongY ? h.SizeX : h.SizeY);
                    float level = 0;
                    // A girder crossing the cantilever's direction decides first: on floor 1 its
                    // lower top is the level, on other floors the node's level is. Only without
                    // one does a girder in line count.
                    if (across != kNoGirderLevel)
                        level = i == 1 ? across : Node_GetZ(t, k, j, i);
                    else if (along != kNoGirderLevel)
                        level = along;
                    else
                        level = Node_GetZ(t, k, j, i);
                    Mem_Buzai m = FloorMember(members::KindGirder, category, i);
                    m.TxNo = {static_cast<int16_t>(k), static_cast<int16_t>(k)};
                    m.TyNo = {static_cast<int16_t>(j), static_cast<int16_t>(j)};
                    m.DanmenNo = danmen;
                    m.Name = MemberName(t, "Gir", i, k, j, sectionField, danmen);
                    TwoPointLine(m.Zahyo1);
                    const double reach = length + offset;
                    SetPoint(m.Zahyo1, 1, x1, y1, level);
                    SetPoint(m.Zahyo1, 2, static_cast<float>(x1 + reach * ux),
                             static_cast<float>(y1 + reach * uy), level);
                    GirderSteelLine(t, m, true);
                    t.ImpBuzai.push_back(std::move(m));
                    // Member numbers count from 1, so the size after the append is this member's
                    // number.
                    const int32_t no = static_cast<int32_t>(t.ImpBuzai.size());
                    Table3<Inp_SpanRange>& table =
                        alongY ? (code == "L" ? t.CantiHariYL : t.CantiHariYR)
                               : (code == "L" ? t.CantiHariXL : t.CantiHariXR);
                    Inp_SpanRange* entry = table.get(i, j, k);
                    if (!entry) continue;
                    if (entry->From < 1 || entry->To < 1) {
                        entry->BuzaiNo = no;
                        continue;
                    }
                    // Merged nodes: every node of the merge points at the member.
                    const int16_t from = entry->From, to = entry->To;
                    for (int32_t l = from; l <= to; ++l) {
                        Inp_SpanRange* e = alongY ? table.get(i, j, l) : table.get(i, l, k);
                        if (e) e->BuzaiNo = no;
                    }
                }
            }
        }
    }
}

}  // namespace plenova::import::structural
