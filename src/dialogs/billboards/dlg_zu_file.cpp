/*
 * Shows the entries of a registration list in a tree and turns button presses into calls on the
 * shared registration object. For an entry's buttons the path is alike: selectedEntry() reads the
 * number out of the selected row, reg_ does the work, and fill() rebuilds the tree from reg_.list.
 * Since a row carries its own number, sorting does not disturb the link to the entry. The two
 * option buttons switch the list source through their handlers, while showSource() sets them
 * without running those handlers.
 */
#include "dialogs/billboards/dlg_zu_file.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"
#include "dialogs/list_columns.h"

namespace plenova::dialogs {

namespace {

const char* const kHeaders[3] = {"No", "登録オブジェクト名", "登録日時"};

}  // namespace

// The registration is held by reference, so it has to outlive the dialog. The signals are
// connected before the starting option is checked near the end, because that check is what fills
// the list for the first time.
Dlg_ZuFile::Dlg_ZuFile(billboards::ObjectRegistration& registration, std::string flg,
                       QWidget* owner)
    : QDialog(owner), Flg(std::move(flg)), reg_(registration) {
    setObjectName("Dlg_ZuFile");
    setWindowTitle(QString::fromUtf8(billboards::kRegistrationCaption));
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* frame = new QGroupBox(QString::fromUtf8("登録ファイルの選択"));
    auto* ff = new QGridLayout(frame);
    defaultList_ = new QRadioButton(QString::fromUtf8("既定のリスト"));
    defaultList_->setObjectName("Option1_0");
    fileList_ = new QRadioButton(QString::fromUtf8("Kestrovaｵﾌﾞｼﾞｪｸﾄ登録ﾌｧｲﾙ(*.ZVO)"));
    fileList_->setObjectName("Option1_1");
    path_ = new QLabel;
    path_->setObjectName("LabelZVO");
    path_->setFrameShape(QFrame::Box);
    auto* browse = new QPushButton("...");
    browse->setObjectName("Command1");
    ff->addWidget(defaultList_, 0, 0, 1, 2);
    ff->addWidget(fileList_, 1, 0, 1, 2);
    ff->addWidget(path_, 2, 0);
    ff->addWidget(browse, 2, 1);
    list_ = new QTreeWidget;
    list_->setObjectName("ListView1");
    list_->setRootIsDecorated(false);
    list_->setColumnCount(3);
    list_->setHeaderLabels({QString::fromUtf8(kHeaders[0]), QString::fromUtf8(kHeaders[1]),
                            QString::fromUtf8(kHeaders[2])});
    // sectionClicked, which drives the sorting, is emitted only for clickable sections.
    list_->header()->setSectionsClickable(true);
    empty_ = new QLabel(QString::fromUtf8(billboards::kMsgNoRegistrations));
    empty_->setObjectName("Label1");
    empty_->setStyleSheet("color: red;");
    ff->addWidget(list_, 3, 0, 1, 2);
    ff->addWidget(empty_, 4, 0, 1, 2);
    left->addWidget(frame, 1);
    top->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    // Buttons join the column in the order of the calls, not by the numbers in their object names:
    // Push_4 stands between Push_1 and Push_2.
    auto button = [&](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text));
        b->setObjectName(name);
        right->addWidget(b);
        return b;
    };
    load_ = button("Push_0", "読み込み");
    overwrite_ = button("Push_1", "上書き登録...");
    newEntry_ = button("Push_4", "新規登録...");
    rename_ = button("Push_2", "名前変更...");
    delete_ = button("Push_3", "削   除...");
    right->addStretch();
    QPushButton* saveAs = button("Push_6", "名前を付けてリストの保存...");
    QPushButton* close = button("PushCancel", "閉じる");
    top->addLayout(right);

    connect(load_, &QPushButton::clicked, this, [this] { loadSelected(); });
    connect(overwrite_, &QPushButton::clicked, this, [this] { overwriteSelected(); });
    connect(newEntry_, &QPushButton::clicked, this, [this] { registerNew(); });
    connect(rename_, &QPushButton::clicked, this, [this] { renameSelected(); });
    connect(delete_, &QPushButton::clicked, this, [this] { deleteSelected(); });
    connect(saveAs, &QPushButton::clicked, this, [this] { saveListAs(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, [this] { chooseFile(); });
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { updateButtons(); });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (Flg == "READ") loadSelected();
    });
    connect(list_->header(), &QHeaderView::sectionClicked, this,
            [this](int c) { sortByColumn(c); });
    // Checking one option unchecks the other, so both handlers run on a switch; the test of "on"
    // lets only the newly checked one act. quiet_ skips the changes showSource() makes.
    connect(defaultList_, &QRadioButton::toggled, this, [this](bool on) {
        if (quiet_ || !on) return;
        reg_.useDefaultList();
        sortColumn_ = 0;
        ascending_ = true;
        fill(0);
    });
    connect(fileList_, &QRadioButton::toggled, this, [this](bool on) {
        if (quiet_ || !on) return;
        reg_.useRegistrationFile();
        sortColumn_ = 0;
        ascending_ = true;
        showSource();
        fill(0);
    });

    // Opening.
    reg_.checkImportPath();
    path_->setText(Q(reg_.ObjImportPath()));
    const bool save = Flg == "SAVE";
    overwrite_->setVisible(save);
    newEntry_->setVisible(save);
    load_->setVisible(!save);
    // "No" 800 twips and "登録日時" 2150 twips; the name takes the rest of the list's inside,
    // fitted whenever the list takes its size (an empty list is laid out only when it shows).
    new ListColumns(list_, 1, {{0, 800}, {2, 2150}});
    // Checking the option fires its toggled handler, which selects the source in reg_ and calls
    // fill(0). With FileOptionFlg 0, for instance, defaultList_ goes on, useDefaultList() runs and
    // the rows appear with none selected.
    if (reg_.FileOptionFlg == 1) {
        fileList_->setChecked(true);
    } else {
        defaultList_->setChecked(true);
    }
    resize(620, 400);
}

