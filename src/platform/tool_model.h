#pragma once
// The tool bar of named tools behind every menu, tool bar and pop-up menu of the main window.
//
// The model keeps a master list of tools and a list of bands. A band (menu bar, docked tool bar
// or pop-up band) holds copies of master tools in order; a tool may stand in several bands.
// The program addresses tools only by name: in the master list (`tool(name)`) or inside one band
// (`band(name).tool(name)`). Names are case-sensitive.
//
// State and copies: every copy keeps its own state (caption, checked, ...). Setting a property
// through the master list sets it on the master tool and on every copy of it in the bands, so
// copies addressed through the master list share their state; setting it through one band
// changes that copy alone.
//
// A name missing from the layout is no error: a handle to a missing tool or band is empty, its
// setters do nothing and its getters give empty values (false, "", -1).
//
// Changes made by the program raise no tool events; they are reported to observers (the Qt
// binding mirrors the model into widgets). What the user does arrives through the `user...`
// entry points, which update the model and raise the events: a click reaches the one dispatch
// callback with the tool's name, the other events reach the ToolEventHandler.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plenova::platform {

enum class ToolKind { Button, DropDown, ComboBox, EditBox, Label };
enum class BandKind { MenuBar, ToolBar, Popup };

struct ComboEntry {
    std::string text;
    int32_t itemData = 0;
    bool operator==(const ComboEntry&) const = default;
};

// A tool's picture: an image of the front end's image list, or an icon the program drew itself
// (RGB pixels as R + 256·G + 65536·B, row by row from the top), with the colour that is drawn
// transparent.
struct ToolPicture {
    int imageId = -1;        // -1: no image of the image list
    int32_t maskColor = -1;  // -1: nothing transparent
    int width = 0;           // width and height of a drawn icon, 0 when none
    int height = 0;
    std::vector<int32_t> pixels;  // width·height values
    bool empty() const { return imageId < 0 && pixels.empty(); }
    bool operator==(const ToolPicture&) const = default;
};

// What the layout fixes about a master tool.
struct ToolDefinition {
    std::string name;         // case-sensitive; "" for an unnamed label shown by its caption
    std::string caption;      // "&" marks the access key
    std::string description;  // status-bar and tooltip text
    std::string category;     // group shown when the user customises the tool bar
    ToolKind kind = ToolKind::Button;
    std::string opens;  // drop-downs and menu headings: the band they open
};

// The state a tool or a copy of it carries.
struct ToolState {
    std::string caption;
    std::string description;
    std::string text;  // combo and edit boxes
    std::string tag;   // a value the program keeps beside the tool (the recent-file path)
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    ToolPicture picture;
    std::vector<ComboEntry> list;  // combo boxes
    int listIndex = -1;            // 0-based; -1 none
};

enum class ToolProperty {
    Caption,
    Description,
    Text,
    Tag,
    Checked,
    Enabled,
    Visible,
    Picture,
    List,
    ListIndex
};
enum class BandProperty { Visible, Caption, Position, DockRow, DockArea, Tools };

// Docking-area codes of a docked tool bar (the values the settings file stores for the input
// tool band).
inline constexpr int DockTop = 1;
inline constexpr int DockBottom = 2;
inline constexpr int DockLeft = 4;
inline constexpr int DockRight = 8;

// Where a tool sits: band -1 is the master list; index is the master index there, else the
// position of the copy in the band.
struct ToolAddress {
    int band = -1;
    int index = -1;
    bool operator==(const ToolAddress&) const = default;
};

class ToolModel;
class BandRef;

// A handle to a master tool or to one copy in a band, for immediate use: it is re-checked on
// every call, so a handle whose tool was removed meanwhile is simply empty.
class ToolRef {
  public:
    ToolRef() = default;
    ToolRef(ToolModel* model, ToolAddress at) : model_(model), at_(at) {}

    bool exists() const;
    explicit operator bool() const { return exists(); }
    ToolAddress address() const { return at_; }
    bool isMasterTool() const { return at_.band < 0; }
    int masterIndex() const;  // the master tool this is (or copies); -1 when missing
    BandRef band() const;     // the band of a copy; empty for a master tool

    const std::string& name() const;
    ToolKind kind() const;
    const std::string& category() const;
    const std::string& opens() const;
    bool beginsGroup() const;  // a copy that starts a new group (a separator before it)

    const std::string& caption() const;
    const std::string& description() const;
    const std::string& text() const;
    const std::string& tag() const;
    bool checked() const;
    bool enabled() const;
    bool visible() const;
    const ToolPicture& picture() const;
    int listIndex() const;
    int listCount() const;
    std::string listText(int i) const;  // "" out of range
    int32_t itemData(int i) const;      // 0 out of range
    const std::vector<ComboEntry>& list() const;
    int findItemData(int32_t value) const;          // first entry with that value, else -1
    int findListText(std::string_view text) const;  // first entry with that text, else -1

    void setCaption(const std::string& v);
    void setDescription(const std::string& v);
    void setText(const std::string& v);
    void setTag(const std::string& v);
    void setChecked(bool v);
    void setEnabled(bool v);
    void setVisible(bool v);
    void setPicture(const ToolPicture& v);
    void setList(std::vector<ComboEntry> v);  // keeps the list index when still in range
    void clearList();
    void addListItem(const std::string& text, int32_t itemData = 0);
    // Selects an entry and shows its text; an index outside the list is ignored (-1 clears the
    // selection and keeps the text).
    void setListIndex(int i);

    // The copy of state this handle addresses (a default state when missing).
    const ToolState& state() const;

