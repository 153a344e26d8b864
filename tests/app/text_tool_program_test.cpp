// The text tool in the real program, as a user meets it: the tool's button clicked where the tool
// bar shows it, then a click on the plan, both given to the window as the window system gives
// them. The click opens the text dialog with its top-left corner at the cursor (300 twips down)
// on its font tab; the text typed there, a font and a frame chosen and OK make a text of that
// font and frame at the clicked point, which the saved file keeps, and the text band shows the
// font afterwards. Texts typed there stand in the 3D view, lying, upright or turned to the
// viewer, measured as the plan lays them out, also once saved and read again.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

// The pixels of the texts' red in a picture of the 3D view: in all, in its upper half, and
// in its left and right halves above the middle (the horizon of the view from the side).
struct Reds {
    int all = 0, upper = 0, upperLeft = 0, upperRight = 0;
};

Reds RedPixels(const QImage& img) {
    Reds r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qRed(p) < 180 || qGreen(p) > 80 || qBlue(p) > 80) continue;
            ++r.all;
            if (y >= img.height() / 2) continue;
            ++r.upper;
            ++(x < img.width() / 2 ? r.upperLeft : r.upperRight);
        }
    return r;
}

std::string Describe(const Reds& r) {
    return "red " + std::to_string(r.all) + " upper " + std::to_string(r.upper) + " left " +
           std::to_string(r.upperLeft) + " right " + std::to_string(r.upperRight);
}

// The script lines of the 3D view seen from above and from the side, each grabbed to
// `<prefix>up.png` and `<prefix>side.png` under `folder`, and back to the plan.
std::string Grab3D(const std::filesystem::path& folder, const std::string& prefix) {
    return "at tool 3D\nawait state tool:3D = none\ntool Clipping_VewUp\ntop frmMain/View3D grab " +
           (folder / (prefix + "up.png")).string() +
           "\ntool Clipping_VewSide\ntop frmMain/View3D grab " +
           (folder / (prefix + "side.png")).string() +
           "\nat tool 2D\nawait state tool:3D = unchecked\n";
}

// The red pixels of a grabbed picture; none when it is missing.
Reds RedsOf(const std::filesystem::path& folder, const std::string& name) {
    const QImage img(QString::fromStdString((folder / name).string()));
    EXPECT_FALSE(img.isNull()) << name;
    return RedPixels(img);
}

