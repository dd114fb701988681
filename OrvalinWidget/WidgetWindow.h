#pragma once

#include "OrvalinWidget/CopyVanelIntent.h"
#include "OrvalinWidget/WidgetFamily.h"
#include "OrvalinWidget/WidgetTimelineProvider.h"

#include <QTimer>
#include <QWidget>

class VanelWidgetView;

// The widget on the desktop: it shows the provider's timeline in its size,
// entry by entry, fetches a fresh timeline when the last one asks for it or
// when told to reload, and runs the copy intent for a clicked vanel.
class WidgetWindow final : public QWidget {
    Q_OBJECT

public:
    WidgetWindow(WidgetFamily::Kind family, WidgetTimelineProvider provider, CopyVanelIntent::Desktop desktop,
                 QWidget* parent = nullptr);

    const VanelWidgetView& view() const { return *m_view; }
    const WidgetTimeline& timeline() const { return m_timeline; }

public slots:
    void reload();
    void copy(const QString& vanelID);

private:
    void present(const WidgetEntry& entry);

    WidgetFamily::Kind m_family;
    WidgetTimelineProvider m_provider;
    CopyVanelIntent::Desktop m_desktop;
    WidgetTimeline m_timeline;
    VanelWidgetView* m_view = nullptr;
    QTimer m_next;
};
