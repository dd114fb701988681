#pragma once

#include "tests/Desktops/DesktopWindow.h"

#include <QDBusConnection>
#include <QObject>
#include <QPointF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class KWinFakeInput;

// KWin and KDE's portal as a test drives them: KWin scripts loaded over the
// bus, which report back to this object, KWin's own screenshots, a pointer
// and keys through KWin's fake input, and the permission store the KDE portal
// consults before it asks the user.
class KWin : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.orvalin.tests.KWinScriptReport")

public:
    // Script files are written to the folder; the pointer connects to the
    // socket, with a desktop entry for it in the applications folder.
    KWin(QDBusConnection bus, QString scriptFolder, QString waylandSocket, QString applicationsFolder);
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
    // Takes that leave back, as if the user had never answered.
    bool withdrawRemoteDesktop(const QString& appId);

    bool screenshot(const QString& pngFile);

    // The pointer, in the desktop's logical pixels from its top left.
    bool movePointer(QPointF position);
    // Moves there, presses and releases.
    bool click(QPointF position, Qt::MouseButton button = Qt::LeftButton);
    // Holds the keys down in turn and lets them go, by Linux input codes
    // (linux/input-event-codes.h).
    bool pressKeys(const std::vector<quint32>& keyCodes);

public Q_SLOTS:
    Q_SCRIPTABLE void report(const QString& text);

private:
    bool callPermissionStore(const QString& method, const QList<QVariant>& arguments);

    QDBusConnection m_bus;
    QString m_folder;
    QString m_error;
    std::optional<QString> m_reported;
    std::unique_ptr<KWinFakeInput> m_fakeInput;
    int m_runs = 0;
    bool m_registered = false;
};
