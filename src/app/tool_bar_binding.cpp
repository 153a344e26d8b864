#include "app/tool_bar_binding.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QSpacerItem>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>
#include <limits>

#include "dialogs/placement.h"
#include "platform/qt/qt_text.h"

namespace plenova::app {

using platform::BandKind;
using platform::BandProperty;
using platform::ToolAddress;
using platform::ToolKind;
using platform::ToolProperty;
using platform::ToolRef;

namespace {

// The one combo box of the tool bar that takes typing as well as a choice.
bool TypingCombo(const std::string& name) {
    return name == "textSize";
}

QString Q(const std::string& s) {
    return platform::QtText(s);
}

QIcon IconOf(const platform::ToolPicture& p) {
    if (p.pixels.empty() || p.width <= 0 || p.height <= 0 ||
        p.pixels.size() < static_cast<std::size_t>(p.width) * p.height)
        return {};
    QImage img(p.width, p.height, QImage::Format_ARGB32);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const int32_t c = p.pixels[static_cast<std::size_t>(y) * p.width + x];
            const bool clear = p.maskColor >= 0 && c == p.maskColor;
            img.setPixel(x, y, qRgba(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, clear ? 0 : 255));
        }
    return QIcon(QPixmap::fromImage(img));
}

// The drop-down a shared band was last opened from, kept on the band's menu.
constexpr const char* kOpener = "plenovaOpener";
qlonglong OpenerKey(ToolAddress at) {
    return (static_cast<qlonglong>(at.band) << 32) | static_cast<uint32_t>(at.index);
}

// The modal dialogs up raised over every other window of the program, each over the window it
// was opened from: the active one (a message over a dialog) ends on top.
void RaiseModalDialogs() {
    std::vector<QWidget*> chain;
    for (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible() && w->isModal();
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        chain.push_back(w);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->raise();
}

Qt::ToolBarArea AreaOf(int dockArea) {
    switch (dockArea) {
        case platform::DockBottom:
            return Qt::BottomToolBarArea;
        case platform::DockLeft:
            return Qt::LeftToolBarArea;
        case platform::DockRight:
            return Qt::RightToolBarArea;
        default:
            return Qt::TopToolBarArea;
    }
}

}  // namespace

ToolBarBinding::ToolBarBinding(platform::ToolModel& model, QMainWindow* window, QWidget* modeRows)
    : QObject(window), model_(model), window_(window), modeRows_(modeRows) {
    if (modeRows_) {
        auto* rows = new QVBoxLayout(modeRows_);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        modeRows_->setVisible(false);
    }
    bands_.resize(static_cast<std::size_t>(model_.bandCount()));
    for (int b = 0; b < model_.bandCount(); ++b) buildBand(b);
    model_.addObserver(this);
    window_->installEventFilter(this);
    requestRows();
}

ToolBarBinding::~ToolBarBinding() {
    model_.removeObserver(this);
}

void ToolBarBinding::buildBand(int b) {
    platform::BandRef band = model_.bandAt(b);
    switch (band.kind()) {
        case BandKind::MenuBar:
            bands_[b].menuBar = true;
            fillMenuBar(b);
            break;
        case BandKind::ToolBar: {
            auto* bar = new QToolBar(Q(band.caption()), window_);
            bar->setObjectName(Q(band.name()));
            bands_[b].bar = bar;
            bar->setProperty("plenovaBand", b);
            bar->installEventFilter(this);
            fillToolBar(b, bar);
            placeToolBar(b);
            floatToolBar(b);
            bar->setVisible(band.visible());
            break;
        }
        case BandKind::Popup:
            break;  // built when first shown or opened from another band
    }
}

void ToolBarBinding::noteOpener(ToolAddress at) {
    ToolRef tool = model_.bandAt(at.band).toolAt(at.index);
    if (QMenu* sub = menuOf(tool.opens())) sub->setProperty(kOpener, OpenerKey(at));
}

void ToolBarBinding::openDropDown(ToolAddress at) {
    ToolRef tool = model_.bandAt(at.band).toolAt(at.index);
    QMenu* sub = menuOf(tool.opens());
    if (!sub) return;
    noteOpener(at);
    emit sub->aboutToShow();
}

QMenu* ToolBarBinding::menuOf(int b) {
    if (b < 0 || b >= static_cast<int>(bands_.size())) return nullptr;
    if (!bands_[b].menu) {
        auto* menu = new QMenu(Q(model_.bandAt(b).caption()), window_);
        menu->setObjectName(Q(model_.bandAt(b).name()));
        bands_[b].menu = menu;
        connect(menu, &QMenu::aboutToShow, this, [this, b] { model_.userBandOpening(b); });
        fillMenu(b, menu);
    }
    return bands_[b].menu;
}

QMenu* ToolBarBinding::menuOf(std::string_view name) {
    platform::BandRef band = model_.band(name);
    return band ? menuOf(band.index()) : nullptr;
}

QAction* ToolBarBinding::actionOf(ToolAddress at) const {
    if (at.band < 0 || at.band >= static_cast<int>(bands_.size())) return nullptr;
    const auto& items = bands_[at.band].items;
    if (at.index < 0 || at.index >= static_cast<int>(items.size())) return nullptr;
    return items[at.index].action;
}

QWidget* ToolBarBinding::widgetOf(ToolAddress at) const {
    if (at.band < 0 || at.band >= static_cast<int>(bands_.size())) return nullptr;
    const auto& items = bands_[at.band].items;
    if (at.index < 0 || at.index >= static_cast<int>(items.size())) return nullptr;
    return items[at.index].widget;
}

QToolBar* ToolBarBinding::toolBarOf(int band) const {
    if (band < 0 || band >= static_cast<int>(bands_.size())) return nullptr;
    return bands_[band].bar;
}

QAction* ToolBarBinding::makeAction(int b, int i, QObject* parent) {
    ToolRef tool = model_.bandAt(b).toolAt(i);
    auto* action = new QAction(Q(tool.caption()), parent);
    action->setObjectName(Q(tool.name()));
    const ToolAddress at{b, i};
    connect(action, &QAction::triggered, this, [this, at] {
        model_.userClick(at);
        // Qt toggles a checkable action by itself; the model decides.
        applyState(at.band, at.index, ToolProperty::Checked);
    });
    if (!tool.opens().empty() && depth_ < 8) {
        platform::BandRef opened = model_.band(tool.opens());
        if (opened) {
            ++depth_;
            QMenu* sub = menuOf(opened.index());
            --depth_;
            if (sub) action->setMenu(sub);
            // Several drop-downs open one band: the one the user opened it from is told.
            if (sub && tool.kind() == ToolKind::DropDown) {
                connect(action, &QAction::hovered, this, [this, at] { noteOpener(at); });
                connect(sub, &QMenu::aboutToShow, this, [this, at, sub] {
                    if (sub->property(kOpener).toLongLong() == OpenerKey(at))
                        model_.userDropDownOpened(at);
                });
            }
        }
    }
    return action;
}

namespace {

// The list of a box narrower than its entries (the font box) opens as wide as its longest
// entry, whatever the style makes of a list (some open it only as wide as the box): every entry
// reads whole there.
void ListAsWideAsItsEntries(QComboBox& combo) {
    if (combo.sizeAdjustPolicy() == QComboBox::AdjustToContents) return;
    QAbstractItemView* list = combo.view();
    list->ensurePolished();
    int widest = 0;
    for (int row = 0; row < combo.count(); ++row)
        widest = std::max(widest, list->sizeHintForIndex(combo.model()->index(row, 0)).width());
    const QScrollBar* bar = list->verticalScrollBar();
    list->setMinimumWidth(widest + 2 * list->frameWidth() + (bar ? bar->sizeHint().width() : 0));
}

}  // namespace

void ToolBarBinding::fillMenu(int b, QMenu* menu) {
    platform::BandRef band = model_.bandAt(b);
    auto& items = bands_[b].items;
    items.assign(static_cast<std::size_t>(band.toolCount()), Item{});
    for (int i = 0; i < band.toolCount(); ++i) {
        ToolRef tool = band.toolAt(i);
        if (tool.beginsGroup() && i > 0) menu->addSeparator();
        QAction* action = makeAction(b, i, menu);
        if (tool.kind() == ToolKind::Label) action->setEnabled(false);
        menu->addAction(action);
        items[i].action = action;
        applyAll(b, i);
    }
}

void ToolBarBinding::fillMenuBar(int b) {
    QMenuBar* bar = window_->menuBar();
    platform::BandRef band = model_.bandAt(b);
    auto& items = bands_[b].items;
    items.assign(static_cast<std::size_t>(band.toolCount()), Item{});
    for (int i = 0; i < band.toolCount(); ++i) {
        QAction* action = makeAction(b, i, bar);
        bar->addAction(action);
        items[i].action = action;
        applyAll(b, i);
    }
}

void ToolBarBinding::fillToolBar(int b, QToolBar* bar) {
    platform::BandRef band = model_.bandAt(b);
    auto& items = bands_[b].items;
    items.assign(static_cast<std::size_t>(band.toolCount()), Item{});
    for (int i = 0; i < band.toolCount(); ++i) {
        ToolRef tool = band.toolAt(i);
        const ToolAddress at{b, i};
        if (tool.beginsGroup() && i > 0) bar->addSeparator();
        switch (tool.kind()) {
            case ToolKind::ComboBox: {
                auto* combo = new QComboBox(bar);
                combo->setObjectName(Q(tool.name()));
                // As wide as its longest entry (six characters at least): an entry is never
                // shown cut. The font box, whose list holds every installed family, keeps sixteen
                // characters whatever family is chosen (most families read whole): as wide as the
                // longest family it would spread the text band over two rows in the text input
                // on a laptop's screen. Its list opens as wide as the longest family.
                combo->setMinimumContentsLength(tool.name() == "textFont" ? 16 : 6);
                combo->setSizeAdjustPolicy(tool.name() == "textFont"
                                               ? QComboBox::AdjustToMinimumContentsLengthWithIcon
                                               : QComboBox::AdjustToContents);
                connect(combo, &QComboBox::activated, this,
                        [this, at](int index) { model_.userSelectListIndex(at, index); });
                if (TypingCombo(tool.name())) {
                    // A drop-down combo: a size may be typed as well as chosen; the typed text
                    // reaches the model as an edit box's does.
                    combo->setEditable(true);
                    combo->setInsertPolicy(QComboBox::NoInsert);
                    QLineEdit* edit = combo->lineEdit();
                    connect(edit, &QLineEdit::textEdited, this,
                            [this, at, edit](const QString& text) {
                                if (!edit->property("plenovaEditing").toBool()) {
                                    edit->setProperty("plenovaEditing", true);
                                    model_.userEditBegin(at);
                                }
                                model_.userEditText(at, text.toUtf8().toStdString());
                            });
                    connect(edit, &QLineEdit::editingFinished, this, [this, at, edit] {
                        if (!edit->property("plenovaEditing").toBool()) return;
                        edit->setProperty("plenovaEditing", false);
                        model_.userEditDone(at);
                    });
                }
                watchTab(combo, at);
                if (QLineEdit* typed = combo->lineEdit()) watchTab(typed, at);
                items[i].widget = combo;
                items[i].action = bar->addWidget(combo);
                break;
            }
            case ToolKind::EditBox: {
                auto* edit = new QLineEdit(bar);
                edit->setObjectName(Q(tool.name()));
                edit->setMaximumWidth(80);
                // Typing begins with the first keystroke after the box was left: the model
                // still holds the text from before it.
                connect(edit, &QLineEdit::textEdited, this, [this, at, edit](const QString& text) {
                    if (!edit->property("plenovaEditing").toBool()) {
                        edit->setProperty("plenovaEditing", true);
                        model_.userEditBegin(at);
                    }
                    model_.userEditText(at, text.toUtf8().toStdString());
                });
                connect(edit, &QLineEdit::editingFinished, this, [this, at, edit] {
                    // Another window coming to the front (a dialog opened over this one, another
                    // program) takes the keys from the box without the user leaving it. With
                    // nothing typed since the box was last done with, that is no edit: taken
                    // for one, the rounding angle's box, left by Enter, would switch the
                    // rounding back to the set angle each time a dialog opens, after the user
                    // had chosen orthogonal or free rounding.
                    if (!edit->property("plenovaEditing").toBool() &&
                        !edit->window()->isActiveWindow())
                        return;
                    edit->setProperty("plenovaEditing", false);
                    model_.userEditDone(at);
                });
                watchTab(edit, at);
                items[i].widget = edit;
                items[i].action = bar->addWidget(edit);
                break;
            }
            case ToolKind::Label: {
                auto* label = new QLabel(Q(tool.caption()), bar);
                items[i].widget = label;
                items[i].action = bar->addWidget(label);
                break;
            }
            default: {
                QAction* action = makeAction(b, i, bar);
                action->setProperty("plenovaTool", OpenerKey(at));
                bar->addAction(action);
                items[i].action = action;
                setUpButton(bar, action);
                break;
            }
        }
        applyAll(b, i);
    }
}

void ToolBarBinding::setUpButton(QToolBar* bar, QAction* action) {
    if (!action->menu()) return;
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    const QVariant key = action->property("plenovaTool");
    if (!button || !key.isValid()) return;
    const ToolAddress at{static_cast<int>(key.toLongLong() >> 32),
                         static_cast<int>(static_cast<uint32_t>(key.toLongLong()))};
    connect(button, &QToolButton::pressed, this, [this, at] { noteOpener(at); });
    button->setPopupMode(model_.bandAt(at.band).toolAt(at.index).kind() == ToolKind::DropDown
                             ? QToolButton::MenuButtonPopup
                             : QToolButton::InstantPopup);
}

std::vector<QToolBar*> ToolBarBinding::splitBand(int b, int room, bool shownOnly, bool across) {
    BandView& view = bands_[b];
    std::vector<QToolBar*> bars{view.bar};
    for (const QPointer<QToolBar>& more : view.more)
        if (more) bars.push_back(more);
    std::vector<QAction*> all;
    for (QToolBar* bar : bars)
        for (QAction* a : bar->actions()) all.push_back(a);
    // Hidden tools keep their room too (unless only the shown ones count): one shown later
    // finds it.
    auto widthOf = [&bars, shownOnly, across](QAction* a) {
        if (shownOnly && !a->isVisible()) return 0;
        for (QToolBar* bar : bars)
            if (const QWidget* w = bar->widgetForAction(a))
                return across ? w->sizeHint().width() : w->sizeHint().height();
        return 0;
    };
    const QStyle* style = view.bar->style();
    const int spacing = style->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, view.bar);
    const int overhead = style->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, view.bar) +
                         2 * style->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, view.bar) +
                         2 * style->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, view.bar) +
                         12;
    std::vector<QList<QAction*>> want(1);
    int used = overhead;
    bool started = false;
    for (QAction* a : all) {
        const int w = widthOf(a);
        if (w > 0 && started && used + w + spacing > room) {
            want.emplace_back();
            used = overhead;
            started = false;
        }
        want.back().push_back(a);
        if (w > 0) {
            used += w + spacing;
            started = true;
        }
    }
    while (bars.size() < want.size()) {
        auto* more = new QToolBar(view.bar->windowTitle(), window_);
        more->setObjectName(view.bar->objectName() + "_" + QString::number(bars.size() + 1));
        more->setProperty("plenovaBand", b);
        more->setVisible(false);
        view.more.emplace_back(more);
        bars.push_back(more);
    }
    // A bar whose tools change gives them all up first: a tool's widget lives in one bar.
    std::vector<bool> refill(bars.size(), false);
    for (std::size_t k = 0; k < bars.size(); ++k) {
        const QList<QAction*> wanted = k < want.size() ? want[k] : QList<QAction*>();
        if (bars[k]->actions() == wanted) continue;
        refill[k] = true;
        for (QAction* a : bars[k]->actions()) bars[k]->removeAction(a);
    }
    for (std::size_t k = 0; k < want.size(); ++k) {
        if (!refill[k]) continue;
        for (QAction* a : want[k]) {
            bars[k]->addAction(a);
            setUpButton(bars[k], a);
        }
    }
    // Bars left without tools go.
    while (view.more.size() + 1 > want.size()) {
        if (QToolBar* spare = view.more.back()) {
            window_->removeToolBar(spare);
            spare->deleteLater();
        }
        view.more.pop_back();
    }
    bars.resize(want.size());
    return bars;
}

