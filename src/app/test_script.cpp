#include "app/test_script.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QStyleOptionToolButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QWheelEvent>
#include <QWindow>
#include <xcb/xcb.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <memory>
#include <optional>

#include "app/main_window.h"
#include "app/plan_surface.h"
#include "app/tab_strip.h"
#include "app/tool_bar_binding.h"
#include "dialogs/billboards/thumbnail_pane.h"
#include "dialogs/frm_capture.h"
#include "dialogs/frm_preview.h"
#include "dialogs/machine_control_window.h"
#include "dialogs/properties/colour_picker.h"
#include "dialogs/scroll_pad.h"
#include "platform/qt/qt_merged_header.h"
#include "view3d/view3d_widget.h"

namespace plenova::app {

namespace {

// Answers the next modal dialog once it is up: types the text into its focused field as key
// presses, then presses Enter. Gives up after `tries` checks 100 ms apart.
void AnswerDialog(const QString& text, int tries) {
    QTimer::singleShot(100, [text, tries] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            if (tries > 0) AnswerDialog(text, tries - 1);
            return;
        }
        QWidget* field = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(field, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(field, &release);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
    });
}

// The style's description of a scroll bar as it stands, to find where its parts are drawn.
QStyleOptionSlider SliderOption(const QScrollBar& bar) {
    QStyleOptionSlider opt;
    opt.initFrom(&bar);
    opt.orientation = bar.orientation();
    opt.minimum = bar.minimum();
    opt.maximum = bar.maximum();
    opt.sliderPosition = bar.sliderPosition();
    opt.sliderValue = bar.value();
    opt.singleStep = bar.singleStep();
    opt.pageStep = bar.pageStep();
    opt.upsideDown = bar.invertedAppearance();
    if (bar.orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    return opt;
}

QString RectText(const QRect& r) {
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// "frame X Y W H screen X Y W H" of a top-level window.
QString PlaceText(const QWidget& w) {
    const QRect frame = w.frameGeometry();
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = w.screen();
    return QStringLiteral("frame %1 screen %2")
        .arg(RectText(frame), RectText(screen ? screen->availableGeometry() : QRect()));
}

QString ButtonTexts(const QWidget& w) {
    QStringList texts;
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty()) texts << b->text();
    return texts.join('|');
}

void ReportModal(const QWidget& w) {
    const QString name =
        w.objectName().isEmpty() ? QString(w.metaObject()->className()) : w.objectName();
    std::fprintf(stderr, "plenova: modal %s %s\n", qPrintable(name), qPrintable(PlaceText(w)));
    std::fprintf(stderr, "plenova: modal %s buttons %s\n", qPrintable(name),
                 qPrintable(ButtonTexts(w)));
    QStringList labels;
    for (const QLabel* l : w.findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty()) labels << l->text();
    std::fprintf(stderr, "plenova: modal %s labels %s\n", qPrintable(name),
                 qPrintable(labels.join('|')));
    // A message box's icon.
    if (const auto* box = qobject_cast<const QMessageBox*>(&w)) {
        const char* icon = "none";
        switch (box->icon()) {
            case QMessageBox::Information:
                icon = "information";
                break;
            case QMessageBox::Question:
                icon = "question";
                break;
            case QMessageBox::Warning:
                icon = "warning";
                break;
            case QMessageBox::Critical:
                icon = "critical";
                break;
            case QMessageBox::NoIcon:
                break;
        }
        std::fprintf(stderr, "plenova: modal %s icon %s\n", qPrintable(name), icon);
    }
    for (const QTabWidget* tabs : w.findChildren<QTabWidget*>()) {
        QStringList shown;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i)) shown << tabs->tabText(i);
        std::fprintf(stderr, "plenova: modal %s tabs %s\n", qPrintable(name),
                     qPrintable(shown.join('|')));
    }
    // The window it belongs to (the window manager keeps it above that one).
    if (const QWidget* owner = w.parentWidget()) {
        const QWidget* top = owner->window();
        std::fprintf(stderr, "plenova: modal %s owner %s\n", qPrintable(name),
                     qPrintable(top->objectName().isEmpty()
                                    ? QString(top->metaObject()->className())
                                    : top->objectName()));
    }
    // The caption and the buttons the window manager is asked to put in the title bar.
    const Qt::WindowFlags f = w.windowFlags();
    const bool custom = f.testFlag(Qt::CustomizeWindowHint);
    const bool frameless = f.testFlag(Qt::FramelessWindowHint);
    QStringList box;
    if (!frameless) {
        if (!custom || f.testFlag(Qt::WindowCloseButtonHint)) box << "close";
        if (!custom || f.testFlag(Qt::WindowMinimizeButtonHint)) box << "min";
        if (!custom || f.testFlag(Qt::WindowMaximizeButtonHint)) box << "max";
    }
    std::fprintf(stderr, "plenova: modal %s title %s box %s\n", qPrintable(name),
                 qPrintable(w.windowTitle()), qPrintable(box.isEmpty() ? "none" : box.join('|')));
    // What the window manager actually put round the window (its frame and title bar, as it
    // reports them), and the caption the window draws itself where it takes no title bar.
    if (const QWindow* handle = w.windowHandle()) {
        const QMargins m = handle->frameMargins();
        const QWidget* strip = w.findChild<QWidget*>(QStringLiteral("CaptionStrip"));
        std::fprintf(stderr, "plenova: modal %s decoration %d %d %d %d caption %s\n",
                     qPrintable(name), m.left(), m.top(), m.right(), m.bottom(),
                     strip && strip->isVisible() ? "own" : "none");
    }
}

// The widgets a user clicks: buttons and tools, check and option buttons, boxes, lists, grids,
// tabs and sliders.
bool IsControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

// A widget as the reports name it: its object name, else its class and the text it shows.
QString WidgetName(const QWidget* w) {
    if (!w) return QStringLiteral("(none)");
    if (!w->objectName().isEmpty()) return w->objectName();
    QString name = w->metaObject()->className();
    if (w->isWindow())
        name += '[' + w->windowTitle() + ']';
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        name += '[' + QString(b->text()).remove('&') + ']';
    else if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty())
        name += '[' + l->text().left(12) + ']';
    else if (!w->toolTip().isEmpty())
        name += '[' + w->toolTip() + ']';
    if (const QWidget* p = w->parentWidget(); p && !w->isWindow())
        name = (p->objectName().isEmpty() ? QString(p->metaObject()->className())
                                          : p->objectName()) +
               '/' + name;
    return name.simplified().replace(' ', '_');
}

// The part of `w` that its window shows: its rectangle in its window, cut by every parent.
QRect ShownRect(const QWidget* w) {
    const QWidget* top = w->window();
    QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        r &= QRect(p->mapTo(top, QPoint(0, 0)), p->size());
    return r & top->rect();
}

// "plenova: hits WINDOW controls=N missed=M covered=K" and a line "plenova: hit-miss WINDOW
// CONTROL under OTHER" per offender: for every visible, enabled control of the window, the
// widget the window system finds at the centre of the part of it that shows must be the control
// or a child of it. "covered" counts controls under another window of the program. Then
// "plenova: frame WINDOW id=N": the window's id, for the test to read what it asks of the
// window manager; then the window's tab bars as ReportTabBars writes them.
void ReportTabBars(QWidget& top);

// The controls of `top` a click must reach: visible and enabled, some part of them shown; each
// with the centre of what shows of it, on the screen.
std::vector<std::pair<QWidget*, QPoint>> ControlCentres(QWidget& top) {
    std::vector<std::pair<QWidget*, QPoint>> out;
    for (QWidget* c : top.findChildren<QWidget*>()) {
        if (!IsControl(c) || c->window() != &top || !c->isVisible() || !c->isEnabled()) continue;
        const QRect shown = ShownRect(c);
        if (!shown.isEmpty()) out.emplace_back(c, top.mapToGlobal(shown.center()));
    }
    return out;
}

// Whether the window system finds the control `c` (or a part of it) at `global`.
bool FoundAt(const QWidget& c, QPoint global) {
    const QWidget* at = QApplication::widgetAt(global);
    return at == &c || (at && c.isAncestorOf(at));
}

// Whether the centre of some control of `top` finds no window of the program on the screen, or
// another window of it: the window system does not show the window where the program has it yet
// (a window manager moves a dialog placed again once framed a moment later), or has not stacked
// it yet where it stays (a dialog that comes up at start-up while the window manager still maps
// the main window stands under it until the window manager stacks the dialog over the window it
// belongs to, a moment later); later on a busy machine.
bool SomeControlIsOutOfSight(QWidget& top) {
    const QScreen* screen = top.screen();
    const QRect desk = screen ? screen->virtualGeometry() : QRect();
    for (const auto& [c, global] : ControlCentres(top))
        if (desk.contains(global) && QApplication::topLevelAt(global) != &top) return true;
    return false;
}

// Whether the window system shows the control `c` where the program has it: the centre of what
// shows of it finds the control on the screen. A place read before then (the dialog moved by the
// window manager a moment after the program placed it, later on a busy machine) would send a
// click where the control is not.
bool ShownWhereItIs(const QWidget& c) {
    const QRect shown = ShownRect(&c);
    return !shown.isEmpty() && FoundAt(c, c.window()->mapToGlobal(shown.center()));
}

void ReportHits(QWidget& top) {
    const QString name = WidgetName(&top);
    int controls = 0, missed = 0, covered = 0;
    QStringList misses;
    for (const auto& [c, global] : ControlCentres(top)) {
        ++controls;
        if (FoundAt(*c, global)) continue;
        QWidget* at = QApplication::widgetAt(global);
        if (at && at->window() != &top) {
            ++covered;
            std::fprintf(stderr, "plenova: hit-covered %s %s under %s\n", qPrintable(name),
                         qPrintable(WidgetName(c)), qPrintable(WidgetName(at->window())));
            continue;
        }
        ++missed;
        // Where it was looked for, and where the window stands, to tell a control out of
        // sight from a window the window system shows elsewhere.
        const QScreen* screen = top.screen();
        misses << QStringLiteral("plenova: hit-miss %1 %2 under %3 at %4 %5 window %6 frame %7 "
                                 "screen %8")
                      .arg(name, WidgetName(c), WidgetName(at))
                      .arg(global.x())
                      .arg(global.y())
                      .arg(RectText(top.geometry()), RectText(top.frameGeometry()),
                           screen ? RectText(screen->availableGeometry()) : QStringLiteral("-"));
    }
    for (const QString& m : misses) std::fprintf(stderr, "%s\n", qPrintable(m));
    std::fprintf(stderr, "plenova: hits %s controls=%d missed=%d covered=%d\n", qPrintable(name),
                 controls, missed, covered);
    std::fprintf(stderr, "plenova: frame %s id=%llu\n", qPrintable(name),
                 static_cast<unsigned long long>(top.winId()));
    ReportTabBars(top);
}

// A text a user reads as a value: it holds a digit ("1700", "2F(4000)", "10段目").
bool ReadsAsValue(const QString& text) {
    for (const QChar ch : text)
        if (ch.isDigit()) return true;
    return false;
}

// "plenova: cells WINDOW VIEW values=N cut=K" for every shown table of the window and a line
// "plenova: cut WINDOW VIEW R C TEXT text=X..Y shown=A..B" per value cell whose text is not
// shown whole: X..Y the pixels of the viewport its text takes, as the cell aligns it inside its
// margins (beyond the cell's edges when the cell is narrower than the text), A..B those the view
// shows of the cell (cut by the view's edges and by the window). Rows hidden from the table are
// left out; rows scrolled out of sight count with their column's place.
void ReportCutCells(QWidget& top) {
    const QString window = WidgetName(&top);
    for (QTableView* view : top.findChildren<QTableView*>()) {
        if (view->window() != &top || !view->isVisible() || !view->model()) continue;
        const QAbstractItemModel* model = view->model();
        // The part of the viewport the window shows, in the viewport's pixels.
        QWidget* port = view->viewport();
        const QRect shown = ShownRect(port).translated(-port->mapTo(&top, QPoint(0, 0)));
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        int values = 0, cut = 0;
        const int rows = std::min(model->rowCount(), 500);
        for (int c = 0; c < model->columnCount(); ++c) {
            if (view->isColumnHidden(c)) continue;
            const int left = view->columnViewportPosition(c);
            const int right = left + view->columnWidth(c);  // one past the cell
            const int from = std::max(left, shown.left());
            const int to = std::min(right, shown.right() + 1);
            for (int r = 0; r < rows; ++r) {
                if (view->isRowHidden(r)) continue;
                const QModelIndex index = model->index(r, c);
                const QString text = index.data(Qt::DisplayRole).toString();
                if (!ReadsAsValue(text)) continue;
                ++values;
                const QVariant f = index.data(Qt::FontRole);
                const QFont font = f.canConvert<QFont>() ? f.value<QFont>() : view->font();
                const int width = QFontMetrics(font).horizontalAdvance(text);
                const QVariant a = index.data(Qt::TextAlignmentRole);
                const Qt::Alignment align =
                    a.isValid() ? Qt::Alignment(a.toInt()) : Qt::Alignment(Qt::AlignLeft);
                const int inLeft = left + margin, inRight = right - margin;
                int x = inLeft;
                if (align & Qt::AlignRight)
                    x = inRight - width;
                else if (align & Qt::AlignHCenter)
                    x = inLeft + (inRight - inLeft - width) / 2;
                // A text wider than the cell's inside is cut by the cell itself.
                const int textFrom = width > inRight - inLeft ? left - 1 : x;
                const int textTo = width > inRight - inLeft ? right + 1 : x + width;
                if (textFrom >= from && textTo <= to) continue;
                ++cut;
                std::fprintf(stderr, "plenova: cut %s %s %d %d %s text=%d..%d shown=%d..%d\n",
                             qPrintable(window), qPrintable(WidgetName(view)), r, c,
                             qPrintable(QString(text).replace(' ', '_')), x, x + width, from, to);
            }
        }
        std::fprintf(stderr, "plenova: cells %s %s values=%d cut=%d\n", qPrintable(window),
                     qPrintable(WidgetName(view)), values, cut);
    }
}

// Whether the window is at work with its progress bar up (the property list filling, its search
// running): a user waits until the bar has gone before reading or answering it. The work lets
// pending events through now and then, the script's timer among them.
bool ShowsProgress(const QWidget& top) {
    for (const QProgressBar* bar : top.findChildren<QProgressBar*>())
        if (bar->window() == &top && bar->isVisible()) return true;
    return false;
}

// The visible top-level windows of the program, the main window first.
QList<QWidget*> ShownWindows() {
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        if (dynamic_cast<MainWindow*>(w))
            out.prepend(w);
        else
            out.append(w);
    }
    return out;
}

// "plenova: columns NAME inside=W sections=A|B|..." for the list (or table) NAME of `top`: the
// width of its inside (where its columns stand) and of each shown column, in pixels; then
// "plenova: column-cut NAME R C TEXT need=N shown=S" for every item text that its column shows
// cut, "plenova: header-cut NAME C TEXT need=N shown=S" for every heading its column cuts, and
// "plenova: column-font NAME C=W" (the width of "C" in the list's font).
void ReportColumns(QWidget& top, const QString& name) {
    auto* view = top.findChild<QAbstractItemView*>(name);
    auto* tree = qobject_cast<QTreeView*>(view);
    auto* table = qobject_cast<QTableView*>(view);
    if ((!tree && !table) || !view->model()) {
        std::fprintf(stderr, "plenova: no columns %s\n", qPrintable(name));
        return;
    }
    const QHeaderView* header = tree ? tree->header() : table->horizontalHeader();
    auto hidden = [&](int c) { return tree ? tree->isColumnHidden(c) : table->isColumnHidden(c); };
    auto width = [&](int c) { return tree ? tree->columnWidth(c) : table->columnWidth(c); };
    const QAbstractItemModel* model = view->model();
    QStringList sections;
    for (int c = 0; c < model->columnCount(); ++c)
        if (!hidden(c)) sections << QString::number(width(c));
    std::fprintf(stderr, "plenova: columns %s inside=%d sections=%s rows=%d\n", qPrintable(name),
                 view->viewport()->width(), qPrintable(sections.join('|')), model->rowCount());
    // The option a view draws its items with (its font, its icons' size).
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    const int icon = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(icon, icon);
    // The delegate adds what each item shows (its text, an icon, a check box): an item without an
    // icon needs no room for one.
    option.features = {};
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex index = model->index(r, c);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (hidden(c) || text.isEmpty() || (table && table->isRowHidden(r))) continue;
            const int need = view->itemDelegateForIndex(index)->sizeHint(option, index).width();
            if (need <= width(c)) continue;
            std::fprintf(stderr, "plenova: column-cut %s %d %d %s need=%d shown=%d\n",
                         qPrintable(name), r, c, qPrintable(text), need, width(c));
        }
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString text = model->headerData(c, Qt::Horizontal).toString();
        if (hidden(c) || text.trimmed().isEmpty() || header->isHidden()) continue;
        const int need = header->sectionSizeHint(c);
        if (need <= width(c)) continue;
        std::fprintf(stderr, "plenova: header-cut %s %d %s need=%d shown=%d\n", qPrintable(name),
                     c, qPrintable(QString(text).replace('\n', '|')), need, width(c));
    }
    // The header: whether it shows, its fixed rows (the most lines a heading has) and the
    // headings, their lines joined by "/".
    QStringList heads;
    int lines = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (hidden(c)) continue;
        const QString text = model->headerData(c, Qt::Horizontal).toString();
        lines = std::max(lines, static_cast<int>(text.count('\n')) + 1);
        heads << QString(text).replace('\n', '/');
    }
    std::fprintf(stderr, "plenova: column-heads %s shown=%d lines=%d %s\n", qPrintable(name),
                 header->isVisible() ? 1 : 0, lines, qPrintable(heads.join('|')));
    std::fprintf(stderr, "plenova: column-font %s C=%d\n", qPrintable(name),
                 QFontMetrics(view->font()).horizontalAdvance(QLatin1Char('C')));
}

