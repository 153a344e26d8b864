// Every kind of object a tool makes, made with its tool by clicks on the plan of the real program
// and looked for in every view: the plan, the 3D view from above (orbit) and its walk view, the
// print preview and the DXF export chosen from the menu; then once more after the document is
// saved and opened again. Each kind has its own part of the page; after each one is made every
// view is grabbed, so the pixels that changed with it are its own. The parts are laid out on the
// page's frame as the plan shows it, so that every one is on the printed page whatever the size
// of the screen. One program run makes them all, a second one reopens the file.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/program_harness.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/file_helpers.h"
#include "export/dxf/dxf_test_support.h"
#include "platform/text_codec.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;

// One kind of object: how its tool makes it in the part of the page around (x, y) (fractions of
// the page's frame, from its top left corner), whether the DXF export writes it, and the fewest
// pixels it changes in the 3D views seen from above (a line 100 mm wide is a thin line there, a
// billboard shows its edge).
struct Row {
    const char* kind;
    double x, y;
    std::string make;
    bool dxf = false;
    int least3D = 30;
};

// A point of the page's frame in the script (on the plan's pixel nearest to it).
std::string At(double x, double y) {
    return "page:" + std::to_string(x) + " page:" + std::to_string(y);
}
// A left click at a point of the page, with time for the press to be handled.
std::string ClickOnPage(double x, double y) {
    const std::string at = At(x, y);
    return "move " + at + "\npress 1 " + at + "\nrelease 1 " + at + "\nwait 30\n";
}
// A click at an offset (fractions of the page) from a row's centre.
std::string Click(const Row& r, double dx, double dy) {
    return ClickOnPage(r.x + dx, r.y + dy);
}
std::string Move(const Row& r, double dx, double dy) {
    return "move " + At(r.x + dx, r.y + dy) + "\nwait 20\n";
}

