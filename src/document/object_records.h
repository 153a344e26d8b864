#pragma once
// The object records of a page: figures, cranes and machines, scaffolds, temporary enclosures,
// gates and elevation sheets. Fields are listed in the order the files store them; every spare
// field is kept (0 in records the program creates, as read otherwise). Records are plain
// values: copying one copies its strings and arrays.
//
// Every object record begins with the same four 16-bit integers (ObjectHead).

#include <array>
#include <cstdint>
#include <string>

#include "document/binary_io.h"
#include "document/record_parts.h"

namespace plenova::document {

// The head every object record begins with: SelFlg (-1 selected), ShowFlg (-1 shown) and two
// spares. A record's field list starts with HeadFields.
struct ObjectHead {
    int16_t SelFlg = 0;
    int16_t ShowFlg = -1;
    int16_t Yobi1 = 0;
    int16_t Yobi2 = 0;

    // The head of a new object: not selected, shown, spares 0.
    void setNewHead() { *this = ObjectHead{}; }

    template <class V>
    void HeadFields(V& v) {
        v("SelFlg", SelFlg);
        v("ShowFlg", ShowFlg);
        v("Yobi1", Yobi1);
        v("Yobi2", Yobi2);
    }
    bool operator==(const ObjectHead&) const = default;
};

// A figure ("ZU").
struct ZukeiData : ObjectHead {
    // Values of Syu.
    enum : uint8_t {
        SyuPen = 1,
        SyuLine = 2,
        SyuDimension = 3,
        SyuText = 4,
        SyuBox = 5,
        SyuCylinder = 6,
        SyuPolyline = 7,
        SyuPolygon = 8,
        SyuText2 = 9,
        SyuBillboard = 10,
        SyuStairs = 20,
    };
    // Values of Keijo3D, the 3D shape: boxes 10 plain and 30 with an H-section outline,
    // cylinders 20, lines and polylines by their section (stairs keep their structure kind).
    enum : uint8_t {
        ShapeBar = 10,
        ShapeRound = 20,
        ShapeHBeam = 30,
        ShapeHBeamTurned = 31,
        ShapeChannel = 40,
        ShapeNone = 41,
        ShapeAngle = 50,
    };

    uint8_t Syu = 0;
    uint8_t SyuYobi = 0;
    int16_t PaintStyle = 0;  // fill style (0 solid, 1 none); 3D transparency step 1..9
    int32_t PaintCr = 0;
    int32_t PointNum = 0;
    BoundedArray<float> X;       // 1..PointNum
    BoundedArray<float> Y;       // 1..PointNum
    BoundedArray<float> Takasa;  // heights per entry (see the kind)
    BoundedArray<int16_t> Kai;   // level index per height entry, from 1
    BoundedArray<float> Lvl;     // offset above the level per entry
    int16_t OutNum = 0;
    BoundedArray<float> OutX;  // outline
    BoundedArray<float> OutY;
    int16_t TopNum = 0;
    BoundedArray<float> TopTakasa;  // polylines: top height per vertex
    BoundedArray<int16_t> TopKai;
    BoundedArray<float> TopLvl;
    int16_t SizeNum = 0;
    BoundedArray<float> Size3D;
    std::string Name;  // object name; the text of text figures (lines joined by CR LF)
    int32_t FontCr = 0;
    int16_t FontTate = 0;  // non-zero: vertical text
    std::string FontName;
    float FontSize = 0;
    int16_t FontItalic = 0;
    int16_t FontBold = 0;
    int16_t FontYobi = 0;
    int16_t GazouNo = 0;   // billboards: index into the document's TextureList
    uint8_t TextWaku = 0;  // 0 none, 1 rectangle, 2 circle
    int16_t YaSyu = 0;     // arrow heads: 0 none, 1 first point, 2 second point, 3 both
    float YaSize = 0;
    int32_t LineCr = 0;
    float LineWidth = 0;
    float Size2 = 0;
    int32_t TextWakuCr = 0;
    std::array<uint8_t, 4> ZuYobi1{};
    float TextBaseW = 0;  // kind 9: width the font size is fitted to
    uint8_t Text3D = 0;   // non-zero: shown in the 3D view
    float TextW = 0;      // measured text width and height in mm
    float TextH = 0;
    uint8_t TextureStyle = 0;  // billboards: 1 polygon, 2 edge-on line
    int32_t ToukaColor = 0;    // billboards: transparent colour
    uint8_t Koguchi1 = 0;
    uint8_t Koguchi2 = 0;
    uint8_t Keijo3D = 0;    // 3D shape variant
    uint8_t TopOffNum = 0;  // number of top offsets
    BoundedArray<float> TopOffX;
    BoundedArray<float> TopOffY;
    uint8_t Koubai = 0;
    float ZuYobi3 = 0;
    float ZuYobi4 = 0;
    int16_t Levellayer = 0;
    std::array<uint8_t, 10> ZuYobi5{};

