#pragma once
// The folder of one running instance: undo and redo snapshots, the 3D texture cache and other
// files that live only as long as the run. Each is "run-NNN" (001 … 999) under the cache
// folder, with its lock file "run-NNN.lock" beside it, held for the whole run. A folder whose
// lock is free belongs to a run that ended without removing it (a crash) and is removed at the
// next start; folders of instances still running are left alone.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/instance_lock.h"

namespace plenova::platform {

class RunFolder {
  public:
    static constexpr int MaxNumber = 999;

    // Removes the run folders under root whose lock is stale, then creates and locks the first
    // free "run-NNN". nullopt (with error) when none can be made.
    static std::optional<RunFolder> Create(const std::filesystem::path& root,
                                           std::string* error = nullptr);
    // Removes every run folder under root whose lock is stale; returns how many went.
    static int RemoveStale(const std::filesystem::path& root);

    RunFolder(RunFolder&&) = default;
    RunFolder& operator=(RunFolder&&) = default;
    // Releases the lock; the folder stays until remove() or the next start's clean-up.
    ~RunFolder() = default;

    const std::filesystem::path& path() const { return path_; }
    int number() const { return number_; }
    bool valid() const { return lock_.held(); }

    // Deletes everything inside the folder (a new document starts a fresh undo history).
    void clear();
    // Deletes the folder with everything in it and releases the lock (the program ends).
    void remove();
    // Creates the first free sub-folder prefix + "001" … "999" (the elevation mode's folder).
    std::optional<std::filesystem::path> createNumberedFolder(std::string_view prefix) const;

    // "run-007" for 7.
    static std::string FolderName(int number);

  private:
    RunFolder() = default;
    std::filesystem::path path_;
    int number_ = 0;
    FileLock lock_;
};

}  // namespace plenova::platform
