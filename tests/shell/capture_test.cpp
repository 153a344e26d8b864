/*
 * Checks the two halves of a screen capture: the mouse drag that picks a rectangle, and the
 * finishing step that copies, prints or saves the picture. The drag tests need no window; the
 * finishing test hands Capture_Finish a scripted file dialog, a codec that writes readable bytes
 * and a window that counts calls, then reads the saved files back.
 */
#include "shell/capture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "document/file_helpers.h"
#include "support/fake_ui.h"

namespace plenova::shell {
namespace {

namespace fs = std::filesystem;

TEST(CaptureDragTest, EveryDragDirectionGivesTheSameRectangle) {
    const CaptureRect want{10, 20, 110, 70};
    const std::pair<std::pair<int, int>, std::pair<int, int>> drags[] = {
        {{10, 20}, {110, 70}},  // down right
        {{110, 70}, {10, 20}},  // up left
        {{110, 20}, {10, 70}},  // down left
        {{10, 70}, {110, 20}},  // up right
    };
    for (auto [from, to] : drags) {
        CaptureDrag d;
        d.press(from.first, from.second);
        // band only reports the rectangle so far; release reports it and ends the drag.
        EXPECT_EQ(d.band(to.first, to.second), want);
        EXPECT_EQ(d.release(to.first, to.second), want);
        EXPECT_FALSE(d.dragging());
    }
}

TEST(CaptureDragTest, AZeroSizeDragOrAReleaseWithoutPressChoosesNothing) {
    // No width, no height, then neither: one zero side is enough to choose nothing.
    for (auto [x, y] : {std::pair{10, 50}, {50, 20}, {10, 20}}) {
        CaptureDrag d;
        d.press(10, 20);
        EXPECT_EQ(d.release(x, y), std::nullopt) << x << "," << y;
    }
    CaptureDrag idle;
    EXPECT_EQ(idle.band(5, 5), std::nullopt);
    EXPECT_EQ(idle.release(50, 50), std::nullopt);
}

// Encodes a picture as the name of its format, so a test can read back which format was chosen.
class NamingCodec : public platform::ImageCodec {
  public:
    std::optional<platform::Image> decode(std::span<const uint8_t>) override { return {}; }
    std::vector<uint8_t> encode(const platform::Image&, platform::ImageFormat f, int) override {
        const std::string n = f == platform::ImageFormat::Bmp ? "BMP" : "JPEG";
        return {n.begin(), n.end()};
    }
};

TEST(CaptureFinishTest, EachChoiceCopiesAndSavesOrPrints) {
    // The process id keeps runs at the same time out of each other's folder.
    const fs::path dir =
        fs::temp_directory_path() / ("plenova-capture-" + std::to_string(::getpid()));
    fs::create_directories(dir / "a.b");
    plenova::testing::FakeUi ui;
    NamingCodec codec;
    struct CountingWindow : CaptureWindow {
        int copies = 0, prints = 0;
        void copyToClipboard(const platform::Image&) override { ++copies; }
        void printPicture(const platform::Image&) override { ++prints; }
    } window;
    const int &copies = window.copies, &prints = window.prints;
    CaptureServices s{ui, codec, &window};
    const platform::Image picture(4, 3);

    EXPECT_EQ(Capture_Finish(picture, CaptureChoice::None, s), std::nullopt);
    EXPECT_EQ(copies, 0);
    Capture_Finish(picture, CaptureChoice::Copy, s);
    EXPECT_EQ(copies, 1);
    Capture_Finish(picture, CaptureChoice::Print, s);
    // Printing copies too, as does each save below: 0 after None, 1 after Copy, 2 after Print, 4
    // after two saves.
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(prints, 1);

    // The extension chooses the format whatever its case.
    const fs::path bmp = dir / "a.b" / "Shot.bMp";
    ui.fileAnswers.push_back(bmp.string());
    EXPECT_EQ(Capture_Finish(picture, CaptureChoice::Save, s), bmp.string());
    EXPECT_EQ(ui.saveRequests.back().initialName, kCaptureFileName);
    auto bytes = document::ReadWholeFile(bmp.string());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "BMP");
    // No extension means JPEG; the dot in the folder a.b must not be taken for one.
    const fs::path jpeg = dir / "a.b" / "shot";
    ui.fileAnswers.push_back(jpeg.string());
    EXPECT_EQ(Capture_Finish(picture, CaptureChoice::Save, s), jpeg.string());
    bytes = document::ReadWholeFile(jpeg.string());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "JPEG");
    EXPECT_EQ(copies, 4);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace plenova::shell
