// Reading ST-Bridge data: value conversions, decoding, the reader frame, members and sections.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <string>
#include <vector>

#include "import/stbridge/stb_reader.h"
#include "platform/text_codec.h"
#include "support/fake_ui.h"

using namespace plenova::import::stbridge;

namespace {

// A model element wrapped into an ST-Bridge document.
std::string Doc(const std::string& model) {
    // The argument goes in as it stands, with no escaping, so it must already be well-formed
    // markup for the children of StbModel. Tests of the document frame itself, such as FrameRules,
    // write their text out instead.
    return "<?xml version=\"1.0\"?><ST_BRIDGE version=\"1.4.00\"><StbModel>" + model +
           "</StbModel></ST_BRIDGE>";
}

// Stb_ReadXmlBytes answers -1 when the text is taken and 0 when it is refused, so this helper
// suits only texts that must be read. The check is an EXPECT: after a failure the model is still
// returned and the caller's own checks run too. Without a ui, a test can't see which messages the
// reader gave.
StbModel Read(const std::string& text, plenova::testing::FakeUi* ui = nullptr) {
    StbModel m;
    EXPECT_EQ(Stb_ReadXmlBytes(m, {ui, "Plenova"}, text), -1);
    return m;
}

TEST(StbValue, ConvertsRealFilesValuesLocaleFree) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // The value column counts only where ok is true. The refused rows mark the borders of the
    // format: a comma is no decimal point, the words INF and NaN and hexadecimal are no numbers,
    // 1e99 is beyond the float range, and an exponent needs digits. Blanks around a number and a
    // leading plus are accepted.
    const Case reals[] = {
        {"6.1531E-07", true, 6.1531E-07f},
        {"9.18454765366783E-14", true, 9.18454765366783E-14f},
        {" 12.5 ", true, 12.5f},
        {"+3", true, 3.0f},
        {"-0.5e1", true, -5.0f},
        {"1,5", false, 0},
        {"INF", false, 0},
        {"NaN", false, 0},
        {"1e99", false, 0},
        {"", false, 0},
        {"0x10", false, 0},
        {"1e", false, 0},
    };
    for (const Case& c : reals) {
        float f = 0;
        EXPECT_EQ(StbValue::Real(c.text, f), c.ok) << c.text;
        if (c.ok) EXPECT_FLOAT_EQ(f, c.value) << c.text;
    }
    struct IntCase {
        const char* text;
        bool ok;
        int32_t value;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The value
    // 2147483647 must come out exactly; a route through float would round it to 2147483648, which
    // is the first value refused as too large.
    const IntCase ints[] = {{"2.5", true, 2},
                            {"3.5", true, 4},
                            {"-2.5", true, -2},
                            {"1E3", true, 1000},
                            {"2147483647", true, 2147483647},
                            {"2147483648", false, 0},
                            {"12a", false, 0}};
    for (const IntCase& c : ints) {
        int32_t v = 0;
        EXPECT_EQ(StbValue::Int32(c.text, v), c.ok) << c.text;
        if (c.ok) EXPECT_EQ(v, c.value) << c.text;
    }
    // An int16_t ends at 32767, so 40000 must be refused and not wrapped to a negative count.
    int16_t count = 0;
    EXPECT_FALSE(StbValue::Int16("40000", count));
    struct FlagCase {
        const char* text;
        bool ok;
        int16_t value;
    };
    // True is stored as -1, not 1, so code that uses a flag must test against zero or -1. The
    // words are matched in any letter case, the digits 1 and 0 are accepted as well, and other
    // words are refused.
    const FlagCase flags[] = {{"True", true, -1}, {"false", true, 0}, {"TRUE", true, -1},
                              {"1", true, -1},    {"0", true, 0},     {"yes", false, 0}};
    for (const FlagCase& c : flags) {
        // The start value 7 is neither flag result, so a conversion that reports success without
        // writing its output fails the check below.
        int16_t v = 7;
        EXPECT_EQ(StbValue::Flag(c.text, v), c.ok) << c.text;
        if (c.ok) EXPECT_EQ(v, c.value) << c.text;
    }
}

// Plain whole numbers (most values of a file) are read the same as by the general number
// reading: bit for bit in float, with signs, leading zeros, negative zero and the nine-digit
// boundary; broken ones are still refused.
TEST(StbValue, WholeNumbersReadExactlyAsTheGeneralReading) {
    // The reference result comes from std::from_chars, which takes a minus but not a leading plus,
    // hence the plus is removed first. Its error code isn't looked at, so only well-formed numbers
    // without blanks may be passed in.
    auto general = [](std::string_view text) {
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        float f = 0;
        std::from_chars(text.data(), text.data() + text.size(), f);
        return f;
    };
    // A float holds whole numbers exactly up to 16777216, so 16777217 and 33554433 must be
    // rounded, and rounded the same way as by from_chars. The other entries cover signed zeros,
    // leading zeros, and numbers of nine and ten digits on both sides of the boundary named above.
    std::vector<std::string> texts = {
        "0",         "-0",        "+0",         "007",        "-007",     "16777217",  "-16777217",
        "123456789", "999999999", "-999999999", "1234567891", "33554433", "+100000001"};
    // The values run 1, 10, 37, 118 and on to 1743392197, then wrap modulo 2^32 to 935209302 and
    // 2805627913, and the loop ends at 4121916450. The end therefore depends on the wrap, which is
    // defined for uint32_t; after a change to the factor, the addend or the limit, check that the
    // loop still stops.
    for (uint32_t v = 1; v < 4000000000u; v = v * 3 + 7) texts.push_back(std::to_string(v));
    for (const std::string& t : texts) {
        float f = 1;
        ASSERT_TRUE(StbValue::Real(t, f)) << t;
        const float want = general(t);
        // The bits are compared because 0.0f == -0.0f is true: a reader that lost the sign of "-0"
        // would pass a plain comparison.
        EXPECT_EQ(std::bit_cast<uint32_t>(f), std::bit_cast<uint32_t>(want)) << t;
    }
    // A refused text must leave the output as it was, which the 7 shows. The blank inside "12 3"
    // is refused although blanks around a number are allowed.
    for (const char* bad : {"-", "+", "1-2", "--1", "+-1", "12 3", "1.2.3"}) {
        float f = 7;
        EXPECT_FALSE(StbValue::Real(bad, f)) << bad;
        EXPECT_EQ(f, 7.0f) << bad;
    }
    int32_t i = 0;
    // Nine digits with a sign, most of them leading zeros: the zeros neither make the number octal
    // nor count towards its size.
    ASSERT_TRUE(StbValue::Int32("-000000042", i));
    EXPECT_EQ(i, -42);
}

TEST(XmlText, DecodesByMarkDeclarationAndFallback) {
    // The circled digit belongs to the CP932 extensions and not to the basic Shift_JIS set, so the
    // rows labelled shift_jis pass only if that label is decoded as CP932.
    const std::string name = "通り①";
    const std::string sjis = plenova::platform::Utf8ToCp932(name);
    struct Case {
        const char* label;
        std::string bytes;
        bool ok;
    };
    // The declaration is a first guess, not a rule: bytes that don't fit it are tried in the other
    // encoding, in both directions. Refusal remains for bytes that fit neither, and for an
    // encoding name that isn't known, even though that row holds nothing but ASCII.
    const Case cases[] = {
        {"declared shift_jis",
         "<?xml version=\"1.0\" encoding=\"shift_jis\"?><a n=\"" + sjis + "\"/>", true},
        {"declared cp932 upper", "<?xml version='1.0' encoding='CP932'?><a n=\"" + sjis + "\"/>",
         true},
        {"sjis under utf-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a n=\"" + sjis + "\"/>",
         true},
        {"utf-8 under shift_jis",
         "<?xml version=\"1.0\" encoding=\"shift_jis\"?><a n=\"" + name + "\"/>", true},
        {"utf-8 with mark", "\xEF\xBB\xBF<a n=\"" + name + "\"/>", true},
        {"neither", "<?xml version=\"1.0\"?><a n=\"\xFF\xFE\xFF\"/>", false},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"x-nothing-42\"?><a/>", false},
    };
    for (const Case& c : cases) {
        std::string reason;
        const auto text = XmlText::decode(c.bytes, reason);
        EXPECT_EQ(text.has_value(), c.ok) << c.label;
        // The EXPECT above doesn't end the test, so the optional is checked again before it is
        // dereferenced; otherwise one failed row would read an empty optional.
        if (c.ok && text) {
            EXPECT_NE(text->find(name), std::string::npos) << c.label;
        }
        if (!c.ok) EXPECT_FALSE(reason.empty()) << c.label;
    }
}