TEST(TextToolProgram, AClickOpensTheTextDialogAtTheCursorAndMakesTheTextChosenThere) {
    const testing::ProgramHome home("plenova-text-tool");
    const std::string path = (home.root / "site.ZVQ").string();
    {
        document::Document doc = document::NewDocument(40000, 30000);
        ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    }
    const std::string script =
        "wait 300\n"
        "at tool SetMode_Text\n"
        "wait 300\n"
        "modal report\n"
        "modal text SSTab1\n"
        "modal set TextMoji 足場計画\n"
        "modal set ComboFont IPAMincho\n"
        "modal set OptionWaku_1\n"
        "modal click OK\n"
        "mapping\n"
        "at move 0.35 0.45\n"
        "at press 1 0.35 0.45\n"
        "at release 1 0.35 0.45\n"
        "wait 300\n"
        "combo textFont\n"
        "counts\n"
        "tool Save\n"
        "wait 300\n";
    const testing::ProgramResult r = home.runOn(path, script);
    ASSERT_TRUE(r.finished) << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.err;

    // The tool was clicked on its button, the plan on the plan.
    EXPECT_NE(r.err.find("plenova: at tool SetMode_Text"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("plenova: no tool button"), std::string::npos) << r.err;
    std::smatch m;
    static const std::regex press(
        "plenova: at press ([\\d.]+) ([\\d.]+) on (\\S+) screen (-?[\\d.]+) (-?[\\d.]+)");
    ASSERT_TRUE(std::regex_search(r.err, m, press)) << r.err;
    EXPECT_EQ(m[3], "Plan");
    const double pressX = std::stod(m[1]), pressY = std::stod(m[2]);
    const int cx = std::stoi(m[4]), cy = std::stoi(m[5]);

    // The text dialog, not an input box: its top-left corner at the cursor, 20 pixels (300
    // twips) below it, or as near as the screen lets it be (kept inside with a margin), on
    // the font tab.
    static const std::regex frame(
        "plenova: modal dlgLevel_Text frame (-?\\d+) (-?\\d+) (\\d+) (\\d+) screen (-?\\d+) "
        "(-?\\d+) (\\d+) (\\d+)");
    ASSERT_TRUE(std::regex_search(r.err, m, frame)) << r.err;
    const int fx = std::stoi(m[1]), fy = std::stoi(m[2]), fw = std::stoi(m[3]),
              fh = std::stoi(m[4]);
    const int screenRight = std::stoi(m[5]) + std::stoi(m[7]),
              screenBottom = std::stoi(m[6]) + std::stoi(m[8]);
    auto expectPlaced = [](int at, int want, int size, int end, const char* what) {
        if (want + size <= end - 25) {
            EXPECT_NEAR(at, want, 2) << what;
        } else {  // moved back just inside the screen
            EXPECT_LT(at, want) << what;
            EXPECT_LE(at + size, end) << what;
            EXPECT_GE(at + size, end - 25) << what;
        }
    };
    expectPlaced(fx, cx, fw, screenRight, "left");
    expectPlaced(fy, cy + 20, fh, screenBottom, "top");
    EXPECT_NE(r.err.find("plenova: text SSTab1 = 0"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("plenova: no entry"), std::string::npos) << r.err;

    // The text band shows the font chosen.
    EXPECT_NE(r.err.find("plenova: combo textFont shown=1 current=IPAMincho"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("plenova: objects ZU=1 "), std::string::npos) << r.err;

    // The saved text: the typed text in the chosen font and frame, starting where it was
    // clicked.
    document::Document doc;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
    const document::PageData& page = doc.DocPages(1);
    ASSERT_EQ(page.ZuCount, 1) << r.err;
    const document::ZukeiData& text = page.Zu(1);
    EXPECT_EQ(text.Syu, document::ZukeiData::SyuText);
    EXPECT_EQ(text.Name, "足場計画");
    EXPECT_EQ(text.FontName, "IPAMincho");
    EXPECT_EQ(text.TextWaku, 1);
    static const std::regex mapping(
        "plenova: mapping (-?[\\d.]+) (-?[\\d.]+) (-?[\\d.]+) (-?[\\d.]+) plan (-?\\d+) (-?\\d+) "
        "(\\d+) (\\d+)");
    std::smatch mp;
    ASSERT_TRUE(std::regex_search(r.err, mp, mapping)) << r.err;
    const double left = std::stod(mp[1]), bottom = std::stod(mp[2]), right = std::stod(mp[3]),
                 top = std::stod(mp[4]);
    const double px = std::stod(mp[5]), py = std::stod(mp[6]), pw = std::stod(mp[7]),
                 ph = std::stod(mp[8]);
    const double mmPerPixel = (right - left) / pw;
    EXPECT_NEAR(text.X(1), left + (pressX - px) * mmPerPixel, 2 * mmPerPixel);
    EXPECT_NEAR(text.Y(1), top - (pressY - py) * (top - bottom) / ph, 2 * mmPerPixel);
}

// Texts made with the text tool stand in the 3D view: lying on the ground (seen from above),
// standing upright and turned to the viewer (seen from the side). Their text is typed into the
// dialog key by key. The saved file keeps each text's measured frame, and a file whose texts
// carry no frame (written without measuring them) shows them all the same once read.
TEST(TextToolProgram, TextsMadeWithTheToolShowInThe3DViewAfterSavingAndReading) {
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "needs an X display with OpenGL (run under xvfb-run)";
    const testing::ProgramHome home("plenova-text-3d");
    const std::string path = (home.root / "site.ZVQ").string();
    {
        document::Document doc = document::NewDocument(40000, 30000);
        ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    }
    // A text of each 3D form, each in its own part of the plan.
    struct Kind {
        const char* text;
        const char* modes;  // dialog lines for its 3D form
        const char* at;     // where it is clicked
        uint8_t text3D;
    };
    const std::vector<Kind> kinds = {
        {"LYING", "", "0.45 0.40", 0},
        {"UPRIGHT", "modal set Check3D_0\n", "0.56 0.62", 2},
        {"FACING", "modal set Check3D_0\nmodal set Check3D_1\n", "0.38 0.62", 1},
    };
    std::string script = "wait 300\n" + Grab3D(home.root, "empty-");
    for (const Kind& k : kinds) {
        script += "at tool SetMode_Text\nwait 300\n";
        script += std::string("modal type TextMoji ") + k.text + "\nmodal set TextSize 24\n" +
                  "modal set OptionWaku_0\n" + k.modes + "modal click OK\n";
        script += std::string("at move ") + k.at + "\nat press 1 " + k.at + "\nat release 1 " +
                  k.at + "\nwait 300\n";
    }
    script += "counts\n" + Grab3D(home.root, "made-") + "tool Save\nwait 300\n";
    const testing::ProgramResult r = home.runOn(path, script);
    ASSERT_TRUE(r.finished) << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.err;
    ASSERT_NE(r.err.find("plenova: objects ZU=3 "), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("plenova: no box"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("plenova: state tool:3D none"), std::string::npos) << r.err;

    // Nothing red before; then, from above, the lying text in the upper half (the standing
    // ones show only their tops, lower down), and from the side the text turned to the viewer
    // on the left and the upright one on the right, standing above the ground line.
    const Reds emptyUp = RedsOf(home.root, "empty-up.png");
    const Reds emptySide = RedsOf(home.root, "empty-side.png");
    EXPECT_EQ(emptyUp.all, 0) << Describe(emptyUp);
    EXPECT_EQ(emptySide.all, 0) << Describe(emptySide);
    const Reds up = RedsOf(home.root, "made-up.png");
    const Reds side = RedsOf(home.root, "made-side.png");
    EXPECT_GT(up.upper, 400) << "lying, from above: " << Describe(up);
    EXPECT_GT(side.upperLeft, 400) << "facing, from the side: " << Describe(side);
    EXPECT_GT(side.upperRight, 400) << "upright, from the side: " << Describe(side);

    // The saved texts: typed, each of its 3D form, with a measured frame as wide as its line.
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    document::PageData& page = saved.DocPages(1);
    ASSERT_EQ(page.ZuCount, 3);
    for (int i = 1; i <= 3; ++i) {
        const document::ZukeiData& z = page.Zu(i);
        const Kind& k = kinds[static_cast<std::size_t>(i - 1)];
        SCOPED_TRACE(k.text);
        EXPECT_EQ(z.Name, k.text);
        EXPECT_EQ(z.Text3D, k.text3D);
        EXPECT_GT(z.TextH, 0);
        EXPECT_NEAR(z.TextW, std::hypot(z.X(2) - z.X(1), z.Y(2) - z.Y(1)), 2);
        EXPECT_GT(z.TextW, 2 * z.TextH);  // a line of several characters
    }

    // Read again, and once more from a file whose texts carry no frame (as a file written
    // without measuring them): the texts show as they did when they were made.
    auto expectAsMade = [&](const std::string& prefix) {
        const Reds readUp = RedsOf(home.root, prefix + "up.png");
        const Reds readSide = RedsOf(home.root, prefix + "side.png");
        EXPECT_NEAR(readUp.upper, up.upper, up.upper / 20 + 5) << prefix << Describe(readUp);
        EXPECT_NEAR(readSide.upperLeft, side.upperLeft, side.upperLeft / 20 + 5)
            << prefix << Describe(readSide);
        EXPECT_NEAR(readSide.upperRight, side.upperRight, side.upperRight / 20 + 5)
            << prefix << Describe(readSide);
    };
    const testing::ProgramResult reread =
        home.runOn(path, "wait 300\n" + Grab3D(home.root, "read-"));
    ASSERT_TRUE(reread.finished) << reread.err;
    EXPECT_NE(reread.err.find("plenova: state tool:3D none"), std::string::npos) << reread.err;
    expectAsMade("read-");
    for (int i = 1; i <= 3; ++i) page.Zu(i).TextW = page.Zu(i).TextH = 0;
    ASSERT_TRUE(document::DataFile_ReadWrite("O", path, saved, {}).ok());
    const testing::ProgramResult bare =
        home.runOn(path, "wait 300\n" + Grab3D(home.root, "unmeasured-"));
    ASSERT_TRUE(bare.finished) << bare.err;
    EXPECT_NE(bare.err.find("plenova: state tool:3D none"), std::string::npos) << bare.err;
    expectAsMade("unmeasured-");
}

}  // namespace
}  // namespace plenova::app
