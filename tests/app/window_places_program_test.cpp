// Where the program's small windows stand and what stands over what, in the real program on a
// virtual X screen (CTest runs these at 1366 × 768 and 1600 × 1000 without a window manager, and
// under openbox): the scroll pad opens 300 twips in from the main window's lower right corner and
// the walk-through window 160 twips in from its right and 400 up from its bottom, the first time
// too, and the pad is back at its place after the walk view; the page-name and real-size boxes
// show their question whole; a right-click menu stands above the floating band that comes with
// the object it was opened on.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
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

using testing::ClickAt;
using testing::ProgramHome;

bool OnX() {
    return QGuiApplication::platformName() == "xcb";
}


QRect RectOf(const std::smatch& m, int first) {
    return QRect(std::stoi(m[first]), std::stoi(m[first + 1]), std::stoi(m[first + 2]),
                 std::stoi(m[first + 3]));
}

// The frame of window `name` in each "plenova: geometry NAME frame X Y W H" line, in order.
std::vector<QRect> Frames(const std::string& err, const std::string& name) {
    const std::regex line("plenova: geometry " + name + " frame (-?\\d+) (-?\\d+) (\\d+) (\\d+)");
    std::vector<QRect> out;
    for (std::sregex_iterator it(err.begin(), err.end(), line), end; it != end; ++it)
        out.push_back(RectOf(*it, 1));
    return out;
}

// `text` as a regular expression that matches it literally.
std::string Literal(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

// A page of 40 × 30 m with a box on it.
bool WriteSite(const std::string& path) {
    return testing::WriteOnePageDocument(path, [](document::Document&, document::PageData& page) {
        testing::AddFigure(page, testing::BoxFigure(15000, 10000, 25000, 16500, 0x0000FF));
    });
}

// Twips in pixels on the test's screen (the program runs on the same one).
double Pixels(int twips) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96;
    return twips * dpi / 1440.0;
}

// The scroll pad as the program opens it at start-up and the walk-through window as the walk
// view first opens it stand at their places (where the later openings stand), and after the walk
// view the pad is back at its place in the plan.
TEST(WindowPlacesProgram, TheScrollPadAndTheWalkWindowFirstOpenAtTheirPlaces) {
    if (!OnX()) GTEST_SKIP() << "places windows on an X screen (run under xvfb-run)";
    const ProgramHome home("plenova-places");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteSite(path));
    const std::string script =
        "wait 500\ntop frmMain geometry\ntop Dlg_Scrooll geometry\n"
        "tool 3D\nwait 1500\ntool WalkthroughView\nwait 1000\n"
        "top dlgWalktrough geometry\ntop Dlg_Scrooll geometry\ntool 2D\nwait 500\n"
        "top Dlg_Scrooll geometry\n";
    const std::string err = home.runChecked(path, script + "tool Save\nwait 300\n", 120000);
    const std::vector<QRect> main = Frames(err, "frmMain");
    const std::vector<QRect> pad = Frames(err, "Dlg_Scrooll");
    ASSERT_EQ(main.size(), 1u) << err;
    ASSERT_EQ(pad.size(), 3u) << err;
    // QRect's right() and bottom() are the last pixel's: the edges are one further.
    const QRect m = main[0];
    EXPECT_NEAR(m.right() - pad[0].right(), Pixels(300), 1.5) << err;
    EXPECT_NEAR(m.bottom() - pad[0].bottom(), Pixels(300), 1.5) << err;
    const std::vector<QRect> walk = Frames(err, "dlgWalktrough");
    ASSERT_EQ(walk.size(), 1u) << err;
    EXPECT_NEAR(m.right() - walk[0].right(), Pixels(160), 1.5) << err;
    EXPECT_NEAR(m.bottom() - walk[0].bottom(), Pixels(400), 1.5) << err;
    // Back in the plan the pad stands at its place again.
    EXPECT_EQ(pad[2], pad[0]) << err;
}

