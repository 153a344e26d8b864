#include "app/plan_input_binding.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPointer>
#include <algorithm>

#include "app/main_window.h"
#include "app/plan_surface.h"
#include "dialogs/frm_page.h"
#include "dialogs/levels/dlg_v_pitch_copy.h"
#include "dialogs/placement.h"
#include "dialogs/z_data_input.h"
#include "levels/pitch_copy_settings.h"
#include "plan/handles.h"
#include "plan/input/plan_guides.h"
#include "plan/painter_helpers.h"
#include "plan/repaint.h"
#include "plan/scale_window.h"
#include "plan/selection.h"
#include "plan/undo_steps.h"
#include "shell/command_dispatch.h"
#include "shell/elevation_mode.h"
#include "shell/input_commands.h"
#include "shell/property_commands.h"
#include "shell/shell.h"
#include "shell/view_commands.h"

namespace plenova::app {

namespace in = plan::input;

// The edits record their undo steps in the shell's history and measure texts with the plan's
// font metrics at the view's scale.
class PlanInputBinding::EditServices final : public plan::edit::EditServices {
  public:
    explicit EditServices(PlanInputBinding& b) : b_(b) {}
    void saveUndo(std::initializer_list<std::string_view> keywords,
                  int32_t undoObjNo) const override {
        plan::UndoData_Save(b_.shell_.ws, b_.shell_.undo, keywords, undoObjNo);
    }
    plan::edit::TextMeasureFn textMeasure() const override {
        PlanInputBinding& b = b_;
        return [&b](const document::ZukeiData& z) {
            return plan::edit::TextMeasureOn(b.shell_.ws, *b.textSurface())(z);
        };
    }

  private:
    PlanInputBinding& b_;
};

namespace {

// A read document's dimension lines and texts without measured sizes are measured on a surface
// of the plan surface's size and resolution (the 3D view, the export, the hit tests and the
// member import read the sizes).
class TextsOnRead final : public shell::DocumentArea {
  public:
    TextsOnRead(shell::Shell& shell, PlanSurface* plan) : shell_(shell), plan_(plan) {}
    void documentRead() override {
        const int w = plan_ ? std::max(1, plan_->width()) : 1;
        const int h = plan_ ? std::max(1, plan_->height()) : 1;
        platform::QtCanvas measure(w, h, plan_ ? plan_->logicalDpiX() : 96);
        plan::Measure_ReadTexts(measure, shell_.doc, shell_.ws.FontNameList);
    }

  private:
    shell::Shell& shell_;
    QPointer<PlanSurface> plan_;
};

}  // namespace

// A modal window coming up (a message box, a file dialog, …) is counted for the plan input, and
// hides the hint over the plan: the plan takes no pointer until it closes, and the next movement
// over it shows the hint again.
class PlanInputBinding::ModalWatch final : public QObject {
  public:
    explicit ModalWatch(QLabel* hint) : hint_(hint) { qApp->installEventFilter(this); }
    int shown() const { return shown_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched->isWidgetType()) {
            const auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && w->isModal()) {
                ++shown_;
                if (hint_) hint_->hide();
            }
        }
        return false;
    }

  private:
    QPointer<QLabel> hint_;
    int shown_ = 0;
};

PlanInputBinding::PlanInputBinding(shell::Shell& shell, MainWindow& window)
    : shell_(shell), window_(window) {
    shell.files.addDocumentArea(std::make_shared<TextsOnRead>(shell, window.plan()));
    input_ = std::make_unique<in::PlanInput>(shell.ws, *this, shell.clock);
    // The hint over drag handles: yellow bold 9-point gothic on navy.
    hint_ = new QLabel(window.plan());
    hint_->setObjectName("LabelCom");
    hint_->setStyleSheet("QLabel { color: #FFFF00; background: #000080; padding: 1px; }");
    QFont f(QStringLiteral("ＭＳ ゴシック"), 9);
    f.setBold(true);
    hint_->setFont(f);
    hint_->hide();
    modalWatch_ = std::make_unique<ModalWatch>(hint_);
    window.plan()->setInput(input_.get());
    bindEdits();
    creation_.scaffold.SheetColor = shell.settings.SheetColor;
    creation_.scaffold.SheetStyle = static_cast<uint8_t>(shell.settings.SheetStyle);
    creation_.scaffold.ShowAshibaRitsumenSw = shell.dispatcher.state.ShowAshibaRitsumenSw != 0;
    plan::create::InstallCreationTools(*input_, creation_, *this);
    bindCommands();
    shell.areas.registerPlanInput(this);
}

PlanInputBinding::~PlanInputBinding() {
    if (shell_.areas.planInput() == this) shell_.areas.registerPlanInput(nullptr);
    if (shell_.edits.clip == this) shell_.edits.clip = nullptr;
    if (window_.plan()) window_.plan()->setInput(nullptr);
}

