// Where the program's small windows stand and what stands over what, in the real program on a
// virtual X screen (CTest runs these at 1366 × 768 and 1600 × 1000 without a window manager, and
// under openbox): the scroll pad opens 300 twips in from the main window's lower right corner and
// the walk-through window 160 twips in from its right and 400 up from its bottom, the first time
// too, and the pad is back at its place after the walk view; the page-name and real-size boxes
// show their question whole; a right-click menu stands above the floating band that comes with
// the object it was opened on, and a modal dialog above every floating band; a dialog opened
// beside the cursor at the foot of the screen stands wholly on it, its frame included.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "document/document.h"
#include "live_run.h"
#include "program_harness.h"

#ifdef PLENOVA_TEST_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace plenova::app {
namespace {

using testing::ClickAt;
using testing::Literal;
using testing::OnX;
using testing::ProgramHome;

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
        "placed\ntop frmMain geometry\ntop Dlg_Scrooll geometry\n"
        "tool 3D\ntool WalkthroughView\nplaced\n"
        "top dlgWalktrough geometry\ntop Dlg_Scrooll geometry\ntool 2D\nplaced\n"
        "top Dlg_Scrooll geometry\n";
    const std::string err = home.runChecked(path, script + "tool Save\nwait 300\n");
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

// The walk-through window's viewpoint tools show their captions whole on their buttons, the
// "..." of the three that open a question included.
TEST(WindowPlacesProgram, TheWalkWindowsToolsShowTheirWholeCaptions) {
    if (!OnX()) GTEST_SKIP() << "the walk view needs OpenGL (run under xvfb-run)";
    const ProgramHome home("plenova-walk-captions");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteSite(path));
    const std::string script = "wait 500\ntool 3D\nwait 1500\ntool WalkthroughView\nwait 1000\n"
                               "top dlgWalktrough buttons\ntool ModelView\nwait 500\ntool 2D\n"
                               "wait 500\n";
    const std::string err = home.runChecked(path, script + "tool Save\nwait 300\n");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(err, m, std::regex("plenova: buttons dlgWalktrough ([^\n]*)\n")))
        << err;
    std::vector<std::string> shown;
    std::stringstream list(m[1].str());
    for (std::string b; std::getline(list, b, '|');) shown.push_back(b);
    for (const char* caption : {"次に追加(A)...", "前に追加(&B)...", "削除(&D)...", "更新(&U)"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), caption), shown.end())
            << caption << " among " << m[1];
}

// The scaffold editor that opens on a new scaffold stands beside the cursor, where the
// scaffold's last click was: its left edge 300 twips right of the cursor and its middle at the
// cursor's height, kept 300 twips inside the screen's free area.
TEST(WindowPlacesProgram, TheScaffoldEditorOfANewScaffoldOpensBesideTheCursor) {
    if (!OnX()) GTEST_SKIP() << "places windows on an X screen (run under xvfb-run)";
    const ProgramHome home("plenova-scaffold-editor");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(testing::WriteOnePageDocument(path, [](auto&, auto&) {}));
    const auto click = [](const char* x, const char* y) {
        const std::string at = std::string(x) + " " + y;
        return "at move " + at + "\nat press 1 " + at + "\nat release 1 " + at + "\nwait 100\n";
    };
    // The scaffold tool: two clicks along the page, the editor answered when it has shown.
    const std::string script = "wait 300\ntool Free\ntool SetMode_Ashiba\nwait 200\n" +
                               click("0.16", "0.55") + "at move 0.20 0.55\nwait 20\n" +
                               "modal report\nmodal click Command2_1\n" + click("0.25", "0.55") +
                               "wait 300\ncounts\ntool Save\nwait 300\n";
    const std::string err = home.runChecked(path, script);
    EXPECT_NE(err.find("plenova: objects ZU=0 MC=0 AS=1 "), std::string::npos) << err;
    // The cursor of the last click, and the editor as it showed.
    std::smatch m;
    const std::regex press(R"(plenova: at press \S+ \S+ on \S+ screen (-?\d+) (-?\d+)\n)");
    QPoint cursor;
    for (std::sregex_iterator i(err.begin(), err.end(), press), e; i != e; ++i)
        cursor = QPoint(std::stoi((*i)[1]), std::stoi((*i)[2]));
    ASSERT_TRUE(std::regex_search(
        err, m,
        std::regex(R"(plenova: modal frmAshiba frame (-?\d+) (-?\d+) (\d+) (\d+) screen (-?\d+) )"
                   R"((-?\d+) (\d+) (\d+)\n)")))
        << err;
    const QRect frame = RectOf(m, 1), area = RectOf(m, 5);
    const double margin = Pixels(300);
    double left = cursor.x() + margin, top = cursor.y() - frame.height() / 2.0;
    left = std::min(std::max(left, area.left() + margin),
                    area.left() + area.width() - margin - frame.width());
    top = std::min(std::max(top, area.top() + margin),
                   area.top() + area.height() - margin - frame.height());
    EXPECT_NEAR(frame.left(), left, 2) << "cursor " << cursor.x() << "," << cursor.y() << "\n"
                                       << err;
    EXPECT_NEAR(frame.top(), top, 2) << "cursor " << cursor.x() << "," << cursor.y() << "\n"
                                     << err;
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
        "placed\ntop frmMain geometry\ntool Preview\nplaced\ntop Frm_Preview geometry\n"
        "top Frm_Preview click PushClose\nwait 300\n";
    const std::string err = home.runChecked(path, script);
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
    const std::string err =
        home.runChecked(path,
                        "wait 300\nmodal report\nmodal click ｷｬﾝｾﾙ\ntool PageAdd\nwait 300\n"
                        "tool SetMode_Scale\nwait 200\n" +
                            ClickAt(0.3, 0.5) + "modal report\nmodal click ｷｬﾝｾﾙ\n" +
                            ClickAt(0.6, 0.5) + "wait 300\ntool Save\nwait 300\n");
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

// The window a window manager made round the client window `w` (the child of the root that
// holds it), or `w` itself when it has no frame.
Window FrameOf(Display* display, Window w) {
    for (;;) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, w, &root, &parent, &children, &count)) return w;
        if (children) XFree(children);
        if (parent == 0 || parent == root) return w;
        w = parent;
    }
}

