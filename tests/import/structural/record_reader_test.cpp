/*
 * Checks how structural input text becomes records and how records become fields.
 * Inp_ReadRecordsText cuts text into records and orders them by the code list, and Inp_ReadRecords
 * does the same for a CP932 file. Rec_Split and Rec_SplitValues then expand repeats such as 3*G1,
 * and the Tori functions expand ranges such as 1F:4F. Most rules sit in parameter tables, one row
 * per rule; single tests cover files, limits and sorting.
 */
#include "import/structural/record_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/text_codec.h"
#include "support/fake_ui.h"

using namespace plenova::import::structural;

namespace {

// The records in handling order.
std::vector<std::string> Sorted(std::string_view text) {
    // order holds indices into records, so comparing this list checks the record texts and their
    // sequence together.
    InputRecords r = Inp_ReadRecordsText(text, MainInputCodes());
    std::vector<std::string> out;
    for (int32_t i : r.order) out.push_back(r.records[i]);
    return out;
}

using Lines = std::vector<std::string>;

struct ReaderCase {
    // Used as the test name suffix, so it must be unique and made of letters and digits, without
    // blanks.
    const char* name;
    const char* text;
    Lines expected;  // records in handling order
};

class ReaderRules : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderRules, ReadsRecords) {
    EXPECT_EQ(Sorted(GetParam().text), GetParam().expected);
}

