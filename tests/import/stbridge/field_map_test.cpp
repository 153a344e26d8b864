// The field maps of the ST-Bridge readers: the fast reading of an element's attributes (names
// found by hash, whole numbers read straight from the text) gives what the plain reading gives
// (names compared one by one, every value through StbValue).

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

// The same fields plus a name that shares length, first and last eight letters with another
// (no hash tells them apart: that map compares names one by one).
constexpr auto kProbeFieldsOneKey =
    Cat(kProbeFields, std::to_array<Field<Probe>>({{"thickness_ey_start_X", &Probe::level}}));

std::vector<Field<Probe>> ProbeFields() {
    return {kProbeFields.begin(), kProbeFields.end()};
}
std::vector<Field<Probe>> ProbeFieldsOneKey() {
    return {kProbeFieldsOneKey.begin(), kProbeFieldsOneKey.end()};
}

constexpr const char* kNames[] = {"offset_start_X",
                                  "offset_start_Y",
                                  "offset_end_X",
                                  "level",
                                  "thickness_ex_start_X",
                                  "thickness_ex_start_Y",
                                  "thickness_ey_start_X",
                                  "strength_reinforcement_main",
                                  "id",
                                  "id_section",
                                  "name",
                                  "count_main_X_1st",
                                  "isFoundation",
                                  "kind_structure",
                                  "offset_start_Z",
                                  "ID",
                                  "i",
                                  "a_name_far_longer_than_any_field_name_here"};

constexpr const char* kValues[] = {
    "12",    "-0",     "+7",         "123456789", "1234567890", " 42 ",    "1e3",   "1.5E-2",
    "-.5",   "abc",    "",           "   ",       "TRUE",       "false",   "0",     "1",
    "40000", "-32768", "2.5",        "3.5",       "RC",         "S",       "CFT ",  "-",
    "+",     "0012",   "9999999999", "1.",        "\t8\n",      "True",    "False", "Truee",
    "Fals",  "False ", "12345678",   "-87654321", "+99999999",  "1234567a"};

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

using Others = std::vector<std::pair<std::string, std::string>>;

// The children of `root` read in turn as the many elements of one list (the field each
// position had before tried first, compiled from kFields) give what the plain reading gives,
// element by element. The number of elements whose record the reading changed.
template <const auto& kFields>
std::size_t ExpectListedReadingIsPlain(StbXmlNode root) {
    const FieldMap<Probe> map(kFields);
    FieldOrder<Probe> order(map);
    std::size_t k = 0, changed = 0;
    Elements(root, [&](std::string_view, StbXmlNode e) {
        Probe listed, plain;
        ReadListedFields<kFields>(e, listed, order);
        Attrs(e, [&](std::string_view n, std::string_view v) { map.store(plain, n, v); });
        EXPECT_TRUE(Same(listed, plain)) << "element " << k;
        if (!Same(listed, Probe{})) ++changed;
        ++k;
    });
    return changed;
}

TEST(StbFieldMap, FastReadingMatchesPlainReadingForEveryNameAndValue) {
    // Element k gives name j the value (j + k) mod the value count: every name meets every
    // value, in several orders; the last element repeats its attributes with other values.
    constexpr std::size_t kN = std::size(kNames), kV = std::size(kValues);
    std::string xml = "<r>";
    for (std::size_t k = 0; k < kV; ++k) {
        xml += "<e";
        for (std::size_t j = 0; j < kN; ++j)
            xml += std::string(" ") + kNames[j] + "=\"" + kValues[(j + k) % kV] + "\"";
        xml += "/>";
    }
    // An attribute repeated within one element: the parser keeps both, the later value wins.
    xml += "<e id=\"5\" level=\"1\" name=\"a\" id=\"6\" name=\" \"/></r>";

    StbXmlDoc doc;
    doc.loadBytes(xml);
    ASSERT_EQ(doc.parseErrorReason(), "");

    for (const auto& fields : {ProbeFields(), ProbeFieldsOneKey()}) {
        const FieldMap<Probe> map(fields);
        std::size_t elements = 0, changed = 0;
        Elements(doc.documentElement(), [&](std::string_view, StbXmlNode e) {
            Probe fast, plain;
            Others fastOthers, plainOthers;
            ReadFields(e, fast, map, [&](std::string_view n, std::string_view v) {
                fastOthers.emplace_back(n, v);
            });
            Attrs(e, [&](std::string_view n, std::string_view v) {
                if (!map.store(plain, n, v)) plainOthers.emplace_back(n, v);
            });
            EXPECT_TRUE(Same(fast, plain)) << "element " << elements;
            EXPECT_EQ(fastOthers, plainOthers) << "element " << elements;
            if (!Same(fast, Probe{})) ++changed;
            ++elements;
        });
        EXPECT_EQ(elements, kV + 1);
        EXPECT_EQ(changed, elements);  // not a comparison of untouched records
    }
    EXPECT_EQ(ExpectListedReadingIsPlain<kProbeFields>(doc.documentElement()), kV + 1);
    EXPECT_EQ(ExpectListedReadingIsPlain<kProbeFieldsOneKey>(doc.documentElement()), kV + 1);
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
    const FieldMap<Probe> hashed(ProbeFields()), compared(ProbeFieldsOneKey());
    for (const FieldMap<Probe>* map : {&hashed, &compared}) {
        for (const Field<Probe>& f : ProbeFields()) {
            const Field<Probe>* found = map->find(f.name);
            ASSERT_NE(found, nullptr) << f.name;
            EXPECT_EQ(found, map->findListed(f.name)) << f.name;
        }
        for (const char* other : {"offset_start_Z", "Level", "levels", "leve", "", "i",
                                  "thickness_ez_start_X", "strength_reinforcement_mair"})
            EXPECT_EQ(map->find(other), nullptr) << other;
    }
    // The first of two fields listed under one name.
    Probe p;
    hashed.store(p, "level", "3");
    EXPECT_EQ(p.level, 3.0f);
    EXPECT_EQ(p.strength, -1.0f);
}

