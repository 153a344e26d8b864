#pragma once
// The records of the member hand-off file (*.mem), the one format through which a converted
// building reaches the member builder. Both structural imports fill these tables, write them
// with Mem_EncodeFile / Mem_FileWrite, and the builder reads them back with Mem_FileRead.
//
// Every record declares its fields once in file order (see document/binary_io.h for the
// encoding). Fixed arrays keep their 0-based indexes (`B[1]` is the centre width of a beam
// section); dynamic arrays keep the lower bound they were stored with (`Kaiko` arrives with
// bound 0 from the ST-Bridge writer and 1 from the structural-calculation writer; openings are
// always addressed 1 .. KaikoNum).
//
// Lengths and coordinates are centimetres, sizes inside steel shapes (`Kozai_Shape`)
// millimetres, angles degrees.

#include <array>
#include <cstdint>
#include <string>

#include "document/binary_io.h"

namespace plenova::import::members {

using document::BoundedArray;

// Member kinds (`Mem_Buzai::Syu`).
enum MemberKind : int16_t {
    KindColumn = 1,
    KindGirder = 2,
    KindBeam = 3,  // small beam
    KindSlab = 4,
    KindWall5 = 5,  // built exactly like kind 6
    KindWall = 6,
    KindBrace = 7,
    KindFooting = 8,
    KindOpening = 11,  // wall opening
    KindPile = 12,
    KindParapet = 13,
};

// Steel shape codes (`Kozai_Shape::Katachi`).
enum ShapeCode : int16_t {
    ShapeH = 0,
    ShapeBuiltH = 1,
    ShapeBox = 2,
    ShapeBuiltBox = 3,
    ShapePipe = 4,
    ShapeT = 5,
    ShapeChannel = 6,
    ShapeAngle = 7,
    ShapePairedChannel = 8,
    ShapePairedAngle = 9,
    ShapeWideH = 10,
    ShapeWideH2 = 11,
};

// Steel direction codes of a column section (`Mem_HashiraDanmen::Hoko[0]`): shape A along X,
// shape B along Y, both crossed (SRC). The column builder treats every value but X and
// Crossed as Y.
enum HokoCode : uint8_t { HokoX = 1, HokoY = 2, HokoCrossed = 3 };

// Concrete / steel codes of sections (`Kozo`).
enum KozoCode : uint8_t { KozoRC = 1, KozoS = 2, KozoSRC = 3 };

inline constexpr const char* kMemTag = "MEMTO3DPN";
inline constexpr float kMemVersion = 1.0f;
inline constexpr const char* kMemDateText = "2014/09/16";

struct Mem_Header {
    std::string Tag = kMemTag;
    float Version = kMemVersion;
    std::string DateText = kMemDateText;

    template <class V>
    void Fields(V& v) {
        v("Tag", Tag);
        v("Version", Version);
        v("DateText", DateText);
    }
    bool operator==(const Mem_Header&) const = default;
};

// Read and kept, not used by the builder. The structural-calculation import fills it from its
// title records: TitleText(1..6) = Text1..Text6, TitleValue(1..2) = Value1, Value2,
// ChikaKaisu = Num1, Bas2Value = Num2, ParapetH = Value3, BasbValue = Mode.
struct Mem_Title {
    std::string Text1, Text2, Text3, Text4, Text5, Text6;
    float Value1 = 0;
    float Value2 = 0;
    int16_t Num1 = 0;
    int16_t Num2 = 0;
    float Value3 = 0;
    uint8_t Mode = 0;

    template <class V>
    void Fields(V& v) {
        v("Text1", Text1);
        v("Text2", Text2);
        v("Text3", Text3);
        v("Text4", Text4);
        v("Text5", Text5);
        v("Text6", Text6);
        v("Value1", Value1);
        v("Value2", Value2);
        v("Num1", Num1);
        v("Num2", Num2);
        v("Value3", Value3);
        v("Mode", Mode);
    }
    bool operator==(const Mem_Title&) const = default;
};

// The points of a member (cm): X, Y and Z from index 1; Num plan points.
struct Mem_Zahyo {
    // Declared with the two counts side by side so that the record packs tightly; Fields
    // gives the file order.
    int16_t Num = 0;
    int16_t ZNum = 0;  // not read (0 or 2)
    BoundedArray<float> X;
    BoundedArray<float> Y;
    BoundedArray<float> Z;

