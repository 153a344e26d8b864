#pragma once
// Reading a hand-written main input through pass 1 and pass 2 (and, on request, the slab
// tracing and the adjustment pass), and readable member summaries for the expectations.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "import/structural/adjust.h"
#include "import/structural/pass1.h"
#include "import/structural/placement.h"
#include "import/structural/record_reader.h"
#include "import/structural/slabs.h"

namespace plenova::import::structural::testing {

enum class Steps { Placement, Slabs, Adjusted };

inline ImportTables Read(std::string_view text, Steps steps = Steps::Placement) {
    InputRecords r = Inp_ReadRecordsText(text, MainInputCodes());
    ImportTables t;
    Inport_Init(t);
    for (int32_t i : r.order) Inp_Pass1_Record(t, r.records[i]);
    Danmen_DelDouble(t);
    PlacementInput in;
    Pass2_Begin(t);
    for (int32_t i : r.order) Inp_Pass2_Haichi(t, in, r.records[i]);
    Pass2_Finish(t, in);
    if (steps != Steps::Placement) Slab_TraceAreas(t);
    if (steps == Steps::Adjusted) Slab_Kobari_Adjust(t);
    return t;
}

inline std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// "(x,y,z) (x,y,z) …" over the member's points.
inline std::string Points(const members::Mem_Buzai& m) {
    std::string s;
    const members::Mem_Zahyo& z = m.Zahyo1;
    // Piles leave their point count at 0 and hold two points.
    const int32_t n = z.Num == 0 && z.holds(2) ? 2 : z.Num;
    for (int32_t i = 1; i <= n && z.holds(i); ++i) {
        if (!s.empty()) s += " ";
        s += "(" + Num(z.X(i)) + "," + Num(z.Y(i)) + "," + Num(z.Z(i)) + ")";
    }
    return s;
}

// "kind name points" of every member of the given kinds (all kinds when empty).
inline std::vector<std::string> Members(const ImportTables& t, std::vector<int> kinds = {}) {
    std::vector<std::string> out;
    for (const members::Mem_Buzai& m : t.ImpBuzai) {
        bool wanted = kinds.empty();
        for (int k : kinds) wanted = wanted || m.Syu == k;
        if (wanted) out.push_back(std::to_string(m.Syu) + " " + m.Name + " " + Points(m));
    }
    return out;
}

}  // namespace plenova::import::structural::testing
