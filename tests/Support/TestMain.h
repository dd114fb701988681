#pragma once

#include "tests/Support/TestEnvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Runs a suite's tests inside the application object it needs: the core
// suites a QCoreApplication, the view suites a QApplication.
template <class Application>
int runTestSuite(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    isolateTestEnvironment(home.path());

    Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
