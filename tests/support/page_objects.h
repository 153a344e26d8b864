#pragma once
// Objects put on a test page as the program keeps them: the record appended to its kind's
// list, the count set to the list's new end and the record's entry (its kind and number)
// appended to the draw order. A list or draw order that has run ahead of its count is cut back
// to it first.

#include <cstdint>
#include <utility>

#include "document/document.h"
#include "document/scaffold_tables.h"

namespace plenova::testing {

// Appends `r` to `list` (counted by `count`) and its entry to the draw order of `owner` (a page
// or an elevation sheet); the entry's draw-order position.
template <class Owner, class Rec>
int16_t AppendObject(Owner& owner, document::BoundedArray<Rec>& list, int16_t& count, const Rec& r,
                     plenova::document::ObjectKind kind) {
    list.redimPreserve(count);
    list.append(r);
    count = static_cast<int16_t>(list.ubound());
    document::DrawOrderItem item;
    item.Kind = kind;
    item.No = count;
    owner.ObjList.redimPreserve(owner.ObjCount);
    owner.ObjList.append(item);
    owner.ObjCount = static_cast<int16_t>(owner.ObjList.ubound());
    return owner.ObjCount;
}

// The same by the record's kind.
inline int16_t AddObject(document::PageData& page, const document::ZukeiData& z) {
    return AppendObject(page, page.Zu, page.ZuCount, z, document::KindZukei);
}
inline int16_t AddObject(document::PageData& page, const document::MachineData& m) {
    return AppendObject(page, page.Mc, page.McCount, m, document::KindMachine);
}
inline int16_t AddObject(document::PageData& page, const document::RitsumenData& r) {
    return AppendObject(page, page.Rt, page.RtCount, r, document::KindRitsumen);
}
inline int16_t AddObject(document::PageData& page, const document::AshibaData& a) {
    return AppendObject(page, page.As, page.AsCount, a, document::KindAshiba);
}
inline int16_t AddObject(document::PageData& page, const document::KarikakoiData& k) {
    return AppendObject(page, page.Kk, page.KkCount, k, document::KindKarikakoi);
}
inline int16_t AddObject(document::PageData& page, const document::GateData& g) {
    return AppendObject(page, page.Gt, page.GtCount, g, document::KindGate);
}

// Nine spans of 1800 from (12000, 15000) eastwards, ten lifts of 1700 on a 200 jack base.
inline document::AshibaData SiteScaffold() {
    document::AshibaData a;
    a.Name = "北側足場";
    a.PointNum = 9;
    a.Dansu = 10;
    a.X.redim(0, 9);
    a.Y.redim(0, 9);
    a.OutX.redim(0, 9);
    a.OutY.redim(0, 9);
    for (int k = 0; k <= 9; ++k) {
        a.X(k) = a.OutX(k) = 12000.0f + 1800.0f * k;
        a.Y(k) = 15000;
        a.OutY(k) = 14400;
    }
    a.DanH.redim(0, 10);
    for (int k = 1; k <= 10; ++k) a.DanH(k) = a.DanH(k - 1) + 1700 + (k == 1 ? 200 : 0);
    document::Resize_AshibaDanTable(a, 0);
    return a;
}

// Stairs of twelve steps over the rectangle from (15000, 12000) to (25000, 15000) (mm), their
// upper levels at 3000.
inline document::ZukeiData TwelveStepStairs() {
    document::ZukeiData z;
    z.Syu = document::ZukeiData::SyuStairs;
    z.Keijo3D = 1;
    z.PointNum = 4;
    for (auto [x, y] : {std::pair{15000.f, 12000.f},
                        {25000.f, 12000.f},
                        {25000.f, 15000.f},
                        {15000.f, 15000.f}}) {
        z.X.append(x);
        z.Y.append(y);
    }
    z.Kai.redim(1, 4);
    z.Lvl.redim(1, 4);
    z.Takasa.redim(1, 2);
    for (int i = 2; i <= 4; ++i) z.Lvl(i) = 3000;
    z.SizeNum = 4;
    z.Size3D.redim(1, 4);
    z.Size3D(1) = 12;
    z.Size3D(2) = 100;
    z.LineWidth = 1;
    return z;
}

// A polyline of three vertices at y (mm), the middle one at x 20000, 100 wide.
inline document::ZukeiData ThreeVertexPolyline(float y) {
    document::ZukeiData z;
    z.Syu = document::ZukeiData::SyuPolyline;
    z.Keijo3D = 10;
    z.PointNum = 3;
    for (float x : {15000.f, 20000.f, 25000.f}) {
        z.X.append(x);
        z.Y.append(y);
        z.Kai.append(0);
        z.Lvl.append(0);
        z.Takasa.append(0);
        z.TopKai.append(0);
        z.TopLvl.append(0);
        z.TopTakasa.append(0);
    }
    z.TopNum = 3;
    z.LineWidth = 100;
    z.Size2 = 200;
    z.SizeNum = 4;
    z.Size3D.redim(1, 4);
    return z;
}

// A rough-terrain crane of the first model at (20000, 15000), boom 23000 at 45°, outriggers 4000.
inline document::MachineData RoughTerrainCrane() {
    document::MachineData rough;
    rough.Syubetsu = document::MachineData::SyubetsuRough;
    rough.Kisyu = 1;
    rough.X1 = 20000, rough.Y1 = 15000;
    rough.X2 = 21000, rough.Y2 = 15000;
    rough.X3 = 21000, rough.Y3 = 16000;
    rough.BoomLength = 23000;
    rough.BoomAngle = 45;
    rough.Out = 4000;
    return rough;
}

}  // namespace plenova::testing
