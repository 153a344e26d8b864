// Feeds arbitrary bytes as a picture another program put on the clipboard (image data of any
// format Qt reads, offered as PNG and as JPEG) and pastes it as the page background and as the
// start dialog's background: the program reads the clipboard's bytes as it reads any picture
// another program offers (ImageFromMimeData, through the picture decoder's checks) and keeps it as
// a JPEG of the best quality made in memory from that one reading, or as the offered JPEG file's
// own bytes (ClipboardPictureAsJpeg); both the page and the start dialog later show that JPEG
// through the picture decoder. A picture read has at most the pixels its bytes can carry (and the
// limit's), as a picture file has. The background is placed on a fresh page. A JPEG kept must
// decode at the picture's size (or be refused by the decoder's pixel limit alone: a real JPEG
// always carries its pixels), and the background must lie inside the page.

#include <QByteArray>
#include <QImage>
#include <QMimeData>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "document/document.h"
#include "draw/pictures.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_image_codec.h"
#include "shell/background_commands.h"

using namespace plenova;

namespace {

long long Pixels(QSize s) {
    return static_cast<long long>(s.width()) * s.height();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QMimeData offered;
    offered.setData(QStringLiteral("image/png"), bytes);
    const platform::ClipboardImage read = platform::ImageFromMimeData(&offered, false);
    if (!read.offered) std::abort();
    // The bytes can carry no more pixels than a picture file of their size.
    if (!read.image.isNull() && Pixels(read.image.size()) > platform::PicturePixelsAllowed(size))
        std::abort();

    offered.setData(QStringLiteral("image/jpeg"), bytes);
    const platform::ClipboardJpeg kept =
        platform::ClipboardPictureAsJpeg(&offered, false, 100, draw::kSmallPictureSide);
    if (!kept.offered) std::abort();
    if (kept.size.isEmpty()) {
        if (!kept.jpeg.empty() || !kept.shown.isNull() || !read.image.isNull()) std::abort();
        return 0;  // "the clipboard's picture cannot be read"
    }
    if (Pixels(kept.size) > platform::PicturePixelsAllowed(size)) std::abort();
    const bool ownJpeg = kept.jpeg == std::vector<uint8_t>(data, data + size);
    if (!ownJpeg && (read.image.isNull() || kept.size != read.image.size())) std::abort();
    if (kept.shown.isNull() || kept.shown.width() > draw::kSmallPictureSide ||
        kept.shown.height() > draw::kSmallPictureSide)
        std::abort();
    if (kept.jpeg.empty()) return 0;  // "not converted"

    platform::PictureSize own;
    const QImage shown = platform::DecodeQImage(
        kept.jpeg,
        [](platform::PictureSize whole) {
            return platform::HalvedWithin(whole, draw::kSmallPictureSide);
        },
        &own);
    if (shown.isNull() != (Pixels(kept.size) > platform::QtImageCodec::kMaxPixels)) std::abort();
    if (!shown.isNull() && (own.width != kept.size.width() || own.height != kept.size.height()))
        std::abort();

    document::PageData page = document::MakeNewPage("1", 50000, 30000);
    shell::PictureFile picture;
    picture.bytes = kept.jpeg;
    picture.width = kept.size.width();
    picture.height = kept.size.height();
    shell::PlaceBackgroundPicture(page, picture);
    const document::PictureData& pic = page.Pic(1);
    if (!(pic.W > 0 && pic.H > 0 && pic.X >= 0 && pic.Y >= 0)) std::abort();
    if (pic.X + pic.W > page.Pic(0).W * 1.0001f || pic.Y + pic.H > page.Pic(0).H * 1.0001f)
        std::abort();
    return 0;
}