// The rows in the order they are made, each in its own cell (numbered across, then down) of a
// 5 × 4 grid over the page. The cranes are larger than a cell, their booms reach over the cells
// above them, which are left empty (a billboard there, a mark in the boom's blue, would not
// show); they are made first, so that what changed in a later row's cell from before it was
// made to the full page is its own. The cell left in the middle of the bottom row is the empty
// spot clicked last.
std::vector<Row> Rows() {
    std::vector<Row> rows;
    const double xs[] = {0.10, 0.30, 0.50, 0.70, 0.90}, ys[] = {0.14, 0.38, 0.62, 0.86};
    auto add = [&](std::size_t cell, const char* kind, auto make, bool dxf = false,
                   int least3D = 30) {
        Row r{kind, xs[cell % 5], ys[cell / 5], {}, dxf, least3D};
        r.make = make(r);
        rows.push_back(r);
    };
    add(8, "rough-terrain crane", [](const Row& r) {
        return "tool SetMode_Machine\nchoose MacSyubetsu ラフタークレーン\n" + Click(r, 0.0, 0.0) +
               Move(r, 0.03, 0.0) + Click(r, 0.05, 0.0) + Move(r, 0.0, -0.03) +
               Click(r, 0.0, -0.05);
    }, true);
    add(9, "crawler crane", [](const Row& r) {
        return "tool SetMode_Machine\nchoose MacSyubetsu クローラークレーン\n" + Click(r, 0.0, 0.0) +
               Move(r, 0.03, 0.0) + Click(r, 0.05, 0.0) + Move(r, 0.0, -0.03) +
               Click(r, 0.0, -0.05);
    }, true);
    add(10, "tower crane", [](const Row& r) {
        return "tool SetMode_Machine\nchoose MacSyubetsu タワークレーン\n" + Click(r, 0.0, 0.0) +
               Move(r, 0.0, -0.03) + Click(r, 0.0, -0.05);
    }, true);
    add(0, "box", [](const Row& r) {
        return "tool SetMode_Box\n" + Click(r, -0.05, -0.06) + Click(r, 0.05, 0.06);
    }, true);
    add(1, "line", [](const Row& r) {
        return "tool SetMode_Line\ntool PenWidth2\n" + Click(r, -0.06, -0.04) +
               Click(r, 0.06, 0.04);
    }, false, 20);
    add(2, "polyline", [](const Row& r) {
        return "tool SetMode_Lines\ntool PenWidth5\n" + Click(r, -0.06, -0.05) +
               Click(r, 0.0, 0.05) + Click(r, 0.06, -0.05) + Click(r, 0.06, -0.05);
    });
    add(16, "text", [](const Row& r) {
        return "tool SetMode_Text\nmodal type TextMoji 計画\nmodal set TextSize 24\n"
               "modal set OptionWaku_0\nmodal click OK\n" +
               Click(r, -0.05, 0.0);
    });
    add(18, "billboard", [](const Row& r) {
        return "tool SetMode_BillBord\nmodal click Command1_0\nmodal click Command1_0\n" +
               Click(r, 0.0, 0.0);
    }, false, 15);
    add(19, "scaffold", [](const Row& r) {
        return "tool SetMode_Ashiba\n" + Click(r, -0.07, 0.0) + Move(r, -0.02, 0.0) +
               Move(r, 0.07, 0.0) + "modal click Command2_1\n" + Click(r, 0.07, 0.0);
    }, true);
    add(6, "enclosure", [](const Row& r) {
        return "tool SetMode_Karikakoi\n" + Click(r, -0.07, 0.0) + Move(r, 0.0, 0.0) +
               Click(r, 0.07, 0.0);
    }, true);
    add(7, "gate", [](const Row& r) {
        return "tool SetMode_Gate\n" + Click(r, -0.05, 0.0) + Move(r, 0.0, 0.0) +
               Click(r, 0.05, 0.0);
    }, true);
    add(11, "dimension", [](const Row& r) {
        return "tool SetMode_Line\ntool Set_ShowSunpou\n" + Click(r, -0.06, 0.0) +
               Click(r, 0.06, 0.0) + "tool Set_ShowSunpou\n";
    });
    add(12, "pen", [](const Row& r) {
        return "tool SetMode_Pen\nwait 100\nmove " + At(r.x - 0.06, r.y) + "\npress 1 " +
               At(r.x - 0.06, r.y) + "\n" + Move(r, -0.02, 0.04) + Move(r, 0.02, -0.04) +
               Move(r, 0.06, 0.0) + "release 1 " + At(r.x + 0.06, r.y) + "\nwait 30\n";
    });
    add(13, "cylinder", [](const Row& r) {
        return "tool SetMode_Circle\n" + Click(r, 0.0, 0.0) + Click(r, 0.05, 0.0);
    }, true);
    add(14, "polygon", [](const Row& r) {
        return "tool SetMode_Polygon\n" + Click(r, -0.05, 0.06) + Click(r, 0.0, -0.06) +
               Click(r, 0.05, 0.06) + Click(r, -0.05, 0.06);
    }, true);
    return rows;
}

// The script lines that grab every view into `<folder>/<view>-<step>.png` (the DXF export into
// `dxf-<step>.dxf`), from the plan and back to it; the plan's window and size as grabbed follow
// "mark grab <step>".
std::string Views(const fs::path& folder, const std::string& step) {
    auto file = [&](const char* view, const char* ext = "png") {
        return (folder / (std::string(view) + "-" + step + "." + ext)).string();
    };
    return "tool Free\nrepaint\ngrab " + file("plan") + "\nmark grab " + step + "\nmapping" +
           "\nmodal file " + file("dxf", "dxf") + "\nclick Export_DXF\n" +
           "tool Preview\ntop Frm_Preview grab " + file("preview") +
           "\ntop Frm_Preview click PushClose\n" +
           "tool 3D\ntool Clipping_VewUp\ntop frmMain/View3D grab " +
           file("orbit") + "\ntool WalkthroughView\ntop frmMain/View3D grab " +
           file("walk") + "\ntool ModelView\ntool 2D\nrepaint\n";
}

