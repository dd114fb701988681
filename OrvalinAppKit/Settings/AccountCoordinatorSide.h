#pragma once

#include "OrvalinAppKit/Settings/SettingsAccountSide.h"

class AccountCoordinator;

// The settings window's view of the account coordinator; the window's
// question before a deletion is the one the coordinator asks. It outlives
// this side.
class AccountCoordinatorSide final : public SettingsAccountSide {
public:
    explicit AccountCoordinatorSide(AccountCoordinator& coordinator);

    AccountModel& model() override;
    void refresh() override;

    // What the coordinator calls to ask before a deletion: the window's
    // question once it is set, else no deletion.
    void askBeforeDeleting(const QString& email, std::function<void()> proceed) const;

private:
    AccountCoordinator& m_coordinator;
};
