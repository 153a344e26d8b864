/*
 * Tests the small input dialogs at two levels. The first tests call the shell functions that
 * filter number keys, clamp and format values, check page names and build list texts. The others
 * work the dialog widgets without a modal loop, typically by setting the public fields, calling
 * load() or show(), changing the controls, then confirming or cancelling and reading the fields
 * back. An accepted dialog leaves its Ok flag at -1, a refused one at 0, and FakeUi collects the
 * messages.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "dialogs/dlg_copy_gazou.h"
#include "dialogs/dlg_inp_page_name.h"
#include "dialogs/dlg_input.h"
#include "dialogs/dlg_option.h"
#include "dialogs/dlg_page_copy.h"
#include "dialogs/frm_page.h"
#include "dialogs/z_data_input.h"
#include "shell/input_dialogs_model.h"
#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

// `current` is a page number counted from 1, not an index: Pages({"1", "2", "3"}, 2) makes "2" the
// current page.
document::Document Pages(std::initializer_list<const char*> names, int16_t current) {
    document::Document doc = document::NewDocument(50000, 30000);
    doc.resizePages(static_cast<int16_t>(names.size()));
    int16_t i = 1;
    for (const char* n : names) doc.DocPages(i++) = document::MakeNewPage(n);
    doc.CurPageNo = current;
    return doc;
}

// Typing into a number box: the keys it refuses do not arrive.
void Type(QLineEdit* box, const QString& text) {
    box->clear();
    // One character per insert, so that a refused one is dropped alone: "15x0" arrives as "150".
    for (QChar ch : text) box->insert(QString(ch));
}

TEST(InputDialogModel, NumberKeysClampingAndFormats) {
    for (char32_t k : {U'0', U'9', U'.', U',', U'-', char32_t{8}})
        EXPECT_TRUE(shell::IsNumberBoxKey(k));
    // The last one is a full-width digit: only the half-width digits count.
    for (char32_t k : {U'a', U' ', U'+', U'e', U'１'}) EXPECT_FALSE(shell::IsNumberBoxKey(k));
    EXPECT_EQ(shell::FilterNumberBoxText("1a2.５-3"), "12.-3");

    // The text is read as a number, cut to a whole one and then limited: "7.9" gives 7, an empty
    // text falls to the lower bound, and "1,000" is read past its comma before it is limited to
    // 120.
    struct Clamp {
        const char* text;
        int lo, hi, want;
    };
    for (const Clamp& c : {Clamp{"150", 1, 120, 120}, Clamp{"0", 1, 120, 1}, Clamp{"7.9", 1, 99, 7},
                           Clamp{"", 1, 99, 1}, Clamp{"-5", 1, 99, 1}, Clamp{"1,000", 1, 120, 120}})
        EXPECT_EQ(shell::ClampSpinText(c.text, c.lo, c.hi), c.want) << c.text;

    // Halves round away from zero: -2.5 gives "-3", where rounding to even would give "-2".
    EXPECT_EQ(shell::FormatNumber(1234.5, "#"), "1235");
    EXPECT_EQ(shell::FormatNumber(-2.5, "#"), "-3");
    EXPECT_EQ(shell::FormatNumber(12.345, "#.##"), "12.35");
    EXPECT_EQ(shell::FormatNumber(12, "#.##"), "12");
    EXPECT_EQ(shell::FormatNumber(1234567, "#,###"), "1,234,567");
    EXPECT_EQ(shell::FormatNumber(0, "#,###"), "0");
}

TEST(InputDialogModel, OptionLoadAndPageNames) {
    // An interval of 0 means no backup, yet the interval shown is 1, the lowest allowed. A point
    // size that is too small, such as 0.5, becomes 3 and not the lower bound 1.
    shell::OptionDialogState s = shell::OptionDialogState::Load(0, 0.5f);
    EXPECT_FALSE(s.backupOn);
    EXPECT_EQ(s.interval, 1);
    EXPECT_EQ(s.pointSize, 3);
    EXPECT_EQ(s.timerIntervalCT(), 0);
    s = shell::OptionDialogState::Load(500, 200);
    EXPECT_EQ(s.interval, 120);
    EXPECT_EQ(s.pointSize, 99);
    EXPECT_EQ(s.timerIntervalCT(), 120);

    std::vector<std::string> tabs{"1", "敷地", "2F"};
    // The name is trimmed before it is compared. Index 1 is the tab being named, and its own
    // caption is passed over unless the last argument marks a new page.
    EXPECT_EQ(shell::CheckPageName(" 敷地 ", tabs, 1, false), "敷地") << "its own name is accepted";
    EXPECT_EQ(shell::CheckPageName("敷地", tabs, 1, true), std::nullopt)
        << "a new page may not reuse it";
    EXPECT_EQ(shell::CheckPageName("2F", tabs, 1, false), std::nullopt);
    EXPECT_EQ(shell::CheckPageName("3F", tabs, 1, true), "3F");
}

TEST(InputDialogModel, PageLists) {
    document::Document doc = Pages({"", "敷地", "2F"}, 2);
    EXPECT_EQ(shell::PageCopyEntries(doc),
              (std::vector<std::string>{"  1", "  2 : 敷地", "  3 : 2F", "(最終ページに挿入)"}));
    int current = -1;
    platform::BoundedArray<int16_t> tabPage;
    EXPECT_EQ(shell::PageSelectEntries(doc, false, tabPage, current).size(), 3u);
    // Page 2 is row 1: pages count from 1, list rows from 0.
    EXPECT_EQ(current, 1);
    EXPECT_EQ(shell::CopyPictureEntries(doc),
              (std::vector<std::string>{"1 ページ", "2 ページ", "3 ページ"}));
}

TEST(InputDialogs, OptionDialogClampsTypedValuesAndReturnsThem) {
    DlgOption dlg;
    dlg.TimerInterVal_CT = 0;
    dlg.SelPointSize = 0;
    dlg.load();
    EXPECT_FALSE(dlg.backupBox()->isChecked());
    EXPECT_EQ(dlg.interval()->value(), 1);
    EXPECT_EQ(dlg.pointSize()->value(), 3);

    dlg.backupBox()->setChecked(true);
    Type(dlg.interval()->box(), "15x0");  // the letter does not arrive
    EXPECT_EQ(dlg.interval()->box()->text(), "150");
    dlg.interval()->commitText();  // the box loses the focus
    EXPECT_EQ(dlg.interval()->box()->text(), "120");
    // Not committed first, so confirm() itself has to clamp the box; a typed 0 gives 1, unlike the
    // 0 handed to load(), which gives 3.
    Type(dlg.pointSize()->box(), "0");
    dlg.confirm();
    EXPECT_EQ(dlg.Ok, -1);
    EXPECT_EQ(dlg.TimerInterVal_CT, 120);
    EXPECT_FLOAT_EQ(dlg.SelPointSize, 1);

    dlg.resetPointSize();
    // The interval was 120 until here; unticking the backup alone makes the returned value 0.
    dlg.backupBox()->setChecked(false);
    dlg.confirm();
    EXPECT_EQ(dlg.TimerInterVal_CT, 0);
    EXPECT_FLOAT_EQ(dlg.SelPointSize, 3);
}

TEST(InputDialogs, RoundingAngleAndNumberInput) {
    DlgInput angle;
    angle.DataM = "15";
    angle.load();
    EXPECT_EQ(angle.box()->selectedText(), "15");
    Type(angle.box(), "22.5度");
    angle.confirm();
    EXPECT_EQ(angle.Ok, -1);
    EXPECT_EQ(angle.DataM, "22.5");

    ZDataInput input;
    // The same dialog object is shown twice, so the second round also proves that show() sets
    // DlgOkSw back from the -1 of the first.
    for (int round = 0; round < 2; ++round) {
        input.Prompt = round == 0 ? "実寸(㎜)を入力してください。" : "水平方向のコピー回数";
        input.Fmt = round == 0 ? "#" : "#,###";
        input.InputData = round == 0 ? 1234.4 : 25000;
        input.show();  // each showing takes the new prompt and number
        EXPECT_EQ(input.windowTitle().toStdString(), input.Prompt);
        // The question is the caption: the box is wide enough to show it whole.
        EXPECT_GT(input.width(),
                  QFontMetrics(input.font()).horizontalAdvance(input.windowTitle()) +
                      3 * QFontMetrics(input.font()).height());
        EXPECT_EQ(input.box()->text().toStdString(), round == 0 ? "1234" : "25,000");
        EXPECT_EQ(input.DlgOkSw, 0);
        Type(input.box(), "1,500");
        input.confirm();
        EXPECT_FALSE(input.isVisible());
        EXPECT_EQ(input.DlgOkSw, -1);
        EXPECT_DOUBLE_EQ(input.InputData, 1500);
    }
    input.show();
    input.cancel();
    EXPECT_EQ(input.DlgOkSw, 0);
}

TEST(InputDialogs, PageNameRefusesAnotherTabsCaption) {
    testing::FakeUi ui;
    DlgInpPageName dlg(&ui);
    dlg.setWindowTitle("新規 : ページ名の設定");
    dlg.TabCaptions = {"1", "敷地"};
    dlg.SelectedTab = 0;
    // -1 marks a new page, so even the selected tab's own caption "1" counts as taken.
    dlg.ShinkiFlg = -1;
    dlg.PageName = "1";
    dlg.load();
    dlg.confirm();
    EXPECT_EQ(dlg.Ok, 0);
    EXPECT_EQ(ui.messages(), (std::vector<std::string>{shell::kDuplicatePageNameMessage}));
    dlg.box()->setText("  2F ");
    dlg.confirm();
    EXPECT_EQ(dlg.Ok, -1);
    EXPECT_EQ(dlg.PageName, "2F");
}

TEST(InputDialogs, PageCopyAndPicturePageChoices) {
    document::Document doc = Pages({"1", "2", "3"}, 2);
    DlgPageCopy copy(doc);
    copy.load();
    EXPECT_EQ(copy.list()->currentRow(), 1);
    EXPECT_TRUE(copy.moveButton()->isEnabled());
    // Row 3 lies past the three pages and gives position 4, row + 1.
    copy.list()->setCurrentRow(3);  // "(最終ページに挿入)"
    copy.choose(true);
    EXPECT_EQ(copy.Ok, -1);
    EXPECT_EQ(copy.Copy, -1);
    EXPECT_EQ(copy.Ichi, 4);

    document::Document one = Pages({"1"}, 1);
    DlgPageCopy single(one);
    single.load();
    EXPECT_FALSE(single.moveButton()->isEnabled());

    testing::FakeUi ui;
    DlgCopyGazou pic(doc, &ui);
    pic.sPage = 0;
    pic.load();
    EXPECT_EQ(pic.combo()->currentIndex(), 0);
    pic.combo()->setCurrentIndex(1);  // the current page
    pic.confirm();
    EXPECT_EQ(pic.Ok, 0);
    EXPECT_EQ(ui.messages(), (std::vector<std::string>{shell::kSamePageMessage}));
    pic.combo()->setCurrentIndex(2);
    pic.confirm();
    EXPECT_EQ(pic.Ok, -1);
    EXPECT_EQ(pic.sPage, 3);
}

TEST(InputDialogs, PageListChoosesThePageOfTheTab) {
    document::Document doc = Pages({"1", "敷地"}, 1);
    FrmPage list(doc);
    int16_t chosen = 0;
    QObject::connect(&list, &FrmPage::chosen, [&](int16_t p) { chosen = p; });
    list.refill();
    ASSERT_EQ(list.list()->count(), 2);
    EXPECT_EQ(list.list()->item(1)->text().toStdString(), "  2 : 敷地");
    EXPECT_EQ(list.list()->currentRow(), 0);
    // Row 1 must come out as page 2: the signal carries the page number.
    list.chooseRow(1);
    EXPECT_EQ(chosen, 2);
}

}  // namespace
}  // namespace plenova::dialogs
