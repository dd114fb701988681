#pragma once

#include <QRect>
#include <QString>

#include <ostream>
#include <vector>

class JsonValue;

// A window as the desktop's own compositor accounts for it.
struct DesktopWindow {
    QString title;
    // The Wayland app id, or the window class where the desktop knows no other.
    QString appId;
    qint64 pid = 0;
    QRect frame;
    // Has the keyboard.
    bool focused = false;

    // From the list the shell's and KWin's scripts give: objects with title,
    // appId, pid, x, y, width, height and focused.
    static std::vector<DesktopWindow> listFrom(const JsonValue& list);

    friend void PrintTo(const DesktopWindow& window, std::ostream* out)
    {
        *out << '"' << window.title.toStdString() << "\" (" << window.appId.toStdString() << ", pid " << window.pid
             << ", " << window.frame.width() << 'x' << window.frame.height() << '+' << window.frame.x() << '+'
             << window.frame.y() << (window.focused ? ", focused)" : ")");
    }
};