// A line without a code is stored as the current code, one blank and the whole line, so "GMD1"
// followed by "  1F" gives three blanks. A code standing alone yields no record itself. A
// continuation replaces only the "&", so a blank between the joined parts has to come from the
// input.
INSTANTIATE_TEST_SUITE_P(
    Table, ReaderRules,
    ::testing::Values(
        ReaderCase{"CodeAloneThenFields",
                   "GMD1\n  1F G1 * H-300*150*6.5*9\n",
                   {"GMD1   1F G1 * H-300*150*6.5*9"}},
        ReaderCase{
            "Continuation", "GMD1 1F G1\n& H-300*150*6.5*9\n", {"GMD1 1F G1 H-300*150*6.5*9"}},
        ReaderCase{"ContinuationJoinsWithoutBlank", "GMD1 1F G1\n&X\n", {"GMD1 1F G1X"}},
        ReaderCase{"UnlistedCodeAndItsLinesDropped",
                   "XYZ1 1 2 3\n   4 5 6\n   7 8 9\nPLM1 2F Y1 X1:X4 G1\n",
                   {"PLM1 2F Y1 X1:X4 G1"}},
        ReaderCase{"FourCharacterLineStartsErrorState",
                   "PLM1 2F Y1 X1 G1\n  12\n   3F Y2\n   4F Y3\nPLM1 5F Y1 X1 G2\n",
                   // The last error record is stored under the error state's own code,
                   // which no word of the code list names: it sorts after every code.
                   {"PLM1 2F Y1 X1 G1", "Err1   12", "Err1    3F Y2", "PLM1 5F Y1 X1 G2",
                    "Err1    4F Y3"}},
        ReaderCase{"BackslashCutsRemark", "SHA3 X 600 Y 800 \\ remark\n", {"SHA3 X 600 Y 800 "}},
        ReaderCase{"EndStopsReading", "TIT1 /A/B/C/D/E/\nEND\nTIT2 after\n", {"TIT1 /A/B/C/D/E/"}},
        ReaderCase{"CommentsAndBlankLinesSkipped", "* remark\n\n   \nSHA1 3 4 2\n", {"SHA1 3 4 2"}},
        ReaderCase{"LinesBeforeFirstCodeSkipped", "   1 2 3\nSHA1 3 4 2\n", {"SHA1 3 4 2"}},
        ReaderCase{"EveryFurtherLineIsARecord",
                   "GMD2\n 1F G1\n 2F G2\n 3F G3\n",
                   {"GMD2  1F G1", "GMD2  2F G2", "GMD2  3F G3"}},
        ReaderCase{"UpperCasesAsciiAndFullWidthOnly", "sha2 x a:c ａｂ ä\n", {"SHA2 X A:C ＡＢ ä"}},
        ReaderCase{"SortedByCodeList",
                   "GMD1 1F G1\nSHA1 1 1 1\nTIT1 /a/\n",
                   {"TIT1 /A/", "SHA1 1 1 1", "GMD1 1F G1"}},
        ReaderCase{"BasbIsAMemberAfterEveryWordCode",
                   "BASB 1\nSJN1 x\nTIT1 t\n",
                   {"TIT1 T", "SJN1 X", "BASB 1"}},
        ReaderCase{"CrLfAndCrEndLines",
                   "SHA1 3 4 2\r\nSHA3 X 1\rGMD1 G\r\n",
                   {"SHA1 3 4 2", "SHA3 X 1", "GMD1 G"}},
        ReaderCase{"EmptyInput", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Within one code the sequence number decides, and equal numbers keep reading order: A is 1, B is
// 2 and C, after the break by SHA1, is 1 again, which gives A, C, B.
TEST(RecordReader, TwoRunsOfOneCodeInterleaveBySequence) {
    // The second run of GMD1 starts its sequence at 1 again.
    EXPECT_EQ(Sorted("GMD1 A\nGMD1 B\nSHA1 1 1 1\nGMD1 C\n"),
              (Lines{"SHA1 1 1 1", "GMD1 A", "GMD1 C", "GMD1 B"}));
}

TEST(RecordReader, ManyRecordsOfOneCodeKeepTheirPlaceBeforeTheNextCode) {
    // More than a thousand records of one code still come before the next code's records.
    std::string text = "GMD2 1F X\n";
    // GMD2 is read first yet has to end up last, so the code's position must outweigh any sequence
    // number, here up to 1500.
    for (int i = 0; i < 1500; ++i) text += "GMD1 G" + std::to_string(i) + "\n";
    auto sorted = Sorted(text);
    ASSERT_EQ(sorted.size(), 1501u);
    EXPECT_EQ(sorted[0], "GMD1 G0");
    EXPECT_EQ(sorted[1499], "GMD1 G1499");
    EXPECT_EQ(sorted[1500], "GMD2 1F X");
}

TEST(RecordReader, CodeListPositions) {
    const CodeList& codes = MainInputCodes();
    EXPECT_EQ(codes.position("TIT1"), 0);
    EXPECT_EQ(codes.position("SHA1"), 2);
    EXPECT_EQ(codes.position("SJN1"), 144);
    EXPECT_TRUE(codes.contains("BASB"));
    EXPECT_TRUE(codes.contains("MAT1"));
    // BASB and MAT1 share one position behind the word codes, so a position does not identify a
    // code.
    EXPECT_EQ(codes.position("BASB"), 146);
    EXPECT_EQ(codes.position("MAT1"), 146);
    EXPECT_FALSE(codes.contains("XYZ1"));
}

TEST(RecordReader, FileIsDecodedFromCp932BeforeCutting) {
    // "ソ" is 83 5C in CP932: its trail byte must not cut the line.
    auto dir = std::filesystem::temp_directory_path() / "plenova_structural_reader";
    std::filesystem::create_directories(dir);
    auto path = (dir / "ferroxa.inp").string();
    {
        // Binary mode keeps the CR LF exactly as written, and the enclosing block closes the
        // stream so that the data is on disk before the reader opens the file.
        std::ofstream f(path, std::ios::binary);
        f << plenova::platform::Utf8ToCp932("TIT1 /ソフト/b/\\ remark\r\n");
    }
    InputRecords r;
    // A file that opens needs no UI, so null is passed here; the test below supplies one to catch
    // the error message.
    ASSERT_TRUE(Inp_ReadRecords(nullptr, path, MainInputCodes(), r));
    ASSERT_EQ(r.records.size(), 1u);
    EXPECT_EQ(r.records[0], "TIT1 /ソフト/B/");
    std::filesystem::remove_all(dir);
}

TEST(RecordReader, MissingFileShowsOpenError) {
    plenova::testing::FakeUi ui;
    InputRecords r;
    EXPECT_FALSE(Inp_ReadRecords(&ui, "/nonexistent/dir/ferroxa.inp", MainInputCodes(), r));
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(ui.log[0].title, "File Open Error (/nonexistent/dir/ferroxa.inp)");
}

struct SplitCase {
    const char* text;
    // 0 leaves the field count as it comes. Any other value here fixes the number of fields after
    // the first: "A B" with 4 is padded with three empty fields, and "A B C D E F" with 2 is cut
    // after C.
    int minimum;
    Lines fields;
};

class SplitRules : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitRules, Splits) {
    std::vector<std::string> fields;
    ASSERT_TRUE(Rec_Split(GetParam().text, fields, GetParam().minimum));
    EXPECT_EQ(fields, GetParam().fields);
}

// A repeat needs a positive whole number before the star: 0*5, -2*5 and A*B stay as they are. So
// does 3*BD-40*80, where a second star follows more text, whereas 3**5 gives 5 three times. An
// empty remainder, as in 2*, repeats the star itself.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitRules,
    ::testing::Values(
        SplitCase{"PLM1 2F Y1 X1:X4 3*G1", 0, {"PLM1", "2F", "Y1", "X1:X4", "G1", "G1", "G1"}},
        SplitCase{"X 2*", 0, {"X", "*", "*"}},
        SplitCase{"X 0*5 A*B 3*BD-40*80", 0, {"X", "0*5", "A*B", "3*BD-40*80"}},
        SplitCase{"X 3**5", 0, {"X", "5", "5", "5"}}, SplitCase{"X -2*5 *", 0, {"X", "-2*5", "*"}},
        SplitCase{"A  B   C", 0, {"A", "B", "C"}}, SplitCase{"A B", 4, {"A", "B", "", "", ""}},
        SplitCase{"A B C D E F", 2, {"A", "B", "C"}}, SplitCase{"A 3*X", 2, {"A", "X", "X"}},
        SplitCase{"", 0, {""}}));

TEST(RecordReader, HugeRepeatIsRefused) {
    // The count is refused instead of building nearly a billion strings, and the old contents are
    // cleared, so a caller that ignores the result sees no stale fields.
    std::vector<std::string> fields{"old"};
    EXPECT_FALSE(Rec_Split("PLM1 999999999*G1", fields));
    EXPECT_TRUE(fields.empty());
    std::vector<double> values{1.0};
    EXPECT_FALSE(Rec_SplitValues("999999999*700", values));
    EXPECT_TRUE(values.empty());
}

TEST(RecordReader, SplitValues) {
    std::vector<double> v;
    // A lone star becomes the value 0 and keeps its place. In 3*50*9 the part after the second
    // star is dropped, leaving 50 three times.
    ASSERT_TRUE(Rec_SplitValues("600 2*700 * 3*50*9 1.5", v));
    EXPECT_EQ(v, (std::vector<double>{600, 700, 700, 0, 50, 50, 50, 1.5}));
}

struct RangeCase {
    const char* name;
    Lines expected;
};

class RangeRules : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeRules, Expands) {
    std::vector<std::string> names;
    ASSERT_TRUE(Tori_ExpandRange(GetParam().name, names));
    EXPECT_EQ(names, GetParam().expected);
    // The old entry shows that the output is replaced, not appended to. Both variants must agree
    // on every row of this table.
    std::vector<std::string> again{"old"};
    ASSERT_TRUE(Tori_ExpandRange2(GetParam().name, again));
    EXPECT_EQ(again, GetParam().expected);
}

