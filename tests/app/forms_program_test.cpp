// Every form of the real program as the window system shows it (X11 under xvfb-run): at the
// centre of every visible, enabled control the window system finds that control (or a part of
// it), in the plan, the two 3D views and the elevation mode, with the bands docked and floating,
// the scroll pad in each view and every dialog the tools open; each window asks the window
// manager for the title-bar buttons its form has and no others; and clicks given through the
// X server (xdotool, as a user's click arrives) reach the controls and do what they do.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <chrono>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "document/document.h"
#include "export/dxf/dxf_test_support.h"
#include "live_run.h"
#include "program_harness.h"
#include "support/page_objects.h"

#ifdef PLENOVA_TEST_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace plenova::app {
namespace {

using testing::ClickAt;
using testing::ClickReported;
using testing::Literal;
using testing::LiveRun;
using testing::OnX;
using testing::XClick;
using testing::XPress;
using testing::WindowUnderThePointer;
using testing::XRelease;

// A figure of `kind` through the points (mm), with four level slots and width 1.
document::ZukeiData Figure(uint8_t kind, std::initializer_list<std::pair<float, float>> points) {
    document::ZukeiData z;
    z.Syu = kind;
    z.PointNum = static_cast<int16_t>(points.size());
    for (auto [x, y] : points) {
        z.X.append(x);
        z.Y.append(y);
        z.Takasa.append(0);
    }
    z.OutNum = z.PointNum;
    z.OutX = z.X;
    z.OutY = z.Y;
    z.Kai.redim(1, 4);
    z.Lvl.redim(1, 4);
    z.LineCr = 0x0000FF;
    z.LineWidth = 1;
    return z;
}

// The site of the forms: page 1 with two levels and a box, so that the dialogs of levels and
// objects have rows; page 2 a billboard, page 3 a rough-terrain crane, page 4 a line, page 5 two
// polylines, page 6 one polyline, page 7 stairs, page 8 an enclosure, page 9 a gate, page 10 a
// tower crane, page 11 a text and page 12 a crawler crane, for the dialogs of their kinds.
std::string WriteSite(const testing::ProgramHome& home) {
    const std::string path = (home.root / "site.ZVQ").string();
    EXPECT_TRUE(testing::WriteOnePageDocument(
        path, [](document::Document& doc, document::PageData& page) {
            doc.PlanBackColor = 0xFFFFFF;
            doc.Catalogue = exports::dxf::testing::ProgramCatalogues();
            page.Kai.redim(0, 2);
            page.Kai(1).KaiName = "1F";
            page.Kai(2).KaiName = "2F";
            page.Kai(2).Takasa = 3500;
            page.KaiCount = 2;
            document::ZukeiData box = testing::BoxFigure(17000, 12000, 23000, 18000, 0x0000FF);
            for (int i = 1; i <= 4; ++i) box.Kai(i) = 1;
            testing::AddFigure(page, box);
            doc.resizePages(4);
            for (int16_t i = 2; i <= 4; ++i)
                doc.DocPages(i) = document::MakeNewPage("P" + std::to_string(i), 40000, 30000);
            doc.DocPageCount = 4;
            document::ZukeiData bill = Figure(document::ZukeiData::SyuBillboard,
                                              {{19000.f, 15000.f}, {21000.f, 15000.f}});
            bill.TextureStyle = 2;
            bill.Takasa.redim(1, 2);
            bill.Lvl(2) = bill.Takasa(2) = 1600;
            bill.SizeNum = 1;
            bill.Size3D.redim(1, 1);
            bill.Size3D(1) = 1000;
            testing::AddFigure(doc.DocPages(2), bill);
            plenova::testing::AddObject(doc.DocPages(3), plenova::testing::RoughTerrainCrane());
            testing::AddFigure(doc.DocPages(4), Figure(document::ZukeiData::SyuLine,
                                                       {{15000.f, 15000.f}, {25000.f, 15000.f}}));
            doc.resizePages(12);
            for (int16_t i = 5; i <= 12; ++i)
                doc.DocPages(i) = document::MakeNewPage("P" + std::to_string(i), 40000, 30000);
            doc.DocPageCount = 12;
            // Page 5 two polylines, page 6 one with a vertex at the page's centre.
            for (float y : {13000.f, 17000.f})
                testing::AddFigure(doc.DocPages(5), plenova::testing::ThreeVertexPolyline(y));
            testing::AddFigure(doc.DocPages(6), plenova::testing::ThreeVertexPolyline(15000));
            // Page 7 stairs of twelve steps.
            testing::AddFigure(doc.DocPages(7), plenova::testing::TwelveStepStairs());
            // Page 8 an enclosure, page 9 a gate, page 10 a tower crane.
            document::KarikakoiData fence;
            fence.Name = "仮囲い";
            fence.X = {15000, 25000};
            fence.Y = {15000, 15000};
            fence.H = {0, 3000};
            plenova::testing::AddObject(doc.DocPages(8), fence);
            document::GateData gate;
            gate.Name = "ゲート";
            gate.X = {18000, 22000};
            gate.Y = {15000, 15000};
            gate.H = {0, 5000};
            plenova::testing::AddObject(doc.DocPages(9), gate);
            document::MachineData tower = plenova::testing::RoughTerrainCrane();
            tower.Syubetsu = document::MachineData::SyubetsuTower;
            plenova::testing::AddObject(doc.DocPages(10), tower);
            // Page 11 a text.
            document::ZukeiData text =
                Figure(document::ZukeiData::SyuText, {{18000.f, 14000.f}, {22000.f, 16000.f}});
            text.Name = "搬入口";
            text.FontName = "ＭＳ ゴシック";
            text.FontSize = 10;
            testing::AddFigure(doc.DocPages(11), text);
            // Page 12 a crawler crane with a jib.
            document::MachineData crawler = plenova::testing::RoughTerrainCrane();
            crawler.Syubetsu = document::MachineData::SyubetsuCrawler;
            crawler.JibuLength = 9140;
            crawler.JibuAngle = 10;
            plenova::testing::AddObject(doc.DocPages(12), crawler);
        }));
    return path;
}

struct HitReport {
    int controls = 0;
    std::vector<std::string> misses;
    std::vector<std::string> covered;  // under another window of the program
};

// The "hits" reports of a run per window (the last report of a window that shows twice adds its
// offenders to the earlier ones under the same name and the given form's label).
std::map<std::string, HitReport> Hits(const std::string& err) {
    std::map<std::string, HitReport> out;
    const std::regex hits(R"(plenova: hits (\S+) controls=(\d+) missed=\d+ covered=\d+\n)");
    const std::regex miss(R"(plenova: hit-miss (\S+) (.*)\n)");
    const std::regex covered(R"(plenova: hit-covered (\S+) (.*)\n)");
    for (std::sregex_iterator i(err.begin(), err.end(), miss), e; i != e; ++i)
        out[(*i)[1]].misses.push_back((*i)[2]);
    for (std::sregex_iterator i(err.begin(), err.end(), covered), e; i != e; ++i)
        out[(*i)[1]].covered.push_back((*i)[2]);
    for (std::sregex_iterator i(err.begin(), err.end(), hits), e; i != e; ++i)
        out[(*i)[1]].controls = std::max(out[(*i)[1]].controls, std::stoi((*i)[2]));
    return out;
}

// Offenders of a run's reports between two marks, per window.
std::map<std::string, HitReport> HitsBetween(const std::string& err, const std::string& from,
                                             const std::string& to) {
    const std::size_t a = err.find("plenova: mark " + from + "\n");
    const std::size_t b = to.empty() ? std::string::npos : err.find("plenova: mark " + to + "\n");
    if (a == std::string::npos) return {};
    return Hits(err.substr(a, b == std::string::npos ? std::string::npos : b - a));
}

#ifdef PLENOVA_TEST_X11
// Reads at most `length` items of property `name` of window `id` and hands them, with their
// count and the display, to `read`. Gives `noDisplay` without a display, `absent` when the
// window has no such property, `gone` (empty by default) when it no longer exists, else what
// `read` gives.
template <class Result, class Read>
Result ReadProperty(unsigned long id, const char* name, Atom type, long length, Result noDisplay,
                    Result absent, Read read, Result gone = Result()) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return noDisplay;
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Result out = absent;
    // A window the program has already destroyed (a window whose flags change is made anew)
    // answers with an error, which must not end the test.
    XErrorHandler before = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const int status =
        XGetWindowProperty(display, id, XInternAtom(display, name, False), 0, length, False, type,
                           &actual, &format, &count, &after, &data);
    XSync(display, False);
    XSetErrorHandler(before);
    if (status == Success && data)
        out = read(display, reinterpret_cast<const unsigned long*>(data), count);
    else if (status != Success)
        out = gone;
    if (data) XFree(data);
    XCloseDisplay(display);
    return out;
}

