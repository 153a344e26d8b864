// Feeds arbitrary bytes as an undo snapshot file. The first byte chooses the parts the snapshot
// was recorded for (the history checks them against the file); the rest replaces the file that
// recording wrote. Undo restores it into a small document (or refuses it, changing nothing), and
// redo then restores what the undo replaced.

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "document/undo.h"
#include "fuzz_files.h"

using namespace plenova::document;

namespace {

const char* const kKeywords[] = {"ALL_1",      "PIC_1",     "ZUKEI_1",   "ZUKEI_2",    "ZUKEI_3",
                                 "RITSUMEN_1", "MACHINE_1", "MACHINE_3", "ALLOBJECT_1"};

Document SmallDocument() {
    Document d = NewDocument(50000, 30000);
    PageData& p = d.page(1);
    for (int i = 0; i < 2; ++i) {
        ZukeiData z;
        z.Syu = ZukeiData::SyuLine;
        z.PointNum = 2;
        z.X = BoundedArray<float>::withBounds(1, 2);
        z.Y = BoundedArray<float>::withBounds(1, 2);
        p.Zu.redimPreserve(p.ZuCount, 1);
        p.Zu.append(z);
        p.ZuCount = static_cast<int16_t>(p.Zu.ubound());
        MachineData m;
        m.Syubetsu = MachineData::SyubetsuTower;
        p.Mc.redimPreserve(p.McCount, 1);
        p.Mc.append(m);
        p.McCount = static_cast<int16_t>(p.Mc.ubound());
        for (ObjectKind kind : {KindZukei, KindMachine}) {
            DrawOrderItem item;
            item.Kind = kind;
            item.No = static_cast<int16_t>(i + 1);
            p.ObjList.redimPreserve(p.ObjCount, 1);
            p.ObjList.append(item);
            p.ObjCount = static_cast<int16_t>(p.ObjList.ubound());
        }
    }
    return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const plenova::fuzzing::ScratchFolder scratch;
    if (size < 1) return 0;
    const char* keyword = kKeywords[data[0] % std::size(kKeywords)];

    Document doc = SmallDocument();
    UndoHistory history(scratch.path());
    if (!history.UndoData_Save(doc, false, {}, {keyword}, 2)) std::abort();
    {
        std::ofstream out(history.snapshotPath(false, false, 1),
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    UndoRestore restored;
    if (history.Undo_Do(doc, false, {}, restored)) {
        UndoRestore back;
        if (!history.Redo_Do(doc, false, {}, back)) std::abort();
    }
    history.Clear(false);
    return 0;
}
