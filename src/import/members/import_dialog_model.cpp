/*
 * Maps grid cells to the settings they edit and maintains the list of recent data folders. A click
 * yields an ImpCellTarget whose pointers lead into the caller's ImportSettings, so writing through
 * them changes the settings directly. The recent list stores paths of main input files while
 * callers pass folders; ImpEntryFolder and ImpMainInputFile convert between the two. Browsing
 * pushes a folder onto the list only after its main input has been found.
 */
#include "import/members/import_dialog_model.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "document/file_helpers.h"

namespace plenova::import::members {

namespace fs = std::filesystem;

namespace {

bool IsFolder(const std::string& p) {
    // With the error_code overload, a path that cannot be queried counts as no folder instead of
    // throwing.
    std::error_code ec;
    return !p.empty() && fs::is_directory(fs::path(p), ec);
}
std::string Join(const std::string& folder, const char* name) {
    return (fs::path(folder) / name).string();
}

}  // namespace

// The count includes header row 0, so the last row is 17 in ST-Bridge mode and 15 otherwise.
int ImpGridRowCount(bool stbMode) {
    return stbMode ? 18 : 16;
}

std::vector<std::string> ImpGridHeader() {
    return {"表示", "オブジェクト", "塗り色", "線色/ﾌｫﾝﾄ"};
}

std::string ImpGridRowName(int row) {
    if (row == 1) return "通り線";
    if (row == 2) return "通り名";
    if (row >= 3 && row < 3 + kImportKindCount) return kImportKinds[row - 3].key;
    return {};
}

ImportKindStyle* ImpGridKind(ImportSettings& s, int row) {
    if (row < 3 || row >= 3 + kImportKindCount) return nullptr;
    // The table entry holds a pointer to member, so the result points into s.Style and is valid
    // only as long as s is.
    return &(s.Style.*(kImportKinds[row - 3].kind));
}

ImpCellTarget ImpGridClick(ImportSettings& s, int row, int column, bool stbMode) {
    ImpCellTarget t;
    if (row < 1 || row >= ImpGridRowCount(stbMode) || column < 2 || column > 3) return t;
    if (row == 1) {
        if (column == 3) return t;  // the "-" cell
        t = {ImpCellEdit::Colour, &s.Style.GridLineCr, nullptr, "ペイント設定"};
    } else if (row == 2) {
        if (column == 3)
            t.edit = ImpCellEdit::Font;
        else
            t = {ImpCellEdit::Colour, &s.Font.ImpFontColor, nullptr, "ペイント設定"};
    } else {
        // k is used without a null test, so the row counts in ImpGridRowCount must not exceed 3 +
        // kImportKindCount; change the two together.
        ImportKindStyle* k = ImpGridKind(s, row);
        if (column == 2)
            t = {ImpCellEdit::ColourAndStyle, &k->PaintCr, &k->PaintStyle, "ペイント設定"};
        else
            t = {ImpCellEdit::Colour, &k->LineCr, nullptr, "線色設定"};
    }
    return t;
}

std::string ImpEntryFolder(const std::string& entry) {
    return fs::path(entry).parent_path().string();
}

std::string ImpMainInputFile(const std::string& folder) {
    return document::FindFileNoCase(folder, kImpMainInput);
}

// The returned folders run parallel to the compacted list: folder i belongs to entry i. An entry
// that passes File_Exists is kept as written; otherwise its folder is searched, and an entry
// without a folder part is dropped.
std::vector<std::string> ImpCompactRecent(ImportSettings& s) {
    std::vector<std::string> kept, folders;
    for (const std::string& e : s.ImpRecentFiles) {
        const std::string folder = ImpEntryFolder(e);
        std::string input = document::File_Exists(e) ? e
                            : folder.empty()         ? std::string()
                                                     : ImpMainInputFile(folder);
        if (input.empty()) continue;
        kept.push_back(std::move(input));
        folders.push_back(folder);
    }
    s.ImpRecentFiles = std::move(kept);
    return folders;
}

void ImpRecentPush(ImportSettings& s, const std::string& folder) {
    auto& list = s.ImpRecentFiles;
    const auto it = std::find_if(list.begin(), list.end(), [&](const std::string& e) {
        return ImpEntryFolder(e) == folder;  // exact, case-sensitive
    });
    // Erasing the old entry before inserting turns the push into a move to the front.
    if (it != list.end()) list.erase(it);
    const std::string input = ImpMainInputFile(folder);
    // When the lookup finds nothing, the standard file name is joined on, so that the entry still
    // leads back to its folder.
    list.insert(list.begin(), input.empty() ? Join(folder, kImpMainInput) : input);
    if (list.size() > static_cast<std::size_t>(kImpRecentFileMax)) list.resize(kImpRecentFileMax);
}

void ImpRecentSelect(ImportSettings& s, std::size_t index) {
    auto& list = s.ImpRecentFiles;
    if (index == 0 || index >= list.size()) return;
    // Rotating only the range up to and including index keeps the order of the others: [a, b, c,
    // d] with index 2 becomes [c, a, b, d].
    std::rotate(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(index),
                list.begin() + static_cast<std::ptrdiff_t>(index) + 1);
}

std::string ImpColAngleFile(const std::string& folder) {
    std::string file = document::FindFileNoCase(folder, kImpColAngle5);
    return file.empty() ? document::FindFileNoCase(folder, kImpColAngle4) : file;
}

std::string ImpBrowseStart(const std::string& current, const std::string& fallback) {
    if (IsFolder(current)) return current;
    if (IsFolder(kImpDefaultDataDir)) return kImpDefaultDataDir;
    return fallback;
}

std::optional<ImpFolderChoice> ImpBrowseFolder(platform::Ui& ui, ImportSettings& s,
                                               const std::string& start) {
    const std::optional<std::string> folder = ui.chooseFolder(kImpBrowseTitle, start);
    if (!folder || folder->empty()) return std::nullopt;
    if (ImpMainInputFile(*folder).empty()) {
        ui.message(kImpNoInputMessage, "", platform::MsgButtons::Ok,
                   platform::MsgIcon::Exclamation);
        return std::nullopt;
    }
    ImpRecentPush(s, *folder);
    return ImpFolderChoice{*folder, ImpColAngleFile(*folder)};
}

}  // namespace plenova::import::members
