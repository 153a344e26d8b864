#pragma once
// Small helpers shared by the placement steps of pass 2.

#include <string>
#include <string_view>
#include <vector>

#include "import/structural/handoff.h"
#include "import/structural/import_tables.h"
#include "import/structural/input_text.h"
#include "import/structural/placement.h"

namespace plenova::import::structural::placement_detail {

using members::Mem_Buzai;
using members::Mem_Zahyo;

template <class Row>
inline int16_t FirstSectionFor(const SectionTable<Row>& table, int32_t floor,
                               std::string_view name) {
    for (int32_t n = 1; n <= table.count(); ++n) {
        const Row& s = table.rows[n];
        if (s.Name == name && s.KaiNo <= floor && floor <= s.Yobi) return static_cast<int16_t>(n);
    }
    for (int32_t n = 1; n <= table.count(); ++n) {
        const Row& s = table.rows[n];
        if (s.Name == name && s.KaiNo == 0) return static_cast<int16_t>(n);
    }
    return 0;
}

template <class Row>
int16_t FirstNamed(const SectionTable<Row>& table, std::string_view name) {
    for (int32_t n = 1; n <= table.count(); ++n)
        if (table.rows[n].Name == name) return static_cast<int16_t>(n);
    return 0;
}

inline IndexRange ListRange(const std::vector<members::Mem_Kai>& list, int16_t count,
                            std::string_view field) {
    std::vector<std::string> ends = SplitAt(TrimBlanks(field), ":");
    IndexRange r;
    r.first = FindListName(list, count, Trimmed(ends[0]));
    r.last = ends.size() >= 2 ? FindListName(list, count, Trimmed(ends[1])) : r.first;
    if (r.first < 1 || r.last < 1) return IndexRange{};
    return r;
}

inline Mem_Buzai* MemberAt(ImportTables& t, int32_t no) {
    return no >= 1 && no <= static_cast<int32_t>(t.ImpBuzai.size()) ? &t.ImpBuzai[no - 1] : nullptr;
}
inline const Mem_Buzai* MemberAt(const ImportTables& t, int32_t no) {
    return no >= 1 && no <= static_cast<int32_t>(t.ImpBuzai.size()) ? &t.ImpBuzai[no - 1] : nullptr;
}

inline const std::string& AxisName(const std::vector<members::Mem_Kai>& list, int32_t n) {
    static const std::string none;
    return n >= 0 && n < static_cast<int32_t>(list.size()) ? list[n].KaiName : none;
}

// A new member of `kind` and `category` with both ends on `floor`.
inline Mem_Buzai FloorMember(members::MemberKind kind, int16_t category, int32_t floor) {
    Mem_Buzai m;
    m.Syu = kind;
    m.Bunrui = category;
    m.Kai1 = m.Kai2 = static_cast<int16_t>(floor);
    return m;
}

// The name of a member on `floor` at the axes (tx, ty), as Buzai_MakeName makes it from the
// floor's and the axes' names (not horizontal).
inline std::string MemberName(const ImportTables& t, std::string_view kind, int32_t floor,
                              int32_t tx, int32_t ty, std::string_view section,
                              int32_t sectionIndex) {
    return Buzai_MakeName(t, kind, AxisName(t.KaiList, floor), AxisName(t.TxList, tx),
                          AxisName(t.TyList, ty), section, sectionIndex, 0);
}

inline void SetPoint(Mem_Zahyo& z, int32_t p, float x, float y, float zz) {
    if (!z.holds(p)) return;
    z.X(p) = x;
    z.Y(p) = y;
    z.Z(p) = zz;
}

inline void TwoPointLine(Mem_Zahyo& z) {
    z.resize(2);
    z.ZNum = 2;
}

// The steel line of an SRC girder: a copy of the concrete line, lowered by half the difference
// between the concrete depth and the steel depth at the centre. `levelEnds` gives both ends the
// level of the first.
inline void GirderSteelLine(const ImportTables& t, Mem_Buzai& m, bool levelEnds) {
    const members::Mem_HariDanmen* s = t.HariDanmen.get(m.DanmenNo);
    if (!s || s->Kozo != members::KozoSRC) return;
    m.Zahyo2 = m.Zahyo1;
    const float depth = s->Kozai[1].Size2 / 10;
    if (s->D[1] > depth && m.Zahyo2.holds(2)) {
        const float drop = (s->D[1] - depth) / 2;
        m.Zahyo2.Z(1) -= drop;
        m.Zahyo2.Z(2) = levelEnds ? m.Zahyo2.Z(1) : m.Zahyo2.Z(2) - drop;
    }
}

inline const Inp_Node& NodeAt(const ImportTables& t, int32_t floor, int32_t ty, int32_t tx) {
    return t.ImpNode.at(floor, ty, tx);
}

}  // namespace plenova::import::structural::placement_detail
