/*
 * Turns a held button into repeated steps, sent to the ports as plan steps or as a simulated mouse
 * drag in 3D. press() records the button, the view kind and the starting point and starts the
 * repetition, step() works from that record, and release() stops the repetition and ends the drag.
 * ButtonSet() fits the pad to the current view; nothing here watches the view, so the owner has to
 * call it after a change.
 */
#include "dialogs/scroll_pad.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include "platform/qt/qt_input.h"

namespace plenova::dialogs {

using view3d::core::PadView;

namespace {

constexpr int kTwips = 15;  // twips per pixel
// These sizes are in twips, as the layout is: 480 / 15 makes a button 32 pixels square.
constexpr int kButton = 480;
constexpr int kLabelTop = 120;
constexpr int kLabelHeight = 240;

// Arrows and symbols standing for the pictures of the pad's image list.
QString Glyph(int picture) {
    switch (picture) {
        case 2:
            return "+";
        case 3:
            return "-";
        case 4:
            return QString::fromUtf8("□");
        case 5:
            return QString::fromUtf8("▲");
        case 6:
            return QString::fromUtf8("▼");
        case 7:
            return QString::fromUtf8("⌂");
        case 8:
        case 13:
            return QString::fromUtf8("↺");
        case 9:
        case 12:
            return QString::fromUtf8("↻");
        case 10:
        case 14:
            return QString::fromUtf8("⤒");
        case 11:
        case 15:
            return QString::fromUtf8("⤓");
        case 16:
        case 20:
            return QString::fromUtf8("→");
        case 17:
        case 21:
            return QString::fromUtf8("←");
        case 18:
        case 22:
            return QString::fromUtf8("↑");
        case 19:
        case 23:
            return QString::fromUtf8("↓");
        // A picture number without a case leaves the button without text.
        default:
            return {};
    }
}

// The hidden set of the mode symbols: 0 walking, 1..4 looking right, left, up, down; 5 the
// orbit, 6..9 turning right, left, up, down.
QString SymbolGlyph(int picture) {
    static const char* const kGlyphs[] = {"歩", "歩→", "歩←", "歩↑", "歩↓",
                                          "◎", "◎↻", "◎↺", "◎⤒", "◎⤓"};
    // The range check keeps an unknown number from reading past the ten entries.
    return picture >= 0 && picture <= 9 ? QString::fromUtf8(kGlyphs[picture]) : QString();
}

}  // namespace

ScrollPad::ScrollPad(ScrollPadPorts& ports, platform::Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::Tool), ports_(ports), repeat_(clock, [this] { step(); }) {
    setObjectName("Dlg_Scrooll");
    frame_ = new QFrame(this);
    frame_->setFrameShape(QFrame::Box);
    for (int i = 0; i < 11; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString("Command1_%1").arg(i));
        b->resize(kButton / kTwips, kButton / kTwips);
        // The pressed signal carries no modifiers, so they are read from the keyboard at that
        // moment.
        connect(b, &QToolButton::pressed, this,
                [this, i] { press(i, QGuiApplication::keyboardModifiers()); });
        connect(b, &QToolButton::released, this, [this, i] { release(i); });
        buttons_[i] = b;
    }
    orbit_ = new QRadioButton(this);
    orbit_->setObjectName("Option1_0");
    walk_ = new QRadioButton(this);
    walk_->setObjectName("Option1_1");
    orbit_->setText(QString::fromUtf8("◎"));
    walk_->setText(QString::fromUtf8("歩"));
    for (QRadioButton* r : {orbit_, walk_}) {
        connect(r, &QRadioButton::toggled, this, [this, r](bool on) {
            // A switch toggles both radio buttons, and only the one turned on counts. The flag
            // keeps ButtonSet()'s own setChecked() from being passed on as a user's choice.
            if (!on || buttonSetSw_) return;
            ports_.switchMode(r == walk_ ? 1 : 0);
        });
    }
    for (int i = 0; i < 2; ++i) {
        symbols_[i] = new QLabel(this);
        symbols_[i]->setObjectName(QString("Image1_%1").arg(i));
        symbols_[i]->setAlignment(Qt::AlignCenter);
        symbols_[i]->hide();
    }
    modeLabel_ = new QLabel(this);
    modeLabel_->setObjectName("Label1_1");
    speedLabel_ = new QLabel(QString::fromUtf8("移動ｽﾋﾟｰﾄﾞ調整:"), this);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName("Slider1");
    slider_->setRange(1, 10);
    slider_->setValue(5);
    slider_->setSingleStep(1);
    slider_->setPageStep(1);
    // This already calls view() and laidOut(), so the ports must be able to answer while the pad
    // is being constructed.
    ButtonSet();
}

