#pragma once
// A document for the dialog tests whose page holds the levels given above G.L. (numbered from
// 1), and the dialog context that reads it.

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "document/document.h"
#include "properties/dialog_port.h"

namespace plenova::dialogs {

struct DialogLevelPage {
    // "1FL" at 0 and "2FL" at 3500.
    DialogLevelPage() : DialogLevelPage({{"1FL", 0.f}, {"2FL", 3500.f}}) {}
    explicit DialogLevelPage(std::initializer_list<std::pair<const char*, float>> levels) {
        doc = document::NewDocument(40000, 30000);
        document::PageData& page = doc.curPage();
        for (auto [name, height] : levels) {
            document::LevelData l;
            l.KaiName = name;
            l.Takasa = height;
            page.Kai.append(l, 0);
        }
        page.KaiCount = static_cast<int16_t>(levels.size());
        context.doc = &doc;
    }
    document::Document doc;
    properties::DialogContext context;
};

}  // namespace plenova::dialogs
