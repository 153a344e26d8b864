// Feeds arbitrary bytes as a picture another program put on the clipboard (image data of any
// format Qt reads) and pastes it as the page background and as the start dialog's background:
// the program reads the clipboard's bytes as it reads any picture another program offers
// (ImageFromMimeData, through the picture decoder's checks), keeps it as a JPEG of the best
// quality made in memory, and both the page and the start dialog later show that JPEG through
// the picture decoder. The background is placed on a fresh page. A JPEG made must decode at the
// picture's size (or be refused by the decoder's pixel limit alone: a real JPEG always carries
// its pixels), and the background must lie inside the page.

#include <QByteArray>
#include <QImage>
#include <QMimeData>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "document/document.h"
#include "draw/pictures.h"
#include "platform/clipboard.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_image_codec.h"
#include "shell/background_commands.h"

using namespace plenova;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    QMimeData offered;
    offered.setData(QStringLiteral("image/png"),
                    QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const platform::ClipboardImage read = platform::ImageFromMimeData(&offered, false);
    if (!read.offered) std::abort();
    const QImage& image = read.image;
    if (image.isNull()) return 0;  // "the clipboard's picture cannot be read"

    platform::MemoryClipboard clipboard;
    clipboard.setImage(platform::ImageFromQImage(image));
    platform::QtImageCodec codec;
    std::vector<uint8_t> jpeg;
    if (draw::CliptoJPEG(clipboard, codec, 100, jpeg) == 0) {
        if (!jpeg.empty()) std::abort();
        return 0;  // "not converted"
    }

    const QImage shown = platform::DecodeQImage(jpeg);
    const long long pixels = static_cast<long long>(image.width()) * image.height();
    if (shown.isNull() != (pixels > platform::QtImageCodec::kMaxPixels)) std::abort();
    if (!shown.isNull() && (shown.width() != image.width() || shown.height() != image.height()))
        std::abort();

    document::PageData page = document::MakeNewPage("1", 50000, 30000);
    shell::PictureFile picture;
    picture.bytes = std::move(jpeg);
    picture.width = image.width();
    picture.height = image.height();
    shell::PlaceBackgroundPicture(page, picture);
    const document::PictureData& pic = page.Pic(1);
    if (!(pic.W > 0 && pic.H > 0 && pic.X >= 0 && pic.Y >= 0)) std::abort();
    if (pic.X + pic.W > page.Pic(0).W * 1.0001f || pic.Y + pic.H > page.Pic(0).H * 1.0001f)
        std::abort();
    return 0;
}