    template <class V>
    void Fields(V& v) {
        HeadFields(v);
        v("Syu", Syu);
        v("SyuYobi", SyuYobi);
        v("PaintStyle", PaintStyle);
        v("PaintCr", PaintCr);
        v("PointNum", PointNum);
        v("X", X);
        v("Y", Y);
        v("Takasa", Takasa);
        v("Kai", Kai);
        v("Lvl", Lvl);
        v("OutNum", OutNum);
        v("OutX", OutX);
        v("OutY", OutY);
        v("TopNum", TopNum);
        v("TopTakasa", TopTakasa);
        v("TopKai", TopKai);
        v("TopLvl", TopLvl);
        v("SizeNum", SizeNum);
        v("Size3D", Size3D);
        v("Name", Name);
        v("FontCr", FontCr);
        v("FontTate", FontTate);
        v("FontName", FontName);
        v("FontSize", FontSize);
        v("FontItalic", FontItalic);
        v("FontBold", FontBold);
        v("FontYobi", FontYobi);
        v("GazouNo", GazouNo);
        v("TextWaku", TextWaku);
        v("YaSyu", YaSyu);
        v("YaSize", YaSize);
        v("LineCr", LineCr);
        v("LineWidth", LineWidth);
        v("Size2", Size2);
        v("TextWakuCr", TextWakuCr);
        v("ZuYobi1", ZuYobi1);
        v("TextBaseW", TextBaseW);
        v("Text3D", Text3D);
        v("TextW", TextW);
        v("TextH", TextH);
        v("TextureStyle", TextureStyle);
        v("ToukaColor", ToukaColor);
        v("Koguchi1", Koguchi1);
        v("Koguchi2", Koguchi2);
        v("Keijo3D", Keijo3D);
        v("TopOffNum", TopOffNum);
        v("TopOffX", TopOffX);
        v("TopOffY", TopOffY);
        v("Koubai", Koubai);
        v("ZuYobi3", ZuYobi3);
        v("ZuYobi4", ZuYobi4);
        v("Levellayer", Levellayer);
        v("ZuYobi5", ZuYobi5);
    }
    bool operator==(const ZukeiData&) const = default;
};

// A crane or machine ("MC").
struct MachineData : ObjectHead {
    // Values of Syubetsu; any other value is a catalogue machine or part.
    enum : int16_t { SyubetsuTower = 1, SyubetsuCrawler = 2, SyubetsuRough = 3, SyubetsuBuhin = 4 };

    int32_t LineCr = 0;
    int32_t PaintCr = 0;
    uint8_t PaintStyle = 0;
    int16_t Syubetsu = 0;
    int16_t Kisyu = 0;  // catalogue index (list chosen by Syubetsu)
    int16_t MacYobi1 = 0;
    int16_t MacYobi2 = 0;
    std::string Name;
    float X1 = 0, Y1 = 0;  // slewing centre
    float X2 = 0, Y2 = 0;  // body direction point
    float Angle2 = 0;      // body direction, degrees
    float X3 = 0, Y3 = 0;  // boom direction point
    float Angle3 = 0;      // boom direction in plan, degrees
    int16_t BoomAngle = 0;
    int32_t BoomLength = 0;
    int16_t JibuAngle = 0;
    int32_t JibuLength = 0;
    int16_t TcDai = 0;
    float Out = 0;  // rough-terrain outrigger width
    int16_t Kai1 = 0;
    float Lvl1 = 0;
    int16_t Kai2 = 0;
    float Lvl2 = 0;
    float Takasa = 0;
    uint8_t LevelNum = 0;
    BoundedArray<int16_t> KaiList1;
    BoundedArray<float> TakasaList1;
    BoundedArray<int16_t> KaiList2;
    BoundedArray<float> TakasaList2;
    int16_t MacCtlNo = 0;  // index into the page's MacControlData.Mac()

