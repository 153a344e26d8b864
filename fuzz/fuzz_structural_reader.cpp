// Feeds arbitrary bytes, as a CP932 main input of the structural import, to the record reader
// and pass 1. Every record must split, every handling order must name each record once, and
// the tables pass 1 leaves on a usable grid must encode into a hand-off file that the member
// reader reads back.

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "import/members/member_file.h"
#include "import/structural/handoff.h"
#include "import/structural/pass1.h"
#include "import/structural/record_reader.h"
#include "structural_fuzz_support.h"
#include "platform/text_codec.h"

using namespace plenova::import::structural;
namespace members = plenova::import::members;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text =
        plenova::platform::Cp932ToUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    InputRecords input = Inp_ReadRecordsText(text, MainInputCodes());
    if (input.order.size() != input.records.size()) std::abort();
    std::vector<bool> seen(input.records.size(), false);
    for (int32_t i : input.order) {
        if (i < 0 || static_cast<std::size_t>(i) >= seen.size() || seen[i]) std::abort();
        seen[i] = true;
    }

    std::vector<std::string> fields;
    std::vector<double> values;
    std::vector<std::string> names;
    for (const std::string& record : input.records) {
        if (Rec_Split(record, fields, 0) && fields.empty()) std::abort();
        if (Rec_Split(record, fields, 7) && fields.size() != 8) std::abort();
        Rec_SplitValues(record, values);
        for (const std::string& field : fields) Tori_ExpandRange(field, names);
    }

    ImportTables t;
    Inport_Init(t);
    for (int32_t i : input.order) Inp_Pass1_Record(t, input.records[i]);
    // The import stops here on an unusable grid, as the program does (with its message).
    if (!GridCondition(t).empty()) return 0;
    Danmen_DelDouble(t);
    Make_ToriLines(t);
    Danmen_PlmsDerive(t);

    plenova::fuzzing::CheckHandOffRoundTrip(t);
    return 0;
}
