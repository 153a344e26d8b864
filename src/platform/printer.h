#pragma once
// The printer: the installed printers by device name, the current printer's paper and
// orientation, and print jobs whose pages are drawing surfaces. Settings and queries never
// start or end a print job.

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace plenova::platform {

struct PrinterInfo {
    std::string deviceName;
    std::string port;
};

// Paper codes (the printer driver's paper numbers stored in documents) and their sizes.
struct PaperSize {
    int code = 0;
    const char* name = "";
    double widthMm = 0;  // portrait
    double heightMm = 0;
};

inline constexpr int kPaperLetter = 1;
inline constexpr int kPaperLegal = 5;
inline constexpr int kPaperA3 = 8;
inline constexpr int kPaperA4 = 9;
inline constexpr int kPaperA5 = 11;
inline constexpr int kPaperB4 = 12;  // JIS B4
inline constexpr int kPaperB5 = 13;  // JIS B5

// The known paper codes; nullopt for a code not in the table.
std::optional<PaperSize> FindPaperSize(int code);
const std::vector<PaperSize>& KnownPaperSizes();

inline constexpr int kOrientationPortrait = 1;
inline constexpr int kOrientationLandscape = 2;

class Printer {
  public:
    virtual ~Printer() = default;

    // The installed printers in the system's order.
    virtual std::vector<PrinterInfo> printers() = 0;
    // The device name of the current printer (empty when there is none).
    virtual std::string currentName() = 0;
    // Makes the named printer current; false when it cannot be selected.
    virtual bool select(const std::string& deviceName) = 0;

    // The current paper code (0 when the paper is none of the known codes).
    virtual int paperSize() = 0;
    // False when the printer refuses the paper.
    virtual bool setPaperSize(int code) = 0;
    virtual int orientation() = 0;
    virtual bool setOrientation(int orientation) = 0;
    virtual bool colorMode() = 0;  // true colour, false monochrome
    virtual void setColorMode(bool color) = 0;
    // The printable area of the current paper and orientation in twips.
    virtual double printableWidthTwips() = 0;
    virtual double printableHeightTwips() = 0;

    // A print job. `beginDocument` gives the surface of the first page (nullptr when the job
    // could not start); `newPage` moves it to a fresh page; `endDocument` finishes the job.
    virtual Canvas* beginDocument(const std::string& title) = 0;
    virtual bool newPage() = 0;
    virtual bool endDocument() = 0;
    virtual void abortDocument() = 0;
    virtual bool printing() const = 0;
};

// Makes the first printer whose device name equals `name` current. Nothing changes when none
// does or it cannot be selected; no print job is started or ended.
void Set_PrinterByName(Printer& printer, const std::string& name);

// The fonts installed for drawing.
class FontList {
  public:
    virtual ~FontList() = default;
    virtual std::vector<std::string> families() = 0;
};

}  // namespace plenova::platform