// "plenova: where NAME X Y": where a control shows on the screen, for a click through the window
// system. NAME is the control and what of it: "CONTROL" the centre of the part of it that shows,
// "CONTROL I" the tab I of a tab bar, "CONTROL R [C]" the cell (R, C) of a list or grid.
void ReportWhere(const QString& name, const QWidget* w) {
    if (!w) {
        std::fprintf(stderr, "plenova: where %s none\n", qPrintable(name));
        return;
    }
    // A layout asked for and not made yet (a control shown or hidden by the last act, which the
    // event loop lays out a moment later) is made first: the point is where the click will find
    // the control.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QStringList at = name.split(' ', Qt::SkipEmptyParts).mid(1);
    QPoint p = w->window()->mapToGlobal(ShownRect(w).center());
    if (!at.isEmpty()) {
        if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
            p = tabs->mapToGlobal(tabs->tabRect(at[0].toInt()).center());
        } else if (const auto* bar = qobject_cast<const QScrollBar*>(w)) {
            // "up", "down": the bar's arrows; "thumb": its slider.
            QStyleOptionSlider opt = SliderOption(*bar);
            opt.subControls = QStyle::SC_All;
            const QStyle::SubControl part = at[0] == "up"     ? QStyle::SC_ScrollBarSubLine
                                            : at[0] == "down" ? QStyle::SC_ScrollBarAddLine
                                                              : QStyle::SC_ScrollBarSlider;
            p = bar->mapToGlobal(
                bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar).center());
        } else if (const auto* tool = qobject_cast<const QToolButton*>(w);
                   tool && at[0] == "arrow") {
            // "arrow": the part of a drop-down tool's button that opens its list.
            QStyleOptionToolButton opt;
            opt.initFrom(tool);
            opt.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
            opt.features =
                QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
            opt.toolButtonStyle = tool->toolButtonStyle();
            opt.iconSize = tool->iconSize();
            p = tool->mapToGlobal(
                tool->style()
                    ->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButtonMenu, tool)
                    .center());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            // "arrow": the button that opens its list; "I": the entry I of its open list.
            if (at[0] == "arrow") {
                QStyleOptionComboBox opt;
                opt.initFrom(combo);
                opt.editable = combo->isEditable();
                opt.subControls = QStyle::SC_All;
                p = combo->mapToGlobal(
                    combo->style()
                        ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, combo)
                        .center());
            } else if (const QAbstractItemView* list = combo->view(); list && combo->model()) {
                const QModelIndex idx = combo->model()->index(at[0].toInt(), combo->modelColumn());
                p = list->viewport()->mapToGlobal(list->visualRect(idx).center());
            }
        } else if (const auto* tree = qobject_cast<const QTreeView*>(w);
                   tree && at[0] == "header" && !tree->isHeaderHidden()) {
            // "LIST header C": the header of column C.
            const QHeaderView* header = tree->header();
            const int c = at.value(1).toInt();
            p = header->viewport()->mapToGlobal(
                QPoint(header->sectionViewportPosition(c) + header->sectionSize(c) / 2,
                       header->height() / 2));
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(w);
                   view && view->model()) {
            const QModelIndex idx = view->model()->index(at[0].toInt(), at.value(1).toInt());
            p = view->viewport()->mapToGlobal(view->visualRect(idx).center());
            if (at.value(2) == "check") {
                // "LIST R C check": the check box the cell draws, as the style places it.
                struct Probe : QStyledItemDelegate {
                    void init(QStyleOptionViewItem* o, const QModelIndex& i) const {
                        initStyleOption(o, i);
                    }
                };
                QStyleOptionViewItem opt;
                opt.initFrom(view);
                opt.rect = view->visualRect(idx);
                Probe().init(&opt, idx);
                const QRect box =
                    view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, view);
                p = view->viewport()->mapToGlobal(box.center());
            }
        }
    }
    std::fprintf(stderr, "plenova: where %s %d %d\n", qPrintable(name), p.x(), p.y());
}

// The widget NAME of `w`: by object name (a tool of its tool bars: the button that shows it), or
// "@CLASS" for its first widget of that class.
QWidget* FindIn(QWidget* w, const QString& name) {
    if (!name.startsWith('@')) {
        if (QWidget* named = w->findChild<QWidget*>(name)) return named;
        if (auto* a = w->findChild<QAction*>(name))
            for (QObject* o : a->associatedObjects())
                if (auto* bar = qobject_cast<QToolBar*>(o))
                    if (QWidget* button = bar->widgetForAction(a)) return button;
        return nullptr;
    }
    for (QWidget* c : w->findChildren<QWidget*>())
        if (c->inherits(name.mid(1).toUtf8().constData())) return c;
    return nullptr;
}

// What a control holds (checked, current entry, row, cell, tab, value or text). A scroll bar:
// "VALUE MIN..MAX shown" (or "hidden"); a picture pane: "entries F-L of N in CxR" (the first
// and last entry it draws, "entries none of N" when it draws none, its columns and rows).
QString StateOf(const QWidget* w) {
    QString v = QStringLiteral("none");
    // The main window: how it is shown and where its inside stands on the screen.
    if (const auto* main = qobject_cast<const QMainWindow*>(w)) {
        const QRect g = main->geometry();
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(main->isMaximized()   ? "maximized"
                 : main->isMinimized() ? "minimized"
                                       : "normal")
            .arg(g.x())
            .arg(g.y())
            .arg(g.width())
            .arg(g.height());
    }
    if (const auto* pane = qobject_cast<const dialogs::ThumbnailPane*>(w)) {
        int last = 0;
        for (int n = pane->first(); n <= pane->count() && !pane->cellRect(n).isEmpty(); ++n)
            last = n;
        const QString shown = last > 0 ? QStringLiteral("%1-%2").arg(pane->first()).arg(last)
                                       : QStringLiteral("none");
        return QStringLiteral("entries %1 of %2 in %3x%4")
            .arg(shown)
            .arg(pane->count())
            .arg(pane->columns())
            .arg(pane->rows());
    }
    // The machine control window: "moving" while its machines move to a scene (its controls
    // disabled, a click on them lost), else "scene N", the scene selected.
    if (const auto* machines = dynamic_cast<const dialogs::MachineControlWindow*>(w))
        return machines->control().busy()
                   ? QStringLiteral("moving")
                   : QStringLiteral("scene %1").arg(machines->control().selected());
    // The print preview: "whole" once the window system shows it filling the free area of its
    // screen (maximised, framed under a window manager), "opening" before.
    if (const auto* preview = qobject_cast<const dialogs::FrmPreview*>(w)) {
        const QScreen* screen = preview->screen();
        const bool exposed = preview->windowHandle() && preview->windowHandle()->isExposed();
        return exposed && screen && preview->frameGeometry() == screen->availableGeometry()
                   ? QStringLiteral("whole")
                   : QStringLiteral("opening");
    }
    // The capture's frozen screen: "frozen" once the window system shows it.
    if (const auto* capture = qobject_cast<const dialogs::FrmCapture*>(w))
        return capture->windowHandle() && capture->windowHandle()->isExposed()
                   ? QStringLiteral("frozen")
                   : QStringLiteral("showing");
    if (const auto* bar = qobject_cast<const QScrollBar*>(w))
        return QStringLiteral("%1 %2..%3 %4")
            .arg(bar->value())
            .arg(bar->minimum())
            .arg(bar->maximum())
            .arg(bar->isVisible() ? "shown" : "hidden");
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        v = b->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    else if (const auto* c = qobject_cast<const QComboBox*>(w))
        v = QString::number(c->currentIndex()) +
            (c->view() && c->view()->isVisible() ? QStringLiteral(" open") : QString());
    else if (const auto* t = qobject_cast<const QTableView*>(w))
        v = QStringLiteral("%1,%2").arg(t->currentIndex().row()).arg(t->currentIndex().column());
    else if (const auto* l = qobject_cast<const QAbstractItemView*>(w))
        v = QString::number(l->currentIndex().row());
    else if (const auto* tabs = qobject_cast<const QTabWidget*>(w))
        v = QString::number(tabs->currentIndex());
    else if (const auto* bar = qobject_cast<const QTabBar*>(w))
        v = QString::number(bar->currentIndex());
    else if (const auto* slider = qobject_cast<const QAbstractSlider*>(w))
        v = QString::number(slider->value());
    else if (const auto* e = qobject_cast<const QLineEdit*>(w))
        v = e->text();
    return v;
}

// Whether a control's state (as StateOf writes it) holds `want`. Where `want` begins or ends
// with a letter or digit, the state's text must not go on with one there: "checked" is not held
// by "unchecked", nor "1,0" by "11,0" or "0" by "10"; "-40 of 40 " is held by "1-40 of 40 in".
bool StateHolds(const QString& state, const QString& want) {
    if (want.isEmpty()) return true;
    const bool wordStart = want.front().isLetterOrNumber();
    const bool wordEnd = want.back().isLetterOrNumber();
    for (qsizetype at = state.indexOf(want); at >= 0; at = state.indexOf(want, at + 1)) {
        const qsizetype end = at + want.size();
        if (wordStart && at > 0 && state[at - 1].isLetterOrNumber()) continue;
        if (wordEnd && end < state.size() && state[end].isLetterOrNumber()) continue;
        return true;
    }
    return false;
}

// "plenova: state NAME VALUE": what a control holds.
void ReportState(const QString& name, const QWidget* w) {
    std::fprintf(stderr, "plenova: state %s %s\n", qPrintable(name), qPrintable(StateOf(w)));
}

// The text of the field (or table "NAME R C", tab set: the index of the tab shown) NAME of a
// dialog, as "modal text" reports it.
QString TextOf(QWidget& w, const QString& named) {
    const QStringList p = named.split(' ');
    if (auto* edit = w.findChild<QLineEdit*>(p.value(0))) return edit->text();
    if (auto* combo = w.findChild<QComboBox*>(p.value(0))) return combo->currentText();
    if (auto* label = w.findChild<QLabel*>(p.value(0))) return label->text();
    if (auto* tabs = w.findChild<QTabWidget*>(p.value(0)))
        return QString::number(tabs->currentIndex());
    if (auto* b = w.findChild<QAbstractButton*>(p.value(0)); b && b->isCheckable())
        return b->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    // A colour sample: "none" for no fill, "#rrggbb/style".
    if (auto* sample = dynamic_cast<dialogs::ColourSample*>(w.findChild<QWidget*>(p.value(0))))
        return sample->shown();
    // A list with column headers: the headers as they read, then the first column's texts
    // from the top ("H1|H2 : A|B|C").
    if (auto* tree = w.findChild<QTreeView*>(p.value(0)); tree && tree->model()) {
        const QAbstractItemModel* m = tree->model();
        QStringList headers, rows;
        for (int c = 0; c < m->columnCount(); ++c)
            headers << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        for (int r = 0; r < m->rowCount(); ++r)
            rows << m->index(r, 0).data(Qt::DisplayRole).toString();
        return headers.join('|') + " : " + rows.join('|');
    }
    // A list: its current entry.
    if (auto* list = w.findChild<QListView*>(p.value(0)); list && list->model())
        return list->currentIndex().data(Qt::DisplayRole).toString();
    if (auto* table = w.findChild<QTableView*>(p.value(0)); table && table->model())
        return table->model()
            ->index(p.value(1).toInt(), p.value(2).toInt())
            .data(Qt::DisplayRole)
            .toString();
    return QStringLiteral("(none)");
}

// "WINDOW WIDGET": the window and its widget that takes the keys.
QString FocusText(const QWidget& window) {
    return WidgetName(&window) + ' ' + WidgetName(window.focusWidget());
}

// "plenova: focus WINDOW WIDGET": the window that has the keyboard and its widget that takes
// the keys.
// "plenova: look NAME KIND": how a button of a dialog is drawn: "push" (a button face that
// stays down while chosen), "radio" or "check" (a mark beside the caption), "none" when there
// is no such button.
void ReportLook(QWidget& w, const QString& name) {
    const QWidget* b = FindIn(&w, name);
    const char* look = "none";
    if (qobject_cast<const QRadioButton*>(b))
        look = "radio";
    else if (qobject_cast<const QCheckBox*>(b))
        look = "check";
    else if (qobject_cast<const QAbstractButton*>(b))
        look = "push";
    std::fprintf(stderr, "plenova: look %s %s\n", qPrintable(name), look);
}

// "plenova: lines WINDOW LABEL = A|B|…" for every label of the window that shows: the lines its
// text shows in, as the label breaks them (at its line breaks, and where it wraps its words at
// its width).
void ReportLabelLines(QWidget& top) {
    const QString window = WidgetName(&top);
    for (const QLabel* l : top.findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty() || l->textFormat() == Qt::RichText) continue;
        QStringList lines;
        const int width = l->contentsRect().width() - 2 * std::max(0, l->margin());
        for (const QString& paragraph : l->text().split('\n')) {
            if (!l->wordWrap() || paragraph.isEmpty()) {
                lines << paragraph;
                continue;
            }
            QTextLayout layout(paragraph, l->font());
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                lines << paragraph.mid(line.textStart(), line.textLength());
            }
            layout.endLayout();
        }
        std::fprintf(stderr, "plenova: lines %s %s = %s\n", qPrintable(window),
                     qPrintable(WidgetName(l)), qPrintable(lines.join('|')));
    }
}

// "plenova: tabbar WINDOW BAR scroll=S cut=I,J…": for every tab bar of the window that shows,
// whether its scroll arrows show (1) and the tabs whose caption does not show whole: the tab
// lies beyond the bar's edge or under its arrows, or is narrower than its caption. The main
// window's page tabs, which scroll through many pages, are left out.
void ReportTabBars(QWidget& top) {
    if (dynamic_cast<const MainWindow*>(&top)) return;
    const QString window = WidgetName(&top);
    for (const QTabBar* bar : top.findChildren<QTabBar*>()) {
        if (!bar->isVisible() || bar->window() != &top) continue;
        QRect room = bar->rect();
        bool scroll = false;
        for (const QToolButton* arrow : bar->findChildren<QToolButton*>()) {
            if (!arrow->isVisible()) continue;
            scroll = true;
            const QRect a = arrow->geometry();
            if (a.left() > room.center().x())
                room.setRight(std::min(room.right(), a.left() - 1));
            else
                room.setLeft(std::max(room.left(), a.right() + 1));
        }
        QStringList cut;
        const QFontMetrics fm(bar->font());
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i)) continue;
            const QRect r = bar->tabRect(i);
            if (!room.contains(r) || r.width() < fm.horizontalAdvance(bar->tabText(i)))
                cut << QString::number(i);
        }
        std::fprintf(stderr, "plenova: tabbar %s %s scroll=%d cut=%s\n", qPrintable(window),
                     qPrintable(WidgetName(bar)), scroll ? 1 : 0,
                     qPrintable(cut.isEmpty() ? QStringLiteral("none") : cut.join(',')));
    }
}

void ReportFocus(const QWidget& window) {
    std::fprintf(stderr, "plenova: focus %s\n", qPrintable(FocusText(window)));
}

