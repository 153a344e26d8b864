#pragma once
// The property dialogs of the front end: the PropertyDialogs port over Qt. Each show() forwards
// to its dialog's own class.

#include <QWidget>
#include <functional>

#include "dialogs/properties/colour_picker.h"
#include "properties/beam_sections.h"
#include "properties/dialog_port.h"
#include "shell/text_history.h"

namespace plenova::dialogs {

class LevelListEditor;  // dialogs/properties/dialog_rows.h

class QtPropertyDialogs : public properties::PropertyDialogs {
  public:
    explicit QtPropertyDialogs(QWidget* owner) : owner_(owner) {}

    bool show(properties::FigureLevelDialog&, const properties::DialogContext&) override;
    bool show(properties::TwoLevelDialog&, const properties::DialogContext&) override;
    bool show(properties::SlopeDialog&, const properties::DialogContext&) override;
    bool show(properties::LineDialog&, const properties::DialogContext&) override;
    bool show(properties::TextDialog&, const properties::DialogContext&) override;
    bool show(properties::ColourWidthDialog&, const properties::DialogContext&) override;
    bool show(properties::PolylineDialog&, const properties::DialogContext&) override;
    bool show(properties::WholePolylineDialog&, const properties::DialogContext&) override;
    bool show(properties::PolylinePointDialog&, const properties::DialogContext&) override;
    bool show(properties::PlacementDialog&, const properties::DialogContext&) override;
    bool show(properties::EnclosureDialog&, const properties::DialogContext&) override;
    bool show(properties::GateDialog&, const properties::DialogContext&) override;
    bool show(properties::ElevationSheetDialog&, const properties::DialogContext&) override;
    bool show(properties::LevelShiftDialog&, const properties::DialogContext&) override;
    bool show(properties::StairsDialog&, const properties::DialogContext&) override;

    // The palette the colour pickers offer; the other colour chosen in a picker lives on here.
    ColourPalette& palette() { return palette_; }
    // The text history the text dialog offers and records into (none: no completion).
    void setTextHistory(shell::TextHistory* history) { textHistory_ = history; }
    // The level list editor the level list buttons open, with the dialog as owner: true when
    // it applied a changed list. None: the buttons stay disabled.
    void setLevelList(LevelListEditor* editor) { levelList_ = editor; }
    // The beam reinforcement sections the line dialog's beam shape offers and edits.
    void setBeamSections(properties::HaikinHariDanmenList* list) { beams_ = list; }

  private:
    QWidget* owner_;
    ColourPalette palette_ = ColourPalette::Default();
    shell::TextHistory* textHistory_ = nullptr;
    properties::HaikinHariDanmenList* beams_ = nullptr;
    LevelListEditor* levelList_ = nullptr;

    // The dialog's level list button wired to the editor, when there is one.
    template <class D>
    void offerLevelList(D& dialog) {
        if (levelList_) dialog.setLevelList(levelList_);
    }
};

}  // namespace plenova::dialogs
