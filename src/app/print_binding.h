#pragma once
// The window's side of the print commands: the printer (the system's printers, or a PDF file
// chosen by the user when there is none) and the job run over the document; the picture export
// of the current page.

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

class MainWindow;

// Registers the print area's tools: "Print", "Print3D", "Preview", "Export", "Capture0" and
// "Capture5".
void InstallPrintCommands(shell::Shell& shell, MainWindow& window);

}  // namespace plenova::app
