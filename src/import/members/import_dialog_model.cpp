#include "import/members/import_dialog_model.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace plenova::import::members {

namespace fs = std::filesystem;

namespace {

bool IsFile(const std::string& p) {
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(fs::path(p), ec);
}
bool IsFolder(const std::string& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(fs::path(p), ec);
}
std::string Join(const std::string& folder, const char* name) {
    return (fs::path(folder) / name).string();
}

}  // namespace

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

std::vector<std::string> ImpCompactRecent(ImportSettings& s) {
    std::erase_if(s.ImpRecentFiles, [](const std::string& e) { return !IsFile(e); });
    std::vector<std::string> folders;
    for (const std::string& e : s.ImpRecentFiles) folders.push_back(ImpEntryFolder(e));
    return folders;
}

void ImpRecentPush(ImportSettings& s, const std::string& folder) {
    auto& list = s.ImpRecentFiles;
    const auto it = std::find_if(list.begin(), list.end(), [&](const std::string& e) {
        return ImpEntryFolder(e) == folder;  // exact, case-sensitive
    });
    if (it != list.end()) list.erase(it);
    list.insert(list.begin(), Join(folder, kImpMainInput));
    if (list.size() > static_cast<std::size_t>(kImpRecentFileMax)) list.resize(kImpRecentFileMax);
}

void ImpRecentSelect(ImportSettings& s, std::size_t index) {
    auto& list = s.ImpRecentFiles;
    if (index == 0 || index >= list.size()) return;
    std::rotate(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(index),
                list.begin() + static_cast<std::ptrdiff_t>(index) + 1);
}

std::string ImpColAngleFile(const std::string& folder) {
    for (const char* name : {"tv5.inp", "tv4.inp"})
        if (IsFile(Join(folder, name))) return Join(folder, name);
    return {};
}

std::string ImpBrowseStart(const std::string& current, const std::string& fallback) {
    if (IsFolder(current)) return current;
    if (IsFolder(kImpDefaultDataDir)) return kImpDefaultDataDir;
    return fallback;
}

}  // namespace plenova::import::members
