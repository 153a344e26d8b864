#pragma once
// The undo steps of a random run, recorded for real: the real edit operations are installed in
// the input, and every step they save keeps the page (without selection marks) as it was
// before, so that undoing in reverse can be checked step by step.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "document/temp_folder.h"
#include "document/undo.h"
#include "plan/input/edit_ops.h"
#include "plan/input/input_fixture.h"
#include "plan/undo_steps.h"
#include "support/scripted_edit_ops.h"

namespace plenova::plan::input::testing {

struct RecordedUndo {
    explicit RecordedUndo(InputTest& t) : test(t) {
        t.ports.onUndo = [this](std::initializer_list<std::string_view> keywords) {
            saved.push_back(UnmarkedPageBytes(test.doc.curPage()));
            ASSERT_TRUE(UndoData_Save(test.ws, history, keywords));
        };
        editsServices.saveUndoFn = [this](std::initializer_list<std::string_view> k, int32_t) {
            test.ports.saveUndo(k);
        };
        edits.registerServices(&editsServices);
        InstallEditOps(t.in, edits);
    }

    // Undoes up to `most` steps in reverse: each must bring back the page it saved; `check`
    // runs after each. `undone` counts the steps undone.
    void undoInReverse(int most, int& undone, const std::function<void()>& check = {}) {
        int16_t pageNo = 0;
        undone = 0;
        while (!saved.empty() && undone < most && history.canUndo(false)) {
            ASSERT_TRUE(Undo_Do(test.ws, history, pageNo));
            ASSERT_EQ(UnmarkedPageBytes(test.doc.curPage()), saved.back())
                << "undo step " << undone;
            if (check) check();
            saved.pop_back();
            ++undone;
        }
    }

    InputTest& test;
    plenova::testing::TempFolder folder;
    document::UndoHistory history{folder.path()};
    std::vector<std::vector<uint8_t>> saved;
    EditBinding edits;
    plenova::testing::ScriptedEditServices editsServices;
};

}  // namespace plenova::plan::input::testing
