#include <gtest/gtest.h>

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QMimeData>
#include <QPageLayout>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "draw/gdi_text.h"
#include "draw/font_lists.h"
#include "draw/grid_helpers.h"
#include "draw/pictures.h"
#include "platform/qt/font_map.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_grid_model.h"
#include "platform/qt/qt_image_codec.h"
#include "platform/qt/qt_list_box.h"
#include "platform/qt/qt_printer.h"

namespace plenova::platform {
namespace {

// A 4 × 3 test picture with distinct corner colours.
Image TestPicture() {
    Image img(4, 3, 0xFF808080u);
    img.at(0, 0) = 0xFFFF0000u;  // red, top-left
    img.at(3, 0) = 0xFF00FF00u;  // green, top-right
    img.at(0, 2) = 0xFF0000FFu;  // blue, bottom-left
    return img;
}

TEST(ImageCodecTest, PngAndBmpRoundTripExactly) {
    QtImageCodec codec;
    for (auto format : {ImageFormat::Png, ImageFormat::Bmp}) {
        auto bytes = codec.encode(TestPicture(), format);
        ASSERT_FALSE(bytes.empty());
        auto back = codec.decode(bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width, 4);
        EXPECT_EQ(back->height, 3);
        EXPECT_EQ(back->pixels, TestPicture().pixels);
    }
    EXPECT_EQ(codec.encode(TestPicture(), ImageFormat::Bmp)[0], 'B');
}

TEST(ImageCodecTest, JpegRoundTripIsClose) {
    QtImageCodec codec;
    Image flat(16, 16, 0xFF3366CCu);
    auto bytes = codec.encode(flat, ImageFormat::Jpeg, 100);
    ASSERT_GT(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    Image shown;
    ASSERT_EQ(draw::Load_PictureBytes(codec, shown, bytes), -1);
    ASSERT_EQ(shown.width, 16);
    int32_t c = shown.colorAt(8, 8);
    EXPECT_NEAR(c & 0xFF, 0x33, 3);
    EXPECT_NEAR((c >> 8) & 0xFF, 0x66, 3);
    EXPECT_NEAR((c >> 16) & 0xFF, 0xCC, 3);
}

TEST(ImageCodecTest, BytesThatAreNoPictureAreRefused) {
    QtImageCodec codec;
    const std::vector<uint8_t> garbage = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'};
    EXPECT_FALSE(codec.decode(garbage));
    EXPECT_FALSE(codec.decode({}));
    auto png = codec.encode(TestPicture(), ImageFormat::Png);
    std::vector<uint8_t> truncated(png.begin(), png.begin() + 20);
    EXPECT_FALSE(codec.decode(truncated));

    Image picture(2, 2);
    EXPECT_EQ(draw::Load_PictureBytes(codec, picture, garbage), 0);
    EXPECT_TRUE(picture.empty());
}

TEST(ImageCodecTest, HugeDimensionsAreRefusedBeforeDecoding) {
    // A BMP header claiming 100000 × 100000 pixels.
    auto bmp = QtImageCodec().encode(TestPicture(), ImageFormat::Bmp);
    auto put32 = [&](std::size_t at, uint32_t v) {
        for (int k = 0; k < 4; ++k) bmp[at + k] = static_cast<uint8_t>(v >> (8 * k));
    };
    put32(18, 100000);
    put32(22, 100000);
    QtImageCodec codec;
    EXPECT_FALSE(codec.decode(bmp));
}

// An uncompressed BMP whose declared rows the file cannot hold is refused before decoding: Qt
// would give back the picture at its declared size with the missing rows unset. Compressed
// pictures are not judged by their size: a small PNG may hold many pixels.
TEST(ImageCodecTest, BmpsShorterThanTheirDeclaredRowsAreRefused) {
    QtImageCodec codec;
    std::ifstream in(PLENOVA_FIXTURES_DIR "/fuzz/truncated_tall.bmp", std::ios::binary);
    ASSERT_TRUE(in);
    const std::vector<uint8_t> tall{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    ASSERT_EQ(tall.size(), 672u);  // declares 2 × 16721153 pixels of 24 bits
    EXPECT_FALSE(codec.decode(tall));
    EXPECT_TRUE(DecodeQImage(tall).isNull());

    const std::vector<uint8_t> whole = codec.encode(TestPicture(), ImageFormat::Bmp);
    ASSERT_TRUE(codec.decode(whole));
    for (std::size_t cut : {std::size_t{1}, std::size_t{4}, whole.size() / 2}) {
        SCOPED_TRACE(cut);
        const std::vector<uint8_t> shorter(whole.begin(), whole.end() - cut);
        EXPECT_FALSE(codec.decode(shorter));
    }
    // Top-down rows (a negative height) are counted the same.
    std::vector<uint8_t> topDown = whole;
    const uint32_t down = static_cast<uint32_t>(-3);
    for (int k = 0; k < 4; ++k) topDown[22 + k] = static_cast<uint8_t>(down >> (8 * k));
    ASSERT_TRUE(codec.decode(topDown));
    EXPECT_FALSE(codec.decode(std::vector<uint8_t>(topDown.begin(), topDown.end() - 4)));

    // A 2000 × 2000 PNG of one colour is a few kilobytes and decodes.
    const std::vector<uint8_t> png = codec.encode(Image(2000, 2000, 0xFF3366CCu), ImageFormat::Png);
    ASSERT_LT(png.size(), 50'000u);
    const auto big = codec.decode(png);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->width, 2000);
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A picture whose frame its bytes cannot carry is refused, whatever its format, before its
// pixels are allocated: the GIFs of 26 to 89 bytes the fuzzer stopped on, whose frames span 9 to
// 33 million pixels (outside the 512 × 512 or smaller screen some of them declare), and a JPEG
// of 632 bytes whose header declares 4000 × 4000 pixels. Each took about a second to decode and
// 60 to 140 MB, and several times as much where the program goes on with the picture. Flat
// pictures of 2000 × 2000 in a few hundred bytes still decode. The regression inputs also hold
// a progressive JPEG of 49 KB and thousands of scans, and a small PNG whose data fails its
// check half way, refused on every path as well.
TEST(ImageCodecTest, PicturesLargerThanTheirBytesCanCarryAreRefused) {
    struct Input {
        std::string name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Input> inputs;
    for (const char* target : {"fuzz_picture_file", "fuzz_clipboard_picture"})
        for (const auto& e :
             std::filesystem::directory_iterator(std::string(PLENOVA_FUZZ_DIR "/regressions/") + target))
            inputs.push_back({e.path().filename().string(), ReadBytes(e.path())});
    ASSERT_EQ(inputs.size(), 22u);
    QtImageCodec codec;
    const Image flat(16, 16, 0xFF3366CCu);
    std::vector<uint8_t> jpeg = codec.encode(flat, ImageFormat::Jpeg, 90);
    const uint8_t kStartOfFrame[] = {0xFF, 0xC0};
    const auto sof =
        std::search(jpeg.begin(), jpeg.end(), std::begin(kStartOfFrame), std::end(kStartOfFrame));
    ASSERT_NE(sof, jpeg.end());
    for (int at : {5, 7}) {  // height, width
        sof[at] = 4000 >> 8;
        sof[at + 1] = 4000 & 0xFF;
    }
    inputs.push_back({"jpeg declaring 4000 x 4000", jpeg});

    for (const Input& input : inputs) {
        SCOPED_TRACE(input.name);
        ASSERT_LT(input.bytes.size(), 50'000u);
        EXPECT_TRUE(DecodeQImage(input.bytes).isNull());
        EXPECT_FALSE(codec.decode(input.bytes));
        QMimeData offered;
        offered.setData("image/png", QByteArray(reinterpret_cast<const char*>(input.bytes.data()),
                                                qsizetype(input.bytes.size())));
        const ClipboardImage pasted = ImageFromMimeData(&offered, false);
        EXPECT_TRUE(pasted.offered);
        EXPECT_TRUE(pasted.image.isNull());
    }

    QImage indexed(2000, 2000, QImage::Format_Indexed8);
    indexed.setColorCount(1);
    indexed.setColor(0, 0xFF3366CCu);
    indexed.fill(0);
    QImage mono(2000, 2000, QImage::Format_Mono);
    mono.fill(0);
    for (const QImage& picture : {indexed, mono}) {
        QByteArray png;
        QBuffer buffer(&png);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(picture.save(&buffer, "PNG"));
        ASSERT_LT(png.size(), 5000);
        const auto decoded = codec.decode(std::span<const uint8_t>(
            reinterpret_cast<const uint8_t*>(png.constData()), std::size_t(png.size())));
        ASSERT_TRUE(decoded) << png.size();
        EXPECT_EQ(decoded->width, 2000);
        EXPECT_EQ(decoded->height, 2000);
    }
}

TEST(FontMapTest, WindowsFacesAreDrawnWithTheirStandIns) {
    EXPECT_EQ(SubstituteFontFamily("ＭＳ ゴシック"), "IPAGothic");
    EXPECT_EQ(SubstituteFontFamily("ＭＳ Ｐゴシック"), "IPAPGothic");
    EXPECT_EQ(SubstituteFontFamily("ＭＳ 明朝"), "IPAMincho");
    EXPECT_EQ(SubstituteFontFamily("@ＭＳ 明朝"), "IPAMincho");
    EXPECT_EQ(SubstituteFontFamily("MSゴシック"), "IPAGothic");
    // An installed face is itself; anything else is the default Japanese family.
    EXPECT_EQ(SubstituteFontFamily("IPAPMincho"), "IPAPMincho");
    EXPECT_EQ(DefaultJapaneseFamily(), "IPAGothic");
    EXPECT_EQ(SubstituteFontFamily("ＨＧ創英角ﾎﾟｯﾌﾟ体"), "IPAGothic");
    EXPECT_EQ(SubstituteFontFamily(""), "IPAGothic");
    EXPECT_TRUE(IsVerticalFaceName("@ＭＳ 明朝"));
    EXPECT_FALSE(IsVerticalFaceName("ＭＳ 明朝"));
    EXPECT_EQ(BaseFaceName("@ＭＳ 明朝"), "ＭＳ 明朝");

    QFont f = MakeDrawingFont("ＭＳ 明朝", 20, true, false, true, false);
    EXPECT_EQ(f.family(), "IPAMincho");
    EXPECT_EQ(f.pixelSize(), 20);
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.underline());
    // The canvas draws with the substitute.
    QtCanvas c(50, 50);
    c.setFontName("ＭＳ Ｐゴシック");
    EXPECT_EQ(c.currentFont().family(), "IPAPGothic");
}

TEST(GdiPolygonPixelTest, TransparentFillDrawsOnlyTheOutline) {
    QtCanvas c(100, 100);
    c.setScale(0, 100, 100, 0);
    c.setBackColor(0xFFFFFF);
    c.clear();
    c.setFillStyle(FillStyle::Transparent);
    c.setFillColor(0xFF0000);
    c.setForeColor(0);
    draw::Gdi_Polygon(c, {{10, 10}, {90, 10}, {90, 90}, {10, 90}});
    EXPECT_EQ(c.pixel(50, 50), 0xFFFFFF);
    EXPECT_EQ(c.pixel(10.5, 50), 0);
    c.setFillStyle(FillStyle::Solid);
    draw::Gdi_Polygon(c, {{10, 10}, {90, 10}, {90, 90}, {10, 90}});
    EXPECT_EQ(c.pixel(50, 50), 0xFF0000);
}

TEST(QtPrinterTest, PaperCodesAreTheDriverSizesWithJisB) {
    EXPECT_EQ(PageSizeIdForPaper(kPaperB4), QPageSize::JisB4);
    EXPECT_EQ(PageSizeIdForPaper(kPaperB5), QPageSize::JisB5);
    EXPECT_EQ(PageSizeIdForPaper(kPaperA4), QPageSize::A4);
    EXPECT_FALSE(PageSizeIdForPaper(4242));
    QSizeF b4 = QPageSize(QPageSize::JisB4).size(QPageSize::Millimeter);
    EXPECT_NEAR(b4.width(), FindPaperSize(kPaperB4)->widthMm, 0.5);
    EXPECT_NEAR(b4.height(), FindPaperSize(kPaperB4)->heightMm, 0.5);

    QTemporaryDir dir;
    QtPrinter printer;
    printer.setOutputFileName((dir.path() + "/out.pdf").toStdString());
    EXPECT_TRUE(printer.setPaperSize(kPaperB4));
    EXPECT_TRUE(printer.setOrientation(kOrientationLandscape));
    EXPECT_EQ(printer.paperSize(), kPaperB4);
    EXPECT_EQ(printer.orientation(), kOrientationLandscape);
    QSizeF size = printer.qprinter().pageLayout().fullRectPoints().size();
    EXPECT_NEAR(size.width() / 72 * 25.4, 364, 0.5);
    EXPECT_NEAR(size.height() / 72 * 25.4, 257, 0.5);
    // A paper the driver does not know is refused and the page stays as it was.
    EXPECT_FALSE(printer.setPaperSize(4242));
    EXPECT_EQ(printer.paperSize(), kPaperB4);
    EXPECT_EQ(printer.orientation(), kOrientationLandscape);

    // Queries start no job.
    EXPECT_GT(printer.printableWidthTwips(), printer.printableHeightTwips());
    EXPECT_FALSE(printer.printing());
}

TEST(QtPrinterTest, PrintsPagesIntoAPdf) {
    QTemporaryDir dir;
    QString path = dir.path() + "/pages.pdf";
    QtPrinter printer;
    printer.setOutputFileName(path.toStdString());
    printer.setPaperSize(kPaperA4);
    Canvas* page = printer.beginDocument("テスト");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isPrinter());
    EXPECT_TRUE(printer.printing());
    EXPECT_EQ(printer.beginDocument("again"), nullptr);  // one job at a time
    page->setScaleMode(ScaleUnit::Millimetre);
    page->line(10, 10, 100, 100);
    page->drawText(20, 20, "印刷");
    EXPECT_EQ(page->pixel(10, 10), -1);  // a printer keeps no image
    EXPECT_TRUE(printer.newPage());
    page->box(10, 10, 50, 50);
    EXPECT_TRUE(printer.endDocument());
    EXPECT_FALSE(printer.printing());
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    QByteArray data = pdf.readAll();
    EXPECT_TRUE(data.startsWith("%PDF"));
    EXPECT_EQ(
        data.count("/Type /Page\n") + data.count("/Type /Page\r") + data.count("/Type /Page "), 2);
}

TEST(QtFontListTest, ListsTheInstalledFamilies) {
    auto families = QtFontList().families();
    EXPECT_NE(std::find(families.begin(), families.end(), "IPAGothic"), families.end());
}

TEST(QtListBoxTest, TheSizeListFillsAComboBox) {
    QComboBox combo;
    combo.addItem("old");
    QtComboListBox list(&combo);
    draw::Set_FontSizeList(list);
    EXPECT_EQ(combo.count(), 64);
    EXPECT_EQ(combo.itemText(0), " 9");
    EXPECT_EQ(combo.currentText(), "11");
    EXPECT_EQ(combo.currentData().toInt(), 11);
    EXPECT_TRUE(combo.isEnabled());
    list.setListIndex(99);
    EXPECT_EQ(list.listIndex(), -1);
}

TEST(QtGridModelTest, TheViewMirrorsTheGridBothWays) {
    GridModel grid(4, 3, 1, 1);
    grid.setTextMatrix(0, 1, "名前");
    grid.setTextMatrix(0, 2, "高さ");
    for (int r = 1; r < 4; ++r) {
        grid.setTextMatrix(r, 0, std::to_string(r));
        grid.setTextMatrix(r, 1, "n" + std::to_string(r));
    }
    grid.setColHidden(2, true);
    QtGridModel model(grid);
    QTableView view;
    model.attachView(&view);

    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), "n2");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "名前");
    EXPECT_EQ(model.headerData(2, Qt::Vertical).toString(), "3");
    EXPECT_TRUE(view.isColumnHidden(1));

    // An edit in the view reaches the grid; a change of the grid reaches the view.
    EXPECT_TRUE(model.setData(model.index(0, 0), "edited"));
    EXPECT_EQ(grid.textMatrix(1, 1), "edited");
    grid.removeItem(1);
    grid.addItem("4\tn4");
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(2, 0)).toString(), "n4");

    // Selections follow each other.
    grid.select(1, 1, 2, 1);
    EXPECT_EQ(view.selectionModel()->selectedIndexes().size(), 2);
    EXPECT_EQ(view.selectionModel()->currentIndex(), model.index(0, 0));
    view.selectionModel()->setCurrentIndex(model.index(2, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 1);

    // The grid helpers act through the model.
    MemoryClipboard clipboard;
    draw::Flex_CopySel(grid, clipboard);
    EXPECT_EQ(clipboard.text(), "n4");
}

}  // namespace
}  // namespace plenova::platform
