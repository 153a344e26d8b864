// The first line of a new site, in the real program as a user draws it: the start dialog's new
// black page (with and without measuring its real size first), the line tool picked from its
// tool bar and two clicks on the plan given to the window as the window system gives them. The
// plan shows the page and the new line where it was clicked (not a blank picture), the saved
// line runs between the clicked points, P1 where the first click was, and after a measurement
// of 300 pixels as 30000 mm a click 150 pixels on gives a line of 15000 mm. CTest runs these
// tests again on virtual X screens of 1366 × 768 and 1600 × 1000.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <filesystem>
#include <regex>
#include <vector>
#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;

// The last "plenova: mapping" line of a run: the plan's window in mm and its place in pixels.
struct ShownMapping {
    bool found = false;
    double left = 0, bottom = 0, right = 0, top = 0;
    int x = 0, y = 0, w = 0, h = 0;
    // The plan point shown at pixel (px, py) of the main window, and the pixel of a plan point.
    double planX(double px) const { return left + (px - x) * (right - left) / w; }
    double planY(double py) const { return top - (py - y) * (top - bottom) / h; }
    int pixelX(double planX) const { return x + int(std::lround((planX - left) * w / (right - left))); }
    int pixelY(double planY) const { return y + int(std::lround((top - planY) * h / (top - bottom))); }
    double mmPerPixel() const { return (right - left) / w; }
    double mmPerPixelDown() const { return (top - bottom) / h; }
};

// Every "plenova: mapping" line of a run, in order.
std::vector<ShownMapping> ShownMappings(const std::string& err) {
    static const std::regex line(
        "plenova: mapping (-?[\\d.]+) (-?[\\d.]+) (-?[\\d.]+) (-?[\\d.]+) plan (-?\\d+) (-?\\d+) "
        "(\\d+) (\\d+)");
    std::vector<ShownMapping> out;
    for (std::sregex_iterator it(err.begin(), err.end(), line), end; it != end; ++it) {
        const std::smatch& s = *it;
        out.push_back({true, std::stod(s[1]), std::stod(s[2]), std::stod(s[3]), std::stod(s[4]),
                       std::stoi(s[5]), std::stoi(s[6]), std::stoi(s[7]), std::stoi(s[8])});
    }
    return out;
}

// A click of the left button at a point of the main window ("at" positions).
std::string ClickInWindow(const std::string& x, const std::string& y) {
    return "at move " + x + " " + y + "\nat press 1 " + x + " " + y + "\nat release 1 " + x + " " +
           y + "\nwait 60\n";
}

// The pixel of the main window that a click at "F+N" of `size` pixels reached.
int WindowPixel(double fraction, int offset, int size) {
    return static_cast<int>(std::round(fraction * size)) + offset;
}

struct FirstLineRun {
    std::string err;
    document::Document doc;
    QImage window;  // the main window's picture after the line
    std::string extent;    // the start dialog's page size ("… 118.3m x 50.0m")
    ShownMapping started;  // the plan's mapping when the start dialog had closed
    ShownMapping clicked;  // the plan's mapping when the line's points were clicked
    ShownMapping shown;    // and when the window's picture was taken
};

