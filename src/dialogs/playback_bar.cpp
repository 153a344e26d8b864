/*
 * Builds a small modeless bar that first announces the scene playback will begin from, then swaps
 * that text for a running message once the start button is pressed. It plays nothing itself: each
 * button sets its flag to -1 and then emits a signal, leaving the work to whoever is connected.
 */
#include "dialogs/playback_bar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"
#include "dialogs/form_keys.h"

namespace plenova::dialogs {

PlaybackBar::PlaybackBar(QWidget* parent, int16_t firstScene)
    : QDialog(parent), SetRow(firstScene) {
    NoControlBox(*this, Qt::Tool);
    setWindowTitle(QStringLiteral("連続場面表示"));
    setModal(false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    // The scene number is shown as given, with no offset: 3 reads "No.3の場面から".
    lines_[0] = new QLabel(QStringLiteral("No.%1の場面から").arg(firstScene), this);
    lines_[1] = new QLabel(QStringLiteral("連続表示します。"), this);
    lines_[0]->setObjectName("Label2_0");
    lines_[1]->setObjectName("Label2_1");
    layout->addWidget(lines_[0]);
    layout->addWidget(lines_[1]);

    // The running text with its grey shadow 30 twips (2 px) below and right.
    auto* stack = new QWidget(this);
    auto* grid = new QGridLayout(stack);
    grid->setContentsMargins(0, 0, 0, 0);
    // Counts down so that the blue text (0) is created after its shadow (1) and stacks above it;
    // both share grid cell (0, 0).
    for (int i = 1; i >= 0; --i) {
        running_[i] = new QLabel(QStringLiteral("連続場面シミュレーション中..."), stack);
        running_[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        QFont f = running_[i]->font();
        f.setBold(true);
        f.setItalic(true);
        f.setPointSizeF(9.75);
        running_[i]->setFont(f);
        running_[i]->setStyleSheet(i == 0 ? "color: rgb(0, 0, 255);"
                                          : "color: rgb(192, 192, 192); margin: 2px 0 0 2px;");
        grid->addWidget(running_[i], 0, 0);
        running_[i]->hide();
    }
    layout->addWidget(stack);

    auto* buttons = new QHBoxLayout;
    start_ = new QPushButton(QStringLiteral("開始"), this);
    start_->setObjectName("Command1_1");
    cancel_ = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel_->setObjectName("Command1_0");
    // Esc is ｷｬﾝｾﾙ, which stops the playback (the window then closes the bar), never a
    // close of the bar behind the playback's back.
    MakeCancel(cancel_);
    buttons->addWidget(start_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);

    connect(start_, &QPushButton::clicked, this, [this] {
        // Set before the signal, because a directly connected slot runs inside the emit and may
        // read it.
        Startsw = -1;
        lines_[0]->hide();
        lines_[1]->hide();
        // Nothing here shows the button again, so one bar starts one playback.
        start_->hide();
        running_[1]->show();
        running_[0]->show();
        running_[0]->raise();
        emit started();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        // The button stays visible after the start, so this runs before or during playback;
        // Startsw is -1 in the latter case.
        CancelSW = -1;
        emit cancelled();
    });
}

}  // namespace plenova::dialogs
