// Reading and building a member hand-off file of 20,000 members (columns, girders, small
// beams, slabs, walls and braces of a 20-story building), next to reading the same bytes
// into the member records alone. The goal: reading and building at most 3 times the reading.

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "document/document.h"
#include "import/members/member_builder.h"
#include "import/members/member_file.h"
#include "platform/recording_canvas.h"

using namespace plenova::import::members;

namespace {

// A multiple of 20, the length of the kind cycle below, so the shares come out whole: 4000
// columns, 6000 girders, 4000 beams, 3000 slabs, 2000 walls and 1000 braces.
constexpr int kMembers = 20000;
constexpr int kStories = 20;

// Turns a list of x, y, z triples into the record's three coordinate arrays, which count from 1.
// The number of points has to fit in 16 bits.
Mem_Zahyo Points(std::initializer_list<std::array<float, 3>> pts) {
    Mem_Zahyo z;
    z.resize(static_cast<int16_t>(pts.size()));
    int i = 1;
    for (const auto& p : pts) {
        z.X(i) = p[0];
        z.Y(i) = p[1];
        z.Z(i) = p[2];
        ++i;
    }
    return z;
}

std::vector<uint8_t> MakeFile() {
    MemTables t;
    for (int s = 1; s <= kStories; ++s) {
        Mem_Kai& k = TableAppend(t.MemStories);
        k.KaiName = std::to_string(s) + "F";
        // Levels are 350 apart: 1F at 0, 2F at 350, 20F at 6650. The member heights below use the
        // same step and must change with it.
        k.Takasa = 350.0f * (s - 1);
    }
    for (int g = 0; g < 20; ++g) {
        Mem_Tori& x = TableAppend(t.MemGridLines);
        x.XY = "X";
        x.ToriName = std::to_string(g + 1);
        x.LabelPos = 3;
        // The lines share the members' spacing of 600 and reach y = 12000, the far edge of the
        // last row of slabs (11400 + 600).
        x.X = {600.0f * g, 600.0f * g};
        x.Y = {-200, 12000};
    }
    // One section is enough for each kind: all members carry DanmenNo 1, so each of these tables
    // needs its first entry.
    Mem_HashiraDanmen& col = TableAppend(t.MemColumnSecs);
    col.Kozo = KozoRC;
    col.Keijo = 1;
    col.Dx[0] = 80;
    Mem_HariDanmen& girder = TableAppend(t.MemGirderSecs);
    girder.Kozo = KozoS;
    girder.Kozai[1].Katachi = ShapeH;
    girder.Kozai[1].Size1 = 200;
    girder.Kozai[1].Size2 = 600;
    girder.Kozai[1].Size3 = 11;
    girder.Kozai[1].Size4 = 17;
    Mem_HariDanmen& beam = TableAppend(t.MemBeamSecs);
    beam.Kozo = KozoRC;
    beam.B = {30, 30, 30};
    beam.D = {60, 60, 60};
    TableAppend(t.MemSlabSecs).Atsu = 15;
    TableAppend(t.MemWallSecs).Atsu = 20;
    Mem_BraceDanmen& brace = TableAppend(t.MemBraceSecs);
    brace.Pattern = "X";
    brace.Val2 = 2;
    brace.Kozai.Katachi = ShapeAngle;
    brace.Kozai.Size1 = 90;
    brace.Kozai.Size2 = 90;

    for (int i = 0; i < kMembers; ++i) {
        // Runs from 1 to 19 only, because a member also refers to the level above it: story 19
        // gives Kai2 = 20, the last level there is.
        const int16_t story = static_cast<int16_t>(1 + i % (kStories - 1));
        const float z0 = 350.0f * (story - 1), z1 = z0 + 350;
        // x and the kind both follow i % 20, so a kind keeps to its own bays: columns stand at x =
        // 0 to 1800, braces at 11400. Places repeat after 400 members and stories after 19, so
        // member 7600 lies exactly on member 0 under another name.
        const float x = 600.0f * (i % 20), y = 600.0f * ((i / 20) % 20);
        Mem_Buzai& m = TableAppend(t.MemMembers);
        m.Name = "M" + std::to_string(i);
        m.DanmenNo = 1;
        m.Kai1 = story;
        m.Kai2 = static_cast<int16_t>(story + 1);
        switch (i % 20) {
            case 0:
            case 1:
            case 2:
            case 3:
                m.Syu = KindColumn;
                m.Zahyo1 = Points({{x, y, z0}, {x, y, z1}});
                break;
            case 4:
            case 5:
            case 6:
            case 7:
            case 8:
            case 9:
                m.Syu = KindGirder;
                // Horizontal members belong to the level they lie on, the upper one, so both level
                // numbers are the same. This relies on Kai2 being set before the switch.
                m.Kai1 = m.Kai2;
                m.Zahyo1 = Points({{x, y, z1}, {x + 600, y, z1}});
                break;
            case 10:
            case 11:
            case 12:
            case 13:
                m.Syu = KindBeam;
                m.Kai1 = m.Kai2;
                // Half a bay off the girder rows, so that a beam runs between two of them.
                m.Zahyo1 = Points({{x, y + 300, z1}, {x + 600, y + 300, z1}});
                break;
            case 14:
            case 15:
            case 16:
                m.Syu = KindSlab;
                m.Kai1 = m.Kai2;
                // Slab corners go round the outline, whereas walls and braces below list the lower
                // and upper point of one side and then those of the other.
                m.Zahyo1 = Points(
                    {{x, y, z1}, {x + 600, y, z1}, {x + 600, y + 600, z1}, {x, y + 600, z1}});
                break;
            case 17:
            case 18:
                m.Syu = KindWall;
                m.Zahyo1 = Points({{x, y, z0}, {x, y, z1}, {x + 600, y, z0}, {x + 600, y, z1}});
                break;
            default:
                m.Syu = KindBrace;
                m.Zahyo1 = Points({{x, y, z0}, {x, y, z1}, {x + 600, y, z0}, {x + 600, y, z1}});
                break;
        }
    }
    std::vector<uint8_t> bytes;
    Mem_EncodeFile(t, MemFileLayout::Structural, bytes);
    return bytes;
}

// Encoded on the first call and kept. Both benchmarks fetch it before their loops, so making the
// file is never timed.
const std::vector<uint8_t>& File() {
    static const std::vector<uint8_t> bytes = MakeFile();
    return bytes;
}

// Both measure reading (and building) only: the tables and the document of the previous
// round are freed, and the next empty ones made, while the clock is stopped.
void BM_ReadRecords(benchmark::State& state) {
    const auto& bytes = File();
    std::optional<MemTables> t;
    for (auto _ : state) {
        state.PauseTiming();
        t.reset();
        t.emplace();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Mem_DecodeFile(bytes, *t));
        benchmark::DoNotOptimize(t->MemMembers.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ReadRecords)->Unit(benchmark::kMillisecond);

void BM_ReadAndBuild(benchmark::State& state) {
    const auto& bytes = File();
    // Shared by all rounds; its log is cleared while the clock is stopped, so it doesn't grow from
    // round to round.
    plenova::platform::RecordingCanvas canvas;
    MemBuildSettings settings;
    settings.ArrowSize = 300;
    std::optional<MemTables> t;
    std::optional<plenova::document::Document> doc;
    for (auto _ : state) {
        state.PauseTiming();
        t.reset();
        doc.reset();
        t.emplace();
        doc.emplace(plenova::document::NewDocument(42000, 29700));
        canvas.clearLog();
        state.ResumeTiming();
        // The same decoding as in BM_ReadRecords, so the difference between the two times is the
        // cost of building, and their ratio is what the goal speaks of.
        benchmark::DoNotOptimize(Mem_DecodeFile(bytes, *t));
        Mem_BuildObjects(*doc, *t, settings, canvas, nullptr);
        benchmark::DoNotOptimize(doc->curPage().ZuCount);
    }
    // Counts the file's bytes once a round, as BM_ReadRecords does, so the two rates can be set
    // against each other directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ReadAndBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
