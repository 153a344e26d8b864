/*
 * Saves a changed document at intervals into its own folder under the backup root, and lists the
 * backups found there for recovery. Each timer tick runs the counter in Timer1_Timer, which calls
 * writeBackup when the document's DocModified and BackupDone flags show that a write is due.
 * writeBackup derives the target from the document path, hands the writing to the registered
 * writer, and on success deletes the file it replaces. BackupFilePath links these steps: it names
 * the backup to be replaced or discarded, so it changes only after a successful write or a
 * discard.
 */
#include "shell/backup.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "document/file_helpers.h"

namespace plenova::shell {

namespace fs = std::filesystem;

namespace {

// Sixteen digits and the terminator fill the buffer exactly; zero padding keeps the length fixed,
// so 255 gives "00000000000000ff".
std::string Hex64(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

uint64_t Fnv1a64(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    // The bytes are taken as unsigned: a negative char from UTF-8 text would be sign-extended and
    // alter the upper bits of h as well.
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// A file that can't be read or is larger than 64 KiB counts as no origin and gives "".
std::string ReadOrigin(const fs::path& folder) {
    std::string text;
    auto bytes = document::ReadWholeFile((folder / kBackupOriginFile).string());
    if (!bytes || bytes->size() > 64 * 1024) return text;
    text.assign(bytes->begin(), bytes->end());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

void AddBackupsIn(const fs::path& folder, bool withOrigin, std::vector<LeftoverBackup>& out) {
    // With error codes nothing throws: a folder that can't be opened adds nothing. The separate
    // fec keeps trouble with one entry from ending the loop.
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fec;
        if (!it->is_regular_file(fec)) continue;
        std::string name = it->path().filename().string();
        if (!std::string_view(name).ends_with(kBackupExtension)) continue;
        LeftoverBackup b;
        b.file = it->path();
        b.written = it->last_write_time(fec);
        if (withOrigin) b.originalPath = ReadOrigin(folder);
        out.push_back(std::move(b));
    }
}

}  // namespace

std::string DateYYMMDD(const platform::LocalTime& t) {
    char buf[16];
    // The year's double remainder keeps two digits without a sign even for negative years: -1
    // gives 99, 2024 gives 24.
    std::snprintf(buf, sizeof buf, "%02d%02d%02d", ((t.year % 100) + 100) % 100, t.month % 100,
                  t.day % 100);
    return buf;
}

std::string BackupBaseName(const std::string& docFilePath, const platform::LocalTime& today) {
    if (docFilePath.empty()) return std::string(kNewDocumentStem) + DateYYMMDD(today) + ")";
    std::string name;
    document::Split_PathFile(docFilePath, name);
    // Only the last extension goes: "house.v2.abc" becomes "house.v2".
    std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.resize(dot);
    return name;
}

std::string BackupFolderName(const std::string& docFilePath, std::string_view runId) {
    if (docFilePath.empty()) return "new-" + std::string(runId);
    return "doc-" + Hex64(Fnv1a64(docFilePath));
}

fs::path BackupPathFor(const fs::path& backupRoot, const std::string& docFilePath,
                       std::string_view runId, const platform::LocalTime& today) {
    return backupRoot / BackupFolderName(docFilePath, runId) /
           (BackupBaseName(docFilePath, today) + kBackupSuffix);
}

std::string MakeRunId(const platform::LocalTime& t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d-%ld", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, static_cast<long>(::getpid()));
    return buf;
}

bool DeleteBackupFile(const fs::path& backupRoot, const fs::path& file) {
    std::error_code ec;
    if (file.empty()) return true;
    if (fs::exists(file, ec)) {
        fs::path temp = backupRoot / kBackTempName;
        // Once renamed, the file counts as gone even if the removal after it fails; the temporary
        // name lacks the backup extension, so recovery doesn't list it. If the rename fails, the
        // file is deleted in place.
        fs::rename(file, temp, ec);
        if (ec) {
            fs::remove(file, ec);
        } else {
            fs::remove(temp, ec);
        }
    }
    bool gone = !fs::exists(file, ec);
    // The sub-folder goes with its last backup.
    fs::path folder = file.parent_path();
    // Only a direct child of the root may be removed, never the root itself or a folder elsewhere.
    // The paths are compared as written, so both must be built from the same root. If the listing
    // fails, the folder stays.
    if (gone && folder != backupRoot && folder.parent_path() == backupRoot) {
        bool other = false;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->path().filename() != kBackupOriginFile) other = true;
        if (!ec && !other) fs::remove_all(folder, ec);
    }
    return gone;
}

std::vector<LeftoverBackup> FindLeftoverBackups(const fs::path& backupRoot) {
    std::vector<LeftoverBackup> out;
    std::error_code ec;
    AddBackupsIn(backupRoot, false, out);
    for (fs::directory_iterator it(backupRoot, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code dec;
        if (it->is_directory(dec)) AddBackupsIn(it->path(), true, out);
    }
    // Backups with equal times keep the order they were found in, those in the root first.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a.written > b.written; });
    return out;
}

// ---------------------------------------------------------------------------------------------

AutoBackup::AutoBackup(document::Document& doc, platform::Clock& clock, fs::path backupRoot,
                       std::string runId)
    : doc_(doc), clock_(clock), backupRoot_(std::move(backupRoot)), runId_(std::move(runId)) {
    // The callback holds this, so the object must stay at its address while the timer exists.
    timer_ = clock_.createTimer([this] { Timer1_Timer(); });
}

void AutoBackup::restartTimer() {
    if (BackupInterval != 0)
        timer_->start(kBackupTick);
    else
        timer_->stop();
}

void AutoBackup::stopTimer() {
    timer_->stop();
}

bool AutoBackup::timerActive() const {
    return timer_->active();
}

fs::path AutoBackup::currentBackupPath() const {
    return BackupPathFor(backupRoot_, doc_.DocFilePath, runId_, clock_.localTime());
}

void AutoBackup::Timer1_Timer() {
    if (BackupInterval == 0) return;
    if (tickCounter_ == -1) return;
    if (tickCounter_ == 0) {
        tickCounter_ = 1;
        return;
    }
    // With an interval of 5, tick 1 sets the counter to 1, ticks 2 to 5 raise it to 5, and tick 6
    // makes it 6 and runs the test. The counter then restarts at 1, so the next test comes at tick
    // 11.
    ++tickCounter_;
    if (BackupInterval >= tickCounter_) return;
    // A tick arriving while the writer is still busy sees -1 and returns, so writes don't nest.
    tickCounter_ = -1;
    if (doc_.DocModified == 0) {
        doc_.BackupDone = 0;  // nothing to back up
    } else if (doc_.BackupDone == 0) {
        writeBackup();
    }
    tickCounter_ = 1;
}

bool AutoBackup::writeBackup() {
    if (!writer_) return false;
    if (busy_) busy_->showBackupBusy(kBackupSavingCaption);
    fs::path target = currentBackupPath();
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    // The document's path goes beside the backup first, so that any backup found there can
    // name its document (a failure here shows in the write of the backup itself).
    document::WriteFileAtomic((target.parent_path() / kBackupOriginFile).string(),
                              doc_.DocFilePath.data(), doc_.DocFilePath.size());
    // A failure is reported once until a backup is written again.
    bool ok = writer_->writeBackupFile(target.string(), !lastWriteFailed_);
    if (ok) {
        std::string previous = BackupFilePath;
        BackupFilePath = target.string();
        // Writing to the same path again must not delete the new file. The names differ when, say,
        // an unnamed document is backed up after midnight or has since been given a path.
        if (!previous.empty() && previous != BackupFilePath)
            DeleteBackupFile(backupRoot_, previous);
        doc_.DocModified = -1;  // the writer cleared it: the document itself is still unsaved
        doc_.BackupDone = -1;
    } else {
        // The cleanup below is skipped when the last good backup shares the target's folder, as
        // the target may be that very file.
        doc_.DocModified = -1;
        doc_.BackupDone = 0;  // due again at the next test
        // A folder made for nothing goes again.
        if (BackupFilePath.empty() ||
            fs::path(BackupFilePath).parent_path() != target.parent_path())
            DeleteBackupFile(backupRoot_, target);
    }
    lastWriteFailed_ = !ok;
    if (busy_) busy_->showBackupBusy("");
    return ok;
}

// The timer is restarted whenever BackupInterval is not 0, even if it was stopped before the call.
void AutoBackup::KillBackUpFile() {
    stopTimer();
    if (!BackupFilePath.empty()) DeleteBackupFile(backupRoot_, BackupFilePath);
    restartTimer();
}

void AutoBackup::discard() {
    KillBackUpFile();
    BackupFilePath.clear();
}

}  // namespace plenova::shell
