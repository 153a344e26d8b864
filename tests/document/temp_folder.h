#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace plenova::testing {

class TempFolder {
  public:
    TempFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "plenova-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// Makes a folder read-only for as long as it lives: no permission to write for an ordinary
// user, the immutable attribute for root. `active()` tells whether writing into it really
// fails here.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const std::string& path) : path_(path) {
        ::chmod(path_.c_str(), 0555);
        if (::geteuid() == 0) immutable_ = SetImmutable(true);
        std::string probe = path_ + "/.probe";
        int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.c_str());
        } else {
            active_ = true;
        }
    }
    ~ReadOnlyFolder() {
        if (immutable_) SetImmutable(false);
        ::chmod(path_.c_str(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool active() const { return active_; }

  private:
    bool SetImmutable(bool on) {
        int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }
    std::string path_;
    bool immutable_ = false;
    bool active_ = false;
};

// Lets no file of this process grow beyond `bytes` for as long as it lives, as a full disk
// would: a write past the limit fails with EFBIG (the signal that comes with it is ignored
// meanwhile). Root is held to it too. `active()` tells whether the limit could be set.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(std::size_t bytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        if (::getrlimit(RLIMIT_FSIZE, &old_) != 0) return;
        rlimit limit = old_;
        limit.rlim_cur = std::min<rlim_t>(bytes, old_.rlim_max);
        active_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }
    // Ends the limit before the end of the scope.
    void lift() {
        if (active_) ::setrlimit(RLIMIT_FSIZE, &old_);
        active_ = false;
        if (oldHandler_ != SIG_ERR) std::signal(SIGXFSZ, oldHandler_);
        oldHandler_ = SIG_ERR;
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_ERR;
    bool active_ = false;
};

}  // namespace plenova::testing
