#pragma once
// The Ui of the running program: message boxes, input boxes and the file, folder and colour
// dialogs of Qt, owned by a parent window, and the cursor and button state of the desktop.

#include <QPointer>
#include <QWidget>

#include "platform/ui.h"

namespace plenova::platform {

class QtUi : public Ui {
  public:
    explicit QtUi(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    MsgAnswer message(const std::string& text, const std::string& title, MsgButtons buttons,
                      MsgIcon icon) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& initial,
                                        std::optional<ScreenPoint> at = std::nullopt) override;
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;
    std::optional<std::string> chooseFolder(const std::string& title,
                                            const std::string& initialDir) override;
    std::optional<int32_t> chooseColor(int32_t initial, const std::string& title) override;
    ScreenPoint cursorPos() override;
    int mouseButtons() override;
    int modifierKeys() override;
    void processEvents() override;

  private:
    // The owner of a box: the window the user is working in (a modal dialog, or a second window
    // such as the print preview), else the parent.
    QWidget* owner() const;

    QPointer<QWidget> parent_;
};

// A file dialog's filter text, filters joined by ";;": each description followed by " (" and its
// patterns, each once. The dialogs show the description alone and match the patterns without
// regard to case.
QString FileDialogFilter(const std::vector<FileFilter>& filters);
// Message text with the line breaks of Windows texts (CR LF or CR) as plain line breaks.
QString MessageText(const std::string& text);

}  // namespace plenova::platform
