#pragma once

#include "OrvalinServices/Text/TargetApp.h"

class AppActivator;
class FrontApp;

// Names the app in front other than this one, tells whether a target is still
// in front and brings it back.
class ActiveApplicationService {
public:
    ActiveApplicationService(FrontApp& frontApp, AppActivator& activator);

    std::optional<QString> ownBundleID() const;
    std::optional<TargetApp> frontmost() const;
    bool isStillFrontmost(const TargetApp& target) const;
    // Whether one of this app's own windows is in front (has the keyboard).
    bool ownWindowInFront() const;
    // Whether a dialog of the target's window is in front: the target is
    // asking the user something.
    bool showsDialogOver(const TargetApp& target) const;
    bool reactivate(const TargetApp& target) const;

private:
    FrontApp& m_frontApp;
    AppActivator& m_activator;
};
