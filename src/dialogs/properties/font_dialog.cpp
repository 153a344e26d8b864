/*
 * Edits one font name, size, bold and italic state in a FontValues object owned by the caller. The
 * constructor shows the values, the arrow buttons rewrite the size text through StepSize(), and
 * accept() reads the texts of the two boxes, not their list positions. Names and sizes outside the
 * lists can therefore be typed. The values change in accept() alone, once both checks have passed,
 * so cancelling leaves them as they were.
 */
#include "dialogs/properties/font_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "dialogs/dialog_helpers.h"
#include "dialogs/properties/font_pickers.h"
#include "dialogs/form_keys.h"

namespace plenova::dialogs {

// "12.5" steps up to 13 and down to 11. An empty or unreadable text counts as 1, so it steps up to
// 2 and stays at 1 going down.
int FontDialog::StepSize(const QString& text, bool up) {
    const double v = text.trimmed().toDouble();
    // The cap keeps the conversion to int in range: "1e12" counts as 1000000.
    int n = v > 0 ? static_cast<int>(std::trunc(std::min(v, 1e6))) : 1;
    // A size such as 0.5 is cut to 0 and needs lifting to 1.
    if (n < 1) n = 1;
    if (up) return n + 1;
    return n > 1 ? n - 1 : n;
}

FontDialog::FontDialog(FontValues& values, QWidget* owner, platform::Ui* ui)
    : QDialog(owner), values_(values), ui_(ui) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setObjectName("dlgFont");
    setWindowTitle(QString::fromUtf8("フォントセット"));
    font_ = new QComboBox;
    font_->setObjectName("ComboFont");
    font_->setEditable(true);
    FillFontCombo(font_, InstalledFonts());
    font_->setCurrentIndex(font_->findText(Q(values.Font_Name)));
    // A font missing from the list leaves the name blank, and accept() then refuses until one is
    // entered.
    if (font_->currentIndex() < 0) font_->setEditText({});
    size_ = new QComboBox;
    size_->setObjectName("ComboSize");
    size_->setEditable(true);
    // Finds the list index closest to the size, where index 0 is size 9. The strict comparison
    // keeps the smaller entry on a tie: 10.5 lies as near to 10 as to 11 and settles on index 1,
    // size 10.
    int nearest = 0;
    for (int s = 9; s <= 72; ++s) {
        size_->addItem(QString::number(s));
        if (std::fabs(s - values.Font_Size) < std::fabs(9 + nearest - values.Font_Size))
            nearest = s - 9;
    }
    size_->setCurrentIndex(nearest);
    // Must follow the selection, which puts the entry's own text in the box; this restores the
    // exact size, such as 10.5.
    size_->setEditText(QString::number(values.Font_Size));
    auto* up = new QToolButton;
    up->setObjectName("CommandSizeUp");
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton;
    down->setObjectName("CommandSizeDown");
    down->setArrowType(Qt::DownArrow);
    connect(up, &QToolButton::clicked, this,
            [this] { size_->setEditText(QString::number(StepSize(size_->currentText(), true))); });
    connect(down, &QToolButton::clicked, this,
            [this] { size_->setEditText(QString::number(StepSize(size_->currentText(), false))); });
    bold_ = new QToolButton;
    bold_->setObjectName("CommandBold");
    bold_->setText("B");
    bold_->setCheckable(true);
    bold_->setChecked(values.Font_Bold != 0);
    italic_ = new QToolButton;
    italic_->setObjectName("CommandItalic");
    italic_->setText("I");
    italic_->setCheckable(true);
    italic_->setChecked(values.Font_Italic != 0);

    auto* ok = new QPushButton("OK");
    MakeDefault(ok);
    auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"));
    connect(ok, &QPushButton::clicked, this, &FontDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QString::fromUtf8("フォント:")));
    row->addWidget(font_, 1);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(QString::fromUtf8("サイズ:")));
    sizeRow->addWidget(size_);
    sizeRow->addWidget(up);
    sizeRow->addWidget(down);
    sizeRow->addWidget(bold_);
    sizeRow->addWidget(italic_);
    sizeRow->addStretch();
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(ok);
    okRow->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(sizeRow);
    layout->addLayout(okRow);
}

void FontDialog::accept() {
    // Shows the message and puts the focus on the box to correct. The dialog stays open because
    // the caller returns at once.
    auto refuse = [this](const char* text, QWidget* focus) {
        if (ui_)
            ui_->message(text, S(windowTitle()), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical);
        else
            QMessageBox::critical(this, windowTitle(), QString::fromUtf8(text));
        focus->setFocus();
    };
    const QString name = font_->currentText().trimmed();
    if (name.isEmpty()) return refuse("フォントを選択してください。", font_);
    const double size = size_->currentText().trimmed().toDouble();
    // Written as a negation so that NaN is refused too; text that is no number reads as 0 and is
    // refused as well.
    if (!(size > 0)) return refuse("フォントサイズを入力してください。", size_);
    values_.Font_Name = S(name);
    values_.Font_Size = static_cast<float>(size);
    values_.Font_Bold = bold_->isChecked() ? -1 : 0;
    values_.Font_Italic = italic_->isChecked() ? -1 : 0;
    QDialog::accept();
}

}  // namespace plenova::dialogs
