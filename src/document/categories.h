#pragma once
// Property categories: named lists of value names. Every draw-order entry holds in `Bui()` the
// chosen value index per category. The categories belong to the document (its section 12) and
// are kept between runs in the text file `ObjPrp.txt`: a header line "【項目名】,【内容】",
// then one line per value, "category,value".

#include <cstdint>
#include <string>

#include "document/binary_io.h"
#include "platform/ui.h"

namespace plenova::document {

struct BunruiData {
    std::string BunruiName;
    int16_t NameNum = 0;
    BoundedArray<std::string> Names;  // 1..NameNum
    // Per value, entry 0 for objects without a value: 1 hides those objects in the level-list
    // view, 0 shows them.
    BoundedArray<uint8_t> ValHide;   // 0..NameNum
    BoundedArray<uint8_t> ValYobi1;  // 0..NameNum, spare
    BoundedArray<uint8_t> ValYobi2;  // 0..NameNum, spare
    BoundedArray<int32_t> ValYobi3;  // 0..NameNum, spare
    BoundedArray<int16_t> ValYobi4;  // spare, empty
    BoundedArray<int16_t> ValYobi5;
    BoundedArray<int16_t> ValYobi6;
    BoundedArray<int16_t> ValYobi7;
    BoundedArray<int16_t> ValYobi8;

    template <class V>
    void Fields(V& v) {
        v("BunruiName", BunruiName);
        v("NameNum", NameNum);
        v("Names", Names);
        v("ValHide", ValHide);
        v("ValYobi1", ValYobi1);
        v("ValYobi2", ValYobi2);
        v("ValYobi3", ValYobi3);
        v("ValYobi4", ValYobi4);
        v("ValYobi5", ValYobi5);
        v("ValYobi6", ValYobi6);
        v("ValYobi7", ValYobi7);
        v("ValYobi8", ValYobi8);
    }
    bool operator==(const BunruiData&) const = default;

    // Appends a value name: `NameNum` + 1, `Names` extended and the four per-value arrays
    // resized to 0..`NameNum` keeping their contents.
    void appendName(const std::string& name);
};

// The header line of `ObjPrp.txt`.
inline constexpr const char* kObjPrpHeader = "【項目名】,【内容】";
// The file name in the settings folder.
inline constexpr const char* kObjPrpFileName = "ObjPrp.txt";

// Replaces the list by the default category "分類" with one value "分類1".
void Bunrui_MakeDefault(BoundedArray<BunruiData>& list, int16_t& count);

// Index (1-based) of the category of that name, 0 when there is none.
int16_t Bunrui_Find(const BoundedArray<BunruiData>& list, int16_t count, const std::string& name);

// Mode "I" (upper-cased, trimmed) reads `path` into the list and the count; any other mode
// writes them. A missing or unreadable file is silent and keeps the list; when the list is then
// empty the default category is made. Writing reports a failure through `ui` with the title
// "File Open Error (" + path + ")" and returns false; the old file stays as it was.
bool ObjPrp_FileReadWrite(platform::Ui* ui, const std::string& path, const std::string& mode,
                          int16_t& count, BoundedArray<BunruiData>& list);

// One line of the file, and its reading: fields holding a comma, a double quote or spaces at
// either end are written in double quotes with inner quotes doubled.
std::string ObjPrp_FormatLine(const std::string& category, const std::string& value);
// Splits a line at commas outside double quotes, trims each field and removes the quotes.
std::vector<std::string> ObjPrp_SplitLine(const std::string& line);

}  // namespace plenova::document
