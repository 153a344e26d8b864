// Converting a parsed ST-Bridge model into the member tables: stories, grid, node stories,
// section tables, steel shapes and the points of every member kind.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <unordered_map>

#include "import/stbridge/stb_convert.h"
#include "import/stbridge/stb_id_table.h"
#include "support/fake_ui.h"

using namespace plenova::import::stbridge;
namespace members = plenova::import::members;

namespace {

// A model with one X axis at 6000, Y axes at 0 and 8000 and stories at 0 and 7000 mm, plus
// the given nodes, members and sections.
std::string Model(const std::string& nodes, const std::string& members,
                  const std::string& sections) {
    // The axes and stories are given out of order on purpose (Y2 before Y1, 2F before 1F), so the
    // results also show the sorting. Some tests search this text for the exact X1 and 1F tags, so
    // a change of wording or spacing here must be made there too.
    return "<ST_BRIDGE><StbModel><StbNodes>" + nodes +
           "</StbNodes><StbAxes><StbX_Axis name='X1' distance='6000'/>"
           "<StbY_Axis name='Y2' distance='8000'/><StbY_Axis name='Y1' distance='0'/></StbAxes>"
           "<StbStories><StbStory name='2F' height='7000'/><StbStory name='1F' height='0'/>"
           "</StbStories><StbMembers>" +
           members + "</StbMembers><StbSections>" + sections +
           "</StbSections></StbModel></ST_BRIDGE>";
}

// EXPECT is used because an ASSERT would need a function returning void. A failed conversion is
// therefore recorded, but the session is still returned and the caller's checks still run. -1 is
// the result of a completed conversion.
StbSession Convert(const std::string& text, plenova::testing::FakeUi* ui = nullptr) {
    StbSession s;
    EXPECT_EQ(Stb_ConvertBytes(s, {ui, "Plenova"}, text), -1);
    return s;
}

// Rows count from 1, in the order the members were converted, without gaps for skipped members.
// The result refers into the session, so the session has to be kept in a variable while the member
// is in use.
const members::Mem_Buzai& Member(const StbSession& s, int32_t k) {
    return s.out.MemMembers(k);
}

// Lengths go in as millimetres and come out as centimetres, and rows follow height and position,
// not the order in the text.
TEST(StbConvert, GridAndStories) {
    const StbSession s = Convert(Model("", "", ""));
    ASSERT_EQ(members::TableCount(s.out.MemStories), 2);
    EXPECT_EQ(s.out.MemStories(1).KaiName, "1F");
    // A story's height is the distance to the next one up: 7000 - 0 mm gives 700 cm for 1F. The
    // top story has none above it and gets 0.
    EXPECT_EQ(s.out.MemStories(1).KaiDaka, 700.0f);
    EXPECT_EQ(s.out.MemStories(2).KaiDaka, 0.0f);
    ASSERT_EQ(members::TableCount(s.out.MemGridLines), 6);  // 2 stories x 3 axes
    const members::Mem_Tori& x = s.out.MemGridLines(1);
    EXPECT_EQ(x.XY, "X");
    // An X axis is a line of constant X, here 6000 mm = 600 cm. It reaches 500 cm past the
    // outermost Y axes: 0 - 500 = -500 and 800 + 500 = 1300.
    EXPECT_EQ(x.X, (std::array<float, 2>{600, 600}));
    EXPECT_EQ(x.Y, (std::array<float, 2>{-500, 1300}));
    EXPECT_EQ(s.out.MemGridLines(2).ToriName, "Y1");  // sorted by position
    EXPECT_EQ(s.out.MemGridLines(3).ToriName, "Y2");
    // With a single X axis at 600 cm the same 500 cm on either side gives 100 to 1100.
    EXPECT_EQ(s.out.MemGridLines(3).X, (std::array<float, 2>{100, 1100}));
    // The three axes are written once per story, so row 4 is the X axis again, now for story 2.
    EXPECT_EQ(s.out.MemGridLines(4).KaiNo, 2);
}

// No story lists these nodes, so the height alone decides. The border lies halfway between the
// stories at 0 and 7000 mm: 3499 still belongs to story 1, while 3500 itself already belongs to
// story 2.
TEST(StbConvert, NodesOutsideStoriesTakeTheirHeightBand) {
    // Piles carry their node's story straight into Kai1.
    const std::string sec =
        "<StbSecPile_RC id='1'><StbSecFigure><StbSecStraight "
        "D='1000'/></StbSecFigure></StbSecPile_RC>";
    const StbSession s = Convert(
        Model("<StbNode id='1' z='3499'/><StbNode id='2' z='3500'/><StbNode id='3' z='-5000000'/>",
              "<StbPiles><StbPile idNode='1' id_section='1'/><StbPile idNode='2' id_section='1'/>"
              "<StbPile idNode='3' id_section='1'/></StbPiles>",
              sec));
    ASSERT_EQ(members::TableCount(s.out.MemMembers), 3);
    EXPECT_EQ(Member(s, 1).Kai1, 1);
    EXPECT_EQ(Member(s, 2).Kai1, 2);
    EXPECT_EQ(Member(s, 3).Kai1, 1);  // below every band
}

// Covers three references to nodes that do not exist: 7 from an axis, 8 from a story and 99 from a
// column. Node -4 does exist and must not be taken for a missing one.
TEST(StbConvert, UnknownNodesAreReportedAndTheirMembersSkipped) {
    plenova::testing::FakeUi ui;
    std::string text =
        Model("<StbNode id='1'/><StbNode id='-4' z='7000'/>",
              "<StbColumns><StbColumn idNode_bottom='1' idNode_top='99' id_section='1'/>"
              "<StbColumn idNode_bottom='1' idNode_top='-4' id_section='1'/></StbColumns>",
              "<StbSecColumn_RC id='1'/>");
    // 38 is the length of the tag being searched for. If Model no longer holds exactly this text,
    // find returns npos and replace throws std::out_of_range, so the test stops here instead of
    // passing on unchanged input.
    text.replace(text.find("<StbX_Axis name='X1' distance='6000'/>"), 38,
                 "<StbX_Axis name='X1' distance='6000'><StbNodeid_List><StbNodeid id='7'/>"
                 "</StbNodeid_List></StbX_Axis>");
    // 32 is again the length of the replaced tag. The list names one missing node, 8, and one that
    // exists, 1.
    text.replace(
        text.find("<StbStory name='1F' height='0'/>"), 32,
        "<StbStory name='1F' height='0'><StbNodeid_List><StbNodeid id='8'/><StbNodeid id='1'/>"
        "</StbNodeid_List></StbStory>");
    StbSession s = Convert(text, &ui);
    // The whole list is compared, so this also fixes the order, axis before story, and that the
    // column naming node 99 is dropped without a message of its own.
    EXPECT_EQ(ui.messages(),
              (std::vector<std::string>{"X通り(StbX_Axis)で指定しているNodeがありません",
                                        "階(StbStory)で指定しているNodeがありません"}));
    ASSERT_EQ(members::TableCount(s.out.MemMembers), 1);  // the column naming node 99 is skipped
    EXPECT_EQ(Member(s, 1).Kai2, 2);                      // negative ids are ids like any other
}

// The members come out as the column, the two girders and then the beam. Both ends of each offset
// are measured from the node positions, in centimetres.
TEST(StbConvert, ColumnsAndGirdersWithOffsets) {
    const StbSession s = Convert(
        Model("<StbNode id='1' x='1000'/><StbNode id='2' x='1000' z='7000'/>"
              "<StbNode id='3'/><StbNode id='4' x='6000'/><StbNode id='5' x='6000' y='3000'/>",
              "<StbColumns><StbColumn idNode_bottom='1' idNode_top='2' id_section='9' "
              "kind_structure='SRC'"
              " offset_X='100' offset_bottom_X='0' offset_top_X='50' rotate='30'/></StbColumns>"
              "<StbGirders><StbGirder idNode_start='3' idNode_end='4' id_section='5' offset='100'/>"
              "<StbGirder idNode_start='3' idNode_end='5' id_section='5' offset='100' "
              "isFoundation='true'/>"
              "</StbGirders><StbBeams><StbBeam idNode_start='4' idNode_end='3' id_section='5' "
              "offset='100'/></StbBeams>",
              "<StbSecColumn_RC id='9'/><StbSecColumn_SRC id='9' name='SRC9'/>"
              "<StbSecBeam_RC id='5'/>"));
    ASSERT_EQ(members::TableCount(s.out.MemMembers), 4);
    const members::Mem_Buzai& c = Member(s, 1);
    EXPECT_EQ(c.DanmenNo, 2);  // the SRC row, though an RC section has the same id
    // The node is at 1000 mm. The bottom offset is 0, so the general offset_X of 100 applies: 1100
    // mm = 110 cm. The top has its own offset of 50, which replaces the general one instead of
    // adding to it: 1050 mm = 105 cm.
    EXPECT_FLOAT_EQ(c.Zahyo1.X(1), 110);
    EXPECT_FLOAT_EQ(c.Zahyo1.X(2), 105);
    EXPECT_EQ(c.Kakudo, 30.0f);
    // The stories come from the two nodes: z = 0 for the bottom and z = 7000 for the top.
    EXPECT_EQ(c.Kai1, 1);
    EXPECT_EQ(c.Kai2, 2);
    EXPECT_TRUE(c.Zahyo2 == c.Zahyo1);  // SRC columns carry their steel outline
    // Along +X: moved 10 cm to the left, +Y.
    const members::Mem_Buzai& g = Member(s, 2);
    EXPECT_FLOAT_EQ(g.Zahyo1.X(1), 0);
    EXPECT_FLOAT_EQ(g.Zahyo1.Y(1), 10);
    EXPECT_FLOAT_EQ(g.Zahyo1.Y(2), 10);
    // Oblique: 100 mm at right angles, components 44.7 and 89.4 mm.
    const members::Mem_Buzai& o = Member(s, 3);
    // The girder runs along (6000, 3000), whose unit vector is (0.894, 0.447). Its left normal is
    // (-0.447, 0.894), and 100 mm along that is (-44.7, 89.4) mm, or (-4.47, 8.94) cm.
    EXPECT_NEAR(o.Zahyo1.X(1), -4.472f, 1e-3);
    EXPECT_NEAR(o.Zahyo1.Y(1), 8.944f, 1e-3);
    // Along -X: the left side is -Y.
    EXPECT_FLOAT_EQ(Member(s, 4).Zahyo1.Y(1), -10);
    // Categories in order of first use; a foundation girder is a foundation beam.
    EXPECT_EQ(s.StbCategories, (std::vector<std::string>{"柱", "大梁", "基礎梁", "小梁"}));
    // Bunrui is the place in that category list counted from 1, so 3 is 基礎梁.
    EXPECT_EQ(Member(s, 3).Bunrui, 3);
    EXPECT_EQ(Member(s, 4).Syu, members::KindBeam);
}

// Each kind of member derives its points in its own way, so each is checked against values worked
// out by hand from the nodes, levels and sizes below.
TEST(StbConvert, WallsBracesFootingsPiles) {
    const std::string nodes =
        "<StbNode id='1' x='6000'/><StbNode id='2' x='3000'/><StbNode id='3' x='0'/>"
        "<StbNode id='4' x='0' z='7000'/><StbNode id='5' x='3000' z='7000'/><StbNode id='6' "
        "x='6000' z='7000'/>"
        "<StbNode id='7' z='-500'/>";
    // Every character of the argument becomes one node id, so only ids from 0 to 9 can be used.
    // All walls get the same opening.
    auto wall = [](const char* ids) {
        std::string w = "<StbWall id_section='1' name='W'><StbNodeid_List>";
        for (const char* p = ids; *p; ++p) w += std::string("<StbNodeid id='") + *p + "'/>";
        return w +
               "</StbNodeid_List><StbOpen position_X='1000' position_Y='500' length_X='900' "
               "length_Y='2000'/></StbWall>";
    };
    // The three walls have six, five and four nodes. The two braces differ only in kind_structure,
    // and the only brace section is a steel one.
    const StbSession s =
        Convert(Model(nodes,
                      "<StbWalls>" + wall("123456") + wall("12345") + wall("1364") +
                          "</StbWalls>"
                          "<StbBraces><StbBrace idNode_start='6' idNode_end='3' id_section='2' "
                          "kind_structure='S'/>"
                          "<StbBrace idNode_start='6' idNode_end='3' id_section='2' "
                          "kind_structure='RC'/></StbBraces>"
                          "<StbFootings><StbFooting idNode='7' id_section='3' level_bottom='-1500' "
                          "rotate='15'/></StbFootings>"
                          "<StbPiles><StbPile idNode='3' id_section='4' level_top='-1000' "
                          "length_all='12000'/></StbPiles>",
                      "<StbSecWall_RC id='1' depth='200'/><StbSecBrace_S id='2'/>"
                      "<StbSecFoundation_RC id='3'><StbSecFigure><StbSecRect DX='2000' DY='1000' "
                      "depth='800'/></StbSecFigure></StbSecFoundation_RC>"
                      "<StbSecPile_RC id='4'/>"));
    ASSERT_EQ(members::TableCount(s.out.MemMembers),
              5);  // the five-node wall and the RC brace drop out
    const members::Mem_Buzai& w6 = Member(s, 1);
    ASSERT_EQ(w6.Zahyo1.Num, 6);
    const float want6[] = {600, 600, 300, 300, 0, 0};  // nodes 1, 6, 2, 5, 3, 4
    // The text goes round the outline, 1 2 3 along the bottom and 4 5 6 back along the top. The
    // converted points go in bottom and top pairs along the wall instead, so each X appears twice.
    for (int k = 1; k <= 6; ++k) EXPECT_FLOAT_EQ(w6.Zahyo1.X(k), want6[k - 1]) << k;
    // The wall runs along -X: its opening starts 100 cm towards -X.
    ASSERT_EQ(w6.KaikoNum, 1);
    // position_X of 1000 mm is measured from the wall's first point in the direction of the wall,
    // hence the minus sign.
    EXPECT_FLOAT_EQ(w6.Kaiko(1).Dx, -100);
    EXPECT_FLOAT_EQ(w6.Kaiko(1).Dy, 0);
    EXPECT_FLOAT_EQ(w6.Kaiko(1).Haba, 90);
    // The top of the opening is its lower edge plus its height: 500 + 2000 mm = 250 cm.
    EXPECT_FLOAT_EQ(w6.Kaiko(1).TopTakasa, 250);
    // The four-node wall follows directly in row 2, because the dropped five-node wall leaves no
    // empty row.
    EXPECT_EQ(Member(s, 2).Zahyo1.Num, 4);
    const members::Mem_Buzai& b = Member(s, 3);
    EXPECT_EQ(b.Syu, members::KindBrace);
    // The brace starts at the upper node 6 and ends at the lower node 3, yet Kai1 is the lower
    // story. The stories are put in order of height, whichever way the brace is drawn.
    EXPECT_EQ(b.Kai1, 1);
    EXPECT_EQ(b.Kai2, 2);
    // P1 is node 6 at (600, 0, 700) and P4 takes its height from node 3, which is 0. P2 therefore
    // lies straight below P1, at (600, 0, 0).
    EXPECT_FLOAT_EQ(b.Zahyo1.Z(2), 0);  // P2 = (P1.X, P1.Y, P4.Z)
    EXPECT_FLOAT_EQ(b.Zahyo1.X(2), 600);
    const members::Mem_Buzai& f = Member(s, 4);
    // Node 7 is at x = y = 0, so the corners are half of DX and DY away: 2000 / 2 mm = 100 cm and
    // 1000 / 2 mm = 50 cm. They are stored unrotated, with the angle of 15 degrees kept apart in
    // Kakudo.
    const float fx[] = {-100, 100, 100, -100}, fy[] = {50, 50, -50, -50};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FLOAT_EQ(f.Zahyo1.X(k), fx[k - 1]);
        EXPECT_FLOAT_EQ(f.Zahyo1.Y(k), fy[k - 1]);
        // This is the level of the footing's top. The bottom level counts from the node and the
        // depth is added to it: -500 - 1500 + 800 = -1200 mm, or -120 cm.
        EXPECT_FLOAT_EQ(f.Zahyo1.Z(k), -120);
    }
    EXPECT_EQ(f.Kakudo, 15.0f);
    const members::Mem_Buzai& p = Member(s, 5);
    // The pile's top is 1000 mm below node 3, which is at z = 0. The foot is a further 12000 mm
    // down: -13000 mm = -1300 cm.
    EXPECT_FLOAT_EQ(p.Zahyo1.Z(1), -100);
    EXPECT_FLOAT_EQ(p.Zahyo1.Z(2), -1300);
}

