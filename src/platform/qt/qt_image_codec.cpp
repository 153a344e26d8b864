#include "platform/qt/qt_image_codec.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>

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

std::optional<Image> QtImageCodec::decode(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    QSize size = reader.size();
    if (size.isValid() && static_cast<long long>(size.width()) * size.height() > kMaxPixels) {
        return std::nullopt;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) return std::nullopt;
    if (static_cast<long long>(image.width()) * image.height() > kMaxPixels) return std::nullopt;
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
