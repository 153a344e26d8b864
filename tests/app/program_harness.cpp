/*
 * Runs the program as a child process in a temporary home and lets a test drive and observe it.
 * ProgramHome builds the environment, which carries the script's path in; the reports come back on
 * standard error. Its run() collects them after the end, while LiveRun reads them as they come, so
 * that a test can answer one with an xdotool click or a go file. The home must outlive its runs,
 * as its destructor deletes the folder, and runs of one home share one script file and one grab
 * file. The remaining functions build figures, documents and script text.
 */
#include "program_harness.h"

#include "live_run.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include <chrono>
#include <fstream>
#include <system_error>
#include <utility>

#include "document/document_file.h"
#include "support/page_objects.h"

namespace plenova::app::testing {

namespace {
// PLENOVA_BUILD_DIR has to be a string literal, since it is joined to the path at compile time.
const QString kProgram = QStringLiteral(PLENOVA_BUILD_DIR "/src/plenova");
QString Q(const fs::path& p) {
    return QString::fromStdString(p.string());
}
}  // namespace

ProgramHome::ProgramHome(const std::string& prefix) {
    // mkdtemp replaces the six X's in place, so the pattern is a string of its own that can be
    // written to. If it fails, root is the plain prefix folder without a unique ending.
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    const char* made = ::mkdtemp(pattern.data());
    root = made ? fs::path(made) : fs::temp_directory_path() / prefix;
    home = root / "home";
    runtime = root / "runtime";
    fs::create_directories(home);
    // create_directories leaves the mode to the umask, while XDG_RUNTIME_DIR is required to be
    // open to its owner only; hence the mode set next.
    fs::create_directories(runtime);
    ::chmod(runtime.c_str(), 0700);
}

ProgramHome::~ProgramHome() {
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do. A folder that cannot be removed stays behind without failing the test.
    std::error_code ec;
    fs::remove_all(root, ec);
}

void ProgramHome::setProgram(const fs::path& program) {
    program_ = Q(program);
}

void ProgramHome::setEnvironment(const QString& name, const QString& value) {
    extra_.insert(name, value);
}

QProcessEnvironment ProgramHome::environment(const fs::path& grab, const fs::path& script) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removed rather than redirected: without them the XDG defaults lie under HOME, which is the
    // temporary home.
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) env.remove(v);
    env.insert("HOME", Q(home));
    env.insert("XDG_RUNTIME_DIR", Q(runtime));
    env.insert("PLENOVA_TEST_GRAB", Q(grab));
    if (!script.empty()) env.insert("PLENOVA_TEST_INPUT", Q(script));
    // A platform chosen by the caller, or a display such as xvfb-run's, is kept.
    if (!env.contains("DISPLAY") && !env.contains("QT_QPA_PLATFORM"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    // Last, because insert replaces variables of the same name: a HOME given to setEnvironment
    // wins over the one set above.
    env.insert(extra_);
    return env;
}

bool ProgramHome::start(QProcess& p, const QStringList& args, const fs::path& grab,
                        const fs::path& script) const {
    // QProcess hands over the environment at the start, so it has to be set before.
    p.setProcessEnvironment(environment(grab, script));
    p.start(program_.isEmpty() ? kProgram : program_, args);
    return p.waitForStarted(10000);
}

ProgramResult ProgramHome::run(const QStringList& args, const std::string& script,
                               int timeoutMs) const {
    ProgramResult r;
    fs::path scriptFile;
    // With an empty script the path stays empty too, and environment() then adds no
    // PLENOVA_TEST_INPUT.
    if (!script.empty()) {
        scriptFile = scriptPath();
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // script is complete before the program starts.
        std::ofstream(scriptFile, std::ios::binary | std::ios::trunc) << script;
    }
    QProcess p;
    if (!start(p, args, grabPath(), scriptFile)) {
        r.err = "the program did not start";
        return r;
    }
    r.finished = p.waitForFinished(timeoutMs);
    if (!r.finished) {
        p.kill();
        // Waits again so that the killed process is gone before its output is read and `p` is
        // destroyed.
        p.waitForFinished(5000);
    }
    // After a kill this code says nothing about the program; `finished` has to be looked at first.
    r.exitCode = p.exitCode();
    r.err = QString::fromUtf8(p.readAllStandardError()).toStdString();
    return r;
}

ProgramResult ProgramHome::runOn(const std::string& documentPath, const std::string& script,
                                 int timeoutMs) const {
    return run({QString::fromStdString(documentPath)}, script, timeoutMs);
}

std::string ProgramHome::runChecked(const std::string& documentPath, const std::string& script,
                                    int timeoutMs) const {
    const ProgramResult r = runOn(documentPath, script, timeoutMs);
    // Both checks are non-fatal, so the caller gets the error text even from a failed run.
    EXPECT_TRUE(r.finished) << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.err;
}

std::string ClickAt(double fx, double fy) {
    const std::string at = std::to_string(fx) + " " + std::to_string(fy);
    return "move " + at + "\npress 1 " + at + "\nrelease 1 " + at + "\nwait 30\n";
}

// The drag stops halfway between press and release: a band from (0.2, 0.2) to (0.6, 0.4) passes
// through (0.4, 0.3).
std::string BandAt(double x1, double y1, double x2, double y2) {
    auto at = [](double x, double y) { return std::to_string(x) + " " + std::to_string(y); };
    return "tool SetMode_Mark\nwait 100\nmove " + at(x1, y1) + "\npress 1 " + at(x1, y1) +
           "\nwait 50\nmove " + at((x1 + x2) / 2, (y1 + y2) / 2) + "\nwait 20\nmove " +
           at(x2, y2) + "\nrelease 1 " + at(x2, y2) + "\nwait 300\n";
}

document::ZukeiData BoxFigure(float x1, float y1, float x2, float y2, int32_t colour) {
    document::ZukeiData box;
    box.Syu = document::ZukeiData::SyuBox;
    box.PointNum = 4;
    // The corners go round the outline, so that neighbours in the list share an edge.
    for (auto [x, y] : {std::pair{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}) {
        box.X.append(x);
        box.Y.append(y);
        box.Takasa.append(0);
    }
    box.OutNum = 4;
    // The outline is a copy of the points, so it has to be taken after they are all appended.
    box.OutX = box.X;
    box.OutY = box.Y;
    box.Kai.redim(1, 4);
    box.Lvl.redim(1, 4);
    box.LineCr = colour;
    box.PaintCr = colour;
    box.PaintStyle = 0;  // solid
    box.LineWidth = 1;
    return box;
}

document::ZukeiData BillboardFigure(float x1, float x2, float y, float size, int16_t picture) {
    document::ZukeiData b;
    b.Syu = document::ZukeiData::SyuBillboard;
    b.PointNum = 2;
    for (const float x : {x1, x2}) {
        b.X.append(x);
        b.Y.append(y);
    }
    // Unlike the box, which has a 0 for each corner, the two entries here differ: 0 and 1600 make
    // up the height.
    b.Takasa.append(0);
    b.Takasa.append(1600);
    b.OutNum = 2;
    b.OutX = b.X;
    b.OutY = b.Y;
    b.Kai.redim(1, 4);
    b.Lvl.redim(1, 4);
    b.SizeNum = 1;
    // The array needs its one slot before Size3D(1) can be written.
    b.Size3D.redim(1, 1);
    b.Size3D(1) = size;
    b.TextureStyle = 2;
    b.GazouNo = picture;
    return b;
}

int DifferingPixels(const QImage& a, const QImage& b) {
    // Pictures of different sizes cannot be compared point by point; the result is then the pixel
    // count of `a`, whatever the size of `b`.
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The comparison adds 0 or 1. Three channels that each differ by 20 sum to 60 and do
            // not count; one more step in any of them does.
            n += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q)) >
                 60;
        }
    return n;
}

