#include "OrvalinAppKit/Menus/StatusItem.h"

#include "OrvalinAppKit/Menus/StatusMenu.h"

#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

// Qt hands its tray icons to a StatusNotifierItem watcher when one is on the
// session bus as the first icon is made, and keeps to that choice.
bool StatusItem::goesOverTheBus()
{
    static const bool overTheBus = [] {
        const QDBusConnection bus = QDBusConnection::sessionBus();
        return bus.isConnected() && bus.interface()
               && bus.interface()->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")).value();
    }();
    return overTheBus;
}

StatusItem::StatusItem()
    : m_menu(std::make_unique<QMenu>())
    , m_tray(std::make_unique<QSystemTrayIcon>())
{
    if (m_overTheBus)
        StatusMenu::markDrawnByThePanel(*m_menu);
    QObject::connect(m_menu.get(), &QMenu::aboutToShow, m_menu.get(), [this] {
        refill();
        m_open = true;
    });
    QObject::connect(m_menu.get(), &QMenu::aboutToHide, m_menu.get(), [this] { closed(); });
    // Queued: the chosen entry's own handlers run before the menu is emptied.
    QObject::connect(m_menu.get(), &QMenu::triggered, m_menu.get(), [this] { closed(); }, Qt::QueuedConnection);
    m_tray->setContextMenu(m_menu.get());
    // A left click opens the same menu as a right click, as in a panel's own
    // indicators; the tray hands over only the right click by itself.
    QObject::connect(m_tray.get(), &QSystemTrayIcon::activated, m_menu.get(),
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger && !m_menu->isVisible())
                             m_menu->popup(QCursor::pos());
                     });
}

StatusItem::~StatusItem()
{
    m_tray->hide();
}

void StatusItem::setImage(const QImage& image, const QString& description)
{
    m_tray->setIcon(QIcon(QPixmap::fromImage(image)));
    m_tray->setToolTip(description);
    // Shown once it has a picture: the tray has nothing to show before.
    m_tray->show();
}

// A panel names the entries it shows by ids, and a refill gives every entry a
// new one: refilled while open, the user's click would reach no entry at all.
void StatusItem::rebuildMenu()
{
    if (m_open)
        m_refillWaiting = true;
    else
        refill();
}

void StatusItem::refill()
{
    m_refillWaiting = false;
    m_menu->clear();
    if (populate)
        populate(*m_menu);
}

void StatusItem::closed()
{
    m_open = false;
    if (m_refillWaiting)
        refill();
}

bool StatusItem::isShown() const
{
    return m_tray->isVisible();
}
