#pragma once
// The page records of a document: the file header, one PageData per page with its pictures,
// draw order, object lists, levels, ground texture and stored camera; beside each page its
// PageViewData (groups, viewpoints) and MacControlData (machine scenes); the print settings,
// billboard pictures and the spare records of the document file. Fields are listed in the
// order the files store them; every spare field and byte block is kept as read and is 0 in
// records the program creates.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "document/binary_io.h"
#include "document/encoded_size.h"
#include "document/object_records.h"
#include "document/record_parts.h"

namespace plenova::document {

inline constexpr int16_t DocumentVersion = 12;
inline constexpr int16_t ClipVersion = 11;
inline constexpr const char* DocumentTag = "Kestrova3D_PN建築";
inline constexpr const char* ClipTag = "Kestrova3D_PN建築_Clip";
// Prefix of a background picture name that refers to another page's background.
inline constexpr const char* RefPagePrefix = "@参照ページ:";

// First record of a document, clip or registration file.
struct DataFileHeader {
    int16_t Version = DocumentVersion;
    std::string Tag = DocumentTag;
    int32_t HeaderYobi = 0;

    template <class V>
    void Fields(V& v) {
        v("Version", Version);
        v("Tag", Tag);
        v("HeaderYobi", HeaderYobi);
    }
    bool operator==(const DataFileHeader&) const = default;
};

// A spare list entry of a page (no operation fills it).
struct PageExtraRec {
    std::string Text1;
    std::array<uint8_t, 10> Bytes1{};
    std::string Text2;
    std::array<uint8_t, 22> Bytes2{};

    template <class V>
    void Fields(V& v) {
        v("Text1", Text1);
        v("Bytes1", Bytes1);
        v("Text2", Text2);
        v("Bytes2", Bytes2);
    }
    bool operator==(const PageExtraRec&) const = default;
};

// Pixels of one ground-texture tile.
struct GroundTileRec {
    BoundedArray<uint8_t, 3> Pix;  // (colour component 0..2, column, row)
    std::array<uint8_t, 12> TileYobi{};

    template <class V>
    void Fields(V& v) {
        v("Pix", Pix);
        v("TileYobi", TileYobi);
    }
    bool operator==(const GroundTileRec&) const = default;
};

// The ground texture of a page's 3D view. The tiles are rebuilt by the 3D view and never
// stored: the page writer empties them (see PageData::forStorage).
struct GroundTexData {
    int16_t TexFlg = 0;
    int16_t TexShow = 0;  // -1 while the page has a background picture
    std::string TexName1;
    std::string TexName2;
    float TexX = 0, TexY = 0, TexW = 0, TexH = 0;  // rectangle of the ground image in mm
    float TexZ = 0;                                // its height
    int16_t TileNumX = 0;
    int16_t TileNumY = 0;
    BoundedArray<int32_t> TileX;  // tile widths in pixels, entry 0 their sum
    BoundedArray<int32_t> TileY;
    BoundedArray<GroundTileRec, 2> Tile;  // (across 1..TileNumX, down 1..TileNumY)

    template <class V>
    void Fields(V& v) {
        v("TexFlg", TexFlg);
        v("TexShow", TexShow);
        v("TexName1", TexName1);
        v("TexName2", TexName2);
        v("TexX", TexX);
        v("TexY", TexY);
        v("TexW", TexW);
        v("TexH", TexH);
        v("TexZ", TexZ);
        v("TileNumX", TileNumX);
        v("TileNumY", TileNumY);
        v("TileX", TileX);
        v("TileY", TileY);
        v("Tile", Tile);
    }
    bool operator==(const GroundTexData&) const = default;
};

// The fields of a page, in the order the files store them. Older files hold older records
// inside a page; their layouts share this field list with those records as parameters.
template <class Item, class Zukei, class Ritsumen, class Machine, class CamColor>
struct PageLayout {
    std::string PageName;
    int32_t PageYobi1 = 0;
    int32_t PageYobi2 = 0;
    int16_t PicCount = 0;           // upper bound of Pic
    BoundedArray<PictureData> Pic;  // 0: the page extent; 1: the background picture
    int16_t ObjCount = 0;
    BoundedArray<Item> ObjList;  // 1..ObjCount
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
    int16_t KaiCount = 0;         // highest level index
    BoundedArray<LevelData> Kai;  // 0..KaiCount; entry 0 the ground level
    int16_t GroundTexFlg = 0;     // -1 once the ground texture was rendered; stored as 0
    GroundTexData GroundTex;
    int16_t CamFlg = 0;  // non-zero: a 3D camera is stored
    float CamPanX = 0, CamPanY = 0;
    float CamDistance = 0;
    float CamRotX = 0;  // tilt, degrees
    float CamRotZ = 0;  // azimuth, degrees
    float CamYobi1 = 0, CamYobi2 = 0, CamYobi3 = 0;
    float CamCenterX = 0, CamCenterY = 0, CamCenterZ = 0;
    CamColor CamColorSave = 0;  // colour bits of PlanBackColor parked during the elevation mode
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
    bool operator==(const PageLayout&) const = default;
};

// One page (tab) of the document.
struct PageData : PageLayout<DrawOrderItem, ZukeiData, RitsumenData, MachineData, int32_t> {
    // A copy as it is stored: the ground texture's tiles and flag cleared. Writers use
    // WriteStoredPage, which writes the same bytes without copying the page.
    PageData forStorage() const;
    // Clears what is never stored (GroundTexFlg, the tile counts and tiles) in place.
    void clearGroundTiles();

