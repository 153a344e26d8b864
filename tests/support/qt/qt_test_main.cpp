#include <gtest/gtest.h>

#include <QApplication>

// Test programs that touch Qt widgets, painters or fonts need one application object.
int main(int argc, char** argv) {
    // Test discovery runs the program without the test environment: default to the
    // offscreen platform so that listing the tests needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