    template <class V>
    void Fields(V& v) {
        HeadFields(v);
        v("LineCr", LineCr);
        v("PaintCr", PaintCr);
        v("PaintStyle", PaintStyle);
        v("Syubetsu", Syubetsu);
        v("Kisyu", Kisyu);
        v("MacYobi1", MacYobi1);
        v("MacYobi2", MacYobi2);
        v("Name", Name);
        v("X1", X1);
        v("Y1", Y1);
        v("X2", X2);
        v("Y2", Y2);
        v("Angle2", Angle2);
        v("X3", X3);
        v("Y3", Y3);
        v("Angle3", Angle3);
        v("BoomAngle", BoomAngle);
        v("BoomLength", BoomLength);
        v("JibuAngle", JibuAngle);
        v("JibuLength", JibuLength);
        v("TcDai", TcDai);
        v("Out", Out);
        v("Kai1", Kai1);
        v("Lvl1", Lvl1);
        v("Kai2", Kai2);
        v("Lvl2", Lvl2);
        v("Takasa", Takasa);
        v("LevelNum", LevelNum);
        v("KaiList1", KaiList1);
        v("TakasaList1", TakasaList1);
        v("KaiList2", KaiList2);
        v("TakasaList2", TakasaList2);
        v("MacCtlNo", MacCtlNo);
    }
    bool operator==(const MachineData&) const = default;
};

// A scaffold ("AS").
//
// The bay tables Waku and DanSyu are two-dimensional: dimension 1 is the lift (0..Dansu),
// dimension 2 the span (1..PointNum). Use waku(span, lift) / danSyu(span, lift) to read them;
// they give 0 outside the stored bounds. A table stored the other way round (span first, as
// some files hold it) is turned into this orientation when it is read.
struct AshibaData : ObjectHead {
    int16_t Kai = 0;
    float Lvl = 0;
    float TatePitch = 1800;  // frame pitch (bay length)
    float TateHaba = 600;    // frame width
    float DanTakasa = 1700;  // lift height
    int32_t AsYobi1 = 0;
    int32_t AsYobi2 = 0;
    std::string Name;
    std::string Name2;
    int16_t JackTakasa = 200;
    int16_t AsYobi3 = 0;
    int16_t Dansu = 10;     // number of lifts
    int16_t PointNum = 0;   // number of spans (points 0..PointNum)
    BoundedArray<float> X;  // inner line, 0..PointNum
    BoundedArray<float> Y;
    BoundedArray<float> OutX;  // outer line
    BoundedArray<float> OutY;
    BoundedArray<float> DanH;         // 0..Dansu, cumulative lift tops; entry 0 the base
    BoundedArray<int16_t, 2> Waku;    // (lift 0..Dansu, span 1..PointNum); 0 no frame, new 2
    BoundedArray<int16_t> SpanSyu;    // 1..PointNum: highest lift with a frame
    BoundedArray<int16_t, 2> DanSyu;  // shape of Waku: bay kind -1, 0, 1
    int16_t KaidanNum = 0;            // stairs of the elevation editor
    BoundedArray<float> KaidanX1;     // start and end along the scaffold
    BoundedArray<float> KaidanX2;
    BoundedArray<float> KaidanY1;  // start and end height above the base
    BoundedArray<float> KaidanY2;
    int16_t DanoNum = 0;  // set-back lines (openings of the elevation editor)
    BoundedArray<float> DanoX1;
    BoundedArray<float> DanoX2;
    BoundedArray<float> DanoY;
    int16_t AsListNum = 0;
    BoundedArray<float> AsList;  // handrail codes (lift * 1000 + point index) held as floats
    int32_t LineCr = 0;
    int16_t LineWidth = 0;
    int32_t SheetCr = 12632256;
    uint8_t SheetStyle = 5;  // 0 = unset (becomes 5 with colour 12632256 on reading a page)
    uint8_t JackFlg = 0;     // 0: the first lift height includes JackTakasa

