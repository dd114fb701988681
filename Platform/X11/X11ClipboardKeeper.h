#pragma once

#include "Platform/ClipboardKeeperProcess.h"

// An X selection put back in a keeper process (ClipboardKeeperProcess), and
// whether that keeper's window still owns it.
class X11ClipboardKeeper final {
public:
    X11ClipboardKeeper(QString program, const char* selection);

    bool isAvailable() const { return m_process.isAvailable(); }
    // True once the keeper has claimed the selection.
    bool keep(const ClipboardTargets& targets);
    // Whether the latest keeper holds the selection.
    bool isOwner() const;

private:
    QByteArray m_selection;
    ClipboardKeeperProcess m_process;
    quint32 m_window = 0;
};
