/*
 * Shows the levels of the selected objects beside the levels they would be copied to, lets the
 * user shift the labels, and then runs the copy. LevSet collects the source levels and builds g_,
 * the state that the moves, the checks and the copy share; SetFlex writes g_ out to the grid
 * widget. A move changes g_ first and then redraws the whole grid, so the widget never holds
 * anything that g_ lacks. Cursor changes come back through currentChanged, with inCurrent_ keeping
 * the dialog's own selections from re-entering it. Confirming passes through the check of g_, then
 * the options, then the copy, and a refusal at either of the first two leaves the dialog open.
 */
#include "dialogs/levels/dlg_v_copy.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "dialogs/dialog_helpers.h"
#include "dialogs/properties/dialog_pictures.h"
#include "platform/qt/qt_grid_model.h"
#include "platform/qt/qt_merged_header.h"

namespace plenova::dialogs {

namespace {
constexpr int32_t kLabelRowColour = 0xFFFFC0;
constexpr int32_t kWhite = 0xFFFFFF;
const QColor kShape1Colour(0, 0, 255);  // &H00FF0000
constexpr int kShape1Width = 2;

// A frame drawn over the view, letting the mouse through to the cells under it.
class CellFrame : public QWidget {
  public:
    explicit CellFrame(QWidget* parent) : QWidget(parent) {
        setObjectName("Shape1");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // No background is painted, so the text of the cell under the frame stays readable.
        setAttribute(Qt::WA_NoSystemBackground);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPen pen(kShape1Colour, kShape1Width);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The pen is centred on its path, so the rectangle is drawn half a pen width inside the
        // widget. For a 100 × 20 cell it runs from (1, 1) to (99, 19), and the 2 pixel line covers
        // 0 to 2 and 98 to 100; drawn on the edge itself, half of it would be clipped.
        p.drawRect(QRectF(rect()).adjusted(kShape1Width / 2.0, kShape1Width / 2.0,
                                           -kShape1Width / 2.0, -kShape1Width / 2.0));
    }
};
}  // namespace

using platform::GridModel;

bool DlgVCopyPorts::openLevelList(QWidget*) {
    return false;
}

bool DlgVCopyPorts::askOptions(QWidget*, levels::LevelCopyOptions&) {
    return false;
}

// Null falls back to the built-in defaults, so ports_ can be called without a test. The object is
// not owned and must outlive its use by this dialog.
void DlgVCopy::registerPorts(DlgVCopyPorts* ports) {
    ports_ = ports ? ports : &noPorts_;
}

// Builds the widgets only; the grid has no contents and the view no model until the first SetFlex.
// The workspace, clip commands, services and ui are kept by reference and must outlive the dialog.
DlgVCopy::DlgVCopy(plan::Workspace& ws, plan::edit::ClipCommands& clip,
                   const plan::edit::EditServices& services, platform::Ui& ui, QWidget* parent)
    : QDialog(parent), ws_(ws), clip_(clip), services_(services), ui_(ui) {
    FixedSize(*this);  // a fixed dialog: no maximise
    setWindowTitle(Q("レベルリスト対応コピー"));
    auto* v = new QVBoxLayout(this);
    auto* label = new QLabel(
        Q("コピー元のオブジェクトのレベル(レベルリスト)を変更して、同じ水平位置にコピーし"
          "ます。"),
        this);
    label->setObjectName("Label1_0");
    label->setWordWrap(true);
    v->addWidget(label);
    auto* body = new QHBoxLayout;
    table_.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_.view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Key presses arrive at the view itself but mouse presses at its viewport, so eventFilter is
    // installed on both.
    table_.view->installEventFilter(this);
    // The header's line breaks show and the source heading spans two columns.
    platform::QtMergedHeader::install(*table_.model, table_.view);
    body->addWidget(table_.view, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(Q("移動"), this));
    const char* arrows[2] = {"↑", "↓"};
    for (int i = 0; i < 2; ++i) {
        move_[i] = new QPushButton(Q(arrows[i]), this);
        move_[i]->setObjectName(QStringLiteral("Command2_%1").arg(i));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter pressed in
        // the grid would then click one of them.
        move_[i]->setAutoDefault(false);
        // Index 0 is up and 1 is down; currentChanged enables the two buttons by the same order.
        connect(move_[i], &QPushButton::clicked, this, [this, i] { moveLabel(i == 0); });
        side->addWidget(move_[i]);
    }
    side->addStretch();
    auto* example = new QGroupBox(Q("コピー例"), this);
    example->setObjectName("Frame1");
    auto* picture = new CanvasPicture("PictureExample", 110, 110, example);
    picture->setDrawing(DrawLevelCopyExample);
    (new QVBoxLayout(example))->addWidget(picture);
    side->addWidget(example);
    body->addLayout(side);
    v->addLayout(body, 1);
    v->addWidget(new QLabel(Q("(※「ペン」オブジェクトはコピーされません。)"), this));
    auto* buttons = new QHBoxLayout;
    auto* levelsButton = new QPushButton(Q("レベルリスト登録..."), this);
    levelsButton->setObjectName("PushLevelList");
    auto* ok = new QPushButton(Q("OK"), this);
    ok->setObjectName("Command1_0");
    auto* cancel = new QPushButton(Q("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName("Command1_1");
    for (QPushButton* b : {levelsButton, ok, cancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    v->addLayout(buttons);
    connect(levelsButton, &QPushButton::clicked, this, &DlgVCopy::pushLevelList);
    connect(ok, &QPushButton::clicked, this, &DlgVCopy::confirm);
    connect(cancel, &QPushButton::clicked, this, [this] {
        Ok = 0;
        reject();
    });
    connect(table_.view, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // The heading is not part of the model, so model row 0 is grid row 1: a double click on
        // the target cell of the topmost row opens the level list.
        if (index.row() == 0 && index.column() == 2) pushLevelList();
    });
    // The pop-up menu opens on a press of any mouse button on a label (below).
    table_.view->setContextMenuPolicy(Qt::PreventContextMenu);
    table_.view->viewport()->installEventFilter(this);
    moveMenu_ = new QMenu(Q("移動"), this);
    moveMenu_->setObjectName("mnuMove");
    QAction* up = moveMenu_->addAction(Q("↑上へ移動"), this, [this] { moveLabel(true); });
    up->setObjectName("menuRowMove_0");
    QAction* down = moveMenu_->addAction(Q("↓下へ移動"), this, [this] { moveLabel(false); });
    down->setObjectName("menuRowMove_1");
    // The frame over the current label follows the cursor, the scrolling and the widths.
    shape1_ = new CellFrame(table_.view->viewport());
    shape1_->hide();
    for (QScrollBar* bar :
         {table_.view->verticalScrollBar(), table_.view->horizontalScrollBar()})
        // After the view has scrolled its contents (which moves the frame along).
        connect(bar, &QScrollBar::valueChanged, this,
                [this] { QTimer::singleShot(0, this, [this] { placeShape1(); }); });
    connect(table_.view->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { placeShape1(); });
    connect(table_.view->verticalHeader(), &QHeaderView::sectionResized, this,
            [this] { placeShape1(); });
    grid_.setEditable(false);
    resize(460, 480);
}

DlgVCopy::~DlgVCopy() = default;

// Builds g_ afresh from the page and the selection, so labels moved before are back at their
// starting places. Without a current page nothing changes and loaded_ stays as it was. sources_ is
// kept because the copy itself needs it again in confirm.
void DlgVCopy::LevSet() {
    const document::Document& doc = ws_.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    sources_ = levels::SourceLevels(doc.curPage(), ws_.SelectObjects);
    g_ = levels::BuildLevelCopyGrid(doc.curPage(), sources_);
    SetFlex();
}

// Writes all of g_ to the grid, then sets the widths, the cursor, the buttons and the frame.
// inCurrent_ stays set throughout, because the rebuilding moves the view's cursor, and
// currentChanged would otherwise store a passing row as the current one in g_.
void DlgVCopy::SetFlex() {
    const document::PageData& page = ws_.document().curPage();
    inCurrent_ = true;
    grid_.setRedraw(false);
    grid_.setRows(0);
    grid_.setCols(3);
    grid_.setRows(g_.rows());
    grid_.setFixedRows(1);
    grid_.setFixedCols(0);
    // The source heading spans the label and arrow columns: both hold it, the header merges
    // them.
    grid_.setTextMatrix(0, 0, "コピー元のオブジェクトの\rレベル");
    grid_.setTextMatrix(0, 1, "コピー元のオブジェクトの\rレベル");
    grid_.setTextMatrix(0, 2, "コピーされたオブジェクトの\rレベル");
    grid_.setColAlignment(1, GridModel::Align::Center);
    for (int r = 1; r < g_.rows(); ++r) {
        // A label holds the number of a source level, or kNoLabel for a row without one. Level 0
        // and a number the page does not contain both read "G.L.", and testing contains first
        // keeps a missing level from being looked up.
        const int16_t source = g_.label[r];
        const bool labelled = source != levels::kNoLabel;
        std::string name;
        if (labelled)
            name = source == 0 || !page.Kai.contains(source) ? std::string("G.L.")
                                                             : page.Kai(source).KaiName;
        grid_.setTextMatrix(r, 0, name);
        grid_.setTextMatrix(r, 1, labelled ? "→" : "");
        grid_.setTextMatrix(r, 2, levels::LevelCopyRowText(page, g_, r));
        grid_.setBackColor(r, 0, r, 2, labelled ? kLabelRowColour : kWhite);
        // The labels bold; the target cell of a label bold too.
        grid_.setFontBold(r, 0, r, 1, true);
        grid_.setCellFontBold(r, 2, labelled);
    }
    // Rows 2 × the height of "C", the header 3 ×.
    const QFontMetrics fm = fontMetrics();
    // The grid takes row heights in twips, 1440 to the inch, while the header below takes pixels.
    // At 96 dpi a pixel is 15 twips, so a font 16 pixels high gives rows of 2 × 16 × 15 = 480
    // twips.
    const double twipsPerPx = 1440.0 / logicalDpiY();
    for (int r = 1; r < g_.rows(); ++r)
        grid_.setRowHeight(r, static_cast<int>(std::lround(2 * fm.height() * twipsPerPx)));
    table_.view->horizontalHeader()->setFixedHeight(3 * fm.height());
    grid_.select(g_.current, 0, g_.current, 0);
    grid_.setRedraw(true);
    // Done once, although SetFlex runs again after each move: a second connection would call
    // currentChanged twice per cursor change. The model has to be attached first, since the
    // selection model connected here comes into being with it.
    if (!loaded_) {
        table_.model->attachView(table_.view);
        connect(table_.view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this] { currentChanged(); });
        loaded_ = true;
    }
    // Widths to the contents, then the arrow column 5 × the width of "C" and the label column
    // at least as wide as the target column.
    table_.view->resizeColumnsToContents();
    // The fixed widths must follow the fitting to the contents, which would overwrite them. With
    // contents of 90 and 140 pixels in the outer columns, the label column ends up 140 wide.
    table_.view->setColumnWidth(1, 5 * fm.horizontalAdvance(QLatin1Char('C')));
    table_.view->setColumnWidth(
        0, std::max(table_.view->columnWidth(0), table_.view->columnWidth(2)));
    // The flag has to be cleared before the call, which would otherwise return at once and leave
    // the buttons and the frame as they were for the previous state.
    inCurrent_ = false;
    currentChanged();
}

// g_.current counts the heading as row 0 and the model does not, hence the minus one: grid row 3
// is model row 2. An invalid or hidden cell gives an empty rectangle and hides the frame. The
// frame is a child of the viewport, so the rectangle from visualRect fits it unconverted.
void DlgVCopy::placeShape1() {
    const QModelIndex index = table_.model->index(g_.current - 1, 0);
    const QRect cell = table_.view->visualRect(index);
    if (!index.isValid() || cell.isEmpty()) {
        shape1_->hide();
        return;
    }
    shape1_->setGeometry(cell);
    shape1_->show();
    shape1_->raise();
    shape1_->update();
}

// Hands the cursor's row to g_, which settles the row that counts as current, and then brings the
// cursor, the buttons, the scrolling and the frame into line with it.
void DlgVCopy::currentChanged() {
    if (inCurrent_) return;
    inCurrent_ = true;
    levels::SetLevelCopyCurrent(g_, grid_.row());
    // The cursor is put back when g_ settled on another row or when it stands in the target
    // column: from column 2 it returns to column 0 of the current row. This selection signals
    // currentChanged again, which inCurrent_ stops.
    if (grid_.row() != g_.current || grid_.col() > 1) grid_.select(g_.current, 0, g_.current, 0);
    move_[0]->setEnabled(levels::CanMoveLabelUp(g_));
    move_[1]->setEnabled(levels::CanMoveLabelDown(g_));
    // Scrolling comes before the frame is placed, because the cell's rectangle depends on the
    // scroll position.
    if (const QModelIndex at = table_.model->index(g_.current - 1, 0); at.isValid())
        table_.view->scrollTo(at);
    placeShape1();
    inCurrent_ = false;
}

// A grid already filled by LevSet is kept, together with its moved labels. To take up a new
// selection for a later showing, call LevSet first.
int DlgVCopy::exec() {
    if (!loaded_) LevSet();
    return QDialog::exec();
}

// The move is not tested here: the buttons and menu items are disabled when it is impossible, and
// the key filter asks before it calls. A new caller should ask CanMoveLabelUp or CanMoveLabelDown
// as well.
void DlgVCopy::moveLabel(bool up) {
    if (up)
        levels::MoveLabelUp(g_);
    else
        levels::MoveLabelDown(g_);
    SetFlex();
}

// After a changed list the grid is rebuilt and the moves made so far are dropped; after a cancel
// they stay.
void DlgVCopy::pushLevelList() {
    if (ports_->openLevelList(this)) LevSet();
    currentChanged();
}

// Ok is set to -1 in advance and returned to 0 on both refusals, so the caller finds -1 only when
// the copy has been run.
void DlgVCopy::confirm() {
    Ok = -1;
    const document::Document& doc = ws_.document();
    auto map = levels::CheckLevelCopy(g_, doc.curPage().KaiCount, ui_);
    if (!map) {
        Ok = 0;
        SetFlex();
        // The dialog stays open on the refused label: the grid takes the keys again, so that
        // Shift+Up and Shift+Down move the label at once.
        table_.view->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The options dialog works on a copy, so cancelling it leaves the remembered options alone.
    // The first time, the colour offered is the plan's current one; after a confirmed round it is
    // the colour chosen last.
    levels::LevelCopyOptions options = options_;
    if (!optionsRemembered_) options.CopyPaintColor = ws_.input.Cur.CurPCr;
    if (!ports_->askOptions(this, options)) {
        Ok = 0;
        return;  // the dialog stays open
    }
    options_ = options;
    optionsRemembered_ = true;
    // The copy runs before the dialog closes, so it is finished when exec returns.
    levels::RunLevelCopy(ws_, clip_, services_, ui_, g_, sources_, *map, options_);
    accept();
}

// The item order is that of the constructor, up and then down. The result is false when the label
// can move neither way, and the menu is then not opened.
bool DlgVCopy::prepareMoveMenu() {
    const QList<QAction*> items = moveMenu_->actions();
    const bool up = levels::CanMoveLabelUp(g_), down = levels::CanMoveLabelDown(g_);
    items[0]->setEnabled(up);
    items[1]->setEnabled(down);
    return up || down;
}

bool DlgVCopy::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_.view->viewport() && event->type() == QEvent::MouseButtonPress) {
        // The press moves the cursor first (the view takes it); then, on a label in the first
        // two columns, the menu opens where the press was.
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPoint at = press->position().toPoint();
        const QModelIndex index = table_.view->indexAt(at);
        // Model row 2 is grid row 3, so g_.label is read one further on; the comparison with
        // g_.rows() keeps that index in range.
        if (index.isValid() && index.column() <= 1 && index.row() + 1 < g_.rows() &&
            g_.label[index.row() + 1] != levels::kNoLabel) {
            // The zero timer opens the menu after the view has handled the press. By then the
            // pressed label is the current one, and the items are enabled for it rather than for
            // the label before.
            QTimer::singleShot(0, this, [this, global = table_.view->viewport()->mapToGlobal(at)] {
                if (prepareMoveMenu()) moveMenu_->exec(global);
            });
        }
        return false;
    }
    if (watched == table_.view && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A label that cannot move lets the key through, and the view then treats Shift+Up or
        // Shift+Down as its own cursor key.
        if (key->modifiers() & Qt::ShiftModifier) {
            if (key->key() == Qt::Key_Up && levels::CanMoveLabelUp(g_)) {
                moveLabel(true);
                return true;
            }
            if (key->key() == Qt::Key_Down && levels::CanMoveLabelDown(g_)) {
                moveLabel(false);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace plenova::dialogs
