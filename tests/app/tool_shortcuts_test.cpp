// The edit tools from their keyboard shortcuts on the main window, the option dialog of the
// window, and the command registry of the whole program.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <fstream>
#include <set>

#include "app/dispatcher_qt.h"
#include "app/main_window.h"
#include "app/main_window_fixture.h"
#include "app/plan_input_binding.h"
#include "shell/command_order.h"
#include "shell/commands_fixture.h"
#include "shell/shell_fixture.h"
#include "shell/tool_catalogue.h"

namespace plenova::app {
namespace {

class ToolShortcutsTest : public testing::MainWindowFixture<> {
  protected:
    void SetUp() override { openWindow(0, 0); }
    // Presses the shortcut bound for a tool.
    void press(const char* tool) {
        auto* sc = window->findChild<QShortcut*>(QString::fromLatin1(tool));
        ASSERT_NE(sc, nullptr) << tool;
        emit sc->activated();
    }
};

TEST_F(ToolShortcutsTest, EveryShortcutOfTheTableIsBoundToItsKeys) {
    for (const shell::ToolShortcut& s : shell::ToolShortcuts()) {
        auto* sc = window->findChild<QShortcut*>(
            QString::fromLatin1(s.tool.data(), static_cast<int>(s.tool.size())));
        ASSERT_NE(sc, nullptr) << s.tool;
        EXPECT_EQ(sc->key(), QKeySequence(QString::fromLatin1(s.keys.data(),
                                                              static_cast<int>(s.keys.size()))));
    }
}

TEST_F(ToolShortcutsTest, DeleteUndoAndRedoFromTheirKeys) {
    shell::testfix::AddLine(shell->ws, 0, 0, 100, 0);
    shell::testfix::AddLine(shell->ws, 200, 0, 300, 0);
    int16_t pos = 1, dataNo = 0;
    plan::ObjSelectSet(shell->ws, plenova::document::ObjectKind::Zukei, pos, "", dataNo);

    press("Delete");
    EXPECT_EQ(shell::testfix::FigureXs(shell->doc), (std::vector<float>{200}));
    press("Undo");
    EXPECT_EQ(shell::testfix::FigureXs(shell->doc), (std::vector<float>{0, 200}));
    press("Redo");
    EXPECT_EQ(shell::testfix::FigureXs(shell->doc), (std::vector<float>{200}));

    // Cut and Copy reach the plan input's copy; Paste its paste.
    struct CountingClip : shell::ClipEdits {
        void Edit_Copy() override { ++copies; }
        void Edit_Paste(int16_t) override { ++pastes; }
        int copies = 0, pastes = 0;
    } counting;
    EXPECT_EQ(shell->edits.clip, static_cast<shell::ClipEdits*>(window->planInput()));
    shell->edits.clip = &counting;
    pos = 1;
    plan::ObjSelectSet(shell->ws, plenova::document::ObjectKind::Zukei, pos, "", dataNo);
    press("Copy");
    press("Cut");
    press("Paste");
    shell->edits.clip = nullptr;
    EXPECT_EQ(counting.copies, 2);
    EXPECT_EQ(counting.pastes, 1);
    EXPECT_TRUE(shell->doc.curPage().ZuCount == 0);
}

TEST_F(ToolShortcutsTest, HelpOpensTheManualThroughTheDesktop) {
    std::ofstream(paths->manualFile()) << "%PDF-1.4";
    // The desktop's opening of files, taken by a browser that only remembers the address.
    QTextBrowser desktop;
    QDesktopServices::setUrlHandler("file", &desktop, "setSource");
    press("Help");
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(desktop.source(),
              QUrl::fromLocalFile(QString::fromStdString(paths->manualFile().string())));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(ToolShortcutsTest, TheOptionToolOpensTheWindowsOptionDialog) {
    QString seen;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
                seen = QString::fromLatin1(d->metaObject()->className());
                d->reject();
            }
    });
    shell->doc.DocModified = 0;
    shell->dispatcher.ActBar1_ToolClick("Option");
    EXPECT_EQ(seen.toStdString(), "plenova::dialogs::DlgOption");
    // Cancelled: nothing changed.
    EXPECT_EQ(shell->doc.DocModified, 0);
}

// The registry the program builds: every area of the window registered its commands, so every
// catalogue tool goes where the tool-click handler's order sends it, and only the tools that no
// area builds are without a command.
TEST_F(ToolShortcutsTest, TheProgramsRegistryTakesEveryToolAsTheOrderDoes) {
    const shell::CommandRegistry& r = shell->dispatcher.commands;
    std::set<std::string> missing;
    for (const shell::ToolSpec& t : shell::MainToolCatalogue()) {
        for (const std::string& name : {std::string(t.name), " " + std::string(t.name) + " "})
            EXPECT_EQ(shell::testfix::LabelOf(r, name), shell::testfix::ReferenceLabel(name))
                << "[" << name << "]";
        if (t.kind != platform::ToolKind::Button) continue;
        const shell::CommandEntry* e = r.find(t.name);
        if (!e || !e->run) missing.insert(std::string(t.name));
    }
    EXPECT_EQ(missing, shell::testfix::ToolsNoAreaBuilds());
}

}  // namespace
}  // namespace plenova::app
