#include "Platform/X11/X11Display.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/HeldInputCheck.h"
#include "tests/Support/TestEnvironment.h"

#include <QFile>
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// These tests type and paste on a real X server: only ever the one the test
// run started (its display number is in the session folder), never the
// user's own desktop.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests happens at build time, with no X server.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    isolateTestEnvironment(home.path());

    QFile displayFile(QStringLiteral(ORVALIN_X_SESSION_DIR "/display"));
    if (!displayFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "No test X server: run these tests through ctest, which starts one.\n");
        return 2;
    }
    setenv("DISPLAY", (':' + displayFile.readAll().trimmed()).constData(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // Widgets too: the flower's panel is one.
    QApplication app(argc, argv);

    // Only a window manager sets the active window, so wait until one runs.
    const X11Display& x = X11Display::shared();
    if (!x.display()
        || !waitUntil([&] { return x.windowProperty(x.root(), "_NET_SUPPORTING_WM_CHECK").has_value(); })) {
        std::fprintf(stderr, "The X server has no window manager.\n");
        return 2;
    }
    auto* heldInput = new HeldInputCheck;
    // A suite killed part way (a timeout) cannot let go of what it held.
    if (const HeldInputCheck::Leftovers before = heldInput->leftovers(); !before.none()) {
        std::fprintf(stderr, "Released what an earlier suite left on the X server: %s\n",
                     qPrintable(heldInput->describe(before)));
        heldInput->release(before);
    }
    ::testing::UnitTest::GetInstance()->listeners().Append(heldInput);
    return RUN_ALL_TESTS();
}
