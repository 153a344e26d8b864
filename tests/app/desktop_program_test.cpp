// The program as a desktop user meets it, run as a separate process under the test's display
// (CTest runs these tests again on virtual X screens of 1366 × 768 and 1600 × 1000): every
// dialog opens wholly inside the screen's free area, also beside a pointer at the screen's edge
// and after the property grid widened for its search; Qt's own dialogs speak Japanese; no tool
// of a shown band is hidden for lack of room; the level list's row numbers fit their rows; the
// caption the window system shows names the program once.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "document/document.h"
#include "program_harness.h"

#ifdef PLENOVA_TEST_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace plenova::app {
namespace {

using testing::OnX;
using testing::ProgramHome;

// A page with two levels, a box and a line, so that the level list and the grid have rows.
bool WriteSite(const std::string& path) {
    return testing::WriteOnePageDocument(
        path, [](document::Document& doc, document::PageData& page) {
            page.Kai.redim(0, 2);
            page.Kai(1).KaiName = "1F";
            page.Kai(2).KaiName = "2F";
            page.Kai(2).Takasa = 3500;
            page.KaiCount = 2;
            testing::AddFigure(page, testing::BoxFigure(15000, 10000, 25000, 16500, 0x0000FF));
            doc.PlanBackColor = 0xFFFFFF;
        });
}

struct Placed {
    std::string name;
    QRect frame, screen;
};

// Every "plenova: modal NAME frame … screen …" and "plenova: geometry NAME frame … screen …"
// line of a run.
std::vector<Placed> Placements(const std::string& err) {
    std::vector<Placed> out;
    static const std::regex line(
        "plenova: (?:modal|geometry) (\\S+) frame (-?\\d+) (-?\\d+) (\\d+) (\\d+) screen (-?\\d+) "
        "(-?\\d+) (\\d+) (\\d+)");
    for (std::sregex_iterator it(err.begin(), err.end(), line), end; it != end; ++it) {
        const std::smatch& m = *it;
        auto n = [&](int i) { return std::stoi(m[i]); };
        out.push_back({m[1], QRect(n(2), n(3), n(4), n(5)), QRect(n(6), n(7), n(8), n(9))});
    }
    return out;
}

void ExpectInside(const std::vector<Placed>& placed, const std::string& err) {
    for (const Placed& p : placed) {
        EXPECT_TRUE(p.screen.contains(p.frame))
            << p.name << " at " << p.frame.x() << "," << p.frame.y() << " " << p.frame.width()
            << "×" << p.frame.height() << " on a free area of " << p.screen.width() << "×"
            << p.screen.height() << "\n"
            << err;
    }
}

// The dialogs opened beside a pointer at the right edge of the plan and near its bottom, the
// level list with the size it was last left at (wider than the room right of the pointer), and
// the property grid after its search over every object, when it widens to its columns.
TEST(DesktopProgram, DialogsOpenWhollyInsideTheScreen) {
    const ProgramHome home("plenova-desktop");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteSite(path));
    const std::string err = home.runChecked(
        path,
        // The level list, left wide and tall in the first showing, opened again at the edge.
        "cursor 0.5 0.5\n"
        "modal report\n"
        "modal click Command1_1\n"
        "tool ListLevel\nwait 300\n"
        "cursor 0.995 0.97\n"
        "modal report\n"
        "modal click Command1_1\n"
        "tool ListLevel\nwait 300\n"
        // The property grid, searched over every object.
        "cursor 0.995 0.05\n"
        "modal set Check1_0\n"
        "modal set Push_Kensaku\n"
        "modal report\n"
        "modal click Command1_2\n"
        "tool ObjPropertySet\nwait 500\n",
        120000);
    const std::vector<Placed> placed = Placements(err);
    ASSERT_GE(placed.size(), 3u) << err;
    ExpectInside(placed, err);
}

