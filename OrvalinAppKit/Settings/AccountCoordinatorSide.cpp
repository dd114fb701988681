/*
 * Forwards the settings window's account calls to the coordinator, and hands the coordinator's
 * question before a deletion to the confirmDelete hook that the window sets.
 */
#include "OrvalinAppKit/Settings/AccountCoordinatorSide.h"

#include "OrvalinAppKit/Account/AccountCoordinator.h"

AccountCoordinatorSide::AccountCoordinatorSide(AccountCoordinator& coordinator) : m_coordinator(coordinator) {}

AccountModel& AccountCoordinatorSide::model()
{
    return m_coordinator.model();
}

void AccountCoordinatorSide::refresh()
{
    m_coordinator.refresh();
}

void AccountCoordinatorSide::askBeforeDeleting(const QString& email, std::function<void()> proceed) const
{
    if (confirmDelete)
        confirmDelete(email, std::move(proceed));
}
