#include "platform/qt/qt_merged_header.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <QStyleOptionHeader>

namespace plenova::platform {

namespace {

// The grid row of a header line: the fixed rows that are not hidden, in order.
int LineRow(const GridModel& grid, int line) {
    for (int r = 0; r < grid.fixedRows(); ++r) {
        if (grid.rowHidden(r)) continue;
        if (line-- == 0) return r;
    }
    return -1;
}

}  // namespace

QtMergedHeader::QtMergedHeader(QtGridModel& model, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), model_(model) {
    setSectionsClickable(true);
    setHighlightSections(false);
}

QtMergedHeader* QtMergedHeader::install(QtGridModel& model, QTableView* view) {
    auto* header = new QtMergedHeader(model, view);
    view->setHorizontalHeader(header);
    return header;
}

int QtMergedHeader::lines() const {
    const GridModel& g = model_.grid();
    int n = 0;
    for (int r = 0; r < g.fixedRows(); ++r)
        if (!g.rowHidden(r)) ++n;
    return n;
}

QString QtMergedHeader::text(int line, int section) const {
    const GridModel& g = model_.grid();
    const int r = LineRow(g, line);
    if (r < 0) return {};
    QString t = QString::fromStdString(g.textMatrix(r, section + g.fixedCols()));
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

QSize QtMergedHeader::sectionSizeFromContents(int logicalIndex) const {
    const QFontMetrics fm(font());
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    int textLines = 0, width = fm.horizontalAdvance(QStringLiteral("CC"));
    bool above = false;  // a heading above covers the empty lines below it
    for (int line = 0; line < lines(); ++line) {
        const QString t = text(line, logicalIndex);
        if (t.trimmed().isEmpty()) {
            if (!above) ++textLines;
            continue;
        }
        above = true;
        const QStringList parts = t.split(QLatin1Char('\n'));
        textLines += static_cast<int>(parts.size());
        const auto [first, last] = run(line, logicalIndex);
        if (first != last) continue;
        for (const QString& part : parts) width = std::max(width, fm.horizontalAdvance(part));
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
    opt.textAlignment = Qt::AlignCenter;
    opt.text.clear();
    painter->save();
    style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
    painter->restore();

    const int n = lines();
    if (n == 0) return;
    painter->save();
    painter->setClipRect(rect);
    painter->setPen(palette().color(QPalette::ButtonText));
    const double lineHeight = double(rect.height()) / n;
    for (int line = 0; line < n; ++line) {
        const QString t = text(line, logicalIndex);
        if (t.trimmed().isEmpty()) continue;
        // Down over the empty lines below it in this column.
        int bottom = line;
        while (bottom + 1 < n && text(bottom + 1, logicalIndex).trimmed().isEmpty()) ++bottom;
        const auto [first, last] = run(line, logicalIndex);
        const int left = rect.left() + sectionViewportPosition(first) -
                         sectionViewportPosition(logicalIndex);
        const int right = rect.left() + sectionViewportPosition(last) + sectionSize(last) -
                          sectionViewportPosition(logicalIndex);
        const QRect band(left, rect.top() + int(line * lineHeight), right - left,
                         int((bottom + 1) * lineHeight) - int(line * lineHeight));
        painter->drawText(band, Qt::AlignCenter, t);
    }
    painter->restore();
}

}  // namespace plenova::platform
