/*
 * Turns the user's commands on the registration list into ClipFile_ReadWrite calls, where mode "I"
 * reads, "O" writes and -1 means success. FileOptionFlg and path_ decide the file through
 * source(), so both have to be right before a read or write. Registering, overwriting and renaming
 * change `list` in memory first and then call write(), whose reread on failure takes the change
 * back. The date helpers convert between calendar dates and the day numbers stored with the
 * entries.
 */
#include "billboards/registration_list.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "document/file_helpers.h"

namespace plenova::billboards {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// Days since 1970-01-01 of a civil date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so that the leap day comes last; January and February belong
    // to the year before.
    y -= m <= 2;
    // Integer division rounds toward zero, so negative years are shifted by 399 to round down to
    // their 400-year block.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year. The -3 wraps as unsigned and still gives the right month:
    // December is 9, and (153·9 + 2) / 5 = 275 days lie between 1 March and 1 December.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years; both must use the same shift and
// block length.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February get back the year that the March-based count took from them.
    y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

// This is -25569, so that 1970-01-01 has the day number 25569.
const int64_t kOleEpoch = DaysFromCivil(1899, 12, 30);

bool SamePath(const std::string& a, const std::string& b) {
    std::error_code ec;
    // Different spellings of one file count as the same path. When the files cannot be compared,
    // for example because one does not exist, the error goes into ec and the texts decide.
    if (std::filesystem::equivalent(a, b, ec)) return true;
    return a == b;
}

}  // namespace

int32_t OleDayNumber(int year, int month, int day) {
    return static_cast<int32_t>(
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kOleEpoch);
}

std::string RegistrationDateText(int32_t day, float time) {
    int y = 0, m = 0, d = 0;
    CivilFromDays(static_cast<int64_t>(day) + kOleEpoch, y, m, d);
    // 0.5 is half a day, 43200 seconds, and shows 12:00; 45000 is taken as seconds and shows
    // 12:30.
    double seconds = time < 1.0f ? time * 86400.0 : time;
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    // The remainder keeps the hour below 24: 86400 shows 00:00. Seconds are cut off, not rounded.
    const long total = static_cast<long>(seconds) % 86400;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02ld:%02ld", y, m, d, total / 3600,
                  (total / 60) % 60);
    return buf;
}

std::string RegistrationNumberText(int k) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%6d", k);
    return buf;
}

// ---------------------------------------------------------------------------------------------

void ObjectRegistration::checkImportPath() {
    // path_ refers to the string the caller passed in, so clearing it forgets the file there too.
    if (!path_.empty() && !document::File_Exists(path_)) path_.clear();
}

bool ObjectRegistration::readList() {
    const bool ok =
        document::ClipFile_ReadWrite(clip_, list, ctx_, "I", "HOZONLIST", 0, 0, source(), "") == -1;
    // Whatever a failed read left in the list is dropped, so that no half-read entries are shown.
    if (!ok) list.clear();
    return ok;
}

void ObjectRegistration::useDefaultList() {
    FileOptionFlg = 0;
    readList();
}

bool ObjectRegistration::useRegistrationFile() {
    if (!path_.empty() && document::File_Exists(path_)) {
        FileOptionFlg = 1;
        if (readList()) return true;
    }
    // The path is dropped only when its file is gone. A file that exists but could not be read
    // keeps its path, and the file dialog then starts from it.
    if (!path_.empty() && !document::File_Exists(path_)) path_.clear();
    if (chooseFile()) return true;
    // A cancelled dialog may leave FileOptionFlg at 1 from the failed read above, so the source is
    // set back here.
    useDefaultList();
    return false;
}

platform::FileDialogRequest ObjectRegistration::fileRequest(const std::string& title) const {
    platform::FileDialogRequest r;
    r.title = title;
    r.initialName = path_;
    r.initialDir = path_.empty() ? DataDir : document::Get_PathFolder(path_);
    r.filters = {{kRegistrationFilter, {"*.ZVO", "*.zvo"}}};
    r.defaultSuffix = "ZVO";
    return r;
}

bool ObjectRegistration::chooseFile() {
    const auto chosen = ui_.openFile(fileRequest(kOpenTitle));
    if (!chosen || chosen->empty()) return false;
    // The chosen file is read into a local list; path_ and the list take over its contents only
    // once the read has succeeded.
    document::RegistrationList read;
    if (document::ClipFile_ReadWrite(clip_, read, ctx_, "I", "HOZONLIST", 0, 0, *chosen, "") !=
        -1) {
        useDefaultList();
        return false;
    }
    list = std::move(read);
    path_ = *chosen;
    FileOptionFlg = SamePath(*chosen, ctx_.ClipObjPath) ? 0 : 1;
    return true;
}

bool ObjectRegistration::load(int16_t k) {
    if (k < 1 || k > list.ZuFileNum) return false;
    return document::ClipFile_ReadWrite(clip_, list, ctx_, "I", "HOZONLIST", k, 0, source(), "") ==
           -1;
}

