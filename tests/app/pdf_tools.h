#pragma once
// What the printing end-to-end tests share: runs without a print server (the program then
// prints into a PDF file), and poppler's tools to read the file back.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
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

// Runs the program on the document at `path` with `script` and no print server, so that it
// prints into a PDF file: the run must end cleanly having written `pdf`. `err` gets the run's
// error output, for the caller's messages.
inline void RunPrintingIntoPdf(ProgramHome& home, const std::string& path,
                               const std::string& script, int timeoutMs,
                               const std::filesystem::path& pdf, std::string& err) {
    WithoutPrintServer(home);
    const ProgramResult run = home.runOn(path, script, timeoutMs);
    err = run.err;
    ASSERT_TRUE(run.finished) << err;
    EXPECT_EQ(run.exitCode, 0) << err;
    ASSERT_TRUE(std::filesystem::exists(pdf)) << err;
}

// Expects pdfinfo to count `pages` pages in `file`; its report goes to `info` when given.
inline void ExpectPdfPages(const QString& file, int pages, std::string* info = nullptr) {
    const auto report = Poppler("pdfinfo", {file});
    ASSERT_TRUE(report);
    EXPECT_NE(report->find("Pages:           " + std::to_string(pages)), std::string::npos)
        << *report;
    if (info) *info = *report;
}

}  // namespace plenova::app::testing
