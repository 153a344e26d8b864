#pragma once
// Mirrors the tool model into Qt: the menu bar, the docked tool bars and the pop-up menus of
// the main window. Every copy of a tool in a band becomes one QAction (combo and edit boxes in
// tool bars become widgets); state changes of the model reach the widgets through the model's
// observer, and what the user does reaches the model's user entry points, so a click arrives
// at the one dispatch function by the tool's name.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "platform/tool_model.h"

class QAction;
class QMainWindow;
class QMenu;
class QSpacerItem;
class QToolBar;
class QWidget;

namespace plenova::app {

class ToolBarBinding : public QObject, public platform::ToolObserver {
  public:
    // `modeRows`, when given, is the window's area for the bands of the further dock rows of the
    // top (those that come and go with the input mode and the selection): an area of its own
    // above the views, so that these bands move neither the top rows nor the side columns.
    // Without it they follow the first rows in the top tool bar area.
    ToolBarBinding(platform::ToolModel& model, QMainWindow* window, QWidget* modeRows = nullptr);
    ~ToolBarBinding() override;

    // The pop-up menu of a band (built on first use); nullptr for a band that does not exist.
    QMenu* menuOf(int band);
    QMenu* menuOf(std::string_view bandName);
    // The action of one copy; nullptr when none was made.
    QAction* actionOf(platform::ToolAddress at) const;
    // The box of one copy in its tool bar (combo box, line edit or label), in whichever of its
    // band's rows it stands; nullptr for a tool without one.
    QWidget* widgetOf(platform::ToolAddress at) const;
    QToolBar* toolBarOf(int band) const;
    // Opens a drop-down's band as the user's click on that copy does (the band's opening
    // events run; the menu is not shown).
    void openDropDown(platform::ToolAddress at);
    // Lays out the bands' rows now when a layout is pending, and lets the window place its
    // parts around them at once (as they stand once the events of the moment are handled).
    void settleRows();
    // The mode bands' rows keep the room of bands that went with the selection, so that the
    // plan stays where it is between the clicks of one input mode; once the tools have been
    // refreshed in a new input mode (or view), as `inputMode` names it, they give that room up.
    void setInputModeSource(std::function<std::string()> inputMode) {
        inputMode_ = std::move(inputMode);
    }

    // ToolObserver
    void toolChanged(platform::ToolAddress where, platform::ToolProperty what) override;
    void bandChanged(int band, platform::BandProperty what) override;
    void popupRequested(int band, int x, int y) override;
    void layoutRequested() override;

  private:
    struct Item {
        QPointer<QAction> action;
        QPointer<QWidget> widget;  // combo box, line edit or label in a tool bar
    };
    struct BandView {
        QPointer<QMenu> menu;
        QPointer<QToolBar> bar;
        // The band's further tool bars when its tools take more than one row: the tools run on
        // from `bar` through these, in order.
        std::vector<QPointer<QToolBar>> more;
        // The tool window of a floating band, holding its rows (`bar`, then `more`); null while
        // the band is docked.
        QPointer<QWidget> floater;
        std::vector<Item> items;
        bool menuBar = false;
        bool inModeRows = false;  // its rows stand in the mode rows' area
    };

    void buildBand(int band);
    void fillMenu(int band, QMenu* menu);
    void fillToolBar(int band, QToolBar* bar);
    void fillMenuBar(int band);
    QAction* makeAction(int band, int index, QObject* parent);
    void applyState(int band, int index, platform::ToolProperty what);
    void applyAll(int band, int index);
    void placeToolBar(int band);
    // A band with a floating position (left or top at least 1) floats there as a tool window.
    void floatToolBar(int band);
    // A floating band's tools in as many rows as the width of floatingRoom() needs (only its
    // shown tools count), the window sized to them and kept inside that room.
    void fitFloatingRows(int band);
    // Where floating bands stand: the part of the window the docked bands leave (over the views
    // and the page tabs), on the screen's free area; the screen's free area while the window is
    // not shown.
    QRect floatingRoom() const;
    // Moves a shown floating band's window wholly into floatingRoom() (as far as it fits).
    void keepFloaterInside(int band);
    // The length of a docked band's tool bar along its side with all its tools, shown or not.
    int fullLength(QToolBar* bar, bool across) const;
    // A band of the mode rows' area leaves it (to be docked at a side or to float).
    void leaveModeRows(int band);
    // The bands of the further top rows laid out in the mode rows' area, rows `room` wide.
    void layOutModeRows(const std::vector<int>& bands, int room);
    // The model keeps the place where a floating band's window now stands.
    void notePosition(int band);
    // The docked bands of each side laid out in rows: by their dock row, and a row that would
    // not fit the window's width (height on the left and right) wraps onto a further row, so
    // that no tool of a shown band is hidden in a tool bar's overflow menu; then the floating
    // bands in the room left. Asked for after every change that alters a band's size; done once
    // the events of the moment are handled.
    void requestRows();
    void layOutRows();
    // The band's tools spread over as many tool bars as rows (`across`) or columns of `room`
    // pixels they need; the bars in order. Hidden tools keep their room too, unless `shownOnly`.
    std::vector<QToolBar*> splitBand(int band, int room, bool shownOnly = false,
                                     bool across = true);
    // Gives a drop-down tool's button in `bar` its behaviour (after the action moved there).
    void setUpButton(QToolBar* bar, QAction* action);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Remembers the drop-down copy a shared band is being opened from.
    void noteOpener(platform::ToolAddress at);
    // Tab in a box of a tool bar reaches the model as its key.
    void watchTab(QWidget* box, platform::ToolAddress at);

    platform::ToolModel& model_;
    QMainWindow* window_;
    QPointer<QWidget> modeRows_;
    std::vector<BandView> bands_;
    int depth_ = 0;           // guards against bands that open each other
    bool movingBar_ = false;  // a floating band is being placed from the model
    bool rowsPending_ = false;
    // The rows last laid out on each side: the bars in order, nullptr where a new row begins.
    std::vector<QToolBar*> rows_[4];
    std::vector<QToolBar*> modeRowsLaid_;  // the same for the mode rows' area
    int modeRoom_ = 0;                     // the height the mode rows' area keeps
    std::vector<std::pair<QPointer<QToolBar>, int>> modeWidths_;  // the width each bar keeps
    std::vector<std::pair<QPointer<QToolBar>, QSpacerItem*>> modeGaps_;  // the room after each
    QSize modeRoomFor_;                    // the window's size it was kept for
    std::function<std::string()> inputMode_;
    std::string modeRoomMode_;      // the input mode it was kept in
    bool releaseModeRoom_ = false;  // a new input mode's tools were refreshed
};

}  // namespace plenova::app