int16_t AddFigure(document::PageData& page, const document::ZukeiData& figure) {
    return plenova::testing::AddObject(page, figure);
}

std::string DrawABox() {
    return "wait 200\ntool Free\ntool SetMode_Box\n" + ClickAt(0.30, 0.30) + ClickAt(0.45, 0.45) +
           "counts\n";
}

std::vector<fs::path> BackupFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code ec;
    // An error ends the walk and what was found so far is returned, so a missing folder gives an
    // empty list. The extension is compared exactly, including case.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".$PN") found.push_back(it->path());
    return found;
}

std::vector<fs::path> LeaveABackup(const ProgramHome& home, const std::string& path) {
    // The two backup commands make 5 + 1 = 6 ticks. The long wait at the end keeps the program
    // running until it is killed, so that it never closes in the normal way.
    std::ofstream(home.scriptPath(), std::ios::binary | std::ios::trunc)
        << DrawABox() << "backup 5\nbackup 1\nwait 60000\n";
    QProcess p;
    EXPECT_TRUE(home.start(p, {Q(path)}, home.grabPath(), home.scriptPath()));
    // The script reports on standard error.
    p.setReadChannel(QProcess::StandardError);
    std::string err;
    // The first report, "backup (none)", does not contain "backup /", so reading goes on to the
    // one with a path. The loop also ends when the program exits or stays silent for a minute.
    while (err.find("plenova: backup /") == std::string::npos && p.waitForReadyRead(60000))
        err += p.readAllStandardError().toStdString();
    p.kill();
    p.waitForFinished(5000);
    // Picks up what arrived between the last read and the kill, so that the checks see the whole
    // text.
    err += p.readAllStandardError().toStdString();
    // Five minutes are not enough; the sixth writes the backup.
    EXPECT_NE(err.find("plenova: backup (none)\nplenova: backup /"), std::string::npos) << err;
    EXPECT_NE(err.find("plenova: objects ZU=1 "), std::string::npos) << err;
    return BackupFiles(home.home);
}