// The ASCII runs of a file are skipped in blocks: a bad byte, or a good multi-byte letter, is
// found wherever it stands relative to the blocks, and the text around it is kept whole.
TEST(XmlText, FindsEveryByteOutsideTheAsciiRunsAtAnyOffset) {
    // The bound stays well below 200 because the second half puts a three-byte letter at the same
    // offset: the last one fills bytes 159 to 161.
    for (std::size_t at = 0; at < 160; ++at) {
        std::string text(200, 'a');
        // The byte 0xFF can't occur in UTF-8 at any place, so the offset in the message must be
        // exactly this one. The text has no declaration, and the fallback encoding has to refuse
        // it as well.
        text[at] = '\xFF';
        std::string reason;
        EXPECT_FALSE(XmlText::decode(text, reason)) << at;
        EXPECT_NE(reason.find("UTF-8 byte sequence at offset " + std::to_string(at)),
                  std::string::npos)
            << at << ": " << reason;

        std::string good(200, 'a');
        // Three bytes replace three, so the length stays 200 and the letter alone moves across the
        // offsets.
        good.replace(at, 3, "通");
        const auto decoded = XmlText::decode(good, reason);
        ASSERT_TRUE(decoded) << at;
        EXPECT_EQ(*decoded, good) << at;
    }
}

// Text is checked and copied a block at a time: a letter or a bad byte on either side of a
// block's end, or far past it, is found or kept as it is, and ASCII under a Shift_JIS label
// is kept as it is while other bytes there still go through CP932.
TEST(XmlText, BlocksOfTextKeepLettersAcrossTheirEnds) {
    const std::string letter = "通";
    const std::string sjisLetter = plenova::platform::Utf8ToCp932(letter);
    // The offsets lie around 8192 and 16384, with one far behind them. The UTF-8 letter has three
    // bytes: at 8190 it covers 8190 to 8192 and at 8191 it covers 8191 to 8193, so it is split in
    // two ways, while at 8188 it ends before the border. The CP932 letter has two bytes and is
    // split at 8191 and 16383.
    for (std::size_t at : {8188u, 8190u, 8191u, 8192u, 8193u, 16383u, 16384u, 20000u}) {
        std::string good(20010, 'a');
        good.replace(at, letter.size(), letter);
        std::string reason;
        const auto decoded = XmlText::decode(good, reason);
        ASSERT_TRUE(decoded) << at;
        EXPECT_EQ(*decoded, good) << at;

        std::string bad(20010, 'a');
        bad[at] = '\xFF';
        // The reported offset counts bytes of the input, not letters. A count of letters would
        // come out 2 too low here, since this letter takes three bytes.
        bad.replace(100, letter.size(), letter);  // a good letter before it changes nothing
        EXPECT_FALSE(XmlText::decode(bad, reason)) << at;
        EXPECT_NE(reason.find("at offset " + std::to_string(at)), std::string::npos) << reason;

        const std::string decl = "<?xml version=\"1.0\" encoding=\"shift_jis\"?>";
        std::string sjis = decl + std::string(20010, 'b');
        // The offset counts from the start of the declaration, which is far shorter than the
        // smallest offset, so the label stays whole and the letter falls among the b's.
        sjis.replace(at, sjisLetter.size(), sjisLetter);
        const auto fromSjis = XmlText::decode(sjis, reason);
        ASSERT_TRUE(fromSjis) << at;
        std::string want = decl + std::string(20010, 'b');
        // Two CP932 bytes become three UTF-8 bytes, so the expected text is one byte longer than
        // the input. The declaration is expected unchanged: after decoding it still names
        // shift_jis although the text is now UTF-8, so later steps must not decode by it again.
        want.replace(at, sjisLetter.size(), letter);
        EXPECT_EQ(*fromSjis, want) << at;
    }
}

