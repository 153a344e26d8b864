#include <gtest/gtest.h>

#include <QApplication>

#include "dialogs/form_keys.h"

// Test programs that touch Qt widgets, painters or fonts need one application object, with
// the forms' keys the program installs.
// Without a platform named in the environment (as when CTest lists the tests) it runs offscreen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The forms' keys as the program has them.
    plenova::dialogs::InstallFormKeys();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
