#pragma once
// The program's folders from the platform's standard locations (QStandardPaths): config, data,
// cache, runtime, documents and home; install data beside the executable ("../share/plenova",
// or in a build tree the "data" folder next to the program's folder when it holds the
// catalogue file, else the executable's own folder). Setting $HOME and the XDG variables moves
// every writable folder, which is how tests keep a run inside a temporary folder.

#include <filesystem>

#include "platform/app_paths.h"

namespace plenova::app {

// Needs the application object (its name decides the folders' names: "plenova").
platform::AppPaths StandardAppPaths(const std::filesystem::path& executableDir);

}  // namespace plenova::app
