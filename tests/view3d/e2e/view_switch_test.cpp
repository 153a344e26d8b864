// The real main window under an X server: a document holding every kind of object is opened,
// the tool bar switches to the 3D view, the scene is drawn, the page tabs keep a camera per
// page, and the plan comes back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QAction>
#include <QComboBox>
#include <QMouseEvent>
#include <QToolButton>
#include <QScreen>
#include <QWindow>

#include "shell/shell_fixture.h"
#include "../../plan/fixture_page.h"
#include "app/main_window.h"
#include "shell/pages.h"
#include "app/plan_surface.h"
#include "app/tab_strip.h"
#include "app/tool_bar_binding.h"
#include "dialogs/scroll_pad.h"
#include "dialogs/walkthrough_window.h"
#include "document/document_file.h"
#include "support/quiet_start.h"
#include "view3d/core/walkthrough.h"
#include "view3d/view3d_widget.h"

namespace plenova::app {
namespace {

using namespace plenova::shell;

namespace fx = plan::fixture;

// The fixture page with a scaffold of lifts and bays, and an empty second page.
document::Document SiteDocument() {
    document::Document doc = fx::MakeFixtureDocument();
    document::PageData& page = doc.DocPages(1);
    document::AshibaData& a = page.As(page.ObjList(fx::PosScaffold).No);
    a.Dansu = 3;
    a.DanH.redim(0, 3);
    for (int k = 0; k <= 3; ++k) a.DanH(k) = 1700.0f * k;
    a.sizeTables();
    for (int span = 1; span <= a.PointNum; ++span)
        for (int lift = 1; lift <= a.Dansu; ++lift) a.setWaku(span, lift, 2);
    doc.PlanBackColor = 0xFFFFFF;
    doc.resizePages(2);
    doc.DocPages(2) = document::MakeNewPage("P2", 50000, 30000);
    return doc;
}

// Pixels that differ from the background.
int Drawn(const QImage& img, QRgb background) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) ++n;
    return n;
}

class ViewSwitch : public ::testing::Test, public shell::testing::ShellFixture {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() == "offscreen")
            GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        window = std::make_unique<MainWindow>(*shell);
        window->registerPorts(&quietStart);
        Form_Load(*shell);
        shell->ws.LoadSw = 0;
        window->resize(900, 700);
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        if (window) shell->doc.DocModified = 0;
        window.reset();
    }
    // The document saved as "site.pnd" and opened as the user opens one.
    bool OpenSite(document::Document& site) {
        const std::string path = (paths->folders().documents / "site.pnd").string();
        return document::DataFile_ReadWrite("O", path, site, {}).status ==
                   document::DocFileStatus::Ok &&
               shell->files.OpenDocument(path, false, false);
    }
    plenova::testing::QuietStart quietStart;
    std::unique_ptr<MainWindow> window;
};

