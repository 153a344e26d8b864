// The PDF printer page: each drawing operation rasterized by poppler against the Qt surface
// painting the same calls, the text read back, and the file replaced only when it is whole.

#include "platform/qt/pdf_canvas.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>
#include <optional>
#include <string>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_printer.h"

namespace plenova::platform {
namespace {

constexpr int kW = 300, kH = 200;
constexpr double kDpi = 96;

std::optional<std::string> RunTool(const QString& tool, const QStringList& args) {
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty()) return std::nullopt;
    QProcess p;
    p.start(exe, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return std::nullopt;
    return p.readAllStandardOutput().toStdString();
}

// The value of a field of pdfinfo's report ("Pages:          3" → "3").
std::string InfoField(const std::string& info, const std::string& key) {
    const std::size_t at = info.rfind(key + ":", 0) == 0 ? 0 : info.find("\n" + key + ":");
    if (at == std::string::npos) return {};
    std::size_t b = at + (at == 0 ? 0 : 1) + key.size() + 1;
    while (b < info.size() && info[b] == ' ') ++b;
    return info.substr(b, info.find('\n', b) - b);
}

bool HavePoppler() {
    return !QStandardPaths::findExecutable("pdftoppm").isEmpty() &&
           !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
           !QStandardPaths::findExecutable("pdfinfo").isEmpty();
}

// A page of kW × kH device pixels at kDpi, so that poppler rasterizes it pixel for pixel.
PdfPageSetup SmallPage() {
    PdfPageSetup s;
    s.pageWidthPt = kW * 72.0 / kDpi;
    s.pageHeightPt = kH * 72.0 / kDpi;
    s.widthPx = kW;
    s.heightPx = kH;
    s.dpi = kDpi;
    return s;
}

// The page rasterized at the device resolution, smoothed: a shape on whole pixels covers the
// pixels the Qt surface fills, and slanted edges differ by one partly covered pixel at most.
QImage Rasterize(const QString& pdf) {
    const QString png = pdf + "-page";
    if (!RunTool("pdftoppm", {"-r", QString::number(kDpi), "-png", "-singlefile", pdf, png})) {
        return {};
    }
    return QImage(png + ".png").convertToFormat(QImage::Format_RGB32);
}

bool Near(QRgb a, QRgb b, int tol) {
    return std::abs(qRed(a) - qRed(b)) <= tol && std::abs(qGreen(a) - qGreen(b)) <= tol &&
           std::abs(qBlue(a) - qBlue(b)) <= tol;
}

// How far colour p lies from the blends of colours a and b, and the share of a in the nearest
// blend (a smoothed edge of a over b).
double BlendDistance(QRgb p, QRgb a, QRgb b, double* share) {
    const double d[3] = {double(qRed(a) - qRed(b)), double(qGreen(a) - qGreen(b)),
                         double(qBlue(a) - qBlue(b))};
    const double v[3] = {double(qRed(p) - qRed(b)), double(qGreen(p) - qGreen(b)),
                         double(qBlue(p) - qBlue(b))};
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    double t = dd > 0 ? (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / dd : 1;
    t = std::clamp(t, 0.0, 1.0);
    if (share) *share = t;
    double e = 0;
    for (int i = 0; i < 3; ++i) e = std::max(e, std::abs(v[i] - t * d[i]));
    return e;
}

constexpr double kColourTolerance = 48;

template <class F>
void Around(const QImage& img, int x, int y, F&& f) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int xx = x + dx, yy = y + dy;
            if (xx >= 0 && yy >= 0 && xx < img.width() && yy < img.height()) f(img.pixel(xx, yy));
        }
}

// Pixels of the rasterized PDF that are no blend of two colours the Qt surface drew within one
// pixel: ink the Qt surface does not have.
int ExtraPixels(const QImage& got, const QImage& want) {
    int n = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            const QRgb p = got.pixel(x, y);
            bool found = false;
            Around(want, x, y, [&](QRgb a) {
                if (found) return;
                Around(want, x, y, [&](QRgb b) {
                    found = found || BlendDistance(p, a, b, nullptr) <= kColourTolerance;
                });
            });
            n += found ? 0 : 1;
        }
    return n;
}

// Pixels the Qt surface drew that the rasterized PDF does not show within one pixel, at least
// as a third of a blend over what lies around: ink the PDF lacks or has in another colour.
int MissingPixels(const QImage& want, const QImage& got) {
    int n = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) {
            const QRgb q = want.pixel(x, y);
            bool found = false;
            Around(got, x, y, [&](QRgb p) {
                if (found) return;
                if (Near(p, q, int(kColourTolerance))) {
                    found = true;
                    return;
                }
                Around(want, x, y, [&](QRgb b) {
                    double share = 0;
                    found =
                        found || (b != q && BlendDistance(p, q, b, &share) <= kColourTolerance &&
                                  share >= 0.3);
                });
            });
            n += found ? 0 : 1;
        }
    return n;
}

