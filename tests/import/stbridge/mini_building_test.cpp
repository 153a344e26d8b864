// A 2 x 2 bay building imported end to end: the member file it leaves is compared byte for byte
// with one built by hand from the figures of the model.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "document/file_helpers.h"
#include "import/members/member_file.h"
#include "import/stbridge/stb_import.h"
#include "platform/text_codec.h"
#include "support/fake_ui.h"
#include "support/recording_import_target.h"

using namespace plenova::import::stbridge;
namespace members = plenova::import::members;
namespace fs = std::filesystem;

namespace {

// Axes X1 (0) and X2 (6000), Y1 (0) and Y2 (5000) written out of order; stories 1F (0) and
// 2F (3500) written top first; four RC columns, four girders at 2F, one slab.
constexpr const char* kMiniBuilding = R"(<?xml version="1.0" encoding="utf-8"?>
<ST_BRIDGE version="1.4.00">
 <StbModel>
  <StbNodes>
   <StbNode id="1" x="0" y="0" z="0"/><StbNode id="2" x="6000" y="0" z="0"/>
   <StbNode id="3" x="6000" y="5000" z="0"/><StbNode id="4" x="0" y="5000" z="0"/>
   <StbNode id="5" x="0" y="0" z="3500"/><StbNode id="6" x="6000" y="0" z="3500"/>
   <StbNode id="7" x="6000" y="5000" z="3500"/><StbNode id="8" x="0" y="5000" z="3500"/>
  </StbNodes>
  <StbAxes>
   <StbX_Axis id="11" name="X2" distance="6000"/><StbX_Axis id="10" name="X1" distance="0"/>
   <StbY_Axis id="12" name="Y1" distance="0"/><StbY_Axis id="13" name="Y2" distance="5.0E3"/>
  </StbAxes>
  <StbStories>
   <StbStory id="21" name="2F" height="3500"><StbNodeid_List><StbNodeid id="5"/><StbNodeid id="6"/><StbNodeid id="7"/><StbNodeid id="8"/></StbNodeid_List></StbStory>
   <StbStory id="20" name="1F" height="0" kind=""><StbNodeid_List><StbNodeid id="1"/><StbNodeid id="2"/><StbNodeid id="3"/><StbNodeid id="4"/></StbNodeid_List></StbStory>
  </StbStories>
  <StbMembers>
   <StbColumns>
    <StbColumn id="31" name="C1" idNode_bottom="1" idNode_top="5" rotate="" id_section="1" kind_structure="RC"/>
    <StbColumn id="32" name="C1" idNode_bottom="2" idNode_top="6" rotate="0" id_section="1" kind_structure="RC"/>
    <StbColumn id="33" name="C1" idNode_bottom="3" idNode_top="7" rotate="0" id_section="1" kind_structure="RC"/>
    <StbColumn id="34" name="C1" idNode_bottom="4" idNode_top="8" rotate="0" id_section="1" kind_structure="RC"/>
   </StbColumns>
   <StbGirders>
    <StbGirder id="41" name="G1" idNode_start="5" idNode_end="6" id_section="2" kind_structure="RC" isFoundation="False"/>
    <StbGirder id="42" name="G1" idNode_start="6" idNode_end="7" id_section="2" kind_structure="RC" isFoundation="False"/>
    <StbGirder id="43" name="G1" idNode_start="8" idNode_end="7" id_section="2" kind_structure="RC" isFoundation="False"/>
    <StbGirder id="44" name="G1" idNode_start="5" idNode_end="8" id_section="2" kind_structure="RC" isFoundation="False"/>
   </StbGirders>
   <StbSlabs>
    <StbSlab id="51" name="S1" id_section="3" kind_structure="RC" level="-50">
     <StbNodeid_List><StbNodeid id="5"/><StbNodeid id="6"/><StbNodeid id="7"/><StbNodeid id="8"/></StbNodeid_List>
    </StbSlab>
   </StbSlabs>
  </StbMembers>
  <StbSections>
   <StbSecColumn_RC id="1" name="C1" floor="2F"><StbSecFigure><StbSecRect DX="600" DY="650"/></StbSecFigure></StbSecColumn_RC>
   <StbSecBeam_RC id="2" name="G1" floor="2F" kind_beam="GIRDER"><StbSecFigure><StbSecStraight width="400" depth="700"/></StbSecFigure></StbSecBeam_RC>
   <StbSecSlab_RC id="3" name="S1"><StbSecFigure><StbSecStraight depth="150"/></StbSecFigure></StbSecSlab_RC>
  </StbSections>
 </StbModel>
</ST_BRIDGE>
)";

