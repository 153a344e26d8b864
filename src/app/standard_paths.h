#pragma once
// The program's folders: AppPaths::FromEnvironment over the process environment, with the
// user's documents folder as the desktop names it (QStandardPaths). Setting $HOME and the XDG
// variables moves every writable folder, which is how tests keep a run inside a temporary
// folder.

#include <filesystem>

#include "platform/app_paths.h"

namespace plenova::app {

platform::AppPaths StandardAppPaths(const std::filesystem::path& executableDir);

}  // namespace plenova::app
