// The tool bands of the real window as a new user meets them in the first minutes, run as a
// separate process under the test's display (CTest runs these on virtual X screens of 1366 × 768
// and 1600 × 1000, and once more under a window manager, where the window opens maximised):
// going through the input modes moves none of the bands that stand in every mode, no band covers
// another, no empty strip or column is left where no band is shown (the plan and the 3D view take
// the room), and the floating bands open inside the window, off the docked bands.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRect>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "document/document.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

using testing::OnX;
using testing::ProgramHome;

// One "layout" report of the window, taken after a "mark NAME" line.
struct Layout {
    std::string name;
    QRect window, inner, menu, view;
    std::map<std::string, QRect> docked;
    struct Floating {
        QRect bar, frame;
    };
    std::map<std::string, Floating> floating;
};

std::string Text(const QRect& r) {
    std::ostringstream out;
    out << "(" << r.x() << ", " << r.y() << ") " << r.width() << "×" << r.height();
    return out.str();
}

std::string Text(const Layout& l) {
    std::ostringstream out;
    out << l.name << ": window " << Text(l.window) << ", view " << Text(l.view) << "\n";
    for (const auto& [name, r] : l.docked) out << "  docked " << name << " " << Text(r) << "\n";
    for (const auto& [name, f] : l.floating)
        out << "  floating " << name << " " << Text(f.frame) << "\n";
    return out.str();
}

QRect RectOf(const std::smatch& m, int first) {
    return QRect(std::stoi(m[first]), std::stoi(m[first + 1]), std::stoi(m[first + 2]),
                 std::stoi(m[first + 3]));
}

// The layouts of a run, each named by the last "plenova: mark" line before it.
std::vector<Layout> Layouts(const std::string& err) {
    std::vector<Layout> out;
    const std::string r = "(-?\\d+) (-?\\d+) (\\d+) (\\d+)";
    const std::regex mark("^plenova: mark (.*)$");
    const std::regex window("^plenova: layout window " + r + " inner " + r + "$");
    const std::regex part("^plenova: layout (menu|view) " + r + "$");
    const std::regex docked("^plenova: layout docked (\\S+) " + r + "$");
    const std::regex floating("^plenova: layout floating (\\S+) " + r + " frame " + r + "$");
    std::istringstream lines(err);
    std::string line, name;
    std::smatch m;
    while (std::getline(lines, line)) {
        if (std::regex_match(line, m, mark)) {
            name = m[1];
        } else if (std::regex_match(line, m, window)) {
            out.push_back({});
            out.back().name = name;
            out.back().window = RectOf(m, 1);
            out.back().inner = RectOf(m, 5);
        } else if (out.empty()) {
            continue;
        } else if (std::regex_match(line, m, part)) {
            (m[1] == "menu" ? out.back().menu : out.back().view) = RectOf(m, 2);
        } else if (std::regex_match(line, m, docked)) {
            out.back().docked[m[1]] = RectOf(m, 2);
        } else if (std::regex_match(line, m, floating)) {
            out.back().floating[m[1]] = {RectOf(m, 2), RectOf(m, 6)};
        }
    }
    return out;
}

// A page of 40 × 30 m with a box on it.
bool WriteSite(const std::string& path) {
    return testing::WriteOnePageDocument(path, [](document::Document&, document::PageData& page) {
        testing::AddFigure(page, testing::BoxFigure(15000, 10000, 25000, 16500, 0x0000FF));
    });
}

// The band and its further rows ("bandFile", "bandFile_2", …).
bool OfBand(const std::string& bar, const std::string& band) {
    return bar == band || (bar.size() > band.size() && bar.compare(0, band.size(), band) == 0 &&
                           bar[band.size()] == '_');
}

// The bands that stand in every input mode of the plan view.
const char* const kFixedBands[] = {"bandFile", "bandRound", "bandColor", "bandMode"};

