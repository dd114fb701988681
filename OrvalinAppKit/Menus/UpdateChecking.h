#pragma once

// The app's contact with whatever updates it, for the app delegate and the
// menus. A build whose updates come from the distribution's packages has no
// such controller, and the menus then leave their update item out.
class UpdateChecking {
public:
    virtual ~UpdateChecking() = default;
    // Whether a check can start now; asked afresh every time a menu opens.
    virtual bool canCheck() const = 0;
    // A check that the user started: the updater shows its own progress and result.
    virtual void checkForUpdates() = 0;
};
