#pragma once
// Mirrors the tool model into Qt: the menu bar, the docked tool bars and the pop-up menus of
// the main window. Every copy of a tool in a band becomes one QAction (combo and edit boxes in
// tool bars become widgets); state changes of the model reach the widgets through the model's
// observer, and what the user does reaches the model's user entry points, so a click arrives
// at the one dispatch function by the tool's name.

#include <QObject>
#include <QPointer>
#include <vector>

#include "platform/tool_model.h"

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QWidget;

namespace plenova::app {

class ToolBarBinding : public QObject, public platform::ToolObserver {
  public:
    ToolBarBinding(platform::ToolModel& model, QMainWindow* window);
    ~ToolBarBinding() override;

    // The pop-up menu of a band (built on first use); nullptr for a band that does not exist.
    QMenu* menuOf(int band);
    QMenu* menuOf(std::string_view bandName);
    // The action of one copy; nullptr when none was made.
    QAction* actionOf(platform::ToolAddress at) const;
    QToolBar* toolBarOf(int band) const;
    // Opens a drop-down's band as the user's click on that copy does (the band's opening
    // events run; the menu is not shown).
    void openDropDown(platform::ToolAddress at);

    // ToolObserver
    void toolChanged(platform::ToolAddress where, platform::ToolProperty what) override;
    void bandChanged(int band, platform::BandProperty what) override;
    void popupRequested(int band, int x, int y) override;

  private:
    struct Item {
        QPointer<QAction> action;
        QPointer<QWidget> widget;  // combo box, line edit or label in a tool bar
    };
    struct BandView {
        QPointer<QMenu> menu;
        QPointer<QToolBar> bar;
        std::vector<Item> items;
        bool menuBar = false;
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
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Remembers the drop-down copy a shared band is being opened from.
    void noteOpener(platform::ToolAddress at);

    platform::ToolModel& model_;
    QMainWindow* window_;
    std::vector<BandView> bands_;
    int depth_ = 0;           // guards against bands that open each other
    bool movingBar_ = false;  // a floating band is being placed from the model
};

}  // namespace plenova::app
