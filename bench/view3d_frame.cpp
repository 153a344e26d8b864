// One frame of the 3D view at 1280 × 800 on whatever OpenGL the machine offers headless (Mesa's
// software renderer on a machine without a GPU): a scene of about 5,000 members (the columns
// and beams of a 20-storey building, a 500-bay scaffold with its sheets, 3 cranes) replayed from
// its display lists, against drawing the same triangles and lines from one vertex array, and
// the compilation of the lists, and the anti-aliased frame. Goals: at least 30 frames per second
// from the lists, within 2× of the vertex array, lists compiled within 1 s, the anti-aliased
// frame of N passes within (N + 1) plain frames. BM_EnterImportedBuilding: the part of a switch
// to the 3D view spent on the scene, for the building of scripts/time-3d-switch (goal: within
// 0.3 s, the whole switch of a later entry).

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/binary_io.h"
#include "document/catalogue.h"
#include "document/document.h"
#include "document/file_helpers.h"
#include "document/object_records.h"
#include "geometry/matrix4.h"
#include "import/members/member_builder.h"
#include "import/members/member_file.h"
#include "import/stbridge/stb_convert.h"
#include "platform/recording_canvas.h"
#include "stb_building.h"
#include "view3d/core/camera.h"
#include "view3d/core/jitter.h"
#include "view3d/core/scene.h"
#include "view3d/models/bars.h"
#include "view3d/models/crawler_crane_model.h"
#include "view3d/models/mesh_sink.h"
#include "view3d/models/rough_terrain_crane_model.h"
#include "view3d/models/scaffold_model.h"
#include "view3d/models/tower_crane_model.h"
#include "view3d/offscreen_gl.h"
#include "view3d/scene_renderer.h"

namespace m = plenova::view3d::models;
namespace core = plenova::view3d::core;
using namespace plenova::document;
using plenova::geometry::Mat4;
using plenova::geometry::Vec3;
using plenova::platform::BoundedArray;
using plenova::view3d::OffscreenGl;
using plenova::view3d::SceneRenderer;
using plenova::view3d::models::MeshPrimitive;
using plenova::view3d::models::MeshSink;

namespace {

constexpr int kWidth = 1280, kHeight = 800;

// 50 spans of 10 lifts along the building's south side, every bay sheeted.
AshibaData Scaffold() {
    AshibaData a;
    const int spans = 50, lifts = 10;
    a.PointNum = spans;
    a.Dansu = lifts;
    a.X = BoundedArray<float>::withBounds(0, spans);
    a.Y = BoundedArray<float>::withBounds(0, spans);
    a.OutX = BoundedArray<float>::withBounds(0, spans);
    a.OutY = BoundedArray<float>::withBounds(0, spans);
    for (int i = 0; i <= spans; ++i) {
        a.X(i) = -10000 + i * 1800.0f;
        a.Y(i) = -1000;
        a.OutX(i) = a.X(i);
        a.OutY(i) = -1600;
    }
    a.DanH = BoundedArray<float>::withBounds(0, lifts);
    for (int k = 1; k <= lifts; ++k) a.DanH(k) = k * 1700.0f;
    a.SpanSyu = BoundedArray<int16_t>::withBounds(1, spans);
    a.sizeTables();
    for (int i = 1; i <= spans; ++i)
        for (int k = 0; k <= lifts; ++k) {
            if (k > 0) a.setWaku(i, k, 2);
            a.setDanSyu(i, k, 0);
        }
    return a;
}

MachineData Crane(int16_t kind, float x, float y) {
    MachineData mc;
    mc.Syubetsu = kind;
    mc.Kisyu = 1;
    mc.X1 = x, mc.Y1 = y;
    mc.X2 = x + 1000, mc.Y2 = y;
    mc.X3 = x + 700, mc.Y3 = y + 700;
    mc.BoomAngle = 60;
    mc.BoomLength = 30000;
    mc.JibuLength = 0;
    mc.Out = 6600;
    mc.LevelNum = 1;
    mc.TakasaList1 = BoundedArray<float>::withBounds(1, 1);
    mc.TakasaList2 = BoundedArray<float>::withBounds(1, 1);
    mc.TakasaList2(1) = 75000;
    return mc;
}

// A 9 × 9 grid of columns at 8 m with beams both ways on every floor: 225 members a storey.
constexpr int kGrid = 9, kStoreys = 20;
constexpr float kBay = 8000, kStorey = 3500;

class SiteScene final : public core::SceneSource {
  public:
    Catalogues cat;
    AshibaData scaffold = Scaffold();
    std::vector<MachineData> cranes;
    bool ok = false;

