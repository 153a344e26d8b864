#pragma once
// A page with the levels 1F at 0 and 2F at 3500, builders that append one object of each kind
// with its draw-order entry, a workspace, a scripted Ui and an undo history in a temporary
// folder, for the tests of the level tools.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "document/binary_io.h"
#include "document/document.h"
#include "document/page_records.h"
#include "document/temp_folder.h"
#include "document/undo.h"
#include "plan/workspace.h"
#include "support/fake_ui.h"

namespace plenova::levels::testing {

using document::ZukeiData;

struct LevelsPage {
    LevelsPage() : doc(document::NewDocument(50000, 30000)), ws(doc) {
        setLevels({{"1F", 0.f}, {"2F", 3500.f}});
    }

    document::PageData& page() { return doc.curPage(); }

    void setLevels(std::initializer_list<std::pair<const char*, float>> levels) {
        document::PageData& p = page();
        p.Kai.redim(0, static_cast<int32_t>(levels.size()));
        p.Kai(0).ShowFlg = -1;
        int k = 1;
        for (auto [name, height] : levels) {
            p.Kai(k).KaiName = name;
            p.Kai(k).Takasa = height;
            ++k;
        }
        p.KaiCount = static_cast<int16_t>(levels.size());
    }

    int16_t addEntry(plenova::document::ObjectKind kind, int16_t no) {
        document::DrawOrderItem item;
        item.Kind = kind;
        item.No = no;
        page().ObjList.append(item);
        page().ObjCount = static_cast<int16_t>(page().ObjList.ubound());
        return page().ObjCount;
    }
    // A figure of kind `syu` with the level entries (index, offset); heights follow the list.
    int16_t addFigure(uint8_t syu, std::vector<std::pair<int16_t, float>> levels,
                      std::vector<std::pair<float, float>> points = {{0, 0}, {1000, 0}}) {
        ZukeiData f;
        f.Syu = syu;
        for (auto [x, y] : points) {
            f.X.append(x);
            f.Y.append(y);
        }
        f.PointNum = static_cast<int32_t>(points.size());
        for (auto [k, l] : levels) {
            f.Kai.append(k);
            f.Lvl.append(l);
            f.Takasa.append(height(k, l));
        }
        page().Zu.append(std::move(f));
        page().ZuCount = static_cast<int16_t>(page().Zu.ubound());
        return page().ZuCount;
    }
    ZukeiData& figure(int16_t no) { return page().Zu(no); }
    int16_t addFigureEntry(uint8_t syu, std::vector<std::pair<int16_t, float>> levels) {
        int16_t no = addFigure(syu, std::move(levels));
        addEntry(plenova::document::ObjectKind::Zukei, no);
        return no;
    }

    float height(int16_t k, float off) {
        return k >= 1 && k <= page().KaiCount ? page().Kai(k).Takasa + off : off;
    }

    std::vector<uint8_t> pageBytes() {
        std::vector<uint8_t> out;
        {
            document::BinaryWriter w(out);
            document::WriteStoredPage(w, page());
        }
        return out;
    }

    document::Document doc;
    plan::Workspace ws;
    plenova::testing::FakeUi ui;
    plenova::testing::TempFolder folder;
    document::UndoHistory undo{folder.path()};
};

struct LevelsTest : ::testing::Test, LevelsPage {};

}  // namespace plenova::levels::testing
