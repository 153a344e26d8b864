#pragma once
// Up-down arrows beside a count box of the level tools' dialogs.

#include <cstdint>

class QLineEdit;
class QWidget;

namespace plenova::dialogs {

// Up-down arrows (named `name`, its buttons "Up" and "Down") for a count box: each step moves
// the box's whole value by one, kept within min..max.
QWidget* UpDownFor(QWidget* parent, const char* name, QLineEdit* box, int32_t min, int32_t max);

}  // namespace plenova::dialogs
