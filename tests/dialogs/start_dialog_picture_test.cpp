// The start dialog's background picture: a picture file is read through the codec's pixel
// limit, as every other picture the program reads. A file with more pixels than the limit (here
// a 1-bit BMP, which Qt decodes at one bit a pixel and so within its own allocation limit) is
// refused with the program's message and no picture is kept.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include "dialogs/start_dialog.h"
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

}  // namespace
}  // namespace plenova::dialogs
