#pragma once

#include <QString>

// A message in the desktop's own notification bubble, for something the user
// should learn even with none of the app's windows open. Nothing waits for
// the desktop to show it; a desktop without notifications shows nothing.
class DesktopNotifications {
public:
    virtual ~DesktopNotifications() = default;
    // `summary` and `body` are plain text.
    virtual void notify(const QString& summary, const QString& body) = 0;
};
