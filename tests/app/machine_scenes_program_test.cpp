// The machine control window in the real main window, on an X display with OpenGL: a document
// with cranes is opened and shown in 3D, the tool "Move_Mac" opens the window, a tower crane is
// turned and luffed by holding its buttons and two scenes are registered through the
// registration dialog; the document is saved from the File menu, opened again, and the scenes
// are played back with the playback bar. The poses are read from the saved file and from the
// document after the playback.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/machine_control_binding.h"
#include "app/main_window.h"
#include "app/main_window_fixture.h"
#include "app/tool_bar_binding.h"
#include "dialogs/machine_control_window.h"
#include "dialogs/playback_bar.h"
#include "dialogs/scene_save_dialog.h"
#include "document/document_file.h"
#include "export/dxf/dxf_fixtures.h"
#include "export/dxf/dxf_test_support.h"
#include "shell/pages.h"
#include "shell/shell_fixture.h"
#include "support/recording_mesh_sink.h"
#include "view3d/presentation.h"
#include "view3d/view3d_widget.h"

namespace plenova::app {
namespace {

using namespace plenova::shell;

class MachineScenesProgram : public testing::MainWindowFixture<> {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() == "offscreen")
            GTEST_SKIP() << "needs an X display with OpenGL (run under xvfb-run)";
        openWindow(1000, 750);
        window->show();
        QApplication::processEvents();
    }

