/*
 * Runs the print command from the dialog's answer to the finished sheets, then checks the number
 * and text helpers behind the dialog. A test sets `window.edit` to play the user and calls
 * `Menu_Print`, which shows the dialog through `FakePrintWindow`, takes over the confirmed
 * settings and draws on `FakePrinter`. The printer keeps the texts of each sheet, so page choice,
 * order and copies are read back from the header lines. The fixture's document, session and
 * printer are shared by successive `Menu_Print` calls in one test, so a later call starts from the
 * settings, paper and messages the earlier one left.
 */
#include "shell/print_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "plan/fixture_page.h"
#include "plan/paint_test_support.h"
#include "shell/print_dialog_logic.h"
#include "support/fake_clock.h"
#include "support/fake_ui.h"

namespace plenova::shell {
namespace {

using platform::RecordingCanvas;

// A printer whose sheets are recording surfaces; each sheet keeps the texts drawn on it.
class FakePrinter : public platform::Printer {
  public:
    // Takes effect before `accepted` is looked at, so with it set no paper code passes.
    bool refusePaper = false;
    std::vector<int> accepted;  // empty: every paper
    // Makes `beginDocument` return null, the case where paper and orientation were accepted but
    // the job itself cannot start.
    bool failStart = false;
    int paper = platform::kPaperA4;
    int orient = platform::kOrientationPortrait;
    std::vector<std::vector<std::string>> sheets;  // texts of each finished or open sheet
    bool ended = false;

    std::vector<platform::PrinterInfo> printers() override { return {{"Fake", "FILE:"}}; }
    std::string currentName() override { return "Fake"; }
    bool select(const std::string&) override { return true; }
    int paperSize() override { return paper; }
    // A refused code returns before `paper` is assigned, so after a failure the old paper is still
    // in place for the tests to compare.
    bool setPaperSize(int code) override {
        if (refusePaper) return false;
        if (!accepted.empty() &&
            std::find(accepted.begin(), accepted.end(), code) == accepted.end())
            return false;
        paper = code;
        return true;
    }
    int orientation() override { return orient; }
    bool setOrientation(int o) override {
        orient = o;
        return true;
    }
    bool colorMode() override { return true; }
    void setColorMode(bool) override {}
    // The printable area, 15000 by 9000, matches both the canvas made in `beginDocument` and the
    // size given to the fixture's `ctx`; change the three together.
    double printableWidthTwips() override { return 15000; }
    double printableHeightTwips() override { return 9000; }
    // Starting a job drops the sheets of the previous one. A run that stops before this point
    // leaves the old sheets standing, so a test that expects none after an earlier print has to
    // clear them itself.
    platform::Canvas* beginDocument(const std::string&) override {
        if (failStart) return nullptr;
        sheets.clear();
        canvas_ = std::make_unique<RecordingCanvas>(15000, 9000, 1440, true);
        return canvas_.get();
    }
    // The page being left is stored first and the log cleared after; the other way round its texts
    // would be lost. Without the clearing, each sheet would also repeat the texts of those before
    // it.
    bool newPage() override {
        flush();
        canvas_->clearLog();
        return true;
    }
    // Stores the last page, which no `newPage` follows. A job of three pages thus gives two sheets
    // from `newPage` and one from here.
    bool endDocument() override {
        flush();
        ended = true;
        return true;
    }
    void abortDocument() override {}
    bool printing() const override { return canvas_ != nullptr; }

