/*
 * Lists picture files and folders, and edits the document's picture list in a session.
 * TextureListSession works on a copy of the list: its constructor takes the copy and notes which
 * pictures billboards use, the ok and delete methods change the copy, and writeBack puts it into
 * the document and renumbers the billboards. Pictures are known by their position from 1, so each
 * removal shifts later numbers; pos_ and origAt_ track this until writeBack. The free functions at
 * the end do the arithmetic of the scrolling picture pane.
 */
#include "billboards/picture_library.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "billboards/picture_names.h"
#include "draw/pictures.h"
#include "platform/text_helpers.h"

namespace plenova::billboards {

namespace fs = std::filesystem;
using document::PageData;
using document::TextureData;
using document::ZukeiData;

std::string DeleteQuestion(int n) {
    return "【No." + std::to_string(n) + "】を削除しますか?";
}

namespace {

// Covers the page's own figures and those on its Rt sheets, which number their figures separately.
// Each walk ends at the count or at the first missing entry.
void ForPage(PageData& page, const std::function<void(ZukeiData&)>& fn) {
    for (int i = 1; i <= page.ZuCount && page.Zu.contains(i); ++i)
        if (page.Zu(i).Syu == kBillboardSyu) fn(page.Zu(i));
    for (int r = 1; r <= page.RtCount && page.Rt.contains(r); ++r) {
        document::RitsumenData& sheet = page.Rt(r);
        for (int i = 1; i <= sheet.ZuCount && sheet.Zu.contains(i); ++i)
            if (sheet.Zu(i).Syu == kBillboardSyu) fn(sheet.Zu(i));
    }
}

bool IsPictureFile(const std::string& name) {
    const std::string upper = platform::AsciiUpper(name);
    for (const char* ext : {".BMP", ".JPG", ".JPEG", ".WMF", ".EMF", ".GIF"}) {
        const std::string e(ext);
        // The name must be longer than the extension, so a file called just ".bmp" is not taken.
        if (upper.size() > e.size() && upper.compare(upper.size() - e.size(), e.size(), e) == 0)
            return true;
    }
    return false;
}

// Adds paths relative to root, each folder ahead of its own subfolders. A folder that cannot be
// read adds nothing.
void CollectFolders(const fs::path& root, const fs::path& dir, std::vector<std::string>& out) {
    std::error_code ec;
    std::vector<fs::path> subs;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (it->is_directory(e2)) subs.push_back(it->path());
    }
    // Directory iteration has no defined order; sorting at each level keeps the list stable.
    std::sort(subs.begin(), subs.end());
    for (const fs::path& sub : subs) {
        out.push_back(fs::relative(sub, root, ec).generic_string());
        CollectFolders(root, sub, out);
    }
}

}  // namespace

// Parked pages are visited too, as their billboards refer to the same picture numbers and would
// point at wrong pictures after a renumbering. The parked array may be null or not yet sized.
void ForEachBillboard(BillboardPages pages, const std::function<void(ZukeiData&)>& fn) {
    document::Document& doc = pages.doc;
    for (int p = 1; p <= doc.DocPageCount && doc.DocPages.contains(p); ++p)
        ForPage(doc.DocPages(p), fn);
    if (pages.parked && pages.parked->isSized())
        for (int p = pages.parked->lbound(); p <= pages.parked->ubound(); ++p)
            ForPage((*pages.parked)(p), fn);
}

