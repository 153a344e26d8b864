// The start dialog's widgets: both document lists open newest first and every header click
// flips the list's order; the new-page tab hands back the chosen colour and switches; "開く"
// with nothing chosen warns on the folder tab and does nothing on the recent-files tab.

#include "dialogs/start_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QColorDialog>
#include <QDateTime>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "shell/start_dialog_logic.h"
#include "support/fake_ui.h"

namespace plenova::dialogs {
namespace {

// Three documents written in the order c, a, b (b newest).
struct ThreeDocuments {
    QTemporaryDir dir;
    std::vector<std::string> paths;
    ThreeDocuments() {
        int day = 0;
        for (const char* name : {"c.ZVQ", "a.ZVQ", "b.ZVQ"}) {
            const std::string path = dir.filePath(name).toStdString();
            std::ofstream(path) << "x";
            // Days apart, set once the file is closed.
            std::filesystem::last_write_time(
                path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 30) +
                          std::chrono::hours(24 * day++));
            paths.push_back(path);
        }
    }
};

QStringList Column(const QTreeWidget& list, int column) {
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i) texts << list.topLevelItem(i)->text(column);
    return texts;
}

QString Header(const QTreeWidget& list, int column) {
    return list.headerItem()->text(column);
}

// A click of the mouse on the header of column `column`, as the user gives it.
void ClickHeader(QTreeWidget& list, int column) {
    QHeaderView* header = list.header();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

QPushButton* Button(const QDialog& dialog, const QString& nameOrText) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->objectName() == nameOrText || b->text() == nameOrText || b->toolTip() == nameOrText)
            return b;
    return nullptr;
}

TEST(StartDialogTest, ListsOpenNewestFirstAndEveryHeaderClickFlipsTheOrder) {
    ThreeDocuments docs;
    ASSERT_TRUE(docs.dir.isValid());
    testing::FakeUi ui;
    shell::StartDialogRequest request;
    request.RecentFiles = docs.paths;
    StartDialog dialog(ui, request, true);
    auto* folder = dialog.findChild<QTreeWidget*>("ListView2");
    auto* recent = dialog.findChild<QTreeWidget*>("ListView1");
    ASSERT_TRUE(folder && recent);
    // Both lists laid out, as the user sees them.
    dialog.resize(800, 500);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    EXPECT_EQ(Column(*folder, 0), QStringList({"b.ZVQ", "a.ZVQ", "c.ZVQ"}));
    EXPECT_EQ(Header(*folder, 1), "更新日時 ▼");
    EXPECT_EQ(Column(*recent, 0), QStringList({"b.ZVQ", "a.ZVQ", "c.ZVQ"}));
    EXPECT_EQ(Header(*recent, 2), "更新日時 ▼");
    EXPECT_EQ(Header(*recent, 1), "ﾌｫﾙﾀﾞ");

    // The order flips at every click, also when another column is clicked: the names come
    // out ascending after the dates were descending.
    struct Click {
        int column;
        QStringList names;
        QString header;
    };
    for (const Click& c : {Click{0, {"a.ZVQ", "b.ZVQ", "c.ZVQ"}, "ﾌｧｲﾙ名 ▲"},
                           Click{0, {"c.ZVQ", "b.ZVQ", "a.ZVQ"}, "ﾌｧｲﾙ名 ▼"},
                           Click{1, {"c.ZVQ", "a.ZVQ", "b.ZVQ"}, "更新日時 ▲"}}) {
        ClickHeader(*folder, c.column);
        EXPECT_EQ(Column(*folder, 0), c.names) << c.column;
        EXPECT_EQ(Header(*folder, c.column), c.header);
        EXPECT_EQ(Header(*folder, 1 - c.column), c.column == 0 ? "更新日時" : "ﾌｧｲﾙ名");
    }
    // The recent list is on the tab behind: shown first.
    dialog.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(2);
    ClickHeader(*recent, 0);
    EXPECT_EQ(Column(*recent, 0), QStringList({"a.ZVQ", "b.ZVQ", "c.ZVQ"}));
    EXPECT_EQ(Header(*recent, 0), "ﾌｧｲﾙ名 ▲");
    EXPECT_EQ(Header(*recent, 2), "更新日時");
}

