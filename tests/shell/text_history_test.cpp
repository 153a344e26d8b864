/*
 * Checks a text history kept with the most recent entry first, which is driven by command words,
 * offered through a list box and saved to a file. The tests build a history by repeated writes,
 * then compare its order, the list contents or the exact file bytes. File tests work in a
 * temporary folder made afresh for each test, so nothing carries over between them. Passing a null
 * list or UI leaves that side out of the operation.
 */
#include "shell/text_history.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/text_codec.h"
#include "support/fake_ui.h"

namespace plenova::shell {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

class TextHistoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a modifiable
        // string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "plenova-dic-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        file = (root / "MojiRireki.txt").string();
    }
    void TearDown() override { fs::remove_all(root); }

    // Binary mode keeps the "\r\n" pairs as given, and the temporary stream closes at the end of
    // the statement, so the bytes are in the file before it is read.
    void WriteRaw(const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
    std::string ReadRaw() {
        std::string s;
        // A fatal ASSERT needs a function returning void, so this helper can only use EXPECT.
        EXPECT_TRUE(platform::ReadWholeFile(file, 1 << 24, s));
        return s;
    }
    static TextHistory Make(const Texts& mostRecentFirst) {
        TextHistory h;
        // Each write puts its text in front, so the oldest goes first: for {"x", "abc", "y"} the
        // writes are y, abc, x.
        for (auto it = mostRecentFirst.rbegin(); it != mostRecentFirst.rend(); ++it)
            Dic_Operation("WRITE", *it, h, nullptr, false);
        return h;
    }

    fs::path root;
    std::string file;
};

TEST_F(TextHistoryTest, AddingMovesCaseAndWidthVariantsToTheFrontInTheirNewForm) {
    TextHistory h = Make({"x", "abc", "y"});
    EXPECT_EQ(Dic_Operation("WRITE", "ABC", h, nullptr, false), -1);
    EXPECT_EQ(h.texts(), (Texts{"ABC", "x", "y"}));

    h = Make({"x", "abc", "y"});
    Dic_Operation("write", "ａｂｃ", h, nullptr, false);
    EXPECT_EQ(h.texts(), (Texts{"ａｂｃ", "x", "y"}));

    // Japanese texts, half-width katakana against full width.
    h = Make({"ｶﾞｰﾄﾞ", "足場"});
    // The five half-width characters, with separate voicing marks, must compare equal to three
    // full-width ones.
    Dic_Operation("WRITE", "ガード", h, nullptr, false);
    EXPECT_EQ(h.texts(), (Texts{"ガード", "足場"}));

    EXPECT_EQ(Dic_Operation("WRITE", "", h, nullptr, false), 0);
    EXPECT_EQ(h.size(), 2u);
}

TEST_F(TextHistoryTest, AddingKeepsAtMostFiveThousandEntries) {
    TextHistory h;
    // Writes t0 to t5002, three more than the limit of 5000, so t0, t1 and t2 fall off the end and
    // t3 becomes the last entry.
    for (int i = 0; i < 5003; ++i) Dic_Operation("WRITE", "t" + std::to_string(i), h, nullptr, 0);
    ASSERT_EQ(h.size(), TextHistory::kMaxEntries);
    EXPECT_EQ(h[0].text, "t5002");
    EXPECT_EQ(h[4999].text, "t3");
    // Re-adding a present entry removes it first and drops nothing else.
    Dic_Operation("WRITE", "t100", h, nullptr, false);
    EXPECT_EQ(h.size(), TextHistory::kMaxEntries);
    EXPECT_EQ(h[0].text, "t100");
    EXPECT_EQ(h[4999].text, "t3");
}

TEST_F(TextHistoryTest, CompletionMatchesFullWidthPrefixesRespectingCase) {
    TextHistory h = Make({"abc", "a", "ａｂｄ", "zab"});
    platform::ListBoxModel list;
    list.addItem("old");
    // "a" is too short and "zab" has the prefix in the wrong place. The full-width entry matches
    // because both sides are compared in full width, yet it is listed as stored.
    EXPECT_EQ(Dic_Operation("READ", "ab", h, &list, false), -1);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.itemText(0), "abc");
    EXPECT_EQ(list.itemText(1), "ａｂｄ");

    EXPECT_EQ(Dic_Matches(h, "").size(), 4u);  // an empty prefix lists everything

    // The cases returning 0 cover a difference in case, the prefix as its own only match, no match
    // at all and an empty history.
    struct Case {
        Texts history;
        std::string prefix;
    };
    // The prefix comparison respects case; the prefix itself as the only match lists nothing.
    for (const Case& c :
         {Case{{"ABC"}, "ab"}, Case{{"abc"}, "abc"}, Case{{"abc"}, "ｘ"}, Case{{}, ""}}) {
        TextHistory one = Make(c.history);
        platform::ListBoxModel kept;
        kept.addItem("old");
        EXPECT_EQ(Dic_Operation("READ", c.prefix, one, &kept, false), 0) << c.prefix;
        EXPECT_EQ(kept.count(), 1) << "the list is left alone";
    }
    // The only match equal to the prefix in full width but not as typed is still offered.
    for (const Case& c : {Case{{"ａｂｃ"}, "abc"}, Case{{"abc"}, "ａｂｃ"}}) {
        TextHistory one = Make(c.history);
        platform::ListBoxModel offered;
        EXPECT_EQ(Dic_Operation("READ", c.prefix, one, &offered, false), -1) << c.prefix;
        ASSERT_EQ(offered.count(), 1);
        EXPECT_EQ(offered.itemText(0), c.history[0]);
    }
}