// Where the page's frame (`w` × `h` mm) shows in the plan's picture grabbed at `step`, in pixels:
// left, top, right, bottom, read from the plan's window reported after the grab.
struct PageInPlan {
    double left = 0, top = 0, right = 0, bottom = 0;
    int width = 0, height = 0;
    bool ok = false;
    // A point of the page (fractions from its top left corner) in the picture.
    std::pair<double, double> at(double x, double y) const {
        return {left + x * (right - left), top + y * (bottom - top)};
    }
};

PageInPlan PageInPlanAt(const std::string& out, const std::string& step, double w, double h) {
    static const std::regex mapping(
        "plenova: mapping (\\S+) (\\S+) (\\S+) (\\S+) plan \\S+ \\S+ (\\d+) (\\d+)\n");
    PageInPlan f;
    const std::size_t mark = out.find("plenova: mark grab " + step + "\n");
    std::smatch m;
    if (mark == std::string::npos ||
        !std::regex_search(out.begin() + static_cast<std::ptrdiff_t>(mark), out.end(), m, mapping))
        return f;
    const double x1 = std::stod(m[1]), y1 = std::stod(m[2]), x2 = std::stod(m[3]),
                 y2 = std::stod(m[4]);
    f.width = std::stoi(m[5]);
    f.height = std::stoi(m[6]);
    if (!(x2 > x1 && y2 > y1)) return f;
    f.left = (0 - x1) / (x2 - x1) * f.width;
    f.right = (w - x1) / (x2 - x1) * f.width;
    f.top = (y2 - h) / (y2 - y1) * f.height;
    f.bottom = (y2 - 0) / (y2 - y1) * f.height;
    f.ok = true;
    return f;
}

QImage Load(const fs::path& folder, const std::string& view, const std::string& step) {
    return QImage(QString::fromStdString((folder / (view + "-" + step + ".png")).string()));
}

bool Differ(QRgb p, QRgb q) {
    return std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
               std::abs(qBlue(p) - qBlue(q)) >
           48;
}

// The pixels where two pictures of one size differ, their number and their mean place (as
// fractions of the picture).
struct Change {
    std::vector<std::pair<int, int>> pixels;
    double x = -1, y = -1;
    int count() const { return static_cast<int>(pixels.size()); }
};

Change Changed(const QImage& before, const QImage& after) {
    Change c;
    if (before.isNull() || after.isNull() || before.size() != after.size()) return c;
    double sx = 0, sy = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (Differ(before.pixel(x, y), after.pixel(x, y))) {
                c.pixels.push_back({x, y});
                sx += x;
                sy += y;
            }
    if (!c.pixels.empty()) {
        c.x = sx / c.count() / after.width();
        c.y = sy / c.count() / after.height();
    }
    return c;
}

// Of the pixels an object changed that nothing made later changed again (the last picture of
// the run shows them as they were just after it was made), the share the reopened document's
// picture shows the same; -1 when there are none.
double KeptShare(const Change& c, const QImage& made, const QImage& last, const QImage& reopened) {
    if (reopened.isNull() || reopened.size() != last.size()) return 0;
    int own = 0, kept = 0;
    for (auto [x, y] : c.pixels) {
        if (Differ(made.pixel(x, y), last.pixel(x, y))) continue;
        ++own;
        kept += !Differ(last.pixel(x, y), reopened.pixel(x, y));
    }
    return own == 0 ? -1 : static_cast<double>(kept) / own;
}

// Entities per layer (UTF-8) of an exported file; empty when it is missing.
std::map<std::string, int> DxfLayers(const fs::path& file) {
    std::map<std::string, int> counts;
    auto bytes = document::ReadWholeFile(file.string());
    if (!bytes) return counts;
    for (const auto& e : exports::dxf::testing::Entities(std::string(bytes->begin(), bytes->end())))
        ++counts[platform::Cp932ToUtf8(e.layer)];
    return counts;
}

