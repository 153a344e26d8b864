// Files dropped on the real program from another program, through the window system. A small
// window of the tests (plenova_drag_source) stands in for the file manager: it is pressed through
// the X server (xdotool's XTEST events, as a user's hand gives them), the pointer is carried in
// steps onto the plan or elsewhere on the main window and let go there, and the window system
// carries the file to the program (XDND) as it does from a file manager. Each case checks what
// the user meets: the messages asked and their answers, then the caption, the page tabs and the
// objects of the page shown, the Save and Undo tools, where the keys go, whether closing the
// program asks to save, and the recent documents and the backup files it leaves.

#include <gtest/gtest.h>

#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "live_run.h"
#include "program_harness.h"

namespace plenova::app {
namespace file_drops_program_test {

namespace fs = std::filesystem;
using testing::Literal;
using testing::LiveRun;
using testing::XDoTool;

constexpr const char* kSavePrompt = "データが変更されております。\n保存しますか。";
constexpr const char* kWrongKind = "データの種類が違います。";
constexpr const char* kBackTo2D = "2D画面に戻ってから、ファイルドロップを行って下さい。";

// A small ST-Bridge model: two by one bays on two stories, four columns and two girders.
constexpr const char* kModel = R"(<?xml version="1.0" encoding="utf-8"?>
<ST_BRIDGE version="1.4.00">
 <StbModel>
  <StbNodes>
   <StbNode id="1" x="0" y="0" z="0"/><StbNode id="2" x="6000" y="0" z="0"/>
   <StbNode id="3" x="6000" y="5000" z="0"/><StbNode id="4" x="0" y="5000" z="0"/>
   <StbNode id="5" x="0" y="0" z="3500"/><StbNode id="6" x="6000" y="0" z="3500"/>
   <StbNode id="7" x="6000" y="5000" z="3500"/><StbNode id="8" x="0" y="5000" z="3500"/>
  </StbNodes>
  <StbAxes>
   <StbX_Axis id="10" name="X1" distance="0"/><StbX_Axis id="11" name="X2" distance="6000"/>
   <StbY_Axis id="12" name="Y1" distance="0"/><StbY_Axis id="13" name="Y2" distance="5000"/>
  </StbAxes>
  <StbStories>
   <StbStory id="20" name="1F" height="0"><StbNodeid_List><StbNodeid id="1"/><StbNodeid id="2"/><StbNodeid id="3"/><StbNodeid id="4"/></StbNodeid_List></StbStory>
   <StbStory id="21" name="2F" height="3500"><StbNodeid_List><StbNodeid id="5"/><StbNodeid id="6"/><StbNodeid id="7"/><StbNodeid id="8"/></StbNodeid_List></StbStory>
  </StbStories>
  <StbMembers>
   <StbColumns>
    <StbColumn id="31" name="C1" idNode_bottom="1" idNode_top="5" rotate="0" id_section="1" kind_structure="RC"/>
    <StbColumn id="32" name="C1" idNode_bottom="2" idNode_top="6" rotate="0" id_section="1" kind_structure="RC"/>
    <StbColumn id="33" name="C1" idNode_bottom="3" idNode_top="7" rotate="0" id_section="1" kind_structure="RC"/>
    <StbColumn id="34" name="C1" idNode_bottom="4" idNode_top="8" rotate="0" id_section="1" kind_structure="RC"/>
   </StbColumns>
   <StbGirders>
    <StbGirder id="41" name="G1" idNode_start="5" idNode_end="6" id_section="2" kind_structure="RC"/>
    <StbGirder id="42" name="G1" idNode_start="6" idNode_end="7" id_section="2" kind_structure="RC"/>
   </StbGirders>
  </StbMembers>
  <StbSections>
   <StbSecColumn_RC id="1" name="C1" floor="2F"><StbSecFigure><StbSecRect DX="600" DY="600"/></StbSecFigure></StbSecColumn_RC>
   <StbSecBeam_RC id="2" name="G1" floor="2F" kind_beam="GIRDER"><StbSecFigure><StbSecStraight width="400" depth="700"/></StbSecFigure></StbSecBeam_RC>
  </StbSections>
 </StbModel>
</ST_BRIDGE>
)";

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The tests' file manager: a window of its own that drags `files` out when it is pressed.
class DragSource {
  public:
    explicit DragSource(const std::vector<fs::path>& files) {
        QStringList args;
        for (const fs::path& f : files) args << QString::fromStdString(f.string());
        p_.start(QStringLiteral(PLENOVA_DRAG_SOURCE), args);
    }
    ~DragSource() {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished(5000);
        }
    }
    DragSource(const DragSource&) = delete;
    DragSource& operator=(const DragSource&) = delete;

