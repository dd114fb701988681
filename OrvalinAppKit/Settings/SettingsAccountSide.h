#pragma once

#include <QString>

#include <functional>

class AccountModel;

// What the settings window needs of the sign-in account: its model for the
// account section and a check of its session. The account coordinator gives
// it; the window works without one.
class SettingsAccountSide {
public:
    virtual ~SettingsAccountSide() = default;

    // Outlives the settings window's model.
    virtual AccountModel& model() = 0;
    // Checks the session against the account server.
    virtual void refresh() = 0;

    // Set by the settings window: asks before the account of the given
    // e-mail is deleted; `proceed` runs only when the user said yes.
    std::function<void(const QString& email, std::function<void()> proceed)> confirmDelete;
};
