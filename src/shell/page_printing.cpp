/*
 * Draws one page of a document on a printer or picture canvas. PrintSource holds the job's copy of
 * the document and a workspace bound to it. Page_Print takes the page's extent, works out a scale
 * that fits it between the margins, and gives canvas and workspace the same window. Then come the
 * background, the objects in list order, and last the header and footer. In the page's window, 0
 * is the bottom edge and H the top, so Y runs upwards.
 */
#include "shell/page_printing.h"

#include <cmath>
#include <type_traits>

#include "draw/draw_primitives.h"
#include "plan/construction_painters.h"
#include "plan/elevation_painter.h"
#include "plan/figure_painter.h"
#include "plan/hidden_objects.h"
#include "plan/machine_painters.h"
#include "plan/page_objects.h"
#include "plan/painter_helpers.h"

namespace plenova::shell {

using platform::Canvas;
using DS = platform::DrawStyle;
using FS = platform::FillStyle;

namespace {

constexpr double kDefaultExtentHeight = 50000;  // mm
constexpr platform::Color kElevationMarkerColor = 16711680;
constexpr const char* kPrintFontName = "ＭＳ Ｐゴシック";

// Brings font, pen and fill to a known state, so that what one painter sets does not leak into the
// next object or into the header and footer.
void ResetEntryStyle(Canvas& target) {
    target.setFontName(kPrintFontName);
    target.setFontSize(10);
    target.setFontItalic(false);
    target.setFontBold(false);
    target.setFontTransparent(true);
    draw::Set_DrawAttr(target, DS::Solid, std::nullopt, FS::Transparent, std::nullopt, 1);
}

// The 3D view or a captured screen placed at the top-left of the page, as wide as the page or,
// when that would be too tall, as high as the page, keeping its proportions.
void PlacePicture(Canvas& target, const platform::Image& picture, double W, double H) {
    if (picture.width <= 0 || picture.height <= 0) return;
    const double pw = picture.width, ph = picture.height;
    double w = W, h = ph * W / pw;
    // The width is tried first. A 1600 × 900 picture on a page of 20000 × 10000 would be 11250
    // high, so the height becomes 10000 and the width about 17778.
    if (h > H) {
        h = H;
        w = pw * H / ph;
    }
    // Y runs upwards, so the picture starts at the top edge H and the negative height takes it
    // down the page.
    target.drawImage(picture, 0, H, w, -h);
}

void PaintObjects(plan::Workspace& ws, Canvas& target, const document::PageData& page) {
    const document::Document& doc = ws.document();
    const plan::MachinePaintView machineView = plan::MachinePaintView::From(ws);
    // Both lists count from 1. Later entries are drawn over earlier ones, and the loop ends at the
    // first index the list does not hold, even if ObjCount is larger.
    for (int i = 1; i <= page.ObjCount && page.ObjList.contains(i); ++i) {
        const auto& item = page.ObjList(i);
        ResetEntryStyle(target);
        // VisitObject hands over the record under its own type, and the "if constexpr" chain picks
        // the painter for that type at compile time. A new kind of object needs its own branch
        // here; without one it is passed over and nothing is printed for it.
        const bool drawn = plan::VisitObject(page, item.Kind, item.No, [&](const auto& r) {
            using R = std::decay_t<decltype(r)>;
            // This leaves only the lambda: a hidden object is skipped and the loop goes on with
            // the next.
            if (r.ShowFlg == 0) return;
            plan::PlanExtent unused;
            if constexpr (std::is_same_v<R, document::RitsumenData>) {
                plan::Draw_Ritsumen(ws, target, r, kElevationMarkerColor, 0, false);
            } else if constexpr (std::is_same_v<R, document::ZukeiData>) {
                plan::Draw_Zukei(ws, target, r);
            } else if constexpr (std::is_same_v<R, document::MachineData>) {
                draw::Set_DrawAttr(target, std::nullopt, r.LineCr, r.PaintStyle, r.PaintCr, 1);
                plan::Draw_MachineByKind(target, r, doc.Catalogue, machineView, 0, 0, unused);
            } else if constexpr (std::is_same_v<R, document::AshibaData>) {
                draw::Set_DrawAttr(target, std::nullopt, r.LineCr, std::nullopt, std::nullopt, 1);
                plan::Draw_Ashiba(ws, target, r, false, false);
            } else if constexpr (std::is_same_v<R, document::KarikakoiData>) {
                draw::Set_DrawAttr(target, std::nullopt, r.LineCr, std::nullopt, std::nullopt, 1);
                plan::Draw_Karikakoi(ws, target, r, false, unused);
            } else if constexpr (std::is_same_v<R, document::GateData>) {
                draw::Set_DrawAttr(target, DS::Solid, r.LineCr, FS::Solid, doc.PlanBackColor, 1);
                plan::Draw_Gate(ws, target, r, false, unused);
            }
        });
        if (drawn) draw::Set_DrawAttr(target, DS::Solid, std::nullopt, FS::Transparent);
    }
}

}  // namespace

// The workspace is bound to the member doc_, not to the caller's document, so what a job changes
// stays in its copy. doc_ must be declared before ws_ in the class, as members are built in that
// order.
PrintSource::PrintSource(const document::Document& doc, double planWidth, double planHeight)
    : doc_(doc), ws_(doc_) {
    ws_.PlanSurfaceWidth = planWidth;
    ws_.PlanSurfaceHeight = planHeight;
    ws_.ZoomPer = 100;
}

PrintExtent Get_PrintExtent(const PrintSource& src, int16_t pageNo) {
    const document::Document& doc = src.document();
    PrintExtent e;
    if (doc.hasPage(pageNo) && doc.page(pageNo).Pic.contains(0)) {
        e.W = doc.page(pageNo).Pic(0).W;
        e.H = doc.page(pageNo).Pic(0).H;
    }
    // If either side is missing, both are replaced, so that the proportions come from one source.
    // A plan surface of 12000 × 8000 gives H = 50000 and W = 75000; without a surface the extent
    // is a square of 50000.
    if (e.W <= 0 || e.H <= 0) {
        const plan::Workspace& ws = const_cast<PrintSource&>(src).workspace();
        const double pw = ws.PlanSurfaceWidth, ph = ws.PlanSurfaceHeight;
        e.H = kDefaultExtentHeight;
        e.W = pw > 0 && ph > 0 ? kDefaultExtentHeight * pw / ph : kDefaultExtentHeight;
    }
    return e;
}

PrintScale Page_Print(PrintSource& src, plan::PlanHost& host, Canvas& target,
                      const PagePrintArgs& a) {
    plan::Workspace& ws = src.workspace();
    document::Document& doc = ws.document();
    if (!doc.hasPage(a.sPage)) return {};
    doc.CurPageNo = a.sPage;  // the job's copy: painters that look at the current page see it
    const document::PageData& page = doc.page(a.sPage);
    const PrintExtent ext = Get_PrintExtent(src, a.sPage);
    const double W = ext.W, H = ext.H;

    // A picture has no paper of its own, so the caller's paper size becomes its window; a printer
    // keeps the one it has. This must come before Get_PrintScale, which works from the target.
    if (!target.isPrinter() && a.PaperWidth > 0 && a.PaperHeight > 0)
        target.setScale(0, 0, a.PaperWidth, a.PaperHeight);
    const PrintScale s = Get_PrintScale(target, 0, 0, W, H, a.YohakuTop, a.YohakuLeft,
                                        a.YohakuBottom, a.YohakuRight);
    HeaderFooterContext ctx;
    ctx.page = a.sPage;
    ctx.total = a.TPage;
    ctx.pageName = page.PageName;
    ctx.docPath = doc.DocFilePath;
    ctx.now = a.now;

    if (s.valid()) {
        target.setScale(s.Left, s.Top, s.Right, s.Bottom);
        // The painters take their scale from the workspace, so it must match the window just set
        // on the target. ScaleY1 takes the bottom and ScaleY2 the top.
        ws.ScaleX1 = s.Left;
        ws.ScaleY1 = s.Bottom;
        ws.ScaleX2 = s.Right;
        ws.ScaleY2 = s.Top;
        // These two lengths are converted through the target's scale, so they must be worked out
        // after setScale.
        ws.SnapDist = static_cast<float>(plan::PixelsToPlan(target, plan::SnapDistPoint));
        ws.PointUnit = static_cast<float>(plan::PointsToPlan(target, 1));
        const bool frame = doc.Print.PrintSotoWaku != 0;
        // A given picture stands in for the whole page body: background, frame and objects are all
        // skipped, while the header and footer are still drawn.
        if (a.picture) {
            PlacePicture(target, *a.picture, W, H);
        } else {
            draw::Set_DrawAttr(target, DS::Solid, std::nullopt, FS::Transparent, std::nullopt, 1);
            // The fill goes first because it covers the whole page; the background picture and the
            // objects must come on top of it.
            target.filledBox(0, 0, W, H, doc.PlanBackColor);
            if (frame) target.drawRect(0, 0, W, H, 0, false);
            if (doc.ShowBackImage != 0) plan::Draw_BackgroundPicture(ws, host, target, a.sPage);
            target.setDrawWidth(1);
            PaintObjects(ws, target, page);
        }
    }
    ResetEntryStyle(target);
    if (s.valid()) {
        Draw_HedderFooter(target, doc.Print, ctx, W, H, a.Hiritsu);
    } else {
        // No room for the page: the header and footer still go on the paper, laid out on a
        // window of the paper itself in twips with Y up.
        const double pw = std::fabs(target.scaleWidth()), ph = std::fabs(target.scaleHeight());
        if (pw > 0 && ph > 0) {
            target.setScale(0, ph, pw, 0);
            Draw_HedderFooter(target, doc.Print, ctx, pw, ph, a.Hiritsu);
        }
    }
    // When there was no room, the scale goes back as it is, so the caller can tell from valid()
    // that only the header and footer could be drawn.
    return s;
}

}  // namespace plenova::shell
