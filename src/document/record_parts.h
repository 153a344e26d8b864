#pragma once
// Small records shared by pages and by elevation sheets: pictures, draw-order entries, groups
// and levels. Each declares its fields once, in the order the files store them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "document/binary_io.h"
#include "document/kind_codes.h"

namespace plenova::document {

// A picture of a page or elevation sheet, or (entry 0 of a picture list) the page extent.
struct PictureData {
    int16_t ExistFlg = 0;              // -1 loaded and drawn; 0 when the bytes give no image
    int16_t PicYobi = 0;               // -1 when set as background from the start dialog
    BoundedArray<uint8_t> GazouData;   // the image file's bytes, whole
    std::string GazouName;             // file name, or "@参照ページ:" + page number on Pic(1)
    float X = 0, Y = 0, W = 0, H = 0;  // rectangle in mm

    template <class V>
    void Fields(V& v) {
        v("ExistFlg", ExistFlg);
        v("PicYobi", PicYobi);
        v("GazouData", GazouData);
        v("GazouName", GazouName);
        v("X", X);
        v("Y", Y);
        v("W", W);
        v("H", H);
    }
    bool operator==(const PictureData&) const = default;
};

// One entry of a draw-order list.
struct DrawOrderItem {
    std::optional<ObjectKind> Kind;  // none for an unused entry
    int16_t No = 0;    // index into that kind's list
    int16_t GroupNum = 0;
    BoundedArray<int16_t> GroupNo;  // 1..GroupNum, the newest group last
    BoundedArray<int16_t> Bui;      // value index per property category (1-based)

    // Value index of category c; 0 when the stored list does not reach that far.
    int16_t bui(int32_t c) const { return Bui.contains(c) ? Bui(c) : int16_t{0}; }

    // Files hold the kind as its two-letter code; clip and registration sets as its long word
    // (`spelling` set, and set by reading).
    template <class V>
    void Fields(V& v, KindSpelling* spelling = nullptr) {
        KindTextField kind{Kind, spelling};
        v("Kind", kind);
        v("No", No);
        v("GroupNum", GroupNum);
        v("GroupNo", GroupNo);
        v("Bui", Bui);
    }
    bool operator==(const DrawOrderItem&) const = default;
};

// A group of objects of a page or sheet.
struct GroupData {
    uint8_t GroupFlg = 0;  // 1 active, 0 released
    int16_t MemberNum = 0;
    BoundedArray<int16_t> Member;  // draw-order positions, 1..MemberNum, in order of adding

    template <class V>
    void Fields(V& v) {
        v("GroupFlg", GroupFlg);
        v("MemberNum", MemberNum);
        v("Member", Member);
    }
    bool operator==(const GroupData&) const = default;
};

// One level of a page; entry 0 of a level list is the ground level "G.L.".
struct LevelData {
    int16_t ShowFlg = -1;  // -1 shown, 0 hidden
    std::string KaiName;
    int32_t KaiYobi = 0;
    float Takasa = 0;  // mm above the ground level

    template <class V>
    void Fields(V& v) {
        v("ShowFlg", ShowFlg);
        v("KaiName", KaiName);
        v("KaiYobi", KaiYobi);
        v("Takasa", Takasa);
    }
    bool operator==(const LevelData&) const = default;
};

}  // namespace plenova::document
