#pragma once

#include "tests/Desktops/DesktopWindow.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

// KWin and KDE's portal as a test drives them: KWin scripts loaded over the
// bus, which report back to this object, KWin's own screenshots, and the
// permission store the KDE portal consults before it asks the user.
class KWin : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.orvalin.tests.KWinScriptReport")

public:
    // Script files are written to the folder.
    KWin(QDBusConnection bus, QString scriptFolder);
    ~KWin() override;

    // Runs a KWin script, with `report(text)` to give back its answer; the
    // text it reported, or nullopt with error(). KWin 6 names a window
    // "window" where KWin 5 says "client".
    std::optional<QString> run(const QString& script);
    const QString& error() const { return m_error; }

    // Its windows, bottom of the stack first.
    std::vector<DesktopWindow> windows();

    // Lets the app with this id (empty for one the portal cannot name) use
    // the remote desktop portal without the question, as a user's earlier
    // "Allow" in Plasma 6 would.
    bool allowRemoteDesktop(const QString& appId);

    bool screenshot(const QString& pngFile);

public Q_SLOTS:
    Q_SCRIPTABLE void report(const QString& text);

private:
    QDBusConnection m_bus;
    QString m_folder;
    QString m_error;
    std::optional<QString> m_reported;
    int m_runs = 0;
    bool m_registered = false;
};
