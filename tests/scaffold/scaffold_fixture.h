#pragma once
// A straight scaffold along +x for the editor tests.

#include "document/object_records.h"
#include "document/scaffold_tables.h"

namespace plenova::scaffold::testing {

// `spans` spans of `pitch` along +x from the origin, `lifts` lifts of `liftH` over a jack base
// of `jack` (JackFlg 0) or boards (jack < 0), every cell a frame. outerLeft puts the outer line
// to the left of the run (the elevation is then mirrored).
inline document::AshibaData MakeScaffold(int spans, float pitch, int lifts, float liftH,
                                         int jack = 200, bool outerLeft = false) {
    document::AshibaData a;
    a.PointNum = static_cast<int16_t>(spans);
    a.Dansu = static_cast<int16_t>(lifts);
    a.TatePitch = pitch;
    a.DanTakasa = liftH;
    a.JackFlg = jack < 0 ? 1 : 0;
    a.JackTakasa = static_cast<int16_t>(jack < 0 ? 200 : jack);
    a.X.redim(0, spans);
    a.Y.redim(0, spans);
    a.OutX.redim(0, spans);
    a.OutY.redim(0, spans);
    for (int k = 0; k <= spans; ++k) {
        a.X(k) = k * pitch;
        a.OutX(k) = k * pitch;
        a.OutY(k) = outerLeft ? 600.0f : -600.0f;
    }
    a.DanH.redim(0, lifts);
    for (int k = 1; k <= lifts; ++k)
        a.DanH(k) = a.DanH(k - 1) + liftH + (k == 1 && a.JackFlg == 0 ? a.JackTakasa : 0);
    a.Waku.redim(0, lifts, 1, spans);
    for (int k = 0; k <= lifts; ++k)
        for (int s = 1; s <= spans; ++s) a.Waku(k, s) = 1;
    return a;
}

}  // namespace plenova::scaffold::testing