  private:
    ToolModel* model_ = nullptr;
    ToolAddress at_;
};

class BandRef {
  public:
    BandRef() = default;
    BandRef(ToolModel* model, int band) : model_(model), band_(band) {}

    bool exists() const;
    explicit operator bool() const { return exists(); }
    int index() const { return band_; }

    const std::string& name() const;
    BandKind kind() const;
    const std::string& caption() const;
    bool visible() const;
    int left() const;
    int top() const;
    int dockRow() const;
    int dockArea() const;

    void setCaption(const std::string& v);
    void setVisible(bool v);
    void setPosition(int left, int top);  // floating position
    void setDockRow(int row);
    void setDockArea(int area);

    int toolCount() const;
    ToolRef toolAt(int i) const;                // empty out of range
    ToolRef tool(std::string_view name) const;  // first copy with that name
    // Appends a copy of the first master tool with that name (or of master tool `masterIndex`);
    // the copy takes the master tool's present state. Empty when the tool does not exist.
    ToolRef addTool(std::string_view name, bool beginGroup = false);
    ToolRef addToolByIndex(int masterIndex, bool beginGroup = false);
    void removeTool(int i);  // out of range: nothing

    // Shows the band as a pop-up menu at a screen position (the right-click menus).
    void popup(int x, int y);

  private:
    ToolModel* model_ = nullptr;
    int band_ = -1;
};

class ToolObserver {
  public:
    virtual ~ToolObserver() = default;
    virtual void toolChanged(ToolAddress where, ToolProperty what) = 0;
    virtual void bandChanged(int band, BandProperty what) = 0;
    virtual void popupRequested(int band, int x, int y) = 0;
    // The program asks for the tool bar to be laid out again and redrawn.
    virtual void layoutRequested() = 0;
};

// Events of the user; each receives the copy the user worked on. A handler takes the events it
// acts on; the others pass by doing nothing.
class ToolEventHandler {
  public:
    virtual ~ToolEventHandler() = default;
    // A tool was clicked: its command runs by the tool's name (which the handler is given apart,
    // as the command may change the layout while it runs).
    virtual void toolClicked(const std::string& /*name*/, ToolRef /*tool*/) {}
    virtual void comboChanged(ToolRef /*tool*/) {}      // a list entry was chosen
    virtual void bandOpening(BandRef /*band*/) {}       // a band is about to open
    virtual void dropDownOpened(ToolRef /*tool*/) {}    // a drop-down tool opened its band
    virtual void editBegin(ToolRef /*tool*/) {}         // typing into an edit or combo box began
    virtual void editTextChanged(ToolRef /*tool*/) {}   // the typed text changed
    virtual void editDone(ToolRef /*tool*/) {}          // typing ended (Enter or focus left)
    virtual void keyDown(ToolRef /*tool*/, int /*key*/) {}  // a key the box does not take itself (Tab: 9)
};

class ToolModel {
  public:
    ToolModel() = default;
    ToolModel(const ToolModel&) = delete;
    ToolModel& operator=(const ToolModel&) = delete;

    // Layout.
    int addTool(const ToolDefinition& def);  // returns the master index
    BandRef addBand(const std::string& name, BandKind kind, const std::string& caption);

    int toolCount() const { return static_cast<int>(tools_.size()); }
    ToolRef toolAt(int masterIndex);
    ToolRef tool(std::string_view name);                       // first master tool with that name
    std::vector<int> toolsNamed(std::string_view name) const;  // every master index
    int bandCount() const { return static_cast<int>(bands_.size()); }
    BandRef bandAt(int i);
    BandRef band(std::string_view name);
    // Every copy of a master tool, in band order.
    std::vector<ToolAddress> copiesOf(int masterIndex) const;

    void addObserver(ToolObserver* o);
    void removeObserver(ToolObserver* o);
    void setEventHandler(ToolEventHandler* h) { events_ = h; }

    void requestLayout();

    // What the user does (called by the front end).
    void userClick(ToolAddress at);
    void userSelectListIndex(ToolAddress at, int i);
    void userEditBegin(ToolAddress at);
    void userEditText(ToolAddress at, const std::string& text);
    void userEditDone(ToolAddress at);
    void userBandOpening(int band);
    void userDropDownOpened(ToolAddress at);
    void userKeyDown(ToolAddress at, int key);

  private:
    friend class ToolRef;
    friend class BandRef;

    struct MasterTool {
        ToolDefinition def;
        ToolState state;
    };
    struct BandItem {
        int tool = -1;
        bool beginGroup = false;
        ToolState state;
    };
    struct Band {
        std::string name;
        BandKind kind = BandKind::ToolBar;
        std::string caption;
        bool visible = true;
        int left = 0;
        int top = 0;
        int dockRow = 0;
        int dockArea = DockTop;
        std::vector<BandItem> items;
    };

    bool valid(ToolAddress at) const;
    const ToolState* stateAt(ToolAddress at) const;
    ToolState* stateAt(ToolAddress at);
    int masterOf(ToolAddress at) const;
    // Applies a change to the addressed state; through the master list also to every copy.
    // `change` returns true when it changed the state it was given.
    void change(ToolAddress at, ToolProperty what, const std::function<bool(ToolState&)>& change);
    void notifyTool(ToolAddress at, ToolProperty what);
    void notifyBand(int band, BandProperty what);

    std::vector<MasterTool> tools_;
    std::vector<Band> bands_;
    std::vector<ToolObserver*> observers_;
    ToolEventHandler* events_ = nullptr;
};

}  // namespace plenova::platform
