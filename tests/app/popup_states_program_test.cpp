// The right-click menus of the real program show the states of the object they were opened on,
// the first time too: each object is drawn with its tool on an empty page, the selection is
// cleared by a click on empty ground, and the object is right-clicked twice. Both menus offer the
// same entries with the same ones disabled, and the scaffold's menu offers its elevation editor
// ("足場立面設定(R)...", enabled only while one scaffold alone is selected) from the first one on.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "program_harness.h"

namespace plenova::app {
namespace {

using testing::ClickAt;

// The "plenova: menu" and "plenova: menu-off" lines of each menu the run showed, in order.
struct ShownMenu {
    std::string entries, disabled;
};

std::vector<ShownMenu> ShownMenus(const std::string& err) {
    static const std::regex menu("plenova: menu ([^\n]*)\nplenova: menu-off ([^\n]*)\n");
    std::vector<ShownMenu> out;
    for (std::sregex_iterator i(err.begin(), err.end(), menu), e; i != e; ++i)
        out.push_back({(*i)[1], (*i)[2]});
    return out;
}

// A right click at a point of the plan whose menu is read and closed once it shows.
std::string RightClickRead(double fx, double fy) {
    const std::string at = std::to_string(fx) + " " + std::to_string(fy);
    return "modal menu\nmove " + at + "\npress 2 " + at + "\nrelease 2 " + at + "\nwait 300\n";
}

TEST(PopupStatesProgram, TheFirstRightClickShowsTheStatesOfTheObjectClicked) {
    struct Case {
        const char* kind;
        std::string draw;      // the object drawn with its tool on an empty page
        double x, y;           // a point of it on the plan (on a line across the plan's
                               // height, which the bands of a selection make lower)
        const char* entry;     // an entry its menu offers enabled
    };
    const Case cases[] = {
        {"scaffold",
         "tool SetMode_Ashiba\n" + ClickAt(0.20, 0.80) + "move 0.30 0.80\nwait 20\n" +
             "move 0.60 0.80\nwait 20\nmodal click Command2_1\n" + ClickAt(0.60, 0.80),
         0.40, 0.80, "足場立面設定(&R)..."},
        {"enclosure",
         "tool SetMode_Karikakoi\n" + ClickAt(0.70, 0.20) + "move 0.70 0.40\nwait 20\n" +
             ClickAt(0.70, 0.60),
         0.70, 0.40, "仮囲入力モードにする。"},
        {"box", "tool SetMode_Box\n" + ClickAt(0.30, 0.30) + "move 0.40 0.45\nwait 20\n" +
                    ClickAt(0.50, 0.60),
         0.30, 0.36, "勾配設定(&K)"},
        {"crane",
         "tool SetMode_Machine\n" + ClickAt(0.50, 0.60) + "move 0.55 0.60\n" +
             ClickAt(0.60, 0.60) + "move 0.50 0.55\n" + ClickAt(0.50, 0.50),
         0.50, 0.60, "クレーン設定モードにする(&I)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const testing::ProgramHome home("plenova-popup-states");
        const std::string path = (home.root / "site.ZVQ").string();
        ASSERT_TRUE(testing::WriteOnePageDocument(path, [](auto&, auto&) {}));
        const std::string script = "wait 300\ntool Free\n" + c.draw +
                                   "wait 300\ncounts\ntool SetMode_Mark\nwait 200\n" +
                                   ClickAt(0.05, 0.05) +
                                   "wait 300\nreport\n" + RightClickRead(c.x, c.y) +
                                   RightClickRead(c.x, c.y) + "report\ntool Save\nwait 300\n";
        const std::string err = home.runChecked(path, script);
        // Nothing selected before the first right click, the object alone after it.
        EXPECT_NE(err.find("plenova: input selected=0 "), std::string::npos) << err;
        EXPECT_NE(err.find("plenova: input selected=1 "), std::string::npos) << err;
        const std::vector<ShownMenu> menus = ShownMenus(err);
        ASSERT_EQ(menus.size(), 2u) << err;
        EXPECT_EQ(menus[0].entries, menus[1].entries) << err;
        EXPECT_EQ(menus[0].disabled, menus[1].disabled) << "first: " << menus[0].disabled
                                                        << "\nsecond: " << menus[1].disabled;
        for (const ShownMenu& m : menus) {
            EXPECT_NE(m.entries.find(c.entry), std::string::npos) << m.entries;
            EXPECT_EQ(m.disabled.find(c.entry), std::string::npos) << m.disabled;
        }
    }
}

}  // namespace
}  // namespace plenova::app
