/*
 * Runs the property dialogs, the overload being chosen by the type of the values passed in. Each
 * show() builds its dialog as a local object, hands it what it needs from this class (such as the
 * palette, the text history or the level list editor), places the window and runs it with exec().
 * That call returns only when the dialog is closed, so all wiring has to come before it. The
 * result is true only for a dialog that was accepted.
 */
#include "dialogs/properties/property_dialogs.h"

#include "dialogs/placement.h"
#include "dialogs/properties/colour_width_dialog.h"
#include "dialogs/properties/elevation_sheet_dialog.h"
#include "dialogs/properties/enclosure_dialog.h"
#include "dialogs/properties/figure_level_dialog.h"
#include "dialogs/properties/gate_dialog.h"
#include "dialogs/properties/level_shift_dialog.h"
#include "dialogs/properties/line_dialog.h"
#include "dialogs/properties/placement_level_dialog.h"
#include "dialogs/properties/polyline_dialog.h"
#include "dialogs/properties/polyline_point_dialog.h"
#include "dialogs/properties/slope_dialog.h"
#include "dialogs/properties/stairs_dialog.h"
#include "dialogs/properties/text_dialog.h"
#include "dialogs/properties/two_level_dialog.h"
#include "dialogs/properties/whole_polyline_dialog.h"

namespace plenova::dialogs {

namespace p = properties;

// The context has no name because this dialog is given only its values and the owner.
bool QtPropertyDialogs::show(p::LevelShiftDialog& d, const p::DialogContext&) {
    LevelShiftDialog dialog(d, owner_);
    PlaceWindow(dialog, Placement::besideCursor());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::FigureLevelDialog& d, const p::DialogContext& c) {
    FigureLevelDialog dialog(d, c, palette_, owner_);
    // Does nothing when no editor was set, so the level list button then keeps the state the
    // dialog gave it.
    offerLevelList(dialog);
    PlaceWindow(dialog, Placement::besideCursor());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::LineDialog& d, const p::DialogContext& c) {
    LineDialog dialog(d, c, palette_, owner_);
    offerLevelList(dialog);
    // beams_ is passed on even if setBeamSections() was never called, so the dialog can receive
    // null here.
    dialog.setBeamSections(beams_);
    PlaceWindow(dialog, Placement::besideCursor());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::TextDialog& d, const p::DialogContext& c) {
    // textHistory_ is likewise null until setTextHistory() is called, and is passed on as it is.
    TextDialog dialog(d, c, palette_, textHistory_, owner_);
    offerLevelList(dialog);
    // Its top-left corner at the cursor (the text goes where the user clicked), 300 twips down.
    PlaceWindow(dialog, Placement::atCursor(0, 0));
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::ColourWidthDialog& d, const p::DialogContext&) {
    // withOwner asks for a dialog of its own, without the main window as owner.
    ColourWidthDialog dialog(d, palette_, d.withOwner ? nullptr : owner_);
    PlaceWindow(dialog, Placement::besideCursor());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::TwoLevelDialog& d, const p::DialogContext& c) {
    TwoLevelDialog dialog(d, c, palette_, owner_);
    offerLevelList(dialog);
    PlaceWindow(dialog, Placement::besideCursor());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::PlacementDialog& d, const p::DialogContext& c) {
    PlacementLevelDialog dialog(d, c, palette_, owner_);
    offerLevelList(dialog);
    PlaceWindow(dialog, Placement::besideCursor());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::EnclosureDialog& d, const p::DialogContext& c) {
    EnclosureDialog dialog(d, c, palette_, owner_);
    offerLevelList(dialog);
    PlaceWindow(dialog, Placement::besideCursor());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::GateDialog& d, const p::DialogContext& c) {
    GateDialog dialog(d, c, palette_, owner_);
    offerLevelList(dialog);
    PlaceWindow(dialog, Placement::besideCursor());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::SlopeDialog& d, const p::DialogContext& c) {
    // Gets neither the palette nor the level list editor.
    SlopeDialog dialog(d, c, owner_);
    PlaceWindow(dialog, Placement::besideCursor());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::StairsDialog& d, const p::DialogContext& c) {
    // Gets the palette but is offered no level list editor, like the whole polyline dialog below.
    StairsDialog dialog(d, c, palette_, owner_);
    PlaceWindow(dialog, Placement::besideCursor());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::PolylineDialog& d, const p::DialogContext& c) {
    // The dialog keeps references to d and palette_, not copies; both outlive this local object,
    // and d already holds the accepted values when exec() returns. The last constructor argument,
    // the Ui, stays at its default of null.
    PolylineDialog dialog(d, c, palette_, owner_);
    offerLevelList(dialog);
    PlaceWindow(dialog, Placement::besideCursor());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::WholePolylineDialog& d, const p::DialogContext& c) {
    WholePolylineDialog dialog(d, c, palette_, owner_);
    PlaceWindow(dialog, Placement::besideCursor());
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::PolylinePointDialog& d, const p::DialogContext& c) {
    // Vertex and segment levels both come through here: d.mode tells the dialog which of the two
    // to show.
    PolylinePointDialog dialog(d, c, owner_);
    offerLevelList(dialog);
    PlaceWindow(dialog, Placement::besideCursor());
    // After a cancel d is unchanged, as this dialog writes to it only in accept().
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::ElevationSheetDialog& d, const p::DialogContext& c) {
    // Needs just the values, the context and the owner: no palette and no level list editor.
    ElevationSheetDialog dialog(d, c, owner_);
    PlaceWindow(dialog, Placement::besideCursor());
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace plenova::dialogs