// Names and values are measured and matched a word at a time: every length reads whole, names
// that differ from a field's only in a later word set nothing, and names longer than any field's
// match none.
TEST(StbReader, NamesAndValuesOfEveryLengthReadWhole) {
    std::string columns;
    for (int len = 1; len <= 40; ++len) {
        std::string name;
        // Neighbouring letters differ, since each step adds 7 modulo 26: length 3 gives "dkr". The
        // first letter depends on the length, which the check below uses to see that a name starts
        // at its own first byte.
        for (int k = 0; k < len; ++k) name += static_cast<char>('a' + (k * 7 + len) % 26);
        columns +=
            "<StbColumn name='" + name + "' thickness_ex_start_Y='" + std::to_string(len) + "'/>";
    }
    // Only thickness_ex_end_X is a real field here, and it stands last to show that reading goes
    // on correctly after the look-alikes. The others differ from a field in the middle, in the
    // last letter, by extra letters at the end, or by a missing last letter.
    columns +=
        "<StbColumn thickness_ex_stabt_X='1' thickness_ex_start_Z='2' "
        "thickness_ex_start_X_and_some_more_letters='3' offset_bottom_Z_='4' offset_bottom_='5' "
        "thickness_ex_end_X='6'/>";
    const StbModel m =
        Read(Doc("<StbMembers><StbColumns>" + columns + "</StbColumns></StbMembers>"));
    // The checks below index the list and take its back, so a wrong count must stop the test here.
    // The 41 records are the 40 lengths and the look-alike column.
    ASSERT_EQ(m.StbColumnList.size(), 41u);
    for (int len = 1; len <= 40; ++len) {
        const StbColumnRec& c = m.StbColumnList[len - 1];
        EXPECT_EQ(c.name.size(), static_cast<std::size_t>(len));
        EXPECT_EQ(c.name.front(), static_cast<char>('a' + len % 26)) << len;
        EXPECT_EQ(c.thickness_ex_start_Y, static_cast<float>(len));
    }
    const StbColumnRec& odd = m.StbColumnList.back();
    EXPECT_EQ(odd.thickness_ex_start_X, 0.0f);
    EXPECT_EQ(odd.thickness_ex_start_Y, 0.0f);
    EXPECT_EQ(odd.offset_bottom_Z, 0.0f);
    EXPECT_EQ(odd.thickness_ex_end_X, 6.0f);
}

// Node lists are gathered in runs: lists longer than a run keep every id, in order, with the
// offsets of a slab tied to them by position.
TEST(StbReader, LongNodeListsKeepEveryIdInOrder) {
    // The counts lie on both sides of 32 and go past 64, so the lists end just before, at and just
    // after a full 32.
    for (int count : {1, 6, 7, 31, 32, 33, 64, 70}) {
        std::string ids;
        std::vector<int32_t> want;
        for (int k = 1; k <= count; ++k) {
            // The ids are multiples of 3, so a position stored in place of an id, or two ids
            // swapped, shows up in the comparison.
            ids += "<StbNodeid id='" + std::to_string(k * 3) + "'/>";
            want.push_back(k * 3);
        }
        const StbModel m =
            Read(Doc("<StbAxes><StbX_Axis><StbNodeid_List>" + ids +
                     "</StbNodeid_List></StbX_Axis></StbAxes><StbMembers><StbSlabs><StbSlab>"
                     "<StbNodeid_List>" +
                     ids + "</StbNodeid_List></StbSlab></StbSlabs></StbMembers>"));
        ASSERT_EQ(m.StbXAxisList.size(), 1u);
        EXPECT_EQ(m.StbXAxisList[0].NodeIds, want) << count;
        ASSERT_EQ(m.StbSlabList.size(), 1u);
        const auto& slab = m.StbSlabList[0].NodeIds;
        EXPECT_EQ(std::vector<int32_t>(slab.begin(), slab.end()), want) << count;
        // The document has no StbSlabOffset_List, yet the slab must hold one offset for each node.
        // Code that walks both lists by the same index relies on the equal sizes.
        EXPECT_EQ(m.StbSlabList[0].Offsets.size(), want.size()) << count;
    }
}

