#pragma once
// The billboard picture library: the pictures stored in the document (TextureList) as the
// picture dialog works on them. A session copies the list on opening, tells which pictures a
// billboard uses, deletes unused pictures, adds picture files (reusing a picture read from the
// same file with the same bytes) and writes the list back, renumbering every billboard and the
// input default's picture, and naming the 3D texture caches that no longer fit their numbers.
//
// Billboards are looked for everywhere a document keeps figures: the pages with the figures of
// their elevation sheets and, while the elevation sheets are edited, the parked plan pages.
//
// No Qt here.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "document/document.h"
#include "platform/image_codec.h"
#include "platform/ui.h"

namespace plenova::billboards {

inline constexpr const char* kMsgChoosePicture = "画像を選択してください。";
inline constexpr const char* kMsgPictureUnreadable = "画像データの読み込みはできませんでした。";
inline constexpr const char* kMsgPictureInUse = "利用している画像は削除できません。";
inline constexpr const char* kMsgCannotConnect = "接続できません。";
inline constexpr const char* kMsgLibraryMissing =
    "「ビルボード画像」ファイルはインストールされていません。";
inline constexpr const char* kLibraryFolderName = "ビルボード画像";
inline constexpr const char* kPictureListCaption = "ビルボード　画像選択";
// "【No.n】を削除しますか?"
std::string DeleteQuestion(int n);

// Figure kind of billboards.
inline constexpr uint8_t kBillboardSyu = 10;

// The pages a document keeps billboards on: the document's own pages and, while the elevation
// sheets are edited, the parked plan pages (may be null).
struct BillboardPages {
    document::Document& doc;
    platform::BoundedArray<document::PageData>* parked = nullptr;
};

// Calls fn(figure) for every billboard figure of the pages, elevation-sheet figures included.
void ForEachBillboard(BillboardPages pages, const std::function<void(document::ZukeiData&)>& fn);

// What the library keeps for the run.
struct PictureLibraryState {
    std::string BillImageDir;    // the library folder; empty when it is not installed
    std::string TextureDir;      // the folder last used on the file tab
    int16_t GazouFileNo = 0;     // the file last chosen there (1-based in its folder's listing)
    int16_t TextureListTab = 0;  // 0 the document's pictures, 1 the files
};

// The picture files of a folder the library lists (*.BMP, *.JPG, *.JPEG, *.WMF, *.EMF, *.GIF in
// any case), sorted by name; nullopt when the folder cannot be opened.
std::optional<std::vector<std::string>> ListPictureFiles(const std::string& folder);

// The library tree: every subfolder of the library root, recursively, each followed by its own
// subfolders, as paths relative to the root with "/" between names.
std::vector<std::string> LibraryFolders(const std::string& root);

class TextureListSession {
  public:
    // Opening: copies the list, sets billboard picture numbers outside the list to 0, marks the
    // pictures in use and deletes the lowest-numbered picture that is neither in use nor
    // `selectNo` (one per opening). `billGazouNo` is the input default's picture number.
    TextureListSession(BillboardPages pages, int16_t& billGazouNo, int16_t selectNo);

    int16_t count() const { return count_; }
    const document::TextureData& picture(int16_t n) const { return list_(n); }
    // True when picture n (current number) is used by a billboard.
    bool inUse(int16_t n) const;

    int16_t SelectNo = 0;

    // Removes picture n: later pictures move down, the document is marked changed.
    void GazouSakujyo(int16_t n);

    // OK on the file tab with the file `name` of `folder` ("" none): reads and checks the
    // picture, reuses the picture of the same path and bytes or appends a new one, and makes it
    // SelectNo. False (with its message) when the dialog stays open.
    bool okFileTab(PictureLibraryState& state, const std::string& folder, const std::string& name,
                   platform::ImageCodec& codec, platform::Ui& ui);
    // OK on the picture tab: false (with its message) when no picture is selected.
    bool okPictureTab(PictureLibraryState& state, platform::Ui& ui);

    // Writes the working list back (OK and Cancel alike): billboards and the input default
    // renumbered (a default whose picture was deleted becomes 0), TextureList replaced. Cancel
    // sets SelectNo to 0. Returns the picture numbers whose 3D texture caches are to be deleted.
    std::set<int> writeBack(bool ok);

  private:
    BillboardPages pages_;
    int16_t& billGazouNo_;
    platform::BoundedArray<document::TextureData> list_;
    int16_t count_ = 0;
    // Per picture number on opening (1..): its current number (0 once deleted), whether a
    // billboard uses it and whether its texture cache goes.
    std::vector<int16_t> pos_;
    std::vector<bool> used_;
    std::vector<bool> dropCache_;
    // Per current number: the number on opening (0 for a picture added since).
    std::vector<int16_t> origAt_;
};

// ---- Thumbnail panes

// The scroll bar of a pane of n entries in `columns` × `rows` cells: shown only while there are
// more entries than cells; its value v shows the rows from row v on, the last value the last
// row at the bottom of the pane.
struct PaneScroll {
    bool visible = false;
    int min = 1;
    int max = 1;
};
PaneScroll PaneScrollRange(int n, int columns, int rows);
// The first entry shown for scroll value v.
int FirstShownEntry(int value, int columns);
// The entry under a press at (x, y) (pixels from the pane's corner; cells cellW × cellH
// pixels); 0 beyond the drawn columns or rows or past the last entry.
int EntryAt(int x, int y, int cellW, int cellH, int first, int columns, int rows, int n);

}  // namespace plenova::billboards
