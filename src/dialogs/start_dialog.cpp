/*
 * Lets the user start a new page or pick an existing document, and gathers the answer in result_,
 * which the caller reads after the dialog is accepted. The constructor seeds result_ from the
 * request and builds the tabs, whose handlers then change it as colours and pictures are chosen.
 * Documents come from a folder list, a recent list or a file dialog, and each of these paths sets
 * Ok and the file name before accepting. The two lists share their construction and sorting, with
 * the sort state kept per list at index 0 for folders and 1 for recent files.
 */
#include "dialogs/start_dialog.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QStorageInfo>
#include <QStyle>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "dialogs/dialog_helpers.h"
#include "dialogs/list_columns.h"
#include "dialogs/placement.h"
#include "document/file_helpers.h"
#include "draw/pictures.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_image_codec.h"
#include "shell/start_dialog_logic.h"
#include "shell/version.h"

namespace plenova::dialogs {

namespace {

// The background picture is previewed at most this many pixels a side.
constexpr int kPreviewSide = 1024;

// Handed to DecodeQImage as the rule that turns a picture's own size into the size to decode at;
// the own size comes back separately through the decoder's last argument.
platform::PictureSize PreviewSize(platform::PictureSize own) {
    return platform::HalvedWithin(own, kPreviewSide);
}

// Year first and zero-padded, so that sorting the column as text also sorts it by time:
// "2024/09/30 …" comes before "2024/10/01 …". A missing file gives an empty text, which sorts
// before every date.
QString FileTime(const QString& path) {
    QFileInfo info(path);
    if (!info.exists()) return {};
    return info.lastModified().toString("yyyy/MM/dd HH:mm:ss");
}

// The low byte is red, then green, then blue: 33023 is 0x0080FF and gives red 255, green 128, blue
// 0. chooseColor packs in the same order, and the two must stay in step.
QColor ToColor(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The drives of the folder box: the root of the file system, then the volumes mounted under
// /media, /run/media and /mnt (removable disks, other partitions), as a drive list offers them.
std::vector<std::string> DriveRoots() {
    std::vector<std::string> roots = {"/"};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // The closing slash in each prefix matters: a volume at "/mnt/data" is offered, one
        // mounted at "/mnt" itself is not. The root does not match any prefix, so it is not added
        // a second time.
        if (volume.isValid() && volume.isReady() &&
            (root.startsWith("/media/") || root.startsWith("/run/media/") ||
             root.startsWith("/mnt/")))
            roots.push_back(S(root));
    }
    return roots;
}

// The first selected item in the order the list shows; a current item that is not selected
// counts for nothing.
QTreeWidgetItem* FirstSelected(QTreeWidget* list) {
    // Top-level indexes follow the current sort, so "first" means the uppermost row on screen.
    // Null is returned when nothing is selected, and callers have to handle it.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->isSelected()) return list->topLevelItem(i);
    return nullptr;
}

// Every item of the two document lists carries the document icon.
QIcon DocumentIcon() {
    return QApplication::style()->standardIcon(QStyle::SP_FileIcon);
}

// Column positions are relied on elsewhere: the first sort uses the date at column 2 here and at
// column 1 in the folder list, and openPressed reads the name from column 0 and the folder from
// column 1.
const QStringList kRecentHeaders = {"ﾌｧｲﾙ名", "ﾌｫﾙﾀﾞ", "更新日時"};
const QStringList kFolderHeaders = {"ﾌｧｲﾙ名", "更新日時"};

// The columns of a document list: those after the name have fixed widths in twips, and the name
// takes what they leave of the list's inside.
using DocumentColumns = ListColumns;

}  // namespace

StartDialog::StartDialog(platform::Ui& ui, const shell::StartDialogRequest& request,
                         bool newPageTab, QWidget* parent)
    : QDialog(parent), ui_(ui), request_(request), newPageTab_(newPageTab) {
    setWindowTitle("新しいデータ");
    setObjectName(newPageTab ? "Dlg_Start" : "Dlg_StartFile");
    // The start dialog has no control box: "開く" and "ｷｬﾝｾﾙ" (also Esc) end it.
    if (newPageTab) NoControlBox(*this);
    // Seeded before the tabs are built, because makeNewPageTab may replace the custom colour and
    // paints its swatch from result_. Colours and the picture folder changed later are held here
    // even if the dialog is then cancelled.
    result_.SetColor = request.SetColor;
    result_.CustumColor = request.CustumColor;
    result_.PictDir = request.PictDir;

    tabs_ = new QTabWidget(this);
    WholeTabCaptions(tabs_);
    tabs_->setObjectName("SSTab1");
    if (newPageTab) tabs_->addTab(makeNewPageTab(), "新規作成");
    tabs_->addTab(makeFolderTab(), "既存のﾌｧｲﾙを開く");
    tabs_->addTab(makeRecentTab(), "最近使ったﾌｧｲﾙを開く");
    // The folder tab comes to the front in both forms: it is at index 1 behind the new-page tab
    // and at index 0 without it.
    tabs_->setCurrentIndex(newPageTab ? 1 : 0);

    auto* open = new QPushButton("開く", this);
    open->setObjectName("PushOK");
    auto* cancel = new QPushButton("ｷｬﾝｾﾙ", this);
    cancel->setObjectName("PushCancel");
    connect(open, &QPushButton::clicked, this, &StartDialog::openPressed);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(open);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    // 8535 × 5160 (4905) twips on Windows; the Japanese notes need more room here.
    resize(720, newPageTab ? 470 : 400);
}

// Builds the colour, picture and size groups. This tab is made only when newPageTab_ is set, so
// its member widgets may be used only from this tab's own handlers or under that condition.
QWidget* StartDialog::makeNewPageTab() {
    auto* page = new QWidget;
    auto* colorBox = new QGroupBox("画面の色");
    colors_ = new QButtonGroup(this);
    auto* black = new QRadioButton("黒(&B)");
    auto* white = new QRadioButton("白(&W)");
    auto* custom = new QRadioButton("カスタムカラー(&C)");
    // The ids 0, 1 and 2 are read back in openPressed to choose the colour, and chooseColor checks
    // the custom option by its id 2.
    colors_->addButton(black, 0);
    colors_->addButton(white, 1);
    colors_->addButton(custom, 2);
    colorButton_ = new QPushButton;
    colorButton_->setToolTip("画面色の選択");
    colorButton_->setFixedSize(40, 20);
    connect(colorButton_, &QPushButton::clicked, this, &StartDialog::chooseColor);
    auto* colorLayout = new QVBoxLayout(colorBox);
    // The black and the white swatch beside their options; clicking one selects its option.
    for (const auto& entry :
         {std::tuple{black, "SwatchBlack", "black"}, std::tuple{white, "SwatchWhite", "white"}}) {
        QRadioButton* option = std::get<0>(entry);
        auto* swatch = new QPushButton;
        swatch->setObjectName(std::get<1>(entry));
        swatch->setFixedSize(40, 20);
        ShowSwatchColour(swatch, QColor(std::get<2>(entry)));
        // The option is the connection's context object, so the handler goes away with the button
        // it checks.
        connect(swatch, &QPushButton::clicked, option, [option] { option->setChecked(true); });
        auto* row = new QHBoxLayout;
        row->addWidget(option);
        row->addWidget(swatch);
        colorLayout->addLayout(row);
    }
    auto* customRow = new QHBoxLayout;
    customRow->addWidget(custom);
    customRow->addWidget(colorButton_);
    colorLayout->addLayout(customRow);
    // Exactly 0 selects black and exactly 0xFFFFFF white. Any other colour, such as 0x0080FF,
    // selects the custom option and also replaces the remembered custom colour, so accepting
    // unchanged returns the colour that came in.
    if (request_.SetColor == 0)
        black->setChecked(true);
    else if (request_.SetColor == 0xFFFFFF)
        white->setChecked(true);
    else {
        custom->setChecked(true);
        result_.CustumColor = request_.SetColor;
    }
    // Painted only after the branches above, since the last one may have changed the custom
    // colour.
    showColor();

    auto* pictureBox = new QGroupBox("背景画像の挿入(下図)");
    haikei_ = new QCheckBox("背景画像を挿入する");
    auto* select = new QPushButton("背景画像の選択...");
    select->setToolTip("背景として読み込む画像ファイルを選択します。");
    auto* paste = new QPushButton("貼り付け(&P)");
    paste->setToolTip("クリップボードにコピーした画像を背景画像として貼り付けます。");
    auto* previewBox = new QGroupBox("選択されている背景画像");
    preview_ = new QLabel;
    preview_->setMinimumSize(120, 80);
    // The pixmap is stretched to the label, so the preview does not keep the picture's
    // proportions.
    preview_->setScaledContents(true);
    preview_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* pasteAction = new QAction("貼り付け(&P)", preview_);
    preview_->addAction(pasteAction);
    (new QVBoxLayout(previewBox))->addWidget(preview_);
    auto* note = new QLabel(
        "図面などの画像を背景として画面に表示し、それに合わせて図形を描画したり、"
        "重機などのオブジェクトを配置することができます。");
    note->setWordWrap(true);
    connect(select, &QPushButton::clicked, this, &StartDialog::choosePicture);
    connect(paste, &QPushButton::clicked, this, &StartDialog::pastePicture);
    connect(pasteAction, &QAction::triggered, this, &StartDialog::pastePicture);
    // Ticking the box with no picture loaded asks for one at once. With a picture already there,
    // the box only switches its use on or off, and the picture is kept until openPressed.
    connect(haikei_, &QCheckBox::toggled, this, [this](bool on) {
        if (on && preview_->pixmap().isNull()) choosePicture();
    });
    auto* pictureLayout = new QVBoxLayout(pictureBox);
    pictureLayout->addWidget(haikei_);
    auto* pictureButtons = new QHBoxLayout;
    pictureButtons->addWidget(select);
    pictureButtons->addWidget(paste);
    pictureLayout->addLayout(pictureButtons);
    pictureLayout->addWidget(previewBox);
    pictureLayout->addWidget(note);

    auto* sizeBox = new QGroupBox("画面(背景)実寸法の設定");
    auto* sizeLabel = new QLabel(Q(shell::GamenSizeText(request_.GamSizeX, request_.GamSizeY)));
    sizeLabel->setObjectName("LabelGamensize");
    gamSize_ = new QCheckBox("最初に実寸を計測する");
    gamSize_->setChecked(true);
    auto* sizeNote = new QLabel(
        "実寸法の計測は、画面(背景)上の2点をクリックして、その距離の実寸(㎜)"
        "を入力して設定します。");
    sizeNote->setWordWrap(true);
    auto* sizeWarning = new QLabel(
        "画面実寸法は、図形を描画したり、重機などのオブジェクトを配置する前に設定してください。");
    sizeWarning->setWordWrap(true);
    sizeWarning->setStyleSheet("color: red");
    auto* sizeLayout = new QVBoxLayout(sizeBox);
    sizeLayout->addWidget(sizeLabel);
    sizeLayout->addWidget(gamSize_);
    sizeLayout->addWidget(sizeNote);
    sizeLayout->addWidget(sizeWarning);

    auto* left = new QVBoxLayout;
    left->addWidget(colorBox);
    left->addWidget(sizeBox);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left);
    layout->addWidget(pictureBox);
    return page;
}

