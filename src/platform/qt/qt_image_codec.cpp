#include "platform/qt/qt_image_codec.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <climits>

namespace plenova::platform {

Image ImageFromQImage(const QImage& image) {
    if (image.isNull()) return {};
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    Image out(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        std::copy(line, line + argb.width(),
                  out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * argb.width());
    }
    return out;
}

QImage QImageFromImage(const Image& image) {
    if (image.empty() ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
        return {};
    }
    QImage view(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                image.width * 4, QImage::Format_ARGB32);
    return view.copy();
}

QImage DecodeQImage(std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return {};
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The header's size is checked before any pixel is decoded, the picture's own after.
    const QSize size = reader.size();
    if (size.isValid() &&
        static_cast<long long>(size.width()) * size.height() > QtImageCodec::kMaxPixels) {
        return {};
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) return {};
    if (static_cast<long long>(image.width()) * image.height() > QtImageCodec::kMaxPixels)
        return {};
    return image;
}

std::optional<Image> QtImageCodec::decode(std::span<const uint8_t> bytes) {
    const QImage image = DecodeQImage(bytes);
    if (image.isNull()) return std::nullopt;
    return ImageFromQImage(image);
}

std::vector<uint8_t> QtImageCodec::encode(const Image& image, ImageFormat format, int quality) {
    QImage q = QImageFromImage(image);
    if (q.isNull()) return {};
    const char* name = format == ImageFormat::Jpeg  ? "JPEG"
                       : format == ImageFormat::Bmp ? "BMP"
                                                    : "PNG";
    if (format != ImageFormat::Png) q = q.convertToFormat(QImage::Format_RGB32);
    QByteArray out;
    QBuffer buffer(&out);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QImageWriter writer(&buffer, name);
    if (format == ImageFormat::Jpeg) writer.setQuality(std::clamp(quality, 0, 100));
    if (!writer.write(q)) return {};
    return std::vector<uint8_t>(out.begin(), out.end());
}

}  // namespace plenova::platform
