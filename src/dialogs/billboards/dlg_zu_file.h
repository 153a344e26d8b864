#pragma once
// The object registration list ("オブジェクト登録リスト"): the entries of the default list or
// of a registration file, with registering ("SAVE" mode), loading ("READ" mode), renaming,
// deleting and saving the list under another name. The list work is ObjectRegistration's.

#include <QDialog>
#include <string>

#include "billboards/registration_list.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace plenova::dialogs {

class Dlg_ZuFile : public QDialog {
  public:
    // flg: "READ" or "SAVE".
    Dlg_ZuFile(billboards::ObjectRegistration& registration, std::string flg,
               QWidget* owner = nullptr);

    std::string Flg;
    // 1 after an entry was loaded.
    uint8_t Ok = 0;

    // The selected entry's number (0 none), read from its row.
    int16_t selectedEntry() const;
    void selectEntry(int16_t k);
    // Sorts by a column as a click on its header does.
    void sortByColumn(int column);
    // The rows as shown: number text, name, date.
    std::vector<std::vector<std::string>> rows() const;

    // The buttons' work.
    void loadSelected();
    void registerNew();
    void overwriteSelected();
    void renameSelected();
    void deleteSelected();
    void saveListAs();
    void chooseFile();

    void done(int r) override;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void fill(int16_t select);
    void showSource();
    void updateButtons();

    billboards::ObjectRegistration& reg_;
    int sortColumn_ = 0;
    bool ascending_ = true;
    bool quiet_ = false;  // option changes made by the dialog itself
    bool firstShow_ = true;

    QRadioButton* defaultList_;
    QRadioButton* fileList_;
    QLabel* path_;
    QTreeWidget* list_;
    QLabel* empty_;
    QPushButton* load_;
    QPushButton* overwrite_;
    QPushButton* newEntry_;
    QPushButton* rename_;
    QPushButton* delete_;
};

}  // namespace plenova::dialogs
