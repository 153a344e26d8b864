/*
 * Connects the shell's read and write hooks to one document file routine, which takes the
 * direction as "I" or "O". Both hooks give it the shell's ui and catalogue path and pass back only
 * success or failure.
 */
#include "app/document_io.h"

#include "app/shell.h"
#include "document/document_file.h"

namespace plenova::app {

void InstallDocumentFileHooks(Shell& shell) {
    shell.hooks.DataFile_Read = [](Shell& s, const std::string& path, document::Document& out) {
        document::DocFileContext ctx;
        ctx.ui = &s.ui;
        ctx.catalogueFile = s.paths.catalogueFile().string();
        const document::DocFileResult r = document::DataFile_ReadWrite("I", path, out, ctx);
        // A failed read skips this, so the sheet settings stay as they were.
        if (r.ok() && r.sheetDefaultsApplied) {
            s.settings.SheetColor = 12632256;
            s.settings.SheetStyle = 5;
        }
        return r.ok();
    };
    shell.hooks.DataFile_Write = [](Shell& s, const std::string& path, document::Document& doc) {
        document::DocFileContext ctx;
        ctx.ui = &s.ui;
        ctx.catalogueFile = s.paths.catalogueFile().string();
        return document::DataFile_ReadWrite("O", path, doc, ctx).ok();
    };
}

}  // namespace plenova::app