// The title-bar buttons window `id` asks the window manager for, from its _MOTIF_WM_HINTS:
// "none" (no title bar), else the buttons among close, min and max ("all" when it leaves the
// choice to the window manager).
std::string AskedButtons(unsigned long id) {
    return ReadProperty<std::string>(
        id, "_MOTIF_WM_HINTS", AnyPropertyType, 5, "(no display)", "all",
        [](Display*, const unsigned long* v, unsigned long count) -> std::string {
            if (count < 3) return "all";
            const unsigned long flags = v[0], functions = v[1], decorations = v[2];
            const bool noTitle = (flags & 2) && !(decorations & 1) && !(decorations & 8);
            if (noTitle) return "none";
            if (!(flags & 1) || (functions & 1)) return "all";
            std::string out;
            if (functions & 32) out += "close ";
            if (functions & 8) out += "min ";
            if (functions & 16) out += "max ";
            return out.empty() ? "title only" : out.substr(0, out.size() - 1);
        });
}

// What the window manager offers for window `id` (its _NET_WM_ALLOWED_ACTIONS): close, min and
// max among them; "(no manager)" without one.
std::string AllowedActions(unsigned long id) {
    return ReadProperty<std::string>(
        id, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM, 64, "(no display)", "(no manager)",
        [](Display* display, const unsigned long* atoms, unsigned long count) {
            std::set<std::string> names;
            for (unsigned long i = 0; i < count; ++i)
                if (char* n = XGetAtomName(display, atoms[i])) {
                    names.insert(n);
                    XFree(n);
                }
            std::string out;
            if (names.count("_NET_WM_ACTION_CLOSE")) out += "close ";
            if (names.count("_NET_WM_ACTION_MINIMIZE")) out += "min ";
            if (names.count("_NET_WM_ACTION_MAXIMIZE_HORZ")) out += "max ";
            return out.empty() ? std::string("none") : out.substr(0, out.size() - 1);
        });
}

// The height of the title bar and top border the window manager put round window `id` (the top
// of its _NET_FRAME_EXTENTS); -1 when it gives none.
int TitleBarHeight(unsigned long id) {
    return ReadProperty<int>(id, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4, -1, -1,
                             [](Display*, const unsigned long* v, unsigned long count) {
                                 return count == 4 ? static_cast<int>(v[2]) : -1;
                             });
}
#endif

#ifdef PLENOVA_TEST_X11
// Whether the form of `window` (as the reports name it) has a sizable border: the lists and
// editors the user sizes, whose layout follows the window's size. Every other framed window is
// a fixed dialog or tool window.
bool Sizable(const std::string& window) {
    for (const char* name :
         {"DlgLevel_Lines_All", "DlgLevelListKaiMake[", "DlgLevelListView[", "PropertyGridDialog[",
          "CategoryEditorDialog[", "frmAshiba", "Dlg_ZuFile", "frmMaccontrol",
          "Frm_Preview", "DlgLevelLayerObject["})
        if (window == name || window.find(name) != std::string::npos) return true;
    return false;
}

// How long the test waits for the window manager to frame a window that stays up: it frames a
// new window a moment after the window shows, later on a busy machine. (A window that goes
// meanwhile ends the wait.)
constexpr int kFramePolls = 1200, kFramePollMs = 50;

// What the window manager offers for window `id` once it has framed it (it frames a new window
// a moment after the window shows); "(not framed)" when it frames none in time (a window
// without a title bar is framed with no title bar: its offer is read all the same).
std::string OfferedWhenFramed(unsigned long id) {
    for (int i = 0; i < kFramePolls && TitleBarHeight(id) < 0; ++i) QThread::msleep(kFramePollMs);
    return TitleBarHeight(id) < 0 ? "(not framed)" : AllowedActions(id);
}
#endif

// A form, how the script opens it, and the windows it shows that must answer clicks.
struct Form {
    const char* label;
    std::string open;   // script lines that bring it up (a modal dialog: "modal hits" first)
    std::string close;  // script lines that put it away
    std::vector<std::string> windows;
};

// The views of the main window with the scroll pad (shown from the start) in each, and the
// level window.
std::vector<Form> ViewForms() {
    return {
        {"plan", "wait 300\n", "", {"frmMain", "Dlg_Scrooll"}},
        {"3D orbit view", "tool 3D\nwait 2500\n", "", {"frmMain", "Dlg_Scrooll"}},
        // The walk view, and the viewpoint list its tool opens.
        {"3D walk view", "tool WalkthroughView\nwait 1500\n",
         "modal hits\nmodal key Escape\ntop dlgWalktrough click EdltList\n"
         "await closed dlgWalktroughVpList 120000\n",
         {"frmMain", "Dlg_Scrooll", "dlgWalktrough", "dlgWalktroughVpList"}},
        {"3D orbit view again", "tool ModelView\nwait 1000\n", "tool 2D\nwait 800\n",
         {"frmMain", "Dlg_Scrooll"}},
        {"elevation mode",
         "tool Free\ntool SetMode_Ritsumen\n" + ClickAt(0.20, 0.80) + "move 0.50 0.80\nwait 20\n" +
             ClickAt(0.80, 0.80) + "wait 600\n",
         "tool SetRitsumenViewClose\nwait 400\n",
         {"frmMain"}},
        {"level window", "tool LevelLayer\nwait 600\n",
         "top plenova::dialogs::DlgLevelLayer[表示レベル設定] click Command1_1\nwait 300\n",
         {"frmMain", "plenova::dialogs::DlgLevelLayer[表示レベル設定]"}},
    };
}

