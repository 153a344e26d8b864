#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>

namespace plenova::platform {

namespace fs = std::filesystem;

namespace {

// Writes all n bytes: at `offset` when given, else at the file's position.
bool WriteAll(int fd, const uint8_t* p, std::size_t n, std::optional<std::size_t> offset = {}) {
    while (n > 0) {
        ssize_t w = offset ? ::pwrite(fd, p, n, static_cast<off_t>(*offset)) : ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
        if (offset) *offset += static_cast<std::size_t>(w);
    }
    return true;
}

// The file a path names once symbolic links are followed (a chain of them too, and a link to
// a file that does not exist yet); a loop stops after a bounded number of steps.
fs::path FollowLinks(const fs::path& path) {
    std::error_code ec;
    fs::path p = path;
    for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
        fs::path to = fs::read_symlink(p, ec);
        if (ec) break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const std::string& path) : path_(path) {
    if (path.empty()) {
        fail(ENOENT);
        return;
    }
    const fs::path target = FollowLinks(path);
    path_ = target.string();
    folder_ = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    const std::string name = target.filename().string();
    if (name.empty()) {
        fail(EISDIR);
        return;
    }

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat old {};
    bool hadOld = ::stat(path_.c_str(), &old) == 0;
    if (hadOld && S_ISDIR(old.st_mode)) {
        fail(EISDIR);
        return;
    }

    // What an earlier write of this target left when its process died goes first.
    RemoveInterruptedWrites(path_);

    std::random_device rd;
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        std::string temp = folder_ + "/" + TemporaryPrefix(name) + std::to_string(rd() % 1000000u);
        fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temp_ = std::move(temp);
        } else if (errno != EEXIST) {
            fail(errno);
            return;
        }
    }
    if (fd_ < 0) {
        fail(EEXIST);
        return;
    }
    if (hadOld) ::fchmod(fd_, old.st_mode & 07777);
    // The lock marks the temporary file as being written until the rename: a leftover is one
    // that nobody holds. A second descriptor keeps it past the close that checks the writes.
    ::flock(fd_, LOCK_EX | LOCK_NB);
    guard_ = ::dup(fd_);
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) ::close(fd_);
    if (guard_ >= 0) ::close(guard_);
    removeTemporary();
}

void AtomicFileWriter::fail(int err) {
    if (err_ == 0) err_ = err != 0 ? err : EIO;
}

void AtomicFileWriter::removeTemporary() {
    // Kept for another try (by the destructor) when the folder refuses it now.
    if (!temp_.empty() && (::unlink(temp_.c_str()) == 0 || errno == ENOENT)) temp_.clear();
}

bool AtomicFileWriter::writeOut(const uint8_t* p, std::size_t n) {
    if (!WriteAll(fd_, p, n)) {
        fail(errno);
        return false;
    }
    written_ += n;
    return true;
}

void AtomicFileWriter::flushBuffer() {
    if (bufLen_ != 0 && ok()) writeOut(buf_.get(), bufLen_);
    bufLen_ = 0;
}

void AtomicFileWriter::write(const void* data, std::size_t n) {
    if (done_) throw std::logic_error("AtomicFileWriter: write after commit");
    size_ += n;
    if (!ok() || n == 0) return;
    const auto* p = static_cast<const uint8_t*>(data);
    if (n > kBufferSize - bufLen_) {
        flushBuffer();
        if (n >= kBufferSize) {
            writeOut(p, n);
            return;
        }
    }
    if (!buf_) buf_ = std::make_unique_for_overwrite<uint8_t[]>(kBufferSize);
    std::memcpy(buf_.get() + bufLen_, p, n);
    bufLen_ += n;
}

void AtomicFileWriter::writeAt(std::size_t offset, const void* data, std::size_t n) {
    if (done_) throw std::logic_error("AtomicFileWriter: write after commit");
    if (offset > size_ || n > size_ - offset)
        throw std::logic_error("AtomicFileWriter: writeAt past the bytes written");
    if (!ok()) return;
    const auto* p = static_cast<const uint8_t*>(data);
    if (offset < written_) {  // the part already in the file
        std::size_t k = std::min(n, written_ - offset);
        if (!WriteAll(fd_, p, k, offset)) {
            fail(errno);
            return;
        }
        p += k;
        offset += k;
        n -= k;
    }
    if (n != 0) std::memcpy(buf_.get() + (offset - written_), p, n);
}

bool AtomicFileWriter::commit() {
    if (done_) throw std::logic_error("AtomicFileWriter: committed twice");
    done_ = true;
    flushBuffer();
    buf_.reset();
    if (ok() && ::fsync(fd_) != 0) fail(errno);
    if (fd_ >= 0) {
        if (::close(fd_) != 0) fail(errno);
        fd_ = -1;
    }
    if (ok() && ::rename(temp_.c_str(), path_.c_str()) != 0) fail(errno);
    if (guard_ >= 0) {
        ::close(guard_);
        guard_ = -1;
    }
    if (!ok()) {
        removeTemporary();
        return false;
    }
    temp_.clear();
    // Make the rename itself durable.
    int dfd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::string AtomicFileWriter::TemporaryPrefix(const std::string& name) {
    return "." + name + ".tmp";
}

int RemoveInterruptedWrites(const std::string& path) {
    if (path.empty()) return 0;
    const fs::path target(path);
    const std::string name = target.filename().string();
    if (name.empty()) return 0;
    const std::string prefix = AtomicFileWriter::TemporaryPrefix(name);
    // Exactly the writer's names: the prefix and one to six digits.
    auto ours = [&](const std::string& file) {
        if (file.size() <= prefix.size() || file.size() > prefix.size() + 6) return false;
        if (file.compare(0, prefix.size(), prefix) != 0) return false;
        return std::all_of(file.begin() + static_cast<std::ptrdiff_t>(prefix.size()), file.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (!ours(file)) continue;
        const std::string full = it->path().string();
        // A plain file, not held by a write in progress.
        int fd = ::open(full.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::unlink(full.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::string* error) {
    AtomicFileWriter file(path.string());
    file.write(bytes.data(), bytes.size());
    if (file.commit()) return true;
    if (error) *error = "cannot write " + path.string() + ": " + std::strerror(file.error());
    return false;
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
