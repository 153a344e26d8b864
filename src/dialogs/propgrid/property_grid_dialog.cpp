#include "dialogs/propgrid/property_grid_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"
#include "document/object_names.h"
#include "platform/qt/qt_grid_model.h"

namespace plenova::dialogs {

namespace g = properties::grid;
using platform::GridModel;

namespace {

constexpr int kFixed = g::kFixedRows;

// Colours of the records (R + 256·G + 65536·B) as the grid keeps them (0xRRGGBB).
int32_t GridColour(int32_t c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

struct Header {
    const char* top;
    const char* bottom;
};
constexpr Header kHeaders[g::kColumnCount] = {
    {"表示", "降順"},
    {"[指定]\r全ﾁｪｯｸ\rﾀﾞﾌﾞﾙｸﾘｯｸ", ""},
    {"[表示]\r全ﾁｪｯｸ\rﾀﾞﾌﾞﾙｸﾘｯｸ", ""},
    {"ｵﾌﾞｼﾞｪｸﾄ", " 名 前 "},
    {"ｵﾌﾞｼﾞｪｸﾄ", "機種..."},
    {"文字/画像", "ﾃｷｽﾄ/画像"},
    {"文字/画像", "ﾌｫﾝﾄ"},
    {" 表示色 ", ""},
    {"線", " 太さ "},
    {"サイズ(㎜)", "横/長さ"},
    {"サイズ(㎜)", "縦"},
    {"サイズ(㎜)", "形状"},
    {"レベル(㎜)", "下端ﾘｽﾄ"},
    {"レベル(㎜)", "下端±㎜"},
    {"レベル(㎜)", "上端ﾘｽﾄ"},
    {"レベル(㎜)", "上端±㎜"},
    {"レベル(㎜)", "高さ/他"},
    {"レベル", "リスト"},
};
constexpr const char* kElevationBottom[5] = {"", "位置(1)±㎜", "", "位置(2)±㎜", "詳細"};

}  // namespace

PropertyGridDialog::PropertyGridDialog(g::PropertyGrid::Env env,
                                       properties::PropertyDialogs& dialogs,
                                       g::SearchConditions& search, bool view3D,
                                       std::function<void()> applied, QWidget* parent)
    : QDialog(parent),
      grid_(env),
      dialogs_(dialogs),
      handedIn_(search),
      applied_(std::move(applied)),
      model_(2, g::kColumnCount, kFixed, 1) {
    setWindowTitle(QString::fromUtf8("オブジェクト  プロパティ一覧設定"));
    setFont(QFont(QString::fromUtf8("ＭＳ ゴシック"), 9));
    resize(900, 420);
    grid_.load(search, view3D);

    auto* frame = new QGroupBox(QString::fromUtf8("一覧表示条件"), this);
    auto* fl = new QHBoxLayout(frame);
    siteiCheck_ = new QCheckBox(QString::fromUtf8("指定"), frame);
    siteiOn_ = new QRadioButton(QString::fromUtf8("ﾁｪｯｸ有"), frame);
    siteiOff_ = new QRadioButton(QString::fromUtf8("ﾁｪｯｸ無"), frame);
    viewCheck_ = new QCheckBox(QString::fromUtf8("表示"), frame);
    viewOn_ = new QRadioButton(QString::fromUtf8("ﾁｪｯｸ有"), frame);
    viewOff_ = new QRadioButton(QString::fromUtf8("ﾁｪｯｸ無"), frame);
    nameCheck_ = new QCheckBox(QString::fromUtf8("名前"), frame);
    keywords_ = new QLineEdit(frame);
    names_ = new QComboBox(frame);
    names_->setMaximumWidth(24);
    andMode_ = new QRadioButton(QString::fromUtf8("AND"), frame);
    orMode_ = new QRadioButton(QString::fromUtf8("OR"), frame);
    levelCheck_ = new QCheckBox(QString::fromUtf8("最下面ﾚﾍﾞﾙ"), frame);
    levels_ = new QComboBox(frame);
    find_ = new QPushButton(QString::fromUtf8("検索"), frame);
    siteiCheck_->setObjectName(QStringLiteral("Check1_0"));
    viewCheck_->setObjectName(QStringLiteral("Check1_1"));
    nameCheck_->setObjectName(QStringLiteral("Check1_2"));
    levelCheck_->setObjectName(QStringLiteral("Check1_4"));
    keywords_->setObjectName(QStringLiteral("Text1"));
    find_->setObjectName(QStringLiteral("Push_Kensaku"));
    auto group = [frame](QRadioButton* a, QRadioButton* b) {
        auto* bg = new QButtonGroup(frame);
        bg->addButton(a);
        bg->addButton(b);
    };
    group(siteiOn_, siteiOff_);
    group(viewOn_, viewOff_);
    group(andMode_, orMode_);
    for (QWidget* w : std::initializer_list<QWidget*>{
             siteiCheck_, siteiOn_, siteiOff_, viewCheck_, viewOn_, viewOff_, nameCheck_, keywords_,
             names_, andMode_, orMode_, levelCheck_, levels_, find_})
        fl->addWidget(w);

    // Choosing an option or typing a keyword switches its condition on; only 検索 lists again.
    connect(siteiOn_, &QRadioButton::clicked, this, [this] { siteiCheck_->setChecked(true); });
    connect(siteiOff_, &QRadioButton::clicked, this, [this] { siteiCheck_->setChecked(true); });
    connect(viewOn_, &QRadioButton::clicked, this, [this] { viewCheck_->setChecked(true); });
    connect(viewOff_, &QRadioButton::clicked, this, [this] { viewCheck_->setChecked(true); });
    connect(keywords_, &QLineEdit::textEdited, this, [this] { nameCheck_->setChecked(true); });
    connect(levels_, qOverload<int>(&QComboBox::activated), this,
            [this] { levelCheck_->setChecked(true); });
    connect(names_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (i < 0) return;
        QString t = keywords_->text().trimmed();
        if (!t.isEmpty()) t += QLatin1Char(' ');
        keywords_->setText(t + names_->itemText(i));
        nameCheck_->setChecked(true);
    });
    connect(find_, &QPushButton::clicked, this, [this] { this->search(); });