// The widest mapped window among the children of `w` and their children, `depth` levels down,
// that lies inside the frame's title bar (above the client window's top `clientTop`): the label
// where the window manager writes the caption (its buttons and icon are small squares).
Window TitleLabel(Display* display, Window w, int clientTop, int depth, int originY = 0) {
    Window best = 0;
    int bestWidth = 0;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, w, &root, &parent, &children, &count)) return 0;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable) continue;
        const int top = originY + a.y;
        if (top + a.height > clientTop) continue;  // not inside the title bar
        // A label is wider than high and holds no windows of its own.
        Window r2 = 0, p2 = 0;
        Window* inner = nullptr;
        unsigned int n = 0;
        XQueryTree(display, children[i], &r2, &p2, &inner, &n);
        if (inner) XFree(inner);
        if (n == 0 && a.width > 2 * a.height && a.width > bestWidth && a.height > 4) {
            best = children[i];
            bestWidth = a.width;
        }
        if (depth > 0 && n > 0) {
            const Window deeper = TitleLabel(display, children[i], clientTop, depth - 1, top);
            XWindowAttributes d;
            if (deeper && XGetWindowAttributes(display, deeper, &d) && d.width > bestWidth) {
                best = deeper;
                bestWidth = d.width;
            }
        }
    }
    if (children) XFree(children);
    return best;
}

// How the caption of client window `client` shows in its title bar: the width of its label and
// the width its text takes there (from the first to the last column of pixels that differ from
// the label's background, the most common column). A cut caption is shortened with an ellipsis
// to the label's width.
struct ShownCaption {
    int label = 0;
    int text = 0;
};
ShownCaption CaptionShown(Display* display, Window client) {
    ShownCaption out;
    const Window frame = FrameOf(display, client);
    if (frame == client) return out;
    Window child = 0;
    int x = 0, clientTop = 0;
    XTranslateCoordinates(display, client, frame, 0, 0, &x, &clientTop, &child);
    const Window label = TitleLabel(display, frame, clientTop, 3);
    XWindowAttributes a;
    if (!label || !XGetWindowAttributes(display, label, &a)) return out;
    out.label = a.width;
    XImage* image =
        XGetImage(display, label, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!image) return out;
    std::vector<std::string> columns(a.width);
    for (int cx = 0; cx < a.width; ++cx)
        for (int cy = 0; cy < a.height; ++cy)
            columns[cx] += std::to_string(XGetPixel(image, cx, cy)) + ',';
    XDestroyImage(image);
    std::map<std::string, int> counts;
    for (const std::string& c : columns) ++counts[c];
    const auto background = std::max_element(
        counts.begin(), counts.end(), [](const auto& l, const auto& r) { return l.second < r.second; });
    int first = -1, last = -1;
    for (int cx = 0; cx < a.width; ++cx) {
        if (columns[cx] == background->first) continue;
        if (first < 0) first = cx;
        last = cx;
    }
    out.text = first < 0 ? 0 : last - first + 1;
    return out;
}

