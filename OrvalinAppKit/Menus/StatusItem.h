#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;

// The app's icon in the desktop's tray (a StatusNotifierItem where the panel
// hosts them, an XEmbed tray icon otherwise) with the one menu it opens.
// The menu's items are not this type's business: `populate` fills the
// emptied menu each time just before it opens, so it always shows the
// present state.
class StatusItem {
public:
    StatusItem();
    ~StatusItem();
    StatusItem(const StatusItem&) = delete;
    StatusItem& operator=(const StatusItem&) = delete;

    std::function<void(QMenu& menu)> populate;

    // Shows the icon in the tray, from the first picture on.
    void setImage(const QImage& image, const QString& description);
    // Empties the menu and fills it anew; while it is open, once it closes
    // or an entry is chosen.
    void rebuildMenu();

    // Whether the desktop's panel draws the icon and its menu from their
    // description on the session bus (a StatusNotifierItem tray) rather than
    // the app drawing them (an XEmbed tray).
    static bool goesOverTheBus();

    QSystemTrayIcon& tray() const { return *m_tray; }
    QMenu& menu() const { return *m_menu; }
    bool isShown() const;

private:
    void refill();
    void closed();

    // Asked before the icon is made, as Qt asks.
    const bool m_overTheBus = goesOverTheBus();
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    bool m_open = false;
    bool m_refillWaiting = false;
};
