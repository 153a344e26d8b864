#pragma once
// The system clipboard through QClipboard.

#include <QImage>

#include "platform/clipboard.h"

class QMimeData;

namespace plenova::platform {

// A picture offered on the clipboard. `offered` is false when the clipboard holds no picture;
// `image` is null when it offers one that cannot be read.
struct ClipboardImage {
    bool offered = false;
    QImage image;
};

// The picture in `data`. Our own picture put on the clipboard in this process (`ours`) is taken
// as it is; any other is taken as the bytes of an image format it offers (PNG, then BMP, then
// the others) and decoded through DecodeQImage, so damaged or oversized bytes are refused under
// the same checks as a picture file rather than decoded by Qt's clipboard, which hangs on a
// truncated BMP declaring millions of rows.
ClipboardImage ImageFromMimeData(const QMimeData* data, bool ours);

// The system clipboard's picture, read as ImageFromMimeData does. Every clipboard picture the
// program pastes is read through this.
ClipboardImage ReadClipboardImage();

class QtClipboard : public Clipboard {
  public:
    void clear() override;
    std::string text() override;
    void setText(const std::string& text) override;
    std::optional<Image> image() override;
    void setImage(const Image& image) override;
};

}  // namespace plenova::platform
