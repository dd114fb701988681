#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Opens links and starts applications the way the desktop does. Nothing goes
// through a shell: a link is handed over as a link, an application is named by
// its desktop entry id ("org.gnome.TextEditor").
class Workspace {
public:
    enum class Launch { started, notInstalled, failed };
    using Launched = std::function<void(Launch)>;

    virtual ~Workspace() = default;
    // False when the desktop has no handler for the link or refused it.
    virtual bool openUrl(const QUrl& url) = 0;
    // An id that is not a plain desktop entry id counts as not installed.
    virtual void launchApp(const QString& desktopID, Launched done) = 0;
};
