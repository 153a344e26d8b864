#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

#include "dialogs/dlg_print.h"
#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

// A printer that accepts the listed papers.
class ListPrinter : public platform::Printer {
  public:
    std::vector<int> accepted{platform::kPaperA4, platform::kPaperA3, platform::kPaperB5,
                              platform::kPaperB4};
    int paper = platform::kPaperA4;
    bool color = true;

    std::vector<platform::PrinterInfo> printers() override { return {{"Office", ""}}; }
    std::string currentName() override { return "Office"; }
    bool select(const std::string&) override { return true; }
    int paperSize() override { return paper; }
    bool setPaperSize(int code) override {
        if (std::find(accepted.begin(), accepted.end(), code) == accepted.end()) return false;
        paper = code;
        return true;
    }
    int orientation() override { return platform::kOrientationLandscape; }
    bool setOrientation(int) override { return true; }
    bool colorMode() override { return color; }
    void setColorMode(bool c) override { color = c; }
    double printableWidthTwips() override { return 15000; }
    double printableHeightTwips() override { return 10000; }
    platform::Canvas* beginDocument(const std::string&) override { return nullptr; }
    bool newPage() override { return false; }
    bool endDocument() override { return false; }
    void abortDocument() override {}
    bool printing() const override { return false; }
};

struct PrintDialogTest : ::testing::Test {
    ListPrinter printer;
    plenova::testing::FakeUi ui;
    DlgPrint dlg{printer, &ui};

    void open(int16_t pages, int16_t flg3D = 0) {
        dlg.values.TotalPageNum = pages;
        dlg.values.ThisPage = 1;
        dlg.values.Flg3D = flg3D;
        dlg.values.YohakuTop = 850;
        dlg.values.YohakuLeft = 567;
        dlg.values.PrintHeader.Offset = 567;
        dlg.load();
    }
    static void type(QLineEdit* box, const char* text) {
        box->clear();
        QTest::keyClicks(box, QString::fromUtf8(text));
        emit box->editingFinished();
    }
};

TEST_F(PrintDialogTest, OnlyTheCurrentPageForOnePageOrAPicture) {
    for (auto [pages, flg3D] : {std::pair<int16_t, int16_t>{1, 0}, {3, -1}}) {
        open(pages, flg3D);
        EXPECT_FALSE(dlg.pageOption(1)->isEnabled());
        EXPECT_FALSE(dlg.pageOption(2)->isEnabled());
        EXPECT_FALSE(dlg.pageList()->isEnabled());
        ASSERT_TRUE(dlg.confirm(1));
        EXPECT_EQ(dlg.values.Printflg, 0);
        EXPECT_EQ(dlg.values.Ok, 1);
    }
}

TEST_F(PrintDialogTest, ChosenPagesMustNotBeNone) {
    open(3);
    EXPECT_TRUE(dlg.pageOption(0)->isChecked());
    EXPECT_FALSE(dlg.pageList()->isEnabled());
    dlg.pageOption(2)->setChecked(true);
    ASSERT_TRUE(dlg.pageList()->isEnabled());
    ASSERT_EQ(dlg.pageList()->count(), 3);
    EXPECT_EQ(dlg.pageList()->item(1)->text().toStdString(), "2ページ");
    EXPECT_FALSE(dlg.confirm(1));
    EXPECT_EQ(ui.messages(), std::vector<std::string>{shell::kNoPageChosen});
    EXPECT_EQ(dlg.values.Ok, 0);

    dlg.pageList()->item(1)->setCheckState(Qt::Checked);
    ASSERT_TRUE(dlg.confirm(1));
    EXPECT_EQ(dlg.values.Printflg, 2);
    EXPECT_EQ(dlg.values.PrintPageSw, (std::vector<int16_t>{0, -1, 0}));
}

TEST_F(PrintDialogTest, NumbersAreClampedAndMarginsKeptInTwips) {
    open(2);
    struct Case {
        const char* typed;
        const char* shown;
    };
    for (const Case c : {Case{"0", "1"}, Case{"ab", "1"}, Case{"250", "100"}, Case{"12", "12"}}) {
        type(dlg.copiesBox(), c.typed);
        EXPECT_EQ(dlg.copiesBox()->text().toStdString(), c.shown) << c.typed;
    }
    EXPECT_EQ(dlg.marginBox(1)->text().toStdString(), "15");  // 850 twips
    EXPECT_EQ(dlg.marginBox(0)->text().toStdString(), "10");  // 567 twips
    type(dlg.marginBox(3), "20");
    type(dlg.marginBox(4), "75");  // header distance: at most 50 mm
    EXPECT_EQ(dlg.marginBox(4)->text().toStdString(), "50");
    dlg.monochrome()->setChecked(true);
    ASSERT_TRUE(dlg.confirm(2));
    EXPECT_EQ(dlg.values.Ok, 2);
    EXPECT_EQ(dlg.values.PrintBusu, 12);
    EXPECT_EQ(dlg.values.YohakuTop, 850);
    EXPECT_EQ(dlg.values.YohakuBottom, 1134);
    EXPECT_EQ(dlg.values.PrintHeader.Offset, 2835);
    EXPECT_FALSE(printer.color);
}

TEST_F(PrintDialogTest, TokensGoIntoTheBoxThatLastHadTheFocus) {
    open(2);
    dlg.insertToken("&[ページ番号]");
    EXPECT_EQ(dlg.textBox(0)->toPlainText().toStdString(), "&[ページ番号]");
    dlg.findChild<QTabWidget*>()->setCurrentIndex(2);
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    dlg.textBox(4)->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(dlg.textBox(4), "p.");
    dlg.insertToken("&[総ページ数]");
    ASSERT_TRUE(dlg.confirm(1));
    EXPECT_EQ(dlg.values.PrintHeader.Text[0], "&[ページ番号]");
    EXPECT_EQ(dlg.values.PrintFooter.Text[1], "p.&[総ページ数]");
}

TEST_F(PrintDialogTest, ThePaperListShowsWhatThePrinterTakes) {
    printer.accepted = {platform::kPaperA4, platform::kPaperB4};
    printer.paper = platform::kPaperB4;
    dlg.values.PaperSize = shell::kPrinterPaperCode;
    open(1);
    ASSERT_EQ(dlg.paperList()->count(), 3);
    EXPECT_EQ(dlg.paperList()->itemText(1).toStdString(), " B4");
    EXPECT_EQ(dlg.paperList()->itemText(2).toStdString(), shell::kPrinterPaperEntry);
    EXPECT_EQ(dlg.paperList()->currentIndex(), 1);
    dlg.paperList()->setCurrentIndex(2);
    ASSERT_TRUE(dlg.confirm(1));
    EXPECT_EQ(dlg.values.PaperSize, shell::kPrinterPaperCode);
}

}  // namespace
}  // namespace plenova::dialogs
