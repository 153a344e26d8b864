/*
 * Builds the paths of auto-backups, finds one left behind and deletes it. Nothing is kept in
 * memory between calls: a folder name derived from the document path ties a backup to its
 * document, and the origin note beside it carries that path back, since a hash cannot be reversed.
 * The search and the deletion both list folders through one sorted helper that reports errors as
 * missing entries.
 */
#include "app/backup_files.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <vector>

#include "document/file_helpers.h"

namespace plenova::app {

namespace fs = std::filesystem;

namespace {

// Folds only ASCII letters, so "site.$pn" matches too. A name that is nothing but the extension is
// refused.
bool IsBackupFile(const fs::path& p) {
    const std::string name = p.filename().string();
    const std::string ext = kBackupExtension;
    if (name.size() <= ext.size()) return false;
    std::string tail = name.substr(name.size() - ext.size());
    for (char& c : tail)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return tail == ext;
}

// A folder that is missing or cannot be read gives an empty list, and an error part way keeps the
// entries read so far. Sorting matters because directory iteration has no defined order.
std::vector<fs::path> SortedEntries(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        out.push_back(it->path());
    std::sort(out.begin(), out.end());
    return out;
}

// The result names folders on disk, so changing a constant or the order of the steps would send a
// document's next backup to a different folder. The unsigned char keeps bytes above 127 from being
// sign-extended; the product wraps modulo 2^64.
uint64_t Fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

std::string BackupFileName(const std::string& docPath, const platform::LocalTime& today) {
    std::string base;
    if (docPath.empty()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02d%02d%02d", today.year % 100, today.month, today.day);
        base = std::string("新規データ(") + buf + ")";
    } else {
        std::string name;
        document::Split_PathFile(docPath, name);
        const std::size_t dot = name.rfind('.');
        // Only the last extension goes: "a.b.ZVQ" gives "a.b", while ".site" stays whole rather
        // than becoming empty.
        base = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    }
    return base + kBackupSuffix;
}

fs::path BackupFolderFor(const fs::path& backupRoot, const std::string& docPath,
                         const std::string& runId) {
    if (docPath.empty()) return backupRoot / ("new-" + runId);
    char buf[32];
    // The path is hashed as spelled, so two spellings of one file get two folders.
    std::snprintf(buf, sizeof buf, "doc-%016llx", static_cast<unsigned long long>(Fnv1a(docPath)));
    return backupRoot / buf;
}

fs::path BackupPathFor(const fs::path& backupRoot, const std::string& docPath,
                       const std::string& runId, const platform::LocalTime& today) {
    return BackupFolderFor(backupRoot, docPath, runId) / BackupFileName(docPath, today);
}

bool WriteBackupOrigin(const fs::path& backupFile, const std::string& docPath) {
    return document::WriteTextFileLines((backupFile.parent_path() / kBackupOriginFile).string(),
                                        {docPath});
}

std::optional<LeftoverBackup> FindLeftoverBackup(const fs::path& backupRoot) {
    std::error_code ec;
    for (const fs::path& entry : SortedEntries(backupRoot)) {
        // A backup lying directly in the root counts as well, with no original path known.
        if (fs::is_regular_file(entry, ec) && IsBackupFile(entry)) return LeftoverBackup{entry, ""};
        if (!fs::is_directory(entry, ec)) continue;
        for (const fs::path& file : SortedEntries(entry)) {
            if (!fs::is_regular_file(file, ec) || !IsBackupFile(file)) continue;
            LeftoverBackup found{file, ""};
            // A missing or empty note leaves the path empty, as for an unnamed document.
            if (auto lines = document::ReadTextFileLines((entry / kBackupOriginFile).string());
                lines && !lines->empty())
                found.originalPath = lines->front();
            return found;
        }
    }
    return std::nullopt;
}

void KillBackUpFile(const fs::path& backupFile) {
    if (backupFile.empty()) return;
    std::error_code ec;
    fs::remove(backupFile, ec);
    const fs::path folder = backupFile.parent_path();
    for (const fs::path& p : SortedEntries(folder))
        if (p.filename() != kBackupOriginFile) return;  // another backup still lives there
    // The prefix test keeps remove_all away from the backup root when the deleted file lay
    // directly in it.
    if (folder.filename().string().starts_with("doc-") ||
        folder.filename().string().starts_with("new-"))
        fs::remove_all(folder, ec);
}

std::string BackupSaveName(const fs::path& backupFile) {
    std::string name = backupFile.filename().string();
    const std::string suffix = kBackupSuffix;
    if (name.size() >= suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        return name.substr(0, name.size() - suffix.size()) + ".ZVQ";
    // Without the full suffix only the last extension is replaced: "old.$PN" gives "old.ZVQ".
    const std::size_t dot = name.rfind('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + ".ZVQ";
}

}  // namespace plenova::app