void ToolBarBinding::placeToolBar(int b) {
    BandView& view = bands_[b];
    QToolBar* bar = view.bar;
    if (!bar) return;
    if (QWidget* floater = view.floater) {
        // Docked again: the rows leave the tool window, which goes.
        for (const QPointer<QToolBar>& more : view.more)
            if (more) {
                more->setParent(window_);
                more->setMovable(true);
            }
        bar->setParent(window_);
        bar->setMovable(true);
        view.floater = nullptr;
        floater->deleteLater();
    }
    leaveModeRows(b);
    window_->addToolBar(AreaOf(model_.bandAt(b).dockArea()), bar);
    requestRows();
}

void ToolBarBinding::floatToolBar(int b) {
    BandView& view = bands_[b];
    QToolBar* bar = view.bar;
    platform::BandRef band = model_.bandAt(b);
    if (!bar || (band.left() < 1 && band.top() < 1)) return;
    const bool shown = band.visible();
    movingBar_ = true;
    if (!view.floater) {
        // A floating band is one tool window holding its rows, as large as they are.
        auto* floater = new QWidget(window_, Qt::Tool);
        floater->setObjectName(bar->objectName());
        floater->setWindowTitle(bar->windowTitle());
        floater->setProperty("plenovaBand", b);
        floater->installEventFilter(this);
        auto* rows = new QVBoxLayout(floater);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        rows->setSizeConstraint(QLayout::SetFixedSize);
        leaveModeRows(b);
        for (const QPointer<QToolBar>& more : view.more)
            if (more) window_->removeToolBar(more);
        window_->removeToolBar(bar);
        view.floater = floater;
    }
    view.floater->move(std::max(0, band.left()), std::max(0, band.top()));
    fitFloatingRows(b);
    movingBar_ = false;
    view.floater->setVisible(shown);
    if (shown) {
        keepFloaterInside(b);
        notePosition(b);
    }
    requestRows();
}