// How often, and how far apart, the test reads what the X server shows until it is as the test
// waits for it (a title bar drawn, a window framed or raised): the window manager frames, draws
// and raises a new window a moment after the window shows, later on a busy machine.
constexpr int kXReads = 1200, kXReadMs = 50;

// The caption as the window manager writes it whole: in the title bar of a wide window of the
// test's own, the width its text takes, once the title bar shows the same text on two readings
// in a row.
int WholeCaptionWidth(const QString& caption) {
    QWidget wide;
    wide.setWindowTitle(caption);
    wide.resize(900, 120);
    wide.show();
    int width = 0, before = -1;
    Display* display = XOpenDisplay(nullptr);
    for (int i = 0; i < kXReads && display && (width == 0 || width != before); ++i) {
        QApplication::processEvents();
        QThread::msleep(kXReadMs);
        QApplication::processEvents();
        before = width;
        width = CaptionShown(display, static_cast<Window>(wide.winId())).text;
    }
    if (display) XCloseDisplay(display);
    return width;
}

// Under a window manager the question a dialog asks in its caption shows whole in the title bar,
// as the window manager writes it (not cut to "新規 : … 名の設定"): the text in the dialog's title
// bar is as wide as in a window wide enough for it.
TEST(WindowPlacesProgram, TheCaptionsQuestionShowsWholeInTheTitleBar) {
    if (!OnX() || qEnvironmentVariableIsEmpty("PLENOVA_WM"))
        GTEST_SKIP() << "reads the title bars of a window manager (run under scripts/with-openbox)";
    const std::vector<std::string> questions = {"新規 : ページ名の設定",
                                                "実寸(㎜)を入力してください。"};
    std::map<std::string, int> whole;
    for (const std::string& q : questions) {
        whole[q] = WholeCaptionWidth(QString::fromStdString(q));
        ASSERT_GT(whole[q], 0) << q;
    }
    const ProgramHome home("plenova-captions");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteSite(path));
    // Each dialog tells its window's id and where its ｷｬﾝｾﾙ shows, and stays up until the test
    // has read its title bar and clicks ｷｬﾝｾﾙ.
    const std::string answer = "modal hits\nmodal where CancelButton\n";
    testing::LiveRun run(
        home, path,
        "wait 300\n" + answer + "tool PageAdd\nwait 300\ntool SetMode_Scale\nwait 200\n" +
            ClickAt(0.3, 0.5) + answer + ClickAt(0.6, 0.5) + "wait 300\ntool Save\nwait 300\n");
    ASSERT_TRUE(run.started());
    std::map<std::string, ShownCaption> shown;
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    for (std::size_t d = 0; d < questions.size(); ++d) {
        const std::smatch m = run.waitFor(R"(plenova: frame (\S+) id=(\d+)\n)");
        if (m.empty()) break;
        const std::string title = m[1];
        const Window id = static_cast<Window>(std::stoull(m[2]));
        // The whole width of the question the title names (the report names a window by its
        // class and caption, spaces as "_").
        int want = 0;
        for (const auto& [q, width] : whole) {
            std::string key = q;
            std::replace(key.begin(), key.end(), ' ', '_');
            if (title.find(key) != std::string::npos) want = width;
        }
        // Read once the window manager has framed it and drawn its caption as wide as the whole
        // one (the title bar may show it cut for a moment while the dialog takes its place);
        // the last reading stands when it never gets so wide.
        ShownCaption c;
        for (int i = 0; i < kXReads; ++i) {
            if (i > 0) QThread::msleep(kXReadMs);
            c = CaptionShown(display, id);
            if (c.text > 0 && std::abs(c.text - want) <= 1) break;
        }
        shown[title] = c;
        testing::ClickReported(run, "CancelButton");
    }
    XCloseDisplay(display);
    const std::string& err = run.finish();
    EXPECT_EQ(run.exitCode(), 0) << err;
    for (const std::string& q : questions) {
        // The hits report names a window by its class and caption, spaces as "_".
        std::string key = q;
        for (char& ch : key)
            if (ch == ' ') ch = '_';
        const auto it = std::find_if(shown.begin(), shown.end(), [&](const auto& e) {
            return e.first.find(key) != std::string::npos;
        });
        ASSERT_NE(it, shown.end()) << q << "\n" << err;
        EXPECT_NEAR(it->second.text, whole[q], 1)
            << q << ": label " << it->second.label << " px, its text " << it->second.text
            << " px, the whole caption " << whole[q] << " px";
    }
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