// Concrete sizes are converted to centimetres, while the steel sizes keep the millimetres of the
// shape catalogue. Expected values below therefore differ by a factor of ten between the two.
TEST(StbConvert, SectionTables) {
    const StbSession s = Convert(Model(
        "", "",
        "<StbSecColumn_RC id='1' floor='2F'><StbSecFigure><StbSecCircle "
        "D='800'/></StbSecFigure></StbSecColumn_RC>"
        "<StbSecColumn_S id='2'><StbSecSteelColumn shape='H-1' pos='ALL'/><StbSecSteelColumn "
        "shape='H-2' pos='TOP'/></StbSecColumn_S>"
        "<StbSecColumn_SRC id='3'><StbSecFigure><StbSecRect DX='900' DY='800'/></StbSecFigure>"
        "<StbSecSteelColumn_SRC pos='ALL' build_up_shape='H'><StbSecSteelFigure "
        "shape='H-1'/></StbSecSteelColumn_SRC></StbSecColumn_SRC>"
        "<StbSecBeam_RC id='4' kind_beam='BEAM'><StbSecFigure><StbSecTaper depth_start='900' "
        "depth_end='700'/></StbSecFigure></StbSecBeam_RC>"
        "<StbSecBeam_S id='5'><StbSecSteelBeam pos='START' "
        "shape='H-600x200x11x17'/><StbSecSteelBeam pos='END' "
        "shape='H-400x200x8x13'/></StbSecBeam_S>"
        "<StbSecBeam_SRC id='6'/>"
        "<StbSecSlab_Deck id='7' depth='150'/>"
        "<StbSecBrace_S id='8'><StbSecSteelBrace pos='BOTTOM' shape='H-1'/><StbSecSteelBrace "
        "pos='TOP' shape='H-2'/></StbSecBrace_S>"
        "<StbSecParapet_RC id='9' kind_form='T' depth_T='150' depth_H='600'/>"
        "<StbSecSteel><StbSecRoll-H name='H-1' A='300' B='150' t1='6.5' t2='9'/>"
        "<StbSecRoll-BOX name='H-2' A='250' B='200' t='9'/>"
        "<StbSecRoll-H name='H-600x200x11x17' A='600' B='200' t1='11' t2='17'/>"
        "<StbSecRoll-H name='H-400x200x8x13' A='400' B='200' t1='8' t2='13'/></StbSecSteel>"));
    const auto& cols = s.out.MemColumnSecs;
    ASSERT_EQ(members::TableCount(cols), 3);
    EXPECT_EQ(cols(1).Keijo, 2);
    // A circle stores its diameter in Dx, 800 mm = 80 cm at both ends, and leaves Dy at 0.
    EXPECT_EQ(cols(1).Dx, (std::array<float, 2>{80, 80}));
    EXPECT_EQ(cols(1).Dy, (std::array<float, 2>{0, 0}));
    // The floor name 2F is looked up among the sorted stories, where it is number 2, although it
    // comes first in the text.
    EXPECT_EQ(cols(1).KaiNo, 2);
    EXPECT_EQ(cols(2).Kozo, members::KozoS);
    EXPECT_EQ(cols(2).Hoko[0], 1);
    EXPECT_EQ(cols(2).Kozai[0].Size2, 300.0f);  // ALL only, for both ends
    EXPECT_TRUE(cols(2).Kozai[1] == cols(2).Kozai[0]);
    EXPECT_EQ(cols(3).Kozo, members::KozoSRC);
    EXPECT_EQ(cols(3).Kozai[0].Size2, 0.0f);  // the steel of SRC is not converted
    ASSERT_EQ(members::TableCount(s.out.MemGirderSecs), 3);
    // Girders and beams share one set of sections, so each section stands in both tables whatever
    // its kind_beam says.
    EXPECT_TRUE(s.out.MemGirderSecs == s.out.MemBeamSecs);
    // A taper gives only the two ends. The middle value is their mean: (90 + 70) / 2 = 80.
    EXPECT_EQ(s.out.MemGirderSecs(1).D, (std::array<float, 3>{90, 80, 70}));
    const members::Mem_HariDanmen& sb = s.out.MemGirderSecs(2);
    // (600 + 400) / 2 = 500. Size3 tells the two shapes apart, since t1 is 11 at the start and 8
    // at the end.
    EXPECT_EQ(sb.Kozai[1].Size2, 500.0f);  // the mean depth of the ends
    EXPECT_EQ(sb.Kozai[1].Size3, 11.0f);   // the rest of the start shape
    // The ids stand in the same order as the table's rows, so the id at index k - 1 belongs to row
    // k.
    EXPECT_EQ(s.girderIds.ids, (std::vector<int32_t>{4, 5, 6}));
    EXPECT_EQ(s.out.MemSlabSecs(1).Atsu, 15.0f);
    EXPECT_EQ(s.out.MemSlabSecs(1).Kozo, 2);
    // The catalogue entry decides the shape, not the spelling of its name: H-2 is listed as a box.
    EXPECT_EQ(s.out.MemBraceSecs(1).Kozai.Katachi, members::ShapeBox);  // TOP wins
    EXPECT_EQ(s.out.MemBraceSecs(1).Pattern, "STB");
    EXPECT_EQ(s.out.MemParapetSecs(1).Keijo, 2);
    EXPECT_EQ(s.out.MemParapetSecs(1).Atsu, 15.0f);
    EXPECT_EQ(s.out.MemParapetSecs(1).Takasa, 60.0f);
}

