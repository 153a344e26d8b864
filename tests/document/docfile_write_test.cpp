// Saving: the file replaced whole or not at all.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "document/docfile_support.h"
#include "document/file_helpers.h"
#include "document/temp_folder.h"
#include "support/fake_ui.h"

using namespace plenova::document;
using namespace plenova::testing;

namespace {

// Stream buffer iterators take the bytes as they are, white space included. A file that cannot be
// opened gives an empty vector, the same as an empty file.
std::vector<uint8_t> Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// markChanged leaves DocModified at -1. The tests rely on this: a failed save must leave the -1 in
// place and a successful one must set 0.
Document ChangedDocument() {
    Document doc = NewDocument(10000, 10000);
    Bunrui_MakeDefault(doc.BunruiList, doc.BunruiNum);
    doc.DocPages(1).PageName = "保存";
    doc.markChanged();
    return doc;
}

// Counts the direct entries of the folder, whatever their names, so a leftover temporary file
// shows up without the test having to know what it is called.
std::size_t EntriesIn(const std::string& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Byte i is i * 31 + seed, cut to eight bits: with seed 1, byte 9 is 280, stored as 24. As 31 is
// odd, 256 bytes in a row all differ, so a byte lost or doubled on the way to the disk shows up in
// a comparison.
BoundedArray<uint8_t> Picture(std::size_t n, int seed) {
    auto a = BoundedArray<uint8_t>::withBounds(0, static_cast<int32_t>(n) - 1);
    for (std::size_t i = 0; i < n; ++i) a.elements()[i] = static_cast<uint8_t>(i * 31 + seed);
    return a;
}

// Three pages of texts and lines, a background picture larger than every buffer on the way to
// the disk, and billboard pictures on either side of the encoder's buffer size.
Document RichDocument() {
    Document doc = ChangedDocument();
    doc.resizePages(3);
    for (int16_t i = 1; i <= 3; ++i) {
        // Page 1 keeps the name it got from ChangedDocument; only the added pages are made anew.
        if (i > 1) doc.DocPages(i) = MakeNewPage("頁" + std::to_string(i), 10000, 10000);
        PageData& p = doc.DocPages(i);
        for (int k = 0; k < 300; ++k) {
            ZukeiData z;
            z.Syu = k % 2 ? ZukeiData::SyuText : ZukeiData::SyuLine;
            z.FontName = "ＭＳ ゴシック";
            z.Name = "文字 " + std::to_string(k);
            z.PointNum = 2;
            z.X = BoundedArray<float>::withBounds(1, 2);
            z.Y = BoundedArray<float>::withBounds(1, 2);
            // X carries the figure's number and Y the page's, so figures or pages written in the
            // wrong order change the bytes.
            z.X(1) = static_cast<float>(k);
            z.Y(2) = static_cast<float>(i);
            p.Zu.append(z);
            // The count is a field of its own next to the array and has to be raised with each
            // append, or the two would disagree. The same goes for TextureNum below.
            p.ZuCount = static_cast<int16_t>(p.ZuCount + 1);
        }
    }
    // The flag has to be set along with the bytes: a picture whose ExistFlg is 0 loses its bytes
    // on reading.
    doc.DocPages(2).Pic(1).ExistFlg = -1;
    doc.DocPages(2).Pic(1).GazouData = Picture(600 * 1024, 1);
    for (std::size_t n : {std::size_t{5000}, std::size_t{300 * 1024}}) {
        TextureData t;
        t.GazouName = "看板" + std::to_string(n);
        // The remainders are 8 and 10, so the two billboard pictures and the background picture,
        // with seed 1, have different contents.
        t.GazouData = Picture(n, static_cast<int>(n % 13));
        doc.TextureList.append(t);
        doc.TextureNum = static_cast<int16_t>(doc.TextureNum + 1);
    }
    doc.CurPageNo = 2;
    return doc;
}

}  // namespace

TEST(DocFileWrite, SavingReplacesTheFileAndClearsTheChangedFlag) {
    TempFolder dir;
    std::string path = dir.file("plan.ZVQ");
    // The stream is a temporary that closes at the end of this statement, so the old contents are
    // on the disk before the save begins.
    std::ofstream(path) << "old contents";
    Document doc = ChangedDocument();
    FakeUi ui;
    std::vector<std::pair<int, int>> progress;
    DocFileContext ctx = UiContext(ui);
    ctx.progress = [&](int i, int n) { progress.emplace_back(i, n); };
    // The lower-case letter is on purpose: the other tests save with "O", and both must work.
    auto res = DataFile_ReadWrite("o", path, doc, ctx);
    ASSERT_TRUE(res.ok()) << res.detail;
    EXPECT_EQ(doc.DocModified, 0);
    EXPECT_TRUE(ui.log.empty());
    // One page, one call: the progress is reported as page 1 of 1.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 1}}));
    // This encodes the document again after the save, when DocModified is already 0, so the flag
    // must have no effect on the bytes.
    EXPECT_EQ(Slurp(path), EncodeOk(doc));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    Document back = OpenDocumentForTest(path);
    EXPECT_EQ(back.page(1).PageName, "保存");
}

TEST(DocFileWrite, AFailedSaveLeavesTheOldFileAndTheChangedFlag) {
    TempFolder dir;
    std::string path = dir.file("plan.ZVQ");
    std::ofstream(path) << "old contents";
    const auto old = Slurp(path);

    struct Case {
        const char* name;
        std::string target;
        bool readOnly;
    };
    // The read-only case has to stay last, because the skip inside the loop ends the whole test
    // and would drop any case after it.
    const Case cases[] = {{"missing folder", dir.file("gone/plan.ZVQ"), false},
                          {"read-only folder", path, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An optional, so that only the read-only case creates the guard and reset can end it
        // before the end of the pass.
        std::optional<ReadOnlyFolder> readOnly;
        if (c.readOnly) {
            readOnly.emplace(dir.path());
            // Permissions do not stop every process; root, for one, can write regardless. The
            // failure cannot be provoked then.
            if (!readOnly->active()) GTEST_SKIP() << "this file system lets us write anyway";
        }
        Document doc = ChangedDocument();
        FakeUi ui;
        auto res = DataFile_ReadWrite("O", c.target, doc, UiContext(ui));
        EXPECT_EQ(res.status, DocFileStatus::WriteFailed);
        EXPECT_EQ(doc.DocModified, -1);
        ASSERT_EQ(ui.log.size(), 1u);
        EXPECT_EQ(ui.log[0].title, "File Open Error (" + c.target + ")");
        readOnly.reset();
        // Reads path, not the target. In the missing folder case the two differ, and the existing
        // file next to it must be untouched as well.
        EXPECT_EQ(Slurp(path), old);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    }
}

TEST(DocFileWrite, TextsTooLongForTheirFieldRefuseTheSave) {
    // Early in the file, and late: after the pictures went to the temporary file.
    struct Case {
        const char* name;
        std::function<void(Document&)> spoil;
    };
    const Case cases[] = {
        {"the first page's name",
         [](Document& d) { d.DocPages(1).PageName = std::string(70000, 'x'); }},
        {"the last billboard picture's name",
         [](Document& d) { d.TextureList(d.TextureNum).GazouName = std::string(70000, 'x'); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        std::string path = dir.file("plan.ZVQ");
        std::ofstream(path) << "old";
        Document doc = RichDocument();
        // Each case spoils a fresh document, so the long text of one case cannot make the next one
        // fail.
        c.spoil(doc);
        FakeUi ui;
        auto res = DataFile_ReadWrite("O", path, doc, UiContext(ui));
        EXPECT_EQ(res.status, DocFileStatus::WriteFailed);
        EXPECT_EQ(doc.DocModified, -1);
        ASSERT_EQ(ui.log.size(), 1u);
        // rfind with position 0 tests whether the message begins with this sentence; whatever
        // follows it is left open.
        EXPECT_EQ(ui.log[0].text.rfind("文字列が長すぎるため保存できません。", 0), 0u);
        EXPECT_EQ(Slurp(path), (std::vector<uint8_t>{'o', 'l', 'd'}));
        EXPECT_EQ(EntriesIn(dir.path()), 1u);  // the temporary file is gone
    }
}

TEST(DocFileWrite, TheSavedFileHoldsTheEncodedBytes) {
    const Document rich = RichDocument();
    Document plan = NewDocument();
    plan.resizePages(2);
    plan.DocPages(1) = MakeNewPage("plan A");
    // This page brings the 600 KiB background picture along, which makes the plan case large
    // enough for the size check below.
    plan.DocPages(2) = rich.DocPages(2);
    plan.CurPageNo = 1;
    struct Case {
        const char* name;
        // A reference, so the documents listed in the cases must outlive the loop; both are
        // declared before it.
        const Document& pages;
    };
    const Case cases[] = {{"the document's own pages", rich}, {"parked plan pages", plan}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PageSetRef set{c.pages.DocPages, c.pages.DocPageViews, c.pages.DocPageMacCtl,
                             c.pages.DocPageCount, c.pages.CurPageNo};
        std::vector<uint8_t> expected;
        // The pages come from the set, while everything else, such as the billboard pictures,
        // comes from rich in both cases.
        ASSERT_TRUE(EncodeDocument(rich, set, expected).ok());
        // Makes sure that the writer has to empty its buffer several times. If the buffer grows
        // beyond the test data, the test stops here instead of passing without exercising that
        // path.
        ASSERT_GT(expected.size(), 2 * AtomicFileWriter::kBufferSize);

        TempFolder dir;
        std::string path = dir.file("plan.ZVQ");
        std::ofstream(path) << "old contents";
        // A copy, because a save clears the changed flag and rich is shared by both cases.
        Document doc = rich;
        FakeUi ui;
        auto res = DataFile_Write(path, doc, set, UiContext(ui));
        ASSERT_TRUE(res.ok()) << res.detail;
        EXPECT_TRUE(ui.log.empty());
        EXPECT_EQ(doc.DocModified, 0);
        const auto written = Slurp(path);
        EXPECT_EQ(written.size(), expected.size());
        // Reports the position of the first wrong byte, where comparing the vectors directly would
        // print large parts of both on failure.
        EXPECT_EQ(FirstDifference(written, expected), -1);
        EXPECT_EQ(EntriesIn(dir.path()), 1u);
        EXPECT_EQ(DecodeOk(written).DocPageCount, c.pages.DocPageCount);
    }
}

TEST(DocFileWrite, ADiskThatFillsUpWhileSavingLeavesTheOldFile) {
    TempFolder dir;
    std::string path = dir.file("plan.ZVQ");
    std::ofstream(path) << "old contents";
    const auto old = Slurp(path);
    // RichDocument has fixed contents, so this size also holds for the documents built in the
    // loop. A limit of size - 1 then leaves out exactly one byte, which only the very last write
    // can notice.
    const std::size_t size = EncodeOk(RichDocument()).size();
    // Full before anything fits, inside the background picture, at the last byte.
    for (std::size_t room : {std::size_t{1000}, std::size_t{400 * 1024}, size - 1}) {
        SCOPED_TRACE(room);
        Document doc = RichDocument();
        FakeUi ui;
        // Declared outside the inner block so that the limit is lifted before the result and the
        // files are examined.
        DocFileResult res;
        {
            FileSizeLimit limit(room);
            if (!limit.active()) GTEST_SKIP() << "no file size limit here";
            res = DataFile_ReadWrite("O", path, doc, UiContext(ui));
        }
        EXPECT_EQ(res.status, DocFileStatus::WriteFailed);
        // A file size limit is reported as EFBIG, and the same text must reach both the result and
        // the message shown to the user.
        EXPECT_EQ(res.detail, FileErrorDescription(EFBIG));
        EXPECT_EQ(doc.DocModified, -1);
        ASSERT_EQ(ui.log.size(), 1u);
        EXPECT_EQ(ui.log[0].title, "File Open Error (" + path + ")");
        EXPECT_EQ(ui.log[0].text, FileErrorDescription(EFBIG));
        EXPECT_EQ(Slurp(path), old);
        EXPECT_EQ(EntriesIn(dir.path()), 1u);
    }
}

TEST(DocFileWrite, CharactersWithoutAShiftJisFormAreReportedOnce) {
    TempFolder dir;
    std::string path = dir.file("plan.ZVQ");
    Document doc = ChangedDocument();
    // The two emoji have no Shift-JIS form. Each becomes a single question mark, although it takes
    // four bytes in UTF-8, and each counts once, so the number reported is 2.
    doc.DocPages(1).PageName = "A😀B😀";
    FakeUi ui;
    auto res = DataFile_ReadWrite("O", path, doc, UiContext(ui));
    // Lost characters are a warning: the save itself still succeeds.
    ASSERT_TRUE(res.ok());
    EXPECT_EQ(res.unencodable, 2);
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_NE(ui.log[0].text.find("2"), std::string::npos);
    EXPECT_EQ(OpenDocumentForTest(path).page(1).PageName, "A?B?");
}

TEST(DocFileWrite, TheParkedPlanPagesAreSavedInPlaceOfTheWorkingPages) {
    Document doc = ChangedDocument();
    Document plan = NewDocument();
    plan.resizePages(2);
    plan.DocPages(1) = MakeNewPage("plan A");
    plan.DocPages(2) = MakeNewPage("plan B");
    plan.CurPageNo = 2;
    std::vector<uint8_t> bytes;
    // The document has a single page of its own, so the two pages and the current page number 2
    // that come back can only be from the plan's set.
    auto res = EncodeDocument(doc,
                              PageSetRef{plan.DocPages, plan.DocPageViews, plan.DocPageMacCtl,
                                         plan.DocPageCount, plan.CurPageNo},
                              bytes);
    ASSERT_TRUE(res.ok());
    Document back = DecodeOk(bytes);
    ASSERT_EQ(back.DocPageCount, 2);
    EXPECT_EQ(back.page(2).PageName, "plan B");
    EXPECT_EQ(back.CurPageNo, 2);
}

// A new document, saved, opened and saved again, gives the same file: what the reader makes of
// the file (the default property category among others) is what the new document already holds.
TEST(DocFileWrite, ANewDocumentSavesTheSameBytesAfterARoundTrip) {
    // One document with sizes of zero and one with real sizes, since a value filled in on reading
    // for either would change the second file.
    for (const auto& [w, h] : {std::pair{0.0f, 0.0f}, std::pair{40000.0f, 30000.0f}}) {
        SCOPED_TRACE(w);
        const std::vector<uint8_t> first = EncodeOk(NewDocument(w, h));
        const std::vector<uint8_t> second = EncodeOk(DecodeOk(first));
        EXPECT_EQ(FirstDifference(first, second), -1);
        EXPECT_EQ(first.size(), second.size());
    }
}