    bool operator==(const PageData&) const = default;
};

// Writes a page as documents store it: GroundTexFlg, the tile counts and the tiles of the
// ground texture written as 0 / empty, whatever the page holds in memory.
void WriteStoredPage(BinaryWriter& w, const PageData& page);
// Adds the number of bytes WriteStoredPage writes for the page.
void AddStoredPageSize(EncodedSizer& sizer, const PageData& page);

// A saved 3D viewpoint of the walk-through.
struct ViewPointRec {
    std::string VpName;
    int16_t VpYobi = 0;
    float EyeX = 0, EyeY = 0, EyeZ = 0;
    float TgtX = 0, TgtY = 0, TgtZ = 0;
    std::array<uint8_t, 14> VpExtra{};  // further view values, kept as read

    template <class V>
    void Fields(V& v) {
        v("VpName", VpName);
        v("VpYobi", VpYobi);
        v("EyeX", EyeX);
        v("EyeY", EyeY);
        v("EyeZ", EyeZ);
        v("TgtX", TgtX);
        v("TgtY", TgtY);
        v("TgtZ", TgtZ);
        v("VpExtra", VpExtra);
    }
    bool operator==(const ViewPointRec&) const = default;
};

// A spare list entry of a page view (no operation fills it).
struct ViewExtraRec {
    std::string Text;
    int16_t Value = 0;
    std::array<uint8_t, 22> Bytes{};

    template <class V>
    void Fields(V& v) {
        v("Text", Text);
        v("Value", Value);
        v("Bytes", Bytes);
    }
    bool operator==(const ViewExtraRec&) const = default;
};

// Per page: its groups and saved viewpoints.
struct PageViewData {
    int16_t GroupCount = 0;
    BoundedArray<GroupData> Group;  // 1..GroupCount
    int16_t ViewYobi1 = 0;
    int32_t VpCount = 0;
    BoundedArray<ViewPointRec> Vp;  // 0..VpCount
    int32_t VpNo = 0;               // current viewpoint
    int32_t ViewYobi2 = 0;
    BoundedArray<ViewExtraRec> ViewExtra;
    std::array<uint8_t, 14> ViewYobi3{};

    template <class V>
    void Fields(V& v) {
        v("GroupCount", GroupCount);
        v("Group", Group);
        v("ViewYobi1", ViewYobi1);
        v("VpCount", VpCount);
        v("Vp", Vp);
        v("VpNo", VpNo);
        v("ViewYobi2", ViewYobi2);
        v("ViewExtra", ViewExtra);
        v("ViewYobi3", ViewYobi3);
    }
    bool operator==(const PageViewData&) const = default;
};

// One machine in one scene: a name, a spare integer and a 124-byte block of pose values.
// The block is stored and restored unchanged; the accessors read and write the values the
// machine-control window keeps at fixed positions in it (little-endian).
struct MacSceneData {
    static constexpr std::size_t BlockSize = 124;
    // Byte positions in Block.
    static constexpr std::size_t OffMoveX = 16;
    static constexpr std::size_t OffMoveY = 20;
    static constexpr std::size_t OffBodyAngle = 32;
    static constexpr std::size_t OffSpareAngle = 36;
    static constexpr std::size_t OffUpperAngle = 48;
    static constexpr std::size_t OffBoomAngle = 52;
    static constexpr std::size_t OffJibAngle = 56;
    static constexpr std::size_t OffBoomExtend = 60;
    static constexpr std::size_t OffWireLength = 64;
    static constexpr std::size_t OffClimbHeight = 68;
    static constexpr std::size_t OffMacTourokuFlg = 80;

