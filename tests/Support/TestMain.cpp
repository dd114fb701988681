/*
 * Runs the linked tests under a QCoreApplication, so without any widgets.
 */
#include "tests/Support/TestRun.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    return runTestSuite<QCoreApplication>(argc, argv);
}
