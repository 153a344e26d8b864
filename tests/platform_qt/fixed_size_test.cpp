#include "platform/qt/fixed_size.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace plenova::platform {
namespace {

// A dialog with a part that shows and hides, and a width it asks for as it shows (as a dialog
// whose caption is its question does).
class Form : public QDialog {
  public:
    Form() {
        FixedSize(*this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QPushButton("OK"));
        part = new QLabel("a part of the form as wide as a long line of text shown at times");
        part->hide();
        layout->addWidget(part);
    }
    QLabel* part;
    int asks = 0;  // the width it asks for as it shows

  protected:
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        if (asks > 0) setMinimumWidth(asks);
    }
};

bool Fixed(const QWidget& w) {
    return w.minimumSize() == w.size() && w.maximumSize() == w.size();
}

// The window is fixed at the size it opens with as it shows, before it maps; a part shown
// grows it as far as the part needs and no further, and it goes back to its size when the part
// goes; a width it asks for as it shows (again, at the next showing) stands.
TEST(FixedSizeTest, AWindowIsFixedInEachStateAtTheSizeItOpensWith) {
    Form form;
    form.show();
    QApplication::processEvents();
    const QSize opened = form.size();
    EXPECT_TRUE(Fixed(form)) << form.minimumSize().width() << " " << form.maximumSize().width();

    form.part->show();
    QApplication::processEvents();
    EXPECT_TRUE(Fixed(form));
    EXPECT_GE(form.width(), form.part->sizeHint().width());
    EXPECT_GE(form.height(), opened.height() + form.part->sizeHint().height());
    form.part->hide();
    QApplication::processEvents();
    EXPECT_TRUE(Fixed(form));
    EXPECT_EQ(form.size(), opened);

    for (int asks : {opened.width() + 100, opened.width() + 200}) {
        form.hide();
        form.asks = asks;
        form.show();
        QApplication::processEvents();
        EXPECT_TRUE(Fixed(form)) << asks;
        EXPECT_EQ(form.width(), asks);
    }
}

}  // namespace
}  // namespace plenova::platform