// The dialogs and editors the tools, menus and clicks on the plan open, and the dialogs their
// buttons open in turn, each closed again by Esc. A box is selected first where a dialog needs an
// object.
std::vector<Form> DialogForms() {
    const std::string select = "tool SetMode_Mark\n" + ClickAt(0.5, 0.5) + "wait 200\n";
    // A dialog the tool opens.
    auto modal = [](const std::string& tool, const std::string& first = "") {
        return first + "modal hits\nmodal hold\nmodal key Escape\n" + tool + "\nwait 300\n";
    };
    // A dialog the tool opens, and the dialog its button opens (answered by `then`).
    auto sub = [](const std::string& tool, const std::string& button, const std::string& first = "",
                  const std::string& then = "modal key Escape\n") {
        return first + "modal hits\nmodal hold\nmodal press " + button +
               "\nmodal hits\nmodal hold\n" + then + "modal key Escape\n" + tool +
               "\nwait 300\n";
    };
    // The property list over every object of the page, and the dialog of a cell's button (the
    // list closed by its ｷｬﾝｾﾙ: Esc there ends the cell's edit first).
    auto grid = [](const std::string& cell, const std::string& close = "modal key Escape\n") {
        return "modal set Check1_0\nmodal set Push_Kensaku\nmodal hits\nmodal hold\n"
               "modal cellbutton " + cell + "\nmodal hits\nmodal hold\n" + close +
               "modal key Escape\nmodal click Command1_2\ntool ObjPropertySet\nwait 300\n";
    };
    // A dialog that an entry of the right-click menu at a point of the plan (the object at its
    // centre) opens, the entry perhaps in a sub-menu of the menu.
    auto popup = [](const std::string& entry, const std::string& at = "0.5 0.5") {
        return "modal menu " + entry + "\nmodal hits\nmodal hold\nmodal key Escape\n"
               "press 2 " + at + "\nrelease 2 " + at + "\nwait 300\n";
    };
    // The settings of a machine that its row of the property list opens from its model's cell
    // (closed by its ｷｬﾝｾﾙ: the dialog takes no Esc).
    const std::string machine = grid("0 3", "modal click Cancel\n");
    const std::string all = "tool SetMode_Mark\nwait 100\npress 1 0.02 0.02\nwait 50\nmove 0.5 0.5\n"
                            "wait 20\nmove 0.98 0.98\nrelease 1 0.98 0.98\nwait 400\n";
    const std::string next = "tool SetMode_Mark\nwait 200\ntool PageNext\nwait 300\n";
    const std::string elevation = "tool Free\ntool SetMode_Ritsumen\n" + ClickAt(0.20, 0.80) +
                                  "move 0.50 0.80\nwait 20\n" + ClickAt(0.80, 0.80) + "wait 600\n";
    return {
        {"option settings", modal("tool Option"), "", {}},
        {"about", modal("tool About"), "", {}},
        {"support", modal("tool HelpSuport"), "", {}},
        {"level list", modal("tool ListLevel"), "", {}},
        {"floor counts and heights",
         sub("tool ListLevel", "Push_KaiMake", "",
             "modal click Command1_0\nmodal hits\nmodal key Escape\n"),
         "", {}},
        {"objects shown by level", modal("tool ListLevelView"), "", {}},
        // The objects of level 1F (the box), from the button of its row in the level window
        // (the rows 2F, 1F, G.L. from the top); the window closed again.
        {"objects of a level",
         "tool LevelLayer\nwait 600\nmodal hits\nmodal hold\nmodal key Escape\n"
         "top plenova::dialogs::DlgLevelLayer[表示レベル設定] cellbutton 1 4\n"
         "await closed modal 120000\n"
         "top plenova::dialogs::DlgLevelLayer[表示レベル設定] click Command1_1\nwait 300\n",
         "", {}},
        {"print", modal("tool Print"), "", {}},
        {"printer choice", sub("tool Print", "プリンターの選択..."), "", {}},
        {"print font", sub("tool Print", "EditPush0"), "", {}},
        {"page name", modal("tool PageName"), "", {}},
        {"page copy", modal("tool PageCopy"), "", {}},
        {"picture from a page", modal("tool InportGazouPage"), "", {}},
        {"object file", modal("tool Obj_Read"), "", {}},
        {"rounding angle", modal("tool Angle1"), "tool Rect\nwait 200\n", {}},
        {"structural import", modal("tool Import_RQJ"), "", {}},
        {"ST-Bridge import", modal("tool Import_STB", "modal key Escape\n"), "", {}},
        {"beam sections", modal("tool ListHariDanmen"), "", {}},
        {"category list", select + modal("tool ListObjProp"), "", {}},
        {"object property list", select + modal("tool ObjPropertySet"), "", {}},
        {"size, colour and level", select + modal("tool SetLevel"), "", {}},
        {"level shift", select + modal("tool Level+-"), "", {}},
        {"pitch copy", select + modal("tool PitchCopy"), "", {}},
        {"rotation angle", select + modal("tool KaitenAngle"), "", {}},
        {"level copy",
         select + "modal hits\nmodal click Command1_0\nmodal hits\nmodal key Escape\n"
                  "modal key Escape\ntool PitchCopy_V_Level\nwait 300\n",
         "", {}},
        // The slope of a box: its right-click menu, then the slope's direction on the plan.
        {"slope",
         select + "modal menu 勾配設定(K)\npress 2 0.5 0.5\nrelease 2 0.5 0.5\nwait 300\n" +
             "modal hits\nmodal key Escape\n" + ClickAt(0.55, 0.42) + "wait 300\n",
         "tool SetMode_Mark\nwait 200\n", {}},
        {"text", "tool SetMode_Text\nwait 300\nmodal hits\nmodal key Escape\n" + ClickAt(0.3, 0.3) +
                     "wait 300\n",
         "tool SetMode_Mark\nwait 200\n", {}},
        {"real size", "tool SetMode_Scale\nwait 300\n" + ClickAt(0.3, 0.7) +
                          "modal hits\nmodal key Escape\n" + ClickAt(0.6, 0.7) + "wait 300\n",
         "tool SetMode_Mark\nwait 200\n", {}},
        {"billboard picture list",
         "tool SetMode_BillBord\nwait 300\nmodal hits\nmodal key Escape\n" + ClickAt(0.3, 0.3) +
             "wait 300\n",
         "tool SetMode_Mark\nwait 200\n", {}},
        // The editors the property list opens from the buttons of its cells: the box's colour
        // and shape.
        {"box colour", grid("0 6"), "", {}},
        {"box shape", grid("0 10"), "", {}},
        // The dialogs of the other kinds of objects, each the only object of a page of its own
        // and selected by a drag over the whole plan, through the level tool.
        {"billboard", next + all + modal("tool Level"), "", {}},
        {"line", next + next + all + modal("tool Level"), "", {}},
        {"crane", "tool SetMode_Mark\nwait 200\ntool PageBefore\nwait 300\n" + all +
                      modal("tool Level"),
         "", {}},
        // The crane's kind and model, boom and outriggers from the sub-menu of its right-click
        // menu, and all of them from its row of the property list.
        {"crane kind and model", popup("機種選択(K)..."), "", {"dlgKisyu"}},
        {"crane boom", popup("ブーム選択(B)..."), "", {"dlgBoom"}},
        {"crane outriggers", popup("アウトリガー選択(O)..."), "", {"dlgOutliger"}},
        {"crane settings", machine, "", {}},
        {"elevation sheet", elevation + modal("tool PageName"), "tool SetRitsumenViewClose\nwait 400\n",
         {}},
        // A new scaffold opens its editor; the editor's buttons open the frame widths and the
        // lifts.
        {"scaffold editor",
         "tool SetMode_Ashiba\nwait 300\nmodal hits\nmodal hold\nmodal press PushWakuWL\n"
         "modal hits\nmodal hold\nmodal key Escape\nmodal press Command3\nmodal hits\n"
         "modal hold\nmodal key Escape\nmodal click Command2_1\n" +
             ClickAt(0.2, 0.8) + "move 0.3 0.8\nwait 20\nmove 0.45 0.8\nwait 20\n" +
             ClickAt(0.45, 0.8) + "wait 300\n",
         "tool SetMode_Mark\nwait 200\n", {}},
        // The capture: a part of the screen dragged out, then the choice of what to do with it.
        {"capture choice",
         "tool Capture0\nawait shown frmCapture\ntop frmCapture press 1 0.1 0.1\n"
         "top frmCapture move 0.3 0.15\n"
         "modal hits\nmodal hold\nmodal key Escape\n"
         "top frmCapture release 1 0.3 0.15\nwait 1500\n",
         "", {}},
        // The objects of pages 5 to 10 (reached from the crane's page 3).
        {"polyline", next + next + all + modal("tool Level"), "", {}},
        {"whole polyline", next + all + modal("tool Level"), "", {}},
        // Its right-click menu's point levels: away from the line (the polyline still selected)
        // the whole polyline on its point-level tab, on its middle vertex the vertex's levels.
        // The windows named are the dialogs that must have opened.
        {"polyline point levels", popup("3D 折れ線ポイントレベル設定(P)", "0.3 0.3"), "",
         {"DlgLevel_Lines_All"}},
        {"polyline vertex", popup("3D 折れ線ポイントレベル設定(P)"), "", {"dlgLevel_Lines_P"}},
        // On the segment right of the middle vertex: that segment's levels.
        {"polyline segment", popup("3D 折れ線ポイントレベル設定(P)", "0.55 0.5"), "",
         {"dlgLevel_Lines_L"}},
        {"stairs", next + all + modal("tool Set_StepSyoshiki"), "", {}},
        {"enclosure", next + all + modal("tool Level"), "", {}},
        {"gate", next + all + modal("tool Level"), "", {}},
        {"tower crane", next + all + modal("tool Level"), "", {}},
        {"tower crane settings", machine, "", {}},
        // The font of a text, the text named by its pop-up menu (closed unchosen).
        {"font",
         next + all + "modal menu\npress 2 0.5 0.5\nrelease 2 0.5 0.5\nwait 300\n" +
             modal("tool Select_Font"),
         "", {}},
        // The boom and jib of the crawler crane of page 12, and all its settings.
        {"crawler boom and jib", next + all + popup("ブーム・ジブ選択(J)..."), "", {}},
        {"crawler settings", machine, "", {}},
    };
}

