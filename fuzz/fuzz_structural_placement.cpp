// Feeds arbitrary bytes, as a CP932 main input of the structural import, through pass 1, the
// placement and slab records of pass 2, the slab-area tracing and the adjustment pass, then
// hands the first members' plan lines to the closed-region finder. Every member must have the
// points its line claims and lie on the grid (horizontal braces name no axes). The same bytes
// are then read as the pile file and its piles and footings placed.
// Bytes after the first NUL are the column-angle file ("tv5.inp") beside the main input, read
// by the column flush of pass 2; without a NUL there is none. Grids larger than the targets'
// bound are skipped (see structural_fuzz_support.h).

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "fuzz_files.h"
#include "import/structural/adjust.h"
#include "import/structural/pass1.h"
#include "import/structural/piles.h"
#include "import/structural/placement.h"
#include "import/structural/record_reader.h"
#include "import/structural/regions.h"
#include "import/structural/slabs.h"
#include "platform/text_codec.h"
#include "structural_fuzz_support.h"
#include "support/fake_ui.h"

using namespace plenova::import::structural;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const plenova::fuzzing::ScratchFolder scratch;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = bytes.find('\0');
    const std::string text = plenova::platform::Cp932ToUtf8(bytes.substr(0, nul));
    plenova::testing::FakeUi ui;
    PlacementInput in;
    in.ui = &ui;
    if (nul != std::string_view::npos)
        in.colAngleFile = scratch.put("tv5.inp", {data + nul + 1, size - nul - 1});
    InputRecords input = Inp_ReadRecordsText(text, MainInputCodes());
    if (plenova::fuzzing::AsksForLargeGrid(input.records)) return 0;
    ImportTables t;
    Inport_Init(t);
    for (int32_t i : input.order) Inp_Pass1_Record(t, input.records[i]);
    if (!GridCondition(t).empty()) return 0;
    Danmen_DelDouble(t);
    Pass2_Begin(t);
    for (int32_t i : input.order) Inp_Pass2_Haichi(t, in, input.records[i]);
    Pass2_Finish(t, in);
    Make_ToriLines(t);
    Slab_TraceAreas(t);
    Slab_Kobari_Adjust(t);

    std::vector<ImpSegment> segments;
    for (const auto& m : t.ImpBuzai) {
        if (!m.Zahyo1.holds(m.Zahyo1.Num)) std::abort();
        if (m.Kai1 < 1 || m.Kai1 > t.KaiListNum) std::abort();
        // Members of the slab pass may name no axis (0): horizontal braces, small beams of
        // areas whose side corners are not nodes.
        namespace members = plenova::import::members;
        const int lowest = m.Syu == members::KindBeam || m.Syu == members::KindSlab ||
                                   (m.Syu == members::KindBrace && m.Kai1 == m.Kai2)
                               ? 0
                               : 1;
        for (int k = 0; k < 2; ++k)
            if (m.TxNo[k] < lowest || m.TxNo[k] > t.TxListNum || m.TyNo[k] < lowest ||
                m.TyNo[k] > t.TyListNum)
                std::abort();
        if (segments.size() < 60 && m.Zahyo1.Num >= 2) {
            ImpSegment s;
            s.X[0] = m.Zahyo1.X(1) * 10;
            s.Y[0] = m.Zahyo1.Y(1) * 10;
            s.X[1] = m.Zahyo1.X(m.Zahyo1.Num) * 10;
            s.Y[1] = m.Zahyo1.Y(m.Zahyo1.Num) * 10;
            segments.push_back(s);
        }
    }
    std::vector<ImpRegion> regions;
    const int16_t faces = Find_ClosedRegions(segments, regions);
    if (faces > 0 && regions.size() != static_cast<std::size_t>(faces) + 1) std::abort();

    PileInput piles;
    Kui_ReadHW5Text(t, text, piles);
    const std::size_t before = t.ImpBuzai.size();
    Kui_PlacePiles(t, piles);
    for (std::size_t i = before; i < t.ImpBuzai.size(); ++i) {
        const auto& m = t.ImpBuzai[i];
        if (m.Syu == plenova::import::members::KindFooting && !m.Zahyo1.holds(m.Zahyo1.Num))
            std::abort();
        if (m.Syu == plenova::import::members::KindPile && !m.Zahyo1.holds(2)) std::abort();
    }
    return 0;
}