// The 3D camera as "camera" writes it: "rot Z X dist D pan X Y eye X Y Z target X Y Z" (the
// walk camera's eye and target to 0.1 mm), or "none" before the 3D view is made.
QString CameraText(MainWindow& window) {
    view3d::View3DWidget* v = window.view3d();
    if (v == nullptr) return QStringLiteral("none");
    const auto& cam = v->camera();
    return QString::asprintf(
        "rot %.3f %.3f dist %.3f pan %.3f %.3f eye %.1f %.1f %.1f target %.1f %.1f %.1f",
        cam.GL_RotZ, cam.GL_RotX, cam.GL_Distance, static_cast<double>(cam.GL_PanX),
        static_cast<double>(cam.GL_PanY), static_cast<double>(cam.GL_EyeX),
        static_cast<double>(cam.GL_EyeY), static_cast<double>(cam.GL_EyeZ),
        static_cast<double>(cam.GL_TargetX), static_cast<double>(cam.GL_TargetY),
        static_cast<double>(cam.GL_TargetZ));
}

// How long a line that waits for a state (an "await", a "where" or "until", a frame or paint to
// come) waits before it reports the state as it is. It bounds a failure only: a state that
// comes ends the wait at once, and on a busy machine it may come late.
constexpr int kAwaitMs = 60000;
// The last entry of a list, grid or tree as it is drawn: the last row that is not hidden (of a
// tree, the last entry shown of the last expanded branch); invalid when it has none.
QModelIndex LastEntry(const QAbstractItemView& view) {
    const QAbstractItemModel* model = view.model();
    if (!model) return {};
    const auto* table = qobject_cast<const QTableView*>(&view);
    int column = 0;
    if (table)
        while (column < model->columnCount() - 1 && table->isColumnHidden(column)) ++column;
    int row = model->rowCount() - 1;
    while (row >= 0 && table && table->isRowHidden(row)) --row;
    if (row < 0) return {};
    QModelIndex last = model->index(row, column);
    if (const auto* tree = qobject_cast<const QTreeView*>(&view))
        while (tree->isExpanded(last) && model->rowCount(last) > 0)
            last = model->index(model->rowCount(last) - 1, 0, last);
    return last;
}

// "plenova: combo NAME shown=0|1 current=TEXT items=A|B|…": the entries of the combo box NAME
// inside `in`, the one shown and whether it shows ("plenova: no combo NAME" when there is none).
void ReportCombo(const QWidget& in, const QString& name) {
    if (auto* combo = in.findChild<QComboBox*>(name)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        std::fprintf(stderr, "plenova: combo %s shown=%d current=%s items=%s\n", qPrintable(name),
                     combo->isVisible() ? 1 : 0, qPrintable(combo->currentText()),
                     qPrintable(items.join('|')));
    } else {
        std::fprintf(stderr, "plenova: no combo %s\n", qPrintable(name));
    }
}

// Where the X server has the window `top` now (the top left of its inside, on the screen), asked
// of the server itself; nothing when the program does not run on X. The program's own idea of a
// window's place is the place it asked for: the server (through the window manager) takes it a
// moment later, on a busy machine much later.
std::optional<QPoint> XServerPlace(const QWidget& top) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QWindow* handle = top.windowHandle();
    if (!x11 || !x11->connection() || !handle) return std::nullopt;
    xcb_connection_t* c = x11->connection();
    const auto window = static_cast<xcb_window_t>(handle->winId());
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
    if (!tree) return std::nullopt;
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, tree->root, 0, 0),
                                        nullptr),
        &std::free);
    if (!at) return std::nullopt;
    return QPoint(at->dst_x, at->dst_y);
}

// Whether the window system has `top` where the program has put it: its corners and its middle
// (those on the screen) find, on the screen, the window itself or a window of the program that
// stands over that point. A window the program has moved (placed again once framed, say) stays
// at its old place until the window manager has done the move, later on a busy machine; a point
// read meanwhile finds nothing there, or a window of the program that does not reach it, or the
// window that owns `top` (a window stands over its owner: where the owner shows, `top` is not yet).
bool WindowSystemHasItInPlace(const QWidget& top) {
    const auto ownsTop = [&top](const QWidget* w) {
        for (const QWidget* p = top.parentWidget(); p; p = p->parentWidget())
            if (p->window() == w) return true;
        return false;
    };
    const QRect r = top.geometry();
    // The X server has the window at the program's place (the place the window manager gave it
    // is the program's too, once the program has heard of it).
    if (const std::optional<QPoint> x = XServerPlace(top)) {
        const double ratio = top.devicePixelRatioF();
        if (*x != QPoint(static_cast<int>(std::lround(r.x() * ratio)),
                         static_cast<int>(std::lround(r.y() * ratio))))
            return false;
    }
    if (r.width() < 8 || r.height() < 8) return true;
    const QScreen* screen = top.screen();
    const QRect desk = screen ? screen->virtualGeometry() : QRect();
    const QRect inner = r.adjusted(3, 3, -3, -3);
    for (const QPoint p : {inner.topLeft(), inner.topRight(), inner.bottomLeft(),
                           inner.bottomRight(), inner.center()}) {
        if (!desk.contains(p)) continue;
        const QWidget* at = QApplication::topLevelAt(p);
        if (at == &top) continue;
        if (at) {
            if (at->isVisible() && at->frameGeometry().contains(p) && !ownsTop(at)) continue;
            return false;
        }
        // Nothing of the program's: right only on the title bar or border that a window
        // manager put round another of its windows.
        bool onFrame = false;
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w != &top && w->isVisible() && w->frameGeometry().contains(p) &&
                !w->geometry().contains(p))
                onFrame = true;
        if (!onFrame) return false;
    }
    return true;
}

// Whether the window `top` shows where it stays: the window system shows it, it waits no more
// for the window manager's frame to take its place again (a window manager frames a new window a
// moment after it shows; the window then moves to its place), and the window system has done the
// last move. Where it shows on the screen is read only then.
bool ShownInPlace(const QWidget* top) {
    if (!top) return false;
    if (const QWindow* handle = top->windowHandle(); handle && !handle->isExposed()) return false;
    // Without a window manager no frame comes: no shown window has one.
    bool framing = false;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->frameGeometry() != w->geometry()) framing = true;
    if (framing && top->findChild<QObject*>(QStringLiteral("plenovaFrameWatch"),
                                            Qt::FindDirectChildrenOnly))
        return false;
    return WindowSystemHasItInPlace(*top);
}

// The pop-up window of the open list of the combo box `target`, when `part` names one of its
// entries ("where COMBO I"): the window system maps it a moment after the program shows it,
// so a click is sent there once it stands in its place. nullptr for anything else.
const QWidget* OpenListOf(const QWidget* target, const QString& part) {
    const auto* combo = qobject_cast<const QComboBox*>(target);
    if (!combo || !combo->view() || part.isEmpty() || part == QStringLiteral("arrow") ||
        !combo->view()->isVisible())
        return nullptr;
    return combo->view()->window();
}

// Whether the last entry of the list, grid or tree `w` shows whole in its viewport (of a pane
// of pictures: the bottom of its contents).
bool EndsShown(const QWidget* w) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(w);
    if (!area) return false;
    const QWidget* port = area->viewport();
    if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) {
        const QModelIndex last = LastEntry(*view);
        const QRect r = view->visualRect(last);
        return last.isValid() && r.isValid() && r.top() >= 0 && r.bottom() < port->height();
    }
    if (const auto* scroll = qobject_cast<const QScrollArea*>(w); scroll && scroll->widget()) {
        const QWidget* inside = scroll->widget();
        return inside->mapTo(port, QPoint(0, inside->height())).y() <= port->height();
    }
    return false;
}

// Whether the list, grid or tree `w` has an entry (a pane of pictures: contents).
bool HasEntries(const QWidget* w) {
    if (const auto* view = qobject_cast<const QAbstractItemView*>(w))
        return LastEntry(*view).isValid();
    const auto* scroll = qobject_cast<const QScrollArea*>(w);
    return scroll && scroll->widget() && !scroll->widget()->children().isEmpty();
}

// "plenova: ends NAME rows=N shown=S bar=X Y W H handle=X Y W H view=X Y W H pick=X Y value=V/MAX
// step=S page=P arrow=X Y W H": whether the last entry of the list, grid, tree or picture pane NAME shows whole
// in its viewport (S 1 or 0), with its entries' count, its vertical scroll bar and the bar's handle ("bar=none" while
// the bar is hidden), its viewport and the centre of the entry at the viewport's top, all in
// screen pixels, for a drag, a wheel turn or a click through the window system, and the bar's
// value, range and steps (how far a wheel notch or an arrow click moves it) and its down arrow
// (empty where the style draws none). "top" first
// scrolls it back to its top. Gives whether the last entry shows.
bool ReportEnds(const QString& name, QWidget* w, bool top) {
    auto* area = qobject_cast<QAbstractScrollArea*>(w);
    if (!area) {
        std::fprintf(stderr, "plenova: ends %s none\n", qPrintable(name));
        return false;
    }
    QScrollBar* bar = area->verticalScrollBar();
    if (top) bar->setValue(bar->minimum());
    const QWidget* port = area->viewport();
    const auto global = [](const QWidget* on, const QRect& r) {
        return QRect(on->mapToGlobal(r.topLeft()), r.size());
    };
    int rows = 0;
    const bool shown = EndsShown(w);
    QPoint pick = global(port, port->rect()).center();
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
        rows = view->model() ? view->model()->rowCount() : 0;
        const QModelIndex first = view->indexAt(QPoint(port->width() / 4, 2));
        if (first.isValid()) {
            const QRect f = view->visualRect(first);
            pick = port->mapToGlobal(QPoint(port->width() / 4, f.center().y()));
        }
    } else if (auto* scroll = qobject_cast<QScrollArea*>(w); scroll && scroll->widget()) {
        rows = static_cast<int>(scroll->widget()->children().size());
    }
    QString barText = QStringLiteral("none"), handleText = QStringLiteral("none"),
            arrowText = QStringLiteral("none");
    if (bar->isVisible()) {
        QStyleOptionSlider opt = SliderOption(*bar);
        opt.subControls = QStyle::SC_None;
        opt.activeSubControls = QStyle::SC_None;
        const QRect handle =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
        const QRect addLine =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, bar);
        barText = RectText(global(bar, bar->rect()));
        handleText = RectText(global(bar, handle));
        arrowText = RectText(global(bar, addLine));
    }
    std::fprintf(stderr,
                 "plenova: ends %s rows=%d shown=%d bar=%s handle=%s view=%s pick=%d %d "
                 "value=%d/%d step=%d page=%d arrow=%s\n",
                 qPrintable(name), rows, shown ? 1 : 0, qPrintable(barText),
                 qPrintable(handleText), qPrintable(RectText(global(port, port->rect()))),
                 pick.x(), pick.y(), bar->value(), bar->maximum(), bar->singleStep(),
                 bar->pageStep(), qPrintable(arrowText));
    return shown;
}

// "plenova: visible NAME shown" (or "hidden", "missing"): the main window's widget NAME.
void ReportVisible(const QString& name) {
    const char* state = "missing";
    for (QWidget* top : QApplication::topLevelWidgets())
        if (dynamic_cast<MainWindow*>(top))
            if (const QWidget* w = top->findChild<QWidget*>(name))
                state = w->isVisible() ? "shown" : "hidden";
    std::fprintf(stderr, "plenova: visible %s %s\n", qPrintable(name), state);
}

// The script's name of a message box's standard button.
QString StandardButtonName(QMessageBox::StandardButton b) {
    switch (b) {
        case QMessageBox::Yes:
            return QStringLiteral("yes");
        case QMessageBox::No:
            return QStringLiteral("no");
        case QMessageBox::Ok:
            return QStringLiteral("ok");
        case QMessageBox::Cancel:
            return QStringLiteral("cancel");
        default:
            return {};
    }
}

// The shown, enabled entries from `menu` down to its entry `text` (without its mnemonic): the
// entry itself when the menu has it, else the entry of the sub-menu that has it followed by the
// way on from there; empty when no menu on the way has it.
QList<QPointer<QAction>> MenuPath(QMenu* menu, const QString& text, int depth = 0) {
    const auto usable = [](const QAction* a) {
        return a->isVisible() && a->isEnabled() && !a->isSeparator();
    };
    for (QAction* a : menu->actions())
        if (usable(a) && !a->menu() && QString(a->text()).remove('&') == text) return {a};
    if (depth < 8)
        for (QAction* a : menu->actions())
            if (usable(a) && a->menu())
                if (QList<QPointer<QAction>> rest = MenuPath(a->menu(), text, depth + 1);
                    !rest.isEmpty()) {
                    rest.prepend(a);
                    return rest;
                }
    return {};
}

// "R C": the "..." button of the cell at model row R, column C of the window's table, shown by
// opening the cell's editor, is clicked from the event loop, so that a dialog it opens runs its
// own loop.
void ClickCellButton(QWidget& window, const QString& cell) {
    const QStringList p = cell.split(' ', Qt::SkipEmptyParts);
    auto* view = window.findChild<QTableView*>();
    if (!view || !view->model() || p.size() < 2) {
        std::fprintf(stderr, "plenova: no cell button %s\n", qPrintable(cell));
        return;
    }
    const QModelIndex idx = view->model()->index(p[0].toInt(), p[1].toInt());
    view->setCurrentIndex(idx);
    view->edit(idx);
    // The button of this cell's editor: the editor of a cell edited before may still be there
    // (it goes once the events run), with its own button.
    QToolButton* b = nullptr;
    const QRect at = view->visualRect(idx);
    for (QToolButton* t : view->viewport()->findChildren<QToolButton*>())
        if (!t->isHidden() && at.intersects(QRect(t->mapTo(view->viewport(), QPoint()), t->size())))
            b = t;
    if (b)
        QTimer::singleShot(0, b, [b] { b->click(); });
    else
        std::fprintf(stderr, "plenova: no cell button %s\n", qPrintable(cell));
}

// When the user's hand last acted: the mouse, the wheel or the keys, as the window system
// delivered them. An "ends ... until" reports once the hand has rested, so that the rest of a
// drag or a burst of wheel notches still on its way acts on the list it was meant for, not on
// the list as the next line leaves it (scrolled back to its top) or on the next window.
class InputWatch : public QObject {
  public:
    using QObject::QObject;
    // Whether no button is held and nothing arrived for `ms` milliseconds.
    bool rested(int ms) const {
        return QGuiApplication::mouseButtons() == Qt::NoButton &&
               (!last_.isValid() || last_.elapsed() >= ms);
    }
    // The drops of the window system (files dragged in from another program) whose handling
    // has ended, dialogs it asked included, and the widget that took the last one.
    int drops() const { return drops_; }
    const QString& dropTarget() const { return dropTarget_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // A drop reaches a window of the program and from it the widget under the pointer; it
        // is handed on here so that it counts once its handling has returned.
        if (e->type() == QEvent::Drop && watched->isWindowType() && !dropping_) {
            dropping_ = true;
            QCoreApplication::sendEvent(watched, e);
            dropping_ = false;
            ++drops_;
            return true;
        }
        if (e->type() == QEvent::Drop && watched->isWidgetType())
            dropTarget_ = WidgetName(static_cast<QWidget*>(watched));
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (e->spontaneous()) last_.start();
            break;
        default:
            break;
        }
        return false;
    }

  private:
    QElapsedTimer last_;
    int drops_ = 0;
    bool dropping_ = false;
    QString dropTarget_ = QStringLiteral("none");
};

// How long the hand rests before an "ends ... until" reports (longer than the pauses within one
// gesture of the list tests).
constexpr int kRestMs = 500;

// An "ends PATH follow MS" line under way: the bar's value it last reported and since when;
// before it starts, the value the last "ends" line reported (the line follows from there: an act
// the test does on that report may be taken before the line's first look).
struct EndsFollow {
    bool on = false;
    int last = 0;
    QElapsedTimer since;
    std::optional<int> reported;
    // Keeps the value of the bar of `w` that an "ends" line has just reported.
    void keep(QWidget* w) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            reported = area->verticalScrollBar()->value();
        else
            reported.reset();
    }
};

// One look of an "ends PATH follow MS" line at the list `w`: while its last entry does not show,
// the list is reported (as "ends" reports it) each time its bar's value has changed since the
// last report and no button is held, so that a test that clicks (or turns the wheel) once a
// report sees every act take before the next; once the last entry shows and the hand has rested
// it is reported a last time and the line is done; also when the bar has not moved for `ms`
// milliseconds (the act that did not take). True once the line is done.
bool FollowEnds(EndsFollow& f, const QString& name, QWidget* w, int ms, const InputWatch& input) {
    auto* area = qobject_cast<QAbstractScrollArea*>(w);
    if (!area) {
        f.on = false;
        ReportEnds(name, w, false);  // "none"
        return true;
    }
    const int value = area->verticalScrollBar()->value();
    if (!f.on) {
        f.on = true;
        f.last = f.reported.value_or(value);
        f.since.start();
    }
    const bool shown = EndsShown(w);
    if ((shown && input.rested(kRestMs)) || f.since.elapsed() >= ms) {
        f.on = false;
        ReportEnds(name, w, false);
        f.keep(w);
        return true;
    }
    if (!shown && value != f.last && QGuiApplication::mouseButtons() == Qt::NoButton) {
        ReportEnds(name, w, false);
        f.last = value;
        f.since.start();
    }
    return false;
}

