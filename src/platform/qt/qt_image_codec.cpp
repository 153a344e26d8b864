#include "platform/qt/qt_image_codec.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QImageWriter>
#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <QtEndian>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>

#include "platform/jpeg_scans.h"

namespace plenova::platform {

namespace {

uint32_t Le16(std::span<const uint8_t> b, std::size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8;
}

uint32_t Le32(std::span<const uint8_t> b, std::size_t at) {
    return Le16(b, at) | Le16(b, at + 2) << 16;
}

// True for an uncompressed BMP whose pixel rows, as its header declares them, are more than
// the bytes after the header: the exact form, for the one format that stores its pixels as they
// are, of the rule that a picture is no larger than its bytes can carry (PicturePixelsAllowed).
// Qt's reader stops at the end of such a file and gives back the picture at its declared size
// with the missing rows unset. Run-length and JPEG/PNG BMPs are left to the general rule, and
// the rows are counted from the end of the header, without the palette or colour masks after it.
bool BmpCannotHoldItsPixels(std::span<const uint8_t> b) {
    if (b.size() < 18 || b[0] != 'B' || b[1] != 'M') return false;
    const uint32_t headerSize = Le32(b, 14);
    int64_t width = 0, height = 0;
    uint32_t bits = 0, compression = 0;
    if (headerSize == 12 && b.size() >= 26) {  // the OS/2 core header
        width = Le16(b, 18);
        height = Le16(b, 20);
        bits = Le16(b, 24);
    } else if (headerSize >= 40 && b.size() >= 34) {
        width = static_cast<int32_t>(Le32(b, 18));
        height = static_cast<int32_t>(Le32(b, 22));  // below 0: the rows run top-down
        bits = Le16(b, 28);
        compression = Le32(b, 30);
    } else {
        return false;
    }
    constexpr uint32_t kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;
    if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields)
        return false;
    if (width <= 0 || height == 0 || bits == 0 || bits > 32) return false;
    const int64_t rowBytes = (width * bits + 31) / 32 * 4;
    const int64_t rows = height < 0 ? -height : height;
    const int64_t headerEnd = 14 + static_cast<int64_t>(headerSize);
    const int64_t after = static_cast<int64_t>(b.size()) - headerEnd;
    return after < 0 || rowBytes > after / rows;  // rowBytes × rows > after, unbounded
}

// Qt's decoders allocate every picture through QImageIOHandler::allocateImage, which refuses
// one larger than QImageReader's allocation limit (megabytes at the picture's own depth, 32 bits
// for the GIF and most decoded formats); the limit is the only bound on what a decoder allocates
// for a frame its header does not declare (a GIF's frames may lie far outside its logical
// screen). The limit is one for the whole process: it is set for the one read and put back
// after it, one read at a time.
class AllocationLimitForRead {
  public:
    explicit AllocationLimitForRead(long long pixels) : lock_(Mutex()) {
        before_ = QImageReader::allocationLimit();
        const long long megabytes = (pixels * 4 + (1 << 20) - 1) >> 20;
        QImageReader::setAllocationLimit(static_cast<int>(std::min<long long>(megabytes, INT_MAX)));
    }
    ~AllocationLimitForRead() { QImageReader::setAllocationLimit(before_); }
    AllocationLimitForRead(const AllocationLimitForRead&) = delete;
    AllocationLimitForRead& operator=(const AllocationLimitForRead&) = delete;

  private:
    static std::mutex& Mutex() {
        static std::mutex m;
        return m;
    }
    std::lock_guard<std::mutex> lock_;
    int before_ = 0;
};

// The bytes of a PNG read by libpng from memory.
struct PngSource {
    std::span<const uint8_t> bytes;
    std::size_t at = 0;
};

void ReadPngBytes(png_structp png, png_bytep out, png_size_t n) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    if (n > src->bytes.size() - src->at) png_error(png, "short");
    std::memcpy(out, src->bytes.data() + src->at, n);
    src->at += n;
}

// libpng's reader of a PNG held in memory, with its info, released with it. Made before the
// setjmp of whoever reads through it, so that a longjmp from libpng's errors skips nothing.
struct PngReader {
    explicit PngReader(std::span<const uint8_t> bytes) : src{bytes} {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (png) info = png_create_info_struct(png);
        if (info) png_set_read_fn(png, &src, ReadPngBytes);
    }
    ~PngReader() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    bool made() const { return png && info; }

    PngSource src;
    png_structp png = nullptr;
    png_infop info = nullptr;
};

