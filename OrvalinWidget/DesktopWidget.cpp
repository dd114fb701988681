/*
 * Wires the widget's parts together: a click goes from the window through the intent to the
 * running app or the clipboard, and a reload request comes back to the window as a signal.
 */
#include "OrvalinWidget/DesktopWidget.h"

DesktopWidget::DesktopWidget(WidgetFamily::Kind family, Desktop desktop)
    : m_appInsert(std::make_unique<RunningAppInsert>(desktop.secretFolder, desktop.appSocket))
{
    const QDBusConnection bus = desktop.bus;
    // The insert function keeps a bare pointer into m_appInsert, which is declared before m_window
    // and so is destroyed after it.
    CopyVanelIntent::Desktop intentDesktop{
        desktop.store, TemplateEngine(), std::move(desktop.copy), [bus] { TimelineReloads::announce(bus); },
        [insert = m_appInsert.get()](const QUuid& id, std::function<void(bool)> done) {
            insert->send(id, std::move(done));
        }};
    // The window's first read opens the store, which makes its folder when missing.
    m_window = std::make_unique<WidgetWindow>(family, WidgetTimelineProvider(desktop.store), std::move(intentDesktop));
    m_window->setWindowRole(kind);
    m_reloads = std::make_unique<TimelineReloads>(bus, desktop.store.openStore().directory());
    QObject::connect(m_reloads.get(), &TimelineReloads::reloadRequested, m_window.get(), &WidgetWindow::reload);
}