TEST_F(TextHistoryTest, MultiLineTextsAreAddedLineByLine) {
    TextHistory h = Make({"z"});
    // Lines are added from top to bottom, so the last one ends up in front. Outer blanks are
    // trimmed and the empty line adds no entry.
    Dic_AddText(h, "  A\r\n\r\nB  ", nullptr, false);
    EXPECT_EQ(h.texts(), (Texts{"B", "A", "z"}));
}

TEST_F(TextHistoryTest, ListBoxIsRefilledForNewTextsAndSelectedForKnownOnes) {
    TextHistory h = Make({"b", "a"});
    platform::ListBoxModel list;
    Dic_SetList(h, list, "", false);
    list.setListIndex(1);  // "a"
    // The refill moves "a" from row 1 to row 2, so the selection has to follow the text and not
    // the row number.
    Dic_Operation("WRITE", "c", h, &list, false);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.itemText(0), "c");
    EXPECT_EQ(list.selectedText(), "a") << "the previous selection stays";

    Dic_Operation("WRITE", "d", h, &list, true);
    EXPECT_EQ(list.selectedText(), "d");

    // A known text: the list is not refilled, only its entry is selected.
    Dic_Operation("WRITE", "b", h, &list, true);
    // The history is now b, d, c, a while the list still shows d, c, b, a, so a row number can't
    // be used as a history index here.
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.itemText(0), "d");
    EXPECT_EQ(list.selectedText(), "b");
    EXPECT_EQ(h[0].text, "b");
}

TEST_F(TextHistoryTest, FileRoundTripWritesUtf8WithTheHeaderLine) {
    TextHistory h = Make({"足場の高さ", "ABC", "ｶﾅ"});
    ASSERT_TRUE(Dic_FileReadWrite("WRITE", file, h, nullptr));
    EXPECT_EQ(ReadRaw(), "\"辞書名\",\"\"\r\n足場の高さ\r\nABC\r\nｶﾅ\r\n");

    TextHistory next;  // the next run
    ASSERT_TRUE(Dic_FileReadWrite("read", file, next, nullptr));
    EXPECT_EQ(next.texts(), h.texts());

    TextHistory empty;
    ASSERT_TRUE(Dic_FileReadWrite("WRITE", file, empty, nullptr));
    EXPECT_EQ(ReadRaw(), "\"辞書名\",\"\"\r\n");

    // Texts in double quotes of their own keep them: reading takes one pair off a line.
    TextHistory quoted = Make({"\"注意\"", "\",\"", "\"", "a\"b\""});
    // A text that starts and ends with a quote gets an extra pair, which reading takes off again.
    // A lone quote and a"b" have no enclosing pair to lose, so they are written bare.
    ASSERT_TRUE(Dic_FileReadWrite("WRITE", file, quoted, nullptr));
    EXPECT_EQ(ReadRaw(), "\"辞書名\",\"\"\r\n\"\"注意\"\"\r\n\"\",\"\"\r\n\"\r\na\"b\"\r\n");
    TextHistory back;
    ASSERT_TRUE(Dic_FileReadWrite("READ", file, back, nullptr));
    EXPECT_EQ(back.texts(), quoted.texts());
}

TEST_F(TextHistoryTest, ReadingAcceptsCp932QuotesDuplicatesAndLimits) {
    WriteRaw(
        platform::Utf8ToCp932("\"辞書名\",\"古い\"\r\n\"x\"\r\n\r\n仮囲い\r\nX\r\n\"\"\r\nゲート"));
    TextHistory h;
    ASSERT_TRUE(Dic_FileReadWrite("READ", file, h, nullptr));
    // The header is skipped whatever its second field holds, the blank line and the empty quotes
    // add nothing, and "X" is dropped as a duplicate of "x" without moving it. The last line
    // counts even without a line break.
    EXPECT_EQ(h.texts(), (Texts{"x", "仮囲い", "ゲート"}));

    std::string big = "\"辞書名\",\"\"\r\n";
    for (int i = 0; i < 40000; ++i) big += "line" + std::to_string(i) + "\r\n";
    WriteRaw(big);
    ASSERT_TRUE(Dic_FileReadWrite("READ", file, h, nullptr));
    // Reading replaces the three earlier entries and stops after 32000 of the 40000 lines, keeping
    // file order.
    ASSERT_EQ(h.size(), TextHistory::kMaxReadLines);
    EXPECT_EQ(h[31999].text, "line31999");
    ASSERT_TRUE(Dic_FileReadWrite("WRITE", file, h, nullptr));
    TextHistory back;
    ASSERT_TRUE(Dic_FileReadWrite("READ", file, back, nullptr));
    // Reading would accept up to 32000 lines, so the cut to 5000 shows that writing applies the
    // smaller limit.
    EXPECT_EQ(back.size(), TextHistory::kMaxEntries);
}

TEST_F(TextHistoryTest, UnreadableAndUnwritableFilesAreReportedAndChangeNothing) {
    testing::FakeUi ui;
    TextHistory h = Make({"keep"});
    EXPECT_FALSE(Dic_FileReadWrite("READ", (root / "missing.txt").string(), h, &ui));
    EXPECT_EQ(h.texts(), (Texts{"keep"}));
    // Must be fatal, since the next line indexes the first log entry.
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(ui.log[0].title, "File Open Error (" + (root / "missing.txt").string() + ")");

    // The folder "no" was never created, so the file can't be opened for writing and a second
    // message is logged.
    EXPECT_FALSE(Dic_FileReadWrite("WRITE", (root / "no" / "dir.txt").string(), h, &ui));
    EXPECT_EQ(ui.log.size(), 2u);
}

}  // namespace
}  // namespace plenova::shell