// The main window and the print preview open maximised: each fills the free area of the
// screen, with a window manager (which maximises them) and without one (where the program gives
// them that area itself).
TEST(WindowPlacesProgram, TheMainWindowAndThePrintPreviewFillTheScreen) {
    if (!OnX()) GTEST_SKIP() << "places windows on an X screen (run under xvfb-run)";
    const ProgramHome home("plenova-maximised");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteSite(path));
    const std::string script =
        "wait 500\ntop frmMain geometry\ntool Preview\nwait 1000\ntop Frm_Preview geometry\n"
        "top Frm_Preview click PushClose\nwait 300\n";
    const std::string err = home.runChecked(path, script, 120000);
    for (const char* name : {"frmMain", "Frm_Preview"}) {
        SCOPED_TRACE(name);
        std::smatch m;
        const std::regex line(std::string("plenova: geometry ") + name +
                              " frame (-?\\d+) (-?\\d+) (\\d+) (\\d+) screen (-?\\d+) (-?\\d+) "
                              "(\\d+) (\\d+)");
        ASSERT_TRUE(std::regex_search(err, m, line)) << err;
        EXPECT_EQ(RectOf(m, 1), RectOf(m, 5)) << err;
    }
}

// The question a dialog asks in its caption is read whole: under a window manager the dialog
// is wide enough for the caption with the title bar's buttons beside it; without one, whose
// windows have no title bar, the question stands inside the dialog.
TEST(WindowPlacesProgram, TheCaptionsQuestionIsReadWhole) {
    const ProgramHome home("plenova-captions");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteSite(path));
    // The new page's name, and the real size measured with the scale tool (two clicks).
    const std::string err = home.runChecked(
        path,
        "wait 300\nmodal report\nmodal click ｷｬﾝｾﾙ\ntool PageAdd\nwait 300\n"
        "tool SetMode_Scale\nwait 200\n" +
            ClickAt(0.3, 0.5) + "modal report\nmodal click ｷｬﾝｾﾙ\n" + ClickAt(0.6, 0.5) +
            "wait 300\ntool Save\nwait 300\n",
        120000);
    const std::map<std::string, std::string> questions = {
        {"新規 : ページ名の設定", "DlgInpPageName"},
        {"実寸(㎜)を入力してください。", "ZDataInput"}};
    for (const auto& [question, dialog] : questions) {
        std::smatch m;
        const std::string name = "(\\S*" + dialog + "\\S*)";
        ASSERT_TRUE(std::regex_search(
            err, m, std::regex("plenova: modal " + name + " title " + Literal(question) + " box")))
            << question << "\n"
            << err;
        const std::string shown = Literal(m[1]);
        ASSERT_TRUE(std::regex_search(
            err, m,
            std::regex("plenova: modal " + shown + " frame (-?\\d+) (-?\\d+) (\\d+) (\\d+) screen")))
            << err;
        const QRect frame = RectOf(m, 1);
        ASSERT_TRUE(std::regex_search(
            err, m, std::regex("plenova: modal " + shown + " decoration (\\d+) (\\d+) (\\d+) (\\d+)")))
            << err;
        const bool titleBar = std::stoi(m[2]) > 0;
        ASSERT_TRUE(std::regex_search(err, m,
                                      std::regex("plenova: modal " + shown + " labels ([^\\n]*)")))
            << err;
        const std::string labels = m[1];
        if (titleBar) {
            // The caption with an icon and three buttons beside it.
            const QFontMetrics fm(QApplication::font());
            EXPECT_GE(frame.width(),
                      fm.horizontalAdvance(QString::fromStdString(question)) + 4 * fm.height())
                << question << "\n"
                << err;
        } else {
            EXPECT_NE(labels.find(question), std::string::npos) << question << "\n" << err;
        }
    }
}

#ifdef PLENOVA_TEST_X11
// The program's shown windows in the X server's stacking order, bottom first: their frames (the
// windows the window manager made round them, or themselves without one) and whether they are
// pop-ups (override-redirect, as menus are).
struct Stacked {
    std::string name;  // its caption (WM_NAME)
    bool popup = false;
};