  private:
    // A sheet enters `sheets` only here, when its page is closed, so the size of the list is the
    // number of pages completed.
    void flush() { sheets.push_back(plan::testing::TextsOf(*canvas_)); }
    std::unique_ptr<RecordingCanvas> canvas_;
};

// The print dialog answers with `edit` (none: cancelled as it stands); the busy pointer and
// the job preparation are logged.
struct FakePrintWindow : PrintWindow {
    std::function<void(PrintDialogValues&)> edit;
    bool prepare = true;  // false: the job is cancelled before the printer is set up
    std::vector<std::string> log;
    // The call is logged before `edit` runs. With no `edit` the values go back untouched, `Ok`
    // included, which the command takes as a cancel.
    void Dlg_Print(PrintDialogValues& v) override {
        log.push_back("dialog");
        if (edit) edit(v);
    }
    // Logs both edges, so a test can see that the pointer is switched back as well as switched on.
    void busyCursor(bool busy) override { log.push_back(busy ? "busy:on" : "busy:off"); }
    bool prepareJob() override {
        log.push_back("prepare");
        return prepare;
    }
};

struct PrintCommandsTest : ::testing::Test {
    document::Document doc = plan::fixture::MakeFixtureDocument();
    FakePrinter printer;
    plenova::testing::FakeUi ui;
    plenova::testing::FakeClock clock;
    plan::testing::FakeHost host;
    PrintSession session;
    // Names the document, printer and other fakes declared above it. Members are initialised in
    // the order of declaration, so this one has to stay below them.
    PrintCommandContext ctx{doc, printer, ui, clock, host, 15000, 9000, "ＭＳ ゴシック"};
    FakePrintWindow window;

