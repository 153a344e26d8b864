#pragma once
// The page layouts of older document files and their conversion into the current records.
// Writing always uses the current layout; these records are only read.
//
//   version 11:      machines lack their last field `MacCtlNo`;
//   versions 3..10:  also figures (inside elevation sheets too) end after `TopOffNum`, and the
//                    page's `CamColorSave` holds the background colour as a float number;
//   below 3:         also draw-order items lack `Bui()`, and elevation sheets are an older
//                    record of their own (head, name, a byte array and 16 bytes).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/binary_io.h"
#include "document/page_records.h"

namespace plenova::document {

namespace detail {
// Passes fields on to another visitor up to (not including) the field named `stop`.
template <class V>
struct FieldsBefore {
    V& inner;
    std::string_view stop;
    bool stopped = false;
    template <class T>
    void operator()(const char* name, T& field) {
        if (!stopped && stop == name) stopped = true;
        if (!stopped) inner(name, field);
    }
};
}  // namespace detail

// A draw-order item of versions below 3 (no `Bui()`).
struct DrawOrderItemOld {
    std::string Kind;
    int16_t No = 0;
    int16_t GroupNum = 0;
    BoundedArray<int16_t> GroupNo;

    template <class V>
    void Fields(V& v) {
        v("Kind", Kind);
        v("No", No);
        v("GroupNum", GroupNum);
        v("GroupNo", GroupNo);
    }
    bool operator==(const DrawOrderItemOld&) const = default;
};

// A figure of versions 3 to 10: the current fields up to `TopOffNum`.
struct ZukeiDataOld {
    ZukeiData Z;  // the fields after TopOffNum stay at their defaults

    template <class V>
    void Fields(V& v) {
        detail::FieldsBefore<V> before{v, "TopOffX"};
        Z.Fields(before);
    }
    bool operator==(const ZukeiDataOld&) const = default;
};

// A machine of versions up to 11: the current fields without `MacCtlNo`.
struct MachineDataOld {
    MachineData M;

    template <class V>
    void Fields(V& v) {
        detail::FieldsBefore<V> before{v, "MacCtlNo"};
        M.Fields(before);
    }
    bool operator==(const MachineDataOld&) const = default;
};

// An elevation sheet of versions 3 to 10 (its figures in the old layout).
struct RitsumenDataOld {
    int16_t SelFlg = 0;
    int16_t ShowFlg = -1;
    int16_t Yobi1 = 0;
    int16_t Yobi2 = 0;
    std::string Name;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int16_t PicCount = 0;
    BoundedArray<PictureData> Pic;
    float RtX1 = 0, RtY1 = 0, RtX2 = 0, RtY2 = 0;
    int16_t Kai = 0;
    float Lvl = 0;
    uint8_t RtYobi = 0;
    uint8_t BuiBunrui = 0;
    int16_t PageNo = 0;
    int16_t ObjCount = 0;
    BoundedArray<DrawOrderItem> ObjList;
    int16_t ZuCount = 0;
    BoundedArray<ZukeiDataOld> Zu;
    float RtCamPanX = 0, RtCamPanY = 0, RtCamDistance = 0, RtCamRotX = 0, RtCamRotZ = 0;
    int16_t GroupCount = 0;
    BoundedArray<GroupData> Group;

    template <class V>
    void Fields(V& v) {
        v("SelFlg", SelFlg);
        v("ShowFlg", ShowFlg);
        v("Yobi1", Yobi1);
        v("Yobi2", Yobi2);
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
    bool operator==(const RitsumenDataOld&) const = default;
};

// An elevation sheet of versions below 3; it is dropped on conversion.
struct RitsumenDataV1 {
    int16_t SelFlg = 0;
    int16_t ShowFlg = -1;
    int16_t Yobi1 = 0;
    int16_t Yobi2 = 0;
    std::string Name;
    BoundedArray<uint8_t> Data;
    std::array<uint8_t, 16> Extra{};

