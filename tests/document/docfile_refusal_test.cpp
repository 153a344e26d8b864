// Files the reader refuses, and what a refusal leaves.

#include <gtest/gtest.h>

#include <fstream>

#include "document/docfile_support.h"
#include "document/temp_folder.h"
#include "support/fake_ui.h"

using namespace plenova::document;
using namespace plenova::testing;
namespace db = plenova::testing::docbytes;

namespace {

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

db::Doc SmallDoc() {
    db::Doc d;
    db::Page p = db::NewPage("A");
    db::Zukei text;
    text.Syu = 4;
    text.PointNum = 2;
    text.X = {1, 2};
    text.Y = {1, 2};
    text.Kai = {0};
    text.Lvl = {0};
    text.Takasa = {0};
    text.Name = "t";
    text.FontName = "ＭＳ ゴシック";
    p.Zu = {text};
    p.ObjList = {db::Item{"ZU", 1, {}, {0}}};
    d.Pages = {p};
    d.Views = {db::PageView{}};
    d.Categories = std::vector<db::Category>{{"分類", {"分類1"}}};
    return d;
}

// The open document a refused file must leave alone.
Document OpenDocument() {
    Document doc = NewDocument(5000, 5000);
    doc.DocPages(1).PageName = "open";
    doc.DocFilePath = "/somewhere/open.ZVQ";
    doc.DocModified = -1;
    doc.BackupDone = -1;
    return doc;
}

void ExpectUntouched(const Document& doc) {
    EXPECT_EQ(doc.DocPageCount, 1);
    EXPECT_EQ(doc.page(1).PageName, "open");
    EXPECT_EQ(doc.DocFilePath, "/somewhere/open.ZVQ");
    EXPECT_EQ(doc.DocModified, -1);
    EXPECT_EQ(doc.BackupDone, -1);
}

}  // namespace

TEST(DocFileRefusal, WrongTagNewerVersionDamageAndMissingFilesEachHaveTheirMessage) {
    TempFolder dir;
    std::string path = dir.file("doc.ZVQ");
    auto withHeader = [](int16_t version, const char* tag) {
        db::Sections s = db::ToSections(SmallDoc());
        s.Version = version;
        s.Tag = tag;
        return db::Assemble(s);
    };
    auto truncated = db::Build(SmallDoc());
    truncated.resize(truncated.size() - 3);
    auto foreign = std::vector<uint8_t>{'P', 'K', 3, 4};

    struct Case {
        const char* name;
        std::optional<std::vector<uint8_t>> bytes;  // nullopt: no file
        int16_t code;
        std::string text;
        std::string title;
    };
    const std::vector<Case> cases = {
        {"clip file tag", withHeader(12, "Kestrova3D_PN建築_Clip"), -1, kWrongKindMessage,
         kReadErrorTitle},
        {"tag differing in case", withHeader(12, "kestrova3D_PN建築"), -1, kWrongKindMessage,
         kReadErrorTitle},
        {"newer version", withHeader(13, db::kTag), -2, kNewerVersionMessage, kReadErrorTitle},
        {"foreign bytes", foreign, -1, kWrongKindMessage, kReadErrorTitle},
        {"empty file", std::vector<uint8_t>{}, -1, kWrongKindMessage, kReadErrorTitle},
        {"truncated", truncated, 0, kWrongKindMessage, kReadErrorTitle},
        {"missing", std::nullopt, 0, "File not found", "File Open Error (" + path + ")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(path.c_str());
        if (c.bytes) WriteBytes(path, *c.bytes);
        Document doc = OpenDocument();
        FakeUi ui;
        auto res = DataFile_ReadWrite("i", path, doc, UiContext(ui));
        EXPECT_FALSE(res.ok());
        EXPECT_EQ(res.code(), c.code);
        ASSERT_EQ(ui.log.size(), 1u);
        EXPECT_EQ(ui.log[0].text, c.text);
        EXPECT_EQ(ui.log[0].title, c.title);
        ExpectUntouched(doc);
    }
}

TEST(DocFileRefusal, ASuccessfulReadReplacesTheDocument) {
    TempFolder dir;
    std::string path = dir.file("doc.ZVQ");
    WriteBytes(path, db::Build(SmallDoc()));
    Document doc = OpenDocument();
    FakeUi ui;
    auto res = DataFile_ReadWrite("I", path, doc, UiContext(ui));
    ASSERT_TRUE(res.ok()) << res.detail;
    EXPECT_EQ(res.code(), 0);
    EXPECT_TRUE(ui.log.empty());
    EXPECT_EQ(doc.page(1).PageName, "A");
    EXPECT_EQ(doc.DocFilePath, path);
    EXPECT_EQ(doc.DocModified, 0);
    EXPECT_EQ(doc.BackupDone, 0);
    EXPECT_EQ(DataFile_ReadWrite("X", path, doc, UiContext(ui)).status, DocFileStatus::BadMode);
}

TEST(DocFileRefusal, EveryTruncationOfASmallDocumentIsRefused) {
    auto bytes = db::Build(SmallDoc());
    ASSERT_TRUE(DecodeOk(bytes).hasPage(1));
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
        Document doc;
        auto res = DecodeDocument(cut, Catalogues{}, doc);
        ASSERT_FALSE(res.ok()) << "accepted a file cut at " << n;
        EXPECT_TRUE(res.status == DocFileStatus::WrongTag || res.status == DocFileStatus::Damaged);
    }
}

TEST(DocFileRefusal, HostileCountsAndPositionsAreRefused) {
    auto base = db::Build(SmallDoc());
    auto patched = [&](std::size_t at, std::vector<uint8_t> with) {
        auto b = base;
        std::copy(with.begin(), with.end(), b.begin() + static_cast<long>(at));
        return b;
    };
    auto le32 = [](int32_t v) {
        auto u = static_cast<uint32_t>(v);
        return std::vector<uint8_t>{uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16),
                                    uint8_t(u >> 24)};
    };
    const std::size_t pages = static_cast<std::size_t>(DirEntry(base, 2) - 1);
    // The counted sections of categories and pictures.
    auto countAt = [&](int entry) {
        EXPECT_GT(DirEntry(base, entry), 0) << "section " << entry;
        return static_cast<std::size_t>(DirEntry(base, entry) - 1);
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"page count 32767", patched(pages, {0xFF, 0x7F})},
        {"header beyond the end", patched(4, le32(static_cast<int32_t>(base.size()) + 10))},
        {"negative section position", patched(4 * 3, le32(-5))},
        {"section position past the end", patched(4 * 12, le32(0x7FFFFFF0))},
        {"pages behind the end", patched(4 * 2, le32(static_cast<int32_t>(base.size())))},
        {"category count 32767", patched(countAt(12), {0xFF, 0x7F})},
        {"picture count 32767", patched(countAt(13), {0xFF, 0x7F})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Document doc;
        auto res = DecodeDocument(c.bytes, Catalogues{}, doc);
        EXPECT_FALSE(res.ok());
    }
}

TEST(DocFileRefusal, CategoryValuesBeyondAnyRealDocumentAreRefused) {
    // 2000 draw-order items and 10000 categories would need 20 million value entries.
    db::Doc d = SmallDoc();
    d.Pages[0].ObjList.assign(2000, db::Item{"ZU", 1, {}, {0}});
    d.Categories = std::vector<db::Category>(10000, db::Category{"c", {}});
    Document doc;
    auto res = DecodeDocument(db::Build(d), Catalogues{}, doc);
    EXPECT_EQ(res.status, DocFileStatus::Damaged);
}