// The script of `forms`; `held`: each report of the windows up holds the run until the test has
// read them.
std::string ScriptOf(const std::vector<Form>& forms, bool held = false) {
    std::string script;
    for (const Form& f : forms)
        script += f.open + "mark " + f.label + (held ? "\nhits\nhold\n" : "\nhits\n") + f.close;
    return script + "mark end\n";
}

void ExpectEveryControlAnswers(const std::vector<Form>& forms, const std::string& err,
                               bool modal) {
    std::vector<std::string> offenders;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const Form& f = forms[i];
        SCOPED_TRACE(f.label);
        // A modal dialog reports while it is up, before the mark of its form.
        const std::string from = modal ? (i == 0 ? "" : forms[i - 1].label) : f.label;
        const std::string to = modal ? f.label : (i + 1 < forms.size() ? forms[i + 1].label : "end");
        std::map<std::string, HitReport> hits;
        if (modal) {
            const std::size_t a = from.empty() ? 0 : err.find("plenova: mark " + from + "\n");
            const std::size_t b = err.find("plenova: mark " + to + "\n");
            ASSERT_NE(b, std::string::npos) << err;
            // The reports of the dialogs up (after the reports of every window after the
            // previous form's mark).
            const std::string part = err.substr(a, b - a);
            const std::size_t last = part.rfind("plenova: hits done\n");
            hits = Hits(part.substr(last == std::string::npos ? 0 : last));
            EXPECT_FALSE(hits.empty()) << "no dialog opened\n" << err;
        } else {
            hits = HitsBetween(err, from, to);
        }
        for (const std::string& w : f.windows) {
            EXPECT_TRUE(hits.count(w)) << w << " not shown\n" << err;
            if (hits.count(w)) EXPECT_GT(hits[w].controls, 0) << w;
        }
        for (const auto& [window, report] : hits) {
            std::printf("form %s: %s controls=%d missed=%zu covered=%zu\n", f.label,
                        window.c_str(), report.controls, report.misses.size(),
                        report.covered.size());
            for (const std::string& c : report.covered) std::printf("  covered %s\n", c.c_str());
            EXPECT_GT(report.controls, 0) << window;
            for (const std::string& m : report.misses)
                offenders.push_back(std::string(f.label) + ": " + window + " " + m);
            // The main window's controls may lie under the windows that float over it; the
            // controls of those windows must not lie under one another.
            if (window != "frmMain")
                for (const std::string& c : report.covered)
                    offenders.push_back(std::string(f.label) + ": " + window + " " + c);
        }
    }
    std::string list;
    for (const std::string& o : offenders) list += o + "\n";
    EXPECT_TRUE(offenders.empty()) << "controls that do not get their clicks:\n" << list;
    // Every tab caption of every window shows whole: no scroll arrows, no tab cut.
    std::string cut;
    int bars = 0;
    const std::regex tabbar(R"(plenova: tabbar (\S+ \S+) scroll=(\d) cut=(\S+)\n)");
    for (std::sregex_iterator i(err.begin(), err.end(), tabbar), e; i != e; ++i, ++bars)
        if ((*i)[2] != "0" || (*i)[3] != "none") cut += (*i).str();
    std::printf("tab bars seen: %d\n", bars);
    EXPECT_EQ(cut, "") << "tab captions that do not show whole";
}

