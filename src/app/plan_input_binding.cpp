#include "app/plan_input_binding.h"

#include <QCursor>
#include <QFont>

#include "shell/command_dispatch.h"
#include "app/main_window.h"
#include "app/plan_surface.h"
#include "shell/shell.h"
#include "plan/handles.h"
#include "plan/repaint.h"
#include "plan/scale_window.h"
#include "plan/selection.h"
#include "plan/undo_steps.h"

namespace plenova::app {

namespace in = plan::input;

PlanInputBinding::PlanInputBinding(shell::Shell& shell, MainWindow& window)
    : shell_(shell), window_(window) {
    input_ = std::make_unique<in::PlanInput>(shell.ws, *this, shell.clock);
    // The hint over drag handles: yellow bold 9-point gothic on navy.
    hint_ = new QLabel(window.plan());
    hint_->setObjectName("LabelCom");
    hint_->setStyleSheet("QLabel { color: #FFFF00; background: #000080; padding: 1px; }");
    QFont f(QStringLiteral("ＭＳ ゴシック"), 9);
    f.setBold(true);
    hint_->setFont(f);
    hint_->hide();
    window.plan()->setInput(input_.get());
    bindCommands();
}

PlanInputBinding::~PlanInputBinding() {
    if (window_.plan()) window_.plan()->setInput(nullptr);
}

void PlanInputBinding::bindCommands() {
    shell::DispatchHooks& h = shell_.dispatcher.hooks;
    in::PlanInput& input = *input_;
    h.Menu_Input = [&input](const std::string& tool) { input.Menu_Input(tool); };
    h.clearEditedObject = [this] {
        shell_.ws.input.EditObjSyu.clear();
        shell_.ws.input.EditObjNo = 0;
        shell_.ws.input.EditObjPointNo = 0;
    };
    h.Menu_InputCancel = [&input](int16_t i) { input.Menu_InputCancel(i); };
    h.setClickNum = [this](int16_t n) { shell_.ws.input.ClickNum = n; };
    h.resetInputState = [&input] { input.resetInput(); };
    // The angle input of the rounding pop-up ("Angle1").
    shell_.toolBar.hooks.Menu_RoundMode = [&input] { input.Menu_RoundMode(0); };
    // The zoom box and the fit of the view commands.
    if (!h.Menu_View) {
        h.Menu_View = [this, &input](const std::string& name) {
            if (name == "Zoom") {
                if (shell_.ws.input.ClickNum > 0) input.Menu_InputCancel(1);
                shell_.ws.input.ZoomToolSw = -1;
                shell_.tools.tool("Zoom").setChecked(true);
            } else if (name == "Fit") {
                shell_.ws.input.ZoomToolSw = 0;
                shell_.tools.tool("Zoom").setChecked(false);
                plan::View_Fit(shell_.ws);
                input.requestRepaint();
            }
        };
    }
}

platform::Ui& PlanInputBinding::ui() {
    return shell_.ui;
}

platform::ToolModel* PlanInputBinding::tools() {
    return &shell_.tools;
}

void PlanInputBinding::runCommand(const std::string& tool) {
    shell::DispatchCommand(shell_, tool, shell_.tools.tool(tool));
}

void PlanInputBinding::showPopup(const std::string& band) {
    const QPoint p = QCursor::pos();
    shell_.tools.band(band).popup(p.x(), p.y());
}

void PlanInputBinding::repaint() {
    window_.repaint();
}

void PlanInputBinding::updateOverlay() {
    window_.plan()->update();
}

void PlanInputBinding::setPointer(int16_t pointer) {
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (pointer) {
        case plan::kPointerCross:
            shape = Qt::CrossCursor;
            break;
        case plan::kPointerSizeAll:
            shape = Qt::SizeAllCursor;
            break;
        case plan::kPointerSizeNESW:
            shape = Qt::SizeBDiagCursor;
            break;
        case plan::kPointerSizeNS:
            shape = Qt::SizeVerCursor;
            break;
        case plan::kPointerSizeNWSE:
            shape = Qt::SizeFDiagCursor;
            break;
        case plan::kPointerSizeWE:
            shape = Qt::SizeHorCursor;
            break;
        default:
            break;
    }
    window_.plan()->setCursor(shape);
}

void PlanInputBinding::showHint(const std::string& text, double px, double py) {
    if (!hint_) return;
    QString t = QString::fromUtf8(text);
    t.replace(QChar('\r'), QChar('\n'));
    hint_->setText(t);
    hint_->adjustSize();
    hint_->move(static_cast<int>(px - hint_->width() / 2.0),
                static_cast<int>(py) + hint_->height() * 3);
    hint_->show();
}

void PlanInputBinding::hideHint() {
    if (hint_) hint_->hide();
}

void PlanInputBinding::saveUndo(std::initializer_list<std::string_view> keywords) {
    shell_.doc.markChanged();
    plan::UndoData_Save(shell_.ws, shell_.undo, keywords);
}

void PlanInputBinding::deleteSelection() {
    shell_.edits.SelObj_IdoCopyDel(3);
}

void PlanInputBinding::focusPlan() {
    window_.plan()->setFocus();
}

bool PlanInputBinding::windowEnabled() const {
    return window_.isEnabled();
}

bool PlanInputBinding::walkMoveOn() const {
    return shell_.GL_WalkMoveOn != 0;
}

}  // namespace plenova::app
