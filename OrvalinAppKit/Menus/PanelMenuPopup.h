#pragma once

#include "Platform/PopupHost.h"

#include <QObject>
#include <QPoint>
#include <QSet>

class QMenu;
class QWidget;

// Pops a menu up from the flower's panel. Where the desktop places a popup
// only beside a window it knows, the menu and each submenu, as it opens, are
// handed to the panel's popup host as popups of the panel and of each other;
// elsewhere the menu pops up as any menu does.
class PanelMenuPopup final : public QObject {
public:
    // `where`: the press, in Qt's global coordinates; `host`: the panel's,
    // none where the desktop needs none. What it sets up lives as long as
    // the menu.
    static void popUp(QMenu& menu, QWidget& panel, PopupHost* host, const QPoint& where);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PanelMenuPopup(QMenu& menu, QWidget& panel, PopupHost& host, const QPoint& pressInPanel);

    // Readies `menu` and the submenus it holds now, before they are made.
    void follow(QMenu& menu);
    void attach(QMenu& menu);
    QMenu* shownParentOf(const QMenu& submenu) const;

    QMenu& m_menu;
    QWidget& m_panel;
    PopupHost& m_host;
    QPoint m_pressInPanel;
    QSet<QMenu*> m_followed;
};
