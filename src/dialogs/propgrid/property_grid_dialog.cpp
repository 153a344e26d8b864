/*
 * Lists the properties of a page's objects row by row and lets them be edited, filtered and pasted
 * over a range of rows. The PropertyGrid core holds the rows, the rules and the search conditions;
 * model_ holds what the view displays, and showRow() copies one core row into it after a change.
 * fillGrid() lists everything anew on the first showing, after a search, after 適用 and after a
 * change of the level list. busy_ is set during a fill and while a range paste waits for its end
 * row, and the handlers that would change the grid return early under it.
 */
#include "dialogs/propgrid/property_grid_dialog.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"
#include "document/object_names.h"
#include "draw/pictures.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_grid_model.h"
#include "platform/qt/qt_merged_header.h"
#include "platform/qt/qt_image_codec.h"

namespace plenova::dialogs {

namespace g = properties::grid;
using platform::GridModel;

namespace {

// The offset between the two row counts: row 0 of the core is row kFixed of model_. Methods named
// by the grid's events take model rows, showRow() and cellPicture() take core rows.
constexpr int kFixed = g::kFixedRows;

// Colours of the records (R + 256·G + 65536·B) as the grid keeps them (0xRRGGBB).
int32_t GridColour(int32_t c) {
    // Exchanges the lowest and the third byte: 255, pure red in a record, becomes 0xFF0000. White
    // and greys, whose bytes are equal, come out unchanged.
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// The texts of one column in the two heading rows.
struct Header {
    const char* top;
    const char* bottom;
};
// One entry per column, in column order. Neighbours with the same top text share one heading, so
// altering the top text of one of the three size columns would split theirs.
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
// Indexed by column minus ColKai1, so the entries must match the columns from ColKai1 to ColOther
// one for one.
constexpr const char* kElevationBottom[5] = {"", "位置(1)±㎜", "", "位置(2)±㎜", "詳細"};

constexpr const char* kExplanation =
    "※指定したオブジェクトの一覧を作成しています。\n"
    "指定数が多いと全て表示するのに時間がかかります。\n"
    "その場合は、一度[中断]ボタンを押して、一覧作成を途中で止め、\n"
    "「検索条件」を設定し、表示するデータを絞って下さい。";

// The grid's editors, and the pictures of its cells: the colour swatch, the font sample and
// the billboard picture are drawn over the cell's back colour; a text figure's text is shown
// in the figure's own font and colour.
class PictureDelegate : public platform::QtGridDelegate {
  public:
    // Keeps references to the model and the dialog, so both must outlive its painting.
    PictureDelegate(platform::QtGridModel& model, PropertyGridDialog& dialog, QObject* parent)
        : QtGridDelegate(model, parent), model_(model), dialog_(dialog) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int row = model_.gridRow(index) - kFixed, col = model_.gridCol(index);
        const auto& rows = dialog_.core().rows();
        // Heading rows give a negative number here, and a row the core does not hold has no cell
        // to look up; both are drawn plainly.
        if (row < 0 || row >= static_cast<int>(rows.size()))
            return QtGridDelegate::paint(painter, option, index);
        // The highlighted row shows its own colours (its darker cells mark the cursor) rather
        // than the view's selection, focus and hover marks.
        constexpr auto marks =
            QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver;
        // Calls itself once with the marks taken off; the second pass fails this test and goes on
        // to the drawing below.
        if (row + kFixed == dialog_.highlight().row() && (option.state & marks)) {
            QStyleOptionViewItem o(option);
            o.state &= ~marks;
            return paint(painter, o, index);
        }
        const g::CellView& v = rows[row].cells[col];
        if (v.picture != g::CellView::Picture::None && !v.grey) {
            // The picture is made for the cell's present size. A null one, such as for a billboard
            // whose picture cannot be loaded, falls through to the plain drawing.
            const QImage picture = dialog_.cellPicture(row, col, option.rect.size());
            if (!picture.isNull()) {
                // The base class is not called on this path, so the back colour has to be filled
                // in here; white serves when the model gives none.
                const QVariant back = index.data(Qt::BackgroundRole);
                painter->fillRect(option.rect,
                                  back.canConvert<QColor>() ? back.value<QColor>() : Qt::white);
                QRect r(QPoint(0, 0), picture.size());
                r.moveCenter(option.rect.center());
                painter->drawImage(r.topLeft(), picture);
                return;
            }
        }
        if (v.ownFont) {
            // The font comes from the object itself, not from the cell. An empty font name keeps
            // the grid's family and changes only bold and italic.
            const g::RowProp p = dialog_.core().read(row);
            QStyleOptionViewItem o(option);
            QFont f = o.font;
            if (!p.FontName.empty()) f.setFamily(Q(p.FontName));
            f.setBold(p.FontBold != 0);
            f.setItalic(p.FontItalic != 0);
            o.font = f;
            // The record keeps red in the lowest byte: 0x0000FF gives QColor(255, 0, 0).
            const QColor text((p.FontCr & 0xFF), (p.FontCr >> 8) & 0xFF, (p.FontCr >> 16) & 0xFF);
            o.palette.setColor(QPalette::Text, text);
            // The same colour for selected cells, so that a selection does not hide the figure's
            // own.
            o.palette.setColor(QPalette::HighlightedText, text);
            // initStyleOption fetches the text and look from the model and may replace the font
            // and palette, so the figure's own are set again after it. The metrics must match the
            // new font or the text would be laid out with the wrong widths.
            QStyleOptionViewItem init(o);
            initStyleOption(&init, index);
            init.font = f;
            init.fontMetrics = QFontMetrics(f);
            init.palette = o.palette;
            QStyle* style = init.widget ? init.widget->style() : QApplication::style();
            style->drawControl(QStyle::CE_ItemViewItem, &init, painter, init.widget);
            return;
        }
        QtGridDelegate::paint(painter, option, index);
    }

  private:
    platform::QtGridModel& model_;
    PropertyGridDialog& dialog_;
};

// The grid's view: the green lines framing the level columns are drawn over the cells.
class FramedGridView : public QTableView {
  public:
    // Holds a reference to the caller's list, not a copy: fillGrid() replaces the lines there and
    // the next repaint draws the new ones.
    FramedGridView(const std::vector<g::FrameLine>& lines, QWidget* parent)
        : QTableView(parent), lines_(lines) {}

