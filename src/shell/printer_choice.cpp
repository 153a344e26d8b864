/*
 * Turns the system's printer collection into rows for a choice list and makes the chosen row's
 * printer current. Printer_ListFill builds the entries through Printer_Enum, which resolves each
 * name to a position with Printer_IndexGet; Printer_Choose later takes that same list back with
 * the row number.
 */
#include "shell/printer_choice.h"

namespace plenova::shell {

int16_t Printer_IndexGet(const std::vector<platform::PrinterInfo>& collection,
                         const std::string& deviceName) {
    // The first match wins, so two printers with the same device name both get the first one's
    // index and port.
    for (std::size_t i = 0; i < collection.size(); ++i)
        if (collection[i].deviceName == deviceName) return int16_t(i);
    return -1;
}

std::vector<PrinterEntry> Printer_Enum(platform::Printer& printer) {
    const std::vector<platform::PrinterInfo> collection = printer.printers();
    std::vector<PrinterEntry> out;
    for (const platform::PrinterInfo& info : collection) {
        PrinterEntry e;
        e.name = info.deviceName;
        e.index = Printer_IndexGet(collection, info.deviceName);
        if (e.index >= 0) {
            e.PrinterPort = collection[std::size_t(e.index)].port;
            e.PrinterDevice = collection[std::size_t(e.index)].deviceName;
        }
        out.push_back(std::move(e));
    }
    return out;
}

PrinterList Printer_ListFill(platform::Printer& printer) {
    PrinterList list;
    list.entries = Printer_Enum(printer);
    if (list.entries.empty()) {
        list.texts.push_back(kNoPrinters);
        return list;
    }
    const std::string current = printer.currentName();
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        list.texts.push_back(list.entries[i].name);
        if (list.entries[i].name == current) list.selected = int(i);
    }
    return list;
}

int16_t Printer_Choose(platform::Printer& printer, const PrinterList& list, int selected) {
    // Without printers the placeholder text is row 0 but entries is empty, so choosing it returns
    // 0.
    if (selected < 0 || std::size_t(selected) >= list.entries.size()) return 0;
    const PrinterEntry& e = list.entries[std::size_t(selected)];
    if (e.index != -1) printer.select(e.PrinterDevice);
    return -1;
}

}  // namespace plenova::shell
