// Windows without a control box: the start dialog, the backup choice, the printer choice, the
// capture window and the playback bar take no frame from the window manager (which could put
// close, minimise and maximise buttons in it whatever the window asks); all but the capture
// window show their title in a caption strip of their own, without buttons, above their
// contents. Esc does only what their own buttons do: it cancels the start dialog and the
// printer choice, and does nothing to the others. The backup choice also ignores a close from
// outside (the window manager's), so only its two buttons end it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "dialogs/backup_choice_dialog.h"
#include "dialogs/dlg_set_printer.h"
#include "dialogs/frm_capture.h"
#include "dialogs/playback_bar.h"
#include "dialogs/start_dialog.h"
#include "support/fake_ui.h"
#include "support/listed_printers.h"

namespace plenova::dialogs {
namespace {

// The title-bar buttons a window asks for.
std::string TitleButtons(const QWidget& w) {
    const Qt::WindowFlags f = w.windowFlags();
    if (f.testFlag(Qt::FramelessWindowHint)) return "frameless";
    if (!f.testFlag(Qt::CustomizeWindowHint)) return "system's";
    std::string out;
    if (f.testFlag(Qt::WindowCloseButtonHint)) out += "close ";
    if (f.testFlag(Qt::WindowMinimizeButtonHint)) out += "min ";
    if (f.testFlag(Qt::WindowMaximizeButtonHint)) out += "max ";
    if (f.testFlag(Qt::WindowSystemMenuHint)) out += "menu ";
    return out.empty() ? "none" : out;
}

void PressEscape(QWidget& w) {
    QWidget* target = w.focusWidget() ? w.focusWidget() : &w;
    QTest::keyClick(target, Qt::Key_Escape);
}

TEST(ControlBoxTest, WindowsWithoutAControlBoxAndWhatEscDoesThere) {
    plenova::testing::FakeUi ui;
    plenova::testing::ListedPrinters printers;
    printers.list = {{"Office", "usb://office"}};
    printers.current = "Office";
    const shell::StartDialogRequest request;
    struct Case {
        const char* window;
        std::function<std::unique_ptr<QWidget>()> make;
        bool ownCaption;  // the title in a strip of the window's own
        bool escCloses;
    };
    const Case cases[] = {
        {"start dialog",
         [&] { return std::make_unique<StartDialog>(ui, request, true); }, true, true},
        {"backup choice", [] { return std::make_unique<BackupChoiceDialog>(); }, true, false},
        {"printer choice", [&] { return std::make_unique<DlgSetPrinter>(printers); }, true,
         true},
        {"capture window", [] { return std::make_unique<FrmCapture>(QImage(40, 30, QImage::Format_RGB32)); },
         false, false},
        {"playback bar", [] { return std::make_unique<PlaybackBar>(nullptr, 1); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        std::unique_ptr<QWidget> w = c.make();
        EXPECT_EQ(TitleButtons(*w), "frameless");
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QWidget* strip = w->findChild<QWidget*>("CaptionStrip");
        ASSERT_EQ(strip != nullptr, c.ownCaption);
        if (strip) {
            EXPECT_TRUE(strip->isVisible());
            EXPECT_LE(strip->y(), 2);
            EXPECT_GE(strip->width(), w->width() - 2);
            EXPECT_TRUE(strip->findChildren<QAbstractButton*>().isEmpty());
            // The window's own controls all sit below the strip.
            for (const QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (child != strip && child->isVisible())
                    EXPECT_GE(child->y(), strip->geometry().bottom())
                        << child->objectName().toStdString();
            // The strip shows the window's title, and a new title at once.
            const QImage before = strip->grab().toImage();
            w->setWindowTitle(w->windowTitle() + QStringLiteral(" 2"));
            QCoreApplication::processEvents();
            EXPECT_NE(strip->grab().toImage(), before);
        }
        PressEscape(*w);
        EXPECT_EQ(w->isVisible(), !c.escCloses);
        if (auto* dialog = qobject_cast<QDialog*>(w.get()); dialog && c.escCloses)
            EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
}

TEST(ControlBoxTest, OnlyTheBackupChoicesButtonsEndIt) {
    for (const char* button : {"SaveAs", "Discard"}) {
        SCOPED_TRACE(button);
        BackupChoiceDialog dialog;
        dialog.SaveFlg = std::string(button) == "Discard";  // the opposite of the answer
        bool closedFromOutside = true;
        QTimer::singleShot(0, &dialog, [&] {
            PressEscape(dialog);
            dialog.close();  // the window manager's close
            closedFromOutside = !dialog.isVisible();
            dialog.findChild<QPushButton*>(button)->click();
        });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_FALSE(closedFromOutside);
        EXPECT_EQ(dialog.SaveFlg, std::string(button) == "SaveAs");
    }
}

}  // namespace
}  // namespace plenova::dialogs
