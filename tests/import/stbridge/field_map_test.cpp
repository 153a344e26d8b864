// The field maps of the ST-Bridge readers: an element's attributes stored by name into a
// record, each value read by its field's type, blank values skipped, names the record does not
// have handed on.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <utility>
#include <vector>

#include "import/stbridge/stb_read_util.h"

using namespace plenova::import::stbridge;
using namespace plenova::import::stbridge::detail;

namespace {

struct Probe {
    float offset_start_X = -1, offset_start_Y = -1, offset_end_X = -1, level = -1;
    float thickness_ex_start_X = -1, thickness_ex_start_Y = -1, strength = -1;
    int32_t id = -1, id_section = -1;
    std::string name = "-";
    int16_t count = -1, flag = 1;
    uint8_t kind = 9;
};

constexpr std::string_view kKinds[] = {"RC", "S", "SRC", "CFT"};

constexpr auto kProbeFields = std::to_array<Field<Probe>>({
    {"offset_start_X", &Probe::offset_start_X},
    {"offset_start_Y", &Probe::offset_start_Y},
    {"offset_end_X", &Probe::offset_end_X},
    {"level", &Probe::level},
    {"level", &Probe::strength},  // listed twice: the first wins
    {"thickness_ex_start_X", &Probe::thickness_ex_start_X},
    {"thickness_ex_start_Y", &Probe::thickness_ex_start_Y},
    {"strength_reinforcement_main", &Probe::strength},
    {"id", &Probe::id},
    {"id_section", &Probe::id_section},
    {"name", &Probe::name},
    {"count_main_X_1st", FieldType::Count, &Probe::count},
    {"isFoundation", FieldType::Flag, &Probe::flag},
    {"kind_structure", &Probe::kind, kKinds},
});

bool Same(const Probe& a, const Probe& b) {
    auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    return bits(a.offset_start_X) == bits(b.offset_start_X) &&
           bits(a.offset_start_Y) == bits(b.offset_start_Y) &&
           bits(a.offset_end_X) == bits(b.offset_end_X) && bits(a.level) == bits(b.level) &&
           bits(a.thickness_ex_start_X) == bits(b.thickness_ex_start_X) &&
           bits(a.thickness_ex_start_Y) == bits(b.thickness_ex_start_Y) &&
           bits(a.strength) == bits(b.strength) && a.id == b.id && a.id_section == b.id_section &&
           a.name == b.name && a.count == b.count && a.flag == b.flag && a.kind == b.kind;
}

// Each field type's reading of typical and odd values, and what an element with blank,
// repeated and unknown attributes stores.
TEST(StbFieldMap, ValuesAreReadByTheFieldsTypeAndBlankOnesSkipped) {
    StbXmlDoc doc;
    doc.loadBytes(
        "<r><e id=' 42 ' level='1.5E-2' name='C1' count_main_X_1st='40000' isFoundation='TRUE' "
        "kind_structure='SRC' offset_start_X='' offset_start_Y='  ' id_section='12a' "
        "strength_reinforcement_main='-.5' thickness_ex_start_X='1e3' ID='7' idx='8' "
        "offset_end_X='+7' id='43'/></r>");
    ASSERT_EQ(doc.parseErrorReason(), "");
    const FieldMap<Probe> map(kProbeFields);
    Probe r;
    std::vector<std::pair<std::string, std::string>> others;
    Elements(doc.documentElement(), [&](std::string_view, StbXmlNode e) {
        ReadFields(e, r, map, [&](std::string_view n, std::string_view v) {
            others.emplace_back(n, v);
        });
    });
    EXPECT_EQ(r.id, 43);  // a repeated attribute: the later value wins
    EXPECT_FLOAT_EQ(r.level, 0.015f);
    EXPECT_EQ(r.name, "C1");
    EXPECT_EQ(r.count, -1);  // out of range for a count: left as it was
    EXPECT_EQ(r.flag, -1);
    EXPECT_EQ(r.kind, 2);
    EXPECT_EQ(r.offset_start_X, -1);  // blank values are skipped
    EXPECT_EQ(r.offset_start_Y, -1);
    EXPECT_EQ(r.id_section, -1);  // not a number
    EXPECT_FLOAT_EQ(r.strength, -0.5f);
    EXPECT_FLOAT_EQ(r.thickness_ex_start_X, 1000);
    EXPECT_FLOAT_EQ(r.offset_end_X, 7);
    EXPECT_EQ(others, (std::vector<std::pair<std::string, std::string>>{{"ID", "7"},
                                                                         {"idx", "8"}}));
    // The same attributes stored one by one through the map give the same record.
    Probe plain;
    Elements(doc.documentElement(), [&](std::string_view, StbXmlNode e) {
        Attrs(e, [&](std::string_view n, std::string_view v) { map.store(plain, n, v); });
    });
    EXPECT_TRUE(Same(r, plain));
}

// A code is the place of the first word equal to the value, letter for letter; a value that is
// only the start of a word, or a word and more, has none and leaves the code as it was.
TEST(StbFieldMap, CodesAreTheWordsExactly) {
    const std::string_view words[] = {"RC", "S", "SRC", "CFT", "", "SLOPE", "S"};
    for (std::string_view v : {"RC", "S", "SRC", "CFT", "", "SLOPE", "R", "SR", "SRCX", "CF", "rc",
                               "SLOPF", "SLOP", "RCS", " S"}) {
        uint8_t code = 99;
        const bool found = SetCode(v, code, words, 3);
        const auto it = std::find(std::begin(words), std::end(words), v);
        EXPECT_EQ(found, it != std::end(words)) << v;
        EXPECT_EQ(code, found ? 3 + (it - std::begin(words)) : 99) << v;
    }
}

TEST(StbFieldMap, FindsEachListedNameAndNoOther) {
    const FieldMap<Probe> map(kProbeFields);
    for (const Field<Probe>& f : kProbeFields) {
        const Field<Probe>* found = map.find(f.name);
        ASSERT_NE(found, nullptr) << f.name;
        EXPECT_EQ(found->name, f.name);
    }
    for (const char* other : {"offset_start_Z", "Level", "levels", "leve", "", "i",
                              "thickness_ez_start_X", "strength_reinforcement_mair"})
        EXPECT_EQ(map.find(other), nullptr) << other;
    // The first of two fields listed under one name.
    Probe p;
    EXPECT_TRUE(map.store(p, "level", "3"));
    EXPECT_EQ(p.level, 3.0f);
    EXPECT_EQ(p.strength, -1.0f);
    EXPECT_FALSE(map.store(p, "Level", "4"));
}

// Whole numbers of up to nine digits are read ahead of the general reading: they give what it
// gives, for every digit count and sign; anything else is left to it.
TEST(StbFieldMap, WholeNumbersOfEveryLengthReadAsTheGeneralReadingReadsThem) {
    std::vector<std::string> texts;
    for (uint32_t v = 0; v < 4000000000u; v = v * 7 + 3)
        for (const char* sign : {"", "-", "+"}) texts.push_back(sign + std::to_string(v));
    for (char d = '0'; d <= '9'; ++d) texts.push_back(std::string(1, d));
    for (std::string t : {"0 ", "05", "-5", "00", "0.", "7e", "00000000", "000000001", "099999999",
                          "12345678x", "1234567.", "123456789a", "1 ", "9\xC0", "\xFA", "-", "+"})
        texts.push_back(t);
    for (const std::string& t : texts) {
        int32_t small = -5;
        float smallReal = -5;
        const bool read = StbValue::SmallWhole(std::string_view(t), small);
        EXPECT_EQ(read, StbValue::SmallWhole(std::string_view(t), smallReal)) << t;
        if (!read) {
            EXPECT_EQ(small, -5) << t;  // left untouched for the general reading
            continue;
        }
        int32_t general = -6;
        float generalReal = -6;
        ASSERT_TRUE(StbValue::Int32General(t, general)) << t;
        ASSERT_TRUE(StbValue::RealGeneral(t, generalReal)) << t;
        EXPECT_EQ(small, general) << t;
        EXPECT_EQ(std::bit_cast<uint32_t>(smallReal), std::bit_cast<uint32_t>(generalReal)) << t;
    }
}

// The room a list makes before its children are read is the number of children of the name
// read, whatever else the container holds.
TEST(StbFieldMap, RoomMadeForChildrenIsTheirNumber) {
    StbXmlDoc doc;
    doc.loadBytes("<r><c a='1'/><d/><c/>text<c a='2'/><!-- c --><c/></r>");
    ASSERT_EQ(doc.parseErrorReason(), "");
    std::vector<Probe> list(3);
    ReserveForChildren(doc.documentElement(), "c", list);
    EXPECT_GE(list.capacity(), 7u);
    std::size_t children = 0;
    Children(doc.documentElement(), "c", [&](StbXmlNode) { ++children; });
    EXPECT_EQ(children, 4u);
}

}  // namespace
