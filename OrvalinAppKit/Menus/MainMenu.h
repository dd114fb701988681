#pragma once

#include <QUrl>

#include <functional>
#include <memory>

class LinkOpener;
class QuitKey;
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
    // What the app's own items do.
    struct Actions {
        std::function<void()> settings;
        std::function<void()> quit;
    };

    MainMenu(Actions actions, UpdateChecking* updates, LinkOpener& links, bool sandboxed);
    ~MainMenu();
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;

    // Parented to the window, which shows it above the content of its layout.
    QMenuBar* makeMenuBar(QWidget& window) const;

    static QUrl helpLink(bool sandboxed);
    static QUrl mailLink();

private:
    Actions m_actions;
    UpdateChecking* m_updates;
    LinkOpener& m_links;
    bool m_sandboxed;
    // Ctrl+Q in the app's other windows, which have no menu bar.
    std::unique_ptr<QuitKey> m_quitKey;
};