QRect ToolBarBinding::floatingRoom() const {
    // The room the docked bands leave: the views and the page tabs below them.
    QRect room;
    if (const QWidget* central = window_->centralWidget(); central && window_->isVisible()) {
        room = QRect(central->mapToGlobal(QPoint(0, 0)), central->size());
        if (modeRows_ && modeRows_->isVisible())
            room.setTop(modeRows_->mapToGlobal(QPoint(0, modeRows_->height())).y());
    }
    const QScreen* screen = window_->screen();
    const QRect free = screen ? screen->availableGeometry() : QRect();
    if (room.isEmpty()) return free;
    return free.isEmpty() ? room : (room & free);
}

void ToolBarBinding::keepFloaterInside(int b) {
    QWidget* floater = bands_[b].floater;
    if (!floater || !floater->isVisible()) return;
    const QRect room = floatingRoom();
    if (room.isEmpty()) return;
    // Moved only: the band keeps the size its rows need (its rows were fitted to the room).
    const QRect frame = floater->frameGeometry();
    const QRect kept = dialogs::KeptInside(frame, room, frame.size());
    if (kept.topLeft() == frame.topLeft()) return;
    const bool moving = movingBar_;
    movingBar_ = true;
    floater->move(floater->pos() + (kept.topLeft() - frame.topLeft()));
    movingBar_ = moving;
}

