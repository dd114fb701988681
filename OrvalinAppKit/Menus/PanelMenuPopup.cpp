/*
 * Shows a menu as an ordinary popup or, given a host and a panel that has a window, also sets up a
 * helper that hands the menu's windows to the host. The helper is a child of the menu. It prepares
 * menus through follow, waits for their Show events, and then calls attach with the parent window
 * and the rectangle to place against.
 */
#include "OrvalinAppKit/Menus/PanelMenuPopup.h"

#include "OrvalinCore/Support/Log.h"

#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <QWindow>

void PanelMenuPopup::popUp(QMenu& menu, QWidget& panel, PopupHost* host, const QPoint& where)
{
    // The helper must exist before popup is called, so that window flags are set in time and the
    // first Show is seen. Subtracting the window's position turns the press into panel
    // coordinates: (500, 300) with the panel at (480, 250) gives (20, 50).
    if (host && panel.windowHandle())
        new PanelMenuPopup(menu, panel, *host, where - panel.windowHandle()->position());
    menu.popup(where);
}

PanelMenuPopup::PanelMenuPopup(QMenu& menu, QWidget& panel, PopupHost& host, const QPoint& pressInPanel)
    : QObject(&menu), m_menu(menu), m_panel(panel), m_host(host), m_pressInPanel(pressInPanel)
{
    follow(menu);
}

void PanelMenuPopup::follow(QMenu& menu)
{
    if (!m_followed.contains(&menu)) {
        m_followed.insert(&menu);
        // Only a window that has none of Qt's own roles can be given the
        // host's; a window keeps its flags from its making.
        if (!menu.testAttribute(Qt::WA_WState_Created))
            menu.setWindowFlags(m_host.windowFlags());
        menu.installEventFilter(this);
        connect(&menu, &QObject::destroyed, this, [this, gone = &menu] { m_followed.remove(gone); });
    }
    // Walked even for a menu already followed, since submenus may have been added to it since the
    // last time.
    for (QAction* action : menu.actions())
        if (QMenu* submenu = action->menu())
            follow(*submenu);
}

bool PanelMenuPopup::eventFilter(QObject* watched, QEvent* event)
{
    // A widget hears of its showing before its window is shown.
    if (event->type() == QEvent::Show)
        if (auto* menu = qobject_cast<QMenu*>(watched); menu && m_followed.contains(menu))
            attach(*menu);
    return QObject::eventFilter(watched, event);
}

void PanelMenuPopup::attach(QMenu& menu)
{
    // Submenus filled just before their parent opened are readied now.
    follow(menu);
    QWindow* window = menu.windowHandle();
    // The top menu hangs from the panel; a submenu needs a visible parent menu and is left alone
    // without one.
    QMenu* parentMenu = &menu == &m_menu ? nullptr : shownParentOf(menu);
    QWindow* parent = parentMenu ? parentMenu->windowHandle() : m_panel.windowHandle();
    if (!window || !parent || (&menu != &m_menu && !parentMenu))
        return;
    const QRect anchor = parentMenu ? parentMenu->actionGeometry(menu.menuAction()) : QRect(m_pressInPanel, QSize(1, 1));
    // A refusal is only logged; the Show event goes on to the menu as usual.
    const bool attached = m_host.attach(*window, menu.size(), *parent, anchor,
                                        parentMenu ? PopupHost::Placement::besideItem : PopupHost::Placement::atPoint,
                                        menu.layoutDirection(), [top = QPointer<QMenu>(&m_menu)] {
                                            if (top)
                                                top->close();
                                        });
    if (!attached)
        Log::event(QStringLiteral("menu_popup_failed"), {});
}

QMenu* PanelMenuPopup::shownParentOf(const QMenu& submenu) const
{
    for (QObject* holder : submenu.menuAction()->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder); menu && m_followed.contains(menu) && menu->isVisible())
            return menu;
    return nullptr;
}
