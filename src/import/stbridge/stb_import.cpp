#include "import/stbridge/stb_import.h"

#include <filesystem>

#include "import/members/member_file.h"

namespace plenova::import::stbridge {

int16_t Stb_Import(StbSession& s, StbImportHost& host, const std::string& path) {
    if (!host.target || !host.target->newDocument()) return 0;
    const StbReadContext ctx{host.ui, host.appTitle};
    if (!Stb_Convert(s, ctx, path)) return 0;
    const std::string handOff = (std::filesystem::path(host.runFolder) / kHandOffFileName).string();
    if (!members::Mem_FileWrite(host.ui, handOff, s.out, members::MemFileLayout::WithParapets))
        return 0;
    members::MemTables built;
    const int16_t read = members::Mem_FileRead(host.ui, handOff, host.appTitle, built);
    std::error_code ec;
    std::filesystem::remove(handOff, ec);  // an error here is ignored
    if (!read) return 0;
    host.target->buildObjects(built);
    return -1;
}

int16_t Stb_FileOpenDlg(platform::Ui& ui, std::string& file, std::string& folder) {
    platform::FileDialogRequest req;
    req.title = kOpenDialogTitle;
    req.initialDir = folder;
    req.filters = {{kOpenDialogFilter, {"*.STB", "*.stb"}}};
    const auto chosen = ui.openFile(req);
    if (!chosen || chosen->empty()) {
        file.clear();
        return 0;
    }
    file = *chosen;
    folder = std::filesystem::path(file).parent_path().string();
    return -1;
}

int16_t Stb_ImportMenu(StbSession& s, StbImportHost& host, const std::string& chosenFile) {
    if (chosenFile.empty()) return 0;  // nothing chosen: the document stays
    return Stb_Import(s, host, chosenFile);
}

}  // namespace plenova::import::stbridge
