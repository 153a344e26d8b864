#include "platform/qt/qt_merged_header.h"

#include <QPainter>
#include <QStringList>
#include <QStyleOptionHeader>
#include <algorithm>

namespace plenova::platform {

namespace {

// The grid row (column) of a header line (part): the fixed rows (columns) not hidden, in order.
int FixedAt(const GridModel& grid, Qt::Orientation o, int line) {
    const bool rows = o == Qt::Horizontal;
    const int n = rows ? grid.fixedRows() : grid.fixedCols();
    for (int k = 0; k < n; ++k) {
        if (rows ? grid.rowHidden(k) : grid.colHidden(k)) continue;
        if (line-- == 0) return k;
    }
    return -1;
}

int TextLines(const QString& t) {
    return static_cast<int>(t.count(QLatin1Char('\n'))) + 1;
}

int WidestLine(const QFontMetrics& fm, const QString& t) {
    int w = 0;
    for (const QString& part : t.split(QLatin1Char('\n'))) w = std::max(w, fm.horizontalAdvance(part));
    return w;
}

}  // namespace

QtMergedHeader::QtMergedHeader(QtGridModel& model, Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent), model_(model) {
    setSectionsClickable(true);
    setHighlightSections(false);
}

QtMergedHeader* QtMergedHeader::install(QtGridModel& model, QTableView* view,
                                        Qt::Orientation orientation) {
    auto* header = new QtMergedHeader(model, orientation, view);
    if (orientation == Qt::Horizontal)
        view->setHorizontalHeader(header);
    else
        view->setVerticalHeader(header);
    return header;
}

int QtMergedHeader::lines() const {
    int n = 0;
    while (FixedAt(model_.grid(), orientation(), n) >= 0) ++n;
    return n;
}

QString QtMergedHeader::text(int line, int section) const {
    const GridModel& g = model_.grid();
    const int k = FixedAt(g, orientation(), line);
    if (k < 0) return {};
    QString t = QString::fromStdString(orientation() == Qt::Horizontal
                                           ? g.textMatrix(k, section + g.fixedCols())
                                           : g.textMatrix(section + g.fixedRows(), k));
    return t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

std::pair<int, int> QtMergedHeader::run(int line, int section) const {
    const QString t = text(line, section);
    int first = section, last = section;
    if (t.trimmed().isEmpty()) return {first, last};
    for (int s = section - 1; s >= 0; --s) {
        if (isSectionHidden(s)) continue;
        if (text(line, s) != t) break;
        first = s;
    }
    for (int s = section + 1; s < count(); ++s) {
        if (isSectionHidden(s)) continue;
        if (text(line, s) != t) break;
        last = s;
    }
    return {first, last};
}

std::vector<int> QtMergedHeader::partWidths() const {
    const QFontMetrics fm(font());
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    std::vector<int> widths(static_cast<std::size_t>(lines()), 0);
    for (int line = 0; line < lines(); ++line) {
        int w = 0;
        for (int s = 0; s < count(); ++s)
            if (!isSectionHidden(s)) w = std::max(w, WidestLine(fm, text(line, s)));
        widths[line] = w > 0 ? w + 2 * margin : 0;
    }
    return widths;
}

QSize QtMergedHeader::sectionSizeFromContents(int logicalIndex) const {
    const QFontMetrics fm(font());
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    if (orientation() == Qt::Vertical) {
        const std::vector<int> widths = partWidths();
        int w = 0;
        for (int p : widths) w += p;
        return {std::max(w, fm.horizontalAdvance(QStringLiteral("CC"))),
                fm.height() + 2 * margin};
    }
    int textLines = 0, width = fm.horizontalAdvance(QStringLiteral("CC"));
    bool above = false;  // a heading above covers the empty lines below it
    for (int line = 0; line < lines(); ++line) {
        const QString t = text(line, logicalIndex);
        if (t.trimmed().isEmpty()) {
            if (!above) ++textLines;
            continue;
        }
        above = true;
        textLines += TextLines(t);
        const auto [first, last] = run(line, logicalIndex);
        if (first == last) width = std::max(width, WidestLine(fm, t));
    }
    return {width + 4 * margin, std::max(1, textLines) * fm.height() + 2 * margin};
}

void QtMergedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid()) return;
    // The section's frame and background, without its text.
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = rect;
    opt.section = logicalIndex;
    opt.orientation = orientation();
    opt.text.clear();
    const QVariant back = model()
                              ? model()->headerData(logicalIndex, orientation(), Qt::BackgroundRole)
                              : QVariant();
    if (back.canConvert<QColor>()) opt.palette.setColor(QPalette::Button, back.value<QColor>());
    painter->save();
    style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
    painter->restore();

    const int n = lines();
    if (n == 0) return;
    painter->save();
    painter->setClipRect(rect);
    painter->setPen(palette().color(QPalette::ButtonText));
    // Where a run of sections starts and ends along the header, relative to this section.
    auto along = [&](int first, int last, int start) {
        return std::make_pair(start + sectionViewportPosition(first) -
                                  sectionViewportPosition(logicalIndex),
                              start + sectionViewportPosition(last) + sectionSize(last) -
                                  sectionViewportPosition(logicalIndex));
    };
    if (orientation() == Qt::Vertical) {
        const std::vector<int> widths = partWidths();
        int total = 0;
        for (int w : widths) total += w;
        double x = rect.left();
        for (int part = 0; part < n; ++part) {
            const double w = total > 0 ? double(rect.width()) * widths[part] / total : 0;
            const QString t = text(part, logicalIndex);
            if (!t.trimmed().isEmpty() && w > 0) {
                const auto [first, last] = run(part, logicalIndex);
                const auto [top, bottom] = along(first, last, rect.top());
                painter->drawText(QRect(int(x), top, int(x + w) - int(x), bottom - top),
                                  Qt::AlignCenter, t);
            }
            x += w;
        }
        painter->restore();
        return;
    }
    const double lineHeight = double(rect.height()) / n;
    for (int line = 0; line < n; ++line) {
        const QString t = text(line, logicalIndex);
        if (t.trimmed().isEmpty()) continue;
        // Down over the empty lines below it in this column.
        int bottom = line;
        while (bottom + 1 < n && text(bottom + 1, logicalIndex).trimmed().isEmpty()) ++bottom;
        const auto [first, last] = run(line, logicalIndex);
        const auto [left, right] = along(first, last, rect.left());
        const QRect band(left, rect.top() + int(line * lineHeight), right - left,
                         int((bottom + 1) * lineHeight) - int(line * lineHeight));
        painter->drawText(band, Qt::AlignCenter, t);
    }
    painter->restore();
}

}  // namespace plenova::platform
