#pragma once
// The beam section list's detail scripted by a test: `open` is handed the entry number and
// answers whether the detail was confirmed (unset: cancelled).

#include <functional>

#include "dialogs/properties/beam_section_list_dialog.h"

namespace plenova::testing {

struct ScriptedBeamDetail : dialogs::BeamSectionListPorts {
    std::function<bool(int16_t setNo)> open;
    bool openDetail(QWidget*, properties::HaikinHariDanmenList&, int16_t setNo,
                    platform::Ui*) override {
        return open && open(setNo);
    }
};

}  // namespace plenova::testing
