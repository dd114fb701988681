#pragma once

#include "Platform/Workspace.h"

// Links go to the desktop's handler for their scheme; applications start from
// their desktop entry as a detached process with an argument list.
class DesktopWorkspace final : public Workspace {
public:
    bool openUrl(const QUrl& url) override;
    void launchApp(const QString& desktopID, Launched done) override;
};
