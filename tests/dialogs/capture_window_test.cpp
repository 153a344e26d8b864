/*
 * Checks the two steps of a screen capture: FrmCapture turns a mouse drag over a picture into a
 * cut-out sent by its chosen signal, and DlgCaptureSave records in Ok what to do with it. The
 * window tests send synthetic mouse events and catch the signal in a local variable, while the
 * dialog tests click buttons by caption and read the size limits.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <cmath>

#include "dialogs/frm_capture.h"
#include "dialogs/placement.h"

namespace plenova::dialogs {
namespace {

// A screen picture whose pixel at (x, y) tells its place.
QImage Screen() {
    // Both coordinates stay below 256, so each fits its colour channel unchanged.
    QImage image(200, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) image.setPixel(x, y, qRgb(x, y, 0));
    return image;
}

TEST(CaptureWindowTest, ADragUpAndLeftChoosesThatPartAndCloses) {
    FrmCapture frm(Screen());
    // The window gets the picture's size, so that mouse positions and picture pixels coincide.
    frm.resize(200, 100);
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    std::optional<QImage> chosen;
    QObject::connect(&frm, &FrmCapture::chosen, [&](const QImage& part) { chosen = part; });
    QTest::mousePress(&frm, Qt::LeftButton, {}, QPoint(150, 80));
    QTest::mouseMove(&frm, QPoint(100, 60));
    QTest::mouseRelease(&frm, Qt::LeftButton, {}, QPoint(40, 30));
    ASSERT_TRUE(chosen);
    // The size is the plain difference of press and release, 150 - 40 = 110 by 80 - 30 = 50, and
    // the release point becomes the top left corner.
    EXPECT_EQ(chosen->size(), QSize(110, 50));
    EXPECT_EQ(chosen->pixel(0, 0), qRgb(40, 30, 0));
    EXPECT_FALSE(frm.isVisible());
}

TEST(CaptureWindowTest, AClickWithoutADragClosesWithoutAChoice) {
    FrmCapture frm(Screen());
    frm.resize(200, 100);
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    bool called = false;
    QObject::connect(&frm, &FrmCapture::chosen, [&](const QImage&) { called = true; });
    QTest::mouseClick(&frm, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_FALSE(called);
    EXPECT_FALSE(frm.isVisible());
}

TEST(CaptureWindowTest, TheChoiceDialogNamesTheButtonPressed) {
    const std::pair<const char*, shell::CaptureChoice> cases[] = {
        {"コピー", shell::CaptureChoice::Copy},
        {"保存...", shell::CaptureChoice::Save},
        {"印刷...", shell::CaptureChoice::Print}};
    for (auto [caption, choice] : cases) {
        // A new dialog per case keeps an earlier choice from satisfying the next check.
        DlgCaptureSave dlg;
        for (QPushButton* b : dlg.findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(caption)) b->click();
        EXPECT_EQ(dlg.Ok, choice) << caption;
    }
    DlgCaptureSave closed;
    closed.reject();
    EXPECT_EQ(closed.Ok, shell::CaptureChoice::None);
}

// The choice dialog is a fixed tool window of 3510 × 840 twips at least.
TEST(CaptureWindowTest, TheChoiceDialogIsAFixedToolWindow) {
    DlgCaptureSave dlg;
    EXPECT_TRUE(dlg.windowFlags().testFlag(Qt::Tool));
    // Equal minimum and maximum sizes are what makes the window impossible to resize.
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    const double tpp = TwipsPerPixel(dlg);
    EXPECT_GE(dlg.maximumWidth(), std::lround(3510 / tpp));
    EXPECT_GE(dlg.maximumHeight(), std::lround(840 / tpp));
}

}  // namespace
}  // namespace plenova::dialogs
