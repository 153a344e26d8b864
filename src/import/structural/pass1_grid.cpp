// Title, base values, grid axes, floors and nodes; the grid-axis lines.

#include <algorithm>
#include <cmath>

#include "import/structural/input_text.h"
#include "import/structural/pass1.h"
#include "import/structural/plane.h"
#include "import/structural/record_reader.h"

namespace plenova::import::structural {

namespace {

using members::Mem_Kai;

// An index range [first, last] in one list; empty when first > last.
struct IndexRange {
    // List entries count from 1, so the starting value 0 is also the mark of a name that was not
    // found.
    int16_t first = 0;
    int16_t last = 0;
};

// A name or a range a:b looked up in a list. False when either end is not there.
bool FindRange(const std::vector<Mem_Kai>& list, int16_t count, std::string_view text,
               IndexRange& range) {
    // SplitAt gives at least one part, so ends[0] exists even for an empty text. With A, B and C
    // at 1, 2 and 3, "A:C" gives [1, 3] and "B" gives [2, 2]; parts after a second colon are
    // ignored.
    std::vector<std::string> ends = SplitAt(text, ":");
    range.first = FindListName(list, count, ends[0]);
    range.last = ends.size() >= 2 ? FindListName(list, count, ends[1]) : range.first;
    // The order of the ends is not checked: "C:A" gives [3, 1] and true, and loops over that range
    // then visit nothing.
    return range.first > 0 && range.last > 0;
}

// The index counts from 1; callers must test for 0, the result for an unknown name, before using
// it.
int16_t FloorIndex(const ImportTables& t, std::string_view name) {
    return FindListName(t.KaiList, t.KaiListNum, std::string(name));
}

bool HasField(const std::vector<std::string>& f, std::size_t i) {
    return i < f.size();
}

// The first count of 0 or less, as the condition that stops the import; "" when none.
std::string CountCondition(int64_t tx, int64_t ty, int64_t kai) {
    // The parameters are 64 bits wide so that CreateGrid can pass its counts as read, before they
    // are narrowed to the 16-bit list counts. Tx is tested first, then Ty, then the floors, so
    // with several bad counts the text names the first in that order.
    if (tx <= 0) return "Error : TxListNum ≦0";
    if (ty <= 0) return "Error : TyListNum ≦0";
    if (kai <= 0) return "Error : KaiListNum ≦0";
    return {};
}

// Every node of floors [k1, k2] inside the two axis ranges.
template <class F>
void ForNodes(ImportTables& t, int16_t k1, int16_t k2, IndexRange ty, IndexRange tx, F&& f) {
    // The counters are 32 bits wide because an int16_t counter could never pass an upper bound of
    // 32767. Places for which the table has no node are skipped.
    for (int32_t k = k1; k <= k2; ++k)
        for (int32_t j = ty.first; j <= ty.last; ++j)
            for (int32_t l = tx.first; l <= tx.last; ++l)
                if (Inp_Node* n = t.ImpNode.get(k, j, l)) f(*n, k, j, l);
}

// Sets every node of the grid from its axes and floor.
void SetNodesFromLists(ImportTables& t, bool positionsToo) {
    // Assigns instead of adding, so changes that SHA5 to SHA9 made to single nodes are lost in the
    // fields set here. Those records therefore have to follow the SHA3 and SHA4 records that end
    // in this call.
    for (int32_t k = 1; k <= t.KaiListNum; ++k)
        for (int32_t j = 1; j <= t.TyListNum; ++j)
            for (int32_t l = 1; l <= t.TxListNum; ++l) {
                Inp_Node* n = t.ImpNode.get(k, j, l);
                if (!n) continue;
                // Spans sets positions and member values together; Offsets passes false, so X, Y
                // and Z stay as they are and just GX, GY and Lvl follow the changed lists.
                if (positionsToo) {
                    n->X = AxisPosition(t.TxList[l]);
                    n->Y = AxisPosition(t.TyList[j]);
                    n->Z = FloorLevel(t.KaiList[k]);
                }
                n->GX = AxisMemberPosition(t.TxList[l]);
                n->GY = AxisMemberPosition(t.TyList[j]);
                n->Lvl = MemberLevel(t.KaiList[k]);
            }
}

// The texts stand between slashes, so they are the odd parts of the split: "TIT1 /A/ /B/ /C/"
// gives A, B and C as parts 1, 3 and 5. With fewer than six parts the title stays unchanged.
void Title1(ImportTables& t, const std::string& record) {
    std::vector<std::string> parts = SplitAt(record, "/");
    if (parts.size() < 6) return;
    t.ImpTitle.Text2 = parts[1];
    t.ImpTitle.Text3 = parts[3];
    t.ImpTitle.Text4 = parts[5];
}

// Same slash layout as TIT1 with one pair more; parts 5 and 7 are read as numbers and become 0
// when they do not start with one.
void Title2(ImportTables& t, const std::string& record) {
    std::vector<std::string> parts = SplitAt(record, "/");
    if (parts.size() < 8) return;
    t.ImpTitle.Text5 = parts[1];
    t.ImpTitle.Text6 = parts[3];
    t.ImpTitle.Value1 = static_cast<float>(NumberValue(parts[5]));
    t.ImpTitle.Value2 = static_cast<float>(NumberValue(parts[7]));
}

void Base2(ImportTables& t, const std::vector<std::string>& f) {
    if (HasField(f, 1)) t.ImpTitle.Num1 = RoundWhole16(NumberValue(f[1]));
    if (HasField(f, 2)) t.ImpTitle.Num2 = RoundWhole16(NumberValue(f[2]));
    // Num1 counts from 0 and the floor list from 1, so a Num1 of 0 refers to floor 1. The sum is
    // formed in 32 bits, where 32767 + 1 does not overflow.
    const int32_t r = t.ImpTitle.Num1 + 1;  // the reference floor
    if (r >= 1 && r <= t.KaiListNum) {
        float s = 0;
        if (HasField(f, 3)) {
            float level = static_cast<float>(NumberValue(f[3]));
            // The difference must be taken before the old level is overwritten. An old level of
            // 4000 and a new one of 500 give s = 3500, and the nodes of that floor go from 4000 to
            // 500 below.
            s = FloorLevel(t.KaiList[r]) - level;
            FloorLevel(t.KaiList[r]) = level;
            MemberLevel(t.KaiList[r]) = level;
        }
        // A story height belongs to the floor at the foot of the story. Going up therefore adds
        // the height of the floor below: with heights 4000 and 3500 and floor 2 at 0, floor 3
        // comes to 3500.
        for (int32_t k = r + 1; k <= t.KaiListNum; ++k) {
            Mem_Kai& below = t.KaiList[k - 1];
            FloorLevel(t.KaiList[k]) = FloorLevel(below) + StoryHeight(below);
            MemberLevel(t.KaiList[k]) = MemberLevel(below) + StoryHeight(below);
        }
        // Going down subtracts the floor's own height, since that story lies between it and the
        // floor above: in the same example floor 1 comes to 0 - 4000 = -4000. Both loops start
        // next to the reference floor because each level builds on its neighbour's.
        for (int32_t k = r - 1; k >= 1; --k) {
            Mem_Kai& above = t.KaiList[k + 1];
            FloorLevel(t.KaiList[k]) = FloorLevel(above) - StoryHeight(t.KaiList[k]);
            MemberLevel(t.KaiList[k]) = MemberLevel(above) - StoryHeight(t.KaiList[k]);
        }
        // The nodes are moved by the common difference and not set from the lists, so level
        // differences between nodes of one floor survive.
        ForNodes(t, 1, t.KaiListNum, {1, t.TyListNum}, {1, t.TxListNum},
                 [&](Inp_Node& n, int32_t, int32_t, int32_t) {
                     n.Z -= s;
                     n.Lvl -= s;
                 });
    }
    // Read outside the floor check, so this value is taken over even when the reference floor is
    // not in the list.
    if (HasField(f, 4)) t.ImpTitle.Value3 = static_cast<float>(NumberValue(f[4]));
}

void CreateGrid(ImportTables& t, const std::vector<std::string>& f) {
    if (!HasField(f, 3)) return;
    const int32_t ty = RoundWhole(NumberValue(f[1]));
    const int32_t tx = RoundWhole(NumberValue(f[2]));
    const int32_t kai = RoundWhole(NumberValue(f[3]));
    // The counts are checked one by one before their product: any count of a few thousand
    // million would overflow it, even in 64 bits.
    auto fits = [](int32_t n) { return n >= -32768 && n <= 32767; };
    // Tested on the 32-bit values, because the casts to int16_t further down would turn a larger
    // count into a different number without notice.
    const bool countsFit = fits(ty) && fits(tx) && fits(kai);
    // The product allows for border places around the grid: ty 3, tx 4 and kai 2 count as 3 × 5 ×
    // 6 = 90 places. With counts of at most 32767 it stays far inside 64 bits.
    const int64_t places = countsFit ? (static_cast<int64_t>(kai) + 1) *
                                           (static_cast<int64_t>(ty) + 2) *
                                           (static_cast<int64_t>(tx) + 2)
                                     : 0;
    // The tables are emptied before the counts are judged, so a refused record cannot leave nodes
    // or spans of an earlier grid behind.
    t.ImpNode.clear();
    for (Table3<int32_t>* table : {&t.NodeHashira, &t.NodeHariX, &t.NodeHariY}) table->clear();
    for (Table3<std::string>* table :
         {&t.SpanHariX, &t.SpanHariY, &t.SlabCode, &t.BraceMarkX, &t.BraceMarkY})
        table->clear();
    for (Table3<Inp_SpanRange>* table :
         {&t.CantiHariYR, &t.CantiHariYL, &t.CantiHariXL, &t.CantiHariXR})
        table->clear();
    t.NodeMergeX.clear();
    t.NodeMergeY.clear();
    t.NodeMergePair.clear();
    t.NodeKaiBase.clear();
    t.NodeKakudo.clear();
    t.GridError.clear();
    // A count of 0 or less is decided before the size, so a count such as -40000, which also fails
    // countsFit, is reported as a count condition and not as a grid that is too large.
    const bool usable = ty > 0 && tx > 0 && kai > 0;
    if (!usable) {
        // A count of 0 or less stops the import after pass 1; the grid is refused here with that
        // condition and holds nothing. Kept as read, the other counts (up to 32767 floors and
        // axes each) would have every later grid record walk floors × axes for no node at all.
        t.GridError = CountCondition(tx, ty, kai);
        t.TyListNum = t.TxListNum = t.KaiListNum = 0;
    } else if (!countsFit || places > kMaxGridPlaces) {
        t.GridError =
            "Error : TxListNum × TyListNum × KaiListNum > " + std::to_string(kMaxGridPlaces);
        t.TyListNum = t.TxListNum = t.KaiListNum = 0;
    } else {
        t.TyListNum = static_cast<int16_t>(ty);
        t.TxListNum = static_cast<int16_t>(tx);
        t.KaiListNum = static_cast<int16_t>(kai);
    }
    // One entry more than the count, because the lists are used from index 1. A refused grid still
    // gets entry 0, and loops from 1 to a count of 0 do nothing.
    t.TxList.assign(t.TxListNum + 1, {});
    t.TyList.assign(t.TyListNum + 1, {});
    t.KaiList.assign(t.KaiListNum + 1, {});
    if (!t.GridError.empty()) return;

    const int32_t K = t.KaiListNum, J = t.TyListNum, L = t.TxListNum;
    t.ImpNode.create(K + 1, J + 1, L + 1);
    // The index order differs between the tables: the Node tables for columns and girders take
    // (Ty, Tx, floor), while the span, slab, brace and cantilever tables take (floor, Ty, Tx).
    // Swapped indexes would address another place or none.
    t.NodeHashira.create(J, L, K);
    t.NodeHariX.create(J, L, K);
    t.NodeHariY.create(J, L, K);
    t.SpanHariX.create(K, J + 1, L + 1);
    t.SpanHariY.create(K, J + 1, L + 1);
    t.SlabCode.create(K, J + 1, L + 1);
    t.BraceMarkX.create(K, J, L);
    t.BraceMarkY.create(K, J, L);
    t.NodeMergeX.create(J, L);
    t.NodeMergeY.create(J, L);
    t.NodeMergePair.create(J, L);
    t.NodeKaiBase.create(J, L);
    t.NodeKakudo.create(J, L);
    t.CantiHariYR.create(K, J, L);
    t.CantiHariYL.create(K, J, L);
    t.CantiHariXL.create(K, J, L);
    t.CantiHariXR.create(K, J, L);
}

void AxisNames(ImportTables& t, const std::string& record) {
    std::vector<std::string> fields = SplitAt(record, " ");
    if (fields.size() < 3) return;
    // The letter names the direction in which the axes run, so "X" fills the Ty list and "Y" the
    // Tx list. In SHA3 and SHA4 the letter is the direction of measurement, and there "X" belongs
    // to the Tx list.
    int group = 0;  // 1 "X" (Ty axes), 2 "Y" (Tx axes), 3 "Z" (floors)
    std::vector<std::string> names;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const std::string& field = fields[i];
        if (field == "X" || field == "Y" || field == "Z") {
            group = field == "X" ? 1 : field == "Y" ? 2 : 3;
            continue;
        }
        // Fields before the first group letter belong to no list and are skipped, as is a field
        // that cannot be expanded. One field may yield several names.
        if (group == 0 || !Tori_ExpandRange(field, names)) continue;
        std::vector<Mem_Kai>& list = group == 1 ? t.TyList : group == 2 ? t.TxList : t.KaiList;
        for (const std::string& name : names) {
            // The running count per group is kept in the tables, so a further SHA2 record goes on
            // where the last one stopped instead of overwriting its names.
            int32_t next = t.AxisNameCount[group] + 1;
            // The list holds count + 1 entries: with three axes its size is 4, so a fourth name
            // gets next = 4 and is dropped.
            if (next >= static_cast<int32_t>(list.size())) break;  // more names than axes
            list[next].KaiName = name;
            t.AxisNameCount[group] = static_cast<int16_t>(next);
        }
    }
}

// The group letters of an SHA3 or SHA4 record, in order (at most three).
std::vector<char> GroupLetters(const std::string& record) {
    // The callers pair letter k with part k + 1 of their split text, so the letters must keep the
    // order of the record. "SHA3 X 6000 Y 5000" gives X and Y.
    std::vector<std::string> fields = SplitAt(record, " ");
    std::vector<char> groups;
    if (fields.size() < 3) return groups;
    for (std::size_t i = 1; i < fields.size() && groups.size() < 3; ++i)
        if (fields[i] == "X" || fields[i] == "Y" || fields[i] == "Z")
            groups.push_back(fields[i][0]);
    return groups;
}

// Axis positions from the spans: each axis stands at the sum of the spans before it.
void LayOutAxes(std::vector<Mem_Kai>& list, int16_t count, const std::vector<double>& values) {
    // Spans without a value in the record keep what they had, which is the initial value after a
    // new SHA1. Surplus values are ignored.
    for (int32_t n = 1; n <= count && n <= static_cast<int32_t>(values.size()); ++n)
        AxisSpan(list[n]) = static_cast<float>(values[n - 1]);
    if (count < 1) return;
    AxisPosition(list[1]) = 0;
    AxisMemberPosition(list[1]) = 0;
    for (int32_t n = 1; n < count; ++n) {
        // With spans 6000 and 7000 three axes stand at 0, 6000 and 13000. The member position is
        // set to the same value, which drops an offset added by an earlier SHA4.
        AxisPosition(list[n + 1]) = AxisPosition(list[n]) + AxisSpan(list[n]);
        AxisMemberPosition(list[n + 1]) = AxisPosition(list[n + 1]);
    }
}

void Spans(ImportTables& t, const std::string& record) {
    std::vector<char> groups = GroupLetters(record);
    if (groups.empty()) return;
    // Each group letter becomes a slash, so "SHA3 X 6000 7000 Y 5000" turns into "SHA3/6000
    // 7000/5000"; part 0 is the code and part 1 belongs to the first letter.
    std::string s = ReplaceAll(ReplaceAll(ReplaceAll(record, " X ", "/"), " Y ", "/"), " Z ", "/");
    std::vector<std::string> parts = SplitAt(s, "/");
    std::vector<double> values;
    for (std::size_t k = 1; k <= groups.size() && k < parts.size(); ++k) {
        // A group whose values cannot be split is passed over, and the other groups of the record
        // still take effect.
        if (!Rec_SplitValues(TrimBlanks(parts[k]), values)) continue;
        if (groups[k - 1] == 'X') {
            LayOutAxes(t.TxList, t.TxListNum, values);
        } else if (groups[k - 1] == 'Y') {
            LayOutAxes(t.TyList, t.TyListNum, values);
        } else {
            std::vector<Mem_Kai>& floors = t.KaiList;
            for (int32_t n = 1; n <= t.KaiListNum && n <= static_cast<int32_t>(values.size()); ++n)
                StoryHeight(floors[n]) = static_cast<float>(values[n - 1]);
            if (t.KaiListNum >= 1) {
                FloorLevel(floors[1]) = 0;
                MemberLevel(floors[1]) = 0;
            }
            for (int32_t n = 1; n < t.KaiListNum; ++n) {
                // Floor 1 stands at 0 and heights 4000 and 3500 put floors 2 and 3 at 4000 and
                // 7500. This also undoes levels set by BAS2, so that record has to come later to
                // have effect.
                FloorLevel(floors[n + 1]) = FloorLevel(floors[n]) + StoryHeight(floors[n]);
                MemberLevel(floors[n + 1]) = FloorLevel(floors[n + 1]);
            }
        }
    }
    // The node table anew from the lists.
    if (t.KaiListNum > 0 && t.TyListNum > 0 && t.TxListNum > 0 && t.GridError.empty())
        t.ImpNode.create(t.KaiListNum + 1, t.TyListNum + 1, t.TxListNum + 1);
    // The lists are complete at this point; filling the nodes inside the loop would use old values
    // for the groups not yet read.
    SetNodesFromLists(t, true);
}

void Offsets(ImportTables& t, const std::string& record) {
    std::vector<char> groups = GroupLetters(record);
    if (groups.empty()) return;
    std::string s = record;
    // The blank after the slash lets a directly following letter still be found. "SHA4 X Y 50"
    // becomes "SHA4/ Y 50" and then "SHA4// 50", so X has an empty part and 50 goes to Y. The
    // second replacement catches a letter at the end of the record.
    s = ReplaceAll(ReplaceAll(s, " X ", "/ "), " X", "/ ");
    s = ReplaceAll(ReplaceAll(s, " Y ", "/ "), " Y", "/ ");
    s = ReplaceAll(ReplaceAll(s, " Z ", "/"), " Z", "/");
    std::vector<std::string> parts = SplitAt(s, "/");
    std::vector<double> values;
    for (std::size_t k = 1; k <= groups.size() && k < parts.size(); ++k) {
        if (!Rec_SplitValues(TrimBlanks(parts[k]), values)) continue;
        char g = groups[k - 1];
        std::vector<Mem_Kai>& list = g == 'X' ? t.TxList : g == 'Y' ? t.TyList : t.KaiList;
        int16_t count = g == 'X' ? t.TxListNum : g == 'Y' ? t.TyListNum : t.KaiListNum;
        for (int32_t n = 1; n <= count && n <= static_cast<int32_t>(values.size()); ++n) {
            float v = static_cast<float>(values[n - 1]);
            // The signs differ by direction: a positive Z value lowers the member level, while X
            // and Y values are added to the member position. The values change the lists in place,
            // so a second SHA4 record adds to the first.
            if (g == 'Z')
                MemberLevel(list[n]) -= v;
            else
                AxisMemberPosition(list[n]) += v;
        }
    }
    SetNodesFromLists(t, false);
}

// Field `txField` names a range of Tx axes, else of Ty axes; `otherField` the range in the
// other list. False when an end is not found.
bool NodeRanges(const ImportTables& t, std::string_view txField, std::string_view otherField,
                IndexRange& ty, IndexRange& tx, bool& inTx) {
    // The Tx list is tried first, so a name present in both lists counts as a Tx axis. The ranges
    // may be half filled after a failure; callers must not use them then.
    inTx = FindRange(t.TxList, t.TxListNum, txField, tx);
    if (inTx) return FindRange(t.TyList, t.TyListNum, otherField, ty);
    return FindRange(t.TyList, t.TyListNum, txField, ty) &&
           FindRange(t.TxList, t.TxListNum, otherField, tx);
}

void ShiftAndTurn(ImportTables& t, const std::vector<std::string>& f) {
    if (!HasField(f, 3)) return;
    IndexRange ty, tx;
    bool inTx = false;
    // Field 2 is the one tried first as a Tx range, unlike in Lean and its field 1. The two fields
    // may still come in either order, because NodeRanges falls back to the other list.
    if (!NodeRanges(t, f[2], f[1], ty, tx, inTx)) return;
    const float dx = static_cast<float>(NumberValue(f[3]));
    const float dy = HasField(f, 4) ? static_cast<float>(NumberValue(f[4])) : 0.0f;
    ForNodes(t, 1, t.KaiListNum, ty, tx, [&](Inp_Node& n, int32_t, int32_t, int32_t) {
        n.X += dx;
        n.GX += dx;
        n.Y += dy;
        n.GY += dy;
    });
    const float angle = HasField(f, 5) ? static_cast<float>(NumberValue(f[5])) : 0.0f;
    if (angle == 0) return;
    // The pivot is the node of floor 1 at the first axis of both ranges, read after the shift, so
    // the block turns about its moved corner. The other floors turn about the same point.
    const Inp_Node* pivot = t.ImpNode.get(1, ty.first, tx.first);
    if (!pivot) return;
    // A copy, because the loop below also rewrites the pivot node and the centre must stay fixed
    // for the remaining nodes.
    const Inp_Node c = *pivot;
    ForNodes(t, 1, t.KaiListNum, ty, tx, [&](Inp_Node& n, int32_t, int32_t, int32_t) {
        Inp_Point_Kaiten(angle, c.X, c.Y, n.X, n.Y, n.X, n.Y);
        Inp_Point_Kaiten(angle, c.GX, c.GY, n.GX, n.GY, n.GX, n.GY);
    });
}

void Lean(ImportTables& t, const std::vector<std::string>& f) {
    if (!HasField(f, 3)) return;
    IndexRange ty, tx, floors;
    bool inTx = false;
    if (!NodeRanges(t, f[1], f[2], ty, tx, inTx)) return;
    if (!FindRange(t.KaiList, t.KaiListNum, f[3], floors)) return;
    const int32_t f1 = floors.first, f2 = floors.last;
    // Equal floors would make the divisor of the step 0; reversed floors are dropped as well.
    if (f1 >= f2) return;
    const float total = HasField(f, 4) ? static_cast<float>(NumberValue(f[4])) : 0.0f;
    const float step = total / static_cast<float>(f2 - f1);
    ForNodes(t, static_cast<int16_t>(f1 + 1), t.KaiListNum, ty, tx,
             [&](Inp_Node& n, int32_t k, int32_t, int32_t) {
                 // The move grows evenly from the lower to the upper floor and stays constant
                 // above. Floors 2 to 4 with a total of 300 give a step of 150: floor 3 moves 150,
                 // floors 4 and 5 move 300, and floors 1 and 2 stay.
                 float move = k <= f2 ? static_cast<float>(k - f1) * step : total;
                 if (inTx) {
                     n.Y += move;
                     n.GY += move;
                 } else {
                     n.X += move;
                     n.GX += move;
                 }
             });
}

void LevelOffset(ImportTables& t, const std::vector<std::string>& f) {
    if (!HasField(f, 4)) return;
    int16_t floor = FloorIndex(t, f[1]);
    IndexRange ty, tx;
    bool inTx = false;
    if (floor == 0 || !NodeRanges(t, f[2], f[3], ty, tx, inTx)) return;
    // Moves the nodes of one floor up for a positive value, whereas a positive Z value of SHA4
    // lowers. The floor list keeps its level, so just these nodes deviate from it.
    const float dz = static_cast<float>(NumberValue(f[4]));
    ForNodes(t, floor, floor, ty, tx, [&](Inp_Node& n, int32_t, int32_t, int32_t) {
        n.Z += dz;
        n.Lvl += dz;
    });
}

void LowestFloor(ImportTables& t, const std::vector<std::string>& f) {
    if (!HasField(f, 3)) return;
    int16_t floor = FloorIndex(t, f[1]);
    if (floor == 0) return;
    const std::size_t last = f.size() - 1;
    // Axis fields come in pairs from field 2 on. The bound guarantees a partner at i + 1: with six
    // fields the pairs are (2, 3) and (4, 5), with five fields the last one is ignored.
    for (std::size_t i = 2; i < last; i += 2) {
        // The first name of the range decides which list a field belongs to. A pair that fits
        // neither way ends the record, while pairs before it stay in effect.
        std::string firstName = SplitAt(f[i], ":")[0];
        std::string secondName = SplitAt(f[i + 1], ":")[0];
        IndexRange ty, tx;
        if (FindListName(t.TxList, t.TxListNum, firstName) > 0) {
            if (FindListName(t.TyList, t.TyListNum, secondName) == 0) return;
            FindRange(t.TxList, t.TxListNum, f[i], tx);
            FindRange(t.TyList, t.TyListNum, f[i + 1], ty);
        } else if (FindListName(t.TyList, t.TyListNum, firstName) > 0) {
            if (FindListName(t.TxList, t.TxListNum, secondName) == 0) return;
            FindRange(t.TyList, t.TyListNum, f[i], ty);
            FindRange(t.TxList, t.TxListNum, f[i + 1], tx);
        } else {
            return;
        }
        // The value kept is the floor index less 1, the number of floors below the lowest one:
        // floor 3 stores 2 and floor 1 stores 0. The test on last skips a range whose second end
        // was not found.
        for (int32_t j = ty.first; j <= ty.last && ty.last > 0; ++j)
            for (int32_t l = tx.first; l <= tx.last && tx.last > 0; ++l)
                t.NodeKaiBase.set(j, l, static_cast<uint8_t>(floor - 1));
    }
}

void Merge(ImportTables& t, const std::vector<std::string>& f) {
    if (!HasField(f, 3)) return;
    // Field 1 is taken as a Ty axis with two Tx axes first; the mirrored reading follows when one
    // of the three names is missing.
    const int16_t y = FindListName(t.TyList, t.TyListNum, f[1]);
    const int16_t a = FindListName(t.TxList, t.TxListNum, f[2]);
    const int16_t b = FindListName(t.TxList, t.TxListNum, f[3]);
    if (y > 0 && a > 0 && b > 0) {
        t.NodeMergeX.set(y, a, b);
        // The pair is entered at both nodes so that either leads to its partner, while NodeMergeX
        // holds the one direction from a to b. The table is addressed by (Ty, Tx), but the stored
        // pair is in the order (Tx, Ty).
        t.NodeMergePair.set(y, a, {b, y});
        t.NodeMergePair.set(y, b, {a, y});
        const int16_t lo = std::min(a, b), hi = std::max(a, b);
        for (int32_t k = 1; k <= t.KaiListNum; ++k) {
            // Node a becomes a copy of node b as it stands now; a later shift of b does not reach
            // a.
            if (Inp_Node* n = t.ImpNode.get(k, y, a)) *n = t.ImpNode.at(k, y, b);
            // Span x lies between axes x and x + 1, so merging axes 2 and 4 marks spans 2 and 3
            // and leaves span 4 alone.
            for (int32_t x = lo; x < hi; ++x) t.SpanHariX.set(k, y, x, "D");
            // Here the upper axis is included, so a cantilever at a node between or at the merged
            // axes gets the whole range lo to hi.
            for (int32_t x = lo; x <= hi; ++x) {
                for (Table3<Inp_SpanRange>* table : {&t.CantiHariYR, &t.CantiHariYL}) {
                    if (Inp_SpanRange* r = table->get(k, y, x)) {
                        r->From = lo;
                        r->To = hi;
                    }
                }
            }
        }
        return;
    }
    const int16_t x = FindListName(t.TxList, t.TxListNum, f[1]);
    const int16_t c = FindListName(t.TyList, t.TyListNum, f[2]);
    const int16_t d = FindListName(t.TyList, t.TyListNum, f[3]);
    if (x == 0 || c == 0 || d == 0) return;
    // The same steps with the directions exchanged: the merged nodes lie on one Tx axis, and the
    // stored pairs keep the order (Tx, Ty).
    t.NodeMergeY.set(c, x, d);
    t.NodeMergePair.set(c, x, {x, d});
    t.NodeMergePair.set(d, x, {x, c});
    const int16_t lo = std::min(c, d), hi = std::max(c, d);
    for (int32_t k = 1; k <= t.KaiListNum; ++k) {
        if (Inp_Node* n = t.ImpNode.get(k, c, x)) *n = t.ImpNode.at(k, d, x);
        for (int32_t w = lo; w < hi; ++w) t.SpanHariY.set(k, w, x, "D");
        for (int32_t w = lo; w <= hi; ++w) {
            for (Table3<Inp_SpanRange>* table : {&t.CantiHariXL, &t.CantiHariXR}) {
                if (Inp_SpanRange* r = table->get(k, w, x)) {
                    r->From = lo;
                    r->To = hi;
                }
            }
        }
    }
}

void AppendLine(ImportTables& t, const char* dir, const std::string& name, uint8_t label, float x1,
                float y1, float x2, float y2) {
    members::Mem_Tori& line = t.ImpTori.emplace_back();
    line.KaiNo = 1;
    line.XY = dir;
    line.LabelPos = label;
    line.ToriName = name;
    line.X = {x1, x2};
    line.Y = {y1, y2};
}

// The lines of one axis through its nodes on floor 1 (`node(i)` for i = 1..count).
template <class NodeAt>
void AxisLines(ImportTables& t, const char* dir, const std::string& name, int32_t count,
               NodeAt node, bool alongX) {
    std::vector<int32_t> pieces;  // start index of each piece
    for (int32_t i = 1; i < count; ++i) {
        const Inp_Node& a = node(i);
        const Inp_Node& b = node(i + 1);
        // Neighbours at the same place, as Merge leaves them by copying a node, give no piece.
        // Without this test the length below would be 0 and the division by it would fail.
        if (a.X != b.X || a.Y != b.Y) pieces.push_back(i);
    }
    // An axis with one node, or with its nodes at one place, has no direction of its own. It gets
    // a line of 400 centred on its first node, in the direction given by alongX.
    if (pieces.empty()) {
        const Inp_Node& n = node(1);
        if (alongX)
            AppendLine(t, dir, name, 3, n.GX - 200, n.GY, n.GX + 200, n.GY);
        else
            AppendLine(t, dir, name, 3, n.GX, n.GY - 200, n.GX, n.GY + 200);
        return;
    }
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const Inp_Node& a = node(pieces[p]);
        const Inp_Node& b = node(pieces[p] + 1);
        float x1 = a.X, y1 = a.Y, x2 = b.X, y2 = b.Y;
        const float length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
        // The outer ends are extended by 200 along the direction of their piece. From (0, 0) to
        // (3000, 4000) the length is 5000, so ex = 120 and ey = 160, and the start moves to (-120,
        // -160).
        const float ex = 200 * (x2 - x1) / length;
        const float ey = 200 * (y2 - y1) / length;
        const bool first = p == 0;
        const bool last = p + 1 == pieces.size();
        if (first) {
            x1 -= ex;
            y1 -= ey;
        }
        if (last) {
            x2 += ex;
            y2 += ey;
        }
        // Label 1 marks the start, 2 the end, 3 both and 0 neither: one piece gets 3, three pieces
        // get 1, 0 and 2. Inner pieces carry no name, so the axis is labelled just at its outer
        // ends.
        uint8_t label = first && last ? 3 : first ? 1 : last ? 2 : 0;
        AppendLine(t, dir, label ? name : std::string(), label, x1, y1, x2, y2);
    }
}

}  // namespace

