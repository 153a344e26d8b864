#pragma once
// Slabs of the structural import: the slab placement records of pass 2 (panel slab codes,
// cantilever slabs along an edge, corner slabs, triangular corner slabs, horizontal braces),
// the tracing of the slab areas over the node grid, and the makers that turn an area and its
// slab code into slab members, dividing it by small beams when the code names a composition.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/structural/import_tables.h"

namespace plenova::import::structural {

// An area handed to a slab maker: corners (X, Y, Z) and the node indexes of each corner. The
// makers read the node indexes of corners 1..4 only; an index list shorter than that reads 0.
struct SlabArea {
    std::vector<float> X, Y, Z;
    std::vector<int16_t> TxNo, TyNo;

    int32_t count() const { return static_cast<int32_t>(X.size()); }
    void add(float x, float y, float z, int16_t tx = 0, int16_t ty = 0) {
        X.push_back(x);
        Y.push_back(y);
        Z.push_back(z);
        TxNo.push_back(tx);
        TyNo.push_back(ty);
    }
    int16_t tx(int32_t corner) const {
        return corner >= 1 && corner <= static_cast<int32_t>(TxNo.size()) ? TxNo[corner - 1] : 0;
    }
    int16_t ty(int32_t corner) const {
        return corner >= 1 && corner <= static_cast<int32_t>(TyNo.size()) ? TyNo[corner - 1] : 0;
    }
};

// What the makers are told besides the area: the categories of the members they make, the
// slab code, the axis indexes used in member names and the floor.
struct SlabMakeArgs {
    int16_t SlabCat = 0;
    int16_t BeamCat = 0;
    std::string Code;
    int32_t Tx = 0, Ty = 0;
    int32_t Kai = 0;
    bool Measure = false;  // the first spacing counts from the grid axis
};

// Four-corner area: one slab when the code is a slab section, else a composition of pattern
// "X", "Y" or "XY" divided by small beams (nested compositions down to five levels). The
// corners are put counter-clockwise in place.
void Slab_Make(ImportTables& t, SlabArea& area, const SlabMakeArgs& a);
// Area of any number of corners; compositions of pattern "XT" or "YT".
void Slab_Make_T(ImportTables& t, SlabArea& area, const SlabMakeArgs& a);

// The sub-areas of one division.
struct SubAreas {
    std::vector<SlabArea> areas;
};

// Divides a four-corner area by the small beams of composition row `row` (1-based), appends
// the beams and returns the sub-areas.
SubAreas Kobari_Make(ImportTables& t, int16_t beamCat, int32_t row, int32_t kai, SlabArea& area,
                     int32_t tx, int32_t ty, bool measure);
// The same for an area of any number of corners ("XT", "YT", "X", "Y"): beam lines across the
// area's box, cut to the area, and the faces they divide it into.
SubAreas Kobari_Make_T(ImportTables& t, int16_t beamCat, int32_t row, int32_t kai, SlabArea& area,
                       int32_t tx, int32_t ty, bool measure);

// Pass 2's slab records: "PLS1" … "PLS5"; any other record is ignored.
void Haichi_Slab(ImportTables& t, std::string_view record);
// "PLS2" and "PLS3" with their split fields.
void Haichi_CantiSlab(ImportTables& t, const std::vector<std::string>& f);
void Haichi_CornerSlab(ImportTables& t, const std::vector<std::string>& f);

// Traces the slab areas of every floor from the panel slab codes and makes their slabs and
// small beams.
void Slab_TraceAreas(ImportTables& t);

// A small-beam member from (x1, y1, z1) to (x2, y2, z2) with section `section` (trimmed);
// the steel line of an SRC section is set. Returns the member index.
int32_t Kobari_Add(ImportTables& t, int16_t category, int32_t kai, std::string_view section,
                   float x1, float y1, float z1, float x2, float y2, float z2, int32_t tx1,
                   int32_t ty1, int32_t tx2, int32_t ty2, int32_t nameTx, int32_t nameTy);

}  // namespace plenova::import::structural
