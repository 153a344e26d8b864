// What the screen shows of the 3D view in the real main window under an X server: one camera
// and one scene give one picture, whatever was on the screen before (the first frame, a menu
// over the view, the same camera drawn again), and translucent faces show their own colour
// over what lies behind them. An imported building with translucent walls and a hand-drawn
// page where a scaffold stands over boxes and a cylinder, at two window sizes, with and without
// anti-aliasing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "../../plan/fixture_page.h"
#include "app/main_window.h"
#include "dialogs/import_dialog.h"
#include "document/document_file.h"
#include "import/members/import_settings.h"
#include "shell/shell_fixture.h"
#include "support/qt/modal_answer.h"
#include "support/quiet_start.h"
#include "view3d/view3d_widget.h"

namespace plenova::app {
namespace {

namespace fx = plan::fixture;

const std::string kBuilding = std::string(PLENOVA_FIXTURES_DIR) + "/stb/s-braces-walls-v1.3.stb";

// Pixels that differ between two pictures of one size (all of them when the sizes differ).
int Differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return n;
}

// A shear wall is dark red 128 with fill style 5, alpha 4/8: lit, its colour is the emission
// (128/256, 0, 0) plus the same grey in every channel. Blended over the white background through
// k walls, green and blue stay equal and red stands 127.5 · (1 − 1/2^k) above them (a wall of the
// far side shows through the near one).
int WallPixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (std::abs(qGreen(p) - qBlue(p)) > 1) continue;
            const int redAbove = qRed(p) - qGreen(p);
            for (int k = 1; k <= 5; ++k)
                if (std::abs(redAbove - 127.5 * (1 - 1.0 / (1 << k))) <= 3) {
                    ++n;
                    break;
                }
        }
    return n;
}

// Pixels whose red lies clearly below equal green and blue: the teal the walls turned to.
int Teal(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            n += std::abs(qGreen(p) - qBlue(p)) <= 2 && qRed(p) + 40 < qGreen(p);
        }
    return n;
}

