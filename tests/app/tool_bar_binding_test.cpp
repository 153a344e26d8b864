// The tool bars of the window as the user meets them: typing a text size into its combo box, a
// box losing the keys to another window, and the floating bands placed where the tool model says
// and remembered where the user moves them.

#include "app/tool_bar_binding.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolBar>
#include <string>
#include <vector>

#include "platform/tool_model.h"
#include "shell/tool_catalogue.h"

namespace plenova::app {
namespace {

struct Events : platform::ToolEventHandler {
    std::vector<std::string> log;
    void editBegin(platform::ToolRef t) override { log.push_back("begin " + t.name()); }
    void editTextChanged(platform::ToolRef t) override {
        log.push_back("text " + t.name() + " " + t.text());
    }
    void editDone(platform::ToolRef t) override {
        log.push_back("done " + t.name() + " " + t.text());
    }
    void comboChanged(platform::ToolRef t) override { log.push_back("combo " + t.name()); }
    void keyDown(platform::ToolRef t, int key) override {
        log.push_back("key " + t.name() + " " + std::to_string(key));
    }
};

class ToolBarBindingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        shell::FillMainToolModel(model);
        model.setEventHandler(&events);
        window.resize(900, 600);
        binding = std::make_unique<ToolBarBinding>(model, &window);
        window.show();
    }
    platform::ToolModel model;
    Events events;
    QMainWindow window;
    std::unique_ptr<ToolBarBinding> binding;
};

