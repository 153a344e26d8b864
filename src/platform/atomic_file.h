#pragma once
// Writing files so that readers see either the old or the new content: the bytes go to a
// temporary file in the target's own folder, which is flushed to disk and then renamed over the
// target. A failure leaves the old file as it was and removes the temporary. Documents, clip
// files, backups, settings and catalogues are all written this way.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace plenova::platform {

// Writes a file in pieces into a temporary file in the target's own folder, which replaces
// the target only when committed: until then the old file stays as it was, and a writer
// dropped uncommitted removes its temporary file. The new file keeps the permissions of the
// file it replaces. A symbolic link at `path` (or a chain of them) is followed: the file it
// names is replaced, atomically in that file's own folder, and the link stays.
//
// Small pieces gather in a buffer of kBufferSize bytes; larger ones are written straight
// through. The first failure (opening included) is kept, nothing is written after it, and
// commit() reports it.
class AtomicFileWriter {
  public:
    static constexpr std::size_t kBufferSize = 256 * 1024;

    explicit AtomicFileWriter(const std::string& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // False once anything failed; error() is then the first failure's system error number.
    bool ok() const { return err_ == 0; }
    int error() const { return err_; }
    // Bytes written so far, buffered ones included: the offset of the next write.
    std::size_t size() const { return size_; }

    // Appends n bytes.
    void write(const void* data, std::size_t n);
    // Overwrites n bytes already written, from `offset` on. Reaching past size() is a
    // logic_error.
    void writeAt(std::size_t offset, const void* data, std::size_t n);
    // Writes what is buffered, flushes the file to disk, renames it over the target and makes
    // the rename durable. False when this or anything before failed: the old file is then
    // untouched and the temporary file removed. Writing after commit() is a logic_error.
    bool commit();

    // Temporary files of a target named `name` are called TemporaryPrefix(name) followed by up
    // to six digits, in the target's folder; each is locked (flock) while it is written.
    static std::string TemporaryPrefix(const std::string& name);

  private:
    void fail(int err);
    bool writeOut(const uint8_t* p, std::size_t n);
    void flushBuffer();
    void removeTemporary();

    std::string path_;
    std::string folder_;
    std::string temp_;  // the temporary file while it exists
    int fd_ = -1;
    int guard_ = -1;  // holds the lock from the close of fd_ to the rename
    int err_ = 0;
    bool done_ = false;  // committed, or tried to
    std::unique_ptr<uint8_t[]> buf_;
    std::size_t bufLen_ = 0;
    std::size_t written_ = 0;  // bytes in the file, before the buffered ones
    std::size_t size_ = 0;
};

// Removes what writes of `path` left when their process died between creating the temporary
// file and the rename: only files with the writer's names for that target, plain files that no
// write in progress holds. Returns how many went. Every write of the target and every reading of
// a document does it first.
int RemoveInterruptedWrites(const std::string& path);

// Writes a whole file through AtomicFileWriter. Returns false and describes the failure in
// *error (when given).
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// Reads a whole file of at most maxBytes. Returns false when it is missing, unreadable or
// larger (error says which).
bool ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& out,
                   std::string* error = nullptr);

}  // namespace plenova::platform
