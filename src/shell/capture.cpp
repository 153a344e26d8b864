/*
 * Turns a mouse drag into a pixel rectangle, and carries out what is chosen for the picture cut
 * from it. The drag methods share the pressed corner and the dragging flag, so a band exists only
 * between press and release. Capture_Finish keeps no state: it copies, then prints or saves, and
 * only a completed save yields a path.
 */
#include "shell/capture.h"

#include <algorithm>

#include "document/file_helpers.h"
#include "shell/page_export.h"

namespace plenova::shell {

void CaptureDrag::press(int x, int y) {
    dragging_ = true;
    x0_ = x;
    y0_ = y;
}

std::optional<CaptureRect> CaptureDrag::band(int x, int y) const {
    if (!dragging_) return std::nullopt;
    // Either corner may be the pressed one: a press at (50, 40) with the pointer at (10, 90) gives
    // left 10, top 40, right 50, bottom 90.
    return CaptureRect{std::min(x0_, x), std::min(y0_, y), std::max(x0_, x), std::max(y0_, y)};
}

std::optional<CaptureRect> CaptureDrag::release(int x, int y) {
    // Taken before the flag is cleared, because band returns nothing once dragging_ is false.
    const std::optional<CaptureRect> r = band(x, y);
    dragging_ = false;
    if (!r || r->width() <= 0 || r->height() <= 0) return std::nullopt;
    return r;
}

std::optional<std::string> Capture_Finish(const platform::Image& picture, CaptureChoice choice,
                                          CaptureServices& services) {
    if (choice == CaptureChoice::None) return std::nullopt;
    // Without a window the picture is neither copied nor printed.
    struct NoWindow final : CaptureWindow {
        void copyToClipboard(const platform::Image&) override {}
        void printPicture(const platform::Image&) override {}
    } none;
    CaptureWindow& window = services.window ? *services.window : none;
    // Reached by Copy, Print and Save alike, so a cancelled save dialog does not undo the copy.
    window.copyToClipboard(picture);
    if (choice == CaptureChoice::Print) {
        window.printPicture(picture);
        return std::nullopt;
    }
    if (choice != CaptureChoice::Save) return std::nullopt;
    platform::FileDialogRequest r;
    r.title = kExportDialogTitle;
    r.initialName = kCaptureFileName;
    r.filters = {{"JPEGファイル(*.JPG,*.JPEG)", {"*.JPG", "*.JPEG", "*.jpg", "*.jpeg"}},
                 {"ビットマップファイル(*.BMP)", {"*.BMP", "*.bmp"}}};
    r.defaultSuffix = "JPG";
    const std::optional<std::string> path = services.ui.saveFile(r);
    if (!path || path->empty()) return std::nullopt;
    const std::vector<uint8_t> bytes = services.codec.encode(picture, ExportFormatOf(*path), 100);
    // A picture that could not be written is said so, rather than passed over in silence as
    // if it had been saved.
    if (bytes.empty() || !document::WriteFileAtomic(*path, bytes)) {
        services.ui.message(kExportWriteFailed, kCaptureTitle, platform::MsgButtons::Ok,
                            platform::MsgIcon::Exclamation);
        return std::nullopt;
    }
    return path;
}

}  // namespace plenova::shell
