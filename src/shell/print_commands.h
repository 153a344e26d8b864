#pragma once
// The print commands of the main window: "Print", "PrintCopy" and "Print3D" ask the print
// dialog for the pages, copies, paper and margins, take the answers back into the document and
// send the pages to the printer, set by set or page by page. The print settings of a document
// that was never printed get their defaults first. No Qt here: the dialog is the window's
// (PrintWindow), the printer the platform's Printer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/document.h"
#include "plan/plan_host.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "platform/printer.h"
#include "platform/ui.h"
#include "shell/command_registry.h"

namespace plenova::shell {

inline constexpr const char* kPrinterSetupFailed = "プリンターの設定ができませんでした。";
inline constexpr const char* kPrintJobFailed = "印刷できませんでした。";

// What the print dialog is given and gives back.
struct PrintDialogValues {
    int16_t ThisPage = 1;
    int16_t TotalPageNum = 1;
    int16_t Flg3D = 0;      // -1: a picture is printed (3D view or captured screen)
    int16_t PrintBusu = 1;  // copies, 1..100
    int16_t PaperSize = platform::kPaperA4;
    int16_t PaperHoko = platform::kOrientationLandscape;
    int16_t ButaniSw = 0;  // -1 collated
    int16_t YohakuTop = 0, YohakuLeft = 0, YohakuBottom = 0, YohakuRight = 0;
    int16_t SetSotoWaku = 0;
    // 0 the current page, 1 all pages, 2 the pages marked in PrintPageSw.
    int16_t Printflg = 0;
    std::vector<int16_t> PrintPageSw;  // index 0 is page 1; -1 marked
    // The header and footer texts, fonts and distances, taken back when Ok is not 0.
    document::PrintHeadFootRec PrintHeader, PrintFooter;
    int16_t Ok = 0;  // 0 cancelled, 1 "印刷開始", 2 "設定"
};

// The defaults of a document that was never printed (PrintPaperSize 0): A4 landscape, top and
// bottom margins 850 twips, left and right 567, no frame, empty texts in the given font, size
// 10, black, header and footer offsets 567.
void Set_PrintDefaults(document::PrintSettings& print, const std::string& fontName);

// Sets the printer's paper and orientation for a job: true when the printer accepted them. With
// the printer's own paper (kPrinterPaperCode) nothing is set, the orientation included.
bool Set_PrinterPaper(platform::Printer& printer, int16_t paperSize, int orientation);

// The pages of a job in print order: each chosen page `copies` times in a row, or with
// `collate` the chosen pages `copies` times over.
std::vector<int16_t> PrintSequence(const std::vector<int16_t>& pages, int copies, bool collate);

// The chosen pages of the dialog's answer, in page order.
std::vector<int16_t> ChosenPages(const PrintDialogValues& v, bool onlyCurrent);

// The window's side of a print job. A job without a window prints every page once with the
// document's settings, shows no busy pointer and is never cancelled.
class PrintWindow {
  public:
    virtual ~PrintWindow() = default;
    // The print dialog: fills in the answers (Ok 0 when cancelled).
    virtual void Dlg_Print(PrintDialogValues& v) = 0;
    // The busy pointer while the pages go to the printer.
    virtual void busyCursor(bool busy) = 0;
    // Called once the pages are chosen, before the printer is set up: false cancels the job
    // (the Qt front end asks here for the PDF file when no printer is installed).
    virtual bool prepareJob() = 0;
};

struct PrintCommandContext {
    document::Document& doc;
    platform::Printer& printer;
    platform::Ui& ui;
    platform::Clock& clock;
    plan::PlanHost& host;
    double planWidth = 0, planHeight = 0;  // the plan surface in twips
    std::string inputFontName;             // the input defaults' font for new print settings
    // The window's dialog and pointer; none: a job without a window (see PrintWindow).
    PrintWindow* window = nullptr;
    // The picture printed instead of the pages ("Print3D", "PrintCopy").
    const platform::Image* picture = nullptr;
    // The page printed when only one is: 0 the document's current page (the print preview
    // gives its own current page).
    int16_t thisPage = 0;
};

// The run-time choices kept between print commands.
struct PrintSession {
    int16_t PrintCopyNum = 0;
    int16_t PrintCollateSw = 0;
    // The page choice of the last dialog (0 current, 1 all, 2 marked), kept only by the print
    // preview, whose dialog opens with its last choice.
    int16_t Printflg = 0;
    bool keepPageChoice = false;
    std::string PrinterName;
};

// "Print", "PrintCopy" or "Print3D". Returns the number of sheets printed (0 when cancelled,
// refused or failed; a failure is reported through the Ui).
int Menu_Print(PrintSession& session, PrintCommandContext& ctx, const std::string& name);

// The print, preview, picture export and screen capture tools of the file menu. The window's
// print binding carries them out and registers them once (RegisterPrintCommands).
class PrintArea {
  public:
    virtual ~PrintArea() = default;
    // "Print": the pages; "Print3D": the 3D view's picture.
    virtual void print() = 0;
    virtual void print3D() = 0;
    // "Preview".
    virtual void preview() = 0;
    // "Export": the page as a picture file.
    virtual void exportPicture() = 0;
    // "Capture0", "Capture5": the screen capture at once or after that many seconds.
    virtual void capture(int waitSeconds) = 0;
    // Makes the printer of that device name current when there is one; the device name of the
    // printer current afterwards.
    virtual std::string selectPrinter(const std::string& deviceName) = 0;
};

// Registers the tools "Print", "Print3D", "Preview", "Export", "Capture0" and "Capture5" (the
// entry "print"); the registry keeps the area for the run.
void RegisterPrintCommands(CommandRegistry& commands, std::shared_ptr<PrintArea> area);

}  // namespace plenova::shell
