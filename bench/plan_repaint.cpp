// Repainting a plan page of 10,000 mixed objects at the fit zoom into a 1920 × 1080 picture
// through QtCanvas, beside drawing the same number of plain line segments with QPainter.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <random>

#include "bench_qt_main.h"
#include "document/document.h"
#include "document/figure_shape.h"
#include "plan/plan_host.h"
#include "plan/repaint.h"
#include "plan/scale_window.h"
#include "plan/workspace.h"
#include "platform/qt/qt_canvas.h"
#include "support/quiet_windows.h"

namespace {

using namespace plenova;
using document::ZukeiData;

// The plan pages and the plain lines share this number, so their times compare like with like. It
// must stay within 32767, because Add counts the records of a list in an int16_t.
constexpr int kObjects = 10000;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// Appends a record to the list of its kind and gives it a place in the page's drawing order. The
// order entry holds the record's number within its own list, counted from 1: with all counts
// starting at 0, round i = 9 of the mix follows seven figures, an enclosure and a gate, so its
// polygon gets No 8 while ObjCount reaches 10. The kind is not derived from Rec, so the caller has
// to pass a list, count and kind that belong together.
template <class Rec>
void Add(document::PageData& page, platform::BoundedArray<Rec>& list, int16_t& count, Rec r,
         plenova::document::ObjectKind kind) {
    list.append(std::move(r));
    ++count;
    document::DrawOrderItem item;
    item.Kind = kind;
    item.No = count;
    page.ObjList.append(std::move(item));
    ++page.ObjCount;
}

// Builds a figure of type syu with the same pen, fill and font settings for every type; callers
// change what differs afterwards. X, Y and Takasa grow together, one entry per point, and PointNum
// has to match them.
ZukeiData Figure(uint8_t syu, std::initializer_list<std::pair<float, float>> pts) {
    ZukeiData z;
    z.Syu = syu;
    for (auto [x, y] : pts) {
        z.X.append(x);
        z.Y.append(y);
        z.Takasa.append(0);
    }
    z.PointNum = static_cast<int32_t>(pts.size());
    z.Kai.redim(1, 2);
    z.Lvl.redim(1, 2);
    for (float s : {1.0f, 1.0f, 0.0f, 0.0f}) z.Size3D.append(s);
    z.SizeNum = 4;
    z.LineCr = 0x0000C0;
    z.PaintCr = 0x80C080;
    z.PaintStyle = 1;
    z.LineWidth = 1;
    z.FontName = "ＭＳ ゴシック";
    z.FontSize = 10;
    z.Keijo3D = 10;
    return z;
}

// A page of 200 m × 120 m holding the objects in a mix of kinds, spread evenly.
document::Document MakeBigDocument(int only = -1) {
    document::Document doc = document::NewDocument(200000, 120000);
    doc.PlanBackColor = 0xFFFFFF;
    document::PageData& page = doc.page(1);
    // The fixed seed repeats the same positions in every run. Both coordinates are drawn before
    // the switch, so object i stands at the same spot whether the page holds the mix or a single
    // kind.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> px(2000, 198000), py(2000, 118000);
    for (int i = 0; i < kObjects; ++i) {
        const float x = px(rng), y = py(rng);
        // With only at -1 the last digit of i picks the kind: 3,000 lines and 1,000 of each of the
        // other seven. A value from 0 to 9 gives all objects that kind; a higher one matches no
        // case and adds nothing.
        switch (only >= 0 ? only : i % 10) {
            case 0:
            case 1:
            case 2:
                Add(page, page.Zu, page.ZuCount, Figure(2, {{x, y}, {x + 3000, y + 800}}),
                    plenova::document::ObjectKind::Zukei);
                break;
            case 3: {
                ZukeiData box =
                    Figure(5, {{x, y}, {x + 1500, y}, {x + 1500, y + 1000}, {x, y + 1000}});
                box.PaintStyle = 0;
                Add(page, page.Zu, page.ZuCount, box, plenova::document::ObjectKind::Zukei);
                break;
            }
            case 4:
                Add(page, page.Zu, page.ZuCount,
                    Figure(1, {{x, y}, {x + 300, y + 200}, {x + 600, y}, {x + 900, y + 300}}),
                    plenova::document::ObjectKind::Zukei);
                break;
            case 5: {
                ZukeiData poly = Figure(7, {{x, y}, {x + 2000, y}, {x + 2000, y + 1500}});
                poly.LineWidth = 200;
                poly.PaintStyle = 0;
                Add(page, page.Zu, page.ZuCount, poly, plenova::document::ObjectKind::Zukei);
                break;
            }
            case 6: {
                ZukeiData text = Figure(4, {{x, y}, {x + 2000, y}});
                text.Name = "文字ABC";
                Add(page, page.Zu, page.ZuCount, text, plenova::document::ObjectKind::Zukei);
                break;
            }
            case 7: {
                document::KarikakoiData k;
                k.X = {x, x + 5000};
                k.Y = {y, y};
                k.LineCr = 0x008000;
                Add(page, page.Kk, page.KkCount, k, plenova::document::ObjectKind::Karikakoi);
                break;
            }
            case 8: {
                document::GateData g;
                g.X = {x, x + 5000};
                g.Y = {y, y + 500};
                g.LineCr = 0x800000;
                Add(page, page.Gt, page.GtCount, g, plenova::document::ObjectKind::Gate);
                break;
            }
            case 9: {
                ZukeiData poly = Figure(8, {{x, y}, {x + 1200, y + 200}, {x + 800, y + 1400}});
                Add(page, page.Zu, page.ZuCount, poly, plenova::document::ObjectKind::Zukei);
                break;
            }
        }
    }
    return doc;
}

// The whole page fitted into the surface and painted afresh each round; the zoom it was seen at.
double RepaintRounds(benchmark::State& state, document::Document& doc) {
    plan::Workspace ws(doc);
    plenova::testing::QuietPlanHost host;
    platform::QtCanvas canvas(kWidth, kHeight, 96);
    // View_Fit is given only the workspace, so the surface size has to be stored there first. The
    // set-up stands before the loop and is not timed.
    plan::PlanSurfaceTwips(canvas, ws.PlanSurfaceWidth, ws.PlanSurfaceHeight);
    plan::View_Fit(ws);
    for (auto _ : state) {
        plan::RequestRepaint(ws);
        plan::Form_Paint(ws, canvas, host);
        benchmark::DoNotOptimize(canvas.image()->constBits());
    }
    return ws.ZoomPer;
}

void BM_PlanRepaint(benchmark::State& state) {
    document::Document doc = MakeBigDocument();
    const double zoom = RepaintRounds(state, doc);
    state.counters["objects"] = kObjects;
    state.counters["zoom"] = zoom;
}
BENCHMARK(BM_PlanRepaint)->Unit(benchmark::kMillisecond);

// The same page holding one kind only (0 lines, 3 boxes, 4 pens, 5 wide polylines, 6 texts,
// 7 enclosures, 8 gates, 9 polygons), to see what each kind costs.
void BM_PlanRepaintKind(benchmark::State& state) {
    document::Document doc = MakeBigDocument(static_cast<int>(state.range(0)));
    RepaintRounds(state, doc);
}
// Arguments 1 and 2 are left out because they share the case of 0, which makes eight runs in all.
BENCHMARK(BM_PlanRepaintKind)->Unit(benchmark::kMillisecond)->DenseRange(3, 9)->Arg(0);

// The lines are made before the loop, so a round times only the clearing of the image, the
// painter's set-up and the drawing.
void BM_PlainLines(benchmark::State& state) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> px(0, kWidth), py(0, kHeight);
    std::vector<QLineF> lines;
    for (int i = 0; i < kObjects; ++i) {
        const double x = px(rng), y = py(rng);
        lines.emplace_back(x, y, x + 29, y - 8);  // a 3000 × 800 mm line at the fit zoom
    }
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(QPen(QColor(192, 0, 0), 1));
        for (const QLineF& l : lines) p.drawLine(l);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlainLines)->Unit(benchmark::kMillisecond);

}  // namespace

// Drawing text with Qt needs a QGuiApplication, which the main of BENCHMARK_MAIN does not create,
// so the start goes through the Qt runner.
int main(int argc, char** argv) {
    return plenova::bench::RunQtBenchmarks(argc, argv);
}