// A dialog the user made larger than the room beside the pointer keeps its size and still opens
// inside the screen: the level list, remembered at most of the screen's width.
TEST(DesktopProgram, ARememberedLargeLevelListOpensInsideTheScreen) {
    const ProgramHome home("plenova-desktop");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteSite(path));
    const std::string err = home.runChecked(path,
                                            "cursor 0.9 0.6\n"
                                            "modal grow 0.6 0.7\n"
                                            "modal click Command1_1\n"
                                            "tool ListLevel\nwait 300\n"
                                            "modal report\n"
                                            "modal click Command1_1\n"
                                            "tool ListLevel\nwait 300\n");
    const std::vector<Placed> placed = Placements(err);
    ASSERT_EQ(placed.size(), 1u) << err;
    EXPECT_GT(placed[0].frame.width(), placed[0].screen.width() / 2) << err;
    ExpectInside(placed, err);
}

// The small input dialogs open beside the pointer: the page-name dialog, the page copy/move
// dialog, the rounding angle ("Angle1" of the input pop-up) and the options, their left edges
// at one distance right of the pointer, all centred on its height.
TEST(DesktopProgram, PageDialogsOpenBesideThePointer) {
    const ProgramHome home("plenova-desktop");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteSite(path));
    std::string script = "cursor 0.3 0.6\n";
    for (const char* tool : {"PageName", "PageCopy", "Angle1", "Option"})
        script += std::string("modal report\nmodal key Escape\ntool ") + tool + "\nwait 300\n";
    const std::string err = home.runChecked(path, script);
    const std::vector<Placed> placed = Placements(err);
    ASSERT_EQ(placed.size(), 4u) << err;
    const QRect name = placed[0].frame;
    for (std::size_t i = 1; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        const QRect& frame = placed[i].frame;
        // Beside the pointer, unless the screen's right edge (less its border of 300 twips)
        // holds a wider dialog back.
        if (frame.right() < placed[i].screen.right() - 30)
            EXPECT_NEAR(name.left(), frame.left(), 2) << err;
        else
            EXPECT_GT(frame.left(), placed[i].screen.width() / 4) << err;
        EXPECT_NEAR(name.center().y(), frame.center().y(), 2) << err;
    }
    ExpectInside(placed, err);
}

// Qt's standard dialogs: the file dialog (ファイル名, キャンセル) and the question whether to save
// a changed document (はい, いいえ, キャンセル), asked when the program closes.
TEST(DesktopProgram, StandardDialogsSpeakJapanese) {
    const ProgramHome home("plenova-desktop");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteSite(path));
    const testing::ProgramResult r =
        home.runOn(path,
                   // The open dialog's "..." opens Qt's.
                   "modal press Command5\n"
                   "modal report\n"
                   "modal click キャンセル\n"
                   "modal click PushCancel\n"
                   "tool Load\nwait 1500\n"
                   "tool Free\ntool SetMode_Box\n" +
                       testing::ClickAt(0.20, 0.20) + testing::ClickAt(0.35, 0.35) + "wait 300\n");
    ASSERT_TRUE(r.finished) << r.err;
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(r.err, m, std::regex("plenova: modal QFileDialog buttons ([^\n]*)")))
        << r.err;
    EXPECT_NE(m[1].str().find("キャンセル"), std::string::npos) << r.err;
    EXPECT_EQ(m[1].str().find("Cancel"), std::string::npos) << r.err;
    ASSERT_TRUE(
        std::regex_search(r.err, m, std::regex("plenova: modal QFileDialog labels ([^\n]*)")))
        << r.err;
    EXPECT_NE(m[1].str().find("ファイル名"), std::string::npos) << r.err;
    EXPECT_EQ(m[1].str().find("File name"), std::string::npos) << r.err;
    // The question left with its escape button: the program stays open and is ended.
    ASSERT_TRUE(
        std::regex_search(r.err, m, std::regex("plenova: modal QMessageBox buttons ([^\n]*)")))
        << r.err;
    for (const char* text : {"はい", "いいえ", "キャンセル"})
        EXPECT_NE(m[1].str().find(text), std::string::npos) << text << "\n" << r.err;
    EXPECT_EQ(m[1].str().find("Yes"), std::string::npos) << r.err;
    ExpectInside(Placements(r.err), r.err);
}

