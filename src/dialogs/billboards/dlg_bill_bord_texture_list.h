#pragma once
// The billboard picture list ("ビルボード　画像選択"): the document's pictures as numbered
// thumbnails (those in use in bold) on the first tab, the picture files of a folder of the
// picture library or of any drive on the second. Works on a picture library session; the
// caller writes the session back after the dialog closed, on OK and Cancel alike.

#include <QDialog>
#include <string>
#include <vector>

#include "billboards/picture_library.h"
#include "platform/image_codec.h"
#include "platform/ui.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

namespace plenova::dialogs {

class ThumbnailPane;

class Dlg_BillBordTextureList : public QDialog {
  public:
    // `selectGNo`: the file to preselect in the opening folder's listing (1-based).
    Dlg_BillBordTextureList(billboards::TextureListSession& session,
                            billboards::PictureLibraryState& state, platform::ImageCodec& codec,
                            platform::Ui& ui, int16_t selectGNo, QWidget* owner = nullptr);

    // The chosen file's index in the current folder's listing (0 none).
    int16_t SelectGNo = 0;

    // The folder whose files the second tab shows, and its picture files.
    const std::string& folder() const { return folder_; }
    const std::vector<std::string>& files() const { return files_; }
    // Shows the files of another folder (the file selection is cleared).
    void setFolder(const std::string& folder);
    // Chooses an entry of the source combo (0 the library, then the drives) as the user does.
    void chooseSource(int index);

    void accept() override;

  private:
    void buildTree();
    void refillPictures();
    void refillFiles();
    void updateDeleteButton();
    void deletePicture();
    void treeClicked(QTreeWidgetItem* item);

    billboards::TextureListSession& session_;
    billboards::PictureLibraryState& state_;
    platform::ImageCodec& codec_;
    platform::Ui& ui_;
    std::string folder_;
    std::vector<std::string> files_;
    int lastGoodSource_ = 0;
    bool settingSource_ = false;

    QTabWidget* tabs_;
    ThumbnailPane* pictures_;
    QScrollBar* pictureScroll_;
    QLabel* notes_;
    QComboBox* source_;
    QTreeWidget* tree_;
    QTreeView* dirs_;
    QFileSystemModel* dirModel_;
    ThumbnailPane* filesPane_;
    QScrollBar* fileScroll_;
    QPushButton* delete_;
};

}  // namespace plenova::dialogs
