#pragma once
// Billboards and registered objects in the program: the billboard settings command, the
// picture and style tools of the billboard band, the billboard input tool, and the object
// registration list behind "Obj_Save" and "Obj_Read", with their dialogs.

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

class MainWindow;
class PlanInputBinding;

void InstallBillboards(shell::Shell& shell, MainWindow& window, PlanInputBinding& input);

}  // namespace plenova::app
