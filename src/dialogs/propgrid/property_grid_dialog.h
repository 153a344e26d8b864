#pragma once
// The object property grid window ("オブジェクト  プロパティ一覧設定"): the search frame
// ("一覧表示条件"), the grid of the objects of the current page, its cell menu (check all, copy
// a cell, paste it over a range of rows), and OK / 適用 / ｷｬﾝｾﾙ. The rules live in the core's
// PropertyGrid; this window shows its rows in a grid view and passes the user's edits on.

#include <QDialog>
#include <QHash>
#include <QImage>
#include <functional>
#include <memory>

#include "platform/grid_model.h"
#include "properties/dialog_port.h"
#include "properties/grid/grid_frame.h"
#include "properties/grid/property_grid.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;

namespace plenova::platform {
class QtGridModel;
class QtImageCodec;
}  // namespace plenova::platform

namespace plenova::dialogs {

class PropertyGridDialog : public QDialog, private platform::GridEditEvents {
    Q_OBJECT

  public:
    // `search` holds the conditions handed in and receives them back on OK and ｷｬﾝｾﾙ.
    PropertyGridDialog(properties::grid::PropertyGrid::Env env,
                       properties::PropertyDialogs& dialogs,
                       properties::grid::SearchConditions& search, bool view3D,
                       QWidget* parent = nullptr);
    ~PropertyGridDialog() override;

    // The window's size in twips: handed in (both above 0: the window opens with it) and
    // following every resize to at least the design size in that direction.
    std::int32_t meWidth = 0, meHeight = 0;

    properties::grid::PropertyGrid& core() { return grid_; }
    platform::GridModel& gridModel() { return model_; }
    QTableView* table() const { return table_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* applyButton() const { return apply_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* searchButton() const { return find_; }
    QCheckBox* siteiCheck() const { return siteiCheck_; }
    QLabel* messageLabel() const { return message_; }

    // The first fill runs when the window is first shown (with its progress frame); before
    // that, this fills it at once.
    void ensureFilled();
    // Fills the grid from the search frame (the "検索" button).
    void search();
    // "ﾚﾍﾞﾙﾘｽﾄ".
    void levelList();
    QPushButton* levelListButton() const { return levelList_; }
    // The progress frame: counter "(k/ N)", bar, "中断" (or "閉じる" on an empty page), the
    // explanation shown at the first fill, and the message label.
    QFrame* progressFrame() const { return progress_; }
    QPushButton* readCancelButton() const { return readCancel_; }
    // What the frame showed during the last fill: its counter texts and whether the
    // explanation was visible.
    const QStringList& progressTexts() const { return progressTexts_; }
    bool explanationShownAtLastFill() const { return explainedLast_; }
    // The picture of a cell (colour swatch, font sample, billboard picture) for a cell of the
    // given size in pixels; null when the cell shows none.
    QImage cellPicture(int row, int col, const QSize& cell);
    // The cell menu's commands on the current cell.
    void checkAll(bool on);
    void copyCell();
    // Starts the range paste at the current cell; the next click on a row of the column ends it
    // there (Esc or the right button cancels). While it waits, the rows from its start to the
    // row under the pointer are marked light cyan in its column.
    void startRangePaste();
    void endRangePaste(int gridRow);
    void cancelRangePaste();
    // "セル 貼り付け(&P)": the copied cell into the current row only. The menu carries it but
    // never shows it.
    void pasteCell();
    // The cell menu ("MnuEdit") as it was last offered: its actions are named MenuCheck_0,
    // MenuCheck_1, MenuEdit_1, MenuEdit_2 and MenuEdit_3.
    QMenu* cellMenu() const { return menu_; }
    // Prepares the cell menu for the current cell; false when none is offered there.
    bool prepareMenu();

    // The highlighted row (grid row, -1 for none) and the colours under it.
    const properties::grid::RowHighlight& highlight() const { return highlight_; }
    // The green lines drawn around the level columns since the last fill.
    const std::vector<properties::grid::FrameLine>& frameLines() const { return frameLines_; }

    void done(int r) override;

  signals:
    // After every 適用 (the caller repaints the plan or the 3D view).
    void applied();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool beforeEdit(int r, int c) override;
    void afterEdit(int r, int c) override;
    void cellButton(int r, int c) override;
    void fillGrid();
    void layOut();
    void showRow(int row);
    void setButtons(bool on);
    void readSearchFrame();
    void writeSearchFrame();
    void commit(bool apply);
    void showMenu(const QPoint& global);
    void fitColumns();
    int widthOfCC() const;  // the width of "CC" in the dialog's font
    void fitWindowWidth();

    properties::grid::PropertyGrid grid_;
    properties::PropertyDialogs& dialogs_;
    properties::grid::SearchConditions& handedIn_;
    platform::GridModel model_;
    std::unique_ptr<platform::QtGridModel> qtModel_;
    bool busy_ = false;
    bool filled_ = false;   // the first fill ran
    bool sized_ = false;    // the handed-in size was applied
    bool filling_ = false;  // a fill is running ("中断" acts)
    bool cancelFill_ = false;
    bool emptyPage_ = false;  // the page has no objects: "閉じる" closes
    bool explainedLast_ = false;
    QStringList progressTexts_;
    std::unique_ptr<platform::QtImageCodec> codec_;
    QHash<QString, QImage> pictures_;  // by row's draw-order number, column and size
    int pasteCol_ = -1, pasteRow_ = -1;
    properties::grid::RowHighlight highlight_;
    properties::grid::RangePasteMark pasteMark_;
    std::vector<properties::grid::FrameLine> frameLines_;

    QTableView* table_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction *menuCheck_[2] = {nullptr, nullptr}, *menuSeparator_ = nullptr,
            *menuEdit_[4] = {nullptr, nullptr, nullptr, nullptr};
    QCheckBox *siteiCheck_ = nullptr, *viewCheck_ = nullptr, *nameCheck_ = nullptr,
              *levelCheck_ = nullptr;
    QRadioButton *siteiOn_ = nullptr, *siteiOff_ = nullptr, *viewOn_ = nullptr, *viewOff_ = nullptr,
                 *andMode_ = nullptr, *orMode_ = nullptr;
    QLineEdit* keywords_ = nullptr;
    QComboBox *names_ = nullptr, *levels_ = nullptr;
    QPushButton *find_ = nullptr, *ok_ = nullptr, *apply_ = nullptr, *cancel_ = nullptr;
    QLabel* message_ = nullptr;
    QFrame* progress_ = nullptr;
    QLabel *counter_ = nullptr, *explain_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QPushButton *readCancel_ = nullptr, *levelList_ = nullptr;
};

}  // namespace plenova::dialogs
