#pragma once

#include "Platform/AppActivator.h"

class KWinFrontApp;
class LayerShell;

// Brings a window back on KDE Plasma, whose KWin lets no other program
// activate a window: the flower lets go of the keyboard first, and KWin
// activates the window through our script.
class KWinAppActivator final : public AppActivator {
public:
    KWinAppActivator(KWinFrontApp& front, LayerShell& shell) : m_front(front), m_shell(shell) {}

    bool activate(qint32 pid, quint64 window) override;

private:
    KWinFrontApp& m_front;
    LayerShell& m_shell;
};