    // Bay tables by (span, lift); 0 outside the stored bounds.
    int16_t waku(int32_t span, int32_t lift) const { return TableGet(Waku, span, lift); }
    int16_t danSyu(int32_t span, int32_t lift) const { return TableGet(DanSyu, span, lift); }
    // Writes one bay; false (and nothing written) outside the stored bounds.
    bool setWaku(int32_t span, int32_t lift, int16_t value) {
        return TableSet(Waku, span, lift, value);
    }
    bool setDanSyu(int32_t span, int32_t lift, int16_t value) {
        return TableSet(DanSyu, span, lift, value);
    }
    // Sizes Waku and DanSyu to (lift 0..Dansu, span 1..PointNum), keeping the bays that
    // stay inside; new bays are 0.
    void sizeTables();

    // Handrail code i of AsList (1-based position in the stored list): the float rounded to
    // an integer; a tiny non-zero value is an integer's bit pattern and is read as such.
    // 0 outside the list.
    int32_t tesuriPos(int32_t i) const;
    // Stores a handrail code as a float (exact below 2^24); false outside the list.
    bool setTesuriPos(int32_t i, int32_t code);

    // After reading: a bay table stored span-first is turned into (lift, span).
    void normalizeAfterRead();

    template <class V>
    void Fields(V& v) {
        HeadFields(v);
        v("Kai", Kai);
        v("Lvl", Lvl);
        v("TatePitch", TatePitch);
        v("TateHaba", TateHaba);
        v("DanTakasa", DanTakasa);
        v("AsYobi1", AsYobi1);
        v("AsYobi2", AsYobi2);
        v("Name", Name);
        v("Name2", Name2);
        v("JackTakasa", JackTakasa);
        v("AsYobi3", AsYobi3);
        v("Dansu", Dansu);
        v("PointNum", PointNum);
        v("X", X);
        v("Y", Y);
        v("OutX", OutX);
        v("OutY", OutY);
        v("DanH", DanH);
        v("Waku", Waku);
        v("SpanSyu", SpanSyu);
        v("DanSyu", DanSyu);
        v("KaidanNum", KaidanNum);
        v("KaidanX1", KaidanX1);
        v("KaidanX2", KaidanX2);
        v("KaidanY1", KaidanY1);
        v("KaidanY2", KaidanY2);
        v("DanoNum", DanoNum);
        v("DanoX1", DanoX1);
        v("DanoX2", DanoX2);
        v("DanoY", DanoY);
        v("AsListNum", AsListNum);
        v("AsList", AsList);
        v("LineCr", LineCr);
        v("LineWidth", LineWidth);
        v("SheetCr", SheetCr);
        v("SheetStyle", SheetStyle);
        v("JackFlg", JackFlg);
        if constexpr (std::same_as<V, RecordReader>) {
            if (v.ok()) normalizeAfterRead();
        }
    }
    bool operator==(const AshibaData&) const = default;

  private:
    static int16_t TableGet(const BoundedArray<int16_t, 2>& t, int32_t span, int32_t lift) {
        return t.contains(lift, span) ? t(lift, span) : int16_t{0};
    }
    static bool TableSet(BoundedArray<int16_t, 2>& t, int32_t span, int32_t lift, int16_t value) {
        if (!t.contains(lift, span)) return false;
        t(lift, span) = value;
        return true;
    }
};

// A temporary enclosure ("KK").
struct KarikakoiData : ObjectHead {
    int16_t Atsu = 50;  // panel thickness
    std::string Name;
    int32_t LineCr = 0;
    uint8_t PaintStyle = 1;    // 0 no fill (no panel), 1 solid, 2..8 see-through
    std::array<float, 2> X{};  // the two end points
    std::array<float, 2> Y{};
    std::array<float, 2> H{};  // bottom and top height
    int16_t Kai = 0;
    float Lvl = 0;

