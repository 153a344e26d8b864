#pragma once
// What the printing end-to-end tests share: runs without a print server (the program then
// prints into a PDF file), and poppler's tools to read the file back.

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>

#include "app/program_harness.h"

namespace plenova::app::testing {

// The home's runs find no print server: it is a socket that does not exist.
inline void WithoutPrintServer(ProgramHome& home) {
    home.setEnvironment("CUPS_SERVER",
                        QString::fromStdString((home.root / "no-cups.sock").string()));
}

// Runs a poppler tool; its standard output, or nullopt when it could not run.
inline std::optional<std::string> Poppler(const QString& tool, const QStringList& args) {
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty()) return std::nullopt;
    QProcess p;
    p.start(exe, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return std::nullopt;
    return p.readAllStandardOutput().toStdString();
}

}  // namespace plenova::app::testing
