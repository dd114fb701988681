#pragma once

#include "Platform/AppActivator.h"

// Asks the window manager to activate a managed window (_NET_ACTIVE_WINDOW
// sent as a pager would, which focus-stealing prevention lets through).
class X11AppActivator final : public AppActivator {
public:
    bool activate(qint32 pid, quint64 window) override;
};
