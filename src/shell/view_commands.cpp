/*
 * Fits a page's extent to its objects and background, answers the plan's view commands and steps a
 * slide show through the pages. In a page's picture list, entry 0 is the extent and entry 1 the
 * background. FitPage and RefitPage do the arithmetic on one page; GLFit100 and GLFit100Moto wrap
 * them with the undo snapshot, the picture's natural size and the whole-page view. The slide show
 * shares one state in shell.pageView.slide: SlideShow_Do fills it, SlideShow_Tick advances it from
 * a timer, and FinishSlideShow clears it. A stop is requested through the dispatcher's
 * SlideStopFlg and takes effect at the next tick.
 */
#include "shell/view_commands.h"

#include <algorithm>
#include <cmath>

#include "document/page_mapping.h"
#include "geometry/plane_geometry.h"
#include "plan/draw_order.h"
#include "plan/edit/commit.h"
#include "plan/scale_window.h"
#include "shell/background_commands.h"
#include "shell/elevation_mode.h"
#include "shell/page_commands.h"
#include "shell/pages.h"
#include "shell/shell.h"
#include "shell/view3d_commands.h"

namespace plenova::shell {

using document::PageData;
using document::PictureData;

namespace {

bool HasBack(const PageData& page) {
    // The count and contains tests come first because Pic(1) may only be read once the entry is
    // known to exist.
    return page.PicCount >= 1 && page.Pic.contains(1) && page.Pic(1).ExistFlg != 0;
}

// The bytes a page's background shows (another page's when it refers to one).
const platform::BoundedArray<uint8_t>* BackgroundBytes(const document::Document& doc,
                                                       const PageData& page) {
    // Null means that there is no background to measure. The array behind a non-null result can
    // still be unsized, so the callers test isSized before reading it. The pointer leads into the
    // document's own data, so it must not be kept across page changes.
    if (!HasBack(page)) return nullptr;
    const int16_t ref = BackgroundReference(page);
    if (ref == 0) return &page.Pic(1).GazouData;
    // A reference is followed one step only: the page it names must hold a background itself, and
    // that page's own reference is not looked at.
    if (!doc.hasPage(ref) || !HasBack(doc.page(ref))) return nullptr;
    return &doc.page(ref).Pic(1).GazouData;
}

int64_t NowMs(const Shell& shell) {
    return static_cast<int64_t>(shell.clock.now().count());
}

void FinishSlideShow(Shell& shell) {
    SlideShowState& s = shell.pageView.slide;
    // Resetting the whole state also clears `running`, so a late timer tick returns false at once
    // and a new show can start.
    s = SlideShowState{};
    shell.dispatcher.state.SlideStopFlg = 0;
    shell.pageView.window().slideShowTimer(0);
    Set_SlideOnFlg(shell, 0);
}

// Moves the page's objects by (dx, dy) as a page fit does. On an elevation sheet's working page
// the page's object shift moves only the figures, while the sheet's figures are written back
// against the sheet's own base line (the page's elevation record): the base line moves with
// them, else the fit would shift every figure on the sheet.
void ShiftForFit(PageData& page, int16_t ritsumenMode, float dx, float dy) {
    if (ritsumenMode == -1 && page.RtCount >= 1 && page.Rt.contains(1))
        plan::edit::TranslateRecord(page.Rt(1), dx, dy);
    plan::edit::Move_Obj(page, ritsumenMode, dx, dy, 0);
}

}  // namespace

// The ground texture of the 3D view takes the background picture's place, or is switched off
// without one.
void GroundTextureFromBack(document::PageData& page, bool back) {
    if (back) {
        const PictureData& B = page.Pic(1);
        page.GroundTex.TexShow = -1;
        // The rectangle is copied, not linked, so this has to run again after each move or resize
        // of the background.
        page.GroundTex.TexX = B.X;
        page.GroundTex.TexY = B.Y;
        page.GroundTex.TexW = B.W;
        page.GroundTex.TexH = B.H;
    } else {
        page.GroundTex.TexShow = 0;
    }
}

void FitPage(PageData& page, int16_t ritsumenMode, float ratio, std::pair<double, double> surface,
             std::optional<std::pair<double, double>> picture) {
    if (!page.Pic.contains(0)) page.Pic.redimPreserve(0, 0);
    PictureData& E = page.Pic(0);
    // An extent never set: 50000 mm high in the plan surface's proportions.
    if (E.W <= 0 || E.H <= 0) plan::DefaultPageExtent(surface.first, surface.second, E.W, E.H);
    // Written as a negated test so that NaN is caught as well as zero and negative ratios; all of
    // them, and infinity, count as 1, which leaves the sizes alone.
    if (!(ratio > 0) || !std::isfinite(ratio)) ratio = 1;
    E.W *= ratio;
    E.H *= ratio;
    const bool back = HasBack(page);
    float h0 = 0;
    if (back) {
        PictureData& B = page.Pic(1);
        // The height before scaling is kept because the picture is scaled about its edge at Y +
        // height, not about Y. With Y 0, height 1000 and ratio 2 it then spans -1000 to 1000.
        h0 = B.H;
        B.W *= ratio;
        B.H *= ratio;
    }

    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    const bool objects = plan::Get_Obj_MinMax(page, ritsumenMode, minX, maxX, minY, maxY) != 0;
    if (objects) {
        // The background joins the box before the extent is sized, so objects and picture are
        // centred as one group and keep their places relative to each other, apart from the
        // scaling of the picture.
        if (back) {
            const PictureData& B = page.Pic(1);
            minX = std::min(minX, B.X);
            maxX = std::max(maxX, B.X + B.W);
            maxY = std::max(maxY, B.Y + h0);
            minY = std::min(minY, B.Y + h0 - B.H);
        }
        const double aspect = double(E.H) / double(E.W);
        double W = E.W, H = E.H;
        // The extent only grows here; a box that already fits leaves its size as it is. For an
        // extent of 10000 x 5000 and a box of 12000 x 8000, the width step gives 14000 x 7000.
        // That is still too low, so the height step gives 20000 x 10000.
        if (maxX - minX > W) {
            W = double(maxX) - minX + 2000;
            H = W * aspect;
        }
        // Tested against the height the width step may just have changed. Raising the height also
        // widens the page, so the width found above still suffices.
        if (maxY - minY > H) {
            H = double(maxY) - minY + 2000;
            W = H / aspect;
        }
        E.X = 0;
        E.Y = 0;
        E.W = static_cast<float>(W);
        E.H = static_cast<float>(H);
        // Both shifts bring the centre of the box to the centre of the extent: dx is W / 2 less
        // the box's middle X, and dy is the same in Y, worked out from maxY.
        const float dx = static_cast<float>(W / 2 - (double(maxX) - minX) / 2 - minX);
        const float dy = static_cast<float>(H / 2 + (double(maxY) - minY) / 2 - maxY);
        if (back) {
            PictureData& B = page.Pic(1);
            B.X += dx;
            // Y first drops by the growth in height, which puts the scaled picture where the box
            // assumed it, and then takes the same shift as the objects.
            B.Y = B.Y + h0 - B.H + dy;
        }
        ShiftForFit(page, ritsumenMode, dx, dy);
    } else if (back) {
        PictureData& B = page.Pic(1);
        // The plan surface's aspect as the picture shows it.
        const double bw = B.W > 0 ? B.W : 1, bh = B.H > 0 ? B.H : 1;
        // Without a usable natural size the surface's own proportions serve. Otherwise the surface
        // is measured in picture units: a 2000 x 2000 background from a 1000 x 1000 picture on a
        // 1000 x 500 surface gives an aspect of 2. The rectangle becomes 4000 x 2000, and the
        // extent 4800 x 2400.
        double a = surface.first > 0 && surface.second > 0 ? surface.first / surface.second : 1;
        if (picture && picture->first > 0 && picture->second > 0 && surface.first > 0 &&
            surface.second > 0)
            a = (bw * surface.first / picture->first) / (bh * surface.second / picture->second);
        if (!(a > 0) || !std::isfinite(a)) a = 1;
        double w = bw, h = bw / a;
        // The rectangle starts at the picture's width; if it is then too low for the picture, it
        // is built from the height instead, so the picture is enclosed either way.
        if (h < bh) {
            h = bh;
            w = bh * a;
        }
        if (w == 0) w = 1;
        if (h == 0) h = 1;
        E.X = 0;
        E.Y = 0;
        E.W = static_cast<float>(w * 1.2);
        E.H = static_cast<float>(h * 1.2);
        B.X = (E.W - B.W) / 2;
        B.Y = (E.H - B.H) / 2;
    }

    // Has to come last, since it copies the background's final position and size.
    GroundTextureFromBack(page, back);
}

void GLFit100(Shell& shell, float ratio, int16_t undo) {
    document::Document& doc = shell.doc;
    if (!doc.hasPage(doc.CurPageNo)) return;
    PageData& page = doc.curPage();
    // Only -1 asks for a snapshot here, whereas GLFit100Moto takes one for any value but 0. The
    // snapshot must precede FitPage, which changes the page in place.
    if (undo == -1) {
        doc.markChanged();
        page.GroundTexFlg = 0;
        shell.UndoData_Save("All_1");
    }
    std::pair<double, double> surface{shell.ws.PlanSurfaceWidth, shell.ws.PlanSurfaceHeight};
    // The stored surface size can still be zero or negative; the host is then asked for the
    // present size, because the fit derives proportions from it.
    if ((surface.first <= 0 || surface.second <= 0) && shell.host) {
        const PlanSize size = shell.host->planSize();
        surface = {size.width, size.height};
    }
    std::optional<std::pair<double, double>> picture;
    if (const auto* bytes = BackgroundBytes(doc, page); bytes && bytes->isSized()) {
        picture = shell.pageView.window().pictureSize(bytes->elements());
    }
    FitPage(page, shell.ws.RitsumenMode, ratio, surface, picture);
    plan::View_100(shell.ws);
    doc.markChanged();
    shell.requestRepaint();
    shell.runCommand("SetMode_Line");
}

void RefitPage(PageData& page, int16_t ritsumenMode, float ratio,
               std::optional<std::pair<double, double>> picture) {
    if (!page.Pic.contains(0)) page.Pic.redimPreserve(0, 0);
    // Unlike FitPage, no default size is given to an extent that was never set; a zero side merely
    // counts as 1 when the aspect is taken below.
    PictureData& E = page.Pic(0);
    if (!(ratio > 0) || !std::isfinite(ratio)) ratio = 1;
    E.W *= ratio;
    E.H *= ratio;
    const bool back = HasBack(page);
    if (back) {
        page.Pic(1).W *= ratio;
        page.Pic(1).H *= ratio;
    }
    // The extent as it stood before the fit (scaled).
    const double oldX1 = E.X, oldY1 = E.Y, oldX2 = double(E.X) + E.W, oldY2 = double(E.Y) + E.H;

    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    const bool objects = plan::Get_Obj_MinMax(page, ritsumenMode, minX, maxX, minY, maxY) != 0;
    if (!objects && !back) {
        // Nothing to fit the extent to: a box of zero size would shrink the page to 1.2 mm.
        page.GroundTex.TexShow = 0;
        return;
    }

    // The box to fit, as its centre and half sizes.
    double cx = 0, cy = 0, hw = 0, hh = 0;
    if (back) {
        const PictureData& B = page.Pic(1);
        cx = double(B.X) + B.W / 2.0;
        cy = double(B.Y) + B.H / 2.0;
        if (objects) {
            const double x1 = std::min<double>(minX, B.X), x2 = std::max<double>(maxX, B.X + B.W);
            const double y1 = std::min<double>(minY, B.Y), y2 = std::max<double>(maxY, B.Y + B.H);
            // The larger distance on either side of the background's centre becomes the half size,
            // which keeps the picture in the middle. A background from 0 to 1000 with objects
            // reaching 1400 has its centre at 500 and a half width of 900, so the box is 1800
            // wide.
            hw = std::max(cx - x1, x2 - cx);
            hh = std::max(cy - y1, y2 - cy);
        } else {
            hw = B.W / 2.0;
            hh = B.H / 2.0;
            if (picture && picture->first > 0 && picture->second > 0)
                hh = hw * picture->second / picture->first;
        }
    } else {
        cx = (double(minX) + maxX) / 2;
        cy = (double(minY) + maxY) / 2;
        hw = (double(maxX) - minX) / 2;
        hh = (double(maxY) - minY) / 2;
    }

    // Widened to the extent's aspect (a zero size counts as 1), then 1.2 times, at 0, 0.
    double bw = 2 * hw, bh = 2 * hh;
    if (bw == 0) bw = 1;
    if (bh == 0) bh = 1;
    const double ew = E.W != 0 ? E.W : 1, eh = E.H != 0 ? E.H : 1;
    // Only the side that is too short for the aspect is lengthened. With an extent of 40000 x
    // 20000, a box of 3000 x 3000 becomes 6000 x 3000, and the page 7200 x 3600.
    if (bh / bw < eh / ew)
        bh = bw * eh / ew;
    else
        bw = bh * ew / eh;
    E.X = 0;
    E.Y = 0;
    E.W = static_cast<float>(bw * 1.2);
    E.H = static_cast<float>(bh * 1.2);

    if (objects) {
        // This is the centre of the objects alone; here, unlike in FitPage, the background was not
        // merged into the minimum and maximum values.
        const double ocx = (double(minX) + maxX) / 2, ocy = (double(minY) + maxY) / 2;
        const bool nearOne = ratio >= 0.9f && ratio <= 1.1f;
        double dx = 0, dy = 0;
        if (back) {
            PictureData& B = page.Pic(1);
            const float nx = (E.W - B.W) / 2, ny = (E.H - B.H) / 2;
            const bool inside =
                geometry::Check_RectInRect(minX, minY, maxX, maxY, oldX1, oldY1, oldX2, oldY2) != 0;
            // The shift is taken from the background's old position, so it must be worked out
            // before B.X and B.Y are overwritten below.
            if (inside || nearOne) {
                dx = double(nx) - B.X;
                dy = double(ny) - B.Y;
            } else {
                dx = (double(nx) + B.W / 2.0) - ocx;
                dy = (double(ny) + B.H / 2.0) - ocy;
            }
            B.X = nx;
            B.Y = ny;
        } else {
            dx = E.W / 2.0 - ocx;
            dy = E.H / 2.0 - ocy;
        }
        ShiftForFit(page, ritsumenMode, static_cast<float>(dx), static_cast<float>(dy));
        // Text sizes are rounded to the nearest whole number: size 15 at ratio 2 gives 7.5 and is
        // stored as 8.
        if (!nearOne && page.Zu.isSized())
            for (auto& z : page.Zu.elements())
                if (z.Syu == document::ZukeiData::SyuText)
                    z.FontSize = std::floor(z.FontSize / ratio + 0.5f);
    } else {
        PictureData& B = page.Pic(1);
        B.X = (E.W - B.W) / 2;
        B.Y = (E.H - B.H) / 2;
    }

    GroundTextureFromBack(page, back);
}

void GLFit100Moto(Shell& shell, float ratio, int16_t undo) {
    document::Document& doc = shell.doc;
    if (!doc.hasPage(doc.CurPageNo)) return;
    PageData& page = doc.curPage();
    if (undo != 0) {
        doc.markChanged();
        page.GroundTexFlg = 0;
        shell.UndoData_Save("All_1");
    }
    std::optional<std::pair<double, double>> picture;
    if (const auto* bytes = BackgroundBytes(doc, page); bytes && bytes->isSized())
        picture = shell.pageView.window().pictureSize(bytes->elements());
    RefitPage(page, shell.ws.RitsumenMode, ratio, picture);
    plan::View_100(shell.ws);
    doc.markChanged();
    shell.requestRepaint();
    shell.runCommand("SetMode_Line");
}

bool Menu_ViewPlan(Shell& shell, const std::string& MenuSw) {
    plan::Workspace& ws = shell.ws;
    const bool in3D = ws.ViewMode == plan::ViewMode3D;
    if (MenuSw == "Zoom") {
        platform::ToolRef zoom = shell.tools.tool("Zoom");
        // The command is a toggle: a second "Zoom" only switches the box off and does not bring
        // back input or a mode given up when it was switched on.
        if (zoom.checked()) {
            ws.input.ZoomToolSw = 0;
            zoom.setChecked(false);
            ws.input.ClickNum = 0;
            return true;
        }
        zoom.setChecked(true);
        // Input already begun is cancelled before the zoom box takes over the clicks, so its first
        // corner is not counted as a further point of that input.
        if (ws.input.ClickNum > 0 || !ws.input.EditMode.empty()) {
            if (shell.areas.planInput()) shell.areas.planInput()->cancelInput(1);
            ws.input.ClickNum = 0;
            ws.input.EditMode.clear();
            shell.requestRepaint();
        }
        const std::string& mode = ws.input.SetMode;
        if (mode == "Scale" || mode == "HaikeiSet" || mode == "Gage")
            shell.runCommand("SetMode_Line");
        ws.input.ZoomToolSw = -1;
        return true;
    }
    if (MenuSw == "3D") {
        // Machines deleted or reordered since the motion data was written: each entry goes
        // back to its own machine before the 3D view or the machine window reads it by
        // position. The 3D view itself is the window's.
        document::Document& doc = shell.doc;
        if (doc.hasPage(doc.CurPageNo) && doc.DocPageMacCtl.contains(doc.CurPageNo))
            document::Relink_MacControl(doc.curPage(), doc.DocPageMacCtl(doc.CurPageNo));
        // False although the data was relinked: the switch itself is still to be done, and
        // Menu_View3D acts on the same name.
        return false;
    }
    if (MenuSw == "View100") {
        plan::View_100(ws);
        shell.requestRepaint();
        if (in3D && shell.host) shell.host->render3DAntiAliased();
        return true;
    }
    // In the 3D view "Fit" falls through to false and is left to Menu_View3D, which fits the
    // camera instead.
    if (MenuSw == "Fit" && !in3D) {
        ws.input.ZoomToolSw = 0;
        shell.tools.tool("Zoom").setChecked(false);
        ws.input.ClickNum = 0;
        plan::View_Fit(ws);
        shell.requestRepaint();
        return true;
    }
    return false;
}

void Set_SlideOnFlg(Shell& shell, int16_t sw) {
    shell.ws.SlideShowSw = sw;
    const bool on = sw != 0;
    // Start-up turned the structural import off for the whole run when its lists folder is
    // missing; the end of a slide show does not turn it on again.
    const bool noStructuralLists = !StructuralListsPresent(shell);
    platform::ToolModel& tools = shell.tools;
    for (int b = 0; b < tools.bandCount(); ++b) {
        platform::BandRef band = tools.bandAt(b);
        for (int i = 0; i < band.toolCount(); ++i) {
            platform::ToolRef t = band.toolAt(i);
            // Hidden tools are skipped and keep their enabled state. For the visible ones no
            // earlier state is remembered: switching back enables them all except "SlideShow_Stop"
            // and an import without its lists.
            if (!t.visible()) continue;
            if (t.name() == "Import_RQJ" && noStructuralLists)
                t.setEnabled(false);
            else
                t.setEnabled(t.name() == "SlideShow_Stop" ? on : !on);
        }
    }
    shell.pageView.window().slideShowControls(on);
}

void SlideShow_Do(Shell& shell, float seconds) {
    document::Document& doc = shell.doc;
    SlideShowState& s = shell.pageView.slide;
    if (doc.DocPageCount <= 1 || s.running) return;
    Set_SlideOnFlg(shell, -1);
    shell.pageView.window().keepCamera();
    // A stop request left from before would otherwise end the new show at its first tick.
    shell.dispatcher.state.SlideStopFlg = 0;
    s.running = true;
    s.waiting = false;
    // With 5 pages, a start on page 3 shows 3, 4 and 5, while a start on page 5 begins again at 1.
    s.next = doc.CurPageNo >= doc.DocPageCount ? int16_t{1} : doc.CurPageNo;
    s.intervalMs = static_cast<int64_t>(std::max(0.0f, seconds) * 1000.0f);
    // The first page is shown at once by this direct call; the timer is started only if the show
    // is still running after it.
    if (SlideShow_Tick(shell)) shell.pageView.window().slideShowTimer(50);
}

bool SlideShow_Tick(Shell& shell) {
    SlideShowState& s = shell.pageView.slide;
    if (!s.running) return false;
    // Tested before the waiting time, so a stop does not have to sit out the rest of a page's
    // interval.
    if (shell.dispatcher.state.SlideStopFlg != 0) {
        FinishSlideShow(shell);
        return false;
    }
    if (s.waiting) {
        if (NowMs(shell) - s.shownAt < s.intervalMs) return true;
        s.waiting = false;
    }
    // Reached only after the last page's wait has run out, so that page gets its full interval
    // too. The page count is read afresh at each tick.
    if (s.next < 1 || s.next > shell.doc.DocPageCount) {
        FinishSlideShow(shell);
        return false;
    }
    // The time is taken before the page change, so the time spent on changing the page counts
    // towards its interval.
    s.shownAt = NowMs(shell);
    Page_Henkou(shell, s.next);
    shell.pageView.window().loadWalkViewpoint();
    ++s.next;
    s.waiting = true;
    return true;
}

void InstallPageViewCommands(Shell& shell) {
    // The handlers keep this pointer, so the shell must outlive the registered commands.
    Shell* s = &shell;

    CommandRegistry& commands = shell.dispatcher.commands;
    commands.add({"View_Settei", {Exact({"View_Settei"})}, [s](const std::string&) {
                      Settei_3DSitenToAllPage(*s);
                  }});
    // Ratio 1 refits without scaling, and -1 makes the fit undoable.
    commands.add({"ResetScaleWaku", {Exact({"ResetScaleWaku"})}, [s](const std::string&) {
                      GLFit100(*s, 1, -1);
                  }});
    commands.add({"SetRitsumenView",
                  {Exact({"SetRitsumenView"})},
                  [s](const std::string&) { RitsumenzuShow(*s); },
                  true});
    commands.add({"SetRitsumenViewClose",
                  {Exact({"SetRitsumenViewClose"})},
                  [s](const std::string&) { Set_Ritsumen(*s, "EXIT"); },
                  true});
    commands.add({"PageNo", {Exact({"PageNo"})}, [s](const std::string&) {
                      Menu_Page(*s, "PageSelect", -1);
                  }});
    commands.add({"PageName", {Exact({"PageName", "PageNameInp"})}, [s](const std::string&) {
                      Menu_Page(*s, "PageName", -1);
                  }});
    // The prefix also matches "PageNo" and "PageName", which have entries of their own above;
    // "PageNo" is passed on there as "PageSelect", not under its own name.
    commands.add({"Page", {Prefix({"Page"})}, [s](const std::string& n) { Menu_Page(*s, n, -1); }});
    commands.add({"Haikei",
                  {Prefix({"InportGazou", "Gazou"}), Exact({"GamenColor"})},
                  [s](const std::string& n) { Menu_Haikei(*s, n); }});
}

}  // namespace plenova::shell