// Sections are found by id within their own kind, the first of equal ids winning, however many
// sections and members there are (rows of one table hold several kinds).
TEST(StbConvert, SectionIdsFoundPerKindFirstRowWinning) {
    // Ids 1 to 40 match their row numbers, which makes a wrong lookup easy to spot below.
    std::string columns, sections;
    for (int k = 1; k <= 40; ++k) {
        const std::string id = std::to_string(k);
        sections += "<StbSecColumn_RC id='" + id + "' name='RC" + id + "'/>";
        columns += "<StbColumn idNode_bottom='1' idNode_top='2' id_section='" + id + "'/>";
    }
    // A second RC section with id 7 and SRC sections reusing RC ids.
    sections +=
        "<StbSecColumn_RC id='7' name='RC7b'/><StbSecColumn_SRC id='7' name='SRC7'/>"
        "<StbSecColumn_SRC id='3' name='SRC3'/><StbSecColumn_SRC id='7' name='SRC7b'/>";
    // A column without kind_structure looks among the RC sections. Id 40 exists as RC only and id
    // 41 not at all, so the last two columns find nothing.
    columns +=
        "<StbColumn idNode_bottom='1' idNode_top='2' id_section='7' kind_structure='SRC'/>"
        "<StbColumn idNode_bottom='1' idNode_top='2' id_section='3' kind_structure='SRC'/>"
        "<StbColumn idNode_bottom='1' idNode_top='2' id_section='41'/>"
        "<StbColumn idNode_bottom='1' idNode_top='2' id_section='40' kind_structure='SRC'/>";
    const StbSession s = Convert(Model("<StbNode id='1'/><StbNode id='2' z='7000'/>",
                                       "<StbColumns>" + columns + "</StbColumns>", sections));
    const auto& secs = s.out.MemColumnSecs;
    // 40 RC sections, the second RC 7 and three SRC sections: equal ids are all kept as rows, and
    // only the lookup prefers the first.
    ASSERT_EQ(members::TableCount(secs), 44);
    ASSERT_EQ(members::TableCount(s.out.MemMembers), 42);  // ids 41 (RC) and 40 (SRC) name none
    for (int k = 1; k <= 40; ++k)
        EXPECT_EQ(secs(Member(s, k).DanmenNo).Name, "RC" + std::to_string(k));
    EXPECT_EQ(Member(s, 7).DanmenNo, 7);  // not the later RC row with id 7
    // Rows 41 and 42 are the two SRC columns that found a section. Id 7 must give SRC7, neither
    // the RC row with that id nor the later SRC7b.
    EXPECT_EQ(secs(Member(s, 41).DanmenNo).Name, "SRC7");
    EXPECT_EQ(secs(Member(s, 42).DanmenNo).Name, "SRC3");
}