std::string GridCondition(const ImportTables& t) {
    // The stored text goes first, because a refused grid has its counts set to 0 and the count
    // test would then blame Tx whatever the real cause was.
    if (!t.GridError.empty()) return t.GridError;
    return CountCondition(t.TxListNum, t.TyListNum, t.KaiListNum);
}

void FloorRange(const ImportTables& t, std::string_view field, int16_t& kai1, int16_t& kai2) {
    // Both ends are looked up separately and their order is not checked, so one of them can be 0
    // while the other is valid.
    std::vector<std::string> ends = SplitAt(TrimBlanks(field), ":");
    kai1 = FindListName(t.KaiList, t.KaiListNum, ends[0]);
    kai2 = ends.size() >= 2 ? FindListName(t.KaiList, t.KaiListNum, ends[1]) : kai1;
}

void Inp_GridRecord(ImportTables& t, const std::string& code, const std::string& record) {
    // These five records are read as plain text, because their handlers cut them at slashes,
    // blanks or group letters. The remaining codes go through Rec_Split, and a record it rejects
    // has no effect.
    if (code == "TIT1") return Title1(t, record);
    if (code == "TIT2") return Title2(t, record);
    if (code == "SHA2") return AxisNames(t, record);
    if (code == "SHA3") return Spans(t, record);
    if (code == "SHA4") return Offsets(t, record);
    std::vector<std::string> f;
    if (!Rec_Split(record, f)) return;
    if (code == "BAS2") return Base2(t, f);
    if (code == "BASB") {
        if (HasField(f, 1)) t.ImpTitle.Mode = RoundByte(NumberValue(f[1]));
        return;
    }
    if (code == "SHA1") return CreateGrid(t, f);
    if (code == "SHA5") return ShiftAndTurn(t, f);
    if (code == "SHA6") return Lean(t, f);
    if (code == "SHA7") return LevelOffset(t, f);
    if (code == "SHA8") return LowestFloor(t, f);
    if (code == "SHA9") return Merge(t, f);
}

// Reads the nodes as they are at the time of the call, so it has to run after the grid records for
// the lines to follow shifts, turns and merges.
void Make_ToriLines(ImportTables& t) {
    for (int32_t j = 1; j <= t.TyListNum && j < static_cast<int32_t>(t.TyList.size()); ++j)
        AxisLines(
            t, "Y", t.TyList[j].KaiName, t.TxListNum,
            [&](int32_t l) -> const Inp_Node& { return t.ImpNode.at(1, j, l); }, true);
    for (int32_t l = 1; l <= t.TxListNum && l < static_cast<int32_t>(t.TxList.size()); ++l)
        AxisLines(
            t, "X", t.TxList[l].KaiName, t.TyListNum,
            [&](int32_t j) -> const Inp_Node& { return t.ImpNode.at(1, j, l); }, false);
}

}  // namespace plenova::import::structural
