#pragma once

#include "OrvalinCore/Storage/StoreWatcher.h"

#include <QByteArray>
#include <QString>

#include <functional>

class Scheduler;

// Tells when the sync folder changed under another computer's hand, once the
// folder is quiet. This computer's own runs write there too: after each of
// them the folder's state is taken in with `seen()`, and only a state that
// differs from the one seen calls back.
class SyncFolderChanges {
public:
    SyncFolderChanges(const QString& folder, std::function<void()> onChange, Scheduler& scheduler);

    // The folder as it stands now is known.
    void seen();

private:
    void heard();
    // Every file's name, size and change time, in name order.
    QByteArray state() const;

    QString m_folder;
    std::function<void()> m_onChange;
    QByteArray m_seen;
    StoreWatcher m_watcher;
};
