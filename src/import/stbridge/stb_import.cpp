/*
 * Runs the import as a chain of stages, each of which starts only if the one before it succeeded:
 * new document, conversion into the session's tables, hand-off file, read-back, building of
 * objects. The session keeps the converted tables, while the objects are built from a second set
 * filled by the read-back. Message boxes raised during the conversion pass through a wrapper that
 * manages the pointer; later stages use the program's Ui directly. The file dialog and the menu
 * entry stand apart from this chain, and the chosen path travels between them through the caller.
 */
#include "import/stbridge/stb_import.h"

#include <filesystem>
#include <optional>

#include "import/members/member_file.h"

namespace plenova::import::stbridge {

namespace {

// The program's Ui with the busy pointer taken away while a message box is up.
class DefaultPointerForMessages final : public platform::Ui {
  public:
    // Keeps references only, so `ui` and `target` must outlive the wrapper.
    DefaultPointerForMessages(platform::Ui& ui, members::ImportTarget& target)
        : ui_(ui), target_(target) {}
    platform::MsgAnswer message(const std::string& text, const std::string& title,
                                platform::MsgButtons buttons, platform::MsgIcon icon) override {
        // Ends with the busy pointer on whatever it was before, so the wrapper fits only code that
        // runs under the busy pointer.
        target_.busyPointer(false);
        const platform::MsgAnswer a = ui_.message(text, title, buttons, icon);
        target_.busyPointer(true);
        return a;
    }
    std::optional<std::string> inputBox(
        const std::string& prompt, const std::string& title, const std::string& initial,
        std::optional<platform::ScreenPoint> at = std::nullopt) override {
        return ui_.inputBox(prompt, title, initial, at);
    }
    std::optional<std::string> openFile(const platform::FileDialogRequest& r) override {
        return ui_.openFile(r);
    }
    std::optional<std::string> saveFile(const platform::FileDialogRequest& r) override {
        return ui_.saveFile(r);
    }
    std::optional<std::string> chooseFolder(const std::string& title,
                                            const std::string& initialDir) override {
        return ui_.chooseFolder(title, initialDir);
    }
    std::optional<int32_t> chooseColor(int32_t initial, const std::string& title) override {
        return ui_.chooseColor(initial, title);
    }
    platform::ScreenPoint cursorPos() override { return ui_.cursorPos(); }
    int mouseButtons() override { return ui_.mouseButtons(); }
    int modifierKeys() override { return ui_.modifierKeys(); }
    void processEvents() override { ui_.processEvents(); }

  private:
    platform::Ui& ui_;
    members::ImportTarget& target_;
};

}  // namespace

int16_t Stb_Import(StbSession& s, StbImportHost& host, const std::string& path) {
    if (!host.target || !host.target->newDocument()) return 0;
    // The conversion runs under the busy pointer; its messages show with the default one.
    std::optional<DefaultPointerForMessages> shown;
    // Without a Ui the wrapper stays empty and the conversion gets a null one.
    if (host.ui) shown.emplace(*host.ui, *host.target);
    const StbReadContext ctx{shown ? &*shown : nullptr, host.appTitle};
    host.target->busyPointer(true);
    const int16_t converted = Stb_Convert(s, ctx, path);
    // Comes before the result is tested, so a refused file also leaves the default pointer.
    host.target->busyPointer(false);
    if (!converted) return 0;
    const std::string handOff = (std::filesystem::path(host.runFolder) / kHandOffFileName).string();
    // Takes `host.ui`, not the wrapper, which would switch the busy pointer back on after a
    // message.
    if (!members::Mem_FileWrite(host.ui, handOff, s.out, members::MemFileLayout::WithParapets))
        return 0;
    members::MemTables built;
    const int16_t read = members::Mem_FileRead(host.ui, handOff, host.appTitle, built);
    std::error_code ec;
    // Runs before `read` is tested, so the file is also removed after a failed read-back.
    std::filesystem::remove(handOff, ec);  // an error here is ignored
    if (!read) return 0;
    host.target->buildObjects(built);
    return -1;
}

int16_t Stb_FileOpenDlg(platform::Ui& ui, std::string& file, std::string& folder) {
    platform::FileDialogRequest req;
    req.title = kOpenDialogTitle;
    req.initialDir = folder;
    req.filters = {{kOpenDialogFilter, {"*.STB", "*.stb"}}};
    const auto chosen = ui.openFile(req);
    // An empty path counts as a cancel; `folder` then keeps its value.
    if (!chosen || chosen->empty()) {
        file.clear();
        return 0;
    }
    file = *chosen;
    folder = std::filesystem::path(file).parent_path().string();
    return -1;
}

int16_t Stb_ImportMenu(StbSession& s, StbImportHost& host, const std::string& chosenFile) {
    // Must precede Stb_Import, whose first step already asks for a new document.
    if (chosenFile.empty()) return 0;  // nothing chosen: the document stays
    return Stb_Import(s, host, chosenFile);
}

}  // namespace plenova::import::stbridge
