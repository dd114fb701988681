#pragma once

#include <QtGlobal>

// Brings an application's window back to the front.
class AppActivator {
public:
    virtual ~AppActivator() = default;
    // Activates the given window, or else a window of the process; false when
    // neither exists or the request could not be made.
    virtual bool activate(qint32 pid, quint64 window) = 0;
};
