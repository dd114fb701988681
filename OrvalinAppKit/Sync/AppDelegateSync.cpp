#include "OrvalinAppKit/Startup/AppDelegate.h"

#include "OrvalinAppKit/Settings/PackCoordinatorSide.h"
#include "OrvalinAppKit/Sync/SyncAssembly.h"
#include "OrvalinAppKit/Sync/TwinVanelsWindowController.h"
#include "OrvalinServices/Packs/PackCoordinator.h"
#include "OrvalinServices/Packs/PackService.h"

#include <QWidget>

// Sync runs over the chosen folder or the account server; the settings
// window listens to it through its sides.
void AppDelegate::makeSync()
{
    m_syncing = std::make_unique<SyncAssembly>(SyncAssembly::Services{
        *m_repository, m_platform.defaults, m_platform.keychain, m_platform.links, m_platform.scheduler, m_network,
        m_platform.clock});
    m_syncing->twins().onWriteFailed = [self = std::weak_ptr(m_self)](const QString& reason) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->tellNotSaved(reason);
    };
}

// The settings window starts the checks once it listens for their changes.
void AppDelegate::makePacks()
{
    auto service = std::make_unique<PackService>(PackService::configuredBase(m_platform.defaults), m_network);
    m_packs = std::make_unique<PackCoordinator>(*m_repository, std::move(service), m_platform.scheduler);
    m_packSide = std::make_unique<PackCoordinatorSide>(*m_packs, *m_repository);
}
