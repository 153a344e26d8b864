#pragma once
// The print dialog "印刷" (`Dlg_Print`): pages, copies, paper and orientation, monochrome
// printing, margins, the outer frame and the page header and footer with their tokens. Filled
// from a PrintDialogValues, shown, and read back: "印刷開始" sets Ok 1, "設定" Ok 2, cancelling
// leaves Ok 0 and every value as it was.

#include <QDialog>
#include <array>
#include <functional>

#include "dialogs/properties/font_set_dialog.h"
#include "platform/printer.h"
#include "platform/ui.h"
#include "shell/print_commands.h"
#include "shell/print_dialog_logic.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace plenova::dialogs {

class SpinField;

// The dialogs the print dialog opens: the font dialog "フォント設定" (preset with the box's
// font and colour, offering `palette`; true when confirmed) and the printer choice (true when
// a printer was chosen). The defaults show them over `owner`; tests register scripted ones.
class DlgPrintPorts {
  public:
    virtual ~DlgPrintPorts() = default;
    virtual bool fontDialog(QWidget* owner, ColourPalette& palette, FontSetValues& font);
    virtual bool printerDialog(QWidget* owner, platform::Printer& printer);
};

class DlgPrint : public QDialog {
    Q_OBJECT
  public:
    DlgPrint(platform::Printer& printer, platform::Ui* ui, QWidget* parent = nullptr);

    shell::PrintDialogValues values;

    // Fills the controls from `values`.
    void load();
    // "印刷開始" (1) or "設定" (2): reads the controls back; false (the dialog stays open) when
    // the chosen pages are none.
    bool confirm(int16_t ok);
    // Inserts a token at the caret of the header or footer box that last had the focus.
    void insertToken(const char* token);
    // "Ｆ": the font of the header or footer box that last had the focus; it is kept with the
    // texts on "印刷開始" or "設定" and dropped on cancelling.
    void chooseFont();
    // "プリンターの選択...": the printer choice, then the printer's name and paper list anew.
    void choosePrinter();

    // The palette the font dialog's colour button offers.
    ColourPalette palette = ColourPalette::Default();
    // The font and printer dialogs (null: on the screen).
    void registerPorts(DlgPrintPorts* ports);

    QComboBox* paperList() const { return paper_; }
    QLineEdit* copiesBox() const;
    SpinField* copiesSpin() const { return copies_; }
    // 0 left, 1 top, 2 right, 3 bottom, 4 header, 5 footer
    QLineEdit* marginBox(int i) const;
    SpinField* marginSpin(int i) const { return margins_[std::size_t(i)]; }
    QLabel* printerLabel() const { return printerName_; }
    QPushButton* editButton(int i) const { return editButtons_[std::size_t(i)]; }
    QPlainTextEdit* textBox(int i) const { return texts_[i]; }  // 0–2 header, 3–5 footer
    QRadioButton* pageOption(int i) const { return pageOptions_[i]; }
    QListWidget* pageList() const { return pages_; }
    QCheckBox* monochrome() const { return mono_; }
    QPushButton* startButton() const { return start_; }
    QPushButton* settingsButton() const { return settings_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    DlgPrintPorts screenPorts_;
    DlgPrintPorts* ports_ = &screenPorts_;
    void enablePageList();
    void fillPaperList();
    void applyBoxFont(int i);
    // Takes the margins from the spin buttons into twips and shows them again.
    void YohakuCheck();

    platform::Printer& printer_;
    platform::Ui* ui_;
    std::vector<shell::PaperEntry> paperEntries_;
    int lastTextBox_ = 0;
    bool updating_ = false;
    std::array<document::HeadFootItem, 6> fonts_{};  // 0–2 header, 3–5 footer

    QTabWidget* tabs_;
    QComboBox* paper_;
    QRadioButton* landscape_;
    QRadioButton* portrait_;
    SpinField* copies_;
    QCheckBox* collate_;
    QLabel* printerName_;
    QCheckBox* mono_;
    std::array<QRadioButton*, 3> pageOptions_{};
    QLabel* thisPage_;
    QListWidget* pages_;
    QPushButton* allOn_;
    QPushButton* allOff_;
    std::array<SpinField*, 6> margins_{};
    QCheckBox* frame_;
    std::array<QPlainTextEdit*, 6> texts_{};
    std::array<QPushButton*, 7> editButtons_{};
    QPushButton* start_;
    QPushButton* settings_;
};

}  // namespace plenova::dialogs