TEST(StartDialogTest, NewPageGivesTheChosenColourAndSwitches) {
    testing::FakeUi ui;
    shell::StartDialogRequest request;
    request.SetColor = 0x123456;
    request.CustumColor = 0x000080;
    request.GamSizeX = 76.92f;
    request.GamSizeY = 50;
    StartDialog dialog(ui, request, true);
    auto* tabs = dialog.findChild<QTabWidget*>("SSTab1");
    ASSERT_TRUE(tabs);
    EXPECT_EQ(dialog.windowTitle(), "新しいデータ");
    EXPECT_EQ(tabs->currentIndex(), 1);  // opens on the folder tab
    EXPECT_EQ(tabs->tabText(0), "新規作成");
    // A screen colour that is neither black nor white is the custom colour.
    EXPECT_EQ(dialog.result().CustumColor, 0x123456);

    // The colour button asks with the title "画面色", preset with the custom colour; a
    // cancelled choice changes nothing.
    QPushButton* colour = Button(dialog, "画面色の選択");
    ASSERT_TRUE(colour);
    struct Seen {
        QString title;
        QColor initial;
    };
    std::vector<Seen> seen;
    auto answer = [&seen](std::optional<QColor> pick) {
        QTimer::singleShot(0, [&seen, pick] {
            auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            seen.push_back({d->windowTitle(), d->currentColor()});
            if (pick) {
                d->setCurrentColor(*pick);
                d->accept();
            } else {
                d->reject();
            }
        });
    };
    answer(std::nullopt);
    colour->click();
    EXPECT_EQ(dialog.result().CustumColor, 0x123456);
    answer(QColor(0, 255, 0));
    colour->click();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].title, "画面色");
    EXPECT_EQ(seen[0].initial, QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(dialog.result().CustumColor, 0x00FF00);

    tabs->setCurrentIndex(0);
    Button(dialog, "PushOK")->click();
    EXPECT_TRUE(dialog.result().Ok);
    EXPECT_EQ(dialog.result().SetColor, 0x00FF00);
    EXPECT_TRUE(dialog.result().GamSizeSw);  // ticked when the dialog opens
    EXPECT_FALSE(dialog.result().HaikeiSw);
    EXPECT_TRUE(dialog.result().Fname.empty());

    // Black and white give their own colours, whatever the custom colour is; a click on the
    // swatch beside an option selects it.
    for (const auto& [swatch, expected] :
         {std::pair{"SwatchBlack", 0}, std::pair{"SwatchWhite", 0xFFFFFF}}) {
        StartDialog again(ui, request, true);
        Button(again, swatch)->click();
        again.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(0);
        Button(again, "PushOK")->click();
        EXPECT_EQ(again.result().SetColor, expected) << swatch;
        EXPECT_EQ(again.result().CustumColor, 0x123456) << swatch;
    }
}

// "貼り付け": the clipboard's picture becomes the background as the bytes of a JPEG file of
// the best quality (ClipboardPictureAsJpeg); text on the clipboard counts as no picture.
TEST(StartDialogTest, APastedPictureIsKeptAsJpegBytes) {
    testing::FakeUi ui;
    shell::StartDialogRequest request;
    StartDialog dialog(ui, request, true);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    QApplication::clipboard()->setImage(image);
    Button(dialog, "貼り付け(&P)")->click();
    const std::vector<uint8_t>& bytes = dialog.result().PictureBytes;
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0xFF);  // a JPEG file
    EXPECT_EQ(bytes[1], 0xD8);
    EXPECT_EQ(dialog.result().PictureWidth, 40);
    EXPECT_EQ(dialog.result().PictureHeight, 30);
    const QImage back = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "JPG");
    EXPECT_EQ(back.size(), QSize(40, 30));

    StartDialog other(ui, request, true);
    QApplication::clipboard()->setText("text");
    Button(other, "貼り付け(&P)")->click();
    EXPECT_TRUE(other.result().PictureBytes.empty());
    EXPECT_FALSE(ui.messages().empty());
}

TEST(StartDialogTest, OpenWithoutAChoiceWarnsOnTheFolderTabOnly) {
    ThreeDocuments docs;
    testing::FakeUi ui;
    shell::StartDialogRequest request;
    StartDialog dialog(ui, request, true);
    auto* tabs = dialog.findChild<QTabWidget*>("SSTab1");
    auto* folder = dialog.findChild<QTreeWidget*>("ListView2");
    auto* tree = dialog.findChild<QTreeView*>("Dir1");
    ASSERT_TRUE(tabs && folder && tree);
    folder->setCurrentItem(nullptr);
    folder->clearSelection();
    Button(dialog, "PushOK")->click();
    EXPECT_EQ(ui.messages(), std::vector<std::string>{shell::kMsgNoFileSelected});
    EXPECT_FALSE(dialog.result().Ok);

    // No recent files: the red note is shown in place of the list, and "開く" does nothing.
    tabs->setCurrentIndex(2);
    auto* stack = qobject_cast<QStackedLayout*>(tabs->currentWidget()->layout());
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->currentIndex(), 1);
    Button(dialog, "PushOK")->click();
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_FALSE(dialog.result().Ok);

    // A chosen document of the folder list is handed back by its whole path.
    tabs->setCurrentIndex(1);
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    ASSERT_TRUE(model);
    tree->setCurrentIndex(model->index(docs.dir.path()));
    ASSERT_EQ(folder->topLevelItemCount(), 3);
    folder->setCurrentItem(folder->topLevelItem(0));
    Button(dialog, "PushOK")->click();
    EXPECT_TRUE(dialog.result().Ok);
    EXPECT_EQ(dialog.result().Fname, docs.paths[2]);
}

