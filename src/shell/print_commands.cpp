/*
 * Runs a print job from the dialog to the last sheet. Menu_Print fills the dialog from the
 * document's print settings and the session, writes an accepted answer back to both, sets up the
 * printer and draws sheet after sheet with Page_Print. ChosenPages turns the answer into page
 * numbers, and PrintSequence repeats them for the copies. RegisterPrintCommands connects the
 * command names with the print area's methods.
 */
#include "shell/print_commands.h"

#include <algorithm>

#include "shell/page_printing.h"
#include "shell/print_dialog_logic.h"

namespace plenova::shell {

void Set_PrintDefaults(document::PrintSettings& print, const std::string& fontName) {
    print.PrintPaperSize = platform::kPaperA4;
    print.PrintPaperHoko = platform::kOrientationLandscape;
    // Margins are in twips, 1440 to the inch: 850 is about 1.5 cm and 567 about 1 cm.
    print.PrintYohakuTop = 850;
    print.PrintYohakuBottom = 850;
    print.PrintYohakuLeft = 567;
    print.PrintYohakuRight = 567;
    print.PrintSotoWaku = 0;
    document::PrintHeadFootRec header;
    for (auto& item : header.Font) {
        item = document::HeadFootItem{};
        item.FontName = fontName;
        item.FontSize = 10;
    }
    header.Offset = 567;
    print.PrintHeader = header;
    print.PrintFooter = header;
}

bool Set_PrinterPaper(platform::Printer& printer, int16_t paperSize, int orientation) {
    // The printer's own paper ("プリンター設定の用紙サイズ") is used as the printer is set up,
    // its orientation included.
    if (paperSize == kPrinterPaperCode) return true;
    // Any other code is the printer's to take: a paper it refuses (one it does not have, or a
    // code no printer knows) fails the set-up and leaves its orientation as it was.
    if (!printer.setPaperSize(paperSize)) return false;
    // Reached only once the paper is accepted. A refused orientation fails the set-up too, with
    // the new paper already set.
    return printer.setOrientation(orientation);
}

// Pages 1 and 2 in two copies give 1, 2, 1, 2 when collated and 1, 1, 2, 2 otherwise. A copy count
// below 1 counts as 1.
std::vector<int16_t> PrintSequence(const std::vector<int16_t>& pages, int copies, bool collate) {
    std::vector<int16_t> out;
    if (copies < 1) copies = 1;
    if (collate) {
        for (int c = 0; c < copies; ++c) out.insert(out.end(), pages.begin(), pages.end());
    } else {
        for (int16_t p : pages) out.insert(out.end(), copies, p);
    }
    return out;
}

// Printflg 0 takes the current page, 1 takes all pages and any other value the marked ones. A page
// beyond the end of the marks counts as unmarked. The result can be empty, and Menu_Print then
// prints nothing.
std::vector<int16_t> ChosenPages(const PrintDialogValues& v, bool onlyCurrent) {
    std::vector<int16_t> out;
    if (onlyCurrent || v.Printflg == 0) {
        if (v.ThisPage >= 1 && v.ThisPage <= v.TotalPageNum) out.push_back(v.ThisPage);
        return out;
    }
    for (int32_t p = 1; p <= v.TotalPageNum; ++p) {
        const bool marked = v.Printflg == 1 || (std::size_t(p - 1) < v.PrintPageSw.size() &&
                                                v.PrintPageSw[std::size_t(p - 1)] != 0);
        if (marked) out.push_back(p);
    }
    return out;
}

namespace {

// A job without a window: every page printed once with the document's settings, no busy
// pointer, the job never cancelled.
class Unattended final : public PrintWindow {
  public:
    void Dlg_Print(PrintDialogValues& v) override {
        v.Printflg = 1;
        v.Ok = 1;
    }
    void busyCursor(bool) override {}
    bool prepareJob() override { return true; }
};

// Ends the busy pointer on every way out of Menu_Print, the early returns after a printer failure
// included.
struct BusyGuard {
    PrintWindow& window;
    explicit BusyGuard(PrintWindow& w) : window(w) { window.busyCursor(true); }
    ~BusyGuard() { window.busyCursor(false); }
};

}  // namespace

// Returns the number of sheets sent, copies included: 3 pages in 2 copies give 6. A cancelled,
// empty or failed job gives 0, even if some sheets were already drawn.
int Menu_Print(PrintSession& session, PrintCommandContext& ctx, const std::string& name) {
    Unattended none;
    PrintWindow& window = ctx.window ? *ctx.window : none;
    document::Document& doc = ctx.doc;
    if (doc.DocPageCount < 1) return 0;
    // A copy count of 0 marks a session that has not printed yet; later jobs start from the values
    // last accepted.
    if (session.PrintCopyNum == 0) {
        session.PrintCopyNum = 1;
        session.PrintCollateSw = 0;
    }
    document::PrintSettings& print = doc.Print;
    // Paper size 0 marks a document without print settings, so the defaults are filled in before
    // the dialog reads them.
    if (print.PrintPaperSize == 0) Set_PrintDefaults(print, ctx.inputFontName);

    // A picture takes the place of one page's objects, so such a job is limited to the current
    // page by ChosenPages, whatever the dialog's page choice is.
    const bool picture = name == "PrintCopy" || name == "Print3D" || ctx.picture != nullptr;
    PrintDialogValues v;
    v.ThisPage =
        ctx.thisPage > 0 && ctx.thisPage <= doc.DocPageCount ? ctx.thisPage : doc.CurPageNo;
    if (session.keepPageChoice) v.Printflg = session.Printflg;
    v.TotalPageNum = doc.DocPageCount;
    v.Flg3D = picture ? -1 : 0;
    v.PrintBusu = session.PrintCopyNum;
    v.PaperSize = print.PrintPaperSize;
    v.PaperHoko = print.PrintPaperHoko;
    v.ButaniSw = session.PrintCollateSw;
    v.YohakuTop = print.PrintYohakuTop;
    v.YohakuLeft = print.PrintYohakuLeft;
    v.YohakuBottom = print.PrintYohakuBottom;
    v.YohakuRight = print.PrintYohakuRight;
    v.SetSotoWaku = print.PrintSotoWaku;
    for (int p = 1; p <= doc.DocPageCount; ++p)
        v.PrintPageSw.push_back(doc.PrintPageSw.contains(p) ? doc.PrintPageSw(p) : int16_t(0));
    v.PrintHeader = print.PrintHeader;
    v.PrintFooter = print.PrintFooter;
    window.Dlg_Print(v);
    if (v.Ok == 0) return 0;  // cancelled: nothing changes, fonts chosen there included

    session.PrinterName = ctx.printer.currentName();
    doc.markChanged();  // the settings belong to the document
    // An entry of 0 becomes 1 copy, and 250 becomes 100.
    session.PrintCopyNum = std::clamp<int16_t>(v.PrintBusu, 1, 100);
    session.PrintCollateSw = v.ButaniSw;
    if (session.keepPageChoice) session.Printflg = v.Printflg;
    print.PrintPaperSize = v.PaperSize;
    print.PrintPaperHoko = static_cast<uint8_t>(v.PaperHoko);
    print.PrintYohakuTop = v.YohakuTop;
    print.PrintYohakuLeft = v.YohakuLeft;
    print.PrintYohakuBottom = v.YohakuBottom;
    print.PrintYohakuRight = v.YohakuRight;
    print.PrintSotoWaku = static_cast<uint8_t>(v.SetSotoWaku);
    print.PrintHeader = v.PrintHeader;
    print.PrintFooter = v.PrintFooter;
    // The marks are stored only when printing by marks was chosen; otherwise the document keeps
    // its earlier ones. Both sizes are checked, as the dialog may return a list of another length.
    if (v.Printflg == 2 && doc.PrintPageSw.isSized()) {
        for (int p = 1; p <= doc.DocPageCount && std::size_t(p - 1) < v.PrintPageSw.size(); ++p)
            if (doc.PrintPageSw.contains(p)) doc.PrintPageSw(p) = v.PrintPageSw[std::size_t(p - 1)];
    }
    // Any value other than 0 and 1 keeps the settings stored above but prints nothing.
    if (v.Ok != 1) return 0;

    const std::vector<int16_t> pages = ChosenPages(v, picture);
    if (pages.empty()) return 0;
    if (!window.prepareJob()) return 0;
    BusyGuard busy(window);
    if (!Set_PrinterPaper(ctx.printer, print.PrintPaperSize, print.PrintPaperHoko)) {
        ctx.ui.message(kPrinterSetupFailed, "", platform::MsgButtons::Ok,
                       platform::MsgIcon::Exclamation);
        return 0;
    }

    const std::vector<int16_t> sequence =
        PrintSequence(pages, session.PrintCopyNum, session.PrintCollateSw != 0);
    // Copied after the settings are stored and before the job opens, so all sheets come from one
    // state of the document.
    PrintSource source(doc, ctx.planWidth, ctx.planHeight);
    platform::Canvas* sheet =
        ctx.printer.beginDocument(doc.DocFilePath.empty() ? "Plenova" : doc.DocFilePath);
    if (!sheet) {
        ctx.ui.message(kPrintJobFailed, "", platform::MsgButtons::Ok,
                       platform::MsgIcon::Exclamation);
        return 0;
    }
    PagePrintArgs a;
    // The total counts the chosen pages, not the sheets: 3 pages in 2 copies show a total of 3.
    // The paper size in `a` stays 0 × 0, which selects the printer's own area.
    a.TPage = static_cast<int16_t>(pages.size());
    a.YohakuTop = print.PrintYohakuTop;
    a.YohakuLeft = print.PrintYohakuLeft;
    a.YohakuBottom = print.PrintYohakuBottom;
    a.YohakuRight = print.PrintYohakuRight;
    a.picture = ctx.picture;
    // Read once, so every sheet of the job carries the same date and time.
    a.now = ctx.clock.localTime();
    int printed = 0;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        // beginDocument already supplied the first sheet, so a new one is asked for only between
        // sheets. If that fails, the job is aborted instead of being ended normally.
        if (i > 0 && !ctx.printer.newPage()) {
            ctx.printer.abortDocument();
            ctx.ui.message(kPrintJobFailed, "", platform::MsgButtons::Ok,
                           platform::MsgIcon::Exclamation);
            return 0;
        }
        a.sPage = sequence[i];
        Page_Print(source, ctx.host, *sheet, a);
        ++printed;
    }
    if (!ctx.printer.endDocument()) {
        ctx.ui.message(kPrintJobFailed, "", platform::MsgButtons::Ok,
                       platform::MsgIcon::Exclamation);
        return 0;
    }
    return printed;
}

void RegisterPrintCommands(CommandRegistry& commands, std::shared_ptr<PrintArea> area) {
    // The handler holds its own share of the area, which therefore lives at least as long as the
    // handler. Its last branch takes the two capture names and passes 5 or 0.
    commands.add({"print",
                  {Exact({"Print", "Print3D", "Preview", "Export", "Capture0", "Capture5"})},
                  [area](const std::string& name) {
                      if (name == "Print")
                          area->print();
                      else if (name == "Print3D")
                          area->print3D();
                      else if (name == "Preview")
                          area->preview();
                      else if (name == "Export")
                          area->exportPicture();
                      else
                          area->capture(name == "Capture5" ? 5 : 0);
                  }});
}

}  // namespace plenova::shell