// Whether the list, grid or tree `w` has the keyboard (it or a widget inside it, its editor) and
// its current entry is the one at the top of its viewport (where "ends" reports its pick), no
// button held: the top entry was picked and the next keys go to the list.
bool TopPicked(QWidget* w) {
    const QWidget* focus = QApplication::focusWidget();
    if (!w || !focus || !(focus == w || w->isAncestorOf(focus))) return false;
    if (QGuiApplication::mouseButtons() != Qt::NoButton) return false;
    const auto* view = qobject_cast<const QAbstractItemView*>(w);
    if (!view) return true;
    const QWidget* port = view->viewport();
    const QModelIndex top = view->indexAt(QPoint(port->width() / 4, 2));
    return top.isValid() && view->currentIndex().isValid() &&
           view->currentIndex().row() == top.row() && view->currentIndex().parent() == top.parent();
}

}  // namespace

// A "hold" under way: its number (0 without one) and how long it has lasted.
struct Hold {
    int number = 0;
    QElapsedTimer waited;
};

// The answers for the modal dialogs to come, given from a timer while their loops run.
struct ScriptAnswers {
    std::deque<QStringList> modal;
    InputWatch* input = nullptr;  // owned by the application

    // Answers the modal dialog that is up, if any. An answer is given once the dialog has been
    // up for a moment, again while it stays up, and is used up when another dialog (or none)
    // is up. Clicks and accepts are queued so that a dialog they open runs its own loop
    // outside this call.
    QPointer<QWidget> answering;  // the dialog the front answer was given to
    bool waiting = false;         // until that dialog is gone
    QPointer<QWidget> seen;
    QPointer<QMessageBox> reported;
    int ticks = 0;
    int menuTicks = 0;
    QElapsedTimer pausing;   // while a "wait" answer holds the dialog
    QElapsedTimer awaiting;  // while an "await" answer waits for its state
    int placedPolls = 0;     // "modal placed": polls in a row that found the dialog placed
    EndsFollow following;    // while an "ends ... follow" answer follows its list
    QString followedState;   // the state a "follow" answer wrote last
    QElapsedTimer placing;   // while an "ends" answer waits for the dialog to take its place
    QString goDir;           // where the test puts the go-ahead of a hold (beside the script)
    int holdsMade = 0;       // the holds of the run so far, main script and answers
    Hold modalHold;          // the hold a "modal hold" answer is in
    // "hold": the windows up stay as they are until the test has read what it reads of them
    // from the window system and says go on. "plenova: hold N" is written (N counts the holds of
    // the run from 1), and the hold lasts until the file "go-N" stands beside the script (it is
    // removed), a minute at most ("plenova: hold N unanswered" then). True while it lasts.
    bool holding(Hold& hold) {
        if (hold.number == 0) {
            hold.number = ++holdsMade;
            hold.waited.start();
            std::fprintf(stderr, "plenova: hold %d\n", hold.number);
        }
        const QString go = QDir(goDir).filePath(QStringLiteral("go-%1").arg(hold.number));
        if (QFile::exists(go)) {
            QFile::remove(go);
            hold.number = 0;
            return false;
        }
        if (hold.waited.elapsed() < kAwaitMs) return true;
        std::fprintf(stderr, "plenova: hold %d unanswered\n", hold.number);
        hold.number = 0;
        return false;
    }
    QMap<QString, QString> statesWritten;  // what "modal state NAME" wrote last, by NAME
    void answerModal() {
        // "modal menu": the pop-up menu up, once it has shown for a moment, writes its entries
        // and is closed.
        if (!modal.empty() && modal.front().value(0) == "menu") {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu && menu->isVisible()) {
                if (++menuTicks < 3) return;
                QStringList items, off;
                for (const QAction* a : menu->actions()) {
                    if (!a->isVisible() || a->isSeparator()) continue;
                    items << a->text();
                    if (!a->isEnabled()) off << a->text();
                }
                std::fprintf(stderr, "plenova: menu %s\n", qPrintable(items.join('|')));
                std::fprintf(stderr, "plenova: menu-off %s\n", qPrintable(off.join('|')));
                // "modal menu ENTRY": the entry of that text (without its mnemonic), in the menu
                // or in one of its sub-menus, is chosen as from the keyboard: each sub-menu on
                // the way made the active entry and opened by the right arrow key, the entry
                // made the active one of its menu, then Enter.
                const QString want = modal.front().value(1);
                QList<QPointer<QAction>> path;
                if (!want.isEmpty()) path = MenuPath(menu, want);
                if (!want.isEmpty() && path.isEmpty())
                    std::fprintf(stderr, "plenova: no menu entry %s\n", qPrintable(want));
                modal.pop_front();
                menuTicks = 0;
                QTimer::singleShot(0, menu, [menu, path] {
                    if (path.isEmpty()) {
                        menu->close();
                        return;
                    }
                    QPointer<QMenu> at = menu;
                    for (const QPointer<QAction>& a : path) {
                        if (!at || !a) return;
                        at->setActiveAction(a);
                        if (a == path.back()) break;
                        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
                        QApplication::sendEvent(at, &right);
                        at = a->menu();
                    }
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    if (at) QApplication::sendEvent(at, &enter);
                });
                return;
            }
            menuTicks = 0;
        }
        QWidget* w = QApplication::activeModalWidget();
        if (waiting && (!answering || w != answering.data())) {
            if (!modal.empty()) modal.pop_front();
            answering = nullptr;
            waiting = false;
        }
        if (!w) return;
        if (w != seen.data()) {
            seen = w;
            ticks = 0;
        }
        // A dialog at work is answered once it is done: its tables hold what it lists only then,
        // and it may not take a key or a click meanwhile. Its moment up counts from then.
        if (ShowsProgress(*w)) {
            ticks = 0;
            return;
        }
        // An answer that follows the dialog's list or control step by step looks at it on every
        // tick once the dialog has been up for a moment, so that its report comes right after
        // the act it follows.
        const bool stepping =
            !modal.empty() && !qobject_cast<QMessageBox*>(w) &&
            (modal.front().value(0) == "follow" ||
             (modal.front().value(0) == "ends" &&
              modal.front().value(1).section(' ', 1, 1) != QStringLiteral("top") &&
              !modal.front().value(1).section(' ', 1, 1).isEmpty()));
        if (++ticks % 4 != 2 && !(stepping && ticks > 2)) return;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            if (box != reported.data()) {
                ReportModal(*box);
                std::fprintf(stderr, "plenova: message %s\n", box->text().toUtf8().constData());
            }
            reported = box;
            // "modal box BUTTON": this message box gets a click on BUTTON (its text without
            // the mnemonic, or "yes", "no", "ok", "cancel"); any other box is escaped.
            if (!modal.empty() && modal.front().value(0) == "box") {
                const QString want = modal.front().value(1);
                for (QAbstractButton* b : box->buttons()) {
                    if (QString(b->text()).remove('&') != want &&
                        StandardButtonName(box->standardButton(b)) != want)
                        continue;
                    answering = box;
                    waiting = true;
                    QTimer::singleShot(0, b, [b] { b->click(); });
                    return;
                }
            }
            if (QAbstractButton* b = box->escapeButton())
                QTimer::singleShot(0, b, [b] { b->click(); });
            else
                QTimer::singleShot(0, box, [box] { box->reject(); });
            return;
        }
        if (modal.empty()) return;
        const QStringList a = modal.front();
        if (a.value(0) == "menu") return;  // for a pop-up menu to come
        if (a.value(0) == "file") {
            if (auto* d = qobject_cast<QFileDialog*>(w)) {
                answering = w;
                waiting = true;
                // The name typed into the dialog's name field, as a user would.
                if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    edit->setText(a.value(1));
                else
                    d->selectFile(a.value(1));
                QTimer::singleShot(0, d, [d] { QMetaObject::invokeMethod(d, "accept"); });
            }
            return;
        }
        if (a.value(0) == "set") {
            // A control of the dialog named by its object name: a field takes the text, a
            // button is clicked; the dialog stays up for the answers that follow.
            const QString name = a.value(1).section(' ', 0, 0);
            const QString text = a.value(1).section(' ', 1);
            if (auto* edit = w->findChild<QLineEdit*>(name)) {
                edit->setFocus();
                edit->setText(text);
            } else if (auto* table = w->findChild<QTableView*>(name)) {
                // "R C TEXT": the cell at model row R, column C.
                typeIntoCell(table, text.section(' ', 0, 0).toInt(),
                             text.section(' ', 1, 1).toInt(), text.section(' ', 2));
            } else if (auto* tabs = w->findChild<QTabWidget*>(name)) {
                tabs->setCurrentIndex(text.toInt());
            } else if (auto* combo = w->findChild<QComboBox*>(name)) {
                // The entry of that text is chosen, as from the combo's list (an entry that
                // stands among blanks also by its text without them).
                int i = combo->findText(text);
                for (int k = 0; i < 0 && k < combo->count(); ++k)
                    if (combo->itemText(k).trimmed() == text.trimmed()) i = k;
                if (i < 0) {
                    std::fprintf(stderr, "plenova: no entry %s\n", qPrintable(text));
                } else {
                    combo->setCurrentIndex(i);
                    emit combo->activated(i);
                }
            } else if (auto* list = w->findChild<QListView*>(name); list && list->model()) {
                // A list's entry of that text becomes the current one, as clicked.
                const QModelIndexList hit = list->model()->match(
                    list->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
                if (hit.isEmpty())
                    std::fprintf(stderr, "plenova: no entry %s\n", qPrintable(text));
                else
                    list->setCurrentIndex(hit.first());
            } else if (auto* b = w->findChild<QAbstractButton*>(name)) {
                b->click();
            }
            modal.pop_front();
            return;
        }
        if (a.value(0) == "type") {
            // "modal type NAME TEXT": the field NAME takes the focus and the characters of TEXT
            // are typed into it one key at a time, as a user types; the dialog stays up.
            const QString name = a.value(1).section(' ', 0, 0);
            const QString text = a.value(1).section(' ', 1);
            modal.pop_front();
            QWidget* field = w->findChild<QLineEdit*>(name);
            if (!field) field = w->findChild<QTextEdit*>(name);
            if (!field) field = w->findChild<QPlainTextEdit*>(name);
            if (!field) {
                std::fprintf(stderr, "plenova: no box %s\n", qPrintable(name));
                return;
            }
            field->setFocus(Qt::OtherFocusReason);
            for (const QChar ch : text) {
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(field, &press);
                QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(field, &release);
            }
            return;
        }
        if (a.value(0) == "key" || a.value(0) == "close") {
            // "modal key Escape" (or Return): the key pressed in the dialog up; "modal close":
            // the window manager's close. The dialog may stay up: the next answer goes to it
            // when it does.
            modal.pop_front();
            QPointer<QWidget> target = w->focusWidget() ? w->focusWidget() : w;
            const int key = a.value(1) == "Return" ? Qt::Key_Return : Qt::Key_Escape;
            const bool close = a.value(0) == "close";
            QTimer::singleShot(0, w, [w, target, key, close] {
                if (close) {
                    w->close();
                    return;
                }
                if (!target) return;
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(target, &press);
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
                QApplication::sendEvent(target, &release);
            });
            return;
        }
        if (a.value(0) == "grow") {
            // The user drags the dialog's corner out to these fractions of the screen.
            if (const QScreen* screen = w->screen()) {
                const QRect g = screen->availableGeometry();
                const QStringList p = a.value(1).split(' ');
                w->resize(static_cast<int>(p.value(0).toDouble() * g.width()),
                          static_cast<int>(p.value(1).toDouble() * g.height()));
            }
            modal.pop_front();
            return;
        }
        if (a.value(0) == "visible") {
            ReportVisible(a.value(1));
            modal.pop_front();
            return;
        }
        if (a.value(0) == "hold") {
            // "modal hold": the dialog stays up untouched until the test says go on (as "hold").
            if (holding(modalHold)) return;
            modal.pop_front();
            return;
        }
        if (a.value(0) == "wait") {
            // "modal wait [MS]": the dialog stays up untouched for a while (1500 ms). "modal wait
            // for NAME": until the modal window up is NAME, e.g. a dialog that a click the test
            // gives through the window system opens over this one (a minute at most).
            if (!pausing.isValid()) pausing.start();
            if (a.value(1).startsWith(QStringLiteral("for "))) {
                if (WidgetName(w) != a.value(1).mid(4) && pausing.elapsed() < kAwaitMs) return;
            } else if (pausing.elapsed() < (a.value(1).isEmpty() ? 1500 : a.value(1).toInt())) {
                return;
            }
            pausing.invalidate();
            modal.pop_front();
            return;
        }
        if (a.value(0) == "cells") {
            ReportCutCells(*w);
            modal.pop_front();
            return;
        }
        if (a.value(0) == "rowparts") {
            // "modal rowparts R": the parts of row R's header in the dialog's table as painted
            // (a row header of several fixed columns): "plenova: rowparts R width=W parts=
            // L-R:NEED|...", each part's left and right edge in the section and the width its
            // widest text needs.
            if (const QWindow* handle = w->windowHandle(); handle && !handle->isExposed()) return;
            const int row = a.value(1).toInt();
            auto* view = w->findChild<QTableView*>();
            auto* header = view ? dynamic_cast<platform::QtMergedHeader*>(view->verticalHeader())
                                : nullptr;
            if (!header) {
                std::fprintf(stderr, "plenova: no rowparts %d\n", row);
            } else {
                QStringList parts;
                for (const auto& p : header->parts(header->width()))
                    parts << QStringLiteral("%1-%2:%3").arg(p.left).arg(p.right).arg(p.need);
                const QPoint at = header->viewport()->mapTo(w, QPoint(0, 0));
                const int top = header->sectionViewportPosition(row);
                std::fprintf(stderr,
                             "plenova: rowparts %d at %d %d section %d %d width=%d parts=%s\n",
                             row, at.x(), at.y(), top, top + header->sectionSize(row),
                             header->width(), qPrintable(parts.join('|')));
            }
            modal.pop_front();
            return;
        }
        if (a.value(0) == "grab") {
            // "modal grab PATH": the picture of the dialog up; the next answer goes to it.
            if (const QWindow* handle = w->windowHandle(); handle && !handle->isExposed()) return;
            w->grab().save(a.value(1), "PNG");
            modal.pop_front();
            return;
        }
        if (a.value(0) == "columns") {
            // Once the list has its size on the screen.
            if (const QWindow* handle = w->windowHandle(); handle && !handle->isExposed()) return;
            ReportColumns(*w, a.value(1));
            modal.pop_front();
            return;
        }
        if (a.value(0) == "hits") {
            // Once the window system shows the dialog in its place (a window manager maps a new
            // window a moment after the program shows it; until then the point finds the window
            // below), a minute at most.
            if (!pausing.isValid()) pausing.start();
            if ((!ShownInPlace(w) || SomeControlIsOutOfSight(*w)) && pausing.elapsed() < kAwaitMs)
                return;
            pausing.invalidate();
            ReportHits(*w);
            modal.pop_front();
            return;
        }
        if (a.value(0) == "placed") {
            // "modal placed [framed]": once the dialog up has taken its place, placed again
            // after the window manager framed it ("framed": once it has a frame at all, under a
            // window manager), 10 s at most; the place is taken on the turn after the frame
            // came: one poll more. The next answer goes to the same dialog.
            if (!pausing.isValid()) {
                pausing.start();
                placedPolls = 0;
            }
            const bool framed = w->frameGeometry() != w->geometry();
            const bool waiting =
                w->findChild<QObject*>(QStringLiteral("plenovaFrameWatch"),
                                       Qt::FindDirectChildrenOnly) != nullptr ||
                (a.value(1) == "framed" && !framed);
            placedPolls = waiting ? 0 : placedPolls + 1;
            if (placedPolls < 2 && pausing.elapsed() < kAwaitMs) return;
            pausing.invalidate();
            std::fprintf(stderr, "plenova: placed %s %s\n", qPrintable(WidgetName(w)),
                         framed ? "framed" : "unframed");
            modal.pop_front();
            return;
        }
        if (a.value(0) == "where") {
            // "modal where NAME [R C]": where the dialog's control NAME shows, once the modal
            // dialog up has it and the window system shows it in its place (a dialog opened by a
            // click through the window system comes up a moment later), a minute at most.
            QWidget* target = FindIn(w, a.value(1).section(' ', 0, 0));
            const QWidget* list = OpenListOf(target, a.value(1).section(' ', 1, 1));
            const bool shown = target && target->isVisible() && ShownInPlace(w) &&
                               ShownWhereItIs(*target) && (!list || ShownInPlace(list));
            if (!pausing.isValid()) pausing.start();
            if (!shown && pausing.elapsed() < kAwaitMs) return;
            pausing.invalidate();
            ReportWhere(a.value(1), target);
            modal.pop_front();
            return;
        }
        if (a.value(0) == "until") {
            // "modal until NAME TEXT": the dialog stays up until what its control NAME holds
            // (as "modal state" writes it) holds TEXT (StateHolds), at most a minute (for what
            // the test does through the window system meanwhile); then its state is written.
            if (!pausing.isValid()) pausing.start();
            const QString name = a.value(1).section(' ', 0, 0);
            const QString want = a.value(1).section(' ', 1);
            QWidget* target = FindIn(w, name);
            if (!StateHolds(StateOf(target), want) && pausing.elapsed() < kAwaitMs) return;
            pausing.invalidate();
            ReportState(name, target);
            modal.pop_front();
            return;
        }
        if (a.value(0) == "follow") {
            // "modal follow NAME TEXT": as "modal until", with the state written at once and
            // again each time it has changed (no button held) while it does not hold TEXT,
            // so that a test that acts once a report has come sees each act take before the
            // next; once it holds TEXT and the hand has rested, written a last time. Also
            // when it has not changed for a minute.
            const QString name = a.value(1).section(' ', 0, 0);
            const QString want = a.value(1).section(' ', 1);
            QWidget* target = FindIn(w, name);
            const QString now = StateOf(target);
            if (!pausing.isValid()) {
                pausing.start();
                ReportState(name, target);
                followedState = now;
                return;
            }
            const bool reached = StateHolds(now, want);
            if ((reached && input->rested(kRestMs)) || pausing.elapsed() >= kAwaitMs) {
                pausing.invalidate();
                ReportState(name, target);
                modal.pop_front();
                return;
            }
            if (!reached && now != followedState &&
                QGuiApplication::mouseButtons() == Qt::NoButton) {
                ReportState(name, target);
                followedState = now;
                pausing.start();
            }
            return;
        }
        if (a.value(0) == "look") {
            ReportLook(*w, a.value(1));
            modal.pop_front();
            return;
        }
        if (a.value(0) == "lines" || a.value(0) == "tabbars") {
            // Once the window system shows the dialog at its size, in its place (a minute at
            // most).
            if (!pausing.isValid()) pausing.start();
            if (!ShownInPlace(w) && pausing.elapsed() < kAwaitMs) return;
            pausing.invalidate();
            if (a.value(0) == "lines")
                ReportLabelLines(*w);
            else
                ReportTabBars(*w);
            modal.pop_front();
            return;
        }
        if (a.value(0) == "combo") {
            // "modal combo NAME": the entries of the dialog's combo box NAME and the one shown.
            ReportCombo(*w, a.value(1));
            modal.pop_front();
            return;
        }
        if (a.value(0) == "state") {
            // "modal state NAME": what the dialog's control NAME holds now.
            ReportState(a.value(1), FindIn(w, a.value(1)));
            statesWritten[a.value(1)] = StateOf(FindIn(w, a.value(1)));
            modal.pop_front();
            return;
        }
        if (a.value(0) == "changed") {
            // "modal changed NAME": as "modal state NAME", once the state differs from what the
            // last "modal state NAME" wrote and no button is held (a minute at most: then as it
            // is), e.g. after a click through the window system.
            QWidget* target = FindIn(w, a.value(1));
            const QString now = StateOf(target);
            if (!pausing.isValid()) pausing.start();
            if ((now == statesWritten.value(a.value(1)) ||
                 QGuiApplication::mouseButtons() != Qt::NoButton) &&
                pausing.elapsed() < kAwaitMs)
                return;
            pausing.invalidate();
            ReportState(a.value(1), target);
            statesWritten[a.value(1)] = now;
            modal.pop_front();
            return;
        }
        if (a.value(0) == "ends") {
            // "modal ends NAME [top | until MS]": the list NAME of the dialog, scrolled back to
            // its top first, or reported once its last entry shows (at most MS ms on).
            const QStringList p = a.value(1).split(' ', Qt::SkipEmptyParts);
            QWidget* list = FindIn(w, p.value(0));
            // Once the window system shows the dialog in its place, for a drag or click at what
            // it reports (a minute at most).
            if (!placing.isValid()) placing.start();
            if (!ShownInPlace(w) && placing.elapsed() < kAwaitMs) return;
            placing.invalidate();
            if (p.value(1) == "follow") {
                if (FollowEnds(following, p.value(0), list, p.value(2).toInt(), *input))
                    modal.pop_front();
                return;
            }
            if (p.value(1) == "picked") {
                if (!pausing.isValid()) pausing.start();
                const bool picked = TopPicked(list);
                if (!picked && pausing.elapsed() < p.value(2).toInt()) return;
                pausing.invalidate();
                std::fprintf(stderr, "plenova: picked %s %s\n", qPrintable(p.value(0)),
                             picked ? "yes" : "no");
                modal.pop_front();
                return;
            }
            // At opening, once the list is filled (some fill theirs after they show); "until":
            // once its last entry shows. Either at most so long.
            const bool until = p.value(1) == "until";
            if (!pausing.isValid()) pausing.start();
            const bool late = pausing.elapsed() >= (until ? p.value(2).toInt() : kAwaitMs);
            if (!late && !(until ? EndsShown(list) && input->rested(kRestMs) : HasEntries(list)))
                return;
            pausing.invalidate();
            ReportEnds(p.value(0), list, p.value(1) == "top");
            following.keep(list);
            modal.pop_front();
            return;
        }
        if (a.value(0) == "report") {
            ReportModal(*w);
            modal.pop_front();
            return;
        }
        if (a.value(0) == "rowheader") {
            const int row = a.value(1).toInt();
            if (auto* view = w->findChild<QTableView*>(); view && view->model()) {
                const QString text =
                    view->model()->headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
                const QFontMetrics fm(view->verticalHeader()->font());
                const int need =
                    fm.boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignCenter, text).height();
                QString shown = text;
                shown.replace('\n', QStringLiteral("\\n"));
                std::fprintf(stderr, "plenova: rowheader %d %s lines=%lld text=%d row=%d\n", row,
                             qPrintable(shown), static_cast<long long>(text.count('\n') + 1), need,
                             view->rowHeight(row));
            }
            modal.pop_front();
            return;
        }
        if (a.value(0) == "text") {
            std::fprintf(stderr, "plenova: text %s = %s\n", qPrintable(a.value(1)),
                         qPrintable(TextOf(*w, a.value(1))));
            modal.pop_front();
            return;
        }
        if (a.value(0) == "focus") {
            // "modal focus": the widget that takes the dialog's keys, once the dialog is the
            // modal window up again (after a message box over it).
            ReportFocus(*w);
            modal.pop_front();
            return;
        }
        if (a.value(0) == "await") {
            // "modal await text NAME = WANT": as "modal text NAME", once the text is WANT (or
            // after a while, as it is then), e.g. after keys typed through the window system.
            const QString named = a.value(1).section(QStringLiteral(" = "), 0, 0).section(' ', 1);
            const QString want = a.value(1).section(QStringLiteral(" = "), 1);
            const QString text = TextOf(*w, named);
            if (!awaiting.isValid()) awaiting.start();
            if (text != want && awaiting.elapsed() < kAwaitMs) return;
            awaiting.invalidate();
            std::fprintf(stderr, "plenova: text %s = %s\n", qPrintable(named), qPrintable(text));
            modal.pop_front();
            return;
        }
        if (a.value(0) == "cellpixels") {
            // "R C FX FY [FX FY …]": the colours of the dialog's table cell (R, C) as shown, at
            // the given fractions of the cell's width and height; the cell's size first.
            const QStringList p = a.value(1).split(' ', Qt::SkipEmptyParts);
            if (auto* view = w->findChild<QTableView*>(); view && view->model() && p.size() >= 2) {
                const QModelIndex idx = view->model()->index(p[0].toInt(), p[1].toInt());
                view->scrollTo(idx);
                const QRect cell = view->visualRect(idx);
                const QImage shot = view->viewport()->grab().toImage();
                const qreal dpr = shot.devicePixelRatio();
                QString out = QStringLiteral("%1 %2 size %3 %4")
                                  .arg(p[0], p[1])
                                  .arg(cell.width())
                                  .arg(cell.height());
                for (int i = 2; i + 1 < p.size(); i += 2) {
                    const double fx = p[i].toDouble(), fy = p[i + 1].toDouble();
                    const QPoint at(cell.left() + static_cast<int>(fx * cell.width()),
                                    cell.top() + static_cast<int>(fy * cell.height()));
                    const QColor c = shot.pixelColor(static_cast<int>(at.x() * dpr),
                                                     static_cast<int>(at.y() * dpr));
                    out += QStringLiteral(" | %1 %2 = %3 %4 %5")
                               .arg(p[i], p[i + 1])
                               .arg(c.red())
                               .arg(c.green())
                               .arg(c.blue());
                }
                std::fprintf(stderr, "plenova: cellpixels %s\n", qPrintable(out));
            }
            modal.pop_front();
            return;
        }
        if (a.value(0) == "select") {
            // A row of a list of the dialog: the dialog stays up for the answers that follow.
            const QString name = a.value(1).section(' ', 0, 0);
            const int row = a.value(1).section(' ', 1).toInt();
            if (auto* view = w->findChild<QAbstractItemView*>(name); view && view->model())
                view->setCurrentIndex(view->model()->index(row, 0));
            modal.pop_front();
            return;
        }
        if (a.value(0) == "cell") {
            // A cell of the dialog's table edited as a user does: its editor opened, the text
            // typed, Enter; the dialog stays up for the answers that follow. Once the table
            // shows that cell and lets it be edited (a minute at most; "plenova: no cell R C"
            // then).
            const QStringList p = a.value(1).split(' ');
            auto* view = w->findChild<QTableView*>();
            const QModelIndex cell = view && view->model() && p.size() >= 3
                                         ? view->model()->index(p[0].toInt(), p[1].toInt())
                                         : QModelIndex();
            const bool ready = cell.isValid() && view->isVisible() &&
                               (view->model()->flags(cell) & Qt::ItemIsEditable);
            if (!pausing.isValid()) pausing.start();
            if (!ready && pausing.elapsed() < kAwaitMs) return;
            pausing.invalidate();
            if (ready)
                typeIntoCell(view, p[0].toInt(), p[1].toInt(), p.mid(2).join(' '));
            else
                std::fprintf(stderr, "plenova: no cell %s %s\n", qPrintable(p.value(0)),
                             qPrintable(p.value(1)));
            modal.pop_front();
            return;
        }
        if (a.value(0) == "typein" || a.value(0) == "keys") {
            // Typed once the dialog has the keyboard, as a user types into the window that has
            // it (a minute at most). Shown a moment ago, it may not have it yet on a busy
            // machine; in a window without it, the Tab that ends the typing moves no focus, and
            // the field never hears that it was left (the scaffold dialog's count of lifts then
            // never lays out the rows of its table).
            if (QApplication::activeWindow() != w) {
                if (!pausing.isValid()) {
                    pausing.start();
                    w->activateWindow();
                }
                if (pausing.elapsed() < kAwaitMs) return;
            }
            pausing.invalidate();
        }
        if (a.value(0) == "typein") {
            // "NAME TEXT": the field (or typing combo box) NAME of the dialog typed into as a
            // user does: clicked into (its text selected), the characters typed as keys, then
            // Tab, which takes the focus to the next control. The dialog stays up for the
            // answers that follow.
            const QString name = a.value(1).section(' ', 0, 0);
            const QString text = a.value(1).section(' ', 1);
            modal.pop_front();
            auto* edit = w->findChild<QLineEdit*>(name);
            if (auto* combo = w->findChild<QComboBox*>(name); !edit && combo && combo->isEditable())
                edit = combo->lineEdit();
            if (!edit) {
                std::fprintf(stderr, "plenova: no field %s\n", qPrintable(name));
                return;
            }
            w->activateWindow();
            edit->setFocus(Qt::MouseFocusReason);
            edit->selectAll();
            for (const QChar ch : text) {
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(edit, &press);
                QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(edit, &release);
            }
            std::fprintf(stderr, "plenova: typed %s = %s\n", qPrintable(name),
                         qPrintable(edit->text()));
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(edit, &tab);
            QApplication::processEvents();
            return;
        }
        if (a.value(0) == "keys") {
            // "R C TEXT END": the cell at model row R, column C of the dialog's table typed
            // into as a user does (the first key opens its editor), the edit ended by END:
            // "enter", "tab" or "click:R2:C2" (a mouse click on another cell).
            const QStringList p = a.value(1).split(' ');
            modal.pop_front();
            auto* view = w->findChild<QTableView*>();
            if (view && p.size() >= 4) keysIntoCell(view, p[0].toInt(), p[1].toInt(), p[2], p[3]);
            return;
        }
        if (a.value(0) == "cellbutton") {
            // The "..." button of a cell's editor: the dialog it opens runs its own loop
            // outside this call and takes the answers that follow.
            modal.pop_front();
            ClickCellButton(*w, a.value(1));
            return;
        }
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if ((b->text() != a.value(1) && b->objectName() != a.value(1)) || !b->isEnabled())
                continue;
            if (a.value(0) == "press") {
                // A button that leaves the dialog open: the next entry answers the same dialog.
                modal.pop_front();
                QTimer::singleShot(0, b, [b] { b->click(); });
                return;
            }
            answering = w;
            waiting = true;
            QTimer::singleShot(0, b, [b] { b->click(); });
            return;
        }
    }
    // A table cell edited as a user does: its editor opened, the text typed, Enter.
    static void keysIntoCell(QTableView* view, int row, int col, const QString& text,
                             const QString& end) {
        const QModelIndex idx = view->model()->index(row, col);
        view->setFocus();
        view->setCurrentIndex(idx);
        auto target = [view]() -> QWidget* {
            QWidget* f = QApplication::focusWidget();
            if (f && view->isAncestorOf(f) && f != view) return f;
            for (QWidget* e : view->viewport()->findChildren<QWidget*>())
                if (e->isVisible() && (qobject_cast<QLineEdit*>(e) || qobject_cast<QComboBox*>(e)))
                    return e;
            return view;
        };
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(target(), &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(target(), &release);
        }
        QApplication::processEvents();
        if (end == "enter" || end == "tab") {
            QKeyEvent key(QEvent::KeyPress, end == "tab" ? Qt::Key_Tab : Qt::Key_Return,
                          Qt::NoModifier);
            QApplication::sendEvent(target(), &key);
        } else if (end.startsWith("click:")) {
            const QModelIndex other = view->model()->index(end.section(':', 1, 1).toInt(),
                                                           end.section(':', 2, 2).toInt());
            const QPoint at = view->visualRect(other).center();
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent e(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
                QApplication::sendEvent(view->viewport(), &e);
            }
        }
        QApplication::processEvents();
    }
    static void typeIntoCell(QTableView* view, int row, int col, const QString& text) {
        const QModelIndex idx = view->model()->index(row, col);
        view->setCurrentIndex(idx);
        view->edit(idx);
        if (auto* edit = view->viewport()->findChild<QLineEdit*>()) {
            edit->setText(text);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
        } else if (auto* box = view->viewport()->findChild<QComboBox*>()) {
            // A drop-down editor: the entry of that text is chosen.
            box->setCurrentIndex(box->findText(text));
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
        }
    }
};

