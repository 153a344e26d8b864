#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

#include "dialogs/select_on_focus.h"

namespace plenova::dialogs {
namespace {

// A line edit, a spin box and an editable combo box each select their whole text when they get
// the focus by a click, by Tab and from the program; a box without the helper keeps the
// cursor a click put into it.
TEST(SelectOnFocus, EveryKindOfBoxSelectsItsTextHoweverItGetsTheFocus) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(QStringLiteral("1234"), &window);
    auto* spin = new QSpinBox(&window);
    spin->setRange(0, 99999);
    spin->setValue(3500);
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->setEditText(QStringLiteral("名前"));
    auto* plain = new QLineEdit(QStringLiteral("5678"), &window);
    for (QWidget* w : std::initializer_list<QWidget*>{edit, spin, combo, plain})
        layout->addWidget(w);
    for (QWidget* w : std::initializer_list<QWidget*>{edit, spin, combo}) SelectTextOnFocus(w);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QTest::qWait(20);

    struct Case {
        const char* what;
        QWidget* box;
        QLineEdit* text;  // where the text is typed and selected
        QString selected;
    };
    const Case cases[] = {
        {"line edit", edit, edit, "1234"},
        {"spin box", spin, spin->findChild<QLineEdit*>(), "3500"},
        {"editable combo", combo, combo->lineEdit(), QString::fromUtf8("名前")},
        {"box without the helper", plain, plain, ""},
    };
    enum class Way { Click, Tab, Program };
    for (const Case& c : cases) {
        ASSERT_NE(c.text, nullptr) << c.what;
        for (Way way : {Way::Click, Way::Tab, Way::Program}) {
            if (c.box == plain && way != Way::Click) continue;  // Qt's own choice there
            (c.box == edit ? static_cast<QWidget*>(plain) : edit)->setFocus();
            QTest::qWait(10);
            if (way == Way::Click)
                QTest::mouseClick(c.text, Qt::LeftButton, {}, QPoint(3, c.text->height() / 2));
            else
                c.box->setFocus(way == Way::Tab ? Qt::TabFocusReason : Qt::OtherFocusReason);
            QTest::qWait(20);
            EXPECT_EQ(c.text->selectedText().toStdString(), c.selected.toStdString())
                << c.what << " way " << static_cast<int>(way);
        }
    }
}

}  // namespace
}  // namespace plenova::dialogs
