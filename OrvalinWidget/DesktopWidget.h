#pragma once

#include "OrvalinWidget/RunningAppInsert.h"
#include "OrvalinWidget/TimelineReloads.h"
#include "OrvalinWidget/WidgetFamily.h"
#include "OrvalinWidget/WidgetStore.h"
#include "OrvalinWidget/WidgetWindow.h"

#include <QDBusConnection>

#include <functional>
#include <memory>

// The widget program put together: its window over the store, reloaded when
// the session bus or the store folder says so, copying through the given
// clipboard and handing vanels to the running app.
class DesktopWidget {
public:
    // The widget's kind; its window's role, which window manager rules can
    // match. Rules written for it already name it, so it keeps its first name.
    static inline const QString kind = QStringLiteral("com.orvalin.macwidget");

    struct Desktop {
        WidgetStore store;
        QDBusConnection bus;
        std::function<void(const QString& text)> copy;
        // Where the running app keeps its insert secret, and its hand-over socket.
        QString secretFolder;
        QString appSocket;
    };

    DesktopWidget(WidgetFamily::Kind family, Desktop desktop);

    WidgetWindow& window() { return *m_window; }
    const TimelineReloads& reloads() const { return *m_reloads; }

private:
    std::unique_ptr<RunningAppInsert> m_appInsert;
    std::unique_ptr<WidgetWindow> m_window;
    std::unique_ptr<TimelineReloads> m_reloads;
};
