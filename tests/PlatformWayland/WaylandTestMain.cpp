#include "tests/Support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// These tests type, paste and copy under a real compositor: only ever the
// headless sway the test run started (its socket is named in the session
// folder), never the user's own desktop.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests happens at build time, with no compositor.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    isolateTestEnvironment(home.path());

    QFile runtimeFile(QStringLiteral(ORVALIN_SWAY_SESSION_DIR "/runtime"));
    QFile socketFile(QStringLiteral(ORVALIN_SWAY_SESSION_DIR "/socket"));
    QFile ipcFile(QStringLiteral(ORVALIN_SWAY_SESSION_DIR "/ipc"));
    if (!runtimeFile.open(QIODevice::ReadOnly) || !socketFile.open(QIODevice::ReadOnly)
        || !ipcFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "No test compositor: run these tests through ctest, which starts one.\n");
        return 2;
    }
    // An absolute socket path: the compositor's runtime folder is not ours,
    // and the isolated one the tests use stays theirs.
    const QByteArray socket = runtimeFile.readAll().trimmed() + '/' + socketFile.readAll().trimmed();
    setenv("WAYLAND_DISPLAY", socket.constData(), 1);
    setenv("SWAYSOCK", ipcFile.readAll().trimmed().constData(), 1);
    unsetenv("DISPLAY");
    // The tests' own process stays off screen; the programs they start are
    // native Wayland clients of the compositor.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    setenv("QT_QPA_PLATFORM", "wayland", 1);
    setenv("GDK_BACKEND", "wayland", 1);
    setenv("MOZ_ENABLE_WAYLAND", "1", 1);
    return RUN_ALL_TESTS();
}