    std::string StateName;
    int16_t StateYobi = 0;
    std::array<uint8_t, BlockSize> Block{};

    float single(std::size_t off) const {
        float f;
        std::memcpy(&f, Block.data() + off, 4);
        return f;
    }
    void setSingle(std::size_t off, float f) { std::memcpy(Block.data() + off, &f, 4); }

    float MoveX() const { return single(OffMoveX); }  // travel offset X, mm
    float MoveY() const { return single(OffMoveY); }
    float BodyAngle() const { return single(OffBodyAngle); }  // degrees
    float SpareAngle() const { return single(OffSpareAngle); }
    float UpperAngle() const { return single(OffUpperAngle); }
    float BoomAngle() const { return single(OffBoomAngle); }    // change of boom angle
    float JibAngle() const { return single(OffJibAngle); }      // change of jib angle
    float BoomExtend() const { return single(OffBoomExtend); }  // change of boom length, mm
    float WireLength() const { return single(OffWireLength); }  // hook wire paid out, mm
    float ClimbHeight() const { return single(OffClimbHeight); }
    // -1 when this machine's pose is registered in this scene.
    int16_t MacTourokuFlg() const {
        int16_t v;
        std::memcpy(&v, Block.data() + OffMacTourokuFlg, 2);
        return v;
    }

    void setMoveX(float f) { setSingle(OffMoveX, f); }
    void setMoveY(float f) { setSingle(OffMoveY, f); }
    void setBodyAngle(float f) { setSingle(OffBodyAngle, f); }
    void setSpareAngle(float f) { setSingle(OffSpareAngle, f); }
    void setUpperAngle(float f) { setSingle(OffUpperAngle, f); }
    void setBoomAngle(float f) { setSingle(OffBoomAngle, f); }
    void setJibAngle(float f) { setSingle(OffJibAngle, f); }
    void setBoomExtend(float f) { setSingle(OffBoomExtend, f); }
    void setWireLength(float f) { setSingle(OffWireLength, f); }
    void setClimbHeight(float f) { setSingle(OffClimbHeight, f); }
    void setMacTourokuFlg(int16_t v) { std::memcpy(Block.data() + OffMacTourokuFlg, &v, 2); }

    template <class V>
    void Fields(V& v) {
        v("StateName", StateName);
        v("StateYobi", StateYobi);
        v("Block", Block);
    }
    bool operator==(const MacSceneData&) const = default;
};

// One machine's poses in every scene.
struct MacSceneList {
    int16_t SceneNo = 0;               // scene whose pose the machine shows now; 0 the neutral pose
    int16_t SceneCount = 0;            // number of scenes
    BoundedArray<MacSceneData> State;  // 0..SceneCount; 0 the neutral pose

    template <class V>
    void Fields(V& v) {
        v("SceneNo", SceneNo);
        v("SceneCount", SceneCount);
        v("State", State);
    }
    bool operator==(const MacSceneList&) const = default;
};

// One scene of the machine-control window.
struct SceneData {
    int16_t SceneYobi = 0;
    int16_t TourokuFlg = 0;  // -1 registered, 1 registered before machines were added, 0 not
    std::string SceneName;
    std::array<std::string, 3> SceneText1;  // further scene texts, kept as read
    std::array<std::string, 3> SceneText2;
    std::array<uint8_t, 44> SceneExtra{};  // further scene values, kept as read

    template <class V>
    void Fields(V& v) {
        v("SceneYobi", SceneYobi);
        v("TourokuFlg", TourokuFlg);
        v("SceneName", SceneName);
        v("SceneText1", SceneText1);
        v("SceneText2", SceneText2);
        v("SceneExtra", SceneExtra);
    }
    bool operator==(const SceneData&) const = default;
};

inline constexpr const char* StartSceneName = "スタート位置";

// Per page: the machine-motion scenes.
struct MacControlData {
    int16_t MacNum = 0;
    BoundedArray<MacSceneList> Mac;  // 1..MacNum, one per machine of the page
    int16_t SceneNum = 0;
    BoundedArray<SceneData> Scene;  // 0..SceneNum; scene 0 unused

    template <class V>
    void Fields(V& v) {
        v("MacNum", MacNum);
        v("Mac", Mac);
        v("SceneNum", SceneNum);
        v("Scene", Scene);
    }
    bool operator==(const MacControlData&) const = default;
};

// Font and colour of one header or footer text.
struct HeadFootItem {
    std::string FontName;  // the input-default font when the defaults are set
    float FontSize = 10;
    int32_t ForeColor = 0;
    int16_t FontItalic = 0;
    int16_t FontBold = 0;

