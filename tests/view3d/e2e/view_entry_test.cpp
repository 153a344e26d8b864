// Entering the 3D view in the real main window under an X server: the ground pictures of every
// page are made under the "3D Drawing..." frame, so another page shown in 3D has its pen strokes
// on the ground; the machine tools follow the page; "Fit", the section tools and the preset
// views end with the anti-aliased frame; the wheel and the mouse reach the navigation.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QMouseEvent>
#include <QWheelEvent>

#include "../../plan/fixture_page.h"
#include "app/main_window.h"
#include "app/plan_surface.h"
#include "app/tab_strip.h"
#include "document/document_file.h"
#include "shell/pages.h"
#include "shell/shell_fixture.h"
#include "support/quiet_start.h"
#include "view3d/view3d_widget.h"

namespace plenova::app {
namespace {

namespace fx = plan::fixture;

// Pixels close to pure red.
int Reds(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            n += qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
        }
    return n;
}

// A page with a grey box in one corner (something to see in 3D).
document::PageData BoxPage(const std::string& name) {
    document::PageData page = document::MakeNewPage(name, 40000, 30000);
    document::ZukeiData box =
        fx::MakeFigure(document::ZukeiData::SyuBox,
                       {{30000, 20000}, {34000, 20000}, {34000, 24000}, {30000, 24000}});
    box.LineCr = box.PaintCr = 0x808080;
    box.PaintStyle = 0;
    fx::AddFixtureObject(page, box);
    return page;
}

class ViewEntry : public ::testing::Test, public shell::testing::ShellFixture {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() == "offscreen")
            GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        window = std::make_unique<MainWindow>(*shell);
        window->registerPorts(&quietStart);
        shell::Form_Load(*shell);
        shell->ws.LoadSw = 0;
        window->resize(900, 700);
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        if (window) shell->doc.DocModified = 0;
        window.reset();
    }
    void Open(document::Document& doc) {
        doc.PlanBackColor = 0xFFFFFF;
        doc.ShowBackImage = -1;
        const std::string path = (paths->folders().documents / "site.ZVQ").string();
        ASSERT_EQ(document::DataFile_ReadWrite("O", path, doc, {}).status,
                  document::DocFileStatus::Ok);
        ASSERT_TRUE(shell->files.OpenDocument(path, false, false));
        QApplication::processEvents();
    }
    view3d::View3DWidget* Enter3D() {
        window->runCommand("3D");
        QApplication::processEvents();
        view3d::View3DWidget* view = window->view3d();
        if (view == nullptr || !view->hasContext()) return nullptr;
        return view;
    }
    plenova::testing::QuietStart quietStart;
    std::unique_ptr<MainWindow> window;
};

// Three pages, the second with its ground up to date: the progress counts three pages, the
// other two get their ground pictures, the second keeps its own; the frame goes once the view
// is drawn. Another tab in 3D then shows that page's red pen stroke on the ground.
TEST_F(ViewEntry, EveryPageGetsItsGroundPictureOnEntering) {
    document::Document doc = document::NewDocument(40000, 30000);
    doc.resizePages(3);
    for (int p = 1; p <= 3; ++p) doc.DocPages(p) = BoxPage("P" + std::to_string(p));
    document::ZukeiData pen = fx::MakeFigure(
        document::ZukeiData::SyuPen, {{27000, 19000}, {37000, 19000}, {37000, 25000}});
    pen.LineCr = 0x0000FF;
    fx::AddFixtureObject(doc.DocPages(3), pen);
    Open(doc);
    // The file gives every page a ground to make; the second counts as made.
    shell->doc.page(2).GroundTexFlg = -1;
    shell->doc.page(2).GroundTex.TexX = 12345;

    view3d::View3DWidget* view = Enter3D();
    ASSERT_NE(view, nullptr) << "no OpenGL context on the display";
    for (int p : {1, 3}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(shell->doc.page(p).GroundTexFlg, -1);
        EXPECT_GT(shell->doc.page(p).GroundTex.TileNumX, 0);
    }
    EXPECT_FLOAT_EQ(shell->doc.page(2).GroundTex.TexX, 12345) << "an up-to-date ground was made";
    auto* frame = window->plan()->findChild<QFrame*>("Frame3DDrawing");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isVisible());
    auto* label = frame->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "3D Drawing...");
    auto* bar = frame->findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 3);
    EXPECT_EQ(bar->value(), 3);
    EXPECT_TRUE(window->tabStrip()->isEnabled());

    // The third tab, seen from above: the pen stroke around the box lies red on the ground.
    shell::Page_Henkou(*shell, 3);
    ASSERT_EQ(shell->doc.CurPageNo, 3);
    window->runCommand("Clipping_VewUp");
    QApplication::processEvents();
    EXPECT_GT(Reds(view->lastFrame()), 200) << "the new page shows no pen stroke";
    window->runCommand("2D");
}

// "Move_Mac" and "ViewMcnName" are enabled exactly when the page entered has machines.
TEST_F(ViewEntry, MachineToolsFollowThePage) {
    for (bool machines : {false, true}) {
        SCOPED_TRACE(machines);
        document::Document doc = document::NewDocument(40000, 30000);
        doc.DocPages(1) = BoxPage("P1");
        if (machines) fx::AddFixtureObject(doc.DocPages(1), fx::FixtureMachine(4, 10000, 10000));
        Open(doc);
        ASSERT_NE(Enter3D(), nullptr) << "no OpenGL context on the display";
        EXPECT_EQ(shell->tools.tool("Move_Mac").enabled(), machines);
        EXPECT_EQ(shell->tools.tool("ViewMcnName").enabled(), machines);
        window->runCommand("2D");
        QApplication::processEvents();
    }
}

