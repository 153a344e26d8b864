#pragma once
// Builds document files byte by byte from the record tables, independently of the program's
// record declarations and writer: every record is written field by field in table order, with
// the fields a test does not name written as 0, empty strings and empty arrays. `version`
// selects the older layouts (11: machines without `MacCtlNo`; 3..10: figures ending after
// `TopOffNum`; below 3: draw-order items without `Bui()` and the old elevation record).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/byte_builder.h"

namespace plenova::testing::docbytes {

inline constexpr const char* kTag = "Kestrova3D_PN建築";

// Arrays: a never-sized array is written as 00 00; a given vector with its lower bound.
template <class T>
struct Arr {
    bool sized = false;
    int32_t lower = 1;
    std::vector<T> v;
    Arr() = default;
    Arr(std::initializer_list<T> items, int32_t lb = 1) : sized(true), lower(lb), v(items) {}
    Arr(std::vector<T> items, int32_t lb = 1) : sized(true), lower(lb), v(std::move(items)) {}
};

void PutF32s(ByteBuilder& b, const Arr<float>& a);
void PutI16s(ByteBuilder& b, const Arr<int16_t>& a);
void PutI32s(ByteBuilder& b, const Arr<int32_t>& a);
void PutU8s(ByteBuilder& b, const Arr<uint8_t>& a);
void PutStrs(ByteBuilder& b, const Arr<std::string>& a);

struct Picture {
    int16_t ExistFlg = 0;
    int16_t PicYobi = 0;
    Arr<uint8_t> GazouData;  // lower bound 0 as image bytes are
    std::string GazouName;
    float X = 0, Y = 0, W = 0, H = 0;
};
void PutPicture(ByteBuilder& b, const Picture& p);

struct Item {
    std::string Kind;
    int16_t No = 0;
    Arr<int16_t> GroupNo;  // GroupNum = its size
    Arr<int16_t> Bui;
};
void PutItem(ByteBuilder& b, const Item& it, int version = 12);

struct Level {
    int16_t ShowFlg = -1;
    std::string KaiName;
    float Takasa = 0;
};
void PutLevel(ByteBuilder& b, const Level& l);

struct Zukei {
    int16_t SelFlg = 0, ShowFlg = -1;
    uint8_t Syu = 0;
    int16_t PaintStyle = 0;
    int32_t PaintCr = 0;
    int32_t PointNum = 0;
    Arr<float> X, Y, Takasa;
    Arr<int16_t> Kai;
    Arr<float> Lvl;
    int16_t OutNum = 0;
    Arr<float> OutX, OutY;
    int16_t TopNum = 0;
    Arr<float> TopTakasa;
    Arr<int16_t> TopKai;
    Arr<float> TopLvl;
    int16_t SizeNum = 0;
    Arr<float> Size3D;
    std::string Name;
    int32_t FontCr = 0;
    std::string FontName;
    float FontSize = 0;
    int16_t GazouNo = 0;
    int16_t YaSyu = 0;
    float YaSize = 0;
    int32_t LineCr = 0;
    float LineWidth = 0;
    float Size2 = 0;
    uint8_t Keijo3D = 0;
    uint8_t TopOffNum = 0;
    Arr<float> TopOffX, TopOffY;
    uint8_t Koubai = 0;
    int16_t Levellayer = 0;
};
void PutZukei(ByteBuilder& b, const Zukei& z, int version = 12);

struct Machine {
    int16_t SelFlg = 0, ShowFlg = -1;
    int16_t Syubetsu = 4;
    int16_t Kisyu = 0;
    std::string Name;
    float X1 = 0, Y1 = 0;
    int16_t Kai1 = 0;
    float Lvl1 = 0;
    int16_t Kai2 = 0;
    float Lvl2 = 0;
    float Takasa = 0;
    uint8_t LevelNum = 0;
    Arr<int16_t> KaiList1;
    Arr<float> TakasaList1;
    Arr<int16_t> KaiList2;
    Arr<float> TakasaList2;
    int16_t MacCtlNo = 0;
};
void PutMachine(ByteBuilder& b, const Machine& m, int version = 12);

struct Ashiba {
    int16_t SelFlg = 0;
    int16_t Kai = 0;
    float Lvl = 0;
    std::string Name;
    int16_t JackTakasa = 0;
    int16_t Dansu = 0;
    int16_t PointNum = 0;
    Arr<float> X, Y;
    Arr<float> DanH;
    int32_t SheetCr = 0;
    uint8_t SheetStyle = 0;
    uint8_t JackFlg = 0;
};
void PutAshiba(ByteBuilder& b, const Ashiba& a);

struct Karikakoi {
    int16_t SelFlg = 0;
    std::string Name;
    uint8_t PaintStyle = 0;
    float X0 = 0, X1 = 0, Y0 = 0, Y1 = 0, H0 = 0, H1 = 0;
    int16_t Kai = 0;
    float Lvl = 0;
};
void PutKarikakoi(ByteBuilder& b, const Karikakoi& k);

struct Gate {
    int16_t SelFlg = 0;
    std::string Name;
    float X0 = 0, X1 = 0, Y0 = 0, Y1 = 0, H0 = 0, H1 = 0;
    int16_t Kai = 0;
    float Lvl = 0;
    int16_t GateTakasa = 5000;
    int16_t LeafWidth = 450;
};
void PutGate(ByteBuilder& b, const Gate& g);

struct Group {
    uint8_t GroupFlg = 1;
    Arr<int16_t> Member;  // MemberNum = its size unless given
    std::optional<int16_t> MemberNum;
};
void PutGroup(ByteBuilder& b, const Group& g);

struct Ritsumen {
    int16_t SelFlg = 0;
    std::string Name;
    int16_t PageNo = 0;
    std::vector<Picture> Pic;  // PicCount = size - 1
    std::vector<Item> ObjList;
    std::vector<Zukei> Zu;
    std::vector<Group> Groups;
};
// Versions below 3 write the old elevation record (head, name, byte array, 16 bytes).
void PutRitsumen(ByteBuilder& b, const Ritsumen& r, int version = 12);

struct Page {
    std::string PageName = "1";
    std::vector<Picture> Pic;  // PicCount = size - 1
    std::vector<Item> ObjList;
    std::vector<Zukei> Zu;
    std::vector<Ritsumen> Rt;
    std::vector<Machine> Mc;
    std::optional<int16_t> McCount;  // McCount = Mc's size unless given
    std::vector<Ashiba> As;
    std::vector<Karikakoi> Kk;
    std::vector<Gate> Gt;
    std::vector<Level> Kai;  // KaiCount = size - 1 unless given
    std::optional<int16_t> KaiCount;
    int16_t GroundTexFlg = 0;
    int16_t TileNumX = 0, TileNumY = 0;
    bool withTile = false;  // a 1x1 tile of texture pixels
    int16_t CamFlg = 0;
    float CamDistance = 0;
    uint32_t CamColorSave = 0;    // version 12 and 11: the colour bits
    float CamColorSaveFloat = 0;  // versions below 11: a float number
};
void PutPage(ByteBuilder& b, const Page& p, int version = 12);

struct ViewPoint {
    std::string VpName;
    float EyeX = 0, EyeY = 0, EyeZ = 0, TgtX = 0, TgtY = 0, TgtZ = 0;
};
struct PageView {
    std::vector<Group> Groups;
    std::vector<ViewPoint> Vp;  // 0..VpCount; empty: VpCount 0 and an empty array
    int32_t VpNo = 0;
};
void PutPageView(ByteBuilder& b, const PageView& v);

struct Scene {
    int16_t TourokuFlg = 0;
    std::string SceneName;
};
struct MacControl {
    int16_t MacNum = 0;         // entries with an empty state list
    std::vector<Scene> Scenes;  // 0..SceneNum
};
void PutMacControl(ByteBuilder& b, const MacControl& m);

struct HeadFoot {
    std::string Text[3];
    std::string FontName = "ＭＳ ゴシック";
    float FontSize = 10;
    int16_t Offset = 567;
};
struct PrintSettings {
    int16_t PrintPaperSize = 9;
    uint8_t PrintPaperHoko = 2;
    int16_t Top = 0, Left = 0, Bottom = 0, Right = 0;
    HeadFoot Header, Footer;
    uint8_t PrintSotoWaku = 0;
};
void PutPrintSettings(ByteBuilder& b, const PrintSettings& p);

// Catalogue models with their names only (every list empty).
void PutBuhin(ByteBuilder& b, const std::string& syuName, const std::string& kisyuName);
void PutTCrane(ByteBuilder& b, const std::string& kisyuName);
void PutKCrane(ByteBuilder& b, const std::string& kisyuName);
void PutRCrane(ByteBuilder& b, const std::string& kisyuName);
struct Catalogue {
    std::vector<std::pair<std::string, std::string>> Buhin;  // kind name, model name
    std::vector<std::string> TCrane, KCrane, RCrane;
};
void PutCatalogue(ByteBuilder& b, const Catalogue& c);

struct Category {
    std::string BunruiName;
    std::vector<std::string> Names;
};
void PutCategory(ByteBuilder& b, const Category& c);

struct Texture {
    std::string GazouName, FilePath;
    Arr<uint8_t> GazouData;
    float Haba = 0, Takasa = 0;
    uint8_t Style = 0;
    int32_t ToukaColor = 0;
};
void PutTexture(ByteBuilder& b, const Texture& t);

// One record of section 10 with a marker value and one element in each array.
void PutDocExtra(ByteBuilder& b, int16_t marker);

// The sections of a file; an absent optional leaves its directory entry 0.
struct Sections {
    int16_t Version = 12;
    std::string Tag = kTag;
    std::optional<ByteBuilder> Pages;  // section 2 as a whole (count and records)
    bool ViewsAfterPages = true;       // entry 9
    std::optional<ByteBuilder> CurPage, Print, BackColor, Catalogues, Extra, GripSize, Categories,
        Textures, ShowBack, Scenes;
};
// The directory, then the sections in the order 1, 2, 3, 4, 6, 8, 10, 11, 12, 13, 14, 15.
std::vector<uint8_t> Assemble(const Sections& s);

// A whole document of the given pages (each followed by its view when views are given).
struct Doc {
    int version = 12;
    std::vector<Page> Pages;
    std::vector<PageView> Views;  // empty: entry 9 stays 0 and no view records
    int16_t CurPageNo = 1;
    std::optional<PrintSettings> Print = PrintSettings{};
    std::optional<int32_t> BackColor = 0xFFFFFF;
    std::optional<Catalogue> Catalogues = Catalogue{};
    int extraCount = 0;
    std::optional<float> GripSize = 3.0f;
    std::optional<std::vector<Category>> Categories = std::vector<Category>{};
    std::optional<std::vector<Texture>> Textures = std::vector<Texture>{};
    std::optional<int16_t> ShowBack = -1;
    std::optional<std::vector<MacControl>> Scenes = std::vector<MacControl>{};  // per page
};
Sections ToSections(const Doc& d);
std::vector<uint8_t> Build(const Doc& d);

// A new page: name "1", the extent picture 0 and an empty background picture 1, level "G.L.".
Page NewPage(const std::string& name = "1", float w = 100000, float h = 70000);

}  // namespace plenova::testing::docbytes
