#pragma once
// The window's side of the print commands: the printer (the system's printers, or a PDF file
// chosen by the user when there is none) and the job run over the document; the picture export
// of the current page.

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

class MainWindow;

// Takes over "Print", "PrintCopy", "Print3D" and "Export" from the file commands; other later
// commands go on to the hook that was installed before.
void InstallPrintCommands(shell::Shell& shell, MainWindow& window);

}  // namespace plenova::app