// A new size of the 3D view shows the anti-aliased frame of that size, not the rough one.
TEST_F(ViewEntry, AResizeEndsWithTheAntiAliasedFrame) {
    document::Document doc = fx::MakeFixtureDocument();
    Open(doc);
    shell->settings.GL_AntiAlias = 4;
    view3d::View3DWidget* view = Enter3D();
    ASSERT_NE(view, nullptr) << "no OpenGL context on the display";
    const int before = view->antiAliasedFrames();
    view->resize(view->width() - 40, view->height() - 30);
    EXPECT_EQ(view->antiAliasedFrames(), before + 1);
    const QImage shown = view->lastFrame();
    view->renderAA();
    EXPECT_TRUE(view->lastFrame() == shown);
    window->runCommand("2D");
}

// "Fit" in 3D draws the fitted view and then its anti-aliased frame, as the scroll pad's
// whole-view button does through it.
TEST_F(ViewEntry, FitEndsWithTheAntiAliasedFrame) {
    document::Document doc = fx::MakeFixtureDocument();
    Open(doc);
    shell->settings.GL_AntiAlias = 4;
    view3d::View3DWidget* view = Enter3D();
    ASSERT_NE(view, nullptr) << "no OpenGL context on the display";
    const int before = view->antiAliasedFrames();
    view->camera().GL_Distance *= 3;
    window->runCommand("Fit");
    EXPECT_EQ(view->antiAliasedFrames(), before + 1);
    const QImage fitted = view->lastFrame();
    // The anti-aliased frame of the fitted camera is what the view shows.
    view->renderAA();
    EXPECT_TRUE(view->lastFrame() == fitted);
    window->runCommand("2D");
}

// Every section tool and every preset view of the section band redraws the window, and the
// window's redraw in the 3D view ends with the anti-aliased frame.
TEST_F(ViewEntry, SectionToolsAndPresetViewsEndWithTheAntiAliasedFrame) {
    document::Document doc = fx::MakeFixtureDocument();
    Open(doc);
    shell->settings.GL_AntiAlias = 4;
    view3d::View3DWidget* view = Enter3D();
    ASSERT_NE(view, nullptr) << "no OpenGL context on the display";
    for (const char* tool :
         {"ClippingLineInput", "ClippingLineInput2", "ClippingLevelInput", "ClippingLevelInput2",
          "ClippingLineMove1", "ClippingLevelMove", "ClippingEdgeSw", "ClippingOnOff",
          "ClippingLineDelete", "Clipping_VewUp", "Clipping_VewSide", "Clipping_VewSideBack",
          "Clipping_VewSideLeft", "Clipping_VewSideRight", "Clipping_VewMoto"}) {
        const int before = view->antiAliasedFrames();
        window->runCommand(tool);
        EXPECT_EQ(view->antiAliasedFrames(), before + 1) << tool;
        // What the view shows is the anti-aliased frame of the new state.
        const QImage shown = view->lastFrame();
        view->renderAA();
        EXPECT_TRUE(view->lastFrame() == shown) << tool;
    }
    window->runCommand("2D");
}

// The wheel steps once per whole notch of 120 units: parts of a notch are summed, a turn of two
// notches in one event steps twice.
TEST_F(ViewEntry, TheWheelStepsByWholeNotches) {
    document::Document doc = fx::MakeFixtureDocument();
    Open(doc);
    view3d::View3DWidget* view = Enter3D();
    ASSERT_NE(view, nullptr) << "no OpenGL context on the display";
    ASSERT_NE(view->camera().GL_WalkMode, 1);
    const QPointF at(view->width() / 2.0, view->height() / 2.0);
    const auto turn = [&](int delta) {
        QWheelEvent e(at, view->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &e);
    };
    const double d0 = view->camera().GL_Distance;
    struct Step {
        int delta;
        double distance;  // GL_Distance - d0 afterwards
    };
    const Step steps[] = {{40, 0}, {40, 0}, {40, -5000}, {240, -15000}, {-60, -15000},
                          {-60, -10000}, {-120, -5000}};
    for (const Step& s : steps) {
        turn(s.delta);
        EXPECT_DOUBLE_EQ(view->camera().GL_Distance - d0, s.distance) << s.delta;
    }
    window->runCommand("2D");
}

// A right press on the 3D view starts a drag by buttons at once, without the one-second hold
// test of a left press: the next move already pans.
TEST_F(ViewEntry, ARightPressPansWithoutTheHoldTest) {
    document::Document doc = fx::MakeFixtureDocument();
    Open(doc);
    view3d::View3DWidget* view = Enter3D();
    ASSERT_NE(view, nullptr) << "no OpenGL context on the display";
    const QPointF p0(100, 100), p1(110, 100);
    QMouseEvent press(QEvent::MouseButtonPress, p0, view->mapToGlobal(p0), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    EXPECT_TRUE(view->dragState().GL_Dragging);
    EXPECT_EQ(view->dragState().GL_DragButton, 0);
    const float pan0 = view->camera().GL_PanX;
    QMouseEvent move(QEvent::MouseMove, p1, view->mapToGlobal(p1), Qt::NoButton, Qt::RightButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    EXPECT_NEAR(view->camera().GL_PanX - pan0, 20000.0f * 10 / view->width(), 1e-2);
    QMouseEvent release(QEvent::MouseButtonRelease, p1, view->mapToGlobal(p1), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &release);
    EXPECT_FALSE(view->dragState().GL_Dragging);
    window->runCommand("2D");
}

}  // namespace
}  // namespace plenova::app