void ToolBarBinding::fitFloatingRows(int b) {
    BandView& view = bands_[b];
    QWidget* floater = view.floater;
    if (!floater || !view.bar) return;
    // The width of the room the docked bands leave in the window, less the band window's frame.
    int room = floatingRoom().width();
    if (room <= 0) room = std::numeric_limits<int>::max() / 2;
    room -= floater->frameGeometry().width() - floater->width() + 2;
    const std::vector<QToolBar*> bars = splitBand(b, room, true);
    auto* rows = static_cast<QVBoxLayout*>(floater->layout());
    for (int k = 0; k < static_cast<int>(bars.size()); ++k) {
        QToolBar* bar = bars[k];
        if (rows->indexOf(bar) != k) rows->insertWidget(k, bar);
        bar->setMovable(false);  // the window moves, not its rows
        bar->setVisible(true);
    }
    rows->activate();
    floater->adjustSize();
    if (floater->isVisible()) {
        keepFloaterInside(b);
        notePosition(b);
    }
}

void ToolBarBinding::notePosition(int b) {
    QWidget* floater = bands_[b].floater;
    if (!floater) return;
    platform::BandRef band = model_.bandAt(b);
    const QPoint at = floater->pos();
    if (band.left() == at.x() && band.top() == at.y()) return;
    const bool moving = movingBar_;
    movingBar_ = true;
    band.setPosition(at.x(), at.y());
    movingBar_ = moving;
}