// The caption of window `w`, or of the first window inside it that has one (a window manager
// puts the program's windows inside frames of its own), `depth` levels down at most.
std::string NameOf(Display* display, Window w, int depth) {
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long length = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, w, XInternAtom(display, "_NET_WM_NAME", False), 0, 4096,
                           False, utf8, &type, &format, &length, &after, &data) == Success &&
        data) {
        std::string name(reinterpret_cast<const char*>(data), length);
        XFree(data);
        if (!name.empty()) return name;
    }
    if (depth <= 0) return {};
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::string name;
    if (XQueryTree(display, w, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && name.empty(); ++i)
            name = NameOf(display, children[i], depth - 1);
        if (children) XFree(children);
    }
    return name;
}

std::vector<Stacked> StackingOrder() {
    std::vector<Stacked> out;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return out;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable)
                continue;
            out.push_back({NameOf(display, children[i], 3), a.override_redirect != 0});
        }
        if (children) XFree(children);
    }
    XCloseDisplay(display);
    return out;
}

// The right-click menu of a selected scaffold and of a selected crane, each opened while the
// floating band of the selection is up: the menu stands above the band.
TEST(WindowPlacesProgram, ARightClickMenuStandsAboveTheFloatingBands) {
    if (!OnX()) GTEST_SKIP() << "reads the windows' order from an X server (run under xvfb-run)";
    struct Case {
        const char* what;
        std::string draw;  // the object, drawn on an empty page; then 指定
        double x, y;       // a point of it on the plan
        const char* band;  // the caption of the floating band its selection shows
    };
    const Case cases[] = {
        {"scaffold",
         "tool SetMode_Ashiba\n" + ClickAt(0.20, 0.80) + "move 0.30 0.80\nwait 20\n" +
             "move 0.60 0.80\nwait 20\nmodal click Command2_1\n" + ClickAt(0.60, 0.80),
         0.40, 0.80, "建枠"},
        {"crane",
         "tool SetMode_Machine\n" + ClickAt(0.50, 0.60) + "move 0.55 0.60\n" +
             ClickAt(0.60, 0.60) + "move 0.50 0.55\n" + ClickAt(0.50, 0.50),
         0.50, 0.60, "クレーン"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramHome home("plenova-menus");
        const std::string path = (home.root / "site.ZVQ").string();
        ASSERT_TRUE(testing::WriteOnePageDocument(path, [](auto&, auto&) {}));
        const std::string x = std::to_string(c.x), y = std::to_string(c.y);
        // Selected by a click (its band comes), then the right-click menu, which stays open: the
        // test reads the screen while it is up.
        std::ofstream(home.scriptPath())
            << "wait 300\ntool Free\n" << c.draw << "wait 300\ntool SetMode_Mark\nwait 200\n"
            << ClickAt(c.x, c.y) << "wait 500\nmark menu\npress 2 " << x << " " << y
            << "\nrelease 2 " << x << " " << y << "\nwait 200\n";
        QProcess p;
        ASSERT_TRUE(
            home.start(p, {QString::fromStdString(path)}, home.grabPath(), home.scriptPath()));
        std::string err;
        for (int i = 0; i < 300 && err.find("plenova: mark menu") == std::string::npos; ++i) {
            p.waitForReadyRead(100);
            err += p.readAllStandardError().toStdString();
        }
        // The menu is up and the window system has drawn it.
        p.waitForReadyRead(2000);
        err += p.readAllStandardError().toStdString();
        const std::vector<Stacked> order = StackingOrder();
        p.kill();
        p.waitForFinished(10000);
        ASSERT_NE(err.find("plenova: mark menu"), std::string::npos) << err;

        int bandAt = -1, menuAt = -1;
        std::string names;
        for (int i = 0; i < static_cast<int>(order.size()); ++i) {
            if (order[i].name == c.band) bandAt = i;
            if (order[i].popup) menuAt = i;
            names += (order[i].popup ? "[pop-up] " : "") + order[i].name + " | ";
        }
        ASSERT_GE(bandAt, 0) << c.band << " not on the screen: " << names << "\n" << err;
        ASSERT_GE(menuAt, 0) << "no menu on the screen: " << names << "\n" << err;
        EXPECT_GT(menuAt, bandAt) << "the menu stands under " << c.band << ": " << names;
    }
}
#endif

}  // namespace
}  // namespace plenova::app