// Links three views of one folder: the combo box drives the tree and the list, and the tree drives
// the list. The tree does not write back to the combo box, which may therefore show another folder
// than the list; currentFolder_ is the one that counts.
QWidget* StartDialog::makeFolderTab() {
    auto* page = new QWidget;
    folderCombo_ = new QComboBox;
    folderCombo_->setObjectName("ComboFolder");
    auto* browseButton = new QPushButton("...");
    browseButton->setObjectName("Command5");
    folderModel_ = new QFileSystemModel(this);
    // Only folders enter the model, without "." and ".."; the files are listed by fillFolderList
    // instead.
    folderModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folderModel_->setRootPath("/");
    folderTree_ = new QTreeView;
    folderTree_->setObjectName("Dir1");
    folderTree_->setModel(folderModel_);
    for (int c = 1; c < folderModel_->columnCount(); ++c) folderTree_->hideColumn(c);
    folderTree_->setHeaderHidden(true);
    folderList_ = makeDocumentList("ListView2", kFolderHeaders, {2150});

    // The folders of the recent files, then the drives.
    const std::vector<std::string> folders =
        shell::Set_FolderCombo("", "", "", request_.RecentFiles, DriveRoots());
    // Filled before the signal below is connected, because the first item added becomes current
    // and would already start a refill. The first folder is shown explicitly at the end of this
    // method instead.
    for (const std::string& f : folders) folderCombo_->addItem(Q(f));

    connect(folderCombo_, &QComboBox::currentTextChanged, this, [this](const QString& folder) {
        showFolderInTree(folder);
        // Choosing a folder in the tree normally fills the list through currentChanged already.
        // This call covers a folder the tree does not know or one that is already its current
        // folder, where no such signal comes.
        fillFolderList(folder);
    });
    connect(folderTree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) fillFolderList(folderModel_->filePath(current));
            });
    connect(browseButton, &QPushButton::clicked, this, &StartDialog::browse);

    auto* top = new QHBoxLayout;
    top->addWidget(folderCombo_, 1);
    top->addWidget(browseButton);
    auto* lists = new QHBoxLayout;
    lists->addWidget(folderTree_, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel("Kestrovaファイル(*.ZVQ):"));
    right->addWidget(folderList_);
    lists->addLayout(right, 2);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addLayout(lists);
    if (!folders.empty()) {
        showFolderInTree(Q(folders.front()));
        fillFolderList(Q(folders.front()));
    }
    // Called after the first fill: it sets the sort column that later refills reuse, and marks the
    // header to match.
    sortList(folderList_, 1);
    return page;
}

