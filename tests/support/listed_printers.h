#pragma once
// A printer collection of given names for the printer choice: `select` makes a name current and
// is recorded; the rest of the printer does nothing.

#include <string>
#include <vector>

#include "platform/printer.h"

namespace plenova::testing {

class ListedPrinters : public platform::Printer {
  public:
    std::vector<platform::PrinterInfo> list;
    std::string current;
    std::vector<std::string> selected;

    std::vector<platform::PrinterInfo> printers() override { return list; }
    std::string currentName() override { return current; }
    bool select(const std::string& name) override {
        selected.push_back(name);
        current = name;
        return true;
    }
    int paperSize() override { return 0; }
    bool setPaperSize(int) override { return false; }
    int orientation() override { return 0; }
    bool setOrientation(int) override { return false; }
    bool colorMode() override { return true; }
    void setColorMode(bool) override {}
    double printableWidthTwips() override { return 0; }
    double printableHeightTwips() override { return 0; }
    platform::Canvas* beginDocument(const std::string&) override { return nullptr; }
    bool newPage() override { return false; }
    bool endDocument() override { return false; }
    void abortDocument() override {}
    bool printing() const override { return false; }
};

}  // namespace plenova::testing
