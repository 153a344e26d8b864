// The start dialog's background picture: a picture file is read through the codec's pixel
// limit, as every other picture the program reads. A file with more pixels than the limit (here
// a 1-bit BMP, which Qt decodes at one bit a pixel and so within its own allocation limit) is
// refused with the program's message and no picture is kept.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>

#include "dialogs/start_dialog.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_image_codec.h"
#include "shell/start_dialog_logic.h"
#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

std::string SavePicture(const QTemporaryDir& dir, const char* name, const QImage& image) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path, "BMP"));
    return path.toStdString();
}

// 12000 × 12000 one-bit pixels: 144 million, over QtImageCodec::kMaxPixels.
QImage OverTheLimit() {
    QImage huge(12000, 12000, QImage::Format_Mono);
    huge.fill(0);
    return huge;
}

void ChoosePicture(StartDialog& dialog) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == "背景画像の選択...") return b->click();
    FAIL() << "no picture button";
}

TEST(StartDialogPicture, PicturesOverThePixelLimitAreRefused) {
    static_assert(12000LL * 12000 > platform::QtImageCodec::kMaxPixels);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(0x336699);
    const std::string smallPath = SavePicture(dir, "small.bmp", small);
    const std::string hugePath = SavePicture(dir, "huge.bmp", OverTheLimit());

    testing::FakeUi ui;
    ui.fileAnswers = {smallPath, hugePath};
    StartDialog dialog(ui, shell::StartDialogRequest{}, true);
    ChoosePicture(dialog);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(dialog.result().PictureWidth, 40);
    EXPECT_EQ(dialog.result().PictureHeight, 30);
    EXPECT_FALSE(dialog.result().PictureBytes.empty());

    ChoosePicture(dialog);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{shell::kMsgPictureUnreadable});
    EXPECT_TRUE(dialog.result().PictureBytes.empty());
}

TEST(StartDialogPicture, SharedDecoderKeepsTheCodecLimit) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage small(5, 4, QImage::Format_RGB32);
    small.fill(0xff0000);
    for (const auto& [image, readable] :
         {std::pair{small, true}, std::pair{OverTheLimit(), false}}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(image.save(&buffer, "BMP"));
        const std::span<const uint8_t> span(reinterpret_cast<const uint8_t*>(bytes.data()),
                                            static_cast<std::size_t>(bytes.size()));
        EXPECT_EQ(!platform::DecodeQImage(span).isNull(), readable) << image.width();
        EXPECT_EQ(platform::QtImageCodec().decode(span).has_value(), readable) << image.width();
    }
}

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    EXPECT_TRUE(buffer.open(QIODevice::WriteOnly));
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

// A 79-byte BMP declaring 3 × 7143426 pixels with almost none of their rows: Qt's clipboard
// decodes it by allocating and converting every declared row, which takes minutes.
QByteArray TruncatedTallBmp() {
    QFile file(PLENOVA_FIXTURES_DIR "/fuzz/clipboard_truncated_bmp.bin");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Another program offers `bytes` on the clipboard as a picture of type `mime`.
void OfferPicture(const char* mime, const QByteArray& bytes) {
    auto* data = new QMimeData;
    data->setData(mime, bytes);
    QApplication::clipboard()->setMimeData(data);
}

void PastePicture(StartDialog& dialog) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == "貼り付け(&P)") return b->click();
    FAIL() << "no paste button";
}

// Pictures another program offers on the clipboard are read through the picture decoder: a
// truncated BMP is refused with the program's message (and the picture already chosen is
// kept) instead of being decoded at its declared size; readable PNG and BMP bytes paste.
TEST(StartDialogPicture, ForeignClipboardPicturesAreReadThroughTheDecoder) {
    const QByteArray damaged = TruncatedTallBmp();
    ASSERT_EQ(damaged.size(), 79);
    QMimeData offered;
    offered.setData("image/bmp", damaged);
    const platform::ClipboardImage read = platform::ImageFromMimeData(&offered, false);
    EXPECT_TRUE(read.offered);
    EXPECT_TRUE(read.image.isNull());

    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(0x336699);
    struct Offer {
        const char* mime;
        QByteArray bytes;
    };
    for (const Offer& good : {Offer{"image/bmp", Encoded(small, "BMP")},
                              Offer{"image/png", Encoded(small, "PNG")}}) {
        SCOPED_TRACE(good.mime);
        testing::FakeUi ui;
        StartDialog dialog(ui, shell::StartDialogRequest{}, true);
        OfferPicture(good.mime, good.bytes);
        PastePicture(dialog);
        EXPECT_TRUE(ui.messages().empty());
        EXPECT_EQ(dialog.result().PictureWidth, 40);
        EXPECT_EQ(dialog.result().PictureHeight, 30);
        const std::vector<uint8_t> kept = dialog.result().PictureBytes;
        ASSERT_GT(kept.size(), 2u);
        EXPECT_EQ(kept[0], 0xFF);  // kept as a JPEG
        EXPECT_EQ(kept[1], 0xD8);

        OfferPicture("image/bmp", damaged);
        PastePicture(dialog);
        EXPECT_EQ(ui.messages(), std::vector<std::string>{shell::kMsgNoClipboardPicture});
        EXPECT_EQ(dialog.result().PictureBytes, kept);
        EXPECT_EQ(dialog.result().PictureWidth, 40);
    }
}

QByteArray FuzzInput(const char* path) {
    QFile file(QString::fromUtf8(PLENOVA_FUZZ_DIR "/regressions/") + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

// A GIF of 29 bytes whose frame spans 512 × 64512 pixels while its header declares 512 × 512,
// chosen as the picture file, and one of 31 bytes spanning 302 × 65535 pixels, offered by
// another program on the clipboard: both are refused with the program's message as pictures
// their bytes cannot carry (each took about a second and over 100 MB to decode). As for any
// unreadable file, the chosen one leaves no picture; the paste keeps the one chosen before.
TEST(StartDialogPicture, PicturesLargerThanTheirBytesCanCarryAreRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(0x336699);
    const std::string smallPath = SavePicture(dir, "small.bmp", small);
    const std::string tall =
        PLENOVA_FUZZ_DIR "/regressions/fuzz_picture_file/timeout-3988bc379cde20038261ec4b21f76646ab2a0fe0";
    ASSERT_EQ(FuzzInput("fuzz_picture_file/timeout-3988bc379cde20038261ec4b21f76646ab2a0fe0").size(),
              29);

    testing::FakeUi ui;
    ui.fileAnswers = {smallPath, tall};
    StartDialog dialog(ui, shell::StartDialogRequest{}, true);
    ChoosePicture(dialog);
    ASSERT_TRUE(ui.messages().empty());
    ChoosePicture(dialog);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{shell::kMsgPictureUnreadable});
    EXPECT_TRUE(dialog.result().PictureBytes.empty());

    ui.log.clear();
    ui.fileAnswers = {smallPath};
    ChoosePicture(dialog);
    const std::vector<uint8_t> kept = dialog.result().PictureBytes;
    ASSERT_FALSE(kept.empty());
    OfferPicture("image/gif",
                 FuzzInput("fuzz_clipboard_picture/timeout-7a2d173c8f4d52d4525ff76beb6694e7dad0cf0f"));
    PastePicture(dialog);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{shell::kMsgNoClipboardPicture});
    EXPECT_EQ(dialog.result().PictureBytes, kept);
    EXPECT_EQ(dialog.result().PictureWidth, 40);
}

}  // namespace
}  // namespace plenova::dialogs
