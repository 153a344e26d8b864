#include "document/scaffold_tables.h"

#include <cmath>
#include <vector>

namespace plenova::document {

namespace {

int64_t BayCount(int64_t dansu, int64_t spans) {
    return (dansu < 0 ? 0 : dansu + 1) * (spans < 0 ? 0 : spans);
}

// The frame width's left normal of the run, or (-1, 0) for a run of no length.
void LeftNormal(float dx, float dy, float& nx, float& ny) {
    float len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) {
        nx = -1;
        ny = 0;
    } else {
        nx = -dy / len;
        ny = dx / len;
    }
}

bool HasPoint(const AshibaData& s, int i) {
    return s.X.contains(i) && s.Y.contains(i);
}
bool HasOutPoint(const AshibaData& s, int i) {
    return s.OutX.contains(i) && s.OutY.contains(i);
}

// Old bay value at (lift k, span f) when it exists.
bool OldValue(const platform::Array2<int16_t>& old, int k, int f, int16_t& out) {
    if (!old.contains(k, f)) return false;
    out = old(k, f);
    return true;
}

// The last index k such that every list holds each index from 1 to k (from 0 to k when k is 0);
// -1 when they do not all hold index 0 or 1.
template <class... Lists>
int32_t HeldWithoutGap(const Lists&... lists) {
    if ((lists.contains(1) && ...)) return std::min({lists.ubound()...});
    return (lists.contains(0) && ...) ? 0 : -1;
}

}  // namespace

bool Bound_AshibaRead(AshibaData& s) {
    auto bound = [](int16_t& count, int32_t held) {
        if (count > held) count = static_cast<int16_t>(std::max(0, held));
    };
    bound(s.PointNum, HeldWithoutGap(s.X, s.Y));
    bound(s.Dansu, HeldWithoutGap(s.DanH));
    bound(s.KaidanNum, HeldWithoutGap(s.KaidanX1, s.KaidanX2, s.KaidanY1, s.KaidanY2));
    bound(s.DanoNum, HeldWithoutGap(s.DanoX1, s.DanoX2, s.DanoY));
    bound(s.AsListNum, HeldWithoutGap(s.AsList));

    // The run as the re-lay measures it; one span more than the most the program lays leaves
    // room for rounding.
    const int last = s.PointNum;
    if (last < 1 || !HasPoint(s, 0) || !HasPoint(s, last)) return true;
    const double length = std::hypot(double(s.X(last)) - s.X(0), double(s.Y(last)) - s.Y(0));
    if (!(length > 0)) return true;
    return double(s.TatePitch) > 0 && length <= (kMaxAshibaSpans + 1.0) * s.TatePitch;
}

bool Resize_AshibaDanTable(AshibaData& s, int16_t reverse) {
    const int dansu = s.Dansu;
    const int spans = s.PointNum;
    if (BayCount(dansu, spans) > kMaxAshibaBays) return false;

    // Old bounds: top lift To, last span Sp (0 when there was no table).
    platform::Array2<int16_t> oldWaku = std::move(s.Waku);
    int to = 0, sp = 0;
    if (oldWaku.isSized() && !oldWaku.empty()) {
        to = oldWaku.ubound(1);
        sp = oldWaku.ubound(2);
    }

    auto source = [&](int span) { return reverse == -1 ? spans - span + 1 : span; };

    s.Waku = {};
    s.Waku.redim(0, dansu, 1, spans);
    for (int sIdx = 1; sIdx <= spans; ++sIdx) {
        int f = source(sIdx);
        for (int k = 0; k <= dansu; ++k) {
            int fromLift = k <= to ? k : to;
            int fromSpan = sIdx <= sp ? f : sp;
            int16_t v = 2;
            OldValue(oldWaku, fromLift, fromSpan, v);
            s.Waku(k, sIdx) = v;
        }
    }

    s.SpanSyu = {};
    s.SpanSyu.redim(1, spans);
    for (int sIdx = 1; sIdx <= spans; ++sIdx) {
        int16_t top = 0;
        for (int k = dansu; k >= 0; --k) {
            if (s.Waku(k, sIdx) != 0) {
                top = static_cast<int16_t>(k);
                break;
            }
        }
        s.SpanSyu(sIdx) = top;
    }

    platform::Array2<int16_t> oldDanSyu = std::move(s.DanSyu);
    s.DanSyu = {};
    s.DanSyu.redim(0, dansu, 1, spans);
    for (int sIdx = 1; sIdx <= spans; ++sIdx) {
        int f = source(sIdx);
        for (int k = 0; k <= dansu; ++k) {
            int16_t v = 0;
            OldValue(oldDanSyu, k, f, v);
            s.DanSyu(k, sIdx) = v;
        }
    }
    return true;
}

bool Set_AshibaDansu(AshibaData& s, int16_t n) {
    if (n <= 0) return false;
    if (BayCount(n, s.PointNum) > kMaxAshibaBays) return false;
    const int old = s.Dansu;

    // Height of one new lift: that of the old top lift, without the jack when the first lift
    // includes it; DanTakasa when there was no lift (or its heights are missing).
    float h = s.DanTakasa;
    if (old >= 1 && s.DanH.contains(old) && s.DanH.contains(old - 1)) {
        h = s.DanH(old) - s.DanH(old - 1);
        if (old == 1 && s.JackFlg == 0) h -= static_cast<float>(s.JackTakasa);
    }

    s.Dansu = n;
    Resize_AshibaDanTable(s, 0);
    ResizeScaffoldList(s.DanH, 0, n);  // never sized by a damaged lower bound
    if (n > old) {
        int first = old < 0 ? 0 : old;
        if (!s.DanH.contains(first)) first = s.DanH.lbound();
        for (int i = first + 1; i <= n; ++i) {
            float below = s.DanH.contains(i - 1) ? s.DanH(i - 1) : 0.0f;
            s.DanH(i) = below + h;
        }
    }
    return true;
}

