#pragma once

#include "Platform/AppActivator.h"

// Where the app in front has no name (GNOME), no program can bring it back;
// the desktop gives it the keyboard again once our window lets go. A named
// window is brought back the way the compositor offers.
class UnnamedAppActivator final : public AppActivator {
public:
    explicit UnnamedAppActivator(AppActivator& named) : m_named(named) {}

    bool activate(qint32 pid, quint64 window) override
    {
        if (pid == 0 && window == 0)
            return true;
        return m_named.activate(pid, window);
    }

private:
    AppActivator& m_named;
};
