/*
 * Builds the two-tab picture chooser and keeps its widgets in step with a shared session and saved
 * state. The first tab works on the session's pictures by 1-based number. On the second, a source
 * (library or volume) leads to a folder, and setFolder turns that folder into the file list, the
 * thumbnails and SelectGNo. A flag mutes the source combo while code moves it, and the last source
 * that worked is kept for falling back. OK passes the choice of the visible tab to the session,
 * which decides whether the dialog may close.
 */
#include "dialogs/billboards/dlg_bill_bord_texture_list.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

#include "billboards/picture_names.h"
#include "dialogs/billboards/thumbnail_pane.h"
#include "dialogs/dialog_helpers.h"
#include "document/file_helpers.h"
#include "draw/pictures.h"
#include "platform/qt/qt_image_codec.h"

namespace plenova::dialogs {

namespace {

// The item data role holding a tree node's path relative to BillImageDir; the visible label is
// usually just the last part of it.
constexpr int kNodePath = Qt::UserRole;

// Load_PictureBytes reports success as -1, so any other result gives a null image. Callers still
// add an entry for it, which keeps the thumbnail positions equal to the picture or file numbers.
QImage Decode(platform::ImageCodec& codec, std::span<const uint8_t> bytes) {
    platform::Image picture;
    if (draw::Load_PictureBytes(codec, picture, bytes, draw::kSmallPictureSide) != -1) return {};
    return platform::QImageFromImage(picture);
}

}  // namespace

Dlg_BillBordTextureList::Dlg_BillBordTextureList(billboards::TextureListSession& session,
                                                 billboards::PictureLibraryState& state,
                                                 platform::ImageCodec& codec, platform::Ui& ui,
                                                 int16_t selectGNo, QWidget* owner)
    : QDialog(owner), session_(session), state_(state), codec_(codec), ui_(ui) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setObjectName("Dlg_BillBordTextureList");
    setWindowTitle(QString::fromUtf8(billboards::kPictureListCaption));
    auto* top = new QVBoxLayout(this);
    tabs_ = new QTabWidget;
    WholeTabCaptions(tabs_);
    tabs_->setObjectName("SSTab1");
    top->addWidget(tabs_);

    // The document's pictures.
    auto* pictureTab = new QWidget;
    auto* pictureRow = new QHBoxLayout(pictureTab);
    pictures_ = new ThumbnailPane(true);
    pictures_->setObjectName("Pic1");
    pictureScroll_ = new QScrollBar(Qt::Vertical);
    pictureScroll_->setObjectName("VScroll2");
    notes_ =
        new QLabel(QString::fromUtf8("※利用しているビルボード画像はありません。\n"
                                     "「画像ファイル選択」タブをクリックして、"
                                     "画像ファイルを選択してください。"));
    notes_->setObjectName("Frame1");
    pictureRow->addWidget(pictures_, 1);
    pictureRow->addWidget(notes_, 1);
    pictureRow->addWidget(pictureScroll_);
    tabs_->addTab(pictureTab, QString::fromUtf8("利用している画像"));

    // The picture files.
    auto* fileTab = new QWidget;
    auto* fileRow = new QHBoxLayout(fileTab);
    auto* left = new QVBoxLayout;
    source_ = new QComboBox;
    source_->setObjectName("ImageCombo1");
    tree_ = new QTreeWidget;
    tree_->setObjectName("TreeView1");
    tree_->setHeaderHidden(true);
    // A view does not take ownership of its model, so the model is made a child of the dialog.
    dirModel_ = new QFileSystemModel(this);
    dirModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    dirs_ = new QTreeView;
    dirs_->setObjectName("Dir1");
    dirs_->setModel(dirModel_);
    // Column 0 holds the folder name; size, type and date are hidden.
    for (int c = 1; c < dirModel_->columnCount(); ++c) dirs_->hideColumn(c);
    dirs_->header()->hide();
    dirs_->hide();
    left->addWidget(source_);
    left->addWidget(tree_, 1);
    left->addWidget(dirs_, 1);
    filesPane_ = new ThumbnailPane(false);
    filesPane_->setObjectName("Pic");
    fileScroll_ = new QScrollBar(Qt::Vertical);
    fileScroll_->setObjectName("VScroll1");
    fileRow->addLayout(left);
    fileRow->addWidget(filesPane_, 1);
    fileRow->addWidget(fileScroll_);
    tabs_->addTab(fileTab, QString::fromUtf8("画像ファイル選択"));