// Builds the coordinates of one member. Z is sized on its own because it can be longer than the
// point list: the columns and girders below have two points but four heights. All three arrays are
// filled from index 1.
members::Mem_Zahyo Points(std::initializer_list<std::array<float, 2>> xy,
                          std::initializer_list<float> z) {
    members::Mem_Zahyo p;
    p.resize(static_cast<int16_t>(xy.size()));
    p.Z.redim(1, static_cast<int32_t>(z.size()));
    int i = 1;
    for (const auto& q : xy) {
        p.X(i) = q[0];
        p.Y(i) = q[1];
        ++i;
    }
    i = 1;
    for (float v : z) p.Z(i++) = v;
    return p;
}

// The tables worked out by hand from kMiniBuilding. Lengths are a tenth of the model's figures, so
// 6000 becomes 600. The order of the rows matters, since the encoded files are compared byte for
// byte.
members::MemTables Expected() {
    using namespace members;
    MemTables t;
    // Stories come out lowest first although the model writes 2F first. 1F carries 350, the rise
    // to 2F, and lies at 0; 2F has nothing above it, so its rise is 0, and it lies at 350.
    TableAppend(t.MemStories, Mem_Kai{"1F", 350, 0, 0});
    TableAppend(t.MemStories, Mem_Kai{"2F", 0, 350, 0});
    // The grid is repeated for each story, giving 2 * 4 = 8 lines, with X1 before X2 although the
    // model lists X2 first.
    for (int16_t k = 1; k <= 2; ++k) {
        auto line = [&](const char* xy, const char* name, float x0, float x1, float y0, float y1) {
            Mem_Tori g;
            g.KaiNo = k;
            g.XY = xy;
            g.LabelPos = 3;
            g.ToriName = name;
            g.X0 = x0;
            g.Y0 = y0;
            g.X = {x0, x1};
            g.Y = {y0, y1};
            TableAppend(t.MemGridLines, g);
        };
        // A line runs 500 past the outermost axes at both ends. X lines span y from 0 - 500 to 500
        // + 500 = 1000, and Y lines span x from 0 - 500 to 600 + 500 = 1100.
        line("X", "X1", 0, 0, -500, 1000);
        line("X", "X2", 600, 600, -500, 1000);
        line("Y", "Y1", -500, 1100, 0, 0);
        line("Y", "Y2", -500, 1100, 500, 500);
    }
    Mem_HashiraDanmen c;
    c.Name = "C1";
    // The section's floor "2F" becomes story number 2, its place in the sorted stories.
    c.KaiNo = 2;
    c.Kozo = KozoRC;
    c.Keijo = 1;
    c.Dx = {60, 60};
    c.Dy = {65, 65};
    TableAppend(t.MemColumnSecs, c);
    Mem_HariDanmen g;
    g.Name = "G1";
    g.KaiNo = g.Yobi = 2;
    g.Kozo = KozoRC;
    g.B = {40, 40, 40};
    g.D = {70, 70, 70};
    // The model has a single StbSecBeam_RC, yet the section is expected in the girder table and in
    // the beam table, even though it is marked as a GIRDER.
    TableAppend(t.MemGirderSecs, g);
    TableAppend(t.MemBeamSecs, g);
    // S1 names no floor, so no story number is set here; the depth of 150 becomes 15.
    Mem_SlabDanmen sl;
    sl.Name = "S1";
    sl.Kozo = 1;
    sl.Atsu = 15;
    TableAppend(t.MemSlabSecs, sl);

    // DanmenNo is 1 for all members because each section table holds a single entry. Fields not
    // set here keep their defaults, so the import has to leave them at those values too.
    auto member = [&](int16_t kind, int16_t category, const char* name, int16_t kai1, int16_t kai2,
                      Mem_Zahyo z) {
        Mem_Buzai b;
        b.Syu = kind;
        b.Bunrui = category;
        b.Name = name;
        b.DanmenNo = 1;
        b.Kai1 = kai1;
        b.Kai2 = kai2;
        b.Zahyo1 = std::move(z);
        TableAppend(t.MemMembers, b);
    };
    // The corners in the order of nodes 1 to 4, which is also the order of nodes 5 to 8 above
    // them.
    const std::array<float, 2> p1{0, 0}, p2{600, 0}, p3{600, 500}, p4{0, 500};
    // A column stands upright, so both of its points are the same in plan; the heights 0 and 350
    // are given twice to fill four places.
    for (const auto& p : {p1, p2, p3, p4})
        member(KindColumn, 1, "C1", 1, 2, Points({p, p}, {0, 350, 0, 350}));
    member(KindGirder, 2, "G1", 2, 2, Points({p1, p2}, {350, 350, 350, 350}));
    member(KindGirder, 2, "G1", 2, 2, Points({p2, p3}, {350, 350, 350, 350}));
    // Girder 43 runs from node 8 to node 7, so p4 comes before p3: the direction from start to end
    // is kept, not sorted.
    member(KindGirder, 2, "G1", 2, 2, Points({p4, p3}, {350, 350, 350, 350}));
    member(KindGirder, 2, "G1", 2, 2, Points({p1, p4}, {350, 350, 350, 350}));
    // The slab's level of -50 lowers it by 5 from the story height: 350 - 5 = 345 at all four
    // corners.
    member(KindSlab, 3, "S1", 2, 2, Points({p1, p2, p3, p4}, {345, 345, 345, 345}));
    return t;
}

