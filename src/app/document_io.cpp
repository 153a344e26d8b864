#include "app/document_io.h"

#include "app/shell.h"
#include "app/version.h"

namespace plenova::app {

// The document file reader and writer are not part of this program yet: reading and writing
// refuse with the reader's error text, and nothing is changed.
void InstallDocumentFileHooks(Shell& shell) {
    shell.hooks.DataFile_Read = [](Shell& s, const std::string& path, document::Document&) {
        s.ui.message("読み込みエラー", kAppTitle, platform::MsgButtons::Ok,
                     platform::MsgIcon::Exclamation);
        return false;
    };
    shell.hooks.DataFile_Write = [](Shell& s, const std::string& path, const document::Document&) {
        s.ui.message("書き込みエラー", kAppTitle, platform::MsgButtons::Ok,
                     platform::MsgIcon::Exclamation);
        return false;
    };
}

}  // namespace plenova::app
