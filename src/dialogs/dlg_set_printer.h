#pragma once
// The printer choice dialog "プリンタの選択" (`dlgSetPrinter`): the installed printers, the
// device name and port of the chosen one; "OK" makes it the current printer.

#include <QDialog>

#include "platform/printer.h"
#include "shell/printer_choice.h"

class QComboBox;
class QLabel;

namespace plenova::dialogs {

class DlgSetPrinter : public QDialog {
    Q_OBJECT
  public:
    explicit DlgSetPrinter(platform::Printer& printer, QWidget* parent = nullptr);

    // -1 after "OK" with a printer chosen, 0 otherwise.
    int16_t Ok = 0;

    QComboBox* printerList() const { return list_; }
    QLabel* deviceLabel() const { return device_; }
    QLabel* portLabel() const { return port_; }

  private:
    void showInfo();

    platform::Printer& printer_;
    shell::PrinterList printers_;
    QComboBox* list_;
    QLabel* device_;
    QLabel* port_;
};

}  // namespace plenova::dialogs
