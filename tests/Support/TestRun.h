#pragma once

#include "tests/Support/TestEnvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Runs every test of the suite under an application object of the given type,
// with the XDG folders pointed into a temporary home.
template <typename Application>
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