  protected:
    void paintEvent(QPaintEvent* e) override {
        // The cells go first; painted afterwards they would cover the lines.
        QTableView::paintEvent(e);
        if (lines_.empty()) return;
        QPainter p(viewport());
        p.setPen(QPen(QColor(0, 255, 0), 1));
        const int h = viewport()->height();
        for (const g::FrameLine& l : lines_) {
            // FrameLine counts the fixed number column and the view's sections do not, so column
            // 12 is section 11. A negative x means there is no edge to draw or that it is scrolled
            // out to the left.
            const int x = edgeX(l.col - 1, l.rightEdge);
            if (x >= 0) p.drawLine(x, 0, x, h);
        }
    }

  private:
    // The x of a column's left or right edge on the grid line between columns; a hidden
    // column's edges lie where the next shown column starts.
    int edgeX(int section, bool right) const {
        // For a shown column at x 100 that is 50 wide, the right edge is 149 and the left edge 99,
        // the last pixel of the column before it.
        const int n = model() ? model()->columnCount() : 0;
        if (section < 0 || section >= n) return -1;
        if (!isColumnHidden(section)) {
            const int left = columnViewportPosition(section);
            return right ? left + columnWidth(section) - 1 : left - 1;
        }
        // Both edges of a hidden column fall on the same x, so the right flag plays no part from
        // here on.
        for (int c = section + 1; c < n; ++c)
            if (!isColumnHidden(c)) return columnViewportPosition(c) - 1;
        // With nothing shown to the right, the nearest shown column to the left gives its right
        // edge. Only a grid with all its columns hidden reaches the -1.
        for (int c = section - 1; c >= 0; --c)
            if (!isColumnHidden(c)) return columnViewportPosition(c) + columnWidth(c) - 1;
        return -1;
    }

    const std::vector<g::FrameLine>& lines_;
};

}  // namespace

// Builds the controls and loads the core but lists no rows; the first fill waits for showEvent()
// or ensureFilled(). The conditions the user works with live in grid_.search, and handedIn_ is set
// from them only on OK and ｷｬﾝｾﾙ.
PropertyGridDialog::PropertyGridDialog(g::PropertyGrid::Env env,
                                       properties::PropertyDialogs& dialogs,
                                       g::SearchConditions& search, bool view3D,
                                       QWidget* parent)
    : QDialog(parent),
      grid_(env),
      dialogs_(dialogs),
      handedIn_(search),
      model_(2, g::kColumnCount, kFixed, 1) {
    setWindowTitle(QString::fromUtf8("オブジェクト  プロパティ一覧設定"));
    setFont(QFont(QString::fromUtf8("ＭＳ ゴシック"), 9));
    // Opens at its design size (a remembered size is applied when it is first shown).
    resize(g::kDesignWidthTwips * std::max(1, logicalDpiX()) / 1440,
           g::kDesignHeightTwips * std::max(1, logicalDpiY()) / 1440);
    codec_ = std::make_unique<platform::QtImageCodec>();
    // Before the search frame is built, because the name and level lists below read the chosen
    // name and the work page from the core.
    grid_.load(search, view3D);

    auto* frame = new QGroupBox(QString::fromUtf8("一覧表示条件"), this);
    auto* fl = new QVBoxLayout(frame);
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
    names_->setObjectName(QStringLiteral("Combo1_0"));
    levels_->setObjectName(QStringLiteral("Combo1_2"));
    find_->setObjectName(QStringLiteral("Push_Kensaku"));
    // Qt lets only one of the radio buttons under the same parent be on. Without a group for each
    // pair, choosing AND would switch off ﾁｪｯｸ有 as well.
    auto group = [frame](QRadioButton* a, QRadioButton* b) {
        auto* bg = new QButtonGroup(frame);
        bg->addButton(a);
        bg->addButton(b);
    };
    group(siteiOn_, siteiOff_);
    group(viewOn_, viewOff_);
    group(andMode_, orMode_);
    // Two rows, so that the window fits its design width: the check conditions and the level,
    // then the name keywords and 検索.
    auto* checks = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{siteiCheck_, siteiOn_, siteiOff_,
                                                      viewCheck_, viewOn_, viewOff_})
        checks->addWidget(w);
    checks->addStretch();
    checks->addWidget(levelCheck_);
    checks->addWidget(levels_);
    auto* words = new QHBoxLayout;
    words->addWidget(nameCheck_);
    words->addWidget(keywords_, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{names_, andMode_, orMode_, find_})
        words->addWidget(w);
    fl->addLayout(checks);
    fl->addLayout(words);