    auto* buttons = new QHBoxLayout;
    delete_ = new QPushButton(QString::fromUtf8("削除"));
    delete_->setObjectName("Command1_3");
    delete_->setToolTip(QString::fromUtf8("登録画像の削除"));
    auto* ok = new QPushButton(QString::fromUtf8("OK"));
    ok->setObjectName("Command1_0");
    auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"));
    cancel->setObjectName("Command1_1");
    buttons->addWidget(delete_);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    // QDialog::accept is virtual, so the button and the double-clicks below reach this class's
    // accept, which can refuse to close.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(delete_, &QPushButton::clicked, this, [this] { deletePicture(); });

    // The picture choice lives in the session, where deletePicture reads it; the file choice below
    // lives in this dialog's SelectGNo.
    connect(pictures_, &ThumbnailPane::selectedChanged, this, [this](int n) {
        session_.SelectNo = static_cast<int16_t>(n);
        updateDeleteButton();
    });
    connect(filesPane_, &ThumbnailPane::selectedChanged, this,
            [this](int n) { SelectGNo = static_cast<int16_t>(n); });
    connect(pictures_, &ThumbnailPane::doubleClicked, this, &QDialog::accept);
    connect(filesPane_, &ThumbnailPane::doubleClicked, this, &QDialog::accept);
    // Each bar follows its pane's entries and size, from the first layout on.
    pictures_->setScrollBar(pictureScroll_);
    filesPane_->setScrollBar(fileScroll_);
    // The picture tab brought to the front offers the delete button whenever the document has
    // pictures (one in use then says that it cannot be deleted); the file tab never does.
    connect(tabs_, &QTabWidget::currentChanged, this,
            [this](int i) { delete_->setEnabled(i == 0 && session_.count() > 0); });
    connect(tree_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { treeClicked(item); });
    connect(dirs_, &QTreeView::clicked, this,
            [this](const QModelIndex& i) { setFolder(S(dirModel_->filePath(i))); });

    // Load.
    refillPictures();
    // The selection is read back after it is set, so the session holds the number the pane really
    // marks, even if that differs from the one asked for.
    pictures_->setSelected(session_.SelectNo);
    session_.SelectNo = static_cast<int16_t>(pictures_->selected());
    // The library must stay entry 0: chooseSource and the loops over the volumes take index 0 as
    // the library and 1 upwards as volumes.
    source_->addItem(QString::fromUtf8(billboards::kLibraryFolderName));
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady()) source_->addItem(v.rootPath());
    // Connected only after the entries are in, because adding the first entry to an empty combo
    // already changes its current index.
    connect(source_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!settingSource_) chooseSource(i);
    });
    // The opening source is set up by hand here, so the handler is muted; otherwise chooseSource
    // would run as well and could show its messages during construction.
    settingSource_ = true;
    if (!state_.BillImageDir.empty()) {
        source_->setCurrentIndex(0);
        buildTree();
    } else if (source_->count() > 1) {
        source_->setCurrentIndex(1);
        lastGoodSource_ = 1;
        tree_->hide();
        dirs_->show();
        dirModel_->setRootPath(source_->itemText(1));
        dirs_->setRootIndex(dirModel_->index(source_->itemText(1)));
    }
    settingSource_ = false;
    tabs_->setCurrentIndex(state_.TextureListTab == 1 ? 1 : 0);

    // The folder last used.
    if (!state_.TextureDir.empty()) {
        // The node's full path is put together just as treeClicked does it, so a folder stored
        // from the tree is found again by exact comparison. With BillImageDir "D:/lib" and node
        // "trees/pine", TextureDir has to be "D:/lib/trees/pine".
        QTreeWidgetItem* match = nullptr;
        for (QTreeWidgetItemIterator it(tree_); *it && !match; ++it) {
            const std::string full =
                state_.BillImageDir + "/" + S((*it)->data(0, kNodePath).toString());
            if (full == state_.TextureDir) match = *it;
        }
        if (match) {
            tree_->setCurrentItem(match);
            treeClicked(match);
        } else {
            // Not a library folder: the first volume whose root path occurs in TextureDir is
            // shown, ignoring case, so "d:/pics" selects "D:/". The loop starts at 1 to pass over
            // the library entry.
            for (int i = 1; i < source_->count(); ++i) {
                if (QString::fromStdString(state_.TextureDir)
                        .contains(source_->itemText(i), Qt::CaseInsensitive)) {
                    settingSource_ = true;
                    source_->setCurrentIndex(i);
                    settingSource_ = false;
                    lastGoodSource_ = i;
                    tree_->hide();
                    dirs_->show();
                    dirModel_->setRootPath(source_->itemText(i));
                    dirs_->setRootIndex(dirModel_->index(source_->itemText(i)));
                    break;
                }
            }
            // Runs even when no volume matched; the file list then shows the stored folder while
            // the source stays as it was.
            setFolder(state_.TextureDir);
        }
    }
    // Must come after the folder is restored, since setFolder replaces SelectGNo. A number outside
    // the listing is ignored, and the pane's own choice stands.
    if (selectGNo >= 1 && selectGNo <= static_cast<int>(files_.size())) {
        SelectGNo = selectGNo;
        filesPane_->setSelected(selectGNo);
    }
    updateDeleteButton();
    resize(760, 520);
}

