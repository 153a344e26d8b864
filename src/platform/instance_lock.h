#pragma once
// Advisory locks on files (flock), held for as long as the owning object lives. The kernel drops
// a lock when its process ends, so a lock left by a crashed run is free again: such a lock is
// "stale". A second holder is refused, also inside the same process.

#include <filesystem>
#include <string>

namespace plenova::platform {

class FileLock {
  public:
    enum class Result { Acquired, Busy, Failed };

    FileLock() = default;
    ~FileLock() { release(); }
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Creates the file when missing and takes its lock without waiting. Busy: another holder has
    // it. Failed: the file cannot be opened (error says why).
    Result tryAcquire(const std::filesystem::path& path, std::string* error = nullptr);
    bool held() const { return fd_ >= 0; }
    const std::filesystem::path& path() const { return path_; }
    void release();
    // Deletes the lock file while the lock is held, then releases it (whoever opened the old file
    // meanwhile sees it is gone and starts again).
    void removeAndRelease();

  private:
    int fd_ = -1;
    std::filesystem::path path_;
};

// One running instance per user: the lock on a file in the user's runtime folder.
class InstanceLock {
  public:
    enum class Status { Acquired, AlreadyRunning, Failed };

    Status acquire(const std::filesystem::path& lockFile, std::string* error = nullptr);
    bool held() const { return lock_.held(); }
    void release() { lock_.release(); }

  private:
    FileLock lock_;
};

}  // namespace plenova::platform
