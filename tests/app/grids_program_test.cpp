// The grids of the real program show every value whole: the lift dialog (段数・高さ変更), the
// level list, the copy to other levels, the display levels and the object property grid are
// opened on a site with a scaffold, a box and levels with long names, and every table of each
// reports the value cells (texts with a digit: "1700", "屋上階(12000)") whose text the window
// does not show whole, where the cell aligns it. CTest runs it on a laptop's screen and on a
// larger one (1366 × 768, 1600 × 1000).

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "document/document.h"
#include "program_harness.h"
#include "support/page_objects.h"

namespace plenova::app {
namespace {

using testing::ProgramHome;
using plenova::testing::SiteScaffold;

TEST(GridsProgram, EveryGridShowsItsValuesWhole) {
    const ProgramHome home("plenova-grids");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(testing::WriteOnePageDocument(
        path, [](document::Document& doc, document::PageData& page) {
            page.Kai.redim(0, 3);
            const char* names[] = {"1F", "2階床", "屋上階"};
            const float heights[] = {0, 4000, 12000};
            for (int k = 1; k <= 3; ++k) {
                page.Kai(k).KaiName = names[k - 1];
                page.Kai(k).Takasa = heights[k - 1];
            }
            page.KaiCount = 3;
            plenova::testing::AddObject(page, SiteScaffold());
            testing::AddFigure(page, testing::BoxFigure(15000, 5000, 25000, 10000, 0x0000FF));
            doc.PlanBackColor = 0xFFFFFF;
        }));
    // Everything selected by a band, then each grid dialog in turn, its tables reported and the
    // dialog cancelled.
    const std::string script =
        "wait 200\ntool SetMode_Mark\nwait 100\n"
        "press 1 0.02 0.02\nwait 50\nmove 0.5 0.5\nwait 20\nmove 0.98 0.98\n"
        "release 1 0.98 0.98\nwait 400\nreport\n"
        "modal cells\nmodal click Command1_0\ntool SetAshibaDansu\nwait 300\n"
        "modal cells\nmodal click Command1_1\ntool ListLevel\nwait 300\n"
        "modal cells\nmodal click Command1_1\ntool PitchCopy_V_Level\nwait 300\n"
        "modal cells\nmodal key Escape\ntool ListLevelView\nwait 300\n"
        "modal cells\nmodal key Escape\ntool ObjPropertySet\nwait 300\n"
        "tool Save\nwait 300\n";
    const std::string err = home.runChecked(path, script);
    if (HasFailure()) return;

    const std::set<std::string> dialogs = {"足場段数設定", "レベルリストの登録",
                                           "レベルリスト対応コピー", "オブジェクトの表示",
                                           "プロパティ一覧設定"};
    const std::regex cells(R"(plenova: cells \S*\[([^\]]*)\] \S+ values=(\d+) cut=(\d+))");
    std::set<std::string> seen;
    for (std::sregex_iterator it(err.begin(), err.end(), cells), end; it != end; ++it) {
        const std::string title = (*it)[1];
        for (const std::string& d : dialogs)
            if (title.find(d) != std::string::npos) seen.insert(d);
        EXPECT_GT(std::stoi((*it)[2]), 0) << it->str();  // the table shows values
        EXPECT_EQ(std::stoi((*it)[3]), 0) << it->str() << "\n" << err;
    }
    EXPECT_EQ(seen, dialogs) << err;
}

}  // namespace
}  // namespace plenova::app
