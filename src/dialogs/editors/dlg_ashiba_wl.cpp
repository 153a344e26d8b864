/*
 * Builds a fixed-size form with two drop-down lists, selects the entries matching sWidth and
 * sPitch when first shown, and writes the chosen pair back to the same fields on OK. Index 0 is
 * the width and index 1 the pitch in values_, combo_ and the rows of the grid. The caller must set
 * both fields before the first show, because showEvent loads them just once.
 */
#include "dialogs/editors/dlg_ashiba_wl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "dialogs/dialog_helpers.h"
#include "scaffold/frame_size.h"

namespace plenova::dialogs {

DlgAshibaWL::DlgAshibaWL(QWidget* parent, std::vector<int32_t> widths, std::vector<int32_t> pitches)
    : QDialog(parent) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setWindowTitle(QStringLiteral("枠幅・枠間隔の設定"));
    values_[0] = std::move(widths);
    values_[1] = std::move(pitches);
    auto* grid = new QGridLayout(this);
    const char* labels[2] = {"枠　幅：", "枠間隔："};
    for (int i = 0; i < 2; ++i) {
        combo_[i] = new QComboBox(this);
        combo_[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        // The number goes in as item data beside its text, so ok() reads it back without parsing
        // the caption.
        for (int32_t v : values_[i]) combo_[i]->addItem(QString::number(v), v);
        grid->addWidget(new QLabel(QString::fromUtf8(labels[i]), this), i, 0);
        grid->addWidget(combo_[i], i, 1);
        grid->addWidget(new QLabel(QStringLiteral("㎜"), this), i, 2);
    }
    auto* buttons = new QHBoxLayout;
    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("Command1_0"));
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("Command1_1"));
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 2, 0, 1, 3);
    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void DlgAshibaWL::load() {
    loaded_ = true;
    const int16_t in[2] = {sWidth, sPitch};
    for (int i = 0; i < 2; ++i)
        combo_[i]->setCurrentIndex(scaffold::FrameSizeIndex(values_[i], in[i]));
}

void DlgAshibaWL::showEvent(QShowEvent* e) {
    // loaded_ keeps a second show from overwriting a choice already made.
    if (!loaded_) load();
    QDialog::showEvent(e);
}

void DlgAshibaWL::ok() {
    Ok = -1;
    // Index -1 means nothing is selected; reading its empty data would give 0, so the field keeps
    // the value handed in.
    if (combo_[0]->currentIndex() >= 0)
        sWidth = static_cast<int16_t>(combo_[0]->currentData().toInt());
    if (combo_[1]->currentIndex() >= 0)
        sPitch = static_cast<int16_t>(combo_[1]->currentData().toInt());
    accept();
}

}  // namespace plenova::dialogs