    // A saved document whose page holds the cranes and the machine of the DXF fixtures.
    std::string WriteCraneDocument() {
        for (auto& f : exports::dxf::testing::DxfFixturePages())
            if (f.name == "construction") {
                document::Document doc = document::NewDocument(40000, 30000);
                doc.resizePages(1);
                doc.DocPages(1) = f.page;
                doc.Catalogue = exports::dxf::testing::ProgramCatalogues();
                const std::string path = (paths->folders().documents / "cranes.ZVQ").string();
                EXPECT_EQ(document::DataFile_ReadWrite("O", path, doc, {}).status,
                          document::DocFileStatus::Ok);
                return path;
            }
        return {};
    }
    QAction* Action(const char* band, const char* tool) {
        return window->toolBars()->actionOf(shell->tools.band(band).tool(tool).address());
    }
    // Into the 3D view, then the tool "Move_Mac": the window of the current page.
    dialogs::MachineControlWindow* OpenControl() {
        Action("mnuView", "3D")->trigger();
        QApplication::processEvents();
        view3d::View3DWidget* view = window->view3d();
        if (view == nullptr || !view->hasContext()) return nullptr;
        QAction* move = Action("Band3D", "Move_Mac");
        if (move == nullptr || !move->isEnabled()) return nullptr;
        move->trigger();
        QApplication::processEvents();
        dialogs::MachineControlWindow* w = OpenMachineControl(*window);
        if (w != nullptr) w->setTickInterval(1);
        return w;
    }
    // Holds a button of the window with `mods` for one press step.
    static void Press(dialogs::MachineControlWindow* w, const char* name,
                      Qt::KeyboardModifiers mods) {
        auto* b = w->findChild<QToolButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        QTest::mousePress(b, Qt::LeftButton, mods);
        QTest::mouseRelease(b, Qt::LeftButton);
    }
    // Registers the current poses as a new scene through the registration dialog.
    static void RegisterNew(dialogs::MachineControlWindow* w) {
        QTimer::singleShot(0, [] {
            auto* dlg = dynamic_cast<dialogs::SceneSaveDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            QTest::mouseClick(dlg->findChild<QPushButton*>("Command1_1"), Qt::LeftButton);
        });
        QTest::mouseClick(w->findChild<QToolButton*>("Push_Toroku"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([w] { return !w->control().busy(); }, 10000));
    }
    // The pose machine `i` of page 1 shows now.
    const document::MacSceneData& Shown(int i) {
        const document::MacSceneList& m = shell->doc.DocPageMacCtl(1).Mac(i);
        return m.State(m.SceneNo);
    }
};

TEST_F(MachineScenesProgram, TwoScenesOfACraneAreSavedReopenedAndPlayedBack) {
    const std::string path = WriteCraneDocument();
    ASSERT_TRUE(OpenDocumentFile(*shell, path));
    dialogs::MachineControlWindow* w = OpenControl();
    ASSERT_NE(w, nullptr) << "no 3D view or no Move_Mac tool";
    auto* combo = w->findChild<QComboBox*>("Combo1");
    ASSERT_EQ(combo->currentText(), "TC1");  // the first tower crane, named on opening
    const int crane = w->Item_Data();
    ASSERT_EQ(crane, 1);

    // Scene 2: slewed by 6° (Ctrl). Scene 3: slewed 4° more (Shift) and the boom up 2°.
    Press(w, "Command2_4", Qt::ControlModifier);
    RegisterNew(w);
    Press(w, "Command2_4", Qt::ShiftModifier);
    Press(w, "Command2_2", Qt::NoModifier);
    RegisterNew(w);
    auto* grid = w->findChild<QTableWidget*>("Flex");
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(2, 2)->text(), "○");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);  // "閉"
    ASSERT_TRUE(QTest::qWaitFor([this] { return OpenMachineControl(*window) == nullptr; }, 5000));
    EXPECT_EQ(shell->doc.DocModified, -1);

    // Saved from the File menu, the file holds the two registered poses.
    ui.fileAnswers.push_back(path);
    Action("mnuFile", "SaveAs")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(shell->doc.DocModified, 0);
    document::Document saved;
    ASSERT_EQ(document::DataFile_ReadWrite("I", path, saved, {}).status,
              document::DocFileStatus::Ok);
    const document::MacControlData& c = saved.DocPageMacCtl(1);
    ASSERT_EQ(c.SceneNum, 3);
    EXPECT_EQ(c.Scene(1).SceneName, "スタート位置");
    EXPECT_FLOAT_EQ(c.Mac(crane).State(2).BodyAngle(), 6);
    EXPECT_FLOAT_EQ(c.Mac(crane).State(3).BodyAngle(), 10);
    EXPECT_FLOAT_EQ(c.Mac(crane).State(3).BoomAngle(), 2);
    EXPECT_EQ(c.Mac(crane).State(3).MacTourokuFlg(), -1);
    EXPECT_EQ(saved.DocPages(1).Mc(crane).Name, "TC1");

    // Opened again: scene 1 is shown, then played back to scene 3.
    Action("Band3D", "2D")->trigger();
    ASSERT_TRUE(OpenDocumentFile(*shell, path));
    w = OpenControl();
    ASSERT_NE(w, nullptr);
    grid = w->findChild<QTableWidget*>("Flex");
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_FLOAT_EQ(Shown(crane).BodyAngle(), 0);
    const QImage before = window->view3d()->lastFrame();
    w->findChild<QSlider*>("Slider1")->setValue(3);  // "早": 50 steps a move
    QTest::mouseClick(w->findChild<QToolButton*>("Push_Run"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->playbackBar() != nullptr; }, 10000));
    QTest::mouseClick(w->playbackBar()->startButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->playbackBar() == nullptr; }, 60000));
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(shell->doc.DocPageMacCtl(1).Mac(crane).SceneNo, 3);
    EXPECT_FLOAT_EQ(Shown(crane).BodyAngle(), 10);
    EXPECT_FLOAT_EQ(Shown(crane).BoomAngle(), 2);
    EXPECT_NE(window->view3d()->lastFrame(), before) << "the crane was not drawn turned";
    Action("Band3D", "2D")->trigger();  // leaving the 3D view closes the window
    EXPECT_TRUE(QTest::qWaitFor([this] { return OpenMachineControl(*window) == nullptr; }, 5000));
}

