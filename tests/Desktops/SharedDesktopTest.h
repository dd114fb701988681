#pragma once

#include "tests/Desktops/RealDesktop.h"

#include <gtest/gtest.h>

#include <memory>

// A suite's tests on one real desktop, which they share: it takes seconds to
// start, many more on a busy machine. Where it cannot run here they are
// skipped with the reason; where it did not start they fail with it.
class SharedDesktopTest : public ::testing::TestWithParam<RealDesktop::Kind> {
protected:
    struct Running {
        std::unique_ptr<RealDesktop> desktop;
        QString unavailable;
        QString failure;
    };

    static Running& running()
    {
        static Running shared;
        return shared;
    }

    static void TearDownTestSuite() { running() = {}; }

    void SetUp() override
    {
        Running& shared = running();
        if (!shared.desktop) {
            shared.desktop = std::make_unique<RealDesktop>(GetParam());
            shared.unavailable = shared.desktop->unavailableBecause();
            if (shared.unavailable.isEmpty() && !shared.desktop->start())
                shared.failure = shared.desktop->failure();
        }
        if (!shared.unavailable.isEmpty())
            GTEST_SKIP() << qPrintable(shared.unavailable);
        ASSERT_TRUE(shared.failure.isEmpty()) << qPrintable(shared.failure);
    }

    RealDesktop& desktop() { return *running().desktop; }
};
