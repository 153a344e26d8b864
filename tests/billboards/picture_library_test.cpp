/*
 * Checks the picture list of a document from opening to write-back, then the helpers for picture
 * files, library folders and the scrolling thumbnail pane. A TextureListSession drops at most one
 * unused picture when it opens, takes deletions and additions, and changes the billboards' picture
 * numbers only in writeBack, which returns the numbers whose cached images are out of date. Most
 * session tests therefore follow one path: place billboards, open the session, edit, write back,
 * then compare the numbers. Picture numbers count from 1, and 0 means no picture.
 */
#include "billboards/picture_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "billboards/picture_names.h"
#include "document/temp_folder.h"
#include "support/fake_ui.h"

namespace plenova::billboards {
namespace {

using document::Document;
using document::PageData;
using document::TextureData;
using document::ZukeiData;
using platform::BoundedArray;
using plenova::testing::FakeUi;
using plenova::testing::TempFolder;

// Decodes "PIC" + width as a picture one pixel high.
class FakeCodec : public platform::ImageCodec {
  public:
    std::optional<platform::Image> decode(std::span<const uint8_t> b) override {
        // The size is tested first, so b[0] to b[3] are not read from shorter data. The bytes
        // "JUNK" are long enough but fail on the letters.
        if (b.size() < 4 || b[0] != 'P' || b[1] != 'I' || b[2] != 'C') return std::nullopt;
        return platform::Image(b[3], 1);
    }
    std::vector<uint8_t> encode(const platform::Image&, platform::ImageFormat, int) override {
        return {};
    }
};

ZukeiData Billboard(int16_t gazouNo) {
    ZukeiData z;
    // Syu is what makes the figure a billboard. Without it the session would not count GazouNo as
    // a use of the picture.
    z.Syu = kBillboardSyu;
    z.GazouNo = gazouNo;
    return z;
}

void AddFigure(PageData& page, ZukeiData z) {
    // The count goes up first because it is also the new upper bound and the index of the added
    // figure. redimPreserve keeps the figures already there.
    ++page.ZuCount;
    page.Zu.redimPreserve(page.ZuCount);
    page.Zu(page.ZuCount) = std::move(z);
}

TextureData Picture(const std::string& name) {
    TextureData t;
    t.GazouName = name;
    t.FilePath = "/pictures/" + name + ".jpg";
    // The array runs from 1 to 4. With 8 as the last byte, FakeCodec decodes it as a picture 8
    // pixels wide.
    t.GazouData.redim(1, 4);
    t.GazouData(1) = 'P';
    t.GazouData(2) = 'I';
    t.GazouData(3) = 'C';
    t.GazouData(4) = 8;
    return t;
}

struct PictureLibraryTest : ::testing::Test {
    Document doc = document::NewDocument(10000, 10000);
    int16_t billGazouNo = 0;

