#include "dialogs/properties/property_dialogs.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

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

void PlaceAtCursor(QWidget& dialog, int twips) {
    dialog.adjustSize();
    const QPoint c = QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(c);
    if (!screen) screen = QGuiApplication::primaryScreen();
    const int margin = dialog.logicalDpiX() * twips / 1440;
    QPoint at(c.x() + margin, c.y() + margin);
    if (screen) {
        const QRect r = screen->availableGeometry();
        at.setX(std::clamp(at.x(), r.left(), std::max(r.left(), r.right() - dialog.width())));
        at.setY(std::clamp(at.y(), r.top(), std::max(r.top(), r.bottom() - dialog.height())));
    }
    dialog.move(at);
}

bool QtPropertyDialogs::show(p::LevelShiftDialog& d, const p::DialogContext&) {
    LevelShiftDialog dialog(d, owner_);
    PlaceAtCursor(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::FigureLevelDialog& d, const p::DialogContext& c) {
    FigureLevelDialog dialog(d, c, palette_, owner_);
    offerLevelList(dialog);
    PlaceAtCursor(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::LineDialog& d, const p::DialogContext& c) {
    LineDialog dialog(d, c, palette_, owner_);
    offerLevelList(dialog);
    dialog.setBeamSections(beams_);
    PlaceAtCursor(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::TextDialog& d, const p::DialogContext& c) {
    TextDialog dialog(d, c, palette_, textHistory_, owner_);
    offerLevelList(dialog);
    PlaceAtCursor(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::ColourWidthDialog& d, const p::DialogContext&) {
    // withOwner asks for a dialog of its own, without the main window as owner.
    ColourWidthDialog dialog(d, palette_, d.withOwner ? nullptr : owner_);
    PlaceAtCursor(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::TwoLevelDialog& d, const p::DialogContext& c) {
    TwoLevelDialog dialog(d, c, palette_, owner_);
    offerLevelList(dialog);
    PlaceAtCursor(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::PlacementDialog& d, const p::DialogContext& c) {
    PlacementLevelDialog dialog(d, c, palette_, owner_);
    offerLevelList(dialog);
    PlaceAtCursor(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::EnclosureDialog& d, const p::DialogContext& c) {
    EnclosureDialog dialog(d, c, palette_, owner_);
    offerLevelList(dialog);
    PlaceAtCursor(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::GateDialog& d, const p::DialogContext& c) {
    GateDialog dialog(d, c, palette_, owner_);
    offerLevelList(dialog);
    PlaceAtCursor(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::SlopeDialog& d, const p::DialogContext& c) {
    SlopeDialog dialog(d, c, owner_);
    PlaceAtCursor(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::StairsDialog& d, const p::DialogContext& c) {
    StairsDialog dialog(d, c, palette_, owner_);
    PlaceAtCursor(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::PolylineDialog& d, const p::DialogContext& c) {
    PolylineDialog dialog(d, c, palette_, owner_);
    offerLevelList(dialog);
    PlaceAtCursor(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::WholePolylineDialog& d, const p::DialogContext& c) {
    WholePolylineDialog dialog(d, c, palette_, owner_);
    PlaceAtCursor(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::PolylinePointDialog& d, const p::DialogContext& c) {
    PolylinePointDialog dialog(d, c, owner_);
    offerLevelList(dialog);
    PlaceAtCursor(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPropertyDialogs::show(p::ElevationSheetDialog& d, const p::DialogContext& c) {
    ElevationSheetDialog dialog(d, c, owner_);
    PlaceAtCursor(dialog);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace plenova::dialogs