    // True when X, Y and Z all hold points 1 .. n.
    bool holds(int32_t n) const {
        return n <= 0 || (X.contains(1) && X.contains(n) && Y.contains(1) && Y.contains(n) &&
                          Z.contains(1) && Z.contains(n));
    }
    // Sets Num = n and sizes X, Y, Z to 1 .. n (cleared).
    void resize(int16_t n) {
        Num = n;
        X.redim(1, n);
        Y.redim(1, n);
        Z.redim(1, n);
    }

    template <class V>
    void Fields(V& v) {
        v("Num", Num);
        v("X", X);
        v("Y", Y);
        v("ZNum", ZNum);
        v("Z", Z);
    }
    bool operator==(const Mem_Zahyo&) const = default;
};

// Never written with content.
struct Mem_SubArea {
    int16_t Num = 0;
    BoundedArray<float> X;
    BoundedArray<float> Y;
    std::array<float, 6> Val{};

    template <class V>
    void Fields(V& v) {
        v("Num", Num);
        v("X", X);
        v("Y", Y);
        v("Val", Val);
    }
    bool operator==(const Mem_SubArea&) const = default;
};

// One wall opening (cm). Structural-calculation names: KaikouSyu, Haba, Takasa, DX, DY, TopZ.
struct Mem_Kaiko {
    int16_t Yobi = 0;
    float Haba = 0;    // width along the wall
    float Takasa = 0;  // height
    float Dx = 0;      // plan offset of the opening's start from the wall's point 1
    float Dy = 0;
    float TopTakasa = 0;  // height of the opening's top above the wall's point 1

    template <class V>
    void Fields(V& v) {
        v("Yobi", Yobi);
        v("Haba", Haba);
        v("Takasa", Takasa);
        v("Dx", Dx);
        v("Dy", Dy);
        v("TopTakasa", TopTakasa);
    }
    bool operator==(const Mem_Kaiko&) const = default;
};

// One structural member.
struct Mem_Buzai {
    // Every field has its own initialiser. The constructor is written out so that a record made
    // in place in a table (value-initialised) is only constructed, not first zero-filled as a
    // whole and then constructed: the imports make thousands of them.
    Mem_Buzai() {}
    // A member with the fields every imported member has, its name copied straight into place.
    Mem_Buzai(int16_t syu, int16_t bunrui, const std::string& name, int32_t danmenNo)
        : Syu(syu), Bunrui(bunrui), Name(name), DanmenNo(danmenNo) {}

    // The small numbers are declared together so that the record packs tightly (the imports
    // make, and free, thousands of them); Fields gives the file order.
    int32_t Yobi = 0;
    int16_t Kai1 = 0;               // story of the lower or start end (1-based)
    int16_t Kai2 = 0;               // story of the upper or end end
    std::array<int16_t, 2> TxNo{};  // grid axes of the X family at start and end (Tx1/Tx2)
    std::array<int16_t, 2> TyNo{};  // the same for the Y family (Ty1/Ty2)
    int16_t Syu = 0;                // MemberKind
    int16_t Bunrui = 0;             // category number of the writer; not read
    int16_t SubNum = 0;
    int16_t KaikoNum = 0;
    int16_t Work1 = 0;
    int16_t BraceZaiNo = 0;  // braces: record in the brace bar table, 0 none
    int16_t Work2 = 0;       // braces: sign gives the side of the out-of-plane shift
    std::string Name;
    int32_t DanmenNo = 0;  // section number in the table of the member's kind
    float Kakudo = 0;      // plan rotation, degrees
    Mem_Zahyo Zahyo1;
    Mem_Zahyo Zahyo2;  // the steel part of an SRC column or beam
    BoundedArray<Mem_SubArea> Sub;
    BoundedArray<Mem_Kaiko> Kaiko;  // openings at 1 .. KaikoNum

    // Opening j (1 .. KaikoNum) when the stored array holds it.
    const Mem_Kaiko* opening(int32_t j) const {
        return j >= 1 && j <= KaikoNum && Kaiko.contains(j) ? &Kaiko(j) : nullptr;
    }
    // Structural-calculation name of Work2.
    int16_t braceSide() const { return Work2; }
    void setBraceSide(int16_t side) { Work2 = side; }

