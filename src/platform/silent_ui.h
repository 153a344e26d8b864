#pragma once
// No Qt here.

#include "platform/ui.h"

namespace plenova::platform {

// A Ui that shows nothing and answers every question as cancelled (work done without a user,
// such as a read for another program or a benchmark).
class SilentUi : public Ui {
  public:
    MsgAnswer message(const std::string&, const std::string&, MsgButtons, MsgIcon) override {
        return MsgAnswer::Ok;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&,
                                        std::optional<ScreenPoint> = std::nullopt) override {
        return std::nullopt;
    }
    std::optional<std::string> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> chooseFolder(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<int32_t> chooseColor(int32_t, const std::string&) override {
        return std::nullopt;
    }
    ScreenPoint cursorPos() override { return {}; }
    int mouseButtons() override { return 0; }
    int modifierKeys() override { return 0; }
    void processEvents() override {}
};

}  // namespace plenova::platform
