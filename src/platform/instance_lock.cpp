/*
 * Takes an exclusive flock on a file and ties it to one descriptor: an open descriptor means the
 * lock is held, -1 means it is not. Moving hands the descriptor over, and release closes it.
 * InstanceLock maps the outcome to a status for the running program.
 */
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace plenova::platform {

FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) {
    // Without this both destructors would close the same descriptor.
    other.fd_ = -1;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = other.fd_;
        path_ = std::move(other.path_);
        other.fd_ = -1;
    }
    return *this;
}

FileLock::Result FileLock::tryAcquire(const std::filesystem::path& path, std::string* error) {
    // Dropped first, since a second open of the same file would be refused by this object's own
    // lock.
    release();
    // The file may be deleted by its previous holder between our open and our lock; the lock is
    // ours only when the path still names the file we locked.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // O_CLOEXEC keeps the descriptor out of executed programs, which would otherwise prolong
        // the lock.
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (error) *error = "cannot open " + path.string() + ": " + std::strerror(errno);
            return Result::Failed;
        }
        int rc;
        do {
            rc = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (rc != 0 && errno == EINTR);
        if (rc != 0) {
            // Saved before close(), which may overwrite errno.
            int err = errno;
            ::close(fd);
            if (err == EWOULDBLOCK) return Result::Busy;
            if (error) *error = "cannot lock " + path.string() + ": " + std::strerror(err);
            return Result::Failed;
        }
        struct stat held {
        }, named{};
        // Device and inode together identify a file; a mismatch or a vanished path leads to
        // another attempt.
        if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            fd_ = fd;
            path_ = path;
            // The holder's process id, for whoever looks at the file.
            std::string pid = std::to_string(::getpid()) + "\n";
            // The lock counts as acquired even if the id cannot be written.
            if (::ftruncate(fd, 0) == 0) {
                [[maybe_unused]] auto n = ::write(fd, pid.data(), pid.size());
            }
            return Result::Acquired;
        }
        ::close(fd);
    }
    if (error) *error = "cannot lock " + path.string() + ": it keeps being replaced";
    return Result::Failed;
}

void FileLock::release() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing the only descriptor drops the lock
        fd_ = -1;
    }
}

void FileLock::removeAndRelease() {
    // Unlinked before the close, while no other holder can have locked this file.
    if (fd_ >= 0) ::unlink(path_.c_str());
    release();
}

InstanceLock::Status InstanceLock::acquire(const std::filesystem::path& lockFile,
                                           std::string* error) {
    switch (lock_.tryAcquire(lockFile, error)) {
        case FileLock::Result::Acquired:
            return Status::Acquired;
        // `error` is left untouched here; only failures fill it.
        case FileLock::Result::Busy:
            return Status::AlreadyRunning;
        case FileLock::Result::Failed:
            break;
    }
    return Status::Failed;
}

}  // namespace plenova::platform
