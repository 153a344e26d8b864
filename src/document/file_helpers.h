#pragma once
// Small shared file services of the document model: opening a file by mode letter, existence
// tests, splitting paths, whole-file reads and atomic writes, text files (UTF-8 or CP932), the
// save dialog for documents, the open dialog for pictures and the recent-documents list.
//
// Paths are kept exactly as the user chose them. Paths that come from documents and settings
// written on Windows use "\" between folders; both "\" and "/" are understood everywhere.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/ui.h"

namespace plenova::document {

// A file opened by File_OpenNo; false when nothing was opened (the "0" of a failed open).
class OpenedFile {
  public:
    OpenedFile() = default;
    OpenedFile(std::FILE* f, char mode, int16_t recordLength)
        : file_(f), mode_(mode), recordLength_(recordLength) {}

    explicit operator bool() const { return file_ != nullptr; }
    std::FILE* get() const { return file_.get(); }
    // The mode letter the file was opened with: 'O', 'I', 'A', 'R' or 'B'.
    char mode() const { return mode_; }
    int16_t recordLength() const { return recordLength_; }
    // Closes the file; false when buffered output could not be written.
    bool close();

  private:
    struct Closer {
        void operator()(std::FILE* f) const {
            if (f) std::fclose(f);
        }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    char mode_ = 0;
    int16_t recordLength_ = 0;
};

// Opens `path` by the first letter of the trimmed, upper-cased mode text: "O" output (text,
// replacing), "I" input (text), "A" append (text), "R" random access with records of
// `recordLength` bytes (read/write, created when missing), "B" binary read/write (created when
// missing). Any other letter opens nothing. A failure shows the error's description under the
// title "File Open Error (" + path + ")" when `showMessage` is set and `ui` is given.
OpenedFile File_OpenNo(platform::Ui* ui, const std::string& path, std::string_view mode,
                       int16_t recordLength = 0, bool showMessage = true);

// The title of the message box of a failed open.
std::string FileOpenErrorTitle(const std::string& path);
// A short description of a system error number, in the words of the open-error message.
std::string FileErrorDescription(int err);
// The open-error box: the description of system error `err` under FileOpenErrorTitle(path),
// with an exclamation icon. Shows nothing without a `ui`.
void ShowFileOpenError(platform::Ui* ui, const std::string& path, int err);

bool File_Exists(const std::string& path);
// The same as a 16-bit flag: -1 exists, 0 not.
int16_t File_ExistsSw(const std::string& path);
bool Folder_Exists(const std::string& path);
// The path of the file `name` in `folder`, its name matched without regard to letter case, as
// input folders made on Windows spell their files as they please ("FERROXA.INP", "Tv5.inp"):
// the name as given when the folder holds it so, else the first file whose name matches; ""
// when the folder holds none. An empty folder is the current one.
std::string FindFileNoCase(const std::string& folder, const std::string& name);

// Index of the last "\" or "/" of a path, or npos.
std::size_t LastPathSeparator(std::string_view path);
// The folder before the last separator; `name` gets the part after it. A path without a
// separator gives an empty folder and the whole path as name.
std::string Split_PathFile(const std::string& path, std::string& name);
// The folder before the last separator; empty for an empty or blank path, a path without a
// separator, and a path whose only separator is its first character.
std::string Get_PathFolder(const std::string& path);
// The extension of the file name (after its last "."), without the dot; empty when none.
std::string Get_PathExtension(const std::string& path);
// A path that names a Windows-made relative path ("a\b") in the local form ("a/b").
std::string ToLocalPath(const std::string& path);

// Reads the whole file. On failure returns nullopt and sets *err to the system error number.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, int* err = nullptr);
// The same, showing the open-error box (ShowFileOpenError) when the file cannot be read.
std::optional<std::vector<uint8_t>> ReadWholeFileOrShow(platform::Ui* ui, const std::string& path);

// Files are written through the one atomic writer, platform::AtomicFileWriter.
using platform::AtomicFileWriter;
using platform::RemoveInterruptedWrites;

// Writes a whole file through the atomic writer. On failure the old file is untouched and *err
// holds the system error number, from which the document messages are made.
bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size,
                     int* err = nullptr);
inline bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes,
                            int* err = nullptr) {
    return WriteFileAtomic(path, bytes.data(), bytes.size(), err);
}

// Text files the program keeps (property categories, text history): read as UTF-8 when the
// bytes are valid UTF-8 (a leading byte-order mark is dropped), otherwise as CP932; lines end
// at LF with a CR before it removed. nullopt when the file cannot be read.
std::optional<std::vector<std::string>> ReadTextFileLines(const std::string& path);
// Writes lines as UTF-8, each ending CR LF, atomically.
bool WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines,
                        int* err = nullptr);

// The file filter of the document save dialogs: the application title + "(*.ZVQ)".
platform::FileFilter DocumentFileFilter(const std::string& appTitle);
// The file filter of the document open dialogs (and of keeping a backup under a name): the
// application title + "のﾌｧｲﾙ (*.ZVQ)".
platform::FileFilter DocumentOpenFilter(const std::string& appTitle);

// Save dialog for documents. `fileName` proposes the name (its real extension removed) and
// receives the chosen path as chosen; `folder` (empty: the current folder) is the initial
// folder and receives the folder where the dialog ended. A chosen name without an extension
// gets ".ZVQ". Returns false, changing nothing, when cancelled.
bool CmDlg_SaveAs(platform::Ui& ui, const std::string& appTitle, std::string& fileName,
                  std::string& folder);
// Open dialog for pictures; `path` receives the chosen path (empty when cancelled).
bool CmDlg_OpenPicture(platform::Ui& ui, std::string& path, std::string& folder);

// The recent-documents list of the File menu: tools "Data01" to "Data10", the newest first,
// and its mirror for the settings file.
struct RecentFileMenu {
    static constexpr int kToolCount = 10;
    // Paths shown by the tools, "Data01" first; at most ten.
    std::vector<std::string> toolPaths;
    // The settings file's copy (`RecentFiles`, 1-based in the settings, here 0-based);
    // `RecentFileNum` is its size.
    std::vector<std::string> RecentFiles;

    int16_t RecentFileNum() const { return static_cast<int16_t>(RecentFiles.size()); }
    // "Data01" .. "Data10" for index 0..9.
    static std::string ToolName(int index);
    // The caption of the tool at index 0..9: "&" + position + " " + Get_MruCaption(path).
    std::string toolCaption(int index) const;
};

// Puts the document at the top of the list (nothing when no such file exists). Paths are
// compared exactly, as the file system does; a path already listed moves to the top.
void Set_MruFileMenu(RecentFileMenu& menu, const std::string& path, bool store);
// The shortened caption of a path for the list (lengths counted in characters).
std::string Get_MruCaption(const std::string& path);

}  // namespace plenova::document
