/*
 * Moves a page's objects from an old level list to a new one. The new list is put into the page
 * first, then the draw-order list is walked and each object's level indexes are translated through
 * the map, with absolute heights recomputed from the new list. Values that hang on a base height,
 * such as lift spacings or a billboard's extent, are measured before the base moves and added back
 * after. Figures with a gradient finally get their top plane and vertex heights rebuilt from the
 * translated levels.
 */
#include "levels/renumber.h"

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "document/levels.h"
#include "geometry/vector3d.h"

namespace plenova::levels {

using document::BoundedArray;
using document::LevelData;
using document::PageData;
using document::ZukeiData;

namespace {

// The reference rules over one page: heights from the page's (new) list, tests against the
// old count.
class Renumberer {
  public:
    // Keeps references only, so the page and the map must outlive it, and the page must already
    // hold the new list.
    Renumberer(const PageData& page, const LevelRenumbering& r) : page_(page), r_(r) {}

    float height(int16_t k, float off) const { return document::Level_Kai(page_, k, off); }
    bool inNewList(int16_t k) const { return k >= 1 && k <= page_.KaiCount; }

    int16_t mapped(int16_t k) const {
        // The index is tested against the old count, as it still counts in the old list; the size
        // test covers a map shorter than oldCount + 1.
        if (k < 1 || k > r_.oldCount || static_cast<std::size_t>(k) >= r_.map.size()) return 0;
        return r_.map[k];
    }
    // A reference (index, offset, absolute height) follows its level, or falls back to the
    // ground level keeping its absolute height when it lay outside the old list.
    void reference(int16_t& k, float& off, float& abs) const {
        // Index 0 lands here too: with a height of 2500 it stays 0 and the offset becomes 2500. A
        // level inside the old list that is gone also gets index 0, but keeps its offset and has
        // its height recomputed.
        if (k < 1 || k > r_.oldCount) {
            k = 0;
            off = abs;
            return;
        }
        k = mapped(k);
        abs = height(k, off);
    }
    void indexOnly(int16_t& k) const { k = mapped(k); }

    void figure(ZukeiData& f) const;
    void scaffold(document::AshibaData& a) const;
    void machine(document::MachineData& m) const;

  private:
    // Entry j of each array, when all of them hold it.
    template <class F>
    void entry(ZukeiData& f, int j, F&& fn) const {
        if (f.Kai.contains(j) && f.Lvl.contains(j) && f.Takasa.contains(j))
            fn(f.Kai(j), f.Lvl(j), f.Takasa(j));
    }

