#pragma once

#include "OrvalinAppKit/Flower/RuntimeSnapshot.h"
#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "tests/Support/TemporaryFolder.h"

#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// The built app on the test X server, beside a tray of the XEmbed kind from
// Debian, with a store, state and runtime folder of its own and the debug log
// on. It is summoned with Ctrl+Alt+Space: the window manager keeps Alt+Space.
class AppRoadTest : public ::testing::Test {
protected:
    // The summon shortcut the app is given, in xdotool's words.
    static const QString summonKey;

    void SetUp() override;
    void TearDown() override;

    // Before the app starts: changes the settings it will find in the store.
    void storeSettings(const std::function<void(Settings&)>& change);
    void startApp(const QStringList& arguments = {});
    // Starts the app and waits until its start-up has run to the end.
    bool startAppAndWait();
    // What the app wrote to its error output so far.
    QString appLog();

    std::optional<QString> trayWindow();
    // The tray holds a window of the app once its icon is shown there.
    bool trayHoldsTheIcon();

    // Where the app says its flower stands (written with the debug log on).
    JSONFileStore runtimeStore() const;
    std::optional<RuntimeSnapshot> flowerSnapshot();
    // Summons the ring with the key; the ring once it is open on screen, or
    // nothing when it does not open.
    std::optional<RuntimeSnapshot> openRing(const QString& key = summonKey);
    // Closes the ring and waits until the flower is back to its button.
    bool closeRing();
    // A point of the snapshot on the X server's screen, which counts y downwards.
    static QPoint onScreen(const RuntimeSnapshot& snapshot, const RuntimeSnapshot::Slot& point);
    // Whether the flower's window is shown on the X server.
    bool flowerIsShown();
    // Chooses "Quit Orvalin", the last item of the tray icon's menu.
    void quitFromTray();

    // The app's windows shown on the X server.
    QStringList shownWindows();
    // The one of them by that title whose first type is the ordinary one, or
    // nothing: the flower bears the app's name too, and names the ordinary
    // type after its own.
    std::optional<QString> ordinaryWindowNamed(const QString& title);
    // Whether one of them is of that type (as "_NET_WM_WINDOW_TYPE_UTILITY").
    bool showsWindowOfType(const QString& type);
    // xprop's line of a window's types, the one it is first.
    static QString windowTypes(const QString& window);

    TemporaryFolder home;
    JSONFileStore store{home.filePath(QStringLiteral("store"))};
    QProcessEnvironment environment;
    QProcess tray;
    QProcess app;
    QString log;
};
