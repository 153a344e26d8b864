#include "app/machine_control_binding.h"

#include <QPointer>
#include <QRect>
#include <memory>

#include "app/main_window.h"
#include "dialogs/machine_control_window.h"
#include "machines/scene_control.h"
#include "shell/shell.h"
#include "view3d/view3d_widget.h"

namespace plenova::app {

namespace {

// What lasts for the run: the shared flags and the window's last rectangle (not saved).
struct MachineControlSlot {
    machines::MachineControlState state;
    QPointer<dialogs::MachineControlWindow> window;
    QRect last;
    bool reopen = false;  // open when the page change ends
};

// Draws the 3D view with the controlled machine and the scene poses of `page`.
void RenderScene(shell::Shell& shell, MainWindow& window, const MachineControlSlot& slot,
                 int16_t page) {
    view3d::View3DWidget* view = window.view3d();
    if (view == nullptr) return;
    const bool live = slot.state.MacControlNo > 0 && shell.doc.DocPageMacCtl.contains(page);
    view->setMachineScene({live ? &shell.doc.DocPageMacCtl(page) : nullptr,
                           live ? slot.state.MacControlNo : 0, slot.state.MacMovingSw != 0});
    view->renderFrame();
}

// The window's steps drawn into the 3D view of its page; its place kept for the next opening.
// Owned by the window.
class MachineWindowSteps final : public dialogs::MachineWindowPorts {
  public:
    MachineWindowSteps(std::shared_ptr<MachineControlSlot> slot, shell::Shell& shell,
                       MainWindow& window, int16_t page)
        : slot_(std::move(slot)), shell_(shell), window_(window), page_(page) {}
    void render() override { RenderScene(shell_, window_, *slot_, page_); }
    void renamed() override { shell_.window().clearDisplayLists({"GL_ListMac", "GL_ListText"}); }
    void closed(const QRect& r) override {
        slot_->last = r;
        slot_->window = nullptr;
        render();
    }

  private:
    std::shared_ptr<MachineControlSlot> slot_;
    shell::Shell& shell_;
    MainWindow& window_;
    int16_t page_;
};

// The shell's side of the window: "Move_Mac" opens it; leaving the 3D view and the slide show
// close it; a page change in the 3D view closes it for the old page and opens it again for the
// new one; another document about to be read, and a new or recovered one in place, close it.
class MachineControlBinding final : public shell::MachineControlArea, public shell::DocumentArea {
  public:
    MachineControlBinding(shell::Shell& shell, MainWindow& window)
        : shell_(shell), window_(window), slot_(std::make_shared<MachineControlSlot>()) {}

    void open() {
        if (slot_->window) {
            slot_->window->raise();
            return;
        }
        document::Document& doc = shell_.doc;
        if (shell_.ws.ViewMode != plan::ViewMode3D || !doc.hasPage(doc.CurPageNo) ||
            doc.curPage().McCount < 1)
            return;
        const int16_t page = doc.CurPageNo;
        auto* win = new dialogs::MachineControlWindow(
            &window_, doc, page, slot_->state, shell_.ui,
            std::make_unique<MachineWindowSteps>(slot_, shell_, window_, page));
        win->setAttribute(Qt::WA_DeleteOnClose, true);
        if (slot_->last.width() > 0 && slot_->last.height() > 0) win->setGeometry(slot_->last);
        slot_->window = win;
        win->show();
        RenderScene(shell_, window_, *slot_, page);
    }

    void closeMachineControl() override {
        if (dialogs::MachineControlWindow* w = OpenMachineControl(window_)) w->close();
    }
    void PageChange3D(bool before) override {
        if (before) {
            slot_->reopen = !slot_->window.isNull();
            closeWindow();
            return;
        }
        if (slot_->reopen) {
            slot_->reopen = false;
            open();
        }
    }
    void beforeDocumentRead() override { closeWindow(); }
    void documentReplaced() override { closeWindow(); }

  private:
    void closeWindow() {
        if (slot_->window) slot_->window->close();
    }

    shell::Shell& shell_;
    MainWindow& window_;
    std::shared_ptr<MachineControlSlot> slot_;
};

}  // namespace

dialogs::MachineControlWindow* OpenMachineControl(MainWindow& window) {
    // A closed window lingers until it is deleted: only the shown one counts.
    for (auto* w : window.findChildren<dialogs::MachineControlWindow*>("frmMaccontrol"))
        if (w->isVisible()) return w;
    return nullptr;
}

void InstallMachineControl(shell::Shell& shell, MainWindow& window) {
    auto binding = std::make_shared<MachineControlBinding>(shell, window);
    MachineControlBinding* b = binding.get();
    // Leaving the 3D view and the slide show close the window through the shell's areas
    // (closeMachineControl).
    shell.dispatcher.commands.add({"Move_Mac",
                                   {shell::Exact({"Move_Mac"})},
                                   [s = &shell, b](const std::string&) {
                                       document::Document& doc = s->doc;
                                       if (doc.hasPage(doc.CurPageNo) && doc.curPage().McCount >= 1)
                                           b->open();
                                   },
                                   true});
    shell.areas.registerMachineControl(shell.areas.adopt(binding));
    // Another document: the window lets go of the old one.
    shell.files.addDocumentArea(binding);
}

}  // namespace plenova::app
