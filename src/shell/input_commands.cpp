/*
 * Binds the names of the plan's drawing and editing tools to handlers in the command registry. A
 * handler runs long after registration returns, so it works through captured pointers and
 * references to the plan input, the edit binding and the window, which must all outlive the
 * registered commands. Most edits go through the operations object the input supplies at call
 * time, while two handlers call the plan edit functions with the shared edit session.
 */
#include "shell/input_commands.h"

#include "plan/edit/commit.h"
#include "shell/dispatcher.h"

namespace plenova::shell {

void RegisterPlanInputCommands(CommandRegistry& commands, plan::input::PlanInput& input,
                               plan::input::EditBinding& edits, ShellWindow& window) {
    namespace in = plan::input;
    in::PlanInput* p = &input;
    // The flag is set first, so it is already -1 when the window's repaint runs.
    auto repaint = [p, &window] {
        p->ws.RefreshFlg = -1;
        window.repaint();
    };
    // Arms a transform tool on the selection.
    auto arm = [p](const std::string& tool) {
        // Looked up on each call; with no edit operations, arming silently does nothing.
        if (in::EditOps* e = p->edits()) e->Ido_Copy_ModeSet(*p, tool);
    };

    commands.add({"LineInp", {Prefix({"LineInp"})}, [p](const std::string& n) {
                      // Any other name with this prefix is accepted and ignored.
                      if (n == "LineInp_Back")
                          p->Menu_InputCancel(0);
                      else if (n == "LineInp_Cancel")
                          p->Menu_InputCancel(1);
                  }});
    commands.add({"Hanten", {Exact({"Hanten"})}, [p, repaint](const std::string&) {
                      if (in::EditOps* e = p->edits()) e->Hanten(*p);
                      repaint();
                  }});
    commands.add({"EditDistance", {Exact({"EditDistance"})}, [arm](const std::string&) {
                      arm("EditDistance");
                  }});
    commands.add({"Kaiten", {Exact({"Kaiten"})}, [p, arm, &edits](const std::string&) {
                      arm("Kaiten");
                      plan::edit::SelectObj_Kaiten(p->ws, edits.session);
                  }});
    // "Kaiten90", "KaitenKakudo" …: the angle after the prefix (0 asks for it).
    commands.add({"KaitenAngle", {Prefix({"Kaiten"})}, [p, repaint](const std::string& n) {
                      // The 6 is the length of "Kaiten": "Kaiten90" leaves "90", which is read as
                      // 90. Changing the prefix means changing this number.
                      if (in::EditOps* e = p->edits())
                          e->Object_KaitenKakudo(*p,
                                                 static_cast<float>(LeadingValue(n.substr(6))));
                      p->resetInput();
                      p->ws.input.EditMode2.clear();
                      repaint();
                  }});
    commands.add({"IdoCopy", {Exact({"Move", "Duplicate"})}, [p, arm](const std::string& n) {
                      arm(n);
                      // Set after arming, so the count ends at 1 whatever arming did to it.
                      p->ws.input.ClickNum = 1;
                  }});
    commands.add({"PitchCopy", {Exact({"PitchCopy"})}, [p](const std::string&) {
                      if (in::EditOps* e = p->edits()) e->Pitch_Copy(*p);
                  }});
    // The turn of the edited crane's body or boom (before the rotation prefix above takes them).
    commands.add({"KaitenCrane", {Exact({"KaitenSyatai", "KaitenBoom"})},
                  [p, &edits](const std::string& n) {
                      // The last argument is true for "KaitenSyatai" and false for "KaitenBoom".
                      plan::edit::KaitenCrane(p->ws, edits.session, n == "KaitenSyatai");
                  }});
    // The vertical pitch copy's own tool does nothing; its level variant asks.
    commands.add({"PitchCopy_V", {Exact({"PitchCopy_V"})}, [](const std::string&) {}});
}

}  // namespace plenova::shell
