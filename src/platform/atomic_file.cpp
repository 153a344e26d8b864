#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>

namespace plenova::platform {

namespace fs = std::filesystem;

namespace {

void SetError(std::string* error, const std::string& what, const fs::path& path, int err) {
    if (error) *error = what + " " + path.string() + ": " + std::strerror(err);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string UniqueSuffix() {
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    return "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(rd() % 1000000u);
}

}  // namespace

bool WriteFileAtomically(const fs::path& requested, std::string_view bytes, std::string* error) {
    std::error_code ec;
    fs::path path = requested;
    if (fs::is_symlink(path, ec)) {
        fs::path resolved = fs::weakly_canonical(path, ec);
        if (!ec) path = resolved;
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");

    // The temporary: a hidden name beside the target, created exclusively.
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = folder / ("." + path.filename().string() + UniqueSuffix() + ".tmp");
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        SetError(error, "cannot create a temporary file in", folder, errno);
        return false;
    }
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);

    bool ok = WriteAll(fd, bytes);
    int err = errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        SetError(error, "cannot write", temp, err);
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        SetError(error, "cannot replace", path, err);
        return false;
    }
    // Make the rename itself durable.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool ReadWholeFile(const fs::path& path, std::size_t maxBytes, std::string& out,
                   std::string* error) {
    out.clear();
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        if (error) *error = path.string() + " is a folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path.string();
        return false;
    }
    auto size = fs::file_size(path, ec);
    if (!ec && size > maxBytes) {
        if (error) *error = path.string() + " is too large";
        return false;
    }
    // Read in chunks so that a file growing meanwhile cannot exceed the limit.
    char buffer[65536];
    while (in) {
        in.read(buffer, sizeof buffer);
        std::size_t got = static_cast<std::size_t>(in.gcount());
        if (out.size() + got > maxBytes) {
            out.clear();
            if (error) *error = path.string() + " is too large";
            return false;
        }
        out.append(buffer, got);
    }
    if (in.bad()) {
        out.clear();
        if (error) *error = "cannot read " + path.string();
        return false;
    }
    return true;
}

}  // namespace plenova::platform
