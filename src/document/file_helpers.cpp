/*
 * Opens, reads, writes and names files, and keeps the recent file list. Failures travel as errno
 * values: the low-level calls hand one back, and the opening and reading helpers that take a ui
 * turn it into a message box. Text is read as UTF-8 or CP932 but written out with the bytes it is
 * given, and whole-file writes go through one atomic writer. The path functions work on the string
 * alone and accept both slash and backslash, while the existence tests ask the file system. The
 * dialogs and the recent list build on both groups.
 */
#include "document/file_helpers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>

#include "platform/text_codec.h"
#include "platform/text_helpers.h"

namespace plenova::document {

namespace {

using platform::TrimWhitespace;

// Number of characters (code points) of UTF-8 text.
std::size_t CharCount(std::string_view s) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts
    // characters: "図a" is four bytes but two characters.
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The first `chars` characters of UTF-8 text.
std::string FirstChars(std::string_view s, std::size_t chars) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // The cut falls on the first byte of the character after the last one kept, so a
            // multi-byte character is never split.
            if (n == chars) return std::string(s.substr(0, i));
            ++n;
        }
    }
    return std::string(s);
}

// Unlike Get_PathFolder this always yields a folder that can be tested: "plan.ZVQ" gives "." and
// "/plan.ZVQ" gives "/".
std::string FolderForFile(const std::string& path) {
    std::size_t sep = LastPathSeparator(path);
    if (sep == std::string::npos) return ".";
    if (sep == 0) return path.substr(0, 1);
    return path.substr(0, sep);
}

std::string CurrentFolder() {
    // With the error_code overload a current folder that has been deleted gives an empty string
    // instead of an exception.
    std::error_code ec;
    auto p = std::filesystem::current_path(ec);
    return ec ? std::string() : p.string();
}

}  // namespace

bool OpenedFile::close() {
    if (!file_) return true;
    // Ownership is given up before fclose so the handle is not closed a second time later. The
    // result matters for written files: buffered data is flushed here, and a full disk may show up
    // only now.
    std::FILE* f = file_.release();
    return std::fclose(f) == 0;
}

std::string FileOpenErrorTitle(const std::string& path) {
    return "File Open Error (" + path + ")";
}

// With a null ui nothing is shown, and the caller has only its own failed result to go by.
void ShowFileOpenError(platform::Ui* ui, const std::string& path, int err) {
    if (ui)
        ui->message(FileErrorDescription(err), FileOpenErrorTitle(path), platform::MsgButtons::Ok,
                    platform::MsgIcon::Exclamation);
}

std::string FileErrorDescription(int err) {
    switch (err) {
        case ENOENT:
            return "File not found";
        case ENOTDIR:
            return "Path not found";
        case EACCES:
        case EPERM:
        case EROFS:
            return "Permission denied";
        case EISDIR:
            return "Path/File access error";
        case ENOSPC:
            return "Disk full";
        case EMFILE:
        case ENFILE:
            return "Too many files";
        case EEXIST:
            return "File already exists";
        case EIO:
            return "Device I/O error";
        default:
            return std::strerror(err);
    }
}

OpenedFile File_OpenNo(platform::Ui* ui, const std::string& path, std::string_view mode,
                       int16_t recordLength, bool showMessage) {
    // Only the first letter of the trimmed mode counts, in either case, so " output" opens like
    // "O".
    std::string_view m = TrimWhitespace(mode);
    char letter =
        m.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(m[0])));
    const char* fmode = nullptr;
    bool createIfMissing = false;
    switch (letter) {
        case 'O':
            fmode = "wb";
            break;
        case 'I':
            fmode = "rb";
            break;
        case 'A':
            fmode = "ab";
            break;
        case 'R':
        case 'B':
            // "r+b" keeps the contents of an existing file but does not create one. "w+b" would
            // empty it, so it is tried further down only after ENOENT.
            fmode = "r+b";
            createIfMissing = true;
            break;
        default:
            return OpenedFile{};  // an unknown mode opens nothing
    }
    // An empty path skips fopen, and an ENOENT left over from an earlier call would then start the
    // create attempt below.
    errno = 0;
    std::FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), fmode);
    if (!f && createIfMissing && errno == ENOENT) f = std::fopen(path.c_str(), "w+b");
    if (!f) {
        int err = path.empty() ? ENOENT : errno;
        // fopen reports ENOENT both for a missing file and for a missing folder. Looking at the
        // folder tells them apart, so the message reads "Path not found" when the folder is
        // absent.
        if (err == ENOENT && !path.empty() && !Folder_Exists(FolderForFile(path))) err = ENOTDIR;
        if (showMessage) ShowFileOpenError(ui, path, err);
        return OpenedFile{};
    }
    return OpenedFile(f, letter, recordLength);
}

