/*
 * Lists the printers, shows the device and port of the selected one and makes it current on OK.
 * The constructor takes the list once into printers_, and the combo box follows its order, so the
 * row index is the link between the two. showInfo() uses that index for display, and
 * Printer_Choose() uses it for the choice. The caller learns the outcome from Ok.
 */
#include "dialogs/dlg_set_printer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "dialogs/dialog_helpers.h"

namespace plenova::dialogs {

DlgSetPrinter::DlgSetPrinter(platform::Printer& printer, QWidget* parent)
    : QDialog(parent), printer_(printer) {
    setWindowTitle(Q(shell::kPrinterChoiceTitle));
    NoControlBox(*this);  // "ｷｬﾝｾﾙ" and Esc close it
    auto* grid = new QGridLayout(this);
    list_ = new QComboBox(this);
    list_->setObjectName(QStringLiteral("Combo1"));
    auto* nameLabel = new QLabel(Q("名前(&N)"), this);
    nameLabel->setBuddy(list_);
    device_ = new QLabel(this);
    port_ = new QLabel(this);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(list_, 0, 1);
    grid->addWidget(new QLabel(Q("種類 :"), this), 1, 0);
    grid->addWidget(device_, 1, 1);
    grid->addWidget(new QLabel(Q("場所 :"), this), 2, 0);
    grid->addWidget(port_, 2, 1);
    auto* ok = new QPushButton(Q("OK"), this);
    auto* cancel = new QPushButton(Q("ｷｬﾝｾﾙ"), this);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    grid->addLayout(row, 0, 2, 3, 1);
    setFixedWidth(445);

    // Taken only once: printers added while the dialog is open do not appear.
    printers_ = shell::Printer_ListFill(printer_);
    for (const std::string& text : printers_.texts) list_->addItem(Q(text));
    list_->setCurrentIndex(printers_.selected);
    // The signal is connected after filling, so adding the rows does not run showInfo() each time;
    // the first display therefore needs this direct call.
    showInfo();
    connect(list_, &QComboBox::currentIndexChanged, this, [this] { showInfo(); });
    connect(ok, &QPushButton::clicked, this, [this] {
        // A result of 0 closes the dialog as a cancel, so accept() and a nonzero Ok go together.
        Ok = shell::Printer_Choose(printer_, printers_, list_->currentIndex());
        if (Ok != 0) {
            accept();
        } else {
            reject();
        }
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        Ok = 0;
        reject();
    });
}

// With no row selected the index is -1, and both labels are emptied instead of reading outside the
// entries.
void DlgSetPrinter::showInfo() {
    const int i = list_->currentIndex();
    const bool chosen = i >= 0 && std::size_t(i) < printers_.entries.size();
    device_->setText(chosen ? Q(printers_.entries[std::size_t(i)].PrinterDevice) : QString());
    port_->setText(chosen ? Q(printers_.entries[std::size_t(i)].PrinterPort) : QString());
}

}  // namespace plenova::dialogs
