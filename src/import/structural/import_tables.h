#pragma once
// The tables one structural-calculation import fills and reads from its first step to the
// member hand-off file: the grid (axes, floors, nodes), the per-node and per-span tables, the
// section and definition tables, the members, the grid-axis lines, the title, the member
// categories and the pending lists. They live in one ImportTables object that the caller keeps
// between imports; Inport_Init resets it at the start of each.
//
// Indexes of axes, floors and sections are 1-based (0 means none); the section tables hold
// entry 0 too (the "DUMMY" column and girder sections that members without a section refer to).
// Per-node and per-span tables are indexed from 0, with room for one step beyond the last
// axis where the tables below say so. Lengths are centimetres, steel shape sizes millimetres.

#include <cstdint>
#include <string>
#include <vector>

#include "import/members/member_records.h"

namespace plenova::import::structural {

namespace members = plenova::import::members;

// Named views of the three values of a Mem_Kai record, which the grid lists use for their own
// meanings. An axis: position, span to the next axis, member position. A floor: story height,
// level, member level.
inline float& AxisPosition(members::Mem_Kai& k) {
    return k.KaiDaka;
}
inline float& AxisSpan(members::Mem_Kai& k) {
    return k.Takasa;
}
inline float& AxisMemberPosition(members::Mem_Kai& k) {
    return k.Yobi;
}
inline float& StoryHeight(members::Mem_Kai& k) {
    return k.KaiDaka;
}
inline float& FloorLevel(members::Mem_Kai& k) {
    return k.Takasa;
}
inline float& MemberLevel(members::Mem_Kai& k) {
    return k.Yobi;
}

// One node: axis positions and floor level, member positions and member level.
struct Inp_Node {
    float X = 0, Y = 0, Z = 0;
    float GX = 0, GY = 0, Lvl = 0;
};

struct Inp_NodeRef {
    int16_t Tx = 0;
    int16_t Ty = 0;
};

// The girders meeting at a node on one floor, built once the girder records are placed.
// kNoGirderLevel (and kNoGirderTop for Top) mean that no girder was recorded.
inline constexpr float kNoGirderLevel = 999999.0f;
inline constexpr float kNoGirderTop = -999.0f;
struct Inp_NodeHari {
    // [side][level]: side 0 the girder on the + side (it starts at or passes the node), side 1
    // the one on the - side (it ends at or passes the node); level 0 top, level 1 bottom.
    float SizeX[2][2] = {{kNoGirderLevel, kNoGirderLevel}, {kNoGirderLevel, kNoGirderLevel}};
    float SizeY[2][2] = {{kNoGirderLevel, kNoGirderLevel}, {kNoGirderLevel, kNoGirderLevel}};
    uint8_t FlgX = 0;  // 1 an X-direction girder ends here, 2 one passes through
    uint8_t FlgY = 0;
    float Top = kNoGirderTop;     // highest girder top over both directions
    float MidX = kNoGirderLevel;  // lowest top - D/2 over the X-direction girders
    float BotX = kNoGirderLevel;  // lowest top - D over the X-direction girders
    float MidY = kNoGirderLevel;  // the same for Y-direction girders, floor 1 only
    float BotY = kNoGirderLevel;
};

// A slab edge with cantilever slabs: an edge along a Tx axis has TxFrom = TxTo, one along a
// Ty axis TyFrom = TyTo.
struct Inp_CantiEdge {
    int16_t Kai = 0;
    int16_t TxFrom = 0, TxTo = 0;
    int16_t TyFrom = 0, TyTo = 0;
};

struct Inp_SpanRange {
    int32_t BuzaiNo = 0;
    int16_t From = 0;
    int16_t To = 0;
};

// A table of three indexes, each from 0 to its upper bound. An index outside the bounds reads
// a zero element and writes nowhere.
template <class T>
class Table3 {
  public:
    void create(int32_t upper1, int32_t upper2, int32_t upper3) {
        n1_ = upper1 + 1;
        n2_ = upper2 + 1;
        n3_ = upper3 + 1;
        data_.assign(static_cast<std::size_t>(n1_) * n2_ * n3_, T{});
    }
    void clear() {
        n1_ = n2_ = n3_ = 0;
        data_.clear();
    }
    bool contains(int32_t a, int32_t b, int32_t c) const {
        return a >= 0 && a < n1_ && b >= 0 && b < n2_ && c >= 0 && c < n3_;
    }
    const T& at(int32_t a, int32_t b, int32_t c) const {
        static const T zero{};
        return contains(a, b, c) ? data_[index(a, b, c)] : zero;
    }
    // The element, or nullptr outside the bounds.
    T* get(int32_t a, int32_t b, int32_t c) {
        return contains(a, b, c) ? &data_[index(a, b, c)] : nullptr;
    }
    void set(int32_t a, int32_t b, int32_t c, T value) {
        if (T* p = get(a, b, c)) *p = std::move(value);
    }

