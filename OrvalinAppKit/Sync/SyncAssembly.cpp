/*
 * Builds the sync and account objects in dependency order and links them with callbacks. The
 * folder store is shared with the sync coordinator, so a change of folder reaches it without
 * rebuilding anything. The conflict window shows that coordinator's conflicts, and the duplicates
 * window opens and closes it through callbacks. Everything passed in by reference must outlive
 * this object.
 */
#include "OrvalinAppKit/Sync/SyncAssembly.h"

#include "OrvalinAppKit/Account/AccountCoordinator.h"
#include "OrvalinAppKit/Settings/AccountCoordinatorSide.h"
#include "OrvalinAppKit/Settings/SyncCoordinatorSide.h"
#include "OrvalinAppKit/Sync/ConflictWindowController.h"
#include "OrvalinAppKit/Sync/SyncCoordinator.h"
#include "OrvalinAppKit/Sync/SyncStepsWindowController.h"
#include "OrvalinAppKit/Sync/TwinVanelsWindowController.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinServices/Account/AccountServer.h"
#include "OrvalinServices/Account/RecoveryCodeStore.h"
#include "OrvalinServices/Sync/HTTPSyncTransport.h"
#include "OrvalinServices/Text/Capabilities.h"
#include "Platform/FolderKeyValueStore.h"
#include "Platform/LinkOpener.h"

#include <QSettings>

// Members initialise in the order the class declares them: m_services has to come first because
// syncFolder() reads it, and m_folder before the coordinator that shares it.
SyncAssembly::SyncAssembly(Services services)
    : m_services(services)
    , m_folder(std::make_shared<FolderKeyValueStore>(syncFolder()))
    , m_sync(std::make_shared<SyncCoordinator>(services.repository, m_folder, services.scheduler, services.clock))
    , m_conflictWindow(std::make_unique<ConflictWindowController>(m_sync->conflicts()))
    , m_codes(std::make_unique<RecoveryCodeStore>(services.keychain))
{
    const QUrl server = AccountServer::root(services.defaults);
    QNetworkAccessManager& network = services.network;
    // Called with a token, this builds a transport whose scheme and host come from the configured
    // root and whose path comes from HTTPSyncTransport; setPath replaces any path the root had.
    // The token is copied into the transport's callback, so it stays valid after the call returns.
    m_sync->runner().setServerTransport([server, &network](const QString& token) {
        QUrl endpoint = server;
        endpoint.setPath(HTTPSyncTransport::endpoint().path());
        return std::make_shared<HTTPSyncTransport>(endpoint, [token] { return token; }, network);
    });
    m_twins = std::make_unique<TwinVanelsWindowController>(
        services.repository, m_sync->conflicts(), [this] { m_conflictWindow->show(); },
        [this] { m_conflictWindow->hide(); }, services.defaults);
    // The coordinator and its side need each other. The callback looks up m_accountSide only when
    // it runs, so it must not be invoked before the side is made just below.
    m_accounts = std::make_unique<AccountCoordinator>(
        services.repository, m_sync, ThisDevice::mac, AccountService::onRoot(server, network, services.clock),
        [this](const QString& email, std::function<void()> proceed) {
            m_accountSide->askBeforeDeleting(email, std::move(proceed));
        },
        *m_codes, services.scheduler);
    m_accountSide = std::make_unique<AccountCoordinatorSide>(*m_accounts);
    // Captures the link opener itself, since the `services` parameter is gone once the constructor
    // returns.
    m_accounts->openSignInPage = [&links = services.links](const QUrl& page) { links.open(page); };
    m_syncSide = std::make_unique<SyncCoordinatorSide>(*m_sync, *m_conflictWindow);
    m_syncSteps = std::make_unique<SyncStepsWindowController>(*m_accounts, services.repository,
                                                              Capabilities::isSandboxed());
    // The starting folder needs its own call, because followSyncFolder() returns early while the
    // folder is unchanged.
    watchFolder();
}

// The sides go first: they hand the coordinators' callbacks back.
SyncAssembly::~SyncAssembly()
{
    m_syncSteps.reset();
    m_syncSide.reset();
    m_accounts.reset();
    m_accountSide.reset();
}

QString SyncAssembly::syncFolder() const
{
    return m_services.repository.settings().syncFolder;
}

void SyncAssembly::followSyncFolder()
{
    const QString folder = syncFolder();
    if (folder == m_folder->folder())
        return;
    // The store moves first: watchFolder() reads the path back from it, and the run that follows
    // must work on the new folder.
    m_folder->setFolder(folder);
    watchFolder();
    m_sync->run();
}

void SyncAssembly::watchFolder()
{
    // Availability is tested at the moment of the call, and an unavailable folder is passed on as
    // an empty path.
    m_sync->watchSyncFolder(m_folder->isAvailable() ? m_folder->folder() : QString());
}
