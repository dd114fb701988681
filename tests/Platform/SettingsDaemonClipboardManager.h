/*
 * Runs xfsettingsd as a child process against a private session bus and a temporary config folder.
 * The constructor only launches it, so a test calls isReady() before it relies on the clipboard
 * manager, and the destructor ends the process.
 */
#pragma once

#include "Platform/X11/X11Display.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/PrivateSessionBus.h"
#include "tests/Support/TemporaryFolder.h"

#include <QProcess>
#include <QStandardPaths>

// Xfce's settings daemon, whose clipboard manager answers a request to save
// the clipboard, on a bus of its own; ended with the object.
class SettingsDaemonClipboardManager {
public:
    static bool isInstalled() { return !QStandardPaths::findExecutable(QStringLiteral("xfsettingsd")).isEmpty(); }

    SettingsDaemonClipboardManager()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
        // Left in, this variable could lead the daemon to the session manager of the desktop the
        // tests run from.
        environment.remove(QStringLiteral("SESSION_MANAGER"));
        daemon.setProcessEnvironment(environment);
        daemon.start(QStringLiteral("xfsettingsd"),
                     {QStringLiteral("--no-daemon"), QStringLiteral("--disable-wm-check")});
    }
    ~SettingsDaemonClipboardManager()
    {
        daemon.terminate();
        if (!daemon.waitForFinished(5000))
            daemon.kill();
    }

    bool isReady()
    {
        const auto managerRuns = [] { return X11Display::shared().selectionOwner("CLIPBOARD_MANAGER").has_value(); };
        return !bus.address().isEmpty() && daemon.waitForStarted() && waitUntil(managerRuns, std::chrono::seconds(10));
    }

    // Members are destroyed in reverse order, so the daemon goes before the folder and the bus it
    // runs on.
    PrivateSessionBus bus;
    TemporaryFolder settings;
    QProcess daemon;
};
