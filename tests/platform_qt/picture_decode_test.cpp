// Pictures decoded at the size they are shown: a large picture is never held whole, a JPEG is
// decoded at a fraction of its size, the size, proportions and orientation come out right, the
// picture's own size is reported, and the bytes the document keeps are left as they are.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "document/document.h"
#include "draw/pictures.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/jpeg_scans.h"
#include "platform/qt/qt_image_codec.h"
#include "support/fake_ui.h"
#include "support/progressive_jpeg.h"
#include "view3d/core/textures.h"

namespace plenova::platform {
namespace {

// A picture in four quarters: red top-left, green top-right, blue bottom-left, yellow
// bottom-right.
QImage Quarters(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, w / 2, h / 2, Qt::red);
    p.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::green);
    p.fillRect(0, h / 2, w / 2, h - h / 2, Qt::blue);
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::yellow);
    return image;
}

// The picture as the bytes of a file of `format` (a JPEG of quality 90, a PNG packed best).
std::vector<uint8_t> FileBytes(const QImage& image, const char* format) {
    QByteArray out;
    QBuffer buffer(&out);
    EXPECT_TRUE(buffer.open(QIODevice::WriteOnly));
    EXPECT_TRUE(image.save(&buffer, format, QByteArray(format) == "JPEG" ? 90 : 0));
    return std::vector<uint8_t>(out.begin(), out.end());
}

// The colour at the middle of each quarter, as "r g b" rounded to the nearest 64.
std::vector<std::string> QuarterColours(const QImage& image) {
    std::vector<std::string> out;
    for (auto [fx, fy] : {std::pair{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}}) {
        const QColor c = image.pixelColor(int(fx * image.width()), int(fy * image.height()));
        const auto r = [](int v) { return std::to_string((v + 32) / 64 * 64); };
        out.push_back(r(c.red()) + " " + r(c.green()) + " " + r(c.blue()));
    }
    return out;
}

const std::vector<std::string> kQuarters = {"256 0 0", "0 256 0", "0 0 256", "256 256 0"};

TEST(ShownPictureTest, DecodedAtTheSizeShownWithItsProportionsAndOrientation) {
    struct Case {
        const char* name;
        const char* format;
        QSize own;
        std::function<PictureSize(PictureSize)> shownSize;
        QSize shown;
    };
    const auto halved = [](int side) {
        return [side](PictureSize own) { return HalvedWithin(own, side); };
    };
    const auto fitted = [](int side) {
        return [side](PictureSize own) { return FittedWithin(own, side); };
    };
    const Case cases[] = {
        {"landscape JPEG halved", "JPEG", {1600, 1200}, halved(500), {400, 300}},
        {"landscape PNG halved", "PNG", {1600, 1200}, halved(500), {400, 300}},
        {"portrait JPEG fitted", "JPEG", {900, 1600}, fitted(160), {90, 160}},
        {"portrait BMP fitted", "BMP", {900, 1600}, fitted(160), {90, 160}},
        {"odd JPEG halved", "JPEG", {1001, 751}, halved(300), {251, 188}},
        {"JPEG to a texture",
         "JPEG",
         {1500, 700},
         [](PictureSize) {
             return PictureSize{1024, 512};
         },
         {1024, 512}},
        {"small PNG as it is", "PNG", {200, 100}, halved(kShownPictureSide), {200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> bytes =
            FileBytes(Quarters(c.own.width(), c.own.height()), c.format);
        const std::vector<uint8_t> kept = bytes;
        PictureSize own;
        const QImage shown = DecodeQImage(bytes, c.shownSize, &own);
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown.size(), c.shown);
        EXPECT_EQ(own, (PictureSize{c.own.width(), c.own.height()}));
        EXPECT_EQ(QuarterColours(shown), kQuarters);
        EXPECT_EQ(bytes, kept);

        // The same through the codec's port and the picture loader, which halves to a side.
        QtImageCodec codec;
        const auto image = codec.decodeShown(bytes, c.shownSize, &own);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, c.shown.width());
        EXPECT_EQ(image->height, c.shown.height());
        EXPECT_EQ(image->pixels.size(), std::size_t(image->width) * image->height);
        EXPECT_EQ(QuarterColours(QImageFromImage(*image)), kQuarters);
    }
}

