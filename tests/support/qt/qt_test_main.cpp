#include <gtest/gtest.h>

#include <QApplication>

// Test programs that touch Qt widgets, painters or fonts need one application object.
// Without a platform named in the environment (as when CTest lists the tests) it runs offscreen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
