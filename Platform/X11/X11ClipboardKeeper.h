#pragma once

#include "Platform/ClipboardTargets.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>
#include <vector>

#include <sys/types.h>

// Hands contents put back on a selection to a keeper process of our own
// (orvalin-clipboard-keeper), which offers them until another program takes
// the selection, also once this program has quit or was killed. This program
// keeps the keeper's standard input open while it runs: its closing tells the
// keeper that we are gone, and a running clipboard manager takes the clipboard
// over from it then.
class X11ClipboardKeeper final {
public:
    static const QString programName;
    // Handing the contents over and the keeper's claim take no longer.
    static constexpr std::chrono::milliseconds answerPatience{5000};

    // The keeper beside this program, or in its library folder once installed.
    static QString besideProgram();

    X11ClipboardKeeper(QString program, const char* selection);
    ~X11ClipboardKeeper();
    X11ClipboardKeeper(const X11ClipboardKeeper&) = delete;
    X11ClipboardKeeper& operator=(const X11ClipboardKeeper&) = delete;

    bool isAvailable() const;
    // Starts a keeper with the contents; true once it has claimed the
    // selection. The keeper before it ends as it loses the selection.
    bool keep(const ClipboardTargets& targets);
    // Whether the latest keeper holds the selection.
    bool isOwner() const;

private:
    static bool send(int input, const QByteArray& message, std::chrono::steady_clock::time_point deadline);
    static std::optional<quint32> claimedWindow(int output, std::chrono::steady_clock::time_point deadline);
    void reapEnded();

    QString m_program;
    QByteArray m_selection;
    // The latest keeper's standard input and the window it claimed with.
    int m_lifeline = -1;
    quint32 m_window = 0;
    // Keepers started and not yet seen to end.
    std::vector<pid_t> m_started;
};