TEST(FormsProgram, EveryControlOfTheViewsAnswersAClickAtItsCentre) {
    if (!OnX()) GTEST_SKIP() << "asks the X server which window is where (run under xvfb-run)";
    const testing::ProgramHome home("plenova-forms");
    const std::string path = WriteSite(home);
    std::vector<Form> forms = ViewForms();
    // The input modes with their bands: docked ones in the window's rows, and the machine and
    // billboard bands floating in windows of their own.
    for (const char* mode : {"SetMode_Box", "SetMode_Line", "SetMode_Text", "SetMode_Ashiba",
                             "SetMode_Pen", "SetMode_Eraser", "SetMode_Scale"})
        forms.push_back({mode, std::string("tool ") + mode + "\nwait 400\n", "", {"frmMain"}});
    forms.push_back({"machine band floating", "tool SetMode_Machine\nwait 500\n", "",
                     {"frmMain", "bandMac"}});
    forms.push_back({"billboard band floating", "tool SetMode_BillBord\nwait 500\n",
                     "tool SetMode_Mark\nwait 300\n", {"frmMain", "BandBillBoard"}});
    // The machine window of the 3D view on the crane's page, the scene registration its "＋"
    // opens and the playback bar its "▶" shows.
    forms.push_back({"machine window",
                     "tool PageNext\nwait 300\ntool PageNext\nwait 300\ntool 3D\nwait 2500\n"
                     "tool Move_Mac\nwait 800\n",
                     "modal hits\nmodal wait 300\nmodal key Escape\n"
                     "top frmMaccontrol click Push_Toroku\n"
                     "await closed QDialog[場面登録] 120000\n"
                     "top frmMaccontrol click Push_Run\n"
                     "await shown plenova::dialogs::PlaybackBar[連続場面表示]\nhits\n"
                     "top plenova::dialogs::PlaybackBar[連続場面表示] click Command1_0\nwait 300\n"
                     "top frmMaccontrol click Command1\nwait 300\ntool 2D\nwait 800\n",
                     {"frmMain", "frmMaccontrol", "QDialog[場面登録]",
                      "plenova::dialogs::PlaybackBar[連続場面表示]"}});
    // The page list, shown beside the cursor until a page is chosen.
    forms.push_back({"page list", "tool PageSelect\nwait 600\n", "", {"frmMain", "frmPage"}});
    const testing::ProgramResult r = home.runOn(path, ScriptOf(forms), 240000);
    ASSERT_TRUE(r.finished) << r.err;
    ExpectEveryControlAnswers(forms, r.err, false);
}

// Runs the program on `args` with the script of the modal `forms` (the lines of `started` first,
// for the dialogs of the start), checks the controls of every dialog, and that each window asks
// for the title-bar buttons of its form: the close box alone, as a fixed dialog, or none at all
// for the windows without a control box (they take no title bar).
void ExpectModalForms(const testing::ProgramHome& home, const QStringList& args,
                      const std::vector<Form>& forms, const std::string& started = "") {
    std::ofstream(home.scriptPath(), std::ios::binary | std::ios::trunc)
        << started << ScriptOf(forms, true);
    QProcess p;
    ASSERT_TRUE(home.start(p, args, home.grabPath(), home.scriptPath()));
    // The title-bar buttons each window asks for, and under a window manager what it offers,
    // read while the window is up: the script holds after the reports until they have been read.
    const bool managed = !qEnvironmentVariableIsEmpty("PLENOVA_WM");
    std::map<std::string, std::string> asked, offered;
    std::string err;
    const std::regex frame(R"(plenova: frame (\S+) id=(\d+)\n)");
    const std::regex hold(R"(plenova: hold (\d+)\n)");
    std::size_t from = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    while (p.state() != QProcess::NotRunning && std::chrono::steady_clock::now() < end &&
           err.find("plenova: mark end\n") == std::string::npos) {
        p.waitForReadyRead(50);
        err += p.readAllStandardError().toStdString();
        const std::size_t last = err.rfind('\n');
        if (last == std::string::npos || last < from) continue;
        const std::string lines = err.substr(from, last + 1 - from);
        for (std::sregex_iterator i(lines.begin(), lines.end(), frame), e; i != e; ++i) {
#ifdef PLENOVA_TEST_X11
            const unsigned long id = std::stoul((*i)[2]);
            // (A window gone before it was read tells nothing: its last reading stands.)
            if (const std::string a = AskedButtons(id); !a.empty()) asked[(*i)[1]] = a;
            if (const std::string o = managed ? OfferedWhenFramed(id) : ""; !o.empty())
                offered[(*i)[1]] = o;
#endif
        }
        for (std::sregex_iterator i(lines.begin(), lines.end(), hold), e; i != e; ++i)
            testing::GoOn(home, std::stoi((*i)[1]));
        from = last + 1;
    }
    p.waitForFinished(60000);
    err += p.readAllStandardError().toStdString();
    if (p.state() != QProcess::NotRunning) p.kill();
    ASSERT_NE(err.find("plenova: mark end\n"), std::string::npos) << err;
    ExpectEveryControlAnswers(forms, err, true);
#ifdef PLENOVA_TEST_X11
    const std::vector<std::string> withoutControlBox = {"DlgLevelList[", "DlgSetPrinter[",
                                                        "dlgKoubai", "Dlg_Start",
                                                        "Dlg_BackupKakunin"};
    auto withoutBox = [&](const std::string& window) {
        bool none = false;
        for (const std::string& n : withoutControlBox) none |= window.find(n) != std::string::npos;
        return none;
    };
    for (const auto& [window, buttons] : asked) {
        if (window == "frmMain") continue;
        const bool none = withoutBox(window);
        std::printf("frame %s asks %s\n", window.c_str(), buttons.c_str());
        EXPECT_EQ(buttons, none ? "none" : "close") << window;
    }
    // What the window manager offers: maximise only on the windows with a sizable border (the
    // user sizes them; openbox takes maximise away only from a window of fixed size), none on a
    // fixed dialog; minimise openbox gives every titled window whatever it asks. A window
    // without a control box has no title bar to show a button in.
    for (const auto& [window, actions] : offered) {
        if (window == "frmMain" || withoutBox(window) || actions == "(not framed)") continue;
        std::printf("frame %s: the window manager offers %s\n", window.c_str(), actions.c_str());
        EXPECT_EQ(actions, Sizable(window) ? "close min max" : "close min") << window;
    }
#else
    (void)managed;
#endif
}

TEST(FormsProgram, EveryControlOfTheDialogsAnswersAClickAtItsCentre) {
    if (!OnX()) GTEST_SKIP() << "asks the X server which window is where (run under xvfb-run)";
    const testing::ProgramHome home("plenova-dialogs");
    ExpectModalForms(home, {QString::fromStdString(WriteSite(home))}, DialogForms());
}

// The start dialog, shown when the program starts without a document: a new white page.
TEST(FormsProgram, EveryControlOfTheStartDialogAnswersAClickAtItsCentre) {
    if (!OnX()) GTEST_SKIP() << "asks the X server which window is where (run under xvfb-run)";
    const testing::ProgramHome home("plenova-start-forms");
    ExpectModalForms(home, {}, {{"start dialog", "", "", {}}},
                     "modal hits\nmodal hold\nmodal set SSTab1 0\nmodal press 白(&W)\n"
                     "modal click PushOK\nstarted\nwait 300\n");
}