bool OnX() {
    // This is the platform of the test process itself, so a QGuiApplication must exist by then.
    return QGuiApplication::platformName() == "xcb";
}

const char* NoXClicks() {
    if (!OnX()) return "clicks and types through the X server (run under xvfb-run)";
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) return "needs xdotool";
    return nullptr;
}

LiveRun::LiveRun(const ProgramHome& home, const std::string& doc, const std::string& script) {
    std::ofstream(home.scriptPath(), std::ios::binary | std::ios::trunc) << script;
    // Go files are written beside the script, where GoOn puts them too.
    goDir_ = home.scriptPath().parent_path();
    started_ = home.start(p_, {QString::fromStdString(doc)}, home.grabPath(), home.scriptPath());
}

LiveRun::~LiveRun() {
    if (p_.state() != QProcess::NotRunning) {
        p_.kill();
        p_.waitForFinished(5000);
    }
}

// Searches only the text after from_, so each report is used once and calls must follow the order
// of the reports. The match points into kept_, which the next successful call replaces: read its
// groups before calling again.
std::smatch LiveRun::waitFor(const std::string& re, int timeoutMs) {
    const std::regex r(re);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        std::smatch m;
        const std::string rest = err_.substr(from_);
        if (std::regex_search(rest, m, r)) {
            // The position counts from the start of `rest`: with from_ at 100, a match of 15
            // characters at 20 moves it to 135.
            from_ += static_cast<std::size_t>(m.position(0) + m.length(0));
            // The match refers to `rest`: keep a copy that outlives it.
            kept_ = rest;
            std::regex_search(kept_, m, r);
            return m;
        }
        // The end of the program also ends the wait, without using up the time. The last output
        // still goes into err_ for the failure message.
        if (std::chrono::steady_clock::now() > end || p_.state() == QProcess::NotRunning) {
            err_ += p_.readAllStandardError().toStdString();
            return {};
        }
        // Waits in short steps, so that the time limit and the state of the process are checked
        // again even when nothing arrives.
        p_.waitForReadyRead(50);
        err_ += p_.readAllStandardError().toStdString();
    }
}

