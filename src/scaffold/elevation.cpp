#include "scaffold/elevation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "document/levels.h"
#include "document/scaffold_tables.h"
#include "draw/gdi_text.h"
#include "geometry/plane_geometry.h"

namespace plenova::scaffold {

namespace {

using platform::DrawStyle;
using platform::FillStyle;

// The most tread strokes one flight is drawn with (a flight of absurd length would otherwise
// keep the painter busy for ever).
constexpr int kMaxTreads = 4096;

float At(const platform::BoundedArray<float>& v, int i) {
    return v.contains(i) ? v(i) : 0.0f;
}

struct Flight {
    double x1, h1, x2, h2;
};

Flight FlightOf(const AshibaData& a, int i) {
    const double base = DanHAt(a, 0);
    return {At(a.KaidanX1, i), At(a.KaidanY1, i) + base, At(a.KaidanX2, i),
            At(a.KaidanY2, i) + base};
}

// The number of entries of a count field that its list holds (entries 1..count). A list of a
// damaged record can end below 0; clamping to such an upper bound below the lower one was
// undefined, so the upper bound counts as 0 then.
int ListedCount(int16_t count, const platform::BoundedArray<float>& list) {
    const int last = list.isSized() ? std::max(0, list.ubound()) : 0;
    return std::clamp<int>(count, 0, last);
}

int StairCount(const AshibaData& a) {
    return ListedCount(a.KaidanNum, a.KaidanX1);
}

int HandrailCount(const AshibaData& a) {
    return ListedCount(a.AsListNum, a.AsList);
}

std::string Num(double v) {
    return document::Format_Num1(v);
}

// Removes the elements 1..n of each list that `removed` marks (removed[p - 1] for element p)
// in one pass, the others keeping their order, and shrinks the lists to the elements left
// (erased at none); nothing changes when none is marked. The result is that of removing the
// marked elements one by one from the last down, without copying a whole list per element (a
// box over 17761 handrails took seconds). A list read from a damaged file may start anywhere:
// the shrunk list is built anew from the elements that are there (moving them in place read
// the next one after checking only that, and wrote below a list starting at 257, which ended
// the program), and it starts at 1 rather than at a damaged bound (a list starting at
// -520093695 grew to 2 GB); an element the list did not hold comes back as 0.
void RemoveMarked(std::initializer_list<platform::BoundedArray<float>*> lists,
                  const std::vector<bool>& removed, int n) {
    std::vector<int> kept;  // the elements left, in order
    for (int p = 1; p <= n; ++p)
        if (!removed[p - 1]) kept.push_back(p);
    if (static_cast<int>(kept.size()) == n) return;
    const int left = static_cast<int>(kept.size());
    for (auto* l : lists) {
        if (!l->isSized()) continue;
        if (left <= 0) {
            l->erase();
            continue;
        }
        const platform::BoundedArray<float> old = std::move(*l);
        *l = {};
        l->redim(document::ScaffoldListLower(old, 1), left);
        for (int k = l->lbound(); k <= left; ++k) {
            const int from = k < 1 ? k : kept[k - 1];
            if (old.contains(from)) (*l)(k) = old(from);
        }
    }
}

std::vector<bool> Marked(int n, const std::function<bool(int)>& doomed) {
    std::vector<bool> removed(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) removed[i - 1] = doomed(i);
    return removed;
}

std::vector<bool> OnlyOne(int n, int i) {
    std::vector<bool> removed(static_cast<std::size_t>(std::max(n, 0)));
    removed[i - 1] = true;
    return removed;
}

// The first position (in position order) of a list of values lying within a tolerance of a
// value: the same answer as a walk over the list, in logarithmic time, so that closing the
// editor does not compare every stair with every point and lift (32000 spans took most of a
// second). The values are kept sorted; those within the tolerance of x form one run of them,
// because the difference v - x as the walk computes it never decreases as v grows, and the
// smallest position of that run is read from a table of minima over runs of 2^j values.
class FirstWithin {
  public:
    explicit FirstWithin(const std::vector<double>& values) {
        for (int k = 0; k < static_cast<int>(values.size()); ++k)
            if (!std::isnan(values[k])) sorted_.emplace_back(values[k], k);  // NaN never lies within
        std::sort(sorted_.begin(), sorted_.end());
        const std::size_t n = sorted_.size();
        if (n == 0) return;
        minima_.emplace_back(n);
        for (std::size_t i = 0; i < n; ++i) minima_[0][i] = sorted_[i].second;
        for (std::size_t w = 1; 2 * w <= n; w *= 2) {
            const std::vector<int>& below = minima_.back();
            std::vector<int> level(n - 2 * w + 1);
            for (std::size_t i = 0; i < level.size(); ++i)
                level[i] = std::min(below[i], below[i + w]);
            minima_.push_back(std::move(level));
        }
    }

