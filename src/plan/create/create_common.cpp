/*
 * Puts finished records on the current page and supplies the vector, badge and number helpers the
 * tools draw with. The Append functions only choose a list and its counter; one shared template
 * stores the record, enters it in the draw order and selects it on request. They use the current
 * page without testing it, so CurrentPage() has to be checked for null first. The badges all end
 * in Draw_NumberMark and differ in colour and placement.
 */
#include "plan/create/create_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "document/levels.h"
#include "plan/draw_order.h"
#include "plan/painter_helpers.h"
#include "plan/selection.h"

namespace plenova::plan::create {

using document::PageData;

namespace {

constexpr platform::Color kBadgeNavy = 0x800000;
constexpr platform::Color kBadgeGrey = 0x404040;

// The count is raised first and then serves as the new index: with 4 records stored, the list
// grows to 5, the record goes to entry 5 and 5 is returned. `count` must be the page's own counter
// for `list`, or the two drift apart.
template <class List, class Record>
int16_t Append(input::PlanInput& in, List& list, int16_t& count, const Record& r,
               document::EntryKind kind, bool select) {
    PageData& page = in.ws.document().curPage();
    ++count;
    list.redimPreserve(count);
    list(count) = r;
    const int16_t no = count;
    Object_Add(in.ws, kind, no, 0, in.ws.input.InpSettei.Bui);
    if (select) {
        // Object_Add has just put the entry last in the draw order, so its position is the object
        // count; read before that call, it would point at the previous object.
        int16_t pos = page.ObjCount, data = 0;
        ObjSelectSet(in.ws, kind, pos, "", data);
    }
    return no;
}

}  // namespace

PageData* CurrentPage(input::PlanInput& in) {
    document::Document& doc = in.ws.document();
    return doc.hasPage(doc.CurPageNo) ? &doc.curPage() : nullptr;
}

int16_t AppendFigure(input::PlanInput& in, document::ZukeiData z, bool select) {
    PageData& page = in.ws.document().curPage();
    return Append(in, page.Zu, page.ZuCount, z, document::ObjectKind::Zukei, select);
}

int16_t AppendMachine(input::PlanInput& in, const document::MachineData& m) {
    PageData& page = in.ws.document().curPage();
    return Append(in, page.Mc, page.McCount, m, document::ObjectKind::Machine, true);
}

int16_t AppendScaffold(input::PlanInput& in, const document::AshibaData& a) {
    PageData& page = in.ws.document().curPage();
    return Append(in, page.As, page.AsCount, a, document::ObjectKind::Ashiba, true);
}

int16_t AppendEnclosure(input::PlanInput& in, const document::KarikakoiData& k) {
    PageData& page = in.ws.document().curPage();
    return Append(in, page.Kk, page.KkCount, k, document::ObjectKind::Karikakoi, true);
}

int16_t AppendGate(input::PlanInput& in, const document::GateData& g) {
    PageData& page = in.ws.document().curPage();
    return Append(in, page.Gt, page.GtCount, g, document::ObjectKind::Gate, true);
}

void SetBoxLevels(input::PlanInput& in, document::ZukeiData& z) {
    const input::InpSetteiData& d = in.ws.input.InpSettei;
    const PageData& page = in.ws.document().curPage();
    z.Kai.redim(1, 4);
    z.Lvl.redim(1, 4);
    const bool elevation = in.ws.RitsumenMode != 0;
    for (int i = 1; i <= 4; ++i) {
        // Entry 1 takes the bottom default and entries 2 to 4 the top: defaults of 0 and 3000 give
        // 0, 3000, 3000, 3000.
        const int k = i == 1 ? 0 : 1;
        z.Kai(i) = elevation ? int16_t{0} : d.ZuKai[k];
        z.Lvl(i) = elevation ? d.ZuRtLvl[k] : d.ZuLvl[k];
    }
    z.Takasa.redim(1, 2);
    // Needs Kai and Lvl filled in, as each height is worked out from that pair.
    for (int i = 1; i <= 2; ++i) z.Takasa(i) = document::Level_Kai(page, z.Kai(i), z.Lvl(i));
}

void SetTopOffsets(document::ZukeiData& z) {
    z.TopOffNum = 1;
    z.TopOffX = platform::BoundedArray<float>::withBounds(1, 1);
    z.TopOffY = platform::BoundedArray<float>::withBounds(1, 1);
}

Vec UnitVector(double x1, double y1, double x2, double y2, Vec none) {
    const double dx = x2 - x1, dy = y2 - y1, l = std::hypot(dx, dy);
    // Guards the division; from (0, 0) to (300, 400) the result is (0.6, 0.8).
    if (l == 0) return none;
    return {dx / l, dy / l};
}

void Badge(platform::Canvas& c, double x, double y, std::string_view text) {
    Draw_NumberMark(c, x, y, text, false, kBadgeNavy);
}

void CursorBadge(platform::Canvas& c, double x, double y, std::string_view text) {
    // Measured in the badge's own type (bold, 10 points), with its margin on each side.
    const bool italic = c.fontItalic();
    c.setFontBold(true);
    c.setFontItalic(false);
    c.setFontSize(10);
    const double width = std::fabs(c.textWidth(text)) + std::fabs(0.6 * c.textHeight("0"));
    c.setFontBold(false);
    c.setFontItalic(italic);
    // A scale width can be negative, so the smaller and larger edges are sorted out first.
    const double left = std::min(c.scaleLeft(), c.scaleLeft() + c.scaleWidth());
    const double right = std::max(c.scaleLeft(), c.scaleLeft() + c.scaleWidth());
    // On a surface from 0 to 1000 a badge 300 wide at x = 850 moves to 700. One wider than the
    // surface starts at the left edge.
    if (x + width > right) x = std::max(left, right - width);
    Badge(c, x, y, text);
}

void GreyBadge(platform::Canvas& c, double x, double y, std::string_view text) {
    Draw_NumberMark(c, x, y, text, false, kBadgeGrey);
}

std::string GeneralNumber(double v) {
    char buf[64];
    // Seven significant digits without trailing zeros: 1800.0 gives "1800" and 12.5 gives "12.5".
    // From 10,000,000 up this format switches to an exponent.
    std::snprintf(buf, sizeof buf, "%.7g", v);
    std::string s = buf;
    if (s == "-0") s = "0";
    return s;
}

}  // namespace plenova::plan::create
