#include "app/standard_paths.h"

#include <QStandardPaths>
#include <system_error>

namespace plenova::app {

namespace fs = std::filesystem;

namespace {

fs::path Location(QStandardPaths::StandardLocation where) {
    return fs::path(QStandardPaths::writableLocation(where).toStdString());
}

}  // namespace

platform::AppPaths StandardAppPaths(const fs::path& executableDir) {
    platform::AppFolders f;
    f.config = Location(QStandardPaths::AppConfigLocation);
    f.data = Location(QStandardPaths::AppDataLocation);
    f.cache = Location(QStandardPaths::CacheLocation);
    const fs::path runtime = Location(QStandardPaths::RuntimeLocation);
    f.runtime = runtime.empty() ? f.cache : runtime / platform::AppPaths::AppFolderName;
    f.documents = Location(QStandardPaths::DocumentsLocation);
    f.home = Location(QStandardPaths::HomeLocation);
    std::error_code ec;
    const fs::path up = (executableDir / "..").lexically_normal();
    if (fs::is_directory(up / "share" / platform::AppPaths::AppFolderName, ec))
        f.installData = up / "share" / platform::AppPaths::AppFolderName;
    else if (fs::is_regular_file(up / "data" / "PN_Buhin.Dat", ec))
        f.installData = up / "data";
    else
        f.installData = executableDir;
    return platform::AppPaths(std::move(f));
}

}  // namespace plenova::app