// Starts the program on the start dialog's new black page and, with `measure`, measures its real
// size first (two clicks 300 pixels apart given as 30000 mm, which leaves the line tool picked),
// else picks the line tool from its tool bar; then clicks at (0.4, 0.72) and 150 pixels to the
// right of it and saves the document.
FirstLineRun DrawFirstLine(bool measure) {
    const testing::ProgramHome home(measure ? "plenova-line-measured" : "plenova-line");
    const std::string saved = (home.root / "site.ZVQ").string();
    const fs::path grab = home.root / "window.png";
    std::string script =
        "modal set SSTab1 0\n"
        "modal press 黒(&B)\n";
    // The dialog opens with "最初に実寸を計測する" ticked: a press unticks it.
    if (!measure) script += "modal press 最初に実寸を計測する\n";
    script += "modal text LabelGamensize\nmodal click PushOK\nstarted\nwait 300\nmapping\n";
    if (measure) {
        script += ClickInWindow("0.3", "0.72") + "modal set Text1 30000\nmodal key Return\n" +
                  ClickInWindow("0.3+300", "0.72") +
                  "wait 300\n";
    }
    // The measurement leaves the line tool picked; without it the user picks it.
    if (!measure) script += "click SetMode_Line\nwait 300\n";
    script += "mapping\n" + ClickInWindow("0.4", "0.72") +
              ClickInWindow("0.4+150", "0.72") + "wait 500\ntop frmMain grab " + grab.string() +
              "\nmapping\ntop frmMain size\nmodal file " + saved + "\ntool Save\nwait 300\n";
    FirstLineRun d;
    const testing::ProgramResult r = home.run({}, script);
    d.err = r.err;
    EXPECT_TRUE(r.finished) << r.err;
    // Every click reached the plan.
    EXPECT_NE(r.err.find("plenova: at press"), std::string::npos) << r.err;
    for (std::size_t at = r.err.find("plenova: at "); at != std::string::npos;
         at = r.err.find("plenova: at ", at + 1)) {
        const std::string line = r.err.substr(at, r.err.find('\n', at) - at);
        EXPECT_NE(line.find(" on Plan"), std::string::npos) << line << "\n" << r.err;
    }
    const std::vector<ShownMapping> mappings = ShownMappings(r.err);
    EXPECT_EQ(mappings.size(), 3u) << r.err;
    if (mappings.size() == 3) {
        d.started = mappings[0];
        d.clicked = mappings[1];
        d.shown = mappings[2];
    }
    static const std::regex extent("plenova: text LabelGamensize = ([^\n]*)\n");
    if (std::smatch m; std::regex_search(r.err, m, extent)) d.extent = m[1];
    d.window.load(QString::fromStdString(grab.string()));
    EXPECT_TRUE(fs::exists(saved)) << r.err;
    if (fs::exists(saved)) {
        EXPECT_TRUE(document::DataFile_ReadWrite("I", saved, d.doc, {}).ok()) << saved;
    }
    return d;
}

class FirstLineProgram : public ::testing::TestWithParam<bool> {};

