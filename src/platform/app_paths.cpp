/*
 * Works out the program's folders once, from environment values or a single root, and then builds
 * each file path by joining a fixed name to one of them. The path getters hold no state beyond
 * that folder set, and only defaultDataDir looks at the disk. At start, createWritableFolders has
 * to run before seedCategoryFile, whose copy needs an existing config folder.
 */
#include "platform/app_paths.h"

#include <sys/stat.h>

#include <cstdlib>
#include <system_error>

namespace plenova::platform {

namespace fs = std::filesystem;

namespace {

// An XDG variable counts only when it holds an absolute path.
fs::path XdgOr(const std::string& value, const fs::path& fallback) {
    fs::path p(value);
    // With a fallback of /home/u/.config, the value "conf" gives the fallback and "/srv/conf" is
    // taken as it is.
    return !value.empty() && p.is_absolute() ? p : fallback;
}

bool IsFolder(const fs::path& p) {
    // The error_code overload makes an unreadable path count as no folder instead of throwing.
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    // getenv returns null for an unset variable, which std::string must not be built from; unset
    // and empty thus look the same to callers.
    return v ? v : "";
}

}  // namespace

AppPaths::AppPaths(AppFolders folders) : folders_(std::move(folders)) {}

AppPaths AppPaths::FromEnvironment(const PathEnvironment& env) {
    AppFolders f;
    // Without a home the root stands in, so the defaults stay absolute, such as /.config/plenova.
    f.home = env.home.empty() ? fs::path("/") : fs::path(env.home);
    f.config = XdgOr(env.xdgConfigHome, f.home / ".config") / AppFolderName;
    f.data = XdgOr(env.xdgDataHome, f.home / ".local" / "share") / AppFolderName;
    f.cache = XdgOr(env.xdgCacheHome, f.home / ".cache") / AppFolderName;
    // The cache path already ends in the program's folder name, so the fallback adds none; it must
    // be set before this line.
    f.runtime = env.xdgRuntimeDir.empty() || !fs::path(env.xdgRuntimeDir).is_absolute()
                    ? f.cache
                    : fs::path(env.xdgRuntimeDir) / AppFolderName;
    if (!env.documents.empty())
        f.documents = env.documents;
    else
        f.documents = f.home / "Documents";
    // Resolved on the text alone: /usr/bin becomes /usr/, so the first candidate is
    // /usr/share/plenova.
    const fs::path up = (env.executableDir / "..").lexically_normal();
    std::error_code ec;
    if (IsFolder(up / "share" / AppFolderName))
        f.installData = up / "share" / AppFolderName;
    else if (fs::is_regular_file(up / "data" / "PN_Buhin.Dat", ec))
        f.installData = up / "data";  // a build tree: the data folder beside the program's
    else
        f.installData = env.executableDir;
    return AppPaths(std::move(f));
}

PathEnvironment AppPaths::CurrentEnvironment(const fs::path& executableDir) {
    PathEnvironment env;
    env.home = Env("HOME");
    env.xdgConfigHome = Env("XDG_CONFIG_HOME");
    env.xdgDataHome = Env("XDG_DATA_HOME");
    env.xdgCacheHome = Env("XDG_CACHE_HOME");
    env.xdgRuntimeDir = Env("XDG_RUNTIME_DIR");
    env.executableDir = executableDir;
    return env;
}

AppPaths AppPaths::UnderRoot(const fs::path& root) {
    // The values follow the member order of AppFolders; all are paths, so a swapped pair would
    // still compile.
    return AppPaths({root / "install", root / "config", root / "data", root / "cache",
                     root / "runtime", root / "documents", root / "home"});
}

fs::path AppPaths::catalogueFile() const {
    return folders_.installData / "PN_Buhin.Dat";
}
fs::path AppPaths::structuralListsDir() const {
    return folders_.installData / "Ferroxa" / "LISTS";
}
fs::path AppPaths::billboardImageDir() const {
    return folders_.installData / "ビルボード画像";
}
fs::path AppPaths::manualFile() const {
    return folders_.installData / "チュートリアルマニュアル.pdf";
}
fs::path AppPaths::shippedCategoryFile() const {
    return folders_.installData / "ObjPrp.txt";
}

fs::path AppPaths::settingsFile() const {
    return folders_.config / "ZVQ.INI";
}
fs::path AppPaths::importSettingsFile() const {
    return folders_.config / "ZVQIMPORT.INI";
}
fs::path AppPaths::categoryFile() const {
    return folders_.config / "ObjPrp.txt";
}
fs::path AppPaths::textDictionaryFile() const {
    return folders_.config / "MojiRireki.txt";
}

fs::path AppPaths::clipFile() const {
    return folders_.data / "ZVQClipObj.DAT";
}
fs::path AppPaths::backupRoot() const {
    return folders_.data / "backup";
}

fs::path AppPaths::runFolderRoot() const {
    return folders_.cache;
}
fs::path AppPaths::instanceLockFile() const {
    return folders_.runtime / "instance.lock";
}

fs::path AppPaths::defaultDataDir() const {
    // Checked at each call, so a documents folder removed or created while running is noticed.
    return IsFolder(folders_.documents) ? folders_.documents : folders_.home;
}

fs::path AppPaths::fallbackDir() const {
    return folders_.home;
}

bool AppPaths::createWritableFolders(std::string* error) const {
    // Stops at the first folder that fails; those made before it stay.
    for (const fs::path& p : {folders_.config, folders_.data, folders_.cache, folders_.runtime}) {
        std::error_code ec;
        fs::create_directories(p, ec);
        if (ec || !IsFolder(p)) {
            if (error) *error = "cannot create " + p.string() + ": " + ec.message();
            return false;
        }
    }
    ::chmod(folders_.runtime.c_str(), 0700);
    return true;
}

bool AppPaths::seedCategoryFile() const {
    std::error_code ec;
    // An existing copy is never overwritten, so false can also mean that there was nothing to do.
    if (fs::exists(categoryFile(), ec) || !fs::exists(shippedCategoryFile(), ec)) return false;
    return fs::copy_file(shippedCategoryFile(), categoryFile(), ec) && !ec;
}

}  // namespace plenova::platform
