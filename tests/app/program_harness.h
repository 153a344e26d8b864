#pragma once
// One run of the real program as a separate process under the test's display (offscreen, or the
// X server of xvfb-run), with every folder it writes inside a temporary home that goes away with
// the harness. A script of test-input commands (src/app/test_script.h) drives the window through
// PLENOVA_TEST_INPUT; PLENOVA_TEST_GRAB makes the program save the plan surface after its first
// paint (and close when no script is given).
//
// Also the small fixtures the end-to-end tests share: a box figure and adding a figure to a page.

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "document/document.h"

namespace plenova::app::testing {

namespace fs = std::filesystem;

// What a finished (or killed) run left behind.
struct ProgramResult {
    bool finished = false;  // false: it did not end in time and was killed
    int exitCode = -1;
    std::string err;  // standard error, where the test script reports
};

class ProgramHome {
  public:
    // A temporary folder "<prefix>-XXXXXX" with the home and the runtime folder in it.
    explicit ProgramHome(const std::string& prefix = "plenova-program");
    ~ProgramHome();
    ProgramHome(const ProgramHome&) = delete;
    ProgramHome& operator=(const ProgramHome&) = delete;

    fs::path root, home, runtime;

    fs::path grabPath() const { return root / "grab.png"; }
    fs::path scriptPath() const { return root / "script.txt"; }

    // Runs `program` instead of the build's (a copy installed beside its data) from now on.
    void setProgram(const fs::path& program);

    // Sets `name` to `value` in the environment of every later run of this home, over what
    // the harness and the caller's environment would give it.
    void setEnvironment(const QString& name, const QString& value);

    // The environment of a run: the temporary home and runtime folder, no XDG overrides of the
    // caller, the grab file, the script file when not empty, the offscreen platform when there
    // is no display, and the variables set through setEnvironment.
    QProcessEnvironment environment(const fs::path& grab, const fs::path& script = {}) const;

    // Starts the program with `args`; false when it could not start.
    bool start(QProcess& p, const QStringList& args, const fs::path& grab,
               const fs::path& script = {}) const;

    // Writes `script` (when not empty) to scriptPath(), runs the program with `args` and waits
    // at most `timeoutMs`; a run that does not end is killed.
    ProgramResult run(const QStringList& args, const std::string& script = {},
                      int timeoutMs = 240000) const;
    // The same with a document path as the only argument.
    ProgramResult runOn(const std::string& documentPath, const std::string& script = {},
                        int timeoutMs = 240000) const;
    // runOn, with a failure of the test unless the program ended by itself with exit code 0;
    // its standard error.
    std::string runChecked(const std::string& documentPath, const std::string& script,
                           int timeoutMs = 240000) const;

  private:
    QProcessEnvironment extra_;
    QString program_;
};

// Whether the test runs on an X server (under xvfb-run), where it can act and look through the
// window system.
bool OnX();

// Why a test cannot click and type through the X server here (no X server, no xdotool); null
// when it can.
const char* NoXClicks();

// Skips the test where it cannot click and type through the X server.
#define PLENOVA_SKIP_WITHOUT_X_CLICKS()                                              \
    do {                                                                             \
        if (const char* why = ::plenova::app::testing::NoXClicks()) GTEST_SKIP() << why; \
    } while (0)

// One run of the program whose standard error is read while it runs, so that the test can act
// through the window system on what the program reports (click where a control shows, read a
// window's properties).
class LiveRun {
  public:
    LiveRun(const ProgramHome& home, const std::string& doc, const std::string& script);
    ~LiveRun();
    LiveRun(const LiveRun&) = delete;
    LiveRun& operator=(const LiveRun&) = delete;
    bool started() const { return started_; }
    // Reads on until `re` matches after the text already matched; the match, or empty. The
    // time given bounds a failure only: longer than the program's script waits for a state
    // (a minute), so that the report of a state that came late on a busy machine still counts.
    std::smatch waitFor(const std::string& re, int timeoutMs = 120000);
    // Waits for the script's next "hold" after the text already matched and lets the program
    // go on from it (the script's "hold": the windows stay as they are until the test has read
    // them); false when no hold came.
    bool goOn();
    // Waits for the end; the whole standard error.
    const std::string& finish(int timeoutMs = 240000);
    int exitCode() const { return exitCode_; }
    const std::string& err() const { return err_; }