// A non-interlaced PNG decoded to be shown at `want` (smaller than `whole`), row by row: each
// row is decoded into one row's room and only the rows and pixels under the shown pixels'
// centres are kept (a centre on a border between two takes the one before it), as the whole
// picture scaled with Qt::FastTransformation keeps them. A
// large picture is then never held whole (10000 × 10000 would be 400 MB at 32 bits). A null
// image when libpng cannot read it this way (interlaced, damaged): the caller decodes it as
// any other picture.
QImage PngRowsShown(std::span<const uint8_t> bytes, QSize whole, QSize want) {
    PngReader reader(bytes);
    if (!reader.made()) return {};
    png_structp png = reader.png;
    png_infop info = reader.info;
    // What a longjmp from libpng's errors would skip is made before setjmp and released after.
    QImage out(want, QImage::Format_ARGB32);
    std::vector<png_byte> row;
    std::vector<int> columns(static_cast<std::size_t>(want.width()));
    volatile bool ok = false;
    if (!out.isNull() && setjmp(png_jmpbuf(png)) == 0) {
        png_read_info(png, info);
        const png_uint_32 w = png_get_image_width(png, info);
        const png_uint_32 h = png_get_image_height(png, info);
        if (png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
            w == static_cast<png_uint_32>(whole.width()) &&
            h == static_cast<png_uint_32>(whole.height())) {
            // Every kind of PNG as 8-bit B, G, R, A bytes: the little-endian ARGB32 of Qt.
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            png_set_bgr(png);
            png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
            png_read_update_info(png, info);
            if (png_get_rowbytes(png, info) == static_cast<png_size_t>(w) * 4) {
                row.resize(static_cast<std::size_t>(w) * 4);
                for (int x = 0; x < want.width(); ++x)
                    columns[static_cast<std::size_t>(x)] = static_cast<int>(
                        ((2LL * x + 1) * whole.width() - 1) / (2LL * want.width()));
                int next = 0;  // the shown row waiting for its picture row
                for (png_uint_32 y = 0; y < h && next < want.height(); ++y) {
                    png_read_row(png, row.data(), nullptr);
                    const auto* pixels = reinterpret_cast<const QRgb*>(row.data());
                    while (next < want.height() &&
                           ((2LL * next + 1) * whole.height() - 1) / (2LL * want.height()) ==
                               static_cast<long long>(y)) {
                        auto* line = reinterpret_cast<QRgb*>(out.scanLine(next));
                        for (int x = 0; x < want.width(); ++x)
                            line[x] = qFromLittleEndian(pixels[columns[static_cast<std::size_t>(x)]]);
                        ++next;
                    }
                }
                ok = next == want.height();
            }
        }
    }
    return ok ? out : QImage();
}

// libjpeg's errors end the encoding by a longjmp back to its caller.
struct JpegErrors {
    jpeg_error_mgr mgr;
    std::jmp_buf back;
};

void JpegErrorExit(j_common_ptr c) {
    std::longjmp(reinterpret_cast<JpegErrors*>(c->err)->back, 1);
}

// libjpeg's output written into bytes of the program's. (libjpeg's own memory destination keeps
// its buffer to itself until the encoding ends, so that an error half way, in the PNG read row
// by row, lost it.)
struct JpegBytes {
    jpeg_destination_mgr mgr{};  // first: libjpeg hands this back as the whole
    std::vector<uint8_t> bytes;
};

void StartJpegBytes(j_compress_ptr c) {
    auto* d = reinterpret_cast<JpegBytes*>(c->dest);
    d->bytes.resize(1 << 16);
    d->mgr.next_output_byte = d->bytes.data();
    d->mgr.free_in_buffer = d->bytes.size();
}

// The room given is full: twice as much (no room is an error of libjpeg's).
boolean MoreJpegBytes(j_compress_ptr c) {
    auto* d = reinterpret_cast<JpegBytes*>(c->dest);
    const std::size_t used = d->bytes.size();
    bool grown = true;
    try {
        d->bytes.resize(used * 2);
    } catch (const std::bad_alloc&) {
        grown = false;
    }
    if (!grown) {
        c->err->msg_code = JERR_OUT_OF_MEMORY;
        c->err->error_exit(reinterpret_cast<j_common_ptr>(c));
    }
    d->mgr.next_output_byte = d->bytes.data() + used;
    d->mgr.free_in_buffer = d->bytes.size() - used;
    return TRUE;
}

void EndJpegBytes(j_compress_ptr c) {
    auto* d = reinterpret_cast<JpegBytes*>(c->dest);
    d->bytes.resize(d->bytes.size() - d->mgr.free_in_buffer);
}

}  // namespace

long long PicturePixelsAllowed(std::size_t bytes) {
    const long long carried =
        static_cast<long long>(std::min<std::size_t>(bytes, QtImageCodec::kMaxPixels)) *
        kPicturePixelsPerByte;
    return std::min(QtImageCodec::kMaxPixels, std::max(kPicturePixelsAnySize, carried));
}