// ---------------------------------------------------------------------------------------------
// CreationPorts

std::optional<plan::create::TextEntry> PlanInputBinding::textDialog(
    const plan::create::TextEntry& proposal) {
    if (!textDialog_) return std::nullopt;
    return textDialog_->newTextDialog(proposal);
}

std::optional<bool> PlanInputBinding::scaffoldEditor(document::AshibaData& scaffold,
                                                     EditorPlace place) {
    if (!scaffoldEditor_) return std::nullopt;
    return scaffoldEditor_->editScaffold(scaffold, place == EditorPlace::BesideCursor);
}

bool PlanInputBinding::stairsDialog(plan::create::StairsValues& values) {
    shell::PropertyDialogs* dialogs = window_.propertyDialogs();
    return dialogs == nullptr || dialogs->stairsDialog(values);
}

// The real size of the measured distance in the number box, captioned by its prompt.
std::optional<double> PlanInputBinding::realLength(double measured) {
    return askNumber(plan::create::kRealSizePrompt, measured, "#");
}

void PlanInputBinding::rescalePage(double ratio) {
    shell::GLFit100(shell_, static_cast<float>(ratio), -1);
}

// The eyedropper's colour on the selection: the font, line or fill colour (-1 the current one
// of that target), one undo step; nothing with an empty selection.
void PlanInputBinding::applyColor(const std::string& target, int32_t color) {
    if (shell_.ws.SelectObjects.empty() || shell_.areas.properties() == nullptr) return;
    const int16_t font = target == "Font" ? -1 : 0, line = target == "Line" ? -1 : 0,
                  fill = target == "Fill" ? -1 : 0;
    if (font == 0 && line == 0 && fill == 0) return;
    shell_.areas.properties()->Set_PropertyColor(font, line, fill, 0, 0, color, -1, -1);
}

void PlanInputBinding::colorToolsChanged() {
    shell_.toolBar.Draw_ColorToolIcons();
}

void PlanInputBinding::setColorToolIcon(int32_t color, const std::string& tool) {
    shell_.toolBar.Set_ColorToolIcon(color, tool);
}

void PlanInputBinding::openElevationSheet() {
    shell::RitsumenzuShow(shell_);
}

void PlanInputBinding::newElevationSheet(float x1, float y1, float x2, float y2,
                                         const std::string& name) {
    shell::Set_Ritsumen(shell_, "SET", 0, x1, y1, x2, y2, name);
    shell_.dispatcher.ActBar1_ToolClick("Fit");
}

// A double click on a text: the selection's settings on the font page.
void PlanInputBinding::textSettings() {
    shell::PropertyDialogs* dialogs = window_.propertyDialogs();
    if (dialogs != nullptr && !shell_.ws.SelectObjects.empty())
        dialogs->Zokusei_Settei(0, 0, 1, std::string());
}

// The text dialog recorded the text in the history when it was confirmed.
void PlanInputBinding::textEntered(const std::string&) {
    shell_.toolBar.Set_TextWakuTools(shell_.ws.input.InpSettei.TextWaku);
}

void PlanInputBinding::bindEdits() {
    editServices_ = std::make_unique<EditServices>(*this);
    edits_.registerServices(editServices_.get());
    edits_.registerPitchDialogs(this);
    in::InstallEditOps(*input_, edits_);
    clip_.clipPath = shell_.paths.clipFile().string();
    clip_.clipboard = &clipboard_;
    clip_.textPaste = this;
    shell_.edits.clip = this;
}

// Foreign text on the clipboard becomes a text object at the input point (0, 0: centred).
void PlanInputBinding::pasteText(const std::string& text) {
    float x = shell_.ws.input.NowX, y = shell_.ws.input.NowY;
    plan::create::SetInp_Moji(*input_, text, x, y);
}

void PlanInputBinding::Edit_Copy() {
    plan::edit::Edit_Copy(shell_.ws, clip_, shell_.ui);
}

void PlanInputBinding::Edit_Paste(int16_t flag) {
    plan::edit::Edit_Paste(shell_.ws, clip_, shell_.ui, edits_.services(), flag);
    input_->requestRepaint();
}

// The number box of the pitch-copy count and the distance setting, beside the cursor.
std::optional<double> PlanInputBinding::askNumber(const std::string& prompt, double value,
                                                  const std::string& fmt) {
    dialogs::ZDataInput box(&window_);
    box.Prompt = prompt;
    box.InputData = value;
    box.Fmt = fmt;
    dialogs::PlaceWindow(box, dialogs::Placement::besideCursor());
    box.exec();
    if (box.DlgOkSw == 0) return std::nullopt;
    return box.InputData;
}