// Category numbers stay those of the session's list, also when that list is changed between
// conversions.
TEST(StbConvert, CategoryIndexFollowsTheSessionList) {
    // Numbers count from 1 and a name not yet listed is appended, so asking again for a known name
    // must not add a second entry.
    StbSession s;
    EXPECT_EQ(Stb_CategoryIndex(s, "柱"), 1);
    EXPECT_EQ(Stb_CategoryIndex(s, "大梁"), 2);
    EXPECT_EQ(Stb_CategoryIndex(s, "大梁"), 2);
    EXPECT_EQ(Stb_CategoryIndex(s, "柱"), 1);
    // The list can be changed from outside, so no number remembered from before may be used: 大梁
    // was 2 and must now be 1.
    s.StbCategories.clear();
    EXPECT_EQ(Stb_CategoryIndex(s, "大梁"), 1);
    // 柱 already stands second in the new list and is found there, while 大梁 is missing and goes to
    // the end as 3.
    s.StbCategories = {"壁", "柱"};
    EXPECT_EQ(Stb_CategoryIndex(s, "大梁"), 3);
    EXPECT_EQ(Stb_CategoryIndex(s, "柱"), 2);
    EXPECT_EQ(s.StbCategories, (std::vector<std::string>{"壁", "柱", "大梁"}));
}