    SiteScene() {
        const auto bytes = ReadWholeFile(PLENOVA_BUILD_DIR "/data/PN_Buhin.Dat");
        if (!bytes) return;
        BinaryReader r(*bytes);
        if (!ReadCatalogues(r, cat)) return;
        cranes = {Crane(MachineData::SyubetsuTower, 30000, 80000),
                  Crane(MachineData::SyubetsuCrawler, 90000, 20000),
                  Crane(MachineData::SyubetsuRough, -20000, 40000)};
        ok = true;
    }
    bool empty() const override { return false; }
    void build(core::Family family, MeshSink& sink) const override {
        const m::MachineScene scene;
        switch (family) {
            case core::Family::Objects:
                sink.material(0x808080, 1);
                for (int s = 0; s < kStoreys; ++s) {
                    const float z0 = s * kStorey, z1 = z0 + kStorey;
                    for (int i = 0; i < kGrid; ++i)
                        for (int j = 0; j < kGrid; ++j) {
                            const float x = i * kBay, y = j * kBay;
                            m::GL_BoxSolid(sink, true, 600, 600, {x, y, z0}, {x, y, z1});
                            if (i + 1 < kGrid)
                                m::GL_BoxSolid(sink, true, 400, 700, {x, y, z1}, {x + kBay, y, z1});
                            if (j + 1 < kGrid)
                                m::GL_BoxSolid(sink, true, 400, 700, {x, y, z1}, {x, y + kBay, z1});
                        }
                }
                m::GL_DrawAshibaFrames(sink, scaffold);
                break;
            case core::Family::Machines: {
                int32_t n = 0;
                for (const MachineData& mc : cranes) {
                    ++n;
                    if (mc.Syubetsu == MachineData::SyubetsuTower)
                        m::GL_DrawTowerCrane(sink, mc, cat, scene, n);
                    else if (mc.Syubetsu == MachineData::SyubetsuCrawler)
                        m::GL_DrawCrawlerCrane(sink, mc, cat, scene, n);
                    else
                        m::GL_DrawRoughCrane(sink, mc, cat, scene, n);
                }
                break;
            }
            case core::Family::Translucent:
                m::GL_DrawAshibaSheets(sink, scaffold, m::SheetDefaults{});
                break;
            default:
                break;
        }
    }
};

// Everything of the scene as world-space triangles and lines with a colour per vertex: the
// baseline that draws the same geometry from one array.
class ArraySink final : public MeshSink {
  public:
    struct V {
        float c[4];
        float n[3];
        float p[3];
    };
    std::vector<V> tris, lines;

    void begin(MeshPrimitive p) override {
        prim_ = p;
        run_.clear();
    }
    void end() override {
        auto tri = [&](const V& a, const V& b, const V& c) {
            tris.push_back(a), tris.push_back(b), tris.push_back(c);
        };
        const std::size_t n = run_.size();
        switch (prim_) {
            case MeshPrimitive::Lines:
                for (std::size_t i = 0; i + 1 < n; i += 2)
                    lines.push_back(run_[i]), lines.push_back(run_[i + 1]);
                break;
            case MeshPrimitive::Triangles:
                for (std::size_t i = 0; i + 2 < n; i += 3) tri(run_[i], run_[i + 1], run_[i + 2]);
                break;
            case MeshPrimitive::TriangleFan:
            case MeshPrimitive::Polygon:
                for (std::size_t i = 1; i + 1 < n; ++i) tri(run_[0], run_[i], run_[i + 1]);
                break;
            case MeshPrimitive::Quads:
                for (std::size_t i = 0; i + 3 < n; i += 4) {
                    tri(run_[i], run_[i + 1], run_[i + 2]);
                    tri(run_[i], run_[i + 2], run_[i + 3]);
                }
                break;
            case MeshPrimitive::QuadStrip:
                for (std::size_t i = 0; i + 3 < n; i += 2) {
                    tri(run_[i], run_[i + 1], run_[i + 3]);
                    tri(run_[i], run_[i + 3], run_[i + 2]);
                }
                break;
        }
    }
    void vertex(const Vec3& p) override {
        const Vec3 w = stack_.back().transformPoint(p);
        const Vec3 nn = stack_.back().transformNormal(normal_);
        run_.push_back({{colour_[0], colour_[1], colour_[2], colour_[3]},
                        {nn.x, nn.y, nn.z},
                        {w.x, w.y, w.z}});
    }
    void normal(const Vec3& n) override { normal_ = n; }
    void edgeFlag(bool) override {}
    void shadeModel(plenova::view3d::models::ShadeModel) override {}
    void pushMatrix() override { stack_.push_back(stack_.back()); }
    void popMatrix() override {
        if (stack_.size() > 1) stack_.pop_back();
    }
    void translate(const Vec3& t) override { stack_.back() = stack_.back() * Mat4::Translation(t); }
    void rotate(float d, const Vec3& a) override {
        stack_.back() = stack_.back() * Mat4::Rotation(d, a);
    }
    void scale(const Vec3& s) override { stack_.back() = stack_.back() * Mat4::Scaling(s); }
    void material(int32_t c, float a) override {
        colour_[0] = (c & 255) / 256.0f, colour_[1] = ((c >> 8) & 255) / 256.0f;
        colour_[2] = ((c >> 16) & 255) / 256.0f, colour_[3] = a;
    }
    void callTextList(int32_t) override {}
    void machineLabel(const Vec3&, int32_t, float, float) override {}

