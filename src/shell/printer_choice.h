#pragma once
// The printer choice "プリンタの選択": the installed printers with their device names and
// ports, the entry of the current printer, and making the chosen one current. No Qt here.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace plenova::shell {

inline constexpr const char* kPrinterChoiceTitle = "プリンタの選択";
inline constexpr const char* kNoPrinters = "[No printers available]";

// One printer as the system lists it: its name, its position in the printer collection
// (-1 when the collection has no printer of that device name) and, when it has one, that
// printer's port and device name.
struct PrinterEntry {
    std::string name;
    int16_t index = -1;
    std::string PrinterPort;
    std::string PrinterDevice;
};

// The position of a device name in the printer collection; -1 when it is not there.
int16_t Printer_IndexGet(const std::vector<platform::PrinterInfo>& collection,
                         const std::string& deviceName);

// The printers in the system's order.
std::vector<PrinterEntry> Printer_Enum(platform::Printer& printer);

// What the printer list shows: its texts, and the entry to select (-1 none). Without printers
// the list holds only "[No printers available]" and nothing is selected.
struct PrinterList {
    std::vector<std::string> texts;
    std::vector<PrinterEntry> entries;  // one per text when there are printers
    int selected = -1;
};
PrinterList Printer_ListFill(platform::Printer& printer);

// "OK" on entry `selected` (-1 none): -1 when a printer was chosen (it becomes current when it
// is in the collection), 0 when nothing was chosen.
int16_t Printer_Choose(platform::Printer& printer, const PrinterList& list, int selected);

}  // namespace plenova::shell