TEST(ShownPictureTest, TheLoaderKeepsAShownCopyAndTellsTheOwnSize) {
    QtImageCodec codec;
    const std::vector<uint8_t> bytes = FileBytes(Quarters(3000, 2000), "JPEG");
    Image picture;
    PictureSize own;
    ASSERT_EQ(draw::Load_PictureBytes(codec, picture, bytes, draw::kSmallPictureSide, &own), -1);
    EXPECT_EQ(own, (PictureSize{3000, 2000}));
    EXPECT_EQ(picture.width, 188);  // 3000 halved four times
    EXPECT_EQ(picture.height, 125);
    ASSERT_EQ(draw::Load_PictureBytes(codec, picture, bytes, kShownPictureSide, &own), -1);
    EXPECT_EQ(picture.width, 3000);  // within the side: whole
    // Bytes that are no picture give no size.
    const std::vector<uint8_t> junk = {'n', 'o', 'p', 'e'};
    EXPECT_EQ(draw::Load_PictureBytes(codec, picture, junk, kShownPictureSide, &own), 0);
    EXPECT_EQ(own, PictureSize{});
}

// The 3D texture is stretched from the picture's own size (power-of-two sides of at most 1024),
// decoded at that size; the document's bytes stay those of the file.
TEST(ShownPictureTest, TheTextureTakesItsSidesFromThePictureOwnSize) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QtImageCodec codec;
    testing::FakeUi ui;
    struct Case {
        const char* format;
        QSize own;
        int W, H;
    };
    for (const Case& c :
         {Case{"JPEG", {3000, 1500}, 1024, 1024}, Case{"PNG", {2100, 700}, 1024, 512},
          Case{"JPEG", {700, 300}, 512, 256}}) {
        SCOPED_TRACE(c.format + std::to_string(c.own.width()));
        const std::vector<uint8_t> bytes =
            FileBytes(Quarters(c.own.width(), c.own.height()), c.format);
        document::Document doc;
        doc.TextureNum = 1;
        doc.TextureList.redim(1, 1);
        doc.TextureList(1).GazouData.redim(1, static_cast<int32_t>(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), doc.TextureList(1).GazouData.begin());
        view3d::core::TextureCache cache(folder.path().toStdString(), codec, &ui);
        cache.drop(1);
        const view3d::core::BillboardTexels t = cache.get(doc, 1, -99);
        cache.drop(1);
        EXPECT_EQ(t.W, c.W);
        EXPECT_EQ(t.H, c.H);
        ASSERT_EQ(t.rgba.size(), std::size_t(t.W) * t.H * 4);
        // Rows from the bottom, each mirrored: the first texel is the picture's bottom-right
        // (yellow), the last its top-left (red).
        EXPECT_GT(t.rgba[0], 200);
        EXPECT_GT(t.rgba[1], 200);
        EXPECT_LT(t.rgba[2], 60);
        const std::size_t last = t.rgba.size() - 4;
        EXPECT_GT(t.rgba[last], 200);
        EXPECT_LT(t.rgba[last + 1], 60);
        EXPECT_TRUE(std::ranges::equal(doc.TextureList(1).GazouData.elements(), bytes));
    }
}

// A pasted picture is kept as a JPEG file: one offered as a JPEG keeps its bytes, any other is
// encoded once from its reading; the picture's size and a copy to show come with it.
TEST(ShownPictureTest, APastedPictureIsKeptAsJpegBytes) {
    const std::vector<uint8_t> jpeg = FileBytes(Quarters(2400, 1600), "JPEG");
    const std::vector<uint8_t> png = FileBytes(Quarters(2400, 1600), "PNG");
    struct Case {
        const char* mime;
        const std::vector<uint8_t>* bytes;
        bool keptAsOffered;
    };
    for (const Case& c : {Case{"image/jpeg", &jpeg, true}, Case{"image/png", &png, false}}) {
        SCOPED_TRACE(c.mime);
        QMimeData offered;
        offered.setData(c.mime, QByteArray(reinterpret_cast<const char*>(c.bytes->data()),
                                           qsizetype(c.bytes->size())));
        const ClipboardJpeg kept = ClipboardPictureAsJpeg(&offered, false, 100, 300);
        EXPECT_TRUE(kept.offered);
        EXPECT_EQ(kept.size, QSize(2400, 1600));
        EXPECT_EQ(kept.shown.size(), QSize(300, 200));
        EXPECT_EQ(QuarterColours(kept.shown), kQuarters);
        ASSERT_GT(kept.jpeg.size(), 3u);
        EXPECT_EQ(kept.jpeg == jpeg, c.keptAsOffered);
        EXPECT_EQ(kept.jpeg[0], 0xFF);
        EXPECT_EQ(kept.jpeg[1], 0xD8);
        PictureSize own;
        EXPECT_FALSE(DecodeQImage(
                         kept.jpeg,
                         [](PictureSize) {
                             return PictureSize{1, 1};
                         },
                         &own)
                         .isNull());
        EXPECT_EQ(own, (PictureSize{2400, 1600}));
    }
    // Bytes offered as a JPEG that are none are read as any other offered picture: refused.
    QMimeData junk;
    junk.setData("image/jpeg", QByteArray("\xFF\xD8\xFF junk", 9));
    const ClipboardJpeg refused = ClipboardPictureAsJpeg(&junk, false, 100, 300);
    EXPECT_TRUE(refused.offered);
    EXPECT_FALSE(refused.size.isValid());
    EXPECT_TRUE(refused.jpeg.empty());
}

