#pragma once
// The crane, machine and parts catalogues: tower cranes, crawler cranes, rough-terrain cranes and
// every other construction machine or part. A placed machine (`MachineData`) names its model by
// `Kisyu`, a 1-based index into the catalogue of its kind (`Syubetsu` 1 tower, 2 crawler,
// 3 rough-terrain, anything else the machines and parts of `BuhinList`).
//
// The catalogues come from the file `PN_Buhin.Dat` beside the program (built from
// data/catalogue/*.txt by tools/make_catalogue) and every document carries its own copy,
// merged into the loaded one by model name when the document is read.
//
// File layout (no header): `BuhinNum` (int32) and that many `BuhinData`; `TCraneNum` (int16) and
// that many `TCraneSpec`; `KCraneNum` (int16) and `KCraneSpec`; `RCraneNum` (int16) and
// `RCraneSpec`. Records use the shared binary encoding (binary_io.h).
//
// Lengths are millimetres in the model's own frame: x along the model's direction, y to its left,
// z up from the machine's base height. Colours are R + 256·G + 65536·B.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "document/binary_io.h"
#include "platform/ui.h"

namespace plenova::document {

// ---------------------------------------------------------------------------------------------
// Crane parts

// One body part of a crawler or rough-terrain crane, used in plan and in 3D.
// `Syu`: 1 plan bar from X(1) to X(2) across the range of Y (no 3D); 2 side profile of `Num`
// points (X, Z) extruded over Y(1)..Y(2) (plan: a bar across the range of X from Y(1) to Y(2));
// 3 plan polygon of `Num` points (X, Y) extruded from Z(1) to Z(2); 10 plan polygon only.
// Profiles and polygons are given clockwise (Y up) so that the 3D side normals face outwards.
struct CranePartData {
    int16_t Syu = 0;
    int16_t Num = 0;
    BoundedArray<float> X;  // 1..Num
    BoundedArray<float> Y;
    BoundedArray<float> Z;
    std::array<uint8_t, 4> PartYobi{};  // spare
    int32_t PartCr = 0;
    float PartVal = 0;  // kept with the part; not read by the drawing
    int16_t PartFlg = 0;

