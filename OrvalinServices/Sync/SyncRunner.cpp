#include "OrvalinServices/Sync/SyncRunner.h"

#include "OrvalinCore/Models/SiteLink.h"
#include "OrvalinCore/Storage/VanelRepository.h"
#include "OrvalinCore/Sync/SyncBox.h"

#include <QCoreApplication>
#include <QUrl>

SyncRunner::SyncRunner(VanelRepository& repository, std::shared_ptr<CloudKeyValueStore> cloud,
                       QString deviceName)
    : m_repository(repository), m_cloud(std::move(cloud)), m_deviceName(std::move(deviceName))
{
}

SyncPath SyncRunner::path() const
{
    if (const auto account = m_repository.account())
        return isUnlocked() ? SyncPath::ours(account->token) : SyncPath::none();
    if (!m_repository.settings().iCloudSyncEnabled)
        return SyncPath::none();
    if (m_cloud->isAvailable())
        return SyncPath::iCloud();
    return SyncPath::none(iCloudProblem());
}

bool SyncRunner::iCloudIsBuiltIn() const
{
    return m_cloud->hasEntitlement();
}

std::optional<QString> SyncRunner::iCloudProblem() const
{
    if (m_cloud->isAvailable())
        return std::nullopt;
    if (!m_cloud->hasEntitlement()) {
        //: Shown to the customer, why sync is off
        return QCoreApplication::translate(
                   "SyncRunner", "Install Orvalin from %1 or your software store to carry your prompts "
                                 "through your sync folder.")
            .arg(QUrl(SiteLink::base()).host());
    }
    //: Shown to the customer, why sync is off
    return QCoreApplication::translate(
        "SyncRunner", "Choose your sync folder in Settings to carry your prompts between your computers.");
}

void SyncRunner::unlock(const RecoveryCode& code)
{
    m_box = std::make_shared<SyncBox>(code);
    m_recoveryCode = code;
}

void SyncRunner::lock()
{
    m_box.reset();
    m_recoveryCode.reset();
    m_pending.clear();
}