// The middle depth is normally the mean of both ends. Counting the missing end as 0 would give
// (600 + 0) / 2 = 300, so the start depth has to be kept alone.
TEST(StbConvert, SteelBeamWithoutEndShapeKeepsItsStartDepth) {
    const StbSession s = Convert(Model(
        "", "",
        "<StbSecBeam_S id='5'><StbSecSteelBeam pos='START' shape='H-600x200x11x17'/></StbSecBeam_S>"
        "<StbSecSteel><StbSecRoll-H name='H-600x200x11x17' A='600' B='200' t1='11' "
        "t2='17'/></StbSecSteel>"));
    EXPECT_EQ(s.out.MemGirderSecs(1).Kozai[1].Size2, 600.0f);
}

TEST(StbConvert, UncataloguedShapeNames) {
    struct Case {
        const char* name;
        int16_t katachi;
        float size1, size2, size3, size4, size5, size6;
    };
    // For H, built H, box and channel shapes the first number goes to Size2 and the second to
    // Size1, but a pipe uses Size6 and Size5. In H-400x200x8x13 the 13 is last and fourth, so it
    // counts. In BC-100x50x20 the 20 is last but third, so it is lost. Names with nothing before
    // the hyphen, or without a hyphen, give an empty shape.
    const Case cases[] = {
        {"H-400x200x8x13", members::ShapeH, 200, 400, 8, 13, 0, 0},
        {"RH-200*400*80*130*13.0", members::ShapeBuiltH, 400, 200, 80, 130, 0, 0},
        {"L-65x65x6", 0, 0, 0, 0, 0, 0, 0},  // nine characters: not parsed
        {"PL-12x1000", members::ShapeBuiltH, 0, 12, 0, 0, 0, 0},
        // A size after the last separator counts only as the fourth size.
        {"□-250×200×9", members::ShapeBox, 200, 250, 0, 0, 0, 0},
        {"〇-216.3x8.2x1", members::ShapePipe, 0, 0, 0, 0, 8.2f, 216.3f},
        {"BC-100x50x20", members::ShapeChannel, 50, 100, 0, 0, 0, 0},
        {"-100x100x100", 0, 0, 0, 0, 0, 0, 0},
        {"HX100x100x10", 0, 0, 0, 0, 0, 0, 0},
    };
    // The model holds no steel catalogue, so each shape can come only from reading its name.
    StbModel m;
    for (const Case& c : cases) {
        const members::Kozai_Shape k = Stb_SteelShapeFill(m, c.name);
        EXPECT_EQ(k.Katachi, c.katachi) << c.name;
        const float got[] = {k.Size1, k.Size2, k.Size3, k.Size4, k.Size5, k.Size6};
        const float want[] = {c.size1, c.size2, c.size3, c.size4, c.size5, c.size6};
        for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << c.name << " size " << i + 1;
    }
}

