#pragma once
// Where auto-backups of documents live and how a leftover one is found at start.
//
// Each backup keeps the document format and the name rule of the program: the document's file
// name less its extension (or "新規データ(" + YYMMDD + ")" for an unnamed document) followed by
// "～バックアップ.$PN". It lies in a sub-folder of the backup folder named by a hash of the
// document's full path (or by the run for an unnamed document), beside a text file holding the
// original path, so that equal file names in different folders do not collide and recovery can
// propose the original folder. No Qt here.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/clock.h"

namespace plenova::app {

inline constexpr const char* kBackupSuffix = "～バックアップ.$PN";
inline constexpr const char* kBackupExtension = ".$PN";
inline constexpr const char* kBackupOriginFile = "origin.txt";

// "site～バックアップ.$PN" for ".../site.ZVQ"; "新規データ(200323)～バックアップ.$PN" for an
// unnamed document on 2020-03-23.
std::string BackupFileName(const std::string& docPath, const platform::LocalTime& today);
// The sub-folder of a document's backups: "doc-" + a hash of the path, or "new-" + runId.
std::filesystem::path BackupFolderFor(const std::filesystem::path& backupRoot,
                                      const std::string& docPath, const std::string& runId);
// The backup file of a document (folder and name above).
std::filesystem::path BackupPathFor(const std::filesystem::path& backupRoot,
                                    const std::string& docPath, const std::string& runId,
                                    const platform::LocalTime& today);
// Records the original path beside a backup (empty for an unnamed document).
bool WriteBackupOrigin(const std::filesystem::path& backupFile, const std::string& docPath);

struct LeftoverBackup {
    std::filesystem::path file;  // the "*.$PN" file
    std::string originalPath;    // the document it was written for; empty when unnamed
};
// The first backup file left under the backup folder (sub-folders in name order), if any.
std::optional<LeftoverBackup> FindLeftoverBackup(const std::filesystem::path& backupRoot);

// Deletes a backup file, and its folder once nothing but the origin note is left. Failures are
// ignored; an empty path does nothing.
void KillBackUpFile(const std::filesystem::path& backupFile);

// The name the save dialog proposes for a backup: its file name with the backup suffix
// replaced by ".ZVQ" ("site～バックアップ.$PN" gives "site.ZVQ").
std::string BackupSaveName(const std::filesystem::path& backupFile);

}  // namespace plenova::app
