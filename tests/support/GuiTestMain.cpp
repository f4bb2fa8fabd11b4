#include <gtest/gtest.h>

#include <QApplication>

// Every test program gets a QApplication so widget tests can run next to
// pure ones; CTest selects the offscreen platform.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