TEST(StbReader, NodeIdsReadByTheValueRules) {
    // Blank and empty ids give 0; other attributes are passed over; a repeated id: the later.
    const StbModel m = Read(
        Doc("<StbAxes><StbX_Axis><StbNodeid_List><StbNodeid id=' 7 '/><StbNodeid id='1e1'/>"
            "<StbNodeid id=''/><StbNodeid id='  '/><StbNodeid idx='3' id='4' i='5'/>"
            "<StbNodeid id='-0012'/><StbNodeid id='2.5'/><StbNodeid id='x'/><StbNodeid ID='9'/>"
            "<StbNodeid id='1' id='6'/><StbNodeid id='+123456789'/><StbNodeid id='1234567890'/>"
            "</StbNodeid_List></StbX_Axis></StbAxes>"));
    ASSERT_EQ(m.StbXAxisList.size(), 1u);
    // Each StbNodeid gives one entry, even if its id is missing, misspelt or unreadable; skipping
    // it would shift the later nodes against data tied to them by position. '2.5' gives 2 by
    // rounding to even, and the ten digits of 1234567890 come out exactly, which a float could not
    // hold.
    const std::vector<int32_t> want = {7, 10, 0, 0, 4, -12, 2, 0, 0, 6, 123456789, 1234567890};
    EXPECT_EQ(m.StbXAxisList[0].NodeIds, want);
}

TEST(StbReader, FrameRules) {
    // The ST_BRIDGE element is empty and stands beside the models, not around them, under a root
    // of another name. The text is still accepted: the element has to be present, but it need not
    // enclose StbModel.
    const StbModel m = Read(
        "<?xml version=\"1.0\"?><Root><ST_BRIDGE/>"
        "<StbModel><StbNodes><StbNode id=\"1\" x=\"1\" y=\"2\" z=\"3\"/>"
        "<StbNode id=\"2\" X=\"5\" Y=\"6\" Z=\"7\"/><!-- comment --><?pi x?></StbNodes>"
        "<StbStories><StbStory id=\"1\" name=\"B1\" kind=\"BASEMENT\" height=\"\"/>"
        "<StbStory id=\"2\" kind=\"\"/><StbStory id=\"3\" kind=\"roof\"/></StbStories>"
        "<StbAxes><StbX_Axis id=\"1\" name=\"A\"><StbNodeid_List><StbNodeid "
        "id=\"1\"/></StbNodeid_List>"
        "<StbNodeid_List><StbNodeid id=\"2\"/><StbNodeid/></StbNodeid_List></StbX_Axis></StbAxes>"
        "</StbModel><StbModel><StbNodes><StbNode id=\"9\"/></StbNodes></StbModel></Root>");
    ASSERT_EQ(m.StbNodeList.size(), 3u);  // both models, in order
    EXPECT_EQ(m.StbNodeList[0].Z, 3.0f);
    EXPECT_EQ(m.StbNodeList[1].X, 0.0f);  // upper-case names are not coordinates
    EXPECT_EQ(m.StbNodeList[2].id, 9);
    ASSERT_EQ(m.StbStoryList.size(), 3u);
    // BASEMENT has code 1, while an empty kind and the lower-case "roof" both fall back to 0. An
    // unknown word is therefore not distinguishable from GENERAL in the model.
    EXPECT_EQ(m.StbStoryList[0].kind, 1);
    EXPECT_EQ(m.StbStoryList[1].kind, 0);  // empty: GENERAL
    EXPECT_EQ(m.StbStoryList[2].kind, 0);  // words compare exactly
    ASSERT_EQ(m.StbXAxisList.size(), 1u);
    EXPECT_EQ(m.StbXAxisList[0].NodeIds, (std::vector<int32_t>{2, 0}));  // the last list only
}

// The same model is filled twice without clearing it between. The second node has no x, so a
// record reused from the first read would show its old 5 instead of 0.
TEST(StbReader, SecondReadStartsEmpty) {
    StbModel m;
    ASSERT_EQ(Stb_ReadXmlBytes(m, {}, Doc("<StbNodes><StbNode id='1' x='5'/></StbNodes>")), -1);
    ASSERT_EQ(Stb_ReadXmlBytes(m, {}, Doc("<StbNodes><StbNode id='1'/></StbNodes>")), -1);
    ASSERT_EQ(m.StbNodeList.size(), 1u);
    EXPECT_EQ(m.StbNodeList[0].X, 0.0f);
}

TEST(StbReader, MembersAndTheirOutlines) {
    // Elements here leave out most attributes on purpose: the checks are as much about the
    // defaults of each record as about the values given.
    const StbModel m = Read(Doc(
        "<StbMembers><StbPosts><StbPost id='1' rotate='' kind_structure='S'/></StbPosts>"
        "<StbColumns><StbColumn id='2'/></StbColumns>"
        "<StbGirders><StbGirder kind_haunch_end='DROP' isFoundation='True'/>"
        "<StbGirder type_haunch_V='BOTTOM'/><StbGirder type_haunch_V='TOP'/></StbGirders>"
        "<StbSlabs><StbSlab id='5' kind_structure='S'>"
        "<StbNodeid_List><StbNodeid id='1'/><StbNodeid id='2'/><StbNodeid id='3'/></StbNodeid_List>"
        "<StbSlabOffset_List><StbSlabOffset id_node='3' offset_X='10' offset_Y='20'/>"
        "<StbSlabOffset offset_X='30'/><StbSlabOffset/><StbSlabOffset "
        "offset_X='99'/></StbSlabOffset_List>"
        "</StbSlab></StbSlabs>"
        "<StbWalls><StbWall><StbOpen id_section='7' position_X='100'/><StbOpen "
        "length_X='900'/></StbWall></StbWalls>"
        "<StbFoundationColumns><StbFoundationColumn id='9'/></StbFoundationColumns>"
        "</StbMembers>"));
    ASSERT_EQ(m.StbPostList.size(), 1u);
    EXPECT_EQ(m.StbPostList[0].kind_structure, 1);
    EXPECT_EQ(m.StbPostList[0].rotate, 0.0f);
    EXPECT_EQ(m.StbColumnList[0].kind_structure, 0);  // RC without the attribute
    EXPECT_EQ(m.StbGirderList[0].kind_haunch_start, 0);
    EXPECT_EQ(m.StbGirderList[0].kind_haunch_end, 1);
    EXPECT_EQ(m.StbGirderList[0].isFoundation, -1);
    EXPECT_EQ(m.StbGirderList[0].type_haunch_V, 0);  // BOTH without the attribute
    // The codes don't follow the order of the girders in the text: an absent attribute is 0, TOP
    // is 1 and BOTTOM is 2.
    EXPECT_EQ(m.StbGirderList[1].type_haunch_V, 2);
    EXPECT_EQ(m.StbGirderList[2].type_haunch_V, 1);
    const StbSlabRec& s = m.StbSlabList[0];
    // The slab does carry kind_structure='S', which gives 1 on the post above, yet the expected
    // value for a slab is 0.
    EXPECT_EQ(s.kind_structure, 0);
    ASSERT_EQ(s.Offsets.size(), 3u);  // tied to nodes by position; the surplus one is dropped
    // The first offset names id_node='3' but lands in slot 0, the place of node 1: the order of
    // the elements decides and id_node is not used. The third element has no attributes, so slot 2
    // stays 0, and the 99 finds no fourth node.
    EXPECT_EQ(s.Offsets[0].X, 10.0f);
    EXPECT_EQ(s.Offsets[0].Y, 20.0f);
    EXPECT_EQ(s.Offsets[1].X, 30.0f);
    EXPECT_EQ(s.Offsets[2].X, 0.0f);
    const StbWallRec& w = m.StbWallList[0];
    ASSERT_EQ(w.Openings.size(), 2u);
    EXPECT_EQ(w.Openings[0].id_section, 7);
    // Each opening starts from zeros; the 7 of the first one must not carry over into the second,
    // which names no section.
    EXPECT_EQ(w.Openings[1].id_section, 0);
    EXPECT_EQ(w.Openings[1].length_X, 900.0f);
    EXPECT_TRUE(m.StbColumnList.size() == 1 && m.StbPostList.size() == 1);  // no foundation columns
}

