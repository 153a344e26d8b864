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

// The shell's side of the window: leaving the 3D view and the slide show close it; a page
// change in the 3D view closes it for the old page and opens it again for the new one.
class MachineControlPort final : public shell::MachineControlArea {
  public:
    MachineControlPort(std::shared_ptr<MachineControlSlot> slot, MainWindow& window,
                       std::function<void()> open)
        : slot_(std::move(slot)), window_(window), open_(std::move(open)) {}

    void closeMachineControl() override {
        if (dialogs::MachineControlWindow* w = OpenMachineControl(window_)) w->close();
    }
    void PageChange3D(bool before) override {
        if (before) {
            slot_->reopen = !slot_->window.isNull();
            if (slot_->window) slot_->window->close();
            return;
        }
        if (slot_->reopen) {
            slot_->reopen = false;
            open_();
        }
    }

  private:
    std::shared_ptr<MachineControlSlot> slot_;
    MainWindow& window_;
    std::function<void()> open_;
};

// The window closes when another document is about to be read and when a new or recovered one
// is in place.
class MachineWindowOnNewDocument final : public shell::DocumentArea {
  public:
    explicit MachineWindowOnNewDocument(std::function<void()> closeWindow)
        : closeWindow_(std::move(closeWindow)) {}
    void beforeDocumentRead() override { closeWindow_(); }
    void documentReplaced() override { closeWindow_(); }

  private:
    std::function<void()> closeWindow_;
};

}  // namespace

dialogs::MachineControlWindow* OpenMachineControl(MainWindow& window) {
    // A closed window lingers until it is deleted: only the shown one counts.
    for (auto* w : window.findChildren<dialogs::MachineControlWindow*>("frmMaccontrol"))
        if (w->isVisible()) return w;
    return nullptr;
}

void InstallMachineControl(shell::Shell& shell, MainWindow& window,
                           std::function<void(dialogs::MachineControlWindow&)> opened) {
    auto slot = std::make_shared<MachineControlSlot>();
    shell::Shell* s = &shell;
    MainWindow* w = &window;

    // Draws the 3D view with the controlled machine and the scene poses of `page`.
    auto render = [slot, s, w](int16_t page) {
        view3d::View3DWidget* view = w->view3d();
        if (view == nullptr) return;
        const bool live = slot->state.MacControlNo > 0 && s->doc.DocPageMacCtl.contains(page);
        view->setMachineScene({live ? &s->doc.DocPageMacCtl(page) : nullptr,
                               live ? slot->state.MacControlNo : 0, slot->state.MacMovingSw != 0});
        view->renderFrame();
    };
    auto closeWindow = [slot] {
        if (slot->window) slot->window->close();
    };
    auto open = [slot, s, w, render, opened] {
        if (slot->window) {
            slot->window->raise();
            return;
        }
        document::Document& doc = s->doc;
        if (s->ws.ViewMode != plan::ViewMode3D || !doc.hasPage(doc.CurPageNo) ||
            doc.curPage().McCount < 1)
            return;
        const int16_t page = doc.CurPageNo;
        // The window's steps drawn into the 3D view of its page; its place kept for the next
        // opening.
        using Draw = decltype(render);
        struct Ports : dialogs::MachineWindowPorts {
            std::shared_ptr<MachineControlSlot> slot;
            shell::Shell* shell;
            Draw draw;
            int16_t page;
            Ports(std::shared_ptr<MachineControlSlot> sl, shell::Shell* sh, Draw d, int16_t p)
                : slot(std::move(sl)), shell(sh), draw(std::move(d)), page(p) {}
            void render() override { draw(page); }
            void renamed() override {
                shell->window().clearDisplayLists({"GL_ListMac", "GL_ListText"});
            }
            void closed(const QRect& r) override {
                slot->last = r;
                slot->window = nullptr;
                draw(page);
            }
        };
        auto* win = new dialogs::MachineControlWindow(
            w, doc, page, slot->state, s->ui, std::make_unique<Ports>(slot, s, render, page));
        win->setAttribute(Qt::WA_DeleteOnClose, true);
        if (slot->last.width() > 0 && slot->last.height() > 0) win->setGeometry(slot->last);
        slot->window = win;
        win->show();
        render(page);
        if (opened) opened(*win);
    };

    // Leaving the 3D view and the slide show close the window through the shell's areas
    // (closeMachineControl).
    shell.dispatcher.commands.add({"Move_Mac",
                                   {shell::Exact({"Move_Mac"})},
                                   [s, open](const std::string&) {
                                       document::Document& doc = s->doc;
                                       if (doc.hasPage(doc.CurPageNo) && doc.curPage().McCount >= 1)
                                           open();
                                   },
                                   true});
    shell.areas.registerMachineControl(
        shell.areas.adopt(std::make_shared<MachineControlPort>(slot, window, open)));
    // Another document: the window lets go of the old one.
    shell.files.addDocumentArea(std::make_shared<MachineWindowOnNewDocument>(closeWindow));
}

}  // namespace plenova::app
