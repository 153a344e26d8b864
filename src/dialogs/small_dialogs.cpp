/*
 * Builds three small fixed-content windows in code, without form files. The two dialogs end
 * through accept, and the backup dialog also leaves its answer in a public flag for the caller to
 * read afterwards. The splash is no dialog: it reports its end through a callback that the caller
 * sets after construction. Child widgets are made without a parent and get one when their layout
 * is installed on the window.
 */
#include "dialogs/small_dialogs.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QVBoxLayout>

#include "shell/version.h"

namespace plenova::dialogs {

namespace {
// The size is passed along, so the conversion does not depend on a terminating zero; an empty
// string gives an empty QString.
QString Q(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
}  // namespace

BackupChoiceDialog::BackupChoiceDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("Dlg_BackupKakunin");
    setWindowTitle("自動保存ファイルの保存確認");
    // Without the close button the user is led to one of the two answers. Esc still rejects the
    // dialog and leaves SaveFlg as it was, so the result code tells that case from a click on
    // either button.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* text1 = new QLabel("開かれなかった自動保存ファイルは破棄されます。");
    auto* text2 = new QLabel("破棄したくない場合は、「名前をつけて保存」をクリックしてください。");
    auto* save = new QPushButton("名前をつけて保存...");
    save->setObjectName("SaveAs");
    auto* discard = new QPushButton("破棄");
    discard->setObjectName("Discard");
    connect(save, &QPushButton::clicked, this, [this] {
        // The flag is set before accept, so it already holds the answer when the dialog's
        // finishing signals run.
        SaveFlg = true;
        accept();
    });
    connect(discard, &QPushButton::clicked, this, [this] {
        SaveFlg = false;
        accept();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(discard);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text1);
    layout->addWidget(text2);
    layout->addLayout(buttons);
}

SplashWindow::SplashWindow(const QString& versionText, const QString& buildDate)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("Frm_Splash");
    // Closing only hides the window; whoever created it still owns it and has to delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The sizes convert at 15 twips a pixel: 9165 / 15 = 611 and 5850 / 15 = 390.
    setFixedSize(611, 390);  // 9165 × 5850 twips
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 255));
    setPalette(pal);
    QFont font = this->font();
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
    // The primary screen can be null, and then the window stays where the system puts it. On a
    // 1920 × 1080 screen at the origin the centres are (959, 539) and (305, 194), so the corner
    // goes to (654, 345).
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void SplashWindow::keyPressEvent(QKeyEvent*) {
    close();
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (onClosed) {
        // The callback is taken out of the member before it runs, so a second close event, even
        // one caused by the callback itself, does not run it again. The member is set to null
        // explicitly because a moved-from std::function has no specified content.
        auto done = std::move(onClosed);
        onClosed = nullptr;
        done();
    }
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle("バージョン情報");
    auto* icon = new QLabel;
    icon->setPixmap(windowIcon().pixmap(32, 32));
    auto* title = new QLabel(Q(shell::AboutTitleText()));
    title->setObjectName("Title");
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    auto* date = new QLabel(Q(shell::BuildDateText()));
    auto* system = new QPushButton("ｼｽﾃﾑ情報(&S)...");
    auto* ok = new QPushButton("OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The message box is a child of this dialog and modal to it, so the About box stays open
    // behind it and is usable again afterwards.
    connect(system, &QPushButton::clicked, this, [this] {
        QMessageBox::information(this, "ｼｽﾃﾑ情報",
                                 QSysInfo::prettyProductName() + "\n" + QSysInfo::kernelType() +
                                     " " + QSysInfo::kernelVersion() + "\n" +
                                     QSysInfo::currentCpuArchitecture() + "\nQt " + qVersion());
    });
    auto* head = new QHBoxLayout;
    head->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(date);
    head->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(system);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(450, 250);  // 6750 × 3750 twips
}

}  // namespace plenova::dialogs