  private:
    std::size_t index(int32_t a, int32_t b, int32_t c) const {
        return (static_cast<std::size_t>(a) * n2_ + b) * n3_ + c;
    }
    int32_t n1_ = 0, n2_ = 0, n3_ = 0;
    std::vector<T> data_;
};

// The same with two indexes.
template <class T>
class Table2 {
  public:
    void create(int32_t upper1, int32_t upper2) { t_.create(upper1, upper2, 0); }
    void clear() { t_.clear(); }
    bool contains(int32_t a, int32_t b) const { return t_.contains(a, b, 0); }
    const T& at(int32_t a, int32_t b) const { return t_.at(a, b, 0); }
    T* get(int32_t a, int32_t b) { return t_.get(a, b, 0); }
    void set(int32_t a, int32_t b, T value) { t_.set(a, b, 0, std::move(value)); }

  private:
    Table3<T> t_;
};

// A wall-opening definition (WME3): one entry per opening, kind and four sizes.
struct Inp_Kaikou {
    std::string Name;
    struct Opening {
        uint8_t Kind = 0;
        float Size1 = 0, Size2 = 0, Size3 = 0, Size4 = 0;
    };
    std::vector<Opening> Openings;  // Num = Openings.size()
};

// A regional size increase (PLMS).
struct Inp_Plms {
    std::string Dir;  // "X": field 1 names Tx axes; "Y": Ty axes
    int16_t Kai1 = 0, Kai2 = 0;
    int16_t Tx1 = 0, Tx2 = 0, Ty1 = 0, Ty2 = 0;
    std::string Kind;  // "C" columns, "G" girders
    float Add[4] = {0, 0, 0, 0};
};

// One steel catalogue entry.
struct Buzai_Catalog {
    std::string Name;
    std::string ShapeText;  // the shape as written, e.g. "H-400*200*8*13"
    members::Kozai_Shape Shape;
};

// A section table with its entry 0; entries 1..count() are the sections.
template <class T>
struct SectionTable {
    std::vector<T> rows = std::vector<T>(1);

    int32_t count() const { return static_cast<int32_t>(rows.size()) - 1; }
    void reset() { rows.assign(1, T{}); }
    T& append() { return rows.emplace_back(); }
    // Section n (0..count), or nullptr.
    const T* get(int32_t n) const {
        return n >= 0 && n < static_cast<int32_t>(rows.size()) ? &rows[n] : nullptr;
    }
    T* get(int32_t n) {
        return n >= 0 && n < static_cast<int32_t>(rows.size()) ? &rows[n] : nullptr;
    }
};

// Largest number of node places (floors + 1) × (Ty axes + 2) × (Tx axes + 2) a grid may take.
inline constexpr int64_t kMaxGridPlaces = 400000;

struct ImportTables {
    // Grid. Lists hold entries 0..count; entry 0 is unused.
    int16_t TxListNum = 0;
    int16_t TyListNum = 0;
    int16_t KaiListNum = 0;
    std::vector<members::Mem_Kai> TxList;
    std::vector<members::Mem_Kai> TyList;
    std::vector<members::Mem_Kai> KaiList;
    int16_t AxisNameCount[4] = {0, 0, 0, 0};
    Table3<Inp_Node> ImpNode;  // (floor, Ty, Tx); floors, Ty and Tx from 1
    // The condition text that stopped the grid (an SHA1 grid too large to hold or with a count
    // of 0 or less), or "".
    std::string GridError;