class FramePicture : public ::testing::Test, public shell::testing::ShellFixture {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() == "offscreen")
            GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        window = std::make_unique<MainWindow>(*shell);
        window->registerPorts(&quietStart);
        shell::Form_Load(*shell);
        shell->ws.LoadSw = 0;
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        if (window) shell->doc.DocModified = 0;
        window.reset();
    }
    void Resize(QSize size) {
        window->resize(size);
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    // The building imported as the import tool does it, its dialog confirmed.
    void ImportBuilding() {
        import::members::ImportSettings s;
        import::members::Imp_SetDefault(s);
        s.StbLastFile = kBuilding;
        ASSERT_TRUE(import::members::Imp_SettingsSave(s, paths->folders().config));
        shell->doc.DocModified = 0;  // nothing to ask about before the import
        plenova::testing::ModalAnswer<dialogs::ImportDialog> ok(
            [](dialogs::ImportDialog& d) { d.okButton()->click(); });
        window->runCommand("Import_STB");
        QApplication::processEvents();
        ASSERT_GT(shell->doc.curPage().ObjCount, 0);
        shell->doc.PlanBackColor = 0xFFFFFF;
    }
    // Boxes in three colours and a cylinder with a scaffold of three lifts standing across
    // them.
    void OpenHandDrawnPage() {
        shell->doc.DocModified = 0;
        document::Document doc = fx::MakeFixtureDocument();
        document::PageData& page = doc.DocPages(1);
        document::AshibaData& a = page.As(page.ObjList(fx::PosScaffold).No);
        a.Dansu = 3;
        a.DanH.redim(0, 3);
        for (int k = 0; k <= 3; ++k) a.DanH(k) = 1700.0f * k;
        a.sizeTables();
        for (int span = 1; span <= a.PointNum; ++span)
            for (int lift = 1; lift <= a.Dansu; ++lift) a.setWaku(span, lift, 2);
        const int32_t colours[] = {0xFF00FF, 0xFFFF00, 0x00FFFF};
        for (int i = 0; i < 3; ++i) {
            const float x = 19000.0f + 1500.0f * i;
            document::ZukeiData box = fx::MakeFigure(
                document::ZukeiData::SyuBox, {{x, 200}, {x + 1200, 200}, {x + 1200, 1200}, {x, 1200}});
            box.LineCr = box.PaintCr = colours[i];
            box.PaintStyle = 0;
            for (int k = 1; k <= box.PointNum; ++k) box.Takasa(k) = 3000;
            fx::AddFixtureObject(page, box);
        }
        doc.PlanBackColor = 0xFFFFFF;
        const std::string path = (paths->folders().documents / "site.ZVQ").string();
        ASSERT_EQ(document::DataFile_ReadWrite("O", path, doc, {}).status,
                  document::DocFileStatus::Ok);
        ASSERT_TRUE(shell->files.OpenDocument(path, false, false));
        QApplication::processEvents();
    }
    // The 3D view, once it has its drawing context (the window system shows it a moment after
    // the command, later on a busy machine: a minute at most); null without one.
    view3d::View3DWidget* Enter3D() {
        window->runCommand("3D");
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        QTest::qWaitFor(
            [this] { return window->view3d() != nullptr && window->view3d()->hasContext(); },
            60000);
        view3d::View3DWidget* view = window->view3d();
        if (view == nullptr || !view->hasContext()) return nullptr;
        return view;
    }
    // What the screen shows of the view.
    static QImage Seen(view3d::View3DWidget* view) {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        const QPoint origin = view->mapToGlobal(QPoint(0, 0));
        return view->screen()
            ->grabWindow(0, origin.x(), origin.y(), view->width(), view->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The pixels of the view on the screen that differ from `picture` once the screen shows the
    // view's last drawing: the window system shows a new frame, or the view again under a
    // closed menu, a moment after the program draws it (longer on a loaded machine), so the
    // screen is read again until it matches or a minute has passed.
    static int DifferingShown(view3d::View3DWidget* view, const QImage& picture) {
        QElapsedTimer waited;
        waited.start();
        int differing = Differing(Seen(view), picture);
        while (differing != 0 && waited.elapsed() < 60000) {
            QTest::qWait(20);
            differing = Differing(Seen(view), picture);
        }
        return differing;
    }
    // A menu opened over the middle of the view and closed again.
    static void MenuOver(view3d::View3DWidget* view) {
        QMenu menu;
        for (int i = 0; i < 8; ++i) menu.addAction(QStringLiteral("項目 %1").arg(i));
        menu.popup(view->mapToGlobal(view->rect().center()));
        QElapsedTimer shown;
        shown.start();
        while (!menu.isVisible() && shown.elapsed() < 60000) QApplication::processEvents();
        QApplication::processEvents();
        menu.close();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    // A drag of the left button by `dx` pixels from `from` (the orbit), released there.
    static void Drag(view3d::View3DWidget* view, QPoint from, int dx) {
        const auto send = [view](QEvent::Type type, QPoint at, Qt::MouseButton button,
                                 Qt::MouseButtons held) {
            QMouseEvent e(type, QPointF(at), view->mapToGlobal(QPointF(at)), button, held,
                          Qt::NoModifier);
            QApplication::sendEvent(view, &e);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int step = 1; step <= 4; ++step)
            send(QEvent::MouseMove, from + QPoint(dx * step / 4, 0), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, from + QPoint(dx, 0), Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
    }
    // The view shown after entering, after a menu over it, after a 20-pixel orbit and back, and
    // after the same camera is drawn again (the anti-aliasing refresh, then a plain frame and the refresh once more) is one
    // picture, the view's own last frame.
    void ExpectOnePicture(view3d::View3DWidget* view, QImage* shown) {
        const QImage frame = view->lastFrame().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(DifferingShown(view, frame), 0)
            << "the screen shows another picture than the frame";
        const QImage first = Seen(view);
        MenuOver(view);
        EXPECT_EQ(DifferingShown(view, first), 0) << "a menu over the view changed its picture";
        const view3d::core::CameraState before = view->camera();
        const QPoint centre = view->rect().center();
        Drag(view, centre, 20);
        EXPECT_NE(view->camera().GL_RotZ, before.GL_RotZ) << "the drag did not orbit";
        Drag(view, centre + QPoint(20, 0), -20);
        if (view->camera().GL_RotZ == before.GL_RotZ && view->camera().GL_RotX == before.GL_RotX)
            EXPECT_EQ(DifferingShown(view, first), 0) << "the orbit back drew another picture";
        else
            ADD_FAILURE() << "the orbit did not come back";
        window->runCommand("View_3D_AntiA_Refresh");
        if (shell->settings.GL_AntiAlias == 0) view->renderFrame();
        EXPECT_EQ(DifferingShown(view, first), 0) << "the same camera drew another picture";
        view->renderFrame();
        window->runCommand("View_3D_AntiA_Refresh");
        EXPECT_EQ(DifferingShown(view, first), 0) << "the same camera drew another picture";
        *shown = first;
    }
    plenova::testing::QuietStart quietStart;
    std::unique_ptr<MainWindow> window;
};

TEST_F(FramePicture, AnImportedBuildingShowsOnePictureInItsWallColour) {
    for (const QSize size : {QSize(1366, 768), QSize(1600, 1000)}) {
        for (int aa : {4, 0}) {
            SCOPED_TRACE(QStringLiteral("%1x%2 anti-aliasing %3")
                             .arg(size.width())
                             .arg(size.height())
                             .arg(aa)
                             .toStdString());
            Resize(size);
            ImportBuilding();
            shell->settings.GL_AntiAlias = static_cast<uint8_t>(aa);
            view3d::View3DWidget* view = Enter3D();
            ASSERT_NE(view, nullptr) << "no OpenGL context on the display";
            QImage shown;
            ExpectOnePicture(view, &shown);
            EXPECT_GT(WallPixels(shown), 10000) << "the walls lost their colour";
            EXPECT_EQ(Teal(shown), 0);
            window->runCommand("2D");
            QApplication::processEvents();
        }
    }
}

TEST_F(FramePicture, AScaffoldOverBoxesShowsOnePicture) {
    for (const QSize size : {QSize(1366, 768), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        Resize(size);
        OpenHandDrawnPage();
        shell->settings.GL_AntiAlias = 4;
        view3d::View3DWidget* view = Enter3D();
        ASSERT_NE(view, nullptr) << "no OpenGL context on the display";
        // Looking down at an angle onto the scaffold over the boxes.
        view->camera().GL_RotX = -60;
        view->camera().GL_RotZ = 20;
        window->runCommand("View_3D_AntiA_Refresh");
        QImage shown;
        ExpectOnePicture(view, &shown);
        window->runCommand("2D");
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace plenova::app
