/*
 * Tests the text properties dialog without a user: fields are set through the child widgets, found
 * by object name, and `accept()` then writes the outcome back into the properties object given to
 * the constructor. The first test checks the two static text helpers alone; the others build a
 * dialog from the fixture's values, history and fake UI. Values travel as a `Value` and a switch
 * `Sw`, where -1 in `Sw` marks a mixed or absent value and 0 a definite one. The history is shared
 * as well: the dialog reads its offers from it and `accept()` records the entered lines in it.
 */
#include "dialogs/properties/text_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "document/document.h"
#include "support/dialog_level_page.h"
#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

using properties::DialogValue;

TEST(TextDialogHistory, TheCurrentLineAndTheInsertedEntry) {
    struct LineCase {
        const char* text;
        const char* line;
    } lines[] = {{"abc", "abc"}, {"one\ntw", "tw"}, {"one\ntwo\n", "two"}, {"", ""}};
    for (const LineCase& c : lines)
        EXPECT_EQ(TextDialog::CurrentLine(c.text).toStdString(), c.line) << c.text;
    // The entry replaces the text from the prefix on and keeps what stands before it: "足場 仮" with
    // the prefix "仮" keeps "足場 " and gains "仮囲い". A prefix that isn't found means the whole text
    // is replaced, while `hasPrefix` false keeps all of it and appends.
    struct InsertCase {
        const char* text;
        const char* prefix;
        bool hasPrefix;
        const char* result;
    } inserts[] = {
        {"足場 仮", "仮", true, "足場 仮囲い"},  // other text on the line stays
        {"仮", "仮", true, "仮囲い"},            // the prefix at the start: the entry
        {"abc", "xyz", true, "仮囲い"},          // the prefix absent: the entry
        {"ab", "", false, "ab仮囲い"},           // the whole list: appended
    };
    for (const InsertCase& c : inserts)
        EXPECT_EQ(TextDialog::InsertEntry(QString::fromUtf8(c.text), QString::fromUtf8(c.prefix),
                                          c.hasPrefix, QString::fromUtf8("仮囲い"))
                      .toStdString(),
                  c.result)
            << c.text;
}