// Rebuilds the whole pane from the session, so entry n is picture n. The selection is not restored
// here; callers set it afterwards.
void Dlg_BillBordTextureList::refillPictures() {
    std::vector<ThumbnailPane::Entry> entries;
    for (int32_t n = 1; n <= session_.count(); ++n) {
        ThumbnailPane::Entry e;
        e.picture = Decode(codec_, session_.picture(n).GazouData.elements());
        e.caption = QString::number(n);
        e.bold = session_.inUse(n);
        entries.push_back(std::move(e));
    }
    pictures_->setEntries(std::move(entries));
    const bool none = session_.count() == 0;
    pictures_->setVisible(!none);
    notes_->setVisible(none);
}

// Expects folder_ and files_ to be set already. A file that cannot be read or decoded still gets a
// captioned entry without a picture, so pane number n always means files_[n - 1].
void Dlg_BillBordTextureList::refillFiles() {
    std::vector<ThumbnailPane::Entry> entries;
    for (const std::string& name : files_) {
        ThumbnailPane::Entry e;
        std::vector<uint8_t> bytes;
        if (draw::Read_PictureBytes(folder_ + "/" + name, bytes, nullptr) == -1)
            e.picture = Decode(codec_, bytes);
        e.caption = Q(name);
        entries.push_back(std::move(e));
    }
    filesPane_->setEntries(std::move(entries));
    filesPane_->setSelected(0);
    filesPane_->setFirst(1);
}

void Dlg_BillBordTextureList::setFolder(const std::string& folder) {
    folder_ = folder;
    // A folder that cannot be listed is treated as one without picture files.
    files_ = billboards::ListPictureFiles(folder).value_or(std::vector<std::string>{});
    // The selection is cleared; the pane then marks the first file, which becomes the choice.
    SelectGNo = 0;
    refillFiles();
    SelectGNo = static_cast<int16_t>(filesPane_->selected());
}

// Turns the flat list of relative paths into a tree, then opens the first folder so that the file
// pane is filled too.
void Dlg_BillBordTextureList::buildTree() {
    tree_->clear();
    std::map<std::string, QTreeWidgetItem*> nodes;
    for (const std::string& rel : billboards::LibraryFolders(state_.BillImageDir)) {
        const std::size_t sep = rel.rfind('/');
        QTreeWidgetItem* item = nullptr;
        // For "a/b/c" the parent looked up is "a/b" and the label is "c". A path without a slash,
        // or one whose parent has not been added yet, becomes a top-level node labelled with its
        // full relative path, so parents need to come before their children.
        const auto parent = sep == std::string::npos ? nodes.end() : nodes.find(rel.substr(0, sep));
        if (parent == nodes.end()) {
            item = new QTreeWidgetItem(tree_, QStringList{Q(rel)});
        } else {
            item = new QTreeWidgetItem(parent->second, QStringList{Q(rel.substr(sep + 1))});
        }
        item->setData(0, kNodePath, Q(rel));
        item->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
        nodes[rel] = item;
    }
    tree_->expandAll();
    tree_->show();
    dirs_->hide();
    // A library without subfolders shows the files of the library folder itself.
    if (QTreeWidgetItem* first = tree_->topLevelItem(0)) {
        tree_->setCurrentItem(first);
        treeClicked(first);
    } else {
        setFolder(state_.BillImageDir);
    }
}