int Ink(const QImage& a) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += Near(a.pixel(x, y), 0xFFFFFFFF, 16) ? 0 : 1;
    return n;
}

// The ink of a picture counted by how far each pixel is from white (a half-covered pixel
// counts half).
double InkAmount(const QImage& a) {
    double n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            n += (255 - std::min({qRed(p), qGreen(p), qBlue(p)})) / 255.0;
        }
    return n;
}

Image Checker() {
    Image img(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            img.at(x, y) = (x + y) % 2 ? 0xFFFF0000u : (x < 2 ? 0xFF0000FFu : 0xFF00A000u);
    return img;
}

struct OperationCase {
    const char* name;
    std::function<void(Canvas&)> draw;
    double allowed;  // unmatched pixels allowed, as a share of the inked ones
};

// Millimetres with the origin at the upper-left corner, black on white.
void Start(Canvas& c) {
    c.setScaleMode(ScaleUnit::Millimetre);
    c.setBackColor(0xFFFFFF);
    c.clear();
    c.setForeColor(0);
}

const OperationCase kOperations[] = {
    {"Lines",
     [](Canvas& c) {
         c.drawLine(5, 5, 70, 45, 0x0000FF);
         c.drawLine(5, 30, 75, 30, 0x00A000);
         c.drawLine(40, 2, 40, 50, 0);
     },
     0.02},
    {"WideLines",
     [](Canvas& c) {
         c.setDrawWidth(5);
         c.drawLine(10, 10, 70, 40, 0xFF0000);
         c.drawLine(10, 45, 70, 45, 0);
     },
     0.02},
    {"Dashes",
     [](Canvas& c) {
         const int styles[] = {DrawStyle::Dash, DrawStyle::Dot, DrawStyle::DashDot,
                               DrawStyle::DashDotDot};
         double y = 8;
         for (int s : styles) {
             c.setDrawStyle(s);
             c.drawLine(5, y, 75, y, 0);
             y += 10;
         }
     },
     0.02},
    {"InvisiblePenDrawsNothingButTheFill",
     [](Canvas& c) {
         c.setDrawStyle(DrawStyle::Invisible);
         c.drawLine(5, 5, 70, 45, 0);
         c.setFillStyle(FillStyle::Solid);
         c.setFillColor(0x00FFFF);
         c.box(20, 10, 60, 40);
     },
     0.02},
    {"Polyline",
     [](Canvas& c) {
         c.setForeColor(0x800080);
         c.drawPolyline({{5, 45}, {20, 5}, {40, 40}, {60, 8}, {75, 48}});
     },
     0.02},
    {"FilledPolygon",
     [](Canvas& c) {
         c.setFillStyle(FillStyle::Solid);
         c.setFillColor(0xFF8000);
         c.setForeColor(0x000080);
         c.drawPolygon({{10, 45}, {40, 3}, {70, 45}, {40, 30}});
     },
     0.02},
    {"EvenOddPolygon",
     [](Canvas& c) {
         c.setFillStyle(FillStyle::Solid);
         c.setFillColor(0x00C000);
         // A five-pointed star: its middle is outside by the even-odd rule.
         c.drawPolygon({{40, 3}, {52, 48}, {12, 18}, {68, 18}, {28, 48}});
     },
     0.02},
    {"Hatches",
     [](Canvas& c) {
         const int styles[] = {FillStyle::HorizontalLine, FillStyle::VerticalLine,
                               FillStyle::DiagonalDown,   FillStyle::DiagonalUp,
                               FillStyle::Cross,          FillStyle::DiagonalCross};
         double x = 2;
         c.setFillColor(0x0000C0);
         for (int s : styles) {
             c.setFillStyle(s);
             c.box(x, 5, x + 11, 45);
             x += 13;
         }
     },
     0.02},
    {"Rectangles",
     [](Canvas& c) {
         c.filledBox(5, 5, 35, 25, 0x008080);
         c.drawRect(45, 10, 75, 45, 0xC00000, false);
         c.setFillStyle(FillStyle::Solid);
         c.setFillColor(0x40C040);
         c.box(15, 30, 40, 50);
     },
     0.02},
    {"Ellipses",
     [](Canvas& c) {
         c.drawEllipse(20, 25, 15, 10, 0);
         c.setFillStyle(FillStyle::Solid);
         c.setFillColor(0xC0C000);
         c.setDrawWidth(3);
         c.drawEllipse(58, 25, 12, 20, 0x0000C0);
     },
     0.04},
    {"NotCopyPenDrawsTheInverse",
     [](Canvas& c) {
         c.setDrawMode(DrawMode::NotCopyPen);
         c.setDrawWidth(4);
         c.drawLine(5, 25, 75, 25, 0xFFFF00);  // drawn blue
     },
     0.02},
    {"Pixels",
     [](Canvas& c) {
         for (int i = 0; i < 20; ++i) c.setPixel(10 + i * 3, 20 + i, 0xFF0000);
     },
     0.05},
    {"Picture",
     [](Canvas& c) {
         c.drawImage(Checker(), 5, 5, 30, 30);
         c.drawImage(Checker(), 75, 5, -30, 30);  // mirrored left to right
         c.drawImage(Checker(), 5, 50, 20, -12);  // mirrored top to bottom
     },
     0.03},
    {"Text",
     [](Canvas& c) {
         c.setFontName("ＭＳ ゴシック");
         c.setFontSize(14);
         c.setForeColor(0x000080);
         c.drawText(5, 5, "印刷 Test 123");
         c.setFontSize(10);
         c.setFontBold(true);
         c.drawText(5, 25, "太字 Bold");
     },
     0.08},
    {"TurnedText",
     [](Canvas& c) {
         c.setFontName("ＭＳ 明朝");
         c.setFontSize(12);
         c.drawText(10, 50, "回転 90", 90);
         c.drawText(35, 10, "斜め 30", -30);
     },
     0.08},
    {"OpaqueUnderlinedText",
     [](Canvas& c) {
         c.setFontName("ＭＳ ゴシック");
         c.setFontSize(12);
         c.setFontTransparent(false);
         c.setBackColor(0x80FFFF);
         c.setFontUnderline(true);
         c.drawText(5, 10, "背景\r\n二行目");
         c.setFontUnderline(false);
         c.setFontStrikethru(true);
         c.setFontTransparent(true);
         c.drawText(5, 35, "取消線");
     },
     0.08},
    {"ItalicText",
     [](Canvas& c) {
         c.setFontName("ＭＳ ゴシック");
         c.setFontSize(16);
         c.setFontItalic(true);
         c.drawText(5, 5, "斜体 Italic");
         c.setFontBold(true);
         c.drawText(5, 25, "太斜体 Both");
     },
     0.08},
    {"VerticalFace",
     [](Canvas& c) {
         c.setFontName("@ＭＳ ゴシック");
         c.setFontSize(14);
         c.drawText(40, 3, "縦書き12", -90);
     },
     0.08},
};

class PdfOperations : public ::testing::TestWithParam<OperationCase> {};

TEST_P(PdfOperations, RasterizeAsTheQtSurfacePaints) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
    const OperationCase& op = GetParam();
    QtCanvas expected(kW, kH, kDpi);
    Start(expected);
    op.draw(expected);
    const QImage want = expected.image()->convertToFormat(QImage::Format_RGB32);

    QTemporaryDir dir;
    const QString path = dir.filePath("op.pdf");
    PdfCanvas pdf(path.toStdString(), SmallPage());
    ASSERT_TRUE(pdf.ok());
    Start(pdf);
    op.draw(pdf);
    ASSERT_TRUE(pdf.finish());
    const QImage got = Rasterize(path);
    ASSERT_EQ(got.size(), want.size());

    const int ink = Ink(want);
    ASSERT_GT(ink, 10) << "the case draws nothing";
    const int allowed = static_cast<int>(ink * op.allowed) + 4;
    EXPECT_LE(MissingPixels(want, got), allowed) << "the PDF lacks what the Qt surface drew";
    EXPECT_LE(ExtraPixels(got, want), allowed) << "the PDF has what the Qt surface did not draw";
    const double amount = InkAmount(want);
    // A slanted one-pixel line of the Qt surface has one pixel per step along its longer axis,
    // up to a third less ink than the line's area.
    EXPECT_NEAR(InkAmount(got), amount, amount * 0.4 + 10);
}

