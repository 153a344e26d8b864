#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "app/main_window_fixture.h"
#include "app/plan_surface.h"
#include "app/tab_strip.h"
#include "app/tool_bar_binding.h"
#include "document/file_helpers.h"
#include "shell/shell_fixture.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;
using platform::MsgAnswer;

// The main window, telling a test each step of the save progress after the window took it.
class ObservedWindow : public MainWindow {
  public:
    using MainWindow::MainWindow;
    std::function<void(int page, int count)> onSaveProgress;
    void showSaveProgress(int page, int count) override {
        MainWindow::showSaveProgress(page, count);
        if (onSaveProgress) onSaveProgress(page, count);
    }
};

class MainWindowTest : public testing::MainWindowFixture<ObservedWindow> {
  protected:
    // Forces one paint of the plan surface.
    void Paint() { window->plan()->grab(); }
    QAction* ActionOf(const char* band, const char* tool) {
        const platform::ToolRef t = shell->tools.band(band).tool(tool);
        return window->toolBars()->actionOf(t.address());
    }
};

TEST_F(MainWindowTest, MenusAndToolBarsMirrorTheToolModel) {
    QStringList headings;
    for (QAction* a : window->menuBar()->actions()) headings << a->text();
    EXPECT_TRUE(headings.contains("ファイル(&F)"));
    EXPECT_TRUE(headings.contains("ヘルプ(&H)"));

    // Every band of the catalogue has its widget: menus for pop-ups, tool bars for the rest.
    for (int b = 0; b < shell->tools.bandCount(); ++b) {
        const platform::BandRef band = shell->tools.bandAt(b);
        if (band.kind() == platform::BandKind::ToolBar) {
            EXPECT_NE(window->toolBars()->toolBarOf(b), nullptr) << band.name();
        }
        if (band.kind() == platform::BandKind::Popup) {
            EXPECT_NE(window->toolBars()->menuOf(b), nullptr) << band.name();
        }
    }

    QAction* save = ActionOf("mnuFile", "Save");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), "上書き保存(&S)...");
    EXPECT_EQ(save->statusTip(), "編集中のデータを上書き保存します。");
    shell->tools.tool("Save").setEnabled(false);
    EXPECT_FALSE(save->isEnabled());
    shell->tools.tool("Save").setVisible(false);
    EXPECT_FALSE(save->isVisible());
    shell->tools.tool("Save").setCaption("保存");
    EXPECT_EQ(save->text(), "保存");

    // The input tool chosen at start shows checked wherever it stands.
    QAction* line = ActionOf("mnuInput", "SetMode_Line");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isChecked());
    QAction* box = ActionOf("mnuInput", "SetMode_Box");
    ASSERT_NE(box, nullptr);
    box->trigger();
    EXPECT_EQ(shell->ws.input.SetMode, "Box");
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(line->isChecked());
}

// The File menu lists the opened documents newest first, each once, under "&n name (folder )".
TEST_F(MainWindowTest, TheFileMenuListsOpenedDocumentsNewestFirst) {
    const std::string a = WriteDocument("a.ZVQ", 1);
    const std::string b = WriteDocument("b.ZVQ", 1);
    const std::string folder = fs::path(a).parent_path().string();
    auto menuTexts = [&] {
        QStringList shown;
        for (int i = 0; i < document::RecentFileMenu::kToolCount; ++i) {
            QAction* item = ActionOf("mnuFile", document::RecentFileMenu::ToolName(i).c_str());
            if (item && item->isVisible()) shown << item->text();
        }
        return shown;
    };
    ASSERT_TRUE(shell::OpenDocumentFile(*shell, a));
    ASSERT_TRUE(shell::OpenDocumentFile(*shell, b));
    EXPECT_EQ(menuTexts(), (QStringList{QString::fromStdString("&1 b.ZVQ (" + folder + " )"),
                                        QString::fromStdString("&2 a.ZVQ (" + folder + " )")}));
    // Opening a listed document again moves it to the top without listing it twice.
    ASSERT_TRUE(shell::OpenDocumentFile(*shell, a));
    EXPECT_EQ(menuTexts(), (QStringList{QString::fromStdString("&1 a.ZVQ (" + folder + " )"),
                                        QString::fromStdString("&2 b.ZVQ (" + folder + " )")}));
}