TEST_F(MachineScenesProgram, APageChangeOpensTheWindowForTheNewPageAndASlideShowClosesIt) {
    const std::string path = WriteCraneDocument();
    {
        // A second page with the same cranes, a third without any.
        document::Document doc;
        ASSERT_EQ(document::DataFile_ReadWrite("I", path, doc, {}).status,
                  document::DocFileStatus::Ok);
        doc.resizePages(3);
        doc.DocPages(2) = doc.DocPages(1);
        doc.DocPages(2).PageName = "2";
        doc.DocPages(3) = document::MakeNewPage("3");
        ASSERT_EQ(document::DataFile_ReadWrite("O", path, doc, {}).status,
                  document::DocFileStatus::Ok);
    }
    ASSERT_TRUE(OpenDocumentFile(*shell, path));
    dialogs::MachineControlWindow* w = OpenControl();
    ASSERT_NE(w, nullptr);
    Press(w, "Command2_4", Qt::NoModifier);
    RegisterNew(w);
    EXPECT_EQ(shell->doc.DocPageMacCtl(1).SceneNum, 2);

    // To page 2: page 1's scenes are written back, the window opens on page 2's own list.
    Page_Henkou(*shell, 2);
    ASSERT_TRUE(QTest::qWaitFor([this] { return OpenMachineControl(*window) != nullptr; }, 5000));
    w = OpenMachineControl(*window);
    EXPECT_EQ(w->control().sceneCount(), 1);
    EXPECT_EQ(shell->doc.DocPageMacCtl(1).SceneNum, 2);
    EXPECT_EQ(shell->doc.DocPageMacCtl(1).Mac(1).State(2).MacTourokuFlg(), -1);
    // To page 3 without machines: closed, and not opened there.
    Page_Henkou(*shell, 3);
    QTest::qWait(50);
    EXPECT_EQ(OpenMachineControl(*window), nullptr);
    // Back on page 2, opened from the tool again, a slide show closes it.
    Page_Henkou(*shell, 2);
    Action("Band3D", "Move_Mac")->trigger();
    ASSERT_NE(OpenMachineControl(*window), nullptr);
    shell->dispatcher.state.SlideTime = 0.01f;
    Action("Band3D", "SlideShow_Start")->trigger();
    EXPECT_TRUE(QTest::qWaitFor([this] { return OpenMachineControl(*window) == nullptr; }, 5000));
    Action("Band3D", "2D")->trigger();
}

// The red marker "▼" stands over the machine under control: it follows the machine chosen in
// the list, stays after a rename and goes when the window closes.
TEST_F(MachineScenesProgram, TheMarkerStandsOverTheControlledMachine) {
    ASSERT_TRUE(OpenDocumentFile(*shell, WriteCraneDocument()));
    dialogs::MachineControlWindow* w = OpenControl();
    ASSERT_NE(w, nullptr);
    view3d::ScenePresentation& shown = window->view3d()->presentation();
    // The list ids of the marker the labels of machine `m` draw (none: no marker over it).
    auto markerOver = [&](int32_t m) {
        ::plenova::testing::RecordingMeshSink sink;
        shown.machineLabeler()(sink, {0, 0, 0}, m, 3, 4);
        const auto& marker = shown.textLists().GL_MacMarker;
        int found = 0;
        for (const auto& t : sink.textLists())
            for (int32_t id : marker.ListNo)
                if (id != 0 && t.listId == id) ++found;
        return found;
    };
    const int32_t first = w->control().controlled();
    ASSERT_GE(first, 1);
    EXPECT_EQ(markerOver(first), 1);
    auto* combo = w->findChild<QComboBox*>("Combo1");
    ASSERT_GE(combo->count(), 2);
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    const int32_t second = w->control().controlled();
    ASSERT_NE(second, first);
    EXPECT_EQ(markerOver(second), 1);
    EXPECT_EQ(markerOver(first), 0);
    ui.textAnswers = {std::string("Crane B")};
    QTest::mouseClick(w->findChild<QPushButton*>("Push_Name"), Qt::LeftButton);
    EXPECT_EQ(shell->doc.page(1).Mc(second).Name, "Crane B");
    EXPECT_EQ(markerOver(second), 1);
    w->close();
    QApplication::processEvents();
    EXPECT_EQ(markerOver(second), 0);
    Action("Band3D", "2D")->trigger();
}

}  // namespace
}  // namespace plenova::app
