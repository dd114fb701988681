#pragma once

#include "Platform/Workspace.h"

#include <QStringList>

#include <set>
#include <vector>

// Records every link opened and every application started; `installed` names
// the apps that exist, `refusesLinks` and `launchFails` make the desktop say no.
class FakeWorkspace final : public Workspace {
public:
    std::vector<QUrl> opened;
    QStringList launched;
    std::set<QString> installed;
    bool refusesLinks = false;
    bool launchFails = false;

    bool openUrl(const QUrl& url) override
    {
        if (refusesLinks)
            return false;
        opened.push_back(url);
        return true;
    }
    void launchApp(const QString& desktopID, Launched done) override
    {
        if (!installed.contains(desktopID))
            return done(Launch::notInstalled);
        if (launchFails)
            return done(Launch::failed);
        launched.append(desktopID);
        done(Launch::started);
    }
};
