#include "shell/command_line.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "document/file_helpers.h"
#include "platform/text_helpers.h"

namespace plenova::shell {

namespace {

using platform::AsciiUpper;

std::string Trim(std::string_view s) {
    return std::string(platform::TrimWhitespace(s));
}

bool EndsWithNoCase(std::string_view s, std::string_view ending) {
    return s.size() >= ending.size() && AsciiUpper(s.substr(s.size() - ending.size())) == ending;
}

bool FileSystemIsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(path), ec);
}

}  // namespace

std::string JoinArguments(const std::vector<std::string>& args) {
    std::string line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) line += ' ';
        line += args[i];
    }
    return line;
}

int16_t Parse_CommandLine(const std::string& commandLine, CommandLine& out,
                          const std::function<bool(const std::string&)>& isFile) {
    out = CommandLine{};
    // Only a line without any character is empty: a line of blanks names a file (which does
    // not exist), and the program ends with its message.
    if (commandLine.empty()) return -1;

    // Split at single spaces, "/A" is skipped when it is the first of at least two words; the
    // name is then the rest of the line, trimmed. Otherwise the name is the whole line.
    std::string name;
    const std::size_t space = commandLine.find(' ');
    if (space != std::string::npos && commandLine.substr(0, space) == "/A")
        name = Trim(commandLine.substr(2));
    else
        name = commandLine;

    if (!name.empty() && name.front() == '"') name.erase(0, 1);
    if (!name.empty() && name.back() == '"') name.pop_back();

    const bool exists = isFile ? isFile(name) : FileSystemIsFile(name);
    if (name.empty() || !exists) return 0;

    std::string fileName;
    std::string folder = document::Split_PathFile(name, fileName);
    const std::string upperName = AsciiUpper(fileName);
    if (EndsWithNoCase(name, ".ZVQ")) {
        out.CmdDocPath = name;
    } else if (EndsWithNoCase(name, ".STB")) {
        out.CmdStbPath = name;
    } else if (upperName == "FERROXA.INP" || upperName == "TV3000.TVD") {
        // The structural input is the folder; a bare name lies in the current folder.
        out.CmdDataDir = folder.empty() ? std::string(".") : folder;
        out.CmdImportSw = -1;
    } else if (EndsWithNoCase(name, ".MEM")) {
        out.CmdMemPath = name;
        out.CmdImportSw = -1;
    } else {
        out.OtherFile = name;
    }
    return -1;
}

}  // namespace plenova::shell