// stat follows symbolic links, so a link to a regular file counts, while folders and devices do
// not.
bool File_Exists(const std::string& path) {
    if (path.empty()) return false;
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int16_t File_ExistsSw(const std::string& path) {
    return File_Exists(path) ? -1 : 0;
}

bool Folder_Exists(const std::string& path) {
    if (path.empty()) return false;
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// An exact match wins without a scan. Otherwise the folder is read and the smallest path in byte
// order is kept, because directory order is unspecified: "plan.zvq" finds "PLAN.ZVQ" before
// "Plan.zvq". A missing folder sets ec and gives an empty result.
std::string FindFileNoCase(const std::string& folder, const std::string& name) {
    const std::filesystem::path dir(folder.empty() ? std::string(".") : folder);
    const std::string exact = (dir / name).string();
    if (File_Exists(exact)) return exact;
    // Of several spellings, the same one each time (the first in name order).
    std::string found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string path = it->path().string();
        if (platform::EqualsIgnoreCase(it->path().filename().string(), name) && File_Exists(path) &&
            (found.empty() || path < found))
            found = path;
    }
    return found;
}

std::size_t LastPathSeparator(std::string_view path) {
    // A byte search is enough for UTF-8, where no byte of a multi-byte character equals a
    // separator. In CP932 a backslash byte can be the second half of a character, so paths must be
    // converted first.
    return path.find_last_of("\\/");
}

// The separator itself goes to neither part. An empty folder means either a bare name or a file
// directly under "/". name must not be the same string as path, since it is assigned before the
// folder is cut from path.
std::string Split_PathFile(const std::string& path, std::string& name) {
    std::size_t sep = LastPathSeparator(path);
    if (sep == std::string::npos) {
        name = path;
        return {};
    }
    name = path.substr(sep + 1);
    return path.substr(0, sep);
}

std::string Get_PathFolder(const std::string& path) {
    if (TrimWhitespace(path).empty()) return {};
    std::size_t sep = LastPathSeparator(path);
    if (sep == std::string::npos || sep == 0) return {};
    return path.substr(0, sep);
}

std::string Get_PathExtension(const std::string& path) {
    std::string name;
    Split_PathFile(path, name);
    std::size_t dot = name.find_last_of('.');
    // Only the file name is searched, so a dot in a folder name does not count. A leading dot
    // starts a hidden name, not an extension: ".profile" gives an empty result, "a.tar.gz" gives
    // "gz".
    if (dot == std::string::npos || dot == 0) return {};
    return name.substr(dot + 1);
}

std::string ToLocalPath(const std::string& path) {
    std::string out = path;
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

// An empty file gives an empty vector and only a failure gives nullopt; err is written only on
// failure.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, int* err) {
    int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (err) *err = path.empty() ? ENOENT : errno;
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        int e = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        if (err) *err = e ? e : EIO;
        return std::nullopt;
    }
    std::vector<uint8_t> data;
    // The size is just a reservation. The loop reads until end of file, so a file that grows or
    // shrinks meanwhile is still taken as it is found.
    data.reserve(static_cast<std::size_t>(st.st_size));
    uint8_t buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            // errno is saved first because close may overwrite it.
            int e = errno;
            ::close(fd);
            if (err) *err = e;
            return std::nullopt;
        }
        if (n == 0) break;
        data.insert(data.end(), buf, buf + n);
    }
    ::close(fd);
    return data;
}

std::optional<std::vector<uint8_t>> ReadWholeFileOrShow(platform::Ui* ui, const std::string& path) {
    int err = 0;
    auto bytes = ReadWholeFile(path, &err);
    if (!bytes) ShowFileOpenError(ui, path, err);
    return bytes;
}

bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size, int* err) {
    AtomicFileWriter file(path);
    file.write(data, size);
    // The result of commit alone decides success, and the error is fetched from the writer only
    // after it fails.
    if (file.commit()) return true;
    if (err) *err = file.error();
    return false;
}

