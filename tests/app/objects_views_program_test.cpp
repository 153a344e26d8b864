// Every kind of object a tool makes, made with its tool by clicks on the plan of the real program
// and looked for in every view: the plan, the 3D view from above (orbit) and its walk view, the
// print preview and the DXF export chosen from the menu; then once more after the document is
// saved and opened again. Each kind has its own part of the page; after each one is made every
// view is grabbed, so the pixels that changed with it are its own. One program run makes them
// all, a second one reopens the file.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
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
using testing::ClickAt;

// One kind of object: how its tool makes it in the part of the plan around (x, y) (fractions of
// the plan), whether the DXF export writes it, and the fewest pixels it changes in the 3D views
// seen from above (a plain line is a thin line there, a billboard shows its edge).
struct Row {
    const char* kind;
    double x, y;
    std::string make;
    bool dxf = false;
    int least3D = 30;
};

std::string At(double x, double y) {
    return std::to_string(x) + " " + std::to_string(y);
}
// A click at an offset (fractions) from a row's centre.
std::string Click(const Row& r, double dx, double dy) {
    return ClickAt(r.x + dx, r.y + dy);
}
std::string Move(const Row& r, double dx, double dy) {
    return "move " + At(r.x + dx, r.y + dy) + "\nwait 20\n";
}

// The rows, each in its own cell of a 5 × 4 grid over the plan.
std::vector<Row> Rows() {
    std::vector<Row> rows;
    const double xs[] = {0.10, 0.30, 0.50, 0.70, 0.90}, ys[] = {0.14, 0.38, 0.62, 0.86};
    auto cell = [&](std::size_t i) { return std::pair{xs[i % 5], ys[i / 5]}; };
    auto add = [&](const char* kind, auto make, bool dxf = false, int least3D = 30) {
        const auto [x, y] = cell(rows.size());
        Row r{kind, x, y, {}, dxf, least3D};
        r.make = make(r);
        rows.push_back(r);
    };
    add("box", [](const Row& r) {
        return "tool SetMode_Box\n" + Click(r, -0.05, -0.06) + Click(r, 0.05, 0.06);
    }, true);
    add("line", [](const Row& r) {
        return "tool SetMode_Line\n" + Click(r, -0.06, -0.04) + Click(r, 0.06, 0.04);
    }, false, 1);
    add("polyline", [](const Row& r) {
        return "tool SetMode_Lines\ntool PenWidth5\n" + Click(r, -0.06, -0.05) +
               Click(r, 0.0, 0.05) + Click(r, 0.06, -0.05) + Click(r, 0.06, -0.05);
    });
    add("text", [](const Row& r) {
        return "tool SetMode_Text\nmodal type TextMoji 計画\nmodal set TextSize 24\n"
               "modal set OptionWaku_0\nmodal click OK\n" +
               Click(r, -0.05, 0.0);
    });
    add("billboard", [](const Row& r) {
        return "tool SetMode_BillBord\nmodal click Command1_0\nmodal click Command1_0\n" +
               Click(r, 0.0, 0.0);
    }, false, 15);
    add("scaffold", [](const Row& r) {
        return "tool SetMode_Ashiba\n" + Click(r, -0.07, 0.0) + Move(r, -0.02, 0.0) +
               Move(r, 0.07, 0.0) + "modal click Command2_1\n" + Click(r, 0.07, 0.0);
    }, true);
    add("enclosure", [](const Row& r) {
        return "tool SetMode_Karikakoi\n" + Click(r, -0.07, 0.0) + Move(r, 0.0, 0.0) +
               Click(r, 0.07, 0.0);
    }, true);
    add("gate", [](const Row& r) {
        return "tool SetMode_Gate\n" + Click(r, -0.05, 0.0) + Move(r, 0.0, 0.0) +
               Click(r, 0.05, 0.0);
    }, true);
    add("rough-terrain crane", [](const Row& r) {
        return "tool SetMode_Machine\nchoose MacSyubetsu ラフタークレーン\n" + Click(r, 0.0, 0.0) +
               Move(r, 0.03, 0.0) + Click(r, 0.05, 0.0) + Move(r, 0.0, -0.03) +
               Click(r, 0.0, -0.05);
    }, true);
    add("crawler crane", [](const Row& r) {
        return "tool SetMode_Machine\nchoose MacSyubetsu クローラクレーン\n" + Click(r, 0.0, 0.0) +
               Move(r, 0.03, 0.0) + Click(r, 0.05, 0.0) + Move(r, 0.0, -0.03) +
               Click(r, 0.0, -0.05);
    }, true);
    add("tower crane", [](const Row& r) {
        return "tool SetMode_Machine\nchoose MacSyubetsu タワークレーン\n" + Click(r, 0.0, 0.0) +
               Move(r, 0.0, -0.03) + Click(r, 0.0, -0.05);
    }, true);
    add("dimension", [](const Row& r) {
        return "tool SetMode_Line\ntool Set_ShowSunpou\n" + Click(r, -0.06, 0.0) +
               Click(r, 0.06, 0.0) + "tool Set_ShowSunpou\n";
    });
    add("pen", [](const Row& r) {
        return "tool SetMode_Pen\nwait 100\nmove " + At(r.x - 0.06, r.y) + "\npress 1 " +
               At(r.x - 0.06, r.y) + "\n" + Move(r, -0.02, 0.04) + Move(r, 0.02, -0.04) +
               Move(r, 0.06, 0.0) + "release 1 " + At(r.x + 0.06, r.y) + "\nwait 30\n";
    });
    add("cylinder", [](const Row& r) {
        return "tool SetMode_Circle\n" + Click(r, 0.0, 0.0) + Click(r, 0.05, 0.0);
    }, true);
    add("polygon", [](const Row& r) {
        return "tool SetMode_Polygon\n" + Click(r, -0.05, 0.06) + Click(r, 0.0, -0.06) +
               Click(r, 0.05, 0.06) + Click(r, -0.05, 0.06);
    }, true);
    return rows;
}