// A descending range such as 4:2 succeeds with an empty list and is no error. Text with two colons
// is not a range and stays whole, and floors count through 0F.
INSTANTIATE_TEST_SUITE_P(Table, RangeRules,
                         ::testing::Values(RangeCase{"A:F", {"A", "B", "C", "D", "E", "F"}},
                                           RangeCase{"1F:4F", {"1F", "2F", "3F", "4F"}},
                                           RangeCase{"-1F:1F", {"-1F", "0F", "1F"}},
                                           RangeCase{"1:3", {"1", "2", "3"}},
                                           RangeCase{"X1", {"X1"}}, RangeCase{"A:B:C", {"A:B:C"}},
                                           RangeCase{"4:2", {}}, RangeCase{"4F:2F", {}}));

TEST(RecordReader, HugeRangeIsRefused) {
    std::vector<std::string> names;
    EXPECT_FALSE(Tori_ExpandRange("1:99999999", names));
    EXPECT_TRUE(names.empty());
    names = {"old"};
    // X1 comes before the refused range, yet the result is empty: a failure leaves no partial
    // list.
    EXPECT_FALSE(Tori_ExpandList("X1 1:99999999", names));
    EXPECT_TRUE(names.empty());
    names = {"old"};
    EXPECT_FALSE(Tori_ExpandList("1F:40000F 1F:40000F", names));
    EXPECT_TRUE(names.empty());
}

TEST(RecordReader, SplitValuesVariantDropsALoneStar) {
    std::vector<double> v{9};
    // Dropping the star gives seven values where Rec_SplitValues gives eight, so everything after
    // it moves up one place.
    ASSERT_TRUE(Rec_SplitValues2("600 2*700 * 3*50*9 1.5", v));
    EXPECT_EQ(v, (std::vector<double>{600, 700, 700, 50, 50, 50, 1.5}));
    EXPECT_FALSE(Rec_SplitValues2("999999999*700", v));
    EXPECT_TRUE(v.empty());
}

// Here the name of a RangeCase holds a whole blank-separated list. In -1:1 the first end is not
// above 0, so the characters from "-" to "1" are listed, with "." and "/" between them. X1:X4
// likewise runs from X to X and gives a single X. Two blanks in a row produce an empty name,
// whereas Rec_Split skips them.
class ListRules : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ListRules, Expands) {
    std::vector<std::string> names{"old"};
    ASSERT_TRUE(Tori_ExpandList(GetParam().name, names));
    EXPECT_EQ(names, GetParam().expected);
}

// The list variant decides by the value of the first end: floors when both ends end in "F"
// (every "F" removed before reading), numbers when the first end is above 0, else characters
// by code from the first end's first character to the second's.
INSTANTIATE_TEST_SUITE_P(
    Table, ListRules,
    ::testing::Values(RangeCase{"X1 1F:3F A:C 2:4",
                                {"X1", "1F", "2F", "3F", "A", "B", "C", "2", "3", "4"}},
                      RangeCase{"1FF:2F", {"1F", "2F"}}, RangeCase{"3:1", {}},
                      RangeCase{"-1:1", {"-", ".", "/", "0", "1"}}, RangeCase{"X1:X4", {"X"}},
                      RangeCase{"C:A", {}}, RangeCase{"", {}}, RangeCase{"A  B", {"A", "", "B"}}));

}  // namespace