// A modal dialog stands above every band: the billboard settings dialog stands above the
// floating billboard band, opened by the billboard tool's click on the plan (after the picture
// list) and from the right-click menu of a billboard (whose band comes with the selection made
// by that click), and its button takes a click through the X server.
TEST(WindowPlacesProgram, AModalDialogStandsAboveTheFloatingBand) {
    if (!OnX()) GTEST_SKIP() << "reads the windows' order from an X server (run under xvfb-run)";
    struct Case {
        const char* what;
        std::string open;  // script lines that open the dialog (after its answers)
    };
    const Case cases[] = {
        {"the billboard tool's click",
         "tool SetMode_BillBord\nwait 300\nmodal click Command1_0\nmodal hits\n"
         "modal where Command1_1\n" +
             ClickAt(0.2, 0.2)},
        {"the right-click menu of a billboard",
         "tool SetMode_Mark\nwait 200\nmodal menu 画像・サイズ変更(G)\nmodal hits\n"
         "modal where Command1_1\npress 2 0.5 0.5\nrelease 2 0.5 0.5\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramHome home("plenova-modal-band");
        home.setProgram(testing::InstallWithOnePicture(home));
        const std::string path = (home.root / "site.ZVQ").string();
        // A billboard across the page's middle.
        ASSERT_TRUE(testing::WriteOnePageDocument(path, [](auto&, document::PageData& page) {
            document::ZukeiData b = testing::BillboardFigure(17000, 23000, 15000, 3000, 0);
            b.LineCr = 0xFF;
            b.LineWidth = 1;
            testing::AddFigure(page, b);
        }));
        // The dialog stays up until the test clicks its ｷｬﾝｾﾙ.
        testing::LiveRun run(home, path, "wait 300\n" + c.open + "wait 300\nmodal box no\n");
        ASSERT_TRUE(run.started());
        const std::smatch at = run.waitFor("plenova: where Command1_1 (-?\\d+) (-?\\d+)\\n");
        ASSERT_FALSE(at.empty()) << run.err();
        // Both windows on the screen, the dialog above the band (read again for a while while
        // it is not).
        const std::string dialog = "ビルボード設定", band = "ビルボード";
        int dialogAt = -1, bandAt = -1;
        std::string names;
        for (int i = 0; i < kXReads && (dialogAt < 0 || bandAt < 0 || dialogAt < bandAt); ++i) {
            if (i > 0) QThread::msleep(kXReadMs);
            const std::vector<Stacked> order = StackingOrder();
            dialogAt = bandAt = -1;
            names.clear();
            for (int k = 0; k < static_cast<int>(order.size()); ++k) {
                if (order[k].name == dialog) dialogAt = k;
                if (order[k].name == band) bandAt = k;
                names += order[k].name + " | ";
            }
        }
        ASSERT_GE(dialogAt, 0) << "no settings dialog on the screen: " << names;
        ASSERT_GE(bandAt, 0) << "no billboard band on the screen: " << names;
        EXPECT_GT(dialogAt, bandAt) << "the dialog stands under the band: " << names;
        // Its button answers a click where it shows.
        ASSERT_TRUE(testing::XClick(std::stoi(at[1]), std::stoi(at[2])));
        run.finish(60000);
        EXPECT_EQ(run.exitCode(), 0) << run.err();
    }
}

// A dialog opened beside the cursor near the bottom of the screen stands wholly on the screen
// as the X server shows it, the frame a window manager puts round it included: the viewpoint
// list editor, opened by a click through the X server on its tool at the foot of the
// walk-through window. A window manager frames a window a moment after it is shown, and the
// title bar it adds above the window pushes the window's foot down by its height.
TEST(WindowPlacesProgram, ADialogOpenedNearTheBottomStaysOnTheScreenOnceFramed) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const bool managed = !qEnvironmentVariableIsEmpty("PLENOVA_WM");
    const ProgramHome home("plenova-framed-place");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteSite(path));
    // The editor tells its window's id and stays up until the test closes it with Escape.
    testing::LiveRun run(home, path,
                         "tool 3D\ntool WalkthroughView\nplaced\nmodal hits\n"
                         "where dlgWalktrough/EdltList\nawait closed dlgWalktroughVpList 60000\n"
                         "mark end\n");
    ASSERT_TRUE(run.started());
    testing::ClickReported(run, "dlgWalktrough/EdltList");
    const std::smatch id = run.waitFor("plenova: frame dlgWalktroughVpList id=(\\d+)\\n");
    ASSERT_FALSE(id.empty()) << run.err();
    const Window client = static_cast<Window>(std::stoull(id[1]));
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XWindowAttributes root;
    XGetWindowAttributes(display, DefaultRootWindow(display), &root);
    const QRect screen(0, 0, root.width, root.height);
    // The dialog's frame as the X server shows it, read until the window manager (where there
    // is one) has framed it and it stands on the screen, a minute at most.
    QRect frame;
    bool framed = false;
    for (int i = 0; i < kXReads; ++i) {
        if (i > 0) QThread::msleep(kXReadMs);
        const Window outer = FrameOf(display, client);
        XWindowAttributes a;
        if (!XGetWindowAttributes(display, outer, &a) || a.map_state != IsViewable) continue;
        framed = outer != client;
        frame = QRect(a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width);
        if ((framed || !managed) && screen.contains(frame)) break;
    }
    XCloseDisplay(display);
    EXPECT_TRUE(framed || !managed) << "the window manager did not frame the editor";
    EXPECT_TRUE(screen.contains(frame))
        << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
        << frame.height() << " on a screen of " << screen.width() << "x" << screen.height();
    // Opened near the bottom, as the walk window's foot is: its place was kept inside there.
    EXPECT_GT(frame.bottom(), screen.bottom() - frame.height() / 2)
        << "the editor opened too high to tell";
    ASSERT_TRUE(testing::XKeys("key", {"Escape"})) << "xdotool failed";
    EXPECT_FALSE(run.waitFor("plenova: closed dlgWalktroughVpList yes\\n").empty()) << run.err();
    run.finish(60000);
}