// The turn buttons of the orbit view and the look buttons of the walk view, held by a real
// pointer press through the X server, turn the camera; the mode symbol does not take their
// clicks.
TEST(FormsProgram, TheScrollPadsTurnAndLookButtonsMoveTheCameraByARealClick) {
    if (!OnX()) GTEST_SKIP() << "clicks through the X server (run under xvfb-run)";
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "needs xdotool";
    const testing::ProgramHome home("plenova-pad");
    const std::string path = WriteSite(home);
    std::string script = "wait 300\ntool 3D\nwait 2500\n";
    for (const char* mode : {"ModelView", "WalkthroughView"}) {
        script += std::string("tool ") + mode + "\nwait 1200\n";
        for (int b = 7; b <= 10; ++b) {
            const std::string name = "Dlg_Scrooll/Command1_" + std::to_string(b);
            // The camera once the press through the X server has moved it and let go.
            script += "camera\nwhere " + name + "\nawait camera\n";
        }
    }
    script += "tool ModelView\nwait 500\ntool 2D\nwait 500\nmodal box no\n";
    LiveRun run(home, path, script);
    ASSERT_TRUE(run.started());
    for (const char* mode : {"orbit", "walk"}) {
        for (int b = 7; b <= 10; ++b) {
            SCOPED_TRACE(std::string(mode) + " button " + std::to_string(b));
            const std::smatch before = run.waitFor(R"(plenova: camera ([^\n]*)\n)");
            ASSERT_FALSE(before.empty()) << run.err();
            const std::string was = before[1];
            ClickReported(run, "Dlg_Scrooll/Command1_" + std::to_string(b), 400);
            const std::smatch after = run.waitFor(R"(plenova: camera ([^\n]*)\n)");
            ASSERT_FALSE(after.empty()) << run.err();
            EXPECT_NE(std::string(after[1]), was) << run.err();
        }
    }
    run.finish();
    EXPECT_EQ(run.exitCode(), 0) << run.err();
}

// A scroll pad button clicked through the X server makes one step; held, it steps at once and
// then twelve times a second from 0.3 s on, however quickly the plan or the 3D view redraws: in
// the plan, the orbit view and the walk view. A held button is let go once the program reports
// that it has made a few steps; its steps may not outrun that pace over the time the program saw
// it held (a busy machine can only make fewer).
TEST(FormsProgram, TheScrollPadStepsOnceAClickAndAtItsPaceWhileHeld) {
    if (!OnX()) GTEST_SKIP() << "clicks through the X server (run under xvfb-run)";
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "needs xdotool";
    const testing::ProgramHome home("plenova-pad-pace");
    const std::string path = WriteSite(home);
    struct Press {
        const char* where;  // the view it is pressed in
        const char* view;   // the script lines that show the view first, the pad in its place
        int button;
        int steps;  // held until it has made this many steps; 0: clicked
    };
    const std::vector<Press> presses = {
        {"plan", "", 1, 4},  // ← in the plan
        {"plan", "", 6, 4},  // + in the plan
        {"plan", "", 0, 0},  // → clicked
        {"orbit", "tool 3D\nplaced\n", 1, 4},
        {"orbit", "", 6, 4},
        {"orbit", "", 7, 4},
        {"orbit", "", 0, 0},
        {"walk", "tool WalkthroughView\nplaced\n", 6, 4},
        {"walk", "", 0, 0},
    };
    std::string script = "wait 300\n";
    for (const Press& p : presses) {
        script += std::string(p.view) + "pad\nwhere Dlg_Scrooll/Command1_" +
                  std::to_string(p.button) + "\n";
        // Where the button is once the press has taken (or the wait has ended), to tell a pad
        // that moved after it was reported from a press that went elsewhere.
        if (p.steps > 0)
            script += "await pad " + std::to_string(p.steps) + " 60000\nwhere Dlg_Scrooll/Command1_" +
                      std::to_string(p.button) + "\n";
        script += "pad wait\n";
    }
    script += "tool ModelView\ntool 2D\nmodal box no\n";
    LiveRun run(home, path, script);
    ASSERT_TRUE(run.started());
    const std::string padRe =
        R"(plenova: pad presses=\d+ steps=(\d+) held=(-?\d+) press=(\d+) hold=(\d+)\n)";
    for (const Press& p : presses) {
        SCOPED_TRACE(std::string(p.where) + " button " + std::to_string(p.button) +
                     (p.steps > 0 ? " held" : " clicked"));
        const std::smatch before = run.waitFor(padRe);
        ASSERT_FALSE(before.empty()) << run.err();
        const int steps0 = std::stoi(before[1]);
        const std::string name = "Dlg_Scrooll/Command1_" + std::to_string(p.button);
        const std::smatch at = run.waitFor("plenova: where " + Literal(name) + " (-?\\d+) (-?\\d+)\\n");
        ASSERT_FALSE(at.empty()) << run.err();
        const int x = std::stoi(at[1]), y = std::stoi(at[2]);
        QElapsedTimer held;
        if (p.steps == 0) {
            ASSERT_TRUE(XClick(x, y, 0)) << "xdotool failed";
        } else {
            ASSERT_TRUE(XPress(x, y)) << "xdotool failed";
            held.start();
            const std::smatch going = run.waitFor(padRe, 70000);
            const bool reached = !going.empty() && std::stoi(going[2]) == p.button &&
                                 std::stoi(going[3]) >= p.steps;
            // The window the X server has under the pointer while the button is still held.
            const std::string under = reached ? std::string() : WindowUnderThePointer();
            ASSERT_TRUE(XRelease()) << "xdotool failed";
            const std::smatch again =
                run.waitFor("plenova: where " + Literal(name) + " (-?\\d+) (-?\\d+)\\n");
            ASSERT_TRUE(reached) << "the held button did not reach " << p.steps << " steps "
                                 << "(pressed at " << x << " " << y << "; the button is now at "
                                 << (again.empty() ? std::string("?") : again[1].str() + " " +
                                                                            again[2].str())
                                 << "; under the pointer: " << under << ")\n"
                                 << run.err();
        }
        const std::smatch after = run.waitFor(padRe);
        ASSERT_FALSE(after.empty()) << run.err();
        const int steps = std::stoi(after[1]) - steps0;
        const int pressSteps = std::stoi(after[3]);
        const int holdMs = std::stoi(after[4]);
        std::printf("%s button %d: %d steps, held %d ms by the program's clock (%lld ms by the "
                    "test's)\n",
                    p.where, p.button, steps, holdMs,
                    static_cast<long long>(held.isValid() ? held.elapsed() : 0));
        EXPECT_EQ(std::stoi(after[2]), -1);
        EXPECT_EQ(pressSteps, steps);
        EXPECT_GE(steps, p.steps > 0 ? p.steps : 1);
        // One at the press; one more at 300 ms and then one every twelfth of a second.
        const int most = holdMs < 300 ? 1 : 2 + (holdMs - 300) * 12 / 1000;
        EXPECT_LE(steps, most) << "held " << holdMs << " ms";
    }
    run.finish();
    EXPECT_EQ(run.exitCode(), 0) << run.err();
}