    template <class V>
    void Fields(V& v) {
        HeadFields(v);
        v("Atsu", Atsu);
        v("Name", Name);
        v("LineCr", LineCr);
        v("PaintStyle", PaintStyle);
        v("X", X);
        v("Y", Y);
        v("H", H);
        v("Kai", Kai);
        v("Lvl", Lvl);
    }
    bool operator==(const KarikakoiData&) const = default;
};

// A gate ("GT").
struct GateData : ObjectHead {
    std::string Name;
    std::string Name2;
    int32_t LineCr = 0;
    uint8_t GateYobi = 0;
    int16_t GateSyu = 1;
    std::array<float, 2> X{};
    std::array<float, 2> Y{};
    std::array<float, 2> H{};
    int16_t Kai = 0;
    float Lvl = 0;
    int16_t GateTakasa = 5000;
    int16_t LeafWidth = 450;  // width of one leaf
    float GateSize1 = 0, GateSize2 = 0, GateSize3 = 0, GateSize4 = 0, GateSize5 = 0,
          GateSize6 = 0;  // part sizes; 0 in new gates

    template <class V>
    void Fields(V& v) {
        HeadFields(v);
        v("Name", Name);
        v("Name2", Name2);
        v("LineCr", LineCr);
        v("GateYobi", GateYobi);
        v("GateSyu", GateSyu);
        v("X", X);
        v("Y", Y);
        v("H", H);
        v("Kai", Kai);
        v("Lvl", Lvl);
        v("GateTakasa", GateTakasa);
        v("LeafWidth", LeafWidth);
        v("GateSize1", GateSize1);
        v("GateSize2", GateSize2);
        v("GateSize3", GateSize3);
        v("GateSize4", GateSize4);
        v("GateSize5", GateSize5);
        v("GateSize6", GateSize6);
    }
    bool operator==(const GateData&) const = default;
};

// An elevation sheet ("RT"). Sheets of older files hold their figures in an older layout; they
// share this field list with the figure record as the parameter.
template <class Zukei>
struct RitsumenLayout : ObjectHead {
    std::string Name;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // base line in the plan
    int16_t PicCount = 0;
    BoundedArray<PictureData> Pic;  // 0..PicCount
    // The second coordinate set, exchanged with X1..Y2 by the elevation mode.
    float RtX1 = 0, RtY1 = 0, RtX2 = 0, RtY2 = 0;
    int16_t Kai = 0;
    float Lvl = 0;
    uint8_t RtYobi = 0;  // non-zero: the sheet is shown mirrored (see isMirrored)
    uint8_t BuiBunrui = 0;
    int16_t PageNo = 0;  // working page while the elevation mode runs
    int16_t ObjCount = 0;
    BoundedArray<DrawOrderItem> ObjList;
    int16_t ZuCount = 0;
    BoundedArray<Zukei> Zu;
    float RtCamPanX = 0, RtCamPanY = 0, RtCamDistance = 0, RtCamRotX = 0, RtCamRotZ = 0;
    int16_t GroupCount = 0;
    BoundedArray<GroupData> Group;

    // The byte after Lvl: non-zero when the sheet is mirrored (its figures stand out to the
    // other side and the 3D view shows it turned over).
    bool isMirrored() const { return RtYobi != 0; }
    void setMirrored(bool on) { RtYobi = on ? 1 : 0; }

    template <class V>
    void Fields(V& v) {
        HeadFields(v);
        v("Name", Name);
        v("X1", X1);
        v("Y1", Y1);
        v("X2", X2);
        v("Y2", Y2);
        v("PicCount", PicCount);
        v("Pic", Pic);
        v("RtX1", RtX1);
        v("RtY1", RtY1);
        v("RtX2", RtX2);
        v("RtY2", RtY2);
        v("Kai", Kai);
        v("Lvl", Lvl);
        v("RtYobi", RtYobi);
        v("BuiBunrui", BuiBunrui);
        v("PageNo", PageNo);
        v("ObjCount", ObjCount);
        v("ObjList", ObjList);
        v("ZuCount", ZuCount);
        v("Zu", Zu);
        v("RtCamPanX", RtCamPanX);
        v("RtCamPanY", RtCamPanY);
        v("RtCamDistance", RtCamDistance);
        v("RtCamRotX", RtCamRotX);
        v("RtCamRotZ", RtCamRotZ);
        v("GroupCount", GroupCount);
        v("Group", Group);
    }
    bool operator==(const RitsumenLayout&) const = default;
};

using RitsumenData = RitsumenLayout<ZukeiData>;

}  // namespace plenova::document
