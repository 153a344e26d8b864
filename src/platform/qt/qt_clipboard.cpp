#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QStringList>
#include <span>

#include "platform/qt/qt_image_codec.h"

namespace plenova::platform {

ClipboardImage ImageFromMimeData(const QMimeData* data, bool ours) {
    if (!data) return {};
    // The offered image formats, lossless ones first.
    QStringList formats;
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
        if (!image.isNull()) return {true, image};
    }
    return {true, {}};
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

std::optional<Image> QtClipboard::image() {
    const QImage img = ReadClipboardImage().image;
    if (img.isNull()) return std::nullopt;
    return ImageFromQImage(img);
}

void QtClipboard::setImage(const Image& image) {
    QGuiApplication::clipboard()->setImage(QImageFromImage(image));
}

}  // namespace plenova::platform