// Every "plenova: bar NAME hidden=N" line: the tools of each shown band it had no room for.
std::map<std::string, int> HiddenTools(const std::string& err, const std::string& after = {}) {
    std::map<std::string, int> out;
    const std::size_t from = after.empty() ? 0 : err.find(after);
    if (from == std::string::npos) return out;
    static const std::regex line("plenova: bar (\\S+) hidden=(\\d+)");
    for (std::sregex_iterator it(err.begin() + std::ptrdiff_t(from), err.end(), line), end;
         it != end; ++it)
        out[(*it)[1]] = std::max(out[(*it)[1]], std::stoi((*it)[2]));
    return out;
}

// At start, with a box drawn and selected (its size band shown), in the text mode (the text
// band) and in the 3D view (its band with "2D画面に戻る"): no shown band hides a tool.
TEST(DesktopProgram, EveryToolOfAShownBandHasRoom) {
    const ProgramHome home("plenova-desktop");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteSite(path));
    std::string script = "wait 300\nbars\ntool Free\ntool SetMode_Box\n" +
                         testing::ClickAt(0.20, 0.20) + testing::ClickAt(0.35, 0.35) +
                         "wait 300\nreport\nbars\ntool SetMode_Text\nwait 300\nbars\n";
    if (OnX()) script += "tool 3D\nwait 2000\nmark 3d\nbars\ntool 2D\nwait 500\n";
    script += "tool Save\nwait 300\n";
    const std::string err = home.runChecked(path, script);
    const std::map<std::string, int> hidden = HiddenTools(err);
    ASSERT_FALSE(hidden.empty()) << err;
    for (const auto& [band, n] : hidden) EXPECT_EQ(n, 0) << band << "\n" << err;
    EXPECT_TRUE(hidden.count("bandRound")) << err;
    EXPECT_TRUE(hidden.count("bandSize")) << err;
    EXPECT_TRUE(hidden.count("bandText")) << err;
    if (OnX()) EXPECT_TRUE(HiddenTools(err, "plenova: mark 3d").count("Band3D")) << err;
}

// The level list's row numbers stand on one line inside their rows.
TEST(DesktopProgram, TheLevelListsRowNumbersFitTheirRows) {
    const ProgramHome home("plenova-desktop");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteSite(path));
    const std::string err = home.runChecked(path,
                                            "modal rowheader 0\n"
                                            "modal rowheader 1\n"
                                            "modal click Command1_1\n"
                                            "tool ListLevel\nwait 300\n");
    static const std::regex line(
        "plenova: rowheader (\\d+) (\\S*) lines=(\\d+) text=(\\d+) row=(\\d+)");
    int rows = 0;
    for (std::sregex_iterator it(err.begin(), err.end(), line), end; it != end; ++it, ++rows) {
        const std::smatch& m = *it;
        EXPECT_EQ(m[2].str(), std::to_string(std::stoi(m[1]) + 1)) << err;
        EXPECT_EQ(std::stoi(m[3]), 1) << err;
        EXPECT_LE(std::stoi(m[4]), std::stoi(m[5])) << err;
    }
    EXPECT_EQ(rows, 2) << err;
}

