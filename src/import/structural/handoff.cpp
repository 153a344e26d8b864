/*
 * Turns the filled import tables into member names and into the record set of the hand-off file.
 * Naming reads a member's section only to choose a tag, and the tables stay unchanged throughout.
 * The hand-off copies each list into arrays that start at 1, so entry k keeps its number k, and
 * the writer passes that copy straight on.
 */
#include "import/structural/handoff.h"

#include "import/members/member_file.h"
#include "import/structural/input_text.h"

namespace plenova::import::structural {

namespace {

const char* StateTag(uint8_t state) {
    switch (state) {
        case members::KozoRC:
            return "(RC)";
        case members::KozoS:
            return "(S)";
        case members::KozoSRC:
            return "(SRC)";
        default:
            return "";
    }
}

template <class T>
uint8_t SectionState(const SectionTable<T>& table, int32_t index) {
    // Column and girder tables hold a "DUMMY" record at 0 whose Kozo is KozoRC; returning early
    // keeps that code from being read for a member without a section.
    if (index == 0) return 0;
    const T* s = table.get(index);
    return s ? s->Kozo : 0;
}

template <class T>
void Copy(const std::vector<T>& from, std::size_t first, members::BoundedArray<T>& to) {
    // With nothing past `first`, `to` stays as it was. Four rows with `first` 1 give to(1) to
    // to(3) from rows 1 to 3.
    if (from.size() <= first) return;
    to.redim(1, static_cast<int32_t>(from.size() - first));
    for (std::size_t i = first; i < from.size(); ++i)
        to(static_cast<int32_t>(i - first + 1)) = from[i];
}

}  // namespace

std::string Buzai_MakeName(const ImportTables& t, std::string_view kind, std::string_view floor,
                           std::string_view axis1, std::string_view axis2, std::string_view section,
                           int32_t sectionIndex, int16_t horizontal) {
    const std::string upper = UpperInputText(kind);
    std::string tag;
    if (upper == "BEM") {
        tag = StateTag(SectionState(t.KobariDanmen, sectionIndex));
    } else if (upper == "GIR") {
        tag = StateTag(SectionState(t.HariDanmen, sectionIndex));
    } else if (upper == "COL") {
        tag = StateTag(SectionState(t.HashiraDanmen, sectionIndex));
    } else if (upper == "WAL") {
        const members::Mem_KabeDanmen* s = t.KabeDanmen.get(sectionIndex);
        // Entry 0 exists in the table, so the pointer test alone would let a wall without a
        // section be tagged from the blank record.
        if (sectionIndex != 0 && s && s->KabeSyu == 0) tag = "(耐震)";
    } else if (upper == "BRC") {
        if (horizontal != 0) tag = "(水平)";
    }
    // The kind goes in as the caller spelled it; the upper-case copy only picks the tag. Floor
    // "2F", kind "Gir" with an RC section, axes "X1" and "Y2" and section "G1" give
    // "2F_Gir(RC)_X1Y2(G1)".
    std::string name;
    name.append(floor).append("_").append(kind).append(tag).append("_");
    name.append(axis1).append(axis2);
    if (!section.empty()) name.append("(").append(section).append(")");
    return name;
}

members::MemTables HandOffTables(const ImportTables& t) {
    members::MemTables m;
    m.Title = t.ImpTitle;
    // Members and grid lines have no unused entry 0, so they copy from element 0, while the
    // section tables below start at 1.
    Copy(t.ImpBuzai, 0, m.MemMembers);
    Copy(t.ImpTori, 0, m.MemGridLines);
    if (t.KaiListNum > 0) {
        // KaiListNum decides how many floors go out, and KaiList must hold at least KaiListNum + 1
        // entries because entry 0 is copied here and then skipped.
        std::vector<members::Mem_Kai> floors(t.KaiList.begin(),
                                             t.KaiList.begin() + 1 + t.KaiListNum);
        Copy(floors, 1, m.MemStories);
    }
    Copy(t.HashiraDanmen.rows, 1, m.MemColumnSecs);
    Copy(t.HariDanmen.rows, 1, m.MemGirderSecs);
    Copy(t.KobariDanmen.rows, 1, m.MemBeamSecs);
    Copy(t.SlabDanmen.rows, 1, m.MemSlabSecs);
    Copy(t.KabeDanmen.rows, 1, m.MemWallSecs);
    Copy(t.BraceDanmen.rows, 1, m.MemBraceSecs);
    Copy(t.BraceZai.rows, 1, m.MemBraceBars);
    Copy(t.KisoDanmen.rows, 1, m.MemFootingSecs);
    Copy(t.KuiDanmen.rows, 1, m.MemPileSecs);
    return m;
}

int16_t MemFile_Write(const ImportTables& t, platform::Ui* ui, const std::string& path) {
    return members::Mem_FileWrite(ui, path, HandOffTables(t), members::MemFileLayout::Structural);
}

}  // namespace plenova::import::structural