std::vector<uint8_t> FileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixture is the import's target (see RecordingImportTarget).
class MiniBuilding : public ::testing::Test, public plenova::testing::RecordingImportTarget {
  protected:
    // The process id in the folder name keeps test processes that run at the same time apart. The
    // host only points at ui_ and at the fixture itself, which both outlive the imports made in a
    // test.
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("plenova_stb_mini_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "run");
        host_.ui = &ui_;
        host_.appTitle = "Plenova";
        host_.target = this;
        host_.runFolder = (root_ / "run").string();
    }
    void TearDown() override { fs::remove_all(root_); }
    // Binary mode lets texts in other encodings reach the disk unchanged. The stream is a
    // temporary, closed at the end of its statement, so the file is complete when the path is
    // returned. A second call with the same name overwrites the file.
    fs::path Write(const std::string& name, std::string_view text) {
        const fs::path p = root_ / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

    fs::path root_;
    plenova::testing::FakeUi ui_;
    StbImportHost host_;
    StbSession session_;
    // The busy pointer's changes, when a test watches them.
    std::vector<std::string>* busyEvents_ = nullptr;
    // Changes are dropped unless a test has set busyEvents_; the vector it points to must live
    // until the last import of that test.
    void busyPointer(bool on) override {
        if (busyEvents_) busyEvents_->push_back(on ? "busy" : "normal");
    }
};

TEST_F(MiniBuilding, ImportsIntoTheExactMemberFile) {
    const fs::path src = Write("mini.stb", kMiniBuilding);
    ASSERT_EQ(Stb_Import(session_, host_, src.string()), -1);
    EXPECT_TRUE(ui_.messages().empty());
    EXPECT_EQ(builds_, 1);
    EXPECT_FALSE(fs::exists(root_ / "run" / kHandOffFileName));  // deleted after the build

    const members::MemTables expected = Expected();
    std::vector<uint8_t> want;
    ASSERT_TRUE(members::Mem_EncodeFile(expected, members::MemFileLayout::WithParapets, want));
    const fs::path written = root_ / "out.mem";
    // Written from the session's tables to a path outside the run folder, because the import has
    // already deleted its own hand-off file.
    ASSERT_EQ(members::Mem_FileWrite(nullptr, written.string(), session_.out,
                                     members::MemFileLayout::WithParapets),
              -1);
    EXPECT_EQ(FileBytes(written), want);
    // What the builder got is what the file holds.
    members::MemTables readBack;
    // The expected bytes are decoded again, so the tables the builder received are compared with
    // what a reader of that file would get.
    ASSERT_EQ(members::Mem_DecodeFile(want, readBack), members::MemReadStatus::Ok);
    EXPECT_TRUE(built_ == readBack);
}

// The reading and conversion run under the busy pointer; each of their messages is shown with
// the default pointer, and the pointer is back to normal when the import goes on or stops.
TEST_F(MiniBuilding, ConversionRunsUnderTheBusyPointerAndMessagesShowWithoutIt) {
    std::vector<std::string> events;
    busyEvents_ = &events;
    struct Watch final : plenova::testing::FakeUi {
        std::vector<std::string>* events = nullptr;
        plenova::platform::MsgAnswer message(const std::string& text, const std::string& title,
                                             plenova::platform::MsgButtons b,
                                             plenova::platform::MsgIcon i) override {
            // Recorded before it is forwarded and into the same list as the pointer changes, so
            // the list shows which pointer was set when the box appeared.
            events->push_back("message " + text);
            return FakeUi::message(text, title, b, i);
        }
    } watch;
    watch.events = &events;
    host_.ui = &watch;

    // A building whose story lists a node that does not exist: one message, then the import.
    std::string text = kMiniBuilding;
    // The slab's node list ends with node 8 as well. Including the closing StbStory tag makes the
    // search find the story's entry, not the slab's.
    const std::string node8 = "<StbNodeid id=\"8\"/></StbNodeid_List></StbStory>";
    text.replace(text.find(node8), node8.size(),
                 "<StbNodeid id=\"99\"/></StbNodeid_List></StbStory>");
    ASSERT_EQ(Stb_Import(session_, host_, Write("odd.stb", text).string()), -1);
    // The missing node is reported but doesn't stop the import. The pointer goes to normal just
    // before the message and back to busy after it, then to normal once more at the end.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "busy", "normal", "message 階(StbStory)で指定しているNodeがありません",
                          "busy", "normal"}));

    // A refused file: both messages with the default pointer, which stays normal afterwards.
    events.clear();
    EXPECT_EQ(Stb_Import(session_, host_, Write("bad.stb", "<html/>").string()), 0);
    // The first message says that the file is no ST_BRIDGE document, the second that the data is
    // deficient. Each is preceded by "normal" and followed by "busy", and the closing "normal"
    // shows that a refusal restores the pointer too.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "busy", "normal",
                          "message このファイルはST_BRIDGEデータのXML文書ではありません。", "busy",
                          "normal", "message データの不備", "busy", "normal"}));
}

