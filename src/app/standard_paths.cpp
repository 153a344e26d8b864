/*
 * Takes the process environment for the executable's folder, replaces its documents entry with
 * Qt's answer and builds the program's paths from the result.
 */
#include "app/standard_paths.h"

#include <QStandardPaths>

namespace plenova::app {

platform::AppPaths StandardAppPaths(const std::filesystem::path& executableDir) {
    platform::PathEnvironment env = platform::AppPaths::CurrentEnvironment(executableDir);
    env.documents =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    return platform::AppPaths::FromEnvironment(env);
}

}  // namespace plenova::app