    // The name and level filter lists.
    document::ObjNameList nameList;
    const document::ListItems items =
        document::Set_ObjNameCombo(*env.ws.doc, nameList, "", 0, false);
    for (const std::string& t : items.texts()) names_->addItem(Q(t));
    names_->setEnabled(names_->count() > 0);
    nameCheck_->setEnabled(names_->count() > 0);
    for (const g::LevelFilterItem& it : g::LevelFilterItems(grid_.workPage()))
        levels_->addItem(Q(it.text), it.kai);
    levels_->setEnabled(levels_->count() > 0);
    levelCheck_->setEnabled(levels_->count() > 0);
    writeSearchFrame();

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("Flex"));
    qtModel_ = std::make_unique<platform::QtGridModel>(model_);
    qtModel_->attachView(table_);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    table_->viewport()->installEventFilter(this);
    table_->horizontalHeader()->setSectionsClickable(true);
    connect(table_, &QTableView::customContextMenuRequested, this,
            [this](const QPoint& p) { showMenu(table_->viewport()->mapToGlobal(p)); });
    // A click on the header of any other column sorts by it, ascending first.
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        const int col = section + 1;
        if (busy_ || col == g::ColSel || col == g::ColShow) return;
        sortAscending_ = sortCol_ == col ? !sortAscending_ : true;
        sortCol_ = col;
        grid_.sortBy(col, sortAscending_);
        for (int r = 0; r < static_cast<int>(grid_.rows().size()); ++r) showRow(r);
    });
    connect(table_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int section) {
                if (busy_) return;
                grid_.headerDoubleClick(section + 1);
                for (int r = 0; r < static_cast<int>(grid_.rows().size()); ++r) showRow(r);
                setButtons(grid_.okEnabled());
            });

    GridModel::EditEvents ev;
    ev.beforeEdit = [this](int r, int c) {
        if (busy_ || r < kFixed) return false;
        return grid_.beforeEdit(r - kFixed, c).kind != g::PropertyGrid::EditorKind::Refused;
    };
    ev.afterEdit = [this](int r, int c) {
        if (busy_ || r < kFixed) return;
        if (c == g::ColSel || c == g::ColShow)
            grid_.setCheck(r - kFixed, c,
                           model_.cellChecked(r, c) == GridModel::CellCheck::Checked);
        else
            grid_.afterEdit(r - kFixed, c, model_.textMatrix(r, c));
        showRow(r - kFixed);
        setButtons(grid_.okEnabled());
    };
    ev.cellButton = [this](int r, int c) {
        if (busy_ || r < kFixed) return;
        if (grid_.cellButton(r - kFixed, c, dialogs_)) {
            showRow(r - kFixed);
            setButtons(true);
        }
    };
    model_.setEditEvents(std::move(ev));

    message_ = new QLabel(this);
    message_->setStyleSheet(QStringLiteral("color: red; font-weight: bold; font-size: 12pt;"));
    message_->hide();

    ok_ = new QPushButton(QString::fromUtf8("OK"), this);
    apply_ = new QPushButton(QString::fromUtf8("適用"), this);
    cancel_ = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
    ok_->setObjectName(QStringLiteral("Command1_0"));
    apply_->setObjectName(QStringLiteral("Command1_1"));
    cancel_->setObjectName(QStringLiteral("Command1_2"));
    connect(ok_, &QPushButton::clicked, this, [this] { commit(false); });
    connect(apply_, &QPushButton::clicked, this, [this] { commit(true); });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        if (busy_) return;
        readSearchFrame();
        handedIn_ = grid_.search;
        reject();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(apply_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(table_, 1);
    layout->addWidget(message_);
    layout->addLayout(buttons);

    fillGrid();
}