    void SetUp() override {
        ctx.window = &window;
        // The page array and the three arrays kept beside it are resized together, as they are
        // indexed by the same page numbers.
        doc.DocPages.redimPreserve(3);
        doc.DocPageViews.redimPreserve(3);
        doc.DocPageMacCtl.redimPreserve(3);
        doc.PrintPageSw.redimPreserve(3);
        doc.page(2) = doc.page(1);
        doc.page(3) = doc.page(1);
        doc.DocPageCount = 3;
        // The current page is neither the first nor the last, so a command that wrongly took page
        // 1 or page 3 for it would show in the results.
        doc.CurPageNo = 2;
    }
    // The header line of each sheet (drawn after the objects).
    std::vector<std::string> sheetHeaders() const {
        std::vector<std::string> out;
        // A sheet without texts gives an empty string instead of calling `back()` on an empty
        // vector, and the positions still match the sheets.
        for (const auto& s : printer.sheets) out.push_back(s.empty() ? "" : s.back());
        return out;
    }
    // Confirms the dialog with `Ok` = 1, which prints. `printflg` picks the pages: 0 the current
    // one, 1 all, 2 those marked in `PrintPageSw`, here 1 and 3. The paper and top margin differ
    // from the defaults, so a test can see them arrive in the document.
    void answer(int16_t printflg, int16_t copies, int16_t collate) {
        // Captured by value because the function is called after `answer` has returned and its
        // parameters are gone.
        window.edit = [=](PrintDialogValues& v) {
            v.Printflg = printflg;
            v.PrintBusu = copies;
            v.ButaniSw = collate;
            v.PrintPageSw = {-1, 0, -1};
            v.Ok = 1;
            v.PaperSize = platform::kPaperA3;
            v.YohakuTop = 100;
        };
    }
};

TEST(PrintSequenceTest, CopiesAreSetBySetOrPageByPage) {
    EXPECT_EQ(PrintSequence({1, 2, 3}, 2, true), (std::vector<int16_t>{1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(PrintSequence({1, 2, 3}, 2, false), (std::vector<int16_t>{1, 1, 2, 2, 3, 3}));
    // A count of 0 copies still gives the page once.
    EXPECT_EQ(PrintSequence({2}, 0, false), (std::vector<int16_t>{2}));
}

TEST_F(PrintCommandsTest, ANeverPrintedDocumentGetsTheDefaultsAndTheDialogsAnswersAreKept) {
    // Stays empty if the dialog is not shown, which the assertion checks before the values are
    // read.
    std::optional<PrintDialogValues> shown;
    window.edit = [&](PrintDialogValues& v) { shown = v; };  // cancelled
    EXPECT_EQ(Menu_Print(session, ctx, "Print"), 0);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->PaperSize, platform::kPaperA4);
    EXPECT_EQ(shown->PaperHoko, platform::kOrientationLandscape);
    EXPECT_EQ(shown->YohakuTop, 850);
    EXPECT_EQ(shown->YohakuLeft, 567);
    EXPECT_EQ(shown->PrintBusu, 1);
    EXPECT_EQ(shown->ThisPage, 2);
    EXPECT_EQ(shown->TotalPageNum, 3);
    // The defaults remain in the document although the dialog was cancelled, yet filling them in
    // does not mark the document as modified.
    EXPECT_EQ(doc.Print.PrintHeader.Font[1].FontName, "ＭＳ ゴシック");
    EXPECT_EQ(doc.Print.PrintFooter.Offset, 567);
    EXPECT_TRUE(printer.sheets.empty());
    EXPECT_EQ(doc.DocModified, 0);

    answer(1, 2, 0);
    // Three pages in two copies give 6 sheets, and the result counts sheets, not pages.
    EXPECT_EQ(Menu_Print(session, ctx, "Print"), 6);
    EXPECT_EQ(doc.Print.PrintPaperSize, platform::kPaperA3);
    EXPECT_EQ(doc.Print.PrintYohakuTop, 100);
    EXPECT_EQ(printer.paper, platform::kPaperA3);
    EXPECT_EQ(session.PrintCopyNum, 2);
    EXPECT_EQ(doc.DocModified, -1);
}

TEST_F(PrintCommandsTest, SettingsChosenInTheDialogApplyOnlyWhenItIsConfirmed) {
    doc.Print.PrintPaperSize = platform::kPaperA4;
    doc.Print.PrintHeader.Text[0] = "Left";
    // A copy taken before the command runs, so the comparison after the cancel is with the earlier
    // font and not with the same object.
    const document::HeadFootItem before = doc.Print.PrintFooter.Font[2];
    int16_t ok = 0;
    // `ok` is captured by reference: the same edits are first cancelled with 0 and later kept with
    // 2, without setting a new function.
    window.edit = [&](PrintDialogValues& v) {  // "Ｆ" on the right footer box and more
        v.PrintFooter.Font[2].FontName = "IPAGothic";
        v.PrintFooter.Font[2].FontSize = 16;
        v.PrintHeader.Text[0] = "typed";
        v.PrintHeader.Offset = 1000;
        v.PaperSize = platform::kPaperA3;
        v.Ok = ok;
    };
    // Cancelled: nothing changes, the font included, and the document stays unchanged.
    EXPECT_EQ(Menu_Print(session, ctx, "Print"), 0);
    EXPECT_EQ(doc.Print.PrintFooter.Font[2].FontName, before.FontName);
    EXPECT_FLOAT_EQ(doc.Print.PrintFooter.Font[2].FontSize, before.FontSize);
    EXPECT_EQ(doc.DocModified, 0);
    EXPECT_EQ(doc.Print.PrintHeader.Text[0], "Left");
    EXPECT_EQ(doc.Print.PrintHeader.Offset, 567);
    EXPECT_EQ(doc.Print.PrintPaperSize, platform::kPaperA4);
    EXPECT_TRUE(printer.sheets.empty());

    // "設定": the font comes with the rest of the settings, nothing is printed.
    ok = 2;
    EXPECT_EQ(Menu_Print(session, ctx, "Print"), 0);
    EXPECT_EQ(doc.Print.PrintFooter.Font[2].FontName, "IPAGothic");
    EXPECT_FLOAT_EQ(doc.Print.PrintFooter.Font[2].FontSize, 16);
    EXPECT_EQ(doc.Print.PrintHeader.Text[0], "typed");
    EXPECT_EQ(doc.Print.PrintPaperSize, platform::kPaperA3);
    EXPECT_EQ(doc.DocModified, -1);
    EXPECT_TRUE(printer.sheets.empty());
}

TEST_F(PrintCommandsTest, PagesAndCopiesArePrintedInTheChosenOrder) {
    doc.Print.PrintPaperSize = platform::kPaperA4;
    doc.Print.PrintHeader.Text[0] = "&[ページ番号]/&[総ページ数]";
    // The total is the number of pages chosen, without the copies. Pages 1 and 3 print as "1/2"
    // and "3/2", and two copies of all three pages still show "/3" on their 6 sheets.
    struct Case {
        int16_t printflg, copies, collate;
        std::vector<std::string> sheets;
    };
    const Case cases[] = {
        {1, 2, -1, {"1/3", "2/3", "3/3", "1/3", "2/3", "3/3"}},
        {1, 2, 0, {"1/3", "1/3", "2/3", "2/3", "3/3", "3/3"}},
        {2, 1, 0, {"1/2", "3/2"}},  // the marked pages
        {0, 1, 0, {"2/1"}},         // the current page
    };
    for (const Case& c : cases) {
        // Packs the case into one number for the failure message: all pages, 2 copies, collate -1
        // gives 100 + 20 - 1 = 119.
        SCOPED_TRACE(c.printflg * 100 + c.copies * 10 + c.collate);
        answer(c.printflg, c.copies, c.collate);
        EXPECT_EQ(Menu_Print(session, ctx, "Print"), int(c.sheets.size()));
        EXPECT_EQ(sheetHeaders(), c.sheets);
        EXPECT_TRUE(printer.ended);
    }
}

TEST_F(PrintCommandsTest, APrinterThatRefusesThePaperPrintsNothing) {
    printer.refusePaper = true;
    answer(1, 1, 0);
    EXPECT_EQ(Menu_Print(session, ctx, "Print"), 0);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{kPrinterSetupFailed});
    EXPECT_TRUE(printer.sheets.empty());

    printer.refusePaper = false;
    printer.failStart = true;
    EXPECT_EQ(Menu_Print(session, ctx, "Print"), 0);
    // The message of the first failure is still in the list, so only the last one is compared.
    EXPECT_EQ(ui.messages().back(), kPrintJobFailed);
}

// A paper code the printer refuses, one of the program's sizes it does not have or a code
// outside them (a document's own), fails the set-up: the result is 0, the orientation stays as
// it was, and printing shows the set-up message and prints nothing.
TEST_F(PrintCommandsTest, APaperThePrinterRefusesFailsTheSetUpAndLeavesTheOrientation) {
    printer.accepted = {platform::kPaperA4, platform::kPaperA3};
    constexpr int16_t kNotInTheTable = 70;
    // Guards the premise of the test: if this code were added to the table, both cases below would
    // try a size of the program and the foreign code would go untested.
    ASSERT_FALSE(platform::FindPaperSize(kNotInTheTable));
    // The cast gives both elements the same type, which a braced list in a range `for` needs to
    // compile.
    for (const int16_t code : {int16_t(platform::kPaperB4), kNotInTheTable}) {
        SCOPED_TRACE(code);
        printer.paper = platform::kPaperA4;
        printer.orient = platform::kOrientationPortrait;
        EXPECT_FALSE(Set_PrinterPaper(printer, code, platform::kOrientationLandscape));
        EXPECT_EQ(printer.paper, platform::kPaperA4);
        // The fake accepts any orientation, so a landscape set before the refused paper and not
        // put back would show here.
        EXPECT_EQ(printer.orient, platform::kOrientationPortrait);
    }
    EXPECT_TRUE(Set_PrinterPaper(printer, platform::kPaperA3, platform::kOrientationLandscape));
    EXPECT_EQ(printer.orient, platform::kOrientationLandscape);

    // A document that keeps a paper outside the table prints nothing.
    doc.Print.PrintPaperSize = kNotInTheTable;
    // The successful call above left landscape, so portrait is restored to make a wrong change
    // visible.
    printer.orient = platform::kOrientationPortrait;
    // `PaperSize` is not touched here, so the code stored in the document passes through the
    // dialog and reaches the printer.
    window.edit = [](PrintDialogValues& v) {
        v.Printflg = 0;
        v.PrintBusu = 1;
        v.Ok = 1;
        v.PaperHoko = platform::kOrientationLandscape;
    };
    EXPECT_EQ(Menu_Print(session, ctx, "Print"), 0);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{kPrinterSetupFailed});
    EXPECT_EQ(printer.orient, platform::kOrientationPortrait);
    EXPECT_TRUE(printer.sheets.empty());
}

// "プリンター設定の用紙サイズ" prints on the printer as it is set up: neither its paper nor its
// orientation is touched, whatever orientation the dialog holds.
TEST_F(PrintCommandsTest, ThePrintersOwnPaperLeavesPaperAndOrientationAlone) {
    printer.paper = platform::kPaperB4;
    printer.orient = platform::kOrientationPortrait;
    window.edit = [](PrintDialogValues& v) {
        v.Printflg = 0;
        v.PrintBusu = 1;
        v.Ok = 1;
        v.PaperSize = kPrinterPaperCode;
        v.PaperHoko = platform::kOrientationLandscape;
    };
    EXPECT_EQ(Menu_Print(session, ctx, "Print"), 1);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(printer.paper, platform::kPaperB4);
    EXPECT_EQ(printer.orient, platform::kOrientationPortrait);
    // The document keeps the special code itself, not the B4 it stood for on this printer.
    EXPECT_EQ(doc.Print.PrintPaperSize, kPrinterPaperCode);

    // A paper of the list sets both.
    window.edit = [](PrintDialogValues& v) {
        v.Printflg = 0;
        v.PrintBusu = 1;
        v.Ok = 1;
        v.PaperSize = platform::kPaperA3;
        v.PaperHoko = platform::kOrientationLandscape;
    };
    EXPECT_EQ(Menu_Print(session, ctx, "Print"), 1);
    EXPECT_EQ(printer.paper, platform::kPaperA3);
    EXPECT_EQ(printer.orient, platform::kOrientationLandscape);
}

TEST_F(PrintCommandsTest, APictureIsPrintedOnceOnTheCurrentPage) {
    const platform::Image shot(40, 30);
    ctx.picture = &shot;
    answer(1, 1, 0);
    // The answer asks for all three pages, but with a picture in the context the page choice does
    // not multiply the sheets.
    EXPECT_EQ(Menu_Print(session, ctx, "PrintCopy"), 1);
}

TEST_F(PrintCommandsTest, ThePreviewPrintsItsOwnCurrentPageAndKeepsItsPageChoice) {
    doc.Print.PrintPaperSize = platform::kPaperA4;
    doc.Print.PrintHeader.Text[0] = "&[ページ番号]/&[総ページ数]";
    PrintSession preview;
    // With this set the session hands the last page choice to the next dialog, as the sequence of
    // `shownChoice` below shows.
    preview.keepPageChoice = true;
    ctx.thisPage = 3;  // the preview's current page, not the document's (2)
    std::vector<int16_t> shownChoice, shownPage;
    auto dialog = [&](int16_t printflg) {
        // `printflg` is copied because it belongs to the finished call of `dialog`; the two lists
        // live until the end of the test and can be taken by reference.
        window.edit = [&, printflg](PrintDialogValues& v) {
            shownChoice.push_back(v.Printflg);
            shownPage.push_back(v.ThisPage);
            v.Printflg = printflg;
            v.Ok = 1;
        };
    };
    dialog(0);
    EXPECT_EQ(Menu_Print(preview, ctx, "Print"), 1);
    EXPECT_EQ(sheetHeaders(), std::vector<std::string>{"3/1"});
    dialog(1);
    EXPECT_EQ(Menu_Print(preview, ctx, "Print"), 3);
    dialog(1);
    EXPECT_EQ(Menu_Print(preview, ctx, "Print"), 3);
    // Each value is noted before the answer replaces it, so a choice shows up one dialog later:
    // answers 0, 1, 1 are seen as 0, 0, 1.
    EXPECT_EQ(shownChoice, (std::vector<int16_t>{0, 0, 1}));
    EXPECT_EQ(shownPage, (std::vector<int16_t>{3, 3, 3}));
    EXPECT_EQ(session.Printflg, 0);  // the main window's choice is untouched
}

TEST(PrintDialogLogicTest, MarginsAreWholeMillimetresKeptInTwips) {
    // One millimetre counts as 56.7 twips here: 15 * 56.7 = 850.5, which goes to the even 850, and
    // 850 / 56.7 = 14.99 comes back as 15.
    EXPECT_EQ(MarginMmToTwips(15), 850);  // 850.5, half to even
    EXPECT_EQ(MarginMmToTwips(10), 567);
    EXPECT_EQ(MarginMmToTwips(0), 0);
    EXPECT_EQ(MarginTwipsToMm(850), 15);
    EXPECT_EQ(MarginTwipsToMm(567), 10);
    EXPECT_EQ(MarginTwipsToMm(28.35), 0);  // 0.5 mm, half to even
}

TEST(PrintDialogLogicTest, TypedNumbersAreClamped) {
    // Copies stay within 1 to 100. Text that is no number counts as 1, and a fraction is cut off,
    // not rounded: "12.9" gives 12.
    const std::pair<const char*, int> copies[] = {{"0", 1}, {"abc", 1},   {"", 1},  {"250", 100},
                                                  {"7", 7}, {"12.9", 12}, {"-3", 1}};
    for (auto [text, want] : copies) EXPECT_EQ(CopiesFromText(text), want) << text;
    // The second argument is the upper limit: 75 against 50 gives 50. Text that is no number gives
    // 0, unlike the copies, whose lowest value is 1.
    EXPECT_EQ(MillimetresFromText("99", 99), 99);
    EXPECT_EQ(MillimetresFromText("75", 50), 50);
    EXPECT_EQ(MillimetresFromText("x", 50), 0);
}

TEST(PrintDialogLogicTest, ThePaperListOffersWhatThePrinterAccepts) {
    FakePrinter printer;
    printer.paper = platform::kPaperB4;
    auto list = PaperList(printer);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].caption, " A4");
    EXPECT_EQ(list[3].caption, " B4");
    EXPECT_EQ(list[4].caption, kPrinterPaperEntry);
    // The fake changes its paper on each accepted code, so a list built by trying the sizes has to
    // set the first one again.
    EXPECT_EQ(printer.paper, platform::kPaperB4);  // given back
    EXPECT_EQ(PaperIndex(list, platform::kPaperA3, printer.paper), 1);
    // When the printer's own paper is asked for and its size is in the list, that size is selected
    // (3), not the last entry (4). A size not listed, such as Letter below, falls back to the
    // first entry.
    EXPECT_EQ(PaperIndex(list, kPrinterPaperCode, printer.paper), 3);  // the printer's B4
    EXPECT_EQ(PaperIndex(list, kPrinterPaperCode, platform::kPaperLetter), 0);

