#pragma once

#include "Platform/ClipboardTargets.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <vector>

#include <sys/types.h>

// Hands contents put back on a selection to a keeper process of our own
// (orvalin-clipboard-keeper), which offers them until another program takes
// the selection, also once this program has quit or was killed. This program
// keeps the keeper's standard input open while it runs: its closing tells the
// keeper that we are gone (on X11 a running clipboard manager takes the
// clipboard over from it then).
class ClipboardKeeperProcess final {
public:
    static const QString programName;
    // Handing the contents over and the keeper's claim take no longer.
    static constexpr std::chrono::milliseconds answerPatience{5000};

    // The keeper beside this program, or in its library folder once installed.
    static QString besideProgram();

    // `arguments` name the desktop and the selection (see the keeper's main).
    ClipboardKeeperProcess(QString program, QStringList arguments);
    ~ClipboardKeeperProcess();
    ClipboardKeeperProcess(const ClipboardKeeperProcess&) = delete;
    ClipboardKeeperProcess& operator=(const ClipboardKeeperProcess&) = delete;

    bool isAvailable() const;
    // Starts a keeper with the contents; once it has claimed the selection,
    // what it claimed with (on X11 its window), never 0. The keeper before it
    // ends as it loses the selection.
    std::optional<quint32> keep(const ClipboardTargets& targets);

private:
    static bool send(int input, const QByteArray& message, std::chrono::steady_clock::time_point deadline);
    static std::optional<quint32> claimedWith(int output, std::chrono::steady_clock::time_point deadline);
    void reapEnded();

    QString m_program;
    QStringList m_arguments;
    // The latest keeper's standard input.
    int m_lifeline = -1;
    // Keepers started and not yet seen to end.
    std::vector<pid_t> m_started;
};