TEST_F(MainWindowTest, ClicksReachTheDispatcherByName) {
    const std::string path = WriteDocument("three.ZVQ", 3);
    ASSERT_TRUE(shell::OpenDocumentFile(*shell, path));
    Paint();  // the opened document is shown, and the page tools follow its three pages
    QAction* next = ActionOf("mnuPage", "PageNext");
    ASSERT_NE(next, nullptr);
    next->trigger();
    EXPECT_EQ(shell->doc.CurPageNo, 2);
    Paint();
    QAction* before = ActionOf("mnuPage", "PageBefore");
    ASSERT_NE(before, nullptr);
    before->trigger();
    EXPECT_EQ(shell->doc.CurPageNo, 1);
}

TEST_F(MainWindowTest, RepaintRebuildsTabsAndShowsThePage) {
    const std::string path = WriteDocument("three.ZVQ", 3, 0x00AA55);
    ASSERT_TRUE(shell::OpenDocumentFile(*shell, path));
    Paint();
    QTabBar* tabs = window->tabStrip()->tabBar();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "P1");
    EXPECT_EQ(tabs->tabText(2), "P3");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(window->tabStrip()->scrollButton(0)->isEnabled());
    EXPECT_TRUE(window->tabStrip()->scrollButton(3)->isEnabled());
    EXPECT_EQ(window->windowTitle().toStdString(), "Plenova(" + path + ")");
    const QImage& image = window->plan()->retained();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0x55, 0xAA, 0x00));

    window->tabStrip()->scrollButton(3)->click();
    Paint();
    EXPECT_EQ(shell->doc.CurPageNo, 3);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_FALSE(window->tabStrip()->scrollButton(3)->isEnabled());

    // A page without a name shows its number in brackets, repaint after repaint.
    shell->doc.page(2).PageName.clear();
    for (int repaint = 0; repaint < 2; ++repaint) {
        shell->requestRepaint();
        Paint();
        EXPECT_EQ(tabs->tabText(1), "(2)");
    }
}

// The tab of the current page carries a mark, the mark of the elevation mode on an elevation
// sheet; the tab left loses it.
TEST_F(MainWindowTest, CurrentTabCarriesTheMarkOfTheMode) {
    const std::string path = WriteDocument("three.ZVQ", 3);
    ASSERT_TRUE(shell::OpenDocumentFile(*shell, path));
    Paint();
    QTabBar* tabs = window->tabStrip()->tabBar();
    ASSERT_EQ(tabs->count(), 3);
    const auto marked = [tabs] {
        std::vector<int> on;
        for (int i = 0; i < tabs->count(); ++i)
            if (!tabs->tabIcon(i).isNull()) on.push_back(i);
        return on;
    };
    EXPECT_EQ(marked(), std::vector<int>{0});
    const QImage pageMark = tabs->tabIcon(0).pixmap(12, 12).toImage();

    window->tabStrip()->scrollButton(3)->click();
    Paint();
    EXPECT_EQ(marked(), std::vector<int>{2});

    shell::TabStripState sheets = shell::Tabset(*shell);
    sheets.elevation = true;
    window->tabStrip()->apply(sheets);
    EXPECT_EQ(marked(), std::vector<int>{2});
    EXPECT_NE(tabs->tabIcon(2).pixmap(12, 12).toImage(), pageMark);
}

// A key pressed on the tabs acts as on the window ("F" fits the plan); the arrows do not move
// the tabs away from the current page.
TEST_F(MainWindowTest, KeysOnTheTabsGoToTheWindow) {
    const std::string path = WriteDocument("three.ZVQ", 3);
    ASSERT_TRUE(shell::OpenDocumentFile(*shell, path));
    Paint();
    QTabBar* tabs = window->tabStrip()->tabBar();
    ASSERT_EQ(tabs->currentIndex(), 0);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(tabs, &right);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(shell->doc.CurPageNo, 1);

    const float fittedX1 = shell->ws.ScaleX1;
    shell->ws.ScaleX1 = fittedX1 - 12345;
    QKeyEvent fit(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, "f");
    QApplication::sendEvent(tabs, &fit);
    EXPECT_NE(shell->ws.ScaleX1, fittedX1 - 12345);
}