    void SetUp() override {
        doc.resizePages(2);
        for (const char* n : {"one", "two", "three"}) {
            doc.TextureList.append(Picture(n));
            ++doc.TextureNum;
        }
        // Cleared after the setup, so that a -1 found later comes from the session under test.
        doc.DocModified = 0;
    }
    // The picture numbers of every billboard of page p, its sheets' figures after its own.
    std::vector<int16_t> Numbers(PageData& page) {
        // Figures of any Syu are listed, so an ordinary figure appears too, with the GazouNo 0 it
        // starts with.
        std::vector<int16_t> out;
        for (int i = 1; i <= page.ZuCount; ++i) out.push_back(page.Zu(i).GazouNo);
        for (int r = 1; r <= page.RtCount; ++r)
            for (int i = 1; i <= page.Rt(r).ZuCount; ++i) out.push_back(page.Rt(r).Zu(i).GazouNo);
        return out;
    }
};

TEST_F(PictureLibraryTest, OpeningDeletesTheFirstUnusedPictureAndCancelKeepsTheRenumbering) {
    // Picture 3 is used on page 2 and by a figure of an elevation sheet of page 1.
    AddFigure(doc.page(2), Billboard(3));
    PageData& p1 = doc.page(1);
    p1.RtCount = 1;
    p1.Rt.redim(1, 1);
    AddFigure(p1, ZukeiData{});  // not a billboard
    // The sheet has its own count and array, apart from those of the page, and both must be set
    // for the figure to be found.
    ++p1.Rt(1).ZuCount;
    p1.Rt(1).Zu.redim(1, 1);
    p1.Rt(1).Zu(1) = Billboard(3);

    // Pictures 1 and 2 are both unused, but only the first goes. "two" moves down to number 1 and
    // stays in the list although nothing uses it.
    TextureListSession s({doc, nullptr}, billGazouNo, 0);
    EXPECT_EQ(s.count(), 2);
    EXPECT_EQ(s.picture(1).GazouName, "two");
    EXPECT_FALSE(s.inUse(1));
    EXPECT_TRUE(s.inUse(2));

    // false is Cancel. The picture dropped on opening stays dropped, so the billboards must still
    // go from 3 to 2, or they would name a picture that no longer exists.
    const std::set<int> drop = s.writeBack(false);
    EXPECT_EQ(s.SelectNo, 0);
    EXPECT_EQ(doc.TextureNum, 2);
    EXPECT_EQ(doc.TextureList(2).GazouName, "three");
    EXPECT_EQ(Numbers(doc.page(2)), (std::vector<int16_t>{2}));
    EXPECT_EQ(Numbers(doc.page(1)), (std::vector<int16_t>{0, 2}));
    // Number 1 now shows "two", number 2 shows "three" and number 3 is gone, so no image cached
    // under the old numbers is still right.
    EXPECT_EQ(drop, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(doc.DocModified, -1);
}

TEST_F(PictureLibraryTest, BillboardsOnParkedPlanPagesKeepTheirPictures) {
    // While elevation sheets are edited the plan page that uses picture 1 is parked; the input
    // default names picture 2, which nothing uses.
    BoundedArray<PageData> parked;
    parked.redim(1, 1);
    AddFigure(parked(1), Billboard(1));
    AddFigure(doc.page(1), Billboard(3));
    AddFigure(doc.page(1), Billboard(7));  // outside the list
    // An input default does not count as a use, so picture 2 can still be dropped on opening.
    billGazouNo = 2;

    // Without the parked pages, picture 1 would look unused and be the one dropped.
    TextureListSession s({doc, &parked}, billGazouNo, 0);
    ASSERT_EQ(s.count(), 2);
    EXPECT_EQ(s.picture(1).GazouName, "one");
    EXPECT_EQ(s.picture(2).GazouName, "three");
    // Picture 1 keeps its number on the parked page, 3 becomes 2, and 7, which named no picture
    // before, becomes 0.
    s.writeBack(true);
    EXPECT_EQ(parked(1).Zu(1).GazouNo, 1);
    EXPECT_EQ(Numbers(doc.page(1)), (std::vector<int16_t>{2, 0}));
    // The default's picture is gone: it names none rather than its successor.
    EXPECT_EQ(billGazouNo, 0);
}

TEST_F(PictureLibraryTest, ThePreselectedPictureIsKeptAndDeletingMovesTheRestDown) {
    AddFigure(doc.page(1), Billboard(2));
    billGazouNo = 3;
    TextureListSession s({doc, nullptr}, billGazouNo, 1);
    // 1 is preselected, 2 in use: 3 is the one deleted on opening.
    ASSERT_EQ(s.count(), 2);
    EXPECT_EQ(s.picture(2).GazouName, "two");
    s.SelectNo = 1;
    // Removing "one" moves "two" down to number 1. Its use moves with it, and SelectNo stays 1 but
    // now means "two".
    s.GazouSakujyo(1);
    EXPECT_EQ(s.count(), 1);
    EXPECT_TRUE(s.inUse(1));
    EXPECT_EQ(s.SelectNo, 1);
    const std::set<int> drop = s.writeBack(true);
    EXPECT_EQ(doc.page(1).Zu(1).GazouNo, 1);
    EXPECT_EQ(billGazouNo, 0);
    EXPECT_EQ(drop, (std::set<int>{1, 2, 3}));
}

TEST_F(PictureLibraryTest, DeletingTheOnlyPictureLeavesNone) {
    // Replaces the three pictures from SetUp with a single one.
    doc.TextureList.redim(1, 1);
    doc.TextureList(1) = Picture("only");
    doc.TextureNum = 1;
    // Nothing uses the picture, but it is preselected, and that alone keeps it through the
    // opening.
    TextureListSession s({doc, nullptr}, billGazouNo, 1);
    ASSERT_EQ(s.count(), 1);
    s.GazouSakujyo(1);
    EXPECT_EQ(s.count(), 0);
    EXPECT_EQ(s.SelectNo, 0);
    FakeUi ui;
    PictureLibraryState state;
    EXPECT_FALSE(s.okPictureTab(state, ui));
    EXPECT_EQ(ui.messages(), (std::vector<std::string>{kMsgChoosePicture}));
    // The list is empty, yet number 1 is returned because an image may still be cached under it.
    EXPECT_EQ(s.writeBack(true), (std::set<int>{1}));
    EXPECT_EQ(doc.TextureNum, 0);
}

TEST_F(PictureLibraryTest, ChoosingAFileAddsItOnceWithTheSettingsOfItsName) {
    TempFolder tmp;
    const std::string folder = tmp.file("樹木");
    std::filesystem::create_directory(folder);
    auto write = [&](const std::string& name, std::string bytes) {
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    };
    write("桜_白(5000).jpg", std::string("PIC\x05", 4));
    write("broken.jpg", "JUNK");
    // All three pictures are in use, so opening drops none and the first added file gets number 4.
    AddFigure(doc.page(1), Billboard(1));
    AddFigure(doc.page(1), Billboard(2));
    AddFigure(doc.page(1), Billboard(3));
    FakeCodec codec;
    FakeUi ui;
    PictureLibraryState state;

    TextureListSession s({doc, nullptr}, billGazouNo, 0);
    ASSERT_EQ(s.count(), 3);
    // An empty name asks for a choice. A file that cannot be decoded and one that does not exist
    // give the same message, and none of the three adds a picture.
    EXPECT_FALSE(s.okFileTab(state, folder, "", codec, ui));
    EXPECT_FALSE(s.okFileTab(state, folder, "broken.jpg", codec, ui));
    EXPECT_FALSE(s.okFileTab(state, folder, "missing.jpg", codec, ui));
    EXPECT_EQ(ui.messages(), (std::vector<std::string>{kMsgChoosePicture, kMsgPictureUnreadable,
                                                       kMsgPictureUnreadable}));
    // The settings come from the names: 白 gives white, (5000) the height, and the folder 樹木 the
    // facing style. No name gives a width, so Haba stays 0.
    ASSERT_TRUE(s.okFileTab(state, folder, "桜_白(5000).jpg", codec, ui));
    EXPECT_EQ(s.SelectNo, 4);
    EXPECT_EQ(state.TextureDir, folder);
    EXPECT_EQ(state.TextureListTab, 1);
    const TextureData& t = s.picture(4);
    EXPECT_EQ(t.GazouName, "桜_白(5000)");
    EXPECT_EQ(t.FilePath, folder + "/桜_白(5000).jpg");
    EXPECT_EQ(t.ToukaColor, 0x00FFFFFF);
    EXPECT_FLOAT_EQ(t.Takasa, 5000);
    EXPECT_FLOAT_EQ(t.Haba, 0);
    EXPECT_EQ(t.Style, kStyleFacing);
    // The picture stores the file's own bytes, all four of them, not the decoded image.
    EXPECT_EQ(t.GazouData.size(), 4u);
    // The same file again is reused.
    ASSERT_TRUE(s.okFileTab(state, folder, "桜_白(5000).jpg", codec, ui));
    EXPECT_EQ(s.SelectNo, 4);
    EXPECT_EQ(s.count(), 4);
    // The same path with other bytes is a new picture.
    write("桜_白(5000).jpg", std::string("PIC\x06", 4));
    ASSERT_TRUE(s.okFileTab(state, folder, "桜_白(5000).jpg", codec, ui));
    EXPECT_EQ(s.SelectNo, 5);
    // New pictures take numbers whose old caches must go.
    EXPECT_EQ(s.writeBack(true), (std::set<int>{4, 5}));
    EXPECT_EQ(doc.TextureNum, 5);
}

TEST(PictureLibraryFiles, ListingAndTree) {
    TempFolder tmp;
    namespace fs = std::filesystem;
    fs::create_directories(tmp.file("樹木/広葉樹"));
    fs::create_directories(tmp.file("標識"));
    for (const char* f : {"樹木/b.JPG", "樹木/a.gif", "樹木/c.txt", "樹木/d.Jpeg", "樹木/e.png"})
        std::ofstream(tmp.file(f)) << "x";
    // Case does not matter in the extension, and .txt and .png files are left out. A folder that
    // is missing gives no value rather than an empty list, hence the dereference here.
    EXPECT_EQ(*ListPictureFiles(tmp.file("樹木")),
              (std::vector<std::string>{"a.gif", "b.JPG", "d.Jpeg"}));
    EXPECT_FALSE(ListPictureFiles(tmp.file("none")).has_value());
    // Paths are relative to the library, and subfolders are included after their parent.
    EXPECT_EQ(LibraryFolders(tmp.path()),
              (std::vector<std::string>{"標識", "樹木", "樹木/広葉樹"}));  // byte order
    EXPECT_TRUE(LibraryFolders("").empty());
}

TEST(PictureLibraryPanes, ScrollRangeAndCells) {
    // 12 files in 4 columns and 2 rows: the bar runs 1..2 and value 2 shows files 5 to 12.
    const PaneScroll s = PaneScrollRange(12, 4, 2);
    EXPECT_TRUE(s.visible);
    EXPECT_EQ(s.min, 1);
    EXPECT_EQ(s.max, 2);
    EXPECT_EQ(FirstShownEntry(2, 4), 5);
    EXPECT_FALSE(PaneScrollRange(8, 4, 2).visible);
    EXPECT_EQ(FirstShownEntry(1, 4), 1);
    // The last value shows the last entry in the pane's bottom row, never an empty pane.
    struct Range {
        int n, columns, rows, max, lastFirst;
    };
    for (const Range r : {Range{13, 3, 4, 2, 4}, Range{25, 5, 4, 2, 6}, Range{13, 2, 4, 4, 7},
                          Range{26, 5, 4, 3, 11}}) {
        SCOPED_TRACE(r.n);
        const PaneScroll range = PaneScrollRange(r.n, r.columns, r.rows);
        ASSERT_TRUE(range.visible);
        EXPECT_EQ(range.max, r.max);
        const int first = FirstShownEntry(range.max, r.columns);
        EXPECT_EQ(first, r.lastFirst);
        // The two checks pin the last entry to the bottom row. With 26 files in 5 columns and 4
        // rows the last value starts at 11: the pane reaches 30, its bottom row starts at 26, and
        // 26 is the last file.
        EXPECT_LE(r.n, first + r.columns * r.rows - 1);
        EXPECT_GT(r.n, first + r.columns * (r.rows - 1) - 1);
    }
    // 14 files in 5 columns need three rows, exactly what the pane has, so a partly filled last
    // row brings no bar.
    EXPECT_FALSE(PaneScrollRange(14, 5, 3).visible);
    struct Case {
        int x, y, first, n, entry;
    };
    // Cells 100 × 80 pixels, 4 columns, 2 rows.
    const Case cases[] = {
        {1, 1, 1, 12, 1},     {100, 1, 1, 12, 1},  {101, 1, 1, 12, 2},
        {350, 90, 1, 12, 8},  {401, 1, 1, 12, 0},  {1, 161, 1, 12, 0},
        {350, 90, 5, 12, 12}, {350, 90, 5, 11, 0}, {0, 10, 1, 12, 0},
    };
    // Pixels count from 1, so x = 100 is still column 1 and 101 is column 2. The point (350, 90)
    // is column 4 of row 2: entry 8 from first 1, entry 12 from first 5, and 0 once the list ends
    // at 11. Points outside the grid also give 0.
    for (const Case& c : cases)
        EXPECT_EQ(EntryAt(c.x, c.y, 100, 80, c.first, 4, 2, c.n), c.entry)
            << c.x << "," << c.y << " from " << c.first;
}

}  // namespace
}  // namespace plenova::billboards