// nullopt means the folder could not be opened; an empty list means it holds no pictures. Names
// found before a later read error are still returned.
std::optional<std::vector<std::string>> ListPictureFiles(const std::string& folder) {
    std::error_code ec;
    fs::directory_iterator it(fs::path(folder), ec);
    if (ec) return std::nullopt;
    std::vector<std::string> names;
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        const std::string name = it->path().filename().string();
        if (!name.empty() && IsPictureFile(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> LibraryFolders(const std::string& root) {
    std::vector<std::string> out;
    if (!root.empty()) CollectFolders(fs::path(root), fs::path(root), out);
    return out;
}

// ---------------------------------------------------------------------------------------------

TextureListSession::TextureListSession(BillboardPages pages, int16_t& billGazouNo, int16_t selectNo)
    : SelectNo(selectNo), pages_(pages), billGazouNo_(billGazouNo) {
    document::Document& doc = pages.doc;
    count_ = 0;
    list_.redim(1, 0);
    for (int n = 1; n <= doc.TextureNum && doc.TextureList.contains(n); ++n) {
        list_.append(doc.TextureList(n));
        ++count_;
    }
    // pos_ gives for an opening number the present one, 0 once removed; origAt_ is the reverse,
    // with 0 for pictures added in the session. used_ and dropCache_ go by opening number. Slot 0
    // is unused in all four.
    pos_.assign(count_ + 1, 0);
    used_.assign(count_ + 1, false);
    dropCache_.assign(count_ + 1, false);
    origAt_.assign(count_ + 1, 0);
    for (int32_t n = 1; n <= count_; ++n) pos_[n] = origAt_[n] = n;
    const int16_t count = count_;
    // A number outside the list is reset to 0 right here in the document, not at writeBack, which
    // also keeps used_ from being indexed out of range.
    ForEachBillboard(pages, [&](ZukeiData& f) {
        if (f.GazouNo < 1 || f.GazouNo > count)
            f.GazouNo = 0;
        else
            used_[f.GazouNo] = true;
    });
    for (int32_t n = 1; n <= count_; ++n) {
        // At most one unused picture, the lowest-numbered, goes per opening. The loop has to stop
        // there: the removal renumbers the rest while used_ still goes by opening numbers.
        if (!used_[n] && n != SelectNo) {
            GazouSakujyo(n);
            break;
        }
    }
}

bool TextureListSession::inUse(int16_t n) const {
    if (n < 1 || n >= static_cast<int>(origAt_.size())) return false;
    // Present numbers are translated back, since used_ was filled at opening. Pictures added since
    // then count as not in use.
    const int16_t orig = origAt_[n];
    return orig > 0 && used_[orig];
}

// Removing 2 of four pictures turns pos_ for 1 to 4 into 1, 0, 2, 3 and origAt_ into 1, 3, 4, and
// marks 2, 3 and 4 for dropping from caches. Billboards keep their opening numbers until
// writeBack.
void TextureListSession::GazouSakujyo(int16_t n) {
    if (n < 1 || n > count_) return;
    // Pictures removed earlier have pos_ 0 and match neither branch, as n is at least 1.
    for (std::size_t orig = 1; orig < pos_.size(); ++orig) {
        if (pos_[orig] == n) {
            pos_[orig] = 0;
            dropCache_[orig] = true;
        } else if (pos_[orig] > n) {
            --pos_[orig];
            dropCache_[orig] = true;
        }
    }
    platform::BoundedArray<TextureData> rest;
    rest.redim(1, 0);
    for (int i = 1; i <= count_; ++i)
        if (i != n) rest.append(std::move(list_(i)));
    list_ = std::move(rest);
    origAt_.erase(origAt_.begin() + n);
    --count_;
    pages_.doc.markChanged();
    if (SelectNo > count_) SelectNo = count_;
}

// Selects the file's picture, adding it to the session's list if needed. The session and the
// remembered folder change only after the file has been read and decoded.
bool TextureListSession::okFileTab(PictureLibraryState& state, const std::string& folder,
                                   const std::string& name, platform::ImageCodec& codec,
                                   platform::Ui& ui) {
    if (name.empty()) {
        ui.message(kMsgChoosePicture, "", platform::MsgButtons::Ok, platform::MsgIcon::None);
        return false;
    }
    const std::string path = folder + "/" + name;
    // The decoded image merely proves that the file is a picture; the raw bytes are what the list
    // stores.
    std::vector<uint8_t> bytes;
    platform::Image picture;
    if (draw::Read_PictureBytes(path, bytes, nullptr) != -1 ||
        draw::Load_PictureBytes(codec, picture, bytes, draw::kSmallPictureSide) != -1) {
        ui.message(kMsgPictureUnreadable, "", platform::MsgButtons::Ok, platform::MsgIcon::None);
        return false;
    }
    int16_t found = 0;
    for (int32_t n = 1; n <= count_ && found == 0; ++n) {
        const TextureData& t = list_(n);
        // Path and content must both match, so a file altered on disk since it was added becomes a
        // new picture.
        if (t.FilePath == path && std::ranges::equal(t.GazouData.elements(), bytes)) found = n;
    }
    if (found == 0) {
        TextureData t;
        t.FilePath = path;
        t.GazouData.redim(1, static_cast<int32_t>(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), t.GazouData.begin());
        // Width 0 marks the size as incomplete, which lets OpeningSizes work it out from the
        // height or from the default height.
        t.Haba = 0;
        t.Takasa = HeightFromName(name);
        t.ToukaColor = ToukaColorFromName(name);
        t.Style = StyleFromFolder(LastComponent(folder));
        t.GazouName = GazouNameOf(name);
        list_.append(std::move(t));
        ++count_;
        // Keeps origAt_ in step with list_; the 0 tells writeBack that the picture is new.
        origAt_.push_back(0);
        found = count_;
    }
    SelectNo = found;
    state.TextureDir = folder;
    state.TextureListTab = 1;
    return true;
}

bool TextureListSession::okPictureTab(PictureLibraryState& state, platform::Ui& ui) {
    if (count_ < 1 || SelectNo < 1 || SelectNo > count_) {
        ui.message(kMsgChoosePicture, "", platform::MsgButtons::Ok, platform::MsgIcon::None);
        return false;
    }
    state.TextureListTab = 0;
    return true;
}

// Stores the session's list and returns the numbers whose cached pictures are stale. Additions and
// removals are stored even when ok is false; that merely clears the choice. Call it once per
// session, because pos_ still goes by opening numbers and a second call would renumber the
// billboards again.
std::set<int> TextureListSession::writeBack(bool ok) {
    std::set<int> drop;
    std::map<int16_t, int16_t> renumber;
    for (std::size_t orig = 1; orig < pos_.size(); ++orig) {
        if (pos_[orig] != static_cast<int16_t>(orig))
            renumber[static_cast<int16_t>(orig)] = pos_[orig];
        // Both ends of a move are stale: a picture gone from 4 to 3 drops 4, which it left, and 3,
        // which showed another picture.
        if (dropCache_[orig]) {
            drop.insert(static_cast<int>(orig));
            if (pos_[orig] > 0) drop.insert(pos_[orig]);
        }
    }
    // Pictures added in this session take numbers whose old caches must not be used.
    for (std::size_t n = 1; n < origAt_.size(); ++n)
        if (origAt_[n] == 0) drop.insert(static_cast<int>(n));
    if (!renumber.empty()) {
        // Each figure is looked up once by its opening number, so with 4 to 3 and 3 to 2 in the
        // map a billboard on 4 ends on 3. A removed picture leaves 0, and the input default
        // follows the same map.
        ForEachBillboard(pages_, [&](ZukeiData& f) {
            const auto it = renumber.find(f.GazouNo);
            if (it != renumber.end()) f.GazouNo = it->second;
        });
        const auto it = renumber.find(billGazouNo_);
        if (it != renumber.end()) billGazouNo_ = it->second;
    }
    document::Document& doc = pages_.doc;
    doc.TextureList = list_;
    doc.TextureNum = count_;
    if (count_ > 0) doc.markChanged();
    if (!ok) SelectNo = 0;
    return drop;
}

// ---------------------------------------------------------------------------------------------

PaneScroll PaneScrollRange(int n, int columns, int rows) {
    PaneScroll s;
    if (columns < 1 || rows < 1 || n <= columns * rows) return s;
    s.visible = true;
    s.min = 1;
    // The bar runs by rows and ends where the last row stands at the bottom of the pane. (A
    // range of n - (n - 1) \ columns runs on by about one position per entry: past the last
    // row the pane shows fewer and fewer entries and then none at all.)
    const int allRows = (n - 1) / columns + 1;
    // With 23 entries in 5 columns and 3 visible rows there are 5 rows in all and max is 3;
    // FirstShownEntry then gives 11, and 11 to 23 fill the last three rows.
    s.max = allRows - rows + 1;
    return s;
}

int FirstShownEntry(int value, int columns) {
    // The lower bound covers a bar value of 0, which would give -4 with 5 columns.
    return std::max(1, columns * (value - 1) + 1);
}

// Coordinates count from 1: with cells 100 wide, x 100 is still column 1 and x 101 is column 2.
// With first 11 and 5 columns, row 2 column 2 is entry 17. A point outside the grid or on an empty
// cell after the last entry gives 0.
int EntryAt(int x, int y, int cellW, int cellH, int first, int columns, int rows, int n) {
    if (cellW < 1 || cellH < 1 || x < 1 || y < 1) return 0;
    const int col = (x - 1) / cellW + 1;
    const int row = (y - 1) / cellH + 1;
    if (col > columns || row > rows) return 0;
    const int entry = first + (row - 1) * columns + (col - 1);
    return entry <= n ? entry : 0;
}

}  // namespace plenova::billboards
