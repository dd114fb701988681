/*
 * Puts the SettingsPackSide interface in front of the coordinator by forwarding calls; removal
 * instead asks the repository and turns a store failure into text. From construction to
 * destruction it occupies the coordinator's onChanged slot.
 */
#include "OrvalinAppKit/Settings/PackCoordinatorSide.h"

#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Storage/StoreFileError.h"
#include "OrvalinServices/Packs/PackCoordinator.h"

PackCoordinatorSide::PackCoordinatorSide(PackCoordinator& coordinator, VanelRepository& repository)
    : m_coordinator(coordinator)
    , m_repository(repository)
{
    // This object's own onChanged is tested at each change, so it may be set later or left empty.
    m_coordinator.onChanged = [this] {
        if (onChanged)
            onChanged();
    };
}

PackCoordinatorSide::~PackCoordinatorSide()
{
    // The closure holds a bare this, so it must not outlive the object.
    m_coordinator.onChanged = nullptr;
}

void PackCoordinatorSide::start()
{
    m_coordinator.start();
}

void PackCoordinatorSide::check(bool force, Answer done)
{
    m_coordinator.check(force, std::move(done));
}

std::vector<PackStatus> PackCoordinatorSide::rows() const
{
    return m_coordinator.rows();
}

std::optional<QString> PackCoordinatorSide::arrivedNotice() const
{
    return m_coordinator.arrivedNotice();
}

QStringList PackCoordinatorSide::arrived() const
{
    return m_coordinator.arrived();
}

void PackCoordinatorSide::subscribe(const PackSummary& pack, Answer done)
{
    m_coordinator.subscribe(pack, std::move(done));
}

std::optional<QString> PackCoordinatorSide::unsubscribe(const PackSummary& pack)
{
    // No value means the pack was removed.
    if (const auto failure = m_repository.unsubscribeFromPack(pack.id))
        return message(*failure);
    return std::nullopt;
}