  private:
    MeshPrimitive prim_ = MeshPrimitive::Triangles;
    std::vector<V> run_;
    std::vector<Mat4> stack_{Mat4::Identity()};
    Vec3 normal_{0, 0, 1};
    float colour_[4] = {1, 1, 1, 1};
};

struct Rig {
    std::unique_ptr<OffscreenGl> gl;
    SiteScene scene;
    core::CameraState cam;
    core::SectionState section;
    std::string error;

    Rig() {
        gl = OffscreenGl::create(kWidth, kHeight, error);
        if (!gl || !scene.ok) return;
        // An oblique view of the whole site.
        cam.GL_CenterX = 32000, cam.GL_CenterY = 32000, cam.GL_CenterZ = 35000;
        cam.GL_Distance = 260000;
        cam.GL_RotX = -60;
        cam.GL_RotZ = -30;
        cam.GL_Far = 10000000;
        cam.GL_Aspect = double(kWidth) / kHeight;
    }
    bool ok(benchmark::State& state) {
        if (!gl)
            state.SkipWithError(("no OpenGL context: " + error).c_str());
        else if (!scene.ok)
            state.SkipWithError("the built catalogue PN_Buhin.Dat is missing");
        else
            return true;
        return false;
    }
};

std::size_t Members() {
    return kStoreys * (kGrid * kGrid + 2 * kGrid * (kGrid - 1)) + 500 + 3;
}

void BM_FrameFromDisplayLists(benchmark::State& state) {
    Rig rig;
    if (!rig.ok(state)) return;
    SceneRenderer renderer;
    renderer.init();
    renderer.render(rig.scene, rig.cam, rig.section, kWidth, kHeight, 0xFFFFFF);
    rig.gl->finish();
    for (auto _ : state) {
        rig.cam.GL_RotZ += 1;  // a navigation step per frame
        renderer.render(rig.scene, rig.cam, rig.section, kWidth, kHeight, 0xFFFFFF);
        rig.gl->finish();
    }
    renderer.release();
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["members"] = double(Members());
    state.SetLabel(rig.gl->renderer());
}
BENCHMARK(BM_FrameFromDisplayLists)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FrameFromOneVertexArray(benchmark::State& state) {
    Rig rig;
    if (!rig.ok(state)) return;
    ArraySink all;
    for (auto f : {core::Family::Objects, core::Family::Machines, core::Family::Translucent})
        rig.scene.build(f, all);
    SceneRenderer renderer;
    renderer.init();  // the same GL state, light and blending
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_EMISSION);
    const GLfloat grey[4] = {0.2f, 0.2f, 0.2f, 1}, diffuse[4] = {0.8f, 0.8f, 0.8f, 1};
    glMaterialfv(GL_FRONT, GL_AMBIENT, grey);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    auto draw = [&](const std::vector<ArraySink::V>& v, GLenum mode) {
        if (v.empty()) return;
        glColorPointer(4, GL_FLOAT, sizeof(ArraySink::V), v[0].c);
        glNormalPointer(GL_FLOAT, sizeof(ArraySink::V), v[0].n);
        glVertexPointer(3, GL_FLOAT, sizeof(ArraySink::V), v[0].p);
        glDrawArrays(mode, 0, static_cast<GLsizei>(v.size()));
    };
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    for (auto _ : state) {
        rig.cam.GL_RotZ += 1;
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixf(core::ProjectionMatrix(rig.cam).m.data());
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadMatrixf(core::ModelViewMatrix(rig.cam).m.data());
        draw(all.lines, GL_LINES);
        draw(all.tris, GL_TRIANGLES);
        rig.gl->finish();
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisable(GL_COLOR_MATERIAL);
    renderer.release();
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["triangles"] = double(all.tris.size() / 3);
    state.counters["lines"] = double(all.lines.size() / 2);
    state.SetLabel(rig.gl->renderer());
}
BENCHMARK(BM_FrameFromOneVertexArray)->Unit(benchmark::kMillisecond)->UseRealTime();

// The anti-aliased frame of N jittered passes accumulated in a float target, against the plain
// frame above: goal at most (N + 1) × the plain frame.
void BM_AntiAliasedFrame(benchmark::State& state) {
    Rig rig;
    if (!rig.ok(state)) return;
    const int n = static_cast<int>(state.range(0));
    core::JitterTable table;
    core::GL_SetJitterTable(n, table);
    SceneRenderer renderer;
    renderer.init();
    // Lists and the pass and sum targets made before timing.
    renderer.renderJitter(rig.scene, rig.cam, rig.section,
                          core::JitterOffsets(rig.cam, table, kWidth, kHeight), kWidth, kHeight,
                          0xFFFFFF);
    rig.gl->finish();
    for (auto _ : state) {
        rig.cam.GL_RotZ += 1;
        renderer.renderJitter(rig.scene, rig.cam, rig.section,
                              core::JitterOffsets(rig.cam, table, kWidth, kHeight), kWidth, kHeight,
                              0xFFFFFF);
        rig.gl->finish();
    }
    renderer.release();
    state.counters["passes"] = n;
    state.SetLabel(rig.gl->renderer());
}
BENCHMARK(BM_AntiAliasedFrame)
    ->Arg(4)
    ->Arg(8)
    ->Arg(66)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// Building every list of the scene (the first frame after the page changed).
void BM_CompileLists(benchmark::State& state) {
    Rig rig;
    if (!rig.ok(state)) return;
    SceneRenderer renderer;
    renderer.init();
    for (auto _ : state) {
        renderer.invalidate();
        renderer.render(rig.scene, rig.cam, rig.section, kWidth, kHeight, 0xFFFFFF);
        rig.gl->finish();
    }
    renderer.release();
    state.SetLabel(rig.gl->renderer());
}
BENCHMARK(BM_CompileLists)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The generated building of `members` ST-Bridge members imported into the page of a new
// document as the import does (converted, handed off and built; no texts).
std::optional<Document> ImportedBuilding(int members) {
    namespace mem = plenova::import::members;
    plenova::import::stbridge::StbSession s;
    if (!plenova::import::stbridge::Stb_ConvertBytes(s, {}, bench::GeneratedStbBuilding(members)))
        return std::nullopt;
    std::vector<uint8_t> handOff;
    mem::Mem_EncodeFile(s.out, mem::MemFileLayout::WithParapets, handOff);
    mem::MemTables built;
    if (mem::Mem_DecodeFile(handOff, built) != mem::MemReadStatus::Ok) return std::nullopt;
    std::optional<Document> doc(NewDocument(42000, 29700));
    mem::MemBuildSettings settings;
    settings.ArrowSize = 300;
    plenova::platform::RecordingCanvas canvas;
    mem::Mem_BuildObjects(*doc, built, settings, canvas, nullptr);
    return doc;
}

// What an entry into the 3D view spends on the scene of the 700-member building at 1600 × 1000
// (the size of the timed runs): every list compiled, the frame drawn and read back, the lists
// dropped again as leaving the view does. The context and the view's target are made before.
void BM_EnterImportedBuilding(benchmark::State& state) {
    constexpr int kW = 1600, kH = 1000;
    std::string error;
    auto gl = OffscreenGl::create(kW, kH, error);
    if (!gl) {
        state.SkipWithError(("no OpenGL context: " + error).c_str());
        return;
    }
    std::optional<Document> doc = ImportedBuilding(static_cast<int>(state.range(0)));
    if (!doc) {
        state.SkipWithError("the generated building does not import");
        return;
    }
    PageData& page = doc->curPage();
    core::CameraState cam;
    core::ResetForEntry(cam);
    core::GL_Fit(cam, page, kW, kH, true, false);
    const core::SectionState section;
    const core::PageSceneSource scene({*doc, page});
    SceneRenderer renderer;
    std::size_t bytes = 0;
    for (auto _ : state) {
        renderer.init();
        renderer.render(scene, cam, section, kW, kH, doc->PlanBackColor);
        bytes = gl->readPixels().size();
        renderer.release();
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["figures"] = double(page.Zu.count());
    state.SetLabel(gl->renderer());
}
BENCHMARK(BM_EnterImportedBuilding)
    ->Arg(700)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