// "開く" takes the first selected item of a list: an item that is only current (its selection
// taken away) is no choice. Every item of both lists carries the document icon.
TEST(StartDialogTest, OpenTakesTheFirstSelectedItemOnly) {
    ThreeDocuments docs;
    testing::FakeUi ui;
    shell::StartDialogRequest request;
    request.RecentFiles = docs.paths;
    StartDialog dialog(ui, request, true);
    auto* tabs = dialog.findChild<QTabWidget*>("SSTab1");
    auto* folder = dialog.findChild<QTreeWidget*>("ListView2");
    auto* recent = dialog.findChild<QTreeWidget*>("ListView1");
    auto* tree = dialog.findChild<QTreeView*>("Dir1");
    ASSERT_TRUE(tabs && folder && recent && tree);
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    ASSERT_TRUE(model);
    tree->setCurrentIndex(model->index(docs.dir.path()));
    ASSERT_EQ(folder->topLevelItemCount(), 3);
    ASSERT_EQ(recent->topLevelItemCount(), 3);
    for (QTreeWidget* list : {folder, recent})
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            EXPECT_FALSE(list->topLevelItem(i)->icon(0).isNull());

    tabs->setCurrentIndex(1);
    folder->setCurrentItem(folder->topLevelItem(1));
    folder->topLevelItem(1)->setSelected(false);
    Button(dialog, "PushOK")->click();
    EXPECT_EQ(ui.messages(), std::vector<std::string>{shell::kMsgNoFileSelected});
    EXPECT_FALSE(dialog.result().Ok);

    tabs->setCurrentIndex(2);
    recent->setCurrentItem(recent->topLevelItem(1));
    recent->topLevelItem(1)->setSelected(false);
    Button(dialog, "PushOK")->click();
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_FALSE(dialog.result().Ok);

    // A selected item that is not the current one is chosen all the same.
    recent->topLevelItem(2)->setSelected(true);
    Button(dialog, "PushOK")->click();
    EXPECT_TRUE(dialog.result().Ok);
    EXPECT_EQ(dialog.result().Fname,
              shell::JoinFolderFile(recent->topLevelItem(2)->text(1).toStdString(),
                                    recent->topLevelItem(2)->text(0).toStdString()));
}

TEST(StartDialogTest, TheFolderBoxOffersTheRecentFoldersThenTheDrivesAndTheTreeOpensThere) {
    testing::FakeUi ui;
    auto entries = [](const QComboBox& box) {
        QStringList texts;
        for (int i = 0; i < box.count(); ++i) texts << box.itemText(i);
        return texts;
    };
    auto isDrive = [](const QString& f) {
        return f == "/" || f.startsWith("/media/") || f.startsWith("/run/media/") ||
               f.startsWith("/mnt/");
    };
    {
        // No recent files: only the drives, the root first.
        StartDialog dialog(ui, shell::StartDialogRequest{}, true);
        auto* box = dialog.findChild<QComboBox*>("ComboFolder");
        ASSERT_TRUE(box);
        const QStringList folders = entries(*box);
        ASSERT_FALSE(folders.isEmpty());
        EXPECT_EQ(folders.front(), "/");
        for (const QString& f : folders) EXPECT_TRUE(isDrive(f)) << f.toStdString();
    }
    // A recent file two folders down: its folder first, shown opened in the tree with the
    // path down to it.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("site/plans"));
    const QString folder = dir.filePath("site/plans");
    const std::string path = (folder + "/a.ZVQ").toStdString();
    std::ofstream(path) << "x";
    shell::StartDialogRequest request;
    request.RecentFiles = {path};
    StartDialog dialog(ui, request, true);
    auto* box = dialog.findChild<QComboBox*>("ComboFolder");
    auto* tree = dialog.findChild<QTreeView*>("Dir1");
    ASSERT_TRUE(box && tree);
    const QStringList folders = entries(*box);
    ASSERT_GE(folders.size(), 2);
    EXPECT_EQ(folders[0], folder);
    EXPECT_EQ(folders[1], "/");
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    ASSERT_TRUE(model);
    const QModelIndex shown = tree->currentIndex();
    EXPECT_EQ(model->filePath(shown), folder);
    for (QModelIndex up = shown.parent(); up.isValid(); up = up.parent())
        EXPECT_TRUE(tree->isExpanded(up)) << model->filePath(up).toStdString();
}

}  // namespace
}  // namespace plenova::dialogs