int Total(const std::map<std::string, int>& counts) {
    int n = 0;
    for (const auto& [layer, count] : counts) n += count;
    return n;
}

// A least-squares affine map from points of the plan to points of another view, fitted to every
// row seen in both; each row's distance from it tells whether it shows where the others put it.
struct Affine {
    std::array<double, 3> u{}, v{};
    bool ok = false;
    std::pair<double, double> operator()(double x, double y) const {
        return {u[0] * x + u[1] * y + u[2], v[0] * x + v[1] * y + v[2]};
    }
};

Affine Fit(const std::vector<std::array<double, 4>>& pairs) {
    Affine a;
    if (pairs.size() < 4) return a;
    // Normal equations of [x y 1] · c = target.
    double m[3][3] = {}, bu[3] = {}, bv[3] = {};
    for (const auto& p : pairs) {
        const double r[3] = {p[0], p[1], 1};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) m[i][j] += r[i] * r[j];
            bu[i] += r[i] * p[2];
            bv[i] += r[i] * p[3];
        }
    }
    auto det3 = [](double q[3][3]) {
        return q[0][0] * (q[1][1] * q[2][2] - q[1][2] * q[2][1]) -
               q[0][1] * (q[1][0] * q[2][2] - q[1][2] * q[2][0]) +
               q[0][2] * (q[1][0] * q[2][1] - q[1][1] * q[2][0]);
    };
    const double d = det3(m);
    if (std::fabs(d) < 1e-12) return a;
    for (int k = 0; k < 3; ++k) {
        double cu[3][3], cv[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                cu[i][j] = j == k ? bu[i] : m[i][j];
                cv[i][j] = j == k ? bv[i] : m[i][j];
            }
        a.u[static_cast<std::size_t>(k)] = det3(cu) / d;
        a.v[static_cast<std::size_t>(k)] = det3(cv) / d;
    }
    a.ok = true;
    return a;
}