TEST_F(ToolBarBindingTest, TextSizeTakesTypingAndTheOtherCombosOnlyAChoice) {
    auto* size = window.findChild<QComboBox*>("textSize");
    ASSERT_NE(size, nullptr);
    ASSERT_TRUE(size->isEditable());
    auto* font = window.findChild<QComboBox*>("textFont");
    ASSERT_NE(font, nullptr);
    EXPECT_FALSE(font->isEditable());

    size->lineEdit()->clear();
    QTest::keyClicks(size->lineEdit(), "15");
    QTest::keyClick(size->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(events.log, (std::vector<std::string>{"begin textSize", "text textSize 1",
                                                    "text textSize 15", "done textSize 15"}));
    EXPECT_EQ(model.band("bandText").tool("textSize").text(), "15");
    // Text set by the program shows in the box without raising events.
    events.log.clear();
    model.band("bandText").tool("textSize").setText("24");
    EXPECT_EQ(size->currentText(), "24");
    EXPECT_TRUE(events.log.empty());
}

// A combo box of a band shows its entry whole, the longest of its list too (a crane kind, a
// catalogue model), whatever the list held when the bar was laid out.
TEST_F(ToolBarBindingTest, ACombosEntryIsShownWhole) {
    struct Case {
        const char* band;
        const char* tool;
        const char* entry;
    } cases[] = {
        {"bandMac", "MacSyubetsu", "クローラークレーン"},
        {"bandMac", "MacKisyu", "JCC-V720 (タワー)"},
        {"Band3D", "View_3D_AntiA", "アンチエイリアスをオフ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        platform::ToolRef tool = model.band(c.band).tool(c.tool);
        tool.clearList();
        tool.addListItem("1");
        tool.addListItem(c.entry);
        tool.setListIndex(1);
        auto* combo = window.findChild<QComboBox*>(c.tool);
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(combo->currentText(), QString::fromUtf8(c.entry));
        // The room the box, at the size it asks of its bar, gives its text: the box less its
        // frame and arrow.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.rect = QRect(QPoint(), combo->sizeHint());
        const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, combo);
        EXPECT_GE(room.width(), combo->fontMetrics().horizontalAdvance(combo->currentText()));
    }
}

// The font box keeps its width whatever family is chosen (the text band stays on the row it
// has), and its list opens as wide as its longest family: every family reads whole there, in
// a style whose lists are as wide as their box too.
TEST_F(ToolBarBindingTest, TheFontListShowsEveryFamilyWholeAndTheBandKeepsItsWidth) {
    const QString longest = QString::fromUtf8("Noto Sans CJK JP DemiLight Condensed Extra");
    auto* font = window.findChild<QComboBox*>("textFont");
    ASSERT_NE(font, nullptr);
    QStyle* narrowLists = QStyleFactory::create("Windows");
    ASSERT_NE(narrowLists, nullptr);
    narrowLists->setParent(font);
    font->setStyle(narrowLists);
    platform::ToolRef tool = model.band("bandText").tool("textFont");
    tool.clearList();
    for (const char* family : {"IPAGothic", "Noto Sans CJK JP DemiLight Condensed Extra",
                               "ＭＳ ゴシック"})
        tool.addListItem(family);
    tool.setListIndex(0);
    model.band("bandText").setVisible(true);
    QApplication::processEvents();
    auto* combo = window.findChild<QComboBox*>("textFont");
    auto* bar = window.findChild<QToolBar*>("bandText");
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(bar, nullptr);
    const int boxWidth = combo->sizeHint().width();
    const int barWidth = bar->sizeHint().width();
    tool.setListIndex(1);
    QApplication::processEvents();
    ASSERT_EQ(combo->currentText(), longest);
    EXPECT_EQ(combo->sizeHint().width(), boxWidth);
    EXPECT_EQ(bar->sizeHint().width(), barWidth);
    // The closed box is narrower than the longest family (six characters).
    EXPECT_LT(boxWidth, combo->fontMetrics().horizontalAdvance(longest));
    combo->showPopup();
    QApplication::processEvents();
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(list->isVisible());
    for (int row = 0; row < combo->count(); ++row) {
        SCOPED_TRACE(row);
        const QRect text = list->visualRect(combo->model()->index(row, 0));
        EXPECT_GE(list->viewport()->width(), list->sizeHintForIndex(combo->model()->index(row, 0)).width());
        EXPECT_GE(text.width(), list->fontMetrics().horizontalAdvance(combo->itemText(row)));
    }
    combo->hidePopup();
}

// Tab in a box of a tool bar reaches the model (which gives the plan the focus) instead of
// moving to the next widget of the bar; other keys stay the box's.
TEST_F(ToolBarBindingTest, TabInABoxReachesTheModel) {
    auto* size = window.findChild<QComboBox*>("textSize");
    ASSERT_NE(size, nullptr);
    auto* angle = window.findChild<QLineEdit*>("RoundAngle");
    ASSERT_NE(angle, nullptr);
    QTest::keyClick(size->lineEdit(), Qt::Key_Tab);
    QTest::keyClick(angle, Qt::Key_Tab);
    QTest::keyClick(angle, Qt::Key_A);
    EXPECT_EQ(events.log, (std::vector<std::string>{"key textSize 9", "key RoundAngle 9",
                                                    "begin RoundAngle", "text RoundAngle a"}));
}

// A box left by Enter and then losing the keys to another window brought to the front (a dialog
// over the window) is not done with a second time: the text written back on the first time is
// no edit of the user's. Typing that had not ended is done with, as when the box is left.
TEST_F(ToolBarBindingTest, AnotherWindowInFrontEndsOnlyATypedEdit) {
    auto* angle = window.findChild<QLineEdit*>("RoundAngle");
    ASSERT_NE(angle, nullptr);
    QWidget front;
    front.resize(200, 100);
    auto bringToFront = [&](QWidget& w) {
        w.show();
        w.activateWindow();
        return QTest::qWaitForWindowActive(&w);
    };
    for (const bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "left by Enter" : "typing not ended");
        ASSERT_TRUE(bringToFront(window));
        angle->setFocus();
        angle->clear();
        events.log.clear();
        QTest::keyClicks(angle, "045");
        if (enter) {
            QTest::keyClick(angle, Qt::Key_Return);
            // Written back as the tool bar writes a number back.
            model.tool("RoundAngle").setText("45");
        }
        ASSERT_TRUE(bringToFront(front));
        const std::vector<std::string> typed = {"begin RoundAngle", "text RoundAngle 0",
                                                "text RoundAngle 04", "text RoundAngle 045",
                                                "done RoundAngle 045"};
        EXPECT_EQ(events.log, typed);
        front.hide();
    }
}