bool Set_AshibaPitchTable(AshibaData& s, int16_t reverse) {
    const float pitch = s.TatePitch;
    if (!(pitch > 0)) return false;
    const int last = s.PointNum;
    if (!HasPoint(s, 0) || !HasPoint(s, last)) return false;
    const float dx = s.X(last) - s.X(0);
    const float dy = s.Y(last) - s.Y(0);
    const float len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0) || !std::isfinite(len)) return false;
    const float ux = dx / len;
    const float uy = dy / len;

    // Span lengths: whole pitches, then closing spans of pitch - 300, - 600 ... and a last one
    // of at most 900.
    int32_t maxSpans = kMaxAshibaSpans;
    int64_t byBays = kMaxAshibaBays / (s.Dansu < 0 ? 1 : int64_t(s.Dansu) + 1);
    if (byBays < maxSpans) maxSpans = static_cast<int32_t>(byBays);
    float whole = std::floor(len / pitch);
    std::vector<float> lengths;
    if (whole >= static_cast<float>(maxSpans)) {
        lengths.assign(static_cast<std::size_t>(maxSpans), pitch);
    } else {
        int32_t n = static_cast<int32_t>(whole);
        lengths.assign(static_cast<std::size_t>(n), pitch);
        float rest = len - static_cast<float>(n) * pitch;
        float c = pitch - 300;
        while (rest > 0 && static_cast<int32_t>(lengths.size()) < maxSpans) {
            if (rest <= 900) {
                lengths.push_back(rest);
                break;
            }
            if (rest < c) {
                c -= 300;
                continue;
            }
            lengths.push_back(c);
            rest -= c;
        }
    }
    if (lengths.empty()) return false;

    // The outer line keeps its offset from the inner line.
    float ox = 0, oy = 0;
    if (HasOutPoint(s, 0)) {
        ox = s.OutX(0) - s.X(0);
        oy = s.OutY(0) - s.Y(0);
    } else {
        LeftNormal(dx, dy, ox, oy);
        ox *= s.TateHaba;
        oy *= s.TateHaba;
    }

    const int spans = static_cast<int>(lengths.size());
    s.PointNum = static_cast<int16_t>(spans);
    // The lines hold points 0..spans. A record from a damaged file (an editor step file) may
    // carry an outer line that starts above point 0, or lines and span codes starting far
    // below it: they are laid from point 0 (span 1) instead of being written outside their
    // bounds or sized by the damaged bound (the inner line holds point 0, checked above).
    for (platform::BoundedArray<float>* line : {&s.X, &s.Y, &s.OutX, &s.OutY})
        ResizeScaffoldList(*line, 0, spans);
    ResizeScaffoldList(s.SpanSyu, 1, spans);
    if (s.OutX.contains(0) && s.OutY.contains(0)) {
        s.OutX(0) = s.X(0) + ox;
        s.OutY(0) = s.Y(0) + oy;
    }
    for (int j = 1; j <= spans; ++j) {
        float length = reverse == -1 ? lengths[spans - j] : lengths[j - 1];
        s.X(j) = s.X(j - 1) + length * ux;
        s.Y(j) = s.Y(j - 1) + length * uy;
        s.OutX(j) = s.X(j) + ox;
        s.OutY(j) = s.Y(j) + oy;
        if (s.SpanSyu.contains(j) && s.SpanSyu(j) == 0) s.SpanSyu(j) = s.Dansu;
    }
    return true;
}

bool Set_AshibaOuterEnds(AshibaData& s) {
    const int last = s.PointNum;
    if (!HasPoint(s, 0) || !HasPoint(s, last) || !HasOutPoint(s, 0) || !HasOutPoint(s, last))
        return false;
    float nx = 0, ny = 0;
    LeftNormal(s.X(last) - s.X(0), s.Y(last) - s.Y(0), nx, ny);
    s.OutX(0) = s.X(0) + s.TateHaba * nx;
    s.OutY(0) = s.Y(0) + s.TateHaba * ny;
    s.OutX(last) = s.X(last) + s.TateHaba * nx;
    s.OutY(last) = s.Y(last) + s.TateHaba * ny;
    return true;
}

bool Set_AshibaHabaPitch(AshibaData& s, int16_t width, int16_t pitch) {
    if (width <= 0 && pitch <= 0) return false;
    if (width > 0) {
        s.TateHaba = width;
        const int last = s.PointNum;
        if (HasPoint(s, 0) && HasPoint(s, last)) {
            if (!HasOutPoint(s, 0) || !HasOutPoint(s, last)) {
                ResizeScaffoldList(s.OutX, 0, last);
                ResizeScaffoldList(s.OutY, 0, last);
            }
            Set_AshibaOuterEnds(s);
        }
    }
    if (pitch > 0) s.TatePitch = pitch;
    Set_AshibaPitchTable(s, 0);
    Resize_AshibaDanTable(s, 0);
    return true;
}

}  // namespace plenova::document
