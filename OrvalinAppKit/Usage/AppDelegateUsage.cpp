/*
 * Sets up usage polling and the tray icons that show it. startUsage() builds the coordinator,
 * connects it to the menus and to sync, and only then starts it, so the first poll already has its
 * listeners. Later changes come back through usageChanged().
 */
#include "OrvalinAppKit/Startup/AppDelegate.h"

#include "OrvalinAppKit/Menus/UsageTrayIcons.h"
#include "OrvalinAppKit/Sync/SyncAssembly.h"
#include "OrvalinAppKit/Sync/SyncCoordinator.h"
#include "OrvalinAppKit/Usage/UsageCoordinator.h"
#include "OrvalinServices/AI/ClaudeRefresher.h"
#include "OrvalinServices/Text/Capabilities.h"
#include "OrvalinServices/Usage/UsageService.h"

#include <QDir>
#include <QMenu>

// The AI services' status and the user's plan usage, read now and every five
// minutes for the tray until the app ends.
void AppDelegate::startUsage()
{
    // A reader set beforehand is used as it is; otherwise one is built here, and m_ownUsageReader
    // keeps it alive behind m_usageReader.
    if (!m_usageReader) {
        m_ownUsageReader = std::make_unique<UsageService>(
            m_network, *m_aiSessions, ClaudeRefresher::renewal(m_platform.hiddenBrowser, m_platform.scheduler),
            QDir::homePath(), m_platform.clock);
        m_usageReader = m_ownUsageReader.get();
    }
    m_usage = std::make_unique<UsageCoordinator>(*m_repository, *m_usageReader, *m_onDeviceModel,
                                                 m_platform.scheduler, m_platform.defaults,
                                                 Capabilities::isSandboxed(), m_platform.clock);
    m_usageIcons = std::make_unique<UsageTrayIcons>();
    m_usageIcons->populate = [self = std::weak_ptr(m_self)](QMenu& menu, AIService focus) {
        // Both the shared holder and the pointer inside it are checked, since either may be gone
        // by the time the menu opens.
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->fillStatusMenu(menu, focus);
    };
    m_usage->setOnChange([self = std::weak_ptr(m_self)] {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->usageChanged();
    });
    m_usage->setOnShare([self = std::weak_ptr(m_self)](const SharedUsage& usage) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->m_syncing->sync().share(usage);
    });
    m_usage->start();
}

void AppDelegate::usageChanged()
{
    applyBloom();
    rebuildStatusMenu();
}
