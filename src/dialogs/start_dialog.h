#pragma once
// The start dialog ("新しいデータ"): a new page (screen colour, background picture, measuring
// the real size first) or an existing document from a folder or the recent files. With
// `newPageTab` false it is the document chooser of the "Load" command: only the two document
// tabs.

#include <QDialog>
#include <QStringList>
#include <vector>

#include "shell/shell.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeView;
class QTreeWidget;

namespace plenova::dialogs {

class StartDialog : public QDialog {
  public:
    StartDialog(platform::Ui& ui, const shell::StartDialogRequest& request, bool newPageTab,
                QWidget* parent = nullptr);
    const shell::StartDialogResult& result() const { return result_; }

  private:
    QWidget* makeNewPageTab();
    QWidget* makeFolderTab();
    QWidget* makeRecentTab();
    void fillFolderList(const QString& folder);
    void showFolderInTree(const QString& folder);
    void sortList(QTreeWidget* list, int column);
    void openPressed();
    void chooseDocument(const std::string& path);
    void browse();
    void choosePicture();
    void pastePicture();
    // The picture chosen: shown in the preview (`shown`, reduced), its own size and its bytes.
    void setPicture(const QImage& shown, QSize own, std::vector<uint8_t> bytes);
    // One of the two document lists (`ListView1`, `ListView2`): its columns after the name of
    // fixed widths in twips, sorted by a click on a column header, a double-click opens.
    QTreeWidget* makeDocumentList(const char* name, const QStringList& headers,
                                  std::vector<int> twips);
    void chooseColor();
    void showColor();

    platform::Ui& ui_;
    shell::StartDialogRequest request_;
    shell::StartDialogResult result_;
    bool newPageTab_;
    QTabWidget* tabs_ = nullptr;
    QButtonGroup* colors_ = nullptr;
    QPushButton* colorButton_ = nullptr;
    QCheckBox* haikei_ = nullptr;
    QCheckBox* gamSize_ = nullptr;
    QLabel* preview_ = nullptr;
    QComboBox* folderCombo_ = nullptr;
    QTreeView* folderTree_ = nullptr;
    QFileSystemModel* folderModel_ = nullptr;
    QTreeWidget* folderList_ = nullptr;
    QTreeWidget* recentList_ = nullptr;
    QString currentFolder_;
    std::vector<int> sortColumn_ = {-1, -1};
    std::vector<bool> ascending_ = {true, true};
};

}  // namespace plenova::dialogs
