#pragma once

#include "tests/Desktops/DesktopWindow.h"

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class EnvironmentOverride;
class GnomeShell;
class KWin;

// One of the real desktops, headless, with its own desktop portal, on a
// session bus and runtime folder of its own (desktop-session.sh): GNOME Shell
// and KWin as Debian 12 and Debian 13 ship them, unpacked by
// scripts/setup-desktops. The programs under test run outside it, as a
// user's programs do, with the environment it gives them. Everything it
// started ends with it, or with the test's process if that dies first.
class RealDesktop {
public:
    enum class Kind { gnome43, gnome48, kwin527, kwin63 };

    explicit RealDesktop(Kind kind);
    ~RealDesktop();
    RealDesktop(const RealDesktop&) = delete;
    RealDesktop& operator=(const RealDesktop&) = delete;

    // "Gnome43", "Gnome48", "KWin527", "KWin63": a parametrised test's name.
    static std::string name(Kind kind);
    Kind kind() const { return m_kind; }
    bool isGnome() const { return m_kind == Kind::gnome43 || m_kind == Kind::gnome48; }

    // Why the desktop cannot run here, for a skipped test: its stack could
    // not be fetched, or this is not root. Empty when it can run; a stack
    // that was never made is no reason, and fails start().
    QString unavailableBecause() const;

    // Starts it and waits until its compositor takes clients, the shell has
    // settled (GNOME: the overview hidden) and its portal is on the bus; false
    // with the reason in failure(), the session's logs kept.
    bool start();
    const QString& failure() const { return m_failure; }

    // What a program needs to run in the desktop: its Wayland display,
    // runtime folder, session bus and desktop names, Wayland for Qt and GTK.
    QProcessEnvironment environment() const;
    // Sets those for this process and the programs it starts from now on,
    // until the override ends.
    void enter(EnvironmentOverride& environment) const;
    const QString& busAddress() const { return m_busAddress; }
    // The compositor's socket by its whole path, for a program that keeps a
    // runtime folder of its own.
    QString waylandSocket() const;
    // The harness's own connection to the desktop's session bus.
    QDBusConnection bus() const;
    // The session's XDG_DATA_HOME, where its portal also looks for desktop
    // entries.
    QString dataHome() const;
    // Where the session keeps its logs.
    QString folder() const { return m_folder.path(); }

    // Its windows, bottom of the stack first.
    std::vector<DesktopWindow> windows();
    std::optional<DesktopWindow> focusedWindow();
    // The whole screen as a PNG file.
    bool screenshot(const QString& pngFile);
    // Why the shell's or KWin's last call failed.
    QString error();

    // The shell's own means on GNOME, KWin's on KDE Plasma; only there.
    GnomeShell& gnome();
    KWin& kwin();

private:
    bool fail(const QString& why);
    bool waitForEnvironment();
    bool takeX11Display();
    bool waitForName(const QString& name);
    void stop();

    Kind m_kind;
    QString m_failure;
    QTemporaryDir m_folder;
    std::unique_ptr<QProcess> m_session;
    QProcessEnvironment m_environment;
    QString m_busAddress;
    QString m_connectionName;
    std::unique_ptr<GnomeShell> m_gnome;
    std::unique_ptr<KWin> m_kwin;
};
