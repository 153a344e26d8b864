#pragma once
// Small hand-made catalogue entries and machines for the machine geometry, hit-test and painter
// tests. The sizes are chosen so that every outline can be worked out by hand.

#include <cmath>
#include <initializer_list>
#include <utility>

#include "document/catalogue.h"
#include "document/object_records.h"
#include "shapes/machine_geometry.h"

namespace plenova::plan::testing {

using document::BuhinData;
using document::BuhinOutlineData;
using document::Catalogues;
using document::CranePartData;
using document::KCraneSpec;
using document::MachineData;
using document::RCraneSpec;
using document::TCraneSpec;

inline CranePartData Part(int16_t syu, std::initializer_list<std::pair<float, float>> pts) {
    CranePartData p;
    p.Syu = syu;
    for (const auto& [x, y] : pts) {
        p.X.append(x);
        p.Y.append(y);
        p.Z.append(0.0f);
    }
    document::Catalogue_SetCounts(p);
    return p;
}

inline BuhinOutlineData Outline(int16_t rotNo, std::initializer_list<std::pair<float, float>> pts) {
    BuhinOutlineData o;
    o.RotNo = rotNo;
    for (const auto& [x, y] : pts) {
        o.X.append(x);
        o.Y.append(y);
    }
    document::Catalogue_SetCounts(o);
    return o;
}

// Tower crane: one base square ±2000, a machinery house 3000 × 2000 centred at (−4000, 1000)
// (to the left of the jib axis), jib foot 1000, jib width 2000.
inline TCraneSpec TowerModel() {
    TCraneSpec t;
    t.KisyuName = "T1";
    t.JibuX = 1000;
    t.JibuWidth = 2000;
    for (auto [x, y] :
         {std::pair{-2000.f, -2000.f}, {2000.f, -2000.f}, {2000.f, 2000.f}, {-2000.f, 2000.f}}) {
        t.Base.X.append(x);
        t.Base.Y.append(y);
    }
    t.BodyX = -4000;
    t.BodyY = 1000;
    t.BodyLength = 3000;
    t.BodyWidth = 2000;
    document::Catalogue_SetCounts(t);
    return t;
}

// Crawler crane: tracks 6000 × 800 at ±2000, cross members at ±1000; one lower part (a polygon
// at the rear), one upper part (a bar behind the centre), the cab as a Syu 2 bar, boom foot 1000.
inline KCraneSpec CrawlerModel() {
    KCraneSpec k;
    k.KisyuName = "K1";
    k.CrawlerLength = 6000;
    k.CrawlerWidth = 800;
    k.CrawlerOffset = 2000;
    k.FrameX = 1000;
    k.Lower.append(Part(3, {{-3500, -500}, {-3000, -500}, {-3000, 500}, {-3500, 500}}));
    k.Lower.append(Part(7, {{0, 0}, {1, 1}}));  // no plan shape
    k.Upper.append(Part(1, {{-3000, -1200}, {-1000, 0}, {0, 1200}}));
    k.Body = Part(2, {{500, 1300}, {2500, 2300}, {1500, 0}});
    k.BoomFootX = 1000;
    document::Catalogue_SetCounts(k);
    return k;
}

// Rough-terrain crane: carrier 2600 wide, four outrigger beams 300 wide at x ±2000 housed at
// y ±1160, two axles, a lower polygon, an upper polygon, the cab as a Syu 1 bar, boom 1000 wide
// from x −1000, 8000 retracted and 30000 extended.
inline RCraneSpec RoughModel() {
    RCraneSpec r;
    r.KisyuName = "R1";
    r.CarWidth = 2600;
    r.CarLength = 9000;
    r.Axle.append({1500, 900, 500, 600});
    r.Axle.append({-1500, 900, 500, 600});
    r.Lower.append(Part(10, {{-4000, -1300}, {4000, -1300}, {4000, 1300}, {-4000, 1300}}));
    r.Upper.append(Part(3, {{-3000, -1000}, {-1500, -1000}, {-1500, 1000}, {-3000, 1000}}));
    r.Body = Part(1, {{500, -1300}, {1500, -500}});
    r.BoomWidth = 1000;
    r.BoomBaseLength = 8000;
    r.BoomMaxLength = 30000;
    r.BoomFootX = -1000;
    r.OutWidth = 300;
    r.OutPosX = {2000, 2000, -2000, -2000};
    r.OutPosY = {1160, -1160, 1160, -1160};
    document::Catalogue_SetCounts(r);
    return r;
}

// Catalogue machine with an arm: a body 4000 × 3000 turned with P2 (RotNo 1), a fixed mark
// (RotNo 3) and an arm 6000 × 1000 turned with P3 (RotNo 2), listed last, with points 1 and 4
// at its tip.
inline BuhinData ArmMachineModel() {
    BuhinData b;
    b.SyuName = "ﾊﾞｯｸﾎｰ";
    b.KisyuName = "B1";
    b.DirNum = 2;
    b.Outline.append(Outline(1, {{-2000, -1500}, {2000, -1500}, {2000, 1500}, {-2000, 1500}}));
    b.Outline.append(Outline(3, {{-100, -100}, {100, -100}, {100, 100}}));
    b.Outline.append(Outline(2, {{6000, -500}, {0, -500}, {0, 500}, {6000, 500}}));
    document::Catalogue_SetCounts(b);
    return b;
}

// A small part: a 60 × 40 plate with one direction handle.
inline BuhinData SmallPartModel() {
    BuhinData b;
    b.SyuName = "部品";
    b.KisyuName = "S1";
    b.DirNum = 1;
    b.Outline.append(Outline(1, {{-30, -20}, {30, -20}, {30, 20}, {-30, 20}}));
    document::Catalogue_SetCounts(b);
    return b;
}

inline Catalogues TestCatalogues() {
    Catalogues c;
    c.TCraneList.append(TowerModel());
    c.KCraneList.append(CrawlerModel());
    c.RCraneList.append(RoughModel());
    c.BuhinList.append(ArmMachineModel());
    c.BuhinList.append(SmallPartModel());
    document::Catalogue_SetCounts(c);
    return c;
}

// A machine at P1 with its lower direction towards P2 and its upper direction towards P3, the
// stored angles set from the points as the input does.
inline MachineData Machine(int16_t syubetsu, int16_t kisyu, float x1, float y1, float x2, float y2,
                           float x3, float y3) {
    MachineData m;
    m.Syubetsu = syubetsu;
    m.Kisyu = kisyu;
    m.X1 = x1;
    m.Y1 = y1;
    m.X2 = x2;
    m.Y2 = y2;
    m.X3 = x3;
    m.Y3 = y3;
    m.Angle2 = Get_Kakudo(x1, y1, x2, y2) / 10.0f;
    m.Angle3 = Get_Kakudo(x1, y1, x3, y3) / 10.0f;
    return m;
}

// The machines the picking and painting tests place:
// tower crane: P1 (10000, 5000), jib towards +Y with a reach of 10000 (tip at (10000, 16000)),
// machinery house at x 8000..10000, y −500..2500;
inline MachineData Tower() {
    MachineData m = Machine(1, 1, 10000, 5000, 0, 0, 10000, 9000);
    m.BoomLength = 20000;
    m.BoomAngle = 60;
    return m;
}
// crawler crane: P1 at the origin, lower direction +X, upper direction +Y; boom reach 15000
// from 1000, jib reach 10000 (tip at (0, 26000));
inline MachineData Crawler() {
    MachineData m = Machine(2, 1, 0, 0, 1000, 0, 0, 1000);
    m.BoomLength = 30000;
    m.BoomAngle = 60;
    m.JibuLength = 10000;
    m.JibuAngle = 0;
    return m;
}
// rough-terrain crane: P1 at the origin, both directions +X, outriggers 6600, boom 20000 at 60°
// (tip at (9000, 0));
inline MachineData Rough() {
    MachineData m = Machine(3, 1, 0, 0, 1000, 0, 1000, 0);
    m.TcDai = 1;
    m.Out = 6600;
    m.BoomAngle = 60;
    m.BoomLength = 20000;
    return m;
}
// catalogue machine: P1 (1000, 2000), lower direction +Y, upper direction −X (ArmMachineModel).
inline MachineData ArmMachine() {
    return Machine(4, 1, 1000, 2000, 1000, 2010, 990, 2000);
}

}  // namespace plenova::plan::testing