void ScrollPad::ButtonSet() {
    // Checking a radio button or calling laidOut() can lead back here; the flag ends such a nested
    // call at once.
    if (buttonSetSw_) return;
    buttonSetSw_ = true;
    const PadView view = ports_.view();
    layout_ = view3d::core::ButtonSet(view, kButton, kButton, kLabelTop, kLabelHeight);
    setWindowTitle(QString::fromStdString(layout_.caption));
    const bool in3D = layout_.controls3D;
    for (QWidget* w :
         std::initializer_list<QWidget*>{orbit_, walk_, slider_, speedLabel_, modeLabel_, frame_})
        w->setVisible(in3D);
    if (in3D) (view == PadView::Walk ? walk_ : orbit_)->setChecked(true);
    // The symbol of the mode: Image1(0) walking, Image1(1) the orbit; none in the plan view.
    for (QLabel* symbol : symbols_) symbol->hide();
    if (in3D) {
        QLabel* symbol = symbols_[view == PadView::Walk ? 0 : 1];
        // The symbol has to be shown before showSymbol(), which passes over hidden labels.
        symbol->show();
        showSymbol(view == PadView::Walk ? 0 : 5);
    }
    modeLabel_->setText(QString::fromStdString(layout_.modeLabel));
    for (int i = 0; i < 11; ++i) {
        QToolButton* b = buttons_[i];
        b->setVisible(layout_.visible[i]);
        b->setToolTip(QString::fromStdString(layout_.tips[i]));
        b->setText(Glyph(layout_.pictures[i]));
        b->move(layout_.left[i] / kTwips, layout_.top[i] / kTwips);
    }
    modeLabel_->move(layout_.left[1] / kTwips, kLabelTop / kTwips);
    // The mode symbol stands in the free square left of the lowest turn button, below the left
    // one: it must not lie over any button, or it takes that button's clicks.
    for (QLabel* symbol : symbols_)
        symbol->setGeometry(layout_.left[8] / kTwips, layout_.top[10] / kTwips, kButton / kTwips,
                            kButton / kTwips);
    modeLabel_->resize(160, kLabelHeight / kTwips);
    // The lower edge of button 10 in pixels; the speed label and the slider hang below it.
    const int bottom3D = (layout_.top[10] + kButton) / kTwips;
    orbit_->move(8, 4);
    walk_->move(48, 4);
    speedLabel_->move(8, bottom3D + 4);
    slider_->move(8 + speedLabel_->sizeHint().width() + 4, bottom3D + 2);
    slider_->resize(layout_.width / kTwips - slider_->x() - 8, 20);
    // The frame starts 8 pixels left of button 1 and 4 above button 0, and is (2 * 480 + 120) / 15
    // = 72 pixels high.
    frame_->setGeometry((layout_.left[1] - 120) / kTwips, (layout_.top[0] - 60) / kTwips,
                        (layout_.width - 120) / kTwips - (layout_.left[1] - 120) / kTwips,
                        (2 * kButton + 120) / kTwips);
    // The size is fixed before laidOut(), so the owner positions a pad that already has its final
    // size.
    setFixedSize(layout_.width / kTwips, layout_.height / kTwips);
    ports_.laidOut(QSize(layout_.width / kTwips, layout_.height / kTwips));
    update();
    buttonSetSw_ = false;
}