namespace {

// Hold 3 is answered by "go-3", which exists as "go-3.part" while it is being written. Both names
// lie in one folder, so the rename is a single step.
void WriteGo(const std::filesystem::path& dir, int hold) {
    // Written whole under another name first: the program takes the go-ahead once it stands.
    const std::filesystem::path go = dir / ("go-" + std::to_string(hold));
    std::filesystem::path part = go;
    part += ".part";
    std::ofstream(part, std::ios::binary | std::ios::trunc) << "go\n";
    std::filesystem::rename(part, go);
}

}  // namespace

bool LiveRun::goOn() {
    const std::smatch m = waitFor("plenova: hold (\\d+)\n");
    if (m.empty()) return false;
    // The number comes from the report itself, so the go file always answers the hold just
    // matched.
    WriteGo(goDir_, std::stoi(m[1]));
    return true;
}

void GoOn(const ProgramHome& home, int hold) {
    WriteGo(home.scriptPath().parent_path(), hold);
}

const std::string& LiveRun::finish(int timeoutMs) {
    p_.waitForFinished(timeoutMs);
    err_ += p_.readAllStandardError().toStdString();
    // The state decides, not the result of waitForFinished, which is also false for a process that
    // had already ended. -1 means still running; the destructor then kills it.
    exitCode_ = p_.state() == QProcess::NotRunning ? p_.exitCode() : -1;
    return err_;
}

bool XDoTool(const QStringList& args) {
    const QString tool = QStandardPaths::findExecutable("xdotool");
    // execute blocks until xdotool ends and gives a negative number when it could not start or
    // crashed, so only 0 is success.
    return !tool.isEmpty() && QProcess::execute(tool, args) == 0;
}

