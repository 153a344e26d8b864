// Selection, groups, deletion and the grey display of hidden objects in the real program: three
// boxes in a row are grouped by a band and the group commands, a click on one member selects the
// whole group, the group is saved with the document; a released group lets one member be
// deleted, which drops the group. A hidden box shows grey and can be picked only while hidden
// objects are shown.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kBoxColour = 0x0000FF;

// A band from near the upper-left to near the lower-right corner of the plan: every box. The
// cursor comes to the corner first, as the user's does (a press where the last move found a
// handle of the selection would drag the selection instead).
const std::string kBandAll =
    "move 0.03 0.03\nwait 30\npress 1 0.03 0.03\nwait 50\nmove 0.3 0.3\nwait 20\nmove 0.97 0.97\n"
    "release 1 0.97 0.97\nwait 300\n";
// Empty plan above the boxes, then the middle box.
const std::string kClickEmpty = testing::ClickAt(0.5, 0.12) + "wait 200\n";
const std::string kClickMiddle = testing::ClickAt(0.5, 0.5) + "wait 200\n";

// Three boxes 6 m wide in a row across the middle of a 40 × 30 m page on white.
bool WriteThreeBoxes(const std::string& path) {
    return testing::WriteOnePageDocument(path, [](document::Document& doc,
                                                   document::PageData& page) {
        doc.PlanBackColor = kWhite;
        for (float x : {4000.0f, 17000.0f, 30000.0f})
            testing::AddFigure(page, testing::BoxFigure(x, 12000, x + 6000, 18000, kBoxColour));
    });
}

// The "selected=N" counts of the script's "report" lines, in order.
std::vector<int> SelectedCounts(const std::string& err) {
    std::vector<int> counts;
    const std::string key = "plenova: input selected=";
    for (std::size_t at = err.find(key); at != std::string::npos; at = err.find(key, at + 1))
        counts.push_back(std::stoi(err.substr(at + key.size())));
    return counts;
}

TEST(PlanSelectionProgramTest, GroupsSelectTogetherAreSavedAndADeletedMemberDropsThem) {
    const testing::ProgramHome home("plenova-groups");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteThreeBoxes(path));

    // Grouped by the band: a click on the middle box takes all three. Released: the click takes
    // the box alone. The same three grouped again re-form the released group.
    const std::string first = home.runChecked(
        path, "wait 200\ntool SetMode_Mark\nwait 100\n" + kBandAll +
                  "report\ntool Groupe_Set\nwait 100\n" + kClickEmpty + kClickMiddle +
                  "report\ntool Groupe_Off\nwait 100\n" + kClickEmpty + kClickMiddle + "report\n" +
                  kBandAll + "tool Groupe_Set\nwait 100\n" + kClickEmpty + kClickMiddle +
                  "report\ntool Save\nwait 300\n");
    EXPECT_EQ(SelectedCounts(first), (std::vector<int>{3, 3, 1, 3})) << first;

    {
        document::Document doc;
        ASSERT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
        const document::PageViewData& view = doc.DocPageViews(1);
        ASSERT_EQ(view.GroupCount, 1);  // re-formed, not a second group
        EXPECT_EQ(view.Group(1).GroupFlg, 1);
        ASSERT_EQ(view.Group(1).MemberNum, 3);
        const document::PageData& page = doc.DocPages(1);
        ASSERT_EQ(page.ObjCount, 3);
        for (int i = 1; i <= 3; ++i) {
            ASSERT_EQ(page.ObjList(i).GroupNum, 1) << i;
            EXPECT_EQ(page.ObjList(i).GroupNo(1), 1) << i;
        }
    }

    // The next run releases the group and deletes the middle box alone: the group goes.
    const std::string second = home.runChecked(
        path, "wait 200\ntool SetMode_Mark\nwait 100\n" + kClickMiddle +
                  "report\ntool Groupe_Off\n" + "wait 100\n" + kClickEmpty + kClickMiddle +
                  "report\ntool Delete\nwait 200\n" + "counts\ntool Save\nwait 300\n");
    EXPECT_EQ(SelectedCounts(second), (std::vector<int>{3, 1})) << second;
    EXPECT_NE(second.find("plenova: objects ZU=2 "), std::string::npos) << second;

    document::Document doc;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
    const document::PageData& page = doc.DocPages(1);
    ASSERT_EQ(page.ZuCount, 2);
    ASSERT_EQ(page.ObjCount, 2);
    EXPECT_EQ(doc.DocPageViews(1).GroupCount, 0);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(page.ObjList(i).GroupNum, 0) << i;
        EXPECT_EQ(page.ObjList(i).No, i) << i;
    }
    // The outer boxes stay, in their order.
    EXPECT_FLOAT_EQ(page.Zu(1).X(1), 4000);
    EXPECT_FLOAT_EQ(page.Zu(2).X(1), 30000);
}

