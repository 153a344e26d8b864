#include "dialogs/splash_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QVBoxLayout>

#include "platform/qt/font_map.h"
#include "shell/version.h"

namespace plenova::dialogs {

SplashWindow::SplashWindow(const QString& versionText, const QString& buildDate)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("Frm_Splash");
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(611, 390);  // 9165 × 5850 twips
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 255));
    setPalette(pal);
    // The labels' type: "HG丸ｺﾞｼｯｸM-PRO" 15.75 point bold, drawn by the face installed for it.
    QFont font = this->font();
    font.setFamily(platform::SubstituteFontFamily("HG丸ｺﾞｼｯｸM-PRO"));
    font.setPointSizeF(15.75);
    font.setBold(true);
    auto* title = new QLabel(shell::kAppTitle);
    QFont big = font;
    big.setPointSizeF(36);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet("color: white");
    auto* version = new QLabel(versionText);
    version->setObjectName("Label1_0");
    version->setFont(font);
    version->setAlignment(Qt::AlignCenter);
    version->setStyleSheet("color: white");
    auto* date = new QLabel(buildDate);
    date->setObjectName("Label1_1");
    date->setFont(font);
    date->setAlignment(Qt::AlignCenter);
    date->setStyleSheet("color: white");
    // The build date is carried but not shown.
    date->setVisible(false);
    auto* note = new QLabel;
    note->setObjectName("Label1_2");
    note->setFont(font);
    note->setStyleSheet("color: red");
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(version);
    layout->addWidget(date);
    layout->addWidget(note);
    layout->addStretch();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    // The splash stays above the main window while it loads, and so above a box the load shows
    // ("PN_Buhin.Dat" missing, a backup to open): such a box closes it.
    qApp->installEventFilter(this);
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && isVisible()) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w != this && w->isWindow() && w->isModal()) close();
    }
    return QWidget::eventFilter(watched, event);
}

void SplashWindow::keyPressEvent(QKeyEvent*) {
    close();
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Closed, it watches the program's events no longer.
    qApp->removeEventFilter(this);
    if (!closedOnce_) {
        closedOnce_ = true;
        emit closed();
    }
}

}  // namespace plenova::dialogs