// A PNG shown smaller than its own size, of every kind a PNG stores (true colour with and
// without alpha, grey, a palette, 16 bits a channel), is decoded to the same picture as the
// whole picture scaled down (the pixel under each shown pixel's centre): the colours exact, the
// alpha kept, the picture's own size told.
TEST(ShownPictureTest, APngShownSmallIsTheWholePictureScaledDown) {
    QImage rgba(1500, 1000, QImage::Format_ARGB32);
    rgba.fill(Qt::transparent);
    {
        QPainter p(&rgba);
        p.fillRect(0, 0, 750, 500, QColor(255, 0, 0, 255));
        p.fillRect(750, 0, 750, 500, QColor(0, 255, 0, 128));
        p.fillRect(0, 500, 750, 500, QColor(0, 0, 255, 64));
        p.fillRect(750, 500, 750, 500, QColor(255, 255, 0, 255));
    }
    const QImage rgb = Quarters(1500, 1000);
    struct Case {
        const char* what;
        QImage image;
    };
    const std::vector<Case> cases = {
        {"RGBA", rgba},
        {"RGB", rgb},
        {"grey", rgb.convertToFormat(QImage::Format_Grayscale8)},
        {"palette", rgb.convertToFormat(QImage::Format_Indexed8)},
        {"16 bits", rgba.convertToFormat(QImage::Format_RGBA64)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> png = FileBytes(c.image, "PNG");
        PictureSize own;
        const QImage shown =
            DecodeQImage(png, [](PictureSize o) { return HalvedWithin(o, 256); }, &own);
        EXPECT_EQ(own, (PictureSize{1500, 1000}));
        ASSERT_EQ(shown.size(), QSize(188, 125));
        const QImage whole = DecodeQImage(png).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(whole.size(), QSize(1500, 1000));
        const QImage expected = whole.scaled(shown.size(), Qt::IgnoreAspectRatio,
                                             Qt::FastTransformation);
        const QImage got = shown.convertToFormat(QImage::Format_ARGB32);
        int differing = 0;
        for (int y = 0; y < got.height(); ++y)
            for (int x = 0; x < got.width(); ++x) differing += got.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

// A PNG made into a JPEG row by row: of its own size and colours, a grey one grey; a PNG cut
// short, one larger than its bytes can carry, or no PNG at all gives nothing.
TEST(ShownPictureTest, APngBecomesAJpegRowByRow) {
    const QImage rgb = Quarters(1200, 800);
    const std::vector<uint8_t> png = FileBytes(rgb, "PNG");
    QSize own;
    const std::vector<uint8_t> jpeg = PngAsJpeg(png, 100, &own);
    EXPECT_EQ(own, QSize(1200, 800));
    const QImage back = DecodeQImage(jpeg);
    ASSERT_EQ(back.size(), QSize(1200, 800));
    EXPECT_EQ(QuarterColours(back), kQuarters);
    const QImage grey =
        DecodeQImage(PngAsJpeg(FileBytes(rgb.convertToFormat(QImage::Format_Grayscale8), "PNG"),
                               100, &own));
    EXPECT_EQ(grey.format(), QImage::Format_Grayscale8);
    QImage mono(2200, 2200, QImage::Format_Mono);
    mono.fill(0);
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> refused = {
        {"cut short", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2)},
        {"larger than its bytes carry", FileBytes(mono, "PNG")},
        {"a JPEG", jpeg},
        {"nothing", {}},
    };
    for (const auto& [what, bytes] : refused)
        EXPECT_TRUE(PngAsJpeg(bytes, 100, &own).empty()) << what;
}

// A picture with an alpha channel becomes a JPEG of its own colours, the alpha left out: as a
// PNG pasted (read as ARGB32, written as it is) and as a premultiplied picture (its colours
// taken back out of the alpha first), never darkened towards black.
TEST(ShownPictureTest, AHalfTransparentPictureKeepsItsColoursAsAJpeg) {
    const QRgb colour = qRgba(40, 160, 90, 128);
    QImage straight(64, 48, QImage::Format_ARGB32);
    straight.fill(colour);
    const std::vector<uint8_t> png = FileBytes(straight, "PNG");
    QMimeData offered;
    offered.setData("image/png",
                    QByteArray(reinterpret_cast<const char*>(png.data()), qsizetype(png.size())));
    struct Case {
        const char* what;
        std::vector<uint8_t> jpeg;
    };
    const std::vector<Case> cases = {
        {"pasted PNG", ClipboardPictureAsJpeg(&offered, false, 100, 0).jpeg},
        {"ARGB32", EncodeQImage(straight, ImageFormat::Jpeg, 100)},
        {"premultiplied",
         EncodeQImage(straight.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      ImageFormat::Jpeg, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage back = DecodeQImage(c.jpeg);
        ASSERT_EQ(back.size(), QSize(64, 48));
        const QRgb p = back.pixel(32, 24);
        EXPECT_NEAR(qRed(p), 40, 3);
        EXPECT_NEAR(qGreen(p), 160, 3);
        EXPECT_NEAR(qBlue(p), 90, 3);
    }
}

// Decoding at the size shown keeps the decoder's checks: a picture larger than its bytes can
// carry is refused whatever size is wanted.
TEST(ShownPictureTest, TheChecksHoldForAPictureDecodedSmall) {
    QImage mono(2200, 2200, QImage::Format_Mono);
    mono.fill(0);
    const std::vector<uint8_t> png = FileBytes(mono, "PNG");
    ASSERT_LT(static_cast<long long>(png.size()) * kPicturePixelsPerByte, 2200LL * 2200);
    PictureSize own;
    EXPECT_TRUE(DecodeQImage(
                    png, [](PictureSize o) { return HalvedWithin(o, 64); }, &own)
                    .isNull());
    QtImageCodec codec;
    EXPECT_FALSE(codec.decodeShown(png, [](PictureSize o) { return HalvedWithin(o, 64); }));
}

// A JPEG of more scans than any encoder writes is refused before it is decoded, on every path a
// picture is read through (a file, a picture to show small, the loader, the clipboard); one at the
// limit, and a progressive JPEG as an encoder writes it, decode as before.
TEST(ShownPictureTest, AJpegOfTooManyScansIsRefusedOnEveryPath) {
    QByteArray written;
    {
        QBuffer buffer(&written);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        QImageWriter writer(&buffer, "JPEG");
        writer.setProgressiveScanWrite(true);
        ASSERT_TRUE(writer.write(Quarters(320, 240)));
    }
    const std::vector<uint8_t> encoded(written.begin(), written.end());
    ASSERT_GT(JpegScanCount(encoded).value_or(0), 1);
    const struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool read;
    } cases[] = {
        {"progressive, as written by an encoder", encoded, true},
        {"at the limit", testing::ProgressiveGreyJpeg(64, 48, kJpegScansAllowed), true},
        {"one scan more", testing::ProgressiveGreyJpeg(64, 48, kJpegScansAllowed + 1), false},
        {"thousands of empty scans", testing::ProgressiveGreyJpeg(8000, 6000, 2339), false},
    };
    const auto small = [](PictureSize o) { return HalvedWithin(o, 64); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(!DecodeQImage(c.bytes).isNull(), c.read);
        PictureSize own;
        EXPECT_EQ(!DecodeQImage(c.bytes, small, &own).isNull(), c.read);
        QtImageCodec codec;
        EXPECT_EQ(codec.decode(c.bytes).has_value(), c.read);
        EXPECT_EQ(codec.decodeShown(c.bytes, small).has_value(), c.read);
        Image picture;
        EXPECT_EQ(draw::Load_PictureBytes(codec, picture, c.bytes, draw::kSmallPictureSide, &own),
                  c.read ? -1 : 0);
        QMimeData offered;
        offered.setData("image/jpeg", QByteArray(reinterpret_cast<const char*>(c.bytes.data()),
                                                 qsizetype(c.bytes.size())));
        EXPECT_EQ(!ImageFromMimeData(&offered, false).image.isNull(), c.read);
        const ClipboardJpeg kept = ClipboardPictureAsJpeg(&offered, false, 100, 300);
        EXPECT_TRUE(kept.offered);
        EXPECT_EQ(!kept.jpeg.empty(), c.read);
    }
}

}  // namespace
}  // namespace plenova::platform
