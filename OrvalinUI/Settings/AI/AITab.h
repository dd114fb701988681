#pragma once

#include "OrvalinCore/Models/Usage/AIService.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"

#include <QWidget>

class AITabState;
class QVBoxLayout;

// The settings window's AI page: how the usage meter will look in the panel
// with its choices, the AI services with their set-up marks, and the
// apps that can list the user's prompts through the MCP server; or, while
// the model names a service page, that page. Its controls edit the tab's
// working copy, which Save writes to the settings and Cancel drops. It
// rebuilds itself when the working copy changes; the window builds it anew
// when the model does.
class AITab final : public QWidget {
    Q_OBJECT
public:
    static constexpr int itemSpacing = 14;
    static constexpr int listSpacing = 12;
    static constexpr double appFlowerSample = 39;
    static constexpr double serviceFlowerSample = 24;

    AITab(AITabState& state, QWidget* parent = nullptr);

    // Makes the AI page for the settings window; the pages it makes share
    // one working copy for the window's life.
    static PreferencesView::PageMaker maker();

    // The services whose flowers the panel preview shows after the app's own.
    static std::vector<AIService> previewedServices(const AITabState& state);
    // The row title of the app's own flower's service picker.
    static QString showsUsageFor(const QString& flowerName);

private:
    void rebuildLater();
    void rebuild();
    QWidget* headerRow();
    QWidget* saveButtons();
    QWidget* list();
    QWidget* panelPreview();
    QWidget* meterCard();
    QWidget* servicesCard();
    QWidget* aiRow(AIService service);
    // The result line when it answers an action on the page shown.
    QWidget* statusLine(const std::optional<QString>& page);

    AITabState& m_state;
    QVBoxLayout* m_items;
    QWidget* m_content = nullptr;
    bool m_rebuildQueued = false;
};
