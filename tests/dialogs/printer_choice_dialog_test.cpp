/*
 * Checks the dialog that picks the current printer from a list. Changing the selection only
 * updates the device and port labels; the printer itself switches when OK is clicked, and
 * cancelling leaves it alone. Ok reports the outcome as -1 or 0.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>

#include "dialogs/dlg_set_printer.h"
#include "platform/qt/qt_printer.h"
#include "support/listed_printers.h"

namespace plenova::dialogs {
namespace {

// Two printers, "Plotter" current.
struct TwoPrinters : plenova::testing::ListedPrinters {
    // The current printer is deliberately the second one, so a dialog that simply selected the
    // first entry would fail.
    TwoPrinters() {
        list = {{"Office", "usb://office"}, {"Plotter", "ipp://plotter"}};
        current = "Plotter";
    }
};

// Finds a button by its exact caption, as the tests have no accessor for it. The width of the kana
// counts too, and no match gives null.
QPushButton* Button(QDialog& dlg, const char* caption) {
    for (QPushButton* b : dlg.findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8(caption)) return b;
    return nullptr;
}

TEST(PrinterChoiceDialog, ShowsTheChosenPrintersDeviceAndPortAndMakesItCurrent) {
    TwoPrinters printer;
    DlgSetPrinter dlg(printer);
    EXPECT_EQ(dlg.windowTitle().toStdString(), "プリンタの選択");
    ASSERT_EQ(dlg.printerList()->count(), 2);
    EXPECT_EQ(dlg.printerList()->currentIndex(), 1);
    EXPECT_EQ(dlg.portLabel()->text().toStdString(), "ipp://plotter");
    dlg.printerList()->setCurrentIndex(0);
    EXPECT_EQ(dlg.deviceLabel()->text().toStdString(), "Office");
    EXPECT_EQ(dlg.portLabel()->text().toStdString(), "usb://office");
    QTest::mouseClick(Button(dlg, "OK"), Qt::LeftButton);
    EXPECT_EQ(dlg.Ok, -1);
    EXPECT_EQ(printer.current, "Office");
}

TEST(PrinterChoiceDialog, CancelKeepsThePrinter) {
    TwoPrinters printer;
    DlgSetPrinter dlg(printer);
    dlg.printerList()->setCurrentIndex(0);
    QTest::mouseClick(Button(dlg, "ｷｬﾝｾﾙ"), Qt::LeftButton);
    EXPECT_EQ(dlg.Ok, 0);
    EXPECT_EQ(printer.current, "Plotter");
}

// This machine has no print server: the system's printer list is empty.
TEST(PrinterChoiceDialog, WithoutAnyPrinterTheListSaysSo) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has printers installed";
    platform::QtPrinter printer;
    DlgSetPrinter dlg(printer);
    ASSERT_EQ(dlg.printerList()->count(), 1);
    EXPECT_EQ(dlg.printerList()->itemText(0).toStdString(), "[No printers available]");
    // The notice fills a row but is not a printer, so nothing is selected and OK has nothing to
    // confirm.
    EXPECT_EQ(dlg.printerList()->currentIndex(), -1);
    EXPECT_TRUE(dlg.deviceLabel()->text().isEmpty());
    QTest::mouseClick(Button(dlg, "OK"), Qt::LeftButton);
    EXPECT_EQ(dlg.Ok, 0);
}

}  // namespace
}  // namespace plenova::dialogs
