/*
 * Translates between the plan editor's slope request and answer and the values of the shared slope
 * dialog, one function for each direction.
 */
#include "properties/slope_exchange.h"

namespace plenova::properties {

SlopeDialog SlopeFromRequest(const plan::edit::KoubaiRequest& r) {
    SlopeDialog d;
    // The request's levels 1, 3 and 4 are bottom, slope start and slope end; the 0 beside each
    // value marks it as not mixed.
    d.Bottom = {{r.Kai1, 0}, {r.Lvl1, 0}};
    d.SlopeStart = {{r.Kai3, 0}, {r.Lvl3, 0}};
    d.SlopeEnd = {{r.Kai4, 0}, {r.Lvl4, 0}};
    d.ThickCheck = r.Thickness > 0 ? 1 : 0;
    d.Thick = {r.Thickness, 0};
    d.Ratio = {r.R, 0};
    d.Tab = 0;
    return d;
}

plan::edit::KoubaiAnswer AnswerFromSlope(const SlopeDialog& d) {
    plan::edit::KoubaiAnswer a;
    auto kai = [](const DialogValue<int16_t>& k) { return k.mixed() ? int16_t{-1} : k.Value; };
    a.NoSlope = d.RemoveSlope;
    a.SetThickness = d.ThickCheck == 1;
    a.Thickness = d.Thick.Value;
    a.LowerKai = kai(d.Bottom.Kai);
    a.LowerLvl = d.Bottom.Lvl.Value;
    a.SecondTab = d.Tab == 1;
    a.Z1Kai = kai(d.SlopeStart.Kai);
    a.Z1Lvl = d.SlopeStart.Lvl.Value;
    a.Z2Kai = kai(d.SlopeEnd.Kai);
    a.Z2Lvl = d.SlopeEnd.Lvl.Value;
    a.Gradient = d.Ratio.Value;
    return a;
}

}  // namespace plenova::properties
