#pragma once

#include <QUrl>

#include <functional>

class LinkOpener;
class QMenuBar;
class QWidget;
class UpdateChecking;

// The menu bar of the app's regular windows: the app's own items, the
// standard editing and window commands with their keys, and help. A desktop
// here has no menu bar of its own for the app in front, so each window that
// shows the app's menu gets its own copy from the one description installed
// at launch.
class MainMenu {
public:
    MainMenu(std::function<void()> settings, UpdateChecking* updates, LinkOpener& links, bool sandboxed);

    // Parented to the window, which shows it.
    QMenuBar* makeMenuBar(QWidget& window) const;

    static QUrl helpLink(bool sandboxed);
    static QUrl mailLink();

private:
    std::function<void()> m_settings;
    UpdateChecking* m_updates;
    LinkOpener& m_links;
    bool m_sandboxed;
};
