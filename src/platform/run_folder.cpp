/*
 * Gives each run a private numbered folder, with a lock file beside the folder as the sign of
 * ownership. Create sweeps root for stale folders, then walks the numbers upward and keeps the
 * first lock it can take inside the returned object. From then on clear, remove and
 * createNumberedFolder act only while that lock is held.
 */
#include "platform/run_folder.h"

#include <cstdio>
#include <set>
#include <system_error>

namespace plenova::platform {

namespace fs = std::filesystem;

namespace {

std::string Numbered(std::string_view prefix, int n) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", n);
    return std::string(prefix) + digits;
}

fs::path LockPath(const fs::path& root, int n) {
    return root / (RunFolder::FolderName(n) + ".lock");
}

// The number of "run-NNN" or "run-NNN.lock", else 0.
int RunNumber(const std::string& name) {
    std::string_view s = name;
    if (!s.starts_with("run-")) return 0;
    s.remove_prefix(4);
    if (s.ends_with(".lock")) s.remove_suffix(5);
    // Exactly three digits are accepted, so "run-7" and "run-0007" give 0 and each number matches
    // only the name FolderName makes.
    if (s.size() != 3) return 0;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= RunFolder::MaxNumber ? n : 0;
}

}  // namespace

std::string RunFolder::FolderName(int number) {
    return Numbered("run-", number);
}

int RunFolder::RemoveStale(const fs::path& root) {
    // The numbers are gathered first because the loop below deletes entries under root. The set
    // also merges a folder and its lock file into one number.
    std::set<int> numbers;
    std::error_code ec;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (int n = RunNumber(it->path().filename().string())) numbers.insert(n);
    int removed = 0;
    for (int n : numbers) {
        FileLock lock;
        if (lock.tryAcquire(LockPath(root, n)) != FileLock::Result::Acquired) continue;
        // The folder goes while the lock is still held, so a starting instance cannot claim the
        // number halfway through the deletion.
        fs::remove_all(root / FolderName(n), ec);
        lock.removeAndRelease();
        ++removed;
    }
    return removed;
}

std::optional<RunFolder> RunFolder::Create(const fs::path& root, std::string* error) {
    std::error_code ec;
    fs::create_directories(root, ec);
    RemoveStale(root);
    std::string lastError = "every run folder number is in use";
    for (int n = 1; n <= MaxNumber; ++n) {
        FileLock lock;
        std::string lockError;
        auto result = lock.tryAcquire(LockPath(root, n), &lockError);
        if (result == FileLock::Result::Busy) continue;
        if (result == FileLock::Result::Failed) {
            lastError = lockError;
            break;  // the root itself is not writable
        }
        const fs::path folder = root / FolderName(n);
        fs::remove_all(folder, ec);  // what a stale run left and the clean-up could not remove
        // create_directory returns false for a folder that already exists, so a leftover that
        // could not be deleted sends the search on to the next number.
        if (!fs::create_directory(folder, ec) || ec) {
            lastError = "cannot create " + folder.string() + ": " + ec.message();
            continue;
        }
        RunFolder run;
        run.path_ = folder;
        run.number_ = n;
        // Moving the lock out of the loop's local keeps it held after this iteration ends.
        run.lock_ = std::move(lock);
        return run;
    }
    if (error) *error = lastError;
    return std::nullopt;
}

void RunFolder::clear() {
    if (!valid()) return;
    std::error_code ec;
    for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        // A separate error code lets the loop go on past an entry that cannot be deleted.
        fs::remove_all(it->path(), ignored);
    }
}

void RunFolder::remove() {
    if (!valid()) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
    lock_.removeAndRelease();
}

std::optional<fs::path> RunFolder::createNumberedFolder(std::string_view prefix) const {
    if (!valid()) return std::nullopt;
    for (int n = 1; n <= MaxNumber; ++n) {
        fs::path p = path_ / Numbered(prefix, n);
        std::error_code ec;
        // Creating is also the test for a free number: an existing "001" makes the call return
        // false and "002" is tried.
        if (fs::create_directory(p, ec) && !ec) return p;
    }
    return std::nullopt;
}

}  // namespace plenova::platform
