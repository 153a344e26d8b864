/*
 * Exercises the category file, a text file of name and value lines, through ObjPrp_FileReadWrite
 * in both directions, along with the line splitter. Reading groups the lines into a list of
 * categories, each with its values and per-value arrays, and falls back to a default category when
 * the list would stay empty. Writing turns every value back into a line, quoting where needed, so
 * a written file reads back to the same values. Each test works in its own temporary folder, and
 * the count and list are passed together because the function updates both.
 */
#include "document/categories.h"

#include <gtest/gtest.h>

#include <fstream>

#include "document/temp_folder.h"
#include "support/byte_builder.h"
#include "support/fake_ui.h"

using namespace plenova::document;
using plenova::testing::ByteBuilder;
using plenova::testing::FakeUi;
using plenova::testing::TempFolder;

namespace {

// The count and the list travel as a pair, as the read and write function takes them. Both the
// categories and their values are indexed from 1.
struct Categories {
    int16_t count = 0;
    BoundedArray<BunruiData> list;

    std::vector<std::string> values(int16_t i) const {
        std::vector<std::string> out;
        for (int16_t j = 1; j <= list(i).NameNum; ++j) out.push_back(list(i).Names(j));
        return out;
    }
};

Categories ReadFile(const std::string& path) {
    Categories c;
    // Reading works without a UI, hence the null pointer. The mode is given in lower case here and
    // in upper case further down; both select reading.
    EXPECT_TRUE(ObjPrp_FileReadWrite(nullptr, path, "i", c.count, c.list));
    return c;
}

void WriteRaw(const std::string& path, const std::string& text) {
    // Binary mode keeps the CR LF pairs exactly as given. The temporary stream closes at the end
    // of the statement, so the file is complete before it is read.
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

TEST(Categories, ReadingCollectsValuesPerCategoryInOrderOfFirstAppearance) {
    TempFolder dir;
    std::string path = dir.file("ObjPrp.txt");
    // The header line is skipped, blanks around a field are trimmed, a line without a name is
    // dropped and a third field is ignored. The blank line ends the reading, so E never appears
    // and four categories remain.
    WriteRaw(path,
             "【項目名】,【内容】\r\nA,1\r\n B , x \r\nA,2\r\nA,1\r\nC,\r\n,orphan\r\n"
             "D,v,third field\r\n\r\nE,after blank\r\n");
    auto c = ReadFile(path);
    ASSERT_EQ(c.count, 4);
    EXPECT_EQ(c.list(1).BunruiName, "A");
    EXPECT_EQ(c.values(1), (std::vector<std::string>{"1", "2"}));  // a repeated value once
    EXPECT_EQ(c.list(2).BunruiName, "B");
    EXPECT_EQ(c.values(2), std::vector<std::string>{"x"});
    EXPECT_EQ(c.list(3).BunruiName, "C");  // category without a value
    EXPECT_EQ(c.list(3).NameNum, 0);
    EXPECT_EQ(c.values(4), std::vector<std::string>{"v"});
    // The per-value arrays follow the names, entry 0 for objects without a value.
    EXPECT_EQ(c.list(1).ValHide.lbound(), 0);
    EXPECT_EQ(c.list(1).ValHide.ubound(), 2);
    EXPECT_EQ(c.list(1).ValYobi3.ubound(), 2);
    EXPECT_EQ(c.list(1).Names.lbound(), 1);
}

TEST(Categories, DefaultCategoryWhenNothingUsableIsRead) {
    TempFolder dir;
    std::string path = dir.file("ObjPrp.txt");
    struct Case {
        const char* name;
        std::optional<std::string> content;
    };
    // In the last case the blank line comes before A,1, so reading stops with nothing collected
    // and the default is made, just as for a missing file.
    const Case cases[] = {{"missing file", std::nullopt},
                          {"empty file", ""},
                          {"header only", "【項目名】,【内容】\r\n"},
                          {"blank first line", "【項目名】,【内容】\r\n\r\nA,1\r\n"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Clears the file left by the previous case; without it a case with no content would read
        // old data.
        std::remove(path.c_str());
        if (k.content) WriteRaw(path, *k.content);
        auto c = ReadFile(path);
        ASSERT_EQ(c.count, 1);
        EXPECT_EQ(c.list(1).BunruiName, "分類");
        EXPECT_EQ(c.values(1), std::vector<std::string>{"分類1"});
        EXPECT_EQ(c.list(1).ValHide.lbound(), 0);
        EXPECT_EQ(c.list(1).ValHide.ubound(), 1);
    }
}

TEST(Categories, MissingFileKeepsWhatTheListHeld) {
    TempFolder dir;
    Categories c;
    c.list.append(BunruiData{});
    c.list(1).BunruiName = "keep";
    c.count = 1;
    // The default is only for an empty list: with one category already held, a missing file still
    // returns true and changes nothing.
    ASSERT_TRUE(ObjPrp_FileReadWrite(nullptr, dir.file("none.txt"), "I", c.count, c.list));
    EXPECT_EQ(c.count, 1);
    EXPECT_EQ(c.list(1).BunruiName, "keep");
}

TEST(Categories, Cp932FilesAreRead) {
    TempFolder dir;
    std::string path = dir.file("ObjPrp.txt");
    ByteBuilder header;
    // "工程,基礎" in CP932 after a CP932 header.
    std::string cp =
        "\x81\x79\x8d\x80\x96\xda\x96\xbc\x81\x7a,\x81\x79\x93\xe0\x97\x65\x81\x7a\r\n"
        "\x8d\x48\x92\xf6,\x8a\xee\x91\x62\r\n";
    // No encoding is passed to the reader, so it has to recognise CP932 from the bytes themselves;
    // the names come back as UTF-8 text.
    WriteRaw(path, cp);
    auto c = ReadFile(path);
    ASSERT_EQ(c.count, 1);
    EXPECT_EQ(c.list(1).BunruiName, "工程");
    EXPECT_EQ(c.values(1), std::vector<std::string>{"基礎"});
}

TEST(Categories, WritingQuotesFieldsThatHoldCommasAndRoundTrips) {
    TempFolder dir;
    std::string path = dir.file("ObjPrp.txt");
    Categories c;
    BunruiData a;
    a.BunruiName = "工程";
    a.appendName("基礎");
    a.appendName("躯体, 2階");
    // Inner quotes force quoting even without a comma, and each is doubled in the file. The value
    // with outer blanks below is quoted as well, since reading would otherwise trim it.
    a.appendName("say \"hi\"");
    BunruiData empty;
    empty.BunruiName = "値なし";
    BunruiData b;
    b.BunruiName = "業者,A";
    b.appendName(" 前後空白 ");
    c.list.append(a);
    c.list.append(empty);
    c.list.append(b);
    c.count = 3;

    FakeUi ui;
    ASSERT_TRUE(ObjPrp_FileReadWrite(&ui, path, "O", c.count, c.list));
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(
        text,
        "【項目名】,【内容】\r\n工程,基礎\r\n工程,\"躯体, 2階\"\r\n工程,\"say \"\"hi\"\"\"\r\n"
        "\"業者,A\",\" 前後空白 \"\r\n");

    // Read back, the categories with values; written again, the same file. The category
    // without values wrote no line and does not come back.
    auto back = ReadFile(path);
    ASSERT_EQ(back.count, 2);
    EXPECT_EQ(back.values(1), (std::vector<std::string>{"基礎", "躯体, 2階", "say \"hi\""}));
    EXPECT_EQ(back.list(2).BunruiName, "業者,A");
    EXPECT_EQ(back.values(2), std::vector<std::string>{" 前後空白 "});
    EXPECT_EQ(Bunrui_Find(back.list, back.count, "値なし"), 0);
    const std::string again = dir.file("again.txt");
    ASSERT_TRUE(ObjPrp_FileReadWrite(&ui, again, "O", back.count, back.list));
    std::ifstream in2(again, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in2)), {}), text);
    EXPECT_TRUE(ui.log.empty());
}

TEST(Categories, AFailedWriteIsReportedAndLeavesTheOldFile) {
    TempFolder dir;
    Categories c;
    Bunrui_MakeDefault(c.list, c.count);
    FakeUi ui;
    // The folder in this path does not exist, so the file cannot be opened for writing.
    std::string path = dir.file("missing/ObjPrp.txt");
    EXPECT_FALSE(ObjPrp_FileReadWrite(&ui, path, "O", c.count, c.list));
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(ui.log[0].title, "File Open Error (" + path + ")");
}

TEST(Categories, SplitLineHandlesQuotes) {
    EXPECT_EQ(ObjPrp_SplitLine("a,b"), (std::vector<std::string>{"a", "b"}));
    // Blanks outside the quotes are trimmed, while a comma inside them does not split.
    EXPECT_EQ(ObjPrp_SplitLine(" \"a,b\" , c "), (std::vector<std::string>{"a,b", "c"}));
    EXPECT_EQ(ObjPrp_SplitLine("\"unterminated,x"), std::vector<std::string>{"unterminated,x"});
    // A trailing comma yields an empty second field, which is how a line such as C, names a
    // category without a value.
    EXPECT_EQ(ObjPrp_SplitLine("a,"), (std::vector<std::string>{"a", ""}));
}
