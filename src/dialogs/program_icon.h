#pragma once

#include <QIcon>

namespace plenova::dialogs {

// The program's icon: a scaffold frame (two standards, three ledgers and a brace) on the
// splash's colour, drawn at the sizes the desktop asks for. The program sets it as the icon
// of every window; the About box shows it at its top left.
QIcon ProgramIcon();

}  // namespace plenova::dialogs
