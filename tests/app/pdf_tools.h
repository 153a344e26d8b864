#pragma once
// What the printing end-to-end tests share: a run without a print server (the program then
// prints into a PDF file), and poppler's tools to read the file back.

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>

namespace plenova::app::testing {

// While it lives, the print server is a socket that does not exist.
class NoPrintServer {
  public:
    explicit NoPrintServer(const std::filesystem::path& root)
        : old_(qgetenv("CUPS_SERVER")), had_(qEnvironmentVariableIsSet("CUPS_SERVER")) {
        qputenv("CUPS_SERVER", QByteArray::fromStdString((root / "no-cups.sock").string()));
    }
    ~NoPrintServer() {
        if (had_)
            qputenv("CUPS_SERVER", old_);
        else
            qunsetenv("CUPS_SERVER");
    }
    NoPrintServer(const NoPrintServer&) = delete;
    NoPrintServer& operator=(const NoPrintServer&) = delete;

  private:
    QByteArray old_;
    bool had_;
};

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
