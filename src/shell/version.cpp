/*
 * Builds the version and build-date texts: the splash and About lines wrap one shared number text,
 * and the date is the compiler's own, rearranged to year, month, day.
 */
#include "shell/version.h"

#include <cstdio>
#include <cstring>

namespace plenova::shell {

std::string VersionNumberText(float version, int revision) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(version));
    std::string text = buf;
    if (revision >= 1) {
        std::snprintf(buf, sizeof buf, ".%04d", revision);
        text += buf;
    }
    return text;
}

std::string SplashVersionText(float version, int revision) {
    return "Ver. " + VersionNumberText(version, revision);
}

std::string AboutTitleText(float version, int revision) {
    return std::string(kAppTitle) + " Ver." + VersionNumberText(version, revision);
}

std::string FormatCompilerDate(const std::string& date) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A compiler date has 11 characters, with a one-digit day padded by a space.
    if (date.size() != 11) return "";
    int month = 0;
    for (int i = 0; i < 12; ++i)
        if (date.compare(0, 3, kMonths[i]) == 0) month = i + 1;
    int day = 0, year = 0;
    // The read starts behind the month and its space, and %d skips the padding, so "Mar  5 2020"
    // gives 5 and 2020, then "2020/03/05".
    if (month == 0 || std::sscanf(date.c_str() + 4, "%d %d", &day, &year) != 2) return "";
    if (day < 1 || day > 31 || year < 1000) return "";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", year, month, day);
    return buf;
}

std::string BuildDateText() {
    return FormatCompilerDate(__DATE__);
}

void Check_Update() {}

}  // namespace plenova::shell
