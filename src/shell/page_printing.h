#pragma once
// Page printing: draws one page of a document onto a print target (a printer page, a page of
// the print preview, or the picture of a picture export), fitted and centred inside the
// margins, with the page background, the background picture, every shown object in draw order
// and the header and footer. Printing works on the print job's own copy of the document and a
// view state of its own: the open document and the plan window are never changed.

#include <cstdint>

#include "document/document.h"
#include "plan/plan_host.h"
#include "plan/workspace.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "shell/print_layout.h"

namespace plenova::shell {

// The document as a print job sees it: a copy taken when the job starts, and the painting
// state (snap distance, zoom, picture cache) of the job.
class PrintSource {
  public:
    // planWidth, planHeight: the plan surface in twips (their ratio gives a page without an
    // extent its default width).
    PrintSource(const document::Document& doc, double planWidth, double planHeight);
    PrintSource(const PrintSource&) = delete;
    PrintSource& operator=(const PrintSource&) = delete;

    const document::Document& document() const { return doc_; }
    plan::Workspace& workspace() { return ws_; }

  private:
    document::Document doc_;
    plan::Workspace ws_;
};

struct PagePrintArgs {
    int16_t sPage = 1;  // the page to draw
    int16_t TPage = 1;  // the page total of the header and footer
    int16_t YohakuTop = 0, YohakuLeft = 0, YohakuBottom = 0, YohakuRight = 0;  // twips
    // The size of a picture target in twips; 0 × 0 for a printer page (its own area is used).
    int32_t PaperWidth = 0, PaperHeight = 0;
    float Hiritsu = 1;  // header and footer font scale
    // When set, this picture (the 3D view or a captured screen) is placed on the page instead
    // of the page's objects.
    const platform::Image* picture = nullptr;
    platform::LocalTime now;  // the date and time of the header and footer
};

// The page extent printed for a page: its own width and height, or the default extent when
// either is not above 0.
struct PrintExtent {
    double W = 0, H = 0;
};
PrintExtent Get_PrintExtent(const PrintSource& src, int16_t page);

// Draws the page and returns the window it used (invalid when the page area was empty: only
// the header and footer were drawn). A page number outside the document draws nothing.
PrintScale Page_Print(PrintSource& src, plan::PlanHost& host, platform::Canvas& target,
                      const PagePrintArgs& a);

}  // namespace plenova::shell