    // Choosing an option or typing a keyword switches its condition on; only 検索 lists again.
    connect(siteiOn_, &QRadioButton::clicked, this, [this] { siteiCheck_->setChecked(true); });
    connect(siteiOff_, &QRadioButton::clicked, this, [this] { siteiCheck_->setChecked(true); });
    connect(viewOn_, &QRadioButton::clicked, this, [this] { viewCheck_->setChecked(true); });
    connect(viewOff_, &QRadioButton::clicked, this, [this] { viewCheck_->setChecked(true); });
    connect(keywords_, &QLineEdit::textEdited, this, [this] { nameCheck_->setChecked(true); });
    connect(levels_, qOverload<int>(&QComboBox::activated), this,
            [this] { levelCheck_->setChecked(true); });
    // A chosen name is added to the keywords, not put in their place: "A" followed by choosing "B"
    // gives "A B". setText() does not send textEdited, so the condition is switched on here.
    connect(names_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (i < 0) return;
        QString t = keywords_->text().trimmed();
        if (!t.isEmpty()) t += QLatin1Char(' ');
        keywords_->setText(t + names_->itemText(i));
        nameCheck_->setChecked(true);
    });
    // The constructor's parameter search hides the method of that name, hence this->.
    connect(find_, &QPushButton::clicked, this, [this] { this->search(); });

    // The name and level filter lists. The name list chooses the name handed in, or its first
    // name when none was.
    document::ObjNameList nameList;
    const document::ListItems items =
        document::Set_ObjNameCombo(*env.ws.doc, nameList, grid_.search.chosenName, 0, false);
    for (const std::string& t : items.texts()) names_->addItem(Q(t));
    names_->setCurrentIndex(grid_.search.chosenName.empty() ? 0 : items.ListIndex);
    // With no names there is nothing to filter by, so the condition is disabled along with its
    // list; the levels are treated alike below.
    names_->setEnabled(names_->count() > 0);
    nameCheck_->setEnabled(names_->count() > 0);
    for (const g::LevelFilterItem& it : g::LevelFilterItems(grid_.workPage()))
        levels_->addItem(Q(it.text), it.kai);
    levels_->setEnabled(levels_->count() > 0);
    levelCheck_->setEnabled(levels_->count() > 0);
    // After the lists are filled and enabled, since it leaves a condition off when its check box
    // is disabled.
    writeSearchFrame();

    // The view reads frameLines_ by reference, so a fill only has to change the member and
    // repaint.
    table_ = new FramedGridView(frameLines_, this);
    table_->setObjectName(QStringLiteral("Flex"));
    qtModel_ = std::make_unique<platform::QtGridModel>(model_);
    qtModel_->setFixedCellColours(true);
    // Equal neighbouring headings of a header row are one heading over their columns.
    platform::QtMergedHeader::install(*qtModel_, table_);
    qtModel_->attachView(table_);
    // The highlight follows the cursor (after the grid took the view's new cursor).
    auto followCursor = [this] {
        if (!busy_) highlight_.follow(model_);
    };
    // The selection model comes with the model that attachView gives the view, so it is fetched
    // after that call. A later setModel() on the view would leave these connections on the old
    // one.
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this, followCursor);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, followCursor);
    table_->setItemDelegate(new PictureDelegate(*qtModel_, *this, table_));
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Mouse events over the cells arrive at the viewport, not at the table; a waiting range paste
    // is steered by them.
    table_->viewport()->installEventFilter(this);
    table_->horizontalHeader()->setSectionsClickable(true);
    connect(table_, &QTableView::customContextMenuRequested, this,
            [this](const QPoint& p) { showMenu(table_->viewport()->mapToGlobal(p)); });
    // The cell menu: the check commands, a separator, copy, the one-row paste (never shown)
    // and the range paste.
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("MnuEdit"));
    menuCheck_[0] = menu_->addAction(QString::fromUtf8("全指定"), this, [this] { checkAll(true); });
    menuCheck_[1] =
        menu_->addAction(QString::fromUtf8("全解除"), this, [this] { checkAll(false); });
    menuSeparator_ = menu_->addSeparator();
    menuEdit_[1] =
        menu_->addAction(QString::fromUtf8("セル コピー(&C)"), this, [this] { copyCell(); });
    menuEdit_[2] =
        menu_->addAction(QString::fromUtf8("セル 貼り付け(&P)"), this, [this] { pasteCell(); });
    menuEdit_[2]->setVisible(false);
    menuEdit_[3] = menu_->addAction(QString::fromUtf8("セル 行範囲指定　貼り付け(&G)"), this,
                                    [this] { startRangePaste(); });
    for (int k = 0; k < 2; ++k) menuCheck_[k]->setObjectName(QStringLiteral("MenuCheck_%1").arg(k));
    // Starts at 1 because menuEdit_ is filled from index 1.
    for (int k = 1; k < 4; ++k) menuEdit_[k]->setObjectName(QStringLiteral("MenuEdit_%1").arg(k));
    connect(table_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int section) {
                if (busy_) return;
                // The fixed number column is not a section of the header, so section 0 is column
                // 1. The command can touch every object, so all rows are shown again.
                grid_.headerDoubleClick(section + 1);
                for (int r = 0; r < static_cast<int>(grid_.rows().size()); ++r) showRow(r);
                setButtons(grid_.okEnabled());
            });

    // From here on cell edits and cell buttons arrive at beforeEdit(), afterEdit() and
    // cellButton().
    model_.setEditEvents(this);

    // The progress frame of the fill.
    progress_ = new QFrame(this);
    progress_->setObjectName(QStringLiteral("FrameProgress"));
    progress_->setFrameShape(QFrame::StyledPanel);
    auto* pl = new QVBoxLayout(progress_);
    auto* pr = new QHBoxLayout;
    counter_ = new QLabel(progress_);
    counter_->setObjectName(QStringLiteral("LabelCount"));
    bar_ = new QProgressBar(progress_);
    bar_->setTextVisible(false);
    readCancel_ = new QPushButton(QString::fromUtf8("中断"), progress_);
    readCancel_->setObjectName(QStringLiteral("ReadCancel"));
    // Otherwise Enter in another field of the dialog could press this button.
    readCancel_->setAutoDefault(false);
    pr->addWidget(counter_);
    pr->addWidget(bar_, 1);
    pr->addWidget(readCancel_);
    explain_ = new QLabel(QString::fromUtf8(kExplanation), progress_);
    message_ = new QLabel(progress_);
    message_->setStyleSheet(QStringLiteral("color: red; font-weight: bold; font-size: 12pt;"));
    message_->hide();
    pl->addLayout(pr);
    pl->addWidget(explain_);
    pl->addWidget(message_);
    progress_->hide();
    // "中断" stops a running fill; on an empty page it reads "閉じる" and closes the window.
    connect(readCancel_, &QPushButton::clicked, this, [this] {
        // Only a flag is set: the fill is still running further up the call stack and stops when
        // its progress callback next returns false.
        if (filling_) {
            cancelFill_ = true;
        } else if (emptyPage_) {
            reject();
        }
    });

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
        // ｷｬﾝｾﾙ hands the search conditions back just as OK does; what it leaves out is the core's
        // commit.
        readSearchFrame();
        handedIn_ = grid_.search;
        reject();
    });
    levelList_ = new QPushButton(QString::fromUtf8("ﾚﾍﾞﾙﾘｽﾄ"), this);
    levelList_->setObjectName(QStringLiteral("Command3"));
    levelList_->setAutoDefault(false);
    // The level list of the elevation mode's sheets is not edited here.
    levelList_->setVisible(env.ws.RitsumenMode == 0);
    connect(levelList_, &QPushButton::clicked, this, [this] { levelList(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(levelList_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(apply_);
    buttons->addWidget(cancel_);

    // The grid takes what the window gains; the search frame and the buttons stay below it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addWidget(progress_);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    // Nothing has been edited yet, so OK and 適用 start disabled.
    setButtons(false);
}

// The heading rows are never editable, and nothing is while busy_ is set. For the rest the core
// names the kind of editor, and everything but Refused lets the edit begin.
bool PropertyGridDialog::beforeEdit(int r, int c) {
    if (busy_ || r < kFixed) return false;
    return grid_.beforeEdit(r - kFixed, c).kind != g::PropertyGrid::EditorKind::Refused;
}

void PropertyGridDialog::afterEdit(int r, int c) {
    if (busy_ || r < kFixed) return;
    // The two check columns carry their value in the cell's check mark, all others in its text.
    if (c == g::ColSel || c == g::ColShow)
        grid_.setCheck(r - kFixed, c, model_.cellChecked(r, c) == GridModel::CellCheck::Checked);
    else
        grid_.afterEdit(r - kFixed, c, model_.textMatrix(r, c));
    // A name or text typed into a row joins the name filter's list at once when the list does
    // not hold it yet (a billboard's picture column is edited through its dialog, not here).
    if (c == g::ColName || c == g::ColText) {
        // Read before showRow() below overwrites the cell with the core's version of the value.
        const QString typed = Q(model_.textMatrix(r, c));
        if (!typed.isEmpty() && names_->findText(typed, Qt::MatchExactly) < 0) {
            names_->addItem(typed);
            names_->setEnabled(true);
            nameCheck_->setEnabled(true);
        }
    }
    // Shown again from the core, so that a value it adjusted or turned down replaces what was
    // typed.
    showRow(r - kFixed);
    // The edited column as wide as its content now needs (a typed name shows whole), at most
    // ten times "CC"; the columns edited through dialogs keep their widths.
    if (c != g::ColFont && c != g::ColColor && c != g::ColShape && c != g::ColOther)
        qtModel_->fitColumn(c, 0, 10 * widthOfCC());
    setButtons(grid_.okEnabled());
}

void PropertyGridDialog::cellButton(int r, int c) {
    if (busy_ || r < kFixed) return;
    // True means the dialog behind the button changed the object. That may bring columns into use
    // or out of it, so the hidden flags are set afresh and not just the row.
    if (grid_.cellButton(r - kFixed, c, dialogs_)) {
        showRow(r - kFixed);
        const g::ColumnFlags& shown = grid_.shownColumns();
        for (int col = 0; col < g::kColumnCount; ++col) model_.setColHidden(col, !shown[col]);
        setButtons(true);
    }
    table_->viewport()->update();
}

PropertyGridDialog::~PropertyGridDialog() {
    // The view is a child widget and outlives the members, so it is parted from the model before
    // qtModel_ and model_ go.
    if (table_) table_->setModel(nullptr);
}

// Puts the core's conditions into the controls. setChecked() does not send clicked, so setting the
// options here does not switch their conditions on.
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
    // A level no longer in the list falls back to the first entry.
    levels_->setCurrentIndex(i >= 0 ? i : 0);
}

// The way back from the controls to the core. An empty level list gives -1, and an empty name list
// leaves the chosen name as it was.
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
    if (names_->count() > 0) s.chosenName = S(names_->currentText());
}

void PropertyGridDialog::search() {
    if (busy_) return;
    readSearchFrame();
    fillGrid();
}

// Writes the headings, alignments and level lists and cuts the grid back to its heading rows. It
// leaves redrawing off; fillGrid() must turn it on again on each of its paths.
void PropertyGridDialog::layOut() {
    const bool elevation = grid_.gridContext().RitsumenMode == -1;
    model_.setRedraw(false);
    model_.setRows(kFixed);
    model_.setCols(g::kColumnCount);
    for (int c = 0; c < g::kColumnCount; ++c) {
        std::string top = kHeaders[c].top, bottom = kHeaders[c].bottom;
        // In the elevation mode the level columns hold horizontal positions; their texts replace
        // the ones just taken from kHeaders.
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
    // One list for the whole of each of the three level columns, which is why showRow() sets no
    // cell list there.
    const std::string levels = grid_.levelList();
    for (int c : {g::ColKai1, g::ColKai2, g::ColLayer}) model_.setColComboList(c, levels);
}

// Fills once at most: if the grid was filled before the timer of showEvent() fires, the call does
// nothing.
void PropertyGridDialog::ensureFilled() {
    if (!filled_) fillGrid();
}

void PropertyGridDialog::showEvent(QShowEvent* e) {
    // The remembered size is kept in twips, 1440 to the inch: 14400 becomes 960 pixels at 96 dpi.
    // Later showings keep the size the window then has.
    if (!sized_) {
        sized_ = true;
        if (meWidth > 0 && meHeight > 0)
            resize(static_cast<int>(meWidth * logicalDpiX() / 1440.0 + 0.5),
                   static_cast<int>(meHeight * logicalDpiY() / 1440.0 + 0.5));
    }
    QDialog::showEvent(e);
    // The first fill runs once the window is on the screen, so that its progress shows.
    if (!filled_) QTimer::singleShot(0, this, [this] { ensureFilled(); });
}

void PropertyGridDialog::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Sizes set before the first showing or by minimising are not the user's choice and must not
    // overwrite the remembered one.
    if (!sized_ || (windowState() & Qt::WindowMinimized)) return;
    g::FollowResize(static_cast<int>(e->size().width() * 1440.0 / std::max(1, logicalDpiX())),
                    static_cast<int>(e->size().height() * 1440.0 / std::max(1, logicalDpiY())),
                    meWidth, meHeight);
}

// accept() and reject() both pass through here. The fill takes pending events in, so without this
// test Esc could close the window while its rows are still being read.
void PropertyGridDialog::done(int r) {
    if (filling_) return;  // only "中断" acts during a fill
    QDialog::done(r);
}

// Lists the objects again from the core under the present conditions. Everything that refers to
// the old rows is dropped first: the highlight, the frame lines and the cached pictures.
void PropertyGridDialog::fillGrid() {
    const bool first = !filled_;
    // Set before the work begins, so that events taken in during the fill cannot start a second
    // one through ensureFilled().
    filled_ = true;
    busy_ = true;
    cancelFill_ = false;
    emptyPage_ = false;
    highlight_.forget();
    frameLines_.clear();
    pictures_.clear();
    progressTexts_.clear();
    explainedLast_ = false;
    message_->hide();
    layOut();
    if (grid_.workPage().ObjCount <= 0) {
        // Nothing to list: the frame keeps the message and offers only closing.
        grid_.fill();
        // Lets the frame's button close the window, as no fill is running for it to stop.
        emptyPage_ = true;
        message_->setText(QString::fromUtf8(g::kNoDataMessage));
        message_->show();
        counter_->hide();
        bar_->hide();
        explain_->hide();
        readCancel_->setText(QString::fromUtf8("閉じる"));
        progress_->show();
        model_.setRows(kFixed);
        model_.setRedraw(true);
        busy_ = false;
        setButtons(false);
        // Written directly, because setButtons() returns before the caption on an empty page.
        cancel_->setText(QString::fromUtf8("閉じる"));
        return;
    }
    counter_->show();
    bar_->show();
    bar_->setValue(0);
    readCancel_->setText(QString::fromUtf8("中断"));
    // The explanation is only for the first fill; later ones show just the counter and the bar.
    explain_->setVisible(first);
    // Without candidates the frame stays hidden, as there is no progress to show.
    if (const int total = grid_.candidateCount(); total > 0) {
        // The frame shows before the first candidate is read: "(0 / N)".
        bar_->setRange(0, total);
        counter_->setText(QStringLiteral("(0 / %1)").arg(total));
        progressTexts_ << counter_->text();
        progress_->show();
        explainedLast_ = explain_->isVisibleTo(this);
    }
    // Set only around the core's fill; during it the frame's button stops the fill and done()
    // refuses to close.
    filling_ = true;
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    const g::PropertyGrid::FillResult result = grid_.fill([&](int done, int total) {
        bar_->setRange(0, total);
        bar_->setValue(done);
        const QString text = QStringLiteral("(%1/ %2)").arg(done).arg(total);
        counter_->setText(text);
        // Keeps the first four texts and the last. With ten candidates counted one by one that is
        // "(0 / 10)", "(1/ 10)", "(2/ 10)", "(3/ 10)" and "(10/ 10)".
        if (progressTexts_.size() < 4 || done == total) progressTexts_ << text;
        // Pending events (the "中断" button, repaints) are taken now and then.
        if (done == 1 || done == total || sinceEvents.elapsed() >= 30) {
            // The first and last step and otherwise one about every 30 ms, so that a long list is
            // not slowed by handling events at each object.
            QCoreApplication::processEvents();
            sinceEvents.restart();
        }
        // False tells the core to stop. The rows read up to then remain in grid_.rows() and are
        // listed below like a full result.
        return !cancelFill_;
    });
    filling_ = false;
    const int n = static_cast<int>(grid_.rows().size());
    model_.setRows(kFixed + n);
    for (int r = 0; r < n; ++r) showRow(r);
    const g::ColumnFlags& shown = grid_.shownColumns();
    for (int c = 0; c < g::kColumnCount; ++c) model_.setColHidden(c, !shown[c]);
    model_.setRedraw(true);
    fitColumns();
    // The selection signals this causes are ignored while busy_ is set; the highlight is placed
    // once, after busy_ is cleared.
    if (n > 0) model_.select(kFixed, 1, kFixed, 1);
    frameLines_ = g::LevelFrameLines(shown);
    busy_ = false;
    highlight_.follow(model_);
    table_->viewport()->update();
    setButtons(false);
    progress_->hide();
    // After fitColumns(), because it adds up the column widths set there.
    fitWindowWidth();
    // The keys go to the grid after every fill (the first, 検索 and 適用), not to the button
    // that started it or the control the disabled 適用 handed the focus on to.
    table_->setFocus(Qt::OtherFocusReason);
    // The message comes last, so the partial list already stands behind it.
    if (result == g::PropertyGrid::FillResult::Stopped) {
        platform::Ui* ui = grid_.ui();
        if (ui)
            ui->message(g::kStoppedMessage, "", platform::MsgButtons::Ok, platform::MsgIcon::None);
    }
}

// Copies one core row into the model: text, check mark, back colour and kind of editor. The row
// must exist in the core, as at() throws otherwise.
void PropertyGridDialog::showRow(int row) {
    const g::GridRow& gr = grid_.rows().at(row);
    const int r = row + kFixed;
    // A highlighted row is drawn afresh under its highlight.
    const bool lit = highlight_.row() == r;
    if (lit) highlight_.clear(model_);
    // Pictures of the row are drawn again from its object.
    const QString prefix = QStringLiteral("%1/").arg(gr.drawNo);
    // The slash belongs to the prefix: "1/" drops the pictures of object 1 but not those of object
    // 12.
    for (auto it = pictures_.begin(); it != pictures_.end();)
        it = it.key().startsWith(prefix) ? pictures_.erase(it) : std::next(it);
    for (int c = 0; c < g::kColumnCount; ++c) {
        const g::CellView& v = gr.cells[c];
        model_.setTextMatrix(r, c, v.text);
        model_.setCellChecked(r, c,
                              v.check == g::CellView::Check::Checked ? GridModel::CellCheck::Checked
                              : v.check == g::CellView::Check::Unchecked
                                  ? GridModel::CellCheck::Unchecked
                                  : GridModel::CellCheck::None);
        // The order decides: the number column takes no colour, grey wins over the colour of the
        // 表示 column, and the rest is white.
        const int32_t back = c < model_.fixedCols() ? GridModel::kNoColor
                             : v.grey               ? GridColour(g::kGreyBack)
                             : c == g::ColShow      ? GridColour(g::kShowColumnBack)
                                                    : GridColour(g::kWhiteBack);
        // The font sample's size is the cell's text as well (sorting and copying use it).
        if (c == g::ColFont && v.picture == g::CellView::Picture::FontSample)
            model_.setTextMatrix(r, c, g::NumText(grid_.read(row).FontSize));
        model_.setCellBackColor(r, c, back);
        std::string list;
        if (!v.grey &&
            (c == g::ColKisyu || c == g::ColText || c == g::ColFont || c == g::ColColor ||
             c == g::ColWidth || c == g::ColShape || c == g::ColOther)) {
            // The core is asked the same question as when an edit starts, so the button or list in
            // a cell agrees with what beforeEdit() will allow. Grey cells and refused ones end up
            // with an empty list.
            const g::PropertyGrid::Editor e = grid_.beforeEdit(row, c);
            if (e.kind == g::PropertyGrid::EditorKind::Button)
                list = std::string(GridModel::kButtonList);
            else if (e.kind == g::PropertyGrid::EditorKind::DropDown)
                list = e.list;
        }
        if (c != g::ColKai1 && c != g::ColKai2 && c != g::ColLayer)
            model_.setCellComboList(r, c, list);
    }
    // The highlight is laid over the new colours; it was cleared above so that they could be
    // written beneath it.
    if (lit) highlight_.follow(model_);
}

int PropertyGridDialog::widthOfCC() const {
    return QFontMetrics(font()).horizontalAdvance(QStringLiteral("CC"));
}

void PropertyGridDialog::fitColumns() {
    // Every column as wide as its content, at most ten times "CC"; the numbers three times.
    const double twipsPerPx = 1440.0 / (logicalDpiX() > 0 ? logicalDpiX() : 96);
    const int cc = widthOfCC();
    qtModel_->fitColumns(0, 10 * cc);
    // Column widths in the model are twips, while fitColumns() takes pixels: with "CC" 14 pixels
    // wide at 96 dpi the number column gets 3 * 14 * 15 = 630.
    model_.setColWidth(0, static_cast<int>(3 * cc * twipsPerPx));
}

// Adapts the window to the shown columns, which differ from one fill to the next. A minimised,
// maximised or full-screen window keeps its state and size.
void PropertyGridDialog::fitWindowWidth() {
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    const auto twips = [dpi](int px) { return static_cast<int>(px * 1440.0 / dpi); };
    const auto pixels = [dpi](int tw) { return static_cast<int>(tw * dpi / 1440.0 + 0.5); };
    if (layout()) layout()->activate();  // the grid's place in a window not shown yet
    int columns = 0;
    for (int c = 0; c < g::kColumnCount; ++c)
        if (!model_.colHidden(c)) columns += model_.colWidth(c);
    // In twips: 12000 of columns and a table 9 pixels from the left at 96 dpi need 260 + 12000 +
    // 135 + 200 = 12595, which is 840 pixels.
    const int need = 260 + columns + twips(table_->x()) + 200;
    const QScreen* s = screen();
    // Without a screen to ask, the needed width itself stands for the screen's.
    const int screenTwips = s ? twips(s->availableGeometry().width()) : need;
    switch (g::FitWindowWidth(need, screenTwips)) {
        case g::WidthFit::Keep:
            break;
        case g::WidthFit::Resize:
            resize(pixels(need), height());
            break;
        case g::WidthFit::Maximise:
            setWindowState(windowState() | Qt::WindowMaximized);
            break;
    }
}

// Called after each change with whether there is something to commit. The last button reads ｷｬﾝｾﾙ
// while edits are pending and 閉じる when there are none.
void PropertyGridDialog::setButtons(bool on) {
    ok_->setEnabled(on);
    apply_->setEnabled(on);
    // On an empty page the caption set by fillGrid() stays.
    if (grid_.rows().empty() && grid_.workPage().ObjCount <= 0) return;
    cancel_->setText(QString::fromUtf8(on ? "ｷｬﾝｾﾙ" : "閉じる"));
}

// Writes the edits through the core; OK then closes, while 適用 stays open and lists again.
void PropertyGridDialog::commit(bool apply) {
    if (busy_) return;
    // Read first, so that conditions changed without pressing 検索 count for the new listing and are
    // handed back on OK.
    readSearchFrame();
    {
        // The block ends the wait cursor with the commit, before the refill, during which 中断 has
        // to be clicked.
        const WaitCursor hourglass;
        grid_.commit(apply);
    }
    if (apply) {
        // Names typed into the grid join the name filter's list.
        const QString keep = names_->currentText();
        document::ObjNameList nameList;
        const document::ListItems items =
            document::Set_ObjNameCombo(*grid_.gridContext().doc, nameList, S(keep), 0, false);
        names_->clear();
        for (const std::string& t : items.texts()) names_->addItem(Q(t));
        // A kept name that is no longer in the list gives -1 and leaves nothing chosen.
        names_->setCurrentIndex(names_->findText(keep));
        names_->setEnabled(names_->count() > 0);
        nameCheck_->setEnabled(names_->count() > 0);
        // After the commit and before the grid is read again, so listeners act on the new values
        // first.
        emit applied();
        fillGrid();
        return;
    }
    handedIn_ = grid_.search;
    accept();
}

void PropertyGridDialog::levelList() {
    if (busy_) return;
    bool listApplied = false;
    // The callback passes an apply on at once and notes it, since the rows may need listing again
    // even if the result is not Changed.
    const auto result = grid_.levelListButton([this, &listApplied] {
        listApplied = true;
        emit applied();
    });
    if (result == g::PropertyGrid::LevelListResult::Cancelled) return;
    if (result == g::PropertyGrid::LevelListResult::Changed) {
        // The level filter and the level columns follow the changed list.
        const QString keep = levels_->currentText();
        levels_->clear();
        for (const g::LevelFilterItem& it : g::LevelFilterItems(grid_.workPage()))
            levels_->addItem(Q(it.text), it.kai);
        // The level is found again by its text and not by its number; if the text is gone, the
        // first entry is chosen.
        const int i = levels_->findText(keep);
        levels_->setCurrentIndex(i >= 0 ? i : 0);
        levels_->setEnabled(levels_->count() > 0);
        levelCheck_->setEnabled(levels_->count() > 0);
    }
    if (result == g::PropertyGrid::LevelListResult::Changed || listApplied) {
        // After the level list is rebuilt, so that the condition takes the number now belonging to
        // the chosen text.
        readSearchFrame();
        fillGrid();
    }
}

// Draws the picture of one cell, or returns it from the cache. Null means the cell has no picture
// or it could not be made, and the delegate then draws the plain cell.
QImage PropertyGridDialog::cellPicture(int row, int col, const QSize& cell) {
    if (row < 0 || row >= static_cast<int>(grid_.rows().size()) || cell.isEmpty()) return {};
    const g::CellView& v = grid_.rows()[row].cells[col];
    if (v.picture == g::CellView::Picture::None || v.grey) return {};
    // Object 12 in column 5 with a cell of 80 by 20 has the key "12/5/80x20". A resized column
    // makes a new entry; showRow() and fillGrid() remove the old ones.
    const QString key = QStringLiteral("%1/%2/%3x%4")
                            .arg(grid_.rows()[row].drawNo)
                            .arg(col)
                            .arg(cell.width())
                            .arg(cell.height());
    if (auto it = pictures_.constFind(key); it != pictures_.constEnd()) return *it;
    const g::RowProp p = grid_.read(row);
    const document::Document* doc = grid_.gridContext().doc;
    // The picture box: 0.8 of the cell; a billboard's picture is as high as the row and as
    // wide as its proportions make it (narrowed to the cell, proportions kept).
    int w = std::max(1, cell.width() * 8 / 10), h = std::max(1, cell.height() * 8 / 10);
    if (v.picture == g::CellView::Picture::Billboard) {
        // A picture number missing from the document's list gives no picture.
        if (!doc || !doc->TextureList.contains(p.GazouNo)) return {};
        platform::Image picture;
        const auto& bytes = doc->TextureList(p.GazouNo).GazouData.elements();
        if (draw::Load_PictureBytes(*codec_, picture, {bytes.data(), bytes.size()},
                                    draw::kSmallPictureSide) != -1 ||
            picture.width <= 0 || picture.height <= 0)
            return {};
        // A picture of 64 by 32 in a cell of 100 by 42 gets height 40 and width 80. In a cell only
        // 62 wide it is cut to 60, and the height follows to 30.
        h = std::max(1, cell.height() - 2);
        w = std::max(1, h * picture.width / picture.height);
        if (w > cell.width() - 2) {
            w = std::max(1, cell.width() - 2);
            h = std::max(1, w * picture.height / picture.width);
        }
    }
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    platform::QtCanvas canvas(w, h, dpi);
    // Drawn in twips, as the pictures are laid out.
    const double tw = w * 1440.0 / dpi, th = h * 1440.0 / dpi;
    canvas.setScale(0, 0, tw, th);
    // A failed drawing is not cached and is tried again at the next repaint.
    if (!g::DrawCellPicture(canvas, p, col, tw, th, doc, codec_.get())) return {};
    const QImage* image = canvas.image();
    if (!image) return {};
    // A copy of its own, because the canvas and its image end with this method.
    QImage out = image->copy();
    pictures_.insert(key, out);
    return out;
}

// Sets or clears the marks in the column under the cursor for all rows. The buttons go on without
// asking the core.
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

// Begins a paste whose end row is given by the next click. Until eventFilter() or Esc ends it,
// busy_ keeps edits, menus, searches and commits away.
void PropertyGridDialog::startRangePaste() {
    if (busy_ || model_.row() < kFixed) return;
    pasteCol_ = model_.col();
    // Kept as a core row, while the mark below works in model rows.
    pasteRow_ = model_.row() - kFixed;
    busy_ = true;
    // While it waits, the rows from here to the row under the pointer are marked.
    pasteMark_.start(model_, pasteCol_, model_.row());
    // Without tracking, Qt sends move events only while a button is held, and the mark could not
    // follow the pointer.
    table_->viewport()->setMouseTracking(true);
}

// Takes the mark away and frees the grid. pasteCol_ of -1 means no paste is waiting; eventFilter()
// and keyPressEvent() go by it.
void PropertyGridDialog::cancelRangePaste() {
    pasteMark_.end(model_);
    busy_ = false;
    pasteCol_ = -1;
}

void PropertyGridDialog::endRangePaste(int gridRow) {
    if (pasteCol_ < 0) return;
    // Copied before cancelRangePaste() resets the member. The waiting state ends on every path,
    // even when the click fell on a heading row and nothing is pasted.
    const int col = pasteCol_;
    cancelRangePaste();
    if (gridRow < kFixed) return;
    // The clicked row may lie above the starting one; both are handed to the core as they are.
    grid_.rangePaste(col, pasteRow_, gridRow - kFixed);
    for (int r = 0; r < static_cast<int>(grid_.rows().size()); ++r) showRow(r);
    setButtons(grid_.okEnabled());
}

// Fits the menu to the current cell and tells whether to show it. The check commands appear only
// in the 指定 and 表示 columns, and the first is renamed to suit the column.
bool PropertyGridDialog::prepareMenu() {
    if (busy_) return false;
    const int row = model_.row() - kFixed, col = model_.col();
    if (!grid_.menuOffered(row, col)) return false;
    const bool checks = col == g::ColSel || col == g::ColShow;
    menuCheck_[0]->setText(QString::fromUtf8(col == g::ColSel ? "全指定" : "全表示"));
    for (QAction* a : {menuCheck_[0], menuCheck_[1], menuSeparator_}) a->setVisible(checks);
    const bool paste = grid_.canRangePaste(row, col);
    menuEdit_[2]->setEnabled(paste);
    menuEdit_[3]->setEnabled(paste);
    return true;
}

void PropertyGridDialog::showMenu(const QPoint& global) {
    if (prepareMenu()) menu_->exec(global);
}

void PropertyGridDialog::pasteCell() {
    if (busy_ || model_.row() < kFixed) return;
    const int row = model_.row() - kFixed, col = model_.col();
    if (!grid_.canRangePaste(row, col)) return;
    // A range of one row, so a single paste follows the same rules as a range.
    grid_.rangePaste(col, row, row);
    showRow(row);
    setButtons(grid_.okEnabled());
}

bool PropertyGridDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_->viewport() && pasteCol_ >= 0 && event->type() == QEvent::MouseMove) {
        const auto* me = static_cast<QMouseEvent*>(event);
        const QModelIndex index = table_->indexAt(me->position().toPoint());
        // The mark moves only while the pointer is over the column being pasted; elsewhere it
        // stays at its last row.
        if (index.isValid() && qtModel_->gridCol(index) == pasteCol_)
            pasteMark_.pointAt(model_, qtModel_->gridRow(index));
        // The move goes on to the view as usual; only the press below is swallowed.
        return false;
    }
    if (watched == table_->viewport() && pasteCol_ >= 0 &&
        event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        const QModelIndex index = table_->indexAt(me->position().toPoint());
        // The right button, or a click beside the cells, gives the paste up. Any other click ends
        // it at the clicked row, whichever column it is in.
        if (me->button() == Qt::RightButton || !index.isValid()) {
            cancelRangePaste();
        } else {
            endRangePaste(qtModel_->gridRow(index));
        }
        // Kept from the view, so that the click that ends the paste does not move the cursor too.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PropertyGridDialog::keyPressEvent(QKeyEvent* e) {
    // Esc gives up only the waiting paste; passed on to QDialog it would close the whole window.
    if (e->key() == Qt::Key_Escape && pasteCol_ >= 0) {
        cancelRangePaste();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace plenova::dialogs