    // Reads its output on until a line that begins with `prefix` (after what was read so far);
    // the rest of that line, or nothing when it did not come in time.
    std::optional<std::string> waitFor(const std::string& prefix, int timeoutMs = 20000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            for (std::size_t eol; (eol = out_.find('\n', from_)) != std::string::npos;) {
                const std::string line = out_.substr(from_, eol - from_);
                from_ = eol + 1;
                if (line.starts_with(prefix)) return line.substr(prefix.size());
            }
            if (std::chrono::steady_clock::now() > end || p_.state() == QProcess::NotRunning)
                return std::nullopt;
            p_.waitForReadyRead(50);
            out_ += p_.readAllStandardOutput().toStdString();
        }
    }
    std::string output() {
        out_ += p_.readAllStandardOutput().toStdString();
        return out_ + p_.readAllStandardError().toStdString();
    }

  private:
    QProcess p_;
    std::string out_;
    std::size_t from_ = 0;
};

bool MoveTo(int x, int y) {
    return XDoTool({"mousemove", QString::number(x), QString::number(y)});
}

// Presses the source's window, carries the pointer to `to` in steps and lets the button go there
// once the window under it has answered that it takes the file; what the source reports the
// target took ("copy"), or empty.
std::string DragTo(DragSource& source, QPoint to) {
    const std::optional<std::string> ready = source.waitFor("drag-source ready ");
    if (!ready) return {};
    const QPoint from(std::stoi(*ready), std::stoi(ready->substr(ready->find(' ') + 1)));
    if (!MoveTo(from.x(), from.y()) || !XDoTool({"mousedown", "1"})) return {};
    if (!source.waitFor("drag-source started")) return {};
    constexpr int kSteps = 10;
    for (int s = 1; s <= kSteps; ++s)
        MoveTo(from.x() + (to.x() - from.x()) * s / kSteps,
               from.y() + (to.y() - from.y()) * s / kSteps);
    if (!source.waitFor("drag-source action copy")) return {};
    // Once more onto the point, with the target's answer to the way there in.
    MoveTo(to.x() + 1, to.y());
    MoveTo(to.x(), to.y());
    if (!XDoTool({"mouseup", "1"})) return {};
    return source.waitFor("drag-source done ").value_or("");
}

// The "plenova: message" texts of `err` from `from` to `to`.
std::vector<std::string> Messages(const std::string& err, std::size_t from, std::size_t to) {
    std::vector<std::string> out;
    const std::string part = err.substr(from, to == std::string::npos ? to : to - from);
    // A message ends where the next report of the program begins.
    const std::regex message("plenova: message ([\\s\\S]*?)\n(?=plenova: |$)");
    for (std::sregex_iterator i(part.begin(), part.end(), message), e; i != e; ++i)
        out.push_back((*i)[1]);
    return out;
}

struct Case {
    const char* name;
    std::string setup = {};    // script lines before the drop
    std::string answers = {};  // the "modal" answers of the drop's messages and of the close
    std::vector<fs::path> dropped;
    const char* target = "main/Plan";     // where the files are let go
    const char* takenBy = "Plan";         // the widget that takes the drop
    std::vector<std::string> asked = {};  // the messages of the drop
    std::string caption;                  // the caption afterwards
    std::string tabs;                     // "pagetabs" afterwards
    std::string objects = {};             // "counts" afterwards (empty: some of the import)
    // The messages of the close (not looked at when not given).
    std::optional<std::vector<std::string>> askedAtEnd = std::vector<std::string>{};
    std::string after = {};  // script lines after the reports
    fs::path opened = {};    // the program's argument (start.ZVQ when empty)
    // The open document was backed up before the drop: its backup file goes with it, and the
    // "after" lines change the dropped document and let the backup timer run.
    bool backedUp = false;
    // Reports of the program expected before and after the drop.
    std::string seenBefore = {}, seenAfter = {};
    // Whether "Undo" can be used after the drop ("action=1" or "action=0"; empty: not looked at).
    std::string undo = {};
    // The window and widget that take the keys after the drop (empty: not looked at).
    std::string keys = "frmMain Plan";
};