    template <class V>
    void Fields(V& v) {
        v("FontName", FontName);
        v("FontSize", FontSize);
        v("ForeColor", ForeColor);
        v("FontItalic", FontItalic);
        v("FontBold", FontBold);
    }
    bool operator==(const HeadFootItem&) const = default;
};

// Page header or footer of printing: left, centre and right texts with their fonts.
struct PrintHeadFootRec {
    std::array<std::string, 3> Text;
    std::array<HeadFootItem, 3> Font;
    int16_t Offset = 567;  // distance from the paper edge, twips

    template <class V>
    void Fields(V& v) {
        v("Text", Text);
        v("Font", Font);
        v("Offset", Offset);
    }
    bool operator==(const PrintHeadFootRec&) const = default;
};

// The print settings of a document (section 4 of the document file). PrintPaperSize 0 marks
// a document that was never printed: the first print command sets the defaults.
struct PrintSettings {
    int16_t PrintPaperSize = 0;
    uint8_t PrintPaperHoko = 0;  // orientation
    int16_t PrintYohakuTop = 0;  // margins, twips
    int16_t PrintYohakuLeft = 0;
    int16_t PrintYohakuBottom = 0;
    int16_t PrintYohakuRight = 0;
    PrintHeadFootRec PrintHeader;
    PrintHeadFootRec PrintFooter;
    uint8_t PrintSotoWaku = 0;  // non-zero: frame around the page extent

    template <class V>
    void Fields(V& v) {
        v("PrintPaperSize", PrintPaperSize);
        v("PrintPaperHoko", PrintPaperHoko);
        v("PrintYohakuTop", PrintYohakuTop);
        v("PrintYohakuLeft", PrintYohakuLeft);
        v("PrintYohakuBottom", PrintYohakuBottom);
        v("PrintYohakuRight", PrintYohakuRight);
        v("PrintHeader", PrintHeader);
        v("PrintFooter", PrintFooter);
        v("PrintSotoWaku", PrintSotoWaku);
    }
    bool operator==(const PrintSettings&) const = default;
};

// A billboard picture stored in the document.
struct TextureData {
    std::string GazouName;
    std::string FilePath;             // source file, or "CLIP" when pasted
    BoundedArray<uint8_t> GazouData;  // the image file's bytes
    float Haba = 0;                   // real width, mm (0: no real size yet)
    float Takasa = 0;                 // real height, mm
    uint8_t Style = 0;
    int32_t ToukaColor = 0;  // transparent colour
    std::array<uint8_t, 5> TexYobi{};

    template <class V>
    void Fields(V& v) {
        v("GazouName", GazouName);
        v("FilePath", FilePath);
        v("GazouData", GazouData);
        v("Haba", Haba);
        v("Takasa", Takasa);
        v("Style", Style);
        v("ToukaColor", ToukaColor);
        v("TexYobi", TexYobi);
    }
    bool operator==(const TextureData&) const = default;
};

// Plain byte blocks inside the spare document records.
template <std::size_t N>
struct ByteBlock {
    std::array<uint8_t, N> Bytes{};
    template <class V>
    void Fields(V& v) {
        v("Bytes", Bytes);
    }
    bool operator==(const ByteBlock&) const = default;
};

// A spare record of the document file (section 10), kept unchanged.
struct DocExtraRec {
    int16_t Value = 0;
    BoundedArray<int16_t> List1;
    BoundedArray<uint8_t> List2;
    BoundedArray<int32_t> List3;
    BoundedArray<uint8_t> List4;
    BoundedArray<uint8_t> List5;
    BoundedArray<ByteBlock<36>> List6;
    BoundedArray<ByteBlock<20>> List7;

    template <class V>
    void Fields(V& v) {
        v("Value", Value);
        v("List1", List1);
        v("List2", List2);
        v("List3", List3);
        v("List4", List4);
        v("List5", List5);
        v("List6", List6);
        v("List7", List7);
    }
    bool operator==(const DocExtraRec&) const = default;
};

// A counted list of 16-bit integers (released groups of a page; kept in undo snapshots).
struct IntListData {
    int16_t Count = 0;
    BoundedArray<int16_t> Item;  // 1..Count

    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Item", Item);
    }
    bool operator==(const IntListData&) const = default;
};

}  // namespace plenova::document
