// Choosing the printer by its device name.

#include <gtest/gtest.h>

#include "platform/printer.h"
#include "support/listed_printers.h"

namespace plenova::platform {
namespace {

TEST(PrinterByName, SelectsTheFirstExactNameOnly) {
    plenova::testing::ListedPrinters p;
    p.current = "A";
    // Laser stands twice with different ports, so a name alone can match more than one entry.
    p.list = {{"Laser", "LPT1"}, {"PDF", ""}, {"Laser", "LPT2"}};
    Set_PrinterByName(p, "PDF");
    EXPECT_EQ(p.current, "PDF");
    Set_PrinterByName(p, "laser");  // exact comparison
    Set_PrinterByName(p, "Inkjet");
    EXPECT_EQ(p.current, "PDF");
    // The two names without a match left no entry here, so a failed search selects nothing and
    // keeps the current printer.
    EXPECT_EQ(p.selected, (std::vector<std::string>{"PDF"}));
    Set_PrinterByName(p, "Laser");
    EXPECT_EQ(p.selected, (std::vector<std::string>{"PDF", "Laser"}));
}

}  // namespace
}  // namespace plenova::platform
