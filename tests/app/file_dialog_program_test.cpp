// The file dialogs of the real program list any folder the user browses to and stay answering:
// a folder of special files (/proc) is listed without reading them.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "program_harness.h"

namespace plenova::app {
namespace {

TEST(FileDialogProgram, TheSaveDialogBrowsesIntoProcAndStillAnswers) {
    // /proc/kmsg blocks a reader until the kernel logs something: the file that froze the
    // dialog. Only where this user may read it does the folder show the fault.
    const int probe = ::open("/proc/kmsg", O_RDONLY | O_NONBLOCK);
    if (probe < 0) GTEST_SKIP() << "/proc/kmsg cannot be read here";
    ::close(probe);
    const testing::ProgramHome home("plenova-file-dialog");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(testing::WriteOnePageDocument(path, [](auto&, auto&) {}));
    // The folder typed into the name field and confirmed: the dialog goes into it and lists it,
    // then it is cancelled and the program goes on.
    const testing::ProgramResult r =
        home.runOn(path,
                   "modal set fileNameEdit /proc\nmodal key Return\nmodal ends listView\n"
                   "modal key Escape\ntool SaveAs\nmark answered\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("plenova: ends listView rows="), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("plenova: mark answered"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace plenova::app