  private:
    QProcess p_;
    std::filesystem::path goDir_;
    bool started_ = false;
    std::string err_, kept_;
    std::size_t from_ = 0;
    int exitCode_ = -1;
};

// Lets a program run by `home` go on from its script's hold N ("plenova: hold N").
void GoOn(const ProgramHome& home, int hold);

// Runs xdotool with `args` (input through the X server, as a user's arrives); false when it is
// missing or fails.
bool XDoTool(const QStringList& args);
// What xdotool with `args` prints (empty when it is missing or fails).
QString XDoToolOutput(const QStringList& args);
// The window the X server has under the pointer, by its id and title (for a failure's message).
std::string WindowUnderThePointer();
// A click of the left button at a screen point through the X server, held for `holdMs`.
bool XClick(int x, int y, int holdMs = 60);
// The left button pressed at a screen point through the X server and held there; XRelease
// lets it go.
bool XPress(int x, int y);
bool XRelease();

// `text` matched literally in a regular expression.
std::string Literal(const std::string& text);

// Clicks where the program reported the control ("plenova: where NAME X Y").
void ClickReported(LiveRun& run, const std::string& name, int holdMs = 60);

// The script lines of a left click at a point of the plan (fractions across and down), with
// time for the press to be handled.
std::string ClickAt(double fx, double fy);

// The script lines of the mark tool's band dragged from one point of the plan to another
// (fractions across and down): it selects what lies inside.
std::string BandAt(double x1, double y1, double x2, double y2);

// A box over x1..x2 × y1..y2 (mm) with its outline, four level slots, a solid fill, line and
// fill in `colour` and width 1.
document::ZukeiData BoxFigure(float x1, float y1, float x2, float y2, int32_t colour);

// A billboard standing from (x1, y) to (x2, y) (mm), 1600 high, with four level slots, its
// picture `picture` (0 none) of size `size` shown as the tool leaves it (texture style 2).
document::ZukeiData BillboardFigure(float x1, float x2, float y, float size, int16_t picture);

// The pixels that differ clearly (by more than 60 over the three channels) between two
// pictures; every pixel when their sizes differ.
int DifferingPixels(const QImage& a, const QImage& b);

// Appends the figure to the page's figures and its draw order; its number in the draw order.
int16_t AddFigure(document::PageData& page, const document::ZukeiData& figure);

// The script lines of a box drawn by two clicks on the plan: the document is changed.
std::string DrawABox();

// The auto-backup files (*.$PN) anywhere under `folder`.
std::vector<fs::path> BackupFiles(const fs::path& folder);

// Runs the program on the document at `path`, draws a box, lets six minutes of the backup
// timer pass (the first test comes at its sixth tick) and kills the run, as a crash would end
// it. The backup files left behind.
std::vector<fs::path> LeaveABackup(const ProgramHome& home, const std::string& path);

// An installed layout under home.root: bin/plenova beside share/plenova with the catalogue and
// a picture library of one picture (ビルボード画像/樹木/桜_白(5000).bmp, 60 × 120 pixels,
// white, or `picture` when given); the program's path.
fs::path InstallWithOnePicture(const ProgramHome& home, const QImage& picture = QImage());

// Writes a document of one page "P1" (40 × 30 m), filled by `fill`, to `path`; false when it
// could not be written.
// The document saved at `path`, read as the program reads it (a failure of the test when it
// cannot be read).
document::Document ReadDocument(const std::string& path);

bool WriteOnePageDocument(
    const std::string& path,
    const std::function<void(document::Document& doc, document::PageData& page)>& fill);

}  // namespace plenova::app::testing
