#pragma once
// A PropertyDialogs that plays a script instead of showing windows: each dialog shown takes the
// next queued answer, which may change the values as a user would and returns OK (true) or
// Cancel (false). Every dialog is also kept as it was filled, before the answer changed it, so
// tests can check what the command wrote into it. A dialog with no answer queued, or whose
// queued answer was written for another dialog, is cancelled and counted in `unexpected`.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "properties/dialog_port.h"

namespace plenova::properties {

using AnyDialog = std::variant<FigureLevelDialog, TwoLevelDialog, SlopeDialog, LineDialog,
                               TextDialog, ColourWidthDialog, PolylineDialog, WholePolylineDialog,
                               PolylinePointDialog, PlacementDialog, EnclosureDialog, GateDialog,
                               ElevationSheetDialog, LevelShiftDialog, StairsDialog>;

class ScriptedDialogs : public PropertyDialogs {
  public:
    // Queues the answer to the next dialog, which must be of type D.
    template <class D>
    void answer(std::function<bool(D&)> f) {
        answers_.push_back([f = std::move(f)](AnyDialog& any) -> std::optional<bool> {
            D* d = std::get_if<D>(&any);
            if (!d) return std::nullopt;
            return f(*d);
        });
    }
    // Queues OK without changes, and Cancel, for the next dialog of type D.
    template <class D>
    void ok() {
        answer<D>([](D&) { return true; });
    }
    template <class D>
    void cancel() {
        answer<D>([](D&) { return false; });
    }

    // Every dialog shown, as filled by the caller, in order.
    std::vector<AnyDialog> shown;
    // Dialogs shown without a fitting answer.
    int unexpected = 0;
    std::size_t pending() const { return answers_.size(); }

    // The last dialog shown, when it was of type D; null otherwise.
    template <class D>
    const D* last() const {
        return shown.empty() ? nullptr : std::get_if<D>(&shown.back());
    }

    bool show(FigureLevelDialog& d, const DialogContext&) override { return play(d); }
    bool show(TwoLevelDialog& d, const DialogContext&) override { return play(d); }
    bool show(SlopeDialog& d, const DialogContext&) override { return play(d); }
    bool show(LineDialog& d, const DialogContext&) override { return play(d); }
    bool show(TextDialog& d, const DialogContext&) override { return play(d); }
    bool show(ColourWidthDialog& d, const DialogContext&) override { return play(d); }
    bool show(PolylineDialog& d, const DialogContext&) override { return play(d); }
    bool show(WholePolylineDialog& d, const DialogContext&) override { return play(d); }
    bool show(PolylinePointDialog& d, const DialogContext&) override { return play(d); }
    bool show(PlacementDialog& d, const DialogContext&) override { return play(d); }
    bool show(EnclosureDialog& d, const DialogContext&) override { return play(d); }
    bool show(GateDialog& d, const DialogContext&) override { return play(d); }
    bool show(ElevationSheetDialog& d, const DialogContext&) override { return play(d); }
    bool show(LevelShiftDialog& d, const DialogContext&) override { return play(d); }
    bool show(StairsDialog& d, const DialogContext&) override { return play(d); }

  private:
    template <class D>
    bool play(D& d) {
        shown.emplace_back(d);
        if (answers_.empty()) {
            ++unexpected;
            return false;
        }
        AnyDialog any = d;
        auto f = std::move(answers_.front());
        answers_.pop_front();
        std::optional<bool> r = f(any);
        if (!r) {
            ++unexpected;
            return false;
        }
        if (*r) d = std::get<D>(any);
        return *r;
    }

    std::deque<std::function<std::optional<bool>(AnyDialog&)>> answers_;
};

}  // namespace plenova::properties
