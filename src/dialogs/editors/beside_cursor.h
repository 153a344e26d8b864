#pragma once
// Places a dialog beside the mouse pointer, 300 twips (20 pixels) off, kept on the screen.

#include <QWidget>

namespace plenova::dialogs {

void PlaceBesideCursor(QWidget& w);

}  // namespace plenova::dialogs
