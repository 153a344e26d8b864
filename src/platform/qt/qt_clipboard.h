#pragma once
// The system clipboard through QClipboard.

#include <QImage>
#include <QSize>
#include <cstdint>
#include <vector>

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

// The clipboard's picture as the program keeps a pasted picture: the bytes of a JPEG file of it at
// `quality` (`jpeg`, empty when it could not be made), its own size (`size`, invalid when the
// picture cannot be read) and, when `shownSide` > 0, the picture to show, at most `shownSide`
// pixels on its longer side (halved as often as that takes). A picture offered as a JPEG file
// keeps that file's bytes as they are, checked by decoding it at the size shown: it is not decoded
// whole and encoded again. Any other is read once as ImageFromMimeData reads it and encoded from
// that reading.
struct ClipboardJpeg {
    bool offered = false;
    std::vector<uint8_t> jpeg;
    QSize size;
    QImage shown;
};
ClipboardJpeg ClipboardPictureAsJpeg(const QMimeData* data, bool ours, int quality, int shownSide);
// The system clipboard's picture, as ClipboardPictureAsJpeg keeps it.
ClipboardJpeg ReadClipboardJpeg(int quality, int shownSide);

class QtClipboard : public Clipboard {
  public:
    void clear() override;
    std::string text() override;
    void setText(const std::string& text) override;
    bool hasImage() override;
    std::optional<Image> image() override;
    void setImage(const Image& image) override;
};

}  // namespace plenova::platform
