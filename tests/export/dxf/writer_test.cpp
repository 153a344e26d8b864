// The text of the DXF file: numbers, entity lines, layers and buckets.

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <locale>

#include "dxf_test_support.h"
#include "export/dxf/dxf_writer.h"
#include "platform/text_codec.h"

namespace plenova::exports::dxf {
namespace {

using namespace testing;

// Captures everything a writer sends to its sink as one string, which most tests below compare
// byte by byte or split into lines or entities. The inner block is needed: the writer passes its
// text on in portions, and the last one is sure to have arrived only when the writer is gone.
// Returning from inside the block could lose the end of the text.
std::string Write(const std::function<void(DxfTextWriter&)>& f) {
    std::string out;
    {
        DxfTextWriter w([&out](std::string_view s) { out.append(s); });
        f(w);
    }
    return out;
}

// Every line gets its CR LF, the last one included, as in the written file.
std::string Crlf(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// Seven significant digits, trailing zeros dropped, a space or minus in front and a space behind.
// Exponent form starts below 1E-04 and from 1E+07: 12345678 has exponent 7 and its digits round to
// 1.234568, while 9999999 has exponent 6 and stays plain. Negative zero must look like zero.
TEST(DxfNumber, FormatTable) {
    const struct {
        float v;
        const char* text;
    } cases[] = {
        {1500, " 1500 "},
        {-0.25f, "-0.25 "},
        {1234.5678f, " 1234.568 "},
        {1e7f, " 1E+07 "},
        {5e-5f, " 5E-05 "},
        {-0.0f, " 0 "},
        {0, " 0 "},
        {-2500.5f, "-2500.5 "},
        {9999999, " 9999999 "},  // seven digits: still plain
        {12345678, " 1.234568E+07 "},
        {0.0001f, " 0.0001 "},  // exponent −4: still plain
        {1e-12f, " 1E-12 "},
        {3e38f, " 3E+38 "},
        {100.1f, " 100.1 "},  // the single's digits beyond seven are not shown
        {-35.35534f, "-35.35534 "},
    };
    for (const auto& c : cases) EXPECT_EQ(Dxf_FormatNumber(c.v), c.text) << c.v;
}

// The format is "%.7g" of the single's exact value with "E" for "e": the library's exact
// formatting is the reference for floats of every magnitude, ties and powers of ten included.
TEST(DxfNumber, AgreesWithExactFormattingEverywhere) {
    // The sign is written by hand and the digits come from the absolute value. As -0.0 < 0 is
    // false, negative zero gets the space. std::to_chars ignores locales, so the reference holds
    // on any machine.
    auto reference = [](float v) {
        char buf[48];
        buf[0] = v < 0 ? '-' : ' ';
        char* end =
            std::to_chars(buf + 1, buf + 40, std::fabs(v), std::chars_format::general, 7).ptr;
        for (char* p = buf + 1; p < end; ++p)
            if (*p == 'e') *p = 'E';
        *end++ = ' ';
        return std::string(buf, end);
    };
    std::vector<float> values;
    // The powers run from 1E-45, which rounds to the smallest single above zero, to 1E+38, the
    // last power of ten a single can hold.
    for (int k = -45; k <= 38; ++k) {
        const float p = static_cast<float>(std::pow(10.0, k));
        for (float v = p; values.size() % 7 != 6; v = std::nextafter(v, 0.f)) values.push_back(v);
        for (float v = p; values.size() % 7 != 6;
             v = std::nextafter(v, std::numeric_limits<float>::infinity()))
            values.push_back(v);
        values.push_back(static_cast<float>(9999999.5 * std::pow(10.0, k - 6)));
        // Halfway between two results of seven digits. At k = 6 the single holds 1234567.5
        // exactly, a true tie, and the expected text is 1234568.
        values.push_back(static_cast<float>(1234567.5 * std::pow(10.0, k - 6)));
    }
    uint32_t bits = 12345;
    for (int i = 0; i < 2000000; ++i) {
        bits = bits * 1664525u + 1013904223u;  // every finite single, both signs
        float v;
        // Copying the bytes reads the pattern as a float without breaking the aliasing rules.
        // Patterns for infinity and NaN are left out.
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) values.push_back(v);
    }
    for (int i = -20000; i <= 20000; ++i) values.push_back(i * 0.5f);  // halves of whole mm
    int mismatches = 0;
    for (float v : values) {
        const std::string got = Dxf_FormatNumber(v);
        // The counter rises only on a mismatch, so the first nine are printed and the rest just
        // counted. Hexfloat shows the exact value, which the decimal text would round.
        if (got != reference(v) && ++mismatches < 10)
            ADD_FAILURE() << std::hexfloat << v << ": " << got << " vs " << reference(v);
    }
    EXPECT_EQ(mismatches, 0);
}

// A numeric punctuation that writes "," as the decimal point, as a user's locale may.
struct CommaDecimal : std::numpunct<char> {
    // With this facet in use, 1234.568 would come out as 1.234,568.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// Changes the C++ global locale and the C numeric locale separately, because formatting code may
// depend on either. Both are put back before the comparison, so later tests run in the locale they
// expect.
TEST(DxfNumber, UserLocaleDoesNotChangeTheBytes) {
    auto write = [] {
        return Write([](DxfTextWriter& w) {
            DxfFaceRec f;
            f.Vtx = {PointXYZ{1234.5678f, -0.25f, 1e7f}, PointXYZ{1500, 0.5f, 2}, PointXYZ{3, 4, 5},
                     PointXYZ{6, 7, 8}};
            Dxf_WriteFace(w, "立体", f);
        });
    };
    const std::string plain = write();
    // The new locale owns the facet and deletes it, so there is no delete here. A locale built
    // this way has no name, which is why the C side needs its own setlocale call.
    const std::locale before =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const char* c = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, since a later setlocale call may overwrite the string behind the pointer.
    const std::string cBefore = c ? c : "C";
    // Any installed locale with a comma decimal point, when the system has one.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ja_JP.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) break;
    const std::string localised = write();
    std::setlocale(LC_NUMERIC, cBefore.c_str());
    std::locale::global(before);
    EXPECT_EQ(localised, plain);
    // Equal texts could both be wrong, so the plain one is also checked for a point and no
    // grouping.
    EXPECT_NE(plain.find(" 1234.568 \r\n"), std::string::npos);
}

// Fifteen pairs of code and value: type, layer, colour and four corners of three coordinates. In a
// coordinate code the tens digit gives the axis and the units digit the corner, so 23 is Y of the
// fourth corner.
TEST(DxfWriter, FaceOnLayerIsThirtyLines) {
    const std::string layer = DxfLayerText("立体");
    const std::string text = Write([&](DxfTextWriter& w) {
        DxfFaceRec f;
        f.Vtx = {PointXYZ{0, 0, 0}, PointXYZ{1000, 0, 0}, PointXYZ{1000, 500, 0},
                 PointXYZ{0, 500, 0}};
        EXPECT_TRUE(Dxf_WriteFace(w, layer, f));
    });
    EXPECT_EQ(text,
              Crlf({"0",  "3DFACE", "8",  layer,    "62", "8",   "10", " 0 ",   "20", " 0 ",
                    "30", " 0 ",    "11", " 1000 ", "21", " 0 ", "31", " 0 ",   "12", " 1000 ",
                    "22", " 500 ",  "32", " 0 ",    "13", " 0 ", "23", " 500 ", "33", " 0 "}));
    // The layer is written in CP932.
    EXPECT_EQ(layer, "\x97\xa7\x91\xcc");
}

// A 3DFACE has four corners, so the caller passes the first again as number 4. Three leading pairs
// and three corners take 6 + 18 = 24 lines, which puts the fourth corner at index 24.
TEST(DxfWriter, TriangleRepeatsItsFirstCorner) {
    DxfModel m;
    const int32_t b = m.openBucket(1);
    m.Dxf_FaceVertex(b, 1, 1, 2, 3);
    m.Dxf_FaceVertex(b, 2, 4, 5, 6);
    m.Dxf_FaceVertex(b, 3, 7, 8, 9);
    m.Dxf_FaceVertex(b, 4, 1, 2, 3);
    DxfLayerTable layers;
    // Gives "A" number 1, the number the bucket was opened with. Without it the bucket would have
    // no layer and nothing would be written.
    layers.Dxf_LayerNo("A");
    const auto l = Lines(Write([&](DxfTextWriter& w) { Dxf_WriteBuckets(w, m, layers); }));
    ASSERT_EQ(l.size(), 30u);
    EXPECT_EQ((std::vector<std::string>(l.begin() + 24, l.end())),
              (std::vector<std::string>{"13", " 1 ", "23", " 2 ", "33", " 3 "}));
}

// Eight pairs make 16 lines: type, layer and six coordinates, without the colour pair a face has.
TEST(DxfWriter, LineEndsWithItsSecondPoint) {
    DxfLineRec line;
    line.Vtx = {PointXYZ{0, 0, 0}, PointXYZ{0, 0, -2500.5f}};
    const auto l = Lines(Write([&](DxfTextWriter& w) { Dxf_WriteLine(w, "L", line); }));
    ASSERT_EQ(l.size(), 16u);
    EXPECT_EQ(l[0], "0");
    EXPECT_EQ(l[1], "LINE");
    EXPECT_EQ(l[14], "31");
    EXPECT_EQ(l[15], "-2500.5 ");
}

// One bad coordinate drops the whole entity, not just the corner. Three faces and three lines go
// in with NaN or an infinity, and the finite face added last must still come out.
TEST(DxfWriter, NonFiniteGeometryIsDropped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    DxfModel m;
    const int32_t b = m.openBucket(1);
    for (float bad : {nan, inf, -inf}) {
        for (int16_t n = 1; n <= 4; ++n) m.Dxf_FaceVertex(b, n, n == 3 ? bad : 1.f, 2, 3);
        m.Dxf_LineVertex(b, 1, 0, 0, 0);
        m.Dxf_LineVertex(b, 2, 0, bad, 0);
    }
    for (int16_t n = 1; n <= 4; ++n) m.Dxf_FaceVertex(b, n, float(n), 0, 0);
    DxfLayerTable layers;
    layers.Dxf_LayerNo("A");
    const std::string text = Write([&](DxfTextWriter& w) { Dxf_WriteBuckets(w, m, layers); });
    EXPECT_EQ(Lines(text).size(), 30u);  // only the finite face
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
}

// Numbers start at 1 and follow the order of first use. A repeated name returns its old number
// without raising the count, and case matters.
TEST(DxfLayers, NamesKeepTheirIndex) {
    DxfLayerTable t;
    EXPECT_EQ(t.Dxf_LayerNo("A"), 1);
    EXPECT_EQ(t.Dxf_LayerNo("B"), 2);
    EXPECT_EQ(t.Dxf_LayerNo("A"), 1);
    EXPECT_EQ(t.Dxf_LayerNo("a"), 3);
    EXPECT_EQ(t.DxfLayerCnt(), 3);
    EXPECT_EQ(t.DxfLayerName(2), "B");
}

// Each control character gives one underscore, so CR LF gives two. A character missing from CP932
// becomes a single question mark, though it takes four bytes in UTF-8.
TEST(DxfLayers, ControlCharactersBecomeUnderscores) {
    EXPECT_EQ(DxfLayerText("1F\r\nslab"), "1F__slab");
    EXPECT_EQ(DxfLayerText("A\xF0\x9F\x98\x80"), "A?");  // not in CP932
    EXPECT_EQ(DxfLayerText("仮 囲い"), platform::Utf8ToCp932("仮 囲い"));
}

// The line goes into the first bucket before the face, yet the face must be written first. With
// one name in the table, layer numbers 0 and 7 both match nothing.
TEST(DxfWriter, BucketsWriteFacesBeforeLinesAndSkipBucketsWithoutLayer) {
    DxfModel m;
    DxfLayerTable layers;
    const int32_t b1 = m.openBucket(layers.Dxf_LayerNo("A"));
    m.Dxf_LineVertex(b1, 1, 0, 0, 0);
    m.Dxf_LineVertex(b1, 2, 1, 0, 0);
    for (int16_t n = 1; n <= 4; ++n) m.Dxf_FaceVertex(b1, n, 0, float(n), 0);
    const int32_t b2 = m.openBucket(0);  // no layer: not written
    for (int16_t n = 1; n <= 4; ++n) m.Dxf_FaceVertex(b2, n, 5, float(n), 0);
    const int32_t b3 = m.openBucket(7);  // beyond the table: not written
    m.Dxf_LineVertex(b3, 1, 0, 0, 0);
    m.Dxf_LineVertex(b3, 2, 1, 0, 0);
    const auto e = Entities(Write([&](DxfTextWriter& w) { Dxf_WriteBuckets(w, m, layers); }));
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].type, "3DFACE");
    EXPECT_EQ(e[1].type, "LINE");
}

TEST(DxfWriter, LargeOutputReachesTheSinkInOrder) {
    std::string out;
    std::size_t calls = 0;
    {
        DxfTextWriter w([&](std::string_view s) {
            out.append(s);
            ++calls;
        });
        for (int i = 0; i < 100000; ++i) w.number(float(i));
    }
    // More than one call shows that the text is passed on in portions. The checks after it show
    // that no number is lost or cut where two portions meet.
    EXPECT_GT(calls, 1u);
    const auto l = Lines(out);
    ASSERT_EQ(l.size(), 100000u);
    EXPECT_EQ(l[99999], " 99999 ");
}

// Extents have one fixed decimal and no padding spaces, unlike entity coordinates: -1.26 gives
// -1.3 and 0.04 gives 0.0. The arguments are the lowest X, Y, Z, then the highest, written as
// given even where the lowest Z is above the highest.
TEST(DxfHelpers, HeaderWritesExtentsWithOneDecimal) {
    const auto l = Lines(
        Write([](DxfTextWriter& w) { Dxf_OutHeader(w, -1.26f, 0, 3.04f, 1500, 2.96f, 0.04f); }));
    ASSERT_EQ(l.size(), 54u);
    EXPECT_EQ(
        (std::vector<std::string>(l.begin(), l.begin() + 8)),
        (std::vector<std::string>{"0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1014"}));
    EXPECT_EQ((std::vector<std::string>(l.begin() + 36, l.end())),
              (std::vector<std::string>{"9", "$EXTMIN", "10", "-1.3", "20", "0.0", "30", "3.0", "9",
                                        "$EXTMAX", "10", "1500.0", "20", "3.0", "30", "0.0", "0",
                                        "ENDSEC"}));
}

// Known words are replaced inside the name and the rest is kept, as the digits show. A comma
// becomes a hyphen, and 建物 changes only as part of 近隣建物.
TEST(DxfHelpers, RomajiLayerNames) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"足場板", "Ashibaita"},  // the longer word first
        {"2階足場", "2FAshiba"},
        {"タワークレーン1号機", "TC1GOUKI"},
        {"仮囲い,ゲート", "Karikakoi-Gate"},
        {"近隣建物", "Kinrin"},
        {"建物", "建物"},
    };
    for (const auto& c : cases) EXPECT_EQ(Dxf_LayerRomaji(c.in), c.out) << c.in;
}

// In the first entry just the second comma separates, so the key keeps its own comma and loses its
// quotes and outer spaces. The entry without a comma is dropped, leaving three.
TEST(DxfHelpers, NameListSplitsAtTheLastComma) {
    const auto list = Dxf_ReadBuiList({"\"A,1\" , 柱", "B,梁 ", "no comma", "C\t壁,床"});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.at("A,1"), "柱");
    EXPECT_EQ(list.at("B"), "梁");
    // The last comma becomes a tab and the line is split at tabs: key and value are the first
    // two parts.
    EXPECT_EQ(list.at("C"), "壁");
}

}  // namespace
}  // namespace plenova::exports::dxf