// Where the plan shows the page, as a "mapping" line and the "layout" line after it report it:
// the plan's window onto the page (mm; Y up) and the plan's rectangle on the screen.
struct PlanOnScreen {
    double left = 0, bottom = 0, right = 0, top = 0;
    QRect plan;
    // The screen point where the plan shows the page's point (x, y).
    QPointF at(double x, double y) const {
        return {plan.x() + (x - left) / (right - left) * plan.width(),
                plan.y() + (top - y) / (top - bottom) * plan.height()};
    }
};

std::optional<PlanOnScreen> NextPlanOnScreen(testing::LiveRun& run) {
    PlanOnScreen p;
    QRect inWindow;
    {
        const std::smatch m = run.waitFor(
            R"(plenova: mapping (-?[\d.]+) (-?[\d.]+) (-?[\d.]+) (-?[\d.]+) plan (-?\d+) (-?\d+) )"
            R"((\d+) (\d+)\n)");
        if (m.empty()) return std::nullopt;
        p.left = std::stod(m[1]);
        p.bottom = std::stod(m[2]);
        p.right = std::stod(m[3]);
        p.top = std::stod(m[4]);
        inWindow = RectOf(m, 5);
    }
    const std::smatch l = run.waitFor(
        R"(plenova: layout window -?\d+ -?\d+ \d+ \d+ inner (-?\d+) (-?\d+) (\d+) (\d+)\n)");
    if (l.empty()) return std::nullopt;
    p.plan = inWindow.translated(std::stoi(l[1]), std::stoi(l[2]));
    return p;
}

