#pragma once
// Opening a file with the desktop's default program.

#include <string>

namespace plenova::app {

// False when the desktop could not open the file.
bool OpenWithDesktop(const std::string& path);

}  // namespace plenova::app
