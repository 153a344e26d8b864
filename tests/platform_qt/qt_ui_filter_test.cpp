// The file dialogs' filters as the user reads them, and what they offer: each description is
// shown once, as written, and still offers names of either case; the colour dialog carries the
// caption it is given.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "platform/qt/qt_ui.h"

using namespace plenova::platform;

namespace {

TEST(FileDialogFilterTest, TheDialogsListShowsEachDescriptionAsWritten) {
    struct Case {
        FileFilter filter;
        const char* given;  // to Qt: the patterns it reads from the closing parenthesis
    };
    const Case cases[] = {
        {{"PDFファイル(*.PDF)", {"*.PDF", "*.pdf"}}, "PDFファイル(*.PDF) (*.PDF)"},
        {{"Plenovaのﾌｧｲﾙ (*.ZVQ)", {"*.ZVQ"}}, "Plenovaのﾌｧｲﾙ (*.ZVQ) (*.ZVQ)"},
        // Patterns the dialog cannot read from the description.
        {{"JPEGファイル(*.JPG,*.JPEG)", {"*.JPG", "*.JPEG", "*.jpg", "*.jpeg"}},
         "JPEGファイル(*.JPG,*.JPEG) (*.JPG *.JPEG)"},
        {{"画像", {"*.PNG"}}, "画像 (*.PNG)"},
    };
    std::vector<FileFilter> all;
    QStringList given;
    for (const Case& c : cases) {
        EXPECT_EQ(FileDialogFilter({c.filter}).toStdString(), c.given) << c.filter.description;
        all.push_back(c.filter);
        given << c.given;
    }
    EXPECT_EQ(FileDialogFilter(all), given.join(";;"));
    // The save dialog's list: each description once, as written, the second one chosen.
    QStringList shown;
    QString current;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo")) {
            for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
            current = combo->currentText();
        }
        dialog->reject();
    });
    FileDialogRequest req;
    req.title = "保存";
    req.filters = all;
    req.filterIndex = 2;
    QtUi ui;
    EXPECT_EQ(ui.saveFile(req), std::nullopt);
    EXPECT_EQ(shown.join(" | ").toStdString(),
              "PDFファイル(*.PDF) | Plenovaのﾌｧｲﾙ (*.ZVQ) | JPEGファイル(*.JPG,*.JPEG) | 画像");
    EXPECT_EQ(current.toStdString(), "JPEGファイル(*.JPG,*.JPEG)");
}

TEST(FileDialogFilterTest, TheOpenDialogShowsTheFilterOnceAndOffersBothCases) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"upper.PDF", "lower.pdf", "other.txt"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    FileDialogRequest req;
    req.title = "PDFファイルへ印刷";
    req.initialDir = dir.path().toStdString();
    req.filters = {{"PDFファイル(*.PDF)", {"*.PDF", "*.pdf"}}};
    QString shownFilter;
    QStringList offered;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo"))
            shownFilter = combo->currentText();
        // The folder is read in the background: wait until its names are listed.
        auto* list = dialog->findChild<QListView*>("listView");
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < 50 && offered.size() < 2; ++i) {
            QTest::qWait(50);
            offered.clear();
            const QModelIndex root = list->rootIndex();
            for (int r = 0; r < list->model()->rowCount(root); ++r)
                offered << list->model()->index(r, 0, root).data().toString();
        }
        dialog->reject();
    });
    QtUi ui;
    EXPECT_EQ(ui.openFile(req), std::nullopt);
    EXPECT_EQ(shownFilter.toStdString(), "PDFファイル(*.PDF)");
    offered.sort();
    EXPECT_EQ(offered, QStringList({"lower.pdf", "upper.PDF"}));
}

// A file dialog tells the types of the files it lists from their names: reading a file to find
// its type hangs the program on a special file that never answers (/proc/kmsg). A file without
// a suffix that holds a PNG picture shows Qt's own provider reading it.
TEST(FileDialogFilterTest, EveryFileDialogTellsFileTypesByTheirNamesAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("picture");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"));
    }
    const QFileInfo file(path);
    const QString read = QFileIconProvider().type(file);
    ASSERT_TRUE(read.contains("PNG")) << read.toStdString();
    FileDialogRequest req;
    req.title = "開く";
    req.initialDir = dir.path().toStdString();
    req.filters = {{"すべて", {"*"}}};
    const std::function<void(QtUi&)> dialogs[] = {
        [&](QtUi& ui) { ui.openFile(req); },
        [&](QtUi& ui) { ui.saveFile(req); },
        [&](QtUi& ui) { ui.chooseFolder("フォルダ", dir.path().toStdString()); },
    };
    for (const auto& open : dialogs) {
        QString told = "(no dialog)";
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (const QAbstractFileIconProvider* icons = dialog->iconProvider())
                told = icons->type(file);
            dialog->reject();
        });
        QtUi ui;
        open(ui);
        EXPECT_FALSE(told.contains("PNG")) << told.toStdString();
        EXPECT_NE(told, "(no dialog)");
    }
}

// The folder browser: "フォルダの選択..." and the current folder when the caller gives neither.
TEST(FolderDialogTest, WithoutTitleOrFolderItIsTheFolderChoiceAtTheCurrentFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    struct Case {
        std::string title, folder;
        QString shownTitle, shownFolder;
    };
    const Case cases[] = {
        {"", "", "フォルダの選択...", dir.path()},
        {"データフォルダ", "/", "データフォルダ", "/"},
    };
    for (const Case& c : cases) {
        QString title, folder;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            folder = dialog->directory().absolutePath();
            dialog->reject();
        });
        QtUi ui;
        EXPECT_EQ(ui.chooseFolder(c.title, c.folder), std::nullopt);
        EXPECT_EQ(title, c.shownTitle);
        EXPECT_EQ(QDir(folder).canonicalPath(), QDir(c.shownFolder).canonicalPath());
    }
    QDir::setCurrent(before);
}

TEST(ColourDialogTest, CarriesTheCaptionGiven) {
    QString title;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->reject();
    });
    QtUi ui;
    EXPECT_EQ(ui.chooseColor(0x102030, "画面色"), std::nullopt);
    EXPECT_EQ(title.toStdString(), "画面色");
}

}  // namespace
