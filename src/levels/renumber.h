#pragma once
// Renumbering the level references of a page's objects after its level list was rebuilt.
//
// Objects hold each level as an index into the page's list plus an offset in mm, and keep the
// absolute height that follows. When the list changes, every reference is translated from its
// old index to the new one through a map, and the absolute heights are recomputed from the new
// list; a reference outside the old list falls back to the ground level with its absolute
// height kept. Scaffolds keep their lift spacings, enclosures and gates their heights, tower
// cranes both levels, pens their level indexes (offsets untouched), sloped boxes, cylinders and
// polygons get their sloped top rebuilt.

#include <cstdint>
#include <vector>

#include "document/document.h"

namespace plenova::levels {

struct LevelRenumbering {
    int16_t oldCount = 0;
    // New index of each old level 1..oldCount (entry 0 unused); 0 when the level is gone.
    std::vector<int16_t> map;
};

// Gives the page its new level list (entries 0..newCount) and renumbers every object's level
// references by `r`. Each record named by the draw-order list is visited once.
void RenumberObjectLevels(document::PageData& page,
                          const document::BoundedArray<document::LevelData>& newKai,
                          int16_t newCount, const LevelRenumbering& r);

// The sloped top of a box, cylinder or polygon rebuilt from its (already renumbered) levels on
// the page's level list: the slope rises along the first outline edge and is level across it;
// every vertex gets the height of that plane above it. After a renumbering the slope's start
// and end follow levels inside the list (a kept gradient sets the end); after a copy to other
// levels both always follow levels 3 and 4 and the gradient is dropped.
enum class SlopeRule { Renumbered, Copied };
void RebuildSlopedTop(const document::PageData& page, document::ZukeiData& f,
                      SlopeRule rule = SlopeRule::Renumbered);

}  // namespace plenova::levels
