/*
 * Drives the print dialog through its widgets and checks what it writes back into its values
 * record and its printer. The fixture joins a fake printer, a message recorder and replaceable
 * font and printer dialogs to one dialog. A test fills the values, and load() copies them into the
 * widgets. It then types, clicks or inserts tokens, and confirm() stores the result under the code
 * it is given, while reject() leaves the record as it was. Margins and offsets are stored in twips
 * but shown in whole millimetres, at 56.7 twips each.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>

#include "dialogs/dlg_print.h"
#include "dialogs/placement.h"
#include "dialogs/spin_field.h"
#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

// A printer that accepts the listed papers.
class ListPrinter : public platform::Printer {
  public:
    std::string name = "Office";
    // Four papers are accepted by default, so the dialog's paper list then has five entries: these
    // and the entry for the printer's own paper. Tests replace this vector to change the list.
    std::vector<int> accepted{platform::kPaperA4, platform::kPaperA3, platform::kPaperB5,
                              platform::kPaperB4};
    int paper = platform::kPaperA4;
    bool color = true;

    std::vector<platform::PrinterInfo> printers() override { return {{"Office", ""}}; }
    std::string currentName() override { return name; }
    bool select(const std::string&) override { return true; }
    int paperSize() override { return paper; }
    // A refused code returns false and leaves the current paper unchanged. This refusal is the one
    // way the fake tells its caller which papers exist.
    bool setPaperSize(int code) override {
        if (std::find(accepted.begin(), accepted.end(), code) == accepted.end()) return false;
        paper = code;
        return true;
    }
    int orientation() override { return platform::kOrientationLandscape; }
    bool setOrientation(int) override { return true; }
    bool colorMode() override { return color; }
    void setColorMode(bool c) override { color = c; }
    // The printable area is wider than it is high, in keeping with the landscape orientation
    // reported above.
    double printableWidthTwips() override { return 15000; }
    double printableHeightTwips() override { return 10000; }
    // No document can be started on this printer, so the tests end at the stored settings and
    // never draw a page.
    platform::Canvas* beginDocument(const std::string&) override { return nullptr; }
    bool newPage() override { return false; }
    bool endDocument() override { return false; }
    void abortDocument() override {}
    bool printing() const override { return false; }
};

// The font and printer dialogs scripted by a test; unset ones are shown on the screen.
struct ScriptedPrintPorts : DlgPrintPorts {
    // An empty function tests as false and passes the call on to the real dialog. That dialog is
    // modal and blocks, so a test leaving this unset has to arrange for something to close it
    // before it clicks the button.
    std::function<bool(FontSetValues&)> font;
    std::function<bool()> printer;
    bool fontDialog(QWidget* owner, ColourPalette& palette, FontSetValues& f) override {
        return font ? font(f) : DlgPrintPorts::fontDialog(owner, palette, f);
    }
    bool printerDialog(QWidget* owner, platform::Printer& p) override {
        return printer ? printer() : DlgPrintPorts::printerDialog(owner, p);
    }
};

// The order of the members matters: the dialog is built with the printer and the message recorder,
// so both must exist before it. Being declared last, it is also destroyed first, while the ports
// it was given are still alive.
struct PrintDialogTest : ::testing::Test {
    ListPrinter printer;
    plenova::testing::FakeUi ui;
    ScriptedPrintPorts ports;
    DlgPrint dlg{printer, &ui};
    PrintDialogTest() { dlg.registerPorts(&ports); }

    // Fills the record first and calls load() last, because the widgets show what the record holds
    // at that moment. Values a test sets before open() survive unless they are among those
    // assigned here. The footer offset is not, so it keeps its default.
    void open(int16_t pages, int16_t flg3D = 0) {
        dlg.values.TotalPageNum = pages;
        dlg.values.ThisPage = 1;
        dlg.values.Flg3D = flg3D;
        dlg.values.YohakuTop = 850;
        dlg.values.YohakuLeft = 567;
        dlg.values.PrintHeader.Offset = 567;
        dlg.load();
    }
    // Key clicks alone do not end an edit, which takes Enter or a loss of focus. The signal is
    // therefore emitted by hand to make the dialog check and take over the typed text.
    static void type(QLineEdit* box, const char* text) {
        box->clear();
        QTest::keyClicks(box, QString::fromUtf8(text));
        emit box->editingFinished();
    }
};

TEST_F(PrintDialogTest, OnlyTheCurrentPageForOnePageOrAPicture) {
    // Two separate reasons lock the choice: a document of one page, and a Flg3D of -1 even though
    // there are three pages. Both must end with print mode 0.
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

// "印刷" is a fixed dialog of 6630 × 4725 twips at least.
TEST_F(PrintDialogTest, TheDialogHasAFixedSize) {
    open(3);
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    // Sizes in twips depend on the screen's resolution. At 96 dpi a pixel is 15 twips, so the
    // least size would be 442 × 315 pixels.
    const double tpp = TwipsPerPixel(dlg);
    EXPECT_GE(dlg.maximumWidth(), std::lround(6630 / tpp));
    EXPECT_GE(dlg.maximumHeight(), std::lround(4725 / tpp));
}

// The margin tab reads "上:", "左:", "右:", "下:", "ヘッダー", "フッター" from the top, each caption
// beside the box of its margin.
TEST_F(PrintDialogTest, TheMarginBoxesReadTopLeftRightBottomHeaderFooter) {
    open(3);
    auto* frame = dlg.marginSpin(0)->parentWidget();
    auto* grid = frame ? qobject_cast<QGridLayout*>(frame->layout()) : nullptr;
    ASSERT_TRUE(grid);
    // The second number is the index of the margin box, which differs from its row: index 0 is the
    // left margin but stands in the second row, and index 1 is the top margin in the first. A
    // change to either order must keep caption and box paired.
    const std::pair<const char*, int> rows[] = {{"上:", 1},     {"左:", 0},       {"右:", 2},
                                                {"下:", 3},     {"ヘッダー", 4}, {"フッター", 5}};
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(r, 0)->widget());
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text().toStdString(), rows[r].first);
        EXPECT_EQ(grid->itemAtPosition(r, 1)->widget(), dlg.marginSpin(rows[r].second));
    }
}

// The three boxes of the header and of the footer show their text where it prints: "左側:"
// at the left, "中央:" in the middle, "右側:" at the right.
TEST_F(PrintDialogTest, TheHeaderAndFooterBoxesAreAlignedAsTheyPrint) {
    open(3);
    dlg.values.PrintHeader.Text = {"L", "C", "R"};
    dlg.values.PrintFooter.Text = {"l", "c", "r"};
    dlg.load();
    dlg.show();
    // The boxes are on the third tab. It has to be the current one and the window exposed before
    // the positions are read, as the layout gives the boxes their final width only then.
    dlg.findChild<QTabWidget*>()->setCurrentIndex(2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        QPlainTextEdit* box = dlg.textBox(i);
        const int width = box->viewport()->width();
        ASSERT_GT(width, 40);
        // A cursor at the start of the document gives the left edge of the single letter, in
        // viewport coordinates. That edge shows the alignment: in a box 200 pixels wide it must be
        // below 50 for left, between 50 and 150 for centre and above 150 for right.
        QTextCursor start(box->document());
        const int x = box->cursorRect(start).left();
        // Boxes 0 to 2 belong to the header and 3 to 5 to the footer, so the remainder by 3 gives
        // the position within either group.
        switch (i % 3) {
            case 0:
                EXPECT_LT(x, width / 4);
                break;
            case 1:
                EXPECT_GT(x, width / 4);
                EXPECT_LT(x, width * 3 / 4);
                break;
            default:
                EXPECT_GT(x, width * 3 / 4);
        }
    }
}

// Confirming with the page list enabled but nothing ticked is refused: one message appears, and Ok
// stays 0 so that the caller sees no confirmation. Ticking a page lets the same call succeed.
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
    EXPECT_EQ(ui.messageIcons.back(), platform::MsgIcon::None);
    EXPECT_EQ(dlg.values.Ok, 0);

    dlg.pageList()->item(1)->setCheckState(Qt::Checked);
    ASSERT_TRUE(dlg.confirm(1));
    EXPECT_EQ(dlg.values.Printflg, 2);
    // One switch for each page, in page order, with -1 for a chosen page: item 1 is page 2, so the
    // middle switch is set.
    EXPECT_EQ(dlg.values.PrintPageSw, (std::vector<int16_t>{0, -1, 0}));
}

TEST_F(PrintDialogTest, NumbersAreClampedAndMarginsKeptInTwips) {
    open(2);
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Text that is not a number falls back to the lower limit just as 0 does, and 250 is cut to
    // the upper limit. The valid 12 comes last because the stored number of copies is checked
    // further down.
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
    // This margin was not edited and comes back as exactly 850, although the 15 mm shown would be
    // 850.5 twips.
    EXPECT_EQ(dlg.values.YohakuTop, 850);
    // 20 mm × 56.7 = 1134 twips. The header distance below is converted after clamping, so 75
    // becomes 50 and then 2835.
    EXPECT_EQ(dlg.values.YohakuBottom, 1134);
    EXPECT_EQ(dlg.values.PrintHeader.Offset, 2835);
    EXPECT_FALSE(printer.color);
}

TEST_F(PrintDialogTest, TokensGoIntoTheBoxThatLastHadTheFocus) {
    open(2);
    // No box has had the focus yet, so the token goes into the first header box.
    dlg.insertToken("&[ページ番号]");
    EXPECT_EQ(dlg.textBox(0)->toPlainText().toStdString(), "&[ページ番号]");
    dlg.findChild<QTabWidget*>()->setCurrentIndex(2);
    dlg.show();
    dlg.activateWindow();
    // Qt delivers focus changes only within the active window, so the test has to wait for
    // activation before it moves the focus to the footer's centre box.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    dlg.textBox(4)->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(dlg.textBox(4), "p.");
    dlg.insertToken("&[総ページ数]");
    ASSERT_TRUE(dlg.confirm(1));
    EXPECT_EQ(dlg.values.PrintHeader.Text[0], "&[ページ番号]");
    // Box 4 is the second of the footer's three, hence index 1. The token follows the typed "p."
    // because it goes in at the text cursor.
    EXPECT_EQ(dlg.values.PrintFooter.Text[1], "p.&[総ページ数]");
}

TEST_F(PrintDialogTest, ThePaperListShowsWhatThePrinterTakes) {
    printer.accepted = {platform::kPaperA4, platform::kPaperB4};
    printer.paper = platform::kPaperB4;
    // With this code stored, the list opens on the paper the printer is set to, here B4 at index
    // 1, and not on the entry for the printer's own paper. Choosing that last entry explicitly
    // stores the code again.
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

TEST_F(PrintDialogTest, AFontChosenForABoxShowsAtOnceAndIsKeptOnlyWhenTheDialogIsConfirmed) {
    dlg.values.PrintFooter.Font[1].FontName = "ＭＳ 明朝";
    dlg.values.PrintFooter.Font[1].ForeColor = 0x0000FF;
    open(2);
    EXPECT_EQ(dlg.editButton(0)->text().toStdString(), "Ｆ");
    std::vector<FontSetValues> offered;
    // The record is copied before it is changed, so the test can check what the dialog offered
    // separately from what it did with the answer.
    ports.font = [&](FontSetValues& f) {
        offered.push_back(f);
        f.Font_Name = "IPAGothic";
        f.Font_Size = 14;
        f.Font_Bold = -1;
        f.Font_Cr = 0x00FF00;
        return true;
    };
    // The footer's centre box had the focus last.
    dlg.textBox(4)->setFocus();
    // The window is not shown in this test, so setFocus() brings no focus event. Sending one
    // directly is what makes the dialog remember this box as the target of the font button.
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(dlg.textBox(4), &focus);
    QTest::mouseClick(dlg.editButton(0), Qt::LeftButton);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].Font_Name, "ＭＳ 明朝");
    EXPECT_EQ(offered[0].Font_Cr, 0x0000FF);
    EXPECT_NE(offered[0].WakuSetteiSw, -1);  // no text frame for a header box
    EXPECT_TRUE(dlg.textBox(4)->font().bold());
    // Stored colours keep red in the lowest byte and blue in the highest. Green sits in the
    // middle, so 0x00FF00 reads the same in either order; the next font test uses red, which would
    // reveal a swap.
    EXPECT_EQ(dlg.textBox(4)->palette().color(QPalette::Text), QColor(0, 255, 0));
    // Not in the footer record before the dialog is confirmed; a cancel drops it.
    EXPECT_EQ(dlg.values.PrintFooter.Font[1].FontName, "ＭＳ 明朝");
    dlg.reject();
    EXPECT_EQ(dlg.values.Ok, 0);
    EXPECT_EQ(dlg.values.PrintFooter.Font[1].FontName, "ＭＳ 明朝");
    EXPECT_FLOAT_EQ(dlg.values.PrintFooter.Font[1].FontSize, 10);
    EXPECT_EQ(dlg.values.PrintFooter.Font[1].ForeColor, 0x0000FF);
    EXPECT_EQ(dlg.values.PrintHeader.Font[1].FontName, "");  // the other boxes as they were

    // Chosen again and confirmed with "設定": kept, with the colour chosen.
    open(2);
    QApplication::sendEvent(dlg.textBox(4), &focus);
    QTest::mouseClick(dlg.editButton(0), Qt::LeftButton);
    ASSERT_TRUE(dlg.confirm(2));
    const document::HeadFootItem& f = dlg.values.PrintFooter.Font[1];
    EXPECT_EQ(f.FontName, "IPAGothic");
    EXPECT_FLOAT_EQ(f.FontSize, 14);
    EXPECT_EQ(f.FontBold, -1);
    EXPECT_EQ(f.FontItalic, 0);
    EXPECT_EQ(f.ForeColor, 0x00FF00);
    EXPECT_EQ(dlg.values.PrintHeader.Font[1].FontName, "");  // the other boxes as they were

    // A cancelled font dialog changes nothing.
    open(2);
    // The script changes its argument and still returns false. The dialog must go by the return
    // value and ignore the altered record.
    ports.font = [](FontSetValues& f) {
        f.Font_Name = "Other";
        f.Font_Cr = 0xFF;
        return false;
    };
    QTest::mouseClick(dlg.editButton(0), Qt::LeftButton);
    ASSERT_TRUE(dlg.confirm(2));
    EXPECT_EQ(dlg.values.PrintHeader.Font[0].FontName, "");
    EXPECT_EQ(dlg.values.PrintHeader.Font[0].ForeColor, 0);
}

// Runs `act` on the font dialog once it is up, from inside its modal loop.
template <class Act>
void OnFontDialog(Act act) {
    QTimer::singleShot(0, [act] {
        auto* d = dynamic_cast<FontSetDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        act(*d);
    });
}

TEST_F(PrintDialogTest, TheFontButtonOpensTheFontSettingsAndTakesWhatTheyConfirm) {
    // A reference into the dialog's own record, so the checks after confirm() read the stored
    // values without fetching them again.
    document::HeadFootItem& box = dlg.values.PrintHeader.Font[2];
    box.FontName = "ＭＳ 明朝";  // not installed: the dialog shows no font for it
    box.FontSize = 10;
    box.ForeColor = 0x123456;
    open(2);
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(dlg.textBox(2), &focus);
    // The checks inside the callback would be silently skipped if it never ran; this flag turns
    // that into a failure.
    bool seen = false;
    OnFontDialog([&](FontSetDialog& d) {
        seen = true;
        EXPECT_EQ(d.windowTitle().toStdString(), "フォント設定");
        auto* font = d.findChild<QComboBox*>("ComboFont");
        auto* style = d.findChild<QComboBox*>("ListStyle");
        auto* size = d.findChild<QComboBox*>("ComboSize");
        EXPECT_EQ(font->currentIndex(), -1);
        EXPECT_EQ(style->currentIndex(), 0);  // " 標準"
        EXPECT_EQ(size->currentText().toStdString(), " 10");
        // No text frame for a header box.
        EXPECT_FALSE(d.findChild<QRadioButton*>("OptionWaku_1")->isVisibleTo(&d));
        style->setCurrentIndex(3);  // " 太字斜体"
        size->setEditText("18");
        d.setTextColour(0x0000FF);
        // Command1_1 confirms the font dialog and Command1_0, used further down, cancels it.
        d.findChild<QPushButton*>("Command1_1")->click();
    });
    QTest::mouseClick(dlg.editButton(0), Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(dlg.textBox(2)->font().bold());
    EXPECT_TRUE(dlg.textBox(2)->font().italic());
    EXPECT_DOUBLE_EQ(dlg.textBox(2)->font().pointSizeF(), 18);
    EXPECT_EQ(dlg.textBox(2)->palette().color(QPalette::Text), QColor(255, 0, 0));
    ASSERT_TRUE(dlg.confirm(2));
    // The name the dialog could not show stays; the rest is what was chosen.
    EXPECT_EQ(box.FontName, "ＭＳ 明朝");
    EXPECT_FLOAT_EQ(box.FontSize, 18);
    EXPECT_EQ(box.FontBold, -1);
    EXPECT_EQ(box.FontItalic, -1);
    EXPECT_EQ(box.ForeColor, 0x0000FF);

    // Everything changed in the font dialog and then cancelled: nothing changes.
    open(2);
    QApplication::sendEvent(dlg.textBox(2), &focus);
    OnFontDialog([](FontSetDialog& d) {
        d.findChild<QComboBox*>("ListStyle")->setCurrentIndex(0);
        d.findChild<QComboBox*>("ComboSize")->setEditText("30");
        d.setTextColour(0x00FF00);
        d.findChild<QPushButton*>("Command1_0")->click();
    });
    QTest::mouseClick(dlg.editButton(0), Qt::LeftButton);
    // Still bold from the first round: load() took the stored font again, and the cancelled change
    // to the standard style did not reach the box.
    EXPECT_TRUE(dlg.textBox(2)->font().bold());
    ASSERT_TRUE(dlg.confirm(2));
    EXPECT_FLOAT_EQ(box.FontSize, 18);
    EXPECT_EQ(box.FontBold, -1);
    EXPECT_EQ(box.ForeColor, 0x0000FF);
}

TEST_F(PrintDialogTest, TheFileNameButtonOffersTheNameAloneOrWithItsFolder) {
    open(2);
    QMenu* menu = dlg.editButton(5)->menu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->title().toStdString(), "ファイル名の挿入");
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text().toStdString(), "ファイル名のみ");
    menu->actions()[0]->trigger();
    menu->actions()[1]->trigger();
    // With no box focused, both tokens go into the first header box one after the other, the
    // second behind the first. The token for the name alone is the one ending in "Ｓ".
    EXPECT_EQ(dlg.textBox(0)->toPlainText().toStdString(), "&[ファイル名Ｓ]&[ファイル名]");
    EXPECT_EQ(dlg.editButton(6)->toolTip().toStdString(), "ページ名称の挿入");
}

TEST_F(PrintDialogTest, ChoosingAnotherPrinterShowsItsNameAndPapers) {
    open(1);
    EXPECT_EQ(dlg.printerLabel()->text().toStdString(), "Office");
    EXPECT_EQ(dlg.paperList()->count(), 5);
    // Stands in for the user's choice by changing the fake printer itself. Returning true makes
    // the dialog read the name and the papers afresh, giving one paper and the printer's own
    // entry.
    ports.printer = [this] {
        printer.name = "Plotter";
        printer.accepted = {platform::kPaperA3};
        return true;
    };
    QPushButton* choose = nullptr;
    for (QPushButton* b : dlg.findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8("プリンターの選択...")) choose = b;
    ASSERT_TRUE(choose);
    QTest::mouseClick(choose, Qt::LeftButton);
    EXPECT_EQ(dlg.printerLabel()->text().toStdString(), "Plotter");
    ASSERT_EQ(dlg.paperList()->count(), 2);
    EXPECT_EQ(dlg.paperList()->itemText(0).toStdString(), " A3");
}

TEST_F(PrintDialogTest, SpinButtonsStepInsideTheirRanges) {
    // Both start values lie just below their limits, so three clicks must stop early: copies go
    // from 99 to 100, and the margin goes from 98 to 99 mm.
    dlg.values.PrintBusu = 99;
    dlg.values.YohakuRight = 5556;  // 98 mm
    open(2);
    auto arrows = [](SpinField* spin, Qt::ArrowType type) {
        for (QToolButton* b : spin->findChildren<QToolButton*>())
            if (b->arrowType() == type) return b;
        // The cast gives this return the same type as the one in the loop, which a lambda without
        // a declared return type requires.
        return static_cast<QToolButton*>(nullptr);
    };
    QToolButton* up = arrows(dlg.copiesSpin(), Qt::UpArrow);
    ASSERT_TRUE(up);
    for (int i = 0; i < 3; ++i) QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(dlg.copiesBox()->text().toStdString(), "100");
    QToolButton* right = arrows(dlg.marginSpin(2), Qt::UpArrow);
    for (int i = 0; i < 3; ++i) QTest::mouseClick(right, Qt::LeftButton);
    EXPECT_EQ(dlg.marginBox(2)->text().toStdString(), "99");
    EXPECT_EQ(dlg.values.YohakuRight, 5613);  // taken into twips at once: 99 × 56.7
    QTest::mouseClick(arrows(dlg.marginSpin(5), Qt::DownArrow), Qt::LeftButton);
    EXPECT_EQ(dlg.marginBox(5)->text().toStdString(), "9");  // 567 twips is 10 mm
    ASSERT_TRUE(dlg.confirm(2));
    EXPECT_EQ(dlg.values.PrintBusu, 100);
    EXPECT_EQ(dlg.values.PrintFooter.Offset, 510);  // 9 × 56.7 = 510.3
}

}  // namespace
}  // namespace plenova::dialogs
