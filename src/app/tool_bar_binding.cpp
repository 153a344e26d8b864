#include "app/tool_bar_binding.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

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

ToolBarBinding::ToolBarBinding(platform::ToolModel& model, QMainWindow* window)
    : QObject(window), model_(model), window_(window) {
    bands_.resize(static_cast<std::size_t>(model_.bandCount()));
    for (int b = 0; b < model_.bandCount(); ++b) buildBand(b);
    model_.addObserver(this);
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
                combo->setMinimumContentsLength(6);
                combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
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
                    edit->setProperty("plenovaEditing", false);
                    model_.userEditDone(at);
                });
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
                bar->addAction(action);
                if (action->menu())
                    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
                        connect(button, &QToolButton::pressed, this,
                                [this, at] { noteOpener(at); });
                if (action->menu())
                    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
                        button->setPopupMode(tool.kind() == ToolKind::DropDown
                                                 ? QToolButton::MenuButtonPopup
                                                 : QToolButton::InstantPopup);
                items[i].action = action;
                break;
            }
        }
        applyAll(b, i);
    }
}

void ToolBarBinding::placeToolBar(int b) {
    QToolBar* bar = bands_[b].bar;
    if (!bar) return;
    if (bar->isWindow()) bar->setParent(window_, Qt::Widget);  // docked again
    window_->addToolBar(AreaOf(model_.bandAt(b).dockArea()), bar);
}

void ToolBarBinding::floatToolBar(int b) {
    QToolBar* bar = bands_[b].bar;
    platform::BandRef band = model_.bandAt(b);
    if (!bar || (band.left() < 1 && band.top() < 1)) return;
    const bool shown = band.visible();
    movingBar_ = true;
    if (!bar->isWindow()) {
        window_->removeToolBar(bar);
        bar->setParent(window_, Qt::Tool);
    }
    bar->move(std::max(0, band.left()), std::max(0, band.top()));
    movingBar_ = false;
    bar->setVisible(shown);
}

bool ToolBarBinding::eventFilter(QObject* watched, QEvent* event) {
    // A floating band the user moved keeps its new place in the model.
    if (event->type() == QEvent::Move && !movingBar_) {
        auto* bar = qobject_cast<QToolBar*>(watched);
        const QVariant b = watched->property("plenovaBand");
        if (bar && bar->isWindow() && b.isValid()) {
            movingBar_ = true;
            model_.bandAt(b.toInt()).setPosition(bar->x(), bar->y());
            movingBar_ = false;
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
}

void ToolBarBinding::bandChanged(int b, BandProperty what) {
    if (b < 0 || b >= static_cast<int>(bands_.size())) return;
    BandView& view = bands_[b];
    platform::BandRef band = model_.bandAt(b);
    switch (what) {
        case BandProperty::Visible:
            if (view.bar) view.bar->setVisible(band.visible());
            break;
        case BandProperty::Caption:
            if (view.bar) view.bar->setWindowTitle(Q(band.caption()));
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
                view.bar->clear();
                fillToolBar(b, view.bar);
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
            break;
    }
}

void ToolBarBinding::popupRequested(int band, int x, int y) {
    // Shown like a context menu: the caller goes on once it has closed.
    if (QMenu* menu = menuOf(band)) menu->exec(QPoint(x, y));
}

}  // namespace plenova::app
