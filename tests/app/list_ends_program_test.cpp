// Every list, grid and tree of the program's windows, filled with more entries than it shows at
// its opening size, to its last entry through the X server (xdotool, as a user's hand arrives):
// by dragging its scroll bar's handle to the bar's end, by clicks on the bar's down arrow and on
// the bottom of its groove, by the wheel over it and by Ctrl+End after a click on its top entry;
// again after the window is resized where its border is sizable, and after a row is added where
// the window adds rows (or its content changes), where the window's own tool adds it by
// Ctrl+Home and Ctrl+End alone: the keys stay with the list. The program reports where the
// list, its bar and its top entry show ("ends" of the test script) and waits for its last entry
// to show.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <type_traits>
#include <vector>

#include "document/document.h"
#include "export/dxf/dxf_test_support.h"
#include "live_run.h"
#include "program_harness.h"
#include "support/page_objects.h"

namespace plenova::app {
namespace {

using testing::Literal;
using testing::LiveRun;

constexpr int kPages = 40;
constexpr int kLevels = 40;
constexpr int kBoxes = 60;
constexpr int kTexts = 80;

// A site whose lists are all longer than their windows: 40 pages, and on page 1 40 levels and 60
// boxes of 60 names.
std::string WriteLongSite(const testing::ProgramHome& home) {
    const std::string path = (home.root / "long.ZVQ").string();
    EXPECT_TRUE(
        testing::WriteOnePageDocument(path, [](document::Document& doc, document::PageData& page) {
            doc.PlanBackColor = 0xFFFFFF;
            page.Kai.redim(0, kLevels);
            for (int i = 1; i <= kLevels; ++i) {
                page.Kai(i).KaiName = std::to_string(i) + "F";
                page.Kai(i).Takasa = 3500 * (i - 1);
            }
            page.KaiCount = kLevels;
            for (int i = 0; i < kBoxes; ++i) {
                const int x = 2000 + (i % 10) * 3500, y = 2000 + (i / 10) * 4000;
                document::ZukeiData box = testing::BoxFigure(x, y, x + 2000, y + 2000, 0x0000FF);
                box.Name = "B" + std::to_string(i + 1);
                testing::AddFigure(page, box);
            }
            doc.resizePages(kPages);
            for (int16_t i = 2; i <= kPages; ++i)
                doc.DocPages(i) = document::MakeNewPage("P" + std::to_string(i), 40000, 30000);
            doc.DocPageCount = kPages;
        }));
    return path;
}

// A text history of 80 lines in the program's settings folder, as the text dialog offers it.
void WriteTextHistory(const testing::ProgramHome& home) {
    const std::filesystem::path folder = home.home / ".config" / "plenova";
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / "MojiRireki.txt", std::ios::binary);
    out << "\"辞書名\",\"\"\r\n";
    for (int i = 1; i <= kTexts; ++i) out << "足場計画" << i << "\r\n";
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    int cx() const { return x + w / 2; }
    int cy() const { return y + h / 2; }
};

// What "ends" reports of a list.
struct Ends {
    bool read = false;
    int rows = 0;
    bool shown = false;
    bool bar = false;
    Rect barRect, handle, view, arrow;
    int pickX = 0, pickY = 0;
    int value = 0, max = 0, step = 1, page = 1;  // the bar's value, range and steps
};

Rect ParseRect(const std::string& text) {
    Rect r;
    std::sscanf(text.c_str(), "%d %d %d %d", &r.x, &r.y, &r.w, &r.h);
    return r;
}

// How long the program waits for the state a line of its script names (the end of a list
// shown, the bar moved by an act, the top entry picked) before it reports the state as it is: a
// bound on a failure only, long enough for a busy machine.
constexpr int kStateMs = 60000;
// How long the test waits for a report of the program: longer than the program waits.
constexpr int kReportMs = 2 * kStateMs;

// The next "ends" report of the list `name`.
Ends ReadEnds(LiveRun& run, const std::string& name) {
    const std::smatch m =
        run.waitFor("plenova: ends " + Literal(name) +
                        R"( rows=(\d+) shown=(\d) bar=([^=]+) handle=([^=]+) )"
                        R"(view=(-?\d+ -?\d+ \d+ \d+) pick=(-?\d+) (-?\d+) value=(-?\d+)/(-?\d+) )"
                        R"(step=(\d+) page=(\d+) arrow=([^=\n]+)\n)",
                    kReportMs);
    Ends e;
    if (m.empty()) return e;
    e.read = true;
    e.rows = std::stoi(m[1]);
    e.shown = m[2] == "1";
    e.bar = std::string(m[3]) != "none";
    if (e.bar) {
        e.barRect = ParseRect(m[3]);
        e.handle = ParseRect(m[4]);
    }
    e.view = ParseRect(m[5]);
    e.pickX = std::stoi(m[6]);
    e.pickY = std::stoi(m[7]);
    e.value = std::stoi(m[8]);
    e.max = std::stoi(m[9]);
    e.step = std::max(1, std::stoi(m[10]));
    e.page = std::max(1, std::stoi(m[11]));
    if (e.bar) e.arrow = ParseRect(m[12]);
    return e;
}

// The "ends" reports and messages of a run so far, for a failure's message.
std::string Reports(const LiveRun& run) {
    std::string out;
    const std::regex line(R"(plenova: (ends|message|no) [^\n]*\n)");
    const std::string& err = run.err();
    for (std::sregex_iterator i(err.begin(), err.end(), line), e; i != e; ++i) out += i->str();
    return out;
}

QString N(int v) {
    return QString::number(v);
}

// The handle of the bar dragged down to the bar's bottom end, as a user drags it.
bool DragHandleToEnd(const Ends& e) {
    const int x = e.handle.cx(), from = e.handle.cy(), to = e.barRect.y + e.barRect.h - 1;
    QStringList args{"mousemove", "--sync", N(x), N(from), "sleep", "0.05", "mousedown", "1"};
    for (int i = 1; i <= 8; ++i)
        args << "mousemove" << N(x) << N(from + (to - from) * i / 8) << "sleep"
             << "0.03";
    args << "sleep"
         << "0.05"
         << "mouseup"
         << "1";
    return testing::XDoTool(args);
}

// Steps of `by` from the bar's value to its end.
int StepsToEnd(const Ends& e, int by) {
    return std::max(1, (e.max - e.value + by - 1) / by);
}

// Clicks of `button` at a point of the list's bar or view, one at a time, as a user steps a list
// down: each after the program has reported the bar moved by the one before ("ends ... follow"),
// until it reports the last entry shown, the end. A click that does not move the bar fails, and
// so does a run longer than twice the steps `by` the bar's value has to go (and some): a click
// merged with the one before, or dropped, shows as the first. The last report.
Ends ClickUntilEnd(LiveRun& run, const std::string& name, const Ends& from, int x, int y,
                   const char* button, int by, const char* way) {
    Ends now = from;
    // (No --sync: it waits long where the pointer stands there already; the X server takes the
    // move before the clicks after it all the same.)
    if (!testing::XDoTool({"mousemove", N(x), N(y)})) {
        ADD_FAILURE() << way << ": xdotool failed";
        return Ends{};
    }
    const int bound = 2 * StepsToEnd(from, by) + 10;
    for (int i = 1; i <= bound; ++i) {
        if (!testing::XDoTool({"click", button})) {
            ADD_FAILURE() << way << ": xdotool failed";
            return Ends{};
        }
        const Ends next = ReadEnds(run, name);
        if (!next.read || next.shown) return next;
        if (next.value <= now.value) {
            ADD_FAILURE() << way << ": click " << i << " did not move the bar from " << now.value
                          << "\n"
                          << Reports(run);
            return Ends{};
        }
        now = next;
    }
    ADD_FAILURE() << way << ": the last entry does not show after " << bound << " clicks\n"
                  << Reports(run);
    return Ends{};
}

// Clicks on the bar's down arrow, as a user steps a list down a line a click.
Ends ClickDownArrow(LiveRun& run, const std::string& name, const Ends& e) {
    return ClickUntilEnd(run, name, e, e.arrow.cx(), e.arrow.cy(), "1", e.step,
                         "clicks on the down arrow");
}

// Whether clicks on the groove's last pixel page the list to its end: the handle does not cover
// that pixel before the end, so one pixel of the handle's way is at most a page. (A bar whose
// handle moves a pixel for more than a page stops short under the pointer, as any bar does.)
bool GroovePagesToEnd(const Ends& e) {
    const int travel = e.arrow.y - e.barRect.y - e.arrow.h - e.handle.h;
    return e.arrow.h > 0 && travel > 0 && travel * e.page >= e.max;
}

// Clicks on the bottom of the bar's groove, its last pixel above the down arrow, as a user pages
// a list down.
Ends ClickGrooveBottom(LiveRun& run, const std::string& name, const Ends& e) {
    return ClickUntilEnd(run, name, e, e.barRect.cx(), e.arrow.y - 1, "1", e.page,
                         "clicks on the groove's bottom");
}

// The wheel turned towards the user over the middle of the list, notch by notch (a notch moves
// the bar three single steps, at most a page). No notch after the end: one more would reach the
// window under the pointer once the list's window has closed (a wheel notch zooming the plan
// behind).
Ends WheelDown(LiveRun& run, const std::string& name, const Ends& e) {
    return ClickUntilEnd(run, name, e, e.view.cx(), e.view.cy(), "5", std::min(3 * e.step, e.page),
                         "wheel");
}

// A click on the list's top entry. The click is XClick's, which leaves out the move when the
// pointer stands there already (the entry a click of an earlier way picked): a synced move there
// would wait for a motion that never comes.
bool PickTop(const Ends& e) {
    return testing::XClick(e.pickX, e.pickY);
}

// Waits for the program's report that the list has the keyboard with its top entry current
// (the pick, or Ctrl+Home, has taken), so that the next keys go to the list.
bool AwaitPicked(LiveRun& run, const std::string& name) {
    const std::smatch m =
        run.waitFor("plenova: picked " + Literal(name) + " (yes|no)\n", kReportMs);
    return !m.empty() && m[1] == "yes";
}

// Ctrl+End, once the top entry was picked.
bool CtrlEnd() {
    return testing::XDoTool({"key", "ctrl+End"});
}

// A list of a window, how the window opens and closes, and what resizes it and adds a row.
struct ListRow {
    const char* label;
    std::string list;          // the name "ends" reports it by (of a modal dialog: its list's name)
    bool modal;                // in a modal dialog (its answers queued before `open`)
    std::string open;          // the tool that opens the window (after the answers of a modal one)
    std::string close;         // answers (modal) or lines that close it
    std::string resize = {};   // answers or lines that resize it (empty: a fixed window)
    std::string add = {};      // answers or lines that add a row at its end (empty: none)
    std::string prepare = {};  // answers or lines that make the list usable after opening
    // The row added by the window's own tool keeps the keys on the list: after it, Ctrl+Home and
    // Ctrl+End reach the end without a click on the list first.
    bool addKeepsKeys = false;
    // "PATH = WANT": the state the window reaches once it has taken up the top entry the keys
    // picked, before it takes keys again (the machine window moves its machines to the scene
    // picked, every control disabled meanwhile); empty: it takes them at once.
    std::string settled = {};
};

// The script's line that waits for the window to settle after the top entry was picked.
std::string SettledLine(const ListRow& r) {
    return r.settled.empty() ? std::string() : "await state " + r.settled + "\n";
}

// Waits for the window's report that it has settled after the top entry was picked.
bool AwaitSettled(LiveRun& run, const ListRow& r) {
    if (r.settled.empty()) return true;
    const std::size_t eq = r.settled.find(" = ");
    return !run.waitFor("plenova: state " + Literal(r.settled.substr(0, eq)) + " " +
                            Literal(r.settled.substr(eq + 3)) + "\n",
                        kReportMs)
                .empty();
}

// The script of a row: the list reported at opening, then after each way to its end, each way
// started from the top again.
std::string RowScript(const ListRow& r) {
    const std::string p = r.modal ? "modal " : "";
    const std::string ends = p + "ends " + r.list;
    const std::string state = std::to_string(kStateMs);
    const std::string top = ends + " top\n", until = ends + " until " + state + "\n";
    const std::string follow = ends + " follow " + state + "\n";
    const std::string picked = ends + " picked " + state + "\n";
    std::string s = r.prepare + ends + "\n" + until;
    for (int way = 0; way < 3; ++way) s += top + follow;  // arrow, groove, wheel
    s += top + SettledLine(r) + picked + until;           // the keys
    if (!r.resize.empty()) s += r.resize + top + until;
    if (!r.add.empty()) s += r.add + top + SettledLine(r) + picked + until;
    s += r.close;
    if (r.modal) return s + r.open;
    return r.open + s;
}

constexpr int kFolderDocuments = 30;

// A folder of 30 documents, and the ten newest of them as the recent files of the settings
// (as the program keeps them after they were opened): the start dialog's folder tab opens on
// the folder of the newest recent file.
void WriteDocumentFolder(const testing::ProgramHome& home) {
    const std::filesystem::path folder = home.root / "documents";
    std::filesystem::create_directories(folder);
    std::vector<std::string> paths;
    for (int i = 1; i <= kFolderDocuments; ++i) {
        const std::string path = (folder / ("site" + std::to_string(i) + ".ZVQ")).string();
        EXPECT_TRUE(
            testing::WriteOnePageDocument(path, [](document::Document&, document::PageData&) {}));
        paths.push_back(path);
    }
    const std::filesystem::path settings = home.home / ".config" / "plenova";
    std::filesystem::create_directories(settings);
    std::ofstream ini(settings / "ZVQ.INI", std::ios::binary);
    ini << "[Data]\r\n";
    for (int i = 1; i <= 10; ++i)
        ini << "DataFile" << i << "=" << paths[kFolderDocuments - i] << "\r\n";
}

constexpr int kRoughModels = 30;
constexpr int kTowerModels = 40;

// A page with a tower crane and a rough-terrain crane in its lower corners, whose document's
// catalogue holds 30 rough-terrain crane models and 40 tower crane models (the program's own,
// then copies of its first one of the kind, named apart): the program takes a document's models
// of the kinds its machines use.
std::string WriteCraneCatalogueSite(const testing::ProgramHome& home) {
    const std::string path = (home.root / "cranes.ZVQ").string();
    EXPECT_TRUE(
        testing::WriteOnePageDocument(path, [](document::Document& doc, document::PageData& page) {
            doc.PlanBackColor = 0xFFFFFF;
            for (const auto& [kind, x] : {std::pair{document::MachineData::SyubetsuTower, 4000.0f},
                                          {document::MachineData::SyubetsuRough, 36000.0f}}) {
                document::MachineData mc;
                mc.Syubetsu = kind;
                mc.Kisyu = 1;
                mc.X1 = x, mc.Y1 = 3000;
                mc.X2 = x + 1000, mc.Y2 = 3000;
                mc.X3 = x + 1000, mc.Y3 = 4000;
                plenova::testing::AddObject(page, mc);
            }
            document::Catalogues c = exports::dxf::testing::ProgramCatalogues();
            auto more = [](auto& list, auto& count, int n, const std::string& prefix) {
                list.redimPreserve(n);
                for (int i = count + 1; i <= n; ++i) {
                    list(i) = list(1);
                    list(i).KisyuName = prefix + std::to_string(i);
                }
                count = static_cast<std::remove_reference_t<decltype(count)>>(n);
            };
            more(c.RCraneList, c.RCraneNum, kRoughModels, "ラフター");
            more(c.TCraneList, c.TCraneNum, kTowerModels, "タワー");
            doc.Catalogue = c;
        }));
    return path;
}

// The document a run opens (empty: none, the program starts with its start dialog).
using SiteWriter = std::string (*)(const testing::ProgramHome&);

// One start of the program for all the rows; each row's list reached to its end in every way.
// Without a site (nullptr) the program starts without a document: the first rows are those of
// the start dialog, the last of which leaves it with "started".
void ExpectListsReachTheirEnds(const std::vector<ListRow>& rows, SiteWriter site = WriteLongSite) {
    const testing::ProgramHome home("plenova-list-ends");
    std::string path;
    if (site == nullptr)
        WriteDocumentFolder(home);
    else
        path = site(home);
    WriteTextHistory(home);
    std::string script = "wait 300\n";
    for (const ListRow& r : rows) script += RowScript(r);
    LiveRun run(home, path, script + "wait 300\nmodal box no\n");
    ASSERT_TRUE(run.started());
    for (const ListRow& r : rows) {
        SCOPED_TRACE(r.label);
        const Ends opening = ReadEnds(run, r.list);
        ASSERT_TRUE(opening.read) << run.err();
        // The fixture fills the list past its opening size.
        ASSERT_FALSE(opening.shown) << "the last entry already shows at opening\n" << Reports(run);
        ASSERT_TRUE(opening.bar) << "no scroll bar at opening\n" << Reports(run);
        auto expectEnd = [&](const char* way) {
            const Ends after = ReadEnds(run, r.list);
            ASSERT_TRUE(after.read) << way << "\n" << run.err();
            EXPECT_TRUE(after.shown) << way << ": the last entry does not show\n" << Reports(run);
        };
        ASSERT_TRUE(DragHandleToEnd(opening)) << "xdotool failed";
        expectEnd("scroll bar");
        // Each run of clicks ends with the report of the end, or fails (and ends the test: the
        // program's script still waits for the end).
        const Ends top0 = ReadEnds(run, r.list);
        ASSERT_TRUE(top0.read) << run.err();
        ASSERT_TRUE(ClickDownArrow(run, r.list, top0).shown) << "clicks on the down arrow";
        const Ends topGroove = ReadEnds(run, r.list);
        ASSERT_TRUE(topGroove.read) << run.err();
        if (GroovePagesToEnd(topGroove)) {
            ASSERT_TRUE(ClickGrooveBottom(run, r.list, topGroove).shown)
                << "clicks on the groove's bottom";
        } else {
            // No page clicks reach the end here: the handle dragged instead ends the line.
            ASSERT_TRUE(DragHandleToEnd(topGroove)) << "xdotool failed";
            expectEnd("scroll bar instead of the groove");
        }
        const Ends top1 = ReadEnds(run, r.list);
        ASSERT_TRUE(top1.read) << run.err();
        ASSERT_TRUE(WheelDown(run, r.list, top1).shown) << "wheel";
        const Ends top2 = ReadEnds(run, r.list);
        ASSERT_TRUE(top2.read) << run.err();
        ASSERT_TRUE(PickTop(top2));
        ASSERT_TRUE(AwaitSettled(run, r)) << run.err();
        ASSERT_TRUE(AwaitPicked(run, r.list)) << "the top entry is not picked\n" << run.err();
        ASSERT_TRUE(CtrlEnd());
        expectEnd("keys");
        if (!r.resize.empty()) {
            const Ends resized = ReadEnds(run, r.list);
            ASSERT_TRUE(resized.read) << run.err();
            ASSERT_TRUE(resized.bar) << "no scroll bar after the resize";
            ASSERT_TRUE(DragHandleToEnd(resized));
            expectEnd("scroll bar after the resize");
        }
        if (!r.add.empty()) {
            const Ends added = ReadEnds(run, r.list);
            ASSERT_TRUE(added.read) << run.err();
            EXPECT_GT(added.rows, opening.rows) << "no row added";
            if (r.addKeepsKeys)
                ASSERT_TRUE(testing::XDoTool({"key", "ctrl+Home"}));
            else
                ASSERT_TRUE(PickTop(added));
            ASSERT_TRUE(AwaitSettled(run, r)) << run.err();
            ASSERT_TRUE(AwaitPicked(run, r.list)) << "the top entry is not picked\n" << run.err();
            ASSERT_TRUE(CtrlEnd());
            expectEnd("keys after a row was added");
        }
    }
    run.finish();
}

// The answers of `n` more registrations in the registration dialog, each named as proposed.
std::string Registrations(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "modal click Push_4\nmodal key Return\n";
    return s;
}

bool CanDrive() {
    return QGuiApplication::platformName() == "xcb" &&
           !QStandardPaths::findExecutable("xdotool").isEmpty();
}

// The lists of the pages (the page list, the pages of the print dialog, where a page is moved
// or copied to) and the text dialog's history.
TEST(ListEndsProgram, PageListsReachTheirLastPage) {
    if (!CanDrive()) GTEST_SKIP() << "drives the lists through the X server (xvfb-run, xdotool)";
    ExpectListsReachTheirEnds({
        // The text history, shown whole by its button in the text dialog the text tool opens
        // at a click on the plan.
        {"text dialog: history", "ListHistory", true,
         "tool SetMode_Text\nat move 0.35 0.45\nat press 1 0.35 0.45\nat release 1 0.35 0.45\n"
         "wait 300\n",
         "modal key Escape\nmodal key Escape\n", "", "", "modal press CommandHistory\n"},
        // The pages to print, once the choice of pages is taken.
        {"print: pages to print", "@QListWidget", true, "tool Print\nwait 300\n",
         "modal key Escape\n", "", "", "modal press 指定ページ\n"},
        // The page list stays up to the end of the run.
        {"page list", "frmPage/@QListWidget", false, "tool PageSelect\n", ""},
        // Where a page is moved or copied to.
        {"page copy: insertion point", "@QListWidget", true, "tool PageCopy\nwait 300\n",
         "modal key Escape\n"},
    });
}

// The lists of the levels and of the objects of page 1.
TEST(ListEndsProgram, LevelAndObjectListsReachTheirLastRow) {
    if (!CanDrive()) GTEST_SKIP() << "drives the lists through the X server (xvfb-run, xdotool)";
    ExpectListsReachTheirEnds({
        {"level list", "Flex", true, "tool ListLevel\nwait 300\n", "modal key Escape\n", "",
         "modal press PushEdit_5\n"},
        {"objects shown by level", "Flex", true, "tool ListLevelView\nwait 300\n",
         "modal key Escape\n", "modal grow 0.5 0.4\n"},
        {"level window", "plenova::dialogs::DlgLevelLayer[表示レベル設定]/Flex", false,
         "tool LevelLayer\n",
         "top plenova::dialogs::DlgLevelLayer[表示レベル設定] click Command1_1\nwait 300\n"},
        // The registrations of the page's boxes, all selected: the first named at once on the
        // empty default list, then one a "新規登録..." with its proposed name (each shown
        // selected), the first chosen again; one more added.
        {"object registration list", "ListView1", true,
         testing::BandAt(0.02, 0.02, 0.98, 0.98) + "answer 登録1\ntool Obj_Save\nwait 300\n",
         "modal click PushCancel\n", "modal grow 0.5 0.4\n",
         "modal click Push_4\nmodal key Return\n",
         Registrations(24) + "modal select ListView1 0\n"},
        // Every object of the page, found by the list's own search.
        {"object property list", "Flex", true, "tool ObjPropertySet\nwait 300\n",
         "modal click Command1_2\n", "modal grow 0.5 0.4\n", "",
         "modal set Check1_0\nmodal set Push_Kensaku\n"},
    });
}

// The lists of documents of the start dialog and of the "Load" command's dialog, then the
// walk-through window's viewpoint list editor.
TEST(ListEndsProgram, DocumentAndViewpointListsReachTheirLastEntry) {
    if (!CanDrive()) GTEST_SKIP() << "drives the lists through the X server (xvfb-run, xdotool)";
    std::string viewpoints = "tool 3D\ntool WalkthroughView\nplaced\n";
    for (int i = 0; i < 20; ++i)
        viewpoints += "answer 視点" + std::to_string(i + 1) +
                      "\ntop dlgWalktrough click After\nawait state dlgWalktrough/VpList = " +
                      std::to_string(i) + "\n";
    ExpectListsReachTheirEnds(
        {
            // The documents of the folder of the newest recent file (the tab it opens on); the
            // dialog then makes a new black page. (Its recent files, ten at most, all show
            // even at the smallest size the dialog takes with its new-page tab.)
            {"start dialog: folder", "ListView2", true, "",
             "modal set SSTab1 0\nmodal press 黒(&B)\nmodal press 最初に実寸を計測する\n"
             "modal click PushOK\nstarted\nwait 300\n",
             "modal grow 0.6 0.45\n"},
            // The same folder in the dialog of the "Load" command (the new page not saved), and
            // its recent files, which all show at its opening size: the dialog made smaller
            // first.
            {"open dialog: folder", "ListView2", true, "tool Load\nwait 300\n",
             "modal key Escape\n", "modal grow 0.6 0.45\n", "", "modal box no\n"},
            {"open dialog: recent files", "ListView1", true, "tool Load\nwait 300\n",
             "modal key Escape\n", "", "",
             "modal box no\nmodal set SSTab1 1\nmodal grow 0.45 0.2\n"},
            // The viewpoints added with the walk-through window's tool, and one more by the
            // editor's own "追加", after which the keys go on in the grid.
            {"viewpoint list editor", "Grd1", true,
             viewpoints +
                 "top dlgWalktrough click EdltList\nawait closed dlgWalktroughVpList 120000\n",
             "modal key Escape\n", "", "modal press 追加\n", "", true},
        },
        nullptr);
}

// The registrations of `n` more scenes with the machine window's "＋", each as a new scene, the
// first of them scene `first`; each waited for until its move has ended (the window takes no
// click meanwhile).
std::string NewScenes(int first, int n) {
    std::string s;
    for (int i = first; i < first + n; ++i)
        s += "modal click Command1_1\ntop frmMaccontrol click Push_Toroku\n"
             "await state frmMaccontrol = scene " +
             std::to_string(i) + "\n";
    return s;
}

// The script lines of a click of button `b` at a point of the plan (fractions across and down).
std::string PlanClick(int b, const char* x, const char* y) {
    const std::string n = std::to_string(b);
    return std::string("at move ") + x + " " + y + "\nat press " + n + " " + x + " " + y +
           "\nat release " + n + " " + x + " " + y + "\nwait 100\n";
}

// A rough-terrain crane drawn with the crane tool: centre, body direction, boom direction.
std::string DrawACrane() {
    return "tool Free\ntool SetMode_Machine\nwait 200\n" + PlanClick(1, "0.5", "0.6") +
           "at move 0.55 0.6\nwait 50\n" + PlanClick(1, "0.6", "0.6") +
           "at move 0.5 0.55\nwait 50\n" + PlanClick(1, "0.5", "0.5") +
           "await counts MC=3\ntool SetMode_Mark\nwait 200\n";
}

// The models of the crane kind and model dialog, and the scenes of the machine control window.
TEST(ListEndsProgram, CraneModelAndSceneListsReachTheirLastEntry) {
    if (!CanDrive()) GTEST_SKIP() << "drives the lists through the X server (xvfb-run, xdotool)";
    const auto at = PlanClick;
    const std::string crane = DrawACrane();
    ExpectListsReachTheirEnds(
        {
            // The models of the crane's kind, from the entry of its right-click menu; after the
            // kind changes to the tower cranes, theirs. (The menu's answer comes first.)
            {"crane kind and model: models", "listKisyu", true,
             crane + at(2, "0.5", "0.6") + "wait 300\n", "modal key Escape\n", "",
             "modal set comboSyubetsu タワークレーン\n", "modal menu 機種選択(K)...\n"},
            // The scenes registered with "＋" in the 3D view's machine control window, which
            // is closed and opened again (on its first scene); then made taller, and one more
            // scene, after which the keys go on in the grid. The keys wait for the machines to
            // reach the first scene once it is picked.
            {"machine control: scenes", "frmMaccontrol/Flex", false,
             "tool 3D\ntool Move_Mac\nawait state frmMaccontrol = scene 1\n" +
                 NewScenes(2, 20) +
                 "top frmMaccontrol click Command1\nwait 300\ntool Move_Mac\n"
                 "await state frmMaccontrol = scene 1\n",
             "", "top frmMaccontrol grow 0.45 0.85\n", NewScenes(22, 1), "", true,
             "frmMaccontrol = scene 1"},
        },
        WriteCraneCatalogueSite);
}

// The boxes the machine control window opens (the registration dialog of "＋", the question of
// "Clr", the playback bar) give the keys back to its scene grid when they close, also where the
// window manager chooses the window that gets them: after each, keys typed through the X server
// pick the first or the last scene in the grid.
TEST(ListEndsProgram, SceneGridTakesTheKeysAgainAfterEachBoxOfTheMachineWindow) {
    if (!CanDrive()) GTEST_SKIP() << "drives the lists through the X server (xvfb-run, xdotool)";
    struct Box {
        const char* label;
        std::string lines;   // open the box, answer it and wait until it has closed
        std::string closed;  // the report once it has closed and the machines stand still
        const char* keys;    // then typed through X
        const char* scene;   // the scene the keys pick
    };
    const std::string bar = "plenova::dialogs::PlaybackBar[連続場面表示]";
    const std::vector<Box> boxes = {
        // A new scene, 2, registered; the keys go back to scene 1.
        {"registration dialog",
         "modal click Command1_1\ntop frmMaccontrol click Push_Toroku\n"
         "await state frmMaccontrol = scene 2\n",
         "state frmMaccontrol scene 2", "ctrl+Home", "scene 1"},
        // Scene 1 unregistered (the selection stays); the keys go on to scene 2.
        {"clear question",
         "modal box ok\ntop frmMaccontrol click Push_Clear\n"
         "await closed QMessageBox[Plenova] 5000\nawait state frmMaccontrol = scene 1\n",
         "state frmMaccontrol scene 1", "ctrl+End", "scene 2"},
        // Played back from scene 2, the last: the bar closes at its end; keys back to scene 1.
        {"playback bar",
         "top frmMaccontrol click Push_Run\n"
         "await state frmMaccontrol/Command1_1 = unchecked\ntop frmMaccontrol click Command1_1\n"
         "await closed " +
             bar + " 30000\nawait state frmMaccontrol = scene 2\n",
         "state frmMaccontrol scene 2", "ctrl+Home", "scene 1"},
    };
    const testing::ProgramHome home("plenova-scene-keys");
    const std::string path = WriteCraneCatalogueSite(home);
    std::string script = "wait 300\n" + DrawACrane() +
                         "tool 3D\ntool Move_Mac\nawait state frmMaccontrol = scene 1\n"
                         "where frmMaccontrol/Flex\nawait focus = frmMaccontrol Flex\n";
    // After each box, the keys once the grid has them again.
    for (const Box& b : boxes)
        script += b.lines +
                  "await focus = frmMaccontrol Flex\nawait state frmMaccontrol = " + b.scene + "\n";
    LiveRun run(home, path, script + "wait 300\nmodal box no\n");
    ASSERT_TRUE(run.started());
    ASSERT_FALSE(run.waitFor("plenova: state frmMaccontrol scene 1\n").empty()) << run.err();
    // The user works in the grid: a click on it (below its one row) gives it the keys.
    testing::ClickReported(run, "frmMaccontrol/Flex");
    ASSERT_FALSE(run.waitFor("plenova: focus frmMaccontrol Flex\n").empty()) << run.err();
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.label);
        ASSERT_FALSE(run.waitFor("plenova: " + Literal(b.closed) + "\n").empty()) << run.err();
        const std::smatch focus = run.waitFor("plenova: focus ([^\n]*)\n", kReportMs);
        ASSERT_FALSE(focus.empty()) << run.err();
        ASSERT_EQ(std::string(focus[1]), "frmMaccontrol Flex")
            << "the scene grid does not have the keys again\n"
            << run.err();
        ASSERT_TRUE(testing::XDoTool({"key", b.keys}));
        EXPECT_FALSE(run.waitFor("plenova: state frmMaccontrol " + Literal(b.scene) + "\n").empty())
            << "the keys did not reach the scene grid\n"
            << run.err();
    }
    // The question of "Clr" stands over the machine window, not the main window.
    EXPECT_NE(run.err().find("plenova: modal QMessageBox owner frmMaccontrol\n"), std::string::npos)
        << run.err();
    run.finish();
}

}  // namespace
}  // namespace plenova::app
