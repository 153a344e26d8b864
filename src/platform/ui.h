#pragma once
// What the core asks of the user and of the desktop: message boxes, input boxes, the common
// file, folder and colour dialogs, and the cursor and button state. The Qt front end implements
// it (platform/qt/qt_ui.h); tests script it with FakeUi (tests/support/fake_ui.h).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plenova::platform {

// The program's title: the main window's caption, and the title of a message box given none.
inline constexpr const char* kProgramTitle = "Plenova";

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

struct FileFilter {
    std::string description;           // "Plenovaのﾌｧｲﾙ (*.ZVQ)"
    std::vector<std::string> patterns;  // {"*.ZVQ"}
};

struct FileDialogRequest {
    std::string title;
    std::string initialDir;
    std::string initialName;
    std::vector<FileFilter> filters;
    int filterIndex = 0;  // 0-based
    // Save dialogs: the suffix ("ZVQ") given to a name typed without one. The dialog adds it
    // before it looks for an existing file, so that replacing one is always asked first.
    std::string defaultSuffix;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

class Ui {
public:
    virtual ~Ui() = default;

    virtual MsgAnswer message(const std::string& text, const std::string& title,
                              MsgButtons buttons = MsgButtons::Ok,
                              MsgIcon icon = MsgIcon::None) = 0;
    // Text input; nullopt when cancelled. `at`: the box's top-left corner in screen pixels
    // (otherwise where the platform puts it).
    virtual std::optional<std::string> inputBox(const std::string& prompt,
                                                const std::string& title,
                                                const std::string& initial,
                                                std::optional<ScreenPoint> at = std::nullopt) = 0;
    virtual std::optional<std::string> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> chooseFolder(const std::string& title,
                                                    const std::string& initialDir) = 0;
    // Colour as R + 256·G + 65536·B; `title` captions the dialog (empty: the system's own).
    virtual std::optional<int32_t> chooseColor(int32_t initial,
                                               const std::string& title = {}) = 0;

    // Cursor position in screen pixels.
    virtual ScreenPoint cursorPos() = 0;
    // Mouse buttons held now: 1 left, 2 right, 4 middle (ORed).
    virtual int mouseButtons() = 0;
    // Modifier keys held now: 1 Shift, 2 Ctrl, 4 Alt (ORed).
    virtual int modifierKeys() = 0;
    // Lets pending window events run (long operations that the user may stop).
    virtual void processEvents() = 0;
};

}  // namespace plenova::platform