TEST_P(FirstLineProgram, TheLineIsShownAndSavedWhereItWasClicked) {
    const bool measure = GetParam();
    const FirstLineRun d = DrawFirstLine(measure);
    ASSERT_TRUE(d.clicked.found && d.shown.found) << d.err;
    ASSERT_FALSE(d.window.isNull()) << d.err;
    const int W = d.window.width(), H = d.window.height();
    const int x1 = WindowPixel(0.4, 0, W), x2 = WindowPixel(0.4, 150, W);
    const int y = WindowPixel(0.72, 0, H);

    // The saved line runs from the first click to the second, in the mapping the plan had then.
    ASSERT_EQ(d.doc.DocPageCount, 1) << d.err;
    const document::PageData& page = d.doc.page(1);
    ASSERT_EQ(page.ZuCount, 1) << d.err;
    const document::ZukeiData& line = page.Zu(1);
    ASSERT_EQ(line.Syu, document::ZukeiData::SyuLine);
    const ShownMapping& c = d.clicked;
    const double tolerance = 2 * c.mmPerPixel();
    EXPECT_NEAR(line.X(1), c.planX(x1), tolerance) << d.err;
    EXPECT_NEAR(line.X(2), c.planX(x2), tolerance) << d.err;
    EXPECT_NEAR(line.Y(1), c.planY(y), tolerance) << d.err;
    EXPECT_NEAR(line.Y(2), c.planY(y), tolerance) << d.err;
    EXPECT_LT(line.X(1), line.X(2));  // P1 on the left
    // 150 pixels in the mapping the plan had at the clicks. After a measurement of 300 pixels as
    // 30000 mm that is 15000 mm: the band the line tool brings changes the plan's size inside an
    // unchanged window, which keeps the page's scale.
    const double length = std::hypot(line.X(2) - line.X(1), line.Y(2) - line.Y(1));
    EXPECT_NEAR(length, 150 * c.mmPerPixel(), tolerance) << d.err;
    if (measure) {
        EXPECT_NEAR(c.mmPerPixel(), 100, 1) << d.err;
        EXPECT_NEAR(length, 15000, 200) << d.err;
    }

    // The plan shows the black page, not a blank white picture, and on it the new line; the
    // band of sizes that came with the line left the plan unstretched.
    const ShownMapping& m = d.shown;
    EXPECT_NEAR(m.mmPerPixelDown(), m.mmPerPixel(), 0.005 * m.mmPerPixel()) << d.err;
    EXPECT_NEAR(c.mmPerPixelDown(), c.mmPerPixel(), 0.005 * c.mmPerPixel()) << d.err;
    for (int fy = 1; fy <= 3; ++fy)
        for (int fx = 1; fx <= 3; ++fx) {
            const int px = m.x + m.w * fx / 4, py = m.y + m.h * fy / 4 + 7;
            EXPECT_NE(d.window.pixelColor(px, py), QColor(Qt::white)) << "at " << px << "," << py;
        }
    const int ly = m.pixelY((line.Y(1) + line.Y(2)) / 2);
    const int lx1 = m.pixelX(line.X(1)), lx2 = m.pixelX(line.X(2));
    auto lineNear = [&](int px) {
        for (int dy = -2; dy <= 2; ++dy)
            if (d.window.pixelColor(px, ly + dy) != QColor(Qt::black)) return true;
        return false;
    };
    EXPECT_TRUE(lineNear((lx1 + lx2) / 2)) << lx1 << ".." << lx2 << " at " << ly;
    EXPECT_TRUE(lineNear(lx1 + 8)) << lx1 << ".." << lx2 << " at " << ly;
    EXPECT_TRUE(lineNear(lx2 - 8)) << lx1 << ".." << lx2 << " at " << ly;
    EXPECT_FALSE(lineNear(lx2 + 60));  // past the end and its "P2" mark

    // The bands that came with the line (its size band) took room from the plan, but the line
    // is still where it was clicked: nothing of the page moved on the screen.
    EXPECT_NEAR(m.mmPerPixel(), c.mmPerPixel(), 0.001 * c.mmPerPixel()) << d.err;
    EXPECT_NEAR(lx1, x1, 1) << d.err;
    EXPECT_NEAR(lx2, x2, 1) << d.err;
    EXPECT_NEAR(ly, y, 1) << d.err;
}

// The start dialog's new page has the plan's proportions under the bands of the line tool and
// the maximised window (a window manager maximises it when it maps it): the dialog names the
// page's size, and the whole page fills the plan once the dialog is closed, without margins.
TEST(StartPageFirstLineProgram, TheNewPageFillsThePlan) {
    const FirstLineRun d = DrawFirstLine(false);
    ASSERT_TRUE(d.started.found) << d.err;
    static const std::regex size("([\\d.]+)m x ([\\d.]+)m$");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(d.extent, m, size)) << d.extent << "\n" << d.err;
    const double width = std::stod(m[1]) * 1000, height = std::stod(m[2]) * 1000;
    EXPECT_EQ(height, 50000) << d.extent;
    const ShownMapping& s = d.started;
    // The window onto the page is the page itself, to a pixel.
    EXPECT_NEAR(s.right - s.left, width, 50 + s.mmPerPixel()) << d.extent << "\n" << d.err;
    EXPECT_NEAR(s.top - s.bottom, height, s.mmPerPixelDown()) << d.extent << "\n" << d.err;
    EXPECT_NEAR(s.left, 0, s.mmPerPixel()) << d.err;
    EXPECT_NEAR(s.bottom, 0, s.mmPerPixelDown()) << d.err;
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutMeasuring, FirstLineProgram, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("MeasuredFirst")
                                               : std::string("NotMeasured");
                         });

}  // namespace
}  // namespace plenova::app