QString XDoToolOutput(const QStringList& args) {
    const QString tool = QStandardPaths::findExecutable("xdotool");
    if (tool.isEmpty()) return {};
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(5000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

std::string WindowUnderThePointer() {
    // The --shell form prints one NAME=value per line: from "Y=20", "WINDOW=123" this takes what
    // follows "WINDOW=" up to the line end, "123".
    const QString id =
        XDoToolOutput({"getmouselocation", "--shell"}).section("WINDOW=", 1).section('\n', 0, 0);
    if (id.isEmpty()) return "?";
    return (id + " " + XDoToolOutput({"getwindowname", id}).trimmed()).toStdString();
}

namespace {

// Whether the pointer stands at the screen point now.
bool PointerAt(int x, int y) {
    const QString out = XDoToolOutput({"getmouselocation", "--shell"});
    // The line break belongs to the search: without it "X=10" would also be found in "X=105".
    return out.contains(QStringLiteral("X=%1\n").arg(x)) &&
           out.contains(QStringLiteral("Y=%1\n").arg(y));
}

}  // namespace

bool XClick(int x, int y, int holdMs) {
    // xdotool sleeps in seconds: 60 ms becomes "0.060".
    const QString hold = QString::number(holdMs / 1000.0, 'f', 3);
    // A move with --sync waits for the pointer to arrive, and xdotool waits long when it stands
    // there already (a second click on the same tool): the move is left out then.
    QStringList args;
    if (!PointerAt(x, y))
        args << "mousemove" << "--sync" << QString::number(x) << QString::number(y);
    // Move, press, pause and release are chained in one xdotool call, so starting new processes
    // adds nothing to the hold time.
    args << "sleep" << "0.05" << "mousedown" << "1" << "sleep" << hold << "mouseup" << "1";
    return XDoTool(args);
}

bool XPress(int x, int y) {
    QStringList args;
    if (!PointerAt(x, y))
        args << "mousemove" << "--sync" << QString::number(x) << QString::number(y);
    args << "sleep" << "0.05" << "mousedown" << "1";
    return XDoTool(args);
}

bool XRelease() {
    return XDoTool({"mouseup", "1"});
}

std::string Literal(const std::string& text) {
    // In the replacement $& stands for the matched character, so "a.b(c)" becomes "a\.b\(c\)".
    return std::regex_replace(text, std::regex(R"([\[\]().*+?^$|{}\\])"), R"(\$&)");
}

// The ASSERT macros return from this function only, which is why it is void; a caller that must
// stop has to check for the failure itself. Screen coordinates may be negative.
void ClickReported(LiveRun& run, const std::string& name, int holdMs) {
    const std::smatch m = run.waitFor("plenova: where " + Literal(name) + " (-?\\d+) (-?\\d+)\\n");
    ASSERT_FALSE(m.empty()) << name << "\n" << run.err();
    ASSERT_TRUE(XClick(std::stoi(m[1]), std::stoi(m[2]), holdMs)) << "xdotool failed";
}

fs::path InstallWithOnePicture(const ProgramHome& home, const QImage& picture) {
    const fs::path build = PLENOVA_BUILD_DIR;
    const fs::path program = home.root / "bin" / "plenova";
    const fs::path share = home.root / "share" / "plenova";
    fs::create_directories(program.parent_path());
    // copy_file throws when the target exists, so this can be called once per home. The returned
    // path takes effect only when given to setProgram.
    fs::copy_file(build / "src" / "plenova", program);
    fs::create_directories(share / "ビルボード画像" / "樹木");
    // The catalogue is optional: a build without it still gives a layout with the picture.
    if (fs::exists(build / "data" / "PN_Buhin.Dat"))
        fs::copy_file(build / "data" / "PN_Buhin.Dat", share / "PN_Buhin.Dat");
    QImage tree = picture;
    if (tree.isNull()) {
        tree = QImage(60, 120, QImage::Format_RGB32);
        tree.fill(Qt::white);
    }
    EXPECT_TRUE(tree.save(Q(share / "ビルボード画像" / "樹木" / "桜_白(5000).bmp"), "BMP"));
    return program;
}

document::Document ReadDocument(const std::string& path) {
    document::Document doc;
    EXPECT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok()) << path;
    return doc;
}

bool WriteOnePageDocument(
    const std::string& path,
    const std::function<void(document::Document& doc, document::PageData& page)>& fill) {
    document::Document doc = document::NewDocument(40000, 30000);
    doc.DocPages(1) = document::MakeNewPage("P1", 40000, 30000);
    // `fill` gets references into `doc`, so what it changes is what is written next.
    fill(doc, doc.DocPages(1));
    return document::DataFile_ReadWrite("O", path, doc, {}).ok();
}

// For "click" and "hold", `after` is a control's name, matched literally; otherwise it is a
// regular expression to wait for, or empty for no wait. False means that an awaited report did not
// come.
bool PlayAct(LiveRun& run, const XAct& a) {
    if (std::string(a.how) == "click") {
        ClickReported(run, a.after);
        return true;
    }
    if (std::string(a.how) == "hold") {
        const std::smatch m = run.waitFor("plenova: where " + Literal(a.after) + " (-?\\d+) (-?\\d+)\\n");
        if (m.empty()) {
            ADD_FAILURE() << "no place of " << a.after << "\n" << run.err();
            return false;
        }
        const QString x = QString::fromStdString(m[1]), y = QString::fromStdString(m[2]);
        // Presses at the control, drags 150 pixels straight down and releases there: from y = 200
        // to y = 350.
        EXPECT_TRUE(XDoTool({"mousemove", x, y, "mousedown", "1", "sleep", "0.1", "mousemove", x,
                             QString::number(y.toInt() + 150), "sleep", "0.1", "mouseup", "1"}))
            << "xdotool failed";
        return true;
    }
    if (!a.after.empty() && run.waitFor(a.after).empty()) {
        ADD_FAILURE() << "no " << a.after << "\n" << run.err();
        return false;
    }
    // An empty `how` makes the act a mere wait for the report.
    if (*a.how) EXPECT_TRUE(XKeys(a.how, a.what)) << "xdotool failed";
    return true;
}

}  // namespace plenova::app::testing