Image ImageFromQImage(const QImage& image) {
    if (image.isNull()) return {};
    // RGB32 already holds 0xFFRRGGBB: only other formats are converted. The pixels are appended
    // row by row into reserved room, not written twice over a filled vector.
    const QImage argb =
        image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32
            ? image
            : image.convertToFormat(QImage::Format_ARGB32);
    Image out;
    out.width = argb.width();
    out.height = argb.height();
    out.pixels.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        out.pixels.insert(out.pixels.end(), line, line + argb.width());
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

QImage DecodeQImage(std::span<const uint8_t> bytes,
                    const std::function<PictureSize(PictureSize)>& shownSize, PictureSize* own) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return {};
    if (BmpCannotHoldItsPixels(bytes)) return {};
    // A JPEG's scans are counted before it is decoded: each one costs a pass over the whole
    // picture, so thousands of empty ones freeze the program for minutes.
    if (JpegHasTooManyScans(bytes)) return {};
    const long long allowed = PicturePixelsAllowed(bytes.size());
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The declared size is checked before any pixel is decoded; the decoder's own allocation is
    // bounded the same way (a frame larger than the declared size is refused before it is
    // allocated and filled); the picture read is checked last.
    const QSize size = reader.size();
    if (size.isValid() && static_cast<long long>(size.width()) * size.height() > allowed) return {};
    const auto wanted = [&](QSize whole) {
        const PictureSize w = shownSize(PictureSize{whole.width(), whole.height()});
        return QSize(std::clamp(w.width, 1, whole.width()),
                     std::clamp(w.height, 1, whole.height()));
    };
    // A JPEG is decoded at the size wanted by its own decoder.
    if (shownSize && !size.isEmpty() && reader.format() == "jpeg") {
        const QSize want = wanted(size);
        if (want != size) reader.setScaledSize(want);
    }
    // A PNG shown smaller than its own size is decoded row by row at the size wanted.
    if (shownSize && !size.isEmpty() && reader.format() == "png") {
        const QSize want = wanted(size);
        if (want.width() < size.width() || want.height() < size.height()) {
            QImage shown = PngRowsShown(bytes, size, want);
            if (!shown.isNull()) {
                if (own) *own = PictureSize{size.width(), size.height()};
                return shown;
            }
        }
    }
    QImage image;
    {
        const AllocationLimitForRead limit(allowed);
        if (!reader.read(&image) || image.isNull()) return {};
    }
    if (static_cast<long long>(image.width()) * image.height() > allowed) return {};
    const QSize whole = size.isEmpty() ? image.size() : size;
    if (own) *own = PictureSize{whole.width(), whole.height()};
    if (shownSize) {
        const QSize want = wanted(whole);
        if (image.size() != want)
            image = image.scaled(want, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    return image;
}

std::vector<uint8_t> PngAsJpeg(std::span<const uint8_t> bytes, int quality, QSize* size) {
    const bool signature = bytes.size() > 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
    if (!signature || bytes.size() > static_cast<std::size_t>(INT_MAX)) return {};
    PngReader reader(bytes);
    if (!reader.made()) return {};
    png_structp png = reader.png;
    png_infop info = reader.info;
    // What a longjmp from libpng's or libjpeg's errors would skip is made before setjmp and
    // released after.
    jpeg_compress_struct jpeg{};
    JpegErrors errors{};
    jpeg.err = jpeg_std_error(&errors.mgr);
    errors.mgr.error_exit = JpegErrorExit;
    // On the heap: what libjpeg changes in it after the setjmp is not a local of this frame.
    const auto out = std::make_unique<JpegBytes>();
    out->mgr.init_destination = StartJpegBytes;
    out->mgr.empty_output_buffer = MoreJpegBytes;
    out->mgr.term_destination = EndJpegBytes;
    volatile bool made = false;
    volatile bool jpegCreated = false;
    std::vector<png_byte> row;
    std::vector<uint8_t> result;
    if (setjmp(png_jmpbuf(png)) != 0) {
        // libpng gave up: nothing made.
    } else if (setjmp(errors.back) != 0) {
        // libjpeg gave up: nothing made.
    } else {
        png_read_info(png, info);
        const png_uint_32 w = png_get_image_width(png, info);
        const png_uint_32 h = png_get_image_height(png, info);
        const int type = png_get_color_type(png, info);
        const long long pixels = static_cast<long long>(w) * h;
        if (png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && w > 0 && h > 0 &&
            pixels <= PicturePixelsAllowed(bytes.size())) {
            // A grey picture stays grey, as EncodeQImage writes it; any other becomes 8-bit RGB.
            // The alpha is left out and the colours kept as they are.
            const bool grey = type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA;
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_strip_alpha(png);
            if (!grey) png_set_gray_to_rgb(png);
            png_read_update_info(png, info);
            const int components = grey ? 1 : 3;
            if (png_get_rowbytes(png, info) == static_cast<png_size_t>(w) * components) {
                row.resize(static_cast<std::size_t>(w) * components);
                jpeg_create_compress(&jpeg);
                jpegCreated = true;
                jpeg.dest = &out->mgr;
                jpeg.image_width = w;
                jpeg.image_height = h;
                jpeg.input_components = components;
                jpeg.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
                jpeg_set_defaults(&jpeg);
                jpeg_set_quality(&jpeg, std::clamp(quality, 0, 100), TRUE);
                jpeg_start_compress(&jpeg, TRUE);
                for (png_uint_32 y = 0; y < h; ++y) {
                    png_read_row(png, row.data(), nullptr);
                    JSAMPROW line = row.data();
                    jpeg_write_scanlines(&jpeg, &line, 1);
                }
                jpeg_finish_compress(&jpeg);
                made = true;
                if (size) *size = QSize(static_cast<int>(w), static_cast<int>(h));
            }
        }
    }
    if (made) result = std::move(out->bytes);
    if (jpegCreated) jpeg_destroy_compress(&jpeg);
    return result;
}

std::vector<uint8_t> EncodeQImage(const QImage& image, ImageFormat format, int quality) {
    if (image.isNull()) return {};
    const char* name = format == ImageFormat::Jpeg  ? "JPEG"
                       : format == ImageFormat::Bmp ? "BMP"
                                                    : "PNG";
    // The JPEG writer takes the colour of each pixel of an ARGB32 picture as it is, its alpha
    // left out: such a picture (what a PNG with an alpha channel decodes to) is written without
    // a converted copy, which for the largest picture read is 400 MB more.
    const bool asItIs = !image.hasAlphaChannel() ||
                        format == ImageFormat::Png ||
                        (format == ImageFormat::Jpeg && image.format() == QImage::Format_ARGB32);
    const QImage q = asItIs ? image : image.convertToFormat(QImage::Format_RGB32);
    QByteArray out;
    QBuffer buffer(&out);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QImageWriter writer(&buffer, name);
    if (format == ImageFormat::Jpeg) writer.setQuality(std::clamp(quality, 0, 100));
    if (!writer.write(q)) return {};
    return std::vector<uint8_t>(out.begin(), out.end());
}

std::optional<Image> QtImageCodec::decode(std::span<const uint8_t> bytes) {
    const QImage image = DecodeQImage(bytes);
    if (image.isNull()) return std::nullopt;
    return ImageFromQImage(image);
}

std::optional<Image> QtImageCodec::decodeShown(
    std::span<const uint8_t> bytes, const std::function<PictureSize(PictureSize)>& shownSize,
    PictureSize* own) {
    if (!shownSize) return decode(bytes);
    const auto wanted = [&](PictureSize whole) {
        const PictureSize w = shownSize(whole);
        return QSize(std::clamp(w.width, 1, std::max(1, whole.width)),
                     std::clamp(w.height, 1, std::max(1, whole.height)));
    };
    const std::lock_guard<std::mutex> lock(shownLock_);
    const bool same = !shown_.image.isNull() && std::ranges::equal(shown_.bytes, bytes);
    if (!same) {
        // A JPEG is decoded at the size wanted; any other picture, decoded whole in any case, is
        // kept at the larger of that and the plan's size.
        const bool jpeg =
            bytes.size() > 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
        PictureSize whole;
        const QImage image = DecodeQImage(
            bytes,
            [&](PictureSize o) {
                const QSize w = wanted(o);
                if (jpeg) return PictureSize{w.width(), w.height()};
                const PictureSize plan = HalvedWithin(o, kShownPictureSide);
                return PictureSize{std::max(w.width(), plan.width),
                                   std::max(w.height(), plan.height)};
            },
            &whole);
        if (image.isNull()) return std::nullopt;
        shown_ = Shown{std::vector<uint8_t>(bytes.begin(), bytes.end()), whole, image};
    }
    const QSize want = wanted(shown_.own);
    if (shown_.image.width() < want.width() || shown_.image.height() < want.height()) {
        // Kept smaller than now wanted: decoded again at this size (kept in its place).
        shown_.image = {};
        PictureSize whole;
        const QImage image = DecodeQImage(
            bytes,
            [&](PictureSize o) {
                const QSize w = wanted(o);
                return PictureSize{w.width(), w.height()};
            },
            &whole);
        if (image.isNull()) return std::nullopt;
        shown_ = Shown{std::vector<uint8_t>(bytes.begin(), bytes.end()), whole, image};
    }
    if (own) *own = shown_.own;
    if (shown_.image.size() == want) return ImageFromQImage(shown_.image);
    return ImageFromQImage(
        shown_.image.scaled(want, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

std::vector<uint8_t> QtImageCodec::encode(const Image& image, ImageFormat format, int quality) {
    return EncodeQImage(QImageFromImage(image), format, quality);
}

}  // namespace plenova::platform
