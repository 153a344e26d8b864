/*
 * A table of command lines and expected results pins down how the program reads what it was
 * started with: which kind of file is named, whether it exists, and which field receives it. File
 * lookups go through a function the test supplies, so no disk is touched. Short checks of the
 * first document step, argument joining and the version and date texts follow.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <set>

#include "shell/version.h"

namespace plenova::shell {
namespace {

// One line and what parsing must leave behind. result is -1 when the line is empty or its file is
// found, 0 when it is not; importSw is -1 for a data folder or a Mem file.
struct Case {
    const char* line;
    int16_t result;
    const char* doc;
    const char* stb;
    const char* dataDir;
    const char* mem;
    const char* other;
    int16_t importSw;
};

TEST(CommandLineTest, GrammarAndEndings) {
    // Because "/A" is in this set, that word alone is found as a file and lands in other. The
    // entry with a leading quote must not match the line quoted at both ends, as both quotes go
    // first.
    const std::set<std::string> files = {
        "/site plans/a.zvq", "/d/plan.ZVQ",     "/d/x.stb",
        "/d/FERROXA.inp",    "/d/TV3000.TVD",   "/d/m.Mem",
        "/d/notes.txt",      "\"q.zvq",         "/A",
        "ferroxa.inp",       "/d/plan.zvq.txt",
    };
    auto isFile = [&](const std::string& p) { return files.count(p) != 0; };
    const Case cases[] = {
        {"", -1, "", "", "", "", "", 0},
        // Blanks are no empty line: the name is the whole line, and no such file exists.
        {"   ", 0, "", "", "", "", "", 0},
        {" ", 0, "", "", "", "", "", 0},
        // "/A" and a blank are two words: the name is what follows, trimmed, which is nothing.
        {"/A ", 0, "", "", "", "", "", 0},
        // "/A" alone is a file name, which does not exist.
        {"/A", -1, "", "", "", "", "/A", 0},
        // Without "/A" the whole line is the name, its blanks too.
        {" /d/plan.ZVQ", 0, "", "", "", "", "", 0},
        {"/A /site plans/a.zvq", -1, "/site plans/a.zvq", "", "", "", "", 0},
        {"/site plans/a.zvq", -1, "/site plans/a.zvq", "", "", "", "", 0},
        {"\"/site plans/a.zvq\"", -1, "/site plans/a.zvq", "", "", "", "", 0},
        // One quote at one end only loses that quote.
        {"\"/d/plan.ZVQ", -1, "/d/plan.ZVQ", "", "", "", "", 0},
        {"\"q.zvq\"", 0, "", "", "", "", "", 0},
        {"/d/x.stb", -1, "", "/d/x.stb", "", "", "", 0},
        {"/d/FERROXA.inp", -1, "", "", "/d", "", "", -1},
        {"/d/TV3000.TVD", -1, "", "", "/d", "", "", -1},
        {"ferroxa.inp", -1, "", "", ".", "", "", -1},
        {"/d/m.Mem", -1, "", "", "", "/d/m.Mem", "", -1},
        {"/d/notes.txt", -1, "", "", "", "", "/d/notes.txt", 0},
        {"/d/plan.zvq.txt", -1, "", "", "", "", "/d/plan.zvq.txt", 0},
        {"/d/missing.zvq", 0, "", "", "", "", "", 0},
        {"/A /d/missing.zvq", 0, "", "", "", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CommandLine cmd;
        // An old value must be cleared even when parsing fails.
        cmd.CmdDocPath = "stale";
        EXPECT_EQ(Parse_CommandLine(c.line, cmd, isFile), c.result);
        EXPECT_EQ(cmd.CmdDocPath, c.doc);
        EXPECT_EQ(cmd.CmdStbPath, c.stb);
        EXPECT_EQ(cmd.CmdDataDir, c.dataDir);
        EXPECT_EQ(cmd.CmdMemPath, c.mem);
        EXPECT_EQ(cmd.OtherFile, c.other);
        EXPECT_EQ(cmd.CmdImportSw, c.importSw);
    }
}

// A file of no known kind does not stop the first step; a document path or the import switch does.
TEST(CommandLineTest, WhatRunsTheFirstDocumentStep) {
    CommandLine none;
    EXPECT_TRUE(none.runsFirstDocumentStep());
    CommandLine other;
    other.OtherFile = "a.txt";
    EXPECT_TRUE(other.runsFirstDocumentStep());
    CommandLine doc;
    doc.CmdDocPath = "a.zvq";
    EXPECT_FALSE(doc.runsFirstDocumentStep());
    CommandLine mem;
    mem.CmdImportSw = -1;
    EXPECT_FALSE(mem.runsFirstDocumentStep());
}

TEST(CommandLineTest, ArgumentsJoinWithSingleSpaces) {
    EXPECT_EQ(JoinArguments({}), "");
    // The blank inside the path gets no quotes, which works because the parser takes all that
    // follows "/A" as one name.
    EXPECT_EQ(JoinArguments({"/A", "/site plans/a.zvq"}), "/A /site plans/a.zvq");
}

TEST(VersionTest, SplashAndAboutTexts) {
    EXPECT_EQ(SplashVersionText(5.11f, 0), "Ver. 5.11");
    // A second argument of 0 is left out; others are padded to four digits.
    EXPECT_EQ(SplashVersionText(5.11f, 3), "Ver. 5.11.0003");
    EXPECT_EQ(AboutTitleText(5.11f, 0), "Plenova Ver.5.11");
    EXPECT_EQ(AboutTitleText(5.11f, 12), "Plenova Ver.5.11.0012");
    EXPECT_EQ(FormatCompilerDate("Mar 23 2020"), "2020/03/23");
    // The compiler pads a one-digit day with a blank, which becomes a leading zero.
    EXPECT_EQ(FormatCompilerDate("Dec  1 2024"), "2024/12/01");
    EXPECT_EQ(FormatCompilerDate("garbage"), "");
    EXPECT_EQ(BuildDateText().size(), 10u);
}

}  // namespace
}  // namespace plenova::shell
