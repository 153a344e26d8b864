// The input box of the Qt front end: it opens where its caller places it, shows the proposed
// text and hands back what was typed, or nothing when cancelled.

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string>

#include "platform/qt/qt_ui.h"

using namespace plenova::platform;

namespace {

struct Seen {
    QPoint place;
    QString title, label, proposed;
};

// Opens the box, records what it shows, then types `typed` and confirms (or cancels without it).
std::optional<std::string> Answer(std::optional<ScreenPoint> at, std::optional<QString> typed,
                                  Seen& seen) {
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.place = box->frameGeometry().topLeft();
        seen.title = box->windowTitle();
        seen.label = box->labelText();
        seen.proposed = box->textValue();
        if (!typed) {
            box->reject();
            return;
        }
        auto* edit = box->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setText(*typed);  // Japanese text cannot be typed key by key
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QtUi ui;
    return ui.inputBox("追加する視点の名称を入力してください。", "視点の追加", "視点(4)", at);
}

}  // namespace

TEST(QtUiInputBox, OpensAtTheCornerItIsGiven) {
    Seen seen;
    const std::optional<std::string> name = Answer(ScreenPoint{120, 90}, QString("入口"), seen);
    EXPECT_EQ(seen.place, QPoint(120, 90));
    EXPECT_EQ(seen.title, QString::fromUtf8("視点の追加"));
    EXPECT_EQ(seen.label, QString::fromUtf8("追加する視点の名称を入力してください。"));
    EXPECT_EQ(seen.proposed, QString::fromUtf8("視点(4)"));
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(*name, "入口");

    // Cancel hands back nothing.
    Seen cancelled;
    EXPECT_FALSE(Answer(ScreenPoint{200, 150}, std::nullopt, cancelled).has_value());
    EXPECT_EQ(cancelled.place, QPoint(200, 150));
}