PropertyGridDialog::~PropertyGridDialog() {
    if (table_) table_->setModel(nullptr);
}

void PropertyGridDialog::writeSearchFrame() {
    const g::SearchConditions& s = grid_.search;
    siteiCheck_->setChecked(s.sitei);
    (s.siteiOn ? siteiOn_ : siteiOff_)->setChecked(true);
    viewCheck_->setChecked(s.view);
    (s.viewOn ? viewOn_ : viewOff_)->setChecked(true);
    nameCheck_->setChecked(s.name && nameCheck_->isEnabled());
    keywords_->setText(Q(s.keywords));
    (s.orMode ? orMode_ : andMode_)->setChecked(true);
    levelCheck_->setChecked(s.level && levelCheck_->isEnabled());
    const int i = levels_->findData(s.levelKai);
    levels_->setCurrentIndex(i >= 0 ? i : 0);
}

void PropertyGridDialog::readSearchFrame() {
    g::SearchConditions& s = grid_.search;
    s.sitei = siteiCheck_->isChecked();
    s.siteiOn = siteiOn_->isChecked();
    s.view = viewCheck_->isChecked();
    s.viewOn = viewOn_->isChecked();
    s.name = nameCheck_->isChecked();
    s.keywords = S(keywords_->text().trimmed());
    s.orMode = orMode_->isChecked();
    s.level = levelCheck_->isChecked();
    s.levelKai = levels_->currentIndex() >= 0 ? levels_->currentData().toInt() : -1;
}

void PropertyGridDialog::search() {
    if (busy_) return;
    readSearchFrame();
    fillGrid();
}

void PropertyGridDialog::layOut() {
    const bool elevation = grid_.gridContext().RitsumenMode == -1;
    model_.setRedraw(false);
    model_.setRows(kFixed);
    model_.setCols(g::kColumnCount);
    for (int c = 0; c < g::kColumnCount; ++c) {
        std::string top = kHeaders[c].top, bottom = kHeaders[c].bottom;
        if (elevation && c >= g::ColKai1 && c <= g::ColOther) {
            top = "水平位置";
            bottom = kElevationBottom[c - g::ColKai1];
        }
        model_.setTextMatrix(0, c, top);
        model_.setTextMatrix(1, c, bottom);
        const bool centred = c == g::ColNo || c == g::ColSel || c == g::ColKisyu ||
                             c == g::ColFont || c == g::ColColor || c >= g::ColWidth;
        model_.setColAlignment(c, centred ? GridModel::Align::Center : GridModel::Align::General);
    }
    const std::string levels = grid_.levelList();
    for (int c : {g::ColKai1, g::ColKai2, g::ColLayer}) model_.setColComboList(c, levels);
}

void PropertyGridDialog::fillGrid() {
    busy_ = true;
    message_->hide();
    layOut();
    const g::PropertyGrid::FillResult result = grid_.fill();
    if (result == g::PropertyGrid::FillResult::Empty) {
        message_->setText(QString::fromUtf8(g::kNoDataMessage));
        message_->show();
        cancel_->setText(QString::fromUtf8("閉じる"));
    }
    const int n = static_cast<int>(grid_.rows().size());
    model_.setRows(kFixed + n);
    for (int r = 0; r < n; ++r) showRow(r);
    const g::ColumnFlags& shown = grid_.shownColumns();
    for (int c = 0; c < g::kColumnCount; ++c) model_.setColHidden(c, !shown[c]);
    model_.setRedraw(true);
    if (n > 0) model_.select(kFixed, 1, kFixed, 1);
    busy_ = false;
    setButtons(false);
}

