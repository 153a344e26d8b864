#pragma once
// The program's version as the splash, the About box and the update call show it.

#include <string>

#include "platform/ui.h"

namespace plenova::shell {

// The program title: window caption, message-box titles, file filters.
inline constexpr const char* kAppTitle = platform::kProgramTitle;
// The program version (two decimals) and its build revision (0: no revision part).
inline constexpr float AppVersion = 5.11f;
inline constexpr int AppRevision = 0;

// "5.11", followed by "." and the revision with four digits when the revision is 1 or more
// ("5.11.0012").
std::string VersionNumberText(float version = AppVersion, int revision = AppRevision);
// The splash's text: "Ver. 5.11" (with the revision part as above).
std::string SplashVersionText(float version = AppVersion, int revision = AppRevision);
// The About box's title line: title + " Ver." + the version number text.
std::string AboutTitleText(float version = AppVersion, int revision = AppRevision);
// The build date as "YYYY/MM/DD", from the compiler's date of this build.
std::string BuildDateText();
// Turns a compiler date ("Mar 23 2020") into "2020/03/23"; "" when it is not such a date.
std::string FormatCompilerDate(const std::string& date);

// The update call made once at start-up. It sends nothing anywhere and the program relies on
// nothing it does: a program of this kind is updated through the system's package manager.
void Check_Update();

}  // namespace plenova::shell
