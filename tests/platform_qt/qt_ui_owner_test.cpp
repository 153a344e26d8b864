// The boxes of the Qt front end belong to the window the user is working in: a message or a file
// dialog asked for while a dialog (or a second window such as the print preview) is in front is
// owned by that window, so that the window manager keeps it above that window and gives that
// window the keyboard back when the box closes. With no such window they belong to the main
// window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/qt/qt_ui.h"

using namespace plenova::platform;

namespace {

// Runs `ask` and records the owner of the box it opens, closing the box at once.
QWidget* OwnerOfBox(const std::function<void()>& ask) {
    QPointer<QWidget> owner;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        seen = true;
        owner = box->parentWidget();
        if (auto* d = qobject_cast<QDialog*>(box)) d->reject();
    });
    ask();
    EXPECT_TRUE(seen);
    return owner;
}

}  // namespace

TEST(QtUiOwner, ABoxAskedForWhileADialogIsUpBelongsToThatDialog) {
    QWidget main;
    main.show();
    QtUi ui(&main);
    QDialog dialog(&main);
    QWidget* messageOwner = nullptr;
    QWidget* fileOwner = nullptr;
    QWidget* folderOwner = nullptr;
    QTimer::singleShot(0, [&] {
        messageOwner = OwnerOfBox([&] {
            ui.message("指定フォルダー内に「ferroxa.inp」ファイルが存在しません。", "",
                       MsgButtons::Ok, MsgIcon::Exclamation);
        });
        FileDialogRequest r;
        r.title = "PDFファイルへ印刷";
        fileOwner = OwnerOfBox([&] { ui.saveFile(r); });
        folderOwner = OwnerOfBox([&] { ui.chooseFolder("フォルダ", ""); });
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(messageOwner, &dialog);
    EXPECT_EQ(fileOwner, &dialog);
    EXPECT_EQ(folderOwner, &dialog);
}

TEST(QtUiOwner, WithoutADialogTheBoxBelongsToTheMainWindow) {
    QWidget main;
    main.show();
    QtUi ui(&main);
    QWidget* owner = OwnerOfBox([&] { ui.message("描画できません。", "", MsgButtons::Ok,
                                                 MsgIcon::None); });
    EXPECT_EQ(owner, &main);
}

// A dialog that stays open beside the plan (a tool window such as the machine control window)
// owns the boxes asked for while the user works in it; a floating bar of tools does not, its
// commands being the main window's.
TEST(QtUiOwner, ABoxAskedForInAModelessToolDialogBelongsToIt) {
    QWidget main;
    main.show();
    QtUi ui(&main);
    QDialog tool(&main, Qt::Tool);
    QWidget bar(&main, Qt::Tool);
    for (QWidget* front : {static_cast<QWidget*>(&tool), &bar}) {
        front->show();
        front->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(front));
        QWidget* owner = OwnerOfBox([&] {
            ui.message("No.2の場面データをクリアします。\rよろしいですか?", "",
                       MsgButtons::OkCancel, MsgIcon::None);
        });
        EXPECT_EQ(owner, front == &tool ? front : &main) << front->metaObject()->className();
        front->hide();
    }
}

// A message box given no title shows the program's title (Qt would show the executable's name);
// a box with a title shows it as it is.
TEST(QtUiMessage, ABoxWithoutTitleShowsTheProgramsTitle) {
    QWidget main;
    main.show();
    QtUi ui(&main);
    for (const auto& [given, shown] :
         {std::pair<std::string, QString>{"", "Plenova"}, {"確認", "確認"}}) {
        QString title;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            if (auto* d = qobject_cast<QDialog*>(box)) d->reject();
        });
        ui.message("-999999～999999の間の値を入力してください。", given, MsgButtons::Ok,
                   MsgIcon::Critical);
        EXPECT_EQ(title, shown) << given;
    }
}
