/*
 * Replaces four interfaces of the plan input and its edits with structs whose answers live in
 * std::function fields. A test sets the fields it needs, and the code under test then calls the
 * overrides, which pass their arguments on unchanged. An override that calls a field looks first
 * whether it is set, because calling an empty std::function throws std::bad_function_call.
 */
#pragma once
// Edit operations of the plan input that a test scripts one at a time: an operation left empty
// does nothing (and a distance drag completes).

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "plan/edit/commit.h"
#include "plan/edit/pitch_copy.h"
#include "plan/edit/slope.h"
#include "plan/input/plan_input.h"

namespace plenova::testing {

struct ScriptedEditOps final : plan::input::EditOps {
    using PlanInput = plan::input::PlanInput;
    // The four floats are x0, y0, x1, y1 in that order, as MoveObjectKettei passes them; the last
    // argument is its undo flag.
    std::function<void(PlanInput&, document::EntryKind, int32_t, float, float, float, float, bool)>
        MoveObjectKetteiFn;
    std::function<void(PlanInput&, const std::string&)> Ido_Copy_ModeSetFn;
    std::function<void(PlanInput&)> Pitch_CopyFn;
    std::function<void(PlanInput&, float)> Object_KaitenKakudoFn;
    std::function<void(PlanInput&)> HantenFn;
    std::function<void(PlanInput&)> Input_KoubaiFn;
    std::function<void(PlanInput&)> duplicateInPlaceFn;

    void MoveObjectKettei(PlanInput& in, document::EntryKind kind, int32_t no, float x0, float y0,
                          float x1, float y1, bool undo) override {
        if (MoveObjectKetteiFn) MoveObjectKetteiFn(in, kind, no, x0, y0, x1, y1, undo);
    }
    // No field stands behind this or dragFeedback, so nothing is painted whatever the test sets,
    // and a script cannot see these calls.
    void MoveObjectDraw(PlanInput&, platform::Canvas&, document::EntryKind, int32_t, float, float,
                        float, float) override {}
    void dragFeedback(PlanInput&, platform::Canvas&, const platform::MouseEvent&) override {}
    void Ido_Copy_ModeSet(PlanInput& in, const std::string& tool) override {
        if (Ido_Copy_ModeSetFn) Ido_Copy_ModeSetFn(in, tool);
    }
    void Pitch_Copy(PlanInput& in) override {
        if (Pitch_CopyFn) Pitch_CopyFn(in);
    }
    void Object_KaitenKakudo(PlanInput& in, float angle) override {
        if (Object_KaitenKakudoFn) Object_KaitenKakudoFn(in, angle);
    }
    void Hanten(PlanInput& in) override {
        if (HantenFn) HantenFn(in);
    }
    void Input_Koubai(PlanInput& in) override {
        if (Input_KoubaiFn) Input_KoubaiFn(in);
    }
    void duplicateInPlace(PlanInput& in) override {
        if (duplicateInPlaceFn) duplicateInPlaceFn(in);
    }
    // Fixed at true, with no field to change it: a test cannot play a distance drag that fails to
    // complete.
    bool completeDistanceDrag(PlanInput&, float, float) override { return true; }
};

// The edits' services as a test scripts them; empty: no undo step, no text measure.
struct ScriptedEditServices final : plan::edit::EditServices {
    // The list and its string_views refer to the caller's data, so a script that keeps the
    // keywords after the call must copy them into strings.
    std::function<void(std::initializer_list<std::string_view>, int32_t)> saveUndoFn;
    plan::edit::TextMeasureFn measureTextFn;
    void saveUndo(std::initializer_list<std::string_view> keywords,
                  int32_t undoObjNo) const override {
        if (saveUndoFn) saveUndoFn(keywords, undoObjNo);
    }
    // Handed over rather than called, so there is no empty check here: an unset measure reaches
    // the caller as it is.
    plan::edit::TextMeasureFn textMeasure() const override { return measureTextFn; }
};

// The pitch-copy dialog and the number box as a test scripts them; empty: cancelled.
struct ScriptedPitchDialogs final : plan::edit::PitchDialogs {
    std::function<bool(plan::edit::PitchCopyParams&)> askPitchCopyFn;
    std::function<std::optional<double>(const std::string&, double, const std::string&)>
        askNumberFn;
    bool askPitchCopy(plan::edit::PitchCopyParams& params) override {
        // With no script the short circuit gives false and leaves params untouched.
        return askPitchCopyFn && askPitchCopyFn(params);
    }
    std::optional<double> askNumber(const std::string& prompt, double value,
                                    const std::string& fmt) override {
        // The optional keeps a scripted 0 apart from a cancel, which is std::nullopt.
        return askNumberFn ? askNumberFn(prompt, value, fmt) : std::nullopt;
    }
};

// The slope dialog as a test scripts it; empty: cancelled.
struct ScriptedSlopeDialog final : plan::edit::SlopeDialog {
    std::function<std::optional<plan::edit::KoubaiAnswer>(const plan::edit::KoubaiRequest&)>
        askSlopeFn;
    std::optional<plan::edit::KoubaiAnswer> askSlope(
        const plan::edit::KoubaiRequest& request) override {
        return askSlopeFn ? askSlopeFn(request) : std::nullopt;
    }
};

}  // namespace plenova::testing
