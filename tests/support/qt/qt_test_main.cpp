#include <QApplication>
#include <gtest/gtest.h>

// Test programs that touch Qt widgets, painters or fonts need one application object.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