void ScrollPad::press(int i, Qt::KeyboardModifiers mods) {
    if (i < 0 || i > 10) return;
    // Returning before held_ is set also makes the matching release() do nothing.
    if (ports_.moving()) return;
    // Fitting happens once per press: held_ is not set, so nothing repeats and the release is
    // ignored.
    if (i == 4) {
        ports_.fit();
        return;
    }
    const PadView view = ports_.view();
    // Kept for the whole hold, so that step() and release() follow the same branch as the press.
    in3D_ = view != PadView::Plan;
    held_ = i;
    shift_ = platform::ModifierMask(mods);
    if (in3D_) {
        float lo = 0, hi = 0;
        std::tie(lo, hi) = ports_.scrollRangeX();
        // The slider and the scroll range are read once per press; moving the slider affects the
        // next press, not a running one.
        padSteps_ = view3d::core::ScrollPadSteps(slider_->value(), lo, hi);
        const QPointF c = ports_.centre3D();
        x_ = static_cast<float>(c.x());
        y_ = static_cast<float>(c.y());
        // A turn button shows its direction on the mode symbol while it is held.
        if (i >= 7) showSymbol((view == PadView::Walk ? 1 : 6) + i - 7);
        // The drag opens at the centre of the view, and it must open before repeat_.press(), whose
        // first step already sends a mouse move.
        const view3d::core::PadPress p = view3d::core::PadPress3D(i);
        ports_.mouseDown3D(p.button, 0, x_, y_, p.startMode);
    }
    ++presses_;
    // The first step at once (a click too short for any repetition still moves one step), the
    // repetitions at the press-and-hold pace.
    repeat_.press();
}

void ScrollPad::step() {
    // Without a held button there is no recorded state to step with.
    if (held_ < 0) return;
    ++steps_;
    if (!in3D_) {
        ports_.planStep(held_);
        return;
    }
    const int code = view3d::core::PadStep3D(held_, padSteps_, x_, y_);
    // The zoom buttons carry the Shift state of the press; the others none.
    const int shift = held_ == 5 || held_ == 6 ? shift_ : 0;
    ports_.mouseMove3D(code, shift, x_, y_);
}

void ScrollPad::showSymbol(int picture) {
    for (QLabel* symbol : symbols_) {
        // isHidden() tests the label's own flag, so the chosen symbol is found even while the pad
        // itself is not on screen yet.
        if (symbol->isHidden()) continue;
        symbol->setProperty("picture", picture);
        symbol->setText(SymbolGlyph(picture));
    }
}

void ScrollPad::release(int i) {
    // Only the button recorded by the last accepted press can end the hold.
    if (held_ != i) return;
    // The repetition stops and held_ is cleared before the ports are called, so a step() arriving
    // meanwhile does nothing.
    repeat_.release();
    held_ = -1;
    if (!in3D_) return;
    ports_.mouseUp3D(view3d::core::PadRelease3D(i), 0, x_, y_);
    const PadView view = ports_.view();
    // Puts the resting symbol back: button 9 in the orbit view showed 6 + 9 - 7 = 8 while held and
    // returns to 5.
    if (i >= 7) showSymbol(view == PadView::Walk ? 0 : 5);
    if (view == PadView::Walk) ports_.walkMoved();
    ports_.renderAA();
}

void ScrollPad::closeEvent(QCloseEvent* e) {
    // Closing with a button down counts as letting it go; otherwise the steps would go on and a 3D
    // drag would never get its mouse-up.
    if (held_ >= 0) release(held_);
    ports_.closed();
    QWidget::closeEvent(e);
}

}  // namespace plenova::dialogs
