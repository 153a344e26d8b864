/*
 * Checks the two steps from a picture file to an image: reading the file into bytes, then decoding
 * the bytes through a codec. Both functions return -1 on success and 0 when there is no result.
 * File tests work in a temporary folder of their own, and the decoding test uses a fake codec, so
 * no real picture is needed.
 */
#include "draw/pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "support/fake_ui.h"

namespace plenova::draw {
namespace {

namespace fs = std::filesystem;
using platform::Image;

// A codec that knows one "format": bytes starting with "PIC" and a width byte.
class FakeCodec : public platform::ImageCodec {
  public:
    std::optional<Image> decode(std::span<const uint8_t> bytes) override {
        // The length is tested first, so the four bytes read here and below exist.
        if (bytes.size() < 4 || bytes[0] != 'P' || bytes[1] != 'I' || bytes[2] != 'C') {
            return std::nullopt;
        }
        return Image(bytes[3], 1);
    }
    std::vector<uint8_t> encode(const Image& image, platform::ImageFormat format,
                                int quality) override {
        lastQuality = quality;
        lastFormat = format;
        if (image.empty()) return {};
        return {'J', 'P', 'G', static_cast<uint8_t>(image.width)};
    }
    int lastQuality = -1;
    platform::ImageFormat lastFormat = platform::ImageFormat::Png;
};

class PictureFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        // The random suffix keeps test runs at the same time out of each other's folders, which
        // matters because TearDown deletes the whole folder.
        dir_ = fs::temp_directory_path() / ("plenova_pictures_" + std::to_string(rd()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string write(const std::string& name, const std::string& content) {
        auto p = dir_ / name;
        // Binary mode keeps line end bytes unchanged. The stream is a temporary, so the file is
        // flushed and closed at the end of this statement, before a test reads it.
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }
    fs::path dir_;
};

TEST_F(PictureFiles, ReadsTheWholeFile) {
    // The explicit length is needed because of the zero byte in the middle, where a plain C string
    // would end.
    std::string content("PIC\x05\x00\xff tail", 10);
    auto path = write("写真.jpg", content);
    std::vector<uint8_t> bytes{1, 2, 3};
    testing::FakeUi ui;
    EXPECT_EQ(Read_PictureBytes(path, bytes, &ui), -1);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content);
    EXPECT_TRUE(ui.log.empty());
}

TEST_F(PictureFiles, FailuresGiveNoBytes) {
    testing::FakeUi ui;
    // Starts with old content, so that the empty check shows a failed read clearing the vector.
    std::vector<uint8_t> bytes{1, 2, 3};

    // An empty file: 0, quietly.
    EXPECT_EQ(Read_PictureBytes(write("empty.bmp", ""), bytes, &ui), 0);
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(ui.log.empty());

    // A missing file: the open-failure message, and no file is made.
    bytes = {1};
    auto missing = (dir_ / "missing.png").string();
    EXPECT_EQ(Read_PictureBytes(missing, bytes, &ui), 0);
    EXPECT_TRUE(bytes.empty());
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(ui.log[0].title, "File Open Error (" + missing + ")");
    EXPECT_FALSE(fs::exists(missing));

    // A folder is no picture file.
    EXPECT_EQ(Read_PictureBytes(dir_.string(), bytes, &ui), 0);
    // The folder adds a second message after that of the missing file.
    EXPECT_EQ(ui.log.size(), 2u);

    // Without a Ui nothing is shown.
    EXPECT_EQ(Read_PictureBytes(missing, bytes, nullptr), 0);
}

// There are three outcomes: no bytes leave the old picture alone, good bytes replace it, and bytes
// the codec rejects empty it. The widths 3, 7 and empty tell them apart.
TEST(LoadPictureBytesTest, DecodesOrEmptiesThePicture) {
    FakeCodec codec;
    Image picture(3, 3);

    EXPECT_EQ(Load_PictureBytes(codec, picture, {}), 0);
    EXPECT_EQ(picture.width, 3);  // untouched

    const std::vector<uint8_t> good = {'P', 'I', 'C', 7};
    EXPECT_EQ(Load_PictureBytes(codec, picture, good), -1);
    EXPECT_EQ(picture.width, 7);

    const std::vector<uint8_t> bad = {'G', 'I', 'F', 7};
    EXPECT_EQ(Load_PictureBytes(codec, picture, bad), 0);
    EXPECT_TRUE(picture.empty());
}

}  // namespace
}  // namespace plenova::draw
