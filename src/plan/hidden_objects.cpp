/*
 * Draws a page's hidden objects, supplies its background picture and paints its ground texture. A
 * picture's bytes come from the page itself or from a page it refers to, are decoded once into the
 * workspace cache and then drawn at the asking page's own position. The texture combines that
 * picture with the visible pen strokes, scaled to the fitted page window. ZoomPer is changed for
 * the length of that painting and put back afterwards.
 */
#include "plan/hidden_objects.h"

#include <cmath>
#include <span>

#include "document/page_records.h"
#include "draw/draw_primitives.h"
#include "draw/pictures.h"
#include "geometry/numeric.h"
#include "plan/construction_painters.h"
#include "plan/elevation_painter.h"
#include "plan/figure_painter.h"
#include "plan/machine_painters.h"
#include "plan/page_objects.h"
#include "plan/scale_window.h"
#include "plan/selection_overlay.h"

namespace plenova::plan {

using platform::Canvas;
using DS = platform::DrawStyle;
using FS = platform::FillStyle;

namespace {

constexpr platform::Color kHiddenGrey = 0xC0C0C0;
constexpr double kTextureTwips = 12800;

// The bytes that page `pageNo` shows as its background, or null.
const document::PictureData* BackgroundSource(const Document& doc, int pageNo) {
    if (!doc.hasPage(pageNo)) return nullptr;
    const document::PageData& page = doc.page(pageNo);
    if (page.PicCount < 1 || !page.Pic.contains(1) || page.Pic(1).ExistFlg == 0) return nullptr;
    const document::PictureData& own = page.Pic(1);
    // A name made of the prefix and a page number borrows that page's picture. Only one step is
    // followed: the other page's bytes are returned without looking at its name, so pages that
    // refer to each other cannot cause a loop.
    const std::string prefix = document::RefPagePrefix;
    if (own.GazouName.compare(0, prefix.size(), prefix) == 0) {
        const float v =
            geometry::Val_NumText(std::string_view(own.GazouName).substr(prefix.size()));
        // NaN would pass both comparisons, so it is ruled out first; the range check keeps the
        // conversion to int defined. A fraction is cut off, so 2.7 means page 2.
        if (!std::isfinite(v) || v < 1 || v > doc.DocPageCount) return nullptr;
        const int ref = static_cast<int>(v);
        if (!doc.hasPage(ref)) return nullptr;
        const document::PageData& other = doc.page(ref);
        if (other.PicCount < 1 || !other.Pic.contains(1) || other.Pic(1).ExistFlg == 0)
            return nullptr;
        return &other.Pic(1);
    }
    return &own;
}

}  // namespace

void Draw_HiddenObjGray(Workspace& ws, Canvas& target) {
    Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    const document::PageData& page = doc.curPage();
    const MachinePaintView machineView = MachinePaintView::From(ws);
    for (int i = 1; i <= page.ObjCount && page.ObjList.contains(i); ++i) {
        // Set again for each object, because the painters called below may leave other attributes
        // behind.
        draw::Set_DrawAttr(target, DS::Dot, kHiddenGrey, FS::Transparent);
        const auto& item = page.ObjList(i);
        // Both start as false, so an entry for which the visitor is not called is skipped as not
        // hidden.
        bool selected = false;
        bool hidden = false;
        VisitObject(page, item.Kind, item.No, [&](const auto& r) {
            hidden = r.ShowFlg != -1;
            selected = r.SelFlg != 0;
        });
        if (!hidden) continue;
        // A selected hidden object is drawn by the selection overlay instead of the painters
        // below.
        if (selected) {
            DrawSelectDtSelColor(ws, target, item.Kind, item.No, i, 0);
            continue;
        }
        VisitObject(page, item.Kind, item.No, [&](const auto& r) {
            using R = std::decay_t<decltype(r)>;
            PlanExtent unused;
            if constexpr (std::is_same_v<R, document::RitsumenData>) {
                Draw_Ritsumen(ws, target, r, kElevationLineColor, 0, false);
            } else if constexpr (std::is_same_v<R, document::MachineData>) {
                Draw_MachineByKind(target, r, doc.Catalogue, machineView, 0, 0, unused);
            } else if constexpr (std::is_same_v<R, document::ZukeiData>) {
                Draw_Zukei(ws, target, r);
            } else if constexpr (std::is_same_v<R, document::AshibaData>) {
                Draw_Ashiba(ws, target, r, false, false);
            } else if constexpr (std::is_same_v<R, document::KarikakoiData>) {
                Draw_Karikakoi(ws, target, r, false, unused);
            } else if constexpr (std::is_same_v<R, document::GateData>) {
                Draw_Gate(ws, target, r, false, unused);
            }
        });
    }
    // Ends the dotted style, so it does not carry over to what is drawn on this canvas next.
    draw::Set_DrawAttr(target, DS::Solid, std::nullopt, std::nullopt, std::nullopt, 1);
}

// The result points into the workspace's single cache entry. A later call that refills the cache
// changes or empties that image, so the pointer must not be kept.
const platform::Image* BackgroundPicture(Workspace& ws, PlanHost& host, int pageNo) {
    const document::PictureData* source = BackgroundSource(ws.document(), pageNo);
    if (!source) return nullptr;
    BackgroundPictureCache& cache = ws.BackPicture;
    const auto& bytes = source->GazouData.elements();
    // The bytes are compared as well as the page number, so a replaced picture is decoded again
    // even on the same page.
    if (!cache.holds(static_cast<int16_t>(pageNo), bytes)) {
        platform::ImageCodec* codec = host.ImageDecoder();
        // Leaves before the cache is touched, so a later call with a decoder can still load the
        // picture.
        if (!codec) return nullptr;
        cache.clear();
        cache.PageNo = static_cast<int16_t>(pageNo);
        cache.Bytes.assign(bytes.begin(), bytes.end());
        // -1 is the loader's success value. A failure is remembered with the bytes, so an
        // undecodable picture is not tried again on each call.
        cache.Failed =
            draw::Load_PictureBytes(*codec, cache.Picture, std::span<const uint8_t>(bytes)) != -1;
    }
    if (cache.Failed || cache.Picture.empty()) return nullptr;
    return &cache.Picture;
}

void Draw_BackgroundPicture(Workspace& ws, PlanHost& host, Canvas& target, int pageNo) {
    const platform::Image* picture = BackgroundPicture(ws, host, pageNo);
    if (!picture) {
        // GazouLoadSw speaks for the current page only; painting another page leaves it alone.
        if (pageNo == ws.document().CurPageNo) ws.GazouLoadSw = 0;
        return;
    }
    if (pageNo == ws.document().CurPageNo) ws.GazouLoadSw = -1;
    // Position and size come from the asking page, even when the bytes belong to another one. The
    // picture found above guarantees that this entry exists.
    const document::PictureData& where = ws.document().page(pageNo).Pic(1);
    // The plan's y axis points up, so the image starts at its top edge and has a negative height:
    // Y 10 and H 50 draw from 60 down to 10.
    target.drawImage(*picture, where.X, double(where.Y) + where.H, where.W, -double(where.H));
}

PageTextureLayout Get_PageTextureLayout(const Workspace& ws, int pageNo) {
    PageTextureLayout l;
    const Document& doc = ws.document();
    if (!doc.hasPage(pageNo)) return l;
    const document::PageData& page = doc.page(pageNo);
    const float W = page.Pic.contains(0) ? page.Pic(0).W : 0;
    const float H = page.Pic.contains(0) ? page.Pic(0).H : 0;
    const FitWindow f = Get_FitScale(ws, 0, 0, W, H);
    const double fw = double(f.Right) - f.Left, gh = double(f.Top) - f.Bottom;
    l.Left = f.Left;
    l.Bottom = f.Bottom;
    l.Right = f.Right;
    l.Top = f.Top;
    // The longer side gets the full texture size and the other keeps the proportion: a window of
    // 200 by 100 gives 12800 by 6400 twips.
    if (fw > gh) {
        l.WidthTwips = kTextureTwips;
        l.HeightTwips = fw > 0 ? kTextureTwips * gh / fw : kTextureTwips;
    } else {
        l.HeightTwips = kTextureTwips;
        l.WidthTwips = gh > 0 ? kTextureTwips * fw / gh : kTextureTwips;
    }
    l.TexX = f.Left;
    l.TexY = f.Bottom;
    l.TexW = static_cast<float>(fw);
    l.TexH = static_cast<float>(gh);
    l.valid = fw > 0 && gh > 0;
    return l;
}

PageTextureLayout Draw_PageTexture(Workspace& ws, PlanHost& host, Canvas& target, int pageNo) {
    const PageTextureLayout l = Get_PageTextureLayout(ws, pageNo);
    if (!l.valid) return l;
    const float savedZoom = ws.ZoomPer;
    if (ws.PlanSurfaceWidth > 0) {
        // Matches the zoom to the texture's width for the painters below: a surface 6400 wide and
        // a texture 12800 wide give 200. A width of 0 keeps the present zoom and avoids the
        // division.
        ws.ZoomPer = static_cast<float>(100.0 * l.WidthTwips / ws.PlanSurfaceWidth);
    }
    target.setBackColor(ws.planBackColor());
    target.setScale(l.Left, l.Top, l.Right, l.Bottom);
    target.clear();
    // The picture goes first, so the pen strokes lie on top of it.
    Draw_BackgroundPicture(ws, host, target, pageNo);
    const document::PageData& page = ws.document().page(pageNo);
    for (int i = 1; i <= page.ObjCount && page.ObjList.contains(i); ++i) {
        const auto& item = page.ObjList(i);
        if (item.Kind != document::KindZukei) continue;
        const auto* z = ListItem(page.Zu, page.ZuCount, item.No);
        if (z && z->Syu == document::ZukeiData::SyuPen && z->ShowFlg != 0)
            Draw_Zukei(ws, target, *z);
    }
    // Any new exit between the change of ZoomPer and this line must restore it too, or the plan
    // would go on with the texture's zoom.
    ws.ZoomPer = savedZoom;
    return l;
}

}  // namespace plenova::plan
