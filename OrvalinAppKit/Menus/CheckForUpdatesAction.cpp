/*
 * Builds the menu item that passes a click to the update controller; whether it is enabled is
 * settled once, when the item is made.
 */
#include "OrvalinAppKit/Menus/CheckForUpdatesAction.h"

#include "OrvalinAppKit/Menus/UpdateChecking.h"

#include <QAction>
#include <QCoreApplication>

QAction* CheckForUpdatesAction::make(UpdateChecking* updates, QObject* parent)
{
    if (!updates)
        return nullptr;
    auto* action = new QAction(QCoreApplication::translate("Menu", "Check for Updates…"), parent);
    action->setEnabled(updates->canCheck());
    QObject::connect(action, &QAction::triggered, action, [updates] { updates->checkForUpdates(); });
    return action;
}