TEST(ObjectsViewsProgram, EveryKindMadeWithItsToolShowsInEveryViewAndAfterReopening) {
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "needs an X display with OpenGL (run under xvfb-run)";
    testing::ProgramHome home("plenova-objects-views");
    // The billboard's picture: magenta, unlike anything else on the page.
    QImage picture(60, 120, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 255));
    home.setProgram(testing::InstallWithOnePicture(home, picture));
    const std::string path = (home.root / "site.ZVQ").string();
    double pageW = 0, pageH = 0;
    ASSERT_TRUE(testing::WriteOnePageDocument(path, [&](auto&, auto& page) {
        pageW = page.Pic(0).W;
        pageH = page.Pic(0).H;
    }));
    ASSERT_GT(pageW, 0);
    ASSERT_GT(pageH, 0);
    const fs::path& out = home.root;

    const std::vector<Row> rows = Rows();
    // Two small boxes at opposite corners of the page hold the 3D view's fit to the whole page,
    // so that each object made later changes only its own part of the picture.
    // (The window takes its place, and the plan's page with it, once the window manager has
    // framed it: "placed". Each picture of the plan is read through the page's frame reported
    // with it all the same.)
    std::string script = "placed\ntool Free\ntool SetMode_Box\n" + ClickOnPage(0.01, 0.01) +
                         ClickOnPage(0.03, 0.03) + ClickOnPage(0.97, 0.97) +
                         ClickOnPage(0.99, 0.99) + Views(out, "0");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        script += "mark " + std::string(rows[i].kind) + "\n" + rows[i].make;
        // The last one made is selected, its handles drawn over it: a click on an empty part
        // of the page with the selection tool leaves the full page as it is shown reopened.
        if (i + 1 == rows.size()) script += "tool SetMode_Mark\n" + ClickOnPage(0.5, 0.86);
        script += "counts\n" + Views(out, std::to_string(i + 1));
    }
    script += "tool Save\n";
    const std::string made = home.runChecked(path, script, 900000);
    if (HasFailure()) {
        if (std::getenv("PLENOVA_KEEP_GRABS")) std::cout << made;
        return;
    }
    // (Only looked at, yet the program asks whether to save it on closing: saved to close. The
    // window in its place first, as above.)
    const std::string reopened = home.runChecked(
        path, "placed\n" + Views(out, "reopened") + "tool Save\n", 300000);

    // The kind chosen in the machine band is the kind made: one crane of each.
    {
        const document::Document saved = testing::ReadDocument(path);
        const document::PageData& page = saved.DocPages(1);
        std::multiset<int> kinds;
        for (int k = 1; k <= page.McCount; ++k) kinds.insert(page.Mc(k).Syubetsu);
        EXPECT_EQ(kinds, (std::multiset<int>{document::MachineData::SyubetsuTower,
                                             document::MachineData::SyubetsuCrawler,
                                             document::MachineData::SyubetsuRough}));
    }
    // The objects the page holds after each row: one more each time.
    {
        std::istringstream lines(made);
        std::string line;
        int total = 0, rowsSeen = 0, previous = -1;
        while (std::getline(lines, line)) {
            int zu, mc, as, kk, gt;
            if (std::sscanf(line.c_str(), "plenova: objects ZU=%d MC=%d AS=%d KK=%d GT=%d", &zu, &mc,
                            &as, &kk, &gt) != 5)
                continue;
            total = zu + mc + as + kk + gt;
            EXPECT_EQ(total, previous < 0 ? 3 : previous + 1)
                << "after " << rows[static_cast<std::size_t>(rowsSeen)].kind;
            previous = total;
            ++rowsSeen;
        }
        EXPECT_EQ(rowsSeen, static_cast<int>(rows.size())) << made;
    }

    const std::string last = std::to_string(rows.size());
    // The plan: each row's part of the page changed with it, and shows the same after reopening.
    // The plan is grabbed at the size the bands of the tools leave it, the page where it stays
    // on the screen: each picture is read through its own frame of the page.
    struct PlanPicture {
        QImage image;
        PageInPlan frame;
    };
    auto planAt = [&](const std::string& step, const std::string& text) {
        PlanPicture p{Load(out, "plan", step), PageInPlanAt(text, step, pageW, pageH)};
        EXPECT_FALSE(p.image.isNull()) << "plan " << step;
        EXPECT_TRUE(p.frame.ok && p.frame.width == p.image.width() &&
                    p.frame.height == p.image.height())
            << "the plan's window after its grab at " << step << ": " << p.frame.width << "x"
            << p.frame.height << ", the picture " << p.image.width() << "x" << p.image.height()
            << "\n" << text;
        return p;
    };
    std::vector<PlanPicture> plans;
    for (std::size_t i = 0; i <= rows.size(); ++i) plans.push_back(planAt(std::to_string(i), made));
    const PlanPicture planReopened = planAt("reopened", reopened);
    ASSERT_FALSE(HasFailure());
    // The pixels of a row's cell of the page that differ between two pictures of the plan (the
    // same scale: the page as large in both).
    auto inCell = [&](const Row& r, const PlanPicture& a, const PlanPicture& b) {
        EXPECT_LT(std::fabs((a.frame.right - a.frame.left) - (b.frame.right - b.frame.left)) +
                      std::fabs((a.frame.bottom - a.frame.top) - (b.frame.bottom - b.frame.top)),
                  0.5)
            << "the plan's scale changed";
        const int dx = static_cast<int>(std::lround(b.frame.left - a.frame.left)),
                  dy = static_cast<int>(std::lround(b.frame.top - a.frame.top));
        const auto [left, top] = a.frame.at(r.x - 0.09, r.y - 0.10);
        const auto [right, bottom] = a.frame.at(r.x + 0.09, r.y + 0.10);
        int n = 0;
        for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y)
            for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x)
                if (a.image.valid(x, y) && b.image.valid(x + dx, y + dy))
                    n += Differ(a.image.pixel(x, y), b.image.pixel(x + dx, y + dy));
        return n;
    };
    const char* views[] = {"orbit", "walk", "preview"};
    // Per view: each row's change.
    std::map<std::string, std::vector<Change>> changes;
    for (const char* view : views) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QImage before = Load(out, view, std::to_string(i));
            const QImage after = Load(out, view, std::to_string(i + 1));
            EXPECT_FALSE(after.isNull()) << view << " " << rows[i].kind;
            changes[view].push_back(Changed(before, after));
        }
    }
    // Per view: the map from the rows' parts of the plan to where their changes show.
    std::map<std::string, Affine> fits;
    for (const char* view : views) {
        std::vector<std::array<double, 4>> pairs;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Change& c = changes[view][i];
            if (c.count() > 0) pairs.push_back({rows[i].x, rows[i].y, c.x, c.y});
        }
        fits[view] = Fit(pairs);
    }

    std::ostringstream table;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.kind);
        table << r.kind;
        // What changed in its cell from before it was made to the full page (the rows made
        // after it are in other cells).
        const int shown = inCell(r, plans[i], plans.back());
        const int lost = inCell(r, plans.back(), planReopened);
        table << " | plan " << shown << " lost " << lost;
        EXPECT_GE(shown, 30) << r.kind << " does not show in the plan";
        EXPECT_LT(lost, std::max(10, shown / 20)) << r.kind << " in the plan after reopening";
        for (const char* view : views) {
            const Change& c = changes[view][i];
            table << " | " << view << " " << c.count();
            EXPECT_GE(c.count(), std::string(view) == "preview" ? 30 : r.least3D)
                << r.kind << " does not show in the " << view;
            if (c.count() == 0) continue;
            if (fits[view].ok) {
                // Where the other objects put its part of the page.
                const auto [wx, wy] = fits[view](r.x, r.y);
                const double off = std::hypot(c.x - wx, c.y - wy);
                table << " off " << off;
                EXPECT_LT(off, 0.12) << r.kind << " in the " << view << " at " << c.x << ","
                                     << c.y << ", its part of the page at " << wx << "," << wy;
            }
            // After saving and reopening, its own pixels as they were.
            const double kept = KeptShare(c, Load(out, view, std::to_string(i + 1)),
                                          Load(out, view, last), Load(out, view, "reopened"));
            table << " kept " << kept;
            if (kept >= 0)
                EXPECT_GT(kept, 0.8) << r.kind << " in the " << view << " after reopening";
        }
        // The export of the page gains entities with it.
        if (r.dxf) {
            const int before = Total(DxfLayers(out / ("dxf-" + std::to_string(i) + ".dxf")));
            const int after = Total(DxfLayers(out / ("dxf-" + std::to_string(i + 1) + ".dxf")));
            table << " | dxf " << before << "->" << after;
            EXPECT_GT(after, before) << r.kind << " in the DXF export";
        }
        table << "\n";
    }
    // The reopened document exports what the last one did.
    EXPECT_EQ(DxfLayers(out / ("dxf-" + last + ".dxf")), DxfLayers(out / "dxf-reopened.dxf"));
    EXPECT_FALSE(DxfLayers(out / "dxf-reopened.dxf").empty()) << reopened;
    std::cout << table.str();
    if (std::getenv("PLENOVA_KEEP_GRABS")) {
        const fs::path keep = fs::temp_directory_path() / "plenova-objects-views-grabs";
        fs::remove_all(keep);
        fs::copy(out, keep, fs::copy_options::recursive);
        std::cout << "grabs kept in " << keep << "\n" << made;
    }
}

}  // namespace
}  // namespace plenova::app
