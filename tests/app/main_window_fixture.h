#pragma once
// The main window over the shell fixture, loaded as at start-up but without the start dialog
// and the backup question; the document is left unchanged when the window goes, so that
// closing asks nothing.

#include <gtest/gtest.h>

#include <memory>

#include "app/main_window.h"
#include "shell/shell_fixture.h"
#include "support/quiet_start.h"

namespace plenova::app::testing {

// `Window`: the main window or a class of a test's own derived from it.
template <class Window = MainWindow>
class MainWindowFixture : public ::testing::Test, public shell::testing::ShellFixture {
  protected:
    void SetUp() override { openWindow(); }
    void TearDown() override {
        if (shell->host == window.get()) shell->doc.DocModified = 0;
        window.reset();
    }
    // Makes the window, `width` × `height` pixels (its own size with 0).
    void openWindow(int width = 800, int height = 600) {
        window = std::make_unique<Window>(*shell);
        window->registerPorts(&quietStart);
        shell::Form_Load(*shell);
        shell->ws.LoadSw = 0;
        if (width > 0) window->resize(width, height);
    }

    plenova::testing::QuietStart quietStart;
    std::unique_ptr<Window> window;
};

}  // namespace plenova::app::testing
