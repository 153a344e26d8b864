/*
 * Brings a scaffold's bay tables into (lift, span) order, fits them to its size and converts
 * handrail codes to and from floats. AshibaData::Fields calls normalizeAfterRead once a record has
 * been read without error. sizeTables works from the current Dansu and PointNum, so these must be
 * set before it is called.
 */
#include "document/object_records.h"

#include <bit>
#include <cmath>

namespace plenova::document {

namespace {

// Turns a (span, lift) table into (lift, span), keeping the stored bounds of each dimension
// and adding empty lift rows down to lift 0 when the stored lifts start above it.
void TransposeToLiftSpan(BoundedArray<int16_t, 2>& t) {
    if (!t.isSized()) return;
    const ArrayDim span = t.dims()[0];
    const ArrayDim lift = t.dims()[1];
    ArrayDim newLift = lift;
    // Lifts 1..10 (lower 1, count 10) become lower 0, count 11, so lift 10 keeps its index.
    if (lift.lower > 0) newLift = ArrayDim{0, static_cast<int32_t>(lift.count + lift.lower)};
    BoundedArray<int16_t, 2> out;
    out.reshape({newLift, span});
    for (int32_t s = 0; s < span.count; ++s) {
        for (int32_t l = 0; l < lift.count; ++l) {
            out(lift.lower + l, span.lower + s) = t(span.lower + s, lift.lower + l);
        }
    }
    t = std::move(out);
}

// A transposed table starts at lift 0 or below, so it fails this test and is not turned again.
bool StoredSpanFirst(const BoundedArray<int16_t, 2>& t, int16_t pointNum) {
    return t.isSized() && t.dims()[0].lower == 1 && t.dims()[0].count == pointNum && pointNum > 0;
}

void Resize(BoundedArray<int16_t, 2>& t, int32_t liftUpper, int32_t spanUpper) {
    BoundedArray<int16_t, 2> out;
    out.redim(0, liftUpper, 1, spanUpper);
    if (t.isSized()) {
        for (int32_t s = 1; s <= spanUpper; ++s) {
            for (int32_t l = 0; l <= liftUpper; ++l) {
                if (t.contains(l, s)) out(l, s) = t(l, s);
            }
        }
    }
    t = std::move(out);
}

}  // namespace

void AshibaData::normalizeAfterRead() {
    if (StoredSpanFirst(Waku, PointNum)) TransposeToLiftSpan(Waku);
    if (StoredSpanFirst(DanSyu, PointNum)) TransposeToLiftSpan(DanSyu);
}

void AshibaData::sizeTables() {
    const int32_t lifts = Dansu < 0 ? 0 : Dansu;
    const int32_t spans = PointNum < 0 ? 0 : PointNum;
    Resize(Waku, lifts, spans);
    Resize(DanSyu, lifts, spans);
}

int32_t AshibaData::tesuriPos(int32_t i) const {
    if (!AsList.contains(i)) return 0;
    const float f = AsList(i);
    // Code 3005 held as raw bits reads as about 4.2e-42, far below any real code.
    if (f != 0.0f && std::fabs(f) < 1e-30f) return std::bit_cast<int32_t>(f);
    // 2147483520 is the largest float below 2^31, so the rounded value fits int32_t.
    if (!std::isfinite(f) || std::fabs(f) > 2147483520.0f) return 0;
    return static_cast<int32_t>(std::lround(f));
}

bool AshibaData::setTesuriPos(int32_t i, int32_t code) {
    if (!AsList.contains(i)) return false;
    AsList(i) = static_cast<float>(code);
    return true;
}

}  // namespace plenova::document