INSTANTIATE_TEST_SUITE_P(Canvas, PdfOperations, ::testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PdfCanvasTest, ComparisonSeesAWrongColourAndAMissingShape) {
    // The comparison above is not blind: a shape in another colour, or one left out, fails it.
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
    QtCanvas expected(kW, kH, kDpi);
    Start(expected);
    expected.filledBox(5, 5, 35, 25, 0x008080);
    expected.drawEllipse(60, 25, 10, 10, 0);
    const QImage want = expected.image()->convertToFormat(QImage::Format_RGB32);
    QTemporaryDir dir;
    const QString path = dir.filePath("wrong.pdf");
    PdfCanvas pdf(path.toStdString(), SmallPage());
    Start(pdf);
    pdf.filledBox(5, 5, 35, 25, 0x800080);
    ASSERT_TRUE(pdf.finish());
    const QImage got = Rasterize(path);
    EXPECT_GT(MissingPixels(want, got), Ink(want) / 2);
    EXPECT_GT(ExtraPixels(got, want), Ink(want) / 4);
}

TEST(PdfCanvasTest, GrayscaleTurnsColoursGrey) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath("grey.pdf");
    PdfPageSetup setup = SmallPage();
    setup.grayscale = true;
    PdfCanvas pdf(path.toStdString(), setup);
    Start(pdf);
    pdf.filledBox(5, 5, 35, 25, 0x0000FF);  // red
    ASSERT_TRUE(pdf.finish());
    const QImage got = Rasterize(path);
    const QRgb p = got.pixel(75, 55);
    EXPECT_EQ(qRed(p), qGreen(p));
    EXPECT_EQ(qGreen(p), qBlue(p));
    EXPECT_NEAR(qRed(p), 255 * 11 / 32, 3);
}

