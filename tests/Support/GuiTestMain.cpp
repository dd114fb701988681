#include "tests/Support/TestMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Views render offscreen, also when the suite is only listed at build
    // time, where no display may exist.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return runTestSuite<QApplication>(argc, argv);
}
