#pragma once
// A run of the real program whose standard error the test reads while it runs, and clicks given
// through the X server (xdotool, as a user's click arrives) where the program reports a control:
// for the program tests that act through the window system on what the test script reports.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <chrono>
#include <fstream>
#include <regex>
#include <string>

#include "program_harness.h"

namespace plenova::app::testing {

// One run of the program whose standard error is read while it runs, so that the test can act
// through the window system on what the program reports (click where a control shows, read a
// window's properties).
class LiveRun {
  public:
    LiveRun(const ProgramHome& home, const std::string& doc, const std::string& script)
        : home_(home) {
        std::ofstream(home.scriptPath(), std::ios::binary | std::ios::trunc) << script;
        started_ =
            home.start(p_, {QString::fromStdString(doc)}, home.grabPath(), home.scriptPath());
    }
    ~LiveRun() {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished(5000);
        }
    }
    bool started() const { return started_; }
    // Reads on until `re` matches after the text already matched; the match, or empty.
    std::smatch waitFor(const std::string& re, int timeoutMs = 30000) {
        const std::regex r(re);
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            std::smatch m;
            const std::string rest = err_.substr(from_);
            if (std::regex_search(rest, m, r)) {
                from_ += static_cast<std::size_t>(m.position(0) + m.length(0));
                // The match refers to `rest`: keep a copy that outlives it.
                kept_ = rest;
                std::regex_search(kept_, m, r);
                return m;
            }
            if (std::chrono::steady_clock::now() > end || p_.state() == QProcess::NotRunning) {
                err_ += p_.readAllStandardError().toStdString();
                return {};
            }
            p_.waitForReadyRead(50);
            err_ += p_.readAllStandardError().toStdString();
        }
    }
    // Waits for the end; the whole standard error.
    const std::string& finish(int timeoutMs = 120000) {
        p_.waitForFinished(timeoutMs);
        err_ += p_.readAllStandardError().toStdString();
        exitCode_ = p_.state() == QProcess::NotRunning ? p_.exitCode() : -1;
        return err_;
    }
    int exitCode() const { return exitCode_; }
    const std::string& err() const { return err_; }

  private:
    const ProgramHome& home_;
    QProcess p_;
    bool started_ = false;
    std::string err_, kept_;
    std::size_t from_ = 0;
    int exitCode_ = -1;
};

// A click of the left button at a screen point through the X server, held for `holdMs`.
inline bool XClick(int x, int y, int holdMs = 60) {
    const QString tool = QStandardPaths::findExecutable("xdotool");
    if (tool.isEmpty()) return false;
    const QString hold = QString::number(holdMs / 1000.0, 'f', 3);
    return QProcess::execute(
               tool, {"mousemove", "--sync", QString::number(x), QString::number(y), "sleep",
                      "0.05", "mousedown", "1", "sleep", hold, "mouseup", "1"}) == 0;
}

// `text` matched literally in a regular expression.
inline std::string Literal(const std::string& text) {
    return std::regex_replace(text, std::regex(R"([\[\]().*+?^$|{}\\])"), R"(\$&)");
}

// Clicks where the program reported the control ("plenova: where NAME X Y").
inline void ClickReported(LiveRun& run, const std::string& name, int holdMs = 60) {
    const std::smatch m = run.waitFor("plenova: where " + Literal(name) + " (-?\\d+) (-?\\d+)\\n");
    ASSERT_FALSE(m.empty()) << name << "\n" << run.err();
    ASSERT_TRUE(XClick(std::stoi(m[1]), std::stoi(m[2]), holdMs)) << "xdotool failed";
}

}  // namespace plenova::app::testing