    template <class V>
    void Fields(V& v) {
        v("Syu", Syu);
        v("Num", Num);
        v("X", X);
        v("Y", Y);
        v("Z", Z);
        v("PartYobi", PartYobi);
        v("PartCr", PartCr);
        v("PartVal", PartVal);
        v("PartFlg", PartFlg);
    }
    bool operator==(const CranePartData&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Tower crane

// One jib length of a tower crane's lifting table. Only `JibLength` is read by the program (it
// fills the jib-length list); the other four are the lifting chart kept for the model.
struct TcRowData {
    float JibLength = 0;
    float MaxLoad = 0;        // kg
    float MaxLoadRadius = 0;  // mm
    float TipLoad = 0;        // kg at the jib tip
    float TipRadius = 0;      // mm

    template <class V>
    void Fields(V& v) {
        v("JibLength", JibLength);
        v("MaxLoad", MaxLoad);
        v("MaxLoadRadius", MaxLoadRadius);
        v("TipLoad", TipLoad);
        v("TipRadius", TipRadius);
    }
    bool operator==(const TcRowData&) const = default;
};

// The slewing platform outline of a tower crane: `QuadNum` quadrilaterals, quadrilateral q
// being points 4q−3 … 4q of X() and Y(). It turns with the jib in plan and is drawn in 3D as a
// slab `TcSize4` deep below the crane's top.
struct TcBaseData {
    int16_t QuadNum = 0;
    BoundedArray<float> X;  // 1..4·QuadNum
    BoundedArray<float> Y;

    template <class V>
    void Fields(V& v) {
        v("QuadNum", QuadNum);
        v("X", X);
        v("Y", Y);
    }
    bool operator==(const TcBaseData&) const = default;
};

// A frame pipe of the slewing head: its size, then the two end points in the slewing frame
// (origin on the mast axis at the crane's top). The 3D model takes `Size` as the radius.
struct TcPipeData {
    float Size = 0;
    float X1 = 0, Y1 = 0, Z1 = 0;
    float X2 = 0, Y2 = 0, Z2 = 0;

    template <class V>
    void Fields(V& v) {
        v("Size", Size);
        v("X1", X1);
        v("Y1", Y1);
        v("Z1", Z1);
        v("X2", X2);
        v("Y2", Y2);
        v("Z2", Z2);
    }
    bool operator==(const TcPipeData&) const = default;
};

// A rope line of the slewing head; two points within 10 mm of each other stand for a rope from
// that point to the jib tip.
struct TcWireData {
    float X1 = 0, Y1 = 0, Z1 = 0;
    float X2 = 0, Y2 = 0, Z2 = 0;

    template <class V>
    void Fields(V& v) {
        v("X1", X1);
        v("Y1", Y1);
        v("Z1", Z1);
        v("X2", X2);
        v("Y2", Y2);
        v("Z2", Z2);
    }
    bool operator==(const TcWireData&) const = default;
};

// Tower crane model. The "further 3D sizes" are the 3D model's:
//   TcSize1 jib depth, TcSize2 jib tip taper length, TcSize3 jib root taper length,
//   TcSize4 slewing platform depth below the top (the mast ends there);
//   TcSize5..7 first mast block (depth of its bottom below the mast top, side, height),
//   TcSize8..10 second mast block; TcFlg non-zero: round mast; TcSize11 mast width;
//   TcSize12, TcSize13 base cross arm length and height (drawn when the crane's `TcDai` is 0).
// A model name containing "OTH" has a horizontal (trolley) jib in 3D; others luff.
struct TCraneSpec {
    std::string KisyuName;
    int16_t RowNum = 0;
    BoundedArray<TcRowData> Row;  // 1..RowNum
    float JibuX = 0;              // jib foot along the jib axis from the slewing centre
    float JibuWidth = 0;
    float TcSize1 = 0, TcSize2 = 0, TcSize3 = 0, TcSize4 = 0;
    TcBaseData Base;
    float BodyX = 0, BodyY = 0;  // machinery house centre
    float BodyLength = 0;        // along the jib axis, at the floor
    float BodyTop = 0;           // length of the roof (overhang |BodyLength − BodyTop| at +x)
    float BodyWidth = 0;
    float BodyHeight = 0;
    float TcSize5 = 0, TcSize6 = 0, TcSize7 = 0, TcSize8 = 0, TcSize9 = 0, TcSize10 = 0;
    int16_t PipeNum = 0;
    BoundedArray<TcPipeData> Pipe;  // 1..PipeNum
    int16_t WireNum = 0;
    BoundedArray<TcWireData> Wire;  // 1..WireNum
    int16_t TcFlg = 0;
    float TcSize11 = 0;
    int16_t TcYobi = 0;  // spare
    float TcSize12 = 0, TcSize13 = 0;

    template <class V>
    void Fields(V& v) {
        v("KisyuName", KisyuName);
        v("RowNum", RowNum);
        v("Row", Row);
        v("JibuX", JibuX);
        v("JibuWidth", JibuWidth);
        v("TcSize1", TcSize1);
        v("TcSize2", TcSize2);
        v("TcSize3", TcSize3);
        v("TcSize4", TcSize4);
        v("Base", Base);
        v("BodyX", BodyX);
        v("BodyY", BodyY);
        v("BodyLength", BodyLength);
        v("BodyTop", BodyTop);
        v("BodyWidth", BodyWidth);
        v("BodyHeight", BodyHeight);
        v("TcSize5", TcSize5);
        v("TcSize6", TcSize6);
        v("TcSize7", TcSize7);
        v("TcSize8", TcSize8);
        v("TcSize9", TcSize9);
        v("TcSize10", TcSize10);
        v("PipeNum", PipeNum);
        v("Pipe", Pipe);
        v("WireNum", WireNum);
        v("Wire", Wire);
        v("TcFlg", TcFlg);
        v("TcSize11", TcSize11);
        v("TcYobi", TcYobi);
        v("TcSize12", TcSize12);
        v("TcSize13", TcSize13);
    }
    bool operator==(const TCraneSpec&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Crawler crane

// A fixed member of a crawler crane's upper body (gantry legs and the like): a 16-bit size, then
// the two end points (index 0 the start). The 3D model takes `Size` as the radius.
struct KcExtraData {
    int16_t Size = 0;
    std::array<float, 2> X{};
    std::array<float, 2> Y{};
    std::array<float, 2> Z{};

    template <class V>
    void Fields(V& v) {
        v("Size", Size);
        v("X", X);
        v("Y", Y);
        v("Z", Z);
    }
    bool operator==(const KcExtraData&) const = default;
};

// Crawler crane model. `CrawlerHeight` is the radius of the track's round ends (the track is
// twice as high); `FrameX` places the two cross members at ±FrameX (negative: none);
// `FrameWidth` and `KcYobi` are kept as read. `KcSize1..6` are the two gantry rope anchors of the
// 3D model: GantryX(0), GantryX(1), GantryY(0), GantryY(1), GantryZ(0), GantryZ(1) (index 0 ropes
// run to the boom foot or strut end, index 1 ropes to the boom tip; y is used as ±|y|).
struct KCraneSpec {
    std::string KisyuName;
    CranePartData Body;  // the cab, turned with the upper body
    float CrawlerWidth = 0;
    float CrawlerLength = 0;
    float CrawlerHeight = 0;
    float CrawlerOffset = 0;  // each track's centre line from the travel axis
    float FrameX = 0;
    float FrameWidth = 0;
    std::array<uint8_t, 10> KcYobi{};  // spare
    int16_t LowerNum = 0;
    BoundedArray<CranePartData> Lower;  // 1..LowerNum, turned with the lower direction
    int16_t UpperNum = 0;
    BoundedArray<CranePartData> Upper;  // 1..UpperNum, turned with the upper direction
    float BoomFootX = 0;
    float BoomFootZ = 0;
    int16_t KcExtraNum = 0;
    BoundedArray<KcExtraData> KcExtra;  // 1..KcExtraNum
    float KcSize1 = 0, KcSize2 = 0, KcSize3 = 0, KcSize4 = 0, KcSize5 = 0, KcSize6 = 0;

    template <class V>
    void Fields(V& v) {
        v("KisyuName", KisyuName);
        v("Body", Body);
        v("CrawlerWidth", CrawlerWidth);
        v("CrawlerLength", CrawlerLength);
        v("CrawlerHeight", CrawlerHeight);
        v("CrawlerOffset", CrawlerOffset);
        v("FrameX", FrameX);
        v("FrameWidth", FrameWidth);
        v("KcYobi", KcYobi);
        v("LowerNum", LowerNum);
        v("Lower", Lower);
        v("UpperNum", UpperNum);
        v("Upper", Upper);
        v("BoomFootX", BoomFootX);
        v("BoomFootZ", BoomFootZ);
        v("KcExtraNum", KcExtraNum);
        v("KcExtra", KcExtra);
        v("KcSize1", KcSize1);
        v("KcSize2", KcSize2);
        v("KcSize3", KcSize3);
        v("KcSize4", KcSize4);
        v("KcSize5", KcSize5);
        v("KcSize6", KcSize6);
    }
    bool operator==(const KCraneSpec&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Rough-terrain crane

// One axle: x of the axle, offset of each tyre's centre line from the axis, tyre width and half
// the tyre length (which the 3D model takes as the tyre radius).
struct RcAxleData {
    float AxleX = 0;
    float TreadY = 0;
    float TyreWidth = 0;
    float TyreHalfLength = 0;

    template <class V>
    void Fields(V& v) {
        v("AxleX", AxleX);
        v("TreadY", TreadY);
        v("TyreWidth", TyreWidth);
        v("TyreHalfLength", TyreHalfLength);
    }
    bool operator==(const RcAxleData&) const = default;
};

// Rough-terrain crane model. `CarWidth` is also the base term of the outrigger reach;
// `CarLength` and `RcSize3` are kept as read; `RcSize2` is the depth of the boom base section.
// The 3D model draws the fully retracted boom as `BoomBaseLength` + 1000. OutPosX/OutPosY(1..4)
// are held in [0..3].
struct RCraneSpec {
    std::string KisyuName;
    float CarWidth = 0;
    float CarLength = 0;
    int16_t AxleNum = 0;
    BoundedArray<RcAxleData> Axle;  // 1..AxleNum
    CranePartData Body;             // the cab
    int16_t LowerNum = 0;
    BoundedArray<CranePartData> Lower;  // carrier parts
    int16_t UpperNum = 0;
    BoundedArray<CranePartData> Upper;  // upper-body parts
    float BoomWidth = 0;
    float RcSize2 = 0;
    float BoomBaseLength = 0;
    float BoomMaxLength = 0;
    float BoomFootX = 0;
    float BoomFootZ = 0;
    float OutWidth = 0;  // outrigger beam width, also the jack diameter
    float OutDepth = 0;
    std::array<float, 4> OutPosX{};  // x of the four beams
    std::array<float, 4> OutPosY{};  // y of their housed ends; the sign is the side they start from
    float RcSize3 = 0;

    template <class V>
    void Fields(V& v) {
        v("KisyuName", KisyuName);
        v("CarWidth", CarWidth);
        v("CarLength", CarLength);
        v("AxleNum", AxleNum);
        v("Axle", Axle);
        v("Body", Body);
        v("LowerNum", LowerNum);
        v("Lower", Lower);
        v("UpperNum", UpperNum);
        v("Upper", Upper);
        v("BoomWidth", BoomWidth);
        v("RcSize2", RcSize2);
        v("BoomBaseLength", BoomBaseLength);
        v("BoomMaxLength", BoomMaxLength);
        v("BoomFootX", BoomFootX);
        v("BoomFootZ", BoomFootZ);
        v("OutWidth", OutWidth);
        v("OutDepth", OutDepth);
        v("OutPosX", OutPosX);
        v("OutPosY", OutPosY);
        v("RcSize3", RcSize3);
    }
    bool operator==(const RCraneSpec&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Machines and parts

// Every part record of a machine begins with `RotNo`: 1 the part turns with the machine's lower
// direction (P1→P2), 2 with its upper direction (P1→P3). Each ends with the alpha of its material
// and its colour; the 3D view draws every part in the machine's own colour instead.

// First part form: a lattice arm (booms, leaders, masts) from the joint X(0), Y(0), Z(0) towards
// the direction point X(1), Z(1), made of a root taper, a middle and a tip taper. Y is taken
// negated by the 3D model.
struct BuhinArmData {
    int16_t RotNo = 0;
    float ArmW = 0;
    float ArmH = 0;
    float ArmYobi = 0;  // not read
    float RootL = 0, MidL = 0, TipL = 0;
    std::array<float, 2> X{};
    std::array<float, 2> Y{};
    std::array<float, 2> Z{};
    float Alpha = 1;
    int32_t PartCr = 0;

    template <class V>
    void Fields(V& v) {
        v("RotNo", RotNo);
        v("ArmW", ArmW);
        v("ArmH", ArmH);
        v("ArmYobi", ArmYobi);
        v("RootL", RootL);
        v("MidL", MidL);
        v("TipL", TipL);
        v("X", X);
        v("Y", Y);
        v("Z", Z);
        v("Alpha", Alpha);
        v("PartCr", PartCr);
    }
    bool operator==(const BuhinArmData&) const = default;
};

// Second part form: a pair of wheels on one axle; X, Y, Z is the ground point under the pair's
// centre (Y taken negated by the 3D model), `Gauge` the distance of the wheel centres.
struct BuhinWheelData {
    int16_t RotNo = 0;
    float X = 0, Y = 0, Z = 0;
    float Gauge = 0;
    float WheelW = 0;
    float WheelD = 0;  // diameter
    float Alpha = 1;
    int32_t PartCr = 0;

    template <class V>
    void Fields(V& v) {
        v("RotNo", RotNo);
        v("X", X);
        v("Y", Y);
        v("Z", Z);
        v("Gauge", Gauge);
        v("WheelW", WheelW);
        v("WheelD", WheelD);
        v("Alpha", Alpha);
        v("PartCr", PartCr);
    }
    bool operator==(const BuhinWheelData&) const = default;
};

// Third part form: a pair of crawler tracks centred at X, Y, Z; `Gauge` is the distance of the
// track centres, `TrackL` the length without the round ends (overall TrackL + TrackH), `TrackW`
// the shoe width, `TrackH` the height.
struct BuhinCrawlerData {
    int16_t RotNo = 0;
    float X = 0, Y = 0, Z = 0;
    float Gauge = 0;
    float TrackL = 0;
    float TrackW = 0;
    float TrackH = 0;
    float Alpha = 1;
    int32_t PartCr = 0;

    template <class V>
    void Fields(V& v) {
        v("RotNo", RotNo);
        v("X", X);
        v("Y", Y);
        v("Z", Z);
        v("Gauge", Gauge);
        v("TrackL", TrackL);
        v("TrackW", TrackW);
        v("TrackH", TrackH);
        v("Alpha", Alpha);
        v("PartCr", PartCr);
    }
    bool operator==(const BuhinCrawlerData&) const = default;
};

// A prism: the base polygon of `Num` points (X, Y, Z) extruded by the vector (DX, DY, DZ);
// `Smooth` non-zero asks for smooth shading.
struct BuhinPolygonData {
    int16_t RotNo = 0;
    std::string PartName;
    int16_t Smooth = 0;
    float DX = 0, DY = 0, DZ = 0;
    int16_t Num = 0;
    BoundedArray<float> X;  // 1..Num
    BoundedArray<float> Y;
    BoundedArray<float> Z;
    float Alpha = 1;
    int32_t PartCr = 0;

    template <class V>
    void Fields(V& v) {
        v("RotNo", RotNo);
        v("PartName", PartName);
        v("Smooth", Smooth);
        v("DX", DX);
        v("DY", DY);
        v("DZ", DZ);
        v("Num", Num);
        v("X", X);
        v("Y", Y);
        v("Z", Z);
        v("Alpha", Alpha);
        v("PartCr", PartCr);
    }
    bool operator==(const BuhinPolygonData&) const = default;
};

// A pipe between two points; the 3D model draws it as a line (ropes, stays) and takes the value
// in `PipeSize` as the alpha of its material, so the catalogue stores 1 there. Y is taken negated
// by the 3D model.
struct BuhinPipeData {
    int16_t RotNo = 0;
    std::string PartName;
    std::array<float, 2> X{};
    std::array<float, 2> Y{};
    std::array<float, 2> Z{};
    float PipeSize = 1;
    int32_t PartCr = 0;

    template <class V>
    void Fields(V& v) {
        v("RotNo", RotNo);
        v("PartName", PartName);
        v("X", X);
        v("Y", Y);
        v("Z", Z);
        v("PipeSize", PipeSize);
        v("PartCr", PartCr);
    }
    bool operator==(const BuhinPipeData&) const = default;
};

// A tapered pipe (frustum) from the end point 0 to the end point 1; R(0..1) are the sizes at the
// two ends, which the 3D model takes as diameters. `Sides` is kept as read.
struct BuhinConeData {
    int16_t RotNo = 0;
    std::string PartName;
    std::array<float, 2> X{};
    std::array<float, 2> Y{};
    std::array<float, 2> Z{};
    std::array<float, 2> R{};
    int16_t Sides = 0;
    float Alpha = 1;
    int32_t PartCr = 0;

    template <class V>
    void Fields(V& v) {
        v("RotNo", RotNo);
        v("PartName", PartName);
        v("X", X);
        v("Y", Y);
        v("Z", Z);
        v("R", R);
        v("Sides", Sides);
        v("Alpha", Alpha);
        v("PartCr", PartCr);
    }
    bool operator==(const BuhinConeData&) const = default;
};

// A plan outline of a machine: `Num` points turned with the lower (RotNo 1) or upper (RotNo 2)
// direction about the placement point.
struct BuhinOutlineData {
    int16_t RotNo = 0;
    int16_t Num = 0;
    BoundedArray<float> X;  // 1..Num
    BoundedArray<float> Y;

    template <class V>
    void Fields(V& v) {
        v("RotNo", RotNo);
        v("Num", Num);
        v("X", X);
        v("Y", Y);
    }
    bool operator==(const BuhinOutlineData&) const = default;
};

// A construction machine or part of the catalogue. Labels show "SyuName(KisyuName)".
// `DirNum`: 0 no direction handles; 1 the direction handle; more than 1 also the arm handle at
// the midpoint of points 1 and 4 of the last plan outline.
struct BuhinData {
    std::string SyuName;
    std::string KisyuName;
    int16_t DirNum = 0;
    int16_t Part1Num = 0;
    BoundedArray<BuhinArmData> Part1;  // 1..Part1Num
    int16_t Part2Num = 0;
    BoundedArray<BuhinWheelData> Part2;
    int16_t Part3Num = 0;
    BoundedArray<BuhinCrawlerData> Part3;
    int16_t PolyNum = 0;
    BoundedArray<BuhinPolygonData> Poly;
    int16_t PipeNum = 0;
    BoundedArray<BuhinPipeData> Pipe;
    int16_t ConeNum = 0;
    BoundedArray<BuhinConeData> Cone;
    int16_t OutlineNum = 0;
    BoundedArray<BuhinOutlineData> Outline;

    template <class V>
    void Fields(V& v) {
        v("SyuName", SyuName);
        v("KisyuName", KisyuName);
        v("DirNum", DirNum);
        v("Part1Num", Part1Num);
        v("Part1", Part1);
        v("Part2Num", Part2Num);
        v("Part2", Part2);
        v("Part3Num", Part3Num);
        v("Part3", Part3);
        v("PolyNum", PolyNum);
        v("Poly", Poly);
        v("PipeNum", PipeNum);
        v("Pipe", Pipe);
        v("ConeNum", ConeNum);
        v("Cone", Cone);
        v("OutlineNum", OutlineNum);
        v("Outline", Outline);
    }
    bool operator==(const BuhinData&) const = default;
};

// ---------------------------------------------------------------------------------------------
// The four catalogues

struct Catalogues {
    int32_t BuhinNum = 0;
    BoundedArray<BuhinData> BuhinList;  // 1..BuhinNum
    int16_t TCraneNum = 0;
    BoundedArray<TCraneSpec> TCraneList;  // 1..TCraneNum
    int16_t KCraneNum = 0;
    BoundedArray<KCraneSpec> KCraneList;
    int16_t RCraneNum = 0;
    BoundedArray<RCraneSpec> RCraneList;

    bool operator==(const Catalogues&) const = default;
};

// Machine kinds (`MachineData.Syubetsu`) and the catalogue each one indexes.
enum class CatalogueKind { Tower, Crawler, Rough, Buhin };
CatalogueKind CatalogueKindOf(int syubetsu);

// Number of models in the catalogue of a kind (the stored count, never negative).
int32_t Catalogue_Count(const Catalogues& c, CatalogueKind kind);
// True when `kisyu` names a model of that kind's catalogue (1 ≤ kisyu ≤ count).
bool Catalogue_HasModel(const Catalogues& c, CatalogueKind kind, int32_t kisyu);
// The model name of an entry ("" when the index names none).
std::string Catalogue_ModelName(const Catalogues& c, CatalogueKind kind, int32_t kisyu);

// ---------------------------------------------------------------------------------------------
// Counts and lists

// Sets every count of a record from its list (the point counts from the X list, `QuadNum` from
// the number of whole quadrilaterals). For records built in memory.
void Catalogue_SetCounts(CranePartData& p);
void Catalogue_SetCounts(BuhinPolygonData& p);
void Catalogue_SetCounts(BuhinOutlineData& p);
void Catalogue_SetCounts(TCraneSpec& t);
void Catalogue_SetCounts(KCraneSpec& k);
void Catalogue_SetCounts(RCraneSpec& r);
void Catalogue_SetCounts(BuhinData& b);
void Catalogue_SetCounts(Catalogues& c);

// Makes every count of the catalogues safe to index with: a negative count becomes 0 and a count
// beyond what its list holds from index 1 is cut to that. Run on everything read from a file, so
// that code walking 1..count never leaves a list.
void Catalogue_Repair(Catalogues& c);

// ---------------------------------------------------------------------------------------------
// Reading and writing

// Writes the four catalogues in the file layout. Check `w.ok()` afterwards.
void WriteCatalogues(BinaryWriter& w, const Catalogues& c);
// Reads the four catalogues. On failure `out` is untouched and `r` holds the error. Counts of 0
// or less give empty lists; what is read is repaired with Catalogue_Repair.
bool ReadCatalogues(BinaryReader& r, Catalogues& out);

std::vector<uint8_t> EncodeCatalogues(const Catalogues& c);

// The catalogue file's name, looked for in the program's data folder.
inline constexpr const char* kBuhinFileName = "PN_Buhin.Dat";

enum class BuhinFileStatus {
    Loaded,
    Missing,     // no such file: the warning is shown when asked for
    OpenFailed,  // reported as "File Open Error (path)"
    Corrupt,     // truncated or not a catalogue file: reported likewise
};

// Loads the catalogue file into `c`. When the file is missing and `warn` is set, shows
// "デフォルト用、クレーン・重機/部品ファイル「path」がありません。" and
// "新規作成でのクレーン・重機/部品の入力はできません。" on the next line. On any failure `c` keeps
// what it held.
BuhinFileStatus Buhin_FileRead(Catalogues& c, const std::filesystem::path& path, bool warn,
                               platform::Ui& ui);

// Writes the catalogues to `path` through a temporary file in the same folder renamed into place.
// Returns false (the old file kept) and an explanation in `error` when that fails.
bool Buhin_FileWrite(const Catalogues& c, const std::filesystem::path& path, std::string* error);

// ---------------------------------------------------------------------------------------------
// Merging a document's catalogues into the loaded ones

// The merge key of a model name: upper case, every half-width character widened to full width
// (half-width katakana with their sound marks joined), and every full-width space removed.
std::string Catalogue_ModelKey(std::string_view name);

// Which kinds occur among the machines of the document being read; only those are merged.
struct CatalogueKindsUsed {
    bool Tower = false;
    bool Crawler = false;
    bool Rough = false;
    bool Buhin = false;  // any other machine or part
};

// New indexes for the document's models: Tower[i − 1] is the index in the loaded tower-crane
// list of the document's tower crane i, and so on. A list is empty for a kind not merged.
struct CatalogueRemap {
    std::vector<int32_t> Tower, Crawler, Rough, Buhin;

    // The new `Kisyu` of a machine of that `Syubetsu`: an index between 1 and the count of the
    // document's list of that kind is remapped; any other value is returned as it is.
    int32_t map(int syubetsu, int32_t kisyu) const;
};

// For each kind in `used`, finds each model of the document's list in `loaded` by its merge key
// (the first equal key wins) and appends the models that `loaded` lacks. A crane list already
// holding 32767 models takes no more: such a model maps to 0 (no model).
CatalogueRemap Catalogue_Merge(Catalogues& loaded, const Catalogues& doc,
                               const CatalogueKindsUsed& used);

// Index of the first model of a kind whose merge key equals that of `name`; 0 when none.
int32_t Catalogue_FindModel(const Catalogues& c, CatalogueKind kind, std::string_view name);

}  // namespace plenova::document
