#pragma once

#include "OrvalinWidget/CopyVanelIntent.h"
#include "OrvalinWidget/MacProvider.h"
#include "OrvalinWidget/WidgetFamily.h"

#include <QTimer>
#include <QWidget>

class MacVanelWidgetView;

// The widget on the desktop: it shows the provider's timeline in its size,
// entry by entry, fetches a fresh timeline when the last one asks for it or
// when told to reload, and runs the copy intent for a clicked vanel.
class WidgetWindow final : public QWidget {
    Q_OBJECT

public:
    WidgetWindow(WidgetFamily::Kind family, MacProvider provider, CopyVanelIntent::Desktop desktop,
                 QWidget* parent = nullptr);

    const MacVanelWidgetView& view() const { return *m_view; }
    const WidgetTimeline& timeline() const { return m_timeline; }

public slots:
    void reload();
    void copy(const QString& vanelID);

private:
    void present(const MacEntry& entry);

    WidgetFamily::Kind m_family;
    MacProvider m_provider;
    CopyVanelIntent::Desktop m_desktop;
    WidgetTimeline m_timeline;
    MacVanelWidgetView* m_view = nullptr;
    QTimer m_next;
};