// The smallest rectangle that holds every pixel of the screen inside `area` showing a plain
// red (the box's line and fill); empty when none does.
QRect RedOnScreen(const QRect& area) {
    QRect found;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return found;
    XWindowAttributes root;
    XGetWindowAttributes(display, DefaultRootWindow(display), &root);
    const QRect shown = area.intersected(QRect(0, 0, root.width, root.height));
    XImage* image = shown.isEmpty() ? nullptr
                                    : XGetImage(display, DefaultRootWindow(display), shown.x(),
                                                shown.y(), shown.width(), shown.height(),
                                                AllPlanes, ZPixmap);
    if (image) {
        int x0 = shown.width(), y0 = shown.height(), x1 = -1, y1 = -1;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const unsigned long px = XGetPixel(image, x, y);
                const int r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
                if (r < 200 || g > 60 || b > 60) continue;
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        if (x1 >= 0) found = QRect(QPoint(x0, y0), QPoint(x1, y1)).translated(shown.topLeft());
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return found;
}

// RedOnScreen once the screen shows the plan's picture: the program reports the picture painted
// a moment before the X server shows it, so the screen is read again until it shows some red
// (a minute at most).
QRect ShownRedOnScreen(const QRect& area) {
    QRect now;
    for (int i = 0; i < 1200 && now.isEmpty(); ++i) {
        if (i > 0) QThread::msleep(50);
        now = RedOnScreen(area);
    }
    return now;
}

// A page of 40 × 30 m on a white plan with a red box on it, and the program opened on it, the
// plan's mapping reported before and after the user's click on 指定 (the first band change
// after the document was read: the band of the tool that was on goes).
const std::string kOpenThenMark =
    "placed\nawait mapping\nlayout\nwhere tool:SetMode_Mark\n"
    "await state tool:SetMode_Mark = checked\n"
    "await mapping\nlayout\n";

bool WriteRedBoxSite(const std::string& path) {
    return testing::WriteOnePageDocument(path, [](document::Document& doc, document::PageData& page) {
        doc.PlanBackColor = 0xFFFFFF;
        testing::AddFigure(page, testing::BoxFigure(15000, 10000, 25000, 16500, 0x0000FF));
    });
}

// The first band change after a document was read (指定 clicked through the X server, its band
// going) leaves the drawing where it was on the screen, as every later band change does: the
// box read from the screen before and after stands on the same pixels, and the plan shows each
// point of the page at the same pixel, so that a click aimed from the picture shown lands on what
// it was aimed at.
TEST(WindowPlacesProgram, TheDrawingStaysPutWhenTheFirstToolAfterOpeningChangesTheBands) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const ProgramHome home("plenova-first-band");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteRedBoxSite(path));
    // The program stays up, its plan on the screen, until the test has read it and clicks the
    // box tool (the script's end closes the program: a read after it found no window).
    testing::LiveRun run(home, path,
                         kOpenThenMark +
                             "where tool:SetMode_Box\nawait state tool:SetMode_Box = checked\n"
                             "mark end\n");
    ASSERT_TRUE(run.started());
    const std::optional<PlanOnScreen> before = NextPlanOnScreen(run);
    ASSERT_TRUE(before) << run.err();
    const QRect box = ShownRedOnScreen(before->plan);
    ASSERT_FALSE(box.isEmpty()) << "no box on the screen\n" << run.err();
    // The box stands where the program says it draws it.
    EXPECT_NEAR(box.left(), before->at(15000, 16500).x(), 2) << run.err();
    EXPECT_NEAR(box.top(), before->at(15000, 16500).y(), 2) << run.err();
    testing::ClickReported(run, "tool:SetMode_Mark");
    ASSERT_FALSE(run.waitFor("plenova: state tool:SetMode_Mark checked\\n").empty()) << run.err();
    const std::optional<PlanOnScreen> after = NextPlanOnScreen(run);
    ASSERT_TRUE(after) << run.err();
    ASSERT_NE(after->plan, before->plan) << "no band came or went\n" << run.err();
    const QRect moved = ShownRedOnScreen(after->plan);
    EXPECT_EQ(moved, box) << "the box stood at " << box.x() << "," << box.y() << " "
                          << box.width() << "x" << box.height() << ", now at " << moved.x()
                          << "," << moved.y() << " " << moved.width() << "x" << moved.height()
                          << "\n" << run.err();
    for (const QPointF& p : {QPointF(15000, 16500), QPointF(25000, 10000), QPointF(20000, 13000)}) {
        EXPECT_NEAR(after->at(p.x(), p.y()).x(), before->at(p.x(), p.y()).x(), 0.5) << run.err();
        EXPECT_NEAR(after->at(p.x(), p.y()).y(), before->at(p.x(), p.y()).y(), 0.5) << run.err();
    }
    testing::ClickReported(run, "tool:SetMode_Box");
    ASSERT_FALSE(run.waitFor("plenova: state tool:SetMode_Box checked\\n").empty()) << run.err();
    ASSERT_FALSE(run.waitFor("plenova: mark end\\n").empty()) << run.err();
    run.finish(60000);
    EXPECT_EQ(run.exitCode(), 0) << run.err();
}