// One control of each kind, clicked through the X server where it shows: a tool of a band, a
// button, an option button, a check box, a combo box (its list opens), a tab and a grid cell.
TEST(FormsProgram, EachKindOfControlAnswersARealClick) {
    if (!OnX()) GTEST_SKIP() << "clicks through the X server (run under xvfb-run)";
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "needs xdotool";
    const testing::ProgramHome home("plenova-kinds");
    const std::string path = WriteSite(home);
    struct Kind {
        const char* kind;
        std::string script;   // its state, where it shows, its state once the click changed it
        std::string stateRe;  // the report of its state (one group)
        std::string where;    // the name "where" reports it by
        const char* after;    // its state after the click ("" when it only changes)
        int holdMs = 60;
        const char* thenKey = nullptr;  // a key pressed through the X server afterwards
    };
    // The state, where the control shows, and the state again once it is another than before
    // (the click through the X server has been taken; a minute at most).
    auto probe = [](const std::string& prefix, const std::string& state, const std::string& where) {
        const std::string changed =
            prefix.empty() ? "await changed " + state : "modal changed " + state.substr(6);
        return prefix + state + "\n" + prefix + "where " + where + "\n" + changed + "\n";
    };
    const std::vector<Kind> kinds = {
        {"tool", "wait 300\n" + probe("", "state tool:SetMode_Box", "tool:SetMode_Box"),
         "plenova: state tool:SetMode_Box (\\S+)\n", "tool:SetMode_Box", "checked"},
        {"button", "tool SetMode_Mark\nwait 300\n" + probe("", "mapping", "Dlg_Scrooll/Command1_0"),
         "plenova: mapping (\\S+ \\S+) ", "Dlg_Scrooll/Command1_0", ""},
        {"option button",
         "tool 3D\n" +
             probe("", "state Dlg_Scrooll/Option1_1", "Dlg_Scrooll/Option1_1") +
             "tool ModelView\nwait 800\ntool 2D\nwait 800\n",
         "plenova: state Dlg_Scrooll/Option1_1 (\\S+)\n", "Dlg_Scrooll/Option1_1", "checked"},
        // A check box of the options, a combo box and a tab of the print dialog, a cell of the
        // import settings.
        {"check box",
         probe("modal ", "state @QCheckBox", "@QCheckBox") +
             "modal cancel ｷｬﾝｾﾙ\ntool Option\nwait 300\n",
         "plenova: state @QCheckBox (\\S+)\n", "@QCheckBox", ""},
        {"combo box", probe("modal ", "state @QComboBox", "@QComboBox"),
         "plenova: state @QComboBox ([^\\n]+)\n", "@QComboBox", "0 open", 60, "Escape"},
        {"tab",
         probe("modal ", "state qt_tabwidget_tabbar", "qt_tabwidget_tabbar 1") +
             "modal cancel ｷｬﾝｾﾙ\ntool Print\nwait 300\n",
         "plenova: state qt_tabwidget_tabbar (\\S+)\n", "qt_tabwidget_tabbar 1", "1"},
        {"grid cell",
         probe("modal ", "state @QTableWidget", "@QTableWidget 1 1") +
             "modal cancel ｷｬﾝｾﾙ\ntool Import_RQJ\nwait 300\n",
         "plenova: state @QTableWidget (\\S+)\n", "@QTableWidget 1 1", "1,1"},
        // A row of the page list (closed by Esc afterwards).
        {"list",
         "tool PageSelect\n" + probe("", "state frmPage/@QListWidget", "frmPage/@QListWidget 1"),
         "plenova: state frmPage/@QListWidget (\\S+)\n", "frmPage/@QListWidget 1", "1", 60,
         "Escape"},
    };
    std::string script;
    for (const Kind& k : kinds) script += k.script;
    LiveRun run(home, path, script + "wait 300\nmodal box no\n");
    ASSERT_TRUE(run.started());
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.kind);
        const std::smatch before = run.waitFor(k.stateRe);
        ASSERT_FALSE(before.empty()) << run.err();
        const std::string was = before[1];
        ClickReported(run, k.where, k.holdMs);
        const std::smatch after = run.waitFor(k.stateRe);
        ASSERT_FALSE(after.empty()) << run.err();
        if (k.thenKey) testing::XDoTool({"key", k.thenKey});
        if (*k.after) {
            EXPECT_NE(was, k.after) << "already so before the click";
            EXPECT_EQ(std::string(after[1]), k.after) << run.err();
        } else {
            EXPECT_NE(std::string(after[1]), was) << run.err();
        }
    }
    run.finish();
}

