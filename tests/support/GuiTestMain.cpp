#include "support/ReadWaits.h"

#include <gtest/gtest.h>

#include <QApplication>

// Every test program gets a QApplication so widget tests can run next to
// pure ones, on the offscreen platform unless another is asked for. Reads of
// the disk that are not held back are waited for as long as they take, so
// that a loaded machine never turns a test's read into a late one.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pelkora::BackgroundRead::setWaits(pelkora::testing::kWaitsForEveryRead);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
