// The 3D model of one figure built from arbitrary field values: every kind and shape code,
// point counts that disagree with the arrays, NaN and huge sizes. Building must neither crash,
// read past an array, nor misuse the sink; GL_Triangulate must end within its 2·n pieces and
// never return a piece larger than the polygon.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "document/object_records.h"
#include "model_fuzz_support.h"
#include "view3d/models/mesh_sink.h"
#include "view3d/models/figure_builder.h"
#include "shapes/triangulation.h"

namespace m = plenova::view3d::models;
using plenova::document::ZukeiData;
using Array = plenova::platform::BoundedArray<float>;

using plenova::fuzz::AnyFloat;
using plenova::fuzz::CheckingSink;

namespace {

Array Floats(FuzzedDataProvider& in, int maxCount) {
    const int count = in.ConsumeIntegralInRange<int>(-1, maxCount);
    Array a;
    if (count < 0) return a;  // never sized
    a.redim(in.ConsumeIntegralInRange<int>(0, 2), count);
    for (float& v : a) v = AnyFloat(in);
    return a;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    static constexpr uint8_t kKinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 0, 255};
    static constexpr uint8_t kShapes[] = {10, 20, 30, 31, 40, 41, 50, 1, 2, 0, 255};
    ZukeiData z;
    z.Syu = in.PickValueInArray(kKinds);
    z.Keijo3D = in.PickValueInArray(kShapes);
    z.ShowFlg = in.ConsumeBool() ? -1 : 0;
    z.PaintStyle = in.ConsumeIntegralInRange<int16_t>(-2, 10);
    z.PaintCr = in.ConsumeIntegralInRange<int32_t>(0, 2);
    z.LineCr = in.ConsumeIntegralInRange<int32_t>(0, 2);
    z.PointNum = in.ConsumeIntegral<int32_t>();
    z.X = Floats(in, 80);
    z.Y = Floats(in, 80);
    z.Takasa = Floats(in, 80);
    z.TopTakasa = Floats(in, 80);
    z.OutNum = in.ConsumeIntegral<int16_t>();
    z.OutX = Floats(in, 20);
    z.OutY = Floats(in, 20);
    z.SizeNum = in.ConsumeIntegral<int16_t>();
    z.Size3D = Floats(in, 8);
    z.TopOffX = Floats(in, 2);
    z.TopOffY = Floats(in, 2);
    z.Koubai = in.ConsumeIntegralInRange<uint8_t>(0, 3);
    z.Koguchi1 = in.ConsumeIntegral<uint8_t>();
    z.Koguchi2 = in.ConsumeIntegral<uint8_t>();
    z.YaSyu = in.ConsumeIntegralInRange<int16_t>(-1, 5);
    z.YaSize = AnyFloat(in);
    z.LineWidth = AnyFloat(in);
    z.Size2 = AnyFloat(in);
    z.TextW = AnyFloat(in);
    z.TextH = AnyFloat(in);
    m::TextListRec texts;
    texts.MaxLen = AnyFloat(in);
    texts.LineNum = AnyFloat(in);
    texts.ListNo.resize(in.ConsumeIntegralInRange<int>(0, 4), 1);

    // Stairs of many steps are fine but slow; keep a run short.
    if (z.Syu == 20 && z.Size3D.contains(1) && std::abs(z.Size3D(1)) > 500) z.Size3D(1) = 500;

    for (auto pass : {m::FigurePass::Edges, m::FigurePass::Opaque, m::FigurePass::Translucent}) {
        CheckingSink sink;
        m::DrawFigureInPass(sink, z, texts, pass);
        sink.finish();
    }

    std::vector<float> x(z.X.begin(), z.X.end()), y(z.Y.begin(), z.Y.end()), px, py;
    int16_t n = static_cast<int16_t>(std::min(x.size(), y.size())), piece = 0;
    const int limit = 2 * n;
    for (int k = 0; k < limit && n >= 3; ++k) {
        const int16_t before = n;
        if (!m::GL_Triangulate(x, y, n, px, py, piece)) break;
        if (piece < 2 || piece > before || px.size() != std::size_t(piece) || n >= before + 1) {
            std::abort();
        }
    }
    return 0;
}
