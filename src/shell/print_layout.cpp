/*
 * Fits a plan extent into the paper and draws the header, footer and outer frame around it.
 * Get_PrintScale only returns the window; the caller has to set it on the surface before
 * Draw_HedderFooter, which measures and places everything in that window. Each header or footer
 * text has its tokens expanded, is wrapped to the extent's width and is then drawn line by line
 * down the page.
 */
#include "shell/print_layout.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "draw/text_box.h"
#include "draw/text_figure.h"

namespace plenova::shell {

using platform::Canvas;
using platform::ScaleUnit;

PrintScale Get_PrintScale(Canvas& surface, double x1, double y1, double x2, double y2, int16_t top,
                          int16_t left, int16_t bottom, int16_t right) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (surface.isPrinter()) surface.setScaleMode(ScaleUnit::Twip);
    const double pw = std::fabs(surface.scaleWidth()) - (double(left) + right);
    const double ph = std::fabs(surface.scaleHeight()) - (double(top) + bottom);
    // Returned unchanged, the zeros make valid() false. An empty extent ends the same way, since
    // its ratio of 0 makes opposite edges equal.
    PrintScale s;
    if (pw <= 0 || ph <= 0) return s;  // no printable area: nothing but the texts
    // The larger ratio wins so that both directions fit. An extent of 20000 by 10000 in a
    // printable area of 10000 by 8000 twips gives 2 and 1.25, so 2 is used and the height fills
    // 5000 of the 8000 twips, centred.
    const double ratio = std::max((x2 - x1) / pw, (y2 - y1) / ph);
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    s.Ratio = static_cast<float>(ratio);
    // The window covers the whole paper, so the margins are scaled to plan units and added outside
    // the printable part. With centre 10000, ratio 2, width 10000 and a left margin of 567, Left
    // is 10000 - 10000 - 1134 = -1134. Y grows upwards, which puts Bottom below Top.
    s.Left = static_cast<float>(std::floor(cx - ratio * pw / 2 - left * ratio));
    s.Right = static_cast<float>(std::floor(cx + ratio * pw / 2 + right * ratio));
    s.Bottom = static_cast<float>(std::floor(cy - ratio * ph / 2 - bottom * ratio));
    s.Top = static_cast<float>(std::floor(cy + ratio * ph / 2 + top * ratio));
    return s;
}

std::string FormatPrintDate(const platform::LocalTime& t) {
    static constexpr const char* kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
    using namespace std::chrono;
    const year_month_day ymd{year{t.year}, month{unsigned(t.month)}, day{unsigned(t.day)}};
    // The table starts with Sunday because c_encoding() counts from Sunday as 0. A date that does
    // not exist, such as 30 February, gets empty brackets.
    const char* wd = ymd.ok() ? kWeekdays[weekday{sys_days{ymd}}.c_encoding()] : "";
    return std::to_string(t.year) + "年" + std::to_string(t.month) + "月" + std::to_string(t.day) +
           "日(" + wd + ")";
}