namespace {

// The frames the plan or the 3D view shows, counted as a 60 Hz screen shows them: paints less
// than a refresh after the last counted one are seen in its refresh and count with it.
struct Player {
    Player(MainWindow& w, std::function<void()> whenDone, std::shared_ptr<ScriptAnswers> a)
        : window(w), done(std::move(whenDone)), answers(std::move(a)) {}

    MainWindow& window;
    QStringList lines;
    int next = 0;
    Qt::MouseButtons held;
    std::function<void()> done;
    std::shared_ptr<ScriptAnswers> answers;
    QElapsedTimer awaiting;  // while an "await" line waits for its state
    Hold hold;                // the hold a "hold" line is in
    bool windowSeen = false;  // "await closed": the window has shown
    int padPresses = 0;  // the scroll pad's presses at the last "pad" report
    QElapsedTimer polling;  // while an "ends ... until" waits
    EndsFollow following;   // while an "ends ... follow" follows its list
    QElapsedTimer settling;  // while a "where" or "ends" waits for its window to take its place
    QMap<QString, QString> reported;  // what "state PATH" and "mapping" lines wrote last
    QString lastCamera;     // the camera the last "camera" line wrote
    QRect lastPlanPlace;    // the plan's place in the main window at the last "mapping" line
    // The plan's last paint on the screen: the full repaint its picture came from and its size.
    struct PlanShown {
        int repaints = -1;
        QSize size;
    };
    std::shared_ptr<PlanShown> planShown = std::make_shared<PlanShown>();