TEST_F(ToolBarBindingTest, FloatingBandsFollowTheModelAndTheUsersMoves) {
    platform::BandRef band = model.band("bandMac");
    auto* bar = window.findChild<QToolBar*>("bandMac");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->window(), &window);  // docked until a position is given
    // The rows of a crane (kind, model, boom), which fit where they are placed below.
    for (const char* t : {"lbJibu", "JibuLength", "lbJibuA", "JibuAngle", "lbOutliger",
                          "OutLiger", "Lb_Vew_CraneBase", "View_CraneBase", "MacSyubetsu2"})
        band.tool(t).setVisible(false);
    band.setVisible(true);
    band.setPosition(120, 140);
    // A tool window of its own, holding the band's rows.
    QWidget* floating = bar->window();
    ASSERT_NE(floating, &window);
    EXPECT_EQ(floating->objectName(), "bandMac");
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(floating->pos(), QPoint(120, 140));
    // The user drags it elsewhere: the model keeps the place.
    floating->move(100, 320);
    QApplication::processEvents();
    EXPECT_EQ(band.left(), 100);
    EXPECT_EQ(band.top(), 320);
    // Hidden and shown again, it stays floating there.
    band.setVisible(false);
    EXPECT_FALSE(bar->isVisible());
    band.setVisible(true);
    EXPECT_EQ(bar->window(), floating);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(floating->pos(), QPoint(100, 320));
}

// Every shown tool of a toolbar of `band`'s window has its widget shown (none waits behind the
// overflow button); the number of rows the band's tools take.
int ShownRows(QWidget* floating, int& hidden) {
    hidden = 0;
    int rows = 0;
    for (QToolBar* bar : floating->findChildren<QToolBar*>()) {
        if (!bar->isVisible()) continue;
        bool any = false;
        for (QAction* a : bar->actions()) {
            if (!a->isVisible() || a->isSeparator()) continue;
            const QWidget* w = bar->widgetForAction(a);
            if (!w || !w->isVisible()) ++hidden;
            any = true;
        }
        if (any) ++rows;
    }
    return rows;
}

// Placed beside a pointer at the screen's lower right edge, a floating band wider than the
// screen in one row takes further rows and lies wholly on the screen's free area; when it shows
// fewer tools it takes fewer rows, and when the user leaves it partly off the screen it comes
// back onto it.
TEST_F(ToolBarBindingTest, FloatingBandsStayWhollyOnTheScreen) {
    const QRect area = window.screen()->availableGeometry();
    platform::BandRef band = model.band("bandMac");
    for (int i = 0; i < band.toolCount(); ++i) band.toolAt(i).setVisible(true);
    band.setVisible(true);
    band.setPosition(area.right() - 20, area.bottom() - 10);
    QApplication::processEvents();
    binding->settleRows();
    QWidget* floating = window.findChild<QToolBar*>("bandMac")->window();
    ASSERT_NE(floating, &window);
    EXPECT_TRUE(area.contains(floating->frameGeometry())) << floating->frameGeometry().x() << ","
                                                          << floating->frameGeometry().width();
    int hidden = 0;
    const int rows = ShownRows(floating, hidden);
    EXPECT_EQ(hidden, 0);
    // The whole band in one row is wider than a narrow screen (this test's offscreen one).
    if (area.width() < 1000) EXPECT_GE(rows, 2);
    EXPECT_EQ(band.left(), floating->x());
    EXPECT_EQ(band.top(), floating->y());

    // The jib, outrigger and base rows go: fewer rows, still on the screen.
    for (const char* t : {"lbJibu", "JibuLength", "lbJibuA", "JibuAngle", "lbOutliger",
                          "OutLiger", "Lb_Vew_CraneBase", "View_CraneBase", "MacSyubetsu2"})
        band.tool(t).setVisible(false);
    QApplication::processEvents();
    binding->settleRows();
    const int fewer = ShownRows(floating, hidden);
    if (rows >= 2) EXPECT_LT(fewer, rows);
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(area.contains(floating->frameGeometry()));

    // Left across the right edge by the user: back on the screen when its rows are laid out.
    floating->move(area.right() - floating->width() / 2, area.top() + 10);
    QApplication::processEvents();
    for (const char* t : {"lbJibu", "JibuLength"}) band.tool(t).setVisible(true);
    QApplication::processEvents();
    binding->settleRows();
    EXPECT_TRUE(area.contains(floating->frameGeometry()));
    EXPECT_EQ(band.left(), floating->x());
}

}  // namespace
}  // namespace plenova::app