QWidget* StartDialog::makeRecentTab() {
    auto* page = new QWidget;
    recentList_ = makeDocumentList("ListView1", kRecentHeaders, {2000, 2150});
    // The path is split into name and folder, and openPressed joins the two texts again, so the
    // columns must hold them unaltered. A file that is gone stays in the list with an empty date;
    // its existence is checked when it is chosen.
    for (const std::string& path : request_.RecentFiles) {
        const shell::RecentEntry e = shell::SplitRecentFile(path);
        auto* item = new QTreeWidgetItem(recentList_);
        item->setIcon(0, DocumentIcon());
        item->setText(0, Q(e.name));
        item->setText(1, Q(e.folder));
        if (document::File_Exists(path)) item->setText(2, FileTime(Q(path)));
    }
    auto* none = new QLabel("※最近使ったﾌｧｲﾙの履歴はありません。");
    none->setStyleSheet("color: red; font-weight: bold; font-size: 12pt");
    auto* stack = new QStackedLayout(page);
    stack->addWidget(recentList_);
    stack->addWidget(none);
    // Page 0 is the list and page 1 the notice, so the index follows the order of the two
    // addWidget calls above.
    stack->setCurrentIndex(request_.RecentFiles.empty() ? 1 : 0);
    sortList(recentList_, 2);
    return page;
}

