// The splash and the help boxes: the splash shows the version text, carries the build date
// hidden and its third label empty, and any key closes it once; the support box holds its fixed
// texts and the mail address; the About box shows the program icon and the title line.

#include "dialogs/splash_window.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dialogs/about_dialog.h"
#include "platform/qt/font_map.h"
#include "shell/version.h"

namespace plenova::dialogs {
namespace {

TEST(SplashWindowTest, ShowsTheVersionHidesTheDateAndClosesOnAKey) {
    SplashWindow splash(QString::fromStdString(shell::SplashVersionText()), "2020/03/23");
    int closed = 0;
    QObject::connect(&splash, &SplashWindow::closed, [&closed] { ++closed; });
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    auto* version = splash.findChild<QLabel*>("Label1_0");
    auto* date = splash.findChild<QLabel*>("Label1_1");
    auto* note = splash.findChild<QLabel*>("Label1_2");
    ASSERT_TRUE(version && date && note);
    EXPECT_EQ(version->text(), "Ver. 5.11");
    EXPECT_TRUE(version->isVisible());
    EXPECT_EQ(date->text(), "2020/03/23");
    EXPECT_FALSE(date->isVisible());
    EXPECT_TRUE(note->text().isEmpty());
    for (const QLabel* label : {version, date, note}) {
        EXPECT_EQ(label->font().family(), platform::SubstituteFontFamily("HG丸ｺﾞｼｯｸM-PRO"));
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 15.75);
        EXPECT_TRUE(label->font().bold());
    }

    QTest::keyClick(&splash, Qt::Key_A);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(closed, 1);
    splash.close();
    EXPECT_EQ(closed, 1);
}

// A box the start-up shows while the splash is up would stand under the splash, which stays on
// top: the splash closes as the box shows. A window that is not modal leaves it up.
TEST(SplashWindowTest, AMessageBoxOfTheStartUpClosesIt) {
    SplashWindow splash("Ver. 5.11", "2020/03/23");
    int closed = 0;
    QObject::connect(&splash, &SplashWindow::closed, [&closed] { ++closed; });
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    QWidget mainWindow;
    mainWindow.show();
    EXPECT_TRUE(splash.isVisible());
    bool splashUpUnderTheBox = true;
    QTimer::singleShot(0, [&] {
        splashUpUnderTheBox = splash.isVisible();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    QMessageBox::information(&mainWindow, "Plenova", "PN_Buhin.Dat");
    EXPECT_FALSE(splashUpUnderTheBox);
    EXPECT_EQ(closed, 1);
}

TEST(SplashWindowTest, TheSupportBoxHoldsItsTextsAndClosesWithOk) {
    SupportDialog support;
    EXPECT_EQ(support.windowTitle(), "サポート");
    QStringList texts;
    for (const QLabel* l : support.findChildren<QLabel*>()) texts << l->text();
    for (const char* text :
         {"■サポートのお問い合わせ方法",
          "本製品に関わるご質問は、次のメールアドレスにメールにてお送りください。",
          "電話での対応は、受け付けておりませんので、ご了承ください。",
          "ご質問のメールには、次の内容をご記入ください。", "①プログラム名", "②バージョン", "③OS",
          "④ご質問内容"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(texts.contains(QStringLiteral("E-Mail:") + QString::fromUtf8(kSupportMailAddress)));
    support.show();
    auto* ok = support.findChild<QPushButton*>("OKButton");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->text(), "OK");
    ok->click();
    EXPECT_EQ(support.result(), QDialog::Accepted);
    EXPECT_FALSE(support.isVisible());
}

// The About box holds the program icon at its top left and, as its one text, the title line
// with the version (no build date); "OK" closes it.
TEST(SplashWindowTest, TheAboutBoxShowsTheIconAndTheTitleLine) {
    AboutDialog about;
    EXPECT_EQ(about.windowTitle(), "バージョン情報");
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QStringList texts;
    const QLabel* icon = nullptr;
    for (const QLabel* l : about.findChildren<QLabel*>()) {
        if (!l->isVisible()) continue;
        if (!l->text().isEmpty()) texts << l->text();
        if (!l->pixmap().isNull()) icon = l;
    }
    EXPECT_EQ(texts, QStringList{QString::fromStdString(shell::AboutTitleText())});
    ASSERT_TRUE(icon);
    const QImage picture = icon->pixmap().toImage();
    EXPECT_GE(picture.width(), 32);
    EXPECT_NE(picture.pixelColor(picture.width() / 2, picture.height() / 2).alpha(), 0);
    auto* title = about.findChild<QLabel*>("Title");
    ASSERT_TRUE(title);
    const QRect iconRect(icon->mapTo(&about, QPoint(0, 0)), icon->size());
    const QRect titleRect(title->mapTo(&about, QPoint(0, 0)), title->size());
    EXPECT_LT(iconRect.left(), titleRect.left());
    EXPECT_LE(iconRect.top(), titleRect.top());
    EXPECT_LT(iconRect.left(), about.width() / 4);
    EXPECT_LT(iconRect.top(), about.height() / 4);
    for (QPushButton* b : about.findChildren<QPushButton*>())
        if (b->text() == "OK") b->click();
    EXPECT_EQ(about.result(), QDialog::Accepted);
    EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace plenova::dialogs
