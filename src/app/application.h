#pragma once
// The program's start-up sequence: one instance per user, the update call, the command line,
// the splash for at least one second, the main window with its first document, then what the
// command line named; the splash closes once that is open.
//
// Test hook: when the environment variable PLENOVA_TEST_GRAB names a PNG file, the program
// saves the plan surface's picture to that file after the first paint that follows start-up,
// writes the time from start to that paint to standard error, and closes its window; the
// messages of a refused start ("既に起動されています。", "指定フォルダが読み込めません。") go
// to standard error instead of a message box. Tests start the real program this way and look
// at what it drew.

namespace plenova::app {

int RunPlenova(int argc, char** argv);

}  // namespace plenova::app
