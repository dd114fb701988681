#include "tests/Support/TestRun.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Views render offscreen, also when the build lists the tests.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return runTestSuite<QApplication>(argc, argv);
}
