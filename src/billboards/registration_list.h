#pragma once
// The object registration list: named object sets kept in the default list (inside the clip
// file) or in a registration file (*.ZVO) chosen by the user. Registering stores the clip
// buffer as a new or overwritten entry; loading puts an entry's objects into the clip buffer for
// pasting. Every change is written to the list's file at once through ClipFile_ReadWrite; a
// write that fails is reported and the list is read again from the file, so that it never shows
// entries the file does not hold.
//
// No Qt here.

#include <cstdint>
#include <string>

#include "document/clip_file.h"
#include "platform/clock.h"
#include "platform/ui.h"

namespace plenova::billboards {

inline constexpr const char* kRegistrationCaption = "オブジェクト登録リスト";
inline constexpr const char* kMsgNothingToRegister = "登録するオブジェクトを指定してください。";
inline constexpr const char* kMsgNoRegistrations = "※登録された描画データはありません。";
inline constexpr const char* kMsgNewNamePrompt = "登録名称を入力してください。";
inline constexpr const char* kNewNameTitle = "新規登録";
inline constexpr const char* kDefaultRegistrationName = "登録";
inline constexpr const char* kMsgDuplicateName =
    "入力された登録名と同じ名前での登録があります。\r別の名前を入力してください。";
inline constexpr const char* kMsgDuplicateRename =
    "入力された登録名と同じ名前での登録があります。その名称には変更できません";
inline constexpr const char* kMsgChooseOverwrite = "上書き保存するデータを選択してください。";
inline constexpr const char* kMsgRenamePrompt = "変更名称を入力してください。";
inline constexpr const char* kMsgSaveFailed = "指定のファィルには、保存できませんでした。";
inline constexpr const char* kOpenTitle = "登録オブジェクトファイルの選択(*.ZVO)";
inline constexpr const char* kSaveAsTitle = "名前をつけてオブジェクトファイルへ保存(*.ZVO)";
inline constexpr const char* kRegistrationFilter = "3DPNのｵﾌﾞｼﾞｪｸﾄ登録ﾌｧｲﾙ (*.ZVO)";

// The day number of a date (days since 30 December 1899).
int32_t OleDayNumber(int year, int month, int day);
// "yyyy/mm/dd hh:nn" of a day number and a time (seconds since midnight; a value below 1 is a
// fraction of a day).
std::string RegistrationDateText(int32_t day, float time);
// The entry number as the list shows it: right-aligned in 6 characters.
std::string RegistrationNumberText(int k);

// One registration list with its source, the clip buffer it stores and loads, and the path of
// the registration file (kept in the settings).
class ObjectRegistration {
  public:
    ObjectRegistration(document::ClipBuffer& clip, document::ClipFileContext ctx, platform::Ui& ui,
                       platform::Clock& clock, std::string& objImportPath)
        : clip_(clip), ctx_(std::move(ctx)), ui_(ui), clock_(clock), path_(objImportPath) {}

    document::RegistrationList list;
    // The source: 0 the default list, 1 the registration file.
    uint8_t FileOptionFlg = 0;
    // The data folder: where the file dialogs start while no registration file is known.
    std::string DataDir;

    const std::string& ObjImportPath() const { return path_; }
    // The file of the current source ("" names the default list to ClipFile_ReadWrite).
    std::string source() const { return FileOptionFlg == 1 ? path_ : std::string(); }

    // Opening: forgets a registration file that no longer exists.
    void checkImportPath();
    // Reads the list of the current source; false (empty list) when it could not be read.
    bool readList();
    // Switches to the default list and reads it.
    void useDefaultList();
    // Switches to the registration file: reads it when it exists, else asks for one
    // (chooseFile); false, back on the default list, when none could be read.
    bool useRegistrationFile();
    // Asks for a registration file and reads its list; on success it becomes the registration
    // file and the source follows it (the default list when the file is the clip file).
    bool chooseFile();

    // Loads entry k into the clip buffer.
    bool load(int16_t k);
    // "新規登録...": asks for a name; stores the buffer as a new entry. The new number, or 0.
    int16_t registerNew();
    // "上書き登録...": asks, then stores the buffer as entry k with a new date.
    bool overwrite(int16_t k);
    // "名前変更...".
    bool rename(int16_t k);
    // "削   除...": asks, then deletes entry k (later entries move up).
    bool remove(int16_t k);
    // "名前を付けてリストの保存...": writes the whole list to a chosen file, which becomes the
    // registration file.
    bool saveAs();

    // The name proposed for a new entry: "登録" + (count + 1).
    std::string defaultNewName() const;
    // True when an entry other than `except` has exactly this name.
    bool hasName(const std::string& name, int16_t except = 0) const;

  private:
    // Writes (mode "O") and on failure reports it and reads the list again.
    bool write(int16_t p, int16_t q, const std::string& target);
    void stampNow(int16_t k);
    platform::FileDialogRequest fileRequest(const std::string& title) const;

    document::ClipBuffer& clip_;
    document::ClipFileContext ctx_;
    platform::Ui& ui_;
    platform::Clock& clock_;
    std::string& path_;
};

}  // namespace plenova::billboards