// No two shown bands overlap; floating bands lie inside the window and off the menu and the
// docked bands.
void ExpectNoBandCovers(const Layout& l) {
    for (auto a = l.docked.begin(); a != l.docked.end(); ++a)
        for (auto b = std::next(a); b != l.docked.end(); ++b)
            EXPECT_FALSE(a->second.intersects(b->second))
                << a->first << " and " << b->first << " overlap\n"
                << Text(l);
    for (const auto& [name, f] : l.floating) {
        EXPECT_TRUE(l.window.contains(f.frame)) << name << " leaves the window\n" << Text(l);
        EXPECT_FALSE(f.frame.intersects(l.menu)) << name << " covers the menu\n" << Text(l);
        for (const auto& [other, r] : l.docked)
            EXPECT_FALSE(f.frame.intersects(r)) << name << " covers " << other << "\n" << Text(l);
        for (const auto& [other, g] : l.floating)
            if (!OfBand(other, name) && !OfBand(name, other) && g.frame != f.frame)
                EXPECT_FALSE(f.frame.intersects(g.frame)) << name << " covers " << other << "\n"
                                                          << Text(l);
    }
}

// Between the menu and the view every row of pixels belongs to a shown band (besides the few
// pixels the window's layout puts between rows), and the view reaches the left and right edges
// of the window or the band docked there.
void ExpectNoEmptyRoom(const Layout& l) {
    constexpr int kSpacing = 3;  // the layout's own spacing between rows
    std::vector<std::pair<int, int>> spans;
    int left = l.inner.left(), right = l.inner.right();
    for (const auto& [name, r] : l.docked) {
        if (r.bottom() < l.view.top()) {
            spans.emplace_back(r.top(), r.bottom());
        } else if (r.right() < l.view.left()) {
            left = std::max(left, r.right() + 1);
        } else if (r.left() > l.view.right()) {
            right = std::min(right, r.left() - 1);
        }
    }
    std::sort(spans.begin(), spans.end());
    int covered = l.menu.isValid() ? l.menu.bottom() : l.inner.top() - 1;
    for (const auto& [top, bottom] : spans) {
        EXPECT_LE(top - covered - 1, kSpacing) << "an empty strip above y = " << top << "\n"
                                               << Text(l);
        covered = std::max(covered, bottom);
    }
    EXPECT_LE(l.view.top() - covered - 1, kSpacing) << "an empty strip above the view\n" << Text(l);
    EXPECT_LE(l.view.left() - left, kSpacing) << "an empty column left of the view\n" << Text(l);
    EXPECT_LE(right - l.view.right(), kSpacing) << "an empty column right of the view\n" << Text(l);
}

// The user goes through the input modes, draws a box (selected: its size band shows), and opens
// the 3D view; the layout after each step.
std::string ModesScript() {
    std::string s =
        "mark 指定\nlayout\n"
        "tool SetMode_Line\nmark 線分\nlayout\n"
        "tool SetMode_Text\nmark テキスト\nlayout\n"
        "tool SetMode_Eraser\nmark 消しゴム\nlayout\n"
        "cursor 0.3 0.9\n"
        "tool SetMode_Machine\nwait 200\n"
        "choose MacSyubetsu クローラークレーン\nmark クレーン\nlayout\n"
        "cursor 0.05 0.95\n"
        "tool SetMode_Ashiba\nmark 建枠\nlayout\n"
        "tool SetMode_BillBord\nmark ビルボード\nlayout\n"
        "tool SetMode_Box\n" +
        testing::ClickAt(0.20, 0.20) + testing::ClickAt(0.35, 0.35) +
        "mark 四角形\nlayout\n"
        "tool SetMode_Mark\nmark 指定に戻る\nlayout\n";
    if (OnX()) s += "tool 3D\nmark 3D\nlayout\ntool 2D\nmark 2D\nlayout\n";
    return s + "tool Save\nwait 300\n";
}

// One run of the program serves every test of the suite.
class WindowBandsProgram : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        home = new ProgramHome("plenova-bands");
        const std::string path = (home->root / "site.ZVQ").string();
        if (!WriteSite(path)) return;
        const testing::ProgramResult r = home->runOn(path, ModesScript());
        finished = r.finished && r.exitCode == 0;
        err = r.err;
        layouts = Layouts(err);
    }
    static void TearDownTestSuite() {
        delete home;
        home = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(finished) << err;
        ASSERT_GE(layouts.size(), 9u) << err;  // the 3D view's two only on X
    }
    static const Layout* find(const std::string& name) {
        for (const Layout& l : layouts)
            if (l.name == name) return &l;
        return nullptr;
    }

    static inline ProgramHome* home = nullptr;
    static inline bool finished = false;
    static inline std::string err;
    static inline std::vector<Layout> layouts;
};