    template <class V>
    void Fields(V& v) {
        v("Yobi", Yobi);
        v("Kai1", Kai1);
        v("Kai2", Kai2);
        v("TxNo", TxNo);
        v("TyNo", TyNo);
        v("Syu", Syu);
        v("Bunrui", Bunrui);
        v("Name", Name);
        v("DanmenNo", DanmenNo);
        v("Kakudo", Kakudo);
        v("Zahyo1", Zahyo1);
        v("Zahyo2", Zahyo2);
        v("SubNum", SubNum);
        v("Sub", Sub);
        v("KaikoNum", KaikoNum);
        v("Kaiko", Kaiko);
        v("Work1", Work1);
        v("BraceZaiNo", BraceZaiNo);
        v("Work2", Work2);
    }
    bool operator==(const Mem_Buzai&) const = default;
};

// One grid-axis line (cm).
struct Mem_Tori {
    int16_t KaiNo = 0;     // story written for; not read
    std::string XY;        // "X": an axis of constant X (a line along Y); "Y" the other
    uint8_t LabelPos = 0;  // name shown: 1 start, 2 end, 3 both, other values none
    std::string ToriName;
    float X0 = 0, Y0 = 0;  // copy of the start point; not read
    std::array<float, 2> X{};
    std::array<float, 2> Y{};

    template <class V>
    void Fields(V& v) {
        v("KaiNo", KaiNo);
        v("XY", XY);
        v("LabelPos", LabelPos);
        v("ToriName", ToriName);
        v("X0", X0);
        v("Y0", Y0);
        v("X", X);
        v("Y", Y);
    }
    bool operator==(const Mem_Tori&) const = default;
};

// One story; story n becomes level n of the page.
struct Mem_Kai {
    std::string KaiName;
    float KaiDaka = 0;  // height to the next story; not used for objects
    float Takasa = 0;   // story level, cm
    float Yobi = 0;

    template <class V>
    void Fields(V& v) {
        v("KaiName", KaiName);
        v("KaiDaka", KaiDaka);
        v("Takasa", Takasa);
        v("Yobi", Yobi);
    }
    bool operator==(const Mem_Kai&) const = default;
};

// One steel shape (sizes in mm).
struct Kozai_Shape {
    int16_t Katachi = 0;  // ShapeCode
    float Size1 = 0, Size2 = 0, Size3 = 0, Size4 = 0, Size5 = 0, Size6 = 0;
    std::string KozaiName;
    int16_t ShapeNum = 0;
    BoundedArray<float> Shape;  // not read

    // Size(1..6) of the structural-calculation import.
    float& size(int i) {
        switch (i) {
            case 1:
                return Size1;
            case 2:
                return Size2;
            case 3:
                return Size3;
            case 4:
                return Size4;
            case 5:
                return Size5;
            default:
                return Size6;
        }
    }

    template <class V>
    void Fields(V& v) {
        v("Katachi", Katachi);
        v("Size1", Size1);
        v("Size2", Size2);
        v("Size3", Size3);
        v("Size4", Size4);
        v("Size5", Size5);
        v("Size6", Size6);
        v("KozaiName", KozaiName);
        v("ShapeNum", ShapeNum);
        v("Shape", Shape);
    }
    bool operator==(const Kozai_Shape&) const = default;
};

// Column section.
struct Mem_HashiraDanmen {
    std::string Name;
    int16_t KaiNo = 0;
    int16_t Yobi = 0;
    uint8_t Kozo = 0;           // KozoCode
    int16_t Keijo = 0;          // 1 rectangle, 2 round
    std::array<float, 2> Dx{};  // concrete size along X (round: diameter); Dx[0] is read
    std::array<float, 2> Dy{};  // along Y, 0 = same as Dx[0]
    float Val1 = 0, Val2 = 0, Val3 = 0;
    std::array<Kozai_Shape, 2> Kozai;   // Kozai[0] is read
    std::array<Kozai_Shape, 2> Kozai2;  // shapes of the other direction; Kozai2[0] is read
    std::array<uint8_t, 2> Hoko{};      // HokoCode in Hoko[0]
    std::string Name2;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("KaiNo", KaiNo);
        v("Yobi", Yobi);
        v("Kozo", Kozo);
        v("Keijo", Keijo);
        v("Dx", Dx);
        v("Dy", Dy);
        v("Val1", Val1);
        v("Val2", Val2);
        v("Val3", Val3);
        v("Kozai", Kozai);
        v("Kozai2", Kozai2);
        v("Hoko", Hoko);
        v("Name2", Name2);
    }
    bool operator==(const Mem_HashiraDanmen&) const = default;
};