// Attribute names are matched whole: names of a field's length that share its first and last
// letters (and names that only start like it) set nothing, in any order next to the real ones.
TEST(StbReader, LookAlikeAttributeNamesSetNothing) {
    // The false names stand before, between and after the real ones. A match by length and outer
    // letters would let offset_botXom_X set the field to 1, or idNode_toq overwrite the 6 with 7;
    // 'i' is a mere beginning of 'id'.
    const StbModel m = Read(
        Doc("<StbMembers><StbColumns>"
            "<StbColumn offset_botXom_X='1' offset_bottom_Y='2' offset_bottom_X='3' offsetX='4'/>"
            "<StbColumn idNode_tip='5' idNode_top='6' idNode_toq='7' id_sectiox='8'/>"
            "</StbColumns><StbGirders>"
            "<StbGirder level='9' lexel='10' offset_end_Y='11' offset_enX_Y='12' i='13' id='14'/>"
            "</StbGirders></StbMembers>"));
    ASSERT_EQ(m.StbColumnList.size(), 2u);
    const StbColumnRec& a = m.StbColumnList[0];
    EXPECT_EQ(a.offset_bottom_X, 3.0f);
    EXPECT_EQ(a.offset_bottom_Y, 2.0f);
    EXPECT_EQ(a.offset_X, 0.0f);
    const StbColumnRec& b = m.StbColumnList[1];
    EXPECT_EQ(b.idNode_top, 6);
    EXPECT_EQ(b.idNode_bottom, 0);
    EXPECT_EQ(b.id_section, 0);
    ASSERT_EQ(m.StbGirderList.size(), 1u);
    const StbBeamRec& g = m.StbGirderList[0];
    EXPECT_EQ(g.level, 9.0f);
    EXPECT_EQ(g.offset_end_Y, 11.0f);
    EXPECT_EQ(g.offset_end_X, 0.0f);
    EXPECT_EQ(g.id, 14);
}

TEST(StbReader, SteelShapePositions) {
    const StbModel m =
        Read(Doc("<StbSections>"
                 "<StbSecColumn_S id='1'><StbSecSteelColumn shape=' H-1 ' "
                 "pos='TOP'/><StbSecSteelColumn shape='H-2'/></StbSecColumn_S>"
                 "<StbSecColumn_CFT id='2'><StbSecSteelColumn_CFT shape=' P-1 ' "
                 "pos='BOTTOM'/></StbSecColumn_CFT>"
                 "<StbSecBeam_S id='3' kind_beam='BEAM'><StbSecSteelBeam shape='H-5' "
                 "pos='HAUNCH_E'/></StbSecBeam_S>"
                 "<StbSecBrace_S id='4'><StbSecSteelBrace shape='L-1' pos='TOP'/><StbSecSteelBrace "
                 "pos='BOTTOM' shape='L-2'/></StbSecBrace_S>"
                 "<StbSecSteel><StbSecRoll-H name='H-1' A='200'/><StbSecPipe name='P-1' "
                 "R='3'/><StbSecOther name='Q'/></StbSecSteel>"
                 "</StbSections>"));
    // Lists are read with at(0), which throws when a section was not read at all, so the test
    // fails cleanly instead of reading past an empty vector. The index of Shape is the position
    // code: in a steel column TOP is 3 and a missing pos is 0.
    const auto& s = m.StbSecColumnSList.at(0);
    EXPECT_EQ(s.Shape[3], "H-1");  // pos after shape still places it; trimmed
    EXPECT_EQ(s.Shape[0], "H-2");
    EXPECT_EQ(m.StbSecColumnCftList.at(0).Shape[1], " P-1 ");  // kept as written
    // The position codes belong to each kind of section: HAUNCH_E is 5 in a beam, BOTTOM is 1 in
    // the CFT column. One kind's codes must not be used for another.
    EXPECT_EQ(m.StbSecBeamSList.at(0).Shape[5], "H-5");
    EXPECT_EQ(m.StbSecBeamSList.at(0).kind_beam, 1);
    const auto& b = m.StbSecBraceSList.at(0);
    // For a brace the position counts only if it is known when shape is read. In the first element
    // pos='TOP' comes after the shape, which has already gone to 0; in the second, pos='BOTTOM'
    // comes first and sends the shape to 1.
    EXPECT_EQ(b.Shape[0], "L-1");  // braces take attributes in order
    EXPECT_EQ(b.Shape[1], "L-2");
    // The element of unknown type is kept as a shape too, with kind 0. That is also the kind of
    // StbSecRoll-H, so the kind alone doesn't tell the two apart.
    ASSERT_EQ(m.StbSteelShapeList.size(), 3u);
    EXPECT_EQ(m.StbSteelShapeList[0].kind, 0);
    EXPECT_EQ(m.StbSteelShapeList[1].kind, 4);
    EXPECT_EQ(m.StbSteelShapeList[1].r, 3.0f);
    EXPECT_EQ(m.StbSteelShapeList[2].kind, 0);
}