// The bands that stand in every input mode keep their place whichever mode comes and whichever
// band shows with it: a click where 開く was still hits 開く.
TEST_F(WindowBandsProgram, TheBandsOfEveryModeStayPutAsTheModeChanges) {
    const Layout& first = layouts.front();
    for (const char* band : kFixedBands)
        ASSERT_TRUE(first.docked.count(band)) << band << "\n" << Text(first);
    for (const Layout& l : layouts) {
        if (l.name == "3D") continue;  // its own bands
        for (const auto& [name, r] : first.docked) {
            bool fixed = false;
            for (const char* band : kFixedBands) fixed = fixed || OfBand(name, band);
            if (!fixed) continue;
            ASSERT_TRUE(l.docked.count(name)) << name << "\n" << Text(l);
            // The colour band's width follows the tools the mode shows; where it stands does not.
            const QRect now = l.docked.at(name);
            EXPECT_EQ(now.topLeft(), r.topLeft()) << name << " moved from " << Text(r) << "\n"
                                                  << Text(l);
            if (!OfBand(name, "bandColor"))
                EXPECT_EQ(now.size(), r.size()) << name << "\n" << Text(l);
        }
    }
    // The modes showed their bands.
    const Layout* line = find("線分");
    ASSERT_NE(line, nullptr) << err;
    EXPECT_TRUE(line->docked.count("bandLevel")) << Text(*line);
    const Layout* text = find("テキスト");
    ASSERT_NE(text, nullptr) << err;
    EXPECT_TRUE(text->docked.count("bandText")) << Text(*text);
}

// In no mode does a band cover another, nor a floating band the window's edge or a docked band.
TEST_F(WindowBandsProgram, NoBandCoversAnother) {
    for (const Layout& l : layouts) ExpectNoBandCovers(l);
    const Layout* crane = find("クレーン");
    ASSERT_NE(crane, nullptr) << err;
    EXPECT_TRUE(crane->floating.count("bandMac")) << Text(*crane);
    const Layout* scaffold = find("建枠");
    ASSERT_NE(scaffold, nullptr) << err;
    EXPECT_TRUE(scaffold->floating.count("bandAshiba")) << Text(*scaffold);
}

// No empty strip or column is held for bands that are not shown: the plan (and the 3D view,
// where the input-mode band goes) takes the room.
TEST_F(WindowBandsProgram, TheViewTakesTheRoomNoBandUses) {
    for (const Layout& l : layouts) ExpectNoEmptyRoom(l);
    if (OnX()) {
        const Layout* view3d = find("3D");
        ASSERT_NE(view3d, nullptr) << err;
        EXPECT_LE(view3d->view.left() - view3d->inner.left(), 3) << Text(*view3d);
        // Only the 3D view's own bands stand there; the plan's (the input attributes' band of the
        // selected box too) have gone.
        for (const auto& [name, r] : view3d->docked)
            EXPECT_TRUE(OfBand(name, "Band3D") || OfBand(name, "BandPrint") ||
                        OfBand(name, "bandClipping"))
                << name << "\n"
                << Text(*view3d);
        // The menu bar is one of the plan's bands: hidden in 3D, back in the plan.
        EXPECT_FALSE(view3d->menu.isValid()) << Text(*view3d);
        const Layout* back = find("2D");
        ASSERT_NE(back, nullptr) << err;
        EXPECT_TRUE(back->menu.isValid()) << Text(*back);
    }
}

