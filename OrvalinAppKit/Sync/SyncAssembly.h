#pragma once

#include "OrvalinCore/Support/Clock.h"

#include <QString>

#include <memory>

class AccountCoordinator;
class AccountCoordinatorSide;
class ConflictWindowController;
class FolderKeyValueStore;
class Keychain;
class LinkOpener;
class QNetworkAccessManager;
class QSettings;
class RecoveryCodeStore;
class Scheduler;
class SyncCoordinator;
class SyncCoordinatorSide;
class TwinVanelsWindowController;
class VanelRepository;

// Sync and the account as the app runs them: the sync folder this computer
// chose, the sync coordinator over it and the account server, the Sync window
// with its conflict and duplicate pages, the account coordinator, and their
// sides for the settings window. The folder is this computer's own choice, so
// it is kept in the app's defaults, not in the synced settings. Main thread only.
class SyncAssembly {
public:
    struct Services {
        VanelRepository& repository;
        QSettings& defaults;
        Keychain& keychain;
        LinkOpener& links;
        Scheduler& scheduler;
        QNetworkAccessManager& network;
        const Clock& clock = Clock::system();
    };

    // The absolute path of the sync folder; absent or empty when none is chosen.
    static const QString syncFolderKey;

    explicit SyncAssembly(Services services);
    ~SyncAssembly();
    SyncAssembly(const SyncAssembly&) = delete;
    SyncAssembly& operator=(const SyncAssembly&) = delete;

    SyncCoordinator& sync() const { return *m_sync; }
    AccountCoordinator& accounts() const { return *m_accounts; }
    ConflictWindowController& conflictWindow() const { return *m_conflictWindow; }
    TwinVanelsWindowController& twins() const { return *m_twins; }
    SyncCoordinatorSide& syncSide() const { return *m_syncSide; }
    AccountCoordinatorSide& accountSide() const { return *m_accountSide; }

    QString syncFolder() const;
    // Takes up the folder the defaults name now, when it changed.
    void followSyncFolder();

private:
    void watchFolder();

    Services m_services;
    std::shared_ptr<FolderKeyValueStore> m_folder;
    std::shared_ptr<SyncCoordinator> m_sync;
    std::unique_ptr<ConflictWindowController> m_conflictWindow;
    std::unique_ptr<TwinVanelsWindowController> m_twins;
    std::unique_ptr<RecoveryCodeStore> m_codes;
    std::unique_ptr<AccountCoordinatorSide> m_accountSide;
    std::unique_ptr<AccountCoordinator> m_accounts;
    std::unique_ptr<SyncCoordinatorSide> m_syncSide;
};