    template <class V>
    void Fields(V& v) {
        v("SelFlg", SelFlg);
        v("ShowFlg", ShowFlg);
        v("Yobi1", Yobi1);
        v("Yobi2", Yobi2);
        v("Name", Name);
        v("Data", Data);
        v("Extra", Extra);
    }
    bool operator==(const RitsumenDataV1&) const = default;
};

// A page in an older layout: the current page's fields with older records inside.
template <class Item, class Zukei, class Ritsumen, class Machine, class CamColor>
struct PageDataLayout {
    std::string PageName;
    int32_t PageYobi1 = 0;
    int32_t PageYobi2 = 0;
    int16_t PicCount = 0;
    BoundedArray<PictureData> Pic;
    int16_t ObjCount = 0;
    BoundedArray<Item> ObjList;
    int16_t ZuCount = 0;
    BoundedArray<Zukei> Zu;
    int16_t RtCount = 0;
    BoundedArray<Ritsumen> Rt;
    int16_t McCount = 0;
    BoundedArray<Machine> Mc;
    int16_t AsCount = 0;
    BoundedArray<AshibaData> As;
    int16_t KkCount = 0;
    BoundedArray<KarikakoiData> Kk;
    int16_t GtCount = 0;
    BoundedArray<GateData> Gt;
    int16_t KaiCount = 0;
    BoundedArray<LevelData> Kai;
    int16_t GroundTexFlg = 0;
    GroundTexData GroundTex;
    int16_t CamFlg = 0;
    float CamPanX = 0, CamPanY = 0;
    float CamDistance = 0;
    float CamRotX = 0;
    float CamRotZ = 0;
    float CamYobi1 = 0, CamYobi2 = 0, CamYobi3 = 0;
    float CamCenterX = 0, CamCenterY = 0, CamCenterZ = 0;
    CamColor CamColorSave = 0;
    int16_t PageExtraNum = 0;
    BoundedArray<PageExtraRec> PageExtra;

    template <class V>
    void Fields(V& v) {
        v("PageName", PageName);
        v("PageYobi1", PageYobi1);
        v("PageYobi2", PageYobi2);
        v("PicCount", PicCount);
        v("Pic", Pic);
        v("ObjCount", ObjCount);
        v("ObjList", ObjList);
        v("ZuCount", ZuCount);
        v("Zu", Zu);
        v("RtCount", RtCount);
        v("Rt", Rt);
        v("McCount", McCount);
        v("Mc", Mc);
        v("AsCount", AsCount);
        v("As", As);
        v("KkCount", KkCount);
        v("Kk", Kk);
        v("GtCount", GtCount);
        v("Gt", Gt);
        v("KaiCount", KaiCount);
        v("Kai", Kai);
        v("GroundTexFlg", GroundTexFlg);
        v("GroundTex", GroundTex);
        v("CamFlg", CamFlg);
        v("CamPanX", CamPanX);
        v("CamPanY", CamPanY);
        v("CamDistance", CamDistance);
        v("CamRotX", CamRotX);
        v("CamRotZ", CamRotZ);
        v("CamYobi1", CamYobi1);
        v("CamYobi2", CamYobi2);
        v("CamYobi3", CamYobi3);
        v("CamCenterX", CamCenterX);
        v("CamCenterY", CamCenterY);
        v("CamCenterZ", CamCenterZ);
        v("CamColorSave", CamColorSave);
        v("PageExtraNum", PageExtraNum);
        v("PageExtra", PageExtra);
    }
    bool operator==(const PageDataLayout&) const = default;
};

// Version 11.
using PageDataV11 = PageDataLayout<DrawOrderItem, ZukeiData, RitsumenData, MachineDataOld, int32_t>;
// Versions 3 to 10.
using PageDataV3 =
    PageDataLayout<DrawOrderItem, ZukeiDataOld, RitsumenDataOld, MachineDataOld, float>;
// Versions below 3.
using PageDataV1 =
    PageDataLayout<DrawOrderItemOld, ZukeiDataOld, RitsumenDataV1, MachineDataOld, float>;

// The converters. Each fills `out` from the old record; lists keep their lower bounds.
void Conv_PageData_V1(const PageDataV1& old, PageDataV3& out);
void Conv_PageData_V3(const PageDataV3& old, PageData& out);
void Conv_PageData_V11(const PageDataV11& old, PageData& out);
void Conv_RitsumenData_Old(const RitsumenDataOld& old, RitsumenData& out);
void Conv_ZukeiData_Old(const ZukeiDataOld& old, ZukeiData& out);
void Conv_MachineData_Old(const MachineDataOld& old, MachineData& out);
void Conv_DrawOrderItem_Old(const DrawOrderItemOld& old, DrawOrderItem& out);

// A picture as the converters copy it: the image bytes only when `ExistFlg` is non-zero.
PictureData Conv_PictureData(const PictureData& old);

}  // namespace plenova::document
