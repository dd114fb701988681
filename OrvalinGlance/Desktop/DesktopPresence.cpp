/*
 * Decides whether a program could show windows by opening a trial connection to the display server
 * and closing it at once. The platform list is settled first, from the arguments and then the
 * environment, and it selects which of the two probes may run. One answer is enough, and Wayland
 * is asked before X.
 */
#include "OrvalinGlance/Desktop/DesktopPresence.h"

#include <QCoreApplication>

#include <wayland-client.h>
#include <xcb/xcb.h>

namespace {

// The value of a toolkit option, given as "-name value" or "--name value".
QString optionValue(const QStringList& arguments, const QString& name)
{
    // The bound leaves room for a value, so an option standing last counts as not given. The first
    // match wins.
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == u'-' + name || arguments[i] == QStringLiteral("--") + name)
            return arguments[i + 1];
    }
    return {};
}

bool waylandAnswers(const QProcessEnvironment& environment)
{
    // Without either sign of a Wayland session no connection is tried.
    if (environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
        && environment.value(QStringLiteral("XDG_SESSION_TYPE")) != QLatin1String("wayland"))
        return false;
    const QByteArray name = environment.value(QStringLiteral("WAYLAND_DISPLAY")).toLocal8Bit();
    // A null name makes the library choose its default display, which covers a session known only
    // by its type.
    wl_display* display = wl_display_connect(name.isEmpty() ? nullptr : name.constData());
    if (!display)
        return false;
    wl_display_disconnect(display);
    return true;
}

bool xServerAnswers(const QString& displayName)
{
    // xcb would replace an empty name with the process's own DISPLAY, bypassing the environment
    // passed in.
    if (displayName.isEmpty())
        return false;
    xcb_connection_t* connection = xcb_connect(displayName.toLocal8Bit().constData(), nullptr);
    // xcb_connect returns a connection object even on failure, so the result is read from its
    // error state and the object is released either way.
    const bool answered = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answered;
}

} // namespace

bool DesktopPresence::found(const QProcessEnvironment& environment, const QStringList& arguments)
{
    QString platforms = optionValue(arguments, QStringLiteral("platform"));
    if (platforms.isEmpty())
        platforms = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    // With no platform named, both are tried.
    bool triesX = platforms.isEmpty();
    bool triesWayland = platforms.isEmpty();
    for (const QString& platform : platforms.split(u';', Qt::SkipEmptyParts)) {
        // Drops plugin options after a colon. The list "wayland;xcb" enables both probes, while
        // "offscreen" returns true without any connection.
        const QString name = platform.section(u':', 0, 0);
        if (name == QLatin1String("xcb"))
            triesX = true;
        else if (name.startsWith(QLatin1String("wayland")))
            triesWayland = true;
        else
            return true;
    }
    QString display = optionValue(arguments, QStringLiteral("display"));
    if (display.isEmpty())
        display = environment.value(QStringLiteral("DISPLAY"));
    return (triesWayland && waylandAnswers(environment)) || (triesX && xServerAnswers(display));
}

// The name is filled in after translation, so the lookup text is the same for each program.
QString DesktopPresence::notFoundText(const QString& program)
{
    //: Printed in a terminal when the program is started where no desktop runs; %1 is the program's name. Keep DISPLAY and WAYLAND_DISPLAY as they are.
    return QCoreApplication::translate("DesktopPresence",
                                       "%1: no desktop was found: no X server (DISPLAY) or Wayland compositor "
                                       "(WAYLAND_DISPLAY) answered.")
        .arg(program);
}