// The floating bands open beside the window at the pointer's height: with the pointer at the
// screen's lower right edge, the machine band of a crawler crane (its kind, boom and jib rows,
// wider than a narrow screen in one row) and the billboard band open, and stay when the crane's
// rows change, wholly inside the screen's free area with none of their tools hidden.
TEST(DesktopProgram, FloatingBandsOpenAndStayWhollyOnTheScreen) {
    const ProgramHome home("plenova-desktop");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteSite(path));
    const std::string err = home.runChecked(path,
                                            "cursor 0.99 0.99\n"
                                            "tool SetMode_Machine\nwait 300\n"
                                            "top bandMac geometry\n"
                                            "choose MacSyubetsu クローラークレーン\nwait 300\n"
                                            "mark crawler\n"
                                            "top bandMac geometry\n"
                                            "bars\n"
                                            "cursor 0.99 0.99\n"
                                            "tool SetMode_BillBord\nwait 300\n"
                                            "mark billboard\n"
                                            "top BandBillBoard geometry\n"
                                            "bars\n",
                                            120000);
    const std::vector<Placed> placed = Placements(err);
    std::set<std::string> names;
    for (const Placed& p : placed) names.insert(p.name);
    EXPECT_EQ(names, (std::set<std::string>{"bandMac", "BandBillBoard"})) << err;
    EXPECT_EQ(placed.size(), 3u) << err;
    ExpectInside(placed, err);
    // The crane's rows all shown, and no tool of a shown band (floating or docked) hidden.
    EXPECT_EQ(err.find("plenova: no entry"), std::string::npos) << err;
    const std::map<std::string, int> crane = HiddenTools(err, "plenova: mark crawler");
    EXPECT_TRUE(crane.count("bandMac")) << err;
    for (const auto& [band, n] : crane) EXPECT_EQ(n, 0) << band << "\n" << err;
    const std::map<std::string, int> bill = HiddenTools(err, "plenova: mark billboard");
    EXPECT_TRUE(bill.count("BandBillBoard")) << err;
    for (const auto& [band, n] : bill) EXPECT_EQ(n, 0) << band << "\n" << err;
}

#ifdef PLENOVA_TEST_X11
// The caption the window system shows for window `id`: its _NET_WM_NAME, else WM_NAME.
std::string ShownCaption(unsigned long id) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return "(no display)";
    std::string caption = "(none)";
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    for (const Atom name : {XInternAtom(display, "_NET_WM_NAME", False), Atom(XA_WM_NAME)}) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, id, name, 0, 4096, False,
                               name == XA_WM_NAME ? AnyPropertyType : utf8, &type, &format, &count,
                               &after, &data) == Success &&
            data) {
            caption.assign(reinterpret_cast<const char*>(data), count);
            XFree(data);
            break;
        }
    }
    XCloseDisplay(display);
    return caption;
}

// The caption is the document's own, "Plenova(path)", with nothing added by the platform.
TEST(DesktopProgram, TheCaptionNamesTheProgramOnce) {
    if (!OnX()) GTEST_SKIP() << "reads the caption from an X server (run under xvfb-run)";
    const ProgramHome home("plenova-desktop");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteSite(path));
    // The window stays up, as it is, until its caption has been read from the X server.
    std::ofstream(home.scriptPath()) << "wait 300\ncaption\nhold\n";
    QProcess p;
    ASSERT_TRUE(home.start(p, {QString::fromStdString(path)}, home.grabPath(), home.scriptPath()));
    std::string err;
    std::smatch m;
    const std::regex line("plenova: caption (\\d+) ([^\\n]*)\\n");
    for (int i = 0; i < 300 && !std::regex_search(err, m, line); ++i) {
        p.waitForReadyRead(100);
        err += p.readAllStandardError().toStdString();
    }
    ASSERT_TRUE(std::regex_search(err, m, line)) << err;
    const std::string shown = ShownCaption(std::stoul(m[1]));
    testing::GoOn(home, 1);
    p.waitForFinished(60000);
    EXPECT_EQ(std::string(m[2]), "Plenova(" + path + ")");
    EXPECT_EQ(shown, "Plenova(" + path + ")") << err;
}
#endif

}  // namespace
}  // namespace plenova::app