TEST(PdfCanvasTest, TextStaysTextAcrossManyGlyphsAndPages) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath("text.pdf");
    PdfCanvas pdf(path.toStdString(), SmallPage());
    Start(pdf);
    pdf.setFontName("ＭＳ Ｐゴシック");
    pdf.setFontSize(6);
    pdf.drawText(2, 2, "第1頁 足場計画");
    // More than 256 different glyphs of one face: the face's font comes in several pieces.
    std::string many;
    for (char32_t cp = 0x4E00; cp < 0x4E00 + 300; ++cp) {
        many += static_cast<char>(0xE0 | (cp >> 12));
        many += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        many += static_cast<char>(0x80 | (cp & 0x3F));
        if ((cp - 0x4E00) % 30 == 29) many += "\r\n";
    }
    pdf.drawText(2, 8, many);
    ASSERT_TRUE(pdf.newPage());
    pdf.drawText(2, 2, "第2頁 クレーン");
    EXPECT_EQ(pdf.pageCount(), 2);
    ASSERT_TRUE(pdf.finish());

    const auto info = RunTool("pdfinfo", {path});
    ASSERT_TRUE(info);
    EXPECT_EQ(InfoField(*info, "Pages"), "2");
    const auto first = RunTool("pdftotext", {"-f", "1", "-l", "1", path, "-"});
    const auto second = RunTool("pdftotext", {"-f", "2", "-l", "2", path, "-"});
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->find("第1頁 足場計画"), std::string::npos) << *first;
    EXPECT_NE(first->find("\xE4\xB8\x80\xE4\xB8\x81"), std::string::npos);  // 一丁: the first two
    EXPECT_NE(first->find("\xE4\xB8\xAB"), std::string::npos);  // the 300th, in the second piece
    EXPECT_NE(second->find("第2頁 クレーン"), std::string::npos) << *second;
    EXPECT_EQ(second->find("足場"), std::string::npos);
}

TEST(PdfNumbersTest, WholeNumbersPlainOthersToThreeDecimals) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {7, "7"},
        {-12, "-12"},
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {13699.5, "13699.5"},
        {0.06, "0.06"},
        {-0.06, "-0.06"},
        {1.2345, "1.235"},
        {2.0004, "2"},
        {-0.0004, "0"},
        {0.1 + 0.2, "0.3"},
        {1e12, "1000000000"},
        {-1e12, "-1000000000"},
        {std::nan(""), "0"},
    };
    for (const auto& [v, want] : cases) {
        std::string out = "x";
        AppendPdfNumber(out, v);
        EXPECT_EQ(out, std::string("x") + want) << v;
    }
    // Texts are UTF-16 with a byte-order mark; characters beyond the first plane in pairs.
    EXPECT_EQ(PdfTextString("A図"), "<FEFF004156F3>");
    EXPECT_EQ(PdfTextString("\xF0\x9F\x98\x80"), "<FEFFD83DDE00>");
    EXPECT_EQ(PdfTextString("\xE5\x9B"), "<FEFFFFFD>");  // cut short
}

// ---- Through the printer ----

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