    QPointF at(const QStringList& w, int i) const {
        const QWidget* plan = window.plan();
        return {coordinate(w.value(i), true, plan->width()),
                coordinate(w.value(i + 1), false, plan->height())};
    }
    // One coordinate of a point of the plan: a fraction of the plan surface, or "page:F", the
    // fraction F of the current page's frame as the plan shows it now (across from its left
    // edge, down from its top edge) on the nearest whole pixel, wherever the plan's size and
    // its window put the page.
    double coordinate(const QString& word, bool across, int size) const {
        if (!word.startsWith(QStringLiteral("page:"))) return word.toDouble() * size;
        const double f = word.mid(5).toDouble();
        const auto& ws = window.shell().ws;
        const auto& doc = ws.document();
        const bool framed = doc.hasPage(doc.CurPageNo) && doc.curPage().Pic.contains(0);
        const double w = framed ? doc.curPage().Pic(0).W : 0;
        const double h = framed ? doc.curPage().Pic(0).H : 0;
        const double x1 = ws.ScaleX1, x2 = ws.ScaleX2, y1 = ws.ScaleY1, y2 = ws.ScaleY2;
        if (!(w > 0 && h > 0 && x2 > x1 && y2 > y1)) return f * size;
        return across ? std::round((f * w - x1) / (x2 - x1) * size)
                      : std::round((y2 - (h - f * h)) / (y2 - y1) * size);
    }
    static Qt::MouseButton button(int b) {
        return b == 2 ? Qt::RightButton : b == 4 ? Qt::MiddleButton : Qt::LeftButton;
    }
    static Qt::KeyboardModifiers keys(const QString& word) {
        Qt::KeyboardModifiers m = Qt::NoModifier;
        if (word.contains("shift")) m |= Qt::ShiftModifier;
        if (word.contains("ctrl")) m |= Qt::ControlModifier;
        return m;
    }
    void send(QEvent::Type type, Qt::MouseButton b, QPointF p,
              Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* plan = window.plan();
        QMouseEvent e(type, p, plan->mapToGlobal(p), b, held, mods);
        QApplication::sendEvent(plan, &e);
    }
    // A visible top-level window by object name, or a child of it ("WINDOW/CHILD").
    static QWidget* topWidget(const QString& path) {
        const QString top = path.section('/', 0, 0), child = path.section('/', 1);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || (w->objectName() != top && WidgetName(w) != top)) continue;
            return child.isEmpty() ? w : FindIn(w, child);
        }
        return nullptr;
    }
    // The window as it shows once what is asked of it has run: the plan repainted and the tools
    // refreshed with it, a band shown or hidden has taken or left its row, and the plan is
    // painted in its new place.
    void settle() {
        if (window.plan()->isVisible()) window.plan()->repaint();
        window.toolBars()->settleRows();
        if (window.plan()->isVisible()) window.plan()->repaint();
    }
    // "layout": where the main window's parts stand on the screen (global pixels).
    void layout() {
        auto global = [](const QWidget* w) {
            return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        };
        std::fprintf(stderr, "plenova: layout window %s inner %s\n",
                     qPrintable(RectText(window.frameGeometry())),
                     qPrintable(RectText(global(&window))));
        if (const QWidget* menu = window.menuWidget(); menu && menu->isVisible())
            std::fprintf(stderr, "plenova: layout menu %s\n", qPrintable(RectText(global(menu))));
        if (const QWidget* views = window.plan()->parentWidget())
            std::fprintf(stderr, "plenova: layout view %s\n", qPrintable(RectText(global(views))));
        for (QToolBar* bar : window.findChildren<QToolBar*>()) {
            // The bands' tool bars (no filler of the layout).
            if (!bar->isVisible() || !bar->property("plenovaBand").isValid()) continue;
            const QWidget* top = bar->window();
            if (top == &window) {
                std::fprintf(stderr, "plenova: layout docked %s %s\n",
                             qPrintable(bar->objectName()), qPrintable(RectText(global(bar))));
            } else {
                std::fprintf(stderr, "plenova: layout floating %s %s frame %s\n",
                             qPrintable(bar->objectName()), qPrintable(RectText(global(bar))),
                             qPrintable(RectText(top->frameGeometry())));
            }
        }
    }
    // What "mapping" writes: the plan's window (mm) and the plan surface's place and size.
    QString mappingText() const {
        const auto& ws = window.shell().ws;
        const QWidget* plan = window.plan();
        const QPoint o = plan->mapTo(&window, QPoint(0, 0));
        return QString::asprintf("%.3f %.3f %.3f %.3f plan %d %d %d %d", double(ws.ScaleX1),
                                 double(ws.ScaleY1), double(ws.ScaleX2), double(ws.ScaleY2), o.x(),
                                 o.y(), plan->width(), plan->height());
    }
    // "top PATH ..." on another window of the program than the plan surface.
    void topCommand(const QStringList& w) {
        QWidget* target = topWidget(w.value(1));
        const QString& c = w.value(2);
        if (!target) {
            std::fprintf(stderr, "plenova: no window %s\n", qPrintable(w.value(1)));
            return;
        }
        if (c == "size") {
            std::fprintf(stderr, "plenova: size %s %d %d\n", qPrintable(w.value(1)),
                         target->width(), target->height());
            return;
        }
        if (c == "grab") {
            target->grab().save(w.value(3), "PNG");
            return;
        }
        if (c == "geometry") {
            std::fprintf(stderr, "plenova: geometry %s %s\n", qPrintable(w.value(1)),
                         qPrintable(PlaceText(*target->window())));
            return;
        }
        if (c == "buttons") {
            std::fprintf(stderr, "plenova: buttons %s %s\n", qPrintable(w.value(1)),
                         qPrintable(ButtonTexts(*target)));
            return;
        }
        if (c == "cellbutton") {
            ClickCellButton(*target, w.mid(3).join(' '));
            return;
        }
        if (c == "grow") {
            // The user drags the window's corner out to these fractions of its screen's free
            // area, as "modal grow" does to a modal dialog.
            if (const QScreen* screen = target->screen()) {
                const QRect g = screen->availableGeometry();
                target->window()->resize(static_cast<int>(w.value(3).toDouble() * g.width()),
                                         static_cast<int>(w.value(4).toDouble() * g.height()));
            }
            return;
        }
        if (c == "click") {
            // A button, or the button of a tool of the window's tool bars, by name: clicked from
            // the event loop, so that a dialog it opens runs its own.
            QAbstractButton* b = target->findChild<QAbstractButton*>(w.value(3));
            if (!b)
                if (auto* a = target->findChild<QAction*>(w.value(3)))
                    for (QObject* o : a->associatedObjects())
                        if (auto* bar = qobject_cast<QToolBar*>(o))
                            if (auto* button = qobject_cast<QAbstractButton*>(bar->widgetForAction(a)))
                                b = button;
            if (b)
                QTimer::singleShot(0, b, [b] { b->click(); });
            else
                std::fprintf(stderr, "plenova: no button %s\n", qPrintable(w.value(3)));
            return;
        }
        const bool isMove = c == "move";
        const QPointF p(w.value(isMove ? 3 : 4).toDouble() * target->width(),
                        w.value(isMove ? 4 : 5).toDouble() * target->height());
        const Qt::MouseButton b = button(w.value(3).toInt());
        const QEvent::Type type = mouseEventType(c, b);
        QPointer<QWidget> guard(target);
        QMouseEvent e(type, p, target->mapToGlobal(p), isMove ? Qt::NoButton : b, held,
                      Qt::NoModifier);
        if (type == QEvent::MouseButtonRelease) {
            // A release may open a modal dialog: delivered from the event loop.
            QTimer::singleShot(0, target, [guard, p, b, held = held] {
                if (!guard) return;
                QMouseEvent r(QEvent::MouseButtonRelease, p, guard->mapToGlobal(p), b, held,
                              Qt::NoModifier);
                QApplication::sendEvent(guard.data(), &r);
            });
            return;
        }
        QApplication::sendEvent(target, &e);
    }
    // "at press B X Y", "at move X Y", "at release B X Y": a mouse event at a point of the main
    // window's inside, given to its window as the window system gives it, so that it
    // reaches the widget under that point wherever the window's layout has put it.
    // The event of a "press", "release" or "move" word; the buttons held follow it.
    QEvent::Type mouseEventType(const QString& word, Qt::MouseButton b) {
        if (word == "press") {
            held |= b;
            return QEvent::MouseButtonPress;
        }
        if (word == "release") {
            held &= ~Qt::MouseButtons(b);
            return QEvent::MouseButtonRelease;
        }
        return QEvent::MouseMove;
    }
    // "at tool NAME": a left click at the middle of the tool's button, given to the window that
    // shows it as the window system gives it (the pointer moved there first).
    void atTool(const QString& name) {
        QWidget* button = shownTool(name.toStdString());
        QWidget* top = button ? button->window() : nullptr;
        QWindow* handle = top ? top->windowHandle() : nullptr;
        if (!handle) {
            std::fprintf(stderr, "plenova: no tool button %s\n", qPrintable(name));
            return;
        }
        const QPointF p = button->mapTo(top, QPointF(button->rect().center()));
        const QPointF g = top->mapToGlobal(p);
        QCursor::setPos(g.toPoint());
        const QWidget* under = top->childAt(p.toPoint());
        std::fprintf(stderr, "plenova: at tool %s %g %g on %s\n", qPrintable(name), g.x(), g.y(),
                     under ? qPrintable(under->objectName()) : "(none)");
        QMouseEvent move(QEvent::MouseMove, p, g, Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(handle, &move);
        QMouseEvent press(QEvent::MouseButtonPress, p, g, Qt::LeftButton, held | Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(handle, &press);
        // The release may open a modal dialog: delivered from the event loop.
        QPointer<QWindow> guard(handle);
        QTimer::singleShot(0, top, [guard, p, g, held = held] {
            if (!guard) return;
            QMouseEvent release(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, held,
                                Qt::NoModifier);
            QApplication::sendEvent(guard.data(), &release);
        });
    }
    void atCommand(const QStringList& w) {
        const QString& c = w.value(1);
        if (c == "tool") {
            atTool(w.value(2));
            return;
        }
        const bool isMove = c == "move";
        // "F" or "F+N" / "F-N": the fraction F of the inside's width (height), N pixels on.
        auto coordinate = [](const QString& word, int size) {
            const qsizetype sign = word.indexOf(QRegularExpression("[+-]"), 1);
            const double f = (sign < 0 ? word : word.left(sign)).toDouble();
            const double n = sign < 0 ? 0 : word.mid(sign).toDouble();
            return std::round(f * size) + n;
        };
        const QPointF p(coordinate(w.value(isMove ? 2 : 3), window.width()),
                        coordinate(w.value(isMove ? 3 : 4), window.height()));
        const Qt::MouseButton b = isMove ? Qt::NoButton : button(w.value(2).toInt());
        const QEvent::Type type = mouseEventType(c, b);
        const QWidget* under = window.childAt(p.toPoint());
        const QPointF g = window.mapToGlobal(p);
        std::fprintf(stderr, "plenova: at %s %g %g on %s screen %g %g\n", qPrintable(c), p.x(),
                     p.y(), under ? qPrintable(under->objectName()) : "(none)", g.x(), g.y());
        QWindow* handle = window.windowHandle();
        if (!handle) return;
        // The pointer itself goes where it moves: what opens at the cursor opens there.
        if (isMove) QCursor::setPos(window.mapToGlobal(p).toPoint());
        QMouseEvent e(type, p, window.mapToGlobal(p), b, held, Qt::NoModifier);
        QApplication::sendEvent(handle, &e);
    }
    // "checked NAME": whether the tool is checked, and what its shown button shows.
    void reportChecked(const QString& name) {
        std::fprintf(stderr, "plenova: checked %s %s\n", qPrintable(name),
                     qPrintable(checkedOf(name)));
    }
    QString checkedOf(const QString& name) const {
        QAction* action = firstAction(name.toStdString());
        const auto* button = qobject_cast<QToolButton*>(shownTool(name.toStdString()));
        return QStringLiteral("action=%1 button=%2")
            .arg(!action               ? "none"
                 : action->isChecked() ? "1"
                                       : "0")
            .arg(!button               ? "none"
                 : button->isChecked() ? "1"
                                       : "0");
    }
    // "enabled NAME": whether the tool can be used, as its menu entry (action) and its shown
    // button show it: "action=A button=B".
    QString enabledOf(const QString& name) const {
        QAction* action = firstAction(name.toStdString());
        const QWidget* button = shownTool(name.toStdString());
        return QStringLiteral("action=%1 button=%2")
            .arg(!action ? "none" : action->isEnabled() ? "1" : "0")
            .arg(!button ? "none" : button->isEnabled() ? "1" : "0");
    }
    // The first copy of a tool that has an action, and that action.
    platform::ToolAddress firstAddress(const std::string& name) const {
        platform::ToolModel& tools = window.shell().tools;
        const int master = tools.tool(name).masterIndex();
        for (const platform::ToolAddress& at : tools.copiesOf(master))
            if (window.toolBars()->actionOf(at)) return at;
        return {};
    }
    // What shows tool NAME on a shown band (of any of its copies): its button in a tool bar
    // first, else another widget of the tool (a box of a band), or null.
    QWidget* shownTool(const std::string& name) const {
        platform::ToolModel& tools = window.shell().tools;
        const int master = tools.tool(name).masterIndex();
        QWidget* other = nullptr;
        for (const platform::ToolAddress& at : tools.copiesOf(master)) {
            QAction* action = window.toolBars()->actionOf(at);
            if (!action) continue;
            for (QObject* o : action->associatedObjects()) {
                if (auto* bar = qobject_cast<QToolBar*>(o)) {
                    QWidget* button = bar->widgetForAction(action);
                    if (button && button->isVisible()) return button;
                } else if (auto* shown = qobject_cast<QWidget*>(o);
                           !other && shown && shown->isVisible() && !qobject_cast<QMenu*>(shown)) {
                    other = shown;
                }
            }
        }
        return other;
    }
    // The input defaults, as "defaults" writes them.
    QString defaultsText() const {
        const auto& d = window.shell().ws.input.InpSettei;
        return QString::asprintf("line=%d fill=%d style=%d size=%g font=", d.LineCr, d.PaintCr,
                                 static_cast<int>(d.PaintStyle),
                                 static_cast<double>(d.FontSize)) +
               QString::fromStdString(d.FontName);
    }
    // The objects of the current page by kind, as "counts" writes them ("ZU=n MC=n AS=n KK=n
    // GT=n"); empty without a current page.
    QString countsText() const {
        const auto& doc = window.shell().ws.document();
        if (!doc.hasPage(doc.CurPageNo)) return {};
        const auto& page = doc.curPage();
        return QStringLiteral("ZU=%1 MC=%2 AS=%3 KK=%4 GT=%5")
            .arg(page.ZuCount)
            .arg(page.McCount)
            .arg(page.AsCount)
            .arg(page.KkCount)
            .arg(page.GtCount);
    }
    QAction* firstAction(const std::string& name) const {
        return window.toolBars()->actionOf(firstAddress(name));
    }
    // Runs commands up to the next wait.
    void step(const std::shared_ptr<Player>& self) {
        while (next < lines.size()) {
            const QStringList w = lines[next++].simplified().split(' ');
            const QString& c = w.value(0);
            if (c == "press") {
                const Qt::MouseButton b = button(w.value(1).toInt());
                held |= b;
                send(QEvent::MouseButtonPress, b, at(w, 2), keys(w.value(4)));
            } else if (c == "dblclick") {
                // The second press of a double click (its release follows as "release").
                const Qt::MouseButton b = button(w.value(1).toInt());
                held |= b;
                send(QEvent::MouseButtonDblClick, b, at(w, 2), keys(w.value(4)));
            } else if (c == "move") {
                send(QEvent::MouseMove, Qt::NoButton, at(w, 1), keys(w.value(3)));
            } else if (c == "release") {
                const Qt::MouseButton b = button(w.value(1).toInt());
                held &= ~Qt::MouseButtons(b);
                send(QEvent::MouseButtonRelease, b, at(w, 2), keys(w.value(4)));
            } else if (c == "wheel") {
                QWidget* plan = window.plan();
                const QPointF p = at(w, 2);
                QWheelEvent e(p, plan->mapToGlobal(p), QPoint(), QPoint(0, w.value(1).toInt()),
                              held, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(plan, &e);
            } else if (c == "tool") {
                window.runCommand(w.value(1).toStdString());
                // The user's next action meets the window as it shows after the command.
                settle();
            } else if (c == "grab") {
                window.plan()->repaint();
                window.plan()->retained().save(w.value(1), "PNG");
            } else if (c == "dialog") {
                AnswerDialog(w.value(1), 100);
            } else if (c == "visible") {
                ReportVisible(w.value(1));
            } else if (c == "report") {
                const auto& ws = window.shell().ws;
                std::fprintf(stderr, "plenova: input selected=%zu zoom=%.2f\n",
                             ws.SelectObjects.size(), static_cast<double>(ws.ZoomPer));
            } else if (c == "dropdown" || c == "click" || c == "pixel") {
                QAction* action = firstAction(w.value(1).toStdString());
                if (!action) {
                    std::fprintf(stderr, "plenova: no tool %s\n", qPrintable(w.value(1)));
                } else if (c == "dropdown") {
                    window.toolBars()->openDropDown(firstAddress(w.value(1).toStdString()));
                } else if (c == "click") {
                    action->trigger();
                } else {
                    const QImage icon = action->icon().pixmap(16, 16).toImage();
                    const QColor px = icon.pixelColor(w.value(2).toInt(), w.value(3).toInt());
                    std::fprintf(stderr, "plenova: pixel %s %d %d = %d %d %d\n",
                                 qPrintable(w.value(1)), w.value(2).toInt(), w.value(3).toInt(),
                                 px.red(), px.green(), px.blue());
                }
            } else if (c == "choose") {
                const QString entry = lines[next - 1].section(' ', 2);
                auto* combo = window.findChild<QComboBox*>(w.value(1));
                int i = combo ? combo->findText(entry) : -1;
                // An entry that stands among blanks is found also by its text without them.
                for (int k = 0; combo && i < 0 && k < combo->count(); ++k)
                    if (combo->itemText(k).trimmed() == entry.trimmed()) i = k;
                if (i < 0) {
                    std::fprintf(stderr, "plenova: no entry %s\n", qPrintable(entry));
                } else if (combo->isVisible()) {
                    combo->setCurrentIndex(i);
                    emit combo->activated(i);
                }
            } else if (c == "combo") {
                // "combo NAME": the entries of a combo box, the one shown and whether it shows.
                ReportCombo(window, w.value(1));
            } else if (c == "defaults") {
                std::fprintf(stderr, "plenova: defaults %s\n", qPrintable(defaultsText()));
            } else if (c == "answer") {
                // The next input box gets this text and is confirmed.
                const QString text = lines[next - 1].simplified().section(' ', 1);
                auto* poll = new QTimer(&window);
                QObject::connect(poll, &QTimer::timeout, poll, [poll, text] {
                    if (auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                        d->setTextValue(text);
                        d->accept();
                        poll->deleteLater();
                    }
                });
                poll->start(20);
            } else if (c == "type") {
                // Keys typed into the edit box (or typing combo box) NAME, then Enter.
                QLineEdit* edit = window.findChild<QLineEdit*>(w.value(1));
                if (auto* combo = window.findChild<QComboBox*>(w.value(1)))
                    if (combo->isEditable()) edit = combo->lineEdit();
                if (!edit) {
                    std::fprintf(stderr, "plenova: no box %s\n", qPrintable(w.value(1)));
                } else {
                    edit->setFocus();
                    edit->selectAll();
                    for (const QChar ch : lines[next - 1].simplified().section(' ', 2, -1)) {
                        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
                        QApplication::sendEvent(edit, &press);
                    }
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QApplication::sendEvent(edit, &enter);
                }
            } else if (c == "clipboard") {
                // Another program puts this text on the clipboard.
                QApplication::clipboard()->setText(
                    lines[next - 1].simplified().section(' ', 1, -1));
            } else if (c == "clippicture") {
                // "clippicture MIME PATH": another program offers the file's bytes as a picture
                // of that type.
                QFile file(w.value(2));
                if (file.open(QIODevice::ReadOnly)) {
                    auto* data = new QMimeData;
                    data->setData(w.value(1), file.readAll());
                    QApplication::clipboard()->setMimeData(data);
                }
            } else if (c == "counts") {
                if (const QString counts = countsText(); !counts.isEmpty())
                    std::fprintf(stderr, "plenova: objects %s\n", qPrintable(counts));
            } else if (c == "at") {
                atCommand(w);
            } else if (c == "checked") {
                reportChecked(w.value(1));
            } else if (c == "enabled") {
                std::fprintf(stderr, "plenova: enabled %s %s\n", qPrintable(w.value(1)),
                             qPrintable(enabledOf(w.value(1))));
            } else if (c == "mapping" || (c == "await" && w.value(1) == "mapping")) {
                // "await mapping": as "mapping", once the plan stands at another place or has
                // another size than at the last "mapping" line and shows its page drawn at it
                // (or after a while, as it is then), e.g. after a band came or went.
                const auto& ws = window.shell().ws;
                PlanSurface* plan = window.plan();
                const QPoint o = plan->mapTo(&window, QPoint(0, 0));
                const QRect place(o, plan->size());
                if (c == "await") {
                    if (!awaiting.isValid()) awaiting.start();
                    // Drawn at its size, and that picture painted on the screen.
                    const bool drawn = ws.RefreshFlg == 0 && plan->retained().size() == plan->size() &&
                                       planShown->repaints == plan->fullRepaints() &&
                                       planShown->size == plan->size();
                    if ((place == lastPlanPlace || !drawn) && awaiting.elapsed() < kAwaitMs) {
                        --next;
                        QTimer::singleShot(50, [self] { self->step(self); });
                        return;
                    }
                    awaiting.invalidate();
                }
                lastPlanPlace = place;
                const QString text = mappingText();
                std::fprintf(stderr, "plenova: mapping %s\n", qPrintable(text));
                reported[QStringLiteral("mapping")] = text;
            } else if (c == "await" && w.value(1) == "changed") {
                // "await changed state PATH", "await changed mapping": as the line after
                // "changed", once what it writes differs from what it wrote last and no button
                // is held (a minute at most: then as it is), e.g. after a click through the window
                // system.
                const QString key = w.mid(2).join(' ');
                const bool mapping = w.value(2) == "mapping";
                const QString path = w.value(3);
                QWidget* target = nullptr;
                if (!mapping)
                    target = path.startsWith("tool:")   ? shownTool(path.mid(5).toStdString())
                             : path.startsWith("main/") ? window.findChild<QWidget*>(path.mid(5))
                                                        : topWidget(path);
                const QString now = mapping ? mappingText() : StateOf(target);
                if (!awaiting.isValid()) awaiting.start();
                if ((now == reported.value(key) ||
                     QGuiApplication::mouseButtons() != Qt::NoButton) &&
                    awaiting.elapsed() < kAwaitMs) {
                    --next;
                    QTimer::singleShot(50, [self] { self->step(self); });
                    return;
                }
                awaiting.invalidate();
                reported[key] = now;
                if (mapping)
                    std::fprintf(stderr, "plenova: mapping %s\n", qPrintable(now));
                else
                    ReportState(path, target);
            } else if (c == "top") {
                // Where a window stands ("geometry") is read once it shows in its place (a
                // minute at most).
                if (w.value(2) == "geometry") {
                    QWidget* target = topWidget(w.value(1));
                    if (!settling.isValid()) settling.start();
                    if (target && !ShownInPlace(target->window()) &&
                        settling.elapsed() < kAwaitMs) {
                        --next;
                        QTimer::singleShot(50, [self] { self->step(self); });
                        return;
                    }
                    settling.invalidate();
                }
                topCommand(w);
            } else if (c == "cursor") {
                QCursor::setPos(window.plan()->mapToGlobal(at(w, 1).toPoint()));
            } else if (c == "popup") {
                QMenu* menu = window.toolBars()->menuOf(w.value(1).toStdString());
                const QScreen* screen = QGuiApplication::primaryScreen();
                if (menu && screen) {
                    const QRect g = screen->geometry();
                    const QPoint p(g.x() + static_cast<int>(w.value(2).toDouble() * g.width()),
                                   g.y() + static_cast<int>(w.value(3).toDouble() * g.height()));
                    menu->popup(p);
                    std::fprintf(stderr, "plenova: popup %s %s\n", qPrintable(w.value(1)),
                                 qPrintable(RectText(menu->geometry())));
                } else {
                    std::fprintf(stderr, "plenova: no popup %s\n", qPrintable(w.value(1)));
                }
            } else if (c == "bars") {
                for (QToolBar* bar : window.findChildren<QToolBar*>()) {
                    if (!bar->isVisible()) continue;
                    int hidden = 0;
                    for (QAction* a : bar->actions()) {
                        if (!a->isVisible() || a->isSeparator()) continue;
                        const QWidget* shown = bar->widgetForAction(a);
                        if (!shown || !shown->isVisible()) ++hidden;
                    }
                    std::fprintf(stderr, "plenova: bar %s hidden=%d %s\n",
                                 qPrintable(bar->objectName()), hidden,
                                 qPrintable(RectText(bar->geometry())));
                }
            } else if (c == "layout") {
                // Once what the last click asked for has run (the repaint whose refresh of the
                // tools shows the selection's bands may still wait in the queue, and the rows
                // those bands take are laid out a turn of the event loop later), every shown
                // window stands in its place and the layouts asked for have been done (a minute
                // at most): the places as they stay.
                settle();
                bool inPlace = true;
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top->isVisible() && !top->isMinimized() && !ShownInPlace(top))
                        inPlace = false;
                if (!settling.isValid()) settling.start();
                if (!inPlace && settling.elapsed() < kAwaitMs) {
                    --next;
                    QTimer::singleShot(50, [self] { self->step(self); });
                    return;
                }
                settling.invalidate();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                layout();
            } else if (c == "hits") {
                // Every window of the program as it shows now.
                for (QWidget* top : ShownWindows()) ReportHits(*top);
                std::fprintf(stderr, "plenova: hits done\n");
            } else if (c == "cells") {
                for (QWidget* top : ShownWindows()) ReportCutCells(*top);
            } else if (c == "where" && w.value(1).startsWith("menu:")) {
                // "where menu:NAME": where the entry NAME shows, in the menu bar or in a menu that
                // is open, once it shows (a minute at most; "plenova: where menu:NAME none" then).
                const QString name = w.value(1).mid(5);
                std::optional<QPoint> at;
                if (QMenuBar* bar = window.menuBar(); bar->isVisible()) {
                    for (QAction* a : bar->actions())
                        if (a->objectName() == name && a->isVisible())
                            at = bar->mapToGlobal(bar->actionGeometry(a).center());
                }
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    auto* menu = qobject_cast<QMenu*>(top);
                    if (at || !menu || !menu->isVisible()) continue;
                    for (QAction* a : menu->actions())
                        if (a->objectName() == name && a->isVisible())
                            at = menu->mapToGlobal(menu->actionGeometry(a).center());
                }
                if (!polling.isValid()) polling.start();
                if (!at && polling.elapsed() < kAwaitMs) {
                    --next;
                    QTimer::singleShot(50, [self] { self->step(self); });
                    return;
                }
                polling.invalidate();
                if (at)
                    std::fprintf(stderr, "plenova: where %s %d %d\n", qPrintable(w.value(1)),
                                 at->x(), at->y());
                else
                    std::fprintf(stderr, "plenova: where %s none\n", qPrintable(w.value(1)));
            } else if (c == "where" || c == "state") {
                // "where PATH [I [J]]": where a control shows on the screen; "state PATH": what it
                // holds. PATH: "tool:NAME" a tool of the bands, "main/NAME" a widget of the main
                // window, "WINDOW/NAME" one of another window.
                const QString path = w.value(1);
                QWidget* target = nullptr;
                if (path.startsWith("tool:")) {
                    target = shownTool(path.mid(5).toStdString());
                } else if (path.startsWith("main/")) {
                    target = window.findChild<QWidget*>(path.mid(5));
                } else {
                    target = topWidget(path);
                }
                // A place once the control's window (for an entry of a combo box's open list,
                // the list's window) shows in its place (a minute at most).
                if (c == "where") {
                    if (!settling.isValid()) settling.start();
                    const QWidget* list = OpenListOf(target, w.value(2));
                    const QWidget* holder = list ? list : target ? target->window() : nullptr;
                    if (target && target->isVisible() && !ShownInPlace(holder) &&
                        settling.elapsed() < kAwaitMs) {
                        --next;
                        QTimer::singleShot(50, [self] { self->step(self); });
                        return;
                    }
                    settling.invalidate();
                    ReportWhere(w.mid(1).join(' '), target);
                } else {
                    ReportState(path, target);
                    reported[QStringLiteral("state ") + path] = StateOf(target);
                }
            } else if (c == "await" && w.value(1) == "focus") {
                // "await focus = WINDOW WIDGET": as "focus", once that window has the keyboard
                // and that widget of it takes the keys (or after a while, as it is then).
                const QString want = w.mid(3).join(' ');
                auto keyboard = [this]() -> QWidget& {
                    QWidget* active = QApplication::activeWindow();
                    return active ? *active : static_cast<QWidget&>(window);
                };
                // One word: only the window is waited for, whichever widget of it has the keys.
                const auto holds = [&want](const QWidget& active) {
                    return want.contains(' ') ? FocusText(active) == want
                                              : WidgetName(&active) == want;
                };
                if (!awaiting.isValid()) awaiting.start();
                if (!holds(keyboard()) && awaiting.elapsed() < kAwaitMs) {
                    --next;
                    QTimer::singleShot(50, [self] { self->step(self); });
                    return;
                }
                awaiting.invalidate();
                ReportFocus(keyboard());
            } else if (c == "await" && w.value(1) == "camera") {
                // "await camera": as "camera", once the camera is another than the last "camera"
                // line wrote and no button is held (or after a while, as it is then), e.g. after
                // keys typed or a button held through the window system.
                if (!awaiting.isValid()) awaiting.start();
                if ((CameraText(window) == lastCamera ||
                     QGuiApplication::mouseButtons() != Qt::NoButton) &&
                    awaiting.elapsed() < kAwaitMs) {
                    --next;
                    QTimer::singleShot(50, [self] { self->step(self); });
                    return;
                }
                awaiting.invalidate();
                lastCamera = CameraText(window);
                std::fprintf(stderr, "plenova: camera %s\n", qPrintable(lastCamera));
            } else if (c == "await" && (w.value(1) == "defaults" || w.value(1) == "shown" ||
                                        w.value(1) == "selected")) {
                // "await defaults TEXT": as "defaults", once its line holds TEXT; "await shown
                // WIN": once the window WIN shows on the screen (the window system maps a new
                // window a moment after the program shows it); "await selected N": as "report",
                // once N objects are selected. Each after a while as it is.
                const bool shown = w.value(1) == "shown";
                const bool selected = w.value(1) == "selected";
                const QString want = w.mid(2).join(' ');
                const auto& ws = window.shell().ws;
                auto reached = [&] {
                    if (selected) return ws.SelectObjects.size() == want.toULongLong();
                    if (!shown) return defaultsText().contains(want);
                    const QWidget* top = topWidget(want);
                    const QWindow* handle = top ? top->windowHandle() : nullptr;
                    return handle && handle->isExposed();
                };
                if (!awaiting.isValid()) awaiting.start();
                if (!reached() && awaiting.elapsed() < kAwaitMs) {
                    --next;
                    QTimer::singleShot(50, [self] { self->step(self); });
                    return;
                }
                awaiting.invalidate();
                if (selected)
                    std::fprintf(stderr, "plenova: input selected=%zu zoom=%.2f\n",
                                 ws.SelectObjects.size(), static_cast<double>(ws.ZoomPer));
                else if (shown)
                    std::fprintf(stderr, "plenova: shown %s %s\n", qPrintable(want),
                                 reached() ? "yes" : "no");
                else
                    std::fprintf(stderr, "plenova: defaults %s\n", qPrintable(defaultsText()));
            } else if (c == "await" && w.value(1) == "closed") {
                // "await closed WIN MS": once the window WIN (a dialog a "top … click" opened,
                // answered by "modal" lines meanwhile) has shown and is no longer shown, or
                // after MS ms. "await closed modal MS": the same of whatever modal dialogs the
                // click opened, one after the other.
                if (!awaiting.isValid()) {
                    awaiting.start();
                    windowSeen = false;
                }
                const bool shown = w.value(2) == QStringLiteral("modal")
                                       ? QApplication::activeModalWidget() != nullptr
                                       : topWidget(w.value(2)) != nullptr;
                windowSeen = windowSeen || shown;
                if ((shown || !windowSeen) && awaiting.elapsed() < w.value(3).toInt()) {
                    --next;
                    QTimer::singleShot(50, [self] { self->step(self); });
                    return;
                }
                awaiting.invalidate();
                std::fprintf(stderr, "plenova: closed %s %s\n", qPrintable(w.value(2)),
                             shown ? "no" : "yes");
            } else if (c == "await" && w.value(1) == "drops") {
                // "await drops N MS": once N drops of the window system have been handled (or
                // after MS ms); writes "plenova: drops N on WIDGET".
                if (!awaiting.isValid()) awaiting.start();
                if (answers->input->drops() < w.value(2).toInt() &&
                    awaiting.elapsed() < w.value(3).toInt()) {
                    --next;
                    QTimer::singleShot(50, [self] { self->step(self); });
                    return;
                }
                awaiting.invalidate();
                std::fprintf(stderr, "plenova: drops %d on %s\n", answers->input->drops(),
                             qPrintable(answers->input->dropTarget()));
            } else if (c == "clicks" || (c == "await" && w.value(1) == "clicks")) {
                // "clicks": the clicks the plan's tool has taken of its input so far and the
                // snap distance (plan mm) in which a click counts as on the same point; "await
                // clicks N" the same once the tool has taken N (or after a while, as it is then).
                const auto& ws = window.shell().ws;
                if (c == "await") {
                    if (!awaiting.isValid()) awaiting.start();
                    if (ws.input.ClickNum != w.value(2).toInt() && awaiting.elapsed() < kAwaitMs) {
                        --next;
                        QTimer::singleShot(50, [self] { self->step(self); });
                        return;
                    }
                    awaiting.invalidate();
                }
                std::fprintf(stderr, "plenova: clicks %d snap %.6f\n", int(ws.input.ClickNum),
                             static_cast<double>(ws.SnapDist));
            } else if (c == "await" && w.value(1) == "counts") {
                // "await counts WANT": as "counts", once they show WANT ("ZU=4"; or after a
                // while, as they are then): the line runs again until then.
                const QString counts = countsText();
                if (!awaiting.isValid()) awaiting.start();
                if (!counts.split(' ').contains(w.value(2)) && awaiting.elapsed() < kAwaitMs) {
                    --next;
                    QTimer::singleShot(50, [self] { self->step(self); });
                    return;
                }
                awaiting.invalidate();
                if (!counts.isEmpty())
                    std::fprintf(stderr, "plenova: objects %s\n", qPrintable(counts));
            } else if (c == "await" && w.value(1) != "pad") {
                // "await state PATH = WANT": as "state PATH", once it holds WANT (or after a
                // while, as it is then): the line runs again until then.
                const QString line = w.mid(1).join(' ');
                const QString path = line.section(QStringLiteral(" = "), 0, 0).section(' ', 1);
                const QString want = line.section(QStringLiteral(" = "), 1);
                if (w.value(1) == "enabled" || w.value(1) == "checked") {
                    // "await enabled NAME = WANT", "await checked NAME = WANT": as "enabled NAME"
                    // or "checked NAME", once it shows WANT.
                    const bool enabled = w.value(1) == "enabled";
                    const QString now = enabled ? enabledOf(path) : checkedOf(path);
                    if (!awaiting.isValid()) awaiting.start();
                    if (now != want && awaiting.elapsed() < kAwaitMs) {
                        --next;
                        QTimer::singleShot(50, [self] { self->step(self); });
                        return;
                    }
                    awaiting.invalidate();
                    std::fprintf(stderr, "plenova: %s %s %s\n", enabled ? "enabled" : "checked",
                                 qPrintable(path), qPrintable(now));
                    continue;
                }
                QWidget* target = path.startsWith("tool:") ? shownTool(path.mid(5).toStdString())
                                  : path.startsWith("main/")
                                      ? window.findChild<QWidget*>(path.mid(5))
                                      : topWidget(path);
                if (!awaiting.isValid()) awaiting.start();
                if (StateOf(target) != want && awaiting.elapsed() < kAwaitMs) {
                    --next;
                    QTimer::singleShot(50, [self] { self->step(self); });
                    return;
                }
                awaiting.invalidate();
                ReportState(path, target);
            } else if (c == "focus") {
                // "focus": the widget that takes the keys of the window that has the keyboard
                // (of the main window when none has it).
                QWidget* active = QApplication::activeWindow();
                ReportFocus(active ? *active : static_cast<QWidget&>(window));
            } else if (c == "repaint") {
                // "repaint": the page repainted as the program repaints it; "plenova: repainted"
                // once the repaint has run.
                PlanSurface* plan = window.plan();
                auto connection = std::make_shared<QMetaObject::Connection>();
                *connection =
                    QObject::connect(plan, &PlanSurface::repainted, plan, [self, connection] {
                        QObject::disconnect(*connection);
                        std::fprintf(stderr, "plenova: repainted\n");
                        QTimer::singleShot(0, [self] { self->step(self); });
                    });
                window.shell().ws.RefreshFlg = -1;
                window.repaint();
                return;
            } else if (c == "ends") {
                // "ends PATH [top | until MS]" as "modal ends" for a list of a window that is no
                // modal dialog (PATH as for "where").
                QWidget* list = w.value(1).startsWith("main/")
                                    ? window.findChild<QWidget*>(w.value(1).mid(5))
                                    : topWidget(w.value(1));
                // Once its window shows in its place, for a drag or click at what it reports.
                if (!settling.isValid()) settling.start();
                if (list && !ShownInPlace(list->window()) && settling.elapsed() < kAwaitMs) {
                    --next;
                    QTimer::singleShot(50, [self] { self->step(self); });
                    return;
                }
                settling.invalidate();
                if (w.value(2) == "follow" || w.value(2) == "picked") {
                    bool done = false;
                    if (w.value(2) == "follow") {
                        done = FollowEnds(following, w.value(1), list, w.value(3).toInt(),
                                          *answers->input);
                    } else {
                        if (!polling.isValid()) polling.start();
                        const bool picked = TopPicked(list);
                        done = picked || polling.elapsed() >= w.value(3).toInt();
                        if (done) {
                            polling.invalidate();
                            std::fprintf(stderr, "plenova: picked %s %s\n", qPrintable(w.value(1)),
                                         picked ? "yes" : "no");
                        }
                    }
                    if (!done) {
                        // Looked at often: the report comes right after the act it follows.
                        --next;
                        QTimer::singleShot(10, [self] { self->step(self); });
                        return;
                    }
                    continue;
                }
                const bool until = w.value(2) == "until";
                if (!polling.isValid()) polling.start();
                if (polling.elapsed() < (until ? w.value(3).toInt() : kAwaitMs) &&
                    !(until ? EndsShown(list) && answers->input->rested(kRestMs)
                            : HasEntries(list))) {
                    --next;
                    QTimer::singleShot(50, [self] { self->step(self); });
                    return;
                }
                polling.invalidate();
                ReportEnds(w.value(1), list, w.value(2) == "top");
                following.keep(list);
            } else if (c == "camera") {
                // The 3D camera: azimuth, tilt, distance, pan, and the walk camera's eye and
                // target; an "await camera" waits for a camera other than this one.
                lastCamera = CameraText(window);
                std::fprintf(stderr, "plenova: camera %s\n", qPrintable(lastCamera));
            } else if (c == "memory") {
                // "memory": the process's peak resident memory so far.
                long long peakKb = -1;
                QFile status(QStringLiteral("/proc/self/status"));
                if (status.open(QIODevice::ReadOnly))
                    for (const QByteArray& line : status.readAll().split('\n'))
                        if (line.startsWith("VmHWM:"))
                            peakKb = line.mid(6).trimmed().split(' ').value(0).toLongLong();
                std::fprintf(stderr, "plenova: memory peak=%lld\n", peakKb);
            } else if (c == "mark") {
                std::fprintf(stderr, "plenova: mark %s\n",
                             qPrintable(lines[next - 1].simplified().section(' ', 1)));
            } else if (c == "pagetabs") {
                // "pagetabs": the page tabs as shown, the selected one and the current page.
                const QTabBar* tabs = window.tabStrip()->tabBar();
                QStringList captions;
                for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
                std::fprintf(stderr, "plenova: pagetabs selected=%d page=%d tabs=%s\n",
                             tabs->currentIndex() + 1, window.shell().doc.CurPageNo,
                             qPrintable(captions.join('|')));
            } else if (c == "caption") {
                std::fprintf(stderr, "plenova: caption %llu %s\n",
                             static_cast<unsigned long long>(window.winId()),
                             qPrintable(window.windowTitle()));
            } else if (c == "modal") {
                answers->modal.push_back({w.value(1), w.mid(2).join(' ')});
            } else if (c == "objects") {
                const auto& page = window.shell().doc.curPage();
                std::fprintf(stderr, "plenova: page objects=%d levels=%d\n",
                             static_cast<int>(page.ZuCount), static_cast<int>(page.KaiCount));
            } else if (c == "backup") {
                // "backup N": N minutes of the auto-backup timer pass (ticks only while it runs).
                shell::AutoBackup& backup = window.shell().backup;
                for (int i = 0; i < w.value(1).toInt(); ++i)
                    if (backup.timerActive()) backup.Timer1_Timer();
                std::fprintf(
                    stderr, "plenova: backup %s\n",
                    backup.BackupFilePath.empty() ? "(none)" : backup.BackupFilePath.c_str());
            } else if (c == "clock") {
                // "clock LABEL": the time on a steady clock, in ms, for timed runs of the program;
                // then the processor time used so far by this (the main) thread and by the whole
                // program, in ms, which a loaded machine does not stretch.
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                const auto cpuMs = [](clockid_t id) {
                    timespec t{};
                    clock_gettime(id, &t);
                    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
                };
                std::fprintf(
                    stderr, "plenova: clock %s %lld cpu %lld %lld\n", qPrintable(w.value(1)),
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::milliseconds>(now).count()),
                    cpuMs(CLOCK_THREAD_CPUTIME_ID), cpuMs(CLOCK_PROCESS_CPUTIME_ID));
            } else if (c == "pad" || (c == "await" && w.value(1) == "pad")) {
                // "pad": the scroll pad's presses, steps and held button, and the steps and
                // time of the press held now or last; "pad wait" first waits until a press after
                // the last report has been released; "await pad N MS" until a button held has
                // made N steps (or MS ms have passed).
                auto* pad = window.findChild<dialogs::ScrollPad*>();
                const auto print = [pad] {
                    std::fprintf(stderr,
                                 "plenova: pad presses=%d steps=%d held=%d press=%d hold=%lld\n",
                                 pad->presses(), pad->steps(), pad->held(), pad->pressSteps(),
                                 static_cast<long long>(pad->heldFor().count()));
                };
                const auto report = [self, pad, print] {
                    self->padPresses = pad->presses();
                    print();
                };
                if (pad == nullptr) {
                    std::fprintf(stderr, "plenova: pad none\n");
                } else if (c == "await") {
                    if (!awaiting.isValid()) awaiting.start();
                    if ((pad->held() < 0 || pad->pressSteps() < w.value(2).toInt()) &&
                        awaiting.elapsed() < w.value(3).toInt()) {
                        --next;
                        QTimer::singleShot(20, [self] { self->step(self); });
                        return;
                    }
                    awaiting.invalidate();
                    // The press still held is the one a "pad wait" after this waits for.
                    print();
                } else if (w.value(1) != "wait") {
                    report();
                } else {
                    auto* poll = new QTimer(&window);
                    QObject::connect(poll, &QTimer::timeout, poll, [self, poll, pad, report] {
                        if (pad->presses() <= self->padPresses || pad->held() >= 0) return;
                        poll->deleteLater();
                        report();
                        self->step(self);
                    });
                    poll->start(20);
                    return;
                }
            } else if (c == "placed") {
                // "placed": waits until every shown window that waits for the window manager's
                // frame to take its place again has taken it (a minute at most).
                auto* poll = new QTimer(&window);
                auto waited = std::make_shared<QElapsedTimer>();
                waited->start();
                auto settled = std::make_shared<int>(0);
                QObject::connect(poll, &QTimer::timeout, poll, [self, poll, waited, settled] {
                    bool waiting = false;
                    for (QWidget* top : QApplication::topLevelWidgets())
                        if (top->isVisible() &&
                            top->findChild<QObject*>(QStringLiteral("plenovaFrameWatch"),
                                                     Qt::FindDirectChildrenOnly))
                            waiting = true;
                    // The place is taken on the turn after the frame came: one poll more.
                    *settled = waiting ? 0 : *settled + 1;
                    if (*settled < 2 && waited->elapsed() < kAwaitMs) return;
                    poll->deleteLater();
                    self->step(self);
                });
                poll->start(20);
                return;
            } else if (c == "nextpaint") {
                // "nextpaint": waits until the plan has redrawn its page after this line, as the
                // program redraws it on its own (nothing here asks for it; a minute at most).
                const int drawn = window.plan()->fullRepaints();
                QPointer<PlanSurface> watched = window.plan();
                auto* poll = new QTimer(&window);
                auto waited = std::make_shared<QElapsedTimer>();
                waited->start();
                QObject::connect(poll, &QTimer::timeout, poll, [self, poll, watched, drawn, waited] {
                    const bool shown = watched && watched->fullRepaints() > drawn;
                    if (!shown && waited->elapsed() < kAwaitMs) return;
                    poll->deleteLater();
                    std::fprintf(stderr, "plenova: nextpaint %s\n", shown ? "drawn" : "none");
                    self->step(self);
                });
                poll->start(20);
                return;
            } else if (c == "nextframe") {
                // "nextframe": waits until the 3D view has drawn a frame after this line (a minute
                // at most).
                view3d::View3DWidget* view = window.view3d();
                if (view == nullptr) {
                    std::fprintf(stderr, "plenova: nextframe none\n");
                    continue;
                }
                const int drawn = view->framesDrawn();
                QPointer<view3d::View3DWidget> watched = view;
                auto* poll = new QTimer(&window);
                auto waited = std::make_shared<QElapsedTimer>();
                waited->start();
                QObject::connect(poll, &QTimer::timeout, poll, [self, poll, watched, drawn, waited] {
                    const bool shown = watched && watched->framesDrawn() > drawn;
                    if (!shown && waited->elapsed() < kAwaitMs) return;
                    poll->deleteLater();
                    if (shown)
                        std::fprintf(stderr, "plenova: nextframe drawn\n");
                    else
                        std::fprintf(stderr, "plenova: nextframe none\n");
                    self->step(self);
                });
                poll->start(20);
                return;
            } else if (c == "wait") {
                QTimer::singleShot(w.value(1).toInt(), [self] { self->step(self); });
                return;
            } else if (c == "hold") {
                if (answers->holding(hold)) {
                    --next;
                    QTimer::singleShot(20, [self] { self->step(self); });
                    return;
                }
            }
        }
        if (done) done();
    }
};

}  // namespace