TEST_F(MiniBuilding, ShiftJisNamesArriveAsText) {
    std::string text = kMiniBuilding;
    text.replace(text.find("utf-8"), 5, "Shift_JIS");
    // The name mixes a full-width digit, a kanji and half-width kana, which take two bytes and one
    // byte in CP932. The first match is the story, since the sections write floor="2F"; they now
    // name a story that is gone, and still no message appears.
    text.replace(text.find("name=\"2F\""), 9, "name=\"２階ｶﾅ\"");
    const fs::path src = Write("sjis.stb", plenova::platform::Utf8ToCp932(text));
    ASSERT_EQ(Stb_Import(session_, host_, src.string()), -1);
    ASSERT_EQ(members::TableCount(built_.MemStories), 2);
    EXPECT_EQ(built_.MemStories(2).KaiName, "２階ｶﾅ");
    // The same bytes under a UTF-8 label decode as CP932 too, without a message.
    std::string mislabelled = plenova::platform::Utf8ToCp932(text);
    // Only the label changes. It is plain ASCII, so it can be found and replaced in the CP932
    // bytes without touching the names.
    mislabelled.replace(mislabelled.find("Shift_JIS"), 9, "UTF-8");
    ASSERT_EQ(Stb_Import(session_, host_, Write("mis.stb", mislabelled).string()), -1);
    EXPECT_EQ(built_.MemStories(2).KaiName, "２階ｶﾅ");
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(MiniBuilding, RefusedFilesLeaveTheNewDocumentEmpty) {
    // An empty entry in messages accepts any text that isn't empty; the other entries must match
    // exactly.
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> messages;
    };
    // Truncated, foreign and badly encoded texts fail while being read and give two messages. The
    // bytes 82 FF are valid neither as UTF-8 nor as CP932, so the fallback to CP932 can't rescue
    // them. The last two cases are well formed and lack just one thing each, stories or Y axes,
    // which gives a single message.
    const Case cases[] = {
        {"truncated", std::string(kMiniBuilding).substr(0, 900), {"", "データの不備"}},
        {"foreign",
         "<?xml version=\"1.0\"?><html><StbModel/></html>",
         {"このファイルはST_BRIDGEデータのXML文書ではありません。", "データの不備"}},
        {"bad bytes",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?><ST_BRIDGE>\x82\xFF</ST_BRIDGE>",
         {"", "データの不備"}},
        {"no stories",
         "<ST_BRIDGE><StbModel><StbAxes><StbX_Axis name='A' distance='0'/>"
         "<StbY_Axis name='1' distance='0'/></StbAxes></StbModel></ST_BRIDGE>",
         {"不十分なデータです。(階数が0)"}},
        {"no Y axis",
         "<ST_BRIDGE><StbModel><StbAxes><StbX_Axis name='A'/></StbAxes>"
         "<StbStories><StbStory name='1F'/></StbStories></StbModel></ST_BRIDGE>",
         {"不十分なデータです。(Y通数が0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the log and the build count start afresh for each; the
        // session is reused on purpose of the last check, which wants its member table empty after
        // each refusal.
        ui_.log.clear();
        builds_ = 0;
        EXPECT_EQ(Stb_Import(session_, host_, Write("bad.stb", c.text).string()), 0);
        EXPECT_EQ(builds_, 0);
        const auto shown = ui_.messages();
        // The sizes must agree before the loop reads c.messages[k] for each message shown.
        ASSERT_EQ(shown.size(), c.messages.size());
        for (std::size_t k = 0; k < shown.size(); ++k)
            if (!c.messages[k].empty())
                EXPECT_EQ(shown[k], c.messages[k]);
            else
                EXPECT_FALSE(shown[k].empty());  // the parser's own reason
        EXPECT_EQ(members::TableCount(session_.out.MemMembers), 0);
    }
    EXPECT_FALSE(fs::exists(root_ / "run" / kHandOffFileName));
}

// A building the member file cannot hold (here a story name of 70000 bytes; a text of the file
// takes at most 65535) stops the import with the file's open-error box and builds nothing.
TEST_F(MiniBuilding, ABuildingTheMemberFileCannotHoldIsRefusedWithTheOpenErrorBox) {
    std::string text = kMiniBuilding;
    const std::size_t at = text.find("name=\"2F\"");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 9, "name=\"" + std::string(70000, 'F') + "\"");
    EXPECT_EQ(Stb_Import(session_, host_, Write("long.stb", text).string()), 0);
    EXPECT_EQ(builds_, 0);
    ASSERT_EQ(ui_.log.size(), 1u);
    // The title carries the path of the hand-off file, not of the chosen .stb file: the model
    // converts, and the import stops at writing the hand-off file. No partial file may remain
    // there.
    EXPECT_EQ(ui_.log[0].title,
              plenova::document::FileOpenErrorTitle((root_ / "run" / kHandOffFileName).string()));
    EXPECT_FALSE(fs::exists(root_ / "run" / kHandOffFileName));
}

TEST_F(MiniBuilding, MissingFileIsRefusedWithTheParsersReason) {
    EXPECT_EQ(Stb_Import(session_, host_, (root_ / "none.stb").string()), 0);
    ASSERT_EQ(ui_.messages().size(), 2u);
    EXPECT_EQ(ui_.messages()[0], "File was not found");
    EXPECT_EQ(ui_.messages()[1], "データの不備");
}

TEST_F(MiniBuilding, CancelledNewOrEmptyChoiceImportsNothing) {
    const fs::path src = Write("mini.stb", kMiniBuilding);
    // The target declines to start a new document, so the import ends with 0 and without a
    // message, even though the file itself is valid.
    allowNew_ = false;
    EXPECT_EQ(Stb_Import(session_, host_, src.string()), 0);
    EXPECT_TRUE(ui_.messages().empty());
    allowNew_ = true;
    // Reset because the import above may have counted its own request for a new document; the
    // check below concerns the menu call alone.
    newCalls_ = 0;
    EXPECT_EQ(Stb_ImportMenu(session_, host_, ""), 0);  // the file dialog was cancelled
    EXPECT_EQ(newCalls_, 0);                            // the document stays
    EXPECT_EQ(builds_, 0);
}

TEST(StbFileDialog, AsksForAnStbFileAndRemembersItsFolder) {
    plenova::testing::FakeUi ui;
    // The answers are used up in order: a chosen path for the first call, then nothing, which
    // stands for a cancelled dialog.
    ui.fileAnswers = {std::string("/data/site/a.stb"), std::nullopt};
    std::string file, folder = "/data";
    EXPECT_EQ(Stb_FileOpenDlg(ui, file, folder), -1);
    EXPECT_EQ(file, "/data/site/a.stb");
    EXPECT_EQ(folder, "/data/site");
    EXPECT_EQ(ui.log[0].title, "STB(ST-Bridge)ファイルを開く");
    // Cancelling clears the file name left by the first call but keeps the folder, so the next
    // dialog can start where the last file was chosen.
    EXPECT_EQ(Stb_FileOpenDlg(ui, file, folder), 0);
    EXPECT_EQ(file, "");
    EXPECT_EQ(folder, "/data/site");
}

}  // namespace
