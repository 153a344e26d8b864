// The 3D models of scaffolds, enclosures, gates, cranes and catalogue machines built from
// arbitrary field values: counts that disagree with the arrays, bay tables of any shape, NaN and
// huge sizes (now and then: see AnyFloat), catalogue entries as a damaged document could carry
// them, scene poses of any value. Building must neither crash, read past an array, nor misuse
// the sink.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <limits>

#include "document/catalogue.h"
#include "document/object_records.h"
#include "document/page_records.h"
#include "model_fuzz_support.h"
#include "view3d/models/crawler_crane_model.h"
#include "view3d/models/enclosure_model.h"
#include "view3d/models/machine_model.h"
#include "view3d/models/mesh_sink.h"
#include "view3d/models/rough_terrain_crane_model.h"
#include "view3d/models/scaffold_model.h"
#include "view3d/models/tower_crane_model.h"

namespace m = plenova::view3d::models;
using namespace plenova::document;
using plenova::platform::BoundedArray;

using plenova::fuzz::CheckingSink;

namespace {

// Sizes, positions and heights. The models cap the members a size asks for (mast sections,
// boom panels, enclosure supports) at 10000, and a model that large takes milliseconds to
// build: with any float half the inputs asked for one and the target ran at about 70 inputs a
// second. Huge values, NaN and infinities stay, but rare; plausible sizes are the rule.
float AnyFloat(FuzzedDataProvider& in) {
    // With evenly spread bytes, 3 draws in 32 reach the extreme cases, 3 give round thousands and
    // 26 a plausible size. Once the input runs out, ConsumeIntegralInRange returns the low end of
    // its range, so the remaining calls take case 0 and yield the lowest finite float.
    switch (in.ConsumeIntegralInRange<int>(0, 31)) {
        case 0:
            return in.ConsumeFloatingPoint<float>();  // anything, huge values included
        case 1:
            return std::numeric_limits<float>::quiet_NaN();
        case 2:
            return in.ConsumeBool() ? std::numeric_limits<float>::infinity()
                                    : -std::numeric_limits<float>::infinity();
        case 3:
        case 4:
        case 5:
            // Eleven round values from -5000 to 5000, zero among them: a draw of -2 gives -2000.
            // Separate fields can thus come out exactly equal or exactly zero, giving coincident
            // points and empty sizes that the continuous range below would hardly ever produce.
            return static_cast<float>(in.ConsumeIntegralInRange<int>(-5, 5)) * 1000.0f;
        default:
            return in.ConsumeFloatingPointInRange<float>(-30000.0f, 30000.0f);
    }
}

// The corners of enclosures and gates: their supports and posts follow the length (one every
// few metres, each a pipe of many faces), so the plausible lengths stay within a site's.
float Corner(FuzzedDataProvider& in) {
    // One draw in 16 goes to AnyFloat, and 3 in 32 of those are extreme, so about 3 corners in 512
    // are NaN, infinite or of any magnitude. The others stay within 5000 of the origin on each
    // axis, which bounds the distance between two corners.
    if (in.ConsumeIntegralInRange<int>(0, 15) == 0) return AnyFloat(in);
    return in.ConsumeFloatingPointInRange<float>(-5000.0f, 5000.0f);
}

// Builds an array with random bounds and calls make once per element, in iteration order. The
// callbacks passed here capture the provider by reference, so each element takes its bytes right
// after the one before it.
template <class T, class Make>
BoundedArray<T> List(FuzzedDataProvider& in, int maxCount, Make make) {
    // This is the upper bound, not the number of elements, and -1 stands for an array that is
    // never sized. Callers draw the record's own count field separately, so nothing ties the two
    // together.
    const int count = in.ConsumeIntegralInRange<int>(-1, maxCount);
    BoundedArray<T> a;
    if (count < 0) return a;  // never sized
    // The lower bound varies as well: an upper bound of 3 gives four elements from 0, three from 1
    // and two from 2. A lower bound of 2 with an upper bound of 0 or 1 leaves no elements, so the
    // models also meet arrays that were sized but are empty.
    a.redim(in.ConsumeIntegralInRange<int>(0, 2), count);
    for (T& v : a) v = make();
    return a;
}

BoundedArray<float> Floats(FuzzedDataProvider& in, int maxCount) {
    return List<float>(in, maxCount, [&] { return AnyFloat(in); });
}

// X, Y and Z each draw their own bounds, so one may run from 0 to 8 while another starts at 2 or
// was never sized. Code that reads a point has to check all three arrays, not just one.
CranePartData Part(FuzzedDataProvider& in) {
    CranePartData p;
    p.Syu = in.ConsumeIntegralInRange<int16_t>(0, 4);
    // Any 16-bit value, negative ones included, while the arrays below hold nine values at most.
    p.Num = in.ConsumeIntegral<int16_t>();
    p.X = Floats(in, 8);
    p.Y = Floats(in, 8);
    p.Z = Floats(in, 8);
    return p;
}

// Fills one entry for each of the four lists. The outer counts match their lists, so a lookup of
// entry 1 succeeds and the builders get as far as the damaged data inside it; the disagreeing
// counts are all within the entries.
Catalogues Catalogue(FuzzedDataProvider& in) {
    Catalogues c;
    TCraneSpec t;
    t.KisyuName = in.ConsumeBool() ? "水平OTH" : "起伏";
    for (float* f :
         {&t.JibuX,    &t.JibuWidth, &t.TcSize1,    &t.TcSize2, &t.TcSize3,   &t.TcSize4,
          &t.BodyX,    &t.BodyY,     &t.BodyLength, &t.BodyTop, &t.BodyWidth, &t.BodyHeight,
          &t.TcSize5,  &t.TcSize6,   &t.TcSize7,    &t.TcSize8, &t.TcSize9,   &t.TcSize10,
          &t.TcSize11, &t.TcSize12,  &t.TcSize13})
        *f = AnyFloat(in);
    t.TcFlg = in.ConsumeIntegralInRange<int16_t>(0, 1);
    t.Base.QuadNum = in.ConsumeIntegral<int16_t>();
    t.Base.X = Floats(in, 12);
    t.Base.Y = Floats(in, 12);
    t.PipeNum = in.ConsumeIntegral<int16_t>();
    // The values sit in a braced list, which C++ evaluates from left to right. As arguments of an
    // ordinary function call the draws could happen in any order, and the same input could build
    // different pipes under different compilers.
    t.Pipe = List<TcPipeData>(in, 3, [&] {
        return TcPipeData{AnyFloat(in), AnyFloat(in), AnyFloat(in), AnyFloat(in),
                          AnyFloat(in), AnyFloat(in), AnyFloat(in)};
    });
    t.WireNum = in.ConsumeIntegral<int16_t>();
    t.Wire = List<TcWireData>(in, 3, [&] {
        return TcWireData{AnyFloat(in), AnyFloat(in), AnyFloat(in),
                          AnyFloat(in), AnyFloat(in), AnyFloat(in)};
    });
    c.TCraneNum = 1;
    // The list runs from 1 to 1, so the sole entry is number 1, and 0 or 2 lies outside it. The
    // other three catalogue lists are set up the same way.
    c.TCraneList = BoundedArray<TCraneSpec>::withBounds(1, 1);
    c.TCraneList(1) = t;

    KCraneSpec k;
    static constexpr const char* kNames[] = {"100t級", "リープヘル", "U100", "OJ13"};
    k.KisyuName = in.PickValueInArray(kNames);
    k.Body = Part(in);
    for (float* f : {&k.CrawlerWidth, &k.CrawlerLength, &k.CrawlerHeight, &k.CrawlerOffset,
                     &k.FrameX, &k.BoomFootX, &k.BoomFootZ, &k.KcSize1, &k.KcSize2, &k.KcSize3,
                     &k.KcSize4, &k.KcSize5, &k.KcSize6})
        *f = AnyFloat(in);
    k.LowerNum = in.ConsumeIntegral<int16_t>();
    k.Lower = List<CranePartData>(in, 2, [&] { return Part(in); });
    k.UpperNum = in.ConsumeIntegral<int16_t>();
    k.Upper = List<CranePartData>(in, 2, [&] { return Part(in); });
    k.KcExtraNum = in.ConsumeIntegral<int16_t>();
    // One 16-bit number followed by three pairs of floats; the nested braces keep the draws in
    // written order too.
    k.KcExtra = List<KcExtraData>(in, 2, [&] {
        return KcExtraData{in.ConsumeIntegral<int16_t>(),
                           {AnyFloat(in), AnyFloat(in)},
                           {AnyFloat(in), AnyFloat(in)},
                           {AnyFloat(in), AnyFloat(in)}};
    });
    c.KCraneNum = 1;
    c.KCraneList = BoundedArray<KCraneSpec>::withBounds(1, 1);
    c.KCraneList(1) = k;

    RCraneSpec r;
    r.KisyuName = "25t級";
    for (float* f : {&r.CarWidth, &r.BoomWidth, &r.RcSize2, &r.BoomBaseLength, &r.BoomMaxLength,
                     &r.BoomFootX, &r.BoomFootZ, &r.OutWidth, &r.OutDepth})
        *f = AnyFloat(in);
    // The comma operator finishes the X draw before the Y draw starts, so the bytes are taken as
    // X0, Y0, X1, Y1 and so on.
    for (int i = 0; i < 4; ++i) r.OutPosX[i] = AnyFloat(in), r.OutPosY[i] = AnyFloat(in);
    r.AxleNum = in.ConsumeIntegral<int16_t>();
    r.Axle = List<RcAxleData>(in, 3, [&] {
        return RcAxleData{AnyFloat(in), AnyFloat(in), AnyFloat(in), AnyFloat(in)};
    });
    r.Body = Part(in);
    r.LowerNum = in.ConsumeIntegral<int16_t>();
    r.Lower = List<CranePartData>(in, 2, [&] { return Part(in); });
    c.RCraneNum = 1;
    c.RCraneList = BoundedArray<RCraneSpec>::withBounds(1, 1);
    c.RCraneList(1) = r;

    BuhinData b;
    b.Part1Num = in.ConsumeIntegral<int16_t>();
    b.Part1 = List<BuhinArmData>(in, 2, [&] {
        BuhinArmData a;
        a.RotNo = in.ConsumeIntegralInRange<int16_t>(0, 3);
        for (float* f : {&a.ArmW, &a.ArmH, &a.RootL, &a.MidL, &a.TipL, &a.X[0], &a.X[1], &a.Y[0],
                         &a.Z[0], &a.Z[1], &a.Alpha})
            *f = AnyFloat(in);
        return a;
    });
    b.Part2Num = in.ConsumeIntegral<int16_t>();
    // The last member of each wheel is held at 0 and takes no input; the crawler entries below do
    // the same.
    b.Part2 = List<BuhinWheelData>(in, 2, [&] {
        return BuhinWheelData{in.ConsumeIntegralInRange<int16_t>(0, 3),
                              AnyFloat(in),
                              AnyFloat(in),
                              AnyFloat(in),
                              AnyFloat(in),
                              AnyFloat(in),
                              AnyFloat(in),
                              AnyFloat(in),
                              0};
    });
    b.Part3Num = in.ConsumeIntegral<int16_t>();
    b.Part3 = List<BuhinCrawlerData>(in, 2, [&] {
        return BuhinCrawlerData{in.ConsumeIntegralInRange<int16_t>(0, 3),
                                AnyFloat(in),
                                AnyFloat(in),
                                AnyFloat(in),
                                AnyFloat(in),
                                AnyFloat(in),
                                AnyFloat(in),
                                AnyFloat(in),
                                AnyFloat(in),
                                0};
    });
    b.PolyNum = in.ConsumeIntegral<int16_t>();
    b.Poly = List<BuhinPolygonData>(in, 2, [&] {
        BuhinPolygonData p;
        p.RotNo = in.ConsumeIntegralInRange<int16_t>(0, 3);
        p.Smooth = in.ConsumeIntegral<int16_t>();
        p.DX = AnyFloat(in), p.DY = AnyFloat(in), p.DZ = AnyFloat(in);
        // Independent of the three arrays on the next line, whose upper bounds are at most 8 and
        // may differ from one another.
        p.Num = in.ConsumeIntegral<int16_t>();
        p.X = Floats(in, 8), p.Y = Floats(in, 8), p.Z = Floats(in, 8);
        p.Alpha = AnyFloat(in);
        return p;
    });
    b.ConeNum = in.ConsumeIntegral<int16_t>();
    b.Cone = List<BuhinConeData>(in, 2, [&] {
        BuhinConeData k;
        k.RotNo = in.ConsumeIntegralInRange<int16_t>(0, 3);
        for (float* f :
             {&k.X[0], &k.X[1], &k.Y[0], &k.Y[1], &k.Z[0], &k.Z[1], &k.R[0], &k.R[1], &k.Alpha})
            *f = AnyFloat(in);
        return k;
    });
    b.PipeNum = in.ConsumeIntegral<int16_t>();
    b.Pipe = List<BuhinPipeData>(in, 2, [&] {
        BuhinPipeData p;
        for (float* f : {&p.X[0], &p.X[1], &p.Y[0], &p.Y[1], &p.Z[0], &p.Z[1], &p.PipeSize})
            *f = AnyFloat(in);
        return p;
    });
    c.BuhinNum = 1;
    c.BuhinList = BoundedArray<BuhinData>::withBounds(1, 1);
    c.BuhinList(1) = b;
    return c;
}

// Three levels are nested here: machines, their scenes, and a block of raw floats for each scene.
// The counts go up to 3 while the lists end at 2 or sooner, so a count can be one past a full
// list, and -1 gives a negative count or scene number.
MacControlData Scenes(FuzzedDataProvider& in) {
    MacControlData c;
    c.MacNum = in.ConsumeIntegralInRange<int16_t>(-1, 3);
    c.Mac = List<MacSceneList>(in, 2, [&] {
        MacSceneList l;
        l.SceneNo = in.ConsumeIntegralInRange<int16_t>(-1, 3);
        l.SceneCount = in.ConsumeIntegralInRange<int16_t>(-1, 3);
        l.State = List<MacSceneData>(in, 2, [&] {
            MacSceneData d;
            // Fills the block one 4-byte float at a time by byte offset. The test on off + 4 keeps
            // the last write inside the block: one of 10 bytes would get floats at 0 and 4, and
            // its last two bytes would be left alone.
            for (std::size_t off = 0; off + 4 <= MacSceneData::BlockSize; off += 4)
                d.setSingle(off, AnyFloat(in));
            return d;
        });
        return l;
    });
    return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // All values come from this one provider in program order. Adding, removing or moving a draw
    // changes what the later bytes mean, so saved inputs would then build different models.
    FuzzedDataProvider in(data, size);

    AshibaData a;
    a.ShowFlg = -1;
    a.PointNum = in.ConsumeIntegral<int16_t>();
    a.Dansu = in.ConsumeIntegral<int16_t>();
    a.TateHaba = AnyFloat(in);
    a.JackTakasa = in.ConsumeIntegral<int16_t>();
    a.JackFlg = in.ConsumeIntegralInRange<uint8_t>(0, 2);
    a.SheetStyle = in.ConsumeIntegral<uint8_t>();
    a.X = Floats(in, 6), a.Y = Floats(in, 6), a.OutX = Floats(in, 6), a.OutY = Floats(in, 6);
    a.DanH = Floats(in, 6);
    a.SpanSyu = List<int16_t>(in, 6, [&] { return in.ConsumeIntegralInRange<int16_t>(-2, 6); });
    // About half the inputs size the two bay tables; the others leave Waku and DanSyu as a new
    // record has them.
    if (in.ConsumeBool()) {
        // The 16-bit counts are set aside and replaced by counts of 0 to 5 before sizeTables runs,
        // because tables sized from the original ones could be enormous.
        const int16_t lifts = a.Dansu, spans = a.PointNum;
        a.Dansu = in.ConsumeIntegralInRange<int16_t>(0, 5);
        a.PointNum = in.ConsumeIntegralInRange<int16_t>(0, 5);
        a.sizeTables();
        for (int16_t& w : a.Waku) w = in.ConsumeIntegralInRange<int16_t>(-2, 3);
        for (int16_t& d : a.DanSyu) d = in.ConsumeIntegralInRange<int16_t>(-2, 2);
        // Putting the first counts back makes the record disagree with its tables, for example
        // tables made for 3 lifts and 4 spans beside a Dansu of 20000. When this is skipped, the
        // counts and tables still match.
        if (in.ConsumeBool()) a.Dansu = lifts, a.PointNum = spans;
    }
    KarikakoiData k;
    k.X = {Corner(in), Corner(in)}, k.Y = {Corner(in), Corner(in)};
    k.H = {AnyFloat(in), AnyFloat(in)};
    k.Atsu = in.ConsumeIntegral<int16_t>();
    k.PaintStyle = in.ConsumeIntegral<uint8_t>();
    GateData g;
    g.X = {Corner(in), Corner(in)}, g.Y = {Corner(in), Corner(in)};
    g.H = {AnyFloat(in), AnyFloat(in)};
    g.LeafWidth = in.ConsumeIntegral<int16_t>();
    {
        // This sink has its own scope and is finished before the machines are drawn, so state left
        // by the scaffold, enclosure and gate cannot carry over to them.
        CheckingSink sink;
        m::GL_DrawAshibaFrames(sink, a);
        m::GL_DrawAshibaSheets(sink, a, m::SheetDefaults{});
        m::GL_DrawKarikakoiOpaque(sink, k);
        m::GL_DrawKarikakoiTranslucent(sink, k);
        m::GL_DrawGateOpaque(sink, g);
        sink.finish();
    }

    const Catalogues cat = Catalogue(in);
    const MacControlData scenes = Scenes(in);
    MachineData mc;
    // Of 0, 1 and 2, just 1 matches the number of a catalogue entry; the other two stand for a
    // machine whose model is not in the lists.
    mc.Kisyu = in.ConsumeIntegralInRange<int16_t>(0, 2);
    for (float* f : {&mc.X1, &mc.Y1, &mc.X2, &mc.Y2, &mc.X3, &mc.Y3, &mc.Takasa, &mc.Out})
        *f = AnyFloat(in);
    mc.BoomAngle = in.ConsumeIntegral<int16_t>();
    mc.JibuAngle = in.ConsumeIntegral<int16_t>();
    // Long booms are fine but slow; keep a run short.
    mc.BoomLength = in.ConsumeIntegralInRange<int32_t>(-100000, 100000);
    mc.JibuLength = in.ConsumeIntegralInRange<int32_t>(-100000, 100000);
    mc.TcDai = in.ConsumeIntegralInRange<int16_t>(0, 1);
    // Up to 255 levels may be claimed, while each of the two height lists below holds three values
    // at most.
    mc.LevelNum = in.ConsumeIntegral<uint8_t>();
    mc.TakasaList1 = Floats(in, 2);
    mc.TakasaList2 = Floats(in, 2);
    // The scene keeps a pointer to scenes, which must therefore outlive the draw calls below.
    const m::MachineScene scene{&scenes, in.ConsumeIntegralInRange<int32_t>(0, 2)};
    const int32_t index = in.ConsumeIntegralInRange<int32_t>(0, 3);
    // The four machine builders share this sink, so each starts from the state the previous one
    // left, and finish() is called once after the last.
    CheckingSink sink;
    // Syubetsu is the one field reassigned between the calls, so a single input takes the same
    // poses, sizes and catalogue through all four builders.
    mc.Syubetsu = MachineData::SyubetsuTower;
    m::GL_DrawTowerCrane(sink, mc, cat, scene, index);
    mc.Syubetsu = MachineData::SyubetsuCrawler;
    m::GL_DrawCrawlerCrane(sink, mc, cat, scene, index);
    mc.Syubetsu = MachineData::SyubetsuRough;
    m::GL_DrawRoughCrane(sink, mc, cat, scene, index);
    mc.Syubetsu = MachineData::SyubetsuBuhin;
    m::GL_DrawMachine(sink, mc, cat, scene, index);
    sink.finish();
    return 0;
}
