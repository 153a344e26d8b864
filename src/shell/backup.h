#pragma once
// The auto-backup of a changed document and the recovery of a backup that a run left behind.
//
// A timer ticks once a minute while `BackupInterval` is not 0 and counts its ticks from its
// first start; the first backup test comes at tick `BackupInterval` + 1 and later ones every
// `BackupInterval` ticks (restarting the timer keeps the count). A test writes the document,
// in the document format and through the document writer, when it changed since the last
// backup. The timer is stopped while a document is saved or loaded and in the 3D view.
//
// Where backups go: the data folder's backup root holds one sub-folder per document, named by
// a hash of the document's full path ("doc-" + 16 hex digits) or, for an unnamed document, by
// an id of the run ("new-" + id). It holds the backup file, named from the document's file
// name less its extension (or "新規データ(" + today as YYMMDD + ")") followed by
// "～バックアップ.$PN", and the text file "origin.txt" with the document's full path (empty
// for an unnamed document, UTF-8), so that equal file names in different folders never share a
// backup and recovery can propose the original folder.
//
// A backup is written before the one it replaces is deleted; a failed write keeps the previous
// backup and leaves the document due for the next test. Deleting renames the file to
// "backtemp.@@@" in the backup root first, then deletes it; failures are ignored.
//
// No Qt here: time and the timer come from platform::Clock.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "platform/clock.h"

namespace plenova::shell {

inline constexpr const char* kBackupSuffix = "～バックアップ.$PN";
inline constexpr const char* kBackupExtension = ".$PN";
inline constexpr const char* kBackupOriginFile = "origin.txt";
inline constexpr const char* kBackTempName = "backtemp.@@@";
inline constexpr const char* kNewDocumentStem = "新規データ(";
// The captions of the label shown while writing.
inline constexpr const char* kSavingCaption = "保存中...";
inline constexpr const char* kBackupSavingCaption = "バックアップ保存中...";
inline constexpr std::chrono::milliseconds kBackupTick{60000};

// Today as six digits YYMMDD.
std::string DateYYMMDD(const platform::LocalTime& t);
// The document's file name (after its last "\" or "/") less its extension; for an unnamed
// document "新規データ(" + YYMMDD + ")".
std::string BackupBaseName(const std::string& docFilePath, const platform::LocalTime& today);
// The sub-folder of a document's backups: "doc-" + the 64-bit FNV-1a hash of the full path in
// hex, or "new-" + runId for an unnamed document.
std::string BackupFolderName(const std::string& docFilePath, std::string_view runId);
// The whole path of the backup of a document written now.
std::filesystem::path BackupPathFor(const std::filesystem::path& backupRoot,
                                    const std::string& docFilePath, std::string_view runId,
                                    const platform::LocalTime& today);
// An id that no earlier run used: the local time to the second and the process id.
std::string MakeRunId(const platform::LocalTime& now);

// Deletes a backup file by renaming it to backtemp.@@@ in `backupRoot` and deleting that; then
// removes its sub-folder when nothing but the origin file is left. Failures are ignored;
// true when the file is gone.
bool DeleteBackupFile(const std::filesystem::path& backupRoot, const std::filesystem::path& file);

// A backup left behind by an earlier run.
struct LeftoverBackup {
    std::filesystem::path file;
    std::string originalPath;  // "" for an unnamed document or a missing origin file
    std::filesystem::file_time_type written;
};
// Every "*.$PN" in the sub-folders of the backup root (and, from older layouts, in the root
// itself), newest first.
std::vector<LeftoverBackup> FindLeftoverBackups(const std::filesystem::path& backupRoot);

// Writes the document (or, in the elevation mode, the plan pages with the edited sheets put
// back) for the auto-backup (the file commands implement it).
class BackupWriter {
  public:
    virtual ~BackupWriter() = default;
    // Writes to a path; false when it was not written. `report` asks the writer to tell the
    // user about a failure.
    virtual bool writeBackupFile(const std::string& path, bool report) = 0;
};

// Shows (caption not empty) or hides the label and progress bar of writing, with the busy
// pointer (the shell implements it).
class BackupBusy {
  public:
    virtual ~BackupBusy() = default;
    virtual void showBackupBusy(const std::string& caption) = 0;
};

// The timer and the backup file of one main window.
class AutoBackup {
  public:
    AutoBackup(document::Document& doc, platform::Clock& clock, std::filesystem::path backupRoot,
               std::string runId);

    // Who writes the backup (none: no backup is written) and who shows it being written
    // (none: nothing shows); both must outlive their use here.
    void registerWriter(BackupWriter* writer) { writer_ = writer; }
    void registerBusy(BackupBusy* busy) { busy_ = busy; }

    // Minutes between backups; 0 switches auto-backup off. Settings key "Option/BackupTime".
    int16_t BackupInterval = 5;
    // The backup written last (or adopted at recovery); "" when there is none.
    std::string BackupFilePath;

    // Starts the timer with one tick a minute when BackupInterval is not 0, else stops it. The
    // tick count is kept.
    void restartTimer();
    void stopTimer();
    bool timerActive() const;
    // The handler of each tick.
    void Timer1_Timer();
    // Writes the backup now (the tick's work once it decided a backup is due). True when it was
    // written.
    bool writeBackup();
    // Stops the timer, deletes the backup named by BackupFilePath (failures ignored; the path
    // is kept, callers clear it), restarts the timer.
    void KillBackUpFile();
    // KillBackUpFile and BackupFilePath = "".
    void discard();

    // The tick counter: 0 before the first tick, 1..BackupInterval minutes counted, -1 while a
    // backup is written.
    int16_t tickCounter() const { return tickCounter_; }
    const std::filesystem::path& backupRoot() const { return backupRoot_; }
    const std::string& runId() const { return runId_; }
    // The path a backup written now would get.
    std::filesystem::path currentBackupPath() const;

  private:
    BackupWriter* writer_ = nullptr;
    BackupBusy* busy_ = nullptr;
    document::Document& doc_;
    platform::Clock& clock_;
    std::filesystem::path backupRoot_;
    std::string runId_;
    std::unique_ptr<platform::Timer> timer_;
    int16_t tickCounter_ = 0;
    bool lastWriteFailed_ = false;
};

}  // namespace plenova::shell