std::shared_ptr<ScriptAnswers> StartTestScriptAnswers(const std::string& path) {
    auto answers = std::make_shared<ScriptAnswers>();
    if (!path.empty()) answers->goDir = QFileInfo(QString::fromStdString(path)).absolutePath();
    answers->input = new InputWatch(qApp);
    qApp->installEventFilter(answers->input);
    QFile f(QString::fromStdString(path));
    if (f.open(QIODevice::ReadOnly)) {
        const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        if (lines.contains(QStringLiteral("started"))) {
            for (const QString& line : lines) {
                if (line == QStringLiteral("started")) break;
                const QStringList w = line.simplified().split(' ');
                if (w.value(0) == "modal")
                    answers->modal.push_back({w.value(1), w.mid(2).join(' ')});
            }
        }
    }
    // Modal dialogs run their own loops: a timer answers them from there.
    auto* watcher = new QTimer(qApp);
    QObject::connect(watcher, &QTimer::timeout, [answers] { answers->answerModal(); });
    watcher->start(50);
    return answers;
}

void RunTestScript(MainWindow& window, const std::string& path, std::function<void()> done,
                   std::shared_ptr<ScriptAnswers> answers) {
    QFile f(QString::fromStdString(path));
    if (!answers) answers = StartTestScriptAnswers(std::string());
    answers->goDir = QFileInfo(f).absolutePath();
    auto player = std::make_shared<Player>(window, std::move(done), std::move(answers));
    if (PlanSurface* plan = window.plan())
        QObject::connect(plan, &PlanSurface::painted, plan, [shown = player->planShown, plan] {
            shown->repaints = plan->fullRepaints();
            shown->size = plan->size();
        });
    if (f.open(QIODevice::ReadOnly))
        player->lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    // The lines up to "started" answered the dialogs of start-up.
    const int started = static_cast<int>(player->lines.indexOf(QStringLiteral("started")));
    if (started >= 0) player->next = started + 1;
    player->step(player);
}

}  // namespace plenova::app
