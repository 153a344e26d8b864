/*
 * Puts the import tables into their starting state and finds names in them. The reset comes first,
 * since it leaves the lists and section tables with just the entry 0 that 1-based numbering relies
 * on. The lookups then compare names exactly, return the first match and use 0 for no result;
 * Category_GetNo is the one that also adds a missing name.
 */
#include "import/structural/import_tables.h"

namespace plenova::import::structural {

void Inport_Init(ImportTables& t) {
    t.KabeKaikou.clear();
    // Parallel to KabeDanmen, so it too keeps one element for entry 0.
    t.KabeKaikouNo.assign(1, 0);
    t.Gme1List.clear();
    t.Cme1List.clear();
    t.SlabKosei.clear();
    t.Smd3List.clear();
    t.Smd4List.clear();
    t.Smd5List.clear();
    t.Smd6List.clear();
    t.Cme3List.clear();
    t.KaiListNum = t.TxListNum = t.TyListNum = 0;
    t.TxList.assign(1, {});
    t.TyList.assign(1, {});
    t.KaiList.assign(1, {});
    t.ImpNode.clear();
    t.GridError.clear();
    t.ImpBunrui.clear();
    t.HashiraDanmen.reset();
    t.HariDanmen.reset();
    t.KobariDanmen.reset();
    t.BraceDanmen.reset();
    t.BraceZai.reset();
    t.KisoDanmen.reset();
    t.KuiDanmen.reset();
    t.SlabDanmen.reset();
    t.KabeDanmen.reset();
    t.ImpTori.clear();
    t.ImpBuzai.clear();
    t.ImpPlms.clear();
    for (int16_t& n : t.AxisNameCount) n = 0;

    // Row 0 must be filled after the reset above, which would blank it again. The reference holds
    // only while no row is appended.
    members::Mem_HashiraDanmen& column = t.HashiraDanmen.rows[0];
    column.Name = "DUMMY";
    column.KaiNo = 1;
    column.Yobi = 999;  // last floor: every floor
    column.Kozo = members::KozoRC;
    column.Dx = {1.0f, 1.0f};
    column.Dy = {1.0f, 1.0f};

    members::Mem_HariDanmen& girder = t.HariDanmen.rows[0];
    girder.Name = "DUMMY";
    girder.KaiNo = 1;
    girder.Yobi = 999;
    girder.Kozo = members::KozoRC;
    girder.Yobi2 = 1;  // level code: at the floor
    girder.B = {1.0f, 1.0f, 1.0f};
    girder.D = {1.0f, 1.0f, 1.0f};
}

int16_t Category_GetNo(ImportTables& t, const std::string& name) {
    for (std::size_t i = 0; i < t.ImpBunrui.size(); ++i)
        if (t.ImpBunrui[i] == name) return static_cast<int16_t>(i + 1);
    // A new number must fit in 16 bits, so with 32767 categories stored an unknown name is not
    // added and gets 0.
    if (t.ImpBunrui.size() >= 32767) return 0;
    t.ImpBunrui.push_back(name);
    return static_cast<int16_t>(t.ImpBunrui.size());
}

int16_t FindListName(const std::vector<members::Mem_Kai>& list, int16_t count,
                     const std::string& name) {
    // A wider index: with a full list of 32767 names a 16-bit one wrapped past the end and read
    // before the list.
    for (int32_t i = 1; i <= count && i < static_cast<int32_t>(list.size()); ++i)
        if (list[i].KaiName == name) return static_cast<int16_t>(i);
    return 0;
}

int16_t Cme3_GetNo(const ImportTables& t, const std::string& name) {
    // The bound keeps i + 1 at 32767 or less; a match further down the list counts as absent.
    for (std::size_t i = 0; i < t.Cme3List.size() && i < 32767; ++i)
        if (t.Cme3List[i].Name == name) return static_cast<int16_t>(i + 1);
    return 0;
}

}  // namespace plenova::import::structural
