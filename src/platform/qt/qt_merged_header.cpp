#include "platform/qt/qt_merged_header.h"

#include <QPainter>
#include <QStringList>
#include <QStyleOptionHeader>
#include <QTableView>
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

QtMergedHeader::QtMergedHeader(QtGridModel* model, Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent), grid_(model) {
    setSectionsClickable(true);
    setHighlightSections(false);
}

namespace {

// The view takes the header and follows its texts: they change after the view has laid it
// out, and the view then takes the header's new size, as wide (high) as the texts need, so that
// its parts never shrink over one another.
void Follow(QtMergedHeader* header, QTableView* view, QAbstractItemModel* model) {
    if (header->orientation() == Qt::Horizontal)
        view->setHorizontalHeader(header);
    else
        view->setVerticalHeader(header);
    if (!model) return;
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, header,
                     [header, view](Qt::Orientation o, int, int) {
                         if (o != header->orientation()) return;
                         header->updateGeometry();
                         QMetaObject::invokeMethod(view, "updateGeometries",
                                                   Qt::QueuedConnection);
                     });
}

}  // namespace

QtMergedHeader* QtMergedHeader::install(QtGridModel& model, QTableView* view,
                                        Qt::Orientation orientation) {
    auto* header = new QtMergedHeader(&model, orientation, view);
    Follow(header, view, &model);
    return header;
}

QtMergedHeader* QtMergedHeader::install(QTableView* view, Qt::Orientation orientation) {
    auto* header = new QtMergedHeader(nullptr, orientation, view);
    Follow(header, view, view->model());
    return header;
}

int QtMergedHeader::lines() const {
    int n = 0;
    if (!grid_) {
        // As many as the most that one of the texts has.
        for (int s = 0; s < count(); ++s)
            if (model())
                n = std::max(
                    n, TextLines(model()->headerData(s, orientation(), Qt::DisplayRole).toString()));
        return n;
    }
    while (FixedAt(grid_->grid(), orientation(), n) >= 0) ++n;
    return n;
}

QString QtMergedHeader::text(int line, int section) const {
    if (!grid_)
        return model() ? model()
                             ->headerData(section, orientation(), Qt::DisplayRole)
                             .toString()
                             .split(QLatin1Char('\n'))
                             .value(line)
                       : QString();
    const GridModel& g = grid_->grid();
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

std::vector<QtMergedHeader::Part> QtMergedHeader::parts(int width) const {
    const std::vector<int> widths = partWidths();
    int total = 0;
    for (int w : widths) total += w;
    std::vector<Part> out;
    double x = 0;
    for (int w : widths) {
        const double next = total > 0 ? x + double(width) * w / total : x;
        out.push_back({int(x), int(next), w});
        x = next;
    }
    return out;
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
    bool above = false;  // a grid's heading above covers the empty lines below it
    for (int line = 0; line < lines(); ++line) {
        const QString t = text(line, logicalIndex);
        if (t.trimmed().isEmpty()) {
            if (!above || !grid_) ++textLines;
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
    // The frame and background of a cell of the header, without its text.
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.section = logicalIndex;
    opt.orientation = orientation();
    opt.text.clear();
    const QVariant back = model()
                              ? model()->headerData(logicalIndex, orientation(), Qt::BackgroundRole)
                              : QVariant();
    if (back.canConvert<QColor>()) opt.palette.setColor(QPalette::Button, back.value<QColor>());
    auto drawCell = [&](const QRect& cell, const QRect& clip) {
        painter->save();
        painter->setClipRect(clip);
        opt.rect = cell;
        style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
        painter->restore();
    };
    // Where a run of sections starts and ends along the header, relative to this section.
    auto along = [&](int first, int last, int start) {
        return std::make_pair(start + sectionViewportPosition(first) -
                                  sectionViewportPosition(logicalIndex),
                              start + sectionViewportPosition(last) + sectionSize(last) -
                                  sectionViewportPosition(logicalIndex));
    };
    const int n = lines();
    if (orientation() == Qt::Vertical && n > 0) {
        // Each part is a column of cells of its own, as the grid's fixed columns are: the row
        // number's cell beside the label's, and a label that neighbouring rows share is one cell
        // over them all. A text stays inside its cell.
        const std::vector<Part> spans = parts(rect.width());
        for (int part = 0; part < n && part < static_cast<int>(spans.size()); ++part) {
            const QRect column(rect.left() + spans[part].left, rect.top(),
                               spans[part].right - spans[part].left, rect.height());
            if (column.width() <= 0) continue;
            const auto [first, last] = run(part, logicalIndex);
            const auto [top, bottom] = along(first, last, rect.top());
            const QRect cell(column.left(), top, column.width(), bottom - top);
            drawCell(cell, column);
            const QString t = text(part, logicalIndex);
            if (t.trimmed().isEmpty()) continue;
            painter->save();
            painter->setClipRect(column);
            painter->setPen(palette().color(QPalette::ButtonText));
            painter->drawText(cell, Qt::AlignCenter, t);
            painter->restore();
        }
        return;
    }
    drawCell(rect, rect);
    if (n == 0) return;
    painter->save();
    painter->setClipRect(rect);
    painter->setPen(palette().color(QPalette::ButtonText));
    const double lineHeight = double(rect.height()) / n;
    for (int line = 0; line < n; ++line) {
        const QString t = text(line, logicalIndex);
        if (t.trimmed().isEmpty()) continue;
        // A grid's heading reaches down over the empty lines below it in this column; a
        // table's own texts keep each line to its row.
        int bottom = line;
        while (grid_ && bottom + 1 < n && text(bottom + 1, logicalIndex).trimmed().isEmpty())
            ++bottom;
        const auto [first, last] = run(line, logicalIndex);
        const auto [left, right] = along(first, last, rect.left());
        const QRect band(left, rect.top() + int(line * lineHeight), right - left,
                         int((bottom + 1) * lineHeight) - int(line * lineHeight));
        painter->drawText(band, Qt::AlignCenter, t);
    }
    painter->restore();
}

}  // namespace plenova::platform
