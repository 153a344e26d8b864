#pragma once
// The scaffold elevation editor ("足場立面"): the elevation of one scaffold with its cell,
// stair and handrail tools, its own undo and redo, the width/pitch and lift dialogs, the
// scaffold and sheet colours, the foot detail and the name. It edits the record handed in;
// DlgOkSw is -1 after OK and 0 after Cancel, Esc or the close box. Closing always writes the
// openings, SpanSyu and DanSyu and deletes the undo files; the caller copies the record back
// only after OK.

#include <QDialog>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/properties/colour_picker.h"
#include "document/object_records.h"
#include "platform/ui.h"
#include "scaffold/scaffold_editor.h"

class QAbstractButton;
class QComboBox;
class QMenu;
class QPushButton;
class QRadioButton;

namespace plenova::dialogs {

class ElevationPicture;

struct FrmAshibaContext {
    std::vector<int32_t> widths = {600, 750, 900, 1200};     // the width list
    std::vector<int32_t> pitches = {1800, 1500, 1200, 900};  // the pitch list
    std::vector<std::string> names;                          // the page's object names
    std::filesystem::path undoFolder;                        // where the undo files go
    ColourPalette* palette = nullptr;                        // the pickers' palette
};

// What the editor asks of the program around it: a modal sub-dialog's run, the colour pickers
// and the flight menu at a screen point (the chosen action or null). The defaults run them on
// the screen; tests register scripted ones.
class FrmAshibaPorts {
  public:
    virtual ~FrmAshibaPorts() = default;
    virtual int execDialog(QDialog& dialog);
    virtual bool pickLineColour(QWidget* owner, ColourPalette& palette, int32_t& colour);
    virtual bool pickSheet(QWidget* owner, ColourPalette& palette, int32_t& colour, int16_t& style);
    virtual QAction* popupMenu(QMenu& menu, QPoint at);
};

class FrmAshiba : public QDialog {
  public:
    FrmAshiba(QWidget* parent, document::AshibaData& edit, platform::Ui& ui,
              FrmAshibaContext context);
    ~FrmAshiba() override;

    int16_t DlgOkSw = 0;

    scaffold::AshibaEditor& editor() { return editor_; }
    ElevationPicture* picture() const { return picture_; }
    QComboBox* nameCombo() const { return name_; }

    // How the sub-dialogs, pickers and the stair menu run (null: on the screen).
    void registerPorts(FrmAshibaPorts* ports);

    // The buttons and options.
    void undo();
    void redo();
    void pushWidthPitch();
    void pushLifts();
    void pushColour();
    void pushSheet();
    void chooseTool(const char* tag);
    void chooseFoot(uint8_t jackFlg);
    // Marks the elevation for repainting and refreshes the controls.
    void refresh();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  public:
    void done(int r) override;

  private:
    void press(Qt::MouseButton b, double x, double y, Qt::KeyboardModifiers m);
    void drag(Qt::MouseButtons b, double x, double y);
    void release(Qt::MouseButton b, double x, double y);
    void stairMenu();
    bool undoKey(QKeyEvent* e);
    void showSwatches();

    document::AshibaData& edit_;
    platform::Ui& ui_;
    FrmAshibaContext context_;
    ColourPalette& pickerPalette();

    ColourPalette ownPalette_ = ColourPalette::Default();
    FrmAshibaPorts screenPorts_;
    FrmAshibaPorts* ports_ = &screenPorts_;
    scaffold::AshibaEditor editor_;
    ElevationPicture* picture_ = nullptr;
    QComboBox* name_ = nullptr;
    QPushButton* undoButton_ = nullptr;
    QPushButton* redoButton_ = nullptr;
    QRadioButton* toolOptions_[5] = {};
    QRadioButton* foot_[2] = {};
    ColourSample* lineSwatch_ = nullptr;
    ColourSample* sheetSwatch_ = nullptr;
    bool painting_ = false;
    bool closed_ = false;
};

}  // namespace plenova::dialogs