// Girder or small-beam section. B and D hold start, centre, end: the builder reads the centre
// B[1], D[1]. The structural-calculation import numbers these 1..3, so its middle B(2) is B[1]
// here (see middleWidth()).
struct Mem_HariDanmen {
    std::string Name;
    int16_t KaiNo = 0;
    int16_t Yobi = 0;
    uint8_t Kozo = 0;   // KozoCode
    int16_t Yobi2 = 0;  // 0 uniform, 1 tapered or haunched (LevelCode)
    std::string Name2;
    std::array<float, 3> B{};
    std::array<float, 3> D{};
    float Val1 = 0, Val2 = 0;
    std::array<float, 2> Val3{};  // Length(1..2) of the structural-calculation import
    std::array<float, 2> Val4{};
    std::array<Kozai_Shape, 3> Kozai;  // start, centre, end

    float middleWidth() const { return B[1]; }
    float middleDepth() const { return D[1]; }
    // Cantilever length: Length(1) of the structural-calculation import.
    float cantileverLength() const { return Val3[0]; }

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("KaiNo", KaiNo);
        v("Yobi", Yobi);
        v("Kozo", Kozo);
        v("Yobi2", Yobi2);
        v("Name2", Name2);
        v("B", B);
        v("D", D);
        v("Val1", Val1);
        v("Val2", Val2);
        v("Val3", Val3);
        v("Val4", Val4);
        v("Kozai", Kozai);
    }
    bool operator==(const Mem_HariDanmen&) const = default;
};

struct Mem_SlabDanmen {
    std::string Name;
    int16_t KaiNo = 0;
    uint8_t Kozo = 0;  // 1 RC, 2 deck
    int16_t Yobi = 0;
    float Atsu = 0;  // thickness, cm
    BoundedArray<float> Data;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("KaiNo", KaiNo);
        v("Kozo", Kozo);
        v("Yobi", Yobi);
        v("Atsu", Atsu);
        v("Data", Data);
    }
    bool operator==(const Mem_SlabDanmen&) const = default;
};

struct Mem_KabeDanmen {
    std::string Name;
    int16_t KaiNo = 0;
    int16_t KabeSyu = 0;  // 0 shear wall, 2 parapet, other values other walls
    float Atsu = 0;       // thickness, cm

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("KaiNo", KaiNo);
        v("KabeSyu", KabeSyu);
        v("Atsu", Atsu);
    }
    bool operator==(const Mem_KabeDanmen&) const = default;
};

struct Mem_BraceDanmen {
    std::string Name;
    uint8_t Kozo = 0;
    std::string Pattern;   // "Z", "N", "X", "K", "V", "ZL", "ZR", "NL", "NR", "M", "D", "STB"
    int16_t BraceNum = 0;  // angle in degrees for the angle-driven patterns
    uint8_t BraceFlg = 0;  // 2 turns chevrons and knee points upside down
    int16_t Val1 = 0;      // length in cm: knee depth or knee length
    int16_t KaiNo = 0;
    uint8_t Val2 = 0;  // 2: a bar may be moved across by half its size
    float Val3 = 0, Val4 = 0;
    Kozai_Shape Kozai;
    std::string Name2;

    // The structural-calculation writer calls this byte `Dansu` (the number of tiers it
    // read); the builder reads it as BraceFlg, so a value of 2 flips chevrons and knees.
    void setDansu(uint8_t n) { BraceFlg = n; }

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Kozo", Kozo);
        v("Pattern", Pattern);
        v("BraceNum", BraceNum);
        v("BraceFlg", BraceFlg);
        v("Val1", Val1);
        v("KaiNo", KaiNo);
        v("Val2", Val2);
        v("Val3", Val3);
        v("Val4", Val4);
        v("Kozai", Kozai);
        v("Name2", Name2);
    }
    bool operator==(const Mem_BraceDanmen&) const = default;
};

