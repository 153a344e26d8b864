// The save dialog of the Qt front end, driven as a user would: typing a document name without
// its suffix where the suffixed file exists must ask before replacing it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string>

#include "platform/qt/qt_ui.h"

using namespace plenova::platform;

namespace {

struct Outcome {
    std::optional<std::string> chosen;
    std::optional<QString> asked;  // the overwrite question, when one came
};

// Opens the save dialog in `folder`, types `typed` and presses Enter; a question that comes is
// answered with `answer`. A dialog still open afterwards is cancelled.
Outcome TypeName(const QString& folder, const QString& typed, const std::string& suffix,
                 QMessageBox::StandardButton answer) {
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    FileDialogRequest req;
    req.title = "名前を付けて保存";
    req.initialDir = folder.toStdString();
    req.filters.push_back({"Plenova(*.ZVQ)", {"*.ZVQ"}});
    req.defaultSuffix = suffix;

    Outcome out;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        edit->clear();
        QTest::keyClicks(edit, typed);
        // The question (if any) is modal inside the key press: answer it from the event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            out.asked = box->text();
            box->button(answer)->click();
        });
        QTest::keyClick(edit, Qt::Key_Return);
        if (dialog->isVisible()) dialog->reject();
    });
    QtUi ui;
    out.chosen = ui.saveFile(req);
    return out;
}

struct SaveDialogTest : ::testing::Test {
    QTemporaryDir dir;
    QString existing;
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        existing = dir.filePath("plan.ZVQ");
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
};

}  // namespace

TEST_F(SaveDialogTest, ANameWithoutItsSuffixAsksBeforeReplacingTheSuffixedFile) {
    struct Case {
        QMessageBox::StandardButton answer;
        bool chosen;
    };
    for (Case c : {Case{QMessageBox::No, false}, Case{QMessageBox::Yes, true}}) {
        SCOPED_TRACE(c.chosen);
        Outcome out = TypeName(dir.path(), "plan", "ZVQ", c.answer);
        ASSERT_TRUE(out.asked.has_value());
        EXPECT_TRUE(out.asked->contains("plan.ZVQ")) << out.asked->toStdString();
        if (c.chosen) {
            EXPECT_EQ(out.chosen, existing.toStdString());
        } else {
            EXPECT_EQ(out.chosen, std::nullopt);
        }
    }
}

TEST_F(SaveDialogTest, ANewNameGetsTheSuffixWithoutAQuestion) {
    Outcome out = TypeName(dir.path(), "other", "ZVQ", QMessageBox::No);
    EXPECT_FALSE(out.asked.has_value());
    EXPECT_EQ(out.chosen, dir.filePath("other.ZVQ").toStdString());
}