// A property dialog opened beside the cursor stands with its middle at the cursor's height and
// its left edge 300 twips right of it, its frame (title bar included, under a window manager)
// counted: the box's level dialog, opened from the box's right-click menu in the middle of the
// plan, its entry chosen by its key, all through the X server.
TEST(WindowPlacesProgram, APropertyDialogStandsWithItsMiddleAtTheCursorsHeight) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const bool managed = !qEnvironmentVariableIsEmpty("PLENOVA_WM");
    const ProgramHome home("plenova-dialog-middle");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteRedBoxSite(path));
    // The box selected by a click, its menu opened by a right click; the dialog its entry opens
    // reports where it stands once placed (framed first under a window manager), then goes.
    testing::LiveRun run(home, path,
                         kOpenThenMark + "mark mark\nawait enabled Delete = action=1 button=1\n" +
                             (managed ? "modal placed framed\n" : "modal placed\n") +
                             "modal report\nmodal key Escape\nwhere menu:SetLevel\n"
                             "await closed dlgLevel 60000\nmark end\n");
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(NextPlanOnScreen(run)) << run.err();
    testing::ClickReported(run, "tool:SetMode_Mark");
    const std::optional<PlanOnScreen> plan = NextPlanOnScreen(run);
    ASSERT_TRUE(plan) << run.err();
    ASSERT_FALSE(run.waitFor("plenova: mark mark\\n").empty()) << run.err();
    const QPoint middle = plan->at(20000, 13250).toPoint();
    ASSERT_TRUE(testing::XClick(middle.x(), middle.y())) << "xdotool failed";
    ASSERT_FALSE(run.waitFor("plenova: enabled Delete action=1 button=1\\n").empty()) << run.err();
    ASSERT_TRUE(testing::XDoTool({"click", "3"})) << "xdotool failed";
    // The entry chosen by its key, the pointer left where the menu was opened.
    ASSERT_FALSE(run.waitFor("plenova: where menu:SetLevel (-?\\d+) (-?\\d+)\\n").empty())
        << run.err();
    ASSERT_TRUE(testing::XKeys("key", {"l"})) << "xdotool failed";
    const QPoint cursor = middle;
    const std::smatch placed = run.waitFor("plenova: placed (\\S+) (\\S+)\\n");
    ASSERT_FALSE(placed.empty()) << run.err();
    const std::string dialog = placed[1];
    if (managed) EXPECT_EQ(placed[2], "framed") << run.err();
    const std::smatch m = run.waitFor(
        "plenova: modal " + Literal(dialog) +
        R"( frame (-?\d+) (-?\d+) (\d+) (\d+) screen (-?\d+) (-?\d+) (\d+) (\d+)\n)");
    ASSERT_FALSE(m.empty()) << run.err();
    const QRect frame = RectOf(m, 1), area = RectOf(m, 5);
    const double margin = Pixels(300);
    double left = cursor.x() + margin, top = cursor.y() - frame.height() / 2.0;
    left = std::min(std::max(left, area.left() + margin),
                    area.left() + area.width() - margin - frame.width());
    top = std::min(std::max(top, area.top() + margin),
                   area.top() + area.height() - margin - frame.height());
    // Opened in mid-screen: its place was not kept inside an edge of the screen.
    ASSERT_GT(cursor.y() - frame.height() / 2.0, area.top() + margin) << run.err();
    EXPECT_NEAR(frame.left(), left, 2) << dialog << " cursor " << cursor.x() << ","
                                       << cursor.y() << "\n" << run.err();
    EXPECT_NEAR(frame.top(), top, 2) << dialog << " cursor " << cursor.x() << "," << cursor.y()
                                     << "\n" << run.err();
    ASSERT_FALSE(run.waitFor("plenova: mark end\\n").empty()) << run.err();
    run.finish(60000);
}

// The windows of the program in the order they are stacked, bottom first, by their captions: as
// the window manager lists them (_NET_CLIENT_LIST_STACKING), or as the X server stacks the
// shown windows where no window manager runs.
std::vector<std::string> StackedCaptions() {
    std::vector<std::string> out;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return out;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display),
                           XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False), 0, 4096,
                           False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        data && type == XA_WINDOW) {
        const auto* windows = reinterpret_cast<const Window*>(data);
        for (unsigned long i = 0; i < count; ++i) out.push_back(NameOf(display, windows[i], 0));
    }
    if (data) XFree(data);
    XCloseDisplay(display);
    if (type != XA_WINDOW)
        for (const Stacked& s : StackingOrder()) out.push_back(s.name);
    return out;
}