TEST(StbFieldMap, WholeNumbersReadFromTheTextAsTheGeneralReadingReadsThem) {
    struct Case {
        const char* text;
        bool fast;
        float value;
    };
    const Case cases[] = {{"0", true, 0},           {"-12", true, -12},
                          {"+7", true, 7},          {"123456789", true, 123456789.0f},
                          {"1234567890", false, 0}, {"1.5", false, 0},
                          {" 4", false, 0},         {"4 ", false, 0},
                          {"-", false, 0},          {"", false, 0},
                          {"0012", true, 12}};
    for (const Case& c : cases) {
        std::string padded = std::string(c.text) + std::string(kStbTextPadding, '\0');
        float f = -99;
        EXPECT_EQ(WholeAt(padded.c_str(), f), c.fast) << c.text;
        if (c.fast) {
            EXPECT_EQ(f, c.value) << c.text;
            float general = -98;
            ASSERT_TRUE(StbValue::Real(c.text, general));
            EXPECT_EQ(std::bit_cast<uint32_t>(f), std::bit_cast<uint32_t>(general)) << c.text;
        }
    }
}

// The attributes of elements read in turn with one attribute order: the orders change from
// element to element (names moved, dropped, added, unknown, look-alike, repeated, too long to
// keep, past the positions kept) and every element still gets what the plain reading gives.
TEST(StbFieldMap, OrderedReadingMatchesPlainReadingWhateverTheOrder) {
    std::string many;  // more attributes than positions are kept
    for (int k = 0; k < 40; ++k) many += " x" + std::to_string(k) + "='1'";
    const std::string elements[] = {
        "<e id='1' name='a' level='2' offset_start_X='3' kind_structure='S'/>",
        "<e id='4' name='b' level='5' offset_start_X='6' kind_structure='RC'/>",  // same order
        "<e name='c' id='7' offset_start_X='8' level='9'/>",                      // swapped
        "<e id='10' levels='11' offset_start_Y='12' offset_start_X='13'/>",       // look-alikes
        "<e id='14' leve='15' offset_end_X='16' offset_start_X='17'/>",           // shorter ones
        "<e idx='18' name='d' level='19' offset_start_X='20' kind_structure='CFT'/>",
        "<e id='21' name='e' level='22' offset_start_X='23' kind_structure='S'/>",
        "<e id='24' strength_reinforcement_main='25' "
        "a_name_far_longer_than_any_field_name_here='26'"
        " thickness_ex_start_X='27'/>",
        "<e id='28' strength_reinforcement_main='29' "
        "a_name_far_longer_than_any_field_name_here='30'"
        " thickness_ex_start_X='31'/>",  // the same long names again
        "<e id='32' id='33' name='' name=' ' level=' 34 ' isFoundation='True'/>",
        "<e" + many + " id='35' level='36'/>",
        "<e" + many + " level='37' id='38'/>",
        "<e/>",
        "<e id='39' name='f' level='40' offset_start_X='41' kind_structure='SRC'/>",
        "<e ID='42' Name='g' count_main_X_1st='43' isFoundation='False' "
        "thickness_ex_start_Y='1e2'/>",
    };
    std::string xml = "<r>";
    for (const std::string& e : elements) xml += e;
    xml += "</r>";
    StbXmlDoc doc;
    doc.loadBytes(xml);
    ASSERT_EQ(doc.parseErrorReason(), "");

    // All but the element without attributes change their record.
    EXPECT_EQ(ExpectListedReadingIsPlain<kProbeFields>(doc.documentElement()),
              std::size(elements) - 1);
    EXPECT_EQ(ExpectListedReadingIsPlain<kProbeFieldsOneKey>(doc.documentElement()),
              std::size(elements) - 1);
}

