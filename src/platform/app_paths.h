#pragma once
// Where the program's files live. The Windows program kept everything in its own folder; here
// that folder is split by what the files are:
//
//   install data (never written)  PN_Buhin.Dat, "Ferroxa/LISTS", "ビルボード画像", the manual,
//                                 the shipped ObjPrp.txt
//   config                        ZVQ.INI, ZVQIMPORT.INI, ObjPrp.txt, MojiRireki.txt
//   data                          auto-backups, the clip file ZVQClipObj.DAT
//   cache                         one run folder per running instance (undo snapshots, texture
//                                 cache, member hand-off files), each with its own lock
//   runtime                       the per-user single-instance lock
//
// Documents default to the user's documents folder, else the home folder. Tests build an
// AppPaths over a temporary folder; the front end passes the platform's standard locations.

#include <filesystem>
#include <string>

namespace plenova::platform {

struct AppFolders {
    std::filesystem::path installData;
    std::filesystem::path config;
    std::filesystem::path data;
    std::filesystem::path cache;
    std::filesystem::path runtime;
    std::filesystem::path documents;  // may be empty
    std::filesystem::path home;
};

// What the folders are derived from when the front end does not give them.
struct PathEnvironment {
    std::string home;           // $HOME
    std::string xdgConfigHome;  // $XDG_CONFIG_HOME
    std::string xdgDataHome;    // $XDG_DATA_HOME
    std::string xdgCacheHome;   // $XDG_CACHE_HOME
    std::string xdgRuntimeDir;  // $XDG_RUNTIME_DIR
    std::string documents;      // the user's documents folder, when known
    std::filesystem::path executableDir;
};

class AppPaths {
  public:
    // The folder name under the per-user base folders.
    static constexpr const char* AppFolderName = "plenova";

    explicit AppPaths(AppFolders folders);

    // Per the XDG base-directory rules: an unset or relative variable falls back to its default
    // under the home folder. Install data: "../share/plenova" beside the executable's folder
    // when it exists, else in a build tree "../data" when it holds the catalogue file, else the
    // executable's folder. Runtime: $XDG_RUNTIME_DIR/plenova, else the
    // cache folder.
    static AppPaths FromEnvironment(const PathEnvironment& env);
    // The present process environment (reads the variables above).
    static PathEnvironment CurrentEnvironment(const std::filesystem::path& executableDir);
    // Every folder under one root: root/install, root/config, root/data, root/cache,
    // root/runtime, root/documents, root/home.
    static AppPaths UnderRoot(const std::filesystem::path& root);

    const AppFolders& folders() const { return folders_; }

    // Install data.
    std::filesystem::path catalogueFile() const;        // PN_Buhin.Dat
    std::filesystem::path structuralListsDir() const;   // Ferroxa/LISTS
    std::filesystem::path billboardImageDir() const;    // ビルボード画像
    std::filesystem::path manualFile() const;           // チュートリアルマニュアル.pdf
    std::filesystem::path shippedCategoryFile() const;  // ObjPrp.txt as installed

    // Config.
    std::filesystem::path settingsFile() const;        // ZVQ.INI
    std::filesystem::path importSettingsFile() const;  // ZVQIMPORT.INI
    std::filesystem::path categoryFile() const;        // ObjPrp.txt
    std::filesystem::path textDictionaryFile() const;  // MojiRireki.txt

    // Data.
    std::filesystem::path clipFile() const;    // ZVQClipObj.DAT
    std::filesystem::path backupRoot() const;  // auto-backups, one sub-folder per document

    // Cache and runtime.
    std::filesystem::path runFolderRoot() const;
    std::filesystem::path instanceLockFile() const;

    // The folder documents are opened from and saved to by default: the documents folder when
    // it exists, else the home folder.
    std::filesystem::path defaultDataDir() const;
    // Where a folder named in the settings that no longer exists falls back to.
    std::filesystem::path fallbackDir() const;

    // Creates the config, data, cache and runtime folders (the runtime folder private to the
    // user). False with a description when one cannot be made.
    bool createWritableFolders(std::string* error = nullptr) const;
    // Copies the installed ObjPrp.txt into the config folder when no copy is there yet.
    bool seedCategoryFile() const;

  private:
    AppFolders folders_;
};

}  // namespace plenova::platform