// A capture started from the print preview (コピー ▾ → 待機時間なし, an area dragged, コピー, all
// through the X server) leaves the preview above the main window, where it was: the window
// manager's stacking order (or the X server's without one) has the preview over the main window
// once the capture is done and the preview has the keyboard again.
TEST(WindowPlacesProgram, ThePrintPreviewStaysAboveTheMainWindowAfterACaptureFromIt) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const ProgramHome home("plenova-preview-capture");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteSite(path));
    testing::LiveRun run(
        home, path,
        "placed\ncaption\nwhere tool:Preview\nawait state Frm_Preview = whole\n"
        "where Frm_Preview/PushCopy\nwhere Frm_Preview/PushClose\nwhere menu:CaptureWait0\n"
        "modal where CaptureCopy\nawait state frmCapture = frozen\n"
        "await closed Dlg_Capture_Save 60000\nawait focus = Frm_Preview\nmark captured\n"
        "await closed Frm_Preview 60000\nmark end\n");
    ASSERT_TRUE(run.started());
    std::string mainCaption;
    {
        const std::smatch m = run.waitFor("plenova: caption \\S+ ([^\\n]*)\\n");
        ASSERT_FALSE(m.empty()) << run.err();
        mainCaption = m[1];
    }
    testing::ClickReported(run, "tool:Preview");
    ASSERT_FALSE(run.waitFor("plenova: state Frm_Preview whole\\n").empty()) << run.err();
    testing::ClickReported(run, "Frm_Preview/PushCopy");
    QPoint close;
    {
        const std::smatch m = run.waitFor("plenova: where Frm_Preview/PushClose (-?\\d+) (-?\\d+)\\n");
        ASSERT_FALSE(m.empty()) << run.err();
        close = QPoint(std::stoi(m[1]), std::stoi(m[2]));
    }
    testing::ClickReported(run, "menu:CaptureWait0");
    ASSERT_FALSE(run.waitFor("plenova: state frmCapture frozen\\n").empty()) << run.err();
    // An area dragged over the frozen screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect g = screen->geometry();
    const auto px = [](double v) { return QString::number(static_cast<int>(v)); };
    ASSERT_TRUE(testing::XDoTool({"mousemove", "--sync", px(g.width() * 0.3), px(g.height() * 0.3),
                                  "mousedown", "1", "mousemove", "--sync", px(g.width() * 0.4),
                                  px(g.height() * 0.35), "mousemove", "--sync",
                                  px(g.width() * 0.5), px(g.height() * 0.4), "mouseup", "1"}))
        << "xdotool failed";
    testing::ClickReported(run, "CaptureCopy");
    ASSERT_FALSE(run.waitFor("plenova: closed Dlg_Capture_Save yes\\n").empty()) << run.err();
    ASSERT_FALSE(run.waitFor("plenova: focus Frm_Preview \\S+\\n").empty()) << run.err();
    ASSERT_FALSE(run.waitFor("plenova: mark captured\\n").empty()) << run.err();
    // The stacking as the window manager leaves it (read again while the preview is
    // not above the main window).
    const std::string preview = "印刷ﾌﾟﾚﾋﾞｭ-";
    int previewAt = -1, mainAt = -1;
    std::string names;
    for (int i = 0; i < 1200 && (previewAt < 0 || mainAt < 0 || previewAt < mainAt); ++i) {
        if (i > 0) QThread::msleep(50);
        const std::vector<std::string> order = StackedCaptions();
        previewAt = mainAt = -1;
        names.clear();
        for (int k = 0; k < static_cast<int>(order.size()); ++k) {
            if (order[k] == preview) previewAt = k;
            if (order[k] == mainCaption) mainAt = k;
            names += order[k] + " | ";
        }
    }
    ASSERT_GE(previewAt, 0) << "no preview on the screen: " << names;
    ASSERT_GE(mainAt, 0) << "no main window on the screen: " << names;
    EXPECT_GT(previewAt, mainAt) << "the preview stands under the main window: " << names;
    ASSERT_TRUE(testing::XClick(close.x(), close.y())) << "xdotool failed";
    ASSERT_FALSE(run.waitFor("plenova: closed Frm_Preview yes\\n").empty()) << run.err();
    run.finish(60000);
    EXPECT_EQ(run.exitCode(), 0) << run.err();
}
#endif

}  // namespace
}  // namespace plenova::app
