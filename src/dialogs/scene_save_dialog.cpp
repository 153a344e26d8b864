/*
 * Asks where to register a scene and turns the button pressed into two results. The three save
 * buttons share save(), which leaves the target in SetNo and -1 in Ok, while cancelling leaves Ok
 * at 0. Nothing is stored here: the caller reads both fields after the dialog has closed.
 */
#include "dialogs/scene_save_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"

namespace plenova::dialogs {

SceneSaveDialog::SceneSaveDialog(QWidget* parent, int16_t setNo,
                                 const std::vector<std::string>& names, bool canAppend)
    : QDialog(parent), SetNo(setNo) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setWindowTitle(QStringLiteral("場面登録"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("現在の場面を保存登録します。"), this));
    // Scene numbers start at 1 and the vector at 0: with three names, setNo 3 shows names[2],
    // while 0 or 4 leaves this line out.
    if (setNo > 0 && static_cast<std::size_t>(setNo) <= names.size()) {
        auto* current = new QLabel(QStringLiteral("現在の場面:No.%1 %2")
                                       .arg(setNo)
                                       .arg(QString::fromStdString(names[setNo - 1])),
                                   this);
        current->setObjectName("LabelScene");
        layout->addWidget(current);
    }
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("選択場面  :"), this));
    combo_ = new QComboBox(this);
    combo_->setObjectName("Combo1");
    for (std::size_t i = 0; i < names.size(); ++i)
        combo_->addItem(
            QStringLiteral("No.%1:%2").arg(i + 1).arg(QString::fromStdString(names[i])));
    // A number outside the list falls back to the first entry.
    if (!names.empty())
        combo_->setCurrentIndex(
            setNo > 0 && static_cast<std::size_t>(setNo) <= names.size() ? setNo - 1 : 0);
    row->addWidget(combo_, 1);
    layout->addLayout(row);

    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"上書き保存", "新規場面に保存", "選択場面に保存"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // Without auto-default, Enter does not press a save button the user has not chosen.
        b->setAutoDefault(false);
        if (i == 1) b->setEnabled(canAppend);
        connect(b, &QPushButton::clicked, this, [this, i] { save(i); });
        buttons->addWidget(b);
    }
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName("Command2");
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, [this] {
        Ok = 0;
        reject();
    });
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

void SceneSaveDialog::save(int button) {
    if (button == 0) {
        // No selection becomes -1 because 0 already means a new scene.
        if (SetNo <= 0) SetNo = -1;
    } else if (button == 1) {
        SetNo = 0;
    } else {
        // The list is in scene order, so index 2 is scene 3.
        SetNo = static_cast<int16_t>(combo_->currentIndex() + 1);
    }
    Ok = -1;
    accept();
}

}  // namespace plenova::dialogs