void Dlg_ZuFile::showSource() {
    // Without the flag the handlers would switch the source and refill the list, although reg_
    // already holds the state that is only being displayed here.
    quiet_ = true;
    (reg_.FileOptionFlg == 1 ? fileList_ : defaultList_)->setChecked(true);
    quiet_ = false;
    path_->setText(Q(reg_.ObjImportPath()));
}

void Dlg_ZuFile::fill(int16_t select) {
    list_->clear();
    const document::RegistrationList& l = reg_.list;
    const bool none = l.ZuFileNum == 0;
    list_->setVisible(!none);
    empty_->setVisible(none);
    // Entries count from 1, and the number written in column 0 is what selectedEntry() and
    // selectEntry() later parse back.
    for (int32_t k = 1; k <= l.ZuFileNum; ++k) {
        auto* row = new QTreeWidgetItem(list_);
        row->setText(0, Q(billboards::RegistrationNumberText(k)));
        row->setText(1, Q(l.ZuFileName(k)));
        row->setText(2, Q(billboards::RegistrationDateText(l.ZuFileDate(k), l.ZuFileTime(k))));
    }
    for (int c = 0; c < 3; ++c) {
        // Starting from the plain header text each time keeps old arrows from piling up.
        QString text = QString::fromUtf8(kHeaders[c]);
        if (c == sortColumn_) text += QString::fromUtf8(ascending_ ? " ▲" : " ▼");
        list_->headerItem()->setText(c, text);
    }
    // Rows compare by their cell text, so the order of the number column depends on how
    // RegistrationNumberText() lays out the digits: without padding, "10" would come before "2".
    list_->sortItems(sortColumn_, ascending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
    selectEntry(select);
    updateButtons();
}

void Dlg_ZuFile::sortByColumn(int column) {
    if (column == sortColumn_) {
        ascending_ = !ascending_;
    } else {
        sortColumn_ = column;
        ascending_ = !ascending_;
    }
    // The selected number is read before fill() clears the tree, so the same entry is selected
    // again at its new place.
    fill(selectedEntry());
}

void Dlg_ZuFile::selectEntry(int16_t k) {
    list_->clearSelection();
    if (k < 1) return;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list_->topLevelItem(i);
        if (row->text(0).trimmed().toInt() == k) {
            row->setSelected(true);
            list_->setCurrentItem(row);
        }
    }
}

int16_t Dlg_ZuFile::selectedEntry() const {
    const auto rows = list_->selectedItems();
    if (rows.isEmpty()) return 0;
    return static_cast<int16_t>(rows.first()->text(0).trimmed().toInt());
}

std::vector<std::vector<std::string>> Dlg_ZuFile::rows() const {
    std::vector<std::vector<std::string>> out;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list_->topLevelItem(i);
        out.push_back({S(row->text(0)), S(row->text(1)), S(row->text(2))});
    }
    return out;
}

void Dlg_ZuFile::updateButtons() {
    const bool save = Flg == "SAVE";
    const bool selected = reg_.list.ZuFileNum > 0 && selectedEntry() > 0;
    load_->setEnabled(selected);
    overwrite_->setEnabled(selected);
    rename_->setEnabled(selected);
    delete_->setEnabled(selected);
    newEntry_->setEnabled(save);
}

void Dlg_ZuFile::loadSelected() {
    const int16_t k = selectedEntry();
    // When load() returns false the dialog stays open and Ok keeps its value.
    if (k < 1 || !reg_.load(k)) return;
    Ok = 1;
    accept();
}

void Dlg_ZuFile::registerNew() {
    const int16_t k = reg_.registerNew();
    // A positive result is the number to select; otherwise the former selection, read before the
    // tree is cleared, is put back.
    fill(k > 0 ? k : selectedEntry());
}

void Dlg_ZuFile::overwriteSelected() {
    const int16_t k = selectedEntry();
    reg_.overwrite(k);
    fill(k);
}

void Dlg_ZuFile::renameSelected() {
    const int16_t k = selectedEntry();
    if (k < 1) return;
    reg_.rename(k);
    fill(k);
}

void Dlg_ZuFile::deleteSelected() {
    const int16_t k = selectedEntry();
    if (k < 1) return;
    const bool removed = reg_.remove(k);
    fill(removed ? 0 : k);
}

void Dlg_ZuFile::saveListAs() {
    // Only the option and the path are refreshed here; the rows stay as they are.
    if (reg_.saveAs()) showSource();
}

void Dlg_ZuFile::chooseFile() {
    if (reg_.chooseFile()) {
        // A newly chosen file starts sorted by number, while a false result keeps the present
        // sort.
        sortColumn_ = 0;
        ascending_ = true;
    }
    showSource();
    fill(0);
}

void Dlg_ZuFile::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!firstShow_) return;
    firstShow_ = false;
    // With an empty list in SAVE mode registering starts by itself, once. The zero timer runs it
    // from the event loop after the show event has finished, and having the dialog as context
    // drops the call if the dialog is destroyed first.
    if (Flg == "SAVE" && reg_.list.ZuFileNum == 0)
        QTimer::singleShot(0, this, [this] { registerNew(); });
}

void Dlg_ZuFile::done(int r) {
    // accept() and reject() both end here, so the option in force is stored either way, and before
    // QDialog::done() emits its signals.
    reg_.FileOptionFlg = defaultList_->isChecked() ? 0 : 1;
    QDialog::done(r);
}

}  // namespace plenova::dialogs