void Dlg_BillBordTextureList::treeClicked(QTreeWidgetItem* item) {
    if (!item) return;
    // Every icon is reset, so only the clicked folder appears open and the earlier one closes.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        (*it)->setIcon(
            0, style()->standardIcon(*it == item ? QStyle::SP_DirOpenIcon : QStyle::SP_DirIcon));
    setFolder(state_.BillImageDir + "/" + S(item->data(0, kNodePath).toString()));
}

void Dlg_BillBordTextureList::chooseSource(int index) {
    if (index < 0 || index >= source_->count()) return;
    // Puts the combo back on the last source that worked; the flag stops this move from calling
    // chooseSource again.
    auto back = [this] {
        settingSource_ = true;
        source_->setCurrentIndex(lastGoodSource_);
        settingSource_ = false;
    };
    if (index == 0) {
        if (state_.BillImageDir.empty()) {
            ui_.message(billboards::kMsgLibraryMissing, "", platform::MsgButtons::Ok,
                        platform::MsgIcon::None);
            back();
            return;
        }
        lastGoodSource_ = 0;
        buildTree();
        return;
    }
    const std::string drive = S(source_->itemText(index));
    // The listing serves as a test that the volume can be reached. Only a missing result fails; an
    // empty list passes.
    if (!billboards::ListPictureFiles(drive)) {
        ui_.message(billboards::kMsgCannotConnect, "", platform::MsgButtons::Ok,
                    platform::MsgIcon::None);
        back();
        return;
    }
    lastGoodSource_ = index;
    // When the combo's own signal brought us here the index is already current; a direct call
    // still has to move the combo, without triggering a second run.
    if (source_->currentIndex() != index) {
        settingSource_ = true;
        source_->setCurrentIndex(index);
        settingSource_ = false;
    }
    tree_->hide();
    dirs_->show();
    dirModel_->setRootPath(Q(drive));
    dirs_->setRootIndex(dirModel_->index(Q(drive)));
    setFolder(drive);
}

// Stricter than the tab-change handler: selecting picture 2 while it is in use disables the
// button, but leaving the tab and coming back enables it again.
void Dlg_BillBordTextureList::updateDeleteButton() {
    const bool pictureTab = tabs_->currentIndex() == 0;
    const int n = session_.SelectNo;
    delete_->setEnabled(pictureTab && session_.count() > 0 && n >= 1 && !session_.inUse(n));
}

void Dlg_BillBordTextureList::deletePicture() {
    const int16_t n = session_.SelectNo;
    if (n < 1 || n > session_.count()) return;
    // Reachable because the tab-change handler enables the button without looking at use.
    if (session_.inUse(n)) {
        ui_.message(billboards::kMsgPictureInUse, "", platform::MsgButtons::Ok,
                    platform::MsgIcon::None);
        return;
    }
    if (ui_.message(billboards::DeleteQuestion(n), "", platform::MsgButtons::OkCancel,
                    platform::MsgIcon::None) != platform::MsgAnswer::Ok)
        return;
    // Takes effect in the session at once; a later Cancel does not undo it here. The pane is
    // rebuilt before the selection is set, because captions and bold marks go by picture number.
    session_.GazouSakujyo(n);
    refillPictures();
    pictures_->setSelected(session_.SelectNo);
    session_.SelectNo = static_cast<int16_t>(pictures_->selected());
    updateDeleteButton();
}

void Dlg_BillBordTextureList::accept() {
    if (tabs_->currentIndex() == 1) {
        // SelectGNo is 1-based, so 3 picks files_[2]; with no valid choice the session receives an
        // empty name.
        const std::string name = SelectGNo >= 1 && SelectGNo <= static_cast<int>(files_.size())
                                     ? files_[static_cast<std::size_t>(SelectGNo - 1)]
                                     : std::string();
        // When the session returns false the dialog stays open with its selections unchanged.
        if (!session_.okFileTab(state_, folder_, name, codec_, ui_)) return;
    } else {
        if (!session_.okPictureTab(state_, ui_)) return;
    }
    QDialog::accept();
}

}  // namespace plenova::dialogs
