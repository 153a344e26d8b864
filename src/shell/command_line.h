#pragma once
// The program's command line: at most one file to open or import.
//
// The arguments are joined with single spaces into one command line; only a line without any
// character is empty (a line of blanks names a file that does not exist). A leading "/A" word
// is skipped when another word follows; one leading and one trailing double quote are removed.
// The file must exist (a folder does not count). Its ending, compared without regard to case,
// decides what it is:
//
//   ".ZVQ"                          a document, opened once the main window is shown
//   ".STB"                          an ST-Bridge file, imported into a new document
//   file name "FERROXA.INP"         the structural-calculation input folder (its folder),
//   or "TV3000.TVD"                 imported into a new document
//   ".MEM"                          a member hand-off file: accepted, opened by nothing
//   anything else                   opened as a document by the first-document step
//
// No Qt here.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plenova::shell {

struct CommandLine {
    std::string CmdDocPath;  // a document (".ZVQ")
    std::string CmdStbPath;  // an ST-Bridge file (".STB")
    std::string CmdDataDir;  // the folder of a structural-calculation input file
    std::string CmdMemPath;  // a member hand-off file (".MEM"), opened by nothing
    // An existing file of any other kind: the first-document step opens it as a document.
    std::string OtherFile;
    // -1 when the command line named a structural-calculation input file or a member file: the
    // first-document step (backup offer, start dialog) is then skipped.
    int16_t CmdImportSw = 0;

    // True when the first-document step runs (nothing that start-up opens itself was named).
    bool runsFirstDocumentStep() const {
        return CmdDocPath.empty() && CmdStbPath.empty() && CmdImportSw == 0;
    }
};

// The main input file of a structural-calculation input folder.
inline constexpr const char* kFerroxaInputName = "ferroxa.inp";

// Joins argv[1..] with single spaces.
std::string JoinArguments(const std::vector<std::string>& args);

// Fills `out` from the command line. Result: -1 when the line is empty or names an existing
// file, 0 when it names something that is not an existing file. `isFile` tests existence of a
// file (folders excluded); by default the file system is asked.
int16_t Parse_CommandLine(const std::string& commandLine, CommandLine& out,
                          const std::function<bool(const std::string&)>& isFile = {});

// The message shown when the named file does not exist; the program then ends.
inline constexpr const char* kMsgNamedFileMissing = "指定フォルダが読み込めません。";
// The message of a second instance; it then ends.
inline constexpr const char* kMsgAlreadyRunning = "既に起動されています。";

}  // namespace plenova::shell