    // The first position k with |values[k] - x| <= tol, -1 when there is none.
    int find(double x, double tol) const {
        auto below = [&](const std::pair<double, int>& e) { return e.first - x < -tol; };
        auto within = [&](const std::pair<double, int>& e) { return e.first - x <= tol; };
        const auto lo = std::partition_point(sorted_.begin(), sorted_.end(), below);
        const auto hi = std::partition_point(lo, sorted_.end(), within);
        if (lo == hi) return -1;
        const auto i = static_cast<std::size_t>(lo - sorted_.begin());
        const auto count = static_cast<std::size_t>(hi - lo);
        std::size_t j = 0;
        while ((std::size_t(2) << j) <= count) ++j;
        return std::min(minima_[j][i], minima_[j][i + count - (std::size_t(1) << j)]);
    }

  private:
    std::vector<std::pair<double, int>> sorted_;
    std::vector<std::vector<int>> minima_;  // level j: the least position of 2^j sorted values
};

// The lifts (from 1) and spans of the frame table that lie within Dansu and PointNum; empty
// (lo > hi) when there is no table.
struct FrameRange {
    int liftLo = 1, liftHi = 0, spanLo = 1, spanHi = 0;
};

FrameRange FramesOf(const AshibaData& a) {
    FrameRange r;
    if (!a.Waku.isSized() || a.Waku.empty()) return r;
    r.liftLo = std::max(1, a.Waku.lbound(1));
    r.liftHi = std::min<int>(a.Dansu, a.Waku.ubound(1));
    r.spanLo = std::max(1, a.Waku.lbound(2));
    r.spanHi = std::min<int>(a.PointNum, a.Waku.ubound(2));
    return r;
}

}  // namespace

double DanHAt(const AshibaData& a, int k) {
    return At(a.DanH, k);
}

double Ashiba_Dist(const AshibaData& a, int k) {
    if (!a.X.contains(k) || !a.Y.contains(k) || !a.X.contains(0) || !a.Y.contains(0)) return 0;
    return geometry::Get_Length3D(double(a.X(k)) - a.X(0), double(a.Y(k)) - a.Y(0), 0);
}

double Ashiba_RunLength(const AshibaData& a) {
    return Ashiba_Dist(a, a.PointNum);
}

bool Ashiba_Mirrored(const AshibaData& a) {
    if (!a.OutX.contains(0) || !a.OutY.contains(0) || !a.X.contains(a.PointNum) ||
        !a.Y.contains(a.PointNum) || !a.X.contains(0) || !a.Y.contains(0))
        return false;
    const double ox = a.OutX(0), oy = a.OutY(0);
    const double x0 = a.X(0), y0 = a.Y(0), x1 = a.X(a.PointNum), y1 = a.Y(a.PointNum);
    // Twice the signed area of (outer point 0, point 0, point PointNum): positive when the
    // three turn counter-clockwise, so the outer point lies left of the run.
    const double area = (x0 - ox) * (y1 - oy) - (x1 - ox) * (y0 - oy);
    return area > 0;
}

ViewBox Ashiba_ContentBox(const AshibaData& a) {
    return {-2000, DanHAt(a, 0) - 2000, Ashiba_RunLength(a) + 2000, DanHAt(a, a.Dansu) + 2000};
}

ViewBox Ashiba_ScaleSet(double x1, double y1, double x2, double y2, double sw, double sh,
                        bool mirror) {
    geometry::Sort_ArrayMinMax(x1, x2);
    geometry::Sort_ArrayMinMax(y1, y2);
    sw = std::max(std::abs(sw), 1.0);
    sh = std::max(std::abs(sh), 1.0);
    double g = std::max((x2 - x1) / sw, (y2 - y1) / sh);
    if (!(g > 0)) g = 1;
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    ViewBox v{cx - g * sw / 2, cy - g * sh / 2, cx + g * sw / 2, cy + g * sh / 2};
    if (mirror) std::swap(v.left, v.right);
    return v;
}

std::string Ashiba_DimTerms(const std::vector<double>& values) {
    std::vector<std::pair<std::string, int>> terms;
    for (double v : values) {
        const std::string t = Num(v);
        auto it = std::find_if(terms.begin(), terms.end(), [&](auto& p) { return p.first == t; });
        if (it == terms.end())
            terms.emplace_back(t, 1);
        else
            ++it->second;
    }
    std::string out;
    for (const auto& [t, n] : terms) {
        if (!out.empty()) out += "+";
        if (n >= 2) out += std::to_string(n) + "x";
        out += t;
    }
    return out;
}

std::vector<double> Ashiba_LiftHeights(const AshibaData& a) {
    std::vector<double> h;
    for (int k = 1; k <= a.Dansu && a.DanH.contains(k); ++k) {
        double v = DanHAt(a, k) - DanHAt(a, k - 1);
        if (k == 1 && a.JackFlg == 0) v -= a.JackTakasa;
        h.push_back(v);
    }
    return h;
}

std::string Ashiba_LiftDimText(const AshibaData& a) {
    const std::vector<double> h = Ashiba_LiftHeights(a);
    double total = 0;
    for (double v : h) total += v;
    std::string terms = Ashiba_DimTerms(h);
    if (a.JackFlg == 0) {
        total += a.JackTakasa;
        terms = std::to_string(a.JackTakasa) + (terms.empty() ? "" : "+" + terms);
    }
    return Num(total) + "=" + terms;
}

std::string Ashiba_SpanDimText(const AshibaData& a, bool mirror) {
    std::vector<double> spans;
    double total = 0;
    // Both ends of a span must be there: a line of a damaged record may start at point 1, and
    // reading point 0 of it ended the program on the editor's first paint.
    for (int k = 1; k <= a.PointNum && a.X.contains(k) && a.Y.contains(k) &&
                    a.X.contains(k - 1) && a.Y.contains(k - 1);
         ++k) {
        const double d =
            geometry::Get_Length3D(double(a.X(k)) - a.X(k - 1), double(a.Y(k)) - a.Y(k - 1), 0);
        spans.push_back(std::floor(10 * d + 0.5) / 10);
    }
    total = Ashiba_RunLength(a);
    if (mirror) std::reverse(spans.begin(), spans.end());
    return Num(total) + "=" + Ashiba_DimTerms(spans);
}

void Ashiba_DrawStair(Canvas& c, const AshibaData& a, int i, Color color, int width) {
    if (i < 1 || i > StairCount(a)) return;
    const Flight f = FlightOf(a, i);
    c.setDrawStyle(DrawStyle::Solid);
    c.setDrawWidth(width);
    const int n =
        std::clamp<int>(static_cast<int>(std::lround(std::abs(f.x2 - f.x1))), 1, kMaxTreads);
    const double step = (f.x2 - f.x1) / n;
    const double rise = (f.h2 - f.h1) / (n + 1);
    double x = f.x1, h = f.h1;
    for (int k = 0; k < n; ++k) {
        h += rise;
        c.drawLine(x, h, x + step, h, color);
        x += step;
    }
    c.drawLine(f.x1, f.h1, f.x2, f.h2, color);
    c.drawLine(f.x1, f.h1 - 200, f.x2, f.h2 - 200, color);
    c.drawLine(f.x1, f.h1 + 950, f.x2, f.h2 + 950, color);
    c.drawLine(f.x1, f.h1, f.x1, f.h1 + 950, color);
    c.drawLine(f.x2, f.h2, f.x2, f.h2 + 950, color);
}

void Ashiba_DrawElevation(Canvas& c, const AshibaData& a, bool mirror) {
    const double L = Ashiba_RunLength(a);
    const double base = DanHAt(a, 0);
    const double top = DanHAt(a, a.Dansu);
    const double viewLeft = c.scaleLeft();
    const double viewRight = viewLeft + c.scaleWidth();
    const double viewTop = c.scaleTop();
    const double viewBottom = viewTop + c.scaleHeight();

    // 1. Ground.
    c.clear();
    c.setDrawStyle(DrawStyle::Solid);
    c.setDrawWidth(1);
    if (std::min(viewBottom, viewTop) < 0)
        c.filledBox(viewLeft, std::min(viewBottom, viewTop), viewRight, 0, kGroundColor);

    // 3. Guide lines.
    c.setDrawStyle(DrawStyle::Dot);
    for (int k = 1; k <= a.Dansu && a.DanH.contains(k); ++k)
        c.drawLine(0, DanHAt(a, k), L, DanHAt(a, k), kGuideColor);
    for (int k = 0; k <= a.PointNum && a.X.contains(k); ++k)
        c.drawLine(Ashiba_Dist(a, k), base, Ashiba_Dist(a, k), top, kGuideColor);
    c.setDrawStyle(DrawStyle::Solid);

    // 4. Frames.
    const int sheetFill = a.SheetStyle == 1 ? FillStyle::Solid : a.SheetStyle;
    // Only bays of the stored frame table can hold a frame: the walk covers those, not every
    // span of every lift of a damaged record (32767 spans by thousands of lifts per paint).
    const FrameRange frames = FramesOf(a);
    for (int k = 1; k <= std::min<int>(a.Dansu, frames.liftHi) && a.DanH.contains(k); ++k) {
        if (k < frames.liftLo) continue;
        const bool jackLift = k == 1 && a.JackFlg == 0;
        const double t = DanHAt(a, k);
        const double b = DanHAt(a, k - 1) + (jackLift ? a.JackTakasa : 0);
        for (int l = frames.spanLo; l <= frames.spanHi; ++l) {
            const int code = a.waku(l, k);
            if (code < 1) continue;
            const double xa = Ashiba_Dist(a, l - 1), xb = Ashiba_Dist(a, l);
            if (code == 2) {
                c.setDrawWidth(1);
                c.setFillStyle(sheetFill);
                c.setFillColor(a.SheetCr);
                c.drawRect(xa, jackLift ? base : b, xb, t, a.SheetCr, false);
                c.setFillStyle(FillStyle::Transparent);
            }
            c.setDrawWidth(3);
            if (!jackLift) {
                c.setFillStyle(FillStyle::Transparent);
                c.drawRect(xa, b, xb, t, a.LineCr, false);
            } else {
                c.drawLine(xa, t, xb, t, a.LineCr);
                c.drawLine(xa, b, xa, t, a.LineCr);
                c.drawLine(xb, b, xb, t, a.LineCr);
                if (a.JackTakasa > 0) {
                    c.setDrawWidth(1);
                    c.drawLine(xa, b, xa, base, a.LineCr);
                    c.drawLine(xb, b, xb, base, a.LineCr);
                    c.setDrawWidth(2);
                    c.drawLine(xa - 200, base + 10, xa + 200, base + 10, a.LineCr);
                    c.drawLine(xb - 200, base + 10, xb + 200, base + 10, a.LineCr);
                }
            }
            c.setDrawWidth(1);
            if (std::abs(xb - xa) < 890) {
                c.drawLine(xa, b + 500, xb, b + 500, a.LineCr);
                c.drawLine(xa, b + 1100, xb, b + 1100, a.LineCr);
            } else if (t - b < 800) {
                c.drawLine(xa, b, xb, t, a.LineCr);
                c.drawLine(xa, t, xb, b, a.LineCr);
            } else {
                c.drawLine(xa, b + 300, xb, t - 300, a.LineCr);
                c.drawLine(xa, t - 300, xb, b + 300, a.LineCr);
            }
        }
    }

    // 5. Lift dimension, left of the scaffold.
    c.setDrawWidth(1);
    c.setForeColor(kDimColor);
    const double th = std::abs(c.textHeight("0"));
    const double u = 2 * th * (c.scaleWidth() < 0 ? -1 : 1);
    const double xd = viewLeft + u;
    c.drawLine(xd, base, xd, top, kDimColor);
    c.drawLine(xd, base, xd + u, base, kDimColor);
    c.drawLine(xd, top, xd + u, top, kDimColor);
    c.drawEllipse(xd, base, 100, 100, kDimColor);
    c.drawEllipse(xd, top, 100, 100, kDimColor);
    draw::TextOut_Rotate(c, Ashiba_LiftDimText(a), viewLeft + u / 2, base, viewLeft + u / 2, top,
                         draw::TextAlign::Centre, draw::TextPlace::Middle, 0);

    // 6. Span dimension, below the scaffold.
    const double yd = base - 2 * th;
    c.drawLine(0, yd, L, yd, kDimColor);
    c.drawLine(0, yd, 0, base, kDimColor);
    c.drawLine(L, yd, L, base, kDimColor);
    c.drawEllipse(0, yd, 100, 100, kDimColor);
    c.drawEllipse(L, yd, 100, 100, kDimColor);
    const double sx1 = mirror ? L : 0, sx2 = mirror ? 0 : L;
    draw::TextOut_Rotate(c, Ashiba_SpanDimText(a, mirror), sx1, yd, sx2, yd,
                         draw::TextAlign::Centre, draw::TextPlace::Bottom, 0);

    // 8. Stairs.
    for (int i = 1; i <= StairCount(a); ++i) Ashiba_DrawStair(c, a, i, kStairColor, 1);

    // 9. End handrails.
    c.setDrawWidth(1);
    c.setFillStyle(FillStyle::Transparent);
    for (int i = 1; i <= HandrailCount(a); ++i) {
        const int code = a.tesuriPos(i);
        const int j = code / 1000, p = code % 1000;
        const double x = Ashiba_Dist(a, p), y0 = DanHAt(a, j - 1);
        c.drawRect(x - 50, y0, x + 50, y0 + 1000, kHandrailColor, false);
        c.drawRect(x - 100, y0 + 500, x + 100, y0 + 1000, kHandrailColor, false);
    }
}

bool Ashiba_CellAt(const AshibaData& a, double x, double y, int& span, int& lift) {
    span = lift = 0;
    for (int k = 1; k <= a.PointNum; ++k) {
        if (Ashiba_Dist(a, k) >= x) {
            span = k;
            break;
        }
    }
    for (int j = 1; j <= a.Dansu && a.DanH.contains(j); ++j) {
        if (DanHAt(a, j) >= y) {
            lift = j;
            break;
        }
    }
    return span > 0 && lift > 0;
}

std::vector<std::pair<int, int>> Ashiba_CellsInBox(const AshibaData& a, double x1, double y1,
                                                   double x2, double y2) {
    std::vector<std::pair<int, int>> cells;
    geometry::Sort_ArrayMinMax(x1, x2);
    geometry::Sort_ArrayMinMax(y1, y2);
    for (int g = 1; g <= a.PointNum; ++g) {
        for (int m = 1; m <= a.Dansu && a.DanH.contains(m); ++m) {
            if (geometry::Check_RectInRect(Ashiba_Dist(a, g - 1), DanHAt(a, m - 1),
                                           Ashiba_Dist(a, g), DanHAt(a, m), x1, y1, x2, y2))
                cells.emplace_back(g, m);
        }
    }
    return cells;
}

int Ashiba_HandrailAt(const AshibaData& a, double x, double y, double t) {
    for (int i = 1; i <= HandrailCount(a); ++i) {
        const int code = a.tesuriPos(i);
        const double px = Ashiba_Dist(a, code % 1000), y0 = DanHAt(a, code / 1000 - 1);
        if (std::abs(x - px) <= t && y >= y0 - t && y <= y0 + 1500 + t) return i;
    }
    return 0;
}

int Ashiba_StairAt(const AshibaData& a, double x, double y, double t) {
    for (int i = 1; i <= StairCount(a); ++i) {
        const Flight f = FlightOf(a, i);
        for (double dy : {0.0, -200.0, 1300.0}) {
            if (geometry::Check_PointOnSegment(f.x1, f.h1 + dy, f.x2, f.h2 + dy, x, y, t)) return i;
        }
    }
    return 0;
}

bool Ashiba_RemoveStair(AshibaData& a, int i) {
    const int n = StairCount(a);
    if (i < 1 || i > n) return false;
    RemoveMarked({&a.KaidanX1, &a.KaidanX2, &a.KaidanY1, &a.KaidanY2}, OnlyOne(n, i), n);
    a.KaidanNum = static_cast<int16_t>(n - 1);
    return true;
}

bool Ashiba_RemoveHandrail(AshibaData& a, int i) {
    const int n = HandrailCount(a);
    if (i < 1 || i > n) return false;
    RemoveMarked({&a.AsList}, OnlyOne(n, i), n);
    a.AsListNum = static_cast<int16_t>(n - 1);
    return true;
}

int Ashiba_RemoveStairsIf(AshibaData& a, const std::function<bool(int)>& doomed) {
    const int n = StairCount(a);
    const std::vector<bool> removed = Marked(n, doomed);
    const int count = static_cast<int>(std::count(removed.begin(), removed.end(), true));
    if (count == 0) return 0;
    RemoveMarked({&a.KaidanX1, &a.KaidanX2, &a.KaidanY1, &a.KaidanY2}, removed, n);
    a.KaidanNum = static_cast<int16_t>(n - count);
    return count;
}

int Ashiba_RemoveHandrailsIf(AshibaData& a, const std::function<bool(int)>& doomed) {
    const int n = HandrailCount(a);
    const std::vector<bool> removed = Marked(n, doomed);
    const int count = static_cast<int>(std::count(removed.begin(), removed.end(), true));
    if (count == 0) return 0;
    RemoveMarked({&a.AsList}, removed, n);
    a.AsListNum = static_cast<int16_t>(n - count);
    return count;
}

void Ashiba_CloseUpdate(AshibaData& a) {
    const double base = DanHAt(a, 0);
    // A bay outside the stored frame table holds no frame (waku() is 0 there), so the walks
    // below cover only the lifts and spans the table shares with Dansu and PointNum: a damaged
    // record of 13623 lifts by 14638 spans without tables looked up 2e8 empty bays on closing.
    const FrameRange frames = FramesOf(a);
    // Openings: an empty cell under a frame; neighbours on one lift join.
    std::vector<std::array<float, 3>> openings;
    constexpr std::size_t kMaxOpenings = 32767;  // DanoNum is a 16-bit count
    for (int j = std::max(1, frames.liftLo - 1);
         j <= std::min(a.Dansu - 1, frames.liftHi - 1) && openings.size() < kMaxOpenings; ++j) {
        for (int k = frames.spanLo; k <= frames.spanHi; ++k) {
            if (a.waku(k, j) != 0 || a.waku(k, j + 1) == 0) continue;
            const double d0 = Ashiba_Dist(a, k - 1), d1 = Ashiba_Dist(a, k);
            const auto h = static_cast<float>(DanHAt(a, j) - base);
            // Only an opening of the same lift is extended: an opening ending where the next
            // lift's first opening starts would otherwise be stretched over a span that is
            // framed on its own lift, and the new opening would be lost.
            if (!openings.empty() && openings.back()[2] == h &&
                std::abs(openings.back()[1] - d0) <= 100)
                openings.back()[1] = static_cast<float>(d1);
            else
                openings.push_back({static_cast<float>(d0), static_cast<float>(d1), h});
            // Both loops end at the limit: ending only this one let every later lift add one
            // more, and the count wrapped negative in DanoNum.
            if (openings.size() >= kMaxOpenings) break;
        }
    }
    a.DanoNum = static_cast<int16_t>(openings.size());
    if (openings.empty()) {
        a.DanoX1.erase();
        a.DanoX2.erase();
        a.DanoY.erase();
    } else {
        const int n = static_cast<int>(openings.size());
        a.DanoX1.redim(1, n);
        a.DanoX2.redim(1, n);
        a.DanoY.redim(1, n);
        for (int i = 1; i <= n; ++i) {
            a.DanoX1(i) = openings[i - 1][0];
            a.DanoX2(i) = openings[i - 1][1];
            a.DanoY(i) = openings[i - 1][2];
        }
    }

    // The highest lift with a frame, per span.
    if (a.PointNum >= 1) {
        a.SpanSyu.redim(1, a.PointNum);
        for (int k = 1; k <= a.PointNum; ++k) {
            int16_t top = 0;
            if (k >= frames.spanLo && k <= frames.spanHi)
                for (int j = frames.liftLo; j <= frames.liftHi; ++j)
                    if (a.waku(k, j) != 0) top = static_cast<int16_t>(j);
            a.SpanSyu(k) = top;
        }
    }

    // Stairs into DanSyu.
    // Sized like the frame table, never larger than the tables may grow.
    if (a.Dansu >= 0 && a.PointNum >= 1 &&
        (int64_t(a.Dansu) + 1) * a.PointNum <= document::kMaxAshibaBays)
        a.DanSyu.redim(0, a.Dansu, 1, a.PointNum);
    std::vector<double> dist(a.PointNum >= 0 ? a.PointNum + 1 : 0);
    for (int k = 0; k < static_cast<int>(dist.size()); ++k) dist[k] = Ashiba_Dist(a, k);
    std::vector<double> levels;  // lift boundaries above the foot, while the heights are listed
    for (int j = 0; j <= a.Dansu && a.DanH.contains(j); ++j) levels.push_back(DanHAt(a, j) - base);
    const FirstWithin points(dist), lifts(levels);
    // An end 10 mm or less from a point or a lift boundary is at the first such one; 0 none.
    auto pointOf = [&](double x) { return std::max(points.find(x, 10), 0); };
    auto liftOf = [&](double h) { return std::max(lifts.find(h, 10), 0); };
    for (int i = 1; i <= StairCount(a); ++i) {
        int s1 = pointOf(At(a.KaidanX1, i)), s2 = pointOf(At(a.KaidanX2, i));
        int d1 = liftOf(At(a.KaidanY1, i)), d2 = liftOf(At(a.KaidanY2, i));
        if (d2 < d1) {
            std::swap(d1, d2);
            std::swap(s1, s2);
        }
        int lift = d1;
        if (s2 <= s1) {
            for (int k = s1; k >= s2 + 1; --k) {
                lift = std::min(lift + 1, d2);
                a.setDanSyu(k, lift, -1);
            }
        } else {
            for (int k = s1 + 1; k <= s2; ++k) {
                lift = std::min(lift + 1, d2);
                a.setDanSyu(k, lift, 1);
            }
        }
    }
}

}  // namespace plenova::scaffold
