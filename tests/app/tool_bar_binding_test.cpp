// The tool bars of the window as the user meets them: typing a text size into its combo box,
// and the floating bands placed where the tool model says and remembered where the user moves
// them.

#include "app/tool_bar_binding.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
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

TEST_F(ToolBarBindingTest, FloatingBandsFollowTheModelAndTheUsersMoves) {
    platform::BandRef band = model.band("bandMac");
    auto* bar = window.findChild<QToolBar*>("bandMac");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isWindow());  // docked until a position is given
    band.setVisible(true);
    band.setPosition(120, 140);
    EXPECT_TRUE(bar->isWindow());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->pos(), QPoint(120, 140));
    // The user drags it elsewhere: the model keeps the place.
    bar->move(300, 320);
    QApplication::processEvents();
    EXPECT_EQ(band.left(), 300);
    EXPECT_EQ(band.top(), 320);
    // Hidden and shown again, it stays floating there.
    band.setVisible(false);
    EXPECT_FALSE(bar->isVisible());
    band.setVisible(true);
    EXPECT_TRUE(bar->isWindow());
    EXPECT_EQ(bar->pos(), QPoint(300, 320));
}

}  // namespace
}  // namespace plenova::app