void ToolBarBinding::requestRows() {
    if (rowsPending_) return;
    rowsPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (!rowsPending_) return;  // laid out already by settleRows
        rowsPending_ = false;
        layOutRows();
    });
}

void ToolBarBinding::settleRows() {
    if (rowsPending_) {
        rowsPending_ = false;
        layOutRows();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

int ToolBarBinding::fullLength(QToolBar* bar, bool across) const {
    // Every tool counts, shown or not, so that the band's room does not change as tools show
    // and hide with the input mode.
    const QSize hint = bar->sizeHint();
    if (!across) return hint.height();
    const QStyle* style = bar->style();
    const int spacing = style->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, bar);
    int length = style->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, bar) +
                 2 * style->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, bar) +
                 2 * style->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, bar);
    for (QAction* a : bar->actions())
        if (const QWidget* w = bar->widgetForAction(a)) length += w->sizeHint().width() + spacing;
    return std::max(length, hint.width());
}

void ToolBarBinding::layOutRows() {
    const Qt::ToolBarArea areas[] = {Qt::TopToolBarArea, Qt::BottomToolBarArea, Qt::LeftToolBarArea,
                                     Qt::RightToolBarArea};
    // Horizontal sides first: their rows take height from the sides' columns.
    int rowsHeight = 0, columnsWidth = 0;
    std::vector<int> modeBands;
    for (const Qt::ToolBarArea area : areas) {
        const bool across = area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea;
        int room = across ? window_->width()
                          : window_->height() - rowsHeight -
                                (window_->menuWidget() ? window_->menuWidget()->height() : 0) -
                                (window_->statusBar() ? window_->statusBar()->height() : 0);
        room -= 4;  // the side's own margin
        // The docked bands of this side, by dock row and then in band order.
        std::vector<int> bands;
        for (int b = 0; b < static_cast<int>(bands_.size()); ++b) {
            QToolBar* bar = bands_[b].bar;
            if (bar && !bands_[b].floater &&
                (bands_[b].inModeRows ? area == Qt::TopToolBarArea
                                      : window_->toolBarArea(bar) == area))
                bands.push_back(b);
        }
        std::stable_sort(bands.begin(), bands.end(), [this](int a, int b) {
            return model_.bandAt(a).dockRow() < model_.bandAt(b).dockRow();
        });
        if (modeRows_ && area == Qt::TopToolBarArea) {
            // The further rows go to their own area, once the sides' columns are known.
            const auto further = std::find_if(bands.begin(), bands.end(), [this](int b) {
                return model_.bandAt(b).dockRow() > 0;
            });
            modeBands.assign(further, bands.end());
            bands.erase(further, bands.end());
        }
        // The bands of the first dock row stand in every input mode of their view; the bands of
        // the further rows come and go with the input mode and the selection. These follow on
        // rows of their own after the first ones, so that none of them moves a band of the
        // first row, and each band of the first row takes the room of all its tools, so that
        // tools showing and hiding in it do not move the bands after it. A hidden band takes no
        // room: no empty row or column is left for it.
        std::vector<QToolBar*> rows;
        int used = 0, rowThickness = 0, sideThickness = 0;
        bool rowEmpty = true, furtherRows = false;
        auto newRow = [&] {
            rows.push_back(nullptr);
            sideThickness += rowThickness;
            used = rowThickness = 0;
            rowEmpty = true;
        };
        for (int b : bands) {
            const bool shown = model_.bandAt(b).visible();
            if (model_.bandAt(b).dockRow() > 0 && !furtherRows) {
                furtherRows = true;
                if (!rowEmpty) newRow();
            }
            // A band longer than its side is spread over further rows (columns at the left
            // and right) rather than hiding tools in its bar's overflow menu.
            const std::vector<QToolBar*> bars = splitBand(b, room, false, across);
            for (QToolBar* bar : bars) {
                if (!shown) {
                    rows.push_back(bar);  // in its place for when it shows
                    continue;
                }
                const QSize hint = bar->sizeHint();
                const int length =
                    furtherRows ? (across ? hint.width() : hint.height()) : fullLength(bar, across);
                const int thickness = across ? hint.height() : hint.width();
                if (!rowEmpty && used + length > room) newRow();
                rows.push_back(bar);
                used += length + 2;
                rowThickness = std::max(rowThickness, thickness);
                rowEmpty = false;
            }
        }
        sideThickness += rowThickness;
        (across ? rowsHeight : columnsWidth) += sideThickness;
        const int side = std::countr_zero(static_cast<unsigned>(area));
        auto& last = rows_[side];
        if (rows == last) continue;
        last = rows;
        // Laid out again in order; taking a bar out of the layout hides it.
        for (QToolBar* bar : rows)
            if (bar) window_->removeToolBar(bar);
        for (QToolBar* bar : rows) {
            if (!bar) {
                window_->addToolBarBreak(area);
                continue;
            }
            window_->addToolBar(area, bar);
            const QVariant b = bar->property("plenovaBand");
            bar->setVisible(!b.isValid() || model_.bandAt(b.toInt()).visible());
        }
    }
    if (modeRows_) layOutModeRows(modeBands, window_->width() - columnsWidth - 4);
    // The floating bands last, in the room the docked ones now leave: their rows as their
    // shown tools need, inside the window and off the docked bands.
    if (QLayout* layout = window_->layout()) layout->activate();
    for (int b = 0; b < static_cast<int>(bands_.size()); ++b)
        if (bands_[b].floater && model_.bandAt(b).visible()) fitFloatingRows(b);
}

