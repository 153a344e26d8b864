// Texts and hints of the real program around its dialogs: the hint over a selected object goes
// while a file dialog is up, the real-size entry of the measuring tool is captioned by its
// prompt, and the default font of texts is the Japanese family the window draws with, not a
// generic name.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <string>

#include "document/document.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

using testing::ClickAt;

// A box 6 m wide in the middle of a 40 × 30 m page on white.
std::string WriteOneBox(const testing::ProgramHome& home) {
    const std::string path = (home.root / "site.ZVQ").string();
    EXPECT_TRUE(testing::WriteOnePageDocument(path, [](document::Document& doc,
                                                       document::PageData& page) {
        doc.PlanBackColor = 0xFFFFFF;
        testing::AddFigure(page, testing::BoxFigure(17000, 12000, 23000, 18000, 0x0000FF));
    }));
    return path;
}

TEST(DialogTextsProgram, TheHintOverTheSelectionGoesWhileAFileDialogIsUp) {
    const testing::ProgramHome home("plenova-hint");
    const std::string path = WriteOneBox(home);
    const std::string err = home.runChecked(
        path, "wait 200\ntool SetMode_Mark\nwait 100\n" + ClickAt(0.5, 0.5) +
                  "wait 200\nreport\nmove 0.5 0.5\nwait 100\nmove 0.51 0.5\nwait 200\n"
                  "visible LabelCom\n"
                  "modal visible LabelCom\nmodal key Escape\ntool SaveAs\nwait 200\n");
    // Shown over the selection, then hidden once the file dialog is up (the platform may print
    // its own lines between the two).
    const std::size_t shown = err.find("plenova: visible LabelCom shown\n");
    ASSERT_NE(shown, std::string::npos) << err;
    const std::size_t next = err.find("plenova: visible LabelCom ", shown + 1);
    ASSERT_NE(next, std::string::npos) << err;
    EXPECT_EQ(err.compare(next, 32, "plenova: visible LabelCom hidden"), 0) << err;
}

TEST(DialogTextsProgram, TheRealSizeEntryIsCaptionedByItsPrompt) {
    const testing::ProgramHome home("plenova-measure");
    const std::string path = WriteOneBox(home);
    const std::string err =
        home.runChecked(path, "wait 200\ntool SetMode_Scale\nwait 100\n" + ClickAt(0.2, 0.2) +
                                  "move 0.6 0.2\nwait 50\nmodal report\nmodal key Escape\n" +
                                  ClickAt(0.6, 0.2) + "wait 200\n");
    EXPECT_NE(err.find(" title 実寸(㎜)を入力してください。 box "), std::string::npos) << err;
}

TEST(DialogTextsProgram, TheDefaultFontIsTheJapaneseFamilyTheWindowDrawsWith) {
    const testing::ProgramHome home("plenova-font");
    const std::string path = WriteOneBox(home);
    const std::string err = home.runChecked(path, "wait 200\ndefaults\n");
    const std::string key = " font=";
    const std::size_t at = err.find("plenova: defaults ");
    ASSERT_NE(at, std::string::npos) << err;
    const std::size_t from = err.find(key, at);
    ASSERT_NE(from, std::string::npos) << err;
    const std::string font =
        err.substr(from + key.size(), err.find('\n', from) - from - key.size());
    EXPECT_NE(font, "Sans Serif");
    EXPECT_TRUE(QFontDatabase::families(QFontDatabase::Japanese).contains(QString::fromStdString(font)))
        << font;
}

}  // namespace
}  // namespace plenova::app