TEST(StbReader, ConcreteSectionsFiguresAndBars) {
    plenova::testing::FakeUi ui;
    const StbModel m = Read(
        Doc("<StbSections>"
            "<StbSecColumn_RC id='1'><StbSecFigure><StbSecCircle D='800'/></StbSecFigure>"
            "<StbSecBar_Arrangement><StbSecRect_Column_Not_Same count_main_X_1st='4' pos='TOP'/>"
            "<StbSecRect_Column_Same pitch_band='100'/></StbSecBar_Arrangement></StbSecColumn_RC>"
            "<StbSecBeam_RC id='2' name='G9' strength_reinforcement_main='SD1'><StbSecFigure>"
            "<StbSecTaper width_start='400' depth_start='900' width_end='400' "
            "depth_end='700'/></StbSecFigure>"
            "<StbSecBar_Arrangement><StbSecBeam_Same_Section count_stirrup='2'/>"
            "<StbSecBeam_Start_Center_End_Section pos='END' count_web='3' count_stirrup='x'/>"
            "<StbSecBeam_Start_End_Section count_web='5'/></StbSecBar_Arrangement></StbSecBeam_RC>"
            "<StbSecBeam_SRC id='3' strength_reinforcement_main='a' "
            "strength_reinforcement_Main='b'/>"
            "<StbSecSlab_RC id='4'><StbSecFigure><StbSecTaper depth_base='200' "
            "depth_tip='150'/></StbSecFigure></StbSecSlab_RC>"
            "<StbSecSlab_Deck id='5' depth='150'/>"
            "<StbSecFoundation_RC id='6'><StbSecFigure><StbSecContinuous B='900' "
            "depth_type='LEFT-L'/></StbSecFigure></StbSecFoundation_RC>"
            "<StbSecPile_RC id='7'><StbSecFigure><StbSecExtended_Top_Foot D_axial='800' "
            "D_extended_top='1000' D_extended_foot='1200'/></StbSecFigure></StbSecPile_RC>"
            "</StbSections>"),
        &ui);
    const auto& c = m.StbSecColumnRcList.at(0);
    EXPECT_EQ(c.FigureKind, 2);
    EXPECT_EQ(c.D, 800.0f);
    EXPECT_EQ(c.Bars.count_main_X_1st[0], 0);
    // The two arrangement elements add up: the count of 4 given for TOP is still there after the
    // second element. A value from StbSecRect_Column_Same is written to both positions, so
    // pitch_band is 100 at 0 and at 1.
    EXPECT_EQ(c.Bars.count_main_X_1st[1], 4);
    EXPECT_EQ(c.Bars.pitch_band[0], 100.0f);
    EXPECT_EQ(c.Bars.pitch_band[1], 100.0f);
    const auto& b = m.StbSecBeamRcList.at(0);
    EXPECT_EQ(b.FigureKind, 2);
    EXPECT_EQ(b.strength_reinforcement_main, "SD1");
    EXPECT_EQ(b.ArrangementKind, 3);
    // The slots are start, center and end. The stirrup count 'x' given for END can't be converted,
    // so slot 2 keeps its 0 and the 2 from the same-section element remains alone in the middle.
    EXPECT_EQ(b.Bars.count_stirrup, (std::array<int16_t, 3>{0, 2, 0}));  // same section: CENTER
    EXPECT_EQ(b.Bars.count_web, (std::array<int16_t, 3>{0, 5, 3}));      // no pos: CENTER
    ASSERT_EQ(ui.messages().size(), 1u);  // the unconvertible stirrup count
    // The message is compared as a whole: section name, attribute with its raw value, and the
    // closing line, separated by carriage returns. A change to the wording in the reader has to be
    // made here and in the beam position test below.
    EXPECT_EQ(ui.messages()[0],
              "G9\rcount_stirrup=x : 変換できません。\rSub STBridgeSekectionsGet");
    EXPECT_EQ(ui.log[0].title, "STBridge Error");
    // The two spellings, with a small and a capital M, set the same field, and the one that comes
    // later in the element wins.
    EXPECT_EQ(m.StbSecBeamSrcList.at(0).strength_reinforcement_main, "b");
    // StbSecTaper is used for slabs and for beams, with different attributes: depth_base and
    // depth_tip here, start and end sizes there. The meaning of a figure element depends on the
    // section around it.
    EXPECT_EQ(m.StbSecSlabRcList.at(0).FigureKind, 2);
    EXPECT_EQ(m.StbSecSlabRcList.at(0).depth_tip, 150.0f);
    EXPECT_EQ(m.StbSecSlabDeckList.at(0).depth, 150.0f);
    EXPECT_EQ(m.StbSecFoundationRcList.at(0).FigureKind, 4);
    EXPECT_EQ(m.StbSecFoundationRcList.at(0).depth_type, "LEFT-L");
    const auto& p = m.StbSecPileRcList.at(0);
    EXPECT_EQ(p.FigureKind, 4);
    EXPECT_EQ(p.D_extended_top, 1000.0f);
    EXPECT_EQ(p.D_extended_foot, 1200.0f);
}

