/*
 * Shows the value names of one category at a time in a grid under a tab bar, while the
 * CategoryEditor core holds the data and decides what is allowed. The constructor loads the core
 * first, then builds the tabs, the grid model and the buttons from it. Buttons, menu items and the
 * handled keys all end in run(), which lets the core act and then colours the rows and fits the
 * name column again. Text typed into a cell comes back through beforeEdit and afterEdit instead.
 */
#include "dialogs/propgrid/category_editor_dialog.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"
#include "platform/qt/qt_grid_model.h"

namespace plenova::dialogs {

using Editor = properties::grid::CategoryEditor;
using platform::GridModel;

namespace {

// One edit command; tip is both the caption and the tooltip of its button, menu the text with its
// access key.
struct EditItem {
    Editor::Action action;
    const char* tip;
    const char* menu;
};
// The order here is the order of the buttons and of the menu. Each action's value is also its
// index into edits_, so it must stay below 9.
constexpr EditItem kEdits[] = {
    {Editor::Delete, "削除", "削除(&D)"},
    {Editor::Cut, "切り取り", "切り取り(&T)"},
    {Editor::Copy, "コピー", "コピー(&C)"},
    {Editor::Paste, "貼り付け", "貼り付け(&P)"},
    {Editor::InsertRow, "1行挿入", "１行挿入(&I)"},
    {Editor::DeleteRow, "1行削除", "１行削除(&R)"},
    {Editor::RowUp, "1行上移動", "１行上移動(&U)"},
    {Editor::RowDown, "1行下移動", "１行下移動(&S)"},
};

// Exchanges the lowest and the third byte: 0x0000FF becomes 0xFF0000, the middle byte stays, and
// bits above the third byte are dropped.
int32_t GridColour(int32_t c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

}  // namespace

CategoryEditorDialog::CategoryEditorDialog(document::Document& doc, platform::Ui& ui,
                                           platform::Clipboard& clipboard, QWidget* parent)
    : QDialog(parent), editor_(doc, ui, clipboard) {
    setWindowTitle(QString::fromUtf8("分類リスト登録"));
    setFont(QFont(QString::fromUtf8("ＭＳ ゴシック"), 9));
    resize(420, 480);
    // Must come before the tabs and the grid model, which read their captions and rows from the
    // core.
    editor_.load();

    tabs_ = new QTabBar(this);
    for (int c = 1; c <= editor_.tabCount(); ++c) tabs_->addTab(Q(editor_.tabCaption(c)));
    // Connected after the tabs are added, so that the signal Qt sends for the first tab does not
    // reach the core. Tabs count from 0 and categories from 1: tab 0 chooses category 1.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int i) {
        editor_.chooseTab(i + 1);
        colourRows();
    });

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("Flex"));
    qtModel_ = std::make_unique<platform::QtGridModel>(editor_.grid());
    qtModel_->attachView(table_);
    // The row numbers five times "C" wide.
    table_->verticalHeader()->setMinimumWidth(
        5 * QFontMetrics(font()).horizontalAdvance(QLatin1Char('C')));
    // The filter sees the edit keys before the view can handle them itself.
    table_->installEventFilter(this);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_, &QTableView::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        for (const EditItem& e : kEdits) {
            if (e.action == Editor::InsertRow) menu.addSeparator();
            menu.addAction(QString::fromUtf8(e.menu), this, [this, a = e.action] { run(a); });
        }
        menu.exec(table_->viewport()->mapToGlobal(p));
    });
    editor_.grid().setEditEvents(this);

    auto* editRow = new QHBoxLayout;
    for (const EditItem& e : kEdits) {
        auto* b = new QPushButton(QString::fromUtf8(e.tip), this);
        b->setToolTip(QString::fromUtf8(e.tip));
        connect(b, &QPushButton::clicked, this, [this, a = e.action] { run(a); });
        edits_[e.action] = b;
        editRow->addWidget(b);
    }

    rename_ = new QPushButton(QString::fromUtf8("分類項目名変更"), this);
    rename_->setToolTip(QString::fromUtf8("分類名(タブ)を変更します。"));
    ok_ = new QPushButton(QString::fromUtf8("OK"), this);
    cancel_ = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
    connect(rename_, &QPushButton::clicked, this, [this] {
        editor_.rename();
        const int c = editor_.currentTab();
        // The caption is read back from the core, so the tab shows what the core holds whether or
        // not the name changed.
        if (c > 0) tabs_->setTabText(c - 1, Q(editor_.tabCaption(c)));
        table_->setFocus();
    });
    connect(ok_, &QPushButton::clicked, this, [this] {
        editor_.ok();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        editor_.cancel();
        reject();
    });
    const bool any = editor_.tabCount() > 0;
    rename_->setEnabled(any);
    // Slots of edits_ that no entry of kEdits fills stay null, hence the test.
    for (QPushButton* b : edits_)
        if (b) b->setEnabled(any);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(rename_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(editRow);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    colourRows();
}

CategoryEditorDialog::~CategoryEditorDialog() {
    // The view is a child deleted after the members, so it lets go of the model before qtModel_ is
    // destroyed.
    if (table_) table_->setModel(nullptr);
    // Closed without OK (the window's close box): the categories as they were.
    if (editor_.Ok != -1 && result() != QDialog::Accepted) editor_.cancel();
}

// Only the name column can be edited; the core then decides for the row.
bool CategoryEditorDialog::beforeEdit(int r, int c) {
    return c == 1 && editor_.beforeEdit(r);
}

void CategoryEditorDialog::afterEdit(int r, int) {
    editor_.afterEdit(r, editor_.grid().textMatrix(r, 1));
    fitNames();
}

QPushButton* CategoryEditorDialog::editButton(int action) const {
    return action >= 0 && action < 9 ? edits_[action] : nullptr;
}

void CategoryEditorDialog::run(Editor::Action action) {
    editor_.edit(action);
    colourRows();
}

// Row 0 is the heading. Free rows are painted white explicitly, because a row that was grey before
// an edit may now hold a name not in use.
void CategoryEditorDialog::colourRows() {
    GridModel& g = editor_.grid();
    for (int r = 1; r < g.rows(); ++r)
        g.setCellBackColor(r, 1,
                           editor_.rowInUse(r) ? GridColour(properties::grid::kCategoryInUseColor)
                                               : GridColour(0xFFFFFF));
    fitNames();
}

void CategoryEditorDialog::fitNames() {
    // The names' column fitted to them, at least twenty times "C" wide.
    qtModel_->fitColumn(1, 20 * QFontMetrics(font()).horizontalAdvance(QLatin1Char('C')));
}

bool CategoryEditorDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const auto mods =
            k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        // Delete alone deletes; with Shift, Ctrl or Alt it cuts. The letter keys need Ctrl alone,
        // so Ctrl+Shift+C goes on to the view.
        if (k->key() == Qt::Key_Delete) {
            run(mods ? Editor::Cut : Editor::Delete);
            return true;
        }
        if (mods == Qt::ControlModifier && k->key() == Qt::Key_X) return run(Editor::Cut), true;
        if (mods == Qt::ControlModifier && k->key() == Qt::Key_C) return run(Editor::Copy), true;
        if (mods == Qt::ControlModifier && k->key() == Qt::Key_V) return run(Editor::Paste), true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace plenova::dialogs