void StartDialog::showFolderInTree(const QString& folder) {
    // As a folder list shows it: the path down to the folder opened, the folder chosen, its
    // subfolders shown.
    const QModelIndex index = folderModel_->index(folder);
    // An unknown folder leaves the tree's selection and expansion as they were.
    if (!index.isValid()) return;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) folderTree_->expand(up);
    folderTree_->expand(index);
    // Changing the current index fires currentChanged, which fills the file list for this folder.
    folderTree_->setCurrentIndex(index);
    folderTree_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void StartDialog::fillFolderList(const QString& folder) {
    // Recorded even if the folder is missing or empty, since openPressed joins names to it and
    // browse starts in it.
    currentFolder_ = folder;
    folderList_->clear();
    QDir dir(folder);
    // A file that matches more than one of the patterns is still listed once. Files the user
    // cannot read are left out, and a folder that does not exist yields an empty list.
    const QStringList names =
        dir.entryList({"*.ZVQ", "*.zvq", "*.Zvq"}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& name : names) {
        auto* item = new QTreeWidgetItem(folderList_);
        item->setIcon(0, DocumentIcon());
        item->setText(0, name);
        item->setText(1, FileTime(dir.filePath(name)));
    }
    // A refilled list keeps the order the user chose last.
    if (sortColumn_[0] >= 0)
        folderList_->sortItems(sortColumn_[0],
                               ascending_[0] ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// Takes one width for each column after the name, so the count must be one less than the headers:
// {2150} for two columns, {2000, 2150} for three.
QTreeWidget* StartDialog::makeDocumentList(const char* name, const QStringList& headers,
                                           std::vector<int> twips) {
    auto* list = new QTreeWidget;
    list->setObjectName(name);
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    new DocumentColumns(list, std::move(twips));
    // A click on a column header sorts by that column (a tree's header takes no clicks unless
    // told to).
    list->header()->setSectionsClickable(true);
    connect(list->header(), &QHeaderView::sectionClicked, this,
            [this, list](int column) { sortList(list, column); });
    // A double click goes the same way as the open button, which works from the selected row of
    // the tab in front and not from the item this signal carries.
    connect(list, &QTreeWidget::itemDoubleClicked, this, &StartDialog::openPressed);
    return list;
}

void StartDialog::sortList(QTreeWidget* list, int column) {
    const int which = list == recentList_ ? 1 : 0;
    // Each sort takes the clicked column and flips the list's order, whichever column was
    // sorted before; a list starts ascending, so its first sort (at loading) is newest first.
    sortColumn_[which] = column;
    // Starting from ascending, the sort at loading makes the dates descending, a click on the name
    // then sorts names ascending, and a further click on the date sorts dates descending again.
    ascending_[which] = !ascending_[which];
    const QStringList& headers = which == 1 ? kRecentHeaders : kFolderHeaders;
    QStringList labels = headers;
    // The labels are copied afresh from the plain headers each time, so the mark of the earlier
    // sort disappears from its column and marks do not pile up.
    labels[column] = Q(shell::SortedHeader(S(headers[column]), ascending_[which]));
    list->setHeaderLabels(labels);
    list->sortItems(column, ascending_[which] ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void StartDialog::openPressed() {
    QWidget* tab = tabs_->currentWidget();
    // Index 0 alone is not enough: without the new-page tab it is the folder tab, and colors_,
    // haikei_ and gamSize_ were not set up.
    const bool newPage = newPageTab_ && tabs_->currentIndex() == 0;
    if (newPage) {
        result_.Ok = true;
        result_.HaikeiSw = haikei_->isChecked();
        result_.GamSizeSw = gamSize_->isChecked();
        const int option = colors_->checkedId();
        result_.SetColor = option == 0 ? 0 : option == 1 ? 0xFFFFFF : result_.CustumColor;
        // An empty name together with Ok is how a new page differs in the result from a chosen
        // document.
        result_.Fname.clear();
        // The picture may have been loaded and then unticked. Its bytes are dropped here, while
        // the width and height stay set, so HaikeiSw decides whether they mean anything.
        if (!result_.HaikeiSw) result_.PictureBytes.clear();
        accept();
        return;
    }
    // The tab is recognised by the list it contains, because its index depends on whether the
    // new-page tab is there.
    if (tab->isAncestorOf(folderList_)) {
        std::optional<std::string> name;
        // With no row selected, the name stays without a value and FolderTabChoice is still
        // called, so that case is decided there. In the recent tab below, the same case simply
        // leaves the dialog open.
        if (QTreeWidgetItem* item = FirstSelected(folderList_)) name = S(item->text(0));
        auto path = shell::FolderTabChoice(ui_, S(currentFolder_), name);
        if (path) chooseDocument(*path);
        return;
    }
    QTreeWidgetItem* item = FirstSelected(recentList_);
    if (!item) return;
    chooseDocument(shell::JoinFolderFile(S(item->text(1)), S(item->text(0))));
}

void StartDialog::chooseDocument(const std::string& path) {
    // A refused path leaves result_ untouched and the dialog open, so the user can choose again.
    if (!shell::ChosenDocumentExists(ui_, path)) return;
    result_.Ok = true;
    result_.Fname = path;
    accept();
}

void StartDialog::browse() {
    platform::FileDialogRequest r;
    r.title = "開く";
    r.initialDir = S(currentFolder_);
    r.initialName = result_.Fname;
    r.filters.push_back(document::DocumentOpenFilter(shell::kAppTitle));
    auto chosen = ui_.openFile(r);
    // Cancelling the file dialog returns to this one with nothing changed; a picked file ends both
    // at once, past the selection in the lists.
    if (!chosen) return;
    result_.Ok = true;
    result_.Fname = *chosen;
    accept();
}

// Takes the reduced image for display but the size of the full picture for the result, since the
// preview may be smaller than the bytes it stands for.
void StartDialog::setPicture(const QImage& shown, QSize own, std::vector<uint8_t> bytes) {
    preview_->setPixmap(QPixmap::fromImage(shown));
    result_.PictureBytes = std::move(bytes);
    result_.PictureWidth = own.width();
    result_.PictureHeight = own.height();
    // Signals are blocked while the box is ticked, so the toggled handler, which can open the
    // picture dialog, does not run from here.
    const QSignalBlocker block(haikei_);
    haikei_->setChecked(true);
}

void StartDialog::choosePicture() {
    std::string path;
    std::string folder = result_.PictDir;
    if (!document::CmDlg_OpenPicture(ui_, path, folder)) {
        // Cancelling keeps an earlier picture and its tick. Without one the tick is taken back,
        // because the box may have just been ticked to get here and there is nothing to insert.
        if (preview_->pixmap().isNull()) {
            const QSignalBlocker block(haikei_);
            haikei_->setChecked(false);
        }
        return;
    }
    result_.PictDir = folder;
    std::optional<std::vector<uint8_t>> bytes;
    QImage image;
    platform::PictureSize own;
    {
        // The wait cursor lives only in this block, so it is gone before the message about an
        // unreadable picture appears.
        const WaitCursor hourglass;
        bytes = document::ReadWholeFile(path);
        // Through the codec's pixel limit, as every other picture the program reads: a file
        // whose header claims a huge picture is refused before it is decoded. Decoded at the
        // size of the preview; the bytes are kept as they are.
        if (bytes) image = platform::DecodeQImage(*bytes, PreviewSize, &own);
    }
    // Covers both a file that could not be read and bytes that did not decode. An earlier picture
    // is discarded too, so the empty preview, the empty bytes and the unticked box agree.
    if (!bytes || image.isNull()) {
        preview_->clear();
        result_.PictureBytes.clear();
        ui_.message(shell::kMsgPictureUnreadable, shell::kAppTitle);
        const QSignalBlocker block(haikei_);
        haikei_->setChecked(false);
        return;
    }
    setPicture(image, QSize(own.width, own.height), std::move(*bytes));
}

void StartDialog::pastePicture() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // Text on the clipboard counts as no picture, even beside one.
    if (!data || data->hasText()) {
        ui_.message(shell::kMsgNoClipboardPicture, shell::kAppTitle);
        return;
    }
    // Read through the picture decoder's checks: a damaged picture is refused, not decoded.
    // The clipboard's picture as a JPEG of the best quality, made in memory from that reading.
    platform::ClipboardJpeg pasted;
    {
        const WaitCursor hourglass;
        // Quality 100, with the shown image held to the same limit as the preview of a file.
        pasted = platform::ReadClipboardJpeg(100, kPreviewSide);
    }
    // Unlike a failed file, a failed paste leaves an earlier picture and its tick in place.
    if (pasted.shown.isNull()) {
        ui_.message(shell::kMsgNoClipboardPicture, shell::kAppTitle);
        return;
    }
    setPicture(pasted.shown, pasted.size, std::move(pasted.jpeg));
}

void StartDialog::chooseColor() {
    // The colour dialog titled "画面色", preset with the custom colour.
    const QColor chosen = QColorDialog::getColor(ToColor(result_.CustumColor), this, "画面色",
                                                 QColorDialog::DontUseNativeDialog);
    // An invalid colour means the dialog was cancelled; the colour and the chosen option stay as
    // they were.
    if (!chosen.isValid()) return;
    // Red 255, green 128 and blue 0 give 255 + 256 × 128 + 0 = 33023, which ToColor splits into
    // the same three parts.
    result_.CustumColor = chosen.red() + 256 * chosen.green() + 65536 * chosen.blue();
    colors_->button(2)->setChecked(true);
    showColor();
}

// The swatch does not follow result_ by itself, so this has to be called after each change of the
// custom colour.
void StartDialog::showColor() {
    ShowSwatchColour(colorButton_, ToColor(result_.CustumColor));
}

}  // namespace plenova::dialogs