    printer.accepted = {platform::kPaperLetter};
    list = PaperList(printer);
    // Letter is accepted by the printer but is not among the sizes offered, so only the entry for
    // the printer's own paper is left.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].code, kPrinterPaperCode);
    EXPECT_EQ(PaperIndex(list, platform::kPaperA4, platform::kPaperLetter), 0);
}

TEST_F(PrintCommandsTest, TheJobRunsUnderTheBusyPointerOnlyOnceThePagesAreChosen) {
    doc.Print.PrintPaperSize = platform::kPaperA4;
    struct Case {
        const char* name;
        bool chooses;  // the dialog answers with pages to print
        bool prepare;
        int sheets;
        std::vector<std::string> log;
    };
    // Compared as whole lists, the logs fix the order: dialog, preparation, then the busy pointer
    // around the job. In the two cases that stop early the pointer is not switched on, so nothing
    // is left to switch back.
    const Case cases[] = {
        {"printed", true, true, 3, {"dialog", "prepare", "busy:on", "busy:off"}},
        {"no PDF file chosen", true, false, 0, {"dialog", "prepare"}},
        {"dialog cancelled", false, true, 0, {"dialog"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.log.clear();
        // Needed because the two later cases do not start a job, and the sheets of the first would
        // otherwise be counted again.
        printer.sheets.clear();
        if (c.chooses)
            answer(1, 1, 0);
        else
            window.edit = nullptr;
        window.prepare = c.prepare;
        EXPECT_EQ(Menu_Print(session, ctx, "Print"), c.sheets);
        EXPECT_EQ(int(printer.sheets.size()), c.sheets);
        EXPECT_EQ(window.log, c.log);
    }
}

TEST_F(PrintCommandsTest, WithoutAWindowEveryPageIsPrintedOnce) {
    doc.Print.PrintPaperSize = platform::kPaperA4;
    // With no window there is no dialog to ask for pages or copies, so the command goes on with
    // all three pages and one copy instead of treating it as a cancel.
    ctx.window = nullptr;
    EXPECT_EQ(Menu_Print(session, ctx, "Print"), 3);
    EXPECT_EQ(session.PrintCopyNum, 1);
}

}  // namespace
}  // namespace plenova::shell
