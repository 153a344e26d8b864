/*
 * Moves text and pictures between the program and the system clipboard. Reading a picture starts
 * from the mime data and a flag telling whether this process owns it. A JPEG or PNG from another
 * program is first handled as encoded bytes, and whatever those two paths do not accept falls
 * through to a general read that yields a decoded QImage. The class's own image reading uses that
 * same general read, so it returns pixels and not a file.
 */
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QStringList>
#include <algorithm>
#include <span>

#include "platform/qt/qt_image_codec.h"

namespace plenova::platform {

ClipboardImage ImageFromMimeData(const QMimeData* data, bool ours) {
    if (!data) return {};
    // The offered image formats, lossless ones first.
    QStringList formats;
    // The order of this list is the order of the decoding attempts below: with JPEG, BMP and PNG
    // on offer, PNG is tried first, then BMP, then JPEG.
    for (const char* lossless : {"image/png", "image/bmp"})
        if (data->hasFormat(QLatin1String(lossless))) formats << QLatin1String(lossless);
    for (const QString& format : data->formats())
        if (format.startsWith(QLatin1String("image/")) && !formats.contains(format))
            formats << format;
    // A picture put on the clipboard in this process is held as a QImage. Another program's
    // picture comes only as bytes of an image format (Qt offers its QImage by decoding them),
    // so a QImage offered without them is ours even where the platform cannot tell the owner.
    static const QString kQtImage = QStringLiteral("application/x-qt-image");
    if (data->hasFormat(kQtImage) && (ours || formats.isEmpty()))
        return {true, qvariant_cast<QImage>(data->imageData())};
    if (formats.isEmpty()) return {};
    for (const QString& format : formats) {
        const QByteArray bytes = data->data(format);
        const QImage image = DecodeQImage(std::span<const uint8_t>(
            reinterpret_cast<const uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
        // A format that fails to decode does not end the search; the next one offered is tried.
        if (!image.isNull()) return {true, image};
    }
    return {true, {}};
}

ClipboardJpeg ClipboardPictureAsJpeg(const QMimeData* data, bool ours, int quality, int shownSide) {
    ClipboardJpeg out;
    // The limit is kept at 1 or more because the JPEG path decodes even when no picture to show is
    // wanted (`shownSide` 0), as its check of the file.
    const auto shownSize = [shownSide](PictureSize own) {
        return HalvedWithin(own, std::max(shownSide, 1));
    };
    static const QString kJpeg = QStringLiteral("image/jpeg");
    if (data && !ours && data->hasFormat(kJpeg)) {
        const QByteArray bytes = data->data(kJpeg);
        const std::span<const uint8_t> file(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                            std::size_t(bytes.size()));
        PictureSize own;
        // The length test comes first, so that the three bytes may be indexed. Data labelled JPEG
        // without the FF D8 FF start skips this path and is left to the general read.
        const bool jpegFile =
            file.size() > 3 && file[0] == 0xFF && file[1] == 0xD8 && file[2] == 0xFF;
        const QImage shown = jpegFile ? DecodeQImage(file, shownSize, &own) : QImage();
        if (!shown.isNull()) {
            out.offered = true;
            out.jpeg.assign(file.begin(), file.end());
            // The size is that of the full picture, while `shown` may be smaller, so it cannot be
            // taken from `shown`.
            out.size = QSize(own.width, own.height);
            if (shownSide > 0) out.shown = shown;
            return out;
        }
    }
    // Another program's PNG becomes the JPEG row by row: a large picture is never held whole.
    static const QString kPng = QStringLiteral("image/png");
    if (data && !ours && data->hasFormat(kPng)) {
        const QByteArray bytes = data->data(kPng);
        const std::span<const uint8_t> file(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                            std::size_t(bytes.size()));
        QSize own;
        std::vector<uint8_t> jpeg = PngAsJpeg(file, quality, &own);
        const QImage shown = jpeg.empty() || shownSide <= 0 ? QImage()
                                                             : DecodeQImage(file, shownSize);
        // Both results must succeed when a picture to show is wanted. If only the JPEG was made,
        // it is dropped and the general read starts afresh, with `out` still untouched.
        if (!jpeg.empty() && (shownSide <= 0 || !shown.isNull())) {
            out.offered = true;
            out.jpeg = std::move(jpeg);
            out.size = own;
            out.shown = shown;
            return out;
        }
    }
    const ClipboardImage read = ImageFromMimeData(data, ours);
    out.offered = read.offered;
    // `offered` is already set here, so the caller can tell an unreadable picture from none at
    // all.
    if (read.image.isNull()) return out;
    out.size = read.image.size();
    out.jpeg = EncodeQImage(read.image, ImageFormat::Jpeg, quality);
    if (shownSide > 0) {
        const PictureSize want = shownSize({out.size.width(), out.size.height()});
        // `want` already carries the proportions, so the aspect ratio is not worked out a second
        // time.
        out.shown = read.image.scaled(QSize(want.width, want.height), Qt::IgnoreAspectRatio,
                                      Qt::FastTransformation);
    }
    return out;
}

ClipboardJpeg ReadClipboardJpeg(int quality, int shownSide) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return ClipboardPictureAsJpeg(clipboard->mimeData(), clipboard->ownsClipboard(), quality,
                                  shownSide);
}

ClipboardImage ReadClipboardImage() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return ImageFromMimeData(clipboard->mimeData(), clipboard->ownsClipboard());
}

void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

std::string QtClipboard::text() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtClipboard::setText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

// True promises only that a picture is offered: image() may still return nothing when its bytes
// cannot be decoded.
bool QtClipboard::hasImage() {
    // What the clipboard offers, without decoding it.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return false;
    if (data->hasImage()) return true;
    for (const QString& format : data->formats())
        if (format.startsWith(QLatin1String("image/"))) return true;
    return false;
}

std::optional<Image> QtClipboard::image() {
    const QImage img = ReadClipboardImage().image;
    if (img.isNull()) return std::nullopt;
    return ImageFromQImage(img);
}

void QtClipboard::setImage(const Image& image) {
    QGuiApplication::clipboard()->setImage(QImageFromImage(image));
}

}  // namespace plenova::platform
