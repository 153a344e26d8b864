/*
 * Converts a structural-calculation input into tables of members and hands them on to be built as
 * objects of a new document. Zenbo_Import prepares a fresh set of tables and calls Zenbo_ReadInp,
 * which goes through the same ordered records twice: the first pass fills the tables, the second
 * places the members that depend on them. Slabs, piles and the closing corrections follow in a
 * fixed order, since they work on placed members. The result then travels through a temporary
 * member file, which is read back and passed to the target. The tables kept from the last import
 * are replaced only after the conversion has succeeded.
 */
#include "import/structural/driver.h"

#include <filesystem>

#include "document/file_helpers.h"
#include "import/members/import_dialog_model.h"
#include "import/members/member_file.h"
#include "import/structural/adjust.h"
#include "import/structural/handoff.h"
#include "import/structural/pass1.h"
#include "import/structural/piles.h"
#include "import/structural/placement.h"
#include "import/structural/record_reader.h"
#include "import/structural/shapes.h"
#include "import/structural/slabs.h"

namespace plenova::import::structural {

using members::Mem_Buzai;

void GirderEndsOnFloor1(ImportTables& t) {
    if (t.KaiListNum < 1 || t.TxListNum < 1 || t.TyListNum < 1) return;
    Table3<int32_t> ends;  // (direction 1..4, Ty, Tx)
    ends.create(4, t.TyListNum, t.TxListNum);
    // Girder numbers are positions in ImpBuzai counted from 1; other numbers give null.
    auto girder = [&](int32_t no) -> const Mem_Buzai* {
        return no >= 1 && no <= static_cast<int32_t>(t.ImpBuzai.size()) ? &t.ImpBuzai[no - 1]
                                                                        : nullptr;
    };
    auto concrete = [&](const Mem_Buzai& m) {
        const members::Mem_HariDanmen* s = t.HariDanmen.get(m.DanmenNo);
        return s && (s->Kozo == members::KozoRC || s->Kozo == members::KozoSRC);
    };
    for (int32_t j = 1; j <= t.TxListNum; ++j) {
        for (int32_t k = 1; k <= t.TyListNum; ++k) {
            const int32_t gx = t.NodeHariX.at(k, j, 1);
            // Each concrete girder is entered at its two end nodes: 1 and 2 are the start and end
            // of a girder along X, 3 and 4 those of a girder along Y. Girders of other structures
            // are not entered, so nothing is drawn to them.
            if (const Mem_Buzai* g = girder(gx); g && concrete(*g)) {
                ends.set(1, k, g->TxNo[0], gx);
                ends.set(2, k, g->TxNo[1], gx);
            }
            const int32_t gy = t.NodeHariY.at(k, j, 1);
            if (const Mem_Buzai* g = girder(gy); g && concrete(*g)) {
                ends.set(3, g->TyNo[0], j, gy);
                ends.set(4, g->TyNo[1], j, gy);
            }
        }
    }
    // The point (1 or 2) of a crossing girder's line and half its middle width.
    auto across = [&](int32_t no, int32_t point, bool wantX, float& value, float& half) {
        const Mem_Buzai* g = girder(no);
        if (!g) return false;
        const members::Mem_Zahyo& z = g->Zahyo1;
        const auto& coord = wantX ? z.X : z.Y;
        if (!coord.contains(point)) return false;
        const members::Mem_HariDanmen* s = t.HariDanmen.get(g->DanmenNo);
        value = coord(point);
        // Without a section the half width is 0, and the end is drawn to the crossing girder's
        // line.
        half = s ? s->middleWidth() / 2 : 0.0f;
        return true;
    };
    // The result does not depend on the order of the girders: one along X changes only its X and
    // reads the X of girders across, while those change only their Y.
    for (Mem_Buzai& m : t.ImpBuzai) {
        if (m.Syu != members::KindGirder || m.Kai1 != 1) continue;
        members::Mem_Zahyo& z = m.Zahyo1;
        const bool yGirder = m.TxNo[0] == m.TxNo[1] && m.TyNo[0] != m.TyNo[1];
        const bool xGirder = m.TxNo[0] != m.TxNo[1] && m.TyNo[0] == m.TyNo[1];
        if (!yGirder && !xGirder) continue;
        auto& coord = yGirder ? z.Y : z.X;
        for (int32_t end = 1; end <= 2; ++end) {
            if (!coord.contains(end)) continue;
            const int32_t ty = m.TyNo[end - 1];
            const int32_t tx = m.TxNo[end - 1];
            // The girder of the same direction that continues the line at this end.
            const int32_t goesOn = yGirder ? (end == 1 ? 4 : 3) : (end == 1 ? 2 : 1);
            if (ends.at(goesOn, ty, tx) != 0) {
                const Inp_Node& n = t.ImpNode.at(1, ty, tx);
                coord(end) = yGirder ? n.GY : n.GX;
                continue;
            }
            const int32_t first = yGirder ? 1 : 3;   // a crossing girder starts here …
            const int32_t second = yGirder ? 2 : 4;  // … or ends here
            float value = 0, half = 0;
            bool found = ends.at(first, ty, tx) != 0
                             ? across(ends.at(first, ty, tx), 1, !yGirder, value, half)
                             : ends.at(second, ty, tx) != 0 &&
                                   across(ends.at(second, ty, tx), 2, !yGirder, value, half);
            // With a crossing line at 600 and a middle width of 40, end 1 goes to 580 and end 2 to
            // 620.
            if (found) coord(end) = end == 1 ? value - half : value + half;
        }
    }
}

void DropMembersWithoutSection(ImportTables& t) {
    // Erasing shifts the members behind, so numbers kept in the node tables no longer match their
    // positions. Steps that look members up by number have to run before this.
    std::erase_if(t.ImpBuzai, [](const Mem_Buzai& m) {
        return (m.Syu == members::KindColumn || m.Syu == members::KindGirder) && m.DanmenNo == 0;
    });
}

int16_t Zenbo_ReadInp(StructuralImport& imp, platform::Ui* ui, const std::string& path) {
    ImportTables& t = imp.tables;
    t.BraceOutlineSw = 0;
    InputRecords input;
    if (!Inp_ReadRecords(ui, path, MainInputCodes(), input)) return 0;
    Inport_Init(t);
    t.HariPendingSw = 0;
    t.CantiEdgeNum = 0;
    t.CantiEdge.clear();
    // The whole input goes through the first pass before a member is placed, so a record may refer
    // to one that comes later in the order.
    for (int32_t i : input.order) Inp_Pass1_Record(t, input.records[i]);
    if (std::string condition = GridCondition(t); !condition.empty()) {
        if (ui)
            ui->message(condition, "", platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return 0;
    }
    Danmen_DelDouble(t);
    PlacementInput placement;
    placement.colAngleFile = imp.ColAngleInpFile;
    placement.ui = ui;
    Pass2_Begin(t);
    for (int32_t i : input.order) Inp_Pass2_Haichi(t, placement, input.records[i]);
    Pass2_Finish(t, placement);
    Make_ToriLines(t);
    Slab_TraceAreas(t);
    Slab_Kobari_Adjust(t);
    PileInput piles;
    // Piles are optional: if their file is not read, the conversion goes on without them.
    if (Kui_ReadHW5(t, ui, imp.Hw5InpFile, piles)) Kui_PlacePiles(t, piles);
    Danmen_PlmsDerive(t);
    GirderEndsOnFloor1(t);
    DropMembersWithoutSection(t);
    return -1;
}

int16_t Zenbo_Import(StructuralImport& imp, StructuralImportHost& host,
                     const std::string& inputPath) {
    // Input folders made on Windows may spell the file name in any letter case.
    std::string path = inputPath;
    if (!document::File_Exists(path)) {
        std::string name;
        std::string found = document::FindFileNoCase(document::Split_PathFile(path, name), name);
        // If no match is found the path stays as given, and the reader fails on it in the usual
        // way.
        if (!found.empty()) path = found;
    }
    // A new document comes first (the save prompt of the open one, then the reading), as for
    // the ST-Bridge import. An input that cannot be read then leaves the new empty document;
    // the tables of the last import stay as they were.
    if (!host.target || !host.target->newDocument()) return 0;
    // The conversion works on this separate state, so a failure leaves imp as it was. Only the
    // title settings are carried over from the last import.
    StructuralImport next;
    next.tables.ImpTitle = imp.tables.ImpTitle;
    BuzaiList_Read(next.tables, host.ui, host.listDir);
    const std::size_t sep = document::LastPathSeparator(path);
    const std::string folder = sep == std::string::npos ? std::string() : path.substr(0, sep);
    // A bare file name or a file directly under the root leaves the column-angle path empty.
    if (sep != std::string::npos && sep > 0)
        next.ColAngleInpFile = members::ImpColAngleFile(folder);
    next.Hw5InpFile = document::FindFileNoCase(folder, kPileInputName);
    if (!Zenbo_ReadInp(next, host.ui, path)) return 0;
    imp = std::move(next);

    const std::string handOff = (std::filesystem::path(host.runFolder) / kHandOffFileName).string();
    if (!MemFile_Write(imp.tables, host.ui, handOff)) return 0;
    members::MemTables built;
    const int16_t read = members::Mem_FileRead(host.ui, handOff, host.appTitle, built);
    std::error_code ec;
    // Removed before the result of the reading is checked, so that a failed reading leaves no file
    // behind either.
    std::filesystem::remove(handOff, ec);  // an error here is ignored
    if (!read) return 0;
    host.target->buildObjects(built);
    return -1;
}

}  // namespace plenova::import::structural
