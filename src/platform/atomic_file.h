#pragma once
// Writing a whole file so that readers see either the old or the new content: the bytes go to a
// temporary file in the target's own folder, which is flushed to disk and then renamed over the
// target. A failure leaves the old file as it was and removes the temporary.

#include <filesystem>
#include <string>
#include <string_view>

namespace plenova::platform {

// Returns false and describes the failure in *error (when given). A new file gets the usual
// permissions (0666 less the umask); an existing file keeps its permissions. A symbolic link is
// followed: the file it names is replaced, the link stays.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// Reads a whole file of at most maxBytes. Returns false when it is missing, unreadable or
// larger (error says which).
bool ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& out,
                   std::string* error = nullptr);

}  // namespace plenova::platform
