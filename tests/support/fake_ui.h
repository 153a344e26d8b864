/*
 * Plays the user for code that opens dialogs. Each dialog call appends an entry to one shared log,
 * then takes the oldest answer from its queue, or a fixed fallback when that queue is empty, so no
 * call waits. A test fills the queues before it runs the code and reads the log and the recorded
 * requests afterwards.
 */
#pragma once
// A scripted Ui for tests: answers are queued in advance, every text shown is logged.

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace plenova::testing {

class FakeUi : public platform::Ui {
public:
    struct Shown {
        std::string kind;  // "message", "input", "open", "save", "folder", "color"
        // Depends on `kind`: the message or prompt, the initial name for "open" and "save", the
        // directory passed for "folder", the initial colour in decimal for "color".
        std::string text;
        std::string title;
    };

    std::vector<Shown> log;
    std::deque<platform::MsgAnswer> messageAnswers;  // empty: Ok / Yes for every box
    std::deque<std::optional<std::string>> textAnswers;  // input boxes
    // One queue serves all three dialogs, so answers must be queued in the order the code opens
    // them.
    std::deque<std::optional<std::string>> fileAnswers;  // open, save and folder dialogs
    std::deque<std::optional<int32_t>> colorAnswers;
    std::vector<platform::FileDialogRequest> saveRequests;  // every save dialog asked for
    std::vector<platform::FileDialogRequest> openRequests;  // every open dialog asked for
    platform::ScreenPoint cursor{100, 100};
    int buttons = 0;
    int modifiers = 0;

    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& s : log)
            if (s.kind == "message") out.push_back(s.text);
        return out;
    }

    std::vector<platform::MsgIcon> messageIcons;  // the icon of every message box, in order
    platform::MsgAnswer message(const std::string& text, const std::string& title,
                                platform::MsgButtons buttonsShown,
                                platform::MsgIcon icon) override {
        log.push_back({"message", text, title});
        // Grows in step with the "message" entries of the log, so icon i belongs to messages()[i].
        messageIcons.push_back(icon);
        // A queued answer is returned as it stands, whichever buttons the box shows.
        if (!messageAnswers.empty()) {
            auto a = messageAnswers.front();
            messageAnswers.pop_front();
            return a;
        }
        switch (buttonsShown) {
            case platform::MsgButtons::YesNo:
            case platform::MsgButtons::YesNoCancel: return platform::MsgAnswer::Yes;
            default: return platform::MsgAnswer::Ok;
        }
    }
    std::vector<std::optional<platform::ScreenPoint>> inputPlaces;  // where each box was asked
    std::optional<std::string> inputBox(
        const std::string& prompt, const std::string& title, const std::string& initial,
        std::optional<platform::ScreenPoint> at = std::nullopt) override {
        log.push_back({"input", prompt, title});
        inputPlaces.push_back(at);
        return next(textAnswers, initial);
    }
    std::optional<std::string> openFile(const platform::FileDialogRequest& r) override {
        log.push_back({"open", r.initialName, r.title});
        openRequests.push_back(r);
        return next(fileAnswers, std::nullopt);
    }
    std::optional<std::string> saveFile(const platform::FileDialogRequest& r) override {
        log.push_back({"save", r.initialName, r.title});
        saveRequests.push_back(r);
        return next(fileAnswers, std::nullopt);
    }
    std::optional<std::string> chooseFolder(const std::string& title,
                                            const std::string& dir) override {
        log.push_back({"folder", dir, title});
        return next(fileAnswers, std::nullopt);
    }
    std::optional<int32_t> chooseColor(int32_t initial, const std::string& title) override {
        log.push_back({"color", std::to_string(initial), title});
        // next() returns strings, so the colour queue is handled here; when empty it gives
        // nullopt, not `initial`.
        if (colorAnswers.empty()) return std::nullopt;
        auto a = colorAnswers.front();
        colorAnswers.pop_front();
        return a;
    }
    platform::ScreenPoint cursorPos() override { return cursor; }
    int mouseButtons() override { return buttons; }
    int modifierKeys() override { return modifiers; }
    void processEvents() override {}

  private:
    // Copies the front answer before pop_front() destroys it. A queued nullopt counts as an
    // answer: with one nullopt in textAnswers and an initial text of "5", the first input box
    // returns nullopt and the second returns "5".
    template <class Q, class D>
    static std::optional<std::string> next(Q& q, D fallback) {
        if (q.empty()) return fallback;
        auto a = q.front();
        q.pop_front();
        return a;
    }
};

}  // namespace plenova::testing