// The bar arrangements of slab, deck, wall, foundation, parapet and pile sections are read and
// kept by position: the first "pos" (trimmed) names the position, an unknown word means 0, the
// arrays grow to the kind's highest position keeping what they hold, and a pile keeps only its
// last arrangement element.
TEST(StbReader, SectionBarArrangementsByPosition) {
    const StbModel m = Read(Doc(
        "<StbSections>"
        "<StbSecSlab_RC id='1'><StbSecFigure><StbSecStraight depth='150' depth_base='90'/>"
        "</StbSecFigure><StbSecBar_Arrangement>"
        "<StbSecStandard_Slab pos='LONG_BOTTOM_MID_CENTER' D='D13' pitch='200'/>"
        "<StbSec2Way_Slab strength='SD295' pos=' LONG_TOP ' D='D10'/>"
        "<StbSec2Way_Slab pos='NOWHERE' pitch='150'/><StbSecOther pos='SHORT_TOP' D='X'/>"
        "</StbSecBar_Arrangement></StbSecSlab_RC>"
        "<StbSecSlab_Deck id='2'><StbSecBar_Arrangement>"
        "<StbSec1Way_Slab pos='REFRACTORY' D='D6'/></StbSecBar_Arrangement></StbSecSlab_Deck>"
        "<StbSecWall_RC id='3'><StbSecBar_Arrangement><StbSecDouble_Net pos='HORIZONTAL' "
        "pitch='250'/><StbSecWallEdge pos='VERTICAL' D='D16'/></StbSecBar_Arrangement>"
        "</StbSecWall_RC>"
        "<StbSecFoundation_RC id='4'><StbSecBar_Arrangement><StbSecTriangle "
        "pos='TRANSVERS_BOTTOM' count='12' D='D19'/></StbSecBar_Arrangement>"
        "</StbSecFoundation_RC>"
        "<StbSecParapet_RC id='5'><StbSecBar_Arrangement><StbSecParapetEdge "
        "pos='HORIZONTAL_TOP' count='3'/><StbSecParapetTip pos='LONG_SIDE' count='300'/>"
        "</StbSecBar_Arrangement></StbSecParapet_RC>"
        "<StbSecPile_RC id='6'><StbSecBar_Arrangement><StbSecPile_Top_Bottom pos='BOTTOM' "
        "D_band='D13' pitch_band='100'/><StbSecPile_Same count_main_core='8' "
        "strength_band='SD345'/></StbSecBar_Arrangement></StbSecPile_RC>"
        "</StbSections>"));
    // The slab list mixes kinds: a standard element comes first, then two-way ones. The kind kept
    // is that of the later elements, and the arrays follow it in size.
    const auto& slab = m.StbSecSlabRcList.at(0);
    EXPECT_EQ(slab.depth, 150.0f);
    EXPECT_EQ(slab.depth_base, 0.0f);  // a straight slab has only its depth
    EXPECT_EQ(slab.Bars.ArrangementKind, 2);
    ASSERT_EQ(slab.Bars.D.size(), 5u);  // cut back to the two-way kind's positions 0 .. 4
    EXPECT_EQ(slab.Bars.D[3], "D10");  // "pos" trimmed
    EXPECT_EQ(slab.Bars.strength[3], "SD295");
    EXPECT_EQ(slab.Bars.pitch[0], 150.0f);  // an unknown word: position 0
    EXPECT_EQ(slab.Bars.D[1], "");          // the element of no listed kind is skipped
    const auto& deck = m.StbSecSlabDeckList.at(0);
    EXPECT_EQ(deck.Bars.ArrangementKind, 3);
    ASSERT_EQ(deck.Bars.D.size(), 6u);
    EXPECT_EQ(deck.Bars.D[5], "D6");
    const auto& wall = m.StbSecWallRcList.at(0);
    EXPECT_EQ(wall.Bars.ArrangementKind, 5);
    // The net element puts 250 at position 2 first; the edge element that follows changes the kind
    // to 5 and resizes the arrays, which must not clear that value.
    ASSERT_EQ(wall.Bars.pitch.size(), 5u);  // grown to the edge kind's 0 .. 4, values kept
    EXPECT_EQ(wall.Bars.pitch[2], 250.0f);
    EXPECT_EQ(wall.Bars.D[0], "D16");  // the edge kind has no position: 0
    const auto& footing = m.StbSecFoundationRcList.at(0);
    EXPECT_EQ(footing.Bars.ArrangementKind, 2);
    ASSERT_EQ(footing.Bars.count.size(), 6u);
    EXPECT_EQ(footing.Bars.count[4], 12);
    EXPECT_EQ(footing.Bars.D[4], "D19");
    const auto& parapet = m.StbSecParapetRcList.at(0);
    EXPECT_EQ(parapet.Bars.ArrangementKind, 4);
    EXPECT_EQ(parapet.Bars.count[4], 3);
    // The count doesn't fit, so the field keeps its 0 and isn't cut to the low byte, which would
    // give 44.
    EXPECT_EQ(parapet.Bars.count[2], 0);  // 300 is no 8-bit count
    const auto& pile = m.StbSecPileRcList.at(0);
    EXPECT_EQ(pile.Bars.ArrangementKind, 1);
    // In contrast to the column bars above, nothing of the earlier pile element remains: its D13
    // for BOTTOM is gone once StbSecPile_Same has been read.
    ASSERT_EQ(pile.Bars.D_band.size(), 2u);  // the last element's arrays only
    EXPECT_EQ(pile.Bars.D_band[1], "");
    EXPECT_EQ(pile.Bars.count_main_core[1], 8);  // every value of the same kind at position 1
    EXPECT_EQ(pile.Bars.strength_band[1], "SD345");
}