// Names compared a word at a time against names of a document's text: equal exactly when the
// strings are, for every length up to the longest kept and for names differing in any letter.
TEST(StbFieldMap, NameWordsMatchExactlyTheSameName) {
    std::vector<std::string> names;
    for (std::size_t len = 1; len <= NameWords::kMaxSize + 2; ++len) {
        std::string n;
        for (std::size_t k = 0; k < len; ++k) n += static_cast<char>('a' + (k * 5 + len) % 26);
        names.push_back(n);
        for (std::size_t at : {std::size_t{0}, len / 2, len - 1}) {
            std::string other = n;
            other[at] = 'Z';
            names.push_back(other);
        }
    }
    // Each name as a document holds it: zero-terminated, other text after it, then padding.
    std::string text;
    std::vector<std::size_t> at;
    for (const std::string& n : names) {
        at.push_back(text.size());
        text += n + '\0' + "=\"x\"";
    }
    text.append(kStbTextPadding, '\0');
    for (std::size_t i = 0; i < names.size(); ++i) {
        const NameWords literal(names[i]);
        NameWords seen;
        const bool kept = seen.assignAt(text.data() + at[i], names[i].size());
        EXPECT_EQ(kept, names[i].size() <= NameWords::kMaxSize) << names[i];
        for (std::size_t j = 0; j < names.size(); ++j) {
            const bool same = kept && names[i] == names[j];
            EXPECT_EQ(literal.matches(text.data() + at[j]), same) << names[i] << " " << names[j];
            EXPECT_EQ(seen.matches(text.data() + at[j]), same) << names[i] << " " << names[j];
        }
    }
    EXPECT_FALSE(NameWords().matches(text.data()));
    // A name that ends the text, right before the padding: every comparison stays inside it.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string last = names[i] + std::string(kStbTextPadding, '\0');
        for (std::size_t j = 0; j < names.size(); ++j)
            EXPECT_EQ(NameWords(names[j]).matches(last.data()),
                      names[i] == names[j] && names[j].size() <= NameWords::kMaxSize)
                << names[i] << " " << names[j];
    }
}

// Whole numbers of every digit count and sign read from the text give what the general
// reading gives; anything that is not a plain whole number is left to it.
TEST(StbFieldMap, WholeNumbersOfEveryLengthReadAsTheGeneralReadingReadsThem) {
    std::vector<std::string> texts;
    for (uint32_t v = 0; v < 4000000000u; v = v * 7 + 3)
        for (const char* sign : {"", "-", "+"}) texts.push_back(sign + std::to_string(v));
    for (char d = '0'; d <= '9'; ++d) texts.push_back(std::string(1, d));
    for (std::string t :
         {"0 ", "05", "-5", "00", "0.", "7e", "00000000", "000000001", "099999999", "12345678x",
          "1234567.", "123456789a", "1 ", "9\xC0", "\xFA", "8\xFF", "12345678\xFA"})
        texts.push_back(t);
    for (const std::string& t : texts) {
        std::string padded = t + std::string(kStbTextPadding, '\0');
        int32_t fast = -5, general = -5;
        float fastReal = -5, generalReal = -5;
        const bool read = WholeAt(padded.c_str(), fast);
        EXPECT_EQ(read, WholeAt(padded.c_str(), fastReal)) << t;
        const bool plain = StbValue::SmallWhole(std::string_view(t), general);
        StbValue::SmallWhole(std::string_view(t), generalReal);
        EXPECT_EQ(read, plain) << t;
        if (read) {
            EXPECT_EQ(fast, general) << t;
            EXPECT_EQ(std::bit_cast<uint32_t>(fastReal), std::bit_cast<uint32_t>(generalReal)) << t;
        } else {
            EXPECT_EQ(fast, -5) << t;  // left untouched for the general reading
        }
    }
}

}  // namespace

// The room a list makes for its children is guessed from the first child's length, and bounded
// by the bytes the children span: a short first child before a long one guesses many times the
// children there are, and the room stays within twice the text.
TEST(StbFieldMap, RoomMadeForChildrenIsGuessedAndBoundedByTheirText) {
    struct Rec {  // the size of a node record
        char bytes[16];
    };
    struct Case {
        const char* what;
        std::string children;
        std::size_t atLeast;  // the room wanted at least (the children there are)
    };
    const std::string huge(1 << 20, 'x');
    const Case cases[] = {
        {"even", "<c a='1'/><c a='2'/><c a='3'/><c a='4'/>", 4},
        {"short first", "<c/><c a='" + huge + "'/><c/>", 0},
        {"too few to tell", "<c/><c/>", 0},
    };
    for (const Case& c : cases) {
        StbXmlDoc doc;
        doc.loadBytes("<r>" + c.children + "</r>");
        ASSERT_EQ(doc.parseErrorReason(), "") << c.what;
        std::vector<Rec> list;
        ReserveForChildren(doc.documentElement(), list);
        EXPECT_GE(list.capacity(), c.atLeast) << c.what;
        EXPECT_LE(list.capacity() * sizeof(Rec), 2 * (c.children.size() + sizeof(Rec))) << c.what;
    }
    // The guess itself: the span over the first child's bytes.
    StbXmlDoc doc;
    doc.loadBytes("<r><c/><c/><c/><c/><c/></r>");
    EXPECT_EQ(ChildCountGuess(doc.documentElement()), 5u);
}