// Each case runs the program on the one-page document start.ZVQ (or on the ST-Bridge model, which
// it imports into an unnamed document) and drops a file on it; site.zvq (lower case) is a
// document of two pages with a box on its second page, saved earlier through the program.
TEST(FileDropsProgram, DroppedFilesOpenImportOrAreRefusedAsTheUserSees) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    // The files dropped; each run has a home of its own.
    const testing::ProgramHome files("plenova-file-drops");
    const fs::path start = files.root / "start.ZVQ", sites = files.root / "sites",
                   site = sites / "site.zvq";
    fs::create_directories(sites);
    ASSERT_TRUE(testing::WriteOnePageDocument(
        start.string(),
        [](document::Document& doc, document::PageData&) { doc.PlanBackColor = 0xFFFFFF; }));
    // The site: a page added and a box drawn on it with their tools, saved as site.zvq.
    const std::string made =
        testing::ProgramHome("plenova-file-drops-site")
            .runChecked(start.string(),
                        "modal click OK\ntool PageAdd\nawait state main/TabStrip1 = 1\n" +
                            testing::DrawABox() + "modal file " + site.string() +
                            "\ntool SaveAs\ncaption\npagetabs\n");
    ASSERT_NE(made.find("Plenova(" + site.string() + ")\n"), std::string::npos) << made;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(made, m, std::regex("plenova: objects (ZU=[1-9][^\n]*)\n")))
        << made;
    const std::string siteObjects = m[1];
    ASSERT_NE(made.find("plenova: pagetabs selected=2 page=2 tabs=P1|2\n"), std::string::npos)
        << made;
    const std::string siteBytes = FileBytes(site);
    // The same document under a name that does not end in the document's extension.
    const fs::path notADocument = sites / "site.zvq.txt";
    fs::copy_file(site, notADocument);
    const fs::path model = files.root / "model.STB";
    std::ofstream(model, std::ios::binary) << kModel;
    // Another document of two pages, whose page list is open at the drop.
    const fs::path other = files.root / "other.ZVQ";
    fs::copy_file(site, other);
    // The document that is saved on Yes before the drop opens another.
    const fs::path savedOnYes = files.root / "saved.ZVQ";
    fs::copy_file(start, savedOnYes);
    const fs::path broken = sites / "broken.zvq";
    std::ofstream(broken, std::ios::binary) << "not a document of the program";

    const std::string startCaption = "Plenova(" + start.string() + ")";
    const std::string siteCaption = "Plenova(" + site.string() + ")";
    const std::string startTabs = "selected=1 page=1 tabs=P1";
    const std::string siteTabs = "selected=2 page=2 tabs=P1|2";
    const std::string empty = "ZU=0 MC=0 AS=0 KK=0 GT=0";
    // The document changed before the drop: the same box drawn on its page.
    const std::string changed = testing::DrawABox(), boxDrawn = siteObjects;
    const std::vector<std::string> prompt{kSavePrompt};
    const std::string imported = "selected=1 page=1 tabs=1";
    // The elevation mode, entered by drawing an elevation line across the plan.
    const std::string elevation =
        "tool Free\ntool SetMode_Ritsumen\n" + testing::ClickAt(0.20, 0.50) +
        "move 0.40 0.50\nwait 20\nmove 0.70 0.50\nwait 20\n" + testing::ClickAt(0.70, 0.50) +
        "await enabled SetRitsumenViewClose = action=1 button=1\n";
    const std::vector<Case> cases = {
        {.name = "a document dropped on the plan opens",
         .dropped = {site},
         .caption = siteCaption,
         .tabs = siteTabs,
         .objects = siteObjects},
        {.name = "a file of another kind is ignored without a word",
         .dropped = {notADocument},
         .caption = startCaption,
         .tabs = startTabs,
         .objects = empty},
        {.name = "of several files only the first counts",
         .dropped = {notADocument, site},
         .caption = startCaption,
         .tabs = startTabs,
         .objects = empty},
        {.name = "an ST-Bridge file is imported into an unnamed, unchanged document",
         .dropped = {model},
         .caption = "Plenova",
         .tabs = imported},
        {.name = "a changed document is kept on Cancel",
         .setup = changed,
         .answers = "modal box cancel\nmodal box no\n",
         .dropped = {site},
         .asked = prompt,
         .caption = startCaption,
         .tabs = startTabs,
         .objects = boxDrawn,
         .askedAtEnd = prompt,
         .undo = "action=1"},
        {.name = "a changed document gives way on No",
         .setup = changed,
         .answers = "modal box no\n",
         .dropped = {site},
         .asked = prompt,
         .caption = siteCaption,
         .tabs = siteTabs,
         .objects = siteObjects,
         .undo = "action=0"},
        {.name = "the replaced document's backup goes, and the backup timer runs again",
         .setup = changed + "backup 5\nbackup 1\n",
         .answers = "modal box no\nmodal box no\n",
         .dropped = {site},
         .asked = prompt,
         .caption = siteCaption,
         .tabs = siteTabs,
         .objects = siteObjects,
         .askedAtEnd = std::nullopt,
         .after = changed + "backup 6\n",
         .backedUp = true},
        {.name = "Yes saves the changed document, then the dropped one opens",
         .setup = changed,
         .answers = "modal box yes\n",
         .dropped = {site},
         .asked = prompt,
         .caption = siteCaption,
         .tabs = siteTabs,
         .objects = siteObjects,
         .opened = savedOnYes},
        {.name = "an ST-Bridge file on a changed document: No, and the import's New asks again",
         .setup = changed,
         .answers = "modal box no\nmodal box no\n",
         .dropped = {model},
         .asked = {kSavePrompt, kSavePrompt},
         .caption = "Plenova",
         .tabs = imported,
         .undo = "action=0"},
        {.name = "Yes on an unnamed document, its save dialog cancelled, keeps the document",
         .setup = changed,
         .answers = "modal box yes\nmodal key Escape\nmodal box no\n",
         .dropped = {site},
         .asked = prompt,
         .caption = "Plenova",
         .tabs = imported,
         .askedAtEnd = prompt,
         .opened = model},
        {.name = "a document that cannot be read is refused with the reader's message",
         .dropped = {broken},
         .asked = {kWrongKind},
         .caption = startCaption,
         .tabs = startTabs,
         .objects = empty},
        // (Entering the 3D view marks the document changed: closing asks, and is answered No;
        // the tools show that only back in the plan.)
        {.name = "a drop on the 3D view is refused",
         .setup = "tool 3D\nawait state tool:3D = none\n",
         .answers = "modal box ok\nmodal box no\n",
         .dropped = {site},
         .target = "main/View3D",
         .takenBy = "frmMain",
         .asked = {kBackTo2D},
         .caption = startCaption,
         .tabs = startTabs,
         .objects = empty,
         .askedAtEnd = std::nullopt,
         .after = "tool 2D\n",
         .keys = ""},
        {.name = "a drop in the elevation mode is refused",
         .setup = elevation,
         .answers = "modal box ok\nmodal box no\n",
         .dropped = {site},
         .asked = {kBackTo2D},
         .caption = startCaption,
         .tabs = "selected=1 page=1 tabs=立面図1",
         .objects = empty,
         .askedAtEnd = prompt,
         .after = "tool SetRitsumenViewClose\n"},
        // (The list stands over the middle of the plan: the file is let go beside the plan.)
        {.name = "the page list of the replaced document closes",
         .setup = "tool PageSelect\ntop frmPage geometry\n",
         .dropped = {site},
         .target = "main/TabStrip1",
         .takenBy = "frmMain",
         .caption = siteCaption,
         .tabs = siteTabs,
         .objects = siteObjects,
         .after = "top frmPage geometry\n",
         .opened = other,
         .seenBefore = "plenova: geometry frmPage frame ",
         .seenAfter = "plenova: no window frmPage\n"},
        {.name = "a document dropped on the window beside the plan opens",
         .dropped = {site},
         .target = "main/TabStrip1",
         .takenBy = "frmMain",
         .caption = siteCaption,
         .tabs = siteTabs,
         .objects = siteObjects},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::ProgramHome home("plenova-file-drops-run");
        // What the drop left: the caption, the pages, the objects of the page shown, the tools
        // that save and undo, and where the keys go.
        const std::string reports =
            "caption\npagetabs\ncounts\nenabled Save\nenabled Undo\nfocus\n";
        LiveRun run(home, (c.opened.empty() ? start : c.opened).string(),
                    c.setup + c.answers + "where " + c.target + "\nawait drops 1 60000\n" +
                        reports + c.after);
        ASSERT_TRUE(run.started());
        const std::smatch at =
            run.waitFor("plenova: where " + Literal(c.target) + " (-?\\d+) (-?\\d+)\n");
        ASSERT_FALSE(at.empty()) << run.err();
        {
            DragSource source(c.dropped);
            EXPECT_EQ(DragTo(source, QPoint(std::stoi(at[1]), std::stoi(at[2]))), "copy")
                << source.output();
            // The source stays up while the program reads the files from it.
            EXPECT_FALSE(run.waitFor("plenova: drops ").empty()) << run.err();
        }
        if (c.backedUp) {
            std::smatch backup;
            const std::string before = run.err().substr(0, run.err().find("plenova: drops "));
            ASSERT_TRUE(std::regex_search(before, backup,
                                          std::regex("plenova: backup (\\S+start[^/\n]*)\n")))
                << run.err();
            EXPECT_FALSE(fs::exists(fs::path(backup[1].str()))) << backup[1];
        }
        const std::string& err = run.finish();
        EXPECT_EQ(run.exitCode(), 0) << "closing asked to save, or was refused\n" << err;
        const std::size_t where = err.find("plenova: where "),
                          dropped = err.find("plenova: drops ");
        ASSERT_NE(dropped, std::string::npos) << err;
        EXPECT_NE(err.find(std::string("plenova: drops 1 on ") + c.takenBy + "\n"),
                  std::string::npos)
            << err;
        // The messages the drop asked, and none when closing unless the document stayed changed.
        EXPECT_EQ(Messages(err, where, dropped), c.asked) << err;
        if (c.askedAtEnd)
            EXPECT_EQ(Messages(err, dropped, std::string::npos), *c.askedAtEnd) << err;
        if (!c.asked.empty() && c.asked.front() == kSavePrompt)
            EXPECT_NE(err.find("plenova: modal QMessageBox title 確認 box"), std::string::npos)
                << err;
        const std::string after = err.substr(dropped);
        EXPECT_TRUE(std::regex_search(
            after, std::regex("plenova: caption \\d+ " + Literal(c.caption) + "\n")))
            << err;
        EXPECT_NE(after.find("plenova: pagetabs " + c.tabs + "\n"), std::string::npos) << err;
        if (c.objects.empty())
            EXPECT_TRUE(std::regex_search(after, std::regex("plenova: objects ZU=[1-9]"))) << err;
        else
            EXPECT_NE(after.find("plenova: objects " + c.objects + "\n"), std::string::npos) << err;
        // The "Save" tool is usable exactly when closing asks to save.
        if (c.askedAtEnd)
            EXPECT_NE(after.find(std::string("plenova: enabled Save action=") +
                                 (c.askedAtEnd->empty() ? "0" : "1")),
                      std::string::npos)
                << err;
        // A dropped document that opened heads the recent documents, and the file dialogs start
        // in its folder, as the settings written at the end keep them; else it is not among them.
        const std::string settings = FileBytes(home.home / ".config" / "plenova" / "ZVQ.INI");
        if (c.caption == siteCaption) {
            EXPECT_TRUE(std::regex_search(
                settings, std::regex("DataFile1=" + Literal(site.string()) + "\r?\n")))
                << settings;
            EXPECT_TRUE(std::regex_search(
                settings, std::regex("DataPath=" + Literal(sites.string()) + "/?\r?\n")))
                << settings;
        } else {
            EXPECT_EQ(settings.find(site.string()), std::string::npos) << settings;
        }
        // The keys typed next go where they went before the drop.
        if (!c.keys.empty())
            EXPECT_NE(after.find("plenova: focus " + c.keys + "\n"), std::string::npos) << err;
        // The history of the replaced document does not undo into the new one.
        if (!c.undo.empty())
            EXPECT_NE(after.find("plenova: enabled Undo " + c.undo + " "), std::string::npos)
                << err;
        if (!c.seenBefore.empty())
            EXPECT_NE(err.substr(0, dropped).find(c.seenBefore), std::string::npos) << err;
        if (!c.seenAfter.empty()) EXPECT_NE(after.find(c.seenAfter), std::string::npos) << err;
        // The opened document is backed up again once it has changed.
        if (c.backedUp)
            EXPECT_TRUE(std::regex_search(after, std::regex("plenova: backup \\S+/site[^/\n]*\n")))
                << err;
        // The dropped document is read, never written.
        EXPECT_EQ(FileBytes(site), siteBytes);
    }
    // Yes saved the box drawn before the drop.
    EXPECT_EQ(testing::ReadDocument(savedOnYes.string()).page(1).ZuCount,
              testing::ReadDocument(site.string()).page(2).ZuCount);
}

}  // namespace file_drops_program_test
}  // namespace plenova::app
