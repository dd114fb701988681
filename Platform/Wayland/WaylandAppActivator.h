#pragma once

#include "Platform/AppActivator.h"

class ForeignToplevels;
class LayerShell;

// Brings a window back through the foreign-toplevel protocol. Windows are
// known by the ids ForeignToplevels gives them; a process id alone names
// none, as the protocol tells no process. While the flower has the keyboard
// no window can be in front, so the flower lets go of it first.
class WaylandAppActivator final : public AppActivator {
public:
    WaylandAppActivator(ForeignToplevels& toplevels, LayerShell& shell) : m_toplevels(toplevels), m_shell(shell) {}

    bool activate(qint32 pid, quint64 window) override;

private:
    ForeignToplevels& m_toplevels;
    LayerShell& m_shell;
};
