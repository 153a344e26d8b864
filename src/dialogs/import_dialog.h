#pragma once
// The import dialog shown before every interactive import: in ST-Bridge mode it names the file
// to import, in folder mode the data folder of the structural product; in both it edits the
// import settings (the look of every member kind, the grid lines and the grid-line names).
// OK saves the settings; Cancel puts the look back as it was when the dialog opened.

#include <QDialog>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "dialogs/properties/colour_picker.h"
#include "import/members/import_dialog_model.h"
#include "import/members/import_settings.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace plenova::platform {
class Ui;
}

namespace plenova::dialogs {

// The colour (and fill style) and font editors the import dialog opens for a sample cell. The
// defaults show them beside the cursor; tests register scripted ones.
class ImportDialogPorts {
  public:
    virtual ~ImportDialogPorts() = default;
    // "ペイント設定" / "線色設定" (`caption`), with the fill styles when `withStyle`.
    virtual bool editColour(QWidget* owner, ColourPalette& palette, const std::string& caption,
                            bool withStyle, int32_t& colour, int16_t& style);
    // The grid-line label font ("フォント設定").
    virtual bool editFont(QWidget* owner, import::members::ImportFont& font);
};

class ImportDialog : public QDialog {
  public:
    struct Setup {
        uint8_t FileFlg = 0;              // 0 folder mode, 1 ST-Bridge mode
        std::filesystem::path configDir;  // where ZVQIMPORT.INI is kept
        std::string ImpDefListDir;        // the installed common-file folder
        std::string programDir;           // start folder when nothing better is known
    };

    // Loads the settings into `settings` and lays the dialog out. In ST-Bridge mode without a
    // usable last file the file dialog runs at once, before the dialog is shown.
    ImportDialog(import::members::ImportSettings& settings, platform::Ui& ui, Setup setup,
                 QWidget* parent = nullptr);

    // The colour and font editors (null: on the screen).
    void registerPorts(ImportDialogPorts* ports);
    // The palette the colour picker offers.
    ColourPalette colours = ColourPalette::Default();

    int16_t Ok = 0;               // -1 when closed with OK
    std::string ColAngleInpFile;  // the column-angle file of a browsed data folder

    // The parts tests look at.
    QTableWidget* grid() const { return grid_; }
    QLabel* pathLabel() const { return label_; }
    QComboBox* recentCombo() const { return combo_; }
    QPushButton* okButton() const { return ok_; }

    void browse();
    void chooseListDir();
    void cellClicked(int row, int column);
    void recentActivated(int index);
    void FlexDrawDataRow(int row);

  private:
    ImportDialogPorts screenPorts_;
    ImportDialogPorts* ports_ = &screenPorts_;
    void fillCombo(const std::vector<std::string>& folders);
    void onOk();
    void onCancel();

    import::members::ImportSettings& s_;
    platform::Ui& ui_;
    Setup setup_;
    bool stb_;
    import::members::ImpStyleCopy copy_;
    QTableWidget* grid_ = nullptr;
    QLabel* label_ = nullptr;
    QComboBox* combo_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace plenova::dialogs
