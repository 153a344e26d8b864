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

// A draw-order item of versions below 3: the current fields without `Bui()`.
struct DrawOrderItemOld {
    DrawOrderItem D;  // Bui stays empty

    template <class V>
    void Fields(V& v, KindSpelling* spelling = nullptr) {
        detail::FieldsBefore<V> before{v, "Bui"};
        D.Fields(before, spelling);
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
using RitsumenDataOld = RitsumenLayout<ZukeiDataOld>;

// An elevation sheet of versions below 3; it is dropped on conversion.
struct RitsumenDataV1 : ObjectHead {
    std::string Name;
    BoundedArray<uint8_t> Data;
    std::array<uint8_t, 16> Extra{};

    template <class V>
    void Fields(V& v) {
        HeadFields(v);
        v("Name", Name);
        v("Data", Data);
        v("Extra", Extra);
    }
    bool operator==(const RitsumenDataV1&) const = default;
};

// Pages in older layouts: the current page's fields with older records inside.
// Version 11.
using PageDataV11 = PageLayout<DrawOrderItem, ZukeiData, RitsumenData, MachineDataOld, int32_t>;
// Versions 3 to 10.
using PageDataV3 = PageLayout<DrawOrderItem, ZukeiDataOld, RitsumenDataOld, MachineDataOld, float>;
// Versions below 3.
using PageDataV1 =
    PageLayout<DrawOrderItemOld, ZukeiDataOld, RitsumenDataV1, MachineDataOld, float>;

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