TEST_F(ViewSwitch, OpensADocumentShowsItIn3DAndKeepsACameraPerPage) {
    document::Document site = SiteDocument();
    ASSERT_TRUE(OpenSite(site));
    ASSERT_EQ(shell->doc.DocPageCount, 2);
    QApplication::processEvents();

    window->runCommand("3D");
    QApplication::processEvents();
    view3d::View3DWidget* view = window->view3d();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->hasContext()) << "no OpenGL context on the display";
    EXPECT_EQ(shell->ws.ViewMode, plan::ViewMode3D);
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(window->plan()->isVisible());
    // The first entry of a page without a stored camera looks at it level from the south.
    EXPECT_EQ(view->camera().GL_RotX, -90);

    const QImage frame = view->lastFrame();
    ASSERT_FALSE(frame.isNull());
    const int drawn = Drawn(frame, qRgb(255, 255, 255));
    EXPECT_GT(drawn, frame.width() * frame.height() / 100) << "the scene is not drawn";

    // A navigation step changes the picture.
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(view, &right);
    EXPECT_EQ(view->camera().GL_RotZ, 1);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    for (int i = 0; i < 20; ++i) QApplication::sendEvent(view, &up);
    EXPECT_NE(view->lastFrame(), frame);

    // Another tab: the page left keeps its camera; the empty page draws nothing and the
    // picture stays.
    Page_Henkou(*shell, 2);
    EXPECT_EQ(shell->doc.CurPageNo, 2);
    EXPECT_EQ(shell->doc.DocPages(1).CamFlg, -1);
    EXPECT_FLOAT_EQ(shell->doc.DocPages(1).CamRotZ, 1);
    EXPECT_FLOAT_EQ(shell->doc.DocPages(1).CamRotX, -110);
    view->camera().GL_RotZ = 45;
    Page_Henkou(*shell, 1);
    EXPECT_EQ(view->camera().GL_RotZ, 1);
    EXPECT_EQ(view->camera().GL_RotX, -110);
    EXPECT_EQ(shell->doc.DocPages(2).CamRotZ, 45);

    // The slide show runs from the current page to the last and gives the window back.
    shell->dispatcher.state.SlideTime = 0.05f;
    window->runCommand("SlideShow_Start");
    EXPECT_EQ(shell->ws.SlideShowSw, -1);
    EXPECT_FALSE(window->tabStrip()->isEnabled());
    // The show runs on the window's timer (and the shell's clock, here the fixture's).
    QElapsedTimer showing;
    showing.start();
    while (shell->pageView.slide.running && showing.elapsed() < 5000) {
        clock.advance(std::chrono::milliseconds(20));
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(shell->doc.CurPageNo, 2);
    EXPECT_EQ(shell->ws.SlideShowSw, 0);
    EXPECT_TRUE(window->tabStrip()->isEnabled());
    EXPECT_TRUE(view->isEnabled());
    Page_Henkou(*shell, 1);

    // Back to the plan and into 3D again: the page's view is still there.
    window->runCommand("2D");
    QApplication::processEvents();
    EXPECT_EQ(shell->ws.ViewMode, plan::ViewModePlan);
    EXPECT_TRUE(window->plan()->isVisible());
    EXPECT_FALSE(view->isVisible());
    window->runCommand("3D");
    QApplication::processEvents();
    EXPECT_EQ(view->camera().GL_RotX, -110);
    EXPECT_GT(Drawn(view->lastFrame(), qRgb(255, 255, 255)), 0);
    window->runCommand("2D");
}

// The walk view's set-up: entered from the orbit view, the walk camera starts where the orbit
// camera looked from at that moment; the window's caption names the page; no viewpoint is
// current and the camera stands at the page's walk position Vp(0). A page change in the walk
// view keeps a moved walk camera as the page's walk position and sets the window up for the new
// page (a page without viewpoints gets "標準視点"); the model view remembers the walk camera only
// when it was moved.
TEST_F(ViewSwitch, TheWalkViewStartsAtThePagesWalkPosition) {
    document::Document site = SiteDocument();
    site.DocPages(1).PageName = "敷地";
    document::PageViewData& views1 = site.DocPageViews(1);
    views1.VpCount = 1;
    views1.Vp.redim(0, 1);
    views1.Vp(1).VpName = "正面";
    views1.Vp(1).EyeY = -30000;
    views1.Vp(1).EyeZ = 1500;
    views1.Vp(1).TgtZ = 1500;
    views1.VpNo = 1;
    ASSERT_TRUE(OpenSite(site));
    QApplication::processEvents();
    window->runCommand("3D");
    QApplication::processEvents();
    view3d::View3DWidget* view = window->view3d();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->hasContext()) << "no OpenGL context on the display";

    // The orbit camera as the user left it (tilted, turned, panned).
    view->camera().GL_RotX = -60;
    view->camera().GL_RotZ = 30;
    view->camera().GL_PanX = 500;
    view3d::core::CameraState orbit = view->camera();
    orbit.GL_WalkMode = 1;
    document::PageViewData expected;
    view3d::core::GL_SaveWalkView(orbit, expected);

    window->runCommand("WalkthroughView");
    QApplication::processEvents();
    auto* walk = window->findChild<dialogs::WalkthroughWindow*>();
    ASSERT_NE(walk, nullptr);
    ASSERT_TRUE(walk->isVisible());
    EXPECT_EQ(walk->windowTitle(), QString::fromUtf8("ウォークスルー【敷地】"));
    document::PageViewData& v1 = shell->doc.DocPageViews(1);
    EXPECT_EQ(v1.VpNo, 0);
    EXPECT_EQ(walk->viewpointCombo()->currentIndex(), -1);
    EXPECT_EQ(walk->viewpointCombo()->count(), 1);
    EXPECT_NEAR(v1.Vp(0).EyeX, expected.Vp(0).EyeX, 1e-2);
    EXPECT_NEAR(v1.Vp(0).EyeY, expected.Vp(0).EyeY, 1e-2);
    EXPECT_NEAR(v1.Vp(0).EyeZ, expected.Vp(0).EyeZ, 1e-2);
    EXPECT_NEAR(v1.Vp(0).TgtX, expected.Vp(0).TgtX, 1e-2);
    EXPECT_EQ(view->camera().GL_EyeX, v1.Vp(0).EyeX);
    EXPECT_EQ(view->camera().GL_EyeY, v1.Vp(0).EyeY);
    EXPECT_EQ(view->camera().GL_TargetZ, v1.Vp(0).TgtZ);

    // The walk camera moved, then the second page: page 1 keeps the moved camera.
    view->camera().GL_EyeX += 700;
    view->dragState().GL_ViewChanged = true;
    const float movedEyeX = view->camera().GL_EyeX;
    Page_Henkou(*shell, 2);
    QApplication::processEvents();
    EXPECT_EQ(shell->doc.DocPageViews(1).Vp(0).EyeX, movedEyeX);
    EXPECT_FALSE(view->dragState().GL_ViewChanged);
    document::PageViewData& v2 = shell->doc.DocPageViews(2);
    EXPECT_EQ(walk->windowTitle(), QString::fromUtf8("ウォークスルー【P2】"));
    EXPECT_EQ(v2.Vp(0).VpName, "標準視点");
    EXPECT_EQ(walk->viewpointCombo()->count(), 0);
    EXPECT_EQ(view->camera().GL_EyeX, v2.Vp(0).EyeX);
    EXPECT_EQ(view->camera().GL_EyeY, v2.Vp(0).EyeY);

    // Back on page 1: its walk position again, no viewpoint current.
    shell->doc.DocPageViews(1).VpNo = 1;
    Page_Henkou(*shell, 1);
    QApplication::processEvents();
    EXPECT_EQ(walk->windowTitle(), QString::fromUtf8("ウォークスルー【敷地】"));
    EXPECT_EQ(shell->doc.DocPageViews(1).VpNo, 0);
    EXPECT_EQ(view->camera().GL_EyeX, movedEyeX);

    // To the model view without moving the walk camera: the walk position stays as it was.
    view->camera().GL_EyeX = 12345;
    window->runCommand("ModelView");
    QApplication::processEvents();
    EXPECT_FALSE(walk->isVisible());
    EXPECT_EQ(shell->doc.DocPageViews(1).Vp(0).EyeX, movedEyeX);
    window->runCommand("2D");
    QApplication::processEvents();
}