// The pitch-copy settings dialog.
bool PlanInputBinding::askPitchCopy(plan::edit::PitchCopyParams& d) {
    dialogs::DlgVPitchCopy dialog(shell_.ui, levels::SelectionHasBoxLike(shell_.ws),
                                  shell_.ws.RitsumenMode == -1, &window_);
    dialog.params = d;
    dialogs::PlaceWindow(dialog, dialogs::Placement::besideCursor());
    dialog.exec();
    if (dialog.Ok != -1) return false;
    d = dialog.params;
    return true;
}

void PlanInputBinding::bindCommands() {
    in::PlanInput& input = *input_;
    shell::RegisterPlanInputCommands(shell_.dispatcher.commands, input, edits_, shell_.window());
}

// The tool bar's slope tool arms its edit on the selection.
void PlanInputBinding::armEdit(const std::string& editMode2) {
    if (in::EditOps* e = input_->edits()) e->Ido_Copy_ModeSet(*input_, editMode2);
}

// The size band's guides join the plan's feedback until the next move pass or repaint.
void PlanInputBinding::sizeGuides() {
    in::DrawSizeGuides(shell_.ws, input_->overlayCanvas(), in::GuideKinds::BoxesCylindersStairs);
    updateOverlay();
}

void PlanInputBinding::scaffoldTemplate(float width, float pitch, int16_t lifts) {
    document::AshibaData& a = creation_.InpAshiba;
    if (width > 0) a.TateHaba = width;
    if (pitch > 0) a.TatePitch = pitch;
    if (lifts > 0) a.Dansu = lifts;
}

// The scaffold tool opens the scaffold editor on each new scaffold while the switch is on.
void PlanInputBinding::scaffoldEditorOnNew(bool on) {
    creation_.scaffold.ShowAshibaRitsumenSw = on;
}

void PlanInputBinding::enterInputTool(const std::string& tool) {
    // The eyedropper gives the input back to the tool chosen before it; another tool chosen
    // instead takes its pointer away.
    if (tool != "SetMode_Spoit") {
        creation_.CurInputTool = tool;
        if (window_.plan()->cursor().shape() == Qt::BitmapCursor) setPointer(plan::kPointerDefault);
    }
    input_->Menu_Input(tool);
}

void PlanInputBinding::cancelInput(int16_t how) {
    input_->Menu_InputCancel(how);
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

void PlanInputBinding::refreshTools() {
    shell_.refreshShellTools();
}

void PlanInputBinding::repaint() {
    window_.repaint();
}

void PlanInputBinding::updateOverlay() {
    window_.plan()->update();
}

platform::Canvas* PlanInputBinding::textSurface() {
    const int w = std::max(1, input_->surfaceWidth());
    const int h = std::max(1, input_->surfaceHeight());
    if (!measure_ || measure_->deviceWidth() != w || measure_->deviceHeight() != h)
        measure_ = std::make_unique<platform::QtCanvas>(w, h);
    const plan::Workspace& ws = shell_.ws;
    measure_->setScale(ws.ScaleX1, ws.ScaleY2, ws.ScaleX2, ws.ScaleY1);
    return measure_.get();
}

void PlanInputBinding::drawRetained(const std::function<void(platform::Canvas&)>& draw) {
    window_.plan()->drawRetained(draw);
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

void PlanInputBinding::saveUndo(std::initializer_list<std::string_view> keywords,
                                int32_t undoObjNo) {
    shell_.doc.markChanged();
    plan::UndoData_Save(shell_.ws, shell_.undo, keywords, undoObjNo);
}

void PlanInputBinding::Set_PenWidth99Caption(float width) {
    shell_.toolBar.Set_PenWidth99Caption(width);
}

void PlanInputBinding::Draw_PenWidthIcon(float width) {
    shell_.toolBar.Draw_PenWidthIcon(width);
}

void PlanInputBinding::deleteSelection() {
    shell_.edits.SelObj_IdoCopyDel(3);
}

bool PlanInputBinding::pageListShown() const {
    for (const dialogs::FrmPage* list : window_.findChildren<dialogs::FrmPage*>())
        if (list->isVisible()) return true;
    return false;
}

void PlanInputBinding::unloadPageList() {
    for (dialogs::FrmPage* list : window_.findChildren<dialogs::FrmPage*>()) list->close();
}

void PlanInputBinding::focusPlan() {
    window_.plan()->setFocus();
}

bool PlanInputBinding::windowEnabled() const {
    return window_.isEnabled();
}

int PlanInputBinding::modalDialogsShown() const {
    return modalWatch_->shown();
}

bool PlanInputBinding::walkMoveOn() const {
    return shell_.GL_WalkMoveOn != 0;
}

}  // namespace plenova::app
