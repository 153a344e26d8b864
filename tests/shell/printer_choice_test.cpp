/*
 * Checks the two steps of choosing a printer against a fake printer collection. Printer_ListFill
 * builds texts and entries in matching order and marks the current printer's row, then
 * Printer_Choose takes the list with a row number and makes that printer current. It returns -1
 * when a row was accepted and 0 when nothing was chosen.
 */
#include "shell/printer_choice.h"

#include <gtest/gtest.h>

#include "support/listed_printers.h"

namespace plenova::shell {
namespace {

using plenova::testing::ListedPrinters;

TEST(PrinterChoice, WithoutPrintersTheListSaysSoAndOkChoosesNothing) {
    ListedPrinters printer;
    const PrinterList list = Printer_ListFill(printer);
    EXPECT_EQ(list.texts, std::vector<std::string>{kNoPrinters});
    EXPECT_EQ(list.selected, -1);
    EXPECT_EQ(Printer_Choose(printer, list, 0), 0);  // the text is no printer
    EXPECT_TRUE(printer.selected.empty());
}

TEST(PrinterChoice, TheCurrentPrinterIsSelectedAndTheChosenOneMadeCurrent) {
    ListedPrinters printer;
    printer.list = {{"Office", "usb://office"}, {"Plotter", "ipp://plotter"}};
    printer.current = "Plotter";
    const PrinterList list = Printer_ListFill(printer);
    EXPECT_EQ(list.texts, (std::vector<std::string>{"Office", "Plotter"}));
    EXPECT_EQ(list.selected, 1);
    EXPECT_EQ(list.entries[0].PrinterDevice, "Office");
    EXPECT_EQ(list.entries[0].PrinterPort, "usb://office");
    EXPECT_EQ(list.entries[1].index, 1);

    EXPECT_EQ(Printer_Choose(printer, list, -1), 0);  // nothing selected: like cancelling
    EXPECT_EQ(Printer_Choose(printer, list, 0), -1);
    EXPECT_EQ(printer.selected, std::vector<std::string>{"Office"});

    printer.current = "Gone";  // a current printer that is not listed selects nothing
    EXPECT_EQ(Printer_ListFill(printer).selected, -1);
}

// An entry index of -1 marks a printer outside the collection. Choosing it still returns -1, so
// that result alone does not show that the current printer changed.
TEST(PrinterChoice, AnEntryOutsideTheCollectionIsListedButNotMadeCurrent) {
    ListedPrinters printer;
    EXPECT_EQ(Printer_IndexGet({{"A", ""}, {"B", ""}}, "B"), 1);
    EXPECT_EQ(Printer_IndexGet({{"A", ""}}, "Network"), -1);
    PrinterList list;
    list.texts = {"Network"};
    list.entries = {PrinterEntry{"Network", -1, "", ""}};
    EXPECT_EQ(Printer_Choose(printer, list, 0), -1);
    EXPECT_TRUE(printer.selected.empty());
}

}  // namespace
}  // namespace plenova::shell