// For slabs and walls an unknown position word means position 0, but for beams the values are
// dropped. Each dropped attribute gives its own message, in the order of the text; 'pos' itself
// gives none.
TEST(StbReader, BeamBarsAtAnUnknownPositionAreReportedAndSkipped) {
    plenova::testing::FakeUi ui;
    const StbModel m =
        Read(Doc("<StbSections><StbSecBeam_SRC id='1' name='SG1'><StbSecBar_Arrangement>"
                 "<StbSecBeam_Start_End_Section pos='MIDDLE' count_web='1' pitch_stirrup='2'/>"
                 "</StbSecBar_Arrangement></StbSecBeam_SRC></StbSections>"),
             &ui);
    EXPECT_EQ(m.StbSecBeamSrcList.at(0).Bars.count_web, (std::array<int16_t, 3>{0, 0, 0}));
    EXPECT_EQ(ui.messages(),
              (std::vector<std::string>{
                  "SG1\rcount_web=1 : 位置がありません。\rSub STBridgeSekectionsGet",
                  "SG1\rpitch_stirrup=2 : 位置がありません。\rSub STBridgeSekectionsGet"}));
}

TEST(StbReader, RefusalsLeaveTheModelEmpty) {
    // Three ways to be refused: the input ends while elements are open, no ST_BRIDGE element is
    // found although a model is there, and there is no input at all.
    const std::string cases[] = {
        "<ST_BRIDGE><StbModel><StbNodes><StbNode id='1'/></StbNodes>",  // cut short
        "<?xml version='1.0'?><Other><StbModel><StbNodes><StbNode "
        "id='1'/></StbNodes></StbModel></Other>",
        "",
    };
    for (const std::string& text : cases) {
        plenova::testing::FakeUi ui;
        StbModel m;
        // The model starts with three records, so an empty list afterwards proves that a refusal
        // clears old data; in the first case it must also drop the node read before the text broke
        // off.
        m.StbNodeList.resize(3);
        EXPECT_EQ(Stb_ReadXmlBytes(m, {&ui, "Plenova"}, text), 0) << text;
        EXPECT_TRUE(m.StbNodeList.empty()) << text;
        EXPECT_EQ(ui.messages().size(), 1u) << text;
        // A refusal is shown under the title given by the caller, whereas value errors in sections
        // come under "STBridge Error".
        EXPECT_EQ(ui.log.at(0).title, "Plenova");
    }
}

}  // namespace

// Lists make room for their records by a guess from the first child's length; whatever the
// children's lengths and whatever lies between them, every record is read in order and a wrong
// guess leaves no large surplus behind.
TEST(StbReader, ListsReadWholeWhateverTheirElementsLengths) {
    // The name length sets the length of the whole element. Attributes stand on both sides of the
    // name, so idNode_start shows that reading picks up again correctly behind a long or an empty
    // name.
    auto beam = [](int id, int pad) {
        return "<StbBeam id='" + std::to_string(id) + "' name='" + std::string(pad, 'B') +
               "' idNode_start='1'/>";
    };
    struct Case {
        const char* what;
        std::vector<int> pads;  // name lengths of the beams in order
        bool between;           // a comment and a foreign element between beams
    };
    // "short first" tempts the guess to be far too high: the first beam has 42 characters and the
    // whole list 9511, so plain division would reserve 226 records for 40 beams. "long first" and
    // the growing lengths vary the mismatch, and the single beam covers a list with no second
    // element.
    const Case cases[] = {
        {"one", {1}, false},
        {"two", {1, 2}, false},
        {"even", std::vector<int>(50, 3), false},
        {"short first",
         [] {
             std::vector<int> p(40, 200);
             p[0] = 0;
             return p;
         }(),
         false},
        {"long first",
         [] {
             std::vector<int> p(40, 1);
             p[0] = 500;
             return p;
         }(),
         false},
        {"growing",
         [] {
             std::vector<int> p;
             for (int k = 0; k < 60; ++k) p.push_back(k * 4);
             return p;
         }(),
         false},
        {"foreign between", std::vector<int>(30, 2), true},
    };
    for (const Case& c : cases) {
        std::string list;
        for (std::size_t k = 0; k < c.pads.size(); ++k) {
            list += beam(static_cast<int>(k + 1), c.pads[k]);
            // The foreign element comes after the first beam and then after every third one. Its
            // name begins like StbBeam, so a match on the start of the tag would add records with
            // id 99.
            if (c.between && k % 3 == 0) list += "<!-- x --><StbBeamX id='99'/>";
        }
        const StbModel m = Read(Doc("<StbMembers><StbBeams>" + list + "</StbBeams></StbMembers>"));
        ASSERT_EQ(m.StbBeamList.size(), c.pads.size()) << c.what;
        for (std::size_t k = 0; k < c.pads.size(); ++k) {
            EXPECT_EQ(m.StbBeamList[k].id, static_cast<int32_t>(k + 1)) << c.what;
            EXPECT_EQ(m.StbBeamList[k].name.size(), static_cast<std::size_t>(c.pads[k])) << c.what;
            EXPECT_EQ(m.StbBeamList[k].idNode_start, 1) << c.what;
        }
        // The bound leaves room for the usual doubling of a growing vector, and the 16 keeps very
        // short lists from failing. For 40 beams it is 96, so the 226 records of a plain guess
        // would not pass.
        EXPECT_LE(m.StbBeamList.capacity(), 2 * m.StbBeamList.size() + 16) << c.what;
    }
}