class TextDialogTest : public ::testing::Test, public DialogLevelPage {
  protected:
    TextDialogTest() : DialogLevelPage({{"1FL", 0.f}}) {}
    void SetUp() override {
        // Each call puts its text at the front, so the history reads in reverse of this loop:
        // 仮設トイレ, 仮囲い, ゲート. The indices passed to `chooseEntry` in the tests rest on that order.
        for (const char* t : {"ゲート", "仮囲い", "仮設トイレ"}) history.insertFront(t);
        v.Text.Value = "仮";
        v.FontName.Value = QFontDatabase::families().value(0).toStdString();
        v.FontSize.Value = 10.5f;
        v.Level.Lvl.Value = 500;
    }
    template <class W>
    W* get(TextDialog& d, const char* name) {
        // A missing child is reported by name with EXPECT_NE because the ASSERT macros need a
        // function returning void.
        W* w = d.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    properties::TextDialog v;
    shell::TextHistory history;
    ColourPalette palette = ColourPalette::Default();
    testing::FakeUi ui;
};

TEST_F(TextDialogTest, TypingOffersTheHistoryAndChoosingInsertsIt) {
    TextDialog d(v, context, palette, &history, nullptr, &ui);
    auto* box = get<QLineEdit>(d, "TextMoji");
    EXPECT_EQ(box->text().toStdString(), "仮");
    // Text that is already there when the dialog opens brings up no offers; only an edit does.
    EXPECT_TRUE(d.offered().isEmpty());
    box->setText(QString::fromUtf8("仮"));
    // `setText` doesn't emit `textEdited`, which Qt keeps for changes made by the user, so the
    // test emits it to stand in for typing.
    emit box->textEdited(box->text());
    ASSERT_EQ(d.offered(),
              (QStringList{QString::fromUtf8("仮設トイレ"), QString::fromUtf8("仮囲い")}));
    // The index counts within the filtered offers, not the whole history: 1 is 仮囲い here.
    d.chooseEntry(1);
    EXPECT_EQ(box->text().toStdString(), "仮囲い");
    EXPECT_TRUE(d.offered().isEmpty());
    // An empty single-line box offers everything; Down opens the list.
    box->clear();
    emit box->textEdited(box->text());
    EXPECT_EQ(d.offered().size(), 3);
    d.chooseEntry(2);
    EXPECT_EQ(box->text().toStdString(), "ゲート");
    // Down lists the whole history even though the box now holds "ゲート", which as a prefix would
    // match just one entry.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(d.offered().size(), 3);
}

TEST_F(TextDialogTest, TwoLinesOpenMultiLineAndCompleteOnTheLastLine) {
    v.Text.Value = "足場\r\n仮";
    v.TextYousiki = 1;
    TextDialog d(v, context, palette, &history, nullptr, &ui);
    // The dialog is never shown, so `isVisible()` would be false for every child; `isVisibleTo`
    // tells whether the box would appear along with the dialog.
    EXPECT_FALSE(get<QCheckBox>(d, "CheckMulti")->isVisibleTo(&d));
    auto* box = get<QPlainTextEdit>(d, "TextMojiMulti");
    EXPECT_EQ(box->toPlainText().toStdString(), "足場\n仮");
    // No signal has to be emitted by hand here: QPlainTextEdit reports programmatic changes
    // through `textChanged` too. Only the last line, "仮設", is matched, which rules out 仮囲い.
    box->setPlainText(QString::fromUtf8("足場\n仮設"));
    EXPECT_EQ(d.offered(), QStringList{QString::fromUtf8("仮設トイレ")});
    d.chooseEntry(0);
    EXPECT_EQ(box->toPlainText().toStdString(), "足場\n仮設トイレ");
}

TEST_F(TextDialogTest, OkTrimsTheTextAndRecordsEveryLine) {
    TextDialog d(v, context, palette, &history, nullptr, &ui);
    d.switchToMultiLine();
    // The trailing empty lines are dropped and the remaining break is stored as CR LF. Lines enter
    // the history from top to bottom, each at the front, so the last one, "ゲート", ends up first.
    get<QPlainTextEdit>(d, "TextMojiMulti")->setPlainText(QString::fromUtf8("足場A\nゲート\n\n"));
    d.accept();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(v.Text.Value, "足場A\r\nゲート");
    EXPECT_EQ(v.TextYousiki, 1);
    const std::vector<std::string> texts = history.texts();
    ASSERT_EQ(texts.size(), 4u);  // "ゲート" moved to the front, not added twice
    EXPECT_EQ(texts[0], "ゲート");
    EXPECT_EQ(texts[1], "足場A");
}

TEST_F(TextDialogTest, TheOffsetLimitIsInclusive) {
    struct Case {
        const char* typed;
        bool accepted;
    } cases[] = {{"99999", true}, {"-99999", true}, {"100000", false}, {"-100000", false}};
    for (const Case& c : cases) {
        // Each case gets its own values and its own UI, since an accepted dialog writes into the
        // values and the message count below must start from zero.
        properties::TextDialog values = v;
        testing::FakeUi shown;
        TextDialog d(values, context, palette, &history, nullptr, &shown);
        get<QLineEdit>(d, "TextLvl")->setText(c.typed);
        d.accept();
        EXPECT_EQ(d.result() == QDialog::Accepted, c.accepted) << c.typed;
        if (c.accepted) {
            EXPECT_FLOAT_EQ(values.Level.Lvl.Value, QString(c.typed).toFloat());
        } else {
            ASSERT_EQ(shown.messages().size(), 1u);
            EXPECT_EQ(shown.messages()[0],
                      "テキストﾚﾍﾞﾙ(㎜)は、-99999～99999の間の値を入力してください。");
            // A refused entry is replaced by the value the dialog opened with, 500 from `SetUp`.
            EXPECT_EQ(get<QLineEdit>(d, "TextLvl")->text().toStdString(), "500");
        }
    }
}

TEST_F(TextDialogTest, FontStyleSizeAndFrame) {
    v.FontBold.Sw = -1;  // mixed: no style shown
    TextDialog d(v, context, palette, &history, nullptr, &ui);
    EXPECT_EQ(get<QComboBox>(d, "ComboStyle")->currentIndex(), -1);
    // The list shows "11" for 10.5 while the edit box keeps the exact size. `accept()` takes the
    // edit box, so 10.5 comes back unrounded.
    EXPECT_EQ(get<QComboBox>(d, "ComboSize")->currentText().toStdString(), "11");
    EXPECT_EQ(get<QComboBox>(d, "ComboSize")->itemText(0).toStdString(), " 9");
    EXPECT_EQ(get<QLineEdit>(d, "TextSize")->text().toStdString(), "10.50");
    get<QAbstractButton>(d, "OptionWaku_0")->click();
    EXPECT_FALSE(get<QPushButton>(d, "CommandWakuColor")->isEnabled());
    get<QAbstractButton>(d, "OptionWaku_2")->click();
    EXPECT_TRUE(get<QPushButton>(d, "CommandWakuColor")->isEnabled());
    d.setTextColour(0x00FF00);
    d.accept();
    // One combo box covers bold and italic together, so with no style selected both come back as
    // {-99, -1}, although only bold was mixed at the start.
    EXPECT_EQ(v.FontBold, (DialogValue<int16_t>{-99, -1}));
    EXPECT_EQ(v.FontItalic, (DialogValue<int16_t>{-99, -1}));
    EXPECT_EQ(v.FontSize, (DialogValue<float>{10.5f, 0}));
    EXPECT_EQ(v.FontWaku, (DialogValue<int16_t>{2, 0}));
    EXPECT_EQ(v.FontCr, (DialogValue<int32_t>{0x00FF00, 0}));

    properties::TextDialog styled = v;
    // On is -1 for these two fields, not 1. Both on select index 3; index 2, chosen further down,
    // gives bold without italic.
    styled.FontBold = {-1, 0};
    styled.FontItalic = {-1, 0};
    TextDialog second(styled, context, palette, &history, nullptr, &ui);
    EXPECT_EQ(get<QComboBox>(second, "ComboStyle")->currentIndex(), 3);
    // Choosing " 9" from the size list writes the size without the alignment blank.
    auto* sizes = get<QComboBox>(second, "ComboSize");
    sizes->setCurrentIndex(0);
    // `setCurrentIndex` doesn't emit `activated`, which Qt sends only for a choice by the user.
    emit sizes->activated(0);
    EXPECT_EQ(get<QLineEdit>(second, "TextSize")->text().toStdString(), "9");
    get<QComboBox>(second, "ComboStyle")->setCurrentIndex(2);
    // A size of 0 isn't stored as a number: it comes back as {-99, -1}, the pair that stands for
    // no value.
    get<QLineEdit>(second, "TextSize")->setText("0");
    second.accept();
    EXPECT_EQ(styled.FontBold.Value, -1);
    EXPECT_EQ(styled.FontItalic.Value, 0);
    EXPECT_EQ(styled.FontSize, (DialogValue<float>{-99, -1}));
}

// Both boxes share the single number `Text3D`: 1 when both are checked, 0 when neither is. A mixed
// value shows as partially checked until a click settles it.
TEST_F(TextDialogTest, The3DCheckBoxesFollowEachOther) {
    v.Text3D.Sw = -1;
    TextDialog d(v, context, palette, &history, nullptr, &ui);
    auto* upright = get<QCheckBox>(d, "Check3D_0");
    auto* facing = get<QCheckBox>(d, "Check3D_1");
    EXPECT_EQ(upright->checkState(), Qt::PartiallyChecked);
    facing->click();  // facing the viewer implies upright
    EXPECT_EQ(upright->checkState(), Qt::Checked);
    EXPECT_EQ(facing->checkState(), Qt::Checked);
    d.accept();
    EXPECT_EQ(v.Text3D, (DialogValue<int16_t>{1, 0}));

    properties::TextDialog flat = v;
    flat.Text3D = {1, 0};
    TextDialog second(flat, context, palette, &history, nullptr, &ui);
    get<QCheckBox>(second, "Check3D_0")->click();  // lying flat: no longer facing
    EXPECT_FALSE(get<QCheckBox>(second, "Check3D_1")->isChecked());
    second.accept();
    EXPECT_EQ(flat.Text3D.Value, 0);
}

// The colour buttons show their colours as they are: the middle of each button, as drawn on
// the screen, is the text's red and the frame's blue.
TEST_F(TextDialogTest, ColourButtonsShowTheColoursAsTheyAre) {
    // The stored colours keep red in the lowest byte, the reverse of the usual RRGGBB reading, so
    // a conversion that skips the swap would show blue for the text and red for the frame.
    v.FontCr.set(0x0000FF);     // red
    v.WakuColor.set(0xFF0000);  // blue
    // With 0 here the frame's colour button would be disabled, as the frame options above show.
    v.FontWaku.set(1);
    v.Tab = 0;
    TextDialog d(v, context, palette, &history, nullptr, &ui);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    for (const auto& [name, colour] : {std::pair{"CommandFontColor", QColor(255, 0, 0)},
                                       {"CommandWakuColor", QColor(0, 0, 255)}}) {
        QWidget* b = get<QPushButton>(d, name);
        const QImage shot = b->grab().toImage();
        // The middle is taken from the image's own size, which is in device pixels, so it holds
        // under display scaling as well.
        EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), colour) << name;
    }
}

}  // namespace
}  // namespace plenova::dialogs
