// Feeds arbitrary bytes as an input folder of the structural import and reads it the way the
// import does, every step: pass 1, placement, slabs, piles and footings, then the last steps
// after placement (sections derived for the placed members, the girder ends of floor 1, columns
// and girders without a section dropped). Bytes up to the first NUL are the main input
// "ferroxa.inp", up to the second NUL the column-angle file "tv5.inp", the rest the pile file
// "HW5.inp"; a file whose part is missing is not there. What the read leaves must have no
// column or girder without a section, members whose lines hold the points they claim, and
// tables that encode into a hand-off file the member reader reads back. Grids larger than the
// targets' bound are skipped (see structural_fuzz_support.h).

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "fuzz_files.h"
#include "import/members/import_dialog_model.h"
#include "import/members/member_file.h"
#include "import/structural/driver.h"
#include "import/structural/handoff.h"
#include "import/structural/record_reader.h"
#include "platform/text_codec.h"
#include "structural_fuzz_support.h"
#include "support/fake_ui.h"

using namespace plenova::import::structural;
namespace members = plenova::import::members;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const plenova::fuzzing::ScratchFolder scratch;
    const std::span<const uint8_t> bytes(data, size);
    // The files of the folder, split at the first two NULs.
    std::vector<std::span<const uint8_t>> files;
    std::size_t start = 0;
    for (std::size_t i = 0; i < size && files.size() < 2; ++i) {
        if (data[i] != 0) continue;
        files.push_back(bytes.subspan(start, i - start));
        start = i + 1;
    }
    files.push_back(bytes.subspan(start));

    const std::string text = plenova::platform::Cp932ToUtf8(
        std::string_view(reinterpret_cast<const char*>(files[0].data()), files[0].size()));
    if (plenova::fuzzing::AsksForLargeGrid(Inp_ReadRecordsText(text, MainInputCodes()).records))
        return 0;

    StructuralImport imp;
    const std::string path = scratch.put(members::kImpMainInput, files[0]);
    if (files.size() >= 2) imp.ColAngleInpFile = scratch.put(members::kImpColAngle5, files[1]);
    if (files.size() >= 3) imp.Hw5InpFile = scratch.put(kPileInputName, files[2]);

    plenova::testing::FakeUi ui;
    if (!Zenbo_ReadInp(imp, &ui, path)) return 0;
    const ImportTables& t = imp.tables;
    for (const members::Mem_Buzai& m : t.ImpBuzai) {
        if ((m.Syu == members::KindColumn || m.Syu == members::KindGirder) && m.DanmenNo == 0)
            std::abort();
        if (!m.Zahyo1.holds(m.Zahyo1.Num)) std::abort();
    }

    plenova::fuzzing::CheckHandOffRoundTrip(t);
    return 0;
}
