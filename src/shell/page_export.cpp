/*
 * Saves the current page as a picture: it asks for a file, has Page_Print draw the page on an
 * off-screen canvas, then encodes and writes the image. ExportState carries the folder and name
 * from one call to the next. It is updated as soon as the user has chosen, so the choice is
 * offered again even if the drawing or the writing fails.
 */
#include "shell/page_export.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "document/file_helpers.h"
#include "document/page_mapping.h"
#include "platform/printer.h"
#include "platform/text_helpers.h"
#include "shell/page_printing.h"

namespace plenova::shell {

namespace {

// Gives the index just after the last separator of either kind, or 0 for a bare name. The part
// before it therefore keeps its separator: "/a/plan.jpg" gives 3 and the folder "/a/".
size_t NameStart(const std::string& path) {
    const size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? 0 : cut + 1;
}

// The path less a real extension (a "." in the file name that is not its first character).
std::string WithoutExtension(const std::string& path) {
    const size_t start = NameStart(path);
    const size_t dot = path.find_last_of('.');
    // A dot before the file name belongs to a folder, and one at its start is part of the name, so
    // "/a.b/plan" and "/a/.jpg" come back whole.
    if (dot == std::string::npos || dot <= start) return path;
    return path.substr(0, dot);
}

}  // namespace

platform::ImageFormat ExportFormatOf(const std::string& path) {
    const size_t start = NameStart(path);
    const size_t dot = path.find_last_of('.');
    // Unlike WithoutExtension, this counts a dot at the very start of the name, so ".bmp" asks for
    // a bitmap. A dot in a folder name is ignored, and the case of the extension does not matter.
    if (dot == std::string::npos || dot < start) return platform::ImageFormat::Jpeg;
    return platform::AsciiUpper(path.substr(dot + 1)) == "BMP" ? platform::ImageFormat::Bmp
                                                               : platform::ImageFormat::Jpeg;
}

std::string Menu_Export(ExportState& state, ExportContext& ctx) {
    const document::Document& doc = ctx.doc;
    if (!doc.hasPage(doc.CurPageNo)) return {};
    // The document's folder is only the first suggestion; once an export has set ExportDir, that
    // folder is used instead.
    if (state.ExportDir.empty() && !doc.DocFilePath.empty())
        state.ExportDir = doc.DocFilePath.substr(0, NameStart(doc.DocFilePath));
    if (state.ExportFileName.empty()) {
        if (!doc.DocFilePath.empty()) {
            state.ExportFileName = WithoutExtension(doc.DocFilePath);
        } else {
            const platform::LocalTime t = ctx.clock.localTime();
            char today[16];
            // The year is cut to two digits, so 2025 gives "25", and month and day are padded to
            // two.
            std::snprintf(today, sizeof today, "%02d%02d%02d", t.year % 100, t.month, t.day);
            state.ExportFileName = ctx.dataDir + "/新規データ(" + today + ")";
        }
    }
    platform::FileDialogRequest r;
    r.title = kExportDialogTitle;
    r.initialDir = state.ExportDir.empty() ? ctx.dataDir : state.ExportDir;
    // ExportFileName may hold a full path, so folder and extension are taken off for the dialog:
    // "/a/plan.BMP" is offered as "plan".
    r.initialName = WithoutExtension(state.ExportFileName.substr(NameStart(state.ExportFileName)));
    r.filters = {{"JPEGファイル(*.JPG,*.JPEG)", {"*.JPG", "*.JPEG", "*.jpg", "*.jpeg"}},
                 {"ビットマップファイル(*.BMP)", {"*.BMP", "*.bmp"}}};
    r.defaultSuffix = "JPG";
    const std::optional<std::string> chosen = ctx.ui.saveFile(r);
    if (!chosen || chosen->empty()) return {};
    const std::string path = *chosen;
    state.ExportFileName = path;
    state.ExportDir = path.substr(0, NameStart(path));

    // The picture: an A3 sheet at 96 dpi (15 twips a pixel).
    const int w = kExportPictureWidthTwips / 15, h = kExportPictureHeightTwips / 15;
    // The integer division drops the fractions, which gives a picture of 1509 by 1083 pixels.
    std::unique_ptr<platform::Canvas> picture =
        ctx.pictures ? ctx.pictures->makePicture(w, h) : nullptr;
    if (!picture) return {};
    picture->setBackColor(0xFFFFFF);
    picture->clear();
    int32_t paperW = kExportPictureWidthTwips, paperH = kExportPictureHeightTwips;
    document::Get_PaperPrintSize(platform::kPaperA3, platform::kOrientationLandscape, paperW,
                                 paperH);
    // Page_Print sets the current page and works through a workspace, so it gets a PrintSource
    // with its own copy and the document here stays unchanged.
    PrintSource source(doc, ctx.planWidth, ctx.planHeight);
    PagePrintArgs a;
    a.sPage = doc.CurPageNo;
    a.TPage = doc.DocPageCount;
    a.YohakuTop = doc.Print.PrintYohakuTop;
    a.YohakuLeft = doc.Print.PrintYohakuLeft;
    a.YohakuBottom = doc.Print.PrintYohakuBottom;
    a.YohakuRight = doc.Print.PrintYohakuRight;
    a.PaperWidth = paperW;
    a.PaperHeight = paperH;
    a.Hiritsu = 0.8f;
    a.now = ctx.clock.localTime();
    Page_Print(source, ctx.host, *picture, a);

    const platform::Image image = picture->toImage();
    const std::vector<uint8_t> bytes = ctx.codec.encode(image, ExportFormatOf(path), 100);
    // An empty result from the encoder stops before the writer is called, so an existing file of
    // that name is not replaced by an empty one.
    if (bytes.empty() || !document::WriteFileAtomic(path, bytes)) {
        ctx.ui.message(kExportWriteFailed, kExportDialogTitle, platform::MsgButtons::Ok,
                       platform::MsgIcon::Exclamation);
        return {};
    }
    return path;
}

}  // namespace plenova::shell