// The slab does not say which kind of section it means and id 3 exists as both. The deck section
// comes first in the text, so document order would give the wrong one.
TEST(StbConvert, SlabSectionFoundAsRcBeforeDeck) {
    const StbSession s = Convert(Model(
        "<StbNode id='1'/><StbNode id='2' x='1000'/><StbNode id='3' x='1000' y='1000'/>",
        "<StbSlabs><StbSlab id_section='3'><StbNodeid_List><StbNodeid id='1'/><StbNodeid id='2'/>"
        "<StbNodeid id='3'/></StbNodeid_List><StbOpen position_X='100' "
        "length_X='200'/></StbSlab></StbSlabs>",
        "<StbSecSlab_Deck id='3' depth='75'/><StbSecSlab_RC id='3'/>"));
    ASSERT_EQ(members::TableCount(s.out.MemMembers), 1);
    EXPECT_EQ(Member(s, 1).DanmenNo, 1);  // the RC row comes first in the table
    EXPECT_EQ(s.out.MemSlabSecs(1).Kozo, 1);
    // The array's lower bound is 0 although the first opening is at index 1, so a loop over
    // openings has to start at 1 and not at lbound.
    EXPECT_EQ(Member(s, 1).Kaiko.lbound(), 0);
    EXPECT_FLOAT_EQ(Member(s, 1).Kaiko(1).Haba, 20);
}