std::string ObjectRegistration::defaultNewName() const {
    return kDefaultRegistrationName + std::to_string(list.ZuFileNum + 1);
}

// Entry numbers start at 1, so the default `except` of 0 leaves out no entry.
bool ObjectRegistration::hasName(const std::string& name, int16_t except) const {
    for (int32_t k = 1; k <= list.ZuFileNum; ++k)
        if (k != except && list.ZuFileName.contains(k) && list.ZuFileName(k) == name) return true;
    return false;
}

void ObjectRegistration::stampNow(int16_t k) {
    const platform::LocalTime t = clock_.localTime();
    list.ZuFileDate(k) = OleDayNumber(t.year, t.month, t.day);
    // 14:05:09 is stored as 50709. Whole seconds of a day are exact in a float, and midnight's 0
    // reads the same as seconds or as a fraction.
    list.ZuFileTime(k) = static_cast<float>(t.hour * 3600 + t.minute * 60 + t.second);
}

bool ObjectRegistration::write(int16_t p, int16_t q, const std::string& target) {
    const std::string src = source();
    // An empty target writes back to the source itself. p names the entry to store from the clip
    // buffer and q the entry to delete; 0 names none.
    if (document::ClipFile_ReadWrite(clip_, list, ctx_, "O", "HOZONLIST", p, q, src,
                                     target.empty() ? src : target) == -1)
        return true;
    ui_.message(kMsgSaveFailed, "", MsgButtons::Ok, MsgIcon::None);
    readList();
    return false;
}

int16_t ObjectRegistration::registerNew() {
    const auto name = ui_.inputBox(kMsgNewNamePrompt, kNewNameTitle, defaultNewName());
    if (!name || name->empty()) return 0;
    if (hasName(*name)) {
        ui_.message(kMsgDuplicateName, "", MsgButtons::Ok, MsgIcon::Exclamation);
        return 0;
    }
    // The entry is appended and stamped before writing, since the list is what gets written. If
    // the write fails, the reread in write() removes it again.
    const int16_t k = list.append(*name, 0, 0);
    stampNow(k);
    return write(k, 0, "") ? k : 0;
}

bool ObjectRegistration::overwrite(int16_t k) {
    if (k < 1 || k > list.ZuFileNum) {
        ui_.message(kMsgChooseOverwrite, "", MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    const std::string q = "【No." + std::to_string(k) + " " + list.ZuFileName(k) +
                          "】に上書きします。よろしいですか?";
    if (ui_.message(q, "", MsgButtons::OkCancel, MsgIcon::None) != MsgAnswer::Ok) return false;
    stampNow(k);
    return write(k, 0, "");
}

bool ObjectRegistration::rename(int16_t k) {
    if (k < 1 || k > list.ZuFileNum) return false;
    const auto name = ui_.inputBox(kMsgRenamePrompt, "登録名称の変更(No." + std::to_string(k) + ")",
                                   list.ZuFileName(k));
    if (!name || name->empty()) return false;
    if (hasName(*name, k)) {
        ui_.message(kMsgDuplicateRename, "", MsgButtons::Ok, MsgIcon::None);
        return false;
    }
    list.ZuFileName(k) = *name;
    // With p and q both 0, no entry is stored or deleted and the changed name goes out with the
    // list.
    return write(0, 0, "");
}

bool ObjectRegistration::remove(int16_t k) {
    if (k < 1 || k > list.ZuFileNum) return false;
    const std::string q = "選択された登録図(No." + std::to_string(k) + " " + list.ZuFileName(k) +
                          ")を削除します。\rよろしいですか?";
    if (ui_.message(q, "", MsgButtons::OkCancel, MsgIcon::None) != MsgAnswer::Ok) return false;
    // The entry is not taken out of the list in memory here; the reread below brings in the new
    // numbering.
    if (!write(0, k, "")) return false;
    return readList();
}

bool ObjectRegistration::saveAs() {
    const auto chosen = ui_.saveFile(fileRequest(kSaveAsTitle));
    if (!chosen || chosen->empty()) return false;
    // The default list is named by its file, so that the chosen target is the one written.
    const std::string src = FileOptionFlg == 1 ? path_ : ctx_.ClipObjPath;
    // This goes past write(), so a failure leaves the list, path_ and the source as they were,
    // without a reread.
    if (document::ClipFile_ReadWrite(clip_, list, ctx_, "O", "HOZONLIST", 0, 0, src, *chosen) !=
        -1) {
        ui_.message(kMsgSaveFailed, "", MsgButtons::Ok, MsgIcon::None);
        return false;
    }
    path_ = *chosen;
    FileOptionFlg = SamePath(*chosen, ctx_.ClipObjPath) ? 0 : 1;
    return true;
}

}  // namespace plenova::billboards