// The script lines that grab every view into `<folder>/<view>-<step>.png` (the DXF export into
// `dxf-<step>.dxf`), from the plan and back to it.
std::string Views(const fs::path& folder, const std::string& step) {
    auto file = [&](const char* view, const char* ext = "png") {
        return (folder / (std::string(view) + "-" + step + "." + ext)).string();
    };
    return "tool Free\nrepaint\ngrab " + file("plan") +
           "\nmodal file " + file("dxf", "dxf") + "\nclick Export_DXF\n" +
           "tool Preview\ntop Frm_Preview grab " + file("preview") +
           "\ntop Frm_Preview click PushClose\n" +
           "tool 3D\ntool Clipping_VewUp\ntop frmMain/View3D grab " +
           file("orbit") + "\ntool WalkthroughView\ntop frmMain/View3D grab " +
           file("walk") + "\ntool ModelView\ntool 2D\nrepaint\n";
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
    ASSERT_TRUE(testing::WriteOnePageDocument(path, [](auto&, auto&) {}));
    const fs::path& out = home.root;

    const std::vector<Row> rows = Rows();
    // Two small boxes at opposite corners of the page hold the 3D view's fit to the whole page,
    // so that each object made later changes only its own part of the picture.
    // (The plan's page takes its final place a moment after the window shows: "wait 300".)
    std::string script = "wait 300\ntool Free\ntool SetMode_Box\n" + ClickAt(0.01, 0.01) +
                         ClickAt(0.03, 0.03) + ClickAt(0.97, 0.97) + ClickAt(0.99, 0.99) +
                         Views(out, "0");
    for (std::size_t i = 0; i < rows.size(); ++i)
        script += "mark " + std::string(rows[i].kind) + "\n" + rows[i].make +
                  "counts\n" + Views(out, std::to_string(i + 1));
    script += "tool Save\n";
    const std::string made = home.runChecked(path, script, 900000);
    if (HasFailure()) {
        if (std::getenv("PLENOVA_KEEP_GRABS")) std::cout << made;
        return;
    }
    // (Only looked at, yet the program asks whether to save it on closing: saved to close. The
    // same wait as above before the first grab.)
    const std::string reopened = home.runChecked(
        path, "wait 300\n" + Views(out, "reopened") + "tool Save\n", 300000);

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
    // The plan: each row's part of the page changed between the empty page and the full one.
    // (The plan shows a new object with the next repaint the program asks for, not within the
    // script's step, so its own step's pictures are not compared.)
    const QImage planEmpty = Load(out, "plan", "0"), planFull = Load(out, "plan", last),
                 planReopened = Load(out, "plan", "reopened");
    ASSERT_FALSE(planEmpty.isNull() || planFull.isNull() || planReopened.isNull());
    auto inCell = [&](const Row& r, const QImage& a, const QImage& b) {
        int n = 0;
        const int x0 = static_cast<int>((r.x - 0.09) * a.width()),
                  x1 = static_cast<int>((r.x + 0.09) * a.width()),
                  y0 = static_cast<int>((r.y - 0.10) * a.height()),
                  y1 = static_cast<int>((r.y + 0.10) * a.height());
        for (int y = std::max(0, y0); y < std::min(a.height(), y1); ++y)
            for (int x = std::max(0, x0); x < std::min(a.width(), x1); ++x)
                n += Differ(a.pixel(x, y), b.pixel(x, y));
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
        const int shown = inCell(r, planEmpty, planFull);
        const int lost = inCell(r, planFull, planReopened);
        table << " | plan " << shown << " lost " << lost;
        EXPECT_GE(shown, 30) << r.kind << " does not show in the plan";
        // (The last one made is still selected before saving, its handles drawn over it.)
        EXPECT_LT(lost, std::max(10, shown / 4)) << r.kind << " in the plan after reopening";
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