// Slab points: the nodes moved by their offsets, in cm, at the slab's level; an offset list
// shorter than the node list leaves the rest where their nodes are.
TEST(StbConvert, SlabPointsTakeTheirOffsetsAndLevel) {
    const StbSession s = Convert(
        Model("<StbNode id='1' z='7000'/><StbNode id='2' x='1000' z='7000'/>"
              "<StbNode id='3' x='1000' y='2000' z='7000'/>",
              "<StbSlabs><StbSlab id_section='3' level='-50'><StbNodeid_List><StbNodeid id='1'/>"
              "<StbNodeid id='2'/><StbNodeid id='3'/></StbNodeid_List><StbSlabOffset_List>"
              "<StbSlabOffset offset_X='100' offset_Y='-200'/><StbSlabOffset offset_X='30' "
              "offset_Y='40'/></StbSlabOffset_List></StbSlab></StbSlabs>",
              "<StbSecSlab_RC id='3'/>"));
    ASSERT_EQ(members::TableCount(s.out.MemMembers), 1);
    const members::Mem_Zahyo& z = Member(s, 1).Zahyo1;
    ASSERT_EQ(z.Num, 3);
    // Point 1 is (0 + 100, 0 - 200) mm and point 2 is (1000 + 30, 0 + 40) mm. Point 3 has no
    // offset and stays at (1000, 2000). The level lowers all three: 7000 - 50 = 6950 mm, or 695
    // cm.
    const float want[3][3] = {{10, -20, 695}, {103, 4, 695}, {100, 200, 695}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(z.X(k + 1), want[k][0]) << k;
        EXPECT_FLOAT_EQ(z.Y(k + 1), want[k][1]) << k;
        EXPECT_FLOAT_EQ(z.Z(k + 1), want[k][2]) << k;
    }
}

}  // namespace