namespace {

std::string TwoDigits(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

std::string FileNamePart(const std::string& path) {
    const size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The replacement of a token; "ロゴ" is handled by the caller.
std::string TokenText(std::string_view name, const HeaderFooterContext& ctx) {
    if (name == "ページ番号") return std::to_string(ctx.page);
    if (name == "総ページ数") return std::to_string(ctx.total);
    if (name == "ページ名") return ctx.pageName;
    if (name == "日付") return FormatPrintDate(ctx.now);
    if (name == "時刻") return TwoDigits(ctx.now.hour) + ":" + TwoDigits(ctx.now.minute);
    if (name == "ファイル名") return ctx.docPath;
    if (name == "ファイル名Ｓ") return FileNamePart(ctx.docPath);
    if (name == "改行") return "\r\n";
    // An unknown token vanishes from the text, whereas an unclosed one is printed as typed.
    return {};
}

constexpr std::string_view kOpen = "&[";

}  // namespace

HeaderFooterPieces GetHedderFooterMoji(std::string_view text, const HeaderFooterContext& ctx) {
    HeaderFooterPieces out;
    if (text.empty()) return out;
    // Text and expanded tokens collect here until a logo or the end of the text closes the piece.
    // On page 3, "P&[ページ番号]&[ロゴ]x" gives the pieces "P3", "" and "x" with the flags 0, 1 and 0.
    // Both vectors must grow together, as a flag belongs to the piece at the same index.
    std::string current;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find(kOpen, pos);
        // Without an opening mark the search for "]" is skipped, since adding to npos would wrap
        // round to the start of the text.
        const size_t close =
            open == std::string_view::npos ? open : text.find(']', open + kOpen.size());
        if (open == std::string_view::npos || close == std::string_view::npos) {
            current.append(text.substr(pos));  // an unclosed "&[" stays as written
            break;
        }
        current.append(text.substr(pos, open - pos));
        const std::string_view name = text.substr(open + kOpen.size(), close - open - kOpen.size());
        if (name == "ロゴ") {
            if (!current.empty()) {
                out.pieces.push_back(std::move(current));
                out.flags.push_back(0);
                // A moved-from string has unspecified contents, so it is emptied before more text
                // is added.
                current.clear();
            }
            out.pieces.emplace_back();
            out.flags.push_back(1);
        } else {
            current += TokenText(name, ctx);
        }
        pos = close + 1;
    }
    if (!current.empty()) {
        out.pieces.push_back(std::move(current));
        out.flags.push_back(0);
    }
    return out;
}

namespace {

// One block (header or footer) of one text. The tokens are expanded before the text is cut
// into lines, so that the lines are measured as printed and "&[改行]" counts as a line of the
// block; a logo piece draws nothing and leaves no gap, so a line's text is its pieces joined.
void DrawBlock(Canvas& surface, const std::string& text, const document::HeadFootItem& font,
               int column, bool footer, double offset, const HeaderFooterContext& ctx,
               double extentW, float fontRatio) {
    const float size = std::max(1.0f, font.FontSize * fontRatio);
    // The font has to be set before the line height is taken and the text is wrapped, as both
    // depend on it.
    draw::Set_PlanFont(surface, font.FontName, size, font.FontBold, font.FontItalic, font.ForeColor,
                       100);
    const double lineH = std::fabs(1.9 * surface.textHeight("CC"));
    std::string expanded;
    for (const std::string& piece : GetHedderFooterMoji(text, ctx).pieces) expanded += piece;
    const std::vector<std::string> lines =
        draw::Split_TextLines(surface, expanded, std::fabs(extentW), true);
    const double top = surface.scaleTop();
    const double bottom = top + surface.scaleHeight();
    // Y grows upwards, so a header starts below the top edge and a footer is raised by its full
    // height to end at the offset above the bottom edge. With bottom -1000, offset 500 and two
    // lines of 400, the lines start at 300 and -100 and the block ends at -500.
    double y = footer ? bottom + offset + lineH * double(lines.size()) : top - offset;
    for (const std::string& line : lines) {
        const double w = std::fabs(surface.textWidth(line));
        double x = 0;
        if (column == 1) x = std::round((extentW - w) / 2);
        if (column == 2) x = std::round(extentW - w);
        if (!line.empty()) draw::Draw_TextInBox(surface, line, font.ForeColor, x, y);
        // Empty lines move down too, which keeps blank lines made by "&[改行]".
        y -= lineH;
    }
}

void DrawHeadFoot(Canvas& surface, const document::PrintHeadFootRec& rec, bool footer,
                  const HeaderFooterContext& ctx, double extentW, float fontRatio) {
    // The offset is stored in twips and converted with the surface's current window, so that
    // window must already be set.
    const double offset = std::fabs(surface.scaleY(std::fabs(rec.Offset * double(fontRatio)),
                                                   ScaleUnit::Twip, ScaleUnit::User));
    // The index is also the column: 0 left, 1 centred, 2 right. Each column is laid out by itself,
    // so its line count does not shift the others.
    for (int i = 0; i < 3; ++i) {
        if (rec.Text[i].empty()) continue;
        DrawBlock(surface, rec.Text[i], rec.Font[i], i, footer, offset, ctx, extentW, fontRatio);
    }
}

}  // namespace

void Draw_HedderFooter(Canvas& surface, const document::PrintSettings& print,
                       const HeaderFooterContext& ctx, double extentW, double extentH,
                       float fontRatio) {
    DrawHeadFoot(surface, print.PrintHeader, false, ctx, extentW, fontRatio);
    DrawHeadFoot(surface, print.PrintFooter, true, ctx, extentW, fontRatio);
    if (print.PrintSotoWaku != 0) {
        surface.setDrawStyle(platform::DrawStyle::Solid);
        surface.setDrawWidth(1);
        // A transparent fill keeps the frame from covering the plan already drawn inside it.
        surface.setFillStyle(platform::FillStyle::Transparent);
        surface.drawRect(0, 0, extentW, extentH, 0, false);
    }
}

}  // namespace plenova::shell