#ifdef PLENOVA_TEST_X11
// Each window asks for the title-bar buttons of its form: the close box alone for the
// dialogs, none at all for the windows without a control box (they take no title bar), and all
// three for the main window.
TEST(FormsProgram, EveryWindowAsksForTheTitleBarButtonsOfItsForm) {
    if (!OnX()) GTEST_SKIP() << "reads the windows' properties from the X server";
    const testing::ProgramHome home("plenova-frames");
    const std::string path = WriteSite(home);
    // Each report of the windows up ("hits") holds the run until the test has read them.
    struct Frame {
        std::string window;  // as the reports name it
        std::string open;    // script lines up to its "hits" (a modal dialog: its tool after)
        const char* buttons;
        bool heldAfter = true;  // false: the next window is read from the same report
    };
    auto modal = [](const std::string& tool) {
        return "modal hits\nmodal hold\nmodal key Escape\ntool " + tool + "\nwait 300\n";
    };
    const std::string ferroxa = "QDialog[『FerroxaⅤ』インポート]";
    const std::vector<Frame> frames = {
        {"frmMain", "wait 300\nhits\nhold\n", "close min max", false},
        {"Dlg_Scrooll", "", "close"},
        // The import dialog, and the colour and the font box a click on its grid opens.
        {ferroxa,
         "modal hits\nmodal hold\nmodal where @QTableWidget 2 2\n"
         "modal wait for Dlg_PaintColorSelect\n"
         "modal hits\nmodal hold\nmodal key Escape\n"
         "modal where @QTableWidget 2 3\nmodal wait for Dlg_FontSet\n"
         "modal hits\nmodal hold\nmodal key Escape\nmodal key Escape\ntool Import_RQJ\n"
         "wait 300\n",
         "close"},
        {"Dlg_PaintColorSelect", "", "close"},
        {"Dlg_FontSet", "", "close"},
        {"QDialog[『ST-Bridge』インポート]", "modal key Escape\n" + modal("Import_STB"), "close"},
        {"plenova::dialogs::DlgLevelList[レベルリストの登録]", modal("ListLevel"), "none"},
        {"plenova::dialogs::DlgLevelLayer[表示レベル設定]",
         "tool LevelLayer\nwait 600\nhits\nhold\ntool LevelLayer\nwait 300\n", "none"},
        // The floating windows of the views: the machine and billboard bands, the walk-through
        // window and its viewpoint list, the machine window (on the crane's page) with its scene
        // registration and playback bar, and the page list.
        {"bandMac", "tool SetMode_Machine\nwait 500\nhits\nhold\n", "close"},
        {"BandBillBoard",
         "tool SetMode_BillBord\nwait 500\nhits\nhold\ntool SetMode_Mark\nwait 300\n", "close"},
        {"dlgWalktrough", "tool 3D\nwait 2500\ntool WalkthroughView\nwait 1500\nhits\nhold\n",
         "close"},
        {"dlgWalktroughVpList",
         "modal hits\nmodal hold\nmodal key Escape\ntop dlgWalktrough click EdltList\n"
         "await closed dlgWalktroughVpList 120000\n",
         "close"},
        {"frmMaccontrol",
         "tool ModelView\nwait 1000\ntool 2D\nwait 800\ntool PageNext\nwait 300\ntool PageNext\n"
         "wait 300\ntool 3D\nwait 2500\ntool Move_Mac\nwait 800\nhits\nhold\n",
         "none"},
        {"QDialog[場面登録]",
         "modal hits\nmodal hold\nmodal key Escape\ntop frmMaccontrol click Push_Toroku\n"
         "await closed QDialog[場面登録] 120000\n",
         "close"},
        {"plenova::dialogs::PlaybackBar[連続場面表示]",
         "top frmMaccontrol click Push_Run\n"
         "await shown plenova::dialogs::PlaybackBar[連続場面表示]\nhits\nhold\n"
         "top plenova::dialogs::PlaybackBar[連続場面表示] click Command1_0\nwait 300\n"
         "top frmMaccontrol click Command1\nwait 300\ntool 2D\nwait 800\n",
         "none"},
        {"frmPage", "tool PageSelect\nwait 600\nhits\nhold\n", "none"},
    };
    std::string script;
    for (const Frame& f : frames) script += f.open;
    LiveRun run(home, path, script);
    ASSERT_TRUE(run.started());
    const bool managed = !qEnvironmentVariableIsEmpty("PLENOVA_WM");
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.window);
        const std::smatch m = run.waitFor("plenova: frame " + Literal(f.window) + " id=(\\d+)\\n");
        ASSERT_FALSE(m.empty()) << run.err();
        const unsigned long id = std::stoul(m[1]);
        EXPECT_EQ(AskedButtons(id), f.buttons);
        // Under a window manager, what it offers: openbox puts minimise on every window with a
        // title bar whatever the window asks (it reads no buttons from the window's hints) and
        // maximise on every window whose size is not fixed: on the main window and the windows
        // with a sizable border, and on no fixed dialog or tool window.
        if (managed) {
            // The manager frames a new window a moment after it shows.
            int top = TitleBarHeight(id);
            for (int i = 0; i < kFramePolls && top < 0; ++i) {
                QThread::msleep(kFramePollMs);
                top = TitleBarHeight(id);
            }
            const std::string offered = AllowedActions(id);
            std::printf("frame %s asks %s; the window manager offers %s, title bar %d\n",
                        f.window.c_str(), f.buttons, offered.c_str(), top);
            if (top < 0) {
                // Not framed while it was up (a box that the script closes at once): what it
                // asks is checked above.
                std::printf("frame %s: not framed by the window manager in time\n",
                            f.window.c_str());
            } else if (std::string(f.buttons) == "none") {
                EXPECT_EQ(top, 0) << "a title bar from the window manager";
            } else {
                EXPECT_GT(top, 0) << "no title bar";
                const bool sizable = f.window == "frmMain" || Sizable(f.window);
                EXPECT_EQ(offered, sizable ? "close min max" : "close min");
            }
        }
        if (f.heldAfter) ASSERT_TRUE(run.goOn()) << run.err();
        // The import dialog's grid cells open the colour and the font box: clicked here, once
        // what the window manager offers for the window up has been read.
        if (f.window == ferroxa) ClickReported(run, "@QTableWidget 2 2");
        if (std::string(f.window) == "Dlg_PaintColorSelect") ClickReported(run, "@QTableWidget 2 3");
    }
    run.finish();
    // The windows' controls answer their clicks here too: the colour and the font box of the
    // import dialog open only from its grid.
    for (const auto& [window, report] : Hits(run.err())) {
        std::printf("frame run: %s controls=%d missed=%zu\n", window.c_str(), report.controls,
                    report.misses.size());
        EXPECT_TRUE(report.misses.empty()) << window << ": " << report.misses.front();
    }
}
#endif

// The choice what to do with a backup that a killed run left behind, shown at the next start
// when its offer to open the backup is declined; its "破棄" leads on to the start dialog.
TEST(FormsProgram, EveryControlOfTheBackupChoiceAnswersAClickAtItsCentre) {
    if (!OnX()) GTEST_SKIP() << "asks the X server which window is where (run under xvfb-run)";
    const testing::ProgramHome home("plenova-backup-forms");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [](document::Document&, document::PageData&) {}));
    ASSERT_EQ(testing::LeaveABackup(home, path).size(), 1u);
    ExpectModalForms(home, {}, {{"backup choice", "", "", {"Dlg_BackupKakunin"}}},
                     "modal box no\nmodal hits\nmodal hold\nmodal click Discard\n"
                     "modal click PushCancel\nstarted\nwait 300\n");
}

// The detail of a beam section, opened from the "..." of its row in the section list once the
// list holds two sections made through the same "..." (the list lives for the run only): the
// second one, so that both arrow buttons step, in the mode of three cross-sections with one
// copied (the paste button offered).
TEST(FormsProgram, EveryControlOfTheBeamSectionDetailAnswersAClickAtItsCentre) {
    if (!OnX()) GTEST_SKIP() << "asks the X server which window is where (run under xvfb-run)";
    const testing::ProgramHome home("plenova-beam-forms");
    // A new section named in the detail and confirmed.
    auto made = [](const char* row, const char* name) {
        return std::string("modal press ") + row + "\nmodal set TextName " + name +
               "\nmodal click OK\n";
    };
    ExpectModalForms(
        home, {QString::fromStdString(WriteSite(home))},
        {{"beam section detail",
          made("Detail_1", "G1") + made("Detail_2", "G2") +
              "modal hits\nmodal hold\nmodal press Detail_2\nmodal set OptionMode_2\n"
              "modal press CommandCopy\nmodal hits\nmodal hold\nmodal key Escape\n"
              "modal key Escape\ntool ListHariDanmen\nwait 300\n",
          "",
          {"Dlg_HaikinHariDanmenList", "Dlg_HaikinHariSu_Pitch"}}});
}

// The settings of a new billboard, as the billboard tool's click opens them once a picture of
// the library installed beside the program is chosen in the picture list; each of its three
// tabs.
TEST(FormsProgram, EveryControlOfTheBillboardSettingsAnswersAClickAtItsCentre) {
    if (!OnX()) GTEST_SKIP() << "asks the X server which window is where (run under xvfb-run)";
    testing::ProgramHome home("plenova-billboard-forms");
    home.setProgram(testing::InstallWithOnePicture(home));
    ExpectModalForms(
        home, {QString::fromStdString(WriteSite(home))},
        {{"billboard settings",
          "modal hits\nmodal hold\nmodal click Command1_0\n"
          "modal hits\nmodal set SSTab1 1\nmodal hits\nmodal set SSTab1 2\nmodal hits\n"
          "modal hold\nmodal key Escape\ntool SetMode_BillBord\nwait 300\n" +
              ClickAt(0.3, 0.3) + "wait 300\n",
          "tool SetMode_Mark\n",
          {"Dlg_BillBordTextureList", "Dlg_BillBord"}}});
}

}  // namespace
}  // namespace plenova::app