// The frame members around a brace bay.
struct Mem_BraceZai {
    std::string Name;
    Kozai_Shape Kozai;
    uint8_t ZaiFlg = 0;  // 255 no frame members; 1 and 2 select widening and orientation
    std::string Text1;   // panel text "1", "2", "R" or "L"
    float Value1 = 0;    // out-of-plane shift, cm
    std::string Text2;   // orientation letter of the horizontal members ("W" or another)
    std::string Text3;   // of the upright members

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Kozai", Kozai);
        v("ZaiFlg", ZaiFlg);
        v("Text1", Text1);
        v("Value1", Value1);
        v("Text2", Text2);
        v("Text3", Text3);
    }
    bool operator==(const Mem_BraceZai&) const = default;
};

struct Mem_KisoDanmen {
    std::string Name;
    int16_t Keijo = 0;
    float Dx = 0, Dy = 0;
    float B = 0;
    std::array<float, 3> Size{};  // Size[1]: footing depth, cm
    std::string Name2;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Keijo", Keijo);
        v("Dx", Dx);
        v("Dy", Dy);
        v("B", B);
        v("Size", Size);
        v("Name2", Name2);
    }
    bool operator==(const Mem_KisoDanmen&) const = default;
};

struct Mem_KuiDanmen {
    std::string Name;
    int16_t Keijo = 0;
    std::array<float, 4> Size{};  // Size[1]: pile diameter, cm

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Keijo", Keijo);
        v("Size", Size);
    }
    bool operator==(const Mem_KuiDanmen&) const = default;
};

// Written by the ST-Bridge writer after the pile sections; never read back.
struct Mem_ParapetDanmen {
    std::string Name;
    int16_t Keijo = 0;  // 1 L, 2 T, 3 I
    float Atsu = 0;
    float Takasa = 0;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Keijo", Keijo);
        v("Atsu", Atsu);
        v("Takasa", Takasa);
    }
    bool operator==(const Mem_ParapetDanmen&) const = default;
};

// The tables of one hand-off file, each numbered from 1 in file order (empty: never sized).
struct MemTables {
    Mem_Header Header;
    Mem_Title Title;
    BoundedArray<Mem_Buzai> MemMembers;
    BoundedArray<Mem_Tori> MemGridLines;
    BoundedArray<Mem_Kai> MemStories;  // counted in 16 bits in the file
    BoundedArray<Mem_HashiraDanmen> MemColumnSecs;
    BoundedArray<Mem_HariDanmen> MemGirderSecs;
    BoundedArray<Mem_HariDanmen> MemBeamSecs;
    BoundedArray<Mem_SlabDanmen> MemSlabSecs;
    BoundedArray<Mem_KabeDanmen> MemWallSecs;
    BoundedArray<Mem_BraceDanmen> MemBraceSecs;
    BoundedArray<Mem_BraceZai> MemBraceBars;
    BoundedArray<Mem_KisoDanmen> MemFootingSecs;
    BoundedArray<Mem_KuiDanmen> MemPileSecs;
    BoundedArray<Mem_ParapetDanmen> MemParapetSecs;  // written only with the parapet table

    bool operator==(const MemTables&) const = default;
};

// Number of records of a table (its records are 1 .. count).
template <class T>
int32_t TableCount(const BoundedArray<T>& table) {
    return static_cast<int32_t>(table.size());
}

// Appends a record at the end of a table (numbered from 1) and returns it.
template <class T>
T& TableAppend(BoundedArray<T>& table, T record = T{}) {
    return table.append(std::move(record), 1);
}

// Record n of a table, or nullptr when n is outside 1 .. count.
template <class T>
const T* TableRecord(const BoundedArray<T>& table, int32_t n) {
    return n >= 1 && table.contains(n) ? &table(n) : nullptr;
}
template <class T>
T* TableRecord(BoundedArray<T>& table, int32_t n) {
    return n >= 1 && table.contains(n) ? &table(n) : nullptr;
}

}  // namespace plenova::import::members