TEST_F(MainWindowTest, SavingShowsItsLabelAndBarAtThePlansLowerLeft) {
    ASSERT_TRUE(OpenDocumentFile(*shell, WriteDocument("two.ZVQ", 2)));
    shell->doc.markChanged();
    auto* label = window->plan()->findChild<QLabel*>("LabelSave");
    auto* bar = window->plan()->findChild<QProgressBar*>("ProgressBarBackUp");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(bar, nullptr);
    // What shows while each page is written.
    std::vector<std::string> seen;
    window->onSaveProgress = [&](int, int) {
        seen.push_back(label->isHidden() || bar->isHidden()
                           ? std::string("hidden")
                           : label->text().toStdString() + " " + std::to_string(bar->value()) +
                                 "/" + std::to_string(bar->maximum()));
        EXPECT_EQ(bar->y(), label->y());
        EXPECT_EQ(bar->x(), label->geometry().right() + 60);
        EXPECT_EQ(label->geometry().bottom() + 5, window->plan()->height());
    };
    int16_t flag = 0;
    shell->files.SaveDataFile(flag);
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(seen, (std::vector<std::string>{"保存中... 1/2", "保存中... 2/2"}));
    EXPECT_TRUE(label->isHidden());
    EXPECT_TRUE(bar->isHidden());
}

TEST_F(MainWindowTest, FilesDroppedOnThePlanOpen) {
    const std::string path = WriteDocument("dropped.zvq", 2);
    window->show();
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    // Delivered as the window system delivers it to the widget under the cursor.
    static_cast<QObject*>(window->plan())->event(&drop);
    EXPECT_EQ(shell->doc.DocPageCount, 2);
    EXPECT_EQ(shell->doc.DocFilePath, path);
    delete data;
}

TEST_F(MainWindowTest, CloseFollowsTheSavePrompt) {
    window->show();
    shell->doc.markChanged();
    ui.messageAnswers = {MsgAnswer::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    struct NoteClose : MainWindowPorts {
        bool wasClosed = false;
        void closed() override { wasClosed = true; }
    } ports;
    bool& closed = ports.wasClosed;
    window->registerPorts(&ports);
    ui.messageAnswers = {MsgAnswer::No};
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(closed);
    EXPECT_TRUE(fs::exists(paths->settingsFile()));
    window->registerPorts(nullptr);
}

TEST_F(MainWindowTest, TabPopupAndDragMarker) {
    const std::string path = WriteDocument("three.ZVQ", 3);
    ASSERT_TRUE(shell::OpenDocumentFile(*shell, path));
    window->show();
    Paint();
    PageTabBar* tabs = window->tabStrip()->tabBar();
    const QPoint onTab2 = tabs->tabRect(1).center();
    QMouseEvent press(QEvent::MouseButtonPress, onTab2, tabs->mapToGlobal(onTab2), Qt::LeftButton,
                      Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(tabs, &press);
    EXPECT_EQ(shell->doc.CurPageNo, 2);
    EXPECT_TRUE(window->dragMarker()->isVisible());
    EXPECT_EQ(window->dragMarker()->text(), "▼(コピー)");
    const QPoint past = tabs->tabRect(2).topRight() + QPoint(20, 5);
    QMouseEvent move(QEvent::MouseMove, past, tabs->mapToGlobal(past), Qt::NoButton, Qt::LeftButton,
                     Qt::ControlModifier);
    QApplication::sendEvent(tabs, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, past, tabs->mapToGlobal(past), Qt::LeftButton,
                        Qt::NoButton, Qt::ControlModifier);
    QApplication::sendEvent(tabs, &release);
    EXPECT_FALSE(window->dragMarker()->isVisible());
    ASSERT_EQ(shell->doc.DocPageCount, 4);
    EXPECT_EQ(shell->doc.page(4).PageName, "P2(1)");
    EXPECT_EQ(shell->doc.CurPageNo, 4);
}

// "Capture5" waits five seconds before the screen is taken, with the busy pointer meanwhile;
// "Capture0" takes it at once without one. A window that goes before the wait ends gives the
// normal pointer back.
TEST_F(MainWindowTest, TheCaptureWaitShowsTheBusyPointerUntilTheScreenIsTaken) {
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    shell->runCommand("Capture0");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    shell->runCommand("Capture5");
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    window.reset();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The repaint shows the hourglass from its start to its end, and gives back only its own.
TEST_F(MainWindowTest, TheRepaintShowsTheHourglassWhileItRuns) {
    plan::PlanHost& host = window->planHost();
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    host.SetMousePointer(plan::kPlanPointerHourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    host.SetMousePointer(plan::kPlanPointerHourglass);  // a second request stacks nothing
    host.SetMousePointer(plan::kPlanPointerDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Work that holds the hourglass itself keeps it through a repaint.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    shell->requestRepaint();
    Paint();
    host.SetMousePointer(plan::kPlanPointerDefault);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A full repaint leaves the default pointer.
    shell->requestRepaint();
    Paint();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace plenova::app