void ToolBarBinding::leaveModeRows(int b) {
    BandView& view = bands_[b];
    if (!view.inModeRows) return;
    view.inModeRows = false;
    modeRowsLaid_.clear();  // laid out again without it
    if (view.bar) {
        view.bar->setParent(window_);
        view.bar->setMovable(true);
    }
    for (const QPointer<QToolBar>& more : view.more)
        if (more) {
            more->setParent(window_);
            more->setMovable(true);
        }
}

void ToolBarBinding::layOutModeRows(const std::vector<int>& bands, int room) {
    // Rows of the shown bands' bars as wide as the area, a band wider than a row on further rows;
    // a hidden band keeps its place in its row and takes no room. What the area keeps in this
    // input mode (for this size of the window) goes when a new mode or size comes.
    if (window_->size() != modeRoomFor_ || releaseModeRoom_) {
        modeRoomFor_ = window_->size();
        releaseModeRoom_ = false;
        modeRoom_ = 0;
        modeWidths_.clear();
    }
    std::vector<QToolBar*> rows;
    int used = 0, rowHeight = 0, needed = 0;
    bool rowEmpty = true;
    for (int b : bands) {
        const bool shown = model_.bandAt(b).visible();
        BandView& view = bands_[b];
        if (!view.inModeRows) {
            view.inModeRows = true;
            for (const QPointer<QToolBar>& more : view.more)
                if (more) window_->removeToolBar(more);
            window_->removeToolBar(view.bar);
        }
        for (QToolBar* bar : splitBand(b, room)) {
            bar->setMovable(false);
            if (!shown) {
                rows.push_back(bar);
                continue;
            }
            const QSize hint = bar->sizeHint();
            // A band takes the room of all its tools, shown or not, and keeps the widest it has
            // been in this input mode, so that a band whose tools or texts change with the
            // selection (a level caption, the level change button) moves no band after it.
            auto keptAt = std::find_if(modeWidths_.begin(), modeWidths_.end(),
                                       [bar](const auto& w) { return w.first == bar; });
            if (keptAt == modeWidths_.end()) keptAt = modeWidths_.insert(keptAt, {bar, 0});
            int& kept = keptAt->second;
            kept = std::max({kept, hint.width(), fullLength(bar, true)});
            if (!rowEmpty && used + kept > room) {
                rows.push_back(nullptr);
                needed += rowHeight;
                used = rowHeight = 0;
                rowEmpty = true;
            }
            rows.push_back(bar);
            used += kept + 2;
            rowHeight = std::max(rowHeight, hint.height());
            rowEmpty = false;
        }
    }
    needed += rowHeight;
    if (rows != modeRowsLaid_) {
        modeRowsLaid_ = rows;
        modeGaps_.clear();  // the items go with the rows below
        auto* column = static_cast<QVBoxLayout*>(modeRows_->layout());
        while (QLayoutItem* item = column->takeAt(0)) {
            if (QLayout* row = item->layout())
                while (QLayoutItem* inRow = row->takeAt(0)) delete inRow;
            delete item;
        }
        QHBoxLayout* row = nullptr;
        for (QToolBar* bar : rows) {
            if (!bar || !row) {
                if (row) row->addStretch(1);
                row = new QHBoxLayout;
                row->setContentsMargins(0, 0, 0, 0);
                row->setSpacing(2);
                column->addLayout(row);
                if (!bar) continue;
            }
            row->addWidget(bar);
            // The room the bar keeps beyond its tools (only what the row has to spare).
            auto* gap = new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Minimum);
            row->addSpacerItem(gap);
            modeGaps_.emplace_back(bar, gap);
            const QVariant b = bar->property("plenovaBand");
            bar->setVisible(!b.isValid() || model_.bandAt(b.toInt()).visible());
        }
        if (row) row->addStretch(1);
        // The rows stand at the top of the room the area keeps: a row does not move down when
        // the rows under it go (a box's size band) and the room stays.
        column->addStretch(1);
    }
    for (const auto& [bar, gap] : modeGaps_) {
        int extra = 0;
        const QVariant b = bar ? bar->property("plenovaBand") : QVariant();
        if (b.isValid() && model_.bandAt(b.toInt()).visible())
            for (const auto& [keptBar, width] : modeWidths_)
                if (keptBar == bar) extra = std::max(0, width - bar->sizeHint().width());
        gap->changeSize(extra, 0, QSizePolicy::Preferred, QSizePolicy::Minimum);
    }
    modeRows_->layout()->invalidate();
    // The height its shown rows need, and no less than it has kept in this input mode (for
    // this size of the window) while any of its bands shows; with none shown (nothing selected
    // in 指定) no empty strip is kept above the plan.
    modeRoom_ = needed > 0 ? std::max(modeRoom_, needed) : 0;
    modeRows_->setFixedHeight(modeRoom_);
    modeRows_->setVisible(modeRoom_ > 0);
    modeRows_->layout()->activate();
}

