#pragma once
// The property grid's editors played by a test: each is a function the test sets; one left
// unset opens nothing (as if cancelled).

#include <functional>

#include "properties/grid/property_grid.h"

namespace plenova::testing {

class ScriptedGridEditors : public properties::grid::GridEditors {
  public:
    std::function<bool(properties::grid::MachineDialogValues&)> machine;
    std::function<bool(billboards::BillBordValues&)> billboard;
    std::function<bool(document::AshibaData&)> scaffold;
    std::function<bool(properties::grid::FontSetChoice&)> fontSet;
    std::function<bool(properties::grid::LineColourChoice&)> lineColour;
    std::function<bool()> levelList;

    bool editMachine(properties::grid::MachineDialogValues& v) override {
        return machine && machine(v);
    }
    bool editBillboard(billboards::BillBordValues& v) override { return billboard && billboard(v); }
    bool editScaffold(document::AshibaData& a) override { return scaffold && scaffold(a); }
    bool chooseFont(properties::grid::FontSetChoice& f) override { return fontSet && fontSet(f); }
    bool chooseLineColour(properties::grid::LineColourChoice& c) override {
        return lineColour && lineColour(c);
    }
    bool editLevelList() override { return levelList && levelList(); }
};

}  // namespace plenova::testing