    // Per-node and per-span tables, created with SHA1.
    Table3<int32_t> NodeHashira;  // (Ty, Tx, floor)
    Table3<int32_t> NodeHariX;    // (Ty, Tx, floor)
    Table3<int32_t> NodeHariY;
    Table3<Inp_NodeHari> NodeHari;  // (Ty, Tx, floor), built by Set_NodeHariSize
    Table3<std::string> SpanHariX;  // (floor, Ty 0..TyListNum+1, Tx 0..TxListNum+1)
    Table3<std::string> SpanHariY;
    Table3<std::string> SlabCode;
    Table3<std::string> BraceMarkX;  // (floor, Ty, Tx)
    Table3<std::string> BraceMarkY;
    Table2<int16_t> NodeMergeX;  // (Ty, Tx)
    Table2<int16_t> NodeMergeY;
    Table2<Inp_NodeRef> NodeMergePair;
    Table2<uint8_t> NodeKaiBase;
    Table2<int16_t> NodeKakudo;
    Table3<Inp_SpanRange> CantiHariYR;  // (floor, Ty, Tx)
    Table3<Inp_SpanRange> CantiHariYL;
    Table3<Inp_SpanRange> CantiHariXL;
    Table3<Inp_SpanRange> CantiHariXR;

    // Section tables.
    SectionTable<members::Mem_HashiraDanmen> HashiraDanmen;
    SectionTable<members::Mem_HariDanmen> HariDanmen;
    SectionTable<members::Mem_HariDanmen> KobariDanmen;
    SectionTable<members::Mem_SlabDanmen> SlabDanmen;
    SectionTable<members::Mem_KabeDanmen> KabeDanmen;
    std::vector<int16_t> KabeKaikouNo = std::vector<int16_t>(1);  // parallel to KabeDanmen
    SectionTable<members::Mem_BraceDanmen> BraceDanmen;
    SectionTable<members::Mem_BraceZai> BraceZai;
    SectionTable<members::Mem_KisoDanmen> KisoDanmen;
    SectionTable<members::Mem_KuiDanmen> KuiDanmen;

    // Definition lists; element k - 1 is entry k.
    std::vector<Inp_Kaikou> KabeKaikou;
    struct Gme1 {
        std::string Name, ShapeText;
    };
    std::vector<Gme1> Gme1List;
    struct Cme1 {
        std::string Name, SpecA, SpecB;
    };
    std::vector<Cme1> Cme1List;
    struct Cme3 {
        std::string Name, Field2, Field7;
    };
    std::vector<Cme3> Cme3List;
    std::vector<std::vector<std::string>> SlabKosei;  // rows of 6 texts
    std::vector<std::vector<std::string>> Smd3List;   // 6
    std::vector<std::vector<std::string>> Smd4List;   // 5
    std::vector<std::vector<std::string>> Smd5List;   // 5
    std::vector<std::vector<std::string>> Smd6List;   // 3
    std::vector<Inp_Plms> ImpPlms;
    std::vector<Buzai_Catalog> BuzaiList;

    // Members and output records.
    std::vector<members::Mem_Buzai> ImpBuzai;  // element k - 1 is member k
    std::vector<members::Mem_Tori> ImpTori;
    members::Mem_Title ImpTitle;
    std::vector<std::string> ImpBunrui;  // element k - 1 is category k

    // Pending records of pass 2.
    // A collected column or wall record for one axis and floor. Entries are handled in the
    // order of their keys: direction (1 Ty axes, 2 Tx axes), axis index, then the floor key
    // (columns: counted from the top floor down; walls: the floor itself).
    struct PendingKey {
        int16_t direction = 0;
        int16_t axis = 0;
        int16_t floor = 0;
        auto operator<=>(const PendingKey&) const = default;
    };
    struct Pending {
        std::string text;
        PendingKey key;
        int32_t index = 0;
    };
    std::vector<Pending> PendHashira;
    std::vector<Pending> PendKabe;
    std::vector<std::string> PendCanti;
    int16_t HariPendingSw = 0;
    int16_t BraceOutlineSw = 0;
    int32_t CantiEdgeNum = 0;
    std::vector<Inp_CantiEdge> CantiEdge;  // entries 0..CantiEdgeNum-1 are in use
};

// Resets the tables at the start of an import: definition lists, grid counts, categories,
// section tables (entry 0 only; the column and girder entries 0 become "DUMMY"), grid-axis
// lines, members, size increases and axis-name counts. The title and the catalogue stay.
void Inport_Init(ImportTables& t);

// The index (1-based) of a member category, appended when new.
int16_t Category_GetNo(ImportTables& t, const std::string& name);

// Index (1-based) of a name in an axis or floor list (entries 1..count), 0 when absent.
int16_t FindListName(const std::vector<members::Mem_Kai>& list, int16_t count,
                     const std::string& name);

// Cme3_GetNo: the row (1-based) of the first CME3 entry named `name`, 0 when none.
int16_t Cme3_GetNo(const ImportTables& t, const std::string& name);

}  // namespace plenova::import::structural