// The id table answers as a hash map does, for the first-wins and the later-wins puts alike:
// ids of every sign, clustered and spread, repeated, across its growth.
TEST(StbIdTable, AnswersAsAHashMap) {
    // The fixed seed gives the same ids on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (const bool replace : {false, true}) {
        StbIdTable<int32_t> table;
        std::unordered_map<int32_t, int32_t> plain;
        std::vector<int32_t> ids;
        // Values start at 1 because find answers 0 for an absent id. The first repeated id is
        // drawn at k = 3, when two ids are already in the list, so the modulo never divides by
        // zero.
        for (int32_t k = 1; k <= 5000; ++k) {
            // Dense, spread over every sign, sharing their low bits, and repeated.
            const int32_t id = k % 4 == 0   ? k
                               : k % 4 == 1 ? static_cast<int32_t>(rng())
                               : k % 4 == 2 ? k * 1024
                                            : ids[rng() % ids.size()];
            ids.push_back(id);
            table.put(id, k, replace);
            if (replace)
                plain[id] = k;
            else
                plain.emplace(id, k);
        }
        // Repeated ids must not be counted twice, in either mode.
        EXPECT_EQ(table.size(), plain.size());
        for (const int32_t id : ids) EXPECT_EQ(table.find(id), plain.at(id)) << id;
        // A random id could happen to equal one of these, so those present in the map are passed
        // over. The smallest int32_t is written as a subtraction because 2147483648 does not fit
        // an int.
        for (int32_t miss : {0, -7, 2147483647, -2147483647 - 1, 3})
            if (!plain.count(miss)) EXPECT_FALSE(table.contains(miss)) << miss;
    }
    // The same table with 64-bit keys: keys that share the 5 but differ in their first number must
    // stay apart.
    StbIdTable<uint64_t> keys;
    keys.reserve(3);
    keys.put(StbSecIds::Key(1, 5), 1, false);
    keys.put(StbSecIds::Key(2, 5), 2, false);
    // Without replace, a second put under an existing key changes nothing, so the value stays 1.
    keys.put(StbSecIds::Key(1, 5), 3, false);
    EXPECT_EQ(keys.find(StbSecIds::Key(1, 5)), 1);
    EXPECT_EQ(keys.find(StbSecIds::Key(2, 5)), 2);
    EXPECT_EQ(keys.find(StbSecIds::Key(3, 5)), 0);
    // A cleared table must still answer lookups, with 0 for keys it held before.
    keys.clear();
    EXPECT_EQ(keys.find(StbSecIds::Key(1, 5)), 0);
}