// The number of pixels of the colour in the image.
int CountPixels(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}

// The number of nearly black pixels (the edges of smoothed letters included).
int CountDarkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() < 96 && c.green() < 96 && c.blue() < 96;
        }
    }
    return n;
}

TEST(PlanSelectionProgramTest, AHiddenBoxShowsGreyAndIsPickedOnlyWhileHiddenObjectsAreShown) {
    const testing::ProgramHome home("plenova-hidden");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(testing::WriteOnePageDocument(
        path, [](document::Document& doc, document::PageData& page) {
            doc.PlanBackColor = kWhite;
            document::ZukeiData box = testing::BoxFigure(15000, 10000, 25000, 20000, kBoxColour);
            box.ShowFlg = 0;
            testing::AddFigure(page, box);
        }));
    const auto hiddenGrab = home.root / "hidden.png", shownGrab = home.root / "shown.png";
    const std::string err = home.runChecked(
        path, "wait 200\ntool SetMode_Mark\nwait 100\n" + kBandAll + "report\ngrab " +
                  hiddenGrab.string() + "\ntool SetMode_Show\nwait 200\ngrab " +
                  shownGrab.string() + "\n" + kBandAll + "report\n");
    EXPECT_EQ(SelectedCounts(err), (std::vector<int>{0, 1})) << err;

    const QImage hidden(QString::fromStdString(hiddenGrab.string()));
    const QImage shown(QString::fromStdString(shownGrab.string()));
    ASSERT_FALSE(hidden.isNull());
    ASSERT_FALSE(shown.isNull());
    const QColor grey(0xC0, 0xC0, 0xC0), red(255, 0, 0);
    // Nothing of the box while hidden; its grey dotted outline, unfilled, while shown.
    EXPECT_EQ(CountPixels(hidden, grey), 0);
    EXPECT_EQ(CountPixels(hidden, red), 0);
    EXPECT_GT(CountPixels(shown, grey), 100);
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(255, 255, 255));
}

TEST(PlanSelectionProgramTest, NamesAreWrittenOnThePlanOnlyWhileTheNameToolIsOn) {
    const testing::ProgramHome home("plenova-names");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(testing::WriteOnePageDocument(
        path, [](document::Document& doc, document::PageData& page) {
            doc.PlanBackColor = kWhite;
            document::ZukeiData box = testing::BoxFigure(15000, 10000, 25000, 20000, kBoxColour);
            box.Name = "NAMED BOX";
            testing::AddFigure(page, box);
        }));
    const auto off = home.root / "off.png", on = home.root / "on.png", again = home.root / "again.png";
    home.runChecked(path, "wait 200\ngrab " + off.string() + "\ntool ViewObjName\nwait 200\ngrab " +
                              on.string() + "\ntool ViewObjName\nwait 200\ngrab " + again.string() +
                              "\n");
    const QImage a(QString::fromStdString(off.string()));
    const QImage b(QString::fromStdString(on.string()));
    const QImage c(QString::fromStdString(again.string()));
    ASSERT_FALSE(a.isNull());
    ASSERT_FALSE(b.isNull());
    ASSERT_FALSE(c.isNull());
    // The label is black on the white plan (the page frame is black in every picture).
    EXPECT_GT(CountDarkPixels(b), CountDarkPixels(a) + 20);
    EXPECT_EQ(CountDarkPixels(c), CountDarkPixels(a));
}

}  // namespace
}  // namespace plenova::app