void ToolBarBinding::layoutRequested() {
    // The tools were refreshed: in a new input mode the mode rows give up what they kept, and
    // take what the bands of the new mode need.
    if (!modeRows_ || !inputMode_) return;
    std::string mode = inputMode_();
    if (mode == modeRoomMode_) return;
    modeRoomMode_ = std::move(mode);
    releaseModeRoom_ = true;
    requestRows();
}

void ToolBarBinding::watchTab(QWidget* box, ToolAddress at) {
    box->setProperty("plenovaTabBand", at.band);
    box->setProperty("plenovaTabTool", at.index);
    box->installEventFilter(this);
}

bool ToolBarBinding::eventFilter(QObject* watched, QEvent* event) {
    // Tab in a box of a tool bar goes to the model (the plan takes the focus), not to the next
    // widget of the bar.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
        const QVariant b = watched->property("plenovaTabBand");
        const QVariant i = watched->property("plenovaTabTool");
        if (b.isValid() && i.isValid()) {
            model_.userKeyDown(ToolAddress{b.toInt(), i.toInt()}, 9);
            return true;
        }
    }
    if (watched == window_) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) requestRows();
        return QObject::eventFilter(watched, event);
    }
    // The window system puts its frame round a band's window once it shows: the frame counts
    // from then on, and may reach over the room's edge (no move is reported for it).
    if (event->type() == QEvent::Show) {
        const QVariant b = watched->property("plenovaBand");
        auto* floater = qobject_cast<QWidget*>(watched);
        if (floater && floater->isWindow() && b.isValid()) {
            floater->setProperty("plenovaFramePending", true);
            // A band's window that shows (or is made) while a modal dialog or a pop-up menu is
            // up would stand over it where no window manager keeps them on top (a band that
            // comes with a selection made by the click that opened a dialog from the right-click
            // menu shows once the dialog is up): a modal dialog stands above every band, and
            // the menu above both. They are raised again once the band is on the screen.
            QTimer::singleShot(0, this, [] {
                RaiseModalDialogs();
                if (QWidget* popup = QApplication::activePopupWidget()) popup->raise();
            });
        }
    }
    if (event->type() == QEvent::Paint && watched->property("plenovaFramePending").toBool()) {
        watched->setProperty("plenovaFramePending", false);
        const int band = watched->property("plenovaBand").toInt();
        QTimer::singleShot(0, this, [this, band] {
            keepFloaterInside(band);
            notePosition(band);
        });
    }
    // A floating band the user (or the window system) moved keeps its new place in the model,
    // as far as it lies inside the window, off the docked bands.
    if (event->type() == QEvent::Move && !movingBar_) {
        auto* floater = qobject_cast<QWidget*>(watched);
        const QVariant b = watched->property("plenovaBand");
        if (floater && floater->isWindow() && b.isValid()) {
            const int band = b.toInt();
            notePosition(band);
            QTimer::singleShot(0, this, [this, band] {
                keepFloaterInside(band);
                notePosition(band);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void ToolBarBinding::applyAll(int b, int i) {
    for (ToolProperty p : {ToolProperty::Caption, ToolProperty::Description, ToolProperty::Text,
                           ToolProperty::Checked, ToolProperty::Enabled, ToolProperty::Visible,
                           ToolProperty::Picture, ToolProperty::List, ToolProperty::ListIndex})
        applyState(b, i, p);
}

void ToolBarBinding::applyState(int b, int i, ToolProperty what) {
    if (b < 0 || b >= static_cast<int>(bands_.size())) return;
    auto& items = bands_[b].items;
    if (i < 0 || i >= static_cast<int>(items.size())) return;
    ToolRef tool = model_.bandAt(b).toolAt(i);
    if (!tool) return;
    QAction* action = items[i].action;
    QWidget* widget = items[i].widget;
    switch (what) {
        case ToolProperty::Caption:
            if (auto* label = qobject_cast<QLabel*>(widget))
                label->setText(Q(tool.caption()));
            else if (action)
                action->setText(Q(tool.caption()));
            break;
        case ToolProperty::Description:
            if (action) {
                action->setStatusTip(Q(tool.description()));
                action->setToolTip(
                    Q(tool.description().empty() ? tool.caption() : tool.description()));
            }
            break;
        case ToolProperty::Text:
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                if (edit->text() != Q(tool.text())) edit->setText(Q(tool.text()));
            } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                if (combo->isEditable() && combo->currentText() != Q(tool.text()))
                    combo->setEditText(Q(tool.text()));
            }
            break;
        case ToolProperty::Checked:
            if (action && tool.kind() != ToolKind::Label) {
                if (tool.checked()) action->setCheckable(true);
                if (action->isCheckable()) action->setChecked(tool.checked());
            }
            break;
        case ToolProperty::Enabled:
            if (action && tool.kind() != ToolKind::Label) action->setEnabled(tool.enabled());
            if (widget) widget->setEnabled(tool.enabled());
            break;
        case ToolProperty::Visible:
            if (action) action->setVisible(tool.visible());
            break;
        case ToolProperty::Picture:
            if (action) action->setIcon(IconOf(tool.picture()));
            break;
        case ToolProperty::List:
        case ToolProperty::ListIndex:
            if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                QSignalBlocker block(combo);
                if (what == ToolProperty::List) {
                    combo->clear();
                    for (const auto& e : tool.list()) combo->addItem(Q(e.text), e.itemData);
                    ListAsWideAsItsEntries(*combo);
                }
                combo->setCurrentIndex(tool.listIndex());
            }
            break;
        case ToolProperty::Tag:
            break;
    }
}

void ToolBarBinding::toolChanged(ToolAddress where, ToolProperty what) {
    if (where.band < 0) return;  // the master list is not shown; its copies are notified too
    applyState(where.band, where.index, what);
    // A floating band's rows follow the tools it shows; a docked band is split into rows
    // again when a tool's caption (the scale tool's) grows beyond the room its row had.
    if (where.band >= static_cast<int>(bands_.size())) return;
    if (what == ToolProperty::Visible && bands_[where.band].floater) requestRows();
    if (what == ToolProperty::Caption && !bands_[where.band].floater && !bands_[where.band].inModeRows)
        requestRows();
    // A combo box is as wide as its longest entry: a new list may need another row.
    if (what == ToolProperty::List) requestRows();
}

void ToolBarBinding::bandChanged(int b, BandProperty what) {
    if (b < 0 || b >= static_cast<int>(bands_.size())) return;
    BandView& view = bands_[b];
    platform::BandRef band = model_.bandAt(b);
    switch (what) {
        case BandProperty::Visible:
            if (QWidget* floater = view.floater) {
                // The rows inside stay shown; the tool window shows or goes.
                if (band.visible()) fitFloatingRows(b);
                floater->setVisible(band.visible());
                if (band.visible()) {
                    keepFloaterInside(b);
                    notePosition(b);
                }
                break;
            }
            // The menu bar is a band too: the 3D view hides it with the plan's bands.
            if (view.menuBar) window_->menuBar()->setVisible(band.visible());
            if (view.bar) view.bar->setVisible(band.visible());
            if (view.bar && !view.bar->isWindow()) requestRows();  // the side's strut
            for (const QPointer<QToolBar>& more : view.more)
                if (more) more->setVisible(band.visible());
            break;
        case BandProperty::Caption:
            if (view.bar) view.bar->setWindowTitle(Q(band.caption()));
            if (view.floater) view.floater->setWindowTitle(Q(band.caption()));
            if (view.menu) view.menu->setTitle(Q(band.caption()));
            break;
        case BandProperty::DockArea:
            placeToolBar(b);
            if (view.bar) view.bar->setVisible(band.visible());
            break;
        case BandProperty::Tools:
            if (view.menu) {
                view.menu->clear();
                fillMenu(b, view.menu);
            }
            if (view.bar) {
                for (const QPointer<QToolBar>& more : view.more) {
                    if (!more) continue;
                    more->clear();
                    window_->removeToolBar(more);
                    more->deleteLater();
                }
                view.more.clear();
                view.bar->clear();
                fillToolBar(b, view.bar);
                requestRows();
            }
            if (view.menuBar) {
                for (const Item& item : view.items)
                    if (item.action) window_->menuBar()->removeAction(item.action);
                fillMenuBar(b);
            }
            break;
        case BandProperty::Position:
            if (!movingBar_) floatToolBar(b);
            break;
        case BandProperty::DockRow:
            requestRows();
            break;
    }
}

void ToolBarBinding::popupRequested(int band, int x, int y) {
    // Shown like a context menu: the caller goes on once it has closed. A menu's window made
    // before a band's window that floats stands under it where no window manager keeps pop-ups
    // on top: the menu is raised once it is on the screen.
    if (QMenu* menu = menuOf(band)) {
        QTimer::singleShot(0, menu, [menu] {
            if (menu->isVisible()) menu->raise();
        });
        menu->exec(QPoint(x, y));
    }
}

}  // namespace plenova::app