std::optional<std::vector<std::string>> ReadTextFileLines(const std::string& path) {
    auto bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    std::string_view raw(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::string text;
    // UTF-8 is tested first because its byte patterns are strict and Japanese CP932 text seldom
    // satisfies them. Plain ASCII reads the same either way.
    if (platform::IsValidUtf8(raw)) {
        if (raw.substr(0, 3) == "\xEF\xBB\xBF") raw.remove_prefix(3);
        text.assign(raw);
    } else {
        text = platform::Cp932ToUtf8(raw);
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final line break adds no empty line, but blank lines inside are kept: "a\r\n\r\nb" gives
    // "a", "" and "b". One carriage return before the line feed is dropped, and a carriage return
    // alone does not split a line.
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        std::size_t end = nl == std::string::npos ? text.size() : nl;
        std::size_t cut = end;
        if (cut > start && text[cut - 1] == '\r') --cut;
        lines.push_back(text.substr(start, cut - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

// Each line, the last included, ends in CR LF, and no lines give an empty file. A line that holds
// its own line feed comes back from ReadTextFileLines as two.
bool WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines, int* err) {
    std::string text;
    for (const auto& l : lines) {
        text += l;
        text += "\r\n";
    }
    return WriteFileAtomic(path, text.data(), text.size(), err);
}

platform::FileFilter DocumentFileFilter(const std::string& appTitle) {
    return platform::FileFilter{appTitle + "(*.ZVQ)", {"*.ZVQ"}};
}

platform::FileFilter DocumentOpenFilter(const std::string& appTitle) {
    return platform::FileFilter{appTitle + "のﾌｧｲﾙ (*.ZVQ)", {"*.ZVQ"}};
}

// fileName and folder change only when a file is chosen. The folder comes back empty for a file
// directly under "/", and the next dialog then starts in the current folder.
bool CmDlg_SaveAs(platform::Ui& ui, const std::string& appTitle, std::string& fileName,
                  std::string& folder) {
    platform::FileDialogRequest req;
    req.title = "名前を付けて保存";
    req.initialDir = folder.empty() ? CurrentFolder() : folder;
    std::string name;
    Split_PathFile(fileName, name);
    std::string ext = Get_PathExtension(name);
    // Drops the extension and its dot, "plan.ZVQ" becoming "plan".
    if (!ext.empty()) name.resize(name.size() - ext.size() - 1);
    req.initialName = name;
    req.filters.push_back(DocumentFileFilter(appTitle));
    req.defaultSuffix = "ZVQ";
    auto chosen = ui.saveFile(req);
    if (!chosen || chosen->empty()) return false;
    std::string path = *chosen;
    // Only a name without an extension gets the suffix; "plan.txt" stays as typed.
    if (Get_PathExtension(path).empty()) path += ".ZVQ";
    fileName = path;
    folder = Get_PathFolder(path);
    return true;
}

// Cancelling clears path, unlike CmDlg_SaveAs, but leaves folder alone.
bool CmDlg_OpenPicture(platform::Ui& ui, std::string& path, std::string& folder) {
    platform::FileDialogRequest req;
    req.title = "画像ファイル開く";
    req.initialDir = folder.empty() ? CurrentFolder() : folder;
    req.filters.push_back(
        platform::FileFilter{"画像ファイル(*.JPG;*.BMP;*.WMF;*.EMF;*.GIF)",
                             {"*.BMP", "*.JPG", "*.JPEG", "*.WMF", "*.EMF", "*.GIF"}});
    auto chosen = ui.openFile(req);
    if (!chosen || chosen->empty()) {
        path.clear();
        return false;
    }
    path = *chosen;
    folder = Get_PathFolder(path);
    return true;
}

std::string RecentFileMenu::ToolName(int index) {
    char buf[8];
    // Numbers start at 1, so index 0 is "Data01". The buffer holds at most three digits.
    std::snprintf(buf, sizeof buf, "Data%02d", index + 1);
    return buf;
}

std::string RecentFileMenu::toolCaption(int index) const {
    if (index < 0 || index >= static_cast<int>(toolPaths.size())) return {};
    return "&" + std::to_string(index + 1) + " " + Get_MruCaption(toolPaths[index]);
}

void Set_MruFileMenu(RecentFileMenu& menu, const std::string& path, bool store) {
    if (!File_Exists(path)) return;
    std::vector<std::string> kept;
    for (const auto& p : menu.toolPaths) {
        // An earlier entry for the same path is dropped, so reopening a file moves it to the
        // front. One place is held back for it, which keeps the list within kToolCount. The
        // comparison is exact, so another spelling is another entry.
        if (p != path && static_cast<int>(kept.size()) < RecentFileMenu::kToolCount - 1)
            kept.push_back(p);
    }
    kept.insert(kept.begin(), path);
    menu.toolPaths = kept;
    if (store) menu.RecentFiles = kept;
}

std::string Get_MruCaption(const std::string& path) {
    std::string name;
    std::string folder = Split_PathFile(path, name);
    // Limits count characters, not bytes. A long name becomes 40 characters plus three dots, and
    // the limit rises by the same three, so the folder still gets 10 characters: 40 + 2 + 10 = 52,
    // or 43 + 2 + 10 = 55.
    std::size_t limit = 52;
    if (CharCount(name) > 40) {
        name = FirstChars(name, 40) + "...";
        limit = 55;
    }
    if (!folder.empty()) {
        std::string text = name + " (" + folder;
        // The folder's bracket closes after a blank: "plan.ZVQ (/home/user )".
        if (CharCount(text) <= limit) return text + " )";
        return FirstChars(text, limit) + " ... )";
    }
    if (CharCount(name) <= limit) return name;
    return FirstChars(name, limit) + " ...";
}

}  // namespace plenova::document