void PropertyGridDialog::showRow(int row) {
    const g::GridRow& gr = grid_.rows().at(row);
    const int r = row + kFixed;
    for (int c = 0; c < g::kColumnCount; ++c) {
        const g::CellView& v = gr.cells[c];
        model_.setTextMatrix(r, c, v.text);
        model_.setCellChecked(r, c,
                              v.check == g::CellView::Check::Checked ? GridModel::CellCheck::Checked
                              : v.check == g::CellView::Check::Unchecked
                                  ? GridModel::CellCheck::Unchecked
                                  : GridModel::CellCheck::None);
        int32_t back = v.grey            ? GridColour(g::kGreyBack)
                       : c == g::ColShow ? GridColour(g::kShowColumnBack)
                                         : GridColour(g::kWhiteBack);
        if (c == g::ColFont && v.picture == g::CellView::Picture::FontSample)
            model_.setTextMatrix(r, c, g::NumText(grid_.read(row).FontSize));
        if (c == g::ColColor && v.picture == g::CellView::Picture::Swatch) {
            const g::RowProp p = grid_.read(row);
            back = GridColour(p.PaintCr != g::kNotApplicable ? p.PaintCr : p.LineCr);
        }
        model_.setCellBackColor(r, c, back);
        std::string list;
        if (!v.grey &&
            (c == g::ColKisyu || c == g::ColText || c == g::ColFont || c == g::ColColor ||
             c == g::ColWidth || c == g::ColShape || c == g::ColOther)) {
            const g::PropertyGrid::Editor e = grid_.beforeEdit(row, c);
            if (e.kind == g::PropertyGrid::EditorKind::Button)
                list = std::string(GridModel::kButtonList);
            else if (e.kind == g::PropertyGrid::EditorKind::DropDown)
                list = e.list;
        }
        if (c != g::ColKai1 && c != g::ColKai2 && c != g::ColLayer)
            model_.setCellComboList(r, c, list);
    }
}

void PropertyGridDialog::setButtons(bool on) {
    ok_->setEnabled(on);
    apply_->setEnabled(on);
    if (grid_.rows().empty() && grid_.workPage().ObjCount <= 0) return;
    cancel_->setText(QString::fromUtf8(on ? "ｷｬﾝｾﾙ" : "閉じる"));
}

void PropertyGridDialog::commit(bool apply) {
    if (busy_) return;
    readSearchFrame();
    grid_.commit(apply);
    if (apply) {
        if (applied_) applied_();
        fillGrid();
        return;
    }
    handedIn_ = grid_.search;
    accept();
}

void PropertyGridDialog::checkAll(bool on) {
    if (busy_) return;
    grid_.checkAll(model_.col(), on);
    for (int r = 0; r < static_cast<int>(grid_.rows().size()); ++r) showRow(r);
    setButtons(true);
}

void PropertyGridDialog::copyCell() {
    if (busy_ || model_.row() < kFixed) return;
    grid_.copyCell(model_.row() - kFixed, model_.col());
}

void PropertyGridDialog::startRangePaste() {
    if (busy_ || model_.row() < kFixed) return;
    pasteCol_ = model_.col();
    pasteRow_ = model_.row() - kFixed;
    busy_ = true;
}

void PropertyGridDialog::endRangePaste(int gridRow) {
    if (pasteCol_ < 0) return;
    busy_ = false;
    const int col = pasteCol_;
    pasteCol_ = -1;
    if (gridRow < kFixed) return;
    grid_.rangePaste(col, pasteRow_, gridRow - kFixed);
    for (int r = 0; r < static_cast<int>(grid_.rows().size()); ++r) showRow(r);
    setButtons(grid_.okEnabled());
}

void PropertyGridDialog::showMenu(const QPoint& global) {
    if (busy_) return;
    const int row = model_.row() - kFixed, col = model_.col();
    if (!grid_.menuOffered(row, col)) return;
    QMenu menu(this);
    if (col == g::ColSel || col == g::ColShow) {
        menu.addAction(QString::fromUtf8(col == g::ColSel ? "全指定" : "全表示"), this,
                       [this] { checkAll(true); });
        menu.addAction(QString::fromUtf8("全解除"), this, [this] { checkAll(false); });
        menu.addSeparator();
    }
    menu.addAction(QString::fromUtf8("セル コピー(&C)"), this, [this] { copyCell(); });
    QAction* paste = menu.addAction(QString::fromUtf8("セル 行範囲指定　貼り付け(&G)"), this,
                                    [this] { startRangePaste(); });
    paste->setEnabled(grid_.canRangePaste(row, col));
    menu.exec(global);
}

bool PropertyGridDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_->viewport() && pasteCol_ >= 0 &&
        event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        const QModelIndex index = table_->indexAt(me->position().toPoint());
        if (me->button() == Qt::RightButton || !index.isValid()) {
            busy_ = false;
            pasteCol_ = -1;
        } else {
            endRangePaste(qtModel_->gridRow(index));
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PropertyGridDialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && pasteCol_ >= 0) {
        busy_ = false;
        pasteCol_ = -1;
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace plenova::dialogs
