/*
 * Builds the version box and the support box entirely in their constructors. Neither class keeps
 * members: the widgets belong to the dialog once its layout takes them, and the buttons are wired
 * with connections made on the spot. OK accepts the dialog, and the system button opens a message
 * box on top of it.
 */
#include "dialogs/about_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"
#include "dialogs/program_icon.h"
#include "shell/version.h"
#include "dialogs/form_keys.h"

namespace plenova::dialogs {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setObjectName("frmAbout");
    setWindowTitle("バージョン情報");
    auto* icon = new QLabel;
    icon->setObjectName("Icon");
    icon->setPixmap(ProgramIcon().pixmap(32, 32));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* title = new QLabel(Q(shell::AboutTitleText()));
    title->setObjectName("Title");
    // font() gives a copy, so the bold font has to be set back on the label.
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    auto* system = new QPushButton("ｼｽﾃﾑ情報(&S)...");
    auto* ok = new QPushButton("OK");
    MakeDefault(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(system, &QPushButton::clicked, this, [this] {
        // The text is gathered on the click. qVersion() gives the Qt version the program is
        // running with, which may differ from the one it was built with.
        QMessageBox::information(this, "ｼｽﾃﾑ情報",
                                 QSysInfo::prettyProductName() + "\n" + QSysInfo::kernelType() +
                                     " " + QSysInfo::kernelVersion() + "\n" +
                                     QSysInfo::currentCpuArchitecture() + "\nQt " + qVersion());
    });
    // The program icon at the top left, the title line beside it.
    auto* head = new QHBoxLayout;
    head->addWidget(icon, 0, Qt::AlignTop);
    head->addWidget(title, 1, Qt::AlignVCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(system);
    buttons->addWidget(ok);
    // Icon, title and buttons were created without a parent; adding their rows to this layout
    // makes them children of the dialog, which then deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    // The stretch takes the spare height, keeping the head at the top and the buttons at the
    // bottom.
    layout->addStretch();
    layout->addLayout(buttons);
    // 15 twips make a pixel at 96 dpi: 6750 / 15 = 450 and 3750 / 15 = 250.
    resize(450, 250);  // 6750 × 3750 twips
}

SupportDialog::SupportDialog(QWidget* parent) : QDialog(parent) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setObjectName("frmSupport");
    setWindowTitle("サポート");
    auto* layout = new QVBoxLayout(this);
    auto* head = new QLabel("■サポートのお問い合わせ方法");
    QFont f = head->font();
    f.setBold(true);
    head->setFont(f);
    layout->addWidget(head);
    // One label for each line. The address is a plain char constant, so it is converted with
    // fromUtf8 while the fixed texts are QString literals.
    for (const QString& text :
         {QStringLiteral("本製品に関わるご質問は、次のメールアドレスにメールにてお送りください。"),
          QStringLiteral("電話での対応は、受け付けておりませんので、ご了承ください。"),
          QStringLiteral("E-Mail:") + QString::fromUtf8(kSupportMailAddress),
          QStringLiteral("ご質問のメールには、次の内容をご記入ください。"),
          QStringLiteral("①プログラム名"), QStringLiteral("②バージョン"), QStringLiteral("③OS"),
          QStringLiteral("④ご質問内容")}) {
        auto* label = new QLabel(text);
        // Lets the user mark and copy the mail address instead of typing it.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    auto* ok = new QPushButton("OK");
    ok->setObjectName("OKButton");
    MakeDefault(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(443, 266);  // 6645 × 3990 twips
}

}  // namespace plenova::dialogs
