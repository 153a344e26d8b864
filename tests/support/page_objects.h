#pragma once
// Objects put on a test page as the program keeps them: the record appended to its kind's
// list, the count set to the list's new end and the record's entry (its kind and number)
// appended to the draw order. A list or draw order that has run ahead of its count is cut back
// to it first.

#include <cstdint>

#include "document/document.h"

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

}  // namespace plenova::testing