// The bands of an input mode stay where they are when the first object drawn in it is selected
// and the bands of the selection join them (the level band grows by its "Level+-" button, the
// size band comes): a click where 両矢印 was still hits 両矢印.
TEST(WindowBandsProgramDrawing, TheModesBandsStayPutWhenTheDrawnObjectIsSelected) {
    ProgramHome home("plenova-bands-drawn");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteSite(path));
    struct Step {
        const char* mode;
        std::string draw;
    };
    const Step steps[] = {
        {"SetMode_Line", testing::ClickAt(0.20, 0.60) + testing::ClickAt(0.45, 0.60)},
        {"SetMode_Box", testing::ClickAt(0.55, 0.55) + testing::ClickAt(0.70, 0.70)},
        {"SetMode_Text",
         "modal set TextMoji 文字\nmodal click OK\n" + testing::ClickAt(0.30, 0.80)},
    };
    std::string script = "wait 300\n";
    for (const Step& s : steps)
        script += std::string("tool ") + s.mode + "\nmark " + s.mode + "\nlayout\n" + s.draw +
                  "mark " + s.mode + " drawn\nlayout\n";
    const testing::ProgramResult r = home.runOn(path, script + "tool Save\nwait 300\n");
    ASSERT_TRUE(r.finished && r.exitCode == 0) << r.err;
    const std::vector<Layout> layouts = Layouts(r.err);
    for (const Step& s : steps) {
        const Layout *before = nullptr, *after = nullptr;
        for (const Layout& l : layouts) {
            if (l.name == s.mode) before = &l;
            if (l.name == std::string(s.mode) + " drawn") after = &l;
        }
        ASSERT_TRUE(before && after) << s.mode << "\n" << r.err;
        EXPECT_GT(after->docked.count("bandLevel"), 0u) << Text(*after);
        for (const auto& [name, r0] : before->docked) {
            ASSERT_TRUE(after->docked.count(name)) << name << " went\n" << Text(*after);
            EXPECT_EQ(after->docked.at(name).topLeft(), r0.topLeft())
                << s.mode << ": " << name << " moved from " << Text(r0) << "\n"
                << Text(*before) << Text(*after);
        }
    }
}

// In 指定 the bands of the selection come and go with it: the input attributes' band stands
// where it stood whether a box or a crane is selected, and once nothing is selected no empty
// strip is left above the plan where their bands stood.
TEST(WindowBandsProgramSelection, TheSelectionsBandsStayPutAndLeaveNoStrip) {
    ProgramHome home("plenova-bands-selection");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteSite(path));
    const std::string script =
        "wait 300\ntool Free\ntool SetMode_Box\n" + testing::ClickAt(0.20, 0.20) +
        testing::ClickAt(0.35, 0.35) + "tool SetMode_Machine\n" + testing::ClickAt(0.50, 0.60) +
        "move 0.55 0.60\n" + testing::ClickAt(0.60, 0.60) + "move 0.50 0.55\n" +
        testing::ClickAt(0.50, 0.50) + "wait 300\ntool SetMode_Mark\nwait 200\n" +
        testing::ClickAt(0.20, 0.275) + "mark box\nlayout\n" + testing::ClickAt(0.50, 0.60) +
        "mark crane\nlayout\n" + testing::ClickAt(0.85, 0.15) + "mark nothing\nlayout\nreport\n" +
        testing::ClickAt(0.20, 0.275) + "mark box again\nlayout\nreport\n";
    const testing::ProgramResult r = home.runOn(path, script + "tool Save\nwait 300\n");
    ASSERT_TRUE(r.finished && r.exitCode == 0) << r.err;
    const std::vector<Layout> layouts = Layouts(r.err);
    auto find = [&](const std::string& name) -> const Layout* {
        for (const Layout& l : layouts)
            if (l.name == name) return &l;
        return nullptr;
    };
    const Layout *box = find("box"), *crane = find("crane"), *nothing = find("nothing"),
                 *again = find("box again");
    ASSERT_TRUE(box && crane && nothing && again) << r.err;
    ASSERT_TRUE(box->docked.count("bandLevel")) << Text(*box);
    ASSERT_TRUE(crane->docked.count("bandLevel")) << Text(*crane);
    EXPECT_EQ(crane->docked.at("bandLevel").topLeft(), box->docked.at("bandLevel").topLeft())
        << Text(*box) << Text(*crane);
    EXPECT_NE(r.err.find("plenova: input selected=0 "), std::string::npos) << r.err;
    ExpectNoEmptyRoom(*nothing);
    for (const Layout* l : {box, crane, nothing, again}) ExpectNoBandCovers(*l);
    ASSERT_TRUE(again->docked.count("bandLevel")) << Text(*again) << r.err;
    EXPECT_EQ(again->docked.at("bandLevel").topLeft(), box->docked.at("bandLevel").topLeft())
        << Text(*box) << Text(*again);
}

}  // namespace
}  // namespace plenova::app
