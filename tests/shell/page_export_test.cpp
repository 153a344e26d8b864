/*
 * Runs the page export against a fixture document, with scripted dialog answers, a codec that
 * writes a format name instead of image data, and a canvas that records drawing. Each test queues
 * a file answer before calling Menu_Export, then checks the returned path, the bytes on disk, the
 * recorded operations and the dialog requests or messages. The export state lives in the fixture,
 * so a second export within one test sees the name the first one left.
 */
#include "shell/page_export.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "document/file_helpers.h"
#include "plan/fixture_page.h"
#include "plan/paint_test_support.h"
#include "support/fake_clock.h"
#include "support/fake_ui.h"

namespace plenova::shell {
namespace {

namespace fs = std::filesystem;
using platform::ImageFormat;

// Writes the name of the format asked for.
class NamingCodec : public platform::ImageCodec {
  public:
    std::optional<platform::Image> decode(std::span<const uint8_t>) override { return {}; }
    std::vector<uint8_t> encode(const platform::Image&, ImageFormat f, int quality) override {
        lastQuality = quality;
        const std::string name = f == ImageFormat::Bmp ? "BMP" : "JPEG";
        return {name.begin(), name.end()};
    }
    // Stays -1 until encode runs, so a check for 100 also proves that the codec was called.
    int lastQuality = -1;
};

TEST(PageExportTest, TheLastDotDecidesTheFormat) {
    // Only an ending after the last dot counts, in either case: "plan.bmp.jpg" gives Jpeg, and the
    // dot in "/a.bmp/plan" belongs to the folder, so that gives Jpeg too.
    const std::pair<const char*, ImageFormat> cases[] = {
        {"/a/plan.bmp", ImageFormat::Bmp},    {"/a/plan.BMP", ImageFormat::Bmp},
        {"/a/plan.v2.bmp", ImageFormat::Bmp}, {"/a/plan.bmp.jpg", ImageFormat::Jpeg},
        {"/a/plan.JPEG", ImageFormat::Jpeg},  {"/a/plan", ImageFormat::Jpeg},
        {"/a.bmp/plan", ImageFormat::Jpeg},   {"C:\\x.bmp\\plan.bmp", ImageFormat::Bmp},
    };
    for (auto [path, format] : cases) EXPECT_EQ(ExportFormatOf(path), format) << path;
}

// A picture surface that hands its operations to the test when the export lets it go.
class KeptCanvas : public platform::RecordingCanvas {
  public:
    KeptCanvas(int w, int h, std::vector<platform::RecordedOp>& keep, int& width)
        : RecordingCanvas(w, h, 96), keep_(keep) {
        width = w;
    }
    // The export owns the canvas and destroys it, so the operations are copied out here, while the
    // base class still holds them. A later picture replaces the earlier recording.
    ~KeptCanvas() override { keep_ = ops(); }

  private:
    std::vector<platform::RecordedOp>& keep_;
};

struct ExportFixture : ::testing::Test {
    // The process id keeps test processes running at the same time out of each other's folder,
    // which TearDown deletes whole.
    fs::path dir = fs::temp_directory_path() / ("plenova-export-" + std::to_string(::getpid()));
    document::Document doc = plan::fixture::MakeFixtureDocument();
    plenova::testing::FakeUi ui;
    plenova::testing::FakeClock clock;
    plan::testing::FakeHost host;
    NamingCodec codec;
    ExportState state;
    std::vector<platform::RecordedOp> drawn;
    int pictureWidth = 0;
    // Must stay below the members it is built from, since members are initialized in declaration
    // order.
    ExportContext ctx{doc, ui, clock, host, codec, dir.string(), 15000, 9000};
    // Pictures that keep what is drawn on them in `drawn`.
    struct KeptPictures : PictureMaker {
        ExportFixture& f;
        explicit KeptPictures(ExportFixture& fixture) : f(fixture) {}
        std::unique_ptr<platform::Canvas> makePicture(int w, int h) override {
            return std::make_unique<KeptCanvas>(w, h, f.drawn, f.pictureWidth);
        }
    } pictures{*this};

    void SetUp() override {
        fs::create_directories(dir);
        ctx.pictures = &pictures;
        // A page number field, which must come out as the text "1" on the exported page.
        doc.Print.PrintHeader.Text[0] = "&[ページ番号]";
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string contents(const fs::path& p) {
        // A file that can't be read gives "", which matches neither codec name.
        auto bytes = document::ReadWholeFile(p.string());
        return bytes ? std::string(bytes->begin(), bytes->end()) : "";
    }
};

TEST_F(ExportFixture, ThePageIsWrittenUnderTheNameAsChosen) {
    const fs::path bmp = dir / "Site Plan.Bmp";
    ui.fileAnswers.push_back(bmp.string());
    EXPECT_EQ(Menu_Export(state, ctx), bmp.string());
    EXPECT_EQ(contents(bmp), "BMP");
    EXPECT_EQ(codec.lastQuality, 100);
    EXPECT_EQ(state.ExportFileName, bmp.string());  // case kept
    // Integer division: 22636 / 15 gives 1509.
    EXPECT_EQ(pictureWidth, 22636 / 15);
    std::vector<platform::RecordedOp> texts;
    for (const auto& op : drawn)
        if (op.kind == "text") texts.push_back(op);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, "1");
    EXPECT_FLOAT_EQ(texts.back().state.fontSize, 8);  // header fonts at 0.8

    // The unnamed document proposed a dated name in the data folder; the next export proposes
    // the last name.
    ASSERT_FALSE(ui.saveRequests.empty());
    EXPECT_EQ(ui.saveRequests[0].initialName, "新規データ(240401)");
    EXPECT_EQ(ui.saveRequests[0].title, kExportDialogTitle);
    // The ending ".v2" is not a bitmap one, so the file is written as JPEG and no extension is
    // added to the chosen name.
    const fs::path jpg = dir / "plan.v2";
    ui.fileAnswers.push_back(jpg.string());
    EXPECT_EQ(Menu_Export(state, ctx), jpg.string());
    EXPECT_EQ(contents(jpg), "JPEG");
    // The proposal drops the folder and the extension of "Site Plan.Bmp".
    EXPECT_EQ(ui.saveRequests[1].initialName, "Site Plan");
}

TEST_F(ExportFixture, CancelOrAnUnwritablePlaceWritesNothing) {
    ui.fileAnswers.push_back(std::nullopt);
    EXPECT_EQ(Menu_Export(state, ctx), "");
    EXPECT_TRUE(ui.messages().empty());
    ui.fileAnswers.push_back((dir / "missing" / "x.jpg").string());
    EXPECT_EQ(Menu_Export(state, ctx), "");
    // The list holds this one message only, so the cancelled export before it stayed silent.
    EXPECT_EQ(ui.messages(), std::vector<std::string>{kExportWriteFailed});
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

}  // namespace
}  // namespace plenova::shell