    const PageData& page_;
    const LevelRenumbering& r_;
};

// Gives an array ending at 2 the entries 3 and 4, the slope's two levels, both starting out equal
// to entry 2. Arrays of another size stay as they are.
template <class T>
void ExtendFrom2(BoundedArray<T>& a) {
    if (!a.isSized() || a.ubound() != 2 || !a.contains(2)) return;
    a.redimPreserve(4);
    a(3) = a(2);
    a(4) = a(2);
}

void Renumberer::figure(ZukeiData& f) const {
    auto ref = [&](int16_t& k, float& off, float& abs) { reference(k, off, abs); };
    switch (f.Syu) {
        case ZukeiData::SyuText:
        case ZukeiData::SyuText2:
            entry(f, 1, ref);
            break;
        case ZukeiData::SyuLine:
        case ZukeiData::SyuDimension:
            entry(f, 1, ref);
            entry(f, 2, ref);
            break;
        case ZukeiData::SyuBillboard: {
            if (!f.Takasa.contains(2)) {
                entry(f, 1, ref);
                break;
            }
            // Taken before entry 1 is renumbered, since that overwrites Takasa(1). With heights
            // 1000 and 3000, d is 2000; if the lower edge moves to 1500, the upper becomes 3500 on
            // the same level.
            const float d = f.Takasa(2) - f.Takasa(1);
            entry(f, 1, ref);
            if (f.Kai.contains(2) && f.Lvl.contains(2) && f.Kai.contains(1) && f.Lvl.contains(1)) {
                f.Kai(2) = f.Kai(1);
                f.Lvl(2) = f.Lvl(1) + d;
                f.Takasa(2) = f.Takasa(1) + d;
            }
            break;
        }
        case ZukeiData::SyuBox:
        case ZukeiData::SyuCylinder:
        case ZukeiData::SyuPolygon:
        case ZukeiData::SyuStairs:
            // Must come before the renumbering: entries 3 and 4 have to receive old indexes, or
            // the loop below would map them a second time.
            ExtendFrom2(f.Kai);
            ExtendFrom2(f.Lvl);
            entry(f, 1, ref);
            entry(f, 2, ref);
            for (int j = 3; j <= 4; ++j)
                if (f.Kai.contains(j)) indexOnly(f.Kai(j));
            // Runs last because it reads the new indexes of levels 3 and 4.
            if (f.Syu != ZukeiData::SyuStairs && f.Koubai != 0) RebuildSlopedTop(page_, f);
            break;
        case ZukeiData::SyuPolyline:
            for (int j = 1; j <= f.PointNum; ++j) {
                entry(f, j, ref);
                if (f.TopKai.contains(j) && f.TopLvl.contains(j) && f.TopTakasa.contains(j))
                    reference(f.TopKai(j), f.TopLvl(j), f.TopTakasa(j));
            }
            break;
        case ZukeiData::SyuPen:
            // A pen follows its level by index alone, so that it stays with the level it was
            // drawn on; its offsets and heights stay.
            if (f.Kai.isSized())
                for (int j = f.Kai.lbound(); j <= f.Kai.ubound(); ++j) indexOnly(f.Kai(j));
            break;
        default:
            break;
    }
}

void Renumberer::scaffold(document::AshibaData& a) const {
    // Without lift heights there is no absolute height to keep, so a reference outside the old
    // list ends with offset 0.
    if (!a.DanH.contains(0)) {
        float base = 0;
        reference(a.Kai, a.Lvl, base);
        return;
    }
    const int top = std::min<int>(a.Dansu, a.DanH.ubound());
    // DanH holds absolute heights, so the spacings are saved before the base moves. Heights 0,
    // 1800, 3600 with the base moved to 500 become 500, 2300, 4100.
    std::vector<float> spacing;
    for (int j = 1; j <= top; ++j) spacing.push_back(a.DanH(j) - a.DanH(j - 1));
    reference(a.Kai, a.Lvl, a.DanH(0));
    for (int j = 1; j <= top; ++j) a.DanH(j) = a.DanH(j - 1) + spacing[j - 1];
}

void Renumberer::machine(document::MachineData& m) const {
    if (m.Syubetsu == document::MachineData::SyubetsuTower) {
        m.LevelNum = 1;
        for (auto* list : {&m.TakasaList1, &m.TakasaList2}) {
            // Each height list is cut to one entry; its first value is held across the redim
            // because reference() needs it when the index lies outside the old list.
            const float first = list->contains(1) ? (*list)(1) : 0.0f;
            list->redim(1, 1);
            (*list)(1) = first;
        }
        reference(m.Kai1, m.Lvl1, m.TakasaList1(1));
        reference(m.Kai2, m.Lvl2, m.TakasaList2(1));
        return;
    }
    reference(m.Kai1, m.Lvl1, m.Takasa);
}

}  // namespace

// In TopTakasa, entry 1 is the base height, 2 the height where the slope starts, 3 where it ends
// and 4 the gradient.
void RebuildSlopedTop(const PageData& page, ZukeiData& f, SlopeRule rule) {
    if (!f.TopTakasa.isSized() || f.TopTakasa.ubound() < 4) {
        f.TopTakasa.redimPreserve(4);
        f.TopNum = std::max<int16_t>(f.TopNum, 4);
    }
    auto inList = [&](int j) {
        if (!f.Kai.contains(j) || !f.Lvl.contains(j)) return false;
        // After a renumbering, index 0 counts as not in the list, so the start or end height keeps
        // its former value.
        return rule == SlopeRule::Copied || (f.Kai(j) >= 1 && f.Kai(j) <= page.KaiCount);
    };
    // Clearing the gradient steers the choice below to level 4 for the slope's end.
    if (rule == SlopeRule::Copied) f.TopTakasa(4) = 0;
    // Has to be read before Takasa is resized below to hold one height per vertex.
    f.TopTakasa(1) = f.Takasa.contains(1) ? f.Takasa(1) : 0.0f;
    if (inList(3)) f.TopTakasa(2) = document::Level_Kai(page, f.Kai(3), f.Lvl(3));
    const bool hasEdge =
        f.OutX.contains(1) && f.OutX.contains(2) && f.OutY.contains(1) && f.OutY.contains(2);
    if (f.TopTakasa(4) != 0) {
        if (hasEdge) {
            const double len =
                std::hypot(double(f.OutX(2)) - f.OutX(1), double(f.OutY(2)) - f.OutY(1));
            // The gradient is rise per unit of edge length: a start of 3000, a gradient of 0.1 and
            // an edge of 5000 give an end of 3500. An edge of no length leaves the end as it was.
            if (len > 0) f.TopTakasa(3) = static_cast<float>(f.TopTakasa(2) + f.TopTakasa(4) * len);
        }
    } else if (inList(4)) {
        f.TopTakasa(3) = document::Level_Kai(page, f.Kai(4), f.Lvl(4));
    }

    const int points = std::max<int32_t>(0, f.PointNum);
    f.Takasa.redim(1, points);
    if (!hasEdge) return;
    f.OutX.redimPreserve(2);
    f.OutY.redimPreserve(2);
    const float x1 = f.OutX(1), y1 = f.OutY(1), x2 = f.OutX(2), y2 = f.OutY(2);
    const float dx = x2 - x1, dy = y2 - y1;
    const float z1 = f.TopTakasa(2), z2 = f.TopTakasa(3);
    for (int j = 1; j <= points; ++j) {
        if (!f.X.contains(j) || !f.Y.contains(j)) continue;
        float cx = 0, cy = 0, cz = 0;
        // The plane runs through both edge ends and a third point, the second end shifted at right
        // angles to the edge at the same height; a vertical line through the vertex is cut with
        // it. For an edge from (0,0) to (5000,0) rising from 3000 to 3500, the vertex (2500,2000)
        // gets 3250.
        if (geometry::Get3D_CrossPoint(x1, y1, z1, x2, y2, z2, x2 - dy, y2 + dx, z2, f.X(j), f.Y(j),
                                       0, f.X(j), f.Y(j), 100000, cx, cy, cz) == 0) {
            f.Takasa(j) = cz;
        }
    }
}

void RenumberObjectLevels(PageData& page, const BoundedArray<LevelData>& newKai, int16_t newCount,
                          const LevelRenumbering& r) {
    // The list goes in before any object is touched, since every recomputed height is read from
    // the page.
    page.Kai = newKai;
    page.KaiCount = newCount;
    const Renumberer rn(page, r);
    std::set<std::pair<document::EntryKind, int>> visited;
    const int n = page.ObjList.isSized() ? std::min<int>(page.ObjCount, page.ObjList.ubound()) : 0;
    for (int p = page.ObjList.isSized() ? page.ObjList.lbound() : 1; p <= n; ++p) {
        if (p < 1) continue;
        const document::DrawOrderItem& item = page.ObjList(p);
        const int no = item.No;
        // A record listed twice must not be mapped twice: with 1 to 2 and 2 to 3 in the map, a
        // second pass would carry level 1 on to 3.
        if (!visited.insert({item.Kind, no}).second) continue;
        if (item.Kind == document::ObjectKind::Zukei && page.Zu.contains(no)) {
            rn.figure(page.Zu(no));
        } else if (item.Kind == document::ObjectKind::Ashiba && page.As.contains(no)) {
            rn.scaffold(page.As(no));
        } else if (item.Kind == document::ObjectKind::Karikakoi && page.Kk.contains(no)) {
            auto& k = page.Kk(no);
            // The enclosure's own height, measured before H[0] moves and then put back on top of
            // it.
            const float rise = k.H[1] - k.H[0];
            rn.reference(k.Kai, k.Lvl, k.H[0]);
            k.H[1] = k.H[0] + rise;
        } else if (item.Kind == document::ObjectKind::Gate && page.Gt.contains(no)) {
            auto& g = page.Gt(no);
            rn.reference(g.Kai, g.Lvl, g.H[0]);
            // Unlike the enclosure, the gate's top comes from its stored height, not from the old
            // difference.
            g.H[1] = g.H[0] + g.GateTakasa;
        } else if (item.Kind == document::ObjectKind::Machine && page.Mc.contains(no)) {
            rn.machine(page.Mc(no));
        } else if (item.Kind == document::ObjectKind::Ritsumen && page.Rt.contains(no)) {
            auto& sheet = page.Rt(no);
            rn.indexOnly(sheet.Kai);
            if (sheet.Zu.isSized())
                for (int i = sheet.Zu.lbound(); i <= sheet.Zu.ubound(); ++i)
                    rn.indexOnly(sheet.Zu(i).Levellayer);
        }
    }
}

}  // namespace plenova::levels
