#pragma once

class QAction;
class QObject;
class UpdateChecking;

// The menus' "Check for Updates…" item: none without an update controller;
// otherwise an item that starts a check and is enabled only when one can start.
namespace CheckForUpdatesAction {
QAction* make(UpdateChecking* updates, QObject* parent);
}
