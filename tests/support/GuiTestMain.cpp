#include <gtest/gtest.h>

#include <QApplication>

// Every test program gets a QApplication so widget tests can run next to
// pure ones, on the offscreen platform unless another is asked for.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