TEST(PdfPrinterTest, PagesHaveThePaperSizeOrientationAndHeaderText) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath("sheets.pdf");
    QtPrinter printer;
    printer.setOutputFileName(path.toStdString());
    ASSERT_TRUE(printer.setPaperSize(kPaperA3));
    ASSERT_TRUE(printer.setOrientation(kOrientationLandscape));
    Canvas* page = printer.beginDocument("図面");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isPrinter());
    EXPECT_EQ(page->pixel(1, 1), -1);
    // The printable area in device pixels, as QPrinter gives it.
    EXPECT_EQ(page->deviceWidth(), printer.qprinter().width());
    EXPECT_EQ(page->deviceHeight(), printer.qprinter().height());
    for (int p = 1; p <= 3; ++p) {
        if (p > 1) ASSERT_TRUE(printer.newPage());
        page->setScaleMode(ScaleUnit::Millimetre);
        page->drawText(10, 10, "ページ " + std::to_string(p) + "/3");
        page->box(10, 20, 100, 80);
    }
    ASSERT_TRUE(printer.endDocument());
    EXPECT_FALSE(printer.printing());

    const auto info = RunTool("pdfinfo", {path});
    ASSERT_TRUE(info);
    EXPECT_EQ(InfoField(*info, "Pages"), "3");
    // A3 (297 × 420 mm) turned: the sheet QPrinter lays out, in points.
    const QRect sheet = printer.qprinter().pageLayout().fullRectPoints();
    EXPECT_NEAR(sheet.width(), 420 / 25.4 * 72, 1);
    EXPECT_NEAR(sheet.height(), 297 / 25.4 * 72, 1);
    EXPECT_EQ(
        InfoField(*info, "Page size")
            .rfind(QString("%1 x %2 pts").arg(sheet.width()).arg(sheet.height()).toStdString(), 0),
        0u)
        << *info;
    EXPECT_EQ(InfoField(*info, "Title"), "図面");
    for (int p = 1; p <= 3; ++p) {
        const QString n = QString::number(p);
        const auto text = RunTool("pdftotext", {"-f", n, "-l", n, path, "-"});
        ASSERT_TRUE(text);
        EXPECT_NE(text->find("ページ " + std::to_string(p) + "/3"), std::string::npos) << *text;
    }
}

TEST(PdfPrinterTest, AnAbortedJobLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.pdf");
    WriteAll(path, "the old file");
    {
        QtPrinter printer;
        printer.setOutputFileName(path.toStdString());
        Canvas* page = printer.beginDocument("x");
        ASSERT_NE(page, nullptr);
        page->drawLine(0, 0, 100, 100, 0);
        printer.abortDocument();
        EXPECT_FALSE(printer.printing());
        // A printer dropped in the middle of a job aborts it too.
        ASSERT_NE(printer.beginDocument("y"), nullptr);
    }
    EXPECT_EQ(ReadAll(path), QByteArray("the old file"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.pdf"});
}

// While it lives, files may not grow past `bytes` (writes beyond fail instead of raising the
// signal).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim = old_;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(PdfPrinterTest, AFailedWriteLeavesTheOldFileIntact) {
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.pdf");
    const QByteArray old = "%PDF-1.4 a good file printed before\n";
    WriteAll(path, old);
    QtPrinter printer;
    printer.setOutputFileName(path.toStdString());
    bool ended = true;
    {
        const FileSizeLimit limit(64 * 1024);
        Canvas* page = printer.beginDocument("big");
        ASSERT_NE(page, nullptr);
        page->setScaleMode(ScaleUnit::Millimetre);
        for (int p = 0; p < 4; ++p) {
            if (p > 0) printer.newPage();
            for (int i = 0; i < 4000; ++i) page->drawLine(i % 200, 0, 200 - i % 200, 280, i);
        }
        ended = printer.endDocument();
    }
    EXPECT_FALSE(ended);
    EXPECT_FALSE(printer.printing());
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"plan.pdf"});

    // Without the limit the same printer writes the file.
    Canvas* page = printer.beginDocument("big");
    ASSERT_NE(page, nullptr);
    page->drawLine(0, 0, 100, 100, 0);
    EXPECT_TRUE(printer.endDocument());
    EXPECT_TRUE(ReadAll(path).startsWith("%PDF-1.4\n"));
}

TEST(PdfPrinterTest, AFolderThatCannotBeWrittenStartsNoJob) {
    QTemporaryDir dir;
    QtPrinter printer;
    printer.setOutputFileName(dir.filePath("missing/folder/out.pdf").toStdString());
    EXPECT_EQ(printer.beginDocument("x"), nullptr);
    EXPECT_FALSE(printer.printing());
}

}  // namespace
}  // namespace plenova::platform