// The context made and warmed up while the program is idle draws the same first frames as one
// made on entering: the warm-up only readies the driver.
// In the 3D view no plan repaint rebuilds the tabs: a page change by a scroll button or a tab
// click still marks and selects the new tab and sets the scroll buttons.
TEST_F(ViewSwitch, PageChangesIn3DMoveTheTabsAndScrollButtons) {
    document::Document site = SiteDocument();
    ASSERT_TRUE(OpenSite(site));
    QApplication::processEvents();
    window->runCommand("3D");
    QApplication::processEvents();
    ASSERT_NE(window->view3d(), nullptr);
    ASSERT_TRUE(window->view3d()->hasContext()) << "no OpenGL context on the display";
    ASSERT_EQ(shell->ws.ViewMode, plan::ViewMode3D);
    TabStrip* strip = window->tabStrip();
    PageTabBar* tabs = strip->tabBar();
    ASSERT_EQ(tabs->currentIndex(), 0);

    strip->scrollButton(3)->click();
    QApplication::processEvents();
    EXPECT_EQ(shell->doc.CurPageNo, 2);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(tabs->tabIcon(0).isNull());
    EXPECT_FALSE(tabs->tabIcon(1).isNull());
    EXPECT_TRUE(strip->scrollButton(0)->isEnabled());
    EXPECT_TRUE(strip->scrollButton(1)->isEnabled());
    EXPECT_FALSE(strip->scrollButton(2)->isEnabled());
    EXPECT_FALSE(strip->scrollButton(3)->isEnabled());

    const QPoint onTab1 = tabs->tabRect(0).center();
    QMouseEvent press(QEvent::MouseButtonPress, onTab1, tabs->mapToGlobal(onTab1),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tabs, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, onTab1, tabs->mapToGlobal(onTab1),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(tabs, &release);
    QApplication::processEvents();
    EXPECT_EQ(shell->doc.CurPageNo, 1);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(tabs->tabIcon(0).isNull());
    EXPECT_TRUE(tabs->tabIcon(1).isNull());
    EXPECT_FALSE(strip->scrollButton(0)->isEnabled());
    EXPECT_TRUE(strip->scrollButton(3)->isEnabled());
    window->runCommand("2D");
    QApplication::processEvents();
}

// While a slide show runs in the walk view, the eleven buttons of the shown scroll pad and
// the tools of the walk-through window are off; afterwards they are on again.
TEST_F(ViewSwitch, TheSlideShowSwitchesOffTheScrollPadAndTheWalkTools) {
    document::Document site = SiteDocument();
    ASSERT_TRUE(OpenSite(site));
    QApplication::processEvents();
    // Start-up leaves "ScrollTool" checked: closed and opened again.
    window->runCommand("ScrollTool");
    window->runCommand("ScrollTool");
    window->runCommand("3D");
    QApplication::processEvents();
    ASSERT_NE(window->view3d(), nullptr);
    ASSERT_TRUE(window->view3d()->hasContext()) << "no OpenGL context on the display";
    window->runCommand("WalkthroughView");
    QApplication::processEvents();
    auto* pad = window->findChild<dialogs::ScrollPad*>();
    auto* walk = window->findChild<dialogs::WalkthroughWindow*>();
    ASSERT_NE(pad, nullptr);
    ASSERT_NE(walk, nullptr);
    ASSERT_TRUE(pad->isVisible());
    ASSERT_TRUE(walk->isVisible());
    const char* walkTools[] = {"Update", "After",    "Before", "EdltList", "Backward_All",
                               "Fward",  "Fward_All", "Speed",  "ModelView"};

    shell->dispatcher.state.SlideTime = 0.05f;
    window->runCommand("SlideShow_Start");
    ASSERT_EQ(shell->ws.SlideShowSw, -1);
    // The first page is shown (and its viewpoints loaded) before the checks.
    clock.advance(std::chrono::milliseconds(1));
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    for (int i = 0; i <= 10; ++i) EXPECT_FALSE(pad->button(i)->isEnabled()) << "button " << i;
    for (const char* t : walkTools) EXPECT_FALSE(walk->tool(t)->isEnabled()) << t;
    EXPECT_FALSE(walk->viewpointCombo()->isEnabled());

    QElapsedTimer showing;
    showing.start();
    while (shell->pageView.slide.running && showing.elapsed() < 5000) {
        clock.advance(std::chrono::milliseconds(20));
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_EQ(shell->ws.SlideShowSw, 0);
    // The walk-through window's caption follows the page shown: the last one, "P2".
    EXPECT_EQ(shell->doc.CurPageNo, 2);
    EXPECT_EQ(walk->windowTitle().toStdString(), "ウォークスルー【P2】");
    for (int i = 0; i <= 10; ++i) EXPECT_TRUE(pad->button(i)->isEnabled()) << "button " << i;
    for (const char* t : {"Speed", "ModelView", "After", "Before", "EdltList"})
        EXPECT_TRUE(walk->tool(t)->isEnabled()) << t;
    EXPECT_TRUE(walk->viewpointCombo()->isEnabled());
    window->runCommand("2D");
    QApplication::processEvents();
}

// The tools of the 3D band that act on several pages are off for a document of one page and
// on for one of two, as the band's buttons show them.
TEST_F(ViewSwitch, TheSlideShowAndStandardViewToolsNeedMoreThanOnePage) {
    const platform::BandRef band3D = shell->tools.band("Band3D");
    const char* pageTools[] = {"View_Settei", "SlideShow", "SlideShow_Start"};
    auto shown = [&](const char* name) {
        QAction* a = window->toolBars()->actionOf(band3D.tool(name).address());
        return a != nullptr && a->isEnabled();
    };
    ASSERT_EQ(shell->doc.DocPageCount, 1);
    window->runCommand("3D");
    QApplication::processEvents();
    ASSERT_NE(window->view3d(), nullptr);
    ASSERT_TRUE(window->view3d()->hasContext()) << "no OpenGL context on the display";
    for (const char* t : pageTools) {
        EXPECT_FALSE(band3D.tool(t).enabled()) << t;
        EXPECT_FALSE(shown(t)) << t;
    }
    // A mode change inside the 3D view sets them again.
    window->runCommand("WalkthroughView");
    QApplication::processEvents();
    for (const char* t : pageTools) EXPECT_FALSE(shown(t)) << t;
    window->runCommand("ModelView");
    window->runCommand("2D");
    QApplication::processEvents();

    document::Document site = SiteDocument();
    ASSERT_TRUE(OpenSite(site));
    window->runCommand("3D");
    QApplication::processEvents();
    for (const char* t : pageTools) {
        EXPECT_TRUE(band3D.tool(t).enabled()) << t;
        EXPECT_TRUE(shown(t)) << t;
    }
    window->runCommand("2D");
    QApplication::processEvents();
}

TEST_F(ViewSwitch, AViewWarmedUpBeforehandDrawsTheSameFrames) {
    document::Document site = SiteDocument();
    view3d::View3DWidget plain, warmed;
    for (view3d::View3DWidget* v : {&plain, &warmed}) {
        v->resize(480, 320);
        v->setDocument(&site);
        v->setAntiAlias(4);
    }
    ASSERT_TRUE(warmed.createContext()) << "no OpenGL context on the display";
    warmed.warmUp();
    ASSERT_TRUE(plain.createContext());
    ASSERT_TRUE(warmed.enter());
    ASSERT_TRUE(plain.enter());
    const QImage a = warmed.lastFrame(), b = plain.lastFrame();
    ASSERT_FALSE(a.isNull());
    ASSERT_GT(Drawn(a, qRgb(255, 255, 255)), 0);
    EXPECT_TRUE(a == b) << "the warmed-up view drew another first frame";
    warmed.leave();
    plain.leave();
}

// The main window stays a plain window when the 3D view comes (it is never made again as an
// OpenGL window, which blanked it), and a menu opened over the view leaves the view's picture
// around it as it was.
TEST_F(ViewSwitch, TheWindowKeepsItsPicturesAroundThe3DView) {
    document::Document site = SiteDocument();
    ASSERT_TRUE(OpenSite(site));
    QApplication::processEvents();
    QWindow* native = window->windowHandle();
    ASSERT_NE(native, nullptr);
    const WId before = window->winId();

    window->runCommand("3D");
    view3d::View3DWidget* view = window->view3d();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->hasContext()) << "no OpenGL context on the display";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy pointer stayed";
    EXPECT_EQ(native->surfaceType(), QSurface::RasterSurface);
    EXPECT_EQ(window->winId(), before);
    QApplication::processEvents();

    const QImage frame = view->lastFrame();
    ASSERT_GT(Drawn(frame, qRgb(255, 255, 255)), frame.width() * frame.height() / 100);
    // A menu over the middle of the view: the view's own pixels left and right of it are the
    // frame's.
    QMenu menu;
    for (int i = 0; i < 8; ++i) menu.addAction(QStringLiteral("項目 %1").arg(i));
    const QPoint centre = view->mapToGlobal(view->rect().center());
    menu.popup(centre);
    QApplication::processEvents();
    QElapsedTimer shown;
    shown.start();
    while (!menu.isVisible() && shown.elapsed() < 2000) QApplication::processEvents();
    ASSERT_TRUE(menu.isVisible());
    QApplication::processEvents();
    // What the screen shows of the view.
    const QPoint origin = view->mapToGlobal(QPoint(0, 0));
    const QImage seen = view->screen()
                            ->grabWindow(0, origin.x(), origin.y(), view->width(), view->height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    const QImage want = frame.convertToFormat(QImage::Format_RGB32)
                            .scaled(seen.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    int same = 0, looked = 0;
    for (int y = 0; y < seen.height(); y += 4)
        for (int x = 0; x < seen.width() / 3; x += 4) {
            ++looked;
            same += seen.pixel(x, y) == want.pixel(x, y);
        }
    EXPECT_GT(same, looked * 95 / 100) << "the view lost its picture under the menu";
    menu.close();
    window->runCommand("2D");
    QApplication::processEvents();
    EXPECT_EQ(native->surfaceType(), QSurface::RasterSurface);
}

}  // namespace
}  // namespace plenova::app

namespace plenova::app {
namespace {

// Run on a display without OpenGL (QT_XCB_GL_INTEGRATION=none): every 3D start tells the user
// and the plan stays.
TEST_F(ViewSwitch, WithoutOpenGLThe3DCommandIsRefusedAtEveryStart) {
    if (view3d::OpenGLAvailable()) GTEST_SKIP() << "this display has OpenGL";
    window->runCommand("3D");
    window->runCommand("3D");
    QApplication::processEvents();
    int told = 0;
    for (const std::string& m : ui.messages()) told += m == "ChoosePixelFormat failed";
    EXPECT_EQ(told, 2);
    EXPECT_EQ(shell->ws.ViewMode, plan::ViewModePlan);
    EXPECT_EQ(window->view3d(), nullptr);
    EXPECT_TRUE(window->plan()->isVisible());
    window->plan()->grab();  // the plan still paints
}

}  // namespace
}  // namespace plenova::app
