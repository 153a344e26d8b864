#include "app/application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/plan_surface.h"
#include "app/standard_paths.h"
#include "app/test_script.h"
#include "dialogs/form_keys.h"
#include "dialogs/placement.h"
#include "dialogs/program_icon.h"
#include "dialogs/splash_window.h"
#include "platform/instance_lock.h"
#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_ui.h"
#include "shell/command_line.h"
#include "shell/shell.h"
#include "shell/version.h"

namespace plenova::app {

namespace {

// Everything the running program owns, in the order it must be torn down (last first).
// The program that runs the main window: it closes the splash and ends with the window.
struct Program : MainWindowPorts {
    QElapsedTimer started;
    platform::QtUi ui;
    platform::QtClock clock;
    platform::InstanceLock lock;
    shell::CommandLine cmd;
    std::unique_ptr<platform::AppPaths> paths;
    std::unique_ptr<dialogs::SplashWindow> splash;
    std::unique_ptr<shell::Shell> shell;
    std::unique_ptr<MainWindow> window;
    QElapsedTimer splashShown;
    qint64 windowLoadedMs = 0;
    bool startupDone = false;
    bool grabbed = false;
    std::string grabPath;

    // A message before the main window exists; under the test hook it goes to standard error.
    void notice(const char* text) {
        if (!grabPath.empty())
            std::fprintf(stderr, "plenova: %s\n", text);
        else
            static_cast<platform::Ui&>(ui).message(text, shell::kAppTitle);
    }

    void closeSplash() override {
        if (splash && splash->isVisible()) splash->close();
    }
    // The main window has closed: it asked what was to be asked and kept the settings, so the
    // program ends whatever other windows are open. Each of them still shown is closed through
    // its own close first, while everything it reaches is alive; one that stays open (the
    // display levels window leaves only through its own button) no longer keeps the program
    // running. (QCoreApplication::quit() is only a request that any window refusing its close
    // cancels: the program would stay in its loop holding the instance lock, and the next start
    // would be told the program is already running.)
    void closed() override {
        QTimer::singleShot(0, qApp, [] {
            QList<QPointer<QWidget>> shown;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) shown.append(w);
            for (const QPointer<QWidget>& w : shown)
                if (w && w->isVisible()) w->close();
            QCoreApplication::exit(0);
        });
    }

    void startMainWindow();
    void grabAfterFirstPaint();
    bool scriptDone = false;
    // The test script's answers to the dialogs of start-up (app/test_script.h).
    std::shared_ptr<ScriptAnswers> startupAnswers;
};

void Program::startMainWindow() {
    shell = std::make_unique<shell::Shell>(*paths, ui, clock);
    shell->cmd = cmd;
    window = std::make_unique<MainWindow>(*shell);
    ui.setParent(window.get());
    window->registerPorts(this);
    QObject::connect(window->plan(), &PlanSurface::painted, window.get(), [this] {
        if (startupDone && !grabPath.empty() && !grabbed) {
            grabbed = true;
            QTimer::singleShot(0, [this] { grabAfterFirstPaint(); });
        }
    });

    shell::Form_Load(*shell);
    shell->ws.LoadSw = 0;
    window->showWindow();
    if (splash && splash->isVisible()) splash->raise();
    shell->ws.GazouLoadSw = 0;
    shell->ws.ZoomRefresh = -1;
    shell->requestRepaint();
    // The scroll pad opens with the window ("ScrollTool" is checked by the load).
    if (shell->tools.tool("ScrollTool").checked() && window->hasScrollPad())
        window->showScrollPad(true);
    windowLoadedMs = started.elapsed();
    shell::OpenCommandLineTarget(*shell);
    closeSplash();
    startupDone = true;
    shell->requestRepaint();
    // The first switch to 3D would wait for the OpenGL driver to load and prepare itself: that
    // is done as soon as the program is idle.
    QTimer::singleShot(0, window.get(), [w = window.get()] { w->prepare3DWhileIdle(); });
}

void Program::grabAfterFirstPaint() {
    // The end-to-end tests' input script runs first (app/test_script.h).
    const QString script = qEnvironmentVariable("PLENOVA_TEST_INPUT");
    if (!script.isEmpty() && !scriptDone) {
        scriptDone = true;
        RunTestScript(
            *window, script.toStdString(), [this] { grabAfterFirstPaint(); }, startupAnswers);
        return;
    }
    const QImage& image = window->plan()->retained();
    const bool saved = image.save(QString::fromStdString(grabPath), "PNG");
    std::fprintf(stderr,
                 "plenova: first page painted %lld ms after start (main window loaded at %lld "
                 "ms)%s\n",
                 static_cast<long long>(started.elapsed()), static_cast<long long>(windowLoadedMs),
                 saved ? "" : "; the grab was not saved");
    if (!window->close()) QCoreApplication::exit(3);
}

}  // namespace

int RunPlenova(int argc, char** argv) {
    Program program;
    program.started.start();
    // Message boxes, file and input dialogs are Qt's own widgets, so that they speak Japanese
    // through Qt's translation below whatever the desktop.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    QApplication::setApplicationName(platform::AppPaths::AppFolderName);
    QApplication::setWindowIcon(dialogs::ProgramIcon());
    // No display name: the platform would add it to every caption, which already names the
    // program.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's texts of its standard buttons and dialogs in Japanese (はい, いいえ, キャンセル,
    // ファイル名…).
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ja"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    // Every window opens, and grows, inside the screen.
    dialogs::KeepWindowsOnScreen();
    // Enter, Esc, default buttons and open cell edits alike in every form.
    dialogs::InstallFormKeys();

    const std::filesystem::path exeDir =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
    program.paths = std::make_unique<platform::AppPaths>(StandardAppPaths(exeDir));
    // Only the runtime folder, which holds the instance lock, is made before the lock is taken:
    // a second instance or a missing named file ends the program before anything else is
    // written. The load handler makes the other folders.
    {
        const std::filesystem::path& runtime = program.paths->folders().runtime;
        std::error_code ec;
        std::filesystem::create_directories(runtime, ec);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, ec);
    }

    program.grabPath = qEnvironmentVariable("PLENOVA_TEST_GRAB").toStdString();

    // One instance per user: nothing has been written before this test.
    if (program.lock.acquire(program.paths->instanceLockFile()) ==
        platform::InstanceLock::Status::AlreadyRunning) {
        program.notice(shell::kMsgAlreadyRunning);
        return 0;
    }

    shell::Check_Update();

    std::vector<std::string> args;
    for (const QString& a : QCoreApplication::arguments().mid(1)) args.push_back(a.toStdString());
    if (shell::Parse_CommandLine(shell::JoinArguments(args), program.cmd) != -1) {
        program.notice(shell::kMsgNamedFileMissing);
        return 0;
    }

    program.splash =
        std::make_unique<dialogs::SplashWindow>(QString::fromStdString(shell::SplashVersionText()),
                                                QString::fromStdString(shell::BuildDateText()));
    const QString script = qEnvironmentVariable("PLENOVA_TEST_INPUT");
    if (!script.isEmpty()) program.startupAnswers = StartTestScriptAnswers(script.toStdString());
    program.splash->show();
    program.splash->repaint();
    // The main window loads once the splash has been up for a second; a key press closes the
    // splash earlier without ending the wait.
    QTimer::singleShot(1000, [&program] { program.startMainWindow(); });

    const int result = app.exec();
    program.window.reset();
    program.shell.reset();
    program.splash.reset();
    return result;
}

}  // namespace plenova::app
