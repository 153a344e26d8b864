/*
 * Asks what becomes of automatically saved files that were not opened and leaves the answer in
 * SaveFlg. Both buttons set the flag and then end the dialog with accept(), so the caller has to
 * read SaveFlg and not the dialog result.
 */
#include "dialogs/backup_choice_dialog.h"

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
#include "shell/version.h"

namespace plenova::dialogs {

BackupChoiceDialog::BackupChoiceDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("Dlg_BackupKakunin");
    setWindowTitle("自動保存ファイルの保存確認");
    NoControlBox(*this);
    auto* text1 = new QLabel("開かれなかった自動保存ファイルは破棄されます。");
    auto* text2 = new QLabel("破棄したくない場合は、「名前をつけて保存」をクリックしてください。");
    auto* save = new QPushButton("名前をつけて保存...");
    save->setObjectName("SaveAs");
    auto* discard = new QPushButton("破棄");
    discard->setObjectName("Discard");
    connect(save, &QPushButton::clicked, this, [this] {
        // Set before accept(), which ends the dialog and lets the caller go on to read it.
        SaveFlg = true;
        accept();
    });
    connect(discard, &QPushButton::clicked, this, [this] {
        SaveFlg = false;
        // accept() here as well: reject() is overridden to do nothing and would leave the dialog
        // open.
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

}  // namespace plenova::dialogs
